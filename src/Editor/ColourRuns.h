#pragma once
// The colour runs of one kind that a text view lays over its text (syntax colours, highlights,
// underlines): sorted by start, apart, none empty, each a range and a colour.
//
// They are kept in blocks of a few hundred runs, each block a flat array whose offsets count
// from the block's base, the blocks in order. An edit rewrites only the block it falls in and
// moves every block after it by its base: a key costs the blocks of the runs after it, not the
// runs; a lookup halves over the blocks, then inside one. Replacing the runs of a range that
// already holds the same ones changes nothing, so a refresh that repeats the colours rewrites
// nothing and tells what did change.
#include <QColor>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "Text/TextRange.h"

class PackedChanges;

class ColourRuns
{
public:
    // `blockRuns`: the runs a block holds at most once made (tests make it tiny).
    explicit ColourRuns(size_t blockRuns = 256) : blockRuns_(std::max<size_t>(1, blockRuns)) {}

    struct Run {
        qint64 start = 0;
        qint64 end = 0;
        QColor value;
        friend bool operator==(const Run &, const Run &) = default;
    };

    bool empty() const { return blocks_.empty(); }
    size_t size() const;
    void clear()
    {
        blocks_.clear();
        kept_.clear();
    }
    // Every run in order (tests, small lists).
    std::vector<Run> runs() const;

    // Colours `range` with `value`, or leaves it without a colour; the runs around keep their
    // parts outside it.
    void set(TextRange range, const std::optional<QColor> &value);
    // Replaces the runs inside `range` with `runs` (sorted, inside `range`, apart). Gives the span
    // where the colours differ from before (an empty one when none does).
    TextRange replace(TextRange range, const std::vector<std::pair<TextRange, QColor>> &runs);
    // Drops every run, or part of one, outside `ranges` (sorted, apart), and keeps the ranges as
    // what the runs were last made for: edits move them with the runs, each taking in what is
    // typed inside it or at its ends (text that holds no run until it is coloured), so that a
    // caller can tell whether a stretch of the current text lies within what it last coloured.
    void keepWithin(const TextRanges &ranges);
    // The ranges of the last keepWithin(), moved by every edit since (sorted, apart); none after
    // clear().
    const TextRanges &keptWithin() const { return kept_; }
    // Takes `range` out of the kept ranges (the runs there stay): they no longer hold there what
    // they were kept for.
    void unkeep(TextRange range);

    // The colour at `offset`, if a run holds it.
    std::optional<QColor> at(qint64 offset) const;
    // Calls `visit(const Run &)` for each run meeting [from, to) (whole, not cut), in order.
    template <class Visit> void forEachMeeting(qint64 from, qint64 to, Visit &&visit) const
    {
        for (size_t b = firstBlockEndingAfter(from); b < blocks_.size(); ++b) {
            const Block &block = blocks_[b];
            if (block.first() >= to)
                return;
            for (size_t i = block.firstEndingAfter(from); i < block.runs.size(); ++i) {
                const Run r = block.absolute(i);
                if (r.start >= to)
                    return;
                visit(r);
            }
        }
    }

    // `removed` units at `location` became `inserted`: a run grows over text typed inside it,
    // not over text typed at its ends; what lay in removed text goes. The kept ranges move too.
    void shift(qint64 location, qint64 removed, qint64 inserted);
    // The same for replacements made at once (ascending, apart), as syntax colours take them:
    // text typed into a run is not the run's (it may end a string); a run keeps its parts
    // outside every replaced range, moved.
    void cut(const PackedChanges &changes);
    // Every run mapped by `point` (its start) and `end` (its end), both ascending functions; a
    // run left empty goes. So are the kept ranges.
    template <class Point, class End> void mapEach(Point &&point, End &&end)
    {
        TextRanges kept;
        for (const TextRange &k : std::as_const(kept_))
            addKept(kept, point(k.location), end(k.end()));
        kept_ = std::move(kept);
        std::vector<Run> mapped;
        mapped.reserve(size());
        for (const Block &block : blocks_)
            for (size_t i = 0; i < block.runs.size(); ++i) {
                const Run r = block.absolute(i);
                const qint64 a = point(r.start), b = end(r.end);
                if (b > a)
                    mapped.push_back(Run{a, b, r.value});
            }
        rebuild(mapped);
    }

private:
    struct Block {
        qint64 base = 0;
        std::vector<Run> runs; // offsets from base
        qint64 first() const { return base + runs.front().start; }
        qint64 last() const { return base + runs.back().end; }
        Run absolute(size_t i) const { return Run{base + runs[i].start, base + runs[i].end, runs[i].value}; }
        size_t firstEndingAfter(qint64 offset) const;
    };
    size_t firstBlockEndingAfter(qint64 offset) const;
    size_t firstBlockStartingFrom(qint64 offset) const;
    // Blocks made of `runs` (absolute, in order) in place of blocks [from, to).
    void putBlocks(size_t from, size_t to, const std::vector<Run> &runs);
    void rebuild(const std::vector<Run> &runs) { putBlocks(0, blocks_.size(), runs); }
    // Replaces what lies in [s, e) with `fresh` (absolute, in order, inside [s, e)); with
    // `changed` set, gives the span where the colours differ and changes nothing when none does.
    void replaceSpan(qint64 s, qint64 e, const std::vector<Run> &fresh, TextRange *changed);
    // The kept ranges moved by replacements made at once (ascending, apart).
    void moveKept(const PackedChanges &changes);
    // Appends [from, to) to ranges in order, joined with the last one where they meet or
    // overlap (edits can bring two together); an empty one is left out.
    static void addKept(TextRanges &ranges, qint64 from, qint64 to);

    // Runs a block holds at most once made; edits may grow one up to twice that before it is cut.
    size_t blockRuns_;
    std::vector<Block> blocks_;
    TextRanges kept_;
};
