#pragma once
// The background highlighter of one document. After every change of the text or of the
// language it scans off the main thread and publishes the tokens and fold regions on the main
// thread, but only when the text has not changed again meanwhile. Changes that arrive during a
// scan are coalesced into exactly one further scan.
//
// The text is read through a snapshot of the storage (O(1) on the main thread). For every
// language whose scanner reports its state (code, markup, style sheets, Markdown, INI, YAML,
// diffs) a scan leaves checkpoints, and a scan after edits rescans only from the last
// checkpoint before them until it meets the previous scan again (see Rescan.h); the result is
// spliced into the tokens and folds in place, moved by the edits. Languages that fold by
// indentation keep those folds in a list of their own: after edits they are found again from
// the last line before the edits that starts at the margin to the first such line after them.
// Other languages, and texts without a previous scan, are scanned whole: a text in one piece
// (every freshly loaded document) in its own buffer, a text of several pieces a window of about
// a megabyte at a time, never copied whole (see scanWithCheckpoints). Plain text is not scanned.
//
// A whole scan hands over the tokens it has found once it has passed the end of what is on
// screen (`setVisibleEnd`), and again whenever the screen moves past what it handed over, so
// the top of a large file is coloured long before the scan ends; until then the text past the
// tokens handed over is plain. It does so only when the highlighter has no tokens of the text
// to show: a new document, a text or language replaced whole, or a scan that lost its base.
// A rescan after an edit that runs past the screen without meeting the previous scan (an
// element or comment left open) splices in its stretch up to the end of the screen as soon as
// it has passed it; the previous tokens after that stand, moved, until the rescan ends.
// A change during a rescan (or the whole scan that follows one) stops it: the next rescan goes
// on from the same checkpoints, past what was shown ahead. A whole scan without checkpoints to
// go on from runs to its end.
//
// Folds are kept as the scanners found them, ordered by start; the lookups keep, per line, the
// longest region of both lists that hides at least one whole line of the current text.
//
// Between an edit and the next applied result the tokens and folds describe the previous
// text; every lookup therefore clamps to the current text length and ignores regions that no
// longer fit.
#include "Syntax/Token.h"
#include "Syntax/TokenList.h"

#include "Text/TextRange.h"

#include <QObject>
#include <QPointer>
#include <QStringView>
#include <QUuid>

#include <atomic>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Language;
class LineIndex;
struct Rescan;
struct ScanCheckpoints;
class SerialQueue;
class TextSnapshot;
class TextStorage;

class SyntaxHighlighter : public QObject {
    Q_OBJECT
public:
    // Runs a background job. The default submits it to the shared queue "zudezar.highlight";
    // tests pass one that holds jobs until they let them run.
    using Worker = std::function<void(std::function<void()> job)>;

    // `lines` is the document's line index; the document owns both and outlives the highlighter.
    SyntaxHighlighter(TextStorage *storage, LineIndex &lines, const Language &language, Worker worker = {});
    ~SyntaxHighlighter() override;

    // The queue shared by every highlighter of the process (created on first use, with a stack
    // large enough for the recursive scanners).
    static SerialQueue &sharedQueue();

    // Called by the document after every change of its text (loading, replacing, editing);
    // the text is scanned whole.
    void invalidate();
    // The same after an edit that produced `edited` of the new text and changed the length by
    // `changeInLength`: only what the edit can have changed is scanned again.
    void invalidate(TextRange edited, qint64 changeInLength);
    // Raises the text version without asking for a scan, for a change that a later
    // `invalidate()` in the same operation covers.
    void noteTextChanged();

    // The end of what the views show: a whole scan hands over its tokens once it passes it.
    void setVisibleEnd(qint64 offset);

    const Language &language() const { return *language_; }
    // A language with another id raises the text version and rescans; the same id changes nothing.
    void setLanguage(const Language &language);

    void addObserver(const QUuid &id, std::function<void()> callback);
    void removeObserver(const QUuid &id);

    // The last applied result, as published (it may describe an older text; see the lookups).
    const TokenList &tokens() const { return tokens_; }
    // The fold regions that fit the current text: one per line, ordered by hideStart (worked
    // out on first use after each change).
    const std::vector<FoldRegion> &folds() const;
    // The folds as the scanners found them, ordered by hideStart.
    const std::vector<FoldRegion> &rawFolds() const { return rawFolds_; }
    // For languages that fold by indentation, the folds the indentation gives, ordered by hideStart.
    const std::vector<FoldRegion> &indentationFolds() const { return indentFolds_; }
    // Results applied so far.
    qint64 version() const { return version_; }
    qint64 textVersion() const { return textVersion_; }
    bool isScanning() const { return scanning_; }
    bool isScanOwed() const { return pending_; }

    // The token covering `offset`, cut at the current end of the text; none past the end.
    std::optional<Token> token(qint64 offset) const;
    // The first token ending after `offset`; callers walk on while tokens start inside the
    // current text and cut the last at its end.
    TokenList::Cursor tokensFrom(qint64 offset) const { return tokens_.firstEndingAfter(offset); }
    // Whether the token covering `offset` is a string, comment or regular expression.
    bool isInsideLiteral(qint64 offset) const;
    // The fold region whose hideStart lies on the 0-based line, if it still fits the text.
    std::optional<FoldRegion> fold(qint64 line) const;

    // Fold regions derived from indentation, for languages that fold that way.
    static std::vector<FoldRegion> indentFolds(const char16_t *units, qsizetype count);
    static std::vector<FoldRegion> indentFolds(const TextSnapshot &text);
    // Keeps regions that hide at least one whole line, one per start line (the longest, the
    // first on a tie), ordered by hideStart; measured against `units`, the text they came from.
    static std::vector<FoldRegion> filterFolds(std::vector<FoldRegion> raw, const char16_t *units, qsizetype count);

Q_SIGNALS:
    // After each applied result, next to the observer callbacks.
    void updated();

private:
    struct Result;
    void schedule();
    void deliver(qint64 scannedVersion, TokenList tokens, qint64 covered);
    void show(qint64 scannedVersion, Rescan shown);
    void apply(qint64 scannedVersion, Result result);
    // Splices a rescan from checkpoints_ over what was shown ahead of it.
    void spliceShown(Rescan &r);
    void publish();
    void forgetBase();
    void forgetShown();
    qint64 textLength() const;
    // Whether a raw fold hides at least one whole line of the current text.
    bool fits(const FoldRegion &f) const;

    QPointer<TextStorage> storage_;
    LineIndex &lines_;
    const Language *language_;
    TokenList tokens_;
    std::vector<FoldRegion> rawFolds_;
    std::vector<FoldRegion> indentFolds_;
    mutable std::vector<FoldRegion> folds_;
    mutable qint64 foldsFor_ = -1; // the text version folds_ was worked out for
    // What the last applied scan leaves for the next one to go on from (none: scan whole), and
    // the edits since, as the units kept at both ends of that scan's text.
    std::shared_ptr<const ScanCheckpoints> checkpoints_;
    qint64 keptPrefix_ = 0;
    qint64 keptSuffix_ = 0;
    // Whether the text or language changed whole since the last applied result: its tokens
    // then describe nothing of the text, and the next scan hands over the first screen early.
    bool wholeChange_ = true;
    // The scan whose tokens were handed over early, in part.
    qint64 deliveredVersion_ = -1;
    // What rescans from checkpoints_ showed ahead ([shownFrom_, shownTo_) of that scan's text,
    // what follows moved by shownDelta_); a later rescan from them meets nothing before it.
    qint64 shownFrom_ = std::numeric_limits<qint64>::max();
    qint64 shownTo_ = 0;
    qint64 shownDelta_ = 0;
    // Set to stop the running rescan.
    std::shared_ptr<std::atomic<bool>> stop_;
    std::shared_ptr<std::atomic<qint64>> visibleEnd_ = std::make_shared<std::atomic<qint64>>(-1);
    qint64 version_ = 0;
    qint64 textVersion_ = 0;
    bool scanning_ = false;
    bool pending_ = false;
    std::map<QUuid, std::function<void()>> onUpdate_;
    Worker worker_;
};
