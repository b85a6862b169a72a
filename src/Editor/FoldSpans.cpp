#include "Editor/FoldSpans.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "Text/TextStorage.h"

std::optional<TextRange> FoldSpans::span(const FoldRegion &region, LineIndex::Walker &headers, LineIndex::Walker &ends,
                                         qint64 lineCount, qint64 n, std::pair<qint64, qint64> *hiddenLines)
{
    // A fold from an older text may no longer fit: it hides nothing.
    if (region.hideStart < 0 || region.hideStart > n || region.hideEnd < region.hideStart || lineCount == 0)
        return std::nullopt;
    const qint64 header = headers.line(region.hideStart);
    qint64 endLine = ends.line(std::min<qint64>(region.hideEnd, n));
    // A line feed at hideEnd: the next line starts right after it (read from the index, not
    // the text, which would be a tree look-up for each of millions of folds).
    if (region.hideEnd >= n || (endLine + 1 < lineCount && ends.start(endLine + 1) == region.hideEnd + 1))
        ++endLine;
    if (endLine - header <= 1)
        return std::nullopt;
    const qint64 start = headers.start(std::min(header + 1, lineCount - 1));
    const qint64 end = endLine < lineCount ? ends.start(endLine) : n;
    if (start >= end)
        return std::nullopt;
    if (hiddenLines)
        *hiddenLines = {header + 1, end >= n ? lineCount - 1 : endLine - 1};
    return TextRange::fromBounds(start, end);
}

template <typename Visit>
void FoldSpans::walkGroup(const FoldList &folds, size_t from, size_t to, LineIndex::Walker &headers, LineIndex::Walker &ends,
                          qint64 lineCount, qint64 length, Visit &&visit)
{
    // By their regions' starts the spans come by theirs: one that meets the last joins it.
    std::optional<Piece> last;
    const FoldList::Iterator end = to < folds.blockCount() ? folds.blockBegin(to) : folds.end();
    for (FoldList::Iterator it = folds.blockBegin(from); it != end; ++it) {
        std::pair<qint64, qint64> hidden;
        const auto s = span(*it, headers, ends, lineCount, length, &hidden);
        if (!s)
            continue;
        if (last && last->range.end() >= s->location) {
            last->range = last->range.united(*s);
            last->first = std::min(last->first, hidden.first);
            last->last = std::max(last->last, hidden.second);
            continue;
        }
        if (last)
            visit(*last);
        last = Piece{*s, hidden.first, hidden.second};
    }
    if (last)
        visit(*last);
}

void FoldSpans::count(const FoldList &folds, const LineIndex &lines, qint64 length)
{
    folds_ = nullptr;
    lines_ = nullptr;
    text_ = nullptr;
    cachedGroup_ = npos;
    std::vector<Tally>().swap(tallies_);
    noPending();
    const std::uint64_t known = FoldList::latestSerial();
    const size_t blocks = folds.blockCount();
    tallies_.resize(blocks);
    LineIndex::Walker headers(lines), ends(lines);
    qint64 reach = std::numeric_limits<qint64>::min();
    qint64 before = 0;
    for (size_t b = 0; b < blocks;) {
        // The group: blocks on while an earlier region ends at or after their first start.
        size_t to = b;
        for (; to < blocks && (to == b || reach >= folds.blockBase(to)); ++to) {
            reach = std::max(reach, folds.blockReachEnd(to));
            tallies_[to].serial = folds.blockSerial(to);
            tallies_[to].group = b;
        }
        const qint64 hidden = groupHiddenLines(folds, b, to, headers, ends, lines.count(), length);
        tallies_[b].lines = hidden;
        tallies_[b].before = before;
        before += hidden;
        b = to;
    }
    synced_ = folds.stamp();
    anySynced_ = true;
    known_ = known;
}

qint64 FoldSpans::groupHiddenLines(const FoldList &folds, size_t from, size_t to, LineIndex::Walker &headers,
                                   LineIndex::Walker &ends, qint64 lineCount, qint64 length)
{
    qint64 hidden = 0;
    walkGroup(folds, from, to, headers, ends, lineCount, length, [&](const Piece &p) {
        if (p.last >= p.first)
            hidden += p.last - p.first + 1;
    });
    return hidden;
}

void FoldSpans::attach(const FoldList &folds, const LineIndex &lines, const TextStorage &text)
{
    // Counted for this list as it stands (moved here from a worker, or copied): kept.
    const bool same = anySynced_ && synced_ == folds.stamp() && tallies_.size() == folds.blockCount()
                      && (tallies_.empty() || tallies_.back().serial == folds.blockSerial(folds.blockCount() - 1));
    if (!same && !follows(folds)) {
        std::vector<Tally>().swap(tallies_);
        noPending();
        anySynced_ = false;
    }
    folds_ = &folds;
    lines_ = &lines;
    text_ = &text;
    cachedGroup_ = npos;
}

qint64 FoldSpans::length() const
{
    return text_ ? text_->length() : 0;
}

bool FoldSpans::follow() const
{
    const FoldList &folds = *folds_;
    const FoldList::Change &c = folds.lastChange();
    if (!anySynced_ || c.stampBefore != synced_ || c.oldCount != tallies_.size() || c.oldEnd < c.first)
        return false;
    std::vector<Tally> &old = tallies_;
    const size_t blocks = folds.blockCount();
    const qint64 lineCount = lines_->count();
    const qint64 n = length();
    LineIndex::Walker headers(*lines_), ends(*lines_);
    // The blocks before `first` are as they were, but the group holding the last of them may
    // take in those after it: counted again from its start.
    const size_t from = c.first == 0 ? 0 : old[c.first - 1].group;
    qint64 before = from < old.size() ? beforeOf(from) : 0;
    qint64 reach = std::numeric_limits<qint64>::min();
    // Counted again up to the first group that starts with a block of the moved run, as a group
    // did before the change: from there on the groups are those counted before, moved.
    const std::ptrdiff_t added = std::ptrdiff_t(c.newEnd) - std::ptrdiff_t(c.oldEnd);
    std::vector<Tally> counted;
    size_t g = from;
    while (g < blocks) {
        if (g >= c.newEnd && reach < folds.blockBase(g)) {
            const size_t was = size_t(std::ptrdiff_t(g) - added);
            if (old[was].group == was)
                break;
        }
        size_t to = g;
        for (; to < blocks && (to == g || reach >= folds.blockBase(to)); ++to) {
            reach = std::max(reach, folds.blockReachEnd(to));
            counted.push_back(Tally{folds.blockSerial(to), 0, 0, g});
        }
        const qint64 hidden = groupHiddenLines(folds, g, to, headers, ends, lineCount, n);
        counted[g - from].lines = hidden;
        counted[g - from].before = before;
        before += hidden;
        g = to;
    }
    // Those kept move to their places, then the counted ones go in before them.
    const size_t keptFrom = size_t(std::ptrdiff_t(g) - added); // in `old`
    const qint64 moreBefore = g < blocks ? before - beforeOf(keptFrom) : 0;
    if (g < blocks && added != 0) {
        // The blocks after it have new places (a change of how many there are, seldom): every
        // tally after it written.
        for (size_t b = std::min(pendingFrom_, keptFrom); b < old.size(); ++b) {
            if (b >= pendingFrom_)
                old[b].before += pending_;
            if (b >= keptFrom) {
                old[b].group = size_t(std::ptrdiff_t(old[b].group) + added);
                old[b].before += moreBefore;
            }
        }
        noPending();
    } else if (g < blocks) {
        // The tail's sum goes aside with what was there; the tallies between where that started
        // and the tail (between this change and the one before) have theirs written in.
        const size_t aside = pending_ == 0 ? keptFrom : pendingFrom_;
        if (aside >= keptFrom) {
            for (size_t b = keptFrom; b < std::min(aside, old.size()); ++b)
                old[b].before += moreBefore;
            pendingFrom_ = aside;
        } else {
            for (size_t b = aside; b < from; ++b)
                old[b].before += pending_;
            pendingFrom_ = keptFrom;
        }
        pending_ += moreBefore;
    } else {
        // Nothing kept after the counted ones: what was aside is written in before them.
        for (size_t b = std::min(pendingFrom_, from); b < from; ++b)
            old[b].before += pending_;
        noPending();
    }
    if (counted.size() == keptFrom - from) {
        std::copy(counted.begin(), counted.end(), old.begin() + std::ptrdiff_t(from));
    } else {
        old.erase(old.begin() + std::ptrdiff_t(from), old.begin() + std::ptrdiff_t(keptFrom));
        old.insert(old.begin() + std::ptrdiff_t(from), counted.begin(), counted.end());
    }
    // The last group depends on where the text ends: counted again.
    if (g < blocks) {
        const size_t last = old.back().group;
        old[last].lines = groupHiddenLines(folds, last, blocks, headers, ends, lineCount, n);
    }
    return true;
}

void FoldSpans::sync() const
{
    if (!folds_ || (anySynced_ && synced_ == folds_->stamp()))
        return;
    const FoldList &folds = *folds_;
    // After one change of the list since the last count, only what it changed is counted.
    if (follow()) {
        synced_ = folds.stamp();
        known_ = FoldList::latestSerial();
        cachedGroup_ = npos;
        return;
    }
    const std::uint64_t known = FoldList::latestSerial();
    const size_t blocks = folds.blockCount();
    std::vector<Tally> next(blocks);
    // The groups as the list stands, by the blocks' reach alone (no look-up of lines).
    qint64 reach = std::numeric_limits<qint64>::min();
    for (size_t b = 0; b < blocks; ++b) {
        next[b].serial = folds.blockSerial(b);
        next[b].group = b == 0 || reach < folds.blockBase(b) ? b : next[b - 1].group;
        reach = std::max(reach, folds.blockReachEnd(b));
    }
    // A group keeps its count when its blocks are those of one group counted before, in the
    // same order and alone in it. Blocks kept whole keep their order: one walk of the old
    // tallies finds them.
    const std::vector<Tally> &old = tallies_;
    size_t at = 0;      // in `old`, where the next kept block is looked for
    bool lost = !anySynced_;
    LineIndex::Walker headers(*lines_), ends(*lines_);
    const qint64 lineCount = lines_->count();
    const qint64 n = length();
    qint64 before = 0;
    for (size_t g = 0; g < blocks;) {
        size_t to = g + 1;
        while (to < blocks && next[to].group == g)
            ++to;
        std::optional<size_t> first; // where the group's first block was
        bool same = !lost && to < blocks; // the last group is always counted again
        for (size_t b = g; b < to; ++b) {
            const std::uint64_t serial = next[b].serial;
            if (lost || serial > known_) {
                same = false;
                continue;
            }
            while (at < old.size() && old[at].serial != serial)
                ++at;
            if (at == old.size()) {
                lost = true; // not where it should be: everything after is counted again
                same = false;
                continue;
            }
            if (b == g)
                first = at;
            else if (!first || at != *first + (b - g))
                same = false;
            ++at;
        }
        if (same)
            same = first && old[*first].group == *first && (*first + (to - g) == old.size() || old[*first + (to - g)].group == *first + (to - g));
        const qint64 hidden = same ? old[*first].lines : groupHiddenLines(folds, g, to, headers, ends, lineCount, n);
        next[g].lines = hidden;
        next[g].before = before;
        before += hidden;
        g = to;
    }
    tallies_.swap(next);
    noPending();
    synced_ = folds.stamp();
    anySynced_ = true;
    known_ = known;
    cachedGroup_ = npos;
}

size_t FoldSpans::groupEnd(size_t group) const
{
    size_t to = group + 1;
    while (to < tallies_.size() && tallies_[to].group == group)
        ++to;
    return to;
}

size_t FoldSpans::groupAt(qint64 offset) const
{
    size_t lo = 0, hi = tallies_.size();
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (folds_->blockBase(mid) <= offset)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo == 0 ? npos : tallies_[lo - 1].group;
}

const std::vector<FoldSpans::Piece> &FoldSpans::pieces(size_t group) const
{
    if (cachedGroup_ == group && cachedStamp_ == synced_)
        return cached_;
    cached_.clear();
    LineIndex::Walker headers(*lines_), ends(*lines_);
    walkGroup(*folds_, group, groupEnd(group), headers, ends, lines_->count(), length(),
              [&](const Piece &p) { cached_.push_back(p); });
    cachedGroup_ = group;
    cachedStamp_ = synced_;
    return cached_;
}

std::optional<FoldSpans::Piece> FoldSpans::pieceContaining(qint64 offset) const
{
    sync();
    if (tallies_.empty())
        return std::nullopt;
    // Earlier groups' spans end at or before their farthest end plus one, before this group's
    // first start: only this group's can hold the offset.
    const size_t g = groupAt(offset);
    if (g == npos)
        return std::nullopt;
    for (const Piece &p : pieces(g)) {
        if (p.range.location > offset)
            break;
        if (offset < p.range.end())
            return p;
    }
    return std::nullopt;
}

std::optional<TextRange> FoldSpans::containing(qint64 offset) const
{
    if (const auto p = pieceContaining(offset))
        return p->range;
    return std::nullopt;
}

void FoldSpans::visitFrom(qint64 offset, const std::function<bool(const TextRange &)> &visit) const
{
    sync();
    if (tallies_.empty())
        return;
    size_t g = groupAt(offset);
    if (g == npos)
        g = 0;
    while (g < tallies_.size()) {
        const size_t to = groupEnd(g);
        // Copied: a visit may ask about other groups.
        const std::vector<Piece> ranges = pieces(g);
        for (const Piece &p : ranges)
            if (p.range.end() > offset && !visit(p.range))
                return;
        g = to;
    }
}

qint64 FoldSpans::hiddenLines() const
{
    sync();
    if (tallies_.empty())
        return 0;
    const size_t last = tallies_.back().group;
    return beforeOf(last) + tallies_[last].lines;
}

qint64 FoldSpans::hiddenBefore(qint64 line) const
{
    sync();
    if (tallies_.empty() || line <= 0)
        return 0;
    if (line >= lines_->count())
        return hiddenLines();
    const size_t g = groupAt(lines_->range(line, length()).location);
    if (g == npos)
        return 0;
    qint64 n = beforeOf(g);
    for (const Piece &p : pieces(g)) {
        if (p.last < p.first)
            continue;
        if (p.first >= line)
            break;
        n += std::min(p.last, line - 1) - p.first + 1;
    }
    return n;
}

std::optional<std::pair<qint64, qint64>> FoldSpans::run(qint64 line) const
{
    if (empty() || line < 0 || line >= lines_->count())
        return std::nullopt;
    const qint64 n = length();
    const qint64 start = lines_->range(line, n).location;
    // The empty line after a final line feed hides with the range holding that line feed.
    const auto p = start == n && start > 0 ? pieceContaining(start - 1) : pieceContaining(start);
    if (p && p->first <= line && line <= p->last)
        return std::make_pair(p->first, p->last);
    return std::nullopt;
}

qint64 FoldSpans::lineAtVisibleIndex(qint64 index) const
{
    sync();
    const qint64 lastLine = lines_ ? lines_->count() - 1 : 0;
    if (tallies_.empty())
        return std::min(index, lastLine);
    // A group's header line (its first start's) shows with the hidden lines of the groups
    // before it above it, and these visible indexes grow from group to group: the groups are
    // searched by them, then one group's ranges are walked.
    const auto headerShown = [&](size_t block) {
        const size_t group = tallies_[block].group;
        return lines_->line(std::min(folds_->blockBase(group), length())) - beforeOf(group);
    };
    size_t lo = 0, hi = tallies_.size();
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (headerShown(mid) <= index)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo == 0)
        return std::min(index, lastLine);
    const size_t g = tallies_[lo - 1].group;
    qint64 hidden = beforeOf(g);
    for (const Piece &p : pieces(g)) {
        if (p.last < p.first)
            continue;
        if (p.first - hidden > index)
            break;
        hidden += p.last - p.first + 1;
    }
    return std::min(index + hidden, lastLine);
}

TextRanges FoldSpans::toList() const
{
    sync();
    TextRanges out;
    for (size_t g = 0; g < tallies_.size(); g = groupEnd(g))
        for (const Piece &p : pieces(g))
            out.append(p.range);
    return out;
}

size_t FoldSpans::bytes() const
{
    return tallies_.capacity() * sizeof(Tally) + cached_.capacity() * sizeof(Piece);
}
