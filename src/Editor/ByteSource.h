#pragma once
// Decoding bytes that are read a piece at a time, so that a file's bytes need not be held whole
// beside the text they become; or, handed on a slice at a time, so that the text need not be
// held whole either.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

#include "Editor/TextEncoding.h"

class ByteSource
{
public:
    virtual ~ByteSource() = default;
    // The bytes from `offset` on: all that are left, or a piece of at least one of them (a
    // piece may end anywhere, inside a sequence too); empty past the end and after a read error
    // (which the source's owner answers for). Valid until the next call. Decoding may go over
    // the bytes more than once (a guess that fails starts again from the first byte).
    virtual QByteArrayView from(qint64 offset) = 0;
    // How many bytes there are likely to be, to size the text ahead; the reads decide.
    virtual qint64 expectedSize() const = 0;
    // Told before each reading of the bytes as text (a guess that fails reads them again in
    // another encoding): `wide` when it is UTF-16, whose text has half as many units as there
    // are bytes. A source that admits more bytes for UTF-16 holds any other reading to fewer.
    virtual void readingAs(bool wide) { Q_UNUSED(wide); }
};

// What a decoding is for: a document, whatever its bytes, or only text (TextCodec::decodeText:
// bytes the editor would open as binary are answered without converting them where that is
// known from their first bytes).
enum class DecodeFor { document, textOnly };

// TextCodec::decode over a source; the text is the only large buffer it holds. For text only,
// bytes that open as binary come back without their text, as TextCodec::decodeText answers.
DecodedText decodeSource(ByteSource &source, const std::optional<TextEncodingOption> &forced,
                         const TextCodec::Settings &settings, DecodeFor purpose = DecodeFor::document);

// TextCodec::convert over a source: its bytes in `charset`, or nothing when one does not convert;
// no mark or line break is touched. The text is the only large buffer it holds.
std::optional<QString> convertSource(ByteSource &source, const QByteArray &charset);

// Takes a decoded text a slice at a time. Each slice ends just after a line feed, but the last,
// which holds what follows the last line feed (and may be empty), and those of a line of a
// mebiunit or more, which comes in several slices; line breaks are already "\n".
class TextSlices
{
public:
    virtual ~TextSlices() = default;
    // The text starts (again): slices taken before belong to an attempt that failed part way
    // (bytes the first guess could not convert) and are to be dropped.
    virtual void restart() = 0;
    // The next units of the text; valid only during the call.
    virtual void take(QStringView slice) = 0;
};

// decodeSource, its text handed to `out` a slice at a time instead of returned (the answer's text
// is empty): the slices of the last attempt joined are decodeSource's text; the rest of the
// answer is decodeSource's. Holds about one piece of the source and the line it ends inside.
// For text only, an answer that `looksBinary` is no text: whatever `out` took is to be dropped.
DecodedText decodeSourceInSlices(ByteSource &source, const std::optional<TextEncodingOption> &forced,
                                 const TextCodec::Settings &settings, TextSlices &out,
                                 DecodeFor purpose = DecodeFor::document);
