#pragma once
// Puts this part's views into the window's hooks: the sidebar of each mode and the tab strip
// of each pane. While `life` lives, the project tree follows the project folders
// whichever sidebar shows: opening the explorer later finds the tree and its watches current.
class FileExplorer;
class QObject;
class Workspace;
struct WindowServices;

namespace SidebarViews {
void install(WindowServices &services, Workspace &workspace, FileExplorer &explorer, QObject *life);
}
