/*
 * Checks JSON syntax with one cursor that moves forward through flat or pieced text. Both accepts
 * overloads hand their units to the same Scanner, whose document drives the loop and calls key and
 * scalar for the tokens. A helper that succeeds leaves the cursor just past its token; after a
 * failure the cursor's place means nothing, so document returns at once. A Scanner serves for one
 * run, as the cursor is not set back.
 */
#include "Tools/JSONGrammar.h"

#include <vector>

#include "Tools/PieceUnits.h"

namespace JSONGrammar {

namespace {

template <typename Units>
class Scanner
{
public:
    explicit Scanner(Units &text) : s_(text) {}

    bool document()
    {
        // Open brackets, innermost last; iterative, so nesting costs no stack.
        std::vector<char16_t> open;
        skip();
        for (;;) {
            // A value.
            const char16_t c = at();
            if (c == u'{' || c == u'[') {
                ++i_;
                skip();
                // An empty pair is settled here, right after the opener; after a comma a value
                // must come, so [1,] fails.
                if (at() == (c == u'{' ? u'}' : u']')) {
                    ++i_;
                } else {
                    open.push_back(c);
                    if (c == u'{' && !key())
                        return false;
                    continue;
                }
            } else if (!scalar()) {
                return false;
            }
            // What follows it: a comma and the next value, or closers.
            for (;;) {
                skip();
                // With no bracket open the value is complete and only white space may follow: 1 2
                // stops at the 2 and is refused.
                if (open.empty())
                    return i_ == s_.size();
                const char16_t d = at();
                ++i_;
                if (d == u',') {
                    skip();
                    if (open.back() == u'{' && !key())
                        return false;
                    break;
                }
                if (d != (open.back() == u'{' ? u'}' : u']'))
                    return false;
                // The closed bracket is itself a value of the one around it, so the loop looks
                // again for a comma or closer.
                open.pop_back();
            }
        }
    }

private:
    // Past the end it reads U+0000, which no token accepts, so look-ahead needs no bounds check.
    // The end itself is told by i_ against size(), since the text may hold a real U+0000.
    char16_t at() const { return i_ < s_.size() ? s_[i_].unicode() : u'\0'; }
    bool digit() const { return at() >= u'0' && at() <= u'9'; }
    void skip()
    {
        while (at() == u' ' || at() == u'\t' || at() == u'\n' || at() == u'\r')
            ++i_;
    }
    // A member's key and its colon, with the white space around them.
    bool key()
    {
        skip();
        if (at() != u'"' || !string())
            return false;
        skip();
        if (at() != u':')
            return false;
        ++i_;
        skip();
        return true;
    }
    bool string()
    {
        ++i_; // the opening quote
        while (i_ < s_.size()) {
            const char16_t c = s_[i_++].unicode();
            if (c == u'"')
                return true;
            if (c < 0x20)
                return false;
            if (c != u'\\')
                continue;
            const char16_t e = at();
            ++i_;
            if (e == u'u') {
                for (int k = 0; k < 4; ++k, ++i_) {
                    const char16_t h = at();
                    if (!((h >= u'0' && h <= u'9') || (h >= u'a' && h <= u'f') || (h >= u'A' && h <= u'F')))
                        return false;
                }
            } else if (e != u'"' && e != u'\\' && e != u'/' && e != u'b' && e != u'f' && e != u'n' && e != u'r'
                       && e != u't') {
                return false;
            }
        }
        return false;
    }
    bool word(QStringView w)
    {
        // Keeps the reads below inside the text. What follows the word is left to document, which
        // refuses the x of truex.
        if (s_.size() - i_ < w.size())
            return false;
        for (qsizetype k = 0; k < w.size(); ++k)
            if (s_[i_ + k] != w[k])
                return false;
        i_ += w.size();
        return true;
    }
    bool digits()
    {
        if (!digit())
            return false;
        while (digit())
            ++i_;
        return true;
    }
    bool number()
    {
        if (at() == u'-')
            ++i_;
        // A leading 0 ends the integer part: 01 leaves the cursor on the 1, which document
        // refuses.
        if (at() == u'0')
            ++i_;
        else if (!digits())
            return false;
        if (at() == u'.') {
            ++i_;
            if (!digits())
                return false;
        }
        if (at() == u'e' || at() == u'E') {
            ++i_;
            if (at() == u'+' || at() == u'-')
                ++i_;
            if (!digits())
                return false;
        }
        return true;
    }
    bool scalar()
    {
        switch (at()) {
        case u'"': return string();
        case u't': return word(u"true");
        case u'f': return word(u"false");
        case u'n': return word(u"null");
        default: return number();
        }
    }

    // Held by reference: the units must outlive the scanner, as the locals in accepts do.
    Units &s_;
    qsizetype i_ = 0;
};

}

bool accepts(QStringView text)
{
    FlatUnits units(text);
    return Scanner<FlatUnits>(units).document();
}

bool accepts(const TextSnapshot &text, TextRange range)
{
    PieceUnits units(text, range);
    return Scanner<PieceUnits>(units).document();
}

}
