#include "Remote/TemporaryNotes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "Remote/RemoteFileSystem.h"

TemporaryNotes::TemporaryNotes(QString file) : file_(std::move(file)) {}

void TemporaryNotes::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    QFile file(file_);
    // A few names: anything larger is not ours.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1 << 20)
        return;
    for (const QByteArray &line : file.readAll().split('\n')) {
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
    const QString folder = QFileInfo(file_).path();
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder))
            return;
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    QByteArray text;
    for (const QString &path : noted_)
        text += RemotePath::toBytes(path).toBase64() + '\n';
    // Not synced: it only has to outlive the program, not the machine.
    QFile file(file_);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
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
