/*
 * Starts a program on a new pseudo-terminal, moves bytes through its master and arranges for the
 * child to be reaped. start() prepares the memory, forks and learns through a pipe whether the
 * exec worked. Later the child is collected either by tryReap() in the caller or by a detached
 * thread from reapInBackground() or hangUp(). reaped_ and handedOver_ record which, and keep the
 * others from waiting or signalling again, because a reaped pid may come to name another process.
 * The flags have no lock, so calls on one Pty must not overlap.
 */
#include "Platform/Pty.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Platform/FileOperations.h"

namespace {

// A child ended by SIGKILL (9) gives 128 + 9 = 137; a raw status that is neither an exit nor a
// signal gives -1.
int exitStatus(int raw)
{
    if (WIFEXITED(raw))
        return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw))
        return 128 + WTERMSIG(raw);
    return -1;
}

// Closes every descriptor from 3 on except `keep`.
void closeOthers(int keep)
{
    // With `keep` at 3 the lower range would run from 3 to 2, so it is skipped.
    if (keep > 3)
        ::close_range(3, unsigned(keep - 1), 0);
    ::close_range(unsigned(keep + 1), ~0U, 0);
}

// Blocks until `pid` ends or `ms` pass; true when it has ended (not reaped).
bool waitForEnd(pid_t pid, int ms)
{
    const int pidfd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        // A pidfd becomes readable when its process ends, which lets poll() wait with a time limit
        // and without reaping.
        pollfd p{pidfd, POLLIN, 0};
        int rc;
        do
            rc = ::poll(&p, 1, ms);
        while (rc < 0 && errno == EINTR);
        ::close(pidfd);
        return rc > 0;
    }
    // Without pidfds: look every 20 ms.
    for (int waited = 0; waited < ms; waited += 20) {
        // Cleared because WNOHANG also succeeds when nothing has ended, leaving si_pid at 0.
        // WNOWAIT keeps the child waitable, so its pid stays reserved for the caller.
        siginfo_t info{};
        if (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            return true;
        ::usleep(20000);
    }
    return false;
}

pid_t waitRetrying(pid_t pid, int *raw, int options)
{
    pid_t rc;
    do
        rc = ::waitpid(pid, raw, options);
    while (rc < 0 && errno == EINTR);
    return rc;
}

}

std::unique_ptr<Pty> Pty::start(const Spec &spec, QString *error)
{
    auto fail = [error](int errnum) {
        if (error)
            *error = FileOperations::errorText(errnum);
        return nullptr;
    };

    // Everything the child needs is built here: after the fork it may only make system calls.
    const QByteArray program = QFile::encodeName(spec.program);
    const QByteArray folder = QFile::encodeName(spec.folder);
    std::vector<QByteArray> argBytes;
    argBytes.push_back(spec.argumentZero.isEmpty() ? program : spec.argumentZero.toUtf8());
    for (const QString &argument : spec.arguments)
        argBytes.push_back(argument.toUtf8());
    std::vector<QByteArray> envBytes;
    for (const QString &entry : spec.environment)
        envBytes.push_back(entry.toUtf8());
    // The pointers lead into argBytes and envBytes, which must stay alive and unchanged until the
    // fork. execve() finds the end of each list by its null pointer.
    std::vector<char *> argv, envp;
    for (QByteArray &a : argBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (QByteArray &e : envBytes)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0)
        return fail(errno);
    char slaveName[128];
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname_r(master, slaveName, sizeof slaveName) != 0) {
        // Saved first, since close() may overwrite errno.
        const int e = errno;
        ::close(master);
        return fail(e);
    }
    winsize size{};
    size.ws_row = (unsigned short)std::max(1, spec.rows);
    size.ws_col = (unsigned short)std::max(1, spec.columns);
    ::ioctl(master, TIOCSWINSZ, &size);

    // The child reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        const int e = errno;
        ::close(master);
        return fail(e);
    }

    const pid_t pid = ::fork();
    if (pid < 0) {
        const int e = errno;
        ::close(master);
        ::close(report[0]);
        ::close(report[1]);
        return fail(e);
    }
    if (pid == 0) {
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        // An exec keeps ignored signals ignored and the signal mask as it was, so both are reset.
        // SIGKILL and SIGSTOP refuse the change, which does no harm.
        for (int sig = 1; sig < NSIG; ++sig)
            ::sigaction(sig, &dfl, nullptr);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);

        ::setsid();
        // Opened after setsid(): only a session leader without a terminal can take this one as its
        // controlling terminal.
        const int slave = ::open(slaveName, O_RDWR);
        int err = errno;
        if (slave >= 0) {
            ::ioctl(slave, TIOCSCTTY, 0);
            ::dup2(slave, 0);
            ::dup2(slave, 1);
            ::dup2(slave, 2);
            if (slave > 2)
                ::close(slave);
            if (!folder.isEmpty() && ::chdir(folder.constData()) != 0) {
                // Stays in our folder.
            }
            // The report pipe stays open so that a failed execve() can still send its errno.
            closeOthers(report[1]);
            ::execve(program.constData(), argv.data(), envp.data());
            err = errno;
        }
        [[maybe_unused]] ssize_t written = ::write(report[1], &err, sizeof err);
        ::_exit(127);
    }

    ::close(report[1]);
    // Our writing end is closed by now, so the read returns 0 bytes once a successful exec closes
    // the child's. A whole int is the errno of a child that is about to exit, so the wait for it
    // is short.
    int childErrno = 0;
    ssize_t got;
    do
        got = ::read(report[0], &childErrno, sizeof childErrno);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == sizeof childErrno) {
        int raw = 0;
        waitRetrying(pid, &raw, 0);
        ::close(master);
        return fail(childErrno);
    }

    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    std::unique_ptr<Pty> pty(new Pty);
    pty->pid_ = pid;
    pty->master_ = master;
    return pty;
}

Pty::~Pty()
{
    // After reapInBackground() the child gets no signal from here; only the master is closed.
    if (!reaped_ && !handedOver_)
        hangUp();
    closeMaster();
}

void Pty::closeMaster()
{
    if (master_ >= 0) {
        ::close(master_);
        master_ = -1;
    }
}

bool Pty::setSize(int rows, int columns)
{
    if (master_ < 0)
        return false;
    winsize size{};
    size.ws_row = (unsigned short)std::clamp(rows, 1, 0xFFFF);
    size.ws_col = (unsigned short)std::clamp(columns, 1, 0xFFFF);
    return ::ioctl(master_, TIOCSWINSZ, &size) == 0;
}

qint64 Pty::read(char *buffer, qint64 size)
{
    if (master_ < 0)
        return -1;
    for (;;) {
        // A result of 0 from the system must not be passed on, since callers take 0 as nothing
        // waiting; it ends as -1 like the errors.
        const ssize_t n = ::read(master_, buffer, size_t(size));
        if (n > 0)
            return n;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return 0;
        return -1; // EIO: no process holds the terminal any more
    }
}

qint64 Pty::write(const char *data, qint64 size)
{
    if (master_ < 0)
        return -1;
    for (;;) {
        const ssize_t n = ::write(master_, data, size_t(size));
        if (n >= 0)
            return n;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        return -1;
    }
}

std::optional<int> Pty::tryReap()
{
    if (reaped_ || handedOver_ || pid_ <= 0)
        return std::nullopt;
    int raw = 0;
    // While the child runs waitpid() gives 0, and reaped_ stays unset so that a later call can ask
    // again.
    if (waitRetrying(pid_, &raw, WNOHANG) != pid_)
        return std::nullopt;
    reaped_ = true;
    return exitStatus(raw);
}

void Pty::reapInBackground(std::function<void(int status)> done)
{
    if (reaped_ || handedOver_ || pid_ <= 0)
        return;
    // From here the pid belongs to the thread. It holds copies and not `this`, so the Pty may be
    // destroyed meanwhile, but whatever `done` refers to must live until it is called.
    handedOver_ = true;
    std::thread([pid = pid_, done = std::move(done)] {
        int raw = 0;
        waitRetrying(pid, &raw, 0);
        if (done)
            done(exitStatus(raw));
    }).detach();
}

void Pty::hangUp()
{
    // Done even for a child already reaped or handed over: read(), write() and setSize() fail from
    // here on.
    closeMaster();
    if (reaped_ || handedOver_ || pid_ <= 0)
        return;
    handedOver_ = true;
    // The child leads its own session and process group, so the group's id is its pid; it
    // stays ours (and cannot be reused) until the child is reaped below.
    ::kill(-pid_, SIGHUP);
    // SIGKILL goes to the whole group, but only if the child itself outlasts the delay; when it
    // ends in time, others in its group have had just the SIGHUP.
    std::thread([pid = pid_] {
        if (!waitForEnd(pid, killDelayMs))
            ::kill(-pid, SIGKILL);
        int raw = 0;
        waitRetrying(pid, &raw, 0);
    }).detach();
}
