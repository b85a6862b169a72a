#include "Views/Preview/PreviewScheme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>

#include <sys/stat.h>
#include <unistd.h>

namespace PreviewScheme {

void prepareBeforeApplication()
{
    // WebRTC's packets pass no request filter; without UDP it sends no STUN anywhere, even
    // from a frame that kept its constructor. Opaque origins are never the same site, so every
    // page would start a renderer process of its own: the pages of a site (all of ours) share
    // one.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")
                                              + " --force-webrtc-ip-handling-policy=disable_non_proxied_udp"
                                                " --process-per-site");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QString pagePath(const std::optional<QString> &folder, const QString &fileName)
{
    QString path = folder.value_or(QString());
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + fileName;
}

QUrl pageURL(const PreviewOrigin &origin, const std::optional<QString> &folder, const QString &fileName,
             quint64 generation)
{
    QUrl url = origin.url(pagePath(folder, fileName));
    // A new address per render: the engine never answers from what it loaded before.
    url.setQuery(QStringLiteral("r=%1").arg(generation));
    return url;
}

}

QByteArray PreviewOrigin::newToken()
{
    quint32 random[4];
    QRandomGenerator::system()->fillRange(random);
    return QByteArray(reinterpret_cast<const char *>(random), sizeof random).toHex();
}

QByteArray PreviewOrigin::host() const
{
    return "127.0.0.1:" + QByteArray::number(port_);
}

QUrl PreviewOrigin::url(const QString &path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port_);
    url.setPath(u'/' + QString::fromLatin1(token_) + path, QUrl::DecodedMode);
    return url;
}

std::optional<QString> PreviewOrigin::pathOf(const QUrl &url) const
{
    if (port_ == 0 || url.scheme() != QLatin1String("http") || url.host() != QLatin1String("127.0.0.1")
        || url.port() != port_)
        return std::nullopt;
    const QString path = url.path(QUrl::FullyDecoded);
    const qsizetype end = path.indexOf(u'/', 1);
    if (!path.startsWith(u'/') || end < 0 || !isToken(path.mid(1, end - 1).toLatin1()))
        return std::nullopt;
    return path.mid(end);
}

bool PreviewOrigin::isToken(QByteArrayView segment) const
{
    // The length is no secret; the bytes are compared all, whatever the first difference.
    if (token_.isEmpty() || segment.size() != token_.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < segment.size(); ++i)
        difference |= uchar(segment[i]) ^ uchar(token_[i]);
    return difference == 0;
}

void PreviewSchemeHandler::setPage(const QString &pagePath, const QString &html, const std::optional<QString> &readable,
                                   bool sealed)
{
    pagePath_ = pagePath;
    page_ = html.toUtf8();
    readable_ = readable;
    sealed_ = sealed;
}

bool PreviewSchemeHandler::admits(const QUrl &url, PreviewFetch kind, const PreviewOrigin &origin,
                                  const QString &pagePath, bool sealed)
{
    if (const std::optional<QString> path = origin.pathOf(url)) {
        if (sealed)
            return kind == PreviewFetch::image || (kind == PreviewFetch::mainFrame && *path == pagePath);
        // What a script asks for itself would be read by it. Scripts are judged by the file
        // served (answer).
        return kind != PreviewFetch::xhr && kind != PreviewFetch::webSocket;
    }
    // What the page holds itself.
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("data") || scheme == QLatin1String("blob"))
        return true;
    if (scheme != QLatin1String("https"))
        return false;
    // What a page is made of, from a CDN; a Markdown page shows images only.
    switch (kind) {
    case PreviewFetch::image:
        return true;
    case PreviewFetch::stylesheet:
    case PreviewFetch::script:
    case PreviewFetch::font:
        return !sealed;
    default:
        return false;
    }
}

bool PreviewSchemeHandler::servesAs(PreviewFetch kind, const QString &realPath)
{
    // A file run as a script leaves its names and values to the page, a style sheet its rules:
    // only scripts run and only style sheets apply (JSON is a kind of JavaScript to the MIME
    // database; not here).
    static const QMimeDatabase mimes;
    const auto is = [](const QMimeType &mime, const QString &type) { return mime.name() == type || mime.aliases().contains(type); };
    const QMimeType mime = mimes.mimeTypeForFile(QFileInfo(realPath).fileName(), QMimeDatabase::MatchExtension);
    switch (kind) {
    case PreviewFetch::script:
        return is(mime, QStringLiteral("application/javascript"));
    case PreviewFetch::stylesheet:
        return is(mime, QStringLiteral("text/css"));
    default:
        return true;
    }
}

std::optional<QString> PreviewSchemeHandler::servedFile(const QString &urlPath, const std::optional<QString> &readable)
{
    if (!readable || readable->isEmpty() || !urlPath.startsWith(u'/'))
        return std::nullopt;
    const QString root = QFileInfo(*readable).canonicalFilePath();
    // Links resolved, ".." gone: the file's real place must lie below the root's.
    const QString real = QFileInfo(QDir::cleanPath(urlPath)).canonicalFilePath();
    struct stat status;
    // Regular files only: a pipe or a device would hold the request open.
    if (root.isEmpty() || real.isEmpty() || ::stat(QFile::encodeName(real).constData(), &status) != 0
        || !S_ISREG(status.st_mode))
        return std::nullopt;
    if (!real.startsWith(root == QLatin1String("/") ? root : root + u'/'))
        return std::nullopt;
    return real;
}

PreviewAnswer PreviewSchemeHandler::answer(const QString &urlPath, PreviewFetch kind) const
{
    // The page is HTML, never a script or a style sheet.
    if (urlPath == pagePath_) {
        if (kind == PreviewFetch::script || kind == PreviewFetch::stylesheet)
            return {};
        return {page_, QString(), QByteArrayLiteral("text/html;charset=utf-8")};
    }
    const std::optional<QString> file = servedFile(urlPath, readable_);
    // Judged by the file served, whatever name led to it (a link named .js runs nothing else).
    if (!file || !servesAs(kind, *file))
        return {};
    static const QMimeDatabase mimes;
    return {QByteArray(), *file, mimes.mimeTypeForFile(*file).name().toUtf8()};
}
