// The list that grows a block at a time: every item where a vector given the same steps has it,
// across the edges of its blocks, after shrinking and growing again, copied and moved.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cstdint>
#include <utility>
#include <vector>

#include "Platform/GrowingArray.h"

namespace {

using Small = GrowingArray<std::uint32_t, 4>; // blocks of 4, 8, 16 ...: edges come often

void expectSame(const Small &list, const std::vector<std::uint32_t> &model, int step)
{
    ASSERT_EQ(list.size(), model.size()) << "step " << step;
    ASSERT_EQ(list.empty(), model.empty()) << "step " << step;
    for (size_t i = 0; i < model.size(); ++i)
        ASSERT_EQ(list[i], model[i]) << "step " << step << ", item " << i;
    if (!model.empty()) {
        ASSERT_EQ(list.back(), model.back()) << "step " << step;
    }
}

TEST(GrowingArray, HoldsWhatAVectorHoldsThroughRandomSteps)
{
    QRandomGenerator random(55);
    Small list;
    std::vector<std::uint32_t> model;
    for (int step = 0; step < 4000; ++step) {
        const int what = random.bounded(10);
        if (what < 5 || model.empty()) {
            const std::uint32_t v = random.generate();
            list.push_back(v);
            model.push_back(v);
        } else if (what < 8) {
            list.pop_back();
            model.pop_back();
        } else if (what == 8) {
            // Shrinks to a place anywhere, block edges included, or grows with a fill.
            const size_t count = size_t(random.bounded(int(model.size()) + 40));
            const std::uint32_t fill = random.generate();
            list.resize(count, fill);
            model.resize(count, fill);
        } else {
            const size_t count = size_t(random.bounded(int(model.size()) + 1));
            Small prefix;
            prefix.push_back(7);
            prefix.clear();
            prefix.append(list, count);
            ASSERT_EQ(prefix.size(), count);
            for (size_t i = 0; i < count; ++i)
                ASSERT_EQ(prefix[i], model[i]) << "step " << step;
        }
        expectSame(list, model, step);
    }
    // Down to nothing and up again, across several blocks.
    list.resize(0);
    model.clear();
    for (std::uint32_t v = 0; v < 100; ++v) {
        list.push_back(v);
        model.push_back(v);
    }
    expectSame(list, model, -1);
}

TEST(GrowingArray, CopiesAndMovesKeepTheItemsApart)
{
    Small list;
    for (std::uint32_t v = 0; v < 29; ++v) // past the edge of the third block
        list.push_back(v);
    Small copy = list;
    copy.push_back(100);
    copy[3] = 33;
    EXPECT_EQ(list.size(), 29u);
    EXPECT_EQ(list[3], 3u);
    EXPECT_EQ(copy.size(), 30u);
    EXPECT_EQ(copy.back(), 100u);

    Small moved = std::move(copy);
    EXPECT_EQ(moved.size(), 30u);
    EXPECT_EQ(moved[3], 33u);
    moved.pop_back();
    moved.push_back(101); // the moved list goes on where it stood
    EXPECT_EQ(moved.back(), 101u);

    Small assigned;
    assigned.push_back(5);
    assigned = list;
    EXPECT_EQ(assigned.size(), 29u);
    EXPECT_EQ(assigned[28], 28u);
}

TEST(GrowingArray, PartitionPointCountsTheLeadingItemsThatPass)
{
    Small list;
    for (std::uint32_t v = 0; v < 50; ++v)
        list.push_back(2 * v);
    const struct {
        std::uint32_t below;
        size_t count;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {27, 14}, {98, 49}, {99, 50}, {1000, 50}};
    for (const auto &c : cases)
        EXPECT_EQ(list.partitionPoint([&](std::uint32_t v) { return v < c.below; }), c.count) << c.below;
    EXPECT_EQ(Small().partitionPoint([](std::uint32_t) { return true; }), 0u);
}

}
