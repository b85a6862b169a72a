#pragma once
// Connects the find models to the parts that call them: the command table's find and
// find-in-files hooks, the workspace's Escape handling, which clears the highlights, and the
// window's find bar, go-to-line panel, search sidebar and "search in this folder".
struct CommandServices;
struct WindowServices;
class FindController;
class FindInFiles;
class Workspace;

namespace FindServices {
void install(CommandServices &services, Workspace &workspace, FindController &find, FindInFiles &search);
void installViews(WindowServices &window, FindController &find, FindInFiles &search);
}
