#pragma once
// The stop of the work the current thread runs, for long computations deep in a call that take
// no stop of their own (the text tools' line transforms, handed a text and nothing else): the
// worker that runs stoppable work sets it for the work's length; such a computation asks it now
// and then and, once it is requested, ends early with a result nobody will use.
// Invariant: without a scope on this thread, or with a null flag, nothing is ever requested.
#include <atomic>

namespace WorkStop {

namespace Detail {
inline thread_local const std::atomic<bool> *current = nullptr;
}

// Sets this thread's stop for the scope's life; the one it replaces comes back after.
class Scope
{
public:
    explicit Scope(const std::atomic<bool> *flag) : previous_(Detail::current) { Detail::current = flag; }
    ~Scope() { Detail::current = previous_; }
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    const std::atomic<bool> *previous_;
};

inline bool requested()
{
    const std::atomic<bool> *flag = Detail::current;
    return flag != nullptr && flag->load(std::memory_order_relaxed);
}

}
