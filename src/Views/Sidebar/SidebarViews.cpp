#include "Views/Sidebar/SidebarViews.h"

#include "Views/Sidebar/SidebarView.h"
#include "Views/Window/TabStrip.h"
#include "Workspace/FileExplorer.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

namespace SidebarViews {

void install(WindowServices &services, Workspace &workspace, FileExplorer &explorer, QObject *life)
{
    services.makeSidebar = [&services](Workspace &ws, SidebarMode mode) -> QWidget * {
        return new SidebarView(ws, services, mode);
    };
    services.makeTabBar = [&services, &explorer](Workspace &ws, Pane &pane) -> QWidget * {
        return new TabStrip(ws, pane, explorer, services);
    };
    QObject::connect(&workspace, &Workspace::projectFoldersChanged, life, [&explorer] { explorer.reloadRoots(); });
}

}
