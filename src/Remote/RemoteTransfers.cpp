// The transfer queue of the connection manager: uploads and downloads as Transfer records.
#include <QFileInfo>

#include <atomic>

#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/WorkerPool.h"
#include "Remote/RemoteManager.h"
#include "Remote/TransferJobs.h"
#include "Workspace/Workspace.h"

std::shared_ptr<Transfer> RemoteManager::addTransfer(const QString &name, bool upload, const RemoteSite &site,
                                                     quint64 total)
{
    auto transfer = std::make_shared<Transfer>(name, upload, site.name, total);
    transfers_.insert(transfers_.begin(), transfer);
    Q_EMIT transfersChanged();
    workspace_.setBottomPanel(BottomPanel::transfers);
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
    const std::stop_token stop = transfer->stopToken();
    // Called once, by the job or by a stop the job does not answer in time (main thread only).
    auto endOnce = [ended = std::move(ended), called = std::make_shared<bool>(false)](
                       const UploadSerializer::Outcome &outcome) {
        if (!std::exchange(*called, true))
            ended(outcome);
    };
    client(site, [this, transfer, progress, stop, site, work = std::move(work), endOnce](const Connection &connection) {
        if (!connection.client)
            return endOnce({connection.error, false});
        if (stop.stop_requested())
            return endOnce({std::nullopt, true});
        auto running = std::make_shared<std::atomic<bool>>(true);
        // A call that never returns (a server opening a pipe, a read that blocks) never sees the
        // stop: a while after it, the transfer ends as cancelled all the same and the connection
        // it waits on is ended, which wakes the call and frees the server for everything else.
        auto watch = std::make_shared<std::stop_callback<std::function<void()>>>(
            stop, [this, running, site, client = connection.client, endOnce, alive = alive_] {
                MainQueue::after(stopGraceMs, [this, running, site, client, endOnce, alive] {
                    if (!*alive || !running->load())
                        return;
                    abandon(site, client);
                    endOnce({std::nullopt, true});
                });
            });
        pool_->async([client = connection.client, progress, stop, work, endOnce, transfer, running, watch,
                      alive = alive_] {
            UploadSerializer::Outcome outcome;
            try {
                work(*client, *progress, stop);
            } catch (const RemoteCancelled &) {
                outcome.cancelled = true;
            } catch (const RemoteError &e) {
                outcome.error = e.message();
            } catch (const std::exception &e) {
                outcome.error = QString::fromUtf8(e.what());
            }
            running->store(false);
            MainQueue::async([progress, endOnce, transfer, outcome, watch, alive] {
                if (!*alive)
                    return;
                if (transfer->state() == Transfer::State::running) {
                    // The exact figures, whatever the throttled reports last said.
                    transfer->setTotal(progress->total());
                    transfer->setBytes(progress->bytes());
                }
                endOnce(outcome);
            });
        });
    });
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
                           std::function<void()> completion)
{
    for (const QString &path : localPaths) {
        const QFileInfo info(path);
        runUpload(addTransfer(info.fileName(), true, site, 0), site, path, remoteFolder, info.isDir(), completion);
    }
}

void RemoteManager::runUpload(const std::shared_ptr<Transfer> &transfer, const RemoteSite &site,
                              const QString &localPath, const QString &remoteFolder, bool folder,
                              std::function<void()> completion, std::shared_ptr<TransferJobs::InPlace> inPlace)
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
    TransferWork work = [localPath, remote, folder, inPlace, leftOut](RemoteFileSystem &client,
                                                                       TransferJobs::Progress &progress,
                                                                       std::stop_token stop) {
        try {
            if (folder)
                TransferJobs::uploadFolder(client, localPath, remote, progress, stop, inPlace);
            else
                TransferJobs::uploadFile(client, localPath, remote, progress, stop, inPlace);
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
            workspace_.log(L("Subido a %1 directamente, sin archivo temporal:").arg(site.name) + QLatin1Char(' ')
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
            return runUpload(transfer, site, localPath, remoteFolder, folder, completion, again);
        }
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
        auto transfer = addTransfer(entry.name, false, site, entry.size);
        runTransfer(transfer, site,
                    [entry, localFolder](RemoteFileSystem &client, TransferJobs::Progress &progress, std::stop_token stop) {
                        if (entry.isDirectory)
                            TransferJobs::downloadFolder(client, entry, localFolder, progress, stop);
                        else
                            TransferJobs::downloadFile(client, entry, localFolder, progress, stop);
                    },
                    [transfer, localFolder](const UploadSerializer::Outcome &outcome) {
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
