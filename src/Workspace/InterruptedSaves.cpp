#include "Workspace/InterruptedSaves.h"

#include <QFileInfo>

#include <cerrno>
#include <memory>
#include <set>
#include <unistd.h>
#include <vector>

#include "Editor/EditorDocument.h"
#include "Editor/TextEncoding.h"
#include "Platform/FileOperations.h"
#include "Platform/InPlaceRecovery.h"
#include "Platform/LiteralText.h"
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
using InPlaceRecovery::Step;

enum class Answer { restoreOld, keepNew, openBoth, later };

// The open document of `path` (the record names it with links followed).
std::shared_ptr<EditorDocument> documentOf(Workspace &workspace, const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    for (const auto &doc : workspace.documents()) {
        const std::optional<QString> open = doc->fileURL();
        if (open && (*open == path || QFileInfo(*open).canonicalFilePath() == path))
            return doc;
    }
    return nullptr;
}

QString nameOf(const QString &target)
{
    return LiteralText::isolatedLine(QFileInfo(target).fileName());
}

std::optional<QString> textOf(const QString &copy, const std::shared_ptr<EditorDocument> &doc)
{
    const SafeFile::ReadResult read = SafeFile::read(copy);
    if (!read.ok())
        return std::nullopt;
    return TextCodec::decode(read.bytes, doc ? std::optional<TextEncodingOption>(doc->encoding()) : std::nullopt).text;
}

// An answer that wrote nothing, or could not finish, is told with the file's name; the copies
// stay for the next start (but for a save that settled them meanwhile).
void failed(const QString &target, int error)
{
    const QString name = nameOf(target);
    if (error == EALREADY) {
        Alerts::info(L("%1 ya está guardado").arg(name),
                     L("ZudeZAR guardó %1 entero mientras se preguntaba, así que no escribió nada más en él.").arg(name));
        return;
    }
    // Looked at again right before writing: no longer what the question described.
    if (error == ECANCELED || error == ENOENT || error == ESTALE) {
        const QString what = error == ECANCELED ? L("Otro programa modificó %1 mientras se preguntaba.")
                             : error == ENOENT  ? L("%1 ya no está en el disco: se borró o se movió mientras se preguntaba.")
                                                : L("%1 se reemplazó por otro archivo mientras se preguntaba.");
        Alerts::error(L("No se escribió en %1").arg(name),
                      what.arg(name) + QLatin1Char(' ')
                          + L("ZudeZAR no escribió nada. Las copias siguen guardadas y se volverá a preguntar en el "
                              "próximo inicio."));
        return;
    }
    const QString why = error == EBUSY ? L("Otro programa escribió en el archivo mientras tanto.")
                                       : FileOperations::errorText(error);
    Alerts::error(L("No se pudo arreglar %1").arg(name),
                  L("%1 Las copias siguen guardadas y se volverá a preguntar en el próximo inicio.").arg(why));
}

// The tab that holds unsaved text of the save: the file's own, or the one of the name the save
// was given when that name is gone or names another file now.
std::shared_ptr<EditorDocument> tabOf(Workspace &workspace, const Cut &cut)
{
    for (const QString &path : {cut.file, cut.target}) {
        const std::shared_ptr<EditorDocument> doc = documentOf(workspace, path);
        if (doc && doc->isDirty())
            return doc;
    }
    return nullptr;
}

// The document's text follows what the file holds now: a clean one reads it again, one with
// unsaved text keeps it and takes the file as the version its next save replaces.
void fileChanged(Workspace &workspace, const Cut &cut)
{
    const std::shared_ptr<EditorDocument> doc = documentOf(workspace, cut.file);
    if (!doc)
        return;
    if (doc->isDirty())
        doc->acceptFileOnDisk();
    else
        (void)doc->reloadFromDisk();
}

// Every version at hand open (the old one, the new copy, the tab's text), side by side in a
// comparison; answers whether they are safe in the session's backups.
bool openBoth(Workspace &workspace, const Cut &cut)
{
    const std::shared_ptr<EditorDocument> tab = tabOf(workspace, cut);
    const std::shared_ptr<EditorDocument> doc = tab ? tab : documentOf(workspace, cut.file);
    const Language &language = Languages::detect(QFileInfo(cut.target).fileName(), QString());
    const std::optional<QString> before = textOf(cut.oldCopy, doc);
    if (!before)
        return false;
    std::optional<QString> after;
    if (tab) {
        after = tab->storage().snapshot().toString();
        workspace.activate(tab);
    }
    if (!cut.newCopy.isEmpty()) {
        // The tab's text may be older than the save's, whose last keys no backup had yet.
        const std::optional<QString> kept = textOf(cut.newCopy, doc);
        if (!kept)
            return false;
        if (kept != after)
            workspace.newDocument(*kept, &language);
        if (!after)
            after = kept;
    } else if (!tab && !cut.file.isEmpty() && cut.state != State::changed) {
        // The file may hold the new text (a later save): it is all there is of it.
        if (const auto opened = workspace.open(cut.file))
            after = opened->storage().snapshot().toString();
    }
    workspace.newDocument(*before, &language);
    if (after && WindowServices::shared().compare)
        WindowServices::shared().compare(*before, L("Antes de guardar"), *after, L("Texto nuevo"));
    return workspace.saveSessionNow();
}

// The new text written into the file: the copy the record proves whole, else the tab's text
// saved into it. Answers whether the file holds it now.
bool keepNew(Workspace &workspace, const Cut &cut, const std::shared_ptr<EditorDocument> &tab)
{
    if (!cut.newCopy.isEmpty()) {
        if (const int error = InPlaceRecovery::putNewIn(cut)) {
            failed(cut.file, error);
            return false;
        }
        fileChanged(workspace, cut);
        // A tab of the file with just that text has nothing left to save.
        const std::shared_ptr<EditorDocument> doc = documentOf(workspace, cut.file);
        if (doc && doc == tab && textOf(cut.newCopy, doc) == doc->storage().snapshot().toString())
            doc->markSaved();
        return true;
    }
    // The half-written file is the version the save replaces (a save reports its own failure),
    // while it is still what the question described.
    if (const int error = InPlaceRecovery::stillAsAsked(cut)) {
        failed(cut.file, error);
        return false;
    }
    tab->ignoreExternalChange();
    return workspace.writeLocal(*tab, *tab->fileURL());
}

QString joinedNames(const QStringList &names)
{
    QStringList shown;
    for (const QString &name : names)
        shown << L("«%1»").arg(LiteralText::isolatedLine(name));
    return shown.join(QStringLiteral(", "));
}

void ask(Workspace &workspace, const Cut &cut)
{
    const QString name = nameOf(cut.target);
    const std::shared_ptr<EditorDocument> tab = tabOf(workspace, cut);
    // Cut before the file was touched: only the kept text is at stake, and a tab has it.
    if (cut.state == State::oldContent && tab && textOf(cut.newCopy, tab) == tab->storage().snapshot().toString()) {
        InPlaceRecovery::settle(cut);
        return;
    }
    // Another program's change, or a file nowhere to be found, is never written over.
    const bool writable = cut.state != State::changed && cut.state != State::missing;
    const bool tabWritable = tab && tab->fileURL() && QFileInfo(*tab->fileURL()).canonicalFilePath() == cut.file;
    const bool newKept = !cut.newCopy.isEmpty() || tabWritable;
    QString title, message;
    if (!cut.file.isEmpty() && cut.file != cut.target) {
        message = (cut.targetReplaced ? L("En %1 ahora hay otro archivo, que queda como está.")
                                      : L("%1 ya no está en el disco."))
                      .arg(LiteralText::isolatedLine(cut.target))
            + QLatin1Char(' ') + L("El archivo que se estaba guardando sigue en %1.").arg(joinedNames(cut.names))
            + QLatin1Char(' ');
    }
    switch (cut.state) {
    case State::oldContent:
        title = L("No se terminó de guardar %1").arg(name);
        message += L("ZudeZAR se cerró antes de escribir %1: el archivo tiene su contenido anterior, entero.").arg(name);
        break;
    case State::missing:
        title = L("No se terminó de guardar %1").arg(name);
        message += (cut.targetReplaced ? L("ZudeZAR se cerró mientras guardaba %1, y en su lugar ahora hay otro "
                                           "archivo, que queda como está.")
                                       : L("ZudeZAR se cerró mientras guardaba %1, y el archivo ya no está en el disco."))
                       .arg(name);
        if (cut.inode != 0)
            message += QLatin1Char(' ')
                + L("Si el archivo tenía otros nombres (enlaces), ZudeZAR no los encontró: siguen guardados a medias.");
        break;
    case State::changed:
        title = L("%1 cambió después de un guardado interrumpido").arg(name);
        message += L("ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y después otro programa lo "
                     "modificó. ZudeZAR no escribe sobre ese cambio.")
                       .arg(name);
        break;
    case State::unsure:
        // Without the new content it cannot be told from a later save.
        title = L("%1 puede haber quedado guardado a medias").arg(name);
        message += L("ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y el archivo ya no "
                     "tiene su contenido anterior: puede haber quedado a medias.")
                       .arg(name);
        break;
    case State::mixed:
    case State::newContent:
        title = L("%1 quedó guardado a medias").arg(name);
        // An earlier answer cut short is asked again, as what it was.
        message += (cut.step == Step::oldContent
                        ? L("ZudeZAR se cerró mientras restauraba el contenido anterior de %1: lo que quedó en el "
                            "disco mezcla el texto nuevo con el anterior.")
                    : cut.step == Step::newContent
                        ? L("ZudeZAR se cerró mientras escribía el texto nuevo en %1: lo que quedó en el disco mezcla "
                            "el texto nuevo con el anterior.")
                        : L("ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo: lo que quedó en el "
                            "disco mezcla el texto nuevo con el anterior."))
                       .arg(name);
        break;
    }
    message += QLatin1Char(' ');
    if (tab)
        message += L("La pestaña tiene el texto nuevo, sin guardar.");
    else if (newKept)
        message += L("El texto nuevo quedó a salvo aparte.");
    else
        message += L("Del texto nuevo no quedó copia.");
    message += QLatin1Char(' ');
    std::vector<std::pair<QString, Answer>> answers;
    if (writable) {
        answers.emplace_back(L("Restaurar el anterior"), Answer::restoreOld);
        if (newKept)
            answers.emplace_back(L("Conservar el nuevo"), Answer::keepNew);
        answers.emplace_back(L("Abrir los dos"), Answer::openBoth);
        // Last: Escape answers it.
        answers.emplace_back(L("Más tarde"), Answer::later);
        message += newKept ? L("Podés restaurar el contenido anterior, quedarte con el texto nuevo, abrir los dos para "
                               "compararlos o decidir en el próximo inicio.")
                           : L("Podés restaurar el contenido anterior, abrir los dos para compararlos o decidir en el "
                               "próximo inicio.");
    } else {
        answers.emplace_back(L("Abrir los dos"), Answer::openBoth);
        answers.emplace_back(L("Más tarde"), Answer::later);
        message += L("El contenido anterior y el nuevo siguen guardados aparte: podés abrirlos para compararlos, o "
                     "decidir en el próximo inicio.");
    }
    QStringList buttons;
    for (const auto &answer : answers)
        buttons << answer.first;
    const int chosen = Alerts::choose(title, message, buttons);
    // The program is ending (a signal, the display gone): the question stays for the next start.
    if (Alerts::isDeclining() || chosen < 0 || chosen >= int(answers.size()))
        return;
    switch (answers[size_t(chosen)].second) {
    case Answer::restoreOld:
        if (cut.state == State::oldContent) {
            // Nothing to write; the copies go only while it is so.
            if (const int error = InPlaceRecovery::stillAsAsked(cut))
                return failed(cut.file, error);
        } else if (const int error = InPlaceRecovery::putOldBack(cut)) {
            return failed(cut.file, error);
        } else {
            fileChanged(workspace, cut);
        }
        break;
    case Answer::keepNew:
        if (!keepNew(workspace, cut, tab))
            return; // the copies stay for the next start
        break;
    case Answer::openBoth:
        // A save of the file settled it meanwhile: its copies are gone, the file is whole.
        if (!cut.record.isEmpty() && !QFileInfo::exists(cut.record))
            return failed(cut.file, EALREADY);
        if (!openBoth(workspace, cut))
            return; // not all safe elsewhere: the copies stay for the next start
        // A file left half written keeps its copies, and is asked about, until it holds a whole
        // version (an answer, or a save of the program's).
        if (cut.state == State::mixed || cut.state == State::unsure)
            return;
        break;
    case Answer::later:
        return;
    }
    InPlaceRecovery::settle(cut);
}

}

void settle(Workspace &workspace, const QString &folder)
{
    if (Alerts::isDeclining())
        return;
    const QString copies = folder.isEmpty() ? EditorDocument::inPlaceCopiesFolder() : folder;
    // A file whose name was removed or replaced is looked for under its other names in the
    // folders the user works in.
    QStringList lookIn = workspace.projectFolders();
    std::set<QString> besides;
    for (const auto &doc : workspace.documents()) {
        if (const std::optional<QString> path = doc->fileURL()) {
            besides.insert(EditorDocument::oldContentBeside(*path));
            if (const QString above = QFileInfo(*path).absolutePath(); !lookIn.contains(above))
                lookIn << above;
        }
    }
    std::vector<Cut> cuts = InPlaceRecovery::recover(copies, SafeFile::processStart(), {}, false, lookIn);
    // A save whose copies went beside its file records it in the copies folder, unless that
    // disk could not take even the record: then it lies beside the copies, found through the
    // files open now. Copies there that a record above names stay until it is settled.
    const std::vector<Cut> recorded = cuts;
    for (const QString &beside : besides) {
        if (beside == copies || !QFileInfo(beside).isDir())
            continue;
        for (Cut &cut : InPlaceRecovery::recover(beside, SafeFile::processStart(), recorded, true, lookIn))
            cuts.push_back(std::move(cut));
        (void)::rmdir(PathBytes::toBytes(beside).constData()); // once empty
    }
    for (const Cut &cut : cuts) {
        // Ending meanwhile: the rest are asked at the next start.
        if (Alerts::isDeclining())
            return;
        workspace.log(L("Guardado interrumpido: %1").arg(LiteralText::isolatedLine(cut.target)), true);
        ask(workspace, cut);
    }
}

}
