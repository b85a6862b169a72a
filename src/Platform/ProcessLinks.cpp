/*
 * Answers questions about other processes from their /proc entries and, for shared open files,
 * from the kcmp system call. Parent and state come from parseStat(), fed by one short read of the
 * stat text; file questions use stat() on the /proc links, which yields the device and inode
 * behind them. Nothing is cached, so two calls may see different moments.
 */
#include "Platform/ProcessLinks.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/kcmp.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ProcessLinks {

namespace {

std::optional<StatFields> statOf(pid_t pid)
{
    if (pid <= 0)
        return std::nullopt;
    const QByteArray path = "/proc/" + QByteArray::number(pid) + "/stat";
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // The name is at most 16 bytes: the fields up to the parent fit with room to spare.
    char buffer[512];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) < 0 && errno == EINTR) {
    }
    ::close(fd);
    if (n <= 0)
        return std::nullopt;
    return parseStat(QByteArrayView(buffer, n));
}

std::optional<FileIdentity> identity(const QByteArray &path)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return std::nullopt;
    // Only the type bits are kept, so readsPipe() can compare them with S_IFIFO directly.
    return FileIdentity{st.st_dev, st.st_ino, mode_t(st.st_mode & S_IFMT)};
}

}

std::optional<StatFields> parseStat(QByteArrayView text)
{
    // "<pid> (<name>) <state> <ppid> …": the name ends at the last ")".
    const qsizetype close = text.lastIndexOf(')');
    // In "7 (a) b) S 1 " the last ")" is followed by a space, the state and a space, so the
    // parent's digits start 4 characters after it. Text that stops right there passes this check
    // but is refused below for having no digit.
    if (close < 0 || close + 4 > text.size() || text[close + 1] != ' ' || text[close + 3] != ' ')
        return std::nullopt;
    StatFields fields;
    fields.state = text[close + 2];
    qint64 parent = 0;
    qsizetype i = close + 4;
    const qsizetype start = i;
    // Ten digits are enough for 2147483647 and cannot overflow a qint64. An eleventh leaves i on a
    // digit instead of a space, which is refused below, as is a number cut off by the end of the
    // text.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 10; ++i)
        parent = parent * 10 + (text[i] - '0');
    if (i == start || i >= text.size() || text[i] != ' ' || parent > 0x7fffffff)
        return std::nullopt;
    fields.parent = pid_t(parent);
    return fields;
}

std::optional<pid_t> parent(pid_t pid)
{
    const std::optional<StatFields> fields = statOf(pid);
    if (!fields)
        return std::nullopt;
    return fields->parent;
}

std::optional<FileIdentity> descriptor(pid_t pid, int fd)
{
    if (pid <= 0 || fd < 0)
        return std::nullopt;
    return identity("/proc/" + QByteArray::number(pid) + "/fd/" + QByteArray::number(fd));
}

std::optional<FileIdentity> program(pid_t pid)
{
    if (pid <= 0)
        return std::nullopt;
    return identity("/proc/" + QByteArray::number(pid) + "/exe");
}

std::optional<FileIdentity> file(const QByteArray &path)
{
    return identity(path);
}

std::optional<bool> sameOpenFile(pid_t pid, int fd, pid_t other, int otherFd)
{
    if (pid <= 0 || other <= 0 || fd < 0 || otherFd < 0)
        return false;
    const long order = ::syscall(SYS_kcmp, pid, other, KCMP_FILE, unsigned(fd), unsigned(otherFd));
    if (order < 0 && errno == ENOSYS)
        return std::nullopt;
    // kcmp gives 0 only when both descriptors lead to the same open file; its other results tell
    // an order, or an error.
    return order == 0;
}

bool readsPipe(pid_t pid, const FileIdentity &pipe)
{
    if (pid <= 0 || pipe.type != S_IFIFO)
        return false;
    const QByteArray folder = "/proc/" + QByteArray::number(pid) + "/fd";
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    // On success the stream owns `dir` and closedir() closes it, so only the failure path closes
    // it by hand.
    DIR *entries = ::fdopendir(dir);
    if (!entries) {
        ::close(dir);
        return false;
    }
    bool reads = false;
    while (const dirent *entry = ::readdir(entries)) {
        if (entry->d_name[0] == '.')
            continue;
        struct stat target {};
        struct stat link {};
        // The link's own mode is how the descriptor was opened: read, write, or both.
        if (::fstatat(dir, entry->d_name, &target, 0) == 0 && target.st_dev == pipe.device && target.st_ino == pipe.inode
            && ::fstatat(dir, entry->d_name, &link, AT_SYMLINK_NOFOLLOW) == 0 && (link.st_mode & S_IRUSR)
            && !(link.st_mode & S_IWUSR)) {
            reads = true;
            break;
        }
    }
    ::closedir(entries);
    return reads;
}

bool descends(pid_t pid, pid_t ancestor, int depth)
{
    if (ancestor <= 0)
        return false;
    // The starting pid itself is not compared, so a process does not descend from itself. The
    // climb ends at pid 1 or after `depth` parents.
    for (int step = 0; step < depth && pid > 1; ++step) {
        const std::optional<pid_t> up = parent(pid);
        if (!up)
            return false;
        if (*up == ancestor)
            return true;
        pid = *up;
    }
    return false;
}

bool ended(pid_t pid)
{
    const std::optional<StatFields> fields = statOf(pid);
    return !fields || fields->state == 'Z' || fields->state == 'X';
}

}
