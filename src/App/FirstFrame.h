#pragma once
// Runs work once a window has painted its first frame, so that a launch shows its window
// before it reads any file. A window that is not painted soon (never exposed: minimised, on
// another desktop) holds the work back only for a moment.
#include <functional>

class QWidget;

namespace FirstFrame {
// Runs `work` once, on the main queue, after a widget of `window` has been painted for the
// first time, or `patienceMs` after the call when none has been by then.
void whenPainted(QWidget *window, std::function<void()> work, int patienceMs = 1000);
}
