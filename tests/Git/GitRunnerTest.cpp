/*
 * Checks how GitManager starts git and reports back, mostly by putting a shell script in git's
 * place and comparing what it printed. The fake git prints the arguments and variables it
 * received, so a test can read the whole command as the child process saw it. runNow returns its
 * result directly; run, git and perform answer through a callback, so their tests wait for it,
 * except where the answer comes before the call returns. The git path, the credential hook and the
 * environment variables belong to the whole process, so a test sets them before the run that reads
 * them and changes them back where later steps depend on it.
 */
#include "GitFixture.h"

#include "Platform/FileOperations.h"
#include "Settings/AppPaths.h"
#include "Workspace/FileExplorer.h"
#include "Workspace/WindowServices.h"
#include "Workspace/WorkspaceFiles.h"

using namespace GitTesting;

namespace {

// A git that answers the model's own reads and otherwise prints its arguments and the
// variables the runner sets.
const QByteArray fakeGit = subcommandFunction + R"sh(
case "$(subcommand "$@")" in
  rev-parse) pwd; exit 0 ;;
  remote) case " $* " in *" --push "*) echo "https://github.com/owner/push.git" ;; *) echo "https://github.com/owner/repo.git" ;; esac; exit 0 ;;
  status|branch|log|config|for-each-ref) exit 0 ;;
  fail) echo "salida" ; echo "fatal: algo salió mal" >&2; exit 128 ;;
  failquiet) echo "  solo salida  "; exit 1 ;;
esac
for a; do printf 'arg:%s\n' "$a"; done
env | grep -E '^(LC_ALL|GIT_TERMINAL_PROMPT|GIT_ASKPASS|SSH_ASKPASS|SSH_ASKPASS_REQUIRE|DISPLAY|ZUDEZAR_ASKPASS_[A-Z_]*)=' | sort
# What a hook or an ssh that git starts would find: nothing in the environment, nothing by
# reading the socket, and the helper's answers to two prompts in git's words (this git is no
# remote helper of git's).
if [ -n "${ZUDEZAR_ASKPASS_SOCKET:-}" ]; then
  env | grep -q tok && echo "leaked"
  printf 'read:%s\n' "$(cat "$ZUDEZAR_ASKPASS_SOCKET" 2>/dev/null)"
  printf 'askpass:%s\n' "$("$GIT_ASKPASS" "Password for 'https://github.com': ")"
  printf 'askpass:%s\n' "$("$GIT_ASKPASS" "Username for 'https://github.com': ")"
fi
)sh";

class GitRunnerTest : public GitFixture
{
protected:
    void useFakeGit()
    {
        writeScript(path("bin/git"), fakeGit);
        GitManager::setGitPath(path("bin/git"));
        // This folder is never initialized as a repository. The model accepts it as a root because
        // the fake answers rev-parse with its working directory, so the script and its path must
        // be in place before the folder is opened.
        QDir().mkpath(path("repo"));
        openRepository(path("repo"));
        ASSERT_TRUE(git->root());
    }

    // Turns the callback form into a return value by waiting until the callback has stored its
    // result. If none comes in time, the expectation fails and a default result is returned, so
    // callers never read an empty optional.
    GitResult gitCall(const QStringList &args, bool network, const QByteArray &input = {})
    {
        std::optional<GitResult> result;
        git->git(args, input, network, [&](const GitResult &r) { result = r; });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(GitResult{});
    }
};

// Dropping empty parts means the final newline adds no entry, so positions counted from the end
// refer to real lines. An argument that contains a newline becomes two entries here.
QStringList lines(const QByteArray &out)
{
    return QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
}

}

TEST_F(GitRunnerTest, ArgumentsArriveWholeWithTheProgramsEnvironment)
{
    useFakeGit();
    // The secret is planted in the test's own environment, and the run below passes a user under
    // the same prefix. Neither may reach git: the expected output lists no variable with that
    // prefix.
    qputenv("ZUDEZAR_ASKPASS_SECRET", "leaked");
    qputenv("DISPLAY", ":7");
    const GitResult r = GitManager::runNow({"add", "--", "-n file", "a\nb"}, path("repo"), {},
                                           {{"ZUDEZAR_ASKPASS_USER", "yo"}, {"LC_ALL", "C"}});
    qunsetenv("ZUDEZAR_ASKPASS_SECRET");
    const QString askpass = AppPaths::askpass();
    // The whole output is compared, so one extra variable would fail. The argument with a newline
    // prints as "arg:a" and then a bare "b", which shows that it arrived as one argument. LC_ALL=C
    // comes from the caller and replaces the runner's default; it also makes sort compare bytes,
    // which puts "SSH_ASKPASS=" before "SSH_ASKPASS_REQUIRE=".
    EXPECT_EQ(QString::fromUtf8(r.outData),
              QStringLiteral("arg:add\narg:--\narg:-n file\narg:a\nb\nDISPLAY=:7\nGIT_ASKPASS=%1\nGIT_TERMINAL_PROMPT=0\n"
                             "LC_ALL=C\nSSH_ASKPASS=%1\nSSH_ASKPASS_REQUIRE=force\n")
                  .arg(askpass));
    qunsetenv("DISPLAY");
    // Without a DISPLAY to inherit and without extra variables, the runner supplies its own values
    // for both.
    const GitResult noDisplay = GitManager::runNow({"x"}, path("repo"));
    EXPECT_TRUE(lines(noDisplay.outData).contains("DISPLAY=:0"));
    EXPECT_TRUE(lines(noDisplay.outData).contains("LC_ALL=C.UTF-8"));
    EXPECT_TRUE(QFileInfo(askpass).isExecutable());
}

TEST_F(GitRunnerTest, StdinIsClosedOrFedAndBigOutputsNeverStall)
{
    makeRepository("repo");
    // hash-object reads until its input ends, so this returns only if stdin is closed when no
    // input is given. The expected id is that of empty content.
    const GitResult empty = GitManager::runNow({"hash-object", "--stdin"}, path("repo"));
    EXPECT_EQ(empty.out().trimmed(), QStringLiteral("e69de29bb2d1d6434b8b29ae775ad8c2e48c5391"));

    // The script fills stdout and then stderr before it reads any input, and each amount is larger
    // than a pipe holds. A runner that wrote all the input first, or drained one stream before the
    // other, would wait forever.
    writeScript(path("bin/noisy"), "head -c 3000000 /dev/zero; head -c 3000000 /dev/zero >&2; wc -c\n");
    GitManager::setGitPath(path("bin/noisy"));
    std::optional<GitResult> noisy;
    GitManager::run({}, path("repo"), QByteArray(4 * 1024 * 1024, 'm'), {}, nullptr,
                    [&](const GitResult &r) { noisy = r; });
    ASSERT_TRUE(waitUntil([&] { return noisy.has_value(); }));
    EXPECT_EQ(noisy->errData.size(), 3000000);
    // The first 3000000 bytes of stdout are the zeros; what follows is wc's count of the input,
    // 4194304, with its newline.
    EXPECT_EQ(noisy->outData.mid(3000000).trimmed(), QByteArray::number(4 * 1024 * 1024));
}

TEST_F(GitRunnerTest, NonUtf8OutputArrivesWithReplacementCharacters)
{
    // The literal is split because a hex escape takes every hex digit that follows, and the "a" of
    // "ana" is one. In UTF-8 the byte F1 needs continuation bytes, so alone it becomes a single
    // U+FFFD.
    makeRepository("repo", {{"latin1.txt", "ma\xf1" "ana\n"}});
    const GitResult r = GitManager::runNow({"show", "HEAD:latin1.txt"}, path("repo"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out(), QStringLiteral("ma\uFFFDana\n"));
}

TEST_F(GitRunnerTest, MissingGitFailsEveryRunAndAlertsOperations)
{
    const QString root = makeRepository("repo", {{"a.txt", "a\n"}});
    openRepository(root);
    // The path breaks only after the repository is open. The existing model therefore keeps its
    // root and still says git is available, while a model made afterwards finds it missing.
    GitManager::setGitPath(path("nowhere/git"));
    const GitResult r = GitManager::runNow({"status"}, root);
    EXPECT_EQ(r.status, -1);
    EXPECT_TRUE(r.outData.isEmpty());
    EXPECT_EQ(r.err(), FileOperations::errorText(ENOENT));
    GitManager missing(*ws, prefs, false);
    EXPECT_FALSE(missing.available());
    EXPECT_TRUE(git->available());

    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    EXPECT_EQ(await([&](auto done) { git->stageAll(done); }), false);
    ASSERT_EQ(alerts.asked().size(), 1u);
    EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("Git: no se pudo preparar los cambios"));
    EXPECT_EQ(alerts.asked()[0].message, FileOperations::errorText(ENOENT));
    EXPECT_EQ(git->lastError(), FileOperations::errorText(ENOENT));
    // Status -1 stands for a git that never started. It is echoed like an exit code, and the
    // system's error text takes the place of git's output.
    EXPECT_EQ(outputLines(), (QStringList{"E $ git add -A  → código -1", "E " + FileOperations::errorText(ENOENT)}));
    EXPECT_FALSE(git->busy());
}

TEST_F(GitRunnerTest, EchoShowsTheCommandAndWhatFailuresAndNetworkCommandsSaid)
{
    useFakeGit();
    // The fake prints its arguments here too, but a local command that succeeds shows only its own
    // row. Arguments are joined with plain spaces, without quotes.
    gitCall({"add", "a b.txt"}, false);
    EXPECT_EQ(outputLines(), QStringList{"  $ git add a b.txt"});
    ws->clearOutput();

    gitCall({"fail"}, false);
    EXPECT_EQ(outputLines(), (QStringList{"E $ git fail  → código 128", "E salida", "E fatal: algo salió mal"}));
    ws->clearOutput();

    // A name or a message among the arguments stays in the command's row, as it is.
    gitCall({"commit", "-m", "título\n\n$ git push", "--", "a\rb\u202E.txt", "ñandú", "שלום.txt"}, false);
    EXPECT_EQ(outputLines(), QStringList{"  $ git commit -m título\u240A\u240A$ git push -- a\u240Db<U+202E>.txt ñandú שלום.txt"});
    ws->clearOutput();

    // A network command shows its output even when it succeeds, so more rows than the command's
    // own are expected.
    gitCall({"push"}, true);
    EXPECT_EQ(outputLines().first(), QStringLiteral("  $ git push"));
    EXPECT_GT(outputLines().size(), 1);
    ws->clearOutput();

    // Without a root the callback runs before git() returns, which is why nothing waits here, and
    // no row is echoed.
    GitManager none(*ws, prefs, false);
    std::optional<GitResult> result;
    none.git({"status"}, {}, false, [&](const GitResult &r) { result = r; });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, -1);
    EXPECT_EQ(result->err(), QStringLiteral("No hay repositorio"));
    EXPECT_TRUE(ws->output().empty());
}

TEST_F(GitRunnerTest, NetworkCommandsGetTheOriginsCredentialsAndNoHelperMayKeepThem)
{
    useFakeGit();
    QStringList asked;
    GitServices::shared().credentialEnvironment = [&](const QString &url) {
        asked << url;
        return QMap<QString, QString>{{"ZUDEZAR_ASKPASS_USER", "ana"},
                                      {"ZUDEZAR_ASKPASS_SECRET", "tok"},
                                      {"ZUDEZAR_ASKPASS_URL", "https://github.com"}};
    };
    const QStringList out = lines(gitCall({"push"}, true).outData);
    // A push asks for the address it goes to, and no program git starts finds the token in its
    // environment or gets it asking in git's words: only git's own remote helper would.
    EXPECT_EQ(asked, QStringList{"https://github.com/owner/push.git"});
    // The option goes before the subcommand, where git reads its own options. An empty
    // credential.helper clears the helpers configured so far, so none of them is offered the token
    // to store.
    EXPECT_EQ(out.mid(0, 3), (QStringList{"arg:-c", "arg:credential.helper=", "arg:push"}));
    // Only the socket's name: the helper learns nothing else from the environment.
    QStringList named;
    for (const QString &line : out)
        if (line.startsWith("ZUDEZAR_ASKPASS_"))
            named << line.section(u'=', 0, 0);
    EXPECT_EQ(named, QStringList{"ZUDEZAR_ASKPASS_SOCKET"});
    EXPECT_FALSE(out.contains("leaked"));
    EXPECT_EQ(out.mid(out.size() - 3), (QStringList{"read:", "askpass:", "askpass:"}));
    // The echoed row leaves out the added option, although the process did receive it.
    EXPECT_EQ(ws->output().front().text, QStringLiteral("$ git push"));

    asked.clear();
    // A pull reads from the remote, so the address asked about is the fetch one: the fake gives
    // repo.git when --push is absent.
    gitCall({"pull"}, true);
    EXPECT_EQ(asked, QStringList{"https://github.com/owner/repo.git"});

    const QStringList local = lines(gitCall({"commit"}, false).outData);
    EXPECT_EQ(local.first(), QStringLiteral("arg:commit"));
    EXPECT_FALSE(local.join('\n').contains("ZUDEZAR_ASKPASS"));

    // An empty map means no credentials, and the command then runs without the extra option. This
    // hook also replaces the one that holds a reference to the local list.
    GitServices::shared().credentialEnvironment = [](const QString &) { return QMap<QString, QString>(); };
    EXPECT_EQ(lines(gitCall({"fetch"}, true).outData).first(), QStringLiteral("arg:fetch"));
}

TEST_F(GitRunnerTest, PerformAlertsWithErrorOrOutputAndRefreshes)
{
    useFakeGit();
    TestSupport::ScriptedAlerts alerts;
    // Two answers for the two failing commands; the successful one at the end raises no alert.
    alerts.answer(0).answer(0);
    bool busyDuring = false;
    git->perform("Título", {"fail"}, false, {}, [&](bool) {});
    busyDuring = git->busy();
    EXPECT_TRUE(busyDuring);
    ASSERT_TRUE(waitUntil([&] { return !git->busy(); }));
    EXPECT_EQ(git->lastError(), QStringLiteral("fatal: algo salió mal"));
    // This command writes nothing to stderr, so the alert falls back to its stdout, trimmed of the
    // surrounding spaces.
    EXPECT_EQ(await([&](auto done) { git->perform("Otro", {"failquiet"}, false, {}, done); }), false);
    ASSERT_EQ(alerts.asked().size(), 2u);
    EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("Título"));
    EXPECT_EQ(alerts.asked()[0].message, QStringLiteral("fatal: algo salió mal"));
    EXPECT_EQ(alerts.asked()[1].message, QStringLiteral("solo salida"));
    EXPECT_EQ(await([&](auto done) { git->perform("Bien", {"add"}, false, {}, done); }), true);
    EXPECT_EQ(git->lastError(), std::nullopt);
}

TEST_F(GitRunnerTest, AHangingGitKeepsBusyButBlocksNothingElse)
{
    // "hang" loops for as long as the hold file exists, so the test decides when it ends by
    // deleting the file. Other subcommands return at once.
    writeScript(path("bin/git"), subcommandFunction + "case \"$(subcommand \"$@\")\" in rev-parse) pwd ;; hang) while [ -f '" + path("hold").toUtf8()
                                     + "' ]; do sleep 0.05; done ;; esac\n");
    GitManager::setGitPath(path("bin/git"));
    QDir().mkpath(path("repo"));
    openRepository(path("repo"));
    writeFile(path("hold"), "");
    std::optional<bool> finished;
    git->perform("Colgado", {"hang"}, false, {}, [&](bool ok) { finished = ok; });
    EXPECT_TRUE(git->busy());
    refresh(); // other git runs still come back
    TestSupport::flushEvents();
    EXPECT_TRUE(git->busy());
    EXPECT_FALSE(finished.has_value());
    QFile::remove(path("hold"));
    ASSERT_TRUE(waitUntil([&] { return finished.has_value(); }));
    EXPECT_TRUE(*finished);
    EXPECT_FALSE(git->busy());
}

TEST_F(GitRunnerTest, InstallFillsTheHooksOfTheParts)
{
    git->install();
    EXPECT_TRUE(FileServices::shared().fileSaved);
    EXPECT_TRUE(FileServices::shared().repositoryChanged);
    EXPECT_TRUE(ws->hooks.refreshGitGutter);
    EXPECT_EQ(WindowServices::shared().git, git.get());
    // These services are shared by the process and outlive this test's model and workspace, so
    // what install put there is taken out again; a later call would otherwise reach destroyed
    // objects.
    FileServices::shared().fileSaved = nullptr;
    FileServices::shared().repositoryChanged = nullptr;
    WindowServices::shared().git = &GitStatusSource::inert();
    FileExplorer::shared().setGitRefresh(nullptr);
}
