#pragma once
// The text of one document: UTF-16 units kept as a TextSnapshot (a persistent rope over a
// piece table), edited by replacing ranges, with editing batches and an edit notification in
// the shape the document relies on: after each edit (or once at the end of the outermost batch)
// the edited range in the new text, the change in length and what changed (characters and/or
// attributes).
//
// Reads are cheap: characterAt is a cached tree lookup, text(range) copies only the range, and
// snapshot() is O(1): the snapshot never changes and may be read on any thread (the
// background highlighter scans one while the main thread goes on editing).
//
// The storage registers the inverse of every replacement with its undo manager, if it has one
// and registration is on; the removed text is kept as a shared slice, so undoing a 200 MB
// replacement costs no copy. A replacement of many ranges can be prepared on a worker from a
// snapshot and applied on the main thread only while the text is still that snapshot's; its
// undo step keeps the texts before and after it and its list of changes, so undoing or
// redoing it puts the other text back whole instead of rebuilding it, while the text is still
// the one the step left: that very snapshot, or one with the same id. The text a step keeps
// to put back, from StowedText::threshold() units up and in buffers of its own (a whole text
// replaced, say), moves to an unnamed file once the step is made, and the step then keeps that
// file (StowedText: packed one byte a unit but for runs of units past 255, read back when the
// step runs): the history of a large document does not stay in memory.
// A long result lands as a packed file mapped back: a step that keeps it whole keeps that file
// (nothing is written). Every unnamed file the
// document keeps, its own text's included (a result, or a text read back beside the packed file
// it came from), and the file a result for it is being written to meanwhile, stays within
// historyDiskFactor times the size of the document's file (for a document with no file, that
// many bytes a unit of its text): a step whose text would pass that, or a result whose file
// grows past it, drops the steps farthest from the present that keep files first (the redo
// steps on a tie), and a step whose text the disk refuses is dropped (with every step beyond
// it) rather than kept in memory; historyShortened says so each time. Room is made before a
// step's copy, a result or the text a job reads back for a step it runs is written (that step,
// held by holdStep, is never dropped for it). Only what the document itself must hold at once
// (its text, the text a new step keeps, the result, and a result's file while its packed copy
// is written) can pass it.
//
// Ids stand for contents: every change of the characters gives the text a new id, except an
// undo or redo that finds the text its edit left (by its id) and so puts back exactly the text
// its edit started from, whose id it gives back. A key typed and undone thus leaves an equal
// text with the id it had, though its tree was built anew.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Text/PackedChanges.h"
#include "Text/StowedText.h"
#include "Text/TextRange.h"
#include "Text/TextSnapshot.h"
#include "Text/UndoManager.h"

class TextStorage : public QObject
{
    Q_OBJECT

public:
    // The edited-aspects mask of edited().
    enum EditedMask { EditedAttributes = 1, EditedCharacters = 2 };

    explicit TextStorage(QObject *parent = nullptr);
    explicit TextStorage(const QString &text, QObject *parent = nullptr);
    ~TextStorage() override;

    // Reading (main thread; use snapshot() elsewhere).
    qint64 length() const { return text_.length(); }
    QChar characterAt(qint64 offset) const;
    QString text(TextRange range) const { return text_.text(range); }
    QString string() const { return text_.toString(); }
    const TextSnapshot &content() const { return text_; }
    TextSnapshot snapshot() const { return text_; }
    // Grows by one with every change of the characters.
    quint64 version() const { return version_; }
    // The id of the text's contents (see above): an undo back to a text gives its id again.
    quint64 textId() const { return textId_; }

    // Editing. Ranges are clamped into the text.
    void replace(TextRange range, QStringView text);
    void replace(TextRange range, const QString &text);
    void replace(TextRange range, const TextSnapshot &text);
    // Replaces each range of `ranges` (in the text before any of them, ascending by location)
    // by the matching entry of `texts`, as one edit: one `replacedAll`, one undo action that
    // restores every range, one pass over the text whatever the number of ranges. Ranges that
    // overlap are replaced one by one from the last to the first instead.
    void replace(const TextRanges &ranges, const QStringList &texts);
    // That replacement made ready from a snapshot of the text, on any thread: the new text, its
    // changes and what its undo needs are built there, and apply() only puts them in place.
    class Prepared
    {
    public:
        // Where the replaced ranges lie in the text it was prepared from, first to last.
        TextRange span() const { return span_; }
        // The text it makes, when its ranges are replaced at once (apart, two or more changes);
        // nothing when they are replaced one by one.
        std::optional<TextSnapshot> after() const { return changes_ ? std::optional(after_) : std::nullopt; }

    private:
        friend class TextStorage;
        TextSnapshot before_, after_;
        TextRange span_;
        // Ranges that overlap, or fewer than two changes: replaced one by one, last first.
        std::vector<std::pair<TextRange, QString>> oneByOne_;
        // The changes, kept packed: the undo step shares them. Those that undo them are worked
        // out from them when needed.
        std::shared_ptr<const PackedChanges> changes_;
    };
    // `ranges` goes once read: a long list moved in is freed before the new text is made.
    static Prepared prepare(const TextSnapshot &text, TextRanges ranges, const QStringList &texts);
    // prepare(text, ranges, {}) for ranges handed over one at a time as they are found, with no
    // list of them made: the changes go straight into their packed form, and the new text is
    // built a part (`partChanges` changes) at a time, so no more than a part's changes are
    // ever held unpacked. Any thread.
    class Removal
    {
    public:
        static constexpr size_t defaultPartChanges = 65536;
        explicit Removal(const TextSnapshot &text, size_t partChanges = defaultPartChanges);
        // `range` (clamped) starts no earlier than the end of the one before; empty ones are
        // left out.
        void remove(TextRange range);
        // The removals taken so far.
        size_t count() const { return changes_->size(); }
        // Once, after the last removal.
        Prepared finish();

    private:
        void endPart(qint64 end);
        TextSnapshot text_, made_;
        size_t partChanges_;
        qint64 partStart_ = 0;
        std::vector<TextChange> part_; // relative to partStart_
        std::shared_ptr<PackedChanges> changes_;
    };
    // Applies `prepared` exactly as replace(ranges, texts) would have, when the text is still
    // the one it was prepared from; false, with nothing changed, otherwise.
    bool apply(const Prepared &prepared);
    bool canApply(const Prepared &prepared) const { return text_.isCopyOf(prepared.before_); }
    // Replaces the whole text, sharing `text`'s buffer (no copy).
    void setText(const QString &text);
    // The same with a text in pieces, taken as it lies.
    void setText(const TextSnapshot &text);
    // A long job is about to replace the whole text: a large one is stowed now, while the job
    // works, so that the undo step keeping it lets it go as soon as the replacement lands rather
    // than holding it beside the new text until a stow made then ends. The next step of any
    // other edit drops it, and so does dropStowAhead().
    void stowAhead();
    void dropStowAhead() { ahead_.reset(); }
    // Notes an attributes-only change (no characters changed) for the edit notification.
    void noteAttributesChanged(TextRange range);

    // Batches nest; edits inside are announced once when the outermost batch ends.
    void beginEditing();
    void endEditing();
    bool isEditing() const { return batchLevel_ > 0; }

    UndoManager *undoManager() const;
    void setUndoManager(UndoManager *undo);

    // The files of the history, with those the document's own text lies in and a result's being
    // written, take at most this many times the size of the document's file; for a document
    // with no file, this many bytes a unit of the longer of the document and the text a new
    // step keeps.
    static constexpr qint64 historyDiskFactor = 4;
    // The size in bytes of the document's file as last read or written, asked when room is
    // made; negative (or none given): the document has no file.
    void setHistoryMeasure(std::function<qint64()> fileBytes) { fileBytes_ = std::move(fileBytes); }
    // A result for this document is being written to an unnamed file (a long job's, on a
    // worker) and takes `bytes` now, for a text of `units` (the budget's measure with no file):
    // counted with the history's files until resultEnded(), the steps farthest from the present
    // dropped as needed to fit it. Main thread.
    void makeRoomForResult(qint64 bytes, qint64 units);
    // That result landed (it is then the document's text, counted as such) or went.
    void resultEnded() { resultBytes_ = 0; }
    // A step of the history (its key, as UndoManager keeps it) that a job reads and will run:
    // room made meanwhile never drops it, nor a step nearer the present. Null: none.
    void holdStep(const void *key) { heldStep_ = key; }
    const void *heldStep() const { return heldStep_; }
    // Why steps of the history were dropped.
    enum class HistoryCut { OverBudget, DiskRefused, Unreadable };
    // The bytes the history's files and the document's own take now, or will once the writes
    // under way end.
    qint64 historyDiskBytes() const;

Q_SIGNALS:
    // Sent for every single replacement, at once, even inside a batch: where it happened (in
    // the text before it), how many units went and how many came. Views keep their carets,
    // colours and hidden ranges in step with it.
    void replaced(qint64 location, qint64 removedLength, qint64 insertedLength);
    // Sent instead of `replaced` for the replacement of several ranges at once: the changes
    // (packed: trimming a long text makes millions), ascending, each where it happened in the
    // text before all of them (`before`), none overlapping.
    void replacedAll(const PackedChanges &changes, const TextSnapshot &before);
    // The outermost batch ends, before its edit notification: those who follow `replaced`
    // may settle what they gathered during the batch.
    void batchEnded();
    // The edit notification: once per edit outside a batch, once per outermost batch.
    // `editedRange` is in the new text; `changeInLength` is new length minus old length.
    void edited(int editedMask, TextRange editedRange, qint64 changeInLength);
    // Steps of the history were dropped, the oldest ones (or those furthest ahead) first.
    void historyShortened(TextStorage::HistoryCut why);

private:
    void applyReplacement(TextRange range, TextSnapshot newText, qint64 insertedLength);
    // `text` changed by `changes` (ascending, apart, inside `text`), what each inserts being
    // the units `sourceRanges` of `source`; no `sourceRanges` at all when nothing is inserted.
    // `packed`: the same changes, when they are at hand packed already.
    static Prepared prepareAll(const TextSnapshot &text, std::vector<TextChange> changes, const TextSnapshot &source,
                               const std::vector<TextRange> &sourceRanges, std::shared_ptr<const PackedChanges> packed = {});
    // What undoes a replacement that made a text out of `restored` through `changes`, the text
    // being `now`: while `now` is the one it made (`nowIsMade`: that very snapshot, or one with
    // its id), `restored` comes back whole; otherwise the replaced units are put back, taken
    // from `restored`.
    static Prepared undoing(const TextSnapshot &now, bool nowIsMade, const TextSnapshot &restored,
                            const PackedChanges &changes);
    // A text an undo or redo step keeps; main thread only: the stowed text takes its place.
    struct KeptText {
        // In memory or mapped back; none while only its packed file holds it.
        TextSnapshot text;
        std::shared_ptr<const StowedText::Packed> packed = nullptr;
        qint64 length() const { return packed && text.isEmpty() ? packed->length() : text.length(); }
        // What its file takes, or will take once written (0: none).
        qint64 diskBytes = 0;
        // Its write failed before a step took it (a stow ahead): the step tries again.
        bool stowFailed = false;
    };
    // `text`, kept by a new step whose edit made `made`: stowed once the step is made when it is
    // large and lies in none of the buffers `made` holds (the document would hold them anyway).
    // `whole`: `text` is the whole text, which a stow ahead may hold already.
    std::shared_ptr<KeptText> keep(TextSnapshot text, const TextSnapshot &made, bool whole);
    // Stows `kept`'s text on a worker unless it lies in a buffer of `made`; the stowed copy takes
    // its place if the step still holds that text and (`unlessShown`) the document does not show
    // it again. Without `unlessShown` (a stow ahead) the step that takes it makes room for it.
    void stowKept(const std::shared_ptr<KeptText> &kept, const TextSnapshot &made, bool unlessShown);
    // Follows `kept`, which stays in memory and may lie in a buffer that the document's text
    // also uses now (a Backspace's unit points into the loaded file's whole string).
    void follow(const std::shared_ptr<KeptText> &kept);
    // The document's text is now `shown`, and a text of the history has just gone to its file:
    // the followed texts that lie in a buffer `shown` does not hold would be all that holds it
    // (the whole loaded file, for a unit), so the short ones are copied into a buffer of their
    // own and the long ones written to files.
    void letGoOfBuffers(const TextSnapshot &shown);
    // Drops the steps farthest from the present that keep files until `bytes` more for `kept`
    // fit within the budget beside the files of the others, `made` being the document's text
    // (with no file, the longest of it, `kept` and `longer` the measure).
    void makeRoomFor(const KeptText *kept, qint64 bytes, const TextSnapshot &made, qint64 longer = 0);
    // What the history's files may take: historyDiskFactor times the file, or with no file that
    // many bytes a unit of `longest`.
    qint64 historyBudget(qint64 longest) const;
    qint64 historyDiskBytes(const KeptText *except, const TextSnapshot &shown) const;
    // The text `kept` keeps, read back from its packed file when only that holds it.
    static std::optional<TextSnapshot> textOf(const KeptText &kept, QString *error);
    // What a step that puts back `kept` whole tells of it.
    static UndoManager::WholeTextOf wholeTextOf(const std::shared_ptr<KeptText> &kept);
    // A text the history wrote cannot be read back: the history goes.
    void historyUnreadable(const QString &error);
    // The disk refused the text of `kept`: its step goes, with every step beyond it.
    void stowRefused(const std::shared_ptr<KeptText> &kept);
    // The id of the text an edit makes: the one an undo or redo gives back, or a new one.
    quint64 takeNextId();
    TextSnapshot makeInsert(QStringView text);
    void noteEdit(int mask, qint64 location, qint64 removed, qint64 inserted);
    void notePending(int mask, qint64 location, qint64 removed, qint64 inserted);
    void flush();

    TextSnapshot text_;
    quint64 version_ = 0;
    // The id of text_'s contents (see above), the last id given, and the id the next edit gives
    // back when an undo or redo has found the text its edit left (0: none).
    quint64 textId_ = 0;
    quint64 lastId_ = 0;
    quint64 restoringId_ = 0;
    QPointer<UndoManager> undo_;
    // The text stowAhead() is stowing, or stowed, and the id of the text it is.
    std::shared_ptr<KeptText> ahead_;
    quint64 aheadId_ = 0;
    // The kept texts sent to files, for the history's budget.
    mutable std::vector<std::weak_ptr<KeptText>> onDisk_;
    // The file of a result being written (see makeRoomForResult), and the budget's measure.
    qint64 resultBytes_ = 0;
    std::function<qint64()> fileBytes_;
    // See holdStep().
    const void *heldStep_ = nullptr;
    // The kept texts follow() follows, and the size at which the gone ones are next swept out.
    std::vector<std::weak_ptr<KeptText>> followed_;
    size_t followedSweep_ = 64;

    // Typed text is appended to the current append buffer, and a piece that ends where the
    // buffer's filled part ends is grown in place instead of adding a piece per keystroke.
    std::shared_ptr<const TextRope::Buffer> append_;
    char16_t *appendUnits_ = nullptr;
    qint64 appendUsed_ = 0;

    // The pending notification of the current batch.
    int batchLevel_ = 0;
    int pendingMask_ = 0;
    TextRange pendingRange_;
    qint64 pendingDelta_ = 0;

    // characterAt's last piece, dropped on every edit.
    mutable std::optional<TextReader> reader_;
};
