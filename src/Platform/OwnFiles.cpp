#include "Platform/OwnFiles.h"

#include <QDateTime>

#include "Platform/FileOperations.h"

namespace OwnFiles {

QString setAside(const QString &path, const QString &stem, const QString &suffix)
{
    const QString folder = FileOperations::parentPath(path);
    const QString time = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (int n = 1; n < 1000; ++n) {
        const QString name = stem + QStringLiteral(".unreadable-") + time
            + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + suffix;
        const QString target = FileOperations::childPath(folder, name);
        if (FileOperations::exists(target))
            continue;
        QString error;
        // A name taken meanwhile fails: nothing is replaced.
        return FileOperations::move(path, target, &error) ? target : QString();
    }
    return {};
}

}
