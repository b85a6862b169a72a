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

    // The diagonals lo, lo + 2, …, hi of one pass computed again; the passes between two
    // checkpoints are kept as such bands.
    struct Band {
        int lo = 0;
        std::vector<int> x;
        int at(int k) const { return x[size_t((k - lo) / 2)]; }
    };

    // Pass d on the diagonals [lo, hi] (of d's parity) from `previous`, which answers pass d - 1
    // on [lo - 1, hi + 1] within [-(d - 1), d - 1].
    template <typename Previous>
    Band pass(const Previous &previous, int d, int lo, int hi)
    {
        Band band{lo, std::vector<int>(size_t((hi - lo) / 2 + 1))};
        for (int k = lo; k <= hi; k += 2) {
            int x;
            if (k == -d || (k != d && previous(k - 1) < previous(k + 1)))
                x = previous(k + 1);
            else
                x = previous(k - 1) + 1;
            band.x[size_t((k - lo) / 2)] = snake(x, k);
        }
        return band;
    }

    // The forward search; false past the budget. Keeps the rows of the checkpoint passes.
    bool forward(std::uint64_t budget)
    {
        const int max = n_ + m_;
        std::vector<int> v(size_t(2 * max + 3), 0);
        const int offset = max + 1;
        v[size_t(offset + 1)] = 0;
        int lastCheckpoint = 0;
        int *const vk = v.data() + offset; // vk[k] is V[k]
        const int *const a = a_.data();
        const int *const b = b_.data();
        const int n = n_, m = m_;
        for (int d = 0; d <= max; ++d) {
            std::uint64_t followed = 0;
            for (int k = -d; k <= d; k += 2) {
                // The published choice, written as the furthest start: a step down from k + 1
                // reaches V[k + 1], a step right from k - 1 reaches V[k - 1] + 1, and the rule
                // picks the larger (the step right at equality, where it is larger by one).
                int x;
                if (k == -d)
                    x = vk[k + 1];
                else if (k == d)
                    x = vk[k - 1] + 1;
                else
                    x = std::max(vk[k - 1] + 1, vk[k + 1]);
                int y = x - k;
                const int start = x;
                while (x < n && y < m && a[x] == b[y]) {
                    ++x;
                    ++y;
                }
                followed += std::uint64_t(x - start);
                vk[k] = x;
                if (x >= n && y >= m) {
                    passes_ = d;
                    return true;
                }
            }
            work_ += followed + std::uint64_t(d) + 1;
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

    // Reads the script back from (n, m) to (0, 0). Entering the passes after a checkpoint c at
    // pass p + 1 on diagonal k, the path stays within k ± (p + 1 - q) at every pass q down to c,
    // so pass q is computed again only on k ± (p + 2 - q): about s² diagonals for s passes
    // between checkpoints instead of s·D, and the same values on them.
    Script readBack()
    {
        Script script;
        int x = n_, y = m_;
        size_t checkpoint = checkpoints_.size();
        int segmentStart = -1;
        std::vector<Band> segment; // passes segmentStart + 1 .. segmentStart + size
        for (int d = passes_; d >= 1; --d) {
            const int p = d - 1;
            const int k = x - y;
            if (segmentStart < 0 || p < segmentStart) {
                while (checkpoint > 0 && checkpoints_[checkpoint - 1].first > p)
                    --checkpoint;
                checkpoints_.resize(checkpoint); // later checkpoints are no longer needed
                const auto &[start, base] = checkpoints_[checkpoint - 1];
                segment.clear();
                segmentStart = start;
                for (int q = start + 1; q <= p; ++q) {
                    const int width = p + 2 - q;
                    int lo = std::max(-q, k - width), hi = std::min(q, k + width);
                    if ((lo + q) % 2 != 0)
                        ++lo;
                    if ((hi + q) % 2 != 0)
                        --hi;
                    if (q == start + 1) {
                        const int c = start;
                        segment.push_back(pass([&](int j) { return at(base, c, j); }, q, lo, hi));
                    } else {
                        const Band &previous = segment.back();
                        segment.push_back(pass([&](int j) { return previous.at(j); }, q, lo, hi));
                    }
                }
            }
            const auto value = [&](int j) {
                return p == segmentStart ? at(checkpoints_[checkpoint - 1].second, p, j) : segment[size_t(p - segmentStart - 1)].at(j);
            };
            const int previous = (k == -d || (k != d && value(k - 1) < value(k + 1))) ? k + 1 : k - 1;
            const int xStart = value(previous);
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
    // Open addressing over the hashes of the lines: one probe sequence per line, equal texts
    // compared only when their hashes match.
    struct Slot {
        std::uint32_t hash = 0;
        int id = -1;
    };
    size_t capacity = 16;
    while (capacity < 2 * (a.size() + b.size()))
        capacity *= 2;
    std::vector<Slot> slots(capacity);
    std::vector<QStringView> texts; // by id
    texts.reserve(a.size() + b.size());
    const size_t mask = capacity - 1;
    const auto key = [&](QStringView line) {
        const auto hash = std::uint32_t(qHash(line, 0));
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot &slot = slots[i];
            if (slot.id < 0) {
                slot = {hash, int(texts.size())};
                texts.push_back(line);
                return slot.id;
            }
            if (slot.hash == hash && texts[size_t(slot.id)] == line)
                return slot.id;
        }
    };
    Keys keys;
    keys.a.reserve(a.size());
    keys.b.reserve(b.size());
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
