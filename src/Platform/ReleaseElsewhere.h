#pragma once
// Lets go of a large value on a thread of its own instead of the caller's: giving hundreds of
// megabytes back to the system (a whole text's buffers, replaced) takes the main thread tens of
// milliseconds, and several times that on a busy machine, while the window waits. Values go in
// the order handed over, soon after; nobody waits for them. Any thread.
#include <QString>

#include <utility>

#include "Platform/SerialQueue.h"

namespace ReleaseElsewhere {

inline SerialQueue &queue()
{
    static SerialQueue *releasing = new SerialQueue(QStringLiteral("zudezar.release"));
    return *releasing;
}

template <class T>
void release(T value)
{
    queue().async([held = std::move(value)] {});
}

}
