#include "Platform/ByteKeys.h"

#include <QtEndian>


void ByteKeys::sortFrom(Iterator begin, Iterator end, quint32 startDepth)
{
    const unsigned char *bytes = bytes_.data();
    struct Pending {
        Iterator first, last;
        quint32 depth;
    };
    std::vector<Pending> pending{{begin, end, startDepth}};
    while (!pending.empty()) {
        const auto [first, last, depth] = pending.back();
        pending.pop_back();
        // Past the first eight bytes the items are out of their order, and where their keys
        // start is asked for well before it is read, the key's bytes next.
        constexpr std::ptrdiff_t startAhead = 32, keyAhead = 16;
        for (auto it = first; it != last; ++it) {
            if (last - it > startAhead)
                __builtin_prefetch(&starts_[(it + startAhead)->item]);
            if (last - it > keyAhead)
                __builtin_prefetch(bytes + starts_[(it + keyAhead)->item] + depth);
            const quint32 n = available(*it, depth);
            const unsigned char *from = bytes + starts_[it->item] + depth;
            quint64 chunk = 0;
            if (n == 8) {
                std::memcpy(&chunk, from, 8);
                chunk = qFromBigEndian(chunk);
            } else {
                for (quint32 i = 0; i < 8; ++i)
                    chunk = chunk << 8 | (i < n ? from[i] : 0);
            }
            it->chunk = chunk;
        }
        if (last - first >= radixThreshold) {
            radixSort(first, last, depth);
        } else {
            // The item number settles ties, so the order is the stable one. (Copied into the
            // capture: clang cannot capture a structured binding.)
            std::sort(first, last, [depth = depth](const KeyedItem &a, const KeyedItem &b) {
                if (a.chunk != b.chunk)
                    return a.chunk < b.chunk;
                const quint32 na = available(a, depth), nb = available(b, depth);
                return na != nb ? na < nb : a.item < b.item;
            });
        }
        for (auto run = first; run != last;) {
            auto next = run + 1;
            while (next != last && next->chunk == run->chunk && available(*next, depth) == available(*run, depth))
                ++next;
            // Keys that end within these eight bytes are equal; longer ones go on.
            if (next - run > 1 && available(*run, depth) == 8)
                pending.push_back({run, next, depth + 8});
            run = next;
        }
    }
}

void ByteKeys::radixSort(Iterator first, Iterator last, quint32 depth)
{
    const size_t n = size_t(last - first);
    if (scratchSize_ < items_.size()) {
        // Not cleared: every pass writes what it reads after.
        scratchSize_ = items_.size();
        scratch_.reset(new KeyedItem[scratchSize_]);
        adviseHugePages(scratch_.get(), scratchSize_ * sizeof(KeyedItem));
    }
    radixSortByChunk(&*first, n, scratch_.get(), [depth](const KeyedItem &k) { return available(k, depth); });
}
