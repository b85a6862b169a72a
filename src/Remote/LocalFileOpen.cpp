#include "Remote/LocalFileOpen.h"

#include "Platform/FileWalk.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace LocalFileOpen {

namespace {

constexpr int readFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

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
    if (error != EXDEV && error != ENOSYS)
        return fromErrno(error);
    // An absolute link, or a way through "..", may still end inside: then it is opened again
    // by the way without links, which the kernel keeps inside too. Without openat2 (ENOSYS),
    // the real path is checked before a plain open instead.
    const std::optional<QByteArray> real = realPath(rootPath + '/' + relative);
    if (!real)
        return failure(errno);
    const std::optional<std::string_view> within =
        FileWalk::below(std::string_view(real->constData(), size_t(real->size())), {realRoot.toStdString()});
    if (!within)
        return {Opened::outside, -1, 0};
    fd = error == EXDEV ? openBeneath(root, QByteArray(within->data(), qsizetype(within->size())))
                        : ::open(real->constData(), readFlags | O_NOFOLLOW);
    if (fd >= 0)
        return checked(fd);
    return errno == EXDEV ? Opened{Opened::outside, -1, 0} : fromErrno(errno);
}

}
