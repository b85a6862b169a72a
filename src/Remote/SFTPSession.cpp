#include "Remote/SFTPSession.h"

#include "Platform/Localization.h"

#include <QtEndian>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace SFTPWire;

struct SFTPSession::Connection {
    std::unique_ptr<ChildProcess> child;
    Describe describe;
    std::mutex writeLock; // stdin writes and its closing
    std::mutex childLock; // signals and reaping
    // Guarded by State::lock.
    std::map<std::uint32_t, Callback> pending;
    Callback version;
    bool ended = false;
    bool draining = false; // closed with a grace: endedChanged tells when `pending` empties
    QString endError;
    QString fatal; // a reason of our own to end the connection
    std::map<QByteArray, QByteArray> extensions;
    std::condition_variable endedChanged; // with State::lock
    // When ssh last wrote anything, and when the requests waiting now began to wait (since
    // `pending` was last empty), in steady-clock nanoseconds.
    std::atomic<qint64> lastHeard{0};
    qint64 waitingSince = 0; // guarded by State::lock
};

struct SFTPSession::State {
    mutable std::mutex lock;
    std::shared_ptr<Connection> current;
    std::uint32_t nextID = 1;
    bool connected = false;
};

namespace {

constexpr qsizetype stderrKept = 20000;

void fail(SFTPSession::Callback &done, const QString &message)
{
    SFTPSession::Reply r;
    r.error = message;
    done(std::move(r));
}

using State = SFTPSession::State;
using Connection = SFTPSession::Connection;

qint64 steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The extensions of a VERSION reply, read as far as they are well formed.
std::map<QByteArray, QByteArray> extensionsOf(const QByteArray &payload)
{
    std::map<QByteArray, QByteArray> found;
    const QByteArray rest = payload.mid(1);
    Reader r(rest);
    try {
        r.u32();
        while (r.remaining() > 0) {
            QByteArray name = r.bytes();
            found[name] = r.bytes();
        }
    } catch (const RemoteError &) {
    }
    return found;
}

void processEnded(const std::shared_ptr<State> &state, const std::shared_ptr<Connection> &conn, const QString &errorOutput,
                  int status)
{
    std::vector<SFTPSession::Callback> waiters;
    QString message;
    {
        std::lock_guard lock(state->lock);
        conn->ended = true;
        message = !conn->fatal.isEmpty() ? conn->fatal : conn->describe(errorOutput, status);
        conn->endError = message;
        for (auto &[id, done] : conn->pending)
            waiters.push_back(std::move(done));
        conn->pending.clear();
        if (conn->version)
            waiters.push_back(std::move(conn->version));
        conn->version = nullptr;
        // An older ssh leaves the current connection alone.
        if (state->current == conn)
            state->connected = false;
    }
    conn->endedChanged.notify_all();
    for (auto &done : waiters)
        fail(done, message);
}

void dispatch(const std::shared_ptr<State> &state, const std::shared_ptr<Connection> &conn, const char *p, qsizetype n)
{
    if (n == 0)
        return;
    const auto type = std::uint8_t(p[0]);
    if (type == raw(T::version)) {
        SFTPSession::Callback done;
        auto extensions = extensionsOf(QByteArray(p, n));
        {
            std::lock_guard lock(state->lock);
            done = std::move(conn->version);
            conn->version = nullptr;
            conn->extensions = std::move(extensions);
        }
        if (done)
            done({});
        return;
    }
    if (n < 5)
        return;
    const auto id = qFromBigEndian<std::uint32_t>(p + 1);
    SFTPSession::Callback done;
    bool drained = false;
    {
        std::lock_guard lock(state->lock);
        auto it = conn->pending.find(id);
        if (it == conn->pending.end())
            return; // nobody asks for it: dropped
        done = std::move(it->second);
        conn->pending.erase(it);
        drained = conn->draining && conn->pending.empty();
    }
    if (drained)
        conn->endedChanged.notify_all();
    SFTPSession::Reply reply;
    reply.packet.type = type;
    reply.packet.body = QByteArray(p + 5, n - 5);
    done(std::move(reply));
}

void setNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Reads ssh's output into frames and its error output into a bounded tail until ssh exits,
// then reaps it and ends the connection.
void ioLoop(std::shared_ptr<State> state, std::shared_ptr<Connection> conn)
{
    ChildProcess &child = *conn->child;
    int out = child.stdoutFd();
    int err = child.stderrFd();
    setNonBlocking(out);
    setNonBlocking(err);

    // The child's exit wakes the poll: through a pidfd, else a thread that waits for it.
    int exitFd = int(::syscall(SYS_pidfd_open, child.pid(), 0));
    int wake[2] = {-1, -1};
    std::thread waiter;
    if (exitFd < 0 && ::pipe2(wake, O_CLOEXEC) == 0) {
        exitFd = wake[0];
        // Waits without reaping: the loop below reaps, under the lock that signals take.
        waiter = std::thread([pid = child.pid(), signal = wake[1]] {
            siginfo_t info;
            while (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
            }
            const char b = 0;
            while (::write(signal, &b, 1) < 0 && errno == EINTR) {
            }
        });
    }

    QByteArray frames;
    qsizetype head = 0;
    QByteArray errTail;
    QByteArray buffer(qsizetype(maxFrame), Qt::Uninitialized);

    auto parse = [&] {
        while (frames.size() - head >= 4) {
            const auto length = qFromBigEndian<std::uint32_t>(frames.constData() + head);
            if (length > maxFrame) {
                {
                    std::lock_guard lock(state->lock);
                    conn->fatal = L("El servidor envió un paquete SFTP demasiado grande.");
                }
                {
                    std::lock_guard lock(conn->childLock);
                    child.signal(SIGTERM);
                }
                return false;
            }
            if (frames.size() - head < 4 + qsizetype(length))
                break;
            dispatch(state, conn, frames.constData() + head + 4, length);
            head += 4 + length;
        }
        if (head > 0) {
            frames.remove(0, head);
            head = 0;
        }
        return true;
    };
    // Reads what is there; false at the end of the stream or on an error.
    // Straight into the frames, behind the part of one that came before.
    auto readOut = [&] {
        for (;;) {
            const qsizetype had = frames.size();
            frames.resize(had + qsizetype(maxFrame));
            const ssize_t n = ::read(out, frames.data() + had, size_t(maxFrame));
            frames.resize(had + std::max<qsizetype>(n, 0));
            if (n > 0) {
                conn->lastHeard.store(steadyNow(), std::memory_order_relaxed);
                if (!parse())
                    return false;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    };
    auto readErr = [&] {
        for (;;) {
            const ssize_t n = ::read(err, buffer.data(), size_t(buffer.size()));
            if (n > 0) {
                errTail.append(buffer.constData(), n);
                if (errTail.size() > 2 * stderrKept)
                    errTail.remove(0, errTail.size() - stderrKept);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    };

    bool exited = false;
    while (!exited) {
        // poll() passes over the descriptors already closed (-1).
        pollfd fds[3] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {exitFd, POLLIN, 0}};
        const nfds_t count = 3;
        if (out < 0 && err < 0 && exitFd < 0)
            break;
        if (::poll(fds, count, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[0].revents && !readOut()) {
            child.closeStdout();
            out = -1;
        }
        if (fds[1].revents && !readErr()) {
            child.closeStderr();
            err = -1;
        }
        if (fds[2].revents) {
            // What ssh wrote before it ended is still in the pipes; a process it left behind
            // may keep them open, so read what is there and stop.
            exited = true;
            if (out >= 0)
                readOut();
            if (err >= 0)
                readErr();
        }
    }
    if (waiter.joinable())
        waiter.join();
    if (wake[0] >= 0) {
        ::close(wake[0]);
        ::close(wake[1]);
    } else if (exitFd >= 0) {
        ::close(exitFd);
    }
    int status;
    {
        std::lock_guard lock(conn->childLock);
        status = child.wait();
    }
    if (errTail.size() > stderrKept)
        errTail.remove(0, errTail.size() - stderrKept);
    // The tail may begin inside a character: skip its continuation bytes.
    qsizetype start = 0;
    while (start < errTail.size() && (uchar(errTail[start]) & 0xC0) == 0x80 && start < 3)
        ++start;
    processEnded(state, conn, QString::fromUtf8(errTail.constData() + start, errTail.size() - start), status);
}

} // namespace

SFTPSession::SFTPSession() : state_(std::make_shared<State>()) {}

SFTPSession::~SFTPSession()
{
    close();
}

void SFTPSession::open(const ChildSpec &spec, Describe describe, const std::function<void(pid_t)> &started,
                       const std::function<QString(const QString &)> &launchError, const GiveUp &giveUp,
                       std::stop_token stop)
{
    static std::once_flag ignorePipes;
    std::call_once(ignorePipes, [] { std::signal(SIGPIPE, SIG_IGN); });

    if (stop.stop_requested())
        throw RemoteCancelled();
    QString error;
    auto child = ChildProcess::start(spec, &error);
    if (!child)
        throw RemoteError(launchError(error));
    if (started)
        started(child->pid());
    // Room for several full requests in each direction, as a socket pair would give.
    ::fcntl(child->stdinFd(), F_SETPIPE_SZ, 1 << 20);
    ::fcntl(child->stdoutFd(), F_SETPIPE_SZ, 1 << 20);
    auto conn = std::make_shared<Connection>();
    conn->child = std::move(child);
    conn->describe = std::move(describe);

    struct Handshake {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
        std::optional<QString> error;
    };
    auto handshake = std::make_shared<Handshake>();
    conn->version = [handshake](Reply &&r) {
        std::lock_guard lock(handshake->m);
        handshake->done = true;
        handshake->error = std::move(r.error);
        handshake->cv.notify_all();
    };
    {
        std::lock_guard lock(state_->lock);
        state_->current = conn;
        state_->connected = false;
    }
    std::thread(ioLoop, state_, conn).detach();
    // From here a stop ends this ssh; one that came while it started ends it at once. Only this
    // connection: a later open's is not the stop's to end.
    const std::stop_callback stopped(stop, [state = state_, conn] {
        {
            std::lock_guard lock(state->lock);
            if (state->current != conn)
                return;
            state->current = nullptr;
            state->connected = false;
        }
        std::lock_guard lock(conn->childLock);
        conn->child->signal(SIGTERM);
    });

    Writer init;
    init.u8(raw(T::init));
    init.u32(3);
    {
        std::lock_guard lock(conn->writeLock);
        conn->child->writeAll(frame(init.data));
    }
    std::unique_lock wait(handshake->m);
    while (!handshake->cv.wait_for(wait, std::chrono::milliseconds(250), [&] { return handshake->done; })) {
        if (!giveUp)
            continue;
        if (const std::optional<QString> why = giveUp()) {
            wait.unlock();
            close();
            throw RemoteError(*why);
        }
    }
    if (stop.stop_requested())
        throw RemoteCancelled();
    if (handshake->error)
        throw RemoteError(*handshake->error);
    std::lock_guard lock(state_->lock);
    if (conn->ended)
        throw RemoteError(conn->endError);
    if (state_->current == conn)
        state_->connected = true;
}

bool SFTPSession::stalled(std::chrono::milliseconds quiet) const
{
    std::lock_guard lock(state_->lock);
    const std::shared_ptr<Connection> &conn = state_->current;
    if (!conn || conn->ended || conn->pending.empty())
        return false;
    const qint64 since = std::max(conn->lastHeard.load(std::memory_order_relaxed), conn->waitingSince);
    return steadyNow() - since >= std::chrono::duration_cast<std::chrono::nanoseconds>(quiet).count();
}

bool SFTPSession::isConnected() const
{
    std::lock_guard lock(state_->lock);
    return state_->connected && state_->current && !state_->current->ended;
}

void SFTPSession::close(std::chrono::milliseconds grace, std::vector<std::pair<T, Build>> last)
{
    std::shared_ptr<Connection> conn;
    {
        std::lock_guard lock(state_->lock);
        conn = std::move(state_->current);
        state_->current = nullptr;
        state_->connected = false;
    }
    if (!conn)
        return;
    const auto terminate = [conn] {
        std::lock_guard lock(conn->childLock);
        conn->child->signal(SIGTERM);
    };
    // Never on the caller's thread: a request stuck writing to a full pipe (a server that stopped
    // reading) holds the lock until ssh has gone.
    const auto closeInputLater = [conn] {
        std::thread([conn] {
            std::lock_guard lock(conn->writeLock);
            conn->child->closeStdin();
        }).detach();
    };
    if (last.empty() || grace.count() <= 0) {
        terminate();
        closeInputLater();
        return;
    }
    // The last requests, answered to nobody; the connection ends once they are answered.
    QByteArray frames;
    {
        std::lock_guard lock(state_->lock);
        conn->draining = true;
        if (!conn->ended) {
            for (const auto &[type, build] : last) {
                const std::uint32_t id = state_->nextID++;
                if (conn->pending.empty())
                    conn->waitingSince = steadyNow();
                conn->pending[id] = [](Reply &&) {};
                Writer w;
                w.u32(0);
                w.u8(raw(type));
                w.u32(id);
                if (build)
                    build(w);
                qToBigEndian(std::uint32_t(w.data.size() - 4), w.data.data());
                frames += w.data;
            }
        }
    }
    std::thread([conn, frames] {
        std::lock_guard lock(conn->writeLock);
        conn->child->writeAll(frames);
    }).detach();
    std::thread([state = state_, conn, grace, terminate] {
        const auto deadline = std::chrono::steady_clock::now() + grace;
        std::unique_lock lock(state->lock);
        conn->endedChanged.wait_until(lock, deadline, [&] { return conn->ended || conn->pending.empty(); });
        const bool answered = !conn->ended && conn->pending.empty();
        lock.unlock();
        if (answered) {
            // Everything was written and answered: at the end of its input ssh sends what it
            // holds and ends with the server's side.
            {
                std::lock_guard input(conn->writeLock);
                conn->child->closeStdin();
            }
            lock.lock();
            if (conn->endedChanged.wait_until(lock, deadline, [&] { return conn->ended; }))
                return;
            lock.unlock();
        }
        terminate();
        std::lock_guard input(conn->writeLock);
        conn->child->closeStdin();
    }).detach();
}

std::shared_ptr<Connection> SFTPSession::enqueue(T type, const Build &build, Callback &done, QByteArray &out)
{
    std::shared_ptr<Connection> conn;
    std::uint32_t id = 0;
    {
        std::unique_lock lock(state_->lock);
        conn = state_->current;
        if (!conn || conn->ended) {
            const QString message = conn ? conn->endError : L("No hay conexión SFTP abierta.");
            lock.unlock();
            fail(done, message);
            return nullptr;
        }
        id = state_->nextID++;
        if (conn->pending.empty())
            conn->waitingSince = steadyNow();
        conn->pending[id] = std::move(done);
    }
    Writer w;
    w.u32(0); // the length, filled in below
    w.u8(raw(type));
    w.u32(id);
    if (build)
        build(w);
    qToBigEndian(std::uint32_t(w.data.size() - 4), w.data.data());
    out = std::move(w.data);
    return conn;
}

void SFTPSession::submit(T type, const Build &build, Callback done)
{
    QByteArray bytes;
    const auto conn = enqueue(type, build, done, bytes);
    if (!conn)
        return;
    // A failed write is no failure of its own: the end of ssh answers the request.
    std::lock_guard lock(conn->writeLock);
    conn->child->writeAll(bytes);
}

void SFTPSession::Batch::submit(T type, const Build &build, Callback done)
{
    QByteArray bytes;
    const auto conn = session_.enqueue(type, build, done, bytes);
    if (!conn)
        return;
    // What was gathered for an older connection goes to it alone (where it fails with it),
    // never to a new one that could hold a handle of the same name.
    if (conn != conn_)
        send();
    conn_ = conn;
    if (data_.isEmpty())
        data_.swap(bytes);
    else
        data_.append(bytes);
    // Small requests share a write; a big one goes at once rather than be copied behind others.
    if (data_.size() >= 64 * 1024)
        send();
}

void SFTPSession::Batch::send()
{
    if (conn_ && !data_.isEmpty()) {
        std::lock_guard lock(conn_->writeLock);
        conn_->child->writeAll(data_);
    }
    data_.clear();
}

Packet SFTPSession::request(T type, const Build &build, std::stop_token stop)
{
    struct Wait {
        std::mutex m;
        std::condition_variable_any cv;
        std::optional<Reply> reply;
    };
    auto wait = std::make_shared<Wait>();
    submit(type, build, [wait](Reply &&r) {
        std::lock_guard lock(wait->m);
        wait->reply = std::move(r);
        wait->cv.notify_all();
    });
    std::unique_lock lock(wait->m);
    // A request stopped as its connection ends (a client's close() stops its listings first)
    // was stopped, whichever of the two woke this first.
    if (!wait->cv.wait(lock, stop, [&] { return wait->reply.has_value(); })
        || (wait->reply->error && stop.stop_requested()))
        throw RemoteCancelled();
    if (wait->reply->error)
        throw RemoteError(*wait->reply->error);
    return std::move(wait->reply->packet);
}

std::optional<QByteArray> SFTPSession::extension(const QByteArray &name) const
{
    std::lock_guard lock(state_->lock);
    if (!state_->current)
        return std::nullopt;
    const auto it = state_->current->extensions.find(name);
    if (it == state_->current->extensions.end())
        return std::nullopt;
    return it->second;
}
