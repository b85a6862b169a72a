/*
 * Creates, copies, moves and trashes files and folders, and answers simple questions about paths.
 * Paths come in as QString and become bytes through PathBytes before each system call. The helpers
 * report failure through errno, and the public operations turn it into a translated message with
 * fail, so errno has to be saved before any cleanup that could change it. Creating, copying and
 * moving refuse a name already taken instead of replacing it, and a failed copy removes what it
 * had made. The path helpers such as isInside and parentPath work on the text alone, without
 * touching the disk.
 */
#include "Platform/FileOperations.h"

#include "Platform/Localization.h"
#include "Platform/PathBytes.h"
#include "Platform/SafeFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <vector>

#ifndef RENAME_NOREPLACE
// For C library headers that lack the name; the value is the kernel's, as the raw system call
// below needs it.
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace FileOperations {

namespace {

// Returns false so that a caller can report and leave in one statement; a null `error` drops the
// message.
bool fail(QString *error, int errnum)
{
    if (error)
        *error = errorText(errnum);
    return false;
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// Fails with EEXIST when `to` exists, in one step with the rename, so nothing can slip in between
// a check and the move.
int renameNoReplace(const char *from, const char *to)
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 28))
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#elif defined(SYS_renameat2)
    return int(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE));
#else
    // The same errno an old kernel gives, which sends move to its fallback.
    errno = ENOSYS;
    return -1;
#endif
}

// mkdir -p that keeps errno for the caller.
bool makeFolders(const QByteArray &path)
{
    struct stat st;
    // stat follows links, so a link to a folder counts as the folder.
    if (::stat(path.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT)
        return false;
    // Parents first: for "/a/b/c" with only "/a" present, the calls go down to "/a", then make
    // "/a/b" and last "/a/b/c". A slash at 0 or none at all ends the descent. Folders made on the
    // way stay if a later step fails.
    const qsizetype slash = path.lastIndexOf('/');
    if (slash > 0 && !makeFolders(path.left(slash)))
        return false;
    if (::mkdir(path.constData(), 0777) == 0)
        return true;
    if (errno == EEXIST && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return true; // made meanwhile by someone else
    return false;
}

bool removeTree(const QByteArray &path)
{
    struct stat st;
    // lstat, so a link is removed itself and its target is left alone. An item already missing
    // counts as removed.
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(path.constData()) == 0;
    if (DIR *dir = ::opendir(path.constData())) {
        // Names are gathered first, so the folder is not changed while it is being read.
        std::vector<QByteArray> names;
        while (const struct dirent *e = ::readdir(dir)) {
            if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0)
                names.emplace_back(e->d_name);
        }
        ::closedir(dir);
        for (const QByteArray &n : names)
            removeTree(path + '/' + n);
    }
    // Failures further down are not checked one by one: an entry left behind makes this rmdir
    // fail.
    return ::rmdir(path.constData()) == 0;
}

bool copyBytes(int in, int out)
{
    // The kernel copies without a trip through user space where it can.
    for (;;) {
        // Null offsets make the call use and advance both descriptors' own positions, up to 1 GiB
        // at a time.
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (n == 0)
            return true;
        if (n > 0)
            continue;
        if (errno == EINTR)
            continue;
        // The kernel cannot copy between these two files, for instance across file systems. The
        // positions stand after what was already copied, so the loop below carries on from there.
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF)
            break;
        return false;
    }
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (SafeFile::writeAll(out, QByteArrayView(buffer, n)) != 0)
            return false;
    }
}

// On failure the partial file stays for the caller to remove, and errno holds the reason.
bool copyFile(const QByteArray &from, const QByteArray &to, const struct stat &st)
{
    // The caller found a regular file; O_NOFOLLOW makes the open fail if a link has taken its
    // place since.
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0)
        return false;
    // Private to the user until the contents are in; the source's own mode is set only after that.
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const int saved = errno;
        ::close(in);
        errno = saved;
        return false;
    }
    bool ok = copyBytes(in, out);
    // Kept now, because the closing calls below may overwrite errno.
    int saved = errno;
    if (ok) {
        ::fchmod(out, st.st_mode & 07777);
        // Set after the last write, which would otherwise move the modification time to now.
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(out, times);
    }
    // Some file systems, such as NFS, report a failed write only at close, so this too decides
    // whether the copy succeeded.
    if (::close(out) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    ::close(in);
    errno = saved;
    return ok;
}

// Copies links as links, files and folders, stopping at the first failure with errno set. `made`
// tells whether something now stands at `to` that this call created; the nested calls leave it
// out, since the top folder has set it by then.
bool copyTree(const QByteArray &from, const QByteArray &to, bool *made = nullptr)
{
    struct stat st;
    if (::lstat(from.constData(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode)) {
        // st_size is the length of the link's text, but some file systems report 0, hence
        // PATH_MAX. A target of 6 characters gives 7 places: readlink adds no NUL, so the last is
        // kept for it.
        std::vector<char> target(size_t(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        const ssize_t n = ::readlink(from.constData(), target.data(), target.size() - 1);
        if (n < 0)
            return false;
        target[size_t(n)] = '\0';
        if (::symlink(target.data(), to.constData()) != 0)
            return false;
        if (made)
            *made = true;
        return true;
    }
    if (S_ISREG(st.st_mode)) {
        if (copyFile(from, to, st))
            return true;
        // The file was made unless its creation was what failed.
        const int saved = errno;
        // EEXIST means the file there is someone else's and must not be reported as made.
        if (made && saved != EEXIST)
            *made = exists(PathBytes::fromBytes(to));
        // The exists check above may have changed errno.
        errno = saved;
        return false;
    }
    // Pipes, sockets and devices are refused, and one inside a folder makes the whole copy fail.
    if (!S_ISDIR(st.st_mode)) {
        errno = EOPNOTSUPP;
        return false;
    }
    // Writable by us while it is filled, even when the source is read-only; the source's mode
    // comes at the end.
    if (::mkdir(to.constData(), 0700) != 0)
        return false;
    if (made)
        *made = true;
    DIR *dir = ::opendir(from.constData());
    if (!dir)
        return false;
    // Reading ends before the descent, so a deep tree does not hold one open descriptor per level.
    std::vector<QByteArray> names;
    while (const struct dirent *e = ::readdir(dir)) {
        if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
    }
    ::closedir(dir);
    for (const QByteArray &n : names) {
        if (!copyTree(from + '/' + n, to + '/' + n))
            return false;
    }
    ::chmod(to.constData(), st.st_mode & 07777);
    return true;
}

// The path with links and ".." resolved, or empty when it cannot be resolved, for example when a
// part is missing.
QByteArray realPath(const QByteArray &path)
{
    char *resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return {};
    QByteArray out(resolved);
    ::free(resolved);
    return out;
}

}

// The message shown to the user for an errno. Codes that mean the same to a user share a text; the
// rest get the system's own description.
QString errorText(int errnum)
{
    switch (errnum) {
    case EACCES:
    case EPERM: return L("Permiso denegado.");
    case EEXIST:
    case ENOTEMPTY: return L("Ya existe un ítem con ese nombre.");
    case ENOENT: return L("El archivo o la carpeta no existe.");
    case ENOTDIR: return L("Una parte de la ruta no es una carpeta.");
    case EISDIR: return L("Es una carpeta.");
    case ENOSPC: return L("No queda espacio en el disco.");
    case EDQUOT: return L("Se agotó tu cuota de espacio en el disco.");
    case EFBIG: return L("El archivo supera el tamaño que admite su disco.");
    case EROFS: return L("El disco es de solo lectura.");
    case ETXTBSY: return L("El archivo es un programa que se está ejecutando.");
    case ESTALE: return L("El archivo ya no está disponible (se reemplazó, o el disco de red lo perdió).");
    case ENOTCONN: return L("El disco no está conectado (se desconectó el disco de red o el programa que lo montaba).");
    case ENXIO:
    case ENODEV: return L("El dispositivo no está disponible.");
    case ETIMEDOUT: return L("El disco no respondió a tiempo.");
    case ENOMEM: return L("No hay memoria suficiente.");
    case ENAMETOOLONG: return L("El nombre es demasiado largo.");
    case EXDEV: return L("No se puede mover entre discos distintos.");
    case EBUSY: return L("El ítem está en uso.");
    case ELOOP: return L("Hay demasiados enlaces simbólicos en la ruta.");
    case EIO: return L("Error de lectura o escritura del disco.");
    case EINVAL: return L("La operación no es válida para este ítem.");
    case EMFILE:
    case ENFILE: return L("Hay demasiados archivos abiertos.");
    case EOPNOTSUPP: return L("Esta operación no se admite para este ítem o en este disco.");
    default: break;
    }
    return QCoreApplication::translate("ZudeZAR", "Error del sistema: %1.").arg(qt_error_string(errnum));
}

// lstat, so a link whose target is missing still counts: its name is taken.
bool exists(const QString &path)
{
    struct stat st;
    return ::lstat(PathBytes::toBytes(path).constData(), &st) == 0;
}

// 0 when the path can be written, else the errno, which is ENOENT for a missing item.
int writeError(const QString &path)
{
    return ::access(PathBytes::toBytes(path).constData(), W_OK) == 0 ? 0 : errno;
}

// Compares text only, so both paths must be written the same way and `folder` without a closing
// slash. The character after the prefix must be a slash: "/a/bc" is not inside "/a/b", "/a/b/c"
// is. A folder is not inside itself.
bool isInside(const QString &path, const QString &folder)
{
    if (folder == QLatin1String("/"))
        return path.size() > 1 && path.startsWith(QLatin1Char('/'));
    return path.size() > folder.size() && path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/');
}

QString parentPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // For "/a" the slash is at 0, and left(0) would be empty instead of the root.
    if (slash <= 0)
        return QStringLiteral("/");
    return path.left(slash);
}

QString childPath(const QString &folder, const QString &name)
{
    // Keeps the root from giving "//name".
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString lastComponent(const QString &path)
{
    // The general rule would give an empty name for the root. Without a slash, lastIndexOf is -1
    // and mid(0) returns the whole text.
    if (path == QLatin1String("/"))
        return path;
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// An empty result means no problem. An empty name gives none either, so a caller that needs a name
// has to check for that itself.
QString nameProblem(const QString &name, bool nested)
{
    if (name.isEmpty())
        return {};
    if (!nested) {
        if (name.contains(QLatin1Char('/')) || name.contains(QChar(0)) || name == QLatin1String(".")
            || name == QLatin1String(".."))
            return L("El nombre no puede contener «/» ni ser «.» o «..».");
        return {};
    }
    if (name.contains(QChar(0)))
        return L("El nombre no puede contener el carácter nulo.");
    // Splitting keeps empty parts, so "a//b", "/a" and "a/" are all refused, while "a/b" passes.
    for (const QStringView part : QStringView(name).split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return L("Cada parte del nombre entre «/» tiene que tener algo, y no puede ser «.» ni «..».");
    return {};
}

// Makes the missing parent folders too; they stay if the file itself cannot be made.
bool createFile(const QString &path, QString *error)
{
    const QByteArray p = PathBytes::toBytes(path);
    const qsizetype slash = p.lastIndexOf('/');
    if (slash > 0 && !makeFolders(p.left(slash)))
        return fail(error, errno);
    // O_EXCL: something made meanwhile under that name is never truncated.
    const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(error, errno);
    ::close(fd);
    return true;
}

// A folder that already exists counts as success, unlike in createFile.
bool createFolder(const QString &path, QString *error)
{
    if (!makeFolders(PathBytes::toBytes(path)))
        return fail(error, errno);
    return true;
}

bool move(const QString &from, const QString &to, QString *error)
{
    const QByteArray f = PathBytes::toBytes(from);
    const QByteArray t = PathBytes::toBytes(to);
    if (renameNoReplace(f.constData(), t.constData()) == 0)
        return true;
    // Only these two can mean that the flag is not supported. EINVAL also comes from moving a
    // folder into itself; the plain rename below then fails with it again. EXDEV is returned to
    // the caller, as nothing here copies between disks.
    if (errno != EINVAL && errno != ENOSYS)
        return fail(error, errno);
    // A file system without the no-replace flag: check first, and for files link and unlink,
    // which fails rather than replace.
    struct stat st;
    if (::lstat(t.constData(), &st) == 0)
        return fail(error, EEXIST);
    if (::lstat(f.constData(), &st) != 0)
        return fail(error, errno);
    // Folders cannot be hard-linked, so they go straight to the rename.
    if (!S_ISDIR(st.st_mode)) {
        if (::link(f.constData(), t.constData()) == 0) {
            ::unlink(f.constData());
            return true;
        }
        // Other failures, such as a file system without hard links, go on to the rename.
        if (errno == EEXIST)
            return fail(error, errno);
    }
    // rename replaces an existing file or empty folder, so the lstat of the target has to come
    // before it.
    if (::rename(f.constData(), t.constData()) != 0)
        return fail(error, errno);
    return true;
}

bool copy(const QString &from, const QString &to, QString *error)
{
    const QByteArray f = PathBytes::toBytes(from);
    const QByteArray t = PathBytes::toBytes(to);
    struct stat st;
    if (::lstat(f.constData(), &st) != 0)
        return fail(error, errno);
    if (S_ISDIR(st.st_mode)) {
        // The copy would be listed while it is made and grow without end.
        const QByteArray source = realPath(f);
        // The target does not exist yet, so its parent is resolved instead. Copying "/a/b" to
        // "/a/b/c/x" gives the parent "/a/b/c", which begins with "/a/b/" and is refused;
        // "/a/b2/x" gives "/a/b2" and passes. Resolving both sides also catches a way in through a
        // link.
        const QByteArray target = realPath(PathBytes::toBytes(parentPath(to)));
        if (!source.isEmpty() && !target.isEmpty()
            && (target == source || target.startsWith(source == "/" ? source : source + '/')))
            return fail(error, L("No se puede copiar una carpeta dentro de sí misma."));
    }
    if (::lstat(t.constData(), &st) == 0)
        return fail(error, EEXIST);
    // Stays false when the copy fails before creating anything, so an item someone else put there
    // meanwhile is not removed.
    bool made = false;
    if (copyTree(f, t, &made))
        return true;
    // removeTree may change errno, and the user should hear why the copy failed.
    const int saved = errno;
    // Everything under `to` was made here (it did not exist): take it away again.
    if (made)
        removeTree(t);
    return fail(error, saved);
}

namespace {

// The home trash (freedesktop.org) for a name Qt cannot carry: its bytes are not UTF-8, and
// Qt's own trash would encode a look-alike name and move another file. The item must lie on
// the home trash's file system; the info file records the original bytes percent-encoded.
bool trashBytes(const QByteArray &item, QString *error)
{
    struct stat st;
    if (::lstat(item.constData(), &st) != 0)
        return fail(error, errno);
    const QByteArray trash = PathBytes::toBytes(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash"));
    const QByteArray files = trash + "/files";
    const QByteArray info = trash + "/info";
    // In this order, since the other two lie inside the first; folders that already exist are
    // fine.
    for (const QByteArray &folder : {trash, files, info})
        if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            return fail(error, L("No hay una papelera disponible para este ítem."));
    struct stat trashStat;
    // A rename cannot cross file systems, so the item must share the trash's device.
    if (::stat(files.constData(), &trashStat) != 0 || trashStat.st_dev != st.st_dev)
        return fail(error, L("No hay una papelera disponible para este ítem."));
    const QByteArray name = item.mid(item.lastIndexOf('/') + 1);
    const QByteArray absolute = item.startsWith('/') ? item : PathBytes::toBytes(QDir::currentPath()) + '/' + item;
    // Encoding works byte by byte and leaves slashes alone: a lone byte E9 in a name is written as
    // %E9.
    const QByteArray text = "[Trash Info]\nPath=" + absolute.toPercentEncoding("/")
                            + "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1() + "\n";
    // Creating the info file with O_EXCL claims the name before the item moves. A taken name leads
    // to the next: "x", "x.2", "x.3", up to "x.9999".
    for (int n = 1; n < 10000; ++n) {
        const QByteArray entry = n == 1 ? name : name + '.' + QByteArray::number(n);
        const QByteArray infoPath = info + '/' + entry + ".trashinfo";
        const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return fail(error, errno);
        }
        // A short write counts as a failure, so no item is trashed with a cut-off record of its
        // origin.
        const bool written = ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size());
        ::close(fd);
        if (written && renameNoReplace(item.constData(), (files + '/' + entry).constData()) == 0)
            return true;
        // errno is the rename's only when the text was written; otherwise EIO stands for the
        // failed write. The info file is then removed, as it would describe an item that is not in
        // the trash.
        const int saved = written ? errno : EIO;
        ::unlink(infoPath.constData());
        // An item without an info file already held this name under "files"; try the next number.
        if (saved == EEXIST)
            continue;
        return fail(error, saved);
    }
    return fail(error, EEXIST);
}

}

bool moveToTrash(const QString &path, QString *error)
{
    const QByteArray bytes = PathBytes::toBytes(path);
    // The two differ only when the name's bytes are not what UTF-8 encoding of the text gives.
    if (bytes != path.toUtf8())
        return trashBytes(bytes, error);
    if (QFile::moveToTrash(path))
        return true;
    // Qt keeps the reason to itself: find the likely one.
    const QByteArray p = PathBytes::toBytes(path);
    struct stat st;
    if (::lstat(p.constData(), &st) != 0)
        return fail(error, errno);
    // Taking an entry out of a folder needs write and search permission on that folder, not on the
    // item.
    if (::access(PathBytes::toBytes(parentPath(path)).constData(), W_OK | X_OK) != 0)
        return fail(error, errno);
    return fail(error, L("No hay una papelera disponible para este ítem."));
}

}
