/*
 * Pins down the fuzzy matcher in two ways: a table of exact scores, and a comparison of its two
 * entry points, one taking plain strings and one taking texts already run through `prepare`. The
 * table drives both entry points to the same expected value. The random test has no expected
 * scores of its own and takes the plain result as the reference for the prepared one. A last test
 * does the same with one very long text full of control characters.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <random>

#include "Tools/Fuzzy.h"

namespace {

struct ScoreCase {
    QString query;
    QString candidate;
    // `nullopt` means no match, which differs from a score of 0 (an empty query matches with 0)
    // and from a negative score, which is still a match.
    std::optional<qint64> expected;
};

// Three surrogate pairs and two joiners: eight UTF-16 units that must count as one character.
const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
// Built from a `QChar` because a string literal cannot name a surrogate code point.
const QString loneSurrogate = QString(QChar(0xD800));

std::vector<ScoreCase> scoreCases()
{
    return {
        {"ab", "abc", 150},
        {"fb", "foo_bar", 139},
        {"cafe", QStringLiteral("Café.txt"), 308},
        {"CAFE", QStringLiteral("Café.txt"), 308},
        {"idx", "index.html", 88},
        {"mv", "src/main/view.txt", 132},
        {"ab", "a_xab", 79}, // greedy: 'a' at 0, 'b' at 4
        {"xyz", "abc", std::nullopt},
        {"", "", 0},
        {"", "anything at all", 0},
        {"abc", "", std::nullopt},
        // Accents go, decomposed or not; case maps fully ("İ" is "i" and a dot above).
        {"cafe", QStringLiteral("cafe\u0301"), 309},
        {QStringLiteral("é"), "e", 70},
        {"n", QStringLiteral("Ñ"), 70},
        {"i", QStringLiteral("İx"), 70},
        // Case mapping is not case folding: "ß" stays one character.
        {"ss", QStringLiteral("ß"), std::nullopt},
        {QStringLiteral("ß"), "ss", std::nullopt},
        // One character each: an emoji sequence, a decomposed Hangul syllable, CR LF, a lone surrogate.
        {family, "a" + family, 9},
        {QStringLiteral("\U0001F468"), "a" + family, std::nullopt},
        {QStringLiteral("가"), QStringLiteral("\u1100\u1161x"), 70},
        {"\r\n", "a\r\nb", 9},
        {"\n", "a\r\nb", std::nullopt},
        {loneSurrogate, "a" + loneSurrogate + "b", 9},
        // A text that folds to nothing is not the empty query: the walk places nothing.
        {QStringLiteral("\u0301"), "abcdefgh", 1 - 2},
    };
}

// The conversion to UTF-8 cannot carry a lone surrogate, so that case prints with a replacement in
// its place.
std::string describe(const ScoreCase &c)
{
    return "query \"" + c.query.toStdString() + "\", candidate \"" + c.candidate.toStdString() + "\"";
}

}

TEST(Fuzzy, ScoresFollowTheGreedyWalkOnFoldedCharacters)
{
    for (const ScoreCase &c : scoreCases()) {
        EXPECT_EQ(Fuzzy::score(c.query, c.candidate), c.expected) << describe(c);
        EXPECT_EQ(Fuzzy::score(Fuzzy::prepare(c.query), Fuzzy::prepare(c.candidate)), c.expected)
            << "prepared, " << describe(c);
    }
}

TEST(Fuzzy, PreparedTextsScoreAsThePlainFunctionOnRandomTexts)
{
    // Pieces that stress folding and segmentation, mixed with plain letters and separators.
    const QStringList pieces = {
        "a", "b", "e", "s", "i", "n", "A", "E", "S", " ", "/", ".", "_", "-", "\r", "\n", "\r\n", "\t",
        QStringLiteral("é"), QStringLiteral("e\u0301"), QStringLiteral("É"), QStringLiteral("ñ"),
        QStringLiteral("ß"), QStringLiteral("İ"), QStringLiteral("Σ"), QStringLiteral("ς"), QStringLiteral("ﬁ"),
        QStringLiteral("\u0301"), QStringLiteral("\u0903"), QStringLiteral("\u200D"), family,
        QStringLiteral("\U0001F44D\U0001F3FD"), QStringLiteral("\U0001F1E6\U0001F1F7"), QStringLiteral("가"),
        QStringLiteral("\u1100\u1161"), QStringLiteral("\u1161"), loneSurrogate, QString(QChar(0xDC00)),
        QStringLiteral("\u0600")};
    // The fixed seed, with plain remainders instead of library distributions, gives the same texts
    // on every platform, so a failing round can be repeated.
    std::mt19937 random(20261212);
    const auto text = [&](int maxPieces) {
        QString t;
        // The count runs from 0 to `maxPieces` inclusive, so empty texts come up too.
        const int n = int(random() % unsigned(maxPieces + 1));
        for (int i = 0; i < n; ++i)
            t += pieces[int(random() % unsigned(pieces.size()))];
        return t;
    };
    int matches = 0;
    for (int round = 0; round < 3000; ++round) {
        const QString candidate = text(12);
        // Half the queries are taken from the candidate, so that many match.
        QString query;
        if (round % 2 == 0) {
            // Picks single UTF-16 units in order, about one in three. This can split a surrogate
            // pair or a CR LF, so even these queries may miss.
            for (qsizetype i = 0; i < candidate.size(); ++i)
                if (random() % 3 == 0)
                    query += candidate[i];
        } else {
            query = text(4);
        }
        // Kept as an optional, so the two forms must also agree on what does not match.
        const auto plain = Fuzzy::score(query, candidate);
        matches += plain.has_value();
        ASSERT_EQ(Fuzzy::score(Fuzzy::prepare(query), Fuzzy::prepare(candidate)), plain)
            << "query " << query.toStdU16String().size() << " units, candidate " << candidate.toStdU16String().size()
            << " units, round " << round;
    }
    // Two forms that always returned `nullopt` would agree in every round; this floor rules that
    // out.
    EXPECT_GT(matches, 600) << "the comparison covers matches, not only misses";
}

TEST(Fuzzy, LongAndControlQueriesScoreWithoutTrouble)
{
    QString paragraph;
    // Comes to about 79,000 units, embedded nulls included.
    for (int i = 0; i < 2000; ++i)
        paragraph += QStringLiteral("línea %1 con\ttabuladores\r\ny \u0001control\u0000 ").arg(i);
    const Fuzzy::Prepared query = Fuzzy::prepare(paragraph);
    EXPECT_EQ(Fuzzy::score(query, Fuzzy::prepare("short.txt")), std::nullopt);
    EXPECT_EQ(Fuzzy::score(paragraph, paragraph), Fuzzy::score(query, query));
    // The equality above would also hold if both sides were `nullopt`, so the match itself is
    // checked here.
    EXPECT_TRUE(Fuzzy::score(query, query).has_value());
}
