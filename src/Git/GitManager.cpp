// The repository model: root detection, the refresh of status, branches and history, and the
// published state.
#include "Git/GitManager.h"

#include "Git/GitWatcher.h"
#include "Platform/PathBytes.h"
#include "Platform/Published.h"
#include "Settings/Preferences.h"
#include "Workspace/FileExplorer.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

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
        connect(watcher_.get(), &GitWatcher::changed, this, [this] { refresh(); });
    }
}

GitManager::~GitManager() = default;

void GitManager::install()
{
    FileServices &files = FileServices::shared();
    files.fileSaved = [this](const QString &path) { fileSaved(path); };
    files.repositoryChanged = [this] { repositoryChanged(); };
    workspace_.hooks.refreshGitGutter = [this](EditorDocument &document) { refreshGutter(document); };
    FileExplorer::shared().setGitRefresh([this] { refresh(); });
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

void GitManager::setRoot(const std::optional<QString> &root)
{
    if (!assignIfChanged(root_, root))
        return;
    indexCache_.clear();
    if (watcher_)
        watcher_->setRoot(root_);
    Q_EMIT rootChanged();
}

// ---- Root detection

void GitManager::repositoryChanged(std::function<void()> done)
{
    auto candidates = std::make_shared<QStringList>();
    if (const auto active = workspace_.activeDocument())
        if (const auto path = active->fileURL())
            *candidates << QFileInfo(*path).path();
    *candidates << workspace_.projectFolders();
    detectNext(std::move(candidates), ++detectGeneration_, std::move(done));
}

void GitManager::detectNext(std::shared_ptr<QStringList> candidates, quint64 generation, std::function<void()> done)
{
    if (generation != detectGeneration_) {
        // A newer detection decides the root; this one only waits for the model to settle.
        refresh(std::move(done));
        return;
    }
    if (candidates->isEmpty()) {
        setRoot(std::nullopt);
        refresh(std::move(done));
        return;
    }
    const QString folder = candidates->takeFirst();
    read({QStringLiteral("rev-parse"), QStringLiteral("--show-toplevel")}, folder, {},
         [this, candidates, generation, done](const GitResult &result) {
            if (result.status == 0 && generation == detectGeneration_) {
                // Only the line feed goes: a folder's name may end in a space.
                QByteArray top = result.outData;
                if (top.endsWith('\n'))
                    top.chop(1);
                setRoot(PathBytes::fromBytes(top));
                refresh(done);
                return;
            }
            detectNext(candidates, generation, done);
        });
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
    const auto arrived = [this, reads, root] {
        if (--reads->left > 0)
            return;
        if (root_ == root)
            applyRefresh(reads->status, reads->branches, reads->log);
        finishRefresh();
    };
    readFilters(root, [this, root, reads, arrived](const QList<QByteArray> &filters) {
        if (root_ != root) {
            finishRefresh();
            return;
        }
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
        read({QStringLiteral("log"), QStringLiteral("--pretty=format:%h%x09%an%x09%ar%x09%s"), QStringLiteral("-n"),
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

void GitManager::applyRefresh(const GitResult &status, const GitResult &branches, const GitResult &log)
{
    if (status.status != 0) {
        setLastError(status.err());
        return;
    }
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
    if (assignIfChanged(log_, GitStatus::parseLog(log.out())))
        Q_EMIT logChanged();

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
