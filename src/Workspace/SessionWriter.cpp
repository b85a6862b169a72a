#include "Workspace/SessionWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <future>
#include <mutex>

#include "Editor/EncodedStream.h"
#include "Platform/PathBytes.h"
#include "Platform/SafeFile.h"
#include "Platform/TaskEnd.h"

namespace {

// Backups and the session hold unsaved text: readable by their owner only.
constexpr mode_t privateMode = 0600;

std::mutex faultMutex;
SessionWriter::WriteFault writeFault;

int faultFor(const QString &path)
{
    const std::lock_guard lock(faultMutex);
    return writeFault ? writeFault(path) : SafeFile::ownWriteFault(path);
}

}

void SessionWriter::setWriteFault(WriteFault fault)
{
    const std::lock_guard lock(faultMutex);
    writeFault = std::move(fault);
}

SessionWriter::SessionWriter(QString sessionPath, QString backupsFolder)
    : sessionPath_(std::move(sessionPath)), backupsFolder_(std::move(backupsFolder))
{
}

SessionWriter::~SessionWriter() = default;

QString SessionWriter::backupPath(const QUuid &id) const
{
    return QDir(backupsFolder_).filePath(SessionData::uuidText(id) + QStringLiteral(".txt"));
}

void SessionWriter::adopt(const QSet<QUuid> &ids)
{
    queue_.async([this, ids] { owned_.unite(ids); });
}

void SessionWriter::adoptJournal(const QUuid &id, const SafeFile::Stamp &stamp, qint64 journalBytes)
{
    queue_.async([this, id, stamp, journalBytes] { journals_.insert({id, {stamp, journalBytes}}); });
}

void SessionWriter::discard(std::vector<QUuid> ids)
{
    queue_.async([this, ids = std::move(ids)] {
        for (const QUuid &id : ids) {
            removeBackup(id);
            owned_.remove(id);
        }
    });
}

void SessionWriter::removeBackup(const QUuid &id)
{
    QFile::remove(backupPath(id));
    QFile::remove(BackupJournal::pathFor(backupPath(id)));
    journals_.erase(id);
}

int SessionWriter::writeWhole(const Backup &backup)
{
    // Encoded from the text's pieces a slice at a time as the file takes them: no flat copy of
    // the text and never all of its bytes at once.
    EncodedStream stream(backup.text, TextEncodingOption::utf8(), LineEnding::lf);
    const QString path = backupPath(backup.id);
    journals_.erase(backup.id);
    int error = faultFor(path);
    try {
        if (error == 0)
            error = SafeFile::writeAtomically(path, stream.pieces(), privateMode);
    } catch (const TextCodec::EncodeError &) {
        error = EILSEQ; // text UTF-8 cannot hold (a lone surrogate): the old backup stays
    }
    if (error != 0)
        return error; // the old backup and its journal stay, still one with the other
    // The journal of the text replaced is stale now: it goes, and the next edits start one.
    QFile::remove(BackupJournal::pathFor(path));
    if (const auto stamp = SafeFile::stampOf(path))
        journals_[backup.id] = {*stamp, 0};
    return 0;
}

bool SessionWriter::appendToJournal(const Backup &backup)
{
    const auto it = journals_.find(backup.id);
    if (it == journals_.end())
        return false;
    // Rewritten or removed behind this writer's back: the journal would follow nothing.
    const QString path = backupPath(backup.id);
    const std::optional<SafeFile::Stamp> now = SafeFile::stampOf(path);
    if (!now || *now != it->second.backup)
        return false;
    QByteArray bytes = BackupJournal::records(*backup.edits);
    const bool first = it->second.bytes == 0;
    if (first)
        bytes.prepend(BackupJournal::header(it->second.backup));
    // A journal past an eighth of its text (8 MB at least) is folded into a new whole backup.
    const qint64 limit = std::max<qint64>(qint64(8) << 20, it->second.backup.size / 8);
    if (it->second.bytes + bytes.size() > limit)
        return false;
    const QString journal = BackupJournal::pathFor(path);
    int error = faultFor(journal);
    if (error == 0) {
        const int fd = ::open(PathBytes::toBytes(journal).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (first ? O_TRUNC : O_APPEND), privateMode);
        if (fd < 0) {
            error = errno;
        } else {
            error = SafeFile::writeAll(fd, bytes);
            ::close(fd);
        }
    }
    if (error != 0) {
        journals_.erase(it); // what reached the journal is unknown: the whole text goes next
        return false;
    }
    it->second.bytes += bytes.size();
    return true;
}

void SessionWriter::save(std::vector<Backup> backups, SessionData session, std::function<void(const Result &)> done)
{
    // The backups' texts go before the result is handed back (Platform/TaskEnd.h).
    queue_.async(TaskEnd::handingBack([this, backups = std::move(backups), session = std::move(session),
                                       done = std::move(done)]() mutable -> TaskEnd::Landing {
        const Result result = write(backups, std::move(session));
        if (!done)
            return nullptr;
        return [done = std::move(done), result] { done(result); };
    }));
}

SessionWriter::Result SessionWriter::saveAndWait(std::vector<Backup> backups, SessionData session)
{
    std::promise<Result> promise;
    std::future<Result> future = promise.get_future();
    queue_.async([this, &promise, &backups, &session] { promise.set_value(write(backups, std::move(session))); });
    return future.get();
}

void SessionWriter::wait()
{
    queue_.drain();
}

SessionWriter::Result SessionWriter::write(const std::vector<Backup> &backups, SessionData session)
{
    Result result;
    // The data folder removed while the program runs (by hand, by a cleaner) is made again
    // before the next write, owner only as at start; the backups go only into a real folder of
    // the user's, never through a link at its name.
    (void)SafeFile::makePrivateFolders(QFileInfo(sessionPath_).path());
    (void)SafeFile::makeOwnFolder(backupsFolder_);
    for (const Backup &backup : backups) {
        if (backup.ifMissing && QFile::exists(backupPath(backup.id)))
            continue;
        const int error = backup.edits && appendToJournal(backup) ? 0 : writeWhole(backup);
        if (error == 0) {
            owned_.insert(backup.id);
            result.written.insert(backup.id);
        } else {
            result.failed.insert(backup.id, error);
        }
    }
    // Every backup the session names must be on disk, written now or by an earlier save.
    for (const QUuid &id : session.idsWithBackups())
        if (!QFile::exists(backupPath(id)))
            result.missing.insert(id);
    session.forgetUnsavedState(result.missing);

    result.sessionError = faultFor(sessionPath_);
    if (result.sessionError == 0)
        result.sessionError = SafeFile::writeAtomically(sessionPath_, session.toJson(), privateMode);
    result.sessionWritten = result.sessionError == 0;
    if (!result.sessionWritten)
        return result; // the session on disk still names what it named: keep every backup
    const QSet<QUuid> named = session.idsWithBackups();
    for (auto it = owned_.begin(); it != owned_.end();) {
        if (named.contains(*it)) {
            ++it;
            continue;
        }
        removeBackup(*it);
        it = owned_.erase(it);
    }
    return result;
}
