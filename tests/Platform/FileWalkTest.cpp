/*
 * Runs the folder walk, the bounded read and the path checks of FileWalk, mostly against a real
 * temporary tree. The fixture builds that tree anew for each test, and its helper turns the walk's
 * callbacks into sets of paths relative to the root, so the order of visiting does not matter to
 * the expectations. Tests that need other files, links or depth add them before they walk or open
 * anything. The last test works on strings alone, and asks of some of the fixture's paths whether
 * a walk would reach them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/FileWalk.h"

namespace {

class FileWalkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = QFile::encodeName(dir.path()).toStdString();
        write("a.txt", "a");
        write(".dot.txt", "dot");
        write(".hidden/x.txt", "x");
        write("node_modules/y.txt", "y");
        write("sub/b.txt", "b");
        write("sub/deep/c.txt", "c");
        // The link leads back to the root, so a walk that followed links to folders would come
        // round to the same tree again.
        ASSERT_EQ(::symlink(root.c_str(), (root + "/loop").c_str()), 0);
        // A relative target is resolved from the folder holding the link, here the root, whatever
        // the temporary folder is called.
        ASSERT_EQ(::symlink("sub/b.txt", (root + "/link.txt").c_str()), 0);
        // Opening a FIFO for reading normally blocks until a writer comes, and none does here: a
        // reader that opened it that way would hang the test.
        ASSERT_EQ(::mkfifo((root + "/fifo").c_str(), 0600), 0);
    }

    // Makes the parent folders first. A failed ASSERT leaves only this helper, not the test that
    // called it, which goes on.
    void write(const QString &relative, const QByteArray &bytes)
    {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(relative)).path());
        QFile f(dir.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    struct Walked {
        std::set<std::string> files;   // relative paths
        std::set<std::string> folders; // relative paths, "" for the root
        bool whole = true;
    };
    // Takes the options by value because it puts its own openedFolder in them, replacing one the
    // caller set. An entry is noted before `extra` is asked, so the one it stops at is in `files`
    // too.
    Walked walk(FileWalk::Options options, std::function<bool(const FileWalk::Entry &)> extra = {})
    {
        Walked w;
        // With the root "/tmp/t" (6 characters), "/tmp/t/sub" is cut at 7 and gives "sub". The
        // root itself has no slash after it: min() cuts it at 6, giving "", where substr(7) would
        // throw.
        options.openedFolder = [&](const std::string &path) { w.folders.insert(path.substr(std::min(path.size(), root.size() + 1))); };
        w.whole = FileWalk::walk(root, options, [&](const FileWalk::Entry &e) {
            w.files.insert(e.path.substr(root.size() + 1));
            return extra ? extra(e) : true;
        });
        return w;
    }

    QTemporaryDir dir;
    std::string root;
};

TEST_F(FileWalkTest, SkippedHiddenAndLinkedFoldersAreNeverOpened)
{
    FileWalk::Options options;
    options.skipFolder = [](std::string_view name) { return name == "node_modules"; };
    const Walked w = walk(options);
    EXPECT_EQ(w.folders, (std::set<std::string>{"", "sub", "sub/deep"}));
    // Links and the FIFO are reported as entries even though "loop" is not entered; whether they
    // can be read is for read() to tell.
    EXPECT_EQ(w.files, (std::set<std::string>{"a.txt", "sub/b.txt", "sub/deep/c.txt", "loop", "link.txt", "fifo"}));
    EXPECT_TRUE(w.whole);

    // skipFolder is still set, so node_modules stays out while the hidden names come in.
    options.hidden = true;
    const Walked all = walk(options);
    EXPECT_EQ(all.folders, (std::set<std::string>{"", "sub", "sub/deep", ".hidden"}));
    EXPECT_TRUE(all.files.count(".dot.txt") && all.files.count(".hidden/x.txt"));
}

TEST_F(FileWalkTest, OnlyRegularFilesWithinTheLimitAreRead)
{
    const qint64 limit = 8 * 1024 * 1024;
    // The limit is inclusive: 8388608 bytes are read, one more is refused. resize() gives the
    // files their size without writing the content out.
    for (const auto &[name, size] : {std::pair{"exact", limit}, std::pair{"over", limit + 1}}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(size));
    }
    std::map<std::string, FileWalk::ReadStatus> status;
    std::vector<char> buffer;
    std::map<std::string, QByteArray> content;
    walk({}, [&](const FileWalk::Entry &e) {
        QByteArrayView bytes;
        status[std::string(e.name)] = FileWalk::read(e, limit, buffer, &bytes);
        // The view does not own its bytes and the next read reuses the buffer, so the content is
        // copied at once. The size check keeps the 8 MiB file out of the copies.
        if (status[std::string(e.name)] == FileWalk::ReadStatus::ok && bytes.size() < 10)
            content[std::string(e.name)] = bytes.toByteArray();
        return true;
    });
    using S = FileWalk::ReadStatus;
    EXPECT_EQ(status["exact"], S::ok);
    EXPECT_EQ(status["over"], S::tooLarge);
    EXPECT_EQ(status["fifo"], S::notRegular); // never opened, so never blocking
    EXPECT_EQ(status["loop"], S::notRegular); // a link to a folder
    EXPECT_EQ(status["link.txt"], S::ok);     // a link to a file is read
    EXPECT_EQ(content["link.txt"], "b");
    EXPECT_EQ(content["a.txt"], "a"); // the buffer is reused from the larger files
}

TEST_F(FileWalkTest, StopsWhenAskedOrCancelled)
{
    int seen = 0;
    // The first entry gives 1 < 2 and goes on, the second 2 < 2 and stops, so exactly two are seen
    // and the walk is not whole.
    EXPECT_FALSE(walk({}, [&](const FileWalk::Entry &) { return ++seen < 2; }).whole);
    EXPECT_EQ(seen, 2);

    std::atomic<bool> cancelled{false};
    FileWalk::Options options;
    options.cancelled = &cancelled;
    seen = 0;
    const Walked w = walk(options, [&](const FileWalk::Entry &) {
        // The callback still returns true, so only the flag can end the walk; one entry seen means
        // it is looked at again before the next one.
        cancelled = true;
        ++seen;
        return true;
    });
    EXPECT_FALSE(w.whole);
    EXPECT_EQ(seen, 1);

    // A missing root contributes nothing.
    EXPECT_TRUE(FileWalk::walk(root + "/missing", {}, [](const FileWalk::Entry &) { return true; }));
}

TEST_F(FileWalkTest, DeepTreesAreWalkedToTheBottom)
{
    std::string relative;
    // mkdir() makes only the last folder of a path, so the tree is built one level at a time.
    for (int i = 0; i < 205; ++i) { // past the folders whose descriptors are held
        relative += "d/";
        ASSERT_EQ(::mkdir((root + '/' + relative).c_str(), 0700), 0);
    }
    write(QString::fromStdString(relative) + QStringLiteral("bottom.txt"), "z");
    const Walked w = walk({});
    EXPECT_TRUE(w.files.count(relative + "bottom.txt"));
}

}

namespace {

TEST_F(FileWalkTest, AnOpenedFileIsPlacedByWhatWasOpened)
{
    // Through a chain of links the file is where its last link leads.
    ASSERT_EQ(::symlink("link.txt", (root + "/chain.txt").c_str()), 0);
    // "sub/.." resolves to the root itself and the missing folder is dropped, which leaves one
    // entry.
    const std::vector<std::string> inside = FileWalk::realRoots({root + "/sub/..", root + "/missing"});
    ASSERT_EQ(inside.size(), 1u);
    const int fd = ::open((root + "/chain.txt").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::optional<std::string> real = FileWalk::realPath(fd);
    ASSERT_TRUE(real);
    EXPECT_EQ(FileWalk::below(*real, inside), std::optional<std::string_view>("sub/b.txt"));

    // A file removed since it was opened has no place to judge by.
    ASSERT_EQ(::unlink((root + "/sub/b.txt").c_str()), 0);
    // The open descriptor keeps the file's content alive, but no name leads to it any more.
    EXPECT_EQ(FileWalk::realPath(fd), std::nullopt);
    ::close(fd);
}

TEST(FileWalk, BelowAndReaches)
{
    const std::vector<std::string> roots{"/p/proj", "/"};
    const std::vector<std::string> projOnly{"/p/proj"};
    const std::pair<const char *, std::optional<std::string_view>> placed[] = {
        {"/p/proj/a.txt", "a.txt"},
        {"/p/proj/sub/b.txt", "sub/b.txt"},
        {"/p/project/a.txt", std::nullopt}, // a longer name, not the folder
        {"/p/proj", std::nullopt},          // the root itself
        {"/etc/passwd", std::nullopt},
    };
    for (const auto &[path, expected] : placed)
        EXPECT_EQ(FileWalk::below(path, projOnly), expected) << path;
    // "/" already ends in the separator, so a check that wanted another slash after the root would
    // miss this path.
    EXPECT_EQ(FileWalk::below("/etc/passwd", roots), std::optional<std::string_view>("etc/passwd"));

    FileWalk::Options options;
    options.skipFolder = [](std::string_view name) { return name == "node_modules"; };
    // None of these paths needs to exist: they are judged by name. Each part before the last
    // counts as a folder, at any depth, while the hidden rule applies to the last part as well.
    const std::pair<const char *, bool> walked[] = {
        {"a.txt", true},
        {"sub/deep/c.txt", true},
        {".dot.txt", false},
        {".hidden/x.txt", false},
        {"node_modules/y.txt", false},
        {"sub/node_modules/y.txt", false},
        {"node_modules", true}, // a file of that name is no folder
    };
    for (const auto &[relative, expected] : walked)
        EXPECT_EQ(FileWalk::reaches(relative, options), expected) << relative;
    options.hidden = true;
    EXPECT_TRUE(FileWalk::reaches(".hidden/x.txt", options));
}

}
