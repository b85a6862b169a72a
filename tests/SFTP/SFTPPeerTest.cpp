// The client against a scripted SFTP peer put in ssh's place: replies out of order, short
// replies, a frame too large, a peer that dies mid-transfer, an old ssh that ends late,
// listings that never end or stop answering, uploads whose writes, close or rename are refused.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <thread>

#include "Remote/ListingBounds.h"
#include "Remote/RemoteContract.h"
#include "Remote/SFTPClient.h"
#include "support/TestEnvironment.h"

namespace {

using RemoteTesting::errorOf;
using RemoteTesting::offMain;

QByteArray pattern(qsizetype size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        b[i] = char((i * 7 + i / 251) % 256);
    return b;
}

std::unique_ptr<SFTPClient> peer(const QString &mode, qsizetype size, const QStringList &more = {})
{
    RemoteSite site;
    site.host = QStringLiteral("peer.test");
    site.auth = RemoteAuth::agent;
    SFTPClient::SSH ssh;
    ssh.program = QStringLiteral("/usr/bin/python3");
    ssh.leadingOptions = QStringList{QStringLiteral(ZUDEZAR_TEST_DATA "/Remote/fake-sftp-peer.py"), mode,
                                     QString::number(size)}
                         + more;
    return std::make_unique<SFTPClient>(site, ssh);
}

TEST(SFTPPeer, ReadsTheSameBytesWhateverOrderAndSizeTheRepliesHave)
{
    const qsizetype size = 3 * 1024 * 1024 + 4321;
    // Short replies end a file where its size says, or else at the end-of-file reply.
    for (const char *mode : {"plain", "reverse", "cap16k", "cap16k-unsized"}) {
        SCOPED_TRACE(mode);
        auto client = peer(QString::fromLatin1(mode), size);
        offMain([&] { client->connect(); });
        std::vector<quint64> totals;
        const QByteArray data =
            offMain([&] { return client->read(QStringLiteral("/f"), [&](quint64 n) { totals.push_back(n); }); });
        EXPECT_EQ(data.size(), size);
        EXPECT_TRUE(data == pattern(size));
        ASSERT_FALSE(totals.empty());
        EXPECT_EQ(totals.back(), quint64(size));
        EXPECT_TRUE(std::is_sorted(totals.begin(), totals.end()));
        // Reports come every 512 KiB at the most.
        EXPECT_LE(totals.size(), size_t(size / (512 * 1024) + 2));
        EXPECT_TRUE(client->isConnected());
    }
}

TEST(SFTPPeer, AFrameTooLargeEndsTheConnectionForEveryWaiter)
{
    auto client = peer(QStringLiteral("oversize"), 10);
    offMain([&] { client->connect(); });
    const QString message = QStringLiteral("El servidor envió un paquete SFTP demasiado grande.");
    EXPECT_EQ(errorOf([&] { client->home(); }), message);
    EXPECT_FALSE(client->isConnected());
    EXPECT_EQ(errorOf([&] { client->list(QStringLiteral("/")); }), message) << "later requests fail at once";
}

TEST(SFTPPeer, APeerThatDiesMidTransferFailsItWithItsLastWords)
{
    auto client = peer(QStringLiteral("exit"), 4 * 1024 * 1024);
    offMain([&] { client->connect(); });
    // The last line of its error output, whose "ñ" came in two pieces.
    EXPECT_EQ(errorOf([&] { client->read(QStringLiteral("/f")); }), QStringLiteral("se fue el servidor, año raro"));
    EXPECT_FALSE(client->isConnected());
}

TEST(SFTPPeer, AnOldSshEndingLateDoesNotFailTheNextConnection)
{
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("stale.pid"));
    auto client = peer(QStringLiteral("stale"), 10, {pidFile});
    offMain([&] { client->connect(); });
    // close() ends the first ssh; the second start answers only once the first has ended and
    // been reaped, while the client waits for its handshake.
    client->close();
    EXPECT_EQ(errorOf([&] { client->connect(); }), QStringLiteral("no error"));
    EXPECT_TRUE(client->isConnected());
    EXPECT_EQ(offMain([&] { return client->home(); }), QStringLiteral("/"));
}

TEST(SFTPPeer, ListingsDropNamesThatWouldLeaveTheFolder)
{
    auto client = peer(QStringLiteral("plain"), 10);
    offMain([&] { client->connect(); });
    const auto entries = offMain([&] { return client->list(QStringLiteral("/d")); });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, QStringLiteral("café")) << "a Latin-1 name is shown as Latin-1";
    EXPECT_EQ(RemotePath::toBytes(entries[0].path), QByteArray("/d/caf\xe9")) << "and keeps its byte";
    EXPECT_EQ(entries[1].path, QStringLiteral("/d/ok.txt"));
}

TEST(SFTPPeer, ListingsPastACapEndWithTheirMessageAndTheConnectionGoesOn)
{
    ListingLimits fewEntries;
    fewEntries.entries = 1000;
    ListingLimits fewBytes;
    fewBytes.bytes = 1 << 20;
    const struct {
        const char *folder;
        ListingLimits limits;
        QString message;
    } cases[] = {
        {"/endless", fewEntries,
         QString("El listado de %1 se detuvo: tiene más de %2 elementos.")
             .arg(TestSupport::named("/endless"), QLocale().toString(1000))},
        {"/endless", fewBytes, "El listado de " + TestSupport::named("/endless") + " se detuvo: supera los 1 MiB."},
        {"/long-name", {},
         "El listado de " + TestSupport::named("/long-name") + " se detuvo: el servidor envió una entrada de más de 64 KiB."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        auto client = peer(QStringLiteral("hostile"), 10);
        client->setListingLimits(c.limits);
        offMain([&] { client->connect(); });
        EXPECT_EQ(errorOf([&] { client->list(QString::fromLatin1(c.folder)); }), c.message);
        EXPECT_TRUE(client->isConnected());
        EXPECT_EQ(offMain([&] { return client->home(); }), QStringLiteral("/"));
    }
}

TEST(SFTPPeer, AListingTheServerHoldsEndsWhenStoppedOrClosed)
{
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing);
        QTemporaryDir dir;
        const QString held = dir.filePath(QStringLiteral("held"));
        auto client = peer(QStringLiteral("hostile"), 10, {dir.path()});
        offMain([&] { client->connect(); });
        std::stop_source stop;
        std::exception_ptr thrown;
        std::thread listing([&] {
            try {
                client->list(QStringLiteral("/stalling"), stop.get_token());
            } catch (...) {
                thrown = std::current_exception();
            }
        });
        for (int i = 0; i < 4000 && !QFile::exists(held); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(QFile::exists(held));
        if (closing)
            client->close();
        else
            stop.request_stop();
        listing.join();
        EXPECT_THROW(std::rethrow_exception(thrown), RemoteCancelled);
        // A stop leaves the connection to the other requests.
        EXPECT_EQ(client->isConnected(), !closing);
        if (!closing) {
            EXPECT_EQ(offMain([&] { return client->home(); }), QStringLiteral("/"));
        }
    }
}

TEST(SFTPPeer, AnUploadThatFailsOnItsWayLeavesNothingAtItsName)
{
    // A new file is opened exclusively under its own name and removed when a write or its close
    // is refused. One that replaces a file goes to a temporary file and takes the target's name
    // only once its close is answered without an error; a server that opens an existing file
    // despite the exclusive flag has it closed unwritten. Where the server refuses the name itself
    // but takes the temporary one, the rename follows the close at once, and a refused write or
    // close removes what it moved to the target. So a refused write, close or rename leaves the
    // target as it was (missing, or the peer's "existing" file) and no temporary file behind.
    using TestSupport::named;
    const struct {
        const char *path;
        qsizetype size;
        QString error;
        QStringList requests; // a run of WRITEs as one
        bool wholeOrNothing = false;
    } cases[] = {
        {"/d/write-fails.txt", 3 * 32768 + 5, "disk full (" + named("/d/write-fails.txt") + ")",
         {"OPEN target", "WRITE target", "CLOSE target", "REMOVE target"}},
        {"/d/close-fails.txt", 100, "quota exceeded (" + named("/d/close-fails.txt") + ")",
         {"OPEN target", "WRITE target", "CLOSE target", "REMOVE target"}},
        {"/d/fine.txt", 3 * 32768 + 5, "no error", {"OPEN target", "WRITE target", "CLOSE target"}},
        {"/d/existing-close-fails.txt", 3 * 32768 + 5, "quota exceeded (" + named("/d/existing-close-fails.txt") + ")",
         {"OPEN target", "OPEN temp", "WRITE temp", "CLOSE temp", "REMOVE temp"}},
        {"/d/existing-write-fails.txt", 100, "disk full (" + named("/d/existing-write-fails.txt") + ")",
         {"OPEN target", "OPEN temp", "WRITE temp", "CLOSE temp", "REMOVE temp"}},
        {"/d/existing-rename-fails.txt", 100, "rename refused (" + named("/d/existing-rename-fails.txt") + ")",
         {"OPEN target", "OPEN temp", "WRITE temp", "CLOSE temp", "RENAME", "REMOVE temp"}},
        {"/d/existing-fine.txt", 100, "no error", {"OPEN target", "OPEN temp", "WRITE temp", "CLOSE temp", "RENAME"}},
        {"/d/existing-exclusive-ignored.txt", 100, "no error",
         {"OPEN target", "CLOSE target", "OPEN temp", "WRITE temp", "CLOSE temp", "RENAME"}},
        // The close, and the rename behind it, went before the write's refusal came back.
        {"/d/own-name-refused-write-fails.txt", 100, "disk full (" + named("/d/own-name-refused-write-fails.txt") + ")",
         {"OPEN target", "OPEN temp", "WRITE temp", "CLOSE temp", "RENAME", "REMOVE target"}},
        {"/d/own-name-refused-close-fails.txt", 3 * 32768 + 5,
         "quota exceeded (" + named("/d/own-name-refused-close-fails.txt") + ")",
         {"OPEN target", "OPEN temp", "WRITE temp", "CLOSE temp", "RENAME", "REMOVE target"}},
        {"/d/own-name-refused.txt", 3 * 32768 + 5, "no error",
         {"OPEN target", "OPEN temp", "WRITE temp", "CLOSE temp", "RENAME"}},
        // A write refused on a full disk ("Failure" is all SFTP says) is named so, to be written
        // in place where the old file's room is the new one's; a caller that wants to know before
        // a write in place is told when no temporary file can be made.
        {"/no-room/existing-write-fails.txt", 100,
         "No hay lugar en el servidor para una copia entera de " + named("existing-write-fails.txt")
             + " al lado del original: el disco está lleno.",
         {"OPEN target", "OPEN temp", "WRITE temp", "CLOSE temp", "REMOVE temp"}, true},
        {"/no-room/write-fails.txt", 100,
         "No hay lugar en el servidor: el disco está lleno (" + named("/no-room/write-fails.txt") + ").",
         {"OPEN target", "WRITE target", "CLOSE target", "REMOVE target"}},
        {"/d/existing-no-temporary.txt", 100,
         "El servidor no deja crear un archivo temporal junto a " + named("existing-no-temporary.txt") + ".",
         {"OPEN target", "OPEN temp"}, true},
        {"/d/existing-no-temporary.txt", 100, "no error",
         {"OPEN target", "OPEN temp", "OPEN target", "WRITE target", "CLOSE target"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        QTemporaryDir dir;
        auto client = peer(QStringLiteral("hostile"), 10, {dir.path()});
        offMain([&] { client->connect(); });
        const QByteArray bytes = pattern(c.size);
        RemoteFileSystem::Source source = RemoteFileSystem::sourceOf(bytes);
        source.wholeOrNothing = c.wholeOrNothing;
        EXPECT_EQ(errorOf([&] { client->upload(QString::fromLatin1(c.path), source); }), c.error);
        QFile log(dir.filePath(QStringLiteral("requests")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString target = QString::fromLatin1(c.path);
        // The temporary file: "/d/.name.zudezar-…".
        const QString tempStart = RemotePath::join(RemotePath::parent(target), u'.' + RemotePath::lastComponent(target))
                                  + QStringLiteral(".zudezar-");
        QString temp;
        const auto which = [&](const QString &path) {
            if (path == target)
                return QStringLiteral("target");
            if (temp.isEmpty() && path.startsWith(tempStart))
                temp = path;
            EXPECT_EQ(path, temp);
            return QStringLiteral("temp");
        };
        QStringList kinds;
        for (const QString &line : QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            const QString kind = line.section(u' ', 0, 0);
            if (kind == QStringLiteral("RENAME")) {
                EXPECT_EQ(line, QStringLiteral("RENAME %1 %2").arg(temp, target));
                kinds << kind;
                continue;
            }
            const QString entry = kind + u' ' + which(line.section(u' ', 1));
            if (kind != QStringLiteral("WRITE") || kinds.isEmpty() || kinds.last() != entry)
                kinds << entry;
        }
        EXPECT_EQ(kinds, c.requests);
    }
}

TEST(SFTPPeer, RepliesOfTheWrongKindAreRefused)
{
    auto client = peer(QStringLiteral("wrongtype"), 100);
    offMain([&] { client->connect(); });
    const QString unexpected = QStringLiteral("Respuesta SFTP inesperada");
    EXPECT_EQ(errorOf([&] { client->read(QStringLiteral("/f")); }), unexpected) << "attributes are no data";
    EXPECT_EQ(errorOf([&] { client->write("abc", QStringLiteral("/f")); }), unexpected) << "a handle is no status";
    EXPECT_EQ(errorOf([&] { client->mkdir(QStringLiteral("/n")); }), unexpected) << "names are no status";
    EXPECT_TRUE(client->isConnected());
    EXPECT_EQ(offMain([&] { return client->home(); }), QStringLiteral("/"));
}

TEST(SFTPPeer, RequestsWithoutAConnectionFailAtOnce)
{
    auto client = peer(QStringLiteral("plain"), 10);
    const QString none = QStringLiteral("No hay conexión SFTP abierta.");
    EXPECT_EQ(errorOf([&] { client->home(); }), none);
    EXPECT_EQ(errorOf([&] { client->read(QStringLiteral("/f")); }), none);
    offMain([&] { client->connect(); });
    client->close();
    EXPECT_FALSE(client->isConnected());
    EXPECT_EQ(errorOf([&] { client->stat(QStringLiteral("/f")); }), none);
}

TEST(SFTPPeer, MissingSshAndHostileHostsStopBeforeAnythingRuns)
{
    RemoteSite site;
    site.host = QStringLiteral("example.org");
    SFTPClient::SSH missing;
    missing.program = QStringLiteral("/nonexistent/ssh");
    SFTPClient absent(site, missing);
    EXPECT_EQ(errorOf([&] { absent.connect(); }),
              QStringLiteral("No se pudo ejecutar /nonexistent/ssh: no está instalado. Instalalo con «sudo apt install "
                             "openssh-client»."));

    QTemporaryDir dir;
    const QString witness = dir.filePath(QStringLiteral("ran"));
    SFTPClient::SSH recorder;
    recorder.program = QStringLiteral("/usr/bin/touch");
    recorder.leadingOptions = {witness};
    for (const char *host : {"-oProxyCommand=touch /tmp/zz", "", "a b"}) {
        RemoteSite hostile;
        hostile.host = QString::fromLatin1(host);
        SFTPClient client(hostile, recorder);
        EXPECT_EQ(errorOf([&] { client.connect(); }),
                  QStringLiteral("El nombre del servidor no es válido: usá letras, números, puntos y guiones, o una "
                                 "dirección IP."));
    }
    RemoteSite badUser;
    badUser.host = QStringLiteral("example.org");
    badUser.user = QStringLiteral("-oProxyCommand=x");
    SFTPClient client(badUser, recorder);
    EXPECT_EQ(errorOf([&] { client.connect(); }), QStringLiteral("El nombre de usuario no es válido."));
    EXPECT_FALSE(QFile::exists(witness));
}

}
