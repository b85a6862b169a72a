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
#include "Platform/X11KeymapHistory.h"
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
    TestSupport::runDisabledTestOnOwnXServer("XKeyboardOnTheServer.DISABLED_Keys");
}

// On-screen keyboards and automation tools type what the layout lacks through a spare keycode,
// mapped to the character for the key's press and restored at once; a window that comes to the
// key late read the restored map and the character was lost.
TEST(XKeyboard, TextTypedThroughASpareKeycodeThroughARealXServer)
{
    for (const char *needed : {"Xvfb", "xdotool", "setxkbmap"})
        ASSERT_FALSE(tool(needed).isEmpty()) << needed << " is missing (deps/debian-packages.txt)";
    TestSupport::runDisabledTestOnOwnXServer("XKeyboardOnTheServer.DISABLED_TextThroughASpareKeycode");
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

TEST_F(XKeyboardOnTheServer, DISABLED_TextThroughASpareKeycode)
{
    layout("us");
    X11KeymapHistory::start(); // as the program's start does
    CodeTextView *view = activeView();
    view->setFocus();
    const struct {
        const char *typed;
        bool late; // the window handles nothing while the keys are typed, else it handles them as they come
    } cases[] = {
        {"ó é ñ", true},
        {"Ñandú ¿sí? Ó", true},
        {"ąęł ĄĘŁ αβγ жзи €", true}, // keysyms beyond Latin-1
        {"abc def", true}, // keys of the layout come once, no more
        {"ó é ñ", false},
        {"xyz ñ", false},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(c.typed + std::string(c.late ? " (window busy)" : " (window handling events)"));
        view->selectAll();
        view->insertText(QString());
        ASSERT_TRUE(doc->text().isEmpty());
        QProcess xdotool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")); // xdotool reads the text as the locale's
        xdotool.setProcessEnvironment(env);
        xdotool.start(tool("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("0"), typed});
        if (c.late)
            ASSERT_TRUE(xdotool.waitForFinished(20000)); // the main thread waits, as behind a long paint
        else
            ASSERT_TRUE(TestSupport::waitUntil([&] { return xdotool.state() == QProcess::NotRunning; }, 20000));
        ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
        TestSupport::waitUntil([&] { return doc->text().size() >= typed.size(); }, 5000);
        TestSupport::settle(200); // nothing comes twice
        EXPECT_EQ(doc->text(), typed);
    }
}
