#include "Syntax/Rescan.h"

#include "Platform/PageRelease.h"
#include "Syntax/Language.h"
#include "Text/TextSnapshot.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace {
// Deeper nesting takes no checkpoint: a rescan there starts further back.
constexpr size_t maxOpen = 64;
// Tokens kept by a whole scan before they go to the compact list.
constexpr size_t flushTokens = 8192;

// Appends `point`, whose open offsets and names lie in `from`, to `to`, its offsets moved by `move`.
template <typename Move>
void addPoint(ScanCheckpoints &to, ScanCheckpoint point, const ScanCheckpoints &from, Move move)
{
    const auto open = from.open.begin() + point.openStart;
    point.openStart = std::uint32_t(to.open.size());
    for (auto p = open; p != open + point.openCount; ++p)
        to.open.push_back(std::int32_t(move(*p)));
    const std::uint32_t names = point.namesStart;
    point.namesStart = std::uint32_t(to.names.size());
    to.names.append(from.names, names, point.namesLength);
    to.points.push_back(point);
}

// Follows one outermost scan over a buffer whose unit 0 is the text's unit `base`.
class Watcher : public ScanObserver
{
public:
    qsizetype base = 0;
    qsizetype spacing = 4096;
    ScanCheckpoints *out = nullptr;
    // Whole scans: the compact list the tokens move to, and deliveries of the first screen.
    TokenList *sink = nullptr;
    const std::atomic<qint64> *wanted = nullptr;
    const TokenDelivery *deliver = nullptr;
    // Rescans: the old checkpoints and the edit; set `met` on meeting one of them.
    const ScanCheckpoints *old = nullptr;
    TextEdit edit;
    qint64 delta = 0;
    bool windowAtEnd = false;
    size_t oldIndex = 0;
    bool met = false;
    qsizetype meetAt = 0;
    // Set from outside: the scan is no longer wanted.
    const std::atomic<bool> *stop = nullptr;
    bool stopped = false;
    // Whole scans in windows of a text that goes on past the window: only checkpoints whose
    // lookahead stayed inside it are sure. `sure` is the last of them that was recorded: how
    // far the window's tokens, folds and checkpoints stood there.
    bool windowed = false;
    struct Mark {
        qsizetype pos = 0;
        size_t tokens = 0;
        size_t folds = 0;
        size_t points = 0; // the checkpoint recorded there is the next window's first
        size_t open = 0;
        size_t names = 0;
    };
    std::optional<Mark> sure;
    // What the scan before this window looked at (text offsets): part of every later checkpoint.
    qint64 lookaheadFloor = -1;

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

    void start()
    {
        nextRecord = 0;
        lastEnd = -1;
        sure.reset();
        updateNext();
    }

    bool reached(SyntaxScanner &frame, qsizetype pos, const ScanState &state) override
    {
        if (stop && stop->load(std::memory_order_relaxed)) {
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
                    return true;
                }
                ++oldIndex;
            }
        }
        if (pos >= nextRecord && gap) {
            const bool recordable = state.open.size() <= maxOpen
                                    && state.names.size() <= std::numeric_limits<std::uint16_t>::max()
                                    && base + pos <= std::numeric_limits<std::int32_t>::max();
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
                }
            }
            if (windowed && settled)
                sure = Mark{pos, frame.tokens.size(), frame.folds.size(), out->points.size(), out->open.size(),
                            out->names.size()};
            if (recordable)
                record(frame, pos, state);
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

    bool sameState(const ScanState &state, const ScanCheckpoint &point) const
    {
        if (state.flags != point.flags || state.keyword != point.keyword || state.open.size() != point.openCount
            || std::u16string_view(state.names)
                   != std::u16string_view(old->names).substr(point.namesStart, point.namesLength))
            return false;
        for (size_t k = 0; k < point.openCount; ++k)
            if (moved(old->open[point.openStart + k]) != base + state.open[k])
                return false;
        // Whether the innermost brace or element gets a fold depends on whether its close comes
        // right at its start (`{}`, `<p></p>`) or later: at a place where it could come next, the
        // edit may have changed that, so the scans go on alike only from a later place.
        if (point.openCount > 0) {
            const qint64 innermost = old->open[point.openStart + point.openCount - 1];
            const auto adjacent = [](qint64 open, qint64 at) { return open == at || open + 1 == at; };
            if (adjacent(innermost, point.pos) || adjacent(base + state.open.back(), point.pos + delta))
                return false;
        }
        return true;
    }

    void record(const SyntaxScanner &frame, qsizetype pos, const ScanState &state)
    {
        ScanCheckpoint point;
        point.pos = std::int32_t(base + pos);
        point.lookahead = std::int32_t(std::max(lookaheadFloor, frame.lookahead < 0 ? -1 : base + frame.lookahead));
        point.openStart = std::uint32_t(out->open.size());
        point.openCount = std::uint16_t(state.open.size());
        point.namesStart = std::uint32_t(out->names.size());
        point.namesLength = std::uint16_t(state.names.size());
        point.keyword = state.keyword;
        point.flags = state.flags;
        for (const qsizetype b : state.open)
            out->open.push_back(std::int32_t(base + b));
        out->names += state.names;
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
    for (qint64 at = end; at > after;) {
        qint64 pieceStart = 0;
        const QStringView piece = text.pieceAt(at - 1, &pieceStart);
        const qint64 from = std::max(after, pieceStart);
        const qsizetype k = piece.sliced(from - pieceStart, at - from).lastIndexOf(u'\n');
        if (k >= 0)
            return from + k + 1;
        at = from;
    }
    return midLine ? outsidePair(reader, end) : lineEndAfter(reader, end);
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

ScanState ScanCheckpoints::state(const ScanCheckpoint &point) const
{
    ScanState state;
    state.flags = point.flags;
    state.keyword = point.keyword;
    state.open.assign(open.begin() + point.openStart, open.begin() + point.openStart + point.openCount);
    state.names = names.substr(point.namesStart, point.namesLength);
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

ScanOutcome scanWithCheckpoints(const char16_t *units, qsizetype count, const Language &language,
                                const std::atomic<qint64> *wanted, const TokenDelivery &deliver, qsizetype spacing,
                                const std::atomic<bool> *stop)
{
    ScanOutcome outcome;
    auto checkpoints = std::make_shared<ScanCheckpoints>();
    checkpoints->textLength = count;
    if (units != nullptr && count > 0 && count <= std::numeric_limits<std::int32_t>::max()) {
        SyntaxScanner frame;
        frame.s = units;
        frame.n = count;
        // A token holds a unit at least: a short text needs no more room than its length.
        frame.tokens.reserve(size_t(std::min<qsizetype>(flushTokens + flushTokens / 2, count)));
        Watcher watcher;
        watcher.wholeScan(*checkpoints, outcome.tokens, wanted, deliver, spacing, stop);
        watcher.start();
        frame.observer = &watcher;
        frame.scan(language, 0, count);
        watcher.flush(frame);
        outcome.folds = std::move(frame.folds);
    }
    outcome.checkpoints = std::move(checkpoints);
    return outcome;
}

ScanOutcome scanWithCheckpoints(const TextSnapshot &text, const Language &language, const std::atomic<qint64> *wanted,
                                const TokenDelivery &deliver, qsizetype spacing, const std::atomic<bool> *stop,
                                qsizetype window)
{
    if (const std::optional<QStringView> whole = text.contiguous())
        return scanWithCheckpoints(reinterpret_cast<const char16_t *>(whole->utf16()), whole->size(), language, wanted,
                                   deliver, spacing, stop);
    const qint64 length = text.length();
    ScanOutcome outcome;
    auto checkpoints = std::make_shared<ScanCheckpoints>();
    checkpoints->textLength = length;
    outcome.checkpoints = checkpoints;
    if (length <= 0 || length > std::numeric_limits<std::int32_t>::max())
        return outcome;
    TextReader reader(text);
    std::vector<char16_t> buffer;
    // One frame for every window: its folds, once a window is done, are the scan's.
    SyntaxScanner frame;
    frame.tokens.reserve(flushTokens + flushTokens / 2);
    Watcher watcher;
    watcher.wholeScan(*checkpoints, outcome.tokens, wanted, deliver, spacing, stop);
    watcher.windowed = true;
    qint64 from = 0;
    ScanState state;
    qint64 lookahead = -1;
    const bool midLine = readsAheadWithinLines(language);
    qint64 end = nextWindowEnd(text, reader, 0, std::max<qint64>(window, 1), midLine);
    while (true) {
        const qsizetype count = qsizetype(end - from);
        // The piece itself when the window lies in one.
        const char16_t *units = nullptr;
        text.forEachChunk(TextRange(from, count), [&](QStringView chunk) {
            if (chunk.size() == count)
                units = reinterpret_cast<const char16_t *>(chunk.utf16());
            return false;
        });
        if (!units) {
            buffer.resize(size_t(count));
            text.copy(TextRange(from, count), reinterpret_cast<QChar *>(buffer.data()));
            units = buffer.data();
        }
        const Watcher::Mark before{0, 0, frame.folds.size(), checkpoints->points.size(), checkpoints->open.size(),
                                   checkpoints->names.size()};
        frame.s = units;
        frame.n = count;
        frame.tokens.clear();
        frame.nesting = 0;
        frame.lookahead = lookahead < 0 ? -1 : lookahead - from;
        frame.resumeState = from > 0 ? &state : nullptr;
        frame.observer = &watcher;
        watcher.base = from;
        watcher.windowAtEnd = end == length;
        watcher.lookaheadFloor = lookahead;
        watcher.start();
        frame.scan(language, 0, count);
        const auto place = [&](size_t folds) {
            for (size_t k = before.folds; k < folds; ++k) {
                frame.folds[k].hideStart = std::int32_t(frame.folds[k].hideStart + from);
                frame.folds[k].hideEnd = std::int32_t(frame.folds[k].hideEnd + from);
            }
            frame.folds.resize(folds);
        };
        // The window's folds up to `mark` placed in the text, its checkpoints from there dropped.
        const auto backTo = [&](const Watcher::Mark &mark) {
            place(mark.folds);
            checkpoints->open.resize(mark.open);
            checkpoints->names.resize(mark.names);
            checkpoints->points.resize(mark.points);
        };
        if (watcher.stopped || end == length) {
            watcher.flush(frame);
            place(frame.folds.size());
            break;
        }
        const std::optional<Watcher::Mark> sure = watcher.sure;
        if (!sure || sure->pos == 0) {
            // No checkpoint past the start saw only the window's text (a long comment, say): a
            // larger window, scanned again.
            backTo(before);
            end = nextWindowEnd(text, reader, end, from + 2 * count, midLine);
            continue;
        }
        // On from the last sure checkpoint; what the window found after it is found again.
        frame.tokens.resize(sure->tokens);
        watcher.flush(frame);
        const ScanCheckpoint point = checkpoints->points[sure->points];
        state = checkpoints->state(point);
        backTo(*sure);
        from = point.pos;
        for (qsizetype &b : state.open)
            b -= from;
        lookahead = point.lookahead;
        end = nextWindowEnd(text, reader, from + 1, from + std::max<qint64>(window, 1), midLine);
    }
    outcome.folds = std::move(frame.folds);
    return outcome;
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

    // The last checkpoint from which no decision looked into the edit: at or before the edit
    // when the scanner records what it reads within lines, else before the line feed that
    // precedes the edit.
    const bool midLine = readsAheadWithinLines(language);
    qint64 lastFeed = -1;
    for (qint64 p = std::min(edit.prefix, newLength) - 1; p >= 0 && !midLine; --p) {
        if (reader.at(p) == u'\n') {
            lastFeed = p;
            break;
        }
    }
    auto it = std::upper_bound(old.points.begin(), old.points.end(), midLine ? edit.prefix : lastFeed,
                               [](qint64 p, const ScanCheckpoint &c) { return p < c.pos; });
    while (it != old.points.begin() && std::prev(it)->lookahead >= edit.prefix)
        --it;
    const ScanCheckpoint *startPoint = it == old.points.begin() ? nullptr : &*std::prev(it);
    const qint64 from = startPoint ? startPoint->pos : 0;
    ScanState startState = startPoint ? old.state(*startPoint) : ScanState();
    for (qsizetype &b : startState.open)
        b -= from;
    result.from = from;

    auto checkpoints = std::make_shared<ScanCheckpoints>();
    checkpoints->textLength = newLength;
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
        ScanCheckpoints found;
        Watcher watcher;
        watcher.base = from;
        watcher.spacing = spacing;
        watcher.out = &found;
        watcher.old = &old;
        watcher.edit = edit;
        watcher.delta = result.delta;
        watcher.windowAtEnd = windowEnd == newLength;
        watcher.oldIndex = size_t(std::lower_bound(old.points.begin(), old.points.end(),
                                                   std::max(edit.oldLength - edit.suffix, edit.meetFrom),
                                                   [](const ScanCheckpoint &c, qint64 p) { return c.pos < p; })
                                  - old.points.begin());
        watcher.stop = stop;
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
        if (watcher.met || windowEnd == newLength) {
            // The points before the start, the window's, then the old ones from the meeting place.
            const auto same = [](qint64 p) { return p; };
            for (auto p = old.points.begin(); p != old.points.end() && p->pos < from; ++p)
                addPoint(*checkpoints, *p, old, same);
            for (const ScanCheckpoint &c : found.points)
                addPoint(*checkpoints, c, found, same);
            if (watcher.met) {
                result.oldTo = from + watcher.meetAt - result.delta;
                const auto meet = std::lower_bound(old.points.begin(), old.points.end(), result.oldTo,
                                                   [](const ScanCheckpoint &c, qint64 p) { return c.pos < p; });
                // The old lookaheads in the new text (into the edit: to its end), and at least
                // the window's own.
                const qint64 windowLookahead =
                    std::max(watcher.lookaheadFloor, frame.lookahead < 0 ? -1 : from + frame.lookahead);
                const auto movedLookahead = [&](qint64 l) -> qint64 {
                    if (l < edit.prefix)
                        return l;
                    return l >= edit.oldLength - edit.suffix ? l + result.delta : editEnd;
                };
                for (auto p = meet; p != old.points.end(); ++p) {
                    ScanCheckpoint c = *p;
                    c.pos = std::int32_t(c.pos + result.delta);
                    c.lookahead = std::int32_t(std::max(windowLookahead, movedLookahead(c.lookahead)));
                    addPoint(*checkpoints, c, old,
                             [&](qint64 b) { return b < edit.prefix ? b : b + result.delta; });
                }
            } else {
                result.oldTo = edit.oldLength;
                result.toEnd = true;
            }
            break;
        }
        if (show && visible && !shown) {
            // The screen's part of the window goes ahead, cut where the window's scan stood
            // outside every token, had decided from real text only and had passed the edit.
            const qint64 want = visible->load(std::memory_order_relaxed);
            const auto cut = std::find_if(found.points.begin(), found.points.end(), [&](const ScanCheckpoint &c) {
                return c.pos >= std::max({want, editEnd, edit.meetFrom + result.delta}) && c.lookahead < windowEnd;
            });
            if (want > from && cut != found.points.end()) {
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

void spliceFolds(std::vector<FoldRegion> &folds, const Rescan &rescan)
{
    // In place, and only the folds starting before the rescanned stretch's end looked at one by
    // one: a large file has millions of folds, and every keystroke splices.
    const auto byStart = [](const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; };
    const auto moved = [&](FoldRegion f) {
        if (f.hideStart > rescan.editPrefix)
            f.hideStart = std::int32_t(f.hideStart + rescan.delta);
        if (f.hideEnd >= rescan.oldTo)
            f.hideEnd = std::int32_t(f.hideEnd + rescan.delta);
        return f;
    };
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
