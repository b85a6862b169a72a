#include "Workspace/WindowServices.h"

#include "Platform/NotificationCenter.h"

WindowServices &WindowServices::shared()
{
    static WindowServices *services = new WindowServices;
    return *services;
}

namespace WindowActions {

bool canToggleTerminal(const WindowServices &services)
{
    return services.newLocalTerminal && services.hasTerminalSession;
}

void toggleTerminal(Workspace &workspace, const WindowServices &services)
{
    const bool shown = workspace.bottomPanel() == BottomPanel::terminal;
    const bool sessions = services.hasTerminalSession && services.hasTerminalSession();
    // Hidden only from inside: shown again from the editor, it takes the keyboard instead (a
    // window that cannot tell where the keyboard is hides it).
    const bool inside = !services.bottomPanelHasKeyboard || services.bottomPanelHasKeyboard();
    if (shown && (!canToggleTerminal(services) || (sessions && inside))) {
        workspace.setBottomPanel(std::nullopt);
        return;
    }
    if (!canToggleTerminal(services))
        return;
    if (services.holdKeys)
        services.holdKeys();
    // An empty terminal panel gets a terminal, which shows and takes the keyboard itself.
    if (!sessions) {
        services.newLocalTerminal();
        workspace.setBottomPanel(BottomPanel::terminal);
        return;
    }
    workspace.setBottomPanel(BottomPanel::terminal);
    if (services.focusTerminal)
        services.focusTerminal();
}

void toggleSidebar(Workspace &workspace, const WindowServices &services, SidebarMode mode, const QString &focusNotice)
{
    if (workspace.sidebarMode() == mode && services.sidebarHasKeyboard && services.sidebarHasKeyboard()) {
        workspace.setSidebarMode(std::nullopt);
        return;
    }
    if (services.holdKeys)
        services.holdKeys();
    workspace.setSidebarMode(mode);
    NotificationCenter::shared().post(focusNotice);
}

}
