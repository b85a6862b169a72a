#include "Editor/HiddenText.h"

#include <algorithm>

#include "Syntax/LineIndex.h"

void HiddenText::clear()
{
    std::vector<Block>().swap(blocks_);
    size_ = 0;
    uncounted_.clear();
    sumsStale_ = false;
    spans_.reset();
}

void HiddenText::follow(const FoldList &folds, const LineIndex &lines, const TextStorage &text)
{
    if (!spans_) {
        clear();
        spans_.emplace();
    }
    spans_->attach(folds, lines, text);
}

void HiddenText::countFolds(const FoldList &folds, const LineIndex &lines, qint64 length)
{
    clear();
    spans_.emplace();
    spans_->count(folds, lines, length);
}

void HiddenText::appendTo(std::vector<Block> &blocks, TextRange range)
{
    if (blocks.empty() || blocks.back().entries.size() >= blockSize || range.end() - blocks.back().base > qint64(UINT32_MAX)) {
        Block block;
        block.base = range.location;
        blocks.push_back(std::move(block));
    }
    Block &block = blocks.back();
    block.entries.push_back(Entry{std::uint32_t(range.location - block.base), std::uint32_t(range.length)});
}

void HiddenText::assign(const TextRanges &ranges)
{
    clear();
    blocks_.reserve(size_t(ranges.size()) / blockSize + 1);
    for (const TextRange &r : ranges)
        appendTo(blocks_, r);
    size_ = size_t(ranges.size());
    for (size_t b = 0; b < blocks_.size(); ++b)
        uncounted_.push_back(b);
    sumsStale_ = !blocks_.empty();
}

void HiddenText::append(TextRange range, qint64 lines)
{
    appendTo(blocks_, range);
    blocks_.back().lines += lines;
    ++size_;
}

void HiddenText::finish()
{
    qint64 before = 0;
    for (Block &block : blocks_) {
        block.before = before;
        before += block.lines;
    }
    sumsStale_ = false;
}

TextRanges HiddenText::toList() const
{
    if (spans_)
        return spans_->toList();
    TextRanges out;
    out.reserve(qsizetype(size_));
    for (const Block &block : blocks_)
        for (const Entry &e : block.entries)
            out.append(TextRange(block.base + e.at, e.length));
    return out;
}

size_t HiddenText::blockAt(qint64 offset) const
{
    const auto it = std::upper_bound(blocks_.begin(), blocks_.end(), offset, [](qint64 o, const Block &b) { return o < b.base; });
    return it == blocks_.begin() ? npos : size_t(it - blocks_.begin()) - 1;
}

std::optional<TextRange> HiddenText::containing(qint64 offset) const
{
    if (spans_)
        return spans_->containing(offset);
    const size_t b = blockAt(offset);
    if (b == npos)
        return std::nullopt;
    const Block &block = blocks_[b];
    const qint64 at = offset - block.base;
    const auto it = std::upper_bound(block.entries.begin(), block.entries.end(), at,
                                     [](qint64 o, const Entry &e) { return o < qint64(e.at) + e.length; });
    if (it != block.entries.end() && qint64(it->at) <= at)
        return TextRange(block.base + it->at, it->length);
    return std::nullopt;
}

void HiddenText::mark(size_t block)
{
    uncounted_.push_back(block);
    sumsStale_ = true;
}

bool HiddenText::edited(qint64 location, qint64 removed, qint64 inserted)
{
    // The document moves its folds, and drops those the edit touches, itself.
    if (spans_)
        return !spans_->empty();
    if (blocks_.empty())
        return false;
    const qint64 oldEnd = location + removed;
    const qint64 delta = inserted - removed;
    // Ranges ending at or before the edit stay; those it touches go; the rest move. Only the
    // blocks holding ranges that go are written again.
    size_t b = blockAt(location);
    if (b == npos)
        b = 0;
    const auto touched = [&](const TextRange &h) {
        return location < h.end() && (h.location < oldEnd || (removed == 0 && h.location < location));
    };
    bool dropped = false;
    std::vector<Block> rewritten;
    size_t from = b, to = b; // the blocks [from, to) are replaced by `rewritten`
    for (; to < blocks_.size(); ++to) {
        const Block &block = blocks_[to];
        bool any = false;
        for (const Entry &e : block.entries)
            if (touched(TextRange(block.base + e.at, e.length))) {
                any = true;
                break;
            }
        if (!any && to > b)
            break;
        if (!any) {
            rewritten.push_back(block);
            // Its ranges after the edit move; those before it stay.
            Block &copy = rewritten.back();
            if (location < copy.base)
                copy.base += delta;
            else
                for (Entry &e : copy.entries.edit())
                    if (location < copy.base + e.at + e.length)
                        e.at = std::uint32_t(qint64(e.at) + delta);
            continue;
        }
        dropped = true;
        std::vector<Block> kept;
        for (const Entry &e : block.entries) {
            const TextRange h(block.base + e.at, e.length);
            if (location >= h.end())
                appendTo(kept, h);
            else if (!touched(h))
                appendTo(kept, TextRange(h.location + delta, h.length));
            else
                --size_;
        }
        for (Block &k : kept)
            rewritten.push_back(std::move(k));
    }
    // A block whose first range moved keeps ranges at distances from a base that no longer
    // starts it: bases are put back on their first range.
    for (Block &block : rewritten) {
        if (block.entries.empty())
            continue;
        const std::uint32_t first = block.entries.front().at;
        if (first != 0) {
            block.base += first;
            for (Entry &e : block.entries.edit())
                e.at -= first;
        }
    }
    rewritten.erase(std::remove_if(rewritten.begin(), rewritten.end(), [](const Block &k) { return k.entries.empty(); }),
                    rewritten.end());
    const qint64 shift = qint64(rewritten.size()) - qint64(to - from);
    if (shift == 0) {
        std::move(rewritten.begin(), rewritten.end(), blocks_.begin() + qint64(from));
    } else {
        blocks_.erase(blocks_.begin() + qint64(from), blocks_.begin() + qint64(to));
        blocks_.insert(blocks_.begin() + qint64(from), std::make_move_iterator(rewritten.begin()),
                       std::make_move_iterator(rewritten.end()));
    }
    const size_t after = from + rewritten.size();
    for (size_t k = after; k < blocks_.size(); ++k)
        blocks_[k].base += delta;
    // Block indexes from before the edit would now name other blocks.
    if (shift != 0 && !uncounted_.empty()) {
        for (size_t &u : uncounted_)
            if (u >= to)
                u = size_t(qint64(u) + shift);
            else if (u >= from)
                u = from;
    }
    // The lines of a range change only with its own text, the unit before it and whether it
    // reaches the end: so the rewritten blocks, the first after them and the last.
    for (size_t k = from; k < after; ++k)
        mark(k);
    if (after < blocks_.size())
        mark(after);
    if (!blocks_.empty())
        mark(blocks_.size() - 1);
    if (blocks_.empty())
        clear();
    return dropped;
}

namespace {
// The whole lines a range hides, first to last (none: last < first), through `lines`: the line
// index itself or a walker over it, which answers ranges in order faster.
template <class Lines>
std::pair<qint64, qint64> wholeLinesHidden(qint64 a, qint64 b, Lines &lines, qint64 count, qint64 length)
{
    qint64 first = lines.line(a);
    if (lines.start(first) < a)
        ++first;
    qint64 last;
    if (b >= length) {
        last = count - 1;
        const qint64 s = lines.start(last);
        // The empty line after a final line feed hides only with that line feed.
        if (s < a || (s == length && !(a < s)))
            --last;
    } else {
        last = lines.line(b) - 1;
    }
    return {first, last};
}
}

std::pair<qint64, qint64> HiddenText::linesOf(TextRange range, const LineIndex &lines, qint64 length)
{
    return wholeLinesHidden(range.location, range.end(), lines, lines.count(), length);
}

void HiddenText::refresh(const LineIndex &lines, qint64 length)
{
    if (spans_) {
        spans_->refresh();
        return;
    }
    if (counted())
        return;
    std::sort(uncounted_.begin(), uncounted_.end());
    uncounted_.erase(std::unique(uncounted_.begin(), uncounted_.end()), uncounted_.end());
    // Ranges in order: each look-up starts where the last one ended.
    LineIndex::Walker walker(lines);
    const qint64 count = lines.count();
    for (const size_t b : uncounted_) {
        if (b >= blocks_.size())
            continue;
        Block &block = blocks_[b];
        qint64 n = 0;
        for (const Entry &e : block.entries) {
            const qint64 a = block.base + e.at;
            const auto [first, last] = wholeLinesHidden(a, a + e.length, walker, count, length);
            if (last >= first)
                n += last - first + 1;
        }
        block.lines = n;
    }
    uncounted_.clear();
    qint64 before = 0;
    for (Block &block : blocks_) {
        block.before = before;
        before += block.lines;
    }
    sumsStale_ = false;
}

qint64 HiddenText::hiddenBefore(qint64 line, const LineIndex &lines, qint64 length) const
{
    if (spans_)
        return spans_->hiddenBefore(line);
    if (blocks_.empty() || line <= 0)
        return 0;
    if (line >= lines.count())
        return hiddenLines();
    const size_t b = blockAt(lines.start(line));
    if (b == npos)
        return 0;
    const Block &block = blocks_[b];
    qint64 n = block.before;
    for (const Entry &e : block.entries) {
        const auto [first, last] = linesOf(TextRange(block.base + e.at, e.length), lines, length);
        if (last < first)
            continue;
        if (first >= line)
            break;
        n += std::min(last, line - 1) - first + 1;
    }
    return n;
}

std::optional<std::pair<qint64, qint64>> HiddenText::run(qint64 line, const LineIndex &lines, qint64 length) const
{
    if (spans_)
        return spans_->run(line);
    if (blocks_.empty() || line < 0 || line >= lines.count())
        return std::nullopt;
    const qint64 start = lines.start(line);
    // The empty line after a final line feed hides with the range holding that line feed.
    const auto h = start == length && start > 0 ? containing(start - 1) : containing(start);
    if (!h)
        return std::nullopt;
    const auto [first, last] = linesOf(*h, lines, length);
    if (first <= line && line <= last)
        return std::make_pair(first, last);
    return std::nullopt;
}

qint64 HiddenText::lineAtVisibleIndex(qint64 index, const LineIndex &lines, qint64 length) const
{
    if (spans_)
        return spans_->lineAtVisibleIndex(index);
    const qint64 lastLine = lines.count() - 1;
    // The visible index of a run's first line grows with the runs: the blocks are searched by
    // their first range's, then one block's ranges are walked.
    const auto firstShown = [&](const Block &block) {
        return linesOf(TextRange(block.base + block.entries.front().at, block.entries.front().length), lines, length).first
               - block.before;
    };
    size_t lo = 0, hi = blocks_.size();
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (firstShown(blocks_[mid]) <= index)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo == 0)
        return std::min(index, lastLine);
    const Block &block = blocks_[lo - 1];
    qint64 hidden = block.before;
    for (const Entry &e : block.entries) {
        const auto [first, last] = linesOf(TextRange(block.base + e.at, e.length), lines, length);
        if (last < first)
            continue;
        if (first - hidden > index)
            break;
        hidden += last - first + 1;
    }
    return std::min(index + hidden, lastLine);
}

size_t HiddenText::bytes() const
{
    if (spans_)
        return spans_->bytes();
    size_t n = blocks_.capacity() * sizeof(Block);
    for (const Block &block : blocks_)
        n += block.entries.bytes();
    return n;
}
