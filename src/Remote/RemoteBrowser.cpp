#include "Remote/RemoteBrowser.h"

#include <QPointer>

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Settings/Preferences.h"
#include "Workspace/Workspace.h"

RemoteNode::RemoteNode(RemoteFileInfo info, RemoteNode *parent, int depth)
    : info(std::move(info)), parent(parent), depth(depth)
{
}

RemoteNode::~RemoteNode()
{
    listingStop.request_stop();
}

RemoteBrowser &RemoteBrowser::shared()
{
    static auto *browser = new RemoteBrowser(RemoteManager::shared(), RemoteSiteStore::shared(), Workspace::shared(),
                                             Preferences::shared());
    return *browser;
}

RemoteBrowser::RemoteBrowser(RemoteManager &manager, RemoteSiteStore &store, Workspace &workspace,
                             Preferences &preferences, QObject *parent)
    : QObject(parent), manager_(manager), store_(store), workspace_(workspace), preferences_(preferences)
{
    // A file written from the editor gets its new size and date: its folder, when listed in
    // the tree (open or not), is listed again.
    connect(&manager_, &RemoteManager::fileWritten, this, [this](const QUuid &site, const QString &path) {
        if (siteID_ == site)
            if (RemoteNode *folder = listedFolder(RemotePath::parent(path)))
                reload(*folder);
    });
    // A file's row shows its open while it runs.
    connect(&manager_, &RemoteManager::openingChanged, this, [this](const RemoteRef &ref) {
        if (siteID_ == ref.siteID)
            Q_EMIT rowsUpdated();
    });
}

RemoteNode *RemoteBrowser::listedFolder(const QString &path) const
{
    RemoteNode *node = root_ && path == rootPath_ ? root_.get() : nullptr;
    // Down from the root through the folders on the way to `path`.
    for (RemoteNode *at = root_.get(); !node && at && at->children;) {
        RemoteNode *next = nullptr;
        for (const auto &child : *at->children) {
            const QString &p = child->info.path;
            if (child->info.isDirectory && path.startsWith(p) && (path.size() == p.size() || path.at(p.size()) == u'/')) {
                next = child.get();
                break;
            }
        }
        if (next && next->info.path == path)
            node = next;
        at = next;
    }
    return node && node->children ? node : nullptr;
}

RemoteBrowser::~RemoteBrowser()
{
    rows_.clear();
}

std::optional<RemoteSite> RemoteBrowser::site() const
{
    return siteID_ ? store_.site(*siteID_) : std::nullopt;
}

void RemoteBrowser::setSelection(const std::optional<QString> &path)
{
    if (selection_ == path)
        return;
    selection_ = path;
    Q_EMIT selectionChanged();
}

void RemoteBrowser::setStatus(const std::optional<QString> &status)
{
    if (status_ == status)
        return;
    status_ = status;
    Q_EMIT stateChanged();
}

void RemoteBrowser::setLoading(bool loading)
{
    if (loading_ == loading)
        return;
    loading_ = loading;
    Q_EMIT stateChanged();
}

void RemoteBrowser::publishBrowser()
{
    manager_.setBrowser(siteID_, rootPath_);
}

void RemoteBrowser::open(const RemoteSite &site, const std::optional<QString> &path)
{
    const quint64 generation = ++generation_;
    if (siteID_ != site.id) {
        // Another site's tree never shows under this one.
        rows_.clear();
        root_.reset();
        Q_EMIT rowsChanged();
    }
    siteID_ = site.id;
    workspace_.setSidebarMode(SidebarMode::remote);
    Q_EMIT stateChanged();
    publishBrowser();

    QPointer<RemoteBrowser> self(this);
    auto current = [self, generation] { return self && self->generation_ == generation; };
    connecting_ = {};
    MainQueue::async([this, site, path, current, stop = connecting_.get_token()] {
        if (!current())
            return;
        setLoading(true);
        setStatus(L("Conectando con %1…").arg(LiteralText::isolatedLine(site.host)));
        auto start = [this, current](const QString &folder) {
            go(folder, [this, current] {
                if (!current())
                    return;
                // A failed listing of the start folder keeps its message.
                if (!root_ || !root_->error)
                    setStatus(std::nullopt);
                setLoading(false);
            });
        };
        if (path)
            return start(*path);
        manager_.home(site, [this, current, start](const RemoteStatusSource::HomeResult &result) {
            // An older open that resumes after a newer one ends here: its folder belongs to
            // another site (or another visit of this one).
            if (!current())
                return;
            if (!result.folder) {
                setStatus(result.error);
                rows_.clear();
                root_.reset();
                Q_EMIT rowsChanged();
                setLoading(false);
                return;
            }
            start(*result.folder);
        }, stop);
    });
}

void RemoteBrowser::close()
{
    ++generation_;
    siteID_.reset();
    rows_.clear();
    root_.reset();
    status_.reset();
    loading_ = false;
    Q_EMIT rowsChanged();
    Q_EMIT stateChanged();
    publishBrowser();
}

void RemoteBrowser::go(const QString &path, std::function<void()> done)
{
    const auto site = this->site();
    if (!site) {
        if (done)
            done();
        return;
    }
    const QString folder = path.isEmpty() ? QStringLiteral("/") : path;
    rootPath_ = folder;
    Q_EMIT stateChanged();
    publishBrowser();

    RemoteFileInfo info;
    info.name = RemotePath::lastComponent(folder);
    info.path = folder;
    info.isDirectory = true;
    rows_.clear();
    root_ = std::make_unique<RemoteNode>(std::move(info), nullptr, -1);
    root_->expanded = true;
    Q_EMIT rowsChanged();
    load(*root_, *site, std::move(done));
}

void RemoteBrowser::goUp()
{
    if (rootPath_.isEmpty() || rootPath_ == QStringLiteral("/"))
        return;
    go(RemotePath::parent(rootPath_));
}

void RemoteBrowser::toggle(RemoteNode &node)
{
    if (!node.info.isDirectory)
        return;
    const auto site = this->site();
    if (!site)
        return;
    const bool wasExpanded = node.expanded;
    node.expanded = !wasExpanded;
    if (wasExpanded) {
        // Collapsing ends the listings of the folder and of the open folders inside it: a server
        // that sends one slowly, or never ends it, holds nothing for rows nobody sees. Opened
        // again, a folder shows what it remembers, or is listed anew.
        endListings(node);
        endListingsBelow(node);
    }
    // Collapsing never lists; a folder listed before shows what it remembers.
    if (wasExpanded || node.children) {
        rebuild();
        return;
    }
    load(node, *site, {});
}

bool RemoteBrowser::busy(const RemoteNode &node) const
{
    if (node.info.isDirectory)
        return node.loading;
    return siteID_ && manager_.opening({*siteID_, node.info.path}).has_value();
}

void RemoteBrowser::cancel(RemoteNode *node)
{
    if (node && !node->info.isDirectory) {
        if (siteID_)
            manager_.cancelOpen({*siteID_, node->info.path});
        return;
    }
    if (node && node != root_.get()) {
        if (!node->loading)
            return;
        // As a collapse: the folder's listing ends, and a folder never listed closes again.
        if (endListings(*node))
            rebuild();
        else
            Q_EMIT rowsUpdated();
        return;
    }
    // The whole folder shown, or the connection before it: whatever answers later is dropped.
    if (!loading_ && !(root_ && root_->loading))
        return;
    ++generation_;
    connecting_.request_stop();
    if (root_) {
        root_->listingStop.request_stop();
        root_->listingStop = {};
        root_->loading = false;
    }
    setStatus(L("Se canceló el listado de %1.").arg(LiteralText::isolatedLine(rootPath_.isEmpty() ? QStringLiteral("/") : rootPath_)));
    setLoading(false);
}

bool RemoteBrowser::endListings(RemoteNode &node)
{
    if (!node.loading)
        return false;
    node.listingStop.request_stop();
    node.listingStop = {};
    node.loading = false;
    if (node.children || !node.expanded)
        return false;
    node.expanded = false;
    return true;
}

void RemoteBrowser::endListingsBelow(const RemoteNode &folder)
{
    if (!folder.children)
        return;
    for (const auto &child : *folder.children) {
        endListings(*child);
        endListingsBelow(*child);
    }
}

void RemoteBrowser::refresh(RemoteNode *node)
{
    const auto site = this->site();
    if (!site)
        return;
    RemoteNode *folder = node ? (node->info.isDirectory ? node : node->parent) : root_.get();
    if (!folder)
        folder = root_.get();
    if (!folder)
        return;
    load(*folder, *site, {});
}

void RemoteBrowser::reload(RemoteNode &node, std::function<void()> done)
{
    const auto site = this->site();
    if (!site) {
        if (done)
            done();
        return;
    }
    load(node, *site, std::move(done));
}

void RemoteBrowser::activate(RemoteNode &node)
{
    const auto site = this->site();
    if (!site)
        return;
    if (node.info.isDirectory)
        toggle(node);
    else
        manager_.openFile(site->id, node.info.path);
}

RemoteNode *RemoteBrowser::folderNode(const QString &path) const
{
    if (root_ && path == rootPath_)
        return root_.get();
    for (RemoteNode *row : rows_)
        if (row->info.path == path)
            return row;
    return nullptr;
}

bool RemoteBrowser::shows(const QString &name, bool showHidden)
{
    return showHidden || !name.startsWith(QLatin1Char('.')) || name == QStringLiteral(".htaccess")
           || name == QStringLiteral(".env");
}

void RemoteBrowser::load(RemoteNode &node, const RemoteSite &site, std::function<void()> done)
{
    node.loading = true;
    const unsigned listing = ++node.listingsAsked;
    // No row comes or goes until the listing is in: a folder opened for the first time has no
    // children to show yet.
    Q_EMIT rowsUpdated();
    auto entries = std::make_shared<std::vector<RemoteFileInfo>>();
    const std::stop_token stop = node.listingStop.get_token();
    manager_.runStoppable(
        site, stop,
        [entries, path = node.info.path](RemoteFileSystem &client, std::stop_token stop) { *entries = client.list(path, stop); },
        [self = QPointer<RemoteBrowser>(this), token = node.token(), target = &node, entries, listing, stop,
         done = std::move(done)](const UploadSerializer::Outcome &outcome) {
            const std::optional<QString> &error = outcome.error;
            // The node left the tree meanwhile (a new root, or its folder listed without it).
            if (self && !token.expired()) {
                bool rowsKept = true;
                // A listing stopped by a collapse or a cancel shows nothing, not even its end;
                // one asked before the one shown saw an older folder.
                if (!outcome.cancelled && !stop.stop_requested() && listing > target->listingShown) {
                    target->listingShown = listing;
                    if (error) {
                        target->error = *error;
                        if (target->depth < 0)
                            self->setStatus(*error);
                    } else {
                        // Children that changed under a closed folder are no rows.
                        rowsKept = self->merge(*target, std::move(*entries)) || !target->expanded;
                        target->error.reset();
                    }
                }
                if (listing == target->listingsAsked)
                    target->loading = false;
                if (rowsKept)
                    Q_EMIT self->rowsUpdated();
                else
                    self->rebuild();
            }
            if (done)
                done();
        });
}

bool RemoteBrowser::merge(RemoteNode &node, std::vector<RemoteFileInfo> entries)
{
    const bool showHidden = preferences_.showHiddenFiles();
    bool same = node.children.has_value();
    std::vector<std::unique_ptr<RemoteNode>> old;
    if (node.children)
        old = std::move(*node.children);
    // The listing and the children come in the same order, so a folder that did not change
    // pairs each entry with the child at its place; the index by path is built only once an
    // entry is not there.
    QHash<QString, size_t> byPath;
    bool indexed = false;
    std::vector<std::unique_ptr<RemoteNode>> children;
    children.reserve(entries.size());
    for (RemoteFileInfo &entry : entries) {
        if (!shows(entry.name, showHidden))
            continue;
        const size_t at = children.size();
        std::unique_ptr<RemoteNode> kept;
        if (same && at < old.size() && old[at]->info.path == entry.path) {
            kept = std::move(old[at]);
        } else {
            same = false;
            if (!indexed) {
                byPath.reserve(qsizetype(old.size()));
                for (size_t i = 0; i < old.size(); ++i)
                    if (old[i] && !byPath.contains(old[i]->info.path))
                        byPath.insert(old[i]->info.path, i);
                indexed = true;
            }
            const auto found = byPath.constFind(entry.path);
            if (found != byPath.constEnd() && old[*found])
                kept = std::move(old[*found]);
        }
        if (kept) {
            // Kept with its expansion, children and error.
            kept->info = std::move(entry);
            children.push_back(std::move(kept));
        } else {
            same = false;
            children.push_back(std::make_unique<RemoteNode>(std::move(entry), &node, node.depth + 1));
        }
    }
    same = same && children.size() == old.size();
    // The rows may still point into the dropped subtrees until the rebuild that follows.
    node.children = std::move(children);
    return same;
}

void RemoteBrowser::rebuild()
{
    std::vector<RemoteNode *> rows;
    if (root_ && root_->children) {
        // Depth first without recursion: a stack of (children, next index).
        std::vector<std::pair<const std::vector<std::unique_ptr<RemoteNode>> *, size_t>> stack;
        stack.emplace_back(&*root_->children, 0);
        while (!stack.empty()) {
            auto &[list, next] = stack.back();
            if (next == list->size()) {
                stack.pop_back();
                continue;
            }
            RemoteNode *child = (*list)[next++].get();
            rows.push_back(child);
            if (child->expanded && child->children && !child->children->empty())
                stack.emplace_back(&*child->children, 0);
        }
    }
    rows_ = std::move(rows);
    Q_EMIT rowsChanged();
}
