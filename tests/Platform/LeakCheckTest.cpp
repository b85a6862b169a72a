// The leak checker must see leaks made anywhere in the program, inside a queued call too: the
// suppressions of system-library leaks name those libraries' own functions, not every stack
// that passes through Qt (which every queued call, timer and signal handler does).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "Platform/MainQueue.h"
#include "support/EventLoop.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZUDEZAR_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUDEZAR_LEAK_CHECKED 1
#endif
#endif

namespace {
int *volatile leaked = nullptr;
}

// Run only by the test below, in a process of its own.
TEST(LeakCheckProbe, LeaksInAQueuedCall)
{
    if (qEnvironmentVariable("ZUDEZAR_LEAK_PROBE") != "1")
        GTEST_SKIP() << "run by LeakCheck.ALeakInAQueuedCallFailsTheRun";
    bool ran = false;
    MainQueue::async([&] {
        leaked = new int[25];
        leaked = nullptr; // nothing points at it any more
        ran = true;
    });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return ran; }));
}

TEST(LeakCheck, ALeakInAQueuedCallFailsTheRun)
{
#ifndef ZUDEZAR_LEAK_CHECKED
    GTEST_SKIP() << "this build has no leak checker (make test builds with it)";
#else
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZUDEZAR_LEAK_PROBE", "1");
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=LeakCheckProbe.*"});
    ASSERT_TRUE(probe.waitForFinished(120000));
    const QString report = QString::fromLocal8Bit(probe.readAllStandardError());
    EXPECT_NE(probe.exitCode(), 0) << report.toStdString();
    EXPECT_TRUE(report.contains("detected memory leaks")) << report.toStdString();
    EXPECT_TRUE(report.contains("LeakCheckTest.cpp")) << report.toStdString();
#endif
}
