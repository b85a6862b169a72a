// Case, identifier styles, slugs, accents and tags.
#include "Tools/TextTransforms.h"

#include <array>

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include "Tools/TextTransformsSupport.h"

using namespace TextTransforms::Support;

namespace TextTransforms {

namespace {

QString fromCodePoint(char32_t cp) { return QString::fromUcs4(&cp, 1); }

// Whether a code point of the Basic Multilingual Plane is its own full upper-case mapping,
// one bit each, computed once.
const std::array<quint64, 1024> &ownUpperTable()
{
    static const std::array<quint64, 1024> table = [] {
        std::array<quint64, 1024> bits{};
        for (char32_t cp = 0; cp < 0x10000; ++cp) {
            const QString s = QChar::isSurrogate(cp) ? QString() : fromCodePoint(cp);
            if (s.isEmpty() || s.toUpper() == s)
                bits[cp >> 6] |= quint64(1) << (cp & 63);
        }
        return bits;
    }();
    return table;
}

bool isOwnUpper(char32_t cp)
{
    if (cp < 0x10000)
        return ownUpperTable()[cp >> 6] >> (cp & 63) & 1;
    const QString s = fromCodePoint(cp);
    return s.toUpper() == s;
}

// Calls `f(codePoint, units)` for each code point; a lone surrogate is one of its own.
template <typename F>
void forEachCodePoint(QStringView s, F f)
{
    for (qsizetype i = 0; i < s.size();) {
        qsizetype units = 1;
        char32_t cp = s[i].unicode();
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(s[i], s[i + 1]);
            units = 2;
        }
        f(cp, s.mid(i, units));
        i += units;
    }
}

// The first character in upper case, the rest in lower case.
QString capitalized(const QString &word)
{
    qsizetype first = 0;
    forEachCharacter(word, [&](QStringView c) {
        if (first == 0)
            first = c.size();
    });
    return word.first(first).toUpper() + word.sliced(first).toLower();
}

QString joined(const QStringList &words, QString (*style)(const QString &), QLatin1Char separator)
{
    QString out;
    for (const QString &w : words) {
        if (!out.isEmpty())
            out += separator;
        out += style(w);
    }
    return out;
}

QString lowerWord(const QString &w) { return w.toLower(); }
QString upperWord(const QString &w) { return w.toUpper(); }

} // namespace

QString upper(const QString &text) { return text.toUpper(); }
QString lower(const QString &text) { return text.toLower(); }

QString title(const QString &text)
{
    if (text.isEmpty())
        return text;
    // The root locale: the mappings are not localised. A break iterator of words, titlecasing
    // the first letter, number or symbol after each boundary and lower-casing the rest.
    const auto src = reinterpret_cast<const UChar *>(text.utf16());
    QString out(text.size() + 16, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = u_strToTitle(reinterpret_cast<UChar *>(out.data()), int32_t(out.size()), src,
                                  int32_t(text.size()), nullptr, "", &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        out.resize(length);
        status = U_ZERO_ERROR;
        length = u_strToTitle(reinterpret_cast<UChar *>(out.data()), int32_t(out.size()), src, int32_t(text.size()),
                              nullptr, "", &status);
    }
    if (U_FAILURE(status))
        return text;
    out.resize(length);
    return out;
}

namespace {

// Appends `lowered` (a text in lower case) to `out`, its first letter in upper case while
// `capitalize`, which the first letter ends and ".", "!", "?" or a line feed starts again.
void appendSentence(QStringView lowered, QString &out, bool &capitalize)
{
    forEachCodePoint(lowered, [&](char32_t cp, QStringView units) {
        if (capitalize && QChar::isLetter(cp)) {
            out += units.toString().toUpper();
            capitalize = false;
        } else {
            out += units;
        }
        if (cp == U'.' || cp == U'!' || cp == U'?' || cp == U'\n')
            capitalize = true;
    });
}

} // namespace

QString sentence(const QString &text)
{
    const QString lowered = text.toLower();
    QString out;
    out.reserve(lowered.size());
    bool capitalize = true;
    appendSentence(lowered, out, capitalize);
    return out;
}

QString invert(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Runs of code points going the same way are mapped together.
    qsizetype runStart = 0, pos = 0;
    bool runUp = false;
    const auto flush = [&](qsizetype end) {
        if (end > runStart) {
            const QString run = text.sliced(runStart, end - runStart);
            out += runUp ? run.toUpper() : run.toLower();
        }
        runStart = end;
    };
    forEachCodePoint(text, [&](char32_t cp, QStringView units) {
        const bool up = !isOwnUpper(cp);
        if (up != runUp) {
            flush(pos);
            runUp = up;
        }
        pos += units.size();
    });
    flush(pos);
    return out;
}

QStringList words(const QString &text)
{
    QStringList out;
    QString current;
    bool afterLowerOrNumber = false;
    forEachCharacter(text, [&](QStringView c) {
        const char32_t cp = firstCodePoint(c);
        const bool letter = QChar::isLetter(cp), number = QChar::isNumber(cp);
        if (!letter && !number) {
            if (!current.isEmpty())
                out.append(std::exchange(current, QString()));
            afterLowerOrNumber = false;
            return;
        }
        if (u_isUUppercase(UChar32(cp)) && afterLowerOrNumber && !current.isEmpty())
            out.append(std::exchange(current, QString()));
        current += c;
        afterLowerOrNumber = u_isULowercase(UChar32(cp)) || number;
    });
    if (!current.isEmpty())
        out.append(current);
    return out;
}

QString camel(const QString &text)
{
    const QStringList w = words(text);
    if (w.isEmpty())
        return text;
    QString out = w.front().toLower();
    for (qsizetype i = 1; i < w.size(); ++i)
        out += capitalized(w[i]);
    return out;
}

QString pascal(const QString &text)
{
    QString out;
    for (const QString &w : words(text))
        out += capitalized(w);
    return out;
}

QString snake(const QString &text) { return joined(words(text), lowerWord, QLatin1Char('_')); }
QString kebab(const QString &text) { return joined(words(text), lowerWord, QLatin1Char('-')); }
QString constantCase(const QString &text) { return joined(words(text), upperWord, QLatin1Char('_')); }

QString stripDiacritics(const QString &text)
{
    // Nothing below U+00C0 decomposes, and combining marks come later.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0xC0; }))
        return text;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    forEachCodePoint(decomposed, [&](char32_t cp, QStringView units) {
        if (QChar::category(cp) != QChar::Mark_NonSpacing)
            kept += units;
    });
    return kept.normalized(QString::NormalizationForm_C);
}

namespace {

// Appends the slug of `folded` (accents dropped, lower case) to `out`; `gap`: whether anything
// but a-z and 0-9 came since the last of them, across calls.
void appendSlug(QStringView folded, QString &out, bool &gap)
{
    for (QChar c : folded) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
            if (gap && !out.isEmpty())
                out += QLatin1Char('-');
            gap = false;
            out += c;
        } else {
            gap = true;
        }
    }
}

} // namespace

QString slug(const QString &text)
{
    const QString folded = stripDiacritics(text).toLower();
    QString out;
    out.reserve(folded.size());
    bool gap = false;
    appendSlug(folded, out, gap);
    return out;
}

QString stripTags(const QString &text)
{
    QString out;
    qsizetype copied = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1Char('<'), from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0)
            break; // no later "<" has a ">" either
        if (close == open + 1) {
            from = open + 1; // "<>" holds nothing: not a tag
            continue;
        }
        out += QStringView(text).sliced(copied, open - copied);
        copied = from = close + 1;
    }
    if (copied == 0)
        return text;
    out += QStringView(text).sliced(copied);
    return out;
}

// ---- Over a snapshot's pieces, a part at a time

namespace {

// Where each transform may cut (Support::forEachPart). The case mappings are of one code point
// at a time; the title's words always end at a line feed, at a space before a letter or digit
// and at punctuation that joins nothing before an ASCII letter, where no context of a mapping
// (a final sigma) reaches across either; identifiers are split at any simple
// character that is neither letter nor number; accents are dropped and composed again alike on
// both sides of two units below U+0300.
bool titleCut(QChar before, QChar after)
{
    const char16_t b = before.unicode(), a = after.unicode();
    if (b == '\n')
        return true;
    // Neither cased nor ignored by case, nor joining a word or a number with what follows when
    // that is an ASCII letter (or, after a space, a digit).
    const bool letter = (a >= 'a' && a <= 'z') || (a >= 'A' && a <= 'Z');
    if (b == ' ')
        return letter || (a >= '0' && a <= '9') || (!after.isSurrogate() && after.isLetter());
    return letter && (b == '\t' || b == ',' || b == ';' || b == '"' || b == '(' || b == ')' || b == '[' || b == ']' || b == '{' || b == '}');
}
bool wordCut(QChar before, QChar after)
{
    return isSimple(before) && isSimple(after) && !before.isLetterOrNumber()
           && !(before == QLatin1Char('\r') && after == QLatin1Char('\n'));
}
bool simpleCut(QChar before, QChar after) { return isSimple(before) && isSimple(after); }

// The words of the text's parts, the first styled by `first`, the others by `rest`, with
// `separator` (unless null) between them; with no words, the text itself when
// `unchangedWithoutWords`, else nothing.
QString joinedWords(const TextSnapshot &text, TextRange range, QString (*first)(const QString &),
                    QString (*rest)(const QString &), QChar separator, bool unchangedWithoutWords)
{
    QString out;
    out.reserve(Support::unitsOf(text, range));
    bool any = false;
    const bool done = forEachPart(text, range, wordCut, [&](QStringView p) {
        for (const QString &w : words(QString::fromRawData(p.data(), p.size()))) {
            if (any && !separator.isNull())
                out += separator;
            out += any ? rest(w) : first(w);
            any = true;
        }
        return true;
    });
    if (!done)
        return QString();
    if (!any && unchangedWithoutWords)
        return text.text(range.clamped(text.length()));
    return out;
}

// Qt's case mappings write a lone surrogate as U+FFFD once a code point before it in the same
// string has changed, which a part cannot know of the parts before it: a text holding one is
// mapped flat (rare: no UTF-8 file decodes to one).
// `append(part, out)` appends what the transform makes of a part; `restart()` is called before
// the parts are read again (a result made again in memory).
template <typename Cut, typename Append, typename Restart, typename Flat>
TextSnapshot appendCaseParts(const TextSnapshot &text, TextRange range, Cut cut, Append append, Restart restart, Flat flat)
{
    bool lone = false;
    TextSnapshot made = Support::madeInParts(Support::unitsOf(text, range), [&](Support::PartsResult &out) {
        restart();
        return forEachPart(text, range, cut, [&](QStringView p) {
            lone = Support::hasLoneSurrogate(p);
            if (!lone)
                append(QString::fromRawData(p.data(), p.size()), out);
            return !lone;
        });
    });
    if (lone)
        return TextSnapshot(flat(text.text(range.clamped(text.length()))));
    return made;
}

template <typename Cut, typename Flat>
TextSnapshot mapCaseParts(const TextSnapshot &text, TextRange range, Cut cut, Flat flat)
{
    return appendCaseParts(text, range, cut, [&](const QString &p, Support::PartsResult &out) { out += flat(p); }, [] {}, flat);
}

} // namespace

namespace Pieces {

TextSnapshot upper(const TextSnapshot &text, TextRange range)
{
    return mapCaseParts(text, range, outsidePair, TextTransforms::upper);
}
TextSnapshot lower(const TextSnapshot &text, TextRange range)
{
    return mapCaseParts(text, range, outsidePair, TextTransforms::lower);
}
TextSnapshot title(const TextSnapshot &text, TextRange range)
{
    return mapParts(text, range, titleCut, TextTransforms::title, Support::unitsOf(text, range));
}
TextSnapshot sentence(const TextSnapshot &text, TextRange range)
{
    // Lowered a part at a time, the capitals carried from part to part.
    bool capitalize = true;
    QString made;
    return appendCaseParts(
        text, range, outsidePair,
        [&](const QString &p, Support::PartsResult &out) {
            made.clear();
            appendSentence(p.toLower(), made, capitalize);
            out += made;
        },
        [&] { capitalize = true; }, TextTransforms::sentence);
}
TextSnapshot invert(const TextSnapshot &text, TextRange range)
{
    return mapCaseParts(text, range, outsidePair, TextTransforms::invert);
}
QString camel(const TextSnapshot &text, TextRange range)
{
    return joinedWords(text, range, lowerWord, capitalized, QChar(), true);
}
QString pascal(const TextSnapshot &text, TextRange range)
{
    return joinedWords(text, range, capitalized, capitalized, QChar(), false);
}
QString snake(const TextSnapshot &text, TextRange range)
{
    return joinedWords(text, range, lowerWord, lowerWord, QLatin1Char('_'), false);
}
QString kebab(const TextSnapshot &text, TextRange range)
{
    return joinedWords(text, range, lowerWord, lowerWord, QLatin1Char('-'), false);
}
QString constantCase(const TextSnapshot &text, TextRange range)
{
    return joinedWords(text, range, upperWord, upperWord, QLatin1Char('_'), false);
}
QString slug(const TextSnapshot &text, TextRange range)
{
    QString out;
    out.reserve(Support::unitsOf(text, range));
    bool gap = false;
    const bool done = forEachPart(text, range, simpleCut, [&](QStringView p) {
        appendSlug(TextTransforms::stripDiacritics(QString::fromRawData(p.data(), p.size())).toLower(), out, gap);
        return true;
    });
    return done ? out : QString();
}
TextSnapshot stripDiacritics(const TextSnapshot &text, TextRange range)
{
    return mapParts(text, range, simpleCut, TextTransforms::stripDiacritics, Support::unitsOf(text, range));
}
QString stripTags(const TextSnapshot &text, TextRange range)
{
    // One pass, as the flat one reads: a "<" opens a tag that the first ">" after it closes (not
    // right after it: "<>" stays); a "<" never closed keeps the rest of the text, read again
    // from where it lies.
    const TextRange r = range.clamped(text.length());
    QString out;
    out.reserve(qsizetype(r.length));
    qint64 open = -1; // where the tag being read starts
    qint64 at = r.location;
    bool stopped = false;
    text.forEachChunk(r, [&](QStringView c) {
        qsizetype kept = 0; // the start of the units of `c` not yet copied, when outside a tag
        for (qsizetype i = 0; i < c.size(); ++i) {
            if ((i & 0xFFFFF) == 0 && WorkStop::requested()) {
                stopped = true;
                return false;
            }
            if (open < 0) {
                if (c[i] == QLatin1Char('<')) {
                    out += c.sliced(kept, i - kept);
                    open = at + i;
                }
            } else if (c[i] == QLatin1Char('>')) {
                if (at + i == open + 1)
                    out += QLatin1Char('<'); // "<>" holds nothing: not a tag
                kept = at + i == open + 1 ? i : i + 1;
                open = -1;
            }
        }
        if (open < 0)
            out += c.sliced(kept);
        at += c.size();
        return true;
    });
    if (stopped)
        return QString();
    if (open >= 0)
        text.forEachChunk(TextRange(open, r.end() - open), [&](QStringView c) {
            out += c;
            return true;
        });
    return out;
}

}

}
