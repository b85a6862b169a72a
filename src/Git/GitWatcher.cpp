/*
 * Watches a working tree and git's own folder, and merges bursts of changes into one delayed
 * signal. setRoot records what to watch, followRepository puts the inotify watch on git's folder,
 * and rescan lists the tree through the pool and hands the result to the DirectoryWatcher. Both
 * sources end in noteChange, whose timer emits the signal; a change of folders also looks for the
 * repository again and rescans. The generation and the two scan flags keep walks from overlapping
 * and drop results that belong to an earlier root.
 */
#include "Git/GitWatcher.h"

#include "Git/GitPool.h"
#include "Platform/DirectoryWatcher.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <deque>

#include <sys/stat.h>

GitWatcher::GitWatcher(QObject *parent)
    : QObject(parent), folders_(std::make_unique<DirectoryWatcher>()), settle_(new QTimer(this))
{
    settle_->setSingleShot(true);
    settle_->setInterval(settleMs);
    connect(settle_, &QTimer::timeout, this, &GitWatcher::changed);
    connect(folders_.get(), &DirectoryWatcher::foldersChanged, this, [this] {
        noteChange();
        followRepository(); // ".git" may be another one now
        rescan();           // new folders get their watches
    });
}

GitWatcher::~GitWatcher() = default;

// With 300 ms to settle, changes at 0, 100 and 250 ms give one signal at about 300 ms.
void GitWatcher::noteChange()
{
    // The first change starts the clock; later ones ride along, so a busy build still gets
    // a refresh every settle time instead of none.
    if (!settle_->isActive())
        settle_->start();
}

void GitWatcher::setRoot(const std::optional<QString> &root, const std::optional<QString> &repository)
{
    givenRepository_ = repository;
    if (root == root_) {
        followRepository();
        return;
    }
    root_ = root;
    // A walk still running for the former root carries the old number, so its result will be
    // dropped. Resetting gitDir_ makes followRepository set up a new watch.
    ++generation_;
    gitDir_.reset();
    repository_.clear();
    if (!root_) {
        folders_->setFolders({});
        return;
    }
    followRepository();
    rescan();
}

namespace {

// The device and inode of a folder, none (0, 0) when it is not there: a folder made again at the
// same path is another one, and a watch on the old one hears nothing more.
std::pair<quint64, quint64> folderId(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {0, 0};
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

}

void GitWatcher::followRepository()
{
    if (!root_)
        return;
    const QString repository = givenRepository_.value_or(gitDirectory(*root_));
    const auto id = folderId(repository);
    // A missing folder has the id (0, 0), so once it appears the id differs and the next call
    // watches it. The id is read before the watch is added: a folder replaced in between is
    // noticed on the next call.
    if (gitDir_ && repository == repository_ && id == repositoryId_)
        return;
    repository_ = repository;
    repositoryId_ = id;
    gitDir_ = std::make_unique<InotifyWatcher>();
    // Git replaces these files by renaming a lock file over them, so the folder is watched rather
    // than the files, whose inodes change.
    gitDir_->addWatch(repository,
                      InotifyWatcher::entryCreated | InotifyWatcher::entryMovedIn | InotifyWatcher::entryDeleted
                          | InotifyWatcher::entryWritten,
                      [this](const InotifyWatcher::Event &event) {
                          if (event.entryName == QLatin1String("HEAD") || event.entryName == QLatin1String("index"))
                              noteChange();
                      });
}

void GitWatcher::rescan()
{
    if (!root_)
        return;
    // Requests made during a walk collapse into a single further walk.
    if (scanning_) {
        scanAgain_ = true;
        return;
    }
    scanning_ = true;
    const quint64 generation = generation_;
    std::function<QStringList()> walk = [root = *root_] { return folders(root, maxFolders); };
    GitPool::async<QStringList>(this, std::move(walk), [this, generation](QStringList found) {
        // Cleared before the rescan below, which would otherwise just set scanAgain_ and return.
        scanning_ = false;
        if (generation == generation_)
            folders_->setFolders(found);
        if (scanAgain_ || generation != generation_) {
            scanAgain_ = false;
            rescan();
        }
    });
}

QStringList GitWatcher::watchedFolders() const
{
    return folders_->folders();
}

QStringList GitWatcher::folders(const QString &root, int limit)
{
    QStringList found;
    // The queue puts parents before children, so the limit cuts the deepest folders first.
    // Skipping symbolic links avoids cycles.
    std::deque<QString> queue{root};
    while (!queue.empty() && found.size() < limit) {
        QString folder = std::move(queue.front());
        queue.pop_front();
        const QStringList children =
            QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        found << folder;
        for (const QString &name : children)
            if (name != QLatin1String(".git") && name != QLatin1String("node_modules"))
                queue.push_back(folder + QLatin1Char('/') + name);
    }
    return found;
}

QString GitWatcher::gitDirectory(const QString &root)
{
    const QString dotGit = root + QStringLiteral("/.git");
    QFile file(dotGit);
    if (QFileInfo(dotGit).isFile() && file.open(QIODevice::ReadOnly)) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("gitdir: ")) {
            const QString target = QFile::decodeName(line.mid(8));
            // A relative target is resolved against the root, not the process's current folder.
            return QDir::isAbsolutePath(target) ? target : QDir(root).filePath(target);
        }
    }
    return dotGit;
}
