#include "Editor/EncodedStream.h"

#include <algorithm>
#include <limits>

namespace {

QByteArray encodeSlice(const TextSnapshot &text, TextRange range, const TextEncodingOption &option, LineEnding ending,
                       bool lossy, bool bom)
{
    // A slice inside one piece is read where it lies; only one across pieces is copied.
    qint64 pieceStart = 0;
    TextSnapshot::Window window;
    const QStringView piece = range.length > 0 ? text.pieceAt(range.location, &pieceStart, window) : QStringView();
    if (range.end() <= pieceStart + piece.size())
        return TextCodec::encode(piece.sliced(range.location - pieceStart, range.length), option, ending, lossy, bom);
    return TextCodec::encode(text.text(range), option, ending, lossy, bom);
}

}

EncodedStream::EncodedStream(TextSnapshot text, TextEncodingOption option, LineEnding lineEnding, bool allowLossy)
    : text_(std::move(text)), option_(std::move(option)), lineEnding_(lineEnding), allowLossy_(allowLossy),
      sliceUnits_(ReadSizes::current().encodeSlice)
{
}

EncodedStream::EncodedStream(const QString &text, TextEncodingOption option, LineEnding lineEnding, bool allowLossy)
    : EncodedStream(TextSnapshot(text), std::move(option), lineEnding, allowLossy)
{
}

EncodedStream::~EncodedStream() = default;

qint64 EncodedStream::sliceEnd(const TextSnapshot &text, qint64 from, qsizetype units)
{
    const qsizetype longest = 4 * units;
    // Just past the first line feed from a slice's length on, when one comes before the longest
    // slice's end; else there, one unit earlier if that would part a surrogate pair.
    const qint64 length = text.length();
    qint64 end = std::min(length, from + units);
    if (end == length)
        return end;
    const qint64 limit = std::min(length, from + longest);
    bool lineFeed = false;
    text.forEachChunk(TextRange(end, limit - end), [&end, &lineFeed](QStringView chunk) {
        const qsizetype at = chunk.indexOf(u'\n');
        if (at >= 0) {
            end += at + 1;
            lineFeed = true;
            return false;
        }
        end += chunk.size();
        return true;
    });
    if (lineFeed || end == length)
        return end;
    QChar before;
    text.copy(TextRange(end - 1, 1), &before);
    return before.isHighSurrogate() ? end - 1 : end;
}

void EncodedStream::encodeAhead()
{
    // An empty text still has its byte-order mark to give.
    for (int k = 0; k < sliceJobs && (!started_ || encoded_ < text_.length()); ++k) {
        const qint64 end = sliceEnd(text_, encoded_, sliceUnits_);
        ahead_.push_back(std::async(std::launch::async, [text = text_, range = TextRange(encoded_, end - encoded_),
                                                         option = option_, ending = lineEnding_,
                                                         lossy = allowLossy_, bom = !started_] {
            return encodeSlice(text, range, option, ending, lossy, bom);
        }));
        started_ = true;
        encoded_ = end;
    }
}

QByteArray EncodedStream::read(qsizetype max)
{
    max = std::max<qsizetype>(max, 1);
    while (taken_ == pending_.size() && (!started_ || !ahead_.empty() || encoded_ < text_.length())) {
        if (ahead_.empty())
            encodeAhead();
        std::future<QByteArray> next = std::move(ahead_.front());
        ahead_.pop_front();
        pending_ = next.get();
        taken_ = 0;
    }
    const qsizetype n = std::min(max, pending_.size() - taken_);
    QByteArray piece = taken_ == 0 && n == pending_.size() ? pending_ : pending_.sliced(taken_, n);
    taken_ += n;
    return piece;
}

SafeFile::PieceSource EncodedStream::pieces()
{
    return [this](QByteArray &bytes) {
        bytes = read(std::numeric_limits<qsizetype>::max());
        return !bytes.isEmpty();
    };
}

void EncodedStream::rewind()
{
    ahead_.clear(); // waits for the jobs still running
    encoded_ = 0;
    started_ = false;
    pending_ = QByteArray();
    taken_ = 0;
}

void EncodedStream::check(const TextSnapshot &text, const TextEncodingOption &option, LineEnding lineEnding)
{
    const qsizetype units = ReadSizes::current().encodeSlice;
    for (qint64 from = 0; from < text.length();) {
        const qint64 end = sliceEnd(text, from, units);
        encodeSlice(text, TextRange(from, end - from), option, lineEnding, false, false);
        from = end;
    }
}
