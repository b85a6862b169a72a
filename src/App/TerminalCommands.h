#pragma once
// Wires the terminals into the window, the run command, the remote views and the command table.
class TerminalManager;
struct CommandServices;
struct RunServices;
struct WindowServices;

namespace TerminalCommands {
void install(TerminalManager &terminals, WindowServices &window, RunServices &run, CommandServices &commands);
}
