/*
 * Passes both calls to one function-local static queue, built on first use and shared by all
 * callers.
 */
#include "Platform/FileWrites.h"

#include <QString>

#include "Platform/SerialQueue.h"

namespace {

SerialQueue &filesQueue()
{
    static SerialQueue queue(QStringLiteral("zudezar.files"));
    return queue;
}

}

namespace FileWrites {

void queue(std::function<void()> write) { filesQueue().async(std::move(write)); }

void waitForWrites() { filesQueue().drainIfBusy(); }

}
