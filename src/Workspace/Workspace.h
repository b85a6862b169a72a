#pragma once
// The application model of the main window: every open document, the editor groups (panes)
// with their tabs, the focused pane, the window's layout and panel state, the caret summary,
// the output log, the recent files and a transient toast. The views observe it through its
// signals; commands, search, Git and the remote manager reach it through shared().
//
// Main thread only. Nothing here blocks or reports an error: an operation that finds nothing
// to act on does nothing.
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Editor/DecodedFile.h"
#include "Editor/EditorDocument.h"
#include "Editor/PaneEditor.h"
#include "Editor/ParkedTextView.h"
#include "Platform/MainQueue.h"
#include "Workspace/BackupJournal.h"
#include "Workspace/Session.h"

class FileHandOver;
class Language;
struct DecodedFile;
class SessionWriter;
class Preferences;
class UserDefaults;
namespace SessionRestore {
struct EntryRead;
}

enum class SidebarMode { explorer, remote, search, git, symbols };
namespace SidebarModes {
inline constexpr SidebarMode allCases[] = {SidebarMode::explorer, SidebarMode::remote, SidebarMode::search,
                                           SidebarMode::git, SidebarMode::symbols};
QString rawValue(SidebarMode mode);
std::optional<SidebarMode> fromRawValue(const QString &raw);
QString title(SidebarMode mode);
}

enum class BottomPanel { terminal, output, transfers };
namespace BottomPanels {
inline constexpr BottomPanel allCases[] = {BottomPanel::terminal, BottomPanel::output, BottomPanel::transfers};
QString rawValue(BottomPanel panel);
std::optional<BottomPanel> fromRawValue(const QString &raw);
QString title(BottomPanel panel);
}

// What the command palette lists; the workspace only stores it.
enum class PaletteMode { commands, files, symbols };

// The caret summary of the focused editor, shown in the status bar.
struct CursorInfo {
    qint64 line = 1;            // 1-based line of the primary caret
    qint64 column = 1;          // 1-based visual column of the primary caret; 0 while counted
    qint64 selectionLength = 0; // all selections together, UTF-16 units
    qint64 selectedLines = 0;   // lines spanned by the primary selection, 0 without one
    qint64 cursors = 1;         // number of selections
    friend bool operator==(const CursorInfo &, const CursorInfo &) = default;
};

// One line of the output panel.
struct OutputLine {
    QUuid id;
    QString text; // without its line feed
    bool isError = false;
    QDateTime date;
};

// An editor group: document ids in tab order, the shown tab and the activation history.
class Pane : public QObject
{
    Q_OBJECT
public:
    Pane();

    QUuid id() const { return id_; }

    const QList<QUuid> &tabs() const { return tabs_; }
    void setTabs(const QList<QUuid> &tabs);
    const std::optional<QUuid> &activeID() const { return activeID_; }
    void setActiveID(const std::optional<QUuid> &id);
    // Least recently activated first; decides which tab shows when the shown one goes.
    const QList<QUuid> &history() const { return history_; }
    void setHistory(const QList<QUuid> &history) { history_ = history; }

    // Records `id` as the most recently activated tab.
    void touch(const QUuid &id);

Q_SIGNALS:
    void tabsChanged();
    void activeIDChanged();

private:
    QUuid id_;
    QList<QUuid> tabs_;
    std::optional<QUuid> activeID_;
    QList<QUuid> history_;
};

// What the workspace needs of subsystems that are built around it; each fills its hook in.
struct WorkspaceHooks {
    // Saving a document as the save command does; answers whether it was saved.
    std::function<bool(EditorDocument &document)> save;
    // The same, a long text's own file written on a worker: what happens is told when it lands.
    std::function<void(EditorDocument &document)> saveInBackground;
    // Opening a local file as the open command does (reopening a closed file).
    std::function<void(const QString &path)> openFile;
    // Opening a remote file through the connection manager.
    std::function<void(const RemoteRef &ref)> openRemoteFile;
    // Writes or removes the backup file of every open document.
    std::function<void()> writeBackups;
    // Asks the Git model to recompute a document's change marks.
    std::function<void(EditorDocument &document)> refreshGitGutter;
    // Closes the find bar's highlights in every document (the find controller).
    std::function<void()> clearAllSearchHighlights;
    // Tells the desktop's recent-documents list about a file.
    std::function<void(const QString &path)> noteSystemRecent;
};

class Workspace : public QObject
{
    Q_OBJECT
public:
    static Workspace &shared();
    static constexpr int maxOutputLines = 5000;
    static constexpr int maxRecentFiles = 25;
    // The longest an edit waits for its backup to be queued, counted from the first edit of
    // any document not yet in one: typing that never pauses is backed up all the same.
    static constexpr int backupBoundMs = 1000;
    // From this length on, the edits since a document's last backup go to that backup's
    // journal instead of a new copy of the whole text.
    static constexpr qint64 journalFromUnits = qint64(1) << 20;
    static constexpr int autosaveDelayMs = 1500;
    static constexpr int toastDurationMs = 2500;
    // How long a problem's toast stays up (tellProblem), whatever toasts come meanwhile.
    static constexpr int problemToastMs = 8000;
    // The window shows at most two panes side by side.
    static constexpr int maxPanes = 2;
    // Far below the integer limit, so that numbering new documents cannot overflow.
    static constexpr int maxUntitledNumber = 1000000000;
    static inline const QString recentFilesKey = QStringLiteral("recentFiles");

    // A workspace over its own stores (the shared one uses the standard ones).
    Workspace(UserDefaults &store, Preferences &preferences, QObject *parent = nullptr);
    ~Workspace() override;

    WorkspaceHooks hooks;
    // Makes the editors the workspace caches; defaults to the code editor view.
    void setEditorFactory(PaneEditorFactory factory) { editorFactory_ = std::move(factory); }
    // Runs `work` on the main queue after `ms` (the toast's clearing); tests step it by hand.
    std::function<void(int ms, std::function<void()> work)> scheduleAfter;

    // ---- Published properties.
    const std::vector<std::shared_ptr<EditorDocument>> &documents() const { return documents_; }
    const std::vector<std::shared_ptr<Pane>> &panes() const { return panes_; }
    QUuid activePaneID() const { return activePaneID_; }
    void setActivePaneID(const QUuid &id);
    bool splitVertical() const { return splitVertical_; }
    void setSplitVertical(bool vertical);
    std::optional<SidebarMode> sidebarMode() const { return sidebarMode_; }
    void setSidebarMode(std::optional<SidebarMode> mode);
    double sidebarWidth() const { return sidebarWidth_; }
    void setSidebarWidth(double width);
    std::optional<BottomPanel> bottomPanel() const { return bottomPanel_; }
    void setBottomPanel(std::optional<BottomPanel> panel);
    double bottomHeight() const { return bottomHeight_; }
    void setBottomHeight(double height);
    bool showPreview() const { return showPreview_; }
    void setShowPreview(bool show);
    const QStringList &projectFolders() const { return projectFolders_; }
    void setProjectFolders(const QStringList &folders);
    const CursorInfo &cursor() const { return cursor_; }
    bool findVisible() const { return findVisible_; }
    void setFindVisible(bool visible);
    bool replaceVisible() const { return replaceVisible_; }
    void setReplaceVisible(bool visible);
    const std::vector<OutputLine> &output() const { return output_; }
    // Lines ever logged, the dropped and cleared ones too: views diff against it.
    qint64 outputLinesLogged() const { return outputLinesLogged_; }
    void clearOutput();
    bool showCommandPalette() const { return showCommandPalette_; }
    void setShowCommandPalette(bool show);
    PaletteMode paletteMode() const { return paletteMode_; }
    void setPaletteMode(PaletteMode mode);
    bool showGoToLine() const { return showGoToLine_; }
    void setShowGoToLine(bool show);
    const QStringList &recentFiles() const { return recentFiles_; }
    // Empties the list and stores the empty list.
    void clearRecentFiles();
    const std::optional<QString> &toast() const { return toast_; }
    // While a problem's toast is up, a toast set or cleared here takes effect once it goes.
    void setToast(const std::optional<QString> &message);

    // ---- Lookups (no side effects). A document is found by its identifier or its file in the
    // same time however many are open.
    std::shared_ptr<EditorDocument> document(const QUuid &id) const;
    // Whether any open document is unsaved (a count kept as they change, join and leave).
    bool anyDirty() const { return dirtyDocuments_ > 0; }
    Pane &activePane() const;
    Pane *pane(const QUuid &id) const;
    std::shared_ptr<EditorDocument> activeDocument() const;
    // The cached editor of the active document in the active pane; never creates one.
    PaneEditor *activeEditor() const;
    // The cached editor of a document in a pane, or none.
    PaneEditor *cachedEditor(const QUuid &documentID, const QUuid &paneID) const;
    // "<document id>|<pane id>", both in upper-case canonical form.
    static QString editorKey(const QUuid &documentID, const QUuid &paneID);
    int untitledCounter() const { return untitledCounter_; }
    // The session restore raises the counter to the highest restored number.
    void setUntitledCounter(int value) { untitledCounter_ = value; }
    // A document closed for good: its file, and the pane and place its tab had then, where
    // reopening puts it back.
    struct ClosedTab {
        DocOrigin origin;
        QUuid pane;
        qsizetype index = -1;
    };
    const std::vector<ClosedTab> &closedStack() const { return closedStack_; }
    DelayedCall &autosaveWork() { return autosaveWork_; }
    DelayedCall &backupWork() { return backupWork_; }
    // When the pending backup is due, on the backup clock; none when no edit waits for one.
    std::optional<qint64> backupDueAt() const { return backupDueAt_; }
    // The backup clock in milliseconds (tests step it by hand); a steady clock by default.
    void setBackupClock(std::function<qint64()> clock) { backupClock_ = std::move(clock); }

    // ---- Documents, panes and tabs.
    // Shows `document` in a pane (the given one, else the first holding it, else the active
    // one), makes that pane active and focuses its editor on the next turn.
    void activate(const std::shared_ptr<EditorDocument> &document, Pane *pane = nullptr);
    // How many activations there have been: whether a document came to the front since.
    quint64 activations() const { return activations_; }
    // Registers the document and gives it a tab (after the active one) in the pane.
    void add(const std::shared_ptr<EditorDocument> &document, Pane *pane = nullptr, bool activate = true);
    void addDocumentSilently(const std::shared_ptr<EditorDocument> &document);
    // An untitled document with the next number, added to the active pane and activated.
    std::shared_ptr<EditorDocument> newDocument(const QString &text = {}, const Language *language = nullptr);
    // The cached editor of the pair, made when missing (with the selections and first line
    // its tab kept while it had no editor). Editors of tabs not shown are let go past the
    // keptHiddenEditors used last: a tab keeps its place in a ParkedTextView instead, so the
    // memory of thousands of open tabs is their documents', not thousands of editors'.
    PaneEditor *editorView(const std::shared_ptr<EditorDocument> &document, Pane &pane);
    static constexpr int keptHiddenEditors = 8;
    // Closing this many documents at once lets them go a slice a turn (about 10 ms each) after
    // the closing turn instead of in it.
    static constexpr size_t retireInSlicesFrom = 512;
    static constexpr size_t retireSlice = 1000;
    // What stands in for the pair's editor while it has none (none while it has one).
    ParkedTextView *parkedView(const QUuid &documentID, const QUuid &paneID) const;
    // The selections and first visible line of the pair: given to its editor when it has one,
    // else kept for the editor made when its tab shows.
    void setEditorPlace(const std::shared_ptr<EditorDocument> &document, const QUuid &paneID, const TextRanges &selection,
                        qint64 firstLine);
    void toggleSplit();
    void moveToOtherPane();
    void moveTab(const QUuid &documentID, int index, Pane &pane);
    void cycleTabs(bool forward);
    Pane *otherPane(bool creating);
    // Replaces the panes wholesale (the session restore); an empty list keeps one new pane.
    void setPanes(std::vector<std::shared_ptr<Pane>> panes, const QUuid &activePaneID);

    // ---- Closing.
    // Closes the document's tab in a pane; false when the user cancelled or the save failed.
    // False when the tab stays open: cancelled, a failed save, or a remote document whose
    // upload the close now waits for (it closes when the server holds its text).
    bool close(const std::shared_ptr<EditorDocument> &document, Pane *pane = nullptr, bool force = false);
    // Closes the tabs `ids` of `pane` as closing each in turn would (an unsaved one asked
    // about; a cancel stops there, or with !cancelStops keeps only that tab), in one pass over
    // the tabs and one signal of each kind for every run of tabs between questions; answers
    // whether all of them went. `ids` is a copy: it may be the pane's own list, which changes.
    bool closeTabs(Pane &pane, QList<QUuid> ids, bool cancelStops = true);
    void closeOthers(const std::shared_ptr<EditorDocument> &document, Pane &pane);
    bool closeAll(Pane *pane = nullptr);
    void closeSaved(Pane &pane);
    void reopenClosed();

    // ---- Saving and backups (the file and session parts fill the hooks).
    bool save(EditorDocument &document);
    // "Guardar", "Guardar todo" and autosave: as save(), except that a long text to trim is
    // trimmed on a worker first and its own local file written on a worker, the window free
    // meanwhile; a failure is told when the write ends.
    void saveInBackground(EditorDocument &document);
    void writeBackups();
    // An edit waits for a backup: one is queued backupBoundMs after the first edit not yet in
    // one at the latest, whatever edits follow.
    void scheduleBackup();
    // The document's backup file: <backups>/<upper-case id>.txt.
    static QString backupPath(const QUuid &documentID);

    // ---- Editor hooks.
    void editorDidFocus(PaneEditor &editor);
    void selectionDidChange(PaneEditor &editor);
    void documentDidEdit(EditorDocument &document);
    void escapeInEditor();

    // ---- Feedback.
    void showToast(const QString &message);
    // A problem the user must learn of even in the middle of other work: an error line in the
    // output panel, which opens, and a toast that stays problemToastMs; toasts asked for
    // meanwhile show after it.
    void tellProblem(const QString &message);
    // Appends each line of `text`; `show` opens the output panel.
    void log(const QString &text, bool error = false, bool show = false);
    // Puts `path` first in the recent files; the stored list follows on the next turn.
    void noteRecent(const QString &path);

    // Opening, saving and file commands (WorkspaceFiles.cpp)
    // Points hooks.save, hooks.openFile and hooks.writeBackups at the operations below.
    void installFileOperations();
    // Opens a file as a document (activating it when open already) or adds a folder as a
    // project folder; `line` and `column` are 0-based. None for a folder or a refusal.
    std::shared_ptr<EditorDocument> open(const QString &path, std::optional<qint64> line = std::nullopt,
                                         qint64 column = 0, Pane *pane = nullptr, bool activate = true);
    // open() for what the user opens by name (the launch's files, "Abrir…", the project tree,
    // recent files): a regular file of readAheadBytes or more is read and decoded on a worker,
    // so the window keeps answering, and becomes a document (or its refusal) on a later turn.
    // Opens keep the order asked: one asked for while an earlier one is read waits for it. A
    // file open already, or being read for an earlier open, is never read again: its tab is
    // shown (in order with the opens waiting).
    void openSoon(const QString &path, std::optional<qint64> line = std::nullopt, qint64 column = 0);
    static constexpr qint64 readAheadBytes = DecodedFile::readAheadBytes;
    // Before a file is read by name (open, openSoon; never the session restore), what its
    // document will take (memoryEstimate) is weighed, together with the opens still waiting,
    // against the machine's available memory: past memorySharePercent of it the user chooses
    // whether to open it. A file under weighFromBytes is never asked about.
    static constexpr qint64 weighFromBytes = readAheadBytes;
    static constexpr qint64 memorySharePercent = 75;
    // About three times the file: its text in UTF-16 and the line index and tokens beside it.
    static constexpr qint64 memoryEstimate(qint64 fileBytes) { return fileBytes * 3; }
    // Whether an openSoon has not landed yet.
    bool isOpening() const { return !opening_.empty(); }
    // Runs `then` once every openSoon asked for has landed (at once when none waits).
    void whenOpened(std::function<void()> then);
    // Runs `then` in order with the opens: once those asked for so far have landed, before any
    // asked for later (at once when none waits). A command given while a large file is read
    // acts on what was opened before it, as keys typed meanwhile do.
    void afterOpensSoFar(std::function<void()> then);
    // Files handed over to be opened (the launch's, a later launch's, a drop's, «Abrir…»'s):
    // each through `open` (none: openHandedOver, else openSoon), a slice at a time, asking
    // first when they are many (FileHandOver).
    void handOver(const QStringList &paths, std::function<void(const QString &path)> open = {});
    std::function<void(const QString &path)> openHandedOver;
    FileHandOver &fileHandOver() { return *fileHandOver_; }
    void openPanel();
    void openFolderPanel();
    void addProjectFolder(const QString &path);
    void removeProjectFolder(const QString &path);
    // The project folder holding `path`, none when no folder does (a folder is not in itself).
    std::optional<QString> projectRoot(const QString &path) const;
    // Writes the document where the user chooses. With `background`, as writeLocal() writes:
    // the document takes its new name and language once the write has landed.
    bool saveAs(EditorDocument &document, bool background = false);
    // Saves every document with unsaved changes: local files written, remote ones uploaded,
    // untitled ones where the user chooses. Each as saveInBackground() saves it.
    void saveAll();
    // Before an operation that needs the files current (a commit, a checkout): writes the local
    // documents with unsaved changes whose files `concerned` names (those of the repository;
    // every one without it); untitled and remote documents are never asked about. A document
    // whose file went away and that was not edited since is left out: writing it would put
    // back a file Git or another program removed; its text stays, unsaved. Every file is
    // written when this returns; false as soon as one is not (a question cancelled, a failed
    // write), and the operation stops.
    bool saveAllImplicitly(const std::function<bool(const QString &path)> &concerned = {});
    // Lets every save under way land (a long text's write on the worker, a save waiting for
    // its trimming), so that the files say what the documents' saved state says.
    void finishSavesUnderWay();
    // Writes the document to `path`, asking or reporting when that fails. The document's own
    // file, when another program changed it since it was read, is replaced only after asking.
    // A write still under way lands first. With `background` a long text is written on a
    // worker (SaveOnWorker), however short, and the answer is only that nothing stopped it
    // from starting.
    bool writeLocal(EditorDocument &document, const QString &path, bool background = false);
    void saveCopy(EditorDocument &document);
    void revert(EditorDocument &document);
    void renameFile(EditorDocument &document);
    void revealInFinder(EditorDocument &document);
    void copyPath(EditorDocument &document);
    void printDocument(EditorDocument &document);
    void reopen(EditorDocument &document, const TextEncodingOption &encoding);
    void convert(EditorDocument &document, const TextEncodingOption &encoding);
    void setLineEnding(EditorDocument &document, LineEnding ending);
    // Session and backups (Session.cpp): the backups whose text changed, then "session.json",
    // written on a worker in that order; saveSession returns at once.
    void saveSession();
    // The same, waiting for the writes, once the saves under way have landed (a long text's
    // write, a save waiting for its trimming): false when a backup or the session could not be
    // written.
    bool saveSessionNow();
    // Waits for the session writes queued so far.
    void waitForSessionWrites();
    void restoreSession();
    // restoreSession() for the launch: the documents whose file or backup is restoreAheadBytes
    // or more are read on the open worker (a backup decoded and its journal applied there, each
    // document's line index built there) and the session is restored on later turns, ahead of
    // every openSoon asked for meanwhile (whenOpened waits for it too). The documents each pane
    // shows are read first and land with the panes, so that keys typed meanwhile reach the
    // active one; the other documents land in their tabs once read, named by every session
    // written until then. A session of smaller documents is restored at once.
    void restoreSessionSoon();
    static constexpr qint64 restoreAheadBytes = qint64(1) << 20;
    // Removes closed documents' backups.
    void discardBackups(std::vector<QUuid> documentIDs);

private:
    bool saveByOrigin(EditorDocument &document, bool background);
    // The file hooks' saveInBackground.
    void saveTrimmingFirst(EditorDocument &document);
    // Saves the document autosaveDelayMs from now, unless an edit schedules it again first.
    void autosaveSoon(const std::weak_ptr<EditorDocument> &document);
    // Asks whether to write over the file another program changed; yes makes the file as it is
    // now the version the write may replace.
    bool confirmOverwrite(EditorDocument &document, const QString &path);
    // writeLocal() once the user agreed to replace a file changed elsewhere.
    bool writeLocalFile(EditorDocument &document, const QString &path, bool allowLossy, bool background);
    // What follows a write: the saved file's bookkeeping, or the questions and reports of its
    // failure (`error`), with the writes they lead to.
    bool writeEnded(EditorDocument &document, const QString &path, bool allowLossy, bool background,
                    std::exception_ptr error);
    bool closeAfterUpload(const std::shared_ptr<EditorDocument> &document, const QUuid &paneID);
    bool writeSession(bool wait);
    // Tells the user of backups and a session that could not be written (`errors`: the errno
    // of each failed backup's write; `sessionError`, of the session's), each once until a write
    // of it succeeds again (`written`, `sessionError` 0).
    void tellWriteProblems(const QHash<QUuid, int> &errors, const QSet<QUuid> &written, int sessionError);
    SessionWriter &sessionWriter();
    std::unique_ptr<SessionWriter> sessionWriter_;
    // After a save of backups and session that did not land whole, another comes on its own
    // (WriteRetry, under retryKey()); once one lands whole, the user told of the failure hears
    // that everything is written again.
    // `error`: the errno of the save's failure that waiting may mend first, 0 when it landed.
    void retryWrites(bool landed, int error);
    const QString &retryKey() const;
    mutable QString retryKey_;
    bool writeProblemsOutstanding_ = false;
    // Entries of the restored session whose backups could not be read: named again by every
    // session written, their backups left alone, so that the next launch tries again.
    std::vector<UnrestoredDoc> unrestored_;
    // The edit version each document's backup was last written (or queued) with.
    std::map<QUuid, qint64> backupVersions_;
    // Documents whose failed backup the user was told of, and whether of a failed session.
    QSet<QUuid> backupProblemsTold_;
    bool sessionProblemTold_ = false;
    // Session writes queued and not yet landed, and a backup that came due meanwhile: queued
    // when they land, so that a write slower than the bound never piles up behind itself.
    // The edits of each document since its last backup was queued, for its journal; `broken`
    // when one could not be kept (a whole text replaced, too much at once): then the next
    // backup is a whole one.
    struct PendingEdits {
        std::vector<BackupJournal::Edit> edits;
        qint64 units = 0;
        bool broken = false;
    };
    std::map<QUuid, PendingEdits> pendingEdits_;
    void noteEdit(const QUuid &id, const TextStorage &storage, qint64 location, qint64 removed, qint64 inserted);
    int sessionWritesInFlight_ = 0;
    bool backupWhenWritten_ = false;
    void backupCameDue();
    // End of opening, saving and file commands.

public:

Q_SIGNALS:
    // The workspace changed as a whole (after activation, tab moves and closes).
    void changed();
    void documentsChanged();
    // Relayed from each open document, connected once when it joins and dropped when it
    // goes: a view follows every document through these, never through a watch of each.
    void documentRetitled(const QUuid &id); // its origin or untitled number changed
    void documentDirtyChanged(const QUuid &id, bool dirty);
    void documentTextEdited(int editedMask);
    void panesChanged();
    void activePaneIDChanged();
    void splitVerticalChanged();
    void sidebarModeChanged();
    void sidebarWidthChanged();
    void bottomPanelChanged();
    void bottomHeightChanged();
    void showPreviewChanged();
    void projectFoldersChanged();
    void cursorChanged();
    void findVisibleChanged();
    void replaceVisibleChanged();
    void outputChanged();
    void showCommandPaletteChanged();
    void paletteModeChanged();
    void showGoToLineChanged();
    void recentFilesChanged();
    void toastChanged();

private:
    struct PendingOpen;
    // Whether openSoon reads `path` on a worker (a regular file of readAheadBytes or more).
    static bool readsAhead(const QString &path);
    // The size of a regular file, none for anything else.
    static std::optional<qint64> regularFileSize(const QString &path);
    // Queues `land` behind the opens waiting; `readOnWorker`, when given, runs on the open
    // worker first and `land` waits for it. `estimate`: the memory it will take once landed.
    // `file`: the standardized path `readOnWorker` reads, if any.
    void landAfter(std::function<void()> readOnWorker, std::function<void()> land, qint64 estimate = 0,
                   const QString &file = QString());
    // The document open on the file at `path` (standardized first), if any.
    std::shared_ptr<EditorDocument> documentOnFile(const QString &path) const;
    // Whether to read a file of `size` bytes at `path`: true without asking when it fits in
    // the share of available memory beside the opens waiting, else what the user chose.
    // `queued`: the open waits in opening_, and a yes holds for the opens queued with it.
    bool roomToOpen(const QString &path, qint64 size, bool queued);
    // What restoreSessionSoon read on the open worker: the backups and files of the session's
    // large documents, by entry (Session.cpp).
    struct RestoreReads;
    // restoreSession(), with what `preRead` holds already read (taken out as used); the entries
    // it names for later are left to restoreSessionRest.
    void restoreSessionWith(RestoreReads *preRead);
    // Lands the entries restoreSessionWith left for later, read into `reads`, in their tabs.
    void restoreSessionRest(RestoreReads *reads);
    // One restored document and what the rest of the restore does with it (Session.cpp).
    struct Restored;
    std::optional<Restored> restoreEntry(const SessionData::Doc &entry, const SessionRestore::EntryRead &read,
                                         qsizetype pane, QStringList &problems, int &highestUntitled);
    void settleRestored(const std::map<QUuid, Restored> &restored);
    // What restoreSessionWith left for restoreSessionRest: the entries (in unrestored_ too until
    // they land, so that a session written meanwhile names them), the pane made for each pane of
    // the session with its tabs in the session's order, and the session's order of documents.
    struct Restoring {
        QSet<QUuid> later;
        struct MadePane {
            std::weak_ptr<Pane> pane;
            QList<QUuid> order;
        };
        std::vector<MadePane> panes;
        QList<QUuid> documents;
    };
    Restoring restoring_;
    // open(), with the file's text already read when `preRead` is given.
    std::shared_ptr<EditorDocument> openRead(const QString &path, DecodedFile *preRead, std::optional<qint64> line,
                                             qint64 column, Pane *pane, bool activate);
    // The document's file read again (forcing `encoding` or not), what kept it from it told
    // when the answer comes: at once, or once a large file's read on the worker lands.
    void reloadReporting(EditorDocument &doc, const QString &path, const std::optional<TextEncodingOption> &encoding);
    // Lands the opens at the head of opening_ that are read, in order.
    void landOpens();
    // Shows `message` for `ms`; a problem's toast holds its place that long.
    void presentToast(const QString &message, int ms, bool problem);
    void dropEditor(const QUuid &documentID, const QUuid &paneID);
    // Lets go of the editors of tabs not shown past the keptHiddenEditors used last.
    void letGoOfHiddenEditors();
    // The editor goes; its tab's place stays in a ParkedTextView.
    void parkEditor(const QString &key);
    void setCursor(const CursorInfo &info);
    // Files `doc` under its file's name in documentsByFileName_ (again after a change of origin),
    // or takes it out.
    void indexFileName(EditorDocument &doc, bool present);
    void appendPane(std::shared_ptr<Pane> pane);
    void removePane(const Pane &pane);
    std::shared_ptr<Pane> sharedPane(const Pane &pane) const;
    bool shownElsewhere(const QUuid &documentID, const Pane &pane) const;
    // Takes the tabs `ids` out of `pane` and the documents `leaving` (shown nowhere else) out
    // of the workspace, with no question asked.
    void removeTabs(Pane &pane, const QSet<QUuid> &ids, const std::vector<std::shared_ptr<EditorDocument>> &leaving);
    // Lets go of a slice of the documents closed in a large batch, and asks for the next turn
    // while any are left.
    void retireSome();
    void clearSearchHighlights(EditorDocument &document);

    UserDefaults &store_;
    Preferences &preferences_;
    PaneEditorFactory editorFactory_;

    std::vector<std::shared_ptr<EditorDocument>> documents_;
    // Documents closed by the thousand, already out of the workspace (unwatched, disconnected),
    // let go a slice a turn so that destroying them does not hold the window in one go.
    std::vector<std::shared_ptr<EditorDocument>> retiring_;
    // documents_ by identifier (which stays once a document is in), and the local ones by the
    // last component of their file's path, an empty key for a path ending in "/" or "." (its
    // standardized form may end otherwise); kept as documents join, leave and change origin.
    QHash<QUuid, std::shared_ptr<EditorDocument>> documentsByID_;
    qsizetype dirtyDocuments_ = 0; // of documents_
    QMultiHash<QString, EditorDocument *> documentsByFileName_;
    QHash<EditorDocument *, QString> fileNameKeys_;
    std::deque<std::shared_ptr<PendingOpen>> opening_;
    std::vector<std::function<void()>> afterOpening_;
    bool landingOpens_ = false;
    // The user chose to open past the memory share: not asked again until the opens landed.
    bool heavyOpensAllowed_ = false;
    FileHandOver *fileHandOver_;
    std::vector<std::shared_ptr<Pane>> panes_;
    QUuid activePaneID_;
    bool splitVertical_ = true;
    std::optional<SidebarMode> sidebarMode_ = SidebarMode::explorer;
    double sidebarWidth_ = 250;
    std::optional<BottomPanel> bottomPanel_;
    double bottomHeight_ = 220;
    bool showPreview_ = false;
    QStringList projectFolders_;
    CursorInfo cursor_;
    bool findVisible_ = false;
    bool replaceVisible_ = false;
    std::vector<OutputLine> output_;
    qint64 outputLinesLogged_ = 0;
    bool showCommandPalette_ = false;
    PaletteMode paletteMode_ = PaletteMode::commands;
    bool showGoToLine_ = false;
    QStringList recentFiles_;
    std::optional<QString> toast_;
    bool problemToastUp_ = false;
    std::optional<std::optional<QString>> toastAfterProblem_; // set or cleared while one was up
    quint64 toastsShown_ = 0;

    std::map<QString, PaneEditor *> editors_; // owned
    // When each cached editor was last asked for, by key.
    std::map<QString, quint64> editorUsed_;
    quint64 editorUses_ = 0;
    // The places of tabs whose editor was let go, by editor key; the document's last text
    // view while it names one of them.
    std::map<QString, std::unique_ptr<ParkedTextView>> parked_;
    std::vector<ClosedTab> closedStack_;
    // The place of the document reopenClosed() is bringing back, until it is added (a remote
    // one once downloaded) or another is reopened.
    std::optional<ClosedTab> reopening_;
    quint64 activations_ = 0;
    int untitledCounter_ = 0;
    DelayedCall autosaveWork_;
    DelayedCall backupWork_;
    // The recent files reach the settings file once a turn: files opened by the thousand
    // rewrite it once a slice, not once each.
    DelayedCall storeRecentSoon_;
    std::optional<qint64> backupDueAt_;
    std::function<qint64()> backupClock_;
};
