#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <thread>

#include "Platform/SerialQueue.h"
#include "Platform/WorkerPool.h"
#include "Platform/WorkersAtExit.h"
#include "Platform/UrlOpener.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

using TestSupport::waitUntil;

TEST(WorkerPool, ATaskThatBlocksStallsNoOther)
{
    WorkerPool pool(QStringLiteral("zudezar.test"));
    std::mutex mutex;
    std::condition_variable cv;
    bool release = false;
    std::atomic<int> done{0};
    pool.async([&] {
        std::unique_lock lock(mutex);
        cv.wait(lock, [&] { return release; });
        ++done;
    });
    char name[16] = {};
    pool.async([&] {
        pthread_getname_np(pthread_self(), name, sizeof name);
        ++done;
    });
    EXPECT_TRUE(waitUntil([&] { return done.load() == 1; }));
    EXPECT_STREQ(name, "zudezar.test");
    EXPECT_EQ(pool.threadCount(), 2);
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    cv.notify_all();
    EXPECT_TRUE(waitUntil([&] { return done.load() == 2; }));
}

TEST(WorkerPool, IdleThreadsAreReusedAndEnd)
{
    // Idle long enough that a loaded machine cannot end the first thread before the second task
    // comes; one ending just then is still counted while a new one starts. The second task comes
    // once the first thread waits: until then it is busy, and a new thread would be right.
    WorkerPool pool(QStringLiteral("zudezar.test"), 3000);
    std::atomic<int> done{0};
    pool.async([&] { ++done; });
    EXPECT_TRUE(waitUntil([&] { return done.load() == 1 && pool.threadCount() == 1 && pool.idleCount() == 1; }));
    pool.async([&] { ++done; });
    EXPECT_TRUE(waitUntil([&] { return done.load() == 2; }));
    EXPECT_LE(pool.threadCount(), 1);
    EXPECT_TRUE(waitUntil([&] { return pool.threadCount() == 0; }));
}

TEST(WorkersAtExit, TheEndWaitsForEveryWorkersTasksButNotForever)
{
    // A pool's detached thread and a queue's both hold a task; a task queued behind the queue's
    // is waited for too.
    WorkerPool pool(QStringLiteral("zudezar.test"));
    SerialQueue queue(QStringLiteral("zudezar.test2"));
    std::mutex mutex;
    std::condition_variable cv;
    bool release = false;
    std::atomic<int> done{0};
    const auto blocked = [&] {
        std::unique_lock lock(mutex);
        cv.wait(lock, [&] { return release; });
        ++done;
    };
    pool.async(blocked);
    queue.async(blocked);
    queue.async([&] { ++done; });
    EXPECT_FALSE(WorkersAtExit::settle(std::chrono::milliseconds(50)));
    EXPECT_EQ(done.load(), 0);
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        cv.notify_all();
    });
    EXPECT_TRUE(WorkersAtExit::settle(std::chrono::seconds(60)));
    EXPECT_EQ(done.load(), 3);
    releaser.join();
}

TEST(UrlOpener, AnInstalledOpenerTakesThePlaceOfTheDesktop)
{
    TestSupport::RecordedUrls recorded;
    EXPECT_TRUE(UrlOpener::hasOpener());
    EXPECT_TRUE(UrlOpener::open(QUrl(QStringLiteral("https://example.org/a b"))));
    ASSERT_EQ(recorded.urls().size(), 1);
    EXPECT_EQ(recorded.urls().front().path(), QStringLiteral("/a b"));
}
