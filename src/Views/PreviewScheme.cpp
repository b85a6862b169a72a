#include "Views/PreviewScheme.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <sys/stat.h>
#include <unistd.h>

namespace PreviewScheme {

void registerBeforeApplication()
{
    QWebEngineUrlScheme scheme(name);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // No access: every document gets an opaque origin of its own, so no page script reads
    // another file, while elements still load them by relative path.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::NoAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
    // WebRTC's packets pass no request filter; without UDP it sends no STUN anywhere, even
    // from a frame that kept its constructor (see withoutPeerConnections). Opaque origins are
    // never the same site, so every page would start a renderer process of its own: the pages
    // of a site (all of ours) share one.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")
                                              + " --force-webrtc-ip-handling-policy=disable_non_proxied_udp"
                                                " --process-per-site");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QWebEngineScript withoutPeerConnections()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("zudezar-no-webrtc"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QStringLiteral("delete window.RTCPeerConnection; delete window.webkitRTCPeerConnection;"));
    return script;
}

QUrl pageURL(const std::optional<QString> &folder, const QString &fileName, quint64 generation)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(name));
    url.setHost(QStringLiteral("page"));
    QString path = folder.value_or(QString());
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + fileName, QUrl::DecodedMode);
    // A new address per render: the engine never answers from what it loaded before.
    url.setQuery(QStringLiteral("r=%1").arg(generation));
    return url;
}

}

void PreviewSchemeHandler::setPage(const QUrl &url, const QString &html, const std::optional<QString> &readable,
                                   bool sealed)
{
    pagePath_ = url.path(QUrl::FullyDecoded);
    page_ = html.toUtf8();
    readable_ = readable;
    sealed_ = sealed;
}

bool PreviewSchemeHandler::admits(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type,
                                  const QString &pagePath, bool sealed)
{
    using Info = QWebEngineUrlRequestInfo;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String(PreviewScheme::name)) {
        if (sealed)
            return type == Info::ResourceTypeImage
                   || (type == Info::ResourceTypeMainFrame && url.path(QUrl::FullyDecoded) == pagePath);
        if (type != Info::ResourceTypeScript)
            return true;
        // A file run as a script leaves its names and values to the page: only scripts run
        // (JSON is a kind of JavaScript to the MIME database; not here).
        static const QMimeDatabase mimes;
        static const QString javaScript = QStringLiteral("application/javascript");
        const QMimeType mime = mimes.mimeTypeForFile(url.path(QUrl::FullyDecoded), QMimeDatabase::MatchExtension);
        return mime.name() == javaScript || mime.aliases().contains(javaScript);
    }
    // What the page holds itself.
    if (scheme == QLatin1String("data") || scheme == QLatin1String("blob"))
        return true;
    return scheme == QLatin1String("https") && type == Info::ResourceTypeImage;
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

void PreviewSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QString path = job->requestUrl().path(QUrl::FullyDecoded);
    if (path == pagePath_) {
        auto *buffer = new QBuffer(job);
        buffer->setData(page_);
        buffer->open(QIODevice::ReadOnly);
        job->reply("text/html;charset=utf-8", buffer);
        return;
    }
    const std::optional<QString> file = servedFile(path, readable_);
    if (!file) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto *device = new QFile(*file, job);
    if (!device->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    static const QMimeDatabase mimes;
    job->reply(mimes.mimeTypeForFile(*file).name().toUtf8(), device);
}
