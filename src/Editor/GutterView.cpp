/*
 * Paints the strip beside the text row by row from the view's visible lines, and turns mouse
 * presses and drags on it into folds, bookmarks and line selections. The strip keeps no text state
 * of its own: marks, folds and line positions are read from the editor's document and text view on
 * each paint or click. Its width depends on the line count and the preferences, and a change is
 * announced by a signal. A press on the numbers sets an anchor line that later moves, and a timer
 * once the pointer is outside, extend from until release.
 */
#include "Editor/GutterView.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "Editor/CodeTextView.h"
#include "Editor/EditorDocument.h"
#include "Editor/EditorView.h"
#include "Syntax/EditorTheme.h"
#include "Settings/Preferences.h"

namespace {

// The marks keep fixed colours whatever the theme.
const QColor gitGreen(52, 199, 89);
const QColor gitBlue(0, 122, 255);
const QColor gitRed(255, 59, 48);
const QColor bookmarkBlue(0, 122, 255);

// An 8-point bold chevron pointing down or right in a square at `topLeft`.
void drawChevron(QPainter &painter, const QPointF &topLeft, bool down, const QColor &colour)
{
    QPainterPath path;
    if (down) {
        path.moveTo(topLeft + QPointF(1, 2.5));
        path.lineTo(topLeft + QPointF(4, 5.5));
        path.lineTo(topLeft + QPointF(7, 2.5));
    } else {
        path.moveTo(topLeft + QPointF(2.5, 1));
        path.lineTo(topLeft + QPointF(5.5, 4));
        path.lineTo(topLeft + QPointF(2.5, 7));
    }
    painter.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

} // namespace

GutterView::GutterView(EditorView *editor) : QWidget(editor->textView()), editor_(editor)
{
    // Without tracking, Qt reports moves only while a button is held, and the hover line would not
    // follow the pointer.
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    // Qt then skips erasing the background, so paintEvent has to fill the whole strip before
    // drawing anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    autoScroll_.setInterval(50);
    connect(&autoScroll_, &QTimer::timeout, this, &GutterView::autoScroll);
}

QFont GutterView::gutterFont() const
{
    // Qt has no monospaced-digit variant of the system font: the fixed font stands in.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // An editor size of 13 gives 11.5; a size of 10 would give 8.5 and is raised to 9.
    font.setPointSizeF(std::max(9.0, Preferences::shared().fontSize() - 1.5));
    return font;
}

void GutterView::updateThickness()
{
    if (!editor_)
        return;
    const qint64 lines = editor_->document()->lines().count();
    int d = 1;
    // 12345 lines divide four times before falling below 10, giving 5 digits; anything under 1000
    // ends up at 3, so short files share one width.
    for (qint64 n = lines; n >= 10; n /= 10)
        ++d;
    d = std::max(3, d);
    // Only the digit count is compared: after a change of font or preferences, the stored count
    // must be reset first or the old width stays.
    if (d == digits_ && thickness_ >= 10)
        return;
    digits_ = d;
    const Preferences &prefs = Preferences::shared();
    const qreal digitWidth = QFontMetricsF(gutterFont()).horizontalAdvance(QLatin1Char('8'));
    // With three digits 7.2 wide, numbers and folding on: 14 + 21.6 + 6 + 14 = 55.6, rounded up to
    // 56. With both off it is 14 + 4 = 18.
    qreal width = prefs.showLineNumbers() ? markArea + d * digitWidth + 6 : markArea;
    width += prefs.showFolding() ? foldArea : 4;
    const int t = int(std::ceil(width));
    if (t != thickness_) {
        thickness_ = t;
        Q_EMIT thicknessChanged();
    }
    // Repaints even at an unchanged width, since the recomputation may come from a new font.
    update();
}

int GutterView::numberRight() const
{
    return thickness_ - (Preferences::shared().showFolding() ? foldArea : 4) - 2;
}

std::optional<qint64> GutterView::lineAt(qreal y) const
{
    if (!editor_)
        return std::nullopt;
    const CodeTextView *view = editor_->textView();
    // The height is passed on untranslated, so the strip and the text view must share the same top
    // edge.
    return view->lineIndex().line(view->offsetAt(QPointF(1, y)));
}

void GutterView::paintEvent(QPaintEvent *)
{
    if (!editor_)
        return;
    const CodeTextView *view = editor_->textView();
    EditorDocument *doc = editor_->document();
    const EditorTheme &theme = view->theme();
    const Preferences &prefs = Preferences::shared();
    QPainter painter(this);
    painter.fillRect(rect(), theme.gutterBackground);

    // The lines of the carets on screen only: there may be a caret on each of millions of lines.
    const auto visible = view->visibleLines();
    QSet<qint64> caretLines;
    // An empty list has no front or back to take the range from.
    if (!visible.empty())
        for (const TextRange &r : view->selectedRangesMeeting(visible.front().start, visible.back().start + visible.back().length))
            caretLines.insert(view->lineIndex().line(r.location));
    const QFont font = gutterFont();
    const QFontMetricsF fm(font);
    painter.setFont(font);
    const bool numbers = prefs.showLineNumbers();
    const bool folding = prefs.showFolding();
    const bool git = prefs.gitGutter();
    const int right = numberRight();
    const qreal rowHeight = view->lineHeight();
    const auto &bookmarks = doc->bookmarks();
    SyntaxHighlighter &highlighter = doc->highlighter();
    painter.setRenderHint(QPainter::Antialiasing);

    for (const BaseTextView::VisibleLine &v : visible) {
        // A wrapped line and a long line's later slices show nothing: only the line's first row.
        if (!v.startsLine || v.height <= 0)
            continue;
        const qint64 line = v.line;
        const qreal y = v.y;
        // Marks and digits are centred in this band at the top of the row, not in the whole row:
        // digits 14 high in a row of 30 give 22, so the bookmark starts 6.5 down.
        const qreal h = std::min(fm.boundingRect(QStringLiteral("0")).height() + 8, rowHeight);
        if (git) {
            if (const auto mark = doc->gitChange(line)) {
                switch (*mark) {
                case GitLineChange::added: painter.fillRect(QRectF(1, y, 3, rowHeight), withAlpha(gitGreen, 0.8)); break;
                case GitLineChange::modified: painter.fillRect(QRectF(1, y, 3, rowHeight), withAlpha(gitBlue, 0.8)); break;
                // The wedge straddles the row's top edge, where the deleted lines were, instead of
                // running along the row.
                case GitLineChange::deletedAbove: {
                    QPainterPath wedge;
                    wedge.moveTo(1, y - 3);
                    wedge.lineTo(6, y);
                    wedge.lineTo(1, y + 3);
                    wedge.closeSubpath();
                    painter.fillPath(wedge, withAlpha(gitRed, 0.85));
                    break;
                }
                }
            }
        }
        if (bookmarks.contains(line)) {
            QPainterPath dot;
            dot.addRoundedRect(QRectF(5, y + (h - 9) / 2, 9, 9), 2.5, 2.5);
            painter.fillPath(dot, bookmarkBlue);
        }
        if (numbers) {
            const QString text = QString::number(line + 1);
            const qreal w = fm.horizontalAdvance(text);
            painter.setPen(caretLines.contains(line) ? theme.gutterCurrentText : theme.gutterText);
            // drawText places the baseline, hence the ascent added to the centred top.
            painter.drawText(QPointF(right - w, y + (h - fm.height()) / 2 + fm.ascent()), text);
        }
        if (folding) {
            if (const auto region = highlighter.fold(line)) {
                const bool isFolded = doc->isFolded(*region);
                const QPointF at(thickness_ - foldArea + (foldArea - 8) / 2.0 - 1, y + (h - 8) / 2);
                // A folded region always shows its chevron; the open ones appear together while
                // the pointer is over any line of the strip.
                if (isFolded)
                    drawChevron(painter, at, false, theme.gutterCurrentText);
                else if (hoverLine_)
                    drawChevron(painter, at, true, theme.gutterText);
            }
        }
    }
}

void GutterView::mousePressEvent(QMouseEvent *event)
{
    if (!editor_ || event->button() != Qt::LeftButton)
        return;
    const auto line = lineAt(event->position().y());
    if (!line)
        return;
    const qreal x = event->position().x();
    // Tested first, so a click here never reaches the bookmark or selection code, even with Ctrl
    // held or no fold on the line.
    if (Preferences::shared().showFolding() && x >= thickness_ - foldArea) {
        if (editor_->document()->highlighter().fold(*line))
            editor_->toggleFold(*line);
        return;
    }
    if (x < markArea || (event->modifiers() & Qt::ControlModifier)) {
        editor_->toggleBookmark(*line);
        return;
    }
    // Set only for a press on the numbers, so dragging after a fold or bookmark click selects
    // nothing.
    dragAnchorLine_ = *line;
    editor_->selectLines(*line, *line);
}

void GutterView::dragTo(qreal y)
{
    if (!editor_ || !dragAnchorLine_)
        return;
    // Clamping makes a pointer above or below the strip select up to the first or last line in
    // sight. The anchor stays first even when the drag runs upwards.
    if (const auto line = lineAt(std::clamp<qreal>(y, 0, height() - 1)))
        editor_->selectLines(*dragAnchorLine_, *line);
}

void GutterView::mouseMoveEvent(QMouseEvent *event)
{
    const qreal y = event->position().y();
    if (dragAnchorLine_ && (event->buttons() & Qt::LeftButton)) {
        // Kept for the timer, which has no mouse event to read a position from.
        dragY_ = y;
        dragTo(y);
        const bool outside = y < 0 || y >= height();
        // Starting a running timer would restart its interval, so constant movement outside could
        // hold back the scrolling.
        if (outside && !autoScroll_.isActive())
            autoScroll_.start();
        else if (!outside)
            autoScroll_.stop();
    }
    const auto line = lineAt(y);
    if (line != hoverLine_) {
        hoverLine_ = line;
        update();
    }
}

void GutterView::autoScroll()
{
    if (!editor_ || !dragAnchorLine_) {
        autoScroll_.stop();
        return;
    }
    // Scrolling comes before the selection: the same clamped height then lies over a newly shown
    // line, and the selection grows while the pointer rests.
    editor_->textView()->scrollByRows(dragY_ < 0 ? -1 : 1);
    dragTo(dragY_);
}

void GutterView::mouseReleaseEvent(QMouseEvent *)
{
    dragAnchorLine_.reset();
    autoScroll_.stop();
}

void GutterView::leaveEvent(QEvent *)
{
    hoverLine_.reset();
    update();
}
