/*
 * Sorts the UTF-8 size of a page's characters into two totals, markup and carried, with a small
 * markup scanner. add() hands each UTF-16 unit to step(), whose state machine answers whether the
 * unit is carried; in text and in most attribute values scanData() decides that. All progress
 * lives in the object, so chunks must be added in page order, and a new page needs a new object.
 * Tag and attribute names share one buffer, so the verdict on a tag's name is kept in scriptTag_
 * before an attribute overwrites it.
 */
#include "Tools/PreviewPageWeight.h"

#include <algorithm>
#include <cstring>

#include "Text/TextSnapshot.h"

namespace {

char16_t lower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

bool isSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAlphanumeric(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// What a data: URI holds up to its end: base64, a media type and its parameters, escapes.
bool isURICharacter(char16_t c)
{
    return isAlphanumeric(c) || c == u'+' || c == u'/' || c == u'=' || c == u';' || c == u',' || c == u':' ||
           c == u'%' || c == u'.' || c == u'_' || c == u'-';
}

bool isQuote(char16_t c)
{
    return c == u'"' || c == u'\'';
}

int utf8Bytes(char16_t c)
{
    // A surrogate pair is four bytes, two for each half.
    return c < 0x80 ? 1 : c < 0x800 || (c >= 0xD800 && c < 0xE000) ? 2 : 3;
}

constexpr char16_t dataScheme[] = u"data:";
constexpr char16_t scriptEnd[] = u"</script";

}

PreviewPageWeight PreviewPageWeight::of(QStringView text)
{
    PreviewPageWeight weight;
    weight.add(text);
    return weight;
}

PreviewPageWeight PreviewPageWeight::of(const TextSnapshot &text, TextRange range)
{
    PreviewPageWeight weight;
    text.forEachChunkRead(range, [&weight](QStringView chunk) {
        weight.add(chunk);
        return true;
    });
    return weight;
}

void PreviewPageWeight::add(QStringView chunk)
{
    for (const QChar c : chunk) {
        // step() moves the state, so it must run exactly once for each unit; its answer picks the
        // total.
        const char16_t u = c.unicode();
        (step(u) ? carried_ : markup_) += utf8Bytes(u);
    }
}

void PreviewPageWeight::startName(char16_t c)
{
    nameLength_ = 0;
    nameLong_ = false;
    addToName(c);
}

// A ninth character or a non-ASCII one is dropped but marks the name, so "script" followed by "é"
// cannot pass for "script".
void PreviewPageWeight::addToName(char16_t c)
{
    if (nameLength_ == nameCapacity || c > 0x7F) {
        nameLong_ = true;
        return;
    }
    name_[nameLength_++] = char(lower(c));
}

// The lengths are compared first because name_ has no terminating zero.
bool PreviewPageWeight::nameIs(const char *name) const
{
    return !nameLong_ && size_t(nameLength_) == std::strlen(name) && std::memcmp(name_, name, size_t(nameLength_)) == 0;
}

void PreviewPageWeight::endTag()
{
    state_ = State::text;
    // "<script/>" opens a script too, since the slash leaves no trace; "</script>" goes back to
    // text.
    if (!closing_ && scriptTag_) {
        state_ = State::script;
        endMatched_ = 0;
    }
    afterWord_ = false;
}

// The five characters of "data:" count as markup and the run starts after the colon. The character
// that ends a run is then examined like any other. In "metadata:" the "d" follows a letter, so no
// match starts.
bool PreviewPageWeight::scanData(char16_t c)
{
    if (inData_) {
        if (isURICharacter(c))
            return true;
        inData_ = false;
    }
    if (dataMatched_ > 0 && lower(c) == dataScheme[dataMatched_]) {
        if (++dataMatched_ == 5) {
            inData_ = true;
            dataMatched_ = 0;
        }
    } else {
        dataMatched_ = !afterWord_ && lower(c) == u'd' ? 1 : 0;
    }
    afterWord_ = isAlphanumeric(c);
    return false;
}

bool PreviewPageWeight::step(char16_t c)
{
    switch (state_) {
    case State::text:
        if (c == u'<') {
            inData_ = false;
            dataMatched_ = 0;
            state_ = State::tagStart;
            return false;
        }
        return scanData(c);
    case State::tagStart:
        closing_ = false;
        scriptTag_ = false;
        if (c == u'!') {
            state_ = State::bang;
            endMatched_ = 0;
        } else if (c == u'/') {
            closing_ = true;
            state_ = State::tagName;
            nameLength_ = 0;
            nameLong_ = false;
        } else if (isAlphanumeric(c)) {
            state_ = State::tagName;
            startName(c);
        } else {
            // "a < b": text.
            state_ = State::text;
            afterWord_ = false;
            // The character is read again as text, so in "<<b" the second "<" still opens a tag.
            return step(c);
        }
        return false;
    case State::bang:
        if (c == u'-' && ++endMatched_ == 2) {
            state_ = State::comment;
            endMatched_ = 0;
        } else if (c != u'-') {
            // A declaration (<!DOCTYPE ...>, <![CDATA[ ...): read as a tag.
            state_ = State::tag;
            return step(c);
        }
        return false;
    case State::comment:
        // The count stops at two, so "--->" closes a comment as "-->" does.
        if (c == u'-')
            endMatched_ = std::min(endMatched_ + 1, 2);
        else if (c == u'>' && endMatched_ == 2)
            state_ = State::text;
        else
            endMatched_ = 0;
        return false;
    case State::tagName:
        if (isSpace(c) || c == u'/' || c == u'>') {
            // Decided at the first character after the name, which is then read again because it
            // may be the ">" that ends the tag.
            scriptTag_ = nameIs("script");
            state_ = State::tag;
            return step(c);
        }
        addToName(c);
        return false;
    case State::tag:
        if (c == u'>')
            endTag();
        else if (isQuote(c)) {
            quote_ = c;
            pathValue_ = false;
            state_ = State::value;
        } else if (!isSpace(c) && c != u'/') {
            startName(c);
            state_ = State::attributeName;
        }
        return false;
    case State::attributeName:
        if (c == u'=') {
            state_ = State::beforeValue;
        } else if (isSpace(c)) {
            state_ = State::afterName;
        } else if (c == u'>' || c == u'/') {
            state_ = State::tag;
            return step(c);
        } else {
            addToName(c);
        }
        return false;
    case State::afterName:
        if (c == u'=')
            state_ = State::beforeValue;
        else if (!isSpace(c)) {
            state_ = State::tag;
            return step(c);
        }
        return false;
    case State::beforeValue:
        if (isSpace(c))
            return false;
        if (c == u'>') {
            endTag();
            return false;
        }
        // The buffer still holds the attribute's name here, whatever element it belongs to.
        pathValue_ = nameIs("d") || nameIs("points");
        inData_ = false;
        dataMatched_ = 0;
        afterWord_ = false;
        state_ = State::value;
        if (isQuote(c)) {
            quote_ = c;
            return false;
        }
        quote_ = 0;
        // Without a quote this character is already the value's first, so it must be scanned as
        // part of it.
        return step(c);
    case State::value:
        if (quote_ ? c == quote_ : isSpace(c) || c == u'>') {
            inData_ = false;
            state_ = State::tag;
            if (c == u'>')
                endTag();
            return false;
        }
        // Path data skips the URI scan; the delimiter that ends a value counts as markup.
        return pathValue_ || scanData(c);
    case State::script:
        if (lower(c) == scriptEnd[endMatched_]) {
            if (++endMatched_ == 8) {
                // The rest of the end tag is read as any tag's.
                state_ = State::tag;
                closing_ = true;
                scriptTag_ = false;
            }
        } else {
            // A failed match can restart only at "<", so "<</script" is still found.
            endMatched_ = c == u'<' ? 1 : 0;
        }
        return true;
    }
    return false;
}
