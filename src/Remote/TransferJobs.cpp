#include "Remote/TransferJobs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

#include "Platform/FileOperations.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Remote/LocalFileOpen.h"
#include "Remote/RemoteDocumentTransfer.h"

namespace TransferJobs {

// ---- Progress.

struct Progress::State {
    QMutex lock;
    quint64 bytes = 0;
    quint64 total = 0;
    QString detail;
    bool posted = false;
    QElapsedTimer sincePost;
    Publish publish;
};

Progress::Progress(Publish publish) : state_(std::make_shared<State>())
{
    state_->publish = std::move(publish);
}

namespace {
// Lock held: hands the latest figures over once the interval since the last hand-over passed.
void post(const std::shared_ptr<Progress::State> &state)
{
    if (state->posted)
        return;
    state->posted = true;
    const qint64 elapsed = state->sincePost.isValid() ? state->sincePost.elapsed() : Progress::intervalMs;
    auto deliver = [state] {
        QMutexLocker lock(&state->lock);
        state->posted = false;
        state->sincePost.start();
        const quint64 bytes = state->bytes;
        const quint64 total = state->total;
        const QString detail = state->detail;
        lock.unlock();
        state->publish(bytes, total, detail);
    };
    if (elapsed >= Progress::intervalMs)
        MainQueue::async(deliver);
    else
        MainQueue::after(int(Progress::intervalMs - elapsed), deliver);
}
}

void Progress::setTotal(quint64 total)
{
    QMutexLocker lock(&state_->lock);
    state_->total = total;
    post(state_);
}

void Progress::add(quint64 bytes)
{
    if (bytes == 0)
        return;
    QMutexLocker lock(&state_->lock);
    state_->bytes += bytes;
    post(state_);
}

void Progress::setDetail(const QString &detail)
{
    QMutexLocker lock(&state_->lock);
    state_->detail = detail;
    post(state_);
}

quint64 Progress::bytes() const
{
    QMutexLocker lock(&state_->lock);
    return state_->bytes;
}

quint64 Progress::total() const
{
    QMutexLocker lock(&state_->lock);
    return state_->total;
}

// ---- Names.

bool isSafeName(const QString &name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QString unsafeNameMessage(const QString &name)
{
    return L("Nombre de archivo no válido en el servidor: «%1»").arg(LiteralText::isolatedLine(name));
}

QString notRegularMessage()
{
    return L("No es un archivo común: es una tubería, un dispositivo o un socket.");
}

void InPlace::wrote(const QString &name, const QString &why)
{
    std::lock_guard lock(lock_);
    written_ << QStringLiteral("«%1»: %2").arg(LiteralText::isolatedLine(name), why);
}

QStringList InPlace::written() const
{
    std::lock_guard lock(lock_);
    return written_;
}

// ---- Clashes.

Clash Clashes::decide(const QString &relative, bool upload, bool more)
{
    // One question at a time: the lanes that meet a clash meanwhile wait for its answer, which
    // may cover them.
    std::lock_guard asking(asking_);
    {
        std::lock_guard lock(lock_);
        if (forTheRest_)
            return *forTheRest_;
    }
    if (!ask_)
        return Clash::keepBoth;
    const ClashAnswer answer = ask_({relative, upload, more});
    if (answer.forTheRest && more) {
        std::lock_guard lock(lock_);
        forTheRest_ = answer.clash;
    }
    return answer.clash;
}

bool Clashes::seenAsIs(RemoteFileSystem &client, const RemoteFileInfo &standing) const
{
    using RemoteDocumentTransfer::Change;
    const auto seen = seen_.constFind(standing.path);
    if (seen == seen_.constEnd() || standing.isDirectory)
        return false;
    // A stamp equal to the one seen, even within its own second, passes: nothing of the file's
    // bytes is kept here to look closer.
    if (RemoteDocumentTransfer::changeSince(*seen, standing, std::nullopt) != Change::changed)
        return true;
    // What stands may be told in less detail than the listing gave (whole minutes): the file's
    // own stamp decides.
    RemoteDocumentTransfer::Known known{*seen, std::nullopt, {}, {}};
    known.byStampOnly = true;
    return !RemoteDocumentTransfer::changedOnServer(client, standing.path, known);
}

void Clashes::replaced(const QString &relative)
{
    std::lock_guard lock(lock_);
    replaced_ << relative;
}

void Clashes::keptBoth(const QString &as)
{
    std::lock_guard lock(lock_);
    keptBoth_ << as;
}

void Clashes::kept(const QString &relative)
{
    std::lock_guard lock(lock_);
    kept_ << relative;
}

namespace {
// "«a», «b» y 3 más": the first few names.
QString someNames(QStringList names)
{
    names.sort();
    constexpr qsizetype shown = 5;
    QStringList quoted;
    for (qsizetype i = 0; i < names.size() && i < shown; ++i)
        quoted << QStringLiteral("«%1»").arg(LiteralText::isolatedLine(names[i]));
    QString text = quoted.join(QStringLiteral(", "));
    if (names.size() > shown)
        text += QLatin1Char(' ') + L("y %1 más").arg(names.size() - shown);
    return text;
}
}

QString Clashes::summary(bool upload) const
{
    std::lock_guard lock(lock_);
    QStringList parts;
    if (!replaced_.isEmpty())
        parts << (upload ? L("reemplazó en el servidor %1") : L("reemplazó %1")).arg(someNames(replaced_));
    if (!keptBoth_.isEmpty())
        parts << L("guardó aparte %1").arg(someNames(keptBoth_));
    if (!kept_.isEmpty())
        parts << (upload ? L("dejó como estaban en el servidor %1") : L("dejó como estaban %1")).arg(someNames(kept_));
    return parts.join(QStringLiteral("; "));
}

QString copyName(const QString &name, int number)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const bool hasExtension = dot > 0 && dot < name.size() - 1;
    const QString base = hasExtension ? name.left(dot) : name;
    const QString extension = hasExtension ? name.mid(dot + 1) : QString();
    QString copy = base + QLatin1Char(' ') + L("copia");
    if (number > 1)
        copy += QLatin1Char(' ') + QString::number(number);
    return extension.isEmpty() ? copy : copy + QLatin1Char('.') + extension;
}

namespace {

[[noreturn]] void failWithErrno(int error)
{
    throw RemoteError(FileOperations::errorText(error));
}

class Fd
{
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd(Fd &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd &operator=(Fd &&other) noexcept
    {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// Turns a client's running total for one file into additions to the job's count.
struct FileCount {
    Progress &progress;
    quint64 reported = 0;
    RemoteProgress callback()
    {
        return [this](quint64 n) {
            if (n > reported) {
                progress.add(n - reported);
                reported = n;
            }
        };
    }
    void finish(quint64 n)
    {
        if (n > reported)
            progress.add(n - reported);
        reported = n;
    }
};

// Runs tasks on up to `count` threads of its own, in the order given, with as many more waiting
// so a thread that ends a task starts the next at once; after the first failure the other
// tasks are asked to stop and no new one starts.
class Lanes
{
public:
    Lanes(int count, std::stop_token outer)
        : count_(count), relay_(outer, [this] { abort_.request_stop(); })
    {
    }
    ~Lanes()
    {
        abort_.request_stop();
        {
            std::lock_guard lock(mutex_);
            queue_.clear();
            closing_ = true;
        }
        changed_.notify_all();
        for (auto &thread : threads_)
            thread.join();
    }

    std::stop_token token() const { return abort_.get_token(); }

    // Waits for room in the queue; false once a task failed.
    bool run(std::function<void()> task)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return failure_ || int(queue_.size()) < count_; });
        if (failure_)
            return false;
        queue_.push_back(std::move(task));
        if (int(threads_.size()) < count_ && int(threads_.size()) < busy_ + int(queue_.size()))
            threads_.emplace_back([this] { work(); });
        changed_.notify_all();
        return true;
    }

    // Waits for every task; rethrows the first failure.
    void finish()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return queue_.empty() && busy_ == 0; });
        if (failure_)
            std::rethrow_exception(failure_);
    }

private:
    void work()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return !queue_.empty() || closing_; });
            if (queue_.empty())
                return;
            auto task = std::move(queue_.front());
            queue_.pop_front();
            ++busy_;
            lock.unlock();
            std::exception_ptr failure;
            try {
                task();
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            --busy_;
            if (failure && !failure_) {
                failure_ = failure;
                abort_.request_stop();
            }
            changed_.notify_all();
        }
    }

    const int count_;
    std::stop_source abort_;
    std::stop_callback<std::function<void()>> relay_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    int busy_ = 0;
    bool closing_ = false;
    std::exception_ptr failure_;
};

// Thrown by an upload's look at the file that stands at its path: it stays as it is, and the
// upload is dropped or goes under another name.
struct LeftOnServer {};
struct SentApart {};

// Sends the regular file open as `fd` (`shown` in what is said of it); over the server's file in
// place only where `inPlace` allows it, and over a file that is not the one last seen only as
// `clashes` decides (`more`: other files of the job may still clash).
quint64 sendFile(RemoteFileSystem &client, const Fd &fd, const QString &remotePath, const QString &shown,
                 FileCount &count, std::stop_token stop, const std::shared_ptr<InPlace> &inPlace,
                 bool intoNewFolder = false, Clashes *clashes = nullptr, bool more = false)
{
    const auto readInto = [&](char *into, qsizetype max) {
        ssize_t got;
        do
            got = ::read(fd.get(), into, size_t(max));
        while (got < 0 && errno == EINTR);
        if (got < 0)
            failWithErrno(errno);
        return qsizetype(got);
    };
    QByteArray buffer;
    RemoteFileSystem::Source source = [&](qsizetype max) {
        buffer.resize(std::min(max, bufferSize));
        buffer.resize(readInto(buffer.data(), buffer.size()));
        return buffer;
    };
    source.readInto = readInto;
    source.rewind = [&] { return ::lseek(fd.get(), 0, SEEK_SET) == 0; };
    source.intoNewFolder = intoNewFolder;
    // Told first, so a write in place is never silent.
    source.wholeOrNothing = true;
    bool replacing = false;
    if (clashes)
        source.onStanding = [&](const RemoteFileInfo &standing) {
            // A folder in the way refuses the file as before.
            if (standing.isDirectory || clashes->seenAsIs(client, standing))
                return;
            switch (clashes->decide(shown, true, more)) {
            case Clash::replace:
                replacing = true;
                return;
            case Clash::keep:
                throw LeftOnServer();
            case Clash::keepBoth:
                throw SentApart();
            }
        };
    quint64 sent;
    try {
        try {
            sent = client.upload(remotePath, source, count.callback(), stop);
        } catch (const RemoteInPlaceNeeded &e) {
            if (!inPlace || !inPlace->allowed)
                throw;
            source.wholeOrNothing = false;
            source.onStanding = nullptr; // answered already
            if (!source.rewind())
                failWithErrno(errno);
            sent = client.upload(remotePath, source, count.callback(), stop);
            inPlace->wrote(shown, e.message());
        }
    } catch (const LeftOnServer &) {
        clashes->kept(shown);
        count.finish(0);
        return 0;
    } catch (const SentApart &) {
        // The first free name beside it; a file made meanwhile under that name is not replaced
        // either, since nothing was seen there.
        const QString folder = RemotePath::parent(remotePath);
        const QString name = RemotePath::lastComponent(remotePath);
        for (int number = 1;; ++number) {
            const QString apart = RemotePath::join(folder, copyName(name, number));
            if (client.stat(apart))
                continue;
            if (!source.rewind())
                failWithErrno(errno);
            source.onStanding = nullptr;
            sent = client.upload(apart, source, count.callback(), stop);
            const qsizetype slash = shown.lastIndexOf(QLatin1Char('/'));
            clashes->keptBoth(slash < 0 ? copyName(name, number) : shown.left(slash + 1) + copyName(name, number));
            break;
        }
    }
    if (replacing)
        clashes->replaced(shown);
    count.finish(sent);
    return sent;
}

void checkStop(std::stop_token stop)
{
    if (stop.stop_requested())
        throw RemoteCancelled();
}

QString randomSuffix()
{
    return QString::number(QRandomGenerator::global()->generate64(), 16);
}

// The mode a new local file or folder gets from the server's entry: its nine permission bits
// (never a set-user, set-group or sticky bit from a server), narrowed by the file mode mask as
// every new file is; a folder keeps its owner's bits so it can be filled. Without the server's
// word, what any new file gets.
mode_t localMode(const RemoteFileInfo &entry, bool folder)
{
    if (!entry.permissions)
        return folder ? 0777 : 0666;
    const mode_t bits = mode_t(*entry.permissions & 0777);
    return folder ? bits | 0700 : bits;
}

// A file's: a link's mode says nothing of its target, whose own is asked for.
mode_t fileMode(RemoteFileSystem &client, const RemoteFileInfo &entry)
{
    if (!entry.isSymlink)
        return localMode(entry, false);
    try {
        if (const std::optional<RemoteFileInfo> target = client.stat(entry.path))
            return localMode(*target, false);
    } catch (const RemoteError &) {
    }
    return localMode(RemoteFileInfo{}, false);
}

int renameNoReplace(int dir, const char *from, const char *to)
{
    if (::renameat2(dir, from, dir, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system without the flag: a link fails where anything stands, as the rename would.
    if (::linkat(dir, from, dir, to, 0) != 0)
        return -1;
    ::unlinkat(dir, from, 0);
    return 0;
}

// Whether the regular files `name` and `other` in `dir` hold the same bytes.
bool sameContent(int dir, const QByteArray &name, const QByteArray &otherName)
{
    const Fd one(::openat(dir, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const Fd other(::openat(dir, otherName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const int fd = one.get();
    struct stat mine, theirs;
    if (fd < 0 || other.get() < 0 || ::fstat(other.get(), &theirs) != 0 || !S_ISREG(theirs.st_mode)
        || ::fstat(fd, &mine) != 0 || !S_ISREG(mine.st_mode) || mine.st_size != theirs.st_size)
        return false;
    QByteArray a(qsizetype(bufferSize), Qt::Uninitialized), b(qsizetype(bufferSize), Qt::Uninitialized);
    for (off_t at = 0; at < mine.st_size;) {
        const ssize_t got = ::pread(fd, a.data(), size_t(a.size()), at);
        if (got <= 0) {
            if (got < 0 && errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t more = ::pread(other.get(), b.data() + done, size_t(got - done), at + done);
            if (more < 0 && errno == EINTR)
                continue;
            if (more <= 0)
                return false;
            done += more;
        }
        if (std::memcmp(a.constData(), b.constData(), size_t(got)) != 0)
            return false;
        at += got;
    }
    return true;
}

// Puts the downloaded file `temporary` in `dir` under `name`: where nothing stands; over a file
// that holds the same bytes, which stays (with no more rights than the download would have);
// over anything else only as `clashes` decides.
void land(int dir, const QByteArray &temporary, const QString &name, const QString &relative, Clashes &clashes,
          bool more)
{
    const QByteArray target = QFile::encodeName(name);
    for (;;) {
        struct stat standing;
        if (::fstatat(dir, target.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                failWithErrno(errno);
            if (renameNoReplace(dir, temporary.constData(), target.constData()) == 0)
                return;
            if (errno != EEXIST)
                failWithErrno(errno);
            continue; // something came meanwhile: looked at as any other
        }
        if (S_ISDIR(standing.st_mode))
            failWithErrno(EISDIR);
        if (S_ISREG(standing.st_mode) && sameContent(dir, target, temporary)) {
            struct stat downloaded;
            if (::fstatat(dir, temporary.constData(), &downloaded, AT_SYMLINK_NOFOLLOW) == 0
                && (standing.st_mode & 07777 & ~downloaded.st_mode) != 0)
                ::fchmodat(dir, target.constData(), standing.st_mode & downloaded.st_mode & 07777, 0);
            ::unlinkat(dir, temporary.constData(), 0);
            return;
        }
        switch (clashes.decide(relative, false, more)) {
        case Clash::replace:
            // What was private here stays so: the group and others get no more than the replaced
            // file gave them.
            if (S_ISREG(standing.st_mode)) {
                struct stat downloaded;
                if (::fstatat(dir, temporary.constData(), &downloaded, AT_SYMLINK_NOFOLLOW) == 0
                    && (downloaded.st_mode & 077 & ~standing.st_mode) != 0)
                    ::fchmodat(dir, temporary.constData(), downloaded.st_mode & (standing.st_mode | 0700) & 0777, 0);
            }
            if (::renameat(dir, temporary.constData(), dir, target.constData()) != 0)
                failWithErrno(errno);
            clashes.replaced(relative);
            return;
        case Clash::keep:
            ::unlinkat(dir, temporary.constData(), 0);
            clashes.kept(relative);
            return;
        case Clash::keepBoth:
            for (int number = 1;; ++number) {
                const QString copy = copyName(name, number);
                if (renameNoReplace(dir, temporary.constData(), QFile::encodeName(copy).constData()) == 0) {
                    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
                    clashes.keptBoth(slash < 0 ? copy : relative.left(slash + 1) + copy);
                    return;
                }
                if (errno != EEXIST || number > 1000)
                    failWithErrno(errno);
            }
        }
    }
}

// The names downloads give their partial files.
bool partName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.zudezar-[0-9a-f]{1,16}\\.part$"));
    return pattern.match(name).hasMatch();
}

// Downloads into `name` inside the folder `dir` through a new file, made with `mode`, that takes
// its place as land() decides. `relative` names it in questions and the summary; `parts` notes
// the new file while it exists.
quint64 receiveFile(RemoteFileSystem &client, const QString &remotePath, int dir, const QString &name, mode_t mode,
                    const QString &relative, Clashes &clashes, bool more, FileCount &count, std::stop_token stop,
                    TemporaryNotes *parts = nullptr)
{
    QByteArray temporary;
    QString noted;
    Fd fd;
    const QString folder = parts ? QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(dir)) : QString();
    for (int attempt = 0; fd.get() < 0; ++attempt) {
        temporary = QFile::encodeName(QStringLiteral(".zudezar-") + randomSuffix() + QStringLiteral(".part"));
        if (!folder.isEmpty()) {
            noted = folder + QLatin1Char('/') + QFile::decodeName(temporary);
            parts->add(noted);
        }
        fd = Fd(::openat(dir, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        const int error = errno;
        if (fd.get() < 0 && !noted.isEmpty())
            parts->settle(std::exchange(noted, QString()), true);
        if (fd.get() < 0 && (error != EEXIST || attempt > 8))
            failWithErrno(error);
    }
    // Held while it is written: a start-up sweep of another run leaves it alone.
    ::flock(fd.get(), LOCK_EX | LOCK_NB);
    const auto settled = qScopeGuard([&] {
        if (!noted.isEmpty())
            parts->settle(noted, true);
    });
    try {
        const quint64 received = client.download(
            remotePath,
            [&](const char *data, qsizetype size) {
                while (size > 0) {
                    const ssize_t wrote = ::write(fd.get(), data, size_t(size));
                    if (wrote < 0 && errno == EINTR)
                        continue;
                    if (wrote < 0)
                        failWithErrno(errno);
                    data += wrote;
                    size -= wrote;
                }
            },
            count.callback(), stop);
        if (::close(fd.release()) != 0)
            failWithErrno(errno);
        checkStop(stop);
        land(dir, temporary, name, relative, clashes, more);
        count.finish(received);
        return received;
    } catch (...) {
        fd.reset();
        ::unlinkat(dir, temporary.constData(), 0);
        throw;
    }
}

// Folders below a download's root, entered without following links and kept open.
class LocalTree
{
public:
    explicit LocalTree(int root) { folders_.insert(QString(), root); }
    ~LocalTree()
    {
        for (int fd : std::as_const(folders_))
            ::close(fd);
    }
    LocalTree(const LocalTree &) = delete;
    LocalTree &operator=(const LocalTree &) = delete;

    // The mode a folder gets when it is made (else as any new folder).
    void setMode(const QString &relative, mode_t mode) { modes_.insert(relative, mode); }

    // The descriptor of the folder at the relative path, made when missing.
    int folder(const QString &relative)
    {
        if (const std::optional<int> fd = enter(relative))
            return *fd;
        failWithErrno(ENOTDIR);
    }
    // The same; none when something that is not a folder (a link, a file) stands at its place,
    // which is never entered or written through.
    std::optional<int> enter(const QString &relative)
    {
        if (const auto it = folders_.constFind(relative); it != folders_.constEnd())
            return *it;
        const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
        const std::optional<int> parent = enter(slash < 0 ? QString() : relative.left(slash));
        if (!parent)
            return std::nullopt;
        const QByteArray name = QFile::encodeName(relative.mid(slash + 1));
        if (::mkdirat(*parent, name.constData(), modes_.value(relative, 0777)) != 0 && errno != EEXIST)
            failWithErrno(errno);
        const int fd = ::openat(*parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && (errno == ELOOP || errno == ENOTDIR))
            return std::nullopt;
        if (fd < 0)
            failWithErrno(errno);
        folders_.insert(relative, fd);
        return fd;
    }

private:
    QHash<QString, int> folders_;
    QHash<QString, mode_t> modes_;
};

int openFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        failWithErrno(errno);
    return fd;
}

// A local folder's entries below it, each folder before its content; links to folders are left
// out, unreadable entries skipped.
struct LocalEntry {
    QString relative;
    bool folder = false;
    quint64 size = 0;
};

void listLocal(const QString &root, const QString &relative, std::vector<LocalEntry> &entries)
{
    const QDir dir(relative.isEmpty() ? root : root + QLatin1Char('/') + relative);
    const QFileInfoList infos = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                  QDir::Name);
    for (const QFileInfo &info : infos) {
        const QString path = relative.isEmpty() ? info.fileName() : relative + QLatin1Char('/') + info.fileName();
        if (info.isDir()) {
            if (info.isSymLink())
                continue;
            entries.push_back({path, true, 0});
            listLocal(root, path, entries);
        } else {
            entries.push_back({path, false, info.exists() ? quint64(std::max<qint64>(0, info.size())) : 0});
        }
    }
}

// The entries a folder job leaves out, each with its reason, and everything below a folder
// left out. The job goes on with the rest and then fails, naming them in listing order
// (`order`: the entry's place in the listing), whichever lane found them.
class Skipped
{
public:
    void add(size_t order, const QString &relative, const QString &why, bool folder)
    {
        std::lock_guard lock(lock_);
        lines_.emplace_back(order, QStringLiteral("«%1»: %2").arg(LiteralText::isolatedLine(relative), why));
        if (folder)
            folders_ << relative + QLatin1Char('/');
    }
    // A file only a write in place could have replaced.
    void addInPlace(size_t order, const QString &relative, const QString &why)
    {
        add(order, relative, why + QLatin1Char(' ') + L("No se escribió encima directamente: un corte lo dejaría incompleto."),
            false);
        std::lock_guard lock(lock_);
        inPlace_.emplace_back(order, relative, why);
    }
    bool below(const QString &relative) const
    {
        std::lock_guard lock(lock_);
        for (const QString &folder : folders_)
            if (relative.startsWith(folder))
                return true;
        return false;
    }
    // Throws when anything was left out (`earlier`: lines of a first try, named first).
    void report(const QStringList &earlier = {})
    {
        std::lock_guard lock(lock_);
        if (lines_.empty() && earlier.isEmpty())
            return;
        std::sort(lines_.begin(), lines_.end());
        std::sort(inPlace_.begin(), inPlace_.end());
        QStringList all = earlier;
        QStringList others = earlier;
        for (const auto &[order, line] : lines_) {
            all << line;
            const bool inPlace = std::any_of(inPlace_.begin(), inPlace_.end(),
                                             [&, order = order](const auto &file) { return std::get<0>(file) == order; });
            if (!inPlace)
                others << line;
        }
        constexpr qsizetype shown = 10;
        QString text = L("Algunos elementos no se transfirieron; el resto sí:") + QLatin1Char(' ')
                       + all.mid(0, shown).join(QLatin1Char(' '));
        if (all.size() > shown)
            text += QLatin1Char(' ') + L("(y %1 más)").arg(all.size() - shown);
        if (inPlace_.empty())
            throw RemoteError(text);
        QStringList files;
        for (const auto &file : inPlace_)
            files << std::get<1>(file);
        throw InPlaceLeftOut(text, files, std::get<2>(inPlace_.front()), others);
    }

private:
    mutable std::mutex lock_;
    std::vector<std::pair<size_t, QString>> lines_;
    std::vector<std::tuple<size_t, QString, QString>> inPlace_; // order, relative path, why
    QStringList folders_;
};

// Downloads a link that is not known to lead to a folder. One that leads nowhere (its target
// missing, or links that lead to each other) cannot be transferred and is skipped; one whose
// target turns out to be a folder is passed over like every link to a folder. Any other
// failure, and one of a connection that no longer answers, stays the job's.
void receiveLink(RemoteFileSystem &client, const RemoteFileInfo &link, size_t order, const QString &relative,
                 Skipped &skipped, const std::function<void()> &receive)
{
    try {
        receive();
    } catch (const RemoteError &) {
        const std::exception_ptr failure = std::current_exception();
        std::optional<RemoteFileInfo> target;
        try {
            target = client.stat(link.path);
        } catch (const RemoteError &) {
            std::rethrow_exception(failure);
        }
        if (target && !target->isDirectory)
            throw;
        if (!target)
            skipped.add(order, relative,
                        L("El enlace no lleva a ningún archivo: su destino no existe o forma un ciclo."), false);
    }
}

// Whether a link leads to a pipe, device or socket, which the server would open and wait on,
// holding up everything else on the connection. When the target cannot be looked at, the
// download says why.
bool leadsToSpecial(RemoteFileSystem &client, const RemoteFileInfo &link)
{
    if (link.isSpecial)
        return true;
    try {
        const std::optional<RemoteFileInfo> target = client.stat(link.path);
        return target && target->isSpecial;
    } catch (const RemoteError &) {
        return false;
    }
}

// The longest name the local folder takes, in bytes.
qsizetype nameLimit(int folder)
{
    const long limit = ::fpathconf(folder, _PC_NAME_MAX);
    return limit > 0 ? qsizetype(limit) : NAME_MAX;
}

QString nameTooLong()
{
    return L("El nombre es demasiado largo para el disco local.");
}

// Why a folder was not downloaded into the place a link or a file holds locally.
QString notAFolderHere()
{
    return L("En la carpeta local hay un enlace o un archivo con ese nombre: se dejó como estaba.");
}

}

// ---- Jobs.

void uploadFile(RemoteFileSystem &client, const QString &localPath, const QString &remotePath, Progress &progress,
                std::stop_token stop, const std::shared_ptr<InPlace> &inPlace, const std::shared_ptr<Clashes> &clashes)
{
    const LocalFileOpen::Opened opened = LocalFileOpen::chosen(localPath);
    if (opened.kind == LocalFileOpen::Opened::failed)
        failWithErrno(opened.error);
    if (opened.kind != LocalFileOpen::Opened::file) {
        // A folder that turned up where the file was keeps its usual message.
        if (QFileInfo(localPath).isDir())
            failWithErrno(EISDIR);
        throw RemoteError(notRegularMessage());
    }
    const Fd fd(opened.fd);
    progress.setTotal(opened.size);
    FileCount count{progress};
    sendFile(client, fd, remotePath, QFileInfo(localPath).fileName(), count, stop, inPlace, false, clashes.get());
}

void uploadFolder(RemoteFileSystem &client, const QString &localFolder, const QString &remoteRoot,
                  Progress &progress, std::stop_token stop, const std::shared_ptr<InPlace> &inPlace,
                  const std::shared_ptr<Clashes> &clashes)
{
    // Folders this job made (without trailing slashes): every file in them is new.
    QSet<QString> made;
    const auto folderKey = [](QString path) {
        while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        return path;
    };
    try {
        client.mkdir(remoteRoot);
        made.insert(folderKey(remoteRoot));
    } catch (const RemoteError &) {
        // Usually there already.
    }
    // Every file is opened below this descriptor, so no link leads the upload out of the folder.
    const Fd root(openFolder(localFolder));
    const QByteArray rootPath = QFile::encodeName(localFolder);
    const QByteArray realRoot = QFile::encodeName(QFileInfo(localFolder).canonicalFilePath());
    if (realRoot.isEmpty())
        failWithErrno(errno ? errno : ENOENT);
    std::vector<LocalEntry> entries;
    listLocal(localFolder, QString(), entries);
    if (inPlace && inPlace->only)
        std::erase_if(entries, [&](const LocalEntry &entry) { return !entry.folder && !inPlace->only->contains(entry.relative); });
    quint64 total = 0;
    for (const auto &entry : entries)
        total += entry.size;
    progress.setTotal(total);
    // An answer about one file may cover the others: the lanes meet them in any order.
    const bool more = std::count_if(entries.begin(), entries.end(), [](const LocalEntry &e) { return !e.folder; }) > 1;

    // Before the lanes, whose tasks write to it until the lanes are gone.
    Skipped skipped;
    Lanes lanes(TransferJobs::lanes, stop);
    for (size_t order = 0; order < entries.size(); ++order) {
        const LocalEntry &entry = entries[order];
        checkStop(stop);
        if (skipped.below(entry.relative))
            continue;
        const QString remote = RemotePath::join(remoteRoot, entry.relative);
        if (const auto why = client.untransferable(remote)) {
            skipped.add(order, entry.relative, *why, entry.folder);
            continue;
        }
        if (entry.folder) {
            try {
                client.mkdir(remote);
                made.insert(folderKey(remote));
            } catch (const RemoteError &) {
                // Already there, or the files below it will say why.
            }
            continue;
        }
        const bool intoNewFolder = made.contains(RemotePath::parent(remote));
        const bool started = lanes.run([&client, &progress, &skipped, &root, &rootPath, &realRoot, &inPlace, &clashes,
                                        entry, order, remote, intoNewFolder, more, token = lanes.token()] {
            progress.setDetail(entry.relative);
            const LocalFileOpen::Opened opened =
                LocalFileOpen::below(root.get(), rootPath, realRoot, QFile::encodeName(entry.relative));
            switch (opened.kind) {
            case LocalFileOpen::Opened::file:
                break;
            case LocalFileOpen::Opened::notRegular:
                return skipped.add(order, entry.relative, notRegularMessage(), false);
            case LocalFileOpen::Opened::outside:
                return skipped.add(order, entry.relative, L("El enlace lleva fuera de la carpeta que se sube."), false);
            case LocalFileOpen::Opened::failed:
                failWithErrno(opened.error);
            }
            const Fd fd(opened.fd);
            FileCount count{progress};
            try {
                sendFile(client, fd, remote, entry.relative, count, token, inPlace, intoNewFolder, clashes.get(), more);
            } catch (const RemoteInPlaceNeeded &e) {
                // The server's file stays as it was; the rest goes on.
                skipped.addInPlace(order, entry.relative, e.message());
            }
        });
        if (!started)
            break;
    }
    lanes.finish();
    checkStop(stop);
    skipped.report(inPlace ? inPlace->earlier : QStringList());
}

void downloadFile(RemoteFileSystem &client, const RemoteFileInfo &entry, const QString &localFolder,
                  Progress &progress, std::stop_token stop, const std::shared_ptr<Clashes> &clashes,
                  const std::shared_ptr<TemporaryNotes> &parts)
{
    if (!isSafeName(entry.name))
        throw RemoteError(unsafeNameMessage(entry.name));
    Fd dir(openFolder(localFolder));
    if (QFile::encodeName(entry.name).size() > nameLimit(dir.get()))
        throw RemoteError(nameTooLong() + QStringLiteral(" (%1)").arg(LiteralText::isolatedLine(entry.name)));
    if (entry.isSpecial || (entry.isSymlink && leadsToSpecial(client, entry)))
        throw RemoteError(notRegularMessage() + QStringLiteral(" (%1)").arg(LiteralText::isolatedLine(entry.name)));
    FileCount count{progress};
    Clashes unasked;
    receiveFile(client, entry.path, dir.get(), entry.name, fileMode(client, entry), entry.name,
                clashes ? *clashes : unasked, false, count, stop, parts.get());
}

void downloadFolder(RemoteFileSystem &client, const RemoteFileInfo &entry, const QString &localFolder,
                    Progress &progress, std::stop_token stop, const std::shared_ptr<Clashes> &clashes,
                    const std::shared_ptr<TemporaryNotes> &notes)
{
    if (!isSafeName(entry.name))
        throw RemoteError(unsafeNameMessage(entry.name));
    const std::vector<RemoteFileInfo> entries = client.walk(entry.path, 0, walkLimit, stop);
    quint64 total = 0;
    for (const auto &below : entries)
        if (!below.isDirectory)
            total += below.size;
    progress.setTotal(total);

    if (!QDir().mkpath(localFolder))
        failWithErrno(errno ? errno : EACCES);
    Fd destination(openFolder(localFolder));
    const QByteArray rootName = QFile::encodeName(entry.name);
    if (::mkdirat(destination.get(), rootName.constData(), localMode(entry, true)) != 0 && errno != EEXIST)
        failWithErrno(errno);
    const int root = ::openat(destination.get(), rootName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (root < 0 && (errno == ELOOP || errno == ENOTDIR))
        throw RemoteError(notAFolderHere() + QStringLiteral(" (%1)").arg(LiteralText::isolatedLine(entry.name)));
    if (root < 0)
        failWithErrno(errno);
    LocalTree tree(root);

    QString prefix = entry.path;
    while (prefix.size() > 1 && prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');

    const qsizetype longestName = nameLimit(root);
    // An answer about one file may cover the others: the lanes meet them in any order.
    const bool more = std::count_if(entries.begin(), entries.end(), [](const RemoteFileInfo &e) { return !e.isDirectory; }) > 1;
    Clashes unasked;
    Clashes &decide = clashes ? *clashes : unasked;
    // Before the lanes, whose tasks write to it until the lanes are gone.
    Skipped skipped;
    Lanes lanes(TransferJobs::lanes, stop);
    for (size_t order = 0; order < entries.size(); ++order) {
        const RemoteFileInfo &below = entries[order];
        checkStop(stop);
        if (!below.path.startsWith(prefix) || !isSafeName(below.name))
            throw RemoteError(unsafeNameMessage(below.name));
        QString relative = below.path.mid(prefix.size());
        while (relative.startsWith(QLatin1Char('/')))
            relative.remove(0, 1);
        while (relative.endsWith(QLatin1Char('/')))
            relative.chop(1);
        const QStringList parts = relative.split(QLatin1Char('/'));
        for (const QString &part : parts)
            if (!isSafeName(part))
                throw RemoteError(unsafeNameMessage(below.name));
        if ((below.isDirectory && below.isSymlink) || skipped.below(relative))
            continue;
        std::optional<QString> why = client.untransferable(below.path);
        if (!why && QFile::encodeName(parts.last()).size() > longestName)
            why = nameTooLong();
        if (!why && below.isSpecial)
            why = notRegularMessage();
        if (why) {
            skipped.add(order, relative, *why, below.isDirectory);
            continue;
        }
        if (below.isDirectory) {
            tree.setMode(relative, localMode(below, true));
            // What stands in its way is named, and the rest goes on.
            if (!tree.enter(relative))
                skipped.add(order, relative, notAFolderHere(), true);
            continue;
        }
        const int folder = tree.folder(parts.size() > 1 ? relative.left(relative.size() - parts.last().size() - 1)
                                                        : QString());
        const bool started = lanes.run([&client, &progress, &skipped, &decide, below, order, relative, folder, more,
                                        name = parts.last(), token = lanes.token(), noted = notes.get()] {
            progress.setDetail(relative);
            FileCount count{progress};
            const auto receive = [&] {
                receiveFile(client, below.path, folder, name, fileMode(client, below), relative, decide, more, count,
                            token, noted);
            };
            if (below.isSymlink && leadsToSpecial(client, below))
                skipped.add(order, relative, notRegularMessage(), false);
            else if (below.isSymlink)
                receiveLink(client, below, order, relative, skipped, receive);
            else
                receive();
        });
        if (!started)
            break;
    }
    lanes.finish();
    checkStop(stop);
    skipped.report();
}

int removeLeftParts(TemporaryNotes &parts)
{
    int removed = 0;
    for (const QString &path : parts.take()) {
        const QFileInfo noted(path);
        if (!partName(noted.fileName()))
            continue;
        const Fd dir(::open(QFile::encodeName(noted.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() < 0)
            continue;
        const QByteArray name = QFile::encodeName(noted.fileName());
        const Fd file(::openat(dir.get(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened;
        if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid())
            continue;
        // A download of a run still going holds its file.
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        // Still the file just judged at that name.
        struct stat standing;
        if (::fstatat(dir.get(), name.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0 || standing.st_dev != opened.st_dev
            || standing.st_ino != opened.st_ino)
            continue;
        if (::unlinkat(dir.get(), name.constData(), 0) == 0)
            ++removed;
    }
    return removed;
}

}
