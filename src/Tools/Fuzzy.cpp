/*
 * Folds texts into characters and scores a query against a candidate in one greedy walk from the
 * left. prepareInto turns a text into integers: ASCII takes a short path, other text goes through
 * folded, forEachCharacter and clusterOf, which asks the interning table for a number where one
 * code point does not suffice. The score functions differ in how the candidate is stored or
 * folded, and walk does their arithmetic. Threads share the interning table, whose numbers depend
 * on the order characters are met and so mean nothing outside the running program.
 */
#include "Tools/Fuzzy.h"

#include <QHash>

#include <limits>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace Fuzzy {

namespace {

const icu::Normalizer2 &nfd()
{
    UErrorCode status = U_ZERO_ERROR;
    static const icu::Normalizer2 *instance = icu::Normalizer2::getNFDInstance(status);
    return *instance;
}

const icu::Normalizer2 &nfc()
{
    UErrorCode status = U_ZERO_ERROR;
    static const icu::Normalizer2 *instance = icu::Normalizer2::getNFCInstance(status);
    return *instance;
}

// Lower case, accents dropped, composed again.
icu::UnicodeString folded(QStringView text)
{
    // ICU counts in 32-bit lengths; nothing typed or listed comes near.
    const auto length = int32_t(std::min<qsizetype>(text.size(), std::numeric_limits<int32_t>::max() / 4));
    icu::UnicodeString s(reinterpret_cast<const UChar *>(text.utf16()), length);
    s.toLower(icu::Locale::getRoot());
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString decomposed = nfd().normalize(s, status);
    icu::UnicodeString kept;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK)
            kept.append(c);
        i += U16_LENGTH(c);
    }
    status = U_ZERO_ERROR;
    // Decomposition also split Hangul syllables into letters that are not marks; composing joins
    // them again.
    icu::UnicodeString composed = nfc().normalize(kept, status);
    return U_SUCCESS(status) ? composed : kept;
}

// The character boundaries of `text`, handed to `f` as (start, end) pairs. Break iterators
// are not shared between threads: each thread keeps its own.
template <class F>
void forEachCharacter(const icu::UnicodeString &text, F &&f)
{
    thread_local std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> b(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(b) : nullptr;
    }();
    if (!breaker) { // no break rules: code points
        for (int32_t i = 0; i < text.length();) {
            const int32_t next = i + U16_LENGTH(text.char32At(i));
            f(i, next);
            i = next;
        }
        return;
    }
    // `f` runs while this thread's one iterator is in mid-walk, so it must not call
    // forEachCharacter itself. An empty text gives DONE at once and no call of `f`.
    breaker->setText(text);
    int32_t start = breaker->first();
    for (int32_t end = breaker->next(); end != icu::BreakIterator::DONE; end = breaker->next()) {
        f(start, end);
        start = end;
    }
    // The iterator keeps no reference to a text that goes away.
    breaker->setText(icu::UnicodeString());
}

QString toQString(const icu::UnicodeString &s)
{
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

// Characters of more than one code point, numbered above the code-point range once for the
// program's life, whichever thread meets them first.
class Interned
{
public:
    // Seeded so that CR LF met in non-ASCII text gets the same number as on prepareInto's ASCII
    // path.
    Interned() { numbers_.insert(QStringLiteral("\r\n"), crLf); }

    Cluster number(const QString &composed)
    {
        {
            std::shared_lock lock(mutex_);
            if (auto it = numbers_.constFind(composed); it != numbers_.cend())
                return *it;
        }
        std::unique_lock lock(mutex_);
        // Looked up again because another thread may have added it between the two locks; without
        // this one character could get two numbers and not match itself.
        auto it = numbers_.constFind(composed);
        if (it != numbers_.cend())
            return *it;
        // The table starts with one entry, so the first new character gets 0x110001 and the next
        // 0x110002. Entries are never removed, which keeps the numbers unique.
        const Cluster n = crLf + 1 + Cluster(numbers_.size() - 1);
        numbers_.insert(composed, n);
        return n;
    }

private:
    std::shared_mutex mutex_;
    QHash<QString, Cluster> numbers_;
};

Interned &interned()
{
    static Interned table;
    return table;
}

// The composed form of one character: its code point when it is one, else its number.
Cluster clusterOf(const icu::UnicodeString &text, int32_t start, int32_t end)
{
    const UChar32 first = text.char32At(start);
    if (start + U16_LENGTH(first) >= end)
        return Cluster(first);
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString composed = nfc().normalize(text.tempSubStringBetween(start, end), status);
    if (U_SUCCESS(status) && composed.length() > 0 && composed.length() == U16_LENGTH(composed.char32At(0)))
        return Cluster(composed.char32At(0));
    // A flag emoji, two regional indicators with no composed form, ends here as one number.
    return interned().number(toQString(U_SUCCESS(status) ? composed : text.tempSubStringBetween(start, end)));
}

bool isAscii(QStringView text)
{
    char16_t seen = 0;
    for (const QChar c : text)
        seen |= c.unicode();
    return seen < 0x80;
}

bool isSeparator(const QString &character)
{
    return character.size() == 1 && QStringView(u" /._-").contains(character.front());
}

bool isSeparator(Cluster c)
{
    return c == U' ' || c == U'/' || c == U'.' || c == U'_' || c == U'-';
}

// ASCII units read as their folded characters.
struct LowerAscii {
    const char16_t *units;
    size_t count;
    size_t size() const { return count; }
    Cluster operator[](size_t j) const
    {
        const char16_t c = units[j];
        return c >= u'A' && c <= u'Z' ? Cluster(c + 32) : Cluster(c);
    }
};

// The walk over any sequence of characters; `separator` tells the five separators apart.
template <class Q, class C, class Sep>
std::optional<qint64> walk(const Q &query, const C &candidate, Sep separator)
{
    const qint64 m = qint64(query.size());
    const qint64 n = qint64(candidate.size());
    // `last` starts at -2 so that a match at 0 does not pass for one next to a previous match, as
    // it would with -1.
    qint64 i = 0, last = -2, first = -1, s = 0;
    for (qint64 j = 0; j < n && i < m; ++j) {
        // Fewer characters left than query characters to place: no match.
        if (n - j < m - i)
            return std::nullopt;
        if (!(candidate[size_t(j)] == query[size_t(i)]))
            continue;
        // Query ab on a_b: a earns 1 + 6 at the start, b earns 1 + 6 after the separator, so 14 ×
        // 10 − 0 − 3 / 4 = 140. On ab itself b earns 8, giving 150.
        s += j == last + 1 ? 8 : 1;
        if (j == 0 || separator(candidate[size_t(j - 1)]))
            s += 6;
        if (first == -1)
            first = j;
        last = j;
        ++i;
    }
    if (i < m)
        return std::nullopt;
    return s * 10 - first - n / 4;
}

}

std::optional<qint64> score(const QString &query, const QString &candidate)
{
    // Tested before folding. A query of accents alone is not empty here but folds to no
    // characters, so walk returns 1 − n / 4, as `first` is still -1.
    if (query.isEmpty())
        return 0;
    // Characters compared as their composed forms.
    const auto characters = [](const QString &text) {
        std::vector<QString> out;
        const icu::UnicodeString f = folded(text);
        forEachCharacter(f, [&](int32_t start, int32_t end) {
            UErrorCode status = U_ZERO_ERROR;
            out.push_back(toQString(nfc().normalize(f.tempSubStringBetween(start, end), status)));
        });
        return out;
    };
    return walk(characters(query), characters(candidate), [](const QString &c) { return isSeparator(c); });
}

size_t prepareInto(QStringView text, std::vector<Cluster> &out)
{
    const size_t before = out.size();
    if (isAscii(text)) {
        // Every unit is a character of its own but CR LF, and only A-Z change case.
        const qsizetype n = text.size();
        const char16_t *u = reinterpret_cast<const char16_t *>(text.utf16());
        out.reserve(before + size_t(n));
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = u[i];
            // The units a, CR, LF, B become three characters: a, crLf, b. A CR without LF after it
            // keeps its own code.
            if (c == u'\r' && i + 1 < n && u[i + 1] == u'\n') {
                out.push_back(crLf);
                ++i;
            } else {
                out.push_back(c >= u'A' && c <= u'Z' ? Cluster(c + 32) : Cluster(c));
            }
        }
        return out.size() - before;
    }
    const icu::UnicodeString f = folded(text);
    forEachCharacter(f, [&](int32_t start, int32_t end) { out.push_back(clusterOf(f, start, end)); });
    return out.size() - before;
}

Prepared prepare(const QString &text)
{
    Prepared p;
    // Taken from the raw text so that a query of accents alone scores as it does in the QString
    // form.
    p.empty = text.isEmpty();
    prepareInto(text, p.clusters);
    return p;
}

std::optional<qint64> score(const Prepared &query, std::span<const Cluster> candidate)
{
    if (query.empty)
        return 0;
    return walk(query.clusters, candidate, [](Cluster c) { return isSeparator(c); });
}

// Bytes widen to Cluster when compared, so a query character of 0x100 or more matches none and the
// result is no value.
std::optional<qint64> score(const Prepared &query, std::span<const std::uint8_t> candidate)
{
    if (query.empty)
        return 0;
    return walk(query.clusters, candidate, [](Cluster c) { return isSeparator(c); });
}

std::optional<qint64> scoreAscii(const Prepared &query, QStringView candidate)
{
    if (query.empty)
        return 0;
    // Only a view: nothing is copied, and each read lowers its unit. CR LF would count as two
    // characters here but one in prepareInto, hence the bar on CR.
    const LowerAscii folded{reinterpret_cast<const char16_t *>(candidate.utf16()), size_t(candidate.size())};
    return walk(query.clusters, folded, [](Cluster c) { return isSeparator(c); });
}

}
