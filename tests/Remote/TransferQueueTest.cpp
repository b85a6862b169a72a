// The transfer queue over in-memory clients: uploads and downloads of files and folders, their
// records and states, cancelling, clearing, names the local disk cannot hold, links that lead
// nowhere, server names or local links that would lead a download out of its folder, and the
// partial files a killed download left.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/FileOperations.h"
#include "Remote/LocalFileOpen.h"
#include "Remote/RemoteCache.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/TemporaryNotes.h"
#include "Workspace/Alerts.h"
#include "Workspace/WorkspaceFixture.h"
#include "support/MemoryFileSystem.h"
#include "support/TestEnvironment.h"

using TestSupport::MemoryFileSystem;
using TestSupport::waitUntil;

namespace {

// A client that can hold its transfers until they are stopped, refuse one download, and list
// made-up entries.
class HoldingClient : public MemoryFileSystem
{
public:
    // Works on the tree it is given, so a test can fill and inspect the server through its own
    // MemoryFileSystem while the transfers go through this client.
    explicit HoldingClient(std::shared_ptr<Tree> tree) : MemoryFileSystem(std::move(tree), false) {}

    quint64 upload(const QString &path, const Source &source, const RemoteProgress &progress,
                   std::stop_token stop) override
    {
        // holdUntilStopped leaves only by throwing, so a held upload never reaches the tree:
        // /srv/big.bin is still missing there after its cancel.
        if (holdPath == path)
            holdUntilStopped(progress, stop);
        // A server that cannot replace these files through a temporary file.
        if (source.wholeOrNothing && inPlaceOnly.contains(path))
            throw RemoteInPlaceNeeded("El servidor no deja renombrar un archivo temporal sobre el archivo. (" + path + ')');
        // An upload tried again without wholeOrNothing passes the check above and is written here.
        // That is how a file in inPlaceOnly changes once the user allowed it.
        return MemoryFileSystem::upload(path, source, progress, stop);
    }
    quint64 download(const QString &path, const Sink &sink, const RemoteProgress &progress,
                     std::stop_token stop) override
    {
        if (holdPath == path)
            holdUntilStopped(progress, stop);
        // Thrown before the base class is called, so the sink gets no bytes and the refusal names
        // the path exactly as it was asked for, a link's own path included.
        if (refusedPath == path)
            throw RemoteError("Permiso denegado (" + path + ')');
        return MemoryFileSystem::download(path, sink, progress, stop);
    }
    std::optional<RemoteFileInfo> stat(const QString &path) override
    {
        // Both conditions are needed: with refusedPath alone the download is refused but the entry
        // can still be looked at, which is how a test tells an unreadable file from a connection
        // that went away.
        if (statCut && refusedPath == path)
            throw RemoteError("Se cortó la conexión.");
        return MemoryFileSystem::stat(path);
    }
    std::vector<RemoteFileInfo> list(const QString &path, std::stop_token stop = {}) override
    {
        // An entry here replaces the tree's listing of that exact path, so a test can serve names
        // such as ".." or "a/b" that no real folder would hold.
        if (const auto it = listed.find(path); it != listed.end())
            return it->second;
        return MemoryFileSystem::list(path, stop);
    }

    // Compared with the whole remote path when a transfer begins. Transfers read it from their own
    // threads, so a test moves it on once `holding` shows that the earlier one is past the
    // comparison.
    QString holdPath;
    QSet<QString> inPlaceOnly;
    // Its download is refused; with `statCut` asking about it finds the connection gone.
    QString refusedPath;
    bool statCut = false;
    // Counts the holds begun and never goes down: a test that stalls three transfers in turn waits
    // for 1, then 2, then 3. It is atomic because the transfers raise it while the test reads it.
    std::atomic<int> holding = 0;
    std::map<QString, std::vector<RemoteFileInfo>> listed;

private:
    // Some bytes went, then nothing until the job is told to stop: a stalled transfer.
    void holdUntilStopped(const RemoteProgress &progress, std::stop_token stop)
    {
        if (progress)
            progress(1);
        // Raised before the wait, so a test may cancel in between. That stop is not lost: the wait
        // looks at the token before it sleeps.
        ++holding;
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        // The predicate is false every time, so neither a notification nor a spurious wakeup ends
        // the wait, only a stop request. The mutex and the condition can be local because nobody
        // else has to signal them.
        wake.wait(lock, stop, [] { return false; });
        throw RemoteCancelled();
    }
};

// Runs a manager over one HoldingClient whose tree `memory` shares. Uploads are read from local/
// and downloads written to down/ in the fixture's folder; questions are recorded in `asked` and
// answered from `answers`.
class TransferQueueTest : public WorkspaceTesting::WorkspaceFixture
{
protected:
    // The manager is built on the store, so `sites` has to be declared before it: members are made
    // in the order of their declaration and destroyed in reverse.
    TransferQueueTest() : sites(dir.filePath("sites.json")), manager(sites, *ws), memory(std::make_shared<MemoryFileSystem>())
    {
        manager.setCacheRoot(dir.filePath("cache"));
        client = std::make_shared<HoldingClient>(memory->tree());
        // Each connection gets the same client, so what a test sets on it, such as holdPath or
        // refusedPath, governs all the transfers and `holding` counts them together.
        manager.setClientFactory([this](const RemoteSite &, const std::optional<QString> &) { return client; });
        site.name = QStringLiteral("web");
        site.host = QStringLiteral("example.org");
        site.auth = RemoteAuth::key;
        sites.save(site);
        memory->addFolder("/srv");
        QDir(dir.path()).mkpath("local");
        QDir(dir.path()).mkpath("down");
        // Answers are taken from the front, one for each question. With none left the button is 0,
        // which is "Escribir directamente" in the question about writing in place, so a test that
        // wants a refusal there must queue a 1.
        Alerts::setResponder([this](const Alerts::Request &request) {
            asked.push_back(request);
            const int button = answers.empty() ? 0 : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            return Alerts::Response{button, {}};
        });
    }
    // The responder holds a pointer to this fixture and is not owned by it. Left in place, a
    // question asked after this test would write to an `asked` that no longer exists.
    ~TransferQueueTest() override { Alerts::setResponder(nullptr); }

    QString local(const QString &relative) const { return dir.filePath("local/" + relative); }
    QString down(const QString &relative) const { return dir.filePath("down/" + relative); }
    // A failed ASSERT here returns from this helper only: the failure is recorded, but the test
    // that called it goes on.
    void writeLocal(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A file that cannot be opened reads as "<missing>", so one comparison checks both presence
    // and content; an empty file gives an empty array instead. A link is followed, so its target's
    // bytes are what comes back.
    static QByteArray readLocal(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Reads the nodes directly, under the tree's lock because a transfer may be changing them from
    // another thread. None of the client's holds, refusals or made-up listings take part.
    QByteArray serverBytes(const QString &path)
    {
        QMutexLocker lock(&memory->tree()->lock);
        const auto it = memory->tree()->nodes.find(path);
        if (it == memory->tree()->nodes.end())
            return "<missing>";
        return it->second.kind == MemoryFileSystem::Node::folder ? QByteArray("<folder>") : it->second.data;
    }
    // Asks `memory` and not `client`, so refusedPath, statCut and `listed` do not change the
    // answer.
    std::optional<RemoteFileInfo> serverEntry(const QString &path)
    {
        memory->connect();
        return memory->stat(path);
    }
    // Any state but running counts as the end, so the caller still has to check whether the
    // transfer was done, failed or cancelled.
    bool waitEnded(const std::shared_ptr<Transfer> &transfer)
    {
        return waitUntil([&] { return transfer->state() != Transfer::State::running; });
    }
    // The server's files below `folder` as a listing shows them: what the user saw there.
    TransferJobs::Clashes::Seen seenNow(const QString &folder)
    {
        // With these stamps, server files that have not changed since are replaced without a
        // question, so the questions a test counts are about something else, such as writing in
        // place.
        TransferJobs::Clashes::Seen seen;
        QMutexLocker lock(&memory->tree()->lock);
        // Files at any depth are taken, since a folder upload needs the stamps of its subfolders
        // too. The added slash keeps a neighbour such as /srv2/a out when the folder is /srv.
        for (const auto &[path, node] : memory->tree()->nodes)
            if (node.kind == MemoryFileSystem::Node::file && path.startsWith(folder + u'/')) {
                // A node without a valid date gets no time, so its stamp holds the size alone and
                // not a made-up moment.
                std::optional<qint64> modified;
                if (node.modified.isValid())
                    modified = node.modified.toMSecsSinceEpoch();
                seen.insert(path, {quint64(node.data.size()), modified});
            }
        return seen;
    }
    // Uploaded as from the remote tree, which lists the folder's files as they stand.
    std::shared_ptr<Transfer> uploadOne(const QString &path, const QString &folder = "/srv")
    {
        manager.upload(QStringList{path}, site, folder, {}, seenNow(folder));
        // New transfers go in front, so this is the one just queued. It is waited for until it
        // ends, so a path that the client holds cannot be uploaded this way: nobody would cancel
        // it.
        auto transfer = manager.transfers().front();
        EXPECT_TRUE(waitEnded(transfer));
        return transfer;
    }
    std::shared_ptr<Transfer> downloadOne(const RemoteFileInfo &entry, const QString &folder)
    {
        manager.download({entry}, site, folder);
        auto transfer = manager.transfers().front();
        EXPECT_TRUE(waitEnded(transfer));
        return transfer;
    }
    // An absent entry is recorded as a failure and an empty one is returned, so the test goes on
    // without reading an empty optional.
    RemoteFileInfo remoteEntry(const QString &path)
    {
        auto entry = serverEntry(path);
        EXPECT_TRUE(entry.has_value()) << path.toStdString();
        return entry.value_or(RemoteFileInfo{});
    }

    QStringList logTexts() const
    {
        QStringList lines;
        for (const auto &line : ws->output())
            lines << line.text;
        return lines;
    }

    std::vector<Alerts::Request> asked;
    std::vector<int> answers;
    RemoteSiteStore sites;
    RemoteManager manager;
    std::shared_ptr<MemoryFileSystem> memory;
    std::shared_ptr<HoldingClient> client;
    RemoteSite site;
};

TEST(TransferTest, FractionAndOneFinalState)
{
    struct Case {
        quint64 bytes, total;
        double fraction;
    };
    // The fraction stays between 0 and 1. A total of 0 gives 0 even with 5 bytes moved, with no
    // division by zero, and 3 bytes of 2 are capped at 1.
    for (const Case &c : {Case{0, 0, 0}, Case{5, 0, 0}, Case{1000000, 2000000, 0.5}, Case{3, 2, 1.0}}) {
        Transfer t("a", true, "web", c.total);
        t.setBytes(c.bytes);
        EXPECT_DOUBLE_EQ(t.fraction(), c.fraction) << c.bytes << "/" << c.total;
    }
    // The first final state wins: the later `done` changes neither the state nor the failure text,
    // so a late result cannot turn a failed transfer into a good one.
    Transfer t("a", false, "web");
    t.finish(Transfer::State::failed, "roto");
    t.finish(Transfer::State::done);
    EXPECT_EQ(t.state(), Transfer::State::failed);
    EXPECT_EQ(t.failure(), QStringLiteral("roto"));
}

TEST_F(TransferQueueTest, SeveralItemsStartNewestFirstAndShowThePanel)
{
    // An empty list makes no record and leaves the panel closed.
    manager.upload({}, site, "/srv");
    EXPECT_TRUE(manager.transfers().empty());
    EXPECT_EQ(ws->bottomPanel(), std::nullopt);

    writeLocal(local("a.txt"), "aa");
    writeLocal(local("b.txt"), "bbb");
    int completions = 0;
    manager.upload({local("a.txt"), local("missing.txt"), local("b.txt")}, site, "/srv", [&] { ++completions; });
    ASSERT_EQ(manager.transfers().size(), 3u);
    EXPECT_EQ(ws->bottomPanel(), BottomPanel::transfers);
    // The items are queued in the order given, a.txt, missing.txt, b.txt, each put in front of the
    // one before, so the last one given comes first.
    EXPECT_EQ(manager.transfers()[0]->name, QStringLiteral("b.txt"));
    EXPECT_EQ(manager.transfers()[2]->name, QStringLiteral("a.txt"));
    EXPECT_EQ(manager.transfers()[0]->siteName, QStringLiteral("web"));
    for (const auto &t : manager.transfers())
        ASSERT_TRUE(waitEnded(t));

    const auto &done = *manager.transfers()[0];
    EXPECT_EQ(done.state(), Transfer::State::done);
    EXPECT_EQ(done.detail(), QStringLiteral("/srv"));
    EXPECT_EQ(done.bytes(), 3u);
    EXPECT_EQ(done.total(), 3u);
    const auto &missing = *manager.transfers()[1];
    // A file that is not there gets a record of its own, with the system's error text and a total
    // of 0, and does not stop the items around it.
    EXPECT_EQ(missing.state(), Transfer::State::failed);
    EXPECT_EQ(missing.failure(), FileOperations::errorText(ENOENT));
    EXPECT_EQ(missing.total(), 0u);
    EXPECT_EQ(serverBytes("/srv/a.txt"), QByteArray("aa"));
    EXPECT_EQ(serverBytes("/srv/b.txt"), QByteArray("bbb"));
    // Three items were queued but the callback ran twice: it counts the uploads that went well,
    // and missing.txt failed.
    EXPECT_EQ(completions, 2);
}

TEST_F(TransferQueueTest, FolderUploads)
{
    // Hidden files go; a link to a file sends its content; a link to a folder is skipped.
    writeLocal(local("site/index.php"), "<?php");
    writeLocal(local("site/.htaccess"), "deny");
    writeLocal(local("site/css/a.css"), "body{}");
    QDir().mkpath(local("site/empty"));
    writeLocal(local("elsewhere/secret"), "s");
    ASSERT_TRUE(QFile::link(local("site/index.php"), local("site/alias.php")));
    ASSERT_TRUE(QFile::link(local("elsewhere"), local("site/linked")));
    // The folder being there already must not fail the upload, which goes on to fill it.
    memory->addFolder("/srv/site"); // already there: no error

    auto t = uploadOne(local("site"));
    EXPECT_EQ(t->state(), Transfer::State::done) << t->failure().toStdString();
    EXPECT_EQ(t->detail(), QStringLiteral("/srv"));
    EXPECT_EQ(serverBytes("/srv/site/index.php"), QByteArray("<?php"));
    EXPECT_EQ(serverBytes("/srv/site/.htaccess"), QByteArray("deny"));
    EXPECT_EQ(serverBytes("/srv/site/css/a.css"), QByteArray("body{}"));
    EXPECT_EQ(serverBytes("/srv/site/alias.php"), QByteArray("<?php"));
    EXPECT_EQ(serverBytes("/srv/site/empty"), QByteArray("<folder>"));
    EXPECT_EQ(serverBytes("/srv/site/linked"), QByteArray("<missing>"));
    // index.php, .htaccess, css/a.css and alias.php, in that order. The link to a file counts with
    // the 5 bytes of its target; the empty folder and the skipped link add nothing.
    EXPECT_EQ(t->total(), 5u + 4u + 6u + 5u);
    EXPECT_EQ(t->bytes(), t->total());

    QDir().mkpath(local("nothing"));
    // With no files there are no bytes to count, so the fraction stays at 0 even though the upload
    // is done: the state, not the fraction, tells that it ended.
    auto empty = uploadOne(local("nothing"));
    EXPECT_EQ(empty->state(), Transfer::State::done);
    EXPECT_EQ(empty->total(), 0u);
    EXPECT_EQ(empty->fraction(), 0.0);
    EXPECT_EQ(serverBytes("/srv/nothing"), QByteArray("<folder>"));

    // A pipe chosen on its own is refused, never waited on.
    ASSERT_EQ(::mkfifo(QFile::encodeName(local("pipe")).constData(), 0600), 0);
    // Nobody opens the other end of this pipe, so a plain blocking open for reading would never
    // return and the wait in uploadOne could not see an end.
    auto pipe = uploadOne(local("pipe"));
    EXPECT_EQ(pipe->failure(), "No es un archivo común: es una tubería, un dispositivo o un socket.");
    EXPECT_EQ(serverBytes("/srv/pipe"), QByteArray("<missing>"));
}

TEST_F(TransferQueueTest, UploadsWriteInPlaceOnlyOnceTheUserAllowedItForTheSite)
{
    // Files the server cannot replace through a temporary file: a folder's are left as they were
    // while the rest goes, and the question comes once the upload knows of them; allowed, those
    // go again, alone, and from then on the site is not asked again. Each write in place is said.
    writeLocal(local("site/a.txt"), "new a");
    writeLocal(local("site/b.txt"), "new b");
    writeLocal(local("site/c.txt"), "new c");
    writeLocal(local("lone.txt"), "new lone");
    memory->addFolder("/srv/site");
    for (const char *path : {"/srv/site/a.txt", "/srv/site/b.txt", "/srv/lone.txt"})
        memory->addFile(path, "old");
    // c.txt is left out on purpose: it shows that the rest of the folder goes up even when the
    // user refuses the writes in place.
    client->inPlaceOnly = {"/srv/site/a.txt", "/srv/site/b.txt", "/srv/lone.txt"};

    answers = {1}; // Cancelar
    auto refused = uploadOne(local("site"));
    EXPECT_EQ(refused->state(), Transfer::State::failed);
    EXPECT_TRUE(refused->failure().startsWith("Algunos elementos no se transfirieron; el resto sí: «"
                                              + TestSupport::named("a.txt") + "»: El servidor no deja renombrar"))
        << refused->failure().toStdString();
    // Two files were refused by the server, yet there is one question, titled with the first of
    // them.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "No se pudo subir " + TestSupport::named("a.txt") + " a través de un archivo temporal");
    EXPECT_TRUE(asked[0].message.contains("el archivo queda incompleto en el servidor (el archivo local no cambia)"));
    EXPECT_EQ(asked[0].buttons, (QStringList{"Escribir directamente", "Cancelar"}));
    EXPECT_EQ(serverBytes("/srv/site/a.txt"), QByteArray("old"));
    EXPECT_EQ(serverBytes("/srv/site/b.txt"), QByteArray("old"));
    EXPECT_EQ(serverBytes("/srv/site/c.txt"), QByteArray("new c"));

    asked.clear();
    // The refusal given for the folder is not remembered for the site: the next upload that needs
    // a write in place asks again, so another answer has to be queued.
    answers = {1};
    auto lone = uploadOne(local("lone.txt"));
    EXPECT_EQ(lone->state(), Transfer::State::failed);
    EXPECT_EQ(lone->failure(), "El servidor no deja renombrar un archivo temporal sobre el archivo. (/srv/lone.txt)");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "No se pudo subir " + TestSupport::named("lone.txt") + " a través de un archivo temporal");
    EXPECT_EQ(serverBytes("/srv/lone.txt"), QByteArray("old"));
    // Both uploads so far were refused, so the log must not say that anything was written
    // directly.
    EXPECT_TRUE(logTexts().filter("directamente").isEmpty());

    asked.clear();
    answers = {0}; // Escribir directamente
    auto allowed = uploadOne(local("site"));
    EXPECT_EQ(allowed->state(), Transfer::State::done) << allowed->failure().toStdString();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(serverBytes("/srv/site/a.txt"), QByteArray("new a"));
    EXPECT_EQ(serverBytes("/srv/site/b.txt"), QByteArray("new b"));
    // One line names every file written in place, in the order they ended (they run at once).
    const QStringList inPlace = logTexts().filter("Subido a " + TestSupport::named("web") + " directamente, sin archivo temporal: ");
    ASSERT_EQ(inPlace.size(), 1) << logTexts().join("|").toStdString();
    EXPECT_TRUE(inPlace[0].contains("«" + TestSupport::named("a.txt") + "»: ") && inPlace[0].contains("«" + TestSupport::named("b.txt") + "»: ")) << inPlace[0].toStdString();

    asked.clear();
    // No answer is queued and none is needed: the permission given for the folder's files covers
    // another file of the same site, in another folder.
    auto later = uploadOne(local("lone.txt"));
    EXPECT_EQ(later->state(), Transfer::State::done) << later->failure().toStdString();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(serverBytes("/srv/lone.txt"), QByteArray("new lone"));
    EXPECT_EQ(logTexts().filter("Subido a " + TestSupport::named("web") + " directamente, sin archivo temporal: «" + TestSupport::named("lone.txt") + "»: ").size(), 1);
}

TEST_F(TransferQueueTest, CancellingStopsAStalledFileAndTheFolderAroundIt)
{
    writeLocal(local("big.bin"), QByteArray(1000, 'x'));
    client->holdPath = "/srv/big.bin";
    manager.upload({local("big.bin")}, site, "/srv");
    auto single = manager.transfers().front();
    // Cancelling before the client is inside its hold could end the transfer before any upload
    // began, and that would not test a stalled one.
    ASSERT_TRUE(waitUntil([&] { return client->holding == 1; }));
    single->cancel();
    // Checked with no wait in between: cancel settles the state itself and does not depend on the
    // stalled job noticing the stop.
    EXPECT_EQ(single->state(), Transfer::State::cancelled);
    EXPECT_EQ(serverBytes("/srv/big.bin"), QByteArray("<missing>"));

    // Files listed after the stalled one are never started.
    writeLocal(local("tree/a.txt"), "a");
    writeLocal(local("tree/b/c.txt"), "c");
    writeLocal(local("tree/b/d.txt"), "d");
    // The single file above has already been counted, so the hold on this path takes `holding` to
    // 2.
    client->holdPath = "/srv/tree/a.txt";
    memory->addFolder("/elsewhere");
    manager.upload({local("tree")}, site, "/srv");
    auto folder = manager.transfers().front();
    ASSERT_TRUE(waitUntil([&] { return client->holding == 2; }));
    folder->cancel();
    EXPECT_EQ(folder->state(), Transfer::State::cancelled);
    EXPECT_EQ(serverBytes("/srv/tree"), QByteArray("<folder>")); // what was made stays

    memory->addFile("/srv/slow.bin", QByteArray(10, 'y'));
    client->holdPath = "/srv/slow.bin";
    // This is still the folder upload. The variable is set again below, once the download has been
    // queued and stands in front.
    auto download = manager.transfers().front();
    manager.download({remoteEntry("/srv/slow.bin")}, site, down(""));
    download = manager.transfers().front();
    ASSERT_TRUE(waitUntil([&] { return client->holding == 3; }));
    download->cancel();
    // Ended at once; the job then takes its part file away.
    EXPECT_EQ(download->state(), Transfer::State::cancelled);
    // The part file's name begins with a dot, so without QDir::Hidden the folder would look empty
    // while the part was still there.
    EXPECT_TRUE(waitUntil([&] {
        return QDir(down("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty();
    }));
}

TEST_F(TransferQueueTest, ClearingKeepsOnlyRunningTransfersInOrder)
{
    manager.clearFinishedTransfers();
    EXPECT_TRUE(manager.transfers().empty());

    writeLocal(local("ok.txt"), "1");
    writeLocal(local("held.txt"), "2");
    writeLocal(local("held2.txt"), "3");
    uploadOne(local("ok.txt"));
    // This one fails, so the clearing below meets a finished transfer of each kind, one done and
    // one failed, and both must go.
    uploadOne(local("missing"));
    client->holdPath = "/srv/held.txt";
    manager.upload({local("held.txt")}, site, "/srv");
    auto first = manager.transfers().front();
    ASSERT_TRUE(waitUntil([&] { return client->holding == 1; }));
    // held.txt has already been compared and is waiting, so moving the path on does not release
    // it; it only makes the next upload stall as well.
    client->holdPath = "/srv/held2.txt";
    manager.upload({local("held2.txt")}, site, "/srv");
    auto second = manager.transfers().front();
    ASSERT_TRUE(waitUntil([&] { return client->holding == 2; }));
    ASSERT_EQ(manager.transfers().size(), 4u);

    int changes = 0;
    QObject::connect(&manager, &RemoteManager::transfersChanged, [&] { ++changes; });
    manager.clearFinishedTransfers();
    // Two records go but the signal comes once: it tells of the whole clearing, not of each
    // record.
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(manager.transfers().size(), 2u);
    EXPECT_EQ(manager.transfers()[0], second);
    EXPECT_EQ(manager.transfers()[1], first);
    // The holds end only on a stop request, so both uploads must be cancelled before the test is
    // over or their jobs would still be waiting.
    first->cancel();
    second->cancel();
    ASSERT_TRUE(waitEnded(first) && waitEnded(second));
}

TEST_F(TransferQueueTest, Downloads)
{
    memory->addFile("/srv/page.html", "<html>");
    // Over an existing file that differs: replaced once the user said so.
    writeLocal(down("page.html"), "old");
    // Button 1 is "replace" in the question about a file in the way. With no answer queued the
    // responder would press 0, which keeps both files.
    answers = {1};
    auto t = downloadOne(remoteEntry("/srv/page.html"), down(""));
    EXPECT_EQ(t->state(), Transfer::State::done);
    EXPECT_EQ(t->detail(), down(""));
    EXPECT_EQ(t->summary(), "reemplazó «" + TestSupport::named("page.html") + "»");
    EXPECT_EQ(t->bytes(), 6u);
    EXPECT_EQ(readLocal(down("page.html")), QByteArray("<html>"));
    EXPECT_EQ(asked.size(), 1u);

    // A link in the way is replaced (once the user said so), never written through.
    writeLocal(local("target.txt"), "keep");
    QFile::remove(down("page.html"));
    ASSERT_TRUE(QFile::link(local("target.txt"), down("page.html")));
    answers = {1};
    t = downloadOne(remoteEntry("/srv/page.html"), down(""));
    EXPECT_EQ(t->state(), Transfer::State::done);
    // Writing through the link would have put "<html>" in target.txt and left page.html a link.
    // What was replaced is the link itself.
    EXPECT_EQ(readLocal(local("target.txt")), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo(down("page.html")).isSymLink());
    EXPECT_EQ(readLocal(down("page.html")), QByteArray("<html>"));

    // A missing folder is not made for a single file; a failed download leaves nothing behind.
    t = downloadOne(remoteEntry("/srv/page.html"), down("nope"));
    EXPECT_EQ(t->state(), Transfer::State::failed);
    EXPECT_EQ(t->failure(), FileOperations::errorText(ENOENT));
    memory->addFile("/srv/gone.txt", "x");
    // The entry is taken while the file exists and the file removed afterwards, so the download
    // starts from a listing that no longer holds.
    const auto gone = remoteEntry("/srv/gone.txt");
    memory->remove("/srv/gone.txt", false);
    writeLocal(down("gone.txt"), "good");
    t = downloadOne(gone, down(""));
    EXPECT_EQ(t->state(), Transfer::State::failed);
    // The local file of that name keeps its bytes, since no complete file arrived that could take
    // its place.
    EXPECT_EQ(readLocal(down("gone.txt")), QByteArray("good"));
    // Bytes arrive in a hidden part file with this prefix; none may remain after the failures
    // above.
    EXPECT_EQ(QDir(down("")).entryList({".zudezar-*"}, QDir::Hidden | QDir::Files), QStringList());

    // A folder into a folder that does not exist yet; a link to a folder is skipped, a link to
    // a file brings its content.
    memory->addFolder("/srv/site");
    memory->addFolder("/srv/site/css");
    memory->addFolder("/srv/site/empty");
    memory->addFile("/srv/site/.env", "A=1");
    memory->addFile("/srv/site/css/a.css", "body{}");
    // /srv contains site, which contains this link back to /srv: a download that followed it would
    // go round without end.
    memory->addLink("/srv/site/up", "/srv");
    memory->addLink("/srv/site/alias.css", "/srv/site/css/a.css");
    t = downloadOne(remoteEntry("/srv/site"), down("new/deep"));
    EXPECT_EQ(t->state(), Transfer::State::done) << t->failure().toStdString();
    EXPECT_EQ(t->detail(), down("new/deep"));
    EXPECT_EQ(readLocal(down("new/deep/site/.env")), QByteArray("A=1"));
    EXPECT_EQ(readLocal(down("new/deep/site/css/a.css")), QByteArray("body{}"));
    EXPECT_EQ(readLocal(down("new/deep/site/alias.css")), QByteArray("body{}"));
    EXPECT_TRUE(QFileInfo(down("new/deep/site/empty")).isDir());
    EXPECT_FALSE(QFileInfo::exists(down("new/deep/site/up")));
    EXPECT_EQ(t->bytes(), t->total());
}

TEST_F(TransferQueueTest, AFolderDownloadSkipsALinkOnlyWhenItLeadsNowhere)
{
    memory->addFolder("/srv/links");
    memory->addFile("/srv/links/a.txt", "a");
    memory->addLink("/srv/links/alias", "/srv/links/a.txt");
    memory->addLink("/srv/links/broken", "/srv/nowhere");
    auto t = downloadOne(remoteEntry("/srv/links"), down("1"));
    EXPECT_EQ(t->failure(), "Algunos elementos no se transfirieron; el resto sí: «" + TestSupport::named("broken")
                                + "»: El enlace no lleva a ningún archivo: su destino no existe o forma un ciclo.");
    // The dead link is reported but leaves no local entry, while the two items that could be read
    // are both there.
    EXPECT_EQ(QDir(down("1/links")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"a.txt", "alias"}));

    // A link to a file that cannot be read, and a link nobody can look at any more, fail the
    // job with their own error.
    for (const bool statCut : {false, true}) {
        // The first pass refuses `alias`, whose target exists, so the refusal must not pass for a
        // dead link. The second refuses `broken` and cuts the connection, so nothing can be
        // learned about its target and it must not be called dead either.
        client->refusedPath = statCut ? "/srv/links/broken" : "/srv/links/alias";
        client->statCut = statCut;
        t = downloadOne(remoteEntry("/srv/links"), down(statCut ? "3" : "2"));
        EXPECT_EQ(t->state(), Transfer::State::failed);
        // In the second pass the question about the link fails with "Se cortó la conexión.", yet
        // the error reported is the first one, that of the download.
        EXPECT_EQ(t->failure(), "Permiso denegado (" + client->refusedPath + ')');
    }
}

TEST_F(TransferQueueTest, NamesTooLongForTheLocalDiskAreSkippedAndNamed)
{
    // 300 bytes: a server on another system may hold such names; Linux takes 255.
    const QString file = QString(298, u'n') + ".f";
    // The file's name is 298 letters and ".f", also 300 bytes, so both names are 45 bytes over the
    // limit.
    const QString folder = QString(300, u'd');
    memory->addFolder("/srv/big");
    memory->addFile("/srv/big/a.txt", "a");
    memory->addFile("/srv/big/" + file, "x");
    memory->addFolder("/srv/big/" + folder);
    memory->addFile("/srv/big/" + folder + "/inner.txt", "i");
    memory->addFile("/srv/big/z.txt", "z");
    auto t = downloadOne(remoteEntry("/srv/big"), down(""));
    const QString why = "El nombre es demasiado largo para el disco local.";
    EXPECT_EQ(t->state(), Transfer::State::failed);
    // The folder is named once and inner.txt not at all: nothing below a folder that cannot be
    // made here is tried on its own.
    EXPECT_EQ(t->failure(),
              QString("Algunos elementos no se transfirieron; el resto sí: «%1»: %3 «%2»: %3")
                  .arg(TestSupport::named(folder), TestSupport::named(file), why));
    EXPECT_EQ(readLocal(down("big/a.txt")), QByteArray("a"));
    EXPECT_EQ(readLocal(down("big/z.txt")), QByteArray("z"));
    EXPECT_EQ(QDir(down("big")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"a.txt", "z.txt"}));

    // Many are named up to ten, then counted.
    for (int i = 0; i < 12; ++i)
        memory->addFile(QString("/srv/big/%1-").arg(i, 2, 10, QChar(u'0')) + file, "x");
    t = downloadOne(remoteEntry("/srv/big"), down("again"));
    // Fourteen names are too long now: the folder, the first file and the twelve just added. Each
    // name shown opens one «, so ten are listed and the remaining 4 are only counted.
    EXPECT_EQ(t->failure().count(u'«'), 10);
    EXPECT_TRUE(t->failure().endsWith(" (y 4 más)")) << t->failure().toStdString();

    // A single file is refused before anything moves.
    t = downloadOne(remoteEntry("/srv/big/" + file), down(""));
    // A single item gives the reason first and its name in parentheses, unlike a folder's report,
    // which lists each name with its reason.
    EXPECT_EQ(t->failure(), why + " (" + TestSupport::named(file) + ")");
    EXPECT_EQ(QDir(down("")).entryList({".zudezar-*"}, QDir::Hidden | QDir::Files), QStringList());
}

TEST_F(TransferQueueTest, ServerNamesAndLocalLinksCannotLeadOutOfTheFolder)
{
    memory->addFolder("/srv/h");
    // Name and path are set separately so that they can disagree, as in the case of a harmless "x"
    // whose path is /other/x.
    auto entry = [](const QString &name, const QString &path, bool folder = false) {
        RemoteFileInfo info;
        info.name = name;
        info.path = path;
        info.isDirectory = folder;
        info.size = 1;
        return info;
    };
    // Real files stand where the bad entries lead (/srv/h/../x is /srv/x), so a download that
    // followed them would succeed and leave a local file for the checks below to find.
    memory->addFile("/srv/x", "escaped");
    memory->addFile("/other/x", "escaped");
    struct Case {
        RemoteFileInfo listed;
    };
    for (const auto &listed : {entry("../x", "/srv/h/../x"), entry("a/b", "/srv/h/a/b"), entry("..", "/srv/h/.."),
                               entry(".", "/srv/h/."), entry("x", "/other/x"), entry("", "/srv/h/")}) {
        SCOPED_TRACE(listed.name.toStdString() + " at " + listed.path.toStdString());
        client->listed["/srv/h"] = {listed};
        // The number of transfers grows with each case, so each one gets a folder of its own and
        // cannot find what an earlier case left.
        const QString into = down("h-" + QString::number(manager.transfers().size()));
        auto t = downloadOne(entry("h", "/srv/h", true), into);
        EXPECT_EQ(t->state(), Transfer::State::failed);
        EXPECT_EQ(t->failure(), QStringLiteral("Nombre de archivo no válido en el servidor: «%1»").arg(TestSupport::named(listed.name)));
        // From the folder h, the name "../x" would land at into/x and "a/b" would make into/h/a:
        // these are the traces such an escape would leave.
        EXPECT_FALSE(QFileInfo::exists(into + "/x"));
        EXPECT_FALSE(QFileInfo::exists(into + "/h/a"));
    }
    // The item itself.
    auto t = downloadOne(entry("..", "/srv/.."), down(""));
    EXPECT_EQ(t->failure(), "Nombre de archivo no válido en el servidor: «" + TestSupport::named("..") + "»");

    // A local link (or a file) where a folder would go is not entered: it is named, and the rest
    // is downloaded; where the folder itself would go, the download names it and writes nothing.
    client->listed.clear();
    // The made-up listing of /srv/h has just been dropped, since it would hide the entries added
    // from here on.
    memory->addFolder("/srv/h/sub");
    memory->addFile("/srv/h/sub/f", "f");
    memory->addFolder("/srv/h/plain");
    memory->addFile("/srv/h/plain/g", "g");
    memory->addFile("/srv/h/top.txt", "top");
    QDir().mkpath(local("outside"));
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "a link" : "a file");
        const QString into = down(link ? "l" : "m");
        // h itself is a real folder, so the download enters it and fills it; only `sub` inside it
        // is taken by something else.
        QDir().mkpath(into + "/h");
        if (link)
            ASSERT_TRUE(QFile::link(local("outside"), into + "/h/sub"));
        else
            writeLocal(into + "/h/sub", "mío");
        t = downloadOne(remoteEntry("/srv/h"), into);
        EXPECT_EQ(t->state(), Transfer::State::failed);
        EXPECT_TRUE(t->failure().contains("«" + TestSupport::named("sub")
                                          + "»: En la carpeta local hay un enlace o un archivo con ese nombre: se dejó "
                                            "como estaba."))
            << t->failure().toStdString();
        EXPECT_FALSE(QFileInfo::exists(local("outside/f")));
        EXPECT_EQ(readLocal(into + "/h/top.txt"), QByteArray("top"));
        EXPECT_EQ(readLocal(into + "/h/plain/g"), QByteArray("g"));
        if (!link) {
            EXPECT_EQ(readLocal(into + "/h/sub"), QByteArray("mío"));
        }
    }
    ASSERT_TRUE(QFile::link(local("outside"), down("n")));
    QDir().mkpath(down("o"));
    ASSERT_TRUE(QFile::link(local("outside"), down("o/h")));
    t = downloadOne(remoteEntry("/srv/h"), down("o"));
    EXPECT_EQ(t->state(), Transfer::State::failed);
    EXPECT_EQ(t->failure(),
              "En la carpeta local hay un enlace o un archivo con ese nombre: se dejó como estaba. (" + TestSupport::named("h") + ")");
    // Covers both links that lead here: `sub` in the first pass and `h` in the last download.
    EXPECT_TRUE(QDir(local("outside")).isEmpty());
}

// The partial files of downloads that a killed run left in local folders go at the next start:
// only those it noted, with its names, regular files of this user's that no download holds.
TEST_F(TransferQueueTest, PartsAKilledDownloadLeftGoAtTheNextStart)
{
    // The path comes from the same cache folder that `next` is given below, which is how the later
    // run finds the notes of the killed one.
    const QString notes = RemoteCache::downloadNotesFile(dir.filePath("cache"));
    writeLocal(down("keep.txt"), "user's");
    enum class Kind { file, link, held };
    // Only the first case meets all the conditions for removal. Each of the others breaks exactly
    // one: its lock is held, it was not noted, it is a link, or its name is not one that downloads
    // give.
    const struct {
        const char *what;
        QString name;
        Kind kind;
        bool noted;
        bool removed;
    } cases[] = {
        {"a part noted by the killed run", ".zudezar-1f2e3d.part", Kind::file, true, true},
        {"a part of a download still running", ".zudezar-abc.part", Kind::held, true, false},
        {"a file named so, never noted", ".zudezar-77.part", Kind::file, false, false},
        {"a link named so", ".zudezar-99.part", Kind::link, true, false},
        {"a noted name downloads never give", "datos.part", Kind::file, true, false},
    };
    // The locks last only as long as these descriptors stay open, so they are closed after the
    // sweep has been checked.
    std::vector<int> held;
    {
        // The run that was killed: its notes stay, nothing settles them.
        auto killed = std::make_shared<TemporaryNotes>(notes);
        for (const auto &c : cases) {
            const QString path = down(c.name);
            // The link leads to the user's keep.txt, so a sweep that acted on the target would
            // show in the check of that file's bytes.
            if (c.kind == Kind::link) {
                ASSERT_TRUE(QFile::link(down("keep.txt"), path));
            } else {
                writeLocal(path, "part");
            }
            if (c.kind == Kind::held) {
                const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
                ASSERT_GE(fd, 0);
                // A flock belongs to the open file description, not to the process, so the sweep
                // meets it as a conflict even though both run in this one. It stands for a
                // download still writing its part.
                ASSERT_EQ(::flock(fd, LOCK_EX), 0);
                held.push_back(fd);
            }
            if (c.noted)
                killed->add(path);
        }
    }
    // A second manager over the same cache folder plays the part of the next start.
    RemoteManager next(sites, *ws);
    next.setCacheRoot(dir.filePath("cache"));
    next.sweepLeftCopies();
    // The part may go after the call has returned, so its removal is waited for before the files
    // are compared.
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(down(cases[0].name)); }));
    // QFileInfo::exists follows links, so a link whose target had gone would look removed;
    // isSymLink looks at the link itself.
    for (const auto &c : cases)
        EXPECT_EQ(!QFileInfo(down(c.name)).isSymLink() && !QFileInfo::exists(down(c.name)), c.removed) << c.what;
    EXPECT_EQ(readLocal(down("keep.txt")), QByteArray("user's"));
    for (const int fd : held)
        ::close(fd);

    // A download that ends, well or not, leaves no part and no note behind.
    memory->addFile("/srv/whole.txt", "whole");
    client->refusedPath = "/srv/refused.txt";
    memory->addFile("/srv/refused.txt", "no");
    EXPECT_EQ(downloadOne(remoteEntry("/srv/whole.txt"), down(""))->state(), Transfer::State::done);
    EXPECT_EQ(downloadOne(remoteEntry("/srv/refused.txt"), down(""))->state(), Transfer::State::failed);
    // These are the three parts the sweep had to leave, so the two downloads just made added none.
    // datos.part is still there too, but the pattern does not match it.
    EXPECT_EQ(QDir(down("")).entryList({".zudezar-*"}, QDir::Hidden | QDir::Files | QDir::System, QDir::Name),
              (QStringList{".zudezar-77.part", ".zudezar-99.part", ".zudezar-abc.part"}));
    // Neither download left its note, and those of the killed run are gone as well, even for the
    // noted files that were left in place.
    EXPECT_EQ(TemporaryNotes(notes).take(), QStringList());
}

}

// A way through ".." below an uploaded folder opens even while files are renamed elsewhere on
// the system (the kernel then asks for the walk again).
TEST(LocalFileOpenTest, AWayThroughDotDotOpensWhileRenamesRunElsewhere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("root/a") && QDir(dir.path()).mkpath("root/b") && QDir(dir.path()).mkpath("other"));
    QFile file(dir.filePath("root/b/f"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QFile moved(dir.filePath("other/x1"));
    ASSERT_TRUE(moved.open(QIODevice::WriteOnly));
    moved.close();
    const QByteArray rootPath = QFile::encodeName(dir.filePath("root"));
    // O_PATH gives a descriptor that only marks the folder: it cannot be read, but it serves as
    // the starting point of a walk.
    const int root = ::open(rootPath.constData(), O_PATH | O_DIRECTORY);
    ASSERT_GE(root, 0);
    std::atomic<bool> stop {false};
    const QByteArray one = QFile::encodeName(dir.filePath("other/x1")), two = QFile::encodeName(dir.filePath("other/x2"));
    // Both threads move the same file back and forth, so a rename often finds that the other was
    // there first. Those failures do not matter; only the steady renaming does.
    std::vector<std::thread> renamers;
    for (int t = 0; t < 2; ++t)
        renamers.emplace_back([&] {
            while (!stop) {
                ::rename(one.constData(), two.constData());
                ::rename(two.constData(), one.constData());
            }
        });
    int failures = 0, lastError = 0;
    // Whether a rename falls in the middle of a walk is a matter of timing, hence the many rounds.
    // The way has two ".." steps because it is at these that the kernel may find it cannot vouch
    // for the walk and ask for it again.
    for (int i = 0; i < 20000; ++i) {
        const LocalFileOpen::Opened opened = LocalFileOpen::below(root, rootPath, rootPath, "a/../a/../b/f");
        // The descriptor belongs to the caller: if it were left open in each round, the process
        // would soon have none left.
        if (opened.kind == LocalFileOpen::Opened::file)
            ::close(opened.fd);
        else
            ++failures, lastError = opened.error;
    }
    // The threads use variables of this function and must be joined before it returns; destroying
    // a std::thread that is still joinable ends the process.
    stop = true;
    for (auto &t : renamers)
        t.join();
    ::close(root);
    EXPECT_EQ(failures, 0) << std::strerror(lastError);
}

// Every kind of way below a folder, opened with the kernel's openat2 and by the walk taken where
// the kernel lacks it: both follow the links whose way stays inside, and no other.
TEST(LocalFileOpenTest, WaysBelowAFolderWithAndWithoutOpenat2)
{
    QTemporaryDir dir;
    const QDir base(dir.path());
    ASSERT_TRUE(base.mkpath("root/sub/deep") && base.mkpath("elsewhere"));
    // Each file holds its own path as its content, so the bytes read tell which of the three files
    // named f was opened.
    for (const char *name : {"root/f", "root/sub/f", "root/sub/deep/f", "secret", "elsewhere/secret"}) {
        QFile file(base.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    const QString root = base.filePath("root");
    const QString real = QFileInfo(root).canonicalFilePath();
    // The folder as the user named it: through a link to it.
    ASSERT_TRUE(QFile::link(root, base.filePath("named")));
    const QString named = base.filePath("named");
    // The names tell the expected result: those with "in" end inside root, those with "out" do
    // not. Absolute targets are written both with the real path and through `named`, since either
    // spelling may lead back inside.
    const std::pair<const char *, QString> links[] = {
        {"root/inRelative", "sub/f"},
        {"root/inAbsolute", real + "/sub/f"},
        {"root/inByNamedPath", named + "/sub/deep/f"},
        {"root/inUpAndBack", "../root/sub/f"},
        {"root/sub/up", "../f"},
        {"root/folderLink", "sub/deep"},
        {"root/chainIn", "inRelative"},
        {"root/outRelative", "../secret"},
        {"root/outAbsolute", base.filePath("secret")},
        {"root/outFolder", "../elsewhere"},
        {"root/chainOut", "outRelative"},
        {"root/toRootsParent", ".."},
        {"root/loop", "loop"},
        {"root/missingTarget", "nothing"},
    };
    for (const auto &[link, target] : links)
        ASSERT_TRUE(QFile::link(target, base.filePath(link))) << link;
    ASSERT_EQ(::mkfifo(QFile::encodeName(base.filePath("root/fifo")).constData(), 0600), 0);

    using K = LocalFileOpen::Opened::Kind;
    // Content is compared only when a file was opened, and the error only when a failure is
    // expected, so the other cases keep the defaults.
    struct Case {
        const char *relative;
        K kind;
        const char *content = ""; // of a file opened
        int error = 0;            // of a failure
    };
    // Leaving root on the way is allowed when the way comes back: "../root/f" opens, while
    // "../secret" and "sub/../../secret" end outside. "folderLink/../f" must follow the link
    // first: it goes to sub/deep, up to sub, and opens root/sub/f, where shortening the text would
    // give root/f.
    const Case cases[] = {
        {"f", K::file, "root/f"},
        {"sub/deep/f", K::file, "root/sub/deep/f"},
        {"./sub//f", K::file, "root/sub/f"},
        {"sub/../f", K::file, "root/f"},
        {"inRelative", K::file, "root/sub/f"},
        {"inAbsolute", K::file, "root/sub/f"},
        {"inByNamedPath", K::file, "root/sub/deep/f"},
        {"inUpAndBack", K::file, "root/sub/f"},
        {"sub/up", K::file, "root/f"},
        {"folderLink/f", K::file, "root/sub/deep/f"},
        {"folderLink/../f", K::file, "root/sub/f"}, // ".." of the folder the link led to
        {"chainIn", K::file, "root/sub/f"},
        {"../root/f", K::file, "root/f"},
        {"outRelative", K::outside},
        {"outAbsolute", K::outside},
        {"outFolder/secret", K::outside},
        {"chainOut", K::outside},
        {"toRootsParent/secret", K::outside},
        {"../secret", K::outside},
        {"sub/../../secret", K::outside},
        {"sub", K::notRegular},
        {"fifo", K::notRegular},
        {"missing", K::failed, "", ENOENT},
        {"missingTarget", K::failed, "", ENOENT},
        {"f/x", K::failed, "", ENOTDIR},
        {"loop", K::failed, "", ELOOP},
    };
    // The folder is opened through the link `named`, which the kernel follows, so the descriptor
    // marks the real root while this path keeps the user's spelling.
    const QByteArray rootPath = QFile::encodeName(named);
    const int folder = ::open(rootPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    for (const bool withoutOpenat2 : {false, true}) {
        // Filled only in the second pass and destroyed with it, so the missing openat2 does not
        // outlast the cases meant for it.
        std::optional<LocalFileOpen::OpenAt2MissingForTesting> missing;
        if (withoutOpenat2)
            missing.emplace();
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.relative) + (withoutOpenat2 ? " without openat2" : " with openat2"));
            // Both spellings of the folder are handed over, the user's and the real one:
            // inByNamedPath has a target written with the first and inAbsolute with the second.
            const LocalFileOpen::Opened opened = LocalFileOpen::below(folder, rootPath, QFile::encodeName(real), c.relative);
            EXPECT_EQ(opened.kind, c.kind);
            // Asks what was really opened, not what the case expected, so that the descriptor is
            // taken over and closed even when the check above has failed.
            if (opened.kind == K::file) {
                QFile file;
                // With AutoCloseHandle the QFile takes over the descriptor and closes it at the
                // end of this block.
                ASSERT_TRUE(file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
                EXPECT_EQ(file.readAll().toStdString(), c.content);
            }
            if (c.kind == K::failed) {
                EXPECT_EQ(opened.error, c.error) << std::strerror(opened.error);
            }
        }
    }
    ::close(folder);
}
