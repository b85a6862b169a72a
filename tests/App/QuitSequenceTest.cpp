// Launch and quit as they touch the workspace: the session restored at launch, the welcome
// flag, the save questions, the upload warning and the session written on the way out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "App/AppDelegate.h"
#include "App/DataFolderLock.h"
#include "App/SingleInstance.h"
#include "Settings/AppPaths.h"
#include "App/MainWindow.h"
#include "Editor/MacroFile.h"
#include "Editor/MacroRecorder.h"
#include "Editor/SaveOnWorker.h"
#include "Editor/TrimBeforeSave.h"
#include "Settings/Preferences.h"
#include "App/WelcomeState.h"
#include "Platform/FileWrites.h"
#include "Platform/MainQueue.h"
#include "Platform/SafeFile.h"
#include "Platform/UnplannedExit.h"
#include "Platform/UserDefaults.h"
#include "Syntax/Languages.h"
#include "Workspace/Alerts.h"
#include "Workspace/Session.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"
#include "support/EventLoop.h"
#include "support/LongJobs.h"
#include "support/PreferencesGuard.h"
#include "support/ScriptedPanels.h"
#include "support/TestEnvironment.h"

using TestSupport::flushEvents;
using TestSupport::ScriptedAlerts;

namespace {

class QuitSequence : public ::testing::Test
{
protected:
    QuitSequence() : store(dir.filePath("defaults.conf")), prefs(store), ws(std::make_unique<Workspace>(store, prefs))
    {
        QFile::remove(SessionData::filePath());
        ws->installFileOperations();
        delegate.setWorkspace(ws.get());
    }
    ~QuitSequence() override
    {
        Preferences::shared().set_restoreSession(true);
        Preferences::shared().set_backupUnsaved(true);
        ws.reset();
        flushEvents();
        // Other tests of this program launch over the shared workspace: leave them no session.
        QFile::remove(SessionData::filePath());
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    std::shared_ptr<EditorDocument> dirtyFile(const QString &name)
    {
        const QString path = writeFile(name, "viejo");
        auto doc = std::make_shared<EditorDocument>("nuevo", DocOrigin::local(path), Languages::plain());
        doc->noteUnsavedChange();
        ws->add(doc, nullptr, false);
        return doc;
    }
    QByteArray read(const QString &name) const
    {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray backupOf(const EditorDocument &doc)
    {
        QFile backup(Workspace::backupPath(doc.id()));
        return backup.open(QIODevice::ReadOnly) ? backup.readAll() : QByteArray("<none>");
    }

    // The delegate counts its quits in `quits` instead of ending the test program.
    void countQuits()
    {
        delegate.quitApplication = [this] { ++quits; };
    }
    // A launch with no files, counting its quits, then an untitled document with unsaved text
    // (the caller checks that the launch ended and the document is dirty).
    std::shared_ptr<EditorDocument> launchWithUnsavedText()
    {
        countQuits();
        delegate.willFinishLaunching();
        delegate.didFinishLaunching();
        TestSupport::waitUntil([&] { return delegate.launched(); });
        const auto doc = ws->newDocument();
        doc->storage().replace(TextRange(0, 0), "sin guardar");
        flushEvents();
        return doc;
    }

    // Launches with a file, types into the window before the file is read and asks to quit
    // at once; the quit must keep what was typed.
    void typeAndQuitWhileLaunching(const std::function<void()> &quit)
    {
        countQuits();
        const QString path = writeFile("grande.txt", "hola\n");
        delegate.willFinishLaunching();
        delegate.open({path});
        delegate.didFinishLaunching();
        delegate.window()->activateWindow();
        QTest::keyClicks(delegate.window(), "Ya");
        quit();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return quits > 0; }));
        EXPECT_EQ(quits, 1);
        ASSERT_EQ(ws->documents().size(), 1u);
        const auto doc = ws->documents()[0];
        EXPECT_EQ(doc->text(), "Yahola\n");
        EXPECT_TRUE(doc->isDirty());
        EXPECT_EQ(backupOf(*doc), "Yahola\n");
        QFile sessionFile(SessionData::filePath());
        ASSERT_TRUE(sessionFile.open(QIODevice::ReadOnly));
        const auto session = SessionData::fromJson(sessionFile.readAll());
        ASSERT_TRUE(session);
        ASSERT_EQ(session->docs.size(), 1);
        EXPECT_TRUE(session->docs[0].dirty);
        EXPECT_EQ(read("grande.txt"), "hola\n");
    }

    QTemporaryDir dir;
    UserDefaults store;
    Preferences prefs;
    std::unique_ptr<Workspace> ws;
    AppDelegate delegate;
    int quits = 0;
};

}

TEST_F(QuitSequence, WithBackupsOnUnsavedDocumentsAreKeptWithoutAQuestion)
{
    const auto doc = dirtyFile("a.txt");
    EXPECT_TRUE(delegate.shouldTerminate());
    EXPECT_EQ(read("a.txt"), "viejo");
    QFile backup(Workspace::backupPath(doc->id()));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), "nuevo");
    EXPECT_TRUE(QFile::exists(SessionData::filePath()));
}

TEST_F(QuitSequence, EachDirtyDocumentIsAskedAboutUntilCancel)
{
    Preferences::shared().set_backupUnsaved(false);
    dirtyFile("a.txt");
    dirtyFile("b.txt");
    dirtyFile("c.txt");
    {
        ScriptedAlerts script;
        script.answer(0).answer(2); // save the first, cancel at the second
        EXPECT_FALSE(delegate.shouldTerminate());
        ASSERT_EQ(script.asked().size(), 2u);
        EXPECT_EQ(script.asked()[0].title, "¿Guardar los cambios de \"" + TestSupport::named("a.txt") + "\"?");
        EXPECT_EQ(script.asked()[1].title, "¿Guardar los cambios de \"" + TestSupport::named("b.txt") + "\"?");
    }
    EXPECT_EQ(read("a.txt"), "nuevo");
    EXPECT_EQ(read("b.txt"), "viejo");

    // Skipping the rest lets the application quit; the skipped files stay as they were.
    ScriptedAlerts script;
    script.answer(1).answer(1);
    EXPECT_TRUE(delegate.shouldTerminate());
    EXPECT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(read("c.txt"), "viejo");
}

// A save asked for just before the quit, still waiting for the blanks its trimming removes, is
// written before the quit goes on: neither dropped nor asked about again.
TEST_F(QuitSequence, ASaveWaitingForItsTrimmingIsWrittenBeforeTheQuit)
{
    TestSupport::JobsOnWorkers onWorkers;
    TestSupport::PreferencesGuard guard;
    Preferences &shared = Preferences::shared();
    shared.set_trimTrailingOnSave(true);
    shared.set_finalNewlineOnSave(false);
    for (const bool backups : {true, false}) {
        SCOPED_TRACE(backups);
        Preferences::shared().set_backupUnsaved(backups);
        const auto doc = dirtyFile("a.txt");
        doc->storage().replace(TextRange(0, 0), "espacios  \n");
        ASSERT_TRUE(TrimBeforeSave::start(*doc, [&] { ws->save(*doc); }));
        EXPECT_TRUE(delegate.shouldTerminate()); // any question would fail the test
        EXPECT_EQ(read("a.txt"), "espacios\nnuevo");
        EXPECT_FALSE(doc->isDirty());
        ws->close(doc, nullptr, true);
        flushEvents();
    }
}

// A quit that comes while a long text's file is being written on a worker waits for the write:
// the file holds the text, nothing is left beside it, and nothing is asked about it.
TEST_F(QuitSequence, AWriteUnderWayEndsBeforeTheQuit)
{
    TestSupport::JobsOnWorkers onWorkers;
    for (const bool backups : {true, false}) {
        SCOPED_TRACE(backups);
        Preferences::shared().set_backupUnsaved(backups);
        const auto doc = dirtyFile("a.txt");
        // Held halfway until the quit has started, and a while longer.
        std::atomic<bool> held{false}, quitting{false};
        const TestSupport::WritesHeld hold([&] {
            if (held.exchange(true))
                return;
            while (!quitting)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        });
        ws->saveInBackground(*doc);
        ASSERT_TRUE(SaveOnWorker::isPending(*doc));
        quitting = true;
        EXPECT_TRUE(delegate.shouldTerminate()); // any question would fail the test
        EXPECT_EQ(read("a.txt"), "nuevo");
        EXPECT_EQ(QDir(dir.path()).entryList({"*a.txt*"}, QDir::Files | QDir::Hidden), QStringList{"a.txt"});
        EXPECT_FALSE(doc->isDirty());
        ws->close(doc, nullptr, true);
        flushEvents();
    }
}

// Every file the window writes is synced on a worker, since a sync waits behind every other
// write to the disk: with each sync held, the main thread goes on, and what the write changes
// shows only once the file is whole (a saved document stays unsaved until then); a second write
// of the same file asked meanwhile lands after the first; and the quit waits for the writes held
// at its start. A sync made on the main thread outside the quit fails the test.
TEST_F(QuitSequence, WritesOfTheWindowSyncOffTheMainThreadInOrderAndTheQuitWaitsForThem)
{
    TestSupport::ScriptedPanels panels;
    Preferences::shared().set_backupUnsaved(false); // only the writes in question are held
    struct Held {
        std::mutex mutex;
        std::condition_variable released;
        bool holding = false;
        int held = 0;
        std::atomic<bool> quitting{false};
        std::atomic<int> onMainThread{0};
        void hold(bool on)
        {
            {
                const std::lock_guard lock(mutex);
                holding = on;
            }
            released.notify_all();
        }
        int count()
        {
            const std::lock_guard lock(mutex);
            return held;
        }
    };
    const auto held = std::make_shared<Held>();
    Held &syncs = *held;
    SafeFile::beforeSyncing = [held] {
        if (MainQueue::isMainThread()) {
            if (!held->quitting)
                ++held->onMainThread;
            return;
        }
        std::unique_lock lock(held->mutex);
        ++held->held;
        held->released.wait(lock, [&] { return !held->holding; });
    };
    // However the test ends, nothing stays held.
    struct Unhold {
        std::shared_ptr<Held> held;
        ~Unhold()
        {
            held->hold(false);
            SafeFile::beforeSyncing = nullptr;
        }
    } unhold{held};
    const auto text = [](int round) { return QByteArray("v") + QByteArray::number(round); };
    const auto retype = [&](EditorDocument &doc, int round) {
        doc.storage().replace(TextRange(0, doc.storage().length()), QString::fromLatin1(text(round)));
        doc.noteUnsavedChange();
    };
    const auto saved = dirtyFile("guardar.txt"), all = dirtyFile("todo.txt"), copied = dirtyFile("original.txt");
    const auto named = ws->newDocument("sin nombre");
    MacroRecorder macros(dir.filePath("macros.json"), [](const QString &) {});
    const auto macroList = [&](int round) { return QList<SavedMacro>{{QUuid(), QString::fromLatin1(text(round)), {}}}; };
    struct Place {
        const char *what;
        QString file;
        std::function<void(int round)> write;
        std::function<QByteArray(int round)> expected;
        std::function<bool()> shown; // what the write changes in the window, once it is safe; null: nothing
    };
    const Place places[] = {
        {"Guardar", "guardar.txt", [&](int round) { retype(*saved, round); ws->saveInBackground(*saved); }, text,
         [&] { return !saved->isDirty(); }},
        {"Guardar como…, then Guardar", "como.txt",
         [&](int round) {
             retype(*named, round);
             if (round > 1)
                 return ws->saveInBackground(*named);
             panels.saveAnswers = {dir.filePath("como.txt")};
             ws->saveAs(*named, true);
         },
         text, [&] { return named->fileURL() == dir.filePath("como.txt") && !named->isDirty(); }},
        {"Guardar todo", "todo.txt", [&](int round) { retype(*all, round); ws->saveAll(); }, text,
         [&] { return !all->isDirty(); }},
        {"Guardar una copia", "copia.txt",
         [&](int round) {
             retype(*copied, round);
             panels.saveAnswers = {dir.filePath("copia.txt")};
             ws->saveCopy(*copied);
         },
         text, {}},
        {"las macros", "macros.json", [&](int round) { macros.setSaved(macroList(round)); },
         [&](int round) { return MacroFile::encode(macroList(round)); }, {}},
    };
    const auto settled = [&] {
        ws->finishSavesUnderWay();
        FileWrites::waitForWrites();
        flushEvents();
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.what);
        const QByteArray before = read(place.file);
        const int heldBefore = syncs.count();
        syncs.hold(true);
        place.write(1);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return syncs.count() > heldBefore; }));
        EXPECT_EQ(read(place.file), before);
        if (place.shown) {
            EXPECT_FALSE(place.shown()) << "shown before its file is whole";
        }
        place.write(2);
        syncs.hold(false);
        ASSERT_TRUE(TestSupport::waitUntil(
            [&] { return read(place.file) == place.expected(2) && (!place.shown || place.shown()); }));
        settled();
        EXPECT_EQ(read(place.file), place.expected(2)) << "the first write landed last";
        EXPECT_EQ(syncs.onMainThread.load(), 0);
    }

    // The quit: every write still held when it starts is in its file when it ends. The unsaved
    // text typed meanwhile is kept in the backups, unasked.
    Preferences::shared().set_backupUnsaved(true);
    syncs.hold(true);
    for (const Place &place : places)
        place.write(3);
    std::thread releaser([&] {
        while (!syncs.quitting)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        syncs.hold(false);
    });
    syncs.quitting = true;
    EXPECT_TRUE(delegate.shouldTerminate()); // any question would fail the test
    delegate.willTerminate();
    releaser.join();
    for (const Place &place : places) {
        SCOPED_TRACE(place.what);
        EXPECT_EQ(read(place.file), place.expected(3));
        EXPECT_TRUE(!place.shown || place.shown());
    }
    settled();
    for (const auto &doc : {saved, all, copied, named})
        ws->close(doc, nullptr, true);
    flushEvents();
}

TEST_F(QuitSequence, UploadsInProgressWarnOnce)
{
    // A document busy with a job on its own text (a sort, a replace all) is no upload: its
    // job is simply dropped.
    auto sorting = std::make_shared<EditorDocument>("x", DocOrigin::untitled(), Languages::plain());
    sorting->setStatus(QStringLiteral("Ordenando…"));
    sorting->setStatusBusy(true);
    sorting->setStatusStop([] {});
    ws->add(sorting, nullptr, false);
    {
        ScriptedAlerts script;
        EXPECT_TRUE(delegate.shouldTerminate());
        EXPECT_TRUE(script.asked().empty());
    }
    for (const char *name : {"a.txt", "b.txt"}) {
        auto doc = std::make_shared<EditorDocument>("x", DocOrigin::remote({QUuid::createUuid(), QString("/") + name}),
                                                    Languages::plain());
        doc->setStatusBusy(true);
        ws->add(doc, nullptr, false);
    }
    for (int answer : {1, 0}) {
        ScriptedAlerts script;
        script.answer(answer);
        EXPECT_EQ(delegate.shouldTerminate(), answer == 0);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].title, "Hay archivos subiéndose a un servidor");
        EXPECT_EQ(script.asked()[0].message, "Si salís ahora puede que no terminen de subirse.");
        EXPECT_EQ(script.asked()[0].buttons, (QStringList{"Salir igualmente", "Cancelar"}));
    }
}

TEST_F(QuitSequence, SavingRemoteDocumentsWaitsForTheirUploads)
{
    Preferences::shared().set_backupUnsaved(false);
    std::vector<std::function<void(bool)>> pending;
    FileServices::shared().upload = [&](EditorDocument &, std::function<void(bool)> done) {
        pending.push_back(std::move(done));
        return true;
    };
    countQuits();
    auto remote = std::make_shared<EditorDocument>("x", DocOrigin::remote({QUuid::createUuid(), "/a.php"}),
                                                   Languages::plain());
    remote->noteUnsavedChange();
    ws->add(remote, nullptr, false);
    dirtyFile("skip.txt");

    // A failed upload stops the quit and shows its document; a good one lets the quit go on
    // without asking again about the document it was told not to save.
    for (const bool uploaded : {false, true}) {
        SCOPED_TRACE(uploaded);
        ScriptedAlerts script;
        script.answer(0).answer(1); // save the remote document, not the local one
        delegate.requestQuit();
        EXPECT_EQ(script.asked().size(), 2u);
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(quits, 0);
        delegate.requestQuit(); // while it waits, nothing more is asked
        EXPECT_EQ(script.asked().size(), 2u);
        ws->activate(ws->documents().back());
        if (uploaded)
            remote->markSaved();
        auto done = pending.front();
        pending.clear();
        done(uploaded);
        EXPECT_EQ(quits, uploaded ? 1 : 0);
        EXPECT_EQ(script.asked().size(), 2u);
        if (!uploaded) {
            EXPECT_EQ(ws->activeDocument(), remote);
        }
    }
    FileServices::shared().upload = nullptr;
}

TEST_F(QuitSequence, LaunchRestoresTheSessionAndShowsWelcomeOnlyWhenEmpty)
{
    ws->open(writeFile("kept.txt", "guardado"));
    ws->saveSessionNow();
    ws = std::make_unique<Workspace>(store, prefs);
    ws->installFileOperations();
    delegate.setWorkspace(ws.get());

    QStringList opened;
    delegate.openPath = [&](const QString &p) { opened << p; };
    WelcomeState::shared().setVisible(false);
    delegate.willFinishLaunching();
    delegate.open({dir.filePath("later.txt")});
    delegate.didFinishLaunching();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return delegate.launched(); }));
    ASSERT_EQ(ws->documents().size(), 1u);
    EXPECT_EQ(ws->documents()[0]->text(), "guardado");
    EXPECT_EQ(opened, QStringList{dir.filePath("later.txt")}); // after the restore
    EXPECT_FALSE(WelcomeState::shared().visible());

    AppDelegate empty;
    auto blank = std::make_unique<Workspace>(store, prefs);
    prefs.set_restoreSession(false);
    empty.setWorkspace(blank.get());
    empty.willFinishLaunching();
    empty.didFinishLaunching();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return empty.launched(); }));
    EXPECT_TRUE(WelcomeState::shared().visible());
    WelcomeState::shared().setVisible(false);
}

// The window shows before the launch reads its files, and what is typed into it from then on
// reaches the document once its editor exists, and is kept like any other edit.
TEST_F(QuitSequence, KeysTypedWhileTheLaunchReadsItsFilesReachTheDocumentAndItsBackup)
{
    delegate.willFinishLaunching();
    delegate.open({writeFile("grande.txt", "hola\n")});
    delegate.didFinishLaunching();
    ASSERT_NE(delegate.window(), nullptr);
    EXPECT_TRUE(delegate.window()->isVisible());
    EXPECT_TRUE(ws->documents().empty()) << "read before the window painted its first frame";
    delegate.window()->activateWindow();
    QTest::keyClicks(delegate.window(), "Ya");

    ASSERT_TRUE(TestSupport::waitUntil([&] { return delegate.launched(); }));
    ASSERT_EQ(ws->documents().size(), 1u);
    const auto doc = ws->documents()[0];
    ASSERT_TRUE(TestSupport::waitUntil([&] { return doc->text() == "Yahola\n"; })) << doc->text().toStdString();
    QTest::keyClicks(QApplication::focusWidget(), "!");
    EXPECT_EQ(doc->text(), "Ya!hola\n");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return doc->isDirty(); }));

    EXPECT_TRUE(delegate.shouldTerminate());
    QFile backup(Workspace::backupPath(doc->id()));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), "Ya!hola\n");
    EXPECT_EQ(read("grande.txt"), "hola\n");
}

TEST_F(QuitSequence, KeysTypedJustBeforeTheWindowIsClosedAreKept)
{
    typeAndQuitWhileLaunching([&] { delegate.window()->close(); });
}

TEST_F(QuitSequence, KeysTypedJustBeforeATerminationSignalAreKept)
{
    typeAndQuitWhileLaunching([] { ::raise(SIGTERM); });
}

TEST_F(QuitSequence, WhenBackupsCannotBeWrittenTheQuestionsAreAsked)
{
    // Root writes through permission bits, so the data folder is blocked by what stands in the
    // way: a file where the backups folder should be, or a folder where the session file goes.
    const QString backups = AppPaths::backups();
    const QString session = SessionData::filePath();
    struct Case {
        const char *what;
        QString blocked;
    };
    const Case cases[] = {{"backups folder", backups}, {"session file", session}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString aside = c.blocked + ".aside";
        QFile::remove(session);
        ASSERT_TRUE(!QFileInfo::exists(c.blocked) || QDir().rename(c.blocked, aside));
        if (c.blocked == backups) {
            QFile stone(backups);
            ASSERT_TRUE(stone.open(QIODevice::WriteOnly));
        } else {
            ASSERT_TRUE(QDir().mkpath(session));
        }
        const auto doc = dirtyFile("a.txt");
        {
            ScriptedAlerts script;
            script.answer(2); // "Cancelar": nothing is lost, the program stays
            EXPECT_FALSE(delegate.shouldTerminate());
            ASSERT_EQ(script.asked().size(), 1u);
            EXPECT_EQ(script.asked()[0].title, "¿Guardar los cambios de \"" + TestSupport::named("a.txt") + "\"?");
            // Told why, besides.
            EXPECT_TRUE(ws->toast() && ws->toast()->startsWith("No se pudo guardar la "));
        }
        {
            ScriptedAlerts script;
            script.answer(0);
            EXPECT_TRUE(delegate.shouldTerminate());
            EXPECT_EQ(read("a.txt"), "nuevo");
        }
        ws->close(doc, nullptr, true);
        if (c.blocked == backups)
            QFile::remove(backups);
        else
            QDir(session).removeRecursively();
        if (QFileInfo::exists(aside)) {
            ASSERT_TRUE(QDir().rename(aside, c.blocked));
        }
    }
}

// A run that could not use the user's data folder keeps unsaved text in a private folder of its
// own, where only the next start finds it and only while the folder lasts: quitting with unsaved
// text asks first. Saving asks about each document; quitting without saving keeps the text in
// that folder; nothing is asked without unsaved text.
TEST_F(QuitSequence, WithAProvisionalDataFolderQuittingWithUnsavedTextAsksFirst)
{
    const QString provisional = "/run/user/1000/zudezar-data-1000-Ab12Cd/ZudeZAR";
    delegate.provisionalDataFolder = [provisional] { return provisional; };
    struct Case {
        const char *what;
        std::vector<int> answers;
        bool terminates;
        QByteArray file;
        size_t asked;
    };
    const Case cases[] = {
        {"cancel", {2}, false, "viejo", 1},
        {"quit without saving", {1}, true, "viejo", 1},
        {"save", {0, 0}, true, "nuevo", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto doc = dirtyFile("a.txt");
        ScriptedAlerts script;
        for (const int answer : c.answers)
            script.answer(answer);
        EXPECT_EQ(delegate.shouldTerminate(), c.terminates);
        ASSERT_EQ(script.asked().size(), c.asked);
        EXPECT_EQ(script.asked()[0].title, "¿Guardar los cambios antes de salir?");
        EXPECT_TRUE(script.asked()[0].message.contains(provisional)) << script.asked()[0].message.toStdString();
        EXPECT_EQ(script.asked()[0].buttons, (QStringList{"Guardar…", "Salir sin guardar", "Cancelar"}));
        if (c.asked > 1) {
            EXPECT_EQ(script.asked()[1].title, "¿Guardar los cambios de \"" + TestSupport::named("a.txt") + "\"?");
        }
        EXPECT_EQ(read("a.txt"), c.file);
        if (c.file == "viejo") {
            EXPECT_EQ(backupOf(*doc), "nuevo"); // kept in that folder
        }
        ws->close(doc, nullptr, true);
    }
    // Nothing unsaved: nothing asked.
    EXPECT_TRUE(delegate.shouldTerminate());
}

// Launches that come while the program quits, through its real listener and what a launch
// does (hand over, else take the data folder): each file ends up opened by a program, none is
// taken and lost with the one that quits.
TEST_F(QuitSequence, ALaunchDuringTheQuitIsNeitherTakenNorLost)
{
    Preferences::shared().set_backupUnsaved(false); // the quit asks: launches come meanwhile
    const QString socket = dir.filePath("zz.sock");
    const QString data = dir.filePath("data");
    ASSERT_TRUE(QDir().mkpath(data));
    SingleInstance instance(socket);
    auto folder = std::make_unique<DataFolderLock>(data);
    ASSERT_EQ(folder->claim(socket, {}, "/", 0), DataFolderLock::Claim::own);
    folder->publish(socket);
    ASSERT_TRUE(instance.listen([this](const QList<QByteArray> &arguments, const QByteArray &from) {
        delegate.open(LaunchArguments::from(arguments, from));
    }));
    delegate.stopTakingLaunches = [&] { instance.stopTaking(); };
    delegate.resumeTakingLaunches = [&] { instance.resumeTaking(); };
    const auto doc = launchWithUnsavedText();
    ASSERT_TRUE(delegate.launched() && doc->isDirty());
    const auto opened = [&](const QString &path) {
        return std::any_of(ws->documents().begin(), ws->documents().end(),
                           [&](const auto &d) { return d->fileURL() == path; });
    };

    // What a launch does: hand over to the running program, else take the data folder.
    enum class Launch { handedOver, own, refused };
    struct Late {
        explicit Late(const QString &socket) : instance(socket) {}
        SingleInstance instance;
        std::future<Launch> outcome;
    };
    std::unique_ptr<Late> late;
    const auto launchLate = [&](const QString &path) {
        late = std::make_unique<Late>(socket);
        late->outcome = std::async(std::launch::async, [&, path, client = &late->instance] {
            if (client->handOver({QFile::encodeName(path)}, "/", 2000, 10))
                return Launch::handedOver;
            return DataFolderLock(data).claim(socket, {QFile::encodeName(path)}, "/", 3000) == DataFolderLock::Claim::own
                ? Launch::own
                : Launch::refused;
        });
        // The main thread is in the quit, as in a long one: the launch is answered meanwhile.
        for (int i = 0; i < 3000 && !late->instance.metEnding(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(late->instance.metEnding());
    };
    // The quit's question about the unsaved document; a launch comes while it is open.
    const auto answerWithALaunch = [&](const QString &path, int button) {
        Alerts::setResponder([&, path, button](const Alerts::Request &request) {
            EXPECT_EQ(request.kind, Alerts::Kind::askSave);
            launchLate(path);
            return Alerts::Response{button, {}};
        });
    };

    // Taken just before the quit began: opened by the quit, which keeps it in the session.
    const QString before = writeFile("antes.txt", "antes");
    ASSERT_TRUE(SingleInstance(socket).handOver({QFile::encodeName(before)}, "/"));
    // A quit that is cancelled: the launch made meanwhile is taken after all.
    const QString cancelled = writeFile("cancelada.txt", "cancelada");
    answerWithALaunch(cancelled, 2);
    delegate.requestQuit();
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(opened(before));
    EXPECT_EQ(late->outcome.get(), Launch::handedOver);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return opened(cancelled); }));

    // A quit that ends: the launch made meanwhile waits for the program to end and holds the
    // folder itself, to open its file.
    const QString after = writeFile("tarde.txt", "tarde");
    answerWithALaunch(after, 1);
    delegate.requestQuit();
    TestSupport::installFailingAlertResponder();
    EXPECT_EQ(quits, 1);
    flushEvents();
    EXPECT_FALSE(opened(after));
    instance.close(); // what the program does after its event loop, before it ends
    folder.reset();
    EXPECT_EQ(late->outcome.get(), Launch::own);
    QFile sessionFile(SessionData::filePath());
    ASSERT_TRUE(sessionFile.open(QIODevice::ReadOnly));
    const auto saved = SessionData::fromJson(sessionFile.readAll());
    ASSERT_TRUE(saved);
    QStringList paths;
    for (const auto &entry : saved->docs)
        paths << entry.path.value_or(QString());
    EXPECT_EQ(paths, (QStringList{"", before, cancelled}));
}

TEST_F(QuitSequence, TerminationSignalsKeepUnsavedTextWithoutAsking)
{
    const auto doc = launchWithUnsavedText();
    ASSERT_TRUE(delegate.launched() && doc->isDirty());

    ::raise(SIGTERM);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return quits > 0; }));
    EXPECT_TRUE(QFile::exists(SessionData::filePath()));
    QFile backup(Workspace::backupPath(doc->id()));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), "sin guardar");

    // The terminal closing after the first request asks for nothing more.
    ::raise(SIGHUP);
    TestSupport::settle(50);
    EXPECT_EQ(quits, 1);
}

// The display going away ends the program from inside Qt (its X11 plugin exits): the step it
// runs first writes the unsaved text and the session, asking nothing; once the program ends in
// its own order the step is gone.
TEST_F(QuitSequence, AnExitWhenTheDisplayGoesAwayKeepsUnsavedText)
{
    const auto doc = launchWithUnsavedText();
    ASSERT_TRUE(delegate.launched() && doc->isDirty());
    ASSERT_FALSE(QFile::exists(Workspace::backupPath(doc->id())));

    UnplannedExit::runLastStep();
    EXPECT_EQ(backupOf(*doc), "sin guardar");
    QFile sessionFile(SessionData::filePath());
    ASSERT_TRUE(sessionFile.open(QIODevice::ReadOnly));
    const auto session = SessionData::fromJson(sessionFile.readAll());
    ASSERT_TRUE(session);
    ASSERT_EQ(session->docs.size(), 1);
    EXPECT_TRUE(session->docs[0].dirty);
    EXPECT_EQ(quits, 0) << "Qt ends the program itself";

    // An orderly quit takes the step away: an exit after it writes nothing more.
    ws->backupWork().cancel();
    delegate.terminateWithoutQuestions();
    ASSERT_EQ(quits, 1);
    doc->storage().replace(TextRange(0, 0), "x");
    UnplannedExit::runLastStep();
    EXPECT_EQ(backupOf(*doc), "sin guardar");
}

// A signal that comes while a question waits for the user ends it as cancelled and quits as
// always; no later question waits either, and the window closes without a second quit
// sequence.
TEST_F(QuitSequence, ATerminationSignalEndsAnOpenQuestion)
{
    Preferences::shared().set_backupUnsaved(false); // a second quit sequence would ask
    const auto doc = launchWithUnsavedText();
    ASSERT_TRUE(delegate.launched() && doc->isDirty());

    QTimer signal;
    signal.setSingleShot(true);
    QObject::connect(&signal, &QTimer::timeout, [] { ::raise(SIGTERM); });
    signal.start(100);
    // A question still open long after the signal fails the test instead of hanging it.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->done(0);
    });
    rescue.start(20000);
    TestSupport::removeAlertResponder(); // a real dialog
    const int answer = Alerts::choose("¿Seguro?", "Una pregunta cualquiera.", {"Sí", "No", "Cancelar"});
    TestSupport::installFailingAlertResponder();
    EXPECT_TRUE(rescue.isActive()) << "the question stayed open";
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(backupOf(*doc), "sin guardar");

    EXPECT_EQ(Alerts::choose("¿Otra?", "", {"Sí", "No"}), 1);
    EXPECT_TRUE(delegate.window()->close());
    EXPECT_EQ(quits, 1);
}

// A termination signal that comes while files are being saved lets those saves land before the
// session is written, as the quit does: the files hold the text, and the session names their
// documents as saved, so the next start shows no unsaved tab.
TEST_F(QuitSequence, ATerminationSignalLetsTheSavesUnderWayLandBeforeTheSession)
{
    TestSupport::JobsOnWorkers onWorkers;
    TestSupport::PreferencesGuard guard;
    Preferences &shared = Preferences::shared();
    shared.set_finalNewlineOnSave(false);
    countQuits();
    delegate.willFinishLaunching();
    delegate.didFinishLaunching();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return delegate.launched(); }));

    // A long text's write on a worker, held halfway until the signal is being handled.
    shared.set_trimTrailingOnSave(false);
    const auto writing = dirtyFile("a.txt");
    std::atomic<bool> held{false}, ending{false};
    const TestSupport::WritesHeld hold([&] {
        held = true;
        while (!ending)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    ws->saveInBackground(*writing);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return held.load(); }));
    ASSERT_TRUE(SaveOnWorker::isPending(*writing));
    // A save waiting for the blanks its trimming removes.
    shared.set_trimTrailingOnSave(true);
    const auto trimming = dirtyFile("b.txt");
    trimming->storage().replace(TextRange(0, 0), "espacios  \n");
    ASSERT_TRUE(TrimBeforeSave::start(*trimming, [&] { ws->save(*trimming); }));

    // What the signal runs, before the saves' ends reach the main thread.
    ending = true;
    delegate.terminateWithoutQuestions();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(read("a.txt"), "nuevo");
    EXPECT_EQ(read("b.txt"), "espacios\nnuevo");
    EXPECT_EQ(QDir(dir.path()).entryList({".*.zz-*"}, QDir::Files | QDir::Hidden), QStringList());
    QFile sessionFile(SessionData::filePath());
    ASSERT_TRUE(sessionFile.open(QIODevice::ReadOnly));
    const auto session = SessionData::fromJson(sessionFile.readAll());
    ASSERT_TRUE(session);
    ASSERT_EQ(session->docs.size(), 2);
    for (const SessionData::Doc &entry : session->docs) {
        SCOPED_TRACE(entry.path.value_or(QString()).toStdString());
        EXPECT_FALSE(entry.dirty);
        EXPECT_FALSE(QFile::exists(Workspace::backupPath(entry.id)));
    }
    flushEvents(); // the window's refreshes, while the workspace is there
}
