#pragma once
// The worker half of opening and saving a remote document. The bytes go between the connection
// and the text through the local copy (RemoteCache::Writer) a block at a time: a download is
// decoded from the copy it was written to, an upload is encoded a slice at a time as the
// connection takes it, so neither holds the file's bytes whole beside its text. Off the main
// thread; the client's errors pass through.
#include <optional>
#include <stop_token>

#include "Editor/EditorDocument.h"
#include "Editor/TextEncoding.h"
#include "Remote/RemoteCache.h"
#include "Remote/RemoteFileSystem.h"

namespace RemoteDocumentTransfer {

// The stamp of bytes the server holds: its size and time from `info`, else the size alone.
EditorDocument::RemoteStamp stampOf(const std::optional<RemoteFileInfo> &info, quint64 bytes);

struct Fetched {
    DecodedText decoded;
    EditorDocument::RemoteStamp stamp;
};

// Downloads the file into `copy` and decodes it (with `forced`, or guessing); `info` is what a
// stat said before the download. The caller commits the copy with the stamp.
Fetched fetch(RemoteFileSystem &client, const QString &path, RemoteCache::Writer &copy,
              const std::optional<RemoteFileInfo> &info, const std::optional<TextEncodingOption> &forced,
              const TextCodec::Settings &settings, const RemoteProgress &progress = {}, std::stop_token stop = {});

// Uploads the text as saving encodes it, the bytes also going into `copy` (not committed: the
// stamp comes after); answers how many bytes the server took.
quint64 send(RemoteFileSystem &client, const QString &path, const EditorDocument::TextToSave &text,
             RemoteCache::Writer &copy, const RemoteProgress &progress = {}, std::stop_token stop = {});

}
