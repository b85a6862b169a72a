#pragma once
// Scans of code texts that leave checkpoints, and rescans of a changed stretch from them.
//
// A checkpoint is the code scanner's state at the top of its loop, outside every token and at
// least one unit past the end of the last token (so no token merges across it), taken about
// every `spacing` units. A rescan after an edit starts at the last checkpoint whose state the
// edit cannot have changed: one before the line feed preceding the edit, from which no scan
// decision looked past the edit. It scans a window of the new text, copied from the snapshot,
// until it reaches a place after the edit where the old scan had a checkpoint with the same
// state (open braces moved by the edit): from there both scans go on alike, so the old tokens,
// folds and checkpoints after that place stay, moved by the edit. A window ends after a line
// feed or at the end of the text, so the decisions before a meeting place saw real text; a
// window without one grows and is scanned again.
#include "Syntax/SyntaxScanner.h"
#include "Syntax/TokenList.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TextSnapshot;

struct CodeCheckpoint {
    std::int32_t pos = 0;
    std::int32_t lookahead = -1; // the scan's lookahead so far
    std::uint32_t braceStart = 0; // the open braces in CodeCheckpoints::braces
    std::uint16_t braceCount = 0;
    std::uint8_t previousKeyword = 0;
    std::uint8_t flags = 0;
};

struct CodeCheckpoints {
    std::vector<CodeCheckpoint> points; // ascending by pos
    std::vector<std::int32_t> braces;
    qint64 textLength = 0;

    CodeScanState state(const CodeCheckpoint &point) const;
};

// What a whole scan of a code text found. Folds are as the scanner produced them.
struct CodeScanOutcome {
    TokenList tokens;
    std::vector<FoldRegion> folds;
    std::shared_ptr<const CodeCheckpoints> checkpoints;
};

// Hands over the tokens found so far (all ending before `covered`) while a scan goes on.
using TokenDelivery = std::function<void(TokenList tokens, qint64 covered)>;

// Scans `units` whole, taking checkpoints. Whenever the scan passes `wanted` (read as it goes;
// negative: never) beyond what it delivered, it delivers its tokens so far; `outcome.tokens`
// then holds only those found after the last delivery.
CodeScanOutcome scanCodeWithCheckpoints(const char16_t *units, qsizetype count, const CompiledSpec &spec,
                                        const std::atomic<qint64> *wanted = nullptr,
                                        const TokenDelivery &deliver = {}, qsizetype spacing = 4096);

// An edit as the rescan sees it: the first `prefix` and the last `suffix` units are those of the
// scanned text, whose length was `oldLength`.
struct TextEdit {
    qint64 prefix = 0;
    qint64 suffix = 0;
    qint64 oldLength = 0;
};

// The stretch a rescan replaced: tokens starting in [from, oldTo) of the old text and folds the
// old scan found there (hideEnd in [from, oldTo), or from `from` on when oldTo is the old end)
// give way to `tokens` and `folds`; what lies after moves by `delta`.
struct CodeRescan {
    qint64 from = 0;
    qint64 oldTo = 0;
    qint64 delta = 0;
    qint64 editPrefix = 0;
    bool toEnd = false; // oldTo is the end of the old text
    std::vector<Token> tokens;
    std::vector<FoldRegion> folds; // ascending by hideStart
    std::shared_ptr<const CodeCheckpoints> checkpoints; // of the whole new text
};

// None when the window would grow past `limit` units: a whole scan is then cheaper, and keeps
// its tokens compact as it goes.
std::optional<CodeRescan> rescanCode(const TextSnapshot &text, const CodeCheckpoints &old, const TextEdit &edit,
                                     const CompiledSpec &spec, qsizetype limit, qsizetype spacing = 4096);

// The scan's folds moved by a rescan: the replaced ones out, the rescan's in, the rest moved.
// Both lists ascending by hideStart.
std::vector<FoldRegion> spliceFolds(const std::vector<FoldRegion> &old, const CodeRescan &rescan);

// Sorts folds by hideStart, keeping the scanner's order among equal starts.
void sortFolds(std::vector<FoldRegion> &folds);
