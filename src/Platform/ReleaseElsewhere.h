#pragma once
// Lets go of a large value on a thread of its own instead of the caller's: giving hundreds of
// megabytes back to the system (a whole text's buffers, replaced) takes the main thread tens of
// milliseconds, and several times that on a busy machine, while the window waits. Values go in
// the order handed over, soon after; nobody waits for them. Any thread.
// The same goes for a file's last descriptor and its mapping: closing the last descriptor of an
// unnamed file frees its blocks (a tenth of a second and more for 80 MiB on ext4), and unmapping
// hundreds of megabytes takes a while too.
#include <QString>

#include <cstddef>
#include <utility>
#include <sys/mman.h>
#include <unistd.h>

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

// Unmaps `bytes` at `address` (when not null), then closes `fd` (when not negative), on the
// release thread. The caller no longer uses either.
inline void closeFile(int fd, void *address = nullptr, size_t bytes = 0)
{
    queue().async([fd, address, bytes] {
        if (address)
            ::munmap(address, bytes);
        if (fd >= 0)
            ::close(fd);
    });
}

}
