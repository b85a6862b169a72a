#include "Platform/InPlaceRecovery.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/PathBytes.h"
#include "Platform/SafeFile.h"

namespace InPlaceRecovery {

namespace {

constexpr qsizetype randomDigits = 16;
// A record holds one path and its line feed.
constexpr qint64 maxRecord = 65536;

// Only names a write into a file makes: 16 characters of [0-9a-z], "-", a name.
bool isCopyName(const QByteArray &name)
{
    if (name.size() <= randomDigits + 1 || name.at(randomDigits) != '-')
        return false;
    return std::all_of(name.begin(), name.begin() + randomDigits,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

struct Closer {
    int fd;
    ~Closer()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

std::optional<struct stat> ownFile(int dir, const QByteArray &name)
{
    struct stat st;
    if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
        || st.st_uid != ::geteuid())
        return std::nullopt;
    return st;
}

qint64 modifiedOf(const struct stat &st)
{
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Whether the files hold the same bytes.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    const int fa = ::open(a.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const Closer ca{fa};
    const int fb = ::open(b.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const Closer cb{fb};
    struct stat sa, sb;
    if (fa < 0 || fb < 0 || ::fstat(fa, &sa) != 0 || ::fstat(fb, &sb) != 0 || !S_ISREG(sa.st_mode)
        || !S_ISREG(sb.st_mode) || sa.st_size != sb.st_size)
        return false;
    QByteArray ba(qsizetype(1) << 20, Qt::Uninitialized), bb(ba.size(), Qt::Uninitialized);
    for (off_t at = 0;;) {
        const ssize_t na = ::pread(fa, ba.data(), size_t(ba.size()), at);
        if (na < 0 && errno == EINTR)
            continue;
        if (na < 0)
            return false;
        qint64 nb = 0;
        while (nb < na) {
            const ssize_t n = ::pread(fb, bb.data() + nb, size_t(na - nb), at + off_t(nb));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            nb += n;
        }
        if (na == 0)
            return ::pread(fb, bb.data(), 1, at) == 0;
        if (std::memcmp(ba.constData(), bb.constData(), size_t(na)) != 0)
            return false;
        at += na;
    }
}

struct Record {
    QByteArray target; // empty when the record was cut short
    QByteArray copies; // the copies' folder when the record names one
    qint64 newSize = -1;
};

// "=<new size>\n<path>\n"; "=<new size> <length>\n<folder><path>\n" naming the copies' folder by
// its length; "<path>\n" from an earlier version.
Record parseRecord(const QByteArray &bytes)
{
    Record r;
    if (!bytes.endsWith('\n'))
        return r;
    QByteArray rest = bytes.chopped(1);
    if (!rest.startsWith('=')) {
        r.target = rest;
        return r;
    }
    const qsizetype end = rest.indexOf('\n');
    if (end < 0)
        return r;
    const QList<QByteArray> header = rest.mid(1, end - 1).split(' ');
    bool number = false;
    r.newSize = header.value(0).toLongLong(&number);
    if (!number || r.newSize < 0 || header.size() > 2)
        return r;
    rest = rest.mid(end + 1);
    if (header.size() == 2) {
        const qint64 length = header[1].toLongLong(&number);
        if (!number || length <= 0 || length > rest.size() || !rest.startsWith('/'))
            return r;
        r.copies = rest.left(qsizetype(length));
        rest = rest.mid(qsizetype(length));
    }
    r.target = rest;
    return r;
}

// The folder at `path` when it is a real folder of this user's (a link at its name is not
// followed): its descriptor, or minus the errno.
int openOwnFolder(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
        ::close(fd);
        return -EPERM;
    }
    return fd;
}

// Copies all of the file `from` over the file `target` itself and cuts it there, synced.
int copyOver(const QString &from, const QString &target)
{
    const int in = ::open(PathBytes::toBytes(from).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return errno;
    const Closer closeIn{in};
    // Never through a link planted at the name since: the record names the file itself.
    const int out = ::open(PathBytes::toBytes(target).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                           0666);
    if (out < 0)
        return errno;
    const Closer closeOut{out};
    struct stat st;
    if (::fstat(out, &st) != 0)
        return errno;
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    QByteArray buffer(qsizetype(1) << 20, Qt::Uninitialized);
    off_t done = 0;
    for (;;) {
        const ssize_t n = ::pread(in, buffer.data(), size_t(buffer.size()), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        for (ssize_t put = 0; put < n;) {
            const ssize_t w = ::pwrite(out, buffer.constData() + put, size_t(n - put), done + put);
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return w < 0 ? errno : EIO;
            put += w;
        }
        done += n;
    }
    if (::ftruncate(out, done) != 0)
        return errno;
    if (::fsync(out) != 0 && errno != EINVAL)
        return errno;
    return 0;
}

}

std::vector<Cut> recover(const QString &folder, qint64 before, const std::vector<Cut> &found)
{
    std::vector<Cut> cuts;
    const QByteArray path = PathBytes::toBytes(folder);
    const int dir = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return cuts;
    const Closer closeDir{dir};
    std::vector<QByteArray> names;
    if (const int own = ::dup(dir); own >= 0) {
        if (DIR *listing = ::fdopendir(own)) {
            while (const struct dirent *entry = ::readdir(listing))
                names.emplace_back(entry->d_name);
            ::closedir(listing);
        } else {
            ::close(own);
        }
    }
    std::sort(names.begin(), names.end());
    const auto listed = [&names](const QByteArray &name) { return std::binary_search(names.begin(), names.end(), name); };

    // Records whose old copy is there; what they name stays until settled.
    std::set<QByteArray> kept;
    for (const QByteArray &name : names) {
        if (!name.endsWith(recordSuffix) || !isCopyName(name))
            continue;
        const QByteArray base = name.chopped(qsizetype(sizeof recordSuffix - 1));
        const auto record = ownFile(dir, name);
        if (!record)
            continue;
        if (modifiedOf(*record) >= before) {
            kept.insert({name, base, base + newSuffix}); // a write of this run
            continue;
        }
        const QString recordPath = folder + '/' + PathBytes::fromBytes(name);
        const SafeFile::ReadResult read = SafeFile::read(recordPath, maxRecord, false);
        const Record parsed = parseRecord(read.ok() ? read.bytes : QByteArray());
        // The copies lie where the record says, else beside it.
        const bool elsewhere = !parsed.copies.isEmpty();
        const int copiesDir = elsewhere ? openOwnFolder(parsed.copies) : dir;
        const Closer closeCopies{elsewhere ? copiesDir : -1};
        if (copiesDir < 0) {
            // Not to be reached now (a disk not mounted, say): the record waits for a later start.
            kept.insert(name);
            continue;
        }
        const QString copiesFolder = elsewhere ? PathBytes::fromBytes(parsed.copies) : folder;
        if ((!elsewhere && !listed(base)) || !ownFile(copiesDir, base)) {
            // No old copy: the write had ended (or its copies were removed since).
            if (elsewhere)
                ::unlinkat(dir, name.constData(), 0);
            continue;
        }
        kept.insert({name, base, base + newSuffix});
        Cut cut;
        cut.record = recordPath;
        cut.oldCopy = copiesFolder + '/' + PathBytes::fromBytes(base);
        const auto newCopy = ownFile(copiesDir, base + newSuffix);
        if (newCopy)
            cut.newCopy = cut.oldCopy + PathBytes::fromBytes(newSuffix);
        const QByteArray &target = parsed.target;
        // A record cut short was being written: the file had not been touched yet.
        if (!target.startsWith('/')) {
            settle(cut);
            continue;
        }
        // A new copy a power cut left short is no version of the file.
        if (newCopy && qint64(newCopy->st_size) != parsed.newSize)
            cut.newCopy.clear();
        cut.target = PathBytes::fromBytes(target);
        struct stat st;
        if (::stat(target.constData(), &st) != 0)
            cut.state = State::missing;
        else if (!cut.newCopy.isEmpty() && sameBytes(target, PathBytes::toBytes(cut.newCopy)))
            cut.state = State::newContent;
        else if (sameBytes(target, PathBytes::toBytes(cut.oldCopy)))
            cut.state = State::oldContent;
        else
            cut.state = State::mixed;
        // Whole either way, and nothing only the copies hold: the write had ended, or it had
        // not begun and no new content was kept.
        if (cut.state == State::newContent || (cut.state == State::oldContent && cut.newCopy.isEmpty())) {
            settle(cut);
            continue;
        }
        cuts.push_back(cut);
    }
    // Copies without a record: their write had not touched its file.
    for (const Cut &cut : found) {
        if (cut.oldCopy.startsWith(folder + QLatin1Char('/'))) {
            const QByteArray base = PathBytes::toBytes(cut.oldCopy.mid(folder.size() + 1));
            kept.insert({base, base + newSuffix});
        }
    }
    for (const QByteArray &name : names) {
        if (kept.count(name) || !isCopyName(name))
            continue;
        const auto st = ownFile(dir, name);
        if (st && modifiedOf(*st) < before)
            ::unlinkat(dir, name.constData(), 0);
    }
    return cuts;
}

int putOldBack(const Cut &cut)
{
    return copyOver(cut.oldCopy, cut.target);
}

int putNewIn(const Cut &cut)
{
    if (cut.newCopy.isEmpty())
        return ENOENT;
    return copyOver(cut.newCopy, cut.target);
}

void settle(const Cut &cut)
{
    // The new copy by its name too: one that was not whole is no part of the answer.
    const QString newCopy = cut.oldCopy.isEmpty() ? cut.newCopy : cut.oldCopy + PathBytes::fromBytes(newSuffix);
    for (const QString &path : {cut.record, cut.oldCopy, newCopy})
        if (!path.isEmpty())
            ::unlink(PathBytes::toBytes(path).constData());
    // Copies kept apart from their record were in a folder made for them (beside the file):
    // it goes once empty.
    const auto folderOf = [](const QString &path) { return path.left(path.lastIndexOf(QLatin1Char('/'))); };
    if (!cut.oldCopy.isEmpty() && !cut.record.isEmpty() && folderOf(cut.oldCopy) != folderOf(cut.record))
        (void)::rmdir(PathBytes::toBytes(folderOf(cut.oldCopy)).constData());
}

}
