#include "Remote/TemporaryNotes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Platform/SafeFile.h"
#include "Remote/RemoteFileSystem.h"

TemporaryNotes::TemporaryNotes(QString file) : file_(std::move(file)) {}

void TemporaryNotes::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    // A few names: anything larger is not ours, and a pipe at the name must not hold the read.
    const SafeFile::ReadResult read = SafeFile::read(file_, 1 << 20, false);
    if (!read.ok())
        return;
    for (const QByteArray &line : read.bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        const auto decoded = QByteArray::fromBase64Encoding(line, QByteArray::AbortOnBase64DecodingErrors);
        if (decoded && !decoded.decoded.isEmpty())
            noted_ << RemotePath::fromBytes(decoded.decoded);
    }
}

void TemporaryNotes::save()
{
    if (noted_.isEmpty()) {
        QFile::remove(file_);
        return;
    }
    QByteArray text;
    for (const QString &path : noted_)
        text += RemotePath::toBytes(path).toBase64() + '\n';
    // Whole or not at all, as every file of the program's own: a kill or a full disk in the
    // middle leaves the notes before it, never an empty file that forgets every name.
    if (SafeFile::makeOwnFolder(QFileInfo(file_).path()) == 0)
        (void)SafeFile::writeAtomically(file_, text, 0600);
}

void TemporaryNotes::add(const QString &path)
{
    QMutexLocker locker(&lock_);
    load();
    inFlight_.insert(path);
    if (!noted_.contains(path)) {
        noted_ << path;
        save();
    }
}

void TemporaryNotes::settle(const QString &path, bool gone)
{
    QMutexLocker locker(&lock_);
    load();
    inFlight_.remove(path);
    if (gone && noted_.removeAll(path) > 0)
        save();
}

QStringList TemporaryNotes::take()
{
    QMutexLocker locker(&lock_);
    load();
    QStringList taken;
    QStringList kept;
    for (const QString &path : std::as_const(noted_))
        (inFlight_.contains(path) ? kept : taken) << path;
    if (!taken.isEmpty()) {
        noted_ = kept;
        save();
    }
    return taken;
}
