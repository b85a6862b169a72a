/*
 * Checks the diff in two ways: against scripts written out by hand, and against a plain reference
 * implementation on random sequences. The comparison asks for the identical script, not just one
 * of equal length, so a change in how ties are settled fails here even if the result is still a
 * valid diff. Sequences are integers, and interning turns lines of text into them. The random
 * tests run both instruction variants against one expected script, and other tests cover the work
 * budget, the interning and the common ends.
 */
#include <gtest/gtest.h>

#include <QString>

#include <random>

#include "Tools/MyersDiff.h"
#include "support/PlainMyers.h"

namespace {

// Each character's code becomes a key, so "ab" gives 97 and 98, and an empty string gives no keys.
std::vector<int> keys(const char *letters)
{
    std::vector<int> out;
    for (const char *c = letters; *c; ++c)
        out.push_back(*c);
    return out;
}

}

TEST(MyersDiff, ScriptsFollowThePassOrderAndTheTieRule)
{
    struct Case {
        const char *a;
        const char *b;
        std::vector<int> removed;
        std::vector<int> inserted;
    };
    // Removed holds positions in a, inserted positions in b. In the last row, taking 0, 1 and 5
    // out of abcabba leaves caba, and so does taking 1 and 5 out of cbabac.
    const Case cases[] = {
        {"", "", {}, {}},
        {"abc", "abc", {}, {}},
        {"abc", "aXc", {1}, {1}},
        {"ab", "ba", {0}, {1}},            // equal reach: the removal wins
        {"a", "aa", {}, {1}},
        {"aa", "a", {1}, {}},
        {"abc", "", {0, 1, 2}, {}},
        {"", "xy", {}, {0, 1}},
        {"abcabba", "cbabac", {0, 1, 5}, {1, 5}}, // the paper's example
    };
    for (const Case &c : cases) {
        const auto a = keys(c.a), b = keys(c.b);
        const auto script = MyersDiff::diff(a, b);
        ASSERT_TRUE(script) << c.a << " / " << c.b;
        EXPECT_EQ(script->removed, c.removed) << c.a << " / " << c.b;
        EXPECT_EQ(script->inserted, c.inserted) << c.a << " / " << c.b;
        EXPECT_EQ(*script, TestSupport::plainMyers(a, b)) << c.a << " / " << c.b;
    }
}

TEST(MyersDiff, ScriptsEqualThePublishedOnRandomPairs)
{
    // The seed is fixed and the generator's output is set by the standard, so a failing round
    // comes back on the next run.
    std::mt19937 random(20240501);
    for (int round = 0; round < 600; ++round) {
        // Few keys, or many: lines that only one side has are removed or inserted by any script.
        const int alphabet = 2 + int(random() % (round % 2 ? 6 : 200));
        // The length is 0 to 119, so empty sequences take part too.
        std::vector<int> a(random() % 120), b;
        for (int &x : a)
            x = int(random() % unsigned(alphabet));
        // b: a edited in places, unrelated, or a with a long run inserted or taken out, so D
        // ranges from 0 to the whole length and the last diagonal lies far from the first.
        switch (round % 6) {
        case 0:
            b.resize(random() % 120);
            for (int &x : b)
                x = int(random() % unsigned(alphabet));
            break;
        case 1: {
            b = a;
            // Adding one allows an insertion at the very end and avoids a division by zero when b
            // is empty.
            const auto at = b.begin() + std::ptrdiff_t(random() % (b.size() + 1));
            std::vector<int> run(20 + random() % 60);
            for (int &x : run)
                x = int(random() % unsigned(alphabet));
            b.insert(at, run.begin(), run.end());
            // This case sees rounds that leave 1 or 7 when divided by 12, so half of them swap the
            // sides and the run is removed instead of inserted.
            if (round % 12 == 1)
                std::swap(a, b);
            break;
        }
        default:
            for (int x : a) {
                const unsigned r = random() % 10;
                // About one key in ten is dropped and one in ten gets a random key put before it.
                if (r == 0)
                    continue;
                if (r == 1)
                    b.push_back(int(random() % unsigned(alphabet)));
                b.push_back(x);
            }
        }
        const auto expected = TestSupport::plainMyers(a, b);
        for (const auto instructions : {MyersDiff::Instructions::best, MyersDiff::Instructions::portable}) {
            const auto script = MyersDiff::diff(a, b, MyersDiff::defaultBudget, instructions);
            ASSERT_TRUE(script);
            ASSERT_EQ(*script, expected) << "round " << round << (instructions == MyersDiff::Instructions::best ? "" : ", portable");
            // A small budget gives up or gives the same script, never another one.
            if (const auto limited = MyersDiff::diff(a, b, 1 + random() % 3000, instructions)) {
                // The budget is between 1 and 3000, and running out of it is accepted without a
                // check.
                ASSERT_EQ(*limited, expected) << "round " << round << ", limited";
            }
        }
    }
}

TEST(MyersDiff, GivesUpPastTheBudget)
{
    std::vector<int> a(1000), b(1000);
    // The two sides share no key (0 to 999 against 5000 to 5999), so the script must remove and
    // insert everything, the most work for these lengths.
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = int(i);
        b[i] = int(i) + 5000;
    }
    EXPECT_FALSE(MyersDiff::diff(a, b, 100'000));
    const auto full = MyersDiff::diff(a, b);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->removed.size(), a.size());
    EXPECT_EQ(full->inserted.size(), b.size());
}

TEST(MyersDiff, InternAndCommonEnds)
{
    const QString composed = QStringLiteral("x");
    // The views do not own their text, so the string behind the last one has to outlive them.
    const std::vector<QStringView> a{u"uno", u"dos", u"uno"}, b{u"dos", u"tres", composed};
    const auto k = MyersDiff::intern(a, b);
    // Numbers follow first appearance, through a and then b: uno 0, dos 1, tres 2, x 3.
    EXPECT_EQ(k.a, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(k.b, (std::vector<int>{1, 2, 3}));

    const auto ends = MyersDiff::commonEnds(keys("abXcd"), keys("abYZcd"));
    EXPECT_EQ(ends.prefix, 2);
    EXPECT_EQ(ends.suffix, 2);
    // The prefix is counted first and uses up both keys of the shorter side; a suffix on top would
    // count them twice.
    const auto overlap = MyersDiff::commonEnds(keys("aaa"), keys("aa"));
    EXPECT_EQ(overlap.prefix, 2);
    EXPECT_EQ(overlap.suffix, 0);
}

TEST(MyersDiff, LongerPairsWithManyPassesBetweenCheckpointsEqualThePublished)
{
    // Hundreds of passes: the read-back recomputes dozens of passes after each checkpoint.
    std::mt19937 random(99);
    for (int round = 0; round < 3; ++round) {
        std::vector<int> a(600), b;
        for (int &x : a)
            x = int(random() % 40);
        for (int x : a) {
            // A quarter of the keys are dropped and another quarter get a new one before them,
            // which makes the scripts long.
            const unsigned r = random() % 4;
            if (r == 0)
                continue;
            if (r == 1)
                b.push_back(int(random() % 40));
            b.push_back(x);
        }
        const auto expected = TestSupport::plainMyers(a, b);
        for (const auto instructions : {MyersDiff::Instructions::best, MyersDiff::Instructions::portable}) {
            const auto script = MyersDiff::diff(a, b, MyersDiff::defaultBudget, instructions);
            ASSERT_TRUE(script);
            ASSERT_EQ(*script, expected) << "round " << round;
        }
    }
}
