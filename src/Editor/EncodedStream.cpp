#include "Editor/EncodedStream.h"

#include <algorithm>

EncodedStream::EncodedStream(QString text, TextEncodingOption option, LineEnding lineEnding, bool allowLossy)
    : text_(std::move(text)), option_(std::move(option)), lineEnding_(lineEnding), allowLossy_(allowLossy)
{
}

qsizetype EncodedStream::sliceEnd(QStringView text, qsizetype from)
{
    const qsizetype limit = from + sliceUnits;
    if (limit >= text.size())
        return text.size();
    qsizetype lineFeed = text.sliced(from, sliceUnits).lastIndexOf(u'\n');
    if (lineFeed >= 0)
        return from + lineFeed + 1;
    lineFeed = text.indexOf(u'\n', limit);
    return lineFeed < 0 ? text.size() : lineFeed + 1;
}

QByteArray EncodedStream::read(qsizetype max)
{
    max = std::max<qsizetype>(max, 1);
    // An empty text still has its byte-order mark to give.
    while (taken_ == pending_.size() && (!started_ || encoded_ < text_.size())) {
        const qsizetype end = sliceEnd(text_, encoded_);
        pending_ = TextCodec::encode(QStringView(text_).sliced(encoded_, end - encoded_), option_, lineEnding_,
                                     allowLossy_, !started_);
        started_ = true;
        taken_ = 0;
        encoded_ = end;
    }
    const qsizetype n = std::min(max, pending_.size() - taken_);
    QByteArray piece = taken_ == 0 && n == pending_.size() ? pending_ : pending_.sliced(taken_, n);
    taken_ += n;
    return piece;
}

void EncodedStream::rewind()
{
    encoded_ = 0;
    started_ = false;
    pending_ = QByteArray();
    taken_ = 0;
}

void EncodedStream::check(QStringView text, const TextEncodingOption &option, LineEnding lineEnding)
{
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype end = sliceEnd(text, from);
        TextCodec::encode(text.sliced(from, end - from), option, lineEnding, false, false);
        from = end;
    }
}
