// The edits since a text version, as the highlighter reads tokens and folds through them:
// against a model that follows every unit of the old text through the same edits.
#include <gtest/gtest.h>

#include "Syntax/EditMap.h"
#include "Syntax/TokenCursor.h"
#include "Syntax/TokenList.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Each unit of the current text: the old offset it came from, or -1 when it was typed since.
struct Model {
    std::vector<qint64> origin;

    explicit Model(qint64 length)
    {
        for (qint64 k = 0; k < length; ++k)
            origin.push_back(k);
    }
    void replace(qint64 location, qint64 removed, qint64 inserted)
    {
        origin.erase(origin.begin() + location, origin.begin() + location + removed);
        origin.insert(origin.begin() + location, size_t(inserted), -1);
    }
    // The runs of the current text whose units came, in order and without a gap, from [start, end).
    std::vector<std::pair<qint64, qint64>> pieces(qint64 start, qint64 end) const
    {
        std::vector<std::pair<qint64, qint64>> out;
        for (qint64 p = 0; p < qint64(origin.size()); ++p) {
            const qint64 o = origin[size_t(p)];
            if (o < start || o >= end)
                continue;
            if (!out.empty() && out.back().second == p && origin[size_t(p - 1)] == o - 1)
                ++out.back().second;
            else
                out.emplace_back(p, p + 1);
        }
        return out;
    }
};

std::vector<std::pair<qint64, qint64>> piecesOf(const EditMap &map, qint64 start, qint64 end)
{
    std::vector<std::pair<qint64, qint64>> out;
    map.pieces(start, end, [&](qint64 from, qint64 to) { out.emplace_back(from, to); });
    return out;
}

} // namespace

// Random edits, a few or many, with tokens of every size read through them: the parts kept and
// where they lie are those of the model.
TEST(EditMap, TokensReadThroughEditsKeepTheirUnitsThatSurvive)
{
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        const qint64 oldLength = 200;
        Model model(oldLength);
        EditMap map;
        const int edits = std::uniform_int_distribution<int>(1, 30)(random);
        std::string log;
        for (int k = 0; k < edits; ++k) {
            const qint64 length = qint64(model.origin.size());
            const qint64 at = std::uniform_int_distribution<qint64>(0, length)(random);
            const qint64 removed = std::uniform_int_distribution<qint64>(0, std::min<qint64>(6, length - at))(random);
            const qint64 inserted = std::uniform_int_distribution<qint64>(0, 4)(random);
            model.replace(at, removed, inserted);
            map.add(at, removed, inserted);
            log += " [" + std::to_string(at) + " -" + std::to_string(removed) + " +" + std::to_string(inserted) + "]";
        }
        ASSERT_LE(map.stretches().size(), EditMap::maxStretches);
        for (qint64 start = 0; start < oldLength; start += 7) {
            for (const qint64 size : {1, 3, 9, 40}) {
                const qint64 end = std::min(oldLength, start + size);
                ASSERT_EQ(piecesOf(map, start, end), model.pieces(start, end))
                    << "token [" << start << ", " << end << ") after" << log;
            }
        }
        // A kept unit is found where it lies; an old offset moves there too, or, with text
        // typed right before the unit, to the start of that text.
        qint64 previous = -1;
        for (qint64 p = 0; p < qint64(model.origin.size()); ++p) {
            const qint64 o = model.origin[size_t(p)];
            if (o < 0)
                continue;
            ASSERT_EQ(map.toOld(p), o) << "offset " << p << " after" << log;
            ASSERT_LE(map.moved(o), p) << "unit " << o << " after" << log;
            ASSERT_GT(map.moved(o), previous) << "unit " << o << " after" << log;
            previous = p;
        }
    }
}

// Past the cap the stretches merge into one: what lay between them goes, nothing else.
TEST(EditMap, ManyEditsMergeIntoOneStretch)
{
    EditMap map;
    for (qint64 k = 0; k <= qint64(EditMap::maxStretches); ++k)
        map.add(10 * k + k, 0, 1); // one unit typed every ten old units
    ASSERT_EQ(map.stretches().size(), 1u);
    const EditMap::Stretch s = map.stretches().front();
    EXPECT_EQ(s, (EditMap::Stretch{0, 10 * qint64(EditMap::maxStretches), 0, 11 * qint64(EditMap::maxStretches) + 1}));
    EXPECT_TRUE(piecesOf(map, 5, 15).empty());
    EXPECT_EQ(piecesOf(map, s.oldTo, s.oldTo + 3), (std::vector<std::pair<qint64, qint64>>{{s.newTo, s.newTo + 3}}));
}

// A fold takes in what is typed at its ends, moves with what is typed before it, and is gone
// when its start or its end was replaced.
TEST(EditMap, FoldsFollowTheirEnds)
{
    struct Case {
        const char *name;
        qint64 at, removed, inserted;
        std::optional<FoldRegion> fold; // of {10, 20}
    };
    const Case cases[] = {
        {"typed before", 3, 0, 2, FoldRegion{12, 22}},
        {"typed at its start", 10, 0, 2, FoldRegion{10, 22}},
        {"typed inside", 15, 0, 2, FoldRegion{10, 22}},
        {"typed at its end", 20, 0, 2, FoldRegion{10, 22}},
        {"typed after", 21, 0, 2, FoldRegion{10, 20}},
        {"its start removed", 8, 4, 0, std::nullopt},
        {"its end removed", 19, 3, 1, std::nullopt},
        {"removed up to its start", 5, 5, 0, FoldRegion{5, 15}},
        {"removed from its end", 20, 5, 0, FoldRegion{10, 20}},
        {"replaced whole", 10, 10, 3, FoldRegion{10, 13}},
        {"all of the text replaced", 0, 30, 30, std::nullopt},
    };
    for (const Case &c : cases) {
        EditMap map;
        map.add(c.at, c.removed, c.inserted);
        EXPECT_EQ(map.fold(FoldRegion{10, 20}), c.fold) << c.name;
    }
}

// Walking tokens through edits, from any offset and both ways, yields the parts that reading
// every token through the map gives, in order; with replaced stretches that hold whole blocks
// of tokens, as a replace all leaves until its rescan lands.
TEST(TokenCursor, WalksThePartsEveryTokenKeeps)
{
    std::mt19937 random(5);
    for (int round = 0; round < 40; ++round) {
        std::vector<Token> tokens;
        for (std::int32_t at = 0; at < 4000;) {
            at += std::uniform_int_distribution<std::int32_t>(0, 3)(random);
            const std::int32_t length = std::uniform_int_distribution<std::int32_t>(1, 5)(random);
            tokens.push_back(Token{at, length, TokenKind(1 + round % 5)});
            at += length;
        }
        const TokenList list(tokens);
        qint64 length = tokens.back().end() + 10;
        EditMap map;
        std::string log;
        const int edits = std::uniform_int_distribution<int>(1, 6)(random);
        for (int k = 0; k < edits; ++k) {
            const qint64 at = std::uniform_int_distribution<qint64>(0, length)(random);
            const qint64 most = k % 2 ? 8 : 2000; // a few units, or blocks of tokens
            const qint64 removed = std::uniform_int_distribution<qint64>(0, std::min(most, length - at))(random);
            const qint64 inserted = std::uniform_int_distribution<qint64>(0, 6)(random);
            map.add(at, removed, inserted);
            length += inserted - removed;
            log += " [" + std::to_string(at) + " -" + std::to_string(removed) + " +" + std::to_string(inserted) + "]";
        }
        std::vector<Token> parts;
        for (const Token &t : tokens)
            map.pieces(t.start, t.end(), [&](qint64 from, qint64 to) {
                parts.push_back(Token{std::int32_t(from), std::int32_t(to - from), t.kind});
            });
        const auto same = [](const Token &a, const Token &b) {
            return a.start == b.start && a.length == b.length && a.kind == b.kind;
        };
        for (qint64 offset = 0; offset <= length; offset += 89) {
            const auto next = std::find_if(parts.begin(), parts.end(), [&](const Token &t) { return t.end() > offset; });
            size_t i = size_t(next - parts.begin());
            for (TokenCursor c = TokenCursor::endingAfter(list, map, offset); c; ++c, ++i)
                ASSERT_TRUE(i < parts.size() && same(*c, parts[i])) << "forward from " << offset << ", part " << i << " after" << log;
            ASSERT_EQ(i, parts.size()) << "forward from " << offset << " after" << log;

            qint64 j = std::find_if(parts.rbegin(), parts.rend(), [&](const Token &t) { return t.start <= offset; }).base()
                       - parts.begin() - 1;
            for (TokenCursor c = TokenCursor::startingAtOrBefore(list, map, offset); c; --c, --j)
                ASSERT_TRUE(j >= 0 && same(*c, parts[size_t(j)])) << "back from " << offset << ", part " << j << " after" << log;
            ASSERT_EQ(j, -1) << "back from " << offset << " after" << log;
        }
    }
}

// A list of folds moved at once, as a scan's result lands after later edits: each fold as
// `fold` moves it alone, the gone ones left out, in order; most lie past every edit.
TEST(EditMap, FoldListsMoveAsTheirFoldsDo)
{
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        const qint64 oldLength = 400;
        EditMap map;
        qint64 length = oldLength;
        const int edits = std::uniform_int_distribution<int>(1, 8)(random);
        for (int k = 0; k < edits; ++k) {
            // Near the top, as typing there, or in the middle, with folds wholly before the edits.
            const qint64 from = round % 2 ? 0 : 200;
            const qint64 at = std::uniform_int_distribution<qint64>(from, std::min<qint64>(length, from + 120))(random);
            const qint64 removed = std::uniform_int_distribution<qint64>(0, std::min<qint64>(5, length - at))(random);
            const qint64 inserted = std::uniform_int_distribution<qint64>(0, 4)(random);
            map.add(at, removed, inserted);
            length += inserted - removed;
        }
        std::vector<FoldRegion> folds;
        // Few folds now and then, so that none is dropped.
        const int count = round % 3 ? 60 : 4;
        for (int k = 0; k < count; ++k) {
            const auto start = std::uniform_int_distribution<std::int32_t>(0, oldLength - 1)(random);
            folds.push_back(FoldRegion{start, std::uniform_int_distribution<std::int32_t>(start + 1, oldLength)(random)});
        }
        std::stable_sort(folds.begin(), folds.end(),
                         [](const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; });
        std::vector<FoldRegion> wanted;
        for (const FoldRegion &f : folds)
            if (const std::optional<FoldRegion> moved = map.fold(f))
                wanted.push_back(*moved);
        map.moveFolds(folds);
        ASSERT_EQ(folds, wanted) << "round " << round;
    }
}
