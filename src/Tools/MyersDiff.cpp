#include "Tools/MyersDiff.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace MyersDiff {

namespace {

// The furthest x of every diagonal after one pass d: entries for k = -d, -d + 2, …, d.
using Row = std::vector<int>;

inline int at(const Row &row, int d, int k)
{
    return row[size_t((k + d) / 2)];
}

class Search
{
public:
    Search(std::span<const int> a, std::span<const int> b) : a_(a), b_(b), n_(int(a.size())), m_(int(b.size())) {}

    // Follows equal lines from (x, x - k); answers the x where they end.
    int snake(int x, int k)
    {
        int y = x - k;
        const int start = x;
        while (x < n_ && y < m_ && a_[size_t(x)] == b_[size_t(y)]) {
            ++x;
            ++y;
        }
        work_ += std::uint64_t(x - start) + 1;
        return x;
    }

    // Pass d computed again from the row of pass d - 1.
    Row pass(const Row &previous, int d)
    {
        Row row(size_t(d) + 1);
        for (int k = -d; k <= d; k += 2) {
            int x;
            if (k == -d || (k != d && at(previous, d - 1, k - 1) < at(previous, d - 1, k + 1)))
                x = at(previous, d - 1, k + 1);
            else
                x = at(previous, d - 1, k - 1) + 1;
            row[size_t((k + d) / 2)] = snake(x, k);
        }
        return row;
    }

    // The forward search; false past the budget. Keeps the rows of the checkpoint passes.
    bool forward(std::uint64_t budget)
    {
        const int max = n_ + m_;
        std::vector<int> v(size_t(2 * max + 3), 0);
        const int offset = max + 1;
        v[size_t(offset + 1)] = 0;
        int lastCheckpoint = 0;
        for (int d = 0; d <= max; ++d) {
            for (int k = -d; k <= d; k += 2) {
                int x;
                if (k == -d || (k != d && v[size_t(offset + k - 1)] < v[size_t(offset + k + 1)]))
                    x = v[size_t(offset + k + 1)];
                else
                    x = v[size_t(offset + k - 1)] + 1;
                x = snake(x, k);
                v[size_t(offset + k)] = x;
                if (x >= n_ && x - k >= m_) {
                    passes_ = d;
                    return true;
                }
            }
            if (work_ > budget)
                return false;
            // Checkpoints about √d apart: O(√D) rows of at most D + 1 entries.
            const int spacing = std::max(1, int(std::sqrt(double(d))));
            if (d == 0 || d - lastCheckpoint >= spacing) {
                lastCheckpoint = d;
                Row row(size_t(d) + 1);
                for (int k = -d; k <= d; k += 2)
                    row[size_t((k + d) / 2)] = v[size_t(offset + k)];
                checkpoints_.emplace_back(d, std::move(row));
            }
        }
        passes_ = max;
        return true;
    }

    // Reads the script back from (n, m) to (0, 0).
    Script readBack()
    {
        Script script;
        int x = n_, y = m_;
        size_t checkpoint = checkpoints_.size();
        int segmentStart = -1;
        std::vector<Row> segment; // rows segmentStart .. segmentStart + size - 1
        for (int d = passes_; d >= 1; --d) {
            const int p = d - 1;
            if (p < segmentStart || segmentStart < 0) {
                // Recompute the rows from the latest checkpoint at or before p up to p.
                while (checkpoint > 0 && checkpoints_[checkpoint - 1].first > p)
                    --checkpoint;
                const auto &[start, base] = checkpoints_[checkpoint - 1];
                segment.clear();
                segment.push_back(base);
                for (int q = start + 1; q <= p; ++q)
                    segment.push_back(pass(segment.back(), q));
                segmentStart = start;
                checkpoints_.resize(checkpoint); // later checkpoints are no longer needed
            }
            const Row &row = segment[size_t(p - segmentStart)];
            const int k = x - y;
            const int previous = (k == -d || (k != d && at(row, p, k - 1) < at(row, p, k + 1))) ? k + 1 : k - 1;
            const int xStart = at(row, p, previous);
            const int yStart = xStart - previous;
            while (x > xStart && y > yStart) {
                --x;
                --y;
            }
            if (y != yStart)
                script.inserted.push_back(yStart);
            else
                script.removed.push_back(xStart);
            x = xStart;
            y = yStart;
            if (p == segmentStart) {
                segment.clear();
                segmentStart = -1;
                --checkpoint; // this checkpoint's row has been used up
            } else {
                segment.pop_back();
            }
        }
        std::reverse(script.removed.begin(), script.removed.end());
        std::reverse(script.inserted.begin(), script.inserted.end());
        return script;
    }

private:
    std::span<const int> a_;
    std::span<const int> b_;
    int n_;
    int m_;
    int passes_ = 0;
    std::uint64_t work_ = 0;
    std::vector<std::pair<int, Row>> checkpoints_;
};

} // namespace

std::optional<Script> diff(std::span<const int> a, std::span<const int> b, std::uint64_t budget)
{
    Search search(a, b);
    if (!search.forward(budget))
        return std::nullopt;
    return search.readBack();
}

Keys intern(std::span<const QStringView> a, std::span<const QStringView> b)
{
    QHash<QStringView, int> ids;
    ids.reserve(qsizetype(a.size() + b.size()));
    Keys keys;
    keys.a.reserve(a.size());
    keys.b.reserve(b.size());
    const auto key = [&ids](QStringView line) {
        auto it = ids.constFind(line);
        if (it == ids.constEnd())
            it = ids.insert(line, int(ids.size()));
        return it.value();
    };
    for (QStringView line : a)
        keys.a.push_back(key(line));
    for (QStringView line : b)
        keys.b.push_back(key(line));
    return keys;
}

CommonEnds commonEnds(std::span<const int> a, std::span<const int> b)
{
    CommonEnds ends;
    const qsizetype shorter = qsizetype(std::min(a.size(), b.size()));
    while (ends.prefix < shorter && a[size_t(ends.prefix)] == b[size_t(ends.prefix)])
        ++ends.prefix;
    while (ends.suffix < shorter - ends.prefix
           && a[a.size() - 1 - size_t(ends.suffix)] == b[b.size() - 1 - size_t(ends.suffix)])
        ++ends.suffix;
    return ends;
}

}
