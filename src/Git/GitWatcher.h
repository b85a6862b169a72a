#pragma once
// Tells the Git model that the repository's files changed outside the program: inotify on the
// folders of the working tree (the project tree watches only the folders it has listed) and,
// inside git's own folder, on HEAD and the index alone. The folders are walked breadth first
// on a worker thread, up to maxFolders of them, skipping ".git" and "node_modules"; a change
// in a folder beyond that bound reaches the model through the window's activation and saves.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

class DirectoryWatcher;
class InotifyWatcher;

class GitWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxFolders = 3000;
    static constexpr int settleMs = 300;

    explicit GitWatcher(QObject *parent = nullptr);
    ~GitWatcher() override;

    // Watches the working tree of `root`, and HEAD and the index in `repository` (by default
    // the one gitDirectory() finds at the root, found again whenever the tree changes: a ".git"
    // file pointing elsewhere, a ".git" made again); none stops watching. The same root again
    // keeps the tree's watches and moves only the repository's, if it is another one now.
    void setRoot(const std::optional<QString> &root, const std::optional<QString> &repository = std::nullopt);
    // The folder whose HEAD and index are watched (empty without a root).
    QString watchedRepository() const { return repository_; }
    QStringList watchedFolders() const;
    // The folders below `root` to watch, breadth first, at most `limit` (any thread).
    static QStringList folders(const QString &root, int limit);
    // Git's folder of the working tree at `root` (".git", or where a ".git" file points).
    static QString gitDirectory(const QString &root);

Q_SIGNALS:
    // Something changed; sent at most once per settle time.
    void changed();

private:
    void rescan();
    void noteChange();
    // Watches the repository in use now, unless it is the one watched (same path, same folder).
    void followRepository();

    std::unique_ptr<DirectoryWatcher> folders_;
    std::unique_ptr<InotifyWatcher> gitDir_;
    std::optional<QString> root_;
    std::optional<QString> givenRepository_; // the model's, for a work tree taken elsewhere
    QString repository_;                     // the one watched
    std::pair<quint64, quint64> repositoryId_{0, 0}; // its device and inode when watched
    quint64 generation_ = 0;
    bool scanning_ = false;
    bool scanAgain_ = false;
    QTimer *settle_;
};
