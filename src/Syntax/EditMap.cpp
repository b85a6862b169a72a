/*
 * Keeps a sorted list of the stretches replaced since an old version of a text and converts
 * positions between that version and the current one by binary search. Edits enter through add in
 * current offsets, so they must be recorded in the order they were made. Between stretches a
 * position moves by newTo - oldTo of the last stretch before it, which already sums up all earlier
 * edits. The fold functions build on toNew and drop the folds whose borders cannot be placed.
 */
#include "Syntax/EditMap.h"

void EditMap::add(qint64 location, qint64 removed, qint64 inserted)
{
    if (removed == 0 && inserted == 0)
        return;
    const qint64 end = location + removed;
    // The stretches the edit meets or touches, in current offsets, become one with it.
    const auto first = size_t(std::partition_point(stretches_.begin(), stretches_.end(),
                                                   [location](const Stretch &s) { return s.newTo < location; })
                              - stretches_.begin());
    size_t last = first;
    while (last < stretches_.size() && stretches_[last].newFrom <= end)
        ++last;
    // The outer borders come from the edit or from the stretches met, whichever reach farther.
    // Take a stretch old [10, 12), new [10, 15), and an edit at 13 that removes 4 and inserts 1.
    // Its end, 17, lies past 15, so oldTo is 17 - 3 = 14; newTo is 17, then 14 once the delta of
    // -3 is added.
    Stretch merged;
    if (first < last) {
        const Stretch &a = stretches_[first];
        const Stretch &b = stretches_[last - 1];
        merged.oldFrom = location < a.newFrom ? location - deltaBefore(first) : a.oldFrom;
        merged.newFrom = std::min(location, a.newFrom);
        merged.oldTo = end > b.newTo ? end - (b.newTo - b.oldTo) : b.oldTo;
        merged.newTo = std::max(end, b.newTo);
    } else {
        merged.oldFrom = location - deltaBefore(first);
        merged.oldTo = end - deltaBefore(first);
        merged.newFrom = location;
        merged.newTo = end;
    }
    const qint64 delta = inserted - removed;
    // Until here newTo is measured before this edit; the delta brings it, and below it every later
    // stretch, to the text after the edit. Old offsets never shift.
    merged.newTo += delta;
    stretches_.erase(stretches_.begin() + std::ptrdiff_t(first), stretches_.begin() + std::ptrdiff_t(last));
    stretches_.insert(stretches_.begin() + std::ptrdiff_t(first), merged);
    for (size_t k = first + 1; k < stretches_.size(); ++k) {
        stretches_[k].newFrom += delta;
        stretches_[k].newTo += delta;
    }
    // Joining all stretches keeps the outermost borders, so offsets before the first and after the
    // last still convert exactly as before.
    if (stretches_.size() > maxStretches) {
        const Stretch all{stretches_.front().oldFrom, stretches_.back().oldTo, stretches_.front().newFrom,
                          stretches_.back().newTo};
        stretches_.assign(1, all);
    }
}

qint64 EditMap::toOld(qint64 offset, bool after) const
{
    // A stretch that is empty in the current text, a pure deletion, is passed over when the offset
    // lies on it. With old [5, 8) deleted, offset 5 gives 5 - (5 - 8) = 8, the text after the gap.
    const auto j = size_t(std::partition_point(stretches_.begin(), stretches_.end(),
                                               [offset](const Stretch &s) { return s.newTo <= offset; })
                          - stretches_.begin());
    if (j < stretches_.size() && stretches_[j].newFrom <= offset)
        return after ? stretches_[j].oldTo : stretches_[j].oldFrom;
    return offset - deltaBefore(j);
}

size_t EditMap::firstEndingAfter(qint64 offset) const
{
    return size_t(std::partition_point(stretches_.begin(), stretches_.end(),
                                       [offset](const Stretch &s) { return s.oldTo <= offset; })
                  - stretches_.begin());
}

std::optional<qint64> EditMap::toNew(qint64 offset, bool after) const
{
    // Most offsets a lookup moves lie before or after every edit.
    if (stretches_.empty() || offset < stretches_.front().oldFrom)
        return offset;
    if (offset > stretches_.back().oldTo)
        return offset + (stretches_.back().newTo - stretches_.back().oldTo);
    // The strict comparison also finds a stretch that ends exactly at the offset, which the border
    // cases below need.
    const auto j = size_t(std::partition_point(stretches_.begin(), stretches_.end(),
                                               [offset](const Stretch &s) { return s.oldTo < offset; })
                          - stretches_.begin());
    if (j == stretches_.size() || stretches_[j].oldFrom > offset)
        return offset + deltaBefore(j);
    const Stretch &s = stretches_[j];
    // A pure insertion has one old offset and two places for it. Three units put in at 7 give old
    // [7, 7), new [7, 10): the result is 7, or 10 with `after`.
    if (s.oldFrom == s.oldTo)
        return after ? s.newTo : s.newFrom;
    if (offset == s.oldFrom)
        return s.newFrom;
    if (offset == s.oldTo)
        return s.newTo;
    return std::nullopt;
}

qint64 EditMap::moved(qint64 offset) const
{
    if (const std::optional<qint64> at = toNew(offset, false))
        return *at;
    // Reached only for an offset strictly inside a stretch, so a stretch ending after it exists
    // and the index is valid.
    return stretches_[firstEndingAfter(offset)].newFrom;
}

std::optional<FoldRegion> EditMap::fold(FoldRegion f) const
{
    const std::optional<qint64> start = toNew(f.hideStart, false);
    const std::optional<qint64> end = toNew(f.hideEnd, true);
    // The last test drops folds whose text was deleted: when exactly [5, 9) is removed, both ends
    // land on 5.
    if (!start || !end || *start >= *end)
        return std::nullopt;
    return FoldRegion{std::int32_t(*start), std::int32_t(*end)};
}

const EditMap::Stretch *EditMap::holding(qint64 start, qint64 end) const
{
    const size_t j = firstEndingAfter(start);
    if (j < stretches_.size() && stretches_[j].oldFrom <= start && end <= stretches_[j].oldTo)
        return &stretches_[j];
    return nullptr;
}

void EditMap::moveFolds(std::vector<FoldRegion> &folds) const
{
    if (stretches_.empty())
        return;
    const Stretch &last = stretches_.back();
    // The binary search needs the folds ordered by start. Those from pastEdits on start after the
    // last stretch, so one delta fits them all.
    const auto pastEdits = std::partition_point(folds.begin(), folds.end(),
                                                [&last](const FoldRegion &f) { return f.hideStart <= last.oldTo; });
    // Folds that end before every edit stay as they are: only read, not written (a large file
    // has millions, and a scan delivering after each key moves them all).
    const qint64 firstEdit = stretches_.front().oldFrom;
    auto f = folds.begin();
    // The comparison is strict because a fold ending exactly at the first edit may grow by text
    // inserted there. An empty fold also stops the run, so that it reaches fold() and is dropped.
    while (f != pastEdits && f->hideEnd < firstEdit && f->hideStart < f->hideEnd)
        ++f;
    // Write position for the surviving folds. It never runs ahead of f, so no fold is overwritten
    // before it has been read.
    auto kept = f;
    for (; f != pastEdits; ++f)
        if (const std::optional<FoldRegion> moved = fold(*f))
            *kept++ = *moved;
    const auto delta = std::int32_t(last.newTo - last.oldTo);
    if (kept == f) {
        // Nothing dropped: moved in place, a pass the compiler turns into vector additions.
        bool empty = false;
        for (; f != folds.end(); ++f) {
            f->hideStart += delta;
            f->hideEnd += delta;
            empty |= f->hideStart >= f->hideEnd;
        }
        if (empty)
            folds.erase(std::remove_if(pastEdits, folds.end(), [](const FoldRegion &g) { return g.hideStart >= g.hideEnd; }),
                        folds.end());
        return;
    }
    for (; f != folds.end(); ++f)
        if (f->hideStart < f->hideEnd)
            *kept++ = FoldRegion{f->hideStart + delta, f->hideEnd + delta};
    folds.erase(kept, folds.end());
}

void EditMap::moveFolds(FoldList &folds) const
{
    if (stretches_.empty() || folds.empty())
        return;
    const Stretch &last = stretches_.back();
    const qint64 firstEdit = stretches_.front().oldFrom;
    const qint64 delta = last.newTo - last.oldTo;
    folds.rebuild([&](FoldList::Rebuild &r) {
        std::vector<FoldRegion> block;
        while (r.next() < r.blockCount()) {
            const size_t b = r.next();
            // Base and reach are consulted only for blocks that are not hollow; hollow ones go
            // down to the fold-by-fold path.
            if (!r.hollow(b) && r.base(b) > last.oldTo) {
                // This block and every one after it start past the edits.
                r.keepUpTo(r.firstHollow(), delta);
                continue;
            }
            if (!r.hollow(b) && r.reachEnd(b) < firstEdit) {
                // So do the blocks after it up to the first reaching the edits.
                r.keepUpTo(r.firstReaching(firstEdit));
                continue;
            }
            // Every fold of a block that lies inside one replaced stretch is gone (a trim or a
            // replace of the whole text leaves one over most of it).
            if (const Stretch *s = r.hollow(b) ? nullptr : holding(r.base(b), r.reachEnd(b));
                s && s->oldFrom < r.base(b) && r.reachEnd(b) < s->oldTo) {
                // Both bounds in the test are strict because toNew can still place an offset on a
                // stretch's border: a fold that covers exactly the replaced stretch can survive.
                r.drop();
                continue;
            }
            // One buffer serves every block that has to be moved fold by fold, so it is emptied
            // before each take.
            block.clear();
            r.take(block);
            for (const FoldRegion &f : block)
                if (const std::optional<FoldRegion> moved = fold(f))
                    r.add(*moved);
        }
    });
}
