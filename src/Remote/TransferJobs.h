#pragma once
// The work of the transfer queue, done on worker threads: files stream between the local disk
// and the client through a bounded buffer; a folder keeps up to `lanes` files in flight on the
// (thread-safe) client, started in listing order, each folder made before its content.
// Downloads stay below the chosen folder: server names that could leave it are refused, folders
// are entered without following links, and each file is written to a new file beside its target
// and renamed over it, so a link in the way is replaced, not followed, and a failed download
// never replaces a good file. Uploads open every file below the folder's own descriptor, so
// a link is followed only while its way stays inside the folder. Only regular files move: a
// pipe, device or socket is never read (locally each open is checked on the open file; the
// server's are known by the listing's type, a link's by its target). Links to folders are
// skipped in both directions. Entries whose names the client cannot carry, or (downloading)
// the local disk cannot hold, links that lead nowhere or (uploading) out of the folder, and
// files that are not regular are left out and the rest goes on; the job then fails naming them.
//
// Uploads never write over a server's file in place (where a cut leaves it cut short) unless
// the caller allows it (InPlace).
//
// Failures throw RemoteError (worded for the user); a stop throws RemoteCancelled.
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

#include "Remote/RemoteFileSystem.h"

namespace TransferJobs {

inline constexpr int lanes = 8;
inline constexpr qsizetype bufferSize = 256 * 1024;
// Folder downloads list at most this many entries.
inline constexpr int walkLimit = 20000;

// A job's running figures, written from any thread and handed to the main thread at most about
// 30 times a second (the latest values always arrive).
class Progress
{
public:
    using Publish = std::function<void(quint64 bytes, quint64 total, const QString &detail)>;
    // `publish` runs on the main thread.
    explicit Progress(Publish publish);

    void setTotal(quint64 total);
    void add(quint64 bytes);
    void setDetail(const QString &detail);
    quint64 bytes() const;
    quint64 total() const;

    static constexpr int intervalMs = 33;
    struct State;

private:
    std::shared_ptr<State> state_;
};

// Whether a name from a server can be a local file name: not empty, ".", "..", nor holding
// "/" or NUL.
bool isSafeName(const QString &name);
// The message of a refused server name.
QString unsafeNameMessage(const QString &name);
// Why a pipe, device or socket is not transferred.
QString notRegularMessage();

// How an upload treats a file that cannot replace the server's whole (through a temporary file
// renamed over it) and would be written over in place. Only where `allowed` is it written so,
// and then named in written(); otherwise it stays as it was: a lone file's upload throws the
// client's RemoteInPlaceNeeded, a folder upload leaves the file out, goes on with the rest and
// ends with InPlaceLeftOut. `only` limits a folder upload to those files (relative paths: a
// second try of the ones left out); `earlier` are the lines of what a first try left out for
// other reasons, reported again with this try's. Shared by the lanes of a job.
class InPlace
{
public:
    bool allowed = false;
    std::optional<QSet<QString>> only;
    QStringList earlier;

    // "«name»: why", for each file written in place.
    void wrote(const QString &name, const QString &why);
    QStringList written() const;

private:
    mutable std::mutex lock_;
    QStringList written_;
};

// A folder upload that left out files only a write in place could replace; the message names
// them with everything else left out.
class InPlaceLeftOut : public RemoteInPlaceNeeded
{
public:
    InPlaceLeftOut(const QString &message, QStringList files, QString reason, QStringList others)
        : RemoteInPlaceNeeded(message), files(std::move(files)), reason(std::move(reason)), others(std::move(others))
    {
    }
    // Their relative paths in listing order, why the first could not go through a temporary
    // file, and the lines of what was left out for other reasons.
    const QStringList files;
    const QString reason;
    const QStringList others;
};

// One local file into `remotePath`.
void uploadFile(RemoteFileSystem &client, const QString &localPath, const QString &remotePath, Progress &progress,
                std::stop_token stop, const std::shared_ptr<InPlace> &inPlace = {});
// A local folder into `remoteRoot` (made first; an existing folder is fine), with everything
// below it, hidden entries included.
void uploadFolder(RemoteFileSystem &client, const QString &localFolder, const QString &remoteRoot,
                  Progress &progress, std::stop_token stop, const std::shared_ptr<InPlace> &inPlace = {});
// A remote file into the existing local folder, under its own name.
void downloadFile(RemoteFileSystem &client, const RemoteFileInfo &entry, const QString &localFolder,
                  Progress &progress, std::stop_token stop);
// A remote folder (at most walkLimit entries below it) into localFolder + its name; the local
// folder is made when missing.
void downloadFolder(RemoteFileSystem &client, const RemoteFileInfo &entry, const QString &localFolder,
                    Progress &progress, std::stop_token stop);

}
