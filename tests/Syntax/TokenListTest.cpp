#include <gtest/gtest.h>

#include "Syntax/TokenList.h"


namespace {
using T = TokenKind;

// Tokens with gaps and lengths of every encoded size, over several blocks.
std::vector<Token> sample(int count)
{
    std::vector<Token> tokens;
    qint64 at = 0;
    for (int k = 0; k < count; ++k) {
        const int shape = k % 7;
        const qint64 gap = shape == 0 ? 0 : shape == 1 ? 200 : shape == 2 ? 70000 : k % 3;
        const qint64 length = shape == 3 ? 1 : shape == 4 ? 3 : k % 70 == 5 ? 20'000'000 : 1 + k % 40;
        at += gap;
        tokens.push_back(Token{std::int32_t(at), std::int32_t(length), TokenKind(k % TokenKinds::count)});
        at += length;
    }
    return tokens;
}
}

TEST(TokenList, KeepsTokensOfEverySizeAndFindsThemByOffset)
{
    const std::vector<Token> tokens = sample(1000);
    const TokenList list(tokens);
    ASSERT_EQ(list.size(), tokens.size());
    EXPECT_EQ(list.toVector(), tokens);
    EXPECT_LT(list.memoryBytes(), tokens.size() * sizeof(Token));

    for (size_t k = 0; k < tokens.size(); k += 37) {
        const Token &t = tokens[k];
        EXPECT_EQ(list.covering(t.start), t);
        EXPECT_EQ(list.covering(t.end() - 1), t);
        EXPECT_EQ(*list.firstEndingAfter(t.start), t);
        EXPECT_EQ(*list.lastStartingAtOrBefore(t.start), t);
        if (k > 0 && tokens[k - 1].end() < t.start) {
            EXPECT_FALSE(list.covering(t.start - 1)) << "a gap";
            EXPECT_EQ(*list.firstEndingAfter(t.start - 1), t);
            EXPECT_EQ(*list.lastStartingAtOrBefore(t.start - 1), tokens[k - 1]);
        }
    }
    EXPECT_FALSE(list.firstEndingAfter(tokens.back().end()));
    EXPECT_FALSE(list.lastStartingAtOrBefore(tokens.front().start - 1));
}

TEST(TokenList, CursorsWalkBothWaysAcrossBlocks)
{
    const std::vector<Token> tokens = sample(300);
    const TokenList list(tokens);
    std::vector<Token> forward;
    for (TokenList::Cursor c = list.firstEndingAfter(0); c; ++c)
        forward.push_back(*c);
    EXPECT_EQ(forward, tokens);
    std::vector<Token> backward;
    for (TokenList::Cursor c = list.lastStartingAtOrBefore(tokens.back().start); c; --c)
        backward.insert(backward.begin(), *c);
    EXPECT_EQ(backward, tokens);
}

TEST(TokenList, SplicesReplaceAStretchAndMoveWhatFollows)
{
    // Tokens of 2 units every 3 units.
    std::vector<Token> base;
    for (int k = 0; k < 1000; ++k)
        base.push_back(Token{3 * k, 2, T::keyword});
    struct Case {
        const char *name;
        qint64 from, to, delta;
        std::vector<Token> inserted;
    };
    const Case cases[] = {
        {"nothing in an empty stretch", 30, 30, 0, {}},
        {"one token replaced by two, longer", 30, 33, 4, {{30, 1, T::string}, {32, 3, T::comment}}},
        {"a stretch over blocks removed", 300, 2400, -2100, {}},
        {"inserted at the start", 0, 0, 5, {{0, 4, T::number}}},
        {"everything from the middle to the end", 1500, 3000, -1000, {{1500, 10, T::plain}}},
        {"appended past the end", 3000, 3000, 20, {{3000, 20, T::string}}},
    };
    for (const Case &c : cases) {
        std::vector<Token> expected;
        for (const Token &t : base)
            if (t.start < c.from)
                expected.push_back(t);
        expected.insert(expected.end(), c.inserted.begin(), c.inserted.end());
        for (Token t : base)
            if (t.start >= c.to) {
                t.start = std::int32_t(t.start + c.delta);
                expected.push_back(t);
            }
        TokenList list(base);
        list.splice(c.from, c.to, c.inserted, c.delta);
        EXPECT_EQ(list.toVector(), expected) << c.name;
        EXPECT_EQ(list.size(), expected.size()) << c.name;
        if (!expected.empty()) {
            EXPECT_EQ(list.covering(expected.back().start), expected.back()) << c.name;
        }
    }
}

TEST(TokenList, AppendsFillTheLastBlockAndTakeWholeLists)
{
    const std::vector<Token> tokens = sample(500);
    TokenList list;
    for (size_t k = 0; k < 200; ++k)
        list.append(tokens[k]);
    list.append(std::vector<Token>(tokens.begin() + 200, tokens.begin() + 350));
    list.append(TokenList(std::vector<Token>(tokens.begin() + 350, tokens.end())));
    EXPECT_EQ(list.toVector(), tokens);
    EXPECT_EQ(list.size(), tokens.size());
}
