#pragma once
// What a page of markup (HTML, SVG, XML) costs the preview's engine, in bytes of UTF-8. The
// engine builds nodes, styles and boxes from markup, at 150 to 250 times its size; the parts
// of a page that it keeps as one value each cost it far less: a data: URI (an image inlined as
// base64), a script's body (compiled, not laid out) and path data (an SVG path's d, a
// polygon's points), which pages a browser shows in seconds at 20 to 35 times their size are
// mostly made of. Those carried parts weigh carriedShare of their size; the rest, all of it.
//
// One pass, in pieces of any size, with a bounded state: a tag, an attribute's value, a script
// and a comment are followed across pieces; what is not plainly one of the three counts as
// markup, so a page is never weighed lighter than its markup. Any thread.
#include <QStringView>

#include <cstdint>

#include "Text/TextRange.h"

class TextSnapshot;

class PreviewPageWeight
{
public:
    // A carried byte weighs this share of a byte of markup (a renderer at about 25 times the
    // size against 200).
    static constexpr qint64 carriedShare = 8;

    void add(QStringView chunk);
    // Bytes of markup and of carried parts so far.
    qint64 markup() const { return markup_; }
    qint64 carried() const { return carried_; }
    qint64 weight() const { return markup_ + carried_ / carriedShare; }

    static PreviewPageWeight of(const TextSnapshot &text, TextRange range);
    static PreviewPageWeight of(QStringView text);

private:
    enum class State : uint8_t {
        text, tagStart, bang, tagName, tag, attributeName, afterName, beforeValue, value, script, comment
    };
    // Whether `c` is part of a carried run; `c` moves the state on.
    bool step(char16_t c);
    // In text or a value: whether `c` continues or ends a data: URI, or starts one.
    bool scanData(char16_t c);
    void endTag();
    void startName(char16_t c);
    void addToName(char16_t c);
    bool nameIs(const char *name) const;

    qint64 markup_ = 0;
    qint64 carried_ = 0;
    State state_ = State::text;
    // The tag's name or an attribute's, lower case, as far as it decides anything (past
    // nameCapacity characters it is no name that does).
    static constexpr int nameCapacity = 8;
    char name_[nameCapacity] = {};
    int nameLength_ = 0;
    bool nameLong_ = false;
    bool closing_ = false;
    bool scriptTag_ = false;
    char16_t quote_ = 0;
    // The value on hand is path data.
    bool pathValue_ = false;
    // Characters of "data:" matched at the place on hand, and whether a data: URI runs.
    int dataMatched_ = 0;
    bool inData_ = false;
    // The character before was a letter or digit (no data: URI starts after one).
    bool afterWord_ = false;
    // Characters of "</script", "--" or "-->" matched.
    int endMatched_ = 0;
};
