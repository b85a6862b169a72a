// SFTP transfers against OpenSSH's own client, both through the same sshd on 127.0.0.1 (started
// here), the same ssh config and key, from and to local files, each run starting ssh. Then a
// 200 MB text as remote documents move it: opened (down into the local copy and decoded from
// it) and saved (encoded from the text a slice at a time, teed into the copy), the copy handed
// to the cache's thread to reach the disk as the program does, against OpenSSH's get and put
// of the same file, with the resident peak's growth during
// each over the file's bytes (the text itself is UTF-16: two bytes a character).
// Last, ten logins with a saved password, each connecting until the SFTP session is there.
// Prints NAME OURS_S OPENSSH_S RATIO (ours / OpenSSH, lower is better) and NAME VALUE lines.
// Arguments, when given, pick the comparisons whose names start with one of them.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <thread>

#include <unistd.h>

#include "BenchSupport.h"
#include "Platform/ChildProcess.h"
#include "Remote/RemoteCache.h"
#include "Remote/RemoteDocumentTransfer.h"
#include "Remote/SFTPClient.h"
#include "SFTP/SSHServer.h"

using SFTPTesting::SSHServer;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray b(size, Qt::Uninitialized);
    QRandomGenerator gen(42);
    gen.fillRange(reinterpret_cast<quint32 *>(b.data()), size / 4);
    return b;
}

// Runs `work` on a thread of its own, as remote calls are made.
void offMain(const std::function<void()> &work)
{
    std::exception_ptr error;
    std::thread([&] {
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
    }).join();
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const RemoteError &e) {
            qFatal("%s", qPrintable(e.message()));
        }
    }
}

// OpenSSH's sftp running a batch of commands.
void openssh(SSHServer &server, const QString &batchFile, const QByteArray &commands)
{
    writeFile(batchFile, commands);
    const ChildResult r = ChildProcess::run(
        {QStringLiteral("/usr/bin/sftp"),
         {QStringLiteral("-q"), QStringLiteral("-F"), server.ssh().leadingOptions[1], QStringLiteral("-i"),
          server.plainKey(), QStringLiteral("-o"), QStringLiteral("IdentitiesOnly=yes"), QStringLiteral("-P"),
          QString::number(server.port()), QStringLiteral("-b"), batchFile, server.user() + QStringLiteral("@127.0.0.1")},
         std::nullopt,
         {}});
    if (r.status != 0)
        qFatal("sftp failed: %s", r.err.constData());
}

std::unique_ptr<SFTPClient> connected(SSHServer &server)
{
    auto client = std::make_unique<SFTPClient>(server.site(server.port()), server.ssh());
    offMain([&] { client->connect(); });
    return client;
}

void download(SFTPClient &client, const QString &remote, const QString &local)
{
    QFile out(local);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(local));
    client.download(remote, [&](const char *data, qsizetype size) { out.write(data, size); });
}

void upload(SFTPClient &client, const QString &local, const QString &remote)
{
    QFile in(local);
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(local));
    client.upload(remote, [&](qsizetype max) { return in.read(max); });
}

// The best of `runs` timings of each, taken in turns so both meet the same load. Before each,
// untimed, `reset` removes what the runs wrote and the disk catches up, so neither pays for
// the other's files.
QStringList names;

void compare(const char *name, int runs, const std::function<void()> &reset, const std::function<void()> &ours,
             const std::function<void()> &peer)
{
    if (!picked(names, name))
        return;
    double bestOurs = 1e300, bestPeer = 1e300;
    for (int i = 0; i < runs; ++i) {
        for (auto [side, best] : {std::pair{&ours, &bestOurs}, std::pair{&peer, &bestPeer}}) {
            reset();
            ::sync();
            *best = std::min(*best, seconds(*side));
        }
    }
    std::printf("%s %.3f %.3f %.2f\n", name, bestOurs, bestPeer, bestOurs / bestPeer);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    names = app.arguments().mid(1);
    SSHServer &server = SSHServer::shared();
    QTemporaryDir work(server.folder() + QStringLiteral("/bench-XXXXXX"));
    const QString w = work.path();
    const int runs = 3;

    // One big file.
    writeFile(w + QStringLiteral("/big.bin"), randomBytes(256 * 1024 * 1024));
    // Each side starts once our copies have landed: the sync that an open or a save leaves to
    // the cache's thread, as the program does, must not take the peer's time.
    auto removeCopies = [&] {
        RemoteCache::settle();
        for (const char *name : {"/got-ours.bin", "/got-peer.bin", "/put-ours.bin", "/put-peer.bin"})
            QFile::remove(w + QLatin1String(name));
    };
    compare("sftp-get-256MiB", runs, removeCopies, [&] {
        auto client = connected(server);
        offMain([&] { download(*client, w + QStringLiteral("/big.bin"), w + QStringLiteral("/got-ours.bin")); });
    }, [&] {
        openssh(server, w + QStringLiteral("/batch"), "get " + (w + QStringLiteral("/big.bin")).toUtf8() + ' '
                                                          + (w + QStringLiteral("/got-peer.bin")).toUtf8() + '\n');
    });

    compare("sftp-put-256MiB", runs, removeCopies, [&] {
        auto client = connected(server);
        offMain([&] { upload(*client, w + QStringLiteral("/big.bin"), w + QStringLiteral("/put-ours.bin")); });
    }, [&] {
        openssh(server, w + QStringLiteral("/batch"), "put " + (w + QStringLiteral("/big.bin")).toUtf8() + ' '
                                                          + (w + QStringLiteral("/put-peer.bin")).toUtf8() + '\n');
    });
    removeCopies();
    QFile::remove(w + QStringLiteral("/big.bin"));

    // One big text as a document.
    const qsizetype textBytes = 200 * 1024 * 1024;
    const QString page = w + QStringLiteral("/page.php");
    writeFile(page, scriptLines(textBytes));
    const QString cache = w + QStringLiteral("/cache");
    const QUuid siteID = QUuid::createUuid();
    // The text saved, and the one an open makes: the previous text is let go before an open is
    // timed (opening a document frees no other), and an open's text becomes the one to save.
    EditorDocument::TextToSave text, opened;
    const auto keepOpened = [&] {
        if (!opened.text.isEmpty())
            text = std::exchange(opened, {});
    };
    const auto open = [&] {
        auto client = connected(server);
        offMain([&] {
            RemoteCache::Writer copy(siteID, page, cache);
            auto fetched = RemoteDocumentTransfer::fetch(*client, page, copy, std::nullopt, std::nullopt, {});
            opened = {TextSnapshot(fetched.decoded.text), fetched.decoded.encoding, fetched.decoded.lineEnding, {}};
            copy.commitLater(fetched.stamp);
        });
    };
    const auto save = [&] {
        auto client = connected(server);
        offMain([&] {
            RemoteCache::Writer copy(siteID, w + QStringLiteral("/put-ours.bin"), cache);
            const quint64 sent = RemoteDocumentTransfer::send(*client, w + QStringLiteral("/put-ours.bin"), text, copy);
            copy.commitLater(EditorDocument::RemoteStamp{sent, std::nullopt});
        });
    };
    compare("sftp-document-open-200MB", runs, [&] { removeCopies(), keepOpened(); }, open, [&] {
        openssh(server, w + QStringLiteral("/batch"), "get " + page.toUtf8() + ' ' + (w + QStringLiteral("/got-peer.bin")).toUtf8() + '\n');
    });
    // A save picked without the open still has the opened text to send.
    const auto haveText = [&] {
        keepOpened();
        if (text.text.isEmpty()) {
            open();
            keepOpened();
        }
    };
    if (picked(names, "sftp-document-save-200MB"))
        haveText();
    compare("sftp-document-save-200MB", runs, removeCopies, save, [&] {
        openssh(server, w + QStringLiteral("/batch"), "put " + page.toUtf8() + ' ' + (w + QStringLiteral("/put-peer.bin")).toUtf8() + '\n');
    });
    keepOpened();
    removeCopies();
    text = {};
    if (picked(names, "sftp-document-open-peak-x"))
        printFigure("sftp-document-open-peak-x", residentGrowthMb(open) * 1024 * 1024 / double(textBytes));
    if (picked(names, "sftp-document-save-peak-x")) {
        haveText();
        printFigure("sftp-document-save-peak-x", residentGrowthMb(save) * 1024 * 1024 / double(textBytes));
    }
    text = {};
    removeCopies();
    QFile::remove(page);

    // Many small files.
    const QString small = w + QStringLiteral("/small");
    QDir().mkpath(small);
    const QByteArray bytes = randomBytes(4096);
    for (int i = 0; i < 5000; ++i)
        writeFile(small + QStringLiteral("/f%1.txt").arg(i), bytes);
    const QString getOurs = w + QStringLiteral("/small-ours"), getPeer = w + QStringLiteral("/small-peer");
    const QString putOurs = w + QStringLiteral("/up-ours"), putPeer = w + QStringLiteral("/up-peer");
    auto removeFolders = [&] {
        for (const QString &folder : {getOurs, getPeer, putOurs, putPeer})
            QDir(folder).removeRecursively();
    };
    compare("sftp-get-5000x4KB", runs, removeFolders, [&] {
        QDir().mkpath(getOurs);
        auto client = connected(server);
        offMain([&] {
            for (const RemoteFileInfo &e : client->list(small))
                download(*client, e.path, getOurs + u'/' + e.name);
        });
    }, [&] {
        openssh(server, w + QStringLiteral("/batch"), "get -r " + small.toUtf8() + ' ' + getPeer.toUtf8() + '\n');
    });

    compare("sftp-put-5000x4KB", runs, removeFolders, [&] {
        auto client = connected(server);
        offMain([&] {
            client->mkdir(putOurs);
            for (const QString &name : QDir(small).entryList(QDir::Files))
                upload(*client, small + u'/' + name, putOurs + u'/' + name);
        });
    }, [&] {
        openssh(server, w + QStringLiteral("/batch"), "put -r " + small.toUtf8() + ' ' + putPeer.toUtf8() + '\n');
    });

    // A save that must know before it splits a file's names reads the folder's long names up to
    // the file's entry, once a connection: a 4 KB file among 5,000, on a fresh connection, saved
    // once (read up to its entry), then again (remembered); a plain upload for reference.
    // Medians in milliseconds, connections untimed.
    if (picked(names, "sftp-careful-save-5000")) {
        std::vector<double> first, again, plain;
        for (int i = 0; i < 9; ++i) {
            const QString target = small + QStringLiteral("/f%1.txt").arg(i * 555);
            const auto save = [&](SFTPClient &client, bool careful) {
                RemoteFileSystem::Source source = RemoteFileSystem::sourceOf(bytes);
                source.wholeOrNothing = careful;
                return seconds([&] { offMain([&] { client.upload(target, source); }); }) * 1000;
            };
            auto client = connected(server);
            first.push_back(save(*client, true));
            again.push_back(save(*client, true));
            auto other = connected(server);
            plain.push_back(save(*other, false));
        }
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        printFigure("sftp-careful-save-5000-first-ms", median(first));
        printFigure("sftp-careful-save-5000-again-ms", median(again));
        printFigure("sftp-careful-save-5000-plain-ms", median(plain));
    }

    // A login with a saved password, ten connections: ours (the password served to the askpass
    // its own ssh starts, after ssh -G) against sftp given the same password by an askpass script
    // that prints it. Only where the benchmark's server takes passwords.
#ifdef ZUDEZAR_TEST_SSHD_PASSWORD
    if (picked(names, "sftp-connect-password-10x")) {
        const int port = server.passwordPort(SSHServer::Password::site);
        const QString password = SSHServer::passwordOf(SSHServer::Password::site);
        const QString known = w + QStringLiteral("/known_hosts");
        writeFile(known, "[127.0.0.1]:" + QByteArray::number(port) + ' ' + server.hostKey() + '\n');
        const QString config = server.writeClientConfig(QStringLiteral("bench_password_config"), known);
        RemoteSite site = server.site(port);
        site.auth = RemoteAuth::password;
        site.keyPath.clear();
        const QString script = w + QStringLiteral("/plain-askpass");
        writeFile(script, "#!/bin/sh\nprintf '%s\\n' '" + password.toUtf8() + "'\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ChildEnvironment env = ChildEnvironment::inherited();
        env.set("SSH_ASKPASS", QFile::encodeName(script));
        env.set("SSH_ASKPASS_REQUIRE", "force");
        compare("sftp-connect-password-10x", runs, [] {}, [&] {
            for (int i = 0; i < 10; ++i) {
                SFTPClient client(site, SSHServer::ssh(config));
                client.setPassword(password);
                offMain([&] { client.connect(); });
            }
        }, [&] {
            for (int i = 0; i < 10; ++i) {
                const ChildResult r = ChildProcess::run(
                    {QStringLiteral("/usr/bin/sftp"),
                     {QStringLiteral("-q"), QStringLiteral("-F"), config, QStringLiteral("-o"),
                      QStringLiteral("PreferredAuthentications=password,keyboard-interactive,publickey"), QStringLiteral("-P"),
                      QString::number(port), server.user() + QStringLiteral("@127.0.0.1")},
                     env,
                     {}},
                    // Commands on its input, not "-b", which forbids asking for a password.
                    "bye\n");
                if (r.status != 0)
                    qFatal("sftp failed: %s", r.err.constData());
            }
        });
    }
#endif
    return 0;
}
