// The connection manager over in-memory clients: connections and their states, the cache
// names, one write at a time per remote file, remote documents and automatic uploads.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimeZone>

#include <atomic>
#include <functional>
#include <semaphore>
#include <sys/stat.h>
#include <thread>

#include "App/RemoteCommands.h"
#include "Platform/Keychain.h"
#include "Platform/LiteralText.h"
#include "Platform/SafeFile.h"
#include "Remote/RemoteCache.h"
#include "Remote/RemoteTesting.h"
#include "Remote/RemoteManager.h"
#include "Remote/TemporaryNotes.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/UploadSerializer.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Alerts.h"
#include "Workspace/Session.h"
#include "Workspace/WorkspaceFiles.h"
#include "Workspace/WorkspaceFixture.h"
#include "support/MemoryFileSystem.h"
#include "support/TestEnvironment.h"

using TestSupport::MemoryFileSystem;
using TestSupport::flushEvents;
using TestSupport::waitUntil;

namespace {

// A client over a shared tree whose connect() can be held, fail, or count.
class GatedClient : public MemoryFileSystem
{
public:
    // The tree is shared, so every client built on it sees one and the same server, also after a
    // reconnect. The counter is shared too and adds up the connects of all clients.
    GatedClient(std::shared_ptr<Tree> tree, std::shared_ptr<std::atomic<int>> connects)
        : MemoryFileSystem(std::move(tree), false), connects_(std::move(connects))
    {
    }
    // The attempt is counted before it can block, so a held connect already shows in the counter.
    // The failure is thrown only after the gate, which lets a test hold an attempt and then have
    // it fail.
    void connect(std::stop_token stop = {}) override
    {
        ++*connects_;
        if (held)
            gate.acquire();
        if (failWith)
            throw RemoteError(*failWith);
        MemoryFileSystem::connect(std::move(stop));
    }
    // Only the size told is changed, not the bytes: a file of one byte can pass for one of 50 MiB.
    // A missing file stays missing.
    std::optional<RemoteFileInfo> stat(const QString &path) override
    {
        auto info = MemoryFileSystem::stat(path);
        if (info && reportedSize)
            info->size = *reportedSize;
        return info;
    }
    // The hold comes first and the cut is looked at afterwards. A cut write stores half of the
    // data, rounded down, and then throws: of 20 bytes, 10 stay on the server.
    void write(const QByteArray &data, const QString &path, const RemoteProgress &progress = {},
               std::stop_token stop = {}) override
    {
        if (writeHeld)
            writeGate.acquire();
        if (cutWrites) {
            // Written in place and cut: the server keeps the first half.
            MemoryFileSystem::write(data.left(data.size() / 2), path, progress, stop);
            throw RemoteError(QStringLiteral("Se cortó la conexión."));
        }
        MemoryFileSystem::write(data, path, progress, stop);
    }
    // The seam between the upload and the rename, where another client may write; and a server
    // that cannot take a file through a temporary one.
    quint64 upload(const QString &path, const Source &source, const RemoteProgress &progress = {},
                   std::stop_token stop = {}) override
    {
        // Only an upload that demands all or nothing is refused. The same upload sent again
        // without that demand goes through, which is how a save written in place succeeds after
        // the user agrees.
        if (inPlaceOnly && source.wholeOrNothing)
            throw RemoteInPlaceNeeded(*inPlaceOnly);
        // The source is const, so a copy carries the wrapped check. The wrapper holds references
        // to this call's arguments, which live until the upload returns.
        Source checked = source;
        if (source.beforeReplace)
            checked.beforeReplace = [&] {
                // The order matters: the test's hook runs before the real check, so whatever the
                // hook writes is there to be noticed, as another client's write would be.
                ++lastChecks;
                if (beforeRename)
                    beforeRename();
                source.beforeReplace();
            };
        try {
            return MemoryFileSystem::upload(path, checked, progress, stop);
        } catch (RemoteError &e) {
            // The exception is caught by reference and thrown on as the same object, so the added
            // path reaches the manager and a derived error type is kept.
            if (keptCopy)
                e.setLeftCopy(*keptCopy);
            throw;
        }
    }

    // Counted after the bytes have arrived, so a test that waits for the number knows the read is
    // over. A read that throws is not counted.
    QByteArray read(const QString &path, const RemoteProgress &progress = {}, std::stop_token stop = {}) override
    {
        QByteArray bytes = MemoryFileSystem::read(path, progress, stop);
        ++reads;
        return bytes;
    }

    std::atomic<int> reads = 0; // ended
    std::atomic<bool> cutWrites = false;
    // Called on whatever thread runs the upload, so tests set it while no upload is under way.
    std::function<void()> beforeRename;
    std::atomic<int> lastChecks = 0;
    std::optional<QString> inPlaceOnly;
    // A server that will not delete the temporary file of a failed upload, named so.
    std::optional<QString> keptCopy;

    // Clearing the flag only lets later calls pass; a thread already waiting needs a permit from
    // the gate as well.
    std::atomic<bool> held = false;
    std::counting_semaphore<8> gate{0};
    // Works as the pair above does, for writes: the flag decides whether a write stops, a permit
    // lets one stopped write go on.
    std::atomic<bool> writeHeld = false;
    std::counting_semaphore<8> writeGate{0};
    // Read by connect() without a lock, so it is given its value before the client is handed to
    // the manager.
    std::optional<QString> failWith;
    std::optional<quint64> reportedSize;

private:
    std::shared_ptr<std::atomic<int>> connects_;
};

// The fixture joins a real manager to clients that live in memory. Tests act through the manager
// or the workspace, wait by letting events run, and then compare the shared tree, the log, the
// questions asked and the document's state.
class RemoteManagerTest : public WorkspaceTesting::WorkspaceFixture
{
protected:
    // The manager is built from the site store, which therefore has to be a member declared before
    // it.
    RemoteManagerTest()
        : sites(dir.filePath("sites.json")), manager(sites, *ws), memory(std::make_shared<MemoryFileSystem>())
    {
        // The cache goes below the test's own folder, so tests see nothing of each other's copies.
        manager.setCacheRoot(dir.filePath("cache"));
        // The switches of the fixture are copied into a client when it is made. Changing one later
        // affects only the next client; a client that exists is reached through made[0], and a
        // test that needs a new one disconnects first.
        manager.setClientFactory([this](const RemoteSite &, const std::optional<QString> &password) {
            passwords.push_back(password);
            auto client = std::make_shared<GatedClient>(memory->tree(), connects);
            client->held = holdConnect;
            client->failWith = failConnect;
            client->reportedSize = reportedSize;
            client->inPlaceOnly = inPlaceOnly;
            // Kept here so a test can still inspect or release a client the manager has let go.
            made.push_back(client);
            return client;
        });
        site.name = QStringLiteral("web");
        site.host = QStringLiteral("example.org");
        site.user = QStringLiteral("ana");
        // A login by key needs no password question, so most tests see only the questions they are
        // about.
        site.auth = RemoteAuth::key;
        sites.save(site);
        // Each question is recorded and takes the next queued button. With an empty queue the
        // first button is pressed, so a test that expects to cancel has to queue that answer.
        Alerts::setResponder([this](const Alerts::Request &request) {
            asked.push_back(request);
            const int button = answers.empty() ? 0 : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            return Alerts::Response{button, typed};
        });
    }
    // The responder goes first, as it refers to this object. Then the clients are let go: flags
    // are cleared so no new call stops, permits free the calls already stopped, and the last
    // events are delivered while the members still exist.
    ~RemoteManagerTest() override
    {
        Alerts::setResponder(nullptr);
        for (const auto &client : made) {
            client->held = false;
            client->gate.release(4);
            client->writeHeld = false;
            client->writeGate.release(4);
        }
        flushEvents();
    }

    // Turns the callback into a return value by running events until it comes. If it never comes,
    // the check fails and an empty connection is returned, so callers test the client they get.
    RemoteManager::Connection connectNow(const RemoteSite &s)
    {
        std::optional<RemoteManager::Connection> result;
        manager.client(s, [&](const RemoteManager::Connection &c) { result = c; });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(RemoteManager::Connection{});
    }
    QStringList logTexts() const
    {
        QStringList lines;
        for (const auto &line : ws->output())
            lines << line.text;
        return lines;
    }
    // Compares the path only, not the site, which is enough while a test opens files of one site.
    // Null means not open.
    std::shared_ptr<EditorDocument> openedDocument(const QString &path)
    {
        for (const auto &doc : ws->documents())
            if (doc->remote() && doc->remote()->path == path)
                return doc;
        return nullptr;
    }
    // The download runs in the background, so the document is waited for. After a timeout this
    // returns null, which is why callers assert on the result before using it.
    std::shared_ptr<EditorDocument> openAndWait(const QString &path)
    {
        manager.openFile(site.id, path);
        EXPECT_TRUE(waitUntil([&] { return openedDocument(path) != nullptr; }));
        return openedDocument(path);
    }
    // The session written now, as `edit` leaves it, brought back by the workspace of the next
    // start; the connection manager's hooks of the session are installed meanwhile.
    std::unique_ptr<Workspace> restoredAgain(const std::function<void(SessionData &)> &edit = {})
    {
        // These hooks belong to the whole process, not to a workspace, so they are taken out again
        // before returning.
        FileServices &files = FileServices::shared();
        files.siteExists = [this](const QUuid &id) { return id == site.id; };
        files.cachedRemoteText = [this](const RemoteRef &ref, const std::optional<TextEncodingOption> &recorded) {
            return manager.cachedText(ref, recorded);
        };
        // The cache folder is captured by value, so this hook does not depend on the fixture
        // object.
        files.cachedRemoteStamp = [cache = dir.filePath("cache")](const RemoteRef &ref) {
            return RemoteCache::readStamp(ref.siteID, ref.path, cache);
        };
        EXPECT_TRUE(ws->saveSessionNow());
        if (edit) {
            QFile file(SessionData::filePath());
            EXPECT_TRUE(file.open(QIODevice::ReadWrite));
            auto session = SessionData::fromJson(file.readAll());
            EXPECT_TRUE(session);
            if (session) {
                edit(*session);
                // Reading left the position at the end. Cutting the file to nothing moves it back
                // to the start, so the new JSON replaces the old one without a gap or remains.
                file.resize(0);
                file.write(session->toJson());
            }
        }
        // The second workspace shares the store and preferences of the first, as the next start of
        // the program would. It gets its editors before the session is restored into it.
        auto again = std::make_unique<Workspace>(store, prefs);
        again->setEditorFactory([log = editorLog](const std::shared_ptr<EditorDocument> &d, const QUuid &p) {
            return new WorkspaceTesting::FakeEditor(d, p, log);
        });
        again->restoreSession();
        // Events run while the hooks are still in place, so work the restore has queued can use
        // them.
        flushEvents();
        files.siteExists = nullptr;
        files.cachedRemoteText = nullptr;
        files.cachedRemoteStamp = nullptr;
        return again;
    }
    // The text of the local copy, guessed as an open would read it; none when it is not read.
    std::optional<QString> copyText(const RemoteRef &ref)
    {
        const DecodedFile copy = manager.cachedText(ref, std::nullopt);
        return copy.file.ok() ? std::optional(copy.decoded.text) : std::nullopt;
    }
    QByteArray serverBytes(const QString &path)
    {
        // Client calls run on other threads and change the same map, so every direct look at the
        // tree takes its lock.
        QMutexLocker lock(&memory->tree()->lock);
        const auto it = memory->tree()->nodes.find(path);
        // The marker keeps a missing file apart from an empty one, whose bytes would compare equal
        // to QByteArray().
        return it == memory->tree()->nodes.end() ? QByteArray("<missing>") : it->second.data;
    }
    // To be called after the file is added: the index operator would otherwise create an empty
    // node at that path. No value leaves an invalid date, which stands for a server that tells no
    // time.
    void setModified(const QString &path, std::optional<qint64> ms)
    {
        QMutexLocker lock(&memory->tree()->lock);
        memory->tree()->nodes[path].modified = ms ? QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC) : QDateTime();
    }
    // Takes out this one node and not what lies below it, so a test that wants a folder gone
    // removes its file as well.
    void removeNode(const QString &path)
    {
        QMutexLocker lock(&memory->tree()->lock);
        memory->tree()->nodes.erase(path);
    }
    // Waits for the document's status to stop being busy, which covers failed and cancelled work
    // too; the outcome has to be checked separately.
    bool waitIdle(EditorDocument &doc)
    {
        return waitUntil([&] { return !doc.statusBusy(); });
    }

    // The order of these two members is the order they are built in; the manager keeps using the
    // store after its constructor.
    RemoteSiteStore sites;
    RemoteManager manager;
    std::shared_ptr<MemoryFileSystem> memory;
    // Owned jointly with the clients, so the counter outlives whichever of them goes first.
    std::shared_ptr<std::atomic<int>> connects = std::make_shared<std::atomic<int>>(0);
    std::vector<std::shared_ptr<GatedClient>> made;
    std::vector<std::optional<QString>> passwords;
    bool holdConnect = false;
    std::optional<QString> failConnect;
    std::optional<quint64> reportedSize;
    std::optional<QString> inPlaceOnly;
    RemoteSite site;
    std::vector<Alerts::Request> asked;
    std::vector<int> answers;
    QString typed;
};

// ---- Cache names.

TEST(RemoteCacheTest, NamesKeepPathsApartAndWithinTheNameLimit)
{
    struct Case {
        QString path;
        QString name;
    };
    // The slash becomes "%2F" and the percent sign itself "%25". Without the second rule "/a%2Fb"
    // and "/a/b" would share one file; with it they are "%2Fa%252Fb" and "%2Fa%2Fb".
    const Case cases[] = {
        {"/var/www/index.php", "%2Fvar%2Fwww%2Findex.php"},
        {"/a%2Fb", "%2Fa%252Fb"},
        {"/a/b", "%2Fa%2Fb"},
        {"/100%", "%2F100%25"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RemoteCache::fileName(c.path), c.name) << c.path.toStdString();

    // 300 bytes of two-byte characters: cut at a character, then the path's digest.
    const QString longPath = QStringLiteral("/") + QString(150, QChar(0xF1));
    const QString name = RemoteCache::fileName(longPath);
    const QByteArray bytes = name.toUtf8();
    // The parts add up to 244 bytes: 3 for "%2F", 88 characters of two bytes (176), one for the
    // tilde and 64 for the digest. A file name may have 255.
    EXPECT_LE(bytes.size(), 255);
    EXPECT_TRUE(name.startsWith(QStringLiteral("%2F") + QString(88, QChar(0xF1)) + QLatin1Char('~')))
        << name.toStdString();
    EXPECT_EQ(name.section(QLatin1Char('~'), 1).size(), 64);
    // The two paths differ only after the cut, so the visible part of their names is equal and the
    // digest alone keeps them apart.
    EXPECT_NE(name, RemoteCache::fileName(longPath + QLatin1Char('x')));
}

TEST(RemoteCacheTest, WritesPrivatelyAndReadsBack)
{
    QTemporaryDir dir;
    const QUuid id = QUuid::createUuid();
    // Too long to be a file name as it is, so writing and reading back also go through the
    // shortened form.
    const QString longPath = QStringLiteral("/srv/") + QString(300, QLatin1Char('n'));
    for (const QString &path : {QStringLiteral("/a%2Fb"), QStringLiteral("/a/b"), longPath}) {
        // Each path is its own content, so a copy stored under another path's name would be read
        // back with the wrong bytes.
        ASSERT_TRUE(RemoteCache::write(id, path, path.toUtf8(), std::nullopt, dir.path()));
        EXPECT_EQ(RemoteCache::read(id, path, dir.path()), path.toUtf8());
    }
    const QString folder = QFileInfo(RemoteCache::filePath(id, "/x", dir.path())).path();
    EXPECT_TRUE(folder.endsWith(siteIDText(id)));
    // The two low hex digits that are set cover the read, write and execute bits of group and
    // others.
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0); // no group or other bits
    // A path that was never written gives no value, as opposed to an empty copy.
    EXPECT_FALSE(RemoteCache::read(id, "/missing", dir.path()));
}


// An open hands its copy to the cache's thread; a save of the same path right after, by
// either way of committing, must still be what the cache holds, with its stamp.
TEST(RemoteCacheTest, CommitsHandedOverLandBeforeLaterOnesAndReads)
{
    QTemporaryDir dir;
    const QUuid id = QUuid::createUuid();
    // Each round sets a slow commit against a quick one for the same path. Twenty rounds give a
    // wrong order twenty chances to show.
    const auto commitBoth = [&](const char *path, bool laterToo) {
        for (int round = 0; round < 20; ++round) {
            RemoteCache::Writer opened(id, path, dir.path());
            // 256 KiB take longer to store than the few bytes that follow, which is what would let
            // the later copy be overtaken if commits were not kept in order.
            opened.append(QByteArray(256 * 1024, 'o'));
            // The size in the stamp serves as a mark of which commit won: 1 for the open, 8 for
            // the save. It need not match the 256 KiB written.
            opened.commitLater(EditorDocument::RemoteStamp{1, std::nullopt});
            RemoteCache::Writer saved(id, path, dir.path());
            saved.append("guardado");
            if (laterToo)
                saved.commitLater(EditorDocument::RemoteStamp{8, std::nullopt});
            else
                ASSERT_TRUE(saved.commit(EditorDocument::RemoteStamp{8, std::nullopt}));
            // Nothing waits in between: a read right after handing a copy over must already give
            // that copy. An ASSERT here leaves only the lambda, not the whole test.
            ASSERT_EQ(RemoteCache::read(id, path, dir.path()), QByteArray("guardado")) << path << round;
            const auto stamp = RemoteCache::readStamp(id, path, dir.path());
            ASSERT_TRUE(stamp);
            EXPECT_EQ(stamp->size, 8u);
        }
    };
    commitBoth("/srv/now.txt", false);
    commitBoth("/srv/later.txt", true);
    // A copy handed over is the cache's at once for a write that follows.
    RemoteCache::Writer opened(id, "/srv/w.txt", dir.path());
    opened.append("abierto");
    // No stamp goes with this copy; the order must hold for copies without one as well.
    opened.commitLater(std::nullopt);
    ASSERT_TRUE(RemoteCache::write(id, "/srv/w.txt", "escrito", std::nullopt, dir.path()));
    EXPECT_EQ(RemoteCache::read(id, "/srv/w.txt", dir.path()), QByteArray("escrito"));
    // Nothing of the handed-over copies is left beside them.
    RemoteCache::settle();
    const QDir site(QFileInfo(RemoteCache::filePath(id, "/x", dir.path())).path());
    // The unfinished parts have names that begin with "%part-". A copy cannot have such a name,
    // since a percent sign in its path is written as "%25".
    EXPECT_TRUE(site.entryList({QStringLiteral("%part-*")}, QDir::Files).isEmpty());
}
// ---- One write at a time per remote file.

TEST(UploadSerializerTest, RunsOneJobPerFileAndOnlyTheNewestOfTheWaiting)
{
    UploadSerializer serializer;
    const UploadSerializer::Key key{QUuid::createUuid(), "/f"};
    // The same site with another path. The key is the pair, so this file does not wait for the
    // first.
    const UploadSerializer::Key other{key.site, "/g"};
    std::vector<QString> ran;
    std::vector<UploadSerializer::Finish> running;
    // A job notes that it started and stores its finish function instead of calling it, so the
    // test decides when each write ends.
    auto job = [&](QString name) {
        return [&, name](UploadSerializer::Finish finish) {
            ran.push_back(name);
            running.push_back(finish);
        };
    };
    std::vector<QString> finished;
    auto done = [&](QString name) {
        // A plus or minus after the name tells which outcome the caller received.
        return [&, name](const UploadSerializer::Outcome &o) { finished.push_back(name + (o.ok() ? "+" : "-")); };
    };
    // The first job starts inside submit itself. The second has to wait, the third takes its place
    // in the queue, and the job for the other file starts at once.
    serializer.submit(key, job("first"), done("first"));
    serializer.submit(key, job("second"), done("second"));
    serializer.submit(key, job("third"), done("third"));
    serializer.submit(other, job("other"), done("other"));
    EXPECT_EQ(ran, (std::vector<QString>{"first", "other"}));
    // An outcome without an error counts as success. Ending the first job starts the waiting one
    // within this very call.
    running[0]({});
    // The second was replaced: it ends with the third's outcome.
    EXPECT_EQ(ran, (std::vector<QString>{"first", "other", "third"}));
    // The functions are stored in the order the jobs started: first, other, third. Index 2 is
    // therefore the third job, and its failure goes to the second caller too.
    running[2]({QStringLiteral("refused"), false});
    EXPECT_EQ(finished, (std::vector<QString>{"first+", "second-", "third-"}));
    // The key is free again after a failure, so a refused write does not block later ones for that
    // file.
    EXPECT_FALSE(serializer.isRunning(key));
    EXPECT_TRUE(serializer.isRunning(other));
}

// ---- Connections.

TEST_F(RemoteManagerTest, CallersShareOneConnectAndTheStatesFollowIt)
{
    // The connect is held so that the second request surely arrives while the first is still in
    // progress.
    holdConnect = true;
    std::vector<RemoteManager::Connection> results;
    manager.client(site, [&](const RemoteManager::Connection &c) { results.push_back(c); });
    manager.client(site, [&](const RemoteManager::Connection &c) { results.push_back(c); });
    // The site is busy as soon as the request returns, before any event has run.
    EXPECT_TRUE(manager.busy().contains(site.id));
    EXPECT_FALSE(manager.connected().contains(site.id));
    ASSERT_EQ(made.size(), 1u);
    // One permit is enough for one attempt. Had each caller started its own, the other would stay
    // blocked and the wait below would fail.
    made[0]->gate.release();
    ASSERT_TRUE(waitUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(connects->load(), 1);
    // Both callers get the very same client object, not two clients for one site.
    EXPECT_EQ(results[0].client, results[1].client);
    EXPECT_TRUE(manager.busy().isEmpty());
    EXPECT_EQ(manager.connected(), QSet<QUuid>{site.id});
    // Two callers were served by one connection, so the log has one line for it.
    EXPECT_EQ(logTexts().filter("Conectado a " + TestSupport::named("web") + " (SFTP (SSH), " + TestSupport::named("ana@example.org") + ")").size(), 1) << logTexts().join("|").toStdString();

    // Connected already: the same client, no new line.
    EXPECT_EQ(connectNow(site).client, results[0].client);
    EXPECT_EQ(logTexts().size(), 1);
    EXPECT_TRUE(asked.empty()); // a key login is not asked
}

TEST_F(RemoteManagerTest, WorkersWaitForTheMainThreadsClient)
{
    std::optional<std::shared_ptr<RemoteFileSystem>> got;
    QString error;
    std::thread worker([&] {
        try {
            got = manager.clientWaiting(site);
        } catch (const RemoteError &e) {
            error = e.message();
        }
    });
    // Events must run here before the join. The worker is blocked until the main thread has its
    // client, so joining first would leave each waiting for the other.
    ASSERT_TRUE(waitUntil([&] { return manager.connected().contains(site.id); }));
    worker.join();
    ASSERT_TRUE(got && *got);
    EXPECT_EQ(*got, connectNow(site).client);

    // Without this the next request would get the live client. A new one has to be made, because
    // that is when the failure is copied into it.
    manager.disconnectAll();
    failConnect = QStringLiteral("inalcanzable");
    std::thread failing([&] {
        try {
            manager.clientWaiting(site);
        } catch (const RemoteError &e) {
            // The reason crosses to the worker as an exception, where a caller on the main thread
            // finds it in the connection it is given.
            error = e.message();
        }
    });
    ASSERT_TRUE(waitUntil([&] { return !error.isEmpty(); }));
    failing.join();
    EXPECT_EQ(error, QStringLiteral("inalcanzable"));
}

TEST_F(RemoteManagerTest, AFailedConnectForgetsTheClient)
{
    failConnect = QStringLiteral("No se pudo conectar");
    const auto failed = connectNow(site);
    EXPECT_FALSE(failed.client);
    EXPECT_EQ(failed.error, QStringLiteral("No se pudo conectar"));
    // A failed site is neither connected nor busy, so it is free for the next try.
    EXPECT_TRUE(manager.connected().isEmpty());
    EXPECT_TRUE(manager.busy().isEmpty());
    // Affects only the client made from here on; the one that failed keeps its reason, and the
    // manager must not use it again.
    failConnect.reset();
    EXPECT_TRUE(connectNow(site).client);
    EXPECT_EQ(made.size(), 2u); // a fresh client
}

TEST_F(RemoteManagerTest, AConnectionThatEndsAfterDisconnectIsClosed)
{
    holdConnect = true;
    std::optional<RemoteManager::Connection> result;
    manager.client(site, [&](const RemoteManager::Connection &c) { result = c; });
    // The connect is still stopped at its gate, so the disconnect takes effect before there is a
    // connection to close.
    manager.disconnect(site.id);
    made[0]->gate.release();
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    // The connect itself succeeds once it is let go. The caller is still told that it was
    // cancelled, and the client that came too late is closed instead of being kept.
    EXPECT_FALSE(result->client);
    EXPECT_EQ(result->error, QStringLiteral("Conexión cancelada."));
    EXPECT_FALSE(made[0]->isConnected());
    EXPECT_TRUE(manager.connected().isEmpty());
    EXPECT_TRUE(manager.busy().isEmpty());
}

TEST_F(RemoteManagerTest, FtpSitesWithoutAStoredPasswordAreAsked)
{
    RemoteSite ftp = site;
    // Sites are told apart by their id, so a copy needs one of its own or saving it would replace
    // the first.
    ftp.id = QUuid::createUuid();
    ftp.proto = RemoteProtocol::ftp;
    ftp.user.clear();
    ftp.savePassword = false;
    sites.save(ftp);

    answers = {1}; // Cancelar
    const auto cancelled = connectNow(ftp);
    EXPECT_EQ(cancelled.error, QStringLiteral("Conexión cancelada."));
    // The question comes before a client is made, so cancelling leaves nothing to close.
    EXPECT_TRUE(made.empty());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, Alerts::Kind::secretPrompt);
    EXPECT_EQ(asked[0].title, "Contraseña de " + TestSupport::named("web"));
    // With the user name left empty, the question names the account that FTP uses for it,
    // "anonymous".
    EXPECT_EQ(asked[0].message, "Usuario " + TestSupport::named("anonymous") + " en " + TestSupport::named("example.org"));

    typed = QString(); // an empty password is a password
    // The answers have run out, so the first button accepts. The empty text must reach the client
    // as a password that is present, which is not the same as having none.
    EXPECT_TRUE(connectNow(ftp).client);
    EXPECT_EQ(passwords.back(), std::optional<QString>(QString()));

    // SFTP with a password login and nothing stored is asked too; the answer reaches the client.
    RemoteSite sftp = site;
    sftp.id = QUuid::createUuid();
    sftp.auth = RemoteAuth::password;
    sites.save(sftp);
    // The typed text is what the responder returns for the prompt, so it can be followed from the
    // question to the client factory.
    typed = QStringLiteral("secreto");
    asked.clear();
    EXPECT_TRUE(connectNow(sftp).client);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(passwords.back(), std::optional<QString>("secreto"));

    // A stored password with savePassword on: nothing asked.
    RemoteSite saved = ftp;
    saved.id = QUuid::createUuid();
    saved.savePassword = true;
    sites.save(saved);
    Keychain::set(QStringLiteral("pw"), saved.keychainAccount());
    const size_t before = asked.size();
    EXPECT_TRUE(connectNow(saved).client);
    EXPECT_EQ(asked.size(), before);
    // The factory receives no password here: the stored one is not handed through this parameter.
    EXPECT_FALSE(passwords.back());
    // The entry is not part of the test's folder, so it has to be removed by hand.
    Keychain::set(std::nullopt, saved.keychainAccount());
}

TEST_F(RemoteManagerTest, HomeIsTheSiteFolderOrTheServersAskedOnce)
{
    RemoteSite withFolder = site;
    withFolder.remotePath = QStringLiteral("/var/www");
    // Any connection attempt would fail now. The folder still arrives, and no client was made, so
    // it came from the site's own setting.
    failConnect = QStringLiteral("inalcanzable");
    std::optional<RemoteStatusSource::HomeResult> result;
    manager.home(withFolder, [&](const RemoteStatusSource::HomeResult &r) { result = r; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->folder, std::optional<QString>("/var/www"));
    EXPECT_TRUE(made.empty());

    failConnect.reset();
    result.reset();
    manager.home(site, [&](const RemoteStatusSource::HomeResult &r) { result = r; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->folder);
    // The first request for the server's folder has been paid for at this point; the count must
    // not move when it is asked for again.
    const int requests = memory->requests();
    result.reset();
    manager.home(site, [&](const RemoteStatusSource::HomeResult &r) { result = r; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    // The folder is remembered while the connection lasts, so asking again costs no request.
    EXPECT_EQ(memory->requests(), requests);
}

// ---- Opening and reloading.

TEST_F(RemoteManagerTest, OpensOnceCachesAndActivatesWhatIsOpen)
{
    memory->addFolder("/srv");
    memory->addFile("/srv/a.php", "\n\n<?php echo 1;\n");
    // Neither call waits for the other's download, so the second must notice that the first is
    // already under way.
    manager.openFile(site.id, "/srv/a.php");
    manager.openFile(site.id, "/srv/a.php"); // a double click
    auto doc = openAndWait("/srv/a.php");
    ASSERT_TRUE(doc);
    flushEvents();
    // Events were run once more before this, so a second download would have had its chance to add
    // a document.
    EXPECT_EQ(ws->documents().size(), 1u);
    EXPECT_EQ(doc->language().id, QStringLiteral("php"));
    ASSERT_TRUE(doc->remoteStamp());
    // Two line feeds, the 13 characters of the statement and a last line feed make 16 bytes.
    EXPECT_EQ(doc->remoteStamp()->size, 16u);
    EXPECT_TRUE(doc->remoteStamp()->modified);
    EXPECT_EQ(copyText({site.id, "/srv/a.php"}), std::optional<QString>("\n\n<?php echo 1;\n"));
    EXPECT_FALSE(ws->toast());

    const int requests = memory->requests();
    manager.openFile(site.id, "/srv/a.php");
    flushEvents();
    // A document that is open is only brought to the front: the server is not even asked whether
    // the file changed.
    EXPECT_EQ(memory->requests(), requests);
    EXPECT_EQ(ws->documents().size(), 1u);
}

// The local copy a session brings a remote document back from is weighed as the open weighs a
// local file, on its text: a UTF-16 copy past the limit in bytes, its text within it, comes
// back; a copy read any other way past the limit does not.
TEST_F(RemoteManagerTest, TheLocalCopyIsWeighedOnItsTextAsAFileIsOpened)
{
    SafeFile::setDocumentLimit(64);
    // The limit is shared by the process, and the guard puts it back even when an ASSERT leaves
    // the test early.
    const auto restore = qScopeGuard([] { SafeFile::setDocumentLimit(SafeFile::maxDocumentSize); });
    const QString text = QString(35, u'x') + QStringLiteral(" se lee\n"); // 43 units
    QByteArray wide("\xFF\xFE");
    // Two bytes of mark and 43 units of two bytes make 88. The units are copied in the machine's
    // own byte order, which fits the FF FE mark on a little-endian machine.
    wide.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2); // 88 bytes
    // With the limit at 64 the first text counts as 43 and is accepted despite its 88 bytes, the
    // second has 86 characters and is not, and the third meets the limit exactly and still passes.
    const struct {
        const char *path;
        QByteArray bytes;
        std::optional<QString> copy;
    } cases[] = {
        {"/srv/wide.txt", wide, text},
        {"/srv/narrow.txt", (text + text).toUtf8(), std::nullopt}, // 86 bytes
        {"/srv/edge.txt", QByteArray(64, 'y'), QString(64, u'y')},
    };
    memory->addFolder("/srv");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        memory->addFile(c.path, c.bytes);
        // All of them open from the server; the limit shows only when the local copy is read back.
        ASSERT_TRUE(openAndWait(c.path));
        EXPECT_EQ(copyText({site.id, c.path}), c.copy);
    }
}

TEST_F(RemoteManagerTest, LargeAndBinaryFilesAskFirst)
{
    memory->addFolder("/srv");
    memory->addFile("/srv/big.txt", "x");
    // The length is given because the text contains a null, at which a plain literal would end.
    memory->addFile("/srv/bin.dat", QByteArray("ab\0cd", 5));
    struct Case {
        quint64 size;
        bool asks;
    };
    // 52428800 is 50 × 1024 × 1024. A file of exactly that size opens without a question, and one
    // byte more asks.
    for (const Case c : {Case{52428800, false}, Case{52428801, true}}) {
        // The size a client reports is fixed when it is made, so each case needs a new connection.
        manager.disconnectAll();
        reportedSize = c.size;
        asked.clear();
        // Used only by the case that asks. In the other it stays in the queue and is replaced
        // before the next open.
        answers = {1}; // Cancelar
        manager.openFile(site.id, "/srv/big.txt");
        if (c.asks) {
            ASSERT_TRUE(waitUntil([&] { return !asked.empty(); }));
            // Gives a download started in spite of the cancelled question time to show itself as a
            // document.
            flushEvents();
            EXPECT_TRUE(asked[0].title.startsWith("big.txt pesa "));
            EXPECT_EQ(asked[0].message, QStringLiteral("¿Descargarlo para editar?"));
            EXPECT_FALSE(openedDocument("/srv/big.txt"));
        } else {
            ASSERT_TRUE(waitUntil([&] { return openedDocument("/srv/big.txt") != nullptr; }));
            EXPECT_TRUE(asked.empty());
            // Closed so that the document is not simply activated should the same path be opened
            // again.
            ws->close(openedDocument("/srv/big.txt"), nullptr, true);
        }
    }
    reportedSize.reset();
    manager.disconnectAll();
    answers = {0}; // Abrir igualmente
    asked.clear();
    auto doc = openAndWait("/srv/bin.dat");
    ASSERT_TRUE(doc);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("bin.dat parece un archivo binario"));
    // A binary file can be looked at after the question, but not edited.
    EXPECT_TRUE(doc->readOnly());
}

TEST_F(RemoteManagerTest, ReloadReplacesTheTextAsOneStepOrShowsTheError)
{
    memory->addFolder("/srv");
    memory->addFile("/srv/r.txt", "uno\n");
    auto doc = openAndWait("/srv/r.txt");
    ASSERT_TRUE(doc);
    // This pair of calls stands for typing, here and in the tests below: new text, then a document
    // with unsaved changes.
    doc->setText("local\n", false);
    doc->noteUnsavedChange();
    // Adding a file at a path that exists replaces it, which is how a change on the server is
    // played.
    memory->addFile("/srv/r.txt", "dos\n");
    manager.reload(*doc, *doc->remote(), std::nullopt);
    // Busy at once, before the download had any chance to run.
    EXPECT_TRUE(doc->statusBusy());
    ASSERT_TRUE(waitIdle(*doc));
    EXPECT_EQ(doc->text(), QStringLiteral("dos\n"));
    // The unsaved "local" text is given up: a reload takes the server's version and leaves the
    // document clean.
    EXPECT_FALSE(doc->isDirty());
    EXPECT_FALSE(doc->status());

    removeNode("/srv/r.txt");
    manager.reload(*doc, *doc->remote(), std::nullopt);
    ASSERT_TRUE(waitIdle(*doc));
    // A failed reload changes only the status. The text stays, so the user loses nothing when the
    // file has gone from the server.
    EXPECT_EQ(doc->text(), QStringLiteral("dos\n"));
    EXPECT_TRUE(doc->statusIsError());
    EXPECT_TRUE(doc->status());
}

// A reload without a chosen encoding keeps the document's own where it reads the server's file
// as the same text, as a local file is read again: ASCII written over a windows-1252 file stays
// windows-1252, so the next "é" is saved as the site has it. Bytes it reads otherwise are guessed.
TEST_F(RemoteManagerTest, AReloadKeepsTheDocumentsEncodingWhereItReadsTheFileTheSame)
{
    // In the first case windows-1252 reads the new bytes just as a guess would, so it stays and
    // "é" is saved as E9. In the second it would read C3 A9 as "Ã©" where the guess gives "é", so
    // the document changes to UTF-8 and saves two bytes.
    const struct {
        const char *what;
        QByteArray now; // the server's file when it is reloaded
        const char *encoding;
        QString text;
        QByteArray saved; // after an "é" is typed at its end
    } cases[] = {
        {"ASCII", "plain\n", "windows-1252", QStringLiteral("plain\n"), "plain\n\xE9"},
        {"UTF-8", "caf\xC3\xA9\n", "utf-8", QStringLiteral("café\n"), "caf\xC3\xA9\n\xC3\xA9"},
    };
    memory->addFolder("/srv");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The lone E9 is not valid UTF-8, so each round starts from a document read as
        // windows-1252.
        memory->addFile("/srv/w.txt", "caf\xE9\n");
        auto doc = openAndWait("/srv/w.txt");
        ASSERT_TRUE(doc);
        ASSERT_EQ(doc->encoding().id, QStringLiteral("windows-1252"));
        memory->addFile("/srv/w.txt", c.now);
        // No encoding is passed, which leaves the choice to the manager; a chosen one would settle
        // it.
        manager.reload(*doc, *doc->remote(), std::nullopt);
        ASSERT_TRUE(waitIdle(*doc));
        EXPECT_EQ(doc->encoding().id, c.encoding);
        EXPECT_EQ(doc->text(), c.text);
        doc->setText(doc->text() + QStringLiteral("é"), false);
        doc->noteUnsavedChange();
        ASSERT_TRUE(manager.upload(*doc));
        ASSERT_TRUE(waitIdle(*doc));
        // The whole file is compared, so the encoding is checked by the bytes it writes and not
        // only by its id.
        EXPECT_EQ(serverBytes("/srv/w.txt"), c.saved);
        // Still open, the next round's path would be activated with the old text and encoding.
        ws->close(doc, nullptr, true);
        flushEvents();
    }
}

// ---- Saving back.

TEST_F(RemoteManagerTest, SavingUploadsAndMarksCleanUnlessEditedMeanwhile)
{
    memory->addFolder("/srv");
    memory->addFile("/srv/s.txt", "a\n");
    auto doc = openAndWait("/srv/s.txt");
    ASSERT_TRUE(doc);
    doc->setText("b\n", false);
    doc->noteUnsavedChange();
    EXPECT_TRUE(manager.upload(*doc));
    // Busy before anything ran, so a quit now waits for it.
    EXPECT_TRUE(doc->statusBusy());
    EXPECT_EQ(doc->status(), std::optional<QString>("Subiendo a " + TestSupport::named("web") + "…"));
    ASSERT_TRUE(waitIdle(*doc));
    EXPECT_EQ(serverBytes("/srv/s.txt"), QByteArray("b\n"));
    EXPECT_FALSE(doc->isDirty());
    EXPECT_EQ(doc->status(), std::optional<QString>("Subido a " + TestSupport::named("web") + " ✓"));
    // After a save the document carries the stamp of what it wrote, two bytes here. The next save
    // is checked against that, not against the stamp of the open.
    EXPECT_EQ(doc->remoteStamp()->size, 2u);
    // The local copy follows the upload, so a restored session gets the saved text.
    EXPECT_EQ(copyText(*doc->remote()), std::optional<QString>("b\n"));
    EXPECT_TRUE(logTexts().contains("Subido " + TestSupport::named("/srv/s.txt") + " a " + TestSupport::named("web")));

    // An edit while the write runs stays unsaved.
    made[0]->writeHeld = true;
    // This is the text the upload takes with it. It is fixed when the save starts, so the edit
    // made during the write cannot slip into it.
    doc->setText("c\n", false);
    doc->noteUnsavedChange();
    EXPECT_TRUE(manager.upload(*doc));
    ASSERT_TRUE(waitUntil([&] { return memory->requests() > 0 && doc->statusBusy(); }));
    doc->setText("d\n", false);
    doc->noteUnsavedChange();
    made[0]->writeHeld = false;
    // Frees the write that is already waiting; clearing the flag alone would not wake it.
    made[0]->writeGate.release();
    ASSERT_TRUE(waitIdle(*doc));
    EXPECT_EQ(serverBytes("/srv/s.txt"), QByteArray("c\n"));
    // What was saved is "c" while the document holds "d". Marking it clean here would let the last
    // edit be lost on closing.
    EXPECT_TRUE(doc->isDirty());
    // The upload itself went well, so staying unsaved is no error.
    EXPECT_FALSE(doc->statusIsError());
}

TEST_F(RemoteManagerTest, QuickSavesLeaveTheNewestBytes)
{
    memory->addFolder("/srv");
    memory->addFile("/srv/q.txt", "0");
    auto doc = openAndWait("/srv/q.txt");
    ASSERT_TRUE(doc);
    // With the first write held, the other two saves arrive while it runs and meet in the queue.
    made[0]->writeHeld = true;
    int finished = 0, uploaded = 0;
    for (const char *text : {"1", "2", "3"}) {
        doc->setText(text, false);
        doc->noteUnsavedChange();
        // Each save reports through its own callback, also the one whose bytes are never sent.
        EXPECT_TRUE(manager.upload(*doc, [&](bool ok) {
            ++finished;
            uploaded += ok;
        }));
    }
    made[0]->writeHeld = false;
    // Two permits are enough for three saves: the first is running, the second is replaced by the
    // third, so only two writes reach the server.
    made[0]->writeGate.release(2);
    ASSERT_TRUE(waitUntil([&] { return finished == 3; }));
    // The replaced save counts as uploaded because it ends with the outcome of the one that took
    // its place, which holds newer text.
    EXPECT_EQ(uploaded, 3);
    EXPECT_EQ(serverBytes("/srv/q.txt"), QByteArray("3"));
    EXPECT_FALSE(doc->isDirty());
}

TEST_F(RemoteManagerTest, ConflictsAreAskedByTheTable)
{
    // Any other size or time is a change, an older time too (a copy put back with its time);
    // an equal stamp read within its own second is confirmed by the bytes, since a write later
    // in that second keeps it; so is a stamp without times.
    memory->addFolder("/srv");
    memory->addFile("/srv/c.txt", "1234");
    // Ahead of this clock (a server's clock may be): read within its second as far as the
    // program can tell, however slowly the cases run.
    const qint64 now = QDateTime::currentMSecsSinceEpoch() / 1000 * 1000 + 60000;
    // Cut to whole seconds above, so the stamp of the open can be compared with it exactly.
    setModified("/srv/c.txt", now);
    auto doc = openAndWait("/srv/c.txt");
    ASSERT_TRUE(doc);
    const auto opened = doc->remoteStamp();
    // The table below depends on this starting point: four bytes and the time just set.
    ASSERT_EQ(opened, (EditorDocument::RemoteStamp{4, now}));
    struct Case {
        const char *what;
        std::optional<EditorDocument::RemoteStamp> known;
        const char *server;
        bool serverHasTime;
        bool asks;
    };
    // Each row gives the stamp the document believes in and what the server holds. In the second
    // row size and time agree and only the bytes differ, so "abcd" is found by reading. In the
    // fourth a tenth of a second is enough to ask.
    const Case cases[] = {
        {"same stamp, same bytes", EditorDocument::RemoteStamp{4, now}, "1234", true, false},
        {"same stamp within the second, other bytes", EditorDocument::RemoteStamp{4, now}, "abcd", true, true},
        {"one second later", EditorDocument::RemoteStamp{4, now - 1000}, "1234", true, true},
        {"a tenth of a second later", EditorDocument::RemoteStamp{4, now - 100}, "1234", true, true},
        {"older on the server", EditorDocument::RemoteStamp{4, now + 5000}, "1234", true, true},
        {"other size, older", EditorDocument::RemoteStamp{5, now + 5000}, "1234", true, true},
        {"no known time, a stamp the copy does not have", EditorDocument::RemoteStamp{4, std::nullopt}, "1234", true, true},
        {"no server time, same bytes", EditorDocument::RemoteStamp{4, now}, "1234", false, false},
        {"no server time, other bytes", EditorDocument::RemoteStamp{4, now}, "4321", false, true},
        {"no server time, other size", EditorDocument::RemoteStamp{3, now}, "1234", false, true},
        {"no stamp", std::nullopt, "1234", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        memory->addFile("/srv/c.txt", c.server);
        // Set after the file is replaced, so the time under test is the last one written to the
        // node.
        setModified("/srv/c.txt", c.serverHasTime ? std::optional<qint64>(now) : std::nullopt);
        // Takes the place of the stamp left by the open or by the previous case.
        doc->setRemoteStamp(c.known);
        doc->setText("new!", false);
        doc->noteUnsavedChange();
        asked.clear();
        // Cancelling keeps the server's bytes as they are, so they show that nothing was written
        // before the question was answered.
        answers = {2}; // Cancelar
        ASSERT_TRUE(manager.upload(*doc));
        ASSERT_TRUE(waitIdle(*doc));
        EXPECT_EQ(!asked.empty(), c.asks);
        if (c.asks) {
            EXPECT_EQ(asked[0].title, TestSupport::named("c.txt") + " cambió en el servidor");
            EXPECT_EQ(asked[0].buttons, (QStringList{"Sobrescribir", "Comparar", "Cancelar"}));
            // The message says that the date is unknown exactly when the server gave none.
            EXPECT_EQ(asked[0].message.contains("fecha desconocida"), !c.serverHasTime);
            // The server's time as the interface's language writes it, not the C locale.
            const QString spanish = QLocale(QLocale::Spanish)
                                        .toString(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC).toLocalTime(), QLocale::ShortFormat);
            EXPECT_EQ(asked[0].message.contains(spanish), c.serverHasTime) << asked[0].message.toStdString();
            EXPECT_EQ(serverBytes("/srv/c.txt"), QByteArray(c.server));
            EXPECT_TRUE(doc->isDirty());
            // A cancelled save is no failure: the document stays unsaved, but shows no status.
            EXPECT_FALSE(doc->status());
        } else {
            EXPECT_EQ(serverBytes("/srv/c.txt"), QByteArray("new!"));
            // The copy holds what the server does again, under the stamp of the open.
            ASSERT_TRUE(RemoteCache::write(site.id, "/srv/c.txt", "1234", opened, dir.filePath("cache")));
        }
    }
}

TEST_F(RemoteManagerTest, AnEqualStampSeenLongAfterItsTimeIsTakenAsIs)
{
    // A stamp read seconds after its time cannot hide a later write: nothing is read again.
    memory->addFolder("/srv");
    memory->addFile("/srv/o.txt", "1234");
    // A minute in the past, so the stamp was read well after its own second.
    setModified("/srv/o.txt", QDateTime::currentMSecsSinceEpoch() / 1000 * 1000 - 60000);
    auto doc = openAndWait("/srv/o.txt");
    ASSERT_TRUE(doc);
    doc->setText("new!", false);
    doc->noteUnsavedChange();
    const int before = memory->requests();
    ASSERT_TRUE(manager.upload(*doc));
    ASSERT_TRUE(waitIdle(*doc));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(serverBytes("/srv/o.txt"), QByteArray("new!"));
    // The check, the last check before the rename, the write and the stamp after it.
    EXPECT_EQ(memory->requests() - before, 4);
}

TEST_F(RemoteManagerTest, ASavesStampIsConfirmedInTheBackgroundOnceItsSecondIsOver)
{
    // Right after a save its stamp is within its own second; the bytes are compared once that
    // second is over, so the next save reads nothing again.
    memory->addFolder("/srv");
    memory->addFile("/srv/b.txt", "1");
    // An old time keeps the open and the first save out of the comparison, so the read waited for
    // below belongs to the stamp of the save.
    setModified("/srv/b.txt", QDateTime::currentMSecsSinceEpoch() / 1000 * 1000 - 60000);
    auto doc = openAndWait("/srv/b.txt");
    ASSERT_TRUE(doc);
    // The download of the open has been counted by now; anything above this number is a later
    // read.
    const int opened = made[0]->reads;
    doc->setText("2", false);
    doc->noteUnsavedChange();
    ASSERT_TRUE(manager.upload(*doc));
    ASSERT_TRUE(waitIdle(*doc));
    // This waits in real time, since the comparison does not start before the second of the stamp
    // has passed.
    ASSERT_TRUE(waitUntil([&] { return made[0]->reads > opened; }));
    // The comparison's answer lands on the main thread after its read, however loaded.
    ASSERT_TRUE(waitUntil([&] { return manager.stampConfirmed(*doc->remote(), *doc->remoteStamp()); }));
    doc->setText("3", false);
    doc->noteUnsavedChange();
    // Taken after the background read, so the count covers the second save alone.
    const int before = made[0]->reads;
    ASSERT_TRUE(manager.upload(*doc));
    ASSERT_TRUE(waitIdle(*doc));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(serverBytes("/srv/b.txt"), QByteArray("3"));
    // The confirmed stamp was enough: the second save compared no bytes.
    EXPECT_EQ(made[0]->reads, before);
}

TEST_F(RemoteManagerTest, AWriteOfAnotherClientDuringTheUploadIsNeverReplaced)
{
    memory->addFolder("/srv");
    memory->addFile("/srv/w.txt", "uno\n");
    setModified("/srv/w.txt", QDateTime::currentMSecsSinceEpoch() / 1000 * 1000 - 60000);
    auto doc = openAndWait("/srv/w.txt");
    ASSERT_TRUE(doc);
    // The hook runs once the new bytes are uploaded and the first check has passed. Only the check
    // just before the rename can notice this write.
    made[0]->beforeRename = [this] { memory->addFile("/srv/w.txt", "otro cliente\n"); };
    doc->setText("mío\n", false);
    doc->noteUnsavedChange();
    answers = {2}; // Cancelar
    ASSERT_TRUE(manager.upload(*doc));
    ASSERT_TRUE(waitIdle(*doc));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, TestSupport::named("w.txt") + " cambió en el servidor");
    // The wording tells the two moments apart: here the change came during the save, while the
    // question further down speaks of one made after the open.
    EXPECT_TRUE(asked[0].message.startsWith("Alguien lo modificó mientras se guardaba")) << asked[0].message.toStdString();
    EXPECT_EQ(serverBytes("/srv/w.txt"), QByteArray("otro cliente\n"));
    EXPECT_TRUE(doc->isDirty());
    EXPECT_FALSE(doc->status());

    // "Sobrescribir" replaces what was seen, checked once more before the rename.
    made[0]->beforeRename = nullptr;
    // The other client's file is still there and differs from the stamp of the open, so this save
    // is asked at its first check.
    asked.clear();
    answers = {0};
    ASSERT_TRUE(manager.upload(*doc));
    ASSERT_TRUE(waitIdle(*doc));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].message.startsWith("Alguien lo modificó después de que lo abriste"));
    EXPECT_EQ(serverBytes("/srv/w.txt"), QByteArray("mío\n"));
    EXPECT_FALSE(doc->isDirty());
    EXPECT_EQ(doc->status(), std::optional<QString>("Subido a " + TestSupport::named("web") + " ✓"));
    // One check for the cancelled save and one for this one: agreeing to overwrite does not skip
    // the last look.
    EXPECT_EQ(made[0]->lastChecks, 2);

    // Where the server kept the save's temporary file, the question says where it is.
    made[0]->beforeRename = [this] { memory->addFile("/srv/w.txt", "tercero\n"); };
    // The client adds this path to the error it throws, and the manager has to carry it into the
    // question.
    made[0]->keptCopy = QStringLiteral("/srv/.w.txt.zudezar-x1");
    asked.clear();
    answers = {2};
    doc->setText("mío otra vez\n", false);
    doc->noteUnsavedChange();
    ASSERT_TRUE(manager.upload(*doc));
    ASSERT_TRUE(waitIdle(*doc));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].message.startsWith("Alguien lo modificó mientras se guardaba")) << asked[0].message.toStdString();
    EXPECT_TRUE(asked[0].message.endsWith("Quedó en el servidor una copia de lo que se estaba guardando, en "
                                          + TestSupport::named("/srv/.w.txt.zudezar-x1")
                                          + " (un archivo oculto), porque no se pudo borrar: podés borrarla a mano."))
        << asked[0].message.toStdString();
}

TEST_F(RemoteManagerTest, WritingInPlaceIsAskedOncePerSiteAndSaid)
{
    memory->addFolder("/srv");
    memory->addFile("/srv/p.txt", "a");
    auto doc = openAndWait("/srv/p.txt");
    ASSERT_TRUE(doc);
    // From here on the client refuses every upload through a temporary file, until one comes that
    // accepts being written in place.
    made[0]->inPlaceOnly = QStringLiteral("El servidor no deja renombrar un archivo temporal sobre el archivo.");
    // Refusing is not remembered, so the second save asks again. Agreeing is, so the third writes
    // without a question.
    const struct {
        const char *text;
        int answer; // -1: not asked
        bool written;
    } saves[] = {{"b", 1, false}, {"c", 0, true}, {"d", -1, true}};
    for (const auto &save : saves) {
        SCOPED_TRACE(save.text);
        doc->setText(save.text, false);
        doc->noteUnsavedChange();
        asked.clear();
        // The value -1 is no button. It is queued for the silent case too, where the count of
        // questions shows that it was not used.
        answers = {save.answer};
        ASSERT_TRUE(manager.upload(*doc));
        ASSERT_TRUE(waitIdle(*doc));
        ASSERT_EQ(asked.size(), save.answer < 0 ? 0u : 1u);
        if (!asked.empty()) {
            EXPECT_EQ(asked[0].title, "No se pudo guardar " + TestSupport::named("p.txt") + " a través de un archivo temporal");
            EXPECT_TRUE(asked[0].message.contains("si la conexión se corta a mitad de camino, el archivo queda "
                                                  "incompleto en el servidor"));
            EXPECT_EQ(asked[0].buttons, (QStringList{"Escribir directamente", "Cancelar"}));
        }
        if (save.written) {
            EXPECT_EQ(serverBytes("/srv/p.txt"), QByteArray(save.text));
            EXPECT_EQ(doc->status(), std::optional<QString>("Subido a " + TestSupport::named("web") + " sin archivo temporal ✓"));
            // The log says each time that the file was written directly, also for the save that
            // asked nothing.
            EXPECT_FALSE(logTexts().filter("Subido " + TestSupport::named("/srv/p.txt") + " a " + TestSupport::named("web") + " directamente, sin archivo temporal: ").isEmpty());
        } else {
            EXPECT_EQ(serverBytes("/srv/p.txt"), QByteArray("a"));
            // After a refusal the status carries the server's own reason, and the text stays
            // unsaved.
            EXPECT_EQ(doc->status(), std::optional<QString>("Error al subir: " + *made[0]->inPlaceOnly));
            EXPECT_TRUE(doc->isDirty());
        }
    }
}

TEST_F(RemoteManagerTest, ASaveCutMidwayIsNotBlamedOnAnotherClient)
{
    memory->addFolder("/srv");
    memory->addFile("/srv/k.txt", "012345678");
    auto doc = openAndWait("/srv/k.txt");
    ASSERT_TRUE(doc);
    // Stands for a connection that breaks during the write: the server keeps 10 of the 20 bytes
    // and the client throws.
    made[0]->cutWrites = true;
    doc->setText("abcdefghijklmnopqrst", false);
    doc->noteUnsavedChange();
    ASSERT_TRUE(manager.upload(*doc));
    ASSERT_TRUE(waitIdle(*doc));
    EXPECT_TRUE(doc->statusIsError());
    EXPECT_EQ(serverBytes("/srv/k.txt"), QByteArray("abcdefghij"));

    made[0]->cutWrites = false;
    answers = {0};
    // The server now has 10 bytes where the open had seen 9, so the save has to ask. The cause is
    // the program's own last save, and the question must say so.
    ASSERT_TRUE(manager.upload(*doc));
    ASSERT_TRUE(waitIdle(*doc));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, TestSupport::named("k.txt") + " cambió en el servidor");
    // "Alguien" begins the messages about another person's change, which would be wrong here.
    EXPECT_FALSE(asked[0].message.contains("Alguien")) << asked[0].message.toStdString();
    EXPECT_TRUE(asked[0].message.startsWith("El último guardado de este archivo no terminó"));
    EXPECT_EQ(serverBytes("/srv/k.txt"), QByteArray("abcdefghijklmnopqrst"));
    EXPECT_FALSE(doc->isDirty());
}

TEST(TemporaryNotesTest, NamesOutliveTheRunUntilSettledAndAreTakenOnceUnlessInFlight)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("site/%temporaries");
    // The name contains a byte that is not UTF-8. It has to come back from the notes unchanged, or
    // the file on the server could not be found by it.
    const QString odd = RemotePath::fromBytes("/srv/.a\xff.txt.zudezar-1");
    {
        // The inner block is the first run of the program; what is left at its end is what the
        // next run finds on disk.
        TemporaryNotes notes(file);
        notes.add("/srv/.a.txt.zudezar-2");
        notes.add(odd);
        notes.add("/srv/.b.txt.zudezar-3");
        // The flag says whether the temporary file is known to be gone. With true the name is
        // dropped, with false it is kept for a later cleanup.
        notes.settle("/srv/.b.txt.zudezar-3", true); // renamed: forgotten
        notes.settle(odd, false);                    // maybe left on the server
        // In flight: never handed out.
        EXPECT_EQ(notes.take(), QStringList({odd}));
        // A name is handed out once, so two cleanups do not try the same file.
        EXPECT_EQ(notes.take(), QStringList());
    }
    // A run that ended with a name in flight leaves it to the next.
    TemporaryNotes next(file);
    EXPECT_EQ(next.take(), QStringList({"/srv/.a.txt.zudezar-2"}));
    // With the last name taken, the file of notes goes too.
    EXPECT_FALSE(QFileInfo::exists(file));
}

// The notes are a file of the program's own: replaced whole by a new file, never written into,
// so a kill or a full disk in the middle of a write leaves the notes before it, not an empty
// file that forgets every name; private, and never read through a pipe put at their name.
TEST(TemporaryNotesTest, NotesAreReplacedWholeNeverWrittenInto)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("site/%temporaries");
    TemporaryNotes notes(file);
    notes.add("/srv/.a.txt.zudezar-1");
    // The open handle stays with the old file even when another takes over its name, so it shows
    // whether the old one was written into.
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray first = earlier.readAll();
    EXPECT_FALSE(first.isEmpty());
    notes.add("/srv/.b.txt.zudezar-2");
    // What was there is as it was, under no name now: a new file took its place whole.
    ASSERT_TRUE(earlier.seek(0));
    // Writing into the file would have changed what this handle reads; replacing it does not.
    EXPECT_EQ(earlier.readAll(), first);
    QFile now(file);
    ASSERT_TRUE(now.open(QIODevice::ReadOnly));
    // Each name ends in one line feed, so two names give two.
    EXPECT_EQ(now.readAll().count('\n'), 2);
    // Qt reports the rights of the owner and of the current user separately. With both taken out,
    // nothing may be left for group or others.
    EXPECT_EQ(QFileInfo(file).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    EXPECT_EQ(QFileInfo(QFileInfo(file).path()).permissions()
                  & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::Permissions());
    // A pipe in the file's place is not read (it would hold the connection for good).
    ASSERT_TRUE(QFile::remove(file));
    // Opening a pipe to read waits until someone opens it to write. Nobody does here, so a plain
    // open would not return.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    TemporaryNotes next(file);
    EXPECT_EQ(next.take(), QStringList());
}

TEST_F(RemoteManagerTest, TemporaryFilesACutSaveLeftGoAtTheNextConnection)
{
    memory->addFolder("/srv");
    memory->addFile("/srv/.a.txt.zudezar-x1", "half");
    memory->addFile("/srv/keep.txt", "mine");
    // The same place the manager uses, as its cache root is this folder; the names written below
    // are the ones it finds on connecting.
    const QString file = RemoteCache::notesFile(site.id, dir.filePath("cache"));
    {
        TemporaryNotes earlier(file);
        // Added and not settled, as a run that ended during its save would leave it.
        earlier.add("/srv/.a.txt.zudezar-x1");
        earlier.add("/srv/keep.txt"); // not a name of ours: never removed
    }
    ASSERT_TRUE(connectNow(site).client);
    // The cleanup goes on after the connection has been handed out, so its effect has to be waited
    // for.
    ASSERT_TRUE(waitUntil([&] { return serverBytes("/srv/.a.txt.zudezar-x1") == "<missing>"; }));
    flushEvents();
    // A name in the notes is not enough to be deleted: it must also look like a temporary file of
    // the program.
    EXPECT_EQ(serverBytes("/srv/keep.txt"), QByteArray("mine"));
    // The notes are used up, including the name that was left alone.
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(RemoteManagerTest, PartsOfCopiesAKilledRunLeftGoAtTheNextConnectionOrStart)
{
    const QString cache = dir.filePath("cache");
    const QString folder = QFileInfo(RemoteCache::filePath(site.id, "/x", cache)).path();
    // A start sweeps the folders of every site, a connection its own.
    for (const bool atStart : {false, true}) {
        SCOPED_TRACE(atStart);
        // A copy being written now, by this run (its part is held), beside one a killed run left.
        RemoteCache::Writer running(site.id, "/srv/abierto.txt", cache);
        running.append("a medias");
        // The part exists on disk from here on, so the sweep meets it beside the abandoned one.
        ASSERT_FALSE(running.file().isEmpty());
        // Has the name of a part but no writer holding it, which is what tells it from the copy in
        // progress.
        const QString left = folder + QStringLiteral("/%part-dejado");
        {
            QFile file(left);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(1 << 20, 't'));
        }
        // The stored name is "%2Fsrv%2F%25part-copia": it neither begins with "%part-" nor
        // contains it, so a sweep for parts passes it by.
        const QString copy = RemoteCache::filePath(site.id, "/srv/%part-copia", cache); // a copy: "%" escaped
        ASSERT_TRUE(RemoteCache::write(site.id, "/srv/%part-copia", "copia", std::nullopt, cache));
        if (atStart) {
            // A second manager on the same sites and cache plays the next start; it sweeps without
            // connecting.
            RemoteManager started(sites, *ws);
            started.setCacheRoot(cache);
            started.sweepLeftCopies();
            ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(left); }));
        } else {
            ASSERT_TRUE(connectNow(site).client);
            ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(left); }));
            manager.disconnect(site.id);
        }
        // The sweep spared the part in use, and the commit below proves that it can still become a
        // copy.
        EXPECT_TRUE(QFileInfo::exists(running.file()));
        EXPECT_EQ(RemoteCache::read(site.id, "/srv/%part-copia", cache), QByteArray("copia")) << copy.toStdString();
        ASSERT_TRUE(running.commit(std::nullopt));
        EXPECT_EQ(RemoteCache::read(site.id, "/srv/abierto.txt", cache), QByteArray("a medias"));
    }
}

TEST_F(RemoteManagerTest, ARestoredDocumentAsksOnlyWhenTheServerChanged)
{
    // The stamp comes back with the session entry and with the cached copy; with neither, the
    // save asks, since nothing says the server still holds the text that was opened.
    struct Case {
        const char *what;
        bool sessionStamp, copyStamp, serverChanged, asks;
    };
    // Either stamp alone is enough to save without a question. A change on the server asks even
    // with both.
    const Case cases[] = {
        {"both stamps", true, true, false, false},
        {"the session's only", true, false, false, false},
        {"the copy's only (an older session)", false, true, false, false},
        {"no stamp at all", false, false, false, true},
        {"changed on the server", true, true, true, true},
    };
    const QString cache = dir.filePath("cache");
    // Installed for the whole loop, because each case restores a session of its own; they are
    // removed at the end.
    FileServices &files = FileServices::shared();
    files.siteExists = [this](const QUuid &id) { return id == site.id; };
    files.cachedRemoteText = [this](const RemoteRef &ref, const std::optional<TextEncodingOption> &recorded) {
        return manager.cachedText(ref, recorded);
    };
    files.cachedRemoteStamp = [cache](const RemoteRef &ref) { return RemoteCache::readStamp(ref.siteID, ref.path, cache); };
    memory->addFolder("/srv");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        memory->addFile("/srv/r.txt", "uno\n");
        // An old time means that an equal stamp is accepted without reading bytes, so the cases
        // differ only in the stamps they keep.
        setModified("/srv/r.txt", QDateTime::currentMSecsSinceEpoch() / 1000 * 1000 - 60000);
        auto opened = openAndWait("/srv/r.txt");
        ASSERT_TRUE(opened);
        // Saved while the document is open, then closed: the session file still lists it, as after
        // a normal quit.
        ASSERT_TRUE(ws->saveSessionNow());
        ws->close(opened, nullptr, true);
        flushEvents();
        if (!c.sessionStamp) {
            QFile file(SessionData::filePath());
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            auto session = SessionData::fromJson(file.readAll());
            ASSERT_TRUE(session && !session->docs.isEmpty() && session->docs[0].remoteStamp);
            // Leaves the entry as a session without stamps has it, so only the cached copy can
            // tell what was opened.
            session->docs[0].remoteStamp.reset();
            file.resize(0);
            file.write(session->toJson());
        }
        if (!c.copyStamp) {
            // The copy is stored by the cache's own thread. Without waiting for it, the stamp
            // could still be written after it was removed.
            RemoteCache::settle();
            // Stamps lie in a folder beside the copies, under the same escaped name as the copy
            // they belong to.
            ASSERT_TRUE(QFile::remove(QFileInfo(RemoteCache::filePath(site.id, "/srv/r.txt", cache)).path() + "/%stamps/"
                                      + RemoteCache::fileName("/srv/r.txt")));
        }
        if (c.serverChanged)
            memory->addFile("/srv/r.txt", "otro\n");

        Workspace again(store, prefs);
        again.setEditorFactory([log = editorLog](const std::shared_ptr<EditorDocument> &d, const QUuid &p) {
            return new WorkspaceTesting::FakeEditor(d, p, log);
        });
        again.restoreSession();
        flushEvents();
        ASSERT_EQ(again.documents().size(), 1u);
        EditorDocument &doc = *again.documents()[0];
        // Gives the restored document something to save; its text came from the local copy.
        doc.setText("dos\n", false);
        doc.noteUnsavedChange();
        asked.clear();
        answers = {2}; // Cancelar
        // The document belongs to the second workspace but is saved through the fixture's manager,
        // whose connection is still open.
        ASSERT_TRUE(manager.upload(doc));
        ASSERT_TRUE(waitIdle(doc));
        EXPECT_EQ(!asked.empty(), c.asks);
        // A case that asks is cancelled, so the server keeps its text: the changed one or the
        // original. The others end with the new text.
        EXPECT_EQ(serverBytes("/srv/r.txt"), c.asks ? QByteArray(c.serverChanged ? "otro\n" : "uno\n") : QByteArray("dos\n"));
        again.close(again.documents()[0], nullptr, true);
        flushEvents();
    }
    // The hooks refer to this test's manager and must not stay behind in the shared object.
    files.siteExists = nullptr;
    files.cachedRemoteText = nullptr;
    files.cachedRemoteStamp = nullptr;
}

// The local copy comes back in the encoding the session names for its document, which the
// guess may read otherwise; a session that names none this program knows (an older one, or one
// edited by hand) still brings it back, guessed. Either way a save keeps the bytes that were there.
TEST_F(RemoteManagerTest, ARestoredCopyIsReadInTheSessionsEncodingAndGuessedOnlyWithoutOne)
{
    const QByteArray bytes = "caf\xC3\xA9\n";
    // The two bytes C3 A9 are "é" in UTF-8 and "Ã©" in windows-1252. The recorded encoding
    // decides, even where a guess would read the bytes otherwise.
    const struct {
        const char *recorded;
        const char *encoding;
        QString text;
    } cases[] = {
        {"windows-1252", "windows-1252", QStringLiteral("cafÃ©\n")},
        {"utf-8", "utf-8", QStringLiteral("café\n")},
        {"klingon", "utf-8", QStringLiteral("café\n")},
        {"", "utf-8", QStringLiteral("café\n")},
    };
    memory->addFolder("/srv");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.recorded);
        memory->addFile("/srv/c.txt", bytes);
        auto opened = openAndWait("/srv/c.txt");
        ASSERT_TRUE(opened);
        // Changes only the encoding in the saved entry; the copy on disk stays as it was opened.
        auto again = restoredAgain([&](SessionData &session) { session.docs[0].encoding = c.recorded; });
        // Closed after the session was written, so the restored document is the one left to work
        // with.
        ws->close(opened, nullptr, true);
        ASSERT_EQ(again->documents().size(), 1u);
        EditorDocument &doc = *again->documents()[0];
        EXPECT_EQ(doc.encoding().id, c.encoding);
        EXPECT_EQ(doc.text(), c.text);
        doc.setText(doc.text() + "!", false);
        doc.noteUnsavedChange();
        asked.clear();
        ASSERT_TRUE(manager.upload(doc));
        ASSERT_TRUE(waitIdle(doc));
        // The stamp came back with the session, so a different reading of the bytes is not taken
        // for a change on the server.
        EXPECT_TRUE(asked.empty());
        // Even the text shown as "cafÃ©" is written back as the original bytes, because it is
        // encoded the way it was read.
        EXPECT_EQ(serverBytes("/srv/c.txt"), bytes + "!");
        again->close(again->documents()[0], nullptr, true);
        flushEvents();
    }
}

TEST_F(RemoteManagerTest, CompareShowsTheServerCopyAndUploadsNothing)
{
    memory->addFolder("/srv");
    memory->addFile("/srv/m.txt", "server\n");
    auto doc = openAndWait("/srv/m.txt");
    ASSERT_TRUE(doc);
    memory->addFile("/srv/m.txt", "server, changed\n");
    QStringList compared;
    // Takes the place of the compare window and keeps what it would show: first the server's text
    // and title, then the local ones. The hook is shared, so it is removed after the upload.
    WindowServices::shared().compare = [&](const QString &l, const QString &lt, const QString &r, const QString &rt) {
        compared = {l, lt, r, rt};
    };
    doc->setText("mine\n", false);
    doc->noteUnsavedChange();
    // The second button, "Comparar". It ends the save without writing.
    answers = {1};
    ASSERT_TRUE(manager.upload(*doc));
    ASSERT_TRUE(waitIdle(*doc));
    WindowServices::shared().compare = nullptr;
    // U+2068 and U+2069 isolate the name, so its writing direction cannot rearrange the words
    // around it.
    EXPECT_EQ(compared, (QStringList{"server, changed\n", "Servidor: \u2068m.txt\u2069", "mine\n", "Local: \u2068m.txt\u2069"}));
    EXPECT_EQ(serverBytes("/srv/m.txt"), QByteArray("server, changed\n"));
    EXPECT_TRUE(doc->isDirty());
}

// Every message of a remote save, open or transfer that quotes the file keeps its name on one
// line: a name with a line feed cannot write a line of its own that reads as the program's words.
TEST_F(RemoteManagerTest, ANameNeverWritesALineOfItsOwnInTheSaveMessages)
{
    // The part after the line feed begins like a message of the program, so a name shown raw would
    // put a false success line in the log or the question.
    const QString spoof = "nombre\nSe subió bien.txt";
    // Title and message of the latest question, or nothing when none came, which the loop reports
    // as a failure.
    const auto question = [&] { return asked.empty() ? QStringList() : QStringList{asked.back().title, asked.back().message}; };
    struct Case {
        const char *what;
        QString folder;
        std::function<QStringList(const QString &path)> act; // the texts to look at
        bool wholePath = false; // the message quotes the path, not the name
    };
    const Case cases[] = {
        {"uploaded", "/srv/a", [&](const QString &path) {
             auto doc = openAndWait(path);
             doc->setText("b", false);
             doc->noteUnsavedChange();
             EXPECT_TRUE(manager.upload(*doc));
             EXPECT_TRUE(waitIdle(*doc));
             return logTexts().filter("Subido ");
         }, true},
        {"upload failed", "/srv/b", [&](const QString &path) {
             auto doc = openAndWait(path);
             // Both the file and its folder go, so the write has no place to land and fails.
             removeNode(path);
             removeNode("/srv/b");
             doc->setText("b", false);
             doc->noteUnsavedChange();
             EXPECT_TRUE(manager.upload(*doc));
             EXPECT_TRUE(waitIdle(*doc));
             return logTexts().filter("Error al subir ");
         }, true},
        {"changed on the server", "/srv/c", [&](const QString &path) {
             auto doc = openAndWait(path);
             // Forces the question about a change on the server, and with it the message that
             // quotes the name.
             made[0]->beforeRename = [&, path] { memory->addFile(path, "otro cliente\n"); };
             answers = {2};
             doc->setText("b", false);
             doc->noteUnsavedChange();
             EXPECT_TRUE(manager.upload(*doc));
             EXPECT_TRUE(waitIdle(*doc));
             // The client is shared by the cases that follow, so the hook must not stay on it.
             made[0]->beforeRename = nullptr;
             return question();
         }},
        {"only in place", "/srv/d", [&](const QString &path) {
             auto doc = openAndWait(path);
             made[0]->inPlaceOnly = QStringLiteral("El servidor no deja renombrar.");
             answers = {1};
             doc->setText("b", false);
             doc->noteUnsavedChange();
             EXPECT_TRUE(manager.upload(*doc));
             EXPECT_TRUE(waitIdle(*doc));
             // Put back for the same reason: a later upload would be refused too.
             made[0]->inPlaceOnly.reset();
             return question();
         }},
        {"a folder's upload: what was left out", "/srv/f", [&](const QString &) {
             const QString local = dir.filePath("subir");
             QDir().mkpath(local);
             // A pipe is not a file that can be uploaded. The transfer leaves it out and names it
             // in its failure text.
             EXPECT_EQ(::mkfifo(QFile::encodeName(local + "/" + spoof).constData(), 0600), 0);
             manager.upload({local}, site, "/srv/f");
             const auto transfer = manager.transfers().front();
             EXPECT_TRUE(waitUntil([&] { return transfer->state() != Transfer::State::running; }));
             // The folder is removed only after the transfer has ended, so it does not vanish
             // while it is being read.
             QDir(local).removeRecursively();
             return QStringList{transfer->failure()};
         }},
        {"open failed", "/srv/e", [&](const QString &path) {
             // The path was added by the loop and is taken away again, so opening it fails and
             // shows a question with the name in its title.
             removeNode(path);
             manager.openFile(site.id, path);
             EXPECT_TRUE(waitUntil([&] { return !asked.empty(); }));
             // The reason is the client's, not composed here.
             return asked.empty() ? QStringList() : QStringList{asked.back().title};
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.folder + "/" + spoof;
        memory->addFolder(c.folder);
        memory->addFile(path, "a\n");
        asked.clear();
        answers.clear();
        const QStringList texts = c.act(path);
        ASSERT_FALSE(texts.isEmpty());
        // Joins what the case returned and puts it through the same step as text meant for a
        // message; the lines are judged after that.
        const QString shown = LiteralText::message(texts.join('\n'));
        // The name must still be there in its quoted form. Leaving it out would pass the check on
        // the lines as well.
        EXPECT_TRUE(shown.contains(TestSupport::named(c.wholePath ? path : spoof))) << shown.toStdString();
        for (const QString &line : shown.split('\n'))
            EXPECT_FALSE(line.startsWith("Se subió")) << shown.toStdString();
        // Cases that cancel or fail leave unsaved text. It is marked as saved so that closing
        // everything has nothing to ask about.
        for (const auto &doc : ws->documents())
            doc->markSaved();
        ws->closeAll();
    }
}

TEST_F(RemoteManagerTest, FailuresAndRefusalsAreReported)
{
    memory->addFolder("/srv");
    memory->addFile("/srv/f.txt", "a");
    auto doc = openAndWait("/srv/f.txt");
    ASSERT_TRUE(doc);
    removeNode("/srv/f.txt");
    removeNode("/srv"); // the write then fails
    doc->setText("b", false);
    doc->noteUnsavedChange();
    ASSERT_TRUE(manager.upload(*doc));
    ASSERT_TRUE(waitIdle(*doc));
    EXPECT_TRUE(doc->statusIsError());
    EXPECT_TRUE(doc->status()->startsWith("Error al subir: "));
    EXPECT_TRUE(doc->isDirty());
    // One failed save gives one line, with the whole path and the reason after it.
    EXPECT_EQ(logTexts().filter("Error al subir " + TestSupport::named("/srv/f.txt") + ": ").size(), 1);

    // Nothing to start: a local document, a site that is gone, the encoding question declined.
    auto local = makeDocument(DocOrigin::local(dir.filePath("l.txt")), "x");
    EXPECT_FALSE(manager.upload(*local));
    // The id belongs to no stored site, so the upload has nowhere to go and is refused at the
    // start, without a status.
    auto orphan = makeDocument(DocOrigin::remote({QUuid::createUuid(), "/x"}), "x");
    EXPECT_FALSE(manager.upload(*orphan));
    EXPECT_FALSE(orphan->status());
    // ISO-8859-1 has neither the euro sign nor the check mark, so the text cannot be saved as it
    // is and the question comes before any transfer.
    doc->setEncoding(*TextEncodingOption::find("iso-8859-1"));
    doc->setText("€ ✓", false);
    answers = {1};
    asked.clear();
    // False means that nothing was started, unlike a save that begins and then fails, which
    // returns true.
    EXPECT_FALSE(manager.upload(*doc));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].title.startsWith("No se puede guardar en "));
}

// ---- Automatic upload.

TEST(RemoteMirrorTest, LocalFilesMapBelowTheRemoteFolder)
{
    RemoteSite s;
    s.autoUploadLocal = true;
    struct Case {
        QString localRoot;
        QString file;
        std::optional<QString> target;
    };
    const QString home = QDir::homePath();
    // "~" stands for the home folder and a slash at the end of the root changes nothing.
    // "/Users/u/sitio2" shares the beginning of the name but is not below "/Users/u/sitio", and
    // the root itself is not a file below it.
    const Case cases[] = {
        {"/Users/u/sitio", "/Users/u/sitio/css/app.css", "/var/www/css/app.css"},
        {"/Users/u/sitio/", "/Users/u/sitio/app.css", "/var/www/app.css"},
        {"~/sitio", home + "/sitio/a.txt", "/var/www/a.txt"},
        {"/Users/u/sitio", "/Users/u/sitio2/a.txt", std::nullopt},
        {"/Users/u/sitio", "/Users/u/sitio", std::nullopt},
        {"", "/a.txt", std::nullopt},
    };
    for (const Case &c : cases) {
        s.localPath = c.localRoot;
        EXPECT_EQ(RemoteManager::mirroredPath(s, c.file, "/var/www"), c.target) << c.file.toStdString();
    }
    // The switch decides first: with it off, a path that would fit maps to nothing.
    s.autoUploadLocal = false;
    s.localPath = "/Users/u/sitio";
    EXPECT_FALSE(RemoteManager::mirroredPath(s, "/Users/u/sitio/a", "/var/www"));
}

// What a remote path weighs is said as the program's other size refusals say it: the size
// rounded up (a file just past a limit never reads as the limit) and a refusal as one for size,
// with the limit, never as a file that could not be read.
TEST_F(RemoteManagerTest, EverySizeCheckSaysTheSizeAsTheOtherRefusalsDo)
{
    SafeFile::setDocumentLimit(64);
    const auto restore = qScopeGuard([] { SafeFile::setDocumentLimit(SafeFile::maxDocumentSize); });
    QDir(dir.path()).mkpath("sitio");
    // The store is updated with this site, because a saved local file is matched against the
    // stored sites and not against this variable.
    site.autoUploadLocal = true;
    site.localPath = dir.filePath("sitio");
    site.remotePath = "/www";
    sites.save(site);
    memory->addFolder("/www");
    memory->addFile("/www/big.txt", "old");
    // Each row runs one operation that must be refused and returns the sentence the user would
    // see.
    const struct {
        const char *what;
        std::function<QString()> refusal;
        QString said;
    } cases[] = {
        {"the question before a large file is opened",
         [&] {
             manager.disconnectAll(); // the next client tells this size
             // One byte more than 50 MiB is 50.000001 MiB, which rounded up to one decimal is said
             // as 50.1, so the size never reads as the limit itself.
             reportedSize = 52428801;
             const auto plain = qScopeGuard([&] { reportedSize.reset(); });
             asked.clear();
             answers = {1}; // Cancelar
             manager.openFile(site.id, "/www/big.txt");
             EXPECT_TRUE(waitUntil([&] { return !asked.empty(); }));
             flushEvents();
             EXPECT_FALSE(openedDocument("/www/big.txt"));
             // The client made here reports the false size for as long as it lives, so it is
             // dropped before the next row.
             manager.disconnectAll();
             return asked.empty() ? QString() : asked[0].title;
         },
         "big.txt pesa " + QLocale().toString(50.1, 'f', 1) + " MiB"},
        {"a saved local file mirrored to its site",
         [&] {
             QFile f(dir.filePath("sitio/big.txt"));
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(129, 'x')); // past the 128 bytes a UTF-16 text of 64 units takes
             f.close();
             // Remembers how long the log is, so only lines added by this save are looked at.
             const qsizetype logged = ws->output().size();
             manager.localFileSaved(f.fileName());
             EXPECT_TRUE(waitUntil([&] { return !logTexts().mid(logged).filter("No se pudo subir").isEmpty(); }));
             // The refusal comes before the server's file is touched.
             EXPECT_EQ(serverBytes("/www/big.txt"), QByteArray("old"));
             return logTexts().mid(logged).filter("No se pudo subir").value(0);
         },
         "No se pudo subir " + TestSupport::named("big.txt") + " a " + TestSupport::named("web") + ": "
             + TestSupport::named("big.txt") + " pesa más de 128 bytes."},
        {"a local copy brought back at the next start",
         [&] {
             memory->addFile("/www/copy.txt", QByteArray(100, 'y')); // opened: only the size question
             auto opened = openAndWait("/www/copy.txt");
             EXPECT_TRUE(opened);
             asked.clear();
             // The same 100 bytes that opened from the server are past the limit of 64 when the
             // local copy is read at the next start.
             auto again = restoredAgain();
             ws->close(opened, nullptr, true);
             // The document is not brought back at all, and the reason is shown in one question.
             EXPECT_TRUE(again->documents().empty());
             EXPECT_EQ(asked.size(), 1u);
             return asked.empty() ? QString() : asked[0].title + ": " + asked[0].message;
         },
         "Archivo demasiado grande: " + TestSupport::named("copy.txt")
             + " pesa 100 bytes. ZudeZAR abre archivos de hasta 64 bytes (128 bytes en UTF-16)."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.refusal(), c.said);
    }
}

TEST_F(RemoteManagerTest, SavedLocalFilesReachEveryMirroringSite)
{
    QDir(dir.path()).mkpath("sitio/css");
    const QString file = dir.filePath("sitio/css/app.css");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("body{}");
    }
    site.autoUploadLocal = true;
    site.localPath = dir.filePath("sitio");
    site.remotePath = "/var/www"; // missing: made on the way
    sites.save(site);
    // A second site over the same local folder. Its remote folder is left empty, so the server's
    // home folder takes that place.
    RemoteSite copia = site;
    copia.id = QUuid::createUuid();
    copia.name = "copia";
    copia.remotePath.clear();
    sites.save(copia);
    memory->addFolder("/home");
    // Created in advance so that the home folder exists on the server for the second site.
    memory->addFolder("/home/usuario");

    manager.localFileSaved(file);
    // One saved file gives one line for each site, so two lines mean that both uploads have ended.
    ASSERT_TRUE(waitUntil([&] { return logTexts().filter("Despliegue").size() == 2; })) << logTexts().join("|").toStdString();
    EXPECT_EQ(serverBytes("/var/www/css/app.css"), QByteArray("body{}"));
    // Asked of the client itself instead of being written out, so the test does not depend on
    // which folder the server calls home.
    const QString home = RemoteTesting::offMain([&] { return made.back()->home(); });
    EXPECT_EQ(serverBytes(RemotePath::join(home, "css/app.css")), QByteArray("body{}"));
    EXPECT_TRUE(logTexts().contains("Despliegue: " + TestSupport::named("css/app.css") + " → " + TestSupport::named("web") + ":" + TestSupport::named("/var/www/css/app.css")));
    EXPECT_TRUE(logTexts().filter("Error").isEmpty());
}

}

namespace {

// ---- Upload of the active file.

TEST_F(RemoteManagerTest, AnAutomaticUploadWritesInPlaceOnlyOnceTheUserSaidSo)
{
    // The local folder is tied to a site below, and each saved file in it is sent on its own. The
    // question has to appear here as it does for a save by hand.
    QDir(dir.path()).mkpath("sitio");
    const QString file = dir.filePath("sitio/app.js");
    // The file is closed when the lambda ends, so the bytes are on disk before the manager is told
    // about them.
    const auto saveLocally = [&](const QByteArray &bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    site.autoUploadLocal = true;
    site.localPath = dir.filePath("sitio");
    site.remotePath = "/www";
    sites.save(site);
    memory->addFolder("/www");
    memory->addFile("/www/app.js", "old");
    // Set before the first client is made, so every client of this test refuses temporary files.
    inPlaceOnly = QStringLiteral("El servidor no deja renombrar un archivo temporal sobre el archivo.");
    const struct {
        const char *bytes;
        int answer; // -1: not asked
        const char *server;
    } saves[] = {{"one", 1, "old"}, {"two", 0, "two"}, {"three", -1, "three"}};
    for (const auto &save : saves) {
        SCOPED_TRACE(save.bytes);
        saveLocally(save.bytes);
        asked.clear();
        answers = {save.answer};
        const qsizetype logged = ws->output().size();
        manager.localFileSaved(file);
        ASSERT_TRUE(waitUntil([&] {
            // Either word ends a case: a finished deployment or a failed one. Only lines added
            // since the save count.
            return logTexts().mid(logged).filter(QRegularExpression("Despliegue|No se pudo subir")).size() == 1;
        })) << logTexts().join("|").toStdString();
        EXPECT_EQ(asked.size(), save.answer < 0 ? 0u : 1u);
        EXPECT_EQ(serverBytes("/www/app.js"), QByteArray(save.server));
        // Button 1 is the refusal, which writes nothing and logs no direct write. The other two
        // cases log one each.
        EXPECT_EQ(logTexts().mid(logged).filter("directamente, sin archivo temporal").size(), save.answer == 1 ? 0 : 1);
    }
}

TEST_F(RemoteManagerTest, UploadOfTheActiveFileStopsWhenItsSaveOrStartFolderFails)
{
    // The first half needs a local document whose save fails, the second one that is already on
    // disk and meets a failing connection.
    auto unsaved = open("gone/a.txt"); // its folder does not exist: the save fails
    unsaved->setText("x", false);
    unsaved->noteUnsavedChange();
    answers = {0, 0}; // the site, then whatever the save shows
    RemoteCommands::uploadActive(manager, *ws);
    flushEvents();
    // Without a client there was no attempt to send anything: the upload ended with the failed
    // save.
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(asked.at(0).title, QStringLiteral("¿A qué servidor?"));

    auto saved = open("b.txt");
    // The document has nothing unsaved, and an empty file at its path is all the upload needs to
    // find.
    QFile f(dir.filePath("b.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // No remote folder is set for the site, so the start folder has to come from the server, and
    // the failing connection stops the upload there.
    failConnect = QStringLiteral("inalcanzable");
    answers = {0};
    RemoteCommands::uploadActive(manager, *ws);
    ASSERT_TRUE(waitUntil([&] { return !logTexts().filter("No se pudo subir").isEmpty(); }));
    EXPECT_TRUE(logTexts().contains("No se pudo subir " + TestSupport::named("b.txt") + " a " + TestSupport::named("web") + ": inalcanzable"));
    EXPECT_TRUE(ws->output().back().isError);

    // The site the remote browser shows takes it into its folder without a question.
    failConnect.reset();
    memory->addFolder("/srv");
    // With a browser open on a site, its folder is the target, so neither the site nor the folder
    // has to be asked for.
    manager.setBrowser(site.id, "/srv");
    asked.clear();
    RemoteCommands::uploadActive(manager, *ws);
    // The uploaded file is empty, so its bytes equal QByteArray(); as long as it is missing, the
    // helper returns its marker instead.
    ASSERT_TRUE(waitUntil([&] { return serverBytes("/srv/b.txt") == QByteArray(); }));
    EXPECT_TRUE(asked.empty());
}

}
