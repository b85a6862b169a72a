#pragma once
// The worker half of opening and saving a remote document. The bytes go between the connection
// and the text through the local copy (RemoteCache::Writer) a block at a time: a download is
// decoded from the copy it is written to, on another thread as its bytes land, and an upload is
// encoded a slice at a time, on another thread a few slices ahead of the connection, so neither
// holds the file's bytes whole beside its text nor waits for the other half. The same for
// the server's text of a comparison and a saved local file mirrored to a site. Off the main
// thread; the client's errors pass through.
#include <optional>
#include <stop_token>

#include "Editor/EditorDocument.h"
#include "Editor/TextEncoding.h"
#include "Platform/TempFolder.h"
#include "Remote/RemoteCache.h"
#include "Remote/RemoteFileSystem.h"

namespace RemoteDocumentTransfer {

// The stamp of bytes the server holds: its size and time from `info`, else the size alone.
EditorDocument::RemoteStamp stampOf(const std::optional<RemoteFileInfo> &info, quint64 bytes);

// What the server's file is against the stamp of what was last read or written there: any
// other size or time is a change. An equal stamp is unsure when it was seen (`seenAt`, by the
// server's clock, milliseconds since the epoch) less than `sameSecondMs` after its own time,
// since a write later in that second keeps it, or when a side has no time; its content decides.
// The caller gives the server's time as the stamps of its own writes tell it, since a server's
// clock may be off by hours: judged by this machine's clock, a server behind would make every
// stamp look old, and one ahead every stamp unsure.
enum class Change { none, changed, unsure };
inline constexpr qint64 sameSecondMs = 2000;
// Past this size an unsure stamp is never confirmed by reading the file again: the stamp
// stands, as it does once a later server time has been seen, and a write of the same size in
// the stamp's own second goes unseen. A save's own upload stays its only large transfer.
inline constexpr quint64 confirmByContentLimit = quint64(1) << 20;
Change changeSince(const std::optional<EditorDocument::RemoteStamp> &known, const RemoteFileInfo &server,
                   std::optional<qint64> seenAt);

// Whether the server's file holds the bytes of the local copy (RemoteCache, under `cacheRoot`),
// compared as they arrive; false when the copy is missing or not of the stamp `known`.
bool sameAsCopy(RemoteFileSystem &client, const QString &path, const QUuid &siteID, const QString &cacheRoot,
                const EditorDocument::RemoteStamp &known);

// What was last read or written of a remote file, for the check of a save. `byStampOnly`: the
// local copy does not hold the bytes of the stamp (a file only seen, never read), so an unsure
// stamp passes, as it does past confirmByContentLimit. `seenAt` by the server's clock.
struct Known {
    std::optional<EditorDocument::RemoteStamp> stamp;
    std::optional<qint64> seenAt;
    QUuid siteID;
    QString cacheRoot;
    bool byStampOnly = false;
};
// The server's entry when its file changed since `known` (confirmed by content where the stamp
// is unsure); none when it did not, or nothing is there. A stat that fails counts as none.
std::optional<RemoteFileInfo> changedOnServer(RemoteFileSystem &client, const QString &path, const Known &known);

// A save stopped right before its file would have replaced the server's: the server's file
// changed while the save was on its way.
class ChangedMeanwhile : public RemoteError
{
public:
    explicit ChangedMeanwhile(RemoteFileInfo server);
    const RemoteFileInfo &server() const { return server_; }

private:
    RemoteFileInfo server_;
};

struct Fetched {
    DecodedText decoded;
    EditorDocument::RemoteStamp stamp;
};

// Downloads the file into `copy` and decodes it (with `forced`, or guessing); `info` is what a
// stat said before the download. The caller commits the copy with the stamp.
Fetched fetch(RemoteFileSystem &client, const QString &path, RemoteCache::Writer &copy,
              const std::optional<RemoteFileInfo> &info, const std::optional<TextEncodingOption> &forced,
              const TextCodec::Settings &settings, const RemoteProgress &progress = {}, std::stop_token stop = {});

// A download decoded by guessing (`guessed`, from `copy`, not committed yet) in `own`, the
// encoding its document has, when `own` reads its bytes as the same text and line ending (ASCII
// over a windows-1252 file), as a local file is read again: a reload does not change the
// encoding the next save writes. Otherwise the guess.
DecodedText keepingOwn(DecodedText guessed, RemoteCache::Writer &copy, const TextEncodingOption &own,
                       const TextCodec::Settings &settings);

// Downloads the file into scratch space in `folder` and decodes it there (with `forced`, or
// guessing), for a comparison with the server's text; the scratch file goes with the call.
DecodedText fetchText(RemoteFileSystem &client, const QString &path, const std::optional<TextEncodingOption> &forced,
                      const TextCodec::Settings &settings, const QString &folder = TempFolder::path());

// Uploads the local file a block at a time as it is on disk now, read with SafeFile's checks
// and within the most bytes a document may take (DecodedFile::byteLimit), making the remote
// folders when the first try fails; sent again (up to three times) when the file changed
// meanwhile. A file that cannot be read whole fails the upload before it ends, so the server
// keeps what it had where the client can keep it. `wholeOrNothing` as the source's.
quint64 sendFile(RemoteFileSystem &client, const QString &localPath, const QString &remotePath,
                 const RemoteProgress &progress = {}, std::stop_token stop = {}, bool wholeOrNothing = false);

// How a save goes: `known`, when set, is checked again right before the new file takes the old
// one's place (ChangedMeanwhile when it changed); `wholeOrNothing` as the source's.
struct SendOptions {
    std::optional<Known> known;
    bool wholeOrNothing = false;
};

// Uploads the text as saving encodes it, the bytes also going into `copy` (not committed: the
// stamp comes after); answers how many bytes the server took.
quint64 send(RemoteFileSystem &client, const QString &path, const EditorDocument::TextToSave &text,
             RemoteCache::Writer &copy, const RemoteProgress &progress = {}, std::stop_token stop = {},
             const SendOptions &options = {});

}
