/*
 * Starts programs with posix_spawn and carries their input, output and exit status over pipes. The
 * environment map takes what this process inherited, puts the user's own values back and becomes
 * NAME=value strings for the child. Both the one-call run and the object a caller drives itself go
 * through spawn(), which leaves this side's pipe ends in a Pipes. A run feeds and drains them in
 * one poll loop, then collects the child. A detached start uses QProcess instead.
 */
#include "Platform/ChildProcess.h"

#include "Platform/FileOperations.h"
#include "Platform/OwnEnvironment.h"
#include "Platform/PathBytes.h"
#include "Platform/SafeFile.h"

#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>
#include <set>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

// ---- ChildEnvironment

ChildEnvironment ChildEnvironment::inherited()
{
    ChildEnvironment env;
    for (char **entry = environ; entry && *entry; ++entry) {
        const QByteArray text(*entry);
        const qsizetype eq = text.indexOf('=');
        // Split at the first equals sign: "A=b=c" gives A the value "b=c". An entry with no sign,
        // or with nothing before it, is dropped.
        if (eq > 0)
            env.vars_[text.left(eq)] = text.mid(eq + 1);
    }
    // What the program set for its own use goes back to what the user had.
    for (const auto &[name, value] : OwnEnvironment::userValues()) {
        if (value)
            env.vars_[name] = *value;
        else
            env.vars_.erase(name);
    }
    return env;
}

QProcessEnvironment ChildEnvironment::processEnvironment() const
{
    QProcessEnvironment env;
    for (const auto &[name, value] : vars_)
        env.insert(QString::fromLocal8Bit(name), QString::fromLocal8Bit(value));
    return env;
}

// Relies on the map's order: names sharing a prefix lie side by side, so the walk stops at the
// first that lacks it. An empty prefix removes everything.
void ChildEnvironment::unsetPrefixed(const QByteArray &prefix)
{
    for (auto it = vars_.lower_bound(prefix); it != vars_.end() && it->first.startsWith(prefix);)
        it = vars_.erase(it);
}

std::optional<QByteArray> ChildEnvironment::value(const QByteArray &name) const
{
    const auto it = vars_.find(name);
    if (it == vars_.end())
        return std::nullopt;
    return it->second;
}

std::vector<QByteArray> ChildEnvironment::entries() const
{
    std::vector<QByteArray> list;
    list.reserve(vars_.size());
    for (const auto &[name, value] : vars_)
        list.push_back(name + '=' + value);
    return list;
}

// ---- Detached children

bool ChildProcess::startDetached(const ChildSpec &spec)
{
    QProcess process;
    process.setProgram(spec.program);
    process.setArguments(spec.arguments);
    process.setProcessEnvironment(spec.environment.value_or(ChildEnvironment::inherited()).processEnvironment());
    if (!spec.workingDirectory.isEmpty())
        process.setWorkingDirectory(spec.workingDirectory);
    return process.startDetached();
}

// ---- Spawning

namespace {

void closeFd(int &fd)
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// Owns both ends of the three pipes, -1 where none is open. Whoever takes an end over must put -1
// here, or the destructor closes it too.
struct Pipes {
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    ~Pipes()
    {
        for (int *p : {in, out, err}) {
            closeFd(p[0]);
            closeFd(p[1]);
        }
    }
};

// Exit codes pass through; death by a signal becomes 128 plus its number, so SIGKILL (9) gives
// 137.
int statusOf(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus))
        return 128 + WTERMSIG(waitStatus);
    return -1;
}

int reap(pid_t pid)
{
    int waitStatus = 0;
    while (::waitpid(pid, &waitStatus, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return statusOf(waitStatus);
}

// Starts the child on the pipes; answers 0 or the errno of the failure. On success the child's
// ends of the pipes are closed here and `pipes` keeps only ours.
int spawn(const ChildSpec &spec, Pipes &pipes, pid_t *pid)
{
    // Close-on-exec keeps these ends out of programs that other threads start meanwhile: a stray
    // copy of a write end would hold off the end of file.
    for (int *p : {pipes.in, pipes.out, pipes.err})
        if (::pipe2(p, O_CLOEXEC) != 0)
            return errno;

    // A file name that is not UTF-8 reaches the child as its own bytes, never as a look-alike.
    const QByteArray program = PathBytes::toBytes(spec.program);
    std::vector<QByteArray> args;
    args.reserve(size_t(spec.arguments.size()) + 1);
    args.push_back(program);
    for (const QString &a : spec.arguments)
        args.push_back(PathBytes::toBytes(a));
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<QByteArray> envEntries =
        spec.environment ? spec.environment->entries() : ChildEnvironment::inherited().entries();
    std::vector<char *> envp;
    for (QByteArray &e : envEntries)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copies; everything else above 2 is closed.
    posix_spawn_file_actions_adddup2(&actions, pipes.in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, pipes.out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipes.err[1], 2);
    // File actions run in the order added: closing from 3 up must follow the copies, whose sources
    // usually lie there, and a relative program path with a slash is resolved in the new folder.
    const QByteArray folder = PathBytes::toBytes(spec.workingDirectory);
    if (!spec.workingDirectory.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    // Ignored signals survive exec: the program ignores SIGPIPE, its children must not.
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attr, &all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (spec.ownProcessGroup || spec.timeLimitMs > 0) {
        // Group 0 makes the child lead a new group numbered like its pid, so kill(-pid) also
        // reaches the processes it starts that stay in the group. A time limit needs this.
        posix_spawnattr_setpgroup(&attr, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&attr, flags);

    char **childEnv = envp.data();
    // A name without a slash is searched in this process's PATH, not in the one the spec's
    // environment may carry.
    const int rc = program.contains('/')
                       ? ::posix_spawn(pid, program.constData(), &actions, &attr, argv.data(), childEnv)
                       : ::posix_spawnp(pid, program.constData(), &actions, &attr, argv.data(), childEnv);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return rc;
    // While this process held a copy of the child's write ends, its reads would never reach the
    // end of file.
    closeFd(pipes.in[0]);
    closeFd(pipes.out[1]);
    closeFd(pipes.err[1]);
    return 0;
}

// Keeps SIGPIPE from ending the process while this thread writes to a pipe whose reader left:
// the signal is blocked for the thread and a pending one is taken off before unblocking.
class SigpipeGuard
{
public:
    SigpipeGuard()
    {
        sigemptyset(&pipeSet_);
        sigaddset(&pipeSet_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSet_, &old_);
    }
    ~SigpipeGuard()
    {
        // If SIGPIPE was already blocked before, a pending one is left for whoever blocked it. The
        // zero timeout means the take never waits.
        sigset_t pending;
        sigpending(&pending);
        if (sigismember(&pending, SIGPIPE) && !sigismember(&old_, SIGPIPE)) {
            const timespec zero{0, 0};
            while (sigtimedwait(&pipeSet_, nullptr, &zero) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }

private:
    sigset_t pipeSet_;
    sigset_t old_;
};

// drain() and drainTo() read until EAGAIN, so a blocking descriptor would hang them once the pipe
// is empty. The child's ends stay blocking.
void setNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Reads what is available; false once the pipe reached its end or failed.
bool drain(int fd, QByteArray &into)
{
    constexpr qsizetype chunk = 64 * 1024;
    for (;;) {
        const qsizetype used = into.size();
        // Capacity at least doubles when short, so large outputs are not copied at every read. The
        // resize after the read cuts back to what arrived.
        if (into.capacity() < used + chunk)
            into.reserve(std::max(into.capacity() * 2, used + chunk));
        into.resize(used + chunk);
        const ssize_t n = ::read(fd, into.data() + used, size_t(chunk));
        into.resize(used + std::max<ssize_t>(n, 0));
        if (n > 0)
            continue;
        if (n == 0)
            return false;
        if (errno == EINTR)
            continue;
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
}

// The same, each piece handed to `sink` rather than kept.
bool drainTo(int fd, const std::function<void(QByteArrayView)> &sink)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            // The view points into the buffer the next read overwrites, so the sink must copy what
            // it wants to keep.
            sink(QByteArrayView(buffer, qsizetype(n)));
            continue;
        }
        if (n == 0)
            return false;
        if (errno == EINTR)
            continue;
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
}

// The process groups of limited children still running, killed when the program exits so
// that none outlives it. Kept for the whole run (threads may still use it while exit runs).
struct LimitedGroups {
    std::mutex mutex;
    std::set<pid_t> groups;
};

LimitedGroups &limitedGroups()
{
    static LimitedGroups *groups = [] {
        auto *made = new LimitedGroups;
        std::atexit([] {
            LimitedGroups &all = limitedGroups();
            std::lock_guard lock(all.mutex);
            for (const pid_t group : all.groups)
                ::kill(-group, SIGKILL);
        });
        return made;
    }();
    return *groups;
}

// Milliseconds left until `deadline` for poll(): -1 without one, never below 0.
int pollTimeout(const std::optional<std::chrono::steady_clock::time_point> &deadline)
{
    if (!deadline)
        return -1;
    // Cut to whole milliseconds: with 0.4 ms left this answers 0, so a poll can return just before
    // the deadline and callers must look at the clock again.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
    return int(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, std::numeric_limits<int>::max()));
}

} // namespace

ChildResult ChildProcess::run(const ChildSpec &spec, const QByteArray &input)
{
    ChildResult result;
    Pipes pipes;
    pid_t pid = 0;
    if (const int error = spawn(spec, pipes, &pid)) {
        result.startErrno = error;
        result.startError = FileOperations::errorText(error);
        return result;
    }
    if (spec.started)
        spec.started(pid);

    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (spec.timeLimitMs > 0) {
        deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(spec.timeLimitMs);
        LimitedGroups &all = limitedGroups();
        std::lock_guard lock(all.mutex);
        all.groups.insert(pid);
    }

    SigpipeGuard guard;
    int &in = pipes.in[1];
    int &out = pipes.out[0];
    int &err = pipes.err[0];
    setNonBlocking(in);
    setNonBlocking(out);
    setNonBlocking(err);
    qsizetype written = 0;
    if (input.isEmpty())
        closeFd(in);

    while (out >= 0 || err >= 0) {
        pollfd fds[3];
        nfds_t count = 0;
        // Closed pipes are left out of the array, so places shift: once the input is closed,
        // output is at 0 and errors at 1; -1 marks a pipe not polled.
        int inSlot = -1, outSlot = -1, errSlot = -1;
        if (in >= 0) {
            inSlot = int(count);
            fds[count++] = {in, POLLOUT, 0};
        }
        if (out >= 0) {
            outSlot = int(count);
            fds[count++] = {out, POLLIN, 0};
        }
        if (err >= 0) {
            errSlot = int(count);
            fds[count++] = {err, POLLIN, 0};
        }
        const int polled = ::poll(fds, count, pollTimeout(deadline));
        if (polled < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (polled == 0 && deadline && std::chrono::steady_clock::now() >= *deadline) {
            // The whole group goes: a child git started may hold the pipes too.
            ::kill(-pid, SIGKILL);
            result.timedOut = true;
            break;
        }
        if (inSlot >= 0 && fds[inSlot].revents) {
            if (fds[inSlot].revents & POLLOUT) {
                // Writing between reads keeps both sides moving when input and output each exceed
                // what a pipe holds. A 100 KiB input is offered as 64 KiB, then, if all of that
                // went, 36 KiB.
                const size_t step = size_t(std::min<qsizetype>(input.size() - written, 64 * 1024));
                const ssize_t n = ::write(in, input.constData() + written, step);
                if (n > 0)
                    written += n;
                else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                    closeFd(in); // the child stopped reading: the rest of the input is dropped
                if (written >= input.size())
                    closeFd(in);
            } else {
                closeFd(in);
            }
        }
        // Tested for any event, not only POLLIN: after a hangup the bytes still in the pipe are
        // read before it is closed.
        if (outSlot >= 0 && fds[outSlot].revents && !(spec.output ? drainTo(out, spec.output) : drain(out, result.out)))
            closeFd(out);
        if (errSlot >= 0 && fds[errSlot].revents && !drain(err, result.err))
            closeFd(err);
    }
    closeFd(in);
    closeFd(out);
    closeFd(err);
    // A child that closed its pipes may still run: the limit holds until it exits, watched
    // through a pidfd (or, without one, looked at every few milliseconds).
    const int exitFd = deadline && !result.timedOut ? int(::syscall(SYS_pidfd_open, pid, 0)) : -1;
    while (deadline && !result.timedOut) {
        int waitStatus = 0;
        const pid_t rc = ::waitpid(pid, &waitStatus, WNOHANG);
        if (rc == pid) {
            result.status = statusOf(waitStatus);
            break;
        }
        if (rc < 0 && errno != EINTR)
            break;
        if (std::chrono::steady_clock::now() >= *deadline) {
            ::kill(-pid, SIGKILL);
            result.timedOut = true;
            break;
        }
        // A pidfd turns readable when the process exits, so the poll ends at the exit or at the
        // deadline, whichever is first.
        if (exitFd >= 0) {
            pollfd exited{exitFd, POLLIN, 0};
            ::poll(&exited, 1, pollTimeout(deadline));
        } else {
            const timespec pause{0, 2 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
    }
    if (exitFd >= 0)
        ::close(exitFd);
    if (result.status == -1)
        result.status = reap(pid);
    if (deadline) {
        // Once reaped, the number may be given to another process, so the exit handler must no
        // longer find it.
        LimitedGroups &all = limitedGroups();
        std::lock_guard lock(all.mutex);
        all.groups.erase(pid);
    }
    return result;
}

// The caller reads, writes and waits itself. A time limit in the spec only gives the child its own
// group here; `started` and `output` are not used.
std::unique_ptr<ChildProcess> ChildProcess::start(const ChildSpec &spec, QString *error)
{
    Pipes pipes;
    pid_t pid = 0;
    if (const int rc = spawn(spec, pipes, &pid)) {
        if (error)
            *error = FileOperations::errorText(rc);
        return nullptr;
    }
    std::unique_ptr<ChildProcess> child(new ChildProcess(pid, pipes.in[1], pipes.out[0], pipes.err[0]));
    // The object owns these ends now; left in place, they would be closed when `pipes` goes out of
    // scope.
    pipes.in[1] = pipes.out[0] = pipes.err[0] = -1;
    return child;
}

// A child still running at the check is killed at once and reaped, so call wait() beforehand to
// let it end by itself.
ChildProcess::~ChildProcess()
{
    closeFd(in_);
    closeFd(out_);
    closeFd(err_);
    if (!status_ && !tryWait()) {
        ::kill(pid_, SIGKILL);
        wait();
    }
}

bool ChildProcess::writeAll(const QByteArray &bytes)
{
    // errno tells why the answer is false. The pipe is blocking: a child stuck on its own full
    // output pipe stalls this call until that output is read.
    if (in_ < 0) {
        errno = EBADF;
        return false;
    }
    SigpipeGuard guard;
    if (const int error = SafeFile::writeAll(in_, bytes)) {
        errno = error;
        return false;
    }
    return true;
}

void ChildProcess::closeStdin() { closeFd(in_); }
void ChildProcess::closeStdout() { closeFd(out_); }
void ChildProcess::closeStderr() { closeFd(err_); }

void ChildProcess::signal(int signalNumber)
{
    // After reaping, the pid may belong to another process, so nothing is sent. The signal goes to
    // the child alone, not to its group.
    if (!status_)
        ::kill(pid_, signalNumber);
}

int ChildProcess::wait()
{
    // The status is kept because a child can be reaped only once; later calls answer from it.
    if (!status_)
        status_ = reap(pid_);
    return *status_;
}

std::optional<int> ChildProcess::tryWait()
{
    // None means the child still runs: with WNOHANG waitpid answers 0 then, and status_ stays
    // unset.
    if (status_)
        return status_;
    int waitStatus = 0;
    pid_t rc;
    do {
        rc = ::waitpid(pid_, &waitStatus, WNOHANG);
    } while (rc < 0 && errno == EINTR);
    if (rc == pid_)
        status_ = statusOf(waitStatus);
    else if (rc < 0)
        status_ = -1; // not our child any more (reaped elsewhere)
    return status_;
}
