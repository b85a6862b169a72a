// The line sorts. Each computes one key per line, once, and sorts the lines by their keys
// with a stable sort: byte strings in the order memcmp gives them (ByteKeys), or numbers.
#include "Tools/TextTransforms.h"

#include <QLocale>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unorm2.h>

#include "Platform/ByteKeys.h"
#include "Tools/TextTransformsSupport.h"

using namespace TextTransforms::Support;

namespace TextTransforms {

namespace {

bool isAsciiDigit(char16_t c) { return c >= '0' && c <= '9'; }

// Writes a key at the end of a KeyBytes, asking it for room as it goes.
class KeyWriter
{
public:
    explicit KeyWriter(KeyBytes &bytes) : bytes_(bytes), at_(bytes.room(0)), limit_(bytes.limit()) {}
    // Room for `count` more bytes at the returned pointer; write there, then call advance().
    unsigned char *room(size_t count)
    {
        if (size_t(limit_ - at_) < count) {
            bytes_.end(at_);
            at_ = bytes_.room(std::max<size_t>(count, 4096));
            limit_ = bytes_.limit();
        }
        return at_;
    }
    void advance(unsigned char *to) { at_ = to; }
    void finish() { bytes_.end(at_); }

private:
    KeyBytes &bytes_;
    unsigned char *at_;
    unsigned char *limit_;
};

unsigned char *appendCodePoint(char32_t cp, unsigned char *out)
{
    if (cp < 0x80) {
        *out++ = static_cast<unsigned char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<unsigned char>(0xC0 | cp >> 6);
        *out++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<unsigned char>(0xE0 | cp >> 12);
        *out++ = static_cast<unsigned char>(0x80 | (cp >> 6 & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<unsigned char>(0xF0 | cp >> 18);
        *out++ = static_cast<unsigned char>(0x80 | (cp >> 12 & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | (cp >> 6 & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// A run of ASCII digits from `s[i]`, as one token; returns the index after it.
qsizetype appendDigitRun(QStringView s, qsizetype i, KeyWriter &out)
{
    const char16_t *units = s.utf16();
    const qsizetype n = s.size();
    qsizetype end = i;
    while (end < n && isAsciiDigit(units[end]))
        ++end;
    qsizetype first = i;
    while (first < end && units[first] == u'0')
        ++first;
    const quint64 count = quint64(end - first);
    int countBytes = 1;
    while (countBytes < 8 && (count >> (8 * countBytes)) != 0)
        ++countBytes;
    unsigned char *at = out.room(size_t(count) + 10);
    *at++ = '0';
    *at++ = static_cast<unsigned char>(countBytes);
    for (int b = countBytes - 1; b >= 0; --b)
        *at++ = static_cast<unsigned char>(count >> (8 * b));
    for (qsizetype d = first; d < end; ++d)
        *at++ = static_cast<unsigned char>(units[d]);
    out.advance(at);
    return end;
}

// The plain order as bytes: code points in UTF-8 (whose bytes order as the code points do; a
// lone surrogate is written as if it were a code point, between U+D7FF and U+E000), and every
// run of ASCII digits as one token that compares by value: a byte in the digits' place
// ("0"), the count of significant digits (its byte count, then the count big-endian) and the
// significant digits. Digits never stand for themselves, so a run meets a character exactly
// where the digit would have, and two runs compare by length, then digit by digit.
// `s` is in its canonical decomposition already.
void appendPlainKey(QStringView s, KeyWriter &out)
{
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = s[i];
        if (isAsciiDigit(c.unicode())) {
            i = appendDigitRun(s, i, out);
            continue;
        }
        char32_t cp = c.unicode();
        ++i;
        if (c.isHighSurrogate() && i < n && s[i].isLowSurrogate())
            cp = QChar::surrogateToUcs4(c, s[i++]);
        out.advance(appendCodePoint(cp, out.room(4)));
    }
}

// The key bytes of each BMP unit's canonical decomposition, for units that a line's
// decomposition can take one at a time: a starter whose decomposition starts with a starter.
// Between two such units nothing reorders, so a line of them (and ASCII) decomposes unit by unit.
class DecompositionTable
{
public:
    static const DecompositionTable &shared()
    {
        static const DecompositionTable table;
        return table;
    }
    // The key bytes of `c` (at least U+0080) standing between starters; empty when `c` needs
    // the decomposition of its whole line (a combining mark, a surrogate, and the like).
    QByteArrayView of(char16_t c) const
    {
        const quint32 entry = entries_[c];
        return QByteArrayView(bytes_.data() + (entry >> 8), qsizetype(entry & 0xFF));
    }

private:
    DecompositionTable() : entries_(0x10000, 0)
    {
        UErrorCode status = U_ZERO_ERROR;
        const UNormalizer2 *nfd = unorm2_getNFDInstance(&status);
        if (U_FAILURE(status))
            return; // every unit from U+0080 then goes the long way
        for (char32_t c = 0x80; c < 0x10000; ++c) {
            if (QChar::isSurrogate(c) || u_getCombiningClass(UChar32(c)) != 0)
                continue;
            UChar mapping[32];
            status = U_ZERO_ERROR;
            const int32_t length = unorm2_getDecomposition(nfd, UChar32(c), mapping, 32, &status);
            if (U_FAILURE(status))
                continue;
            KeyBytes key(64);
            KeyWriter out(key);
            if (length < 0) {
                out.advance(appendCodePoint(c, out.room(4)));
            } else {
                const QStringView decomposed(reinterpret_cast<const char16_t *>(mapping), length);
                if (decomposed.isEmpty() || u_getCombiningClass(UChar32(decomposed.toUcs4().front())) != 0
                    || std::any_of(decomposed.begin(), decomposed.end(), [](QChar u) { return isAsciiDigit(u.unicode()); }))
                    continue;
                appendPlainKey(decomposed, out);
            }
            out.finish();
            if (key.size() > maxBytes)
                continue;
            entries_[c] = quint32(bytes_.size()) << 8 | quint32(key.size());
            bytes_.append(reinterpret_cast<const char *>(key.data()), qsizetype(key.size()));
        }
    }

    static constexpr size_t maxBytes = 16;
    std::vector<quint32> entries_; // offset << 8 | length
    QByteArray bytes_;
};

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

// Whether none of four UTF-16 units (little-endian lanes of `v`) is above U+007F or an ASCII
// digit: each lane below 0x80 plus 0x50 reaches 0x80 from "0" on, plus 0x46 from past "9" on,
// and no lane carries into the next.
bool plainAscii4(quint64 v)
{
    constexpr quint64 high = 0xFF80FF80FF80FF80, sevens = 0x0080008000800080;
    if (v & high)
        return false;
    const quint64 fromZero = v + 0x0050005000500050, pastNine = v + 0x0046004600460046;
    return (fromZero & ~pastNine & sevens) == 0;
}

// The plain key of a line whose units all decompose one at a time, written unit by unit from
// the table; false (with part of the key written) when one of them does not. ASCII other than
// digits stands for itself, a byte a unit, four units at a time where it runs on.
bool appendTabledKey(QStringView s, KeyWriter &out, const DecompositionTable &table)
{
    const char16_t *units = s.utf16();
    const qsizetype n = s.size();
    // Room for a byte per unit left, asked for again after anything that writes more.
    unsigned char *at = out.room(size_t(n));
    for (qsizetype i = 0; i < n;) {
        if (n - i >= 4) {
            quint64 v;
            std::memcpy(&v, units + i, 8);
            v = qFromLittleEndian(v);
            if (plainAscii4(v)) {
                const quint32 packed = quint32((v & 0xFF) | (v >> 8 & 0xFF00) | (v >> 16 & 0xFF0000) | (v >> 24 & 0xFF000000));
                qToLittleEndian(packed, at);
                at += 4, i += 4;
                continue;
            }
        }
        // Up to four units one by one, then four at a time again.
        const qsizetype stop = std::min(n, i + 4);
        while (i < stop && units[i] < 0x80 && !isAsciiDigit(units[i]))
            *at++ = static_cast<unsigned char>(units[i++]);
        if (i == stop)
            continue;
        out.advance(at);
        if (units[i] < 0x80) {
            i = appendDigitRun(s, i, out);
        } else {
            const QByteArrayView key = table.of(units[i]);
            if (key.isEmpty())
                return false;
            unsigned char *to = out.room(size_t(key.size()));
            std::memcpy(to, key.data(), size_t(key.size()));
            out.advance(to + key.size());
            ++i;
        }
        at = out.room(size_t(n - i));
    }
    out.advance(at);
    return true;
}

std::vector<quint32> plainOrder(const std::vector<QStringView> &lines)
{
    const DecompositionTable &table = DecompositionTable::shared();
    Decomposer nfd;
    size_t units = 0;
    for (const QStringView line : lines)
        units += size_t(line.size());
    // Most keys take a byte or two a unit: one block for all of them, as a rule, whose pages
    // are only taken as they are written.
    ByteKeys keys(lines.size(), units * 2 + 64);
    KeyBytes &bytes = keys.buffer();
    for (size_t i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        const size_t start = bytes.size();
        KeyWriter out(bytes);
        if (!appendTabledKey(line, out, table)) {
            out.finish();
            bytes.truncate(start);
            KeyWriter again(bytes);
            appendPlainKey(nfd.of(line), again);
            again.finish();
        } else {
            out.finish();
        }
        keys.finish(start);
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
    ByteKeys keys(lines.size(), 0);
    KeyBytes &bytes = keys.buffer();
    for (size_t i = 0; i < lines.size(); ++i) {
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

// The lines in `order` (or its reverse), joined without a list of them in their new order.
QString inOrder(const LineViews &split, const std::vector<quint32> &order, bool descending)
{
    const size_t n = order.size();
    const auto lineAt = [&](size_t i) -> const QStringView & { return split.lines[order[descending ? n - 1 - i : i]]; };
    qsizetype units = 0; // the same in any order
    for (const QStringView line : split.lines)
        units += line.size();
    // The lines lie scattered over the text, and their views over the list: each is asked for
    // well before it is copied, the view first.
    constexpr size_t viewAhead = 32, lineAhead = 16;
    return joinLines(n, lineAt, split.trailingNewline, units, [&](size_t i) {
        if (i + viewAhead < n)
            __builtin_prefetch(&lineAt(i + viewAhead));
        if (i + lineAhead < n)
            __builtin_prefetch(lineAt(i + lineAhead).data());
    });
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
