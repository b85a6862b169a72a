#pragma once
// The connection manager: one client per site, made and connected on first use and kept until
// the site is disconnected, with the sets of connected and connecting sites for the views. It
// also opens, reloads and saves remote documents through a local cache and uploads saved local
// files to the sites that mirror their folder.
//
// Everything here runs on the main thread. The blocking client calls run on worker threads and
// report back through the main queue; nothing waits for the network in a nested event loop.
#include <QHash>
#include <QPointer>
#include <QSet>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

#include "Editor/DecodedFile.h"
#include "Editor/EditorDocument.h"
#include "Editor/TextEncoding.h"
#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteSite.h"
#include "Remote/Transfer.h"
#include "Remote/TransferJobs.h"
#include "Remote/UploadSerializer.h"
#include "Workspace/RemoteStatusSource.h"

class RemoteSiteStore;
class WorkerPool;
class Workspace;

namespace RemoteDocumentTransfer {
struct Known;
}

class RemoteManager : public RemoteStatusSource
{
    Q_OBJECT
public:
    using Client = std::shared_ptr<RemoteFileSystem>;
    // Makes the client of a site (tests put in-memory clients here); `password` is the one the
    // user typed, when asked.
    using ClientFactory = std::function<Client(const RemoteSite &site, const std::optional<QString> &password)>;
    // A connected client, or the error worded for the user.
    struct Connection {
        Client client;
        QString error;
    };

    static RemoteManager &shared();
    explicit RemoteManager(RemoteSiteStore &store, Workspace &workspace, QObject *parent = nullptr);
    ~RemoteManager() override;

    void setClientFactory(ClientFactory factory);
    // The folder of the local copies (tests); empty: AppPaths::remoteCache().
    void setCacheRoot(const QString &root) { cacheRoot_ = root; }
    const QString &cacheRoot() const { return cacheRoot_; }

    // Fills the file services, the workspace's remote hooks, the Git model's save hook and the
    // window's remote status source, and sweeps the local copies (below).
    void install();
    // Removes, on a worker, what a killed run left of the local copies it was writing, in every
    // site's folder (a connection does it for its site's), and of the files its downloads were
    // writing in local folders (TransferJobs::removeLeftParts).
    void sweepLeftCopies();

    // ---- Connections.
    // The site's connected client; `done` runs once on the main thread. One connect() runs per
    // site at a time: later callers wait for it. A caller that stops through `stop` while it
    // waits is answered at once («Conexión cancelada.»); once every caller of a connection that
    // has not logged in yet has stopped, it is ended (its ssh with it) and never connects.
    void client(const RemoteSite &site, std::function<void(const Connection &)> done, std::stop_token stop = {});
    // The site's start folder: its configured folder, else the server's home (asked once); a
    // wait `stop` ends at once, as runStoppable's.
    void home(const RemoteSite &site, std::function<void(const HomeResult &)> done, std::stop_token stop = {});
    // The same from a worker thread: blocks until the main thread has the connected client;
    // throws RemoteError. Never on the main thread.
    Client clientWaiting(const RemoteSite &site);
    void disconnect(const QUuid &siteID);
    void disconnectAll();
    QSet<QUuid> busy() const { return busy_; }
    // The password the user typed for the site's connection, kept until it is disconnected
    // (server search and SSH terminals log in with it too).
    std::optional<QString> typedPassword(const QUuid &siteID) const;
    // What an ssh login of ours answers with: the keyring's password, else the typed one.
    std::optional<QString> loginPassword(const RemoteSite &site) const;
    // Runs `work` on a worker with the site's connected client; `done` gets the error text, or
    // none, on the main thread.
    void run(const RemoteSite &site, std::function<void(RemoteFileSystem &)> work,
             std::function<void(const std::optional<QString> &error)> done);
    // Runs `work` with the site's connected client on a worker as a wait the user can end
    // through `stop`, and hands its outcome to `ended` once, on the main thread: the job's, or,
    // when the job has not returned stopGraceMs after a stop, cancelled. A connection the job
    // still waits on then, or that has said nothing for that long, is ended and the site gets a
    // new client.
    using StoppableWork = std::function<void(RemoteFileSystem &, std::stop_token)>;
    void runStoppable(const RemoteSite &site, std::stop_token stop, StoppableWork work,
                      std::function<void(const UploadSerializer::Outcome &)> ended);

    // ---- Remote documents.
    // Opens the remote file in an editor; while it downloads, opening() tells how far it got
    // and cancelOpen() ends it at once.
    void openFile(const QUuid &siteID, const QString &path, std::optional<qint64> line = std::nullopt);
    struct OpeningState {
        quint64 bytes = 0;
        quint64 total = 0; // 0 while unknown
    };
    std::optional<OpeningState> opening(const RemoteRef &ref) const;
    void cancelOpen(const RemoteRef &ref);
    void reload(EditorDocument &document, const RemoteRef &ref, const std::optional<TextEncodingOption> &encoding);
    // Starts saving a remote document back; false when nothing was started (no remote origin,
    // the site is gone, the encoding question was declined). `done` gets whether the server
    // now holds the document's text.
    bool upload(EditorDocument &document, std::function<void(bool uploaded)> done = {});
    // The text of the local copy of a remote file, in `recorded` (the encoding its document
    // had), guessed only without one; its `file` tells a copy missing, unreadable or past what
    // the open takes (weighed on its text, as a local file is).
    DecodedFile cachedText(const RemoteRef &ref, const std::optional<TextEncodingOption> &recorded) const;
    // Whether the server's bytes were seen to match `stamp` once its second was over, so the
    // next save trusts it without reading the file.
    bool stampConfirmed(const RemoteRef &ref, const EditorDocument::RemoteStamp &stamp) const;
    // A local file was saved: writes it to every site whose automatic upload covers it.
    void localFileSaved(const QString &path);
    // The remote path that mirrors a local file on a site, none when the site's local folder
    // does not hold it.
    static std::optional<QString> mirroredPath(const RemoteSite &site, const QString &localPath,
                                               const QString &remoteHome);

    // ---- Transfer queue.
    using Transfers = std::vector<std::shared_ptr<Transfer>>;
    // Every transfer since launch or the last clearing, newest first.
    const Transfers &transfers() const { return transfers_; }
    // One transfer per local file or folder, into the remote folder under its own name; the
    // transfers panel is shown. `completion` runs once for each transfer that ends well. A file
    // on the server in the way of one is replaced unasked only when it is still what `seen`
    // says the user last saw at its path (a listing's stamps, by remote path).
    void upload(const QStringList &localPaths, const RemoteSite &site, const QString &remoteFolder,
                std::function<void()> completion = {}, const TransferJobs::Clashes::Seen &seen = {});
    // One transfer per remote entry, into the local folder (a folder's is made when missing).
    void download(const std::vector<RemoteFileInfo> &entries, const RemoteSite &site, const QString &localFolder);
    // Drops every transfer that is not running.
    void clearFinishedTransfers();

    // ---- RemoteStatusSource.
    QSet<QUuid> connected() const override { return connected_; }
    std::vector<RemoteSiteSummary> sites() const override;
    void home(const QUuid &siteID, std::function<void(const HomeResult &)> done) override;
    void upload(const QStringList &localPaths, const QUuid &siteID, const QString &remoteFolder) override;
    std::optional<QUuid> browserSite() const override { return browserSite_; }
    QString browserRoot() const override { return browserRoot_; }
    // The remote browser tells which site and folder it shows (none: the site list).
    void setBrowser(const std::optional<QUuid> &siteID, const QString &root);

    // How long the success text of an upload stays.
    static constexpr int uploadedStatusMs = 3000;
    static constexpr quint64 sizeQuestionLimit = 52428800;
    // A stopped transfer whose call has not returned this long after the stop is ended anyway,
    // with its connection.
    static constexpr int stopGraceMs = 1000;
    // A document's save or an automatic upload that waits this long shows as a transfer, which
    // can be cancelled there; a quicker one leaves no row.
    static constexpr int slowWriteMs = 1000;
    // A connection whose calls have waited this long with no word from the server is not given
    // to new calls: they get a new connection (tests shorten it).
    static constexpr int defaultStallMs = 5000;
    void setStallMs(int ms) { stallMs_ = ms; }

Q_SIGNALS:
    void busyChanged();
    void transfersChanged();
    // A document's save or an automatic upload wrote the file at `path` of a site.
    void fileWritten(const QUuid &siteID, const QString &path);
    // An open of `ref` started, moved on or ended.
    void openingChanged(const RemoteRef &ref);

private:
    // Writes a local file (read when the write starts) to a remote path for an automatic
    // upload; `shown` names it in the messages.
    // `inPlace`: why the user let it be written in place (a retry), none at first.
    void uploadLocal(const RemoteSite &site, const QString &localPath, const QString &remotePath, const QString &shown,
                     const std::optional<QString> &inPlace = std::nullopt);
    // One caller waiting for a connection; `done` is emptied when it is answered.
    struct Waiter {
        std::function<void(const Connection &)> done;
        std::optional<std::stop_callback<std::function<void()>>> watch;
    };
    struct Pending {
        Client client;
        std::vector<std::shared_ptr<Waiter>> waiters;
        // Stopped when every caller stopped: the connect() ends, and one not begun never begins.
        std::stop_source abandoned;
    };
    // Adds a caller to the site's connection under way.
    void wait(const QUuid &siteID, std::function<void(const Connection &)> done, std::stop_token stop);
    // A caller stopped: answered, and the connection ended when nobody else waits for it.
    void stopWaiting(const QUuid &siteID, const std::shared_ptr<Waiter> &waiter);
    Client makeClient(const RemoteSite &site, const std::optional<QString> &password);
    // The site's notes of temporary files, shared by its clients; those a save cut short left
    // are removed once a client connects.
    std::shared_ptr<TemporaryNotes> temporaryNotes(const QUuid &siteID);
    // The notes of the partial files of downloads.
    std::shared_ptr<TemporaryNotes> downloadParts();
    void removeLeftTemporaries(const QUuid &siteID, const Client &client);
    void finishConnect(const RemoteSite &site, const Client &client, const QString &error);
    void setBusy(const QUuid &id, bool busy);
    void setConnected(const QUuid &id, bool connected);
    std::optional<RemoteSite> siteFor(const QUuid &id) const;
    // Runs `work` on a worker and `done` with its outcome on the main thread while this lives.
    void offMain(std::function<void()> work, std::function<void(const std::optional<QString> &error)> done);
    void startUpload(QPointer<EditorDocument> document, const RemoteSite &site, const RemoteRef &ref,
                     const EditorDocument::TextToSave &text, std::function<void(bool)> done);
    struct SaveJob;
    // The steps of a save, each a wait its transfer's «Cancelar» ends (runStoppable): the write
    // (with what the server must still hold before the rename, and the reason the user allowed
    // to write in place), the question when the server's file changed (before the save or while
    // it went), and its three other ends.
    void writeDocument(const std::shared_ptr<SaveJob> &save, const std::optional<RemoteDocumentTransfer::Known> &known,
                       const std::optional<QString> &inPlace);
    // `leftCopy`: where the save's temporary file stayed on the server, when it could not go.
    void askServerChanged(const std::shared_ptr<SaveJob> &save, const RemoteFileInfo &server, bool meanwhile,
                          const std::optional<QString> &leftCopy = std::nullopt);
    void saveFailed(const std::shared_ptr<SaveJob> &save, const QString &error);
    void saveStopped(const std::shared_ptr<SaveJob> &save);
    // The user cancelled: the tab keeps its changes; `midway`: the write may have begun.
    void saveCancelled(const std::shared_ptr<SaveJob> &save, bool midway);
    // Asks whether files of the site that cannot go through a temporary file (`why`; `name` is
    // the one at hand) may be written in place from now on; remembered for the run, asked once.
    // `upload`: the bytes come from a local file (a transfer), not from an editor's text.
    bool askInPlace(const RemoteSite &site, const QString &name, const QString &why, bool upload = false);
    // After a save, the server's bytes are compared with the local copy once the second of their
    // stamp is over by the server's clock, so the next save can trust the stamp without reading
    // the file; a file past RemoteDocumentTransfer::confirmByContentLimit is never read for it.
    void confirmStampLater(const RemoteRef &ref, const EditorDocument::RemoteStamp &stamp);
    // The site's clock at a moment of this one's (ms since the epoch), as the stamps of our own
    // saves tell it; this clock's own time while no save has told.
    qint64 serverTime(const QUuid &siteID, qint64 local) const;

    using TransferWork = std::function<void(RemoteFileSystem &, TransferJobs::Progress &, std::stop_token)>;
    std::shared_ptr<Transfer> addTransfer(const QString &name, bool upload, const RemoteSite &site, quint64 total);
    // The transfer of a document's save or an automatic upload: listed (and the panel shown)
    // only once it has run slowWriteMs.
    std::shared_ptr<Transfer> addWriteTransfer(const QString &name, const RemoteSite &site);
    // Connects, runs `work` on a worker and hands its outcome to `ended` on the main thread.
    void runTransfer(const std::shared_ptr<Transfer> &transfer, const RemoteSite &site, TransferWork work,
                     std::function<void(const UploadSerializer::Outcome &)> ended);
    static void endTransfer(Transfer &transfer, const UploadSerializer::Outcome &outcome, const QString &detail);
    // Runs the upload of a local file or folder as `transfer`. Files that only a write in place
    // could replace are written so only once the user allowed it for the site (asked when a
    // first try found them; then tried again, those alone); `inPlace` is that second try's.
    void runUpload(const std::shared_ptr<Transfer> &transfer, const RemoteSite &site, const QString &localPath,
                   const QString &remoteFolder, bool folder, std::function<void()> completion,
                   std::shared_ptr<TransferJobs::Clashes> clashes, std::shared_ptr<TransferJobs::InPlace> inPlace = {});
    // What a transfer does with files in its way, asking the user on the main thread; `where`
    // names the local folder or the site in the question.
    std::shared_ptr<TransferJobs::Clashes> clashes(const QString &where, TransferJobs::Clashes::Seen seen = {});
    // Ends a client whose call does not return; the site gets a new, unconnected client.
    void abandon(const RemoteSite &site, const Client &stuck);
    // One stopped call's connection was judged (kept or abandoned); once none is left to judge,
    // the site's calls that waited go on.
    void judged(const QUuid &siteID);

    RemoteSiteStore &store_;
    Workspace &workspace_;
    ClientFactory factory_;
    QString cacheRoot_;
    std::unique_ptr<WorkerPool> pool_;
    QHash<QUuid, Client> clients_;
    QHash<QUuid, QString> homes_;
    QHash<QUuid, QString> typedPasswords_;
    QHash<QUuid, Pending> connecting_;
    QSet<QUuid> connected_;
    QSet<QUuid> busy_;
    struct Opening {
        quint64 number = 0;
        std::stop_source stop;
        quint64 bytes = 0;
        quint64 total = 0;
    };
    QHash<RemoteRef, Opening> opening_;
    quint64 openings_ = 0;
    // When each open remote document's stamp was read (local time, ms), for the check of a
    // save; the documents whose last save failed midway; the sites the user let write a file
    // in place when it cannot go through a temporary file (for this run).
    QHash<RemoteRef, qint64> stampSeen_;
    // How far each site's clock is ahead of this one's (ms, negative when behind): the time of a
    // file a save just wrote less the time its stat returned here, so never more than the truth
    // (the server keeps whole seconds, and the write came before the stat).
    QHash<QUuid, qint64> serverAhead_;
    QSet<RemoteRef> cutSaves_;
    QSet<QUuid> inPlaceSites_;
    QHash<QUuid, std::shared_ptr<TemporaryNotes>> temporaryNotes_;
    std::shared_ptr<TemporaryNotes> downloadParts_;
    std::optional<QUuid> browserSite_;
    QString browserRoot_;
    UploadSerializer uploads_;
    Transfers transfers_;
    int stallMs_ = defaultStallMs;
    // Per site, the stopped calls whose connection is still to be judged, and the calls that
    // wait for that.
    QHash<QUuid, int> judging_;
    QHash<QUuid, std::vector<std::pair<RemoteSite, std::function<void(const Connection &)>>>> afterJudging_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
