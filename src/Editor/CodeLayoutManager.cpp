/*
 * Works out which text a document's collapsed folds hide, and paints what lies over the text of a
 * view: a placeholder after a folded header line and symbols for invisible characters. Hidden text
 * is derived from the document's fold list, line index and storage when asked for, and is handed
 * to the caller rather than kept here. Painting and hit testing share one rectangle computation
 * based on the view's visible lines and caret positions, so a click is matched against what was
 * drawn. The searches depend on the fold list being sorted by start.
 */
#include "Editor/CodeLayoutManager.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "Editor/BaseTextView.h"
#include "Editor/EditorDocument.h"
#include "Editor/FoldSpans.h"
#include "Syntax/LineIndex.h"

namespace {

// The first collapsed region (of a list by start) that starts at `offset` or later.
FoldList::Iterator firstFrom(const FoldList &folded, qint64 offset)
{
    return folded.lowerBound(offset);
}

} // namespace

CodeLayoutManager::CodeLayoutManager(EditorDocument *document) : document_(document)
{
}

EditorDocument *CodeLayoutManager::document() const
{
    return document_;
}

std::optional<TextRange> CodeLayoutManager::hiddenSpan(const FoldRegion &region, const LineIndex &lines, const TextStorage &text)
{
    LineIndex::Walker walker(lines);
    return FoldSpans::span(region, walker, walker, lines.count(), text.length());
}

HiddenText CodeLayoutManager::hiddenText() const
{
    HiddenText out;
    if (document_ && !document_->folded().empty())
        out.follow(document_->folded(), document_->lines(), document_->storage());
    return out;
}

HiddenText CodeLayoutManager::hiddenText(const HiddenText &now) const
{
    // Counts made for another fold list would describe other regions, so they are dropped and the
    // count starts afresh; a document without folds needs no counts at all.
    if (!document_ || document_->folded().empty() || !now.follows(document_->folded()))
        return hiddenText();
    // What it counted for blocks the list still has stays counted.
    HiddenText out = now;
    out.follow(document_->folded(), document_->lines(), document_->storage());
    return out;
}

HiddenText CodeLayoutManager::hiddenText(const FoldList &byStart, const LineIndex &lines, qint64 length)
{
    HiddenText out;
    if (!byStart.empty())
        out.countFolds(byStart, lines, length);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Placeholders

namespace {

// The placeholder of a header line whose text ends at `end`, in the piece `v` that shows it.
std::optional<QRectF> placeholderIn(const BaseTextView &view, const BaseTextView::VisibleLine &v, qint64 end)
{
    // A piece that cannot place a caret at `end` yields nothing, and the callers then go on to the
    // next visible piece, which matters when a header line is shown in several.
    const auto caret = view.caretRectIn(v, end);
    if (!caret)
        return std::nullopt;
    const QFontMetricsF fm(view.textFont());
    // Centred in the row but not above its top: ascent plus descent of 15.2 gives a height of 18,
    // so a row of 22 puts it 2 down, while a row of 16 leaves it at the top.
    const qreal height = std::ceil(fm.ascent() + fm.descent()) + 2;
    const qreal row = view.lineHeight();
    return QRectF(caret->x() + 6, caret->y() + std::max<qreal>(0, (row - height) / 2), CodeLayoutManager::placeholderWidth, height);
}

} // namespace

std::optional<QRectF> CodeLayoutManager::placeholderRect(const FoldRegion &region, const BaseTextView &view) const
{
    if (!document_)
        return std::nullopt;
    const qint64 n = document_->storage().length();
    // A region outside the current text has no header line to look up, so it is rejected before
    // the line index is asked.
    if (region.hideStart < 0 || region.hideStart > n)
        return std::nullopt;
    const LineIndex &lines = document_->lines();
    const qint64 header = lines.line(region.hideStart);
    const qint64 end = lines.range(header, n).end();
    // Matches the test in drawPlaceholders: a header that ends at offset 0 gets no placeholder
    // there, so it must not be clickable either.
    if (end == 0)
        return std::nullopt;
    for (const BaseTextView::VisibleLine &v : view.visibleLines())
        if (v.line == header)
            if (auto r = placeholderIn(view, v, end))
                return r;
    return std::nullopt;
}

std::optional<FoldRegion> CodeLayoutManager::placeholderAt(const QPointF &point, const BaseTextView &view) const
{
    if (!document_ || document_->folded().empty())
        return std::nullopt;
    const auto vis = view.visibleLines();
    if (vis.empty())
        return std::nullopt;
    const LineIndex &lines = document_->lines();
    const qint64 n = document_->storage().length();
    // Only the regions whose headers are on screen, out of perhaps millions.
    const FoldList &folded = document_->folded();
    // The binary search skips regions that start above the first visible line, and the order by
    // start lets the loop stop at the first header below the last one. The cost thus follows what
    // is on screen, not the size of the list.
    for (auto it = firstFrom(folded, lines.start(vis.front().line)); it != folded.end(); ++it) {
        const FoldRegion &f = *it;
        if (f.hideStart < 0 || f.hideStart > n)
            continue;
        const qint64 header = lines.line(f.hideStart);
        if (header > vis.back().line)
            break;
        if (header < vis.front().line)
            continue;
        const auto rect = placeholderRect(f, view);
        const qreal m = placeholderHitMargin;
        // The margin widens the target on each side, so a placeholder 26 wide takes clicks over
        // 30.
        if (rect && rect->adjusted(-m, -m, m, m).contains(point))
            return f;
    }
    return std::nullopt;
}

void CodeLayoutManager::drawPlaceholders(const BaseTextView &view, QPainter &painter, const QRect &clip) const
{
    if (!document_ || document_->folded().empty())
        return;
    // The document keeps them by start: each line on screen finds its own by a search.
    const FoldList &folded = document_->folded();
    const LineIndex &lines = document_->lines();
    const qint64 n = document_->storage().length();
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(10);
    const QFontMetricsF fm(font);
    const QString dots = QString(QChar(0x22EF));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    for (const BaseTextView::VisibleLine &v : view.visibleLines()) {
        if (v.y > clip.bottom() || v.y + v.height < clip.top())
            continue;
        const TextRange line = lines.range(v.line, n);
        if (line.end() == 0)
            continue; // an empty first line has no room for one
        // The first region that starts within the line is enough: several folds sharing a header
        // line show one placeholder between them. A start equal to the line's end still belongs to
        // this line.
        const auto it = firstFrom(folded, line.location);
        if (it == folded.end() || it->hideStart > line.end())
            continue;
        const auto rect = placeholderIn(view, v, line.end());
        if (!rect)
            continue;
        QPainterPath path;
        path.addRoundedRect(*rect, 4, 4);
        painter.fillPath(path, withAlpha(theme.foreground, 0.12));
        painter.setPen(QPen(withAlpha(theme.foreground, 0.35), 0.5));
        painter.drawPath(path);
        painter.setPen(withAlpha(theme.foreground, 0.7));
        const qreal w = fm.horizontalAdvance(dots);
        // drawText takes the baseline, hence the ascent added to the top of the centred text box.
        painter.drawText(QPointF(rect->center().x() - w / 2, rect->center().y() - fm.height() / 2 + fm.ascent()), dots);
    }
    painter.restore();
}

// ---------------------------------------------------------------------------------------------
// Invisibles

void CodeLayoutManager::drawInvisibles(const BaseTextView &view, QPainter &painter, const QRect &clip)
{
    const TextStorage &text = *view.textStorage();
    const LineIndex &lines = view.lineIndex();
    const QFont font = view.textFont();
    const QFontMetricsF fm(font);
    // Half the height the row has beyond the font, so symbols sit on the text's baseline: a row of
    // 20 and a font of 16 give 2.
    const qreal leading = (view.lineHeight() - fm.height()) / 2;
    const qreal space = fm.horizontalAdvance(QLatin1Char(' '));
    painter.save();
    painter.setFont(font);
    painter.setPen(theme.invisibles);
    const auto symbolFor = [](char16_t c) -> char16_t {
        switch (c) {
        case u'\t': return u'\u2192';
        case u'\n': return u'\u00AC';
        case u' ': return u'\u00B7';
        case u'\u00A0': return u'\u00B0';
        default: return 0;
        }
    };
    const auto draw = [&](const BaseTextView::VisibleLine &v, qint64 offset, char16_t c) {
        const char16_t symbol = symbolFor(c);
        if (!symbol || view.hiddenRangeContaining(offset))
            return;
        const auto at = view.caretRectIn(v, offset);
        if (!at || at->x() > clip.right() || at->y() > clip.bottom() || at->bottom() < clip.top())
            return;
        const QString s(QChar{symbol});
        qreal x = at->x();
        // Symbols for blanks are centred in the width of a space, while those for tabs and line
        // breaks stay at the left edge of their place.
        if (c == u' ' || c == u'\u00A0')
            x += (space - fm.horizontalAdvance(s)) / 2;
        painter.drawText(QPointF(x, at->y() + leading + fm.ascent()), s);
    };
    for (const BaseTextView::VisibleLine &v : view.visibleLines()) {
        if (v.y > clip.bottom() || v.y + v.height < clip.top())
            continue;
        qint64 from = v.start, to = v.start + v.length;
        if (v.length > 2000) {
            // A window of a long line: only the columns on screen.
            const qreal y = std::max<qreal>(v.y, 0) + 1;
            from = std::max(from, view.offsetAt(QPointF(clip.left(), y)) - 1);
            // One more unit on each side keeps characters cut by the clip's edges. Without this
            // window each character of a huge line would be asked for its caret rectangle.
            to = std::min(to, view.offsetAt(QPointF(clip.right(), y)) + 1);
        }
        // If the window comes out reversed, the inner max turns it into an empty range instead of
        // one of negative length.
        const QString units = text.text(TextRange::fromBounds(from, std::max(from, to)));
        for (qsizetype i = 0; i < units.size(); ++i)
            draw(v, from + i, units.at(i).unicode());
        const TextRange line = lines.range(v.line, text.length());
        // The line break lies outside the piece's own units, so it is drawn separately, by the
        // piece that reaches the line's end. The last line has none to draw.
        if (v.start + v.length == line.end() && v.line + 1 < lines.count())
            draw(v, line.end(), u'\n');
    }
    painter.restore();
}

void CodeLayoutManager::drawAboveText(const BaseTextView &view, QPainter &painter, const QRect &clip)
{
    drawPlaceholders(view, painter, clip);
    if (showInvisibles)
        drawInvisibles(view, painter, clip);
}
