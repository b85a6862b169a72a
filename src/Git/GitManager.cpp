// The repository model: root detection, the refresh of status, branches and history, and the
// published state.
#include "Git/GitManager.h"

#include "Git/GitPool.h"
#include "Git/GitWatcher.h"
#include "Platform/FileOperations.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/PathBytes.h"
#include "Platform/Published.h"
#include "Settings/Preferences.h"
#include "Workspace/Alerts.h"
#include "Workspace/FileExplorer.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

GitManager &GitManager::shared()
{
    // Kept for the whole run: git children and pending marks may outlive main().
    static GitManager *manager = new GitManager(Workspace::shared(), Preferences::shared());
    return *manager;
}

GitManager::GitManager(Workspace &workspace, Preferences &preferences, bool watch, QObject *parent)
    : GitStatusSource(parent), workspace_(workspace), preferences_(preferences)
{
    available_ = QFileInfo(gitPath()).isExecutable();
    if (watch) {
        watcher_ = std::make_unique<GitWatcher>();
        connect(watcher_.get(), &GitWatcher::changed, this, [this] { refreshForChange(); });
    }
}

GitManager::~GitManager()
{
    if (root_)
        GitPool::setGitDirectory(*root_, std::nullopt);
}

void GitManager::install()
{
    FileServices &files = FileServices::shared();
    files.fileSaved = [this](const QString &path) { fileSaved(path); };
    files.repositoryChanged = [this] { repositoryChanged(); };
    workspace_.hooks.refreshGitGutter = [this](EditorDocument &document) { refreshGutter(document); };
    FileExplorer::shared().setGitRefresh([this] { refreshForChange(); });
    WindowServices::shared().git = this;
}

// ---- Published state

void GitManager::setBusy(bool busy)
{
    if (assignIfChanged(busy_, busy))
        Q_EMIT busyChanged();
}

void GitManager::setMessage(const QString &message)
{
    if (assignIfChanged(message_, message))
        Q_EMIT messageChanged();
}

void GitManager::setLastError(const std::optional<QString> &error)
{
    if (assignIfChanged(lastError_, error))
        Q_EMIT lastErrorChanged();
}

void GitManager::setProblem(const std::optional<QString> &problem)
{
    if (assignIfChanged(problem_, problem))
        Q_EMIT problemChanged();
}

QString GitManager::timeoutProblem()
{
    return L("Git no respondió en %1 s y se detuvo. Puede que un archivo que git lee (.gitignore, .git/HEAD o uno "
             "que incluya la configuración) no sea un archivo común.")
        .arg(readTimeLimit() / 1000.0);
}

void GitManager::setRoot(const std::optional<QString> &root)
{
    if (!assignIfChanged(root_, root)) {
        // The same work tree may have another repository now (its ".git" file points elsewhere,
        // its ".git" was made again): the watcher follows the one in use.
        if (watcher_)
            watcher_->setRoot(root_, gitDirectory_);
        return;
    }
    // A new root never waits for a read of the old one.
    abandonRefresh();
    indexCache_.clear();
    if (watcher_)
        watcher_->setRoot(root_, gitDirectory_);
    Q_EMIT rootChanged();
}

// ---- Root detection

void GitManager::repositoryChanged(std::function<void()> done)
{
    auto detection = std::make_shared<Detection>();
    if (const auto active = workspace_.activeDocument())
        if (const auto path = active->fileURL())
            detection->candidates << QFileInfo(*path).path();
    detection->candidates << workspace_.projectFolders();
    detectNext(std::move(detection), ++detectGeneration_, std::move(done));
}

void GitManager::retry(std::function<void()> done)
{
    abandonRefresh();
    repositoryChanged(std::move(done));
}

QString GitResult::path() const
{
    QByteArray out = outData;
    if (out.endsWith('\n'))
        out.chop(1);
    return PathBytes::fromBytes(out);
}

namespace {

bool insideOrSame(const QString &path, const QString &folder)
{
    return path == folder || FileOperations::isInside(path, folder);
}

// How the work tree git names for the repository found from `folder` stands. The usual
// repository holds the folder and has its ".git" at its top; a work tree inside the folder is
// found again from there. Anything else was set elsewhere (core.worktree) and would make the
// program watch and read folders the user never opened: it is taken only when the user says
// so, and never the file system's root or the home folder.
struct WorkTree {
    enum class Kind { usual, outside, never } kind;
    QString opened; // the folder, links resolved
};

WorkTree checkWorkTree(const QString &folder, const QString &top)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString opened = canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
    const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
    if (top == QLatin1String("/") || top == home)
        return {WorkTree::Kind::never, opened};
    if (insideOrSame(top, opened) || (insideOrSame(opened, top) && FileOperations::exists(top + QStringLiteral("/.git"))))
        return {WorkTree::Kind::usual, opened};
    return {WorkTree::Kind::outside, opened};
}

QString refusedWorkTree(const WorkTree &tree, const QString &top)
{
    if (tree.kind == WorkTree::Kind::never)
        return L("El repositorio de %1 toma %2 como su árbol de trabajo. ZudeZAR no usa la raíz del sistema ni la "
                 "carpeta personal como repositorio.")
            .arg(LiteralText::isolatedLine(tree.opened), LiteralText::isolatedLine(top));
    return L("El repositorio de %1 tiene su árbol de trabajo en %2, fuera de la carpeta abierta. ZudeZAR no lo usa.")
        .arg(LiteralText::isolatedLine(tree.opened), LiteralText::isolatedLine(top));
}

// Why git refused the repository it found from `folder`, in the user's words and git's own;
// none when there simply is none there.
std::optional<QString> refusedRepository(const QString &folder, const GitResult &result)
{
    const QString reason = result.err().trimmed();
    if (result.status != 128 || reason.contains(QLatin1String("not a git repository")))
        return std::nullopt;
    const QString shown = LiteralText::isolatedLine(folder);
    if (reason.contains(QLatin1String("dubious ownership")))
        return L("El repositorio de %1 pertenece a otro usuario y git no lo abre (dubious ownership). Si confiás en "
                 "esta carpeta, agregala como segura con el comando que indica git:")
                   .arg(shown)
               + QStringLiteral("\n\n") + reason;
    return L("Git no puede usar el repositorio de %1:").arg(shown) + QStringLiteral("\n\n") + reason;
}

}

void GitManager::detectNext(std::shared_ptr<Detection> detection, quint64 generation, std::function<void()> done)
{
    if (generation != detectGeneration_) {
        // A newer detection decides the root; this one only waits for the model to settle.
        refresh(std::move(done));
        return;
    }
    if (detection->candidates.isEmpty()) {
        // A folder whose repository git refused is no folder without one: no "create" is offered.
        if (root_)
            GitPool::setGitDirectory(*root_, std::nullopt);
        gitDirectory_.reset();
        setProblem(detection->problem);
        setRoot(std::nullopt);
        refresh(std::move(done));
        return;
    }
    const QString folder = detection->candidates.takeFirst();
    read({QStringLiteral("rev-parse"), QStringLiteral("--show-toplevel")}, folder, {},
         [this, detection, generation, done, folder](const GitResult &result) {
             if (generation != detectGeneration_) {
                 detectNext(detection, generation, done);
                 return;
             }
             std::optional<QString> refused;
             if (result.timedOut) {
                 refused = timeoutProblem();
             } else if (result.status == 0) {
                 const QString top = result.path();
                 const WorkTree tree = checkWorkTree(folder, top);
                 if (tree.kind == WorkTree::Kind::usual) {
                     takeRoot(top, std::nullopt, done);
                     return;
                 }
                 if (tree.kind == WorkTree::Kind::outside && useWorkTree(tree.opened, top)) {
                     takeOutsideWorkTree(detection, generation, done, folder, top);
                     return;
                 }
                 refused = refusedWorkTree(tree, top);
             } else {
                 refused = refusedRepository(folder, result);
             }
             if (refused && !detection->problem)
                 detection->problem = refused;
             detectNext(detection, generation, done);
         });
}

bool GitManager::useWorkTree(const QString &opened, const QString &top)
{
    const QString key = opened + QChar(0) + top;
    if (const auto known = workTreeAnswers_.constFind(key); known != workTreeAnswers_.constEnd())
        return *known;
    const int answer =
        Alerts::choose(L("¿Usar un árbol de trabajo fuera de la carpeta abierta?"),
                       L("El repositorio de %1 tiene su árbol de trabajo en %2. ZudeZAR leerá y vigilará esa carpeta.")
                           .arg(LiteralText::isolatedLine(opened), LiteralText::isolatedLine(top)),
                       {L("Usar %1").arg(LiteralText::isolatedLine(top)), L("Cancelar")});
    workTreeAnswers_.insert(key, answer == 0);
    return answer == 0;
}

void GitManager::takeOutsideWorkTree(std::shared_ptr<Detection> detection, quint64 generation,
                                     std::function<void()> done, const QString &folder, const QString &top)
{
    // git finds that repository only from the folder: every run in the work tree names it.
    read({QStringLiteral("rev-parse"), QStringLiteral("--absolute-git-dir")}, folder, {},
         [this, detection, generation, done, top](const GitResult &result) {
             if (generation != detectGeneration_ || result.status != 0) {
                 if (result.timedOut && !detection->problem)
                     detection->problem = timeoutProblem();
                 detectNext(detection, generation, done);
                 return;
             }
             takeRoot(top, result.path(), done);
         });
}

void GitManager::takeRoot(const QString &top, const std::optional<QString> &gitDirectory, std::function<void()> done)
{
    if (root_ && *root_ != top)
        GitPool::setGitDirectory(*root_, std::nullopt);
    GitPool::setGitDirectory(top, gitDirectory);
    gitDirectory_ = gitDirectory;
    setProblem(std::nullopt);
    setRoot(top);
    refresh(std::move(done));
}

namespace {

// The path with symbolic links resolved, also when its last parts do not exist.
QString resolved(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return clean;
    return resolved(clean.left(slash)) + clean.mid(slash);
}

}

std::optional<QString> GitManager::relativePath(const QString &path) const
{
    if (!root_)
        return std::nullopt;
    const QString root = resolved(*root_);
    const QString file = resolved(path);
    if (!file.startsWith(root + QLatin1Char('/')))
        return std::nullopt;
    return file.mid(root.size() + 1);
}

// ---- Refresh

void GitManager::refreshForChange()
{
    if (!problem_)
        refresh();
}

void GitManager::abandonRefresh()
{
    if (!refreshing_)
        return;
    ++refreshRun_;
    refreshing_ = false;
    refreshAgain_ = false;
    for (auto &waiter : nextWaiters_)
        refreshWaiters_.push_back(std::move(waiter));
    nextWaiters_.clear();
}

void GitManager::refresh(std::function<void()> done)
{
    if (refreshing_) {
        refreshAgain_ = true;
        if (done)
            nextWaiters_.push_back(std::move(done));
        return;
    }
    if (done)
        refreshWaiters_.push_back(std::move(done));
    startRefresh();
}

void GitManager::startRefresh()
{
    refreshing_ = true;
    const quint64 run = ++refreshRun_;
    if (!root_) {
        if (!changes_.empty()) {
            changes_.clear();
            Q_EMIT changesChanged();
        }
        if (assignIfChanged(branch_, QString()))
            Q_EMIT branchChanged();
        if (!branches_.isEmpty()) {
            branches_.clear();
            Q_EMIT branchesChanged();
        }
        if (!log_.empty()) {
            log_.clear();
            Q_EMIT logChanged();
        }
        // Marks of a repository that is gone are cleared.
        for (const auto &document : std::vector(workspace_.documents()))
            refreshGutter(*document);
        finishRefresh();
        return;
    }
    // The three reads run at once, in one root, once the repository's own filter drivers are
    // known; their results count only if the root is still the same when the last arrives.
    struct Reads {
        GitResult status, branches, log;
        int left = 3;
    };
    auto reads = std::make_shared<Reads>();
    const QString root = *root_;
    const auto arrived = [this, reads, root, run] {
        if (--reads->left > 0 || run != refreshRun_)
            return;
        if (root_ == root)
            applyRefresh(reads->status, reads->branches, reads->log);
        finishRefresh();
    };
    readFilters(root, [this, root, reads, arrived, run](const Filters &found) {
        if (run != refreshRun_)
            return;
        if (root_ != root) {
            finishRefresh();
            return;
        }
        if (found.timedOut) {
            // What blocked the configuration's read would block the status too.
            setProblem(timeoutProblem());
            finishRefresh();
            return;
        }
        const QList<QByteArray> &filters = found.drivers;
        read({QStringLiteral("status"), QStringLiteral("--porcelain=v1"), QStringLiteral("-b"), QStringLiteral("-z"),
              QStringLiteral("--untracked-files=all")},
             root, filters, [reads, arrived](const GitResult &r) {
                 reads->status = r;
                 arrived();
             });
        read({QStringLiteral("branch"), QStringLiteral("--format=%(refname:short)")}, root, filters,
             [reads, arrived](const GitResult &r) {
                 reads->branches = r;
                 arrived();
             });
        read({QStringLiteral("log"), QStringLiteral("--pretty=format:%h%x09%an%x09%ct%x09%s"), QStringLiteral("-n"),
              QString::number(logLength)},
             root, filters, [reads, arrived](const GitResult &r) {
                 reads->log = r;
                 arrived();
             });
    });
}

void GitManager::finishRefresh()
{
    refreshing_ = false;
    std::vector<std::function<void()>> served = std::move(refreshWaiters_);
    refreshWaiters_.clear();
    if (refreshAgain_) {
        refreshAgain_ = false;
        refreshWaiters_ = std::move(nextWaiters_);
        nextWaiters_.clear();
        startRefresh();
    }
    for (const auto &done : served)
        done();
}

void GitManager::readGitFolder(const QString &gitFolder)
{
    // A merge, a commit or an "add" made in a terminal replaces the index; the change marks
    // must not go on comparing with what it staged before.
    const std::optional<SafeFile::Stamp> index = SafeFile::stampOf(gitFolder + QStringLiteral("/index"));
    if (index != indexStamp_) {
        indexStamp_ = index;
        indexCache_.clear();
    }
    // Every stash entry is in the stash's log, also once its ref is packed. A linked work tree
    // keeps its refs in the common folder: there the command stays offered and tells when
    // there is none.
    const auto present = [&gitFolder](const char *name) {
        return QFileInfo::exists(gitFolder + QLatin1Char('/') + QLatin1String(name));
    };
    const std::optional<SafeFile::Stamp> stashLog = SafeFile::stampOf(gitFolder + QStringLiteral("/logs/refs/stash"));
    hasStash_ = present("commondir") || present("refs/stash") || (stashLog && stashLog->size > 0);
    takeMergeMessage(gitFolder);
}

void GitManager::takeMergeMessage(const QString &gitFolder)
{
    const auto present = [&gitFolder](const char *name) {
        return QFileInfo::exists(gitFolder + QLatin1Char('/') + QLatin1String(name));
    };
    if (!present("MERGE_HEAD") && !present("CHERRY_PICK_HEAD") && !present("REVERT_HEAD")) {
        mergeMessage_.reset();
        return;
    }
    // Only a regular file of a sane size: the repository may be anyone's.
    constexpr qint64 maxMessage = 1 << 20;
    const SafeFile::ReadResult file = SafeFile::read(gitFolder + QStringLiteral("/MERGE_MSG"), maxMessage);
    if (!file.ok())
        return;
    const QString text = GitStatus::mergeMessage(file.bytes);
    // Taken once: what the user then writes or deletes stays.
    if (text.isEmpty() || mergeMessage_ == text)
        return;
    mergeMessage_ = text;
    if (message_.trimmed().isEmpty())
        setMessage(text);
}

void GitManager::applyRefresh(const GitResult &status, const GitResult &branches, const GitResult &log)
{
    if (status.timedOut) {
        setProblem(timeoutProblem());
        return;
    }
    if (status.status != 0) {
        setLastError(status.err());
        // The lists stay as they were, but they are not the repository's state any more.
        setProblem(L("Git no pudo leer el estado del repositorio.") + QStringLiteral("\n\n") + status.err().trimmed());
        return;
    }
    setProblem(std::nullopt);
    GitStatus::Parsed parsed = GitStatus::parseStatus(status.outData);
    if (parsed.header) {
        const GitBranchHeader &h = *parsed.header;
        bool changed = assignIfChanged(branch_, h.branch);
        changed |= assignIfChanged(upstream_, h.upstream);
        changed |= assignIfChanged(ahead_, h.ahead);
        changed |= assignIfChanged(behind_, h.behind);
        if (changed)
            Q_EMIT branchChanged();
    }
    if (assignIfChanged(changes_, std::move(parsed.changes)))
        Q_EMIT changesChanged();
    if (assignIfChanged(branches_, GitStatus::parseBranches(branches.out())))
        Q_EMIT branchesChanged();
    if (assignIfChanged(log_, GitStatus::parseLog(log.out(), QDateTime::currentSecsSinceEpoch())))
        Q_EMIT logChanged();
    if (root_)
        readGitFolder(gitDirectory_.value_or(GitWatcher::gitDirectory(*root_)));

    for (const auto &document : std::vector(workspace_.documents()))
        refreshGutter(*document);
    // Pending mark work of documents that have closed is dropped.
    for (auto it = gutterWork_.begin(); it != gutterWork_.end();) {
        if (!it->second->isPending() && !workspace_.document(it->first))
            it = gutterWork_.erase(it);
        else
            ++it;
    }
}
