// Long lines are laid out in slices: text far into a minified line is drawn, hit and edited
// like any other, and a wrapped line taller than the screen scrolls row by row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

#include "Editor/BaseTextView.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h"

namespace {

// A shown view over a storage and undo manager of its own. The view is declared last, so it is
// destroyed first, while the two objects it holds pointers to still exist.
struct View {
    explicit View(const QString &text, bool wraps = false, QSize size = QSize(500, 300)) : storage(text)
    {
        storage.setUndoManager(&undo);
        view = std::make_unique<BaseTextView>(&storage, nullptr, &undo);
        view->setWrapsLines(wraps);
        view->resize(size);
        view->show();
    }
    // Paints into an image the size of the viewport, so a rectangle from caretRect can be looked
    // up in the image without converting it.
    QImage paint() const
    {
        QImage image(view->viewport()->size(), QImage::Format_ARGB32);
        QPainter p(&image);
        view->paintText(p, image.rect());
        return image;
    }
    // Both events are sent, not posted, so the selection has settled when this returns. The
    // release reports no held buttons, since the left one has just gone up.
    void click(const QPointF &at) const
    {
        QWidget *vp = view->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &release);
    }
    TextStorage storage;
    UndoManager undo;
    std::unique_ptr<BaseTextView> view;
};

// Looks for an exact match, alpha included. The area grows to whole pixels and is then clipped, so
// pixel() stays inside the image; an area wholly outside it gives false.
bool hasColour(const QImage &image, QRgb colour, const QRectF &area)
{
    const QRect r = area.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

// A minified line: words without line breaks, then a short second line.
QString minified(int units)
{
    QString line;
    line.reserve(units + 8);
    for (int i = 0; line.size() < units; ++i)
        line += QStringLiteral("v%1=a[%2];").arg(i % 1000).arg(i % 97);
    // The last word may run past the wanted length. Cutting it puts the line feed at offset
    // `units` exactly, which the tests use as the end of the line.
    line.truncate(units);
    return line + QStringLiteral("\nend");
}

TEST(LongLineLayout, TextAnywhereInALongLineIsDrawnAndHit)
{
    View v(minified(150000));
    // The line's start, two offsets on either side of 50000, the middle, and the last stretch up
    // to 150000, where the line feed stands.
    const qint64 places[] = {0, 49990, 50010, 100000, 149990, 150000};
    for (const qint64 at : places) {
        SCOPED_TRACE(at);
        v.view->setSelectedRange(TextRange(at, 0));
        v.view->scrollRangeToVisible(TextRange(at, 0));
        const auto caret = v.view->caretRect(at);
        ASSERT_TRUE(caret.has_value());
        ASSERT_TRUE(v.view->viewport()->rect().contains(caret->center().toPoint()));
        // One point right of the caret's centre is still nearer this boundary than the next one,
        // so the hit must give the same offset back.
        EXPECT_EQ(v.view->offsetAt(caret->center() + QPointF(1, 0)), at);

        // Coloured text right before the place shows on screen, where the caret says.
        v.view->removeAllTemporaryAttributes();
        // For 49990 this colours 49984 to 49990. For 0 the range is empty, hence the check below
        // that skips the drawing test.
        const qint64 from = std::max<qint64>(0, at - 6);
        v.view->addTemporaryAttribute(TemporaryAttribute::Background, QColor(255, 0, 0), TextRange::fromBounds(from, at));
        if (at > 0) {
            const QImage image = v.paint();
            // The strip ends two points left of the caret, clear of the caret's own drawing.
            EXPECT_TRUE(hasColour(image, qRgb(255, 0, 0), QRectF(caret->x() - 12, caret->y(), 10, caret->height())));
        }

        // A click there puts the caret there; typing lands there.
        v.view->setSelectedRange(TextRange(0, 0));
        // The rectangle was taken before the selection went back to 0, so this also needs that
        // selection to have left the scroll position alone.
        v.click(caret->center() + QPointF(1, 0));
        EXPECT_EQ(v.view->selectedRange(), TextRange(at, 0));
    }
    // The last click left the caret at 150000, so the text goes in just before the line feed.
    v.view->insertText(QStringLiteral("!"));
    EXPECT_EQ(v.storage.text(TextRange(150000, 1)), QStringLiteral("!"));
}

TEST(LongLineLayout, LineEndsAndVerticalMovesReachFarColumns)
{
    View v(QStringLiteral("short\n") + minified(80000));
    v.view->setSelectedRange(TextRange(6, 0));
    v.view->doCommand(QStringLiteral("moveToEndOfLine:"));
    const qint64 end = 6 + 80000;
    EXPECT_EQ(v.view->selectedRange().location, end);
    EXPECT_TRUE(v.view->caretRect(end).has_value()) << "the view followed the caret";
    // The line below is "end", three units long. Going down clips the column to 3, and coming up
    // must restore 80000.
    v.view->doCommand(QStringLiteral("moveDown:"));
    v.view->doCommand(QStringLiteral("moveUp:"));
    EXPECT_EQ(v.view->selectedRange().location, end) << "the column is kept far out on the line";
    v.view->doCommand(QStringLiteral("moveToBeginningOfLine:"));
    EXPECT_EQ(v.view->selectedRange().location, 6);
    EXPECT_EQ(v.view->horizontalScrollBar()->value(), 0);
}

TEST(LongLineLayout, AWrappedLineTallerThanTheScreenScrollsRowByRow)
{
    View v(minified(200000), true);
    // Row by row down the line: each row starts after the last, never skipping text.
    v.view->setSelectedRange(TextRange(0, 0));
    qint64 last = 0;
    // A ceiling on how many units one row can hold, measured in space widths, with two spare for
    // rounding.
    const qint64 rowUnits = qint64(v.view->viewport()->width() / v.view->spaceWidth()) + 2;
    for (int i = 0; i < 200; ++i) { // crosses several slices
        v.view->doCommand(QStringLiteral("moveDown:"));
        const qint64 now = v.view->selectedRange().location;
        // A caret that stalls fails here; one that jumps over a row fails the next check.
        ASSERT_GT(now, last) << "row " << i;
        ASSERT_LE(now - last, rowUnits) << "row " << i;
        last = now;
    }
    EXPECT_EQ(v.view->firstVisibleLine(), 0);
    EXPECT_GT(v.view->scrollPosition().offset, 0) << "the screen moved inside the line";
    const auto caret = v.view->caretRect(last);
    ASSERT_TRUE(caret.has_value());
    EXPECT_LE(caret->bottom(), v.view->viewport()->height());

    // The wheel goes on scrolling inside the line, three rows a notch.
    const qint64 before = v.view->scrollPosition().offset;
    const QPointF at(50, 50);
    // An angle of 120 is one wheel notch in Qt; the minus sign scrolls towards the end of the
    // text.
    QWheelEvent wheel(at, v.view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(v.view->viewport(), &wheel);
    EXPECT_GT(v.view->scrollPosition().offset, before);
    const auto rows = v.view->visibleLines();
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(rows.front().y, 0) << "the top piece starts above the screen";

    // The end of the line comes into view without the rows above being walked.
    v.view->doCommand(QStringLiteral("moveToEndOfDocument:"));
    ASSERT_TRUE(v.view->caretRect(v.storage.length()).has_value());
    v.view->scrollToLine(0);
    EXPECT_EQ(v.view->scrollPosition(), (BaseTextView::ScrollPosition{0, 0}));
    // Scrolled fully up, the first line starts four points below the viewport's top.
    EXPECT_EQ(v.view->visibleLines().front().y, 4);
}

TEST(LongLineLayout, ScrollingPastTheEndStopsSixtyPointsBelowTheTop)
{
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    struct Case {
        const char *what;
        bool pastEnd;
        int height;
    };
    const Case cases[] = {
        {"past the end, tall view", true, 500},
        {"past the end, view under 60 points", true, 50},
        {"no scrolling past the end", false, 500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        View v(text, false, QSize(400, c.height));
        v.view->setScrollsPastEnd(c.pastEnd);
        const qreal lh = v.view->lineHeight();
        const int viewport = v.view->viewport()->height();
        const qint64 lines = 201;
        // How many rows stay on screen at the lowest position. With rows 20 high, a tall view
        // keeps ceil(52 / 20) = 3, so the maximum is 198. A viewport of 60 or less ignores the
        // setting and keeps the whole rows that fit, and at least one.
        const qint64 kept = c.pastEnd && viewport > 60 ? qint64(std::ceil((60 - 8) / lh)) : qint64((viewport - 4) / lh);
        EXPECT_EQ(v.view->verticalScrollBar()->maximum(), lines - std::max<qint64>(1, kept));
        v.view->scrollByRows(10000);
        EXPECT_EQ(v.view->firstVisibleLine(), lines - std::max<qint64>(1, kept));
    }
}

}
