#pragma once
// Myers' difference as published, with a copy of V kept for every pass: the reference the
// checkpointed search in Tools/MyersDiff must match script for script. Small inputs only.
#include <algorithm>
#include <span>
#include <vector>

#include "Tools/MyersDiff.h"

namespace TestSupport {

inline MyersDiff::Script plainMyers(std::span<const int> a, std::span<const int> b)
{
    const int n = int(a.size()), m = int(b.size()), max = n + m, offset = max + 1;
    std::vector<int> v(size_t(2 * max + 3), 0);
    std::vector<std::vector<int>> trace; // V as it stood at the start of each pass
    int x = 0, y = 0;
    for (int d = 0; d <= max; ++d) {
        trace.push_back(v);
        bool done = false;
        for (int k = -d; k <= d && !done; k += 2) {
            x = (k == -d || (k != d && v[size_t(offset + k - 1)] < v[size_t(offset + k + 1)]))
                    ? v[size_t(offset + k + 1)]
                    : v[size_t(offset + k - 1)] + 1;
            y = x - k;
            while (x < n && y < m && a[size_t(x)] == b[size_t(y)])
                ++x, ++y;
            v[size_t(offset + k)] = x;
            done = x >= n && y >= m;
        }
        if (done)
            break;
    }
    MyersDiff::Script script;
    x = n;
    y = m;
    for (int d = int(trace.size()) - 1; d >= 1; --d) {
        const std::vector<int> &w = trace[size_t(d)];
        const int k = x - y;
        const int prev = (k == -d || (k != d && w[size_t(offset + k - 1)] < w[size_t(offset + k + 1)])) ? k + 1 : k - 1;
        const int px = w[size_t(offset + prev)], py = px - prev;
        while (x > px && y > py)
            --x, --y;
        if (y != py)
            script.inserted.push_back(py);
        else
            script.removed.push_back(px);
        x = px;
        y = py;
    }
    std::reverse(script.removed.begin(), script.removed.end());
    std::reverse(script.inserted.begin(), script.inserted.end());
    return script;
}

}
