/*
 * Draws the completion list and reports clicks, leaving the choice itself to its owner. The owner
 * passes a pointer to its items and then the selected row; painting and hit testing both count
 * from top_, the first row in view. Selecting a row or resizing scrolls just enough to keep the
 * selection visible, while the wheel moves top_ alone. A click goes out through onSelect and shows
 * only once the owner calls setSelectedRow().
 */
#include "Editor/CompletionPopup.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>

#include "Platform/LiteralText.h"
#include "Syntax/EditorTheme.h"

CompletionPopup::CompletionPopup() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Leaves the corners outside the rounded frame see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("completionPopup"));
}

void CompletionPopup::setItems(const std::vector<CompletionController::Item> *items)
{
    // Only the pointer is kept, so the vector must outlive its use here, and a changed list has to
    // be set again to start from the top.
    items_ = items;
    top_ = 0;
    update();
}

void CompletionPopup::setSelectedRow(int row)
{
    // Does not call onSelect, so the owner can call this from within that callback without a loop.
    selected_ = row;
    keepSelectionVisible();
    update();
}

void CompletionPopup::setTheme(const EditorTheme &theme, double fontSize)
{
    background_ = theme.background;
    text_ = theme.foreground;
    secondary_ = theme.foreground;
    secondary_.setAlphaF(0.55f);
    selection_ = theme.selection;
    border_ = theme.isDark ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 50);
    // The system purple and blue of each appearance.
    purple_ = theme.isDark ? QColor(0xBF, 0x5A, 0xF2) : QColor(0xAF, 0x52, 0xDE);
    blue_ = theme.isDark ? QColor(0x0A, 0x84, 0xFF) : QColor(0x00, 0x7A, 0xFF);
    font_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // One point below the editor's size but at least 11: 14 gives 13, and 10 gives 11.
    font_.setPointSizeF(std::max(11.0, fontSize - 1));
    update();
}

// A height of 206 gives 200 / 20 = 10 rows. The minimum of 1 keeps the scrolling sums valid before
// the popup has its real size.
int CompletionPopup::visibleRows() const { return std::max(1, (height() - 2 * inset) / rowHeight); }

void CompletionPopup::keepSelectionVisible()
{
    if (selected_ < 0)
        return;
    // Scrolls by the least that helps: with 10 rows in view from row 0, selecting row 12 makes row
    // 3 the first.
    if (selected_ < top_)
        top_ = selected_;
    else if (selected_ >= top_ + visibleRows())
        top_ = selected_ - visibleRows() + 1;
}

void CompletionPopup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A lower popup shows fewer rows, which can leave the selected one below the edge.
    keepSelectionVisible();
}

int CompletionPopup::rowAt(const QPoint &point) const
{
    if (!items_)
        return -1;
    const int row = top_ + (point.y() - inset) / rowHeight;
    // The test against the inset is needed because division rounds toward zero: y = 1 gives -2 /
    // 20 = 0 and would hit the first row.
    return point.y() >= inset && row < int(items_->size()) ? row : -1;
}

void CompletionPopup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    // Moved in by half a pixel so that the one-pixel border falls on whole pixels.
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    p.fillPath(frame, background_);
    p.setPen(border_);
    p.drawPath(frame);
    if (!items_)
        return;
    p.setClipPath(frame);
    QFont badgeFont = font_;
    badgeFont.setPointSizeF(std::max(7.0, font_.pointSizeF() - 3));
    badgeFont.setBold(true);
    // Stops at the end of the list: 12 items scrolled to row 5 leave 7 to draw, even with room for
    // 10.
    const int rows = std::min<int>(visibleRows(), int(items_->size()) - top_);
    for (int i = 0; i < rows; ++i) {
        const int row = top_ + i;
        const CompletionController::Item &item = (*items_)[size_t(row)];
        const QRectF r(inset, inset + i * rowHeight, width() - 2 * inset, rowHeight);
        if (row == selected_) {
            QPainterPath band;
            band.addRoundedRect(r, 4, 4);
            p.fillPath(band, selection_);
        }
        // The badge: 14 pixels wide, 6 from the leading edge.
        const QRectF badge(r.left() + 6, r.center().y() - 7, 14, 14);
        QString letters;
        QColor colour;
        switch (item.kind) {
        case CompletionController::Item::Kind::keyword: letters = QStringLiteral("k"); colour = purple_; break;
        case CompletionController::Item::Kind::word: letters = QStringLiteral("abc"); colour = secondary_; break;
        case CompletionController::Item::Kind::function: letters = QStringLiteral("f"); colour = blue_; break;
        }
        p.setPen(Qt::NoPen);
        QColor fill = colour;
        // Plain words get no fill, only the outline-free letters.
        fill.setAlphaF(item.kind == CompletionController::Item::Kind::word ? 0.0f : 0.18f);
        p.setBrush(fill);
        p.drawRoundedRect(badge, 3, 3);
        p.setPen(colour);
        QFont f = badgeFont;
        if (letters.size() > 1)
            f.setPointSizeF(std::max(6.0, badgeFont.pointSizeF() - 2));
        p.setFont(f);
        p.drawText(badge, Qt::AlignCenter, letters);
        // The word, elided at its tail, its glyphs kept within the row.
        p.setFont(font_);
        p.setPen(text_);
        const QRectF label(badge.right() + 6, r.top(), r.right() - badge.right() - 12, r.height());
        p.save();
        // Intersects with the frame's clip instead of replacing it, so the rounded corners still
        // hold.
        p.setClipRect(r, Qt::IntersectClip);
        p.drawText(label, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(rowText(row), Qt::ElideRight, int(label.width())));
        p.restore();
    }
}

QString CompletionPopup::rowText(int row) const
{
    if (!items_ || row < 0 || row >= int(items_->size()))
        return {};
    return LiteralText::line((*items_)[size_t(row)].text);
}

void CompletionPopup::mousePressEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint());
    if (row >= 0 && onSelect)
        onSelect(row);
}

void CompletionPopup::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint());
    if (row < 0)
        return;
    // Selection goes first, because the controller's onActivate inserts whichever row is selected
    // at that moment.
    if (onSelect)
        onSelect(row);
    if (onActivate)
        onActivate();
}

void CompletionPopup::wheelEvent(QWheelEvent *event)
{
    if (!items_)
        return;
    // Qt reports 120 for a usual wheel notch, so one notch toward the user moves the list down 3
    // rows.
    const int steps = -event->angleDelta().y() / 40;
    // With 30 items and 10 in view, top_ ends at 20; a list that fits stays at 0. The selection
    // may scroll out of sight.
    top_ = std::clamp(top_ + steps, 0, std::max(0, int(items_->size()) - visibleRows()));
    update();
}
