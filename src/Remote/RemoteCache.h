#pragma once
// The local copies of remote files: one private folder per site under AppPaths::remoteCache(),
// named by the site's upper-case identifier, one file per remote path. Writing and the session
// restore go through the same naming, so a copy written is a copy found. Beside each copy, in
// the site's folder "%stamps" (a name no copy can have: every "%" of a copy's name is escaped),
// the server's size and time of the bytes it holds, as session.json writes a stamp. A copy on its
// way is written to a "%part-" file of the site's folder, locked while its writer runs, so what
// a killed program left is told apart from what is being written and swept away.
#include <QByteArray>
#include <QString>
#include <QUuid>

#include <optional>

#include "Editor/DecodedFile.h"
#include "Editor/EditorDocument.h"
#include "Editor/TextEncoding.h"
#include "Platform/TempFolder.h"
#include "Remote/RemoteFileSystem.h"

namespace RemoteCache {
// The file name of a remote path: "%" → "%25", then "/" → "%2F", so names never collide; a
// name over 255 bytes keeps its first 180 bytes (whole characters) + "~" + the SHA-256 of the
// path in hexadecimal.
QString fileName(const QString &remotePath);
// The site's folder and the file in it, under `root` (AppPaths::remoteCache() when empty).
QString filePath(const QUuid &siteID, const QString &remotePath, const QString &root = {});
// The site's notes of the temporary files its uploads made on the server ("%temporaries", a
// name no copy can have).
QString notesFile(const QUuid &siteID, const QString &root = {});
// The notes of the partial files downloads write in local folders ("%downloads" under `root`,
// a name no site's folder has).
QString downloadNotesFile(const QString &root = {});
// Replaces the copy atomically, creating the folders (0700), with the server's stamp of those
// bytes beside it; false when that failed. The old stamp goes first, so a copy never keeps the
// stamp of other bytes.
bool write(const QUuid &siteID, const QString &remotePath, const QByteArray &bytes,
           const std::optional<EditorDocument::RemoteStamp> &stamp, const QString &root = {});
// A copy written as its bytes come, for transfers that never hold them whole: a new file in the
// site's folder, renamed over the copy by commit() and removed when dropped uncommitted. Where
// no file can be written (no folder, a full disk) the bytes collect in memory instead, so the
// transfer still has them, and commit() tries write() with them; bytes written that cannot be
// read back throw RemoteError. One thread at a time.
class Writer
{
public:
    Writer(const QUuid &siteID, const QString &remotePath, const QString &root = {});
    // Scratch space for bytes on their way elsewhere (a copy to upload again, a text to compare),
    // in `folder`, never a copy: commit() refuses it, dropping it removes the file.
    static Writer scratch(const QString &folder = TempFolder::path());
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    void append(QByteArrayView bytes);
    // Forgets what was written, for a transfer that starts over.
    void rewind();
    qint64 size() const { return size_; }
    // The file written so far, for reading it back in pieces; empty when the bytes are in memory.
    QString file() const;
    // Everything written so far (the file mapped), valid until the next call.
    QByteArrayView bytes();
    // Lets the mapping of bytes() go.
    void unmap();
    // An upload's source over the bytes written, read back a block at a time from the first;
    // valid while this lives and nothing more is appended.
    RemoteFileSystem::Source source();
    // Replaces the copy by the bytes written, with the stamp beside it, as write() does; the
    // commits and writes of all copies take turns, so a copy never gets another's stamp.
    bool commit(const std::optional<EditorDocument::RemoteStamp> &stamp);
    // commit() on the cache's own thread, so the caller need not wait for the bytes to reach the
    // disk. Commits handed over run one at a time in the order given, and every commit, write,
    // read and readStamp() (and settle()) waits for those handed over before it: a later save of
    // the same path always lands after an earlier open's copy. Bytes held in memory, and scratch
    // space, are committed at once.
    void commitLater(const std::optional<EditorDocument::RemoteStamp> &stamp);

private:
    struct Scratch {};
    // The last half of commit(), with the file already closed.
    static bool land(const QByteArray &temporary, bool synced, const QString &target, const QString &stampPath,
                     const std::optional<EditorDocument::RemoteStamp> &stamp);
    Writer(Scratch, const QString &folder);
    // A new file of ours in `folder`.
    void create(const QString &folder);
    // From the file to memory, after a failed write.
    void spill();

    QUuid siteID_;
    QString remotePath_;
    QString root_;
    bool scratch_ = false;
    QByteArray temporary_;
    int fd_ = -1;
    qint64 size_ = 0;
    QByteArray memory_;
    void *map_ = nullptr;
    size_t mapped_ = 0;
};

// Waits until the commits handed to commitLater() so far have run; also at the program's end.
void settle();
// Removes from the site's folder the files writers left there when they ended without renaming
// or removing them (a program killed during a transfer); never one a running writer holds, in
// this program or another. sweepAllParts() does it for every site's folder under `root`.
void sweepParts(const QUuid &siteID, const QString &root = {});
void sweepAllParts(const QString &root = {});
// The copy's bytes, up to what a document's text within the limit may take
// (DecodedFile::byteLimit: a UTF-16 file twice the limit); none when absent, unreadable or past
// that.
std::optional<QByteArray> read(const QUuid &siteID, const QString &remotePath, const QString &root = {});
// The copy made a document's text as a local file is opened (a piece at a time, weighed on its
// text): in `recorded`, the encoding its document had, guessed only when none is given. The
// answer's `file` tells a copy absent, unreadable or past that limit (`tooLarge`, with its size).
DecodedFile decode(const QUuid &siteID, const QString &remotePath, const std::optional<TextEncodingOption> &recorded,
                   const TextCodec::Settings &settings, const QString &root = {});
// The server's stamp of the copy's bytes; none when it was not known or is unreadable.
std::optional<EditorDocument::RemoteStamp> readStamp(const QUuid &siteID, const QString &remotePath,
                                                     const QString &root = {});
}
