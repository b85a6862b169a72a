#pragma once
// Stands between a child's output and libvterm 0.1, whose parser trusts what it reads: a CSI's
// 17th parameter is written past its 16 slots over the parser's own callbacks, a title is copied
// onto the stack whole, a C1 control written as a UTF-8 character gets a width of -1 and moves
// the cursor left of the first column, and a status-string request for an unknown setting is
// answered through a printf fed an integer for a string.
//
// The filter follows libvterm's parser state for state (text, escape, CSI leader, parameters
// and intermediates, string, escape inside a string): NUL and DEL are dropped; CAN and SUB end
// whatever is open; ESC starts an escape from any state but a string's; other C0 controls run
// without changing the state, also inside escapes, CSIs and strings; an escape's intermediates
// and bytes from 0x80 keep it open, and '[', ']' or 'P' after them still start a CSI or string.
// What libvterm then reads is a tidied form:
//
// - An escape is held until its final byte and written as ESC, its intermediates (at most 15,
//   as libvterm keeps) and the final byte. A cursor restore (ESC 8) is followed by a CSI that
//   brings the cursor back onto a screen that shrank since it was saved.
// - A CSI passes as it comes, but a separator that would open a 17th parameter is dropped with
//   every parameter byte after it. A CSI cut by an escape is ended with CAN first, so libvterm
//   is in its text state whenever the filter holds something.
// - REP (CSI n b) is written out here as the last character n times, at most `repeatLimit`:
//   libvterm repeats forever a character of no width and writes a wide one past the edge.
// - An OSC or DCS string is held until its end and written whole, so it arrives in one piece;
//   one longer than `stringLimit` bytes is dropped. Controls inside it run where they come.
//   A status-string request for a setting libvterm does not know is answered here ("not
//   valid") and never reaches it.
// - Text is decoded here: only complete, valid UTF-8 sequences pass, C1 controls among them are
//   dropped, and each invalid byte or cut sequence becomes U+FFFD. So libvterm's decoder never
//   holds half a character across a control or a write.
//
// Only the text state holds nothing back: an escape, a string or the start of a character waits
// for the next write.
#include <cstddef>
#include <functional>
#include <string>

class TerminalInputFilter
{
public:
    static constexpr int parameterLimit = 16;
    static constexpr size_t stringLimit = 4096;

    // `feed` receives the bytes for libvterm, `answer` the reply to an unknown request.
    TerminalInputFilter(std::function<void(const char *, size_t)> feed, std::function<void(const char *, size_t)> answer);

    void write(const char *data, size_t size);
    // Bytes of our own that leave libvterm in its text state, fed at once between the child's;
    // a CSI under way is abandoned first.
    void interject(const char *data, size_t size);

    // The state libvterm's parser is left in by what was fed so far (its own numbering: text 0,
    // CSI leader 1, parameters 2, intermediates 3), and the parameters it has counted.
    int parserState() const;
    int parameters() const { return parameters_; }

    // The most characters one REP writes (the screen's width).
    void setRepeatLimit(int limit) { repeatLimit_ = limit; }

private:
    enum class State : unsigned char { text, escape, csiLeader, csiParameters, csiIntermediates, string, stringEscape };
    bool csiOpen() const { return state_ >= State::csiLeader && state_ <= State::csiIntermediates; }

    void control(unsigned char c);
    void escape(unsigned char c);
    void csi(unsigned char c);
    void stringByte(unsigned char c);
    void endString();
    void repeat();
    void textByte(unsigned char c);
    // A cut or invalid sequence: one replacement character.
    void replaceSequence();

    std::function<void(const char *, size_t)> feed_;
    std::function<void(const char *, size_t)> answer_;
    std::string out_;
    State state_ = State::text;
    // Escape: its intermediates. String: 'P' (DCS) or ']' (OSC), and its bytes without controls.
    std::string intermediates_;
    char stringKind_ = 0;
    std::string body_;
    bool stringTooLong_ = false;
    int parameters_ = 0;
    bool dropParameters_ = false;
    // Whether the CSI under way has a leader or intermediates, and its first parameter.
    bool csiMarked_ = false;
    int firstParameter_ = 0;
    int repeatLimit_ = 80;
    // The last character written, for REP.
    char lastCharacter_[4] = {};
    int lastCharacterLength_ = 0;
    // The UTF-8 sequence under way: its bytes, how many it needs, and the range of its next byte.
    unsigned char sequence_[4] = {};
    int sequenceLength_ = 0;
    int sequenceNeeds_ = 0;
    unsigned char nextLow_ = 0x80;
    unsigned char nextHigh_ = 0xbf;
};
