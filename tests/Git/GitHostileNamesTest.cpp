// Names from a repository the user did not make: branches named like git's options reach git as
// branch names, and files named like pathspec patterns as the one file they name.
#include "GitFixture.h"

#include <QScopeGuard>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include "Platform/PathBytes.h"

using namespace GitTesting;

namespace {

// Branch names git's own "git branch" refuses, made with update-ref as a cloned or unpacked
// repository may bring them.
const QStringList optionLikeBranches{"-f",     "--orphan=x", "--detach",  "-m", "--pathspec-from-file=a.txt",
                                     "--mirror", "--all",    "--force"};

// A repository on main with a bare "origin" that holds main and one more branch, "keep".
class HostileNames : public GitFixture
{
protected:
    void SetUp() override
    {
        remote = path("remote.git");
        sh(dir.path(), {"init", "-q", "--bare", "-b", "main", remote});
        root = makeRepository("repo", {{"a.txt", "one\n"}});
        sh(root, {"remote", "add", "origin", remote});
        sh(root, {"push", "-q", "origin", "main", "main:keep"});
        openRepository(root);
    }

    void makeBranch(const QString &name) { sh(root, {"update-ref", "refs/heads/" + name, "HEAD"}); }

    QSet<QString> remoteBranches()
    {
        QSet<QString> names;
        const QString out = QString::fromUtf8(sh(remote, {"for-each-ref", "--format=%(refname)", "refs/heads/"}));
        for (const QString &ref : out.split('\n', Qt::SkipEmptyParts))
            names << ref.mid(int(qstrlen("refs/heads/")));
        return names;
    }

    QString remote;
    QString root;
};

}

TEST_F(HostileNames, CheckoutSwitchesToTheBranchOfThatNameAndKeepsUncommittedWork)
{
    for (const QString &name : optionLikeBranches)
        makeBranch(name);
    makeBranch("-");
    writeFile(root + "/a.txt", "mine\n");
    refresh();
    TestSupport::ScriptedAlerts alerts;
    for (const QString &name : optionLikeBranches) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(await([&](auto done) { git->checkout(name, done); }), true);
        EXPECT_EQ(git->branch(), name);
        EXPECT_EQ(readFile(root + "/a.txt"), QByteArray("mine\n"));
        EXPECT_EQ(await([&](auto done) { git->checkout("main", done); }), true);
        EXPECT_EQ(git->branch(), QStringLiteral("main"));
    }
    EXPECT_TRUE(alerts.asked().empty());
    EXPECT_EQ(sh(root, {"for-each-ref", "--format=%(refname)", "refs/heads/x"}), QByteArray());

    // git reads "-" as the branch before, whatever follows it: refused, and nothing runs.
    alerts.answer(0);
    ws->clearOutput();
    EXPECT_EQ(await([&](auto done) { git->checkout("-", done); }), false);
    ASSERT_EQ(alerts.asked().size(), 1u);
    EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("Git: no se pudo cambiar de rama"));
    EXPECT_TRUE(alerts.asked()[0].message.contains("«-»"));
    EXPECT_TRUE(outputLines().isEmpty());
    EXPECT_EQ(git->branch(), QStringLiteral("main"));
    EXPECT_EQ(readFile(root + "/a.txt"), QByteArray("mine\n"));
}

TEST_F(HostileNames, ANewBranchNamedLikeAnOptionIsRefused)
{
    writeFile(root + "/a.txt", "mine\n");
    refresh();
    const QByteArray before = sh(root, {"for-each-ref", "--format=%(refname)"});
    ws->clearOutput();
    for (const QString &name : optionLikeBranches + QStringList{"-"}) {
        SCOPED_TRACE(name.toStdString());
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0, name).answer(1);
        EXPECT_EQ(await([&](auto done) { git->createBranch(done); }), false);
        // Refused in the question, which stays with the name and says why; git never runs.
        ASSERT_EQ(alerts.asked().size(), 2u);
        EXPECT_EQ(alerts.asked()[1].title, QStringLiteral("Nueva rama"));
        EXPECT_EQ(alerts.asked()[1].fieldValue, name);
        EXPECT_TRUE(alerts.asked()[1].refusal.contains(QStringLiteral("no puede empezar con «-»")));
        EXPECT_TRUE(outputLines().isEmpty());
        EXPECT_EQ(git->branch(), QStringLiteral("main"));
        EXPECT_EQ(readFile(root + "/a.txt"), QByteArray("mine\n"));
    }
    EXPECT_EQ(sh(root, {"for-each-ref", "--format=%(refname)"}), before);
}

// The current branch is pushed under its own name ("--mirror" would delete "keep" on the
// remote, "--all" send every branch), gets its upstream, and pulls from it.
TEST_F(HostileNames, PushAndPullTheCurrentBranchByItsName)
{
    for (const QString &name : optionLikeBranches)
        makeBranch(name);
    for (const QString &name : optionLikeBranches) {
        SCOPED_TRACE(name.toStdString());
        sh(root, {"symbolic-ref", "HEAD", "refs/heads/" + name});
        refresh();
        ASSERT_EQ(git->branch(), name);
        ASSERT_TRUE(git->upstream().isEmpty());
        QSet<QString> expected = remoteBranches();
        expected << name;
        EXPECT_EQ(await([&](auto done) { git->push(done); }), true);
        EXPECT_EQ(remoteBranches(), expected);
        EXPECT_EQ(git->upstream(), "origin/" + name);
        EXPECT_EQ(await([&](auto done) { git->pull(done); }), true);
        EXPECT_EQ(git->branch(), name);
    }
    EXPECT_TRUE(remoteBranches().contains("keep"));
}

// Files named like pathspec magic, glob patterns or options, beside files the pattern would
// match: "w*" takes web.config and work.txt, "[ab].txt" a.txt and b.txt, ":!x" everything but
// x, and an untracked wsecret.env lies beside them all.
TEST_F(HostileNames, FileOperationsTakeEachPathLiterally)
{
    const QStringList names{"w*", "[ab].txt", ":(glob)x", ":!x", "-n"};
    const QStringList siblings{"web.config", "work.txt", "a.txt", "b.txt", "x", "y"};
    for (const QString &file : names + siblings)
        writeFile(root + '/' + file, "first\n");
    sh(root, {"add", "--", "."});
    sh(root, {"commit", "-q", "-m", "files"});
    // A later commit changes only the siblings: a blame that reached for one of them would name it.
    for (const QString &file : siblings)
        writeFile(root + '/' + file, "second\n");
    sh(root, {"commit", "-q", "-am", "siblings"});

    const auto listed = [&](const QStringList &diff) {
        QStringList found = QString::fromUtf8(sh(root, QStringList{"diff", "--name-only", "-z"} + diff))
                                .split(QChar(0), Qt::SkipEmptyParts);
        found.sort();
        return found;
    };
    TestSupport::ScriptedAlerts alerts;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        sh(root, {"reset", "-q", "--hard"});
        for (const QString &file : names + siblings)
            writeFile(root + '/' + file, "edited\n");
        writeFile(root + "/wsecret.env", "secret\n");
        refresh();

        EXPECT_EQ(await([&](auto done) { git->stage({name}, done); }), true);
        EXPECT_EQ(listed({"--cached"}), QStringList{name});

        sh(root, {"add", "--", "."});
        EXPECT_EQ(await([&](auto done) { git->unstage({name}, done); }), true);
        EXPECT_EQ(listed({}), QStringList{name});
        EXPECT_TRUE(listed({"--cached"}).contains("wsecret.env"));

        sh(root, {"reset", "-q"});
        refresh();
        alerts.answer(0);
        bool discarded = false;
        git->discard({name, u' ', u'M'}, [&] { discarded = true; });
        ASSERT_TRUE(waitUntil([&] { return discarded; }));
        for (const QString &file : names + siblings)
            EXPECT_EQ(readFile(root + '/' + file), file == name ? QByteArray("first\n") : QByteArray("edited\n"))
                << file.toStdString();

        std::optional<std::optional<QString>> blamed;
        git->blame(root + '/' + name, 0, nullptr, [&](std::optional<QString> t) { blamed = t; });
        ASSERT_TRUE(waitUntil([&] { return blamed.has_value(); }));
        EXPECT_TRUE(blamed->value_or(QString()).endsWith(" — files")) << blamed->value_or("none").toStdString();
    }
}

// The staged text of a file whose name reads like an index stage ("1:x" after ":") is that
// file's.
TEST_F(HostileNames, StagedTextOfAFileNamedLikeAStage)
{
    writeFile(root + "/x", "plain x\n");
    writeFile(root + "/1:x", "committed\n");
    sh(root, {"add", "--", "x", "1:x"});
    sh(root, {"commit", "-q", "-m", "stage-like"});
    writeFile(root + "/1:x", "staged\n");
    sh(root, {"add", "--", "1:x"});
    std::optional<std::optional<QString>> text;
    git->indexText(root + "/1:x", TextEncodingOption::byID("utf-8"), [&](std::optional<QString> t) { text = t; });
    ASSERT_TRUE(waitUntil([&] { return text.has_value(); }));
    EXPECT_EQ(*text, QStringLiteral("staged\n"));
}

// Two names that a lossy decoding shows alike: one with the byte 0xFF, which is not UTF-8, and
// its twin spelled with U+FFFD. Each row is its own file for stage, unstage, discard and trash.
TEST_F(HostileNames, NamesThatAreNotUtf8ActOnTheirOwnFile)
{
    const QByteArray invalid("a\xff.txt"), twin("a\xef\xbf\xbd.txt");
    const auto writeBytes = [&](const QByteArray &name, const QByteArray &bytes) {
        const QByteArray file = QFile::encodeName(root) + '/' + name;
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(fd);
    };
    // Qt's file names would read a look-alike: bytes in, bytes out.
    const auto readPath = [](const QByteArray &file) {
        QByteArray bytes(4096, '\0');
        const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
        const ssize_t n = fd < 0 ? 0 : ::read(fd, bytes.data(), size_t(bytes.size()));
        if (fd >= 0)
            ::close(fd);
        bytes.resize(std::max<ssize_t>(n, 0));
        return bytes;
    };
    const auto readBytes = [&](const QByteArray &name) { return readPath(QFile::encodeName(root) + '/' + name); };
    const QByteArray trash = QFile::encodeName(qEnvironmentVariable("XDG_DATA_HOME")) + "/Trash";
    const QByteArray newInvalid("b\xff.txt"), newTwin("b\xef\xbf\xbd.txt");
    // Qt cannot remove these names with the temporary folder.
    const auto cleanUp = qScopeGuard([&] {
        for (const QByteArray &name : {invalid, twin, newInvalid, newTwin})
            ::unlink((QFile::encodeName(root) + '/' + name).constData());
        ::unlink((trash + "/files/" + newInvalid).constData());
        ::unlink((trash + "/info/" + newInvalid + ".trashinfo").constData());
    });
    const auto listed = [&](const QStringList &diff) {
        QList<QByteArray> found = sh(root, QStringList{"diff", "--name-only", "-z"} + diff).split('\0');
        found.removeAll(QByteArray());
        return found;
    };
    for (const QByteArray &name : {invalid, twin})
        writeBytes(name, "first\n");
    sh(root, {"add", "-A"});
    sh(root, {"commit", "-q", "-m", "twins"});
    for (const QByteArray &name : {invalid, twin})
        writeBytes(name, "edited\n");
    refresh();
    ASSERT_EQ(git->changes().size(), 2u);
    const QString invalidPath = PathBytes::fromBytes(invalid), twinPath = PathBytes::fromBytes(twin);
    QStringList shown;
    for (const GitChange &change : git->changes())
        shown << PathBytes::escaped(change.path);
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"a\\xFF.txt", "a\uFFFD.txt"}));

    TestSupport::ScriptedAlerts alerts;
    for (const auto &[path, bytes, other] : {std::tuple{invalidPath, invalid, twin}, std::tuple{twinPath, twin, invalid}}) {
        SCOPED_TRACE(PathBytes::escaped(path).toStdString());
        EXPECT_EQ(await([&](auto done) { git->stage({path}, done); }), true);
        EXPECT_EQ(listed({"--cached"}), QList<QByteArray>{bytes});
        EXPECT_EQ(await([&](auto done) { git->unstage({path}, done); }), true);
        EXPECT_TRUE(listed({"--cached"}).isEmpty());

        alerts.answer(0);
        bool discarded = false;
        git->discard({path, u' ', u'M'}, [&] { discarded = true; });
        ASSERT_TRUE(waitUntil([&] { return discarded; }));
        EXPECT_TRUE(alerts.asked().back().title.contains(PathBytes::escaped(path)));
        EXPECT_EQ(readBytes(bytes), QByteArray("first\n"));
        EXPECT_EQ(readBytes(other), QByteArray("edited\n"));
        writeBytes(bytes, "edited\n");
    }

    // Untracked twins: the trash takes the one asked for, under its own bytes.
    writeBytes(newInvalid, "new\n");
    writeBytes(newTwin, "new\n");
    refresh();
    alerts.answer(0);
    bool discarded = false;
    git->discard({PathBytes::fromBytes(newInvalid), u'?', u'?'}, [&] { discarded = true; });
    ASSERT_TRUE(waitUntil([&] { return discarded; }));
    struct stat st;
    EXPECT_NE(::lstat((QFile::encodeName(root) + '/' + newInvalid).constData(), &st), 0);
    EXPECT_EQ(readBytes(newTwin), QByteArray("new\n"));
    EXPECT_EQ(::lstat((trash + "/files/" + newInvalid).constData(), &st), 0);
    const QByteArray info = readPath(trash + "/info/" + newInvalid + ".trashinfo");
    EXPECT_TRUE(info.contains("Path=" + (QFile::encodeName(root) + '/' + newInvalid).toPercentEncoding("/"))) << info.constData();
}
