// The packed fold list against a plain list of the same folds: what it reads back, where its
// searches land, and the edits the highlighter makes to it (moving through an EditMap, a
// rescan's splice), each against the same edit of the plain list.
#include <gtest/gtest.h>

#include "Syntax/EditMap.h"
#include "Syntax/FoldList.h"
#include "Syntax/Rescan.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Folds = std::vector<FoldRegion>;

void sortByStart(Folds &folds)
{
    std::stable_sort(folds.begin(), folds.end(), [](const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; });
}

// `count` folds in a text of `length`, some nested, some sharing a start, now and then one
// whose end is not after its start.
Folds randomFolds(std::mt19937 &random, size_t count, std::int32_t length)
{
    Folds folds;
    std::uniform_int_distribution<std::int32_t> at(0, length);
    for (size_t k = 0; k < count; ++k) {
        const std::int32_t start = k > 0 && random() % 8 == 0 ? folds.back().hideStart : at(random);
        const std::int32_t end = random() % 50 == 0 ? start - std::int32_t(random() % 3)
                                                    : std::uniform_int_distribution<std::int32_t>(start, length + 1)(random);
        folds.push_back({start, end});
    }
    sortByStart(folds);
    return folds;
}

// Every way of reading the list gives the plain one's answers.
void expectReadsLike(const FoldList &list, const Folds &plain, const std::string &where)
{
    ASSERT_EQ(list.size(), plain.size()) << where;
    ASSERT_EQ(list.toVector(), plain) << where;
    ASSERT_TRUE(list == plain) << where;
    // The ends, and starts of folds (on them and past them) all along the list.
    std::vector<qint64> probes = {std::numeric_limits<qint64>::min(), -1, 0, std::numeric_limits<qint64>::max()};
    for (size_t k = 0; k < plain.size(); k += std::max<size_t>(1, plain.size() / 40)) {
        probes.push_back(plain[k].hideStart);
        probes.push_back(qint64(plain[k].hideStart) + 1);
    }
    for (const qint64 probe : probes) {
        const auto wanted = std::partition_point(plain.begin(), plain.end(), [probe](const FoldRegion &f) { return f.hideStart < probe; });
        const FoldList::Iterator found = list.lowerBound(probe);
        ASSERT_EQ(size_t(std::distance(list.begin(), found)), size_t(wanted - plain.begin())) << where << ", start " << probe;
    }
}

TEST(FoldList, ReadsBackWhatItWasGiven)
{
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    const auto run = [](size_t count, std::int32_t start, std::int32_t step, std::int32_t length) {
        Folds folds;
        for (size_t k = 0; k < count; ++k)
            folds.push_back({std::int32_t(start + std::int32_t(k) * step), std::int32_t(start + std::int32_t(k) * step + length)});
        return folds;
    };
    const struct {
        const char *name;
        Folds folds;
    } cases[] = {
        {"none", {}},
        {"one", {{3, 9}}},
        {"a block's worth", run(FoldList::blockSize, 10, 40, 100)},
        {"one past a block", run(FoldList::blockSize + 1, 10, 40, 100)},
        {"three blocks and some", run(3 * FoldList::blockSize + 7, 0, 200, 70000)},
        // Blocks whose first starts are equal: a search must land on the first of them.
        {"one start across blocks", run(3 * FoldList::blockSize, 500, 0, 9)},
        {"empty and backwards", {{5, 5}, {6, 2}, {7, 7}}},
        {"far apart, long", {{0, most}, {1 << 20, most}, {most - 10, most}}},
        {"negative starts", {{-40, -2}, {-3, 10}, {0, 1}}},
    };
    for (const auto &c : cases) {
        const FoldList list(c.folds);
        expectReadsLike(list, c.folds, c.name);
        expectReadsLike(FoldList(list), c.folds, std::string(c.name) + " (copied)");
    }
}

TEST(FoldList, PacksCodeFoldsInAFewBytesEach)
{
    // Folds as a scan of code finds them: a few dozen units apart, most on a line or a few.
    std::mt19937 random(7);
    Folds folds;
    std::int32_t at = 0;
    for (int k = 0; k < 100000; ++k) {
        at += std::int32_t(20 + random() % 60);
        folds.push_back({at, std::int32_t(at + 30 + random() % 300)});
    }
    const FoldList list(folds);
    EXPECT_EQ(list, folds);
    EXPECT_LE(list.bytes(), 3 * folds.size());
    FoldList empty(folds);
    empty.clear();
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.bytes(), 0u);
}

TEST(FoldList, PartitionPointGoesOnFromWhereItIs)
{
    std::mt19937 random(3);
    const Folds plain = randomFolds(random, 700, 20000);
    const FoldList list(plain);
    for (int round = 0; round < 300; ++round) {
        const size_t from = random() % (plain.size() + 1);
        const qint64 bound = std::uniform_int_distribution<qint64>(-1, 20001)(random);
        auto it = list.begin();
        std::advance(it, from);
        const auto before = [bound](qint64 start) { return start < bound; };
        const auto wanted = std::partition_point(plain.begin() + qptrdiff(from), plain.end(),
                                                 [bound](const FoldRegion &f) { return f.hideStart < bound; });
        ASSERT_EQ(size_t(std::distance(list.begin(), list.partitionPoint(it, before))), size_t(wanted - plain.begin()))
            << "round " << round;
    }
}

TEST(FoldList, MergesRunsLikeAStableSortOfThemAll)
{
    // Runs as the windows of a scan give them: mostly one after the other, the folds of braces
    // open at a window's start reaching back into the runs before.
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        std::vector<FoldList> runs;
        Folds all;
        const int count = int(random() % 6);
        for (int k = 0; k < count; ++k) {
            Folds run = randomFolds(random, random() % 3 ? random() % 300 : 0, 1000);
            for (FoldRegion &f : run) {
                const std::int32_t shift = random() % 5 ? 1000 * k : 0;
                f = {f.hideStart + shift, f.hideEnd + shift};
            }
            sortByStart(run);
            all.insert(all.end(), run.begin(), run.end());
            runs.emplace_back(run);
        }
        sortByStart(all);
        ASSERT_EQ(FoldList::merge(std::move(runs)), all) << "round " << round;
    }
}

TEST(FoldList, EditsAtTheEdgesOfABlock)
{
    // Three blocks of folds 10 units apart, each 25 long, the middle block's first around the
    // rest of it: edits and rescans whose ends lie on, just before and just after its start and
    // its end, where whole blocks are kept, moved or dropped unread.
    Folds plain;
    for (std::int32_t k = 0; k < std::int32_t(3 * FoldList::blockSize); ++k)
        plain.push_back({100 + 10 * k, 125 + 10 * k});
    const qint64 base = plain[FoldList::blockSize].hideStart;
    const qint64 reach = plain[2 * FoldList::blockSize - 1].hideEnd + 5;
    plain[FoldList::blockSize].hideEnd = std::int32_t(reach);
    std::vector<qint64> edges;
    for (const qint64 edge : {base, reach})
        for (const qint64 d : {-1, 0, 1})
            edges.push_back(edge + d);
    for (const qint64 from : edges) {
        for (const qint64 to : edges) {
            if (to < from)
                continue;
            for (const qint64 inserted : {0, 3}) {
                const std::string where = "[" + std::to_string(from) + ", " + std::to_string(to) + ") by " + std::to_string(inserted);
                EditMap map;
                map.add(from, to - from, inserted);
                Folds moved = plain;
                FoldList list(plain);
                map.moveFolds(moved);
                map.moveFolds(list);
                ASSERT_EQ(list, moved) << "moved through " << where;
                for (const bool toEnd : {false, true}) {
                    Rescan r;
                    r.from = from;
                    r.editPrefix = from;
                    r.oldTo = toEnd ? plain.back().hideEnd + 10 : to;
                    r.toEnd = toEnd;
                    r.delta = inserted - (to - from);
                    Folds spliced = plain;
                    FoldList packed(plain);
                    spliceFolds(spliced, r);
                    spliceFolds(packed, r);
                    ASSERT_EQ(packed, spliced) << "rescan of " << where << (toEnd ? " to the end" : "");
                }
            }
        }
    }
}

// An EditMap of a few random edits in a text of `length`.
EditMap randomEdits(std::mt19937 &random, qint64 length)
{
    EditMap map;
    const int edits = std::uniform_int_distribution<int>(1, 6)(random);
    for (int k = 0; k < edits; ++k) {
        const qint64 at = std::uniform_int_distribution<qint64>(0, length)(random);
        const qint64 removed = std::uniform_int_distribution<qint64>(0, std::min<qint64>(random() % 4 ? 6 : 8000, length - at))(random);
        const qint64 inserted = std::uniform_int_distribution<qint64>(0, random() % 4 ? 5 : 2000)(random);
        map.add(at, removed, inserted);
        length += inserted - removed;
    }
    return map;
}

// A rescan's stretch and its folds as the highlighter splices them, in a text of `length`.
Rescan randomRescan(std::mt19937 &random, qint64 length)
{
    Rescan r;
    r.from = std::uniform_int_distribution<qint64>(0, length)(random);
    r.editPrefix = std::uniform_int_distribution<qint64>(r.from, std::min(length, r.from + 500))(random);
    r.toEnd = random() % 5 == 0;
    r.oldTo = r.toEnd ? length : std::uniform_int_distribution<qint64>(r.editPrefix, std::min(length, r.editPrefix + 3000))(random);
    r.delta = std::uniform_int_distribution<qint64>(-std::min<qint64>(200, r.oldTo - r.from), 300)(random);
    // Found in the new stretch, some opened before it.
    const std::int32_t newTo = std::int32_t(r.oldTo + r.delta);
    const size_t count = random() % 4 ? random() % 12 : random() % 400;
    for (size_t k = 0; k < count; ++k) {
        const std::int32_t end = std::uniform_int_distribution<std::int32_t>(std::int32_t(r.from), std::max(std::int32_t(r.from), newTo))(random);
        const std::int32_t start = random() % 6 == 0 ? std::uniform_int_distribution<std::int32_t>(0, end)(random)
                                                     : std::uniform_int_distribution<std::int32_t>(std::int32_t(r.from), end)(random);
        r.folds.push_back({start, end});
    }
    sortByStart(r.folds);
    return r;
}

// A random rescan whose splice keeps the starts in order, as the highlighter's do (one that
// would not is drawn again), with `plain` spliced by it.
Rescan orderedRescan(std::mt19937 &random, qint64 length, Folds &plain)
{
    Rescan r;
    Folds spliced;
    do {
        r = randomRescan(random, length);
        spliced = plain;
        spliceFolds(spliced, r);
    } while (!std::is_sorted(spliced.begin(), spliced.end(),
                             [](const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; }));
    plain = spliced;
    return r;
}

// The blocks of a list, as a reader that keeps something for each sees them.
struct SeenBlock {
    std::uint64_t serial;
    qint64 base;
    bool operator==(const SeenBlock &) const = default;
};
std::vector<SeenBlock> blocksOf(const FoldList &list)
{
    std::vector<SeenBlock> seen;
    for (size_t b = 0; b < list.blockCount(); ++b)
        seen.push_back({list.blockSerial(b), list.blockBase(b)});
    return seen;
}

// What the list's last change says it kept at the front and moved whole at the end is so.
void expectChangeAsTold(const std::vector<SeenBlock> &before, std::uint64_t stampBefore, const FoldList &list, const std::string &where)
{
    const FoldList::Change &c = list.lastChange();
    ASSERT_EQ(c.stampBefore, stampBefore) << where;
    ASSERT_EQ(c.oldCount, before.size()) << where;
    ASSERT_TRUE(c.first <= c.oldEnd && c.oldEnd <= before.size() && c.first <= c.newEnd && c.newEnd <= list.blockCount()) << where;
    ASSERT_EQ(before.size() - c.oldEnd, list.blockCount() - c.newEnd) << where;
    const std::vector<SeenBlock> after = blocksOf(list);
    for (size_t b = 0; b < c.first; ++b)
        ASSERT_EQ(after[b], before[b]) << where << ", block " << b << " kept";
    for (size_t b = c.oldEnd; b < before.size(); ++b)
        ASSERT_EQ(after[b - c.oldEnd + c.newEnd], (SeenBlock{before[b].serial, before[b].base + c.shift})) << where << ", block " << b << " moved";
}

// The list's searches give what a walk over its blocks finds, from several places.
void expectSearchesLikeAWalk(const FoldList &list, const std::vector<qint64> &ends, const std::string &where)
{
    const size_t count = list.blockCount();
    for (size_t from = 0; from <= count; from += std::max<size_t>(1, count / 7)) {
        for (const qint64 end : ends) {
            size_t reaching = from;
            while (reaching < count && !list.blockHollow(reaching) && list.blockReachEnd(reaching) < end)
                ++reaching;
            ASSERT_EQ(list.firstReaching(from, end), reaching) << where << ", from " << from << " reaching " << end;
            size_t starting = from;
            while (starting < count && list.blockBase(starting) < end)
                ++starting;
            ASSERT_EQ(list.firstStartingFrom(from, end), starting) << where << ", from " << from << " starting at " << end;
        }
    }
}

TEST(FoldList, KeysAtEitherEndAndManyBetweenLikeAPlainList)
{
    // Enough blocks for several levels of the searches' tree: a function's fold every 30 units,
    // one wide fold over the first third, and a run of folds that hide nothing in the middle.
    Folds plain;
    const std::int32_t functions = 60000;
    for (std::int32_t i = 0; i < functions; ++i)
        plain.push_back({30 * i + 10, 30 * i + 25});
    plain.push_back({12, 30 * (functions / 3)});
    for (std::int32_t i = 0; i < 200; ++i)
        plain.push_back({30 * (functions / 2) + 3 * i, 30 * (functions / 2) + 3 * i});
    sortByStart(plain);
    qint64 length = 30 * qint64(functions);
    FoldList list(plain);
    std::mt19937 random(7);
    const auto edit = [&](qint64 at, qint64 removed, qint64 inserted) {
        EditMap map;
        map.add(at, removed, inserted);
        map.moveFolds(plain);
        map.moveFolds(list);
        length += inserted - removed;
    };
    const auto insideSome = [&] {
        const FoldRegion &f = plain[std::uniform_int_distribution<size_t>(0, plain.size() - 1)(random)];
        return qint64(f.hideStart) + (f.hideEnd > f.hideStart + 1 ? 1 : 0);
    };
    bool packed = false;
    struct Step {
        const char *what;
        int times;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"keys at the start of the text", 20, [&] { edit(0, 0, 1); }},
        {"keys inside the last fold", 20, [&] { edit(plain.back().hideStart + 2, 0, 1); }},
        {"keys after the last fold", 5, [&] { edit(length, 0, 2); }},
        {"keys at the start again", 20, [&] { edit(0, 0, 1); }},
        {"units taken out at the start", 10, [&] { edit(0, 1, 0); }},
        {"keys inside the first function's fold", 10, [&] { edit(plain[1].hideStart + 1, 0, 1); }},
        {"the list made anew from its folds", 1, [&] { list = FoldList(list.toVector()); }},
        {"keys inside the wide fold", 10, [&] { edit(plain[0].hideStart + 100, 0, 1); }},
        {"keys inside folds anywhere, until the list is packed again", 600,
         [&] {
             const size_t before = list.bytes();
             edit(insideSome(), 0, 1);
             packed = packed || list.bytes() < before;
         }},
        {"keys at the start and inside the last fold in turn", 20,
         [&] { edit(random() % 2 ? 0 : plain.back().hideStart + 2, 0, 1); }},
        {"rescans anywhere", 20,
         [&] {
             const Rescan r = orderedRescan(random, length, plain);
             spliceFolds(list, r);
             length += r.delta;
         }},
    };
    for (const Step &step : steps) {
        for (int k = 0; k < step.times; ++k) {
            const std::string where = std::string(step.what) + ", " + std::to_string(k);
            const std::vector<SeenBlock> before = blocksOf(list);
            const std::uint64_t stamp = list.stamp();
            step.run();
            ASSERT_EQ(list.toVector(), plain) << where;
            if (list.stamp() != stamp && list.lastChange().stampBefore == stamp)
                expectChangeAsTold(before, stamp, list, where);
            if (k % 10 == 0 || k + 1 == step.times) {
                std::vector<qint64> ends = {std::numeric_limits<qint64>::min(), -1, 0, std::numeric_limits<qint64>::max()};
                for (size_t f = 0; f < plain.size(); f += plain.size() / 5)
                    for (const qint64 d : {-1, 0, 1})
                        ends.push_back(qint64(plain[f].hideEnd) + d);
                expectSearchesLikeAWalk(list, ends, where);
            }
        }
    }
    EXPECT_TRUE(packed);
}

TEST(FoldList, AFewRegionsAddedOrTakenOutLeaveTheBlocksAfterThemInPlace)
{
    // A function's fold every 30 units over 60 blocks. A rescan of one function's stretch adds
    // a fold nested in it or takes one out; the blocks after it keep their places (no move of
    // the tail) while the blocks made again can hold the regions, and the list reads as the
    // plain one whatever happens.
    const size_t functions = 60 * FoldList::blockSize;
    Folds plain;
    for (size_t i = 0; i < functions; ++i)
        plain.push_back({std::int32_t(30 * i + 10), std::int32_t(30 * i + 25)});
    FoldList list(plain);
    const auto rescanFunction = [&](size_t i, int change, bool packed = false) {
        Rescan r;
        r.from = qint64(30 * i);
        r.editPrefix = r.from;
        r.oldTo = r.from + 30;
        // The folds the splice replaces: those ending within the stretch.
        for (const FoldRegion &f : plain)
            if (f.hideEnd >= r.from && f.hideEnd < r.oldTo)
                r.folds.push_back(f);
        if (change > 0)
            r.folds.push_back({std::int32_t(r.from + 11), std::int32_t(r.from + 11 + std::int32_t(r.folds.size() % 12))});
        else if (!r.folds.empty())
            r.folds.pop_back();
        sortByStart(r.folds);
        spliceFolds(plain, r);
        if (packed)
            spliceFolds(list, r, FoldList(r.folds));
        else
            spliceFolds(list, r);
    };
    struct Step {
        const char *what;
        int times;
        bool sameCount; // every time
        std::function<void(int)> run;
    };
    const Step steps[] = {
        {"a fold added in the first block", 1, true, [&](int) { rescanFunction(0, 1); }},
        {"a fold taken out in the first block", 1, true, [&](int) { rescanFunction(1, -1); }},
        {"a fold added in the last block", 1, true, [&](int) { rescanFunction(functions - 1, 1); }},
        {"a fold taken out in the last block", 1, true, [&](int) { rescanFunction(functions - 2, -1); }},
        {"added and taken out in turn at the start", 40, true, [&](int k) { rescanFunction(0, k % 2 ? -1 : 1); }},
        {"rescans handing their folds over packed, in the middle", 20, true, [&](int k) { rescanFunction(functions / 5, k % 3 ? 0 : 1, true); }},
        {"folds added at one place, many in a row", 300, false, [&](int) { rescanFunction(functions / 2, 1); }},
        {"folds taken out one after another", 300, false, [&](int k) { rescanFunction(functions / 3 + size_t(k), -1); }},
        {"the list made anew", 1, true, [&](int) { list = FoldList(list.toVector()); }},
        {"then a fold added and one taken out in the middle", 2, true, [&](int k) { rescanFunction(functions / 4, k ? -1 : 1); }},
    };
    bool grew = false;
    for (const Step &step : steps) {
        for (int k = 0; k < step.times; ++k) {
            const std::string where = std::string(step.what) + ", " + std::to_string(k);
            const std::vector<SeenBlock> before = blocksOf(list);
            const std::uint64_t stamp = list.stamp();
            step.run(k);
            ASSERT_EQ(list.toVector(), plain) << where;
            if (list.lastChange().stampBefore == stamp)
                expectChangeAsTold(before, stamp, list, where);
            if (step.sameCount) {
                ASSERT_EQ(list.blockCount(), before.size()) << where;
            }
            grew = grew || list.blockCount() > before.size();
            // No block empty or over its most.
            std::vector<size_t> counts(list.blockCount());
            for (auto it = list.begin(); it != list.end(); ++it)
                ++counts[it.block()];
            ASSERT_EQ(std::count_if(counts.begin(), counts.end(), [](size_t n) { return n == 0 || n > FoldList::mostInBlock; }), 0)
                << where;
            if (k % 50 == 0 || k + 1 == step.times)
                expectSearchesLikeAWalk(list, {-1, 0, plain[plain.size() / 2].hideEnd, plain.back().hideEnd, plain.back().hideEnd + 1}, where);
        }
    }
    // More than the blocks made again can hold: the list has more blocks then.
    EXPECT_TRUE(grew);
}

TEST(FoldList, EditsLikeAPlainList)
{
    // One list edited many times, so that blocks split, shrink and go; each edit against the
    // same edit of the plain list.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 random(seed);
        qint64 length = 40000;
        Folds plain = randomFolds(random, seed % 2 ? 2000 : 90, std::int32_t(length));
        FoldList list(plain);
        for (int round = 0; round < 150; ++round) {
            const std::string where = "seed " + std::to_string(seed) + ", round " + std::to_string(round);
            const std::vector<SeenBlock> before = blocksOf(list);
            const std::uint64_t stamp = list.stamp();
            if (random() % 2) {
                const EditMap map = randomEdits(random, length);
                map.moveFolds(plain);
                map.moveFolds(list);
                if (!map.empty())
                    length += map.stretches().back().newTo - map.stretches().back().oldTo;
            } else {
                // The highlighter's splices keep the starts in order (what starts after the
                // edit and stays ends after the stretch).
                const Rescan r = orderedRescan(random, length, plain);
                // The rescan's folds as a list, or packed as a scan hands them over.
                if (random() % 2)
                    spliceFolds(list, r);
                else
                    spliceFolds(list, r, FoldList(r.folds));
                length += r.delta;
            }
            expectReadsLike(list, plain, where);
            if (list.stamp() != stamp)
                expectChangeAsTold(before, stamp, list, where);
            std::vector<qint64> ends = {-1, 0, length, length + 1};
            for (size_t k = 0; k < plain.size(); k += std::max<size_t>(1, plain.size() / 10))
                ends.push_back(plain[k].hideEnd);
            expectSearchesLikeAWalk(list, ends, where);
            if (plain.size() < 50) {
                // Refilled now and then, so that the edits keep meeting folds.
                Folds more = randomFolds(random, 1500, std::int32_t(std::max<qint64>(length, 1)));
                plain.insert(plain.end(), more.begin(), more.end());
                sortByStart(plain);
                list = FoldList(plain);
            }
        }
    }
}

}
