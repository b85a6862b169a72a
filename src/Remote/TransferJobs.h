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
// Failures throw RemoteError (worded for the user); a stop throws RemoteCancelled.
#include <QString>

#include <functional>
#include <memory>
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

// One local file into `remotePath`.
void uploadFile(RemoteFileSystem &client, const QString &localPath, const QString &remotePath, Progress &progress,
                std::stop_token stop);
// A local folder into `remoteRoot` (made first; an existing folder is fine), with everything
// below it, hidden entries included.
void uploadFolder(RemoteFileSystem &client, const QString &localFolder, const QString &remoteRoot,
                  Progress &progress, std::stop_token stop);
// A remote file into the existing local folder, under its own name.
void downloadFile(RemoteFileSystem &client, const RemoteFileInfo &entry, const QString &localFolder,
                  Progress &progress, std::stop_token stop);
// A remote folder (at most walkLimit entries below it) into localFolder + its name; the local
// folder is made when missing.
void downloadFolder(RemoteFileSystem &client, const RemoteFileInfo &entry, const QString &localFolder,
                    Progress &progress, std::stop_token stop);

}
