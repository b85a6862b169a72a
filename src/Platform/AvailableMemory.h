#pragma once
// How much memory the machine can still give a program without swapping: the kernel's own
// estimate (MemAvailable of /proc/meminfo), which counts free memory and the caches it can drop,
// or less where a memory cgroup the process lies in (a container, a systemd slice with
// MemoryMax) leaves it less: /proc/meminfo tells the whole machine's, and past the cgroup's
// limit the kernel ends the program whatever the machine has.
// Unknown (none) when neither can be read; callers then weigh nothing.
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace AvailableMemory {

// The available bytes now, through the reader set for tests when there is one.
std::optional<qint64> bytes();

// The "MemAvailable:" line of /proc/meminfo's text, in bytes; none when it is missing or is
// not a count of kB that fits.
std::optional<qint64> fromMeminfo(QByteArrayView text);

// The room the memory cgroups of the process leave it, `procSelfCgroup` being the text of
// /proc/self/cgroup and `mountRoot` where the cgroup file systems are mounted (/sys/fs/cgroup):
// for every cgroup from the process's up to its hierarchy's root that sets a limit (cgroup v2's
// memory.max, v1's memory.limit_in_bytes), that limit less what the cgroup uses, the inactive
// file pages it could drop counted as room; the smallest. None when no cgroup that can be read
// sets a limit. A cgroup's folder missing (a path from another namespace) is passed over.
std::optional<qint64> cgroupRoom(QByteArrayView procSelfCgroup, const QString &mountRoot);

// Replaces the reader of bytes() (tests); nullptr restores /proc/meminfo and the cgroups.
void setReader(std::function<std::optional<qint64>()> reader);

// How many processes the kernel's out-of-memory killer has ended so far: the machine's count
// (/proc/vmstat's "oom_kill", Linux 4.13 on) and those of the memory cgroups from the process's
// up to its root (v2's memory.events, v1's memory.oom_control: a container's or a slice's limit),
// summed. A child found
// killed while the count rose may have been ended for memory. 0 where none can be read.
qint64 outOfMemoryKills();
// The "oom_kill" count of /proc/vmstat's or memory.events' text; none when it has none.
std::optional<qint64> killsIn(QByteArrayView text);

}
