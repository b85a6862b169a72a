#pragma once
// Stands between a child's output and libvterm for the few inputs libvterm mishandles:
//
// - A C1 control written as a UTF-8 character (U+0080 to U+009F): libvterm gives it a width of
//   -1, the cursor ends up left of the first column and the next tab stop or erase writes
//   outside its arrays. Such characters are dropped, as they would print nothing.
// - A status-string request (DCS $ q … ST) for a setting libvterm does not know: libvterm
//   answers through a printf whose string conversion is fed an integer; glibc happens not to read
//   it, a checking printf (AddressSanitizer's) does and crashes. Such a request reaches libvterm
//   with its '$' changed, so it ignores the string, and the filter gives the "not valid" answer.
//
// The scan follows libvterm's parser where it matters: ESC P opens the string from any state; NUL
// and DEL are dropped and other C0 controls run without ending it; BEL or ESC \ ends it, CAN, SUB
// or another escape abandons it. The request's first bytes wait here until they tell a known
// setting from an unknown one.
#include <functional>
#include <string>

class TerminalInputFilter
{
public:
    // `feed` receives the bytes for libvterm, `answer` the reply to an unknown request.
    TerminalInputFilter(std::function<void(const char *, size_t)> feed, std::function<void(const char *, size_t)> answer);

    void write(const char *data, size_t size);

private:
    void scan(const std::string &data);
    enum class State { text, escape, string, stringEscape };
    void flush();
    void release(bool known);
    void endString();

    std::function<void(const char *, size_t)> feed_;
    std::function<void(const char *, size_t)> answer_;
    State state_ = State::text;
    // A UTF-8 lead byte of U+0080 to U+00BF seen last, its second byte still to come.
    bool lead_ = false;
    std::string in_;
    std::string out_;
    // The string's bytes (controls included) held while its start may be a request, and the
    // characters that count.
    std::string held_;
    std::string body_;
    bool holding_ = false;
    bool unknownRequest_ = false;
};
