/*
 * Serves a remote file system's calls from a sorted map of absolute paths to nodes, which several
 * clients can share. home() and the operations on paths first pass through count(), which demands
 * a connection and adds to the shared request counter; those that change the tree then check the
 * client's read-only flag. The tree's mutex is held while nodes are looked up or changed. Reading
 * and listing follow links through resolved(), while rename, remove and chmod act on the node
 * stored at the path itself.
 */
#include "support/MemoryFileSystem.h"

#include "Platform/ListingOrder.h"

namespace TestSupport {

namespace {

// Gives each path one spelling as a map key: "a//b/" becomes "/a/b", and both "" and "/" become
// "/". Dots are not interpreted, so ".." stays an ordinary name.
QString normalised(const QString &path)
{
    const QStringList pieces = path.split(u'/', Qt::SkipEmptyParts);
    return u'/' + pieces.join(u'/');
}

[[noreturn]] void missing(const QString &path)
{
    throw RemoteError(QStringLiteral("No existe el archivo o la carpeta (") + path + u')');
}

} // namespace

MemoryFileSystem::MemoryFileSystem() : tree_(std::make_shared<Tree>())
{
    tree_->nodes[QStringLiteral("/")] = Node{Node::folder, {}, {}, 0755, QDateTime::currentDateTimeUtc()};
}

// Connection state and the read-only flag belong to each client, so the new one starts
// disconnected even if others on this tree are connected.
MemoryFileSystem::MemoryFileSystem(std::shared_ptr<Tree> tree, bool readOnly)
    : tree_(std::move(tree)), readOnly_(readOnly)
{
}

int MemoryFileSystem::requests() const
{
    QMutexLocker lock(&tree_->lock);
    return tree_->requests;
}

void MemoryFileSystem::addFolder(const QString &path)
{
    QMutexLocker lock(&tree_->lock);
    // Replaces whatever node was there and does not ask for a parent. Children of a replaced
    // folder stay, since they are separate entries under their own full paths.
    tree_->nodes[normalised(path)] = Node{Node::folder, {}, {}, 0755, QDateTime::currentDateTimeUtc()};
}

void MemoryFileSystem::addFile(const QString &path, const QByteArray &data, quint32 permissions)
{
    QMutexLocker lock(&tree_->lock);
    tree_->nodes[normalised(path)] = Node{Node::file, data, {}, permissions, QDateTime::currentDateTimeUtc()};
}

void MemoryFileSystem::addLink(const QString &path, const QString &target)
{
    QMutexLocker lock(&tree_->lock);
    // The target need not exist, and a relative one is taken from the root: "docs/a" is stored as
    // "/docs/a".
    tree_->nodes[normalised(path)] = Node{Node::link, {}, normalised(target), 0777, QDateTime::currentDateTimeUtc()};
}

// Takes and releases the tree's lock itself, so callers must run it before locking: QMutex is not
// recursive by default and a second lock would deadlock. A call refused for lack of a connection
// is not counted.
void MemoryFileSystem::count()
{
    if (!connected_)
        throw RemoteError(QStringLiteral("No hay conexión"));
    QMutexLocker lock(&tree_->lock);
    ++tree_->requests;
}

void MemoryFileSystem::refuseIfReadOnly(const QString &path) const
{
    if (readOnly_)
        throw RemoteError(QStringLiteral("Permiso denegado (") + path + u')');
}

// The pointer leads into the map, so it may be used only while the lock is held and the node is
// not erased.
const MemoryFileSystem::Node *MemoryFileSystem::resolved(const QString &path, int depth) const
{
    const auto it = tree_->nodes.find(normalised(path));
    if (it == tree_->nodes.end())
        return nullptr;
    // The depth limit ends link cycles: nine links in a row are followed, and a tenth gives null,
    // as a dangling link does.
    if (it->second.kind == Node::link)
        return depth > 8 ? nullptr : resolved(it->second.target, depth + 1);
    return &it->second;
}

RemoteFileInfo MemoryFileSystem::info(const QString &path, const Node &node, bool follow) const
{
    RemoteFileInfo i;
    i.name = RemotePath::displayName(RemotePath::toBytes(RemotePath::lastComponent(path)));
    i.path = path;
    // A link is described by what it leads to. When that cannot be resolved, the entry is no
    // directory, has size 0 and shows the link's own permissions and date.
    const Node *target = &node;
    if (node.kind == Node::link) {
        i.isSymlink = !follow;
        target = resolved(node.target);
    }
    i.isDirectory = target && target->kind == Node::folder;
    i.size = target && target->kind == Node::file ? quint64(target->data.size()) : 0;
    i.permissions = (target ? target->permissions : node.permissions) & 07777;
    i.modified = target ? target->modified : node.modified;
    return i;
}

bool MemoryFileSystem::isConnected() const
{
    return connected_;
}

void MemoryFileSystem::connect(std::stop_token stop)
{
    if (stop.stop_requested())
        throw RemoteCancelled();
    connected_ = true;
}

QString MemoryFileSystem::home()
{
    count();
    return QStringLiteral("/");
}

std::vector<RemoteFileInfo> MemoryFileSystem::list(const QString &path, std::stop_token stop)
{
    // Counting comes before the cancellation check, so a call that is already cancelled still
    // counts as a request.
    count();
    if (stop.stop_requested())
        throw RemoteCancelled();
    QMutexLocker lock(&tree_->lock);
    const Node *folder = resolved(path);
    if (!folder || folder->kind != Node::folder)
        missing(path);
    QString prefix = normalised(path);
    if (!prefix.endsWith(u'/'))
        prefix += u'/';
    std::vector<RemoteFileInfo> entries;
    // Keys with a common prefix are adjacent in the sorted map, so the walk starts at the first
    // and stops at the first that differs. Listing "/a" keeps "/a/b" (rest "b") and skips "/a/b/c"
    // (rest "b/c"); listing "/" also meets the root itself, whose rest is empty.
    for (auto it = tree_->nodes.lower_bound(prefix); it != tree_->nodes.end() && it->first.startsWith(prefix); ++it) {
        const QString rest = it->first.mid(prefix.size());
        if (rest.isEmpty() || rest.contains(u'/'))
            continue;
        entries.push_back(info(RemotePath::join(path, rest), it->second, false));
    }
    ListingOrder::sort(entries, [](const RemoteFileInfo &e) { return e.isDirectory; },
                       [](const RemoteFileInfo &e) { return e.name; });
    return entries;
}

QByteArray MemoryFileSystem::read(const QString &path, const RemoteProgress &progress, std::stop_token stop)
{
    count();
    if (stop.stop_requested())
        throw RemoteCancelled();
    // The bytes are taken under the lock, but progress runs after its release, so a callback may
    // use this file system again without deadlocking.
    QByteArray data;
    {
        QMutexLocker lock(&tree_->lock);
        const Node *file = resolved(path);
        if (!file || file->kind != Node::file)
            missing(path);
        data = file->data;
    }
    if (progress)
        progress(quint64(data.size()));
    return data;
}

void MemoryFileSystem::write(const QByteArray &data, const QString &path, const RemoteProgress &progress,
                             std::stop_token stop)
{
    count();
    refuseIfReadOnly(path);
    if (stop.stop_requested())
        throw RemoteCancelled();
    {
        QMutexLocker lock(&tree_->lock);
        const Node *parent = resolved(RemotePath::parent(normalised(path)));
        if (!parent || parent->kind != Node::folder)
            missing(path);
        // A new path gets a default node, hence permissions 0644; an existing file keeps its own.
        // A link at this path becomes a file itself and its target is left alone.
        Node &node = tree_->nodes[normalised(path)];
        if (node.kind == Node::folder)
            throw RemoteError(QStringLiteral("Es una carpeta (") + path + u')');
        node.kind = Node::file;
        node.data = data;
        node.modified = QDateTime::currentDateTimeUtc();
    }
    // Empty data reports no progress here, whereas read() reports 0 for an empty file.
    if (progress && !data.isEmpty())
        progress(quint64(data.size()));
}

std::optional<RemoteFileInfo> MemoryFileSystem::stat(const QString &path)
{
    count();
    QMutexLocker lock(&tree_->lock);
    const Node *node = resolved(path);
    if (!node)
        return std::nullopt;
    RemoteFileInfo i = info(path, *node, true);
    // Replaces the display form that info() filled in with the component as it stands in the path.
    i.name = RemotePath::lastComponent(path);
    return i;
}

void MemoryFileSystem::mkdir(const QString &path)
{
    count();
    refuseIfReadOnly(path);
    QMutexLocker lock(&tree_->lock);
    const Node *parent = resolved(RemotePath::parent(normalised(path)));
    if (!parent || parent->kind != Node::folder)
        missing(path);
    // Looks at the stored entry without following it, so even a dangling link counts as existing.
    if (tree_->nodes.count(normalised(path)))
        throw RemoteError(QStringLiteral("Ya existe (") + path + u')');
    tree_->nodes[normalised(path)] = Node{Node::folder, {}, {}, 0755, QDateTime::currentDateTimeUtc()};
}

void MemoryFileSystem::rename(const QString &from, const QString &to)
{
    count();
    refuseIfReadOnly(from);
    QMutexLocker lock(&tree_->lock);
    const QString source = normalised(from);
    const QString target = normalised(to);
    if (!tree_->nodes.count(source))
        missing(from);
    if (tree_->nodes.count(target))
        throw RemoteError(QStringLiteral("Ya existe (") + from + u')');
    // A folder's descendants are separate entries and move with it: from "/a" to "/b", "/a/c"
    // keeps its tail "/c" and becomes "/b/c", while "/ab" does not match because of the slash.
    // They are reinserted only after the walk, so that it cannot meet an entry it has already
    // moved.
    std::vector<std::pair<QString, Node>> moved;
    for (auto it = tree_->nodes.begin(); it != tree_->nodes.end();) {
        if (it->first == source || it->first.startsWith(source + u'/')) {
            moved.emplace_back(target + it->first.mid(source.size()), std::move(it->second));
            it = tree_->nodes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto &[path, node] : moved)
        tree_->nodes[path] = std::move(node);
}

void MemoryFileSystem::remove(const QString &path, bool isDirectory)
{
    count();
    refuseIfReadOnly(path);
    QMutexLocker lock(&tree_->lock);
    const QString key = normalised(path);
    const auto it = tree_->nodes.find(key);
    if (it == tree_->nodes.end() || key == QStringLiteral("/"))
        missing(path);
    // Compares the entry's own kind, so a link is removed with isDirectory false even when it
    // leads to a folder.
    const bool folder = it->second.kind == Node::folder;
    if (folder != isDirectory)
        throw RemoteError(QStringLiteral("Failure (") + path + u')');
    if (folder) {
        // The search starts from the key with its slash because siblings can sort in between:
        // "/a-b" comes after "/a" but before "/a/".
        const auto next = tree_->nodes.lower_bound(key + u'/');
        if (next != tree_->nodes.end() && next->first.startsWith(key + u'/'))
            throw RemoteError(QStringLiteral("La carpeta no está vacía (") + path + u')');
    }
    tree_->nodes.erase(it);
}

void MemoryFileSystem::chmod(const QString &path, quint32 mode)
{
    count();
    refuseIfReadOnly(path);
    QMutexLocker lock(&tree_->lock);
    const auto it = tree_->nodes.find(normalised(path));
    if (it == tree_->nodes.end())
        missing(path);
    // Drops file type bits that a full mode may carry: 0100644 is stored as 0644.
    it->second.permissions = mode & 07777;
}

void MemoryFileSystem::close()
{
    connected_ = false;
}

}
