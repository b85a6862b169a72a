#include "Platform/OwnerCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Where the link `path` leads, one step: a relative target counts from the folder that holds the
// link, as the system reads it. Empty when it cannot be read.
QString linkTarget(const QString &path)
{
    QByteArray buffer(PATH_MAX, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer.data(), size_t(buffer.size()));
    if (n <= 0 || n >= buffer.size())
        return {};
    const QString to = QFile::decodeName(buffer.left(n));
    if (to.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(to);
    const QString holder = QFileInfo(QFileInfo(path).path()).canonicalFilePath();
    return holder.isEmpty() ? QString() : QDir::cleanPath(holder + QLatin1Char('/') + to);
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

QString privateFolderRefusal(const QString &folder, uid_t user, QString *openFolder)
{
    const QString named = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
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
    // The folders above `path`, as named and as finally reached.
    const auto aboveBoth = [&above](const QString &path) -> QString {
        if (QString why = above(path); !why.isEmpty())
            return why;
        const QString holder = QFileInfo(QFileInfo(path).path()).canonicalFilePath();
        const QString real = holder.isEmpty() ? QString() : QDir::cleanPath(holder + QLatin1Char('/') + QFileInfo(path).fileName());
        return real.isEmpty() || real == path ? QString() : above(real);
    };
    // A link the user made (a dotfile manager's, a folder on another disk) is followed to the
    // folder it leads to, by the rule for folders above: each link is the user's and lies where
    // nobody else may replace it, and the folder reached is held to the whole rule.
    QString path = named;
    struct stat st;
    for (int links = 0;; ++links) {
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return links == 0 ? L("no existe %1").arg(path)
                              : L("%1 es un enlace a %2, que no existe (¿está conectado ese disco?)").arg(named, path);
        if (!S_ISLNK(st.st_mode))
            break;
        if (st.st_uid != 0 && st.st_uid != user)
            return L("%1 es un enlace de otro usuario").arg(path);
        if (QString why = aboveBoth(path); !why.isEmpty())
            return why;
        if (links == 40)
            return L("%1 es una cadena de enlaces sin fin").arg(named);
        path = linkTarget(path);
        if (path.isEmpty())
            return L("no existe %1").arg(named);
    }
    if (!S_ISDIR(st.st_mode))
        return L("%1 no es una carpeta").arg(path);
    if (st.st_uid != user)
        return L("la carpeta %1 es de otro usuario").arg(path);
    // Others who may only enter it change nothing in it: whether that is all is told once the
    // rest has passed.
    const bool othersWrite = (st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && !groupIsPrivateTo(st.st_gid, user));
    const QString open = (st.st_mode & 077) ? L("otros usuarios pueden entrar en la carpeta %1").arg(path) : QString();
    if (!open.isEmpty() && (othersWrite || !openFolder))
        return open;
    if (QString why = above(path); !why.isEmpty())
        return why;
    const QString real = QFileInfo(path).canonicalFilePath();
    if (!real.isEmpty() && real != path)
        if (QString why = above(real); !why.isEmpty())
            return why;
    if (!open.isEmpty())
        *openFolder = path;
    return open;
}

QString privateFolderOf(const QString &folder)
{
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (int links = 0; links <= 40 && QFileInfo(path).isSymLink(); ++links) {
        const QString next = linkTarget(path);
        if (next.isEmpty())
            break;
        path = next;
    }
    return path;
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
