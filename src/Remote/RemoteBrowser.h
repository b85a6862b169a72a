#pragma once
// The folder tree of the one site the remote sidebar shows: a tree of nodes below a root
// folder, listed through the connection manager's client, and the flat list of visible rows
// the browser pane draws. Main thread only; every listing runs on a worker and reports back on
// the main queue.
//
// The tree's nodes are owned by their parent. Work that finishes later holds a node only
// through its life token, so a listing for a node that a reload or a new root dropped in the
// meantime changes nothing.
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteSite.h"
#include "Remote/TransferJobs.h"
#include "Workspace/Alerts.h"

class Preferences;
class RemoteManager;
class RemoteSiteStore;
class Workspace;

class RemoteNode
{
public:
    RemoteNode(RemoteFileInfo info, RemoteNode *parent, int depth);
    // Stops the node's listings in progress: nobody is left to show them.
    ~RemoteNode();
    RemoteNode(const RemoteNode &) = delete;
    RemoteNode &operator=(const RemoteNode &) = delete;

    RemoteFileInfo info;
    RemoteNode *parent; // none for the root
    // None until the folder was listed successfully once.
    std::optional<std::vector<std::unique_ptr<RemoteNode>>> children;
    bool expanded = false;
    bool loading = false;
    std::optional<QString> error;
    int depth; // -1 for the root
    // Listings of one folder can run at once and answer in any order: the newest asked wins.
    unsigned listingsAsked = 0;
    unsigned listingShown = 0;
    // Stops the listings in progress (collapsing the folder pulls it); a new one after each use.
    std::stop_source listingStop;

    const QString &id() const { return info.path; }
    // Expires with the node: later work checks it before touching the node.
    std::weak_ptr<void> token() const { return alive_; }

private:
    std::shared_ptr<void> alive_ = std::make_shared<char>(0);
};

class RemoteBrowser : public QObject
{
    Q_OBJECT
public:
    static RemoteBrowser &shared();
    RemoteBrowser(RemoteManager &manager, RemoteSiteStore &store, Workspace &workspace, Preferences &preferences,
                  QObject *parent = nullptr);
    ~RemoteBrowser() override;

    const std::optional<QUuid> &siteID() const { return siteID_; }
    const std::vector<RemoteNode *> &rows() const { return rows_; }
    const QString &rootPath() const { return rootPath_; }
    // A message of the program's own, names in it as LiteralText::isolatedLine puts them; shown
    // through LiteralText::message.
    const std::optional<QString> &status() const { return status_; }
    bool loading() const { return loading_; }
    const std::optional<QString> &selection() const { return selection_; }
    void setSelection(const std::optional<QString> &path);
    RemoteNode *root() const { return root_.get(); }
    // The shown site as stored now; none when none is shown or it was deleted.
    std::optional<RemoteSite> site() const;
    RemoteManager &manager() const { return manager_; }
    Workspace &workspace() const { return workspace_; }

    // Shows a site from `path`, or from its start folder; returns at once.
    void open(const RemoteSite &site, const std::optional<QString> &path = std::nullopt);
    // Back to the site list.
    void close();
    // Makes `path` ("" is "/") the root and lists it; `done` runs once that listing ended.
    void go(const QString &path, std::function<void()> done = {});
    void goUp();
    // Opens or closes a folder; lists it the first time it opens. Closing ends the listings of
    // the folder and of the folders below it, which nobody sees any more.
    void toggle(RemoteNode &node);
    // Lists again the folder of `node` (a file's: its parent), or the root.
    void refresh(RemoteNode *node = nullptr);
    // Whether the row waits on the server: a folder being listed, a file being opened.
    bool busy(const RemoteNode &node) const;
    // Ends that wait at once: a folder's listing (a folder never listed closes again), a file's
    // open; none (or the root): the listing of the folder shown, or the connection before it.
    void cancel(RemoteNode *node);
    // A folder toggles, a file opens in an editor.
    void activate(RemoteNode &node);

    // Lists `node` into the tree, then recomputes the rows; `done` runs after that.
    void reload(RemoteNode &node, std::function<void()> done = {});
    // The first visible folder row at `path`, or the root when it is the root's path.
    RemoteNode *folderNode(const QString &path) const;
    // The folder at `path` in the tree when it was listed, shown or not; none otherwise.
    RemoteNode *listedFolder(const QString &path) const;
    // Whether a listed name shows (hidden names only with hidden files on).
    static bool shows(const QString &name, bool showHidden);

    // ---- File actions: each asks what it needs in a modal dialog, changes the server through
    // the site's client, then lists the folder it touched again. A failure shows one alert
    // under the action's title, except that a name the server refuses is asked for again with
    // the reason; nothing in the tree changes before the server answered.
    // `in`/`into`: a folder, a file (its folder) or none (the root).
    void newFile(RemoteNode *in);
    void newFolder(RemoteNode *in);
    void rename(RemoteNode &node);
    void duplicate(RemoteNode &node);
    void chmod(RemoteNode &node);
    void remove(RemoteNode &node);
    void uploadFiles(RemoteNode *into);
    // Uploads local files and folders under their own names; the receiving folder is listed
    // again after each file that arrived.
    void upload(const QStringList &localPaths, RemoteNode *into, const RemoteSite &site);
    void download(RemoteNode &node);
    void openInBrowser(RemoteNode &node);

    // The folder an action on `node` works in.
    QString targetFolder(const RemoteNode *node) const;
    // "index copia.php", "archive.tar copia.gz", ".htaccess copia"; from the second on
    // "index copia 2.php", "index copia 3.php", …
    static QString copyName(const QString &name, int number);
    // Octal permissions as typed: an optional sign and the digits 0-7 only (a minus only for
    // zero), at most 07777; none otherwise.
    static std::optional<quint32> parseMode(const QString &text);
    // The page of a remote path below the site's web address; none when it does not parse.
    static std::optional<QUrl> webAddress(const QString &webURL, const QString &base, const QString &path);

Q_SIGNALS:
    // `rows` was recomputed (one signal per recomputation).
    void rowsChanged();
    // The rows are the nodes they were, in their order; some draw differently now (loading, an
    // error, a listed entry's size or date).
    void rowsUpdated();
    // The site, root path, status or loading flag changed.
    void stateChanged();
    void selectionChanged();

private:
    // Runs `operation` with the shown site's client; on success `then` runs on the main thread
    // and `folder` is listed again, on failure one alert under `title`.
    // With `failed`, a failure goes to it instead of the alert.
    void run(const QString &title, const QString &folder, std::function<void(RemoteFileSystem &)> operation,
             std::function<void()> then = {}, std::function<void(const QString &error)> failed = {});
    void uploadTo(const QStringList &localPaths, const QString &folder, const RemoteSite &site);
    // The stamps of the files the tree lists at and below `folder`, by path.
    TransferJobs::Clashes::Seen seenBelow(const QString &folder) const;
    // The question for a name of one path component, starting from `value` (refused before
    // for `refusal`, when given).
    static Alerts::NameQuestion nameQuestion(const QString &title, const QString &message, const QString &value,
                                             const QString &refusal);
    void askNewFile(const QString &folder, const QString &value, const QString &refusal);
    void askNewFolder(const QString &folder, const QString &value, const QString &refusal);
    void askRename(const RemoteFileInfo &info, const QString &value, const QString &refusal);
    void load(RemoteNode &node, const RemoteSite &site, std::function<void()> done);
    // Ends the node's listings; a folder never listed closes again. Whether that changed rows.
    static bool endListings(RemoteNode &node);
    // Ends the listings of the folders below `folder`.
    static void endListingsBelow(const RemoteNode &folder);
    // Whether the node's children are the nodes they were, in the same order.
    bool merge(RemoteNode &node, std::vector<RemoteFileInfo> entries);
    void rebuild();
    void setStatus(const std::optional<QString> &status);
    void setLoading(bool loading);
    void publishBrowser();

    RemoteManager &manager_;
    RemoteSiteStore &store_;
    Workspace &workspace_;
    Preferences &preferences_;
    std::optional<QUuid> siteID_;
    std::vector<RemoteNode *> rows_;
    QString rootPath_;
    std::optional<QString> status_;
    std::optional<QString> selection_;
    bool loading_ = false;
    std::unique_ptr<RemoteNode> root_;
    // Each open() takes the next number; an older one that resumes later changes nothing.
    quint64 generation_ = 0;
    // Stops the wait for the site's connection and start folder of the open under way.
    std::stop_source connecting_;
};
