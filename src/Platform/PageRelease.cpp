#include "Platform/PageRelease.h"

#include <sys/mman.h>
#include <unistd.h>

PageRelease::PageRelease(const void *buffer, size_t bytes)
{
    page_ = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(buffer);
    released_ = (begin & ~(page_ - 1)) + page_;
    limit_ = bytes > 0 ? (begin + bytes - 1) & ~(page_ - 1) : 0;
}

void PageRelease::upTo(const void *readUpTo)
{
    std::uintptr_t end = reinterpret_cast<std::uintptr_t>(readUpTo) & ~(page_ - 1);
    if (end > limit_)
        end = limit_;
    if (end <= released_)
        return;
    madvise(reinterpret_cast<void *>(released_), end - released_, MADV_DONTNEED);
    released_ = end;
}
