#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <poll.h>

#include "Platform/Pty.h"
#include "Platform/PtyReader.h"

namespace {

std::unique_ptr<Pty> startShell(const QString &script)
{
    Pty::Spec spec;
    spec.program = QStringLiteral("/bin/sh");
    spec.arguments = {QStringLiteral("-c"), script};
    spec.environment = {QStringLiteral("PATH=/usr/bin:/bin")};
    return Pty::start(spec);
}

}

TEST(PtyReader, HandsOverEverythingInOrderThenTheEnd)
{
    // Much more than the queue holds, taken in small pieces: the thread has to wait for room
    // and go on.
    auto pty = startShell(QStringLiteral("seq 1 100000"));
    ASSERT_TRUE(pty);
    PtyReader reader(pty->masterFd());
    QByteArray got;
    QElapsedTimer timer;
    timer.start();
    while (!reader.ended() && timer.elapsed() < 20000) {
        pollfd p{reader.notifyFd(), POLLIN, 0};
        ::poll(&p, 1, 100);
        reader.take(got, 1000);
    }
    ASSERT_TRUE(reader.ended());
    QByteArray expected;
    for (int i = 1; i <= 100000; ++i)
        expected += QByteArray::number(i) + "\r\n";
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected);
    // Nothing left to take, and nothing more to wake the main thread for than the end.
    EXPECT_EQ(reader.take(got, 1000), 0);
}

TEST(PtyReader, StopsWhileTheChildIsQuietSoTheMasterCanClose)
{
    auto pty = startShell(QStringLiteral("echo ready; exec sleep 30"));
    ASSERT_TRUE(pty);
    auto reader = std::make_unique<PtyReader>(pty->masterFd());
    QByteArray got;
    QElapsedTimer timer;
    timer.start();
    while (!got.contains("ready") && timer.elapsed() < 20000) {
        pollfd p{reader->notifyFd(), POLLIN, 0};
        ::poll(&p, 1, 100);
        reader->take(got, 1000);
    }
    ASSERT_TRUE(got.contains("ready"));
    reader.reset(); // joins the thread, which waits in poll
    EXPECT_FALSE(pty->reaped());
    pty->hangUp();
}
