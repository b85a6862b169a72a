#include "Remote/RemoteDocumentTransfer.h"

#include "Editor/EncodedStream.h"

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

Fetched fetch(RemoteFileSystem &client, const QString &path, RemoteCache::Writer &copy,
              const std::optional<RemoteFileInfo> &info, const std::optional<TextEncodingOption> &forced,
              const TextCodec::Settings &settings, const RemoteProgress &progress, std::stop_token stop)
{
    const quint64 size = client.download(
        path, [&copy](const char *data, qsizetype n) { copy.append({data, n}); }, progress, std::move(stop));
    Fetched fetched{TextCodec::decode(copy.bytes(), forced, settings), stampOf(info, size)};
    copy.unmap();
    return fetched;
}

quint64 send(RemoteFileSystem &client, const QString &path, const EditorDocument::TextToSave &text,
             RemoteCache::Writer &copy, const RemoteProgress &progress, std::stop_token stop)
{
    EncodedStream stream(text.text, text.encoding, text.lineEnding);
    RemoteFileSystem::Source source = [&](qsizetype max) {
        QByteArray piece = stream.read(max);
        copy.append(piece);
        return piece;
    };
    source.rewind = [&] {
        stream.rewind();
        copy.rewind();
        return true;
    };
    return client.upload(path, source, progress, std::move(stop));
}

}
