// Shortcuts as an X server delivers them. QTest key events carry no native scan code, so Qt's
// X11 key mapper (which turns Ctrl+Shift+= into Ctrl++, or keeps AltGr out of Alt) is never
// consulted by the other tests. Here a private Xvfb runs this program again with the xcb
// platform, and xdotool presses real keys on US and Spanish layouts.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "App/CommandTesting.h"
#include "App/MainMenu.h"
#include "support/EventLoop.h"
#include "support/OwnXServer.h"

using namespace CommandTesting;

namespace {

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// Runs a helper program against the display this process uses; false when it fails.
bool runTool(const char *name, const QStringList &arguments)
{
    QProcess p;
    p.start(tool(name), arguments);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

TEST(XKeyboard, ShortcutsAndAltGrThroughARealXServer)
{
    for (const char *needed : {"Xvfb", "xdotool", "setxkbmap"})
        ASSERT_FALSE(tool(needed).isEmpty()) << needed << " is missing (deps/debian-packages.txt)";

    // A server of its own: changing its layout disturbs no other test.
    TestSupport::runDisabledTestOnOwnXServer("XKeyboardOnTheServer.DISABLED_*");
}

// Runs only inside the test above (DISABLED_ keeps it out of ordinary runs).
class XKeyboardOnTheServer : public CommandFixture
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        fillEveryHook();
        menu.build(mainWindow.menuBar());
        documentWithEditor("a.txt", "uno\n");
        doc = documentWithEditor("b.txt", "dos\n");
        mainWindow.setCentralWidget(activeView());
        mainWindow.resize(600, 400);
        mainWindow.show();
        mainWindow.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow, 20000));
        activeView()->setFocus();
        TestSupport::flushEvents();
    }
    void TearDown() override { mainWindow.takeCentralWidget(); }

    void layout(const char *name)
    {
        ASSERT_TRUE(runTool("setxkbmap", {QString::fromLatin1(name)}));
        TestSupport::settle(300); // Qt reads the new keymap from the server's notification
    }
    // Presses keys with xdotool and waits until `done` holds.
    bool press(const QStringList &arguments, const std::function<bool()> &done)
    {
        if (!runTool("xdotool", arguments))
            return false;
        return TestSupport::waitUntil(done, 10000);
    }

    QMainWindow mainWindow;
    MainMenu menu{registry};
    std::shared_ptr<EditorDocument> doc;
};

TEST_F(XKeyboardOnTheServer, DISABLED_Keys)
{
    layout("us");
    const QUuid first = pane(0).tabs().at(0), second = pane(0).tabs().at(1);
    ASSERT_EQ(pane(0).activeID(), second);

    EXPECT_TRUE(press({"key", "ctrl+shift+braceright"}, [&] { return pane(0).activeID() == first; }))
        << "Ctrl+Shift+} runs \"Pestaña siguiente\"";
    EXPECT_TRUE(press({"key", "ctrl+shift+braceleft"}, [&] { return pane(0).activeID() == second; }))
        << "Ctrl+Shift+{ runs \"Pestaña anterior\"";
    EXPECT_TRUE(press({"key", "ctrl+plus"}, [&] { return prefs.fontSize() == 14; })) << "Ctrl++ (Shift and =)";
    EXPECT_TRUE(press({"key", "ctrl+equal"}, [&] { return prefs.fontSize() == 15; })) << "Ctrl+= zooms in too";
    EXPECT_TRUE(press({"key", "super+shift+grave"}, [&] { return terminals == 1; })) << "Meta+Shift+`";

    // The keys typed into the editor that is shown and focused again.
    mainWindow.setCentralWidget(activeView());
    activeView()->setFocus();
    activeView()->setSelectedRange(TextRange(0, 0));
    TestSupport::flushEvents();
    layout("es");
    EXPECT_TRUE(press({"keydown", "ISO_Level3_Shift", "key", "2", "keyup", "ISO_Level3_Shift"},
                      [&] { return doc->text().startsWith("@"); }))
        << "AltGr+2 types \"@\"; the text is " << doc->text().toStdString();
    EXPECT_FALSE(prefs.wordWrap());
    layout("us");
}
