#pragma once
// The queue where the window's writes of files go, "zudezar.files": a write syncs its file, and
// a sync waits behind every other write to the disk, for as long as they keep it busy, so the
// main thread never makes one. Writes run one at a time in the order queued; whoever asked is
// told on the main thread. waitForWrites() (the quit, a reader of the same file) waits for every
// write queued so far.
#include <functional>

namespace FileWrites {

// Runs `write` on the queue, after every write queued before it. Any thread.
void queue(std::function<void()> write);
// Waits until every write queued so far has run; at once when none is queued. Never on the
// queue itself.
void waitForWrites();

}
