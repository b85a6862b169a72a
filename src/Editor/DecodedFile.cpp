#include "Editor/DecodedFile.h"

#include <QByteArray>

#include <algorithm>
#include <limits>

#include "Editor/ByteSource.h"
#include "Platform/SerialQueue.h"
#include "Syntax/LineIndex.h"

namespace {

// The open file's bytes, one piece in memory at a time. Asking again for the offset just read
// (decoding looks at the first piece before converting it) reads nothing.
class FilePieces final : public ByteSource
{
public:
    // No larger than the file (and one byte), so that many small files take little memory. A
    // `piece` of 0 is ReadSizes' own. Read other than as UTF-16, the file is held to `narrow`.
    FilePieces(SafeFile::Pieces &file, qint64 piece, qint64 narrow = std::numeric_limits<qint64>::max())
        : file_(file), narrow_(narrow), buffer_(qsizetype(std::clamp<qint64>(file.size() + 1, 1, piece > 0 ? piece : ReadSizes::current().filePiece)),
                               Qt::Uninitialized)
    {
    }

    QByteArrayView from(qint64 offset) override
    {
        if (offset != offset_) {
            const qint64 n = file_.read(offset, buffer_.data(), buffer_.size());
            offset_ = offset;
            length_ = std::max<qint64>(n, 0);
        }
        return QByteArrayView(buffer_.constData(), qsizetype(length_));
    }
    qint64 expectedSize() const override { return file_.size(); }
    void readingAs(bool wide) override
    {
        if (!wide)
            file_.narrowTo(narrow_);
    }

private:
    SafeFile::Pieces &file_;
    qint64 narrow_;
    QByteArray buffer_;
    qint64 offset_ = -1;
    qint64 length_ = 0;
};

// Bytes held whole, read as a file within a limit is: any reading but UTF-16 ends at once when
// they pass `narrow`.
class HeldBytes final : public ByteSource
{
public:
    HeldBytes(QByteArrayView bytes, qint64 narrow) : bytes_(bytes), limit_(narrow) {}
    QByteArrayView from(qint64 offset) override
    {
        return !tooLarge && offset < bytes_.size() ? bytes_.sliced(qsizetype(offset)) : QByteArrayView();
    }
    qint64 expectedSize() const override { return bytes_.size(); }
    void readingAs(bool wide) override
    {
        limit_.readingAs(wide);
        if (bytes_.size() > limit_.most())
            tooLarge = true;
    }

    bool tooLarge = false;

private:
    QByteArrayView bytes_;
    DecodedFile::ReadingLimit limit_;
};

}

DecodedFile DecodedFile::read(const QString &path, const std::optional<TextEncodingOption> &forced,
                              const TextCodec::Settings &settings, qint64 maxSize, qint64 piece, bool followLinks)
{
    DecodedFile out;
    out.file = SafeFile::readPiecesSettled(path, [&](SafeFile::Pieces &file) {
        out.decoded = DecodedText(); // an earlier attempt's text goes before the next is made
        out.decoded = decode(file, forced, settings, piece, maxSize);
    }, byteLimit(maxSize), followLinks);
    if (!out.file.ok())
        out.decoded = DecodedText();
    return out;
}

DecodedFile DecodedFile::readInSlices(const QString &path, const std::optional<TextEncodingOption> &forced,
                                      const TextCodec::Settings &settings, TextSlices &out, qint64 maxSize, qint64 piece)
{
    DecodedFile read;
    read.file = SafeFile::readPiecesSettled(path, [&](SafeFile::Pieces &file) {
        FilePieces source(file, piece, maxSize);
        read.decoded = decodeSourceInSlices(source, forced, settings, out);
    }, byteLimit(maxSize));
    if (!read.file.ok())
        read.decoded = DecodedText();
    return read;
}

DecodedFile::Converted DecodedFile::readConverted(const QString &path, const QByteArray &charset, qint64 maxSize,
                                                  bool followLinks, qint64 piece)
{
    Converted out;
    out.file = SafeFile::readPiecesSettled(path, [&](SafeFile::Pieces &file) {
        out.text.reset(); // an earlier attempt's text goes before the next is made
        FilePieces source(file, piece);
        out.text = convertSource(source, charset);
    }, maxSize, followLinks);
    if (!out.file.ok())
        out.text.reset();
    return out;
}

DecodedFile DecodedFile::read(const QString &path, const std::optional<TextEncodingOption> &forced)
{
    return read(path, forced, TextCodec::Settings::current());
}

DecodedText DecodedFile::decode(SafeFile::Pieces &file, const std::optional<TextEncodingOption> &forced,
                                const TextCodec::Settings &settings, qint64 piece, qint64 maxSize)
{
    FilePieces source(file, piece, maxSize);
    return decodeSource(source, forced, settings);
}

std::optional<DecodedText> DecodedFile::decodeBytes(QByteArrayView bytes, const TextCodec::Settings &settings,
                                                    qint64 maxSize, DecodeFor purpose)
{
    if (bytes.size() > byteLimit(maxSize))
        return std::nullopt;
    HeldBytes source(bytes, maxSize);
    DecodedText decoded = decodeSource(source, std::nullopt, settings, purpose);
    if (source.tooLarge)
        return std::nullopt;
    return decoded;
}

DecodedText DecodedFile::decodeKeeping(SafeFile::Pieces &file, const TextEncodingOption &own,
                                       const TextCodec::Settings &settings, qint64 piece, qint64 maxSize)
{
    DecodedText guessed = decode(file, std::nullopt, settings, piece, maxSize);
    if (guessed.encoding == own)
        return guessed;
    // UTF-8 read from the first byte (no mark was skipped) into ASCII alone came from ASCII
    // bytes, which `own` may read as they are.
    char first = 0; // an empty file reads none: no mark either
    file.read(0, &first, 1);
    if (guessed.encoding == TextEncodingOption::utf8() && uchar(first) < 0x80
        && QtPrivate::isAscii(QStringView(guessed.text)) && TextCodec::readsASCIIAsItself(own)) {
        guessed.encoding = own;
        guessed.looksBinary = false; // as for a forced encoding
        return guessed;
    }
    return keepingOwn(std::move(guessed), own, [&] { return decode(file, own, settings, piece, maxSize); });
}

DecodedText DecodedFile::keepingOwn(DecodedText guessed, const TextEncodingOption &own,
                                    const std::function<DecodedText()> &readOwn)
{
    if (guessed.encoding == own)
        return guessed;
    DecodedText kept = readOwn();
    if (kept.encoding == own && kept.text == guessed.text && kept.lineEnding == guessed.lineEnding)
        return kept;
    return guessed;
}

SerialQueue &DecodedFile::openQueue()
{
    // Never destroyed: a read still queued at exit must not be joined from a static destructor.
    static SerialQueue *queue = new SerialQueue(QStringLiteral("zudezar.open"));
    return *queue;
}

void DecodedFile::indexLines()
{
    if (!file.ok())
        return;
    lines = std::make_shared<LineIndex>();
    lines->rebuild(decoded.text);
}
