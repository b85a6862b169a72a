#pragma once
// Fold regions ordered by hideStart, packed: a large file has millions of them, kept for as long
// as the document is open, and a plain list of them costs 8 bytes a region. Here regions lie in
// blocks of up to `blockSize` (up to `mostInBlock` where an edit made blocks again); a block keeps its first start, the farthest end among its regions
// and where its bytes are, and its bytes hold each region as variable-length numbers: the
// distance from the start before it (none for the first) and its length (about 2.5 bytes a
// region in code). Moving every region after an edit moves the blocks' starts only; a region is
// read by walking its block from the start.
//
// A rebuild after an edit changes the list in place: blocks kept where they were cost nothing,
// a block made anew has its bytes added after the others' (the bytes of the blocks it replaced
// left unused until there are enough such to pack the list again), and the blocks after it are
// moved by one shift kept aside for every block from a given one on (`lazyFrom_`, `lazy_`),
// added to their starts when read and folded into them only where a later change meets them or
// when the list is packed again. Rebuilds find where an edit reaches by searches (starts by
// bisection, reaches through a small tree of each run of blocks' farthest reach) rather than by
// looking at every block. So a key costs the blocks around it, not the list's length, unless it
// changes how many blocks there are: then the blocks after it are moved to their new places. A
// key that adds or takes out a few regions leaves the count as it was (see Rebuild).
//
// Each block made gets a serial no other block of any list has had; a block kept whole through a
// rebuild keeps its own (moved or not), so what a reader worked out for a block stays true while
// the serial does. The list's stamp changes with every change of it.
//
// Invariants: the regions are in the order they were given (callers keep them ascending by
// hideStart); no block is empty; a block's bytes lie in `bytes_` or, made by an edit since the
// list was last packed, in `added_`, and no two blocks share any; `unused_` counts the bytes of
// both that no block holds; `size_` counts the regions of every block; a block's `reach` is at
// least every one of its regions' hideEnd minus its base; `hollow` is set on a block holding a
// region whose hideStart is not before its hideEnd. A block's first start is its `base` plus
// `lazy_` (as 32-bit numbers that wrap) from `lazyFrom_` on, its `base` before. Each leaf of
// `reachTree_` holds, for a run of `chunkBlocks` blocks, their farthest reach end (`hollowMark`
// for a hollow block), without `lazy_` when the run lies wholly from `lazyFrom_` on; the run
// holding `lazyFrom_` inside it holds `hollowMark`; leaves past the last run hold the least
// number; every other node holds the greater of its two children.
#include "Syntax/Token.h"

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

class FoldList
{
    struct Block {
        std::int32_t base = 0;  // the first region's hideStart
        std::uint32_t reach = 0; // the farthest hideEnd minus base, or more (0 when that is negative)
        std::uint64_t offset : 39 = 0; // where its bytes start, in bytes_ or added_
        std::uint64_t added : 1 = 0;   // in added_
        std::uint64_t size : 15 = 0;   // its bytes
        std::uint64_t count : 8 = 0;
        std::uint64_t hollow : 1 = 0;
        std::uint64_t serial = 0;
    };
    static_assert(sizeof(Block) == 24);

public:
    static constexpr size_t blockSize = 128;
    // Blocks a rebuild makes in place of others may hold up to this many: see Rebuild.
    static constexpr size_t mostInBlock = 2 * blockSize - 1;
    // A region takes at most ten bytes: a block's fit its `size`, its count its `count`.
    static_assert(mostInBlock * 10 < (size_t(1) << 15) && mostInBlock < 256);

    FoldList() = default;
    // `folds` in the order they are to keep (ascending by hideStart).
    explicit FoldList(const std::vector<FoldRegion> &folds);

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Changes whenever the list does (copies of one state share it).
    std::uint64_t stamp() const { return stamp_; }
    // Every serial given so far is at most this.
    static std::uint64_t latestSerial();

    // ---- The blocks, for readers that keep something for each.
    size_t blockCount() const { return blocks_.size(); }
    qint64 blockBase(size_t block) const { return baseOf(block); }
    // The farthest hideEnd among the block's regions, or more.
    qint64 blockReachEnd(size_t block) const { return reachEndOf(block); }
    bool blockHollow(size_t block) const { return blocks_[block].hollow; }
    // The first block from `from` on that is hollow or whose reach ends at or after `end`
    // (blockCount() when none): a search, not a walk over the blocks.
    size_t firstReaching(size_t from, qint64 end) const;
    // The first block from `from` on whose first start is at or after `start` (blockCount()
    // when none; the starts ascend).
    size_t firstStartingFrom(size_t from, qint64 start) const;
    std::uint64_t blockSerial(size_t block) const { return blocks_[block].serial; }
    // Lets go of every region and of the memory that held them.
    void clear();
    // The memory held, in bytes.
    size_t bytes() const;
    // What the last change did: blocks made anew (their regions added one by one), blocks it
    // took apart or left out, and blocks kept whole whose place or start it changed (moved);
    // and where, for readers that keep something for each block: the list whose stamp was
    // `stampBefore` (`oldCount` blocks) kept its first `first` blocks as they were, and its
    // blocks from `oldEnd` on are those from `newEnd` on now, whole, each moved by `shift`.
    struct Change {
        size_t made = 0;
        size_t read = 0;
        size_t moved = 0;
        std::uint64_t stampBefore = 0;
        size_t oldCount = 0;
        size_t first = 0;
        size_t oldEnd = 0;
        size_t newEnd = 0;
        qint64 shift = 0;
    };
    const Change &lastChange() const { return change_; }
    std::vector<FoldRegion> toVector() const;
    friend bool operator==(const FoldList &a, const FoldList &b);
    friend bool operator==(const FoldList &a, const std::vector<FoldRegion> &b);

    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = FoldRegion;
        using difference_type = std::ptrdiff_t;
        using pointer = const FoldRegion *;
        using reference = const FoldRegion &;

        Iterator() = default;
        const FoldRegion &operator*() const { return value_; }
        const FoldRegion *operator->() const { return &value_; }
        // Inline: "Plegar todo" walks millions of regions.
        Iterator &operator++()
        {
            if (++index_ == list_->blocks_[block_].count) {
                ++block_;
                enter();
                return *this;
            }
            std::uint32_t distance;
            std::uint32_t length;
            at_ = number(number(at_, distance), length);
            value_.hideStart = std::int32_t(std::uint32_t(value_.hideStart) + distance);
            value_.hideEnd = std::int32_t(std::uint32_t(value_.hideStart) + length);
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator &a, const Iterator &b) { return a.block_ == b.block_ && a.index_ == b.index_; }
        // Where it lies: its block, and its place there.
        size_t block() const { return block_; }
        size_t index() const { return index_; }

    private:
        friend class FoldList;
        // At the first region of `block` (the end past the last block).
        Iterator(const FoldList *list, size_t block);
        void enter();

        const FoldList *list_ = nullptr;
        size_t block_ = 0;
        size_t index_ = 0; // within the block
        const std::uint8_t *at_ = nullptr; // the next region's bytes
        FoldRegion value_;
    };

    using value_type = FoldRegion;
    using const_iterator = Iterator;
    using iterator = Iterator;
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, blocks_.size()); }
    // At the first region of `block`.
    Iterator blockBegin(size_t block) const { return Iterator(this, block); }
    // The first region from `from` on whose hideStart `before` does not hold for; `before` holds
    // for a prefix of the starts from there on (it may see a start more than once).
    template <typename Before> Iterator partitionPoint(Iterator from, Before &&before) const
    {
        if (from == end())
            return from;
        // Whole blocks are passed by their first start; the search ends in the block before the
        // first whose base fails.
        size_t lo = from.block_ + 1;
        size_t hi = blocks_.size();
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (before(qint64(baseOf(mid))))
                lo = mid + 1;
            else
                hi = mid;
        }
        Iterator it = lo - 1 == from.block_ ? from : Iterator(this, lo - 1);
        while (it.block_ < lo && before(qint64(it->hideStart)))
            ++it;
        return it;
    }
    // `it`, or past it the first block on from there holding a region that ends at or after
    // `end`, or a hollow one: only whole blocks are passed (by their reach), never a region of
    // `it`'s own block.
    Iterator skipEndingBefore(Iterator it, qint64 end) const
    {
        if (it.index_ != 0)
            return it;
        size_t block = it.block_;
        while (block < blocks_.size() && !blocks_[block].hollow && reachEndOf(block) < end) {
            // Past a few blocks, the rest by a search.
            if (block - it.block_ == 8) {
                block = firstReaching(block, end);
                break;
            }
            ++block;
        }
        return block == it.block_ ? it : Iterator(this, block);
    }
    // The last region (the list is not empty).
    FoldRegion back() const;
    // The regions of `runs`, each in order, in one list in order of their starts, those of an
    // earlier run first at one start (a stable sort of the runs one after the other). Each run
    // is let go of once read.
    static FoldList merge(std::vector<FoldList> runs);

    // The first region whose hideStart is not before `start`.
    Iterator lowerBound(qint64 start) const
    {
        return partitionPoint(begin(), [start](qint64 s) { return s < start; });
    }

    // Rewrites the list in one pass: `edit(rebuild)` walks the blocks in order and, for each,
    // either keeps it whole (moved by a shift) or decodes it and adds the regions that take its
    // place, and any others, in order; blocks it does not reach are kept unmoved. The list
    // changes in place once the walk is done: runs of kept blocks are moved as runs, only where
    // what comes before them changed, and only the bytes of the blocks added are written.
    // Regions added in place of a few blocks taken are spread over as many blocks when a few
    // more or fewer regions fit them (blocks of `blockSize / 4` to `mostInBlock`): a region
    // folded, unfolded or rescanned leaves the number of blocks as it was, so the blocks after
    // it keep their places.
    class Rebuild
    {
    public:
        size_t blockCount() const { return list_.blocks_.size(); }
        // The block the walk is at (blockCount() once past the last).
        size_t next() const { return next_; }
        qint64 base(size_t block) const { return list_.baseOf(block); }
        // The farthest hideEnd among the block's regions, or more.
        qint64 reachEnd(size_t block) const { return list_.reachEndOf(block); }
        bool hollow(size_t block) const { return list_.blocks_[block].hollow; }
        // The first block from next() on that is hollow or reaches `end`; the first hollow one.
        size_t firstReaching(qint64 end) const { return list_.firstReaching(next_, end); }
        size_t firstHollow() const { return list_.firstReaching(next_, hollowMark); }
        // The first block from next() on whose first start is at or after `start`.
        size_t firstStartingFrom(qint64 start) const { return list_.firstStartingFrom(next_, start); }
        // Keeps the block at next(), every region moved by `shift`.
        void keep(qint64 shift = 0) { keepRun(next_ + 1, shift); }
        // Keeps the blocks from next() up to `until`, moved by `shift`.
        void keepUpTo(size_t until, qint64 shift = 0) { keepRun(std::max(until, next_), shift); }
        // Keeps every block from next() on, moved by `shift`.
        void keepRest(qint64 shift) { keepRun(blockCount(), shift); }
        // The regions of the block at next(), which the walk leaves for what is added.
        void take(std::vector<FoldRegion> &into);
        // Leaves out the block at next(), unread.
        void drop();
        void add(const FoldRegion &f);
        // Adds the regions of another list from `from` to its end: those of its block one by
        // one, the blocks after it whole.
        void addRest(const FoldList &source, Iterator from);

    private:
        friend class FoldList;
        explicit Rebuild(FoldList &list) : list_(list) {}
        void keepRun(size_t until, qint64 shift);
        void closeBlock();
        // Ends a stretch of blocks made between kept ones: made again as many as were taken
        // there, when that takes few and fits.
        void endStretch();
        void finish();

        // What the list becomes, in order: runs of its blocks kept (moved by a shift), and runs
        // of the blocks made (in made_).
        struct Run {
            size_t from;
            size_t to;
            qint64 shift;
            bool made;
        };
        FoldList &list_;
        size_t next_ = 0;
        std::vector<Run> runs_;
        std::vector<Block> made_; // their offsets in side_
        std::vector<std::uint8_t> side_; // the new blocks' bytes
        // The block being filled.
        Block open_;
        std::int32_t lastStart_ = 0;
        qint64 farthest_ = 0;
        std::uint64_t openFrom_ = 0;
        size_t gone_ = 0;      // regions of the blocks taken or left out
        size_t goneBytes_ = 0; // their bytes
        size_t read_ = 0;      // blocks taken or left out
        // The stretch since the last kept run: blocks taken or left out, and the first of the
        // blocks made there (in made_).
        size_t stretchTaken_ = 0;
        size_t stretchFrom_ = 0;
        size_t cap_ = blockSize; // regions in the block being filled at most
    };
    template <typename Edit> void rebuild(Edit &&edit)
    {
        Rebuild r(*this);
        edit(r);
        r.finish();
    }

private:
    // Reads one of the numbers the blocks hold: seven bits a byte, the low ones first, the high
    // bit saying another byte follows.
    static const std::uint8_t *number(const std::uint8_t *p, std::uint32_t &v)
    {
        std::uint32_t x = *p++;
        if (x >= 0x80) {
            x &= 0x7F;
            for (unsigned shift = 7;; shift += 7) {
                const std::uint32_t b = *p++;
                x |= (b & 0x7F) << shift;
                if (b < 0x80)
                    break;
            }
        }
        v = x;
        return p;
    }

    const std::uint8_t *data(const Block &b) const { return (b.added ? added_.data() : bytes_.data()) + b.offset; }
    // Once the bytes no block holds are many: every block's bytes in bytes_, in order, alone
    // (and the shift kept aside folded into the starts); whether it did.
    bool packIfSparse();

    // A block's first start, with the shift kept aside for it.
    std::int32_t baseOf(size_t block) const
    {
        const std::int32_t base = blocks_[block].base;
        return block < lazyFrom_ ? base : std::int32_t(std::uint32_t(base) + std::uint32_t(std::uint64_t(lazy_)));
    }
    qint64 reachEndOf(size_t block) const { return qint64(baseOf(block)) + blocks_[block].reach; }

    // Above every reach end: a hollow block's mark in the tree, and the end that only a hollow
    // block reaches.
    static constexpr qint64 hollowMark = qint64(1) << 62;
    static constexpr size_t chunkBlocks = 32;
    // The tree's leaf for the run of blocks `chunk`, as the invariant says.
    qint64 chunkReach(size_t chunk) const;
    // Makes the tree anew, or its leaves for the runs holding blocks [from, to) and their nodes.
    void summarizeAll();
    void summarize(size_t from, size_t to);
    // The first run from `from` on whose leaf is at or above `end` (or `end` less the shift).
    size_t firstChunk(size_t node, size_t lo, size_t hi, size_t from, qint64 end) const;

    static std::uint64_t nextSerial();

    std::vector<Block> blocks_;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::uint8_t> added_;
    size_t unused_ = 0;
    size_t size_ = 0;
    std::uint64_t stamp_ = 0;
    Change change_;
    size_t lazyFrom_ = 0;
    qint64 lazy_ = 0;
    std::vector<qint64> reachTree_; // node 1 the root, the leaves from half its size on
};
