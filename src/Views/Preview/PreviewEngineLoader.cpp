#include "Views/Preview/PreviewEngineLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <unistd.h>

#include "Platform/Localization.h"
#include "Platform/OwnerCheck.h"
#include "Platform/RelocationTables.h"
#include "Platform/WorkerPool.h"
#include "Settings/AppPaths.h"
#include "Views/Preview/PreviewSoftwareDrawing.h"

namespace PreviewEngineLoader {

namespace {

// The build's module named by the marker beside a build tree's program; empty when there is
// none, it is not trusted, or it names no absolute path.
QString buildModule(const QString &programFolder)
{
    const AppPaths::BuildMarker marker = AppPaths::buildMarker(programFolder, ::geteuid());
    if (marker.state != AppPaths::BuildMarker::State::read || !QDir::isAbsolutePath(marker.module))
        return {};
    return QDir::cleanPath(marker.module);
}

}

QString fileName()
{
    return QStringLiteral("libzudezar_webengine.so");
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
    return OwnerCheck::fileRefusal(file, user);
}

void beforeLoading()
{
    PreviewSoftwareDrawing::beforeEngineLoads();
}

void preload(const QStringList &files)
{
    for (const QString &file : files) {
        if (!QFileInfo(file).isFile() || !refusal(file, ::geteuid()).isEmpty())
            continue;
        // Stays loaded: load() takes it from here (and tells why, when it does not load).
        if (QLibrary(QFileInfo(file).canonicalFilePath()).load())
            return;
    }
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
        PreviewSoftwareDrawing::beforeEngineLoads();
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
        if (PreviewEngine *engine = entry(&host)) {
            // The engine's libraries were relocated as they loaded, its own table alone 10.6
            // MiB: read once, never needed again while it runs. Given back on a worker: unmapping
            // them has every processor running one of the engine's threads drop its cached
            // addresses, some 40 ms the window would wait for.
            static WorkerPool releases(QStringLiteral("zudezar.preview.release"));
            releases.async([] { RelocationTables::release(); });
            return std::unique_ptr<PreviewEngine>(engine);
        }
        reasons << L("%1 no dio su motor web").arg(file);
    }
    if (reasons.isEmpty())
        reasons << L("no se encontró %1 (buscado en %2)").arg(fileName(), files.join(QStringLiteral(", ")));
    error = reasons.join(QStringLiteral("; "));
    return nullptr;
}

}
