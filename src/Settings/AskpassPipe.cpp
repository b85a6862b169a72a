/*
 * Gives a secret to the askpass helper started under an ssh or git child, over a Unix socket in
 * the data folder, once the asking process has been checked. serve() binds the socket and starts a
 * detached thread. Connections are held until attach() names the child; each then goes through
 * readRequest(), judge() and reply(). The object and its thread share one State, whose mutex
 * guards the stop flag, the child's pid and the eventfd that wakes the thread. The thread ends
 * with the child or after stop(), then wipes the secret and removes the socket.
 */
#include "Settings/AskpassPipe.h"

#include <QFile>
#include <QRandomGenerator>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include "Platform/ProcessLinks.h"
#include "Settings/AppPaths.h"

struct AskpassPipe::State {
    // The thread polls `wake` without this lock, which holds because after serve() only that
    // thread changes the descriptor.
    std::mutex mutex;
    bool stopped = false;
    // 0 until attach(); set once, and never changed to another child.
    pid_t child = 0;
    // Wakes the serving thread for stop() and attach(); -1 once it has ended.
    int wake = -1;
};

namespace {

// The sockets' names in the data folder: this, then a random number in base 36.
constexpr char namePrefix[] = ".askpass-";

using Clock = std::chrono::steady_clock;
using ProcessLinks::FileIdentity;

// How long a helper may take to write its request once connected.
constexpr std::chrono::seconds requestWait{2};
// Connections that came before attach() and wait for it; more are nobody's.
constexpr std::size_t maxWaiting = 16;
// Without a pidfd, how often the thread looks whether the child has ended.
constexpr int lookEveryMs = 100;

// A QByteArray that shares its data detaches before the fill, so wiping the copy in
// Server::serve() leaves prompts_.secret intact until ~Server().
void wipe(QByteArray &bytes)
{
    bytes.fill('\0');
    bytes.clear();
}

// The caller holds state.mutex: the thread closes `wake` and sets it to -1 under the same lock, so
// this write cannot reach a descriptor number that has since been reused.
void signalWake(AskpassPipe::State &state)
{
    if (state.wake >= 0) {
        // An eventfd takes an eight-byte integer and adds it to its counter, so several signals
        // before a read merge into one wake-up.
        const std::uint64_t one = 1;
        (void)!::write(state.wake, &one, sizeof one);
    }
}

// A request as the helper sends it: the prompt and ssh's hint, each ending with a NUL.
struct Request {
    QByteArray prompt;
    QByteArray hint;
    // Taken from the socket's credentials, not from the message.
    pid_t peer = 0;
};

// Answers nothing for a peer of another user, a request not complete in time, one cut short, or
// one longer than maxMessage.
std::optional<Request> readRequest(int fd)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || length != sizeof peer
        || peer.uid != ::geteuid() || peer.pid <= 0)
        return std::nullopt;
    // One deadline for the whole request, not for each read: a helper that sends a byte at a time
    // still cannot hold the only serving thread longer than this.
    const Clock::time_point until = Clock::now() + requestWait;
    QByteArray bytes;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        // The remaining time is tested first because poll() takes a negative timeout as waiting
        // without end.
        if (left <= 0 || ::poll(&p, 1, int(left)) <= 0)
            return std::nullopt;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0)
            return std::nullopt;
        // The peer closed before its second NUL; the search below then finds no complete request.
        if (n == 0)
            break;
        bytes.append(buffer, n);
        if (qsizetype(bytes.size()) > qsizetype(AskpassWire::maxMessage))
            return std::nullopt;
        if (bytes.count('\0') >= 2)
            break;
    }
    // For "Password: " and the hint "none", the NULs are at 10 and 15, so the hint is the 4 bytes
    // from 11. Bytes after the second NUL are ignored.
    const qsizetype first = bytes.indexOf('\0');
    const qsizetype second = first < 0 ? -1 : bytes.indexOf('\0', first + 1);
    if (second < 0)
        return std::nullopt;
    return Request{bytes.left(first), bytes.mid(first + 1, second - first - 1), peer.pid};
}

// Sends one kind byte followed by the value, without a length: the end of the answer is the close
// of the connection in Server::serve().
void reply(int fd, char kind, const QByteArray &value = {})
{
    QByteArray bytes = kind + value;
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // Without MSG_NOSIGNAL, a helper that has already gone would raise SIGPIPE, which by
        // default ends the whole program.
        const ssize_t n = ::send(fd, data, size_t(left), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data += n;
        left -= n;
    }
    wipe(bytes);
}

// Trailing spaces do not count: "Continue (yes/no)? " is a question, "Password: " is not.
bool endsWithQuestion(QByteArray prompt)
{
    while (prompt.endsWith(' '))
        prompt.chop(1);
    return prompt.endsWith('?');
}

// One socket's serving: who the child is, and what it has been given.
class Server
{
public:
    Server(std::shared_ptr<AskpassPipe::State> state, AskpassPipe::Prompts prompts, AskpassPipe::Rules rules)
        : state_(std::move(state)), prompts_(std::move(prompts)), rules_(std::move(rules))
    {
    }
    ~Server()
    {
        wipe(prompts_.secret);
        if (pidfd_ >= 0)
            ::close(pidfd_);
    }

    void run(int listening);

private:
    bool attached() const { return child_ > 0; }
    bool childRunning() const;
    void follow(pid_t child);
    void serve(int fd);
    char judge(const Request &request, QByteArray &value);
    bool isOwnSshAsker(pid_t peer) const;
    bool isGitsOwnAsker(pid_t peer);

    std::shared_ptr<AskpassPipe::State> state_;
    AskpassPipe::Prompts prompts_;
    AskpassPipe::Rules rules_;
    pid_t child_ = 0;
    // -1 before follow(), or when no pidfd could be had; childRunning() then asks ProcessLinks
    // instead.
    int pidfd_ = -1;
    bool ended_ = false;
    // Set before resolve() is called, so it runs at most once even when it yields nothing.
    bool resolved_ = false;
    // The secret leaves this server at most once, whichever prompt asked for it.
    bool secretGiven_ = false;
    // Once the user has declined a question, later ones are not shown for this child.
    bool declined_ = false;
    // The files of the git programs: remote helpers, and git itself (the child's own first).
    std::optional<QList<FileIdentity>> gitHelpers_;
    QList<FileIdentity> gits_;
};

bool Server::childRunning() const
{
    if (ended_ || !attached())
        return false;
    // A pidfd becomes readable when its process ends, so 0 from a poll that does not wait means
    // still running. An error counts as ended.
    if (pidfd_ >= 0) {
        pollfd p{pidfd_, POLLIN, 0};
        return ::poll(&p, 1, 0) == 0;
    }
    return !ProcessLinks::ended(child_);
}

void Server::follow(pid_t child)
{
    child_ = child;
    pidfd_ = int(::syscall(SYS_pidfd_open, child, 0));
    // Only ESRCH says that the child is already gone. After another failure pidfd_ stays -1 and
    // run() looks at intervals.
    if (pidfd_ < 0 && errno == ESRCH)
        ended_ = true;
}

// ssh's askpass: ssh forks it with its own standard input and a pipe it reads as the output.
bool Server::isOwnSshAsker(pid_t peer) const
{
    // Only a direct child of ssh qualifies; a process deeper down is judged as one of the others.
    if (ProcessLinks::parent(peer) != child_)
        return false;
    const std::optional<FileIdentity> input = ProcessLinks::descriptor(peer, 0);
    const std::optional<FileIdentity> output = ProcessLinks::descriptor(peer, 1);
    const std::optional<FileIdentity> childInput = ProcessLinks::descriptor(child_, 0);
    const std::optional<FileIdentity> childOutput = ProcessLinks::descriptor(child_, 1);
    // The asker must have ssh's own input and, as output, a pipe that is neither ssh's input nor
    // its output. An unreadable output of the child only skips that last comparison; if one of the
    // other three cannot be read, the asker is refused.
    if (!input || !output || !childInput || *input != *childInput || output->type != S_IFIFO || *output == *childInput
        || (childOutput && *output == *childOutput))
        return false;
    // The input ssh has, inherited across its fork, not the same pipe opened again through /proc;
    // and a pipe ssh itself reads, not one to somebody else.
    if (ProcessLinks::sameOpenFile(peer, 0, child_, 0) == false || !ProcessLinks::readsPipe(child_, *output))
        return false;
    // Read while the child was still ours: its pid named no other process.
    return childRunning();
}

// git's remote helper for http(s) runs the askpass; git runs the helper through "git remote-…".
bool Server::isGitsOwnAsker(pid_t peer)
{
    // The files are looked up at the first request that needs them and kept for later ones. With
    // no gitPrograms rule the helper list is empty, so no asker passes as git's own.
    if (!gitHelpers_) {
        gitHelpers_.emplace();
        if (const std::optional<FileIdentity> own = ProcessLinks::program(child_))
            gits_.append(*own);
        const AskpassPipe::GitPrograms programs = rules_.gitPrograms ? rules_.gitPrograms() : AskpassPipe::GitPrograms{};
        for (const QByteArray &path : programs.remoteHelpers)
            if (const std::optional<FileIdentity> helper = ProcessLinks::file(path))
                gitHelpers_->append(*helper);
        for (const QByteArray &path : programs.git)
            if (const std::optional<FileIdentity> git = ProcessLinks::file(path))
                gits_.append(*git);
    }
    // For child git, "git remote-https", git-remote-https and askpass, the peer's parent must be a
    // known helper. The walk then passes the middle git, which is in gits_, and stops with success
    // at the child.
    const std::optional<pid_t> helper = ProcessLinks::parent(peer);
    const std::optional<FileIdentity> helperProgram = helper ? ProcessLinks::program(*helper) : std::nullopt;
    if (!helperProgram || !gitHelpers_->contains(*helperProgram))
        return false;
    // Between the helper and the child, git alone ("git remote-https" starts the helper).
    std::optional<pid_t> step = ProcessLinks::parent(*helper);
    // At most eight ancestors are examined; a chain that has not reached the child by then is
    // refused.
    for (int depth = 0; step && depth < 8; ++depth) {
        if (*step == child_)
            return childRunning();
        const std::optional<FileIdentity> program = ProcessLinks::program(*step);
        if (!program || !gits_.contains(*program))
            return false;
        step = ProcessLinks::parent(*step);
    }
    return false;
}

// Answers the kind byte for reply() and fills `value` only with AskpassWire::value. The stored
// secret is tried first, for the child's own asker alone; what it does not settle falls to the
// rule for others.
char Server::judge(const Request &request, QByteArray &value)
{
    // The child is checked after the walk up the parents: were it already gone, its pid could
    // belong to another process.
    if (!ProcessLinks::descends(request.peer, child_) || !childRunning())
        return AskpassWire::nothing;
    const bool own =
        rules_.asker == AskpassPipe::Asker::ssh ? isOwnSshAsker(request.peer) : isGitsOwnAsker(request.peer);
    if (own && !prompts_.secret.isEmpty()) {
        // Put off until a genuine asker comes. An empty result keeps the exact prompts given at
        // the start.
        if (prompts_.resolve && !resolved_) {
            resolved_ = true;
            if (std::optional<QList<QByteArray>> exact = prompts_.resolve())
                prompts_.exact = std::move(*exact);
        }
        if (const std::optional<AskpassPipe::Answer> answer = AskpassPipe::answer(prompts_, request.prompt)) {
            // A user name is no secret and may be given as often as it is asked for; it does not
            // set secretGiven_.
            if (!answer->secret) {
                value = answer->value;
                return AskpassWire::value;
            }
            if (!secretGiven_) {
                secretGiven_ = true;
                value = answer->value;
                return AskpassWire::value;
            }
            // The site's prompt again: its secret went once. Only the user may answer it now.
            return rules_.others == AskpassPipe::Others::onTerminal ? AskpassWire::onTerminal : AskpassWire::nothing;
        }
    }
    // ssh shows a notice this way, and takes no answer.
    if (request.hint == "none")
        return AskpassWire::nothing;
    switch (rules_.others) {
    case AskpassPipe::Others::refuse:
        return AskpassWire::nothing;
    case AskpassPipe::Others::onTerminal:
        return AskpassWire::onTerminal;
    case AskpassPipe::Others::askUser: {
        if (declined_ || !rules_.askUser)
            return AskpassWire::nothing;
        // Runs on the serving thread, so further connections wait until it returns.
        const std::optional<QByteArray> typed =
            rules_.askUser({request.prompt, own, request.hint == "confirm" || endsWithQuestion(request.prompt)});
        if (!typed) {
            declined_ = true;
            return AskpassWire::nothing;
        }
        value = *typed;
        return AskpassWire::value;
    }
    }
    return AskpassWire::nothing;
}

// Takes ownership of `fd` and closes it in each case. A request that could not be read gets no
// kind byte, just the close.
void Server::serve(int fd)
{
    if (const std::optional<Request> request = readRequest(fd)) {
        QByteArray value;
        const char kind = judge(*request, value);
        reply(fd, kind, value);
        wipe(value);
    }
    ::close(fd);
}

void Server::run(int listening)
{
    std::vector<int> waiting;
    for (;;) {
        {
            // Held only to read the shared state, never while a request is served, so attach() and
            // stop() do not wait for a helper or for the user.
            std::lock_guard lock(state_->mutex);
            if (state_->stopped)
                break;
            if (!attached() && state_->child > 0)
                follow(state_->child);
        }
        if (ended_ || (attached() && !childRunning()))
            break;
        // A child can start its helper before the parent has called attach(). Those connections
        // are served here in order of arrival, and their request deadline starts only now.
        if (attached()) {
            for (const int fd : waiting)
                serve(fd);
            waiting.clear();
        }
        // The pidfd entry is last so that it can be left out of the count while there is none. An
        // interrupted poll leaves revents at zero, and the loop simply starts over.
        pollfd fds[3] = {{listening, POLLIN, 0}, {state_->wake, POLLIN, 0}, {pidfd_, POLLIN, 0}};
        const bool watchEnd = attached() && pidfd_ < 0;
        if (::poll(fds, pidfd_ >= 0 ? 3 : 2, watchEnd ? lookEveryMs : -1) < 0 && errno != EINTR)
            break;
        // Reading resets the counter; otherwise the next poll() would return at once, again and
        // again. The new state itself is picked up at the top of the loop.
        if (fds[1].revents) {
            std::uint64_t count;
            (void)!::read(state_->wake, &count, sizeof count);
        }
        if (fds[0].revents & POLLIN) {
            // The listening socket is non-blocking, so a connection that vanished after poll()
            // gives -1 instead of holding up the thread. On Linux the accepted socket does not
            // inherit that flag, which lets reply() send without polling.
            const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                if (attached())
                    serve(fd);
                else if (waiting.size() < maxWaiting)
                    waiting.push_back(fd);
                else
                    ::close(fd);
            }
        }
    }
    // Left over only when the loop ended before a child was attached and served.
    for (const int fd : waiting)
        ::close(fd);
}

// Makes and binds the socket at <folder>/<name>, reached through the folder's descriptor, so no
// path is too long for an address.
int listenAt(const QByteArray &folder, const QByteArray &name)
{
    const int dir = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return -1;
    // With descriptor 7 the address begins "/proc/self/fd/7/", however long the folder's real path
    // is.
    const QByteArray through = "/proc/self/fd/" + QByteArray::number(dir) + '/' + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    int fd = -1;
    // Strictly less, so at least one zero byte of the cleared address remains as the terminator.
    if (size_t(through.size()) < sizeof address.sun_path) {
        std::memcpy(address.sun_path, through.constData(), size_t(through.size()));
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        // The mode is set between bind() and listen(): until listen() nobody can connect, so no
        // connection is made under the mode the umask gave.
        if (fd >= 0 && (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
                        || ::fchmodat(dir, name.constData(), 0600, 0) != 0 || ::listen(fd, 8) != 0)) {
            ::unlinkat(dir, name.constData(), 0);
            ::close(fd);
            fd = -1;
        }
    }
    ::close(dir);
    return fd;
}

}

// Matches the prompt against the exact ones first, then against git's two forms for gitAddress;
// anything else yields nothing and is left to the rules for others.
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
        // The size test keeps head and tail from sharing a quote: "Username for ': " has 16 bytes,
        // fewer than 14 + 3, and would otherwise give mid() a length of -1, meaning up to the end.
        if (prompt.startsWith(head) && prompt.endsWith(tail) && prompt.size() >= head.size() + tail.size()) {
            user = head.startsWith('U');
            url = prompt.mid(head.size(), prompt.size() - head.size() - tail.size());
        }
    }
    // Also ends prompts that matched neither form, since `url` is then still empty.
    const qsizetype schemeEnd = url.indexOf("://");
    if (schemeEnd <= 0)
        return std::nullopt;
    const QByteArray rest = url.mid(schemeEnd + 3);
    const qsizetype slash = rest.indexOf('/');
    const QByteArray authority = slash < 0 ? rest : rest.left(slash);
    const QByteArray path = rest.mid(authority.size());
    // User information ends at the last "@" of the authority; a "@" in the path is not one.
    const QByteArray host = authority.mid(authority.lastIndexOf('@') + 1);
    // The address is compared whole, with only the user information removed: authority "me@host"
    // becomes "host", and one without "@" stays as it is because -1 + 1 is 0.
    if (url.left(schemeEnd + 3) + host + path != prompts.gitAddress)
        return std::nullopt;
    return user ? Answer{prompts.user, false} : Answer{prompts.secret, true};
}

// Answers null when the socket or the eventfd cannot be made, and then leaves no thread behind.
std::shared_ptr<AskpassPipe> AskpassPipe::serve(Prompts prompts, Rules rules)
{
    // The data folder is the user's alone (0700): nobody else can reach what lies in it.
    const QByteArray folder = QFile::encodeName(AppPaths::support());
    const QByteArray name = namePrefix + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    const int listening = listenAt(folder, name);
    if (listening < 0)
        return nullptr;
    const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) {
        ::unlink((folder + '/' + name).constData());
        ::close(listening);
        return nullptr;
    }
    auto state = std::make_shared<State>();
    state->wake = wake;
    const QByteArray path = folder + '/' + name;
    // Detached, with its own reference to State, so it may outlive the AskpassPipe. The inner
    // block destroys the Server, and so wipes its secret, before the socket goes.
    std::thread([state, path, listening, prompts = std::move(prompts), rules = std::move(rules)]() mutable {
        {
            Server server(state, std::move(prompts), std::move(rules));
            server.run(listening);
        }
        ::unlink(path.constData());
        ::close(listening);
        std::lock_guard lock(state->mutex);
        ::close(state->wake);
        state->wake = -1;
    }).detach();
    return std::shared_ptr<AskpassPipe>(new AskpassPipe(path, std::move(state)));
}

// Moves the secret from the child's environment to a socket and leaves only the socket's path
// there. The caller still has to attach() the started child; until then helpers wait.
std::shared_ptr<AskpassPipe> AskpassPipe::handOver(ChildEnvironment &env, Rules rules)
{
    Prompts prompts;
    prompts.secret = env.value(secretVariable).value_or(QByteArray());
    prompts.user = env.value(userVariable).value_or(QByteArray());
    prompts.gitAddress = env.value(addressVariable).value_or(QByteArray());
    // Removed before any return, so even when no pipe is made the child does not inherit the
    // secret, nor a socket path from an outer run.
    for (const char *name : {secretVariable, userVariable, addressVariable, socketVariable})
        env.unset(name);
    if (prompts.secret.isEmpty() || prompts.gitAddress.isEmpty())
        return nullptr;
    std::shared_ptr<AskpassPipe> pipe = serve(std::move(prompts), std::move(rules));
    if (pipe)
        env.set(socketVariable, pipe->path());
    return pipe;
}

AskpassPipe::~AskpassPipe()
{
    std::lock_guard lock(state_->mutex);
    // With a child attached the thread goes on serving until that child ends. Without one nobody
    // could attach it any more, so it is stopped.
    if (state_->child <= 0) {
        state_->stopped = true;
        signalWake(*state_);
    }
}

void AskpassPipe::attach(pid_t child)
{
    std::lock_guard lock(state_->mutex);
    // The first valid pid stays; later calls change nothing.
    if (state_->child > 0 || child <= 0)
        return;
    state_->child = child;
    signalWake(*state_);
}

// Does not wait for the thread: a request being served is finished first. Calling it after the
// thread has ended is harmless, as `wake` is then -1.
void AskpassPipe::stop()
{
    std::lock_guard lock(state_->mutex);
    state_->stopped = true;
    signalWake(*state_);
}

int AskpassPipe::removeLeftovers(const QString &folder)
{
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return 0;
    int removed = 0;
    // closedir() closes the descriptor it was given, while `dir` is still needed for the removals
    // below.
    const int listing = ::dup(dir);
    if (DIR *entries = listing < 0 ? nullptr : ::fdopendir(listing)) {
        // Names are gathered first, since removing entries during readdir() could change what it
        // still returns.
        std::vector<QByteArray> names;
        while (const struct dirent *entry = ::readdir(entries))
            if (QByteArrayView(entry->d_name).startsWith(namePrefix))
                names.emplace_back(entry->d_name);
        ::closedir(entries);
        for (const QByteArray &name : names) {
            struct stat st;
            // Only a socket or FIFO of this user is removed; a regular file or a link with the
            // same prefix stays.
            if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
                && (S_ISSOCK(st.st_mode) || S_ISFIFO(st.st_mode)) && st.st_uid == ::geteuid()
                && ::unlinkat(dir, name.constData(), 0) == 0)
                ++removed;
        }
    } else if (listing >= 0) {
        ::close(listing);
    }
    ::close(dir);
    return removed;
}
