#pragma once
// Shared timing helpers of the benchmark programs.
#include <algorithm>
#include <chrono>
#include <functional>

// How long `work` takes, in seconds.
inline double seconds(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of a few runs, in seconds: other work on the machine only ever makes a run slower.
inline double bestSeconds(int runs, const std::function<void()> &work)
{
    double t = 1e300;
    for (int i = 0; i < runs; ++i)
        t = std::min(t, seconds(work));
    return t;
}

// The best of `runs` timings of `f`, in milliseconds.
template <class F>
double bestMs(F &&f, int runs = 3)
{
    return bestSeconds(runs, std::forward<F>(f)) * 1000.0;
}
