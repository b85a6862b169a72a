#pragma once
// Gives the pages of a large heap buffer back to the system while the buffer is read front to
// back before it is dropped, so that a list copied or moved into another is not held twice.
//
// The page holding the buffer's first byte and the one holding its last stay: the allocator
// keeps its bookkeeping next to them. What has been given back reads as zeros.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class PageRelease
{
public:
    PageRelease(const void *buffer, size_t bytes);
    // Gives back the whole pages before `readUpTo` not given back yet.
    void upTo(const void *readUpTo);

private:
    std::uintptr_t page_ = 0;
    std::uintptr_t released_ = 0; // pages before this are given back
    std::uintptr_t limit_ = 0;    // the page holding the last byte
};

// Appends the `count` items at `from`, a buffer of `bytes`, to `to` a megabyte at a time, giving
// back the buffer's pages as they are copied.
template <typename T>
void appendGivingBack(const T *from, size_t count, size_t bytes, std::vector<T> &to)
{
    constexpr size_t slice = (size_t(1) << 20) / sizeof(T);
    PageRelease copied(from, bytes);
    for (size_t at = 0; at < count; at += slice) {
        const size_t end = std::min(count, at + slice);
        to.insert(to.end(), from + at, from + end);
        copied.upTo(from + end);
    }
}

// Gives `list` room for `capacity` items. A list that has to move goes a megabyte at a time, its
// old pages given back as they are copied, so a large one is never held twice.
template <typename T>
void reserveGivingBack(std::vector<T> &list, size_t capacity)
{
    if (list.capacity() >= capacity)
        return;
    std::vector<T> bigger;
    bigger.reserve(capacity);
    appendGivingBack(list.data(), list.size(), list.capacity() * sizeof(T), bigger);
    list.swap(bigger);
}
