#pragma once
// A list of plain items that grows without moving them: its room comes in blocks, each twice the
// size of the one before, so a list millions long is never copied as it grows (a vector copies
// it at every doubling and touches twice its pages), and an item is still reached by its index
// in constant time. For a stack or a list that only grows at its end.
//
// Invariants: block k holds `first << k` items and starts at index `first * (2^k - 1)`; the
// items [0, size) lie in the blocks in order; the next free place is never at the start of a
// block other than the first (so the last item is right before it); a block stays once made
// (shrinking keeps it for the next growth) until the list is destroyed or assigned. Blocks are not written before
// their items are, so room never used is never touched.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

template <typename T, std::size_t first = 64>
class GrowingArray
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static_assert(std::has_single_bit(first));

public:
    GrowingArray() = default;
    GrowingArray(const GrowingArray &other) { append(other, other.size()); }
    GrowingArray(GrowingArray &&other) noexcept { swap(other); }
    GrowingArray &operator=(GrowingArray other) noexcept
    {
        swap(other);
        return *this;
    }
    ~GrowingArray() = default;

    void swap(GrowingArray &other) noexcept
    {
        blocks_.swap(other.blocks_);
        std::swap(size_, other.size_);
        std::swap(block_, other.block_);
        std::swap(top_, other.top_);
        std::swap(end_, other.end_);
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T &operator[](std::size_t i) { return *locate(i); }
    const T &operator[](std::size_t i) const { return *locate(i); }
    T &back() { return top_[-1]; }
    const T &back() const { return top_[-1]; }

    void push_back(const T &item)
    {
        if (top_ == end_)
            grow();
        *top_++ = item;
        ++size_;
    }
    void pop_back()
    {
        --top_;
        --size_;
        if (top_ == blockBegin(block_) && block_ > 0) {
            --block_;
            top_ = end_ = blockBegin(block_) + blockLength(block_);
        }
    }
    // Keeps the first `count` items, or adds copies of `fill` up to `count`.
    void resize(std::size_t count, const T &fill = T())
    {
        while (size_ < count)
            push_back(fill);
        if (count == size_)
            return;
        size_ = count;
        if (count == 0) {
            block_ = 0;
            top_ = blockBegin(0);
        } else {
            block_ = blockOf(count - 1);
            top_ = locate(count - 1) + 1;
        }
        end_ = blockBegin(block_) + blockLength(block_);
    }
    void clear() { resize(0); }
    // Appends the first `count` items of `other`.
    void append(const GrowingArray &other, std::size_t count)
    {
        for (std::size_t k = 0, at = 0; at < count; ++k) {
            const std::size_t n = std::min(blockLength(k), count - at);
            const T *from = other.blockBegin(k);
            for (std::size_t i = 0; i < n; ++i)
                push_back(from[i]);
            at += n;
        }
    }
    // The number of leading items for which `pred` holds, those being all before the others.
    template <typename Pred>
    std::size_t partitionPoint(const Pred &pred) const
    {
        std::size_t lo = 0, hi = size_;
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (pred((*this)[mid]))
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    }

private:
    struct Free {
        void operator()(T *p) const { std::free(p); }
    };

    static std::size_t blockOf(std::size_t i) { return std::size_t(std::bit_width(i / first + 1)) - 1; }
    static std::size_t blockStart(std::size_t k) { return first * ((std::size_t(1) << k) - 1); }
    static std::size_t blockLength(std::size_t k) { return first << k; }
    T *blockBegin(std::size_t k) const { return blocks_[k].get(); }
    T *locate(std::size_t i) const
    {
        const std::size_t k = blockOf(i);
        return blockBegin(k) + (i - blockStart(k));
    }
    void grow()
    {
        const std::size_t next = top_ == nullptr ? 0 : block_ + 1;
        if (next == blocks_.size()) {
            // Raw room: items are written before they are read, and pages not yet written stay
            // untouched.
            T *room = static_cast<T *>(std::malloc(blockLength(next) * sizeof(T)));
            if (room == nullptr)
                throw std::bad_alloc();
            blocks_.emplace_back(room);
        }
        block_ = next;
        top_ = blockBegin(next);
        end_ = top_ + blockLength(next);
    }

    std::vector<std::unique_ptr<T, Free>> blocks_;
    std::size_t size_ = 0;
    std::size_t block_ = 0;  // the block holding the next free place, once there are blocks
    T *top_ = nullptr;       // the next free place
    T *end_ = nullptr;       // the end of block_
};
