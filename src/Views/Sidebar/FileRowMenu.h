#pragma once
// The context menu of a project-tree row: opening, creating, renaming, duplicating, trashing,
// copying paths, showing the item in the file manager, a terminal there, searching a folder,
// uploading to a configured site and, on a project folder, taking it out of the project.
// Entries that do not apply to the row are left out; an entry whose part of the program is
// missing (terminal, find in files) is disabled.
#include <QString>

#include "Workspace/FileExplorer.h"

class QMenu;
class QWidget;
class RemoteStatusSource;
class Workspace;
struct WindowServices;

namespace FileRowMenu {

// A new menu for `node`; the caller owns it.
QMenu *build(const FileNodePtr &node, Workspace &workspace, FileExplorer &explorer, WindowServices &services,
             QWidget *parent = nullptr);

// Uploads a local item to a site: into the folder the remote browser shows when it shows that
// site, else into the site's start folder. A failed start-folder lookup uploads nothing and
// says why.
void upload(const QString &path, const QUuid &siteID, RemoteStatusSource &remote);

}
