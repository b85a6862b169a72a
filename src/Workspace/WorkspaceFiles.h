#pragma once
// What opening, saving, the file commands and the session need from outside the model: the
// open and save panels, the desktop's file viewer and printing (FilePanels, replaced by tests),
// the Git model and the connection manager (FileServices, filled in by those subsystems when
// they start). No widget header here.
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>

#include "Editor/DecodedFile.h"
#include "Editor/EditorDocument.h"
#include "Editor/TextEncoding.h"
#include "Platform/SafeFile.h"

class FilePanels
{
public:
    struct OpenOptions {
        QString message;
        bool files = true;
        bool folders = false;
        bool multiple = true;
        bool showHidden = false;
        QString acceptLabel; // the confirming button's text; empty: the panel's own
        QString directory;   // where the panel starts; empty: the panel's own choice
        QString nameFilter;  // e.g. "XML (*.xml)"; empty: every file
    };
    struct SaveOptions {
        QString proposedName;
        QString directory; // empty: the panel's own choice
        bool showHidden = false;
    };

    virtual ~FilePanels() = default;
    // The chosen paths; empty when cancelled.
    virtual QStringList chooseToOpen(const OpenOptions &options) = 0;
    // The chosen path; none when cancelled.
    virtual std::optional<QString> chooseToSave(const SaveOptions &options) = 0;
    // Shows the file selected in the desktop's file manager.
    virtual void reveal(const QString &path) = 0;
    // Prints plain text under a job title (the print dialog first).
    virtual void print(const QString &title, const QString &text) = 0;

    // The program's panels (Qt dialogs) unless a replacement is installed.
    static FilePanels &shared();
    // Installs a replacement (tests); nullptr goes back to the program's panels.
    static void setShared(FilePanels *panels);
};

// Calls into the Git model and the connection manager. An empty hook means that subsystem is
// absent: nothing is told, no remote site is known and no remote document is uploaded.
struct FileServices {
    // Git: a local file was written (drops cached index text, automatic upload, refresh).
    std::function<void(const QString &path)> fileSaved;
    // Git: the project folders or the restored documents changed.
    std::function<void()> repositoryChanged;

    // Connection manager: starts uploading a remote document and reports on its own; false
    // when nothing was started (the site is gone, the encoding question was declined). `done`
    // (may be empty) gets, on the main thread, whether the server now holds the text.
    std::function<bool(EditorDocument &document, std::function<void(bool uploaded)> done)> upload;
    // Connection manager: downloads a remote document again, with an encoding or guessing.
    std::function<void(EditorDocument &document, const RemoteRef &ref, const std::optional<TextEncodingOption> &encoding)>
        reloadRemote;
    // Connection manager: whether the site store knows the site.
    std::function<bool(const QUuid &siteID)> siteExists;
    // Connection manager: its local copy of a remote file as text, decoded in `recorded` (the
    // encoding its document had), guessed only without one; `file` tells a copy absent,
    // unreadable or too large.
    std::function<DecodedFile(const RemoteRef &ref, const std::optional<TextEncodingOption> &recorded)> cachedRemoteText;
    // Connection manager: the server's stamp of that copy, none when not known.
    std::function<std::optional<EditorDocument::RemoteStamp>(const RemoteRef &ref)> cachedRemoteStamp;

    static FileServices &shared();
};

// How opening treats a local file, shared by the session restore and reloading.
namespace LocalFiles {
// The refusals of a file over the size limit (to open it, or to compare with it) and of one that
// cannot be read (`error` the errno of the failed read, 0 when unknown: the file is asked again).
void reportTooLarge(const QString &path, qint64 size);
void reportTooLargeToCompare(const QString &path, qint64 size);
void reportUnreadable(const QString &path, int error);
// What kept a file from being read, by its real cause: gone meanwhile, a file of the system
// without a size (/proc), another program writing it, no permission, an input error.
void reportReadFailure(const QString &path, const SafeFile::ReadResult &read);
// What kept `path` from being reached (stat failed with `error`, not for its absence): a folder
// on the way this user may not enter, a loop of links, anything else by its system text.
void reportNotReached(const QString &path, int error);
// A file this user cannot write makes the document read-only, with the status "Solo lectura".
void applyWritability(EditorDocument &document, const QString &path);
}
