#include "Syntax/FoldList.h"

#include "Platform/PageRelease.h"

#include <algorithm>
#include <atomic>
#include <queue>
#include <cstring>
#include <limits>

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
    unused_ = 0;
    size_ = 0;
    stamp_ = nextSerial();
}

size_t FoldList::bytes() const
{
    return blocks_.capacity() * sizeof(Block) + bytes_.capacity() + added_.capacity();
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
    value_.hideStart = b.base;
    value_.hideEnd = plus(b.base, length);
}

void FoldList::Rebuild::keepRun(size_t until, qint64 shift)
{
    if (until <= next_)
        return;
    // The regions added so far go before it.
    closeBlock();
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
    if (++open_.count == blockSize)
        closeBlock();
}

void FoldList::Rebuild::addRest(const FoldList &source, Iterator from)
{
    const Iterator end = source.end();
    const size_t first = from.block_;
    for (; from != end && from.block_ == first; ++from)
        add(*from);
    closeBlock();
    if (from.block_ >= source.blocks_.size())
        return;
    for (size_t b = from.block_; b < source.blocks_.size(); ++b) {
        Block block = source.blocks_[b];
        const std::uint8_t *const at = source.data(block);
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
    ++next_;
}

void FoldList::Rebuild::finish()
{
    keepRest(0);
    closeBlock();
    FoldList &list = list_;
    std::vector<Block> &blocks = list.blocks_;
    const size_t oldCount = blocks.size();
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
    if (count > oldCount) {
        if (count > blocks.capacity())
            blocks.reserve(count + count / 16 + 64);
        blocks.resize(count);
    }
    // Kept runs move as runs. One moving right can only meet runs after it that move right too,
    // and one moving left runs before it that move left: those moving right go first, from the
    // last, then those moving left, from the first; the made blocks go in last.
    size_t moved = 0;
    const auto place = [&](size_t k) {
        const Run &run = runs_[k];
        const size_t length = run.to - run.from;
        if (to[k] != run.from)
            std::memmove(blocks.data() + to[k], blocks.data() + run.from, length * sizeof(Block));
        if (run.shift != 0)
            for (size_t b = to[k]; b < to[k] + length; ++b)
                blocks[b].base = std::int32_t(blocks[b].base + run.shift);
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
    list.stamp_ = nextSerial();
    list.packIfSparse();
}

void FoldList::packIfSparse()
{
    const size_t held = bytes_.size() + added_.size();
    if (unused_ <= held / 16 + 65536)
        return;
    std::vector<std::uint8_t> packed;
    packed.reserve(held - unused_);
    for (Block &b : blocks_) {
        const std::uint8_t *const at = data(b);
        b.offset = packed.size();
        b.added = 0;
        packed.insert(packed.end(), at, at + b.size);
    }
    bytes_.swap(packed);
    std::vector<std::uint8_t>().swap(added_);
    unused_ = 0;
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
