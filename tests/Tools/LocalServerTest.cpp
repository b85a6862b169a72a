// The local PHP server against the real `php -S` on loopback, and the addresses it opens.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <QScopeGuard>

#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "Settings/Preferences.h"
#include "App/RunHooks.h"
#include "Tools/RunServices.h"
#include "Editor/EditorDocument.h"
#include "Platform/Beep.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"
#include "Remote/RemoteSite.h"
#include "Remote/RemoteSiteStore.h"
#include "Syntax/Languages.h"
#include "Tools/LocalServer.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"
#include "support/EventLoop.h"
#include "support/WorkspaceFiles.h"
#include "support/TestEnvironment.h"

namespace {

// Listens on 127.0.0.1:port, as another program holding it would.
std::unique_ptr<QTcpServer> hold(quint16 port)
{
    // The port stays taken for as long as the caller keeps the returned pointer. A failed listen
    // is recorded with the port number but does not end the test, and a server that holds nothing
    // is returned.
    auto server = std::make_unique<QTcpServer>();
    EXPECT_TRUE(server->listen(QHostAddress::LocalHost, port)) << port;
    return server;
}

// The first port the kernel hands out to outgoing connections and to bind(0).
int ephemeralLow()
{
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    // The file holds two numbers parted by white space, which simplified() turns into one space:
    // "32768 60999" gives 32768. A file that cannot be opened or parsed gives 0, and 32768 is then
    // used instead.
    const int low = range.open(QIODevice::ReadOnly) ? range.readAll().simplified().split(' ').value(0).toInt() : 0;
    return low > 0 ? low : 32768;
}

// A run of `count` ports free right now, away from the ones the program itself prefers. Below
// the kernel's own range: there any connection of a busy machine (the readiness check's
// included) could take a port between this check and the interpreter's bind.
quint16 freeRun(int count)
{
    // The upper bound is exclusive, so the whole run ends below the kernel's range: with 32768 and
    // a count of 40, below is 32728, the highest base 32727 and its last port 32766.
    const int below = ephemeralLow() - count;
    for (int attempt = 0; attempt < 200; ++attempt) {
        // When fewer than about a thousand bases would be left under the kernel's range, ports
        // from 20000 up are drawn instead, which may lie inside that range.
        const auto base = quint16(below > 11000 ? QRandomGenerator::global()->bounded(10000, below)
                                                : QRandomGenerator::global()->bounded(20000, 60000));
        // Keeps the whole run bound at once while it is checked. The vector dies at the end of
        // each attempt, on return too, so the ports are free again when the caller gets the base.
        std::vector<std::unique_ptr<QTcpServer>> probes;
        for (int i = 0; i < count; ++i) {
            auto probe = std::make_unique<QTcpServer>();
            // A port that is taken leaves the vector short of count, and the next attempt draws
            // another base.
            if (!probe->listen(QHostAddress::LocalHost, quint16(base + i)))
                break;
            probes.push_back(std::move(probe));
        }
        if (int(probes.size()) == count)
            return base;
    }
    ADD_FAILURE() << "no free ports";
    return 0;
}

// Blocks for up to two seconds and drops the connection on return. The PHP server logs such a
// connection as " Accepted", which a test below counts, so an added call there changes its result.
bool accepts(const QUrl &url)
{
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    return socket.waitForConnected(2000);
}

// Gives each test its own folder, settings, workspace and server. The members are built in the
// order they are declared, and that order matters: the settings and the site list live in the
// folder, and the server refers to the workspace and the sites, so it has to come last.
class LocalServerTest : public ::testing::Test
{
protected:
    LocalServerTest()
        : store(dir.filePath("defaults.conf")), prefs(store), ws(std::make_unique<Workspace>(store, prefs)),
          sites(dir.filePath("sites.json")), server(*ws, sites)
    {
        // Ports of this run only: other programs may hold the usual ones.
        const quint16 base = freeRun(40);
        // First port, last port and fallback. The fallback is the last of the 40, so even the port
        // that is handed out untested belongs to this run.
        server.ports = {base, quint16(base + 39), quint16(base + 39)};
        server.phpPath = [] { return std::optional<QString>(QStringLiteral("/usr/bin/php")); };
        // A busy machine can take seconds to start the interpreter; a page opened before it
        // listens would be no test of waiting for it.
        server.listenLimitMs = browseLimitMs;
    }
    // The body runs before any member is destroyed, so the child is stopped while the workspace
    // and its folder still exist.
    ~LocalServerTest() override { server.stop(); }

    QString write(const QString &relative, const QByteArray &bytes) { return TestSupport::writeFile(dir.path(), relative, bytes); }

    std::shared_ptr<EditorDocument> open(DocOrigin origin, const char *language, const QString &text = QStringLiteral("x"))
    {
        return TestSupport::addDocument(*ws, origin, language, text);
    }

    // Counts lines, not occurrences: a line that contains the text twice adds one. The comparison
    // is case sensitive.
    int logged(const QString &part) const
    {
        int n = 0;
        for (const OutputLine &line : ws->output())
            n += line.text.contains(part);
        return n;
    }

    // Opens the document and waits for the page the browser gets; none when nothing opened.
    std::optional<QUrl> browse(EditorDocument &doc)
    {
        std::optional<QUrl> opened;
        // Connected before the call, so an address announced from within openInBrowser() is caught
        // as well.
        const auto c = QObject::connect(&server, &LocalServer::opened, [&](const QUrl &url) { opened = url; });
        server.openInBrowser(doc);
        // Ends early when the server is no longer running, so a child that dies does not cost the
        // full wait. The extra five seconds let the server's own limit run out first.
        TestSupport::waitUntil([&] { return opened.has_value() || !server.isRunning(); }, browseLimitMs + 5000);
        // The lambda writes to a local variable, so it must not outlive this call.
        QObject::disconnect(c);
        return opened;
    }

    // Serves both as the server's limit for the child to start listening and as the base of the
    // wait in browse().
    static constexpr int browseLimitMs = 60000;
    QTemporaryDir dir;
    UserDefaults store;
    Preferences prefs;
    std::unique_ptr<Workspace> ws;
    RemoteSiteStore sites;
    LocalServer server;
};

}

TEST(LocalServerPorts, FirstBindablePortElseTheFallbackUntested)
{
    // The search covers base to base + 2. The fallback, 9, lies outside it and is not bound by the
    // test, so getting it back shows that the search found nothing.
    const quint16 base = freeRun(3);
    const LocalServer::Ports ports{base, quint16(base + 2), 9};
    EXPECT_EQ(LocalServer::freePort(ports), base);
    {
        const auto a = hold(base), b = hold(quint16(base + 1));
        EXPECT_EQ(LocalServer::freePort(ports), base + 2);
        const auto c = hold(quint16(base + 2));
        EXPECT_EQ(LocalServer::freePort(ports), 9);
    }
    EXPECT_EQ(LocalServer::freePort(ports), base) << "the probe keeps nothing bound";
}

TEST(LocalServerAddresses, RemoteDocumentsOpenAtTheSiteAddress)
{
    struct Case {
        const char *webURL, *folder, *path;
        const char *expected; // empty: nothing opens
    };
    // In the first row the folder is taken off the path, which leaves /shop/cart.php to append to
    // the address; a closing slash on either the address or the folder changes nothing. A path
    // outside the folder is appended whole. The last three rows yield no address: an empty one,
    // one that does not parse and one with a fragment.
    const Case cases[] = {
        {"https://shop.example/", "/var/www/html", "/var/www/html/shop/cart.php", "https://shop.example/shop/cart.php"},
        {"https://shop.example", "/var/www/html", "/var/www/html/shop/cart.php", "https://shop.example/shop/cart.php"},
        {"https://shop.example", "/var/www/html/", "/var/www/html/shop/cart.php", "https://shop.example/shop/cart.php"},
        {"https://shop.example", "/var/www/html", "/var/www/html", "https://shop.example/"},
        {"https://shop.example", "/srv", "/var/www/index.php", "https://shop.example/var/www/index.php"},
        // Only a whole folder name is the site's folder.
        {"https://shop.example", "/var/www", "/var/www2/index.php", "https://shop.example/var/www2/index.php"},
        {"https://shop.example/base/", "", "/a b.php", "https://shop.example/base/a%20b.php"},
        {"", "/var/www", "/var/www/index.php", ""},
        {"http://[bad", "/var/www", "/var/www/index.php", ""},
        {"https://shop.example/x#frag", "", "/index.php", ""},
    };
    for (const Case &c : cases) {
        RemoteSite site;
        site.webURL = QString::fromUtf8(c.webURL);
        site.remotePath = QString::fromUtf8(c.folder);
        const auto url = LocalServer::remoteAddress(site, QString::fromUtf8(c.path));
        // No address compares as an empty string, which matches the rows that open nothing. Full
        // encoding keeps %20 in the text, where the default form would show a space.
        EXPECT_EQ(url ? url->toString(QUrl::FullyEncoded) : QString(), QString::fromUtf8(c.expected)) << c.webURL << " " << c.path;
    }
}

TEST(LocalServerAddresses, ServedPagesAreRelativeToTheRoot)
{
    const QUrl base(QStringLiteral("http://127.0.0.1:8082/"));
    EXPECT_EQ(LocalServer::pageAddress(base, "/p", "/p/blog/index.php").toString(), "http://127.0.0.1:8082/blog/index.php");
    EXPECT_EQ(LocalServer::pageAddress(base, "/p/blog", "/p/blog/index.php").toString(), "http://127.0.0.1:8082/index.php");
    // Left as they are, # would begin a fragment and ? a query, and the server would be asked for
    // another file.
    EXPECT_EQ(LocalServer::pageAddress(base, "/p", "/p/a #1?.php").toString(QUrl::FullyEncoded),
              "http://127.0.0.1:8082/a%20%231%3F.php");
}

TEST_F(LocalServerTest, OneChildPerRootAndARestartForAnother)
{
    const QString first = QFileInfo(write("one/index.php", "<?php echo 1;")).path();
    const QString second = QFileInfo(write("two/index.php", "<?php echo 2;")).path();
    const auto url = server.start(first);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->host(), "127.0.0.1");
    EXPECT_EQ(url->path(), "/");
    EXPECT_GE(url->port(), server.ports.first);
    // The same root gives back the same address, and the count of one below shows that the second
    // call logged no new start.
    EXPECT_EQ(server.start(first), url);
    EXPECT_EQ(logged("Servidor PHP en " + url->toString() + " (raíz " + TestSupport::named(first) + ")"), 1);

    // The address is returned whether or not the interpreter listens yet, hence the polling.
    // Seeing the first child accept here is also what gives the refusal at the end its meaning.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return accepts(*url); }, 10000));
    const auto other = server.start(second);
    ASSERT_TRUE(other);
    EXPECT_EQ(server.root(), second);
    // One line per root: the repeated start of the first added none.
    EXPECT_EQ(logged("Servidor PHP en "), 2);
    server.stop();
    EXPECT_FALSE(server.url());
    EXPECT_FALSE(server.root());
    EXPECT_FALSE(server.isRunning());
    EXPECT_FALSE(accepts(*url)) << "the first child is gone";
    server.stop(); // stopping twice is harmless
}

TEST_F(LocalServerTest, PhpPagesOpenThroughTheServerOnceItListens)
{
    const QString project = dir.filePath("site");
    ws->addProjectFolder(project);
    const QString inside = write("site/blog/index.php", "<?php echo 'hola';");
    const QString outside = write("loose/blog/index.php", "<?php echo 'suelto';");
    TestSupport::RecordedUrls urls;

    // A file inside a project folder is served from that folder, so /blog stays in the address.
    // The loose file further down is served from its own folder and becomes /index.php, which
    // needs another root and thus a restart.
    auto doc = open(DocOrigin::local(inside), "php", "<?php echo 'hola';");
    const auto page = browse(*doc);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->path(), "/blog/index.php");
    EXPECT_EQ(server.root(), project);
    EXPECT_TRUE(accepts(*page)) << "opened only once listening";
    // Its banner comes through the child's pipe, which may be read only after the connection.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return logged("Development Server") >= 1; }, 10000))
        << "the console reaches the output log";
    // The server logs connections in order: once the test's own is in, the readiness check's
    // would be too, had it not been left out.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return logged(" Accepted") >= 1; }, 10000));
    // The one line is from the accepts() call above, so the test must connect exactly once before
    // this point.
    EXPECT_EQ(logged(" Accepted"), 1) << "the readiness check leaves no lines";

    auto loose = open(DocOrigin::local(outside), "php", "<?php echo 'suelto';");
    const auto loosePage = browse(*loose);
    ASSERT_TRUE(loosePage);
    EXPECT_EQ(loosePage->path(), "/index.php");
    EXPECT_EQ(server.root(), QFileInfo(outside).path());
    // Both pages went out in order, and nothing else was opened in between.
    EXPECT_EQ(urls.urls(), (QList<QUrl>{*page, *loosePage}));
}

TEST_F(LocalServerTest, AChildThatEndsBeforeListeningOpensNothing)
{
    // The one port is bound by another socket (not listening, so nothing answers there): the
    // interpreter cannot listen and ends.
    const quint16 port = freeRun(1);
    // The descriptor is closed on exec, so the interpreter does not inherit it and this process
    // alone holds the port.
    const int taken = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(taken, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    // Keeps the port bound to the end of the test, also when a later ASSERT returns early.
    const auto release = qScopeGuard([taken] { ::close(taken); });
    // With a single port as range and fallback, the server ends up on the taken one whatever its
    // probe finds.
    server.ports = {port, port, port};
    const QString file = write("p/index.php", "<?php echo 1;");
    auto doc = open(DocOrigin::local(file), "php");
    TestSupport::RecordedUrls urls;
    std::vector<std::optional<QUrl>> published;
    WindowServices window;
    RunServices run;
    RunHooks::installServer(server, run, window);
    // Reads the window's address at the moment of each notification, so the list shows what an
    // observer would see and in which order.
    const auto token = NotificationCenter::shared().observe(Notifications::localServerChanged,
                                                            [&](const Notification &) { published.push_back(window.localServerURL()); });

    EXPECT_FALSE(browse(*doc));
    // browse() returns once the child is gone, and the address may be cleared a little later. The
    // outcome of the wait is ignored because the next line checks it.
    TestSupport::waitUntil([&] { return !server.url(); }, 10000);
    EXPECT_FALSE(server.url()) << "a child that ended serves nothing";
    EXPECT_TRUE(urls.urls().isEmpty());
    // One change for the address when the child was started and one for its removal when the child
    // ended.
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0], QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    EXPECT_FALSE(published[1]);
    EXPECT_GE(logged("Failed to listen"), 1);
}

TEST_F(LocalServerTest, MissingOrBrokenInterpreterIsReported)
{
    const QString file = write("p/index.php", "<?php echo 1;");
    auto doc = open(DocOrigin::local(file), "php");
    TestSupport::RecordedUrls urls;
    {
        server.phpPath = [] { return std::optional<QString>(); };
        TestSupport::ScriptedAlerts alerts;
        // The answer has to be queued before the call that raises the alert. Each block has its
        // own recorder, so both expect exactly one question.
        alerts.answer(0);
        server.openInBrowser(*doc);
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].title, "PHP no está instalado");
        EXPECT_TRUE(alerts.asked()[0].message.contains("sudo apt install php-cli"));
    }
    {
        // Here a path is given but nothing exists there, so the failure comes from starting the
        // process and not from looking for PHP.
        server.phpPath = [this] { return std::optional<QString>(dir.filePath("no-such-php")); };
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0);
        EXPECT_FALSE(server.start(dir.path()));
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].title, "No se pudo iniciar el servidor PHP");
        EXPECT_FALSE(alerts.asked()[0].message.isEmpty());
    }
    EXPECT_FALSE(server.url());
    EXPECT_TRUE(urls.urls().isEmpty());
}

TEST_F(LocalServerTest, OtherDocumentsOpenAsFilesOrAtTheirSite)
{
    TestSupport::RecordedUrls urls;
    const QString path = write("page.html", "<p>a</p>");
    auto html = open(DocOrigin::local(path), "html", "<p>a</p>");
    // Replacing an empty range at 0 inserts, so the document now differs from the file on disk.
    html->storage().replace(TextRange(0, 0), QStringLiteral("<h1>b</h1>"));
    // The dirty mark may arrive through the event loop, so it is awaited; otherwise the check
    // after opening could pass without any save.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return html->isDirty(); }));
    server.openInBrowser(*html);
    EXPECT_FALSE(html->isDirty()) << "saved first";
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "<h1>b</h1><p>a</p>");

    // The count runs on across calls, so it is compared with its value from before.
    const int beeps = Beep::count();
    auto untitled = open(DocOrigin::untitled(), "php");
    server.openInBrowser(*untitled);
    EXPECT_EQ(Beep::count(), beeps + 1);

    RemoteSite site;
    site.webURL = QStringLiteral("https://shop.example/");
    site.remotePath = QStringLiteral("/var/www/html");
    // Stored before the document is opened, since the document refers to the site by its id alone.
    sites.save(site);
    auto remote = open(DocOrigin::remote(RemoteRef{site.id, QStringLiteral("/var/www/html/shop/cart.php")}), "php");
    server.openInBrowser(*remote);
    auto unknown = open(DocOrigin::remote(RemoteRef{QUuid::createUuid(), QStringLiteral("/x.php")}), "php");
    server.openInBrowser(*unknown);
    EXPECT_EQ(Beep::count(), beeps + 2) << "a site not stored has no file to open";

    // The untitled document and the one with an unknown site beeped and added no address here.
    EXPECT_EQ(urls.urls(), (QList<QUrl>{QUrl::fromLocalFile(path), QUrl(QStringLiteral("https://shop.example/shop/cart.php"))}));
    // The remote document is PHP too, yet it opens at its site and starts no local server.
    EXPECT_FALSE(server.isRunning());
}
