// The line sorts. The plain one reads its keys from the lines in place (TextTransformsPlainOrder);
// the others compute one key per line, once, and sort the lines by their keys with a stable
// sort: byte strings in the order memcmp gives them (ByteKeys), or numbers.
#include "Tools/TextTransforms.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <unicode/ucol.h>

#include "Platform/ByteKeys.h"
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

std::vector<quint32> caseInsensitiveOrder(const LineList &lines)
{
    const auto collator = openCollator();
    if (!collator)
        return plainOrder(lines);
    ByteKeys keys(lines.size(), 0);
    KeyBytes &bytes = keys.buffer();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (stoppedAt(i))
            return {};
        const QStringView line = lines[i];
        const size_t start = bytes.size();
        const auto text = reinterpret_cast<const UChar *>(line.utf16());
        // A sort key takes a few bytes a unit; the first try usually fits.
        size_t room = size_t(line.size()) * 4 + 16;
        int32_t length = ucol_getSortKey(collator.get(), text, int32_t(line.size()), bytes.room(room), int32_t(room));
        if (size_t(length) > room) {
            room = size_t(length);
            length = ucol_getSortKey(collator.get(), text, int32_t(line.size()), bytes.room(room), int32_t(room));
        }
        bytes.end(bytes.room(0) + length);
        keys.finish(start);
    }
    return keys.sorted();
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

QString sortLines(const QString &text, bool descending, bool caseInsensitive, bool numeric)
{
    LineViews split = splitLines(text);
    std::vector<quint32> order = numeric           ? numericOrder(split.lines)
                                 : caseInsensitive ? caseInsensitiveOrder(split.lines)
                                                   : plainOrder(split.lines);
    if (WorkStop::requested())
        return QString();
    return joinReordered(std::move(split), std::move(order), descending);
}

QString sortByLength(const QString &text)
{
    LineViews split = splitLines(text);
    std::vector<quint32> order = lengthOrder(split.lines);
    if (WorkStop::requested())
        return QString();
    return joinReordered(std::move(split), std::move(order), false);
}

}
