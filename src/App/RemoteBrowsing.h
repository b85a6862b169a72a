#pragma once
// Wires the remote tree into the program: the sidebar's remote panel, the commands that open a
// site, and the fact that the tree shows an SFTP site.
struct CommandServices;

namespace RemoteBrowsing {
void install(CommandServices &services);
}
