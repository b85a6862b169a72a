/*
 * Drains a terminal's master on its own thread into a queue that take() empties. mutex_ guards the
 * queue and flags; notify_ is kept readable while bytes or the end wait to be collected, and wake_
 * breaks the thread out of poll(). At queueLimit the thread stops reading until take() makes room.
 * The master is only borrowed and must stay open until stop() returns.
 */
#include "Platform/PtyReader.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

constexpr size_t chunkBytes = 16 * 1024;

void raise(int fd)
{
    const uint64_t one = 1;
    while (::write(fd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

// The descriptor is non-blocking, so reading one that is not raised fails with EAGAIN instead of
// hanging.
void lower(int fd)
{
    uint64_t value = 0;
    while (::read(fd, &value, sizeof value) < 0 && errno == EINTR) {
    }
}

}

PtyReader::PtyReader(int masterFd)
    : notify_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    thread_ = std::thread([this, masterFd] { run(masterFd); });
}

PtyReader::~PtyReader()
{
    stop();
    ::close(notify_);
    ::close(wake_);
}

void PtyReader::stop()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The thread may be waiting for room or in poll(), so both waits are woken before the join.
    room_.notify_all();
    raise(wake_);
    if (thread_.joinable())
        thread_.join();
}

void PtyReader::signalLocked()
{
    const bool want = !queue_.isEmpty() || ended_;
    if (want == signalled_)
        return;
    signalled_ = want;
    if (want)
        raise(notify_);
    else
        lower(notify_);
}

qsizetype PtyReader::take(QByteArray &out, qsizetype most)
{
    bool roomMade = false;
    qsizetype taken = 0;
    {
        const std::lock_guard lock(mutex_);
        // The thread waits for room only at the limit, so it needs waking only when this call
        // crosses back below it.
        const bool wasFull = queue_.size() >= queueLimit;
        taken = std::min(most, queue_.size());
        if (taken == queue_.size()) {
            out += queue_;
            queue_.clear();
        } else {
            out.append(queue_.constData(), taken);
            queue_.remove(0, taken);
        }
        roomMade = wasFull && queue_.size() < queueLimit;
        signalLocked();
    }
    if (roomMade)
        room_.notify_one();
    return taken;
}

bool PtyReader::ended() const
{
    const std::lock_guard lock(mutex_);
    return ended_ && queue_.isEmpty();
}

void PtyReader::run(int masterFd)
{
    char buffer[chunkBytes];
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            room_.wait(lock, [this] { return stopping_ || queue_.size() < queueLimit; });
            if (stopping_)
                return;
        }
        pollfd fds[2] = {{masterFd, POLLIN, 0}, {wake_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[1].revents)
            continue; // stop() asks; checked above
        const ssize_t n = ::read(masterFd, buffer, sizeof buffer);
        if (n > 0) {
            const std::lock_guard lock(mutex_);
            // The limit was tested before the read, so the queue can pass it by at most 16383
            // bytes: one below the limit plus a full chunk of 16384.
            queue_.append(buffer, n);
            signalLocked();
            continue;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        break; // EIO: no process holds the terminal any more
    }
    const std::lock_guard lock(mutex_);
    ended_ = true;
    signalLocked();
}
