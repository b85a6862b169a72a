#include "Settings/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/OwnerCheck.h"
#include "Platform/SafeFile.h"
#include "Platform/TempFolder.h"
#include "Settings/AskpassWire.h"
#include "Settings/RunFolders.h"

#include <mutex>
#include <stdlib.h>
#include <unistd.h>
#include <vector>

namespace {
// A private folder for this run alone, made the first time one is needed (RunFolders).
const QString &runFolder()
{
    static const QString path = [] {
        for (const QString &base : RunFolders::bases())
            if (QString made = RunFolders::make(base); !made.isEmpty())
                return made;
        return QString();
    }();
    return path;
}

std::mutex refusalsMutex;
std::vector<AppPaths::RefusedFolder> &refusals()
{
    static std::vector<AppPaths::RefusedFolder> list;
    return list;
}
std::vector<AppPaths::MadePrivate> &madePrivate()
{
    static std::vector<AppPaths::MadePrivate> list;
    return list;
}

// The folders hold unsaved text, secrets handed to git and ssh, the script they run and copies
// of remote files: a folder the user does not alone hold is not used, and this run gets a
// private folder of its own instead.
QString checkedFolder(const QString &path, const QString &name)
{
    AppPaths::RefusedFolder refused;
    QString madePrivateTarget;
    const QString usable = AppPaths::usablePrivateFolder(path, [&name] {
        const QString &run = runFolder();
        return run.isEmpty() ? QString() : run + QLatin1Char('/') + name;
    }, refused.reason, &madePrivateTarget);
    if (!madePrivateTarget.isEmpty()) {
        const std::lock_guard lock(refusalsMutex);
        madePrivate().push_back({path, madePrivateTarget});
    }
    if (!refused.reason.isEmpty()) {
        refused.folder = path;
        refused.instead = usable;
        const std::lock_guard lock(refusalsMutex);
        refusals().push_back(refused);
    }
    return usable;
}
}

namespace AppPaths {

QString usablePrivateFolder(const QString &path, const std::function<QString()> &instead, QString &refusal,
                            QString *madePrivate)
{
    // Made when missing; one of this user's that others may enter (an earlier version's, a
    // loose umask) is made private. Another user's, an open folder above, or a link that is not
    // the user's own to such a folder is refused. What a link at the name leads to is never made,
    // and changed only from a folder of the user's that others may enter to a private one.
    if (SafeFile::makePrivateFolders(path) == 0)
        (void)SafeFile::setOwnMode(path, 0700);
    QString open;
    refusal = OwnerCheck::privateFolderRefusal(path, ::geteuid(), &open);
    // Nobody else could have changed what is in it; from here on nobody else may read it either.
    if (!open.isEmpty() && SafeFile::setOwnMode(open, 0700) == 0) {
        refusal = OwnerCheck::privateFolderRefusal(path, ::geteuid());
        if (refusal.isEmpty() && madePrivate && open != QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
            *madePrivate = open;
    }
    // Through a link the user made, the folder it leads to: the sweeps of leftovers act only in
    // a folder that is no link.
    if (refusal.isEmpty())
        return OwnerCheck::privateFolderOf(path);
    const QString other = instead();
    if (!other.isEmpty() && SafeFile::makePrivateFolders(other) == 0
        && OwnerCheck::privateFolderRefusal(other, ::geteuid()).isEmpty())
        return other;
    return {}; // nowhere private: the program does not start
}

QString support()
{
    static const QString path = checkedFolder(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ZudeZAR"),
        QString::fromLatin1(RunFolders::dataName));
    return path;
}

QString backups()
{
    static const QString path = support().isEmpty() ? QString() : ownSubfolder(support() + QStringLiteral("/Backups"));
    return path;
}

QString originals()
{
    return support() + QStringLiteral("/Originals");
}

QString cache()
{
    static const QString path = checkedFolder(
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/dev.quorsoft.zudezar"),
        QString::fromLatin1(RunFolders::cacheName));
    return path;
}

QString remoteCache()
{
    static const QString path = cache().isEmpty() ? QString() : ownSubfolder(cache() + QStringLiteral("/Remote"));
    return path;
}

QString provisionalSupport()
{
    for (const RefusedFolder &refused : refusedFolders())
        if (refused.instead == support())
            return refused.instead;
    return {};
}

QString ownRunFolder()
{
    refusedFolders();
    const std::lock_guard lock(refusalsMutex);
    return refusals().empty() ? QString() : runFolder();
}

QString ownSubfolder(const QString &path)
{
    (void)SafeFile::makeOwnFolder(path); // callers report their own errors
    return path;
}

std::vector<RefusedFolder> refusedFolders()
{
    support();
    cache();
    const std::lock_guard lock(refusalsMutex);
    return refusals();
}

QString refusalMessage(const std::vector<RefusedFolder> &refused)
{
    QStringList parts;
    for (const RefusedFolder &folder : refused) {
        parts << (folder.instead.isEmpty()
                      ? L("ZudeZAR no usa %1: %2. Tampoco pudo crear una carpeta privada para usar en su lugar, así "
                          "que no se abre.")
                            .arg(LiteralText::isolatedLine(folder.folder), folder.reason)
                      : L("ZudeZAR no usa %1: %2. En esta sesión usa en su lugar %3, una carpeta privada "
                          "provisoria: el próximo inicio trae de ahí el texto que no guardaste, pero se pierde si "
                          "antes se apaga la computadora o se cierra tu sesión, así que guardá tus archivos antes "
                          "de cerrar.")
                            .arg(LiteralText::isolatedLine(folder.folder), folder.reason,
                                 LiteralText::isolatedLine(folder.instead)));
    }
    if (parts.isEmpty())
        return {};
    parts << L("Para usarla de nuevo, hacé que sea solo tuya, con permisos 0700 (o un enlace tuyo a una carpeta "
               "así), o borrala o movela, y volvé a abrir ZudeZAR; también podés elegir otra con XDG_DATA_HOME o "
               "XDG_CACHE_HOME.");
    return parts.join(QStringLiteral("\n\n"));
}

std::vector<MadePrivate> madePrivateFolders()
{
    support();
    cache();
    const std::lock_guard lock(refusalsMutex);
    return madePrivate();
}

QString madePrivateMessage(const std::vector<MadePrivate> &made)
{
    QStringList parts;
    for (const MadePrivate &folder : made)
        parts << L("ZudeZAR dejó solo para vos (permisos 0700) la carpeta %1, a la que lleva tu enlace %2: ahí guarda "
                   "el texto que no guardaste, y otros usuarios podían leerlo.")
                     .arg(LiteralText::isolatedLine(folder.target), LiteralText::isolatedLine(folder.folder));
    return parts.join(QLatin1Char('\n'));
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
    if (const QString refused = OwnerCheck::fileRefusal(path, user); !refused.isEmpty()) {
        marker.refusal = L("ZudeZAR no usa los recursos de esta compilación: el archivo que los nombra, %1, no es de "
                           "confianza (%2).")
                             .arg(path, refused);
        return marker;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        marker.refusal = L("ZudeZAR no usa los recursos de esta compilación: no pudo leer el archivo que los nombra, "
                           "%1 (%2).")
                             .arg(path, file.errorString());
        return marker;
    }
    marker.state = BuildMarker::State::read;
    const QStringList lines = QFile::decodeName(file.read(8192)).split(QLatin1Char('\n'));
    marker.resources = lines.value(0).trimmed();
    marker.translations = lines.value(1).trimmed();
    marker.module = lines.value(2).trimmed();
    return marker;
}

ResourceFolders resourceFolders(const QString &programFolder, uid_t user)
{
    QString refusal;
    const auto trusted = [user, &refusal](const QString &folder) {
        if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir())
            return QString();
        if (const QString refused = OwnerCheck::folderRefusal(folder, user); !refused.isEmpty()) {
            qWarning("ZudeZAR no lee %s: %s", qPrintable(folder), qPrintable(refused));
            if (refusal.isEmpty())
                refusal = L("ZudeZAR no lee los recursos de %1: %2").arg(folder, refused);
            return QString();
        }
        return QDir::cleanPath(folder);
    };
    const auto within = [&trusted, &refusal](const QString &resources, const QString &translations) {
        ResourceFolders out;
        out.resources = trusted(resources);
        // Code read from below the folder: its own folder must pass too.
        if (!out.resources.isEmpty() && QFileInfo(out.resources + QStringLiteral("/js")).isDir()
            && trusted(out.resources + QStringLiteral("/js")).isEmpty())
            out.resources.clear();
        out.translations = trusted(translations);
        out.refusal = refusal;
        return out;
    };
    if (const QString chosen = qEnvironmentVariable("ZUDEZAR_RESOURCES"); !chosen.isEmpty())
        return within(chosen, chosen + QStringLiteral("/translations"));
    if (programFolder.isEmpty())
        return {};
    switch (const BuildMarker marker = buildMarker(programFolder, user); marker.state) {
    case BuildMarker::State::refused: {
        qWarning("%s", qPrintable(marker.refusal));
        ResourceFolders none;
        none.refusal = marker.refusal;
        return none;
    }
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

QString resourcesRefusal()
{
    return ownResourceFolders().refusal;
}

QString missingResourceReason()
{
    const QString why = resourcesRefusal();
    return why.isEmpty() ? QString() : QLatin1Char(' ') + why;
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
    // not hold up the read, and a link there is replaced, never followed (what it names is
    // nobody's askpass script).
    const SafeFile::ReadResult current = SafeFile::read(destination, bytes.size(), false);
    if (!current.ok() || current.bytes != bytes)
        (void)SafeFile::writeAtomically(destination, bytes, 0700);
    // Only the script itself, never what a link at its name would lead to.
    (void)SafeFile::setOwnMode(destination, 0700);
    return destination;
}

QString askpass()
{
    // Built into the program: no folder anyone else could write decides what runs with a secret.
    // The helper first, so the script never runs without the program it hands over to.
    static const QString path = [] {
        installAskpass(QStringLiteral(":/askpass-helper"), support() + QLatin1Char('/') + QLatin1String(AskpassWire::helperName));
        return installAskpass(QStringLiteral(":/askpass.sh"), askpassPath());
    }();
    return path;
}

QString askpassPath()
{
    return support() + QStringLiteral("/askpass.sh");
}

}
