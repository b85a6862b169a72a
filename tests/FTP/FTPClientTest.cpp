// The client against real servers: logins, modes, messages of real failures, the requests it
// makes, refused paths, cancelling and closing during transfers, listings that never end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FTPServer.h"
#include "Platform/Keychain.h"
#include "Remote/FTPClient.h"
#include "Remote/ListingBounds.h"
#include "Remote/RemoteTesting.h"
#include "support/TestEnvironment.h"

namespace {

using FTPTesting::Server;
using RemoteTesting::errorOf;
using RemoteTesting::offMain;

// Exercises FTPClient against local test servers whose files lie in a folder the tests can also
// reach directly, so a test can plant a file or inspect what an upload left. Clients connect by
// themselves on the first request, so many tests never call connect(). Failures are compared as
// text through errorOf, which yields "no error" when nothing was thrown. A CommandLog shows what a
// server received since the log was created, so where it is created decides which requests a check
// covers.
std::unique_ptr<FTPClient> client(Server server, const QString &user = QStringLiteral("ana"),
                                  const QString &password = FTPTesting::password)
{
    auto c = std::make_unique<FTPClient>(FTPTesting::site(server, user));
    c->setPassword(password);
    return c;
}

// Writes straight into the served folder without FTP. A failed ASSERT here leaves only this
// helper, not the calling test.
void putLocal(const QString &remotePath, const QByteArray &bytes)
{
    QFile file(FTPTesting::servedRoot() + remotePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Finds a port with no listener by letting the system assign a free one, noting its number and
// closing the socket again.
int closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The braces zero every field, and port 0 asks bind to pick a free port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    // The socket address holds the port in network byte order, while a site takes a plain number.
    return ntohs(address.sin_port);
}

TEST(FTPClientTest, RealFailuresGiveTheirMessages)
{
    const QString scratch = FTPTesting::scratchFolder();
    putLocal(scratch + "/kept", "x");

    auto wrongPassword = client(Server::plain, "ana", "mala");
    EXPECT_EQ(errorOf([&] { wrongPassword->connect(); }), "Usuario o contraseña incorrectos en 127.0.0.1.");
    EXPECT_FALSE(wrongPassword->isConnected());

    auto ana = client(Server::plain);
    // No connect() before it: the read logs in first, and its 550 is about the file, not the
    // login.
    const QString missing = errorOf([&] { ana->read(scratch + "/missing"); });
    EXPECT_TRUE(missing.startsWith("No existe el archivo o la carpeta. 550 ")) << missing.toStdString();
    EXPECT_TRUE(missing.endsWith(" (" + TestSupport::named(scratch + "/missing") + ")")) << missing.toStdString();
    // A first request that fails leaves the client unconnected, whereas a successful list()
    // elsewhere in these tests makes isConnected() true.
    EXPECT_FALSE(ana->isConnected());

    auto reader = client(Server::plain, "lector", FTPTesting::readerPassword);
    // This user may log in but not change modes. The message opens with the server's own reply,
    // without the client's sentence that a missing file gets.
    const QString chmod = errorOf([&] { reader->chmod(scratch + "/kept", 0600); });
    EXPECT_TRUE(chmod.startsWith("550 ")) << chmod.toStdString();

    RemoteSite strict = FTPTesting::site(Server::explicitTLS);
    // Turns certificate checking on, which the test server's certificate does not pass; the site
    // is built by hand because client() offers no such choice.
    strict.ignoreCertificate = false;
    FTPClient checking(strict);
    checking.setPassword(FTPTesting::password);
    EXPECT_EQ(errorOf([&] { checking.connect(); }),
              "El certificado TLS de 127.0.0.1 no es válido. Si confiás en el servidor, activá «Aceptar certificados "
              "no válidos».");

    RemoteSite tlsOnPlain = FTPTesting::site(Server::plain);
    // Asks for TLS on the port of the server that speaks only plain FTP, so the connection
    // succeeds and the upgrade is what fails.
    tlsOnPlain.proto = RemoteProtocol::ftps;
    FTPClient noTLS(tlsOnPlain);
    noTLS.setPassword(FTPTesting::password);
    EXPECT_EQ(errorOf([&] { noTLS.connect(); }), "El servidor no admite FTPS (TLS). Probá con FTP simple.");

    RemoteSite closed = FTPTesting::site(Server::plain);
    closed.port = closedPort();
    FTPClient nobody(closed);
    EXPECT_EQ(errorOf([&] { nobody.connect(); }), QString("No se pudo conectar con 127.0.0.1:%1.").arg(closed.port));

    // A host that fails validation never reaches libcurl.
    RemoteSite bad = FTPTesting::site(Server::plain);
    // In a URL the slash would end the host and turn the rest into a path.
    bad.host = "127.0.0.1/x@evil";
    FTPClient refused(bad);
    EXPECT_EQ(errorOf([&] { refused.connect(); }), RemoteValidation::hostError(bad.host));
}

TEST(FTPClientTest, LogsInActivePassiveAndAnonymous)
{
    const QString scratch = FTPTesting::scratchFolder();
    // Both rounds write the same path, so only one file is left for the guest's listing below.
    for (bool passive : {true, false}) {
        SCOPED_TRACE(passive);
        RemoteSite site = FTPTesting::site(Server::plain);
        site.passive = passive;
        FTPClient c(site);
        c.setPassword(FTPTesting::password);
        FTPTesting::CommandLog log;
        const QByteArray bytes = RemoteTesting::randomBytes(200000, passive);
        offMain([&] { c.write(bytes, scratch + "/mode"); });
        EXPECT_EQ(offMain([&] { return c.read(scratch + "/mode"); }), bytes);
        // EPSV and PASV open passive data connections, EPRT and PORT active ones.
        const QStringList modes = log.commands("plain", {"EPSV", "PASV", "EPRT", "PORT"});
        // Without any command the loop below would check nothing and still pass.
        ASSERT_FALSE(modes.isEmpty());
        for (const QString &mode : modes)
            EXPECT_EQ(mode.startsWith("EPSV") || mode.startsWith("PASV"), passive) << mode.toStdString();
    }
    // An empty user name stands for an anonymous login, which the client sends as USER anonymous.
    RemoteSite anonymous = FTPTesting::site(Server::plain, QString());
    FTPClient guest(anonymous);
    FTPTesting::CommandLog log;
    // Finding just this one name also shows that the uploads left no temporary file behind.
    EXPECT_EQ(RemoteTesting::names(offMain([&] { return guest.list(scratch); })), QStringList({"mode"}));
    EXPECT_TRUE(log.commands("plain", {"USER"}).contains("USER anonymous"));
    // The guest may read but not write; any error will do, since the wording is not the point
    // here.
    EXPECT_NE(errorOf([&] { guest.write("x", scratch + "/other"); }), "no error");
}

TEST(FTPClientTest, PasswordComesFromTheKeyringOnce)
{
    RemoteSite site = FTPTesting::site(Server::plain);
    // With this set and no setPassword() call, the client looks the password up in the keyring.
    site.savePassword = true;
    Keychain::set(FTPTesting::password, site.keychainAccount());
    FTPClient c(site);
    offMain([&] { c.connect(); });
    EXPECT_TRUE(c.isConnected());
    // Read once and kept: a changed item does not reach this client.
    Keychain::set(QStringLiteral("otra"), site.keychainAccount());
    // Closing forces a new login, which succeeds only with the password kept from the first one,
    // as the keyring now holds another.
    c.close();
    EXPECT_EQ(offMain([&] { return c.list("/"); }).empty(), false);
    // An empty optional clears the item, so it does not outlive the test.
    Keychain::set(std::nullopt, site.keychainAccount());

    // A password with a line break would smuggle a command after PASS.
    FTPClient smuggling(FTPTesting::site(Server::plain));
    smuggling.setPassword(QStringLiteral("x\r\nDELE /kept"));
    FTPTesting::CommandLog log;
    EXPECT_EQ(errorOf([&] { smuggling.connect(); }), "La contraseña tiene caracteres no válidos.");
    // The log is asked for any command at all: not even USER may go out before the password is
    // refused.
    EXPECT_TRUE(log.commands().isEmpty());
}

TEST(FTPClientTest, TimesOfStatAndListingsAreTheFilesOwn)
{
    const QString scratch = FTPTesting::scratchFolder();
    putLocal(scratch + "/dated", "12345");
    const QString local = FTPTesting::servedRoot() + scratch + "/dated";
    QFile file(local);
    // ReadWrite keeps the five bytes, where WriteOnly would truncate the file and break the size
    // checks.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Recent, so LIST shows the time of day too.
    const QDateTime when(QDate::currentDate().addDays(-2), QTime(12, 9, 10), Qt::UTC);
    // Shortly after noon UTC, so a server clock up to eleven hours away still shows the same date,
    // which is all the LIST branch compares.
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    file.close();
    for (Server server : {Server::plain, Server::noMLSD}) {
        auto c = client(server);
        // stat() gives the exact second on both servers, even where the listing cannot.
        const auto info = offMain([&] { return c->stat(scratch + "/dated"); });
        ASSERT_TRUE(info);
        EXPECT_EQ(info->modified, when);
        EXPECT_EQ(info->size, 5u);
        // stat() reports no permissions, so callers must cope with an empty value.
        EXPECT_FALSE(info->permissions);
        const auto entries = offMain([&] { return c->list(scratch); });
        // Fatal, because the lines below index the first entry.
        ASSERT_EQ(entries.size(), 1u);
        ASSERT_TRUE(entries[0].modified);
        // MLSD gives the second in UTC; LIST the minute as the server's clock shows it.
        if (server == Server::plain)
            EXPECT_EQ(entries[0].modified, when);
        else
            EXPECT_EQ(entries[0].modified->date(), when.date());
        EXPECT_EQ(entries[0].size, 5u);
    }
}

TEST(FTPClientTest, ConnectAndHomeAskOnceAndMLSDFallsBackForGood)
{
    auto plain = client(Server::plain);
    FTPTesting::CommandLog log;
    offMain([&] { plain->connect(); });
    EXPECT_EQ(log.commands("plain", {"USER"}), QStringList({"USER ana"}));
    // A new log leaves out the login above, so it stays empty only if connect() and home() send
    // nothing more.
    FTPTesting::CommandLog again;
    offMain([&] { plain->connect(); });
    EXPECT_EQ(offMain([&] { return plain->home(); }), "/");
    EXPECT_TRUE(again.commands().isEmpty());

    const QString scratch = FTPTesting::scratchFolder();
    putLocal(scratch + "/one", "1");
    auto listOnly = client(Server::noMLSD);
    FTPTesting::CommandLog lists;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(RemoteTesting::names(offMain([&] { return listOnly->list(scratch); })), QStringList({"one"}));
    // Ends the connection but not what the client learned about the server: the next list() goes
    // straight to LIST.
    listOnly->close();
    EXPECT_EQ(RemoteTesting::names(offMain([&] { return listOnly->list(scratch); })), QStringList({"one"}));
    // Three listings make four commands: the first tries MLSD, is refused and repeats with LIST
    // -a, and the other two send LIST -a alone.
    EXPECT_EQ(lists.commands("nomlsd", {"MLSD", "LIST"}), QStringList({"MLSD", "LIST -a", "LIST -a", "LIST -a"}));
    EXPECT_TRUE(listOnly->isConnected());
}

TEST(FTPClientTest, PathsWithLineBreaksOrNulSendNothing)
{
    auto c = client(Server::plain);
    // Logged in beforehand, so login commands cannot appear in the logs below and an empty log
    // means the path was refused locally.
    offMain([&] { c->connect(); });
    const QString message = "La ruta tiene caracteres no válidos (saltos de línea o caracteres nulos).";
    // The null character is appended as a QChar because a string literal would end at it.
    for (const QString &path : {QString("/a\r\nDELE /b"), QString("/a\nb"), QString("/a\rb"), QString("/a") + QChar(0)}) {
        FTPTesting::CommandLog log;
        EXPECT_EQ(errorOf([&] { c->mkdir(path); }), message);
        EXPECT_EQ(errorOf([&] { c->remove(path, false); }), message);
        EXPECT_EQ(errorOf([&] { c->remove(path, true); }), message);
        // Both ends of a rename are checked, each with a valid path on the other side.
        EXPECT_EQ(errorOf([&] { c->rename("/ok", path); }), message);
        EXPECT_EQ(errorOf([&] { c->rename(path, "/ok"); }), message);
        EXPECT_EQ(errorOf([&] { c->chmod(path, 0644); }), message);
        EXPECT_EQ(errorOf([&] { c->read(path); }), message);
        EXPECT_EQ(errorOf([&] { c->write("x", path); }), message);
        EXPECT_EQ(errorOf([&] { c->list(path); }), message);
        // Unlike the calls above, stat() does not throw for such a path but returns an empty
        // optional.
        EXPECT_FALSE(offMain([&] { return c->stat(path); }));
        EXPECT_TRUE(log.commands().isEmpty()) << log.commands().join(" | ").toStdString();
    }
}

TEST(FTPClientTest, CancellingStopsADownloadAndClosingLetsOneFinish)
{
    const QString scratch = FTPTesting::scratchFolder();
    // 48 MiB, large enough for the stop or the close() to arrive while data is still flowing.
    const QByteArray big = RemoteTesting::randomBytes(48 * 1024 * 1024, 7);
    putLocal(scratch + "/big", big);
    auto c = client(Server::plain);

    std::stop_source stop;
    quint64 seen = 0;
    EXPECT_THROW(offMain([&] {
                     // Asks for the stop from inside the progress callback, which proves the
                     // transfer had begun.
                     c->read(scratch + "/big", [&](quint64 n) {
                         seen = n;
                         stop.request_stop();
                     }, stop.get_token());
                 }),
                 RemoteCancelled);
    // The last reported count must fall short of the file, or the download ran to its end despite
    // the stop.
    EXPECT_LT(seen, quint64(big.size()));
    // The same client must still work after a cancelled transfer.
    EXPECT_EQ(offMain([&] { return c->read(scratch + "/big"); }).size(), big.size());

    // close() queues behind the running download, which ends whole.
    std::atomic<bool> started{false};
    QByteArray got;
    // Progress sets the flag, so the close() below is issued during the transfer and not before
    // it.
    std::thread reading([&] { got = c->read(scratch + "/big", [&](quint64) { started = true; }); });
    while (!started)
        std::this_thread::yield();
    c->close();
    // The bytes belong to the other thread until it is joined.
    reading.join();
    // Compared inside EXPECT_TRUE so that a failure does not print 48 MiB.
    EXPECT_TRUE(got == big);
    EXPECT_EQ(offMain([&] { return c->stat(scratch + "/big"); })->size, quint64(big.size()));
}

TEST(FTPClientTest, ListingsThatNeverEndStopAtACapOrWhenStopped)
{
    const QString scratch = FTPTesting::scratchFolder();
    // The folder's name selects how the hostile server misbehaves; listing their parent is
    // answered normally.
    for (const char *name : {"endless-line", "endless-lines", "stalling"})
        ASSERT_TRUE(QDir().mkpath(FTPTesting::servedRoot() + scratch + '/' + name));
    const QStringList folders{"endless-line", "endless-lines", "stalling"};

    // Past a cap the listing ends with its message, and MLSD stays in use.
    ListingLimits fewEntries;
    fewEntries.entries = 1000;
    ListingLimits fewBytes;
    // 1 << 20 is 1048576 bytes, the 1 MiB named in the expected message.
    fewBytes.bytes = 1 << 20;
    // The first case keeps the default limits, so its 64 KiB cap on a single entry applies without
    // being set.
    const struct {
        const char *folder;
        ListingLimits limits;
        QString why;
    } cases[] = {
        {"endless-line", {}, "el servidor envió una entrada de más de 64 KiB."},
        {"endless-lines", fewEntries, QString("tiene más de %1 elementos.").arg(QLocale().toString(1000))},
        {"endless-lines", fewBytes, "supera los 1 MiB."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        auto ftp = client(Server::hostile);
        ftp->setListingLimits(c.limits);
        FTPTesting::CommandLog log;
        const QString path = scratch + '/' + c.folder;
        EXPECT_EQ(errorOf([&] { ftp->list(path); }), "El listado de " + TestSupport::named(path) + " se detuvo: " + c.why);
        // Listing the parent shows that the client recovers after breaking off a listing.
        EXPECT_EQ(RemoteTesting::names(offMain([&] { return ftp->list(scratch); })), folders);
        // One MLSD for each of the two listings and no LIST: hitting a cap must not be mistaken
        // for a server without MLSD.
        EXPECT_EQ(log.commands("hostile", {"MLSD", "LIST"}), QStringList({"MLSD", "MLSD"}));
    }

    // A listing the server stops sending ends when its caller stops it, or at close().
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing);
        auto ftp = client(Server::hostile);
        FTPTesting::CommandLog log;
        std::stop_source stop;
        // An exception leaving the thread's function would terminate the program, so it is carried
        // over to be examined here.
        std::exception_ptr thrown;
        std::thread listing([&] {
            try {
                ftp->list(scratch + "/stalling", stop.get_token());
            } catch (...) {
                thrown = std::current_exception();
            }
        });
        // Waits up to 20 seconds (4000 times 5 ms) for the server to receive MLSD, so the stop or
        // close() meets a listing already under way.
        for (int i = 0; i < 4000 && log.commands("hostile", {"MLSD"}).isEmpty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (closing)
            ftp->close();
        else
            stop.request_stop();
        // Joined before thrown is read, since the other thread writes it.
        listing.join();
        // Closing looks the same to the caller as a stop: both end in RemoteCancelled.
        EXPECT_THROW(std::rethrow_exception(thrown), RemoteCancelled);
        // After close() this needs a new connection, which the client opens by itself.
        EXPECT_EQ(RemoteTesting::names(offMain([&] { return ftp->list(scratch); })), folders);
    }
}

TEST(FTPClientTest, UploadsOverTLSAreNeverTruncatedSilently)
{
    // Over TLS 1.3 libcurl's close of a data connection may reach the server as a reset that
    // drops the end of an upload while the server still answers 226. Such an upload fails naming
    // what the server kept of the temporary file, and the file it was to replace stays whole.
    const QString scratch = FTPTesting::scratchFolder();
    auto c = client(Server::tls13);
    // One byte over 512 KiB, so the content does not end on a power-of-two boundary.
    const QByteArray bytes = RemoteTesting::randomBytes(524289, 13);
    // Captures how many bytes the server kept and the path the user asked for.
    const QRegularExpression shortfall("^Falló la subida: el servidor guardó (\\d+) de 524289 bytes\\. \\((.+)\\)$");
    QStringList names;
    // Repeated because the cut does not happen each time; either outcome is accepted as long as it
    // is reported truthfully.
    for (int i = 0; i < 8; ++i) {
        const QString path = scratch + QString("/up%1").arg(i);
        QFile served(FTPTesting::servedRoot() + path);
        ASSERT_TRUE(served.open(QIODevice::WriteOnly));
        // Old content in place beforehand reveals whether a failed upload touched the file it was
        // to replace.
        served.write("old");
        served.close();
        names << path.mid(scratch.size() + 1);
        const QString error = errorOf([&] { c->write(bytes, path); });
        ASSERT_TRUE(served.open(QIODevice::ReadOnly));
        const QByteArray stored = served.readAll();
        served.close();
        if (error == "no error") {
            // A reported success must mean that all the bytes arrived.
            EXPECT_TRUE(stored == bytes);
            continue;
        }
        const QRegularExpressionMatch m = shortfall.match(error);
        ASSERT_TRUE(m.hasMatch()) << error.toStdString();
        EXPECT_LT(m.captured(1).toLongLong(), bytes.size());
        // The message names the requested path, not the temporary file that was measured.
        EXPECT_EQ(m.captured(2), path);
        EXPECT_EQ(stored, "old");
    }
    // Hidden files are included so that a leftover temporary file would show up; sorting by name
    // gives up0 to up7, the order in which names was filled.
    EXPECT_EQ(QDir(FTPTesting::servedRoot() + scratch).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
}

TEST(FTPClientTest, ImplicitTLSBrowsesAndEdits)
{
    const QString scratch = FTPTesting::scratchFolder();
    auto c = client(Server::implicitTLS);
    offMain([&] {
        c->connect();
        c->write("hola", scratch + "/a.txt");
        c->rename(scratch + "/a.txt", scratch + "/b.txt");
        c->chmod(scratch + "/b.txt", 0600);
        c->mkdir(scratch + "/sub");
    });
    const auto entries = offMain([&] { return c->list(scratch); });
    // The folder comes before the file although b sorts before s.
    ASSERT_EQ(RemoteTesting::names(entries), QStringList({"sub", "b.txt"}));
    struct stat local;
    ASSERT_EQ(::stat(QFile::encodeName(FTPTesting::servedRoot() + scratch + "/b.txt").constData(), &local), 0);
    // The mask drops the file type bits, leaving the permissions that chmod() set on disk.
    EXPECT_EQ(local.st_mode & 0777, 0600u);
    EXPECT_EQ(offMain([&] { return c->read(scratch + "/b.txt"); }), "hola");
    offMain([&] { c->remove(scratch + "/b.txt", false); });
    // For a path that no longer exists stat() gives an empty optional instead of an error.
    EXPECT_FALSE(offMain([&] { return c->stat(scratch + "/b.txt"); }));

    RemoteSite strict = FTPTesting::site(Server::implicitTLS);
    // Implicit TLS must check the certificate just as the explicit kind does when the site does
    // not accept invalid ones.
    strict.ignoreCertificate = false;
    FTPClient checking(strict);
    checking.setPassword(FTPTesting::password);
    EXPECT_TRUE(errorOf([&] { checking.connect(); }).startsWith("El certificado TLS de 127.0.0.1 no es válido."));
}

}
