/*
 * Checks how CompareModel turns rows into difference blocks and counts, moves its focus between
 * the blocks, and computes rows on the queue its class shares. The navigation test feeds hand-made
 * rows through setRows(), so it has no answer to wait for. The recomputing test waits in the event
 * loop instead, and the tests that delete a model drain the queue, so that work left over from it
 * runs within the test.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "Platform/SerialQueue.h"
#include "Tools/CompareModel.h"
#include "support/EventLoop.h"

namespace {

using Kind = DiffRow::Kind;

// Rows of the given kinds (ids 0, 1, …), each a run of its own, as a walk of lines "x" gives.
LineDiff::Rows rowsOf(std::initializer_list<Kind> kinds)
{
    LineDiff::Rows rows;
    std::int32_t id = 0, left = 0, right = 0;
    for (Kind kind : kinds) {
        // An added row has no left line and a removed row no right one, so each side's start moves
        // on only by the lines it holds. Changed, removed, added gives runs starting at (0, 0),
        // (1, 1) and (2, 1), and two lines on each side.
        const std::int32_t l = kind == Kind::added ? 0 : 1, r = kind == Kind::removed ? 0 : 1;
        rows.runs.push_back({id++, left, right, l, r, kind == Kind::same});
        left += l;
        right += r;
    }
    const auto lines = [](std::int32_t count) {
        QStringList out;
        for (std::int32_t i = 0; i < std::max(1, count); ++i)
            out << QStringLiteral("x");
        return DiffText(TextSnapshot(out.join(u'\n')));
    };
    rows.left = lines(left);
    rows.right = lines(right);
    return rows;
}

// The focus after each step, nullopt being none. The model keeps its focus between calls, so a
// step starts where the one before ended.
std::vector<std::optional<int>> moves(CompareModel &model, std::initializer_list<bool> directions)
{
    std::vector<std::optional<int>> out;
    for (bool forward : directions) {
        model.next(forward);
        out.push_back(model.focusRow());
    }
    return out;
}

}

TEST(CompareModel, BlockStartsCountsAndNavigation)
{
    struct Case {
        std::initializer_list<Kind> kinds;
        std::vector<int> starts;
        CompareModel::Stats stats;
    };
    // Stats hold added, removed and changed rows in that order; starts hold the first row of each
    // block of neighbouring differences. In the third case changed and removed touch and share the
    // start 0, yet count one each.
    const Case cases[] = {
        {{Kind::same, Kind::same}, {}, {0, 0, 0}},
        {{Kind::same, Kind::changed, Kind::changed, Kind::same, Kind::added}, {1, 4}, {1, 0, 2}},
        {{Kind::changed, Kind::removed, Kind::same, Kind::added}, {0, 3}, {1, 1, 1}},
        {{Kind::removed, Kind::same, Kind::added, Kind::removed}, {0, 2}, {1, 2, 0}},
    };
    for (const Case &c : cases) {
        CompareModel model{QString(), QString(), TextSnapshot(), QString()};
        model.setRows(rowsOf(c.kinds));
        EXPECT_EQ(model.differenceStarts(), c.starts);
        EXPECT_EQ(model.stats(), c.stats);
    }

    CompareModel model{QString(), QString(), TextSnapshot(), QString()};
    model.setRows(rowsOf({Kind::same, Kind::changed, Kind::changed, Kind::same, Kind::added}));
    using Focus = std::vector<std::optional<int>>;
    EXPECT_EQ(moves(model, {true, true, true}), (Focus{1, 4, 1}));
    CompareModel backward{QString(), QString(), TextSnapshot(), QString()};
    backward.setRows(rowsOf({Kind::same, Kind::changed, Kind::changed, Kind::same, Kind::added}));
    EXPECT_EQ(moves(backward, {false, false, false}), (Focus{4, 1, 4}));

    // A focus inside a block: forward to the next block, backward to the block before.
    QSignalSpy announced(&model, &CompareModel::focusRowChanged);
    model.setRows(rowsOf({Kind::same, Kind::changed, Kind::changed, Kind::same, Kind::added, Kind::added}));
    model.next(false); // from 1 (kept across new rows): back, wrapping, to 4
    EXPECT_EQ(model.focusRow(), 4);
    model.setRows(rowsOf({Kind::same, Kind::changed, Kind::changed, Kind::changed, Kind::added}));
    model.next(false); // focus 4 is inside the block 1..4 now
    EXPECT_EQ(model.focusRow(), 1);
    model.next(true);
    model.next(true); // a single block: the focus is written again on the same row
    EXPECT_EQ(model.focusRow(), 1);
    // One signal for each next() since the spy was made (rows 4, 1, 1, 1), a repeated row
    // included, and none from setRows().
    EXPECT_EQ(announced.count(), 4);

    // Without differences nothing moves.
    CompareModel same{QString(), QString(), TextSnapshot(), QString()};
    same.setRows(rowsOf({Kind::same}));
    EXPECT_EQ(moves(same, {true, false}), (Focus{std::nullopt, std::nullopt}));
}

TEST(CompareModel, RecomputesOffTheMainThreadKeepingTheFocus)
{
    // Row 1, counted from 0, differs only in its indent, so it is a difference until whitespace is
    // ignored.
    CompareModel model(QStringLiteral("a\n  b\nc"), QStringLiteral("L"), TextSnapshot(QStringLiteral("a\nb\nc")), QStringLiteral("R"));
    EXPECT_EQ(model.rows().size(), 0);
    EXPECT_FALSE(model.hasRows());
    model.recompute();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return model.hasRows(); }));
    const std::vector<LineDiff::Run> before = model.rows().runs;
    ASSERT_EQ(model.differenceStarts(), (std::vector<int>{1}));
    model.next(true);

    QSignalSpy rowsChanged(&model, &CompareModel::rowsChanged);
    // The setter starts the new computation itself; recompute() is not called again.
    model.setIgnoreWhitespace(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rowsChanged.count() == 1; }));
    EXPECT_TRUE(model.differenceStarts().empty());
    EXPECT_EQ(model.focusRow(), 1);

    // Toggled off and on quickly: only the newest answer is stored, equal to the first.
    model.setIgnoreWhitespace(false);
    model.setIgnoreWhitespace(true);
    model.setIgnoreWhitespace(false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rowsChanged.count() >= 2; }));
    // The wait can end at the second signal with older work still on its way; this lets a late
    // third one arrive before the exact count is checked.
    CompareModel::queue().drain();
    TestSupport::flushEvents();
    EXPECT_EQ(rowsChanged.count(), 2);
    EXPECT_EQ(model.rows().runs, before);
}

TEST(CompareModel, AResultForAGoneModelIsDropped)
{
    auto *model = new CompareModel(QStringLiteral("a"), {}, TextSnapshot(QStringLiteral("b")), {});
    model->recompute();
    // Deleted while its work may still be queued or running. No value is checked: the test is that
    // draining the queue and delivering events run without a crash.
    delete model;
    CompareModel::queue().drain();
    TestSupport::flushEvents();
}

TEST(CompareModel, TextsItSharesStayWholeWhenItsRowsAndItGo)
{
    // Large enough that the texts' pages would go back in slices were the model their last holder.
    const QString padding(90, u'x');
    QString left, right;
    for (int i = 0; i < 60'000; ++i) {
        const QString line = QString::number(i) + padding + u'\n';
        left += line;
        right += i % 1000 ? line : QStringLiteral("otra\n");
    }
    // Built from pointer and size to force a deep copy; a plain QString copy would share the
    // buffer and so change along with it.
    const QString leftCopy(left.constData(), left.size()), rightCopy(right.constData(), right.size());
    auto *model = new CompareModel(left, {}, TextSnapshot(right), {});
    model->setRows(LineDiff::rows(left, right, false));
    model->setRows(LineDiff::rows(left, right, true)); // the first rows go
    delete model;
    CompareModel::queue().drain();
    EXPECT_TRUE(left == leftCopy);
    EXPECT_TRUE(right == rightCopy);
}
