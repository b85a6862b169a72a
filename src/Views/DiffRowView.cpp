/*
 * Shows compared lines in two halves through Qt's list view, with a delegate that paints the rows
 * and a list model that supplies only their count. The delegate reads each row from the
 * CompareModel by index, so the item model carries no content. The view maps mouse points to a row
 * and a unit of the displayed text, keeps the selection, and hands the delegate a copy after each
 * change. Rows are laid out in batches, so a request to centre a row may have to wait until the
 * scroll range has grown far enough.
 */
#include "Views/DiffRowView.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>

#include <algorithm>
#include <tuple>
#include <utility>

#include "Tools/CompareModel.h"
#include "Views/ViewStyle.h"

namespace {

// Number box and gap together put the text 50 pixels from the left edge of its side.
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
    // Colour marks the half that holds the line; the facing half gets a faint gray.
    case DiffRow::Kind::added: return right ? tint(Named::green, 0.16) : tint(Named::gray, 0.08);
    case DiffRow::Kind::removed: return right ? tint(Named::gray, 0.08) : tint(Named::red, 0.14);
    }
    return std::nullopt;
}

}

DiffRowList::DiffRowList(CompareModel &model, QObject *parent) : QAbstractListModel(parent), model_(model)
{
    // No rows are stored here, so nothing happens between the two calls. The reset makes attached
    // views drop their indexes and layout and ask for the count again.
    connect(&model, &CompareModel::rowsChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int DiffRowList::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows, so a valid parent reports none.
    return parent.isValid() ? 0 : model_.rows().size();
}

QVariant DiffRowList::data(const QModelIndex &, int) const
{
    // The delegate takes its content from the CompareModel and uses an index just for its row
    // number.
    return {};
}

// Puts the two ends in document order, then cuts the row's share out of them. From anchor (4, 6)
// to head (4, 2) row 4 gives [2, 6); from (1, 5) to (3, 2) row 2 gives the whole line.
std::optional<std::pair<qsizetype, qsizetype>> DiffSelection::unitsIn(int row, qsizetype length) const
{
    auto [fromRow, fromUnit, toRow, toUnit] = std::tuple(anchorRow, anchorUnit, headRow, headUnit);
    // Row decides before unit, which also orders a leftward drag inside one line.
    if (std::pair(toRow, toUnit) < std::pair(fromRow, fromUnit))
        std::tie(fromRow, fromUnit, toRow, toUnit) = std::tuple(headRow, headUnit, anchorRow, anchorUnit);
    if (row < fromRow || row > toRow)
        return std::nullopt;
    // Only the first and last rows are partial; the minimum keeps a unit stored past the line's
    // end within it.
    const qsizetype start = row == fromRow ? std::min(fromUnit, length) : 0;
    const qsizetype end = row == toRow ? std::min(toUnit, length) : length;
    return std::pair(start, std::max(start, end));
}

DiffRowView::DiffRowView(CompareModel &model, QObject *parent) : QStyledItemDelegate(parent), model_(model)
{
    setFontSize(13);
}

void DiffRowView::setFontSize(double points)
{
    font_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // One point below the given size, but at least 1, since Qt needs a positive size.
    font_.setPointSizeF(std::max(1.0, points - 1));
}

int DiffRowView::rowHeight() const
{
    // Two pixels more than the font, matching the one-pixel margins above and below in paintSide.
    return QFontMetrics(font_).height() + 2;
}

QSize DiffRowView::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The width is nominal, as a list flowing from top to bottom stretches its items to the
    // viewport; only the height counts.
    return {1, rowHeight()};
}

// Each tab becomes four spaces whatever its column, so "a\tb" grows from 3 units to 6. Selections
// are counted in this text, so positions in the raw line must not be mixed with them.
QString DiffRowView::displayed(QStringView line)
{
    QString text = line.toString();
    text.replace(u'\t', QStringLiteral("    "));
    return text;
}

// For a row 640 wide the left half covers columns 0 to 319, the separator takes 320, and the right
// half covers 321 to 639.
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

// Expects a line already passed through displayed(), with x measured from the start of the text.
// With units 10 pixels wide the middles are 5, 15, 25, so x = 12 gives 1, and x beyond the text
// gives its length.
qsizetype DiffRowView::unitAt(const QString &line, int x) const
{
    const QFontMetricsF metrics(font_);
    // The first unit whose middle lies right of x; widths grow with the prefix.
    qsizetype low = 0, high = line.size();
    while (low < high) {
        const qsizetype mid = (low + high) / 2;
        const qreal middle = (metrics.horizontalAdvance(line.left(mid)) + metrics.horizontalAdvance(line.left(mid + 1))) / 2;
        if (middle < x)
            low = mid + 1;
        else
            high = mid;
    }
    // Between the two halves of a surrogate pair the position moves behind the pair, keeping the
    // character whole.
    if (low > 0 && low < line.size() && line[low].isLowSurrogate())
        ++low;
    return low;
}

void DiffRowView::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const LineDiff::Rows &rows = model_.rows();
    // An index that no longer matches the model's rows is skipped.
    if (index.row() < 0 || index.row() >= rows.size())
        return;
    const DiffRow row = rows.row(index.row());
    // The view goes on using this painter for other items, so its state is put back afterwards.
    painter->save();
    painter->setFont(font_);
    paintSide(*painter, sideRect(option.rect, false), row, false, option.palette);
    paintSide(*painter, sideRect(option.rect, true), row, true, option.palette);
    const int middle = option.rect.left() + option.rect.width() / 2;
    painter->fillRect(QRect(middle, option.rect.top(), 1, option.rect.height()), ViewStyle::separator(option.palette));
    painter->restore();
}

// Fills are drawn from back to front: row colour, changed span, selection; the text comes last so
// it stays readable.
void DiffRowView::paintSide(QPainter &painter, const QRect &rect, const DiffRow &row, bool right, const QPalette &palette) const
{
    if (const auto fill = background(row.kind, right, palette))
        painter.fillRect(rect, *fill);
    const std::optional<DiffLine> &line = right ? row.right : row.left;
    // A side without a line has its background by now and needs no number or text.
    if (!line)
        return;
    const QRect body = rect.adjusted(0, 1, 0, -1);
    painter.setPen(ViewStyle::secondary(palette));
    painter.drawText(QRect(body.left(), body.top(), numberWidth, body.height()), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(line->number));

    const QString text = displayed(line->text);
    const QFontMetricsF metrics(font_);
    const int left = textLeft(rect);
    const auto xOf = [&](qsizetype unit) { return left + metrics.horizontalAdvance(text.left(unit)); };
    painter.save();
    // Long lines are not shortened, so the clip stops them at the side's edge.
    painter.setClipRect(QRect(left, rect.top(), rect.right() - left + 1, rect.height()));
    if (row.kind == DiffRow::Kind::changed && row.left && row.right) {
        // Both lines are compared as displayed, so the span found fits the text that is measured
        // and drawn.
        const QString other = displayed((right ? row.left : row.right)->text);
        // The left line is always passed first; this side's part is then the first or second span,
        // converted to UTF-16 units of its own text for xOf.
        const auto spans = right ? LineDiff::changedSpan(other, text) : LineDiff::changedSpan(text, other);
        const LineDiff::Range units = LineDiff::utf16Range(text, right ? spans.second : spans.first);
        if (!units.isEmpty()) {
            const QColor colour = ViewStyle::named(right ? Named::green : Named::red, palette);
            painter.fillRect(QRectF(xOf(units.start), body.top(), xOf(units.end) - xOf(units.start), body.height()),
                             ViewStyle::withOpacity(colour, 0.35));
        }
    }
    // row.id is matched against view row numbers stored by the mouse handlers, so the two must
    // agree.
    if (selection_ && selection_->right == right)
        if (const auto units = selection_->unitsIn(row.id, text.size()); units && units->second > units->first)
            painter.fillRect(QRectF(xOf(units->first), body.top(), xOf(units->second) - xOf(units->first), body.height()),
                             palette.color(QPalette::Highlight));
    painter.setPen(ViewStyle::primary(palette));
    // The point given is on the baseline, one ascent below the top of the body.
    painter.drawText(QPointF(left, body.top() + metrics.ascent()), text);
    painter.restore();
}

DiffList::DiffList(CompareModel &model, QWidget *parent) : QListView(parent), model_(model), rowView_(new DiffRowView(model, this))
{
    setModel(new DiffRowList(model, this));
    setItemDelegate(rowView_);
    // The view then measures a single row and reuses its height, which setFontSize has to account
    // for.
    setUniformItemSizes(true);
    // Batches let the event loop run between chunks of layout, so the scroll bar's maximum rises
    // in steps; pendingCentre_ exists for this.
    setLayoutMode(QListView::Batched);
    setBatchSize(layoutBatch);
    // The view's own item selection is off because selection_ tracks text within one side instead.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Makes the bar's values pixels, which the arithmetic in centreTarget and centre relies on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(false);
    // The selection and a waiting centre request both hold row numbers of the earlier rows.
    connect(&model, &CompareModel::rowsChanged, this, [this] {
        selection_.reset();
        rowView_->setSelection(std::nullopt);
        pendingCentre_.reset();
    });
    // The scroll range grows as the batches are laid out.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        // The exchange empties the field before centre runs, so a waiting request is served once.
        if (pendingCentre_ && maximum >= centreTarget(*pendingCentre_))
            centre(*std::exchange(pendingCentre_, std::nullopt));
    });
}

void DiffList::setFontSize(double points)
{
    rowView_->setFontSize(points);
    // Uniform heights are measured once; a new font needs them measured again.
    setUniformItemSizes(false);
    setUniformItemSizes(true);
    doItemsLayout();
    viewport()->update();
}

// The bar value that centres the row, computed for the full list rather than the part laid out so
// far. With 1000 rows of 18 in a viewport of 600, row 100 gives 1800 - 291 = 1509, and row 999 is
// held to 17400 - 18 = 17382.
int DiffList::centreTarget(int row) const
{
    const int height = rowView_->rowHeight();
    const qint64 all = qint64(model()->rowCount()) * height - viewport()->height();
    // Less a row: the laid-out height may differ from the sum of the rows by a few pixels.
    const qint64 reachable = std::max<qint64>(0, all - height);
    return int(std::clamp<qint64>(qint64(row) * height - (viewport()->height() - height) / 2, 0, reachable));
}

void DiffList::centre(int row)
{
    if (row < 0 || row >= model()->rowCount())
        return;
    QScrollBar *bar = verticalScrollBar();
    // The row's place is not laid out yet. The request is kept for the rangeChanged handler, and a
    // later one overwrites it.
    if (centreTarget(row) > bar->maximum()) {
        pendingCentre_ = row;
        return;
    }
    // A request that can be met now cancels an older one still waiting, which would otherwise
    // scroll away later.
    pendingCentre_.reset();
    const int height = rowView_->rowHeight();
    // Clamped to the bar's real range, so the last rows can reach its true maximum instead of the
    // reduced limit of centreTarget.
    const int target = std::clamp(row * height - (viewport()->height() - height) / 2, bar->minimum(), bar->maximum());
    auto *animation = new QPropertyAnimation(bar, "value", this);
    animation->setDuration(150);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(bar->value());
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Needs at least one row, as the result is read from the model without another check.
std::pair<int, qsizetype> DiffList::positionAt(const QPoint &point, bool right) const
{
    const int count = model()->rowCount();
    QModelIndex index = indexAt(point);
    // When no item is hit, a point above the viewport counts as the first row and any other as the
    // last, so a drag can leave the list and still extend.
    if (!index.isValid())
        index = model()->index(point.y() < 0 ? 0 : count - 1, 0);
    const int row = index.row();
    const DiffRow diffRow = model_.rows().row(row);
    const std::optional<DiffLine> &line = right ? diffRow.right : diffRow.left;
    if (!line)
        return {row, 0};
    const QRect side = DiffRowView::sideRect(visualRect(index), right);
    // The line is expanded first because unitAt counts displayed units; x is made relative to the
    // text's start.
    return {row, rowView_->unitAt(DiffRowView::displayed(line->text), point.x() - rowView_->textLeft(side))};
}

void DiffList::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton || model()->rowCount() == 0)
        return;
    const bool right = event->position().x() >= viewport()->width() / 2;
    const auto [row, unit] = positionAt(event->position().toPoint(), right);
    // Both ends start at the pressed point; the empty range paints nothing until the pointer
    // moves.
    selection_ = DiffSelection{right, row, unit, row, unit};
    dragging_ = true;
    rowView_->setSelection(selection_);
    viewport()->update();
}

void DiffList::mouseMoveEvent(QMouseEvent *event)
{
    // New rows may have cleared the selection while the button was still down.
    if (!dragging_ || !selection_)
        return;
    // Uses the side stored at the press, so crossing the middle does not switch halves.
    const auto [row, unit] = positionAt(event->position().toPoint(), selection_->right);
    selection_->headRow = row;
    selection_->headUnit = unit;
    rowView_->setSelection(selection_);
    viewport()->update();
}

void DiffList::mouseReleaseEvent(QMouseEvent *event)
{
    // The release point becomes the final head; the move handler works only while dragging_ is
    // still set.
    if (dragging_)
        mouseMoveEvent(event);
    dragging_ = false;
}

QString DiffList::selectedText() const
{
    if (!selection_)
        return {};
    QStringList lines;
    const int from = std::min(selection_->anchorRow, selection_->headRow);
    const int to = std::max(selection_->anchorRow, selection_->headRow);
    // Runs downwards whichever way the drag went; unitsIn does the same ordering for the units.
    for (int r = from; r <= to && r < model_.rows().size(); ++r) {
        const DiffRow row = model_.rows().row(r);
        const std::optional<DiffLine> &line = selection_->right ? row.right : row.left;
        // A gap on this side is left out of the copy, whereas a line that is present but empty
        // still adds an empty entry.
        if (!line)
            continue;
        const QString text = DiffRowView::displayed(line->text);
        // mid takes a length, not an end, hence the subtraction.
        if (const auto units = selection_->unitsIn(r, text.size()))
            lines << text.mid(units->first, units->second - units->first);
    }
    return lines.join(u'\n');
}

void DiffList::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        const QString text = selectedText();
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
        // The copy key ends here even when nothing is selected, so the base class does not act on
        // it.
        return;
    }
    QListView::keyPressEvent(event);
}
