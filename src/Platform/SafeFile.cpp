#include "Platform/SafeFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

Stamp stampFrom(const struct stat &st)
{
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, quint64(st.st_dev),
            quint64(st.st_ino)};
}

ReadResult failed(ReadStatus status, int error = 0)
{
    ReadResult r;
    r.status = status;
    r.error = error;
    return r;
}

}

ReadResult read(const QString &path, qint64 maxSize, bool followLinks)
{
    // O_NONBLOCK: opening a pipe with no writer would wait for one.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return failed(ReadStatus::missing, error);
        if (error == ELOOP && !followLinks)
            return failed(ReadStatus::notRegular, error);
        if (error == ENXIO) // a socket, or a pipe refused for another reason
            return failed(ReadStatus::notRegular, error);
        return failed(ReadStatus::unreadable, error);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat before;
    if (::fstat(fd, &before) != 0)
        return failed(ReadStatus::unreadable, errno);
    if (!S_ISREG(before.st_mode))
        return failed(ReadStatus::notRegular);
    if (before.st_size > maxSize) {
        ReadResult r = failed(ReadStatus::tooLarge);
        r.stamp = stampFrom(before);
        return r;
    }

    QByteArray bytes;
    // One byte more than announced, so that a file growing meanwhile shows without a resize.
    bytes.resize(qsizetype(before.st_size) + 1);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > maxSize) {
                ReadResult r = failed(ReadStatus::tooLarge);
                r.stamp = stampFrom(before);
                r.stamp.size = done;
                return r;
            }
            bytes.resize(std::min<qsizetype>(maxSize + 1, std::max<qsizetype>(done * 2, 4096)));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed(ReadStatus::unreadable, errno);
        }
        if (n == 0)
            break;
        done += n;
    }
    bytes.truncate(done);

    struct stat after;
    if (::fstat(fd, &after) != 0)
        return failed(ReadStatus::unreadable, errno);
    ReadResult r;
    r.stamp = stampFrom(after);
    const Stamp first = stampFrom(before);
    // Another program writing meanwhile moves the size or the date; bytes that are not the
    // size the file now has are not all of one version either.
    if (first != r.stamp || done != qsizetype(after.st_size)) {
        r.status = ReadStatus::changing;
        return r;
    }
    r.status = ReadStatus::ok;
    r.bytes = std::move(bytes);
    return r;
}

ReadResult readSettled(const QString &path, qint64 maxSize, bool followLinks)
{
    ReadResult r;
    for (int attempt = 0; attempt < 3; ++attempt) {
        r = read(path, maxSize, followLinks);
        if (r.status != ReadStatus::changing)
            break;
    }
    return r;
}

std::optional<Stamp> stampOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return stampFrom(st);
}

int writeAtomically(const QString &path, const QByteArray &bytes, mode_t mode)
{
    const QByteArray target = QFile::encodeName(path);
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    // Part of the name only: the whole one and a suffix might pass the length limit of a name.
    const QByteArray name = target.mid(slash + 1).left(120);
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "/." + name + ".zz-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    int error = 0;
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        done += n;
    }
    if (!error && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temp.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temp.constData());
        return error;
    }
    // Make the rename itself durable; a folder that cannot be synced is no failure.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return 0;
}

}
