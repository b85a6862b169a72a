#include <gtest/gtest.h>

#include <unicode/utext.h>

#include "Text/SnapshotUText.h"
#include "support/TextPieces.h"

using TestSupport::inPieces;

namespace {

bool insidePair(const QString &text, qint64 k)
{
    return k > 0 && k < text.size() && text[k].isLowSurrogate() && text[k - 1].isHighSurrogate();
}

// ICU wants no code point across a chunk boundary.
void expectWholeCodePoints(const UText *ut, const QString &text)
{
    EXPECT_FALSE(insidePair(text, ut->chunkNativeStart)) << ut->chunkNativeStart;
    EXPECT_FALSE(insidePair(text, ut->chunkNativeLimit)) << ut->chunkNativeLimit;
}

// Every code point read from the start forward, and from the end backward (put back in order).
std::pair<std::vector<UChar32>, std::vector<UChar32>> walks(UText *ut, qint64 length)
{
    std::vector<UChar32> forward, backward;
    utext_setNativeIndex(ut, 0);
    for (UChar32 c; (c = utext_next32(ut)) != U_SENTINEL;)
        forward.push_back(c);
    utext_setNativeIndex(ut, length);
    for (UChar32 c; (c = utext_previous32(ut)) != U_SENTINEL;)
        backward.insert(backward.begin(), c);
    return {forward, backward};
}

// Everything ICU reads through the UText, compared with ICU's own UText over the flat text.
void expectReadsAsFlat(UText *pieces, const QString &flat)
{
    UErrorCode status = U_ZERO_ERROR;
    UText *reference = utext_openUChars(nullptr, reinterpret_cast<const UChar *>(flat.utf16()), flat.size(), &status);
    ASSERT_TRUE(U_SUCCESS(status));
    EXPECT_EQ(utext_nativeLength(pieces), flat.size());

    const auto expected = walks(reference, flat.size());
    EXPECT_EQ(walks(pieces, flat.size()), expected);

    for (qint64 i = 0; i <= flat.size(); ++i) {
        EXPECT_EQ(utext_char32At(pieces, i), utext_char32At(reference, i)) << i;
        utext_setNativeIndex(pieces, i);
        utext_setNativeIndex(reference, i);
        EXPECT_EQ(utext_getNativeIndex(pieces), utext_getNativeIndex(reference)) << i;
        expectWholeCodePoints(pieces, flat);
        EXPECT_EQ(utext_previous32From(pieces, i), utext_previous32From(reference, i)) << i;
        expectWholeCodePoints(pieces, flat);
        for (qint64 j = i; j <= flat.size(); j += 3) {
            UChar got[64], want[64];
            UErrorCode a = U_ZERO_ERROR, b = U_ZERO_ERROR;
            const int32_t n = utext_extract(pieces, i, j, got, 64, &a);
            const int32_t m = utext_extract(reference, i, j, want, 64, &b);
            ASSERT_EQ(n, m) << i << "-" << j;
            EXPECT_EQ(a, b) << i << "-" << j;
            EXPECT_EQ(QStringView(got, std::min(n, 64)), QStringView(want, std::min(m, 64))) << i << "-" << j;
        }
    }
    utext_close(reference);
}

}

TEST(SnapshotUText, ReadsPiecesAsTheFlatText)
{
    // Surrogate pairs split between pieces, line breaks split between CR and LF, pieces of one
    // unit, and a text of one piece.
    const QString text = QStringLiteral("a😀b\r\nc😀😀\U0001D11Ed\r\n\U0001F600");
    const std::vector<std::vector<int>> splits{{1}, {2}, {3}, {2, 1}, {1, 4, 2}, {int(text.size())}};
    for (const auto &sizes : splits) {
        SCOPED_TRACE(testing::PrintToString(sizes));
        const TextSnapshot snapshot = inPieces(text, sizes);
        SnapshotUText pieces(snapshot);
        expectReadsAsFlat(pieces.get(), text);

        // A clone reads the same, wherever the original stood (here: inside a split pair).
        utext_setNativeIndex(pieces.get(), 2);
        UErrorCode status = U_ZERO_ERROR;
        UText *clone = utext_clone(nullptr, pieces.get(), false, true, &status);
        ASSERT_TRUE(U_SUCCESS(status));
        expectReadsAsFlat(clone, text);
        utext_close(clone);
    }

    SnapshotUText empty{TextSnapshot()};
    expectReadsAsFlat(empty.get(), QString());
}

TEST(SnapshotUText, ReadsManySmallPiecesThroughCopiedWindows)
{
    // Small pieces are read from a copy of a few thousand units around the index asked for: its
    // ends never part a surrogate pair, wherever the window falls, and big pieces between small
    // ones are read in place.
    QString text;
    for (int i = 0; text.size() < 12000; ++i)
        text += i % 7 == 0 ? QStringLiteral("a\r\n") : QStringLiteral("b😀");
    UErrorCode status = U_ZERO_ERROR;
    UText *reference = utext_openUChars(nullptr, reinterpret_cast<const UChar *>(text.utf16()), text.size(), &status);
    ASSERT_TRUE(U_SUCCESS(status));
    for (const std::vector<int> &sizes : {std::vector<int>{1}, std::vector<int>{3, 1, 2}, std::vector<int>{5000, 1, 7}}) {
        SCOPED_TRACE(testing::PrintToString(sizes));
        SnapshotUText pieces(inPieces(text, sizes));
        UText *ut = pieces.get();
        EXPECT_EQ(walks(ut, text.size()), walks(reference, text.size()));
        for (qint64 i = 0; i <= text.size(); ++i) {
            ASSERT_EQ(utext_char32At(ut, i), utext_char32At(reference, i)) << i;
            expectWholeCodePoints(ut, text);
            ASSERT_EQ(utext_previous32From(ut, i), utext_previous32From(reference, i)) << i;
            expectWholeCodePoints(ut, text);
        }
        // A clone taken inside a copied window reads the same.
        utext_setNativeIndex(ut, 6001);
        UText *clone = utext_clone(nullptr, ut, false, true, &status);
        ASSERT_TRUE(U_SUCCESS(status));
        for (qint64 i : {qint64(6001), qint64(6000), qint64(0), qint64(text.size() - 1)})
            EXPECT_EQ(utext_char32At(clone, i), utext_char32At(reference, i)) << i;
        utext_close(clone);
    }
    utext_close(reference);
}
