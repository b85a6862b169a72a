#pragma once
// The end of a task on a worker (SerialQueue, WorkerPool): its body has returned, and what it
// captured is let go right after. A task that hands a result back to the main thread lets go of
// what it read (a document's text, the file an undo step reads from) before it hands it back:
// the main thread may close the document as soon as the result is in, and nothing of it must
// outlast the close waiting for the worker to be scheduled again.
//
// handingBack makes such a task: its work returns what lands the result, and the work goes,
// with what it captured and made, before that is handed back.
//
// For tests, a hook runs here, on the worker, with the queue's label: a test holds a worker
// there and finds what a finished task still keeps. Any thread.
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <utility>

#include "Platform/MainQueue.h"

namespace TaskEnd {

// What the main thread does with a task's result; empty: nothing to hand back.
using Landing = std::function<void()>;
using HandBack = void (*)(std::function<void()>);

// A task that runs `work` (which returns a Landing), lets the work go, and only then hands the
// landing to `handBack` (to the main thread's queue unless told).
template <class Work>
std::function<void()> handingBack(Work work, HandBack handBack = &MainQueue::async)
{
    return [work = std::optional<Work>(std::move(work)), handBack]() mutable {
        Landing landing = (*work)();
        work.reset();
        if (landing)
            handBack(std::move(landing));
    };
}

using Hook = void (*)(const QString &queueLabel);
inline std::atomic<Hook> hookForTesting{nullptr};

inline void reached(const QString &queueLabel)
{
    if (const Hook hook = hookForTesting.load(std::memory_order_acquire))
        hook(queueLabel);
}

}
