#include "Editor/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringEncoder>

#include <algorithm>

namespace {

const QString &textPlain()
{
    static const QString format = QStringLiteral("text/plain");
    return format;
}

// Whether `units` holds any surrogate, read a block at a time so the compiler can vectorize it.
bool holdsSurrogate(QStringView units)
{
    const char16_t *s = units.utf16();
    const qsizetype n = units.size();
    constexpr qsizetype block = 256;
    qsizetype i = 0;
    for (; i + block <= n; i += block) {
        unsigned any = 0;
        for (qsizetype j = 0; j < block; ++j)
            any |= unsigned((s[i + j] & 0xF800) == 0xD800);
        if (any)
            return true;
    }
    for (; i < n; ++i)
        if ((s[i] & 0xF800) == 0xD800)
            return true;
    return false;
}

char *putCodePoint(char *at, char32_t c)
{
    if (c < 0x80) {
        *at++ = char(c);
    } else if (c < 0x800) {
        *at++ = char(0xC0 | (c >> 6));
        *at++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *at++ = char(0xE0 | (c >> 12));
        *at++ = char(0x80 | ((c >> 6) & 0x3F));
        *at++ = char(0x80 | (c & 0x3F));
    } else {
        *at++ = char(0xF0 | (c >> 18));
        *at++ = char(0x80 | ((c >> 12) & 0x3F));
        *at++ = char(0x80 | ((c >> 6) & 0x3F));
        *at++ = char(0x80 | (c & 0x3F));
    }
    return at;
}

// Writes the UTF-8 of `range` of `text` at `at` and returns its end: at most three bytes a unit,
// and three more for a high surrogate that ended the units before (`high`, which carries one
// that ends these to the next call).
char *putUtf8(const TextSnapshot &text, TextRange range, char *at, char16_t &high)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    text.forEachChunk(range, [&](QStringView chunk) {
        if (!high && !holdsSurrogate(chunk)) {
            at = encoder.appendToBuffer(at, chunk);
            return true;
        }
        // Pieces with surrogates, unit by unit: a pair may be split between two pieces.
        for (const QChar c : chunk) {
            const char16_t u = c.unicode();
            if (high && QChar::isLowSurrogate(u)) {
                at = putCodePoint(at, QChar::surrogateToUcs4(high, u));
                high = 0;
                continue;
            }
            if (high)
                at = putCodePoint(at, QChar::ReplacementCharacter);
            high = 0;
            if (QChar::isHighSurrogate(u))
                high = u;
            else
                at = putCodePoint(at, QChar::isLowSurrogate(u) ? char32_t(QChar::ReplacementCharacter) : char32_t(u));
        }
        return true;
    });
    return at;
}

// The text a slice at a time, as utf8() or QString::toLatin1() would give the whole.
class SliceReader : public SelectionText::Reader
{
public:
    SliceReader(TextSnapshot text, SelectionText::Encoding encoding) : text_(std::move(text)), encoding_(encoding) {}

    bool atEnd() const override { return at_ == text_.length() && !high_; }

    QByteArray read(qsizetype maxBytes) override
    {
        const qint64 left = text_.length() - at_;
        QByteArray out(qsizetype(std::min<qint64>(maxBytes, left * 3 + 3)), Qt::Uninitialized);
        char *to = out.data();
        char *const end = to + out.size();
        if (encoding_ == SelectionText::Encoding::Latin1) {
            const qint64 n = std::min<qint64>(left, end - to);
            text_.forEachChunk(TextRange(at_, n), [&](QStringView chunk) {
                for (const QChar c : chunk)
                    *to++ = c.unicode() < 0x100 ? char(c.unicode()) : '?';
                return true;
            });
            at_ += n;
        } else {
            // Units that surely fit, over and over: each round fills most of what is left.
            while (at_ < text_.length() && end - to >= 6) {
                const qint64 n = std::min<qint64>(text_.length() - at_, (end - to - 3) / 3);
                to = putUtf8(text_, TextRange(at_, n), to, high_);
                at_ += n;
            }
            if (at_ == text_.length() && high_ && end - to >= 3) {
                to = putCodePoint(to, QChar::ReplacementCharacter);
                high_ = 0;
            }
        }
        out.truncate(to - out.constData());
        return out;
    }

private:
    TextSnapshot text_;
    SelectionText::Encoding encoding_;
    qint64 at_ = 0;
    char16_t high_ = 0;
};

} // namespace

ClipboardText::ClipboardText(TextSnapshot units) : units_(std::move(units)) { X11Selections::serve(); }

TextSnapshot ClipboardText::joined(const TextSnapshot &text, const std::vector<TextRange> &ranges)
{
    if (ranges.empty())
        return {};
    const TextRange span = TextRange::fromBounds(ranges.front().location, ranges.back().end());
    if (ranges.size() == 1)
        return text.slice(span);
    // The gaps between the ranges become line feeds.
    std::vector<TextRange> gaps, feeds;
    gaps.reserve(ranges.size() - 1);
    feeds.reserve(ranges.size() - 1);
    for (size_t i = 1; i < ranges.size(); ++i) {
        gaps.push_back(TextRange::fromBounds(ranges[i - 1].end() - span.location, ranges[i].location - span.location));
        feeds.emplace_back(qint64(i - 1), 1);
    }
    return text.slice(span).replacedAll(gaps, TextSnapshot(QString(qsizetype(feeds.size()), QLatin1Char('\n'))), feeds);
}

const ClipboardText *ClipboardText::onClipboard()
{
    return qobject_cast<const ClipboardText *>(QGuiApplication::clipboard()->mimeData());
}

QByteArray ClipboardText::utf8() const
{
    // Room for the longest encoding; only the pages written are ever taken.
    QByteArray out;
    out.resize(units_.length() * 3);
    char16_t high = 0;
    char *at = putUtf8(units_, TextRange(0, units_.length()), out.data(), high);
    if (high)
        at = putCodePoint(at, QChar::ReplacementCharacter);
    out.truncate(at - out.constData());
    out.squeeze();
    return out;
}

std::unique_ptr<SelectionText::Reader> ClipboardText::reader(Encoding encoding) const
{
    return std::make_unique<SliceReader>(units_, encoding);
}

bool ClipboardText::withheld() const
{
    return QCoreApplication::closingDown() && X11Selections::largestProperty() > 0
           && units_.length() > X11Selections::largestProperty();
}

QStringList ClipboardText::formats() const { return withheld() ? QStringList() : QStringList{textPlain()}; }

bool ClipboardText::hasFormat(const QString &mimeType) const { return mimeType == textPlain() && !withheld(); }

QVariant ClipboardText::retrieveData(const QString &mimeType, QMetaType type) const
{
    if (mimeType != textPlain() || withheld())
        return {};
    if (type.id() == QMetaType::QString)
        return units_.toString();
    return utf8();
}
