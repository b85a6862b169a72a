#include "Editor/BaseTextView.h"

#include <QFontMetricsF>
#include <QScrollBar>

#include <algorithm>

#include "Editor/BaseTextViewLayout.h"
#include "Editor/TextStorage.h"
#include "Syntax/LineIndex.h"

using namespace BaseTextViewDetail;

// ---------------------------------------------------------------------------------------------
// Hidden ranges

void BaseTextView::setHiddenRanges(const TextRanges &ranges)
{
    TextRanges sorted;
    for (const TextRange &r : ranges) {
        const TextRange c = r.clamped(storage_->length());
        if (!c.isEmpty())
            sorted.append(c);
    }
    std::sort(sorted.begin(), sorted.end(), [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    TextRanges merged;
    for (const TextRange &r : sorted) {
        if (!merged.isEmpty() && r.location <= merged.last().end())
            merged.last() = merged.last().united(r);
        else
            merged.append(r);
    }
    hidden_ = merged;
    hiddenLinesDirty_ = true;
    invalidateLayout();
    updateScrollBars();
    viewport()->update();
    Q_EMIT viewportChanged();
}

std::optional<TextRange> BaseTextView::hiddenRangeContaining(qint64 offset) const
{
    auto it = std::upper_bound(hidden_.begin(), hidden_.end(), offset, [](qint64 o, const TextRange &r) { return o < r.end(); });
    if (it != hidden_.end() && it->location <= offset)
        return *it;
    return std::nullopt;
}

void BaseTextView::recomputeHiddenLines()
{
    if (!hiddenLinesDirty_)
        return;
    hiddenLinesDirty_ = false;
    hiddenLines_.clear();
    hiddenBefore_.clear();
    const qint64 len = storage_->length();
    const qint64 count = lines_->count();
    for (const TextRange &h : hidden_) {
        const qint64 a = h.location, b = h.end();
        qint64 first = lines_->line(a);
        if (lines_->start(first) < a)
            ++first;
        qint64 last;
        if (b >= len) {
            last = count - 1;
            const qint64 s = lines_->start(last);
            // The empty line after a final line feed hides only with that line feed.
            if (s < a || (s == len && !(a < s)))
                --last;
        } else {
            last = lines_->line(b) - 1;
        }
        if (first > last)
            continue;
        if (!hiddenLines_.empty() && first <= hiddenLines_.back().second + 1)
            hiddenLines_.back().second = std::max(hiddenLines_.back().second, last);
        else
            hiddenLines_.push_back({first, last});
    }
    qint64 sum = 0;
    for (const auto &iv : hiddenLines_) {
        hiddenBefore_.push_back(sum);
        sum += iv.second - iv.first + 1;
    }
}

bool BaseTextView::isLineHidden(qint64 line) const
{
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    auto it = std::upper_bound(hiddenLines_.begin(), hiddenLines_.end(), line, [](qint64 l, const std::pair<qint64, qint64> &iv) { return l < iv.first; });
    if (it == hiddenLines_.begin())
        return false;
    --it;
    return line <= it->second;
}

qint64 BaseTextView::visibleLineCount() const
{
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    qint64 hidden = hiddenLines_.empty() ? 0 : hiddenBefore_.back() + hiddenLines_.back().second - hiddenLines_.back().first + 1;
    return lines_->count() - hidden;
}

qint64 BaseTextView::visibleIndexOf(qint64 line) const
{
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    auto it = std::upper_bound(hiddenLines_.begin(), hiddenLines_.end(), line, [](qint64 l, const std::pair<qint64, qint64> &iv) { return l < iv.first; });
    if (it == hiddenLines_.begin())
        return line;
    --it;
    const size_t i = size_t(it - hiddenLines_.begin());
    if (line <= it->second)
        return it->first - hiddenBefore_[i]; // a hidden line counts as the next visible one
    return line - hiddenBefore_[i] - (it->second - it->first + 1);
}

qint64 BaseTextView::lineAtVisibleIndex(qint64 index) const
{
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    // The last interval whose first line sits at a visible index <= index.
    qint64 lo = 0, hi = qint64(hiddenLines_.size());
    while (lo < hi) {
        const qint64 mid = (lo + hi) / 2;
        if (hiddenLines_[size_t(mid)].first - hiddenBefore_[size_t(mid)] <= index)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo == 0)
        return std::min(index, lines_->count() - 1);
    const auto &iv = hiddenLines_[size_t(lo - 1)];
    return std::min(index + hiddenBefore_[size_t(lo - 1)] + (iv.second - iv.first + 1), lines_->count() - 1);
}

qint64 BaseTextView::nextVisibleLine(qint64 line) const
{
    qint64 next = line + 1;
    if (next >= lines_->count())
        return -1;
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    auto it = std::upper_bound(hiddenLines_.begin(), hiddenLines_.end(), next, [](qint64 l, const std::pair<qint64, qint64> &iv) { return l < iv.first; });
    if (it != hiddenLines_.begin() && next <= std::prev(it)->second)
        next = std::prev(it)->second + 1;
    return next < lines_->count() ? next : -1;
}

qint64 BaseTextView::previousVisibleLine(qint64 line) const
{
    qint64 prev = line - 1;
    if (prev < 0)
        return -1;
    const_cast<BaseTextView *>(this)->recomputeHiddenLines();
    auto it = std::upper_bound(hiddenLines_.begin(), hiddenLines_.end(), prev, [](qint64 l, const std::pair<qint64, qint64> &iv) { return l < iv.first; });
    if (it != hiddenLines_.begin() && prev <= std::prev(it)->second)
        prev = std::prev(it)->first - 1;
    return prev;
}

// ---------------------------------------------------------------------------------------------
// Layout

qint64 BaseTextView::lineStart(qint64 line) const { return lines_->range(line, storage_->length()).location; }
qint64 BaseTextView::lineEnd(qint64 line) const { return lines_->range(line, storage_->length()).end(); }
qint64 BaseTextView::lineOf(qint64 offset) const { return lines_->line(offset); }

void BaseTextView::invalidateLayout()
{
    layouts_.clear();
    layoutsStale_ = false;
}

qreal BaseTextView::textWidth() const { return std::max<qreal>(20, viewport()->width() - 2 * insetX_); }

BaseTextView::LineLayout &BaseTextView::layoutFor(qint64 line) const
{
    auto found = layouts_.find(line);
    if (found != layouts_.end())
        return *found->second;
    auto made = std::make_unique<LineLayout>();
    LineLayout &l = *made;
    const TextRange r = lines_->range(line, storage_->length());
    l.start = r.location;
    l.length = std::min(r.length, layoutLimit);
    l.hasLineFeed = line + 1 < lines_->count();

    // Visible pieces of the line: hidden characters take no space.
    QString display;
    auto it = std::upper_bound(hidden_.begin(), hidden_.end(), l.start, [](qint64 o, const TextRange &h) { return o < h.end(); });
    if (it != hidden_.end() && it->location < l.start + l.length) {
        qint64 pos = l.start;
        int disp = 0;
        for (; it != hidden_.end() && it->location < l.start + l.length; ++it) {
            if (it->location > pos) {
                const qint64 n = it->location - pos;
                l.segments.push_back({pos - l.start, disp, int(n)});
                display += storage_->text(TextRange(pos, n));
                disp += int(n);
            }
            pos = std::max(pos, it->end());
        }
        if (pos < l.start + l.length) {
            const qint64 n = l.start + l.length - pos;
            l.segments.push_back({pos - l.start, disp, int(n)});
            display += storage_->text(TextRange(pos, n));
        }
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

    // Colours of this view over the line.
    QList<QTextLayout::FormatRange> formats;
    const qint64 ls = l.start, le = l.start + l.length;
    for (int k = 0; k < 3; ++k) {
        const RunList &runs = runs_[k];
        auto ri = runs.upper_bound(ls);
        if (ri != runs.begin() && std::prev(ri)->second.end > ls)
            --ri;
        for (; ri != runs.end() && ri->first < le; ++ri) {
            const int a = displayIndex(l, std::max(ri->first, ls));
            const int b = displayIndex(l, std::min(ri->second.end, le));
            if (b <= a)
                continue;
            QTextLayout::FormatRange f;
            f.start = a;
            f.length = b - a;
            if (k == int(TemporaryAttribute::Foreground))
                f.format.setForeground(ri->second.value);
            else if (k == int(TemporaryAttribute::Background))
                f.format.setBackground(ri->second.value);
            else {
                f.format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
                f.format.setUnderlineColor(ri->second.value);
            }
            formats.append(f);
        }
    }
    l.layout.setFormats(formats);

    // The pre-edit text of an input method shows at the primary caret without entering the text.
    const qint64 head = sels_.front().head;
    if (!preedit_.isEmpty() && head >= l.start && head <= l.start + l.length) {
        l.layout.setPreeditArea(displayIndex(l, head), preedit_);
        l.preedit = true;
    }

    const qreal leading = (lineHeight_ - QFontMetricsF(font_).height()) / 2;
    l.layout.beginLayout();
    int rows = 0;
    for (;;) {
        QTextLine tl = l.layout.createLine();
        if (!tl.isValid())
            break;
        tl.setLineWidth(wraps_ ? textWidth() : 1e9);
        tl.setPosition(QPointF(0, rows * lineHeight_ + leading));
        l.width = std::max(l.width, tl.naturalTextWidth());
        ++rows;
    }
    l.layout.endLayout();
    l.height = std::max(1, rows) * lineHeight_;
    widest_ = std::max(widest_, l.width + spaceWidth_);
    return *layouts_.emplace(line, std::move(made)).first->second;
}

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

std::vector<BaseTextView::VisibleLine> BaseTextView::visibleLines() const
{
    std::vector<VisibleLine> out;
    qint64 line = topLine_;
    if (line < 0 || line >= lines_->count())
        return out;
    if (isLineHidden(line))
        line = nextVisibleLine(line);
    qreal y = insetY_;
    const qreal bottom = viewport()->height();
    while (line >= 0 && y < bottom) {
        const LineLayout &l = layoutFor(line);
        out.push_back({line, y, l.height});
        y += l.height;
        line = nextVisibleLine(line);
    }
    return out;
}

qint64 BaseTextView::firstVisibleLine() const { return topLine_; }

QPointF BaseTextView::lineOrigin(const VisibleLine &v) const
{
    return QPointF(insetX_ - (wraps_ ? 0 : horizontalScrollBar()->value()), v.y);
}

int BaseTextView::rowsPerPage() const { return std::max(1, int((viewport()->height() - insetY_) / lineHeight_)); }

void BaseTextView::updateScrollBars()
{
    const qint64 count = visibleLineCount();
    const qint64 max = scrollsPastEnd_ ? count - 1 : count - rowsPerPage();
    QScrollBar *v = verticalScrollBar();
    v->setRange(0, int(std::clamp<qint64>(max, 0, INT_MAX)));
    v->setPageStep(rowsPerPage());
    v->setSingleStep(1);
    QScrollBar *h = horizontalScrollBar();
    if (wraps_) {
        h->setRange(0, 0);
    } else {
        h->setRange(0, std::max(0, int(widest_) + 2 * insetX_ - viewport()->width()));
        h->setPageStep(viewport()->width());
        h->setSingleStep(int(spaceWidth_ * 2));
    }
    topLine_ = lineAtVisibleIndex(v->value());
}

void BaseTextView::scrollContentsBy(int, int)
{
    topLine_ = lineAtVisibleIndex(verticalScrollBar()->value());
    viewport()->update();
    Q_EMIT viewportChanged();
}

void BaseTextView::scrollToLine(qint64 line)
{
    verticalScrollBar()->setValue(int(visibleIndexOf(std::clamp<qint64>(line, 0, lines_->count() - 1))));
    topLine_ = lineAtVisibleIndex(verticalScrollBar()->value());
}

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
    const LineLayout &l = layoutFor(v->line);
    const QPointF local = point - lineOrigin(*v);
    QTextLine tl = l.layout.lineAt(0);
    for (int i = 0; i < l.layout.lineCount(); ++i) {
        tl = l.layout.lineAt(i);
        if (local.y() < (i + 1) * lineHeight_)
            break;
    }
    return documentOffset(l, tl.xToCursor(local.x()));
}

std::optional<QRectF> BaseTextView::caretRect(qint64 offset) const
{
    const qint64 line = lineOf(offset);
    for (const VisibleLine &v : visibleLines()) {
        if (v.line != line)
            continue;
        const LineLayout &l = layoutFor(line);
        int d = displayIndex(l, offset);
        if (l.preedit && offset == sels_.front().head)
            d += preeditCursor_;
        const QTextLine tl = l.layout.lineForTextPosition(d);
        if (!tl.isValid())
            return std::nullopt;
        const QPointF o = lineOrigin(v);
        return QRectF(o.x() + tl.cursorToX(d), o.y() + tl.lineNumber() * lineHeight_, 2, lineHeight_);
    }
    return std::nullopt;
}

void BaseTextView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (wraps_)
        invalidateLayout();
    updateScrollBars();
    Q_EMIT viewportChanged();
}
