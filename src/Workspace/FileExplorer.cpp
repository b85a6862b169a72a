/*
 * Keeps the project's folders as a tree of nodes read from disk on demand, and flattens the open
 * part into the rows a view shows. load() reads a folder into its node, and rebuild() turns the
 * tree into rows, renews the watched folders and announces the change, so tree changes end there.
 * Reports from the watcher are gathered and replayed as refreshes. The file operations ask for a
 * name or a confirmation where needed, act on the disk, then refresh the folder touched. Listing
 * files for quick open walks the disk apart from the tree, on a worker thread.
 */
#include "Workspace/FileExplorer.h"

#include "Platform/DirectoryWatcher.h"
#include "Platform/FileOperations.h"
#include "Platform/FileWalk.h"
#include "Platform/ListingOrder.h"
#include "Platform/PathBytes.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/Published.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Workspace/Alerts.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

using FileOperations::childPath;
using FileOperations::isInside;
using FileOperations::lastComponent;
using FileOperations::parentPath;

namespace {

const QString expandedKey = QStringLiteral("explorerExpanded");

// Paths are compared as strings throughout, so those from outside are brought to one form first:
// "/p/a/../b/" becomes "/p/b". This works on the text alone and does not resolve symbolic links.
QString standardized(const QString &path)
{
    return QDir::cleanPath(path);
}

struct Entry {
    QString name;
    bool isDirectory;
};

// One folder's entries in the order the file system gives them. Symbolic links count as
// files, as the tree never follows them.
std::optional<std::vector<Entry>> listFolder(const QString &folder, bool showHidden)
{
    const QByteArray path = PathBytes::toBytes(folder);
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return std::nullopt;
    std::vector<Entry> out;
    const int fd = ::dirfd(dir);
    while (const struct dirent *e = ::readdir(dir)) {
        const char *n = e->d_name;
        // Skips "." and ".." even when hidden files are shown; following them would make the tree
        // loop. A name such as "..a" is not caught here, only by the hidden test below.
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        if (n[0] == '.' && !showHidden)
            continue;
        bool isDir = e->d_type == DT_DIR;
        // Some file systems do not fill in the type, so the entry itself is asked. Not following
        // links keeps a link to a folder a file here too; a failed call also leaves it a file.
        if (e->d_type == DT_UNKNOWN) {
            struct stat st;
            isDir = ::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        // Every name has its row: one that is not UTF-8 keeps its bytes in the path
        // (PathBytes), so the tree shows it escaped and opens or renames that very file.
        out.push_back({PathBytes::fromBytes(n), isDir});
    }
    ::closedir(dir);
    return out;
}

}

// ---------------------------------------------------------------------------------------

FileNode::FileNode(QString path, bool isDirectory, const FileNodePtr &parent, int depth)
    : path_(std::move(path)), isDirectory_(isDirectory), parent_(parent), depth_(depth)
{
}

QString FileNode::name() const
{
    return lastComponent(path_);
}

// The first folder in the host's order that holds the path wins, so with one project folder inside
// another the order decides.
std::optional<QString> FileExplorerHost::projectRoot(const QString &path) const
{
    for (const QString &folder : projectFolders()) {
        if (isInside(path, folder))
            return folder;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------

const QSet<QString> FileExplorer::ignored = {
    QStringLiteral(".DS_Store"), QStringLiteral(".git"), QStringLiteral(".svn"), QStringLiteral(".hg"),
    QStringLiteral(".idea"), QStringLiteral(".vscode-test"), QStringLiteral("__pycache__"), QStringLiteral(".Trash")};

// These names are left out of quick open only: the tree still shows "node_modules" or "vendor",
// which are not in the ignored set.
const QSet<QString> FileExplorer::quickOpenSkipped = {
    QStringLiteral("node_modules"), QStringLiteral(".git"), QStringLiteral("vendor"), QStringLiteral(".svn"),
    QStringLiteral("build"), QStringLiteral("dist"), QStringLiteral("DerivedData"), QStringLiteral(".next"),
    QStringLiteral("Pods"), QStringLiteral(".build")};

FileExplorer &FileExplorer::shared()
{
    // Allocated and never deleted, so its destructor does not run among the other statics at exit.
    static FileExplorer *explorer = new FileExplorer(UserDefaults::standard(), Preferences::shared());
    return *explorer;
}

FileExplorer::FileExplorer(UserDefaults &defaults, Preferences &preferences, bool watch, QObject *parent)
    : QObject(parent), defaults_(defaults), preferences_(preferences)
{
    const QStringList stored = defaults_.stringList(expandedKey);
    // Only the paths are restored here. No folder is read until reloadRoots(), and load() then
    // consults this set for each new folder node.
    expandedPaths_ = QSet<QString>(stored.cbegin(), stored.cend());
    if (watch) {
        watcher_ = new DirectoryWatcher(watchLatencyMs, this);
        connect(watcher_, &DirectoryWatcher::foldersChanged, this, &FileExplorer::changed);
    }
}

FileExplorer::~FileExplorer() = default;

QStringList FileExplorer::projectFolders() const
{
    QStringList out;
    if (host_) {
        for (const QString &f : host_->projectFolders())
            out << standardized(f);
    }
    return out;
}

void FileExplorer::setSelection(const std::optional<QString> &path)
{
    if (assignIfChanged(selection_, path))
        Q_EMIT selectionChanged();
}

// --- Listing and flattening --------------------------------------------------------------

void FileExplorer::load(const FileNodePtr &node)
{
    auto entries = listFolder(node->path_, preferences_.showHiddenFiles());
    if (!entries) {
        // An unreadable folder gets an empty list rather than none. None means "not read yet", so
        // toggle() would read it again at each opening, and watchedFolders() would leave it out.
        node->children_ = std::vector<FileNodePtr>{};
        return;
    }
    // The present children by path, so a fresh listing can take over the nodes that still apply,
    // with their own loaded children and open state.
    QHash<QString, FileNodePtr> current;
    if (node->children_) {
        current.reserve(qsizetype(node->children_->size()));
        for (const FileNodePtr &c : *node->children_) {
            if (!current.contains(c->path_))
                current.insert(c->path_, c);
        }
    }

    struct Item {
        FileNodePtr node;
        QString name;
    };
    std::vector<Item> items;
    items.reserve(entries->size());
    for (const Entry &e : *entries) {
        if (ignored.contains(e.name))
            continue;
        const QString path = childPath(node->path_, e.name);
        FileNodePtr child = current.value(path);
        // A node keeps its state while its path lists the same kind of item; a file that
        // became a folder (or the reverse) is a new node.
        if (!child || child->isDirectory_ != e.isDirectory) {
            child = std::make_shared<FileNode>(path, e.isDirectory, node, node->depth_ + 1);
            // A folder seen for the first time opens if its path was open before, which is how the
            // stored state comes back level by level through the loop at the end.
            child->expanded_ = e.isDirectory && expandedPaths_.contains(path);
        }
        items.push_back({std::move(child), e.name});
    }
    ListingOrder::sort(items, [](const Item &i) { return i.node->isDirectory_; }, [](const Item &i) { return i.name; });
    std::vector<FileNodePtr> children;
    children.reserve(items.size());
    for (Item &i : items)
        children.push_back(std::move(i.node));
    node->children_ = std::move(children);
    // Runs after children_ is set, and goes down through open folders only. A collapsed folder
    // keeps the list it has.
    for (const FileNodePtr &c : *node->children_) {
        if (c->isDirectory_ && c->expanded_)
            load(c);
    }
}

void FileExplorer::rebuild()
{
    std::vector<FileNodePtr> rows;
    // The stack is filled backwards so that the first item comes off first. With roots A and B,
    // and A open over x and y, it holds B, A; A is taken and y, x pushed, giving the rows A, x, y,
    // B.
    std::vector<FileNodePtr> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        FileNodePtr n = std::move(stack.back());
        stack.pop_back();
        if (n->expanded_ && n->children_)
            stack.insert(stack.end(), n->children_->rbegin(), n->children_->rend());
        // Moved only now, because the lines above still read the node.
        rows.push_back(std::move(n));
    }
    rows_ = std::move(rows);
    syncWatches();
    Q_EMIT rowsChanged();
}

// Folders whose children have been read, collapsed ones included: toggle() shows such a list again
// without going back to the disk, so changes in it must still be reported.
QStringList FileExplorer::watchedFolders() const
{
    QStringList out;
    QSet<QString> seen;
    std::vector<FileNodePtr> stack(roots_.begin(), roots_.end());
    while (!stack.empty()) {
        FileNodePtr n = std::move(stack.back());
        stack.pop_back();
        if (!n->children_)
            continue;
        // The same path can be reached from two roots when one project folder lies inside another.
        if (!seen.contains(n->path_)) {
            seen.insert(n->path_);
            out << n->path_;
        }
        for (const FileNodePtr &c : *n->children_) {
            if (c->isDirectory_)
                stack.push_back(c);
        }
    }
    return out;
}

void FileExplorer::syncWatches()
{
    if (watcher_)
        watcher_->setFolders(watchedFolders());
}

void FileExplorer::storeExpanded()
{
    QStringList paths;
    for (const QString &p : expandedPaths_) {
        // The set has no order, so past the limit it is arbitrary which paths are left out.
        if (paths.size() >= maxStoredExpanded)
            break;
        paths << p;
    }
    defaults_.set(expandedKey, paths);
}

// --- The tree ----------------------------------------------------------------------------

void FileExplorer::reloadRoots()
{
    // Builds the new list in the host's order. A folder that was already a root keeps its node and
    // what is open beneath it; a new one starts open, whatever the stored paths say.
    std::vector<FileNodePtr> roots;
    for (const QString &folder : projectFolders()) {
        const auto same = std::find_if(roots_.begin(), roots_.end(), [&](const FileNodePtr &r) { return r->path_ == folder; });
        if (same != roots_.end()) {
            roots.push_back(*same);
            continue;
        }
        auto root = std::make_shared<FileNode>(folder, true, nullptr, 0);
        root->expanded_ = true;
        roots.push_back(std::move(root));
    }
    roots_ = std::move(roots);
    for (const FileNodePtr &r : roots_) {
        if (r->expanded_)
            load(r);
    }
    rebuild();
}

// Collapsing keeps the children and their own open state, so opening the folder again shows the
// same subtree without reading the disk. Files are ignored.
void FileExplorer::toggle(const FileNodePtr &node)
{
    if (!node || !node->isDirectory_)
        return;
    node->expanded_ = !node->expanded_;
    if (node->expanded_) {
        expandedPaths_.insert(node->path_);
        if (!node->children_)
            load(node);
    } else {
        expandedPaths_.remove(node->path_);
    }
    storeExpanded();
    rebuild();
}

void FileExplorer::collapseAll()
{
    std::vector<FileNodePtr> stack(roots_.begin(), roots_.end());
    while (!stack.empty()) {
        FileNodePtr n = std::move(stack.back());
        stack.pop_back();
        // Roots have depth 0 and end up open even if they were collapsed. Loaded folders inside
        // collapsed ones are closed too, or they would reappear open later.
        n->expanded_ = n->depth_ == 0;
        if (n->children_)
            stack.insert(stack.end(), n->children_->begin(), n->children_->end());
    }
    // Left filled, this set would reopen folders whose nodes load() creates afterwards.
    expandedPaths_.clear();
    rebuild();
}

// Looks only through children already loaded and never reads the disk. Below the root it matches
// folders alone, so the path of a file gives null, as does a folder inside one not read yet.
FileNodePtr FileExplorer::find(const FileNodePtr &root, const QString &path) const
{
    if (root->path_ == path)
        return root;
    if (!isInside(path, root->path_))
        return nullptr;
    // Skips the root and the slash after it: for root "/p" and "/p/a/b" the rest starts at 3,
    // "a/b". The root "/" already ends in its slash, so 1 is enough.
    const QString rest = path.mid(root->path_ == QLatin1String("/") ? 1 : root->path_.size() + 1);
    FileNodePtr node = root;
    for (const QString &component : rest.split(QLatin1Char('/'))) {
        if (!node->children_)
            return nullptr;
        const auto &kids = *node->children_;
        const auto it = std::find_if(kids.begin(), kids.end(), [&](const FileNodePtr &c) {
            return c->isDirectory_ && c->name() == component;
        });
        if (it == kids.end())
            return nullptr;
        node = *it;
    }
    return node;
}

void FileExplorer::refresh(const std::optional<QString> &path)
{
    if (path) {
        const QString p = standardized(*path);
        // Every root is tried, since nested project folders can hold the same path twice. A folder
        // not read yet is passed over: opening it will read it.
        for (const FileNodePtr &root : roots_) {
            const FileNodePtr node = find(root, p);
            if (node && node->children_)
                load(node);
        }
    } else {
        for (const FileNodePtr &root : roots_)
            load(root);
    }
    rebuild();
}

void FileExplorer::reveal(const QString &target)
{
    const QString path = standardized(target);
    const auto rootIt = std::find_if(roots_.begin(), roots_.end(), [&](const FileNodePtr &r) { return isInside(path, r->path_); });
    if (rootIt == roots_.end())
        return;
    const FileNodePtr root = *rootIt;
    root->expanded_ = true;
    if (!root->children_)
        load(root);
    QStringList components = path.mid(root->path_ == QLatin1String("/") ? 1 : root->path_.size() + 1).split(QLatin1Char('/'));
    // The last component is the target itself, so only the folders above it are opened. For a root
    // the split gives one empty string, and nothing is left to walk.
    components.removeLast();
    FileNodePtr node = root;
    for (const QString &component : components) {
        if (!node->children_)
            break;
        const auto &kids = *node->children_;
        const auto it = std::find_if(kids.begin(), kids.end(), [&](const FileNodePtr &c) {
            return c->isDirectory_ && c->name() == component;
        });
        if (it == kids.end())
            break;
        node = *it;
        node->expanded_ = true;
        expandedPaths_.insert(node->path_);
        // The next component is looked up among these children, so they have to be read before the
        // loop goes on.
        if (!node->children_)
            load(node);
    }
    // Done even if the walk stopped early, for example at a hidden folder that the tree does not
    // list.
    setSelection(path);
    rebuild();
}

// --- Outside changes ---------------------------------------------------------------------

void FileExplorer::changed(const QSet<QString> &folders)
{
    // Reports pile up in a set until the delayed work runs, so a folder reported several times is
    // refreshed once.
    for (const QString &f : folders)
        pendingDirs_.insert(standardized(f));
    refreshWork_.schedule(refreshDelayMs, [this] { takePendingRefresh(); });
}

void FileExplorer::takePendingRefresh()
{
    QSet<QString> taken;
    // Emptied before any refresh starts, so that folders reported from here on form a batch of
    // their own.
    taken.swap(pendingDirs_);
    if (taken.isEmpty())
        return;
    // Each refresh(folder) rebuilds the rows, so a large batch costs less as one pass over the
    // roots.
    if (taken.size() <= maxFoldersRefreshedOneByOne) {
        for (const QString &folder : taken)
            refresh(folder);
    } else {
        refresh();
    }
    // Git's own writes inside the repository must not start another refresh of Git.
    const bool insideGit = std::any_of(taken.cbegin(), taken.cend(), [](const QString &f) {
        return f.contains(QLatin1String("/.git"));
    });
    if (!insideGit && gitRefresh_)
        gitRefresh_();
}

// --- File operations ---------------------------------------------------------------------

QString FileExplorer::targetFolder(const FileNodePtr &node) const
{
    // A folder takes new items itself, a file points to the folder around it, and no node at all
    // means the first project folder. The result is empty when no project is open, which the
    // callers test.
    if (node)
        return node->isDirectory_ ? node->path_ : parentPath(node->path_);
    const QStringList folders = projectFolders();
    return folders.isEmpty() ? QString() : folders.first();
}

namespace {
// Why a name typed for a new file or folder in `folder` is refused, empty when it is taken.
std::function<QString(const QString &)> newNameRefusal(const QString &folder)
{
    // The folder is captured by value because the question calls this after the function has
    // returned.
    return [folder](const QString &name) {
        if (const QString problem = FileOperations::nameProblem(name, true); !problem.isEmpty())
            return problem;
        if (FileOperations::exists(standardized(childPath(folder, name))))
            return L("%1 ya existe en esa carpeta.").arg(LiteralText::isolatedLine(name));
        return QString();
    };
}
}

void FileExplorer::newFile(const FileNodePtr &node)
{
    const QString folder = targetFolder(node);
    if (folder.isEmpty())
        return;
    Alerts::NameQuestion question{L("Nuevo archivo"), L("Nombre del archivo en %1:").arg(LiteralText::isolatedLine(lastComponent(folder))), QString(),
                                  QStringLiteral("index.php")};
    question.refuse = newNameRefusal(folder);
    // A name refused as the file is made is asked for again, with the reason.
    for (;;) {
        const auto name = Alerts::askName(question);
        if (!name || name->isEmpty())
            return;
        const QString path = standardized(childPath(folder, *name));
        QString error;
        // Typing "a/b.php" in "/p" creates "/p/a/b.php". Refreshing "/p/a" finds no node while "a"
        // is new, and the refresh of "/p" then lists it.
        if (FileOperations::createFile(path, &error)) {
            // A name with "/" made folders too: show them in the target folder.
            refresh(parentPath(path));
            if (parentPath(path) != folder)
                refresh(folder);
            if (host_)
                host_->openDocument(path);
            return;
        }
        // The next round opens with the name as typed, so it can be corrected instead of written
        // again.
        question.value = *name;
        question.refusal = error;
    }
}

void FileExplorer::newFolder(const FileNodePtr &node)
{
    const QString folder = targetFolder(node);
    if (folder.isEmpty())
        return;
    Alerts::NameQuestion question{L("Nueva carpeta"), L("Nombre de la carpeta en %1:").arg(LiteralText::isolatedLine(lastComponent(folder)))};
    question.refuse = newNameRefusal(folder);
    for (;;) {
        const auto name = Alerts::askName(question);
        if (!name || name->isEmpty())
            return;
        QString error;
        if (FileOperations::createFolder(standardized(childPath(folder, *name)), &error)) {
            // Enough for a nested name as well: its first new folder appears here, and the deeper
            // ones are read when it is opened.
            refresh(folder);
            return;
        }
        question.value = *name;
        question.refusal = error;
    }
}

void FileExplorer::rename(const FileNodePtr &node)
{
    if (!node)
        return;
    const QString oldName = node->name();
    const QString oldPath = node->path_;
    const QString folder = parentPath(oldPath);
    Alerts::NameQuestion question{L("Renombrar"), L("Nuevo nombre:"), oldName};
    question.fileName = !node->isDirectory_;
    question.refuse = [folder, oldName](const QString &name) {
        if (const QString problem = FileOperations::nameProblem(name); !problem.isEmpty())
            return problem;
        // A change of case only is the item itself on a file system that ignores case.
        if (name.compare(oldName, Qt::CaseInsensitive) != 0 && FileOperations::exists(standardized(childPath(folder, name))))
            return L("%1 ya existe en esa carpeta.").arg(LiteralText::isolatedLine(name));
        return QString();
    };
    for (;;) {
        const auto name = Alerts::askName(question);
        // An unchanged name ends here like a cancelled question, without touching the disk.
        if (!name || name->isEmpty() || *name == oldName)
            return;
        const QString newPath = standardized(childPath(folder, *name));
        QString error;
        if (!FileOperations::move(oldPath, newPath, &error)) {
            question.value = *name;
            question.refusal = error;
            continue;
        }
        if (host_) {
            // Open documents follow the move. When "/p/a" becomes "/p/b", the document
            // "/p/a/x.php" keeps its tail "/x.php" and becomes "/p/b/x.php".
            for (const QString &doc : host_->localDocumentPaths()) {
                if (doc == oldPath)
                    host_->relocateDocument(doc, newPath);
                else if (isInside(doc, oldPath))
                    host_->relocateDocument(doc, newPath + doc.mid(oldPath.size()));
            }
        }
        refresh(folder);
        return;
    }
}

QString FileExplorer::copyName(const QString &name, int n)
{
    // The extension follows the last dot, unless that dot starts or ends the name.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "index.php" with n = 2 becomes "index copia 2.php", and "a.tar.gz" with n = 1 becomes "a.tar
    // copia.gz". ".env" has its only dot at 0, so it counts as all base and becomes ".env copia".
    const bool hasExtension = dot > 0 && dot < name.size() - 1;
    const QString base = hasExtension ? name.left(dot) : name;
    QString out = base + L(" copia");
    if (n > 1)
        out += QLatin1Char(' ') + QString::number(n);
    if (hasExtension)
        out += name.mid(dot);
    return out;
}

void FileExplorer::duplicate(const FileNodePtr &node)
{
    if (!node)
        return;
    const QString folder = parentPath(node->path_);
    QString target;
    // Tries " copia", " copia 2", " copia 3" and so on until a name is free in the folder.
    for (int n = 1;; ++n) {
        target = childPath(folder, copyName(node->name(), n));
        if (!FileOperations::exists(target))
            break;
    }
    QString error;
    if (!FileOperations::copy(node->path_, target, &error)) {
        Alerts::error(L("No se pudo duplicar"), error);
        return;
    }
    refresh(folder);
}

void FileExplorer::trash(const FileNodePtr &node)
{
    if (!node)
        return;
    const Alerts::Request question{Alerts::Kind::choose, Alerts::Style::critical,
                                   L("¿Mover «%1» a la papelera?").arg(LiteralText::isolatedLine(node->name())),
                                   L("Podés recuperarlo desde la papelera."),
                                   {L("Mover a la papelera"), L("Cancelar")}, {}, {}, 0};
    // Button 0 is the first in the list above, the move itself; any other answer leaves the item
    // alone.
    if (Alerts::run(question).button != 0)
        return;
    QString error;
    if (!FileOperations::moveToTrash(node->path_, &error)) {
        Alerts::error(L("No se pudo mover a la papelera"), error);
        return;
    }
    refresh(parentPath(node->path_));
}

void FileExplorer::copyInto(const QStringList &paths, const FileNodePtr &node)
{
    const QString destination = targetFolder(node);
    if (destination.isEmpty())
        return;
    for (const QString &given : paths) {
        const QString source = standardized(given);
        if (parentPath(source) == destination)
            continue; // already there
        const QString name = lastComponent(source);
        QString error;
        // One failure is reported and the remaining paths are still copied; the folder is
        // refreshed once, after the last.
        if (!FileOperations::copy(source, childPath(destination, name), &error))
            Alerts::error(L("No se pudo copiar %1").arg(LiteralText::isolatedLine(name)), error);
    }
    refresh(destination);
}

QString FileExplorer::pathText(const FileNodePtr &node, bool relative) const
{
    if (!node)
        return {};
    if (relative && host_) {
        // With the project at "/p", "/p/src/a.php" gives "src/a.php". A path outside the project
        // folders falls through and is given whole.
        if (const auto root = host_->projectRoot(node->path_))
            return node->path_.mid(*root == QLatin1String("/") ? 1 : root->size() + 1);
    }
    return node->path_;
}

void FileExplorer::copyPath(const FileNodePtr &node, bool relative)
{
    if (!node)
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(pathText(node, relative));
}

// --- Quick open --------------------------------------------------------------------------

QStringList FileExplorer::allFiles(const QStringList &projectFolders, int limit)
{
    QStringList out;
    if (limit <= 0)
        return out;
    // Converted once, since the test below runs for each entry and compares bytes. Initialising a
    // local static is thread-safe in C++, which matters because allFiles() runs on pool threads.
    static const std::vector<std::string> skipped = [] {
        std::vector<std::string> names;
        for (const QString &n : quickOpenSkipped)
            names.push_back(n.toStdString());
        return names;
    }();
    // Any entry with a listed name is left out, a file as well as a folder.
    const auto isSkipped = [](std::string_view name) {
        return std::any_of(skipped.begin(), skipped.end(), [name](const std::string &s) { return s == name; });
    };
    FileWalk::Options options;
    options.skipFolder = isSkipped;
    for (const QString &folder : projectFolders) {
        const bool whole = FileWalk::walk(PathBytes::toBytes(folder).toStdString(), options, [&](const FileWalk::Entry &entry) {
            if (isSkipped(entry.name))
                return true;
            out << PathBytes::fromBytes(QByteArrayView(entry.path.data(), qsizetype(entry.path.size())));
            // False stops the walk as soon as the limit is reached; the loop then leaves the
            // remaining folders out too.
            return out.size() < limit;
        });
        if (!whole)
            break;
    }
    return out;
}

void FileExplorer::allFilesAsync(int limit, QObject *context, std::function<void(QStringList)> done)
{
    // The folder list belongs to the main thread: the worker gets its own copy.
    const QStringList folders = projectFolders();
    // The guard is tested on the main thread just before the call, so a context destroyed while
    // the walk was running means that done never runs.
    QPointer<QObject> guard(context);
    QThreadPool::globalInstance()->start([folders, limit, guard, done = std::move(done)]() mutable {
        QStringList files = allFiles(folders, limit);
        MainQueue::async([guard, done = std::move(done), files = std::move(files)]() mutable {
            if (guard)
                done(std::move(files));
        });
    });
}
