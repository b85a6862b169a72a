#include "Remote/RemoteCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>
#include <mutex>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Editor/DecodedFile.h"
#include "Platform/Localization.h"
#include "Platform/SafeFile.h"
#include "Platform/SerialQueue.h"
#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteSite.h"
#include "Settings/AppPaths.h"
#include "Workspace/Session.h"

namespace {
constexpr qsizetype nameMax = 255;
constexpr qsizetype keptBytes = 180;
// Writers' files in a site's folder: "%" starts no copy's name.
constexpr char partPrefix[] = "%part-";

QString siteFolder(const QUuid &siteID, const QString &root)
{
    return QDir(root.isEmpty() ? AppPaths::remoteCache() : root).filePath(siteIDText(siteID));
}

QString stampFile(const QUuid &siteID, const QString &remotePath, const QString &root)
{
    return QDir(siteFolder(siteID, root)).filePath(QStringLiteral("%stamps/") + RemoteCache::fileName(remotePath));
}

// Makes `path`, and the folders above it up to `levels` in all, real private folders of the
// user's: a link at one of their names is replaced, never followed.
bool makePrivateFolder(const QString &path, int levels = 1)
{
    QString within = path;
    for (int level = 0; level < levels; ++level)
        within = QFileInfo(within).path();
    return SafeFile::makeOwnFolder(path, within) == 0;
}
// Held from a copy's old stamp going to its new one being written.
std::mutex &turns()
{
    static std::mutex mutex;
    return mutex;
}

void writeStamp(const QString &stampPath, const std::optional<EditorDocument::RemoteStamp> &stamp)
{
    if (stamp && makePrivateFolder(QFileInfo(stampPath).path(), 2))
        SafeFile::writeAtomically(stampPath, QJsonDocument(SessionData::stampJson(*stamp)).toJson(QJsonDocument::Compact), 0600);
}

// The thread of commitLater(): its commits one at a time, in the order given. At the program's
// end it finishes those still waiting before it goes, so an exit leaves no copy half landed.
SerialQueue &committer()
{
    turns(); // its lock outlives the queue, whose last jobs take it
    static SerialQueue queue(QStringLiteral("zudezar.cache"));
    return queue;
}
// Whether anything was ever handed over: until then nothing waits on the queue's thread.
std::atomic<bool> handedOver{false};
}

namespace RemoteCache {

QString fileName(const QString &remotePath)
{
    QString name = remotePath;
    name.replace(QLatin1Char('%'), QStringLiteral("%25"));
    name.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    const QByteArray bytes = QFile::encodeName(name);
    if (bytes.size() <= nameMax)
        return name;
    qsizetype cut = keptBytes;
    // Back up to the first byte of a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    const QByteArray digest =
        QCryptographicHash::hash(RemotePath::toBytes(remotePath), QCryptographicHash::Sha256).toHex();
    return QFile::decodeName(bytes.left(cut)) + QLatin1Char('~') + QString::fromLatin1(digest);
}

QString notesFile(const QUuid &siteID, const QString &root)
{
    return QDir(siteFolder(siteID, root)).filePath(QStringLiteral("%temporaries"));
}

QString downloadNotesFile(const QString &root)
{
    return QDir(root.isEmpty() ? AppPaths::remoteCache() : root).filePath(QStringLiteral("%downloads"));
}

QString filePath(const QUuid &siteID, const QString &remotePath, const QString &root)
{
    return QDir(siteFolder(siteID, root)).filePath(fileName(remotePath));
}

bool write(const QUuid &siteID, const QString &remotePath, const QByteArray &bytes,
           const std::optional<EditorDocument::RemoteStamp> &stamp, const QString &root)
{
    settle();
    if (!makePrivateFolder(siteFolder(siteID, root)))
        return false;
    const QString stampPath = stampFile(siteID, remotePath, root);
    std::lock_guard lock(turns());
    QFile::remove(stampPath);
    if (SafeFile::writeAtomically(filePath(siteID, remotePath, root), bytes, 0600) != 0)
        return false;
    writeStamp(stampPath, stamp);
    return true;
}

Writer::Writer(const QUuid &siteID, const QString &remotePath, const QString &root)
    : siteID_(siteID), remotePath_(remotePath), root_(root)
{
    const QString folder = siteFolder(siteID, root);
    if (makePrivateFolder(folder))
        create(folder);
}

Writer::Writer(Scratch, const QString &folder) : scratch_(true)
{
    create(folder);
}

Writer Writer::scratch(const QString &folder)
{
    return Writer(Scratch{}, folder);
}

void Writer::create(const QString &folder)
{
    // Made and locked while the site's folder is held shared, so a sweep (which holds it alone)
    // finds every part of a running writer locked. Scratch space is never swept (and its folder
    // may be everybody's).
    const int dir = scratch_ ? -1 : ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0)
        ::flock(dir, LOCK_SH);
    // "%" starts no copy's name (each one of a path is escaped), so this names no copy.
    for (int attempt = 0; fd_ < 0 && attempt < 8; ++attempt) {
        temporary_ = QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(partPrefix)
                                                             + QString::number(QRandomGenerator::global()->generate64(), 36)));
        fd_ = ::open(temporary_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    // Held until the part is renamed or removed: a part nobody holds was left by a writer that
    // ended without either (a killed program).
    if (fd_ >= 0)
        ::flock(fd_, LOCK_EX | LOCK_NB);
    if (dir >= 0)
        ::close(dir);
}

void sweepParts(const QUuid &siteID, const QString &root)
{
    const QByteArray folder = QFile::encodeName(siteFolder(siteID, root));
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return;
    // No writer makes a part meanwhile.
    ::flock(dir, LOCK_EX);
    if (DIR *listing = ::fdopendir(::dup(dir))) {
        while (const dirent *entry = ::readdir(listing)) {
            if (std::strncmp(entry->d_name, partPrefix, std::strlen(partPrefix)) != 0)
                continue;
            const int part = ::openat(dir, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (part < 0)
                continue;
            struct stat st;
            if (::fstat(part, &st) == 0 && S_ISREG(st.st_mode) && ::flock(part, LOCK_EX | LOCK_NB) == 0)
                ::unlinkat(dir, entry->d_name, 0);
            ::close(part);
        }
        ::closedir(listing);
    }
    ::close(dir);
}

void sweepAllParts(const QString &root)
{
    const QDir cache(root.isEmpty() ? AppPaths::remoteCache() : root);
    for (const QString &name : cache.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QUuid id = QUuid::fromString(name);
        // Only the folders of sites, named as siteFolder() names them.
        if (!id.isNull() && siteIDText(id) == name)
            sweepParts(id, root);
    }
}

Writer::~Writer()
{
    unmap();
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporary_.constData());
    }
}

void Writer::unmap()
{
    if (map_)
        ::munmap(map_, mapped_);
    map_ = nullptr;
    mapped_ = 0;
}

void Writer::append(QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (fd_ >= 0 && left > 0) {
        const ssize_t wrote = ::write(fd_, data, size_t(left));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            spill();
            break;
        }
        data += wrote;
        left -= wrote;
        size_ += wrote;
    }
    if (fd_ < 0 && left > 0) {
        memory_.append(data, left);
        size_ += left;
    }
}

void Writer::spill()
{
    unmap();
    if (fd_ < 0)
        return;
    memory_.resize(qsizetype(size_));
    qint64 done = 0;
    while (done < size_) {
        const ssize_t got = ::pread(fd_, memory_.data() + done, size_t(size_ - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    ::close(fd_);
    ::unlink(temporary_.constData());
    fd_ = -1;
    // Bytes that cannot be read back would leave a hole in the text: the transfer fails.
    if (done < size_)
        throw RemoteError(L("No se pudo leer la copia local del archivo."));
}

void Writer::rewind()
{
    unmap();
    memory_.clear();
    size_ = 0;
    if (fd_ >= 0 && (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0))
        spill();
}

QString Writer::file() const
{
    return fd_ >= 0 ? QFile::decodeName(temporary_) : QString();
}

QByteArrayView Writer::bytes()
{
    if (fd_ < 0)
        return memory_;
    if (size_ == 0)
        return {};
    if (mapped_ != size_t(size_)) {
        unmap();
        void *map = ::mmap(nullptr, size_t(size_), PROT_READ, MAP_SHARED, fd_, 0);
        if (map == MAP_FAILED) {
            spill();
            return memory_;
        }
        ::madvise(map, size_t(size_), MADV_SEQUENTIAL);
        map_ = map;
        mapped_ = size_t(size_);
    }
    return QByteArrayView(static_cast<const char *>(map_), size_);
}

RemoteFileSystem::Source Writer::source()
{
    auto offset = std::make_shared<qint64>(0);
    RemoteFileSystem::Source source = [this, offset](qsizetype max) {
        const qsizetype n = qsizetype(std::min<qint64>({qint64(max), size_ - *offset, qint64(1) << 20}));
        if (n <= 0)
            return QByteArray();
        if (fd_ < 0) {
            *offset += n;
            return memory_.sliced(qsizetype(*offset - n), n);
        }
        QByteArray piece(n, Qt::Uninitialized);
        qsizetype done = 0;
        while (done < n) {
            const ssize_t got = ::pread(fd_, piece.data() + done, size_t(n - done), off_t(*offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            // A short copy would be sent as the whole file.
            if (got <= 0)
                throw RemoteError(L("No se pudo leer la copia local del archivo."));
            done += got;
        }
        *offset += n;
        return piece;
    };
    source.rewind = [offset] {
        *offset = 0;
        return true;
    };
    return source;
}

bool Writer::commit(const std::optional<EditorDocument::RemoteStamp> &stamp)
{
    unmap();
    if (scratch_)
        return false;
    if (fd_ < 0)
        return write(siteID_, remotePath_, memory_, stamp, root_);
    const bool synced = ::fdatasync(fd_) == 0;
    // The sync above may overlap commits handed over earlier; the renames keep their order. The
    // part stays locked until it has its name.
    settle();
    const bool landed = land(temporary_, synced, filePath(siteID_, remotePath_, root_),
                             stampFile(siteID_, remotePath_, root_), stamp);
    ::close(fd_);
    fd_ = -1;
    return landed;
}

void Writer::commitLater(const std::optional<EditorDocument::RemoteStamp> &stamp)
{
    unmap();
    if (scratch_ || fd_ < 0) {
        commit(stamp);
        return;
    }
    handedOver.store(true, std::memory_order_release);
    committer().async([fd = std::exchange(fd_, -1), temporary = temporary_,
                             target = filePath(siteID_, remotePath_, root_),
                             stampPath = stampFile(siteID_, remotePath_, root_), stamp] {
        const bool synced = ::fdatasync(fd) == 0;
        land(temporary, synced, target, stampPath, stamp);
        ::close(fd);
    });
}

bool Writer::land(const QByteArray &temporary, bool synced, const QString &target, const QString &stampPath,
                  const std::optional<EditorDocument::RemoteStamp> &stamp)
{
    // A copy is never renamed into place before its bytes are on the disk, nor keeps an old stamp.
    std::lock_guard lock(turns());
    QFile::remove(stampPath);
    if (!synced || ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    writeStamp(stampPath, stamp);
    return true;
}

void settle()
{
    if (handedOver.load(std::memory_order_acquire))
        committer().drain();
}

std::optional<EditorDocument::RemoteStamp> readStamp(const QUuid &siteID, const QString &remotePath, const QString &root)
{
    settle();
    const auto result = SafeFile::read(stampFile(siteID, remotePath, root), 4096, false);
    if (!result.ok())
        return std::nullopt;
    return SessionData::stampFromJson(QJsonDocument::fromJson(result.bytes).object());
}

std::optional<QByteArray> read(const QUuid &siteID, const QString &remotePath, const QString &root)
{
    settle();
    const auto result =
        SafeFile::read(filePath(siteID, remotePath, root), DecodedFile::byteLimit(SafeFile::documentLimit()), false);
    if (!result.ok())
        return std::nullopt;
    return result.bytes;
}

DecodedFile decode(const QUuid &siteID, const QString &remotePath, const std::optional<TextEncodingOption> &recorded,
                   const TextCodec::Settings &settings, const QString &root)
{
    settle();
    return DecodedFile::read(filePath(siteID, remotePath, root), recorded, settings, SafeFile::documentLimit(), 0, false);
}

}
