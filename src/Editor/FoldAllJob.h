#pragma once
// "Plegar todo" over many regions, worked out on a worker: the regions of the text as the
// highlighter last scanned it (from copies of its folds as scanned and a snapshot of that text,
// whose lines the worker indexes itself), the ones to fold among them, and the text a view hides
// with those. The outermost ones ("Plegar todo") are packed as the walk over the lines finds
// them, never listed plain beside the packed list. The caller lands the result on the main thread, and only on the text and scan it
// was made from.
//
// Invariants: the work runs once, on the worker or on the main thread (`finish`), whichever
// claims it first; the result is read on the main thread only once the work is done; the
// copies and the snapshot it read are let go by then.
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Editor/HiddenText.h"
#include "Syntax/FoldList.h"
#include "Syntax/SyntaxHighlighter.h"

class FoldAllJob
{
public:
    struct Result {
        FoldList folded;    // in order of their starts
        HiddenText hidden;              // what a view hides with them, its lines counted
    };
    using Worker = std::function<void(std::function<void()> job)>;

    // Folding over at least this many regions as scanned goes to a worker; fewer are worked out
    // at once (no visible delay). Tests lower it.
    static inline size_t workerFrom = 100000;
    // Runs the work; an empty one restores the default, a queue of its own. Tests hold the work
    // with one of theirs.
    static void setWorker(Worker worker);

    // Starts the work on `source` for `level` (none: the outermost); `done` runs on the main
    // thread once the worker has finished it (not when `finish` did).
    FoldAllJob(SyntaxHighlighter::FoldSource source, std::optional<int> level, std::function<void()> done);
    ~FoldAllJob();
    FoldAllJob(const FoldAllJob &) = delete;
    FoldAllJob &operator=(const FoldAllJob &) = delete;

    std::optional<int> level() const { return level_; }
    // The result: worked out here when no worker has begun it, else waited for.
    Result &finish();

    // The regions `level` folds among `regions` (one a line, by start, as the highlighter
    // lists them), in a text of `length` units; chosen in place.
    static void choose(std::vector<FoldRegion> &regions, std::optional<int> level, qint64 length);
    // The same, in any order, into a new list, in the order given.
    static std::vector<FoldRegion> regionsToFold(const std::vector<FoldRegion> &regions, std::optional<int> level);

private:
    struct State;
    std::shared_ptr<State> state_;
    std::optional<int> level_;
};
