// Reading the kernel's available memory out of /proc/meminfo's text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <utility>
#include <vector>

#include "Platform/AvailableMemory.h"

// Each row feeds one meminfo text to fromMeminfo and expects bytes or nothing. A count is accepted
// only when the name starts its line, the unit is kB and the digits are plain and unsigned. A kB
// here is 1024 bytes, so 12 kB gives 12288. Zero is a real answer and differs from nullopt, which
// means the value is not known. The last row gives 9223372036854772736 bytes, 3072 short of 2^63,
// so a large count that still fits must not be refused as an overflow.
TEST(AvailableMemory, ReadsMemAvailableInBytes)
{
    struct Case {
        const char *text;
        std::optional<qint64> bytes;
    };
    const Case cases[] = {
        {"MemTotal:       16315032 kB\nMemFree:         1022104 kB\nMemAvailable:    9876543 kB\nBuffers: 1 kB\n",
         qint64(9876543) * 1024},
        {"MemAvailable: 0 kB", 0},
        {"MemAvailable:\t12 kB\n", 12 * 1024},
        {"MemTotal: 100 kB\nMemFree: 50 kB\n", std::nullopt}, // kernels before 3.14 lack it
        {"", std::nullopt},
        {"XMemAvailable: 5 kB\n", std::nullopt},
        {"MemAvailable: 5 MB\n", std::nullopt},
        {"MemAvailable: kB\n", std::nullopt},
        {"MemAvailable: -5 kB\n", std::nullopt},
        {"MemAvailable: 5x kB\n", std::nullopt},
        {"MemAvailable: 99999999999999999999 kB\n", std::nullopt}, // past what a count holds
        {"MemAvailable: 9007199254740989 kB\n", qint64(9007199254740989) * 1024},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AvailableMemory::fromMeminfo(c.text), c.bytes) << c.text;
}

// The room the memory cgroups leave, over a folder laid out as /sys/fs/cgroup is: v2 (one
// hierarchy) and v1 (a "memory" one), limits at several levels, no limit, folders missing.
TEST(AvailableMemory, ACgroupsLimitLessItsUseIsTheRoom)
{
    // The byte counts in the table are whole multiples of this. In the first row the limit is 1000
    // MB, the use 400 MB and the inactive file pages 100 MB, so the room is 1000 - 400 + 100 = 700
    // MB.
    constexpr qint64 MB = 1 << 20;
    // This is 2^63 - 4096, the largest signed 64-bit value cut down to a whole 4 KiB page. It has
    // to read as no limit, or the v1 rows would report a huge room instead of nullopt.
    const QString v1None = QStringLiteral("9223372036854771712"); // what v1 says for no limit
    struct Case {
        const char *name;
        QByteArray cgroup; // /proc/self/cgroup
        std::vector<std::pair<QString, QString>> files;
        std::optional<qint64> room;
    };
    // A level without a limit does not hide one above it: in /a/b the child says max, so the
    // parent decides with 500 - 200 = 300 MB. The v1 row gives 2048 - 1024 + 100 = 1124 MB, which
    // comes out only if total_inactive_file is taken and not the inactive_file of 1 before it.
    const Case cases[] = {
        {"v2: the limit less the use, the inactive file pages counted as room",
         "0::/user.slice/app.scope\n",
         {{"user.slice/app.scope/memory.max", "1048576000\n"},
          {"user.slice/app.scope/memory.current", "419430400\n"},
          {"user.slice/app.scope/memory.stat", "anon 300000000\nfile 100000000\ninactive_file 104857600\nactive_file 5\n"}},
         700 * MB},
        {"v2: a parent's tighter limit holds",
         "0::/a/b\n",
         {{"a/b/memory.max", "max\n"}, {"a/b/memory.current", "1\n"},
          {"a/memory.max", "524288000\n"}, {"a/memory.current", "209715200\n"}, {"a/memory.stat", ""}},
         300 * MB},
        {"v2: no limit anywhere", "0::/a\n", {{"a/memory.max", "max\n"}, {"a/memory.current", "5\n"}}, std::nullopt},
        {"v2: used past the limit leaves none", "0::/a\n", {{"a/memory.max", "100\n"}, {"a/memory.current", "150\n"}}, 0},
        {"v2: a use that does not read leaves nothing known", "0::/a\n", {{"a/memory.max", "100\n"}, {"a/memory.current", "x\n"}},
         std::nullopt},
        {"v1: the memory hierarchy among others",
         "12:pids:/x\n4:cpu,memory:/docker/abc\n0::/\n",
         {{"memory/docker/abc/memory.limit_in_bytes", "2147483648\n"},
          {"memory/docker/abc/memory.usage_in_bytes", "1073741824\n"},
          {"memory/docker/abc/memory.stat", "cache 5\ninactive_file 1\ntotal_inactive_file 104857600\n"},
          {"memory/memory.limit_in_bytes", v1None}, {"memory/memory.usage_in_bytes", "99999999999\n"}},
         1124 * MB},
        {"v1: no limit", "4:memory:/\n", {{"memory/memory.limit_in_bytes", v1None}, {"memory/memory.usage_in_bytes", "5\n"}},
         std::nullopt},
        // Another namespace's path: its folders are not there, the root's limit still is.
        {"a path whose folders are missing", "4:memory:/outside/ns\n",
         {{"memory/memory.limit_in_bytes", "1000\n"}, {"memory/memory.usage_in_bytes", "400\n"}}, 600},
        {"a path that climbs out is not followed", "0::/../etc\n", {{"memory.max", "1000\n"}, {"memory.current", "1\n"}},
         std::nullopt},
        {"no memory controller", "3:cpu:/a\n", {{"memory/a/memory.limit_in_bytes", "1000\n"}}, std::nullopt},
        {"nothing to read", "", {}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        // Opening a file for writing does not create its folders, so each parent is made first.
        // The file closes at the end of each pass, which puts its text on disk before cgroupRoom
        // reads the tree.
        for (const auto &[path, text] : c.files) {
            const QString full = root.filePath(path);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(full).path()));
            QFile file(full);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
        }
        EXPECT_EQ(AvailableMemory::cgroupRoom(c.cgroup, root.path()), c.room);
    }
}

TEST(AvailableMemory, TheMachineAnswersAndATestReaderStandsIn)
{
    const std::optional<qint64> real = AvailableMemory::bytes();
    // An ASSERT, because the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(real.has_value());
    EXPECT_GT(*real, 0);
    AvailableMemory::setReader([] { return std::optional<qint64>(42); });
    EXPECT_EQ(AvailableMemory::bytes(), 42);
    // The reader is shared by the whole process, so it is put back here, or later callers would
    // still get 42. The check before it is an EXPECT, so a failure there does not skip this step.
    AvailableMemory::setReader(nullptr);
    EXPECT_TRUE(AvailableMemory::bytes().has_value());
}
