#pragma once
// The server commands that act on the active document: upload it to a site, download it again,
// and disconnect every site.
class RemoteManager;
class Workspace;

namespace RemoteCommands {
// Fills the rows "remote.uploadActive", "remote.reload" and "remote.disconnect".
void install(RemoteManager &manager, Workspace &workspace);
// Uploads the active local file to the browser's site, or to a site the user picks.
void uploadActive(RemoteManager &manager, Workspace &workspace);
}
