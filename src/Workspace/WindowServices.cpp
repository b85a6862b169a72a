#include "Workspace/WindowServices.h"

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
    if (workspace.bottomPanel() == BottomPanel::terminal) {
        workspace.setBottomPanel(std::nullopt);
        return;
    }
    if (!canToggleTerminal(services))
        return;
    if (!services.hasTerminalSession())
        services.newLocalTerminal();
    workspace.setBottomPanel(BottomPanel::terminal);
}

}
