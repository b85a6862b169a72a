/*
 * Lays out the text of a scrolling view, leaving out hidden ranges, and converts between text
 * offsets, rows and viewport points. Layout is lazy: piece() builds a QTextLayout for a line, or
 * for part of a very long one, and keeps it in layouts_ until an invalidation drops it. The scroll
 * position is topLine_ with topOffset_, and the vertical scroll bar mirrors that line's index
 * among the visible lines. visibleLines() walks down from there, and hit testing and caret
 * rectangles build on its result. After a change of hidden text or width, layouts must be
 * invalidated before the scroll bars are updated, because clamping the top can lay out lines.
 */
#include "Editor/BaseTextView.h"

#include <QFontMetricsF>
#include <QScrollBar>

#include <algorithm>

#include "Editor/BaseTextViewLayout.h"
#include "Syntax/LineIndex.h"
#include "Text/TextStorage.h"

using namespace BaseTextViewDetail;

// ---------------------------------------------------------------------------------------------
// Hidden ranges

void BaseTextView::setHiddenRanges(const TextRanges &ranges)
{
    onBatchEnded(); // ranges are in the current text
    // Ranges in order, apart and inside the text (as the folds give them) are taken as they are.
    const qint64 length = storage_->length();
    // The test between neighbours is strict, so ranges that merely touch are not ready either:
    // [0,5) and [5,8) take the slower path and come out merged as [0,8).
    bool ready = true;
    for (qsizetype i = 0; i < ranges.size() && ready; ++i)
        ready = !ranges[i].isEmpty() && ranges[i].location >= 0 && ranges[i].end() <= length
                && (i == 0 || ranges[i - 1].end() < ranges[i].location);
    HiddenText hidden;
    if (ready) {
        hidden.assign(ranges);
    } else {
        TextRanges sorted;
        for (const TextRange &r : ranges) {
            const TextRange c = r.clamped(length);
            if (!c.isEmpty())
                sorted.append(c);
        }
        sortByLocation(sorted);
        TextRanges merged;
        for (const TextRange &r : sorted) {
            // After sorting, a range can overlap or touch only the last merged one, so a single
            // pass is enough.
            if (!merged.isEmpty() && r.location <= merged.last().end())
                merged.last() = merged.last().united(r);
            else
                merged.append(r);
        }
        hidden.assign(merged);
    }
    setHiddenText(std::move(hidden));
}

// The scroll position and the caret's place are read before hidden_ is replaced, since afterwards
// the same calls would answer for the new ranges. The rest then runs in a fixed order: drop
// layouts, update the bars, restore the top, and last bring back a caret that was lost.
void BaseTextView::setHiddenText(HiddenText hidden)
{
    onBatchEnded(); // ranges are in the current text
    // The top line stays the same line, and a caret on screen stays on screen: the scroll
    // bar's value counts the lines shown before the change, which means another line after it.
    const ScrollPosition top = scrollPosition();
    const qint64 head = sels_.front().head;
    std::optional<qreal> caretY;
    if (heldCaretY_) {
        // A place recorded by holdCaretPlace() wins over measuring now, as it dates from before
        // the folds began to change.
        caretY = *heldCaretY_;
    } else if (hidden_.counted() || hidden_.empty()) {
        // (Not when the lines the old ranges hide were never counted: millions of them.)
        if (const auto caret = caretRect(head); caret && caret->top() >= 0 && caret->bottom() <= viewport()->height())
            caretY = caret->top();
    }
    heldCaretY_.reset();
    hidden_ = std::move(hidden);
    // Cached pieces have the old hidden ranges cut out of their text, so they must go before a row
    // is measured again.
    invalidateLayout();
    updateScrollBars();
    // updateScrollBars() may have moved the top, because it reads the bar's old value against the
    // new set of visible lines. Setting the saved line and offset undoes that, and clampTop() then
    // handles a top that is now hidden or too near the end.
    setTop(top.line, top.offset);
    clampTop();
    // The view moves for the caret only if the caret had a place on screen before and is no longer
    // found among the visible lines.
    if (caretY && !caretRect(head))
        keepLineAt(head, *caretY);
    viewport()->update();
    Q_EMIT viewportChanged();
}

void BaseTextView::holdCaretPlace()
{
    // Asked before each change of the folds: the first one's place holds until they land.
    if (heldCaretY_ || !hidden_.followsFolds())
        return;
    std::optional<qreal> caretY;
    // caretRect() ends up in hiddenRun(), which refreshes the hidden lines, so the caret is
    // measured only when they are counted already.
    if (hidden_.counted())
        if (const auto caret = caretRect(sels_.front().head); caret && caret->top() >= 0 && caret->bottom() <= viewport()->height())
            caretY = caret->top();
    heldCaretY_ = caretY;
}

// Scrolls so that the row holding the offset has its top near y: it walks up from that row by the
// number of rows that belong above it and makes the row it reaches the top one. If the text begins
// sooner, the row ends up higher than y; if clampTop() has to move the top up, it ends up lower.
void BaseTextView::keepLineAt(qint64 offset, qreal y)
{
    qint64 line = lineOf(offset);
    if (isLineHidden(line)) {
        // The line shown above it holds the fold that hides it.
        const qint64 before = previousVisibleLine(line);
        line = before >= 0 ? before : nextVisibleLine(line);
        if (line < 0)
            return;
        offset = lineStart(line);
    }
    Row row = rowAt(line, offset);
    // Adding 0.5 rounds to the nearest whole row. With an inset of 4 and rows of 20, y = 64 gives
    // 3.5, cut to 3 rows above.
    for (qint64 above = qint64((y - insetY_) / lineHeight_ + 0.5); above > 0; --above) {
        const auto previous = previousRow(row);
        if (!previous)
            break;
        row = *previous;
    }
    setTop(row.line, rowStart(row));
    clampTop();
}

std::optional<TextRange> BaseTextView::hiddenRangeContaining(qint64 offset) const
{
    return hidden_.containing(offset);
}

void BaseTextView::recomputeHiddenLines()
{
    hidden_.refresh(*lines_, storage_->length());
}

// The pair holds the first and last hidden line of the run around this line, both inclusive, so
// callers continue at second + 1 or first - 1. The hidden lines are refreshed on demand, which is
// why a const method needs the const_cast.
std::optional<std::pair<qint64, qint64>> BaseTextView::hiddenRun(qint64 line) const
{
    if (hidden_.empty())
        return std::nullopt;
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    return hidden_.run(line, *lines_, storage_->length());
}

bool BaseTextView::isLineHidden(qint64 line) const
{
    return hiddenRun(line).has_value();
}

qint64 BaseTextView::visibleLineCount() const
{
    if (hidden_.empty())
        return lines_->count();
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    return lines_->count() - hidden_.hiddenLines();
}

qint64 BaseTextView::visibleIndexOf(qint64 line) const
{
    if (hidden_.empty())
        return line;
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    // A hidden line counts as the next visible one: both have the same hidden lines above.
    return line - hidden_.hiddenBefore(line, *lines_, storage_->length());
}

// The way back from visibleIndexOf(). With nothing hidden, an index past the end gives the last
// line.
qint64 BaseTextView::lineAtVisibleIndex(qint64 index) const
{
    if (hidden_.empty())
        return std::min(index, lines_->count() - 1);
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    return hidden_.lineAtVisibleIndex(index, *lines_, storage_->length());
}

// Gives -1 when no visible line follows. It jumps over a whole run at a time, so a large fold
// costs one step and not one per line.
qint64 BaseTextView::nextVisibleLine(qint64 line) const
{
    qint64 next = line + 1;
    // Runs of two ranges can meet: on past each.
    while (next < lines_->count())
        if (const auto run = hiddenRun(next))
            next = run->second + 1;
        else
            break;
    return next < lines_->count() ? next : -1;
}

qint64 BaseTextView::previousVisibleLine(qint64 line) const
{
    qint64 prev = line - 1;
    while (prev >= 0)
        if (const auto run = hiddenRun(prev))
            prev = run->first - 1;
        else
            break;
    return std::max<qint64>(prev, -1);
}

// ---------------------------------------------------------------------------------------------
// Layout

qint64 BaseTextView::lineStart(qint64 line) const { return lines_->range(line, storage_->length()).location; }
qint64 BaseTextView::lineEnd(qint64 line) const { return lines_->range(line, storage_->length()).end(); }
qint64 BaseTextView::lineOf(qint64 offset) const { return lines_->line(offset); }

// windowSlices_ is renewed together with the emptied cache because piece() uses it to decide how
// many slices a piece spans, while the cache key holds just line and slice. Changed on its own, it
// would leave pieces of the old extent to be found under the same keys.
void BaseTextView::invalidateLayout()
{
    layouts_.clear();
    layoutsStale_ = false;
    windowSlices_ = windowSlices();
}

void BaseTextView::invalidateLayoutIn(TextRange range)
{
    if (!batchChanges_.empty()) {
        // Cached pieces still hold offsets from before the batch.
        invalidateLayout();
        return;
    }
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        const LineLayout &l = *it->second;
        // Both comparisons include equality, so a piece that merely touches the range goes too: a
        // piece from 10 to 20 is dropped for an empty range at 20.
        if (l.start <= range.end() && l.end() >= range.location)
            it = layouts_.erase(it);
        else
            ++it;
    }
}

// Wrapping never makes rows narrower than this, however narrow the view.
qreal BaseTextView::textWidth() const { return std::max<qreal>(100, viewport()->width() - 2 * insetX_); }

// For slices 4000 pixels wide and 1000 pixels of text width, ceil(0.25) + 2 gives 3 slices. The
// lower bound of 1 on the space width keeps the divisor from reaching zero.
qint64 BaseTextView::windowSlices() const
{
    // Enough slices to cover the viewport from any scroll position inside the first one, with
    // room for slice ends that moved back to a space.
    return qint64(std::ceil(textWidth() / (sliceUnits(wraps_) * std::max<qreal>(1, spaceWidth_)))) + 2;
}

// Lines up to longLine stay whole; longer ones are divided with rounding up. At 1000 units a
// slice, a long line of 2500 characters gives (2500 + 999) / 1000 = 3.
qint64 BaseTextView::sliceCount(qint64 lineLength) const
{
    return lineLength > longLine ? (lineLength + sliceUnits(wraps_) - 1) / sliceUnits(wraps_) : 1;
}

// Finds where a slice begins by looking back from its nominal place to just after the nearest
// space or tab. With a nominal place of 1000 and a look-back of 10, a space at 996 is index 6 of
// the text read, so i is 7 and the boundary is 997. The end of one slice is computed as the start
// of the next, so slices meet without gap or overlap.
qint64 BaseTextView::sliceBoundary(qint64 lineStart, qint64 lineLength, qint64 slice) const
{
    const qint64 n = sliceCount(lineLength);
    if (slice <= 0)
        return lineStart;
    if (slice >= n)
        return lineStart + lineLength;
    const qint64 nominal = lineStart + slice * sliceUnits(wraps_);
    const QString before = storage_->text(TextRange(nominal - sliceBreakLookBack, sliceBreakLookBack));
    for (qsizetype i = before.size(); i > 0; --i) {
        const QChar c = before.at(i - 1);
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            return nominal - sliceBreakLookBack + i;
    }
    // No space near: cut anywhere but inside a surrogate pair.
    return (!before.isEmpty() && before.back().isHighSurrogate()) ? nominal - 1 : nominal;
}

// Division gives the nominal slice, which can be one too low. If slice 1 begins at 997 instead of
// 1000, offset 998 first gives 0 and is then moved to 1. An offset at the very end of the line is
// clamped to the last slice.
qint64 BaseTextView::sliceOf(qint64 lineStart, qint64 lineLength, qint64 offset) const
{
    const qint64 n = sliceCount(lineLength);
    if (n == 1)
        return 0;
    qint64 k = std::clamp<qint64>((offset - lineStart) / sliceUnits(wraps_), 0, n - 1);
    // A boundary lies at or shortly before its nominal place, so the offset may belong to the next slice.
    if (k + 1 < n && offset >= sliceBoundary(lineStart, lineLength, k + 1))
        ++k;
    return k;
}

// The first slice of the window shown without wrapping, taken from the horizontal scroll value.
// Whole lines and wrapped text use slice 0.
qint64 BaseTextView::windowSlice(qint64 line) const
{
    const qint64 n = sliceCount(lines_->range(line, storage_->length()).length);
    if (n == 1 || wraps_)
        return 0;
    const qreal sliceWidth = sliceUnits(wraps_) * std::max<qreal>(1, spaceWidth_);
    return std::clamp<qint64>(qint64(horizontalScrollBar()->value() / sliceWidth), 0, n - 1);
}

// Finds or builds the layout of a line from the given slice on; a slice number out of range is
// clamped. Pieces are held through unique_ptr, so a returned reference survives later insertions
// into the cache, but not an invalidation.
BaseTextView::LineLayout &BaseTextView::piece(qint64 line, qint64 slice) const
{
    const TextRange r = lines_->range(line, storage_->length());
    const qint64 n = sliceCount(r.length);
    slice = std::clamp<qint64>(slice, 0, n - 1);
    auto found = layouts_.find(PieceKey{line, slice});
    if (found != layouts_.end())
        return *found->second;
    auto made = std::make_unique<LineLayout>();
    LineLayout &l = *made;
    l.line = line;
    l.lineStart = r.location;
    l.lineLength = r.length;
    l.slice = slice;
    if (n == 1) {
        l.start = r.location;
        l.length = r.length;
    } else {
        // Wrapping: one slice, whose rows follow the previous slice's. Otherwise a window of
        // slices placed at the nominal column of its first character.
        const qint64 last = wraps_ ? slice + 1 : std::min(n, slice + windowSlices_);
        l.start = sliceBoundary(r.location, r.length, slice);
        l.length = sliceBoundary(r.location, r.length, last) - l.start;
        if (!wraps_)
            l.x = (l.start - r.location) * spaceWidth_;
    }
    // Only the piece that reaches the end of its line can have a line feed, and the last line of
    // the text has none.
    l.hasLineFeed = l.endsLine() && line + 1 < lines_->count();

    // Visible pieces of the text: hidden characters take no space.
    QString display;
    TextRanges inside;
    hidden_.visitFrom(l.start, [&](const TextRange &h) {
        if (h.location >= l.end())
            return false;
        inside.append(h);
        return true;
    });
    // Segments pair stretches of the document with stretches of the display text. For a piece at
    // 100 with 20 characters and [105,110) hidden, they are {0, 0, 5} and {10, 5, 10}, and the
    // display text has 15 characters. Without hidden ranges the list stays empty, which means both
    // texts match one to one.
    if (!inside.isEmpty()) {
        qint64 pos = l.start;
        int disp = 0;
        for (const TextRange &h : std::as_const(inside)) {
            if (h.location > pos) {
                const qint64 count = h.location - pos;
                l.segments.push_back({pos - l.start, disp, int(count)});
                display += storage_->text(TextRange(pos, count));
                disp += int(count);
            }
            // A range that began before the piece gets no segment in front of it; moving pos to
            // its end skips its hidden part.
            pos = std::max(pos, h.end());
        }
        if (pos < l.end()) {
            const qint64 count = l.end() - pos;
            l.segments.push_back({pos - l.start, disp, int(count)});
            display += storage_->text(TextRange(pos, count));
        }
        // A fully hidden piece still needs one segment, as an empty list would be read as "nothing
        // hidden". This one maps display index 0 to the end of the piece.
        if (l.segments.empty())
            l.segments.push_back({l.length, 0, 0});
    } else {
        display = storage_->text(TextRange(l.start, l.length));
    }
    l.displayLength = int(display.size());

    l.layout.setText(display);
    l.layout.setFont(font_);
    QTextOption opt;
    opt.setTabStopDistance(spaceWidth_ * std::max(1, tabWidth_));
    opt.setWrapMode(wraps_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    l.layout.setTextOption(opt);
    l.layout.setCacheEnabled(true);

    // Colours of this view over the piece.
    QList<QTextLayout::FormatRange> formats;
    const qint64 ls = l.start, le = l.end();
    for (int k = 0; k < 3; ++k) {
        runs_[k].forEachMeeting(ls, le, [&](const ColourRuns::Run &run) {
            const int a = displayIndex(l, std::max(run.start, ls));
            const int b = displayIndex(l, std::min(run.end, le));
            // A run that lies wholly in hidden text has both ends at the same display index and
            // needs no format.
            if (b <= a)
                return;
            QTextLayout::FormatRange f;
            f.start = a;
            f.length = b - a;
            if (k == int(TemporaryAttribute::Foreground))
                f.format.setForeground(run.value);
            else if (k == int(TemporaryAttribute::Background))
                f.format.setBackground(run.value);
            else {
                f.format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
                f.format.setUnderlineColor(run.value);
            }
            formats.append(f);
        });
    }
    l.layout.setFormats(formats);

    // The pre-edit text of an input method shows at the primary caret without entering the text.
    const qint64 head = sels_.front().head;
    // The pre-edit text becomes part of the cached layout, so a piece built before it changed does
    // not show it until that piece is built again.
    if (!preedit_.isEmpty() && l.shows(head)) {
        l.layout.setPreeditArea(displayIndex(l, head), preedit_);
        l.preedit = true;
    }

    // Half the difference between row height and font height goes above the text, which centres it
    // in its row. Rows sit at multiples of lineHeight_, and hit testing and caret rectangles count
    // on that.
    const qreal leading = (lineHeight_ - QFontMetricsF(font_).height()) / 2;
    l.layout.beginLayout();
    int rows = 0;
    for (;;) {
        QTextLine tl = l.layout.createLine();
        if (!tl.isValid())
            break;
        // Without wrapping, the huge width keeps the text on a single row.
        tl.setLineWidth(wraps_ ? textWidth() : 1e9);
        tl.setPosition(QPointF(0, rows * lineHeight_ + leading));
        // These widths feed widest_ below, so the horizontal scroll range reflects the lines laid
        // out so far and not the whole text.
        l.width = std::max(l.width, tl.naturalTextWidth());
        ++rows;
    }
    l.layout.endLayout();
    l.height = std::max(1, rows) * lineHeight_;
    // A long line's width is nominal: its slices are not all laid out.
    widest_ = std::max(widest_, (n > 1 && !wraps_ ? r.length * spaceWidth_ : l.width) + spaceWidth_);
    return *layouts_.emplace(PieceKey{line, slice}, std::move(made)).first->second;
}

// Prefers the window on screen when it covers the offset, so that the cached piece is used again;
// the end of the window counts only where it is also the end of the line. Other offsets get a
// piece that starts at their own slice.
BaseTextView::LineLayout &BaseTextView::pieceAt(qint64 line, qint64 offset) const
{
    const TextRange r = lines_->range(line, storage_->length());
    const qint64 n = sliceCount(r.length);
    if (n == 1)
        return piece(line, 0);
    if (!wraps_) {
        const qint64 w = windowSlice(line);
        const qint64 from = sliceBoundary(r.location, r.length, w);
        const qint64 to = sliceBoundary(r.location, r.length, std::min(n, w + windowSlices_));
        if (offset >= from && (offset < to || (offset == to && to == r.end())))
            return piece(line, w);
    }
    return piece(line, sliceOf(r.location, r.length, offset));
}

// Here x is a content coordinate, before horizontal scrolling is taken off. Outside the window
// shown, the slice is estimated from the nominal slice width.
BaseTextView::LineLayout &BaseTextView::pieceForX(qint64 line, qreal x) const
{
    const TextRange r = lines_->range(line, storage_->length());
    const qint64 n = sliceCount(r.length);
    if (n == 1 || wraps_)
        return piece(line, 0);
    LineLayout &shown = piece(line, windowSlice(line));
    if (x >= shown.x && x < shown.x + shown.length * spaceWidth_)
        return shown;
    const qreal sliceWidth = sliceUnits(wraps_) * std::max<qreal>(1, spaceWidth_);
    return piece(line, std::clamp<qint64>(qint64(x / sliceWidth), 0, n - 1));
}

// Gets back the piece a visible line came from. Its start is a slice boundary, and sliceOf() gives
// an offset on a boundary to the slice that begins there.
const BaseTextView::LineLayout &BaseTextView::layoutOf(const VisibleLine &v) const
{
    const TextRange r = lines_->range(v.line, storage_->length());
    return piece(v.line, sliceOf(r.location, r.length, v.start));
}

// A hidden offset maps to the end of the shown text before it. With segments {0, 0, 5} and {10, 5,
// 10} in a piece at 100, offset 107 stops at index 5 and offset 112 gives 5 + 2 = 7.
int BaseTextView::displayIndex(const LineLayout &l, qint64 offset) const
{
    const qint64 rel = std::clamp<qint64>(offset - l.start, 0, l.length);
    if (l.segments.empty())
        return int(rel);
    int result = 0;
    for (const LineLayout::Segment &s : l.segments) {
        if (s.docStart > rel)
            break;
        result = s.displayStart + int(std::min<qint64>(rel - s.docStart, s.length));
    }
    return result;
}

// Not an exact inverse of displayIndex(): where two segments meet, the later one wins. In the
// piece at 100 with [105,110) hidden, offset 105 maps to index 5, but index 5 maps back to 110,
// after the hidden text.
qint64 BaseTextView::documentOffset(const LineLayout &l, int displayIndex) const
{
    const int d = std::clamp(displayIndex, 0, l.displayLength);
    if (l.segments.empty())
        return l.start + d;
    const LineLayout::Segment *hit = &l.segments.front();
    for (const LineLayout::Segment &s : l.segments) {
        if (s.displayStart > d || (s.displayStart == d && s.length == 0 && &s != &l.segments.front()))
            break;
        hit = &s;
        if (d < s.displayStart + s.length)
            break;
    }
    return l.start + hit->docStart + std::min(d - hit->displayStart, hit->length);
}

qreal BaseTextView::contentX(const LineLayout &l, qint64 offset) const
{
    const int d = displayIndex(l, offset);
    const QTextLine tl = l.layout.lineForTextPosition(d);
    return l.x + (tl.isValid() ? tl.cursorToX(d) : 0);
}

// ---------------------------------------------------------------------------------------------
// Rows and the scroll position

BaseTextView::Row BaseTextView::rowAt(qint64 line, qint64 offset) const
{
    // Without wrapping a line is one row, and slice stays 0 whichever window of a long line is on
    // screen.
    if (!wraps_)
        return Row{line, 0, 0};
    const LineLayout &l = pieceAt(line, offset);
    const QTextLine tl = l.layout.lineForTextPosition(displayIndex(l, offset));
    return Row{line, l.slice, tl.isValid() ? tl.lineNumber() : 0};
}

// The row number is clamped because a row may have been taken before its piece was laid out anew
// with fewer rows.
qint64 BaseTextView::rowStart(const Row &row) const
{
    if (!wraps_)
        return lineStart(row.line);
    const LineLayout &l = piece(row.line, row.slice);
    const QTextLine tl = l.layout.lineAt(std::clamp(row.row, 0, l.rows() - 1));
    return tl.isValid() ? documentOffset(l, tl.textStart()) : l.start;
}

// Goes through the rows of a slice, then the following slices of the line, then the next visible
// line. It gives nothing after the last visible row.
std::optional<BaseTextView::Row> BaseTextView::nextRow(const Row &row) const
{
    if (wraps_) {
        const LineLayout &l = piece(row.line, row.slice);
        if (row.row + 1 < l.rows())
            return Row{row.line, row.slice, row.row + 1};
        if (!l.endsLine())
            return Row{row.line, l.slice + 1, 0};
    }
    const qint64 next = nextVisibleLine(row.line);
    if (next < 0)
        return std::nullopt;
    return Row{next, 0, 0};
}

// Mirrors nextRow(): stepping back into a slice or line lands on its last row, so that piece has
// to be laid out to count its rows.
std::optional<BaseTextView::Row> BaseTextView::previousRow(const Row &row) const
{
    if (wraps_) {
        if (row.row > 0)
            return Row{row.line, row.slice, row.row - 1};
        if (row.slice > 0) {
            const LineLayout &l = piece(row.line, row.slice - 1);
            return Row{row.line, l.slice, l.rows() - 1};
        }
    }
    const qint64 prev = previousVisibleLine(row.line);
    if (prev < 0)
        return std::nullopt;
    if (!wraps_)
        return Row{prev, 0, 0};
    const LineLayout &l = piece(prev, sliceCount(lines_->range(prev, storage_->length()).length) - 1);
    return Row{prev, l.slice, l.rows() - 1};
}

bool BaseTextView::rowBefore(const Row &a, const Row &b)
{
    if (a.line != b.line)
        return a.line < b.line;
    if (a.slice != b.slice)
        return a.slice < b.slice;
    return a.row < b.row;
}

// topLine_ and topOffset_ may be out of date after a change of text or folds. A hidden top moves
// to the next visible line, or the previous one if none follows, and an offset outside its line
// falls back to the line's start.
BaseTextView::Row BaseTextView::topRow() const
{
    qint64 line = std::clamp<qint64>(topLine_, 0, lines_->count() - 1);
    qint64 offset = topOffset_;
    if (isLineHidden(line)) {
        const qint64 next = nextVisibleLine(line);
        line = next >= 0 ? next : std::max<qint64>(0, previousVisibleLine(line));
        offset = lineStart(line);
    }
    const TextRange r = lines_->range(line, storage_->length());
    if (offset < r.location || offset > r.end())
        offset = r.location;
    return rowAt(line, offset);
}

int BaseTextView::rowsKeptBelowTop() const
{
    // Past the end, the end of the text may rise to a small margin below the top; otherwise
    // the text keeps filling the screen.
    if (scrollsPastEnd_ && viewport()->height() > pastEndMargin)
        return std::max(1, int(std::ceil((pastEndMargin - 2 * insetY_) / lineHeight_)));
    return rowsPerPage();
}

// The row itself counts as one of the rows kept. With 100 visible lines and 30 to keep, index 70
// still has room and 71 has not, which matches the scroll bar's maximum of 100 - 30. With
// wrapping, it steps at most keep - 1 rows on, so the whole text need not be laid out.
bool BaseTextView::roomBelow(const Row &row) const
{
    const int keep = rowsKeptBelowTop();
    if (!wraps_)
        return visibleLineCount() - visibleIndexOf(row.line) >= keep;
    std::optional<Row> r = row;
    for (int i = 1; i < keep; ++i) {
        r = nextRow(*r);
        if (!r)
            return false;
    }
    return true;
}

// setValue() can call scrollContentsBy(), which would take the bar's line as the new top and reset
// topOffset_ to its start, losing the row inside a wrapped line. settingScrollBar_ holds that off.
void BaseTextView::setTop(qint64 line, qint64 offset)
{
    const bool changed = line != topLine_ || offset != topOffset_;
    topLine_ = line;
    topOffset_ = offset;
    settingScrollBar_ = true;
    verticalScrollBar()->setValue(int(std::min<qint64>(visibleIndexOf(line), INT_MAX)));
    settingScrollBar_ = false;
    if (changed) {
        viewport()->update();
        Q_EMIT viewportChanged();
    }
}

// Moves the top up until enough rows lie below it, or to the first row when the text is too short.
// The second test also stores a new top when topRow() had to leave a hidden line.
void BaseTextView::clampTop()
{
    const Row top = topRow();
    Row t = top;
    while (!roomBelow(t)) {
        const auto prev = previousRow(t);
        if (!prev)
            break;
        t = *prev;
    }
    if (rowBefore(t, top) || t.line != topLine_)
        setTop(t.line, rowStart(t));
}

// Positive counts go down and negative ones up, so at most one of the loops runs. Going down stops
// before a row without enough text below it, going up at the first row.
void BaseTextView::scrollByRows(qint64 rows)
{
    Row r = topRow();
    for (qint64 i = 0; i < rows; ++i) {
        const auto next = nextRow(r);
        if (!next || !roomBelow(*next))
            break;
        r = *next;
    }
    for (qint64 i = 0; i > rows; --i) {
        const auto prev = previousRow(r);
        if (!prev)
            break;
        r = *prev;
    }
    setTop(r.line, rowStart(r));
}

// An offset in a hidden line is replaced by the start of the next visible line, or of the previous
// one at the end of the text. The target row becomes the top unless clampTop() has to move it up.
void BaseTextView::scrollToOffset(qint64 offset)
{
    offset = std::clamp<qint64>(offset, 0, storage_->length());
    qint64 line = lineOf(offset);
    if (isLineHidden(line)) {
        const qint64 next = nextVisibleLine(line);
        line = next >= 0 ? next : std::max<qint64>(0, previousVisibleLine(line));
        offset = lineStart(line);
    }
    setTop(line, rowStart(rowAt(line, offset)));
    clampTop();
}

void BaseTextView::scrollToLine(qint64 line)
{
    line = std::clamp<qint64>(line, 0, lines_->count() - 1);
    scrollToOffset(lineStart(line));
}

// ---------------------------------------------------------------------------------------------
// Geometry

std::vector<BaseTextView::VisibleLine> BaseTextView::visibleLines() const
{
    std::vector<VisibleLine> out;
    if (topLine_ < 0 || topLine_ >= lines_->count())
        return out;
    if (isLineHidden(topLine_) && nextVisibleLine(topLine_) < 0 && previousVisibleLine(topLine_) < 0)
        return out; // everything is hidden
    const Row top = topRow();
    // Pieces are listed from their first row, so the first may begin above the viewport. With the
    // top at row 2, rows of 20 and an inset of 4, y starts at -36.
    qreal y = insetY_ - top.row * lineHeight_;
    const qreal bottom = viewport()->height();
    std::optional<Row> at = Row{top.line, top.slice, 0};
    while (at && y < bottom) {
        const LineLayout &l = piece(at->line, wraps_ ? at->slice : windowSlice(at->line));
        // A wrapped long line adds one entry for each slice reached, while an unwrapped one adds
        // just its current window. The last field marks the entry that begins a line.
        out.push_back({at->line, y, l.height, l.start, l.length, !wraps_ || l.slice == 0});
        y += l.height;
        if (wraps_ && !l.endsLine()) {
            at = Row{at->line, l.slice + 1, 0};
        } else {
            const qint64 next = nextVisibleLine(at->line);
            at = next >= 0 ? std::optional<Row>(Row{next, 0, 0}) : std::nullopt;
        }
    }
    return out;
}

qint64 BaseTextView::firstVisibleLine() const { return topLine_; }

QPointF BaseTextView::textOrigin() const
{
    return QPointF(insetX_ - (wraps_ ? 0 : horizontalScrollBar()->value()), insetY_);
}

QPointF BaseTextView::lineOrigin(const VisibleLine &v) const
{
    return QPointF(textOrigin().x() + layoutOf(v).x, v.y);
}

int BaseTextView::rowsPerPage() const { return std::max(1, int((viewport()->height() - insetY_) / lineHeight_)); }

void BaseTextView::updateScrollBars()
{
    const qint64 count = visibleLineCount();
    // With wrapping a line may take many rows: the rows themselves keep the end in view.
    const qint64 max = wraps_ ? count - 1 : count - rowsKeptBelowTop();
    QScrollBar *v = verticalScrollBar();
    v->setRange(0, int(std::clamp<qint64>(max, 0, INT_MAX)));
    v->setPageStep(rowsPerPage());
    v->setSingleStep(1);
    QScrollBar *h = horizontalScrollBar();
    if (wraps_) {
        h->setRange(0, 0);
    } else {
        h->setRange(0, int(std::clamp<qreal>(widest_ + 2 * insetX_ - viewport()->width(), 0, INT_MAX)));
        h->setPageStep(viewport()->width());
        h->setSingleStep(int(spaceWidth_ * 2));
    }
    // Setting the range may have clamped the bar's value, so the top follows it. If the line is
    // the same, topOffset_ is left alone, which keeps a top row in the middle of a wrapped line.
    const qint64 line = lineAtVisibleIndex(v->value());
    if (line != topLine_) {
        topLine_ = line;
        topOffset_ = lineStart(line);
    }
    if (wraps_)
        clampTop();
}

// A purely horizontal move needs just a repaint, because visibleLines() asks windowSlice() for the
// current window.
void BaseTextView::scrollContentsBy(int, int dy)
{
    if (!settingScrollBar_ && dy != 0) {
        // The scroll bar moved by itself (dragged, clicked): its value is the top line.
        topLine_ = lineAtVisibleIndex(verticalScrollBar()->value());
        topOffset_ = lineStart(topLine_);
        if (wraps_)
            clampTop();
    }
    viewport()->update();
    if (!settingScrollBar_)
        Q_EMIT viewportChanged();
}

// A point above the text falls to the first visible line and one below it to the last; rows within
// a piece are chosen the same way. Subtracting the line's origin, which includes the piece's own
// x, gives the coordinate its layout expects.
qint64 BaseTextView::offsetAt(const QPointF &point) const
{
    const std::vector<VisibleLine> vis = visibleLines();
    if (vis.empty())
        return 0;
    const VisibleLine *v = &vis.back();
    for (const VisibleLine &c : vis)
        if (point.y() < c.y + c.height) {
            v = &c;
            break;
        }
    const LineLayout &l = layoutOf(*v);
    const QPointF local = point - lineOrigin(*v);
    QTextLine tl = l.layout.lineAt(0);
    for (int i = 0; i < l.layout.lineCount(); ++i) {
        tl = l.layout.lineAt(i);
        if (local.y() < (i + 1) * lineHeight_)
            break;
    }
    return documentOffset(l, tl.xToCursor(local.x()));
}

std::optional<QRectF> BaseTextView::caretRectIn(const VisibleLine &v, qint64 offset) const
{
    const LineLayout &l = layoutOf(v);
    if (!l.shows(offset))
        return std::nullopt;
    // The layout holds the pre-edit text at the primary caret, so the caret there moves on by its
    // position within that text.
    int d = displayIndex(l, offset);
    if (l.preedit && offset == sels_.front().head)
        d += preeditCursor_;
    const QTextLine tl = l.layout.lineForTextPosition(d);
    if (!tl.isValid())
        return std::nullopt;
    const QPointF o = lineOrigin(v);
    return QRectF(o.x() + tl.cursorToX(d), o.y() + tl.lineNumber() * lineHeight_, 2, lineHeight_);
}

// A wrapped long line can have several entries, so the search goes on until one of them shows the
// offset. The rectangle may lie partly outside the viewport, and callers that need it fully on
// screen check its top and bottom.
std::optional<QRectF> BaseTextView::caretRect(qint64 offset) const
{
    const qint64 line = lineOf(offset);
    for (const VisibleLine &v : visibleLines())
        if (v.line == line)
            if (auto r = caretRectIn(v, offset))
                return r;
    return std::nullopt;
}

// Unlike caretRect(), it always gives a rectangle, an estimated one when the offset is not on
// screen.
QRectF BaseTextView::rowRect(qint64 offset) const
{
    offset = std::clamp<qint64>(offset, 0, storage_->length());
    const qint64 line = lineOf(offset);
    const qreal width = viewport()->width();
    const std::vector<VisibleLine> vis = visibleLines();
    for (const VisibleLine &v : vis)
        if (v.line == line)
            if (auto r = caretRectIn(v, offset))
                return QRectF(0, r->y(), width, lineHeight_);
    // Off screen: every line counts one row.
    qreal y = insetY_ + (visibleIndexOf(line) - visibleIndexOf(topLine_)) * lineHeight_;
    // Below the screen, counting starts at the real bottom of the last entry, so wrapped rows on
    // screen are included. The next visible line after it gets exactly that bottom, as the index
    // difference minus 1 is 0.
    if (!vis.empty() && line > vis.back().line)
        y = vis.back().y + vis.back().height + (visibleIndexOf(line) - visibleIndexOf(vis.back().line) - 1) * lineHeight_;
    return QRectF(0, y, width, lineHeight_);
}

void BaseTextView::setLeftMargin(int width)
{
    setViewportMargins(std::max(0, width), 0, 0, 0);
}

void BaseTextView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Wrapped rows depend on the width. Unwrapped pieces do so only through the number of slices
    // in a window, so they are kept while that number stays the same.
    if (wraps_ || windowSlices() != windowSlices_)
        invalidateLayout();
    updateScrollBars();
    Q_EMIT viewportChanged();
}
