#include "Tools/MyersDiff.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace MyersDiff {

namespace {

// The furthest x of every diagonal after one pass d: entries for k = -d, -d + 2, …, d.
using Row = std::vector<int>;

inline int at(const Row &row, int d, int k)
{
    return row[size_t((k + d) / 2)];
}

// The two sequences, each followed by a key no line has (a different one on each side), so
// that following equal lines stops at either end without a bounds check.
struct Sequences {
    const int *a = nullptr;
    const int *b = nullptr;
    int n = 0;
    int m = 0;
};

// Below every x a diagonal can reach, so the rule's maximum never picks it.
constexpr int outside = -2;

// One pass over the diagonals k = first, first + 2, … (count of them): current[i] becomes V[k]
// from previous[i] = V[k - 1] and previous[i + 1] = V[k + 1]. The published choice is the
// larger start: a step down from k + 1 reaches V[k + 1], a step right from k - 1 reaches
// V[k - 1] + 1, and the rule picks the step right at equality, where it is larger by one.
// Answers whether one of them reached (n, m); the diagonals after it may be left as they were.
using Pass = bool (*)(const Sequences &, int first, int count, const int *previous, int *current, std::uint64_t &followed);

// Follows equal lines from (x, y), both inside the sequences or at their ends.
inline int follow(const Sequences &s, int x, int y)
{
    while (s.a[x] == s.b[y]) {
        ++x;
        ++y;
    }
    return x;
}

bool portablePass(const Sequences &s, int first, int count, const int *previous, int *current, std::uint64_t &followed)
{
    for (int i = 0; i < count; ++i) {
        const int k = first + 2 * i;
        int x = std::max(previous[i] + 1, previous[i + 1]);
        const int y = x - k;
        if (x < s.n && y < s.m) {
            const int start = x;
            x = follow(s, x, y);
            followed += std::uint64_t(x - start);
        }
        current[i] = x;
        if (x >= s.n && x - k >= s.m)
            return true;
    }
    return false;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Eight diagonals at a time: the starts, and whether their first lines are equal, for all eight
// at once; equal lines are then followed one diagonal at a time (on most diagonals of a large
// difference there are none).
__attribute__((target("avx2"))) bool avx2Pass(const Sequences &s, int first, int count, const int *previous, int *current, std::uint64_t &followed)
{
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i n = _mm256_set1_epi32(s.n), m = _mm256_set1_epi32(s.m);
    const __m256i beforeN = _mm256_set1_epi32(s.n - 1), beforeM = _mm256_set1_epi32(s.m - 1);
    const __m256i sixteen = _mm256_set1_epi32(16);
    __m256i k = _mm256_add_epi32(_mm256_set1_epi32(first), _mm256_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14));
    const int *const a = s.a, *const b = s.b;
    int i = 0;
    for (; i + 8 <= count; i += 8, k = _mm256_add_epi32(k, sixteen)) {
        const __m256i left = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(previous + i));
        const __m256i right = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(previous + i + 1));
        __m256i x = _mm256_max_epi32(_mm256_add_epi32(left, one), right);
        // Past an end (x > n, y > m off the grid) the index stays at the end's own key.
        const __m256i atA = _mm256_min_epu32(x, n);
        const __m256i atB = _mm256_min_epu32(_mm256_sub_epi32(x, k), m);
        const __m256i equal = _mm256_cmpeq_epi32(_mm256_i32gather_epi32(a, atA, 4), _mm256_i32gather_epi32(b, atB, 4));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(current + i), x);
        if (unsigned lanes = unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(equal)))) {
            do {
                const int lane = __builtin_ctz(lanes);
                lanes &= lanes - 1;
                const int start = current[i + lane];
                const int end = follow(s, start + 1, start + 1 - (first + 2 * (i + lane)));
                followed += std::uint64_t(end - start);
                current[i + lane] = end;
            } while (lanes);
            x = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(current + i));
        }
        const __m256i done = _mm256_and_si256(_mm256_cmpgt_epi32(x, beforeN), _mm256_cmpgt_epi32(_mm256_sub_epi32(x, k), beforeM));
        if (_mm256_movemask_ps(_mm256_castsi256_ps(done)) != 0)
            return true;
    }
    return portablePass(s, first + 2 * i, count - i, previous + i, current + i, followed);
}
#endif

// The largest forward[i] + reversed[-i] for i < count: where the two searches reach furthest
// into each other (a maximum the compiler vectorises).
using Furthest = int (*)(const int *forward, const int *reversed, int count);

inline int furthest(const int *forward, const int *reversed, int count)
{
    int furthest = std::numeric_limits<int>::min();
    for (int i = 0; i < count; ++i)
        furthest = std::max(furthest, forward[i] + reversed[-i]);
    return furthest;
}

int portableFurthest(const int *forward, const int *reversed, int count)
{
    return furthest(forward, reversed, count);
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) int avx2Furthest(const int *forward, const int *reversed, int count)
{
    return furthest(forward, reversed, count);
}
#endif

struct Kernels {
    Pass pass = portablePass;
    Furthest furthest = portableFurthest;
};

Kernels kernelsFor(Instructions instructions)
{
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && instructions == Instructions::best)
        return {avx2Pass, avx2Furthest};
#endif
    (void)instructions;
    return {};
}

// The furthest x of every diagonal, pass after pass, from the start of two sequences: the
// forward search over a and b, or the search from the ends over both reversed. V is split by
// parity: a pass reads the diagonals of the other parity and writes its own, each a
// contiguous run. V[k] is side[k & 1][(k + origin) >> 1]; the diagonals beyond the ends of a
// pass hold `outside`, which the rule never picks. Room for the diagonals -reach - 1 … reach + 1.
class Sweep
{
public:
    Sweep(std::span<const int> a, std::span<const int> b, bool reversed, int reach)
        : a_(a.begin(), a.end()), b_(b.begin(), b.end()), origin_(reach + 4)
    {
        if (reversed) {
            std::reverse(a_.begin(), a_.end());
            std::reverse(b_.begin(), b_.end());
        }
        a_.push_back(-1);
        b_.push_back(-2);
        sequences_ = {a_.data(), b_.data(), int(a.size()), int(b.size())};
        for (auto &side : side_)
            side.assign(size_t(origin_ + 4), outside);
        side_[1][size_t((1 + origin_) >> 1)] = 0; // V[1] = 0 before pass 0
    }

    // Pass d on the diagonals lo, lo + 2, …, hi (of d's parity), which needs pass d - 1 on
    // lo - 1 … hi + 1. Answers whether one of them reached the ends; adds its steps to `work`.
    bool run(Pass pass, int lo, int hi, std::uint64_t &work)
    {
        std::uint64_t followed = 0;
        const int count = (hi - lo) / 2 + 1;
        const bool ended = pass(sequences_, lo, count, slot(lo - 1), slot(lo), followed);
        work += followed + std::uint64_t(count);
        return ended;
    }

    // Where V[k] is kept; V[k + 2] follows it.
    const int *values(int k) const { return side_[size_t(k & 1)].data() + ((k + origin_) >> 1); }

    // V[-d], V[-d + 2], …, V[d] as they stand.
    Row row(int d) const
    {
        const int *first = values(-d);
        return Row(first, first + d + 1);
    }

private:
    int *slot(int k) { return side_[size_t(k & 1)].data() + ((k + origin_) >> 1); }

    std::vector<int> a_;
    std::vector<int> b_;
    Sequences sequences_;
    int origin_;
    std::vector<int> side_[2];
};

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
    //
    // Only the diagonals within D - d of the last one (n - m) can lead to (n, m) in the D - d
    // passes left after pass d, so once D is known the passes need no others, and their values
    // there are the same. D comes first from the lines both sides have (see sharedLinesMeeting);
    // failing that, from a search from the ends run beside the forward one, pass for pass: the
    // two first overlap after about D/2 passes each (Myers' middle snake), and the forward
    // passes then cover the narrowing band only, about 3/4 of the diagonals in all.
    bool forward(std::uint64_t budget, Instructions instructions, bool *reachedEnd)
    {
        const Kernels kernels = kernelsFor(instructions);
        std::optional<Meeting> met = sharedLinesMeeting(kernels, budget);
        if (!met && work_ > budget)
            return false;
        if (met && work_ + bandSteps(met->total) > budget)
            return false; // the passes before the last would already exceed it
        // Without D known the forward passes stay within ±2√budget (see meet); with it, within ±D.
        const int reach = met ? std::min(n_ + m_, met->total + 1) : reachWithin(budget, n_ + m_);
        Sweep ahead(a_, b_, false, reach);
        int lastCheckpoint = 0;
        // Whether pass d, which did not end the search, reached x = n or y = m on one of its
        // diagonals lo … hi (a value past an end counts too).
        const auto watch = [&](int lo, int hi) {
            if (!reachedEnd || *reachedEnd)
                return;
            const int *x = ahead.values(lo);
            for (int k = lo, i = 0; k <= hi; k += 2, ++i)
                if (x[i] >= n_ || x[i] - k >= m_) {
                    *reachedEnd = true;
                    return;
                }
        };
        const auto keep = [&](int d) {
            // Checkpoints about √d apart: O(√D) rows of at most D + 1 entries.
            const int spacing = std::max(1, int(std::sqrt(double(d))));
            if (d == 0 || d - lastCheckpoint >= spacing) {
                lastCheckpoint = d;
                checkpoints_.emplace_back(d, ahead.row(d));
            }
        };
        if (!met) {
            Sweep back(a_, b_, true, reach);
            met = meet(ahead, back, n_, m_, kernels, budget, n_ + m_, [&](int d) {
                watch(-d, d);
                keep(d);
            });
            if (!met)
                return false;
            if (met->ended) {
                passes_ = met->total;
                return true;
            }
        }
        for (int d = met->passes + 1; d <= met->total; ++d) {
            const auto [lo, hi] = band(d, met->total);
            if (ahead.run(kernels.pass, lo, hi, work_)) {
                passes_ = d;
                return true;
            }
            if (work_ > budget)
                return false;
            watch(lo, hi);
            keep(d);
        }
        return false; // not reached: the band leads to (n, m) by pass D
    }

    // The first and last diagonal of pass d that can still reach (n, m) by pass D.
    std::pair<int, int> band(int d, int total) const
    {
        const int delta = n_ - m_;
        return {std::max(-d, delta - (total - d)), std::min(d, delta + (total - d))};
    }

    // The diagonals of the band in the passes before pass D, from the first.
    std::uint64_t bandSteps(int total) const
    {
        std::uint64_t steps = 0;
        for (int d = 0; d < total; ++d) {
            const auto [lo, hi] = band(d, total);
            steps += std::uint64_t((hi - lo) / 2 + 1);
        }
        return steps;
    }

    // D, and the last forward pass run while finding it (-1: none), or whether that pass ended.
    struct Meeting {
        int total = 0;
        int passes = -1;
        bool ended = false;
    };

    // No pass of `meet` within the budget goes beyond diagonal ±2√budget: each pass d costs d + 1
    // steps in both searches until they meet, and the passes after that end by pass 2d.
    static int reachWithin(std::uint64_t budget, int length)
    {
        const auto root = std::uint64_t(std::sqrt(double(budget)));
        return int(std::min(std::uint64_t(length), 2 * root + 2));
    }

    // Runs `ahead` and `back` (the same sequences reversed) pass for pass until they meet, at
    // most `rounds` passes each: D, or none past the budget or the rounds. `passed(d)` follows
    // every forward pass that does not reach the end.
    template <typename Passed>
    std::optional<Meeting> meet(Sweep &ahead, Sweep &back, int n, int m, const Kernels &kernels, std::uint64_t budget,
                                int rounds, const Passed &passed)
    {
        const int delta = n - m;
        // Whether the forward pass d and the pass e from the ends overlap on a diagonal inside the
        // grid: the reversed search's diagonal delta - k is the forward one's k, its x is n - x.
        const auto overlap = [&](int d, int e) {
            int lo = std::max({-d, delta - e, -m}), hi = std::min({d, delta + e, n});
            if ((lo + d) % 2 != 0)
                ++lo;
            if (lo > hi)
                return false;
            return kernels.furthest(ahead.values(lo), back.values(delta - lo), (hi - lo) / 2 + 1) >= n;
        };
        for (int d = 0; d <= rounds; ++d) {
            if (ahead.run(kernels.pass, -d, d, work_))
                return Meeting{d, d, true};
            if (work_ > budget)
                return std::nullopt;
            passed(d);
            if (delta % 2 != 0 && d > 0 && overlap(d, d - 1))
                return Meeting{2 * d - 1, d};
            back.run(kernels.pass, -d, d, work_);
            if (work_ > budget)
                return std::nullopt;
            if (delta % 2 == 0 && overlap(d, d))
                return Meeting{2 * d, d};
        }
        return std::nullopt;
    }

    // D from the lines both sides have. A line whose text the other side lacks is removed or
    // inserted by every script, so D is their count plus D between the lines that are left,
    // which is often a much shorter search; the forward passes then cover the narrowing band
    // from the first pass on, about half the diagonals. None when no line is left out, when the
    // keys are too sparse to count, or once the shorter search has cost more than it can save
    // (its passes d cost about d² steps, the plain search's band saves about D²/8 with D at
    // least left + 2d: it stops at d = 1.2 × left).
    std::optional<Meeting> sharedLinesMeeting(const Kernels &kernels, std::uint64_t budget)
    {
        int largest = -1;
        for (int key : a_)
            largest = std::max(largest, key);
        for (int key : b_)
            largest = std::max(largest, key);
        if (std::int64_t(largest) > 8 * (std::int64_t(n_) + m_) + 64)
            return std::nullopt;
        std::vector<std::uint8_t> sides(size_t(largest + 1), 0); // 1: in a, 2: in b
        for (int key : a_)
            sides[size_t(key)] |= 1;
        for (int key : b_)
            sides[size_t(key)] |= 2;
        std::vector<int> a, b;
        for (int key : a_)
            if (sides[size_t(key)] == 3)
                a.push_back(key);
        for (int key : b_)
            if (sides[size_t(key)] == 3)
                b.push_back(key);
        const int left = (n_ - int(a.size())) + (m_ - int(b.size()));
        if (left == 0)
            return std::nullopt;
        const int length = int(a.size() + b.size()), reach = reachWithin(budget, length);
        Sweep ahead(a, b, false, reach), back(a, b, true, reach);
        const auto shared = meet(ahead, back, int(a.size()), int(b.size()), kernels, budget, left + left / 5, [](int) {});
        if (!shared)
            return std::nullopt;
        return Meeting{left + shared->total};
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
                // Named, not a structured binding: the lambda below captures `base`.
                const int start = checkpoints_[checkpoint - 1].first;
                const auto &base = checkpoints_[checkpoint - 1].second;
                segment.clear();
                segmentStart = start;
                for (int q = start + 1; q <= p; ++q) {
                    const int width = p + 2 - q;
                    // Within the band, where the forward search computed them.
                    const auto [first, last] = band(q, passes_);
                    int lo = std::max(first, k - width), hi = std::min(last, k + width);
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

std::optional<Script> diff(std::span<const int> a, std::span<const int> b, std::uint64_t budget, Instructions instructions,
                           bool *reachedEnd)
{
    if (reachedEnd)
        *reachedEnd = false;
    Search search(a, b);
    if (!search.forward(budget, instructions, reachedEnd))
        return std::nullopt;
    return search.readBack();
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
