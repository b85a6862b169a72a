#include "Syntax/Rescan.h"

#include "Platform/LargeBlocks.h"
#include "Platform/PageRelease.h"
#include "Syntax/Language.h"
#include "Text/TextSnapshot.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace {
// Tokens kept by a whole scan before they go to the compact list.
constexpr size_t flushTokens = 8192;
// A whole scan of a text in one buffer packs its folds this many at a time: a large file has
// millions, which as a plain list (grown by doubling) were the largest thing held while opening.
constexpr size_t foldRun = size_t(1) << 16;

// How far a scan had come at a checkpoint, to go back to: a window of a whole scan goes on from
// there, and a stopped scan ends there. `points` is the checkpoint's index; `nodes` counts its
// own.
struct Mark {
    qsizetype pos = 0;
    size_t tokens = 0;
    size_t folds = 0;
    size_t points = 0;
    size_t nodes = 0;
};

// How many of the first `count` entries of a nest (`offsetAt(depth)`: text offsets, outermost
// first) `open` still holds where they were, `base` being the text offset of its unit 0. Offsets
// ascend and none is pushed twice, so an entry that agrees means every one below it does: a
// binary search.
template <typename OffsetAt>
size_t agreeing(size_t count, const OffsetAt &offsetAt, const OpenStack &open, qsizetype base)
{
    size_t lo = 0;
    size_t hi = std::min(count, open.size());
    while (lo < hi) {
        const size_t mid = lo + (hi - lo + 1) / 2;
        if (offsetAt(mid - 1) == base + open.offset(mid - 1))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// The nodes of what was open at a scan's checkpoint, by depth, kept as runs of entries whose
// nodes were made one after another, as a checkpoint's new entries are: a nest millions deep
// costs a few bytes a checkpoint, not a few bytes an entry. An entry's offset is its node's.
class OpenChain
{
public:
    void clear()
    {
        runs_.clear();
        size_ = 0;
    }
    size_t size() const { return size_; }
    std::uint32_t id(size_t depth) const
    {
        const auto run = std::prev(std::upper_bound(runs_.begin(), runs_.end(), depth,
                                                    [](size_t d, const Run &r) { return d < r.depth; }));
        return run->first + std::uint32_t(depth - run->depth);
    }
    // The innermost entry's node plus one; 0 with nothing open.
    std::uint32_t top() const
    {
        return size_ == 0 ? 0 : runs_.back().first + std::uint32_t(size_ - runs_.back().depth);
    }
    // Brings the chain to `point` of `checkpoints`: when the chain followed the same scan, only
    // the entries that differ are read, not the whole nest.
    void rewind(const ScanCheckpoints &checkpoints, const ScanCheckpoint &point)
    {
        // The node ids below an entry are those its node links to, so the first one that agrees
        // settles the rest. The others, innermost first, as runs of descending ids.
        std::vector<Run> missing;
        std::uint32_t node = point.top;
        size_t depth = point.depth;
        for (; depth > 0 && node != 0 && (depth > size_ || id(depth - 1) != node - 1); --depth) {
            if (!missing.empty() && missing.back().first == node)
                missing.back().first = node - 1;
            else
                missing.push_back(Run{0, node - 1});
            ++missing.back().depth; // its length, for now
            node = checkpoints.nodes[node - 1].below;
        }
        resize(depth);
        for (auto run = missing.rbegin(); run != missing.rend(); ++run)
            push(run->first, run->depth);
    }
    // Brings the chain to `open`: the entries still open keep their nodes, those opened since
    // get new ones in `out`.
    void follow(ScanCheckpoints &out, const OpenStack &open, qsizetype base)
    {
        resize(agreeing(size_, [&](size_t d) { return qint64(out.nodes[id(d)].offset); }, open, base));
        for (size_t depth = size_; depth < open.size(); ++depth)
            push(out.addNode(base + open.offset(depth), top(), open.name(depth)), 1);
    }
    // The state of the checkpoint the chain stands at (its nodes those of `checkpoints`), its
    // offsets relative to `relativeTo`, in `state`'s own room.
    void state(const ScanCheckpoints &checkpoints, const ScanCheckpoint &point, qint64 relativeTo,
               ScanState &state) const
    {
        state.flags = point.flags;
        state.keyword = point.keyword;
        // Cleared first: what it held is of no use, and growing would copy it. Depths come in
        // order, so entries are appended rather than zeroed and then written.
        state.open.clear();
        state.open.reserve(size_);
        state.names.clear();
        const bool named = !checkpoints.nodeNames.empty();
        forEach([&](size_t, std::uint32_t node) {
            state.open.push_back(qsizetype(checkpoints.nodes[node].offset - relativeTo));
            if (named)
                if (const std::optional<std::u16string_view> n = checkpoints.name(node))
                    state.names.append(*n).push_back(u'\0');
        });
    }

private:
    // Entries from `depth` up to the next run's (or the chain's end) have the nodes from `first` on.
    struct Run {
        size_t depth;
        std::uint32_t first;
    };
    void resize(size_t count)
    {
        while (!runs_.empty() && runs_.back().depth >= count)
            runs_.pop_back();
        size_ = std::min(size_, count);
    }
    // `count` entries on top, with the nodes from `first` on.
    void push(std::uint32_t first, size_t count)
    {
        if (size_ == 0 || top() != first)
            runs_.push_back(Run{size_, first});
        size_ += count;
    }
    template <typename Visit> void forEach(const Visit &visit) const
    {
        for (size_t r = 0; r < runs_.size(); ++r) {
            const size_t end = r + 1 < runs_.size() ? runs_[r + 1].depth : size_;
            for (size_t d = runs_[r].depth; d < end; ++d)
                visit(d, runs_[r].first + std::uint32_t(d - runs_[r].depth));
        }
    }

    std::vector<Run> runs_;
    size_t size_ = 0;
};

// Appends to `to` (empty) the first `points` checkpoints of `from` and its first `nodes` nodes.
void copyPrefix(ScanCheckpoints &to, const ScanCheckpoints &from, size_t points, size_t nodes)
{
    to.points.assign(from.points.begin(), from.points.begin() + std::ptrdiff_t(points));
    to.nodes.clear();
    to.nodes.append(from.nodes, nodes);
    if (!from.nodeNames.empty()) {
        to.nodeNames.assign(from.nodeNames.begin(), from.nodeNames.begin() + std::ptrdiff_t(nodes));
        to.names = from.names;
        to.keepNodes(nodes);
    }
}

// The first node opened at or after `offset`.
size_t nodesBefore(const ScanCheckpoints &checkpoints, qint64 offset)
{
    return checkpoints.nodes.partitionPoint([offset](const OpenNode &n) { return n.offset < offset; });
}

// Follows one outermost scan over a buffer whose unit 0 is the text's unit `base`.
class Watcher : public ScanObserver
{
public:
    qsizetype base = 0;
    qsizetype spacing = 4096;
    ScanCheckpoints *out = nullptr;
    // What was open at the last checkpoint recorded in `out`.
    OpenChain chain;
    // Whole scans: the compact list the tokens move to, and deliveries of the first screen.
    TokenList *sink = nullptr;
    const std::atomic<qint64> *wanted = nullptr;
    const TokenDelivery *deliver = nullptr;
    // Rescans: the old checkpoints and the edit; set `met` on meeting one of them. `start` is
    // what was open where the rescan started, as old's nodes.
    const ScanCheckpoints *old = nullptr;
    TextEdit edit;
    qint64 delta = 0;
    OpenChain startNest;
    bool windowAtEnd = false;
    size_t oldIndex = 0;
    bool met = false;
    qsizetype meetAt = 0;
    // Set from outside: the scan is no longer wanted. It ends only once it has handed over what
    // is on screen: stopped before, the next scan would start over and be stopped in turn.
    const std::atomic<bool> *stop = nullptr;
    bool handedOver = false;
    bool stopped = false;
    // Whole scans in windows of a text that goes on past the window: only checkpoints whose
    // lookahead stayed inside it are sure. `sure` is the last sure one recorded.
    bool windowed = false;
    std::optional<Mark> sure;
    // What the scan before this buffer looked at (text offsets): part of every later checkpoint.
    qint64 lookaheadFloor = -1;
    // Whole scans of one buffer, asked to pack their folds: the runs packed so far, each in
    // order. The folds before a sure checkpoint stay whatever comes, so they go into a run there.
    std::vector<FoldList> *foldRuns = nullptr;

    void wholeScan(ScanCheckpoints &points, TokenList &tokens, const std::atomic<qint64> *want,
                   const TokenDelivery &delivery, qsizetype every, const std::atomic<bool> *stopFlag)
    {
        out = &points;
        sink = &tokens;
        wanted = want;
        deliver = &delivery;
        spacing = every;
        stop = stopFlag;
    }

    // Before a buffer is scanned. `resumed`: it goes on from the last checkpoint in `out`, at its
    // unit `at`, which is not recorded again.
    void start(std::optional<qsizetype> resumed = std::nullopt, size_t folds = 0, size_t tokens = 0)
    {
        nextRecord = resumed ? *resumed + spacing : 0;
        lastEnd = -1;
        sure.reset();
        if (resumed)
            sure = Mark{*resumed, tokens, folds, out->points.size() - 1, out->nodes.size()};
        updateNext();
    }

    bool reached(SyntaxScanner &frame, qsizetype pos, const ScanView &state) override
    {
        if (stop && handedOver && stop->load(std::memory_order_relaxed)) {
            stopped = true;
            return true;
        }
        const bool gap = frame.tokens.empty() ? lastEnd < pos : frame.tokens.back().end() < pos;
        if (old) {
            while (oldIndex < old->points.size() && target(oldIndex) < pos)
                ++oldIndex;
            if (oldIndex < old->points.size() && target(oldIndex) == pos) {
                if (gap && (windowAtEnd || frame.lookahead < frame.n) && sameState(state, old->points[oldIndex])) {
                    met = true;
                    meetAt = pos;
                    // The meeting place's entries get nodes: the old checkpoints after it take them.
                    chain.follow(*out, state.open, base);
                    return true;
                }
                ++oldIndex;
            }
        }
        if (pos >= nextRecord && gap) {
            const bool recordable = base + pos <= std::numeric_limits<std::int32_t>::max();
            // In a window, tokens leave only at a sure checkpoint that a next window can go on from.
            const bool settled = !windowed || (recordable && (windowAtEnd || frame.lookahead < frame.n));
            if (sink && settled && frame.tokens.size() >= flushTokens)
                flush(frame);
            if (sink && settled && deliver && *deliver && wanted) {
                const qint64 want = wanted->load(std::memory_order_relaxed);
                if (want >= 0 && base + pos >= want && want > delivered) {
                    flush(frame);
                    (*deliver)(std::exchange(*sink, TokenList()), base + pos);
                    delivered = base + pos;
                    handedOver = true;
                }
            }
            if (recordable) {
                record(frame, pos, state);
                if (settled) {
                    if (foldRuns && frame.folds.size() >= foldRun)
                        packRun(frame.folds);
                    sure = Mark{pos, frame.tokens.size(), frame.folds.size(), out->points.size() - 1, out->nodes.size()};
                }
            }
            nextRecord = pos + spacing;
        }
        updateNext();
        return false;
    }

    void flush(SyntaxScanner &frame)
    {
        if (frame.tokens.empty())
            return;
        lastEnd = frame.tokens.back().end();
        if (base != 0)
            for (Token &t : frame.tokens)
                t.start = std::int32_t(t.start + base);
        sink->append(frame.tokens);
        frame.tokens.clear();
    }

private:
    qint64 target(size_t k) const { return old->points[k].pos + delta - base; }

    // The folds found so far as a run of their own, in the stable order sortFolds gives; the
    // list keeps its room for the next ones.
    void packRun(std::vector<FoldRegion> &folds)
    {
        std::stable_sort(folds.begin(), folds.end(), [](const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; });
        foldRuns->emplace_back(folds);
        folds.clear();
    }

    void updateNext()
    {
        next = nextRecord;
        if (old && oldIndex < old->points.size())
            next = std::min<qsizetype>(next, std::max<qsizetype>(target(oldIndex), 0));
    }

    // An old open offset in the new text, or -1 inside the edit.
    qint64 moved(qint64 p) const
    {
        if (p < edit.prefix)
            return p;
        if (p >= edit.oldLength - edit.suffix)
            return p + delta;
        return -1;
    }

    bool sameState(const ScanView &state, const ScanCheckpoint &point) const
    {
        const size_t depth = state.open.size();
        if (state.flags != point.flags || state.keyword != point.keyword || depth != point.depth)
            return false;
        // Below the lowest depth this scan went down to, it holds what was open at its start; the
        // old scan held the same there when it kept the start's node at that depth. Above it,
        // entries are compared one by one.
        const size_t low =
            agreeing(startNest.size(), [this](size_t d) { return qint64(old->nodes[startNest.id(d)].offset); }, state.open, base);
        std::uint32_t node = point.top;
        for (size_t d = depth; d-- > low;) {
            if (node == 0)
                return false;
            const OpenNode &n = old->nodes[node - 1];
            if (moved(n.offset) != base + state.open.offset(d) || old->name(node - 1) != state.open.name(d))
                return false;
            node = n.below;
        }
        if (low > 0 ? node != startNest.id(low - 1) + 1 : node != 0)
            return false;
        // Whether the innermost brace or element gets a fold depends on whether its close comes
        // right at its start (`{}`, `<p></p>`) or later: at a place where it could come next, the
        // edit may have changed that, so the scans go on alike only from a later place.
        if (depth > 0) {
            const qint64 innermost = old->nodes[point.top - 1].offset;
            const auto adjacent = [](qint64 open, qint64 at) { return open == at || open + 1 == at; };
            if (adjacent(innermost, point.pos) || adjacent(base + state.open.offset(depth - 1), point.pos + delta))
                return false;
        }
        return true;
    }

    void record(const SyntaxScanner &frame, qsizetype pos, const ScanView &state)
    {
        chain.follow(*out, state.open, base);
        ScanCheckpoint point;
        point.pos = std::int32_t(base + pos);
        point.lookahead = std::int32_t(std::max(lookaheadFloor, frame.lookahead < 0 ? -1 : base + frame.lookahead));
        point.top = chain.top();
        point.depth = std::uint32_t(state.open.size());
        point.keyword = state.keyword;
        point.flags = state.flags;
        out->points.push_back(point);
    }

    qsizetype nextRecord = 0;
    qsizetype lastEnd = -1;
    qint64 delivered = -1; // text offset
};

// The end of the line holding `from` (just past its line feed), or the end of the text.
qint64 lineEndAfter(TextReader &reader, qint64 from)
{
    const qint64 length = reader.length();
    for (qint64 p = std::max<qint64>(from, 0); p < length; ++p)
        if (reader.at(p) == u'\n')
            return p + 1;
    return length;
}

// `end`, or past the low surrogate when `end` would part a surrogate pair.
qint64 outsidePair(TextReader &reader, qint64 end)
{
    if (end > 0 && end < reader.length() && reader.at(end - 1).isHighSurrogate() && reader.at(end).isLowSurrogate())
        return end + 1;
    return end;
}

// Where a window of a whole scan that starts at or before `after` ends: just past the last line
// feed in [after, end), else past the first one from `end` on (at `end` itself when the scanner
// records what it reads within lines), else at the end of the text.
qint64 nextWindowEnd(const TextSnapshot &text, TextReader &reader, qint64 after, qint64 end, bool midLine)
{
    if (end >= reader.length())
        return reader.length();
    // Back from `end` a piece at a time: a window usually ends a line or so after its last line
    // feed, and one of a text without line feeds is read through whole.
    TextSnapshot::Window window;
    for (qint64 at = end; at > after;) {
        qint64 pieceStart = 0;
        const QStringView piece = text.pieceAt(at - 1, &pieceStart, window);
        const qint64 from = std::max(after, pieceStart);
        const qsizetype k = piece.sliced(from - pieceStart, at - from).lastIndexOf(u'\n');
        if (k >= 0)
            return from + k + 1;
        at = from;
    }
    return midLine ? outsidePair(reader, end) : lineEndAfter(reader, end);
}

// How far a window of a whole scan that starts at `from` with `depth` entries open reaches
// before it ends at a line: `window` units, or the rest of the piece holding `from` when that
// is more (its units need no copy), or four units per open entry when that is more still. A
// window goes on from its last sure checkpoint in that checkpoint's state, which costs a pass
// over what is open: a deep nest in many pieces is passed over less often as it grows, and
// its copy stays smaller than the nest's own entries. A window that leaves its piece for one
// that holds those four units per entry by itself stops `window` units into it: the next
// window reads that piece in place, and copying more would cost without saving a pass.
qint64 windowReach(const TextSnapshot &text, qint64 from, qint64 window, std::uint32_t depth)
{
    const qint64 nest = 4 * qint64(depth);
    qint64 reach = from + std::max<qint64>({window, 1, nest});
    if (from < text.length()) {
        qint64 pieceStart = 0;
        TextSnapshot::Window widened;
        const qint64 pieceLength = text.pieceAt(from, &pieceStart, widened).size();
        const qint64 pieceEnd = pieceStart + pieceLength;
        if (reach > pieceEnd && pieceEnd < text.length()) {
            qint64 nextStart = 0;
            const QStringView next = text.pieceAt(pieceEnd, &nextStart, widened);
            if (next.size() >= nest)
                reach = std::min(reach, pieceEnd + std::max<qint64>(window, 1));
        }
        reach = std::max(reach, pieceEnd);
    }
    return reach;
}
}

bool readsAheadWithinLines(const Language &language)
{
    switch (language.kind.tag) {
    case LanguageKind::Case::code: return language.kind.code != nullptr;
    case LanguageKind::Case::markup:
    case LanguageKind::Case::css: return true;
    case LanguageKind::Case::plain:
    case LanguageKind::Case::markdown:
    case LanguageKind::Case::ini:
    case LanguageKind::Case::yaml:
    case LanguageKind::Case::diff: return false;
    }
    return false;
}

std::vector<std::uint32_t> ScanCheckpoints::chain(const ScanCheckpoint &point) const
{
    std::vector<std::uint32_t> ids(point.depth);
    std::uint32_t node = point.top;
    for (size_t d = ids.size(); d-- > 0 && node != 0; node = nodes[node - 1].below)
        ids[d] = node - 1;
    return ids;
}

std::optional<std::u16string_view> ScanCheckpoints::name(std::uint32_t node) const
{
    if (node >= nodeNames.size() || nodeNames[node].length == noName)
        return std::nullopt;
    return std::u16string_view(names).substr(nodeNames[node].start, nodeNames[node].length);
}

std::uint32_t ScanCheckpoints::addNode(qint64 offset, std::uint32_t below, std::optional<std::u16string_view> name)
{
    const auto id = std::uint32_t(nodes.size());
    nodes.push_back(OpenNode{std::int32_t(offset), below});
    if (name && nodeNames.size() < id)
        nodeNames.resize(id, NodeName{0, noName});
    if (name) {
        nodeNames.push_back(NodeName{std::uint32_t(names.size()), std::uint32_t(name->size())});
        names.append(*name);
    } else if (!nodeNames.empty()) {
        nodeNames.push_back(NodeName{0, noName});
    }
    return id;
}

void ScanCheckpoints::keepNodes(size_t count)
{
    nodes.resize(std::min(nodes.size(), count));
    if (nodeNames.empty())
        return;
    nodeNames.resize(std::min(nodeNames.size(), count));
    size_t end = 0;
    for (size_t k = nodeNames.size(); k-- > 0;) {
        if (nodeNames[k].length != noName) {
            end = nodeNames[k].start + nodeNames[k].length;
            break;
        }
    }
    names.resize(end);
}

ScanState ScanCheckpoints::state(const ScanCheckpoint &point) const
{
    ScanState state;
    state.flags = point.flags;
    state.keyword = point.keyword;
    for (const std::uint32_t id : chain(point)) {
        state.open.push_back(nodes[id].offset);
        if (const std::optional<std::u16string_view> n = name(id))
            state.names.append(*n).push_back(u'\0');
    }
    return state;
}

bool hasCheckpoints(const Language &language)
{
    switch (language.kind.tag) {
    case LanguageKind::Case::code: return language.kind.code != nullptr;
    case LanguageKind::Case::plain: return false;
    case LanguageKind::Case::markup:
    case LanguageKind::Case::css:
    case LanguageKind::Case::markdown:
    case LanguageKind::Case::ini:
    case LanguageKind::Case::yaml:
    case LanguageKind::Case::diff: return true;
    }
    return false;
}

namespace {
// The checkpoints of the base up to the one a scan goes on from, the last in `to`, with their
// nodes.
void copyStart(ScanCheckpoints &to, const ScanStart &start)
{
    const ScanCheckpoint &point = *start.point;
    copyPrefix(to, *start.base, size_t(&point - start.base->points.data()) + 1, nodesBefore(*start.base, point.pos));
}
}

namespace {
// scanWithCheckpoints over one buffer; with `foldRuns`, the folds found before the last
// checkpoints go there as runs, and the outcome's folds are those found after the last run.
ScanOutcome scanBuffer(const char16_t *units, qsizetype count, const Language &language, const std::atomic<qint64> *wanted,
                       const TokenDelivery &deliver, qsizetype spacing, const std::atomic<bool> *stop, ScanStart start,
                       std::vector<FoldList> *foldRuns)
{
    ScanOutcome outcome;
    auto checkpoints = std::make_shared<ScanCheckpoints>();
    checkpoints->textLength = count;
    const qsizetype from = start.point ? start.point->pos : 0;
    outcome.from = from;
    outcome.coveredTo = count;
    if (units != nullptr && count > 0 && count <= std::numeric_limits<std::int32_t>::max() && from <= count) {
        SyntaxScanner frame;
        frame.s = units;
        frame.n = count;
        // A token holds a unit at least: a short text needs no more room than its length.
        frame.tokens.reserve(size_t(std::min<qsizetype>(flushTokens + flushTokens / 2, count)));
        Watcher watcher;
        watcher.wholeScan(*checkpoints, outcome.tokens, wanted, deliver, spacing, stop);
        watcher.foldRuns = foldRuns;
        ScanState state;
        if (start.point) {
            copyStart(*checkpoints, start);
            watcher.chain.rewind(*checkpoints, checkpoints->points.back());
            watcher.chain.state(*checkpoints, checkpoints->points.back(), 0, state);
            frame.resumeState = &state;
            frame.lookahead = start.point->lookahead;
            watcher.lookaheadFloor = start.point->lookahead;
            watcher.start(from);
        } else {
            watcher.start();
        }
        frame.observer = &watcher;
        frame.scan(language, from, count);
        if (watcher.stopped) {
            // Up to the last checkpoint (none before the first: nothing); what was found after it
            // is found again.
            const std::optional<Mark> &end = watcher.sure;
            frame.tokens.resize(end ? end->tokens : 0);
            frame.folds.resize(end ? end->folds : 0);
            checkpoints->points.resize(end ? end->points + 1 : 0);
            checkpoints->keepNodes(end ? end->nodes : 0);
            outcome.coveredTo = end ? end->pos : 0;
            outcome.complete = false;
        }
        watcher.flush(frame);
        outcome.folds = std::move(frame.folds);
    }
    outcome.checkpoints = std::move(checkpoints);
    return outcome;
}
}

ScanOutcome scanWithCheckpoints(const char16_t *units, qsizetype count, const Language &language,
                                const std::atomic<qint64> *wanted, const TokenDelivery &deliver, qsizetype spacing,
                                const std::atomic<bool> *stop, ScanStart start)
{
    return scanBuffer(units, count, language, wanted, deliver, spacing, stop, start, nullptr);
}

ScanOutcome scanWithCheckpoints(const TextSnapshot &text, const Language &language, const std::atomic<qint64> *wanted,
                                const TokenDelivery &deliver, qsizetype spacing, const std::atomic<bool> *stop,
                                qsizetype window, ScanStart start, bool packFolds)
{
    if (const std::optional<QStringView> whole = text.contiguous()) {
        std::vector<FoldList> runs;
        ScanOutcome outcome = scanBuffer(reinterpret_cast<const char16_t *>(whole->utf16()), whole->size(), language,
                                         wanted, deliver, spacing, stop, start, packFolds ? &runs : nullptr);
        if (packFolds) {
            sortFolds(outcome.folds);
            runs.emplace_back(outcome.folds);
            std::vector<FoldRegion>().swap(outcome.folds);
            const bool many = runs.size() > 16;
            outcome.packed = FoldList::merge(std::move(runs));
            if (many)
                giveBackFreedPages();
        }
        return outcome;
    }
    const qint64 length = text.length();
    ScanOutcome outcome;
    auto checkpoints = std::make_shared<ScanCheckpoints>();
    checkpoints->textLength = length;
    outcome.checkpoints = checkpoints;
    qint64 from = start.point ? start.point->pos : 0;
    outcome.from = from;
    outcome.coveredTo = length;
    if (length <= 0 || length > std::numeric_limits<std::int32_t>::max() || from > length)
        return outcome;
    TextReader reader(text);
    // A window's copy: a line that never ends makes windows longer each time from the same
    // start, and the last may be the whole text. A longer one grows the block (a large block is
    // remapped, not copied: never two at once) and copies only the units past what it holds; one
    // from another start frees the old block first.
    struct FreeUnits {
        void operator()(char16_t *p) const { std::free(p); }
    };
    std::unique_ptr<char16_t, FreeUnits> buffer;
    qsizetype bufferUnits = 0;
    // The units the copy holds: `copiedUnits` from `copiedFrom`.
    qint64 copiedFrom = -1;
    qsizetype copiedUnits = 0;
    // One frame for every window: its folds, once a window is done, are the scan's.
    SyntaxScanner frame;
    // Asked to pack them, the folds of the windows done so far, each window's in order: a later
    // window's folds may start before an earlier one's (a brace that closes in it).
    std::vector<FoldList> runs;
    const auto packDone = [&] {
        if (!packFolds || frame.folds.empty())
            return;
        sortFolds(frame.folds);
        runs.emplace_back(frame.folds);
        frame.folds.clear();
    };
    frame.tokens.reserve(flushTokens + flushTokens / 2);
    Watcher watcher;
    watcher.wholeScan(*checkpoints, outcome.tokens, wanted, deliver, spacing, stop);
    watcher.windowed = true;
    // Every window but a first one from the start goes on from the last checkpoint kept.
    bool resumed = start.point != nullptr;
    ScanState state;
    qint64 lookahead = -1;
    if (resumed) {
        copyStart(*checkpoints, start);
        lookahead = start.point->lookahead;
    }
    const bool midLine = readsAheadWithinLines(language);
    qint64 end = nextWindowEnd(text, reader, from,
                               windowReach(text, from, window, resumed ? start.point->depth : 0), midLine);
    while (true) {
        const qsizetype count = qsizetype(end - from);
        // The piece itself when the window lies in one.
        const char16_t *units = nullptr;
        if (const std::optional<QStringView> inPlace = text.inOnePiece(TextRange(from, count)))
            units = reinterpret_cast<const char16_t *>(inPlace->utf16());
        const bool copied = !units;
        if (copied) {
            if (copiedFrom != from)
                copiedUnits = 0;
            if (count > bufferUnits) {
                if (copiedUnits == 0) {
                    buffer.reset();
                    bufferUnits = 0;
                }
                void *grown = std::realloc(buffer.get(), size_t(count) * sizeof(char16_t));
                if (!grown)
                    throw std::bad_alloc();
                (void)buffer.release();
                buffer.reset(static_cast<char16_t *>(grown));
                bufferUnits = count;
            }
            const qsizetype kept = std::min(copiedUnits, count);
            text.copy(TextRange(from + kept, count - kept), reinterpret_cast<QChar *>(buffer.get() + kept));
            copiedFrom = from;
            copiedUnits = count;
            units = buffer.get();
        }
        const Mark before{0, 0, frame.folds.size(), checkpoints->points.size(), checkpoints->nodes.size()};
        frame.s = units;
        frame.n = count;
        frame.tokens.clear();
        frame.nesting = 0;
        frame.lookahead = lookahead < 0 ? -1 : lookahead - from;
        frame.resumeState = resumed ? &state : nullptr;
        frame.observer = &watcher;
        watcher.base = from;
        watcher.windowAtEnd = end == length;
        watcher.lookaheadFloor = lookahead;
        // The chain and the state go back to the checkpoint the window starts at.
        if (resumed) {
            watcher.chain.rewind(*checkpoints, checkpoints->points.back());
            watcher.chain.state(*checkpoints, checkpoints->points.back(), from, state);
        } else {
            watcher.chain.clear();
        }
        watcher.start(resumed ? std::optional<qsizetype>(0) : std::nullopt, frame.folds.size());
        frame.scan(language, 0, count);
        const auto place = [&](size_t folds) {
            for (size_t k = before.folds; k < folds; ++k) {
                frame.folds[k].hideStart = std::int32_t(frame.folds[k].hideStart + from);
                frame.folds[k].hideEnd = std::int32_t(frame.folds[k].hideEnd + from);
            }
            frame.folds.resize(folds);
        };
        // The window's folds up to `mark` placed in the text, its tokens and checkpoints after
        // it dropped; `keep`: the checkpoint at the mark stays.
        const auto backTo = [&](const Mark &mark, bool keep) {
            frame.tokens.resize(std::min(frame.tokens.size(), mark.tokens));
            watcher.flush(frame);
            place(mark.folds);
            checkpoints->points.resize(mark.points + (keep ? 1 : 0));
            checkpoints->keepNodes(mark.nodes);
        };
        if (watcher.stopped) {
            if (watcher.sure) {
                backTo(*watcher.sure, true);
                outcome.coveredTo = from + watcher.sure->pos;
            } else {
                frame.tokens.clear();
                backTo(before, false);
                outcome.coveredTo = from;
            }
            outcome.complete = false;
            break;
        }
        if (end == length) {
            watcher.flush(frame);
            place(frame.folds.size());
            break;
        }
        const std::optional<Mark> sure = watcher.sure;
        if (!sure || sure->pos == 0) {
            // No checkpoint past the start saw only the window's text (a long comment, say): a
            // larger window, scanned again. A copied one grows eightfold: over a line that never
            // ends (one of one byte a unit is always copied) the windows before the last add about
            // an eighth to its scan, not as much again, and the copy is still at most the rest of
            // the text.
            frame.tokens.clear();
            backTo(before, false);
            end = nextWindowEnd(text, reader, end, from + (copied ? 8 : 2) * count, midLine);
            continue;
        }
        // On from the last sure checkpoint; what the window found after it is found again.
        backTo(*sure, true);
        packDone();
        const ScanCheckpoint point = checkpoints->points.back();
        from = point.pos;
        lookahead = point.lookahead;
        resumed = true;
        end = nextWindowEnd(text, reader, from + 1, windowReach(text, from, window, point.depth), midLine);
    }
    if (packFolds) {
        packDone();
        std::vector<FoldRegion>().swap(frame.folds);
        const bool many = runs.size() > 16;
        outcome.packed = FoldList::merge(std::move(runs));
        // The runs were small blocks among the scan's others: the pages they leave free would
        // otherwise stay resident beside the merged list.
        if (many)
            giveBackFreedPages();
        return outcome;
    }
    outcome.folds = std::move(frame.folds);
    return outcome;
}

const ScanCheckpoint *startBefore(const TextSnapshot &text, const ScanCheckpoints &old, qint64 prefix,
                                  const Language &language)
{
    TextReader reader(text);
    // At or before the edit when the scanner records what it reads within lines, else before
    // the line feed that precedes the edit.
    const bool midLine = readsAheadWithinLines(language);
    qint64 lastFeed = -1;
    for (qint64 p = std::min(prefix, text.length()) - 1; p >= 0 && !midLine; --p) {
        if (reader.at(p) == u'\n') {
            lastFeed = p;
            break;
        }
    }
    auto it = std::upper_bound(old.points.begin(), old.points.end(), midLine ? prefix : lastFeed,
                               [](qint64 p, const ScanCheckpoint &c) { return p < c.pos; });
    while (it != old.points.begin() && std::prev(it)->lookahead >= prefix)
        --it;
    return it == old.points.begin() ? nullptr : &*std::prev(it);
}

namespace {
// Appends the old checkpoints from `meet` on to `to`, moved by the edit: what they hold open
// is the meeting place's nest (whose nodes `to` has, as `meetIds` by depth) and what opened
// after it.
bool appendFromMeeting(ScanCheckpoints &to, const OpenChain &meetIds, const ScanCheckpoints &old,
                       std::vector<ScanCheckpoint>::const_iterator meet, size_t prefixNodes, const TextEdit &edit,
                       qint64 delta, qint64 windowLookahead, qint64 editEnd)
{
    // The old nodes of the meeting place's nest, and the new ones for them; the nodes from
    // before the rescan's start are both scans' own.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> nest;
    std::uint32_t node = meet->top;
    for (size_t d = meet->depth; d-- > 0 && node != 0; node = old.nodes[node - 1].below) {
        if (node - 1 < prefixNodes)
            break;
        nest.emplace_back(node - 1, meetIds.id(d));
    }
    std::reverse(nest.begin(), nest.end());
    // Nodes opened from the meeting place on are copied, moved; those before it and no longer
    // open there are of no later checkpoint.
    const size_t after = nodesBefore(old, meet->pos);
    const auto copied = std::uint32_t(to.nodes.size());
    bool whole = true;
    const auto translated = [&](std::uint32_t ref) -> std::uint32_t {
        if (ref == 0 || ref - 1 < prefixNodes)
            return ref;
        if (ref - 1 >= after)
            return copied + (ref - 1 - std::uint32_t(after)) + 1;
        const auto found = std::lower_bound(nest.begin(), nest.end(), ref - 1,
                                            [](const auto &e, std::uint32_t id) { return e.first < id; });
        if (found != nest.end() && found->first == ref - 1)
            return found->second + 1;
        whole = false;
        return 0;
    };
    for (size_t k = after; k < old.nodes.size(); ++k) {
        const OpenNode &n = old.nodes[k];
        to.addNode(n.offset + delta, translated(n.below), old.name(std::uint32_t(k)));
    }
    // The old lookaheads in the new text (into the edit: to its end), and at least the window's own.
    const auto movedLookahead = [&](qint64 l) -> qint64 {
        if (l < edit.prefix)
            return l;
        return l >= edit.oldLength - edit.suffix ? l + delta : editEnd;
    };
    for (auto p = meet; p != old.points.end(); ++p) {
        ScanCheckpoint c = *p;
        c.pos = std::int32_t(c.pos + delta);
        c.lookahead = std::int32_t(std::max(windowLookahead, movedLookahead(c.lookahead)));
        c.top = translated(c.top);
        to.points.push_back(c);
    }
    return whole;
}
}

std::optional<Rescan> rescan(const TextSnapshot &text, const ScanCheckpoints &old, const TextEdit &edit,
                             const Language &language, qsizetype limit, qsizetype spacing,
                             const std::atomic<qint64> *visible, const RescanDelivery &show,
                             const std::atomic<bool> *stop)
{
    const qint64 newLength = text.length();
    Rescan result;
    result.delta = newLength - edit.oldLength;
    result.editPrefix = edit.prefix;
    TextReader reader(text);
    const bool midLine = readsAheadWithinLines(language);

    const ScanCheckpoint *startPoint = startBefore(text, old, edit.prefix, language);
    const qint64 from = startPoint ? startPoint->pos : 0;
    ScanState startState = startPoint ? old.state(*startPoint) : ScanState();
    for (qsizetype &b : startState.open)
        b -= from;
    result.from = from;
    // The checkpoints before the start and what they hold open stay as they were.
    const size_t prefixPoints = startPoint ? size_t(startPoint - old.points.data()) : 0;
    const size_t prefixNodes = nodesBefore(old, from);
    OpenChain startChain;
    if (startPoint)
        startChain.rewind(old, *startPoint);

    auto checkpoints = std::make_shared<ScanCheckpoints>();
    checkpoints->textLength = newLength;
    copyPrefix(*checkpoints, old, prefixPoints, prefixNodes);
    const qint64 editEnd = newLength - edit.suffix;
    qint64 windowEnd = std::min(newLength, std::max(editEnd, from) + 2 * spacing);
    std::vector<char16_t> window;
    SyntaxScanner frame;
    bool shown = false;
    while (true) {
        windowEnd = midLine ? outsidePair(reader, windowEnd) : lineEndAfter(reader, windowEnd - 1);
        if (windowEnd - from > limit)
            return std::nullopt;
        window.resize(size_t(windowEnd - from));
        text.copy(TextRange(from, windowEnd - from), reinterpret_cast<QChar *>(window.data()));
        frame = SyntaxScanner();
        frame.s = window.data();
        frame.n = qsizetype(window.size());
        checkpoints->points.resize(prefixPoints);
        checkpoints->keepNodes(prefixNodes);
        Watcher watcher;
        watcher.base = from;
        watcher.spacing = spacing;
        watcher.out = checkpoints.get();
        watcher.chain = startChain;
        watcher.old = &old;
        watcher.edit = edit;
        watcher.delta = result.delta;
        watcher.startNest = startChain;
        watcher.windowAtEnd = windowEnd == newLength;
        watcher.oldIndex = size_t(std::lower_bound(old.points.begin(), old.points.end(),
                                                   std::max(edit.oldLength - edit.suffix, edit.meetFrom),
                                                   [](const ScanCheckpoint &c, qint64 p) { return c.pos < p; })
                                  - old.points.begin());
        watcher.stop = stop;
        watcher.handedOver = shown;
        watcher.start();
        // A whole scan starts in the scanner's own first state.
        frame.resumeState = startPoint ? &startState : nullptr;
        frame.observer = &watcher;
        // What the scan before the start looked at stays part of every later checkpoint.
        if (startPoint && startPoint->lookahead >= 0)
            frame.lookahead = startPoint->lookahead - from;
        watcher.lookaheadFloor = startPoint ? startPoint->lookahead : -1;
        frame.scan(language, 0, frame.n);
        if (watcher.stopped)
            return std::nullopt;
        if (watcher.met) {
            result.oldTo = from + watcher.meetAt - result.delta;
            const auto meet = std::lower_bound(old.points.begin(), old.points.end(), result.oldTo,
                                               [](const ScanCheckpoint &c, qint64 p) { return c.pos < p; });
            const qint64 windowLookahead =
                std::max(watcher.lookaheadFloor, frame.lookahead < 0 ? -1 : from + frame.lookahead);
            // A nest the old checkpoints do not share with the meeting place cannot be followed:
            // the rescan leaves it to a whole scan.
            if (!appendFromMeeting(*checkpoints, watcher.chain, old, meet, prefixNodes, edit, result.delta,
                                   windowLookahead, editEnd))
                return std::nullopt;
            break;
        }
        if (windowEnd == newLength) {
            result.oldTo = edit.oldLength;
            result.toEnd = true;
            break;
        }
        if (show && visible && !shown) {
            // The screen's part of the window goes ahead, cut where the window's scan stood
            // outside every token, had decided from real text only and had passed the edit.
            const qint64 want = visible->load(std::memory_order_relaxed);
            const auto cut = std::find_if(checkpoints->points.begin() + std::ptrdiff_t(prefixPoints),
                                          checkpoints->points.end(), [&](const ScanCheckpoint &c) {
                                              return c.pos >= std::max({want, editEnd, edit.meetFrom + result.delta})
                                                     && c.lookahead < windowEnd;
                                          });
            if (want > from && cut != checkpoints->points.end()) {
                Rescan part;
                part.from = from;
                part.oldTo = cut->pos - result.delta;
                part.delta = result.delta;
                part.editPrefix = edit.prefix;
                for (Token t : frame.tokens) {
                    t.start = std::int32_t(t.start + from);
                    if (t.start >= cut->pos)
                        break;
                    part.tokens.push_back(t);
                }
                for (FoldRegion f : frame.folds) {
                    f.hideStart = std::int32_t(f.hideStart + from);
                    f.hideEnd = std::int32_t(f.hideEnd + from);
                    if (f.hideEnd < cut->pos)
                        part.folds.push_back(f);
                }
                sortFolds(part.folds);
                show(std::move(part));
                shown = true;
            }
        }
        // No meeting place in the window: a larger one, scanned again.
        windowEnd = std::min(newLength, from + 2 * (windowEnd - from));
    }
    result.tokens = std::move(frame.tokens);
    for (Token &t : result.tokens)
        t.start = std::int32_t(t.start + from);
    result.folds = std::move(frame.folds);
    for (FoldRegion &f : result.folds) {
        f.hideStart = std::int32_t(f.hideStart + from);
        f.hideEnd = std::int32_t(f.hideEnd + from);
    }
    sortFolds(result.folds);
    result.checkpoints = std::move(checkpoints);
    return result;
}

namespace {
// A fold kept by a splice, moved by the rescan's edit: its start when it lies past what the
// edit kept at the front, its end when it lies at or past the old end of the rescan.
FoldRegion movedBy(const Rescan &rescan, FoldRegion f)
{
    if (f.hideStart > rescan.editPrefix)
        f.hideStart = std::int32_t(f.hideStart + rescan.delta);
    if (f.hideEnd >= rescan.oldTo)
        f.hideEnd = std::int32_t(f.hideEnd + rescan.delta);
    return f;
}
}

void spliceFolds(std::vector<FoldRegion> &folds, const Rescan &rescan)
{
    // In place, and only the folds starting before the rescanned stretch's end looked at one by
    // one: a large file has millions of folds, and every keystroke splices.
    const auto byStart = [](const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; };
    const auto moved = [&](const FoldRegion &f) { return movedBy(rescan, f); };
    // From `head` on every fold stays and moves whole, after the rescan's folds.
    const size_t count = folds.size();
    size_t head = count;
    if (!rescan.toEnd) {
        const qint64 tailFrom = std::max(rescan.editPrefix + 1, rescan.oldTo);
        head = size_t(std::partition_point(folds.begin(), folds.end(),
                                           [&](const FoldRegion &f) { return f.hideStart < tailFrom; })
                      - folds.begin());
        while (head < count && !rescan.folds.empty()
               && folds[head].hideStart + rescan.delta <= rescan.folds.back().hideStart)
            ++head;
    }
    const auto replaced = [&](const FoldRegion &f) {
        return f.hideEnd >= rescan.from && (rescan.toEnd || f.hideEnd < rescan.oldTo);
    };
    // Up to the first fold that goes, folds stay in their places: read, and written only where
    // they move (those around the edit), since most lie wholly before it.
    size_t p = 0;
    for (; p < head && !replaced(folds[p]); ++p)
        if (folds[p].hideStart > rescan.editPrefix || folds[p].hideEnd >= rescan.oldTo)
            folds[p] = moved(folds[p]);
    size_t kept = p;
    for (; p < head; ++p)
        if (!replaced(folds[p]))
            folds[kept++] = moved(folds[p]);
    // The tail moves to its place after the kept folds and the rescan's. Every fold there starts
    // and ends past the stretch, so both ends move by the delta: one plain pass, in place when as
    // many folds came as went (a keystroke, mostly).
    const size_t added = rescan.folds.size();
    const size_t to = kept + added;
    const size_t tail = count - head;
    const std::int32_t delta = std::int32_t(rescan.delta);
    const auto shifted = [delta](FoldRegion f) {
        f.hideStart += delta;
        f.hideEnd += delta;
        return f;
    };
    if (to > head) {
        // Room for more than these: doubling a list of millions on the main thread while keys
        // come would hold the window; the spare keeps it from growing again soon.
        if (to + tail > folds.capacity())
            reserveGivingBack(folds, to + tail + (to + tail) / 16 + 1024);
        folds.resize(to + tail);
        for (size_t k = tail; k-- > 0;)
            folds[to + k] = shifted(folds[head + k]);
    } else if (to < head || delta != 0) {
        FoldRegion *const out = folds.data() + to;
        const FoldRegion *const in = folds.data() + head;
        for (size_t k = 0; k < tail; ++k)
            out[k] = shifted(in[k]);
        folds.resize(to + tail);
    }
    // The rescan's folds merge in from the back, after kept ones that start where they do.
    size_t i = kept;
    size_t j = added;
    size_t k = to;
    while (j > 0) {
        if (i > 0 && byStart(rescan.folds[j - 1], folds[i - 1]))
            folds[--k] = folds[--i];
        else
            folds[--k] = rescan.folds[--j];
    }
}

namespace {

// The splice of a packed list, the rescan's folds read from [addedFrom, addedEnd) (ascending;
// `lastAdded` the start of the last of them, if any).
template <typename Added>
void spliceInto(FoldList &folds, const Rescan &rescan, Added addedFrom, Added addedEnd, std::optional<qint64> lastAdded,
                const FoldList *source)
{
    // What the vector's splice does: the folds before `head` are kept moved or dropped, the
    // rescan's merge in among them (after kept ones that start where they do), and those from
    // `head` on follow, moved by the delta.
    const auto moved = [&](const FoldRegion &f) { return movedBy(rescan, f); };
    const auto replaced = [&](const FoldRegion &f) {
        return f.hideEnd >= rescan.from && (rescan.toEnd || f.hideEnd < rescan.oldTo);
    };
    FoldList::Iterator head = folds.end();
    if (!rescan.toEnd) {
        const qint64 tailFrom = std::max(rescan.editPrefix + 1, rescan.oldTo);
        head = folds.lowerBound(tailFrom);
        while (head != folds.end() && lastAdded && head->hideStart + rescan.delta <= *lastAdded)
            ++head;
    }
    // A block whose folds all end before this is neither dropped nor moved.
    const qint64 untouchedBefore = std::min({rescan.from, rescan.editPrefix + 1, rescan.oldTo});
    folds.rebuild([&](FoldList::Rebuild &r) {
        Added j = addedFrom;
        const auto addBefore = [&](qint64 start) {
            for (; j != addedEnd && j->hideStart < start; ++j)
                r.add(*j);
        };
        // What is left of the rescan's folds, whole blocks of a packed list as they are.
        const auto addRest = [&] {
            if constexpr (std::is_same_v<Added, FoldList::Iterator>) {
                if (j != addedEnd)
                    r.addRest(*source, j);
                j = addedEnd;
            } else {
                addBefore(std::numeric_limits<qint64>::max());
            }
        };
        // A fold before `head`: gone when the rescan replaced it, else moved, after the rescan's
        // folds that start before it.
        const auto keepMoved = [&](const FoldRegion &f) {
            if (replaced(f))
                return;
            const FoldRegion g = moved(f);
            addBefore(g.hideStart);
            r.add(g);
        };
        std::vector<FoldRegion> block;
        while (r.next() < head.block()) {
            const size_t b = r.next();
            // Every fold of the block is replaced: each ends at or after its start.
            if (!r.hollow(b) && r.base(b) >= rescan.from && (rescan.toEnd || r.reachEnd(b) < rescan.oldTo)) {
                r.drop();
                continue;
            }
            if (!r.hollow(b) && r.reachEnd(b) < untouchedBefore) {
                addBefore(r.base(b));
                // The rescan's next fold goes after every fold of the block.
                if (j == addedEnd || j->hideStart >= r.reachEnd(b)) {
                    r.keep();
                    // And of the blocks after it that end before it and before the rescan: none
                    // of them is looked at.
                    const qint64 before = j == addedEnd ? untouchedBefore : std::min<qint64>(untouchedBefore, j->hideStart);
                    r.keepUpTo(std::min(head.block(), r.firstReaching(before)));
                    continue;
                }
            }
            block.clear();
            r.take(block);
            for (const FoldRegion &f : block)
                keepMoved(f);
        }
        if (head == folds.end()) {
            addRest();
            return;
        }
        // The block holding `head`: its folds before it as those above, then the rescan's rest,
        // then the tail.
        block.clear();
        r.take(block);
        for (size_t k = 0; k < block.size(); ++k) {
            const FoldRegion &f = block[k];
            if (k < head.index()) {
                keepMoved(f);
                continue;
            }
            if (k == head.index())
                addRest();
            r.add(FoldRegion{std::int32_t(f.hideStart + rescan.delta), std::int32_t(f.hideEnd + rescan.delta)});
        }
        r.keepRest(rescan.delta);
    });
}

}

void spliceFolds(FoldList &folds, const Rescan &rescan)
{
    spliceInto(folds, rescan, rescan.folds.begin(), rescan.folds.end(),
               rescan.folds.empty() ? std::nullopt : std::optional<qint64>(rescan.folds.back().hideStart), nullptr);
}

void spliceFolds(FoldList &folds, const Rescan &rescan, const FoldList &added)
{
    spliceInto(folds, rescan, added.begin(), added.end(),
               added.empty() ? std::nullopt : std::optional<qint64>(added.back().hideStart), &added);
}

void sortFolds(std::vector<FoldRegion> &folds, size_t spare)
{
    const auto byStart = [](const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; };
    const bool inOrder = std::is_sorted(folds.begin(), folds.end(), byStart);
    if (inOrder || folds.size() < 4096) {
        if (!inOrder)
            std::stable_sort(folds.begin(), folds.end(), byStart);
        // A large list already in order (folds that do not nest) is not held twice either.
        reserveGivingBack(folds, folds.size() + spare);
        return;
    }
    // A stable pass by the high 16 bits of the start into a buffer, then a stable sort of each
    // group. Scanners find folds nearly in order of their starts, so the buffer fills about
    // front to back as the list's pages are given back: the folds are never held twice whole.
    const size_t count = folds.size();
    const auto group = [](const FoldRegion &f) { return std::uint32_t(f.hideStart) >> 16; };
    std::vector<size_t> starts(65537, 0);
    for (const FoldRegion &f : folds)
        ++starts[group(f) + 1];
    for (size_t k = 1; k < starts.size(); ++k)
        starts[k] += starts[k - 1];
    constexpr size_t slice = (size_t(1) << 20) / sizeof(FoldRegion);
    // Bytes, so that nothing writes the buffer before the pass does.
    const auto buffer = std::make_unique_for_overwrite<std::byte[]>(count * sizeof(FoldRegion));
    FoldRegion *const sorted = reinterpret_cast<FoldRegion *>(buffer.get());
    {
        std::vector<size_t> next(starts.begin(), starts.end() - 1);
        PageRelease read(folds.data(), folds.capacity() * sizeof(FoldRegion));
        for (size_t k = 0; k < count; ++k) {
            sorted[next[group(folds[k])]++] = folds[k];
            if ((k + 1) % slice == 0)
                read.upTo(folds.data() + k + 1);
        }
    }
    for (size_t g = 0; g + 1 < starts.size(); ++g)
        if (starts[g + 1] - starts[g] > 1)
            std::stable_sort(sorted + starts[g], sorted + starts[g + 1], byStart);
    // Back into a list of the exact size and the room asked for, the buffer given back as it is
    // copied (growing it afterwards would hold the list twice).
    std::vector<FoldRegion>().swap(folds);
    folds.reserve(count + spare);
    appendGivingBack(sorted, count, count * sizeof(FoldRegion), folds);
}
