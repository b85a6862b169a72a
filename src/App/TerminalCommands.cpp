#include "App/TerminalCommands.h"

#include "App/CommandServices.h"
#include "Platform/MainQueue.h"
#include "Remote/RemoteBrowser.h"
#include "Tools/RunServices.h"
#include "Tools/TerminalManager.h"
#include "Tools/TerminalScreen.h"
#include "Views/Panel/BottomPanelView.h"
#include "Views/Remote/RemoteSidebar.h"
#include "Views/Panel/TerminalScreens.h"
#include "Workspace/WindowServices.h"

namespace TerminalCommands {

void install(TerminalManager &terminals, WindowServices &window, RunServices &run, CommandServices &commands)
{
    terminals.install(window, run);
    TerminalScreens::install(terminals);
    BottomPanelView::install(window);
    // Now, when the panel shows already, and once the turn that showed it is over.
    window.focusTerminal = [manager = QPointer<TerminalManager>(&terminals)] {
        const auto focus = [manager] {
            if (TerminalSession *session = manager ? manager->active() : nullptr)
                session->screen().focusIfShown();
        };
        focus();
        MainQueue::async(focus);
    };
    RemoteSidebarServices::shared().newSSHTerminal = [&terminals](const RemoteSite &site,
                                                                 const std::optional<QString> &folder) {
        terminals.newSSH(site, folder);
    };
    // The browsed SFTP site, in the folder shown.
    commands.actions["remote.terminal"] = [&terminals] {
        const auto site = RemoteBrowser::shared().site();
        if (site && site->proto == RemoteProtocol::sftp)
            terminals.newSSH(*site, RemoteBrowser::shared().rootPath());
    };
}

}
