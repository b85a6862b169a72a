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
#include <limits>
#include <map>
#include <vector>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "Platform/InPlaceRecovery.h"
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

void Pieces::narrowTo(qint64 maxSize)
{
    maxSize_ = std::min(maxSize_, maxSize);
    if (size_ > maxSize_ && beyond_ < 0)
        beyond_ = size_;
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

bool sameVersion(const Stamp &known, const Stamp &now)
{
    return known.modified == now.modified && (known.size < 0 || known.size == now.size)
        && (known.inode == 0 || (known.inode == now.inode && known.device == now.device));
}

namespace {

QByteArray directoryOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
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

// Temporaries: "." + the target's name cut to `keptBytes` + `mark` + `randomDigits` random
// digits in base 36 + `checkDigits` digits that follow from the cut name and the random part.
// Earlier versions wrote 1 to `oldMaxDigits` random digits and no check.
constexpr qsizetype keptBytes = 120;
constexpr char mark[] = ".zz-";
constexpr qsizetype markBytes = sizeof mark - 1;
constexpr qsizetype randomDigits = 16;
constexpr qsizetype checkDigits = 6;
constexpr qsizetype oldMaxDigits = 13;
constexpr char digits36[] = "0123456789abcdefghijklmnopqrstuvwxyz";

bool isDigit36(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

// A hash (FNV-1a) of the cut name and the random part, in base 36: a name that merely looks
// like a temporary's (a user's ".notes.txt.zz-draft") has it right once in two billion.
QByteArray checkOf(QByteArrayView stem, QByteArrayView random)
{
    quint64 hash = 14695981039346656037ull;
    const auto add = [&hash](QByteArrayView bytes) {
        for (const char c : bytes) {
            hash ^= quint8(c);
            hash *= 1099511628211ull;
        }
    };
    add(stem);
    add("/");
    add(random);
    QByteArray digits(checkDigits, '0');
    for (qsizetype i = checkDigits - 1; i >= 0; --i) {
        digits[i] = digits36[hash % 36];
        hash /= 36;
    }
    return digits;
}

QByteArray randomPart()
{
    QByteArray random(randomDigits, '0');
    for (char &c : random)
        c = digits36[QRandomGenerator::global()->bounded(36)];
    return random;
}

QByteArray temporaryName(QByteArrayView stem)
{
    const QByteArray random = randomPart();
    return '.' + stem.toByteArray() + mark + random + checkOf(stem, random);
}

// Whether `tail`, what follows the mark, is a random part with its check for `stem`.
bool isOwnTail(QByteArrayView stem, QByteArrayView tail)
{
    return tail.size() == randomDigits + checkDigits && std::all_of(tail.begin(), tail.end(), isDigit36)
        && tail.sliced(randomDigits) == QByteArrayView(checkOf(stem, tail.first(randomDigits)));
}

qint64 now()
{
    struct timespec ts {};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

const qint64 started = now();

std::atomic<bool> unnamedAllowed{true};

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

// Whether `entry` names a temporary of a target whose name cut to `keptBytes` is `stem`.
bool isTemporaryOf(QByteArrayView entry, QByteArrayView stem)
{
    const qsizetype head = 1 + stem.size() + markBytes;
    return entry.size() > head && entry.at(0) == '.' && entry.sliced(1, stem.size()) == stem
        && entry.sliced(1 + stem.size(), markBytes) == QByteArrayView(mark) && isOwnTail(stem, entry.sliced(head));
}

// Whether `entry` names a temporary of any target, of this version or an earlier one.
bool isTemporary(QByteArrayView entry)
{
    const qsizetype at = entry.lastIndexOf(QByteArrayView(mark));
    if (at <= 1 || entry.at(0) != '.')
        return false;
    const QByteArrayView tail = entry.sliced(at + markBytes);
    if (isOwnTail(entry.sliced(1, at - 1), tail))
        return true;
    return !tail.isEmpty() && tail.size() <= oldMaxDigits && std::all_of(tail.begin(), tail.end(), isDigit36);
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

// The listings a ListingScope of this thread keeps, by folder, each sorted.
thread_local std::map<QByteArray, std::vector<QByteArray>> *scopeListings = nullptr;

// The stretches of the sorted `names` that begin with one of `prefixes`, in order and without
// overlaps: a sweep of a folder of thousands reads only the few names that may concern it.
std::vector<std::pair<size_t, size_t>> stretchesBeginningWith(const std::vector<QByteArray> &names,
                                                              const std::vector<QByteArray> &prefixes)
{
    std::vector<std::pair<size_t, size_t>> stretches;
    for (const QByteArray &prefix : prefixes) {
        const auto from = std::lower_bound(names.begin(), names.end(), prefix);
        auto to = from;
        while (to != names.end() && to->startsWith(prefix))
            ++to;
        if (from != to)
            stretches.emplace_back(size_t(from - names.begin()), size_t(to - names.begin()));
    }
    std::sort(stretches.begin(), stretches.end());
    std::vector<std::pair<size_t, size_t>> merged;
    for (const auto &stretch : stretches) {
        if (!merged.empty() && stretch.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, stretch.second);
        else
            merged.push_back(stretch);
    }
    return merged;
}

// Removes the entries of `folder` that `isLeftover` picks, when they are regular files of
// this user last modified before `before` that no write of this process fills. `keep` sees
// every entry first and may veto the whole sweep. With `prefixes`, both only ever pick names
// that begin with one of them, and only those are read.
int sweep(const QByteArray &folder, const std::function<bool(QByteArrayView)> &isLeftover, qint64 before,
          const std::function<bool(QByteArrayView)> &keep = {}, bool ownFolderOnly = false,
          const std::vector<QByteArray> &prefixes = {})
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (ownFolderOnly ? O_NOFOLLOW : 0));
    if (fd < 0)
        return 0;
    struct stat self;
    if (ownFolderOnly && (::fstat(fd, &self) != 0 || self.st_uid != ::geteuid())) {
        ::close(fd);
        return 0;
    }
    std::vector<QByteArray> listed;
    std::vector<QByteArray> *names = &listed;
    if (scopeListings) {
        auto at = scopeListings->find(folder);
        if (at == scopeListings->end()) {
            std::vector<QByteArray> sorted = listNames(fd);
            std::sort(sorted.begin(), sorted.end());
            at = scopeListings->emplace(folder, std::move(sorted)).first;
        }
        names = &at->second;
    } else {
        listed = listNames(fd);
    }
    std::vector<std::pair<size_t, size_t>> stretches;
    if (prefixes.empty() || names == &listed) {
        stretches.emplace_back(0, names->size());
    } else {
        stretches = stretchesBeginningWith(*names, prefixes);
    }
    std::vector<QByteArray> found;
    bool vetoed = false;
    for (const auto &[from, to] : stretches) {
        for (size_t i = from; i < to; ++i) {
            const QByteArray &name = (*names)[i];
            if (keep && keep(name))
                vetoed = true;
            if (vetoed || !isLeftover(name))
                continue;
            struct stat st;
            if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
                && st.st_uid == ::geteuid() && stampFrom(st).modified < before)
                found.push_back(name);
        }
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
    const QByteArray name = nameOf(target);
    if (name.isEmpty())
        return 0;
    const QByteArray stem = name.left(keptBytes);
    std::function<bool(QByteArrayView)> keep;
    if (name.size() > keptBytes)
        keep = [&name, &stem](QByteArrayView entry) {
            // Another file whose name begins alike: the leftovers may be its own.
            return entry != QByteArrayView(name) && entry.size() >= stem.size() && entry.first(stem.size()) == stem;
        };
    // A temporary's name begins with "." and the stem and the mark; a name that vetoes, with the stem.
    std::vector<QByteArray> prefixes{'.' + stem + mark};
    if (keep)
        prefixes.push_back(stem);
    return sweep(directoryOf(target), [&stem](QByteArrayView entry) { return isTemporaryOf(entry, stem); }, started, keep,
                 false, prefixes);
}


int writeAt(int fd, const char *data, qsizetype size, qint64 at)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(std::min<qsizetype>(size, qsizetype(1) << 30)), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        data += n;
        size -= n;
        at += n;
    }
    return 0;
}

// Writes the pieces one after another from the start of `fd`; `at` ends past the last byte
// written. Answers 0 or the errno; a source that throws lets the exception go on.
int writePieces(int fd, const PieceSource &next, qint64 &at)
{
    at = 0;
    QByteArray bytes;
    while (next(bytes)) {
        if (const int error = writeAt(fd, bytes.constData(), bytes.size(), at))
            return error;
        at += bytes.size();
    }
    return 0;
}

// Every sync of a write goes through here, where the tests' seam sees it.
int syncFd(int fd)
{
    if (beforeSyncing)
        beforeSyncing();
    return ::fsync(fd);
}

int syncFolder(const QByteArray &folder)
{
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return errno;
    const int error = syncFd(dir) == 0 ? 0 : errno;
    ::close(dir);
    return error;
}

// A new file beside a target. Where the file system allows it, it has no name while it is
// filled (a kill leaves nothing) and takes one only at name(); else it is named from its start.
class Temporary
{
public:
    Temporary(QByteArray folder, QByteArray stem) : folder_(std::move(folder)), stem_(std::move(stem)) {}
    ~Temporary() { discard(); }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;

    int fd() const { return fd_; }
    const QByteArray &path() const { return path_; }

    // Answers 0 or the errno that stopped it.
    int create(mode_t mode)
    {
        if (unnamedAllowed.load(std::memory_order_relaxed) && linksByDescriptor()) {
            fd_ = ::open(folder_.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
            if (fd_ >= 0)
                return 0;
            // Anything but a file system without unnamed files is the folder's own answer.
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                return errno;
        }
        return claimName([this, mode](const QByteArray &path) {
            fd_ = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            return fd_ >= 0;
        });
    }

    // Gives an unnamed file its name; answers 0 or the errno that stopped it.
    int name()
    {
        if (!path_.isEmpty())
            return 0;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
        return claimName([&self](const QByteArray &path) {
            return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0;
        });
    }

    // Answers 0 or the errno of the close.
    int close()
    {
        const int error = fd_ >= 0 && ::close(fd_) != 0 ? errno : 0;
        fd_ = -1;
        return error;
    }

    // The named file stays where it is (renamed over its target, or kept aside).
    void keep()
    {
        close();
        path_.clear();
        filling_.drop();
    }

    void discard()
    {
        close();
        if (!path_.isEmpty())
            ::unlink(path_.constData());
        path_.clear();
        filling_.drop();
    }

private:
    // Tries fresh names beside the target, each held against the sweep first, until `make`
    // creates one (true) or fails for another reason than the name being taken.
    int claimName(const std::function<bool(const QByteArray &path)> &make)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray own = temporaryName(stem_);
            if (!filling_.hold(own))
                continue;
            const QByteArray path = folder_ + '/' + own;
            if (make(path)) {
                path_ = path;
                return 0;
            }
            const int error = errno;
            filling_.drop();
            if (error != EEXIST)
                return error;
        }
        return EEXIST;
    }

    // An unnamed file is named through its descriptor's entry in /proc.
    static bool linksByDescriptor()
    {
        static const bool usable = ::access("/proc/self/fd", X_OK) == 0;
        return usable;
    }

    QByteArray folder_;
    QByteArray stem_;
    QByteArray path_;
    int fd_ = -1;
    // Held from before a named file exists until it is renamed or removed: no sweep takes it.
    Filling filling_;
};

// A file's extended attributes (ACLs are among them), by name.
using Attributes = std::vector<std::pair<QByteArray, QByteArray>>;

// Reads the attributes of the file at `path`, or of `fd` when it is not -1. A file system
// that keeps none answers none. Answers 0 or the errno that stopped it.
int readAttributes(const char *path, int fd, Attributes &out)
{
    const auto list = [&](char *into, size_t size) {
        return fd >= 0 ? ::flistxattr(fd, into, size) : ::listxattr(path, into, size);
    };
    const auto get = [&](const char *name, void *into, size_t size) {
        return fd >= 0 ? ::fgetxattr(fd, name, into, size) : ::getxattr(path, name, into, size);
    };
    out.clear();
    // Each size asked first; attributes that change meanwhile are asked again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        ssize_t n = list(nullptr, 0);
        if (n < 0)
            return errno == ENOTSUP ? 0 : errno;
        QByteArray names(qsizetype(n), '\0');
        n = n == 0 ? 0 : list(names.data(), size_t(names.size()));
        if (n < 0 && errno == ERANGE)
            continue;
        if (n < 0)
            return errno;
        names.truncate(n);
        bool again = false;
        for (const QByteArray &name : names.split('\0')) {
            if (name.isEmpty())
                continue;
            ssize_t size = get(name.constData(), nullptr, 0);
            QByteArray value(qsizetype(std::max<ssize_t>(size, 0)), '\0');
            if (size > 0)
                size = get(name.constData(), value.data(), size_t(value.size()));
            if (size < 0 && errno == ENODATA)
                continue; // removed meanwhile
            if (size < 0 && errno == ERANGE) {
                again = true;
                break;
            }
            if (size < 0)
                return errno;
            value.truncate(size);
            out.emplace_back(name, value);
        }
        if (!again)
            return 0;
        out.clear();
    }
    return ERANGE;
}

// Gives the new file `fd` exactly the attributes of the file at `target`: those it lacks or
// holds otherwise are set, those the target has not (a folder's default ACL) go. Answers 0 or
// the errno of what could not be read or given.
int copyAttributes(const QByteArray &target, int fd)
{
    Attributes old, own;
    if (const int error = readAttributes(target.constData(), -1, old))
        return error;
    if (const int error = readAttributes(nullptr, fd, own))
        return error;
    const auto find = [](const Attributes &in, const QByteArray &name) {
        return std::find_if(in.begin(), in.end(), [&name](const auto &a) { return a.first == name; });
    };
    for (const auto &[name, value] : old) {
        const auto have = find(own, name);
        if (have != own.end() && have->second == value)
            continue; // one the file system set alike (a security label): not set again
        if (::fsetxattr(fd, name.constData(), value.constData(), size_t(value.size()), 0) != 0)
            return errno;
    }
    for (const auto &[name, value] : own)
        if (find(old, name) == old.end() && ::fremovexattr(fd, name.constData()) != 0 && errno != ENODATA)
            return errno;
    return 0;
}

// Gives the new file `fd` the old file's owner and group; answers 0 or the errno of the
// refusal (only root gives a file away, and a group only to one of its members).
int copyOwner(int fd, const struct stat &old)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return errno;
    if (st.st_uid == old.st_uid && st.st_gid == old.st_gid)
        return 0;
    return ::fchown(fd, old.st_uid, old.st_gid) == 0 ? 0 : errno;
}

struct Beside {
    int error = 0;
    bool inPlace = false; // the new file could not be what the old one is: nothing was written
    bool changed = false;
    QByteArray keptAside;
    Stamp stamp;
};

// Writes the pieces to a new file beside `target` and renames it over `target`, so that the
// file is either the old one or the new one, never a mix. With `old` the new file takes the
// old one's owner, group, attributes and mode; with `strict` too, a part of those it cannot
// take, or a folder that takes no new file, answers `inPlace` before anything is written.
// Without `old` it is created with `mode` (less the umask). With `expected`, another version
// found at the target at the end keeps the new file aside. On failure nothing is left behind.
Beside writeBeside(const QByteArray &target, const PieceSource &next, mode_t mode, const struct stat *old,
                   bool strict, const std::optional<Stamp> &expected, const TemporaryMade &made = {})
{
    Beside result;
    const QByteArray folder = directoryOf(target);
    // Part of the name only: the whole one and a suffix might pass the length limit of a name.
    Temporary temp(folder, nameOf(target).left(keptBytes));
    // An old file's copy starts private until it has the old file's mode.
    if (const int error = temp.create(old ? 0600 : mode)) {
        result.inPlace = strict && (error == EACCES || error == EPERM);
        result.error = result.inPlace ? 0 : error;
        return result;
    }
    // A named temporary is told at once, so a run's record can remove it after a kill.
    if (made && !temp.path().isEmpty())
        made(temp.path());
    const int fd = temp.fd();
    if (old) {
        if (copyOwner(fd, *old) != 0) {
            if (strict) {
                result.inPlace = true;
                return result;
            }
            (void)::fchown(fd, uid_t(-1), old->st_gid); // at least the group, where this user may
        }
        if (copyAttributes(target, fd) != 0 && strict) {
            result.inPlace = true;
            return result;
        }
    }
    int error = 0;
    try {
        qint64 written = 0;
        error = writePieces(fd, next, written);
    } catch (...) {
        // The source failed (a text the encoding cannot hold): the old file stays as it was.
        temp.discard();
        throw;
    }
    if (!error && old) {
        // After the write, since writing and a new owner clear the set-id bits the mode
        // restores and the capabilities the attributes hold: those are given again.
        (void)::fchmod(fd, old->st_mode & 07777);
        (void)copyAttributes(target, fd);
    }
    if (!error && syncFd(fd) != 0 && errno != EINVAL)
        error = errno;
    // What was written, as the baseline of outside changes; the rename keeps all of it.
    struct stat st;
    if (!error && ::fstat(fd, &st) != 0)
        error = errno;
    if (!error && beforeReplacing)
        beforeReplacing(PathBytes::fromBytes(target));
    struct stat there;
    if (!error && expected && ::stat(target.constData(), &there) == 0 && !sameVersion(*expected, stampFrom(there))) {
        // Another program wrote the file meanwhile: its version stays, and so does this one.
        result.changed = true;
        if (temp.name() == 0) {
            result.keptAside = temp.path();
            temp.keep();
        }
        return result;
    }
    const bool wasNamed = !temp.path().isEmpty();
    if (!error)
        error = temp.name();
    if (!error && made && !wasNamed)
        made(temp.path());
    if (const int closed = temp.close(); closed && !error)
        error = closed;
    if (!error && ::rename(temp.path().constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        temp.discard();
        result.error = error;
        return result;
    }
    temp.keep();
    result.stamp = stampFrom(st);
    // Make the rename itself durable; a folder that cannot be synced is no failure.
    (void)syncFolder(folder);
    sweepOnce(target);
    return result;
}

int readAt(int fd, char *into, qsizetype size, qint64 at)
{
    for (;;) {
        const ssize_t n = ::pread(fd, into, size_t(size), off_t(at));
        if (n >= 0)
            return int(n);
        if (errno != EINTR)
            return -errno;
    }
}

// Copies `length` bytes of `from` at `fromAt` over `into` at `intoAt` (neither opened for
// appending), or all that `from` holds from there when `length` is negative; answers 0 or the
// errno (EIO when `from` ends before `length`). `copied`, when given, gets how many went.
int copyRange(int from, int into, qint64 fromAt, qint64 intoAt, qint64 length, qint64 *copied = nullptr)
{
    const bool toEnd = length < 0;
    qint64 left = toEnd ? std::numeric_limits<qint64>::max() : length, done = 0;
    const auto ended = [&](int error) {
        if (copied)
            *copied = done;
        return error;
    };
    // In the kernel where it can; else through a buffer.
    while (left > 0) {
        loff_t in = fromAt + done, out = intoAt + done;
        const ssize_t n = ::copy_file_range(from, &in, into, &out, size_t(std::min<qint64>(left, qint64(1) << 30)), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
            break;
        if (n < 0)
            return ended(errno);
        if (n == 0)
            return ended(toEnd ? 0 : EIO);
        done += n;
        left -= n;
    }
    QByteArray buffer(qsizetype(std::min<qint64>(left, qint64(1) << 20)), Qt::Uninitialized);
    while (left > 0) {
        const int n = readAt(from, buffer.data(), qsizetype(std::min<qint64>(left, buffer.size())), fromAt + done);
        if (n < 0)
            return ended(-n);
        if (n == 0)
            return ended(toEnd ? 0 : EIO);
        if (const int error = writeAt(into, buffer.constData(), n, intoAt + done))
            return ended(error);
        done += n;
        left -= n;
    }
    return ended(0);
}

// Copies all of `from` over the start of `into` and cuts `into` there; answers 0 or the errno.
int copyWhole(int from, int into)
{
    qint64 done = 0;
    if (const int error = copyRange(from, into, 0, 0, -1, &done))
        return error;
    return ::ftruncate(into, off_t(done)) == 0 ? 0 : errno;
}

// Makes `folder` and the folders above it that are missing, private to this user.
int makeFolders(const QByteArray &folder)
{
    if (::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST)
        return 0;
    if (errno != ENOENT)
        return errno;
    const QByteArray above = directoryOf(folder);
    if (above == folder)
        return ENOENT;
    if (const int error = makeFolders(above))
        return error;
    return ::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

// setOwnMode() for a path in bytes: through a descriptor of the item looked at, not through
// its name again.
int setModeAt(const QByteArray &path, mode_t mode)
{
    const int fd = ::open(path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat st;
    int error = 0;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (S_ISLNK(st.st_mode))
        error = ELOOP;
    else if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode))
        error = EINVAL;
    else if (st.st_uid != ::geteuid())
        error = EPERM;
    else if ((st.st_mode & 07777) != mode
             && ::chmod(("/proc/self/fd/" + QByteArray::number(fd)).constData(), mode) != 0)
        error = errno;
    ::close(fd);
    return error;
}

// Makes the folder `path` names a real folder of this user's (makeOwnFolder()); the folder
// holding it must be there.
int ownFolderAt(const QByteArray &path)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (::mkdir(path.constData(), 0700) == 0)
            return 0;
        if (errno != EEXIST)
            return errno;
        struct stat st;
        if (::lstat(path.constData(), &st) != 0) {
            if (errno == ENOENT)
                continue; // gone meanwhile
            return errno;
        }
        if (S_ISLNK(st.st_mode)) {
            // Removing the link leaves what it names as it was.
            if (::unlink(path.constData()) != 0 && errno != ENOENT)
                return errno;
            continue;
        }
        if (!S_ISDIR(st.st_mode))
            return ENOTDIR;
        if (st.st_uid != ::geteuid())
            return EPERM;
        if ((st.st_mode & 077) == 0)
            return 0;
        const int error = setModeAt(path, 0700);
        if (error != ENOENT && error != ELOOP && error != ENOTDIR)
            return error;
        // replaced meanwhile: looked at again
    }
    return EEXIST;
}


// Moves `length` bytes of `fd` from `from` to `to` (the ranges may overlap); answers 0 or the errno.
int moveRange(int fd, qint64 from, qint64 to, qint64 length)
{
    if (from == to || length <= 0)
        return 0;
    QByteArray buffer(qsizetype(std::min<qint64>(length, qint64(1) << 20)), Qt::Uninitialized);
    // Down from the front, up from the back, so that no byte is written over before it moved.
    for (qint64 done = 0; done < length;) {
        const qint64 n = std::min<qint64>(buffer.size(), length - done);
        const qint64 offset = to < from ? done : length - done - n;
        const int got = readAt(fd, buffer.data(), qsizetype(n), from + offset);
        if (got < 0)
            return -got;
        if (got != n)
            return EIO;
        if (const int error = writeAt(fd, buffer.constData(), qsizetype(n), to + offset))
            return error;
        done += n;
    }
    return 0;
}

// The copies of a write into the file itself (InPlaceRecovery.h tells their names and order):
// the old content, the new content, then the record naming the file.
class InPlaceCopies
{
public:
    ~InPlaceCopies() { closeFiles(); }
    InPlaceCopies() = default;
    InPlaceCopies(const InPlaceCopies &) = delete;
    InPlaceCopies &operator=(const InPlaceCopies &) = delete;

    int oldFd() const { return oldFd_; }
    int newFd() const { return newFd_; }

    // Copies what `from` (the file at `target`) holds now and syncs it; answers 0 or the errno.
    int makeOld(const QByteArray &folder, const QByteArray &target, int from)
    {
        if (const int error = makeOwnFolder(PathBytes::fromBytes(folder)))
            return error;
        folder_ = folder;
        path_ = folder + '/' + randomPart() + '-' + nameOf(target).left(keptBytes);
        oldFd_ = ::open(path_.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (oldFd_ < 0) {
            path_.clear();
            return errno;
        }
        int error = copyWhole(from, oldFd_);
        if (!error && syncFd(oldFd_) != 0)
            error = errno;
        if (error)
            remove();
        return error;
    }

    // Writes the new content into its copy; `size` ends as its size. Answers 0 or the errno; a
    // source that throws removes both copies and the exception goes on. Not synced: a kill
    // leaves it whole, and the record tells a copy a power cut left short by its size; synced,
    // it would cost the disk a second write of the whole text, where it is removed before the
    // kernel writes it out.
    int makeNew(const PieceSource &next, qint64 &size)
    {
        newPath_ = path_ + InPlaceRecovery::newSuffix;
        newFd_ = ::open(newPath_.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (newFd_ < 0) {
            const int error = errno;
            newPath_.clear();
            remove();
            return error;
        }
        int error = 0;
        try {
            error = writePieces(newFd_, next, size);
        } catch (...) {
            remove();
            throw;
        }
        if (error)
            remove();
        return error;
    }

    // Names `target` in the record: from here on a cut leaves the file to be settled at the
    // next start. The record goes to `records` when given and other than the copies' folder,
    // naming where the copies are, else (or when it cannot be written there) beside the copies.
    // Answers 0 or the errno (and then nothing is left).
    int record(const QByteArray &target, qint64 newSize, const QByteArray &records, const struct stat &file)
    {
        if (!records.isEmpty() && records != folder_) {
            // The copies' names are on the disk before a record names them.
            if (const int error = syncFolder(folder_)) {
                remove();
                return error;
            }
            if (writeRecord(records, target, newSize, file, true) == 0)
                return 0;
        }
        const int error = writeRecord(folder_, target, newSize, file, false);
        if (error)
            remove();
        return error;
    }

    // The new content stays for the caller (its path is answered); the rest goes.
    QByteArray keepNewAside()
    {
        const QByteArray kept = newPath_;
        newPath_.clear();
        remove();
        return kept;
    }

    // Record first: a cut between the removals leaves only copies, which are leftovers.
    void remove()
    {
        closeFiles();
        for (QByteArray *path : {&record_, &path_, &newPath_}) {
            if (!path->isEmpty())
                ::unlink(path->constData());
            path->clear();
        }
    }

private:
    // "=<new size> <copies' folder length> <device> <inode>\n", then the copies' folder (when
    // elsewhere, else nothing and a length of 0) and the path with no separator, and a line feed.
    int writeRecord(const QByteArray &folder, const QByteArray &target, qint64 newSize, const struct stat &file,
                    bool elsewhere)
    {
        if (elsewhere) {
            if (const int error = makeOwnFolder(PathBytes::fromBytes(folder)))
                return error;
        }
        const QByteArray path = elsewhere ? folder + '/' + nameOf(path_) + InPlaceRecovery::recordSuffix
                                          : path_ + InPlaceRecovery::recordSuffix;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno;
        record_ = path;
        const QByteArray copies = elsewhere ? folder_ : QByteArray();
        const QByteArray lines = '=' + QByteArray::number(newSize) + ' ' + QByteArray::number(copies.size()) + ' '
            + QByteArray::number(quint64(file.st_dev)) + ' ' + QByteArray::number(quint64(file.st_ino)) + '\n' + copies
            + target + '\n';
        int error = writeAt(fd, lines.constData(), lines.size(), 0);
        if (!error && syncFd(fd) != 0)
            error = errno;
        ::close(fd);
        if (!error)
            error = syncFolder(folder);
        if (error) {
            ::unlink(record_.constData());
            record_.clear();
        }
        return error;
    }

    void closeFiles()
    {
        for (int *fd : {&oldFd_, &newFd_}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
    }

    QByteArray folder_;
    QByteArray path_;
    QByteArray newPath_;
    QByteArray record_;
    int oldFd_ = -1;
    int newFd_ = -1;
};

// Writes the new content from its copy into the file, a slice at a time, checking before each
// step that only this write has changed the file: another program's bytes are never written
// over or cut off. Within the old size a slice goes where it belongs (another program's
// appends land past the old end); past it, the file is appended to, so a slice lands after
// whatever another program appended first, and where it landed tells that it did.
class IntoItself
{
public:
    IntoItself(const QByteArray &target, int fd, int from, const struct stat &old)
        : target_(target), fd_(fd), from_(from), old_(old), oldSize_(qint64(old.st_size))
    {
    }

    // Answers 0 or the errno of a failed step; `changed` when another program wrote meanwhile
    // (nothing more was written then).
    int write(qint64 size, bool &changed)
    {
        constexpr qint64 slice = qint64(1) << 20;
        const qint64 over = std::min(size, oldSize_);
        while (head_ < over) {
            if (!sizeIs(oldSize_))
                return changed = true, 0;
            reached(head_);
            const qint64 n = std::min(slice, over - head_);
            if (const int error = copyRange(from_, fd_, head_, head_, n))
                return error;
            head_ += n;
        }
        if (size > oldSize_) {
            if (const int error = appending(true))
                return error;
            QByteArray buffer(qsizetype(std::min(slice, size - oldSize_)), Qt::Uninitialized);
            tailEnd_ = oldSize_;
            for (qint64 at = oldSize_; at < size;) {
                if (!sizeIs(tailEnd_))
                    return changed = true, 0;
                reached(at);
                const qint64 n = std::min<qint64>(buffer.size(), size - at);
                const int got = readAt(from_, buffer.data(), qsizetype(n), at);
                if (got < 0)
                    return -got;
                if (got != n)
                    return EIO;
                for (qint64 done = 0; done < n;) {
                    const ssize_t put = ::write(fd_, buffer.constData() + done, size_t(n - done));
                    if (put < 0 && errno == EINTR)
                        continue;
                    if (put <= 0)
                        return put < 0 ? errno : EIO;
                    const off_t end = ::lseek(fd_, 0, SEEK_CUR);
                    if (end < 0)
                        return errno;
                    if (qint64(end) != tailEnd_ + put) {
                        // Another program's bytes came first: this slice lies after them.
                        strayAt_ = qint64(end) - put;
                        strayEnd_ = qint64(end);
                        return changed = true, 0;
                    }
                    tailEnd_ = qint64(end);
                    done += put;
                }
                at += n;
            }
        }
        // The last look: before the cut, or at the end of what was written.
        reached(size);
        if (!sizeIs(std::max(size, oldSize_)))
            return changed = true, 0;
        if (size < oldSize_) {
            if (::ftruncate(fd_, off_t(size)) != 0)
                return errno;
            cutAt_ = size;
            if (!sizeIs(size))
                return changed = true, 0;
        }
        return 0;
    }

    // Puts the old content back where this write put its own, keeping whatever another program
    // added after the old end; `others` tells whether it had. Answers 0 or the errno.
    int undo(int old, bool &others)
    {
        if (const int error = appending(false))
            return error;
        qint64 end = 0;
        if (!sizeNow(end))
            return errno;
        if (cutAt_ >= 0) {
            // What came after the cut moves up past the old end, which comes back below it.
            if (const int error = moveRange(fd_, cutAt_, oldSize_, end - cutAt_))
                return error;
            end = oldSize_ + std::max<qint64>(0, end - cutAt_);
        } else if (const qint64 theirs = tailEnd_ >= 0 ? tailEnd_ : oldSize_; theirs != oldSize_ || strayAt_ >= 0) {
            // Another program's bytes follow this write's own past the old end (and its stray
            // slice): they move down to the old end, and the file is cut after them.
            qint64 to = oldSize_;
            for (qint64 from = theirs;;) {
                while (from < end) {
                    const qint64 stop = strayAt_ >= from && strayAt_ < end ? strayAt_ : end;
                    if (const int error = moveRange(fd_, from, to, stop - from))
                        return error;
                    to += stop - from;
                    from = stop == strayAt_ ? strayEnd_ : stop;
                }
                // Appends that came meanwhile are taken along before the cut.
                qint64 now = 0;
                if (!sizeNow(now))
                    return errno;
                if (now == end)
                    break;
                end = now;
            }
            if (to < end && ::ftruncate(fd_, off_t(to)) != 0)
                return errno;
            end = to;
        }
        const qint64 overwritten = cutAt_ >= 0 ? oldSize_ : head_;
        if (const int error = copyRange(old, fd_, 0, 0, overwritten))
            return error;
        others = end != oldSize_;
        if (!others) {
            // The same version as before, dates included.
            const struct timespec dates[2] = {old_.st_atim, old_.st_mtim};
            if (::futimens(fd_, dates) != 0)
                return errno;
        }
        if (syncFd(fd_) != 0 && errno != EINVAL)
            return errno;
        return 0;
    }

private:
    bool sizeNow(qint64 &size) const
    {
        struct stat st;
        if (::fstat(fd_, &st) != 0)
            return false;
        size = qint64(st.st_size);
        return true;
    }
    bool sizeIs(qint64 expected) const
    {
        qint64 size = 0;
        return sizeNow(size) && size == expected;
    }
    int appending(bool on)
    {
        if (appending_ == on)
            return 0;
        const int flags = ::fcntl(fd_, F_GETFL);
        if (flags < 0 || ::fcntl(fd_, F_SETFL, on ? flags | O_APPEND : flags & ~O_APPEND) != 0)
            return errno;
        appending_ = on;
        return 0;
    }
    void reached(qint64 at) const
    {
        if (betweenSlices)
            betweenSlices(PathBytes::fromBytes(target_), at);
    }

    QByteArray target_;
    int fd_;
    int from_;
    struct stat old_;
    qint64 oldSize_;
    qint64 head_ = 0;     // how much of the old size was written over, from the start
    qint64 tailEnd_ = -1; // the end of what was appended right after the old end
    qint64 strayAt_ = -1; // a slice appended after another program's bytes
    qint64 strayEnd_ = -1;
    qint64 cutAt_ = -1; // where the file was cut
    bool appending_ = false;
};

// Writes the pieces into the file `target` itself, once synced copies of its old content and of
// the new one are in `copies` and a record names the file there: links, owner, group, mode and
// attributes stay the file's own, and a cut (the program killed) leaves both versions whole
// for the next start. A failure puts the old content back; a source that throws leaves the
// file untouched.
void writeInPlace(const QByteArray &target, const PieceSource &next, const QByteArray &copies, const QByteArray &records,
                  const std::optional<Stamp> &expected, Replaced &result)
{
    const int fd = ::open(target.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        return;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat old;
    if (::fstat(fd, &old) != 0) {
        result.error = errno;
        return;
    }
    if (!S_ISREG(old.st_mode)) {
        result.notRegular = true;
        return;
    }
    if (expected && !sameVersion(*expected, stampFrom(old))) {
        result.changed = true;
        return;
    }
    InPlaceCopies copy;
    qint64 size = 0;
    int error = oldContentFault ? oldContentFault(PathBytes::fromBytes(copies)) : 0;
    if (!error)
        error = copy.makeOld(copies, target, fd);
    if (!error)
        error = copy.makeNew(next, size);
    if (!error)
        error = copy.record(target, size, records, old);
    if (error) {
        result.error = error;
        result.oldContentNotKept = true;
        return;
    }
    if (beforeReplacing)
        beforeReplacing(PathBytes::fromBytes(target));
    struct stat there;
    if (::fstat(fd, &there) != 0 || !sameVersion(stampFrom(old), stampFrom(there))) {
        result.changed = true;
        result.keptAside = PathBytes::fromBytes(copy.keepNewAside());
        return;
    }
    IntoItself into(target, fd, copy.newFd(), old);
    bool changed = false;
    error = into.write(size, changed);
    if (!error && !changed && syncFd(fd) != 0 && errno != EINVAL)
        error = errno;
    struct stat st;
    if (!error && !changed && ::fstat(fd, &st) != 0)
        error = errno;
    if (error || changed) {
        bool others = false;
        if (const int undone = into.undo(copy.oldFd(), others)) {
            // Not put back: the record and both copies stay for the next start to settle.
            result.error = error ? error : undone;
            return;
        }
        if (error) {
            copy.remove();
            result.error = error;
            return;
        }
        result.changed = true;
        result.keptAside = PathBytes::fromBytes(copy.keepNewAside());
        return;
    }
    copy.remove();
    result.stamp = stampFrom(st);
    // What another program appended after the last look is no part of this version.
    result.stamp.size = size;
}
}

void setUnnamedTemporaries(bool allowed)
{
    unnamedAllowed.store(allowed, std::memory_order_relaxed);
}

namespace {
std::mutex faultMutex;
std::atomic<bool> faultSet{false};
WriteFault &faultFunction()
{
    static WriteFault fault;
    return fault;
}
}

void setOwnWriteFault(WriteFault fault)
{
    const std::lock_guard lock(faultMutex);
    faultSet.store(bool(fault));
    faultFunction() = std::move(fault);
}

int ownWriteFault(const QString &path)
{
    if (!faultSet.load())
        return 0;
    const std::lock_guard lock(faultMutex);
    return faultFunction() ? faultFunction()(path) : 0;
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

int writeAll(int fd, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(std::min<qsizetype>(left, qsizetype(1) << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        data += n;
        left -= n;
    }
    return 0;
}

int makePrivateFolders(const QString &folder)
{
    return makeFolders(PathBytes::toBytes(folder));
}

int setOwnMode(const QString &path, mode_t mode)
{
    return setModeAt(PathBytes::toBytes(path), mode);
}

int makeOwnFolder(const QString &folder, const QString &within)
{
    QByteArray path = PathBytes::toBytes(folder);
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    QByteArray top = PathBytes::toBytes(within);
    while (top.size() > 1 && top.endsWith('/'))
        top.chop(1);
    // The folders from below `within` down to `folder`, each held to the rule; above, made when missing.
    std::vector<QByteArray> own{path};
    if (!top.isEmpty() && path.startsWith(top + '/')) {
        for (QByteArray above = directoryOf(path); above.size() > top.size(); above = directoryOf(above))
            own.push_back(above);
    }
    if (const int error = makeFolders(directoryOf(own.back())))
        return error;
    for (auto it = own.rbegin(); it != own.rend(); ++it)
        if (const int error = ownFolderAt(*it))
            return error;
    return 0;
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
    return sweep(PathBytes::toBytes(folder), isTemporary, before, {}, true);
}

int writeAtomically(const QString &path, const QByteArray &bytes, mode_t mode)
{
    return writeAtomically(path, piecesOf({QByteArrayView(bytes)}), mode);
}

int writeAtomically(const QString &path, const PieceSource &next, mode_t mode)
{
    if (const int refused = ownWriteFault(path))
        return refused;
    return writeBeside(PathBytes::toBytes(path), next, mode, nullptr, false, std::nullopt).error;
}

Replaced replaceContents(const QString &path, const std::vector<QByteArrayView> &pieces, const ReplaceOptions &options)
{
    return replaceContents(path, piecesOf(pieces), options);
}

namespace {

// The file holds the version just saved whole: what earlier writes into it left to settle goes.
void settleEarlierWrites(const Replaced &result, const ReplaceOptions &options, const struct stat &old)
{
    InPlaceRecovery::settleSaved(options.copiesFolder, result.target, quint64(old.st_dev), quint64(old.st_ino));
    if (!options.recordsFolder.isEmpty() && options.recordsFolder != options.copiesFolder)
        InPlaceRecovery::settleSaved(options.recordsFolder, result.target, quint64(old.st_dev), quint64(old.st_ino));
}

}

Replaced replaceContents(const QString &path, const PieceSource &next, const ReplaceOptions &options)
{
    Replaced result;
    QByteArray target = PathBytes::toBytes(path);
    result.error = resolveLinks(target);
    result.target = PathBytes::fromBytes(target);
    if (!result.error && replaceFault)
        result.error = replaceFault(result.target);
    if (result.error)
        return result;
    struct stat old;
    const bool existed = ::stat(target.constData(), &old) == 0;
    // A folder, pipe, device or socket would be replaced by a regular file.
    if (existed && !S_ISREG(old.st_mode)) {
        result.notRegular = true;
        return result;
    }
    // Changed already: nothing to write.
    if (existed && options.expected && !sameVersion(*options.expected, stampFrom(old))) {
        result.changed = true;
        return result;
    }
    const bool mayWriteInPlace = existed && !options.copiesFolder.isEmpty();
    // A new file would take one of the names from the others.
    if (!mayWriteInPlace || old.st_nlink <= 1) {
        const Beside beside =
            writeBeside(target, next, 0666, existed ? &old : nullptr, mayWriteInPlace, options.expected, options.made);
        if (!beside.inPlace) {
            result.error = beside.error;
            result.changed = beside.changed;
            result.keptAside = PathBytes::fromBytes(beside.keptAside);
            result.stamp = beside.stamp;
            if (existed && mayWriteInPlace && result.ok())
                settleEarlierWrites(result, options, old);
            return result;
        }
    }
    result.inPlace = true;
    writeInPlace(target, next, PathBytes::toBytes(options.copiesFolder), PathBytes::toBytes(options.recordsFolder),
                 options.expected, result);
    if (result.ok())
        settleEarlierWrites(result, options, old);
    return result;
}

}
