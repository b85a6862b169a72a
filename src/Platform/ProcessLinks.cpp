#include "Platform/ProcessLinks.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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
    return FileIdentity{st.st_dev, st.st_ino, mode_t(st.st_mode & S_IFMT)};
}

}

std::optional<StatFields> parseStat(QByteArrayView text)
{
    // "<pid> (<name>) <state> <ppid> …": the name ends at the last ")".
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0 || close + 4 > text.size() || text[close + 1] != ' ' || text[close + 3] != ' ')
        return std::nullopt;
    StatFields fields;
    fields.state = text[close + 2];
    qint64 parent = 0;
    qsizetype i = close + 4;
    const qsizetype start = i;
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

bool descends(pid_t pid, pid_t ancestor, int depth)
{
    if (ancestor <= 0)
        return false;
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
