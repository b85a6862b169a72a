#include "Platform/TempFolder.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TempFolder {

namespace {
const QString systemFolder = QStringLiteral("/tmp");
}

QString forValue(const QByteArray &value)
{
    if (!value.startsWith('/'))
        return systemFolder;
    struct stat info {};
    if (::stat(value.constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || ::faccessat(AT_FDCWD, value.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return systemFolder;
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

}
