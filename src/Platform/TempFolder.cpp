/*
 * Picks the temporary folder afresh from TMPDIR on each call, falling back to /tmp, and opens
 * temporary files that must have a name. Both ways openNamed() can fail end in failure()'s
 * message.
 */
#include "Platform/TempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "Platform/Localization.h"

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TempFolder {

namespace {
const QString systemFolder = QStringLiteral("/tmp");
}

QString forValue(const QByteArray &value)
{
    // Also catches an unset or empty value.
    if (!value.startsWith('/'))
        return systemFolder;
    struct stat info {};
    if (::stat(value.constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || ::faccessat(AT_FDCWD, value.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return systemFolder;
    // Empty if the folder vanished since the checks above.
    const QString canonical = QFileInfo(QFile::decodeName(value)).canonicalFilePath();
    return canonical.isEmpty() ? systemFolder : canonical;
}

QString path()
{
    return forValue(qgetenv("TMPDIR"));
}

QString filePath(const QString &name)
{
    return path() + QLatin1Char('/') + name;
}

QString openNamed(QTemporaryFile &file)
{
    const QString folder = QFileInfo(file.fileTemplate()).path();
    // The template's length tells which message applies when opening fails.
    if (!file.open())
        return failure(folder, !fits(file.fileTemplate()));
    // Opened, but unnamed: closed, since no other process could be given its path.
    if (file.fileName().isEmpty()) {
        file.close();
        return failure(folder, true);
    }
    return {};
}

bool fits(const QString &path)
{
    // Counts encoded bytes, not characters, as "ñ" takes two in UTF-8. With PATH_MAX 4096, 4095
    // bytes fit and 4096 do not.
    return QFile::encodeName(path).size() < PATH_MAX;
}

QString failure(const QString &folder, bool tooLong)
{
    if (tooLong)
        return L("No se pudo crear un archivo temporal en %1: la ruta de esa carpeta no deja lugar para el nombre de un "
                 "archivo. Elegí en TMPDIR una carpeta de ruta más corta.")
            .arg(folder);
    return L("No se pudo crear un archivo temporal en %1. Revisá el espacio libre y los permisos.").arg(folder);
}

}
