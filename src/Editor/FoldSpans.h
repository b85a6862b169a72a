#pragma once
// The text a view hides for its document's collapsed folds, read from the document's list of
// folded regions when asked: "Plegar todo" folds millions of regions, and the spans they hide
// are never kept beside them, only a few numbers for each run of the list's blocks whose
// regions can meet (a group). A block starts a group unless a region of an earlier block ends
// at or after its first start. Regions of different groups hide spans apart (not even touching),
// so a group's ranges are its own regions' spans, merged where they touch or overlap, and the
// lines they hide depend only on the text from its first start to one unit past its farthest
// end, and for the last group on where the text ends.
//
// The counts follow the list by its blocks' serials. The document keeps a block whole through
// an edit only where the edit cannot change the lines its regions hide (it makes anew a block
// that reaches the edit), so a group made of the same blocks as when it was counted keeps its
// count; a group with a new block, a group whose blocks changed, and the last group are
// counted again, once the list's stamp says it changed, before the next answer. After one
// change of the list since the count (a key), what the list says that change kept at its
// front and moved whole at its end is not looked at again: only the groups between are
// counted, and those after them move, so a key costs what it changed, not the list's length.
//
// A change of the hidden lines adds to those the groups after it have before them: that sum is
// kept aside for every tally from a given one on (`pendingFrom_`, `pending_`) and written in
// only where a later change meets those tallies, so a key among millions of collapsed regions
// does not visit the tallies after it.
//
// Invariants, once synced with the list's stamp: one tally per block of the list, with its
// serial and its group's first block; a group's first tally holds the lines the group hides
// and those the groups before it hide, less `pending_` from `pendingFrom_` on; every serial of
// a block made since the last sync is above `known_`.
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Syntax/FoldList.h"
#include "Syntax/LineIndex.h"
#include "Text/TextRange.h"

class TextStorage;

class FoldSpans
{
public:
    FoldSpans() = default;

    // Counts `folds` in a text of `length` units that `lines` indexes (on any thread, from
    // copies); `attach` to the list the counts are for (or a copy of it) before asking.
    void count(const FoldList &folds, const LineIndex &lines, qint64 length);
    // From now on reads `folds` in `text`, whose lines `lines` indexes (they must outlive this
    // or be attached again). Counts made for the list as it stands are kept.
    void attach(const FoldList &folds, const LineIndex &lines, const TextStorage &text);
    bool follows(const FoldList &folds) const { return folds_ == &folds; }

    // Whether the list has no region (one that hides nothing still counts as one).
    bool empty() const { return !folds_ || folds_->empty(); }
    // Whether the counts are those of the list as it stands.
    bool counted() const { return folds_ && synced_ == folds_->stamp(); }
    void refresh() const { sync(); }

    std::optional<TextRange> containing(qint64 offset) const;
    // Calls `visit(range)` for the ranges from the first that ends after `offset`, in order,
    // while it returns true.
    void visitFrom(qint64 offset, const std::function<bool(const TextRange &)> &visit) const;
    qint64 hiddenLines() const;
    qint64 hiddenBefore(qint64 line) const;
    std::optional<std::pair<qint64, qint64>> run(qint64 line) const;
    qint64 lineAtVisibleIndex(qint64 index) const;
    TextRanges toList() const;
    size_t bytes() const;

    // The span one region hides: the whole lines from the one after its header line to the one
    // holding its end (that one too when the end is at its line break or at the end of the
    // text), with those lines (a span reaching the end hides the empty line after a final line
    // break too); none when that is not one line at least, or the region does not fit the text.
    // Its lines are found through walkers over the index, faster when regions come in order.
    static std::optional<TextRange> span(const FoldRegion &region, LineIndex::Walker &headers, LineIndex::Walker &ends,
                                         qint64 lineCount, qint64 length, std::pair<qint64, qint64> *hiddenLines = nullptr);

private:
    static constexpr size_t npos = size_t(-1);
    struct Tally {
        std::uint64_t serial = 0;
        qint64 lines = 0;  // a group's first block: the lines the group hides
        qint64 before = 0; // a group's first block: the lines the groups before it hide
        size_t group = 0;  // the group's first block
    };
    // One merged range of a group, with the whole lines it hides.
    struct Piece {
        TextRange range;
        qint64 first = 0;
        qint64 last = -1;
    };

    void sync() const;
    // Follows the list's last change when the counts are those of the list just before it
    // (false otherwise): the groups it changed counted again, those after them moved.
    bool follow() const;
    qint64 length() const;
    // The block after the last of the group starting at `group`.
    size_t groupEnd(size_t group) const;
    // The group whose first block is the last starting at or before `offset`; npos when none.
    size_t groupAt(qint64 offset) const;
    // The ranges of the group starting at `group`, as last worked out for this stamp.
    const std::vector<Piece> &pieces(size_t group) const;
    template <typename Visit>
    static void walkGroup(const FoldList &folds, size_t from, size_t to, LineIndex::Walker &headers, LineIndex::Walker &ends,
                          qint64 lineCount, qint64 length, Visit &&visit);
    // The lines the group of blocks [from, to) hides.
    static qint64 groupHiddenLines(const FoldList &folds, size_t from, size_t to, LineIndex::Walker &headers,
                                   LineIndex::Walker &ends, qint64 lineCount, qint64 length);
    std::optional<Piece> pieceContaining(qint64 offset) const;
    // The lines the groups before the group starting at `group` hide.
    qint64 beforeOf(size_t group) const { return tallies_[group].before + (group >= pendingFrom_ ? pending_ : 0); }
    void noPending() const
    {
        pendingFrom_ = npos;
        pending_ = 0;
    }

    const FoldList *folds_ = nullptr;
    const LineIndex *lines_ = nullptr;
    const TextStorage *text_ = nullptr;
    mutable std::vector<Tally> tallies_;
    mutable size_t pendingFrom_ = npos;
    mutable qint64 pending_ = 0;
    mutable std::uint64_t synced_ = 0; // the list's stamp the tallies are for
    mutable bool anySynced_ = false;
    mutable std::uint64_t known_ = 0; // the latest serial when they were counted
    // The ranges of one group: a paint asks for those of the lines on screen, one group mostly.
    mutable size_t cachedGroup_ = npos;
    mutable std::uint64_t cachedStamp_ = 0;
    mutable std::vector<Piece> cached_;
};
