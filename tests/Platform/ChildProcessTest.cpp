/*
 * Runs real programs, mostly small shell scripts, and checks what comes back from them. run()
 * takes a ChildSpec and optional input, waits for the end and returns a ChildResult with the
 * status, both outputs and any time-out or start error. start() instead returns a live child that
 * the test drives itself: write, read, close its input, then wait. The tests also change state of
 * the whole process, such as signal handlers, environment variables and a spare descriptor, and
 * the ones that must not leak into later tests are put back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "Platform/ChildProcess.h"
#include "Platform/FileOperations.h"
#include "Platform/PathBytes.h"

namespace {

// With sh -c, the first word after the script becomes $0. The extra "sh" fills that place, so args
// start at $1 and "$@" holds exactly them.
ChildSpec shell(const QString &script, const QStringList &args = {})
{
    return {QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), script, QStringLiteral("sh")} + args, {}, {}};
}

}

TEST(ChildProcess, EachArgumentArrivesWhole)
{
    // Each argument would break under a different mistake: splitting at spaces, reading it as an
    // option, cutting at a line break, expansion by a shell, dropping empty strings, or a wrong
    // encoding. The script's "for a" without a list walks "$@", and the brackets show where each
    // argument starts and ends.
    const QStringList args{QStringLiteral("two words"), QStringLiteral("-n"), QStringLiteral("line\nbreak"),
                           QStringLiteral("$HOME;`id`"), QString(), QStringLiteral("ñandú")};
    const ChildResult r = ChildProcess::run(shell(QStringLiteral("for a; do printf '[%s]' \"$a\"; done"), args));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(QString::fromUtf8(r.out), QStringLiteral("[two words][-n][line\nbreak][$HOME;`id`][][ñandú]"));
}

// A file name that is not UTF-8 (PathBytes) reaches the child as its own bytes.
TEST(ChildProcess, ArgumentsKeepTheBytesOfNamesThatAreNotUtf8)
{
    const ChildResult r = ChildProcess::run(shell(QStringLiteral("printf %s \"$1\""), {PathBytes::fromBytes("a\xff.txt")}));
    EXPECT_EQ(r.out, QByteArray("a\xff.txt"));
}

// A child that never ends, and a grandchild that holds its pipes, end with the time limit; a
// child that ends in time is untouched.
TEST(ChildProcess, TimeLimitEndsTheWholeGroup)
{
    struct Case {
        const char *script;
        bool timesOut;
    };
    // Each script prints the process id to look for later: $! is the sleeping grandchild, $$ the
    // shell itself. In the second row no pipe is left open, so reaching the end of the output must
    // not be taken for the end of the child.
    const Case cases[] = {
        {"sleep 600 & echo $!; wait", true},         // the grandchild keeps the pipes open
        {"sleep 600 >/dev/null 2>&1 & echo $!; exec 1>&- 2>&-; wait", true}, // pipes closed, still running
        {"echo $$", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        ChildSpec spec = shell(QString::fromLatin1(c.script));
        // The short limit is sure to pass during a sleep of 600 seconds, while the long one leaves
        // a slow machine ample time to finish the echo.
        spec.timeLimitMs = c.timesOut ? 300 : 60 * 1000;
        const ChildResult r = ChildProcess::run(spec);
        EXPECT_EQ(r.timedOut, c.timesOut);
        EXPECT_EQ(r.status, c.timesOut ? 128 + SIGKILL : 0);
        // The id was printed before the limit passed, so this also shows that output gathered up
        // to a time-out is kept. A missing id would read as 0 and stop the test here.
        const pid_t left = pid_t(r.out.trimmed().toInt());
        ASSERT_GT(left, 0);
        if (!c.timesOut)
            continue;
        // Gone, or a zombie waiting for its new parent.
        const auto gone = [left] {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(left));
            if (!stat.open(QIODevice::ReadOnly))
                return true;
            // The line reads "pid (name) state ...", and the name may itself hold spaces or
            // parentheses. Looking for the last ')' and skipping two characters lands on the state
            // letter whatever the name is.
            const QByteArray line = stat.readAll();
            return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
        };
        // The grandchild is not this process's own child, so it cannot be waited for. Its state is
        // polled for about five seconds at most, 500 times 10 ms.
        for (int i = 0; i < 500 && !gone(); ++i)
            ::usleep(10 * 1000);
        EXPECT_TRUE(gone());
    }
}

TEST(ChildProcess, StandardInputIsClosedWithoutInputAndFedWithIt)
{
    // cat ends only when its input does, so this run would hang if the child were left with an
    // open input.
    const ChildResult empty = ChildProcess::run({QStringLiteral("cat"), {}, {}, {}});
    EXPECT_EQ(empty.status, 0);
    EXPECT_TRUE(empty.out.isEmpty());

    const ChildResult fed = ChildProcess::run({QStringLiteral("cat"), {}, {}, {}}, QByteArray("uno\ndos"));
    EXPECT_EQ(fed.out, QByteArray("uno\ndos"));
}

TEST(ChildProcess, MegabytesOnEveryPipeNeverStall)
{
    // The child writes megabytes to both outputs before it reads a byte of its megabytes of input.
    const QByteArray input(3 * 1024 * 1024, 'i');
    // A pipe holds far less than these amounts. If the parent wrote all its input before reading,
    // or drained one output before the other, both sides would block for good.
    const ChildResult r = ChildProcess::run(
        shell(QStringLiteral("head -c 3000000 /dev/zero; head -c 2000000 /dev/zero >&2; wc -c")), input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err.size(), 2000000);
    // The output is 3000000 zero bytes followed by the count from wc, so cutting off the first
    // part leaves the number of input bytes that arrived, 3145728.
    ASSERT_GE(r.out.size(), 3000000);
    EXPECT_EQ(r.out.mid(3000000).trimmed(), QByteArray::number(input.size()));
}

// Output handed on as it comes arrives whole and in order, none of it kept, while the error
// output is still gathered.
TEST(ChildProcess, OutputHandedOnAsItComesIsNeverKept)
{
    // Each pass prints four digits and a zero padded to 996, so every record is 1000 bytes long
    // and record i starts at i * 1000. Record 499, for instance, must show "0499" at byte 499000,
    // which reveals any lost or reordered piece.
    ChildSpec spec = shell(QStringLiteral("i=0; while [ $i -lt 3000 ]; do printf '%04d%0996d' $i 0; i=$((i+1)); done; "
                                          "echo warned >&2"));
    QByteArray seen;
    int pieces = 0;
    spec.output = [&](QByteArrayView piece) {
        seen.append(piece);
        ++pieces;
    };
    const ChildResult r = ChildProcess::run(spec);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err, "warned\n");
    ASSERT_EQ(seen.size(), 3000 * 1000);
    EXPECT_GT(pieces, 1);
    for (int i = 0; i < 3000; i += 499)
        EXPECT_EQ(seen.mid(i * 1000, 4), QByteArray::number(i).rightJustified(4, '0')) << i;
}

TEST(ChildProcess, InputTheChildNeverReadsIsDropped)
{
    std::signal(SIGPIPE, SIG_DFL); // a write to the closed pipe must not end the test program
    // Eight megabytes do not fit in a pipe, so input is still left to write when the child exits.
    const ChildResult r = ChildProcess::run({QStringLiteral("true"), {}, {}, {}}, QByteArray(8 * 1024 * 1024, 'x'));
    EXPECT_EQ(r.status, 0);
}

TEST(ChildProcess, ExitStatusesAndSignals)
{
    EXPECT_EQ(ChildProcess::run(shell(QStringLiteral("exit 3"))).status, 3);
    // Death by a signal is reported the way a shell does it, as 128 plus the signal number.
    EXPECT_EQ(ChildProcess::run(shell(QStringLiteral("kill -TERM $$"))).status, 128 + SIGTERM);
}

TEST(ChildProcess, OutputBytesAreKeptAsTheyCame)
{
    const ChildResult r = ChildProcess::run(shell(QStringLiteral("printf 'a\\351b\\000c'")));
    // The length is given because the text holds a zero byte, and the literal is split because the
    // b would otherwise be read as part of the hex escape.
    EXPECT_EQ(r.out, QByteArray("a\xe9" "b\0c", 5));
}

TEST(ChildProcess, FailureToStartGivesMinusOneAndTheReason)
{
    const ChildResult missing = ChildProcess::run({QStringLiteral("/nonexistent/git"), {}, {}, {}});
    EXPECT_EQ(missing.status, -1);
    EXPECT_EQ(missing.startErrno, ENOENT);
    EXPECT_EQ(missing.startError, FileOperations::errorText(ENOENT));
    EXPECT_TRUE(missing.out.isEmpty());

    // The program exists but its working folder does not, and that too must count as a failure to
    // start, not as an exit status of the program.
    const ChildResult noFolder = ChildProcess::run({QStringLiteral("true"), {}, {}, QStringLiteral("/nonexistent/folder")});
    EXPECT_EQ(noFolder.status, -1);
    EXPECT_EQ(noFolder.startErrno, ENOENT);

    QString error;
    EXPECT_EQ(ChildProcess::start({QStringLiteral("/nonexistent/ssh"), {}, {}, {}}, &error), nullptr);
    EXPECT_EQ(error, FileOperations::errorText(ENOENT));
}

TEST(ChildProcess, EnvironmentAndWorkingFolder)
{
    QTemporaryDir dir;
    qputenv("ZUDEZAR_CHILD_TEST_KEEP", "kept");
    qputenv("ZUDEZAR_CHILD_TEST_DROP", "dropped");
    ChildEnvironment env = ChildEnvironment::inherited();
    // The prefix matches the DROP variable but neither KEEP nor NEW. The script's ${...-unset}
    // prints "unset" only for a variable that is absent, so one left empty would fail the test.
    env.unsetPrefixed("ZUDEZAR_CHILD_TEST_D");
    env.set("ZUDEZAR_CHILD_TEST_NEW", "a=b c");
    const ChildResult r = ChildProcess::run(
        {QStringLiteral("/bin/sh"),
         {QStringLiteral("-c"), QStringLiteral("pwd; echo \"$ZUDEZAR_CHILD_TEST_KEEP|${ZUDEZAR_CHILD_TEST_DROP-unset}|$ZUDEZAR_CHILD_TEST_NEW\"")},
         env,
         dir.path()});
    EXPECT_EQ(QString::fromUtf8(r.out), QDir(dir.path()).canonicalPath() + QStringLiteral("\nkept|unset|a=b c\n"));
    qunsetenv("ZUDEZAR_CHILD_TEST_KEEP");
    qunsetenv("ZUDEZAR_CHILD_TEST_DROP");
}

TEST(ChildProcess, OnlyTheStandardStreamsAndDefaultSignalsReachTheChild)
{
    const int stray = ::fcntl(0, F_DUPFD, 60); // inherited by exec unless the spawn closes it
    ASSERT_GE(stray, 60);
    // An ignored signal stays ignored across exec, so the child gets the default back only if the
    // spawn resets it. The old handler is restored right after the run.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    // `yes` ends quietly by SIGPIPE when the reader goes; ignoring it would print an error.
    const ChildResult r = ChildProcess::run(shell(QStringLiteral("ls /proc/self/fd; yes | head -n 1 >/dev/null")));
    std::signal(SIGPIPE, previous);
    ::close(stray);
    EXPECT_FALSE(r.out.split('\n').contains(QByteArray::number(stray))) << r.out.constData();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();
}

TEST(ChildProcess, StartedChildKeepsItsPipesOpen)
{
    auto child = ChildProcess::start({QStringLiteral("cat"), {}, {}, {}});
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(child->writeAll("ping\n"));
    char buffer[16] = {};
    ssize_t got = 0;
    // A read from a pipe may return part of the data, so it is repeated until the five bytes of
    // "ping\n" are in.
    while (got < 5) {
        const ssize_t n = ::read(child->stdoutFd(), buffer + got, sizeof buffer - size_t(got));
        ASSERT_GT(n, 0);
        got += n;
    }
    EXPECT_EQ(QByteArray(buffer, int(got)), QByteArray("ping\n"));
    // An empty tryWait means the child still runs. Closing its input is what ends cat, so it must
    // come before wait(), or the wait would never return. The second wait() gives the same status
    // again, and writing after the close fails.
    EXPECT_FALSE(child->tryWait().has_value());
    child->closeStdin();
    EXPECT_EQ(child->wait(), 0);
    EXPECT_EQ(child->wait(), 0);
    EXPECT_FALSE(child->writeAll("late"));
}

TEST(ChildProcess, DroppingARunningChildEndsIt)
{
    auto child = ChildProcess::start({QStringLiteral("sleep"), {QStringLiteral("600")}, {}, {}});
    ASSERT_NE(child, nullptr);
    // The id is taken first, since the object is gone after the reset. Signal 0 sends nothing and
    // only asks whether the process exists.
    const pid_t pid = child->pid();
    child.reset();
    EXPECT_NE(::kill(pid, 0), 0); // reaped, not a zombie
}
