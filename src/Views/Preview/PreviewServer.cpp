#include "Views/Preview/PreviewServer.h"

#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <unistd.h>
#include <utility>

#include "Platform/HttpRequest.h"
#include "Tools/PreviewPageBody.h"

struct PreviewServer::Shared {
    std::shared_ptr<const PreviewSchemeHandler> current()
    {
        QMutexLocker locker(&mutex);
        return site;
    }

    QMutex mutex;
    std::shared_ptr<const PreviewSchemeHandler> site = std::make_shared<const PreviewSchemeHandler>();
};

namespace {

// Read from a file at once, and written ahead of what the client has taken at most.
constexpr qint64 chunkBytes = 64 * 1024;
constexpr qint64 aheadBytes = 256 * 1024;

// Every answer: its document (if it is one) sandboxed into an opaque origin with its scripts
// and dialogs (which the preview answers itself), its type as given, nothing kept.
constexpr char commonFields[] = "Content-Security-Policy: sandbox allow-scripts allow-modals\r\n"
                                "X-Content-Type-Options: nosniff\r\n"
                                "Cache-Control: no-store\r\n";

PreviewFetch fetchOf(const HttpRequest &request)
{
    const std::optional<QByteArray> destination = request.only("sec-fetch-dest");
    if (!destination)
        return PreviewFetch::script;
    static const std::pair<const char *, PreviewFetch> kinds[] = {
        {"document", PreviewFetch::mainFrame},   {"iframe", PreviewFetch::subFrame},
        {"frame", PreviewFetch::subFrame},       {"script", PreviewFetch::script},
        {"worker", PreviewFetch::script},        {"sharedworker", PreviewFetch::script},
        {"serviceworker", PreviewFetch::script}, {"audioworklet", PreviewFetch::script},
        {"paintworklet", PreviewFetch::script},  {"style", PreviewFetch::stylesheet},
        {"font", PreviewFetch::font},            {"image", PreviewFetch::image},
        {"empty", PreviewFetch::xhr},
    };
    for (const auto &[name, kind] : kinds)
        if (*destination == name)
            return kind;
    return PreviewFetch::other;
}

bool hasToken(const QList<QByteArray> &values, const char *token)
{
    for (const QByteArray &value : values)
        for (const QByteArray &item : value.split(','))
            if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

// The file the site opened, as a QFile that closes it.
std::unique_ptr<QFile> adopted(PreviewOpenFile &opened)
{
    auto file = std::make_unique<QFile>();
    const int fd = opened.release();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

const QByteArray credentialField = QByteArray(previewCredentialField).toLower();

// The engine's question before what it fetches in CORS mode (a font, a module script): may the
// request carry the credential's field? The preflight itself carries none; the answer is the
// same for every path and opens nothing, and the connection goes with it.
bool preflight(const HttpRequest &request)
{
    const std::optional<QByteArray> method = request.only("access-control-request-method");
    const std::optional<QByteArray> fields = request.only("access-control-request-headers");
    const std::optional<QByteArray> destination = request.only("sec-fetch-dest");
    return request.method == "OPTIONS" && method && (*method == "GET" || *method == "HEAD") && fields
           && fields->trimmed().compare(credentialField, Qt::CaseInsensitive) == 0 && destination
           && (*destination == "font" || *destination == "script");
}

}

// Named: the worker, a class of the header's, holds these in its lambdas.
namespace PreviewServerConnections {

// One client's connection: requests answered in order, one at a time.
class Connection : public QObject
{
public:
    Connection(QTcpSocket *socket, QObject *parent) : QObject(parent), socket(socket)
    {
        socket->setParent(this);
        idle.setSingleShot(true);
        idle.setInterval(PreviewServer::firstRequestMs);
    }

    QTcpSocket *socket;
    QTimer idle;
    QByteArray in;
    bool busy = false;
    bool closeAfter = false;
    bool gone = false;
    // A request of it carried the credential: it is the engine's.
    bool proven = false;
    // The body under way: the rest of a file, of a page's body as it is written, or of the
    // page's bytes.
    std::unique_ptr<QFile> file;
    std::unique_ptr<PreviewPageBody::Reader> reader;
    QByteArray bytes;
    qint64 at = 0;
    qint64 left = 0;
    // Told once the body went whole.
    std::function<void()> sentWhole;
};

}

using PreviewServerConnections::Connection;

class PreviewServer::Worker : public QObject
{
public:
    Worker(std::shared_ptr<Shared> shared, int maxConnections)
        : shared_(std::move(shared)), maxConnections_(maxConnections), server_(this)
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] { accept(); });
    }
    ~Worker() override
    {
        unproven_.clear();
        const QObjectList children = this->children();
        for (QObject *child : children)
            if (child != &server_)
                delete child;
    }

    // On the worker's thread.
    bool listen(QString &error)
    {
        if (!server_.listen(QHostAddress::LocalHost, 0)) {
            error = server_.errorString();
            return false;
        }
        origin_ = PreviewOrigin(server_.serverPort(), PreviewOrigin::newToken());
        return true;
    }
    const PreviewOrigin &origin() const { return origin_; }

private:
    void accept()
    {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            // Connections that have shown no credential yet are kept apart and the newest win:
            // whoever holds connections open cannot keep the engine's new ones out, which send
            // their request at once. Proven ones are the engine's, bounded by its own limits.
            if (unproven_.size() >= maxConnections_)
                drop(unproven_.front());
            auto *c = new Connection(socket, this);
            unproven_.append(c);
            connect(socket, &QTcpSocket::readyRead, c, [this, c] { received(c); });
            connect(socket, &QTcpSocket::bytesWritten, c, [this, c] { pump(c); });
            connect(socket, &QTcpSocket::disconnected, c, [this, c] { drop(c); });
            connect(&c->idle, &QTimer::timeout, c, [this, c] { drop(c); });
            c->idle.start();
            received(c);
        }
    }

    void drop(Connection *c)
    {
        if (std::exchange(c->gone, true))
            return;
        unproven_.removeOne(c);
        c->idle.stop();
        c->socket->abort();
        c->deleteLater();
    }

    void received(Connection *c)
    {
        if (c->gone)
            return;
        c->in += c->socket->readAll();
        // A client that sends on while its answers wait must not grow the buffer for good.
        if (c->busy && c->in.size() > 4 * HttpRequestHead::maxHeadBytes)
            drop(c);
        else
            next(c);
    }

    // Answers the next request that has arrived whole, while no answer is under way.
    void next(Connection *c)
    {
        // Nothing is read after an answer that closes the connection.
        while (!c->gone && !c->busy && !c->closeAfter) {
            const HttpRequestHead::Parsed parsed = HttpRequestHead::parse(c->in);
            switch (parsed.status) {
            case HttpRequestHead::Status::incomplete:
                return;
            case HttpRequestHead::Status::tooLarge:
                fail(c, 431, "Request Header Fields Too Large");
                return;
            case HttpRequestHead::Status::malformed:
                fail(c, 400, "Bad Request");
                return;
            case HttpRequestHead::Status::complete:
                c->in.remove(0, parsed.consumed);
                c->idle.stop();
                answer(c, parsed.request);
                break;
            }
        }
    }

    // Answers and closes: what follows in the stream cannot be trusted to start a request.
    void fail(Connection *c, int status, const char *reason)
    {
        c->closeAfter = true;
        respond(c, status, reason, {}, 0, true);
    }

    void respond(Connection *c, int status, const char *reason, const QByteArray &fields, qint64 length,
                 bool headOnly)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n" + commonFields + fields
                          + "Content-Length: " + QByteArray::number(length) + "\r\n";
        if (c->closeAfter)
            head += "Connection: close\r\n";
        c->socket->write(head + "\r\n");
        c->busy = true;
        c->left = headOnly ? 0 : length;
        pump(c);
    }

    void answer(Connection *c, const HttpRequest &request)
    {
        c->closeAfter = request.minorVersion == 0 || hasToken(request.values("connection"), "close");
        // No request of ours has a body; one that says it has would leave its bytes to be read as
        // the next request.
        const QList<QByteArray> lengths = request.values("content-length");
        if (!request.values("transfer-encoding").isEmpty() || lengths.size() > 1
            || (lengths.size() == 1 && lengths.front() != "0")) {
            fail(c, 400, "Bad Request");
            return;
        }
        const bool head = request.method == "HEAD";
        // Another host name (a DNS name rebound to this address) or no credential: nothing here,
        // and the connection goes at once.
        const std::optional<QByteArray> host = request.only("host");
        const std::optional<QByteArray> credential = request.only(credentialField);
        if (host && *host == origin_.host() && !credential && preflight(request)) {
            c->closeAfter = true;
            respond(c, 204, "No Content",
                    "Access-Control-Allow-Origin: *\r\nAccess-Control-Allow-Methods: GET, HEAD\r\n"
                    "Access-Control-Allow-Headers: " + QByteArray(previewCredentialField) + "\r\nAccess-Control-Max-Age: 600\r\n",
                    0, true);
            return;
        }
        if (!host || *host != origin_.host() || !credential || !origin_.isToken(*credential)) {
            fail(c, 404, "Not Found");
            return;
        }
        if (!c->proven) {
            c->proven = true;
            unproven_.removeOne(c);
            c->idle.setInterval(PreviewServer::idleTimeoutMs);
        }
        if (!head && request.method != "GET") {
            respond(c, 405, "Method Not Allowed", "Allow: GET, HEAD\r\n", 0, false);
            return;
        }
        QByteArrayView target = request.target;
        if (const qsizetype query = target.indexOf('?'); query >= 0)
            target = target.first(query);
        // The path's bytes are the file's: a name in any encoding is found.
        const QByteArray path = QByteArray::fromPercentEncoding(target.toByteArray());
        const PreviewFetch kind = fetchOf(request);
        PreviewAnswer answer = path.contains('\0') ? PreviewAnswer() : shared_->current()->answer(path, kind);
        c->file.reset();
        c->reader.reset();
        c->bytes.clear();
        c->sentWhole = nullptr;
        qint64 size = 0;
        if (answer.file) {
            size = qint64(answer.file->size());
            c->file = adopted(*answer.file);
        } else if (answer.body) {
            size = answer.body->size();
            if (!head)
                c->reader = std::make_unique<PreviewPageBody::Reader>(answer.body);
        } else {
            c->bytes = answer.bytes;
            size = c->bytes.size();
        }
        if (answer.mimeType.isEmpty() || (answer.file && !c->file)) {
            c->file.reset();
            c->reader.reset();
            respond(c, 404, "Not Found", {}, 0, head);
            return;
        }
        QByteArray fields = "Content-Type: " + answer.mimeType + "\r\nAccept-Ranges: bytes\r\n";
        // What the engine asks for in CORS mode and cannot be read back (a font, or a module
        // script, whose text running it gives away anyway) must be approved or it never loads.
        if (request.only("sec-fetch-mode") == QByteArray("cors")
            && (kind == PreviewFetch::font || (kind == PreviewFetch::script && request.only("sec-fetch-dest") == QByteArray("script"))))
            fields += "Access-Control-Allow-Origin: *\r\n";
        const HttpRequestHead::Range range = HttpRequestHead::range(request.only("range"), size);
        switch (range.kind) {
        case HttpRequestHead::Range::unsatisfiable:
            c->file.reset();
            c->reader.reset();
            respond(c, 416, "Range Not Satisfiable",
                    "Accept-Ranges: bytes\r\nContent-Range: bytes */" + QByteArray::number(size) + "\r\n", 0, head);
            return;
        case HttpRequestHead::Range::part:
            fields += "Content-Range: bytes " + QByteArray::number(range.first) + '-' + QByteArray::number(range.last) + '/'
                      + QByteArray::number(size) + "\r\n";
            if (c->file && !c->file->seek(range.first)) {
                fail(c, 500, "Internal Server Error");
                return;
            }
            if (c->reader)
                c->reader->skip(range.first);
            c->at = range.first;
            respond(c, 206, "Partial Content", fields, range.last - range.first + 1, head);
            return;
        case HttpRequestHead::Range::whole:
            c->at = 0;
            if (!head)
                c->sentWhole = std::move(answer.sentWhole);
            respond(c, 200, "OK", fields, size, head);
            return;
        }
    }

    // Writes the body on as the client takes it; then the next request.
    void pump(Connection *c)
    {
        if (c->gone || !c->busy)
            return;
        while (c->left > 0 && c->socket->bytesToWrite() < aheadBytes) {
            const qint64 n = std::min(chunkBytes, c->left);
            const QByteArray data = c->file ? c->file->read(n) : c->reader ? c->reader->read(n) : c->bytes.mid(c->at, n);
            // The file shrank: the length sent can no longer be kept.
            if (data.size() != n) {
                drop(c);
                return;
            }
            c->socket->write(data);
            c->at += n;
            c->left -= n;
        }
        if (c->left > 0)
            return;
        c->file.reset();
        c->reader.reset();
        c->bytes.clear();
        c->busy = false;
        if (c->sentWhole)
            std::exchange(c->sentWhole, nullptr)();
        if (c->closeAfter) {
            c->idle.start();
            c->socket->disconnectFromHost();
            return;
        }
        c->idle.start();
        next(c);
    }

    std::shared_ptr<Shared> shared_;
    const int maxConnections_;
    // Oldest first.
    QList<Connection *> unproven_;
    QTcpServer server_;
    PreviewOrigin origin_;
};

PreviewServer::PreviewServer(int maxConnections)
    : shared_(std::make_shared<Shared>()), thread_(std::make_unique<QThread>())
{
    thread_->setObjectName(QStringLiteral("PreviewServer"));
    worker_ = new Worker(shared_, maxConnections);
    worker_->moveToThread(thread_.get());
    thread_->start();
    bool ok = false;
    QMetaObject::invokeMethod(worker_, [this, &ok] { ok = worker_->listen(error_); }, Qt::BlockingQueuedConnection);
    if (ok)
        origin_ = worker_->origin();
}

PreviewServer::~PreviewServer()
{
    // Its connections go with it, on their own thread.
    QMetaObject::invokeMethod(worker_, [worker = worker_] { delete worker; }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
}

void PreviewServer::setSite(const PreviewSchemeHandler &site)
{
    auto snapshot = std::make_shared<const PreviewSchemeHandler>(site);
    QMutexLocker locker(&shared_->mutex);
    shared_->site = std::move(snapshot);
}
