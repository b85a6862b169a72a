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

QString sentence(const QString &text)
{
    const QString lowered = text.toLower();
    QString out;
    out.reserve(lowered.size());
    bool capitalize = true;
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

QString slug(const QString &text)
{
    const QString folded = stripDiacritics(text).toLower();
    QString out;
    out.reserve(folded.size());
    bool gap = false;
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

}
