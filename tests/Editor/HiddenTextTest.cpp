// HiddenText: the blocks of hidden ranges a view keeps answer as a plain sorted list of the same
// ranges would, through edits that move, drop and recount them across many blocks.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "Editor/HiddenText.h"
#include "Syntax/LineIndex.h"

namespace {

// What a plain list says: a line is hidden when one range holds all of it, line feed included
// (the empty line after a final line feed, when a range holds that line feed and reaches the end).
struct Model {
    const QString &text;
    const LineIndex &lines;
    TextRanges ranges;

    bool hidden(qint64 line) const
    {
        const qint64 length = text.size();
        const qint64 s = lines.start(line);
        const qint64 e = line + 1 < lines.count() ? lines.start(line + 1) : length;
        // Only the range holding the line's first unit (or its line feed, for the empty last line) can.
        const auto r = containing(s < e ? s : s - 1);
        if (!r)
            return false;
        return s < e ? e <= r->end() : s == length && line > 0 && r->end() >= length;
    }
    std::optional<TextRange> containing(qint64 offset) const
    {
        const auto it = std::upper_bound(ranges.begin(), ranges.end(), offset, [](qint64 o, const TextRange &r) { return o < r.end(); });
        if (it != ranges.end() && it->location <= offset)
            return *it;
        return std::nullopt;
    }
    // A replacement as a view takes it: a range it touches goes, later ones move.
    void edit(qint64 location, qint64 removed, qint64 inserted)
    {
        TextRanges kept;
        for (const TextRange &h : std::as_const(ranges)) {
            if (location >= h.end())
                kept.append(h);
            else if (h.location < location + removed || (removed == 0 && h.location < location))
                continue;
            else
                kept.append(TextRange(h.location + inserted - removed, h.length));
        }
        ranges = kept;
    }
};

QString randomText(QRandomGenerator &random, int lineCount, bool finalLineFeed)
{
    QString text;
    for (int i = 0; i < lineCount; ++i) {
        const int n = random.bounded(6);
        for (int k = 0; k < n; ++k)
            text += QChar(u'a' + random.bounded(26));
        if (i + 1 < lineCount || finalLineFeed)
            text += u'\n';
    }
    return text;
}

// Ranges apart, some of whole lines (as folds hide), some inside or across lines.
TextRanges randomRanges(QRandomGenerator &random, const QString &text, const LineIndex &lines)
{
    TextRanges out;
    qint64 p = random.bounded(3);
    const qint64 length = text.size();
    while (p < length) {
        qint64 start = p, end;
        if (random.bounded(3) > 0) {
            const qint64 line = lines.line(p) + 1;
            if (line >= lines.count())
                break;
            start = lines.start(line);
            const qint64 last = std::min(lines.count() - 1, line + 1 + random.bounded(3));
            end = last < lines.count() - 1 || random.bounded(2) ? lines.start(last) : length;
        } else {
            end = start + 1 + random.bounded(8);
        }
        end = std::min(end, length);
        if (end > start && (out.isEmpty() || out.last().end() < start))
            out.append(TextRange::fromBounds(start, end));
        p = end + 1 + random.bounded(3);
    }
    return out;
}

// Every line and every offset; the answers that walk a block's ranges, for every other line
// from `parity`.
void expectSame(const HiddenText &hidden, const Model &model, const std::string &where, int parity = 0)
{
    const qint64 length = model.text.size();
    const LineIndex &lines = model.lines;
    ASSERT_EQ(hidden.toList(), model.ranges) << where;
    qint64 before = 0;
    std::vector<qint64> shown;
    for (qint64 line = 0; line < lines.count(); ++line) {
        const bool hiddenLine = model.hidden(line);
        if (line % 2 == parity) {
            EXPECT_EQ(hidden.hiddenBefore(line, lines, length), before) << where << " line " << line;
        }
        const auto run = hidden.run(line, lines, length);
        EXPECT_EQ(run.has_value(), hiddenLine) << where << " line " << line;
        if (run) {
            for (qint64 l = run->first; l <= run->second; ++l)
                EXPECT_TRUE(model.hidden(l)) << where << " run of line " << line;
        }
        if (hiddenLine)
            ++before;
        else
            shown.push_back(line);
    }
    EXPECT_EQ(hidden.hiddenLines(), before) << where;
    for (size_t i = size_t(parity); i < shown.size() + 2; i += 2) {
        const qint64 expected = i < shown.size() ? shown[i] : std::min<qint64>(qint64(i) + before, lines.count() - 1);
        EXPECT_EQ(hidden.lineAtVisibleIndex(qint64(i), lines, length), expected) << where << " index " << i;
    }
    for (qint64 offset = 0; offset <= length; ++offset)
        EXPECT_EQ(hidden.containing(offset), model.containing(offset)) << where << " offset " << offset;
}

} // namespace

TEST(HiddenText, AnswersAsAPlainListOfRangesThroughEdits)
{
    QRandomGenerator random(69);
    for (int round = 0; round < 4; ++round) {
        QString text = randomText(random, 500 + random.bounded(100), round % 3 != 0);
        LineIndex lines;
        lines.rebuild(text);
        Model model{text, lines, randomRanges(random, text, lines)};
        ASSERT_GT(model.ranges.size(), qsizetype(2 * HiddenText::blockSize)) << "ranges in several blocks";
        HiddenText hidden;
        hidden.assign(model.ranges);
        EXPECT_FALSE(hidden.counted());
        hidden.refresh(lines, text.size());
        expectSame(hidden, model, "round " + std::to_string(round));
        // A copy, as another view takes the same folds: the edits below are not its own.
        const HiddenText twin = hidden;
        const TextRanges assigned = model.ranges;
        for (int step = 0; step < 16 && !model.ranges.isEmpty(); ++step) {
            // Mostly keys and small removals; now and then a removal across many ranges.
            const qint64 length = text.size();
            qint64 location = random.bounded(int(length + 1));
            qint64 most = random.bounded(8) == 0 ? 400 : 3;
            if (random.bounded(3) == 0) {
                // Right before a range, where what ends the unit before it changes its first line;
                // often the first of a block, as assigned (its block is not the edit's).
                const int n = int(model.ranges.size());
                const int first = int(HiddenText::blockSize) * random.bounded(n / int(HiddenText::blockSize) + 1);
                const TextRange &r = model.ranges[random.bounded(2) && first < n ? first : random.bounded(n)];
                location = std::max<qint64>(0, r.location - random.bounded(2));
                most = r.location - location;
            }
            const qint64 removed = std::min<qint64>(length - location, random.bounded(int(most + 1)));
            QString inserted;
            for (int k = random.bounded(3); k > 0; --k)
                inserted += random.bounded(3) == 0 ? QChar(u'\n') : QChar(u'x');
            text.replace(int(location), int(removed), inserted);
            lines.update(TextRange(location, inserted.size()), inserted.size() - removed, text);
            const TextRanges was = model.ranges;
            model.edit(location, removed, inserted.size());
            EXPECT_EQ(hidden.edited(location, removed, inserted.size()), model.ranges.size() != was.size());
            hidden.refresh(lines, text.size());
            expectSame(hidden, model,
                       "round " + std::to_string(round) + " step " + std::to_string(step) + " at " + std::to_string(location) + " -"
                           + std::to_string(removed) + " +" + std::to_string(inserted.size()),
                       step % 2);
            if (::testing::Test::HasFailure())
                return;
        }
        EXPECT_EQ(twin.toList(), assigned) << "round " << round;
    }
}

// Copies share their ranges until one of them adds, moves or drops one: each then answers for
// its own.
TEST(HiddenText, ACopyKeepsItsRangesWhenTheOtherChanges)
{
    HiddenText first;
    TextRanges ranges;
    for (qint64 i = 0; i < qint64(HiddenText::blockSize) * 2 + 5; ++i) {
        ranges.append(TextRange(10 * i, 4));
        first.append(ranges.last(), 0);
    }
    first.finish();
    HiddenText second = first;
    first.append(TextRange(10 * qint64(ranges.size()), 4), 0);
    first.finish();
    EXPECT_EQ(second.toList(), ranges);
    EXPECT_EQ(first.toList(), TextRanges(ranges) << TextRange(10 * qint64(ranges.size()), 4));

    // One unit removed in the first range of the second block: it goes; the later ones move.
    const qint64 at = ranges[qsizetype(HiddenText::blockSize)].location;
    EXPECT_TRUE(second.edited(at, 1, 0));
    TextRanges edited;
    for (const TextRange &r : std::as_const(ranges))
        if (r.location != at)
            edited.append(r.location > at ? TextRange(r.location - 1, r.length) : r);
    EXPECT_EQ(second.toList(), edited);
    EXPECT_EQ(first.toList(), TextRanges(ranges) << TextRange(10 * qint64(ranges.size()), 4));
    // A key before every range moves them all, in one copy only.
    HiddenText third = second;
    EXPECT_FALSE(third.edited(0, 0, 1));
    EXPECT_EQ(second.toList(), edited);
    EXPECT_EQ(third.toList().size(), edited.size());
    EXPECT_EQ(third.toList().front(), TextRange(1, 4));
}

// Ranges near each other and short are kept narrower than long ones or ones far from their
// block's start; whichever way a block holds them, it answers alike, through edits that push
// its ranges past what the narrow way holds and back, and beside a copy that keeps the old ones.
TEST(HiddenText, LongAndFarRangesAnswerAsShortOnesThroughEdits)
{
    QRandomGenerator random(7);
    QString text = randomText(random, 400, true);
    // Lines far longer than 2^16 units: a range holding one is long, and the ranges after it
    // in its block lie far from the block's first.
    const QString longLine = QString(70000, u'l') + u'\n';
    for (const qsizetype at : {text.indexOf(u'\n', 300) + 1, text.indexOf(u'\n', 900) + 1})
        text.insert(at, longLine);
    LineIndex lines;
    lines.rebuild(text);
    Model model{text, lines, randomRanges(random, text, lines)};
    ASSERT_GT(model.ranges.size(), qsizetype(HiddenText::blockSize));
    ASSERT_TRUE(std::any_of(model.ranges.begin(), model.ranges.end(), [](const TextRange &r) { return r.length > 65535; }));
    HiddenText hidden;
    hidden.assign(model.ranges);
    hidden.refresh(lines, text.size());
    expectSame(hidden, model, "assigned");
    const HiddenText twin = hidden;
    const TextRanges assigned = model.ranges;

    struct Edit {
        const char *name;
        qint64 location;
        qint64 removed;
        QString inserted;
    };
    const qint64 secondStart = model.ranges[1].location;
    const Edit edits[] = {
        // Inside the first block, before its second range: the later ones move past 2^16.
        {"long insertion", secondStart - 1, 0, QString(70000, u'x')},
        {"the insertion removed", secondStart - 1, 70000, QString()},
        {"a key at the start", 0, 0, QStringLiteral("k")},
        {"a long line's range removed", text.indexOf(longLine) + 5, 10, QStringLiteral("\n")},
    };
    for (const Edit &e : edits) {
        text.replace(int(e.location), int(e.removed), e.inserted);
        lines.update(TextRange(e.location, e.inserted.size()), e.inserted.size() - e.removed, text);
        model.edit(e.location, e.removed, e.inserted.size());
        hidden.edited(e.location, e.removed, e.inserted.size());
        hidden.refresh(lines, text.size());
        expectSame(hidden, model, e.name);
        if (::testing::Test::HasFailure())
            return;
    }
    EXPECT_EQ(twin.toList(), assigned);
}
