// The connection manager's saves over the real FTP client and pyftpdlib, with servers whose
// clock is off by an hour either way and one that deletes nothing: a same-size write right after
// a save is still asked about, a large file is never downloaded again to be sure of its stamp,
// and a copy the server keeps is named in the question; a first connection cancelled before
// the server greeted it.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>

#include <atomic>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FTPServer.h"
#include "Remote/CopyEncodingCases.h"
#include "Remote/FTPClient.h"
#include "Remote/RemoteBrowser.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Workspace/Alerts.h"
#include "Workspace/WorkspaceFixture.h"
#include "support/TestEnvironment.h"

namespace {

using FTPTesting::Server;
using TestSupport::flushEvents;
using TestSupport::waitUntil;

class RemoteManagerFTP : public WorkspaceTesting::WorkspaceFixture
{
protected:
    RemoteManagerFTP() : sites(dir.filePath("sites.json")), manager(sites, *ws)
    {
        manager.setCacheRoot(dir.filePath("cache"));
        manager.setClientFactory([](const RemoteSite &s, const std::optional<QString> &) {
            auto client = std::make_shared<FTPClient>(s);
            client->setPassword(FTPTesting::password);
            return client;
        });
        Alerts::setResponder([this](const Alerts::Request &request) {
            asked.push_back(request);
            const int button = answers.empty() ? 0 : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            return Alerts::Response{button, {}};
        });
    }
    ~RemoteManagerFTP() override
    {
        Alerts::setResponder(nullptr);
        manager.disconnectAll();
        flushEvents();
    }

    RemoteSite siteOn(Server server)
    {
        RemoteSite site = FTPTesting::site(server);
        site.name = QStringLiteral("prueba");
        sites.save(site);
        return site;
    }
    std::shared_ptr<EditorDocument> opened(const RemoteSite &site, const QString &path)
    {
        manager.openFile(site.id, path);
        std::shared_ptr<EditorDocument> found;
        waitUntil([&] {
            for (const auto &doc : ws->documents())
                if (doc->remote() && doc->remote()->path == path)
                    found = doc;
            return found != nullptr;
        });
        return found;
    }
    bool save(EditorDocument &doc, const QString &text)
    {
        doc.setText(text, false);
        doc.noteUnsavedChange();
        return manager.upload(doc) && waitUntil([&] { return !doc.statusBusy(); });
    }
    static void putLocal(const QString &remotePath, const QByteArray &bytes)
    {
        QFile file(FTPTesting::servedRoot() + remotePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray served(const QString &remotePath)
    {
        QFile file(FTPTesting::servedRoot() + remotePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // Another client's write that leaves the file's time as it was, as one in the same second.
    static void writeKeepingTime(const QString &remotePath, const QByteArray &bytes)
    {
        const QByteArray file = QFile::encodeName(FTPTesting::servedRoot() + remotePath);
        struct stat before {};
        ASSERT_EQ(::stat(file.constData(), &before), 0);
        putLocal(remotePath, bytes);
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.constData(), times, 0), 0);
    }
    static void pause(int ms)
    {
        waitUntil([] { return false; }, ms);
        flushEvents();
    }

    RemoteSiteStore sites;
    RemoteManager manager;
    std::vector<Alerts::Request> asked;
    std::vector<int> answers;
};

struct Clock {
    Server server;
    const char *name;
};
const Clock clocks[] = {{Server::plain, "plain"}, {Server::clockBehind, "behind"}, {Server::clockAhead, "ahead"}};

TEST_F(RemoteManagerFTP, ASameSizeWriteInTheSecondOfASaveIsAskedAboutWhateverTheServersClock)
{
    // The server's time of the file stays what the save left, so only its bytes tell; whether
    // the stamp is within its own second is judged by the server's clock, not this one.
    for (const Clock &c : clocks) {
        SCOPED_TRACE(c.name);
        const RemoteSite site = siteOn(c.server);
        const QString path = FTPTesting::scratchFolder() + "/page.php";
        putLocal(path, "<?php echo 1;\n");
        const auto doc = opened(site, path);
        ASSERT_TRUE(doc);
        asked.clear();
        ASSERT_TRUE(save(*doc, "<?php echo 2;\n"));
        ASSERT_TRUE(asked.empty());
        ASSERT_EQ(served(path), "<?php echo 2;\n");
        writeKeepingTime(path, "<?php echo 3;\n");
        pause(3000);
        answers = {2}; // Cancelar
        ASSERT_TRUE(save(*doc, "<?php echo 4;\n"));
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, TestSupport::named("page.php") + " cambió en el servidor");
        EXPECT_EQ(served(path), "<?php echo 3;\n");
        EXPECT_TRUE(doc->isDirty());
        ws->close(doc, nullptr, true);
        flushEvents();
    }
}

TEST_F(RemoteManagerFTP, ALargeFileIsNeverDownloadedAgainForItsStampWhateverTheServersClock)
{
    // Saves right after the open, right after each other, and once the second is over: the
    // save's own upload is the only large transfer.
    QByteArray big;
    for (int i = 0; big.size() < 1536 * 1024; ++i)
        big += "línea " + QByteArray::number(i) + " de un archivo grande\n";
    for (const Clock &c : clocks) {
        SCOPED_TRACE(c.name);
        const RemoteSite site = siteOn(c.server);
        const QString path = FTPTesting::scratchFolder() + "/big.txt";
        putLocal(path, big);
        const auto doc = opened(site, path);
        ASSERT_TRUE(doc);
        FTPTesting::CommandLog log;
        asked.clear();
        const QString text = QString::fromUtf8(big);
        ASSERT_TRUE(save(*doc, text + "uno\n"));
        ASSERT_TRUE(save(*doc, text + "dos\n"));
        pause(2500);
        ASSERT_TRUE(save(*doc, text + "tres\n"));
        EXPECT_TRUE(asked.empty());
        EXPECT_TRUE(served(path) == big + "tres\n");
        EXPECT_EQ(log.commands(c.name, {"RETR"}), QStringList());
        EXPECT_EQ(log.commands(c.name, {"STOR"}).size(), 3);
        ws->close(doc, nullptr, true);
        flushEvents();
    }
}

TEST_F(RemoteManagerFTP, ATextReadBackKeepsItsDocumentsEncodingAndItsBytes)
{
    const RemoteSite site = siteOn(Server::plain);
    const QString folder = FTPTesting::scratchFolder();
    RemoteTesting::CopyEncodingServer on;
    on.pathOf = [folder](const QString &name) { return folder + u'/' + name; };
    on.serve = [](const QString &path, const QByteArray &bytes) { putLocal(path, bytes); };
    on.served = [](const QString &path) { return served(path); };
    on.open = [this, site](const QString &path) { return opened(site, path); };
    RemoteTesting::checkCopyEncodings(manager, *ws, site.id, dir.filePath("cache"), [this] {
        auto next = std::make_unique<Workspace>(store, prefs);
        next->setEditorFactory([log = editorLog](const std::shared_ptr<EditorDocument> &d, const QUuid &p) {
            return new WorkspaceTesting::FakeEditor(d, p, log);
        });
        return next;
    }, on);
}

TEST_F(RemoteManagerFTP, ACopyTheServerWillNotDeleteIsNamedInTheQuestion)
{
    // The server renames nothing and deletes nothing: the save's temporary file, a whole copy
    // of the text, stays beside the file under a hidden name, and the question says where.
    const RemoteSite site = siteOn(Server::noDelete);
    const QString folder = FTPTesting::scratchFolder();
    const QString path = folder + "/page.php";
    putLocal(path, "uno\n");
    const auto doc = opened(site, path);
    ASSERT_TRUE(doc);
    asked.clear(); // the password question of the connection
    answers = {1}; // Cancelar
    ASSERT_TRUE(save(*doc, "dos\n"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "No se pudo guardar " + TestSupport::named("page.php") + " a través de un archivo temporal");
    const QStringList names = QDir(FTPTesting::servedRoot() + folder).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(names.size(), 2);
    const QString copy = folder + u'/' + names.filter(".page.php.zudezar-").value(0);
    EXPECT_EQ(served(copy), "dos\n");
    EXPECT_EQ(served(path), "uno\n");
    const QString note = "Quedó en el servidor una copia de lo que se estaba guardando, en " + TestSupport::named(copy) + " (un archivo oculto)";
    EXPECT_TRUE(asked[0].message.contains(note)) << asked[0].message.toStdString();
    EXPECT_TRUE(doc->statusIsError());
    EXPECT_TRUE(doc->status()->contains(note));
    EXPECT_TRUE(doc->isDirty());
}

// A server on 127.0.0.1 that takes a connection and greets it only when told to.
class SilentServer
{
public:
    SilentServer()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(fd_, 8) != 0
            || ::getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer()
    {
        for (const int fd : {fd_, client_})
            if (fd >= 0)
                ::close(fd);
    }
    int port() const { return port_; }
    // Whether a client connected (it waits for the greeting now).
    bool connected()
    {
        if (client_ < 0)
            client_ = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        return client_ >= 0;
    }
    // Greets the client, then reads what it sends until it closes its side or `ms` pass.
    struct Heard {
        QByteArray bytes;
        bool closed = false;
    };
    Heard greetAndListen(int ms) const
    {
        const QByteArray greeting = "220 hola\r\n";
        (void)::send(client_, greeting.constData(), size_t(greeting.size()), MSG_NOSIGNAL);
        Heard heard;
        QElapsedTimer clock;
        clock.start();
        while (!heard.closed && clock.elapsed() < ms) {
            pollfd p{client_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            char buffer[512];
            const ssize_t got = ::recv(client_, buffer, sizeof buffer, 0);
            if (got > 0)
                heard.bytes.append(buffer, got);
            else if (got == 0 || (errno != EAGAIN && errno != EINTR))
                heard.closed = true;
        }
        return heard;
    }

private:
    int fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    int client_ = -1;
    int port_ = 0;
};

// The real client, counting the connects that returned.
class CountingFTPClient : public FTPClient
{
public:
    using FTPClient::FTPClient;
    void connect(std::stop_token stop = {}) override
    {
        const auto ended = qScopeGuard([this] { ++connectsEnded; });
        FTPClient::connect(std::move(stop));
    }
    std::atomic<int> connectsEnded = 0;
};

// The first connection to a site whose server has not greeted it yet, cancelled where it shows
// (a folder's listing, a file's open), over each protocol: the site is no longer busy, the
// connection ends at once, and when the server greets it afterwards nothing logs in.
TEST_F(RemoteManagerFTP, ACancelledFirstConnectionEndsAndNeverLogsIn)
{
    enum class Wait { folder, open };
    std::vector<std::shared_ptr<CountingFTPClient>> made;
    manager.setClientFactory([&made](const RemoteSite &s, const std::optional<QString> &) {
        auto client = std::make_shared<CountingFTPClient>(s);
        client->setPassword(FTPTesting::password);
        made.push_back(client);
        return client;
    });
    for (const Server server : {Server::plain, Server::explicitTLS, Server::implicitTLS}) {
        for (const Wait wait : {Wait::folder, Wait::open}) {
            SCOPED_TRACE(QStringLiteral("server %1, wait %2").arg(int(server)).arg(int(wait)).toStdString());
            SilentServer silent;
            ASSERT_GT(silent.port(), 0);
            RemoteSite site = FTPTesting::site(server);
            site.port = silent.port();
            sites.save(site);
            made.clear();
            RemoteBrowser browser(manager, sites, *ws, prefs);
            const QString file = QStringLiteral("/a.txt");
            if (wait == Wait::folder)
                browser.open(site, std::nullopt);
            else
                manager.openFile(site.id, file);
            ASSERT_TRUE(waitUntil([&] { return silent.connected(); }));
            EXPECT_TRUE(manager.busy().contains(site.id));
            ASSERT_EQ(made.size(), 1u);
            if (wait == Wait::folder) {
                browser.cancel(nullptr);
                EXPECT_EQ(browser.status(), std::optional<QString>("Se canceló el listado de " + TestSupport::named("/") + "."));
            } else {
                manager.cancelOpen({site.id, file});
                EXPECT_FALSE(manager.opening({site.id, file}));
            }
            EXPECT_TRUE(waitUntil([&] { return !manager.busy().contains(site.id); }, 5000));
            // Well before libcurl's own limits on the server's greeting would end it.
            EXPECT_TRUE(waitUntil([&] { return made[0]->connectsEnded == 1; }, 5000));

            const SilentServer::Heard heard = silent.greetAndListen(5000);
            EXPECT_TRUE(heard.closed);
            EXPECT_FALSE(heard.bytes.contains("USER")) << heard.bytes.toStdString();
            flushEvents();
            EXPECT_FALSE(manager.connected().contains(site.id));
            EXPECT_TRUE(ws->documents().empty());
            manager.disconnectAll();
            sites.remove(site);
        }
    }
}

}
