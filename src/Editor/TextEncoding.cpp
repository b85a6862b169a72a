#include "Editor/TextEncoding.h"

#include "Editor/ByteSource.h"
#include "Editor/ReadSizes.h"

#include "Platform/HugePages.h"
#include "Platform/Localization.h"
#include "Platform/PageRelease.h"
#include "Platform/PagesAhead.h"
#include "Platform/RawValue.h"
#include "Settings/Preferences.h"

#include <QHashFunctions>
#include <QStringDecoder>
#include <QStringEncoder>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>

// ---------------------------------------------------------------------------------------------
// The table

namespace {

TextEncodingOption row(const char *id, const char *name, const char *charset, bool bom, const char *group)
{
    return {QString::fromLatin1(id), L(name), QByteArray(charset), bom, L(group)};
}

const char *const kUnicode = "Unicode";
const char *const kWestern = "Europa occidental";
const char *const kCentral = "Europa central y oriental";
const char *const kOther = "Otros";
const char *const kAsia = "Asia";

bool isUTF16(const TextEncodingOption &option) { return option.id.startsWith(QLatin1String("utf-16")); }

}

const QList<TextEncodingOption> &TextEncodingOption::all()
{
    static const QList<TextEncodingOption> table = {
        row("utf-8", "UTF-8", "UTF-8", false, kUnicode),
        row("utf-8-bom", "UTF-8 con BOM", "UTF-8", true, kUnicode),
        row("utf-16le", "UTF-16 LE con BOM", "UTF-16LE", true, kUnicode),
        row("utf-16be", "UTF-16 BE con BOM", "UTF-16BE", true, kUnicode),
        row("windows-1252", "Windows-1252 (Europa occidental)", "windows-1252", false, kWestern),
        row("iso-8859-1", "ISO-8859-1 (Latin-1)", "ISO-8859-1", false, kWestern),
        row("iso-8859-15", "ISO-8859-15 (Latin-9)", "ISO-8859-15", false, kWestern),
        row("macroman", "Mac Roman", "macintosh", false, kWestern),
        row("ascii", "ASCII", "US-ASCII", false, kWestern),
        row("windows-1250", "Windows-1250 (Europa central)", "windows-1250", false, kCentral),
        row("iso-8859-2", "ISO-8859-2 (Latin-2)", "ISO-8859-2", false, kCentral),
        row("windows-1251", "Windows-1251 (Cirílico)", "windows-1251", false, kCentral),
        row("koi8-r", "KOI8-R (Cirílico)", "KOI8-R", false, kCentral),
        row("windows-1253", "Windows-1253 (Griego)", "windows-1253", false, kOther),
        row("windows-1254", "Windows-1254 (Turco)", "windows-1254", false, kOther),
        row("shift-jis", "Shift JIS (Japonés)", "Shift_JIS", false, kAsia),
        row("euc-jp", "EUC-JP (Japonés)", "EUC-JP", false, kAsia),
        row("gb18030", "GB18030 (Chino simplificado)", "GB18030", false, kAsia),
        row("big5", "Big5 (Chino tradicional)", "Big5", false, kAsia),
        row("euc-kr", "EUC-KR (Coreano)", "EUC-KR", false, kAsia),
    };
    return table;
}

const TextEncodingOption &TextEncodingOption::utf8()
{
    static const TextEncodingOption &option = byID(QStringLiteral("utf-8"));
    return option;
}

const TextEncodingOption &TextEncodingOption::byID(const QString &id)
{
    const QList<TextEncodingOption> &table = all();
    for (const TextEncodingOption &option : table)
        if (option.id == id)
            return option;
    return table.first();
}

const TextEncodingOption &TextEncodingOption::utf16LENoBOM()
{
    static const TextEncodingOption option = row("utf-16le-nobom", "UTF-16 LE", "UTF-16LE", false, kUnicode);
    return option;
}

const TextEncodingOption &TextEncodingOption::utf16BENoBOM()
{
    static const TextEncodingOption option = row("utf-16be-nobom", "UTF-16 BE", "UTF-16BE", false, kUnicode);
    return option;
}

std::optional<TextEncodingOption> TextEncodingOption::find(const QString &id)
{
    for (const TextEncodingOption &option : all())
        if (option.id == id)
            return option;
    for (const TextEncodingOption *option : {&utf16LENoBOM(), &utf16BENoBOM()})
        if (option->id == id)
            return *option;
    return std::nullopt;
}

TextEncodingOption TextEncodingOption::restored(const QString &id)
{
    return find(id).value_or(utf8());
}

const QList<TextEncodingOption::Group> &TextEncodingOption::groups()
{
    static const QList<Group> list = [] {
        QList<Group> groups;
        for (const TextEncodingOption &option : all()) {
            auto it = std::find_if(groups.begin(), groups.end(), [&](const Group &g) { return g.name == option.group; });
            if (it == groups.end())
                groups.append({option.group, {option}});
            else
                it->options.append(option);
        }
        return groups;
    }();
    return list;
}

QByteArray TextEncodingOption::bomBytes() const
{
    if (!bom)
        return {};
    if (encoding == "UTF-8")
        return QByteArray("\xEF\xBB\xBF", 3);
    if (encoding == "UTF-16LE")
        return QByteArray("\xFF\xFE", 2);
    if (encoding == "UTF-16BE")
        return QByteArray("\xFE\xFF", 2);
    return {};
}

size_t qHash(const TextEncodingOption &option, size_t seed) noexcept
{
    return qHashMulti(seed, option.id, option.name, option.encoding, option.bom, option.group);
}

// ---------------------------------------------------------------------------------------------
// Line endings

namespace {

// The line breaks among the first `limit` units of a text that comes a part at a time: "\r\n"
// counts once, unless its "\n" lies past the limit.
class LineBreakCount
{
public:
    static constexpr qsizetype limit = 2'000'000;

    void feed(const char16_t *units, qsizetype n)
    {
        n = std::min(n, limit - seen_);
        qsizetype i = 0;
        if (n > 0 && pendingCR_) {
            pendingCR_ = false;
            if (units[0] == u'\n') {
                ++crlf_;
                i = 1;
            } else {
                ++cr_;
            }
        }
        for (; i < n; ++i) {
            const char16_t c = units[i];
            if (c == u'\n') {
                ++lf_;
            } else if (c == u'\r') {
                if (i + 1 < n) {
                    if (units[i + 1] == u'\n') {
                        ++crlf_;
                        ++i;
                    } else {
                        ++cr_;
                    }
                } else if (seen_ + i + 1 < limit) {
                    pendingCR_ = true; // the next part tells
                } else {
                    ++cr_;
                }
            }
        }
        seen_ += n;
    }
    // The ending that dominates; none without any break. The text has ended.
    std::optional<LineEnding> result() const
    {
        const qsizetype cr = cr_ + (pendingCR_ ? 1 : 0);
        if (crlf_ == 0 && lf_ == 0 && cr == 0)
            return std::nullopt;
        if (crlf_ >= lf_ && crlf_ >= cr)
            return LineEnding::crlf;
        return cr > lf_ ? LineEnding::cr : LineEnding::lf;
    }

private:
    qsizetype seen_ = 0;
    qsizetype crlf_ = 0, lf_ = 0, cr_ = 0;
    bool pendingCR_ = false;
};

}

namespace LineEndings {

QString rawValue(LineEnding ending)
{
    switch (ending) {
    case LineEnding::crlf: return QStringLiteral("crlf");
    case LineEnding::cr: return QStringLiteral("cr");
    case LineEnding::lf: break;
    }
    return QStringLiteral("lf");
}

std::optional<LineEnding> fromRawValue(const QString &raw)
{
    return caseForRawValue(allCases, raw, rawValue);
}

QString label(LineEnding ending)
{
    switch (ending) {
    case LineEnding::crlf: return QStringLiteral("CRLF");
    case LineEnding::cr: return QStringLiteral("CR");
    case LineEnding::lf: break;
    }
    return QStringLiteral("LF");
}

QString longLabel(LineEnding ending)
{
    switch (ending) {
    case LineEnding::crlf: return L("Windows (CRLF)");
    case LineEnding::cr: return L("Mac clásico (CR)");
    case LineEnding::lf: break;
    }
    return L("Unix / macOS (LF)");
}

QStringView lineBreak(LineEnding ending)
{
    switch (ending) {
    case LineEnding::crlf: return u"\r\n";
    case LineEnding::cr: return u"\r";
    case LineEnding::lf: break;
    }
    return u"\n";
}

std::optional<LineEnding> detect(QStringView text)
{
    LineBreakCount count;
    count.feed(text.utf16(), std::min<qsizetype>(text.size(), LineBreakCount::limit));
    return count.result();
}

}

// ---------------------------------------------------------------------------------------------
// Conversions

namespace {

struct ConverterCloser {
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter(const QByteArray &charset)
{
    UErrorCode err = U_ZERO_ERROR;
    Converter c(ucnv_open(charset.constData(), &err));
    if (U_FAILURE(err))
        return nullptr;
    return c;
}

bool isUTF8(const QByteArray &charset) { return charset == "UTF-8"; }

// Output buffers start near the final size and grow geometrically; a large unused tail is
// handed back so a 200 MB file does not keep a second 200 MB reserved. The units go into a
// buffer of their size a megabyte at a time, the old buffer's pages given back as they are
// copied: a squeeze would hold the whole text twice for a moment (three bytes of UTF-8 a unit
// leave two thirds of the first guess unused).
template <typename String>
void trimTo(String &s, qsizetype used)
{
    s.truncate(used);
    const qsizetype waste = s.capacity() - used;
    if (waste <= (1 << 20) || waste <= used / 8)
        return;
    if (!s.isDetached()) {
        s.squeeze();
        return;
    }
    constexpr size_t unit = sizeof(*s.constData());
    String fitted(used, Qt::Uninitialized);
    const char *from = reinterpret_cast<const char *>(s.constData());
    char *to = reinterpret_cast<char *>(fitted.data());
    const size_t bytes = size_t(used) * unit;
    PageRelease copied(from, bytes);
    constexpr size_t slice = size_t(1) << 20;
    for (size_t at = 0; at < bytes; at += slice) {
        const size_t n = std::min(slice, bytes - at);
        std::memcpy(to + at, from + at, n);
        copied.upTo(from + at + n);
    }
    s = std::move(fitted);
}

// Room in `out` for `more` units past `used`: grown by half again at least, so that a text
// that outgrows its first guess is copied a few times only.
void makeRoom(QString &out, qsizetype used, qsizetype more)
{
    if (out.size() - used >= more)
        return;
    out.resize(std::max(used + more, out.size() + out.size() / 2 + 64));
}

// "\r\n" and each remaining "\r" in units[from, n) become "\n", moved down in place. A "\n"
// first is dropped when `afterCR` (the units before ended with a carriage return); `afterCR`
// then tells whether these end with one. The new count of units. Up to the first carriage
// return nothing moves; past it, units go down sixteen at a time (eight as two words without
// SSE2), a mask of them telling where the next carriage return is (a call per line to search
// and to move cost more than the moving on short CRLF lines). No store reaches a unit not yet
// read: the write position trails the read one by the carriage returns dropped, so a whole
// step is stored only once it trails by a step, and otherwise only the units before the
// carriage return.
qsizetype normaliseLineBreaks(char16_t *units, qsizetype from, qsizetype n, bool &afterCR)
{
    qsizetype r = from;
    if (afterCR && r < n) {
        if (units[r] == u'\n')
            ++r;
        afterCR = false;
    }
    qsizetype w = from;
    if (w == r) {
        const qsizetype first = QStringView(units + r, n - r).indexOf(u'\r');
        if (first < 0)
            return n;
        r = w = r + first;
    }
    // The lowest lane of `v` holding a carriage return is the lowest bit set (lanes above a
    // match may show false ones, never lanes below).
    const auto crLanes = [](quint64 v) {
        constexpr quint64 ones = 0x0001000100010001ULL;
        const quint64 x = v ^ (ones * 0x000D);
        return (x - ones) & ~x & 0x8000800080008000ULL;
    };
    const auto lineBreak = [&] { // units[r] is a carriage return
        units[w++] = u'\n';
        ++r;
        if (r == n)
            afterCR = true;
        else if (units[r] == u'\n')
            ++r;
    };
#ifdef __SSE2__
    // Sixteen units a step, one mask bit a unit.
    const __m128i cr = _mm_set1_epi16(0x000D);
    while (r + 16 <= n) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + r));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + r + 8));
        const unsigned mask = unsigned(_mm_movemask_epi8(_mm_packs_epi16(_mm_cmpeq_epi16(a, cr), _mm_cmpeq_epi16(b, cr))));
        if (mask == 0 || r - w >= 16) {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(units + w), a);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(units + w + 8), b);
        }
        if (mask == 0) {
            r += 16;
            w += 16;
            continue;
        }
        const qsizetype k = std::countr_zero(mask);
        if (r - w < 16) {
            alignas(16) char16_t held[16];
            _mm_store_si128(reinterpret_cast<__m128i *>(held), a);
            _mm_store_si128(reinterpret_cast<__m128i *>(held + 8), b);
            std::memcpy(units + w, held, size_t(k) * sizeof(char16_t));
        }
        r += k;
        w += k;
        lineBreak();
    }
#endif
    while (r + 8 <= n) {
        quint64 word[2];
        std::memcpy(word, units + r, sizeof word);
        const quint64 low = crLanes(word[0]);
        const quint64 high = crLanes(word[1]);
        if ((low | high) == 0) {
            std::memcpy(units + w, word, sizeof word);
            r += 8;
            w += 8;
            continue;
        }
        const qsizetype k = low ? std::countr_zero(low) / 16 : 4 + std::countr_zero(high) / 16;
        if (r - w >= 8)
            std::memcpy(units + w, word, sizeof word);
        else
            std::memcpy(units + w, word, size_t(k) * sizeof(char16_t));
        r += k;
        w += k;
        lineBreak();
    }
    while (r < n) {
        if (units[r] == u'\r')
            lineBreak();
        else
            units[w++] = units[r++];
    }
    return w;
}

// Where a conversion writes its units. Each attempt (a guess, then the fallbacks) starts with
// `begin`; the units of one piece of bytes are written into `room`, then `pieceDone`.
class DecodeOutput
{
public:
    virtual ~DecodeOutput() = default;
    virtual void begin() = 0;
    // The units the whole text likely takes, before the first piece.
    virtual void expect(qint64 units) = 0;
    // Free room past the units written: at least `more` units.
    virtual std::span<char16_t> room(qsizetype more) = 0;
    virtual void wrote(qsizetype n) = 0;
    virtual void pieceDone() = 0;
};

// The text whole, in one string sized ahead. With `normalise`, the line breaks are counted and
// turned into "\n" as the units come, while they are still in the cache: the text is not gone
// through again afterwards (a 200 MB file's 400 MB of units read back from memory once more for
// its carriage returns, and moved down a line at a time when it has them).
class WholeText final : public DecodeOutput
{
public:
    explicit WholeText(bool normalise) : normalise_(normalise) {}

    void begin() override
    {
        ahead_.reset();
        text_ = QString();
        used_ = 0;
        afterCR_ = false;
        breaks_ = LineBreakCount();
    }
    void expect(qint64 units) override
    {
        ahead_.reset();
        text_ = QString(qsizetype(units), Qt::Uninitialized);
        adviseHugePages(text_.data(), text_.size() * 2);
        // Most of a large open's time is the kernel zeroing the text's fresh pages: helpers do
        // it ahead of the units written.
        ahead_.emplace(text_.data(), size_t(text_.size()) * 2);
    }
    std::span<char16_t> room(qsizetype more) override
    {
        if (text_.size() - used_ < more)
            ahead_.reset(); // the text moves
        makeRoom(text_, used_, more);
        return {reinterpret_cast<char16_t *>(text_.data()) + used_, size_t(text_.size() - used_)};
    }
    void wrote(qsizetype n) override
    {
        if (ahead_)
            ahead_->filled(size_t(used_ + n) * 2);
        if (!normalise_) {
            used_ += n;
            return;
        }
        char16_t *units = reinterpret_cast<char16_t *>(text_.data());
        breaks_.feed(units + used_, n);
        used_ = normaliseLineBreaks(units, used_, used_ + n, afterCR_);
    }
    void pieceDone() override {}
    // The line ending that dominates the units written (with `normalise`).
    std::optional<LineEnding> lineEnding() const { return breaks_.result(); }

    // The units written.
    QString take()
    {
        ahead_.reset();
        trimTo(text_, used_);
        used_ = 0;
        return std::exchange(text_, QString());
    }

private:
    QString text_;
    // Declared after the text, so that it ends before the text goes.
    std::optional<PagesAhead> ahead_;
    qsizetype used_ = 0;
    bool normalise_ = false;
    bool afterCR_ = false;
    LineBreakCount breaks_;
};

// The text handed on after each piece, up to its last line feed; the line that runs on stays
// at the front of the buffer. Line breaks are counted and fixed as the units come.
class SlicedText final : public DecodeOutput
{
public:
    explicit SlicedText(TextSlices &out) : out_(out), longLineSlice_(ReadSizes::current().longLineSlice) {}

    void begin() override
    {
        used_ = fixed_ = 0;
        afterCR_ = false;
        breaks_ = LineBreakCount();
        out_.restart();
    }
    void expect(qint64) override {}
    std::span<char16_t> room(qsizetype more) override
    {
        if (buffer_.size() - used_ < more)
            buffer_.resize(std::max(used_ + more, buffer_.size() + buffer_.size() / 2 + 64));
        return {reinterpret_cast<char16_t *>(buffer_.data()) + used_, size_t(buffer_.size() - used_)};
    }
    void wrote(qsizetype n) override { used_ += n; }
    void pieceDone() override
    {
        fix();
        qsizetype end = QStringView(buffer_).first(used_).lastIndexOf(u'\n') + 1;
        // A line that runs on and on (a whole file on one line) goes out as it comes rather than
        // gather here whole; its end, a high surrogate, waits for the rest of its character.
        if (end == 0 && used_ >= longLineSlice_)
            end = used_ - (QChar(buffer_[used_ - 1]).isHighSurrogate() ? 1 : 0);
        if (end == 0)
            return;
        out_.take(QStringView(buffer_).first(end));
        char16_t *units = reinterpret_cast<char16_t *>(buffer_.data());
        std::memmove(units, units + end, size_t(used_ - end) * sizeof(char16_t));
        used_ -= end;
        fixed_ = used_;
    }
    // The rest of the text goes out; the line ending found.
    std::optional<LineEnding> finish()
    {
        fix();
        out_.take(QStringView(buffer_).first(used_));
        used_ = fixed_ = 0;
        return breaks_.result();
    }

private:
    void fix()
    {
        char16_t *units = reinterpret_cast<char16_t *>(buffer_.data());
        breaks_.feed(units + fixed_, used_ - fixed_);
        used_ = normaliseLineBreaks(units, fixed_, used_, afterCR_);
        fixed_ = used_;
    }

    TextSlices &out_;
    const qsizetype longLineSlice_;
    QString buffer_;
    qsizetype used_ = 0;  // units in the buffer
    qsizetype fixed_ = 0; // of them, those counted and with their line breaks fixed
    bool afterCR_ = false;
    LineBreakCount breaks_;
};

// Bytes to UTF-16 through ICU, stopping at the first sequence the character set cannot convert.
bool icuDecode(ByteSource &source, qint64 start, const QByteArray &charset, DecodeOutput &out)
{
    Converter cnv = openConverter(charset);
    if (!cnv)
        return false;
    UErrorCode err = U_ZERO_ERROR;
    ucnv_setToUCallBack(cnv.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    if (U_FAILURE(err))
        return false;

    // Every supported character set needs at most one UTF-16 unit per byte (two per two bytes
    // for UTF-16 itself); growth covers any exception.
    const qint64 bytesPerUnit = ucnv_getMinCharSize(cnv.get()) >= 2 ? 2 : 1;
    const qint64 expected = std::max<qint64>(0, source.expectedSize() - start);
    out.expect(expected / bytesPerUnit + 16);
    qint64 offset = start;
    // Each piece goes through the converter, which carries a sequence cut between two pieces
    // over; an empty last call with `flush` set refuses one the bytes end inside.
    for (bool flush = false; !flush;) {
        const QByteArrayView piece = source.from(offset);
        flush = piece.isEmpty();
        const char *from = piece.data();
        const char *end = from + piece.size();
        for (qsizetype more = piece.size() / bytesPerUnit + 16;; more = (end - from) + 16) {
            const std::span<char16_t> room = out.room(more);
            auto *base = reinterpret_cast<UChar *>(room.data());
            UChar *target = base;
            err = U_ZERO_ERROR;
            ucnv_toUnicode(cnv.get(), &target, base + room.size(), &from, end, nullptr, flush, &err);
            out.wrote(target - base);
            if (err != U_BUFFER_OVERFLOW_ERROR)
                break;
        }
        if (U_FAILURE(err))
            return false;
        out.pieceDone();
        offset += piece.size();
    }
    return true;
}

// A stateless single-byte character set as a 256-entry table taken from its ICU converter, so
// the result is the converter's own; none for any other kind of character set.
struct SingleByteTable {
    std::array<char16_t, 256> unit{};
    std::array<uint8_t, 256> invalid{};
    bool asciiIdentity = true; // bytes below 0x80 are their own units
};

std::shared_ptr<const SingleByteTable> buildSingleByteTable(const QByteArray &charset)
{
    Converter cnv = openConverter(charset);
    if (!cnv || ucnv_getMaxCharSize(cnv.get()) != 1)
        return nullptr;
    const UConverterType type = ucnv_getType(cnv.get());
    if (type != UCNV_SBCS && type != UCNV_LATIN_1 && type != UCNV_US_ASCII)
        return nullptr;
    auto table = std::make_shared<SingleByteTable>();
    for (int b = 0; b < 256; ++b) {
        UErrorCode err = U_ZERO_ERROR;
        ucnv_reset(cnv.get());
        ucnv_setToUCallBack(cnv.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
        const char byte = char(b);
        const char *source = &byte;
        UChar out[4];
        UChar *target = out;
        ucnv_toUnicode(cnv.get(), &target, out + 4, &source, &byte + 1, nullptr, true, &err);
        if (U_FAILURE(err)) {
            table->invalid[b] = 1;
            if (b < 0x80)
                table->asciiIdentity = false;
        } else if (target - out == 1) {
            table->unit[b] = out[0];
            if (b < 0x80 && out[0] != b)
                table->asciiIdentity = false;
        } else {
            return nullptr; // a byte that gives no unit or several: leave it to ICU
        }
    }
    return table;
}

std::shared_ptr<const SingleByteTable> singleByteTable(const QByteArray &charset)
{
    static std::mutex mutex;
    static std::map<QByteArray, std::shared_ptr<const SingleByteTable>> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(charset);
    if (it == cache.end())
        it = cache.emplace(charset, buildSingleByteTable(charset)).first;
    return it->second;
}

// The other direction for the same character sets: the byte of every UTF-16 unit, taken from
// the converter one unit at a time. `hard` marks the units it writes as no single byte
// (unassigned, surrogates, anything unusual); those go back to ICU one character at a time.
struct SingleByteEncodeTable {
    static constexpr uint16_t hard = 0x100;
    std::array<uint16_t, 65536> byte{};
    bool asciiIdentity = true; // units below 0x80 are their own bytes
};

std::shared_ptr<const SingleByteEncodeTable> buildSingleByteEncodeTable(const QByteArray &charset)
{
    if (!singleByteTable(charset))
        return nullptr;
    Converter cnv = openConverter(charset);
    if (!cnv)
        return nullptr;
    UErrorCode err = U_ZERO_ERROR;
    ucnv_setFromUCallBack(cnv.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    if (U_FAILURE(err))
        return nullptr;
    auto table = std::make_shared<SingleByteEncodeTable>();
    for (int u = 0; u < 65536; ++u) {
        uint16_t &entry = table->byte[size_t(u)];
        entry = SingleByteEncodeTable::hard;
        if (u >= 0xD800 && u <= 0xDFFF)
            continue;
        const UChar unit = UChar(u);
        const UChar *source = &unit;
        char out[4];
        char *target = out;
        err = U_ZERO_ERROR;
        ucnv_fromUnicode(cnv.get(), &target, out + 4, &source, &unit + 1, nullptr, true, &err);
        if (U_SUCCESS(err) && target - out == 1)
            entry = uint8_t(out[0]);
        else
            ucnv_resetFromUnicode(cnv.get());
        if (u < 0x80 && entry != u)
            table->asciiIdentity = false;
    }
    return table;
}

std::shared_ptr<const SingleByteEncodeTable> singleByteEncodeTable(const QByteArray &charset)
{
    static std::mutex mutex;
    static std::map<QByteArray, std::shared_ptr<const SingleByteEncodeTable>> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(charset);
    if (it == cache.end())
        it = cache.emplace(charset, buildSingleByteEncodeTable(charset)).first;
    return it->second;
}

bool tableDecode(ByteSource &source, qint64 start, const SingleByteTable &table, DecodeOutput &out)
{
    out.expect(std::max<qint64>(0, source.expectedSize() - start));
    const qsizetype decodeBlock = ReadSizes::current().decodeBlock;
    qint64 offset = start;
    for (QByteArrayView piece = source.from(start); !piece.isEmpty(); piece = source.from(offset)) {
        const auto *src = reinterpret_cast<const uint8_t *>(piece.data());
        const qsizetype n = piece.size();
        // A block at a time, each handed on while its units are in the cache.
        for (qsizetype from = 0; from < n; from += decodeBlock) {
            const qsizetype length = std::min(n - from, decodeBlock);
            char16_t *dst = out.room(length).data();
            const uint8_t *block = src + from;
            uint8_t bad = 0;
            const auto lookUp = [&](qsizetype i) {
                const uint8_t b = block[i];
                dst[i] = table.unit[b];
                bad |= table.invalid[b];
            };
            qsizetype i = 0;
            // Sixteen bytes of ASCII at a time are widened as they are (a loop the compiler
            // vectorises); only the stretches with a byte past 0x7F look each byte up.
            if (table.asciiIdentity) {
                for (; i + 16 <= length; i += 16) {
                    quint64 word[2];
                    std::memcpy(word, block + i, sizeof word);
                    if (((word[0] | word[1]) & 0x8080808080808080ULL) == 0) {
                        for (int k = 0; k < 16; ++k)
                            dst[i + k] = block[i + k];
                        continue;
                    }
                    for (int k = 0; k < 16; ++k)
                        lookUp(i + k);
                }
            }
            for (; i < length; ++i)
                lookUp(i);
            if (bad)
                return false;
            out.wrote(length);
        }
        out.pieceDone();
        offset += n;
    }
    return true;
}

// UTF-8 through Qt's vectorised routines, a block at a time, each cut after its last whole
// sequence: valid blocks make a valid whole, so refusing is ICU's answer for all of it. The
// decoder's own error count is the validation (the same rules as isValidUtf8), so the bytes
// are gone through once. A sequence that a piece ends inside is held, and completed from the
// next piece (or the ones after, when pieces are shorter than a sequence): where the pieces end
// never decides whether the bytes are UTF-8.
bool utf8Decode(ByteSource &source, qint64 start, DecodeOutput &out)
{
    // A leading mark stays in the text as U+FEFF, as ICU leaves it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QByteArrayView piece = source.from(start);
    out.expect(decoder.requiredSpace(std::max<qint64>(piece.size(), source.expectedSize() - start)));
    // A block is never shorter than the longest sequence, so one that is not a piece's last
    // always holds a whole sequence.
    const qsizetype block = std::max<qsizetype>(ReadSizes::current().decodeBlock, 4);
    const auto decode = [&](QByteArrayView bytes) {
        auto *dst = reinterpret_cast<QChar *>(out.room(decoder.requiredSpace(bytes.size())).data());
        out.wrote(decoder.appendToBuffer(dst, bytes) - dst);
        return !decoder.hasError();
    };
    char held[4];
    qsizetype heldBytes = 0; // of a sequence the pieces before ended inside
    qsizetype heldLength = 0; // the length its lead byte tells
    qint64 offset = start;   // of the piece's first byte
    while (!piece.isEmpty()) {
        qsizetype at = 0;
        if (heldBytes > 0) {
            const qsizetype more = std::min(heldLength - heldBytes, piece.size());
            std::memcpy(held + heldBytes, piece.data(), size_t(more));
            heldBytes += more;
            at = more;
            if (heldBytes == heldLength) {
                if (!decode(QByteArrayView(held, heldLength)))
                    return false;
                heldBytes = 0;
            }
        }
        // A block at a time, each handed on while its units are in the cache; a block is cut
        // after its last whole sequence, the rest going with the next block.
        while (at < piece.size()) {
            const QByteArrayView rest = piece.sliced(at);
            const bool lastBlock = rest.size() <= block;
            const qsizetype whole = TextCodec::wholeUTF8Sequences(rest.first(std::min(rest.size(), block)));
            if (whole > 0 && !decode(rest.first(whole)))
                return false;
            at += whole;
            if (lastBlock && at < piece.size()) {
                // The piece ends inside a sequence (at most three bytes of it).
                heldBytes = piece.size() - at;
                const auto lead = uint8_t(piece[at]);
                heldLength = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
                std::memcpy(held, piece.data() + at, size_t(heldBytes));
                break;
            }
        }
        out.pieceDone();
        offset += piece.size();
        piece = source.from(offset);
    }
    // Bytes that end inside a sequence are not UTF-8.
    return heldBytes == 0;
}

std::optional<TextEncodingOption> guessUTF16Of(QByteArrayView bytes)
{
    const qsizetype n = std::min<qsizetype>(bytes.size(), 4096);
    if (n < 8)
        return std::nullopt;
    qsizetype odd = 0, even = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (bytes[i] == 0)
            ++((i & 1) ? odd : even);
    }
    const qsizetype high = (n / 2) * 7 / 10;
    const qsizetype low = n / 20;
    if (odd > high && even < low)
        return TextEncodingOption::utf16LENoBOM();
    if (even > high && odd < low)
        return TextEncodingOption::utf16BENoBOM();
    return std::nullopt;
}

// The bytes of one view, handed out whole.
class WholeBytes final : public ByteSource
{
public:
    explicit WholeBytes(QByteArrayView bytes) : bytes_(bytes) {}
    QByteArrayView from(qint64 offset) override
    {
        return offset < bytes_.size() ? bytes_.sliced(qsizetype(offset)) : QByteArrayView();
    }
    qint64 expectedSize() const override { return bytes_.size(); }

private:
    QByteArrayView bytes_;
};

// Up to the first `n` bytes of the source, copied.
QByteArray headOf(ByteSource &source, qsizetype n)
{
    QByteArray head;
    for (QByteArrayView piece = source.from(0); head.size() < n && !piece.isEmpty(); piece = source.from(head.size()))
        head.append(piece.first(std::min(piece.size(), n - head.size())));
    return head;
}

// The bytes from `start` into `out`, begun afresh; false when the character set cannot convert
// them (what `out` took is then to be dropped).
bool convertFrom(ByteSource &source, qint64 start, const QByteArray &charset, bool fast, DecodeOutput &out)
{
    out.begin();
    if (source.from(start).isEmpty())
        return bool(openConverter(charset));
    if (fast) {
        if (isUTF8(charset))
            return utf8Decode(source, start, out);
        if (auto table = singleByteTable(charset))
            return tableDecode(source, start, *table, out);
    }
    return icuDecode(source, start, charset, out);
}


}

std::optional<QString> TextCodec::convert(QByteArrayView bytes, const QByteArray &charset, bool fast)
{
    WholeBytes source(bytes);
    WholeText out(false);
    if (!convertFrom(source, 0, charset, fast, out))
        return std::nullopt;
    return out.take();
}

bool TextCodec::readsASCIIAsItself(const TextEncodingOption &option)
{
    // The program's encodings keep no state from one byte to the next (no ISO-2022 among
    // them) and start no multi-byte sequence with an ASCII byte, so the 128 bytes read once
    // tell for every text of them. A byte-order mark never starts with an ASCII byte.
    static std::mutex mutex;
    static std::map<QByteArray, bool> known;
    std::lock_guard lock(mutex);
    auto it = known.find(option.encoding);
    if (it == known.end()) {
        QByteArray ascii(128, Qt::Uninitialized);
        for (int b = 0; b < 128; ++b)
            ascii[b] = char(b);
        const std::optional<QString> read = convert(ascii, option.encoding, true);
        it = known.emplace(option.encoding, read && *read == QLatin1StringView(ascii)).first;
    }
    return it->second;
}

// ---------------------------------------------------------------------------------------------
// Decoding

TextCodec::Settings TextCodec::Settings::from(const Preferences &preferences)
{
    return {preferences.fallbackEncoding(), preferences.defaultLineEnding(), preferences.tabWidth()};
}

TextCodec::Settings TextCodec::Settings::current()
{
    return from(Preferences::shared());
}

bool TextCodec::looksBinary(QByteArrayView bytes)
{
    const qsizetype n = std::min<qsizetype>(bytes.size(), 8192);
    return n > 0 && std::memchr(bytes.data(), 0, size_t(n)) != nullptr;
}

bool TextCodec::opensAsBinary(QByteArrayView head, const TextEncodingOption &encoding)
{
    return !isUTF16(encoding) && looksBinary(head);
}

qsizetype TextCodec::wholeUTF8Sequences(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    for (qsizetype i = n - 1; i >= 0 && i >= n - 4; --i) {
        const auto b = uint8_t(bytes[i]);
        if ((b & 0xC0) == 0x80)
            continue; // a continuation byte: its lead comes before it
        const qsizetype length = b >= 0xF0 && b <= 0xF7 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        return i + length > n && b < 0xF8 ? i : n;
    }
    return n;
}

std::optional<TextEncodingOption> TextCodec::guessUTF16(QByteArrayView bytes)
{
    return guessUTF16Of(bytes);
}

namespace {

// The guesses and fallbacks of decoding, the text going into `out`: the answer without its text
// and line ending. For text only, bytes that open as binary whichever encoding converts them
// are not converted.
DecodedText decodeInto(ByteSource &source, const std::optional<TextEncodingOption> &forced,
                       const TextCodec::Settings &settings, DecodeOutput &out, DecodeFor purpose = DecodeFor::document)
{
    const TextEncodingOption &fallback = TextEncodingOption::byID(settings.fallbackEncoding);
    // The guesses look at the first bytes only.
    const QByteArray bytes = headOf(source, 8192);

    TextEncodingOption choice;
    qint64 body = 0;
    bool converted = false;
    if (forced) {
        choice = *forced;
        const QByteArray bom = choice.bomBytes();
        if (choice.bom && !bom.isEmpty() && bytes.startsWith(bom))
            body = bom.size();
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        choice = TextEncodingOption::byID(QStringLiteral("utf-8-bom"));
        body = 3;
    } else if (bytes.startsWith("\xFF\xFE")) {
        choice = TextEncodingOption::byID(QStringLiteral("utf-16le"));
        body = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        choice = TextEncodingOption::byID(QStringLiteral("utf-16be"));
        body = 2;
    } else if (auto guess = guessUTF16Of(bytes)) {
        choice = *guess;
    } else if (purpose == DecodeFor::textOnly && TextCodec::looksBinary(bytes) && !isUTF16(fallback)) {
        // UTF-8, the fallback and ISO-8859-1 all open these bytes as binary; a source held to
        // fewer bytes for such readings is told, as if it were read.
        source.readingAs(false);
        out.begin();
        DecodedText binary;
        binary.encoding = fallback;
        binary.looksBinary = true;
        return binary;
    } else {
        // The UTF-8 test and the conversion are one pass: a successful test is the text.
        source.readingAs(false);
        converted = convertFrom(source, 0, "UTF-8", true, out);
        choice = converted ? TextEncodingOption::utf8() : fallback;
    }

    if (!converted) {
        source.readingAs(isUTF16(choice));
        converted = convertFrom(source, body, choice.encoding, true, out);
    }
    if (!converted && choice != fallback) {
        choice = fallback;
        source.readingAs(isUTF16(choice));
        converted = convertFrom(source, body, choice.encoding, true, out);
    }
    if (!converted) {
        choice = TextEncodingOption::byID(QStringLiteral("iso-8859-1"));
        source.readingAs(false);
        converted = convertFrom(source, body, choice.encoding, true, out);
    }
    if (!converted)
        out.begin();

    DecodedText result;
    result.encoding = std::move(choice);
    result.looksBinary = !forced && TextCodec::opensAsBinary(bytes, result.encoding);
    return result;
}

void settleLineEnding(DecodedText &result, std::optional<LineEnding> found, const TextCodec::Settings &settings)
{
    if (found)
        result.lineEnding = *found;
    else if (settings.defaultLineEnding == QLatin1String("crlf"))
        result.lineEnding = LineEnding::crlf;
    else if (settings.defaultLineEnding == QLatin1String("cr"))
        result.lineEnding = LineEnding::cr;
    else
        result.lineEnding = LineEnding::lf;
}

// decodeSource; for text only, bytes that open as binary come back without their text.
DecodedText decodeWhole(ByteSource &source, const std::optional<TextEncodingOption> &forced,
                        const TextCodec::Settings &settings, DecodeFor purpose)
{
    WholeText out(true);
    DecodedText result = decodeInto(source, forced, settings, out, purpose);
    if (purpose == DecodeFor::textOnly && result.looksBinary)
        return result;
    result.text = out.take();
    settleLineEnding(result, out.lineEnding(), settings);
    return result;
}

}

DecodedText decodeSource(ByteSource &source, const std::optional<TextEncodingOption> &forced,
                         const TextCodec::Settings &settings, DecodeFor purpose)
{
    return decodeWhole(source, forced, settings, purpose);
}

DecodedText decodeSourceInSlices(ByteSource &source, const std::optional<TextEncodingOption> &forced,
                                 const TextCodec::Settings &settings, TextSlices &slices, DecodeFor purpose)
{
    SlicedText out(slices);
    DecodedText result = decodeInto(source, forced, settings, out, purpose);
    settleLineEnding(result, out.finish(), settings);
    return result;
}

std::optional<QString> convertSource(ByteSource &source, const QByteArray &charset)
{
    WholeText out(false);
    if (!convertFrom(source, 0, charset, true, out))
        return std::nullopt;
    return out.take();
}

DecodedText TextCodec::decode(QByteArrayView bytes, const std::optional<TextEncodingOption> &forced,
                              const Settings &settings)
{
    WholeBytes source(bytes);
    return decodeSource(source, forced, settings);
}

DecodedText TextCodec::decode(QByteArrayView bytes, const std::optional<TextEncodingOption> &forced)
{
    return decode(bytes, forced, Settings::current());
}

DecodedText TextCodec::decodeText(QByteArrayView bytes, const Settings &settings)
{
    WholeBytes source(bytes);
    return decodeWhole(source, std::nullopt, settings, DecodeFor::textOnly);
}

// ---------------------------------------------------------------------------------------------
// Indentation

std::optional<TextCodec::Indentation> TextCodec::detectIndentation(QStringView text, int tabWidth)
{
    int tabLed = 0, spaceLed = 0, lines = 0;
    qsizetype previous = 0;
    std::map<qsizetype, int> steps; // ordered, so the smallest step wins a tie
    qsizetype pos = 0;
    // Lines are looked for in the text's first units only: a long first line (a JSON file on
    // one line) is not walked to its end, on the main thread, for its first characters.
    const QStringView scanned = text.first(std::min(text.size(), indentationScanUnits));
    const qsizetype n = scanned.size();
    while (pos < n && lines < 3000) {
        qsizetype end = scanned.indexOf(u'\n', pos);
        if (end < 0)
            end = n;
        const QStringView line = text.sliced(pos, end - pos);
        pos = end + 1;
        if (line.isEmpty())
            continue;
        ++lines;
        if (line.front() == u'\t') {
            ++tabLed;
            previous = 0;
            continue;
        }
        qsizetype spaces = 0;
        while (spaces < line.size() && line[spaces] == u' ')
            ++spaces;
        if (spaces == line.size())
            continue;
        if (spaces > 0)
            ++spaceLed;
        const qsizetype step = spaces > previous ? spaces - previous : previous - spaces;
        if (step >= 2 && step <= 8)
            ++steps[step];
        previous = spaces;
    }
    if (tabLed == 0 && spaceLed == 0)
        return std::nullopt;
    if (spaceLed < tabLed)
        return Indentation{true, tabWidth};
    if (steps.empty())
        return Indentation{false, tabWidth};
    auto best = steps.begin();
    for (auto it = steps.begin(); it != steps.end(); ++it)
        if (it->second > best->second)
            best = it;
    return Indentation{false, int(best->first)};
}

std::optional<TextCodec::Indentation> TextCodec::detectIndentation(QStringView text)
{
    return detectIndentation(text, Preferences::shared().tabWidth());
}

// ---------------------------------------------------------------------------------------------
// Encoding

TextCodec::EncodeError::EncodeError(Kind kind, const QString &name)
    : kind_(kind), name_(name), what_(errorDescription().toStdString())
{
}

TextCodec::EncodeError TextCodec::EncodeError::lossy(const QString &name)
{
    return EncodeError(Kind::lossy, name);
}

QString TextCodec::EncodeError::errorDescription() const
{
    return L("El texto tiene caracteres que no existen en la codificación %1.").arg(name_);
}

namespace {

// Collects the encoded bytes in one buffer that grows geometrically.
class ByteSink
{
public:
    explicit ByteSink(qsizetype capacity) : out_(std::max<qsizetype>(capacity, 64), Qt::Uninitialized)
    {
        adviseHugePages(out_.data(), out_.size());
    }
    char *reserve(qsizetype more)
    {
        if (out_.size() - used_ < more)
            out_.resize(std::max(used_ + more, out_.size() + out_.size() / 2));
        return out_.data() + used_;
    }
    void append(QByteArrayView bytes)
    {
        if (bytes.isEmpty())
            return;
        std::memcpy(reserve(bytes.size()), bytes.data(), size_t(bytes.size()));
        used_ += bytes.size();
    }
    char *begin() { return out_.data(); }
    char *capacityEnd() { return out_.data() + out_.size(); }
    void setUsed(qsizetype used) { used_ = used; }
    qsizetype used() const { return used_; }
    QByteArray take()
    {
        trimTo(out_, used_);
        return std::move(out_);
    }

private:
    QByteArray out_;
    qsizetype used_ = 0;
};

// One character set's encoder fed with UTF-16 chunks; a surrogate pair is never split
// across chunks. Returns false from `put` or `finish` when a character cannot be encoded.
class ChunkEncoder
{
public:
    virtual ~ChunkEncoder() = default;
    virtual bool put(QStringView chunk) = 0;
    virtual bool finish() { return true; }
};

class UTF8Encoder final : public ChunkEncoder
{
public:
    explicit UTF8Encoder(ByteSink &sink) : sink_(sink) {}
    bool put(QStringView chunk) override
    {
        char *start = sink_.reserve(encoder_.requiredSpace(chunk.size()));
        char *end = encoder_.appendToBuffer(start, chunk);
        sink_.setUsed(sink_.used() + (end - start));
        return !encoder_.hasError();
    }

private:
    ByteSink &sink_;
    QStringEncoder encoder_{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

class ICUEncoder final : public ChunkEncoder
{
public:
    ICUEncoder(ByteSink &sink, Converter cnv) : sink_(sink), cnv_(std::move(cnv)) {}
    bool put(QStringView chunk) override { return run(chunk, false); }
    bool finish() override { return run({}, true); }

private:
    bool run(QStringView chunk, bool flush)
    {
        const UChar *source = reinterpret_cast<const UChar *>(chunk.utf16());
        const UChar *sourceEnd = source + chunk.size();
        static const UChar none = 0;
        if (!source)
            source = sourceEnd = &none;
        UErrorCode err;
        do {
            char *target = sink_.reserve(chunk.size() * ucnv_getMaxCharSize(cnv_.get()) + 16);
            char *start = target;
            err = U_ZERO_ERROR;
            ucnv_fromUnicode(cnv_.get(), &target, sink_.capacityEnd(), &source, sourceEnd, nullptr, flush, &err);
            sink_.setUsed(sink_.used() + (target - start));
        } while (err == U_BUFFER_OVERFLOW_ERROR);
        return U_SUCCESS(err);
    }

    ByteSink &sink_;
    Converter cnv_;
};

// Feeds the text to the encoder in chunks of bounded size, each "\n" written as `lineBreak`.
bool feed(QStringView text, QStringView lineBreak, ChunkEncoder &encoder)
{
    constexpr qsizetype chunkUnits = 1 << 15;
    // Never end a chunk between the two halves of a surrogate pair.
    auto cut = [](QStringView s, qsizetype at) {
        return (at < s.size() && at > 0 && QChar::isHighSurrogate(s[at - 1].unicode())) ? at - 1 : at;
    };
    if (lineBreak == u"\n") {
        for (qsizetype pos = 0; pos < text.size();) {
            qsizetype end = std::min(text.size(), pos + chunkUnits);
            end = std::max(cut(text, end), pos + 1);
            if (!encoder.put(text.sliced(pos, end - pos)))
                return false;
            pos = end;
        }
        return encoder.finish();
    }

    // Lines are gathered into a small buffer with their breaks replaced, so the converted
    // text is never held twice.
    std::unique_ptr<char16_t[]> buffer(new char16_t[chunkUnits + 2]);
    qsizetype filled = 0;
    // Hands the buffer to the encoder, keeping back a trailing high surrogate unless `all`.
    auto flush = [&](bool all) {
        qsizetype end = filled;
        if (!all && end > 0 && QChar::isHighSurrogate(buffer[end - 1]))
            --end;
        if (end > 0 && !encoder.put(QStringView(buffer.get(), end)))
            return false;
        std::memmove(buffer.get(), buffer.get() + end, size_t(filled - end) * sizeof(char16_t));
        filled -= end;
        return true;
    };
    for (qsizetype pos = 0; pos < text.size();) {
        qsizetype end = text.indexOf(u'\n', pos);
        const bool hasBreak = end >= 0;
        if (!hasBreak)
            end = text.size();
        while (pos < end) {
            const qsizetype take = std::min(end - pos, chunkUnits - filled);
            std::memcpy(buffer.get() + filled, text.utf16() + pos, size_t(take) * sizeof(char16_t));
            filled += take;
            pos += take;
            if (filled == chunkUnits && !flush(false))
                return false;
        }
        if (hasBreak) {
            std::memcpy(buffer.get() + filled, lineBreak.utf16(), size_t(lineBreak.size()) * sizeof(char16_t));
            filled += lineBreak.size();
            pos = end + 1;
            if (filled >= chunkUnits && !flush(false))
                return false;
        }
    }
    if (!flush(true))
        return false;
    return encoder.finish();
}

// The option's converter set up for saving: it stops at a character it cannot write, or
// writes "?" for it when `allowLossy`.
Converter openEncoder(const TextEncodingOption &option, bool allowLossy)
{
    Converter cnv = openConverter(option.encoding);
    if (!cnv)
        throw TextCodec::EncodeError::lossy(option.name);
    UErrorCode err = U_ZERO_ERROR;
    if (allowLossy) {
        ucnv_setFromUCallBack(cnv.get(), UCNV_FROM_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &err);
        ucnv_setSubstString(cnv.get(), u"?", 1, &err);
    } else {
        ucnv_setFromUCallBack(cnv.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    }
    if (U_FAILURE(err))
        throw TextCodec::EncodeError::lossy(option.name);
    return cnv;
}

// Writes the bytes of units [0, n) of `s` while the table has a byte for each; returns how
// many it wrote: n, or the index of the first unit marked hard.
qsizetype tableEncodeRun(const char16_t *s, qsizetype n, uint8_t *dst, const SingleByteEncodeTable &table)
{
    qsizetype i = 0;
#ifdef __SSE2__
    if (table.asciiIdentity) {
        // Sixteen units below 0x80 at a time are their own bytes; any other block goes
        // through the table.
        const __m128i notASCII = _mm_set1_epi16(short(0xFF80));
        const __m128i zero = _mm_setzero_si128();
        for (; i + 16 <= n; i += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i + 8));
            const __m128i high = _mm_and_si128(_mm_or_si128(a, b), notASCII);
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, zero)) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_packus_epi16(a, b));
                continue;
            }
            uint16_t any = 0;
            for (qsizetype k = i; k < i + 16; ++k) {
                const uint16_t v = table.byte[s[k]];
                dst[k] = uint8_t(v);
                any |= v;
            }
            if (any & SingleByteEncodeTable::hard)
                break; // the loop below stops at the hard unit
        }
    }
#endif
    for (; i < n; ++i) {
        const uint16_t v = table.byte[s[i]];
        if (v & SingleByteEncodeTable::hard)
            return i;
        dst[i] = uint8_t(v);
    }
    return n;
}

// The single-byte character sets through their table, each "\n" written as `lineBreak`; the
// characters the table leaves out go through ICU one by one, so the bytes and the failures
// are the converter's own.
QByteArray tableEncode(QStringView text, const SingleByteEncodeTable &table, QStringView lineBreak,
                       const QByteArray &bom, const TextEncodingOption &option, bool allowLossy)
{
    const bool expand = lineBreak != u"\n";
    char breakBytes[2] = {};
    const qsizetype breakLength = std::min<qsizetype>(lineBreak.size(), 2);
    for (qsizetype k = 0; k < breakLength; ++k)
        breakBytes[k] = char(table.byte[lineBreak[k].unicode()]);

    ByteSink sink(bom.size() + text.size() + (expand ? text.size() / 16 : 0) + 16);
    sink.append(bom);
    Converter cnv; // opened at the first character the table leaves out
    const char16_t *s = text.utf16();
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        qsizetype end = n;
        if (expand) {
            end = text.indexOf(u'\n', pos);
            if (end < 0)
                end = n;
        }
        while (pos < end) {
            auto *dst = reinterpret_cast<uint8_t *>(sink.reserve(end - pos));
            const qsizetype done = tableEncodeRun(s + pos, end - pos, dst, table);
            sink.setUsed(sink.used() + done);
            pos += done;
            if (pos == end)
                break;
            const qsizetype units =
                QChar::isHighSurrogate(s[pos]) && pos + 1 < end && QChar::isLowSurrogate(s[pos + 1]) ? 2 : 1;
            if (!cnv)
                cnv = openEncoder(option, allowLossy);
            ucnv_resetFromUnicode(cnv.get());
            const UChar *source = reinterpret_cast<const UChar *>(s + pos);
            char *target = sink.reserve(64);
            char *start = target;
            UErrorCode err = U_ZERO_ERROR;
            ucnv_fromUnicode(cnv.get(), &target, start + 64, &source, source + units, nullptr, true, &err);
            if (U_FAILURE(err))
                throw TextCodec::EncodeError::lossy(option.name);
            sink.setUsed(sink.used() + (target - start));
            pos += units;
        }
        if (pos < n) { // at a line feed
            sink.append(QByteArrayView(breakBytes, breakLength));
            ++pos;
        }
    }
    return sink.take();
}

}

QByteArray TextCodec::encode(QStringView text, const TextEncodingOption &option, LineEnding lineEnding,
                             bool allowLossy, bool withBOM, bool fast)
{
    const QByteArray bom = withBOM ? option.bomBytes() : QByteArray();
    const QStringView lineBreak = LineEndings::lineBreak(lineEnding);
    const bool wide = option.encoding.startsWith("UTF-16");
    if (fast && !wide && !isUTF8(option.encoding)) {
        const auto table = singleByteEncodeTable(option.encoding);
        const auto writable = [&](QStringView units) {
            for (QChar c : units)
                if (table->byte[c.unicode()] & SingleByteEncodeTable::hard)
                    return false;
            return true;
        };
        if (table && writable(lineBreak))
            return tableEncode(text, *table, lineBreak, bom, option, allowLossy);
    }

    ByteSink sink(bom.size() + (wide ? 2 : 1) * (text.size() + text.size() / 16) + 16);
    sink.append(bom);
    std::unique_ptr<ChunkEncoder> encoder;
    if (isUTF8(option.encoding) && !allowLossy)
        encoder = std::make_unique<UTF8Encoder>(sink);
    else
        encoder = std::make_unique<ICUEncoder>(sink, openEncoder(option, allowLossy));
    if (!feed(text, lineBreak, *encoder))
        throw EncodeError::lossy(option.name);
    return sink.take();
}
