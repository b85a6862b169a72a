#pragma once
// A pass over every unit of a long text, cut into parts read at the same time: the first part
// on the calling thread, each other on a thread of its own (or on the calling one when no
// thread can be started). One thread cannot read memory as fast as several, and a pass over
// hundreds of megabytes on the main thread holds the window. The parts cover [0, length) in
// order, none empty unless the text is; the call returns once every part is done (an
// exception thrown by a part comes out of it).
#include <QtGlobal>

#include <algorithm>
#include <future>
#include <system_error>
#include <thread>
#include <vector>

#include "Text/TextRange.h"

// Below two parts of this many units one thread is quicker: each other part costs a thread's
// start.
inline constexpr qint64 shortestScanPart = qint64(1) << 22;

// How many parts `length` units are cut into: at most one a processor and at most eight, none
// shorter than `shortest` unless there is only one.
inline qint64 scanParts(qint64 length, qint64 shortest)
{
    const qint64 processors = std::clamp<qint64>(std::thread::hardware_concurrency(), 1, 8);
    return std::clamp<qint64>(length / std::max<qint64>(1, shortest), 1, processors);
}

// Calls scan(k, range) for every part k of scanParts(length, shortest), at the same time.
template <class Scan> void scanInParts(qint64 length, qint64 shortest, const Scan &scan)
{
    const qint64 parts = scanParts(length, shortest);
    const auto part = [&](qint64 k) {
        const qint64 from = length * k / parts;
        scan(k, TextRange::fromBounds(from, length * (k + 1) / parts));
    };
    std::vector<std::future<void>> others;
    others.reserve(size_t(parts - 1));
    for (qint64 k = 1; k < parts; ++k) {
        try {
            others.push_back(std::async(std::launch::async, part, k));
        } catch (const std::system_error &) {
            part(k); // no thread to be had: read here
        }
    }
    part(0);
    for (std::future<void> &other : others)
        other.get();
}
