#include "Platform/FileWrites.h"

#include <QString>

#include <atomic>

#include "Platform/SerialQueue.h"

namespace {

SerialQueue &filesQueue()
{
    static SerialQueue queue(QStringLiteral("zudezar.files"));
    return queue;
}

// Writes queued and not yet done. Waiting only while there are some: a forked child (the tests'
// unprivileged runs) has the queue but not its thread.
std::atomic<int> queued{0};

}

namespace FileWrites {

void queue(std::function<void()> write)
{
    ++queued;
    filesQueue().async([write = std::move(write)] {
        write();
        --queued;
    });
}

void waitForWrites()
{
    if (queued.load() > 0)
        filesQueue().drain();
}

}
