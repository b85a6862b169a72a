#pragma once
// The end of a task on a worker (SerialQueue, WorkerPool): its body has returned, and what it
// captured is let go right after. A task that hands a result back to the main thread lets go of
// what it read (a document's text, the file an undo step reads from) before it hands it back:
// the main thread may close the document as soon as the result is in, and nothing of it must
// outlast the close waiting for the worker to be scheduled again.
//
// For tests, a hook runs here, on the worker, with the queue's label: a test holds a worker
// there and finds what a finished task still keeps. Any thread.
#include <QString>

#include <atomic>

namespace TaskEnd {

using Hook = void (*)(const QString &queueLabel);
inline std::atomic<Hook> hookForTesting{nullptr};

inline void reached(const QString &queueLabel)
{
    if (const Hook hook = hookForTesting.load(std::memory_order_acquire))
        hook(queueLabel);
}

}
