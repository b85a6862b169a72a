#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Platform/ReleaseElsewhere.h"
#include "Syntax/LineIndex.h"
#include "Text/TextSnapshot.h"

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
void randomEditsMatchRebuild()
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

// Every lookup of `index` against the plain list of a full rebuild of `text`.
void expectMatchesRebuild(const LineIndex &index, const QString &text, const std::string &what)
{
    const QList<qint64> expected = startsOf(text);
    ASSERT_EQ(index.starts(), expected) << what;
    ASSERT_EQ(index.count(), expected.size()) << what;
    for (qint64 i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(index.start(i), expected[i]) << what << " line " << i;
        ASSERT_EQ(index.line(expected[i]), i) << what << " line " << i;
        if (i > 0) {
            ASSERT_EQ(index.line(expected[i] - 1), i - 1) << what << " line " << i;
        }
    }
    const qint64 last = expected.size() - 1;
    ASSERT_EQ(index.line(text.size() + 5), last) << what;
    ASSERT_EQ(index.range(last, text.size()), TextRange(expected[last], text.size() - expected[last])) << what;
}

// An update whose edited range is the whole new text is answered by a rebuild: it must give
// what patching the old starts would, from a text of many blocks to more, fewer or none.
TEST(LineIndex, ReplacingTheWholeTextMatchesRebuild)
{
    const QString before = QString(QStringLiteral("ab\n")).repeated(20000);
    const QString afters[] = {QString(QStringLiteral("x\ny\n")).repeated(30000), QStringLiteral("one\ntwo"),
                              QString(), QStringLiteral("\n")};
    for (const QString &after : afters) {
        LineIndex plain, pieces;
        plain.rebuild(before);
        pieces.rebuild(TextSnapshot(before));
        const TextRange whole(0, after.size());
        plain.update(whole, after.size() - before.size(), after);
        pieces.update(whole, after.size() - before.size(), TextSnapshot(after));
        EXPECT_EQ(plain.starts(), startsOf(after)) << after.size();
        EXPECT_EQ(pieces.starts(), startsOf(after)) << after.size();
        EXPECT_EQ(plain.line(after.size()), startsOf(after).size() - 1);
    }
}

QString manyLines(int count, QRandomGenerator &rng, int shortest = 0)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString(shortest + rng.bounded(4), QLatin1Char('a')) + QLatin1Char('\n');
    return text;
}

// Texts of tens of thousands of lines, so the index holds many blocks: edits next to the block
// borders, deletions and pastes of thousands of lines at once, more line breaks typed at one
// place than a block holds and a block's worth of lines deleted one by one, then large random
// edits.
void blockBordersAndLargeEditsMatchRebuild()
{
    QRandomGenerator rng(77);
    QString text = manyLines(40000, rng, 1);
    LineIndex index;
    index.rebuild(text);
    TextSnapshot snapshot(text);
    LineIndex fromSnapshot;
    fromSnapshot.rebuild(snapshot);
    expectMatchesRebuild(index, text, "rebuilt");

    const auto edit = [&](qint64 at, qint64 removed, const QString &inserted) {
        removed = std::min<qint64>(removed, text.size() - at);
        text.replace(at, removed, inserted);
        snapshot = snapshot.replaced(TextRange(at, removed), TextSnapshot(inserted));
        index.update(TextRange(at, inserted.size()), inserted.size() - removed, text);
        fromSnapshot.update(TextRange(at, inserted.size()), inserted.size() - removed, snapshot);
    };
    const auto lineStart = [&](qint64 line) {
        qint64 at = 0;
        for (qint64 l = 0; l < line && at <= text.size(); ++l) {
            at = text.indexOf(QLatin1Char('\n'), at);
            if (at < 0)
                return qint64(text.size());
            ++at;
        }
        return std::min<qint64>(at, text.size());
    };

    // At the end of lines next to every block border (blocks hold 4,096 lines) and of a spread
    // of others, last line first, a letter deleted (odd lines) or two typed: edits that move
    // only the lines after them, wherever a block begins or ends.
    const auto nearBorder = [](qint64 line) {
        const qint64 inBlock = line % 4096;
        return inBlock <= 2 || inBlock >= 4093 || line % 97 == 0 || line >= 39997;
    };
    qint64 lineFeed = text.size() - 1;
    for (qint64 line = 39999; line >= 0; --line) {
        if (nearBorder(line) && line % 2) {
            edit(lineFeed - 1, 1, QString());
            --lineFeed;
        } else if (nearBorder(line)) {
            edit(lineFeed, 0, QStringLiteral("xy"));
        }
        lineFeed = lineFeed > 0 ? text.lastIndexOf(QLatin1Char('\n'), lineFeed - 1) : -1;
    }
    ASSERT_EQ(lineFeed, -1);
    expectMatchesRebuild(index, text, "a letter at the block borders");

    // Around the first line of every block and the middle of some: a break typed just before
    // and just after a line's start, and the line feed ending the line before it deleted.
    for (qint64 line = 2048; line < 40000; line += 2048) {
        for (const qint64 near : {line - 1, line, line + 1}) {
            edit(lineStart(near), 0, QStringLiteral("\n"));
            edit(lineStart(near) + 1, 0, QStringLiteral("b\nc"));
            edit(lineStart(near) - 1, 1, QString());
        }
        if (line % 16384 == 0)
            expectMatchesRebuild(index, text, "borders up to line " + std::to_string(line));
    }
    expectMatchesRebuild(index, text, "after the borders");
    ASSERT_EQ(fromSnapshot.starts(), index.starts());

    struct Step {
        const char *what;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"delete 10000 lines across blocks", [&] { edit(lineStart(5000), lineStart(15000) - lineStart(5000), QString()); }},
        {"delete from mid-line over 9000 lines",
         [&] { edit(lineStart(3000) + 1, lineStart(12000) + 1 - lineStart(3000) - 1, QStringLiteral("z")); }},
        {"paste 20000 lines in one go", [&] { edit(lineStart(7000) + 1, 0, manyLines(20000, rng)); }},
        {"replace 30000 lines by 25000", [&] { edit(lineStart(1), lineStart(30001) - lineStart(1), manyLines(25000, rng)); }},
        {"type 4500 line breaks at one place (more than a block holds)",
         [&] {
             const qint64 at = lineStart(20000);
             for (int i = 0; i < 4500; ++i)
                 edit(at + i, 0, QStringLiteral("\n"));
         }},
        {"empty a block line by line",
         [&] {
             const qint64 at = lineStart(10000);
             for (int i = 0; i < 4500; ++i)
                 edit(at, text.indexOf(QLatin1Char('\n'), at) + 1 - at, QString());
         }},
        {"delete everything after line 0", [&] { edit(lineStart(1), text.size(), QString()); }},
        {"paste 30000 lines into a one-line text", [&] { edit(1, 0, manyLines(30000, rng)); }},
        {"delete the whole text", [&] { edit(0, text.size(), QString()); }},
        {"paste 30000 lines into an empty text", [&] { edit(0, 0, manyLines(30000, rng)); }},
    };
    for (const Step &step : steps) {
        step.run();
        expectMatchesRebuild(index, text, step.what);
        ASSERT_EQ(fromSnapshot.starts(), index.starts()) << step.what;
    }

    // Random edits of every size, from one unit to thousands of lines.
    for (int round = 0; round < 90; ++round) {
        const qint64 at = rng.bounded(text.size() + 1);
        const int kind = rng.bounded(4);
        const qint64 removed = kind == 0 ? rng.bounded(20000) : kind == 1 ? rng.bounded(5) : 0;
        const QString inserted = kind == 2 ? manyLines(rng.bounded(6000), rng) : QStringLiteral("x\ny");
        edit(at, removed, inserted);
        if (round % 30 == 29)
            expectMatchesRebuild(index, text, "random round " + std::to_string(round));
    }
    expectMatchesRebuild(index, text, "random rounds");
    ASSERT_EQ(fromSnapshot.starts(), index.starts());
}


TEST(LineIndex, RandomEditsMatchRebuild)
{
    randomEditsMatchRebuild();
}

TEST(LineIndex, BlockBordersAndLargeEditsMatchRebuild)
{
    blockBordersAndLargeEditsMatchRebuild();
}

// Entries hold their distance from the block's shift in 16 bits. With that range lowered, lines
// that span more start blocks early, and the blocks that edits push past it (typing, a paste, a
// sweep of several changes) are cut again: the answers stay the plain list's.
TEST(LineIndex, EntriesPastTheirRangeGiveTheSameAnswers)
{
    struct Range {
        explicit Range(qint64 units) { LineIndex::setEntryRange(units); }
        ~Range() { LineIndex::setEntryRange(std::numeric_limits<std::int32_t>::max()); }
    };
    {
        const Range range(40);
        randomEditsMatchRebuild();
    }
    {
        const Range range(20000);
        blockBordersAndLargeEditsMatchRebuild();
    }

    // Several replacements at once, with and without line feeds, every 50th line.
    const Range range(300);
    QRandomGenerator rng(9);
    TextSnapshot before(manyLines(3000, rng));
    LineIndex index;
    index.rebuild(before);
    for (const QString &with : {QString(200, QLatin1Char('x')), QStringLiteral("a\nb"), QString()}) {
        const QString text = before.toString();
        std::vector<TextChange> changes;
        std::vector<TextRange> ranges, sourceRanges;
        qint64 line = 0;
        for (qint64 at = 0; at < text.size(); at = text.indexOf(QLatin1Char('\n'), at) + 1, ++line) {
            if (line % 50 == 7) {
                const qint64 removed = with.isEmpty() ? 1 : 0;
                changes.push_back({at, removed, qint64(with.size())});
                ranges.emplace_back(at, removed);
                sourceRanges.emplace_back(0, with.size());
            }
        }
        const TextSnapshot after = before.replacedAll(ranges, TextSnapshot(with), sourceRanges);
        index.update(changes, before, after);
        expectMatchesRebuild(index, after.toString(), "several changes with \"" + with.left(3).toStdString() + "\"");
        before = after;
    }
}

// Replacements at once on nearly every line of a text long enough to be read in parts (the part
// size lowered): the index is read again from the new text, and answers as the plain list does,
// whether the changes bring line feeds, take them away or neither.
TEST(LineIndex, ChangesOnEveryLineGiveTheSameAnswers)
{
    struct Part {
        Part() { LineIndex::setShortestPart(256); }
        ~Part() { LineIndex::setShortestPart(shortest); }
        const qint64 shortest = LineIndex::shortestPart();
    } part;
    QRandomGenerator rng(12);
    TextSnapshot before(manyLines(3000, rng));
    LineIndex index;
    index.rebuild(before);
    // Blanks put at every line's end, line feeds doubled, then all of it taken away again.
    for (const QString &with : {QStringLiteral("  "), QStringLiteral("\n"), QString()}) {
        const QString text = before.toString();
        std::vector<TextChange> changes;
        std::vector<TextRange> ranges, sourceRanges;
        for (qint64 at = text.indexOf(QLatin1Char('\n')); at >= 0; at = text.indexOf(QLatin1Char('\n'), at + 1)) {
            const qint64 removed = with.isEmpty() && at >= 2 && text[at - 1] != QLatin1Char('\n') ? 1 : 0;
            if ((removed == 0 && with.isEmpty()) || (!changes.empty() && changes.back().location + changes.back().removed > at - removed))
                continue;
            changes.push_back({at - removed, removed, qint64(with.size())});
            ranges.emplace_back(at - removed, removed);
            sourceRanges.emplace_back(0, with.size());
        }
        const TextSnapshot after = before.replacedAll(ranges, TextSnapshot(with), sourceRanges);
        index.update(changes, before, after);
        expectMatchesRebuild(index, after.toString(), "changes on every line with \"" + with.toStdString() + "\"");
        before = after;
    }
}

// 0 and the offset after every line feed, one unit at a time.
QList<qint64> plainStarts(const QString &text)
{
    QList<qint64> starts{0};
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('\n'))
            starts.append(i + 1);
    return starts;
}

// A rebuild cut into parts scanned on several threads answers as the plain list does: random
// texts held in random pieces (some empty), with line feeds at the edges of parts, pieces and
// blocks, surrogate pairs and "\r\n"; with the entry range lowered too, and then edited, so
// that the short blocks where parts meet go through merging and cutting.
TEST(LineIndex, RebuildInPartsMatchesThePlainList)
{
    struct Limits {
        Limits(qint64 part, qint64 range)
        {
            LineIndex::setShortestPart(part);
            LineIndex::setEntryRange(range);
        }
        ~Limits()
        {
            LineIndex::setShortestPart(shortest);
            LineIndex::setEntryRange(std::numeric_limits<std::int32_t>::max());
        }
        const qint64 shortest = LineIndex::shortestPart();
    };
    QRandomGenerator rng(31);
    const QString surrogates = QString::fromUtf8("\xF0\x9F\x98\x80");
    const auto randomText = [&](qsizetype size) {
        const QString alphabet = QStringLiteral("ab\n\r\n") + surrogates;
        QString text;
        while (text.size() < size)
            text += rng.bounded(50) == 0 ? QString(rng.bounded(9000), QLatin1Char('x')) : QString(alphabet[rng.bounded(alphabet.size())]);
        return text;
    };
    const QString texts[] = {
        QString(),
        QStringLiteral("\n"),
        QString(20000, QLatin1Char('\n')), // every part and block edge on a line feed
        QString(9000, QLatin1Char('y')),    // none
        QString(8999, QLatin1Char('y')) + QLatin1Char('\n'),
        QLatin1Char('\n') + QString(8999, QLatin1Char('y')),
        QString(surrogates).repeated(3000) + QStringLiteral("\r\n").repeated(3000),
        randomText(30000),
        randomText(3000),
    };
    for (const qint64 part : {qint64(1), qint64(5000), qint64(1) << 22}) {
        for (const qint64 range : {qint64(std::numeric_limits<std::int32_t>::max()), qint64(500)}) {
            const Limits limits(part, range);
            for (const QString &text : texts) {
                const std::string what = "part " + std::to_string(part) + ", range " + std::to_string(range) + ", "
                                         + std::to_string(text.size()) + " units";
                // The text in pieces of random lengths, an empty one now and then.
                TextSnapshot pieces;
                for (qsizetype at = 0; at < text.size();) {
                    const qsizetype n = rng.bounded(4) == 0 ? 0 : std::min<qsizetype>(1 + rng.bounded(5000), text.size() - at);
                    pieces = pieces.replaced(TextRange(at, 0), TextSnapshot(text.mid(at, n)));
                    at += n;
                }
                ASSERT_EQ(pieces.toString(), text);
                LineIndex plain, inPieces;
                plain.rebuild(text);
                inPieces.rebuild(pieces);
                QString edited = text;
                const QList<qint64> expected = plainStarts(text);
                ASSERT_EQ(plain.starts(), expected) << what;
                ASSERT_EQ(inPieces.starts(), expected) << what;
                for (qint64 i = 0; i < expected.size(); i += 1 + i / 8) {
                    ASSERT_EQ(inPieces.start(i), expected[i]) << what << " line " << i;
                    ASSERT_EQ(inPieces.line(expected[i]), i) << what << " line " << i;
                    ASSERT_EQ(plain.line(expected[i] - 1), std::max<qint64>(0, i - 1)) << what << " line " << i;
                }
                for (int step = 0; step < 12; ++step) {
                    const qint64 at = rng.bounded(edited.size() + 1);
                    const qint64 removed = std::min<qint64>(rng.bounded(3) == 0 ? rng.bounded(8000) : rng.bounded(3), edited.size() - at);
                    const QString inserted = rng.bounded(2) ? randomText(rng.bounded(6000)) : QString();
                    edited.replace(at, removed, inserted);
                    plain.update(TextRange(at, inserted.size()), inserted.size() - removed, edited);
                }
                ASSERT_EQ(plain.starts(), plainStarts(edited)) << what << ", edited";
            }
        }
    }
}

// The starts a rebuild or take() replaces, and those of an index let go of, are freed on the
// release thread when there are many blocks of them: the index answers for its new text at
// once, before and after that thread frees the old ones, and an index built on a worker and
// taken keeps answering once the worker's copy is gone.
TEST(LineIndex, ManyBlocksReplacedAnswerForTheNewTextWhileFreedElsewhere)
{
    LineIndex::setEntryRange(16); // a block a few lines long: hundreds of them
    const auto restore = qScopeGuard([] { LineIndex::setEntryRange(std::numeric_limits<std::int32_t>::max()); });
    const QString first = QStringLiteral("abc\n").repeated(4000);
    const QString second = QStringLiteral("\nxy\n\n").repeated(3000);
    const auto check = [](const LineIndex &index, const QString &text, const char *what) {
        const QList<qint64> expected = plainStarts(text);
        ASSERT_EQ(index.starts(), expected) << what;
        for (qint64 i = 0; i < expected.size(); i += 97)
            ASSERT_EQ(index.line(expected[i]), i) << what;
    };
    LineIndex index;
    index.rebuild(first);
    index.rebuild(second);
    check(index, second, "rebuilt");
    ReleaseElsewhere::queue().drain();
    check(index, second, "rebuilt, old freed");
    {
        auto built = std::make_unique<LineIndex>();
        std::thread([&] { built->rebuild(first); }).join();
        index.take(*built);
        check(*built, QString(), "left");
        built.reset();
    }
    check(index, first, "taken");
    ReleaseElsewhere::queue().drain();
    check(index, first, "taken, old freed");
    index.update(TextRange(0, first.size()), second.size() - first.size(), second);
    ReleaseElsewhere::queue().drain();
    check(index, second, "updated whole");
}

// A walker answers as the index does whatever the order of the questions: ascending (its
// fast path, across block borders), descending, and jumps, on blocks of uneven sizes.
TEST(LineIndex, WalkerAnswersAsTheIndex)
{
    QRandomGenerator rng(5);
    QString text = manyLines(20000, rng);
    LineIndex index;
    index.rebuild(text);
    for (int i = 0; i < 40; ++i) {
        // Uneven blocks: some grown by pasted lines, some emptied by deletions.
        const qint64 at = rng.bounded(text.size() + 1);
        const qint64 removed = std::min<qint64>(i % 2 ? rng.bounded(3000) : 0, text.size() - at);
        const QString inserted = i % 2 ? QString() : manyLines(rng.bounded(3000), rng);
        text.replace(at, removed, inserted);
        index.update(TextRange(at, inserted.size()), inserted.size() - removed, text);
    }
    const QList<qint64> starts = index.starts();
    const qint64 n = text.size(), count = index.count();
    std::vector<qint64> ascending;
    for (qint64 o = -2; o <= n + 2; o += 1 + rng.bounded(40))
        ascending.push_back(o);
    for (const qint64 s : starts) // every line start, and the units around it
        for (const qint64 d : {-1, 0, 1})
            ascending.push_back(s + d);
    std::sort(ascending.begin(), ascending.end());
    std::vector<qint64> descending(ascending.rbegin(), ascending.rend());
    std::vector<qint64> jumps;
    for (int i = 0; i < 2000; ++i)
        jumps.push_back(rng.bounded(n + 1));
    const std::pair<const char *, std::vector<qint64> *> orders[] = {
        {"ascending", &ascending}, {"descending", &descending}, {"jumps", &jumps}};
    for (const auto &[what, offsets] : orders) {
        LineIndex::Walker lines(index), byLine(index);
        for (const qint64 o : *offsets) {
            ASSERT_EQ(lines.line(o), index.line(o)) << what << " offset " << o;
            const qint64 line = std::clamp<qint64>(index.line(o) + (o % 3) - 1, 0, count - 1);
            ASSERT_EQ(byLine.start(line), starts[line]) << what << " line " << line;
            ASSERT_EQ(lines.start(line), starts[line]) << what << " line " << line << " after offset " << o;
        }
    }
}

}
