#include "App/DataFolderLock.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "App/SingleInstance.h"
#include "Platform/SafeFile.h"

namespace {
// Two short lines; anything longer is not ours.
constexpr qint64 maxRecord = 16384;
}

DataFolderLock::DataFolderLock(QString folder)
    : folder_(std::move(folder)), path_(folder_ + QStringLiteral("/instance.lock"))
{
}

DataFolderLock::~DataFolderLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool DataFolderLock::tryLock()
{
    if (locked_)
        return true;
    if (fd_ < 0) {
        // Non-blocking: whatever stands at the name, opening it must not wait.
        fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                     0600);
        if (fd_ < 0)
            return true; // no lock to be had here: the launch runs as before
    }
    // On NFS the kernel turns flock into a lock the server keeps, seen by every client.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EWOULDBLOCK)
            return false;
        return true; // a file system without locks
    }
    locked_ = true;
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    lockedAt_ = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    return true;
}

void DataFolderLock::publish(const QString &socketPath)
{
    if (!locked_ || fd_ < 0)
        return;
    const QByteArray record = hostName() + '\n' + QFile::encodeName(socketPath) + '\n';
    // A reader meanwhile sees an incomplete record and reads again.
    if (::ftruncate(fd_, 0) == 0)
        (void)::pwrite(fd_, record.constData(), size_t(record.size()), 0);
}

int DataFolderLock::removeLeftovers(const QStringList &folders) const
{
    if (!locked_)
        return 0;
    int removed = 0;
    for (const QString &folder : folders)
        removed += SafeFile::removeLeftoversIn(folder, lockedAt_);
    return removed;
}

DataFolderLock::Holder DataFolderLock::holder() const
{
    const SafeFile::ReadResult read = SafeFile::read(path_, maxRecord, false);
    if (!read.ok())
        return {};
    const QList<QByteArray> lines = read.bytes.split('\n');
    // Both lines, each ended by its line feed.
    if (lines.size() != 3 || !lines[2].isEmpty() || lines[0].isEmpty())
        return {};
    return {lines[0], QFile::decodeName(lines[1])};
}

QByteArray DataFolderLock::hostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return QByteArrayLiteral("?");
    return QByteArray(name);
}

DataFolderLock::Claim DataFolderLock::claim(const QString &ownSocket, const QList<QByteArray> &arguments,
                                            const QByteArray &workingFolder, int waitMs)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (tryLock())
            return Claim::own;
        // A socket on another host names nothing reachable from here, even where the same
        // path exists.
        const Holder held = holder();
        if (held.host == hostName() && !held.socketPath.isEmpty() && held.socketPath != ownSocket) {
            SingleInstance running(held.socketPath);
            if (running.handOver(arguments, workingFolder, 2000))
                return Claim::handedOver;
            // It waited for that program's quit: the folder is free once it has ended.
            if (running.metEnding())
                deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return Claim::refused;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}
