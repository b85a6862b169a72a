// Shortcuts as an X server delivers them. QTest key events carry no native scan code, so Qt's
// X11 key mapper (which turns Ctrl+Shift+= into Ctrl++, or keeps AltGr out of Alt) is never
// consulted by the other tests. Here a private Xvfb runs this program again with the xcb
// platform, and xdotool presses real keys on US and Spanish layouts.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <cstdlib>

#include <xcb/xcb.h>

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

// How `got` differs from `typed` when each character of `typed` is different: the characters
// that came more than once, those that never came, and whether the rest came in order.
struct Arrival {
    int duplicated = 0, dropped = 0;
    bool inOrder = true;
    std::string text;
};

Arrival arrival(const QString &typed, const QString &got)
{
    Arrival a;
    for (const QChar c : typed) {
        const auto times = got.count(c);
        a.duplicated += times > 1 ? int(times) - 1 : 0;
        a.dropped += times == 0;
    }
    QString kept;
    for (const QChar c : typed)
        if (got.contains(c))
            kept += c;
    a.inOrder = got.size() == kept.size() && got == kept;
    a.text = "duplicated " + std::to_string(a.duplicated) + ", dropped " + std::to_string(a.dropped) + ", "
             + (a.inOrder ? "in order" : "out of order") + ": " + got.left(40).toStdString();
    return a;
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
    X11KeymapHistory::start(); // as the program's start does: a layout's change is Qt's to read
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

    // A tool maps a spare keycode, presses it and maps it back, all before the window reads
    // anything: the change that starts the recording is not in it, yet the key types its
    // character.
    {
        xcb_connection_t *other = xcb_connect(nullptr, nullptr);
        ASSERT_FALSE(xcb_connection_has_error(other));
        const auto sync = [&] { std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr)); };
        const xcb_keycode_t spare = xcb_get_setup(other)->max_keycode;
        const xcb_keysym_t ntilde = 0xF1, none = 0;
        view->selectAll();
        view->insertText(QString());
        xcb_change_keyboard_mapping(other, 1, spare, 1, &ntilde);
        sync();
        QThread::msleep(300); // the window busy; the keycode holds ñ meanwhile
        // Found on the spare keycode: pressed there, the keymap left as it is.
        EXPECT_TRUE(runTool("xdotool", {QStringLiteral("key"), QStringLiteral("ntilde")}));
        xcb_change_keyboard_mapping(other, 1, spare, 1, &none);
        sync();
        xcb_disconnect(other);
        EXPECT_TRUE(TestSupport::waitUntil([&] { return !doc->text().isEmpty(); }, 5000));
        TestSupport::settle(200);
        EXPECT_EQ(doc->text(), QString::fromUtf8("ñ"));
    }

    // Hundreds of different characters, each through the same spare keycode at the same few
    // milliseconds as its neighbours, more of them than the window took at once before.
    QString many;
    for (int i = 0; i < 529; ++i)
        many += QChar(0x4E00 + i * 37);
    const struct {
        QString typed;
        bool late; // the window handles nothing while the keys are typed, else it handles them as they come
        const char *delay = "0"; // milliseconds between keys
        // The first key's keymap change starts the recording (else a key that types nothing does).
        bool firstStarts = false;
        // Characters that may not come: on a loaded machine the recording can start keys late,
        // and a key whose keymap neither it nor a reading of the keymap caught types nothing.
        // None comes twice. The fault this guards against doubled or lost hundreds.
        int dropped = 0;
    } cases[] = {
        {QString::fromUtf8("ó é ñ"), true},
        {QString::fromUtf8("Ñandú ¿sí? Ó"), true},
        {QString::fromUtf8("ąęł ĄĘŁ αβγ жзи €"), true}, // keysyms beyond Latin-1
        {QString::fromUtf8("abc def"), true}, // keys of the layout come once, no more
        {QString::fromUtf8("ó é ñ"), false},
        {QString::fromUtf8("xyz ñ"), false},
        {many, true, "1", false, 26},
        {many, false, "1", false, 26},
        // Typed at once after a quiet time: on a loaded machine the recording may start a tenth
        // of a second late, after them all. What comes, comes once and in order.
        {QString::fromUtf8("ñó€ж"), true, "0", true, 4},
        {QString::fromUtf8("ñó€ж"), false, "0", true, 4},
        {many, true, "1", true, 529},
    };
    for (const auto &c : cases) {
        const QString &typed = c.typed;
        SCOPED_TRACE(typed.left(20).toStdString() + (c.late ? " (window busy)" : " (window handling events)"));
        view->selectAll();
        view->insertText(QString());
        ASSERT_TRUE(doc->text().isEmpty());
        QProcess xdotool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")); // xdotool reads the text as the locale's
        xdotool.setProcessEnvironment(env);
        // The recording starts at a keymap change it notices: either the first key's, after a
        // quiet time, or that of a key the layout lacks and that types nothing (F35).
        QStringList arguments{QStringLiteral("type"), QStringLiteral("--delay"), QString::fromLatin1(c.delay), typed};
        if (c.firstStarts) {
            ASSERT_TRUE(TestSupport::waitUntil([] { return !X11KeymapHistory::recording(); }, 5000));
            TestSupport::settle(100); // its end told
        }
        else
            arguments = QStringList{QStringLiteral("key"), QStringLiteral("F35"), QStringLiteral("sleep"),
                                    QStringLiteral("0.2")}
                        + arguments;
        xdotool.start(tool("xdotool"), arguments);
        if (c.late)
            ASSERT_TRUE(xdotool.waitForFinished(20000)); // the main thread waits, as behind a long paint
        else
            ASSERT_TRUE(TestSupport::waitUntil([&] { return xdotool.state() == QProcess::NotRunning; }, 20000));
        ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
        TestSupport::waitUntil([&] { return doc->text().size() >= typed.size(); }, 5000);
        TestSupport::settle(200); // nothing comes twice
        const Arrival got = arrival(typed, doc->text());
        if (c.dropped == 0) {
            EXPECT_TRUE(doc->text() == typed) << got.text;
        } else {
            EXPECT_EQ(got.duplicated, 0) << got.text;
            EXPECT_LE(got.dropped, c.dropped) << got.text;
            EXPECT_TRUE(got.inOrder) << got.text;
        }
    }
    EXPECT_TRUE(TestSupport::waitUntil([] { return !X11KeymapHistory::recording(); }, 5000))
        << "the recording ends once the changes pause";
}

TEST(XKeyboard, AFloodOfKeymapChangesThroughARealXServer)
{
    for (const char *needed : {"Xvfb", "xdotool", "setxkbmap"})
        ASSERT_FALSE(tool(needed).isEmpty()) << needed << " is missing (deps/debian-packages.txt)";
    TestSupport::runDisabledTestOnOwnXServer("XKeyboardOnTheServer.DISABLED_AFloodOfKeymapChanges");
}

// Another client, a process of its own, changes the keymap as fast as the server takes it for
// seconds (the application reading its events meanwhile): the X server stays up, the recording
// stands down and comes back once the changes pause, Qt's keymap is read again after them (a
// keycode mapped alone afterwards types its character), and keys typed through a spare keycode
// are mended again.
TEST_F(XKeyboardOnTheServer, DISABLED_AFloodOfKeymapChanges)
{
    layout("us");
    X11KeymapHistory::start();
    QProcess flood;
    flood.start(QString::fromUtf8(ZUDEZAR_KEYMAP_FLOOD), {QStringLiteral("2")});
    ASSERT_TRUE(flood.waitForStarted(20000));
    bool stoodDown = false;
    while (flood.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        stoodDown = stoodDown || X11KeymapHistory::standingDown();
    }
    const QString told = QString::fromUtf8(flood.readAllStandardOutput()).trimmed();
    EXPECT_EQ(flood.exitCode(), 0) << "the X server is still there: " << told.toStdString();
    // Thousands a second, a flood by any measure (the server takes them at some 10,000 a second).
    const long changes = told.section(QLatin1Char(' '), 1, 1).toLong();
    ASSERT_GT(changes, long(2 * X11KeymapHistory::floodChanges)) << told.toStdString();
    // The notices may still be read after the flooding client has ended (a fast server, a slow
    // build): the stand-down is looked for until the recording has ended.
    EXPECT_TRUE(TestSupport::waitUntil(
        [&] {
            stoodDown = stoodDown || X11KeymapHistory::standingDown();
            return stoodDown && !X11KeymapHistory::recording() && !X11KeymapHistory::standingDown();
        },
        30000))
        << "stood down: " << stoodDown << "; the recording ends once the changes pause; " << told.toStdString();

    CodeTextView *view = activeView();
    view->setFocus();
    view->selectAll();
    view->insertText(QString());
    // One change alone, the first after the pause: not in the recording, so read as Qt reads it.
    xcb_connection_t *other = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    const xcb_keycode_t spare = xcb_get_setup(other)->max_keycode;
    const xcb_keysym_t ntilde = 0xF1;
    xcb_change_keyboard_mapping(other, 1, spare, 1, &ntilde);
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    TestSupport::settle(300);
    EXPECT_TRUE(press({QStringLiteral("key"), QStringLiteral("ntilde")}, [&] { return !doc->text().isEmpty(); }));
    EXPECT_EQ(doc->text(), QString::fromUtf8("ñ")) << "Qt read the keymap again after the flood";
    const xcb_keysym_t none = 0;
    xcb_change_keyboard_mapping(other, 1, spare, 1, &none);
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    xcb_disconnect(other);
    TestSupport::settle(1500); // a quiet time: the next change starts the recording again

    // Keys are mended again.
    view->selectAll();
    view->insertText(QString());
    const QString typed = QString::fromUtf8("ñó €");
    QProcess xdotool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xdotool.setProcessEnvironment(env);
    xdotool.start(tool("xdotool"), {QStringLiteral("key"), QStringLiteral("F35"), QStringLiteral("sleep"),
                                    QStringLiteral("0.2"), QStringLiteral("type"), QStringLiteral("--delay"),
                                    QStringLiteral("0"), typed});
    ASSERT_TRUE(xdotool.waitForFinished(20000)); // the window busy meanwhile
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
    TestSupport::waitUntil([&] { return doc->text().size() >= typed.size(); }, 5000);
    TestSupport::settle(200);
    EXPECT_EQ(doc->text(), typed);
}
