// The session file's shape, and the workspace's session and backup operations: writing the
// backups and "session.json", and bringing both back at launch.
//
// A backup is the only copy of unsaved text, so it is never thrown away early: a backup that
// exists wins over the file unless it holds exactly the file's text, and the backups read at
// launch are removed only once a newer session and the newer backups are on disk.
#include "Workspace/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>
#include <climits>
#include <cmath>

#include "App/AppPaths.h"
#include "App/Preferences.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/SafeFile.h"
#include "Syntax/Languages.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

// ---- The file's shape.

namespace {

// Reading stops at the first key that is missing or of the wrong type.
class Reader
{
public:
    explicit Reader(const QJsonObject &object) : object_(object) {}
    bool ok() const { return ok_; }

    QString string(const char *key) { return required(key, &Reader::asString).value_or(QString()); }
    std::optional<QString> optionalString(const char *key) { return optional(key, &Reader::asString); }
    QUuid uuid(const char *key) { return required(key, &Reader::asUuid).value_or(QUuid()); }
    std::optional<QUuid> optionalUuid(const char *key) { return optional(key, &Reader::asUuid); }
    qint64 integer(const char *key) { return required(key, &Reader::asInteger).value_or(0); }
    std::optional<qint64> optionalInteger(const char *key) { return optional(key, &Reader::asInteger); }
    double number(const char *key) { return required(key, &Reader::asNumber).value_or(0); }
    bool boolean(const char *key) { return required(key, &Reader::asBool).value_or(false); }
    QJsonArray array(const char *key) { return required(key, &Reader::asArray).value_or(QJsonArray()); }
    std::optional<QJsonArray> optionalArray(const char *key) { return optional(key, &Reader::asArray); }

    static std::optional<QString> asString(const QJsonValue &v)
    {
        return v.isString() ? std::optional(v.toString()) : std::nullopt;
    }
    static std::optional<QUuid> asUuid(const QJsonValue &v)
    {
        if (!v.isString())
            return std::nullopt;
        const QUuid id = QUuid::fromString(v.toString());
        if (id.isNull() && v.toString() != SessionData::uuidText(QUuid()))
            return std::nullopt;
        return id;
    }
    static std::optional<qint64> asInteger(const QJsonValue &v)
    {
        if (!v.isDouble())
            return std::nullopt;
        const double d = v.toDouble();
        if (d != std::floor(d) || std::abs(d) > 9.0e15)
            return std::nullopt;
        return qint64(d);
    }
    static std::optional<double> asNumber(const QJsonValue &v)
    {
        return v.isDouble() ? std::optional(v.toDouble()) : std::nullopt;
    }
    static std::optional<bool> asBool(const QJsonValue &v) { return v.isBool() ? std::optional(v.toBool()) : std::nullopt; }
    static std::optional<QJsonArray> asArray(const QJsonValue &v)
    {
        return v.isArray() ? std::optional(v.toArray()) : std::nullopt;
    }

private:
    template<typename T>
    std::optional<T> required(const char *key, std::optional<T> (*convert)(const QJsonValue &))
    {
        const auto it = object_.constFind(QLatin1String(key));
        if (it == object_.constEnd()) {
            ok_ = false;
            return std::nullopt;
        }
        std::optional<T> value = convert(*it);
        if (!value)
            ok_ = false;
        return value;
    }
    template<typename T>
    std::optional<T> optional(const char *key, std::optional<T> (*convert)(const QJsonValue &))
    {
        const auto it = object_.constFind(QLatin1String(key));
        if (it == object_.constEnd())
            return std::nullopt;
        std::optional<T> value = convert(*it);
        if (!value)
            ok_ = false;
        return value;
    }

    const QJsonObject &object_;
    bool ok_ = true;
};

template<typename T>
std::optional<QList<T>> listOf(const QJsonArray &array, std::optional<T> (*convert)(const QJsonValue &))
{
    QList<T> out;
    out.reserve(array.size());
    for (const QJsonValue &v : array) {
        std::optional<T> item = convert(v);
        if (!item)
            return std::nullopt;
        out.push_back(*item);
    }
    return out;
}

std::optional<SessionData::Doc> readDoc(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    Reader r(object);
    SessionData::Doc doc;
    doc.id = r.uuid("id");
    doc.kind = r.string("kind");
    doc.path = r.optionalString("path");
    doc.siteID = r.optionalUuid("siteID");
    doc.language = r.string("language");
    doc.encoding = r.string("encoding");
    doc.lineEnding = r.string("lineEnding");
    doc.selection = r.integer("selection");
    doc.scrollLine = r.integer("scrollLine");
    doc.dirty = r.boolean("dirty");
    if (const auto marks = r.optionalArray("bookmarks")) {
        doc.bookmarks = listOf<qint64>(*marks, &Reader::asInteger);
        if (!doc.bookmarks)
            return std::nullopt;
    }
    doc.untitledNumber = r.optionalInteger("untitledNumber");
    if (!r.ok())
        return std::nullopt;
    return doc;
}

std::optional<SessionData::PaneData> readPane(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    Reader r(object);
    SessionData::PaneData pane;
    const QJsonArray tabs = r.array("tabs");
    pane.active = r.optionalUuid("active");
    if (!r.ok())
        return std::nullopt;
    const auto ids = listOf<QUuid>(tabs, &Reader::asUuid);
    if (!ids)
        return std::nullopt;
    pane.tabs = *ids;
    return pane;
}

}

QString SessionData::uuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QString SessionData::filePath()
{
    return QDir(AppPaths::support()).filePath(QStringLiteral("session.json"));
}

QByteArray SessionData::toJson() const
{
    QJsonArray docArray;
    for (const Doc &d : docs) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), uuidText(d.id));
        o.insert(QStringLiteral("kind"), d.kind);
        if (d.path)
            o.insert(QStringLiteral("path"), *d.path);
        if (d.siteID)
            o.insert(QStringLiteral("siteID"), uuidText(*d.siteID));
        o.insert(QStringLiteral("language"), d.language);
        o.insert(QStringLiteral("encoding"), d.encoding);
        o.insert(QStringLiteral("lineEnding"), d.lineEnding);
        o.insert(QStringLiteral("selection"), double(d.selection));
        o.insert(QStringLiteral("scrollLine"), double(d.scrollLine));
        o.insert(QStringLiteral("dirty"), d.dirty);
        if (d.bookmarks) {
            QJsonArray marks;
            for (qint64 line : *d.bookmarks)
                marks.append(double(line));
            o.insert(QStringLiteral("bookmarks"), marks);
        }
        if (d.untitledNumber)
            o.insert(QStringLiteral("untitledNumber"), double(*d.untitledNumber));
        docArray.append(o);
    }
    QJsonArray paneArray;
    for (const PaneData &p : panes) {
        QJsonObject o;
        QJsonArray tabs;
        for (const QUuid &id : p.tabs)
            tabs.append(uuidText(id));
        o.insert(QStringLiteral("tabs"), tabs);
        if (p.active)
            o.insert(QStringLiteral("active"), uuidText(*p.active));
        paneArray.append(o);
    }
    QJsonObject root;
    root.insert(QStringLiteral("docs"), docArray);
    root.insert(QStringLiteral("panes"), paneArray);
    root.insert(QStringLiteral("activePane"), double(activePane));
    root.insert(QStringLiteral("folders"), QJsonArray::fromStringList(folders));
    if (sidebar)
        root.insert(QStringLiteral("sidebar"), *sidebar);
    root.insert(QStringLiteral("sidebarWidth"), sidebarWidth);
    if (bottom)
        root.insert(QStringLiteral("bottom"), *bottom);
    root.insert(QStringLiteral("bottomHeight"), bottomHeight);
    root.insert(QStringLiteral("splitVertical"), splitVertical);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<SessionData> SessionData::fromJson(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    Reader r(root);
    SessionData s;
    const QJsonArray docs = r.array("docs");
    const QJsonArray panes = r.array("panes");
    s.activePane = r.integer("activePane");
    const QJsonArray folders = r.array("folders");
    s.sidebar = r.optionalString("sidebar");
    s.sidebarWidth = r.number("sidebarWidth");
    s.bottom = r.optionalString("bottom");
    s.bottomHeight = r.number("bottomHeight");
    s.splitVertical = r.boolean("splitVertical");
    if (!r.ok())
        return std::nullopt;
    const auto docList = listOf<Doc>(docs, &readDoc);
    const auto paneList = listOf<PaneData>(panes, &readPane);
    const auto folderList = listOf<QString>(folders, &Reader::asString);
    if (!docList || !paneList || !folderList)
        return std::nullopt;
    s.docs = *docList;
    s.panes = *paneList;
    s.folders = *folderList;
    return s;
}

// ---- Backups and the session, as workspace operations.

namespace {

std::optional<QString> readBackup(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return TextCodec::convert(bytes, QByteArrayLiteral("UTF-8"));
}

// Backups and the session hold unsaved text: readable by their owner only.
bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    return SafeFile::writeAtomically(path, bytes, 0600) == 0;
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

const Language &languageFor(const QString &id, const QString &fileName)
{
    if (const Language *language = Languages::byID(id))
        return *language;
    return Languages::detect(fileName, QString());
}

QString lastComponent(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

std::shared_ptr<EditorDocument> restoreLocal(const SessionData::Doc &entry, const std::optional<QString> &backup)
{
    if (!entry.path)
        return nullptr;
    const QString path = *entry.path;
    const std::optional<LineEnding> ending = LineEndings::fromRawValue(entry.lineEnding);
    const Language &language = languageFor(entry.language, lastComponent(path));
    const QFileInfo info(path);
    const bool exists = info.exists();

    std::optional<DecodedText> decoded;
    // A pipe or a device in the file's place would block the read, and the launch with it.
    if (exists && info.isFile()) {
        if (const auto bytes = readFile(path))
            decoded = TextCodec::decode(*bytes, TextEncodingOption::find(entry.encoding));
    }
    // The backup holds the newest text unless it is exactly what the file holds.
    if (backup && (entry.dirty || !decoded || decoded->text != *backup)) {
        auto doc = std::make_shared<EditorDocument>(*backup, DocOrigin::local(path), language,
                                                    TextEncodingOption::restored(entry.encoding), ending);
        doc->noteUnsavedChange();
        doc->startWatching();
        doc->setFileModificationDate(EditorDocument::modificationDate(path));
        return doc;
    }
    if (!decoded)
        return nullptr;
    auto doc = std::make_shared<EditorDocument>(decoded->text, DocOrigin::local(path), language, decoded->encoding,
                                                decoded->lineEnding);
    if (!info.isWritable())
        doc->setReadOnly(true);
    doc->startWatching();
    return doc;
}

std::shared_ptr<EditorDocument> restoreRemote(const SessionData::Doc &entry, const std::optional<QString> &backup)
{
    const FileServices &services = FileServices::shared();
    if (!entry.path || !entry.siteID || !services.siteExists || !services.siteExists(*entry.siteID))
        return nullptr;
    const RemoteRef ref{*entry.siteID, *entry.path};
    std::optional<QString> text = backup;
    if (!text && services.cachedRemoteText)
        text = services.cachedRemoteText(ref);
    if (!text)
        return nullptr;
    const Language &language = languageFor(entry.language, lastComponent(*entry.path));
    auto doc = std::make_shared<EditorDocument>(*text, DocOrigin::remote(ref), language,
                                                TextEncodingOption::restored(entry.encoding),
                                                LineEndings::fromRawValue(entry.lineEnding));
    if (entry.dirty || backup)
        doc->noteUnsavedChange();
    else
        doc->setStatus(L("Copia local — volvé a cargar para ver la versión del servidor"));
    return doc;
}

std::shared_ptr<EditorDocument> restoreUntitled(const SessionData::Doc &entry, const std::optional<QString> &backup)
{
    if (!backup)
        return nullptr;
    const Language *language = Languages::byID(entry.language);
    auto doc = std::make_shared<EditorDocument>(*backup, DocOrigin::untitled(), language ? *language : Languages::plain());
    doc->setUntitledNumber(int(std::clamp<qint64>(entry.untitledNumber.value_or(1), 0, INT_MAX)));
    if (!backup->isEmpty())
        doc->noteUnsavedChange();
    return doc;
}

// The editor that shows a document's last text view, if it is still cached.
PaneEditor *editorOfLastView(const Workspace &workspace, const EditorDocument &doc)
{
    const DocumentTextView *view = doc.lastTextView();
    if (!view)
        return nullptr;
    for (const auto &pane : workspace.panes())
        if (PaneEditor *editor = workspace.cachedEditor(doc.id(), pane->id()); editor && editor->textLink() == view)
            return editor;
    return nullptr;
}

void restoreCaret(Workspace &workspace, const std::shared_ptr<EditorDocument> &shared, qint64 selection, qint64 scrollLine)
{
    EditorDocument &doc = *shared;
    PaneEditor *editor = editorOfLastView(workspace, doc);
    DocumentTextView *view = editor ? editor->textLink() : doc.lastTextView();
    if (!view) {
        editor = workspace.editorIfLoaded(shared);
        view = editor ? editor->textLink() : nullptr;
    }
    if (!view)
        return;
    view->setSelectedRange(TextRange(std::min(std::max<qint64>(selection, 0), doc.storage().length()), 0));
    if (auto *navigation = dynamic_cast<EditorNavigation *>(editor)) {
        const qint64 lines = doc.lines().count();
        navigation->scrollToLine(lines > 0 ? std::max<qint64>(0, std::min(scrollLine, lines - 1)) : 0);
    }
}

}

bool Workspace::writeBackupFiles()
{
    bool complete = true;
    for (const auto &doc : documents_) {
        const QString path = backupPath(doc->id());
        if (doc->isDirty() || (doc->origin().isUntitled() && doc->storage().length() > 0)) {
            // Text that cannot be kept as UTF-8 (a lone surrogate) leaves the old backup in place.
            QByteArray bytes;
            try {
                bytes = TextCodec::encode(doc->text(), TextEncodingOption::utf8(), LineEnding::lf, false, false);
            } catch (const TextCodec::EncodeError &) {
                complete = false;
                continue;
            }
            if (!writeAtomically(path, bytes))
                complete = false;
        } else {
            QFile::remove(path);
        }
    }
    return complete;
}

bool Workspace::writeSessionFile()
{
    SessionData session;
    QSet<QUuid> saved;
    for (const auto &doc : documents_) {
        SessionData::Doc d;
        d.id = doc->id();
        d.language = doc->language().id;
        d.encoding = doc->encoding().id;
        d.lineEnding = LineEndings::rawValue(doc->lineEnding());
        d.dirty = doc->isDirty();
        QList<qint64> marks(doc->bookmarks().begin(), doc->bookmarks().end());
        std::sort(marks.begin(), marks.end());
        d.bookmarks = marks;
        d.untitledNumber = doc->untitledNumber();
        const DocOrigin &origin = doc->origin();
        if (const auto path = origin.localPath()) {
            d.kind = QStringLiteral("local");
            d.path = *path;
        } else if (const auto ref = origin.remoteRef()) {
            d.kind = QStringLiteral("remote");
            d.path = ref->path;
            d.siteID = ref->siteID;
        } else {
            if (doc->storage().length() == 0)
                continue;
            d.kind = QStringLiteral("untitled");
        }
        if (DocumentTextView *view = doc->lastTextView()) {
            d.selection = view->selectedRange().location;
            if (auto *navigation = dynamic_cast<EditorNavigation *>(editorOfLastView(*this, *doc)))
                d.scrollLine = navigation->firstVisibleLine();
        }
        saved.insert(d.id);
        session.docs.push_back(d);
    }
    qint64 activeIndex = -1;
    for (size_t i = 0; i < panes_.size(); ++i) {
        const Pane &pane = *panes_[i];
        SessionData::PaneData p;
        for (const QUuid &id : pane.tabs())
            if (saved.contains(id))
                p.tabs.push_back(id);
        p.active = pane.activeID();
        session.panes.push_back(p);
        if (activeIndex < 0 && pane.id() == activePaneID_)
            activeIndex = qint64(i);
    }
    session.activePane = std::max<qint64>(activeIndex, 0);
    session.folders = projectFolders_;
    if (sidebarMode_)
        session.sidebar = SidebarModes::rawValue(*sidebarMode_);
    session.sidebarWidth = sidebarWidth_;
    if (bottomPanel_)
        session.bottom = BottomPanels::rawValue(*bottomPanel_);
    session.bottomHeight = bottomHeight_;
    session.splitVertical = splitVertical_;
    return writeAtomically(SessionData::filePath(), session.toJson());
}

bool Workspace::saveSession()
{
    const bool backedUp = writeBackupFiles();
    if (!writeSessionFile())
        return false;
    if (!backedUp)
        return false;
    // The session now names the current documents and all their backups are written: the
    // backups the last launch restored from are no longer needed.
    for (const QString &path : std::as_const(restoredBackups_))
        QFile::remove(path);
    restoredBackups_.clear();
    return true;
}

PaneEditor *Workspace::editorIfLoaded(const std::shared_ptr<EditorDocument> &document)
{
    if (!document)
        return nullptr;
    for (const auto &pane : panes_)
        if (pane->tabs().contains(document->id()))
            return editorView(document, *pane);
    return nullptr;
}

void Workspace::restoreSession()
{
    if (!preferences_.restoreSession())
        return;
    const auto bytes = readFile(SessionData::filePath());
    if (!bytes)
        return;
    const std::optional<SessionData> session = SessionData::fromJson(*bytes);
    if (!session)
        return;

    QStringList folders;
    for (const QString &folder : session->folders)
        if (!folder.isEmpty() && QFileInfo::exists(folder) && !folders.contains(folder))
            folders.push_back(folder);
    setProjectFolders(folders);

    setSidebarMode(session->sidebar ? SidebarModes::fromRawValue(*session->sidebar) : std::nullopt);
    setSidebarWidth(std::max(std::min(session->sidebarWidth, 600.0), 160.0));
    setBottomPanel(session->bottom ? BottomPanels::fromRawValue(*session->bottom) : std::nullopt);
    setBottomHeight(std::max(std::min(session->bottomHeight, 700.0), 100.0));
    setSplitVertical(session->splitVertical);

    struct Restored {
        std::shared_ptr<EditorDocument> doc;
        std::optional<QString> backupFile;
        qint64 selection;
        qint64 scrollLine;
    };
    std::map<QUuid, Restored> restored;
    int highestUntitled = 0;
    for (const SessionData::Doc &entry : session->docs) {
        if (restored.count(entry.id))
            continue;
        const QString backupFile = backupPath(entry.id);
        const std::optional<QString> backup = readBackup(backupFile);
        std::shared_ptr<EditorDocument> doc;
        if (entry.kind == QLatin1String("local"))
            doc = restoreLocal(entry, backup);
        else if (entry.kind == QLatin1String("remote"))
            doc = restoreRemote(entry, backup);
        else
            doc = restoreUntitled(entry, backup);
        if (!doc)
            continue;
        QSet<qint64> marks;
        for (qint64 line : entry.bookmarks.value_or(QList<qint64>()))
            marks.insert(line);
        doc->setBookmarks(marks);
        highestUntitled = std::max(highestUntitled, doc->untitledNumber());
        restored[entry.id] = {doc, backup ? std::optional(backupFile) : std::nullopt, entry.selection, entry.scrollLine};
    }
    untitledCounter_ = std::max(untitledCounter_, highestUntitled);

    std::vector<std::shared_ptr<Pane>> kept;
    for (const SessionData::PaneData &data : session->panes) {
        auto pane = std::make_shared<Pane>();
        QList<QUuid> tabs;
        for (const QUuid &old : data.tabs) {
            const auto it = restored.find(old);
            if (it == restored.end() || tabs.contains(it->second.doc->id()))
                continue;
            tabs.push_back(it->second.doc->id());
            addDocumentSilently(it->second.doc);
        }
        if (tabs.isEmpty())
            continue;
        pane->setTabs(tabs);
        const auto active = data.active ? restored.find(*data.active) : restored.end();
        if (active != restored.end() && tabs.contains(active->second.doc->id())) {
            pane->setActiveID(active->second.doc->id());
            pane->touch(active->second.doc->id());
        } else {
            pane->setActiveID(tabs.last());
        }
        kept.push_back(std::move(pane));
    }
    if (kept.empty())
        return;

    const qint64 index = std::min<qint64>(std::max<qint64>(session->activePane, 0), qint64(kept.size()) - 1);
    const QUuid activeID = kept[size_t(index)]->id();
    setPanes(kept, activeID);
    for (const auto &pane : panes_)
        if (pane->activeID())
            if (const auto doc = document(*pane->activeID()))
                editorView(doc, *pane);
    // In the pane that was active, so that its shown tab stays the one the session named.
    if (const auto doc = activeDocument())
        activate(doc, &activePane());
    if (const auto &changed = FileServices::shared().repositoryChanged)
        changed();

    // Carets and scroll positions once the editors exist; backups of what came back are
    // removed after the next session write.
    for (const auto &[old, item] : restored) {
        if (!document(item.doc->id()))
            continue;
        if (item.backupFile)
            restoredBackups_.push_back(*item.backupFile);
        std::weak_ptr<EditorDocument> weak = item.doc;
        MainQueue::async([self = QPointer<Workspace>(this), weak, selection = item.selection, line = item.scrollLine] {
            const auto doc = weak.lock();
            if (self && doc && self->document(doc->id()) == doc)
                restoreCaret(*self, doc, selection, line);
        });
    }
}
