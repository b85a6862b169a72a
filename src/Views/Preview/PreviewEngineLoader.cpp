#include "Views/Preview/PreviewEngineLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/Localization.h"

namespace PreviewEngineLoader {

namespace {

// Whether only root or `user` may change what `path` holds.
enum class Trust { ok, missing, otherOwner, othersWrite };

Trust trust(const QString &path, uid_t user, struct stat &st)
{
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return Trust::missing;
    if (st.st_uid != 0 && st.st_uid != user)
        return Trust::otherOwner;
    if ((st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && !groupIsPrivateTo(st.st_gid, user)))
        return Trust::othersWrite;
    return Trust::ok;
}

// The build's module named by the marker beside a build tree's program; empty when there is
// none, it is not trusted, or it names no absolute path.
QString buildModule(const QString &programFolder)
{
    const QString marker = QDir(programFolder).filePath(buildMarkerName());
    if (!QFileInfo(marker).isFile() || !refusal(marker, ::geteuid()).isEmpty())
        return {};
    QFile file(marker);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString path = QFile::decodeName(file.read(4096).trimmed());
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
}

}

bool groupIsPrivateTo(gid_t group, uid_t user)
{
    // A user's own group (umask 002 makes every new file group-writable) may write: nobody
    // else is in it. Any other group's members could.
    const struct passwd *account = ::getpwuid(user);
    if (!account || account->pw_gid != group)
        return false;
    const QByteArray name = account->pw_name;
    const struct group *entry = ::getgrgid(group);
    if (!entry || name != entry->gr_name)
        return false;
    for (char **member = entry->gr_mem; member && *member; ++member) {
        if (name != *member)
            return false;
    }
    return true;
}

QString fileName()
{
    return QStringLiteral("libzudezar_webengine.so");
}

QString buildMarkerName()
{
    return QStringLiteral("zudezar-build-module");
}

QStringList candidates()
{
    // Qt takes the folder from /proc/self/exe: links to the program lead to its real place.
    const QString program = QCoreApplication::applicationDirPath();
    return program.isEmpty() ? QStringList() : candidates(program);
}

QStringList candidates(const QString &programFolder)
{
    QStringList files;
    const QString module = buildModule(programFolder);
    if (module.isEmpty()) {
        files << QDir::cleanPath(programFolder + QStringLiteral("/../lib/zudezar/") + fileName());
        return files;
    }
    files << QDir(programFolder).filePath(fileName()) << module;
    files.removeDuplicates();
    return files;
}

QString refusal(const QString &file, uid_t user)
{
    // The file a link leads to is the one loaded, in its own folder.
    const QFileInfo info(file);
    const QString real = info.canonicalFilePath();
    if (real.isEmpty())
        return L("no existe %1").arg(file);
    struct stat st;
    switch (trust(real, user, st)) {
    case Trust::missing:
        return L("no existe %1").arg(file);
    case Trust::otherOwner:
        return L("%1 es de otro usuario").arg(file);
    case Trust::othersWrite:
        return L("otros usuarios pueden modificar %1").arg(file);
    case Trust::ok:
        break;
    }
    if (!S_ISREG(st.st_mode))
        return L("%1 no es un archivo común").arg(file);
    // Whoever may write in the folder may put another file in its place.
    const QString folder = QFileInfo(real).absolutePath();
    switch (trust(folder, user, st)) {
    case Trust::missing:
        return L("no existe %1").arg(folder);
    case Trust::otherOwner:
        return L("la carpeta %1 es de otro usuario").arg(folder);
    case Trust::othersWrite:
        return L("otros usuarios pueden modificar la carpeta %1").arg(folder);
    case Trust::ok:
        break;
    }
    return {};
}

std::unique_ptr<PreviewEngine> load(const QStringList &files, PreviewEngineHost &host, QString &error)
{
    QStringList reasons;
    for (const QString &file : files) {
        if (!QFileInfo(file).isFile())
            continue;
        // Its constructors run as it loads, before its entry is looked at.
        if (const QString refused = refusal(file, ::geteuid()); !refused.isEmpty()) {
            reasons << refused;
            continue;
        }
        // Never unloaded: the engine's threads and its views run its code until exit.
        QLibrary library(QFileInfo(file).canonicalFilePath());
        if (!library.load()) {
            reasons << library.errorString();
            continue;
        }
        // A module of another build names its entry otherwise: refused, never called.
        const auto entry = reinterpret_cast<PreviewEngineEntry>(library.resolve(previewEngineEntryName));
        if (!entry) {
            reasons << L("%1 es de otra versión del programa").arg(file);
            continue;
        }
        if (PreviewEngine *engine = entry(&host))
            return std::unique_ptr<PreviewEngine>(engine);
        reasons << L("%1 no dio su motor web").arg(file);
    }
    if (reasons.isEmpty())
        reasons << L("no se encontró %1 (buscado en %2)").arg(fileName(), files.join(QStringLiteral(", ")));
    error = reasons.join(QStringLiteral("; "));
    return nullptr;
}

}
