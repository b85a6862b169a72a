#include "Platform/WorkersAtExit.h"

#include <map>
#include <mutex>

namespace WorkersAtExit {

namespace {

struct Entries {
    std::mutex mutex;
    std::map<int, WaitUntil> waits;
    int next = 0;
};

Entries &entries()
{
    // Never destroyed: workers made as statics leave while exit runs.
    static auto *all = new Entries;
    return *all;
}

}

int enter(WaitUntil waitUntil)
{
    Entries &all = entries();
    std::lock_guard lock(all.mutex);
    const int entry = all.next++;
    all.waits.emplace(entry, std::move(waitUntil));
    return entry;
}

void leave(int entry)
{
    Entries &all = entries();
    std::lock_guard lock(all.mutex);
    all.waits.erase(entry);
}

bool settle(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    Entries &all = entries();
    // Held throughout: no worker goes while it is waited for. A task that makes or ends a worker
    // meanwhile waits here, at most until the deadline.
    std::lock_guard lock(all.mutex);
    bool settled = true;
    for (const auto &[entry, waitUntil] : all.waits)
        settled = waitUntil(deadline) && settled;
    return settled;
}

}
