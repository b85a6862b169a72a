#pragma once
// While one lives, the calling thread meets file permissions as an ordinary user does: it takes
// out of its effective set the capabilities that let root pass them (CAP_DAC_OVERRIDE,
// CAP_DAC_READ_SEARCH, CAP_FOWNER), and puts them back at the end. Linux keeps capabilities per
// thread, so the rest of the process keeps them. For permission tests whose code must run where
// the program runs, on the main thread with Qt and the workspace, which a forked child dropped
// to nobody (Unprivileged.h) does not have. Outside root it changes nothing.
namespace TestSupport {

class ThreadWithoutOverride
{
public:
    ThreadWithoutOverride();
    ~ThreadWithoutOverride();
    ThreadWithoutOverride(const ThreadWithoutOverride &) = delete;
    ThreadWithoutOverride &operator=(const ThreadWithoutOverride &) = delete;
    // Whether the capabilities are out now (or were never there).
    bool holds() const { return holds_; }

private:
    unsigned saved_[2] = {0, 0};
    bool changed_ = false;
    bool holds_ = false;
};

}
