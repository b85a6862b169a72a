/*
 * Logs a run's progress to a file of its own and, at a later start, reads back the logs that were
 * left behind. The constructor opens the file, each event appends one line, and the destructor
 * deletes it, so a record still on disk means its run did not end normally. Without an open file
 * the append and the destructor do nothing.
 */
#include "Tools/ReplaceRecord.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/PathBytes.h"
#include "Platform/SafeFile.h"

namespace {

// The constructor builds names from these two and recover searches by them, so they must stay the
// same for records left by earlier runs to be found.
const QString prefix = QStringLiteral("replacing-");
const QString suffix = QStringLiteral(".log");

}

ReplaceRecord::ReplaceRecord(const QString &folder)
{
    const QByteArray bytes = PathBytes::toBytes(folder);
    ::mkdir(bytes.constData(), 0700);
    // O_EXCL refuses a name already taken, so a record is never shared; only that error is worth
    // another random name, and ten tries bound the loop.
    for (int attempt = 0; attempt < 10 && fd_ < 0; ++attempt) {
        const QString name = prefix + QString::number(QRandomGenerator::global()->generate64(), 36) + suffix;
        const QString path = QDir(folder).filePath(name);
        fd_ = ::open(PathBytes::toBytes(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        if (fd_ >= 0)
            path_ = path;
        else if (errno != EEXIST)
            break;
    }
}

ReplaceRecord::~ReplaceRecord()
{
    if (fd_ < 0)
        return;
    ::close(fd_);
    ::unlink(PathBytes::toBytes(path_).constData());
}

void ReplaceRecord::temporaryMade(const QByteArray &path)
{
    append('t', path);
}

void ReplaceRecord::replaced(const QString &path)
{
    append('w', PathBytes::toBytes(path));
}

// Base64 keeps a line feed inside a path from splitting the line: replaced("/a") writes "w L2E=".
void ReplaceRecord::append(char kind, const QByteArray &path)
{
    if (fd_ < 0)
        return;
    // One write of the whole line: a kill leaves it whole or cut, never mixed with another.
    // Nothing to do about a failure: the record only helps a later run clean up.
    SafeFile::writeAll(fd_, QByteArray(1, kind) + ' ' + path.toBase64() + '\n');
}

std::vector<ReplaceRecord::Interrupted> ReplaceRecord::recover(const QString &folder)
{
    QDir dir(folder);
    QFileInfoList records = dir.entryInfoList({prefix + QLatin1Char('*') + suffix}, QDir::Files | QDir::Hidden | QDir::System);
    std::sort(records.begin(), records.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() < b.lastModified(); });
    std::vector<Interrupted> runs;
    for (const QFileInfo &info : records) {
        const QString path = info.filePath();
        // A record is small (two lines a file); one far past that is nothing of ours to act on.
        const SafeFile::ReadResult read = SafeFile::read(path, qint64(64) << 20, false);
        // A record that cannot be read is left on disk and reports no run.
        if (!read.ok())
            continue;
        Interrupted run;
        std::vector<QByteArray> temporaries;
        qsizetype at = 0;
        while (at < read.bytes.size()) {
            const qsizetype end = read.bytes.indexOf('\n', at);
            if (end < 0)
                break; // cut short by the end of the run
            const QByteArray line = read.bytes.mid(at, end - at);
            at = end + 1;
            // The shortest useful line is a kind, a space and one more character; anything else is
            // skipped without giving up the rest of the record.
            if (line.size() < 3 || line.at(1) != ' ')
                continue;
            const auto decoded = QByteArray::fromBase64Encoding(line.mid(2), QByteArray::AbortOnBase64DecodingErrors);
            // Only absolute paths count, so nothing is resolved against the current folder.
            if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.at(0) != '/')
                continue;
            if (line.at(0) == 'w')
                run.replaced << PathBytes::fromBytes(decoded.decoded);
            else if (line.at(0) == 't')
                temporaries.push_back(decoded.decoded);
        }
        for (const QByteArray &temporary : temporaries) {
            // lstat does not follow a symbolic link, so a link now at the recorded name is not a
            // regular file and stays.
            struct stat st {};
            if (::lstat(temporary.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
                && ::unlink(temporary.constData()) == 0)
                ++run.temporariesRemoved;
        }
        ::unlink(PathBytes::toBytes(path).constData());
        runs.push_back(std::move(run));
    }
    return runs;
}
