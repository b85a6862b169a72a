/*
 * Checks TokenList, a packed store of tokens in blocks of 256, against plain vectors. Each test
 * builds the same tokens both ways, reads or edits the list, and compares toVector, lookups by
 * offset or a cursor walk with the vector. Tokens go in by rising offset and do not overlap, and
 * those of kind plain are left out of the list. The edits (splice, replace, truncate and append)
 * are modelled on the vector by simple loops that know nothing of blocks.
 */
#include <gtest/gtest.h>

#include "Syntax/TokenList.h"

#include <iterator>
#include <string>


namespace {
using T = TokenKind;

// Tokens with gaps and lengths of every encoded size, over several blocks.
std::vector<Token> sample(int count)
{
    std::vector<Token> tokens;
    // Summed in 64 bits, but narrowed to 32 when stored, so the total length of a sample has a
    // ceiling.
    qint64 at = 0;
    for (int k = 0; k < count; ++k) {
        const int shape = k % 7;
        const qint64 gap = shape == 0 ? 0 : shape == 1 ? 200 : shape == 2 ? 70000 : k % 3;
        // Token 5 and every 70th after it is 20,000,000 units long. A sample of 1000 has 15 of
        // these, about 300,000,000 units, which fits a 32-bit start; a count of 8000 would not.
        const qint64 length = shape == 3 ? 1 : shape == 4 ? 3 : k % 70 == 5 ? 20'000'000 : 1 + k % 40;
        at += gap;
        // Raw values run from 1 upwards and skip 0, plain, which the list would drop and so break
        // the comparison with the vector.
        tokens.push_back(Token{std::int32_t(at), std::int32_t(length), TokenKind(1 + k % (TokenKinds::count - 1))});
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

    // 37 shares no factor with 7, so the probes pass through all seven shapes, at changing places
    // within the blocks.
    for (size_t k = 0; k < tokens.size(); k += 37) {
        const Token &t = tokens[k];
        EXPECT_EQ(list.covering(t.start), t);
        EXPECT_EQ(list.covering(t.end() - 1), t);
        // Holds for touching tokens too: the one before ends at or before this start, and ending
        // exactly there does not count as after.
        EXPECT_EQ(*list.firstEndingAfter(t.start), t);
        EXPECT_EQ(*list.lastStartingAtOrBefore(t.start), t);
        // Only where there is a gap does the unit before a token belong to none; otherwise it is
        // the last unit of the previous token.
        if (k > 0 && tokens[k - 1].end() < t.start) {
            EXPECT_FALSE(list.covering(t.start - 1)) << "a gap";
            EXPECT_EQ(*list.firstEndingAfter(t.start - 1), t);
            EXPECT_EQ(*list.lastStartingAtOrBefore(t.start - 1), tokens[k - 1]);
        }
    }
    // The last token ends exactly at this offset, so the cursor is empty. The next line asks for
    // -1, as the first token starts at 0.
    EXPECT_FALSE(list.firstEndingAfter(tokens.back().end()));
    EXPECT_FALSE(list.lastStartingAtOrBefore(tokens.front().start - 1));
}

TEST(TokenList, KeepsEveryFormAtItsBordersAndBlocksOfEverySize)
{
    // Gaps and lengths on both sides of each form's border: no gap and a length of up to 6 in
    // one byte, a gap of up to 15 and a length of up to 16 in two, the rest as numbers.
    struct Shape {
        qint64 gap, length;
    };
    // Neighbours differ by one step over a border: {0, 6} fits one byte and {0, 7} needs two; {15,
    // 16} fits two, while {16, 16} and {15, 17} are written as numbers.
    const Shape borders[] = {{0, 1}, {0, 6}, {0, 7}, {0, 16}, {0, 17}, {1, 1}, {15, 16}, {16, 16}, {15, 17},
                             {1, 6}, {0, 0}, {127, 128}, {128, 1}, {0, 100'000'000}, {300'000'000, 2}};
    // One token short of a block of 256, exactly one, one more, two full blocks and a third begun.
    const int sizes[] = {0, 1, 255, 256, 257, 512, 600};
    for (const int size : sizes) {
        std::vector<Token> tokens;
        // Starting above 0 puts the end of every token, even an empty one, after offset 0, so the
        // forward walk below misses none.
        qint64 at = 5;
        int hugeUsed = 0;
        // Stepping by 7 through 15 shapes visits each once in 15 tokens, and k / 15 shifts the
        // order by one each round: token 0 takes shape 0, token 15 takes shape 1.
        for (int k = 0; k < size; ++k) {
            // Every shape at many places in a block, the huge ones only a few times.
            const Shape &shape = borders[size_t(k * 7 + k / 15) % std::size(borders)];
            // At most three huge shapes are used, at most 900,000,000 units together, so starts
            // stay within 32 bits; later ones turn into {2, 3}.
            const bool huge = shape.length > 1'000'000 || shape.gap > 1'000'000;
            const Shape use = huge && hugeUsed++ >= 3 ? Shape{2, 3} : shape;
            at += use.gap;
            tokens.push_back(Token{std::int32_t(at), std::int32_t(use.length), TokenKind(1 + k % (TokenKinds::count - 1))});
            at += use.length;
        }
        const TokenList list(tokens);
        const std::string name = std::to_string(size) + " tokens";
        ASSERT_EQ(list.size(), tokens.size()) << name;
        EXPECT_EQ(list.empty(), tokens.empty()) << name;
        EXPECT_EQ(list.toVector(), tokens) << name;
        std::vector<Token> walked;
        for (TokenList::Cursor c = list.firstEndingAfter(0); c; ++c)
            walked.push_back(*c);
        EXPECT_EQ(walked, tokens) << name;
        std::vector<Token> back;
        // Here at is the end of the last token, so the walk starts from that token even if it is
        // empty.
        for (TokenList::Cursor c = list.lastStartingAtOrBefore(at); c; --c)
            back.insert(back.begin(), *c);
        EXPECT_EQ(back, tokens) << name;
        // An empty token covers no offset, and its end() - 1 lies before its start, so it is left
        // out.
        for (const Token &t : tokens)
            if (t.length > 0) {
                EXPECT_EQ(list.covering(t.start), t) << name;
                EXPECT_EQ(list.covering(t.end() - 1), t) << name;
            }
        if (tokens.empty()) {
            EXPECT_FALSE(list.firstEndingAfter(0)) << name;
            EXPECT_FALSE(list.lastStartingAtOrBefore(1 << 30)) << name;
            EXPECT_FALSE(list.covering(0)) << name;
            EXPECT_EQ(list.memoryBytes(), 0u) << name;
        }
    }
}

TEST(TokenList, CursorsWalkBothWaysAcrossBlocks)
{
    // 300 tokens fill one block and begin a second, so both walks cross a border.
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
        // The stretch is given in offsets before the edit, the inserted tokens in offsets after
        // it. Replacing 30 to 33 with a delta of 4 drops the token at 30, puts in those at 30 and
        // 32, and moves the old one at 33 to 37.
        qint64 from, to, delta;
        std::vector<Token> inserted;
    };
    const Case cases[] = {
        {"nothing in an empty stretch", 30, 30, 0, {}},
        {"one token replaced by two, longer", 30, 33, 4, {{30, 1, T::string}, {32, 3, T::comment}}},
        {"a stretch over blocks removed", 300, 2400, -2100, {}},
        {"inserted at the start", 0, 0, 5, {{0, 4, T::number}}},
        {"everything from the middle to the end, plain text", 1500, 3000, -1000, {{1500, 10, T::plain}}},
        {"plain tokens among others", 30, 36, 0, {{30, 2, T::plain}, {32, 1, T::string}, {33, 3, T::plain}}},
        {"appended past the end", 3000, 3000, 20, {{3000, 20, T::string}}},
        // Blocks hold 256 tokens: 768 units here.
        {"one whole block from its first token", 768, 1536, 0, {}},
        {"across a border, shorter", 765, 771, -3, {{765, 3, T::type}}},
        {"more than a block's worth in one token's place", 1536, 1539, 1797,
         [] {
             // 600 tokens at every third unit take 1800 units in place of 3, hence the delta of
             // 1797. The stretch begins at token 512, the first of the third block.
             std::vector<Token> many;
             for (int k = 0; k < 600; ++k)
                 many.push_back(Token{1536 + 3 * k, 1, T::comment});
             return many;
         }()},
    };
    for (const Case &c : cases) {
        // The model keeps what starts before the stretch, adds the new tokens that are not plain,
        // then shifts what starts at or after its end. This is enough because every stretch begins
        // on a multiple of 3, so no token reaches across its start.
        std::vector<Token> expected;
        for (const Token &t : base)
            if (t.start < c.from)
                expected.push_back(t);
        for (const Token &t : c.inserted)
            if (t.kind != T::plain)
                expected.push_back(t);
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
            // Looks up the last token by offset, which fails if the blocks after the edit were not
            // moved along with it.
            EXPECT_EQ(list.covering(expected.back().start), expected.back()) << c.name;
        }
        // The same with the new tokens in a list of their own, block by block.
        TokenList replaced(base);
        replaced.replace(c.from, c.to, TokenList(c.inserted), c.delta);
        EXPECT_EQ(replaced.toVector(), expected) << c.name << ", block by block";
        EXPECT_EQ(replaced.size(), expected.size()) << c.name << ", block by block";
    }
}

TEST(TokenList, TruncatesAtAnOffsetEndingATokenThatReachesPastIt)
{
    // Tokens of 2 units every 3 units, over blocks of 256.
    std::vector<Token> base;
    for (int k = 0; k < 1000; ++k)
        base.push_back(Token{3 * k, 2, T::keyword});
    // 767 is where token 255 ends, so the first block stays whole; 768 is where token 256 starts,
    // so that one goes; 769 keeps one unit of it. At 0 nothing remains, and from 2999 on nothing
    // changes.
    for (const qint64 at : {0, 1, 2, 3, 767, 768, 769, 1500, 2998, 2999, 3000, 4000}) {
        std::vector<Token> expected;
        for (Token t : base) {
            if (t.start >= at)
                break;
            // Cuts only a token that reaches past the offset: at 1, the token from 0 to 2 keeps a
            // length of 1.
            t.length = std::int32_t(std::min<qint64>(t.end(), at) - t.start);
            expected.push_back(t);
        }
        TokenList list(base);
        list.truncate(at);
        EXPECT_EQ(list.toVector(), expected) << at;
        EXPECT_EQ(list.size(), expected.size()) << at;
        EXPECT_FALSE(list.firstEndingAfter(at)) << at;
    }
}

TEST(TokenList, AppendsFillTheLastBlockAndTakeWholeLists)
{
    const std::vector<Token> tokens = sample(500);
    TokenList list;
    for (size_t k = 0; k < 200; ++k)
        list.append(tokens[k]);
    // The block holds 200 tokens by now, so these 150 fill it up and run on into the next. The
    // list appended after them brings blocks of its own, and its tokens already carry their final
    // offsets.
    list.append(std::vector<Token>(tokens.begin() + 200, tokens.begin() + 350));
    list.append(TokenList(std::vector<Token>(tokens.begin() + 350, tokens.end())));
    EXPECT_EQ(list.toVector(), tokens);
    EXPECT_EQ(list.size(), tokens.size());
}

TEST(TokenList, PlainTokensAreNotKept)
{
    // What lies between tokens is plain: names and spaces cost nothing.
    const std::vector<Token> tokens = {{0, 3, T::keyword}, {4, 5, T::plain}, {9, 1, T::operatorSym},
                                       {10, 7, T::plain}, {20, 2, T::plain}};
    TokenList list(tokens);
    EXPECT_EQ(list.toVector(), (std::vector<Token>{{0, 3, T::keyword}, {9, 1, T::operatorSym}}));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_FALSE(list.covering(5));
    // Offset 4 lies in a dropped token, so the search goes on to the next kept one.
    EXPECT_EQ(*list.firstEndingAfter(4), (Token{9, 1, T::operatorSym}));
    list.append(std::vector<Token>{{22, 4, T::plain}});
    EXPECT_EQ(list.size(), 2u);
    list.append(std::vector<Token>{{26, 1, T::plain}, {27, 2, T::number}});
    EXPECT_EQ(list.toVector().back(), (Token{27, 2, T::number}));
    EXPECT_EQ(TokenList(std::vector<Token>{{0, 9, T::plain}}).memoryBytes(), 0u);
}
