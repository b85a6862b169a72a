/*
 * Keeps the state of an editor window: the open documents, the panes whose tabs refer to them by
 * id, and a cache of one editor per document and pane. Opening runs from newDocument() or add()
 * through addDocumentSilently(), which registers and connects the document, to activate(), which
 * changes the tab at once and makes the editor in a later step. Closing runs through close() or
 * closeTabs() to removeTabs(), which undoes that registration. Edits feed a journal and start
 * delayed backups and autosaves. The pane list must never be empty, since activePane() falls back
 * on its first element.
 */
#include "Workspace/Workspace.h"

#include "Settings/AppPaths.h"
#include "Settings/Preferences.h"
#include "Editor/AttachedState.h"
#include "Editor/DocumentJob.h"
#include "Editor/TextEncoding.h"
#include "Editor/SaveOnWorker.h"
#include "Editor/TrimBeforeSave.h"
#include "Platform/WriteRetry.h"
#include "Platform/Beep.h"
#include "Platform/FileOperations.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/NotificationCenter.h"
#include "Platform/Published.h"
#include "Platform/RawValue.h"
#include "Platform/UserDefaults.h"
#include "Syntax/Languages.h"
#include "Workspace/Alerts.h"
#include "Workspace/EditorViewFactory.h"
#include "Workspace/FileHandOver.h"
#include "Workspace/SessionWriter.h"
#include "Workspace/WorkspaceFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <system_error>

// ---- Enumerations.

namespace SidebarModes {
// These names stay the same in every language, unlike title(). The switch has no default label, so
// a compiler can warn when a new mode is left out; a value outside the enumeration gives a null
// string.
QString rawValue(SidebarMode mode)
{
    switch (mode) {
    case SidebarMode::explorer: return QStringLiteral("explorer");
    case SidebarMode::remote: return QStringLiteral("remote");
    case SidebarMode::search: return QStringLiteral("search");
    case SidebarMode::git: return QStringLiteral("git");
    case SidebarMode::symbols: return QStringLiteral("symbols");
    }
    return {};
}

std::optional<SidebarMode> fromRawValue(const QString &raw)
{
    // Reading back goes through rawValue() itself, so the two directions cannot drift apart when a
    // mode is added or renamed.
    return caseForRawValue(allCases, raw, rawValue);
}

QString title(SidebarMode mode)
{
    switch (mode) {
    case SidebarMode::explorer: return L("Explorador");
    case SidebarMode::remote: return L("Servidores");
    case SidebarMode::search: return L("Buscar en archivos");
    case SidebarMode::git: return L("Control de código");
    case SidebarMode::symbols: return L("Lista de funciones");
    }
    return {};
}
}

namespace BottomPanels {
QString rawValue(BottomPanel panel)
{
    switch (panel) {
    case BottomPanel::terminal: return QStringLiteral("terminal");
    case BottomPanel::output: return QStringLiteral("output");
    case BottomPanel::transfers: return QStringLiteral("transfers");
    }
    return {};
}

std::optional<BottomPanel> fromRawValue(const QString &raw)
{
    return caseForRawValue(allCases, raw, rawValue);
}

QString title(BottomPanel panel)
{
    switch (panel) {
    case BottomPanel::terminal: return L("Terminal");
    case BottomPanel::output: return L("Salida");
    case BottomPanel::transfers: return L("Transferencias");
    }
    return {};
}
}

// ---- Pane.

Pane::Pane() : id_(QUuid::createUuid()) {}

// Replaces the whole list. Callers copy tabs(), change the copy and hand it back, so one operation
// gives one signal however many tabs it moves.
void Pane::setTabs(const QList<QUuid> &tabs)
{
    if (assignIfChanged(tabs_, tabs))
        Q_EMIT tabsChanged();
}

void Pane::setActiveID(const std::optional<QUuid> &id)
{
    if (assignIfChanged(activeID_, id))
        Q_EMIT activeIDChanged();
}

// Keeps each id once, the latest used at the end. When the active tab goes, the last entry of this
// list is the tab shown next.
void Pane::touch(const QUuid &id)
{
    history_.removeAll(id);
    history_.append(id);
}

// ---- Workspace.

namespace {
// The one spelling of an id used for editor keys and backup file names. Changing its case or
// braces would stop existing backup files from being found under their ids.
QString canonical(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}
}

Workspace &Workspace::shared()
{
    // Kept for the whole run: editors, documents and pending steps may outlive main().
    static Workspace *workspace = new Workspace(UserDefaults::standard(), Preferences::shared());
    return *workspace;
}

// The workspace starts with one empty pane that is also the active one, so activePane() has
// something to return from the start. The editor factory and scheduleAfter are members rather than
// direct calls, so either can be replaced after construction.
Workspace::Workspace(UserDefaults &store, Preferences &preferences, QObject *parent)
    : QObject(parent), store_(store), preferences_(preferences), editorFactory_([this](const std::shared_ptr<EditorDocument> &d, const QUuid &p) { return makeEditorView(*this, d, p); })
{
    scheduleAfter = [](int ms, std::function<void()> work) { MainQueue::after(ms, std::move(work)); };
    fileHandOver_ = new FileHandOver(this);
    auto first = std::make_shared<Pane>();
    activePaneID_ = first->id();
    panes_.push_back(std::move(first));
    // The settings file is anyone's to edit: a list longer than the program keeps is cut when
    // read, so it is never carried or written back whole.
    recentFiles_ = store_.stringList(recentFilesKey);
    if (recentFiles_.size() > maxRecentFiles)
        recentFiles_.resize(maxRecentFiles);
}

// A recent files list still waiting to be written is written now, or the last changes would be
// lost. The editors are moved out of the map first, so a lookup made during a teardown finds none
// that is half gone.
Workspace::~Workspace()
{
    WriteRetry::forget(retryKey());
    if (storeRecentSoon_.isPending())
        storeRecentSoon_.fire();
    // Nothing runs inside the editors now, so they can go at once.
    auto editors = std::move(editors_);
    for (auto &[key, editor] : editors) {
        editor->tearDown();
        delete editor;
    }
}

// ---- Published properties.

void Workspace::setActivePaneID(const QUuid &id) { if (assignIfChanged(activePaneID_, id)) Q_EMIT activePaneIDChanged(); }
// The plain setters from here to setShowGoToLine() signal only when the value really changed, so a
// listener that writes the same value back does not start a loop.
void Workspace::setSplitVertical(bool v) { if (assignIfChanged(splitVertical_, v)) Q_EMIT splitVerticalChanged(); }
void Workspace::setSidebarMode(std::optional<SidebarMode> m) { if (assignIfChanged(sidebarMode_, m)) Q_EMIT sidebarModeChanged(); }
void Workspace::setSidebarWidth(double w) { if (assignIfChanged(sidebarWidth_, w)) Q_EMIT sidebarWidthChanged(); }
void Workspace::setBottomPanel(std::optional<BottomPanel> p) { if (assignIfChanged(bottomPanel_, p)) Q_EMIT bottomPanelChanged(); }
void Workspace::setBottomHeight(double h) { if (assignIfChanged(bottomHeight_, h)) Q_EMIT bottomHeightChanged(); }
void Workspace::setShowPreview(bool s) { if (assignIfChanged(showPreview_, s)) Q_EMIT showPreviewChanged(); }
void Workspace::setProjectFolders(const QStringList &f) { if (assignIfChanged(projectFolders_, f)) Q_EMIT projectFoldersChanged(); }
void Workspace::setFindVisible(bool v) { if (assignIfChanged(findVisible_, v)) Q_EMIT findVisibleChanged(); }
void Workspace::setReplaceVisible(bool v) { if (assignIfChanged(replaceVisible_, v)) Q_EMIT replaceVisibleChanged(); }
void Workspace::setShowCommandPalette(bool s) { if (assignIfChanged(showCommandPalette_, s)) Q_EMIT showCommandPaletteChanged(); }
void Workspace::setPaletteMode(PaletteMode m) { if (assignIfChanged(paletteMode_, m)) Q_EMIT paletteModeChanged(); }
void Workspace::setShowGoToLine(bool s) { if (assignIfChanged(showGoToLine_, s)) Q_EMIT showGoToLineChanged(); }
void Workspace::setToast(const std::optional<QString> &t)
{
    // A problem stays up for its full time. What is asked for meanwhile waits, the latest request
    // replacing an earlier one, and a request to clear the toast is remembered as well: the outer
    // optional is then set and the inner one empty.
    if (problemToastUp_) {
        toastAfterProblem_ = t;
        return;
    }
    if (assignIfChanged(toast_, t))
        Q_EMIT toastChanged();
}
void Workspace::setCursor(const CursorInfo &c) { if (assignIfChanged(cursor_, c)) Q_EMIT cursorChanged(); }

void Workspace::clearOutput()
{
    if (output_.empty())
        return;
    output_.clear();
    Q_EMIT outputChanged();
}

void Workspace::clearRecentFiles()
{
    recentFiles_.clear();
    // The empty list is stored right below, so a write still waiting would only repeat it.
    storeRecentSoon_.cancel();
    store_.set(recentFilesKey, QStringList());
    Q_EMIT recentFilesChanged();
}

// ---- Lookups.

std::shared_ptr<EditorDocument> Workspace::document(const QUuid &id) const
{
    // An unknown id gives null. Delayed steps rely on this to tell that a document was closed
    // while they waited.
    return documentsByID_.value(id);
}

// The pointer is good only while the pane stays in the list. Code that may remove the pane holds
// it through sharedPane() first.
Pane *Workspace::pane(const QUuid &id) const
{
    for (const auto &p : panes_)
        if (p->id() == id)
            return p.get();
    return nullptr;
}

// Falls back on the first pane when the active id names none, as between the removal of a pane and
// the choice of the next one.
Pane &Workspace::activePane() const
{
    if (Pane *p = pane(activePaneID_))
        return *p;
    return *panes_.front();
}

std::shared_ptr<EditorDocument> Workspace::activeDocument() const
{
    const auto &active = activePane().activeID();
    return active ? document(*active) : nullptr;
}

// Never makes an editor. It gives null until the delayed step of activate() has run, so callers
// must expect a document without one.
PaneEditor *Workspace::activeEditor() const
{
    const auto doc = activeDocument();
    return doc ? cachedEditor(doc->id(), activePane().id()) : nullptr;
}

PaneEditor *Workspace::cachedEditor(const QUuid &documentID, const QUuid &paneID) const
{
    const auto it = editors_.find(editorKey(documentID, paneID));
    return it == editors_.end() ? nullptr : it->second;
}

// A document open in two panes has two editors, each with its own caret and scroll position, so
// both ids are in the key.
QString Workspace::editorKey(const QUuid &documentID, const QUuid &paneID)
{
    return canonical(documentID) + QLatin1Char('|') + canonical(paneID);
}

// Finds the owning pointer for a bare reference. Null means the pane is no longer in the list,
// which activate() uses to recognise one merged away.
std::shared_ptr<Pane> Workspace::sharedPane(const Pane &pane) const
{
    for (const auto &p : panes_)
        if (p.get() == &pane)
            return p;
    return nullptr;
}

// Tells whether the document stays open after its tab in this pane goes. If so, closing asks
// nothing and only the tab is removed.
bool Workspace::shownElsewhere(const QUuid &documentID, const Pane &pane) const
{
    return std::any_of(panes_.begin(), panes_.end(), [&](const auto &p) {
        return p->id() != pane.id() && p->tabs().contains(documentID);
    });
}

// ---- Documents, panes and tabs.

void Workspace::activate(const std::shared_ptr<EditorDocument> &doc, Pane *target)
{
    if (!doc)
        return;
    const QUuid id = doc->id();
    // Without a pane given, the first one that holds the document is used, and failing that the
    // active pane. No tab is added here: add() does that before calling.
    if (!target) {
        for (const auto &p : panes_)
            if (p->tabs().contains(id)) {
                target = p.get();
                break;
            }
    }
    if (!target)
        target = &activePane();
    ++activations_;
    // Tab, history and active pane change before the signal, so listeners see the new state
    // complete; only the editor comes later.
    target->setActiveID(id);
    target->touch(id);
    setActivePaneID(target->id());
    Q_EMIT changed();

    // The editor is made and focused once the current event has been handled; the step keeps
    // the document and the pane alive until then.
    MainQueue::async([self = QPointer<Workspace>(this), doc, pane = sharedPane(*target)] {
        if (!self || !pane)
            return;
        // A pane merged away or a document closed in the meantime gets no editor: nothing
        // would ever drop it from the cache.
        if (!self->sharedPane(*pane) || self->document(doc->id()) != doc)
            return;
        // Nor does a tab another activation replaced meanwhile (files opened by the thousand
        // in slices): its editor is made when it shows.
        if (pane->activeID() != doc->id())
            return;
        // Made or taken from the cache here. Focus comes before selectionDidChange(), which
        // reports the caret only for the active tab of the active pane.
        PaneEditor *editor = self->editorView(doc, *pane);
        editor->focusTextView();
        doc->setLastTextView(editor->textLink());
        self->selectionDidChange(*editor);
        if (self->hooks.refreshGitGutter)
            self->hooks.refreshGitGutter(*doc);
    });
}

// Registers the document, gives it a tab in the pane if it has none there, and shows it on
// request. Adding a document already open is harmless: it is registered once, and an existing tab
// keeps its place.
void Workspace::add(const std::shared_ptr<EditorDocument> &doc, Pane *target, bool activateIt)
{
    if (!doc)
        return;
    addDocumentSilently(doc);
    // A reopened tab goes back to its pane and place, when that pane is still there.
    std::optional<qsizetype> place;
    // The place set by reopenClosed() is matched by origin, because a remote file may arrive long
    // after other documents. It is used once, and given up even when its pane is gone.
    if (reopening_ && reopening_->origin == doc->origin()) {
        if (Pane *back = pane(reopening_->pane)) {
            target = back;
            place = reopening_->index;
        }
        reopening_.reset();
    }
    if (!target)
        target = &activePane();
    const QUuid id = doc->id();
    QList<QUuid> tabs = target->tabs();
    if (!tabs.contains(id)) {
        // A new tab goes right after the active one: with tabs A B C and A active, adding D gives
        // A D B C. Without an active tab it goes to the end.
        const qsizetype at = target->activeID() ? tabs.indexOf(*target->activeID()) : -1;
        if (place)
            tabs.insert(std::clamp<qsizetype>(*place, 0, tabs.size()), id);
        else if (at >= 0)
            tabs.insert(at + 1, id);
        else
            tabs.append(id);
        target->setTabs(tabs);
    }
    if (activateIt)
        activate(doc, target);
}

// Registers a document without giving it a tab or showing it. Every count, index entry and
// connection made here has its counterpart in removeTabs(), and the two must change together.
void Workspace::addDocumentSilently(const std::shared_ptr<EditorDocument> &doc)
{
    if (!doc || document(doc->id()))
        return;
    documents_.push_back(doc);
    documentsByID_.insert(doc->id(), doc);
    indexFileName(*doc, true);
    const QUuid id = doc->id();
    // Counted before dirtyChanged is connected. From then on the signal moves the count by one
    // each way, so a document that arrives unsaved would otherwise bring it below the truth.
    if (doc->isDirty())
        ++dirtyDocuments_;
    // The plain pointer is enough, since the connection ends with the document that sends the
    // signal. A shared pointer held here would keep the document alive through its own connection.
    connect(doc.get(), &EditorDocument::originChanged, this, [this, raw = doc.get(), id] {
        indexFileName(*raw, true);
        Q_EMIT documentRetitled(id);
    });
    connect(doc.get(), &EditorDocument::untitledNumberChanged, this, [this, id] { Q_EMIT documentRetitled(id); });
    // Unsaved without an edit (its file deleted, say): its text goes to a backup soon too.
    connect(doc.get(), &EditorDocument::dirtyChanged, this, [this, id](bool dirty) {
        dirtyDocuments_ += dirty ? 1 : -1;
        if (dirty)
            scheduleBackup();
        Q_EMIT documentDirtyChanged(id, dirty);
    });
    connect(doc.get(), &EditorDocument::undoHistoryShortened, this, &Workspace::tellProblem);
    // Each edit as it comes, for the journal of a large document's backup.
    TextStorage *storage = &doc->storage();
    connect(storage, &TextStorage::edited, this, [this](int editedMask) { Q_EMIT documentTextEdited(editedMask); });
    connect(storage, &TextStorage::replaced, this, [this, id, storage](qint64 location, qint64 removed, qint64 inserted) {
        noteEdit(id, *storage, location, removed, inserted);
    });
    // When the whole text is replaced there is no edit to describe. The journal is emptied and
    // marked broken, and noteEdit() then ignores later edits of that document while the mark
    // stands.
    connect(storage, &TextStorage::replacedAll, this, [this, id] { pendingEdits_[id] = {{}, 0, true}; });
    Q_EMIT documentsChanged();
}

// Records one edit as its place, the length removed and the text put in. The text is read from the
// storage after the change, so this must run for each edit as it happens: a later edit could
// already have altered that range.
void Workspace::noteEdit(const QUuid &id, const TextStorage &storage, qint64 location, qint64 removed, qint64 inserted)
{
    PendingEdits &pending = pendingEdits_[id];
    if (pending.broken)
        return;
    // Past a mebibyte between two backups a whole backup costs no more than the journal.
    constexpr qint64 mostUnits = qint64(1) << 20;
    if (pending.units + inserted > mostUnits) {
        pending = {{}, 0, true};
        return;
    }
    pending.edits.push_back({location, removed, storage.text(TextRange(location, inserted))});
    // The extra 8 makes every edit count, even one that inserts nothing. Deletions alone reach
    // 1,048,576 units after 131,072 of them; one more is still recorded, and the next breaks the
    // journal.
    pending.units += inserted + 8;
}

std::shared_ptr<EditorDocument> Workspace::newDocument(const QString &text, const Language *language)
{
    // The number stops at its limit rather than growing on, so documents made after that share the
    // last number. Their ids still tell them apart.
    if (untitledCounter_ < maxUntitledNumber)
        ++untitledCounter_;
    auto doc = std::make_shared<EditorDocument>(text, DocOrigin::untitled(), language ? *language : Languages::plain());
    doc->setUntitledNumber(untitledCounter_);
    add(doc, nullptr, true);
    return doc;
}

// Gives the editor of a document in a pane, making it when none is cached. A new one takes over
// the selection and first visible line of the parked view left by its predecessor.
PaneEditor *Workspace::editorView(const std::shared_ptr<EditorDocument> &doc, Pane &pane)
{
    const QString key = editorKey(doc->id(), pane.id());
    // Stamped on every request, found or made, so the order of these numbers is the order of last
    // use that letGoOfHiddenEditors() sorts by.
    editorUsed_[key] = ++editorUses_;
    if (const auto it = editors_.find(key); it != editors_.end())
        return it->second;
    PaneEditor *editor = editorFactory_(doc, pane.id());
    editors_[key] = editor;
    if (auto it = parked_.find(key); it != parked_.end()) {
        // Out of the map but still owned until the end of this block, because the document may
        // have it as its last text view and that pointer is moved to the new editor below.
        const std::unique_ptr<ParkedTextView> parked = std::move(it->second);
        parked_.erase(it);
        DocumentTextView *link = editor->textLink();
        if (link)
            link->setSelectedRanges(parked->selectedRanges());
        if (auto *navigation = dynamic_cast<EditorNavigation *>(editor))
            navigation->scrollToLine(parked->firstVisibleLine());
        if (doc->lastTextView() == parked.get())
            doc->setLastTextView(link);
    }
    // Run after the new editor is in the cache, which may now be over its limit. This editor has
    // the highest use number, so among the hidden ones it would be the last to go.
    letGoOfHiddenEditors();
    return editor;
}

ParkedTextView *Workspace::parkedView(const QUuid &documentID, const QUuid &paneID) const
{
    const auto it = parked_.find(editorKey(documentID, paneID));
    return it == parked_.end() ? nullptr : it->second.get();
}

// Sets the selection and scroll position of a tab without making an editor for it. A live editor
// takes them at once; otherwise they wait in a parked view until editorView() makes one, so many
// tabs can be restored cheaply.
void Workspace::setEditorPlace(const std::shared_ptr<EditorDocument> &doc, const QUuid &paneID,
                               const TextRanges &selection, qint64 firstLine)
{
    if (!doc)
        return;
    if (PaneEditor *editor = cachedEditor(doc->id(), paneID)) {
        if (DocumentTextView *link = editor->textLink())
            link->setSelectedRanges(selection);
        if (auto *navigation = dynamic_cast<EditorNavigation *>(editor))
            navigation->scrollToLine(firstLine);
        return;
    }
    auto &parked = parked_[editorKey(doc->id(), paneID)];
    // Worked out before the next line, which destroys the old parked view; afterwards there would
    // be nothing left to compare with.
    const bool wasLast = parked && doc->lastTextView() == parked.get();
    parked = std::make_unique<ParkedTextView>(doc, selection, firstLine);
    if (wasLast || !doc->lastTextView())
        doc->setLastTextView(parked.get());
}

void Workspace::letGoOfHiddenEditors()
{
    // A cheap test for the usual case. A pane shows one editor at most, so the lists below are
    // built only when the cache holds more than the hidden allowance plus one for each pane.
    if (editors_.size() <= size_t(keptHiddenEditors) + panes_.size())
        return;
    // An editor on screen is never parked, however long ago it was last asked for.
    QSet<QString> shown;
    for (const auto &p : panes_)
        if (p->activeID())
            shown.insert(editorKey(*p->activeID(), p->id()));
    std::vector<std::pair<quint64, QString>> hidden;
    for (const auto &[key, editor] : editors_)
        if (!shown.contains(key))
            hidden.emplace_back(editorUsed_[key], key);
    if (hidden.size() <= size_t(keptHiddenEditors))
        return;
    // The least recently used go first.
    std::sort(hidden.begin(), hidden.end());
    // Stops when the allowance is left. With an allowance of 3 and 5 hidden editors, positions 0
    // and 1 are parked, the two used longest ago.
    for (size_t i = 0; i + keptHiddenEditors < hidden.size(); ++i)
        parkEditor(hidden[i].second);
}

// Swaps an editor for a light record of its selection and first visible line. For a document no
// longer open nothing is recorded and the editor just goes.
void Workspace::parkEditor(const QString &key)
{
    const auto it = editors_.find(key);
    if (it == editors_.end())
        return;
    PaneEditor *editor = it->second;
    EditorDocument *doc = editor->document();
    const std::shared_ptr<EditorDocument> shared = doc ? document(doc->id()) : nullptr;
    if (shared) {
        auto *navigation = dynamic_cast<EditorNavigation *>(editor);
        auto parked = std::make_unique<ParkedTextView>(shared, editor->selectedRanges(),
                                                       navigation ? navigation->firstVisibleLine() : 0);
        DocumentTextView *link = editor->textLink();
        // The document must stop pointing at the editor's text view before the editor is torn
        // down. Moving the unique pointer into the map afterwards leaves the parked object at the
        // same address, so this pointer stays good.
        if (link && shared->lastTextView() == link)
            shared->setLastTextView(parked.get());
        parked_[key] = std::move(parked);
    }
    // Taken out of the cache before the teardown, so that nothing called from it can be handed an
    // editor on its way out.
    editors_.erase(it);
    editorUsed_.erase(key);
    editor->tearDown();
    editor->dispose();
}

// Used when the tab itself goes. Unlike parkEditor() it forgets the parked view too, so the
// document starts afresh if it comes back to this pane.
void Workspace::dropEditor(const QUuid &documentID, const QUuid &paneID)
{
    const QString key = editorKey(documentID, paneID);
    parked_.erase(key);
    editorUsed_.erase(key);
    const auto it = editors_.find(key);
    if (it == editors_.end())
        return;
    PaneEditor *editor = it->second;
    editors_.erase(it);
    editor->tearDown();
    editor->dispose();
}

void Workspace::appendPane(std::shared_ptr<Pane> pane)
{
    panes_.push_back(std::move(pane));
    Q_EMIT panesChanged();
}

void Workspace::removePane(const Pane &pane)
{
    const auto it = std::find_if(panes_.begin(), panes_.end(), [&](const auto &p) { return p.get() == &pane; });
    // The last pane is never removed. The caller has to choose the next active pane, as this
    // leaves the active id alone.
    if (it == panes_.end() || panes_.size() < 2)
        return;
    panes_.erase(it);
    Q_EMIT panesChanged();
}

// The first pane that is not the active one. With creating set, an empty pane is added at the end
// when there is none; it does not become active here.
Pane *Workspace::otherPane(bool creating)
{
    for (const auto &p : panes_)
        if (p->id() != activePaneID_)
            return p.get();
    if (!creating)
        return nullptr;
    auto pane = std::make_shared<Pane>();
    Pane *raw = pane.get();
    appendPane(std::move(pane));
    return raw;
}

// Puts a whole layout in place at once. Null panes are dropped and an empty list becomes one new
// pane, so the rule of at least one pane holds whatever is given.
void Workspace::setPanes(std::vector<std::shared_ptr<Pane>> panes, const QUuid &activePaneID)
{
    std::erase(panes, nullptr);
    if (panes.empty())
        panes.push_back(std::make_shared<Pane>());
    panes_ = std::move(panes);
    Q_EMIT panesChanged();
    setActivePaneID(activePaneID);
    // An id that names none of the new panes gives way to the first pane.
    if (!pane(activePaneID_))
        setActivePaneID(panes_.front()->id());
    Q_EMIT changed();
}

// With one pane, the active document is shown in a second one as well, and nothing happens without
// a document. With more, all are merged into the first.
void Workspace::toggleSplit()
{
    if (panes_.size() < 2) {
        const auto doc = activeDocument();
        if (!doc)
            return;
        add(doc, otherPane(true), true);
        return;
    }
    // Held here because the list is replaced below. Tabs are taken in pane order without repeats:
    // A B in the first pane and B C in the second give A B C.
    const std::shared_ptr<Pane> first = panes_.front();
    QList<QUuid> tabs = first->tabs();
    for (size_t i = 1; i < panes_.size(); ++i) {
        const Pane &other = *panes_[i];
        for (const QUuid &id : other.tabs()) {
            // The key contains the pane's id, so an editor of a pane about to vanish could never
            // be found again.
            dropEditor(id, other.id());
            if (!tabs.contains(id))
                tabs.append(id);
        }
    }
    first->setTabs(tabs);
    panes_ = {first};
    Q_EMIT panesChanged();
    setActivePaneID(first->id());
    if (const auto doc = activeDocument())
        activate(doc, first.get());
    else
        Q_EMIT changed();
}

void Workspace::moveToOtherPane()
{
    const auto doc = activeDocument();
    if (!doc)
        return;
    const QUuid id = doc->id();
    Pane &source = activePane();
    // Keeps the source pane alive to the end of the method, even when it loses its last tab and
    // leaves the list.
    const std::shared_ptr<Pane> keepSource = sharedPane(source);
    Pane *target = otherPane(true);
    // Added without being shown. The source pane is put in order first, and activate() at the end
    // then makes the target the active pane.
    add(doc, target, false);
    dropEditor(id, source.id());

    QList<QUuid> tabs = source.tabs();
    tabs.removeAll(id);
    source.setTabs(tabs);
    QList<QUuid> history = source.history();
    history.removeAll(id);
    source.setHistory(history);
    // The next tab is the one used most recently, or the last in the row when the history is
    // empty.
    if (source.activeID() == id) {
        if (!history.isEmpty())
            source.setActiveID(history.last());
        else if (!tabs.isEmpty())
            source.setActiveID(tabs.last());
        else
            source.setActiveID(std::nullopt);
    }
    // An emptied pane goes. From a single pane with a single tab, a second pane is made and the
    // first removed, so one pane is left as before.
    if (tabs.isEmpty() && panes_.size() >= 2)
        removePane(source);
    activate(doc, target);
}

void Workspace::moveTab(const QUuid &documentID, int index, Pane &pane)
{
    QList<QUuid> tabs = pane.tabs();
    const qsizetype from = tabs.indexOf(documentID);
    if (from < 0)
        return;
    tabs.removeAt(from);
    // The index counts places after the tab has been taken out: in A B C D, moving A to 2 gives B
    // C A D. An index out of range lands at the nearest end.
    tabs.insert(std::clamp<qsizetype>(index, 0, tabs.size()), documentID);
    pane.setTabs(tabs);
    Q_EMIT changed();
}

void Workspace::cycleTabs(bool forward)
{
    Pane &pane = activePane();
    const qsizetype n = pane.tabs().size();
    if (n < 2 || !pane.activeID())
        return;
    const qsizetype i = pane.tabs().indexOf(*pane.activeID());
    if (i < 0)
        return;
    // Adding n keeps the backward step from going negative, as the remainder in C++ would: with
    // three tabs, from 0 back gives (0 - 1 + 3) % 3 = 2.
    const qsizetype next = forward ? (i + 1) % n : (i - 1 + n) % n;
    if (const auto doc = document(pane.tabs()[next]))
        activate(doc, &pane);
}

// ---- Closing.

bool Workspace::close(const std::shared_ptr<EditorDocument> &given, Pane *target, bool force)
{
    // The caller's pointer may be an element of documents_, which the close erases.
    const std::shared_ptr<EditorDocument> doc = given;
    if (!doc)
        return false;
    const QUuid id = doc->id();
    if (!target) {
        if (activePane().tabs().contains(id))
            target = &activePane();
        else
            for (const auto &p : panes_)
                if (p->tabs().contains(id)) {
                    target = p.get();
                    break;
                }
    }
    if (!target)
        target = &activePane();
    // Removing the last tab can take the pane out of the list, so it is held until this call is
    // over.
    const std::shared_ptr<Pane> keepPane = sharedPane(*target);
    Pane &pane = *target;

    const bool elsewhere = shownElsewhere(id, pane);
    // A save asked for before the close is done before the document goes.
    if (!elsewhere) {
        // Both come before isDirty() is asked, so the question rests on the outcome of that save
        // and does not appear for text it has just written.
        TrimBeforeSave::finish(*doc);
        SaveOnWorker::finish(*doc);
    }
    if (!elsewhere && !force && doc->isDirty()) {
        switch (Alerts::askSave(doc->title())) {
        case Alerts::SaveChoice::save:
            // An upload finishes later, so this returns false with the tab still open. The
            // upload's callback closes it.
            if (doc->origin().isRemote())
                return closeAfterUpload(doc, pane.id());
            if (!save(*doc))
                return false;
            break;
        case Alerts::SaveChoice::dontSave: break;
        case Alerts::SaveChoice::cancel: return false;
        }
    }

    std::vector<std::shared_ptr<EditorDocument>> leaving;
    // With the tab open in another pane too, the list stays empty: the document stays registered
    // and keeps its backup.
    if (!elsewhere)
        leaving.push_back(doc);
    removeTabs(pane, {id}, leaving);
    return true;
}

void Workspace::removeTabs(Pane &pane, const QSet<QUuid> &ids, const std::vector<std::shared_ptr<EditorDocument>> &leaving)
{
    // One pass over the tabs, the history and the documents, one signal of each kind, however
    // many go: closing thousands costs each the same.
    for (const QUuid &id : ids)
        dropEditor(id, pane.id());
    // Where each tab stood, as if they went one at a time from the first: reopening them from
    // the last closed puts each back in its place.
    QHash<QUuid, qsizetype> places;
    {
        // Closing B and D in A B C D records B at 1 and D at 3 - 1 = 2. Reopening D first gives A
        // C D, and then B at 1 gives A B C D again.
        qsizetype gone = 0;
        const QList<QUuid> &before = pane.tabs();
        for (qsizetype i = 0; i < before.size(); ++i)
            if (ids.contains(before[i]))
                places.insert(before[i], i - gone++);
    }
    QList<QUuid> tabs = pane.tabs();
    tabs.removeIf([&](const QUuid &id) { return ids.contains(id); });
    pane.setTabs(tabs);
    QList<QUuid> history = pane.history();
    history.removeIf([&](const QUuid &id) { return ids.contains(id); });
    pane.setHistory(history);
    if (pane.activeID() && ids.contains(*pane.activeID())) {
        if (!history.isEmpty())
            pane.setActiveID(history.last());
        else if (!tabs.isEmpty())
            pane.setActiveID(tabs.last());
        else
            pane.setActiveID(std::nullopt);
    }

    if (!leaving.empty()) {
        // A set of ids makes the erase below a single pass, instead of a search through the
        // documents for each one closed.
        QSet<QUuid> gone;
        gone.reserve(qsizetype(leaving.size()));
        for (const auto &doc : leaving)
            gone.insert(doc->id());
        const auto before = documents_.size();
        std::erase_if(documents_, [&](const auto &d) { return gone.contains(d->id()); });
        std::vector<QUuid> discarded;
        discarded.reserve(leaving.size());
        for (const auto &doc : leaving) {
            const QUuid id = doc->id();
            documentsByID_.remove(id);
            indexFileName(*doc, false);
            // Taken off by hand, since the signals are disconnected just below and no dirtyChanged
            // will do it. Leaving this out would keep the count too high for good.
            if (doc->isDirty())
                --dirtyDocuments_;
            doc->stopWatching();
            // Others may still hold the closed document. Without its connections, its later edits
            // no longer reach the counts, the journal or the backup timer.
            disconnect(doc.get(), nullptr, this, nullptr);
            disconnect(&doc->storage(), nullptr, this, nullptr);
            // An untitled document has no file to be opened from again, so it is not remembered. A
            // document with no tab in this pane gets place -1, which reopenClosed() takes as no
            // place.
            if (!doc->origin().isUntitled())
                closedStack_.push_back({doc->origin(), pane.id(), places.value(id, -1)});
            discarded.push_back(id);
        }
        discardBackups(std::move(discarded));
        if (leaving.size() >= retireInSlicesFrom) {
            // A timer is started only when none is at work; otherwise the running chain of
            // retireSome() takes the new documents too. The references held here keep them from
            // all being destroyed when the caller's list goes.
            const bool idle = retiring_.empty();
            retiring_.insert(retiring_.end(), leaving.begin(), leaving.end());
            if (idle)
                QTimer::singleShot(0, this, [this] { retireSome(); });
        }
        if (documents_.size() != before)
            Q_EMIT documentsChanged();
    }

    if (panes_.size() >= 2 && pane.tabs().isEmpty()) {
        removePane(pane);
        setActivePaneID(panes_.front()->id());
    }

    // Activated again although the tab may be the same, because this is what makes and focuses the
    // editor of the tab now in front.
    Pane &active = activePane();
    if (active.activeID())
        if (const auto shown = document(*active.activeID()))
            activate(shown, &active);
    Q_EMIT changed();
}

void Workspace::retireSome()
{
    const size_t slice = std::min(retiring_.size(), retireSlice);
    // Shrinking the list lets go of the documents at its end, and control returns to the event
    // loop before the next slice.
    retiring_.resize(retiring_.size() - slice);
    if (!retiring_.empty())
        QTimer::singleShot(0, this, [this] { retireSome(); });
}

// Closes many tabs in batches, going one by one only where a question has to be asked. False means
// that a document with unsaved changes stayed open and cancelStops ended the work. The ids are
// taken by value, so the caller may pass the pane's own tabs.
bool Workspace::closeTabs(Pane &pane, QList<QUuid> ids, bool cancelStops)
{
    const std::shared_ptr<Pane> keepPane = sharedPane(pane);
    // Collected once, so each tab costs one lookup instead of a search through every pane.
    QSet<QUuid> elsewhere;
    for (const auto &p : panes_)
        if (p.get() != &pane)
            for (const QUuid &id : p->tabs())
                elsewhere.insert(id);
    QSet<QUuid> batch;
    std::vector<std::shared_ptr<EditorDocument>> leaving;
    const auto flush = [&] {
        if (batch.isEmpty())
            return;
        removeTabs(pane, batch, leaving);
        batch.clear();
        leaving.clear();
    };
    for (const QUuid &id : std::as_const(ids)) {
        const auto doc = document(id);
        // Ids of closed documents and repeats within the batch are passed over.
        if (!doc || batch.contains(id))
            continue;
        const bool shownElsewhere = elsewhere.contains(id);
        if (!shownElsewhere) {
            TrimBeforeSave::finish(*doc);
            SaveOnWorker::finish(*doc);
        }
        if (!shownElsewhere && doc->isDirty()) {
            // Asked with the tabs before it already gone, as closing them one by one would;
            // the rest of the closes are then those of one document.
            flush();
            // Closing A, B and C with only B unsaved removes A, asks about B, and leaves C for the
            // last flush. If B is cancelled and cancelStops is set, A stays closed and C stays
            // open.
            if (!close(doc, &pane, false) && cancelStops)
                return false;
            continue;
        }
        batch.insert(id);
        if (!shownElsewhere)
            leaving.push_back(doc);
    }
    // Removes what has gathered since the last question.
    flush();
    return true;
}

// Starts the upload and returns false in every case, because the tab is still open when this
// returns.
bool Workspace::closeAfterUpload(const std::shared_ptr<EditorDocument> &doc, const QUuid &paneID)
{
    const auto &upload = FileServices::shared().upload;
    if (!upload)
        return false;
    // The tab closes once the server holds the text; a failure, a comparison or a cancelled
    // conflict question keeps it open and shows it.
    std::weak_ptr<EditorDocument> weak = doc;
    QPointer<Workspace> self(this);
    // The callback may come late, so it holds the document weakly and looks up the pane by id. If
    // the document was closed meanwhile, it does nothing.
    upload(*doc, [self, weak, paneID](bool uploaded) {
        const auto doc = weak.lock();
        if (!self || !doc || !self->document(doc->id()))
            return;
        Pane *pane = self->pane(paneID);
        // Text typed during the upload makes the document dirty again and keeps the tab open. The
        // close is forced, since the question has been answered already.
        if (uploaded && !doc->isDirty() && pane && pane->tabs().contains(doc->id()))
            self->close(doc, pane, true);
        else
            self->activate(doc, pane && pane->tabs().contains(doc->id()) ? pane : nullptr);
    });
    return false;
}

void Workspace::closeOthers(const std::shared_ptr<EditorDocument> &doc, Pane &pane)
{
    if (!doc)
        return;
    QList<QUuid> others = pane.tabs();
    others.removeAll(doc->id());
    closeTabs(pane, others);
}

bool Workspace::closeAll(Pane *only)
{
    // A copy of the list, because closing the last tab of a pane removes that pane from panes_
    // while this loop runs. A pane that is not in the list gives null and is skipped.
    std::vector<std::shared_ptr<Pane>> visit;
    if (only)
        visit.push_back(sharedPane(*only));
    else
        visit = panes_;
    for (const auto &pane : visit)
        if (pane && !closeTabs(*pane, pane->tabs()))
            return false;
    return true;
}

void Workspace::closeSaved(Pane &pane)
{
    // Gathered before any tab closes. closeTabs() looks at each document again, so one that has
    // become dirty by then is still asked about.
    QList<QUuid> saved;
    for (const QUuid &id : pane.tabs())
        if (const auto doc = document(id); doc && !doc->isDirty())
            saved << id;
    closeTabs(pane, saved);
}

void Workspace::reopenClosed()
{
    if (closedStack_.empty()) {
        Beep::play();
        return;
    }
    const ClosedTab closed = closedStack_.back();
    // Taken off before the file is opened, so a file that cannot be opened is not tried again and
    // the next call goes on to the one closed before it.
    closedStack_.pop_back();
    const DocOrigin &origin = closed.origin;
    // Back where it was, unless it is open again already (then it is only shown).
    const bool open = std::any_of(documents_.begin(), documents_.end(), [&](const auto &d) { return d->origin() == origin; });
    reopening_.reset();
    if (!open && closed.index >= 0)
        reopening_ = closed;
    if (const auto path = origin.localPath()) {
        if (hooks.openFile)
            hooks.openFile(*path);
        reopening_.reset(); // read at once: a refused file leaves no place behind
    } else if (const auto ref = origin.remoteRef()) {
        // Here reopening_ stays set, as the file may arrive later; add() then finds it by its
        // origin.
        if (hooks.openRemoteFile)
            hooks.openRemoteFile(*ref);
    }
}

// ---- Saving and backups.

bool Workspace::save(EditorDocument &doc)
{
    // Once the hook is set it does the whole job and its answer is returned as it is. True must
    // mean that the text was written, since close() discards the document after it.
    if (hooks.save)
        return hooks.save(doc);
    // Until the file commands take over, only a local file can be written.
    const auto path = doc.fileURL();
    if (!path)
        return false;
    // A write still on the worker lands first, so it cannot put older text over what is written
    // here.
    SaveOnWorker::finish(doc);
    try {
        doc.writeLocal(*path, false);
        return true;
    } catch (const std::system_error &e) {
        // A failed write: the document stays dirty.
        Alerts::error(L("No se pudo guardar ") + LiteralText::isolatedLine(QFileInfo(*path).fileName()),
                      FileOperations::errorText(e.code().value()));
    } catch (const std::exception &e) {
        // An encoding that cannot hold the text: the document stays dirty.
        Alerts::error(L("No se pudo guardar ") + LiteralText::isolatedLine(QFileInfo(*path).fileName()),
                      QString::fromUtf8(e.what()));
    }
    return false;
}

namespace {

// Marks a document whose save waits for the long job running on it.
struct SaveAfterJob : QObject {
    using QObject::QObject;
};

}

void Workspace::saveInBackground(EditorDocument &doc)
{
    // A long job on the text (a replace all, a sort, a write under way) would have the save
    // written here, the window held for all of it: it waits for the job instead, and then saves
    // on the worker as any long text does. One save waits at a time.
    if (DocumentJob::isRunning(doc)) {
        // A write under way of the text as it stands is that save already.
        const auto path = doc.fileURL();
        // Nothing to add when a save already waits for this job, or when the write under way has
        // the current text.
        if (attachedState<SaveAfterJob>(doc) || (path && SaveOnWorker::writesCurrentText(doc, *path)))
            return;
        // A child of the document, so the mark goes with it if the document is destroyed before
        // the job ends.
        new SaveAfterJob(&doc);
        DocumentJob::afterCurrent(doc, [self = QPointer<Workspace>(this), weak = QPointer<EditorDocument>(&doc)] {
            // Removed before the save is tried again. If another job has started by then, the mark
            // would make that call return without waiting for it.
            delete attachedState<SaveAfterJob>(*weak);
            // Closed meanwhile, or saved by whoever needed it at once (a close, a quit).
            if (self && self->document(weak->id()).get() == weak.data() && weak->isDirty())
                self->saveInBackground(*weak);
        });
        return;
    }
    if (hooks.saveInBackground)
        hooks.saveInBackground(doc);
    else
        save(doc);
}

void Workspace::writeBackups()
{
    // Whatever waited for a backup is in the one queued now.
    backupDueAt_.reset();
    // The timer would otherwise fire later and write the same text a second time.
    backupWork_.cancel();
    if (hooks.writeBackups)
        hooks.writeBackups();
}

// Starts the countdown to the next backup at the first unsaved change and leaves it alone until
// that backup. With a bound of 5,000 ms, edits at 0, 1,000 and 4,900 share one backup at 5,000.
void Workspace::scheduleBackup()
{
    if (!preferences_.backupUnsaved())
        return;
    // Not moved by later edits: a delay restarted at every key would never come while typing.
    if (backupDueAt_ && (backupWork_.isPending() || backupWhenWritten_))
        return;
    // The clock can be replaced; without one the system time is used. It only records when the
    // backup is due, while the timer counts its own delay.
    const qint64 now = backupClock_ ? backupClock_() : QDateTime::currentMSecsSinceEpoch();
    backupDueAt_ = now + backupBoundMs;
    backupWork_.schedule(backupBoundMs, [this] { backupCameDue(); });
}

void Workspace::backupCameDue()
{
    // A write still under way (a large text): this one follows as soon as it lands, rather
    // than queueing behind it again and again.
    if (sessionWritesInFlight_ > 0) {
        // While this is set, scheduleBackup() starts no new timer, so the edits made during the
        // write all wait for the same backup.
        backupWhenWritten_ = true;
        return;
    }
    writeBackups();
}

QString Workspace::backupPath(const QUuid &documentID)
{
    // The name depends on the id alone, so each backup of a document goes to the same file,
    // whatever its title or path becomes.
    return QDir(AppPaths::backups()).filePath(canonical(documentID) + QStringLiteral(".txt"));
}

// ---- Editor hooks.

void Workspace::editorDidFocus(PaneEditor &editor)
{
    // The active pane changes first, because selectionDidChange() ignores editors of other panes.
    // An editor whose pane is already gone cannot make it active.
    if (editor.paneID() != activePaneID_ && pane(editor.paneID()))
        setActivePaneID(editor.paneID());
    selectionDidChange(editor);
}

// Works out the line, column and selection figures of the caret shown. Only the editor of the
// active tab in the active pane gets that far.
void Workspace::selectionDidChange(PaneEditor &editor)
{
    if (editor.paneID() != activePaneID_)
        return;
    EditorDocument *doc = editor.document();
    // An editor kept for a tab in the background (a restored caret) speaks for no caret shown.
    if (!doc || activePane().activeID() != doc->id())
        return;
    const TextRanges ranges = editor.selectedRanges();
    // The first range gives the position; an editor without any counts as a caret at the start of
    // the text.
    const TextRange primary = ranges.isEmpty() ? TextRange() : ranges.front();
    const LineIndex &lines = doc->lines();
    const qint64 line = lines.line(primary.location);
    const qint64 lineStart = lines.count() > 0 ? lines.start(std::clamp<qint64>(line, 0, lines.count() - 1)) : 0;
    CursorInfo info;
    info.line = line + 1;
    // Columns count from 0 in the editor and from 1 here, so 7 becomes 8. Any negative answer
    // becomes 0.
    info.column = std::max<qint64>(editor.visualColumn(primary.location, lineStart), -1) + 1;
    info.cursors = std::max<qint64>(ranges.size(), 1);
    info.selectionLength = 0;
    for (const TextRange &r : ranges)
        info.selectionLength += r.length;
    // The length adds up all ranges, but the lines are those of the first range only: from line
    // index 4 to 6 makes 6 - 4 + 1 = 3. With nothing selected it is 0.
    info.selectedLines = info.selectionLength < 1 ? 0 : lines.line(primary.end()) - line + 1;
    setCursor(info);
}

// The backup does not depend on autosave, so it also covers untitled and remote documents.
// Autosave needs the setting and a local file.
void Workspace::documentDidEdit(EditorDocument &doc)
{
    scheduleBackup();
    if (!preferences_.autoSave() || !doc.fileURL())
        return;
    autosaveSoon(document(doc.id()));
}

void Workspace::autosaveSoon(const std::weak_ptr<EditorDocument> &weak)
{
    autosaveWork_.schedule(autosaveDelayMs, [this, weak] {
        // Only a weak pointer waits with the timer, so a pending autosave does not keep a closed
        // document in memory.
        const auto d = weak.lock();
        // Closed since: it is no longer ours to save.
        if (!d || document(d->id()) != d)
            return;
        // The last write still under way: waiting for it here would hold the window.
        if (SaveOnWorker::isPending(*d))
            return autosaveSoon(weak);
        // A file another program changed is the user's to decide about (the banner asks),
        // never one to write over unasked; one another program removed stays removed.
        if (d->isDirty() && d->fileURL() && !d->fileChangedElsewhere() && !d->fileGoneUnedited())
            saveInBackground(*d);
    });
}

void Workspace::clearSearchHighlights(EditorDocument &doc)
{
    doc.setSearchHighlights({});
    NotificationCenter::shared().post(Notifications::editorDecorationsChanged, &doc);
}

void Workspace::escapeInEditor()
{
    // With the find bar open, Escape only closes it and clears the matches in every document.
    // Pressed again with no bottom panel open, it clears those of the active document.
    if (findVisible_) {
        setFindVisible(false);
        if (hooks.clearAllSearchHighlights) {
            hooks.clearAllSearchHighlights();
        } else {
            // Goes over a copy, since each notification runs code that could change the list of
            // documents.
            for (const auto &doc : std::vector(documents_))
                if (!doc->searchHighlights().isEmpty())
                    clearSearchHighlights(*doc);
        }
        return;
    }
    if (!bottomPanel_)
        if (const auto doc = activeDocument())
            clearSearchHighlights(*doc);
}

// ---- Feedback.

void Workspace::showToast(const QString &message)
{
    // Checked here as well as in setToast(), because presentToast() would go on to lower the
    // problem flag and so end the problem's protection early.
    if (problemToastUp_) {
        toastAfterProblem_ = message;
        return;
    }
    presentToast(message, toastDurationMs, false);
}

void Workspace::tellProblem(const QString &message)
{
    // The toast goes by; the line stays in the output panel.
    log(message, true, true);
    // Lowered so that setToast() shows this problem instead of queueing it behind the one on
    // screen. A message already waiting is kept and follows the new problem.
    problemToastUp_ = false;
    presentToast(QString(message).replace(QLatin1Char('\n'), QLatin1Char(' ')), problemToastMs, true);
}

void Workspace::presentToast(const QString &message, int ms, bool problem)
{
    setToast(message);
    // Set after the toast, as setToast() would otherwise put the problem's own text in the waiting
    // place.
    problemToastUp_ = problem;
    // Each message clears itself unless a newer one has taken its place; a problem's gives way
    // to what was asked for while it was up.
    const quint64 shown = ++toastsShown_;
    scheduleAfter(ms, [self = QPointer<Workspace>(this), shown, message] {
        // A timer overtaken by a newer toast does nothing while a problem is up or the text is
        // different. The same text shown twice is still cleared by the first timer.
        if (!self || (self->toastsShown_ != shown && (self->problemToastUp_ || self->toast_ != message)))
            return;
        // Lowered before anything else is shown, or setToast() would put the next message back to
        // wait. An empty waiting place and a waiting request to clear both end with no toast.
        self->problemToastUp_ = false;
        const std::optional<std::optional<QString>> next = std::exchange(self->toastAfterProblem_, std::nullopt);
        if (next && *next)
            self->presentToast(**next, toastDurationMs, false);
        else
            self->setToast(std::nullopt);
    });
}

// Adds one output line for each line of the text, all with the same time. An empty text still adds
// one empty line.
void Workspace::log(const QString &text, bool error, bool show)
{
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        output_.push_back(OutputLine{QUuid::createUuid(), line, error, now});
        // Counts every line ever logged. Unlike the size of output_, it does not fall when old
        // lines are cut or the output is cleared.
        ++outputLinesLogged_;
    }
    // The oldest lines go: with a limit of 1,000 and 1,003 lines, the first three. The test is
    // needed because end() minus the limit would lie before begin() in a shorter list.
    if (output_.size() > size_t(maxOutputLines))
        output_.erase(output_.begin(), output_.end() - maxOutputLines);
    Q_EMIT outputChanged();
    if (show)
        setBottomPanel(BottomPanel::output);
}

void Workspace::noteRecent(const QString &path)
{
    // Removed before being put in front, so a path appears once and the latest comes first. The
    // oldest paths fall off the end.
    recentFiles_.removeAll(path);
    recentFiles_.prepend(path);
    while (recentFiles_.size() > maxRecentFiles)
        recentFiles_.removeLast();
    // Written from the event loop with the list as it stands by then, so paths noted in the
    // meantime are included.
    storeRecentSoon_.schedule(0, [this] { store_.set(recentFilesKey, recentFiles_); });
    Q_EMIT recentFilesChanged();
    if (hooks.noteSystemRecent)
        hooks.noteSystemRecent(path);
}
