// The transfer queue of the connection manager: uploads and downloads as Transfer records.
#include <QFileInfo>

#include <atomic>
#include <future>

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/WorkerPool.h"
#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteManager.h"
#include "Remote/TransferJobs.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

namespace {

using TransferJobs::Clash;

// Asks the user, on the main thread, about a file that stands where a transferred one goes
// (`where`: the local folder of a download, the site of an upload).
TransferJobs::ClashAnswer askClash(const TransferJobs::ClashQuestion &question, const QString &where)
{
    const QString name = question.relative;
    Alerts::Request request;
    request.kind = Alerts::Kind::choose;
    request.style = Alerts::Style::warning;
    const QString apart = TransferJobs::copyName(RemotePath::lastComponent(name), 1);
    if (question.upload) {
        request.title = L("«%1» ya está en %2 y no es el que viste allí").arg(LiteralText::isolatedLine(name), LiteralText::isolatedLine(where));
        request.message = L("El archivo del servidor cambió desde que se listó su carpeta, o no se había listado. "
                            "«Conservar ambos» sube el tuyo como «%1».")
                              .arg(LiteralText::isolatedLine(apart));
        request.buttons = {L("Conservar ambos"), L("Reemplazar"), L("Conservar el del servidor")};
    } else {
        request.title = L("«%1» ya existe en %2 y es distinto").arg(LiteralText::isolatedLine(name), LiteralText::isolatedLine(where));
        request.message = L("El archivo local no es igual al que se descarga. «Conservar ambos» guarda el del servidor "
                            "como «%1».")
                              .arg(LiteralText::isolatedLine(apart));
        request.buttons = {L("Conservar ambos"), L("Reemplazar"), L("Conservar el local")};
    }
    // The first answer (the default) and the last (Escape) lose nothing.
    request.destructiveButton = 1;
    if (question.more)
        request.checkBox = L("Hacer lo mismo con los demás");
    const Alerts::Response response = Alerts::run(request);
    const Clash clash = response.button == 0 ? Clash::keepBoth : response.button == 1 ? Clash::replace : Clash::keep;
    return {clash, response.checked};
}

}

std::shared_ptr<TransferJobs::Clashes> RemoteManager::clashes(const QString &where, TransferJobs::Clashes::Seen seen)
{
    // The job's lane waits for the answer; the question is asked on the main thread.
    auto ask = [where, alive = alive_](const TransferJobs::ClashQuestion &question) {
        auto answer = std::make_shared<std::promise<TransferJobs::ClashAnswer>>();
        std::future<TransferJobs::ClashAnswer> answered = answer->get_future();
        MainQueue::async([answer, question, where, alive] {
            // Nobody to ask: nothing is replaced.
            answer->set_value(*alive ? askClash(question, where) : TransferJobs::ClashAnswer{Clash::keepBoth, false});
        });
        return answered.get();
    };
    return std::make_shared<TransferJobs::Clashes>(std::move(ask), std::move(seen));
}

std::shared_ptr<Transfer> RemoteManager::addTransfer(const QString &name, bool upload, const RemoteSite &site,
                                                     quint64 total)
{
    auto transfer = std::make_shared<Transfer>(name, upload, site.name, total);
    transfers_.insert(transfers_.begin(), transfer);
    Q_EMIT transfersChanged();
    workspace_.setBottomPanel(BottomPanel::transfers);
    return transfer;
}

std::shared_ptr<Transfer> RemoteManager::addWriteTransfer(const QString &name, const RemoteSite &site)
{
    auto transfer = std::make_shared<Transfer>(name, true, site.name, 0);
    MainQueue::after(slowWriteMs, [this, weak = std::weak_ptr<Transfer>(transfer), alive = alive_] {
        const auto waiting = weak.lock();
        if (!*alive || !waiting || waiting->state() != Transfer::State::running)
            return;
        transfers_.insert(transfers_.begin(), waiting);
        Q_EMIT transfersChanged();
        workspace_.setBottomPanel(BottomPanel::transfers);
    });
    return transfer;
}

void RemoteManager::runTransfer(const std::shared_ptr<Transfer> &transfer, const RemoteSite &site, TransferWork work,
                                std::function<void(const UploadSerializer::Outcome &)> ended)
{
    auto progress = std::make_shared<TransferJobs::Progress>(
        [transfer](quint64 bytes, quint64 total, const QString &detail) {
            if (transfer->state() != Transfer::State::running)
                return;
            transfer->setTotal(total);
            transfer->setBytes(bytes);
            transfer->setDetail(detail);
        });
    progress->setTotal(transfer->total());
    runStoppable(
        site, transfer->stopToken(),
        [progress, work = std::move(work)](RemoteFileSystem &client, std::stop_token stop) { work(client, *progress, stop); },
        [transfer, progress, ended = std::move(ended)](const UploadSerializer::Outcome &outcome) {
            if (transfer->state() == Transfer::State::running) {
                // The exact figures, whatever the throttled reports last said.
                transfer->setTotal(progress->total());
                transfer->setBytes(progress->bytes());
            }
            ended(outcome);
        });
}

void RemoteManager::runStoppable(const RemoteSite &site, std::stop_token stop, StoppableWork work,
                                 std::function<void(const UploadSerializer::Outcome &)> ended)
{
    // Called once, by the job or by a stop the job does not answer in time (main thread only).
    auto endOnce = [ended = std::move(ended), called = std::make_shared<bool>(false)](
                       const UploadSerializer::Outcome &outcome) {
        if (!std::exchange(*called, true))
            ended(outcome);
    };
    // A stop while the connection logs in answers at once, and ends that login if nothing else
    // waits for it.
    client(site, [this, stop, site, work = std::move(work), endOnce](const Connection &connection) {
        if (stop.stop_requested())
            return endOnce({std::nullopt, true});
        if (!connection.client)
            return endOnce({connection.error, false});
        auto running = std::make_shared<std::atomic<bool>>(true);
        // Whether the connection of a stopped call is still to be judged (main thread only).
        auto judging = std::make_shared<bool>(false);
        const Client client = connection.client;
        // A call that never returns (a server opening a pipe, a read that blocks) never sees the
        // stop, and one that does may leave its requests on a connection that no longer answers:
        // a while after the stop, the call ends as cancelled all the same, and a connection it
        // still waits on, or that has said nothing since, is ended, which wakes the call and
        // frees the server for everything else. Until then the site's new calls wait, so none
        // goes to a connection about to end.
        auto judge = [this, running, judging, site, client, endOnce] {
            if (!std::exchange(*judging, false))
                return;
            if (running->load() || client->stalled(std::chrono::milliseconds(stopGraceMs)))
                abandon(site, client);
            if (running->load())
                endOnce({std::nullopt, true});
            judged(site.id);
        };
        auto stopped = [this, running, judging, site, judge, alive = alive_] {
            if (!*alive || !running->load() || *judging)
                return;
            *judging = true;
            ++judging_[site.id];
            MainQueue::after(stopGraceMs, [judge, alive] {
                if (*alive)
                    judge();
            });
        };
        auto watch = std::make_shared<std::stop_callback<std::function<void()>>>(stop, [stopped] {
            if (MainQueue::isMainThread())
                stopped();
            else
                MainQueue::async(stopped);
        });
        pool_->async([client, stop, work, endOnce, running, judging, watch, alive = alive_, this, site] {
            UploadSerializer::Outcome outcome;
            try {
                work(*client, stop);
            } catch (const RemoteCancelled &) {
                outcome.cancelled = true;
            } catch (const RemoteError &e) {
                outcome.error = e.message();
            } catch (const std::exception &e) {
                outcome.error = QString::fromUtf8(e.what());
            }
            running->store(false);
            MainQueue::async([this, site, client, endOnce, outcome, judging, watch, alive] {
                if (!*alive)
                    return;
                // Stopped and back at once, with nothing left waiting on its connection: sound.
                if (*judging && !client->stalled(std::chrono::milliseconds(0))) {
                    *judging = false;
                    judged(site.id);
                }
                endOnce(outcome);
            });
        });
    }, stop);
}

void RemoteManager::judged(const QUuid &siteID)
{
    if (--judging_[siteID] > 0)
        return;
    judging_.remove(siteID);
    // The calls that waited for the judgement, to the connection now kept or to a new one.
    const auto waiting = afterJudging_.take(siteID);
    for (const auto &[site, done] : waiting)
        client(site, done);
}

void RemoteManager::abandon(const RemoteSite &site, const Client &stuck)
{
    stuck->close();
    // The next call gets a client of its own: requests of the stuck one that wake late must not
    // reach the new connection.
    if (clients_.value(site.id) != stuck || connecting_.contains(site.id))
        return;
    clients_.insert(site.id, makeClient(siteFor(site.id).value_or(site), typedPassword(site.id)));
    setConnected(site.id, false);
}

void RemoteManager::endTransfer(Transfer &transfer, const UploadSerializer::Outcome &outcome, const QString &detail)
{
    if (transfer.state() != Transfer::State::running)
        return;
    if (outcome.error) {
        transfer.finish(Transfer::State::failed, *outcome.error);
    } else if (outcome.cancelled) {
        transfer.finish(Transfer::State::cancelled);
    } else {
        transfer.setDetail(detail);
        transfer.finish(Transfer::State::done);
    }
}

void RemoteManager::upload(const QStringList &localPaths, const RemoteSite &site, const QString &remoteFolder,
                           std::function<void()> completion, const TransferJobs::Clashes::Seen &seen)
{
    for (const QString &path : localPaths) {
        const QFileInfo info(path);
        runUpload(addTransfer(info.fileName(), true, site, 0), site, path, remoteFolder, info.isDir(), completion,
                  clashes(site.name, seen));
    }
}

void RemoteManager::runUpload(const std::shared_ptr<Transfer> &transfer, const RemoteSite &site,
                              const QString &localPath, const QString &remoteFolder, bool folder,
                              std::function<void()> completion, std::shared_ptr<TransferJobs::Clashes> clashes,
                              std::shared_ptr<TransferJobs::InPlace> inPlace)
{
    if (!inPlace) {
        inPlace = std::make_shared<TransferJobs::InPlace>();
        inPlace->allowed = inPlaceSites_.contains(site.id);
    }
    const QString remote = RemotePath::join(remoteFolder, transfer->name);
    // What the try left as it was for want of a write in place.
    struct LeftOut {
        QStringList files;
        QString reason;
        QStringList others;
    };
    auto leftOut = std::make_shared<std::optional<LeftOut>>();
    TransferWork work = [localPath, remote, folder, inPlace, clashes, leftOut](RemoteFileSystem &client,
                                                                                TransferJobs::Progress &progress,
                                                                                std::stop_token stop) {
        try {
            if (folder)
                TransferJobs::uploadFolder(client, localPath, remote, progress, stop, inPlace, clashes);
            else
                TransferJobs::uploadFile(client, localPath, remote, progress, stop, inPlace, clashes);
        } catch (const TransferJobs::InPlaceLeftOut &e) {
            *leftOut = LeftOut{e.files, e.reason, e.others};
            throw;
        } catch (const RemoteInPlaceNeeded &e) {
            if (!folder)
                *leftOut = LeftOut{{}, e.message(), {}};
            throw;
        }
    };
    auto ended = [=, this](const UploadSerializer::Outcome &outcome) {
        if (const QStringList written = inPlace->written(); !written.isEmpty())
            workspace_.log(L("Subido a %1 directamente, sin archivo temporal:").arg(LiteralText::isolatedLine(site.name)) + QLatin1Char(' ')
                           + written.join(QLatin1Char(' ')));
        // Asked once for the site; then the files left as they were go again, alone.
        if (outcome.error && *leftOut && !inPlace->allowed && transfer->state() == Transfer::State::running
            && !transfer->stopToken().stop_requested()
            && askInPlace(site, folder && !(*leftOut)->files.isEmpty() ? (*leftOut)->files.front() : transfer->name,
                          (*leftOut)->reason, true)) {
            auto again = std::make_shared<TransferJobs::InPlace>();
            again->allowed = true;
            if (folder) {
                again->only = QSet<QString>((*leftOut)->files.begin(), (*leftOut)->files.end());
                again->earlier = (*leftOut)->others;
            }
            return runUpload(transfer, site, localPath, remoteFolder, folder, completion, clashes, again);
        }
        transfer->setSummary(clashes->summary(true));
        const bool wasRunning = transfer->state() == Transfer::State::running;
        endTransfer(*transfer, outcome, remoteFolder);
        if (wasRunning && transfer->state() == Transfer::State::done && completion)
            completion();
    };
    if (folder)
        return runTransfer(transfer, site, std::move(work), std::move(ended));
    // One write at a time per remote file, like document saves.
    uploads_.submit(
        {site.id, remote},
        [this, transfer, site, work = std::move(work)](UploadSerializer::Finish finish) {
            runTransfer(transfer, site, work, std::move(finish));
        },
        std::move(ended));
}

void RemoteManager::download(const std::vector<RemoteFileInfo> &entries, const RemoteSite &site,
                             const QString &localFolder)
{
    for (const RemoteFileInfo &entry : entries) {
        // Named by its bytes, as the browser shows it: a name that is not UTF-8 reads escaped.
        auto transfer = addTransfer(RemotePath::lastComponent(entry.path), false, site, entry.size);
        auto clashes = this->clashes(localFolder);
        runTransfer(transfer, site,
                    [entry, localFolder, clashes, parts = downloadParts()](
                        RemoteFileSystem &client, TransferJobs::Progress &progress, std::stop_token stop) {
                        if (entry.isDirectory)
                            TransferJobs::downloadFolder(client, entry, localFolder, progress, stop, clashes, parts);
                        else
                            TransferJobs::downloadFile(client, entry, localFolder, progress, stop, clashes, parts);
                    },
                    [transfer, localFolder, clashes](const UploadSerializer::Outcome &outcome) {
                        transfer->setSummary(clashes->summary(false));
                        endTransfer(*transfer, outcome, localFolder);
                    });
    }
}

void RemoteManager::clearFinishedTransfers()
{
    const auto before = transfers_.size();
    std::erase_if(transfers_, [](const auto &transfer) { return transfer->state() != Transfer::State::running; });
    if (transfers_.size() != before)
        Q_EMIT transfersChanged();
}
