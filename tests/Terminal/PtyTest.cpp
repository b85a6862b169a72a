/*
 * Starts real /bin/sh children on a Pty and checks what they receive, how they are signalled and
 * how they end. A test usually builds a spec with shell(), starts it, and reads the master with
 * readUntil() up to a marker or the end. The exit status comes separately from the end of output,
 * so it is polled with tryReap() afterwards. Where the Pty has been hung up or destroyed,
 * processGone() asks the kernel about the pid instead. The waits in these helpers have time
 * limits, so a stuck child fails a test rather than blocking it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "Platform/Pty.h"

namespace {

// The environment is the whole of what the child gets: PATH lets it find the commands, and ZZ_ONLY
// is there to be recognised. Arguments appended after the script become $0 and onwards.
Pty::Spec shell(const QString &script, const QString &folder = {})
{
    Pty::Spec spec;
    spec.program = QStringLiteral("/bin/sh");
    spec.arguments = {QStringLiteral("-c"), script};
    spec.environment = {QStringLiteral("PATH=/usr/bin:/bin"), QStringLiteral("ZZ_ONLY=yes")};
    spec.folder = folder;
    spec.rows = 24;
    spec.columns = 80;
    return spec;
}

// Reads until `until` is in what came, the child's side closes, or 20 s pass.
QByteArray readUntil(Pty &pty, const QByteArray &until = {}, bool *ended = nullptr)
{
    QByteArray got;
    QElapsedTimer timer;
    timer.start();
    char buffer[4096];
    while (timer.elapsed() < 20000) {
        // The search covers everything read so far, so a marker split between two reads is still
        // found.
        if (!until.isEmpty() && got.contains(until))
            break;
        // The short timeout brings the loop back to its clock while the child is silent. The
        // result of poll is not needed, since the read tells the cases apart.
        pollfd p{pty.masterFd(), POLLIN, 0};
        ::poll(&p, 1, 100);
        const qint64 n = pty.read(buffer, sizeof buffer);
        // A negative count is the end, and zero only means nothing has come yet. The flag is never
        // set to false here, so callers initialise it.
        if (n < 0) {
            if (ended)
                *ended = true;
            break;
        }
        got.append(buffer, n);
    }
    return got;
}

// Signal 0 delivers nothing and only tests whether the pid exists.
bool processGone(pid_t pid)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            return true;
        ::usleep(10000);
    }
    return false;
}

}

TEST(Pty, ChildGetsItsArgumentsEnvironmentFolderAndATerminal)
{
    QTemporaryDir dir;
    // The expected output starts as "<ignored|yes||folder|": the field for HOME is empty because
    // it was not passed on.
    Pty::Spec spec = shell(QStringLiteral("printf '<%s|%s|%s|%s|' \"$0\" \"$ZZ_ONLY\" \"$HOME\" \"$(pwd)\"; "
                                          "test -t 0 && echo tty; stty size"),
                           dir.path());
    spec.arguments.append(QStringLiteral("ignored"));
    auto pty = Pty::start(spec);
    ASSERT_TRUE(pty);
    bool ended = false;
    const QByteArray out = readUntil(*pty, {}, &ended);
    EXPECT_TRUE(ended);
    // Exactly the environment given: no HOME of ours.
    EXPECT_TRUE(out.startsWith("<ignored|yes||" + QDir(dir.path()).canonicalPath().toUtf8() + "|")) << out.constData();
    EXPECT_TRUE(out.contains("tty")) << out.constData();
    EXPECT_TRUE(out.contains("24 80")) << out.constData();
    // The status stays empty until the child has been reaped. The loop allows 2000 tries 5 ms
    // apart, about 10 seconds.
    std::optional<int> status;
    for (int i = 0; i < 2000 && !status; ++i, ::usleep(5000))
        status = pty->tryReap();
    EXPECT_EQ(status, 0);
}

TEST(Pty, ArgumentZeroReachesTheChild)
{
    Pty::Spec spec;
    spec.program = QStringLiteral("/bin/sh");
    // sh -c names $0 after its next argument; the process's own command line shows the real one.
    spec.arguments = {QStringLiteral("-c"), QStringLiteral("tr '\\0' ' ' < /proc/$$/cmdline; echo")};
    // The kernel separates the arguments in cmdline with NUL bytes, which tr turns into spaces, so
    // the output begins "-login-name -c".
    spec.argumentZero = QStringLiteral("-login-name");
    auto pty = Pty::start(spec);
    ASSERT_TRUE(pty);
    EXPECT_TRUE(readUntil(*pty, "\n").startsWith("-login-name -c"));
}

TEST(Pty, MissingProgramFailsToStartWithAReason)
{
    Pty::Spec spec = shell({});
    spec.program = QStringLiteral("/nonexistent/zz-shell");
    QString error;
    // The failure to run the program must come back from start itself, as a null result with a
    // message, not as a child that exits at once.
    EXPECT_FALSE(Pty::start(spec, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Pty, MasterIsClosedInOtherChildren)
{
    auto pty = Pty::start(shell(QStringLiteral("sleep 30")));
    ASSERT_TRUE(pty);
    EXPECT_EQ(::fcntl(pty->masterFd(), F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
    // The child itself holds nothing but its three standard descriptors.
    auto probe = Pty::start(shell(QStringLiteral("ls /proc/self/fd | wc -l")));
    // The first Pty is still open here, so a master leaked into this child would raise the count
    // from 4 to 5.
    ASSERT_TRUE(probe);
    // ls itself opens one for the listing: 0, 1, 2 and that one.
    EXPECT_TRUE(readUntil(*probe, "\n").trimmed().endsWith("4")) << readUntil(*probe).constData();
}

TEST(Pty, ResizeReachesTheChild)
{
    // The trap is set before "ready" is printed, so the resize cannot arrive too early. The sleeps
    // are short because the shell runs a trap only between commands.
    auto pty = Pty::start(shell(QStringLiteral("trap 'stty size' WINCH; echo ready; while :; do sleep 0.05; done")));
    ASSERT_TRUE(pty);
    readUntil(*pty, "ready");
    ASSERT_TRUE(pty->setSize(33, 101));
    EXPECT_TRUE(readUntil(*pty, "33 101").contains("33 101"));
}

TEST(Pty, ControlCInterruptsTheForegroundCommand)
{
    // Whether the key comes before or after sleep starts, the interrupt ends the command.
    auto pty = Pty::start(shell(QStringLiteral("trap - INT; echo go; exec sleep 30")));
    ASSERT_TRUE(pty);
    readUntil(*pty, "go");
    // The terminal, not the Pty's own code, turns this byte into SIGINT for the foreground process
    // group.
    pty->write("\x03", 1);
    bool ended = false;
    const QByteArray rest = readUntil(*pty, {}, &ended);
    EXPECT_TRUE(ended);
    std::optional<int> status;
    for (int i = 0; i < 2000 && !status; ++i, ::usleep(5000))
        status = pty->tryReap();
    // Because of exec, sleep itself dies of the signal, and a death by signal is reported as 128
    // plus its number: 128 + 2 = 130.
    EXPECT_EQ(status, 128 + SIGINT);
}

TEST(Pty, HangUpEndsAChildThatIgnoresEndOfInputAndHangUp)
{
    // The loop ignores 0x04 (it never reads) and SIGHUP: only the later SIGKILL ends it.
    auto pty = Pty::start(shell(QStringLiteral("trap '' HUP; echo ready; while :; do sleep 0.05; done")));
    ASSERT_TRUE(pty);
    readUntil(*pty, "ready");
    // Taken before the hang-up, so that the process can still be looked for afterwards.
    const pid_t pid = pty->pid();
    pty->write("\x04", 1);
    pty->hangUp();
    EXPECT_EQ(pty->masterFd(), -1);
    // Gone and reaped: a zombie would still answer kill(pid, 0).
    EXPECT_TRUE(processGone(pid));
}

TEST(Pty, DestroyingARunningPtyReapsItsChild)
{
    // Declared outside the block so that it outlives the Pty, whose destructor runs at the closing
    // brace.
    pid_t pid;
    {
        auto pty = Pty::start(shell(QStringLiteral("sleep 30")));
        ASSERT_TRUE(pty);
        pid = pty->pid();
    }
    EXPECT_TRUE(processGone(pid));
}

TEST(Pty, ExitStatusAfterTheEnd)
{
    // A normal exit gives its own code, and SIGTERM gives 128 + 15 = 143.
    const struct {
        const char *script;
        int status;
    } cases[] = {{"exit 3", 3}, {"kill -TERM $$", 128 + SIGTERM}};
    for (const auto &c : cases) {
        auto pty = Pty::start(shell(QString::fromUtf8(c.script)));
        ASSERT_TRUE(pty);
        bool ended = false;
        readUntil(*pty, {}, &ended);
        EXPECT_TRUE(ended) << c.script;
        std::optional<int> status;
        for (int i = 0; i < 2000 && !status; ++i, ::usleep(5000))
            status = pty->tryReap();
        EXPECT_EQ(status, c.status) << c.script;
        EXPECT_TRUE(pty->reaped());
    }
}
