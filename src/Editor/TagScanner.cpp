#include "Editor/TagScanner.h"

#include <unicode/uchar.h>

namespace {

bool isAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// ICU's \w: alphabetic, marks, decimal digits, connector punctuation, ZWNJ and ZWJ.
bool isRegexWord(UChar32 c)
{
    if (c == 0x200C || c == 0x200D)
        return true;
    if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC))
        return true;
    const int8_t t = u_charType(c);
    return t == U_NON_SPACING_MARK || t == U_ENCLOSING_MARK || t == U_COMBINING_SPACING_MARK
           || t == U_DECIMAL_DIGIT_NUMBER || t == U_CONNECTOR_PUNCTUATION;
}

// The end of the run of [\w:.-] code points starting at `i`.
qsizetype nameEnd(QStringView text, qsizetype i)
{
    const qsizetype n = text.size();
    while (i < n) {
        const char16_t u = text[i].unicode();
        if (u < 128) {
            if (!(isAsciiLetter(u) || (u >= u'0' && u <= u'9') || u == u'_' || u == u':' || u == u'.' || u == u'-'))
                break;
            ++i;
            continue;
        }
        UChar32 c = u;
        qsizetype len = 1;
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(u, text[i + 1].unicode());
            len = 2;
        }
        if (!isRegexWord(c))
            break;
        i += len;
    }
    return i;
}

} // namespace

std::vector<TagMatch> scanTags(QStringView text)
{
    const qsizetype n = text.size();
    // close[p], for a place p where the pattern's lazy loop may stand: the end of the match
    // when the loop can reach an unquoted ">" from p, -1 when it runs into a quote that never
    // closes or into the end of the text. A negative value below -1 marks "/>" (end = -value).
    // Every unit other than ">", a quote, or the "/" of "/>" is one step of the loop (a
    // surrogate is never one of those, so stepping by units equals stepping by code points).
    std::vector<qsizetype> close(size_t(n) + 1, -1);
    qsizetype nextDouble = -1, nextSingle = -1; // next quote of each kind at or after p + 1
    for (qsizetype p = n - 1; p >= 0; --p) {
        const char16_t u = text[p].unicode();
        qsizetype r;
        if (u == u'>') {
            r = p + 1;
        } else if (u == u'/' && p + 1 < n && text[p + 1].unicode() == u'>') {
            r = -(p + 2);
        } else if (u == u'"') {
            r = nextDouble < 0 ? -1 : close[size_t(nextDouble) + 1];
        } else if (u == u'\'') {
            r = nextSingle < 0 ? -1 : close[size_t(nextSingle) + 1];
        } else {
            r = close[size_t(p) + 1];
        }
        close[size_t(p)] = r;
        if (u == u'"')
            nextDouble = p;
        else if (u == u'\'')
            nextSingle = p;
    }

    std::vector<TagMatch> out;
    qsizetype pos = 0;
    while (pos < n) {
        const qsizetype lt = text.mid(pos).indexOf(u'<');
        if (lt < 0)
            break;
        const qsizetype s = pos + lt;
        qsizetype i = s + 1;
        const bool closing = i < n && text[i].unicode() == u'/';
        if (closing)
            ++i;
        if (i >= n || !isAsciiLetter(text[i].unicode())) {
            pos = s + 1;
            continue;
        }
        const qsizetype nameStart = i;
        const qsizetype q = nameEnd(text, i + 1);
        const qsizetype r = close[size_t(q)];
        if (r == -1) {
            pos = s + 1;
            continue;
        }
        TagMatch m;
        m.start = s;
        m.end = r < 0 ? -r : r;
        m.closing = closing;
        m.selfClosing = r < -1;
        m.nameStart = nameStart;
        m.nameLength = q - nameStart;
        out.push_back(m);
        pos = m.end;
    }
    return out;
}
