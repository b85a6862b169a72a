// The SFTP client against a real OpenSSH server on 127.0.0.1: logins through the askpass helper
// and the keyring, ssh's own failures, links (in folder downloads too), cancelled or cut
// transfers and whole-file replacement.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "Platform/Keychain.h"
#include "Remote/RemoteContract.h"
#include "Remote/TransferJobs.h"
#include "SSHServer.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

namespace {

using RemoteTesting::errorOf;
using RemoteTesting::offMain;
using SFTPTesting::SSHServer;

// Checks SFTPClient end to end: the tests prepare files, links and keys directly on disk, run the
// client against the shared server and then look at the disk again to see what was left. That
// works because the server's paths are also local paths. The fixture gives each test its own
// scratch folder and, on request, a connected client. The server is shared, and a passphrase put
// in the keyring stays until it is removed, so tests that store one clear it at their end.
void writeLocal(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes
    // on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readLocal(const QString &path)
{
    // A file that is missing or can't be opened reads as empty bytes, just like an empty file, so
    // callers compare against text that isn't empty.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The client closed from another thread at the upload's first progress report (a
// disconnection); answers the upload's error.
QString errorOfUploadClosedOnTheWay(SFTPClient &client, const QByteArray &bytes, const QString &path)
{
    std::thread closer;
    const QString error = errorOf([&] {
        client.write(bytes, path, [&](quint64) {
            // Progress is reported repeatedly, but the thread is joinable from the first report
            // on, so close() is started once, while write() is still running on its own thread.
            if (!closer.joinable())
                closer = std::thread([&] { client.close(); });
        });
    });
    // Joining needs a started thread, so the upload must be large enough to report progress at
    // least once; the callers send 6 MiB. It also makes sure close() has returned before the
    // client is used again or destroyed.
    closer.join();
    return error;
}

class SFTPServer : public ::testing::Test
{
protected:
    SFTPServer() : server(SSHServer::shared()), dir(server.folder() + QStringLiteral("/test-XXXXXX")) {}
    // offMain passes on what its function throws, so a refused connection fails the test here and
    // no unconnected client is returned.
    std::unique_ptr<SFTPClient> connected(int port)
    {
        auto client = std::make_unique<SFTPClient>(server.site(port), server.ssh());
        offMain([&] { client->connect(); });
        return client;
    }
    // Must stay declared before dir, whose path is built from server.folder() during construction.
    SSHServer &server;
    QTemporaryDir dir;
};

// The site and its locked key stay the same throughout and only the keyring entry changes: absent,
// wrong, then right. Each attempt uses a new client, so nothing carries over from a failed login.
TEST_F(SFTPServer, AKeyPassphraseComesFromTheKeyringThroughTheAskpassHelper)
{
    const RemoteSite site = server.site(server.port(), server.lockedKey());
    const QString denied = QStringLiteral("Acceso denegado en 127.0.0.1. Revisá el usuario, la contraseña o la clave.");
    {
        SFTPClient client(site, server.ssh());
        EXPECT_EQ(errorOf([&] { client.connect(); }), denied) << "no passphrase stored";
    }
    Keychain::set(QStringLiteral("not the phrase"), site.keychainAccount());
    {
        SFTPClient client(site, server.ssh());
        EXPECT_EQ(errorOf([&] { client.connect(); }), denied) << "a wrong passphrase";
    }
    Keychain::set(SSHServer::passphrase(), site.keychainAccount());
    SFTPClient client(site, server.ssh());
    offMain([&] { client.connect(); });
    EXPECT_TRUE(client.isConnected());
    EXPECT_TRUE(offMain([&] { return client.stat(dir.path()); }));
    // A connected client connects once.
    offMain([&] { client.connect(); });
    EXPECT_TRUE(client.isConnected());
    // The first case above relies on nothing being stored for this account, so the entry must not
    // outlive the test.
    Keychain::set(std::nullopt, site.keychainAccount());
}

// Through a jump host named in the user's ssh config, the site's secret answers only the site's
// own prompt: the jump host's passphrase prompt (another key, the same phrase) gets nothing, so
// that login fails, while the site's own key behind the same jump opens.
TEST_F(SFTPServer, ThroughAJumpHostTheSecretAnswersOnlyTheSitesOwnPrompt)
{
    const QString knownHosts = dir.filePath("known_hosts");
    // The jump host and the site are the same server on the same port, so this one line vouches
    // for both hops. The bracketed form is how known_hosts writes a host together with its port.
    writeLocal(knownHosts, "[127.0.0.1]:" + QByteArray::number(server.port()) + ' ' + server.hostKey() + '\n');
    const struct {
        const char *what;
        QString jumpKey, siteKey;
        bool connects;
    } cases[] = {
        {"the jump host asks for its key's passphrase", server.lockedKey(), server.plainKey(), false},
        {"the site asks for its key's passphrase", server.plainKey(), server.lockedKey(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString config = server.writeClientConfig(QStringLiteral("jump_config"), knownHosts);
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("Host jump\n    HostName 127.0.0.1\n    Port " + QByteArray::number(server.port()) + "\n    User "
                   + server.user().toUtf8() + "\n    IdentityFile " + QFile::encodeName(c.jumpKey)
                   + "\n    IdentitiesOnly yes\n    StrictHostKeyChecking yes\n"
                     "Host 127.0.0.1\n    ProxyJump jump\n");
        // Closing flushes the added blocks to disk before ssh reads the config.
        file.close();
        const RemoteSite site = server.site(server.port(), c.siteKey);
        // Stored in both cases. In the first one the site's own key needs no phrase, so the only
        // prompt that could receive it is the jump host's, which must not.
        Keychain::set(SSHServer::passphrase(), site.keychainAccount());
        SFTPClient client(site, SSHServer::ssh(config));
        const QString error = errorOf([&] { client.connect(); });
        // The error's wording is not checked, only whether the login worked; the text is printed
        // to explain a mismatch.
        EXPECT_EQ(client.isConnected(), c.connects) << error.toStdString();
        Keychain::set(std::nullopt, site.keychainAccount());
    }
}

// Three different failures: nothing listens on the port, the host key differs from the known one,
// and the server offers no SFTP. Each must reach the user as its own message, not as ssh's raw
// output.
TEST_F(SFTPServer, SshFailuresBecomeMessagesForTheUser)
{
    {
        SFTPClient closed(server.site(SSHServer::freePort()), server.ssh());
        EXPECT_EQ(errorOf([&] { closed.connect(); }), QStringLiteral("127.0.0.1 rechazó la conexión: el puerto no está abierto."));
        EXPECT_FALSE(closed.isConnected());
    }
    {
        // known_hosts holds another key for this host and port.
        const QString known = dir.filePath(QStringLiteral("known_hosts"));
        QTemporaryDir other;
        SSHServer::makeKey(other.filePath(QStringLiteral("k")));
        // A public key file holds type, key and comment, separated by spaces; the first two fields
        // are what a known_hosts line needs after the host.
        const QList<QByteArray> otherKey = readLocal(other.filePath(QStringLiteral("k.pub"))).split(' ');
        writeLocal(known, "[127.0.0.1]:" + QByteArray::number(server.port()) + ' ' + otherKey[0] + ' ' + otherKey[1] + '\n');
        const QString config = server.writeClientConfig(QStringLiteral("changed_config"), known);
        SFTPClient changed(server.site(server.port()), SSHServer::ssh(config));
        // arg() fills both %1 marks at once, so the port appears in the host's name and again in
        // the suggested command.
        EXPECT_EQ(errorOf([&] { changed.connect(); }),
                  QStringLiteral("La huella del servidor [127.0.0.1]:%1 cambió respecto de la guardada en ~/.ssh/known_hosts. "
                                 "Si es un cambio legítimo, quitá la línea vieja con: ssh-keygen -R '[127.0.0.1]:%1'")
                      .arg(server.port()));
    }
    {
        SFTPClient bare(server.site(server.portWithoutSftp()), server.ssh());
        EXPECT_EQ(errorOf([&] { bare.connect(); }), QStringLiteral("El servidor no tiene habilitado SFTP."));
    }
}

TEST_F(SFTPServer, LinksAreListedAsTheKindTheyPointTo)
{
    const QString root = dir.path();
    QDir(root).mkpath(QStringLiteral("target"));
    writeLocal(root + QStringLiteral("/file"), "x");
    // Link targets here are relative, so they are resolved from the folder that holds the link.
    ASSERT_EQ(::symlink("target", QFile::encodeName(root + QStringLiteral("/zlink")).constData()), 0);
    ASSERT_EQ(::symlink("nowhere", QFile::encodeName(root + QStringLiteral("/dangling")).constData()), 0);
    ASSERT_EQ(::symlink("file", QFile::encodeName(root + QStringLiteral("/afile")).constData()), 0);
    auto client = connected(server.port());
    const auto entries = offMain([&] { return client->list(root); });
    QStringList seen;
    for (const RemoteFileInfo &e : entries)
        seen << e.name + (e.isDirectory ? QStringLiteral(" d") : QStringLiteral(" -")) + (e.isSymlink ? u'l' : u'-');
    // Folders come first and each group is sorted by name. So zlink, which leads to a folder,
    // follows target, while the dangling link has no kind to take from its target and is listed
    // among the files.
    EXPECT_EQ(seen, QStringList({"target d-", "zlink dl", "afile -l", "dangling -l", "file --"}));
    // A link to a folder is removed as a link: the folder stays.
    offMain([&] { client->remove(root + QStringLiteral("/zlink"), false); });
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/target")).isDir());
}

// Links that can't be followed must cost only themselves: the download goes on to the end and then
// throws one error that names each of them.
TEST_F(SFTPServer, FolderDownloadsSkipLinksThatLeadNowhereAndTakeTheRest)
{
    const QString root = dir.filePath(QStringLiteral("site"));
    QDir(root).mkpath(QStringLiteral("sub"));
    writeLocal(root + QStringLiteral("/a.txt"), "a");
    writeLocal(root + QStringLiteral("/z.txt"), "z");
    writeLocal(root + QStringLiteral("/sub/b.txt"), "b");
    const auto link = [&](const char *target, const QString &name) {
        ASSERT_EQ(::symlink(target, QFile::encodeName(root + u'/' + name).constData()), 0);
    };
    link("nowhere", QStringLiteral("broken"));
    link("self", QStringLiteral("self"));
    // A cycle of two links, beside the link to itself above: both exist as names, yet following
    // them never reaches a file.
    link("pong", QStringLiteral("ping"));
    link("ping", QStringLiteral("pong"));
    // Resolved from sub, this points to sub/sub/missing, which doesn't exist either.
    link("sub/missing", QStringLiteral("sub/gone"));
    link("a.txt", QStringLiteral("alias"));
    link("sub", QStringLiteral("folder-link"));
    auto client = connected(server.port());

    QTemporaryDir local;
    // Filled in by hand, as a listing of the parent folder would give it.
    RemoteFileInfo folder;
    folder.name = QStringLiteral("site");
    folder.path = root;
    folder.isDirectory = true;
    TransferJobs::Progress progress([](quint64, quint64, const QString &) {});
    const QString why = QStringLiteral("El enlace no lleva a ningún archivo: su destino no existe o forma un ciclo.");
    // The failure inside sub comes first, named by its path relative to the downloaded folder, and
    // then the folder's own in name order. %6 is the reason, repeated for each of the five links.
    EXPECT_EQ(errorOf([&] { TransferJobs::downloadFolder(*client, folder, local.path(), progress, {}); }),
              QStringLiteral("Algunos elementos no se transfirieron; el resto sí: «%1»: %6 «%2»: %6 «%3»: %6 «%4»: %6 «%5»: %6")
                  .arg(TestSupport::named("sub/gone"), TestSupport::named("broken"), TestSupport::named("ping"),
                       TestSupport::named("pong"), TestSupport::named("self"), why));
    const QString copy = local.filePath(QStringLiteral("site"));
    // alias arrives as an ordinary entry with the contents of a.txt. folder-link leads to a real
    // folder, yet it is neither copied nor named in the error above.
    EXPECT_EQ(QDir(copy).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"a.txt", "alias", "sub", "z.txt"}));
    EXPECT_EQ(QDir(copy + QStringLiteral("/sub")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"b.txt"}));
    EXPECT_EQ(readLocal(copy + QStringLiteral("/alias")), QByteArray("a"));
    EXPECT_EQ(readLocal(copy + QStringLiteral("/z.txt")), QByteArray("z"));
    EXPECT_TRUE(client->isConnected());
}

TEST_F(SFTPServer, CancellingOrClosingMidTransferKeepsTheOldFileAndNothingBesideIt)
{
    // Progress comes at most once every 512 KiB, so a file of 6 MiB still has much to go at the
    // first report, and a stop or close made there lands in the middle of the transfer.
    const QByteArray big = RemoteTesting::randomBytes(6 * 1024 * 1024, 9);
    const QString path = dir.filePath(QStringLiteral("big.bin"));
    writeLocal(path, big);
    auto client = connected(server.port());

    std::stop_source stop;
    quint64 seen = 0;
    // Each report overwrites seen, so a read that carried on to the end despite the stop would
    // leave it at the full size and fail the check below.
    auto cancelAtFirstReport = [&](quint64 n) {
        seen = n;
        stop.request_stop();
    };
    EXPECT_THROW(offMain([&] { client->read(path, cancelAtFirstReport, stop.get_token()); }), RemoteCancelled);
    EXPECT_GT(seen, 0u);
    EXPECT_LT(seen, quint64(big.size()));
    EXPECT_TRUE(client->isConnected());

    // Cancelling the upload that replaces a file leaves the old file whole and nothing beside it.
    std::stop_source stopUpload;
    const QByteArray other = RemoteTesting::randomBytes(6 * 1024 * 1024, 10);
    EXPECT_THROW(offMain([&] {
                     client->write(other, path, [&](quint64) { stopUpload.request_stop(); }, stopUpload.get_token());
                 }),
                 RemoteCancelled);
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print megabytes of bytes.
    EXPECT_TRUE(readLocal(path) == big);
    // Hidden is needed to see a leftover, since the temporary file's name starts with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"big.bin"}));

    // The same connection has now had a download and an upload cancelled; late replies to those
    // must not end up in this read.
    EXPECT_TRUE(offMain([&] { return client->read(path); }) == big);

    // Closed mid-upload: the server still deletes the temporary file.
    EXPECT_NE(errorOfUploadClosedOnTheWay(*client, other, path), "no error");
    EXPECT_TRUE(readLocal(path) == big);
    // The client is gone by now and can't wait for the server to clean up, so the folder is polled
    // until only the old file remains.
    EXPECT_TRUE(TestSupport::waitUntil(
        [&] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden) == QStringList({"big.bin"}); }));
}

// Unlike a replacement, a new file is written under its own name, so what a cut upload must not
// leave behind is the target itself.
TEST_F(SFTPServer, ANewFileArrivesWholeOrNotAtAll)
{
    const QByteArray bytes = RemoteTesting::randomBytes(6 * 1024 * 1024, 11);
    const QString path = dir.filePath(QStringLiteral("fresh.bin"));
    auto client = connected(server.port());
    std::stop_source stop;
    EXPECT_THROW(offMain([&] { client->write(bytes, path, [&](quint64) { stop.request_stop(); }, stop.get_token()); }),
                 RemoteCancelled);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());

    // Writes to the name just cancelled: it has to be free again, and the client has to be usable
    // without connecting anew.
    offMain([&] { client->write(bytes, path); });
    EXPECT_TRUE(readLocal(path) == bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList({"fresh.bin"}));

    // Closed mid-upload: the server removes what arrived of a new file.
    const QString other = dir.filePath(QStringLiteral("cut.bin"));
    EXPECT_NE(errorOfUploadClosedOnTheWay(*client, bytes, other), "no error");
    // The removal happens on the server's side after the connection ends, so it may come a little
    // after close() returns.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !QFile::exists(other); }));
}

TEST_F(SFTPServer, ReplacingAFileKeepsItsModeAndWritesThroughLinks)
{
    const QString path = dir.filePath(QStringLiteral("page.php"));
    // 23 bytes, against the 3 of "new" below: writing over them without truncating would leave
    // "new text that is longer".
    writeLocal(path, "old text that is longer");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    const QString link = dir.filePath(QStringLiteral("alias.php"));
    ASSERT_EQ(::symlink("page.php", QFile::encodeName(link).constData()), 0);
    auto client = connected(server.port());

    offMain([&] { client->write("new", path); });
    EXPECT_EQ(readLocal(path), QByteArray("new"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask drops the file type and keeps the permission bits. The replacement is a different
    // file renamed into place, so it has 0640 only if the client carried the mode over.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"alias.php", "page.php"}));

    offMain([&] { client->write("through the link", link); });
    // Renaming onto the link's own name would have turned alias.php into a plain file and left
    // page.php with its old text; the new file has to take the name of the link's target.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readLocal(path), QByteArray("through the link"));

    // Refused: the old bytes stay and nothing is left beside them.
    auto readOnly = connected(server.readOnlyPort());
    EXPECT_EQ(errorOf([&] { readOnly->write("x", path); }), QStringLiteral("Permiso denegado (%1)").arg(TestSupport::named(path)));
    EXPECT_EQ(readLocal(path), QByteArray("through the link"));
}

// Replacing by rename gives the path a new file, while any other hard link keeps the old one, so
// the two names would part. With wholeOrNothing set, the client must report this before it changes
// anything.
TEST_F(SFTPServer, AFileWithOtherNamesIsNotSplitByACallerThatMustKnow)
{
    // The folder's long names say how many names each file has, a few hundred entries per
    // reply: the file's own entry may come in any of them.
    for (int i = 0; i < 450; ++i)
        writeLocal(dir.filePath(QStringLiteral("filler-%1.txt").arg(i)), "x");
    // The second name lives in another folder, so the listing of the file's own folder doesn't
    // show it; only the link count gives it away.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    const struct {
        const char *name;
        bool secondName;
    } cases[] = {{"single.txt", false}, {"linked.txt", true}};
    auto client = connected(server.port());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        const QString other = dir.filePath(QStringLiteral("elsewhere/") + c.name);
        writeLocal(path, "old");
        if (c.secondName) {
            ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
        }
        const QByteArray bytes = "new text";
        RemoteFileSystem::Source whole = RemoteFileSystem::sourceOf(bytes);
        whole.wholeOrNothing = true;
        // Only the request for permission to write in place is caught; any other error escapes and
        // fails the test.
        QString error = "no error";
        try {
            offMain([&] { client->upload(path, whole); });
        } catch (const RemoteInPlaceNeeded &e) {
            error = e.message();
        }
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        // Still 2 for the linked file: a rename over it would have left a new file here with a
        // count of 1.
        EXPECT_EQ(st.st_nlink, c.secondName ? 2u : 1u);
        // Nothing left beside the files.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".zudezar-"), QStringList());
        // With a single name nothing can be split, so the whole replacement goes through without
        // asking.
        if (!c.secondName) {
            EXPECT_EQ(error, "no error");
            EXPECT_EQ(readLocal(path), bytes);
            continue;
        }
        EXPECT_TRUE(error.startsWith("El archivo tiene otros nombres en el servidor (enlaces duros)")) << error.toStdString();
        EXPECT_EQ(readLocal(path), "old");
        // Both names lead to the same bytes, so reading the old text through each shows that the
        // refusal came before any write.
        EXPECT_EQ(readLocal(other), "old");

        // Allowed in place, the file keeps its names and both show the new text.
        RemoteFileSystem::Source allowed = RemoteFileSystem::sourceOf(bytes);
        allowed.beforeReplace = [] {};
        offMain([&] { client->upload(path, allowed); });
        EXPECT_EQ(readLocal(path), bytes);
        EXPECT_EQ(readLocal(other), bytes);
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        // The new text under both names together with a count of 2 shows that the existing file
        // was written in place and not replaced.
        EXPECT_EQ(st.st_nlink, 2u);
    }
}

}
