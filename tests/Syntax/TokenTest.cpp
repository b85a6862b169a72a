/*
 * Pins down the small value types under the token lists: which raw numbers make a TokenKind, which
 * kinds count as literal, and how Token and FoldRegion measure, compare and hash. Sizes are
 * checked at compile time.
 */
#include <gtest/gtest.h>

#include "Syntax/Token.h"

#include <QSet>

#include <unordered_set>

TEST(TokenKind, RawValuesFollowTheListAndStopAt24)
{
    EXPECT_EQ(TokenKinds::fromRaw(0), TokenKind::plain);
    EXPECT_EQ(TokenKinds::fromRaw(12), TokenKind::operatorSym);
    EXPECT_EQ(TokenKinds::fromRaw(23), TokenKind::punctuation);
    EXPECT_EQ(TokenKinds::fromRaw(24), std::nullopt);
    EXPECT_EQ(TokenKinds::fromRaw(255), std::nullopt);
    EXPECT_EQ(TokenKinds::fromRaw(-1), std::nullopt);
}

TEST(TokenKind, LiteralKindsAreStringCommentAndRegex)
{
    // 0x4050 has bits 4, 6 and 14 set, as many as the kinds compared by name below.
    EXPECT_EQ(TokenKinds::literalMask, 0x4050u);
    for (int raw = 0; raw < TokenKinds::count; ++raw) {
        const TokenKind k = *TokenKinds::fromRaw(raw);
        const bool literal = k == TokenKind::string || k == TokenKind::comment || k == TokenKind::regex;
        EXPECT_EQ(TokenKinds::isLiteral(k), literal) << raw;
    }
}

TEST(Token, IsCompactAndCoversHalfOpenRange)
{
    // 32-bit offsets: a token list for a 200 MiB text stays in the hundreds of megabytes.
    static_assert(sizeof(Token) <= 12);
    // Leaves room for two 32-bit offsets and no padding.
    static_assert(sizeof(FoldRegion) == 8);
    const Token t{10, 5, TokenKind::keyword};
    EXPECT_EQ(t.end(), 15);
    EXPECT_FALSE(t.contains(9));
    EXPECT_TRUE(t.contains(10));
    EXPECT_TRUE(t.contains(14));
    EXPECT_FALSE(t.contains(15));
}

TEST(FoldRegion, EqualityAndHashUseBothFields)
{
    const FoldRegion a{3, 9}, b{3, 9}, c{3, 10}, d{4, 9};
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, d);
    // The two containers hash through different functions, so both are tried; a and b must
    // collapse into one element.
    QSet<FoldRegion> q{a, b, c, d};
    EXPECT_EQ(q.size(), 3);
    std::unordered_set<FoldRegion> s{a, b, c, d};
    EXPECT_EQ(s.size(), 3u);
}
