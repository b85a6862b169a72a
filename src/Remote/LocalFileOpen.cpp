#include "Remote/LocalFileOpen.h"

#include "Platform/FileWalk.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <deque>
#include <optional>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace LocalFileOpen {

namespace {

constexpr int readFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// Links followed on one way at most, as the kernel allows.
constexpr int maxLinks = 40;

std::atomic<int> openat2Missing = 0;

Opened failure(int error)
{
    return {Opened::failed, -1, error};
}

// Keeps a regular file; anything else is closed.
Opened checked(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return {Opened::notRegular, -1, 0};
    }
    return {Opened::file, fd, 0, quint64(info.st_size)};
}

// Opens without following any link or ".." out of `root`; EXDEV when the way leaves it.
int openBeneath(int root, const QByteArray &relative)
{
    if (openat2Missing > 0) {
        errno = ENOSYS;
        return -1;
    }
    open_how how {};
    how.flags = readFlags;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    // The kernel answers EAGAIN when a rename anywhere on the system ran while it walked a
    // "..": it cannot vouch for the way then, and asks for another try.
    long fd;
    int tries = 0;
    do
        fd = ::syscall(SYS_openat2, root, relative.constData(), &how, sizeof how);
    while (fd < 0 && (errno == EINTR || (errno == EAGAIN && ++tries < 256)));
    return int(fd);
}

// The components of `path`, "." and empty ones left out.
std::vector<QByteArray> components(QByteArrayView path)
{
    std::vector<QByteArray> parts;
    while (!path.isEmpty()) {
        const qsizetype slash = path.indexOf('/');
        const QByteArrayView part = slash < 0 ? path : path.first(slash);
        if (!part.isEmpty() && part != ".")
            parts.emplace_back(part.data(), part.size());
        path = slash < 0 ? QByteArrayView() : path.sliced(slash + 1);
    }
    return parts;
}

// Puts the components of `path` in front of `way`.
void prepend(std::deque<QByteArray> &way, QByteArrayView path)
{
    const std::vector<QByteArray> parts = components(path);
    way.insert(way.begin(), parts.begin(), parts.end());
}

class Fd
{
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd &operator=(Fd &&) = delete;
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// openBeneath() where the kernel lacks openat2: the way is walked one component at a time from
// the folder's descriptor, and the kernel follows no link itself (O_NOFOLLOW). A link's text is
// read from the link that was opened and walked in its place; ".." goes back to a folder this
// walk holds open, so a folder moved meanwhile leads nowhere else. An absolute link, or ".."
// from the folder itself, comes back in only along the folder's real path (or its own path,
// for an absolute link), and is then walked on from the folder's descriptor: nothing is opened
// by an absolute path. EXDEV when the way leaves the folder.
int walkBeneath(int root, const QByteArray &rootPath, const QByteArray &realRoot, const QByteArray &relative)
{
    const std::vector<QByteArray> rootParts = components(realRoot);
    std::deque<QByteArray> way;
    prepend(way, relative);
    std::vector<Fd> folders; // below `root`, the innermost last
    size_t above = 0;        // folders above `root` along its real path, when the way went there
    int links = 0;
    auto current = [&] { return folders.empty() ? root : folders.back().get(); };
    while (!way.empty()) {
        const QByteArray name = std::move(way.front());
        way.pop_front();
        if (name == "..") {
            if (!folders.empty())
                folders.pop_back();
            else if (above < rootParts.size())
                ++above;
            continue;
        }
        if (above > 0) {
            if (name != rootParts[rootParts.size() - above]) {
                errno = EXDEV;
                return -1;
            }
            --above;
            continue;
        }
        Fd entry(::openat(current(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (entry.get() < 0)
            return -1;
        struct stat info {};
        if (::fstat(entry.get(), &info) != 0)
            return -1;
        if (S_ISLNK(info.st_mode)) {
            if (++links > maxLinks) {
                errno = ELOOP;
                return -1;
            }
            char target[PATH_MAX];
            const ssize_t length = ::readlinkat(entry.get(), "", target, sizeof target);
            if (length < 0)
                return -1;
            if (size_t(length) >= sizeof target) {
                errno = ENAMETOOLONG;
                return -1;
            }
            QByteArrayView text(target, length);
            if (text.startsWith('/')) {
                folders.clear();
                above = rootParts.size();
                if (rootPath != realRoot && text.startsWith(rootPath)
                    && (text.size() == rootPath.size() || text[rootPath.size()] == '/')) {
                    above = 0;
                    text = text.sliced(rootPath.size());
                }
            }
            prepend(way, text);
            continue;
        }
        if (!way.empty()) {
            if (!S_ISDIR(info.st_mode)) {
                errno = ENOTDIR;
                return -1;
            }
            folders.push_back(std::move(entry));
            continue;
        }
        const int fd = ::openat(current(), name.constData(), readFlags | O_NOFOLLOW);
        if (fd >= 0 || errno != ELOOP)
            return fd;
        // Made a link since it was looked at: walked as one.
        if (++links > maxLinks)
            return -1;
        way.push_front(name);
    }
    if (above > 0) {
        errno = EXDEV;
        return -1;
    }
    // The way ends on a folder: what it is is told by the check of the open folder.
    return ::openat(current(), ".", readFlags);
}

// The path without links, or none (errno set).
std::optional<QByteArray> realPath(const QByteArray &path)
{
    char *real = ::realpath(path.constData(), nullptr);
    if (!real)
        return std::nullopt;
    QByteArray out(real);
    std::free(real);
    return out;
}

Opened fromErrno(int error)
{
    // A socket cannot be opened at all.
    return error == ENXIO ? Opened{Opened::notRegular, -1, 0} : failure(error);
}

}

Opened chosen(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), readFlags);
    return fd < 0 ? fromErrno(errno) : checked(fd);
}

Opened below(int root, const QByteArray &rootPath, const QByteArray &realRoot, const QByteArray &relative)
{
    int fd = openBeneath(root, relative);
    if (fd >= 0)
        return checked(fd);
    const int error = errno;
    if (error == ENOSYS) {
        fd = walkBeneath(root, rootPath, realRoot, relative);
        if (fd >= 0)
            return checked(fd);
        return errno == EXDEV ? Opened{Opened::outside, -1, 0} : fromErrno(errno);
    }
    if (error != EXDEV)
        return fromErrno(error);
    // An absolute link, or a way through "..", may still end inside: then it is opened again
    // by the way without links, which the kernel keeps inside too.
    const std::optional<QByteArray> real = realPath(rootPath + '/' + relative);
    if (!real)
        return failure(errno);
    const std::optional<std::string_view> within =
        FileWalk::below(std::string_view(real->constData(), size_t(real->size())), {realRoot.toStdString()});
    if (!within)
        return {Opened::outside, -1, 0};
    fd = openBeneath(root, QByteArray(within->data(), qsizetype(within->size())));
    if (fd >= 0)
        return checked(fd);
    return errno == EXDEV ? Opened{Opened::outside, -1, 0} : fromErrno(errno);
}

OpenAt2MissingForTesting::OpenAt2MissingForTesting()
{
    ++openat2Missing;
}

OpenAt2MissingForTesting::~OpenAt2MissingForTesting()
{
    --openat2Missing;
}

}
