#pragma once
// The program's worker threads (SerialQueue, WorkerPool) as the program ends. Their tasks read
// objects that exit destroys (function statics such as the program's folders or the git path),
// and a pool's threads are detached: main lets every worker finish what it holds before it
// returns, so no task runs on while those objects go. A task that outlasts the wait (a child
// process that never ends) is left as before: it holds the exit up no longer than the wait.
//
// Workers enter themselves when made and leave before they go; settle() runs on the main thread.
#include <chrono>
#include <functional>

namespace WorkersAtExit {

// How long main waits for the workers at most, all of them together.
inline constexpr std::chrono::milliseconds longestWait{3000};

// A worker's own wait: until it has no task queued or running (true), or the deadline (false).
using WaitUntil = std::function<bool(std::chrono::steady_clock::time_point deadline)>;

// Returns the worker's entry, given back to leave() before the worker goes. Any thread.
int enter(WaitUntil waitUntil);
void leave(int entry);

// Waits for every worker entered, all within `limit`. True when none has a task left.
bool settle(std::chrono::milliseconds limit = longestWait);

}
