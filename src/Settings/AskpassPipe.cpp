#include "Settings/AskpassPipe.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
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
    bool stopped = false;
};

namespace {

// The pipes' names in the data folder: this, then a random number in base 36.
constexpr char namePrefix[] = ".askpass-";

using Clock = std::chrono::steady_clock;

// How often the thread looks whether it was stopped while no request comes.
constexpr std::chrono::milliseconds lookEvery{20};
// How long a helper may take to open its own pipe once it has asked.
constexpr std::chrono::seconds replyWait{2};
// A request is a path and a prompt: anything longer is nobody's.
constexpr qsizetype maxRequest = 64 * 1024;

bool writeAll(int fd, const QByteArray &bytes, Clock::time_point deadline)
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
        if (Clock::now() >= deadline)
            return false;
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, 50);
    }
    return true;
}

// Whether `reply` is a name the helper may have made beside `path`: "<path>.<letters, digits>".
bool isReplyName(const QByteArray &path, const QByteArray &reply)
{
    if (!reply.startsWith(path + '.') || reply.size() == path.size() + 1)
        return false;
    return std::all_of(reply.begin() + path.size() + 1, reply.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// Writes `bytes` to the helper's own pipe once it has it open (it may still be on its way);
// false when nobody came to read or the name is not a pipe of ours.
bool deliver(const QByteArray &reply, const QByteArray &bytes)
{
    const Clock::time_point until = Clock::now() + replyWait;
    int fd = -1;
    for (;;) {
        fd = ::open(reply.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0)
            break;
        if (errno != ENXIO || Clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode) && st.st_uid == ::geteuid();
    if (ok) {
        ::unlink(reply.constData());
        ok = writeAll(fd, bytes, until);
    }
    ::close(fd);
    return ok;
}

// Answers one request; true when it gave the secret.
bool serveRequest(const QByteArray &path, const QByteArray &request, const AskpassPipe::Prompts *prompts)
{
    const qsizetype lineEnd = request.indexOf('\n');
    if (lineEnd < 0)
        return false;
    const QByteArray reply = request.left(lineEnd);
    if (!isReplyName(path, reply))
        return false;
    const std::optional<AskpassPipe::Answer> answer =
        prompts ? AskpassPipe::answer(*prompts, request.mid(lineEnd + 1)) : std::nullopt;
    if (!answer) {
        deliver(reply, {});
        return false;
    }
    QByteArray bytes = '=' + answer->value + '\n';
    const bool given = deliver(reply, bytes);
    bytes.fill('\0');
    return given && answer->secret;
}

// The requests complete in `pending`, taken out of it; what follows the last NUL stays.
QList<QByteArray> takeRequests(QByteArray &pending)
{
    QList<QByteArray> requests;
    qsizetype start = 0;
    for (qsizetype end; (end = pending.indexOf('\0', start)) >= 0; start = end + 1)
        requests << pending.mid(start, end - start);
    pending.remove(0, start);
    if (pending.size() > maxRequest)
        pending.clear();
    return requests;
}

void run(std::shared_ptr<AskpassPipe::State> state, QByteArray path, int readEnd, int writeEnd,
         AskpassPipe::Prompts prompts, Clock::time_point deadline)
{
    QByteArray pending;
    bool given = false;
    while (!given) {
        {
            std::lock_guard lock(state->mutex);
            if (state->stopped || Clock::now() >= deadline)
                break;
        }
        pollfd p{readEnd, POLLIN, 0};
        if (::poll(&p, 1, int(lookEvery.count())) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        pending.append(buffer, n);
        // Once the secret is given, a request behind it gets nothing.
        for (const QByteArray &request : takeRequests(pending))
            given = serveRequest(path, request, given ? nullptr : &prompts) || given;
    }
    ::unlink(path.constData());
    prompts.secret.fill('\0');
    // Requests already written get their empty answer now instead of waiting for one.
    char buffer[4096];
    for (ssize_t n; (n = ::read(readEnd, buffer, sizeof buffer)) > 0;)
        pending.append(buffer, n);
    for (const QByteArray &request : takeRequests(pending))
        serveRequest(path, request, nullptr);
    ::close(writeEnd);
    ::close(readEnd);
}

}

std::optional<AskpassPipe::Answer> AskpassPipe::answer(const Prompts &prompts, const QByteArray &prompt)
{
    if (prompts.exact.contains(prompt))
        return Answer{prompts.secret, true};
    if (prompts.gitAddress.isEmpty())
        return std::nullopt;
    // git's "Username for '<url>': " and "Password for '<url>': ".
    const QByteArray tail = "': ";
    bool user = false;
    QByteArray url;
    for (const QByteArray &head : {QByteArray("Username for '"), QByteArray("Password for '")}) {
        if (prompt.startsWith(head) && prompt.endsWith(tail) && prompt.size() >= head.size() + tail.size()) {
            user = head.startsWith('U');
            url = prompt.mid(head.size(), prompt.size() - head.size() - tail.size());
        }
    }
    const qsizetype schemeEnd = url.indexOf("://");
    if (schemeEnd <= 0)
        return std::nullopt;
    const QByteArray rest = url.mid(schemeEnd + 3);
    const qsizetype slash = rest.indexOf('/');
    const QByteArray authority = slash < 0 ? rest : rest.left(slash);
    const QByteArray path = rest.mid(authority.size());
    // User information ends at the last "@" of the authority; a "@" in the path is not one.
    const QByteArray host = authority.mid(authority.lastIndexOf('@') + 1);
    if (url.left(schemeEnd + 3) + host + path != prompts.gitAddress)
        return std::nullopt;
    return user ? Answer{prompts.user, false} : Answer{prompts.secret, true};
}

std::shared_ptr<AskpassPipe> AskpassPipe::serve(Prompts prompts, std::chrono::milliseconds limit)
{
    // The data folder is the user's alone (0700): nobody else can open what lies in it.
    const QByteArray path = QFile::encodeName(AppPaths::support()) + '/' + namePrefix
                            + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    if (::mkfifo(path.constData(), 0600) != 0)
        return nullptr;
    // Our own writing end keeps the pipe from ending each time a helper closes its end.
    const int readEnd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int writeEnd = readEnd < 0 ? -1 : ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writeEnd < 0) {
        if (readEnd >= 0)
            ::close(readEnd);
        ::unlink(path.constData());
        return nullptr;
    }
    auto state = std::make_shared<State>();
    std::thread(run, state, path, readEnd, writeEnd, std::move(prompts), Clock::now() + limit).detach();
    return std::shared_ptr<AskpassPipe>(new AskpassPipe(path, std::move(state)));
}

std::shared_ptr<AskpassPipe> AskpassPipe::handOver(ChildEnvironment &env, std::chrono::milliseconds limit)
{
    Prompts prompts;
    prompts.secret = env.value(secretVariable).value_or(QByteArray());
    prompts.user = env.value(userVariable).value_or(QByteArray());
    prompts.gitAddress = env.value(addressVariable).value_or(QByteArray());
    for (const char *name : {secretVariable, userVariable, addressVariable, pipeVariable})
        env.unset(name);
    if (prompts.secret.isEmpty() || prompts.gitAddress.isEmpty())
        return nullptr;
    std::shared_ptr<AskpassPipe> pipe = serve(std::move(prompts), limit);
    if (pipe)
        env.set(pipeVariable, pipe->path());
    return pipe;
}

AskpassPipe::~AskpassPipe() = default;

void AskpassPipe::stop()
{
    std::lock_guard lock(state_->mutex);
    state_->stopped = true;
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
