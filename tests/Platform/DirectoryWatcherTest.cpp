/*
 * Makes real changes in temporary folders and checks which events come back. InotifyWatcher is the
 * lower level: each watch has an id, a mask of kinds and its own callback, and the tests gather
 * its events in a Heard. DirectoryWatcher works on a set of folders and emits foldersChanged with
 * those that changed, the first at once and later ones gathered for the latency. Since events
 * arrive after the change, the tests wait for what must come, and settle for a while before
 * claiming that nothing more came.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

#include "Platform/DirectoryWatcher.h"
#include "support/EventLoop.h"

using TestSupport::settle;
using TestSupport::waitUntil;

namespace {

// Appending keeps what the file already holds, so a second call is a plain write to it. The file
// is closed on return, so its bytes have been written by then. A failed ASSERT here leaves only
// this helper, not the test that called it.
void writeFile(const QString &path, const QByteArray &bytes = "x")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
    f.write(bytes);
}

// Keeps the events in the order they came. kinds() joins their bits, so a test can ask whether a
// kind was heard without depending on how many events carried it.
struct Heard {
    std::vector<InotifyWatcher::Event> events;
    unsigned kinds() const
    {
        unsigned k = 0;
        for (const auto &e : events)
            k |= e.kinds;
        return k;
    }
};

}

// What a document's file watcher needs: each kind of change to one file, told apart.
TEST(InotifyWatcher, TellsTheKindOfChangeToAFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("doc.txt");
    writeFile(file);
    // gone is not asked for, yet the delete row expects it: the end of a watch is reported
    // whatever the mask says.
    const unsigned all = InotifyWatcher::written | InotifyWatcher::attributesChanged | InotifyWatcher::deleted
        | InotifyWatcher::renamed;

    struct Case {
        const char *what;
        std::function<void()> change;
        unsigned expected;
    };
    // The rows share one file and run in order. The rename moves it away and back so that the next
    // row still finds it, and the delete has to stay last.
    const Case cases[] = {
        {"write", [&] { writeFile(file, "more"); }, InotifyWatcher::written},
        {"attributes", [&] { QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner); }, InotifyWatcher::attributesChanged},
        {"rename", [&] { QFile::rename(file, dir.filePath("moved.txt")); QFile::rename(dir.filePath("moved.txt"), file); }, InotifyWatcher::renamed},
        {"delete", [&] { QFile::remove(file); }, InotifyWatcher::deleted | InotifyWatcher::gone},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new watcher for each row keeps events of one change from being counted in the next.
        InotifyWatcher watcher;
        ASSERT_TRUE(watcher.isValid());
        Heard heard;
        const int id = watcher.addWatch(file, all, [&](const InotifyWatcher::Event &e) { heard.events.push_back(e); });
        ASSERT_GE(id, 0);
        c.change();
        // Only the expected bits have to be there. Others may come along, as a deletion can also
        // report changed attributes when the link count drops.
        ASSERT_TRUE(waitUntil([&] { return (heard.kinds() & c.expected) == c.expected; })) << heard.kinds();
        for (const auto &e : heard.events) {
            EXPECT_EQ(e.path, file);
            EXPECT_EQ(e.watchId, id);
            EXPECT_TRUE(e.entryName.isEmpty());
        }
        if (c.expected & InotifyWatcher::gone) {
            EXPECT_EQ(watcher.watchCount(), 0); // a deleted file's watch ends by itself
        }
    }
}

TEST(InotifyWatcher, WatchesOnTheSameFileAreIndependent)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.txt");
    writeFile(file);
    InotifyWatcher watcher;
    // Within one inotify instance a file has a single kernel watch, and adding it again replaces
    // the mask by default. Two independent ids on one file therefore need their masks joined and
    // each event sorted out by what each watch asked for.
    Heard writes, attributes;
    const int w = watcher.addWatch(file, InotifyWatcher::written, [&](const InotifyWatcher::Event &e) { writes.events.push_back(e); });
    const int a = watcher.addWatch(file, InotifyWatcher::attributesChanged, [&](const InotifyWatcher::Event &e) { attributes.events.push_back(e); });
    ASSERT_GE(w, 0);
    ASSERT_GE(a, 0);

    writeFile(file);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(waitUntil([&] { return !writes.events.empty() && !attributes.events.empty(); }));
    EXPECT_EQ(writes.kinds(), unsigned(InotifyWatcher::written)); // each hears only what it asked for
    EXPECT_EQ(attributes.kinds(), unsigned(InotifyWatcher::attributesChanged));

    // Ending one watch leaves the other working.
    watcher.removeWatch(w);
    writes.events.clear();
    attributes.events.clear();
    writeFile(file);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(waitUntil([&] { return !attributes.events.empty(); }));
    // The write came before the attribute change, but a stray event for the removed watch gets a
    // little longer to show up before its absence is checked.
    settle(100);
    EXPECT_TRUE(writes.events.empty());
    EXPECT_EQ(watcher.watchCount(), 1);
    watcher.removeWatch(w); // a dead id is ignored
    watcher.removeWatch(a);
    EXPECT_EQ(watcher.watchCount(), 0);
}

TEST(InotifyWatcher, MissingItemCannotBeWatched)
{
    InotifyWatcher watcher;
    QTemporaryDir dir;
    // A failed addWatch gives -1 and leaves no entry behind in the count.
    EXPECT_EQ(watcher.addWatch(dir.filePath("none"), InotifyWatcher::written, [](const InotifyWatcher::Event &) {}), -1);
    EXPECT_EQ(watcher.watchCount(), 0);
}

TEST(InotifyWatcher, FolderWatchNamesTheEntry)
{
    QTemporaryDir dir;
    InotifyWatcher watcher;
    Heard heard;
    // The three steps below raise all five kinds. Creating the file gives created and written, the
    // rename within the folder gives moved out under the old name and moved in under the new one,
    // and the removal gives deleted.
    const unsigned entries = InotifyWatcher::entryCreated | InotifyWatcher::entryDeleted | InotifyWatcher::entryMovedIn
        | InotifyWatcher::entryMovedOut | InotifyWatcher::entryWritten;
    ASSERT_GE(watcher.addWatch(dir.path(), entries, [&](const InotifyWatcher::Event &e) { heard.events.push_back(e); }), 0);
    writeFile(dir.filePath("new.txt"));
    QFile::rename(dir.filePath("new.txt"), dir.filePath("renamed.txt"));
    QFile::remove(dir.filePath("renamed.txt"));
    // The deletion is the last change made and inotify keeps the order of events, so once it is
    // heard the earlier ones have been too.
    ASSERT_TRUE(waitUntil([&] { return heard.kinds() & InotifyWatcher::entryDeleted; }));
    QStringList seen;
    for (const auto &e : heard.events)
        seen << e.entryName;
    EXPECT_TRUE(seen.contains("new.txt"));
    EXPECT_TRUE(seen.contains("renamed.txt"));
    EXPECT_EQ(heard.kinds(), entries);
}

TEST(DirectoryWatcher, ReportsChangedFoldersInOneBatch)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a"), b = dir.filePath("b"), c = dir.filePath("c");
    for (const QString &f : {a, b, c})
        QDir().mkpath(f);
    DirectoryWatcher watcher(200);
    watcher.setFolders({a, b});
    EXPECT_TRUE(watcher.isWatching(a));
    EXPECT_FALSE(watcher.isWatching(c));

    std::vector<QSet<QString>> batches;
    QObject::connect(&watcher, &DirectoryWatcher::foldersChanged, [&](const QSet<QString> &f) { batches.push_back(f); });
    for (int i = 0; i < 50; ++i) {
        writeFile(a + QString("/f%1").arg(i));
        writeFile(b + QString("/f%1").arg(i));
        writeFile(c + QString("/f%1").arg(i)); // not watched
    }
    ASSERT_TRUE(waitUntil([&] { return !batches.empty(); }));
    // Waits twice the latency of 200, so that a second batch would have had time to appear.
    settle(400);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0], (QSet<QString>{a, b}));

    // Dropped folders are no longer reported; a removed folder reports itself and its parent.
    batches.clear();
    // setFolders replaces the whole set rather than adding to it, so a is dropped here and the
    // write to it below must stay unheard.
    watcher.setFolders({b});
    EXPECT_EQ(watcher.folders(), QStringList{b});
    writeFile(a + "/late");
    QDir(b).removeRecursively();
    ASSERT_TRUE(waitUntil([&] { return !batches.empty(); }));
    EXPECT_TRUE(batches[0].contains(b));
    // The parent was never passed to setFolders. It is reported because its own listing changed
    // when b was removed.
    EXPECT_TRUE(batches[0].contains(dir.path()));
    EXPECT_FALSE(batches[0].contains(a));
    EXPECT_FALSE(watcher.isWatching(b)); // its watch ended with it
}

TEST(DirectoryWatcher, QuietFoldersCostNothing)
{
    QTemporaryDir dir;
    DirectoryWatcher watcher(50);
    watcher.setFolders({dir.path()});
    int batches = 0;
    QObject::connect(&watcher, &DirectoryWatcher::foldersChanged, [&] { ++batches; });
    // Reading a file is no change.
    writeFile(dir.filePath("a"));
    ASSERT_TRUE(waitUntil([&] { return batches == 1; }));
    QFile f(dir.filePath("a"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    f.readAll();
    // Six times the latency of 50, long enough for a batch caused by the read to have been sent.
    settle(300);
    EXPECT_EQ(batches, 1);
}

TEST(DirectoryWatcher, FirstChangeAfterAQuietSpellIsReportedAtOnce)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a"), b = dir.filePath("b");
    QDir().mkpath(a);
    QDir().mkpath(b);
    // With a latency of 60000 the first batch can arrive in time only if it is not held back. With
    // 200 the second batch has to come by itself, without a flush.
    for (const int latency : {60000, 200}) {
        SCOPED_TRACE(latency);
        DirectoryWatcher watcher(latency);
        watcher.setFolders({a, b});
        std::vector<QSet<QString>> batches;
        QObject::connect(&watcher, &DirectoryWatcher::foldersChanged,
                         [&](const QSet<QString> &f) { batches.push_back(f); });
        writeFile(a + "/one");
        ASSERT_TRUE(waitUntil([&] { return !batches.empty(); })) << "held back for the latency";
        EXPECT_EQ(batches[0], QSet<QString>{a});

        // The changes that follow within the latency are gathered into one batch.
        writeFile(b + "/two");
        writeFile(a + "/three");
        if (latency > 1000) {
            // The later changes must still be held at this point. flush() then hands them over
            // without waiting for the rest of the latency.
            settle(300);
            EXPECT_EQ(batches.size(), 1u);
            watcher.flush();
        }
        ASSERT_TRUE(waitUntil([&] { return batches.size() == 2; }));
        EXPECT_EQ(batches[1], (QSet<QString>{a, b}));
    }
}
