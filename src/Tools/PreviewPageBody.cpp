#include "Tools/PreviewPageBody.h"

#include <QStringView>

#include <algorithm>
#include <optional>
#include <utility>

// Named: the reader's state, a class of the header's, holds an encoder.
namespace PreviewPageWriting {

// Writes UTF-16 units as UTF-8 through `put(bytes, count)`, a chunk at a time; with `json`, as
// the inside of a JSON string that is safe in a script element (scriptJSON). A high surrogate
// at the end of a chunk waits for the next one; a lone surrogate becomes U+FFFD, or its \u
// escape in JSON.
template <typename Put>
class PageUtf8Encoder
{
public:
    PageUtf8Encoder(bool json, Put put) : json_(json), put_(std::move(put)) {}

    void add(QStringView units)
    {
        for (const QChar ch : units) {
            const char16_t u = ch.unicode();
            if (high_) {
                const char16_t first = std::exchange(high_, 0);
                if (QChar::isLowSurrogate(u)) {
                    point(QChar::surrogateToUcs4(first, u));
                    continue;
                }
                lone(first);
            }
            if (QChar::isHighSurrogate(u))
                high_ = u;
            else if (QChar::isLowSurrogate(u))
                lone(u);
            else
                point(u);
        }
    }
    void finish()
    {
        if (high_)
            lone(std::exchange(high_, 0));
    }

private:
    void escape(char16_t u)
    {
        static const char digits[] = "0123456789abcdef";
        const char out[6] = {'\\', 'u', digits[u >> 12], digits[(u >> 8) & 15], digits[(u >> 4) & 15], digits[u & 15]};
        put_(out, 6);
    }
    void lone(char16_t u)
    {
        if (json_)
            escape(u);
        else
            point(0xfffd);
    }
    void point(char32_t c)
    {
        if (json_) {
            const char *pair = nullptr;
            switch (c) {
            case u'"': pair = "\\\""; break;
            case u'\\': pair = "\\\\"; break;
            case u'\n': pair = "\\n"; break;
            case u'\r': pair = "\\r"; break;
            case u'\t': pair = "\\t"; break;
            case u'\b': pair = "\\b"; break;
            case u'\f': pair = "\\f"; break;
            default: break;
            }
            if (pair) {
                put_(pair, 2);
                return;
            }
            // "<" would let "</script>" end the page's script; U+2028/2029 end a line in older
            // engines.
            if (c < 0x20 || c == u'<' || c == 0x2028 || c == 0x2029) {
                escape(char16_t(c));
                return;
            }
        }
        char out[4];
        if (c < 0x80) {
            out[0] = char(c);
            put_(out, 1);
        } else if (c < 0x800) {
            out[0] = char(0xc0 | (c >> 6));
            out[1] = char(0x80 | (c & 0x3f));
            put_(out, 2);
        } else if (c < 0x10000) {
            out[0] = char(0xe0 | (c >> 12));
            out[1] = char(0x80 | ((c >> 6) & 0x3f));
            out[2] = char(0x80 | (c & 0x3f));
            put_(out, 3);
        } else {
            out[0] = char(0xf0 | (c >> 18));
            out[1] = char(0x80 | ((c >> 12) & 0x3f));
            out[2] = char(0x80 | ((c >> 6) & 0x3f));
            out[3] = char(0x80 | (c & 0x3f));
            put_(out, 4);
        }
    }

    bool json_;
    Put put_;
    char16_t high_ = 0;
};

// Counts what an encoder writes.
struct CountInto {
    qint64 *size;
    void operator()(const char *, qsizetype n) const { *size += n; }
};

struct AppendInto {
    QByteArray *out;
    void operator()(const char *bytes, qsizetype n) const { out->append(bytes, n); }
};

}

using PreviewPageWriting::AppendInto;
using PreviewPageWriting::CountInto;
using PreviewPageWriting::PageUtf8Encoder;

namespace {

// Units of a text encoded at once by a reader: its bytes come a little at a time.
constexpr qint64 readerSliceUnits = 16 * 1024;

qint64 encodedSize(const TextSnapshot &text, TextRange range, bool json)
{
    qint64 size = 0;
    PageUtf8Encoder counter(json, CountInto{&size});
    text.forEachChunkRead(range, [&counter](QStringView chunk) {
        counter.add(chunk);
        return true;
    });
    counter.finish();
    return size;
}

}

void PreviewPageBody::appendBytes(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    // Literal parts in a row are one.
    if (!parts_.empty() && !parts_.back().isText) {
        parts_.back().bytes.append(bytes);
    } else {
        Part part;
        part.bytes = bytes.toByteArray();
        parts_.push_back(std::move(part));
    }
    size_ += bytes.size();
}

void PreviewPageBody::appendText(const TextSnapshot &text, TextRange range, bool json)
{
    if (range.length <= 0)
        return;
    Part part;
    part.isText = true;
    part.text = text;
    part.range = range;
    part.json = json;
    size_ += encodedSize(text, range, json);
    parts_.push_back(std::move(part));
}

void PreviewPageBody::appendScriptJSON(const TextSnapshot &text, TextRange range)
{
    appendBytes("[\"");
    appendText(text, range, true);
    appendBytes("\"]");
}

QByteArray PreviewPageBody::bytes() const
{
    QByteArray out;
    out.reserve(size_);
    for (const Part &part : parts_) {
        if (!part.isText) {
            out += part.bytes;
            continue;
        }
        PageUtf8Encoder writer(part.json, AppendInto{&out});
        part.text.forEachChunkRead(part.range, [&writer](QStringView chunk) {
            writer.add(chunk);
            return true;
        });
        writer.finish();
    }
    return out;
}

void PreviewPageBody::appendUtf8(QByteArray &out, const TextSnapshot &text, TextRange range, bool json)
{
    const qint64 size = encodedSize(text, range, json);
    // With room for the short end of a page that may follow, which then moves nothing.
    out.reserve(out.size() + size + 64 * 1024);
    PageUtf8Encoder writer(json, AppendInto{&out});
    text.forEachChunkRead(range, [&writer](QStringView chunk) {
        writer.add(chunk);
        return true;
    });
    writer.finish();
}

struct PreviewPageBody::Reader::State {
    std::shared_ptr<const PreviewPageBody> body;
    size_t part = 0;
    // Bytes into a literal part, units into a text.
    qint64 at = 0;
    // What the encoder wrote past the last read.
    QByteArray pending;
    qsizetype pendingAt = 0;
    std::optional<PageUtf8Encoder<AppendInto>> encoder;

    // Writes more of the current part into `pending`; false at the body's end.
    bool produce()
    {
        pending.clear();
        pendingAt = 0;
        while (part < body->parts_.size()) {
            const Part &p = body->parts_[part];
            if (!p.isText) {
                // A literal part is handed over as it is (shared, not copied).
                pending = p.bytes;
                ++part;
                at = 0;
                return true;
            }
            if (!encoder)
                encoder.emplace(p.json, AppendInto{&pending});
            const qint64 end = p.range.location + p.range.length;
            if (p.range.location + at < end) {
                const qint64 n = std::min(readerSliceUnits, end - (p.range.location + at));
                p.text.forEachChunkRead(TextRange(p.range.location + at, n), [this](QStringView chunk) {
                    encoder->add(chunk);
                    return true;
                });
                at += n;
            } else {
                encoder->finish();
                encoder.reset();
                ++part;
                at = 0;
            }
            if (!pending.isEmpty())
                return true;
        }
        return false;
    }
};

PreviewPageBody::Reader::Reader(std::shared_ptr<const PreviewPageBody> body) : state_(std::make_unique<State>())
{
    state_->body = std::move(body);
}

PreviewPageBody::Reader::~Reader() = default;

QByteArray PreviewPageBody::Reader::read(qint64 max)
{
    QByteArray out;
    State &s = *state_;
    while (out.size() < max) {
        if (s.pendingAt == s.pending.size() && !s.produce())
            break;
        const qsizetype n = qsizetype(std::min<qint64>(max - out.size(), s.pending.size() - s.pendingAt));
        // A whole block taken at once is shared rather than copied.
        if (out.isEmpty() && s.pendingAt == 0 && n == s.pending.size())
            out = s.pending;
        else
            out.append(s.pending.constData() + s.pendingAt, n);
        s.pendingAt += n;
    }
    return out;
}

void PreviewPageBody::Reader::skip(qint64 count)
{
    State &s = *state_;
    while (count > 0) {
        if (s.pendingAt == s.pending.size() && !s.produce())
            return;
        const qsizetype n = qsizetype(std::min<qint64>(count, s.pending.size() - s.pendingAt));
        s.pendingAt += n;
        count -= n;
    }
}
