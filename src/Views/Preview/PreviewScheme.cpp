#include "Views/Preview/PreviewScheme.h"

#include <QtGlobal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/OwnEnvironment.h"
#include "Platform/OwnerCheck.h"
#include "Platform/PathBytes.h"
#include "Remote/LocalFileOpen.h"
#include "Views/Preview/PreviewSoftwareDrawing.h"

namespace PreviewScheme {

void prepareBeforeApplication()
{
    // WebRTC's packets pass no request filter; without UDP it sends no STUN anywhere, even
    // from a frame that kept its constructor. Opaque origins are never the same site, so every
    // page would start a renderer process of its own: the pages of a site (all of ours) share
    // one.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")
                       + " --force-webrtc-ip-handling-policy=disable_non_proxied_udp --process-per-site";
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        OwnEnvironment::set("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The zygote exists to start sandboxed renderers. Without the sandbox it only makes the
    // engine's start wait, on the main thread, until the zygotes have started (a third of a
    // second and more on a busy machine); renderers then start from the engine's launcher thread.
    if (!qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        flags += " --no-zygote";
    // Both for our engine alone: children get them back as the user had them.
    OwnEnvironment::set("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    PreviewSoftwareDrawing::beforeApplication();
}

void prepareAfterApplication()
{
    PreviewSoftwareDrawing::afterApplication();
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

bool opensLoneFolder(const QString &folder, const QString &home, const QStringList &ownFolders, uid_t user)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty())
        return false;
    const auto canonical = [](const QString &path) {
        const QString c = QFileInfo(path).canonicalFilePath();
        return c.isEmpty() ? QDir::cleanPath(path) : c;
    };
    const auto within = [](const QString &path, const QString &above) {
        return path == above || above == QLatin1String("/") || path.startsWith(above + u'/');
    };
    // The home folder, or a folder that holds it, would open every file of the user.
    if (!home.isEmpty() && within(canonical(home), real))
        return false;
    // Hidden folders hold keys and settings, not pages' files.
    for (const QString &segment : real.split(u'/', Qt::SkipEmptyParts))
        if (segment.startsWith(u'.'))
            return false;
    for (const QString &own : ownFolders)
        if (!own.isEmpty() && within(real, canonical(own)))
            return false;
    // What another user can put there (a link to a file of this user's) is no page's.
    struct stat status {};
    return OwnerCheck::trusted(real, user, status) && S_ISDIR(status.st_mode);
}

}

PreviewOpenFile::~PreviewOpenFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

PreviewReadableFolder::PreviewReadableFolder(int fd, QByteArray path, QByteArray realPath)
    : fd_(fd), path_(std::move(path)), realPath_(std::move(realPath))
{
}

PreviewReadableFolder::~PreviewReadableFolder()
{
    ::close(fd_);
}

std::shared_ptr<const PreviewReadableFolder> PreviewReadableFolder::open(const QString &folder)
{
    QByteArray path = PathBytes::toBytes(folder);
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    if (!path.startsWith('/'))
        return nullptr;
    const int fd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    char real[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(link.constData(), real, sizeof real);
    if (length <= 0 || length >= ssize_t(sizeof real)) {
        ::close(fd);
        return nullptr;
    }
    return std::shared_ptr<const PreviewReadableFolder>(new PreviewReadableFolder(fd, path, QByteArray(real, length)));
}

std::optional<PreviewReadableFolder::Opened> PreviewReadableFolder::file(QByteArrayView path) const
{
    // The path as the page's address has it: below the folder's path, or its real one.
    QByteArrayView relative;
    for (const QByteArray &base : {path_, realPath_}) {
        const QByteArray prefix = base.endsWith('/') ? base : base + '/';
        if (path.startsWith(prefix)) {
            relative = path.sliced(prefix.size());
            break;
        }
    }
    while (relative.startsWith('/'))
        relative = relative.sliced(1);
    if (relative.isEmpty())
        return std::nullopt;
    const LocalFileOpen::Opened opened = LocalFileOpen::below(fd_, path_, realPath_, relative.toByteArray());
    if (opened.kind != LocalFileOpen::Opened::file)
        return std::nullopt;
    auto file = std::make_unique<PreviewOpenFile>(opened.fd, opened.size);
    // Its name as the descriptor knows it: what it is, whatever name led to it.
    char real[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(opened.fd);
    const ssize_t length = ::readlink(link.constData(), real, sizeof real);
    if (length <= 0 || length >= ssize_t(sizeof real))
        return std::nullopt;
    return Opened{std::move(file), QByteArray(real, length)};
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
    // The name's bytes, whatever their encoding: the server maps them back to the same bytes.
    QByteArray bytes = PathBytes::toBytes(path);
    if (!bytes.startsWith('/'))
        bytes.prepend('/');
    return QUrl::fromEncoded("http://" + host() + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

bool PreviewOrigin::owns(const QUrl &url) const
{
    return port_ != 0 && url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1")
           && url.port() == port_;
}

std::optional<QString> PreviewOrigin::pathOf(const QUrl &url) const
{
    if (!owns(url))
        return std::nullopt;
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (!path.startsWith('/'))
        return std::nullopt;
    return PathBytes::fromBytes(path);
}

bool PreviewOrigin::isToken(QByteArrayView credential) const
{
    // The length is no secret; the bytes are compared all, whatever the first difference.
    if (token_.isEmpty() || credential.size() != token_.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < credential.size(); ++i)
        difference |= uchar(credential[i]) ^ uchar(token_[i]);
    return difference == 0;
}

QString PreviewOrigin::redacted(const QString &text) const
{
    if (port_ == 0)
        return text;
    QString out = text;
    if (!token_.isEmpty())
        out.replace(QString::fromLatin1(token_), QStringLiteral("…"), Qt::CaseInsensitive);
    // An address becomes the name of its file: enough to tell which, without the user's folders.
    // Made once for the server's port (a page may write many lines).
    static thread_local std::pair<quint16, QRegularExpression> cached;
    if (cached.first != port_)
        cached = {port_, QRegularExpression(QStringLiteral(R"(https?://(?:127\.0\.0\.1|localhost):%1(?![0-9])(/[^\s'"<>()]*)?)").arg(port_))};
    const QRegularExpression &address = cached.second;
    QString result;
    qsizetype at = 0;
    for (auto it = address.globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(out).sliced(at, match.capturedStart() - at);
        QString path = match.captured(1).section(u'?', 0, 0).section(u'#', 0, 0);
        result += PathBytes::shown(PathBytes::fromBytes(QByteArray::fromPercentEncoding(path.section(u'/', -1).toLatin1())));
        at = match.capturedEnd();
    }
    result += QStringView(out).sliced(at);
    return result;
}

void PreviewSchemeHandler::setPage(const QString &pagePath, const QString &html, const std::optional<QString> &readable,
                                   bool sealed)
{
    setPageUtf8(pagePath, html.toUtf8(), readable, sealed);
}

void PreviewSchemeHandler::setPageUtf8(const QString &pagePath, const QByteArray &utf8,
                                       const std::optional<QString> &readable, bool sealed)
{
    pagePath_ = pagePath;
    pagePathBytes_ = PathBytes::toBytes(pagePath);
    page_ = utf8;
    body_.reset();
    readable_ = readable && !readable->isEmpty() ? PreviewReadableFolder::open(*readable) : nullptr;
    sealed_ = sealed;
}

void PreviewSchemeHandler::setPageBody(const QString &pagePath, std::shared_ptr<const PreviewPageBody> body,
                                       const std::optional<QString> &readable, bool sealed, std::function<void()> askedAgain)
{
    setPageUtf8(pagePath, QByteArray(), readable, sealed);
    body_ = std::make_shared<PreviewServedBody>(std::move(body), std::move(askedAgain));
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

PreviewAnswer PreviewSchemeHandler::answer(QByteArrayView urlPath, PreviewFetch kind) const
{
    // The page is HTML, never a script or a style sheet.
    if (urlPath == pagePathBytes_) {
        if (kind == PreviewFetch::script || kind == PreviewFetch::stylesheet)
            return {};
        const QByteArray html = QByteArrayLiteral("text/html;charset=utf-8");
        if (body_) {
            if (std::shared_ptr<const PreviewPageBody> body = body_->body())
                return {QByteArray(), nullptr, QByteArray(), html, std::move(body), [served = body_] { served->sentWhole(); }};
            body_->askedAgain();
            return {QByteArrayLiteral("<!doctype html><meta charset=\"utf-8\">"), nullptr, QByteArray(), html};
        }
        return {page_, nullptr, QByteArray(), html};
    }
    if (!readable_)
        return {};
    std::optional<PreviewReadableFolder::Opened> opened = readable_->file(urlPath);
    // Judged by the file opened, whatever name led to it (a link named .js runs nothing else).
    if (!opened)
        return {};
    const QString realName = QFileInfo(PathBytes::fromBytes(opened->realPath)).fileName();
    if (!servesAs(kind, realName))
        return {};
    static const QMimeDatabase mimes;
    QByteArray mimeType;
    {
        // Its type from its name, or where that says nothing, from its first bytes: read from
        // the descriptor, which then goes back to its start.
        QFile file;
        if (file.open(opened->file->fd(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            mimeType = mimes.mimeTypeForFileNameAndData(realName, &file).name().toUtf8();
        if (::lseek(opened->file->fd(), 0, SEEK_SET) != 0)
            return {};
    }
    return {QByteArray(), std::move(opened->file), opened->realPath, mimeType};
}
