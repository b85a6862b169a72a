#include "Platform/PagesAhead.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <system_error>

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14
#endif

namespace {

// Made present at a time: a few huge pages.
constexpr size_t chunk = size_t(8) << 20;

}

PagesAhead::PagesAhead(void *start, size_t bytes)
{
    if (bytes < smallest)
        return;
    const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t first = (from + page - 1) & ~(page - 1);
    const std::uintptr_t end = (from + bytes) & ~(page - 1);
    if (end <= first)
        return;
    begin_ = reinterpret_cast<char *>(first);
    length_ = size_t(end - first);
    offset_ = size_t(first - from);
    for (int i = 0; i < helpers; ++i) {
        try {
            threads_.emplace_back([this] {
                pthread_setname_np(pthread_self(), "zudezar.pages");
                help();
            });
        } catch (const std::system_error &) {
            break; // the filler does without
        }
    }
}

PagesAhead::~PagesAhead()
{
    stop();
}

void PagesAhead::stop()
{
    stopped_.store(true, std::memory_order_relaxed);
    for (std::thread &thread : threads_)
        thread.join();
    threads_.clear();
}

void PagesAhead::help()
{
    while (!stopped_.load(std::memory_order_relaxed)) {
        const size_t at = next_.fetch_add(chunk, std::memory_order_relaxed);
        if (at >= length_)
            return;
        const size_t n = std::min(chunk, length_ - at);
        // No further ahead of the filler than `ahead`: a wait of a fraction of a millisecond,
        // the time it takes to fill a few megabytes.
        while (offset_ + at + n > filled_.load(std::memory_order_relaxed) + ahead) {
            if (stopped_.load(std::memory_order_relaxed))
                return;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        int done;
        while ((done = ::madvise(begin_ + at, n, MADV_POPULATE_WRITE)) != 0 && errno == EINTR) {
        }
        if (done != 0) {
            // Not known to this system, or no memory for it: the filler faults them in itself.
            stopped_.store(true, std::memory_order_relaxed);
            return;
        }
    }
}
