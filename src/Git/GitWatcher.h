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
    // the one gitDirectory() finds at the root); none stops watching.
    void setRoot(const std::optional<QString> &root, const std::optional<QString> &repository = std::nullopt);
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

    std::unique_ptr<DirectoryWatcher> folders_;
    std::unique_ptr<InotifyWatcher> gitDir_;
    std::optional<QString> root_;
    quint64 generation_ = 0;
    bool scanning_ = false;
    bool scanAgain_ = false;
    QTimer *settle_;
};
