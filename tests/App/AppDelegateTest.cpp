#include <gtest/gtest.h>

#include <QCoreApplication>

#include "App/AppDelegate.h"
#include "App/MainWindow.h"
#include "Platform/Appearance.h"
#include "Platform/NotificationCenter.h"
#include "support/EventLoop.h"

using TestSupport::flushEvents;

TEST(AppDelegate, PathsHandedOverWhileLaunchingOpenAfterLaunchInOrder)
{
    AppDelegate d;
    QStringList opened;
    d.openPath = [&](const QString &p) { opened << p; };
    d.willFinishLaunching();
    d.open({"/a.txt", "/b"});
    d.open({"/c.php"});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(d.pendingOpen(), (QStringList{"/a.txt", "/b", "/c.php"}));
    d.didFinishLaunching();
    EXPECT_TRUE(d.launched());
    EXPECT_EQ(opened, (QStringList{"/a.txt", "/b", "/c.php"}));
    EXPECT_TRUE(d.pendingOpen().isEmpty());
    ASSERT_NE(d.window(), nullptr);
    EXPECT_EQ(d.window()->windowTitle(), "ZudeZAR");
    d.open({"/d"});
    EXPECT_EQ(opened.last(), "/d");
    flushEvents();
}

TEST(AppDelegate, AppearanceChangePostsOneExtraNotification)
{
    AppDelegate d;
    d.willFinishLaunching();
    d.didFinishLaunching();
    flushEvents();
    int notes = 0;
    auto token = NotificationCenter::shared().observe(Notifications::preferencesChanged, [&](const Notification &) { ++notes; });

    Preferences::shared().set_wordWrap(true); // not the appearance: only the write's own notification
    flushEvents();
    EXPECT_EQ(notes, 1);

    notes = 0;
    Preferences::shared().set_appearance(AppearanceMode::light);
    flushEvents();
    EXPECT_EQ(notes, 2);
    EXPECT_EQ(Appearance::applied(), Appearance::Look::Light);

    notes = 0;
    Preferences::shared().set_appearance(AppearanceMode::dark);
    flushEvents();
    EXPECT_EQ(notes, 2);
    EXPECT_TRUE(Appearance::effectiveIsDark());

    Preferences::shared().set_appearance(AppearanceMode::system);
    Preferences::shared().set_wordWrap(false);
    flushEvents();
}

TEST(AppDelegate, TerminationStepsRunOnceInOrder)
{
    AppDelegate d;
    std::vector<int> steps;
    d.addTerminationStep([&] { steps.push_back(1); });
    d.addTerminationStep([&] { steps.push_back(2); });
    d.willTerminate();
    d.willTerminate();
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}
