#include "Editor/ColourRuns.h"

#include <algorithm>
#include <iterator>

#include "Editor/BaseTextViewLayout.h"
#include "Text/PackedChanges.h"

using BaseTextViewDetail::mapOffset;

size_t ColourRuns::Block::firstEndingAfter(qint64 offset) const
{
    return size_t(std::partition_point(runs.begin(), runs.end(), [&](const Run &r) { return base + r.end <= offset; })
                  - runs.begin());
}

size_t ColourRuns::firstBlockEndingAfter(qint64 offset) const
{
    return size_t(std::partition_point(blocks_.begin(), blocks_.end(), [&](const Block &b) { return b.last() <= offset; })
                  - blocks_.begin());
}

size_t ColourRuns::firstBlockStartingFrom(qint64 offset) const
{
    return size_t(std::partition_point(blocks_.begin(), blocks_.end(), [&](const Block &b) { return b.first() < offset; })
                  - blocks_.begin());
}

size_t ColourRuns::size() const
{
    size_t n = 0;
    for (const Block &b : blocks_)
        n += b.runs.size();
    return n;
}

std::vector<ColourRuns::Run> ColourRuns::runs() const
{
    std::vector<Run> out;
    out.reserve(size());
    for (const Block &b : blocks_)
        for (size_t i = 0; i < b.runs.size(); ++i)
            out.push_back(b.absolute(i));
    return out;
}

void ColourRuns::putBlocks(size_t from, size_t to, const std::vector<Run> &runs)
{
    std::vector<Block> made;
    made.reserve((runs.size() + blockRuns_ - 1) / blockRuns_);
    for (size_t i = 0; i < runs.size(); i += blockRuns_) {
        Block b;
        b.base = runs[i].start;
        const size_t n = std::min(blockRuns_, runs.size() - i);
        b.runs.reserve(n);
        for (size_t k = i; k < i + n; ++k)
            b.runs.push_back(Run{runs[k].start - b.base, runs[k].end - b.base, runs[k].value});
        made.push_back(std::move(b));
    }
    const auto at = blocks_.erase(blocks_.begin() + std::ptrdiff_t(from), blocks_.begin() + std::ptrdiff_t(to));
    blocks_.insert(at, std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
}

void ColourRuns::replaceSpan(qint64 s, qint64 e, const std::vector<Run> &fresh, TextRange *changed)
{
    const size_t i0 = firstBlockEndingAfter(s);
    const size_t i1 = std::max(i0, firstBlockStartingFrom(e));
    // The runs there now, cut to [s, e), and the parts of those blocks outside it.
    std::vector<Run> before, inside, after;
    for (size_t b = i0; b < i1; ++b)
        for (size_t i = 0; i < blocks_[b].runs.size(); ++i) {
            const Run r = blocks_[b].absolute(i);
            if (r.end <= s) {
                before.push_back(r);
            } else if (r.start >= e) {
                after.push_back(r);
            } else {
                if (r.start < s)
                    before.push_back(Run{r.start, s, r.value});
                inside.push_back(Run{std::max(r.start, s), std::min(r.end, e), r.value});
                if (r.end > e)
                    after.push_back(Run{e, r.end, r.value});
            }
        }
    if (changed) {
        size_t head = 0;
        while (head < inside.size() && head < fresh.size() && inside[head] == fresh[head])
            ++head;
        if (head == inside.size() && head == fresh.size()) {
            *changed = TextRange(s, 0);
            return;
        }
        size_t tail = 0;
        while (tail < inside.size() - head && tail < fresh.size() - head
               && inside[inside.size() - 1 - tail] == fresh[fresh.size() - 1 - tail])
            ++tail;
        qint64 from = e, to = s;
        const std::vector<Run> &old = inside;
        for (const std::vector<Run> *side : {&old, &fresh})
            for (size_t i = head; i < side->size() - tail; ++i) {
                from = std::min(from, (*side)[i].start);
                to = std::max(to, (*side)[i].end);
            }
        *changed = TextRange::fromBounds(from, std::max(from, to));
    }
    if (i0 == i1) {
        if (fresh.empty())
            return;
        // Into a neighbour with room, so that single runs set one by one do not make a block each.
        if (i0 > 0 && blocks_[i0 - 1].runs.size() + fresh.size() <= 2 * blockRuns_) {
            Block &b = blocks_[i0 - 1];
            for (const Run &r : fresh)
                b.runs.push_back(Run{r.start - b.base, r.end - b.base, r.value});
            return;
        }
        if (i0 < blocks_.size() && blocks_[i0].runs.size() + fresh.size() <= 2 * blockRuns_) {
            Block &b = blocks_[i0];
            std::vector<Run> relative;
            relative.reserve(fresh.size());
            for (const Run &r : fresh)
                relative.push_back(Run{r.start - b.base, r.end - b.base, r.value});
            b.runs.insert(b.runs.begin(), relative.begin(), relative.end());
            return;
        }
        putBlocks(i0, i0, fresh);
        return;
    }
    before.insert(before.end(), fresh.begin(), fresh.end());
    before.insert(before.end(), after.begin(), after.end());
    putBlocks(i0, i1, before);
}

void ColourRuns::set(TextRange range, const std::optional<QColor> &value)
{
    if (range.length <= 0)
        return;
    std::vector<Run> fresh;
    if (value)
        fresh.push_back(Run{range.location, range.end(), *value});
    replaceSpan(range.location, range.end(), fresh, nullptr);
}

TextRange ColourRuns::replace(TextRange range, const std::vector<std::pair<TextRange, QColor>> &runs)
{
    if (range.length <= 0)
        return TextRange(range.location, 0);
    std::vector<Run> fresh;
    fresh.reserve(runs.size());
    for (const auto &[r, colour] : runs) {
        const TextRange c = r.intersection(range);
        if (!c.isEmpty())
            fresh.push_back(Run{c.location, c.end(), colour});
    }
    TextRange changed;
    replaceSpan(range.location, range.end(), fresh, &changed);
    return changed;
}

void ColourRuns::keepWithin(const TextRanges &ranges)
{
    kept_ = ranges;
    if (blocks_.empty())
        return;
    std::vector<Run> kept;
    size_t k = 0;
    for (const Block &b : blocks_)
        for (size_t i = 0; i < b.runs.size(); ++i) {
            const Run r = b.absolute(i);
            while (k < size_t(ranges.size()) && ranges[qsizetype(k)].end() <= r.start)
                ++k;
            for (size_t m = k; m < size_t(ranges.size()) && ranges[qsizetype(m)].location < r.end; ++m) {
                const TextRange &w = ranges[qsizetype(m)];
                const qint64 a = std::max(r.start, w.location), z = std::min(r.end, w.end());
                if (z > a)
                    kept.push_back(Run{a, z, r.value});
            }
        }
    rebuild(kept);
}

std::optional<QColor> ColourRuns::at(qint64 offset) const
{
    const size_t b = firstBlockEndingAfter(offset);
    if (b == blocks_.size())
        return std::nullopt;
    const Block &block = blocks_[b];
    const size_t i = block.firstEndingAfter(offset);
    if (i < block.runs.size() && block.base + block.runs[i].start <= offset)
        return block.runs[i].value;
    return std::nullopt;
}

void ColourRuns::addKept(TextRanges &ranges, qint64 from, qint64 to)
{
    if (to <= from)
        return;
    if (!ranges.isEmpty() && ranges.back().end() >= from)
        ranges.back() = TextRange::fromBounds(ranges.back().location, std::max(ranges.back().end(), to));
    else
        ranges.append(TextRange::fromBounds(from, to));
}

void ColourRuns::unkeep(TextRange range)
{
    if (range.isEmpty())
        return;
    TextRanges out;
    out.reserve(kept_.size() + 1);
    for (const TextRange &k : std::as_const(kept_)) {
        addKept(out, k.location, std::min(k.end(), range.location));
        addKept(out, std::max(k.location, range.end()), k.end());
    }
    kept_ = std::move(out);
}

void ColourRuns::moveKept(const PackedChanges &changes)
{
    if (kept_.isEmpty() || changes.empty())
        return;
    // Changes ending before a point move it by their change in length. One that reaches it takes
    // a start to where the change starts and an end past what it inserted: what was typed or
    // pasted there holds no run and reads as plain in the tokens the runs were made from, as
    // the text inside the range does that no scan changed since.
    PackedChanges::Cursor c = changes.cursor();
    const auto move = [&](qint64 p, bool end) {
        while (!c.atEnd() && c->location + c->removed < p)
            c.next();
        if (!c.atEnd() && c->location <= p)
            return c->location + c.delta() + (end ? c->inserted : 0);
        return p + c.delta();
    };
    TextRanges moved;
    moved.reserve(kept_.size());
    for (const TextRange &k : std::as_const(kept_)) {
        const qint64 from = move(k.location, false);
        addKept(moved, from, move(k.end(), true));
    }
    kept_ = std::move(moved);
}

void ColourRuns::shift(qint64 location, qint64 removed, qint64 inserted)
{
    if (!kept_.isEmpty())
        moveKept(PackedChanges(std::vector<TextChange>{TextChange{location, removed, inserted}}));
    if (blocks_.empty())
        return;
    // Blocks ending at or before the edit stay; those starting after what it removed move whole.
    const size_t ia = firstBlockEndingAfter(location);
    const size_t ib = std::max(ia, firstBlockStartingFrom(location + removed));
    for (size_t b = ib; b < blocks_.size(); ++b)
        blocks_[b].base += inserted - removed;
    if (ia == ib)
        return;
    std::vector<Run> mapped;
    for (size_t b = ia; b < ib; ++b)
        for (size_t i = 0; i < blocks_[b].runs.size(); ++i) {
            const Run r = blocks_[b].absolute(i);
            // A run grows over text typed inside it, not over text typed at its ends.
            const qint64 na = (r.start == location && removed == 0) ? r.start + inserted : mapOffset(r.start, location, removed, inserted);
            qint64 nb = (r.end == location) ? r.end : mapOffset(r.end, location, removed, inserted);
            if (r.end > location && r.end <= location + removed)
                nb = location; // the end was removed with the text
            if (nb > na)
                mapped.push_back(Run{na, nb, r.value});
        }
    putBlocks(ia, ib, mapped);
}

void ColourRuns::cut(const PackedChanges &changes)
{
    moveKept(changes);
    if (blocks_.empty() || changes.empty())
        return;
    // Blocks ending at or before the first change stay as they are.
    const size_t ia = firstBlockEndingAfter(changes.front().location);
    // The first change that ends after the place reached (an insertion at it lies before it),
    // and the change in length of those before it.
    PackedChanges::Cursor j = changes.cursor();
    bool emptied = false, grown = false;
    for (size_t b = ia; b < blocks_.size(); ++b) {
        Block &block = blocks_[b];
        while (!j.atEnd() && j->location + j->removed <= block.first())
            j.next();
        if (j.atEnd() || j->location >= block.last()) {
            // No change meets the block: it moves whole.
            block.base += j.delta();
            continue;
        }
        std::vector<Run> out;
        for (size_t i = 0; i < block.runs.size(); ++i) {
            const Run r = block.absolute(i);
            qint64 at = r.start;
            while (!j.atEnd() && j->location + j->removed <= at)
                j.next();
            PackedChanges::Cursor k = j;
            for (; !k.atEnd() && k->location < r.end; k.next()) {
                const TextChange &c = *k;
                if (c.location > at)
                    out.push_back(Run{at + k.delta(), c.location + k.delta(), r.value});
                at = std::max(at, c.location + c.removed);
            }
            if (at < r.end)
                out.push_back(Run{at + k.delta(), r.end + k.delta(), r.value});
        }
        block.runs.clear();
        if (out.empty()) {
            emptied = true;
            continue;
        }
        block.base = out.front().start;
        block.runs.reserve(out.size());
        for (const Run &r : out)
            block.runs.push_back(Run{r.start - block.base, r.end - block.base, r.value});
        grown = grown || block.runs.size() > 2 * blockRuns_;
    }
    if (emptied)
        std::erase_if(blocks_, [](const Block &b) { return b.runs.empty(); });
    if (grown)
        rebuild(runs());
}
