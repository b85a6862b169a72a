#pragma once
// A remote tree over in-memory servers: one tree per site, a connection manager that makes
// clients over them, and a responder standing in for the user's answers to dialogs.
#include <gtest/gtest.h>

#include <QHash>

#include <atomic>
#include <semaphore>

#include "Remote/RemoteBrowser.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Workspace/Alerts.h"
#include "Workspace/WorkspaceFixture.h"
#include "support/MemoryFileSystem.h"
#include "support/QtPrinters.h"

namespace RemoteBrowserTesting {

using TestSupport::MemoryFileSystem;

// One listing held after it read its folder, until the test lets it answer.
struct ListingHold {
    std::atomic<bool> next = false;
    std::counting_semaphore<8> gate{0};
};

// A client whose home() can be held until the test lets it go, and whose listings can fail or
// be held.
class HeldClient : public MemoryFileSystem
{
public:
    using MemoryFileSystem::MemoryFileSystem;
    QString home() override
    {
        if (holdHome)
            homeGate.acquire();
        homeReturned = true;
        if (homeError)
            throw RemoteError(*homeError);
        return homeFolder;
    }
    std::vector<RemoteFileInfo> list(const QString &path, std::stop_token stop = {}) override
    {
        ++listings;
        if (failingPaths.contains(path))
            throw RemoteError(QStringLiteral("Permiso denegado (") + path + u')');
        auto entries = MemoryFileSystem::list(path, stop);
        if (listingHold && listingHold->next.exchange(false)) {
            // Held like a server that stopped answering: only the gate or a stop ends it.
            while (!listingHold->gate.try_acquire_for(std::chrono::milliseconds(5)))
                if (stop.stop_requested()) {
                    ++listingsStopped;
                    throw RemoteCancelled();
                }
        }
        return entries;
    }

    quint64 download(const QString &path, const Sink &sink, const RemoteProgress &progress = {},
                     std::stop_token stop = {}) override
    {
        if (downloadHold && downloadHold->next.exchange(false)) {
            // Some bytes, then nothing: only the gate or a stop ends it.
            if (progress)
                progress(1);
            while (!downloadHold->gate.try_acquire_for(std::chrono::milliseconds(5)))
                if (stop.stop_requested()) {
                    ++downloadsStopped;
                    throw RemoteCancelled();
                }
        }
        return MemoryFileSystem::download(path, sink, progress, stop);
    }

    std::atomic<bool> holdHome = false;
    std::counting_semaphore<8> homeGate{0};
    std::atomic<bool> homeReturned = false;
    std::atomic<int> listings = 0;
    std::atomic<int> listingsStopped = 0;
    std::atomic<int> downloadsStopped = 0;
    // Set before the client is made.
    QString homeFolder = QStringLiteral("/");
    std::optional<QString> homeError;
    QStringList failingPaths;
    std::shared_ptr<ListingHold> listingHold;
    // The next download, held the same way.
    std::shared_ptr<ListingHold> downloadHold;
};

class BrowserFixture : public WorkspaceTesting::WorkspaceFixture
{
protected:
    BrowserFixture() : sites(dir.filePath("sites.json")), manager(sites, *ws), browser(manager, sites, *ws, prefs)
    {
        manager.setCacheRoot(dir.filePath("cache"));
        manager.setClientFactory([this](const RemoteSite &site, const std::optional<QString> &) {
            auto client = std::make_shared<HeldClient>(server(site.id).tree(), false);
            client->holdHome = holdHome;
            client->homeFolder = homeFolder;
            client->failingPaths = failingPaths;
            client->homeError = homeError;
            client->listingHold = listingHold;
            client->downloadHold = downloadHold;
            made.push_back(client);
            return client;
        });
        site = addSite(QStringLiteral("web"), QStringLiteral("web.example.org"));
        Alerts::setResponder([this](const Alerts::Request &request) {
            asked.push_back(request);
            Alerts::Response response;
            if (!answers.empty()) {
                response = answers.front();
                answers.erase(answers.begin());
            }
            return response;
        });
    }
    ~BrowserFixture() override
    {
        Alerts::setResponder(nullptr);
        for (const auto &client : made) {
            client->holdHome = false;
            client->homeGate.release(4);
        }
        listingHold->next = false;
        listingHold->gate.release(4);
        downloadHold->next = false;
        downloadHold->gate.release(4);
        browser.close();
        TestSupport::flushEvents();
    }

    RemoteSite addSite(const QString &name, const QString &host)
    {
        RemoteSite s;
        s.name = name;
        s.host = host;
        s.user = QStringLiteral("ana");
        s.auth = RemoteAuth::key;
        sites.save(s);
        return s;
    }
    // The in-memory server of a site, made on first use.
    MemoryFileSystem &server(const QUuid &id)
    {
        auto &slot = servers[id];
        if (!slot) {
            slot = std::make_shared<MemoryFileSystem>();
            slot->connect(); // the tests' own look at the server
        }
        return *slot;
    }
    MemoryFileSystem &server() { return server(site.id); }

    // Opens the site and waits until its start folder is listed (or failed).
    void openAndWait(const RemoteSite &s, const std::optional<QString> &path = std::nullopt)
    {
        // Loading may begin and end within one turn of the wait.
        bool began = false;
        const auto watch = QObject::connect(&browser, &RemoteBrowser::stateChanged, [&] { began = began || browser.loading(); });
        browser.open(s, path);
        EXPECT_TRUE(TestSupport::waitUntil([&] { return began && !browser.loading(); }));
        QObject::disconnect(watch);
    }
    // Waits until no node of the tree is being listed.
    void settle()
    {
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            if (browser.root() && browser.root()->loading)
                return false;
            for (const RemoteNode *row : browser.rows())
                if (row->loading)
                    return false;
            return true;
        }));
        TestSupport::flushEvents();
    }
    // The rows as "  name" lines, two spaces per level.
    QStringList shownRows() const
    {
        QStringList lines;
        for (const RemoteNode *row : browser.rows())
            lines << QString(row->depth * 2, u' ') + row->info.name;
        return lines;
    }
    RemoteNode *row(const QString &path) const
    {
        for (RemoteNode *node : browser.rows())
            if (node->info.path == path)
                return node;
        return nullptr;
    }
    int requests() { return server().requests(); }
    // The answers of the next dialogs: a typed text (first button), or a button.
    void type(const QString &text) { answers.push_back({0, text}); }
    void press(int button) { answers.push_back({button, {}}); }

    RemoteSiteStore sites;
    RemoteManager manager;
    RemoteBrowser browser;
    RemoteSite site;
    QHash<QUuid, std::shared_ptr<MemoryFileSystem>> servers;
    std::vector<std::shared_ptr<HeldClient>> made;
    bool holdHome = false;
    QString homeFolder = QStringLiteral("/");
    QStringList failingPaths;
    std::optional<QString> homeError;
    std::shared_ptr<ListingHold> listingHold = std::make_shared<ListingHold>();
    std::shared_ptr<ListingHold> downloadHold = std::make_shared<ListingHold>();
    std::vector<Alerts::Request> asked;
    std::vector<Alerts::Response> answers;
};

}
