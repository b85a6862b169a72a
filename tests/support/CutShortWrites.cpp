/*
 * Stages interrupted saves and reports what they leave on disk. A write through a temporary file
 * runs in a forked child that kills itself; a write into the file itself is stopped in this
 * process by an exception thrown from SafeFile's hook between slices. Either way the leftovers are
 * found by listing the folder before and after. When the staging fails, a test failure is added
 * and the result is empty, so callers must be ready for that.
 */
#include "support/CutShortWrites.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/SafeFile.h"

namespace TestSupport {

QStringList whatACutShortWriteLeaves(const QString &path, WriteKind kind, bool unnamedTemporaries)
{
    const QDir folder = QFileInfo(path).dir();
    const auto entries = [&folder] {
        const QStringList names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        return QSet<QString>(names.begin(), names.end());
    };
    // Listed before the fork, so that nothing the child makes can count as already there.
    const QSet<QString> before = entries();
    const pid_t pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "no fork";
        return {};
    }
    if (pid == 0) {
        // Only this thread exists here: the write, then the end, nothing else.
        SafeFile::setUnnamedTemporaries(unnamedTemporaries);
        int pieces = 0;
        // The first call hands over 16 bytes and the second kills the process. SIGKILL cannot be
        // caught, so no destructor or clean-up gets to remove the temporary file.
        const SafeFile::PieceSource source = [&pieces](QByteArray &bytes) {
            if (++pieces > 1)
                ::kill(::getpid(), SIGKILL);
            bytes = QByteArrayLiteral("a medio escribir");
            return true;
        };
        if (kind == WriteKind::replacing)
            (void)SafeFile::replaceContents(path, source);
        else
            (void)SafeFile::writeAtomically(path, source, 0600);
        ::_exit(1); // never reached: the kill ends it
    }
    int status = 0;
    // A signal may interrupt the wait; without another try the child would not be reaped and
    // status would stay 0.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child that ended in another way has finished or failed its write, and its leftovers would
    // prove nothing.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        ADD_FAILURE() << "the write was not cut short: status " << status;
        return {};
    }
    // Files that were there before, an existing target among them, are not reported. A set has no
    // order, so the names are sorted to give the same answer each run.
    const QSet<QString> left = entries() - before;
    QStringList names(left.begin(), left.end());
    names.sort();
    return names;
}

QString cutShortWrite(const QString &path, WriteKind kind)
{
    const QStringList left = whatACutShortWriteLeaves(path, kind, false);
    if (left.size() != 1) {
        ADD_FAILURE() << "the write left " << left.size() << " files";
        return {};
    }
    return QFileInfo(path).dir().filePath(left[0]);
}

NamedTemporaries::NamedTemporaries()
{
    SafeFile::setUnnamedTemporaries(false);
}

NamedTemporaries::~NamedTemporaries()
{
    SafeFile::setUnnamedTemporaries(true);
}

void makeOlder(const QString &path)
{
    struct timespec times[2] {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    // 3600 seconds back, for both access and modification time. A symbolic link is dated itself,
    // not its target.
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0) << errno;
}

// Runs in this process, so the hook must be put back once the write has been stopped.
QString cutInPlace(const QString &path, const QByteArray &bytes, const QString &copies, qint64 at)
{
    // Thrown through the writer where the kill would come: it leaves what a kill leaves.
    struct Killed {};
    // Lets the loop at the end tell this write's files from those of earlier ones in the same
    // folder.
    const QStringList before = QDir(copies).entryList(QDir::Files | QDir::Hidden);
    const auto seam = SafeFile::betweenSlices;
    SafeFile::betweenSlices = [at](const QString &, qint64 reached) {
        // Only an exact match stops the write, so `at` must be a position the hook is called with;
        // otherwise the write completes and the check on `killed` fails.
        if (reached == at)
            throw Killed{};
    };
    bool killed = false;
    try {
        (void)SafeFile::replaceContents(path, {QByteArrayView(bytes)}, {std::nullopt, copies});
    } catch (const Killed &) {
        killed = true;
    }
    SafeFile::betweenSlices = seam;
    EXPECT_TRUE(killed) << "the write never reached " << at;
    QString record;
    for (const QString &name : QDir(copies).entryList(QDir::Files | QDir::Hidden)) {
        if (before.contains(name))
            continue;
        // Copies and record alike are made older; the one ending in ".path" is the record to
        // answer.
        makeOlder(copies + '/' + name);
        if (name.endsWith(".path"))
            record = copies + '/' + name;
    }
    EXPECT_FALSE(record.isEmpty()) << "no record left";
    return record;
}

}
