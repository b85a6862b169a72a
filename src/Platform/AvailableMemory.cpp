#include "Platform/AvailableMemory.h"

#include <QFile>

#include <limits>

namespace {

std::function<std::optional<qint64>()> &reader()
{
    static std::function<std::optional<qint64>()> replaced;
    return replaced;
}

} // namespace

namespace AvailableMemory {

std::optional<qint64> fromMeminfo(QByteArrayView text)
{
    static constexpr QByteArrayView key = "MemAvailable:";
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(at, end - at);
        at = end + 1;
        if (!line.startsWith(key))
            continue;
        // "MemAvailable:   12345678 kB"
        QByteArrayView rest = line.sliced(key.size()).trimmed();
        if (!rest.endsWith("kB"))
            return std::nullopt;
        rest = rest.chopped(2).trimmed();
        if (rest.isEmpty())
            return std::nullopt;
        qint64 kilobytes = 0;
        for (const char c : rest) {
            if (c < '0' || c > '9')
                return std::nullopt;
            if (kilobytes > (std::numeric_limits<qint64>::max() / 1024 - 9) / 10)
                return std::nullopt;
            kilobytes = kilobytes * 10 + (c - '0');
        }
        return kilobytes * 1024;
    }
    return std::nullopt;
}

std::optional<qint64> bytes()
{
    if (const auto &replaced = reader())
        return replaced();
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file is a few kB; its size reads as 0, so it is read to its end with a bound.
    return fromMeminfo(file.read(64 * 1024));
}

void setReader(std::function<std::optional<qint64>()> replacement)
{
    reader() = std::move(replacement);
}

} // namespace AvailableMemory
