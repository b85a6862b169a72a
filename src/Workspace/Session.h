#pragma once
// The contents of "session.json": the open documents with their tabs in the panes, the active
// pane, the project folders and the window layout. Compact JSON; identifiers as upper-case
// UUID text; optional keys are left out rather than written as null. A missing required key
// or a value of the wrong type makes the whole file unreadable.
#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

#include "Editor/EditorDocument.h"
#include "Platform/SafeFile.h"

class QJsonObject;
class QJsonValue;

struct SessionData {
    struct Doc {
        QUuid id;
        QString kind; // "local", "remote" or "untitled"
        std::optional<QString> path;
        std::optional<QUuid> siteID;
        QString language;
        QString encoding;
        QString lineEnding;
        qint64 selection = 0;
        qint64 scrollLine = 0;
        bool dirty = false;
        std::optional<QList<qint64>> bookmarks;
        std::optional<qint64> untitledNumber;
        // A remote document's server stamp ("remoteStamp"; older sessions have none).
        std::optional<EditorDocument::RemoteStamp> remoteStamp;
        // The version of a local document's file its text was last read from or written to
        // ("fileStamp"; older sessions have none), so that a change made to the file while the
        // program was closed is told as one made while it runs.
        std::optional<SafeFile::Stamp> fileStamp;
        // A local document unsaved only because its file went away ("fileGone", written only
        // when true; older sessions have none).
        bool fileGone = false;
        friend bool operator==(const Doc &, const Doc &) = default;
    };
    struct PaneData {
        QList<QUuid> tabs;
        std::optional<QUuid> active;
        friend bool operator==(const PaneData &, const PaneData &) = default;
    };

    QList<Doc> docs;
    QList<PaneData> panes;
    qint64 activePane = 0;
    QStringList folders;
    std::optional<QString> sidebar;
    double sidebarWidth = 0;
    std::optional<QString> bottom;
    double bottomHeight = 0;
    bool splitVertical = false;

    friend bool operator==(const SessionData &, const SessionData &) = default;

    QByteArray toJson() const;
    // None when the bytes are not a session of this shape.
    static std::optional<SessionData> fromJson(const QByteArray &bytes);

    // The documents whose text the session expects in their backups: the unsaved ones and the
    // untitled ones.
    QSet<QUuid> idsWithBackups() const;
    // Names these documents without unsaved state: a file or remote document as saved (it is
    // read again), an untitled one not at all.
    void forgetUnsavedState(const QSet<QUuid> &ids);

    // Adds an entry kept from an earlier session, with a tab at the end of pane `pane` (the
    // last one when there are fewer), unless a document of the same identifier is named.
    void keep(const Doc &entry, qsizetype pane);

    // "session.json" in the application's support folder.
    static QString filePath();
    // The upper-case hyphenated text of an identifier, without braces.
    static QString uuidText(const QUuid &id);
    // A server stamp as {"size": bytes, "modified": milliseconds since the epoch, left out when
    // unknown}, and back: none for any other shape. The remote cache stores it the same way.
    static QJsonObject stampJson(const EditorDocument::RemoteStamp &stamp);
    static std::optional<EditorDocument::RemoteStamp> stampFromJson(const QJsonValue &value);
    // A local file's stamp as {"size": bytes (-1 when unknown), "modified": nanoseconds since the
    // epoch, "device", "inode" (0 when unknown)}, the last three as decimal text (a JSON number
    // holds integers exactly only to 2^53), and back: none for any other shape.
    static QJsonObject fileStampJson(const SafeFile::Stamp &stamp);
    static std::optional<SafeFile::Stamp> fileStampFromJson(const QJsonValue &value);
};

// An entry of the restored session whose document could not be brought back because its
// backup could not be read, with the index of the pane that showed it.
struct UnrestoredDoc {
    SessionData::Doc entry;
    qsizetype pane = 0;
};
