#include "Settings/RunFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/OwnerCheck.h"
#include "Platform/TempFolder.h"

namespace {

// Not "zudezar-<uid>-": the single instance's socket folder has that name, and a start would take
// a running program's for an ended run's.
QString prefix()
{
    return QStringLiteral("zudezar-data-") + QString::number(::geteuid()) + QLatin1Char('-');
}

// The descriptors of this process's own run folders, held until it ends.
std::mutex heldMutex;
std::vector<int> &ownLocks()
{
    static std::vector<int> fds;
    return fds;
}

int openFolder(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

int lock(int fd, int how)
{
    while (::flock(fd, how) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

}

namespace RunFolders {

QStringList bases()
{
    QStringList out;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && OwnerCheck::privateFolderRefusal(runtime, ::geteuid()).isEmpty())
        out << QDir::cleanPath(runtime);
    const QString temporary = QDir::cleanPath(TempFolder::path());
    if (!out.contains(temporary))
        out << temporary;
    return out;
}

QString make(const QString &base)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Nobody else may rename or enter what mkdtemp makes.
        QByteArray pattern = QFile::encodeName(base + QLatin1Char('/') + prefix()) + "XXXXXX";
        if (!::mkdtemp(pattern.data()))
            return {};
        const QString path = QFile::decodeName(pattern);
        const int fd = openFolder(path);
        if (fd < 0)
            continue; // removed meanwhile by a start that took it for an ended run's
        struct stat st;
        if (lock(fd, LOCK_EX) != 0 || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        const std::lock_guard guard(heldMutex);
        ownLocks().push_back(fd);
        return path;
    }
    return {};
}

Held &Held::operator=(Held &&other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Held::~Held()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool Held::remove()
{
    // QDir removes a link inside as a link, never what it leads to.
    QDir(path_).removeRecursively();
    return !QFileInfo::exists(path_) && !QFileInfo(path_).isSymLink();
}

std::vector<Held> ended(const QStringList &bases, const QString &except)
{
    static const QRegularExpression name(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(prefix()) + QStringLiteral("[A-Za-z0-9]{6}")));
    std::vector<Held> out;
    const QString own = QDir::cleanPath(except);
    for (const QString &base : bases) {
        const QStringList entries = QDir(base).entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            if (!name.match(entry).hasMatch())
                continue;
            const QString path = QDir::cleanPath(base + QLatin1Char('/') + entry);
            if (path == own || QFileInfo(path).isSymLink()
                || !OwnerCheck::privateFolderRefusal(path, ::geteuid()).isEmpty())
                continue;
            const int fd = openFolder(path);
            if (fd < 0)
                continue;
            struct stat st;
            if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || lock(fd, LOCK_EX | LOCK_NB) != 0) {
                ::close(fd); // in use by a run still going
                continue;
            }
            out.emplace_back(path, fd);
        }
    }
    return out;
}

}
