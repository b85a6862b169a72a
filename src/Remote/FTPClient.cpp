// The transfer engine: a pool of easy handles, each reset before a request so no option carries
// over while libcurl keeps its control connection open for the next one.
#include "Remote/FTPClient.h"
#include "Remote/FTPClientPrivate.h"

#include "Remote/CurlHandle.h"

#include <QScopeGuard>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "Platform/Keychain.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"

namespace {

// Bigger blocks than libcurl's 16 KiB cut the per-block cost of large files. Uploads stop at
// 512 KiB: with 2 MiB a loopback server spent more of its own time on each upload (taking the
// queued data in as it read) and large uploads were slower.
constexpr long receiveBufferBytes = 512 * 1024;
constexpr long sendBufferBytes = 512 * 1024;

// An upload's socket counts as writable only while less than this waits unsent in the kernel.
// Without it most of a block sat queued behind the server's window and was sent on as the server
// acknowledged what it read: over loopback that work fell to the server's own processor time
// (about a third more than with curl's 64 KiB writes), and the server sets the upload's pace.
constexpr int unsentLowWaterBytes = 128 * 1024;

int uploadSocketOptions(void *, curl_socket_t socket, curlsocktype)
{
    // Older kernels know no such option: the upload goes as before.
    const int bytes = unsentLowWaterBytes;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &bytes, sizeof bytes);
    return CURL_SOCKOPT_OK;
}

bool isPathCharacter(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '-': case '.': case '_': case '~': case '!': case '$': case '&': case '\'': case '(': case ')':
    case '*': case '+': case ',': case '=': case ':': case '@':
        return true;
    default:
        return false;
    }
}

QString urlHost(const RemoteSite &site)
{
    return site.host.contains(u':') ? u'[' + site.host + u']' : site.host;
}

// Whether the replies of a request show a login (a reused connection shows none).
bool loggedIn(const QStringList &headers)
{
    for (const QString &line : headers)
        if (line.startsWith(QLatin1String("230")))
            return true;
    return false;
}

// The failure of an upload whose stored size, as a "213 <size>" reply tells it, is not what was
// sent; none for other lines.
std::optional<QString> shortfall(const QString &line, quint64 sent, const QString &path)
{
    if (!line.startsWith(QLatin1String("213 ")))
        return std::nullopt;
    bool ok = false;
    const quint64 size = QStringView(line).mid(4).toULongLong(&ok);
    if (!ok || size == sent)
        return std::nullopt;
    return L("Falló la subida: el servidor guardó %1 de %2 bytes.").arg(size).arg(sent) + ftpAbout(path);
}

QString scheme(const RemoteSite &site)
{
    return site.proto == RemoteProtocol::ftpsImplicit ? QStringLiteral("ftps") : QStringLiteral("ftp");
}

}

QString FTPClient::rootURL(const RemoteSite &site)
{
    return scheme(site) + QStringLiteral("://") + urlHost(site) + u':' + QString::number(site.port) + u'/';
}

void FTPClient::initializeLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

FTPClient::FTPClient(const RemoteSite &site)
    : site_(site), siteError_(site.validationError()),
      closing_(std::make_unique<SerialQueue>(QStringLiteral("zudezar.ftp.") + siteIDText(site.id)))
{
    initializeLibrary();
}

FTPClient::~FTPClient()
{
    // Callers hold the client while they call, so every handle is idle by now.
    close();
    closing_.reset(); // frees what is queued, then joins
}

void FTPClient::setPassword(const QString &password)
{
    std::lock_guard lock(stateLock_);
    password_ = password;
}

QString FTPClient::loginPassword()
{
    std::lock_guard lock(stateLock_);
    if (!password_ && site_.savePassword)
        password_ = Keychain::get(site_.keychainAccount());
    return password_.value_or(QString());
}

void FTPClient::cleanupLater(std::vector<CurlHandle *> handles)
{
    if (handles.empty())
        return;
    closing_->async([handles = std::move(handles)] {
        for (CurlHandle *handle : handles) {
            // The goodbye (QUIT) waits for the server's answer; a server that went away must not
            // hold the destructor, which waits for this queue, for long.
            handle->setCloseTimeout(1);
            delete handle;
        }
    });
}

void FTPClient::close()
{
    listings_.stopAll();
    std::vector<CurlHandle *> idle;
    {
        std::lock_guard lock(poolLock_);
        ++generation_;
        idle.swap(idle_);
        open_ = 0;
        listingsHeld_ = 0;
        connected_ = false;
    }
    poolChanged_.notify_all();
    cleanupLater(std::move(idle));
}

int FTPClient::connectionCount() const
{
    std::lock_guard lock(poolLock_);
    return open_;
}

namespace {
qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}

FTPClient::Lease FTPClient::acquire(const std::atomic<bool> &cancelled, Listing *listing)
{
    std::unique_lock lock(poolLock_);
    for (;;) {
        if (cancelled.load())
            throw RemoteCancelled();
        // Listings leave a connection to the rest: an open never waits behind a folder.
        const bool room = !listing || limit_ <= 1 || listingsHeld_ < limit_ - 1;
        if (room && !idle_.empty()) {
            Lease lease{idle_.back(), generation_, listing != nullptr};
            idle_.pop_back();
            if (listing) {
                ++listingsHeld_;
                listing->curl = lease.curl;
            }
            return lease;
        }
        if (room && open_ < limit_) {
            auto handle = std::make_unique<CurlHandle>();
            if (!handle->valid())
                throw RemoteError(L("No se pudo iniciar libcurl"));
            ++open_;
            Lease lease{handle.release(), generation_, listing != nullptr};
            if (listing) {
                ++listingsHeld_;
                listing->curl = lease.curl;
            }
            return lease;
        }
        if (!listing) {
            // Every connection is taken: one a listing holds while the server sends it nothing
            // is taken back.
            const qint64 now = steadyMs();
            for (Listing *held : runningListings_) {
                if (held->curl && !held->reclaimed && now - held->heard.load() >= stallMs_.load()) {
                    held->reclaimed = true;
                    held->cancelled->store(true);
                    held->curl->wake();
                    break;
                }
            }
        }
        // Woken by a returned handle; the time-out lets a stop end the wait.
        poolChanged_.wait_for(lock, std::chrono::milliseconds(100));
    }
}

void FTPClient::giveBack(Lease &lease, bool keep)
{
    if (!lease.curl)
        return;
    CurlHandle *handle = std::exchange(lease.curl, nullptr);
    {
        std::lock_guard lock(poolLock_);
        if (lease.listing && lease.generation == generation_)
            --listingsHeld_;
        for (Listing *held : runningListings_)
            if (held->curl == handle)
                held->curl = nullptr;
        if (lease.generation == generation_ && keep) {
            idle_.push_back(handle);
            handle = nullptr;
        } else if (lease.generation == generation_) {
            --open_;
        }
    }
    poolChanged_.notify_all();
    if (handle)
        cleanupLater({handle});
}

QString FTPClient::url(const RemoteSite &site, const QString &path, bool directory)
{
    QString out = scheme(site) + QStringLiteral("://") + urlHost(site) + u':' + QString::number(site.port) +
                  QStringLiteral("/%2F");
    static const char hex[] = "0123456789ABCDEF";
    bool first = true;
    for (const QString &component : path.split(u'/', Qt::SkipEmptyParts)) {
        if (!first)
            out += u'/';
        first = false;
        // Escaped bytes of a name that is not UTF-8 go out as those raw bytes.
        for (const char byte : RemotePath::toBytes(component)) {
            const auto c = static_cast<unsigned char>(byte);
            if (isPathCharacter(c)) {
                out += QLatin1Char(char(c));
            } else {
                out += u'%';
                out += QLatin1Char(hex[c >> 4]);
                out += QLatin1Char(hex[c & 15]);
            }
        }
    }
    if (directory && !out.endsWith(u'/'))
        out += u'/';
    return out;
}

namespace {

// The last refusal among a request's reply lines.
QString lastRefusal(const QStringList &headers)
{
    for (auto it = headers.crbegin(); it != headers.crend(); ++it)
        if (!it->isEmpty() && (it->front() == u'4' || it->front() == u'5'))
            return *it;
    return {};
}

}

bool FTPClient::diskFullReply(const QStringList &headers)
{
    const QString reply = lastRefusal(headers);
    const QStringView code = QStringView(reply).left(3);
    return (code == QLatin1String("452") || code == QLatin1String("552"))
           && (reply.size() == 3 || reply[3] == u' ' || reply[3] == u'-');
}

QString FTPClient::message(int curlCode, const QStringList &headers, const RemoteSite &site)
{
    const QString reply = lastRefusal(headers);
    const auto withReply = [&reply](const QString &text) { return reply.isEmpty() ? text : text + u' ' + reply; };
    // Whatever libcurl makes of it, the reply names the cause.
    if (diskFullReply(headers))
        return withReply(L("No hay lugar en el servidor: el disco o la cuota están llenos."));
    const QString port = QString::number(site.port);
    switch (curlCode) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_NOT_BUILT_IN:
        return L("La versión de libcurl instalada no admite FTP o FTPS.");
    case CURLE_FAILED_INIT:
        return L("No se pudo iniciar libcurl");
    case CURLE_OUT_OF_MEMORY:
        return L("No hay memoria suficiente para la transferencia.");
    case CURLE_URL_MALFORMAT:
        return L("El nombre tiene caracteres de control, que FTP no puede transferir.");
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_PROXY:
        return L("No se pudo conectar a través del proxy (variables ftp_proxy o all_proxy).");
    case CURLE_COULDNT_RESOLVE_HOST:
        return L("No se encuentra el servidor %1.").arg(site.host);
    case CURLE_COULDNT_CONNECT:
        return L("No se pudo conectar con %1:%2.").arg(site.host, port);
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASS_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_PRET_FAILED:
    case CURLE_FTP_BAD_FILE_LIST:
        return withReply(L("El servidor respondió algo inesperado."));
    case CURLE_REMOTE_ACCESS_DENIED:
        return withReply(L("Acceso denegado."));
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_PORT_FAILED:
        return L("Falló el modo activo. Probá activar «Modo pasivo» en el sitio.");
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_CANT_GET_HOST:
        return L("Falló el modo pasivo. Probá desactivar «Modo pasivo» en el sitio.");
    case CURLE_FTP_COULDNT_SET_TYPE:
        return withReply(L("El servidor no aceptó el modo binario."));
    case CURLE_FTP_COULDNT_RETR_FILE:
        return withReply(L("El servidor no entregó el archivo."));
    case CURLE_QUOTE_ERROR:
        return reply.isEmpty() ? L("El servidor rechazó la orden.") : reply;
    case CURLE_WRITE_ERROR:
    case CURLE_READ_ERROR:
    case CURLE_ABORTED_BY_CALLBACK:
        return L("Transferencia cancelada.");
    case CURLE_UPLOAD_FAILED:
        return withReply(L("Falló la subida."));
    case CURLE_PARTIAL_FILE:
        return withReply(L("La transferencia quedó incompleta."));
    case CURLE_OPERATION_TIMEDOUT:
        return L("Tiempo de espera agotado con %1.").arg(site.host);
    case CURLE_FTP_COULDNT_USE_REST:
    case CURLE_RANGE_ERROR:
    case CURLE_BAD_DOWNLOAD_RESUME:
        return withReply(L("El servidor no permite retomar una transferencia."));
    case CURLE_GOT_NOTHING:
        return L("%1 cerró la conexión sin responder.").arg(site.host);
    case CURLE_SEND_ERROR:
        return L("Se cortó la conexión con %1 mientras se enviaban datos.").arg(site.host);
    case CURLE_RECV_ERROR:
        return L("Se cortó la conexión con %1 mientras se recibían datos.").arg(site.host);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CLIENTCERT:
        return L("Falló la negociación TLS con %1.").arg(site.host);
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
        return L("No se pudieron leer los certificados de confianza del sistema.");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return L("El certificado TLS de %1 no es válido. Si confiás en el servidor, activá «Aceptar certificados no "
                 "válidos».")
            .arg(site.host);
    case CURLE_FILESIZE_EXCEEDED:
        return withReply(L("El archivo supera el tamaño que admite el servidor."));
    case CURLE_USE_SSL_FAILED:
        return L("El servidor no admite FTPS (TLS). Probá con FTP simple.");
    case CURLE_SEND_FAIL_REWIND:
        return L("No se pudo volver a enviar el archivo desde el principio.");
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        return L("Usuario o contraseña incorrectos en %1.").arg(site.host);
    case CURLE_REMOTE_DISK_FULL:
        return withReply(L("El servidor no tiene espacio libre."));
    case CURLE_REMOTE_FILE_EXISTS:
        return withReply(L("Ya existe un archivo con ese nombre."));
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return withReply(L("No existe el archivo o la carpeta."));
    case CURLE_AGAIN:
    case CURLE_NO_CONNECTION_AVAILABLE:
        return L("No hay conexión disponible con %1.").arg(site.host);
    default:
        // Codes no FTP transfer should give; the number lets a report be traced.
        return withReply(L("Falló la transferencia (error %1 de libcurl).").arg(curlCode));
    }
}

bool FTPClient::concernsPath(int curlCode)
{
    switch (curlCode) {
    case CURLE_URL_MALFORMAT:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_QUOTE_ERROR:
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_REMOTE_FILE_EXISTS:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_FTP_COULDNT_SET_TYPE:
        return true;
    default:
        return false;
    }
}

size_t FTPClient::writeCallback(char *data, size_t size, size_t count, void *user)
{
    auto *buffer = static_cast<Buffer *>(user);
    if (!data || !buffer)
        return 0;
    if (buffer->cancelled->load())
        return 0;
    if (buffer->heard)
        buffer->heard->store(steadyMs(), std::memory_order_relaxed);
    const size_t bytes = size * count;
    if (buffer->sink) {
        try {
            (*buffer->sink)(data, qsizetype(bytes));
        } catch (...) {
            buffer->failure = std::current_exception();
            return 0;
        }
    } else if (buffer->data.isEmpty() && buffer->curl) {
        curl_off_t length = -1;
        curl_easy_getinfo(static_cast<CURL *>(buffer->curl), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length > 0 && length <= (qint64(1) << 30)) // a hostile size reserves nothing
            buffer->data.reserve(qsizetype(length));
    }
    if (!buffer->sink)
        buffer->data.append(data, qsizetype(bytes));
    buffer->transferred += bytes;
    if (buffer->progress)
        buffer->progress(buffer->transferred);
    return bytes;
}

size_t FTPClient::readCallback(char *data, size_t size, size_t count, void *user)
{
    auto *buffer = static_cast<Buffer *>(user);
    if (!data || !buffer || !buffer->source)
        return 0;
    if (buffer->cancelled->load())
        return CURL_READFUNC_ABORT;
    const size_t max = size * count;
    const RemoteFileSystem::Source &source = *buffer->source;
    qsizetype got = 0;
    try {
        if (source.readInto) {
            // Straight into libcurl's buffer.
            got = source.readInto(data, qsizetype(max));
        } else {
            const QByteArray piece = source(qsizetype(max));
            got = piece.size();
            if (size_t(got) <= max)
                memcpy(data, piece.constData(), size_t(got));
        }
    } catch (...) {
        buffer->failure = std::current_exception();
        return CURL_READFUNC_ABORT;
    }
    if (got < 0 || size_t(got) > max) {
        Q_ASSERT_X(false, "FTPClient", "an upload source gave more than it was asked for");
        buffer->failure = std::make_exception_ptr(RemoteError(L("Falló la subida.")));
        return CURL_READFUNC_ABORT;
    }
    const auto bytes = size_t(got);
    buffer->sourceEnded = bytes == 0;
    buffer->transferred += bytes;
    if (buffer->progress && bytes > 0)
        buffer->progress(buffer->transferred);
    return bytes;
}

size_t FTPClient::headerCallback(char *data, size_t size, size_t count, void *user)
{
    auto *buffer = static_cast<Buffer *>(user);
    if (!data || !buffer)
        return 0;
    const size_t bytes = size * count;
    buffer->headers << QString::fromUtf8(data, qsizetype(bytes)).trimmed();
    // A short file must not go on to the commands after the check (the rename over the target).
    if (buffer->storedSizeOf && *buffer->storedSizeOf && buffer->sourceEnded) {
        if (auto error = shortfall(buffer->headers.last(), buffer->transferred, **buffer->storedSizeOf)) {
            buffer->failure = std::make_exception_ptr(RemoteError(*error));
            return 0;
        }
    }
    return bytes;
}

int FTPClient::progressCallback(void *user, qint64, qint64, qint64, qint64)
{
    // Also called while nothing moves, so a stalled transfer stops too.
    const auto *buffer = static_cast<Buffer *>(user);
    return buffer && buffer->cancelled->load() ? 1 : 0;
}

FTPClient::Result FTPClient::performOn(CurlHandle &handle, const Options &options, const RemoteProgress &progress,
                                       const std::atomic<bool> &cancelled, std::atomic<qint64> *heard)
{
    CURL *curl = handle.easy();
    curl_easy_reset(curl);

    const QString password = loginPassword();
    // libcurl would send the rest of the line as a command of its own.
    if (password.contains(u'\r') || password.contains(u'\n') || password.contains(QChar(0)))
        throw RemoteError(L("La contraseña tiene caracteres no válidos."));

    Buffer buffer;
    buffer.sink = options.sink;
    buffer.source = options.source;
    buffer.progress = progress;
    buffer.cancelled = &cancelled;
    buffer.curl = curl;
    buffer.storedSizeOf = &options.storedSizeOf;
    buffer.heard = heard;
    const QByteArray urlBytes = options.url.toUtf8();
    const QByteArray user = site_.user.isEmpty() ? QByteArrayLiteral("anonymous") : site_.user.toUtf8();
    const QByteArray passwordBytes = password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, passwordBytes.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.brief ? 5L : 20L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, options.brief ? 5L : 30L);
    if (!site_.passive)
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);
    const bool tls = site_.proto == RemoteProtocol::ftps || site_.proto == RemoteProtocol::ftpsImplicit;
    if (site_.proto == RemoteProtocol::ftps)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (tls) {
        curl_easy_setopt(curl, CURLOPT_FTP_SSL_CCC, long(CURLFTPSSL_CCC_NONE));
        if (site_.ignoreCertificate) {
            curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
            curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
        }
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &FTPClient::writeCallback);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &buffer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &FTPClient::headerCallback);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &buffer);
    const QByteArray customRequest = options.customRequest.value_or(QString()).toUtf8();
    if (options.customRequest)
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, customRequest.constData());
    if (options.noBody)
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (options.dirListOnly)
        curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 1L);
    if (options.fileTime)
        curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
    if (options.source) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        if (options.append)
            curl_easy_setopt(curl, CURLOPT_APPEND, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &FTPClient::readCallback);
        curl_easy_setopt(curl, CURLOPT_READDATA, &buffer);
        // Set on the connections this request makes: the data connection, and the control
        // connection when it is new.
        curl_easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, &uploadSocketOptions);
    }
    const auto slist = [](const QList<QByteArray> &commands) {
        struct curl_slist *list = nullptr;
        for (const QByteArray &command : commands)
            list = curl_slist_append(list, command.constData());
        return list;
    };
    struct curl_slist *quoteList = slist(options.quote);
    struct curl_slist *postQuoteList = slist(options.postQuote);
    if (quoteList)
        curl_easy_setopt(curl, CURLOPT_QUOTE, quoteList);
    if (postQuoteList)
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, postQuoteList);
    // Beyond the request itself: only FTP and FTPS, cancellation, block sizes.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &FTPClient::progressCallback);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &buffer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, receiveBufferBytes);
    curl_easy_setopt(curl, CURLOPT_UPLOAD_BUFFERSIZE, sendBufferBytes);

    const CURLcode code = handle.perform(&cancelled);
    curl_off_t fileTime = -1;
    curl_easy_getinfo(curl, CURLINFO_FILETIME_T, &fileTime);
    curl_off_t size = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    long connects = 0;
    curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &connects);
    // Owned by the connection, which a later call may close: copied now.
    const char *entryPath = nullptr;
    curl_easy_getinfo(curl, CURLINFO_FTP_ENTRY_PATH, &entryPath);
    // Forget the lists: the handle outlives this call.
    curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(quoteList);
    curl_slist_free_all(postQuoteList);

    if (code != CURLE_OK) {
        if (cancelled.load() &&
            (code == CURLE_WRITE_ERROR || code == CURLE_READ_ERROR || code == CURLE_ABORTED_BY_CALLBACK))
            throw RemoteCancelled();
        if (buffer.failure)
            std::rethrow_exception(buffer.failure);
        QString text = message(code, buffer.headers, site_);
        if (!options.subject.isEmpty() && concernsPath(code))
            text += ftpAbout(options.subject);
        const bool turnedAway = std::any_of(buffer.headers.cbegin(), buffer.headers.cend(),
                                            [](const QString &line) { return line.startsWith(QLatin1String("421")); });
        throw Failure{code, text, connects > 0 && !loggedIn(buffer.headers), diskFullReply(buffer.headers), turnedAway};
    }
    return Result{std::move(buffer.data), std::move(buffer.headers), qint64(fileTime), qint64(size), buffer.transferred,
                  QByteArray(entryPath)};
}

FTPClient::Result FTPClient::perform(const Options &options, const RemoteProgress &progress, std::stop_token stop)
{
    Q_ASSERT(!MainQueue::isMainThread());
    std::atomic<bool> cancelled{false};
    // The handle at work, which a stop wakes so the transfer ends at once.
    std::mutex activeLock;
    CurlHandle *active = nullptr;
    std::stop_callback onStop(stop, [&] {
        cancelled.store(true);
        poolChanged_.notify_all();
        std::lock_guard lock(activeLock);
        if (active)
            active->wake();
    });
    if (cancelled.load())
        throw RemoteCancelled();
    if (!siteError_.isEmpty())
        throw RemoteError(siteError_);
    Listing listing;
    listing.cancelled = &cancelled;
    listing.heard = steadyMs();
    if (options.listing) {
        std::lock_guard lock(poolLock_);
        runningListings_.push_back(&listing);
    }
    const auto unlisted = qScopeGuard([&] {
        if (!options.listing)
            return;
        std::lock_guard lock(poolLock_);
        std::erase(runningListings_, &listing);
    });
    const auto setActive = [&](CurlHandle *handle) {
        std::lock_guard lock(activeLock);
        active = handle;
    };
    // Refusals of a lone connection tried again: the server may not have seen the end of one it
    // counted yet (a transfer just dropped).
    int refusals = 0;
    for (;;) {
        Lease lease = acquire(cancelled, options.listing ? &listing : nullptr);
        setActive(lease.curl);
        try {
            Result result = performOn(*lease.curl, options, progress, cancelled, options.listing ? &listing.heard : nullptr);
            {
                std::lock_guard lock(poolLock_);
                if (lease.generation == generation_)
                    connected_ = true;
            }
            setActive(nullptr);
            giveBack(lease, true);
            return result;
        } catch (const Failure &failure) {
            setActive(nullptr);
            // A server that takes no more connections than it has: wait for one of those. Nothing
            // was transferred, since the new connection never logged in.
            bool retry = false;
            bool again = false;
            {
                std::lock_guard lock(poolLock_);
                const bool refused = failure.refusedLogin && failure.code != CURLE_LOGIN_DENIED
                                     && lease.generation == generation_;
                if (refused && open_ > 1) {
                    limit_ = open_ - 1;
                    retry = true;
                } else if (refused && failure.turnedAway && ++refusals < 4) {
                    again = true;
                } else {
                    connected_ = false;
                }
            }
            giveBack(lease, !retry);
            if (again) {
                std::unique_lock lock(poolLock_);
                poolChanged_.wait_for(lock, std::chrono::milliseconds(200), [&] { return cancelled.load(); });
                continue;
            }
            if (!retry)
                throw CodedError(failure.code, failure.message, failure.diskFull);
        } catch (const RemoteCancelled &) {
            setActive(nullptr);
            giveBack(lease, true);
            bool reclaimed;
            {
                std::lock_guard lock(poolLock_);
                reclaimed = listing.reclaimed;
            }
            if (reclaimed && !stop.stop_requested())
                throw ListingStalled(L("El servidor dejó de enviar el listado; su conexión pasó a otra transferencia.")
                                     + ftpAbout(options.subject));
            throw;
        } catch (...) {
            setActive(nullptr);
            giveBack(lease, true);
            throw;
        }
    }
}
