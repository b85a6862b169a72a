/*
 * Walks a folder tree with an explicit stack instead of recursion, and reads the files it meets
 * into a buffer the caller reuses. Each stack level holds a folder's complete listing and, near
 * the root, an open descriptor from which subfolders and files are opened by name. An entry handed
 * to the visitor borrows that descriptor and the walk's strings, so it must be opened before the
 * visitor returns; the resulting descriptor can then be read and closed elsewhere. The remaining
 * functions work on resolved paths: they tie an open descriptor to a root and decide whether the
 * walk would have met that file itself.
 */
#include "Platform/FileWalk.h"

#include "Platform/HugePages.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileWalk {

namespace {

// Folders deeper than this give their descriptor back once listed, and what lies below them
// is opened by its path: a tree thousands of levels deep cannot exhaust the descriptors.
constexpr size_t maxHeldFolders = 200;

// One level of the walk's stack. It has no destructor that closes `fd`, so whoever drops a level
// must close it first.
struct Folder {
    std::string path;
    int fd = -1;
    std::vector<std::pair<std::string, unsigned char>> entries;
    // Index of the first entry not yet handled; the walk resumes here after returning from a
    // subfolder.
    size_t next = 0;
};

unsigned char typeOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return DT_DIR;
    if (S_ISREG(mode))
        return DT_REG;
    if (S_ISLNK(mode))
        return DT_LNK;
    if (S_ISFIFO(mode))
        return DT_FIFO;
    if (S_ISSOCK(mode))
        return DT_SOCK;
    if (S_ISCHR(mode))
        return DT_CHR;
    if (S_ISBLK(mode))
        return DT_BLK;
    return DT_UNKNOWN;
}

// Opens and lists a folder: by name in `parent`, or by its path when `parent` is -1. Only the
// root may be reached through a link. False when it cannot be opened or is no folder.
bool openFolder(Folder &folder, int parent, std::string_view name, bool hidden, bool keep, bool isRoot = false)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK | (isRoot ? 0 : O_NOFOLLOW);
    const int fd = parent >= 0 ? ::openat(parent, std::string(name).c_str(), flags) : ::open(folder.path.c_str(), flags);
    if (fd < 0)
        return false;
    // fdopendir() takes over the descriptor it is given and closedir() closes it, so the listing
    // runs on a duplicate and `fd` survives for later openat() calls.
    const int listing = ::dup(fd);
    DIR *dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        ::close(fd);
        return false;
    }
    while (const struct dirent *e = ::readdir(dir)) {
        const char *n = e->d_name;
        // "." and ".." are dropped even when hidden names are wanted; following them would list
        // the same folder again or climb out of the root.
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        if (n[0] == '.' && !hidden)
            continue;
        folder.entries.emplace_back(n, e->d_type);
    }
    ::closedir(dir);
    if (keep) {
        folder.fd = fd;
    } else {
        ::close(fd);
        folder.fd = -1;
    }
    return true;
}

}

bool walk(const std::string &root, const Options &options, const std::function<bool(const Entry &)> &visit)
{
    std::vector<Folder> stack;
    const auto closeAll = [&] {
        for (Folder &f : stack)
            if (f.fd >= 0)
                ::close(f.fd);
        stack.clear();
    };
    stack.push_back(Folder{root, -1, {}, 0});
    if (!openFolder(stack.back(), -1, {}, options.hidden, true, true)) {
        // openFolder() has already closed whatever it opened, so there is nothing to release. An
        // unreadable root counts as a completed, empty walk.
        stack.clear();
        return true;
    }
    if (options.openedFolder)
        options.openedFolder(root);

    std::string path;
    while (!stack.empty()) {
        if (options.cancelled && options.cancelled->load(std::memory_order_relaxed)) {
            closeAll();
            return false;
        }
        Folder &top = stack.back();
        if (top.next >= top.entries.size()) {
            if (top.fd >= 0)
                ::close(top.fd);
            stack.pop_back();
            continue;
        }
        // These are references into `top`, valid until the stack changes; `next` moves on first,
        // so every `continue` below passes to the following entry.
        const auto &[name, listedType] = top.entries[top.next++];
        path = top.path;
        if (path.empty() || path.back() != '/')
            path += '/';
        path += name;
        unsigned char type = listedType;
        if (type == DT_UNKNOWN) {
            struct stat st;
            // Links are not followed here, so a link is reported as a link and never entered as a
            // folder.
            const bool known = top.fd >= 0 ? ::fstatat(top.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0
                                           : ::lstat(path.c_str(), &st) == 0;
            if (!known)
                continue; // gone meanwhile
            type = typeOf(st.st_mode);
        }
        if (type == DT_DIR) {
            if (options.skipFolder && options.skipFolder(name))
                continue;
            const int parent = top.fd;
            Folder child{path, -1, {}, 0};
            // The root is level 1, so a child opened while the stack holds 199 levels is the 200th
            // and keeps its descriptor; the next one down gets -1, and its own children are opened
            // by path.
            if (!openFolder(child, parent, name, options.hidden, stack.size() < maxHeldFolders))
                continue;
            if (options.openedFolder)
                options.openedFolder(child.path);
            stack.push_back(std::move(child)); // `top` is no longer valid
            continue;
        }
        if (!visit(Entry{path, name, top.fd, type})) {
            closeAll();
            return false;
        }
    }
    return true;
}

int open(const Entry &entry, ReadStatus *status)
{
    // A link passes here although its target may be anything; readOpened() checks the type of what
    // was really opened. Until then O_NONBLOCK keeps a link to a pipe from hanging the open.
    if (entry.type != DT_REG && entry.type != DT_LNK) {
        *status = ReadStatus::notRegular; // a pipe, device or socket is never opened
        return -1;
    }
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = entry.folder >= 0 ? ::openat(entry.folder, std::string(entry.name).c_str(), flags)
                                     : ::open(entry.path.c_str(), flags);
    *status = fd < 0 ? ReadStatus::unreadable : ReadStatus::ok;
    return fd;
}

ReadStatus read(const Entry &entry, qint64 maxSize, std::vector<char> &buffer, QByteArrayView *bytes)
{
    ReadStatus status;
    const int fd = open(entry, &status);
    return fd < 0 ? status : readOpened(fd, maxSize, buffer, bytes);
}

ReadStatus readOpened(int fd, qint64 maxSize, std::vector<char> &buffer, QByteArrayView *bytes, std::optional<Known> known)
{
    if (!known) {
        struct stat st;
        // A failed fstat() yields a default Known, which is not regular, so it ends as notRegular
        // just below.
        known = ::fstat(fd, &st) == 0 ? Known{S_ISREG(st.st_mode), qint64(st.st_size)} : Known{};
    }
    if (!known->regular) {
        ::close(fd);
        return ReadStatus::notRegular;
    }
    if (known->size > maxSize) {
        ::close(fd);
        return ReadStatus::tooLarge;
    }
    // Room for one byte more than the limit tells a file that grew past it meanwhile.
    const size_t room = size_t(std::min<qint64>(std::max<qint64>(known->size, 0) + 1, maxSize + 1));
    if (buffer.size() < room) {
        // Fresh memory for a large file is faulted in as huge pages where the system allows:
        // otherwise zeroing it costs as much as reading the file.
        std::vector<char> fresh;
        // The old content is not carried over, since each read starts at offset 0. Doubling keeps
        // a run of slowly growing files from reallocating each time.
        fresh.reserve(std::max(room, buffer.size() * 2));
        adviseHugePages(fresh.data(), fresh.capacity());
        fresh.resize(fresh.capacity());
        buffer.swap(fresh);
    }
    size_t done = 0;
    for (;;) {
        // A full buffer does not prove the end of the file. A size of 1000 gives room for 1001, so
        // the read after the first 1000 bytes returns 0 and nothing grows; a file reporting size 0
        // starts with at least one byte and doubles as needed, up to `maxSize` + 1.
        if (done == buffer.size()) {
            if (qint64(done) > maxSize) {
                ::close(fd);
                return ReadStatus::tooLarge;
            }
            buffer.resize(std::min<size_t>(buffer.size() * 2, size_t(maxSize) + 1));
        }
        const ssize_t n = ::read(fd, buffer.data() + done, buffer.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return ReadStatus::unreadable;
        }
        if (n == 0)
            break;
        done += size_t(n);
    }
    ::close(fd);
    // A buffer kept from an earlier call may be larger than this limit allows, so the loop can end
    // normally with too many bytes.
    if (qint64(done) > maxSize)
        return ReadStatus::tooLarge;
    *bytes = QByteArrayView(buffer.data(), qsizetype(done));
    return ReadStatus::ok;
}

std::vector<std::string> realRoots(const std::vector<std::string> &roots)
{
    std::vector<std::string> out;
    for (const std::string &root : roots) {
        char *resolved = ::realpath(root.c_str(), nullptr);
        if (!resolved)
            continue;
        out.emplace_back(resolved);
        std::free(resolved);
    }
    return out;
}

std::optional<std::string> realPath(int fd)
{
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::string path(PATH_MAX, '\0');
    for (;;) {
        const ssize_t n = ::readlink(link.c_str(), path.data(), path.size());
        if (n < 0)
            return std::nullopt;
        // readlink() cuts a long name silently, so a result that fills the buffer may be
        // incomplete and is asked for again with twice the room.
        if (size_t(n) < path.size()) {
            path.resize(size_t(n));
            break;
        }
        path.resize(path.size() * 2);
    }
    // The kernel's name for a file that was renamed or deleted since may be stale or carry a
    // note: the name counts only if it still leads to the open file.
    struct stat open, named;
    if (path.empty() || path.front() != '/' || ::fstat(fd, &open) != 0 || ::stat(path.c_str(), &named) != 0
        || open.st_dev != named.st_dev || open.st_ino != named.st_ino)
        return std::nullopt;
    return path;
}

std::optional<std::string_view> below(std::string_view realPath, const std::vector<std::string> &realRoots)
{
    for (const std::string &root : realRoots) {
        // With root "/home/u" the prefix is 8: "/home/u/a.txt" gives "a.txt", while "/home/user/a"
        // fails because its character 7 is "s", not "/". The root itself is not below itself. "/"
        // already ends in its slash, hence 1.
        const size_t prefix = root == "/" ? 1 : root.size() + 1;
        if (realPath.size() > prefix && realPath.substr(0, root.size()) == root && realPath[prefix - 1] == '/')
            return realPath.substr(prefix);
    }
    return std::nullopt;
}

bool reaches(std::string_view relative, const Options &options)
{
    for (;;) {
        const size_t slash = relative.find('/');
        const std::string_view name = relative.substr(0, slash);
        if (name.empty() || (!options.hidden && name.front() == '.'))
            return false;
        if (slash == std::string_view::npos)
            return true;
        // Only components followed by a slash are folders on the way; the last one returned above
        // without being asked about. For "a/b/c.txt", `skipFolder` sees "a" and "b".
        if (options.skipFolder && options.skipFolder(name))
            return false;
        relative.remove_prefix(slash + 1);
    }
}

}
