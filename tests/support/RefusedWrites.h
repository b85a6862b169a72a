#pragma once
// A write(2) for the history's files (StowedText::setWriteForTesting) that the disk refuses, as a
// full disk does, while `writesRefused` is set.
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <sys/types.h>
#include <unistd.h>

namespace TestSupport {

inline std::atomic<bool> writesRefused{false};

inline ssize_t writeUnlessRefused(int fd, const void *data, size_t bytes)
{
    if (writesRefused) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, bytes);
}

}
