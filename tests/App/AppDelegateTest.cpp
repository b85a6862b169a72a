/*
 * Takes AppDelegate through launch, later hand-overs and quit, and checks what each stage leaves
 * behind. Launching is willFinishLaunching, then didFinishLaunching, then turns of the event loop
 * until launched() holds; paths given to open before that wait in pendingOpen and reach the
 * openPath hook in order. The delegates are local to each test, but Preferences and
 * NotificationCenter are shared by the whole process, so observers are added only once the launch
 * has settled.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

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
    ASSERT_NE(d.window(), nullptr);
    EXPECT_TRUE(d.window()->isVisible());
    EXPECT_TRUE(opened.isEmpty()) << "opened before the window painted its first frame";
    d.open({"/e"}); // handed over meanwhile: after the others
    // didFinishLaunching returns with the window visible but the paths still held; they are
    // released on a later turn of the event loop, so the test has to wait.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return d.launched(); }));
    EXPECT_EQ(opened, (QStringList{"/a.txt", "/b", "/c.php", "/e"}));
    EXPECT_TRUE(d.pendingOpen().isEmpty());
    ASSERT_NE(d.window(), nullptr);
    EXPECT_EQ(d.window()->windowTitle(), "ZudeZAR");
    // Once launched, a path goes straight to the hook: no event is processed between this call and
    // the check.
    d.open({"/d"});
    EXPECT_EQ(opened.last(), "/d");
    flushEvents();
}

TEST(AppDelegate, AppearanceChangePostsOneExtraNotification)
{
    AppDelegate d;
    d.willFinishLaunching();
    d.didFinishLaunching();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return d.launched(); }));
    // Lets whatever the launch queued run before the observer exists, so that notes starts from a
    // quiet state.
    flushEvents();
    int notes = 0;
    auto token = NotificationCenter::shared().observe(Notifications::preferencesChanged, [&](const Notification &) { ++notes; });

    Preferences::shared().set_wordWrap(true); // not the appearance: only the write's own notification
    flushEvents();
    EXPECT_EQ(notes, 1);

    notes = 0;
    Preferences::shared().set_appearance(AppearanceMode::light);
    flushEvents();
    // One notification for the write, as with wordWrap above, and one more for the changed
    // appearance.
    EXPECT_EQ(notes, 2);
    EXPECT_EQ(Appearance::applied(), Appearance::Look::Light);

    notes = 0;
    Preferences::shared().set_appearance(AppearanceMode::dark);
    flushEvents();
    EXPECT_EQ(notes, 2);
    EXPECT_TRUE(Appearance::effectiveIsDark());

    // The shared preferences outlive this delegate, so the dark look and the word wrap are not
    // left for the next test in the process.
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
    // Repeated on purpose: were the steps kept after the first call, the list would read 1, 2, 1,
    // 2.
    d.willTerminate();
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

TEST(AppDelegate, TheWindowsCarryTheDesktopEntrysNameAndIcon)
{
    AppDelegate d;
    d.willFinishLaunching();
    EXPECT_EQ(QGuiApplication::desktopFileName(), "zudezar");
    const QPixmap icon = QApplication::windowIcon().pixmap(64, 64);
    ASSERT_FALSE(icon.isNull());
    // Drawn: the tile's blue at its centre, not an empty image.
    EXPECT_GT(icon.toImage().pixelColor(32, 48).blue(), 100);

    // The desktop entry starts this program and names its window class and icon.
    QFile entry(QStringLiteral(ZUDEZAR_SOURCE_RESOURCES "/zudezar.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // Whole lines are compared below, so a trailing space or a carriage return in the entry would
    // fail the test.
    const QList<QByteArray> lines = entry.readAll().split('\n');
    EXPECT_TRUE(lines.contains("Exec=zudezar %F"));
    EXPECT_TRUE(lines.contains("Icon=" + QGuiApplication::desktopFileName().toUtf8()));
    // Qt names the X11 window class after the application.
    EXPECT_TRUE(lines.contains("StartupWMClass=" + QCoreApplication::applicationName().toUtf8()));
}

TEST(AppDelegate, ALaunchWithoutFilesOnlyBringsTheWindowBack)
{
    AppDelegate d;
    QStringList opened;
    d.openPath = [&](const QString &p) { opened << p; };
    d.willFinishLaunching();
    d.didFinishLaunching();
    ASSERT_NE(d.window(), nullptr);
    d.window()->showMinimized();
    ASSERT_TRUE(d.window()->isMinimized());
    // An empty argument list yields no path, yet the window has to come back from its minimized
    // state.
    d.open(LaunchArguments::from({}, "/"));
    EXPECT_FALSE(d.window()->isMinimized());
    EXPECT_TRUE(d.window()->isVisible());
    EXPECT_TRUE(opened.isEmpty());
    flushEvents();
}
