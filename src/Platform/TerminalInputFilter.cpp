/*
 * Rewrites a child's output byte by byte before it reaches libvterm, following the same escape
 * syntax. Text and CSI bytes pass on as they come, while plain escapes, strings and unfinished
 * UTF-8 characters are held until complete. All of that state outlives a call, so a sequence may
 * be split anywhere between two writes. Output gathers in `out_` and goes to `feed_` at the end of
 * each write, or earlier when an answer of the filter's own has to keep its place.
 */
#include "Platform/TerminalInputFilter.h"

#include <algorithm>
#include <cstring>
#include <array>
#include <string_view>

namespace {

constexpr unsigned char esc = 0x1b;
constexpr unsigned char bel = 0x07;
constexpr std::string_view replacement = "\xef\xbf\xbd";
// libvterm keeps this many intermediates of an escape and ignores the rest.
constexpr size_t intermediateLimit = 15;

// The settings libvterm answers.
bool knownSetting(std::string_view setting)
{
    // The whole setting must match, so the space in ` q` counts and a bare `q` is not known.
    static constexpr std::array<std::string_view, 5> known = {"m", "r", "s", " q", "\"q"};
    for (std::string_view k : known)
        if (setting == k)
            return true;
    return false;
}

}

TerminalInputFilter::TerminalInputFilter(std::function<void(const char *, size_t)> feed, std::function<void(const char *, size_t)> answer)
    : feed_(std::move(feed)), answer_(std::move(answer))
{
}

// Reports how far libvterm is into a CSI. Escapes and strings give 0 like text, because nothing of
// them has been fed to it yet.
int TerminalInputFilter::parserState() const
{
    switch (state_) {
    case State::csiLeader:
        return 1;
    case State::csiParameters:
        return 2;
    case State::csiIntermediates:
        return 3;
    default:
        return 0;
    }
}

void TerminalInputFilter::write(const char *data, size_t size)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    out_.reserve(size + 16);
    for (size_t i = 0; i < size; ++i) {
        // A pending UTF-8 character has to go through textByte() instead, which notices when an
        // ASCII byte breaks it off.
        if (state_ == State::text && sequenceLength_ == 0) {
            // Most output is printable ASCII: copied by the run.
            size_t end = i;
            while (end < size && bytes[end] >= 0x20 && bytes[end] < 0x7f)
                ++end;
            out_.append(data + i, end - i);
            if (end > i) {
                lastCharacter_[0] = data[end - 1];
                lastCharacterLength_ = 1;
            }
            // The byte that ended the run is handled below in this same pass, so the loop's
            // increment doesn't skip it.
            i = end;
            if (i == size)
                break;
        }
        const unsigned char c = bytes[i];
        // NUL and DEL vanish in every state, without ending the escape, string or character they
        // fall into.
        if (c == 0x00 || c == 0x7f)
            continue;
        if (c < 0x20) {
            control(c);
            continue;
        }
        switch (state_) {
        case State::text:
            textByte(c);
            break;
        case State::escape:
            escape(c);
            break;
        case State::csiLeader:
        case State::csiParameters:
        case State::csiIntermediates:
            csi(c);
            break;
        case State::string:
        case State::stringEscape:
            stringByte(c);
            break;
        }
    }
    if (!out_.empty())
        feed_(out_.data(), out_.size());
    out_.clear();
}

void TerminalInputFilter::interject(const char *data, size_t size)
{
    // An open CSI is the only thing libvterm can be in the middle of, so CAN ends it and the data
    // is read from the text state. `out_` is empty between writes, so feeding directly keeps the
    // order.
    if (csiOpen()) {
        feed_("\x18", 1);
        state_ = State::text;
    }
    feed_(data, size);
}

void TerminalInputFilter::control(unsigned char c)
{
    // A control cuts off an unfinished character, whose replacement must come out before the
    // control's effect.
    if (sequenceLength_ > 0)
        replaceSequence();
    const bool inCsi = csiOpen();
    if (c == 0x18 || c == 0x1a) { // CAN, SUB: everything open ends
        if (inCsi)
            out_ += char(c);
        body_.clear();
        state_ = State::text;
        return;
    }
    if (c == esc) {
        // This may be the first half of the string's terminator, so the body is kept until
        // stringByte() sees the next byte.
        if (state_ == State::string) {
            state_ = State::stringEscape;
            return;
        }
        // The ESC itself is held back, so libvterm needs a CAN to leave the CSI it has already
        // begun.
        if (inCsi)
            out_ += char(0x18);
        body_.clear();
        intermediates_.clear();
        state_ = State::escape;
        return;
    }
    // Other controls inside a string are not added to its body; they go out at once, ahead of the
    // string.
    if (c == bel && state_ == State::string) {
        endString();
        return;
    }
    // Runs where it stands, in libvterm's text state or inside the same CSI.
    out_ += char(c);
}

void TerminalInputFilter::escape(unsigned char c)
{
    if (c == '[') {
        out_ += "\x1b[";
        csiMarked_ = false;
        firstParameter_ = 0;
        state_ = State::csiLeader;
        return;
    }
    if (c == ']' || c == 'P') {
        stringKind_ = char(c);
        body_.clear();
        stringTooLong_ = false;
        state_ = State::string;
        return;
    }
    if (c >= 0x20 && c <= 0x2f) {
        // Intermediates past the limit are swallowed, and the escape stays open for its final
        // byte.
        if (intermediates_.size() < intermediateLimit)
            intermediates_ += char(c);
        return;
    }
    if (c >= 0x30 && c <= 0x7e) {
        out_ += char(esc);
        out_ += intermediates_;
        out_ += char(c);
        // A restored cursor is not brought onto a screen that shrank since it was saved; any
        // CSI is (here one setting no mode).
        if (c == '8' && intermediates_.empty())
            out_ += "\x1b[0h";
        state_ = State::text;
    }
    // Bytes from 0x80 are ignored and keep the escape open.
}

void TerminalInputFilter::csi(unsigned char c)
{
    if (state_ == State::csiLeader) {
        if (c >= 0x3c && c <= 0x3f) {
            out_ += char(c);
            csiMarked_ = true;
            return;
        }
        // The first byte that is no leader falls through, to be read as a parameter, an
        // intermediate or the final byte.
        parameters_ = 0;
        dropParameters_ = false;
        state_ = State::csiParameters;
    }
    if (state_ == State::csiParameters) {
        if (c >= '0' && c <= '9') {
            if (!dropParameters_)
                out_ += char(c);
            // The value is at most 99999 before the step and so at most 999999 after it, which
            // cannot overflow however many digits arrive.
            if (parameters_ == 0 && firstParameter_ < 100000)
                firstParameter_ = firstParameter_ * 10 + (c - '0');
            return;
        }
        if (c == ':' || c == ';') {
            // At most `parameterLimit` - 1 separators pass, hence `parameterLimit` parameters.
            // Later digits and separators are dropped, but the final byte still goes out and ends
            // the CSI.
            if (parameters_ + 1 >= parameterLimit)
                dropParameters_ = true;
            if (!dropParameters_) {
                ++parameters_;
                out_ += char(c);
            }
            return;
        }
        ++parameters_;
        state_ = State::csiIntermediates;
    }
    // An intermediate keeps the CSI open; a final byte or any other ends it.
    if (c <= 0x2f) {
        out_ += char(c);
        csiMarked_ = true;
        return;
    }
    state_ = State::text;
    // The repeat is carried out here. For `x` and then CSI 3 b, libvterm has already seen the CSI
    // and the 3, so CAN cancels it and three more `x` follow as plain text.
    if (c == 'b' && !csiMarked_) {
        out_ += char(0x18);
        repeat();
        return;
    }
    out_ += char(c);
}

void TerminalInputFilter::repeat()
{
    // A missing or zero count repeats once, and `repeatLimit_` bounds the output one short
    // sequence can cause. A two-byte character repeated 3 times adds 6 bytes.
    const int count = std::min(std::max(firstParameter_, 1), repeatLimit_);
    for (int i = 0; i < count; ++i)
        out_.append(lastCharacter_, size_t(lastCharacterLength_));
}

void TerminalInputFilter::stringByte(unsigned char c)
{
    if (state_ == State::stringEscape) {
        if (c == '\\') {
            endString();
            return;
        }
        // Another escape: the string is abandoned.
        body_.clear();
        intermediates_.clear();
        // The byte after ESC already belongs to the new escape, so it is passed on: a `[` here
        // drops the string and opens a CSI.
        state_ = State::escape;
        escape(c);
        return;
    }
    if (stringTooLong_)
        return;
    // An overlong string loses its body but stays open up to its terminator, so the rest of it
    // isn't printed as text.
    if (body_.size() >= stringLimit) {
        stringTooLong_ = true;
        body_.clear();
        return;
    }
    body_ += char(c);
}

void TerminalInputFilter::endString()
{
    state_ = State::text;
    if (stringTooLong_)
        return;
    const std::string_view body(body_);
    if (stringKind_ == 'P' && body.substr(0, 2) == "$q" && !knownSetting(body.substr(2))) {
        // Earlier output is fed first, so whatever libvterm answers to it comes before this reply.
        if (!out_.empty())
            feed_(out_.data(), out_.size());
        out_.clear();
        static constexpr char reply[] = "\x1bP0$r\x1b\\";
        answer_(reply, sizeof reply - 1);
    } else {
        // The string goes out in one piece and ends with BEL, whichever terminator the child used.
        out_ += char(esc);
        out_ += stringKind_;
        out_ += body_;
        out_ += char(bel);
    }
    body_.clear();
}

void TerminalInputFilter::replaceSequence()
{
    out_ += replacement;
    // The replacement is now the last character, so a repeat that follows repeats it.
    replacement.copy(lastCharacter_, replacement.size());
    lastCharacterLength_ = int(replacement.size());
    sequenceLength_ = 0;
    sequenceNeeds_ = 0;
}

void TerminalInputFilter::textByte(unsigned char c)
{
    if (sequenceLength_ > 0) {
        // For E2 82 AC, the lead asks for two more bytes; 82 leaves one and AC none, and the three
        // go out together. The narrower range of some leads holds just for the second byte, so it
        // is widened after each match.
        if (c >= nextLow_ && c <= nextHigh_) {
            sequence_[sequenceLength_++] = c;
            nextLow_ = 0x80;
            nextHigh_ = 0xbf;
            if (--sequenceNeeds_ == 0) {
                // U+0080 to U+009F are C1 controls: printed as nothing.
                if (sequence_[0] != 0xc2 || sequence_[1] >= 0xa0) {
                    out_.append(reinterpret_cast<const char *>(sequence_), size_t(sequenceLength_));
                    // Whole array: a sequence is at most four bytes, and GCC's unrolled copy_n
                    // of a variable count is taken for an overflow.
                    static_assert(sizeof lastCharacter_ == sizeof sequence_);
                    std::memcpy(lastCharacter_, sequence_, sizeof lastCharacter_);
                    lastCharacterLength_ = sequenceLength_;
                }
                sequenceLength_ = 0;
            }
            return;
        }
        // The byte that broke the sequence isn't lost: it goes on below as a new start. E2 82 41
        // gives one replacement and then `A`.
        replaceSequence();
    }
    if (c < 0x80) {
        out_ += char(c);
        lastCharacter_[0] = char(c);
        lastCharacterLength_ = 1;
        return;
    }
    // The lead byte sets how many bytes follow and the range of the first, which shuts out
    // overlong forms, surrogates and code points past U+10FFFF.
    int needs = 0;
    unsigned char low = 0x80, high = 0xbf;
    if (c >= 0xc2 && c <= 0xdf) {
        needs = 1;
    } else if (c >= 0xe0 && c <= 0xef) {
        needs = 2;
        if (c == 0xe0)
            low = 0xa0;
        else if (c == 0xed)
            high = 0x9f;
    } else if (c >= 0xf0 && c <= 0xf4) {
        needs = 3;
        if (c == 0xf0)
            low = 0x90;
        else if (c == 0xf4)
            high = 0x8f;
    } else {
        // Reached by a continuation byte without a lead and by C0, C1 and F5 to FF, which begin no
        // valid character.
        replaceSequence();
        return;
    }
    sequence_[0] = c;
    sequenceLength_ = 1;
    sequenceNeeds_ = needs;
    nextLow_ = low;
    nextHigh_ = high;
}
