#pragma once
// The server commands that act on the active document: upload it to a site, download it again,
// and disconnect every site.
#include <QString>

#include <optional>

#include "Remote/RemoteSite.h"

class RemoteManager;
class RemoteSiteStore;
class Workspace;

namespace RemoteCommands {
// Fills the rows "remote.quick", "remote.uploadActive", "remote.reload" and "remote.disconnect",
// and the hooks that open the site manager and import FileZilla's sites.
void install(RemoteManager &manager, Workspace &workspace);

// The site a typed address describes ("ftp://ana@example.org:2121/www"): its protocol, user,
// host (also its name), port and folder; none when the host is empty.
std::optional<RemoteSite> quickSite(const QString &address);
// Asks for an address, stores its site and opens it in the remote browser. An address whose
// host, user or port could reach ssh as an option is refused with its reason and not stored.
void quickConnect(RemoteSiteStore &store);
// Uploads the active local file to the browser's site, or to a site the user picks.
void uploadActive(RemoteManager &manager, Workspace &workspace);
}
