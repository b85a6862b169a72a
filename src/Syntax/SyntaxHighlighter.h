#pragma once
// The background highlighter of one document. After every change of the text or of the
// language it rescans the whole text off the main thread and publishes the tokens and fold
// regions on the main thread, but only when the text has not changed again meanwhile. Changes
// that arrive during a scan are coalesced into exactly one further scan.
//
// The text is read through a snapshot of the storage (O(1) on the main thread). A text in one
// piece (every freshly loaded document) is scanned in its own buffer; a text of several pieces
// is copied once per scan into a buffer that scans following each other reuse, let go when the
// highlighter goes idle. The worker also
// filters the fold regions, against the text it scanned, so the main thread only swaps the
// results in.
//
// Between an edit and the next applied result the tokens and folds describe the previous
// text; every lookup therefore clamps to the current text length and ignores regions that no
// longer fit.
#include "Syntax/Token.h"

#include <QObject>
#include <QPointer>
#include <QStringView>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Language;
class LineIndex;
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

    // Called by the document after every change of its text (loading, replacing, editing).
    void invalidate();
    // Raises the text version without asking for a scan, for a change that a later
    // `invalidate()` in the same operation covers.
    void noteTextChanged() { ++textVersion_; }

    const Language &language() const { return *language_; }
    // A language with another id raises the text version and rescans; the same id changes nothing.
    void setLanguage(const Language &language);

    void addObserver(const QUuid &id, std::function<void()> callback);
    void removeObserver(const QUuid &id);

    // The last applied result, as published (it may describe an older text; see the lookups).
    const std::vector<Token> &tokens() const { return tokens_; }
    const std::vector<FoldRegion> &folds() const { return folds_; }
    // Results applied so far.
    qint64 version() const { return version_; }
    qint64 textVersion() const { return textVersion_; }
    bool isScanning() const { return scanning_; }
    bool isScanOwed() const { return pending_; }

    // The token covering `offset`, cut at the current end of the text; none past the end.
    std::optional<Token> token(qint64 offset) const;
    // Index of the first token ending after `offset`, at most tokenLimit().
    qsizetype firstToken(qint64 offset) const;
    // Number of leading tokens that start inside the current text; callers walk [firstToken, tokenLimit).
    qsizetype tokenLimit() const;
    // Whether the token covering `offset` is a string, comment or regular expression.
    bool isInsideLiteral(qint64 offset) const;
    // The fold region whose hideStart lies on the 0-based line, if it still fits the text.
    std::optional<FoldRegion> fold(qint64 line) const;

    // Fold regions derived from indentation, for languages that fold that way.
    static std::vector<FoldRegion> indentFolds(const char16_t *units, qsizetype count);
    // Keeps regions that hide at least one whole line, one per start line (the longest, the
    // first on a tie), ordered by hideStart; measured against `units`, the text they came from.
    static std::vector<FoldRegion> filterFolds(std::vector<FoldRegion> raw, const char16_t *units, qsizetype count);

    // Where a scan finds the units of a text in several pieces: a buffer kept while scans of
    // one document follow each other, and reused while the text fits in it.
    class ScanCopy
    {
    public:
        // The units of `text`: its own buffer when it is one piece (and then the kept buffer is
        // let go), else a copy in the kept buffer. Valid while `text` and this object live.
        QStringView units(const TextSnapshot &text);
        qsizetype capacity() const { return capacity_; }
        void release()
        {
            buffer_.reset();
            capacity_ = 0;
        }

    private:
        std::unique_ptr<char16_t[]> buffer_;
        qsizetype capacity_ = 0;
    };

Q_SIGNALS:
    // After each applied result, next to the observer callbacks.
    void updated();

private:
    void schedule();
    void apply(qint64 scannedVersion, std::vector<Token> tokens, std::vector<FoldRegion> folds, size_t rawFolds);
    qint64 textLength() const;

    QPointer<TextStorage> storage_;
    LineIndex &lines_;
    const Language *language_;
    std::vector<Token> tokens_;
    std::vector<FoldRegion> folds_;
    qint64 version_ = 0;
    qint64 textVersion_ = 0;
    bool scanning_ = false;
    bool pending_ = false;
    std::map<QUuid, std::function<void()>> onUpdate_;
    Worker worker_;
    // Used by one scan at a time: a scan is submitted only after the previous one applied, and
    // the main thread lets it go only then.
    std::shared_ptr<ScanCopy> copy_ = std::make_shared<ScanCopy>();
    // What the last finished scan found, to size the next one's lists.
    size_t lastTokens_ = 0;
    size_t lastRawFolds_ = 0;
};
