#pragma once
// What the main window's frame needs of views and windows that other parts of the program
// build: each is a hook that stays empty until its part fills it in at start-up. A control
// whose hook is empty is disabled; a region whose factory is empty stays empty. Factories
// return a new widget each call; the frame owns it from then on.
//
// The Git model and the connection manager are reached through two sources with inert
// defaults. The models fill in their own hooks, so this lives below them. Main thread only.
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>

#include "Workspace/GitStatusSource.h"
#include "Workspace/RemoteStatusSource.h"
#include "Workspace/Workspace.h"

class QWidget;

struct WindowServices {
    // ---- Tabs and sidebars.
    // The tab strip of a pane; the strip follows which pane is active itself.
    std::function<QWidget *(Workspace &workspace, Pane &pane)> makeTabBar;
    // The sidebar's content for a mode; made anew on every change of mode.
    std::function<QWidget *(Workspace &workspace, SidebarMode mode)> makeSidebar;

    // ---- Settings window: shows it or brings it forward.
    std::function<void()> showSettings;

    // ---- Find bar (shown over the active pane's editor) and the go-to-line field.
    std::function<QWidget *(Workspace &workspace)> makeFindBar;
    std::function<QWidget *(Workspace &workspace)> makeGoToLine;
    // ---- Command palette, made fresh each time it is shown.
    std::function<QWidget *(Workspace &workspace, PaletteMode mode)> makeCommandPalette;

    // ---- Comparison window of two texts under their titles. A title is shown as it is given:
    // a name in it goes in through LiteralText::isolatedLine.
    std::function<void(const QString &left, const QString &leftTitle, const QString &right,
                       const QString &rightTitle)>
        compare;
    // ---- Clone-repository window.
    std::function<void()> showClone;
    // ---- Publish-on-GitHub window.
    std::function<void()> showPublish;
    // ---- Site manager window: a new site, or the site to select.
    std::function<void(bool newSite, const std::optional<QUuid> &select)> showSiteManager;

    // ---- Bottom panel, terminals, preview and the local server.
    // The bottom panel, made when the panel appears and dropped when it hides; while it shows
    // it follows Workspace::bottomPanel itself.
    std::function<QWidget *(Workspace &workspace)> makeBottomPanel;
    // Whether a terminal session exists.
    std::function<bool()> hasTerminalSession;
    // Starts a local terminal in the default folder; the terminal part shows its panel.
    std::function<void()> newLocalTerminal;
    // The preview column's content.
    std::function<QWidget *()> makePreviewPane;
    // Renders the preview at once.
    std::function<void()> renderPreviewNow;
    // The URL of the running local server; none while it is stopped. The server posts
    // Notifications::localServerChanged when this answer changes.
    std::function<std::optional<QUrl>()> localServerURL;

    // ---- What the project tree's and the tabs' menus reach in other parts.
    // Starts a local terminal in a folder (none: the terminal part's default) and shows it.
    std::function<void(const std::optional<QString> &folder)> newLocalTerminalIn;
    // Sets find in files to search one folder (no search starts); the caller shows its sidebar.
    std::function<void(const QString &folder)> searchInFolder;
    // Compares the active document with its saved version (the file or the server's copy).
    std::function<void()> compareWithSaved;

    // ---- The keyboard between the editors and the regions that take it (the window fills these).
    // Keys typed from now on wait for the box a command is about to show, which takes them.
    std::function<void()> holdKeys;
    // Whether the keyboard is inside the sidebar, or inside the bottom panel.
    std::function<bool()> sidebarHasKeyboard;
    std::function<bool()> bottomPanelHasKeyboard;
    // Gives the terminal the panel shows the keyboard (the terminal part fills it in).
    std::function<void()> focusTerminal;

    // ---- Sources, never null.
    GitStatusSource *git = &GitStatusSource::inert();
    RemoteStatusSource *remote = &RemoteStatusSource::inert();

    // The one the program fills in; tests make their own.
    static WindowServices &shared();
};

namespace WindowActions {
// Whether the terminal button and command can act.
bool canToggleTerminal(const WindowServices &services);
// The terminal toggle: hides the bottom panel when it shows a terminal that has the keyboard;
// otherwise shows the terminal panel (in place of another panel), starting a terminal when
// none exists, and gives the terminal the keyboard.
void toggleTerminal(Workspace &workspace, const WindowServices &services);
// Shows the sidebar of `mode` and asks its view to take the keyboard (`focusNotice`, posted
// once the sidebar is made); the same command while that sidebar has the keyboard hides it.
void toggleSidebar(Workspace &workspace, const WindowServices &services, SidebarMode mode, const QString &focusNotice);
}

namespace Notifications {
inline const QString localServerChanged = QStringLiteral("ZudeZARLocalServerChanged");
}
