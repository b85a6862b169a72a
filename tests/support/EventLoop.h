#pragma once
// Runs the Qt event loop in tests until something has happened, or for a while.
#include <functional>

namespace TestSupport {
// Processes events until `done` answers true; false when `timeoutMs` passed first.
// Generous by default: events reach a loaded machine late, and a met condition returns at once.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 30000);
// Runs what is posted right now (queued calls, deferred steps, pending deletions), a few
// rounds deep, without waiting for timers.
void flushEvents();
// Processes events for `ms` milliseconds, so late deliveries can arrive (or show they don't).
void settle(int ms);
}
