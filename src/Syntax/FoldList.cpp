#include "Syntax/FoldList.h"

#include "Platform/PageRelease.h"

#include <algorithm>
#include <atomic>
#include <queue>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// Seven bits a byte, the low ones first; the high bit says another byte follows.
std::uint8_t *put(std::uint8_t *p, std::uint32_t v)
{
    while (v >= 0x80) {
        *p++ = std::uint8_t(v | 0x80);
        v >>= 7;
    }
    *p++ = std::uint8_t(v);
    return p;
}

void put(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    std::uint8_t buffer[5];
    out.insert(out.end(), buffer, put(buffer, v));
}

// Lengths and distances wrap as 32-bit numbers: a region whose end lies before its start, or a
// list out of order, comes back as it was given.
std::uint32_t lengthOf(const FoldRegion &f)
{
    return std::uint32_t(f.hideEnd) - std::uint32_t(f.hideStart);
}

std::int32_t plus(std::int32_t at, std::uint32_t v)
{
    return std::int32_t(std::uint32_t(at) + v);
}

// Lists are packed on workers too.
std::atomic<std::uint64_t> serials{0};

}

std::uint64_t FoldList::nextSerial()
{
    return serials.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::uint64_t FoldList::latestSerial()
{
    return serials.load(std::memory_order_relaxed);
}

FoldList::FoldList(const std::vector<FoldRegion> &folds)
{
    rebuild([&](Rebuild &r) {
        // The bytes they take, so that the list holds no spare room.
        size_t bytes = 0;
        std::uint8_t scratch[5];
        for (size_t k = 0; k < folds.size(); ++k) {
            if (k % blockSize != 0)
                bytes += size_t(put(scratch, std::uint32_t(folds[k].hideStart) - std::uint32_t(folds[k - 1].hideStart)) - scratch);
            bytes += size_t(put(scratch, lengthOf(folds[k])) - scratch);
        }
        r.side_.reserve(bytes);
        r.made_.reserve((folds.size() + blockSize - 1) / blockSize);
        for (const FoldRegion &f : folds)
            r.add(f);
    });
}

void FoldList::clear()
{
    change_ = Change{0, blocks_.size(), 0, stamp_, blocks_.size(), 0, blocks_.size(), 0, 0};
    std::vector<Block>().swap(blocks_);
    std::vector<std::uint8_t>().swap(bytes_);
    std::vector<std::uint8_t>().swap(added_);
    std::vector<qint64>().swap(reachTree_);
    unused_ = 0;
    size_ = 0;
    lazyFrom_ = 0;
    lazy_ = 0;
    stamp_ = nextSerial();
}

size_t FoldList::bytes() const
{
    return blocks_.capacity() * sizeof(Block) + bytes_.capacity() + added_.capacity() + reachTree_.capacity() * sizeof(qint64);
}

std::vector<FoldRegion> FoldList::toVector() const
{
    std::vector<FoldRegion> out;
    out.reserve(size_);
    out.insert(out.end(), begin(), end());
    return out;
}

bool operator==(const FoldList &a, const FoldList &b)
{
    return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
}

bool operator==(const FoldList &a, const std::vector<FoldRegion> &b)
{
    return a.size_ == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

FoldList::Iterator::Iterator(const FoldList *list, size_t block) : list_(list), block_(block)
{
    enter();
}

void FoldList::Iterator::enter()
{
    index_ = 0;
    if (block_ >= list_->blocks_.size())
        return;
    const Block &b = list_->blocks_[block_];
    std::uint32_t length;
    at_ = number(list_->data(b), length);
    value_.hideStart = list_->baseOf(block_);
    value_.hideEnd = plus(value_.hideStart, length);
}

void FoldList::Rebuild::keepRun(size_t until, qint64 shift)
{
    if (until <= next_)
        return;
    // The regions added so far go before it.
    endStretch();
    if (!runs_.empty() && !runs_.back().made && runs_.back().to == next_ && runs_.back().shift == shift)
        runs_.back().to = until;
    else
        runs_.push_back(Run{next_, until, shift, false});
    next_ = until;
}

void FoldList::Rebuild::closeBlock()
{
    if (open_.count == 0)
        return;
    open_.reach = std::uint32_t(std::clamp<qint64>(farthest_ - open_.base, 0, std::numeric_limits<std::uint32_t>::max()));
    open_.serial = nextSerial();
    open_.offset = openFrom_;
    open_.size = side_.size() - openFrom_;
    made_.push_back(open_);
    if (!runs_.empty() && runs_.back().made)
        runs_.back().to = made_.size();
    else
        runs_.push_back(Run{made_.size() - 1, made_.size(), 0, true});
    open_ = Block();
}

void FoldList::Rebuild::add(const FoldRegion &f)
{
    if (open_.count == 0) {
        open_.base = f.hideStart;
        openFrom_ = side_.size();
        farthest_ = f.hideEnd;
    } else {
        put(side_, std::uint32_t(f.hideStart) - std::uint32_t(lastStart_));
        farthest_ = std::max<qint64>(farthest_, f.hideEnd);
    }
    put(side_, lengthOf(f));
    lastStart_ = f.hideStart;
    if (f.hideStart >= f.hideEnd)
        open_.hollow = 1;
    if (++open_.count == cap_)
        closeBlock();
}

void FoldList::Rebuild::endStretch()
{
    closeBlock();
    const size_t taken = std::exchange(stretchTaken_, 0);
    const size_t made = made_.size() - stretchFrom_;
    const size_t off = made > taken ? made - taken : taken - made;
    // Only a few blocks off, and only the last few made are made again.
    constexpr size_t mostOff = 4;
    size_t target = 0;
    size_t popped = 0;
    if (taken != 0 && made != 0 && off != 0 && off <= mostOff) {
        size_t regions = 0;
        while (popped < made && popped < 3 * mostOff) {
            regions += made_[made_.size() - ++popped].count;
            if (made > taken ? popped > off && regions <= mostInBlock * (popped - off) : regions >= blockSize / 4 * (popped + off)) {
                target = made > taken ? popped - off : popped + off;
                break;
            }
        }
    }
    if (target != 0) {
        std::vector<FoldRegion> again;
        const size_t first = made_.size() - popped;
        for (size_t k = first; k < made_.size(); ++k) {
            const Block &b = made_[k];
            const std::uint8_t *at = side_.data() + b.offset;
            std::int32_t start = b.base;
            for (size_t i = 0; i < b.count; ++i) {
                std::uint32_t distance = 0;
                std::uint32_t length;
                if (i != 0)
                    at = number(at, distance);
                at = number(at, length);
                start = plus(start, distance);
                again.push_back(FoldRegion{start, plus(start, length)});
            }
        }
        side_.resize(made_[first].offset);
        made_.resize(first);
        runs_.back().to = made_.size();
        if (runs_.back().from == runs_.back().to)
            runs_.pop_back();
        // Spread evenly: none empty, none over mostInBlock.
        size_t next = 0;
        for (size_t k = 0; k < target; ++k) {
            cap_ = again.size() / target + (k < again.size() % target ? 1 : 0);
            for (size_t i = 0; i < cap_; ++i)
                add(again[next++]);
        }
        cap_ = blockSize;
    }
    stretchFrom_ = made_.size();
}

void FoldList::Rebuild::addRest(const FoldList &source, Iterator from)
{
    const Iterator end = source.end();
    const size_t first = from.block_;
    for (; from != end && from.block_ == first; ++from)
        add(*from);
    // Nothing to copy whole: the block being filled goes on, as after add().
    if (from.block_ >= source.blocks_.size())
        return;
    endStretch();
    for (size_t b = from.block_; b < source.blocks_.size(); ++b) {
        Block block = source.blocks_[b];
        const std::uint8_t *const at = source.data(block);
        block.base = source.baseOf(b);
        block.offset = side_.size();
        block.added = 0;
        side_.insert(side_.end(), at, at + block.size);
        // Another list's block: a serial of this list's own.
        block.serial = nextSerial();
        made_.push_back(block);
    }
    if (!runs_.empty() && runs_.back().made)
        runs_.back().to = made_.size();
    else
        runs_.push_back(Run{made_.size() - (source.blocks_.size() - from.block_), made_.size(), 0, true});
    stretchFrom_ = made_.size();
}

void FoldList::Rebuild::take(std::vector<FoldRegion> &into)
{
    Iterator it(&list_, next_);
    for (size_t k = list_.blocks_[next_].count; k > 0; --k, ++it)
        into.push_back(*it);
    drop();
}

void FoldList::Rebuild::drop()
{
    // The block being filled goes on: what is added after it joins it.
    const Block &b = list_.blocks_[next_];
    gone_ += b.count;
    goneBytes_ += b.size;
    ++read_;
    ++stretchTaken_;
    ++next_;
}

void FoldList::Rebuild::finish()
{
    keepRest(0);
    endStretch();
    FoldList &list = list_;
    std::vector<Block> &blocks = list.blocks_;
    const size_t oldCount = blocks.size();
    // The shift kept aside for the old blocks from oldLazyFrom on.
    const size_t oldLazyFrom = std::min(list.lazyFrom_, oldCount);
    const qint64 oldLazy = oldLazyFrom < oldCount ? list.lazy_ : 0;
    size_t made = 0;
    size_t madeRegions = 0;
    for (const Block &b : made_)
        madeRegions += b.count;
    size_t count = 0;
    bool kept = false;
    for (const Run &run : runs_) {
        count += run.to - run.from;
        kept = kept || !run.made;
        made += run.made ? run.to - run.from : 0;
    }
    list.change_ = Change{made, read_, 0, list.stamp_, oldCount, 0, oldCount, count, 0};
    if (!kept) {
        // Nothing of the old list stays: the new bytes are the list's.
        blocks.swap(made_);
        std::vector<Block>().swap(made_);
        if (blocks.capacity() > blocks.size() + blocks.size() / 8 + 64)
            blocks.shrink_to_fit();
        std::vector<std::uint8_t> &bytes = list.bytes_;
        bytes.swap(side_);
        std::vector<std::uint8_t>().swap(side_);
        if (bytes.capacity() > bytes.size() + bytes.size() / 8 + 4096) {
            std::vector<std::uint8_t> exact;
            exact.reserve(bytes.size());
            appendGivingBack(bytes.data(), bytes.size(), bytes.capacity(), exact);
            bytes.swap(exact);
        }
        std::vector<std::uint8_t>().swap(list.added_);
        list.unused_ = 0;
        list.size_ = madeRegions;
        list.lazyFrom_ = blocks.size();
        list.lazy_ = 0;
        list.summarizeAll();
        list.stamp_ = nextSerial();
        return;
    }
    // The new blocks' bytes go after those of the blocks edits made before.
    if (!side_.empty()) {
        std::vector<std::uint8_t> &added = list.added_;
        const size_t at = added.size();
        if (at + side_.size() > added.capacity())
            added.reserve(at + side_.size() + (at + side_.size()) / 2 + 4096);
        added.insert(added.end(), side_.begin(), side_.end());
        for (Block &b : made_) {
            b.offset += at;
            b.added = 1;
        }
    }
    // Where each run goes: one after the other from the start.
    std::vector<size_t> to(runs_.size());
    for (size_t k = 0, at = 0; k < runs_.size(); ++k) {
        to[k] = at;
        at += runs_[k].to - runs_[k].from;
    }
    // What stays as it was at the front, and the run of kept blocks at the end.
    Change &change = list.change_;
    size_t same = 0;
    while (same < runs_.size() && !runs_[same].made && to[same] == runs_[same].from && runs_[same].shift == 0)
        ++same;
    change.first = same == 0 ? 0 : runs_[same - 1].to;
    if (same < runs_.size() && !runs_.back().made && runs_.back().to == oldCount) {
        change.oldEnd = runs_.back().from;
        change.newEnd = to.back();
        change.shift = runs_.back().shift;
    }
    // A kept run at the end puts its shift aside with the one there was: its starts are not
    // written. Those of its blocks that had none aside are written to have it too, unless its
    // shift is none: then the shift aside goes on starting where it did.
    const Run *const tail = !runs_.back().made && runs_.back().to == oldCount ? &runs_.back() : nullptr;
    const bool keepBoundary = tail && oldLazy != 0 && tail->shift == 0;
    const size_t tailSplit = tail ? to.back() + (std::clamp(oldLazyFrom, tail->from, tail->to) - tail->from) : count;
    if (count > oldCount) {
        if (count > blocks.capacity())
            blocks.reserve(count + count / 16 + 64);
        blocks.resize(count);
    }
    const auto addToBases = [&](size_t from, size_t to, qint64 shift) {
        if (shift != 0)
            for (size_t b = from; b < to; ++b)
                blocks[b].base = plus(blocks[b].base, std::uint32_t(std::uint64_t(shift)));
    };
    // Kept runs move as runs. One moving right can only meet runs after it that move right too,
    // and one moving left runs before it that move left: those moving right go first, from the
    // last, then those moving left, from the first; the made blocks go in last.
    size_t moved = 0;
    const auto place = [&](size_t k) {
        const Run &run = runs_[k];
        const size_t length = run.to - run.from;
        if (to[k] != run.from)
            std::memmove(blocks.data() + to[k], blocks.data() + run.from, length * sizeof(Block));
        // The blocks of the run before oldLazyFrom and from it on, at their new places.
        const size_t split = to[k] + (std::clamp(oldLazyFrom, run.from, run.to) - run.from);
        if (&run == tail) {
            if (!keepBoundary)
                addToBases(to[k], split, -oldLazy);
        } else {
            addToBases(to[k], split, run.shift);
            addToBases(split, to[k] + length, run.shift + oldLazy);
        }
        if (to[k] != run.from || run.shift != 0)
            moved += length;
    };
    for (size_t k = runs_.size(); k-- > 0;)
        if (!runs_[k].made && to[k] > runs_[k].from)
            place(k);
    for (size_t k = 0; k < runs_.size(); ++k)
        if (!runs_[k].made && to[k] <= runs_[k].from)
            place(k);
    for (size_t k = 0; k < runs_.size(); ++k)
        if (runs_[k].made)
            std::copy(made_.begin() + qptrdiff(runs_[k].from), made_.begin() + qptrdiff(runs_[k].to), blocks.begin() + qptrdiff(to[k]));
    if (count < oldCount) {
        blocks.resize(count);
        if (blocks.capacity() > blocks.size() + blocks.size() / 8 + 64)
            blocks.shrink_to_fit();
    }
    change.moved = moved;
    list.unused_ += goneBytes_;
    list.size_ = list.size_ - gone_ + madeRegions;
    list.lazyFrom_ = !tail ? count : keepBoundary ? tailSplit : to.back();
    list.lazy_ = tail ? oldLazy + tail->shift : 0;
    list.stamp_ = nextSerial();
    if (list.packIfSparse())
        return;
    if (count != oldCount) {
        // The blocks after the edit have new places: their leaves too.
        list.summarizeAll();
        return;
    }
    // What changed lies between the kept front and the kept tail, with what was aside before
    // and is written now, and the runs holding where the shift aside starts, then and now.
    const size_t tailFrom = tail ? to.back() : count;
    const size_t written = tail && !keepBoundary && oldLazy != 0 ? tailSplit : tailFrom;
    list.summarize(std::min(change.first, oldLazyFrom), written);
    list.summarize(oldLazyFrom, oldLazyFrom + 1);
    list.summarize(list.lazyFrom_, list.lazyFrom_ + 1);
}

bool FoldList::packIfSparse()
{
    const size_t held = bytes_.size() + added_.size();
    if (unused_ <= held / 16 + 65536)
        return false;
    std::vector<std::uint8_t> packed;
    packed.reserve(held - unused_);
    for (size_t k = 0; k < blocks_.size(); ++k) {
        Block &b = blocks_[k];
        const std::uint8_t *const at = data(b);
        b.base = baseOf(k);
        b.offset = packed.size();
        b.added = 0;
        packed.insert(packed.end(), at, at + b.size);
    }
    lazyFrom_ = blocks_.size();
    lazy_ = 0;
    bytes_.swap(packed);
    std::vector<std::uint8_t>().swap(added_);
    unused_ = 0;
    summarizeAll();
    return true;
}

qint64 FoldList::chunkReach(size_t chunk) const
{
    const size_t from = chunk * chunkBlocks;
    const size_t to = std::min(from + chunkBlocks, blocks_.size());
    if (from >= to)
        return std::numeric_limits<qint64>::min();
    if (from < lazyFrom_ && lazyFrom_ < to)
        return hollowMark;
    const qint64 aside = from >= lazyFrom_ ? lazy_ : 0;
    qint64 reach = std::numeric_limits<qint64>::min();
    for (size_t b = from; b < to; ++b) {
        if (blocks_[b].hollow)
            return hollowMark;
        reach = std::max(reach, reachEndOf(b) - aside);
    }
    return reach;
}

void FoldList::summarizeAll()
{
    const size_t chunks = (blocks_.size() + chunkBlocks - 1) / chunkBlocks;
    size_t leaves = 1;
    while (leaves < chunks)
        leaves *= 2;
    reachTree_.assign(2 * leaves, std::numeric_limits<qint64>::min());
    for (size_t c = 0; c < chunks; ++c)
        reachTree_[leaves + c] = chunkReach(c);
    for (size_t node = leaves; node-- > 1;)
        reachTree_[node] = std::max(reachTree_[2 * node], reachTree_[2 * node + 1]);
}

void FoldList::summarize(size_t from, size_t to)
{
    to = std::min(to, blocks_.size());
    if (from >= to)
        return;
    const size_t leaves = reachTree_.size() / 2;
    size_t lo = from / chunkBlocks;
    size_t hi = (to - 1) / chunkBlocks;
    for (size_t c = lo; c <= hi; ++c)
        reachTree_[leaves + c] = chunkReach(c);
    // The nodes above them, a level at a time.
    for (lo = (leaves + lo) / 2, hi = (leaves + hi) / 2; lo >= 1; lo /= 2, hi /= 2) {
        for (size_t node = lo; node <= hi; ++node)
            reachTree_[node] = std::max(reachTree_[2 * node], reachTree_[2 * node + 1]);
        if (lo == 1)
            break;
    }
}

size_t FoldList::firstChunk(size_t node, size_t lo, size_t hi, size_t from, qint64 end) const
{
    const size_t chunks = (blocks_.size() + chunkBlocks - 1) / chunkBlocks;
    if (hi <= from || lo >= chunks)
        return size_t(-1);
    if (lo >= from) {
        // Runs wholly from lazyFrom_ on hold their reach without the shift aside.
        const size_t lazyChunk = (lazyFrom_ + chunkBlocks - 1) / chunkBlocks;
        const qint64 aside = end >= hollowMark ? end : end - lazy_;
        const qint64 least = hi <= lazyChunk ? end : lo >= lazyChunk ? aside : std::min(end, aside);
        if (reachTree_[node] < least)
            return size_t(-1);
        if (hi - lo == 1)
            return lo;
    }
    const size_t mid = lo + (hi - lo) / 2;
    const size_t left = firstChunk(2 * node, lo, mid, from, end);
    return left != size_t(-1) ? left : firstChunk(2 * node + 1, mid, hi, from, end);
}

size_t FoldList::firstReaching(size_t from, qint64 end) const
{
    const size_t count = blocks_.size();
    end = std::clamp(end, -hollowMark, hollowMark);
    const auto reaches = [&](size_t b) { return blocks_[b].hollow || reachEndOf(b) >= end; };
    // The rest of `from`'s run block by block, then runs the tree says may hold one.
    size_t b = from;
    for (; b < count && (b == from || b % chunkBlocks != 0); ++b)
        if (reaches(b))
            return b;
    const size_t leaves = reachTree_.size() / 2;
    while (b < count) {
        const size_t chunk = firstChunk(1, 0, leaves, b / chunkBlocks, end);
        if (chunk == size_t(-1))
            return count;
        b = chunk * chunkBlocks;
        for (const size_t to = std::min(b + chunkBlocks, count); b < to; ++b)
            if (reaches(b))
                return b;
    }
    return count;
}

size_t FoldList::firstStartingFrom(size_t from, qint64 start) const
{
    size_t lo = from;
    size_t hi = blocks_.size();
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (baseOf(mid) < start)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

FoldRegion FoldList::back() const
{
    Iterator it(this, blocks_.size() - 1);
    for (size_t k = blocks_.back().count; k > 1; --k)
        ++it;
    return *it;
}

FoldList FoldList::merge(std::vector<FoldList> runs)
{
    FoldList merged;
    std::erase_if(runs, [](const FoldList &run) { return run.empty(); });
    if (runs.size() == 1)
        return std::move(runs.front());
    // The next region of each run, the least start (the earliest run on a tie) on top.
    struct Head {
        std::int32_t start;
        size_t run;
    };
    const auto later = [](const Head &a, const Head &b) { return a.start != b.start ? a.start > b.start : a.run > b.run; };
    std::priority_queue<Head, std::vector<Head>, decltype(later)> heads(later);
    std::vector<Iterator> at;
    for (size_t k = 0; k < runs.size(); ++k) {
        at.push_back(runs[k].begin());
        heads.push(Head{at.back()->hideStart, k});
    }
    size_t total = 0;
    for (const FoldList &run : runs)
        total += run.bytes_.size() + run.added_.size() - run.unused_;
    merged.rebuild([&](Rebuild &r) {
        r.side_.reserve(total + total / 16);
        while (!heads.empty()) {
            const size_t k = heads.top().run;
            heads.pop();
            // Runs of a scan overlap little: the run on top goes on while it stays ahead.
            Iterator &it = at[k];
            const Iterator end = runs[k].end();
            do {
                r.add(*it);
                ++it;
            } while (it != end && (heads.empty() || later(heads.top(), Head{it->hideStart, k})));
            if (it != end)
                heads.push(Head{it->hideStart, k});
            else
                runs[k].clear();
        }
    });
    return merged;
}
