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
// What a transfer writes keeps what the file was: a downloaded file gets the server's permission
// bits (the nine of them, the local file mode mask taken off, as for any new file; 0666 when the
// server gives none), a downloaded folder the same with its owner's bits added so it can be
// filled. A file that stands where one would go is replaced only when it is known to be what it
// would be replaced by, or once the user said so (Clashes): locally, a file that differs from
// the one downloaded; on the server, a file that is not what the user last saw there. A local
// file replaced never gives its group or others more than it did.
//
// Failures throw RemoteError (worded for the user); a stop throws RemoteCancelled.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

#include "Editor/EditorDocument.h"
#include "Remote/RemoteFileSystem.h"
#include "Remote/TemporaryNotes.h"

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

// What becomes of a file that stands where a transferred one goes and is not known to be the
// same: replaced, kept (the transferred one is dropped), or both kept, the transferred one
// under the first free name of copyName().
enum class Clash { replace, keep, keepBoth };

// A question about one such file: its path relative to the job's item (its name for a single
// file), and whether the answer may cover the rest of the job.
struct ClashQuestion {
    QString relative;
    bool upload = false;
    bool more = false;
};
struct ClashAnswer {
    Clash clash = Clash::keepBoth;
    bool forTheRest = false;
};

// The clashes of one job, shared by its lanes: one question at a time, an answer given for the
// rest of the job taken without asking again, and what was replaced or kept apart for the
// job's summary. `ask` runs on a lane's thread and may wait for the user; without it nothing
// is replaced and both are kept. For uploads, `seen` holds the stamps (size and time) of the
// server's files as the user last saw them, by remote path.
class Clashes
{
public:
    using Ask = std::function<ClashAnswer(const ClashQuestion &)>;
    using Seen = QHash<QString, EditorDocument::RemoteStamp>;
    explicit Clashes(Ask ask = {}, Seen seen = {}) : ask_(std::move(ask)), seen_(std::move(seen)) {}

    // What to do with the file at `relative`; `more`: other files of the job may still clash.
    Clash decide(const QString &relative, bool upload, bool more);
    // Whether the server's file `standing` is still the one last seen at its path, judged by its
    // stamp as a save judges the file it replaces (asked again where `standing` says less).
    bool seenAsIs(RemoteFileSystem &client, const RemoteFileInfo &standing) const;

    void replaced(const QString &relative);
    void keptBoth(const QString &as);
    void kept(const QString &relative);
    // "Reemplazó «a.txt»; guardó aparte «b copia.txt»; conservó «c.txt»", as far as each
    // happened; empty when nothing clashed.
    QString summary(bool upload) const;

private:
    Ask ask_;
    const Seen seen_;
    std::mutex asking_;
    mutable std::mutex lock_;
    std::optional<Clash> forTheRest_;
    QStringList replaced_;
    QStringList keptBoth_;
    QStringList kept_;
};

// "index copia.php", "archive.tar copia.gz", ".htaccess copia"; from the second on
// "index copia 2.php", "index copia 3.php", …
QString copyName(const QString &name, int number);

// Without `clashes`, a download keeps both files and an upload replaces what stands on the server
// unasked, as a caller that knows nothing of what the user saw there must choose itself.

// One local file into `remotePath`.
void uploadFile(RemoteFileSystem &client, const QString &localPath, const QString &remotePath, Progress &progress,
                std::stop_token stop, const std::shared_ptr<InPlace> &inPlace = {},
                const std::shared_ptr<Clashes> &clashes = {});
// A local folder into `remoteRoot` (made first; an existing folder is fine), with everything
// below it, hidden entries included.
void uploadFolder(RemoteFileSystem &client, const QString &localFolder, const QString &remoteRoot,
                  Progress &progress, std::stop_token stop, const std::shared_ptr<InPlace> &inPlace = {},
                  const std::shared_ptr<Clashes> &clashes = {});
// A remote file into the existing local folder, under its own name. Its bytes go to a hidden
// ".zudezar-<hex>.part" beside it, locked while it is written and noted in `parts` (when given)
// until it is renamed or removed, so removeLeftParts() finds what a killed run left.
void downloadFile(RemoteFileSystem &client, const RemoteFileInfo &entry, const QString &localFolder,
                  Progress &progress, std::stop_token stop, const std::shared_ptr<Clashes> &clashes = {},
                  const std::shared_ptr<TemporaryNotes> &parts = {});
// A remote folder (at most walkLimit entries below it) into localFolder + its name; the local
// folder is made when missing. Something that is not a folder (a link, a file) where one of
// its folders goes is left as it was and named, and the rest is downloaded.
void downloadFolder(RemoteFileSystem &client, const RemoteFileInfo &entry, const QString &localFolder,
                    Progress &progress, std::stop_token stop, const std::shared_ptr<Clashes> &clashes = {},
                    const std::shared_ptr<TemporaryNotes> &parts = {});
// Removes the partial files of downloads noted in `parts` that a run ended before it could
// (killed): only a regular file of this user's with the name downloads give them, at the
// noted place, that no running download holds. Answers how many went.
int removeLeftParts(TemporaryNotes &parts);

}
