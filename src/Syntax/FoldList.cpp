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
        r.blocks_.reserve((folds.size() + blockSize - 1) / blockSize);
        for (const FoldRegion &f : folds)
            r.add(f);
    });
}

void FoldList::clear()
{
    std::vector<Block>().swap(blocks_);
    std::vector<std::uint8_t>().swap(bytes_);
    size_ = 0;
    stamp_ = nextSerial();
}

size_t FoldList::bytes() const
{
    return blocks_.capacity() * sizeof(Block) + bytes_.capacity();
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
    at_ = number(list_->bytes_.data() + b.offset, length);
    value_.hideStart = b.base;
    value_.hideEnd = plus(b.base, length);
}

void FoldList::Rebuild::closeBlock()
{
    if (open_.count == 0)
        return;
    open_.reach = std::uint32_t(std::clamp<qint64>(farthest_ - open_.base, 0, std::numeric_limits<std::uint32_t>::max()));
    open_.serial = nextSerial();
    blocks_.push_back(open_);
    sources_.push_back(Source{openFrom_, side_.size() - openFrom_, true});
    size_ += open_.count;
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
    for (size_t b = from.block_; b < source.blocks_.size(); ++b) {
        Block block = source.blocks_[b];
        const size_t bytes = source.blockBytes(b);
        const std::uint8_t *const at = source.bytes_.data() + block.offset;
        sources_.push_back(Source{side_.size(), bytes, true});
        side_.insert(side_.end(), at, at + bytes);
        // Another list's block: a serial of this list's own.
        block.serial = nextSerial();
        blocks_.push_back(block);
        size_ += block.count;
    }
}

void FoldList::Rebuild::keep(qint64 shift)
{
    closeBlock();
    Block b = list_.blocks_[next_];
    sources_.push_back(Source{b.offset, list_.blockBytes(next_), false});
    b.base = std::int32_t(b.base + shift);
    blocks_.push_back(b);
    size_ += b.count;
    ++next_;
}

void FoldList::Rebuild::keepUpTo(size_t until)
{
    while (next_ < until)
        keep();
}

void FoldList::Rebuild::take(std::vector<FoldRegion> &into)
{
    Iterator it(&list_, next_);
    for (size_t k = list_.blocks_[next_].count; k > 0; --k, ++it)
        into.push_back(*it);
    ++next_;
}

void FoldList::Rebuild::finish()
{
    keepUpTo(blockCount());
    closeBlock();
    std::vector<std::uint8_t> &bytes = list_.bytes_;
    // Where each block goes: one after the other from the start.
    std::uint64_t total = 0;
    bool kept = false;
    for (size_t k = 0; k < blocks_.size(); ++k) {
        blocks_[k].offset = total;
        total += sources_[k].size;
        kept = kept || !sources_[k].side;
    }
    if (!kept) {
        // Nothing of the old bytes stays: the new ones are the list's.
        bytes.swap(side_);
        if (bytes.capacity() > bytes.size() + bytes.size() / 8 + 4096) {
            std::vector<std::uint8_t> exact;
            exact.reserve(bytes.size());
            appendGivingBack(bytes.data(), bytes.size(), bytes.capacity(), exact);
            bytes.swap(exact);
        }
    } else {
        if (total > bytes.size()) {
            // Room for some more after this: growing a list of megabytes on every keystroke
            // that adds a region would copy it each time.
            reserveGivingBack(bytes, size_t(total + total / 16 + 4096));
            bytes.resize(size_t(total));
        }
        // Kept blocks move as runs whose bytes lie together. A run moving right can only meet
        // runs after it that move right too, and one moving left runs before it that move left:
        // those moving right go first, from the last, then those moving left, from the first.
        struct Run {
            std::uint64_t from;
            std::uint64_t to;
            std::uint64_t size;
        };
        std::vector<Run> runs;
        for (size_t k = 0; k < blocks_.size(); ++k) {
            const Source &s = sources_[k];
            if (s.side || s.from == blocks_[k].offset)
                continue;
            if (!runs.empty() && k > 0 && !sources_[k - 1].side && runs.back().from + runs.back().size == s.from
                && runs.back().to + runs.back().size == blocks_[k].offset)
                runs.back().size += s.size;
            else
                runs.push_back(Run{s.from, blocks_[k].offset, s.size});
        }
        std::uint8_t *const data = bytes.data();
        for (size_t k = runs.size(); k-- > 0;)
            if (runs[k].to > runs[k].from)
                std::memmove(data + runs[k].to, data + runs[k].from, size_t(runs[k].size));
        for (const Run &run : runs)
            if (run.to < run.from)
                std::memmove(data + run.to, data + run.from, size_t(run.size));
        for (size_t k = 0; k < blocks_.size(); ++k)
            if (sources_[k].side)
                std::memcpy(data + blocks_[k].offset, side_.data() + sources_[k].from, size_t(sources_[k].size));
        bytes.resize(size_t(total));
        if (bytes.capacity() > 2 * bytes.size() + 65536)
            bytes.shrink_to_fit();
    }
    if (blocks_.capacity() > blocks_.size() + blocks_.size() / 8 + 64)
        blocks_.shrink_to_fit();
    list_.blocks_.swap(blocks_);
    list_.size_ = size_;
    list_.stamp_ = nextSerial();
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
        total += run.bytes_.size();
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
