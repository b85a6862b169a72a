// Repositories git cannot read as they stand: reads that never return, a work tree set outside
// the opened folder, a repository of another user, a status that fails. The model says why,
// offers to read again, and neither hangs nor reads on its own again and again.
#include "GitFixture.h"

#include <QLabel>
#include <QPushButton>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Views/Git/GitRepositoryPanel.h"
#include "Views/Git/GitSidebar.h"

using namespace GitTesting;

namespace {

class UnreadableRepository : public GitFixture
{
protected:
    // Long enough that a read that does return ends within it on a loaded machine.
    static constexpr int stuckLimitMs = 1500;
    UnreadableRepository() { GitManager::setReadTimeLimit(stuckLimitMs); }
    ~UnreadableRepository() override
    {
        // A read still blocked on a FIFO gets its end of file and finishes.
        for (const QString &fifo : fifos) {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
        GitManager::setReadTimeLimit(GitManager::defaultReadTimeLimitMs);
    }

    void makeFifo(const QString &file)
    {
        QFile::remove(file);
        ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        fifos << file;
    }

    void detect(const QString &folder)
    {
        ws->setProjectFolders({folder});
        bool done = false;
        git->repositoryChanged([&] { done = true; });
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }

    // Nothing is stuck any more: the reads get the program's own limit.
    void retry()
    {
        GitManager::setReadTimeLimit(GitManager::defaultReadTimeLimitMs);
        bool done = false;
        git->retry([&] { done = true; });
        const bool ended = waitUntil([&] { return done; });
        GitManager::setReadTimeLimit(stuckLimitMs);
        ASSERT_TRUE(ended);
    }

    QStringList fifos;
};

}

// A FIFO where git expects a file blocks it for ever: the read ends with the limit, the model
// says git did not answer (never "Sin cambios"), changes on disk read nothing more, and a retry
// once the FIFO is gone reads the repository.
TEST_F(UnreadableRepository, ReadsThatNeverReturnEndWithTheLimit)
{
    struct Case {
        const char *name;
        QString fifo;          // relative to the repository
        QStringList configure; // git config arguments
        bool rootFound;        // the root is detected before git blocks
    };
    const Case cases[] = {
        {"gitignore", ".gitignore", {}, true},
        {"head", ".git/HEAD", {}, false},
        {"include", "stuck.cfg", {"include.path", "../stuck.cfg"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString root = makeRepository(c.name, {{"a.txt", "one\n"}});
        writeFile(root + "/a.txt", "two\n");
        if (!c.configure.isEmpty())
            sh(root, QStringList{"config"} + c.configure);
        const QByteArray head = readFile(root + "/.git/HEAD");
        makeFifo(root + '/' + c.fifo);

        TestSupport::ScriptedAlerts alerts;
        GitSidebar sidebar(*git, *ws, {});
        detect(root);
        ASSERT_TRUE(git->problem());
        EXPECT_TRUE(git->problem()->contains(QStringLiteral("no respondió"))) << git->problem()->toStdString();
        EXPECT_EQ(git->root().has_value(), c.rootFound);
        if (c.rootFound) {
            EXPECT_EQ(sidebar.state(), GitSidebar::State::repository);
            GitRepositoryPanel *panel = sidebar.repositoryPanel();
            EXPECT_FALSE(panel->problemBox()->isHidden());
            EXPECT_TRUE(panel->noChangesLabel()->isHidden());
        } else {
            EXPECT_EQ(sidebar.state(), GitSidebar::State::noRepository);
            EXPECT_EQ(sidebar.noRepositoryLabel()->text(), *git->problem());
            EXPECT_TRUE(sidebar.createButton()->isHidden());
            EXPECT_FALSE(sidebar.retryButton()->isHidden());
        }
        git->refreshForChange();
        EXPECT_FALSE(git->refreshing());

        QFile::remove(root + '/' + c.fifo);
        if (c.fifo == QLatin1String(".git/HEAD"))
            writeFile(root + "/.git/HEAD", head);
        retry();
        EXPECT_FALSE(git->problem());
        EXPECT_EQ(git->root(), root);
        EXPECT_EQ(git->changes(), (std::vector<GitChange>{{"a.txt", u' ', u'M'}}));
        EXPECT_EQ(sidebar.state(), GitSidebar::State::repository);
        EXPECT_TRUE(sidebar.repositoryPanel()->problemBox()->isHidden());
        EXPECT_TRUE(alerts.asked().empty());
    }
}

// Opening another folder never waits for a read stuck in the one before.
TEST_F(UnreadableRepository, ANewRootDoesNotWaitForAStuckRead)
{
    GitManager::setReadTimeLimit(GitManager::defaultReadTimeLimitMs);
    const QString stuck = makeRepository("stuck", {{"a.txt", "one\n"}});
    makeFifo(stuck + "/.gitignore");
    const QString good = makeRepository("good", {{"b.txt", "one\n"}});
    writeFile(good + "/b.txt", "two\n");

    ws->setProjectFolders({stuck});
    git->repositoryChanged();
    ASSERT_TRUE(waitUntil([&] { return git->root() == stuck && git->refreshing(); }));
    detect(good);
    EXPECT_EQ(git->root(), good);
    EXPECT_EQ(git->changes(), (std::vector<GitChange>{{"b.txt", u' ', u'M'}}));
    EXPECT_FALSE(git->problem());
}

// A work tree that the repository's configuration puts elsewhere is taken only when the user
// says so (once a run), and never the file system's root or the home folder. One inside the
// opened folder, or the top of a repository holding it, is the usual case and asks nothing.
TEST_F(UnreadableRepository, WorkTreesOutsideTheOpenedFolderAreTakenOnlyWhenAsked)
{
    struct Case {
        const char *name;
        QString workTree; // empty: none set
        QString opened;   // relative to the repository
        int answer;       // to the question; -1: none is asked
        QString root;     // relative to the test folder; empty: none
        const char *says;
    };
    const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
    const QString base = QDir(dir.path()).canonicalPath();
    const Case cases[] = {
        {"system", "/", {}, -1, {}, "la raíz del sistema"},
        {"home", home, {}, -1, {}, "la raíz del sistema"},
        {"refused", base + "/elsewhere", {}, 1, {}, "fuera de la carpeta abierta"},
        {"taken", base + "/other", {}, 0, "other", nullptr},
        {"inside", base + "/inside/src", {}, -1, "inside/src", nullptr},
        {"sub", {}, "lib", -1, "sub", nullptr},
    };
    QDir().mkpath(base + "/elsewhere");
    QDir().mkpath(base + "/other");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString root = makeRepository(c.name, {{"lib/a.txt", "one\n"}});
        QDir().mkpath(root + "/src");
        if (!c.workTree.isEmpty())
            sh(root, {"config", "core.worktree", c.workTree});
        GitSidebar sidebar(*git, *ws, {});
        TestSupport::ScriptedAlerts alerts;
        if (c.answer >= 0)
            alerts.answer(c.answer);
        const QString opened = c.opened.isEmpty() ? root : root + '/' + c.opened;
        detect(opened);
        EXPECT_EQ(alerts.asked().size(), c.answer >= 0 ? 1u : 0u);
        if (c.root.isEmpty()) {
            EXPECT_FALSE(git->root());
            ASSERT_TRUE(git->problem());
            EXPECT_TRUE(git->problem()->contains(QString::fromUtf8(c.says))) << git->problem()->toStdString();
            EXPECT_TRUE(sidebar.createButton()->isHidden());
        } else {
            EXPECT_EQ(git->root(), base + '/' + c.root);
            EXPECT_FALSE(git->problem());
        }
        // The answer holds for the rest of the run.
        detect(opened);
        EXPECT_EQ(alerts.asked().size(), c.answer >= 0 ? 1u : 0u);
    }

    // The work tree taken is read and changed through the repository that named it.
    const QString other = base + "/other";
    writeFile(other + "/b.txt", "new\n");
    detect(path("taken"));
    ASSERT_EQ(git->root(), other);
    // lib/a.txt was committed but is not in the work tree taken.
    EXPECT_EQ(git->changes(), (std::vector<GitChange>{{"lib/a.txt", u' ', u'D'}, {"b.txt", u'?', u'?'}}));
    EXPECT_EQ(await([&](auto done) { git->stage({"b.txt"}, done); }), true);
    EXPECT_EQ(git->changes(), (std::vector<GitChange>{{"b.txt", u'A', u' '}, {"lib/a.txt", u' ', u'D'}}));
    EXPECT_EQ(sh(path("taken"), {"diff", "--cached", "--name-only"}), QByteArray("b.txt\n"));
}

// A repository git refuses (here another user's, through a git that answers as git does) says
// git's own reason and how to trust the folder; nothing offers to create one over it, and
// creating one there is refused.
TEST_F(UnreadableRepository, ARepositoryOfAnotherUserSaysWhyAndIsNeverCreatedAgain)
{
    const QString root = makeRepository("theirs", {{"a.txt", "one\n"}});
    const QByteArray config = readFile(root + "/.git/config");
    const QString fake = path("fake-git");
    const QByteArray reason = "fatal: detected dubious ownership in repository at '" + QFile::encodeName(root)
                              + "'\nTo add an exception for this directory, call:\n\n\tgit config --global --add "
                                "safe.directory "
                              + QFile::encodeName(root) + "\n";
    writeFile(path("reason.txt"), reason);
    writeScript(fake, subcommandFunction + "case $(subcommand \"$@\") in rev-parse) cat '"
                          + QFile::encodeName(path("reason.txt")) + "' >&2; exit 128;; esac\nexec /usr/bin/git \"$@\"\n");
    GitManager::setGitPath(fake);

    GitSidebar sidebar(*git, *ws, {});
    detect(root);
    EXPECT_FALSE(git->root());
    ASSERT_TRUE(git->problem());
    EXPECT_EQ(sidebar.state(), GitSidebar::State::noRepository);
    const QString shown = sidebar.noRepositoryLabel()->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("pertenece a otro usuario"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("dubious ownership")));
    EXPECT_TRUE(shown.contains(QStringLiteral("safe.directory ") + root));
    EXPECT_TRUE(sidebar.createButton()->isHidden());
    EXPECT_FALSE(sidebar.retryButton()->isHidden());

    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    EXPECT_EQ(await([&](auto done) { git->initRepository(done); }), false);
    ASSERT_EQ(alerts.asked().size(), 1u);
    EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("No se pudo crear el repositorio"));
    EXPECT_EQ(readFile(root + "/.git/config"), config);

    // Trusted now: reading again finds it.
    GitManager::setGitPath(GitManager::defaultGitPath);
    retry();
    EXPECT_EQ(git->root(), root);
    EXPECT_FALSE(git->problem());
    EXPECT_EQ(sidebar.state(), GitSidebar::State::repository);
}

// A status that fails keeps the lists, says why, and stops refreshes for changes on disk until
// the user asks again.
TEST_F(UnreadableRepository, AFailingStatusStopsRefreshesForChanges)
{
    const QString root = makeRepository("broken", {{"a.txt", "one\n"}});
    writeFile(root + "/a.txt", "two\n");
    detect(root);
    ASSERT_EQ(git->changes().size(), 1u);
    GitRepositoryPanel panel(*git, *ws);

    const QByteArray index = readFile(root + "/.git/index");
    writeFile(root + "/.git/index", "not an index");
    refresh();
    ASSERT_TRUE(git->problem());
    EXPECT_TRUE(git->problem()->contains(QStringLiteral("no pudo leer el estado"))) << git->problem()->toStdString();
    EXPECT_EQ(git->changes().size(), 1u);
    EXPECT_FALSE(panel.problemBox()->isHidden());
    EXPECT_EQ(panel.problemLabel()->text(), *git->problem());
    git->refreshForChange();
    EXPECT_FALSE(git->refreshing());

    writeFile(root + "/.git/index", index);
    panel.retryButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !git->problem() && !git->refreshing(); }));
    EXPECT_TRUE(panel.problemBox()->isHidden());
    git->refreshForChange();
    EXPECT_TRUE(git->refreshing());
    ASSERT_TRUE(waitUntil([&] { return !git->refreshing(); }));
}
