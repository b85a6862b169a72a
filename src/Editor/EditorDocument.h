#pragma once
// One open text buffer: the text storage every view of the document shows, the undo manager
// they share, the line index and the background highlighter, where the text lives, its
// language, encoding and line ending, and the state that follows the text through edits
// (bookmarks, collapsed folds, search highlights, Git marks) and the counters that tell
// views, highlighter and symbol list when their results are stale.
//
// Also the document's relation to its local file (encoding and writing it safely, watching it
// for outside changes, reading it again) and its symbol list.
//
// Main thread only. Published properties announce their changes through the signals below.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "Editor/DocSymbols.h"
#include "Editor/DocumentTextView.h"
#include "Editor/TextEncoding.h"
#include "Text/TextRange.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h"
#include "Platform/MainQueue.h"
#include "Platform/SafeFile.h"
#include "Syntax/FoldList.h"
#include "Syntax/Language.h"
#include "Syntax/LineIndex.h"
#include "Syntax/SyntaxHighlighter.h"
#include "Syntax/Token.h"

// A file on a configured remote site.
struct RemoteRef {
    QUuid siteID;
    QString path; // absolute, "/"-separated

    friend bool operator==(const RemoteRef &, const RemoteRef &) = default;
    // Keys "siteID" (the UUID as upper-case text) and "path".
    QJsonObject toJson() const;
    static std::optional<RemoteRef> fromJson(const QJsonObject &object);
};

size_t qHash(const RemoteRef &ref, size_t seed = 0) noexcept;

// Where a document lives: a local file (by its absolute path), a remote file or nowhere yet.
class DocOrigin
{
public:
    enum class Kind { local, remote, untitled };

    static DocOrigin local(const QString &path) { return DocOrigin(Kind::local, path, {}); }
    static DocOrigin remote(const RemoteRef &ref) { return DocOrigin(Kind::remote, {}, ref); }
    static DocOrigin untitled() { return DocOrigin(Kind::untitled, {}, {}); }

    Kind kind() const { return kind_; }
    bool isLocal() const { return kind_ == Kind::local; }
    bool isRemote() const { return kind_ == Kind::remote; }
    bool isUntitled() const { return kind_ == Kind::untitled; }
    // The path of a local origin, else none.
    std::optional<QString> localPath() const;
    std::optional<RemoteRef> remoteRef() const;

    // Same case and equal payloads.
    friend bool operator==(const DocOrigin &a, const DocOrigin &b);

private:
    DocOrigin(Kind kind, QString path, RemoteRef ref) : kind_(kind), path_(std::move(path)), ref_(std::move(ref)) {}
    Kind kind_ = Kind::untitled;
    QString path_;
    RemoteRef ref_;
};

// The Git mark of one line, computed by the Git model and drawn by the gutter.
enum class GitLineChange { added, modified, deletedAbove };

// What a document needs of subsystems that fill these in when they start.
struct DocumentServices {
    // The display name of the remote site with this identifier, or none (the site store).
    std::function<std::optional<QString>(const QUuid &siteID)> remoteSiteName;

    static DocumentServices &shared();
};

// The font, colour and tab settings every view of a document lays its text out with.
struct BaseAttributes {
    QFont font;
    QColor foreground;
    int tabWidth = 4;          // columns per tab
    qreal tabInterval = 0;     // tab width in the editor font, in points
    qreal lineHeightMultiple = 1;
};

class EditorDocument : public QObject
{
    Q_OBJECT
public:
    // The file's content modification time in nanoseconds since the epoch.
    using FileDate = qint64;
    struct RemoteStamp {
        quint64 size = 0;
        std::optional<qint64> modified; // milliseconds since the epoch
        friend bool operator==(const RemoteStamp &, const RemoteStamp &) = default;
    };
    using EditObserver = std::function<void(TextRange editedRange, qint64 changeInLength)>;

    // `worker` runs the highlighter's scans (tests and benchmarks hold them); the default is
    // the shared highlight queue. `lines`, when given, is the line index of `text` itself (built
    // where it was read): taken instead of indexing the text here.
    EditorDocument(const QString &text, const DocOrigin &origin, const Language &language,
                   std::optional<TextEncodingOption> encoding = std::nullopt,
                   std::optional<LineEnding> lineEnding = std::nullopt, SyntaxHighlighter::Worker worker = {},
                   QObject *parent = nullptr, const std::shared_ptr<LineIndex> &lines = {});
    // The same with a text made in pieces (a backup with its journal's edits), taken as it lies:
    // nothing is joined. `lines`, when given, is that snapshot's own index.
    EditorDocument(const TextSnapshot &text, const DocOrigin &origin, const Language &language,
                   std::optional<TextEncodingOption> encoding = std::nullopt,
                   std::optional<LineEnding> lineEnding = std::nullopt, SyntaxHighlighter::Worker worker = {},
                   QObject *parent = nullptr, const std::shared_ptr<LineIndex> &lines = {});
    ~EditorDocument() override;

    // ---- Identity and the text.
    QUuid id() const { return id_; }
    // A document brought back by the session takes the identifier it had, which names its
    // backup; only before anything else knows the document.
    void restoreID(const QUuid &id) { id_ = id; }
    TextStorage &storage() { return storage_; }
    const TextStorage &storage() const { return storage_; }
    UndoManager &undoManager() { return undo_; }
    LineIndex &lines() { return lines_; }
    const LineIndex &lines() const { return lines_; }
    SyntaxHighlighter &highlighter() { return *highlighter_; }
    QString text() const { return storage_.string(); }
    // The line index of `text`, built on the calling thread: a worker that computes a new
    // whole text builds its index as well, so the main thread need not read the text again.
    static std::shared_ptr<LineIndex> linesOf(const QString &text);
    // The same for a snapshot, read where its pieces lie (a file's through its descriptor).
    static std::shared_ptr<LineIndex> linesOf(const TextSnapshot &text);
    // Runs `edit` with `lines`, the index of `text`, on offer: when the edit makes that very
    // string (shared, not a copy) the whole text, the document takes the index instead of
    // indexing the text. The offer ends with the edit; a null `lines` offers nothing.
    void editWithLines(const QString &text, const std::shared_ptr<LineIndex> &lines, const std::function<void()> &edit);
    // The same when the edit makes that very snapshot (a copy of it) the whole text.
    void editWithLines(const TextSnapshot &text, const std::shared_ptr<LineIndex> &lines, const std::function<void()> &edit);
    // Undoes (`redo`: redoes) through `perform` as a long job when the step puts a text back
    // whole that is long enough to live in the history's file: that text's line index is built on
    // a worker while the document shows the busy status and the text as it stands, and the step
    // lands with it, on the same text only. False when the step is no such step: the caller
    // undoes at once.
    bool undoOnWorker(bool redo, std::function<void()> perform);

    // ---- Published properties.
    const DocOrigin &origin() const { return origin_; }
    void setOrigin(const DocOrigin &origin);
    int untitledNumber() const { return untitledNumber_; }
    void setUntitledNumber(int number);
    const Language &language() const { return *language_; }
    // Hands the language to the highlighter and marks the symbol list stale.
    void setLanguage(const Language &language);
    const TextEncodingOption &encoding() const { return encoding_; }
    void setEncoding(const TextEncodingOption &encoding);
    LineEnding lineEnding() const { return lineEnding_; }
    void setLineEnding(LineEnding ending);
    // An edit made in this same turn counts at once (a save, close, commit or reload deciding
    // on it must not miss it), though the flag and dirtyChanged follow only on the next turn.
    bool isDirty() const { return isDirty_ || (dirtyCheckQueued_ && !holdsSavedText()); }
    void setDirty(bool dirty);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    const std::optional<QString> &status() const { return status_; }
    void setStatus(const std::optional<QString> &status);
    bool statusIsError() const { return statusIsError_; }
    void setStatusIsError(bool error);
    bool statusBusy() const { return statusBusy_; }
    void setStatusBusy(bool busy);
    // The stop of a long job on the text while one runs (DocumentJob); the status bar offers it.
    bool canStopStatus() const { return bool(statusStop_); }
    void setStatusStop(std::function<void()> stop);
    // Runs that stop, once.
    void stopStatus();
    bool externalChange() const { return externalChange_; }
    void setExternalChange(bool changed);
    const QSet<qint64> &bookmarks() const { return bookmarks_; }
    void setBookmarks(const QSet<qint64> &bookmarks);
    bool indentWithTabs() const { return indentWithTabs_; }
    void setIndentWithTabs(bool tabs);
    int indentWidth() const { return indentWidth_; }
    void setIndentWidth(int width);
    // The change marks by line. A file Git does not track is added on every line, whatever
    // their number: that is one flag, not an entry a line (millions of them in a large file).
    const QHash<qint64, GitLineChange> &gitChanges() const { return gitChanges_; }
    bool gitEveryLineAdded() const { return gitEveryLineAdded_; }
    std::optional<GitLineChange> gitChange(qint64 line) const;
    // Each clears what the other set.
    void setGitChanges(const QHash<qint64, GitLineChange> &changes);
    void setGitEveryLineAdded();

    // ---- Counters and per-edit state.
    qint64 editVersion() const { return editVersion_; }
    qint64 changeCount() const { return changeCount_; }
    qint64 savedChangeCount() const { return savedChangeCount_; }
    // A change that must be saved but is not a character edit (encoding, line ending, text
    // restored from a backup): raises changeCount and marks the document dirty until the next
    // save, whatever undo puts back.
    void noteUnsavedChange();
    // The text matches the file or server copy: savedChangeCount takes changeCount, clean. The
    // step on top of the undo history is sealed, so the next edit starts a step of its own.
    void markSaved();
    // Where the text stands for a save: what a write that took it saves once it lands.
    struct SavePoint {
        qint64 changeCount = 0;
        qint64 serial = 0;  // every change counted, never set back: which save came last
        quint64 textId = 0; // TextStorage::textId
    };
    SavePoint savePoint() const { return {changeCount_, changeSerial_, storage_.textId()}; }
    // The file or server copy holds the text of `written`, taken before the edits made since
    // (typed while a write ran): clean whenever the text is that one again, unless a change
    // that is not an edit came after it. A later saved point (a reload meanwhile) stays.
    void markSaved(const SavePoint &written);
    // Whether the text is the one the file or server copy holds, as far as the document knows:
    // undoing back to the saved text makes it so again, an edit or a redo away from it does
    // not. Dirtiness follows it on the next turn (the edit handler's deferred check).
    bool holdsSavedText() const { return savedTextId_ && *savedTextId_ == storage_.textId(); }
    // The collapsed regions, always by start (at one start in the order they were folded), so
    // a paint or a look-up finds those of a screen by a search among millions. Packed, a few
    // bytes a region: "Plegar todo" over a large file keeps millions for as long as it is open.
    const FoldList &folded() const { return folded_; }
    // Settles the pending change of the folds first, so this one comes after it; sorted by start
    // (stably) when out of order.
    void setFolded(std::vector<FoldRegion> folded);
    // The same with a list already by start.
    void setFoldedByStart(FoldList folded);
    // A change of the folds still being worked out ("Plegar todo" on a worker): `settle` lands it
    // at once, and runs before the folds change any other way (an older pending change is
    // settled first). Once it has landed on its own, `settle` does nothing.
    void setPendingFolds(std::function<void()> settle);
    void settleFolds();
    // Each settles a pending change first. One region folded or unfolded among the millions
    // "Plegar todo" leaves rewrites only the part of the list around it.
    // Folds `region` in: the regions it contains go, and it takes its place after those that
    // start where it does.
    void foldIn(const FoldRegion &region);
    // Unfolds every region equal to `region`.
    void unfold(const FoldRegion &region);
    // Keeps the folds `keep` holds for, in their order.
    void keepFolds(const std::function<bool(const FoldRegion &)> &keep);
    // foldIn on a list by start.
    static void foldIn(std::vector<FoldRegion> &folded, const FoldRegion &region);
    bool isFolded(const FoldRegion &region) const;
    // Changes whenever folded() does: what is worked out from millions of folds is kept by it.
    quint64 foldedVersion() const { return foldedVersion_; }
    const TextRanges &searchHighlights() const { return searchHighlights_; }
    void setSearchHighlights(const TextRanges &ranges) { searchHighlights_ = ranges; }
    // Called once on the next turn when an edit removed collapsed folds.
    std::function<void()> onFoldsChanged;
    // Each runs just before the folds change other than by an edit (folding, unfolding, a new
    // list): a view whose hidden lines follow the list notes where its caret shows, which it
    // can no longer work out once the list has changed.
    void addFoldsWillChangeObserver(const QUuid &id, std::function<void()> observer);
    void removeFoldsWillChangeObserver(const QUuid &id);
    void addEditObserver(const QUuid &id, EditObserver observer);
    void removeEditObserver(const QUuid &id);
    // The file as last read or written: the baseline outside changes are told by. Its date;
    // setting one keeps the file's current size and inode with it when the file has that date.
    std::optional<FileDate> fileModificationDate() const;
    void setFileModificationDate(const std::optional<FileDate> &date);
    const std::optional<SafeFile::Stamp> &fileStamp() const { return fileStamp_; }
    const std::optional<RemoteStamp> &remoteStamp() const { return remoteStamp_; }
    void setRemoteStamp(const std::optional<RemoteStamp> &stamp) { remoteStamp_ = stamp; }
    DocumentTextView *lastTextView() const { return lastTextView_; }
    void setLastTextView(DocumentTextView *view) { lastTextView_ = view; }

    // ---- Derived values.
    QString title() const;
    QString pathDescription() const;
    std::optional<QString> fileURL() const { return origin_.localPath(); }
    std::optional<RemoteRef> remote() const { return origin_.remoteRef(); }
    QString indentUnit() const;

    // ---- Whole-text operations.
    // Replaces the whole text without an undo step; `resetUndo` empties the undo history.
    void setText(const QString &text, bool resetUndo);
    void setText(const TextSnapshot &text, bool resetUndo);
    // Replaces the whole text as one named undo step through the last text view when it still
    // exists and agrees; otherwise directly, and then the undo history is emptied.
    void replaceAllPreservingUndo(const QString &text, const QString &actionName);
    // The same with a text made in pieces (a long result in its file), which lands as it lies.
    void replaceAllPreservingUndo(const TextSnapshot &text, const QString &actionName);
    // The same for a removal of many ranges prepared from the text (TextStorage::prepare(text,
    // ranges, {}) or TextStorage::Removal); false, with nothing changed, when the text is no
    // longer the one it was prepared from.
    // `lines`, when given, indexes the removal's new text (built where it was prepared) and is
    // taken instead of patching the index.
    bool removeAllPreservingUndo(const TextStorage::Prepared &removal, const QString &actionName,
                                 const std::shared_ptr<LineIndex> &lines = {});
    // Takes the indentation the codec finds in `text`, when the preference asks for it.
    void detectIndentation(QStringView text);

    static BaseAttributes baseAttributes(const EditorDocument *document);
    // Tells the views to lay the text out again with baseAttributes(this); no character and
    // no counter changes.
    void refreshBaseAttributes();

    // ---- The symbol list, extracted again only after an edit or a change of language.
    const DocSymbols &symbols();
    // The list of the current text when one is kept; none otherwise (nothing is read).
    std::shared_ptr<const DocSymbols> currentSymbols() const;
    // Keeps a list read elsewhere (on a worker) from the text of edit version `version` in
    // `language`, when that is still the current text and language.
    void adoptSymbols(std::shared_ptr<const DocSymbols> symbols, qint64 version, const Language &language);
    // Reads the list of the current text and language on a worker from a snapshot, unless it is
    // kept; symbolsRead follows. One read at a time: asked while an older text is read, the
    // current one is read once that read is in, so results arrive oldest first.
    void readSymbols();
    bool isReadingSymbols() const { return symbolsReading_; }

    // ---- The local file.
    // The bytes to save. With "trimTrailingOnSave" and "finalNewlineOnSave" on it may edit the
    // text first (undoably). Throws TextCodec::EncodeError when the encoding cannot hold the
    // text and `allowLossy` is false.
    QByteArray encodedData(bool allowLossy);
    // What encodedData() would encode, for a transfer that encodes it a slice at a time
    // (EncodedStream): the text after the same edits, once the encoding is known to hold it
    // (the check keeps none of the bytes), as a snapshot: no flat copy of a long text. Throws
    // TextCodec::EncodeError as encodedData() does.
    struct TextToSave {
        TextSnapshot text;
        TextEncodingOption encoding;
        LineEnding lineEnding = LineEnding::lf;
        SavePoint savedAt; // for markSaved once it is written
    };
    TextToSave textToSave();
    // Writes the document to `path` through a temporary file in the same folder that then
    // replaces it, with the old file's owner, group, mode and attributes; where that would lose
    // what the file is (links, an owner this user cannot give) or the folder takes no new file,
    // into the file itself once a copy of its old content is safe in the data folder. Through a
    // symbolic link it writes the link's target. Throws TextCodec::EncodeError before writing
    // anything, NotRegularFile when the path names a folder, pipe, device or socket (which a
    // write would replace), ChangedOnDisk when the document's own file is no longer the version
    // it last read or wrote, OldContentNotKept when the copy of the old content could not be
    // made, or std::system_error with the errno of a failed write (nothing of the document
    // changes then).
    void writeLocal(const QString &path, bool allowLossy);
    // writeLocal() in three steps, so that the long one can run on a worker: begin (main
    // thread: the edits saving asks for, the watcher paused), write (any thread), end (main
    // thread: the document takes what was written, or watches its untouched file again). Every
    // begin is followed by one end; until then the file is not compared with the text.
    struct LocalWrite {
        QString path;
        TextSnapshot text;
        TextEncodingOption encoding;
        LineEnding lineEnding = LineEnding::lf;
        bool allowLossy = false;
        qint64 changeCount = 0; // the saved point once written
        SavePoint savedAt;
        // The version of the document's own file that the write may replace; none for another
        // file, or when the document knows of none.
        std::optional<SafeFile::Stamp> expected;
        // Where a write into the file itself keeps the old content meanwhile: the data folder's
        // Originals, or a private folder beside the file (oldContentBeside()).
        QString copiesFolder;
        // Thrown by write() when `goOn` answered false: nothing was written, nothing is left.
        struct Stopped {};
        // Encodes and writes the text, asking `goOn` (when given) before each slice; throws as
        // writeLocal() does, or Stopped. The document is not touched: any thread.
        SafeFile::Stamp write(const std::function<bool()> &goOn = {}) const;
    };
    LocalWrite beginLocalWrite(const QString &path, bool allowLossy);
    // The next write keeps the old content, if it writes into the file itself, in a private
    // folder beside the file instead of the data folder (whose disk may be full), removed once
    // empty.
    void keepOldContentBesideOnce() { oldContentBeside_ = true; }
    // That folder for the file `path`.
    static QString oldContentBeside(const QString &path);
    // `written`: the stamp write() answered; none when it threw.
    void endLocalWrite(const LocalWrite &write, const std::optional<SafeFile::Stamp> &written);
    bool isWritingLocal() const { return writingLocal_ > 0; }
    struct NotRegularFile : std::runtime_error {
        explicit NotRegularFile(const QString &path) : std::runtime_error("not a regular file"), path(path) {}
        QString path;
    };
    // Another program wrote the file since the document last read or wrote it: nothing was
    // written over it. `keptAside` names the text written beside it (empty when none was), for
    // the caller to remove.
    struct ChangedOnDisk : std::runtime_error {
        ChangedOnDisk(const QString &path, const QString &keptAside)
            : std::runtime_error("changed on disk"), path(path), keptAside(keptAside)
        {
        }
        QString path;
        QString keptAside;
    };
    // A write into the file itself could not first keep the old content whole in `folder` (the
    // data folder's Originals; its disk full, say): nothing was written. The errno is the code.
    struct OldContentNotKept : std::system_error {
        OldContentNotKept(int error, const QString &folder)
            : std::system_error(error, std::generic_category(), "old content not kept"), folder(folder)
        {
        }
        QString folder;
    };
    // Where a write into the file itself keeps the file's old and new content until it holds
    // one of them whole (InPlaceRecovery.h).
    static QString inPlaceCopiesFolder();
    // The user chose to write over what another program wrote: the file as it is now is the
    // version the next write may replace. The banner stays until a write or a reload.
    void acceptFileOnDisk();
    // (Re)starts watching the local file; stops watching for other origins. While there is no
    // file at the path, the nearest folder above it that exists is watched instead, so that a
    // file appearing there is compared (checkExternalChange) and watched.
    void startWatching();
    // The same for a document whose text was read from the file as `read`: that is the
    // baseline, so a change made since the read is noticed at once.
    void startWatching(const SafeFile::Stamp &read);
    void stopWatching();
    bool isWatching() const { return watchId_ >= 0; }
    // Reacts to a file whose size, date or inode moved from the baseline: reloads a clean
    // document when the preference "reloadChangedFiles" is on, else raises externalChange. A
    // clean document whose file is gone becomes unsaved: its text now exists nowhere else.
    // While it stays unedited, a file that appears at its path again and holds its text makes
    // it clean again.
    void checkExternalChange();
    // Unsaved only because its file went away: not edited since. A save the user did not ask
    // for (autosave, before a commit or a checkout) leaves it alone, so the file stays removed.
    bool fileGoneUnedited() const;
    // A document restored from its backup, whose file had gone while its text stood unedited,
    // takes that state again and starts watching. A file at its path by now is compared with
    // the text as one that appears later is.
    void restoreFileGone();
    // Reads the local file again, forcing `encoding` or guessing one (a guess the document's
    // own encoding reads the same way keeps it); one undo step "Recargar". Only a regular file
    // within the opening limit is read. A file another program is writing meanwhile is not
    // taken half-written: it is read again once it has been left alone for a moment, and the
    // answer is `changing`. Any answer but `ok` leaves the document as it was.
    // A file of DecodedFile::readAheadBytes or more is read and decoded on the open worker, so
    // the window keeps answering: nothing is answered on this turn, and the text is taken on a
    // later one, only while it stands as it was when the read began: a key typed meanwhile
    // keeps its text, the file is then shown as changed on disk, and the answer is none. A
    // later reload, a write or closing drops the read, with no answer. `done` gets the answer
    // on this turn or when the read lands; it is also returned when known on this turn.
    using ReloadDone = std::function<void(std::optional<SafeFile::ReadStatus>)>;
    std::optional<SafeFile::ReadStatus> reloadFromDisk(const std::optional<TextEncodingOption> &encoding = std::nullopt,
                                                       ReloadDone done = {});
    // The banner's "Ignorar": the file as it is now becomes the baseline.
    void ignoreExternalChange();
    // Whether the local file is known to hold something else than the text was last read
    // from or written to: the banner is up, a reload waits for another program to finish
    // writing, or the file's size, date or inode moved from the baseline. Writing the text
    // then would replace what the other program wrote, so it is never done without asking.
    // False while the document's own write is under way: that replaces whatever is there.
    bool fileChangedElsewhere() const;
    // How long a file must be left alone before a read that met another writer is tried again.
    static constexpr int quietMs = 300;
    // The content modification date of a file, none when it cannot be read.
    static std::optional<FileDate> modificationDate(const QString &path);

Q_SIGNALS:
    void originChanged();
    void untitledNumberChanged();
    void languageChanged();
    void encodingChanged();
    void lineEndingChanged();
    void dirtyChanged(bool dirty);
    void readOnlyChanged(bool readOnly);
    void statusChanged();
    void externalChangeChanged(bool changed);
    void bookmarksChanged();
    void indentationChanged();
    void gitChangesChanged();
    // The views lay the text out again with baseAttributes().
    void baseAttributesChanged();
    // A list readSymbols() read, from the text of edit version `version` in `language`; kept as
    // the current one when the text and language are still those.
    void symbolsRead(std::shared_ptr<const DocSymbols> symbols, qint64 version, const Language *language);
    // Steps of the undo history were dropped to keep it within its room on disk, because the
    // disk refused them, or because it could not be read back: said once a document for each,
    // worded for the user.
    void undoHistoryShortened(const QString &message);

private:
    // Everything but the text, which the public constructors set.
    EditorDocument(const DocOrigin &origin, const Language &language, std::optional<TextEncodingOption> encoding,
                   std::optional<LineEnding> lineEnding, SyntaxHighlighter::Worker worker, QObject *parent);
    void handleEdit(int mask, TextRange range, qint64 delta);
    void tellHistoryShortened(TextStorage::HistoryCut why);
    void followReplacement(qint64 location, qint64 removed, qint64 inserted);
    void followReplacements(const PackedChanges &changes, const TextSnapshot &before);
    void adjustFolds(TextRange range, qint64 delta);
    // Rewrites the folds that start from `from` to `to` (with the rest of their blocks) through
    // `change`, which keeps them by start and puts none before `from` or after `to` that was not
    // there: the blocks before and after stay as they are.
    void changeFoldsBetween(qint64 from, qint64 to, const std::function<void(std::vector<FoldRegion> &)> &change);
    void onWatchEvent(unsigned kinds);
    void handleWatchEvents();
    // Whether the path still names the file the watch was put on.
    bool pathNamesWatchedFile() const;
    // Watches the nearest existing folder above the missing file for the entry on its way.
    void watchForFile(const QString &path);
    // Compares and watches what is at the path 0.3 s from now.
    void lookAgainSoon();
    // Unsaved from now on, and unedited since the file went away.
    void noteFileGone();
    // Whether the file now at the path decodes to the document's text, encoding and line ending.
    bool fileHoldsText(const QString &path) const;
    // `asked`: the user's reload (it happens); else the watcher's (it is decided again).
    // None when a large file is read on the worker (see reloadFromDisk).
    std::optional<SafeFile::ReadStatus> reload(const std::optional<TextEncodingOption> &encoding, bool asked,
                                               ReloadDone done = {});
    // A reload of a large file: read and decoded on the open worker, its line index made there
    // too, taken on a later turn only while the text stands as it was when the read began (else
    // the change is told instead); the watcher's also only while the document is clean. A later
    // reload, a write or the end of watching drops it. Meanwhile a long text shows plain and is
    // written to the history's file, so that neither its colours nor itself stay beside the
    // text read when it lands.
    void reloadOnWorker(const QString &path, const SafeFile::Stamp &seen,
                        const std::optional<TextEncodingOption> &encoding = std::nullopt, bool asked = false,
                        ReloadDone done = {});
    void landWorkerReload(quint64 generation, const QString &path, qint64 changeCount, DecodedText &decoded,
                          const SafeFile::ReadResult &file, const std::shared_ptr<LineIndex> &lines);
    void dropWorkerReload();
    // Once a worker reload has landed or is dropped: the text it set aside its colours for gets
    // them back unless it changed since, and its copy written ahead goes unless a step took it.
    void endWorkerReloadAside(qint64 plainVersion);
    // The text read from the file takes the document's place as one undo step "Recargar".
    void takeReloaded(DecodedText &decoded, const SafeFile::Stamp &stamp);
    // stopWatching() without dropping a reload under way: watching again keeps it.
    void unwatch();
    void scheduleQuietReload(const std::optional<TextEncodingOption> &encoding, bool asked);
    // The text to encode, after the trimming and final-newline edits the preferences ask for.
    // Applies `edit` to the storage as one named undo step through the last text view when it
    // still exists and agrees to change `range` into `replacement`; otherwise directly, without
    // an undo step, and then the undo history is emptied.
    void changePreservingUndo(TextRange range, const QString &replacement, const QString &actionName,
                              const std::function<void()> &edit);
    TextSnapshot textForSaving();

    QUuid id_;
    TextStorage storage_;
    UndoManager undo_;
    LineIndex lines_;
    // Inside an editing batch the line index follows each replacement, and remembers how many
    // lines there were before the first one for the batch's edit notification.
    std::optional<qint64> linesBeforeBatch_;
    // The index follows one replacement, taking the one on offer when it fits.
    void updateLines(TextRange edited, qint64 delta);
    // The index of `text`, or of `snapshot` (the other null).
    struct OfferedLines {
        const QString *text;
        const TextSnapshot *snapshot;
        LineIndex *lines;
    };
    std::optional<OfferedLines> offeredLines_;
    std::unique_ptr<SyntaxHighlighter> highlighter_;
    DocOrigin origin_;
    int untitledNumber_ = 1;
    const Language *language_;
    TextEncodingOption encoding_;
    LineEnding lineEnding_ = LineEnding::lf;
    bool isDirty_ = false;
    bool readOnly_ = false;
    std::optional<QString> status_;
    bool statusIsError_ = false;
    bool statusBusy_ = false;
    std::function<void()> statusStop_;
    bool externalChange_ = false;
    QSet<qint64> bookmarks_;
    bool indentWithTabs_ = false;
    int indentWidth_ = 4;
    QHash<qint64, GitLineChange> gitChanges_;
    bool gitEveryLineAdded_ = false;
    qint64 editVersion_ = 0;
    FoldList folded_;
    std::function<void()> pendingFolds_;
    quint64 foldedVersion_ = 0;
    TextRanges searchHighlights_;
    std::map<QUuid, EditObserver> editObservers_;
    std::map<QUuid, std::function<void()>> foldsWillChange_;
    void foldsWillChange();
    qint64 changeCount_ = 0;
    qint64 savedChangeCount_ = 0;
    // The id of the text the file or server copy holds; none while the saved state is one undo
    // cannot reach (a change that is not an edit came after it).
    std::optional<quint64> savedTextId_;
    // Every change counted, never set back (as changeCount is by setText); its value at the
    // last saved point, and after the last change that is not an edit.
    qint64 changeSerial_ = 0;
    qint64 savedSerial_ = 0;
    qint64 nonEditChangeAt_ = -1;
    std::optional<SafeFile::Stamp> fileStamp_; // size -1 or inode 0: not known
    DelayedCall quietReload_;
    // The worker reload under way: its stamp when read began, and the number that tells it
    // from a dropped one.
    std::optional<SafeFile::Stamp> workerReload_;
    quint64 workerReloads_ = 0;
    // Of the worker reload under way: the encoding it forces, whether the user asked for it,
    // and who waits for its answer (kept here, on the main thread).
    std::optional<TextEncodingOption> workerReloadEncoding_;
    bool workerReloadAsked_ = false;
    ReloadDone workerReloadDone_;
    // The colours' version when the reload under way set them aside (-1: it did not).
    qint64 workerReloadPlainVersion_ = -1;
    std::function<void()> quietReloadWork_;
    std::optional<RemoteStamp> remoteStamp_;
    int watchId_ = -1;
    int writingLocal_ = 0; // writes begun and not ended
    bool oldContentBeside_ = false;
    int folderWatchId_ = -1; // while the file is missing
    qint64 goneAtChange_ = -1; // changeCount when the file of the clean text went away
    // Device and inode of the watched file.
    quint64 watchedDevice_ = 0;
    quint64 watchedInode_ = 0;
    unsigned pendingWatchKinds_ = 0;
    DelayedCall rearm_;
    std::shared_ptr<const DocSymbols> symbolsCache_;
    qint64 symbolsVersion_ = -1;
    bool symbolsReading_ = false;
    bool symbolsWanted_ = false; // asked for while an older text was read
    QPointer<DocumentTextView> lastTextView_;
    bool dirtyCheckQueued_ = false;
    // The reasons (bits of TextStorage::HistoryCut) the user has been told of.
    int toldHistoryCuts_ = 0;
    bool settingText_ = false; // setText asks for the scan itself, once, at its end
};
