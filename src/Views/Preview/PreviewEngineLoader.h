#pragma once
// Finds and loads the preview's web engine module. An installed program looks for it only in
// its own install folder, found from where the program itself is (PREFIX/lib/zudezar beside
// PREFIX/bin, where tools/install puts it). A program of a build tree (tests, benchmarks, the
// editor before it is installed) is told so by the build's marker beside it
// (AppPaths::buildMarker()), which names the build's module; it looks beside itself, then
// there. The installed program holds no path into the build tree.
//
// Before a module is loaded (its constructors run at once), its file and its folder must
// belong to root or to the user and be writable by nobody else (the user's own private group
// counts as the user); otherwise it is refused and the reason given. A loaded module stays loaded: its code runs until the process ends.
// Once its engine is made, the loaded libraries' relocation tables, read once as they loaded,
// are given back on a worker (RelocationTables).
#include <QString>
#include <QStringList>

#include <memory>
#include <sys/types.h>

#include "Views/Preview/PreviewEngine.h"

namespace PreviewEngineLoader {
// The module's file name, and the places it is looked for, first found first.
QString fileName();
QStringList candidates();
// The same for a program in `programFolder`.
QStringList candidates(const QString &programFolder);
// Why `user` must not load or trust `file`: empty when the file and its folder belong to root
// or to `user` and nobody else may write to them.
QString refusal(const QString &file, uid_t user);
// The engine of the first of `files` that exists, may be trusted and loads, for `host`; none:
// `error` says why (for the reader, naming the file and the reason).
std::unique_ptr<PreviewEngine> load(const QStringList &files, PreviewEngineHost &host, QString &error);
// Loads the module load() would take from `files`, with the same checks, without making its
// engine, so that load() then finds it and its libraries loaded (relocating the engine's
// libraries takes the processor a fifth of a second and more). Any thread, once
// beforeLoading() ran on the main thread.
void beforeLoading();
void preload(const QStringList &files);
}
