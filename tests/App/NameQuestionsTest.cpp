// Every question that takes a name, as one table: a name the place refuses (before it acts, or
// as it acts: a server or git turning it down) brings the question back with the name typed and
// a reason in Spanish, and the next name is taken; a file's rename offers its base name selected.
#include "Remote/RemoteBrowserFixture.h"
#include "Remote/RemoteTesting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Git/GitManager.h"
#include "Workspace/FileExplorer.h"
#include "Workspace/WorkspaceExplorerHost.h"
#include "Workspace/WorkspaceFiles.h"

namespace {

using TestSupport::flushEvents;
using TestSupport::waitUntil;

// The file explorer, its host and the server browser of the base fixture all work on one
// workspace, and what they ask lands in the one list `asked`. That lets a single loop drive the
// local, server and branch questions alike.
class NameQuestionsTest : public RemoteBrowserTesting::BrowserFixture
{
protected:
    NameQuestionsTest() : explorer(store, prefs, false), host(*ws)
    {
        explorer.setHost(&host);
        QDir().mkpath(project());
        touch(QStringLiteral("viejo.txt"));
        touch(QStringLiteral("tomado.txt"));
        server().addFile(QStringLiteral("/web.html"), "<p>");
        server().addFile(QStringLiteral("/ocupado.html"), "<p>");
    }
    // The git manager was built on the base's workspace and preferences, so it is dropped here,
    // before the members and the base go.
    ~NameQuestionsTest() override { git.reset(); }

    QString project() const { return dir.filePath(QStringLiteral("proyecto")); }
    QString file(const QString &name) const { return project() + u'/' + name; }
    void touch(const QString &name)
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The lookup on the server runs through `offMain`, and an empty result means that the path is
    // not there.
    bool onServer(const QString &path)
    {
        return RemoteTesting::offMain([&] { return server().stat(path); }).has_value();
    }

    FileExplorer explorer;
    WorkspaceExplorerHost host;
    std::unique_ptr<GitManager> git;
};

TEST_F(NameQuestionsTest, ARefusedNameBringsTheQuestionBackWithItAndWhy)
{
    const auto sh = [this](const QStringList &args) { return GitManager::runNow(args, project()).status; };
    // The first branch is named outright, so the result does not hang on the default branch in the
    // machine's git settings.
    ASSERT_EQ(sh({"init", "-q", "-b", "main"}), 0);
    // The identity is given on the command line because the machine may have none, and git refuses
    // to commit without one. `--allow-empty` is needed as the touched files are not staged. The
    // commit itself is needed so that `tomada` has something to point to.
    ASSERT_EQ(sh({"-c", "user.name=Ana", "-c", "user.email=ana@example.org", "commit", "-q", "--allow-empty", "-m", "inicio"}), 0);
    git = std::make_unique<GitManager>(*ws, prefs, false);
    ws->setProjectFolders({project()});
    explorer.reloadRoots();
    bool found = false;
    git->repositoryChanged([&] { found = true; });
    // Waiting here puts the making of `tomada`, further down, after the manager's first report of
    // the repository.
    ASSERT_TRUE(waitUntil([&] { return found; }));
    openAndWait(site);
    const auto document = ws->open(file(QStringLiteral("viejo.txt")), std::nullopt, 0, nullptr, true);
    ASSERT_TRUE(document);
    // A branch made behind the model's back: only git knows it is taken.
    ASSERT_EQ(sh({"branch", "tomada"}), 0);

    // Looks the row up afresh at the moment of asking, since earlier rows of the table have added
    // files by then. A name that is not among the rows gives a null node.
    const auto node = [this](const QString &name) {
        explorer.reloadRoots();
        for (const FileNodePtr &n : explorer.rows())
            if (n->path() == file(name))
                return n;
        return FileNodePtr();
    };
    // The rows run in order on the same folder, server and repository, so their order matters:
    // `tomado.txt` has to be still there for "new file, taken" before a later row renames it. A
    // name in `taken` must not have been used by an earlier row of the same place.
    const struct {
        const char *place;
        std::function<void()> ask;
        QString refused;
        QString taken;
        std::function<bool()> done;
        // Counted without the extension: `tomado.txt` gives 6, `viejo.txt` 5 and `web.html` 3.
        // Rows that start from no name keep -1.
        int selected = -1; // how much of the first question's name comes selected
    } cases[] = {
        {"new file", [&] { explorer.newFile(nullptr); }, "a/../b.txt", "nuevo.txt",
         [&] { return QFileInfo(file("nuevo.txt")).isFile(); }},
        {"new file, taken", [&] { explorer.newFile(nullptr); }, "tomado.txt", "otro.txt",
         [&] { return QFileInfo(file("otro.txt")).isFile(); }},
        {"new folder", [&] { explorer.newFolder(nullptr); }, "x/./y", "carpeta",
         [&] { return QFileInfo(file("carpeta")).isDir(); }},
        {"rename in the explorer", [&] { explorer.rename(node("tomado.txt")); }, "otra/cosa.txt", "renombrado.txt",
         [&] { return QFileInfo(file("renombrado.txt")).isFile(); }, 6},
        {"rename of the document", [&] { ws->renameFile(*document); }, "..", "documento.txt",
         [&] { return document->fileURL() == file("documento.txt"); }, 5},
        {"new file on the server", [&] { browser.newFile(nullptr); }, "a/b.html", "nuevo.html",
         [&] { return onServer("/nuevo.html"); }},
        {"new file on the server, taken", [&] { browser.newFile(nullptr); }, "ocupado.html", "libre.html",
         [&] { return onServer("/libre.html"); }},
        {"new folder on the server", [&] { browser.newFolder(nullptr); }, ".", "carpeta",
         [&] { return onServer("/carpeta"); }},
        {"rename on the server", [&] { browser.rename(*row("/web.html")); }, "x/y.html", "sitio.html",
         [&] { return onServer("/sitio.html"); }, 3},
        {"new branch", [&] { git->createBranch({}); }, "mi rama", "mi-rama", [&] { return git->branch() == "mi-rama"; }},
        {"new branch, taken", [&] { git->createBranch({}); }, "tomada", "otra-rama",
         [&] { return git->branch() == "otra-rama"; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.place);
        settle();
        asked.clear();
        // Both answers are queued before the question is raised: the first prompt takes the
        // refused name, the second the good one.
        type(c.refused);
        type(c.taken);
        c.ask();
        // Waits on the outcome itself (disk, server, document or branch), since the work may end
        // after `ask` has returned.
        ASSERT_TRUE(waitUntil(c.done));
        flushEvents();
        // One question would mean that the refused name was let through; three, that the good one
        // was refused too.
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[0].kind, Alerts::Kind::prompt);
        EXPECT_EQ(asked[0].selectedLength, c.selected);
        EXPECT_EQ(asked[1].kind, Alerts::Kind::prompt);
        EXPECT_EQ(asked[1].title, asked[0].title);
        EXPECT_EQ(asked[1].fieldValue, c.refused);
        EXPECT_FALSE(asked[1].refusal.isEmpty());
        // Git's own complaints begin with "fatal", so this catches its raw output being shown to
        // the user in the branch rows.
        EXPECT_FALSE(asked[1].refusal.startsWith(QStringLiteral("fatal"))) << asked[1].refusal.toStdString();
    }
}

}
