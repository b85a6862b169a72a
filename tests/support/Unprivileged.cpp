#include "support/Unprivileged.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

QString runUnprivileged(const std::function<QString()> &body)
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
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        in.append(buffer, n);
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("child failed: status %1; output: %2").arg(status).arg(QString::fromUtf8(in));
    return QString::fromUtf8(in);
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
