#pragma once
// The unnamed files of the program's cache folder the process holds open (the undo history's,
// long results'), as the system sees them: what the history's budget must account for.
#include <QDir>
#include <QFileInfo>
#include <QString>

#include "Settings/AppPaths.h"

namespace TestSupport {

// Their bytes. Any thread.
inline qint64 unnamedBytesHeld()
{
    qint64 bytes = 0;
    const QString cache = AppPaths::cache();
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files)) {
        const QString target = fd.symLinkTarget();
        if (target.startsWith(cache) && target.endsWith(QLatin1String(" (deleted)")))
            bytes += fd.size();
    }
    return bytes;
}

}
