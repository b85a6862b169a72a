// The screen every test program's windows go on: the offscreen platform gets the known one, a
// platform the environment names is kept, and a window beyond the screen fails the test that
// shows it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <optional>

#include "support/EventLoop.h"
#include "support/TestScreen.h"

namespace {

using TestSupport::flushEvents;

// Checks the screen the test programs run on and the guard that watches windows on it. The first
// test compares the primary screen with screenSize and screenDpi, the second asks
// platformWithTestScreen() what it makes of different platform names, and the last shows windows
// of chosen sizes and places. That last test takes its limits from screenSize too, so its rows
// keep their meaning if the size changes.
TEST(TestScreen, EveryProgramHasTheKnownScreen)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(QGuiApplication::screens().size(), 1);
    EXPECT_EQ(screen->geometry(), QRect(QPoint(0, 0), TestSupport::screenSize));
    EXPECT_EQ(screen->availableGeometry(), screen->geometry());
    EXPECT_EQ(screen->logicalDotsPerInch(), TestSupport::screenDpi);
    EXPECT_EQ(screen->devicePixelRatio(), 1.0);
}

TEST(TestScreen, APlatformTheEnvironmentNamesIsKept)
{
    QTemporaryDir dir;
    const struct {
        const char *current;
        // True where the name must be replaced by offscreen with the configuration file in the
        // given folder; false where it must come back unchanged, even an offscreen one that brings
        // its own file.
        bool ours;
    } cases[] = {{"", true},
                 {"offscreen", true},
                 {"xcb", false},
                 {"offscreen:configfile=/elsewhere.json", false},
                 {"wayland;xcb", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.current);
        QString error;
        const QString platform = TestSupport::platformWithTestScreen(QString::fromLatin1(c.current), dir.path(), error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        if (c.ours)
            EXPECT_EQ(platform, QStringLiteral("offscreen:configfile=") + dir.filePath(QStringLiteral("offscreen-screen.json")));
        else
            EXPECT_EQ(platform, QString::fromLatin1(c.current));
    }
    // Qt ends the file's path at a colon: such a folder is refused, not handed on cut short.
    const QString colon = dir.filePath(QStringLiteral("a:b"));
    // The folder really exists, so the refusal below can only come from the colon in its path.
    ASSERT_TRUE(QDir().mkpath(colon));
    QString error;
    EXPECT_TRUE(TestSupport::platformWithTestScreen({}, colon, error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

// One window to show, and whether showing it must fail the test; a tooltip is let off even when
// wider than the screen.
struct Shown {
    const char *what;
    QSize size;
    std::optional<QPoint> at; // else where the platform puts it
    std::optional<QSize> grown; // resized to, once shown
    Qt::WindowType type;
    bool beyond;
};

// Events are flushed after showing and again after growing, so that each geometry is handled while
// the window still exists; it is destroyed on return.
void show(const Shown &c)
{
    QWidget window(nullptr, c.type);
    window.resize(c.size);
    if (c.at)
        window.move(*c.at);
    window.show();
    flushEvents();
    if (c.grown) {
        window.resize(*c.grown);
        flushEvents();
    }
}

TEST(TestScreen, AWindowBeyondTheScreenFailsTheTestThatShowsIt)
{
    const QSize screen = TestSupport::screenSize;
    // Places follow from the width: 400 wide at width - 300 ends 100 past the right edge, and at x
    // = -100 the first 100 columns are off the left one.
    const Shown cases[] = {
        {"a main view of the fixtures' size", QSize(1200, 800), {}, {}, Qt::Window, false},
        {"the screen less the frame", screen - QSize(4, 4), {}, {}, Qt::Window, false},
        {"wider than the screen", QSize(screen.width() + 1, 300), {}, {}, Qt::Window, true},
        {"taller than the screen", QSize(300, screen.height() + 1), {}, {}, Qt::Window, true},
        {"placed past the right edge", QSize(400, 300), QPoint(screen.width() - 300, 100), {}, Qt::Window, true},
        {"placed left of the screen", QSize(400, 300), QPoint(-100, 100), {}, Qt::Window, true},
        {"grown past the bottom once shown", QSize(400, 300), {}, QSize(400, screen.height() + 50), Qt::Window, true},
        {"a tooltip as wide as its text", QSize(screen.width() + 500, 24), QPoint(10, 10), {}, Qt::ToolTip, false},
    };
    for (const Shown &c : cases) {
        SCOPED_TRACE(c.what);
        // A window that fits is shown directly, so a failure raised for it fails this test.
        if (!c.beyond) {
            show(c);
            continue;
        }
        // EXPECT_NONFATAL_FAILURE runs its statement inside a function of its own, which cannot
        // reach local variables such as c; a static one it can. It also wants exactly one failure
        // holding the given text, so a window reported twice would not pass.
        static Shown current;
        current = c;
        EXPECT_NONFATAL_FAILURE(show(current), "shown beyond its screen");
    }
}

}
