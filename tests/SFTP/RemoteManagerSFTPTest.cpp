// The connection manager over the real SFTP client and OpenSSH: a remote document opened,
// edited and saved back, a change on the server caught before it is overwritten, a large file
// never downloaded again after its saves, a file with other names never split, folder
// transfers that meet links out of the folder, pipes, and a read that blocks, and a first
// connection cancelled before the server answered.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/LiteralText.h"
#include "Remote/CopyEncodingCases.h"
#include "Remote/RemoteBrowser.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/SFTPClient.h"
#include "Remote/UploadFolderFixture.h"
#include "SSHServer.h"
#include "Workspace/Alerts.h"
#include "Workspace/WorkspaceFixture.h"
#include "support/TestEnvironment.h"

namespace {

using SFTPTesting::SSHServer;
using TestSupport::waitUntil;

// The real client, counting the files it downloads and the connects that returned.
class CountingClient : public SFTPClient
{
public:
    using SFTPClient::SFTPClient;
    void connect(std::stop_token stop = {}) override
    {
        const auto ended = qScopeGuard([this] { ++connectsEnded; });
        SFTPClient::connect(std::move(stop));
    }
    quint64 download(const QString &path, const Sink &sink, const RemoteProgress &progress = {},
                     std::stop_token stop = {}) override
    {
        ++downloads;
        return SFTPClient::download(path, sink, progress, std::move(stop));
    }
    QByteArray read(const QString &path, const RemoteProgress &progress = {}, std::stop_token stop = {}) override
    {
        ++downloads;
        return SFTPClient::read(path, progress, std::move(stop));
    }
    std::atomic<int> downloads = 0;
    std::atomic<int> connectsEnded = 0;
};

class RemoteManagerSFTP : public WorkspaceTesting::WorkspaceFixture
{
protected:
    RemoteManagerSFTP()
        : server(SSHServer::shared()), folder(server.folder() + QStringLiteral("/manager-XXXXXX")),
          sites(dir.filePath("sites.json")), manager(sites, *ws)
    {
        manager.setCacheRoot(dir.filePath("cache"));
        manager.setClientFactory([this](const RemoteSite &s, const std::optional<QString> &) {
            auto client = std::make_shared<CountingClient>(s, ssh);
            made.push_back(client);
            return client;
        });
        site = server.site(server.port(), server.plainKey());
        site.name = QStringLiteral("prueba");
        sites.save(site);
    }
    ~RemoteManagerSFTP() override
    {
        Alerts::setResponder(nullptr);
        manager.disconnectAll();
    }
    // The server's file opened in the workspace, once its document is there.
    std::shared_ptr<EditorDocument> opened(const QString &path)
    {
        manager.openFile(site.id, path);
        std::shared_ptr<EditorDocument> doc;
        waitUntil([&] {
            if (!ws->documents().empty())
                doc = ws->documents().front();
            return doc != nullptr;
        });
        return doc;
    }
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    SSHServer &server;
    // What the site's clients run as ssh.
    SFTPClient::SSH ssh = server.ssh();
    QTemporaryDir folder;
    RemoteSiteStore sites;
    RemoteManager manager;
    RemoteSite site;
    std::vector<std::shared_ptr<CountingClient>> made;
};

TEST_F(RemoteManagerSFTP, OpensEditsSavesAndCatchesAServerChange)
{
    const QString path = folder.filePath("index.php");
    writeFile(path, "<?php echo 1;\n");
    const std::shared_ptr<EditorDocument> doc = opened(path);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->text(), QStringLiteral("<?php echo 1;\n"));
    EXPECT_TRUE(manager.connected().contains(site.id));

    doc->setText("<?php echo 2;\n", false);
    doc->noteUnsavedChange();
    ASSERT_TRUE(manager.upload(*doc));
    ASSERT_TRUE(waitUntil([&] { return !doc->statusBusy(); }));
    EXPECT_EQ(doc->status(), std::optional<QString>("Subido a " + TestSupport::named("prueba") + " ✓"));
    EXPECT_EQ(readFile(path), QByteArray("<?php echo 2;\n"));
    EXPECT_FALSE(doc->isDirty());

    // Someone else writes a longer file: the save asks, and "Cancelar" keeps theirs.
    writeFile(path, "<?php echo 'otro';\n");
    std::vector<Alerts::Request> asked;
    Alerts::setResponder([&](const Alerts::Request &r) {
        asked.push_back(r);
        return Alerts::Response{2, {}};
    });
    doc->setText("<?php echo 3;\n", false);
    doc->noteUnsavedChange();
    ASSERT_TRUE(manager.upload(*doc));
    ASSERT_TRUE(waitUntil([&] { return !doc->statusBusy(); }));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, TestSupport::named("index.php") + " cambió en el servidor");
    EXPECT_EQ(readFile(path), QByteArray("<?php echo 'otro';\n"));
    EXPECT_TRUE(doc->isDirty());
}

}

TEST_F(RemoteManagerSFTP, ATextReadBackKeepsItsDocumentsEncodingAndItsBytes)
{
    RemoteTesting::CopyEncodingServer on;
    on.pathOf = [this](const QString &name) { return folder.filePath(name); };
    on.serve = [](const QString &path, const QByteArray &bytes) { writeFile(path, bytes); };
    on.served = [](const QString &path) { return readFile(path); };
    on.open = [this](const QString &path) { return opened(path); };
    RemoteTesting::checkCopyEncodings(manager, *ws, site.id, dir.filePath("cache"), [this] {
        auto next = std::make_unique<Workspace>(store, prefs);
        next->setEditorFactory([log = editorLog](const std::shared_ptr<EditorDocument> &d, const QUuid &p) {
            return new WorkspaceTesting::FakeEditor(d, p, log);
        });
        return next;
    }, on);
}

TEST_F(RemoteManagerSFTP, ALargeFileIsNeverDownloadedAgainAfterItsSaves)
{
    // Saved twice in a row and once more after the second of its stamp: the saves' own uploads
    // are the only large transfers.
    QByteArray big;
    for (int i = 0; big.size() < 1536 * 1024; ++i)
        big += "línea " + QByteArray::number(i) + " de un archivo grande\n";
    const QString path = folder.filePath("big.txt");
    writeFile(path, big);
    const std::shared_ptr<EditorDocument> doc = opened(path);
    ASSERT_TRUE(doc);
    ASSERT_EQ(made.size(), 1u);
    const int opening = made[0]->downloads;
    const QString text = QString::fromUtf8(big);
    int saves = 0;
    const auto save = [&](const char *end, int pauseMs) {
        TestSupport::waitUntil([] { return false; }, pauseMs);
        doc->setText(text + end, false);
        doc->noteUnsavedChange();
        ASSERT_TRUE(manager.upload(*doc, [&](bool) { ++saves; }));
        ASSERT_TRUE(waitUntil([&] { return !doc->statusBusy(); }));
    };
    save("uno\n", 0);
    save("dos\n", 0);
    save("tres\n", 2500);
    TestSupport::waitUntil([] { return false; }, 2500);
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(readFile(path), big + "tres\n");
    EXPECT_FALSE(doc->isDirty());
    EXPECT_EQ(made[0]->downloads, opening);
}

TEST_F(RemoteManagerSFTP, ASaveOfAFileWithOtherNamesAsksAndKeepsThemTogether)
{
    // A new file in its place would leave the other name with the old text: the save asks
    // first; "Cancelar" keeps both names as they were, "Escribir directamente" writes the file
    // itself, which both names show.
    const QString path = folder.filePath("shared.php");
    const QString other = folder.filePath("other-name.php");
    writeFile(path, "uno\n");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    const std::shared_ptr<EditorDocument> doc = opened(path);
    ASSERT_TRUE(doc);
    std::vector<Alerts::Request> asked;
    std::vector<int> answers = {1, 0};
    Alerts::setResponder([&](const Alerts::Request &r) {
        asked.push_back(r);
        const int answer = answers.front();
        answers.erase(answers.begin());
        return Alerts::Response{answer, {}};
    });
    for (const char *text : {"dos\n", "tres\n"}) {
        SCOPED_TRACE(text);
        doc->setText(text, false);
        doc->noteUnsavedChange();
        ASSERT_TRUE(manager.upload(*doc));
        ASSERT_TRUE(waitUntil([&] { return !doc->statusBusy(); }));
    }
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].title, "No se pudo guardar " + TestSupport::named("shared.php") + " a través de un archivo temporal");
    EXPECT_TRUE(asked[0].message.startsWith("El archivo tiene otros nombres en el servidor (enlaces duros)"))
        << asked[0].message.toStdString();
    EXPECT_EQ(readFile(path), QByteArray("tres\n"));
    EXPECT_EQ(readFile(other), QByteArray("tres\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_nlink, 2u);
    EXPECT_EQ(doc->status(), std::optional<QString>("Subido a " + TestSupport::named("prueba") + " sin archivo temporal ✓"));
}

TEST_F(RemoteManagerSFTP, TransfersStreamFoldersBothWays)
{
    QTemporaryDir local;
    QDir(local.path()).mkpath("site/css");
    QByteArray big(3 * 1024 * 1024 + 17, '\0');
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char(i * 7 % 251);
    writeFile(local.filePath("site/big.bin"), big);
    writeFile(local.filePath("site/css/a.css"), "body{}");
    writeFile(local.filePath("site/.hidden"), "h");

    manager.upload({local.filePath("site")}, site, folder.path());
    auto up = manager.transfers().front();
    ASSERT_TRUE(waitUntil([&] { return up->state() != Transfer::State::running; }));
    ASSERT_EQ(up->state(), Transfer::State::done) << up->failure().toStdString();
    EXPECT_EQ(up->bytes(), quint64(big.size()) + 7);
    EXPECT_EQ(readFile(folder.filePath("site/big.bin")), big);
    EXPECT_EQ(readFile(folder.filePath("site/.hidden")), QByteArray("h"));

    RemoteFileInfo entry;
    entry.name = "site";
    entry.path = folder.filePath("site");
    entry.isDirectory = true;
    manager.download({entry}, site, local.filePath("back"));
    auto down = manager.transfers().front();
    ASSERT_TRUE(waitUntil([&] { return down->state() != Transfer::State::running; }));
    ASSERT_EQ(down->state(), Transfer::State::done) << down->failure().toStdString();
    EXPECT_EQ(readFile(local.filePath("back/site/big.bin")), big);
    EXPECT_EQ(readFile(local.filePath("back/site/css/a.css")), QByteArray("body{}"));
    EXPECT_EQ(down->bytes(), down->total());
}

TEST_F(RemoteManagerSFTP, AFolderUploadLeavesOutLinksOutOfTheFolderAndPipes)
{
    QTemporaryDir local;
    const auto fixture = RemoteTesting::UploadFolderFixture::make(local.path());
    ASSERT_FALSE(fixture.folder.isEmpty());
    manager.upload({fixture.folder}, site, folder.path());
    auto up = manager.transfers().front();
    ASSERT_TRUE(waitUntil([&] { return up->state() != Transfer::State::running; }));
    EXPECT_EQ(up->state(), Transfer::State::failed);
    EXPECT_EQ(up->failure(), fixture.message);
    EXPECT_EQ(RemoteTesting::UploadFolderFixture::files(folder.filePath("deploy")), fixture.sent);
}

TEST_F(RemoteManagerSFTP, AFolderDownloadSkipsPipesAndTheSiteStaysUsable)
{
    // A server opening a pipe waits for a writer and answers nothing else meanwhile.
    QDir(folder.path()).mkpath("box");
    writeFile(folder.filePath("box/a.txt"), "a");
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("box/pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("pipe", folder.filePath("box/to-pipe")));
    QTemporaryDir local;
    RemoteFileInfo box;
    box.name = "box";
    box.path = folder.filePath("box");
    box.isDirectory = true;
    manager.download({box}, site, local.path());
    auto down = manager.transfers().front();
    ASSERT_TRUE(waitUntil([&] { return down->state() != Transfer::State::running; }));
    const QString why = "No es un archivo común: es una tubería, un dispositivo o un socket.";
    EXPECT_EQ(down->failure(),
              "Algunos elementos no se transfirieron; el resto sí: «" + TestSupport::named("pipe") + "»: " + why + " «"
                  + TestSupport::named("to-pipe") + "»: " + why);
    EXPECT_EQ(readFile(local.filePath("box/a.txt")), QByteArray("a"));

    // The pipe chosen on its own is refused before anything is asked of the server.
    RemoteFileInfo pipe;
    pipe.name = "pipe";
    pipe.path = folder.filePath("box/pipe");
    pipe.isSpecial = true;
    manager.download({pipe}, site, local.path());
    auto single = manager.transfers().front();
    ASSERT_TRUE(waitUntil([&] { return single->state() != Transfer::State::running; }));
    EXPECT_EQ(single->failure(), why + " (" + TestSupport::named("pipe") + ")");

    std::optional<QString> error = QStringLiteral("pending");
    std::vector<RemoteFileInfo> listed;
    manager.run(site, [&](RemoteFileSystem &client) { listed = client.list(box.path); },
                [&](const std::optional<QString> &e) { error = e; });
    ASSERT_TRUE(waitUntil([&] { return error != QStringLiteral("pending"); }));
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(listed.size(), 3u);
}

TEST_F(RemoteManagerSFTP, AStopEndsADownloadWhoseOpenBlocksAndTheSiteStaysUsable)
{
    // Listed as a file, but a pipe by the time it is read: the server waits in the open for a
    // writer and answers nothing else meanwhile.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("late")).constData(), 0600), 0);
    QTemporaryDir local;
    RemoteFileInfo late;
    late.name = "late";
    late.path = folder.filePath("late");
    manager.download({late}, site, local.path());
    auto down = manager.transfers().front();
    // The file that takes the bytes is made right before the server is asked.
    ASSERT_TRUE(waitUntil(
        [&] { return !QDir(local.path()).entryList({".zudezar-*"}, QDir::Hidden | QDir::Files).isEmpty(); }));
    down->cancel();
    EXPECT_TRUE(waitUntil([&] { return down->state() != Transfer::State::running; }));
    EXPECT_EQ(down->state(), Transfer::State::cancelled) << down->failure().toStdString();

    std::optional<QString> error = QStringLiteral("pending");
    manager.run(site, [&](RemoteFileSystem &client) { client.list(folder.path()); },
                [&](const std::optional<QString> &e) { error = e; });
    EXPECT_TRUE(waitUntil([&] { return error != QStringLiteral("pending"); }));
    EXPECT_EQ(error, std::nullopt);
    // The server process left waiting gets its writer, then the end of its input, and goes.
    const int writer = ::open(QFile::encodeName(late.path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0)
        ::close(writer);
}

namespace {

// The ssh processes this program started for a login that still run: not the short run that
// reads the configuration ("ssh -G"), which every connect makes first.
int sshChildren()
{
    int count = 0;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile file(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = file.readAll();
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const qsizetype close = stat.lastIndexOf(')');
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (close <= 0 || fields.size() <= 1 || fields[1].toInt() != ::getpid()
            || stat.mid(stat.indexOf('(') + 1, close - stat.indexOf('(') - 1) != "ssh")
            continue;
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (command.open(QIODevice::ReadOnly) && !command.readAll().split('\0').contains("-G"))
            ++count;
    }
    return count;
}

// ssh behind a script: its run that reads the configuration waits until released(), so a
// connect is held right before it starts its login's ssh; each login's ssh is noted.
class HeldBeforeLogin
{
public:
    explicit HeldBeforeLogin(const SFTPClient::SSH &ssh) : ssh_(ssh)
    {
        const QString script = dir_.filePath("ssh");
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("#!/bin/sh\n"
                   "for a in \"$@\"; do\n"
                   "  if [ \"$a\" = -G ]; then\n"
                   "    : > '" + QFile::encodeName(dir_.filePath("resolving")) + "'\n"
                   "    while [ ! -e '" + QFile::encodeName(dir_.filePath("go")) + "' ]; do sleep 0.01; done\n"
                   "    exec " + QFile::encodeName(ssh.program) + " \"$@\"\n"
                   "  fi\n"
                   "done\n"
                   "echo login >> '" + QFile::encodeName(dir_.filePath("logins")) + "'\n"
                   "exec " + QFile::encodeName(ssh.program) + " \"$@\"\n");
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ssh_.program = script;
    }
    const SFTPClient::SSH &ssh() const { return ssh_; }
    bool resolving() const { return QFile::exists(dir_.filePath("resolving")); }
    void release() const { QFile(dir_.filePath("go")).open(QIODevice::WriteOnly); }
    bool loggedIn() const { return QFile::exists(dir_.filePath("logins")); }

private:
    QTemporaryDir dir_;
    SFTPClient::SSH ssh_;
};

// A refusal of the server names the path it is about among the program's words: wherever it is
// shown (the open's dialog, the remote browser's status, the connection's log) the path stays on
// its line, and a legitimate name reads as it is written.
TEST_F(RemoteManagerSFTP, ARefusalKeepsThePathItNamesOnItsLine)
{
    std::vector<Alerts::Request> asked;
    Alerts::setResponder([&](const Alerts::Request &r) {
        asked.push_back(r);
        return Alerts::Response{int(r.buttons.size()) - 1, {}};
    });
    const struct {
        QString name;
        QString shown;
    } names[] = {
        {"nombre\nSe guardó bien", "nombre\u240ASe guardó bien"},
        {"año, שלום y 😀", "año, שלום y 😀"},
    };
    for (const auto &n : names) {
        SCOPED_TRACE(n.shown.toStdString());
        const QString there = folder.filePath(n.name);
        const QString shownThere = folder.path() + "/" + n.shown;
        // `text` as it is shown names the path starting with `shownStart`, on a line of its own.
        const auto check = [&](const char *what, const QString &text, const QString &shownStart) {
            SCOPED_TRACE(what);
            const QString shown = LiteralText::message(text);
            EXPECT_TRUE(shown.contains("(\u2068" + shownStart)) << shown.toStdString();
            for (const QString &line : shown.split('\n'))
                EXPECT_FALSE(line.startsWith("Se guardó")) << shown.toStdString();
        };

        asked.clear();
        manager.openFile(site.id, there + "/falta.txt");
        ASSERT_TRUE(waitUntil([&] { return !asked.empty(); }));
        check("open", asked.back().title + "\n" + asked.back().message, shownThere + "/falta.txt\u2069)");

        RemoteBrowser browser(manager, sites, *ws, prefs);
        browser.open(site, there);
        ASSERT_TRUE(waitUntil([&] { return browser.status() && !browser.loading(); }));
        check("remote browser", *browser.status(), shownThere + "\u2069)");
        browser.close();

        ASSERT_TRUE(QDir().mkpath(there));
        writeFile(there + "/a.txt", "a\n");
        const std::shared_ptr<EditorDocument> doc = opened(there + "/a.txt");
        ASSERT_TRUE(doc);
        ASSERT_TRUE(QDir(there).removeRecursively());
        doc->setText("b\n", false);
        doc->noteUnsavedChange();
        const size_t logged = ws->output().size();
        ASSERT_TRUE(manager.upload(*doc));
        ASSERT_TRUE(waitUntil([&] { return !doc->statusBusy(); }));
        ASSERT_GT(ws->output().size(), logged);
        check("log", ws->output().back().text, shownThere + "/");
        doc->markSaved();
        ws->closeAll();
    }
}

// The first connection to a site whose server has not answered yet, cancelled where it shows,
// while its login's ssh waits for the server or right before that ssh starts: its ssh ends at
// once or never starts, and when the server answers afterwards nothing logs in.
TEST_F(RemoteManagerSFTP, ACancelledFirstConnectionEndsItsSshAndNeverConnects)
{
    enum class Wait { folder, open };
    enum class Moment { loggingIn, beforeItsSsh };
    for (const Moment moment : {Moment::loggingIn, Moment::beforeItsSsh}) {
        for (const Wait wait : {Wait::folder, Wait::open}) {
            SCOPED_TRACE(QStringLiteral("moment %1, wait %2").arg(int(moment)).arg(int(wait)).toStdString());
            ASSERT_EQ(sshChildren(), 0);
            const HeldBeforeLogin held(server.ssh());
            ssh = held.ssh();
            if (moment == Moment::loggingIn)
                held.release();
            std::vector<pid_t> stopped = server.stopListening();
            RemoteBrowser browser(manager, sites, *ws, prefs);
            const QString file = folder.filePath("a.txt");
            writeFile(file, "a\n");
            if (wait == Wait::folder)
                browser.open(site, std::nullopt);
            else
                manager.openFile(site.id, file);
            if (moment == Moment::loggingIn)
                ASSERT_TRUE(waitUntil([&] { return sshChildren() == 1; }));
            else
                ASSERT_TRUE(waitUntil([&] { return held.resolving(); }));
            EXPECT_TRUE(manager.busy().contains(site.id));
            if (wait == Wait::folder) {
                browser.cancel(nullptr);
                EXPECT_EQ(browser.status(), std::optional<QString>("Se canceló el listado de " + TestSupport::named("/") + "."));
            } else {
                manager.cancelOpen({site.id, file});
                EXPECT_FALSE(manager.opening({site.id, file}));
            }
            if (moment == Moment::beforeItsSsh) {
                // The cancel is in; then the connect goes on to where it would start its login.
                EXPECT_TRUE(waitUntil([&] { return !manager.busy().contains(site.id); }, 5000));
                held.release();
                ASSERT_EQ(made.size(), 1u);
                EXPECT_TRUE(waitUntil([&] { return made.back()->connectsEnded == 1; }, 5000));
                EXPECT_FALSE(held.loggedIn());
            }
            // Well before ssh's own limit on the server's first words would end it.
            EXPECT_TRUE(waitUntil([&] { return sshChildren() == 0; }, 5000));
            EXPECT_FALSE(manager.busy().contains(site.id));

            // The server answers its queue now: what was cancelled does not log in.
            SSHServer::resume(stopped);
            QTest::qWait(1000);
            EXPECT_FALSE(manager.connected().contains(site.id));
            EXPECT_TRUE(ws->documents().empty());
            EXPECT_EQ(sshChildren(), 0);

            // And the site connects again when asked.
            std::optional<QString> error = QStringLiteral("pending");
            manager.run(site, [&](RemoteFileSystem &client) { client.list(folder.path()); },
                        [&](const std::optional<QString> &e) { error = e; });
            EXPECT_TRUE(waitUntil([&] { return error != QStringLiteral("pending"); }));
            EXPECT_EQ(error, std::nullopt);
            EXPECT_TRUE(manager.connected().contains(site.id));
            manager.disconnectAll();
            EXPECT_TRUE(waitUntil([&] { return sshChildren() == 0; }));
            made.clear();
        }
    }
}

// «Desconectar todo» while the first connection to a site still waits for the server, or right
// before its login's ssh starts: the callers are told at once, its ssh ends or never starts,
// and when the server answers afterwards nothing logs in.
TEST_F(RemoteManagerSFTP, DisconnectingDuringTheFirstConnectionEndsItsSsh)
{
    enum class Moment { loggingIn, beforeItsSsh };
    for (const Moment moment : {Moment::loggingIn, Moment::beforeItsSsh}) {
        SCOPED_TRACE(int(moment));
        ASSERT_EQ(sshChildren(), 0);
        const HeldBeforeLogin held(server.ssh());
        ssh = held.ssh();
        if (moment == Moment::loggingIn)
            held.release();
        std::vector<pid_t> stopped = server.stopListening();
        std::optional<QString> error = QStringLiteral("pending");
        manager.run(site, [&](RemoteFileSystem &client) { client.list(folder.path()); },
                    [&](const std::optional<QString> &e) { error = e; });
        if (moment == Moment::loggingIn)
            ASSERT_TRUE(waitUntil([&] { return sshChildren() == 1; }));
        else
            ASSERT_TRUE(waitUntil([&] { return held.resolving(); }));
        manager.disconnectAll();
        if (moment == Moment::beforeItsSsh)
            held.release();
        // Well before ssh's own limit on the server's first words would end it.
        EXPECT_TRUE(waitUntil([&] { return error != QStringLiteral("pending"); }, 5000));
        EXPECT_EQ(error, std::optional<QString>(QStringLiteral("Conexión cancelada.")));
        EXPECT_FALSE(manager.busy().contains(site.id));
        EXPECT_TRUE(waitUntil([&] { return sshChildren() == 0; }, 5000));
        EXPECT_FALSE(held.loggedIn() && moment == Moment::beforeItsSsh);

        SSHServer::resume(stopped);
        QTest::qWait(1000);
        EXPECT_FALSE(manager.connected().contains(site.id));
        EXPECT_EQ(sshChildren(), 0);
        made.clear();
    }
}

}
