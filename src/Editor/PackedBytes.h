#pragma once
// A growing run of bytes kept in blocks of 64 KiB, with variable-length integers written into
// it and read back from any offset. Appending never copies what is already held (a vector
// doubling would hold its old and new buffers at once); finish() shrinks the last block to the
// bytes it holds, so a short run costs no whole block. Written by one thread, then read by any.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class PackedBytes
{
public:
    static constexpr int blockShift = 16;
    static constexpr size_t blockSize = size_t(1) << blockShift;

    size_t size() const { return size_; }

    void push(std::uint8_t byte)
    {
        if ((size_ & (blockSize - 1)) == 0 && (size_ >> blockShift) == blocks_.size())
            blocks_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(blockSize));
        blocks_[size_ >> blockShift][size_ & (blockSize - 1)] = byte;
        ++size_;
    }

    // Seven bits a byte, lowest first; the top bit says another byte follows.
    void pushNumber(std::uint64_t value)
    {
        while (value >= 0x80) {
            push(std::uint8_t(value | 0x80));
            value >>= 7;
        }
        push(std::uint8_t(value));
    }

    // A difference taken modulo 2^64 that is small either way round: zigzag, so that -1 takes
    // a byte as 1 does.
    void pushDifference(std::uint64_t difference)
    {
        pushNumber((difference << 1) ^ (std::uint64_t(0) - (difference >> 63)));
    }

    // Gives back the unused end of the last block; nothing is pushed afterwards.
    void finish()
    {
        const size_t used = size_ & (blockSize - 1);
        if (used == 0 || blocks_.empty())
            return;
        auto last = std::make_unique_for_overwrite<std::uint8_t[]>(used);
        std::copy_n(blocks_.back().get(), used, last.get());
        blocks_.back() = std::move(last);
    }

    // Reads from an offset on; the bytes must have been written.
    class Reader
    {
    public:
        Reader() = default;
        Reader(const PackedBytes &bytes, size_t offset) : blocks_(bytes.blocks_.data()), offset_(offset) {}

        size_t offset() const { return offset_; }
        std::uint8_t byte()
        {
            const std::uint8_t b = blocks_[offset_ >> blockShift][offset_ & (blockSize - 1)];
            ++offset_;
            return b;
        }
        std::uint64_t number()
        {
            std::uint64_t value = 0;
            for (int shift = 0;; shift += 7) {
                const std::uint8_t b = byte();
                value |= std::uint64_t(b & 0x7F) << shift;
                if (!(b & 0x80) || shift >= 63)
                    return value;
            }
        }

        std::uint64_t difference()
        {
            const std::uint64_t z = number();
            return (z >> 1) ^ (std::uint64_t(0) - (z & 1));
        }

    private:
        const std::unique_ptr<std::uint8_t[]> *blocks_ = nullptr;
        size_t offset_ = 0;
    };

private:
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
    size_t size_ = 0;
};
