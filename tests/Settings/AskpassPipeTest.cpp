// The askpass helper's secret goes through a named pipe that gives it once, to its first reader.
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

// What a reader of `path` gets within two seconds, up to the first line feed.
QByteArray readLine(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return "(no pipe)";
    QByteArray got;
    const auto deadline = std::chrono::steady_clock::now() + 2s;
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

}

TEST(AskpassPipe, GivesTheSecretToItsFirstReaderOnly)
{
    const auto pipe = AskpassPipe::serve("s3 cr;et");
    ASSERT_TRUE(pipe);
    const QString path = QFile::decodeName(pipe->path());
    EXPECT_EQ(QFileInfo(path).absolutePath(), AppPaths::support());
    struct stat st {};
    ASSERT_EQ(::stat(pipe->path().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, mode_t(0600));

    EXPECT_EQ(readLine(pipe->path()), "s3 cr;et\n");
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(path); }, 2000));
    EXPECT_EQ(readLine(pipe->path()), "(no pipe)");
}

TEST(AskpassPipe, GoesWhenStoppedOrItsTimeIsUp)
{
    const auto stopped = AskpassPipe::serve("uno");
    ASSERT_TRUE(stopped);
    stopped->stop();
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(QFile::decodeName(stopped->path())); }, 2000));

    const auto expired = AskpassPipe::serve("dos", 100ms);
    ASSERT_TRUE(expired);
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(QFile::decodeName(expired->path())); }, 2000));
}

TEST(AskpassPipe, HandOverTakesTheSecretOutOfTheEnvironment)
{
    ChildEnvironment env;
    env.set(AskpassPipe::secretVariable, "tok");
    env.set("KEEP", "1");
    const auto pipe = AskpassPipe::handOver(env);
    ASSERT_TRUE(pipe);
    EXPECT_FALSE(env.contains(AskpassPipe::secretVariable));
    EXPECT_EQ(env.value(AskpassPipe::pipeVariable), pipe->path());
    EXPECT_EQ(env.value("KEEP"), QByteArray("1"));
    for (const QByteArray &entry : env.entries())
        EXPECT_FALSE(entry.contains("tok")) << entry.constData();
    EXPECT_EQ(readLine(pipe->path()), "tok\n");

    for (const QByteArray &none : {QByteArray(), QByteArray("")}) {
        ChildEnvironment without;
        if (!none.isNull())
            without.set(AskpassPipe::secretVariable, none);
        without.set(AskpassPipe::pipeVariable, "/somewhere/else");
        EXPECT_FALSE(AskpassPipe::handOver(without));
        EXPECT_FALSE(without.contains(AskpassPipe::secretVariable));
        EXPECT_FALSE(without.contains(AskpassPipe::pipeVariable));
    }
}

// The helper reads the secret only for a prompt it answers with it, and a second prompt gets
// nothing (at once: it does not wait for a secret that is gone).
TEST(AskpassPipe, TheHelperReadsItOnceForThePromptItAnswers)
{
    const QString address = "https://github.com";
    const struct {
        const char *what;
        QString url;
        QString prompt;
        QByteArray first;
        bool secretLeft; // a later password prompt for the address still gets it
    } cases[] = {
        {"a password prompt", "", "ana@host's password: ", "-n $(x)\n", false},
        {"a password for the address", address, "Password for 'https://ana@github.com': ", "-n $(x)\n", false},
        {"a user name", address, "Username for 'https://github.com': ", "ana\n", true},
        {"another address", address, "Password for 'https://example.org': ", "", true},
        {"an ssh question with an address", address, "Are you sure you want to continue connecting? ", "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto pipe = AskpassPipe::serve("-n $(x)");
        ASSERT_TRUE(pipe);
        QMap<QString, QString> env{{"ZUDEZAR_ASKPASS_USER", "ana"}, {"ZUDEZAR_ASKPASS_PIPE", QFile::decodeName(pipe->path())}};
        if (!c.url.isEmpty())
            env.insert("ZUDEZAR_ASKPASS_URL", c.url);
        EXPECT_EQ(askpass(c.prompt, env), c.first);
        const QString again = c.url.isEmpty() ? QString("Password: ") : "Password for '" + c.url + "': ";
        EXPECT_EQ(askpass(again, env), c.secretLeft ? QByteArray("-n $(x)\n") : QByteArray());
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
