// The transfer engine: one easy handle per client, reset before each request so no option
// carries over while libcurl keeps the control connection open for the next one.
#include "Remote/FTPClient.h"
#include "Remote/FTPClientPrivate.h"

#include <curl/curl.h>

#include <future>
#include <mutex>

#include "Platform/Keychain.h"
#include "Platform/Localization.h"

namespace {

// Bigger blocks than libcurl's 16 KiB cut the per-block cost of large files.
constexpr long receiveBufferBytes = 512 * 1024;
constexpr long sendBufferBytes = 2 * 1024 * 1024;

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
      queue_(std::make_unique<SerialQueue>(QStringLiteral("zudezar.ftp.") + siteIDText(site.id)))
{
    initializeLibrary();
}

FTPClient::~FTPClient()
{
    queue_->async([this] { releaseHandle(); });
    queue_.reset(); // runs what is queued, then joins
}

void FTPClient::setPassword(const QString &password)
{
    queue_->async([this, password] { password_ = password; });
}

void FTPClient::releaseHandle()
{
    if (curl_)
        curl_easy_cleanup(static_cast<CURL *>(curl_));
    curl_ = nullptr;
    connected_ = false;
}

void FTPClient::close()
{
    queue_->async([this] { releaseHandle(); });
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

QString FTPClient::message(int curlCode, const QStringList &headers, const RemoteSite &site)
{
    QString reply;
    for (auto it = headers.crbegin(); it != headers.crend(); ++it) {
        if (!it->isEmpty() && (it->front() == u'4' || it->front() == u'5')) {
            reply = *it;
            break;
        }
    }
    const auto withReply = [&reply](const QString &text) { return reply.isEmpty() ? text : text + u' ' + reply; };
    const QString port = QString::number(site.port);
    switch (curlCode) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return L("No se encuentra el servidor %1.").arg(site.host);
    case CURLE_COULDNT_CONNECT:
        return L("No se pudo conectar con %1:%2.").arg(site.host, port);
    case CURLE_REMOTE_ACCESS_DENIED:
        return withReply(L("Acceso denegado."));
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_CANT_GET_HOST:
        return L("Falló el modo pasivo. Probá desactivar «Modo pasivo» en el sitio.");
    case CURLE_QUOTE_ERROR:
        return reply.isEmpty() ? L("El servidor rechazó la orden.") : reply;
    case CURLE_WRITE_ERROR:
    case CURLE_READ_ERROR:
    case CURLE_ABORTED_BY_CALLBACK:
        return L("Transferencia cancelada.");
    case CURLE_UPLOAD_FAILED:
        return withReply(L("Falló la subida."));
    case CURLE_OPERATION_TIMEDOUT:
        return L("Tiempo de espera agotado con %1.").arg(site.host);
    case CURLE_SSL_CONNECT_ERROR:
        return L("Falló la negociación TLS con %1.").arg(site.host);
    case CURLE_PEER_FAILED_VERIFICATION:
        return L("El certificado TLS de %1 no es válido. Si confiás en el servidor, activá «Aceptar certificados no "
                 "válidos».")
            .arg(site.host);
    case CURLE_USE_SSL_FAILED:
        return L("El servidor no admite FTPS (TLS). Probá con FTP simple.");
    case CURLE_LOGIN_DENIED:
        return L("Usuario o contraseña incorrectos en %1.").arg(site.host);
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return withReply(L("No existe el archivo o la carpeta."));
    default: {
        const QString text = QString::fromUtf8(curl_easy_strerror(CURLcode(curlCode)));
        return reply.isEmpty() ? text : text + QStringLiteral(" — ") + reply;
    }
    }
}

bool FTPClient::concernsPath(int curlCode)
{
    switch (curlCode) {
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_QUOTE_ERROR:
    case CURLE_UPLOAD_FAILED:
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
    const size_t bytes = size * count;
    if (buffer->data.isEmpty() && buffer->curl) {
        curl_off_t length = -1;
        curl_easy_getinfo(static_cast<CURL *>(buffer->curl), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length > 0 && length <= (qint64(1) << 30)) // a hostile size reserves nothing
            buffer->data.reserve(qsizetype(length));
    }
    buffer->data.append(data, qsizetype(bytes));
    buffer->transferred += bytes;
    if (buffer->progress)
        buffer->progress(buffer->transferred);
    return bytes;
}

size_t FTPClient::readCallback(char *data, size_t size, size_t count, void *user)
{
    auto *buffer = static_cast<Buffer *>(user);
    if (!data || !buffer)
        return 0;
    if (buffer->cancelled->load())
        return CURL_READFUNC_ABORT;
    if (!buffer->upload)
        return 0;
    const size_t left = size_t(buffer->upload->size() - buffer->uploadOffset);
    const size_t bytes = std::min(left, size * count);
    if (bytes == 0)
        return 0;
    memcpy(data, buffer->upload->constData() + buffer->uploadOffset, bytes);
    buffer->uploadOffset += qsizetype(bytes);
    buffer->transferred += bytes;
    if (buffer->progress)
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
    return bytes;
}

int FTPClient::progressCallback(void *user, qint64, qint64, qint64, qint64)
{
    // Also called while nothing moves, so a stalled transfer stops too.
    const auto *buffer = static_cast<Buffer *>(user);
    return buffer && buffer->cancelled->load() ? 1 : 0;
}

FTPClient::Result FTPClient::performSync(const Options &options, const RemoteProgress &progress,
                                         const std::shared_ptr<std::atomic<bool>> &cancelled)
{
    Q_ASSERT(queue_->isCurrent());
    if (cancelled->load())
        throw RemoteCancelled();
    if (!siteError_.isEmpty())
        throw RemoteError(siteError_);
    if (!curl_)
        curl_ = curl_easy_init();
    auto *curl = static_cast<CURL *>(curl_);
    if (!curl)
        throw RemoteError(L("No se pudo iniciar libcurl"));
    curl_easy_reset(curl);

    if (!password_ && site_.savePassword)
        password_ = Keychain::get(site_.keychainAccount());
    const QString password = password_.value_or(QString());
    // libcurl would send the rest of the line as a command of its own.
    if (password.contains(u'\r') || password.contains(u'\n') || password.contains(QChar(0)))
        throw RemoteError(L("La contraseña tiene caracteres no válidos."));

    Buffer buffer;
    buffer.upload = options.upload;
    buffer.progress = progress;
    buffer.cancelled = cancelled;
    buffer.curl = curl;

    const QByteArray urlBytes = options.url.toUtf8();
    const QByteArray user = site_.user.isEmpty() ? QByteArrayLiteral("anonymous") : site_.user.toUtf8();
    const QByteArray passwordBytes = password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, passwordBytes.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 30L);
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
    if (options.upload) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &FTPClient::readCallback);
        curl_easy_setopt(curl, CURLOPT_READDATA, &buffer);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(options.upload->size()));
    }
    struct curl_slist *quoteList = nullptr;
    for (const QByteArray &command : options.quote)
        quoteList = curl_slist_append(quoteList, command.constData());
    if (quoteList)
        curl_easy_setopt(curl, CURLOPT_QUOTE, quoteList);
    // Beyond the request itself: only FTP and FTPS, cancellation, block sizes.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &FTPClient::progressCallback);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &buffer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, receiveBufferBytes);
    curl_easy_setopt(curl, CURLOPT_UPLOAD_BUFFERSIZE, sendBufferBytes);

    const CURLcode code = curl_easy_perform(curl);
    curl_off_t fileTime = -1;
    curl_easy_getinfo(curl, CURLINFO_FILETIME_T, &fileTime);
    curl_off_t size = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    curl_slist_free_all(quoteList);
    // Forget the buffer's address: the handle outlives this call.
    curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);

    if (code != CURLE_OK) {
        connected_ = false;
        if (cancelled->load() &&
            (code == CURLE_WRITE_ERROR || code == CURLE_READ_ERROR || code == CURLE_ABORTED_BY_CALLBACK))
            throw RemoteCancelled();
        QString text = message(code, buffer.headers, site_);
        if (!options.subject.isEmpty() && concernsPath(code))
            text += QStringLiteral(" (%1)").arg(RemotePath::displayName(RemotePath::toBytes(options.subject)));
        throw RemoteError(text);
    }
    connected_ = true;
    return Result{std::move(buffer.data), std::move(buffer.headers), qint64(fileTime), qint64(size)};
}

FTPClient::Result FTPClient::perform(const Options &options, const RemoteProgress &progress, std::stop_token stop)
{
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    std::stop_callback onStop(stop, [cancelled] { cancelled->store(true); });
    return onQueue([&] { return performSync(options, progress, cancelled); });
}
