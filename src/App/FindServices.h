#pragma once
// Connects the find models to the parts that call them: the command table's find and
// find-in-files hooks, and the workspace's Escape handling, which clears the highlights.
struct CommandServices;
class FindController;
class FindInFiles;
class Workspace;

namespace FindServices {
void install(CommandServices &services, Workspace &workspace, FindController &find, FindInFiles &search);
}
