/*
 * Puts one remote client through its whole set of operations and checks each effect by asking the
 * server again, not by trusting the call that made the change. The fixture turns short names into
 * absolute paths under the scratch folder and passes every call through offMain, which hands back
 * the result or lets the exception out. Failing calls go through errorOf, whose text is "no error"
 * when nothing was thrown. Tests that compare a whole listing count on the scratch folder being
 * empty when they start.
 */
#pragma once
// What every RemoteFileSystem does, as typed tests. A test program instantiates them with its
// backends:
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Sftp, RemoteContract, ::testing::Types<MyBackend>);
//
// A backend is built once per test and offers:
//   RemoteFileSystem &fs();        a connected client
//   RemoteFileSystem &readOnly();  a connected client over the same files that refuses every change
//   QString root();                an empty scratch folder (absolute path) that fs() may change
// Include this header in one source file per program.
#include <gtest/gtest.h>

#include "Remote/RemoteTesting.h"

// The base class depends on Backend, so the test bodies reach its members through this->; without
// it the names are not looked up there and the code does not compile.
template <class Backend>
class RemoteContract : public ::testing::Test
{
protected:
    // Built with no arguments along with the fixture, so a backend needs a default constructor
    // that leaves both clients connected.
    Backend backend;
    RemoteFileSystem &fs() { return backend.fs(); }
    // The name may hold several components: "full/inside" becomes a path two levels below the
    // root.
    QString at(const QString &name) { return RemotePath::join(backend.root(), name); }
    // Takes a name relative to the scratch folder, while get, statOf and listOf take absolute
    // paths; wrap the name in at() for those.
    void put(const QString &name, const QByteArray &bytes)
    {
        RemoteTesting::offMain([&] { fs().write(bytes, at(name)); });
    }
    QByteArray get(const QString &path)
    {
        return RemoteTesting::offMain([&] { return fs().read(path); });
    }
    // Empty when nothing exists at the path, so tests assert the result before they dereference
    // it.
    std::optional<RemoteFileInfo> statOf(const QString &path)
    {
        return RemoteTesting::offMain([&] { return fs().stat(path); });
    }
    std::vector<RemoteFileInfo> listOf(const QString &path)
    {
        return RemoteTesting::offMain([&] { return fs().list(path); });
    }
};

TYPED_TEST_SUITE_P(RemoteContract);

using RemoteTesting::errorOf;
using RemoteTesting::offMain;

// The home folder need not be the scratch root or lie inside it; it only has to be absolute and
// stat as a folder.
TYPED_TEST_P(RemoteContract, HomeIsAnAbsoluteFolder)
{
    const QString home = offMain([&] { return this->fs().home(); });
    ASSERT_TRUE(home.startsWith(u'/')) << home.toStdString();
    const auto info = this->statOf(home);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isDirectory);
}

TYPED_TEST_P(RemoteContract, ListsFoldersFirstInNaturalOrderWithFullPaths)
{
    // These go up in exactly the reverse of the expected order, so a listing in creation order
    // fails. By bytes, "B.txt" would come before "a.txt" and "file10" before "file9"; the expected
    // order ignores case and compares digits as numbers.
    for (const char *name : {"file10", "file9", "B.txt", "a.txt"})
        this->put(QString::fromLatin1(name), "x");
    offMain([&] {
        this->fs().mkdir(this->at(QStringLiteral("zdir")));
        this->fs().mkdir(this->at(QStringLiteral("Adir")));
    });
    const auto entries = this->listOf(this->backend.root());
    // "zdir" ahead of "a.txt" is what proves that folders come first.
    EXPECT_EQ(RemoteTesting::names(entries),
              QStringList({"Adir", "zdir", "a.txt", "B.txt", "file9", "file10"}));
    for (const RemoteFileInfo &e : entries) {
        EXPECT_EQ(e.path, this->at(e.name));
        // Both folder names end in "dir" and no file name does, so the name itself says what the
        // flag must be.
        EXPECT_EQ(e.isDirectory, e.name.endsWith(QStringLiteral("dir"))) << e.name.toStdString();
        EXPECT_FALSE(e.isSymlink);
    }
    // A trailing slash on the listed folder gives the same paths.
    const auto again = this->listOf(this->backend.root() + u'/');
    // The sizes must match before the first entries are indexed. Joining by plain concatenation
    // would give "//" in the second listing's paths.
    ASSERT_EQ(again.size(), entries.size());
    EXPECT_EQ(again[0].path, entries[0].path);
    // An empty folder is an empty list and no error, with no "." or ".." entries in it.
    EXPECT_TRUE(this->listOf(this->at(QStringLiteral("Adir"))).empty());
}

TYPED_TEST_P(RemoteContract, FilesRoundTripWithTheirExactBytes)
{
    // Nothing, one byte, then 32768 with a neighbour on each side, and two sizes that are no
    // multiple of it: 524289 is 16 times 32768 plus 1. A loop that drops or repeats bytes at the
    // edge of a block shows up at one of these.
    const qsizetype sizes[] = {0, 1, 32767, 32768, 32769, 524289, 3 * 1024 * 1024 + 17};
    for (qsizetype size : sizes) {
        SCOPED_TRACE(size);
        const QByteArray bytes = RemoteTesting::randomBytes(size, quint32(size));
        const QString path = this->at(QStringLiteral("f%1.bin").arg(size));
        std::vector<quint64> written;
        offMain([&] { this->fs().write(bytes, path, [&](quint64 n) { written.push_back(n); }); });
        std::vector<quint64> read;
        const QByteArray back = offMain([&] { return this->fs().read(path, [&](quint64 n) { read.push_back(n); }); });
        ASSERT_EQ(back.size(), bytes.size());
        EXPECT_TRUE(back == bytes);
        // Progress is a running total that ends at the size.
        for (const auto *totals : {&written, &read}) {
            // Equal neighbours count as sorted, so a backend may report the same total twice, but
            // never a smaller one after a larger.
            EXPECT_TRUE(std::is_sorted(totals->begin(), totals->end()));
            // An empty file may report no progress at all; from one byte up there must be at least
            // one report, and the last must be the full size.
            if (size > 0) {
                ASSERT_FALSE(totals->empty());
                EXPECT_EQ(totals->back(), quint64(size));
            }
        }
        const auto info = this->statOf(path);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->size, quint64(size));
    }
    // Replacing a file with fewer bytes leaves none of the old ones.
    this->put(QStringLiteral("short"), "a much longer text");
    // A write that did not truncate would leave "tinych longer text".
    this->put(QStringLiteral("short"), "tiny");
    EXPECT_EQ(this->get(this->at(QStringLiteral("short"))), QByteArray("tiny"));
}

TYPED_TEST_P(RemoteContract, StatDescribesFilesAndFoldersAndMissesNothing)
{
    this->put(QStringLiteral("note.txt"), "12345");
    offMain([&] { this->fs().mkdir(this->at(QStringLiteral("sub"))); });
    const auto file = this->statOf(this->at(QStringLiteral("note.txt")));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->name, QStringLiteral("note.txt"));
    EXPECT_EQ(file->path, this->at(QStringLiteral("note.txt")));
    EXPECT_FALSE(file->isDirectory);
    EXPECT_EQ(file->size, 5u);
    const auto folder = this->statOf(this->at(QStringLiteral("sub")));
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->isDirectory);
    // A missing path is an answer here and throws nothing, while read and list of a missing path
    // must fail.
    EXPECT_FALSE(this->statOf(this->at(QStringLiteral("nothing"))));
}

TYPED_TEST_P(RemoteContract, ChangesNamesFoldersAndPermissions)
{
    this->put(QStringLiteral("old"), "content");
    offMain([&] { this->fs().rename(this->at(QStringLiteral("old")), this->at(QStringLiteral("new"))); });
    EXPECT_FALSE(this->statOf(this->at(QStringLiteral("old"))));
    EXPECT_EQ(this->get(this->at(QStringLiteral("new"))), QByteArray("content"));

    // The leading 0 makes this octal: owner may read and write, group may read.
    offMain([&] { this->fs().chmod(this->at(QStringLiteral("new")), 0640); });
    const auto changed = this->statOf(this->at(QStringLiteral("new")));
    ASSERT_TRUE(changed);
    // Permissions are optional, so a backend that reports none still passes. The mask drops
    // whatever comes along above the nine permission bits: 0100640 & 0777 is 0640.
    if (changed->permissions) {
        EXPECT_EQ(*changed->permissions & 0777, 0640u);
    }

    offMain([&] { this->fs().mkdir(this->at(QStringLiteral("d"))); });
    // The second argument says whether the path is a folder: true for "d", false for the file
    // "new".
    offMain([&] { this->fs().remove(this->at(QStringLiteral("d")), true); });
    offMain([&] { this->fs().remove(this->at(QStringLiteral("new")), false); });
    // An empty root shows that both removals worked and that the rename left no second copy
    // behind.
    EXPECT_TRUE(this->listOf(this->backend.root()).empty());
}

TYPED_TEST_P(RemoteContract, FailuresNameThePathAndChangeNothing)
{
    const QString missing = this->at(QStringLiteral("missing"));
    auto &fs = this->fs();
    EXPECT_TRUE(errorOf([&] { fs.read(missing); }).contains(missing));
    EXPECT_TRUE(errorOf([&] { fs.list(missing); }).contains(missing));
    // The target is "missing2", which contains "missing", so a message that names either of the
    // two paths passes. The paths ending in "/below" work the same way.
    EXPECT_TRUE(errorOf([&] { fs.rename(missing, missing + u'2'); }).contains(missing));
    EXPECT_TRUE(errorOf([&] { fs.remove(missing, false); }).contains(missing));
    EXPECT_TRUE(errorOf([&] { fs.remove(missing, true); }).contains(missing));
    EXPECT_TRUE(errorOf([&] { fs.mkdir(missing + QStringLiteral("/below")); }).contains(missing));
    EXPECT_TRUE(errorOf([&] { fs.write("x", missing + QStringLiteral("/below")); }).contains(missing));
    // A folder with something in it is not removed as an empty one.
    offMain([&] { fs.mkdir(this->at(QStringLiteral("full"))); });
    this->put(QStringLiteral("full/inside"), "x");
    // The wording is left to the backend; only that some error came is required.
    EXPECT_NE(errorOf([&] { fs.remove(this->at(QStringLiteral("full")), true); }), QStringLiteral("no error"));
    EXPECT_EQ(this->get(this->at(QStringLiteral("full/inside"))), QByteArray("x"));
    // None of the failures above may cost the connection, since the same client goes on being used
    // after a refused operation.
    EXPECT_TRUE(fs.isConnected());
}

TYPED_TEST_P(RemoteContract, RefusedChangesFailAndLeaveTheFiles)
{
    this->put(QStringLiteral("kept"), "original");
    offMain([&] { this->fs().mkdir(this->at(QStringLiteral("folder"))); });
    // The files are made through fs() and checked through it afterwards, so the result does not
    // rest on what the refusing client says about itself.
    auto &ro = this->backend.readOnly();
    const QString kept = this->at(QStringLiteral("kept"));
    const QString none = QStringLiteral("no error");
    EXPECT_NE(errorOf([&] { ro.write("changed", kept); }), none);
    // Creating a new file must be refused as well as overwriting one, which a backend may handle
    // along another path.
    EXPECT_NE(errorOf([&] { ro.write("new", this->at(QStringLiteral("other"))); }), none);
    EXPECT_NE(errorOf([&] { ro.mkdir(this->at(QStringLiteral("made"))); }), none);
    EXPECT_NE(errorOf([&] { ro.rename(kept, this->at(QStringLiteral("moved"))); }), none);
    EXPECT_NE(errorOf([&] { ro.remove(kept, false); }), none);
    EXPECT_NE(errorOf([&] { ro.remove(this->at(QStringLiteral("folder")), true); }), none);
    EXPECT_NE(errorOf([&] { ro.chmod(kept, 0600); }), none);
    EXPECT_EQ(this->get(kept), QByteArray("original"));
    // The full listing covers several refusals at once: no "other", "made" or "moved" appeared,
    // and "folder" was not removed.
    EXPECT_EQ(RemoteTesting::names(this->listOf(this->backend.root())), QStringList({"folder", "kept"}));
    // Reading is still allowed.
    EXPECT_EQ(offMain([&] { return ro.read(kept); }), QByteArray("original"));
}

TYPED_TEST_P(RemoteContract, SharedOperationsBuildWalkAndDeleteTrees)
{
    auto &fs = this->fs();
    offMain([&] { fs.mkdirs(this->at(QStringLiteral("a/b/c"))); });
    offMain([&] { fs.mkdirs(this->at(QStringLiteral("a/b/c"))); }); // all there: nothing to do
    for (const char *name : {"a/one", "a/b/two", "a/b/c/three", "a/b/c/four"})
        this->put(QString::fromLatin1(name), "x");
    // The last argument caps the number of entries: 100 is well above the six in this tree, and
    // the 3 used below cuts the walk short without an error.
    const auto all = offMain([&] { return fs.walk(this->at(QStringLiteral("a")), 0, 100); });
    QStringList paths;
    // Cutting the root's length leaves a leading "/", which holds because the root has no slash at
    // its end.
    for (const RemoteFileInfo &e : all)
        paths << e.path.mid(this->backend.root().size());
    // Each folder comes before its content, and its whole subtree before the next sibling, so
    // everything under "/a/b" precedes "/a/one". The starting folder is not in the result.
    EXPECT_EQ(paths, QStringList({"/a/b", "/a/b/c", "/a/b/c/four", "/a/b/c/three", "/a/b/two", "/a/one"}));
    const auto three = offMain([&] { return fs.walk(this->at(QStringLiteral("a")), 0, 3); });
    EXPECT_EQ(three.size(), 3u);
    // The folder itself goes too, not just its content, or the root would still list "a".
    offMain([&] { fs.deleteRecursively(this->at(QStringLiteral("a"))); });
    EXPECT_TRUE(this->listOf(this->backend.root()).empty());
}

TYPED_TEST_P(RemoteContract, NamesThatAreNotUtf8KeepTheirBytes)
{
    // "café" written in ISO Latin-1: the byte E9 is no UTF-8.
    const QString name = QStringLiteral("caf") + QChar(char16_t(0xDCE9));
    // The byte E9 travels inside the string as the lone surrogate 0xDC00 + 0xE9 = 0xDCE9, which no
    // valid UTF-8 name can produce, so it can be turned back into that one byte.
    this->put(name, "latin");
    const auto entries = this->listOf(this->backend.root());
    ASSERT_EQ(entries.size(), 1u);
    // The name is for display and shows a plain é, while the path keeps the original byte.
    // Operations must use the path: one rebuilt from the name would send C3 A9 and point to a
    // different file.
    EXPECT_EQ(entries[0].name, QStringLiteral("café"));
    EXPECT_EQ(RemotePath::toBytes(entries[0].path), RemotePath::toBytes(this->at(name)));
    EXPECT_EQ(this->get(entries[0].path), QByteArray("latin"));
    const QString renamed = this->at(QStringLiteral("ok"));
    offMain([&] { this->fs().rename(entries[0].path, renamed); });
    EXPECT_EQ(this->get(renamed), QByteArray("latin"));
}

TYPED_TEST_P(RemoteContract, AStoppedTransferIsCancelledAndTheClientGoesOn)
{
    this->put(QStringLiteral("big"), RemoteTesting::randomBytes(100000, 1));
    std::stop_source stop;
    // The stop is requested before the transfer starts, so the outcome does not depend on how fast
    // the backend is.
    stop.request_stop();
    auto &fs = this->fs();
    EXPECT_THROW(offMain([&] { fs.read(this->at(QStringLiteral("big")), {}, stop.get_token()); }), RemoteCancelled);
    EXPECT_THROW(offMain([&] { fs.write("x", this->at(QStringLiteral("w")), {}, stop.get_token()); }), RemoteCancelled);
    // A complete read on the same client shows that the cancelled calls left nothing half-sent in
    // its way.
    EXPECT_EQ(this->get(this->at(QStringLiteral("big"))).size(), 100000);
}

// Every test above must be named here as well; googletest stops the program at startup when one
// was defined but not listed.
REGISTER_TYPED_TEST_SUITE_P(RemoteContract, HomeIsAnAbsoluteFolder, ListsFoldersFirstInNaturalOrderWithFullPaths,
                            FilesRoundTripWithTheirExactBytes, StatDescribesFilesAndFoldersAndMissesNothing,
                            ChangesNamesFoldersAndPermissions, FailuresNameThePathAndChangeNothing,
                            RefusedChangesFailAndLeaveTheFiles, SharedOperationsBuildWalkAndDeleteTrees,
                            NamesThatAreNotUtf8KeepTheirBytes, AStoppedTransferIsCancelledAndTheClientGoesOn);
