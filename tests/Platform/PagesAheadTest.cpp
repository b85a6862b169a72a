#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "Platform/PagesAhead.h"

namespace {

// An anonymous mapping, none of its pages present until touched.
struct Fresh {
    explicit Fresh(size_t bytes) : bytes(bytes)
    {
        void *at = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        data = at == MAP_FAILED ? nullptr : static_cast<char *>(at);
    }
    ~Fresh()
    {
        if (data)
            ::munmap(data, bytes);
    }
    // The pages of [from, from + n) that are present.
    size_t present(size_t from, size_t n) const
    {
        const size_t page = size_t(::sysconf(_SC_PAGESIZE));
        std::vector<unsigned char> in((n + page - 1) / page);
        if (::mincore(data + from, n, in.data()) != 0)
            return 0;
        size_t count = 0;
        for (unsigned char c : in)
            count += c & 1;
        return count;
    }
    size_t bytes;
    char *data = nullptr;
};

// Whether this system makes pages present on request (Linux 5.14 on).
bool populates()
{
    Fresh probe(size_t(::sysconf(_SC_PAGESIZE)));
    return probe.data && ::madvise(probe.data, probe.bytes, 23 /* MADV_POPULATE_WRITE */) == 0;
}

unsigned char patternAt(size_t i)
{
    return static_cast<unsigned char>((i * 7 + i / 4096) | 1); // never 0, as a fresh page reads
}

}

// The helpers make pages present ahead of the filler and never change one: a buffer filled front
// to back while they run holds exactly what was written, from an offset that is not a page's
// start to an end inside a page, whether they ran ahead or behind.
TEST(PagesAhead, WhatTheFillerWroteStays)
{
    const size_t bytes = PagesAhead::smallest + PagesAhead::ahead + (size_t(5) << 20) + 123;
    Fresh fresh(bytes + 4096);
    ASSERT_NE(fresh.data, nullptr);
    char *buffer = fresh.data + 100;
    {
        PagesAhead ahead(buffer, bytes);
        constexpr size_t block = size_t(64) << 10;
        for (size_t at = 0; at < bytes; at += block) {
            const size_t n = std::min(block, bytes - at);
            for (size_t i = at; i < at + n; ++i)
                buffer[i] = char(patternAt(i));
            ahead.filled(at + n);
            if (at % (size_t(8) << 20) == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2)); // let them run ahead
        }
    }
    size_t wrong = 0;
    for (size_t i = 0; i < bytes; ++i)
        wrong += static_cast<unsigned char>(buffer[i]) != patternAt(i) ? 1 : 0;
    EXPECT_EQ(wrong, 0u);
}

// The helpers make pages present ahead of what was filled, but a buffer larger than what it
// will hold is not made present whole: they stay within `ahead` of it (and a few megabytes, what
// one of them takes at a time), and once stopped they touch nothing more.
TEST(PagesAhead, NoFurtherAheadThanAllowed)
{
    const size_t bytes = size_t(160) << 20;
    Fresh fresh(bytes);
    ASSERT_NE(fresh.data, nullptr);
    const size_t page = size_t(::sysconf(_SC_PAGESIZE));
    const size_t filled = size_t(4) << 20;
    {
        PagesAhead ahead(fresh.data, bytes);
        std::memset(fresh.data, 'x', filled);
        ahead.filled(filled);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const size_t reach = filled + PagesAhead::ahead + (size_t(8) << 20);
        EXPECT_EQ(fresh.present(reach, bytes - reach), 0u);
        // Ahead of the filler, they did make pages present.
        if (populates()) {
            EXPECT_GT(fresh.present(filled, size_t(16) << 20), 0u);
        }
        ahead.stop();
        ahead.filled(bytes);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(fresh.present(reach, bytes - reach), 0u);
    }
    // Under the smallest size nothing is started.
    Fresh small(PagesAhead::smallest - page);
    ASSERT_NE(small.data, nullptr);
    {
        PagesAhead ahead(small.data, small.bytes);
        ahead.filled(small.bytes);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(small.present(0, small.bytes), 0u);
}
