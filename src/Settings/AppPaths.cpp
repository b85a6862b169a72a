#include "Settings/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "Platform/OwnerCheck.h"
#include "Platform/SafeFile.h"

#include <unistd.h>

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

QString buildMarkerName()
{
    return QStringLiteral("zudezar-build");
}

BuildMarker buildMarker(const QString &programFolder, uid_t user)
{
    BuildMarker marker;
    const QString path = QDir(programFolder).filePath(buildMarkerName());
    if (programFolder.isEmpty() || !QFileInfo(path).isFile())
        return marker;
    marker.state = BuildMarker::State::refused;
    QFile file(path);
    if (!OwnerCheck::fileRefusal(path, user).isEmpty() || !file.open(QIODevice::ReadOnly))
        return marker;
    marker.state = BuildMarker::State::read;
    const QStringList lines = QFile::decodeName(file.read(8192)).split(QLatin1Char('\n'));
    marker.resources = lines.value(0).trimmed();
    marker.translations = lines.value(1).trimmed();
    marker.module = lines.value(2).trimmed();
    return marker;
}

ResourceFolders resourceFolders(const QString &programFolder, uid_t user)
{
    const auto trusted = [user](const QString &folder) {
        if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir())
            return QString();
        if (const QString refused = OwnerCheck::folderRefusal(folder, user); !refused.isEmpty()) {
            qWarning("ZudeZAR no lee %s: %s", qPrintable(folder), qPrintable(refused));
            return QString();
        }
        return QDir::cleanPath(folder);
    };
    const auto within = [&trusted](const QString &resources, const QString &translations) {
        ResourceFolders out;
        out.resources = trusted(resources);
        // Code read from below the folder: its own folder must pass too.
        if (!out.resources.isEmpty() && QFileInfo(out.resources + QStringLiteral("/js")).isDir()
            && trusted(out.resources + QStringLiteral("/js")).isEmpty())
            out.resources.clear();
        out.translations = trusted(translations);
        return out;
    };
    if (const QString chosen = qEnvironmentVariable("ZUDEZAR_RESOURCES"); !chosen.isEmpty())
        return within(chosen, chosen + QStringLiteral("/translations"));
    if (programFolder.isEmpty())
        return {};
    switch (const BuildMarker marker = buildMarker(programFolder, user); marker.state) {
    case BuildMarker::State::refused:
        return {};
    case BuildMarker::State::read:
        return within(marker.resources, marker.translations);
    case BuildMarker::State::absent:
        break;
    }
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/../share/zudezar"));
    return within(installed, installed + QStringLiteral("/translations"));
}

namespace {
const ResourceFolders &ownResourceFolders()
{
    static const ResourceFolders folders = [] {
        // The kernel's name for the program: links to it lead to its real place.
        QString program = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
        if (program.isEmpty())
            program = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
        return resourceFolders(program, ::geteuid());
    }();
    return folders;
}
}

QString resourcesDir()
{
    return ownResourceFolders().resources;
}

QString translationsDir()
{
    return ownResourceFolders().translations;
}

QString trustedScript(const QString &folder, const QString &file)
{
    if (folder.isEmpty())
        return {};
    QString path = folder + QStringLiteral("/js/") + file;
    if (!QFileInfo(path).isFile())
        path = folder + QLatin1Char('/') + file;
    if (!QFileInfo(path).isFile() || !OwnerCheck::fileRefusal(path, ::geteuid()).isEmpty())
        return {};
    return path;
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
    QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return destination;
}

QString askpass()
{
    // Built into the program: no folder anyone else could write decides what runs with a secret.
    static const QString path = installAskpass(QStringLiteral(":/askpass.sh"), support() + QStringLiteral("/askpass.sh"));
    return path;
}

}
