#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QString>

#include "Editor/TextSnapshot.h"
#include "Syntax/LineIndex.h"

namespace {

QList<qint64> startsOf(const QString &text)
{
    LineIndex index;
    index.rebuild(text);
    return index.starts();
}

TEST(LineIndex, NewIndexHoldsOneEmptyLine)
{
    LineIndex index;
    EXPECT_EQ(index.starts(), QList<qint64>{0});
    EXPECT_EQ(index.line(0), 0);
    EXPECT_EQ(index.range(0, 0), TextRange(0, 0));
}

TEST(LineIndex, LookupsOnSmallTexts)
{
    LineIndex index;
    index.rebuild(QStringLiteral("a\nb"));
    EXPECT_EQ(index.starts(), (QList<qint64>{0, 2}));
    EXPECT_EQ(index.range(0, 3), TextRange(0, 1));
    EXPECT_EQ(index.range(1, 3), TextRange(2, 1));
    EXPECT_EQ(index.line(1), 0); // the line feed belongs to its line
    EXPECT_EQ(index.line(2), 1);
    EXPECT_EQ(index.line(99), 1);
    EXPECT_EQ(index.line(-5), 0);
    EXPECT_EQ(index.range(7, 3), TextRange(2, 1)); // past the last line: the last line
    EXPECT_EQ(index.range(-1, 3), TextRange(0, 0));

    index.rebuild(QStringLiteral("a\r\nb"));
    EXPECT_EQ(index.range(0, 4), TextRange(0, 2)); // a carriage return is not a break

    index.rebuild(QStringLiteral("x\n"));
    EXPECT_EQ(index.starts(), (QList<qint64>{0, 2})); // a final line feed leaves an empty last line
    EXPECT_EQ(index.range(1, 2), TextRange(2, 0));
}

TEST(LineIndex, ChunkBordersLoseNothing)
{
    QString text(70000, QLatin1Char('x'));
    text[65535] = QLatin1Char('\n');
    text[65536] = QLatin1Char('\n');
    EXPECT_EQ(startsOf(text), (QList<qint64>{0, 65536, 65537}));
    // The same text held as several pieces.
    TextSnapshot pieces = TextSnapshot(text.left(65530)).replaced(TextRange(65530, 0), TextSnapshot(text.mid(65530)));
    LineIndex index;
    index.rebuild(pieces);
    EXPECT_EQ(index.starts(), (QList<qint64>{0, 65536, 65537}));
}

TEST(LineIndex, UpdateMatchesWorkedExamples)
{
    struct Case {
        const char *before;
        qint64 location, removed;
        const char *inserted;
        QList<qint64> expected;
    };
    const Case cases[] = {
        {"0123456789", 5, 0, "\n", {0, 6}},            // a line feed typed in a one-line text
        {"ab\ncd\nef\ngh", 3, 6, "", {0, 3}},          // deleting from 3 to 9 removes two starts
        {"ab\ncd", 2, 1, "", {0}},                     // joining two lines
        {"ab\ncd", 3, 0, "x", {0, 3}},                 // typing at a line start keeps it
        {"ab\ncd", 1, 2, "X\n", {0, 3}},               // replacing a line feed by another
        {"ab\ncd\n", 0, 0, "\n\n", {0, 1, 2, 5, 8}},   // new lines at the very start
        {"ab\ncd\n", 6, 0, "z", {0, 3, 6}},            // appending to the empty last line
    };
    for (const Case &c : cases) {
        QString text = QString::fromUtf8(c.before);
        LineIndex index;
        index.rebuild(text);
        const QString inserted = QString::fromUtf8(c.inserted);
        text.replace(c.location, c.removed, inserted);
        index.update(TextRange(c.location, inserted.size()), inserted.size() - c.removed, text);
        EXPECT_EQ(index.starts(), c.expected) << c.before << " @" << c.location;
    }
}

// Random edits, some local (typing) and some far apart (jumps), checked against a full rebuild:
// both the pending shift and the gap are exercised in every direction.
TEST(LineIndex, RandomEditsMatchRebuild)
{
    QRandomGenerator rng(4242);
    const QString alphabet = QStringLiteral("ab\n\ncd\r\n");
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += alphabet[rng.bounded(alphabet.size())];
    LineIndex index;
    index.rebuild(text);
    TextSnapshot snapshot(text);
    LineIndex fromSnapshot;
    fromSnapshot.rebuild(snapshot);
    qint64 caret = text.size() / 2;
    for (int step = 0; step < 4000; ++step) {
        if (rng.bounded(10) == 0)
            caret = rng.bounded(text.size() + 1);
        caret = std::min<qint64>(caret, text.size());
        const qint64 removed = rng.bounded(4) == 0 ? std::min<qint64>(rng.bounded(40), text.size() - caret) : 0;
        QString inserted;
        const int n = rng.bounded(3) == 0 ? rng.bounded(30) : rng.bounded(2);
        for (int i = 0; i < n; ++i)
            inserted += alphabet[rng.bounded(alphabet.size())];
        text.replace(caret, removed, inserted);
        snapshot = snapshot.replaced(TextRange(caret, removed), TextSnapshot(inserted));
        const TextRange edited(caret, inserted.size());
        const qint64 delta = inserted.size() - removed;
        index.update(edited, delta, text);
        fromSnapshot.update(edited, delta, snapshot);
        caret += inserted.size();
        if (step % 97 == 0 || step == 3999) {
            const QList<qint64> expected = startsOf(text);
            ASSERT_EQ(index.starts(), expected) << "step " << step;
            ASSERT_EQ(fromSnapshot.starts(), expected) << "step " << step;
            for (qint64 off = 0; off <= text.size(); off += 37)
                ASSERT_EQ(index.line(off), text.left(off).count(QLatin1Char('\n')));
        }
    }
}

}
