#pragma once
// How much memory the machine can still give a program without swapping: the kernel's own
// estimate (MemAvailable of /proc/meminfo), which counts free memory and the caches it can drop.
// Unknown (none) when the file cannot be read or lacks the field; callers then weigh nothing.
#include <QByteArrayView>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace AvailableMemory {

// The available bytes now, through the reader set for tests when there is one.
std::optional<qint64> bytes();

// The "MemAvailable:" line of /proc/meminfo's text, in bytes; none when it is missing or is
// not a count of kB that fits.
std::optional<qint64> fromMeminfo(QByteArrayView text);

// Replaces the reader of bytes() (tests); nullptr restores /proc/meminfo.
void setReader(std::function<std::optional<qint64>()> reader);

}
