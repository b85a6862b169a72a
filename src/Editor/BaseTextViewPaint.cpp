/*
 * Draws the text area and asks for repaints of parts of it. A paint event reaches paintText once
 * for each dirty rectangle, or once for their bounds, and each call builds up layers: background,
 * the drawBeneathText hook, the lines with their selections and carets, then the drawAboveText
 * hook. updateRange and updateCarets work the other way round, turning document offsets into
 * viewport rectangles for a later paint event.
 */
#include "Editor/BaseTextView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>

#include <cmath>
#include <optional>
#include <vector>

#include "Editor/BaseTextViewLayout.h"

void BaseTextView::paintText(QPainter &painter, const QRect &clip)
{
    painter.fillRect(clip, background_);
    drawBeneathText(painter, clip);
    painter.setPen(foreground_);
    // A view that is not visible draws its carets without having focus, so long as caretOn_ is
    // set.
    const bool showCarets = caretOn_ && (hasFocus() || !isVisible());
    for (const VisibleLine &v : visibleLines()) {
        if (v.y > clip.bottom() || v.y + v.height < clip.top())
            continue;
        const LineLayout &l = layoutOf(v);
        const QPointF origin = lineOrigin(v);
        QList<QTextLayout::FormatRange> selections;
        const qint64 ls = l.start, le = l.end();
        // Selections that merely touch the piece count too, so the caret loop below can reuse
        // these indexes for a caret at either end.
        const auto [firstMet, lastMet] = selectionsMeeting(ls, le);
        for (size_t i = firstMet; i < lastMet; ++i) {
            const TextRange r = sels_[i].range();
            if (r.isEmpty())
                continue;
            const int a = displayIndex(l, std::max(r.location, ls));
            const int b = displayIndex(l, std::min(r.end(), le));
            if (b > a) {
                QTextLayout::FormatRange f;
                f.start = a;
                f.length = b - a;
                f.format.setBackground(selection_);
                selections.append(f);
            }
            // With a piece covering 0 to 5 and a selection from 3 to 6, the format covers 3 to 5
            // and this mark stands for the line feed at 5.
            if (l.hasLineFeed && r.location <= le && r.end() > le) {
                // The selected line feed: a space-wide mark after the line's text.
                const QTextLine last = l.layout.lineAt(l.layout.lineCount() - 1);
                painter.fillRect(QRectF(origin.x() + last.naturalTextWidth(), origin.y() + (l.layout.lineCount() - 1) * lineHeight_,
                                        spaceWidth_, lineHeight_),
                                 selection_);
            }
        }
        // Each line paints within its own rows: marks stacked on a letter (a hundred accents)
        // would otherwise rise over the lines above, or hang over those below.
        painter.save();
        painter.setClipRect(QRectF(0, v.y, viewport()->width(), v.height), Qt::IntersectClip);
        l.layout.draw(&painter, origin, selections);
        painter.restore();
        if (!showCarets)
            continue;
        for (size_t i = firstMet; i < lastMet; ++i) {
            const qint64 h = sels_[i].head;
            if (!l.shows(h) || (i > 0 && h == sels_[i - 1].head))
                continue;
            if (auto rect = caretRectIn(v, h))
                painter.fillRect(*rect, caret_);
        }
    }
    // Queued, so the scroll bars change after this paint rather than in the middle of it.
    if (widest_ > horizontalScrollBar()->maximum() + viewport()->width() - 2 * insetX_ && !wraps_)
        QMetaObject::invokeMethod(this, [this] { updateScrollBars(); }, Qt::QueuedConnection);
    drawAboveText(painter, clip);
}

void BaseTextView::drawBeneathText(QPainter &, const QRect &) {}
void BaseTextView::drawAboveText(QPainter &, const QRect &) {}

void BaseTextView::paintEvent(QPaintEvent *event)
{
    // Emptied before painting starts, since paintText holds references to layouts while it draws.
    if (layouts_.size() > 4000)
        layouts_.clear();
    QPainter painter(viewport());
    // A few rows far apart (a recoloured line, a caret) are painted each alone, not with all
    // the rows between them.
    const QRegion &region = event->region();
    if (region.rectCount() > 1 && region.rectCount() <= 8) {
        for (const QRect &rect : region)
            paintText(painter, rect);
        return;
    }
    paintText(painter, event->rect());
}

void BaseTextView::updateRange(TextRange range)
{
    const int width = viewport()->width();
    // Both comparisons include the ends, so an empty range at a line's end still repaints that
    // line.
    for (const VisibleLine &v : visibleLines())
        if (v.start <= range.end() && range.location <= v.start + v.length) {
            // Rounded outwards: y 10.4 and height 20.3 give top 10 and height 31 - 10 + 1 = 22.
            const int top = int(std::floor(v.y));
            viewport()->update(QRect(0, top, width, int(std::ceil(v.y + v.height)) - top + 1));
        }
}

void BaseTextView::updateCarets()
{
    const std::vector<VisibleLine> vis = visibleLines();
    if (vis.empty())
        return;
    const auto [first, last] = selectionsMeeting(vis.front().start, vis.back().start + vis.back().length);
    // Past 64 carets, one full repaint replaces working out a rectangle for each.
    if (last - first > 64) {
        viewport()->update();
        return;
    }
    for (size_t i = first; i < last; ++i)
        if (const std::optional<QRectF> r = caretRect(sels_[i].head))
            viewport()->update(r->toAlignedRect().adjusted(-2, -1, 2, 1));
}
