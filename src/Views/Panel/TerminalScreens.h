#pragma once
// The terminal sessions' screens as terminal views: the factory the views give the terminal
// manager at start-up.
#include <memory>

#include "Tools/TerminalScreen.h"

class TerminalManager;

namespace TerminalScreens {
// A screen over a new terminal view of the initial size.
std::unique_ptr<TerminalScreen> make(TerminalScreen::Events events);
// Makes the manager's sessions draw in terminal views.
void install(TerminalManager &terminals);
}
