/*
 * Keeps one shared client per site and hands it to the callers that ask for the site. client()
 * answers from a connected client, joins a login under way through wait(), or makes a client and
 * connects it through offMain(); finishConnect() then updates the site's state and answers the
 * waiters. The maps and sets are keyed by site id and have no lock, because the main thread alone
 * touches them; workers get copies of what they need. A client can be dropped or replaced while
 * its connect() still runs, so a late result counts only after a comparison with clients_.
 */
#include "Remote/RemoteManager.h"

#include "Remote/TemporaryNotes.h"

#include <algorithm>
#include <future>

#include "Platform/Keychain.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/WorkerPool.h"
#include "Remote/FTPClient.h"
#include "Remote/RemoteCache.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/SFTPClient.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

RemoteManager &RemoteManager::shared()
{
    // The object is made on first use and never deleted here, so its destructor does not run at
    // program exit, when the order in which other globals go is hard to control.
    static auto *manager = new RemoteManager(RemoteSiteStore::shared(), Workspace::shared());
    return *manager;
}

RemoteManager::RemoteManager(RemoteSiteStore &store, Workspace &workspace, QObject *parent)
    : RemoteStatusSource(parent), store_(store), workspace_(workspace),
      pool_(std::make_unique<WorkerPool>(QStringLiteral("zudezar.remote")))
{
    connect(&store_, &RemoteSiteStore::sitesChanged, this, &RemoteStatusSource::sitesChanged);
}

// The flag goes down before anything else: callbacks already queued hold the same shared bool,
// find it false and leave this object alone.
RemoteManager::~RemoteManager()
{
    *alive_ = false;
    disconnectAll();
    // The copies still on their way to the disk land while their folder is sure to be there.
    RemoteCache::settle();
}

void RemoteManager::setClientFactory(ClientFactory factory)
{
    factory_ = std::move(factory);
}

// Builds a client without connecting it. The password is present only when the user typed one;
// without it the client is left to find its own.
RemoteManager::Client RemoteManager::makeClient(const RemoteSite &site, const std::optional<QString> &password)
{
    Client client;
    if (factory_) {
        client = factory_(site, password);
    } else if (site.proto == RemoteProtocol::sftp) {
        auto sftp = std::make_shared<SFTPClient>(site);
        if (password)
            sftp->setPassword(*password);
        client = sftp;
    } else {
        auto ftp = std::make_shared<FTPClient>(site);
        if (password)
            ftp->setPassword(*password);
        ftp->setStallMs(stallMs_);
        client = ftp;
    }
    // A factory may give no client. The notes belong to the site and not to the client, so a
    // replacement client goes on with the same ones.
    if (client)
        client->setTemporaryNotes(temporaryNotes(site.id));
    return client;
}

std::shared_ptr<TemporaryNotes> RemoteManager::temporaryNotes(const QUuid &siteID)
{
    // The operator adds an empty entry for a new site, filled below through the reference. The
    // notes file is chosen at that moment, so a cache root set later does not move it.
    auto &notes = temporaryNotes_[siteID];
    if (!notes)
        notes = std::make_shared<TemporaryNotes>(RemoteCache::notesFile(siteID, cacheRoot_));
    return notes;
}

std::shared_ptr<TemporaryNotes> RemoteManager::downloadParts()
{
    if (!downloadParts_)
        downloadParts_ = std::make_shared<TemporaryNotes>(RemoteCache::downloadNotesFile(cacheRoot_));
    return downloadParts_;
}

void RemoteManager::removeLeftTemporaries(const QUuid &siteID, const Client &client)
{
    const QStringList left = temporaryNotes(siteID)->take();
    if (left.isEmpty())
        return;
    // The lambda holds the client by shared pointer, so it outlives a disconnect() that drops it
    // from clients_ in the meantime.
    offMain(
        [client, left] {
            for (const QString &path : left) {
                // Only names of the form this program gives its temporary files.
                if (!RemotePath::lastComponent(path).contains(QStringLiteral(".zudezar-")))
                    continue;
                // Each path has its own try, so one that cannot be removed does not keep the rest
                // from being tried.
                try {
                    client->remove(path, false);
                } catch (const RemoteError &) {
                    // Gone already, or out of reach: nothing more to do.
                }
            }
        },
        [](const std::optional<QString> &) {});
}

// Exceptions must not cross from the worker to the main thread, so they become text here; an empty
// optional means that `work` returned normally.
void RemoteManager::offMain(std::function<void()> work, std::function<void(const std::optional<QString> &)> done)
{
    pool_->async([work = std::move(work), done = std::move(done), alive = alive_]() {
        std::optional<QString> error;
        try {
            work();
        } catch (const RemoteError &e) {
            error = e.message();
        } catch (const RemoteCancelled &) {
            error = L("Cancelado.");
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
        // The flag is tested on the main thread just before the call, not on the worker, where it
        // could change between the test and the call.
        MainQueue::async([done, error, alive] {
            if (*alive)
                done(error);
        });
    });
}

std::optional<RemoteSite> RemoteManager::siteFor(const QUuid &id) const
{
    return store_.site(id);
}

namespace {
// Puts `id` in or out of `set`; whether that changed it.
bool place(QSet<QUuid> &set, const QUuid &id, bool member)
{
    // Equal means the set already says so: the callers then emit nothing, and the signals tell
    // only real changes.
    if (set.contains(id) == member)
        return false;
    if (member)
        set.insert(id);
    else
        set.remove(id);
    return true;
}
}

void RemoteManager::setBusy(const QUuid &id, bool busy)
{
    if (place(busy_, id, busy))
        Q_EMIT busyChanged();
}

void RemoteManager::setConnected(const QUuid &id, bool connected)
{
    if (place(connected_, id, connected))
        Q_EMIT connectedChanged();
}

// The order of the checks matters: a connection being judged comes first, then a login under way,
// then a stalled client, and only then a prompt for a new one. A login under way is therefore
// joined and not taken for a stalled connection.
void RemoteManager::client(const RemoteSite &site, std::function<void(const Connection &)> done, std::stop_token stop)
{
    const QUuid id = site.id;
    // For answers known at once: they still go through the main queue, so a caller gets them the
    // same way as those that had to wait for a login.
    auto answer = [done, alive = alive_](Connection connection) {
        MainQueue::async([done, connection, alive] {
            if (*alive)
                done(connection);
        });
    };
    // A stopped call's connection is being judged: this call waits for the verdict.
    if (judging_.value(id) > 0) {
        afterJudging_[id].emplace_back(site, std::move(done));
        return;
    }
    Client client = clients_.value(id);
    if (client && connecting_.contains(id) && connecting_[id].client == client)
        return wait(id, std::move(done), std::move(stop));
    // A connection that no longer answers holds the calls it has; this one gets a new connection
    // rather than wait behind them. The old one goes with its last call (or its cancelling).
    if (client && client->stalled(std::chrono::milliseconds(stallMs_))) {
        // Uses the site as the store has it now, or the caller's copy when it is gone, and the
        // password already typed, so the user is not asked again. The new client is not connected
        // yet and goes on to the login below.
        client = makeClient(siteFor(id).value_or(site), typedPassword(id));
        clients_.insert(id, client);
        setConnected(id, false);
    }
    if (!client) {
        std::optional<QString> password;
        // SFTP reads its keyring item itself; only a password login with none stored is asked.
        const bool asks = site.proto != RemoteProtocol::sftp || site.auth == RemoteAuth::password;
        if (asks) {
            // An FTP site with a keyring item but savePassword off counts as not stored and is
            // asked; for SFTP the item alone is enough.
            const bool stored = Keychain::get(site.keychainAccount()).has_value()
                                && (site.savePassword || site.proto == RemoteProtocol::sftp);
            if (!stored) {
                const QString user = site.user.isEmpty() ? QStringLiteral("anonymous") : site.user;
                password = Alerts::secretPrompt(L("Contraseña de %1").arg(LiteralText::isolatedLine(site.name)),
                                                QStringLiteral("Usuario ") + LiteralText::isolatedLine(user) + QStringLiteral(" en ") + LiteralText::isolatedLine(site.host));
                // No value means the prompt was declined, which is not the same as an empty
                // password. Nothing has been put in the maps yet, so there is nothing to undo.
                if (!password) {
                    answer({nullptr, L("Conexión cancelada.")});
                    return;
                }
            }
        }
        client = makeClient(site, password);
        clients_.insert(id, client);
        if (password)
            typedPasswords_.insert(id, *password);
    }
    if (client->isConnected()) {
        setConnected(id, true);
        answer({client, {}});
        return;
    }
    // The entry must exist before wait(), which adds the caller to it; otherwise wait() would
    // create one with no client, and finishConnect() would not recognise it.
    connecting_.insert(id, Pending{client, {}, {}});
    // The token shares the state of its source, so the worker still sees a stop after the entry
    // has left connecting_.
    const std::stop_token abandoned = connecting_[id].abandoned.get_token();
    wait(id, std::move(done), std::move(stop));
    setBusy(id, true);
    offMain([client, abandoned] { client->connect(abandoned); },
        [this, site, client](const std::optional<QString> &error) { finishConnect(site, client, error.value_or(QString())); });
}

void RemoteManager::wait(const QUuid &siteID, std::function<void(const Connection &)> done, std::stop_token stop)
{
    auto waiter = std::make_shared<Waiter>();
    waiter->done = std::move(done);
    connecting_[siteID].waiters.push_back(waiter);
    if (!stop.stop_possible())
        return;
    // The callback is stored inside the waiter, so a strong pointer would make the waiter keep
    // itself alive.
    std::weak_ptr<Waiter> weak = waiter;
    // A stop callback runs on the thread that asks for the stop, or right here when it was asked
    // before, so the work is handed to the main queue.
    waiter->watch.emplace(stop, [this, siteID, weak, alive = alive_] {
        MainQueue::async([this, siteID, weak, alive] {
            if (const auto stopped = weak.lock(); stopped && *alive)
                stopWaiting(siteID, stopped);
        });
    });
}

void RemoteManager::stopWaiting(const QUuid &siteID, const std::shared_ptr<Waiter> &waiter)
{
    // finishConnect() answered first while this stop was on its way.
    if (!waiter->done)
        return;
    // Emptied before the call, so this waiter is not answered twice and no longer counts as
    // waiting in the check below.
    const auto done = std::exchange(waiter->done, {});
    done({nullptr, L("Conexión cancelada.")});
    // Looked up only after `done` has run, since that may change connecting_. If it asked for the
    // site again, its new waiter keeps the login going. With three callers, two stops leave one
    // filled `done` and the login continues; the third stop ends it.
    const auto pending = connecting_.find(siteID);
    if (pending == connecting_.end()
        || std::any_of(pending->waiters.begin(), pending->waiters.end(), [](const auto &w) { return bool(w->done); }))
        return;
    // Nobody waits for this login any more: it ends now rather than log in unasked. finishConnect
    // then finds it is not the site's client and keeps nothing of it.
    Pending left = connecting_.take(siteID);
    setBusy(siteID, false);
    // Whether its worker is about to start the login or already waits on it, nothing logs in.
    left.abandoned.request_stop();
    // A newer client of the site, if there is one, keeps its place and its password.
    if (clients_.value(siteID) == left.client) {
        clients_.remove(siteID);
        typedPasswords_.remove(siteID);
        setConnected(siteID, false);
    }
    left.client->close();
}

RemoteManager::Client RemoteManager::clientWaiting(const RemoteSite &site)
{
    // The answer comes through the main queue, so waiting for it on the main thread would block
    // forever.
    Q_ASSERT(!MainQueue::isMainThread());
    // Shared because a promise can only be moved, while std::function needs what it holds to be
    // copyable.
    auto promise = std::make_shared<std::promise<Connection>>();
    std::future<Connection> answer = promise->get_future();
    MainQueue::async([this, site, promise, alive = alive_] {
        // The worker is blocked on the future, so it needs an answer even when the manager is
        // gone.
        if (!*alive)
            return promise->set_value({nullptr, L("Conexión cancelada.")});
        client(site, [promise](const Connection &connection) { promise->set_value(connection); });
    });
    const Connection connection = answer.get();
    if (!connection.client)
        throw RemoteError(connection.error);
    return connection.client;
}

void RemoteManager::finishConnect(const RemoteSite &site, const Client &client, const QString &error)
{
    const QUuid id = site.id;
    std::vector<std::shared_ptr<Waiter>> waiters;
    bool stopped = false;
    // An entry with another client belongs to a newer login, whose waiters and busy mark must
    // stay.
    if (connecting_.contains(id) && connecting_[id].client == client) {
        // Set when disconnect() ended the login, since it leaves the entry here: its waiters then
        // read that it was cancelled and not the raw error. stopWaiting() takes the entry away
        // itself.
        stopped = connecting_[id].abandoned.stop_requested();
        waiters = std::move(connecting_[id].waiters);
        connecting_.remove(id);
        setBusy(id, false);
    }
    const bool current = clients_.value(id) == client;
    Connection connection;
    if (!error.isEmpty()) {
        // The typed password goes too, so the next try asks for it again and does not repeat one
        // that may be wrong.
        if (current) {
            clients_.remove(id);
            typedPasswords_.remove(id);
            setConnected(id, false);
        }
        connection.error = stopped ? L("Conexión cancelada.") : error;
    } else if (!current) {
        // Disconnected while connecting: the late connection is not kept.
        client->close();
        connection.error = L("Conexión cancelada.");
    } else {
        workspace_.log(L("Conectado a %1 (%2, %3)")
                           .arg(LiteralText::isolatedLine(site.name), RemoteProtocols::label(site.proto), LiteralText::isolatedLine(site.label())));
        setConnected(id, true);
        connection.client = client;
        // What a save cut short left beside its file last time, and of it in the local copies.
        removeLeftTemporaries(id, client);
        offMain([id, root = cacheRoot_] { RemoteCache::sweepParts(id, root); }, [](const std::optional<QString> &) {});
    }
    // The list was moved out of the map, so a `done` that calls client() again cannot change it
    // during the loop. Waiters that stopped earlier have an empty `done` and are passed over.
    for (const auto &waiter : waiters)
        if (const auto done = std::exchange(waiter->done, {}))
            done(connection);
}

void RemoteManager::home(const RemoteSite &site, std::function<void(const HomeResult &)> done, std::stop_token stop)
{
    auto answer = [done, alive = alive_](HomeResult result) {
        MainQueue::async([done, result, alive] {
            if (*alive)
                done(result);
        });
    };
    if (!site.remotePath.isEmpty())
        return answer({site.remotePath, {}});
    if (homes_.contains(site.id))
        return answer({homes_.value(site.id), {}});
    // Shared by the worker that writes it and the main thread that reads it once the call has
    // ended.
    auto folder = std::make_shared<QString>();
    runStoppable(
        site, std::move(stop), [folder](RemoteFileSystem &client, std::stop_token) { *folder = client.home(); },
        [this, site, folder, done](const UploadSerializer::Outcome &outcome) {
            // Cut short, the call may still run: its folder is not read.
            if (outcome.cancelled)
                return done({std::nullopt, L("Conexión cancelada.")});
            if (outcome.error)
                return done({std::nullopt, *outcome.error});
            // Only a folder the server really gave is kept, so a failed or cancelled call is asked
            // again next time. disconnect() forgets it.
            homes_.insert(site.id, *folder);
            done({*folder, {}});
        });
}

void RemoteManager::home(const QUuid &siteID, std::function<void(const HomeResult &)> done)
{
    const auto site = siteFor(siteID);
    if (!site) {
        MainQueue::async([done] { done({std::nullopt, L("El servidor ya no existe.")}); });
        return;
    }
    home(*site, std::move(done));
}

void RemoteManager::disconnect(const QUuid &siteID)
{
    // Taken out of the map before it is closed, so a connect() that still returns finds it is no
    // longer current. Its waiters stay in connecting_ until finishConnect() answers them.
    if (const Client client = clients_.take(siteID)) {
        // A login under way ends now rather than log in for nobody.
        if (const auto pending = connecting_.find(siteID); pending != connecting_.end() && pending->client == client)
            pending->abandoned.request_stop();
        client->close();
    }
    homes_.remove(siteID);
    typedPasswords_.remove(siteID);
    setConnected(siteID, false);
}

std::optional<QString> RemoteManager::typedPassword(const QUuid &siteID) const
{
    if (const auto it = typedPasswords_.constFind(siteID); it != typedPasswords_.constEnd())
        return *it;
    return std::nullopt;
}

std::optional<QString> RemoteManager::loginPassword(const RemoteSite &site) const
{
    if (std::optional<QString> stored = Keychain::get(site.keychainAccount()))
        return stored;
    return typedPassword(site.id);
}

void RemoteManager::disconnectAll()
{
    // A copy of the keys, because disconnect() removes entries from clients_ during the loop.
    const auto ids = clients_.keys();
    for (const QUuid &id : ids)
        disconnect(id);
}

void RemoteManager::run(const RemoteSite &site, std::function<void(RemoteFileSystem &)> work,
                        std::function<void(const std::optional<QString> &)> done)
{
    // `done` gets either the connection's error, with `work` never begun, or the outcome of
    // `work`. No stop token is passed on, so the caller cannot end this wait.
    client(site, [this, work = std::move(work), done = std::move(done)](const Connection &connection) {
        if (!connection.client)
            return done(connection.error);
        offMain([client = connection.client, work] { work(*client); }, done);
    });
}

void RemoteManager::setBrowser(const std::optional<QUuid> &siteID, const QString &root)
{
    if (browserSite_ == siteID && browserRoot_ == root)
        return;
    browserSite_ = siteID;
    // Without a site the root is cleared, so the two values cannot disagree.
    browserRoot_ = siteID ? root : QString();
    Q_EMIT browserChanged();
}

std::vector<RemoteSiteSummary> RemoteManager::sites() const
{
    std::vector<RemoteSiteSummary> list;
    for (const RemoteSite &site : store_.sites())
        list.push_back({site.id, site.name, RemoteProtocols::label(site.proto) + QStringLiteral(" · ") + site.label()});
    return list;
}
