/*
 * Drives the terminal toggle against a real workspace and a WindowServices whose callbacks are
 * filled in by stages: none, then the session pair, then the keyboard ones. The same toggle call
 * is expected to do more at each stage, so the order of the stages matters. Local counters
 * captured by the callbacks show what the toggle asked for, while the workspace shows which bottom
 * panel resulted. A second test checks that a fresh WindowServices already has git and remote
 * sources that can be called and answer with nothing.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

namespace {

TEST(WindowActions, TerminalToggleStartsOneSessionAndReplacesOtherPanels)
{
    // Each object is built over the one before it, and destruction runs in reverse: the workspace
    // goes before the preferences and store, and the folder goes last.
    QTemporaryDir dir;
    UserDefaults store(dir.filePath("d.conf"));
    Preferences prefs(store);
    Workspace ws(store, prefs);
    WindowServices services;
    EXPECT_FALSE(WindowActions::canToggleTerminal(services));
    WindowActions::toggleTerminal(ws, services);
    EXPECT_EQ(ws.bottomPanel(), std::nullopt) << "no terminal part: nothing happens";

    // Both callbacks share this counter by reference, so a terminal started by one click is what
    // the next click finds.
    int sessions = 0;
    services.hasTerminalSession = [&] { return sessions > 0; };
    services.newLocalTerminal = [&] { ++sessions; };
    ASSERT_TRUE(WindowActions::canToggleTerminal(services));

    // The count carries over between rows: the first click raises it from 0 to 1, and the later
    // ones must leave it there.
    const struct {
        std::optional<BottomPanel> before;
        std::optional<BottomPanel> after;
        int sessionsAfter;
    } clicks[] = {
        {std::nullopt, BottomPanel::terminal, 1},         // starts a terminal and shows it
        {BottomPanel::terminal, std::nullopt, 1},         // hides the panel, the session stays
        {std::nullopt, BottomPanel::terminal, 1},         // shows it again without a new session
        {BottomPanel::output, BottomPanel::terminal, 1},  // takes the output panel's place
        {BottomPanel::transfers, BottomPanel::terminal, 1},
    };
    for (const auto &click : clicks) {
        ws.setBottomPanel(click.before);
        WindowActions::toggleTerminal(ws, services);
        EXPECT_EQ(ws.bottomPanel(), click.after);
        EXPECT_EQ(sessions, click.sessionsAfter);
    }

    // In a window that tells where the keyboard is, the terminal hides only from inside; from
    // elsewhere it takes the keyboard, and an empty terminal panel gets a terminal.
    bool inPanel = false;
    int focused = 0, held = 0;
    services.bottomPanelHasKeyboard = [&] { return inPanel; };
    services.focusTerminal = [&] { ++focused; };
    services.holdKeys = [&] { ++held; };
    // Unlike the clicks above, each row sets its own session count. In the last row it goes from 0
    // to 1 with no call to focusTerminal, and the panel stays although the keyboard is inside.
    const struct {
        const char *what;
        std::optional<BottomPanel> before;
        int sessionsBefore;
        bool inPanel;
        std::optional<BottomPanel> after;
        int sessionsAfter;
        int focused; // times the terminal was given the keyboard
    } keyboard[] = {
        {"shown, keyboard inside", BottomPanel::terminal, 1, true, std::nullopt, 1, 0},
        {"shown, keyboard in the editor", BottomPanel::terminal, 1, false, BottomPanel::terminal, 1, 1},
        {"hidden", std::nullopt, 1, false, BottomPanel::terminal, 1, 1},
        {"another panel", BottomPanel::output, 1, true, BottomPanel::terminal, 1, 1},
        {"shown with no terminal", BottomPanel::terminal, 0, true, BottomPanel::terminal, 1, 0},
    };
    for (const auto &c : keyboard) {
        SCOPED_TRACE(c.what);
        ws.setBottomPanel(c.before);
        sessions = c.sessionsBefore;
        inPanel = c.inPanel;
        // Cleared for each row, since the expected values count the calls of a single toggle.
        focused = held = 0;
        WindowActions::toggleTerminal(ws, services);
        EXPECT_EQ(ws.bottomPanel(), c.after);
        EXPECT_EQ(sessions, c.sessionsAfter);
        EXPECT_EQ(focused, c.focused);
        EXPECT_EQ(held, c.after ? 1 : 0) << "keys typed meanwhile wait for the terminal";
    }
}

TEST(WindowServices, SourcesDefaultToInertOnes)
{
    WindowServices services;
    ASSERT_NE(services.git, nullptr);
    ASSERT_NE(services.remote, nullptr);
    EXPECT_EQ(services.git->root(), std::nullopt);
    EXPECT_TRUE(services.git->changes().empty());
    EXPECT_TRUE(services.git->branch().isEmpty());
    EXPECT_TRUE(services.remote->sites().empty());
    EXPECT_TRUE(services.remote->connected().isEmpty());
    // The answer must arrive before home() returns, as no events are run before the check.
    bool answered = false;
    services.remote->home(QUuid::createUuid(), [&](const RemoteStatusSource::HomeResult &result) {
        answered = true;
        EXPECT_FALSE(result.folder);
        EXPECT_FALSE(result.error.isEmpty());
    });
    EXPECT_TRUE(answered);
}

}
