/*
 * Checks what the Git model publishes after reading a repository: its root, branches, upstream
 * counts, changes, history and relative paths. Each test builds real repositories on disk, points
 * the workspace at one through its project folders or its active document, and waits for a
 * callback before comparing, because the reads end asynchronously. Two tests replace the git
 * program with a script that logs and delays calls, so that overlapping refreshes can be counted
 * or made to go stale. They do so after the repository is open, which keeps the opening's own
 * reads out of the log.
 */
#include "GitFixture.h"

using namespace GitTesting;

using GitModel = GitFixture;

namespace {

// Runs the real git, noting each subcommand (and the status read's lock setting) in `log`,
// and pausing a status read in a folder that holds a file ".slow".
QByteArray wrapper(const QString &log)
{
    // The `:-` prints nothing for an unset variable, so a read with the lock setting at 0 logs as
    // "status 0". The `.slow` check looks in the current folder, so only the repository git is
    // started in is delayed. `exec` leaves git's exit status and output as the caller's. The log
    // path sits in single quotes and must not contain one.
    return subcommandFunction + "echo \"$(subcommand \"$@\") ${GIT_OPTIONAL_LOCKS:-}\" >> '" + log.toUtf8() + "'\n"
           "if [ \"$(subcommand \"$@\")\" = status ] && [ -f .slow ]; then sleep 0.5; fi\n"
           "exec /usr/bin/git \"$@\"\n";
}

}

TEST_F(GitModel, TheActiveFilesRepositoryWinsOverTheProjectFolders)
{
    const QString outer = makeRepository("outer", {{"a.txt", "a\n"}});
    const QString inner = makeRepository("outer/inner", {{"b.txt", "b\n"}});
    ws->setProjectFolders({outer});
    bool done = false;
    git->repositoryChanged([&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(git->root(), outer);

    auto doc = openDocument(inner + "/b.txt", "b\n");
    ws->activate(doc);
    // Cleared before the second request; left true, the wait below would end at once with the old
    // root still in place.
    done = false;
    git->repositoryChanged([&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(git->root(), inner);
    EXPECT_EQ(git->relativePath(inner + "/b.txt"), QStringLiteral("b.txt"));
    // The root itself has no relative path, and a file of the outer repository has none either
    // while the inner one is the root.
    EXPECT_EQ(git->relativePath(inner), std::nullopt);
    EXPECT_EQ(git->relativePath(outer + "/a.txt"), std::nullopt);
}

TEST_F(GitModel, RefreshReadsStatusBranchesAndHistory)
{
    const QString remote = path("remote.git");
    sh(dir.path(), {"init", "-q", "--bare", "-b", "main", remote});
    const QString root = makeRepository("repo", {{"a.txt", "a\n"}, {"b.txt", "b\n"}});
    sh(root, {"remote", "add", "origin", remote});
    sh(root, {"push", "-q", "-u", "origin", "main"});
    sh(root, {"branch", "feature"});
    writeFile(root + "/a.txt", "changed\n");
    // Committed after the push, so main is one ahead of origin/main and none behind. The tab in
    // the subject must survive the splitting of the log's fields.
    sh(root, {"commit", "-q", "-am", "second\twith tab"});
    writeFile(root + "/b.txt", "b2\n");
    writeFile(root + "/dir/a b.txt", "x");
    // The name starts with a combining accent, right after the slash. The literal is split because
    // "a" and "c" are hex digits and would otherwise be read as part of the `\x81` escape.
    writeFile(root + QString::fromUtf8("/\xcc\x81" "acute.txt"), "x");
    openRepository(root);

    EXPECT_EQ(git->branch(), QStringLiteral("main"));
    EXPECT_EQ(git->upstream(), QStringLiteral("origin/main"));
    EXPECT_EQ(git->ahead(), 1);
    EXPECT_EQ(git->behind(), 0);
    EXPECT_EQ(git->branches(), (QStringList{"feature", "main"}));
    ASSERT_EQ(git->log().size(), 2u);
    EXPECT_EQ(git->log()[0].subject, QStringLiteral("second\twith tab"));
    EXPECT_EQ(git->log()[0].author, QStringLiteral("Ana Prueba"));
    // The first letter is the index's state and the second the work tree's: b.txt is changed but
    // not staged. The path with a space arrives whole and unquoted.
    const std::vector<GitChange> expected{{"b.txt", u' ', u'M'},
                                          {"dir/a b.txt", u'?', u'?'},
                                          {QString::fromUtf8("\xcc\x81" "acute.txt"), u'?', u'?'}};
    EXPECT_EQ(git->changes(), expected);

    // No repository any more: the lists empty, the upstream fields keep their values.
    ws->setProjectFolders({path("elsewhere")});
    QDir().mkpath(path("elsewhere"));
    bool done = false;
    git->repositoryChanged([&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(git->root(), std::nullopt);
    EXPECT_TRUE(git->changes().empty());
    EXPECT_TRUE(git->branches().isEmpty());
    EXPECT_TRUE(git->log().empty());
    EXPECT_EQ(git->branch(), QString());
    EXPECT_EQ(git->ahead(), 1);
    EXPECT_EQ(git->upstream(), QStringLiteral("origin/main"));
}

TEST_F(GitModel, RequestsDuringARefreshAreServedByOneMore)
{
    const QString root = makeRepository("repo", {{"a.txt", "a\n"}});
    openRepository(root);
    writeScript(path("bin/git"), wrapper(path("calls.log")));
    GitManager::setGitPath(path("bin/git"));
    int served = 0;
    // The five calls are made without returning to the event loop. The first starts a read and the
    // other four share the next one, which gives five callbacks but two status reads and two log
    // reads.
    for (int i = 0; i < 5; ++i)
        git->refresh([&] { ++served; });
    ASSERT_TRUE(waitUntil([&] { return served == 5; }));
    EXPECT_FALSE(git->refreshing());
    const QStringList calls = QString::fromUtf8(readFile(path("calls.log"))).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(calls.count("status 0"), 2) << calls.join(", ").toStdString();
    EXPECT_EQ(calls.count("log 0"), 2);
}

TEST_F(GitModel, AReadOfARootThatChangedMeanwhileIsDropped)
{
    const QString first = makeRepository("first", {{"a.txt", "a\n"}});
    const QString second = makeRepository("second", {{"b.txt", "b\n"}});
    openRepository(first);
    writeFile(first + "/a.txt", "changed\n");
    writeFile(first + "/.slow", "");
    writeScript(path("bin/git"), wrapper(path("calls.log")));
    GitManager::setGitPath(path("bin/git"));

    std::vector<std::vector<GitChange>> seen;
    // Records each published list, since a stale one replaced a moment later would not show in the
    // final state.
    QObject::connect(git.get(), &GitStatusSource::changesChanged, [&] { seen.push_back(git->changes()); });
    bool stale = false, fresh = false;
    git->refresh([&] { stale = true; }); // waits on the slow status read of `first`
    ws->setProjectFolders({second});
    git->repositoryChanged([&] { fresh = true; });
    ASSERT_TRUE(waitUntil([&] { return stale && fresh; }));
    EXPECT_EQ(git->root(), second);
    // The second repository has no changes, so an entry here could only come from the first one's
    // read.
    EXPECT_TRUE(git->changes().empty());
    for (const auto &changes : seen)
        for (const GitChange &c : changes)
            EXPECT_NE(c.path, QStringLiteral("a.txt")) << "the first repository's status was applied";
}

TEST_F(GitModel, SymbolicLinksAreResolvedForRelativePaths)
{
    const QString root = makeRepository("repo", {{"src/a.txt", "a\n"}});
    QFile::link(root + "/src", path("link"));
    openRepository(root);
    EXPECT_EQ(git->relativePath(path("link/a.txt")), QStringLiteral("src/a.txt"));
    // "new/b.txt" does not exist: the link is resolved in the part of the path that does, and the
    // rest is appended.
    EXPECT_EQ(git->relativePath(path("link/new/b.txt")), QStringLiteral("src/new/b.txt"));
    // "repox" begins with the same characters as the root but is another folder, so a plain prefix
    // comparison would be wrong.
    EXPECT_EQ(git->relativePath(root + "x/a.txt"), std::nullopt);
}
