/*
 * Holds one process-wide set of read sizes behind a mutex, handed out as copies, which a scoped
 * object can replace and later restore.
 */
#include "Editor/ReadSizes.h"

#include <algorithm>
#include <mutex>

namespace {

std::mutex &sizesMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Call only with sizesMutex() held.
ReadSizes &sizesInForce()
{
    static ReadSizes sizes;
    return sizes;
}

void setSizes(const ReadSizes &sizes)
{
    std::lock_guard lock(sizesMutex());
    sizesInForce() = sizes;
}

}

ReadSizes ReadSizes::current()
{
    std::lock_guard lock(sizesMutex());
    return sizesInForce();
}

ReadSizesForTesting::ReadSizesForTesting(const ReadSizes &sizes) : before_(ReadSizes::current())
{
    ReadSizes set = sizes;
    // Piece sizes are raised to at least 1, while searchWholeUpTo may be 0.
    set.decodeBlock = std::max<qsizetype>(set.decodeBlock, 1);
    set.filePiece = std::max<qint64>(set.filePiece, 1);
    set.searchPiece = std::max<qint64>(set.searchPiece, 1);
    set.longLineSlice = std::max<qsizetype>(set.longLineSlice, 1);
    set.encodeSlice = std::max<qsizetype>(set.encodeSlice, 1);
    set.searchWholeUpTo = std::max<qint64>(set.searchWholeUpTo, 0);
    setSizes(set);
}

ReadSizesForTesting::~ReadSizesForTesting()
{
    // Restores what was in force at construction, so nested overrides must end in reverse order.
    setSizes(before_);
}
