/*
 * Lays out, paints and scrolls two columns of compared lines, and turns mouse drags into a text
 * selection. The list converts the scroll bar's value to a content pixel, divides by the uniform
 * row height to find the visible rows, and has the row painter draw each one. Mouse events take
 * the reverse path, from a point to a row and a unit of the displayed text. The list and the
 * painter each hold a copy of the selection, so a change must be passed on with setSelection
 * before repainting. New rows clear both copies, because stored row indices mean nothing for other
 * rows.
 */
#include "Views/Compare/DiffRowView.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "Tools/CompareModel.h"
#include "Views/Compare/DiffListAccessible.h"
#include "Views/Shared/ViewStyle.h"

namespace {

// The number is right-aligned in these 44 pixels; with the spacing, text starts 50 pixels into its
// side.
constexpr int numberWidth = 44;
constexpr int numberSpacing = 6;

using Named = ViewStyle::Named;

// The background of a side by the row's kind; none for same rows.
std::optional<QColor> background(DiffRow::Kind kind, bool right, const QPalette &palette)
{
    const auto tint = [&](Named named, qreal opacity) { return ViewStyle::withOpacity(ViewStyle::named(named, palette), opacity); };
    switch (kind) {
    case DiffRow::Kind::same: return std::nullopt;
    case DiffRow::Kind::changed: return tint(Named::orange, 0.13);
    // The half that has the new line is green and the facing half gray; removed rows mirror this
    // with red on the left.
    case DiffRow::Kind::added: return right ? tint(Named::green, 0.16) : tint(Named::gray, 0.08);
    case DiffRow::Kind::removed: return right ? tint(Named::gray, 0.08) : tint(Named::red, 0.14);
    }
    return std::nullopt;
}

}

// The anchor is where the drag began and the head where it is now. With anchor (5, 3) and head (2,
// 7), row 2 gives [7, length), rows 3 and 4 are whole, and row 5 gives [0, 3).
std::optional<std::pair<qsizetype, qsizetype>> DiffSelection::unitsIn(int row, qsizetype length) const
{
    // These are copies, so ordering them leaves the members, and with them the drag's fixed end,
    // untouched.
    auto [fromRow, fromUnit, toRow, toUnit] = std::tuple(anchorRow, anchorUnit, headRow, headUnit);
    // Pairs compare by row first and then by unit, so a backward drag within a single row is
    // swapped too.
    if (std::pair(toRow, toUnit) < std::pair(fromRow, fromUnit))
        std::tie(fromRow, fromUnit, toRow, toUnit) = std::tuple(headRow, headUnit, anchorRow, anchorUnit);
    if (row < fromRow || row > toRow)
        return std::nullopt;
    // A stored unit past the end is clamped: units 8 to 12 of a line of 5 give the empty range [5,
    // 5).
    const qsizetype start = row == fromRow ? std::min(fromUnit, length) : 0;
    const qsizetype end = row == toRow ? std::min(toUnit, length) : length;
    return std::pair(start, std::max(start, end));
}

DiffRowView::DiffRowView(CompareModel &model) : model_(model)
{
    // Sets both the font and the cached height; rowHeight_ starts at 0 and DiffList divides by it.
    setFontSize(13);
}

void DiffRowView::setFontSize(double points)
{
    font_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The floor keeps the size positive, as Qt requires: 13 gives 12, while 0.5 gives 1.
    font_.setPointSizeF(std::max(1.0, points - 1));
    // The 2 extra pixels are the one-pixel margins that paintSide trims from the top and bottom.
    rowHeight_ = QFontMetrics(font_).height() + 2;
}

int DiffRowView::rowHeight() const
{
    return rowHeight_;
}

QString DiffRowView::displayed(QStringView line)
{
    return LineDiff::displayed(line);
}

DiffRowView::Shown DiffRowView::shown(const LineText &line, qreal width) const
{
    // A guess from the font's widest character, doubled until the text reaches past the width
    // (characters without width, such as combining marks, can make it many units).
    const QFontMetricsF metrics(font_);
    // The width may be negative, for a point left of the text or a very narrow side, and then
    // counts as 0. The two extra characters keep one that straddles the edge inside the result.
    const qreal reach = std::max<qreal>(0, width) + 2 * metrics.maxWidth();
    // For example, with a width of 400, a widest character of 10 and an average of 8, reach is 420
    // and the first guess is 52 + 64 = 116 units.
    qsizetype take = qsizetype(reach / std::max<qreal>(1, metrics.averageCharWidth())) + 64;
    for (;;) {
        if (take >= line.size())
            return {displayed(line.toString()), true};
        // A cut between the halves of a surrogate pair would leave a broken character at the end.
        // There is room for one more unit because take is still below the line's size.
        if (line.at(take - 1).isHighSurrogate())
            ++take;
        // take counts units of the raw line, but the width is measured on the displayed text,
        // where a tab has become spaces.
        QString text = displayed(line.mid(0, take));
        if (metrics.horizontalAdvance(text) >= reach)
            return {std::move(text), false};
        take *= 2;
    }
}

// One pixel column between the halves stays free for the separator: a row 801 wide gives columns 0
// to 399, the separator at 400, and 401 to 800.
QRect DiffRowView::sideRect(const QRect &row, bool right)
{
    const int half = row.width() / 2;
    return right ? QRect(row.left() + half + 1, row.top(), row.width() - half - 1, row.height())
                 : QRect(row.left(), row.top(), half, row.height());
}

int DiffRowView::textLeft(const QRect &side) const
{
    return side.left() + numberWidth + numberSpacing;
}

// Binary search for the boundary nearest to x, which is relative to the text's left edge; the
// result runs from 0 to the length of the displayed part. With characters 8 pixels wide the
// middles are 4, 12, 20, so x = 13 gives unit 2.
qsizetype DiffRowView::unitAt(const LineText &line, int x) const
{
    const QFontMetricsF metrics(font_);
    // Only the units up to x are measured: the first unit whose middle lies right of x; widths
    // grow with the prefix.
    const Shown part = shown(line, x);
    const QString &text = part.text;
    qsizetype low = 0, high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high) / 2;
        // Averaging the widths of the two prefixes gives the middle of the unit as laid out in its
        // context, rather than measured alone.
        const qreal middle = (metrics.horizontalAdvance(text.left(mid)) + metrics.horizontalAdvance(text.left(mid + 1))) / 2;
        if (middle < x)
            low = mid + 1;
        else
            high = mid;
    }
    // Steps past the second half of a surrogate pair, so a selection does not start or end inside
    // a character.
    if (low > 0 && low < text.size() && text[low].isLowSurrogate())
        ++low;
    return low;
}

void DiffRowView::paint(QPainter &painter, const QRect &rect, int index, const QPalette &palette) const
{
    const LineDiff::Rows &rows = model_.rows();
    if (index < 0 || index >= rows.size())
        return;
    const DiffRow row = rows.row(index);
    // The same painter draws the following rows, so the font and pen set here must not leak out.
    painter.save();
    painter.setFont(font_);
    paintSide(painter, sideRect(rect, false), row, false, palette);
    paintSide(painter, sideRect(rect, true), row, true, palette);
    const int middle = rect.left() + rect.width() / 2;
    painter.fillRect(QRect(middle, rect.top(), 1, rect.height()), ViewStyle::separator(palette));
    painter.restore();
}

// The order of the layers matters: background, number, changed span, selection, then the text on
// top so that no fill covers it.
void DiffRowView::paintSide(QPainter &painter, const QRect &rect, const DiffRow &row, bool right, const QPalette &palette) const
{
    // Filled before the check for a line, so a half without one still shows its colour.
    if (const auto fill = background(row.kind, right, palette))
        painter.fillRect(rect, *fill);
    const std::optional<DiffLine> &line = right ? row.right : row.left;
    if (!line)
        return;
    const QRect body = rect.adjusted(0, 1, 0, -1);
    painter.setPen(ViewStyle::secondary(palette));
    painter.drawText(QRect(body.left(), body.top(), numberWidth, body.height()), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(line->number));

    // Only the part of the line that reaches the side's edge is copied, measured and drawn.
    const int left = textLeft(rect);
    // QRect::right() is the last column inside the rectangle, hence the + 1 to get a width.
    const Shown part = shown(line->text, rect.right() - left + 1);
    const QString &text = part.text;
    const QFontMetricsF metrics(font_);
    // Units beyond the cut text are placed at its end, which already lies past the visible edge.
    const auto xOf = [&](qsizetype unit) { return left + metrics.horizontalAdvance(text.left(std::min(unit, text.size()))); };
    painter.save();
    // The shown text runs a little past the side and would otherwise be drawn over the separator
    // or the other half.
    painter.setClipRect(QRect(left, rect.top(), rect.right() - left + 1, rect.height()));
    if (row.kind == DiffRow::Kind::changed && row.left && row.right) {
        const auto spans = model_.changedUnits(row.id);
        const LineDiff::Range units = right ? spans.second : spans.first;
        // A span that starts after the shown part is out of sight and needs no fill.
        if (!units.isEmpty() && units.start <= text.size()) {
            const QColor colour = ViewStyle::named(right ? Named::green : Named::red, palette);
            painter.fillRect(QRectF(xOf(units.start), body.top(), xOf(units.end) - xOf(units.start), body.height()),
                             ViewStyle::withOpacity(colour, 0.35));
        }
    }
    // The selection's units beyond what is shown lie past the edge.
    const qsizetype length = part.whole ? text.size() : std::numeric_limits<qsizetype>::max();
    // unitsIn compares row.id with the indices stored by the mouse handlers, so a row's id must
    // equal its index.
    if (selection_ && selection_->right == right)
        if (const auto units = selection_->unitsIn(row.id, length); units && units->second > units->first && units->first <= text.size())
            painter.fillRect(QRectF(xOf(units->first), body.top(), xOf(units->second) - xOf(units->first), body.height()),
                             palette.color(QPalette::Highlight));
    painter.setPen(ViewStyle::primary(palette));
    // Drawing at a point places the baseline there, so the ascent is added to the top.
    painter.drawText(QPointF(left, body.top() + metrics.ascent()), text);
    painter.restore();
}

DiffList::DiffList(CompareModel &model, QWidget *parent)
    : QAbstractScrollArea(parent), model_(model), rowView_(std::make_unique<DiffRowView>(model))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always present keeps the viewport's width, and so the split between the
    // halves, independent of the number of rows.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // The selection goes first because its indices refer to the old rows. The accessibility call
    // comes last, once the generation and scroll range describe the new ones.
    connect(&model, &CompareModel::rowsChanged, this, [this] {
        selection_.reset();
        rowView_->setSelection(std::nullopt);
        ++rowsGeneration_;
        updateScrollRange();
        viewport()->update();
        DiffListAccessible::rowsReplaced(this);
    });
    connect(&model, &CompareModel::focusRowChanged, this, [this] { DiffListAccessible::focusRowChanged(this, true); });
    DiffListAccessible::install();
    // The model may already hold rows at this point, with no signal to follow for them.
    updateScrollRange();
}

void DiffList::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    DiffListAccessible::focusRowChanged(this, false);
}

int DiffList::rowCount() const
{
    return model_.rows().size();
}

// With unit_ 1 a value of 500 is pixel 500; with unit_ 18 it is pixel 9000. The product is taken
// in 64 bits because it can exceed an int.
qint64 DiffList::top() const
{
    return qint64(verticalScrollBar()->value()) * unit_;
}

QRect DiffList::rowRect(int row) const
{
    const int height = rowView_->rowHeight();
    // Far rows lie far outside the viewport; their place only has to stay there.
    constexpr qint64 far = std::numeric_limits<int>::max() / 2;
    // Half the int range leaves room to add the row's height without overflow.
    const qint64 y = std::clamp<qint64>(qint64(row) * height - top(), -far, far);
    return {0, int(y), viewport()->width(), height};
}

// Must run whenever the row count, the row height or the viewport's height changes. At 18 pixels a
// row, 200 million rows need 3.6 billion pixels, more than an int holds, so the bar then counts
// rows.
void DiffList::updateScrollRange()
{
    const int height = rowView_->rowHeight();
    const int page = viewport()->height();
    const qint64 pixels = std::max<qint64>(0, qint64(rowCount()) * height - page);
    // Read before anything changes: setRange may clamp the value, and top() depends on the old
    // unit_.
    const qint64 shownTop = top();
    const int unit = pixels <= std::numeric_limits<int>::max() ? 1 : height;
    QScrollBar *bar = verticalScrollBar();
    // Rounding up keeps the end of the last row reachable when the bar counts whole rows.
    bar->setRange(0, int((pixels + unit - 1) / unit));
    bar->setSingleStep(unit == 1 ? height : 1);
    bar->setPageStep(std::max(1, page / unit));
    // The same value means another place in the new unit, so the old top pixel is converted. unit_
    // is set first because the scrolling that setValue causes reads it.
    if (unit != unit_) {
        unit_ = unit;
        bar->setValue(int(std::min<qint64>(shownTop / unit, bar->maximum())));
    }
}

void DiffList::setFontSize(double points)
{
    rowView_->setFontSize(points);
    updateScrollRange();
    viewport()->update();
}

void DiffList::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void DiffList::scrollContentsBy(int, int dy)
{
    // dy is in units of the bar. Small moves shift the pixels already painted and repaint just the
    // exposed strip; a jump of a full viewport leaves nothing to reuse.
    const qint64 pixels = qint64(dy) * unit_;
    if (std::abs(pixels) < viewport()->height())
        viewport()->scroll(0, int(pixels));
    else
        viewport()->update();
}

void DiffList::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int count = rowCount();
    // The area may be only a strip. With rows of 18 and top() + area.top() at 100, painting starts
    // at row 5, which begins 10 pixels above the area.
    const qint64 first = std::max<qint64>(0, (top() + area.top()) / rowView_->rowHeight());
    for (int row = int(std::min<qint64>(first, count)); row < count; ++row) {
        const QRect rect = rowRect(row);
        if (rect.top() > area.bottom())
            break;
        rowView_->paint(painter, rect, row, palette());
    }
}

void DiffList::centre(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const int height = rowView_->rowHeight();
    // Row 100 at height 18 in a viewport of 600 gives 1800 - 291 = 1509. Rows near either end
    // cannot be centred and are clamped to the bar's range.
    const qint64 pixels = qint64(row) * height - (viewport()->height() - height) / 2;
    QScrollBar *bar = verticalScrollBar();
    const int target = int(std::clamp<qint64>(pixels / unit_, bar->minimum(), bar->maximum()));
    auto *animation = new QPropertyAnimation(bar, "value", this);
    animation->setDuration(150);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(bar->value());
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

int DiffList::rowAt(const QPoint &point) const
{
    if (!viewport()->rect().contains(point))
        return -1;
    const qint64 row = (top() + point.y()) / rowView_->rowHeight();
    return row < rowCount() ? int(row) : -1;
}

// Needs at least one row, or the clamp's bounds would cross. The press handler checks this, and
// moves need a selection, which is dropped when the rows change.
std::pair<int, qsizetype> DiffList::positionAt(const QPoint &point, bool right) const
{
    // Above the first row: the first; below the last: the last.
    const qint64 y = top() + point.y();
    const int row = int(std::clamp<qint64>(y < 0 ? 0 : y / rowView_->rowHeight(), 0, rowCount() - 1));
    const DiffRow diffRow = model_.rows().row(row);
    const std::optional<DiffLine> &line = right ? diffRow.right : diffRow.left;
    if (!line)
        return {row, 0};
    // Both the point and the row's rectangle are in viewport coordinates. A point in the number
    // box gives a negative x and so unit 0.
    const QRect side = DiffRowView::sideRect(rowRect(row), right);
    return {row, rowView_->unitAt(line->text, point.x() - rowView_->textLeft(side))};
}

void DiffList::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton || rowCount() == 0)
        return;
    const bool right = event->position().x() >= viewport()->width() / 2;
    const auto [row, unit] = positionAt(event->position().toPoint(), right);
    // Anchor and head start equal, so a plain click replaces the earlier selection with an empty
    // one.
    selection_ = DiffSelection{right, row, unit, row, unit};
    dragging_ = true;
    rowView_->setSelection(selection_);
    viewport()->update();
}

void DiffList::mouseMoveEvent(QMouseEvent *event)
{
    // The selection is checked as well, since new rows can clear it in the middle of a drag.
    if (!dragging_ || !selection_)
        return;
    // The side stays the one where the drag began, even when the pointer crosses into the other
    // half.
    const auto [row, unit] = positionAt(event->position().toPoint(), selection_->right);
    selection_->headRow = row;
    selection_->headUnit = unit;
    rowView_->setSelection(selection_);
    viewport()->update();
}

void DiffList::mouseReleaseEvent(QMouseEvent *event)
{
    // Takes the release point as the final head; this has to come before dragging_ is cleared, or
    // the move would be ignored.
    if (dragging_)
        mouseMoveEvent(event);
    dragging_ = false;
}

QString DiffList::selectedText() const
{
    if (!selection_)
        return {};
    QString text;
    bool first = true;
    const int from = std::min(selection_->anchorRow, selection_->headRow);
    const int to = std::max(selection_->anchorRow, selection_->headRow);
    for (int r = from; r <= to && r < model_.rows().size(); ++r) {
        const DiffRow row = model_.rows().row(r);
        const std::optional<DiffLine> &line = selection_->right ? row.right : row.left;
        // Rows without a line on this side add nothing, not even an empty line.
        if (!line)
            continue;
        // The ends clamp to the displayed line as it is copied.
        if (const auto units = selection_->unitsIn(r, std::numeric_limits<qsizetype>::max())) {
            QString part = LineDiff::displayedMid(line->text, units->first, units->second);
            // A flag rather than a test for empty text: if the first selected line is empty and
            // the second is "b", the result must be "\nb".
            if (std::exchange(first, false)) {
                text = std::move(part);
            } else {
                text.append(u'\n');
                text.append(part);
            }
        }
    }
    return text;
}

void DiffList::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        const QString text = selectedText();
        // Copying without selected text leaves the clipboard's contents alone.
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
        return;
    }
    // The keys of a scroll view: arrows and pages from the base, the ends here.
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
        verticalScrollBar()->triggerAction(event->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                                                        : QAbstractSlider::SliderToMaximum);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}
