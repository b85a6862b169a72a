#include "support/Unprivileged.h"

#include <QByteArray>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <optional>

#include <cerrno>
#include <csignal>
#include <grp.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

namespace {

// One child: its text, or nothing when it did not end within `limit` (then it is killed). A
// child forked while another thread of the test held a lock (the sanitizer's allocator, say)
// waits for it forever: only the calling thread exists in the child.
std::optional<QString> runChild(const std::function<QString()> &body, int limitMs)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return QStringLiteral("child failed: no pipe");
    const pid_t pid = ::fork();
    if (pid < 0)
        return QStringLiteral("child failed: no fork");
    if (pid == 0) {
        ::close(fds[0]);
        QByteArray out;
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setresgid(nobodyID, nobodyID, nobodyID) != 0
                || ::setresuid(nobodyID, nobodyID, nobodyID) != 0)) {
            out = "child failed: cannot drop privileges";
        } else {
            out = body().toUtf8();
        }
        for (qsizetype done = 0; done < out.size();) {
            const ssize_t n = ::write(fds[1], out.constData() + done, size_t(out.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::close(fds[1]);
        ::_exit(0); // no exit handlers: they belong to the parent
    }
    ::close(fds[1]);
    QByteArray in;
    char buffer[4096];
    QElapsedTimer waited;
    waited.start();
    bool hung = false;
    for (;;) {
        pollfd ready{fds[0], POLLIN, 0};
        const qint64 left = limitMs - waited.elapsed();
        if (left <= 0) {
            hung = true;
            break;
        }
        if (::poll(&ready, 1, int(std::min<qint64>(left, 1000))) == 0)
            continue;
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        in.append(buffer, n);
    }
    ::close(fds[0]);
    if (hung)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (hung)
        return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("child failed: status %1; output: %2").arg(status).arg(QString::fromUtf8(in));
    return QString::fromUtf8(in);
}

}

QString runUnprivileged(const std::function<QString()> &body)
{
    // A child that hangs at a lock it inherited is tried again: its body never ran to its end.
    for (int attempt = 0; attempt < 3; ++attempt)
        if (std::optional<QString> out = runChild(body, 60000))
            return *out;
    return QStringLiteral("child failed: it hung three times");
}

namespace {
void giveTo(const QString &path, uid_t user, gid_t group)
{
    if (::geteuid() != 0)
        return;
    const auto own = [&](const QString &p) { (void)::lchown(QFile::encodeName(p).constData(), user, group); };
    own(path);
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        own(it.next());
}
}

void giveToNobody(const QString &path)
{
    giveTo(path, nobodyID, nobodyID);
}

void takeBack(const QString &path)
{
    giveTo(path, ::geteuid(), ::getegid());
}

}
