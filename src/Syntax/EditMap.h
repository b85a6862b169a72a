#pragma once
// The edits made to a text since one of its versions, kept as the stretches of that version
// they replaced: what lies between the stretches is the same text, moved. Tokens and folds found
// in that version are read in the current text through it. A token keeps the parts of it that
// lie outside every replaced stretch, moved; what was typed inside it is not part of it (a letter
// typed into a keyword makes a name, a quote typed into a string ends it), so it stays plain
// until a scan of the new text says what it is. A fold whose start or end was replaced is gone.
//
// Invariants: stretches are ascending and neither overlap nor touch, in the old text and in the
// current one; each one's new start is its old start moved by the edits before it. There are at
// most `maxStretches`: past that they merge into one, which leaves the text between them plain.
#include "Syntax/FoldList.h"
#include "Syntax/Token.h"

#include <QtGlobal>

#include <algorithm>
#include <optional>
#include <vector>

class EditMap
{
public:
    // [oldFrom, oldTo) of the old text is [newFrom, newTo) of the current one.
    struct Stretch {
        qint64 oldFrom = 0;
        qint64 oldTo = 0;
        qint64 newFrom = 0;
        qint64 newTo = 0;
        bool operator==(const Stretch &) const = default;
    };
    static constexpr size_t maxStretches = 64;

    bool empty() const { return stretches_.empty(); }
    void clear() { stretches_.clear(); }
    const std::vector<Stretch> &stretches() const { return stretches_; }

    // Records that [location, location + removed) of the current text became `inserted` units.
    void add(qint64 location, qint64 removed, qint64 inserted);

    // Where the old text lies for a current offset: the start of the replaced stretch (its end
    // with `after`) when the offset lies inside what replaced it.
    qint64 toOld(qint64 offset, bool after = false) const;

    // Calls `piece(from, to)`, in current offsets and in order, for each part of [start, end) of
    // the old text that lies outside every replaced stretch.
    template <typename Piece> void pieces(qint64 start, qint64 end, Piece &&piece) const
    {
        size_t j = firstEndingAfter(start);
        qint64 at = start;
        qint64 delta = deltaBefore(j);
        for (; j < stretches_.size() && stretches_[j].oldFrom < end; ++j) {
            const Stretch &s = stretches_[j];
            if (s.oldFrom > at)
                piece(at + delta, s.oldFrom + delta);
            at = std::max(at, s.oldTo);
            delta = s.newTo - s.oldTo;
        }
        if (at < end)
            piece(at + delta, end + delta);
    }

    // An old offset in the current text: the start of what replaced it when it lay inside a
    // replaced stretch, before what was inserted right there. Never decreases as `offset` grows.
    qint64 moved(qint64 offset) const;

    // The farthest an old offset lies to the right in the current text (0 when none moves
    // right): every offset moves by the delta of the edits before it, or of the stretch it ends.
    qint64 maxShift() const
    {
        qint64 most = 0;
        for (const Stretch &s : stretches_)
            most = std::max(most, s.newTo - s.oldTo);
        return most;
    }

    // A fold of the old text in the current one: text put at its start or its end falls inside
    // it. None when its start or its end lay inside a replaced stretch.
    std::optional<FoldRegion> fold(FoldRegion f) const;
    // The same for a list ordered by start, in place, the order kept and the folds that are
    // gone left out. Those starting past every edit only move by the edits' delta, without a
    // lookup: a large file has millions of them.
    void moveFolds(std::vector<FoldRegion> &folds) const;
    // The same for a packed list: blocks that lie wholly before every edit stay as they are,
    // those past them move by their first start.
    void moveFolds(FoldList &folds) const;

    // The replaced stretch that holds all of [start, end) of the old text, if one does: what
    // lies inside it has no part in the current text.
    const Stretch *holding(qint64 start, qint64 end) const;

private:
    // The first stretch whose old end lies after `offset`.
    size_t firstEndingAfter(qint64 offset) const;
    qint64 deltaBefore(size_t j) const { return j == 0 ? 0 : stretches_[j - 1].newTo - stretches_[j - 1].oldTo; }
    // An old offset in the current text, none inside a replaced stretch; `after` puts it past
    // what was inserted right there.
    std::optional<qint64> toNew(qint64 offset, bool after) const;

    std::vector<Stretch> stretches_;
};
