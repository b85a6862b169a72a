#include "Settings/AskpassPipe.h"

#include <QFile>
#include <QRandomGenerator>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Settings/AppPaths.h"

struct AskpassPipe::State {
    std::mutex mutex;
    std::condition_variable wake;
    bool stopped = false;
};

namespace {

// The pipes' names in the data folder: this, then a random number in base 36.
constexpr char namePrefix[] = ".askpass-";

// How often the thread looks for a reader: opening a pipe's writing end without waiting fails
// until someone has it open for reading.
constexpr std::chrono::milliseconds lookEvery{20};

bool writeAll(int fd, const QByteArray &bytes, std::chrono::steady_clock::time_point deadline)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, 50);
    }
    return true;
}

void run(std::shared_ptr<AskpassPipe::State> state, QByteArray path, int handle, QByteArray secret,
         std::chrono::steady_clock::time_point deadline)
{
    secret.append('\n');
    for (;;) {
        const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            // Read once: nobody else finds the name.
            ::unlink(path.constData());
            writeAll(fd, secret, deadline);
            ::close(fd);
            break;
        }
        std::unique_lock lock(state->mutex);
        if (state->stopped || std::chrono::steady_clock::now() >= deadline) {
            lock.unlock();
            ::unlink(path.constData());
            // A reader that opened the name before it went waits for a writer: it gets nothing.
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle);
            if (const int waiting = ::open(self.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); waiting >= 0)
                ::close(waiting);
            break;
        }
        state->wake.wait_for(lock, lookEvery);
    }
    secret.fill('\0');
    ::close(handle);
}

}

std::shared_ptr<AskpassPipe> AskpassPipe::serve(const QByteArray &secret, std::chrono::milliseconds limit)
{
    // The data folder is the user's alone (0700): nobody else can open what lies in it.
    const QByteArray path = QFile::encodeName(AppPaths::support()) + '/' + namePrefix
                            + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    if (::mkfifo(path.constData(), 0600) != 0)
        return nullptr;
    // Kept to reach the pipe once its name is gone.
    const int handle = ::open(path.constData(), O_PATH | O_CLOEXEC);
    if (handle < 0) {
        ::unlink(path.constData());
        return nullptr;
    }
    auto state = std::make_shared<State>();
    std::thread(run, state, path, handle, secret, std::chrono::steady_clock::now() + limit).detach();
    return std::shared_ptr<AskpassPipe>(new AskpassPipe(path, std::move(state)));
}

std::shared_ptr<AskpassPipe> AskpassPipe::handOver(ChildEnvironment &env, std::chrono::milliseconds limit)
{
    const std::optional<QByteArray> secret = env.value(secretVariable);
    env.unset(secretVariable);
    env.unset(pipeVariable);
    if (!secret || secret->isEmpty())
        return nullptr;
    std::shared_ptr<AskpassPipe> pipe = serve(*secret, limit);
    if (pipe)
        env.set(pipeVariable, pipe->path());
    return pipe;
}

AskpassPipe::~AskpassPipe() = default;

void AskpassPipe::stop()
{
    {
        std::lock_guard lock(state_->mutex);
        state_->stopped = true;
    }
    state_->wake.notify_all();
}

int AskpassPipe::removeLeftovers(const QString &folder)
{
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return 0;
    int removed = 0;
    const int listing = ::dup(dir);
    if (DIR *entries = listing < 0 ? nullptr : ::fdopendir(listing)) {
        std::vector<QByteArray> names;
        while (const struct dirent *entry = ::readdir(entries))
            if (QByteArrayView(entry->d_name).startsWith(namePrefix))
                names.emplace_back(entry->d_name);
        ::closedir(entries);
        for (const QByteArray &name : names) {
            struct stat st;
            if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISFIFO(st.st_mode)
                && st.st_uid == ::geteuid() && ::unlinkat(dir, name.constData(), 0) == 0)
                ++removed;
        }
    } else if (listing >= 0) {
        ::close(listing);
    }
    ::close(dir);
    return removed;
}
