#include "App/SingleInstance.h"

#include <QFile>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <climits>
#include <chrono>
#include <cstring>
#include <mutex>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <vector>
#include <unistd.h>

#include "Platform/MainQueue.h"
#include "Platform/TempFolder.h"

namespace {

const QByteArray magic = QByteArrayLiteral("zudezar-open 1\n");
// The two answers have the same length: a launch reads that many bytes.
const QByteArray answer = QByteArrayLiteral("ok\n");
const QByteArray endingAnswer = QByteArrayLiteral("no\n");
// A launch's arguments are bounded by the system (a few MiB in all), each by PATH_MAX (a launch
// cuts a longer one to one byte more, which the program refuses).
constexpr qsizetype maxMessage = qsizetype(8) << 20;
constexpr qint64 maxItem = PATH_MAX + 1;
constexpr qint64 maxItems = 100000;

// A folder that only this user may enter: refused when it is a link, belongs to someone else
// or is open to others.
bool privateFolder(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
        && (st.st_mode & 077) == 0;
}

// Waits for `fd` to be ready for `events` until `deadline`.
bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, int(left.count()));
        if (n > 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
    }
}

bool peerIsThisUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0
        && credentials.uid == ::getuid();
}

}

struct SingleInstance::Intake {
    explicit Intake(Received r) : received(std::move(r)) {}

    struct Launch {
        QList<QByteArray> arguments;
        QByteArray workingFolder;
    };

    // The listener's thread: false when the program is ending.
    bool take(const QList<QByteArray> &arguments, const QByteArray &workingFolder)
    {
        const std::lock_guard lock(mutex);
        if (ending)
            return false;
        waiting.push_back({arguments, workingFolder});
        return true;
    }
    // The main thread: hands on the launches taken so far, in their order.
    void handOn()
    {
        std::vector<Launch> launches;
        {
            const std::lock_guard lock(mutex);
            launches.swap(waiting);
        }
        for (const Launch &launch : launches)
            received(launch.arguments, launch.workingFolder);
    }
    void setEnding(bool value)
    {
        const std::lock_guard lock(mutex);
        ending = value;
    }

    const Received received;
    std::mutex mutex;
    bool ending = false;
    std::vector<Launch> waiting;
};

namespace {

// Accepts launches on its own thread and answers each once its message is complete.
class Listener : public QObject
{
public:
    explicit Listener(std::shared_ptr<SingleInstance::Intake> intake) : intake_(std::move(intake)) {}

    bool start(const QString &path)
    {
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        QLocalServer::removeServer(path); // a socket whose program is gone (we hold the lock)
        if (!server_->listen(path))
            return false;
        connect(server_, &QLocalServer::newConnection, this, &Listener::accept);
        return true;
    }

    void stop()
    {
        if (server_)
            server_->close();
        for (QLocalSocket *socket : server_ ? server_->findChildren<QLocalSocket *>() : QList<QLocalSocket *>())
            socket->abort();
        delete server_;
        server_ = nullptr;
        buffers_.clear();
    }

private:
    void accept()
    {
        while (QLocalSocket *socket = server_->nextPendingConnection()) {
            if (!peerIsThisUser(socket->socketDescriptor())) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            read(socket);
        }
    }

    void read(QLocalSocket *socket)
    {
        QByteArray &buffer = buffers_[socket];
        buffer += socket->readAll();
        QList<QByteArray> arguments;
        QByteArray folder;
        const SingleInstance::Parse parsed = buffer.size() > maxMessage ? SingleInstance::Parse::invalid
                                                                         : SingleInstance::decode(buffer, &arguments, &folder);
        if (parsed == SingleInstance::Parse::incomplete)
            return;
        buffers_.remove(socket);
        if (parsed == SingleInstance::Parse::complete) {
            // Queued before the answer: a quit that begins after it still finds the launch.
            const bool taken = intake_->take(arguments, folder);
            if (taken)
                MainQueue::async([intake = intake_] { intake->handOn(); });
            socket->write(taken ? answer : endingAnswer);
            socket->flush();
        }
        socket->disconnectFromServer();
    }

    const std::shared_ptr<SingleInstance::Intake> intake_;
    QLocalServer *server_ = nullptr;
    QHash<QLocalSocket *, QByteArray> buffers_;
};

}

QString SingleInstance::defaultSocketPath()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && privateFolder(runtime))
        return QFile::decodeName(runtime) + QStringLiteral("/zudezar-%1.sock").arg(::getuid());
    return {};
}

bool SingleInstance::usePrivateFolder()
{
    if (thread_)
        return false;
    QByteArray base = QFile::encodeName(TempFolder::path());
    sockaddr_un address{};
    const QByteArray name = "/zudezar-" + QByteArray::number(::getuid()) + "-XXXXXX";
    // The socket's whole path must fit its address.
    if (size_t(base.size() + name.size() + 16) >= sizeof address.sun_path)
        base = "/tmp";
    QByteArray folder = base + name;
    if (!::mkdtemp(folder.data()))
        return false;
    ownFolder_ = QFile::decodeName(folder);
    socketPath_ = ownFolder_ + QStringLiteral("/zudezar.sock");
    return true;
}

SingleInstance::SingleInstance(QString socketPath, QObject *parent) : QObject(parent), socketPath_(std::move(socketPath))
{
}

SingleInstance::~SingleInstance()
{
    close();
    releaseLock();
    removeOwnFolder();
}

void SingleInstance::close()
{
    if (!thread_)
        return;
    // Closing the server removes the socket file; the listener goes once its thread has ended.
    QMetaObject::invokeMethod(listener_, [listener = static_cast<Listener *>(listener_)] { listener->stop(); },
                              Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    delete listener_;
    listener_ = nullptr;
    delete thread_;
    thread_ = nullptr;
    removeOwnFolder();
}

void SingleInstance::removeOwnFolder()
{
    if (ownFolder_.isEmpty())
        return;
    // What launches left in it: the lock they decide by.
    ::unlink(QFile::encodeName(socketPath_ + QStringLiteral(".lock")).constData());
    ::unlink(QFile::encodeName(socketPath_).constData());
    ::rmdir(QFile::encodeName(ownFolder_).constData());
    ownFolder_.clear();
}

void SingleInstance::releaseLock()
{
    if (lockFd_ >= 0)
        ::close(lockFd_);
    lockFd_ = -1;
}

QByteArray SingleInstance::encode(const QList<QByteArray> &arguments, const QByteArray &workingFolder)
{
    QByteArray out = magic;
    out += QByteArray::number(arguments.size() + 1) + '\n';
    out += QByteArray::number(workingFolder.size()) + '\n' + workingFolder;
    for (const QByteArray &argument : arguments)
        out += QByteArray::number(argument.size()) + '\n' + argument;
    return out;
}

SingleInstance::Parse SingleInstance::decode(const QByteArray &message, QList<QByteArray> *arguments,
                                             QByteArray *workingFolder)
{
    if (message.size() < magic.size())
        return magic.startsWith(message) ? Parse::incomplete : Parse::invalid;
    if (!message.startsWith(magic))
        return Parse::invalid;
    qsizetype at = magic.size();
    // A decimal number ended by a line feed.
    const auto number = [&](qint64 *value) -> Parse {
        const qsizetype end = message.indexOf('\n', at);
        if (end < 0)
            return message.size() - at > 12 ? Parse::invalid : Parse::incomplete;
        bool ok = false;
        *value = message.mid(at, end - at).toLongLong(&ok);
        if (!ok || *value < 0 || end == at)
            return Parse::invalid;
        at = end + 1;
        return Parse::complete;
    };
    qint64 count = 0;
    if (const Parse p = number(&count); p != Parse::complete)
        return p;
    if (count < 1 || count > maxItems)
        return Parse::invalid;
    // Checked whole before anything is copied: a message that comes in pieces is read again
    // as each one comes.
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    spans.reserve(size_t(count));
    for (qint64 i = 0; i < count; ++i) {
        qint64 length = 0;
        if (const Parse p = number(&length); p != Parse::complete)
            return p;
        if (length > maxItem)
            return Parse::invalid;
        if (message.size() - at < length)
            return Parse::incomplete;
        spans.emplace_back(at, length);
        at += length;
    }
    if (at != message.size())
        return Parse::invalid;
    QList<QByteArray> items;
    items.reserve(qsizetype(spans.size()));
    for (const auto &[start, length] : spans)
        items << message.mid(start, length);
    *workingFolder = items.takeFirst();
    *arguments = items;
    return Parse::complete;
}

bool SingleInstance::takeLock(std::chrono::steady_clock::time_point deadline)
{
    if (lockFd_ < 0)
        lockFd_ = ::open(QFile::encodeName(socketPath_ + QStringLiteral(".lock")).constData(),
                         O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd_ < 0)
        return false;
    while (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > deadline) {
            releaseLock(); // go on without the lock rather than not at all
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool SingleInstance::handOver(const QList<QByteArray> &arguments, const QByteArray &workingFolder, int timeoutMs,
                              int retryMs)
{
    metEnding_ = false;
    sockaddr_un address{};
    if (socketPath_.isEmpty() || size_t(QFile::encodeName(socketPath_).size()) >= sizeof address.sun_path)
        return false; // no usable socket: this launch simply runs on its own
    // Whoever may write in the folder could stand in for the program and read what is offered.
    const QByteArray encoded = QFile::encodeName(socketPath_);
    if (!privateFolder(encoded.left(qMax(encoded.lastIndexOf('/'), qsizetype(1)))))
        return false;

    // Launches decide one at a time: the one that finds no answer keeps the lock until it listens.
    const auto lockWait = std::chrono::milliseconds(timeoutMs) * 2;
    takeLock(std::chrono::steady_clock::now() + lockWait);
    const QByteArray message = encode(arguments, workingFolder);
    for (;;) {
        switch (offer(message, timeoutMs)) {
        case Answer::taken:
            releaseLock();
            return true;
        case Answer::ending:
            // Its files would be lost with it: wait for it to end, or to take launches again.
            metEnding_ = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(retryMs));
            if (lockFd_ < 0)
                takeLock(std::chrono::steady_clock::now());
            continue;
        case Answer::none:
            // Waiting without the lock, another launch may have become the running program
            // once the ending one was gone: offered to it once it listens.
            if (metEnding_ && lockFd_ < 0 && takeLock(std::chrono::steady_clock::now() + lockWait))
                continue;
            return false;
        }
    }
}

SingleInstance::Answer SingleInstance::offer(const QByteArray &message, int timeoutMs) const
{
    const QByteArray path = QFile::encodeName(socketPath_);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Answer::none;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN)
            return Answer::none; // nobody listens (ECONNREFUSED, ENOENT)
        int error = 0;
        socklen_t size = sizeof error;
        if (!waitFor(fd, POLLOUT, until) || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return Answer::none;
    }
    for (qsizetype done = 0; done < message.size();) {
        if (!waitFor(fd, POLLOUT, until))
            return Answer::none;
        const ssize_t n = ::send(fd, message.constData() + done, size_t(message.size() - done), MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            return Answer::none;
        done += n;
    }
    QByteArray reply;
    while (reply.size() < answer.size()) {
        if (!waitFor(fd, POLLIN, until))
            return Answer::none;
        char buffer[16];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            return Answer::none;
        reply.append(buffer, n);
    }
    if (reply == answer)
        return Answer::taken;
    return reply == endingAnswer ? Answer::ending : Answer::none;
}

bool SingleInstance::listen(Received received)
{
    if (thread_ || socketPath_.isEmpty())
        return false;
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("zudezar.instance"));
    intake_ = std::make_shared<Intake>(std::move(received));
    auto *listener = new Listener(intake_);
    listener->moveToThread(thread_);
    thread_->start();
    bool listening = false;
    QMetaObject::invokeMethod(
        listener, [&] { listening = listener->start(socketPath_); }, Qt::BlockingQueuedConnection);
    listener_ = listener;
    releaseLock();
    if (!listening)
        close();
    return listening;
}

void SingleInstance::stopTaking()
{
    if (!intake_)
        return;
    intake_->setEnding(true);
    intake_->handOn();
}

void SingleInstance::resumeTaking()
{
    if (intake_)
        intake_->setEnding(false);
}
