/*
 * Exercises the project tree against real temporary folders, with a fake host in place of the
 * workspace and scripted answers in place of dialogs. A typical test writes files, calls
 * reloadRoots() so that the tree lists them, acts on nodes looked up by path, and compares the
 * visible rows as indented text. Unless a test asks for watching, changes on disk show up only
 * after an explicit reload, refresh or pending refresh. Explorers made within one test share the
 * same stored defaults, which is how a later run of the program is imitated. Scripted answers are
 * queued before the call that asks and are used up in order.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QClipboard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/FileOperations.h"
#include "Platform/PathBytes.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Workspace/FileExplorer.h"
#include "support/EventLoop.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"
#include "support/Unprivileged.h"

using TestSupport::ScriptedAlerts;

using TestSupport::settle;
using TestSupport::waitUntil;

namespace {

// The explorer's view of the workspace, reduced to lists: tests fill folders and documents, and
// read back opened and the relocated documents.
class FakeWorkspace : public FileExplorerHost
{
public:
    QStringList folders;
    QStringList opened;
    QStringList documents;
    QStringList projectFolders() const override { return folders; }
    void openDocument(const QString &path) override { opened << path; }
    QStringList localDocumentPaths() const override { return documents; }
    void relocateDocument(const QString &oldPath, const QString &newPath) override
    {
        // Replaces the path in place, so the order of documents survives a rename. oldPath must be
        // in the list, because indexOf gives -1 for anything else and that is no valid index.
        documents[documents.indexOf(oldPath)] = newPath;
    }
};

// Holds one project folder, a separate folder for the stored defaults, and an explorer attached to
// the fake workspace.
class FileExplorerTest : public ::testing::Test
{
protected:
    // Ends without listing anything, so each test can lay out its files first and then call
    // reloadRoots(). The preferences are built on the defaults, and the explorer on both, which
    // fixes the order of these steps.
    void SetUp() override
    {
        ASSERT_TRUE(project.isValid());
        defaults = std::make_unique<UserDefaults>(storeDir.filePath("defaults.conf"));
        preferences = std::make_unique<Preferences>(*defaults);
        workspace.folders = {project.path()};
        explorer = make();
    }

    // Each call gives another explorer over the same defaults and host. Watching is off by
    // default, so that events from the file system cannot add reloads to tests that count or
    // compare them.
    std::unique_ptr<FileExplorer> make(bool watch = false)
    {
        auto e = std::make_unique<FileExplorer>(*defaults, *preferences, watch);
        e->setHost(&workspace);
        return e;
    }

    QString path(const QString &relative) const { return project.filePath(relative); }

    // Creates missing parent folders and truncates a file that already exists. A failed
    // ASSERT_TRUE in here ends only this helper, not the test that called it.
    void touch(const QString &relative, const QByteArray &bytes = {})
    {
        QDir().mkpath(FileOperations::parentPath(path(relative)));
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void mkdir(const QString &relative) { QDir().mkpath(path(relative)); }

    // A name that is not UTF-8. QTemporaryDir cannot remove it (Qt re-encodes the decoded name), so
    // the fixture unlinks it itself.
    void touchNotUtf8(const QByteArray &relative)
    {
        // Only the folder's path goes through Qt's encoding; the relative part is appended as raw
        // bytes, so it reaches the disk exactly as given.
        const QByteArray name = QFile::encodeName(project.path()) + "/" + relative;
        ::close(::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
        notUtf8Files << name;
    }
    void TearDown() override
    {
        // Runs before the QTemporaryDir members are destroyed, which lets them remove a folder
        // without these names. A name that a test has already renamed just makes unlink fail, and
        // the result is not looked at.
        for (const QByteArray &name : notUtf8Files)
            ::unlink(name.constData());
    }

    // The visible rows below the roots, indented by depth; roots show as "[root]".
    QStringList rows(FileExplorer &e) const
    {
        QStringList out;
        // Temporary folders have random names, so roots get a fixed label. Below them the indent
        // is 2 * (depth - 1) spaces: a file directly in a root has depth 1 and no indent, while
        // a/b/deep.txt has depth 3 and gets four.
        for (const FileNodePtr &n : e.rows())
            out << (n->depth() == 0 ? QStringLiteral("[root]") : QString(2 * (n->depth() - 1), ' ') + n->name());
        return out;
    }
    QStringList rows() const { return rows(*explorer); }

    // Searches the visible rows only, so an item below a collapsed folder gives null until its
    // parents are opened. An empty relative path stands for the project root, and a null e for the
    // fixture's own explorer.
    FileNodePtr node(const QString &relative, FileExplorer *e = nullptr) const
    {
        const QString p = relative.isEmpty() ? project.path() : path(relative);
        for (const FileNodePtr &n : (e ? e : explorer.get())->rows())
            if (n->path() == p)
                return n;
        return nullptr;
    }

    // Flattens each question to "title | message", so that one comparison checks the number, the
    // order and the wording of the alerts.
    QStringList asked(const ScriptedAlerts &script) const
    {
        QStringList out;
        for (const auto &r : script.asked())
            out << r.title + " | " + r.message;
        return out;
    }

    // Members are destroyed in reverse order: the explorer goes before the workspace, preferences
    // and defaults it was given, and the temporary folders go after all of those.
    QTemporaryDir project;
    QTemporaryDir storeDir;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<Preferences> preferences;
    FakeWorkspace workspace;
    std::unique_ptr<FileExplorer> explorer;
    // Absolute names as raw bytes, to be unlinked in TearDown(). Tests also add the names that
    // their operations are about to create.
    QList<QByteArray> notUtf8Files;
};

}

// --- Listing -------------------------------------------------------------------------------

TEST_F(FileExplorerTest, ListsFoldersFirstInNaturalOrderWithoutIgnoredNames)
{
    // Covers each ordering and filtering rule at once: file2 against file10 for numbers, a.txt
    // against B.txt for case, and dotted names of both the listed and the ignored kind.
    for (const char *f : {"file10", "file2", "B.txt", "a.txt", ".hidden", ".DS_Store", "zeta/x", "Alpha/y",
                          ".git/HEAD", ".svn/x", ".hg/x", ".idea/x", ".vscode-test/x", "__pycache__/x", ".Trash/x", ".config/z"})
        touch(f);
    struct Case {
        bool showHidden;
        QStringList expected;
    };
    // Showing hidden files adds only .config and .hidden. The version control folders, .DS_Store,
    // .idea, .vscode-test, __pycache__ and .Trash stay out in both cases.
    const Case cases[] = {
        {false, {"[root]", "Alpha", "zeta", "a.txt", "B.txt", "file2", "file10"}},
        {true, {"[root]", ".config", "Alpha", "zeta", ".hidden", "a.txt", "B.txt", "file2", "file10"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.showHidden);
        preferences->set_showHiddenFiles(c.showHidden);
        explorer->reloadRoots();
        EXPECT_EQ(rows(), c.expected);
    }
}

// Every file of a folder has its row and a place in quick open, whatever the bytes of its name
// (a leading byte-order mark, bytes that are not UTF-8, invisible and reordering characters):
// its path keeps those bytes, so the row copies and renames that very file.
TEST_F(FileExplorerTest, EveryFileHasARowWhateverTheBytesOfItsName)
{
    // Some literals are split in two because a hex escape in C++ takes in every hex digit that
    // follows: without the split, the "fd" of "fdp" would become part of the byte before it.
    const QByteArray names[] = {
        "a.txt", "a\xe2\x80\x8b.txt", "invoice\xe2\x80\xae" "fdp.exe", "\xef\xbb\xbf" "bom.txt",
        "lat\xe9.txt", "bad\xff\xfe.txt", "ma\xc3\xb1" "ana.txt", "c\x01.txt",
    };
    const QByteArray folder = QFile::encodeName(project.path());
    // Sets of raw bytes compare the names regardless of sort order and of how they look once
    // decoded.
    std::set<QByteArray> onDisk;
    for (const QByteArray &name : names) {
        touchNotUtf8(name);
        onDisk.insert(folder + '/' + name);
    }
    explorer->reloadRoots();
    std::set<QByteArray> listed;
    for (const FileNodePtr &n : explorer->rows())
        if (n->depth() == 1)
            listed.insert(PathBytes::toBytes(n->path()));
    // The eight names and the root make nine rows. The count matters beside the set comparison
    // below, since a set would hide a file that was listed twice.
    EXPECT_EQ(explorer->rows().size(), std::size(names) + 1);
    EXPECT_EQ(listed, onDisk);
    std::set<QByteArray> quick;
    for (const QString &path : FileExplorer::allFiles({project.path()}, 50000))
        quick.insert(PathBytes::toBytes(path));
    EXPECT_EQ(quick, onDisk);

    // Finds a row by the bytes of its path, which the node() helper cannot do because it compares
    // decoded strings.
    const auto rowOf = [&](const QByteArray &name) {
        for (const FileNodePtr &n : explorer->rows())
            if (PathBytes::toBytes(n->path()) == folder + '/' + name)
                return n;
        return FileNodePtr();
    };
    {
        // Five bytes are written so that the size of the duplicate, checked below, shows that the
        // contents of this very file were copied.
        const int fd = ::open((folder + "/lat\xe9.txt").constData(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "latin", 5), 5);
        ::close(fd);
    }
    // Registered before the operations that create them, so that TearDown() removes both names
    // even if an assertion ends the test early.
    notUtf8Files << folder + "/lat\xe9 copia.txt" << folder + "/bueno.txt";
    explorer->duplicate(rowOf("lat\xe9.txt"));
    struct stat st;
    ASSERT_EQ(::stat((folder + "/lat\xe9 copia.txt").constData(), &st), 0);
    EXPECT_EQ(st.st_size, 5);
    {
        ScriptedAlerts script;
        // One answer for one question: a second entry in asked() would mean that the name was
        // refused or that an error was reported.
        script.answer(0, "bueno.txt");
        explorer->rename(rowOf("bad\xff\xfe.txt"));
        EXPECT_EQ(script.asked().size(), 1u) << asked(script).join('\n').toStdString();
    }
    // access() returns nonzero when the name does not exist, so this pair of checks shows the file
    // moved from the old bytes to the new name.
    EXPECT_NE(::access((folder + "/bad\xff\xfe.txt").constData(), F_OK), 0);
    EXPECT_EQ(::access((folder + "/bueno.txt").constData(), F_OK), 0);
}

TEST_F(FileExplorerTest, RootsFollowTheProjectFolders)
{
    QTemporaryDir other;
    touch("src/a.js");
    explorer->reloadRoots();
    ASSERT_EQ(explorer->roots().size(), 1u);
    const FileNodePtr first = explorer->roots()[0];
    EXPECT_TRUE(first->expanded()); // a new root starts expanded
    explorer->toggle(first);        // the user collapses it
    EXPECT_EQ(rows(), QStringList{"[root]"});

    // The second folder is given with a trailing slash, and the root's path is expected below
    // without it.
    workspace.folders = {project.path(), other.path() + "/"};
    explorer->reloadRoots();
    ASSERT_EQ(explorer->roots().size(), 2u);
    EXPECT_EQ(explorer->roots()[0], first); // the same node, still collapsed
    EXPECT_FALSE(first->expanded());
    EXPECT_EQ(explorer->roots()[1]->path(), other.path());
    EXPECT_TRUE(explorer->roots()[1]->expanded());

    workspace.folders = {other.path()};
    explorer->reloadRoots();
    ASSERT_EQ(explorer->roots().size(), 1u);
    EXPECT_EQ(explorer->roots()[0]->path(), other.path());

    workspace.folders = {};
    explorer->reloadRoots();
    EXPECT_TRUE(explorer->rows().empty());
}

TEST_F(FileExplorerTest, ExpandedFoldersComeBackInTheNextRun)
{
    touch("a/b/deep.txt");
    touch("a/c/hidden-below.txt");
    touch("z/z.txt");
    explorer->reloadRoots();
    explorer->toggle(node("a"));
    explorer->toggle(node("a/b"));
    explorer->toggle(node("a/c"));
    explorer->toggle(node("z"));
    explorer->toggle(node("z")); // collapsed again: forgotten
    // z is listed as a collapsed folder, while both folders below a are open at the same time, so
    // the stored state has to cover siblings as well as nesting.
    const QStringList expected = {"[root]", "a", "  b", "    deep.txt", "  c", "    hidden-below.txt", "z"};
    EXPECT_EQ(rows(), expected);

    // Stands for the next run: a new explorer reads what the first one stored at each toggle, with
    // no separate step to save it.
    auto next = make();
    next->reloadRoots();
    EXPECT_EQ(rows(*next), expected);
    // Listed at start because every folder above it is expanded too.
    EXPECT_TRUE(node("a/b", next.get())->isListed());
    EXPECT_FALSE(node("z", next.get())->isListed());

    // A remembered folder below a collapsed one is not read until its parent opens.
    next->toggle(node("a", next.get()));
    // Collapsing a has removed only a from the stored folders. Its children a/b and a/c are still
    // remembered, which is why opening a below brings back all the rows at once.
    auto third = make();
    third->reloadRoots();
    EXPECT_EQ(rows(*third), (QStringList{"[root]", "a", "z"}));
    EXPECT_FALSE(node("a", third.get())->isListed());
    third->toggle(node("a", third.get()));
    EXPECT_EQ(rows(*third), expected);
}

TEST_F(FileExplorerTest, RelistingKeepsNodesOfUnchangedItems)
{
    touch("src/a/deep.txt");
    touch("thing");
    explorer->reloadRoots();
    explorer->toggle(node("src"));
    explorer->toggle(node("src/a"));
    // Both nodes are kept to compare identity after the refresh: src must be the same node, while
    // thing must be a new one because its kind has changed.
    const FileNodePtr src = node("src");
    const FileNodePtr thing = node("thing");

    // A file replaced by a folder of the same name must show as a folder.
    QFile::remove(path("thing"));
    touch("thing/inside.txt");
    explorer->refresh();
    EXPECT_EQ(node("src"), src); // the same node, its open subtree intact
    EXPECT_EQ(rows(), (QStringList{"[root]", "src", "  a", "    deep.txt", "thing"}));
    ASSERT_NE(node("thing"), thing);
    EXPECT_TRUE(node("thing")->isDirectory());
    // Opening the new node shows its contents, so it behaves as a folder and does not merely
    // report being one. Its row comes last because src sorts before thing.
    explorer->toggle(node("thing"));
    EXPECT_EQ(rows().last(), "  inside.txt");
}

TEST_F(FileExplorerTest, StoresAtMost500ExpandedFolders)
{
    for (int i = 0; i < 520; ++i)
        mkdir(QString("d%1").arg(i));
    explorer->reloadRoots();
    for (int i = 0; i < 520; ++i)
        explorer->toggle(node(QString("d%1").arg(i)));
    // The limit applies to what is stored, not to the running explorer: all 520 folders stay open,
    // and 500 are written. Which 20 are left out is not checked.
    EXPECT_EQ(explorer->expandedPaths().size(), 520);
    EXPECT_EQ(defaults->stringList("explorerExpanded").size(), 500);
}

TEST_F(FileExplorerTest, ToggleOfAFileChangesNothing)
{
    touch("a.txt");
    explorer->reloadRoots();
    int published = 0;
    QObject::connect(explorer.get(), &FileExplorer::rowsChanged, [&] { ++published; });
    explorer->toggle(node("a.txt"));
    EXPECT_FALSE(node("a.txt")->expanded());
    EXPECT_EQ(published, 0);
    // Checks for the key itself, not for an empty list, so even writing an unchanged state would
    // fail here.
    EXPECT_FALSE(defaults->hasStoredValue("explorerExpanded"));
}

TEST_F(FileExplorerTest, CollapseAllKeepsRootsOpen)
{
    touch("a/b/c.txt");
    explorer->reloadRoots();
    explorer->toggle(node("a"));
    explorer->toggle(node("a/b"));
    // A new root starts expanded, so this toggle collapses it. That lets the rows below show that
    // collapsing everything also reopens the root, besides closing a.
    explorer->toggle(node("")); // the root, collapsed by the user
    explorer->collapseAll();
    EXPECT_EQ(rows(), (QStringList{"[root]", "a"}));
    EXPECT_TRUE(explorer->expandedPaths().isEmpty());
    explorer->toggle(node("a"));
    EXPECT_EQ(rows(), (QStringList{"[root]", "a", "  b"})); // b stays collapsed
}

TEST_F(FileExplorerTest, RevealOpensThePathAndSelects)
{
    touch("src/lib/util.js");
    touch("src/main.js");
    explorer->reloadRoots();
    int selections = 0;
    QObject::connect(explorer.get(), &FileExplorer::selectionChanged, [&] { ++selections; });
    // Neither src nor src/lib has been opened before, so reveal has to list and expand each folder
    // on the way down before the file has a row.
    explorer->reveal(path("src/lib/util.js"));
    EXPECT_EQ(rows(), (QStringList{"[root]", "src", "  lib", "    util.js", "  main.js"}));
    EXPECT_EQ(explorer->selection(), path("src/lib/util.js"));
    EXPECT_EQ(selections, 1);
    EXPECT_TRUE(explorer->expandedPaths().contains(path("src/lib")));
    EXPECT_FALSE(defaults->hasStoredValue("explorerExpanded")); // not written by reveal

    // Outside every project folder, or the project folder itself: nothing happens.
    QTemporaryDir elsewhere;
    // Both calls must leave the selection made above, not clear it.
    for (const QString &p : {elsewhere.filePath("x.txt"), project.path()}) {
        explorer->reveal(p);
        EXPECT_EQ(explorer->selection(), path("src/lib/util.js"));
    }
}

// --- File operations -----------------------------------------------------------------------

TEST_F(FileExplorerTest, NewFile)
{
    touch("src/existing.js", "keep");
    explorer->reloadRoots();
    explorer->toggle(node("src"));
    {
        ScriptedAlerts script;
        // The first value is the button, 0 to accept and 1 to cancel, and the second is the text
        // of the field. The three questions are cancelled with a name typed, accepted empty, and
        // accepted with only spaces; none may create a file.
        script.answer(1, "x.js").answer(0, "").answer(0, "   ");
        for (int i = 0; i < 3; ++i)
            explorer->newFile(node("src"));
        EXPECT_EQ(QDir(path("src")).entryList(QDir::Files), QStringList{"existing.js"});
        EXPECT_EQ(script.asked()[0].title, "Nuevo archivo");
        EXPECT_EQ(script.asked()[0].message, "Nombre del archivo en " + TestSupport::named("src") + ":");
        EXPECT_EQ(script.asked()[0].fieldPlaceholder, "index.php");
    }
    {
        // A name taken is refused in the question, which stays with the name and says why.
        ScriptedAlerts script;
        // The first answer collides with the existing file, and the second cancels the question
        // when it comes back.
        script.answer(0, "existing.js").answer(1);
        explorer->newFile(node("src/existing.js")); // a file stands for its folder
        ASSERT_EQ(script.asked().size(), 2u);
        EXPECT_EQ(script.asked()[1].title, "Nuevo archivo");
        EXPECT_EQ(script.asked()[1].fieldValue, "existing.js");
        EXPECT_EQ(script.asked()[1].refusal, TestSupport::named("existing.js") + " ya existe en esa carpeta.");
        EXPECT_EQ(FileOperations::exists(path("src/existing.js")), true);
        // Reading the contents shows that the refused attempt did not truncate the existing file,
        // which a check for existence alone would miss.
        QFile f(path("src/existing.js"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "keep");
    }
    {
        ScriptedAlerts script;
        // A slash in the name creates the folder in between. The new file is opened in the
        // workspace, and since opened holds just this path, the earlier refused attempts opened
        // nothing.
        script.answer(0, "a/b.txt");
        explorer->newFile(node("src"));
        EXPECT_TRUE(QFileInfo(path("src/a/b.txt")).isFile());
        EXPECT_EQ(workspace.opened, QStringList{path("src/a/b.txt")});
        EXPECT_EQ(rows(), (QStringList{"[root]", "src", "  a", "  existing.js"}));
    }
    {
        // No node: the first project folder.
        ScriptedAlerts script;
        script.answer(0, "top.txt");
        explorer->newFile(nullptr);
        EXPECT_TRUE(QFileInfo(path("top.txt")).isFile());
        EXPECT_EQ(script.asked()[0].message, "Nombre del archivo en " + TestSupport::named(QFileInfo(project.path()).fileName()) + ":");
    }
    workspace.folders.clear();
    explorer->newFile(nullptr); // no project folder: not even a question
}

TEST_F(FileExplorerTest, NewFolder)
{
    mkdir("src");
    explorer->reloadRoots();
    ScriptedAlerts script;
    // Three calls use four answers: the first call takes "lib", the second takes "src" and then
    // the cancel of its repeated question, and the third is cancelled with a name typed. The
    // refusal is therefore in asked()[2].
    script.answer(0, "lib").answer(0, "src").answer(1).answer(1, "never");
    explorer->newFolder(nullptr);
    explorer->newFolder(nullptr); // exists already: asked again, then cancelled
    explorer->newFolder(nullptr);
    EXPECT_EQ(script.asked().size(), 4u);
    EXPECT_EQ(script.asked()[0].title, "Nueva carpeta");
    EXPECT_EQ(script.asked()[0].fieldPlaceholder, "");
    EXPECT_EQ(script.asked()[2].refusal, TestSupport::named("src") + " ya existe en esa carpeta.");
    EXPECT_EQ(rows(), (QStringList{"[root]", "lib", "src"}));
    EXPECT_FALSE(node("lib")->expanded());
    EXPECT_EQ(explorer->selection(), std::nullopt);

    // A name the file system refuses as the folder is made is asked for again, with why.
    const QString tooLong(300, u'x');
    ScriptedAlerts failing;
    failing.answer(0, tooLong).answer(0, "corto");
    explorer->newFolder(nullptr);
    ASSERT_EQ(failing.asked().size(), 2u);
    EXPECT_EQ(failing.asked()[1].fieldValue, tooLong);
    EXPECT_EQ(failing.asked()[1].refusal, "El nombre es demasiado largo.");
    EXPECT_TRUE(QFileInfo(path("corto")).isDir());
}

TEST_F(FileExplorerTest, RenameMovesOpenDocumentsAlong)
{
    touch("src/main.js");
    touch("src/sub/util.js");
    touch("lib2/x");
    touch("srcfile.js");
    // srcfile.js begins with the same letters as the folder src but is not inside it, so comparing
    // bare string prefixes would wrongly relocate it.
    workspace.documents = {path("src/main.js"), path("src/sub/util.js"), path("srcfile.js")};
    explorer->reloadRoots();
    {
        ScriptedAlerts script;
        // Three answers that must change nothing, one for each pass of the loop: the same name, an
        // empty one, and a cancelled one.
        script.answer(0, "src").answer(0, "").answer(1, "zzz");
        for (int i = 0; i < 3; ++i)
            explorer->rename(node("src")); // same name, empty, cancelled
        EXPECT_EQ(script.asked()[0].title, "Renombrar");
        EXPECT_EQ(script.asked()[0].message, "Nuevo nombre:");
        EXPECT_EQ(script.asked()[0].fieldValue, "src");
        EXPECT_TRUE(QFileInfo(path("src")).isDir());
    }
    {
        ScriptedAlerts script;
        script.answer(0, "lib");
        explorer->rename(node("src"));
        EXPECT_TRUE(QFileInfo(path("lib/main.js")).isFile());
        // Documents directly in the folder and deeper down both follow it, while srcfile.js keeps
        // its path.
        EXPECT_EQ(workspace.documents, (QStringList{path("lib/main.js"), path("lib/sub/util.js"), path("srcfile.js")}));
        EXPECT_EQ(rows(), (QStringList{"[root]", "lib", "lib2", "srcfile.js"}));
    }
    {
        // Never onto an existing item: the question stays with the name and says why.
        ScriptedAlerts script;
        // Renaming lib to lib2 would hit an existing folder. The second answer cancels the
        // repeated question, and the checks below look at both folders to show that neither was
        // moved or merged.
        script.answer(0, "lib2").answer(1);
        explorer->rename(node("lib"));
        ASSERT_EQ(script.asked().size(), 2u);
        EXPECT_EQ(script.asked()[1].fieldValue, "lib2");
        EXPECT_EQ(script.asked()[1].refusal, TestSupport::named("lib2") + " ya existe en esa carpeta.");
        EXPECT_TRUE(QFileInfo(path("lib/main.js")).isFile());
        EXPECT_TRUE(QFileInfo(path("lib2/x")).isFile());
        EXPECT_EQ(workspace.documents[0], path("lib/main.js"));
    }
}

TEST_F(FileExplorerTest, DuplicateNames)
{
    // The suffix goes before the last extension only, so archive.tar.gz becomes "archive.tar
    // copia.gz". The leading dot of .env does not start an extension. The first copy has no
    // number, and the second one is 2.
    const std::pair<QString, QStringList> cases[] = {
        {"a.txt", {"a copia.txt", "a copia 2.txt", "a copia 3.txt"}},
        {".env", {".env copia", ".env copia 2", ".env copia 3"}},
        {"archive.tar.gz", {"archive.tar copia.gz", "archive.tar copia 2.gz", "archive.tar copia 3.gz"}},
        {"Makefile", {"Makefile copia", "Makefile copia 2", "Makefile copia 3"}},
    };
    for (const auto &[name, copies] : cases)
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(FileExplorer::copyName(name, n), copies[n - 1]);

    touch("a.txt", "A");
    touch("src/x/y.js", "y");
    explorer->reloadRoots();
    // Duplicating the same file twice makes the second call find "a copia.txt" taken and go on to
    // "a copia 2.txt". The folder is copied with everything below it.
    explorer->duplicate(node("a.txt"));
    explorer->duplicate(node("a.txt"));
    explorer->duplicate(node("src"));
    EXPECT_EQ(rows(), (QStringList{"[root]", "src", "src copia", "a copia 2.txt", "a copia.txt", "a.txt"}));
    EXPECT_TRUE(QFileInfo(path("src copia/x/y.js")).isFile());
    EXPECT_EQ(explorer->selection(), std::nullopt);
}

TEST_F(FileExplorerTest, TrashAsksFirst)
{
    touch("old.txt");
    touch("keep.txt");
    explorer->reloadRoots();
    ScriptedAlerts script;
    // Cancels for keep.txt and accepts for old.txt, so the request examined at the end,
    // asked()[1], is the accepted one.
    script.answer(1).answer(0);
    explorer->trash(node("keep.txt"));
    EXPECT_TRUE(FileOperations::exists(path("keep.txt")));
    explorer->trash(node("old.txt"));
    EXPECT_FALSE(FileOperations::exists(path("old.txt")));
    // The file must be in the home trash, under the user's data folder, and not just gone from the
    // project.
    EXPECT_TRUE(QFileInfo(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files/old.txt").exists());
    EXPECT_EQ(rows(), (QStringList{"[root]", "keep.txt"}));

    const Alerts::Request &q = script.asked()[1];
    EXPECT_EQ(q.style, Alerts::Style::critical);
    EXPECT_EQ(q.title, "¿Mover «" + TestSupport::named("old.txt") + "» a la papelera?");
    EXPECT_EQ(q.message, "Podés recuperarlo desde la papelera.");
    EXPECT_EQ(q.buttons, (QStringList{"Mover a la papelera", "Cancelar"}));
    EXPECT_EQ(q.destructiveButton, 0);
}

TEST_F(FileExplorerTest, CopyInto)
{
    QTemporaryDir outside;
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(outside.filePath("one.txt")).open(QIODevice::WriteOnly);
    QFile(outside.filePath("two.txt")).open(QIODevice::WriteOnly);
    QDir().mkpath(outside.filePath("folder/inner"));
    touch("dest/two.txt", "mine");
    touch("dest/here.txt");
    explorer->reloadRoots();
    explorer->toggle(node("dest"));

    ScriptedAlerts script;
    // One answer is enough because only two.txt is reported. The file that already lies in the
    // destination is passed over without a question.
    script.answer(0);
    explorer->copyInto({outside.filePath("one.txt"), outside.filePath("two.txt"), outside.filePath("folder"),
                        path("dest/here.txt")}, node("dest"));
    // two.txt exists: reported, not replaced; the others are still copied; here.txt is already there.
    EXPECT_EQ(asked(script), QStringList{"No se pudo copiar " + TestSupport::named("two.txt") + " | Ya existe un ítem con ese nombre."});
    QFile two(path("dest/two.txt"));
    ASSERT_TRUE(two.open(QIODevice::ReadOnly));
    EXPECT_EQ(two.readAll(), "mine");
    EXPECT_EQ(rows(), (QStringList{"[root]", "dest", "  folder", "  here.txt", "  one.txt", "  two.txt"}));
    EXPECT_TRUE(QFileInfo(path("dest/folder/inner")).isDir());
}

TEST_F(FileExplorerTest, CopyOfAFolderIntoItselfIsRefused)
{
    touch("src/sub/a.txt");
    explorer->reloadRoots();
    explorer->toggle(node("src"));
    // Tries the folder itself and a folder inside it, because comparing the source with the
    // destination alone would miss the second. Opening src above gives src/sub the row that node()
    // needs.
    for (const QString &into : {QString("src"), QString("src/sub")}) {
        SCOPED_TRACE(into.toStdString());
        ScriptedAlerts script;
        script.answer(0);
        explorer->copyInto({path("src")}, node(into));
        EXPECT_EQ(asked(script), QStringList{"No se pudo copiar " + TestSupport::named("src") + " | No se puede copiar una carpeta dentro de sí misma."});
    }
    // The refusal must come before anything is created: a copy that had started would leave a src
    // folder behind.
    EXPECT_FALSE(FileOperations::exists(path("src/src")));
    EXPECT_FALSE(FileOperations::exists(path("src/sub/src")));
}

TEST_F(FileExplorerTest, CopyPathAbsoluteOrRelative)
{
    touch("src/a.js");
    explorer->reloadRoots();
    explorer->toggle(node("src"));
    EXPECT_EQ(explorer->pathText(node("src/a.js"), true), "src/a.js");
    EXPECT_EQ(explorer->pathText(node("src/a.js"), false), path("src/a.js"));
    // The root has no path relative to itself, so asking for one gives the absolute path.
    EXPECT_EQ(explorer->pathText(node(""), true), project.path()); // not inside itself
    explorer->copyPath(node("src/a.js"), true);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "src/a.js");
}

// Permission failures, as nobody: a folder it can read but not write.
TEST_F(FileExplorerTest, PermissionFailuresAreReported)
{
    QTemporaryDir base(QDir::tempPath() + "/zz-explorer-XXXXXX");
    const QFileDevice::Permissions open755 = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // QTemporaryDir makes a folder that only its owner can enter, so it is opened to others here;
    // otherwise nobody could not reach anything below it, and each case would fail for the wrong
    // reason.
    QFile::setPermissions(base.path(), open755);
    const QString locked = base.filePath("locked"), free = base.filePath("free");
    QDir().mkpath(locked + "/sub");
    QDir().mkpath(free + "/data");
    QFile(locked + "/a.txt").open(QIODevice::WriteOnly);
    QFile(free + "/x.txt").open(QIODevice::WriteOnly);
    TestSupport::giveToNobody(free); // nobody's own folder: its trash and copies work there
    // Run as root, the folder belongs to root and others normally cannot write to it. Run as an
    // ordinary user, the test owns the folder, so its own write permission has to be taken away.
    if (::geteuid() != 0)
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // The locked folder comes first because the case that passes no node works in the first
    // project folder.
    workspace.folders = {locked, free};
    explorer->reloadRoots();

    // Returns a null node when the name has no row. The path is compared in full because free is a
    // root here too.
    const auto lockedNode = [&](const QString &name) {
        for (const FileNodePtr &n : explorer->rows())
            if (n->path() == locked + "/" + name)
                return n;
        return FileNodePtr();
    };
    // One operation that must fail: the answers it will use up, the call itself, and the "title |
    // text" of the last alert it shows.
    struct Case {
        const char *what;
        QList<std::pair<int, QString>> answers;
        std::function<void()> run;
        QString expected;
    };
    // Operations that ask for a name have a second answer, an empty name, which ends the question
    // when it comes back with the reason. Trash needs one answer for its confirmation and one for
    // the error, while duplicate and copy only report the error.
    const Case cases[] = {
        {"new file", {{0, "n.txt"}, {0, ""}}, [&] { explorer->newFile(lockedNode("a.txt")); }, "Nuevo archivo | Permiso denegado."},
        {"new file in a new folder", {{0, "d/n.txt"}, {0, ""}}, [&] { explorer->newFile(nullptr); }, "Nuevo archivo | Permiso denegado."},
        {"new folder", {{0, "n"}, {0, ""}}, [&] { explorer->newFolder(lockedNode("sub")); }, "Nueva carpeta | Permiso denegado."},
        {"rename", {{0, "b.txt"}, {0, ""}}, [&] { explorer->rename(lockedNode("a.txt")); }, "Renombrar | Permiso denegado."},
        {"duplicate", {{0, ""}}, [&] { explorer->duplicate(lockedNode("a.txt")); }, "No se pudo duplicar | Permiso denegado."},
        {"trash", {{0, ""}, {0, ""}}, [&] { explorer->trash(lockedNode("a.txt")); }, "No se pudo mover a la papelera | Permiso denegado."},
        {"copy in", {{0, ""}}, [&] { explorer->copyInto({free + "/x.txt"}, lockedNode("sub")); }, "No se pudo copiar " + TestSupport::named("x.txt") + " | Permiso denegado."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString result = TestSupport::runUnprivileged([&] {
            // Puts the trash where nobody can write, so that moving a file there can fail only
            // because of the locked folder it comes from.
            qputenv("XDG_DATA_HOME", QFile::encodeName(free + "/data"));
            ScriptedAlerts script;
            for (const auto &[button, field] : c.answers)
                script.answer(button, field);
            c.run();
            // A name refused as the file is made brings its question back with the reason.
            const Alerts::Request &last = script.asked().back();
            // A refused name carries its reason in refusal, and a plain error carries it in
            // message. Taking whichever is set lets one table check both kinds.
            return last.title + " | " + (last.refusal.isEmpty() ? last.message : last.refusal);
        });
        EXPECT_EQ(result, c.expected);
        // Checked after each case, so a failed operation may leave no new or partly made item
        // behind, either in the locked folder or in its subfolder.
        EXPECT_EQ(QDir(locked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"a.txt", "sub"}));
        EXPECT_TRUE(QDir(locked + "/sub").isEmpty());
    }

    // The same operation works where nobody may write: the failure above is the permission.
    const QString result = TestSupport::runUnprivileged([&] {
        qputenv("XDG_DATA_HOME", QFile::encodeName(free + "/data"));
        ScriptedAlerts script;
        script.answer(0);
        FileNodePtr x;
        for (const FileNodePtr &n : explorer->rows())
            if (n->path() == free + "/x.txt")
                x = n;
        explorer->trash(x);
        // The result joins the number of questions and whether the file still exists: "1 0" means
        // that only the confirmation was asked and that the file is gone.
        return QString("%1 %2").arg(script.asked().size()).arg(FileOperations::exists(free + "/x.txt"));
    });
    EXPECT_EQ(result, "1 0");
}

// --- Outside changes -----------------------------------------------------------------------

TEST_F(FileExplorerTest, ChangedFoldersAreCoalesced)
{
    touch("a/old.txt");
    touch("b/old.txt");
    explorer->reloadRoots();
    explorer->toggle(node("a"));
    // Opening and closing b leaves it listed with one child, so the later checks can tell a folder
    // that was listed again from one that was not.
    explorer->toggle(node("b"));
    explorer->toggle(node("b")); // listed but collapsed
    int gitRefreshes = 0;
    explorer->setGitRefresh([&] { ++gitRefreshes; });
    touch("a/new.txt");
    touch("b/new.txt");
    touch("top.txt");

    // Up to 30 folders: each one is listed again, here only a.
    QSet<QString> folders{path("a")};
    for (int i = 0; folders.size() < 30; ++i)
        folders.insert(path(QString("gone%1").arg(i)));
    explorer->changed(folders);
    EXPECT_TRUE(explorer->hasPendingRefresh());
    // This path is another spelling of a. Counted as a new folder it would bring the batch to 31
    // and cause a full reload, and top.txt would then appear in the rows below.
    explorer->changed({path("b/../a")}); // a later batch joins the pending one
    explorer->runPendingRefresh();
    // top.txt is missing because the project root was not among the changed folders, and b keeps
    // its single child for the same reason. The two batches together refresh Git once.
    EXPECT_EQ(rows(), (QStringList{"[root]", "a", "  new.txt", "  old.txt", "b"}));
    EXPECT_EQ(node("b")->children()->size(), 1u);
    EXPECT_EQ(gitRefreshes, 1);

    // 31 folders: every root is listed again (with its expanded folders).
    folders.clear();
    // None of these 31 paths exists, so whatever appears now comes from the full reload: top.txt
    // gets its row, and a stays expanded.
    for (int i = 0; folders.size() < 31; ++i)
        folders.insert(path(QString("gone%1").arg(i)));
    explorer->changed(folders);
    explorer->runPendingRefresh();
    EXPECT_EQ(rows(), (QStringList{"[root]", "a", "  new.txt", "  old.txt", "b", "top.txt"}));
    EXPECT_EQ(gitRefreshes, 2);

    // Changes inside Git's own folder (.github counts) start no refresh of Git.
    for (const QString &f : {path(".git/objects"), path(".github")}) {
        explorer->changed({path("a"), f});
        explorer->runPendingRefresh();
    }
    EXPECT_EQ(gitRefreshes, 2);
    EXPECT_FALSE(explorer->hasPendingRefresh());
}

TEST_F(FileExplorerTest, WatchesListedFoldersOnly)
{
    touch("a/b/c.txt");
    touch("z/z.txt");
    auto watching = make(true);
    watching->reloadRoots();
    watching->toggle(node("a", watching.get()));
    QStringList watched = watching->watchedFolders();
    watched.sort();
    // The root and a have been listed, so both are watched. z has a row but was never opened, so
    // its contents are not watched.
    EXPECT_EQ(watched, (QStringList{project.path(), path("a")}));
    watching->toggle(node("a", watching.get())); // collapsed, still listed
    EXPECT_EQ(watching->watchedFolders().size(), 2);
    workspace.folders.clear();
    // With no project folders left, the reload has to drop the watches along with the roots.
    watching->reloadRoots();
    EXPECT_TRUE(watching->watchedFolders().isEmpty());
}

TEST_F(FileExplorerTest, OutsideChangesArriveInOneReload)
{
    touch("src/a.txt");
    auto watching = make(true);
    int gitRefreshes = 0;
    watching->setGitRefresh([&] { ++gitRefreshes; });
    watching->reloadRoots();
    watching->toggle(node("src", watching.get()));
    int reloads = 0;
    // Connected after the first listing and the toggle, so that the reloads these cause are not
    // counted.
    QObject::connect(watching.get(), &FileExplorer::rowsChanged, [&] { ++reloads; });

    // Nothing changes: nothing happens.
    settle(800);
    EXPECT_EQ(reloads, 0);

    touch("src/b.txt");
    ASSERT_TRUE(waitUntil([&] { return node("src/b.txt", watching.get()) != nullptr; }));
    // The row is already there by now. This further wait is for a second reload, which would
    // arrive late and make the count 2.
    settle(800);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(gitRefreshes, 1);

    // A burst of 1,000 events.
    reloads = 0;
    // The folder's path is encoded once and each file is created with a bare open and close, to
    // keep the 1,000 events close together.
    const QByteArray folder = QFile::encodeName(path("src"));
    for (int i = 0; i < 1000; ++i) {
        const QByteArray name = folder + "/burst" + QByteArray::number(i);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    // 1,004 rows are the root, src, a.txt, b.txt and the 1,000 new files.
    ASSERT_TRUE(waitUntil([&] { return watching->rows().size() == 1004; }));
    settle(1000);
    EXPECT_EQ(reloads, 1);
    // Unlike reloads, this counter was not reset: one refresh for b.txt and one for the whole
    // burst make 2.
    EXPECT_EQ(gitRefreshes, 2);
}

// --- Quick open ----------------------------------------------------------------------------

TEST_F(FileExplorerTest, AllFilesSkipsHiddenAndHeavyFolders)
{
    // Mixes ordinary files with hidden ones and with folders for dependencies and build output.
    // lib/build is a plain file that has the name of such a folder.
    for (const char *f : {"index.php", "src/app.js", "src/.env", ".hidden/x.js", "node_modules/pkg/i.js", "vendor/v.php",
                          ".git/HEAD", "build/out.o", "dist/d.js", "DerivedData/x", ".next/n", "Pods/p", ".build/b",
                          ".svn/s", "lib/build", "deep/er/est.txt"})
        touch(f);
    QStringList files = FileExplorer::allFiles({project.path()}, 50000);
    files.sort();
    // A file with a listed name is left out as well.
    EXPECT_EQ(files, (QStringList{path("deep/er/est.txt"), path("index.php"), path("src/app.js")}));
    // The limit cuts the result short. Which two files are kept is not checked, since only the
    // sorted full list above has a known order.
    EXPECT_EQ(FileExplorer::allFiles({project.path()}, 2).size(), 2);
    EXPECT_TRUE(FileExplorer::allFiles({project.path()}, 0).isEmpty());
    // A folder that does not exist adds nothing and does not stop the search in the folders after
    // it.
    EXPECT_EQ(FileExplorer::allFiles({path("missing"), path("src")}, 10), QStringList{path("src/app.js")});

    // On a worker thread, with the folder list copied here.
    QStringList delivered;
    bool done = false;
    QObject context;
    explorer->allFilesAsync(50000, &context, [&](QStringList files) {
        EXPECT_TRUE(MainQueue::isMainThread());
        delivered = std::move(files);
        done = true;
    });
    workspace.folders.clear(); // a change after the call does not reach the worker
    // Waiting runs the event loop, which the callback needs in order to arrive on the main thread.
    // The three files are the same as in the direct call above, although the host's folder list is
    // empty by now.
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(delivered.size(), 3);
}
