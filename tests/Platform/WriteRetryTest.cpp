// Writes of the program's own files that failed are tried again on their own: which failures
// waiting may mend, one try after another until the write lands, told when a failure begins and
// when it ends. The writers themselves are tried as one table in the application's tests.
#include <gtest/gtest.h>

#include <QString>

#include <atomic>
#include <cerrno>
#include <thread>

#include "Platform/WriteRetry.h"
#include "support/EventLoop.h"

TEST(WriteRetry, OnlyFailuresWaitingMayMendAreTriedAgain)
{
    const struct {
        int error;
        bool tried;
    } cases[] = {
        {ENOSPC, true}, {EDQUOT, true}, {EROFS, true}, {EIO, true}, {ENOENT, true}, {ENOTDIR, true},
        {EACCES, true}, {0, true}, {EILSEQ, false}, {ENAMETOOLONG, false}, {EFBIG, false}, {EINVAL, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error);
        const QString key = QStringLiteral("prueba %1").arg(c.error);
        int tries = 0;
        EXPECT_TRUE(WriteRetry::failed(key, c.error, [&] { ++tries; })); // a failure begins: told
        EXPECT_EQ(WriteRetry::waiting().contains(key), c.tried);
        WriteRetry::tryNow();
        EXPECT_EQ(tries, c.tried ? 1 : 0);
        WriteRetry::forget(key);
    }
    EXPECT_TRUE(WriteRetry::waiting().isEmpty());
}

// A write that keeps failing is tried again and again by the timer, whatever thread noted it,
// with no other call; the failure is told once, and its end once.
TEST(WriteRetry, AFailingWriteIsTriedUntilItLandsToldOnceEachWay)
{
    const QString key = QStringLiteral("disco lleno");
    std::atomic<int> tries{0};
    std::atomic<bool> room{false};
    std::atomic<int> beginnings{0};
    std::atomic<int> endings{0};
    std::function<void()> write;
    // What a writer does: writes, and notes how it went.
    write = [&] {
        ++tries;
        if (room) {
            endings += WriteRetry::landed(key) ? 1 : 0;
        } else if (WriteRetry::failed(key, ENOSPC, [&] { std::thread(write).join(); })) {
            ++beginnings;
        }
    };
    std::thread(write).join();
    EXPECT_EQ(beginnings, 1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tries >= 3; }));
    EXPECT_EQ(beginnings, 1);
    EXPECT_TRUE(WriteRetry::waiting().contains(key));
    room = true;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return endings > 0; }));
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(WriteRetry::waiting().contains(key));
    // A later write that lands says nothing: nothing had failed.
    EXPECT_FALSE(WriteRetry::landed(key));
    const int done = tries;
    TestSupport::flushEvents();
    EXPECT_EQ(tries, done);
}
