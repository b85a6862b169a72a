// The loaded libraries' relocation tables given back: only pages read from the file go, and they
// read the same when mapped again.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

#include "Platform/RelocationTables.h"

namespace {

// Bits of a page's entry in /proc/self/pagemap.
constexpr std::uint64_t presentBit = std::uint64_t(1) << 63;
// Set while the page is still the file's own. Once the process writes to a private mapping, the
// kernel gives it an anonymous copy and the bit is clear.
constexpr std::uint64_t filePageBit = std::uint64_t(1) << 61;

// A failed or short read gives 0, which counts as a page not present.
std::uint64_t pageEntry(int pagemap, std::uintptr_t address)
{
    std::uint64_t entry = 0;
    // The file holds one 8-byte entry per virtual page: with 4096-byte pages, address 0x5000 is
    // page 5, so its entry starts at byte 40.
    const off_t at = off_t(address / std::uintptr_t(::sysconf(_SC_PAGESIZE)) * sizeof entry);
    return ::pread(pagemap, &entry, sizeof entry, at) == ssize_t(sizeof entry) ? entry : 0;
}

// `end` is exclusive, and `path` stays empty for a mapping with no name.
struct Mapping {
    std::uintptr_t start = 0, end = 0;
    QByteArray permissions, path;
};

QList<Mapping> mappings()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QList<Mapping> list;
    if (!maps.open(QIODevice::ReadOnly))
        return list;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // Runs of padding before the path shrink to one space, so the path is always field 5.
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The empty piece after the last newline gives a single field and is dropped here.
        if (fields.size() < 5)
            continue;
        const QList<QByteArray> range = fields[0].split('-');
        list.append({std::uintptr_t(range[0].toULongLong(nullptr, 16)), std::uintptr_t(range[1].toULongLong(nullptr, 16)),
                     fields[1], fields.size() > 5 ? fields[5] : QByteArray()});
    }
    return list;
}

// Reads every byte, so it also brings each page of the span into memory; the page checks in the
// test depend on that.
size_t checksum(const RelocationTables::Span &span)
{
    return qHash(QByteArrayView(reinterpret_cast<const char *>(span.start), qsizetype(span.bytes)));
}

}

TEST(RelocationTables, OnlyTheFilesPagesGoAndTheyReadTheSameWhenMappedAgain)
{
    const QList<RelocationTables::Span> spans = RelocationTables::releasable();
    ASSERT_FALSE(spans.isEmpty());
    const int pagemap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(pagemap, 0);
    const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const QList<Mapping> maps = mappings();
    bool qtCore = false;
    QList<size_t> sums;
    for (const RelocationTables::Span &span : spans) {
        SCOPED_TRACE(span.object.toStdString());
        // Whole pages at both ends let the loops below step by `page` and cover the span exactly.
        EXPECT_EQ(span.start % page, 0u);
        EXPECT_EQ(span.bytes % page, 0u);
        ASSERT_GT(span.bytes, 0u);
        // Within one mapping of the object's own file that is not writable.
        const Mapping *within = nullptr;
        for (const Mapping &m : maps)
            if (m.start <= span.start && span.start + span.bytes <= m.end)
                within = &m;
        ASSERT_NE(within, nullptr);
        EXPECT_FALSE(within->permissions.contains('w')) << within->permissions.toStdString();
        // The fourth letter is 'p' for a private mapping, 's' for a shared one.
        EXPECT_TRUE(within->permissions.endsWith('p'));
        // Empty when the path names no existing file, as with an anonymous mapping.
        const QString file = QFileInfo(QString::fromLocal8Bit(within->path)).canonicalFilePath();
        EXPECT_FALSE(file.isEmpty()) << within->path.toStdString();
        if (!span.object.isEmpty()) {
            EXPECT_EQ(file, QFileInfo(QString::fromLocal8Bit(span.object)).canonicalFilePath());
        }
        qtCore = qtCore || span.object.contains("libQt6Core");
        // Read whole: every page is mapped, and each is the file's (none the process wrote into).
        sums.append(checksum(span));
        for (std::uintptr_t at = span.start; at < span.start + span.bytes; at += page) {
            const std::uint64_t entry = pageEntry(pagemap, at);
            ASSERT_TRUE(entry & presentBit) << std::hex << at;
            ASSERT_TRUE(entry & filePageBit) << std::hex << at;
        }
    }
    EXPECT_TRUE(qtCore);

    size_t expected = 0;
    for (const RelocationTables::Span &span : spans)
        expected += span.bytes;
    EXPECT_EQ(RelocationTables::release(), expected);
    // Must come before anything reads the spans, since one touch maps a page again; asking pagemap
    // does not touch it.
    for (const RelocationTables::Span &span : spans)
        for (std::uintptr_t at = span.start; at < span.start + span.bytes; at += page)
            ASSERT_FALSE(pageEntry(pagemap, at) & presentBit) << span.object.toStdString() << std::hex << " " << at;
    // Read again from the file: the same bytes.
    for (qsizetype i = 0; i < spans.size(); ++i) {
        // The checksum goes first: its reads are what make the page present for the next check.
        EXPECT_EQ(checksum(spans[i]), sums[i]) << spans[i].object.toStdString();
        EXPECT_TRUE(pageEntry(pagemap, spans[i].start) & presentBit);
    }
    ::close(pagemap);
}
