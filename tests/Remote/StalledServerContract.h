#pragma once
// A server that stops answering never holds a site's work with no way out, with every real
// client, as a typed test: a folder's listing, a file's open, a download and an upload that the
// server holds each show where the user looks (the row of the remote tree, the transfer) and end
// at once when cancelled; meanwhile another file opens all the same, and afterwards the site
// works again; a document's save and an automatic upload the server holds show as a transfer
// that cancels likewise; collapsing a folder ends the listings held below it. A test program
// instantiates it with its backends:
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Sftp, StalledServerContract, ::testing::Types<MyBackend>);
//
// A backend offers:
//   RemoteSite site();                                  a site of the server, not yet stored
//   std::shared_ptr<RemoteFileSystem> client(site);     a new, unconnected client of it
//   QString root();                                     an empty scratch folder (absolute path)
//   QString local(QString remotePath);                  where the server keeps that path here
//   void stall();                                       the server stops answering what it holds
//                                                       now or anything named "stalling…"
//   bool holding(int waits, std::chrono::milliseconds quiet);
//                                                       the server holds that many of them (a
//                                                       connection silent for `quiet` holds all)
//   void resume();                                      it answers again
//   static constexpr qsizetype uploadBytes;             an upload that fills the way before it ends
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

#include "Remote/RemoteBrowser.h"
#include "Remote/RemoteDocumentTransfer.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/RemoteTesting.h"
#include "Workspace/Alerts.h"
#include "Workspace/WorkspaceFixture.h"

namespace RemoteTesting {

// A client that counts its listings under way.
class ListingCounter : public RemoteFileSystem
{
public:
    ListingCounter(std::shared_ptr<RemoteFileSystem> inner, std::shared_ptr<std::atomic<int>> running)
        : inner_(std::move(inner)), running_(std::move(running))
    {
    }

    bool isConnected() const override { return inner_->isConnected(); }
    void connect(std::stop_token stop = {}) override { inner_->connect(std::move(stop)); }
    QString home() override { return inner_->home(); }
    std::vector<RemoteFileInfo> list(const QString &path, std::stop_token stop = {}) override
    {
        ++*running_;
        const auto ended = qScopeGuard([this] { --*running_; });
        return inner_->list(path, std::move(stop));
    }
    QByteArray read(const QString &path, const RemoteProgress &progress = {}, std::stop_token stop = {}) override
    {
        return inner_->read(path, progress, std::move(stop));
    }
    void write(const QByteArray &data, const QString &path, const RemoteProgress &progress = {},
               std::stop_token stop = {}) override
    {
        inner_->write(data, path, progress, std::move(stop));
    }
    std::optional<RemoteFileInfo> stat(const QString &path) override { return inner_->stat(path); }
    void mkdir(const QString &path) override { inner_->mkdir(path); }
    void rename(const QString &from, const QString &to) override { inner_->rename(from, to); }
    void remove(const QString &path, bool isDirectory) override { inner_->remove(path, isDirectory); }
    void chmod(const QString &path, quint32 mode) override { inner_->chmod(path, mode); }
    void close() override { inner_->close(); }
    bool stalled(std::chrono::milliseconds quiet) const override { return inner_->stalled(quiet); }
    std::optional<QString> untransferable(const QString &path) const override { return inner_->untransferable(path); }
    quint64 download(const QString &path, const Sink &sink, const RemoteProgress &progress = {},
                     std::stop_token stop = {}) override
    {
        return inner_->download(path, sink, progress, std::move(stop));
    }
    quint64 upload(const QString &path, const Source &source, const RemoteProgress &progress = {},
                   std::stop_token stop = {}) override
    {
        return inner_->upload(path, source, progress, std::move(stop));
    }

private:
    std::shared_ptr<RemoteFileSystem> inner_;
    std::shared_ptr<std::atomic<int>> running_;
};

}

template <class Backend>
class StalledServerContract : public WorkspaceTesting::WorkspaceFixture
{
protected:
    // How long calls wait on a silent connection before the next call gets a new one.
    static constexpr int stallMs = 200;

    StalledServerContract() : sites(dir.filePath("sites.json"))
    {
        site = backend.site();
        sites.save(site);
        Alerts::setResponder([](const Alerts::Request &request) {
            return Alerts::Response{0, request.kind == Alerts::Kind::secretPrompt ? QStringLiteral("-") : QString()};
        });
    }
    ~StalledServerContract() override
    {
        backend.resume();
        Alerts::setResponder(nullptr);
        TestSupport::flushEvents();
    }

    QString at(const QString &name) { return RemotePath::join(backend.root(), name); }
    void serve(const QString &remotePath, const QByteArray &bytes)
    {
        const QString path = backend.local(remotePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // The document of the remote file at `path`, once it is open.
    bool opened(const QString &path)
    {
        return TestSupport::waitUntil([&] {
            for (const auto &doc : ws->documents())
                if (doc->remote() && doc->remote()->path == path)
                    return true;
            return false;
        });
    }

    QStringList logTexts() const
    {
        QStringList lines;
        for (const auto &line : ws->output())
            lines << line.text;
        return lines;
    }

    Backend backend;
    RemoteSiteStore sites;
    RemoteSite site;
};

TYPED_TEST_SUITE_P(StalledServerContract);

TYPED_TEST_P(StalledServerContract, EveryWaitEndsAtOnceWhenCancelledAndHoldsNoOtherFile)
{
    using TestSupport::waitUntil;
    enum class Kind { listing, open, download, upload };
    QTemporaryDir here;
    const QString bigUpload = here.filePath("stalling-subida.bin");
    {
        QFile file(bigUpload);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(RemoteTesting::randomBytes(TypeParam::uploadBytes, 7));
    }
    for (const Kind kind : {Kind::listing, Kind::open, Kind::download, Kind::upload}) {
        SCOPED_TRACE(::testing::Message() << "kind " << int(kind));
        // Each case with a manager and a tree of its own, over a folder of its own.
        RemoteManager manager(this->sites, *this->ws);
        manager.setCacheRoot(this->dir.filePath("cache"));
        manager.setStallMs(this->stallMs);
        manager.setClientFactory([this](const RemoteSite &s, const std::optional<QString> &) { return this->backend.client(s); });
        RemoteBrowser browser(manager, this->sites, *this->ws, this->prefs);
        const QString folder = this->at(QStringLiteral("caso%1").arg(int(kind)));
        const QString big = RemotePath::join(folder, "stalling.bin");
        this->serve(big, RemoteTesting::randomBytes(1 << 20, 3));
        for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
            this->serve(RemotePath::join(folder, QStringLiteral("stalling/") + name), "x");
            this->serve(RemotePath::join(folder, QStringLiteral("stalling-2/") + name), "x");
        }
        this->serve(RemotePath::join(folder, "otro.txt"), "otro\n");
        this->serve(RemotePath::join(folder, "luego.txt"), "luego\n");

        // Connected, the folder listed, before the server stops answering.
        bool listed = false;
        browser.open(this->site, folder);
        ASSERT_TRUE(waitUntil([&] { return !browser.loading() && !browser.rows().empty(); }));
        const auto row = [&](const QString &name) -> RemoteNode * {
            for (RemoteNode *node : browser.rows())
                if (node->info.name == name)
                    return node;
            return nullptr;
        };
        this->backend.stall();

        int waits = 1;
        std::shared_ptr<Transfer> transfer;
        switch (kind) {
        case Kind::listing:
            // Two folders: together they would hold every connection a server may allow.
            browser.toggle(*row("stalling"));
            browser.toggle(*row("stalling-2"));
            waits = 2;
            EXPECT_TRUE(browser.busy(*row("stalling")));
            break;
        case Kind::open:
            manager.openFile(this->site.id, big);
            EXPECT_TRUE(browser.busy(*row("stalling.bin")));
            break;
        case Kind::download:
            manager.download({row("stalling.bin")->info}, this->site, here.path());
            transfer = manager.transfers().front();
            break;
        case Kind::upload:
            manager.upload({bigUpload}, this->site, folder);
            transfer = manager.transfers().front();
            break;
        }
        ASSERT_TRUE(waitUntil([&] { return this->backend.holding(waits, std::chrono::milliseconds(this->stallMs)); }));

        // Another file opens meanwhile.
        manager.openFile(this->site.id, RemotePath::join(folder, "otro.txt"));
        EXPECT_TRUE(this->opened(RemotePath::join(folder, "otro.txt")));

        // Cancelled, each wait ends at once, where it shows.
        switch (kind) {
        case Kind::listing:
            for (const char *name : {"stalling", "stalling-2"})
                if (row(name)->loading)
                    browser.cancel(row(name));
            EXPECT_FALSE(browser.busy(*row("stalling")));
            EXPECT_FALSE(browser.busy(*row("stalling-2")));
            break;
        case Kind::open:
            browser.cancel(row("stalling.bin"));
            EXPECT_FALSE(manager.opening({this->site.id, big}));
            EXPECT_FALSE(browser.busy(*row("stalling.bin")));
            break;
        case Kind::download:
        case Kind::upload:
            EXPECT_EQ(transfer->state(), Transfer::State::running);
            transfer->cancel();
            EXPECT_EQ(transfer->state(), Transfer::State::cancelled);
            break;
        }

        // And the site works again: a listing, another open.
        std::optional<QString> failure = QStringLiteral("(not ended)");
        manager.run(
            this->site, [folder](RemoteFileSystem &client) { client.list(folder); },
            [&](const std::optional<QString> &error) {
                failure = error;
                listed = true;
            });
        EXPECT_TRUE(waitUntil([&] { return listed; }));
        EXPECT_EQ(failure, std::nullopt);
        manager.openFile(this->site.id, RemotePath::join(folder, "luego.txt"));
        EXPECT_TRUE(this->opened(RemotePath::join(folder, "luego.txt")));
        // Nothing of the stalled wait lands later: no tab, no downloaded file.
        if (kind == Kind::download) {
            EXPECT_FALSE(QFile::exists(here.filePath("stalling.bin")));
        }
        for (const auto &doc : this->ws->documents())
            EXPECT_NE(doc->remote()->path, big);
        this->backend.resume();
        const auto documents = this->ws->documents();
        for (const auto &doc : documents)
            this->ws->close(doc, nullptr, true);
        manager.disconnectAll();
    }
}

// A document's save and an automatic upload that the server holds show as a transfer a moment
// later; cancelled there, they end at once as not uploaded (the tab keeps its changes, the
// server its file), and the site works again.
TYPED_TEST_P(StalledServerContract, ASaveTheServerHoldsShowsAsATransferThatCancels)
{
    using TestSupport::waitUntil;
    enum class Kind { save, autoUpload };
    for (const Kind kind : {Kind::save, Kind::autoUpload}) {
        SCOPED_TRACE(::testing::Message() << "kind " << int(kind));
        QTemporaryDir here;
        RemoteManager manager(this->sites, *this->ws);
        manager.setCacheRoot(this->dir.filePath("cache"));
        manager.setStallMs(this->stallMs);
        manager.setClientFactory([this](const RemoteSite &s, const std::optional<QString> &) { return this->backend.client(s); });
        const QString folder = this->at(QStringLiteral("guardado%1").arg(int(kind)));
        const QString target = RemotePath::join(folder, "stalling.txt");
        this->serve(target, "antes\n");
        this->serve(RemotePath::join(folder, "otro.txt"), "otro\n");
        RemoteSite site = this->site;
        if (kind == Kind::autoUpload) {
            site.localPath = here.path();
            site.autoUploadLocal = true;
            site.remotePath = folder;
            this->sites.save(site);
        }

        // Connected, and the file's stamp read, before the server stops answering.
        std::optional<RemoteFileInfo> seen;
        std::optional<QString> failure = QStringLiteral("(not ended)");
        manager.run(
            site, [&](RemoteFileSystem &client) { seen = client.stat(target); },
            [&](const std::optional<QString> &error) { failure = error; });
        ASSERT_TRUE(waitUntil([&] { return failure != QStringLiteral("(not ended)"); }));
        ASSERT_EQ(failure, std::nullopt);
        ASSERT_TRUE(seen);
        // Past what the server takes before it stops reading.
        const QString text = QStringLiteral("línea guardada\n").repeated(int(TypeParam::uploadBytes / 16));
        std::shared_ptr<EditorDocument> doc;
        std::optional<bool> uploaded;
        this->backend.stall();
        if (kind == Kind::save) {
            doc = this->makeDocument(DocOrigin::remote({site.id, target}), text);
            doc->setRemoteStamp(RemoteDocumentTransfer::stampOf(seen, seen->size));
            doc->noteUnsavedChange();
            ASSERT_TRUE(manager.upload(*doc, [&](bool ok) { uploaded = ok; }));
        } else {
            QFile local(here.filePath("stalling.txt"));
            ASSERT_TRUE(local.open(QIODevice::WriteOnly));
            local.write(text.toUtf8());
            local.close();
            manager.localFileSaved(local.fileName());
        }
        ASSERT_TRUE(waitUntil([&] { return this->backend.holding(1, std::chrono::milliseconds(this->stallMs)); }));
        ASSERT_TRUE(waitUntil([&] { return !manager.transfers().empty(); }));
        const auto transfer = manager.transfers().front();
        EXPECT_EQ(transfer->name, QStringLiteral("stalling.txt"));
        EXPECT_TRUE(transfer->upload);
        EXPECT_EQ(transfer->state(), Transfer::State::running);
        EXPECT_EQ(this->ws->bottomPanel(), BottomPanel::transfers);

        transfer->cancel();
        EXPECT_EQ(transfer->state(), Transfer::State::cancelled);
        if (kind == Kind::save) {
            EXPECT_TRUE(waitUntil([&] { return uploaded.has_value(); }));
            EXPECT_EQ(uploaded, std::optional(false));
            EXPECT_TRUE(doc->isDirty());
            EXPECT_FALSE(doc->statusBusy());
            EXPECT_FALSE(doc->statusIsError());
            EXPECT_EQ(doc->text(), text);
        }
        EXPECT_TRUE(waitUntil([&] { return this->logTexts().filter("Se canceló la subida").size() == 1; }))
            << this->logTexts().join("|").toStdString();
        EXPECT_TRUE(this->logTexts().filter("Error").isEmpty()) << this->logTexts().join("|").toStdString();

        // The site works again meanwhile, and the server's file is whole.
        failure = QStringLiteral("(not ended)");
        manager.run(
            site, [&](RemoteFileSystem &client) { client.list(folder); },
            [&](const std::optional<QString> &error) { failure = error; });
        EXPECT_TRUE(waitUntil([&] { return failure != QStringLiteral("(not ended)"); }));
        EXPECT_EQ(failure, std::nullopt);
        manager.openFile(site.id, RemotePath::join(folder, "otro.txt"));
        EXPECT_TRUE(this->opened(RemotePath::join(folder, "otro.txt")));
        this->backend.resume();
        QFile server(this->backend.local(target));
        ASSERT_TRUE(server.open(QIODevice::ReadOnly));
        EXPECT_EQ(server.readAll(), QByteArray("antes\n"));
        const auto documents = this->ws->documents();
        for (const auto &open : documents)
            this->ws->close(open, nullptr, true);
        manager.disconnectAll();
    }
}

// Collapsing a folder ends the listing the server holds of an open folder inside it, which
// nobody sees any more: the call returns at once, the server's connections go to the next
// folder opened, and the held folder shows closed when its parent opens again.
TYPED_TEST_P(StalledServerContract, CollapsingAFolderEndsTheListingsTheServerHoldsBelowIt)
{
    using TestSupport::waitUntil;
    RemoteManager manager(this->sites, *this->ws);
    manager.setCacheRoot(this->dir.filePath("cache"));
    manager.setStallMs(this->stallMs);
    const auto running = std::make_shared<std::atomic<int>>(0);
    manager.setClientFactory([this, running](const RemoteSite &s, const std::optional<QString> &) {
        return std::make_shared<RemoteTesting::ListingCounter>(this->backend.client(s), running);
    });
    RemoteBrowser browser(manager, this->sites, *this->ws, this->prefs);
    const QString folder = this->at(QStringLiteral("plegado"));
    for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        this->serve(RemotePath::join(folder, QStringLiteral("abierta/stalling/") + name), "x");
    this->serve(RemotePath::join(folder, "otra/luego.txt"), "luego\n");
    const auto row = [&](const QString &name) -> RemoteNode * {
        for (RemoteNode *node : browser.rows())
            if (node->info.name == name)
                return node;
        return nullptr;
    };
    browser.open(this->site, folder);
    ASSERT_TRUE(waitUntil([&] { return !browser.loading() && row("abierta"); }));
    browser.toggle(*row("abierta"));
    ASSERT_TRUE(waitUntil([&] { return row("stalling") && !row("abierta")->loading; }));

    this->backend.stall();
    RemoteNode *held = row("stalling");
    browser.toggle(*held);
    ASSERT_TRUE(waitUntil([&] { return this->backend.holding(1, std::chrono::milliseconds(this->stallMs)); }));
    EXPECT_EQ(running->load(), 1);
    browser.toggle(*row("abierta"));
    EXPECT_FALSE(held->loading);
    EXPECT_FALSE(held->expanded);
    // Well before the server's silence would end it.
    EXPECT_TRUE(waitUntil([&] { return running->load() == 0; }, 5000));
    browser.toggle(*row("otra"));
    EXPECT_TRUE(waitUntil([&] { return row("luego.txt") != nullptr; }, 10000));

    browser.toggle(*row("abierta"));
    EXPECT_FALSE(held->expanded);
    EXPECT_FALSE(held->children);
    this->backend.resume();
    manager.disconnectAll();
}

REGISTER_TYPED_TEST_SUITE_P(StalledServerContract, EveryWaitEndsAtOnceWhenCancelledAndHoldsNoOtherFile,
                            ASaveTheServerHoldsShowsAsATransferThatCancels,
                            CollapsingAFolderEndsTheListingsTheServerHoldsBelowIt);
