#pragma once
// Scans that leave checkpoints, and rescans of a changed stretch from them, for every language
// whose scanner reports its state (`hasCheckpoints`).
//
// A checkpoint is the outermost scanner's state at the top of its loop (code: flags and open
// braces; style sheets: flags and open braces; markup: open elements, and inside a PHP, script
// or style block at its top level the block's kind and its scanner's state too; Markdown
// outside fences, INI, YAML and diffs: line starts, no state), outside every token and at least
// one unit past the end of the last token (so no token merges across it), taken about every
// `spacing` units, with the scan's lookahead so far: the farthest unit a decision before it
// read without making it part of a token it ended (the end of the buffer or range, when a
// decision met it). The code, style-sheet and markup scanners record every such read, within a
// line too (`readsAheadWithinLines`); the others only reads past their line, their checkpoints
// lying at line starts and their decisions reading whole lines.
// What is open at a checkpoint is a chain of nodes, innermost first, that checkpoints share
// where their nests agree: a checkpoint costs the entries opened since the one before it, at
// any depth, and its state is read back only where a scan resumes from it.
// A rescan after an edit starts at the last checkpoint whose state the edit cannot have
// changed: one whose lookahead lies before the edit, at or before the edit when the scanner
// records reads within lines, else before the line feed preceding the edit. It scans a window
// of the new text, copied from the snapshot, until it reaches a place after the edit where the
// old scan had a checkpoint with the same state and where the window's lookahead stayed inside
// the window (or the window reaches the end of the text): open braces and elements moved by the
// edit; not right at the innermost one's start, where whether it folds is still open. From
// there both scans go on alike, so the old tokens, folds and checkpoints after that place stay,
// moved by the edit. A window ends at the end of the text, after a line feed, or, when the
// scanner records reads within lines, anywhere but inside a surrogate pair; one without a
// meeting place grows and is scanned again. Comparing states costs the entries opened since
// the rescan's start: below the lowest depth its scan went down to, both nests are the start's,
// which the old one shows by sharing the start's node there.
#include "Platform/GrowingArray.h"
#include "Syntax/FoldList.h"
#include "Syntax/SyntaxScanner.h"
#include "Syntax/TokenList.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Language;
class TextSnapshot;

struct ScanCheckpoint {
    std::int32_t pos = 0;
    std::int32_t lookahead = -1; // the scan's lookahead so far
    std::uint32_t top = 0;       // the innermost open entry's node, plus one; 0: nothing open
    std::uint32_t depth = 0;     // entries open
    std::uint8_t keyword = 0;
    std::uint8_t flags = 0;
};

// An entry open at a checkpoint (where its brace or element opened), linked to the one below it.
struct OpenNode {
    std::int32_t offset = 0;
    std::uint32_t below = 0; // node plus one; 0: the outermost
};

struct ScanCheckpoints {
    std::vector<ScanCheckpoint> points; // ascending by pos
    // Ascending by offset: made as the scan passes them. A nest millions deep grows it without
    // copies.
    GrowingArray<OpenNode, 256> nodes;
    // Element names: one per node once a node has one, [start, start + length) of `names`, or
    // `noName` for a brace.
    struct NodeName {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };
    static constexpr std::uint32_t noName = 0xFFFFFFFF;
    std::vector<NodeName> nodeNames;
    std::u16string names;
    qint64 textLength = 0;

    ScanState state(const ScanCheckpoint &point) const;
    // The nodes open at `point`, outermost first.
    std::vector<std::uint32_t> chain(const ScanCheckpoint &point) const;
    std::optional<std::u16string_view> name(std::uint32_t node) const;
    std::uint32_t addNode(qint64 offset, std::uint32_t below, std::optional<std::u16string_view> name);
    // Keeps the first `count` nodes and their names.
    void keepNodes(size_t count);
};

// Whether the language's scanner reports its state, so that its scans leave checkpoints.
bool hasCheckpoints(const Language &language);
// Whether its scanner records in the lookahead what its decisions read within a line too (code,
// style sheets, markup), so that its windows may end inside a line.
bool readsAheadWithinLines(const Language &language);

// What a whole scan found, from `from` (the start of the text, or the checkpoint it went on
// from) to `coveredTo`: all of the text when `complete`, else the last checkpoint it passed
// before it was stopped. Folds are as the scanner produced them, those that close before
// `coveredTo`; the checkpoints are those of the text up to `coveredTo`, the last one there.
struct ScanOutcome {
    TokenList tokens;
    std::vector<FoldRegion> folds;
    // Asked for (`packFolds`), the folds instead ordered by start and packed (`folds` is then
    // empty).
    FoldList packed;
    std::shared_ptr<const ScanCheckpoints> checkpoints;
    qint64 from = 0;
    qint64 coveredTo = 0;
    bool complete = true;
};

// Where a scan goes on from: a checkpoint of an earlier scan of a text that agrees with this one
// up to that checkpoint's lookahead. None: the start of the text.
struct ScanStart {
    const ScanCheckpoints *base = nullptr;
    const ScanCheckpoint *point = nullptr;
};

// The checkpoint of `old` that a scan of a text that agrees with old's up to `prefix` starts
// from: the last one from which no decision looked at or past the first unit that changed (at
// or before it when the scanner records what it reads within lines, else before the line feed
// preceding it). None: the start.
const ScanCheckpoint *startBefore(const TextSnapshot &text, const ScanCheckpoints &old, qint64 prefix,
                                  const Language &language);

// Hands over the tokens found so far (all ending before `covered`) while a scan goes on.
using TokenDelivery = std::function<void(TokenList tokens, qint64 covered)>;

// Scans `units` whole, taking checkpoints when the language has them, from the start or from
// `start`. Whenever the scan passes `wanted` (read as it goes; negative: never) beyond what it
// delivered, it delivers its tokens so far; `outcome.tokens` then holds only those found after
// the last delivery. Once `stop` is set, and the scan has delivered, it ends within a few
// thousand units, its outcome covering the text up to its last checkpoint.
ScanOutcome scanWithCheckpoints(const char16_t *units, qsizetype count, const Language &language,
                                const std::atomic<qint64> *wanted = nullptr, const TokenDelivery &deliver = {},
                                qsizetype spacing = 4096, const std::atomic<bool> *stop = nullptr,
                                ScanStart start = {});

// The same for a snapshot. A text in one piece is scanned in its buffer; a text in pieces a
// window of about `window` units at a time (the piece itself when the window lies in one, else
// a copy in one buffer that every window reuses), each window ending after its last line feed,
// or, without one, at its end when `readsAheadWithinLines` (outside a surrogate pair), else
// after the next line feed. A
// window's scan meets the end of the window as if the text ended there, so the next window goes
// on from the window's last checkpoint whose lookahead stayed inside it, in that checkpoint's
// state, and what the window found after it is dropped; a window without such a checkpoint past
// its start (a long comment) is scanned again, twice as long (eight times as long when it is a
// copy, which then keeps what it had copied). The outcome is that of a scan of
// the text in one buffer. With `packFolds` the folds are packed as the scan goes (each window's
// once it is done; in one buffer, those found so far at a checkpoint now and then), so that a
// large text's are never held as a plain list.
ScanOutcome scanWithCheckpoints(const TextSnapshot &text, const Language &language,
                                const std::atomic<qint64> *wanted = nullptr, const TokenDelivery &deliver = {},
                                qsizetype spacing = 4096, const std::atomic<bool> *stop = nullptr,
                                qsizetype window = qsizetype(1) << 20, ScanStart start = {}, bool packFolds = false);

// An edit as the rescan sees it: the first `prefix` and the last `suffix` units are those of the
// scanned text, whose length was `oldLength`. The rescan meets no old checkpoint before
// `meetFrom` (old offsets): what a rescan of earlier edits showed ahead reaches that far.
struct TextEdit {
    qint64 prefix = 0;
    qint64 suffix = 0;
    qint64 oldLength = 0;
    qint64 meetFrom = 0;
};

// The stretch a rescan replaced: tokens starting in [from, oldTo) of the old text and folds the
// old scan found there (hideEnd in [from, oldTo), or from `from` on when oldTo is the old end)
// give way to `tokens` and `folds`; what lies after moves by `delta`.
struct Rescan {
    qint64 from = 0;
    qint64 oldTo = 0;
    qint64 delta = 0;
    qint64 editPrefix = 0;
    bool toEnd = false; // oldTo is the end of the old text
    std::vector<Token> tokens;
    std::vector<FoldRegion> folds; // ascending by hideStart
    std::shared_ptr<const ScanCheckpoints> checkpoints; // of the whole new text
};

// Hands over, while a rescan goes on, the part of its stretch up to the end of the screen.
using RescanDelivery = std::function<void(Rescan shown)>;

// None when the window would grow past `limit` units: a whole scan is then cheaper, and keeps
// its tokens compact as it goes. None as well soon after `stop` is set, once the rescan has
// shown what is on screen (before that it goes on: stopped, the next would start over).
// When a window meets no old checkpoint although it passed `visible` (read as it goes; the end
// of the screen), which lies past the rescan's start, the stretch up to a checkpoint of the
// window past the screen, the edit and `edit.meetFrom` goes to `show` once, as a Rescan
// without checkpoints: spliced in, the old tokens and folds after it stand moved by its delta.
// A later rescan from the same checkpoints (this one's final result, or one of more edits that
// superseded it, whose prefix then ends no later than the shown `from`: folds that the splice
// moved and folds it left could meet there) ends no earlier in the old text (pass the shown
// `oldTo` as `meetFrom`), and is spliced over [from, oldTo + shown delta) moving what follows
// by its delta less the shown one.
std::optional<Rescan> rescan(const TextSnapshot &text, const ScanCheckpoints &old, const TextEdit &edit,
                             const Language &language, qsizetype limit, qsizetype spacing = 4096,
                             const std::atomic<qint64> *visible = nullptr, const RescanDelivery &show = {},
                             const std::atomic<bool> *stop = nullptr);

// Moves the scan's folds by a rescan, in place: the replaced ones out, the rescan's in, the rest
// moved. Both lists ascending by hideStart.
void spliceFolds(std::vector<FoldRegion> &folds, const Rescan &rescan);
// The same for a packed list: the blocks before the stretch that hold no fold reaching it stay
// as they are, those after it move by their first start.
void spliceFolds(FoldList &folds, const Rescan &rescan);
// The same with the rescan's folds packed in `added` (its own `folds` unread).
void spliceFolds(FoldList &folds, const Rescan &rescan, const FoldList &added);

// Sorts folds by hideStart, keeping the scanner's order among equal starts, and leaves room in
// the list for `spare` more.
void sortFolds(std::vector<FoldRegion> &folds, size_t spare = 0);
