#pragma once
// The pages of a large fresh buffer made present on helper threads a little ahead of the one
// thread that fills it front to back. The kernel zeroes each fresh page as it is first touched,
// and for hundreds of megabytes (a 200 MB file's text) that zeroing takes longer than the filling
// itself on one thread; several threads zero at once. The helpers only ask the kernel to make
// pages present (MADV_POPULATE_WRITE), which never changes a page that is there: what the filler
// wrote stays whatever the order. They stay at most `ahead` bytes past what the filler reported,
// so a buffer larger than what it will hold is not made resident whole, and stop at its end.
// They are stopped and joined before the buffer may move or go: stop(), or the destructor.
// Where the system has no such call, or no thread can be started, the filler faults its pages
// in itself, as it would without this. A buffer under `smallest` gets no helper.
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

class PagesAhead
{
public:
    static constexpr size_t smallest = size_t(32) << 20;
    static constexpr size_t ahead = size_t(64) << 20;
    static constexpr int helpers = 3;

    PagesAhead(void *start, size_t bytes);
    ~PagesAhead();
    PagesAhead(const PagesAhead &) = delete;
    PagesAhead &operator=(const PagesAhead &) = delete;

    // The filler's progress: the bytes from the start it has written so far. Any thread.
    void filled(size_t bytes) { filled_.store(bytes, std::memory_order_relaxed); }
    // Ends and joins the helpers; nothing is touched once it returns.
    void stop();

private:
    void help();

    char *begin_ = nullptr; // the first whole page inside the buffer
    size_t length_ = 0;     // the whole pages from there that lie inside it
    size_t offset_ = 0;     // of begin_ from the buffer's start
    std::atomic<size_t> next_{0};
    std::atomic<size_t> filled_{0};
    std::atomic<bool> stopped_{false};
    std::vector<std::thread> threads_;
};
