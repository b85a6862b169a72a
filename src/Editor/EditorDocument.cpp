#include "Editor/EditorDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

#include "Editor/DocumentJob.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/NotificationCenter.h"
#include "Platform/Published.h"
#include "Settings/Preferences.h"
#include "Syntax/EditorTheme.h"
#include "Text/StowedText.h"

// ---- RemoteRef and DocOrigin

QJsonObject RemoteRef::toJson() const
{
    return QJsonObject{{QStringLiteral("siteID"), siteID.toString(QUuid::WithoutBraces).toUpper()},
                       {QStringLiteral("path"), path}};
}

std::optional<RemoteRef> RemoteRef::fromJson(const QJsonObject &object)
{
    const QJsonValue id = object.value(QStringLiteral("siteID"));
    const QJsonValue path = object.value(QStringLiteral("path"));
    if (!id.isString() || !path.isString())
        return std::nullopt;
    const QUuid uuid = QUuid::fromString(id.toString());
    if (uuid.isNull())
        return std::nullopt;
    return RemoteRef{uuid, path.toString()};
}

size_t qHash(const RemoteRef &ref, size_t seed) noexcept
{
    return qHashMulti(seed, ref.siteID, ref.path);
}

std::optional<QString> DocOrigin::localPath() const
{
    if (kind_ != Kind::local)
        return std::nullopt;
    return path_;
}

std::optional<RemoteRef> DocOrigin::remoteRef() const
{
    if (kind_ != Kind::remote)
        return std::nullopt;
    return ref_;
}

bool operator==(const DocOrigin &a, const DocOrigin &b)
{
    if (a.kind_ != b.kind_)
        return false;
    switch (a.kind_) {
    case DocOrigin::Kind::local:
        return a.path_ == b.path_;
    case DocOrigin::Kind::remote:
        return a.ref_ == b.ref_;
    case DocOrigin::Kind::untitled:
        return true;
    }
    return false;
}

DocumentServices &DocumentServices::shared()
{
    static DocumentServices services;
    return services;
}

// ---- Creation

EditorDocument::EditorDocument(const QString &text, const DocOrigin &origin, const Language &language,
                               std::optional<TextEncodingOption> encoding, std::optional<LineEnding> lineEnding,
                               SyntaxHighlighter::Worker worker, QObject *parent, const std::shared_ptr<LineIndex> &lines)
    : EditorDocument(origin, language, std::move(encoding), lineEnding, std::move(worker), parent)
{
    editWithLines(text, lines, [&] { setText(text, true); });
    detectIndentation(text);
}

EditorDocument::EditorDocument(const TextSnapshot &text, const DocOrigin &origin, const Language &language,
                               std::optional<TextEncodingOption> encoding, std::optional<LineEnding> lineEnding,
                               SyntaxHighlighter::Worker worker, QObject *parent, const std::shared_ptr<LineIndex> &lines)
    : EditorDocument(origin, language, std::move(encoding), lineEnding, std::move(worker), parent)
{
    editWithLines(text, lines, [&] { setText(text, true); });
    // The guess reads the text's first units only.
    const qint64 head = std::min(text.length(), qint64(TextCodec::indentationScanUnits));
    if (const std::optional<QStringView> units = text.inOnePiece(TextRange(0, head)))
        detectIndentation(*units);
    else
        detectIndentation(text.text(TextRange(0, head)));
}

EditorDocument::EditorDocument(const DocOrigin &origin, const Language &language, std::optional<TextEncodingOption> encoding,
                               std::optional<LineEnding> lineEnding, SyntaxHighlighter::Worker worker, QObject *parent)
    : QObject(parent)
    , id_(QUuid::createUuid())
    , origin_(origin)
    , language_(&language)
{
    const Preferences &prefs = Preferences::shared();
    encoding_ = encoding ? *encoding : TextEncodingOption::byID(prefs.defaultEncoding());
    lineEnding_ = lineEnding ? *lineEnding : LineEndings::fromRawValue(prefs.defaultLineEnding()).value_or(LineEnding::lf);
    indentWithTabs_ = !prefs.insertSpaces();
    indentWidth_ = prefs.tabWidth();

    highlighter_ = std::make_unique<SyntaxHighlighter>(&storage_, lines_, language, std::move(worker));
    connect(&storage_, &TextStorage::replaced, this, &EditorDocument::followReplacement);
    connect(&storage_, &TextStorage::replacedAll, this, &EditorDocument::followReplacements);
    connect(&storage_, &TextStorage::edited, this, &EditorDocument::handleEdit);
    connect(&storage_, &TextStorage::historyShortened, this, &EditorDocument::tellHistoryShortened);
    storage_.setUndoManager(&undo_);
    // The history's files are held to a multiple of the file as read or written, not of a text
    // a command made longer.
    storage_.setHistoryMeasure([this]() -> qint64 {
        if (origin_.isLocal())
            return fileStamp_ ? fileStamp_->size : -1;
        return origin_.isRemote() && remoteStamp_ ? qint64(remoteStamp_->size) : -1;
    });
    undo_.setLevelsOfUndo(0);
}

EditorDocument::~EditorDocument()
{
    stopWatching();
    // The storage outlives nothing that points back here: drop the edit connection first.
    disconnect(&storage_, nullptr, this, nullptr);
}

// ---- Published properties

void EditorDocument::setOrigin(const DocOrigin &origin)
{
    if (assignIfChanged(origin_, origin))
        Q_EMIT originChanged();
}

void EditorDocument::setUntitledNumber(int number)
{
    if (assignIfChanged(untitledNumber_, number))
        Q_EMIT untitledNumberChanged();
}

void EditorDocument::setLanguage(const Language &language)
{
    language_ = &language;
    highlighter_->setLanguage(language);
    symbolsVersion_ = -1;
    Q_EMIT languageChanged();
}

void EditorDocument::setEncoding(const TextEncodingOption &encoding)
{
    if (assignIfChanged(encoding_, encoding))
        Q_EMIT encodingChanged();
}

void EditorDocument::setLineEnding(LineEnding ending)
{
    if (assignIfChanged(lineEnding_, ending))
        Q_EMIT lineEndingChanged();
}

void EditorDocument::setDirty(bool dirty)
{
    if (assignIfChanged(isDirty_, dirty))
        Q_EMIT dirtyChanged(dirty);
}

void EditorDocument::setReadOnly(bool readOnly)
{
    if (assignIfChanged(readOnly_, readOnly))
        Q_EMIT readOnlyChanged(readOnly);
}

void EditorDocument::setStatus(const std::optional<QString> &status)
{
    if (assignIfChanged(status_, status))
        Q_EMIT statusChanged();
}

void EditorDocument::setStatusIsError(bool error)
{
    if (assignIfChanged(statusIsError_, error))
        Q_EMIT statusChanged();
}

void EditorDocument::setStatusBusy(bool busy)
{
    if (assignIfChanged(statusBusy_, busy))
        Q_EMIT statusChanged();
}

void EditorDocument::setStatusStop(std::function<void()> stop)
{
    const bool had = bool(statusStop_);
    statusStop_ = std::move(stop);
    if (had != bool(statusStop_))
        Q_EMIT statusChanged();
}

void EditorDocument::stopStatus()
{
    // Taken out first: the stop may clear it, and it must not be destroyed while it runs.
    const std::function<void()> stop = std::exchange(statusStop_, {});
    if (!stop)
        return;
    Q_EMIT statusChanged();
    stop();
}

void EditorDocument::setExternalChange(bool changed)
{
    if (assignIfChanged(externalChange_, changed))
        Q_EMIT externalChangeChanged(changed);
}

void EditorDocument::setBookmarks(const QSet<qint64> &bookmarks)
{
    if (assignIfChanged(bookmarks_, bookmarks))
        Q_EMIT bookmarksChanged();
}

void EditorDocument::setIndentWithTabs(bool tabs)
{
    if (assignIfChanged(indentWithTabs_, tabs))
        Q_EMIT indentationChanged();
}

void EditorDocument::setIndentWidth(int width)
{
    if (assignIfChanged(indentWidth_, width))
        Q_EMIT indentationChanged();
}

void EditorDocument::setGitChanges(const QHash<qint64, GitLineChange> &changes)
{
    gitChanges_ = changes;
    gitEveryLineAdded_ = false;
    Q_EMIT gitChangesChanged();
}

void EditorDocument::setGitEveryLineAdded()
{
    QHash<qint64, GitLineChange>().swap(gitChanges_);
    gitEveryLineAdded_ = true;
    Q_EMIT gitChangesChanged();
}

std::optional<GitLineChange> EditorDocument::gitChange(qint64 line) const
{
    if (gitEveryLineAdded_)
        return line >= 0 && line < lines().count() ? std::optional(GitLineChange::added) : std::nullopt;
    if (const auto it = gitChanges_.constFind(line); it != gitChanges_.constEnd())
        return *it;
    return std::nullopt;
}

void EditorDocument::noteUnsavedChange()
{
    ++changeCount_;
    // The file holds no text the history can put back: saved only by the next save.
    savedTextId_.reset();
    nonEditChangeAt_ = ++changeSerial_;
    setDirty(true);
}

bool EditorDocument::fileGoneUnedited() const
{
    return isDirty_ && goneAtChange_ >= 0 && goneAtChange_ == changeCount_;
}

void EditorDocument::markSaved()
{
    savedChangeCount_ = changeCount_;
    savedSerial_ = changeSerial_;
    savedTextId_ = storage_.textId();
    goneAtChange_ = -1;
    // The saved text ends the run of typing: undo stops there, never a step that crosses it.
    undo_.sealLastStep();
    setDirty(false);
}

void EditorDocument::markSaved(const SavePoint &written)
{
    if (changeSerial_ == written.serial) {
        markSaved();
        return;
    }
    if (savedSerial_ >= written.serial)
        return;
    savedSerial_ = written.serial;
    savedChangeCount_ = written.changeCount;
    if (nonEditChangeAt_ > written.serial)
        savedTextId_.reset();
    else
        savedTextId_ = written.textId;
    goneAtChange_ = -1;
    setDirty(!holdsSavedText());
}

void EditorDocument::addEditObserver(const QUuid &id, EditObserver observer)
{
    editObservers_[id] = std::move(observer);
}

void EditorDocument::removeEditObserver(const QUuid &id)
{
    editObservers_.erase(id);
}

void EditorDocument::addFoldsWillChangeObserver(const QUuid &id, std::function<void()> observer)
{
    foldsWillChange_[id] = std::move(observer);
}

void EditorDocument::removeFoldsWillChangeObserver(const QUuid &id)
{
    foldsWillChange_.erase(id);
}

void EditorDocument::foldsWillChange()
{
    const std::map<QUuid, std::function<void()>> observers = foldsWillChange_;
    for (const auto &[id, observer] : observers)
        if (observer)
            observer();
}

// ---- Derived values

QString EditorDocument::title() const
{
    switch (origin_.kind()) {
    case DocOrigin::Kind::local:
        return QFileInfo(*origin_.localPath()).fileName();
    case DocOrigin::Kind::remote: {
        QString path = origin_.remoteRef()->path;
        while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        if (path == QLatin1String("/"))
            return path;
        return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    }
    case DocOrigin::Kind::untitled:
        break;
    }
    if (untitledNumber_ == 1)
        return L("Sin título");
    return L("Sin título %1").arg(untitledNumber_);
}

QString EditorDocument::pathDescription() const
{
    switch (origin_.kind()) {
    case DocOrigin::Kind::local: {
        const QString path = *origin_.localPath();
        const QString home = QDir::homePath();
        if (home.size() > 1 && (path == home || path.startsWith(home + QLatin1Char('/'))))
            return QLatin1Char('~') + path.mid(home.size());
        return path;
    }
    case DocOrigin::Kind::remote: {
        const RemoteRef ref = *origin_.remoteRef();
        std::optional<QString> name;
        if (const auto &lookup = DocumentServices::shared().remoteSiteName)
            name = lookup(ref.siteID);
        return name.value_or(L("remoto")) + QLatin1Char(':') + ref.path;
    }
    case DocOrigin::Kind::untitled:
        break;
    }
    return title();
}

QString EditorDocument::indentUnit() const
{
    if (indentWithTabs_)
        return QStringLiteral("\t");
    return QString(std::max(1, indentWidth_), QLatin1Char(' '));
}

void EditorDocument::detectIndentation(QStringView text)
{
    if (!Preferences::shared().detectIndentation())
        return;
    if (const auto found = TextCodec::detectIndentation(text)) {
        setIndentWithTabs(found->tabs);
        setIndentWidth(found->width);
    }
}

// ---- Base attributes

BaseAttributes EditorDocument::baseAttributes(const EditorDocument *document)
{
    const Preferences &prefs = Preferences::shared();
    BaseAttributes a;
    a.font = prefs.editorFont();
    a.foreground = prefs.theme().foreground;
    a.tabWidth = document ? document->indentWidth() : prefs.tabWidth();
    a.tabInterval = QFontMetricsF(a.font).horizontalAdvance(QLatin1Char(' ')) * a.tabWidth;
    a.lineHeightMultiple = prefs.lineSpacing();
    return a;
}

void EditorDocument::refreshBaseAttributes()
{
    // Attributes only: the edit notification carries no character change, so the edit
    // handler leaves every counter alone; the views re-style on the signal.
    storage_.beginEditing();
    undo_.disableUndoRegistration();
    storage_.noteAttributesChanged(TextRange(0, storage_.length()));
    undo_.enableUndoRegistration();
    storage_.endEditing();
    Q_EMIT baseAttributesChanged();
}

// ---- Whole-text operations

void EditorDocument::setText(const QString &text, bool resetUndo)
{
    setText(TextSnapshot(text), resetUndo);
}

void EditorDocument::setText(const TextSnapshot &text, bool resetUndo)
{
    settingText_ = true;
    storage_.beginEditing();
    // With the history kept, the replacement becomes an undo action of its own: earlier steps
    // then still find the text they were recorded against.
    if (resetUndo)
        undo_.disableUndoRegistration();
    storage_.setText(text);
    if (resetUndo)
        undo_.enableUndoRegistration();
    // Ending the batch ran the edit handler, whose line index update of the whole text is a
    // rebuild: the text is indexed once.
    storage_.endEditing();
    settingText_ = false;
    if (resetUndo)
        undo_.removeAllActions();
    changeCount_ = 0;
    savedChangeCount_ = 0;
    savedSerial_ = changeSerial_;
    savedTextId_ = storage_.textId();
    undo_.sealLastStep();
    goneAtChange_ = -1;
    setDirty(false);
    folded_.clear();
    ++foldedVersion_;
    highlighter_->invalidate();
}

void EditorDocument::replaceAllPreservingUndo(const QString &text, const QString &actionName)
{
    changePreservingUndo(TextRange(0, storage_.length()), text, actionName,
                         [&] { storage_.replace(TextRange(0, storage_.length()), text); });
}

void EditorDocument::replaceAllPreservingUndo(const TextSnapshot &text, const QString &actionName)
{
    // The view is asked with the text when it is one string; pieces are not joined to ask.
    changePreservingUndo(TextRange(0, storage_.length()), text.sharedString(TextRange(0, text.length())).value_or(QString()),
                         actionName, [&] { storage_.replace(TextRange(0, storage_.length()), text); });
}

bool EditorDocument::removeAllPreservingUndo(const TextStorage::Prepared &removal, const QString &actionName,
                                             const std::shared_ptr<LineIndex> &lines)
{
    if (!storage_.canApply(removal))
        return false;
    const std::optional<TextSnapshot> after = removal.after();
    if (lines && after)
        offeredLines_ = OfferedLines{nullptr, &*after, lines.get()};
    const auto ended = qScopeGuard([this] { offeredLines_.reset(); });
    changePreservingUndo(removal.span(), QString(), actionName, [&] { storage_.apply(removal); });
    return true;
}

void EditorDocument::changePreservingUndo(TextRange range, const QString &replacement, const QString &actionName,
                                          const std::function<void()> &edit)
{
    DocumentTextView *view = lastTextView_;
    if (view && view->textStorage() == &storage_ && view->shouldChangeText(range, replacement)) {
        edit();
        view->didChangeText();
        undo_.setActionName(actionName);
        return;
    }
    storage_.beginEditing();
    undo_.disableUndoRegistration();
    edit();
    undo_.enableUndoRegistration();
    storage_.endEditing();
    // The earlier steps describe a text that is gone; undoing them would corrupt this one.
    undo_.removeAllActions();
}

// ---- The edit handler

void EditorDocument::followReplacement(qint64 location, qint64 removed, qint64 inserted)
{
    // A batch of many small replacements far apart (one per caret) would otherwise have the
    // whole span between the first and the last one scanned for line feeds at its end.
    if (!storage_.isEditing())
        return;
    if (!linesBeforeBatch_)
        linesBeforeBatch_ = lines_.count();
    updateLines(TextRange(location, inserted), inserted - removed);
}

void EditorDocument::followReplacements(const PackedChanges &changes, const TextSnapshot &before)
{
    // Inside a batch or not, the index follows the changes themselves; the edit handler then
    // leaves it alone.
    if (!linesBeforeBatch_)
        linesBeforeBatch_ = lines_.count();
    const std::optional<OfferedLines> offered = std::exchange(offeredLines_, std::nullopt);
    if (offered && offered->snapshot && storage_.content().isCopyOf(*offered->snapshot)) {
        lines_.take(*offered->lines);
        return;
    }
    lines_.update(changes, before, storage_.content());
}

std::shared_ptr<LineIndex> EditorDocument::linesOf(const QString &text)
{
    auto lines = std::make_shared<LineIndex>();
    lines->rebuild(text);
    return lines;
}

void EditorDocument::editWithLines(const QString &text, const std::shared_ptr<LineIndex> &lines, const std::function<void()> &edit)
{
    if (lines)
        offeredLines_ = OfferedLines{&text, nullptr, lines.get()};
    const auto ended = qScopeGuard([this] { offeredLines_.reset(); });
    edit();
}

std::shared_ptr<LineIndex> EditorDocument::linesOf(const TextSnapshot &text)
{
    auto lines = std::make_shared<LineIndex>();
    lines->rebuild(text);
    return lines;
}

void EditorDocument::editWithLines(const TextSnapshot &text, const std::shared_ptr<LineIndex> &lines, const std::function<void()> &edit)
{
    if (lines)
        offeredLines_ = OfferedLines{nullptr, &text, lines.get()};
    const auto ended = qScopeGuard([this] { offeredLines_.reset(); });
    edit();
}

void EditorDocument::tellHistoryShortened(TextStorage::HistoryCut why)
{
    const int reason = int(why);
    if (toldHistoryCuts_ & (1 << reason))
        return;
    toldHistoryCuts_ |= 1 << reason;
    const QString name = LiteralText::isolatedLine(title());
    switch (why) {
    case TextStorage::HistoryCut::OverBudget:
        Q_EMIT undoHistoryShortened(
            L("El historial para deshacer de «%1» llegó a su límite en el disco: se descartaron los pasos más antiguos.").arg(name));
        break;
    case TextStorage::HistoryCut::DiskRefused:
        Q_EMIT undoHistoryShortened(
            L("No hubo lugar en el disco para el historial para deshacer de «%1»: se descartaron sus pasos para no llenar la memoria.")
                .arg(name));
        break;
    case TextStorage::HistoryCut::Unreadable:
        Q_EMIT undoHistoryShortened(
            L("No se pudo leer del disco el historial para deshacer de «%1»: se descartó, y el texto quedó como estaba.").arg(name));
        break;
    }
}

bool EditorDocument::undoOnWorker(bool redo, std::function<void()> perform)
{
    const std::optional<UndoManager::WholeTextOf> back = redo ? undo_.redoWholeText() : undo_.undoWholeText();
    // A text as long as the history writes to its file: reading it back and indexing it take
    // a while.
    if (!back || back->length < StowedText::threshold())
        return false;
    DocumentJob::Job job;
    job.status = redo ? L("Rehaciendo…") : L("Deshaciendo…");
    job.wholeText = true;
    const QPointer<EditorDocument> self(this);
    job.work = [self, redo, read = back->read, source = back->source, perform = std::move(perform)](const TextSnapshot &,
                                                                                                   const DocumentJob::Stop &) {
        // Read here, the text put back may come from its file: never on the main thread.
        std::optional<TextSnapshot> text = read();
        auto lines = std::make_shared<LineIndex>();
        if (text)
            lines->rebuild(*text);
        return DocumentJob::Landing([self, redo, text = std::move(text), lines, source, perform] {
            if (!self)
                return;
            // The step still keeps that text: it puts back the very copy read and indexed here.
            const std::optional<UndoManager::WholeTextOf> now = redo ? self->undo_.redoWholeText() : self->undo_.undoWholeText();
            if (text && now && now->source == source && now->length == text->length()) {
                now->use(*text);
                self->offeredLines_ = OfferedLines{nullptr, &*text, lines.get()};
            }
            const auto ended = qScopeGuard([&self] {
                if (self)
                    self->offeredLines_.reset();
            });
            perform();
        });
    };
    // Room made for what the job writes (the text read back into a file) never drops the step
    // it runs.
    job.finished = [self, source = back->source] {
        if (self && self->storage_.heldStep() == source)
            self->storage_.holdStep(nullptr);
    };
    const bool free = !DocumentJob::isRunning(*this);
    if (free)
        storage_.holdStep(back->source);
    // Asked again while it runs: the job under way is that step (a beep says so).
    if (!DocumentJob::start(*this, std::move(job)) && free)
        storage_.holdStep(nullptr);
    return true;
}

void EditorDocument::updateLines(TextRange edited, qint64 delta)
{
    const std::optional<OfferedLines> offered = std::exchange(offeredLines_, std::nullopt);
    if (offered && offered->snapshot && edited == TextRange(0, storage_.length())
        && storage_.content().isCopyOf(*offered->snapshot)) {
        lines_.take(*offered->lines);
        return;
    }
    if (offered && offered->text && edited == TextRange(0, storage_.length())) {
        const std::optional<QStringView> units = storage_.content().contiguous();
        if (units && units->data() == offered->text->constData() && units->size() == offered->text->size()) {
            lines_.take(*offered->lines);
            return;
        }
    }
    lines_.update(edited, delta, storage_.content());
}

void EditorDocument::handleEdit(int mask, TextRange range, qint64 delta)
{
    if (!(mask & TextStorage::EditedCharacters))
        return;

    // 1-2. The line index. The start of the edited range is the same offset before and after
    // the edit, so its line is too.
    const qint64 oldCount = linesBeforeBatch_.value_or(lines_.count());
    const qint64 editLine = lines_.line(range.location);
    if (!linesBeforeBatch_)
        updateLines(range, delta);
    linesBeforeBatch_.reset();
    const qint64 newCount = lines_.count();

    // 3. Bookmarks follow the lines below the edit.
    if (newCount != oldCount && !bookmarks_.isEmpty()) {
        const qint64 lineDelta = newCount - oldCount;
        const qint64 removed = std::max<qint64>(0, oldCount - newCount);
        QSet<qint64> mapped;
        mapped.reserve(bookmarks_.size());
        for (const qint64 b : std::as_const(bookmarks_)) {
            if (b <= editLine)
                mapped.insert(b);
            else if (lineDelta < 0 && b <= editLine + removed)
                mapped.insert(editLine);
            else
                mapped.insert(b + lineDelta);
        }
        setBookmarks(mapped);
    }

    // 4. Collapsed folds.
    if (!folded_.empty())
        adjustFolds(range, delta);

    // 5. Search highlights.
    if (!searchHighlights_.isEmpty()) {
        searchHighlights_.clear();
        NotificationCenter::shared().post(Notifications::editorDecorationsChanged, this);
    }

    // 6. Counters and the deferred dirty flag: dirty exactly while the text is not the saved
    // one, so an undo back to it cleans the document and a redo away from it does not. A dirty
    // document whose saved text undo cannot reach has nothing to check.
    ++changeCount_;
    ++changeSerial_;
    if (!dirtyCheckQueued_ && (!isDirty_ || savedTextId_)) {
        dirtyCheckQueued_ = true;
        QPointer<EditorDocument> self(this);
        MainQueue::async([self] {
            if (!self)
                return;
            self->dirtyCheckQueued_ = false;
            self->setDirty(!self->holdsSavedText());
        });
    }

    // 7-8.
    ++editVersion_;
    // A list of an older text is never used again, and its names hold that text's pieces.
    symbolsCache_.reset();
    if (settingText_)
        highlighter_->noteTextChanged(); // a scan started now would be stale before it ends
    else
        highlighter_->invalidate(range, delta);

    // 9. A callback may add or remove observers.
    if (!editObservers_.empty()) {
        const std::map<QUuid, EditObserver> observers = editObservers_;
        for (const auto &[id, observer] : observers)
            if (observer)
                observer(range, delta);
    }
}

void EditorDocument::setPendingFolds(std::function<void()> settle)
{
    settleFolds();
    pendingFolds_ = std::move(settle);
}

void EditorDocument::settleFolds()
{
    if (auto settle = std::exchange(pendingFolds_, nullptr))
        settle();
}

void EditorDocument::setFolded(std::vector<FoldRegion> folded)
{
    const auto byStart = [](const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; };
    if (!std::is_sorted(folded.begin(), folded.end(), byStart))
        std::stable_sort(folded.begin(), folded.end(), byStart);
    setFoldedByStart(FoldList(folded));
}

void EditorDocument::setFoldedByStart(FoldList folded)
{
    settleFolds();
    foldsWillChange();
    folded_ = std::move(folded);
    ++foldedVersion_;
}

void EditorDocument::changeFoldsBetween(qint64 from, qint64 to, const std::function<void(std::vector<FoldRegion> &)> &change)
{
    settleFolds();
    foldsWillChange();
    // Every region before `first` starts before `from`, every one from `past` on after `to`.
    const FoldList::Iterator first = folded_.lowerBound(from);
    const FoldList::Iterator past = folded_.partitionPoint(first, [to](qint64 start) { return start <= to; });
    const size_t firstBlock = first.block();
    const size_t pastBlock = past.block() + (past.index() > 0 ? 1 : 0);
    folded_.rebuild([&](FoldList::Rebuild &r) {
        r.keepUpTo(firstBlock);
        std::vector<FoldRegion> near;
        while (r.next() < pastBlock)
            r.take(near);
        change(near);
        for (const FoldRegion &f : near)
            r.add(f);
    });
    ++foldedVersion_;
}

void EditorDocument::foldIn(const FoldRegion &region)
{
    changeFoldsBetween(region.hideStart, region.hideEnd, [&region](std::vector<FoldRegion> &near) { foldIn(near, region); });
}

void EditorDocument::unfold(const FoldRegion &region)
{
    changeFoldsBetween(region.hideStart, region.hideStart,
                       [&region](std::vector<FoldRegion> &near) { std::erase(near, region); });
}

void EditorDocument::keepFolds(const std::function<bool(const FoldRegion &)> &keep)
{
    settleFolds();
    foldsWillChange();
    folded_.rebuild([&](FoldList::Rebuild &r) {
        std::vector<FoldRegion> block;
        while (r.next() < r.blockCount()) {
            // A block that keeps every region is kept whole: what views counted for it stays.
            const size_t b = r.next();
            const FoldList::Iterator end = b + 1 < folded_.blockCount() ? folded_.blockBegin(b + 1) : folded_.end();
            bool all = true;
            for (FoldList::Iterator it = folded_.blockBegin(b); all && it != end; ++it)
                all = keep(*it);
            if (all) {
                r.keep();
                continue;
            }
            block.clear();
            r.take(block);
            for (const FoldRegion &f : block)
                if (keep(f))
                    r.add(f);
        }
    });
    ++foldedVersion_;
}

void EditorDocument::foldIn(std::vector<FoldRegion> &folded, const FoldRegion &region)
{
    const auto startsBefore = [](const FoldRegion &f, qint64 start) { return f.hideStart < start; };
    // What `region` contains starts within it: only those are looked at.
    const auto first = std::lower_bound(folded.begin(), folded.end(), qint64(region.hideStart), startsBefore);
    auto last = first;
    while (last != folded.end() && last->hideStart <= region.hideEnd)
        ++last;
    const auto kept = std::remove_if(first, last, [&](const FoldRegion &f) { return region.contains(f); });
    const auto after = folded.erase(kept, last);
    const auto at = std::upper_bound(folded.begin(), after, qint64(region.hideStart),
                                     [](qint64 start, const FoldRegion &f) { return start < f.hideStart; });
    folded.insert(at, region);
}

bool EditorDocument::isFolded(const FoldRegion &region) const
{
    for (auto it = folded_.lowerBound(region.hideStart); it != folded_.end() && it->hideStart == region.hideStart; ++it)
        if (*it == region)
            return true;
    return false;
}

void EditorDocument::adjustFolds(TextRange range, qint64 delta)
{
    const qint64 L = range.location;
    const qint64 E = range.location + range.length - delta; // end of the edit in the old text
    // Millions of folds ("Plegar todo") are moved on every key: a block wholly before the edit
    // stays, one wholly after it moves by its start, and only those around it are read; runs
    // of the others are found by searches, not looked at one by one.
    bool dropped = false;
    folded_.rebuild([&](FoldList::Rebuild &r) {
        std::vector<FoldRegion> block;
        // Every block from here on starts at or after E (and so reaches past L - 1).
        const size_t past = r.firstStartingFrom(E);
        while (r.next() < r.blockCount()) {
            const size_t b = r.next();
            if (const size_t until = b < past ? std::min(r.firstReaching(L - 1), past) : r.firstHollow(); until > b) {
                r.keepUpTo(until, b < past ? 0 : delta);
                continue;
            }
            // Kept whole (its serial with it) only where the edit cannot change the lines its
            // regions hide: those depend on the unit at a region's end, and at the text's end
            // on the one before, so a block reaching that far is made anew.
            if (r.reachEnd(b) < L - 1) {
                r.keep();
                continue;
            }
            if (r.base(b) >= E && !r.hollow(b)) {
                r.keep(delta);
                continue;
            }
            block.clear();
            r.take(block);
            for (const FoldRegion &f : block) {
                if (L >= f.hideEnd)
                    r.add(f);
                else if (f.hideStart < E)
                    dropped = true;
                else
                    r.add(FoldRegion{std::int32_t(f.hideStart + delta), std::int32_t(f.hideEnd + delta)});
            }
        }
    });
    // Regions before the edit start before those moved past it: the order holds.
    ++foldedVersion_;
    if (dropped) {
        QPointer<EditorDocument> self(this);
        MainQueue::async([self] {
            if (self && self->onFoldsChanged)
                self->onFoldsChanged();
        });
    }
}
