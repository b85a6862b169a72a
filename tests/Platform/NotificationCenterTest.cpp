/*
 * Checks whom a post reaches and when: observers are picked by name, and by object where one was
 * given, for as long as the token from observe() is held. Handlers run inside post(), so counters
 * are read right after it; a post left for the next turn arrives only once events are processed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "Platform/NotificationCenter.h"

TEST(NotificationCenter, DeliversByNameAndObject)
{
    NotificationCenter center;
    int a = 0, b = 0, any = 0;
    int objA = 0, objB = 0;
    auto t1 = center.observe("X", &objA, [&](const Notification &) { ++a; });
    auto t2 = center.observe("X", &objB, [&](const Notification &) { ++b; });
    auto t3 = center.observe("X", [&](const Notification &n) { ++any; EXPECT_EQ(n.name, "X"); });
    // Of the four posts, the three named "X" reach the observer without an object, while those
    // bound to an object count only its own.
    center.post("X", &objA);
    center.post("X", &objB);
    center.post("X");
    center.post("Y", &objA);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(any, 3);
}

TEST(NotificationCenter, TokenRemovesObserver)
{
    NotificationCenter center;
    int count = 0;
    {
        auto token = center.observe("X", [&](const Notification &) { ++count; });
        center.post("X");
    }
    center.post("X");
    EXPECT_EQ(count, 1);
}

TEST(NotificationCenter, HandlerMayRemoveAnotherObserverDuringPost)
{
    NotificationCenter center;
    NotificationCenter::Token second;
    int secondCalls = 0;
    // Registered first, this handler drops the other's token mid-post; the zero below needs
    // delivery to heed removals made while it runs.
    auto first = center.observe("X", [&](const Notification &) { second.reset(); });
    second = center.observe("X", [&](const Notification &) { ++secondCalls; });
    center.post("X");
    EXPECT_EQ(secondCalls, 0);
}

TEST(NotificationCenter, PostOnNextTurnWaitsForTheEventLoop)
{
    NotificationCenter center;
    int count = 0;
    auto token = center.observe("X", [&](const Notification &) { ++count; });
    center.postOnNextTurn("X");
    EXPECT_EQ(count, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(count, 1);
}
