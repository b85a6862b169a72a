// The askpass helper's secret goes through a named pipe that answers the prompts it is for, once,
// and gives nothing to a program that merely reads it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "Settings/AppPaths.h"
#include "Settings/AskpassPipe.h"
#include "support/EventLoop.h"

using namespace std::chrono_literals;
using TestSupport::waitUntil;

namespace {

// What a reader of `path` gets within `wait`, up to the first line feed.
QByteArray readLine(const QByteArray &path, std::chrono::milliseconds wait = 2s)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return "(no pipe)";
    QByteArray got;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!got.endsWith('\n') && std::chrono::steady_clock::now() < deadline) {
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            got.append(buffer, n);
        else
            std::this_thread::sleep_for(5ms);
    }
    ::close(fd);
    return got;
}

// The helper's answer to `prompt` with `environment` added to ours.
QByteArray askpass(const QString &prompt, const QMap<QString, QString> &environment)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : env.keys())
        if (name.startsWith("ZUDEZAR_ASKPASS_"))
            env.remove(name);
    for (auto it = environment.begin(); it != environment.end(); ++it)
        env.insert(it.key(), it.value());
    p.setProcessEnvironment(env);
    p.start(AppPaths::askpass(), {prompt});
    EXPECT_TRUE(p.waitForFinished(5000)) << prompt.toStdString();
    EXPECT_EQ(p.exitCode(), 0);
    return p.readAllStandardOutput();
}

AskpassPipe::Prompts sshPassword(const QByteArray &secret)
{
    AskpassPipe::Prompts prompts;
    prompts.secret = secret;
    prompts.exact = {"ana@host's password: "};
    return prompts;
}

QMap<QString, QString> helperEnvironment(const std::shared_ptr<AskpassPipe> &pipe)
{
    return {{"ZUDEZAR_ASKPASS_PIPE", QFile::decodeName(pipe->path())}};
}

}

TEST(AskpassPipe, AReaderGetsNothingAndTheHelperGetsTheSecretOnce)
{
    const auto pipe = AskpassPipe::serve(sshPassword("s3 cr;et"));
    ASSERT_TRUE(pipe);
    const QString path = QFile::decodeName(pipe->path());
    EXPECT_EQ(QFileInfo(path).absolutePath(), AppPaths::support());
    struct stat st {};
    ASSERT_EQ(::stat(pipe->path().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, mode_t(0600));

    // Whoever opens the pipe first reads nothing, and the secret stays for the helper.
    EXPECT_EQ(readLine(pipe->path(), 300ms), QByteArray());
    // A request naming something else than a pipe beside ours gets nothing written to it.
    const QByteArray planted = pipe->path() + ".plain";
    QFile(QFile::decodeName(planted)).open(QIODevice::WriteOnly);
    for (const QByteArray &reply : {planted, QByteArray("/tmp/elsewhere"), pipe->path() + "./x"}) {
        const int fd = ::open(pipe->path().constData(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const QByteArray request = reply + "\nana@host's password: " + '\0';
        EXPECT_EQ(::write(fd, request.constData(), size_t(request.size())), ssize_t(request.size()));
        ::close(fd);
    }
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(QFileInfo(QFile::decodeName(planted)).size(), 0);
    QFile::remove(QFile::decodeName(planted));

    EXPECT_EQ(askpass("ana@host's password: ", helperEnvironment(pipe)), "s3 cr;et\n");
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(path); }, 2000));
    EXPECT_EQ(askpass("ana@host's password: ", helperEnvironment(pipe)), QByteArray());
    // The helper's own pipes are gone with their answers.
    EXPECT_TRUE(QDir(AppPaths::support()).entryList({QFileInfo(path).fileName() + ".*"}, QDir::Files | QDir::System | QDir::Hidden).isEmpty());
}

TEST(AskpassPipe, GoesWhenStoppedOrItsTimeIsUp)
{
    const auto stopped = AskpassPipe::serve(sshPassword("uno"));
    ASSERT_TRUE(stopped);
    stopped->stop();
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(QFile::decodeName(stopped->path())); }, 2000));
    EXPECT_EQ(askpass("ana@host's password: ", helperEnvironment(stopped)), QByteArray());

    const auto expired = AskpassPipe::serve(sshPassword("dos"), 100ms);
    ASSERT_TRUE(expired);
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(QFile::decodeName(expired->path())); }, 2000));
}

TEST(AskpassPipe, HandOverTakesGitsValuesOutOfTheEnvironment)
{
    ChildEnvironment env;
    env.set(AskpassPipe::secretVariable, "tok");
    env.set(AskpassPipe::userVariable, "ana");
    env.set(AskpassPipe::addressVariable, "https://github.com");
    env.set("KEEP", "1");
    const auto pipe = AskpassPipe::handOver(env);
    ASSERT_TRUE(pipe);
    for (const char *name : {AskpassPipe::secretVariable, AskpassPipe::userVariable, AskpassPipe::addressVariable})
        EXPECT_FALSE(env.contains(name)) << name;
    EXPECT_EQ(env.value(AskpassPipe::pipeVariable), pipe->path());
    EXPECT_EQ(env.value("KEEP"), QByteArray("1"));
    for (const QByteArray &entry : env.entries())
        EXPECT_FALSE(entry.contains("tok")) << entry.constData();
    EXPECT_EQ(askpass("Password for 'https://github.com': ", helperEnvironment(pipe)), "tok\n");

    // No secret, or a secret for no address: no pipe at all.
    const struct {
        std::optional<QByteArray> secret, address;
    } none[] = {{std::nullopt, QByteArray("https://github.com")},
                {QByteArray(""), QByteArray("https://github.com")},
                {QByteArray("tok"), std::nullopt},
                {QByteArray("tok"), QByteArray("")}};
    for (const auto &c : none) {
        ChildEnvironment without;
        if (c.secret)
            without.set(AskpassPipe::secretVariable, *c.secret);
        if (c.address)
            without.set(AskpassPipe::addressVariable, *c.address);
        without.set(AskpassPipe::pipeVariable, "/somewhere/else");
        EXPECT_FALSE(AskpassPipe::handOver(without));
        for (const char *name : {AskpassPipe::secretVariable, AskpassPipe::addressVariable, AskpassPipe::pipeVariable})
            EXPECT_FALSE(without.contains(name)) << name;
    }
}

// Each prompt gets the answer its rules give, and nothing else; the secret goes once, and a
// prompt that gets nothing leaves it for the prompt it is for.
TEST(AskpassPipe, TheHelperIsAnsweredOnlyThePromptsTheValuesAreFor)
{
    AskpassPipe::Prompts git;
    git.secret = "-n $(x)";
    git.gitAddress = "https://github.com";
    git.user = "ana";
    const AskpassPipe::Prompts ssh = sshPassword("-n $(x)");
    const QByteArray gitPassword = "Password for 'https://github.com': ";
    const struct {
        const char *what;
        const AskpassPipe::Prompts *prompts;
        QString prompt;
        QByteArray first;
        bool secretLeft; // the prompt the secret is for still gets it
    } cases[] = {
        {"ssh's prompt for the account", &ssh, "ana@host's password: ", "-n $(x)\n", false},
        {"a jump host's prompt", &ssh, "jz81@host's password: ", "", true},
        {"another host's", &ssh, "ana@host2's password: ", "", true},
        {"a key passphrase", &ssh, "Enter passphrase for key '/home/ana/.ssh/id_ed25519': ", "", true},
        {"a host key question", &ssh, "Are you sure you want to continue connecting (yes/no/[fingerprint])? ", "", true},
        {"a bare password prompt", &ssh, "Password: ", "", true},
        {"git's password prompt", &git, "Password for 'https://ana@github.com': ", "-n $(x)\n", false},
        {"git's user name prompt", &git, "Username for 'https://github.com': ", "ana\n", true},
        {"another address", &git, "Password for 'https://example.org': ", "", true},
        {"a longer host", &git, "Password for 'https://github.com.example.org': ", "", true},
        {"a path", &git, "Username for 'https://github.com/owner': ", "", true},
        {"plain http", &git, "Password for 'http://github.com': ", "", true},
        {"a user that hides another host", &git, "Password for 'https://evil.example/x@github.com': ", "", true},
        {"ssh's prompt to git's values", &git, "git@github.com's password: ", "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto pipe = AskpassPipe::serve(*c.prompts);
        ASSERT_TRUE(pipe);
        EXPECT_EQ(askpass(c.prompt, helperEnvironment(pipe)), c.first);
        const QString own = c.prompts == &ssh ? QString("ana@host's password: ") : QString::fromUtf8(gitPassword);
        EXPECT_EQ(askpass(own, helperEnvironment(pipe)), c.secretLeft ? QByteArray("-n $(x)\n") : QByteArray());
        pipe->stop();
    }
    EXPECT_EQ(askpass("Password: ", {}), QByteArray());
}

// A run killed while a pipe waited for its reader leaves the name: the next start removes it,
// and only such pipes of this user's.
TEST(AskpassPipe, ThePipesAKilledRunLeftGoAtTheNextStart)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const auto fifo = [&](const char *name) { EXPECT_EQ(::mkfifo((folder + '/' + name).constData(), 0600), 0); };
    fifo(".askpass-3k9z1");
    fifo(".askpass-0");
    fifo("otra-tuberia");
    QFile file(dir.filePath(".askpass-notas"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_EQ(::symlink((folder + "/.askpass-0").constData(), (folder + "/.askpass-enlace").constData()), 0);

    EXPECT_EQ(AskpassPipe::removeLeftovers(dir.path()), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{".askpass-enlace", ".askpass-notas", "otra-tuberia"}));
    // No folder: nothing to remove.
    EXPECT_EQ(AskpassPipe::removeLeftovers(dir.path() + "/nada"), 0);
}

// ssh in a terminal: a prompt the secret is not for is asked there instead of answered.
TEST(AskpassPipe, APromptTheSecretIsNotForIsAskedOnTheTerminal)
{
    const auto pipe = AskpassPipe::serve(sshPassword("s3 cr;et"));
    ASSERT_TRUE(pipe);
    QString helper = AppPaths::askpass();
    helper.replace("'", "'\\''");
    const QString question = "Are you sure you want to continue connecting (yes/no/[fingerprint])? ";
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZUDEZAR_ASKPASS_PIPE", QFile::decodeName(pipe->path()));
    p.setProcessEnvironment(env);
    p.start("script", {"-qec", "'" + helper + "' '" + question + "'", "/dev/null"});
    ASSERT_TRUE(p.waitForStarted(5000));
    p.write("yes\n");
    ASSERT_TRUE(p.waitForFinished(5000));
    const QByteArray shown = p.readAllStandardOutput();
    EXPECT_TRUE(shown.contains(question.toUtf8())) << shown.constData();
    EXPECT_TRUE(shown.endsWith("yes\r\n")) << shown.constData();
    EXPECT_FALSE(shown.contains("s3 cr;et"));
    // The secret is still there for its own prompt.
    EXPECT_EQ(askpass("ana@host's password: ", helperEnvironment(pipe)), "s3 cr;et\n");
}
