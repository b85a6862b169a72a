/*
 * Exercises handing work between threads: tasks on a serial worker, values destroyed on a release
 * thread, callbacks on the main thread, and a delayed call that can be replaced, cancelled or
 * fired. The test thread reads a worker's results after drain(), which waits for the queued tasks.
 * Callbacks bound for the main thread run only while its events are processed, so those tests pump
 * the loop before reading what the callbacks wrote.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/MainQueue.h"
#include "Platform/ReleaseElsewhere.h"
#include "Platform/SerialQueue.h"
#include "support/EventLoop.h"

using TestSupport::waitUntil;

TEST(SerialQueue, RunsTasksInOrderOnOneWorkerThread)
{
    SerialQueue queue("zudezar.test", 8 * 1024 * 1024);
    std::vector<int> order;
    std::atomic<int> onWorker{0};
    for (int i = 0; i < 100; ++i)
        queue.async([&, i] {
            // No lock is needed: one worker does the pushing, and the test reads the vector only
            // after drain().
            order.push_back(i);
            if (queue.isCurrent())
                ++onWorker;
        });
    queue.drain();
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_EQ(onWorker.load(), 100);
    EXPECT_FALSE(queue.isCurrent());
}

TEST(SerialQueue, LargeStackAllowsDeepRecursion)
{
    SerialQueue queue("zudezar.deep", 64 * 1024 * 1024);
    std::function<int(int)> depth = [&](int n) -> int {
        volatile char pad[1024];
        pad[0] = char(n);
        // Adding 1 after the inner call returns keeps each frame in use, and the volatile array
        // gives it its size. At n == 0 the pad holds 0, so depth(n) returns n.
        return n == 0 ? pad[0] : 1 + depth(n - 1);
    };
    int result = 0;
    queue.async([&] { result = depth(30000); }); // ~30 MB of frames: beyond a default 8 MB stack
    queue.drain();
    EXPECT_EQ(result, 30000);
}

// What is let go of elsewhere goes on the release thread, in the order handed over, never on
// the thread that let go of it; a copy still held there keeps it alive until that copy goes.
TEST(ReleaseElsewhere, ValuesGoOnTheReleaseThreadInOrder)
{
    struct Dropped {
        std::mutex mutex;
        std::vector<std::pair<int, std::thread::id>> order;
    };
    const auto dropped = std::make_shared<Dropped>();
    struct Value {
        Value(int id, std::shared_ptr<Dropped> to) : id(id), to(std::move(to)) {}
        ~Value()
        {
            const std::lock_guard lock(to->mutex);
            to->order.emplace_back(id, std::this_thread::get_id());
        }
        int id;
        // Shared ownership keeps the record alive for whichever value is destroyed last, on either
        // thread.
        std::shared_ptr<Dropped> to;
    };
    const std::shared_ptr<Value> kept = std::make_shared<Value>(0, dropped);
    ReleaseElsewhere::release(kept); // another copy stays here
    for (int i = 1; i <= 3; ++i)
        ReleaseElsewhere::release(std::make_shared<Value>(i, dropped));
    ReleaseElsewhere::queue().drain();
    {
        // Held for this block only: value 0 is destroyed as the test ends, and its destructor
        // takes the same mutex.
        const std::lock_guard lock(dropped->mutex);
        // Values 1 to 3 are gone, but not 0, which `kept` still holds; so index i has id i + 1.
        ASSERT_EQ(dropped->order.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(dropped->order[size_t(i)].first, i + 1);
            EXPECT_NE(dropped->order[size_t(i)].second, std::this_thread::get_id());
        }
    }
}

TEST(MainQueue, AsyncFromAWorkerRunsOnTheMainThread)
{
    SerialQueue queue("zudezar.test");
    std::atomic<bool> ran{false};
    bool onMain = false;
    queue.async([&] {
        MainQueue::async([&] {
            onMain = MainQueue::isMainThread();
            // Set last, so that once the wait sees it, onMain has its final value.
            ran = true;
        });
    });
    waitUntil([&] { return ran.load(); });
    EXPECT_TRUE(ran.load());
    EXPECT_TRUE(onMain);
}

TEST(DelayedCall, ScheduleReplacesThePendingWork)
{
    DelayedCall call;
    std::vector<int> fired;
    call.schedule(20, [&] { fired.push_back(1); });
    call.schedule(20, [&] { fired.push_back(2); });
    EXPECT_TRUE(call.isPending());
    waitUntil([&] { return !fired.empty(); });
    EXPECT_EQ(fired, std::vector<int>{2});
    EXPECT_FALSE(call.isPending());

    call.schedule(10, [&] { fired.push_back(3); });
    call.cancel();
    // Sleeps past the 10 ms without handling events, so a timer still pending would be due when
    // they are processed.
    QThread::msleep(30);
    QCoreApplication::processEvents();
    EXPECT_EQ(fired, std::vector<int>{2});

    call.schedule(100000, [&] { fired.push_back(4); });
    // Runs the pending work at once, within the call: the result is checked without turning the
    // event loop.
    call.fire();
    EXPECT_EQ(fired, (std::vector<int>{2, 4}));
}

TEST(MainQueue, DelaysOfTwoSecondsAndMoreNeverEndEarly)
{
    // Qt's default timers for such delays may fire up to 5% early; a caller waiting for a second
    // to be over on a server relies on the whole delay having passed.
    constexpr int delayMs = 2100;
    QElapsedTimer clock;
    clock.start();
    // -1 stands for not run yet, which the wait below tests for.
    std::atomic<qint64> fromMain{-1};
    std::atomic<qint64> fromWorker{-1};
    qint64 delayed = -1;
    MainQueue::after(delayMs, [&] { fromMain = clock.elapsed(); });
    SerialQueue queue("zudezar.test");
    queue.async([&] { MainQueue::after(delayMs, [&] { fromWorker = clock.elapsed(); }); });
    DelayedCall call;
    call.schedule(delayMs, [&] { delayed = clock.elapsed(); });
    ASSERT_TRUE(waitUntil([&] { return fromMain >= 0 && fromWorker >= 0 && delayed >= 0; }, 20000));
    // A timer 5% early could end at about 1995 ms, short of the 2100 asked for.
    EXPECT_GE(fromMain.load(), delayMs);
    EXPECT_GE(fromWorker.load(), delayMs);
    EXPECT_GE(delayed, delayMs);
}
