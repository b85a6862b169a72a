// Importing FileZilla's "sitemanager.xml" into the site store.
#include "Remote/RemoteSiteStore.h"

#include "Platform/FileOperations.h"
#include "Platform/Keychain.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/OwnFiles.h"
#include "Platform/SafeFile.h"
#include "Remote/RemoteFileSystem.h"

#include <QDomDocument>
#include <QPointer>
#include <QStringDecoder>

#include <cerrno>

namespace {

QString childText(const QDomElement &server, const char *name)
{
    return server.firstChildElement(QLatin1String(name)).text();
}

std::optional<int> decimal(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

RemoteProtocol protocolOf(std::optional<int> code)
{
    switch (code.value_or(-1)) {
    case 1: return RemoteProtocol::sftp;
    case 3: return RemoteProtocol::ftpsImplicit;
    case 4: return RemoteProtocol::ftps;
    default: return RemoteProtocol::ftp;
    }
}

// FileZilla writes a remote folder as its server type, the length of a prefix and the prefix,
// then one "length name" pair per folder: "1 0 4 home 4 user 6 public" is /home/user/public.
// Names are taken by their length, so a name may hold spaces. Anything malformed gives the
// empty path (the login's home folder).
QString fileZillaPath(const QString &raw)
{
    qsizetype i = 0;
    const qsizetype n = raw.size();
    auto skipSpaces = [&] {
        while (i < n && raw[i] == u' ')
            ++i;
    };
    auto number = [&]() -> std::optional<qsizetype> {
        skipSpaces();
        const qsizetype start = i;
        while (i < n && raw[i].isDigit() && raw[i].unicode() < 128)
            ++i;
        bool ok = false;
        const qsizetype value = raw.mid(start, i - start).toLongLong(&ok);
        return ok ? std::optional<qsizetype>(value) : std::nullopt;
    };
    // After a length: exactly one space, then that many characters.
    auto text = [&](qsizetype length) -> std::optional<QString> {
        if (i >= n || raw[i] != u' ' || length > n - i - 1)
            return std::nullopt;
        QString t = raw.mid(i + 1, length);
        i += 1 + length;
        return t;
    };
    if (!number())
        return {};
    const auto prefixLength = number();
    if (!prefixLength)
        return {};
    if (*prefixLength > 0 && !text(*prefixLength))
        return {};
    QStringList names;
    for (skipSpaces(); i < n; skipSpaces()) {
        const auto length = number();
        if (!length || *length == 0)
            return {};
        const auto name = text(*length);
        if (!name)
            return {};
        names.push_back(*name);
    }
    return u'/' + names.join(u'/');
}

// Only a plain or Base64 password is one; "crypt" (FileZilla's master password) and other
// encodings give none. Base64 must be strict: padded, nothing outside the alphabet.
std::optional<QString> passwordOf(const QDomElement &pass)
{
    if (pass.isNull())
        return std::nullopt;
    const QString text = pass.text();
    if (text.isEmpty())
        return std::nullopt;
    if (!pass.hasAttribute(QStringLiteral("encoding")))
        return text;
    if (pass.attribute(QStringLiteral("encoding")) != QStringLiteral("base64"))
        return std::nullopt;
    if (text.size() % 4 != 0)
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    for (QChar c : text)
        if (c.unicode() > 127)
            return std::nullopt;
    if (!decoded)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString password = utf8(*decoded);
    if (utf8.hasError())
        return std::nullopt;
    return password;
}

QString groupOf(const QDomElement &server)
{
    QStringList names;
    for (QDomNode parent = server.parentNode(); parent.isElement() && parent.nodeName() == QStringLiteral("Folder");
         parent = parent.parentNode()) {
        QString name;
        for (QDomNode child = parent.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isText()) {
                name = child.nodeValue().trimmed();
                break;
            }
        }
        names.prepend(name);
    }
    names.removeAll(QString());
    return names.join(QStringLiteral(" / "));
}

} // namespace

QList<RemoteSite> RemoteSiteStore::readFileZilla(const QString &path)
{
    // Only a regular file within the limit: a pipe would never end the read.
    const SafeFile::ReadResult read = SafeFile::readSettled(path, OwnFiles::maxConfigSize);
    switch (read.status) {
    case SafeFile::ReadStatus::ok:
        break;
    case SafeFile::ReadStatus::notRegular:
        throw RemoteError(L("%1 no es un archivo común.").arg(path));
    case SafeFile::ReadStatus::tooLarge:
        throw RemoteError(L("%1 pesa más de %2 MB.").arg(path).arg(OwnFiles::maxConfigSize >> 20));
    case SafeFile::ReadStatus::missing:
    case SafeFile::ReadStatus::unreadable:
    case SafeFile::ReadStatus::changing:
        throw RemoteError(L("No se pudo leer el archivo: ") + FileOperations::errorText(read.error ? read.error : EIO));
    }
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(read.bytes, &message, &line, &column))
        throw RemoteError(L("El archivo no es un XML válido (línea %1): %2").arg(line).arg(message));

    QList<RemoteSite> sites;
    const QDomNodeList servers = doc.elementsByTagName(QStringLiteral("Server"));
    for (int i = 0; i < servers.size(); ++i) {
        const QDomElement server = servers.at(i).toElement();
        if (server.isNull())
            continue;
        const QString host = childText(server, "Host");
        // A server without a host is dropped before anything reaches the keyring.
        if (host.isEmpty())
            continue;
        RemoteSite site;
        const QString name = childText(server, "Name");
        site.name = name.isEmpty() ? host : name;
        site.host = host;
        const auto code = decimal(childText(server, "Protocol"));
        site.proto = protocolOf(code);
        const auto port = decimal(childText(server, "Port"));
        site.port = port && *port >= 1 && *port <= 65535 ? *port : RemoteProtocols::defaultPort(site.proto);
        site.user = childText(server, "User");
        site.remotePath = fileZillaPath(childText(server, "RemoteDir"));
        site.localPath = childText(server, "LocalDir");
        site.passive = childText(server, "PasvMode") != QStringLiteral("MODE_ACTIVE");
        if (code == 1 && decimal(childText(server, "Logontype")) == 5) {
            site.auth = RemoteAuth::key;
            site.keyPath = childText(server, "Keyfile");
        }
        site.group = groupOf(server);
        if (auto password = passwordOf(server.firstChildElement(QStringLiteral("Pass"))))
            Keychain::set(password, site.keychainAccount());
        sites.push_back(std::move(site));
    }
    return sites;
}

int RemoteSiteStore::importFileZilla(const QString &path)
{
    const QList<RemoteSite> sites = readFileZilla(path);
    add(sites);
    return int(sites.size());
}

void RemoteSiteStore::importFileZillaInBackground(const QString &path, ImportDone done)
{
    // The keyring's calls block on its service, a few milliseconds each: thousands of servers
    // would hold the window for seconds.
    queue_.async([path, done = std::move(done), self = QPointer<RemoteSiteStore>(this)] {
        std::optional<QList<RemoteSite>> sites;
        std::optional<QString> error;
        try {
            sites = readFileZilla(path);
        } catch (const RemoteError &e) {
            error = e.message();
        }
        MainQueue::async([sites = std::move(sites), error = std::move(error), done, self] {
            if (sites && self)
                self->add(*sites);
            done(sites && self ? int(sites->size()) : 0, error);
        });
    });
}
