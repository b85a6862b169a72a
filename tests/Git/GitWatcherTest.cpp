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
    EXPECT_EQ(GitWatcher::folders(root, 100),
              (QStringList{root, root + "/.hidden", root + "/a", root + "/z", root + "/a/b", root + "/a/b/c"}));
    EXPECT_EQ(GitWatcher::folders(root, 3), (QStringList{root, root + "/.hidden", root + "/a"}));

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
    ASSERT_TRUE(watched.changes().empty());
    // The walk runs on a worker; wait until the deep folder is watched.
    ASSERT_TRUE(waitUntil([&] { return watched.watcher()->watchedFolders().contains(root + "/deep/down"); }));
    QFile::remove(root + "/deep/down/f.txt");
    ASSERT_TRUE(waitUntil([&] { return !watched.changes().empty(); }));
    EXPECT_EQ(watched.changes().front().id(), QStringLiteral("deep/down/f.txt D"));

    // A branch switched by another program moves HEAD.
    sh(root, {"checkout", "-q", "--", "."});
    sh(root, {"checkout", "-q", "-b", "elsewhere"});
    EXPECT_TRUE(waitUntil([&] { return watched.branch() == QStringLiteral("elsewhere"); }));
}

// A work tree taken outside the folder of its repository: HEAD is watched in that repository.
TEST_F(GitWatching, AWorkTreeTakenElsewhereWatchesItsRepository)
{
    const QString root = makeRepository("repo", {{"f.txt", "x\n"}});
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
    sh(root, {"checkout", "-q", "-b", "elsewhere"});
    EXPECT_TRUE(waitUntil([&] { return watched.branch() == QStringLiteral("elsewhere"); }));
}
