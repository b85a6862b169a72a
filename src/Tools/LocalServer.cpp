/*
 * Opens a document in the browser and, for PHP, keeps at most one `php -S` child serving the
 * project's folder. openInBrowser() chooses between a remote site's web address, a file address
 * and a page of the local server, which start() launches or reuses before a ListenWaiter polls its
 * port. The child's output goes to the workspace log a whole line at a time, without the waiter's
 * own connections, whose ports the two share in probes_. process_, root_ and url_ describe the
 * running child together: start() sets them, and stop() or childEnded() clears them.
 */
#include "Tools/LocalServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QSocketNotifier>
#include <QTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Editor/EditorDocument.h"
#include "Platform/Beep.h"
#include "Platform/ChildProcess.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/UrlOpener.h"
#include "Remote/RemoteSiteStore.h"
#include "Settings/Preferences.h"
#include "Tools/RunServices.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

namespace {

// Tells whether the port is free at this moment and reserves nothing. If another program takes it
// before PHP does, the child exits and childEnded() withdraws the address.
bool canBind(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// Tries to connect to the server's port every few milliseconds until it answers, the child
// it waits for is gone, or the time runs out; then deletes itself. The port each attempt
// connects from is in `probes` while the server may still log that connection. A plain socket,
// bound before it connects: a QTcpSocket may connect from another socket than the one bound
// (seen under load), and the server would log a port nobody knows.
class ListenWaiter : public QObject
{
public:
    ListenWaiter(QProcess *child, quint16 port, int limitMs, QSet<quint16> &probes,
                 std::function<void(bool listening)> done, QObject *parent)
        : QObject(parent), child_(child), port_(port), limitMs_(limitMs), probes_(probes), done_(std::move(done))
    {
        clock_.start();
        // The first attempt can end at once, so `done` may be called before the constructor
        // returns.
        attempt();
    }

    ~ListenWaiter() override { closeProbe(); }

private:
    void attempt()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is left at 0, so the system picks one and getsockname() tells which. That
        // happens before connect(), so the port is in probes_ before the server can log it.
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || ::getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
            ended(0, errno);
            return;
        }
        const quint16 from = ntohs(address.sin_port);
        probes_.insert(from);
        address.sin_port = htons(port_);
        if (::connect(fd_, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 || errno != EINPROGRESS) {
            ended(from, errno);
            return;
        }
        // A non-blocking connect reports its end by making the socket writable, on success and on
        // failure alike; SO_ERROR tells which it was.
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Write, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this, from] {
            int error = 0;
            socklen_t size = sizeof error;
            if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                error = errno;
            ended(from, error);
        });
    }

    // `error` 0: the server accepted the connection.
    void ended(quint16 from, int error)
    {
        // The socket is closed first whatever the outcome, since a new attempt opens its own. Any
        // error but a refusal leaves the port in probes_, because the server may still log that
        // connection.
        closeProbe();
        if (error == 0) {
            finish(true);
            return;
        }
        if (error == ECONNREFUSED)
            probes_.remove(from); // the server saw nothing
        if (!childRuns())
            finish(false);
        else if (clock_.elapsed() >= limitMs_)
            finish(true); // still running: the browser gets its own chance
        else
            QTimer::singleShot(LocalServer::pollIntervalMs, this, [this] { attempt(); });
    }

    void closeProbe()
    {
        // Not deleted here: this may run inside the notifier's own signal.
        if (notifier_) {
            notifier_->setEnabled(false);
            notifier_->deleteLater();
        }
        notifier_ = nullptr;
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    // stop() deletes the process while a waiter may still be polling. The QPointer then reads
    // null, which counts as a child that is gone.
    bool childRuns() const { return child_ && child_->state() != QProcess::NotRunning; }

    void finish(bool listening)
    {
        if (finished_)
            return;
        finished_ = true;
        // A connection alone proves little: if the port was taken and PHP exited, the other
        // program may have answered. The page counts as ready only while the child still runs.
        done_(listening && childRuns());
        deleteLater();
    }

    QPointer<QProcess> child_;
    quint16 port_;
    int limitMs_;
    // Lives in the LocalServer that is also this object's parent. Children are deleted after the
    // parent's members, so the destructor must not touch it.
    QSet<quint16> &probes_;
    std::function<void(bool)> done_;
    QElapsedTimer clock_;
    int fd_ = -1;
    QSocketNotifier *notifier_ = nullptr;
    bool finished_ = false;
};

}

LocalServer::LocalServer(Workspace &workspace, RemoteSiteStore &sites, QObject *parent)
    : QObject(parent), workspace_(workspace), sites_(sites)
{
}

// Also covers an instance not made by shared(), which has no aboutToQuit connection to stop its
// child.
LocalServer::~LocalServer()
{
    stop();
}

LocalServer &LocalServer::shared()
{
    static LocalServer *server = [] {
        auto *s = new LocalServer(Workspace::shared(), RemoteSiteStore::shared(), QCoreApplication::instance());
        // No interpreter outlives the editor.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, s, [s] { s->stop(); });
        return s;
    }();
    return *server;
}

bool LocalServer::isRunning() const
{
    return process_ && process_->state() != QProcess::NotRunning;
}

quint16 LocalServer::freePort(const Ports &ports)
{
    // An int, since a 16-bit counter would wrap from 65535 to 0 and never pass a last port of
    // 65535. The fallback is returned untried.
    for (int port = ports.first; port <= ports.last; ++port)
        if (canBind(quint16(port)))
            return quint16(port);
    return ports.fallback;
}

std::optional<QString> LocalServer::defaultPhpPath()
{
    if (RunServices::shared().phpPath)
        return RunServices::shared().phpPath();
    const QString chosen = Preferences::shared().phpPath().trimmed();
    // A chosen path that is no longer an executable file is passed over in favour of the one found
    // on PATH.
    if (!chosen.isEmpty()) {
        const QFileInfo info(chosen);
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    const QString found = QStandardPaths::findExecutable(QStringLiteral("php"));
    return found.isEmpty() ? std::nullopt : std::optional(found);
}

std::optional<QString> LocalServer::interpreter() const
{
    return phpPath ? phpPath() : defaultPhpPath();
}

std::optional<QUrl> LocalServer::remoteAddress(const RemoteSite &site, const QString &remotePath)
{
    if (site.webURL.isEmpty())
        return std::nullopt;
    QString path = remotePath;
    const QString &folder = site.remotePath;
    // "/var/www" is not the folder of "/var/www2/x".
    if (!folder.isEmpty() && path.startsWith(folder)
        && (path.size() == folder.size() || folder.endsWith(u'/') || path.at(folder.size()) == u'/'))
        path.remove(0, folder.size());
    QString web = site.webURL;
    if (web.endsWith(u'/'))
        web.chop(1);
    if (!path.startsWith(u'/'))
        path.prepend(u'/');
    QUrl url(web, QUrl::StrictMode);
    // setPath() would leave a query or fragment in place behind the page's path, so such a web
    // address cannot serve as a base.
    if (!url.isValid() || url.scheme().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    // The file's path as it is named: a space or "#" in it is encoded, never read as syntax.
    url.setPath(url.path(QUrl::FullyDecoded) + path, QUrl::DecodedMode);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

QUrl LocalServer::pageAddress(const QUrl &base, const QString &root, const QString &file)
{
    QUrl page = base;
    QString path = base.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    // For the root "/p" and the file "/p/sub/a.php" the path is "/sub/a.php". DecodedMode takes
    // the name literally, so a "%" in it is encoded too.
    page.setPath(path + QDir(root).relativeFilePath(file), QUrl::DecodedMode);
    return page;
}

std::optional<QUrl> LocalServer::start(const QString &root)
{
    // The child is reused only for the same root; another root replaces it, so pages already open
    // from the old one stop being served.
    if (isRunning() && root_ == root && url_)
        return url_;
    stop();
    const std::optional<QString> php = interpreter();
    if (!php || php->isEmpty()) {
        Alerts::info(L("PHP no está instalado"),
                     L("Instalá PHP (por ejemplo con apt: sudo apt install php-cli) o indicá la ruta en Ajustes › Herramientas."));
        return std::nullopt;
    }
    // Chosen after stop(), so the port of the child just ended can be used again.
    const quint16 port = freePort(ports);
    auto *child = new QProcess(this);
    child->setProgram(*php);
    child->setArguments({QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("-t"), root});
    child->setWorkingDirectory(root);
    // PHP's server writes its log to standard error; merged, it arrives through the one channel
    // readOutput() reads.
    child->setProcessChannelMode(QProcess::MergedChannels);
    child->setStandardInputFile(QProcess::nullDevice());
    child->setProcessEnvironment(ChildEnvironment::inherited().processEnvironment());
    child->start();
    // No signal is connected and process_ is still null at this point, so a failed child can be
    // deleted directly and childEnded() never hears of it.
    if (!child->waitForStarted()) {
        Alerts::error(L("No se pudo iniciar el servidor PHP"), child->errorString());
        delete child;
        return std::nullopt;
    }
    // Half a character, half a line or a port left from the previous child must not run into this
    // one's output.
    decoder_ = std::make_unique<QStringDecoder>(QStringDecoder::Utf8);
    partialLine_.clear();
    probes_.clear();
    connect(child, &QProcess::readyReadStandardOutput, this, [this] { readOutput(); });
    connect(child, &QProcess::finished, this, [this, child] { childEnded(child); });
    process_ = child;
    root_ = root;
    url_ = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    workspace_.log(L("Servidor PHP en %1 (raíz %2)").arg(url_->toString(), LiteralText::isolatedLine(root)));
    // Emitted once process_, root_ and url_ are all set, so a listener that asks finds them in
    // agreement.
    Q_EMIT stateChanged();
    return url_;
}

QString LocalServer::withoutProbes(const QString &text)
{
    if (probes_.isEmpty())
        return text;
    // The server logs each connection: "[time] 127.0.0.1:PORT Accepted", "… Closed without
    // sending a request…" and "… Closing". Those of the readiness checks are no one's visit.
    static const QRegularExpression connection(QStringLiteral("^\\[[^\\]]*\\] 127\\.0\\.0\\.1:(\\d+) (Accepted|Closed without|Closing)"));
    QStringList kept;
    for (const QString &line : text.split(u'\n')) {
        const QRegularExpressionMatch m = connection.match(line);
        // 0 marks a line that is not a connection entry, and such a line is kept.
        const quint16 from = m.hasMatch() ? quint16(m.captured(1).toUInt()) : 0;
        if (!from || !probes_.contains(from)) {
            kept.push_back(line);
            continue;
        }
        // "Closing" ends a connection's entries. The port is forgotten then, because the system
        // may later give it to the browser, whose visits must be logged.
        if (m.captured(2) == u"Closing")
            probes_.remove(from);
    }
    return kept.join(u'\n');
}

void LocalServer::readOutput(bool lastLines)
{
    if (!process_ || !decoder_)
        return;
    const QByteArray bytes = process_->readAllStandardOutput();
    // One decoder per child: a character split between two reads stays whole; so does a line,
    // which is logged once it ends (or with the child).
    QString text = partialLine_ + decoder_->decode(bytes);
    partialLine_.clear();
    const qsizetype lastBreak = text.lastIndexOf(u'\n');
    // After "abc\nde" the line "abc" goes on and "de" waits for the next read. Without a break
    // lastBreak is -1 and all of the text waits. The filter below depends on this, as half an
    // entry would not match its pattern.
    if (!lastLines && lastBreak + 1 < text.size()) {
        partialLine_ = text.mid(lastBreak + 1);
        text.truncate(lastBreak + 1);
    }
    text = withoutProbes(text);
    if (text.isEmpty())
        return;
    qsizetype begin = 0, end = text.size();
    while (begin < end && (text.at(begin) == u'\n' || text.at(begin) == u'\r'))
        ++begin;
    while (end > begin && (text.at(end - 1) == u'\n' || text.at(end - 1) == u'\r'))
        --end;
    if (begin < end)
        workspace_.log(text.mid(begin, end - begin));
}

void LocalServer::childEnded(QProcess *child)
{
    // A child that stop() has let go of, or that was replaced, must not clear the state of the
    // current one.
    if (child != process_)
        return;
    // Has to come before process_ is reset, since it reads through it.
    readOutput(true);
    // The child is gone (a taken port, a bad root): no address pretends to serve.
    process_ = nullptr;
    // Deferred because this runs inside the child's own finished signal.
    child->deleteLater();
    clear();
}

void LocalServer::stop()
{
    if (QProcess *child = process_) {
        readOutput(true);
        // Letting go of the child and disconnecting it come before terminate(): waitForFinished()
        // emits finished, and childEnded() would otherwise run in the middle of this.
        process_ = nullptr;
        disconnect(child, nullptr, this, nullptr);
        child->terminate();
        // Blocks for up to stopGraceMs after the polite request and as long again after the kill.
        if (!child->waitForFinished(stopGraceMs)) {
            child->kill();
            child->waitForFinished(stopGraceMs);
        }
        delete child;
    }
    clear();
}

void LocalServer::clear()
{
    decoder_.reset();
    // Nothing is emitted when nothing was being served, as when start() calls stop() on an idle
    // server.
    if (!url_ && !root_)
        return;
    url_.reset();
    root_.reset();
    Q_EMIT stateChanged();
}

void LocalServer::openWhenListening(const QUrl &page)
{
    // The waiter deletes itself once it has reported; the parent covers a server destroyed
    // earlier. `page` must name its port, as port() gives -1 without one.
    new ListenWaiter(process_, quint16(page.port()), listenLimitMs, probes_, [this, page](bool listening) {
        if (!listening)
            return;
        UrlOpener::open(page);
        Q_EMIT opened(page);
    }, this);
}

void LocalServer::openInBrowser(EditorDocument &document)
{
    if (const auto remote = document.remote()) {
        if (const auto site = sites_.site(remote->siteID); site && !site->webURL.isEmpty()) {
            if (const auto page = remoteAddress(*site, remote->path)) {
                UrlOpener::open(*page);
                Q_EMIT opened(*page);
            }
            // A site with a web address settles the matter even when no page address can be made
            // from it; only without one does the local file get its turn.
            return;
        }
    }
    // A document with no file has nothing to open, hence the beep.
    const std::optional<QString> path = document.fileURL();
    if (!path) {
        Beep::play();
        return;
    }
    if (document.isDirty())
        workspace_.save(document); // a failed save opens what is on disk
    if (document.language().id != QLatin1String("php")) {
        const QUrl file = QUrl::fromLocalFile(*path);
        UrlOpener::open(file);
        Q_EMIT opened(file);
        return;
    }
    // Outside a project the file's own folder is the root, and the page's path is then just the
    // file name.
    const QString root = workspace_.projectRoot(*path).value_or(QFileInfo(*path).absolutePath());
    const std::optional<QUrl> base = start(root);
    if (!base)
        return;
    // Returns without waiting; the browser is opened and opened() emitted later, when the waiter
    // reports.
    openWhenListening(pageAddress(*base, root, *path));
}
