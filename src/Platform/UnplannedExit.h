#pragma once
// A last step for an exit the program did not choose. Qt's X11 platform plugin calls exit(1)
// when the connection to the display breaks (the X server died, the session ended), and so does
// Xlib's default handler of a broken connection; neither asks the program anything first. The
// step runs once, on the main thread only (an exit called elsewhere runs nothing: the main
// thread may be anywhere), and never after the program has begun to end in its own order.
#include <functional>

namespace UnplannedExit {

// Sets the step; an empty one removes it (the program ends in its own order). Main thread.
void setLastStep(std::function<void()> step);
// Runs the step when the X11 plugin warns with the display's connection broken, which it does
// right before it calls exit: everything is still in place then. exit's own handlers run it
// otherwise, before any static object made earlier goes. Main thread, once there is a
// QGuiApplication; nothing happens off X11.
void watchDisplay();
// What both run; tests call it as they would.
void runLastStep();

}
