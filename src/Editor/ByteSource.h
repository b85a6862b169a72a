#pragma once
// Decoding bytes that are read a piece at a time, so that a file's bytes need not be held whole
// beside the text they become.
#include <QByteArrayView>

#include <optional>

#include "Editor/TextEncoding.h"

class ByteSource
{
public:
    virtual ~ByteSource() = default;
    // The bytes from `offset` on: all that are left, or a piece of at least 16 of them; empty
    // past the end and after a read error (which the source's owner answers for). Valid until
    // the next call. Decoding may go over the bytes more than once (a guess that fails starts
    // again from the first byte).
    virtual QByteArrayView from(qint64 offset) = 0;
    // How many bytes there are likely to be, to size the text ahead; the reads decide.
    virtual qint64 expectedSize() const = 0;
};

// TextCodec::decode over a source; the text is the only large buffer it holds.
DecodedText decodeSource(ByteSource &source, const std::optional<TextEncodingOption> &forced,
                         const TextCodec::Settings &settings);
