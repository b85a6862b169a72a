#pragma once
// A text encoded for saving a slice at a time, so a transfer never holds the whole of its bytes:
// the slices are cut after line feeds (every encoding of the table is stateless there, so the
// slices joined are the bytes TextCodec::encode gives for the whole), and only the first
// carries the byte-order mark. Holds the text itself (shared, not copied); any one thread.
#include <QByteArray>
#include <QString>

#include "Editor/TextEncoding.h"

class EncodedStream
{
public:
    EncodedStream(QString text, TextEncodingOption option, LineEnding lineEnding, bool allowLossy = false);

    // The next bytes, at most `max` (at least 1); empty at the end. Throws TextCodec::EncodeError.
    QByteArray read(qsizetype max);
    // Back to the first byte.
    void rewind();

    // Throws TextCodec::EncodeError when the encoding cannot hold the text; keeps none of the
    // bytes, one slice at a time.
    static void check(QStringView text, const TextEncodingOption &option, LineEnding lineEnding);

    // Units of text encoded at once: a long line makes a slice longer, to its line feed.
    static constexpr qsizetype sliceUnits = qsizetype(1) << 20;

private:
    // The end of the slice that starts at `from`.
    static qsizetype sliceEnd(QStringView text, qsizetype from);

    QString text_;
    TextEncodingOption option_;
    LineEnding lineEnding_;
    bool allowLossy_;
    bool started_ = false;
    qsizetype encoded_ = 0; // units of the text already encoded
    QByteArray pending_;
    qsizetype taken_ = 0; // bytes of pending_ already read
};
