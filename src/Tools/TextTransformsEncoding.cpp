// Encoders and decoders: Base64, URL percent-encoding, HTML entities, backslash escapes,
// hexadecimal bytes and ROT13.
#include "Tools/TextTransforms.h"

#include <QStringDecoder>

#include <utility>

#include "Editor/TextEncoding.h"
#include "Tools/TextTransformsSupport.h"

namespace TextTransforms {

QString Support::textFromBytes(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

QByteArray Support::utf8(const QString &text)
{
    QString fixed;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            if (fixed.isNull())
                fixed = text;
            fixed[i] = QChar::ReplacementCharacter;
        }
    }
    return fixed.isNull() ? text.toUtf8() : fixed.toUtf8();
}

namespace {

constexpr char upperHex[] = "0123456789ABCDEF";

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The full-width forms of 0-9, A-F and a-f, which count as hexadecimal digits.
bool isFullWidthHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0xFF10 && u <= 0xFF19) || (u >= 0xFF21 && u <= 0xFF26) || (u >= 0xFF41 && u <= 0xFF46);
}

// Copies `text`, writing `replace(unit)` for the units it returns text for.
template <typename Replace>
QString replacingUnits(const QString &text, Replace replace)
{
    QString out;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QLatin1String with = replace(text[i]);
        if (with.isNull())
            continue;
        if (out.isEmpty())
            out.reserve(text.size() + text.size() / 8 + 8);
        out += QStringView(text).sliced(copied, i - copied);
        out += with;
        copied = i + 1;
    }
    if (copied == 0)
        return text;
    out += QStringView(text).sliced(copied);
    return out;
}

struct NamedEntity {
    QLatin1String name; // without "&"
    char16_t character;
};
const NamedEntity namedEntities[] = {
    {QLatin1String("lt;"), u'<'},      {QLatin1String("gt;"), u'>'},      {QLatin1String("quot;"), u'"'},
    {QLatin1String("#39;"), u'\''},    {QLatin1String("apos;"), u'\''},   {QLatin1String("nbsp;"), u'\u00A0'},
    {QLatin1String("copy;"), u'\u00A9'}, {QLatin1String("reg;"), u'\u00AE'}, {QLatin1String("euro;"), u'€'},
    {QLatin1String("aacute;"), u'á'},  {QLatin1String("eacute;"), u'é'},  {QLatin1String("iacute;"), u'í'},
    {QLatin1String("oacute;"), u'ó'},  {QLatin1String("uacute;"), u'ú'},  {QLatin1String("ntilde;"), u'ñ'},
    {QLatin1String("Aacute;"), u'Á'},  {QLatin1String("Eacute;"), u'É'},  {QLatin1String("Iacute;"), u'Í'},
    {QLatin1String("Oacute;"), u'Ó'},  {QLatin1String("Uacute;"), u'Ú'},  {QLatin1String("Ntilde;"), u'Ñ'},
    {QLatin1String("uuml;"), u'ü'},    {QLatin1String("Uuml;"), u'Ü'},    {QLatin1String("laquo;"), u'«'},
    {QLatin1String("raquo;"), u'»'},   {QLatin1String("iexcl;"), u'¡'},   {QLatin1String("iquest;"), u'¿'},
};

// Rewrites every "&" that `decode(text, at, &length)` reads a character at (the reference
// being `length` units long); other text is copied.
template <typename Decode>
QString replacingReferences(const QString &text, Decode decode)
{
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0; at = text.indexOf(QLatin1Char('&'), at + 1)) {
        qsizetype length = 0;
        const std::optional<char32_t> c = decode(QStringView(text), at, &length);
        if (!c)
            continue;
        out += QStringView(text).sliced(copied, at - copied);
        out += QString::fromUcs4(&*c, 1);
        copied = at + length;
        at = copied - 1;
    }
    if (copied == 0)
        return text;
    out += QStringView(text).sliced(copied);
    return out;
}

std::optional<char32_t> namedReference(QStringView text, qsizetype at, qsizetype *length)
{
    const QStringView rest = text.sliced(at + 1);
    for (const NamedEntity &e : namedEntities)
        if (rest.startsWith(e.name)) {
            *length = e.name.size() + 1;
            return e.character;
        }
    return std::nullopt;
}

// "&#" then an optional lower-case "x", hexadecimal digits and ";": the value read in base 16
// after the x, else in base 10 (which letters spoil), when it is a Unicode scalar value.
std::optional<char32_t> numericReference(QStringView text, qsizetype at, qsizetype *length)
{
    qsizetype i = at + 1;
    if (i >= text.size() || text[i] != QLatin1Char('#'))
        return std::nullopt;
    ++i;
    const auto digitsFrom = [&](qsizetype from) {
        qsizetype end = from;
        while (end < text.size() && hexValue(text[end]) >= 0)
            ++end;
        return end;
    };
    bool hex = false;
    qsizetype start = i, end = digitsFrom(i);
    if (end == start && i < text.size() && text[i] == QLatin1Char('x')) {
        hex = true;
        start = i + 1;
        end = digitsFrom(start);
    }
    if (end == start || end >= text.size() || text[end] != QLatin1Char(';'))
        return std::nullopt;
    quint64 value = 0;
    for (qsizetype k = start; k < end; ++k) {
        const int d = hexValue(text[k]);
        if (!hex && d > 9)
            return std::nullopt;
        value = value * (hex ? 16 : 10) + quint64(d);
        if (value > 0xFFFFFFFFu)
            return std::nullopt; // not an unsigned 32-bit number
    }
    if (value >= 0x110000 || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    *length = end + 1 - at;
    return char32_t(value);
}

std::optional<char32_t> ampersandReference(QStringView text, qsizetype at, qsizetype *length)
{
    if (!text.sliced(at + 1).startsWith(QLatin1String("amp;")))
        return std::nullopt;
    *length = 5;
    return U'&';
}

bool staysInUrl(char32_t cp)
{
    if (cp == U'-' || cp == U'.' || cp == U'_' || cp == U'~')
        return true;
    switch (QChar::category(cp)) {
    case QChar::Letter_Uppercase: case QChar::Letter_Lowercase: case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier: case QChar::Letter_Other:
    case QChar::Mark_NonSpacing: case QChar::Mark_SpacingCombining: case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit: case QChar::Number_Letter: case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

} // namespace

QString base64Encode(const QString &text) { return QString::fromLatin1(Support::utf8(text).toBase64()); }

namespace {

// Appends the units of `s` that Base64 reads to `kept`, URL-safe ones as the standard ones.
void keepBase64(QStringView s, QByteArray &kept)
{
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' || u == '/' || u == '=')
            kept += char(u);
        else if (u == '-')
            kept += '+';
        else if (u == '_')
            kept += '/';
    }
}

// What the kept units of a text of `units` units (white space at its ends not counted) decode to.
std::optional<QString> decodeKeptBase64(QByteArray kept, qsizetype units)
{
    // Padded by what the alphabet kept: counting line breaks too, Base64 split over lines (as
    // mail and PEM write it) was padded past its need and refused. A text with nothing of the
    // alphabet pads by its own length, as it always did.
    for (qsizetype n = kept.isEmpty() ? units : kept.size(); n % 4 != 0; ++n)
        kept += '=';
    // Decoded in the buffer it reads: no second copy of the bytes.
    const auto decoded = QByteArray::fromBase64Encoding(std::move(kept), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return Support::textFromBytes(*decoded);
}

} // namespace

std::optional<QString> base64Decode(const QString &text)
{
    // Read in place: a copy of a long text would double what decoding holds.
    const QStringView s = QStringView(text).trimmed();
    QByteArray kept;
    kept.reserve(s.size() + 3);
    keepBase64(s, kept);
    return decodeKeptBase64(std::move(kept), s.size());
}

QString urlEncode(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        char32_t cp = text[i].unicode();
        qsizetype units = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        } else if (text[i].isSurrogate()) {
            return text; // a lone surrogate has no UTF-8 form
        }
        if (staysInUrl(cp)) {
            out += QStringView(text).sliced(i, units);
        } else {
            for (const char byte : QStringView(text).sliced(i, units).toUtf8()) {
                const auto b = static_cast<unsigned char>(byte);
                out += QLatin1Char('%');
                out += QLatin1Char(upperHex[b >> 4]);
                out += QLatin1Char(upperHex[b & 15]);
            }
        }
        i += units;
    }
    return out;
}

namespace {

// Appends the bytes `text` stands for to `bytes`: "+" a space, "%XX" its byte, the rest its
// UTF-8. False at a "%" without two hexadecimal digits after it.
bool appendUrlBytes(QStringView text, QByteArray &bytes)
{
    qsizetype plain = 0; // start of the text not yet turned into bytes
    const auto flush = [&](qsizetype end) { bytes += text.sliced(plain, end - plain).toUtf8(); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('+')) {
            flush(i);
            bytes += ' ';
            plain = i + 1;
        } else if (c == QLatin1Char('%')) {
            if (i + 2 >= text.size())
                return false;
            const int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi < 0 || lo < 0)
                return false;
            flush(i);
            bytes += char(hi << 4 | lo);
            i += 2;
            plain = i + 1;
        }
    }
    flush(text.size());
    return true;
}

// Appends `bytes` read as UTF-8 to `out`; false when they are not UTF-8 (a byte order mark is
// kept as a character).
bool appendUtf8(QByteArrayView bytes, QString &out)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    out += utf8.decode(bytes);
    return !utf8.hasError();
}

} // namespace

QString urlDecode(const QString &text)
{
    if ((!text.contains(QLatin1Char('%')) && !text.contains(QLatin1Char('+'))) || Support::hasLoneSurrogate(text))
        return text; // nothing to decode, or not UTF-8 text
    QByteArray bytes;
    bytes.reserve(text.size());
    QString decoded;
    if (!appendUrlBytes(text, bytes) || !appendUtf8(bytes, decoded))
        return text;
    return decoded;
}

QString htmlEncode(const QString &text)
{
    return replacingUnits(text, [](QChar c) {
        switch (c.unicode()) {
        case '&': return QLatin1String("&amp;");
        case '<': return QLatin1String("&lt;");
        case '>': return QLatin1String("&gt;");
        case '"': return QLatin1String("&quot;");
        case '\'': return QLatin1String("&#39;");
        default: return QLatin1String();
        }
    });
}

QString htmlDecode(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    // Three passes in this order, so that "&amp;lt;" comes out as "&lt;": one level only.
    QString out = replacingReferences(text, namedReference);
    out = replacingReferences(out, numericReference);
    return replacingReferences(out, ampersandReference);
}

QString escapeString(const QString &text)
{
    return replacingUnits(text, [](QChar c) {
        switch (c.unicode()) {
        case '\\': return QLatin1String("\\\\");
        case '"': return QLatin1String("\\\"");
        case '\n': return QLatin1String("\\n");
        case '\t': return QLatin1String("\\t");
        case '\r': return QLatin1String("\\r");
        default: return QLatin1String();
        }
    });
}

QString unescapeString(const QString &text)
{
    if (!text.contains(QLatin1Char('\\')))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[++i];
        switch (next.unicode()) {
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '0': out += QChar(u'\0'); break;
        default: out += next; break;
        }
    }
    return out;
}

QString toHex(const QString &text)
{
    const QByteArray bytes = Support::utf8(text);
    QString out;
    out.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += QLatin1Char(upperHex[b >> 4]);
        out += QLatin1Char(upperHex[b & 15]);
    }
    return out;
}

namespace {

// Hexadecimal digits read in pairs into bytes, a run of text after another.
struct HexBytes {
    QByteArray bytes;
    int high = -1; // a digit waiting for its pair
    bool fullWidth = false;

    void read(QStringView text)
    {
        for (QChar c : text) {
            const int v = hexValue(c);
            if (v < 0) {
                fullWidth = fullWidth || isFullWidthHexDigit(c);
                continue;
            }
            if (high < 0) {
                high = v;
            } else {
                bytes += char(high << 4 | v);
                high = -1;
            }
        }
    }
    std::optional<QString> text() const
    {
        // A full-width digit counts as a digit but reads as no byte: either way the text fails.
        if (high >= 0 || fullWidth)
            return std::nullopt;
        return Support::textFromBytes(bytes);
    }
};

} // namespace

std::optional<QString> fromHex(const QString &text)
{
    HexBytes hex;
    hex.bytes.reserve(text.size() / 2);
    hex.read(text);
    return hex.text();
}

QString rot13(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= 'a' && u <= 'z')
            c = QChar(char16_t('a' + (u - 'a' + 13) % 26));
        else if (u >= 'A' && u <= 'Z')
            c = QChar(char16_t('A' + (u - 'A' + 13) % 26));
    }
    return out;
}

// ---- Over a snapshot's pieces, a part at a time

namespace {

// Where each transform may cut (Support::forEachPart): never inside a surrogate pair; entities
// are read only across ASCII letters and digits, "&", "#" and ";", so no pass of their decoding
// reaches past any other unit; an escape takes the unit after its backslash; "%XX" goes on
// only into hexadecimal digits.
bool referenceCut(QChar before, QChar after)
{
    const char16_t b = before.unicode();
    const bool inReference = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '&' || b == '#' || b == ';';
    return !inReference && Support::outsidePair(before, after);
}
bool escapeCut(QChar before, QChar after) { return before != QLatin1Char('\\') && Support::outsidePair(before, after); }
bool percentCut(QChar before, QChar after) { return hexValue(after) < 0 && Support::outsidePair(before, after); }

// Whether the text holds a lone surrogate, and whether it holds "%" or "+".
struct UrlScan {
    bool loneSurrogate = false, escapes = false, stopped = false;
};
UrlScan scanForUrl(const TextSnapshot &text, TextRange range)
{
    UrlScan scan;
    scan.stopped = !Support::forEachPart(text, range, Support::outsidePair, [&](QStringView p) {
        scan.escapes = scan.escapes || p.contains(QLatin1Char('%')) || p.contains(QLatin1Char('+'));
        scan.loneSurrogate = Support::hasLoneSurrogate(p);
        return !scan.loneSurrogate;
    }) && !scan.loneSurrogate;
    return scan;
}

// Appends the Base64 of `bytes` to `out`.
void appendBase64(QByteArrayView bytes, Support::PartsResult &out)
{
    out += QString::fromLatin1(QByteArray::fromRawData(bytes.data(), bytes.size()).toBase64());
}

} // namespace

namespace Pieces {

TextSnapshot base64Encode(const TextSnapshot &text, TextRange range)
{
    // The UTF-8 first counted, so that the result is made at its size.
    const auto bytesOf = [](QStringView p) { return Support::utf8(QString::fromRawData(p.data(), p.size())); };
    qint64 total = 0;
    if (!Support::forEachPart(text, range, Support::outsidePair, [&](QStringView p) {
            total += bytesOf(p).size();
            return true;
        }))
        return TextSnapshot();
    return Support::madeInParts(qsizetype((total + 2) / 3 * 4), [&](Support::PartsResult &out) {
        QByteArray pending; // bytes of a quantum that goes on in the next part
        if (!Support::forEachPart(text, range, Support::outsidePair, [&](QStringView p) {
                QByteArray bytes = bytesOf(p);
                if (!pending.isEmpty())
                    bytes.prepend(pending);
                const qsizetype whole = bytes.size() / 3 * 3;
                appendBase64(QByteArrayView(bytes).first(whole), out);
                pending = bytes.sliced(whole);
                return true;
            }))
            return false;
        appendBase64(pending, out);
        return true;
    });
}

std::optional<QString> base64Decode(const TextSnapshot &text, TextRange range)
{
    // White space at the ends is not read (QStringView::trimmed).
    const TextRange r = range.clamped(text.length());
    qint64 start = r.location, end = r.end();
    text.forEachChunk(r, [&](QStringView c) {
        for (const QChar u : c) {
            if (!u.isSpace())
                return false;
            ++start;
        }
        return true;
    });
    while (end > start && text.at(end - 1).isSpace())
        --end;
    const TextRange trimmed(start, end - start);
    QByteArray kept;
    kept.reserve(qsizetype(trimmed.length) + 3);
    bool stopped = false;
    text.forEachChunk(trimmed, [&](QStringView c) {
        keepBase64(c, kept);
        stopped = WorkStop::requested();
        return !stopped;
    });
    if (stopped)
        return QString();
    return decodeKeptBase64(std::move(kept), qsizetype(trimmed.length));
}

TextSnapshot urlEncode(const TextSnapshot &text, TextRange range)
{
    const UrlScan scan = scanForUrl(text, range);
    if (scan.stopped)
        return TextSnapshot();
    if (scan.loneSurrogate)
        return TextSnapshot(text.text(range.clamped(text.length()))); // as the flat one: unchanged
    return Support::mapParts(text, range, Support::outsidePair, TextTransforms::urlEncode, Support::unitsOf(text, range));
}

QString urlDecode(const TextSnapshot &text, TextRange range)
{
    const TextRange r = range.clamped(text.length());
    const UrlScan scan = scanForUrl(text, r);
    if (scan.stopped)
        return QString();
    if (!scan.escapes || scan.loneSurrogate)
        return text.text(r);
    QString out;
    out.reserve(qsizetype(r.length));
    QByteArray bytes; // what the parts read stand for, less the UTF-8 already decoded
    bool failed = false;
    const bool done = Support::forEachPart(text, r, percentCut, [&](QStringView p) {
        const qsizetype complete = appendUrlBytes(p, bytes) ? TextCodec::wholeUTF8Sequences(bytes) : -1;
        failed = complete < 0 || !appendUtf8(QByteArrayView(bytes).first(complete), out);
        bytes.remove(0, std::max<qsizetype>(complete, 0));
        return !failed;
    });
    if (!done && !failed)
        return QString();
    if (failed || !appendUtf8(bytes, out)) {
        out = QString(); // let go before the copy
        return text.text(r); // not percent-encoded UTF-8: unchanged
    }
    return out;
}

TextSnapshot htmlEncode(const TextSnapshot &text, TextRange range)
{
    const qsizetype n = Support::unitsOf(text, range);
    return Support::mapParts(text, range, Support::outsidePair, TextTransforms::htmlEncode, n + n / 8);
}

TextSnapshot htmlDecode(const TextSnapshot &text, TextRange range)
{
    return Support::mapParts(text, range, referenceCut, TextTransforms::htmlDecode, Support::unitsOf(text, range));
}

TextSnapshot escapeString(const TextSnapshot &text, TextRange range)
{
    const qsizetype n = Support::unitsOf(text, range);
    return Support::mapParts(text, range, Support::outsidePair, TextTransforms::escapeString, n + n / 8);
}

TextSnapshot unescapeString(const TextSnapshot &text, TextRange range)
{
    return Support::mapParts(text, range, escapeCut, TextTransforms::unescapeString, Support::unitsOf(text, range));
}

TextSnapshot toHex(const TextSnapshot &text, TextRange range)
{
    return Support::madeInParts(Support::unitsOf(text, range) * 3, [&](Support::PartsResult &out) {
        return Support::forEachPart(text, range, Support::outsidePair, [&](QStringView p) {
            const QString hex = TextTransforms::toHex(QString::fromRawData(p.data(), p.size()));
            if (!hex.isEmpty() && !out.isEmpty())
                out += QLatin1Char(' ');
            out += hex;
            return true;
        });
    });
}

std::optional<QString> fromHex(const TextSnapshot &text, TextRange range)
{
    HexBytes hex;
    hex.bytes.reserve(Support::unitsOf(text, range) / 2);
    bool stopped = false;
    text.forEachChunk(range.clamped(text.length()), [&](QStringView c) {
        hex.read(c);
        stopped = WorkStop::requested();
        return !stopped;
    });
    if (stopped)
        return QString();
    return hex.text();
}

TextSnapshot rot13(const TextSnapshot &text, TextRange range)
{
    return Support::mapParts(text, range, Support::outsidePair, TextTransforms::rot13, Support::unitsOf(text, range));
}

}

}
