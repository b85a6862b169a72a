// The gutter (widths, marks, clicks and drags by area) and the minimap (its offset, click
// target, drawn bars and scrolling).
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

#include "EditorViewFixture.h"

using namespace EditorViewTest;

namespace {

// Drives the gutter and the minimap with synthetic Qt events, then checks the document's state,
// the text's selection or scroll position, and the pixels of grabbed widgets. Each test builds its
// own Editor, while the preferences some of them change belong to one shared object. Input sent
// through mouse() is handled before the call returns, so checks can follow at once; repaints are
// queued and need flushEvents() first. lines() joins without a trailing newline, so lines(999)
// really has 999 lines and one more newline makes 1,000.
QString lines(int count, const QString &line = QStringLiteral("x = 1;"))
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << line;
    return list.join(QLatin1Char('\n'));
}

// Sends one left-button event straight to the widget. A release reports no buttons held, as Qt
// does once the last one is up; a move counts as a drag unless the caller passes Qt::NoButton for
// buttons.
void mouse(QWidget *w, QEvent::Type type, QPointF at, Qt::KeyboardModifiers mods = Qt::NoModifier,
           Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : buttons, mods);
    QApplication::sendEvent(w, &e);
}

TEST(Gutter, ItsWidthFollowsTheDigitsOfTheLineCountAndThePreferences)
{
    Editor e(lines(999));
    GutterView *g = e.view->gutter();
    const qreal digit = QFontMetricsF(g->gutterFont()).horizontalAdvance(QLatin1Char('8'));
    // Rebuilds the expected width from the font's own digit advance, so the check holds for
    // whatever font is installed. Rounding up comes last, over the whole sum: with numbers and
    // folding both off it is 14 + 4 = 18.
    const auto width = [&](int digits, bool numbers, bool folding) {
        return int(std::ceil((numbers ? 14 + digits * digit + 6 : 14) + (folding ? 14 : 4)));
    };
    EXPECT_EQ(g->thickness(), width(3, true, true)) << "computed at once, not the first 44";
    e.text().setSelectedRange(TextRange(e.doc->storage().length(), 0));
    e.text().insertText(QStringLiteral("\n"));
    EXPECT_EQ(e.doc->lines().count(), 1000);
    EXPECT_EQ(g->thickness(), width(4, true, true)) << "one more digit at 1,000 lines";
    e.doc->undoManager().undo();
    EXPECT_EQ(g->thickness(), width(3, true, true));

    struct Case {
        bool numbers, folding;
        int expected;
    };
    const Case cases[] = {{false, false, 18}, {false, true, 28}, {true, false, width(3, true, false)}};
    for (const Case &c : cases) {
        Preferences::shared().set_showLineNumbers(c.numbers);
        Preferences::shared().set_showFolding(c.folding);
        EXPECT_EQ(g->thickness(), c.expected) << c.numbers << c.folding;
        // The text's left margin must follow the gutter's width after each preference change, or
        // the two would overlap or leave a strip between them.
        EXPECT_EQ(e.text().leftMargin(), c.expected);
    }
}

TEST(Gutter, ClicksActByAreaAndDragsSelectWholeLines)
{
    Editor e(QStringLiteral("function a() {\n  b();\n  c();\n}\nd();\ne();\n"));
    GutterView *g = e.view->gutter();
    const auto rowY = [&](qint64 line) { return e.text().rowRect(e.doc->lines().start(line)).center().y(); };
    const auto lineRange = [&](qint64 from, qint64 to) {
        return TextRange::fromBounds(e.doc->lines().start(from), e.doc->lines().start(to + 1));
    };
    // An x just left of the fold area, over the line numbers.
    const qreal numbers = g->thickness() - GutterView::foldArea - 6;

    mouse(g, QEvent::MouseButtonPress, QPointF(g->thickness() - 4, rowY(0)));
    mouse(g, QEvent::MouseButtonRelease, QPointF(g->thickness() - 4, rowY(0)));
    EXPECT_EQ(e.doc->folded().size(), 1u) << "the fold area folds";
    // The fold is toggled back before row 1 is aimed at, since that line lies inside the folded
    // region.
    mouse(g, QEvent::MouseButtonPress, QPointF(g->thickness() - 4, rowY(0)));
    EXPECT_TRUE(e.doc->folded().empty()) << "and unfolds";
    mouse(g, QEvent::MouseButtonPress, QPointF(g->thickness() - 4, rowY(1)));
    EXPECT_TRUE(e.doc->folded().empty()) << "no region starts there: nothing";
    EXPECT_TRUE(e.doc->bookmarks().isEmpty());

    mouse(g, QEvent::MouseButtonPress, QPointF(5, rowY(4)));
    EXPECT_EQ(e.doc->bookmarks(), QSet<qint64>{4}) << "the mark area";
    mouse(g, QEvent::MouseButtonPress, QPointF(numbers, rowY(5)), Qt::ControlModifier);
    EXPECT_EQ(e.doc->bookmarks(), (QSet<qint64>{4, 5})) << "Ctrl-click on a number";

    // A click on a number selects its line; a drag extends by whole lines either way.
    mouse(g, QEvent::MouseButtonPress, QPointF(numbers, rowY(2)));
    EXPECT_EQ(e.text().selectedRange(), lineRange(2, 2));
    mouse(g, QEvent::MouseMove, QPointF(numbers, rowY(4)));
    EXPECT_EQ(e.text().selectedRange(), lineRange(2, 4));
    mouse(g, QEvent::MouseMove, QPointF(numbers, rowY(0)));
    EXPECT_EQ(e.text().selectedRange(), lineRange(0, 2));
    mouse(g, QEvent::MouseButtonRelease, QPointF(numbers, rowY(0)));
    mouse(g, QEvent::MouseMove, QPointF(numbers, rowY(5)), Qt::NoModifier, Qt::NoButton);
    EXPECT_EQ(e.text().selectedRange(), lineRange(0, 2)) << "moving without the button selects nothing";
    EXPECT_EQ(g->hoverLine(), 5);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(g, &leave);
    EXPECT_FALSE(g->hoverLine().has_value());
    // Below the text: the last line.
    EXPECT_EQ(g->lineAt(g->height() - 1), e.doc->lines().count() - 1);
}

TEST(Gutter, DrawsBookmarksAndGitMarksOnTheirLines)
{
    Editor e(lines(10));
    e.doc->setBookmarks({2});
    e.doc->setGitChanges({{4, GitLineChange::added}});
    GutterView *g = e.view->gutter();
    const QImage image = g->grab().toImage();
    const QColor background = e.text().theme().gutterBackground;
    // Reads the snapshot taken above, using widget coordinates as pixel indices, which match only
    // at a device pixel ratio of 1. Bookmarks are probed at x = 9 and git bars at x = 2, each with
    // the next line as the unmarked control.
    const auto at = [&](qreal x, qint64 line) {
        return QColor(image.pixel(int(x), int(e.text().rowRect(e.doc->lines().start(line)).center().y())));
    };
    EXPECT_EQ(at(9, 2), QColor(0, 122, 255)) << "the bookmark dot";
    EXPECT_EQ(at(9, 3), background);
    EXPECT_NE(at(2, 4), background) << "the added bar";
    EXPECT_EQ(at(2, 5), background);
    Preferences::shared().set_gitGutter(false);
    // A new grab is needed here, as `at` still reads the image taken before the preference
    // changed.
    EXPECT_EQ(QColor(g->grab().toImage().pixel(2, int(e.text().rowRect(e.doc->lines().start(4)).center().y()))), background);
    EXPECT_EQ(e.doc->gitChanges().size(), 1) << "hidden, not dropped";
}

TEST(Gutter, MarksThatArriveLaterAreDrawnWithoutInput)
{
    Editor e(lines(10));
    GutterView *g = e.view->gutter();
    // Counts paint events on their way to the gutter. Returning false lets them through, so the
    // widget still paints normally.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    g->installEventFilter(&counter);
    // Drains the paints left over from showing the editor, so that the count afterwards comes from
    // the new marks alone.
    flushEvents();
    counter.paints = 0;
    e.doc->setGitChanges({{4, GitLineChange::added}});
    flushEvents();
    EXPECT_GT(counter.paints, 0) << "new marks";
    counter.paints = 0;
    e.doc->setGitChanges({});
    flushEvents();
    EXPECT_GT(counter.paints, 0) << "marks gone after a commit";
}

TEST(Minimap, OffsetAndClickTarget)
{
    struct Case {
        qint64 total, first, visible;
        qreal height;
        qreal offset;
    };
    // The expected offsets take 2.6 pixels a line: 1,000 lines are 2,600 high, so a 400-pixel
    // strip can shift by 2,200 at most. The shift is in proportion to first / (total - visible):
    // 475 / 950 gives half of it, 1,100.
    const Case cases[] = {
        {100, 0, 30, 300, 0},            // all fits
        {100, 50, 30, 260, 0},           // exactly fits
        {1000, 0, 50, 400, 0},           // at the top
        {1000, 950, 50, 400, 2600 - 400}, // at the end
        {1000, 475, 50, 400, (2600 - 400) * 0.5},
        {1000, 2000, 50, 400, 2600 - 400}, // past the end: never more
    };
    for (const Case &c : cases)
        EXPECT_NEAR(MinimapView::miniOffset(c.total, c.first, c.visible, c.height), c.offset, 1e-9) << c.first;

    Editor e(lines(2000));
    MinimapView *m = e.view->minimap();
    const auto range = m->visibleLineRange();
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(m->targetLine(0), 0) << "the very top";
    EXPECT_EQ(m->targetLine(1e6), 1999) << "below everything: the last line";
    // A click scrolls so that the line under the pointer comes to the middle; the wheel scrolls the text.
    const qreal y = 200;
    // Read before the press, because the press scrolls the text and can shift the minimap, after
    // which the same y may mean another line.
    const qint64 expected = *m->targetLine(y);
    mouse(m, QEvent::MouseButtonPress, QPointF(40, y));
    EXPECT_TRUE(m->isDragging());
    EXPECT_EQ(e.text().firstVisibleLine(), expected);
    mouse(m, QEvent::MouseMove, QPointF(40, y + 50));
    EXPECT_GT(e.text().firstVisibleLine(), expected);
    mouse(m, QEvent::MouseButtonRelease, QPointF(40, y + 50));
    EXPECT_FALSE(m->isDragging());
    const qint64 before = e.text().firstVisibleLine();
    // An angle delta of -120 is one wheel notch towards the user, which scrolls down. The empty
    // pixel delta makes it an ordinary mouse wheel rather than a touchpad.
    QWheelEvent wheel(QPointF(40, 40), m->mapToGlobal(QPointF(40, 40)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m, &wheel);
    EXPECT_GT(e.text().firstVisibleLine(), before);
}

TEST(Minimap, BarsFollowColumnsTabsAndTokens)
{
    // One line per case: plain text, a leading tab, only spaces, a line far wider than the strip,
    // and a keyword.
    Editor e(QStringLiteral("ab\n\tc\n    \n") + QString(300, QLatin1Char('z')) + QStringLiteral("\nlet"));
    MinimapView *m = e.view->minimap();
    const QImage image = m->grab().toImage();
    const auto pixel = [&](qreal x, int line) {
        return QColor(image.pixel(int(x), int(line * MinimapView::lineHeight + 0.9)));
    };
    // Taken from the image instead of the theme, because the band over the visible lines tints the
    // background and a plain theme colour would not match.
    const QColor gap = pixel(60, 0); // right of every bar: background under the band
    const auto columnX = [](int col) { return MinimapView::barInset + col * MinimapView::charWidth + 0.5; };
    EXPECT_NE(pixel(columnX(0), 0), gap) << "«ab» from column 0";
    // «ab» fills columns 0 and 1, so column 3 is clear of it with a column to spare.
    EXPECT_EQ(pixel(columnX(3), 0), gap);
    EXPECT_EQ(pixel(columnX(1), 1), gap) << "the tab is a gap";
    // With tab stops every 4 columns, a tab at column 0 moves «c» to column 4.
    EXPECT_NE(pixel(columnX(4), 1), gap) << "«c» at the next tab stop";
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(pixel(columnX(col), 2), gap) << "spaces draw nothing";
    // The number of whole columns that fit once the reserve is taken off the width. The 300
    // characters are meant to exceed it, so the last column, maxCols - 1, is filled and the bar is
    // cut there.
    const int maxCols = int((m->width() - MinimapView::widthReserve) / MinimapView::charWidth);
    EXPECT_NE(pixel(columnX(maxCols - 1), 3), gap);
    EXPECT_EQ(pixel(m->width() - 1, 3), gap) << "nothing past the last column";
    EXPECT_NE(pixel(columnX(0), 4), pixel(columnX(0), 0)) << "a keyword in its colour, plain text in the plain one";
    for (const int line : {0, 2, 4}) {
        EXPECT_NE(pixel(0, line), gap) << "the edge line, down the whole strip";
        EXPECT_EQ(pixel(1, line), gap) << "nothing between the edge and the bars";
    }
}

}
