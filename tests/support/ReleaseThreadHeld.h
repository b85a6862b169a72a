#pragma once
// Holds the release thread (ReleaseElsewhere) until released, so that what it has yet to do can
// be seen undone; and the bytes the process has allocated, to see what was freed and when.
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

#include <malloc.h>
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZZ_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZZ_TEST_ASAN 1
#endif
#ifdef ZZ_TEST_ASAN
// The sanitizer's runtime has it (its header is not always installed).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "Platform/ReleaseElsewhere.h"

class ReleaseThreadHeld
{
public:
    ReleaseThreadHeld()
    {
        ReleaseElsewhere::queue().async([state = state_] {
            std::unique_lock lock(state->mutex);
            state->changed.wait(lock, [&] { return state->released; });
        });
    }
    ~ReleaseThreadHeld() { release(); }
    ReleaseThreadHeld(const ReleaseThreadHeld &) = delete;
    ReleaseThreadHeld &operator=(const ReleaseThreadHeld &) = delete;
    void release()
    {
        {
            const std::lock_guard lock(state_->mutex);
            state_->released = true;
        }
        state_->changed.notify_all();
        ReleaseElsewhere::queue().drain();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The bytes the program's allocations hold now (the sanitizer's count in a sanitized build).
inline size_t allocatedBytes()
{
#ifdef ZZ_TEST_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}
