#include "Syntax/CodeRescan.h"

#include "Editor/TextSnapshot.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {
// Deeper nesting takes no checkpoint: a rescan there starts further back.
constexpr size_t maxBraces = 64;
// Tokens kept by a whole scan before they go to the compact list.
constexpr size_t flushTokens = 8192;

enum : std::uint8_t { lineStartFlag = 1, regexFlag = 2, memberFlag = 4 };

std::uint8_t flagsOf(const CodeScanState &state)
{
    return std::uint8_t((state.lineStart ? lineStartFlag : 0) | (state.regexAllowed ? regexFlag : 0)
                        | (state.afterMember ? memberFlag : 0));
}

// Follows one outermost code scan over a buffer whose unit 0 is the text's unit `base`.
class Watcher : public CodeScanObserver
{
public:
    qsizetype base = 0;
    qsizetype spacing = 4096;
    CodeCheckpoints *out = nullptr;
    // Whole scans: the compact list the tokens move to, and deliveries of the first screen.
    TokenList *sink = nullptr;
    const std::atomic<qint64> *wanted = nullptr;
    const TokenDelivery *deliver = nullptr;
    // Rescans: the old checkpoints and the edit; set `met` on meeting one of them.
    const CodeCheckpoints *old = nullptr;
    TextEdit edit;
    qint64 delta = 0;
    bool windowAtEnd = false;
    size_t oldIndex = 0;
    bool met = false;
    qsizetype meetAt = 0;

    void start()
    {
        nextRecord = 0;
        updateNext();
    }

    bool reached(SyntaxScanner &frame, qsizetype pos, const CodeScanState &state) override
    {
        const bool gap = frame.tokens.empty() ? lastEnd < pos : frame.tokens.back().end() < pos;
        if (old) {
            while (oldIndex < old->points.size() && target(oldIndex) < pos)
                ++oldIndex;
            if (oldIndex < old->points.size() && target(oldIndex) == pos) {
                if (gap && (windowAtEnd || frame.lookahead < frame.n) && sameState(state, old->points[oldIndex])) {
                    met = true;
                    meetAt = pos;
                    return true;
                }
                ++oldIndex;
            }
        }
        if (pos >= nextRecord && gap) {
            if (state.braceStack.size() <= maxBraces && base + pos <= std::numeric_limits<std::int32_t>::max())
                record(frame, pos, state);
            nextRecord = pos + spacing;
            if (sink && frame.tokens.size() >= flushTokens)
                flush(frame);
            if (sink && deliver && *deliver && wanted) {
                const qint64 want = wanted->load(std::memory_order_relaxed);
                if (want >= 0 && pos >= want && want > delivered) {
                    flush(frame);
                    (*deliver)(std::exchange(*sink, TokenList()), base + pos);
                    delivered = pos;
                }
            }
        }
        updateNext();
        return false;
    }

    void flush(SyntaxScanner &frame)
    {
        if (frame.tokens.empty())
            return;
        lastEnd = frame.tokens.back().end();
        sink->append(frame.tokens);
        frame.tokens.clear();
    }

private:
    qint64 target(size_t k) const { return old->points[k].pos + delta - base; }

    void updateNext()
    {
        next = nextRecord;
        if (old && oldIndex < old->points.size())
            next = std::min<qsizetype>(next, std::max<qsizetype>(target(oldIndex), 0));
    }

    // An old brace position in the new text, or -1 inside the edit.
    qint64 moved(qint64 p) const
    {
        if (p < edit.prefix)
            return p;
        if (p >= edit.oldLength - edit.suffix)
            return p + delta;
        return -1;
    }

    bool sameState(const CodeScanState &state, const CodeCheckpoint &point) const
    {
        if (flagsOf(state) != point.flags || state.previousKeyword != point.previousKeyword
            || state.braceStack.size() != point.braceCount)
            return false;
        for (size_t k = 0; k < point.braceCount; ++k)
            if (moved(old->braces[point.braceStart + k]) != base + state.braceStack[k])
                return false;
        return true;
    }

    void record(const SyntaxScanner &frame, qsizetype pos, const CodeScanState &state)
    {
        CodeCheckpoint point;
        point.pos = std::int32_t(base + pos);
        point.lookahead = frame.lookahead < 0 ? -1 : std::int32_t(base + frame.lookahead);
        point.braceStart = std::uint32_t(out->braces.size());
        point.braceCount = std::uint16_t(state.braceStack.size());
        point.previousKeyword = state.previousKeyword;
        point.flags = flagsOf(state);
        for (const qsizetype b : state.braceStack)
            out->braces.push_back(std::int32_t(base + b));
        out->points.push_back(point);
    }

    qsizetype nextRecord = 0;
    qsizetype lastEnd = -1;
    qsizetype delivered = -1;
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
}

CodeScanState CodeCheckpoints::state(const CodeCheckpoint &point) const
{
    CodeScanState state;
    state.lineStart = point.flags & lineStartFlag;
    state.regexAllowed = point.flags & regexFlag;
    state.afterMember = point.flags & memberFlag;
    state.previousKeyword = point.previousKeyword;
    state.braceStack.assign(braces.begin() + point.braceStart, braces.begin() + point.braceStart + point.braceCount);
    return state;
}

CodeScanOutcome scanCodeWithCheckpoints(const char16_t *units, qsizetype count, const CompiledSpec &spec,
                                        const std::atomic<qint64> *wanted, const TokenDelivery &deliver,
                                        qsizetype spacing)
{
    CodeScanOutcome outcome;
    auto checkpoints = std::make_shared<CodeCheckpoints>();
    checkpoints->textLength = count;
    if (units != nullptr && count > 0 && count <= std::numeric_limits<std::int32_t>::max()) {
        SyntaxScanner frame;
        frame.s = units;
        frame.n = count;
        frame.tokens.reserve(flushTokens + flushTokens / 2);
        Watcher watcher;
        watcher.spacing = spacing;
        watcher.out = checkpoints.get();
        watcher.sink = &outcome.tokens;
        watcher.wanted = wanted;
        watcher.deliver = &deliver;
        watcher.start();
        frame.observer = &watcher;
        frame.scanCode(spec, 0, count, {}, std::nullopt);
        watcher.flush(frame);
        outcome.folds = std::move(frame.folds);
    }
    outcome.checkpoints = std::move(checkpoints);
    return outcome;
}

std::optional<CodeRescan> rescanCode(const TextSnapshot &text, const CodeCheckpoints &old, const TextEdit &edit,
                                     const CompiledSpec &spec, qsizetype limit, qsizetype spacing)
{
    const qint64 newLength = text.length();
    CodeRescan result;
    result.delta = newLength - edit.oldLength;
    result.editPrefix = edit.prefix;
    TextReader reader(text);

    // The last checkpoint before the line feed that precedes the edit, from which no decision
    // looked into the edit.
    qint64 lastFeed = -1;
    for (qint64 p = std::min(edit.prefix, newLength) - 1; p >= 0; --p) {
        if (reader.at(p) == u'\n') {
            lastFeed = p;
            break;
        }
    }
    auto it = std::upper_bound(old.points.begin(), old.points.end(), lastFeed,
                               [](qint64 p, const CodeCheckpoint &c) { return p < c.pos; });
    while (it != old.points.begin() && std::prev(it)->lookahead >= edit.prefix)
        --it;
    const CodeCheckpoint *startPoint = it == old.points.begin() ? nullptr : &*std::prev(it);
    const qint64 from = startPoint ? startPoint->pos : 0;
    CodeScanState startState = startPoint ? old.state(*startPoint) : CodeScanState();
    for (qsizetype &b : startState.braceStack)
        b -= from;
    result.from = from;

    auto checkpoints = std::make_shared<CodeCheckpoints>();
    checkpoints->textLength = newLength;
    const qint64 editEnd = newLength - edit.suffix;
    qint64 windowEnd = std::min(newLength, std::max(editEnd, from) + 2 * spacing);
    std::vector<char16_t> window;
    SyntaxScanner frame;
    while (true) {
        windowEnd = lineEndAfter(reader, windowEnd - 1);
        if (windowEnd - from > limit)
            return std::nullopt;
        window.resize(size_t(windowEnd - from));
        text.copy(TextRange(from, windowEnd - from), reinterpret_cast<QChar *>(window.data()));
        frame = SyntaxScanner();
        frame.s = window.data();
        frame.n = qsizetype(window.size());
        CodeCheckpoints found;
        Watcher watcher;
        watcher.base = from;
        watcher.spacing = spacing;
        watcher.out = &found;
        watcher.old = &old;
        watcher.edit = edit;
        watcher.delta = result.delta;
        watcher.windowAtEnd = windowEnd == newLength;
        watcher.oldIndex = size_t(std::lower_bound(old.points.begin(), old.points.end(),
                                                   edit.oldLength - edit.suffix,
                                                   [](const CodeCheckpoint &c, qint64 p) { return c.pos < p; })
                                  - old.points.begin());
        watcher.start();
        frame.resumeState = &startState;
        frame.observer = &watcher;
        // What the scan before the start looked at stays part of every later checkpoint.
        if (startPoint && startPoint->lookahead >= 0)
            frame.lookahead = startPoint->lookahead - from;
        frame.scanCode(spec, 0, frame.n, {}, std::nullopt);
        if (watcher.met || windowEnd == newLength) {
            // The points before the start, the window's, then the old ones from the meeting place.
            for (auto p = old.points.begin(); p != old.points.end() && p->pos < from; ++p) {
                CodeCheckpoint c = *p;
                c.braceStart = std::uint32_t(checkpoints->braces.size());
                checkpoints->braces.insert(checkpoints->braces.end(), old.braces.begin() + p->braceStart,
                                           old.braces.begin() + p->braceStart + p->braceCount);
                checkpoints->points.push_back(c);
            }
            for (CodeCheckpoint c : found.points) {
                const std::uint32_t at = c.braceStart;
                c.braceStart = std::uint32_t(checkpoints->braces.size());
                checkpoints->braces.insert(checkpoints->braces.end(), found.braces.begin() + at,
                                           found.braces.begin() + at + c.braceCount);
                checkpoints->points.push_back(c);
            }
            if (watcher.met) {
                result.oldTo = from + watcher.meetAt - result.delta;
                const auto meet = std::lower_bound(old.points.begin(), old.points.end(), result.oldTo,
                                                   [](const CodeCheckpoint &c, qint64 p) { return c.pos < p; });
                // The old lookaheads in the new text (into the edit: to its end), and at least
                // the window's own.
                const qint64 windowLookahead = frame.lookahead < 0 ? -1 : from + frame.lookahead;
                const auto movedLookahead = [&](qint64 l) -> qint64 {
                    if (l < edit.prefix)
                        return l;
                    return l >= edit.oldLength - edit.suffix ? l + result.delta : editEnd;
                };
                for (auto p = meet; p != old.points.end(); ++p) {
                    CodeCheckpoint c = *p;
                    c.pos = std::int32_t(c.pos + result.delta);
                    c.lookahead = std::int32_t(std::max(windowLookahead, movedLookahead(c.lookahead)));
                    c.braceStart = std::uint32_t(checkpoints->braces.size());
                    for (std::uint32_t k = 0; k < p->braceCount; ++k) {
                        const std::int32_t b = old.braces[p->braceStart + k];
                        checkpoints->braces.push_back(b < edit.prefix ? b : std::int32_t(b + result.delta));
                    }
                    checkpoints->points.push_back(c);
                }
            } else {
                result.oldTo = edit.oldLength;
                result.toEnd = true;
            }
            break;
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

std::vector<FoldRegion> spliceFolds(const std::vector<FoldRegion> &old, const CodeRescan &rescan)
{
    std::vector<FoldRegion> out;
    out.reserve(old.size() + rescan.folds.size());
    auto fresh = rescan.folds.begin();
    for (FoldRegion f : old) {
        if (f.hideEnd >= rescan.from && (rescan.toEnd || f.hideEnd < rescan.oldTo))
            continue;
        if (f.hideStart > rescan.editPrefix)
            f.hideStart = std::int32_t(f.hideStart + rescan.delta);
        if (f.hideEnd >= rescan.oldTo)
            f.hideEnd = std::int32_t(f.hideEnd + rescan.delta);
        while (fresh != rescan.folds.end() && fresh->hideStart < f.hideStart)
            out.push_back(*fresh++);
        out.push_back(f);
    }
    out.insert(out.end(), fresh, rescan.folds.end());
    return out;
}

void sortFolds(std::vector<FoldRegion> &folds)
{
    if (folds.size() < 4096) {
        std::stable_sort(folds.begin(), folds.end(),
                         [](const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; });
        return;
    }
    // Two stable passes over 16 bits each: linear in the number of folds.
    std::vector<FoldRegion> other(folds.size());
    for (int shift = 0; shift < 32; shift += 16) {
        std::vector<size_t> counts(65537, 0);
        for (const FoldRegion &f : folds)
            ++counts[((std::uint32_t(f.hideStart) >> shift) & 0xFFFF) + 1];
        for (size_t k = 1; k < counts.size(); ++k)
            counts[k] += counts[k - 1];
        for (const FoldRegion &f : folds)
            other[counts[(std::uint32_t(f.hideStart) >> shift) & 0xFFFF]++] = f;
        folds.swap(other);
    }
}
