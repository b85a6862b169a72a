#pragma once
// Byte-string keys sorted stably in the order memcmp gives them: the keys of all items written
// into one block, then sorted eight bytes at a time (radix passes for large groups, comparisons
// within the array for small ones), so long shared prefixes are not compared again and again.
// Items are numbered in the order their keys were finished; equal keys keep that order.
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/HugePages.h"

// Key bytes of every item in one block, grown without clearing what it hands out.
class KeyBytes
{
public:
    // Pages of the block are only taken as they are written, so a generous capacity costs little.
    explicit KeyBytes(size_t capacity) : data_(new unsigned char[std::max<size_t>(capacity, 64)]), capacity_(std::max<size_t>(capacity, 64))
    {
        adviseHugePages(data_.get(), capacity_);
    }
    size_t size() const { return size_; }
    const unsigned char *data() const { return data_.get(); }
    // Room for `count` more bytes at the end; write there, then call end().
    unsigned char *room(size_t count)
    {
        if (size_ + count > capacity_) {
            const size_t capacity = std::max(capacity_ * 2, size_ + count);
            std::unique_ptr<unsigned char[]> grown(new unsigned char[capacity]);
            adviseHugePages(grown.get(), capacity);
            std::memcpy(grown.get(), data_.get(), size_);
            data_ = std::move(grown);
            capacity_ = capacity;
        }
        return data_.get() + size_;
    }
    unsigned char *limit() { return data_.get() + capacity_; }
    void end(const unsigned char *at) { size_ = size_t(at - data_.get()); }
    void truncate(size_t size) { size_ = size; }

private:
    std::unique_ptr<unsigned char[]> data_;
    size_t capacity_;
    size_t size_ = 0;
};

// A stable radix sort of the `n` items at `items` by their `chunk` (64 bits) after how many of
// its bytes the item has, `available(item)` (at most 255): that count first, then the chunk's
// bytes from the last to the first, each pass skipped when every item has the same value there.
// `scratch` has room for `n` items; it is not cleared, every pass writes what it reads after.
template <typename Item, typename Available>
void radixSortByChunk(Item *items, size_t n, Item *scratch, Available available)
{
    std::array<std::array<quint32, 256>, 9> counts{};
    for (size_t i = 0; i < n; ++i) {
        ++counts[0][available(items[i])];
        for (int b = 0; b < 8; ++b)
            ++counts[size_t(b) + 1][(items[i].chunk >> (8 * b)) & 0xFF];
    }
    Item *from = items, *to = scratch;
    for (size_t pass = 0; pass < 9; ++pass) {
        auto &count = counts[pass];
        if (std::find(count.begin(), count.end(), quint32(n)) != count.end())
            continue; // every item has the same value here
        quint32 sum = 0;
        for (quint32 &c : count)
            sum += std::exchange(c, sum);
        for (size_t i = 0; i < n; ++i) {
            const Item &k = from[i];
            const size_t digit = pass == 0 ? size_t(available(k)) : size_t(k.chunk >> (8 * (pass - 1))) & 0xFF;
            to[count[digit]++] = k;
        }
        std::swap(from, to);
    }
    if (from != items)
        std::copy(from, from + n, items);
}

// Sixteen bytes, so each radix pass moves little; where the key starts is looked up by number.
struct KeyedItem {
    quint64 chunk; // eight bytes of the key from the current depth, big-endian, zero-padded
    quint32 item; // the order its key was finished in
    quint32 length;
};

class ByteKeys
{
public:
    ByteKeys(size_t itemCount, size_t byteCapacity) : bytes_(byteCapacity)
    {
        items_.reserve(itemCount);
        starts_.reserve(itemCount);
        adviseHugePages(items_.data(), itemCount * sizeof(KeyedItem));
        adviseHugePages(starts_.data(), itemCount * sizeof(size_t));
    }
    KeyBytes &buffer() { return bytes_; }
    // Ends the key of the next item, which began at `start` of the buffer.
    void finish(size_t start)
    {
        items_.push_back({0, quint32(items_.size()), quint32(bytes_.size() - start)});
        starts_.push_back(start);
    }
    // The item numbers in the order of their keys; equal keys keep their order.
    std::vector<quint32> sorted()
    {
        sortFrom(items_.begin(), items_.end(), 0);
        std::vector<quint32> order;
        order.reserve(items_.size());
        for (const KeyedItem &k : items_)
            order.push_back(k.item);
        return order;
    }

private:
    using Iterator = std::vector<KeyedItem>::iterator;

    static quint32 available(const KeyedItem &k, quint32 depth) { return std::min<quint32>(8, k.length - depth); }

    // Sorts keys that agree on their first `depth` bytes, eight bytes at a time: by the next
    // eight (zero-padded, so a key that ends there also compares by how many it has), then each
    // run that agrees on all eight again from further on. The comparisons stay within the array
    // instead of reaching into every key for the long prefixes that lines share. The runs wait
    // in a list rather than on the call stack: equal lines of megabytes go a million levels deep.
    void sortFrom(Iterator begin, Iterator end, quint32 startDepth);
    // Large groups go by a stable radix sort instead of comparisons: the key's length in this
    // group of eight bytes first, then its bytes from the last to the first, each pass skipped
    // when every key has the same value there. The runs come in item order, as the item number
    // settles ties in the comparison sort.
    static constexpr std::ptrdiff_t radixThreshold = 512;
    void radixSort(Iterator first, Iterator last, quint32 depth);

    KeyBytes bytes_;
    std::vector<KeyedItem> items_;
    std::vector<size_t> starts_; // of each item's key in the buffer
    std::unique_ptr<KeyedItem[]> scratch_; // as many as items_, made by a radix sort
    size_t scratchSize_ = 0;
};

