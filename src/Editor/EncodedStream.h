#pragma once
// A text encoded for saving a slice at a time, so neither a transfer nor a save holds the whole
// of its bytes, nor a flat copy of the text: the slices are cut after line feeds, and a line
// much longer than a slice (a one-line JSON of 150 MB) between two characters, never inside a
// surrogate pair. The program's encodings keep no state from one character to the next, so the
// slices joined are the bytes TextCodec::encode gives for the whole; only the first carries the
// byte-order mark. A few slices ahead are copied out of the snapshot and encoded at once on
// other threads.
// Holds the snapshot (shared, not copied); any one thread.
#include <QByteArray>
#include <QString>

#include <deque>
#include <future>

#include "Editor/ReadSizes.h"
#include "Editor/TextEncoding.h"
#include "Platform/SafeFile.h"
#include "Text/TextSnapshot.h"

class EncodedStream
{
public:
    EncodedStream(TextSnapshot text, TextEncodingOption option, LineEnding lineEnding, bool allowLossy = false);
    EncodedStream(const QString &text, TextEncodingOption option, LineEnding lineEnding, bool allowLossy = false);
    ~EncodedStream();
    EncodedStream(const EncodedStream &) = delete;
    EncodedStream &operator=(const EncodedStream &) = delete;

    // The next bytes, at most `max` (at least 1); empty at the end. Throws TextCodec::EncodeError.
    QByteArray read(qsizetype max);
    // Back to the first byte.
    void rewind();
    // The rest as the atomic writers take it, a slice at a time; the stream must outlive it.
    SafeFile::PieceSource pieces();

    // Throws TextCodec::EncodeError when the encoding cannot hold the text; keeps none of the
    // bytes, one slice at a time.
    static void check(const TextSnapshot &text, const TextEncodingOption &option, LineEnding lineEnding);

    // Units of text encoded at once (ReadSizes' `encodeSlice`, these unless a test set another):
    // a long line makes a slice longer, to its line feed, or to `longestSlice` units where the
    // line runs on past that.
    static constexpr qsizetype sliceUnits = ReadSizes().encodeSlice;
    static constexpr qsizetype longestSlice = 4 * sliceUnits;
    // Slices encoded at once.
    static constexpr int sliceJobs = 4;

private:
    // The end of the slice of `text` that starts at `from`, slices of `units`.
    static qint64 sliceEnd(const TextSnapshot &text, qint64 from, qsizetype units);
    // Starts encoding the next slices.
    void encodeAhead();

    TextSnapshot text_;
    TextEncodingOption option_;
    LineEnding lineEnding_;
    bool allowLossy_;
    qsizetype sliceUnits_;
    bool started_ = false;
    qint64 encoded_ = 0; // units of the text handed to an encoding job
    std::deque<std::future<QByteArray>> ahead_;
    QByteArray pending_;
    qsizetype taken_ = 0; // bytes of pending_ already read
};
