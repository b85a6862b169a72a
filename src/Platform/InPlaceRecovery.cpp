#include "Platform/InPlaceRecovery.h"

#include <QList>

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
constexpr qint64 chunk = qint64(1) << 20;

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

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// Reads up to `size` bytes at `at`, past short reads; answers how many (fewer only at the end), or -1.
qint64 readFully(int fd, char *into, qint64 size, qint64 at)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, into + done, size_t(size - done), off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

// The first offset in [from, limit) where the two files differ (or one ends), `limit` when
// none does; -1 when a read failed.
qint64 firstDifference(int a, int b, qint64 from, qint64 limit)
{
    if (from >= limit)
        return limit;
    QByteArray ba(qsizetype(std::min(chunk, limit - from)), Qt::Uninitialized), bb(ba.size(), Qt::Uninitialized);
    for (qint64 at = from; at < limit;) {
        const qint64 want = std::min<qint64>(ba.size(), limit - at);
        const qint64 na = readFully(a, ba.data(), want, at), nb = readFully(b, bb.data(), want, at);
        if (na < 0 || nb < 0)
            return -1;
        const qint64 both = std::min(na, nb);
        if (std::memcmp(ba.constData(), bb.constData(), size_t(both)) != 0) {
            qint64 i = 0;
            while (ba.at(qsizetype(i)) == bb.at(qsizetype(i)))
                ++i;
            return at + i;
        }
        if (both < want)
            return at + both;
        at += want;
    }
    return limit;
}

qint64 sizeOf(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 ? qint64(st.st_size) : -1;
}

// What the file holds against the copies. A write into the file itself goes a slice at a time
// from its start: over the old size it leaves the new content up to some point and the old
// content after it; past the old size it appends, leaving the new content up to some point; a
// shorter new content is cut last. The file is one of those, or another program changed it.
State classify(int file, int old, int fresh, qint64 newSize)
{
    const qint64 f = sizeOf(file), o = sizeOf(old);
    if (f < 0 || o < 0)
        return State::unsure;
    if (fresh >= 0) {
        const qint64 n = sizeOf(fresh);
        const qint64 p = n < 0 ? -1 : firstDifference(file, fresh, 0, std::min(f, n));
        if (p < 0)
            return State::unsure;
        if (f == n && p == n)
            return State::newContent;
        if (f == o) {
            const qint64 tail = firstDifference(file, old, p, o);
            if (tail < 0)
                return State::unsure;
            if (tail != o)
                return State::changed;
            return firstDifference(file, old, 0, p) == p ? State::oldContent : State::mixed;
        }
        return f > o && f <= n && p == f ? State::mixed : State::changed;
    }
    if (f == o && firstDifference(file, old, 0, o) == o)
        return State::oldContent;
    // Only the new size to tell by.
    if (newSize >= 0 && f != o && f != newSize && !(f > o && f <= newSize))
        return State::changed;
    return State::unsure;
}

// Whether each byte of the file is the old or the new content's at its place, its size between
// theirs: what writes of either copy from the start leave, each cut anywhere, however many.
bool eachByteOfOne(int file, int old, int fresh)
{
    const qint64 f = sizeOf(file), o = sizeOf(old), n = sizeOf(fresh);
    if (f < 0 || o < 0 || n < 0 || f < std::min(o, n) || f > std::max(o, n))
        return false;
    const qsizetype slice = qsizetype(std::min(chunk, std::max<qint64>(f, 1)));
    QByteArray bf(slice, Qt::Uninitialized), bo(slice, Qt::Uninitialized), bn(slice, Qt::Uninitialized);
    for (qint64 at = 0; at < f;) {
        const qint64 want = std::min<qint64>(slice, f - at);
        // Fewer bytes past a copy's end: none of its own there.
        const qint64 nf = readFully(file, bf.data(), want, at), no = readFully(old, bo.data(), want, at),
                     nn = readFully(fresh, bn.data(), want, at);
        if (nf != want || no < 0 || nn < 0)
            return false;
        for (qsizetype i = 0; i < qsizetype(want); ++i) {
            const char c = bf.at(i);
            if (!((i < no && bo.at(i) == c) || (i < nn && bn.at(i) == c)))
                return false;
        }
        at += want;
    }
    return true;
}

enum class RecordForm { ok, cutShort, unknown };

struct Record {
    RecordForm form = RecordForm::cutShort;
    QByteArray target;
    QByteArray copies; // the copies' folder when the record names one
    qint64 newSize = -1;
    quint64 device = 0, inode = 0;
    Step step = Step::none;
};

constexpr char oldStep[] = "old";
constexpr char newStep[] = "new";

// "=<new size> <folder length> <device> <inode>[ <step>]\n<folder><path>\n"; from earlier
// versions "=<new size>\n<path>\n", "=<new size> <folder length>\n<folder><path>\n" and
// "<path>\n". A record without its last line feed was cut short while written; one that ends
// but reads as none of those is left alone (a later version's).
Record parseRecord(const QByteArray &bytes)
{
    Record r;
    if (!bytes.endsWith('\n'))
        return r;
    r.form = RecordForm::unknown;
    QByteArray rest = bytes.chopped(1);
    if (!rest.startsWith('=')) {
        r.target = rest;
        r.form = rest.startsWith('/') ? RecordForm::ok : RecordForm::cutShort;
        return r;
    }
    const qsizetype end = rest.indexOf('\n');
    if (end < 0)
        return r;
    const QList<QByteArray> header = rest.mid(1, end - 1).split(' ');
    if (header.size() != 1 && header.size() != 2 && header.size() != 4 && header.size() != 5)
        return r;
    if (header.size() == 5) {
        if (header[4] != oldStep && header[4] != newStep)
            return r;
        r.step = header[4] == oldStep ? Step::oldContent : Step::newContent;
    }
    bool number = false;
    r.newSize = header[0].toLongLong(&number);
    if (!number || r.newSize < 0)
        return r;
    rest = rest.mid(end + 1);
    if (header.size() >= 2) {
        const qint64 length = header[1].toLongLong(&number);
        // Earlier versions named only a folder of the copies' own.
        if (!number || length < (header.size() == 2 ? 1 : 0) || length > rest.size())
            return r;
        r.copies = rest.left(qsizetype(length));
        if (!r.copies.isEmpty() && !r.copies.startsWith('/'))
            return r;
        rest = rest.mid(qsizetype(length));
    }
    if (header.size() >= 4) {
        bool device = false, inode = false;
        r.device = header[2].toULongLong(&device);
        r.inode = header[3].toULongLong(&inode);
        if (!device || !inode || r.inode == 0)
            return r;
    }
    if (!rest.startsWith('/'))
        return r;
    r.target = rest;
    r.form = RecordForm::ok;
    return r;
}

// The folder at `path` when it is a real folder of this user's (a link at its name is not
// followed): its descriptor, or minus the errno.
// The names in the folder open at `dir`, sorted.
std::vector<QByteArray> listing(int dir)
{
    std::vector<QByteArray> names;
    if (const int own = ::dup(dir); own >= 0) {
        if (DIR *entries = ::fdopendir(own)) {
            while (const struct dirent *entry = ::readdir(entries))
                names.emplace_back(entry->d_name);
            ::closedir(entries);
        } else {
            ::close(own);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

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

bool isFile(const struct stat &st, quint64 device, quint64 inode)
{
    return S_ISREG(st.st_mode) && quint64(st.st_dev) == device && quint64(st.st_ino) == inode;
}

// The names in `folder` (not below it) of the file `device`:`inode`.
void namesIn(const QByteArray &folder, quint64 device, quint64 inode, std::vector<QByteArray> &names)
{
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    DIR *listing = ::fdopendir(dir);
    if (!listing) {
        ::close(dir);
        return;
    }
    while (const struct dirent *entry = ::readdir(listing)) {
        if (quint64(entry->d_ino) != inode)
            continue;
        struct stat st;
        if (::fstatat(dir, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !isFile(st, device, inode))
            continue;
        const QByteArray name = (folder == "/" ? QByteArray() : folder) + '/' + entry->d_name;
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    ::closedir(listing);
}

// The file itself, opened through its name now (`cut.file`): for reading, or for writing into.
// Answers the descriptor, or minus the errno (ESTALE when another file is at that name now).
int openFile(const Cut &cut, int mode)
{
    if (cut.file.isEmpty())
        return -ENOENT;
    // Never through a link planted at the name since.
    const int fd = ::open(PathBytes::toBytes(cut.file).constData(), mode | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -(errno == ELOOP ? ESTALE : errno);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (cut.inode != 0 && !isFile(st, cut.device, cut.inode))) {
        ::close(fd);
        return -ESTALE;
    }
    return fd;
}

int openCopy(const QString &copy)
{
    return ::open(PathBytes::toBytes(copy).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

SafeFile::Stamp stampOf(const struct stat &st)
{
    return {qint64(st.st_size), modifiedOf(st), quint64(st.st_dev), quint64(st.st_ino)};
}

// What the file open at `file` holds against the copies; `seen` takes what it is now.
State examine(const Cut &cut, int file, SafeFile::Stamp &seen)
{
    struct stat st;
    if (::fstat(file, &st) != 0)
        return State::unsure;
    seen = stampOf(st);
    const int old = openCopy(cut.oldCopy);
    const Closer closeOld{old};
    const int fresh = cut.newCopy.isEmpty() ? -1 : openCopy(cut.newCopy);
    const Closer closeFresh{fresh};
    if (old < 0)
        return State::unsure;
    const State state = classify(file, old, fresh, cut.newSize);
    // An answer cut short while writing a copy back leaves a cut of a cut.
    if (state == State::changed && cut.step != Step::none && fresh >= 0 && eachByteOfOne(file, old, fresh))
        return State::mixed;
    return state;
}

State examine(const Cut &cut, SafeFile::Stamp &seen)
{
    const int file = openFile(cut, O_RDONLY);
    const Closer closeFile{file};
    if (file < 0)
        return file == -ENOENT ? State::missing : State::unsure;
    return examine(cut, file, seen);
}

// Where the cut's file is and what it holds.
void look(Cut &cut, const Record &record, const QStringList &lookIn)
{
    const QByteArray target = record.target;
    struct stat st;
    if (record.inode == 0) {
        // An earlier version's record names the path alone.
        if (::stat(target.constData(), &st) == 0 && S_ISREG(st.st_mode))
            cut.file = cut.target;
    } else if (::lstat(target.constData(), &st) == 0 && isFile(st, record.device, record.inode)) {
        cut.file = cut.target;
    } else {
        const bool taken = ::lstat(target.constData(), &st) == 0;
        std::vector<QByteArray> names;
        namesIn(folderOf(target), record.device, record.inode, names);
        for (const QString &folder : lookIn)
            namesIn(PathBytes::toBytes(folder), record.device, record.inode, names);
        if (names.empty() && taken && S_ISREG(st.st_mode)) {
            // The same disk back under another device number: the file at the name is the
            // file itself when its bytes are a cut between the copies.
            Cut atName = cut;
            atName.file = cut.target;
            atName.device = quint64(st.st_dev);
            atName.inode = quint64(st.st_ino);
            atName.state = examine(atName, atName.seen);
            if (atName.state == State::mixed || atName.state == State::oldContent
                || atName.state == State::newContent) {
                cut = atName;
                return;
            }
        }
        cut.targetReplaced = taken;
        for (const QByteArray &name : names)
            cut.names << PathBytes::fromBytes(name);
        cut.file = cut.names.value(0);
    }
    if (cut.file.isEmpty()) {
        cut.state = State::missing;
        return;
    }
    cut.state = examine(cut, cut.seen);
    // From here on the file is told by what it is now.
    if (cut.inode == 0 && cut.seen.inode != 0) {
        cut.device = cut.seen.device;
        cut.inode = cut.seen.inode;
    }
}

// Names in the record the copy an answer writes back, before its first byte: a cut answer is
// then told at the next start and asked again. A record of the path alone (no new content, no
// size to tell by) stays as it is.
int nameStep(const Cut &cut, Step step)
{
    if (cut.record.isEmpty() || cut.newSize < 0)
        return 0;
    const QByteArray copies = PathBytes::toBytes(cut.copiesNamed);
    const QByteArray lines = '=' + QByteArray::number(cut.newSize) + ' ' + QByteArray::number(copies.size()) + ' '
        + QByteArray::number(cut.seen.device) + ' ' + QByteArray::number(cut.seen.inode) + ' '
        + (step == Step::oldContent ? oldStep : newStep) + '\n' + copies + PathBytes::toBytes(cut.target) + '\n';
    return SafeFile::writeAtomically(cut.record, lines, 0600);
}

void reached(const Cut &cut, qint64 at)
{
    if (SafeFile::betweenSlices)
        SafeFile::betweenSlices(cut.file, at);
}

// Copies all of the file `from` over the file itself and cuts it there, synced, then reads it
// back; once the file is still what the question described and the record names the step.
int copyOver(const QString &from, const Cut &cut, Step step)
{
    if (const int changed = stillAsAsked(cut))
        return changed;
    const int in = openCopy(from);
    if (in < 0)
        return errno;
    const Closer closeIn{in};
    if (const int error = nameStep(cut, step))
        return error;
    const int out = openFile(cut, O_RDWR);
    if (out < 0)
        return -out;
    const Closer closeOut{out};
    // The last look, right before the first byte.
    struct stat st;
    if (::fstat(out, &st) != 0)
        return errno;
    if (stampOf(st) != cut.seen)
        return ECANCELED;
    QByteArray buffer(qsizetype(chunk), Qt::Uninitialized);
    off_t done = 0;
    for (;;) {
        reached(cut, done);
        const qint64 n = readFully(in, buffer.data(), buffer.size(), done);
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        for (qint64 put = 0; put < n;) {
            const ssize_t w = ::pwrite(out, buffer.constData() + put, size_t(n - put), done + off_t(put));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return w < 0 ? errno : EIO;
            put += w;
        }
        done += off_t(n);
    }
    if (::ftruncate(out, done) != 0)
        return errno;
    if (::fsync(out) != 0 && errno != EINVAL)
        return errno;
    // Whole, or another program wrote meanwhile: then the copies are all there is.
    return sizeOf(out) == qint64(done) && firstDifference(out, in, 0, done) == done ? 0 : EBUSY;
}

}

std::vector<Cut> recover(const QString &folder, qint64 before, const std::vector<Cut> &found, bool apart,
                         const QStringList &lookIn)
{
    std::vector<Cut> cuts;
    const QByteArray path = PathBytes::toBytes(folder);
    const int dir = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return cuts;
    const Closer closeDir{dir};
    const std::vector<QByteArray> names = listing(dir);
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
        if (read.ok() && parsed.form == RecordForm::unknown) {
            kept.insert({name, base, base + newSuffix}); // not this version's to settle
            continue;
        }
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
            if (elsewhere) {
                ::unlinkat(dir, name.constData(), 0);
                (void)::rmdir(parsed.copies.constData()); // made for them: goes once empty
            }
            continue;
        }
        kept.insert({name, base, base + newSuffix});
        Cut cut;
        cut.record = recordPath;
        cut.oldCopy = copiesFolder + '/' + PathBytes::fromBytes(base);
        cut.apart = elsewhere ? copiesFolder : apart ? folder : QString();
        const auto newCopy = ownFile(copiesDir, base + newSuffix);
        if (newCopy)
            cut.newCopy = cut.oldCopy + PathBytes::fromBytes(newSuffix);
        // A record cut short was being written: the file had not been touched yet.
        if (parsed.form != RecordForm::ok) {
            settle(cut);
            continue;
        }
        // A new copy a power cut left short is no version of the file.
        if (newCopy && qint64(newCopy->st_size) != parsed.newSize)
            cut.newCopy.clear();
        cut.target = PathBytes::fromBytes(parsed.target);
        cut.device = parsed.device;
        cut.inode = parsed.inode;
        cut.step = parsed.step;
        cut.newSize = parsed.newSize;
        cut.copiesNamed = PathBytes::fromBytes(parsed.copies);
        look(cut, parsed, lookIn);
        // Whole either way, and nothing only the copies hold: the write had ended, or it had
        // not begun and no new content was kept, or the old content was put back as asked.
        if (cut.state == State::newContent
            || (cut.state == State::oldContent && (cut.newCopy.isEmpty() || cut.step == Step::oldContent))) {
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

int stillAsAsked(const Cut &cut)
{
    struct stat st;
    if (!cut.record.isEmpty() && ::lstat(PathBytes::toBytes(cut.record).constData(), &st) != 0 && errno == ENOENT)
        return EALREADY;
    const int file = openFile(cut, O_RDONLY);
    const Closer closeFile{file};
    if (file < 0)
        return -file;
    SafeFile::Stamp now;
    const State state = examine(cut, file, now);
    return now == cut.seen && state == cut.state ? 0 : ECANCELED;
}

int putOldBack(const Cut &cut)
{
    return copyOver(cut.oldCopy, cut, Step::oldContent);
}

int putNewIn(const Cut &cut)
{
    if (cut.newCopy.isEmpty())
        return ENOENT;
    return copyOver(cut.newCopy, cut, Step::newContent);
}

bool holds(const Cut &cut, const QString &copy)
{
    const int file = openFile(cut, O_RDONLY);
    const Closer closeFile{file};
    const int from = openCopy(copy);
    const Closer closeFrom{from};
    if (file < 0 || from < 0)
        return false;
    const qint64 size = sizeOf(from);
    return size >= 0 && sizeOf(file) == size && firstDifference(file, from, 0, size) == size;
}

void settle(const Cut &cut)
{
    // The new copy by its name too: one that was not whole is no part of the answer.
    const QString newCopy = cut.oldCopy.isEmpty() ? cut.newCopy : cut.oldCopy + PathBytes::fromBytes(newSuffix);
    for (const QString &path : {cut.record, cut.oldCopy, newCopy})
        if (!path.isEmpty())
            ::unlink(PathBytes::toBytes(path).constData());
    if (!cut.apart.isEmpty())
        (void)::rmdir(PathBytes::toBytes(cut.apart).constData()); // once empty
}

void settleSaved(const QString &folder, const QString &target, quint64 device, quint64 inode)
{
    const int dir = ::open(PathBytes::toBytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    const Closer closeDir{dir};
    const QByteArray path = PathBytes::toBytes(target);
    for (const QByteArray &name : listing(dir)) {
        if (!name.endsWith(recordSuffix) || !isCopyName(name) || !ownFile(dir, name))
            continue;
        const QString recordPath = folder + '/' + PathBytes::fromBytes(name);
        const SafeFile::ReadResult read = SafeFile::read(recordPath, maxRecord, false);
        if (!read.ok())
            continue;
        const Record parsed = parseRecord(read.bytes);
        if (parsed.form != RecordForm::ok)
            continue;
        const bool same = parsed.inode != 0 ? parsed.inode == inode && (parsed.device == device || parsed.target == path)
                                            : parsed.target == path;
        if (!same)
            continue;
        Cut cut;
        cut.record = recordPath;
        const QByteArray base = name.chopped(qsizetype(sizeof recordSuffix - 1));
        if (parsed.copies.isEmpty()) {
            cut.oldCopy = folder + '/' + PathBytes::fromBytes(base);
        } else if (const int copies = openOwnFolder(parsed.copies); copies >= 0) {
            ::close(copies);
            cut.apart = PathBytes::fromBytes(parsed.copies);
            cut.oldCopy = cut.apart + '/' + PathBytes::fromBytes(base);
        }
        // Copies not to be reached now are leftovers a later start clears.
        settle(cut);
    }
}

}
