#pragma once
// Writes the backups of unsaved text and then "session.json" on a worker thread of its own,
// one save after the other, so that a large document's backup never holds up the window and
// the session on disk never names a backup that is not there:
//   1. the backups given (texts changed since their last write) are written;
//   2. a document whose backup could not be written and is not on disk either is named in the
//      session without its unsaved state (an older backup that is still there keeps holding
//      its text and stays named);
//   3. the session is written;
//   4. once it is on disk, the backups this run wrote or restored from and that it no longer
//      names are removed. Backups of an earlier run that were never read stay.
// A backup given with the edits made since the one before it is appended to that backup's
// journal (BackupJournal) when this writer wrote that backup and it is still the file on disk,
// and the journal stays small beside it; otherwise the whole text is written and the journal,
// stale then, goes.
#include <QHash>
#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <vector>

#include "Platform/SerialQueue.h"
#include "Text/TextSnapshot.h"
#include "Workspace/BackupJournal.h"
#include "Workspace/Session.h"

class SessionWriter
{
public:
    struct Backup {
        QUuid id;
        TextSnapshot text;
        qint64 version = 0; // the document's edit version the text belongs to
        // The text is the one its backup already holds: written only when that file is gone
        // (the data folder removed while the program runs).
        bool ifMissing = false;
        // The edits from the text of the backup given before this one for the document, in
        // order: appended to its journal when that can be done.
        std::optional<std::vector<BackupJournal::Edit>> edits = std::nullopt;
    };
    struct Result {
        QHash<QUuid, int> failed; // backups that could not be written, each with the errno of its write
        QSet<QUuid> missing; // named backups neither written nor on disk: their entries lost the unsaved state
        QSet<QUuid> written; // backups written (or journals appended to) by this save
        bool sessionWritten = false;
        int sessionError = 0; // the errno of the session's write when it failed
        bool complete() const { return sessionWritten && failed.isEmpty() && missing.isEmpty(); }
    };

    SessionWriter(QString sessionPath, QString backupsFolder);
    ~SessionWriter(); // finishes what is queued

    // Backups read at launch: this run's to remove once no session needs them.
    void adopt(const QSet<QUuid> &ids);
    // Backups read at launch whose journal was taken whole (or that had none): the next edits
    // of their texts append to that journal, as long as the backup is still the one read
    // (`stamp`), instead of rewriting the whole text. `journalBytes` is the journal's length
    // then, 0 when there was none.
    void adoptJournal(const QUuid &id, const SafeFile::Stamp &stamp, qint64 journalBytes);
    // Removes documents' backups, after any write of them still queued: one job for them all,
    // so closing thousands wakes the writer once.
    void discard(std::vector<QUuid> ids);
    // Queues a save; `done` runs on the main thread afterwards.
    void save(std::vector<Backup> backups, SessionData session, std::function<void(const Result &)> done);
    // Queues a save and waits for it.
    Result saveAndWait(std::vector<Backup> backups, SessionData session);
    // Waits for every queued save.
    void wait();

    QString backupPath(const QUuid &id) const;

    // Stands in for a disk that refuses writes (tests): answers the errno the write of `path`
    // fails with, 0 to write it. Applies to every writer; an empty one removes it. Any thread.
    using WriteFault = std::function<int(const QString &path)>;
    static void setWriteFault(WriteFault fault);

private:
    Result write(const std::vector<Backup> &backups, SessionData session);

    QString sessionPath_;
    QString backupsFolder_;
    // Writes the whole text; answers the errno.
    int writeWhole(const Backup &backup);
    // Appends the edits to the journal of the backup this writer wrote last; false when that
    // cannot be done (then the whole text is written).
    bool appendToJournal(const Backup &backup);
    void removeBackup(const QUuid &id);

    QSet<QUuid> owned_; // worker thread only
    // The backups this writer wrote, as written, with the bytes of their journals (worker only).
    struct Journal {
        SafeFile::Stamp backup;
        qint64 bytes = 0;
    };
    std::map<QUuid, Journal> journals_;
    SerialQueue queue_{QStringLiteral("zudezar.session")};
};
