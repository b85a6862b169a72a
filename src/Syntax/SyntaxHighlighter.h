#pragma once
// The background highlighter of one document. After every change of the text or of the
// language it scans off the main thread and publishes the tokens and fold regions on the main
// thread. Changes that arrive during a scan are coalesced into exactly one further scan.
//
// The text is read through a snapshot of the storage (O(1) on the main thread). For every
// language whose scanner reports its state (code, markup, style sheets, Markdown, INI, YAML,
// diffs) a scan leaves checkpoints, and a scan after edits rescans only from the last
// checkpoint before them until it meets the previous scan again (see Rescan.h); the result is
// spliced into the tokens and folds in place, moved by the edits. Languages that fold by
// indentation keep those folds in a list of their own: after edits they are found again from
// the last line before the edits that starts at the margin to the first such line after them.
// A rescan that would run too far without meeting the previous scan (a comment opened near the
// top) gives way to a scan from its start to the end of the text, read a window at a time
// (see scanWithCheckpoints); so does every scan without a previous one. Plain text is not
// scanned.
//
// Tokens and folds always say which text they describe: the version they were found in. The
// edits made since are kept (an EditMap), and every lookup reads the tokens and folds through
// them: what lies after an edit moves with it, what was typed stays plain, and a fold whose
// ends were replaced is gone, until a scan of the new text lands. A result lands when its scan
// ends, also when the text has moved on meanwhile: it describes the text the scan read, and is
// read through the edits made since like the rest. So typing never starves the colours of the
// lines it types, and no colour is ever read at an offset of another text. An edit that replaces
// the whole text leaves nothing of the old tokens, folds and checkpoints to read: they go at once,
// so that they are never held beside the new scan's (the text is plain until its first screen lands).
//
// A scan from a checkpoint to the end hands over its tokens once it has passed the end of what is
// on screen (`setVisibleEnd`), and again whenever the screen moves past what it handed over;
// the previous tokens past its start go then, and the text past the tokens handed over is
// plain until the scan reaches it. A rescan that runs past the screen without meeting the
// previous scan (an element or comment left open) splices in its stretch up to the end of the
// screen as soon as it has passed it; the previous tokens after that stand, moved, until the
// rescan ends.
// A change during a scan stops it once it has handed over what is on screen (stopped before,
// the next scan would start over and be stopped in turn). A stopped rescan gives nothing: the
// next goes on from the same checkpoints, past what was shown ahead. A stopped scan to the end
// keeps what it found up to its last checkpoint, and the next goes on from there, or from before
// the change.
//
// Folds are kept as the scanners found them, ordered by start and packed (a large file has
// millions; a scan packs them as it goes, off the main thread); the lookups keep, per line, the
// longest region of both lists that hides at least one whole line of the current text.
#include "Syntax/EditMap.h"
#include "Syntax/FoldList.h"
#include "Syntax/Token.h"
#include "Syntax/TokenCursor.h"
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

    // How scans are cut up: checkpoints every `spacing` units, a scan of a text in pieces read
    // `window` units at a time, a rescan given up past an eighth of the text or `minLimit` units,
    // whichever is more. Tests make them small, so that short texts have many of each.
    struct Tuning {
        qsizetype spacing = 4096;
        qsizetype window = qsizetype(1) << 20;
        qsizetype minLimit = qsizetype(1) << 20;
    };
    void setTuning(Tuning tuning) { tuning_ = tuning; }

    const Language &language() const { return *language_; }
    // A language with another id raises the text version and rescans; the same id changes nothing.
    void setLanguage(const Language &language);

    void addObserver(const QUuid &id, std::function<void()> callback);
    void removeObserver(const QUuid &id);

    // The tokens as found, in the text of `tokensVersion()` (the lookups read them in the
    // current text).
    const TokenList &tokens() const { return tokens_; }
    qint64 tokensVersion() const { return tokensVersion_; }
    // The fold regions that fit the current text: one per line, ordered by hideStart (worked
    // out on first use after each change).
    const std::vector<FoldRegion> &folds() const;
    // What folds() is worked out from, for a worker: copies of the folds as scanned and a
    // snapshot of the text they describe (the worker indexes its lines: a copy of the line index
    // would be made here, on the main thread); none when edits came after the last scan.
    struct FoldSource {
        FoldList raw;
        FoldList indent;
        std::shared_ptr<const TextSnapshot> text;
    };
    std::optional<FoldSource> foldSource() const;
    // folds() of a source whose text `lines` indexes, on any thread.
    static void foldsOf(const FoldSource &source, const LineIndex &lines, std::vector<FoldRegion> &out);
    // The same, each region handed to `visit` in that order as it is found: a caller that packs
    // or filters them makes no plain list of millions.
    static void foldsOf(const FoldSource &source, const LineIndex &lines, const std::function<void(const FoldRegion &)> &visit);
    // The folds as the scanners found them, ordered by hideStart, in the text of `tokensVersion()`.
    const FoldList &rawFolds() const { return rawFolds_; }
    // For languages that fold by indentation, the folds the indentation gives, ordered by hideStart.
    const FoldList &indentationFolds() const { return indentFolds_; }
    // Results applied so far.
    qint64 version() const { return version_; }
    // The stretch of the current text whose tokens the results applied after `version` (an
    // earlier version()) changed, as lookups read them: an empty range when none did; none when
    // it is not known (a scan to the end, the whole text or the language replaced, many results
    // since), and anything may have. Text edited since reads as plain in both, so a view that
    // took the colours at `version` and followed the edits needs only this stretch again.
    std::optional<TextRange> changedSince(qint64 version) const;
    qint64 textVersion() const { return textVersion_; }
    bool isScanning() const { return scanning_; }
    bool isScanOwed() const { return pending_; }

    // The token covering `offset` of the current text, cut at its end; none past the end.
    std::optional<Token> token(qint64 offset) const;
    // The first token ending after `offset` of the current text; callers walk on while tokens
    // start inside the current text and cut the last at its end.
    TokenCursor tokensFrom(qint64 offset) const { return TokenCursor::endingAfter(tokens_, sinceTokens_, offset); }
    // The last token starting at or before `offset`, to walk back from.
    TokenCursor tokensBefore(qint64 offset) const
    {
        return TokenCursor::startingAtOrBefore(tokens_, sinceTokens_, offset);
    }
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
    struct Tail;
    // An edit as the highlighter logged it: the text version it made and the length after it.
    struct LoggedEdit {
        qint64 version;
        qint64 location;
        qint64 removed;
        qint64 inserted;
        qint64 lengthAfter;
    };
    void record(qint64 location, qint64 removed, qint64 inserted);
    // The result about to be published changed [from, to) of the scanned text: noted in the
    // current text (through the edits made since). Unknown: it may have changed anything.
    void noteChanged(qint64 from, qint64 to);
    void noteChangedUnknown();
    void schedule();
    void deliver(qint64 scannedVersion, qint64 from, TokenList tokens);
    void show(qint64 scannedVersion, const std::shared_ptr<const ScanCheckpoints> &base, Rescan shown);
    void apply(qint64 scannedVersion, Result result);
    bool applyTail(qint64 scannedVersion, Tail &tail);
    // Splices a rescan from checkpoints_, or a stretch of it, into the tokens and folds.
    void spliceRescan(Rescan &r, qint64 scannedVersion);
    // The tokens, folds and their edits now describe `version`, a text at or after theirs.
    void advanceTo(qint64 version);
    // The edits between the tokens' text and `version`, one stretch each.
    EditMap editsUpTo(qint64 version) const;
    // The units kept at both ends since `version`'s text.
    std::pair<qint64, qint64> keptSince(qint64 version) const;
    // The text's length at `version`, one the tokens describe or later.
    qint64 lengthAt(qint64 version) const;
    std::optional<FoldRegion> current(const FoldRegion &f) const;
    void publish();
    void forgetBase();
    // After a change of the whole text: drops the tokens, folds and checkpoints of the old one.
    void forgetAll();
    void forgetShown();
    qint64 textLength() const;
    // Whether a fold of the current text hides at least one whole line.
    bool fits(const FoldRegion &f) const;
    // folds() (and foldsOf()) when no edit came after the scan: in one walk over the lines.
    static void wholeScanFolds(const FoldList &raw, const FoldList &indent, const LineIndex &lines, qint64 length,
                               std::vector<FoldRegion> &out);
    // The walk itself, each region found handed to `visit` (defined and used in the source file).
    template <typename Visit>
    static void walkWholeScanFolds(const FoldList &raw, const FoldList &indent, const LineIndex &lines, qint64 length,
                                   Visit &&visit);

    QPointer<TextStorage> storage_;
    LineIndex &lines_;
    const Language *language_;
    Tuning tuning_;
    // The last results applied, as found in the text of tokensVersion_ (tokensLength_ units),
    // and the edits made since, logged and as one map.
    TokenList tokens_;
    FoldList rawFolds_;
    FoldList indentFolds_;
    qint64 tokensVersion_ = 0;
    qint64 tokensLength_ = 0;
    std::vector<LoggedEdit> edits_;
    EditMap sinceTokens_;
    qint64 length_ = 0; // the current text's, as the edits tell it
    mutable std::vector<FoldRegion> folds_;
    mutable qint64 foldsFor_ = -1; // the text version folds_ was worked out for
    // What the last applied scan leaves for the next one to go on from (none: scan whole): its
    // checkpoints up to baseTo_ (its text's length: all of them), and the edits since, as the
    // units kept at both ends of that scan's text. The tokens before baseTo_ are that scan's.
    std::shared_ptr<const ScanCheckpoints> checkpoints_;
    qint64 baseTo_ = 0;
    qint64 keptPrefix_ = 0;
    qint64 keptSuffix_ = 0;
    // Whether the text or language changed whole since the last applied result: its tokens
    // then describe nothing of the text, and the next scan hands over the first screen early.
    bool wholeChange_ = true;
    // The scan whose tokens were handed over early, in part.
    qint64 deliveredVersion_ = -1;
    // What rescans from checkpoints_ showed ahead ([shownFrom_, shownTo_) of that scan's text);
    // a later rescan from them meets nothing before it.
    qint64 shownFrom_ = std::numeric_limits<qint64>::max();
    qint64 shownTo_ = 0;
    // Set to stop the running scan.
    std::shared_ptr<std::atomic<bool>> stop_;
    std::shared_ptr<std::atomic<qint64>> visibleEnd_ = std::make_shared<std::atomic<qint64>>(-1);
    qint64 version_ = 0;
    // What each result since unknownThrough_ changed, in the current text, oldest first.
    struct Changed {
        qint64 version;
        qint64 from;
        qint64 to;
    };
    std::vector<Changed> changed_;
    qint64 unknownThrough_ = 0;
    qint64 textVersion_ = 0;
    bool scanning_ = false;
    bool pending_ = false;
    std::map<QUuid, std::function<void()>> onUpdate_;
    Worker worker_;
};
