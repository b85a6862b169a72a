#include "Platform/TerminalInputFilter.h"

#include <array>
#include <string_view>

namespace {

constexpr char esc = 0x1b;

// The settings libvterm answers; the longest is two characters.
bool knownSetting(std::string_view setting)
{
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

void TerminalInputFilter::flush()
{
    if (!out_.empty())
        feed_(out_.data(), out_.size());
    out_.clear();
}

void TerminalInputFilter::release(bool known)
{
    if (!known) {
        // Only a request starts with "$q"; anything else is a string libvterm drops.
        const size_t dollar = held_.find('$');
        if (dollar != std::string::npos)
            held_[dollar] = '!';
        unknownRequest_ = true;
    }
    out_ += held_;
    held_.clear();
    holding_ = false;
}

void TerminalInputFilter::endString()
{
    if (holding_)
        release(body_.size() >= 2 && body_.compare(0, 2, "$q") == 0 ? knownSetting(std::string_view(body_).substr(2)) : true);
    if (unknownRequest_) {
        flush();
        static constexpr char reply[] = "\x1bP0$r\x1b\\";
        answer_(reply, sizeof reply - 1);
    }
    unknownRequest_ = false;
}

void TerminalInputFilter::write(const char *data, size_t size)
{
    in_.clear();
    in_.reserve(size + 1);
    for (size_t i = 0; i < size; ++i) {
        const auto u = static_cast<unsigned char>(data[i]);
        if (lead_) {
            lead_ = false;
            if (u >= 0x80 && u <= 0x9f)
                continue;
            in_ += '\xc2';
        }
        if (u == 0xc2)
            lead_ = true;
        else
            in_ += data[i];
    }
    scan(in_);
}

void TerminalInputFilter::scan(const std::string &data)
{
    const size_t size = data.size();
    out_.reserve(out_.size() + size);
    for (size_t i = 0; i < size; ++i) {
        const char c = data[i];
        const auto u = static_cast<unsigned char>(c);
        std::string &to = holding_ ? held_ : out_;
        to += c;
        if (u == 0x00 || u == 0x7f)
            continue;
        if (u == 0x18 || u == 0x1a) { // CAN, SUB: back to text, the string dropped
            if (holding_)
                release(true);
            unknownRequest_ = false;
            state_ = State::text;
            continue;
        }
        if (c == esc) {
            if (state_ == State::stringEscape) { // a second escape abandons the string
                if (holding_)
                    release(true);
                unknownRequest_ = false;
            }
            state_ = state_ == State::string ? State::stringEscape : State::escape;
            continue;
        }
        if (u == 0x07 && state_ == State::string) {
            endString();
            state_ = State::text;
            continue;
        }
        if (u < 0x20)
            continue; // a control that runs in any state
        switch (state_) {
        case State::stringEscape:
            if (c == '\\') {
                endString();
                state_ = State::text;
                break;
            }
            // Another escape abandons the string.
            if (holding_) {
                held_.pop_back();
                release(true);
                out_ += c;
            }
            unknownRequest_ = false;
            state_ = State::escape;
            [[fallthrough]];
        case State::escape:
            if (c == 'P') {
                state_ = State::string;
                body_.clear();
                holding_ = true;
            } else if (u < 0x20 || u > 0x2f) { // intermediates keep the escape open
                state_ = State::text;
            }
            break;
        case State::string:
            if (holding_) {
                body_ += c;
                const bool mayBeRequest = std::string_view("$q").substr(0, body_.size()) == std::string_view(body_).substr(0, 2);
                if (!mayBeRequest)
                    release(true);
                else if (body_.size() > 4) // "$q" and a setting longer than any known
                    release(false);
            }
            break;
        case State::text:
            break;
        }
    }
    flush();
}
