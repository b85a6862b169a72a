// Remote documents and automatic uploads: opening through the cache, reloading, saving back
// with the conflict check, and mirroring saved local files.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "Editor/DecodedFile.h"
#include "Editor/PaneEditor.h"
#include "Editor/TextEncoding.h"
#include "Git/GitServices.h"
#include "Platform/ByteSize.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Remote/RemoteCache.h"
#include "Remote/RemoteDocumentTransfer.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/TransferJobs.h"
#include "Settings/AppLanguage.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Workspace/Alerts.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

#include "Platform/Beep.h"

#include <algorithm>
#include <atomic>

using RemoteDocumentTransfer::stampOf;

namespace {

// Gives the first line that is not empty within the first 200 characters, for the language
// detection when a file opens. "\n\n#!/bin/sh\necho" gives "#!/bin/sh". A longer line comes back
// cut at 200, and a start made only of line breaks gives an empty string.
QString firstLine(const QString &text)
{
    const auto pieces = QStringView(text).left(200).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QString() : pieces.first().toString();
}

// A warning-style question; answers the index of the button pressed.
int askWarning(const QString &title, const QString &message, const QStringList &buttons)
{
    Alerts::Request request{};
    request.kind = Alerts::Kind::choose;
    request.style = Alerts::Style::warning;
    request.title = title;
    request.message = message;
    request.buttons = buttons;
    return Alerts::run(request).button;
}

// The time of the server's file for the question, written as the interface's language writes it.
QString shownTime(const RemoteFileInfo &server)
{
    // A server that sends no time, or one Qt cannot use, still gets a question with readable text
    // in place of the date.
    return server.modified && server.modified->isValid()
               ? AppLanguage::locale().toString(server.modified->toLocalTime(), QLocale::ShortFormat)
               : L("fecha desconocida");
}

// The local clock, in milliseconds. Moments taken from it are stored as they are and go through
// serverTime() before they are compared with a file's time on the server.
qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

}

// ---- Opening and reloading.

void RemoteManager::openFile(const QUuid &siteID, const QString &path, std::optional<qint64> line)
{
    const RemoteRef ref{siteID, path};
    // Queued, so the jump runs after the present call has activated or added the document. By then
    // the manager may be gone, which alive_ tells, and the active editor may be of a kind that has
    // no lines to go to.
    auto goToLine = [this, line] {
        if (!line)
            return;
        MainQueue::async([this, line, alive = alive_] {
            if (!*alive)
                return;
            if (auto *editor = workspace_.activeEditor())
                if (auto *navigation = dynamic_cast<EditorNavigation *>(editor))
                    navigation->goToLine(*line, 0);
        });
    };
    // A document already open for this file is brought forward instead of downloaded again, so its
    // unsaved text stays and the file does not end up in two documents.
    for (const auto &document : workspace_.documents()) {
        if (document->remote() == ref) {
            workspace_.activate(document);
            goToLine();
            return;
        }
    }
    // A second request for a file still on its way is dropped: the open that runs will show it.
    const auto site = siteFor(siteID);
    if (!site || opening_.contains(ref))
        return;
    // Each open gets its own number. The callbacks below compare it with the entry in opening_, so
    // late answers of a cancelled open cannot act on a newer open of the same file.
    const quint64 number = ++openings_;
    // This reference into the map is used only until the token is taken. The signal that follows
    // may lead a listener to change opening_, after which the reference could no longer be relied
    // on.
    Opening &opening = opening_[ref];
    opening.number = number;
    const std::stop_token stop = opening.stop.get_token();
    Q_EMIT openingChanged(ref);
    const QString name = RemotePath::lastComponent(path);
    workspace_.showToast(L("Descargando %1…").arg(LiteralText::isolatedLine(name)));

    // What the two remote steps hand to their callbacks. It is shared because the steps and
    // callbacks run after openFile has returned.
    struct Download {
        std::optional<RemoteFileInfo> info;
        qint64 seenAt = 0;
        RemoteDocumentTransfer::Fetched fetched;
    };
    auto download = std::make_shared<Download>();
    // Whether this open still runs: a cancel, or an open of the same file after it, ends it.
    auto current = [this, ref, number] { return opening_.value(ref).number == number; };
    // Closes the open once: the first caller removes the entry and gets true, later ones get
    // false. A caller that gets false must leave the toast and the documents alone, since the open
    // no longer belongs to it.
    auto end = [this, ref, current] {
        if (!current())
            return false;
        opening_.remove(ref);
        Q_EMIT openingChanged(ref);
        return true;
    };
    // An outcome without an error is a stop, so the toast goes away and no alert is shown.
    auto fail = [this, name, end](const UploadSerializer::Outcome &outcome) {
        if (!end())
            return;
        workspace_.setToast(std::nullopt);
        if (outcome.error)
            Alerts::error(L("No se pudo abrir %1").arg(LiteralText::isolatedLine(name)), *outcome.error);
    };
    // The bytes as they come, for the row that shows the open.
    auto progress = std::make_shared<TransferJobs::Progress>([this, ref, current, alive = alive_](
                                                                 quint64 bytes, quint64 total, const QString &) {
        if (!*alive || !current())
            return;
        // Reached only after current() has found the entry. Without that check, operator[] would
        // create a new entry for an open that has already ended.
        Opening &o = opening_[ref];
        o.bytes = bytes;
        o.total = total;
        Q_EMIT openingChanged(ref);
    });
    // The open takes two steps: first only the file's details, so that a large file can be asked
    // about before any of its bytes travel, then the download itself.
    runStoppable(
        *site, stop,
        [path, download](RemoteFileSystem &client, std::stop_token) {
            // Taken before the stat and the read. A change made on the server after this moment
            // may not be in what was read, so a later time would vouch for too much.
            download->seenAt = now();
            // Without details the size question is skipped and the download is still tried; if the
            // file cannot be read, that step reports the error.
            try {
                download->info = client.stat(path);
            } catch (const RemoteError &) {
            }
        },
        [=, this](const UploadSerializer::Outcome &outcome) {
            if (!current())
                return;
            if (!outcome.ok())
                return fail(outcome);
            if (download->info && download->info->size > sizeQuestionLimit) {
                // Written as every size is, rounded up: a file just past the limit never reads as the limit.
                if (askWarning(name + QStringLiteral(" pesa ") + ByteSize::text(qint64(download->info->size)),
                               L("¿Descargarlo para editar?"), {L("Descargar"), L("Cancelar")}) != 0) {
                    end();
                    return;
                }
                // The open may have been cancelled while the question was showing, so it is
                // checked again before the download starts.
                if (!current())
                    return;
            }
            if (download->info)
                progress->setTotal(download->info->size);
            // The cache root and the text settings are copied when this step is set up, so the job
            // reads neither the manager nor settings that change while it runs.
            runStoppable(
                *site, stop,
                [ref, download, progress, root = cacheRoot_, settings = TextCodec::Settings::current()](
                    RemoteFileSystem &client, std::stop_token stop) {
                    RemoteCache::Writer copy(ref.siteID, ref.path, root);
                    quint64 reported = 0;
                    download->fetched = RemoteDocumentTransfer::fetch(
                        client, ref.path, copy, download->info, std::nullopt, settings,
                        [&](quint64 bytes) {
                            // The callback reports a running total, while add() takes the
                            // difference. Totals of 1000 and then 2500 add 1000 and then 1500. The
                            // guard keeps a repeated or smaller total out, as the unsigned
                            // subtraction would otherwise wrap to a huge number.
                            if (bytes > reported)
                                progress->add(bytes - std::exchange(reported, bytes));
                        },
                        stop);
                    // Reached only when the whole fetch succeeded: a fetch that throws or is
                    // stopped by an exception leaves the job before this line.
                    copy.commitLater(download->fetched.stamp);
                },
                [=, this](const UploadSerializer::Outcome &outcome) {
                    if (!current())
                        return;
                    if (!outcome.ok())
                        return fail(outcome);
                    const DecodedText &decoded = download->fetched.decoded;
                    const auto stamp = download->fetched.stamp;
                    // Agreeing here opens the file read-only further down, so it can be looked at
                    // without being changed by a stray key.
                    if (decoded.looksBinary) {
                        if (askWarning(name + QStringLiteral(" parece un archivo binario"),
                                       L("Si lo editás y guardás podés dañarlo."),
                                       {L("Abrir igualmente"), L("Cancelar")}) != 0) {
                            end();
                            return;
                        }
                    }
                    // Also covers a cancel made while the binary question was up: the entry is
                    // then gone, end() answers false and no document is added.
                    if (!end())
                        return;
                    const Language &language = Languages::detect(name, firstLine(decoded.text));
                    auto document = std::make_shared<EditorDocument>(decoded.text, DocOrigin::remote(ref), language,
                                                                     decoded.encoding, decoded.lineEnding);
                    document->setRemoteStamp(stamp);
                    // The stamp and the moment it was seen belong together: the next save uses
                    // both to decide whether the stamp alone proves the file unchanged. Any code
                    // that sets a new stamp after reading or writing the file has to update this
                    // too.
                    stampSeen_[ref] = download->seenAt;
                    // The text now comes from a fresh read, so an earlier save that was cut short
                    // no longer explains a difference found later.
                    cutSaves_.remove(ref);
                    document->setReadOnly(decoded.looksBinary);
                    workspace_.add(document);
                    workspace_.setToast(std::nullopt);
                    goToLine();
                });
        });
}

std::optional<RemoteManager::OpeningState> RemoteManager::opening(const RemoteRef &ref) const
{
    // No value means that no open of this file is running, which differs from an open that has
    // received 0 bytes so far.
    const auto it = opening_.constFind(ref);
    if (it == opening_.constEnd())
        return std::nullopt;
    return OpeningState{it->bytes, it->total};
}

void RemoteManager::cancelOpen(const RemoteRef &ref)
{
    const auto it = opening_.find(ref);
    if (it == opening_.end())
        return;
    // Ends at once; the call stopped behind it is wound down by its watch.
    std::stop_source stop = it->stop;
    // Erased before the stop is requested, so callbacks that the stop sets off find current()
    // false and leave without an alert. The stop source was copied first because erasing
    // invalidates the iterator; the copy shares the same stop state.
    opening_.erase(it);
    stop.request_stop();
    workspace_.setToast(std::nullopt);
    Q_EMIT openingChanged(ref);
}

// Replaces the text of an open document with the server's. With an encoding given, the file is
// read in it; without one, the encoding is worked out from the bytes and the document's own is
// kept where it reads them alike. The document may be closed meanwhile, hence the QPointer.
void RemoteManager::reload(EditorDocument &document, const RemoteRef &ref,
                           const std::optional<TextEncodingOption> &encoding)
{
    const auto site = siteFor(ref.siteID);
    if (!site)
        return;
    QPointer<EditorDocument> doc(&document);
    document.setStatus(L("Descargando…"));
    document.setStatusBusy(true);
    // Leaves the text, stamp and saved state as they were; only the status line tells of the
    // failure.
    auto fail = [doc](const QString &error) {
        if (!doc)
            return;
        doc->setStatusBusy(false);
        doc->setStatus(error);
        doc->setStatusIsError(true);
    };
    auto fetched = std::make_shared<RemoteDocumentTransfer::Fetched>();
    auto seenAt = std::make_shared<qint64>(0);
    // The document's encoding is copied here, so the job works from values and does not touch the
    // document, which may change or close while it runs.
    run(
        *site,
        [ref, fetched, seenAt, encoding, own = document.encoding(), root = cacheRoot_,
         settings = TextCodec::Settings::current()](RemoteFileSystem &client) {
            *seenAt = now();
            std::optional<RemoteFileInfo> info;
            try {
                info = client.stat(ref.path);
            } catch (const RemoteError &) {
            }
            RemoteCache::Writer copy(ref.siteID, ref.path, root);
            *fetched = RemoteDocumentTransfer::fetch(client, ref.path, copy, info, encoding, settings);
            // Without a choice, the document's own encoding stays where it reads the file the same.
            if (!encoding)
                fetched->decoded = RemoteDocumentTransfer::keepingOwn(std::move(fetched->decoded), copy, own, settings);
            copy.commitLater(fetched->stamp);
        },
        [=, this](const std::optional<QString> &error) {
            if (error)
                return fail(*error);
            if (!doc)
                return;
            // Placed after the check for a closed document, so the time is recorded only along
            // with the stamp set below.
            stampSeen_[ref] = *seenAt;
            cutSaves_.remove(ref);
            const DecodedText &decoded = fetched->decoded;
            // The replacement goes in as an undoable step, so the text from before the reload can
            // be brought back.
            doc->replaceAllPreservingUndo(decoded.text, L("Recargar"));
            doc->setEncoding(decoded.encoding);
            doc->setLineEnding(decoded.lineEnding);
            doc->setRemoteStamp(fetched->stamp);
            // Comes after the text, encoding and line ending are set, so that the state counted as
            // saved is the one that matches the server.
            doc->markSaved();
            doc->setStatus(std::nullopt);
            doc->setStatusBusy(false);
        });
}

DecodedFile RemoteManager::cachedText(const RemoteRef &ref, const std::optional<TextEncodingOption> &recorded) const
{
    // Read back as the document read it: a guess may take the same bytes for another encoding
    // (windows-1252 that reads as UTF-8), and the next save would write the guess's text in the
    // document's encoding.
    return RemoteCache::decode(ref.siteID, ref.path, recorded, TextCodec::Settings::current(), cacheRoot_);
}

// ---- Saving back.

bool RemoteManager::upload(EditorDocument &document, std::function<void(bool)> done)
{
    // The return value says whether a save was started. On false, done is not called by this
    // method, so the caller must handle that case itself; on true, done is called later with the
    // result.
    const auto ref = document.remote();
    if (!ref)
        return false;
    const auto site = siteFor(ref->siteID);
    if (!site)
        return false;
    EditorDocument::TextToSave text;
    // Encoding happens before anything is queued or sent, so text that the document's encoding
    // cannot hold is found while the server's file is still untouched.
    try {
        text = document.textToSave();
    } catch (const TextCodec::EncodeError &error) {
        const int answer = Alerts::choose(L("No se puede guardar en %1").arg(document.encoding().name), error.errorDescription(),
                                          {L("Guardar como UTF-8"), L("Cancelar")});
        if (answer != 0)
            return false;
        // The document itself changes to UTF-8 and the save starts over with it. The change stays
        // even if the upload then fails or is cancelled.
        document.setEncoding(TextEncodingOption::utf8());
        return upload(document, std::move(done));
    }
    // Set before returning, so a quit right now sees the upload.
    document.setStatus(L("Subiendo a %1…").arg(LiteralText::isolatedLine(site->name)));
    document.setStatusBusy(true);
    document.setStatusIsError(false);
    startUpload(QPointer<EditorDocument>(&document), *site, *ref, std::move(text), std::move(done));
    return true;
}

// One save of a document on its way: what it writes and how it ends. Its transfer, listed once
// the save has waited a while, holds the stop every step waits under.
struct RemoteManager::SaveJob {
    // Becomes null if the document is closed during the save. The text below is a separate copy,
    // so the bytes still go out and only the updates to the document are skipped.
    QPointer<EditorDocument> doc;
    RemoteSite site;
    RemoteRef ref;
    EditorDocument::TextToSave text;
    // Each way a save can end must call this once, after the transfer has been closed: saveFailed,
    // saveStopped (also reached through saveCancelled) and the successful end of writeDocument.
    // Until then the save's turn in uploads_ is not over.
    UploadSerializer::Finish finish;
    std::shared_ptr<Transfer> transfer;
    QString name() const { return RemotePath::lastComponent(ref.path); }
    std::stop_token stop() const { return transfer->stopToken(); }
};

// Queues the save under its site and path, so saves of one file go one after another. The text is
// the one taken when the user saved, not when the job's turn comes. Each job first compares the
// server's file with the document's stamp, then writes it, or asks if they differ.
void RemoteManager::startUpload(QPointer<EditorDocument> doc, const RemoteSite &site, const RemoteRef &ref,
                                const EditorDocument::TextToSave &text, std::function<void(bool)> done)
{
    auto job = [=, this](UploadSerializer::Finish finish) {
        auto save = std::make_shared<SaveJob>(
            SaveJob{doc, site, ref, text, std::move(finish), addWriteTransfer(RemotePath::lastComponent(ref.path), site)});
        if (doc) {
            // A job that waited behind another starts its own busy text again.
            doc->setStatus(L("Subiendo a %1…").arg(LiteralText::isolatedLine(site.name)));
            doc->setStatusBusy(true);
            doc->setStatusIsError(false);
        }
        // The stamp to compare with lives in the document, so a closed document is written without
        // a conflict check, just as when the preference is off.
        if (!Preferences::shared().checkRemoteConflicts() || !doc)
            return writeDocument(save, std::nullopt, std::nullopt);
        // What the server must hold for the save to go on: checked now, and again right
        // before the new file takes the old one's place.
        RemoteDocumentTransfer::Known known{doc->remoteStamp(), std::nullopt, ref.siteID, cacheRoot_};
        // The recorded moment is from the local clock and the stamp from the server's, so it is
        // converted first. With no record, seenAt stays empty.
        if (const auto seen = stampSeen_.constFind(ref); seen != stampSeen_.constEnd())
            known.seenAt = serverTime(ref.siteID, *seen);
        // Stays empty when the server's file is unchanged or the check could not be made; holds
        // the server's details when the file differs.
        auto server = std::make_shared<std::optional<RemoteFileInfo>>();
        // The moment before the check began. It becomes the seenAt of the second check, so a
        // change made while the first one ran is not taken as already seen.
        auto checkedAt = std::make_shared<qint64>(0);
        runStoppable(
            site, save->stop(),
            [path = ref.path, known, server, checkedAt](RemoteFileSystem &client, std::stop_token) {
                *checkedAt = now();
                try {
                    *server = RemoteDocumentTransfer::changedOnServer(client, path, known);
                } catch (const RemoteError &) {
                    // Unknown: the write's own check before the rename still stands.
                }
            },
            [=, this](const UploadSerializer::Outcome &outcome) {
                // Nothing has been sent at this point, so the cancel is not counted as midway.
                if (outcome.cancelled)
                    return saveCancelled(save, false);
                if (outcome.error)
                    return saveFailed(save, *outcome.error);
                // Closed while the check ran: the text is written anyway, without the stamp check,
                // as for a document closed before its turn.
                if (!save->doc)
                    return writeDocument(save, std::nullopt, std::nullopt);
                if (!*server) {
                    // Anything written after the check that leaves the stamp as it was
                    // came within its second: only then is the content read again.
                    RemoteDocumentTransfer::Known again = known;
                    again.seenAt = serverTime(ref.siteID, *checkedAt);
                    return writeDocument(save, again, std::nullopt);
                }
                askServerChanged(save, **server, false);
            });
    };
    uploads_.submit({ref.siteID, ref.path}, std::move(job), [done = std::move(done)](const UploadSerializer::Outcome &outcome) {
        if (done)
            done(outcome.ok());
    });
}

// The single end for a save that went wrong, at whichever step. The mark it leaves in cutSaves_
// only changes the wording of a later conflict question; a finished save, a reload or a new open
// of the file removes it.
void RemoteManager::saveFailed(const std::shared_ptr<SaveJob> &save, const QString &error)
{
    // The server's file may now differ from what was read, by this program's own doing.
    cutSaves_.insert(save->ref);
    if (save->doc) {
        save->doc->setStatusBusy(false);
        save->doc->setStatus(L("Error al subir: %1").arg(error));
        save->doc->setStatusIsError(true);
    }
    workspace_.log(L("Error al subir %1: %2").arg(LiteralText::isolatedLine(save->ref.path), error), true);
    Beep::play();
    save->transfer->finish(Transfer::State::failed, error);
    save->finish({error, false});
}

// Ends a save quietly: no error is shown and the document is not marked as saved, so its changes
// still count as unsaved. Used for cancels, for a declined question and after a comparison.
void RemoteManager::saveStopped(const std::shared_ptr<SaveJob> &save)
{
    if (save->doc) {
        save->doc->setStatus(std::nullopt);
        save->doc->setStatusBusy(false);
    }
    save->transfer->finish(Transfer::State::cancelled);
    save->finish({std::nullopt, true});
}

// Pass midway as true only if the sending step itself was stopped. Stops during the check, the
// comparison's read or a question come when this save has not replaced the server's file.
void RemoteManager::saveCancelled(const std::shared_ptr<SaveJob> &save, bool midway)
{
    // A write cut short may or may not have replaced the file: the next save's question must not
    // blame anyone else for the difference.
    if (midway)
        cutSaves_.insert(save->ref);
    workspace_.log(L("Se canceló la subida de %1 a %2.")
                       .arg(LiteralText::isolatedLine(save->ref.path), LiteralText::isolatedLine(save->site.name)));
    saveStopped(save);
}

// Reached from the check before sending, and from the one inside the write, with meanwhile true.
// The save keeps its turn in uploads_ while the question is up, so later saves of this file wait.
// Overwriting goes back through writeDocument, which may lead here again if the file changes once
// more.
void RemoteManager::askServerChanged(const std::shared_ptr<SaveJob> &save, const RemoteFileInfo &server, bool meanwhile,
                                     const std::optional<QString> &leftCopy)
{
    const QString name = save->name();
    // After a save of ours that did not end, the difference may be ours: nobody is blamed.
    QString message;
    // Tested first: a save of ours that was cut short outweighs meanwhile, because nobody else may
    // have touched the file.
    if (cutSaves_.contains(save->ref))
        message = L("El último guardado de este archivo no terminó y el archivo del servidor ya no es el que se "
                    "leyó (%1): puede haber quedado a medias. ¿Qué querés hacer?")
                      .arg(shownTime(server));
    else if (meanwhile)
        message = L("Alguien lo modificó mientras se guardaba (%1); tu versión no lo reemplazó. ¿Qué querés hacer?")
                      .arg(shownTime(server));
    else
        message = L("Alguien lo modificó después de que lo abriste (%1). ¿Qué querés hacer?").arg(shownTime(server));
    if (leftCopy)
        message += QStringLiteral("\n\n") + RemoteError::leftCopyNote(*leftCopy);
    const int answer = Alerts::choose(L("%1 cambió en el servidor").arg(LiteralText::isolatedLine(name)), message,
                                      {L("Sobrescribir"), L("Comparar"), L("Cancelar")});
    if (answer == 0) {
        // Over the file just seen, and nothing newer: checked again before the rename, by its
        // stamp alone (its bytes were never read here).
        RemoteDocumentTransfer::Known seen{RemoteDocumentTransfer::stampOf(server, server.size),
                                           serverTime(save->ref.siteID, now()), save->ref.siteID, cacheRoot_};
        seen.byStampOnly = true;
        return writeDocument(save, seen, std::nullopt);
    }
    // Only the answer 1, compare, goes on; cancelling ends the save with the server's file left as
    // it is.
    if (answer != 1)
        return saveStopped(save);
    auto serverText = std::make_shared<QString>();
    // Read as the document reads its file, so that bytes a guess would read otherwise do not show
    // as differences that are not there.
    runStoppable(save->site, save->stop(),
            [path = save->ref.path, serverText, encoding = save->text.encoding,
             settings = TextCodec::Settings::current()](RemoteFileSystem &client, std::stop_token) {
                *serverText = RemoteDocumentTransfer::fetchText(client, path, encoding, settings).text;
            },
            [=, this](const UploadSerializer::Outcome &outcome) {
                if (outcome.cancelled)
                    return saveCancelled(save, false);
                if (outcome.error)
                    return saveFailed(save, *outcome.error);
                // The local side is the document's text at this moment, including anything typed
                // since the save began, rather than the text the save carried. The compare hook
                // may be unset, in which case nothing is shown.
                if (save->doc) {
                    if (const auto &compare = WindowServices::shared().compare)
                        compare(*serverText, L("Servidor") + QStringLiteral(": ") + LiteralText::isolatedLine(name),
                                save->doc->text(), QStringLiteral("Local: ") + LiteralText::isolatedLine(name));
                }
                // Comparing also ends the save without writing. To send the text after looking at
                // the differences, the user has to save again.
                saveStopped(save);
            });
}

// Sends the text, then updates the stamps, the clock estimate and the document. Without known, no
// conflict check is made. A value in inPlace means the user has allowed writing straight over the
// file, and holds the reason the temporary file was refused, for the log.
void RemoteManager::writeDocument(const std::shared_ptr<SaveJob> &save,
                                  const std::optional<RemoteDocumentTransfer::Known> &known,
                                  const std::optional<QString> &inPlace)
{
    struct Outcome {
        EditorDocument::RemoteStamp stamp;
        qint64 seenAt = 0;
        // When the stat after the write returned, and whether it gave the server's time.
        qint64 statAt = 0;
        bool serverTimed = false;
        // Filled in just before the exception is thrown on. The callback gets errors only as text,
        // so these fields are how it tells a conflict or a refused temporary file from an ordinary
        // failure.
        std::optional<RemoteFileInfo> changed;
        std::optional<QString> leftCopy;
        std::optional<QString> inPlaceNeeded;
    };
    auto outcome = std::make_shared<Outcome>();
    RemoteDocumentTransfer::SendOptions options;
    options.known = known;
    // Without permission to write in place, the send must replace the file as a whole or give up
    // with RemoteInPlaceNeeded; it may not leave half a file on its own account.
    options.wholeOrNothing = !inPlace;
    runTransfer(
        save->transfer, save->site,
        [text = save->text, ref = save->ref, outcome, options, root = cacheRoot_](
            RemoteFileSystem &client, TransferJobs::Progress &progress, std::stop_token stop) {
            RemoteCache::Writer copy(ref.siteID, ref.path, root);
            quint64 sent = 0;
            quint64 reported = 0;
            const auto sending = [&](quint64 bytes) {
                if (bytes > reported)
                    progress.add(bytes - std::exchange(reported, bytes));
            };
            try {
                sent = RemoteDocumentTransfer::send(client, ref.path, text, copy, sending, stop, options);
            } catch (const RemoteDocumentTransfer::ChangedMeanwhile &e) {
                outcome->changed = e.server();
                outcome->leftCopy = e.leftCopy();
                throw;
            } catch (const RemoteInPlaceNeeded &e) {
                outcome->inPlaceNeeded = e.message();
                throw;
            }
            // Taken after the send and before the stat, so it is no later than the state the new
            // stamp describes.
            outcome->seenAt = now();
            std::optional<RemoteFileInfo> after;
            // The bytes have already arrived, so a failed stat must not turn the save into an
            // error.
            try {
                after = client.stat(ref.path);
            } catch (const RemoteError &) {
            }
            outcome->statAt = now();
            // Without a second answer the size is known, the server's time is not.
            outcome->stamp = stampOf(after, sent);
            outcome->serverTimed = outcome->stamp.modified.has_value();
            copy.commitLater(outcome->stamp);
        },
        [=, this](const UploadSerializer::Outcome &ended) {
            // Cut short, the job may still be running: nothing of its outcome is read.
            if (ended.cancelled)
                return saveCancelled(save, true);
            // This and the next case are tested before ended.error because both exceptions were
            // thrown on and set the error as well; the other way round, every conflict would end
            // as a plain failure.
            if (outcome->changed)
                return askServerChanged(save, *outcome->changed, true, outcome->leftCopy);
            if (outcome->inPlaceNeeded) {
                // Allowed already and still refused: said, never tried again.
                if (inPlace)
                    return saveFailed(save, *outcome->inPlaceNeeded);
                if (!askInPlace(save->site, save->name(), *outcome->inPlaceNeeded))
                    return saveFailed(save, *outcome->inPlaceNeeded);
                // The transfer can be cancelled while the question is up; starting the second
                // attempt then would ignore that.
                if (save->stop().stop_requested())
                    return saveCancelled(save, false);
                // The second attempt keeps the same known, so the conflict check applies to
                // writing in place too.
                return writeDocument(save, known, *outcome->inPlaceNeeded);
            }
            if (ended.error)
                return saveFailed(save, *ended.error);
            const RemoteRef &ref = save->ref;
            cutSaves_.remove(ref);
            // Must be set before confirmStampLater, which reads it to see whether the new stamp
            // still needs confirming.
            stampSeen_[ref] = outcome->seenAt;
            // The file just written bears the server's time of the write.
            if (outcome->serverTimed)
                serverAhead_[ref.siteID] = *outcome->stamp.modified - outcome->statAt;
            confirmStampLater(ref, outcome->stamp);
            const QString siteName = save->site.name;
            if (auto doc = save->doc) {
                doc->setRemoteStamp(outcome->stamp);
                doc->setStatusBusy(false);
                // Typed meanwhile: saved up to the text that went.
                doc->markSaved(save->text.savedAt);
                doc->setStatus((inPlace ? L("Subido a %1 sin archivo temporal").arg(LiteralText::isolatedLine(siteName))
                                        : L("Subido a %1").arg(LiteralText::isolatedLine(siteName)))
                               + QStringLiteral(" ✓"));
                // The success text goes away by itself, unless a new save has made the document
                // busy or an error has taken its place by then.
                MainQueue::after(uploadedStatusMs, [doc] {
                    if (doc && !doc->statusBusy() && !doc->statusIsError())
                        doc->setStatus(std::nullopt);
                });
            }
            if (inPlace)
                workspace_.log(L("Subido %1 a %2 directamente, sin archivo temporal: %3").arg(LiteralText::isolatedLine(ref.path), LiteralText::isolatedLine(siteName), *inPlace));
            else
                workspace_.log(L("Subido %1 a %2").arg(LiteralText::isolatedLine(ref.path), LiteralText::isolatedLine(siteName)));
            Q_EMIT fileWritten(save->site.id, ref.path);
            endTransfer(*save->transfer, {}, RemotePath::parent(ref.path));
            // Last, once the stamp and the saved state are in place, so a save waiting for this
            // file starts from them and does not take our own write for someone else's change.
            save->finish({});
        });
}

// A yes is remembered for the whole site and covers both document saves and uploads of local
// files. A no is not remembered, so the next refusal asks again. The upload flag only picks the
// wording: what stays intact is the local file in one case, the editor's text in the other.
bool RemoteManager::askInPlace(const RemoteSite &site, const QString &name, const QString &why, bool upload)
{
    if (inPlaceSites_.contains(site.id))
        return true; // asked once for the site already
    const QString message =
        upload ? L("Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad "
                   "de camino, el archivo queda incompleto en el servidor (el archivo local no cambia). ¿Escribir "
                   "directamente en %1 cuando haga falta?")
               : L("Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad "
                   "de camino, el archivo queda incompleto en el servidor (el texto sigue en el editor). ¿Escribir "
                   "directamente en %1 cuando haga falta?");
    const int answer = Alerts::choose(
        (upload ? L("No se pudo subir %1 a través de un archivo temporal") : L("No se pudo guardar %1 a través de un archivo temporal"))
            .arg(LiteralText::isolatedLine(name)),
        why + QStringLiteral("\n\n") + message.arg(LiteralText::isolatedLine(site.name)), {L("Escribir directamente"), L("Cancelar")});
    if (answer != 0)
        return false;
    inPlaceSites_.insert(site.id);
    return true;
}

void RemoteManager::confirmStampLater(const RemoteRef &ref, const EditorDocument::RemoteStamp &stamp)
{
    // A stamp taken within its own second (as after every save) would have the next save read
    // the file again to be sure of it. Once that second is over on the server, the bytes are
    // compared here, in the background, so the next save need not wait for it. A large file
    // is not read again: its stamp stands.
    if (!stamp.modified || stamp.size > RemoteDocumentTransfer::confirmByContentLimit)
        return;
    // What is left of the stamp's second, in the server's time. For a stamp of 50000 and a server
    // time of 50300, it is sameSecondMs less 300. If the second has passed the value is negative
    // and is clamped to 0 below; the upper clamp limits the wait when the clocks disagree. The
    // extra 50 ms keep the timer from firing just short of it.
    const qint64 wait = *stamp.modified + RemoteDocumentTransfer::sameSecondMs - serverTime(ref.siteID, now());
    if (stampConfirmed(ref, stamp))
        return;
    MainQueue::after(int(std::clamp<qint64>(wait, 0, RemoteDocumentTransfer::sameSecondMs)) + 50, [this, ref, stamp,
                                                                                                    alive = alive_] {
        // The confirmation only spares the next save some work, so it is dropped if the site is no
        // longer connected. A running upload of the file will bring a new stamp, and this one is
        // not worth confirming then.
        if (!*alive || !connected_.contains(ref.siteID) || uploads_.isRunning({ref.siteID, ref.path}))
            return;
        // Looked up again at each use, as the document may have been closed, reloaded or saved
        // meanwhile. No value means that it is no longer open.
        const auto stampNow = [this, ref]() -> std::optional<EditorDocument::RemoteStamp> {
            for (const auto &document : workspace_.documents())
                if (document->remote() == ref)
                    return document->remoteStamp();
            return std::nullopt;
        };
        const auto site = siteFor(ref.siteID);
        // A different stamp means that a newer save or reload has taken over, and this
        // confirmation has nothing left to confirm.
        if (!site || stampNow() != std::optional(stamp))
            return;
        // Woken before the second was over (the clock moved): a comparison now would confirm nothing.
        if (serverTime(ref.siteID, now()) - *stamp.modified < RemoteDocumentTransfer::sameSecondMs)
            return confirmStampLater(ref, stamp);
        // The moment the comparison begins, not the one it ends, is what goes into stampSeen_: a
        // change made during the read must not be covered by it.
        auto startedAt = std::make_shared<qint64>(0);
        auto same = std::make_shared<bool>(false);
        // On an error or a difference stampSeen_ stays as it was. The stamp then remains
        // unconfirmed, and the next save looks at the content itself.
        run(
            *site,
            [ref, stamp, startedAt, same, root = cacheRoot_](RemoteFileSystem &client) {
                *startedAt = now();
                *same = RemoteDocumentTransfer::sameAsCopy(client, ref.path, ref.siteID, root, stamp);
            },
            [this, ref, stamp, startedAt, same, stampNow](const std::optional<QString> &error) {
                // Still the stamp it confirms, and no save in between.
                if (!error && *same && stampNow() == std::optional(stamp)
                    && stampSeen_.value(ref, 0) < *startedAt)
                    stampSeen_[ref] = *startedAt;
            });
    });
}

// A stamp proves the content only if the file was seen at least sameSecondMs after its time;
// before that, another write could still bear the same stamp. Modified at 50000 and seen at 50400
// leaves only 400 between them. A file with no recorded moment counts as seen at 0, and a stamp
// without a time is never confirmed.
bool RemoteManager::stampConfirmed(const RemoteRef &ref, const EditorDocument::RemoteStamp &stamp) const
{
    return stamp.modified
        && serverTime(ref.siteID, stampSeen_.value(ref, 0)) - *stamp.modified >= RemoteDocumentTransfer::sameSecondMs;
}

// Converts a local moment to the server's clock: local 10000 with the server 2000 ahead gives
// 12000. Until a save has measured the site, the difference is 0 and the clocks are taken as
// equal.
qint64 RemoteManager::serverTime(const QUuid &siteID, qint64 local) const
{
    return local + serverAhead_.value(siteID, 0);
}

// ---- Automatic upload of saved local files.

std::optional<QString> RemoteManager::mirroredPath(const RemoteSite &site, const QString &localPath,
                                                   const QString &remoteHome)
{
    // Gives the server path for a local file inside the site's folder, or nothing if it lies
    // outside. With "~/web/" and a home of /home/u, the prefix is "/home/u/web/", so
    // "/home/u/web/css/a.css" becomes "css/a.css" under remoteHome.
    if (!site.autoUploadLocal || site.localPath.isEmpty())
        return std::nullopt;
    QString root = site.localPath;
    // Only the user's own home is expanded; a form such as "~other/x" is left as it is. mid(1)
    // keeps the slash after the tilde.
    if (root == QStringLiteral("~") || root.startsWith(QStringLiteral("~/")))
        root = QDir::homePath() + root.mid(1);
    // "/srv/site/" names the same folder as "/srv/site".
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    // The closing slash keeps a folder such as "/srv/site2" from matching "/srv/site". The root
    // folder already ends in one, and a second would match nothing.
    const QString prefix = root == QStringLiteral("/") ? root : root + QLatin1Char('/');
    if (!localPath.startsWith(prefix) || localPath.size() == prefix.size())
        return std::nullopt;
    return RemotePath::join(remoteHome, localPath.mid(prefix.size()));
}

void RemoteManager::localFileSaved(const QString &path)
{
    for (const RemoteSite &site : store_.sites()) {
        // Called with an empty home first, so files outside a site's folder are ruled out without
        // asking the server for its home. One file can match several sites and is then sent to
        // each.
        const auto relativeTarget = mirroredPath(site, path, QString());
        if (!relativeTarget)
            continue;
        const QString relative = *relativeTarget;
        // The site is copied into the callback, since the answer may come after the loop's
        // reference has ended.
        home(site, [this, site, path, relative](const HomeResult &base) {
            if (!base.folder) {
                workspace_.log(L("No se pudo subir %1 a %2: %3").arg(LiteralText::isolatedLine(relative), LiteralText::isolatedLine(site.name), base.error), true, true);
                return;
            }
            const QString target = RemotePath::join(*base.folder, relative);
            uploadLocal(site, path, target, relative);
        });
    }
}

void RemoteManager::uploadLocal(const RemoteSite &site, const QString &localPath, const QString &remotePath,
                                const QString &shown, const std::optional<QString> &inPlace)
{
    // Set inside the job and read by the callback after it, hence shared and atomic. It tells a
    // refused temporary file from other errors, which arrive only as text.
    auto inPlaceNeeded = std::make_shared<std::atomic<bool>>(false);
    // Queued under the same site and path key as a document's save, so the two do not write one
    // remote file at the same time. No stamp is compared here: the local file simply replaces the
    // remote one.
    auto job = [=, this](UploadSerializer::Finish finish) {
        const auto transfer = addWriteTransfer(RemotePath::lastComponent(remotePath), site);
        runTransfer(
            transfer, site,
            [localPath, remotePath, inPlaceNeeded, whole = !inPlace](RemoteFileSystem &client,
                                                                     TransferJobs::Progress &progress,
                                                                     std::stop_token stop) {
                quint64 reported = 0;
                const auto sending = [&](quint64 bytes) {
                    if (bytes > reported)
                        progress.add(bytes - std::exchange(reported, bytes));
                };
                // The bytes on disk when the job runs: the newest save wins.
                try {
                    RemoteDocumentTransfer::sendFile(client, localPath, remotePath, sending, stop, whole);
                } catch (const RemoteInPlaceNeeded &) {
                    *inPlaceNeeded = true;
                    // Thrown on so that the outcome carries the reason, which the question then
                    // shows.
                    throw;
                }
            },
            [transfer, finish, remoteFolder = RemotePath::parent(remotePath)](const UploadSerializer::Outcome &outcome) {
                endTransfer(*transfer, outcome, remoteFolder);
                finish(outcome);
            });
    };
    uploads_.submit({site.id, remotePath}, std::move(job), [=, this](const UploadSerializer::Outcome &outcome) {
        // Tested before inPlaceNeeded is read: a cancelled job may still be running, and its flag
        // says nothing certain yet.
        if (outcome.cancelled) {
            workspace_.log(L("Se canceló la subida de %1 a %2.")
                               .arg(LiteralText::isolatedLine(shown), LiteralText::isolatedLine(site.name)));
            return;
        }
        // Written in place only once the user said so for the site, as for documents.
        if (*inPlaceNeeded && outcome.error && !inPlace && askInPlace(site, shown, *outcome.error))
            return uploadLocal(site, localPath, remotePath, shown, *outcome.error);
        if (inPlace && !outcome.error)
            workspace_.log(L("Subido %1 a %2 directamente, sin archivo temporal: %3").arg(LiteralText::isolatedLine(shown), LiteralText::isolatedLine(site.name), *inPlace));
        // An attempt already made in place that fails again ends here with its error, as the
        // question above is only for a first attempt.
        if (outcome.error) {
            workspace_.log(L("No se pudo subir %1 a %2: %3").arg(LiteralText::isolatedLine(shown), LiteralText::isolatedLine(site.name), *outcome.error), true, true);
            return;
        }
        Q_EMIT fileWritten(site.id, remotePath);
        workspace_.showToast(L("Subido a %1").arg(LiteralText::isolatedLine(site.name)) + QStringLiteral(": ") + LiteralText::isolatedLine(shown));
        workspace_.log(L("Despliegue") + QStringLiteral(": %1 → %2:%3").arg(LiteralText::isolatedLine(shown), LiteralText::isolatedLine(site.name), LiteralText::isolatedLine(remotePath)));
    });
}

void RemoteManager::upload(const QStringList &localPaths, const QUuid &siteID, const QString &remoteFolder)
{
    const auto site = siteFor(siteID);
    if (!site)
        return;
    upload(localPaths, *site, remoteFolder);
}

// ---- Wiring.

void RemoteManager::install()
{
    // Gives the rest of the program its ways into this manager. The callbacks hold a plain this
    // without checking alive_, so they may be called only while the manager exists.
    FileServices &files = FileServices::shared();
    // Passes the answer on: false tells the caller that no save was started and that done will not
    // be called.
    files.upload = [this](EditorDocument &document, std::function<void(bool)> done) {
        return upload(document, std::move(done));
    };
    files.reloadRemote = [this](EditorDocument &document, const RemoteRef &ref,
                                const std::optional<TextEncodingOption> &encoding) { reload(document, ref, encoding); };
    files.siteExists = [this](const QUuid &id) { return store_.site(id).has_value(); };
    files.cachedRemoteText = [this](const RemoteRef &ref, const std::optional<TextEncodingOption> &recorded) {
        return cachedText(ref, recorded);
    };
    files.cachedRemoteStamp = [this](const RemoteRef &ref) { return RemoteCache::readStamp(ref.siteID, ref.path, cacheRoot_); };
    workspace_.hooks.openRemoteFile = [this](const RemoteRef &ref) { openFile(ref.siteID, ref.path); };
    GitServices::shared().localFileSaved = [this](const QString &path) { localFileSaved(path); };
    WindowServices::shared().remote = this;
    sweepLeftCopies();
}

void RemoteManager::sweepLeftCopies()
{
    // Works on copies off the main thread, so clearing a large cache does not hold up the
    // interface. The result is ignored on purpose: a leftover that cannot be removed does no harm
    // to opening or saving.
    offMain(
        [root = cacheRoot_, parts = downloadParts()] {
            RemoteCache::sweepAllParts(root);
            TransferJobs::removeLeftParts(*parts);
        },
        [](const std::optional<QString> &) {});
}
