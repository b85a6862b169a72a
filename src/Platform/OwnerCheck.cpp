#include "Platform/OwnerCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>

#include "Platform/Localization.h"

namespace OwnerCheck {

namespace {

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

// Why `path` (named `shown` in the message) must not be trusted by itself; `st` gets its status.
QString trustRefusal(const QString &path, const QString &shown, bool isFolder, uid_t user, struct stat &st)
{
    switch (trust(path, user, st)) {
    case Trust::missing:
        return L("no existe %1").arg(shown);
    case Trust::otherOwner:
        return isFolder ? L("la carpeta %1 es de otro usuario").arg(shown) : L("%1 es de otro usuario").arg(shown);
    case Trust::othersWrite:
        return isFolder ? L("otros usuarios pueden modificar la carpeta %1").arg(shown)
                        : L("otros usuarios pueden modificar %1").arg(shown);
    case Trust::ok:
        break;
    }
    return {};
}

// Whoever may write in the folder holding `real` may put another item in its place.
QString holderRefusal(const QString &real, uid_t user)
{
    const QString folder = QFileInfo(real).absolutePath();
    struct stat st;
    return trustRefusal(folder, folder, true, user, st);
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

QString privateFolderRefusal(const QString &folder, uid_t user)
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return L("no existe %1").arg(path);
    if (S_ISLNK(st.st_mode))
        return L("%1 es un enlace a otra carpeta").arg(path);
    if (!S_ISDIR(st.st_mode))
        return L("%1 no es una carpeta").arg(path);
    if (st.st_uid != user)
        return L("la carpeta %1 es de otro usuario").arg(path);
    if (st.st_mode & 077)
        return L("otros usuarios pueden entrar en la carpeta %1").arg(path);
    // Whoever may rename an item in a folder above may put another folder in this one's place.
    const auto above = [user](QString at) -> QString {
        for (at = QFileInfo(at).path(); ; at = QFileInfo(at).path()) {
            struct stat up;
            if (::stat(QFile::encodeName(at).constData(), &up) != 0)
                return L("no existe %1").arg(at);
            if (up.st_uid != 0 && up.st_uid != user)
                return L("la carpeta %1 es de otro usuario").arg(at);
            const bool othersWrite =
                (up.st_mode & S_IWOTH) || ((up.st_mode & S_IWGRP) && !groupIsPrivateTo(up.st_gid, user));
            if (othersWrite && !(up.st_mode & S_ISVTX))
                return L("otros usuarios pueden modificar la carpeta %1").arg(at);
            if (at == QLatin1String("/"))
                return {};
        }
    };
    if (QString why = above(path); !why.isEmpty())
        return why;
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() || real == path ? QString() : above(real);
}

bool trusted(const QString &path, uid_t user, struct stat &st)
{
    return trust(path, user, st) == Trust::ok;
}

QString fileRefusal(const QString &file, uid_t user)
{
    const QString real = QFileInfo(file).canonicalFilePath();
    if (real.isEmpty())
        return L("no existe %1").arg(file);
    struct stat st;
    if (QString why = trustRefusal(real, file, false, user, st); !why.isEmpty())
        return why;
    if (!S_ISREG(st.st_mode))
        return L("%1 no es un archivo común").arg(file);
    return holderRefusal(real, user);
}

QString folderRefusal(const QString &folder, uid_t user)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty())
        return L("no existe %1").arg(folder);
    struct stat st;
    if (QString why = trustRefusal(real, folder, true, user, st); !why.isEmpty())
        return why;
    if (!S_ISDIR(st.st_mode))
        return L("no existe %1").arg(folder);
    return real == QLatin1String("/") ? QString() : holderRefusal(real, user);
}

}
