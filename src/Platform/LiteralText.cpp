#include "Platform/LiteralText.h"

#include <QStringList>

#include <unicode/uchar.h>

namespace LiteralText {

namespace {

constexpr char32_t zwnj = 0x200C;
constexpr char32_t zwj = 0x200D;
constexpr char32_t textPresentation = 0xFE0E;
constexpr char32_t emojiPresentation = 0xFE0F;
constexpr char32_t keycap = 0x20E3;
constexpr char32_t blackFlag = 0x1F3F4;
constexpr char32_t cancelTag = 0xE007F;
constexpr int viramaClass = 9;

// One code point of the text; a lone surrogate stands for itself.
struct CodePoint {
    char32_t value;
    int units;
    bool lone;
};

CodePoint at(const QString &text, qsizetype i)
{
    const char16_t u = text[i].unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
        return {QChar::surrogateToUcs4(u, text[i + 1].unicode()), 2, false};
    return {u, 1, QChar::isSurrogate(u)};
}

// The code point that ends before `i`, or 0 at the start.
char32_t before(const QString &text, qsizetype i)
{
    if (i <= 0)
        return 0;
    const char16_t u = text[i - 1].unicode();
    if (QChar::isLowSurrogate(u) && i >= 2 && QChar::isHighSurrogate(text[i - 2].unicode()))
        return QChar::surrogateToUcs4(text[i - 2].unicode(), u);
    return u;
}

char32_t after(const QString &text, qsizetype i)
{
    return i < text.size() ? at(text, i).value : 0;
}

qsizetype unitsOf(char32_t c)
{
    return c > 0xFFFF ? 2 : 1;
}

bool isStackingMark(char32_t c)
{
    const int type = u_charType(UChar32(c));
    return (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK) && !isInvisible(c);
}

// The units of the run of stacking marks starting at `i`, and how many marks it holds.
std::pair<qsizetype, int> markRun(const QString &text, qsizetype i)
{
    qsizetype j = i;
    int marks = 0;
    while (j < text.size()) {
        const CodePoint c = at(text, j);
        if (c.lone || !isStackingMark(c.value))
            break;
        ++marks;
        j += c.units;
    }
    return {j - i, marks};
}

// Whether the stacking mark that ends before `end` is drawn as a mark: its run is short enough.
bool drawnMarkBefore(const QString &text, qsizetype end)
{
    qsizetype start = end;
    while (start > 0 && isStackingMark(before(text, start)))
        start -= unitsOf(before(text, start));
    return markRun(text, start).second <= maxStackedMarks;
}

// An emoji that a joiner, a presentation selector or a skin tone may follow.
bool isEmojiCharacter(char32_t c)
{
    return c && u_hasBinaryProperty(UChar32(c), UCHAR_EXTENDED_PICTOGRAPHIC) && u_hasBinaryProperty(UChar32(c), UCHAR_EMOJI);
}

bool isEmojiModifier(char32_t c)
{
    return c >= 0x1F3FB && c <= 0x1F3FF;
}

bool isKeycapBase(char32_t c)
{
    return (c >= '0' && c <= '9') || c == '#' || c == '*';
}

int joiningType(char32_t c)
{
    return u_getIntPropertyValue(UChar32(c), UCHAR_JOINING_TYPE);
}

// RFC 5892's rule for a non-joiner between letters, (L|D) T* ZWNJ T* (R|D), where the
// transparent characters passed over are marks drawn as marks: a rendering of anything between
// would keep the letters from joining anyway.
bool joinsAcross(const QString &text, qsizetype zwnjAt)
{
    qsizetype i = zwnjAt;
    char32_t c = 0;
    while (i > 0) {
        c = before(text, i);
        if (joiningType(c) != U_JT_TRANSPARENT)
            break;
        if (!isStackingMark(c) || !drawnMarkBefore(text, i))
            return false;
        i -= unitsOf(c);
        c = 0;
    }
    const int left = c ? joiningType(c) : U_JT_NON_JOINING;
    if (left != U_JT_LEFT_JOINING && left != U_JT_DUAL_JOINING)
        return false;
    i = zwnjAt + 1;
    c = 0;
    if (i < text.size() && isStackingMark(at(text, i).value) && markRun(text, i).second > maxStackedMarks)
        return false;
    while (i < text.size()) {
        c = at(text, i).value;
        if (joiningType(c) != U_JT_TRANSPARENT)
            break;
        if (!isStackingMark(c))
            return false;
        i += unitsOf(c);
        c = 0;
    }
    const int right = c ? joiningType(c) : U_JT_NON_JOINING;
    return right == U_JT_RIGHT_JOINING || right == U_JT_DUAL_JOINING;
}

// Whether a joiner at `i` stands after an emoji: past a skin tone or a presentation selector
// that is itself drawn.
bool emojiBefore(const QString &text, qsizetype i)
{
    char32_t c = before(text, i);
    if (c == emojiPresentation) {
        i -= 1;
        c = before(text, i);
    } else if (isEmojiModifier(c)) {
        i -= 2;
        c = before(text, i);
    }
    return isEmojiCharacter(c);
}

// Whether the invisible character at `i` is part of what the text legitimately writes. Each
// rule looks only at neighbours drawn as they are, so the rendering keeps the same neighbours
// around it and line() leaves its own result unchanged.
bool keptInPlace(const QString &text, qsizetype i, char32_t c)
{
    if (c == zwj || c == zwnj) {
        const char32_t previous = before(text, i);
        if (previous && u_getCombiningClass(UChar32(previous)) == viramaClass
            && (!isStackingMark(previous) || drawnMarkBefore(text, i)))
            return true;
        if (c == zwnj)
            return joinsAcross(text, i);
        return emojiBefore(text, i) && isEmojiCharacter(after(text, i + 1));
    }
    if (c == emojiPresentation || c == textPresentation) {
        const char32_t previous = before(text, i);
        if (isKeycapBase(previous))
            return c == emojiPresentation && after(text, i + 1) == keycap && markRun(text, i + 1).second <= maxStackedMarks;
        return isEmojiCharacter(previous);
    }
    return false;
}

// The length in units of a subdivision flag's tags (letters and digits as tags, then the
// cancel tag) starting at `i`, right after the black flag; 0 when they do not form one.
qsizetype flagTags(const QString &text, qsizetype i)
{
    qsizetype j = i;
    int tags = 0;
    while (j < text.size()) {
        const CodePoint c = at(text, j);
        if (c.value == cancelTag)
            return tags > 0 ? j + 2 - i : 0;
        if (c.value < 0xE0020 || c.value > 0xE007E)
            return 0;
        ++tags;
        j += 2;
    }
    return 0;
}

void appendCodePoint(QString &out, char32_t c)
{
    out += QStringLiteral("<U+%1>").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

// Whether a character may make the text need more than copying; checked on every character
// of every name, so the common ones answer without a property lookup.
bool needsCare(char16_t u)
{
    if (u < 0x300)
        return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0xAD;
    return true;
}

bool plain(const QString &text)
{
    for (qsizetype i = 0; i < text.size();) {
        const char16_t u = text[i].unicode();
        if (!needsCare(u)) {
            ++i;
            continue;
        }
        if (u < 0x300)
            return false;
        const CodePoint c = at(text, i);
        if (c.lone || isBidiControl(c.value) || isInvisible(c.value) || c.value == 0x2028 || c.value == 0x2029)
            return false;
        const int type = u_charType(UChar32(c.value));
        if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK)
            return false;
        i += c.units;
    }
    return true;
}

} // namespace

bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isInvisible(char32_t c)
{
    if (c < 0xAD)
        return false;
    return u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || u_charType(UChar32(c)) == U_FORMAT_CHAR;
}

QString line(const QString &text)
{
    if (plain(text))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size();) {
        const CodePoint c = at(text, i);
        const char32_t v = c.value;
        if (c.lone) {
            if (v >= 0xDC80 && v <= 0xDCFF) // an escaped byte of a file name
                out += QLatin1String("\\x") + QString::number(uint(v - 0xDC00), 16).toUpper();
            else
                appendCodePoint(out, v);
        } else if (v < 0x20) {
            out += QChar(char16_t(0x2400 + v));
        } else if (v == 0x7F) {
            out += QChar(char16_t(0x2421));
        } else if ((v >= 0x80 && v <= 0x9F) || v == 0x2028 || v == 0x2029 || isBidiControl(v)) {
            appendCodePoint(out, v);
        } else if (v == blackFlag) {
            const qsizetype tags = flagTags(text, i + 2);
            out += QStringView(text).mid(i, 2 + tags);
            i += 2 + tags;
            continue;
        } else if (isInvisible(v)) {
            if (keptInPlace(text, i, v))
                out += QStringView(text).mid(i, c.units);
            else
                appendCodePoint(out, v);
        } else if (isStackingMark(v)) {
            const auto [units, marks] = markRun(text, i);
            if (marks <= maxStackedMarks) {
                out += QStringView(text).mid(i, units);
            } else {
                for (qsizetype j = i; j < i + units;) {
                    const CodePoint mark = at(text, j);
                    appendCodePoint(out, mark.value);
                    j += mark.units;
                }
            }
            i += units;
            continue;
        } else {
            out += QStringView(text).mid(i, c.units);
        }
        i += c.units;
    }
    return out;
}

QString isolated(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QChar(char16_t(0x2068));
    int open = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x2066 || u == 0x2067 || u == 0x2068) {
            ++open;
        } else if (u == 0x2069) {
            if (open == 0)
                continue; // would close the run around the text
            --open;
        } else if (u == u'\n' || u == u'\r' || (u >= 0x1C && u <= 0x1E) || u == 0x85 || u == 0x2029) {
            // A new paragraph would end the run early.
            out += QChar(char16_t(0xFFFD));
            continue;
        }
        out += c;
    }
    for (; open > 0; --open)
        out += QChar(char16_t(0x2069));
    out += QChar(char16_t(0x2069));
    return out;
}

QString isolatedLine(const QString &text)
{
    return isolated(line(text));
}

namespace {

bool isIsolateMark(QChar c)
{
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2069;
}

// One piece of a message: each name isolatedLine() put in (the first isolate, then a literal
// line holding no isolate marks, then its closing) kept; every other stretch through line().
QString messagePiece(QStringView text, const std::function<QString(const QString &name)> &shown)
{
    constexpr char16_t firstStrong = 0x2068;
    constexpr char16_t popIsolate = 0x2069;
    QString out;
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() != firstStrong)
            continue;
        qsizetype end = i + 1;
        while (end < text.size() && !isIsolateMark(text[end]) && text[end] != QLatin1Char('\n'))
            ++end;
        if (end == text.size() || text[end].unicode() != popIsolate)
            continue;
        const QString name = text.mid(i + 1, end - i - 1).toString();
        if (line(name) != name)
            continue;
        out += line(text.mid(plainFrom, i - plainFrom).toString());
        if (shown)
            out += isolated(line(shown(name)));
        else
            out += text.mid(i, end + 1 - i);
        plainFrom = end + 1;
        i = end;
    }
    if (plainFrom == 0)
        return line(text.toString());
    out += line(text.mid(plainFrom).toString());
    return out;
}

}

QString message(const QString &text, const std::function<QString(const QString &name)> &shown)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &one : lines) {
        if (one.endsWith(QLatin1Char('\r')))
            one.chop(1);
        one = messagePiece(one, shown);
    }
    return lines.join(QLatin1Char('\n'));
}

QString message(const QString &text)
{
    return message(text, {});
}

QString messageLine(const QString &text)
{
    return messagePiece(text, {});
}

QString messageLine(const QString &text, const std::function<QString(const QString &name)> &shown)
{
    return messagePiece(text, shown);
}

QString lines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &one : lines) {
        if (one.endsWith(QLatin1Char('\r')))
            one.chop(1);
        one = line(one);
    }
    return lines.join(QLatin1Char('\n'));
}

}
