#include "Platform/LargeBlocks.h"

#include "Platform/MainQueue.h"
#include "Platform/ReleaseElsewhere.h"

#include <cstdlib> // defines __GLIBC__ with glibc
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void returnLargeBlocksWhenFreed()
{
#ifdef __GLIBC__
    // A block this large costs its page faults once more than one reused from an arena would:
    // well under a millisecond a block, against the megabytes it would hold for good.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

void giveBackFreedPages()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void giveBackFreedPagesSoon()
{
    static bool pending = false;
    if (std::exchange(pending, true))
        return;
    MainQueue::async([] {
        pending = false;
        giveBackFreedPagesElsewhere();
    });
}

void giveBackFreedPagesElsewhere()
{
    ReleaseElsewhere::queue().async([] { giveBackFreedPages(); });
}
