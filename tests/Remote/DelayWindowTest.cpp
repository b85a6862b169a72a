// The window of an upload's requests, driven by a simulated way to a server: a fixed delay there
// and back, and a server that takes one request at a time. Throughput is what the server could
// take; the queue is how long requests waited at the server, in requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "Remote/DelayWindow.h"

namespace {

struct SimulatedWay {
    double latencyMs;  // there and back, without the server's work
    double serviceMs;  // the server's work per request
    double jitterMs;   // at most this much more on a reply (a busy machine), 0 for none
};

struct SimulatedRun {
    double throughput; // share of what the server can take
    double queue;      // requests waiting at the server, on average over the second half
    int window;        // at the end
};

SimulatedRun simulate(const SimulatedWay &way, int requests = 800, int cap = 64)
{
    DelayWindow window(cap);
    std::mt19937 random(7);
    std::multimap<double, double> replies; // when it arrives -> when its request was sent
    double now = 0, serverFree = 0, waited = 0;
    int sent = 0, answered = 0, waits = 0;
    while (answered < requests) {
        while (sent < requests && int(replies.size()) < window.size()) {
            const double arrives = now + way.latencyMs / 2;
            const double starts = std::max(serverFree, arrives);
            if (sent >= requests / 2) {
                waited += starts - arrives;
                ++waits;
            }
            serverFree = starts + way.serviceMs;
            const double jitter = way.jitterMs * double(random() % 1000) / 1000.0;
            replies.emplace(serverFree + way.latencyMs / 2 + jitter, now);
            ++sent;
        }
        const auto first = replies.begin();
        now = first->first;
        window.replied(std::chrono::duration_cast<DelayWindow::Duration>(
            std::chrono::duration<double, std::milli>(now - first->second)));
        replies.erase(first);
        ++answered;
    }
    return {requests * way.serviceMs / now, waited / waits / way.serviceMs, window.size()};
}

TEST(DelayWindow, FillsTheWayWithoutQueueingAtTheServer)
{
    const struct {
        const char *what;
        SimulatedWay way;
        double leastThroughput;
        double mostQueue;
    } cases[] = {
        // The local server whose own work is the slow step: more in flight only waits there.
        {"near, slow server", {0.5, 1.3, 0}, 0.95, 2.5},
        {"near, fast server", {2, 0.3, 0}, 0.9, 4},
        // A distant server: many requests are on their way at once.
        {"far, slow line", {100, 25, 0}, 0.95, 4},
        {"far, moderate line", {50, 5, 0}, 0.9, 4},
        // Replies late at random do not shrink the window to a trickle.
        {"near, busy machine", {1, 0.5, 2}, 0.85, 4},
        {"far, busy machine", {50, 2.5, 10}, 0.8, 6},
    };
    for (const auto &c : cases) {
        const SimulatedRun o = simulate(c.way);
        EXPECT_GE(o.throughput, c.leastThroughput) << c.what;
        EXPECT_LE(o.queue, c.mostQueue) << c.what;
    }
}

TEST(DelayWindow, GrowsToItsCapWhereTheWayIsLongerThanTheCapCanFillAndStartsAtOne)
{
    EXPECT_EQ(DelayWindow(64).size(), 1);
    EXPECT_EQ(simulate({50, 0.5, 0}).window, 64);
    EXPECT_EQ(simulate({50, 0.5, 0}, 800, 8).window, 8);
    EXPECT_EQ(DelayWindow(0).size(), 1);
}

} // namespace
