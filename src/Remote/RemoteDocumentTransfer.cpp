#include "Remote/RemoteDocumentTransfer.h"

#include "Editor/DecodedFile.h"
#include "Editor/EncodedStream.h"
#include "Platform/ByteSize.h"
#include "Platform/FileOperations.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/SafeFilePieces.h"
#include "Remote/LandingFile.h"
#include "Remote/SlicesAhead.h"

#include <QFile>
#include <QScopeGuard>

#include <cstring>
#include <limits>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace RemoteDocumentTransfer {

EditorDocument::RemoteStamp stampOf(const std::optional<RemoteFileInfo> &info, quint64 bytes)
{
    if (!info)
        return {bytes, std::nullopt};
    std::optional<qint64> modified;
    if (info->modified && info->modified->isValid())
        modified = info->modified->toMSecsSinceEpoch();
    return {info->size, modified};
}

Change changeSince(const std::optional<EditorDocument::RemoteStamp> &known, const RemoteFileInfo &server,
                   std::optional<qint64> seenAt)
{
    // Without a stamp nothing says the file there is the one opened.
    if (!known || server.size != known->size)
        return Change::changed;
    if (!server.modified || !server.modified->isValid() || !known->modified)
        return Change::unsure;
    if (server.modified->toMSecsSinceEpoch() != *known->modified)
        return Change::changed;
    if (!seenAt || *seenAt - *known->modified < sameSecondMs)
        return Change::unsure;
    return Change::none;
}

namespace {

// Ends a comparison at the first difference.
struct Differs {};

}

bool sameAsCopy(RemoteFileSystem &client, const QString &path, const QUuid &siteID, const QString &cacheRoot,
                const EditorDocument::RemoteStamp &known)
{
    if (RemoteCache::readStamp(siteID, path, cacheRoot) != std::optional(known))
        return false;
    QFile copy(RemoteCache::filePath(siteID, path, cacheRoot));
    if (!copy.open(QIODevice::ReadOnly) || quint64(copy.size()) != known.size)
        return false;
    QByteArray expected;
    try {
        const quint64 got = client.download(path, [&](const char *data, qsizetype n) {
            expected.resize(n);
            if (copy.read(expected.data(), n) != n || std::memcmp(expected.constData(), data, size_t(n)) != 0)
                throw Differs();
        });
        return got == known.size && copy.atEnd();
    } catch (const Differs &) {
        return false;
    }
}

std::optional<RemoteFileInfo> changedOnServer(RemoteFileSystem &client, const QString &path, const Known &known)
{
    std::optional<RemoteFileInfo> server;
    try {
        server = client.stat(path);
    } catch (const RemoteError &) {
        return std::nullopt;
    }
    if (!server)
        return std::nullopt;
    switch (changeSince(known.stamp, *server, known.seenAt)) {
    case Change::none:
        return std::nullopt;
    case Change::changed:
        return server;
    case Change::unsure:
        if (known.byStampOnly || known.stamp->size > confirmByContentLimit
            || sameAsCopy(client, path, known.siteID, known.cacheRoot, *known.stamp))
            return std::nullopt;
        return server;
    }
    return server;
}

ChangedMeanwhile::ChangedMeanwhile(RemoteFileInfo server)
    : RemoteError(L("%1 cambió en el servidor mientras se subía; no se reemplazó.").arg(LiteralText::isolatedLine(server.name))),
      server_(std::move(server))
{
}

namespace {

// Decoded from `copy` once it holds the whole download.
DecodedText decodeCopy(RemoteCache::Writer &copy, const std::optional<TextEncodingOption> &forced,
                       const TextCodec::Settings &settings)
{
    // Read back a piece at a time, as a local file opens, so the bytes are not resident beside
    // the text; mapped whole only where that fails.
    if (const QString file = copy.file(); !file.isEmpty()) {
        DecodedFile read = DecodedFile::read(file, forced, settings, copy.size());
        if (read.file.ok())
            return std::move(read.decoded);
    }
    DecodedText decoded = TextCodec::decode(copy.bytes(), forced, settings);
    copy.unmap();
    return decoded;
}

// Into `copy`, decoded from it on another thread as the bytes land, so decoding adds only its
// last piece to the download's time. Where that cannot be (the copy is in memory, or leaves
// its file), decoded from the copy afterwards.
DecodedText downloadText(RemoteFileSystem &client, const QString &path, RemoteCache::Writer &copy, qint64 expected,
                         const std::optional<TextEncodingOption> &forced, const TextCodec::Settings &settings,
                         const RemoteProgress &progress, std::stop_token stop)
{
    const QString file = copy.file();
    const int fd = file.isEmpty() || copy.size() != 0
                       ? -1
                       : ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        client.download(path, [&copy](const char *data, qsizetype n) { copy.append({data, n}); }, progress,
                        std::move(stop));
        return decodeCopy(copy, forced, settings);
    }
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    LandingFile landing(fd, expected);
    std::optional<DecodedText> decoded;
    std::thread decoder([&] {
        try {
            decoded = decodeSource(landing, forced, settings);
        } catch (...) {
            // Decoded again below, where the failure shows as it would have.
        }
    });
    // A failed download ends the decoding before its bytes go.
    const auto joined = qScopeGuard([&] {
        if (decoder.joinable()) {
            landing.abandon();
            decoder.join();
        }
    });
    bool inFile = true;
    client.download(path, [&](const char *data, qsizetype n) {
        copy.append({data, n});
        if (inFile && copy.file().isEmpty()) {
            inFile = false;
            landing.abandon();
        }
        landing.landed(copy.size());
    }, progress, std::move(stop));
    landing.finished();
    decoder.join();
    if (decoded && landing.whole())
        return std::move(*decoded);
    decoded.reset();
    return decodeCopy(copy, forced, settings);
}
// Thrown by a source whose file stopped reading; SafeFile then says why.
struct ReadStopped {};

}

Fetched fetch(RemoteFileSystem &client, const QString &path, RemoteCache::Writer &copy,
              const std::optional<RemoteFileInfo> &info, const std::optional<TextEncodingOption> &forced,
              const TextCodec::Settings &settings, const RemoteProgress &progress, std::stop_token stop)
{
    DecodedText decoded =
        downloadText(client, path, copy, info ? qint64(info->size) : -1, forced, settings, progress, std::move(stop));
    return {std::move(decoded), stampOf(info, quint64(copy.size()))};
}

DecodedText keepingOwn(DecodedText guessed, RemoteCache::Writer &copy, const TextEncodingOption &own,
                       const TextCodec::Settings &settings)
{
    return DecodedFile::keepingOwn(std::move(guessed), own, [&] { return decodeCopy(copy, own, settings); });
}

DecodedText fetchText(RemoteFileSystem &client, const QString &path, const std::optional<TextEncodingOption> &forced,
                      const TextCodec::Settings &settings, const QString &folder)
{
    RemoteCache::Writer scratch = RemoteCache::Writer::scratch(folder);
    return downloadText(client, path, scratch, -1, forced, settings, {}, {});
}

quint64 sendFile(RemoteFileSystem &client, const QString &localPath, const QString &remotePath,
                 const RemoteProgress &progress, std::stop_token stop, bool wholeOrNothing)
{
    quint64 sent = 0;
    const SafeFile::ReadResult read = SafeFile::readPiecesSettled(localPath, [&](SafeFile::Pieces &file) {
        qint64 offset = 0;
        RemoteFileSystem::Source source = [&](qsizetype max) {
            QByteArray piece(std::min<qsizetype>(max, qsizetype(1) << 20), Qt::Uninitialized);
            const qint64 n = file.read(offset, piece.data(), piece.size());
            if (n < 0)
                throw ReadStopped();
            offset += n;
            piece.truncate(qsizetype(n));
            return piece;
        };
        source.rewind = [&] {
            offset = 0;
            return true;
        };
        source.wholeOrNothing = wholeOrNothing;
        try {
            try {
                sent = client.upload(remotePath, source, progress, stop);
            } catch (const RemoteInPlaceNeeded &) {
                throw;
            } catch (const RemoteError &) {
                client.mkdirs(RemotePath::parent(remotePath));
                source.rewind();
                sent = client.upload(remotePath, source, progress, stop);
            }
        } catch (const ReadStopped &) {
        }
        // Up to the most bytes a document the editor opens may take: a saved UTF-16 text of the
        // limit's units is twice the limit in bytes.
    }, DecodedFile::byteLimit(SafeFile::documentLimit()));
    // Past the limit (or grown past it on the way) is said as the other size refusals say it, not
    // as a file that could not be read.
    if (read.status == SafeFile::ReadStatus::tooLarge)
        throw RemoteError(L("%1 pesa más de %2.")
                              .arg(LiteralText::isolatedLine(FileOperations::lastComponent(localPath)),
                                   ByteSize::text(DecodedFile::byteLimit(SafeFile::documentLimit()))));
    if (!read.ok())
        throw RemoteError(read.error ? FileOperations::errorText(read.error) : L("No se pudo leer el archivo."));
    return sent;
}

quint64 send(RemoteFileSystem &client, const QString &path, const EditorDocument::TextToSave &text,
             RemoteCache::Writer &copy, const RemoteProgress &progress, std::stop_token stop,
             const SendOptions &options)
{
    EncodedStream stream(text.text, text.encoding, text.lineEnding);
    // Encoded and written to the copy ahead, while the connection sends the slices before.
    SlicesAhead ahead([&] {
        QByteArray slice = stream.read(std::numeric_limits<qsizetype>::max());
        copy.append(slice);
        return slice;
    });
    RemoteFileSystem::Source source = [&](qsizetype max) { return ahead.read(max); };
    source.rewind = [&] {
        ahead.rewind([&] {
            stream.rewind();
            copy.rewind();
        });
        return true;
    };
    source.wholeOrNothing = options.wholeOrNothing;
    if (options.known)
        source.beforeReplace = [&] {
            if (auto server = changedOnServer(client, path, *options.known))
                throw ChangedMeanwhile(std::move(*server));
        };
    return client.upload(path, source, progress, std::move(stop));
}

}
