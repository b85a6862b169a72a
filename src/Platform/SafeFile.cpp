#include "Platform/SafeFile.h"
#include "Platform/SafeFilePieces.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <map>
#include <vector>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/PathBytes.h"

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

std::atomic<qint64> limit{maxDocumentSize};

}

qint64 documentLimit()
{
    return limit.load(std::memory_order_relaxed);
}

void setDocumentLimit(qint64 bytes)
{
    limit.store(bytes, std::memory_order_relaxed);
}

qint64 Pieces::read(qint64 offset, char *into, qint64 max)
{
    if (error_ || beyond_ >= 0 || offset < 0)
        return -1;
    // One byte past the limit is asked for, to tell a file that grew past it.
    max = std::min(max, maxSize_ + 1 - offset);
    qint64 done = 0;
    while (done < max) {
        const ssize_t n = ::pread(fd_, into + done, size_t(std::min<qint64>(max - done, qint64(1) << 30)), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error_ = errno;
            return -1;
        }
        if (n == 0) {
            end_ = offset + done;
            break;
        }
        done += n;
    }
    if (offset + done > maxSize_) {
        beyond_ = offset + done;
        return -1;
    }
    return done;
}

ReadResult readPieces(const QString &path, const std::function<void(Pieces &)> &consume, qint64 maxSize, bool followLinks)
{
    // O_NONBLOCK: opening a pipe with no writer would wait for one.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
    const int fd = ::open(PathBytes::toBytes(path).constData(), flags);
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

    Pieces file(fd, qint64(before.st_size), maxSize);
    consume(file);
    if (file.beyond_ >= 0) {
        ReadResult r = failed(ReadStatus::tooLarge);
        r.stamp = stampFrom(before);
        r.stamp.size = file.beyond_;
        return r;
    }
    if (file.error_)
        return failed(ReadStatus::unreadable, file.error_);

    struct stat after;
    if (::fstat(fd, &after) != 0)
        return failed(ReadStatus::unreadable, errno);
    ReadResult r;
    r.stamp = stampFrom(after);
    // Another program writing meanwhile moves the size or the date; bytes that end elsewhere
    // than the file now ends are not all of one version either.
    if (stampFrom(before) != r.stamp || (file.end_ >= 0 && file.end_ != qint64(after.st_size))) {
        r.status = ReadStatus::changing;
        return r;
    }
    r.status = ReadStatus::ok;
    return r;
}

ReadResult readPiecesSettled(const QString &path, const std::function<void(Pieces &)> &consume, qint64 maxSize,
                             bool followLinks)
{
    ReadResult r;
    for (int attempt = 0; attempt < 3; ++attempt) {
        r = readPieces(path, consume, maxSize, followLinks);
        if (r.status != ReadStatus::changing)
            break;
    }
    return r;
}

ReadResult read(const QString &path, qint64 maxSize, bool followLinks)
{
    QByteArray bytes;
    ReadResult r = readPieces(path, [&](Pieces &file) {
        // One byte more than announced, so that a file growing meanwhile shows without a resize.
        bytes.resize(qsizetype(file.size()) + 1);
        qsizetype done = 0;
        for (;;) {
            if (done == bytes.size())
                bytes.resize(std::min<qsizetype>(maxSize + 1, std::max<qsizetype>(done * 2, 4096)));
            const qint64 n = file.read(done, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                break;
            done += qsizetype(n);
        }
        bytes.truncate(done);
    }, maxSize, followLinks);
    if (r.ok())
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
    if (::stat(PathBytes::toBytes(path).constData(), &st) != 0)
        return std::nullopt;
    return stampFrom(st);
}

namespace {

QByteArray directoryOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// The file a path finally names: symbolic links are followed (a dangling link names its
// missing target). Answers 0 or the errno that stopped it.
int resolveLinks(QByteArray &path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return 0;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n < 0)
            return errno;
        target.truncate(n);
        path = target.startsWith('/') ? target : directoryOf(path) + '/' + target;
    }
    return ELOOP;
}

// The pieces one after the other, not copied: they must outlive the writing.
PieceSource piecesOf(const std::vector<QByteArrayView> &pieces)
{
    return [pieces, k = size_t(0)](QByteArray &bytes) mutable {
        if (k == pieces.size())
            return false;
        bytes = QByteArray::fromRawData(pieces[k].data(), pieces[k].size());
        ++k;
        return true;
    };
}

// Temporaries: "." + the target's name cut to `keptBytes` + `mark` + a random number in base 36
// (at most 13 digits for 64 bits).
constexpr qsizetype keptBytes = 120;
constexpr char mark[] = ".zz-";
constexpr qsizetype markBytes = sizeof mark - 1;
constexpr qsizetype maxRandomDigits = 13;

qint64 now()
{
    struct timespec ts {};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

const qint64 started = now();

// The temporaries this process is filling now (by name: their random part makes a name
// unique), and the targets whose leftovers were looked for in this run. Never destroyed: a
// worker may still write while the program ends.
struct Writes {
    std::mutex mutex;
    QSet<QByteArray> filling;
    QSet<QByteArray> swept;
};
Writes &writes()
{
    static Writes *w = new Writes;
    return *w;
}

// Holds a temporary's name for as long as its write runs.
class Filling
{
public:
    // False when this process already fills a file of that name.
    bool hold(const QByteArray &name)
    {
        const std::lock_guard lock(writes().mutex);
        if (writes().filling.contains(name))
            return false;
        release();
        writes().filling.insert(name);
        name_ = name;
        return true;
    }
    void drop()
    {
        const std::lock_guard lock(writes().mutex);
        release();
    }
    ~Filling() { drop(); }

private:
    void release()
    {
        if (!name_.isEmpty())
            writes().filling.remove(name_);
        name_.clear();
    }
    QByteArray name_;
};

bool isRandomPart(QByteArrayView digits)
{
    if (digits.isEmpty() || digits.size() > maxRandomDigits)
        return false;
    return std::all_of(digits.begin(), digits.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// Whether `entry` names a temporary of a target whose name cut to `keptBytes` is `stem`.
bool isTemporaryOf(QByteArrayView entry, QByteArrayView stem)
{
    const qsizetype head = 1 + stem.size() + markBytes;
    return entry.size() > head && entry.at(0) == '.' && entry.sliced(1, stem.size()) == stem
        && entry.sliced(1 + stem.size(), markBytes) == QByteArrayView(mark) && isRandomPart(entry.sliced(head));
}

// Whether `entry` names a temporary of any target.
bool isTemporary(QByteArrayView entry)
{
    const qsizetype at = entry.lastIndexOf(QByteArrayView(mark));
    return at > 1 && entry.at(0) == '.' && isRandomPart(entry.sliced(at + markBytes));
}

// The names in the folder open as `fd`.
std::vector<QByteArray> listNames(int fd)
{
    std::vector<QByteArray> names;
    const int own = ::dup(fd);
    DIR *dir = own < 0 ? nullptr : ::fdopendir(own);
    if (!dir) {
        if (own >= 0)
            ::close(own);
        return names;
    }
    while (const struct dirent *entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

// The listings a ListingScope of this thread keeps, by folder.
thread_local std::map<QByteArray, std::vector<QByteArray>> *scopeListings = nullptr;

// Removes the entries of `folder` that `isLeftover` picks, when they are regular files of
// this user last modified before `before` that no write of this process fills. `keep` sees
// every entry first and may veto the whole sweep.
int sweep(const QByteArray &folder, const std::function<bool(QByteArrayView)> &isLeftover, qint64 before,
          const std::function<bool(QByteArrayView)> &keep = {})
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    std::vector<QByteArray> listed;
    std::vector<QByteArray> *names = &listed;
    if (scopeListings) {
        auto at = scopeListings->find(folder);
        if (at == scopeListings->end())
            at = scopeListings->emplace(folder, listNames(fd)).first;
        names = &at->second;
    } else {
        listed = listNames(fd);
    }
    std::vector<QByteArray> found;
    bool vetoed = false;
    for (const QByteArray &name : *names) {
        if (keep && keep(name))
            vetoed = true;
        if (vetoed || !isLeftover(name))
            continue;
        struct stat st;
        if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::geteuid() && stampFrom(st).modified < before)
            found.push_back(name);
    }
    int removed = 0;
    if (!vetoed) {
        for (const QByteArray &name : found) {
            const std::lock_guard lock(writes().mutex);
            if (!writes().filling.contains(name) && ::unlinkat(fd, name.constData(), 0) == 0)
                ++removed;
        }
        if (names != &listed && !found.empty())
            std::erase_if(*names, [&found](const QByteArray &name) { return std::find(found.begin(), found.end(), name) != found.end(); });
    }
    ::close(fd);
    return removed;
}

// removeLeftoversOf() for a target whose links are followed already.
int sweepOnce(const QByteArray &target)
{
    {
        const std::lock_guard lock(writes().mutex);
        if (writes().swept.contains(target))
            return 0;
        writes().swept.insert(target);
    }
    const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
    if (name.isEmpty())
        return 0;
    const QByteArray stem = name.left(keptBytes);
    std::function<bool(QByteArrayView)> keep;
    if (name.size() > keptBytes)
        keep = [&name, &stem](QByteArrayView entry) {
            // Another file whose name begins alike: the leftovers may be its own.
            return entry != QByteArrayView(name) && entry.size() >= stem.size() && entry.first(stem.size()) == stem;
        };
    return sweep(directoryOf(target), [&stem](QByteArrayView entry) { return isTemporaryOf(entry, stem); }, started, keep);
}

int writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(std::min<qsizetype>(size, qsizetype(1) << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        data += n;
        size -= n;
    }
    return 0;
}

// Writes the pieces to a new file beside `target` and renames it over `target`, so that the
// file is either the old one or the new one, never a mix. With `old` the new file takes the
// old one's owner and mode first; else it is created with `mode` (less the umask). Answers 0
// or the errno of the step that failed; on failure nothing is left behind.
int writeBeside(const QByteArray &target, const PieceSource &next, mode_t mode, const struct stat *old, Stamp *written,
                const TemporaryMade &made = {})
{
    const QByteArray folder = directoryOf(target);
    // Part of the name only: the whole one and a suffix might pass the length limit of a name.
    const QByteArray name = target.mid(target.lastIndexOf('/') + 1).left(keptBytes);
    QByteArray temp;
    int fd = -1;
    // Held from before the file exists until it is renamed or removed: no sweep takes it.
    Filling filling;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        const QByteArray own = '.' + name + mark + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        if (!filling.hold(own))
            continue;
        temp = folder + '/' + own;
        // An old file's copy starts private until it has the old file's mode.
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old ? 0600 : mode);
        if (fd < 0) {
            const int error = errno;
            filling.drop();
            if (error != EEXIST)
                return error;
        }
    }
    if (fd < 0)
        return EEXIST;
    if (made)
        made(temp);
    int error = 0;
    try {
        QByteArray bytes;
        while (!error && next(bytes))
            error = writeAll(fd, bytes.constData(), bytes.size());
    } catch (...) {
        // The source failed (a text the encoding cannot hold): the old file stays as it was.
        ::close(fd);
        ::unlink(temp.constData());
        throw;
    }
    if (!error && old) {
        // After the write and in this order, since writing and a new owner both clear the
        // set-id bits that the mode restores. Only root may give a file away; anyone may keep
        // a group they belong to. All of it happens before the file takes the old one's place.
        if (::fchown(fd, old->st_uid, old->st_gid) != 0)
            (void)::fchown(fd, uid_t(-1), old->st_gid);
        (void)::fchmod(fd, old->st_mode & 07777);
    }
    if (!error && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    // What was written, as the baseline of outside changes; the rename keeps all of it.
    struct stat st;
    if (!error && written && ::fstat(fd, &st) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temp.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temp.constData());
        return error;
    }
    if (written)
        *written = stampFrom(st);
    // Make the rename itself durable; a folder that cannot be synced is no failure.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    filling.drop();
    sweepOnce(target);
    return 0;
}

}

qint64 processStart()
{
    return started;
}

ListingScope::ListingScope()
{
    if (!scopeListings) {
        scopeListings = new std::map<QByteArray, std::vector<QByteArray>>;
        owner_ = true;
    }
}

ListingScope::~ListingScope()
{
    if (owner_) {
        delete scopeListings;
        scopeListings = nullptr;
    }
}

int removeLeftoversOf(const QString &path)
{
    QByteArray target = PathBytes::toBytes(path);
    if (resolveLinks(target) != 0)
        return 0;
    return sweepOnce(target);
}

int removeLeftoversIn(const QString &folder, qint64 before)
{
    return sweep(PathBytes::toBytes(folder), isTemporary, before);
}

int writeAtomically(const QString &path, const QByteArray &bytes, mode_t mode)
{
    return writeAtomically(path, piecesOf({QByteArrayView(bytes)}), mode);
}

int writeAtomically(const QString &path, const PieceSource &next, mode_t mode)
{
    return writeBeside(PathBytes::toBytes(path), next, mode, nullptr, nullptr);
}

Replaced replaceContents(const QString &path, const std::vector<QByteArrayView> &pieces, const TemporaryMade &made)
{
    return replaceContents(path, piecesOf(pieces), made);
}

Replaced replaceContents(const QString &path, const PieceSource &next, const TemporaryMade &made)
{
    Replaced result;
    QByteArray target = PathBytes::toBytes(path);
    result.error = resolveLinks(target);
    result.target = PathBytes::fromBytes(target);
    if (result.error)
        return result;
    struct stat old;
    const bool existed = ::stat(target.constData(), &old) == 0;
    // A folder, pipe, device or socket would be replaced by a regular file.
    if (existed && !S_ISREG(old.st_mode)) {
        result.notRegular = true;
        return result;
    }
    result.error = writeBeside(target, next, 0666, existed ? &old : nullptr, &result.stamp, made);
    return result;
}

}
