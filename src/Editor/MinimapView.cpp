/*
 * Paints a scaled-down picture of the text and turns pointer positions in it back into scroll
 * positions of the text view. Painting and clicking both go through visibleLineRange() and
 * miniOffset(), so a point means the same line in either direction. No scroll position is stored
 * here: each paint asks the text view what is on screen. Pointer and wheel input moves the text
 * view, and the next paint shows the result.
 */
#include "Editor/MinimapView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Editor/CodeTextView.h"
#include "Editor/EditorDocument.h"
#include "Editor/EditorView.h"
#include "Syntax/EditorTheme.h"

namespace {

// A colour made translucent, as the pixels of a premultiplied image hold it.
QRgb premultiplied(const QColor &c, qreal alpha)
{
    return qPremultiply(withAlpha(c, alpha).rgba());
}

// The pixel the painter leaves when it fills `top` over `background`.
QRgb over(const QColor &background, const QColor &top)
{
    // Letting QPainter blend a single pixel gives its own rounding, so colours mixed here match
    // what a direct fill would leave.
    QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
    one.fill(background);
    {
        QPainter p(&one);
        p.fillRect(QRectF(0, 0, 1, 1), top);
    }
    return reinterpret_cast<const QRgb *>(one.constScanLine(0))[0];
}

} // namespace

MinimapView::MinimapView(EditorView *editor, QWidget *parent) : QWidget(parent), editor_(editor)
{
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the widget before a paint, so paintEvent() has to cover the dirty area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

qreal MinimapView::miniOffset(qint64 totalLines, qint64 firstVisible, qint64 visibleLines, qreal height)
{
    const qreal content = totalLines * lineHeight;
    if (height >= content)
        return 0;
    const qreal fraction = std::min<qreal>(1, qreal(firstVisible) / std::max<qint64>(totalLines - visibleLines, 1));
    return (content - height) * fraction;
}

std::optional<std::pair<qint64, qint64>> MinimapView::visibleLineRange() const
{
    if (!editor_)
        return std::nullopt;
    const auto vis = editor_->textView()->visibleLines();
    if (vis.empty())
        return std::nullopt;
    const qint64 first = vis.front().line;
    // Counted from line numbers, not from entries, so lines missing between the first and last
    // entry count too.
    return std::make_pair(first, std::max<qint64>(1, vis.back().line - first + 1));
}

std::optional<qint64> MinimapView::targetLine(qreal y) const
{
    const auto range = visibleLineRange();
    if (!range)
        return std::nullopt;
    const qint64 total = editor_->document()->lines().count();
    const qreal offset = miniOffset(total, range->first, range->second, height());
    const qint64 line = qint64((y + offset) / lineHeight);
    return std::clamp<qint64>(line - range->second / 2, 0, std::max<qint64>(total - 1, 0));
}

void MinimapView::paintEvent(QPaintEvent *event)
{
    if (!editor_)
        return;
    QPainter painter(this);
    const CodeTextView *view = editor_->textView();
    const EditorTheme &theme = view->theme();
    const QColor edge = withAlpha(theme.foreground, 0.06);
    const auto range = visibleLineRange();
    if (!range) {
        painter.fillRect(rect(), theme.background);
        painter.fillRect(QRectF(0, 0, 1, height()), edge);
        return;
    }
    // On an opaque background the image holds the background too, its bars already blended
    // over it: one copy draws both.
    const bool opaque = theme.background.alpha() == 255;
    // Mixed once per colour before the loops, because over() sets up an image and a painter on
    // each call.
    const auto barColour = [&](const QColor &c, qreal alpha) { return opaque ? over(theme.background, withAlpha(c, alpha)) : premultiplied(c, alpha); };
    EditorDocument *doc = editor_->document();
    const LineIndex &lines = doc->lines();
    const TextStorage &storage = doc->storage();
    const SyntaxHighlighter &highlighter = doc->highlighter();
    const qint64 total = lines.count();
    const qint64 textLength = storage.length();
    const qreal offset = miniOffset(total, range->first, range->second, height());
    const QRect dirty = event->rect();
    const qint64 firstLine = std::max<qint64>(qint64(std::floor((dirty.top() + offset) / lineHeight)), 0);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 to reach its lower edge.
    const qint64 lastLine = std::min<qint64>(total - 1, qint64(std::ceil((dirty.bottom() + 1 + offset) / lineHeight)));
    const QRgb plain = barColour(theme.foreground, 0.45);
    const int maxCols = int((width() - widthReserve) / charWidth);
    // Between an edit and the next scan the tokens describe the older text: only those that
    // start inside the current text are read, and their ends are cut at its end.
    std::array<std::optional<QRgb>, TokenKinds::count> colours;
    // Kinds without a theme colour stay empty here and are drawn in the plain colour.
    for (int k = 0; k < TokenKinds::count; ++k)
        if (const auto c = theme.color(TokenKind(k)))
            colours[size_t(k)] = barColour(*c, 0.75);

    // Thousands of bars of a pixel or two: one fill call each would cost far more than their
    // pixels. They are set straight into an image, rounded as the painter rounds an aliased
    // rectangle, and the image is drawn at once.
    const qreal dpr = devicePixelRatioF();
    const QRect area = dirty;
    const QSize pixels = (QSizeF(area.size()) * dpr).toSize();
    if (bars_.size() != pixels)
        bars_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    // Not QImage::fill, which hands large fills to other threads: slower for this size.
    if (opaque) {
        // At full alpha the premultiplied pixel equals the ordinary one, so no conversion is
        // needed.
        const QRgb background = theme.background.rgba();
        for (int y = 0; y < pixels.height(); ++y)
            std::fill_n(reinterpret_cast<QRgb *>(bars_.scanLine(y)), pixels.width(), background);
    } else {
        std::memset(bars_.bits(), 0, size_t(bars_.sizeInBytes()));
    }
    const qreal ox = area.left() * dpr, oy = area.top() * dpr;
    const auto fill = [&](const QRectF &r, QRgb colour) {
        const int x1 = std::max(qRound(r.left() * dpr - ox), 0), x2 = std::min(qRound(r.right() * dpr - ox), pixels.width());
        const int y1 = std::max(qRound(r.top() * dpr - oy), 0), y2 = std::min(qRound(r.bottom() * dpr - oy), pixels.height());
        for (int y = y1; y < y2; ++y)
            std::fill(reinterpret_cast<QRgb *>(bars_.scanLine(y)) + x1, reinterpret_cast<QRgb *>(bars_.scanLine(y)) + std::max(x1, x2), colour);
    };

    for (qint64 j = firstLine; maxCols > 0 && j <= lastLine; ++j) {
        const TextRange line = lines.range(j, textLength);
        if (line.length <= 0)
            continue;
        const qreal y = j * lineHeight - offset;
        // Every unit advances the column by at least one, so this prefix always suffices and a
        // huge line is never read whole.
        const QString units = storage.text(TextRange(line.location, std::min<qint64>(line.length, 2 * qint64(maxCols))));
        TokenCursor t = highlighter.tokensFrom(line.location);
        int col = 0;
        std::optional<std::pair<int, QRgb>> run; // start column and colour
        // Must run before col moves over a blank, or the bar would cover the gap.
        const auto close = [&] {
            if (run && col > run->first)
                fill(QRectF(barInset + run->first * charWidth, y, (col - run->first) * charWidth, barHeight), run->second);
            run.reset();
        };
        for (qsizetype i = 0; i < units.size() && col < maxCols; ++i) {
            const char16_t u = units.at(i).unicode();
            if (u == u' ') {
                close();
                ++col;
                continue;
            }
            if (u == u'\t') {
                close();
                // Advances to the next multiple of tabStop: column 5 goes to 8, and so does column
                // 4.
                col = col - col % tabStop + tabStop;
                continue;
            }
            const qint64 p = line.location + i;
            // The cursor only moves forward, which works because p grows along the line.
            while (t && t->start < textLength && std::min<qint64>(t->end(), textLength) <= p)
                ++t;
            QRgb colour = plain;
            if (t && t->start < textLength && p >= t->start)
                if (const auto &c = colours[size_t(t->kind)])
                    colour = *c;
            // Neighbouring tokens of one colour share a bar; a new one starts only after a blank
            // or a colour change.
            if (!run || run->second != colour) {
                close();
                run = std::make_pair(col, colour);
            }
            ++col;
        }
        // Draws the run still open at the end of the line or at the last column.
        close();
    }
    // The fill clips this to nothing when the dirty area does not touch the left edge.
    if (opaque)
        fill(QRectF(0, 0, 1, height()), over(theme.background, edge));
    // Without the ratio the image would be drawn too large on a high-density screen.
    bars_.setDevicePixelRatio(dpr);
    if (!opaque)
        painter.fillRect(rect(), theme.background);
    painter.drawImage(area.topLeft(), bars_);
    if (!opaque)
        painter.fillRect(QRectF(0, 0, 1, height()), edge);
    // Painted last so that it tints the bars. Two visible lines would be 5.2 high and are widened
    // to the minimum of 8.
    painter.fillRect(QRectF(0, range->first * lineHeight - offset, width(), std::max(range->second * lineHeight, minimumBandHeight)),
                     withAlpha(theme.foreground, dragging_ ? 0.14 : 0.08));
}

void MinimapView::scrollTo(qreal y)
{
    if (!editor_)
        return;
    if (const auto target = targetLine(y))
        editor_->textView()->scrollToLine(*target);
    // Needed even when the text does not scroll, since a press also darkens the band.
    update();
}

void MinimapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    scrollTo(event->position().y());
}

void MinimapView::mouseMoveEvent(QMouseEvent *event)
{
    // Checks the button as well as the flag, so a drag whose release never arrived does not go on.
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        scrollTo(event->position().y());
}

void MinimapView::mouseReleaseEvent(QMouseEvent *)
{
    // Repaints the band in its lighter shade.
    dragging_ = false;
    update();
}

void MinimapView::wheelEvent(QWheelEvent *event)
{
    if (!editor_)
        return;
    // The text view scrolls; the minimap follows it.
    QWidget *target = editor_->textView()->viewport();
    // The local position must be in the viewport's coordinates, so it is mapped again from the
    // global one.
    QWheelEvent copy(target->mapFromGlobal(event->globalPosition()), event->globalPosition(), event->pixelDelta(),
                     event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                     event->source());
    QApplication::sendEvent(target, &copy);
    // Keeps the event from going on to the parent widget as well.
    event->accept();
}
