/*
 * Runs GitWatcher and GitManager against real repositories in a temporary folder and checks that
 * changes made behind the model's back reach it. The integration tests open a project folder, wait
 * until the repository is found, then change files or HEAD from outside and wait for the model to
 * show it. Nothing there asks for a refresh after the change, so the watcher has to cause it.
 * Detection, folder walks and refreshes finish later, which is why results are polled with
 * waitUntil.
 */
#include "GitFixture.h"

#include "Git/GitWatcher.h"

using namespace GitTesting;

using GitWatching = GitFixture;

TEST_F(GitWatching, FoldersAreWalkedBreadthFirstWithinTheBound)
{
    const QString root = makeRepository("repo", {{"a/b/c/f.txt", "x"}, {"z/f.txt", "x"}});
    QDir().mkpath(root + "/node_modules/pkg");
    QDir().mkpath(root + "/.hidden");
    QFile::link(root + "/a", root + "/link");
    // Nearer folders come first, by name within a level, so a bound drops the deepest ones. The
    // .git and node_modules folders and the symbolic link are left out, while other hidden folders
    // are kept.
    EXPECT_EQ(GitWatcher::folders(root, 100),
              (QStringList{root, root + "/.hidden", root + "/a", root + "/z", root + "/a/b", root + "/a/b/c"}));
    EXPECT_EQ(GitWatcher::folders(root, 3), (QStringList{root, root + "/.hidden", root + "/a"}));

    // The path in a .git file is relative to the folder that holds it, so ../repo/.git is resolved
    // from work. Both sides are cleaned because the result may still contain "..".
    writeFile(path("work/.git"), "gitdir: ../repo/.git\n");
    EXPECT_EQ(QDir::cleanPath(GitWatcher::gitDirectory(path("work"))), QDir::cleanPath(path("repo/.git")));
    EXPECT_EQ(GitWatcher::gitDirectory(root), root + "/.git");
}

TEST_F(GitWatching, ChangesInFoldersNobodyListedStillRefresh)
{
    const QString root = makeRepository("repo", {{"deep/down/f.txt", "x\n"}});
    GitManager watched(*ws, prefs, true);
    ws->setProjectFolders({root});
    bool done = false;
    watched.repositoryChanged([&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    // Starting from no changes, the wait below can end just because of the removal.
    ASSERT_TRUE(watched.changes().empty());
    // The walk runs on a worker; wait until the deep folder is watched.
    ASSERT_TRUE(waitUntil([&] { return watched.watcher()->watchedFolders().contains(root + "/deep/down"); }));
    QFile::remove(root + "/deep/down/f.txt");
    ASSERT_TRUE(waitUntil([&] { return !watched.changes().empty(); }));
    // A blank index letter and D for the work tree: the file was deleted but the deletion is not
    // staged.
    EXPECT_EQ(watched.changes().front().id(), QStringLiteral("deep/down/f.txt D"));

    // A branch switched by another program moves HEAD.
    sh(root, {"checkout", "-q", "--", "."});
    // A new branch on the same commit rewrites HEAD and leaves the files alone, so watching the
    // work tree's folders would not be enough.
    sh(root, {"checkout", "-q", "-b", "elsewhere"});
    EXPECT_TRUE(waitUntil([&] { return watched.branch() == QStringLiteral("elsewhere"); }));
}

// A work tree taken outside the folder of its repository: HEAD is watched in that repository.
TEST_F(GitWatching, AWorkTreeTakenElsewhereWatchesItsRepository)
{
    const QString root = makeRepository("repo", {{"f.txt", "x\n"}});
    // Canonical, because the temporary folder may be reached through a symbolic link and the root
    // is compared as text below.
    const QString other = QDir(dir.path()).canonicalPath() + "/other";
    QDir().mkpath(other);
    sh(root, {"config", "core.worktree", other});
    GitManager watched(*ws, prefs, true);
    ws->setProjectFolders({root});
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    bool done = false;
    watched.repositoryChanged([&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    ASSERT_EQ(watched.root(), other);
    // The new HEAD is written in root/.git, which lies outside the work tree that the model
    // reports as its root.
    sh(root, {"checkout", "-q", "-b", "elsewhere"});
    EXPECT_TRUE(waitUntil([&] { return watched.branch() == QStringLiteral("elsewhere"); }));
}

// The same work tree with another repository, found again when the model looks for it: its
// ".git" file pointed elsewhere, or replaced by the ".git" folder git init makes. HEAD is watched
// in the repository in use: a branch made there by another program shows.
TEST_F(GitWatching, TheWatcherFollowsTheRepositoryOfTheSameWorkTree)
{
    const QString first = makeRepository("first", {{"f.txt", "x\n"}});
    const QString second = makeRepository("second", {{"f.txt", "x\n"}});
    // Each case has the step that swaps the repository under a work tree and the git directory
    // expected afterwards.
    const struct {
        const char *what;
        std::function<void(const QString &work)> change;
        std::function<QString(const QString &work)> repository;
    } cases[] = {
        {"a .git file pointing elsewhere",
         [&](const QString &work) { writeFile(work + "/.git", "gitdir: " + QFile::encodeName(second) + "/.git\n"); },
         [&](const QString &) { return second + "/.git"; }},
        {"a .git folder made by git init",
         [&](const QString &work) {
             // The file must go first: git init would follow it and set up the first repository
             // again instead of making a folder here.
             QFile::remove(work + "/.git");
             // The branch is named because the test later expects main, whatever default the
             // machine's git has.
             sh(work, {"init", "-q", "-b", "main"});
             sh(work, {"add", "-A"});
             sh(work, {"commit", "-q", "-m", "inicio"});
         },
         [&](const QString &work) { return work + "/.git"; }},
    };
    int n = 0;
    for (const auto &c : cases) {
        QDir().mkpath(path(QStringLiteral("work%1").arg(n)));
        // The number goes up here, after both uses, so each case gets a folder of its own: work0,
        // then work1.
        const QString work = QDir(path(QStringLiteral("work%1").arg(n++))).canonicalPath();
        writeFile(work + "/f.txt", "x\n");
        // The first repository has committed the same f.txt, so the work tree starts without
        // changes.
        writeFile(work + "/.git", "gitdir: " + QFile::encodeName(first) + "/.git\n");
        GitManager watched(*ws, prefs, true);
        ws->setProjectFolders({work});
        const auto detect = [&] {
            bool done = false;
            watched.repositoryChanged([&] { done = true; });
            return waitUntil([&] { return done; });
        };
        ASSERT_TRUE(detect()) << c.what;
        ASSERT_EQ(watched.root(), work) << c.what;
        EXPECT_EQ(QDir::cleanPath(watched.watcher()->watchedRepository()), first + "/.git") << c.what;

        c.change(work);
        ASSERT_TRUE(detect()) << c.what;
        ASSERT_EQ(watched.root(), work) << c.what;
        // The root is the same before and after the swap, so this is what shows that the watcher
        // moved.
        EXPECT_EQ(QDir::cleanPath(watched.watcher()->watchedRepository()), c.repository(work)) << c.what;
        // The refresh the change itself set off is over: only the repository's HEAD tells.
        TestSupport::settle(3 * GitWatcher::settleMs);
        ASSERT_TRUE(waitUntil([&] { return !watched.busy(); }));
        // Still on main, so the name awaited below must come from the checkout that follows.
        ASSERT_EQ(watched.branch(), QStringLiteral("main")) << c.what;
        // The branch lands in the second repository or in the work tree's own, never in the first,
        // which stays on main for the next case.
        sh(work, {"checkout", "-q", "-b", "elsewhere"});
        EXPECT_TRUE(waitUntil([&] { return watched.branch() == QStringLiteral("elsewhere"); })) << c.what;
    }
}
