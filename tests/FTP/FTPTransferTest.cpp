// Streamed downloads and uploads of the FTP client against real servers: interrupted uploads,
// servers that refuse the temporary file, names no URL can carry, and several calls at once
// sharing the client's connections.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "FTPServer.h"
#include "Remote/FTPClient.h"
#include "Remote/RemoteTesting.h"
#include "Remote/TransferJobs.h"
#include "Remote/UploadFolderFixture.h"
#include "support/TestEnvironment.h"

namespace {

using FTPTesting::Server;
using RemoteTesting::errorOf;
using RemoteTesting::offMain;

std::unique_ptr<FTPClient> client(Server server)
{
    auto c = std::make_unique<FTPClient>(FTPTesting::site(server));
    c->setPassword(FTPTesting::password);
    return c;
}

void putLocal(const QString &remotePath, const QByteArray &bytes)
{
    QFile file(FTPTesting::servedRoot() + remotePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray served(const QString &remotePath)
{
    QFile file(FTPTesting::servedRoot() + remotePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A source handing out `bytes` in pieces of at most `piece`.
RemoteFileSystem::Source sourceOf(const QByteArray &bytes, qsizetype piece, int *calls = nullptr)
{
    auto offset = std::make_shared<qsizetype>(0);
    return [bytes, piece, offset, calls](qsizetype max) {
        if (calls)
            ++*calls;
        const QByteArray out = bytes.mid(*offset, std::min(max, piece));
        *offset += out.size();
        return out;
    };
}

TEST(FTPTransferTest, FilesLargerThanTheBuffersStreamBothWays)
{
    const QByteArray bytes = RemoteTesting::randomBytes(3 * 1024 * 1024 + 5, 21);
    for (Server server : {Server::plain, Server::explicitTLS}) {
        SCOPED_TRACE(FTPTesting::site(server).port);
        const QString path = FTPTesting::scratchFolder() + "/big.bin";
        auto c = client(server);

        int sourceCalls = 0;
        quint64 reported = 0;
        const quint64 sent = offMain([&] {
            return c->upload(path, sourceOf(bytes, 100000, &sourceCalls), [&](quint64 n) { reported = n; });
        });
        EXPECT_EQ(sent, quint64(bytes.size()));
        EXPECT_EQ(reported, quint64(bytes.size()));
        EXPECT_GT(sourceCalls, 2);
        EXPECT_TRUE(served(path) == bytes);

        // A source that reads straight into the client's buffer is used that way alone.
        RemoteFileSystem::Source direct = [](qsizetype) {
            ADD_FAILURE() << "copied instead of read into the buffer";
            return QByteArray();
        };
        qsizetype offset = 0;
        int reads = 0;
        direct.readInto = [&](char *into, qsizetype max) {
            ++reads;
            const qsizetype n = std::min(max, bytes.size() - offset);
            memcpy(into, bytes.constData() + offset, size_t(n));
            offset += n;
            return n;
        };
        EXPECT_EQ(offMain([&] { return c->upload(path + ".direct", direct); }), quint64(bytes.size()));
        EXPECT_GT(reads, 1);
        EXPECT_TRUE(served(path + ".direct") == bytes);

        // The sink sees the file in pieces while it arrives, never the whole file at once.
        QByteArray received;
        qsizetype largestPiece = 0;
        int pieces = 0;
        const quint64 got = offMain([&] {
            return c->download(path, [&](const char *data, qsizetype size) {
                ++pieces;
                largestPiece = std::max(largestPiece, size);
                received.append(data, size);
            });
        });
        EXPECT_EQ(got, quint64(bytes.size()));
        EXPECT_GT(pieces, 1);
        EXPECT_LT(largestPiece, bytes.size());
        EXPECT_TRUE(received == bytes);

        // An empty file both ways.
        EXPECT_EQ(offMain([&] { return c->upload(path, sourceOf({}, 10)); }), 0u);
        EXPECT_EQ(served(path), QByteArray());
        EXPECT_EQ(offMain([&] { return c->download(path, [](const char *, qsizetype) {}); }), 0u);
    }
}

TEST(FTPTransferTest, AStopOrALocalFailureEndsATransferMidFile)
{
    const QString scratch = FTPTesting::scratchFolder();
    const QByteArray bytes = RemoteTesting::randomBytes(8 * 1024 * 1024, 5);
    putLocal(scratch + "/big", bytes);
    auto c = client(Server::plain);

    // Stopped from the sink after its first piece: no further piece arrives.
    std::stop_source stopDownload;
    int piecesAfterStop = 0;
    EXPECT_THROW(offMain([&] {
                     c->download(scratch + "/big", [&](const char *, qsizetype) {
                         if (stopDownload.stop_requested())
                             ++piecesAfterStop;
                         stopDownload.request_stop();
                     }, {}, stopDownload.get_token());
                 }),
                 RemoteCancelled);
    EXPECT_EQ(piecesAfterStop, 0);

    // Stopped from the source after its first piece: it is not asked again.
    std::stop_source stopUpload;
    int callsAfterStop = 0;
    const auto source = sourceOf(bytes, 65536);
    EXPECT_THROW(offMain([&] {
                     c->upload(scratch + "/up", [&](qsizetype max) {
                         if (stopUpload.stop_requested())
                             ++callsAfterStop;
                         stopUpload.request_stop();
                         return source(max);
                     }, {}, stopUpload.get_token());
                 }),
                 RemoteCancelled);
    EXPECT_EQ(callsAfterStop, 0);

    // A failing local disk ends the transfer with its own message.
    int calls = 0;
    EXPECT_EQ(errorOf([&] {
                  c->download(scratch + "/big", [&](const char *, qsizetype) {
                      if (++calls == 2)
                          throw RemoteError("No queda espacio en el disco.");
                  });
              }),
              "No queda espacio en el disco.");
    calls = 0;
    EXPECT_EQ(errorOf([&] {
                  c->upload(scratch + "/up", [&](qsizetype max) {
                      if (++calls == 3)
                          throw RemoteError("Error de lectura.");
                      return source(max);
                  });
              }),
              "Error de lectura.");

    // The connections are still good.
    EXPECT_TRUE(offMain([&] { return c->read(scratch + "/big"); }) == bytes);
}

TEST(FTPTransferTest, AFileCutShortOnTheServerFailsAndKeepsTheLocalCopy)
{
    const QString scratch = FTPTesting::scratchFolder();
    putLocal(scratch + "/data.bin", QByteArray(64 * 1024 * 1024, 'x'));
    QTemporaryDir local;
    const QString target = local.filePath("data.bin");
    {
        QFile good(target);
        ASSERT_TRUE(good.open(QIODevice::WriteOnly));
        good.write("good copy");
    }
    auto c = client(Server::plain);

    // Once the first bytes reach the local disk the server's file loses its end.
    std::atomic<bool> done{false};
    std::thread cutter([&] {
        while (!done) {
            const QFileInfoList parts = QDir(local.path()).entryInfoList({".zudezar-*"}, QDir::Files | QDir::Hidden);
            if (!parts.isEmpty() && parts.first().size() > 0) {
                QFile::resize(FTPTesting::servedRoot() + scratch + "/data.bin", 1000);
                return;
            }
            std::this_thread::yield();
        }
    });
    RemoteFileInfo entry;
    entry.name = "data.bin";
    entry.path = scratch + "/data.bin";
    TransferJobs::Progress progress([](quint64, quint64, const QString &) {});
    const QString error = errorOf([&] { TransferJobs::downloadFile(*c, entry, local.path(), progress, {}); });
    done = true;
    cutter.join();

    EXPECT_TRUE(error.startsWith("La transferencia quedó incompleta.")) << error.toStdString();
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "good copy");
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"data.bin"}));
}

QStringList servedNames(const QString &remoteFolder)
{
    return QDir(FTPTesting::servedRoot() + remoteFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                  QDir::NoDotAndDotDot);
}

TEST(FTPTransferTest, AnInterruptedUploadLeavesTheOldFileWholeOrNoFileAndNothingBesideIt)
{
    const QByteArray old = RemoteTesting::randomBytes(3 * 1024 * 1024, 7);
    const QByteArray bytes = RemoteTesting::randomBytes(8 * 1024 * 1024, 8);
    struct Case {
        Server server;
        bool failSource, stop;
        QString error;
        bool newFileToo = true;
    };
    const Case cases[] = {
        {Server::plain, true, false, "Error de lectura."},
        {Server::plain, false, true, "other exception: cancelled"},
        // The data connection ends with a reset after the first mebibyte, as when the server dies.
        {Server::cutting, false, false, "Se cortó la conexión con 127.0.0.1 mientras se enviaban datos."},
        // The server keeps the first mebibyte and reports the upload complete, as TLS 1.3 can
        // make it do; over plain FTP only the file to be replaced is worth the size's question.
        {Server::shortening, false, false, "Falló la subida: el servidor guardó 1048576 de 8388608 bytes. (PATH)",
         false},
        {Server::shorteningTLS, false, false, "Falló la subida: el servidor guardó 1048576 de 8388608 bytes. (PATH)"},
    };
    for (const Case &c : cases) {
        for (const bool existing : {true, false}) {
            if (!existing && !c.newFileToo)
                continue;
            SCOPED_TRACE(c.error.toStdString() + (existing ? " replacing" : " new"));
            const QString scratch = FTPTesting::scratchFolder();
            if (existing)
                putLocal(scratch + "/page.bin", old);
            auto ftp = client(c.server);
            std::stop_source stop;
            int calls = 0;
            const auto source = sourceOf(bytes, 65536);
            const QString error = errorOf([&] {
                ftp->upload(
                    scratch + "/page.bin",
                    [&](qsizetype max) {
                        if (++calls == 2 && c.failSource)
                            throw RemoteError("Error de lectura.");
                        if (calls == 2 && c.stop)
                            stop.request_stop();
                        return source(max);
                    },
                    {}, stop.get_token());
            });
            EXPECT_EQ(error, QString(c.error).replace("PATH", TestSupport::named(scratch + "/page.bin")));
            if (existing) {
                EXPECT_TRUE(served(scratch + "/page.bin") == old);
            }
            EXPECT_EQ(servedNames(scratch), existing ? QStringList({"page.bin"}) : QStringList());
        }
    }
}

TEST(FTPTransferTest, AFileStoredInPlaceThatFailsIsRemovedOnlyWhenItWasNew)
{
    // These servers take no temporary name, so the file goes straight to its own; only one
    // that says nothing stood there lets the upload remove what it left.
    const struct {
        Server server;
        bool existing;
        bool kept;
    } cases[] = {
        {Server::noDotFiles, false, false},
        {Server::noDotFiles, true, true},
        {Server::noDotFilesNoStat, false, true},
        {Server::noDotFilesNoStat, true, true},
        // "550" to every STAT: a file that SIZE finds is there stays.
        {Server::noDotFilesStatRefused, false, false},
        {Server::noDotFilesStatRefused, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.server)) + (c.existing ? " replacing" : " new"));
        const QString scratch = FTPTesting::scratchFolder();
        if (c.existing)
            putLocal(scratch + "/new.bin", "old");
        auto ftp = client(c.server);
        int calls = 0;
        const auto source = sourceOf(RemoteTesting::randomBytes(1024 * 1024, 9), 65536, &calls);
        EXPECT_EQ(errorOf([&] {
                      ftp->upload(scratch + "/new.bin", [&](qsizetype max) {
                          if (calls == 3)
                              throw RemoteError("Error de lectura.");
                          return source(max);
                      });
                  }),
                  "Error de lectura.");
        EXPECT_EQ(servedNames(scratch), c.kept ? QStringList({"new.bin"}) : QStringList());
    }
}

TEST(FTPTransferTest, ServersRefusingTheTemporaryFileOrTheRenameGetTheFileInPlaceOnlyWhereAllowed)
{
    struct Case {
        Server server;
        const char *name;
        // STOR commands of the upload allowed in place, and of a later plain write into the
        // same folder.
        int allowedStores, laterStores;
    };
    // A refused write of a name with a leading dot costs a refused STOR each time (the upload
    // allowed in place tries again before it writes in place); a refused rename is remembered
    // for the folder.
    for (const Case &c : {Case{Server::noDotFiles, "nodot", 3, 2}, Case{Server::noRename, "norename", 1, 1}}) {
        SCOPED_TRACE(c.name);
        const QString scratch = FTPTesting::scratchFolder();
        putLocal(scratch + "/a.txt", "old");
        QTemporaryDir local;
        const QByteArray bytes = RemoteTesting::randomBytes(700000, 3);
        {
            QFile file(local.filePath("a.txt"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        auto ftp = client(c.server);
        TransferJobs::Progress progress([](quint64, quint64, const QString &) {});
        const auto upload = [&](const std::shared_ptr<TransferJobs::InPlace> &inPlace) {
            offMain([&] { TransferJobs::uploadFile(*ftp, local.filePath("a.txt"), scratch + "/a.txt", progress, {}, inPlace); });
        };
        // Never in place unasked: the file stays as it was.
        EXPECT_THROW(upload({}), RemoteInPlaceNeeded);
        EXPECT_EQ(served(scratch + "/a.txt"), "old");
        EXPECT_EQ(servedNames(scratch), QStringList({"a.txt"}));

        auto allowed = std::make_shared<TransferJobs::InPlace>();
        allowed->allowed = true;
        FTPTesting::CommandLog first;
        upload(allowed);
        EXPECT_TRUE(served(scratch + "/a.txt") == bytes);
        EXPECT_EQ(servedNames(scratch), QStringList({"a.txt"}));
        EXPECT_EQ(first.commands(c.name, {"STOR"}).size(), c.allowedStores);
        ASSERT_EQ(allowed->written().size(), 1);
        EXPECT_TRUE(allowed->written().front().startsWith("«" + TestSupport::named("a.txt") + "»: El servidor no deja"))
            << allowed->written().front().toStdString();

        FTPTesting::CommandLog later;
        offMain([&] { ftp->write("newer", scratch + "/a.txt"); });
        EXPECT_EQ(served(scratch + "/a.txt"), "newer");
        EXPECT_EQ(servedNames(scratch), QStringList({"a.txt"}));
        EXPECT_EQ(later.commands(c.name, {"STOR"}).size(), c.laterStores);
    }
}

TEST(FTPTransferTest, AFolderUploadLeavesFilesOnlyAWriteInPlaceCouldReplaceAndGoesOn)
{
    // The server refuses every rename: files that replace one are left as they were and named,
    // new files go; a second try allowed in place takes only those left out and still names
    // what was left out for other reasons.
    const QString scratch = FTPTesting::scratchFolder();
    ASSERT_TRUE(QDir().mkpath(FTPTesting::servedRoot() + scratch + "/site"));
    putLocal(scratch + "/site/a.txt", "old a");
    putLocal(scratch + "/site/b.txt", "old b");
    QTemporaryDir local;
    ASSERT_TRUE(QDir().mkpath(local.filePath("site")));
    for (const char *name : {"a.txt", "b.txt", "c.txt"}) {
        QFile file(local.filePath(QStringLiteral("site/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("new ") + name);
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(local.filePath("site/pipe")).constData(), 0600), 0);
    auto ftp = client(Server::noRename);
    TransferJobs::Progress progress([](quint64, quint64, const QString &) {});
    QStringList files, others;
    QString message = "no error";
    try {
        offMain([&] { TransferJobs::uploadFolder(*ftp, local.filePath("site"), scratch + "/site", progress, {}); });
    } catch (const TransferJobs::InPlaceLeftOut &e) {
        message = e.message();
        files = e.files;
        others = e.others;
        EXPECT_TRUE(e.reason.startsWith("El servidor no deja renombrar un archivo temporal sobre el archivo."));
    }
    EXPECT_TRUE(message.startsWith("Algunos elementos no se transfirieron; el resto sí: «" + TestSupport::named("a.txt")
                                   + "»: El servidor no deja renombrar"))
        << message.toStdString();
    EXPECT_TRUE(message.contains("No se escribió encima directamente: un corte lo dejaría incompleto. «" + TestSupport::named("b.txt") + "»: "));
    EXPECT_EQ(files, QStringList({"a.txt", "b.txt"}));
    ASSERT_EQ(others.size(), 1);
    EXPECT_TRUE(others.front().startsWith("«" + TestSupport::named("pipe") + "»: No es un archivo común"));
    EXPECT_EQ(served(scratch + "/site/a.txt"), "old a");
    EXPECT_EQ(served(scratch + "/site/b.txt"), "old b");
    EXPECT_EQ(served(scratch + "/site/c.txt"), "new c.txt");

    auto again = std::make_shared<TransferJobs::InPlace>();
    again->allowed = true;
    again->only = QSet<QString>(files.begin(), files.end());
    again->earlier = others;
    FTPTesting::CommandLog log;
    EXPECT_EQ(errorOf([&] { TransferJobs::uploadFolder(*ftp, local.filePath("site"), scratch + "/site", progress, {}, again); }),
              "Algunos elementos no se transfirieron; el resto sí: " + others.front());
    EXPECT_EQ(served(scratch + "/site/a.txt"), "new a.txt");
    EXPECT_EQ(served(scratch + "/site/b.txt"), "new b.txt");
    EXPECT_EQ(log.commands("norename", {"STOR"}).size(), 2);
    EXPECT_EQ(again->written().size(), 2);
    EXPECT_EQ(servedNames(scratch + "/site"), QStringList({"a.txt", "b.txt", "c.txt"}));
}

// Where a file cannot go through a temporary one without harm (no mode for the temporary
// file, no room for a second copy, no rename), a caller that wants to know first is told and
// the file stays as it was; a temporary file never shows more than the file does.
TEST(FTPTransferTest, ATemporaryFileNeverShowsMoreAndACallerIsToldBeforeAWriteInPlace)
{
    enum class Setup { none, secondName, otherOwner, otherGroup };
    struct Case {
        Server server;
        const char *name;
        Setup setup;
        const char *reason; // empty: replaced through the temporary file
    };
    const Case cases[] = {
        {Server::plain, "plain", Setup::none, ""},
        {Server::noChmod, "nochmod", Setup::none,
         "El servidor no deja dar al archivo temporal los permisos del archivo (640)"},
        {Server::fullDisk, "full", Setup::none, "No hay lugar en el servidor para una copia entera del archivo"},
        {Server::noRename, "norename", Setup::none, "El servidor no deja renombrar un archivo temporal sobre el archivo."},
        {Server::plain, "a second name", Setup::secondName, "El archivo tiene otros nombres en el servidor"},
        {Server::plain, "another owner", Setup::otherOwner, "Un archivo nuevo en su lugar cambiaría su dueño o su grupo"},
        {Server::plain, "another group", Setup::otherGroup, "Un archivo nuevo en su lugar cambiaría su dueño o su grupo"},
        // Every file listed as "ftp ftp": the listing cannot tell who owns it.
        {Server::hiddenIds, "owners hidden, another group", Setup::otherGroup,
         "El servidor no muestra el dueño ni el grupo de los archivos"},
        {Server::hiddenIds, "owners hidden", Setup::none, "El servidor no muestra el dueño ni el grupo de los archivos"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString scratch = FTPTesting::scratchFolder();
        const QString local = FTPTesting::servedRoot() + scratch;
        putLocal(scratch + "/secret.php", "old");
        ASSERT_TRUE(QFile::setPermissions(local + "/secret.php", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QByteArray file = QFile::encodeName(local + "/secret.php");
        // Outside the served folder: the listing shows the file alone.
        QTemporaryDir elsewhere(FTPTesting::servedRoot() + "/../links-XXXXXX");
        if (c.setup == Setup::secondName) {
            ASSERT_EQ(::link(file.constData(), QFile::encodeName(elsewhere.filePath("other.php")).constData()), 0);
        }
        // The server writes as the user the tests run as; the file belongs to another.
        const uid_t owner = c.setup == Setup::otherOwner ? ::getuid() + 1 : ::getuid();
        const gid_t group = c.setup == Setup::otherOwner || c.setup == Setup::otherGroup ? ::getgid() + 1 : ::getgid();
        if (c.setup == Setup::otherOwner || c.setup == Setup::otherGroup) {
            ASSERT_EQ(::chown(file.constData(), owner, group), 0) << "the tests run as root";
        }
        auto ftp = client(c.server);
        const QByteArray bytes = RemoteTesting::randomBytes(300000, 5);
        // What the folder shows while the bytes go.
        QStringList shown;
        auto source = sourceOf(bytes, 65536);
        RemoteFileSystem::Source watched = [&](qsizetype max) {
            for (const QFileInfo &entry : QDir(local).entryInfoList(QDir::Files | QDir::Hidden)) {
                if (entry.fileName() == "secret.php")
                    continue;
                struct stat st {};
                if (::stat(QFile::encodeName(entry.filePath()).constData(), &st) == 0)
                    shown << QString::number(st.st_mode & 07777, 8);
            }
            return source(max);
        };
        watched.rewind = [] { return false; };
        watched.wholeOrNothing = true;
        QString error = "no error";
        try {
            offMain([&] { ftp->upload(scratch + "/secret.php", watched); });
        } catch (const RemoteInPlaceNeeded &e) {
            error = e.message();
        } catch (const RemoteError &e) {
            error = "other error: " + e.message();
        }
        for (const QString &mode : shown)
            EXPECT_TRUE(mode == "640" || mode == "600") << mode.toStdString();
        EXPECT_EQ(servedNames(scratch), QStringList({"secret.php"}));
        struct stat st {};
        ASSERT_EQ(::stat(file.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(st.st_nlink, c.setup == Setup::secondName ? 2u : 1u);
        EXPECT_EQ(st.st_uid, owner);
        EXPECT_EQ(st.st_gid, group);
        if (QString(c.reason).isEmpty()) {
            EXPECT_EQ(error, "no error");
            EXPECT_TRUE(served(scratch + "/secret.php") == bytes);
            EXPECT_FALSE(shown.isEmpty());
            continue;
        }
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.reason))) << error.toStdString();
        EXPECT_EQ(served(scratch + "/secret.php"), "old");

        // Told once, the caller may have it written in place, which keeps the file's mode, names
        // and owner.
        const QByteArray text = "in place";
        RemoteFileSystem::Source inPlace = RemoteFileSystem::sourceOf(text);
        inPlace.beforeReplace = [] {};
        offMain([&] { ftp->upload(scratch + "/secret.php", inPlace); });
        EXPECT_EQ(served(scratch + "/secret.php"), "in place");
        ASSERT_EQ(::stat(file.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(st.st_nlink, c.setup == Setup::secondName ? 2u : 1u);
        EXPECT_EQ(st.st_uid, owner);
        EXPECT_EQ(st.st_gid, group);
        EXPECT_EQ(servedNames(scratch), QStringList({"secret.php"}));
    }
}

// A temporary file the server will not delete holds what was being written: where an upload
// through it ends without replacing the file, the error names it; where it could go, nothing
// is said and nothing stays.
TEST(FTPTransferTest, ATemporaryFileTheServerKeepsIsNamedInTheError)
{
    struct Case {
        Server server;
        const char *name;
        bool lastCheckFails; // the caller's last check before the rename throws
        const char *reason;
        bool left;
    };
    const Case cases[] = {
        {Server::plain, "deleted", true, "cambió", false},
        {Server::noDelete, "kept, the caller stopped it", true, "cambió", true},
        {Server::noDelete, "kept, the rename refused", false, "El servidor no deja renombrar un archivo temporal", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString scratch = FTPTesting::scratchFolder();
        putLocal(scratch + "/page.php", "old");
        auto ftp = client(c.server);
        const QByteArray bytes = "the new text";
        RemoteFileSystem::Source source = RemoteFileSystem::sourceOf(bytes);
        source.wholeOrNothing = true;
        if (c.lastCheckFails)
            source.beforeReplace = [] { throw RemoteError(QStringLiteral("cambió")); };
        QString message;
        std::optional<QString> leftCopy;
        try {
            offMain([&] { ftp->upload(scratch + "/page.php", source); });
        } catch (const RemoteError &e) {
            message = e.message();
            leftCopy = e.leftCopy();
        }
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.reason))) << message.toStdString();
        EXPECT_EQ(served(scratch + "/page.php"), "old");
        const QStringList names = servedNames(scratch);
        ASSERT_EQ(names.size(), c.left ? 2 : 1) << names.join(' ').toStdString();
        if (!c.left) {
            EXPECT_FALSE(message.contains("Quedó en el servidor"));
            continue;
        }
        const QString copy = scratch + u'/' + names.filter(".page.php.zudezar-").value(0);
        EXPECT_EQ(served(copy), bytes);
        EXPECT_TRUE(message.contains("Quedó en el servidor una copia de lo que se estaba guardando, en " + TestSupport::named(copy)))
            << message.toStdString();
        if (c.lastCheckFails) {
            EXPECT_EQ(leftCopy, std::optional(copy));
        }
    }
}

TEST(FTPTransferTest, ReplacingAFileKeepsItsModeAndWritesThroughLinks)
{
    const QString scratch = FTPTesting::scratchFolder();
    const QString local = FTPTesting::servedRoot() + scratch;
    putLocal(scratch + "/page.php", "old text that is longer");
    ASSERT_TRUE(QFile::setPermissions(local + "/page.php", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                               QFile::ReadGroup | QFile::ExeOther));
    ASSERT_TRUE(QFile::link("page.php", local + "/alias.php"));
    for (Server server : {Server::plain, Server::noMLSD}) {
        auto ftp = client(server);
        offMain([&] { ftp->write("new", scratch + "/page.php"); });
        EXPECT_EQ(served(scratch + "/page.php"), "new");
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(local + "/page.php").constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0741u);

        offMain([&] { ftp->write("through the link", scratch + "/alias.php"); });
        EXPECT_TRUE(QFileInfo(local + "/alias.php").isSymLink());
        EXPECT_EQ(served(scratch + "/page.php"), "through the link");
        EXPECT_EQ(servedNames(scratch), QStringList({"alias.php", "page.php"}));
    }
}

TEST(FTPTransferTest, AnUploadSendsOnlyTheCommandsItsTargetNeedsOnTheLoginsConnection)
{
    // After the login (whose PWD gives the home) one STAT tells what stands at the path: a new
    // file is stored in place with nothing after it, a link's target in place with its size
    // checked, a file that replaces one goes through a temporary name whose size check and
    // rename follow the upload on the same connection.
    const QString scratch = FTPTesting::scratchFolder();
    const QString local = FTPTesting::servedRoot() + scratch;
    putLocal(scratch + "/old.txt", "old");
    ASSERT_TRUE(QFile::setPermissions(local + "/old.txt", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link("old.txt", local + "/alias.txt"));
    const struct {
        const char *name;
        QStringList commands;
    } cases[] = {
        {"new.txt", {"STOR new.txt"}},
        // A file others may not read: its temporary file gets the mode before any byte.
        {"old.txt", {"STOR TEMP", "SITE CHMOD 640 S/TEMP", "APPE TEMP", "SIZE S/TEMP", "RNFR S/TEMP", "RNTO S/old.txt"}},
        {"alias.txt", {"STOR alias.txt", "SIZE S/alias.txt"}},
    };
    const QRegularExpression temporary("\\.old\\.txt\\.zudezar-[0-9a-z]+");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto ftp = client(Server::plain);
        FTPTesting::CommandLog log;
        EXPECT_EQ(offMain([&] { return ftp->home(); }), "/");
        offMain([&] { ftp->write(c.name, scratch + '/' + c.name); });
        QStringList sent =
            log.commands("plain", {"USER", "PWD", "CWD", "STAT", "STOR", "APPE", "SIZE", "SITE", "RNFR", "RNTO", "DELE"});
        for (QString &line : sent)
            line.replace(scratch, "S").replace(temporary, "TEMP");
        const QStringList expected = QStringList({"USER ana", "PWD", "STAT S/" + QString(c.name), "CWD S"}) + c.commands;
        EXPECT_EQ(sent.join(" | "), expected.join(" | "));
        EXPECT_EQ(ftp->connectionCount(), 1);
    }
    EXPECT_EQ(served(scratch + "/new.txt"), "new.txt");
    EXPECT_EQ(served(scratch + "/old.txt"), "alias.txt");
    EXPECT_TRUE(QFileInfo(local + "/alias.txt").isSymLink());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(local + "/old.txt").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(servedNames(scratch), QStringList({"alias.txt", "new.txt", "old.txt"}));
}

TEST(FTPTransferTest, AFolderHoldingOneFileIsNotReplacedAndLeavesLaterUploadsSafe)
{
    // STAT of such a folder lists its one file: read as the file at the path, the upload went
    // through a temporary name whose rename the folder refused, and from then on every file of
    // the folder around it was stored in place.
    const QString scratch = FTPTesting::scratchFolder();
    ASSERT_TRUE(QDir().mkpath(FTPTesting::servedRoot() + scratch + "/box"));
    putLocal(scratch + "/box/in.txt", "inside");
    putLocal(scratch + "/old.txt", "old");
    auto ftp = client(Server::plain);
    EXPECT_NE(errorOf([&] { ftp->write("over the folder", scratch + "/box"); }), "no error");
    EXPECT_EQ(served(scratch + "/box/in.txt"), "inside");
    FTPTesting::CommandLog log;
    offMain([&] { ftp->write("new", scratch + "/old.txt"); });
    EXPECT_EQ(log.commands("plain", {"RNTO"}).size(), 1);
    EXPECT_EQ(served(scratch + "/old.txt"), "new");
    EXPECT_EQ(servedNames(scratch), QStringList({"box", "old.txt"}));
}

TEST(FTPTransferTest, AFolderUploadStoresFilesDirectlyOnlyInFoldersItMade)
{
    // Files in folders the job made replace nothing: stored under their own names, without a
    // STAT or a rename. A second upload of the folder finds the files, replaces them through
    // temporary names (each made sure to keep the file's owner: a STAT of the file and one of
    // its temporary name) and keeps the mode one of them was given in between.
    const QString scratch = FTPTesting::scratchFolder();
    QTemporaryDir local;
    ASSERT_TRUE(QDir().mkpath(local.filePath("site/sub")));
    for (const char *name : {"site/a.txt", "site/sub/b.txt"}) {
        QFile file(local.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    auto ftp = client(Server::plain);
    TransferJobs::Progress progress([](quint64, quint64, const QString &) {});
    FTPTesting::CommandLog first;
    offMain([&] { TransferJobs::uploadFolder(*ftp, local.filePath("site"), scratch + "/site", progress, {}); });
    EXPECT_EQ(served(scratch + "/site/a.txt"), "site/a.txt");
    EXPECT_EQ(served(scratch + "/site/sub/b.txt"), "site/sub/b.txt");
    EXPECT_EQ(first.commands("plain", {"STAT", "RNFR", "RNTO"}), QStringList());
    EXPECT_EQ(first.commands("plain", {"STOR"}).size(), 2);

    const QString stored = FTPTesting::servedRoot() + scratch + "/site/a.txt";
    ASSERT_TRUE(QFile::setPermissions(stored, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    FTPTesting::CommandLog second;
    offMain([&] { TransferJobs::uploadFolder(*ftp, local.filePath("site"), scratch + "/site", progress, {}); });
    EXPECT_EQ(second.commands("plain", {"STAT"}).size(), 4);
    EXPECT_EQ(second.commands("plain", {"RNTO"}).size(), 2);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(stored).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(servedNames(scratch + "/site"), QStringList({"a.txt", "sub"}));
}

TEST(FTPTransferTest, AFolderUploadLeavesOutLinksOutOfTheFolderAndPipes)
{
    const QString scratch = FTPTesting::scratchFolder();
    QTemporaryDir local;
    const auto fixture = RemoteTesting::UploadFolderFixture::make(local.path());
    ASSERT_FALSE(fixture.folder.isEmpty());
    auto ftp = client(Server::plain);
    TransferJobs::Progress progress([](quint64, quint64, const QString &) {});
    EXPECT_EQ(errorOf([&] { TransferJobs::uploadFolder(*ftp, fixture.folder, scratch + "/deploy", progress, {}); }),
              fixture.message);
    EXPECT_EQ(RemoteTesting::UploadFolderFixture::files(FTPTesting::servedRoot() + scratch + "/deploy"), fixture.sent);
}

TEST(FTPTransferTest, NamesWithControlCharactersAreDroppedOrSkippedByFolderDownloads)
{
    const QString scratch = FTPTesting::scratchFolder();
    QDir(FTPTesting::servedRoot() + scratch).mkpath("site/d\x1b" "e");
    for (const char *name : {"a.txt", "b\x1b" "c.txt", "d\x1b" "e/f.txt", "z.txt", "x\ny.txt", "p\rq.txt"})
        putLocal(scratch + "/site/" + name, name);
    for (Server server : {Server::plain, Server::noMLSD}) {
        SCOPED_TRACE(int(server));
        auto ftp = client(server);
        // Names with line breaks are not listed; an escape character is fine for a listing.
        EXPECT_EQ(RemoteTesting::names(offMain([&] { return ftp->list(scratch + "/site"); })),
                  QStringList({"d\x1b" "e", "a.txt", "b\x1b" "c.txt", "z.txt"}));

        QTemporaryDir local;
        RemoteFileInfo folder;
        folder.name = "site";
        folder.path = scratch + "/site";
        folder.isDirectory = true;
        TransferJobs::Progress progress([](quint64, quint64, const QString &) {});
        const QString why = "El nombre tiene caracteres de control, que FTP no puede transferir.";
        EXPECT_EQ(errorOf([&] { TransferJobs::downloadFolder(*ftp, folder, local.path(), progress, {}); }),
                  QString("Algunos elementos no se transfirieron; el resto sí: «%1»: %3 «%2»: %3")
                      .arg(TestSupport::named("d\x1b" "e"), TestSupport::named("b\x1b" "c.txt"), why));
        EXPECT_EQ(QDir(local.filePath("site")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({"a.txt", "z.txt"}));
        QFile z(local.filePath("site/z.txt"));
        ASSERT_TRUE(z.open(QIODevice::ReadOnly));
        EXPECT_EQ(z.readAll(), "z.txt");
    }
}

TEST(FTPTransferTest, CallsAtOnceShareAFewReusedConnections)
{
    const QString scratch = FTPTesting::scratchFolder();
    std::vector<QByteArray> files;
    for (int i = 0; i < FTPClient::maxConnections + 2; ++i) {
        files.push_back(RemoteTesting::randomBytes(256 * 1024, quint32(100 + i)));
        putLocal(scratch + QString("/f%1").arg(i), files.back());
    }
    // Every call in its own thread, all at once; answers whether each file came back whole.
    auto readAll = [&](FTPClient &c) {
        std::vector<QByteArray> got(files.size());
        std::vector<std::thread> threads;
        for (size_t i = 0; i < files.size(); ++i)
            threads.emplace_back([&, i] {
                try {
                    got[i] = c.read(scratch + QString("/f%1").arg(i));
                } catch (const std::exception &e) {
                    got[i] = e.what();
                }
            });
        for (auto &t : threads)
            t.join();
        int whole = 0;
        for (size_t i = 0; i < files.size(); ++i)
            whole += got[i] == files[i] ? 1 : 0;
        return whole;
    };

    auto c = client(Server::plain);
    FTPTesting::CommandLog first;
    EXPECT_EQ(readAll(*c), int(files.size()));
    const int logins = int(first.commands("plain", {"USER"}).size());
    EXPECT_GE(logins, 1);
    EXPECT_LE(logins, FTPClient::maxConnections);
    EXPECT_EQ(c->connectionCount(), logins);
    FTPTesting::CommandLog second;
    EXPECT_EQ(readAll(*c), int(files.size()));
    EXPECT_LE(second.commands("plain", {"USER"}).size(), qsizetype(FTPClient::maxConnections - logins));

    // A server that turns away a third connection: the calls wait for the two it took.
    auto limited = client(Server::limited);
    EXPECT_EQ(readAll(*limited), int(files.size()));
    EXPECT_LE(limited->connectionCount(), 2);
    EXPECT_EQ(readAll(*limited), int(files.size()));
    EXPECT_TRUE(limited->isConnected());
}

}
