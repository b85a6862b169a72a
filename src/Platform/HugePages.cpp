/*
 * Rounds the buffer's start up and its end down to 2 MB boundaries, then advises that span,
 * ignoring failure since it is only a hint.
 */
#include "Platform/HugePages.h"

#include <cstdint>

#include <sys/mman.h>

void adviseHugePages(void *start, size_t bytes)
{
    constexpr std::uintptr_t huge = 2u << 20;
    if (bytes < 4 * huge)
        return;
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(start) + huge - 1) & ~(huge - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(huge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}
