#include "Git/GitWatcher.h"

#include "Git/GitPool.h"
#include "Platform/DirectoryWatcher.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <deque>

GitWatcher::GitWatcher(QObject *parent)
    : QObject(parent), folders_(std::make_unique<DirectoryWatcher>()), settle_(new QTimer(this))
{
    settle_->setSingleShot(true);
    settle_->setInterval(settleMs);
    connect(settle_, &QTimer::timeout, this, &GitWatcher::changed);
    connect(folders_.get(), &DirectoryWatcher::foldersChanged, this, [this] {
        noteChange();
        rescan(); // new folders get their watches
    });
}

GitWatcher::~GitWatcher() = default;

void GitWatcher::noteChange()
{
    // The first change starts the clock; later ones ride along, so a busy build still gets
    // a refresh every settle time instead of none.
    if (!settle_->isActive())
        settle_->start();
}

void GitWatcher::setRoot(const std::optional<QString> &root, const std::optional<QString> &repository)
{
    if (root == root_)
        return;
    root_ = root;
    ++generation_;
    gitDir_.reset();
    if (!root_) {
        folders_->setFolders({});
        return;
    }
    gitDir_ = std::make_unique<InotifyWatcher>();
    gitDir_->addWatch(repository.value_or(gitDirectory(*root_)),
                      InotifyWatcher::entryCreated | InotifyWatcher::entryMovedIn | InotifyWatcher::entryDeleted
                          | InotifyWatcher::entryWritten,
                      [this](const InotifyWatcher::Event &event) {
                          if (event.entryName == QLatin1String("HEAD") || event.entryName == QLatin1String("index"))
                              noteChange();
                      });
    rescan();
}

void GitWatcher::rescan()
{
    if (!root_)
        return;
    if (scanning_) {
        scanAgain_ = true;
        return;
    }
    scanning_ = true;
    const quint64 generation = generation_;
    std::function<QStringList()> walk = [root = *root_] { return folders(root, maxFolders); };
    GitPool::async<QStringList>(this, std::move(walk), [this, generation](QStringList found) {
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
            return QDir::isAbsolutePath(target) ? target : QDir(root).filePath(target);
        }
    }
    return dotGit;
}
