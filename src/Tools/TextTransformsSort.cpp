// The line sorts. Each computes one key per line, once, and sorts the lines by their keys
// with a stable sort: byte strings in the order memcmp gives them, or numbers.
#include "Tools/TextTransforms.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <unicode/ucol.h>
#include <unicode/unorm2.h>

#include "Tools/TextTransformsSupport.h"

using namespace TextTransforms::Support;

namespace TextTransforms {

namespace {

// ---- Byte keys

struct KeyedLine {
    quint64 chunk; // eight bytes of the key from the current depth, big-endian, zero-padded
    size_t offset; // of the key in the key buffer
    quint32 length;
    quint32 line;
};

class ByteKeys
{
public:
    explicit ByteKeys(size_t lineCount) { items_.reserve(lineCount); }
    std::vector<unsigned char> &buffer() { return bytes_; }
    // Ends the key that began at `start` of the buffer, for line `line`.
    void finish(size_t start, quint32 line) { items_.push_back({0, start, quint32(bytes_.size() - start), line}); }
    // The lines in the order of their keys; equal keys keep their order.
    std::vector<quint32> sorted()
    {
        sortFrom(items_.begin(), items_.end(), 0);
        std::vector<quint32> order;
        order.reserve(items_.size());
        for (const KeyedLine &k : items_)
            order.push_back(k.line);
        return order;
    }

private:
    using Iterator = std::vector<KeyedLine>::iterator;

    // Sorts keys that agree on their first `depth` bytes, eight bytes at a time: by the next
    // eight (zero-padded, so a key that ends there also compares by how many it has), then each
    // run that agrees on all eight again from further on. The comparisons stay within the array
    // instead of reaching into every key for the long prefixes that lines share. The runs wait
    // in a list rather than on the call stack: equal lines of megabytes go a million levels deep.
    void sortFrom(Iterator begin, Iterator end, quint32 startDepth)
    {
        const unsigned char *bytes = bytes_.data();
        struct Pending {
            Iterator first, last;
            quint32 depth;
        };
        std::vector<Pending> pending{{begin, end, startDepth}};
        while (!pending.empty()) {
            const auto [first, last, depth] = pending.back();
            pending.pop_back();
            const auto available = [depth](const KeyedLine &k) { return std::min<quint32>(8, k.length - depth); };
            for (auto it = first; it != last; ++it) {
                const quint32 n = available(*it);
                quint64 chunk = 0;
                for (quint32 i = 0; i < 8; ++i)
                    chunk = chunk << 8 | (i < n ? bytes[it->offset + depth + i] : 0);
                it->chunk = chunk;
            }
            // The line number settles ties, so the order is the stable one.
            std::sort(first, last, [&available](const KeyedLine &a, const KeyedLine &b) {
                if (a.chunk != b.chunk)
                    return a.chunk < b.chunk;
                const quint32 na = available(a), nb = available(b);
                return na != nb ? na < nb : a.line < b.line;
            });
            for (auto run = first; run != last;) {
                auto next = run + 1;
                while (next != last && next->chunk == run->chunk && available(*next) == available(*run))
                    ++next;
                // Keys that end within these eight bytes are equal; longer ones go on.
                if (next - run > 1 && available(*run) == 8)
                    pending.push_back({run, next, depth + 8});
                run = next;
            }
        }
    }

    std::vector<unsigned char> bytes_;
    std::vector<KeyedLine> items_;
};

bool isAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// The plain order as bytes: code points in UTF-8 (whose bytes order as the code points do; a
// lone surrogate is written as if it were a code point, between U+D7FF and U+E000), and every
// run of ASCII digits as one token that compares by value: a byte in the digits' place
// ("0"), the count of significant digits (its byte count, then the count big-endian) and the
// significant digits. Digits never stand for themselves, so a run meets a character exactly
// where the digit would have, and two runs compare by length, then digit by digit.
void appendPlainKey(QStringView s, std::vector<unsigned char> &out)
{
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = s[i];
        if (isAsciiDigit(c)) {
            qsizetype end = i;
            while (end < n && isAsciiDigit(s[end]))
                ++end;
            qsizetype first = i;
            while (first < end && s[first] == QLatin1Char('0'))
                ++first;
            const quint64 count = quint64(end - first);
            int countBytes = 1;
            while (countBytes < 8 && (count >> (8 * countBytes)) != 0)
                ++countBytes;
            out.push_back('0');
            out.push_back(static_cast<unsigned char>(countBytes));
            for (int b = countBytes - 1; b >= 0; --b)
                out.push_back(static_cast<unsigned char>(count >> (8 * b)));
            for (qsizetype d = first; d < end; ++d)
                out.push_back(static_cast<unsigned char>(s[d].unicode()));
            i = end;
            continue;
        }
        char32_t cp = c.unicode();
        ++i;
        if (c.isHighSurrogate() && i < n && s[i].isLowSurrogate())
            cp = QChar::surrogateToUcs4(c, s[i++]);
        if (cp < 0x80) {
            out.push_back(static_cast<unsigned char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<unsigned char>(0xC0 | cp >> 6));
            out.push_back(static_cast<unsigned char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<unsigned char>(0xE0 | cp >> 12));
            out.push_back(static_cast<unsigned char>(0x80 | (cp >> 6 & 0x3F)));
            out.push_back(static_cast<unsigned char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<unsigned char>(0xF0 | cp >> 18));
            out.push_back(static_cast<unsigned char>(0x80 | (cp >> 12 & 0x3F)));
            out.push_back(static_cast<unsigned char>(0x80 | (cp >> 6 & 0x3F)));
            out.push_back(static_cast<unsigned char>(0x80 | (cp & 0x3F)));
        }
    }
}

// NFD forms of lines, in one buffer reused from line to line.
class Decomposer
{
public:
    Decomposer()
    {
        UErrorCode status = U_ZERO_ERROR;
        nfd_ = unorm2_getNFDInstance(&status);
        if (U_FAILURE(status))
            nfd_ = nullptr;
    }
    QStringView of(QStringView line)
    {
        // Units below U+00C0 have no decomposition, and combining marks come later.
        if (std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0xC0; }))
            return line;
        if (!nfd_) {
            fallback_ = line.toString().normalized(QString::NormalizationForm_D);
            return fallback_;
        }
        const auto source = reinterpret_cast<const UChar *>(line.utf16());
        const auto length = int32_t(line.size());
        UErrorCode status = U_ZERO_ERROR;
        if (unorm2_spanQuickCheckYes(nfd_, source, length, &status) == length && U_SUCCESS(status))
            return line;
        status = U_ZERO_ERROR;
        // A decomposition takes at most a few units a unit; a longer one comes back measured.
        buffer_.resize(size_t(length) * 3 + 8);
        int32_t written = unorm2_normalize(nfd_, source, length, buffer_.data(), int32_t(buffer_.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            buffer_.resize(size_t(written));
            status = U_ZERO_ERROR;
            written = unorm2_normalize(nfd_, source, length, buffer_.data(), int32_t(buffer_.size()), &status);
        }
        if (U_FAILURE(status)) {
            fallback_ = line.toString().normalized(QString::NormalizationForm_D);
            return fallback_;
        }
        return QStringView(reinterpret_cast<const char16_t *>(buffer_.data()), written);
    }

private:
    const UNormalizer2 *nfd_ = nullptr;
    std::vector<UChar> buffer_;
    QString fallback_;
};

std::vector<quint32> plainOrder(const std::vector<QStringView> &lines)
{
    Decomposer nfd;
    ByteKeys keys(lines.size());
    auto &bytes = keys.buffer();
    // Most keys take about a byte a unit: one allocation for all of them, as a rule.
    size_t units = 0;
    for (const QStringView line : lines)
        units += size_t(line.size());
    bytes.reserve(units + units / 4 + 64);
    for (size_t i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        const size_t start = bytes.size();
        appendPlainKey(nfd.of(line), bytes);
        keys.finish(start, quint32(i));
    }
    return keys.sorted();
}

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

std::vector<quint32> caseInsensitiveOrder(const std::vector<QStringView> &lines)
{
    const auto collator = openCollator();
    if (!collator)
        return plainOrder(lines);
    ByteKeys keys(lines.size());
    auto &bytes = keys.buffer();
    for (size_t i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        const size_t start = bytes.size();
        const auto text = reinterpret_cast<const UChar *>(line.utf16());
        // A sort key takes a few bytes a unit; the first try usually fits.
        size_t room = size_t(line.size()) * 4 + 16;
        bytes.resize(start + room);
        int32_t length = ucol_getSortKey(collator.get(), text, int32_t(line.size()), bytes.data() + start, int32_t(room));
        if (size_t(length) > room) {
            room = size_t(length);
            bytes.resize(start + room);
            length = ucol_getSortKey(collator.get(), text, int32_t(line.size()), bytes.data() + start, int32_t(room));
        }
        bytes.resize(start + size_t(length));
        keys.finish(start, quint32(i));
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

std::vector<quint32> numericOrder(const std::vector<QStringView> &lines)
{
    std::vector<std::pair<double, quint32>> keyed;
    keyed.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        keyed.emplace_back(leadingNumber(lines[i]), quint32(i));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<quint32> order;
    order.reserve(keyed.size());
    for (const auto &k : keyed)
        order.push_back(k.second);
    return order;
}

QString inOrder(const LineViews &split, const std::vector<quint32> &order, bool descending)
{
    std::vector<QStringView> sorted;
    sorted.reserve(order.size());
    for (quint32 i : order)
        sorted.push_back(split.lines[i]);
    if (descending)
        std::reverse(sorted.begin(), sorted.end());
    return joinLines(sorted, split.trailingNewline);
}

} // namespace

QString sortLines(const QString &text, bool descending, bool caseInsensitive, bool numeric)
{
    const LineViews split = splitLines(text);
    const std::vector<quint32> order = numeric           ? numericOrder(split.lines)
                                       : caseInsensitive ? caseInsensitiveOrder(split.lines)
                                                         : plainOrder(split.lines);
    return inOrder(split, order, descending);
}

QString sortByLength(const QString &text)
{
    const LineViews split = splitLines(text);
    std::vector<std::pair<qsizetype, quint32>> keyed;
    keyed.reserve(split.lines.size());
    for (size_t i = 0; i < split.lines.size(); ++i)
        keyed.emplace_back(characterCount(split.lines[i]), quint32(i));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<quint32> order;
    order.reserve(keyed.size());
    for (const auto &k : keyed)
        order.push_back(k.second);
    return inOrder(split, order, false);
}

}
