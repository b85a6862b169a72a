#include "Platform/AvailableMemory.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <limits>

namespace {

std::function<std::optional<qint64>()> &reader()
{
    static std::function<std::optional<qint64>()> replaced;
    return replaced;
}

// A file of the kernel's: a few kB whose size reads as 0, read to its end with a bound.
QByteArray readSmall(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(64 * 1024);
}

// Calls `take` on each line of `text` (without its line feed) until it answers true.
template<class Take>
void eachLine(QByteArrayView text, Take &&take)
{
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        if (take(text.sliced(at, end - at)))
            return;
        at = end + 1;
    }
}

// A count written as decimal digits (surrounding white space allowed); none otherwise.
std::optional<qint64> count(QByteArrayView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    qint64 n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || n > (std::numeric_limits<qint64>::max() - 9) / 10)
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The value of `key` among memory.stat's "key value" lines.
std::optional<qint64> statValue(QByteArrayView stat, QByteArrayView key)
{
    std::optional<qint64> value;
    eachLine(stat, [&](QByteArrayView line) {
        if (!line.startsWith(key) || line.size() <= key.size() || line[key.size()] != ' ')
            return false;
        value = count(line.sliced(key.size()));
        return true;
    });
    return value;
}

// cgroup v1 reports "no limit" as the largest page-aligned count; anything this large is none.
constexpr qint64 noLimit = qint64(1) << 62;

// The room one cgroup's folder leaves: its limit less its use, its inactive file pages added.
std::optional<qint64> roomIn(const QString &folder, bool v2)
{
    const std::optional<qint64> limit = count(readSmall(folder + (v2 ? QStringLiteral("/memory.max") : QStringLiteral("/memory.limit_in_bytes"))));
    if (!limit || *limit >= noLimit)
        return std::nullopt; // "max", no such file (the root), or unreadable
    const std::optional<qint64> used = count(readSmall(folder + (v2 ? QStringLiteral("/memory.current") : QStringLiteral("/memory.usage_in_bytes"))));
    if (!used)
        return std::nullopt;
    const QByteArray stat = readSmall(folder + QStringLiteral("/memory.stat"));
    const qint64 droppable = statValue(stat, v2 ? "inactive_file" : "total_inactive_file").value_or(0);
    return std::max<qint64>(0, *limit - std::min(*used, *limit) + std::min(droppable, *used));
}

} // namespace

namespace AvailableMemory {

std::optional<qint64> fromMeminfo(QByteArrayView text)
{
    static constexpr QByteArrayView key = "MemAvailable:";
    std::optional<qint64> bytes;
    eachLine(text, [&](QByteArrayView line) {
        if (!line.startsWith(key))
            return false;
        // "MemAvailable:   12345678 kB"
        QByteArrayView rest = line.sliced(key.size()).trimmed();
        if (!rest.endsWith("kB"))
            return true;
        rest = rest.chopped(2).trimmed();
        if (rest.isEmpty())
            return true;
        qint64 kilobytes = 0;
        for (const char c : rest) {
            if (c < '0' || c > '9')
                return true;
            if (kilobytes > (std::numeric_limits<qint64>::max() / 1024 - 9) / 10)
                return true;
            kilobytes = kilobytes * 10 + (c - '0');
        }
        bytes = kilobytes * 1024;
        return true;
    });
    return bytes;
}

std::optional<qint64> cgroupRoom(QByteArrayView procSelfCgroup, const QString &mountRoot)
{
    std::optional<qint64> room;
    eachLine(procSelfCgroup, [&](QByteArrayView line) {
        // "ID:CONTROLLERS:PATH": v2's line is "0::PATH"; v1's names "memory" among its controllers.
        const qsizetype first = line.indexOf(':');
        const qsizetype second = first < 0 ? -1 : line.indexOf(':', first + 1);
        if (second < 0)
            return false;
        const QByteArrayView controllers = line.sliced(first + 1, second - first - 1);
        const QString path = QString::fromUtf8(line.sliced(second + 1));
        const bool v2 = line.startsWith("0::");
        const bool memory = controllers.toByteArray().split(',').contains("memory");
        if ((!v2 && !memory) || !path.startsWith(QLatin1Char('/')))
            return false;
        const QString hierarchy = v2 ? mountRoot : mountRoot + QStringLiteral("/memory");
        // From the process's cgroup up to the hierarchy's root; "." and ".." are not followed.
        QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.contains(QStringLiteral(".")) || parts.contains(QStringLiteral("..")))
            return false;
        for (;;) {
            const QString folder = parts.isEmpty() ? hierarchy : hierarchy + QLatin1Char('/') + parts.join(QLatin1Char('/'));
            if (const std::optional<qint64> here = roomIn(folder, v2))
                room = room ? std::min(*room, *here) : *here;
            if (parts.isEmpty())
                break;
            parts.removeLast();
        }
        return false;
    });
    return room;
}

std::optional<qint64> bytes()
{
    if (const auto &replaced = reader())
        return replaced();
    const std::optional<qint64> machine = fromMeminfo(readSmall(QStringLiteral("/proc/meminfo")));
    const std::optional<qint64> cgroup = cgroupRoom(readSmall(QStringLiteral("/proc/self/cgroup")), QStringLiteral("/sys/fs/cgroup"));
    if (machine && cgroup)
        return std::min(*machine, *cgroup);
    return machine ? machine : cgroup;
}

void setReader(std::function<std::optional<qint64>()> replacement)
{
    reader() = std::move(replacement);
}

std::optional<qint64> killsIn(QByteArrayView text)
{
    return statValue(text, "oom_kill");
}

qint64 outOfMemoryKills()
{
    qint64 kills = killsIn(readSmall(QStringLiteral("/proc/vmstat"))).value_or(0);
    eachLine(readSmall(QStringLiteral("/proc/self/cgroup")), [&](QByteArrayView line) {
        // v2's "0::PATH" counts in memory.events, v1's memory controller in memory.oom_control.
        const qsizetype first = line.indexOf(':');
        const qsizetype second = first < 0 ? -1 : line.indexOf(':', first + 1);
        if (second < 0)
            return false;
        const bool v2 = line.startsWith("0::");
        if (!v2 && !line.sliced(first + 1, second - first - 1).toByteArray().split(',').contains("memory"))
            return false;
        QStringList parts = QString::fromUtf8(line.sliced(second + 1)).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.contains(QStringLiteral(".")) || parts.contains(QStringLiteral("..")))
            return false;
        const QString hierarchy = v2 ? QStringLiteral("/sys/fs/cgroup/") : QStringLiteral("/sys/fs/cgroup/memory/");
        const QString file = v2 ? QStringLiteral("/memory.events") : QStringLiteral("/memory.oom_control");
        for (; !parts.isEmpty(); parts.removeLast())
            kills += killsIn(readSmall(hierarchy + parts.join(QLatin1Char('/')) + file)).value_or(0);
        return false;
    });
    return kills;
}

} // namespace AvailableMemory
