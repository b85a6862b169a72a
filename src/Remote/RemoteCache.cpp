#include "Remote/RemoteCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

#include "App/AppPaths.h"
#include "Platform/SafeFile.h"
#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteSite.h"
#include "Workspace/Session.h"

namespace {
constexpr qsizetype nameMax = 255;
constexpr qsizetype keptBytes = 180;

QString siteFolder(const QUuid &siteID, const QString &root)
{
    return QDir(root.isEmpty() ? AppPaths::remoteCache() : root).filePath(siteIDText(siteID));
}

QString stampFile(const QUuid &siteID, const QString &remotePath, const QString &root)
{
    return QDir(siteFolder(siteID, root)).filePath(QStringLiteral("%stamps/") + RemoteCache::fileName(remotePath));
}

bool makePrivateFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    // Only the folders this creates are tightened: the site's and, when new, the root.
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return true;
}
}

namespace RemoteCache {

QString fileName(const QString &remotePath)
{
    QString name = remotePath;
    name.replace(QLatin1Char('%'), QStringLiteral("%25"));
    name.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    const QByteArray bytes = QFile::encodeName(name);
    if (bytes.size() <= nameMax)
        return name;
    qsizetype cut = keptBytes;
    // Back up to the first byte of a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    const QByteArray digest =
        QCryptographicHash::hash(RemotePath::toBytes(remotePath), QCryptographicHash::Sha256).toHex();
    return QFile::decodeName(bytes.left(cut)) + QLatin1Char('~') + QString::fromLatin1(digest);
}

QString filePath(const QUuid &siteID, const QString &remotePath, const QString &root)
{
    return QDir(siteFolder(siteID, root)).filePath(fileName(remotePath));
}

bool write(const QUuid &siteID, const QString &remotePath, const QByteArray &bytes,
           const std::optional<EditorDocument::RemoteStamp> &stamp, const QString &root)
{
    if (!makePrivateFolder(siteFolder(siteID, root)))
        return false;
    const QString stampPath = stampFile(siteID, remotePath, root);
    QFile::remove(stampPath);
    if (SafeFile::writeAtomically(filePath(siteID, remotePath, root), bytes, 0600) != 0)
        return false;
    if (stamp && makePrivateFolder(QFileInfo(stampPath).path()))
        SafeFile::writeAtomically(stampPath, QJsonDocument(SessionData::stampJson(*stamp)).toJson(QJsonDocument::Compact), 0600);
    return true;
}

std::optional<EditorDocument::RemoteStamp> readStamp(const QUuid &siteID, const QString &remotePath, const QString &root)
{
    const auto result = SafeFile::read(stampFile(siteID, remotePath, root), 4096, false);
    if (!result.ok())
        return std::nullopt;
    return SessionData::stampFromJson(QJsonDocument::fromJson(result.bytes).object());
}

std::optional<QByteArray> read(const QUuid &siteID, const QString &remotePath, const QString &root)
{
    const auto result = SafeFile::read(filePath(siteID, remotePath, root), SafeFile::maxDocumentSize, false);
    if (!result.ok())
        return std::nullopt;
    return result.bytes;
}

}
