#pragma once
// The model of the project tree: one root per project folder, folders listed lazily, the
// expanded folders remembered across runs, the tree flattened into the rows the sidebar
// draws, the file operations of the tree, the listed folders kept current through inotify,
// and the flat file list of quick open.
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/MainQueue.h"

class DirectoryWatcher;
class Preferences;
class UserDefaults;

class FileNode;
using FileNodePtr = std::shared_ptr<FileNode>;

// One file or folder of the tree, shared by reference and identified by its path.
class FileNode
{
public:
    FileNode(QString path, bool isDirectory, const FileNodePtr &parent, int depth);

    const QString &id() const { return path_; }
    const QString &path() const { return path_; }
    QUrl url() const { return QUrl::fromLocalFile(path_); }
    QString name() const;
    bool isDirectory() const { return isDirectory_; }
    FileNodePtr parent() const { return parent_.lock(); }
    int depth() const { return depth_; }
    bool expanded() const { return expanded_; }
    // Absent: the folder was never listed; empty: listed and empty, or the listing failed.
    const std::optional<std::vector<FileNodePtr>> &children() const { return children_; }
    bool isListed() const { return children_.has_value(); }

private:
    friend class FileExplorer;
    QString path_;
    bool isDirectory_;
    std::weak_ptr<FileNode> parent_;
    int depth_;
    bool expanded_ = false;
    std::optional<std::vector<FileNodePtr>> children_;
};

// What the explorer needs of the workspace, which implements it.
class FileExplorerHost
{
public:
    virtual ~FileExplorerHost() = default;
    // The project folders, absolute paths in the workspace's order (main thread).
    virtual QStringList projectFolders() const = 0;
    // Opens a file as a document: no line, column 0, no pane, activated.
    virtual void openDocument(const QString &path) = 0;
    // The paths of the open documents whose origin is a local file.
    virtual QStringList localDocumentPaths() const = 0;
    // Points the open document of `oldPath` at `newPath` and restarts its file watching.
    virtual void relocateDocument(const QString &oldPath, const QString &newPath) = 0;
    // The first project folder that holds `path` (the folder itself is not inside itself).
    virtual std::optional<QString> projectRoot(const QString &path) const;
};

class FileExplorer : public QObject
{
    Q_OBJECT
public:
    // Names that never appear in the tree, whatever the hidden-files setting says.
    static const QSet<QString> ignored;
    // Names quick open leaves out, folders (never descended into) and files alike.
    static const QSet<QString> quickOpenSkipped;
    static constexpr int maxStoredExpanded = 500;
    static constexpr int refreshDelayMs = 300;
    static constexpr int watchLatencyMs = 400;
    static constexpr int maxFoldersRefreshedOneByOne = 30;

    static FileExplorer &shared();

    // `watch` false keeps the tree off inotify (tests drive the changes by hand).
    FileExplorer(UserDefaults &defaults, Preferences &preferences, bool watch = true, QObject *parent = nullptr);
    ~FileExplorer() override;

    void setHost(FileExplorerHost *host) { host_ = host; }
    FileExplorerHost *host() const { return host_; }
    // Called after the project's files changed outside (the Git model's refresh); it must
    // not wait for the refresh to finish.
    void setGitRefresh(std::function<void()> refresh) { gitRefresh_ = std::move(refresh); }

    // Published state.
    const std::vector<FileNodePtr> &rows() const { return rows_; }
    const std::optional<QString> &selection() const { return selection_; }
    void setSelection(const std::optional<QString> &path);
    const std::vector<FileNodePtr> &roots() const { return roots_; }
    const QSet<QString> &expandedPaths() const { return expandedPaths_; }

    // The tree.
    void reloadRoots();
    void toggle(const FileNodePtr &node);
    void collapseAll();
    void refresh(const std::optional<QString> &path = std::nullopt);
    void reveal(const QString &path);

    // File operations; `node` absent stands for the first project folder.
    void newFile(const FileNodePtr &node);
    void newFolder(const FileNodePtr &node);
    void rename(const FileNodePtr &node);
    void duplicate(const FileNodePtr &node);
    void trash(const FileNodePtr &node);
    void copyInto(const QStringList &paths, const FileNodePtr &node);
    void copyPath(const FileNodePtr &node, bool relative);
    // The text copyPath puts on the clipboard.
    QString pathText(const FileNodePtr &node, bool relative) const;

    // The files under `projectFolders` for quick open, up to `limit`: no folders, no hidden
    // entries, nothing inside the skipped folders. Reads only the file system, so it runs on
    // any thread; the caller copies the folder list on the main thread.
    static QStringList allFiles(const QStringList &projectFolders, int limit);
    // Copies the project folders here, lists on a worker thread and hands the list to `done`
    // on the main thread, unless `context` is gone by then.
    void allFilesAsync(int limit, QObject *context, std::function<void(QStringList)> done);

    // Folders whose entries changed outside; the tree reloads 0.3 s after the last batch.
    void changed(const QSet<QString> &folders);
    bool hasPendingRefresh() const { return refreshWork_.isPending(); }
    // Runs the pending deferred refresh now (quit, tests).
    void runPendingRefresh() { refreshWork_.fire(); }
    // The folders inotify watches: every listed folder of the tree.
    QStringList watchedFolders() const;

    // Duplicate's name for the n-th copy (1: "a copia.txt", 2: "a copia 2.txt").
    static QString copyName(const QString &name, int n);

Q_SIGNALS:
    void rowsChanged();
    void selectionChanged();

private:
    QStringList projectFolders() const;
    void load(const FileNodePtr &node);
    void rebuild();
    void syncWatches();
    void storeExpanded();
    void takePendingRefresh();
    QString targetFolder(const FileNodePtr &node) const;
    FileNodePtr find(const FileNodePtr &root, const QString &path) const;

    UserDefaults &defaults_;
    Preferences &preferences_;
    FileExplorerHost *host_ = nullptr;
    std::function<void()> gitRefresh_;
    std::vector<FileNodePtr> rows_;
    std::optional<QString> selection_;
    std::vector<FileNodePtr> roots_;
    QSet<QString> expandedPaths_;
    QSet<QString> pendingDirs_;
    DelayedCall refreshWork_;
    DirectoryWatcher *watcher_ = nullptr;
};
