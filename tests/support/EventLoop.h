#pragma once
// Runs the Qt event loop in tests until something has happened, or for a while.
#include <functional>

namespace TestSupport {
// Processes events until `done` answers true; false when `timeoutMs` passed first.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000);
// Processes events for `ms` milliseconds, so late deliveries can arrive (or show they don't).
void settle(int ms);
}
