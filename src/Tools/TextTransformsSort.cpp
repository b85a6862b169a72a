// The line sorts. The plain one reads its keys from the lines in place (TextTransformsPlainOrder);
// the case-insensitive one makes its collation keys eight bytes at a time as its groups need
// them (TextTransformsChunkOrder); the others compute one number per line, once, and sort the
// lines by them with a stable sort.
#include "Tools/TextTransforms.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <unicode/ucol.h>
#include <unicode/uiter.h>

#include "Platform/HugePages.h"
#include "Text/TextSnapshot.h"
#include "Tools/TextTransformsChunkOrder.h"
#include "Tools/TextTransformsPlainOrder.h"
#include "Tools/TextTransformsSupport.h"

using namespace TextTransforms::Support;

namespace TextTransforms {

namespace {

// ---- The collation of the default locale, case ignored (accents kept)

struct CollatorCloser {
    void operator()(UCollator *c) const { ucol_close(c); }
};

std::unique_ptr<UCollator, CollatorCloser> openCollator()
{
    const QLocale locale;
    const QByteArray name = locale.language() == QLocale::C ? QByteArray() : locale.name().toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCollator, CollatorCloser> collator(ucol_open(name.constData(), &status));
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        collator.reset(ucol_open("", &status));
    }
    if (collator)
        ucol_setStrength(collator.get(), UCOL_SECONDARY);
    return collator;
}

// The order of the lines' collation keys, read a part at a time: only eight bytes of a key are
// held, and a group of lines that share them has its next eight made. ICU makes a part from the
// start of its line (only what lies before it is not written), so past a few parts a group goes
// by comparing its lines with the collator, which orders them as their keys do.
class CollatedSorter
{
public:
    CollatedSorter(const LineList &lines, const UCollator *collator) : lines_(lines), collator_(collator) {}

    std::vector<quint32> sorted()
    {
        const size_t n = lines_.size();
        std::vector<SortItem> items(n);
        adviseHugePages(items.data(), n * sizeof(SortItem));
        for (size_t i = 0; i < n; ++i) {
            if (stoppedAt(i))
                return {};
            items[i].line = quint32(i);
            fill(items[i], 0);
        }
        if (!failed_)
            sortChunkGroups(items, *this);
        if (failed_) { // a part ICU could not make: every line compared whole
            std::sort(items.begin(), items.end(), [this](const SortItem &a, const SortItem &b) {
                const int c = compare(a.line, b.line);
                return c != 0 ? c < 0 : a.line < b.line;
            });
        }
        std::vector<quint32> order;
        order.reserve(n);
        for (const SortItem &item : items)
            order.push_back(item.line);
        return order;
    }

    static bool comparedAt(quint32 depth, bool) { return depth >= comparedFrom; }

    // Lines alike unit for unit, which a text often repeats, have equal keys: a group of them
    // ends here, without its keys made part by part, in the order it is in, which is its lines'.
    void refill(std::vector<SortItem>::iterator first, std::vector<SortItem>::iterator last, quint32 depth)
    {
        const QStringView line = lines_[first->line];
        if (std::all_of(first + 1, last, [&](const SortItem &item) { return lines_[item.line] == line; })) {
            for (auto it = first; it != last; ++it)
                it->chunk = 0, it->state = 0;
            return;
        }
        for (auto it = first; it != last; ++it)
            fill(*it, depth);
    }

    int compare(quint32 a, quint32 b) const
    {
        const QStringView x = lines_[a], y = lines_[b];
        return ucol_strcoll(collator_, reinterpret_cast<const UChar *>(x.utf16()), int32_t(x.size()),
                            reinterpret_cast<const UChar *>(y.utf16()), int32_t(y.size()));
    }

private:
    static constexpr quint32 comparedFrom = 64;

    // Key bytes `depth` to `depth` + 7 of the item's line. A part leaves out the key's final NUL,
    // which no other byte of a key is: a key that ends first orders first, as with it.
    void fill(SortItem &item, quint32 depth)
    {
        const QStringView line = lines_[item.line];
        UCharIterator text;
        uiter_setString(&text, reinterpret_cast<const UChar *>(line.utf16()), int32_t(line.size()));
        uint32_t state[2] = {0, 0};
        uint8_t part[comparedFrom + 8];
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = ucol_nextSortKeyPart(collator_, &text, state, part, int32_t(depth + 8), &status);
        if (U_FAILURE(status))
            failed_ = true;
        const quint32 available = U_FAILURE(status) || quint32(length) <= depth ? 0 : quint32(length) - depth;
        quint64 chunk = 0;
        for (quint32 k = 0; k < 8; ++k)
            chunk = chunk << 8 | (k < available ? part[depth + k] : 0);
        item.chunk = chunk;
        item.state = available;
    }

    const LineList &lines_;
    const UCollator *collator_;
    bool failed_ = false;
};

std::vector<quint32> caseInsensitiveOrder(const LineList &lines)
{
    const auto collator = openCollator();
    if (!collator)
        return plainOrder(lines);
    return CollatedSorter(lines, collator.get()).sorted();
}

// ---- Leading numbers

// The number a line starts with: after the blanks at both ends, the longest run of numeric
// characters, "." and "-", read as an optional minus, ASCII digits and at most one point.
// Anything else (1.2.3, 4-5, a lone minus, digits of other scripts, a number too large for a
// double) is infinite. Read by fixed rules, never by the locale's.
double leadingNumber(QStringView line)
{
    constexpr double none = std::numeric_limits<double>::infinity();
    const auto blank = [](QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; };
    qsizetype a = 0, b = line.size();
    while (a < b && blank(line[a]))
        ++a;
    while (b > a && blank(line[b - 1]))
        --b;
    std::string ascii;
    for (qsizetype i = a; i < b;) {
        char32_t cp = line[i].unicode();
        qsizetype units = 1;
        if (line[i].isHighSurrogate() && i + 1 < b && line[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(line[i], line[i + 1]);
            units = 2;
        }
        if (cp != U'.' && cp != U'-' && !QChar::isNumber(cp))
            break;
        if (cp > 0x7F)
            return none; // a numeric character that is not an ASCII digit
        ascii += char(cp);
        i += units;
    }
    size_t p = 0, digits = 0, points = 0;
    bool wholePart = false; // a digit other than 0 before the point
    if (p < ascii.size() && ascii[p] == '-')
        ++p;
    for (; p < ascii.size(); ++p) {
        if (ascii[p] >= '0' && ascii[p] <= '9') {
            ++digits;
            wholePart = wholePart || (points == 0 && ascii[p] != '0');
        } else if (ascii[p] == '.' && points == 0) {
            ++points;
        } else {
            return none;
        }
    }
    if (digits == 0)
        return none;
    double value = 0;
    const char *first = ascii.data(), *last = ascii.data() + ascii.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range)
        return wholePart ? none : 0.0; // too large for a double, or too close to zero
    if (error != std::errc() || end != last)
        return none;
    return value;
}

// The lines in the order of their keys, ascending; equal keys keep their order.
template <class Key>
std::vector<quint32> keyedOrder(const LineList &lines, Key key)
{
    std::vector<std::pair<decltype(key(lines[0])), quint32>> keyed;
    keyed.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (stoppedAt(i))
            return {};
        keyed.emplace_back(key(lines[i]), quint32(i));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<quint32> order;
    order.reserve(keyed.size());
    for (const auto &k : keyed)
        order.push_back(k.second);
    return order;
}

std::vector<quint32> numericOrder(const LineList &lines)
{
    return keyedOrder(lines, [](QStringView line) { return leadingNumber(line); });
}

// The lines by their count of characters, shortest first; equal counts keep their order.
std::vector<quint32> lengthOrder(const LineList &lines)
{
    return keyedOrder(lines, [](QStringView line) { return characterCount(line); });
}

} // namespace

namespace {

QString sortSplit(LineViews split, bool descending, bool caseInsensitive, bool numeric)
{
    std::vector<quint32> order = numeric           ? numericOrder(split.lines)
                                 : caseInsensitive ? caseInsensitiveOrder(split.lines)
                                                   : plainOrder(split.lines);
    if (WorkStop::requested())
        return QString();
    return joinReordered(std::move(split), std::move(order), descending);
}

} // namespace

QString sortLines(const QString &text, bool descending, bool caseInsensitive, bool numeric)
{
    return sortSplit(splitLines(text), descending, caseInsensitive, numeric);
}

QString sortLines(const TextSnapshot &text, TextRange range, bool descending, bool caseInsensitive, bool numeric)
{
    return sortSplit(splitLines(text, range), descending, caseInsensitive, numeric);
}

QString sortByLength(const QString &text) { return Pieces::sortByLength(TextSnapshot(text), TextRange(0, text.size())); }

QString Pieces::sortByLength(const TextSnapshot &text, TextRange range)
{
    LineViews split = splitLines(text, range);
    std::vector<quint32> order = lengthOrder(split.lines);
    if (WorkStop::requested())
        return QString();
    return joinReordered(std::move(split), std::move(order), false);
}

}
