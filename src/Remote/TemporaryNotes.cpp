#include "Remote/TemporaryNotes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Platform/FileWrites.h"
#include "Platform/SafeFile.h"
#include "Platform/WriteRetry.h"
#include "Remote/RemoteFileSystem.h"

TemporaryNotes::TemporaryNotes(QString file) : file_(std::move(file)) {}

TemporaryNotes::~TemporaryNotes()
{
    WriteRetry::forget(QStringLiteral("notes ") + file_);
}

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
    const QString key = QStringLiteral("notes ") + file_;
    if (noted_.isEmpty()) {
        QFile::remove(file_);
        WriteRetry::landed(key);
        return;
    }
    QByteArray text;
    for (const QString &path : noted_)
        text += RemotePath::toBytes(path).toBase64() + '\n';
    // Whole or not at all, as every file of the program's own: a kill or a full disk in the
    // middle leaves the notes before it, never an empty file that forgets every name.
    int error = SafeFile::makeOwnFolder(QFileInfo(file_).path());
    if (error == 0)
        error = SafeFile::writeAtomically(file_, text, 0600);
    if (error == 0) {
        WriteRetry::landed(key);
        return;
    }
    // Tried again on its own with the names noted then: a name no note keeps is a temporary
    // the next connection cannot clear.
    WriteRetry::failed(key, error, [weak = weak_from_this()] {
        // A write syncs: on the files' queue, never on the main thread.
        FileWrites::queue([weak] {
            if (const auto notes = weak.lock()) {
                QMutexLocker locker(&notes->lock_);
                notes->save();
            }
        });
    });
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
