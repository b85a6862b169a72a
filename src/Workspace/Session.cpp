// The session file's shape, and the workspace's session and backup operations: writing the
// backups and "session.json" (through SessionWriter, on a worker), and bringing both back at
// launch.
//
// A backup is the only copy of unsaved text, so it is never thrown away early: a backup that
// exists wins over the file unless it holds exactly the file's text; a restored document keeps
// its identifier, so its backup keeps its name; backups are removed only once a session that
// no longer names them is on disk; a session file or backup that cannot be read is moved
// aside, never replaced or removed unread; and a backup that cannot be read for any other
// reason (too large, a read error) stays where it is, its entry named again by every session
// written, so that the next launch tries again. The user is told of both, and of a backup or
// session that cannot be written (once, until a write of it succeeds again), since the text
// typed since the last backup is then only in memory.
#include "Workspace/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QStringView>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <dirent.h>
#include <map>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "Settings/AppPaths.h"
#include "Settings/Preferences.h"
#include "Editor/DecodedFile.h"
#include "Editor/ParkedTextView.h"
#include "Platform/FileOperations.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/OwnFiles.h"
#include "Platform/PathBytes.h"
#include "Platform/SafeFile.h"
#include "Platform/SafeFilePieces.h"
#include "Syntax/LineIndex.h"
#include "Platform/WriteRetry.h"
#include "Syntax/Languages.h"
#include "Text/TextSnapshot.h"
#include "Workspace/Alerts.h"
#include "Workspace/BackupJournal.h"
#include "Workspace/Workspace.h"
#include "Workspace/SessionWriter.h"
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
    std::optional<bool> optionalBoolean(const char *key) { return optional(key, &Reader::asBool); }
    QJsonArray array(const char *key) { return required(key, &Reader::asArray).value_or(QJsonArray()); }
    std::optional<QJsonArray> optionalArray(const char *key) { return optional(key, &Reader::asArray); }
    std::optional<QJsonObject> optionalObject(const char *key) { return optional(key, &Reader::asObject); }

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
    static std::optional<QJsonObject> asObject(const QJsonValue &v)
    {
        return v.isObject() ? std::optional(v.toObject()) : std::nullopt;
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
    if (const auto stamp = r.optionalObject("remoteStamp")) {
        doc.remoteStamp = SessionData::stampFromJson(*stamp);
        if (!doc.remoteStamp)
            return std::nullopt;
    }
    if (const auto stamp = r.optionalObject("fileStamp")) {
        doc.fileStamp = SessionData::fileStampFromJson(*stamp);
        if (!doc.fileStamp)
            return std::nullopt;
    }
    doc.fileGone = r.optionalBoolean("fileGone").value_or(false);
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

namespace {
bool isFileKind(const QString &kind)
{
    return kind == QLatin1String("local") || kind == QLatin1String("remote");
}
}

QSet<QUuid> SessionData::idsWithBackups() const
{
    QSet<QUuid> out;
    for (const Doc &d : docs)
        if (d.dirty || !isFileKind(d.kind))
            out.insert(d.id);
    return out;
}

void SessionData::forgetUnsavedState(const QSet<QUuid> &ids)
{
    if (ids.isEmpty())
        return;
    QSet<QUuid> dropped;
    for (auto it = docs.begin(); it != docs.end();) {
        if (!ids.contains(it->id)) {
            ++it;
        } else if (isFileKind(it->kind)) {
            it->dirty = false;
            ++it;
        } else {
            dropped.insert(it->id);
            it = docs.erase(it);
        }
    }
    for (PaneData &pane : panes)
        pane.tabs.removeIf([&](const QUuid &id) { return dropped.contains(id); });
}

QJsonObject SessionData::stampJson(const EditorDocument::RemoteStamp &stamp)
{
    QJsonObject o;
    o.insert(QStringLiteral("size"), double(stamp.size));
    if (stamp.modified)
        o.insert(QStringLiteral("modified"), double(*stamp.modified));
    return o;
}

std::optional<EditorDocument::RemoteStamp> SessionData::stampFromJson(const QJsonValue &value)
{
    const std::optional<QJsonObject> object = Reader::asObject(value);
    if (!object)
        return std::nullopt;
    Reader r(*object);
    const qint64 size = r.integer("size");
    const std::optional<qint64> modified = r.optionalInteger("modified");
    if (!r.ok() || size < 0)
        return std::nullopt;
    return EditorDocument::RemoteStamp{quint64(size), modified};
}

QJsonObject SessionData::fileStampJson(const SafeFile::Stamp &stamp)
{
    QJsonObject o;
    o.insert(QStringLiteral("size"), double(stamp.size));
    o.insert(QStringLiteral("modified"), QString::number(stamp.modified));
    o.insert(QStringLiteral("device"), QString::number(stamp.device));
    o.insert(QStringLiteral("inode"), QString::number(stamp.inode));
    return o;
}

std::optional<SafeFile::Stamp> SessionData::fileStampFromJson(const QJsonValue &value)
{
    const std::optional<QJsonObject> object = Reader::asObject(value);
    if (!object)
        return std::nullopt;
    Reader r(*object);
    const qint64 size = r.integer("size");
    const QString modified = r.string("modified");
    const QString device = r.string("device");
    const QString inode = r.string("inode");
    if (!r.ok() || size < -1)
        return std::nullopt;
    // Plain decimal digits only (a sign only for the time, before 1970).
    const auto digits = [](const QString &text, bool sign) {
        const QStringView rest = sign && text.startsWith(QLatin1Char('-')) ? QStringView(text).sliced(1) : QStringView(text);
        return !rest.isEmpty() && rest.size() <= 20
            && std::all_of(rest.begin(), rest.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    };
    if (!digits(modified, true) || !digits(device, false) || !digits(inode, false))
        return std::nullopt;
    bool okModified = false, okDevice = false, okInode = false;
    SafeFile::Stamp stamp{size, modified.toLongLong(&okModified), device.toULongLong(&okDevice), inode.toULongLong(&okInode)};
    if (!okModified || !okDevice || !okInode)
        return std::nullopt;
    return stamp;
}

void SessionData::keep(const Doc &entry, qsizetype pane)
{
    for (const Doc &d : docs)
        if (d.id == entry.id)
            return;
    docs.push_back(entry);
    if (panes.isEmpty())
        panes.push_back({});
    panes[std::clamp<qsizetype>(pane, 0, panes.size() - 1)].tabs.push_back(entry.id);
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
        if (d.remoteStamp)
            o.insert(QStringLiteral("remoteStamp"), stampJson(*d.remoteStamp));
        if (d.fileStamp)
            o.insert(QStringLiteral("fileStamp"), fileStampJson(*d.fileStamp));
        if (d.fileGone)
            o.insert(QStringLiteral("fileGone"), true);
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

// What restoring a session entry reads, on the open worker for a large one (named, so that the
// workspace's reads made ahead may hold them).
namespace SessionRestore {

struct BackupRead {
    std::optional<TextSnapshot> text;
    // A file is there that could not be taken as text. One that is not UTF-8 was moved aside
    // to `movedTo`; any other stays where it is.
    bool unreadable = false;
    std::optional<QString> movedTo;
    // The backup as read and the length of its journal, when the text is the backup with the
    // whole journal (or none): the next edits can go on in that journal.
    struct Journal {
        SafeFile::Stamp backup;
        qint64 bytes = 0;
    };
    std::optional<Journal> journal;
};

// What the restore of a local entry reads of its file.
struct FileRead {
    SafeFile::ReadResult file;          // status and stamp; never bytes
    std::optional<DecodedText> decoded; // the file's text, when it is the text restored
    bool backupWins = false;            // the backup's text is restored instead
};

// What the restore of an entry reads: its backup and, for a local file, the file.
struct EntryRead {
    BackupRead backup;
    // A backup was read as text (it stays read once the file's text won over it).
    bool backupFound = false;
    std::optional<FileRead> file;
    // The index of the text restored, when it was built where it was read.
    std::shared_ptr<LineIndex> lines;
    // Whether the document is made of the backup's text.
    bool fromBackup() const { return file ? file->backupWins : backup.text.has_value(); }
};

}

namespace {

using SessionRestore::BackupRead;
using SessionRestore::EntryRead;
using SessionRestore::FileRead;

// The largest backup the program itself writes: a document as long as the opening limit in
// UTF-16 units (no file within the limit decodes to more), at most three UTF-8 bytes a unit.
// The opening limit is for the user's files, not for the program's own copies of their text.
qint64 backupLimit()
{
    return 3 * SafeFile::documentLimit();
}

// A backup's text, its journal's edits applied: decoded as it is read and kept as the pieces the
// document takes, so a large one is never held as bytes beside its text nor copied whole. A
// backup is never followed through a link; one that is not UTF-8 is moved aside, so that it is
// neither taken as text nor overwritten. Any thread.
BackupRead readBackup(const QString &path, const QUuid &id)
{
    DecodedFile::Converted r = DecodedFile::readConverted(path, QByteArrayLiteral("UTF-8"), backupLimit(), false);
    if (r.file.status == SafeFile::ReadStatus::missing)
        return {};
    if (!r.file.ok())
        return {std::nullopt, true, std::nullopt, std::nullopt};
    // One an earlier version left readable by others is made private.
    (void)::fchmodat(AT_FDCWD, QFile::encodeName(path).constData(), 0600, AT_SYMLINK_NOFOLLOW);
    if (r.text) {
        TextSnapshot text(*std::exchange(r.text, std::nullopt));
        // A large text's edits since its backup was written, when the journal follows it.
        const SafeFile::ReadResult journal =
            SafeFile::read(BackupJournal::pathFor(path), SafeFile::maxDocumentSize, false);
        std::optional<BackupRead::Journal> goesOn;
        if (journal.status == SafeFile::ReadStatus::missing)
            goesOn = BackupRead::Journal{r.file.stamp, 0};
        if (journal.ok()) {
            qsizetype applied = 0;
            if (std::optional<TextSnapshot> journaled = BackupJournal::apply(text, r.file.stamp, journal.bytes, &applied)) {
                text = std::move(*journaled);
                // Edits appended after a damaged record would never be read back.
                if (applied == journal.bytes.size())
                    goesOn = BackupRead::Journal{r.file.stamp, qint64(applied)};
            }
        }
        return {std::move(text), false, std::nullopt, goesOn};
    }
    const QString movedTo = OwnFiles::setAside(path, SessionData::uuidText(id), QStringLiteral(".txt"));
    return {std::nullopt, true, movedTo.isEmpty() ? std::nullopt : std::optional<QString>(movedTo), std::nullopt};
}

// The backup holds the newest text unless it is exactly what the file holds: a session that
// says the document was edited takes the backup without reading the file's text, of which
// only whether it is there counts then. Any thread.
FileRead readLocalFile(const SessionData::Doc &entry, const std::optional<TextSnapshot> &backup,
                       const TextCodec::Settings &settings)
{
    FileRead out;
    const QString &path = *entry.path;
    // Only a regular file within the size limit: a pipe or device in the file's place would
    // block the launch, a huge file would hold it up.
    if (backup && entry.dirty) {
        out.file = SafeFile::readPieces(path, [](SafeFile::Pieces &) {});
        out.backupWins = true;
        return out;
    }
    DecodedFile read = DecodedFile::read(path, TextEncodingOption::find(entry.encoding), settings);
    out.file = read.file;
    if (read.file.ok())
        out.decoded = std::move(read.decoded);
    out.backupWins = backup
        && (!out.decoded || !TextSnapshot(out.decoded->text).holdsExactly(TextRange(0, out.decoded->text.size()), *backup));
    if (out.backupWins)
        out.decoded.reset();
    return out;
}

// Any thread. `indexLines`: the text restored gets its line index here too (on the worker that
// read it, so that the window does not read the whole text again).
EntryRead readEntry(const SessionData::Doc &entry, const QString &backupPath, const TextCodec::Settings &settings,
                    bool indexLines)
{
    EntryRead out;
    out.backup = readBackup(backupPath, entry.id);
    out.backupFound = out.backup.text.has_value();
    // An entry whose backup stays unread is not restored this time: its file is not read either.
    if (out.backup.unreadable && !out.backup.movedTo)
        return out;
    if (entry.kind == QLatin1String("local") && entry.path) {
        out.file = readLocalFile(entry, out.backup.text, settings);
        if (!out.file->backupWins)
            out.backup.text.reset(); // the file's text is restored: not both in memory
    }
    if (indexLines) {
        if (out.fromBackup())
            out.lines = EditorDocument::linesOf(*out.backup.text);
        else if (out.file && out.file->decoded)
            out.lines = EditorDocument::linesOf(out.file->decoded->text);
    }
    return out;
}

// The index of the first pane with a tab for the entry (the first pane when none has one).
qsizetype paneHolding(const SessionData &session, const QUuid &id)
{
    for (qsizetype i = 0; i < session.panes.size(); ++i)
        if (session.panes[i].tabs.contains(id))
            return i;
    return 0;
}

const Language &languageFor(const QString &id, const QString &fileName)
{
    if (const Language *language = Languages::byID(id))
        return *language;
    return Languages::detect(fileName, QString());
}

// What the user calls an entry's document: its file name, or the untitled document's title.
QString entryName(const SessionData::Doc &entry)
{
    if (entry.path)
        return FileOperations::lastComponent(*entry.path);
    const qint64 number = entry.untitledNumber.value_or(1);
    return number == 1 ? L("Sin título") : L("Sin título %1").arg(number);
}

// The version a restored text stems from. A disk mounted again may come back under another
// device number: the same inode, size and time there is the same file.
SafeFile::Stamp baselineOf(const SafeFile::Stamp &kept, const SafeFile::ReadResult &now)
{
    if (now.ok() && kept.inode != 0 && kept.inode == now.stamp.inode
        && kept.device != now.stamp.device && SafeFile::sameVersion({kept.size, kept.modified, 0, 0}, now.stamp))
        return now.stamp;
    return kept;
}

std::shared_ptr<EditorDocument> restoreLocal(const SessionData::Doc &entry, const EntryRead &read)
{
    if (!entry.path || !read.file)
        return nullptr;
    const QString path = *entry.path;
    const std::optional<LineEnding> ending = LineEndings::fromRawValue(entry.lineEnding);
    const Language &language = languageFor(entry.language, FileOperations::lastComponent(path));
    const FileRead &file = *read.file;
    // What a save of an earlier run that was cut short left beside it goes.
    SafeFile::removeLeftoversOf(path);
    if (file.backupWins) {
        auto doc = std::make_shared<EditorDocument>(*read.backup.text, DocOrigin::local(path), language,
                                                    TextEncodingOption::restored(entry.encoding), ending,
                                                    SyntaxHighlighter::Worker(), nullptr, read.lines);
        if (file.file.status != SafeFile::ReadStatus::missing)
            LocalFiles::applyWritability(*doc, path);
        // Still passed over by the saves the user did not ask for, so a removed file stays so.
        if (entry.fileGone && entry.dirty) {
            doc->restoreFileGone();
            return doc;
        }
        doc->noteUnsavedChange();
        // The text stems from the file as the session knew it: what another program did to it
        // while the program was closed is told now and asked about at the save, as a change
        // seen while it runs is. An older session knows nothing of it.
        if (entry.fileStamp)
            doc->startWatching(baselineOf(*entry.fileStamp, file.file));
        else
            doc->startWatching();
        return doc;
    }
    if (!file.decoded) {
        if (file.file.status == SafeFile::ReadStatus::tooLarge)
            LocalFiles::reportTooLarge(path, file.file.stamp.size);
        return nullptr;
    }
    auto doc = std::make_shared<EditorDocument>(file.decoded->text, DocOrigin::local(path), language, file.decoded->encoding,
                                                file.decoded->lineEnding, SyntaxHighlighter::Worker(), nullptr, read.lines);
    LocalFiles::applyWritability(*doc, path);
    doc->startWatching(file.file.stamp);
    return doc;
}

std::shared_ptr<EditorDocument> restoreRemote(const SessionData::Doc &entry, const EntryRead &read)
{
    const FileServices &services = FileServices::shared();
    if (!entry.path || !entry.siteID || !services.siteExists || !services.siteExists(*entry.siteID))
        return nullptr;
    const RemoteRef ref{*entry.siteID, *entry.path};
    const std::optional<TextSnapshot> &backup = read.backup.text;
    // The copy is read in the encoding its document had, as a local file is: a guess may read
    // the same bytes otherwise, and a save would then change them. Guessed only where the
    // session names no encoding this program knows.
    DecodedFile cached;
    if (!backup && services.cachedRemoteText)
        cached = services.cachedRemoteText(ref, TextEncodingOption::find(entry.encoding));
    if (!backup && !cached.file.ok()) {
        if (cached.file.status == SafeFile::ReadStatus::tooLarge)
            LocalFiles::reportTooLarge(*entry.path, cached.file.stamp.size);
        return nullptr;
    }
    const Language &language = languageFor(entry.language, FileOperations::lastComponent(*entry.path));
    const auto ending = LineEndings::fromRawValue(entry.lineEnding);
    auto doc = backup ? std::make_shared<EditorDocument>(*backup, DocOrigin::remote(ref), language,
                                                         TextEncodingOption::restored(entry.encoding), ending,
                                                         SyntaxHighlighter::Worker(), nullptr, read.lines)
                      : std::make_shared<EditorDocument>(std::move(cached.decoded.text), DocOrigin::remote(ref), language,
                                                         cached.decoded.encoding, ending);
    // The version of the server the text stems from, for the conflict check of the next save.
    // The copy's own stamp is the newer when they differ: each copy written also gave the
    // document its stamp, which only the next session write would have recorded.
    std::optional<EditorDocument::RemoteStamp> stamp = services.cachedRemoteStamp ? services.cachedRemoteStamp(ref) : std::nullopt;
    doc->setRemoteStamp(stamp ? stamp : entry.remoteStamp);
    if (entry.dirty || backup)
        doc->noteUnsavedChange();
    else
        doc->setStatus(L("Copia local — volvé a cargar para ver la versión del servidor"));
    return doc;
}

std::shared_ptr<EditorDocument> restoreUntitled(const SessionData::Doc &entry, const EntryRead &read)
{
    const std::optional<TextSnapshot> &backup = read.backup.text;
    if (!backup)
        return nullptr;
    const Language *language = Languages::byID(entry.language);
    auto doc = std::make_shared<EditorDocument>(*backup, DocOrigin::untitled(), language ? *language : Languages::plain(),
                                                std::nullopt, std::nullopt, SyntaxHighlighter::Worker(), nullptr, read.lines);
    // A hand-made number near the integer limit would make the next new document overflow.
    doc->setUntitledNumber(int(std::clamp<qint64>(entry.untitledNumber.value_or(1), 1, Workspace::maxUntitledNumber)));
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
    const TextRange caret(std::min(std::max<qint64>(selection, 0), doc.storage().length()), 0);
    const qint64 lines = doc.lines().count();
    const qint64 line = lines > 0 ? std::max<qint64>(0, std::min(scrollLine, lines - 1)) : 0;
    PaneEditor *editor = editorOfLastView(workspace, doc);
    DocumentTextView *view = editor ? editor->textLink() : doc.lastTextView();
    if (!view) {
        // A tab not shown gets no editor for it: the place waits for the one made when it shows.
        for (const auto &pane : workspace.panes())
            if (pane->tabs().contains(doc.id())) {
                workspace.setEditorPlace(shared, pane->id(), TextRanges{caret}, line);
                return;
            }
        return;
    }
    view->setSelectedRange(caret);
    if (auto *navigation = dynamic_cast<EditorNavigation *>(editor))
        navigation->scrollToLine(line);
    else if (auto *parked = qobject_cast<ParkedTextView *>(view))
        parked->setFirstVisibleLine(line);
}

bool needsBackup(const EditorDocument &doc)
{
    return doc.isDirty() || (doc.origin().isUntitled() && doc.storage().length() > 0);
}

// The session as the workspace stands, with the entries it could not restore.
SessionData sessionOf(const Workspace &workspace, const std::vector<UnrestoredDoc> &unrestored)
{
    SessionData session;
    QSet<QUuid> saved;
    for (const auto &doc : workspace.documents()) {
        SessionData::Doc d;
        d.id = doc->id();
        d.language = doc->language().id;
        d.encoding = doc->encoding().id;
        d.lineEnding = LineEndings::rawValue(doc->lineEnding());
        d.dirty = doc->isDirty();
        d.fileGone = doc->fileGoneUnedited();
        QList<qint64> marks(doc->bookmarks().begin(), doc->bookmarks().end());
        std::sort(marks.begin(), marks.end());
        d.bookmarks = marks;
        d.untitledNumber = doc->untitledNumber();
        const DocOrigin &origin = doc->origin();
        if (const auto path = origin.localPath()) {
            d.kind = QStringLiteral("local");
            d.path = *path;
            d.fileStamp = doc->fileStamp();
        } else if (const auto ref = origin.remoteRef()) {
            d.kind = QStringLiteral("remote");
            d.path = ref->path;
            d.siteID = ref->siteID;
            d.remoteStamp = doc->remoteStamp();
        } else {
            if (doc->storage().length() == 0)
                continue;
            d.kind = QStringLiteral("untitled");
        }
        if (DocumentTextView *view = doc->lastTextView()) {
            d.selection = view->selectedRange().location;
            if (auto *navigation = dynamic_cast<EditorNavigation *>(editorOfLastView(workspace, *doc)))
                d.scrollLine = navigation->firstVisibleLine();
            else if (const auto *parked = qobject_cast<const ParkedTextView *>(view))
                d.scrollLine = parked->firstVisibleLine();
        }
        saved.insert(d.id);
        session.docs.push_back(d);
    }
    qint64 activeIndex = -1;
    const auto &panes = workspace.panes();
    for (size_t i = 0; i < panes.size(); ++i) {
        const Pane &pane = *panes[i];
        SessionData::PaneData p;
        for (const QUuid &id : pane.tabs())
            if (saved.contains(id))
                p.tabs.push_back(id);
        p.active = pane.activeID();
        session.panes.push_back(p);
        if (activeIndex < 0 && pane.id() == workspace.activePaneID())
            activeIndex = qint64(i);
    }
    session.activePane = std::max<qint64>(activeIndex, 0);
    session.folders = workspace.projectFolders();
    if (const auto mode = workspace.sidebarMode())
        session.sidebar = SidebarModes::rawValue(*mode);
    session.sidebarWidth = workspace.sidebarWidth();
    if (const auto panel = workspace.bottomPanel())
        session.bottom = BottomPanels::rawValue(*panel);
    session.bottomHeight = workspace.bottomHeight();
    session.splitVertical = workspace.splitVertical();
    for (const UnrestoredDoc &kept : unrestored)
        session.keep(kept.entry, kept.pane);
    return session;
}

}

namespace {
// The errno of a save's failure that waiting may mend first (a full disk, a folder removed, a
// disk remounted), else the first; ENOENT for a backup that is neither written nor there.
int firstFailure(const SessionWriter::Result &result)
{
    int error = result.sessionError;
    for (auto it = result.failed.begin(); it != result.failed.end() && (error == 0 || !WriteRetry::mayPass(error)); ++it)
        error = it.value();
    if (error == 0 && !result.missing.isEmpty())
        error = ENOENT;
    return error;
}
}

SessionWriter &Workspace::sessionWriter()
{
    if (!sessionWriter_)
        sessionWriter_ = std::make_unique<SessionWriter>(SessionData::filePath(), AppPaths::backups());
    return *sessionWriter_;
}

bool Workspace::writeSession(bool wait)
{
    // Only texts that changed since their backup was last written; the worker encodes and
    // writes them from snapshots, so a large document never holds the window up.
    std::vector<SessionWriter::Backup> backups;
    // Every edit so far is in this write: none waits for a backup any more.
    backupDueAt_.reset();
    backupWork_.cancel();
    for (const auto &doc : documents_) {
        // The edits since the last backup queued, now in this one.
        PendingEdits pending = pendingEdits_.count(doc->id()) ? std::move(pendingEdits_[doc->id()]) : PendingEdits();
        pendingEdits_.erase(doc->id());
        if (!needsBackup(*doc)) {
            backupVersions_.erase(doc->id()); // its backup goes once this session is on disk
            backupProblemsTold_.remove(doc->id()); // nothing left at risk: a new failure is told
            continue;
        }
        const auto it = backupVersions_.find(doc->id());
        if (it != backupVersions_.end() && it->second == doc->editVersion()) {
            // Written already; again only if its file went with a removed data folder.
            backups.push_back({doc->id(), doc->storage().snapshot(), doc->editVersion(), true});
            continue;
        }
        // A large text's edits since a backup queued by this run go to its journal; the writer
        // writes the whole text instead when that backup is not there as it wrote it.
        const bool journal = it != backupVersions_.end() && !pending.broken && !pending.edits.empty()
            && doc->storage().length() >= journalFromUnits;
        backupVersions_[doc->id()] = doc->editVersion();
        backups.push_back({doc->id(), doc->storage().snapshot(), doc->editVersion(), false,
                           journal ? std::optional(std::move(pending.edits)) : std::nullopt});
    }
    // A backup that could not be written is written again at the next save, which comes on its
    // own while the disk refuses them (WriteRetry), typed keys or not.
    const auto forgetFailures = [](Workspace &self, const SessionWriter::Result &result) {
        for (auto it = result.failed.begin(); it != result.failed.end(); ++it)
            self.backupVersions_.erase(it.key());
        for (const QUuid &id : result.missing)
            self.backupVersions_.erase(id);
        self.tellWriteProblems(result.failed, result.written, result.sessionError);
        self.retryWrites(result.complete(), firstFailure(result));
    };
    if (wait) {
        const SessionWriter::Result result = sessionWriter().saveAndWait(std::move(backups), sessionOf(*this, unrestored_));
        forgetFailures(*this, result);
        return result.complete();
    }
    ++sessionWritesInFlight_;
    sessionWriter().save(std::move(backups), sessionOf(*this, unrestored_), [self = QPointer<Workspace>(this), forgetFailures](const SessionWriter::Result &result) {
        if (!self)
            return;
        forgetFailures(*self, result);
        if (--self->sessionWritesInFlight_ == 0 && std::exchange(self->backupWhenWritten_, false))
            self->writeBackups();
    });
    return true;
}

void Workspace::tellWriteProblems(const QHash<QUuid, int> &errors, const QSet<QUuid> &written, int sessionError)
{
    backupProblemsTold_.subtract(written);
    if (sessionError == 0)
        sessionProblemTold_ = false;
    const auto reason = [](int error) {
        return error == EILSEQ ? L("El texto tiene caracteres que UTF-8 no puede guardar.")
                               : FileOperations::errorText(error);
    };
    // Documents that failed for one reason are named together (a full disk fails them all).
    QList<int> reasons;
    QHash<int, QStringList> titles;
    for (const auto &doc : documents_) {
        const auto failed = errors.constFind(doc->id());
        if (failed == errors.constEnd() || backupProblemsTold_.contains(doc->id()))
            continue;
        backupProblemsTold_.insert(doc->id());
        if (!titles.contains(*failed))
            reasons << *failed;
        titles[*failed] << LiteralText::isolatedLine(doc->title());
    }
    QStringList messages;
    for (const int error : reasons) {
        const QStringList &names = titles[error];
        messages << (names.size() == 1
                         ? L("No se pudo guardar la copia de seguridad de %1 — %2").arg(names[0], reason(error))
                         : L("No se pudieron guardar las copias de seguridad de %1 — %2")
                               .arg(names.join(QStringLiteral(", ")), reason(error)));
    }
    if (sessionError != 0 && !sessionProblemTold_) {
        sessionProblemTold_ = true;
        messages << L("No se pudo guardar la sesión — %1").arg(reason(sessionError));
    }
    if (messages.isEmpty())
        return;
    tellProblem(messages.join(QLatin1Char('\n')));
}

const QString &Workspace::retryKey() const
{
    if (retryKey_.isEmpty())
        retryKey_ = QStringLiteral("session %1 %2").arg(SessionData::filePath()).arg(quintptr(this));
    return retryKey_;
}

void Workspace::retryWrites(bool landed, int error)
{
    if (landed) {
        WriteRetry::landed(retryKey());
        // What was told as not written is: the user hears it, once.
        if (std::exchange(writeProblemsOutstanding_, false)) {
            const QString message = L("Las copias de seguridad y la sesión están al día de nuevo.");
            log(message, false, false);
            showToast(message);
        }
        return;
    }
    if (!backupProblemsTold_.isEmpty() || sessionProblemTold_)
        writeProblemsOutstanding_ = true;
    WriteRetry::failed(retryKey(), error, [self = QPointer<Workspace>(this)] {
        if (self)
            self->backupCameDue();
    });
}

void Workspace::saveSession()
{
    writeSession(false);
}

bool Workspace::saveSessionNow()
{
    // Whoever waits for the session is ending the program, however it ends: the saves under
    // way land first, so that the session says what is on disk.
    finishSavesUnderWay();
    return writeSession(true);
}

void Workspace::waitForSessionWrites()
{
    if (sessionWriter_)
        sessionWriter_->wait();
}

void Workspace::discardBackups(std::vector<QUuid> ids)
{
    // The folder is listed once and only the files in it are removed, here and now (a closed
    // document's backup must not come back after a crash): most documents have none, and
    // closing thousands at once would otherwise try two removals for each.
    const QByteArray folder = PathBytes::toBytes(AppPaths::backups());
    QSet<QByteArray> present;
    if (DIR *listing = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(listing))
            present.insert(QByteArray(entry->d_name));
        ::closedir(listing);
    }
    for (const QUuid &id : ids) {
        backupVersions_.erase(id);
        pendingEdits_.erase(id);
        backupProblemsTold_.remove(id);
        const QString path = backupPath(id);
        for (const QString &file : {BackupJournal::pathFor(path), path}) {
            const QByteArray bytes = PathBytes::toBytes(file);
            const qsizetype slash = bytes.lastIndexOf('/');
            if (present.contains(bytes.sliced(slash + 1)))
                ::unlink(bytes.constData());
        }
    }
    sessionWriter().discard(std::move(ids)); // again after a write of them that may still be queued
}

struct Workspace::RestoreReads {
    struct Entry {
        SessionData::Doc entry; // as the session named it when it was read
        SessionRestore::EntryRead read;
    };
    std::map<QUuid, Entry> entries;
    // Entries a later job reads: restoreSessionWith leaves them to restoreSessionRest.
    QSet<QUuid> later;
};

struct Workspace::Restored {
    std::shared_ptr<EditorDocument> doc;
    bool backupRead = false;
    bool fromBackup = false;
    std::optional<BackupRead::Journal> journal; // of the backup it was made of
    qint64 selection = 0;
    qint64 scrollLine = 0;
};

void Workspace::restoreSessionSoon()
{
    struct Ahead {
        SessionData::Doc entry;
        QString backup;
    };
    // What the panes show, and the rest.
    std::vector<Ahead> shown, rest;
    if (preferences_.restoreSession()) {
        const SafeFile::ReadResult read = SafeFile::readSettled(SessionData::filePath(), SafeFile::maxDocumentSize, false);
        if (const auto session = read.ok() ? SessionData::fromJson(read.bytes) : std::nullopt) {
            QSet<QUuid> showing;
            for (const SessionData::PaneData &pane : session->panes)
                if (pane.active && pane.tabs.contains(*pane.active))
                    showing.insert(*pane.active);
                else if (!pane.tabs.isEmpty())
                    showing.insert(pane.tabs.last());
            QSet<QUuid> seen;
            for (const SessionData::Doc &entry : session->docs) {
                if (seen.contains(entry.id))
                    continue;
                seen.insert(entry.id);
                // A file or a backup of a mebibyte or more: read, decoded, its journal applied and
                // indexed on the open worker, so that the window goes on answering keys.
                const QString backup = backupPath(entry.id);
                const std::optional<qint64> backupBytes = regularFileSize(backup);
                const std::optional<qint64> fileBytes =
                    entry.kind == QLatin1String("local") && entry.path ? regularFileSize(*entry.path) : std::nullopt;
                if ((fileBytes && *fileBytes >= restoreAheadBytes) || (backupBytes && *backupBytes >= restoreAheadBytes))
                    (showing.contains(entry.id) ? shown : rest).push_back({entry, backup});
            }
        }
    }
    if (shown.empty() && rest.empty()) {
        restoreSession();
        return;
    }
    const auto readEach = [settings = TextCodec::Settings::current()](const std::vector<Ahead> &items, RestoreReads &reads) {
        for (const Ahead &item : items)
            reads.entries.insert_or_assign(item.entry.id, RestoreReads::Entry{item.entry, readEntry(item.entry, item.backup, settings, true)});
    };
    // The documents shown land with the panes (those small enough read then); the rest are read
    // after them and land in their tabs.
    auto first = std::make_shared<RestoreReads>();
    for (const Ahead &item : rest)
        first->later.insert(item.entry.id);
    std::function<void()> readShown;
    if (!shown.empty())
        readShown = [readEach, shown = std::move(shown), first] { readEach(shown, *first); };
    landAfter(std::move(readShown), [this, first] { restoreSessionWith(first.get()); });
    if (rest.empty())
        return;
    auto then = std::make_shared<RestoreReads>();
    landAfter([readEach, rest = std::move(rest), then] { readEach(rest, *then); },
              [this, then] { restoreSessionRest(then.get()); });
}

void Workspace::restoreSession() { restoreSessionWith(nullptr); }

std::optional<Workspace::Restored> Workspace::restoreEntry(const SessionData::Doc &entry, const EntryRead &entryRead,
                                                           qsizetype pane, QStringList &problems, int &highestUntitled)
{
    const BackupRead &read = entryRead.backup;
    if (read.unreadable && !read.movedTo) {
        // The only copy of unsaved text may be in it: the entry stays in the session.
        if (std::none_of(unrestored_.begin(), unrestored_.end(), [&](const UnrestoredDoc &d) { return d.entry.id == entry.id; }))
            unrestored_.push_back({entry, pane});
        // Its number stays taken.
        highestUntitled = std::max(highestUntitled, int(std::clamp<qint64>(entry.untitledNumber.value_or(1), 1,
                                                                            maxUntitledNumber)));
        problems << L("La copia de respaldo de «%1» (%2) no se pudo leer. Quedó en su lugar y se volverá a "
                      "intentar la próxima vez que abras ZudeZAR.")
                        .arg(LiteralText::isolatedLine(entryName(entry)), LiteralText::isolatedLine(backupPath(entry.id)));
        return std::nullopt;
    }
    if (read.movedTo)
        problems << L("La copia de respaldo de «%1» no es texto UTF-8 válido; quedó guardada aparte en %2.")
                        .arg(LiteralText::isolatedLine(entryName(entry)), LiteralText::isolatedLine(*read.movedTo));
    std::shared_ptr<EditorDocument> doc;
    if (entry.kind == QLatin1String("local"))
        doc = restoreLocal(entry, entryRead);
    else if (entry.kind == QLatin1String("remote"))
        doc = restoreRemote(entry, entryRead);
    else
        doc = restoreUntitled(entry, entryRead);
    if (!doc)
        return std::nullopt;
    // The same identifier as before keeps naming the same backup file.
    if (!document(entry.id))
        doc->restoreID(entry.id);
    QSet<qint64> marks;
    const qint64 lineCount = doc->lines().count();
    for (qint64 line : entry.bookmarks.value_or(QList<qint64>()))
        if (line >= 0 && line < lineCount)
            marks.insert(line);
    doc->setBookmarks(marks);
    highestUntitled = std::max(highestUntitled, doc->untitledNumber());
    // Its backup holds this very text (the document was made of it).
    const bool fromBackup = entryRead.fromBackup() && doc->isDirty();
    return Restored{doc, entryRead.backupFound, fromBackup, fromBackup ? read.journal : std::nullopt, entry.selection,
                    entry.scrollLine};
}

void Workspace::restoreSessionWith(RestoreReads *preRead)
{
    if (!preferences_.restoreSession())
        return;
    const QString file = SessionData::filePath();
    const SafeFile::ReadResult read = SafeFile::readSettled(file, SafeFile::maxDocumentSize, false);
    if (read.status == SafeFile::ReadStatus::missing)
        return;
    const std::optional<SessionData> session = read.ok() ? SessionData::fromJson(read.bytes) : std::nullopt;
    if (!session) {
        // The next save would replace it and leave its backups named by nothing.
        OwnFiles::setAside(file, QStringLiteral("session"), QStringLiteral(".json"));
        showToast(L("No se pudo leer la sesión anterior; quedó guardada aparte."));
        return;
    }

    // Only folders come back as project folders (links to folders included): a pipe or a
    // device named there would be listed, watched and walked as one.
    QStringList folders;
    for (const QString &folder : session->folders)
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && !folders.contains(folder))
            folders.push_back(folder);
    setProjectFolders(folders);

    setSidebarMode(session->sidebar ? SidebarModes::fromRawValue(*session->sidebar) : std::nullopt);
    setSidebarWidth(std::max(std::min(session->sidebarWidth, 600.0), 160.0));
    setBottomPanel(session->bottom ? BottomPanels::fromRawValue(*session->bottom) : std::nullopt);
    setBottomHeight(std::max(std::min(session->bottomHeight, 700.0), 100.0));
    setSplitVertical(session->splitVertical);

    std::map<QUuid, Restored> restored;
    int highestUntitled = 0;
    unrestored_.clear();
    restoring_ = {};
    QStringList problems;
    for (const SessionData::Doc &entry : session->docs) {
        if (restored.count(entry.id) || restoring_.later.contains(entry.id))
            continue;
        restoring_.documents.push_back(entry.id);
        // Read on the worker after the documents shown: it lands in its tab then, and every
        // session written until then names it as the session did.
        if (preRead && preRead->later.contains(entry.id)) {
            restoring_.later.insert(entry.id);
            unrestored_.push_back({entry, paneHolding(*session, entry.id)});
            continue;
        }
        // Read on the worker already, unless the session named it otherwise then.
        std::optional<EntryRead> early;
        if (preRead)
            if (auto taken = preRead->entries.extract(entry.id); taken && taken.mapped().entry == entry)
                early = std::move(taken.mapped().read);
        const EntryRead entryRead = early ? std::move(*early) : readEntry(entry, backupPath(entry.id), TextCodec::Settings::current(), false);
        early.reset();
        if (std::optional<Restored> made = restoreEntry(entry, entryRead, paneHolding(*session, entry.id), problems, highestUntitled))
            restored[entry.id] = std::move(*made);
    }
    untitledCounter_ = std::max(untitledCounter_, highestUntitled);
    if (!problems.isEmpty())
        MainQueue::async([message = problems.join(QStringLiteral("\n\n"))] {
            Alerts::error(L("No se pudo recuperar texto sin guardar"), message);
        });

    std::vector<std::shared_ptr<Pane>> kept;
    // Each kept pane's tabs in the session's order, those that land later included, and the
    // kept pane of each of the session's.
    std::vector<QList<QUuid>> keptOrder;
    std::vector<qsizetype> keptFor(size_t(session->panes.size()), -1);
    for (qsizetype i = 0; i < session->panes.size(); ++i) {
        const SessionData::PaneData &data = session->panes[i];
        QList<QUuid> tabs, order;
        for (const QUuid &old : data.tabs) {
            if (restoring_.later.contains(old)) {
                if (!order.contains(old))
                    order.push_back(old);
                continue;
            }
            const auto it = restored.find(old);
            if (it == restored.end() || tabs.contains(it->second.doc->id()))
                continue;
            tabs.push_back(it->second.doc->id());
            order.push_back(it->second.doc->id());
            addDocumentSilently(it->second.doc);
        }
        if (tabs.isEmpty())
            continue;
        const auto active = data.active ? restored.find(*data.active) : restored.end();
        const std::optional<QUuid> activeID = active != restored.end() && tabs.contains(active->second.doc->id())
            ? std::optional(active->second.doc->id())
            : std::nullopt;
        // More panes than the window shows: their tabs join the last pane it does show.
        if (kept.size() == size_t(maxPanes)) {
            Pane &last = *kept.back();
            QList<QUuid> merged = last.tabs();
            for (const QUuid &id : tabs)
                if (!merged.contains(id))
                    merged.push_back(id);
            last.setTabs(merged);
            for (const QUuid &id : order)
                if (!keptOrder.back().contains(id))
                    keptOrder.back().push_back(id);
            keptFor[size_t(i)] = qsizetype(kept.size()) - 1;
            continue;
        }
        auto pane = std::make_shared<Pane>();
        pane->setTabs(tabs);
        if (activeID) {
            pane->setActiveID(activeID);
            pane->touch(*activeID);
        } else {
            pane->setActiveID(tabs.last());
        }
        kept.push_back(std::move(pane));
        keptOrder.push_back(order);
        keptFor[size_t(i)] = qsizetype(kept.size()) - 1;
    }
    for (const qsizetype k : keptFor)
        restoring_.panes.push_back(k < 0 ? Restoring::MadePane{} : Restoring::MadePane{kept[size_t(k)], keptOrder[size_t(k)]});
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
    settleRestored(restored);
}

void Workspace::restoreSessionRest(RestoreReads *reads)
{
    const Restoring left = std::exchange(restoring_, {});
    if (left.later.isEmpty())
        return;
    // Taken out of the entries the session names as they were; those that do not land go back.
    std::vector<UnrestoredDoc> waiting;
    std::erase_if(unrestored_, [&](const UnrestoredDoc &item) {
        if (!left.later.contains(item.entry.id))
            return false;
        waiting.push_back(item);
        return true;
    });
    std::map<QUuid, Restored> restored;
    QStringList problems;
    int highestUntitled = 0;
    // The panes that get tabs, with the session's order of each and the documents landed in it.
    struct Landing {
        std::shared_ptr<Pane> pane;
        QList<QUuid> order;
        QList<QUuid> landed;
    };
    std::vector<Landing> landings;
    for (const UnrestoredDoc &item : waiting) {
        const SessionData::Doc &entry = item.entry;
        std::optional<EntryRead> early;
        if (auto taken = reads->entries.extract(entry.id); taken && taken.mapped().entry == entry)
            early = std::move(taken.mapped().read);
        // A document opened on its file meanwhile keeps it; unsaved text of this one stays in
        // its backup, named by the session, for the next launch.
        if (entry.kind == QLatin1String("local") && entry.path && documentOnFile(*entry.path)) {
            if (entry.dirty || (early && early->backupFound))
                unrestored_.push_back(item);
            continue;
        }
        const EntryRead entryRead = early ? std::move(*early) : readEntry(entry, backupPath(entry.id), TextCodec::Settings::current(), false);
        early.reset();
        std::optional<Restored> made = restoreEntry(entry, entryRead, item.pane, problems, highestUntitled);
        if (!made)
            continue;
        addDocumentSilently(made->doc);
        // Its tab goes in the pane made for its pane of the session, or the active one when that
        // one has gone.
        std::shared_ptr<Pane> pane;
        QList<QUuid> order;
        if (item.pane >= 0 && size_t(item.pane) < left.panes.size())
            if (auto kept = left.panes[size_t(item.pane)].pane.lock(); kept && std::find(panes_.begin(), panes_.end(), kept) != panes_.end()) {
                pane = kept;
                order = left.panes[size_t(item.pane)].order;
            }
        if (!pane)
            for (const auto &shown : panes_)
                if (shown.get() == &activePane())
                    pane = shown;
        auto landing = std::find_if(landings.begin(), landings.end(), [&](const Landing &l) { return l.pane == pane; });
        if (landing == landings.end())
            landing = landings.insert(landings.end(), Landing{pane, order, {}});
        landing->landed.push_back(made->doc->id());
        restored[entry.id] = std::move(*made);
    }
    // Each pane's tabs in the session's order, the tabs opened meanwhile after them.
    for (const Landing &landing : landings) {
        const QList<QUuid> now = landing.pane->tabs();
        QSet<QUuid> present(now.begin(), now.end());
        present.unite(QSet<QUuid>(landing.landed.begin(), landing.landed.end()));
        QList<QUuid> sorted;
        QSet<QUuid> placed;
        for (const QList<QUuid> *from : {&landing.order, &now, &landing.landed})
            for (const QUuid &id : *from)
                if (present.contains(id) && !placed.contains(id)) {
                    sorted.push_back(id);
                    placed.insert(id);
                }
        landing.pane->setTabs(sorted);
    }
    untitledCounter_ = std::max(untitledCounter_, highestUntitled);
    if (!problems.isEmpty())
        MainQueue::async([message = problems.join(QStringLiteral("\n\n"))] {
            Alerts::error(L("No se pudo recuperar texto sin guardar"), message);
        });
    if (restored.empty())
        return;
    // The documents in the session's order, those opened meanwhile after them.
    QHash<QUuid, qsizetype> places;
    for (qsizetype i = 0; i < left.documents.size(); ++i)
        places.insert(left.documents[i], i);
    const auto rank = [&places, last = left.documents.size()](const std::shared_ptr<EditorDocument> &doc) {
        return places.value(doc->id(), last);
    };
    std::stable_sort(documents_.begin(), documents_.end(),
                     [&rank](const auto &a, const auto &b) { return rank(a) < rank(b); });
    Q_EMIT documentsChanged();
    Q_EMIT changed();
    if (const auto &changed = FileServices::shared().repositoryChanged)
        changed();
    settleRestored(restored);
}

void Workspace::settleRestored(const std::map<QUuid, Restored> &restored)
{
    // Carets and scroll positions once the editors exist. The backups read are this run's
    // now: removed once a session that no longer names them is written.
    QSet<QUuid> adopted;
    for (const auto &[old, item] : restored) {
        if (!document(item.doc->id()))
            continue;
        if (item.backupRead && item.doc->id() == old)
            adopted.insert(old);
        if (item.fromBackup) {
            backupVersions_[item.doc->id()] = item.doc->editVersion(); // its backup holds this very text
            // Typing in it goes on in its journal: a restored large text is not written whole
            // again at the first backup after the launch, while the user types.
            if (item.journal && item.backupRead && item.doc->id() == old)
                sessionWriter().adoptJournal(old, item.journal->backup, item.journal->bytes);
        }
        std::weak_ptr<EditorDocument> weak = item.doc;
        MainQueue::async([self = QPointer<Workspace>(this), weak, selection = item.selection, line = item.scrollLine] {
            const auto doc = weak.lock();
            if (self && doc && self->document(doc->id()) == doc)
                restoreCaret(*self, doc, selection, line);
        });
    }
    if (!adopted.isEmpty())
        sessionWriter().adopt(adopted);
}
