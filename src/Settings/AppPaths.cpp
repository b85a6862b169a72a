#include "Settings/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "Platform/SafeFile.h"

namespace {
// The folders hold unsaved text and copies of remote files: only their owner may enter them,
// including folders an earlier version made open to everyone.
QString makeFolder(QString path)
{
    QDir().mkpath(path); // already there or not creatable: callers report their own errors
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
}

namespace AppPaths {

QString support()
{
    static const QString path = makeFolder(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ZudeZAR"));
    return path;
}

QString backups()
{
    static const QString path = makeFolder(support() + QStringLiteral("/Backups"));
    return path;
}

QString cache()
{
    static const QString path =
        makeFolder(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/dev.quorsoft.zudezar"));
    return path;
}

QString remoteCache()
{
    static const QString path = makeFolder(cache() + QStringLiteral("/Remote"));
    return path;
}

QString resourcesDir()
{
    static const QString dir = [] {
        QStringList candidates;
        const QString env = qEnvironmentVariable("ZUDEZAR_RESOURCES");
        if (!env.isEmpty())
            candidates << env;
        const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
        if (!appDir.isEmpty())
            candidates << appDir + QStringLiteral("/../share/zudezar") << appDir + QStringLiteral("/resources");
        candidates << QStringLiteral(ZUDEZAR_SOURCE_RESOURCES);
        for (const QString &c : candidates)
            if (QFileInfo(c + QStringLiteral("/askpass.sh")).isFile())
                return QDir(c).absolutePath();
        return QString();
    }();
    return dir;
}

QString installAskpass(const QString &resource, const QString &destination)
{
    QFile source(resource);
    if (resource.isEmpty() || !source.open(QIODevice::ReadOnly))
        return destination;
    const QByteArray bytes = source.readAll();
    // Whatever stands at the name is replaced unless it is this very script: a pipe there must
    // not hold up the read.
    const SafeFile::ReadResult current = SafeFile::read(destination, bytes.size());
    if (!current.ok() || current.bytes != bytes) {
        QSaveFile out(destination);
        if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size())
            out.commit();
        else
            out.cancelWriting();
    }
    QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return destination;
}

QString askpass()
{
    static const QString path = [] {
        const QString dir = resourcesDir();
        return installAskpass(dir.isEmpty() ? QString() : dir + QStringLiteral("/askpass.sh"),
                              support() + QStringLiteral("/askpass.sh"));
    }();
    return path;
}

}
