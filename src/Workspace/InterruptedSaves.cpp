#include "Workspace/InterruptedSaves.h"

#include <QFileInfo>

#include <memory>
#include <set>
#include <unistd.h>
#include <vector>

#include "Editor/EditorDocument.h"
#include "Editor/TextEncoding.h"
#include "Platform/FileOperations.h"
#include "Platform/InPlaceRecovery.h"
#include "Platform/Localization.h"
#include "Platform/PathBytes.h"
#include "Platform/SafeFile.h"
#include "Syntax/Languages.h"
#include "Workspace/Alerts.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

namespace InterruptedSaves {

namespace {

using InPlaceRecovery::Cut;
using InPlaceRecovery::State;

enum Choice { restoreOld = 0, keepNew = 1, bothOpen = 2 };

// The open document of the file the cut wrote into (the record names it with links followed).
std::shared_ptr<EditorDocument> documentOf(Workspace &workspace, const QString &target)
{
    for (const auto &doc : workspace.documents()) {
        const std::optional<QString> path = doc->fileURL();
        if (path && (*path == target || QFileInfo(*path).canonicalFilePath() == target))
            return doc;
    }
    return nullptr;
}

QString nameOf(const QString &target)
{
    return PathBytes::shown(QFileInfo(target).fileName());
}

std::optional<QString> textOf(const QString &copy, const std::shared_ptr<EditorDocument> &doc)
{
    const SafeFile::ReadResult read = SafeFile::read(copy);
    if (!read.ok())
        return std::nullopt;
    return TextCodec::decode(read.bytes, doc ? std::optional<TextEncodingOption>(doc->encoding()) : std::nullopt).text;
}

void failed(const QString &target, int error)
{
    Alerts::error(L("No se pudo arreglar %1").arg(nameOf(target)),
                  L("%1 Las copias siguen guardadas y se volverá a preguntar en el próximo inicio.")
                      .arg(FileOperations::errorText(error)));
}

// The document's text follows what the file holds now: a clean one reads it again, one with
// unsaved text keeps it and takes the file as the version its next save replaces.
void fileChanged(Workspace &workspace, const Cut &cut)
{
    const std::shared_ptr<EditorDocument> doc = documentOf(workspace, cut.target);
    if (!doc)
        return;
    if (doc->isDirty())
        doc->acceptFileOnDisk();
    else
        (void)doc->reloadFromDisk();
}

// Both texts open (the new one as far as it is anywhere), side by side in a comparison; answers
// whether they are safe in the session's backups.
bool openBoth(Workspace &workspace, const Cut &cut)
{
    const std::shared_ptr<EditorDocument> doc = documentOf(workspace, cut.target);
    const Language &language = Languages::detect(QFileInfo(cut.target).fileName(), QString());
    const std::optional<QString> before = textOf(cut.oldCopy, doc);
    if (!before)
        return false;
    std::optional<QString> after;
    if (doc && doc->isDirty()) {
        after = doc->storage().snapshot().toString();
        workspace.activate(doc);
    } else if (!cut.newCopy.isEmpty()) {
        after = textOf(cut.newCopy, doc);
        if (after)
            workspace.newDocument(*after, &language);
    } else if (const auto opened = workspace.open(cut.target)) {
        after = opened->storage().snapshot().toString();
    }
    workspace.newDocument(*before, &language);
    if (after && WindowServices::shared().compare)
        WindowServices::shared().compare(*before, L("Antes de guardar"), *after, L("Texto nuevo"));
    return workspace.saveSessionNow();
}

void ask(Workspace &workspace, const Cut &cut)
{
    const QString name = nameOf(cut.target);
    const std::shared_ptr<EditorDocument> doc = documentOf(workspace, cut.target);
    const bool inTab = doc && doc->isDirty();
    // Cut before the file was touched: only the kept text is at stake, and a tab has it.
    if (cut.state == State::oldContent && inTab) {
        InPlaceRecovery::settle(cut);
        return;
    }
    const bool newKept = inTab || !cut.newCopy.isEmpty();
    QString title, message;
    switch (cut.state) {
    case State::oldContent:
        title = L("No se terminó de guardar %1").arg(name);
        message = L("ZudeZAR se cerró antes de escribir %1: el archivo tiene su contenido anterior, entero.").arg(name);
        break;
    case State::missing:
        title = L("No se terminó de guardar %1").arg(name);
        message = L("ZudeZAR se cerró mientras guardaba %1, y el archivo ya no está en el disco.").arg(name);
        break;
    case State::mixed:
    case State::newContent:
        if (cut.newCopy.isEmpty()) {
            // Without the new content it cannot be told from a later save.
            title = L("%1 puede haber quedado guardado a medias").arg(name);
            message = L("ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y el archivo ya no "
                        "tiene su contenido anterior: puede haber quedado a medias.")
                          .arg(name);
        } else {
            title = L("%1 quedó guardado a medias").arg(name);
            message = L("ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo: lo que quedó en el "
                        "disco mezcla el texto nuevo con el anterior.")
                          .arg(name);
        }
        break;
    }
    message += QLatin1Char(' ');
    if (inTab)
        message += L("La pestaña tiene el texto nuevo, sin guardar.");
    else if (newKept)
        message += L("El texto nuevo quedó a salvo aparte.");
    else
        message += L("Del texto nuevo no quedó copia.");
    message += QLatin1Char(' ')
        + L("Podés restaurar el contenido anterior, quedarte con el texto nuevo o abrir los dos para compararlos.");
    const QStringList buttons{L("Restaurar el anterior"), newKept ? L("Conservar el nuevo") : L("Dejarlo así"),
                              L("Abrir los dos")};
    switch (Alerts::choose(title, message, buttons)) {
    case restoreOld:
        if (cut.state != State::oldContent) {
            if (const int error = InPlaceRecovery::putOldBack(cut))
                return failed(cut.target, error);
            fileChanged(workspace, cut);
        }
        break;
    case keepNew:
        // A tab's text is saved when the user saves it; a kept copy finishes the save now.
        if (!inTab && !cut.newCopy.isEmpty()) {
            if (const int error = InPlaceRecovery::putNewIn(cut))
                return failed(cut.target, error);
            fileChanged(workspace, cut);
        }
        break;
    default:
        if (!openBoth(workspace, cut))
            return; // not both safe elsewhere: the copies stay for the next start
        break;
    }
    InPlaceRecovery::settle(cut);
}

}

void settle(Workspace &workspace, const QString &folder)
{
    if (Alerts::isDeclining())
        return;
    const QString copies = folder.isEmpty() ? EditorDocument::inPlaceCopiesFolder() : folder;
    std::vector<Cut> cuts = InPlaceRecovery::recover(copies, SafeFile::processStart());
    // A save whose copies went beside its file records it in the copies folder, unless that
    // disk could not take even the record: then it lies beside the copies, found through the
    // files open now. Copies there that a record above names stay until it is settled.
    std::set<QString> besides;
    for (const auto &doc : workspace.documents())
        if (const std::optional<QString> path = doc->fileURL())
            besides.insert(EditorDocument::oldContentBeside(*path));
    const std::vector<Cut> recorded = cuts;
    for (const QString &beside : besides) {
        if (beside == copies || !QFileInfo(beside).isDir())
            continue;
        for (Cut &cut : InPlaceRecovery::recover(beside, SafeFile::processStart(), recorded))
            cuts.push_back(std::move(cut));
        (void)::rmdir(PathBytes::toBytes(beside).constData()); // once empty
    }
    for (const Cut &cut : cuts) {
        workspace.log(L("Guardado interrumpido: %1").arg(PathBytes::shown(cut.target)), true);
        ask(workspace, cut);
    }
}

}
