// Opening files and folders, the refusals and the binary question, replacing the blank
// untitled tab, save as and its proposed names, every failure of the write step, and what
// saves cut short left beside a file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "Editor/DocumentJob.h"
#include "Editor/SaveOnWorker.h"
#include "Editor/TrimBeforeSave.h"
#include "FilesFixture.h"
#include "Platform/SafeFile.h"
#include "Settings/AppPaths.h"
#include "Syntax/LineIndex.h"
#include "support/CutShortWrites.h"
#include "support/LongJobs.h"
#include "support/PreferencesGuard.h"
#include "support/TestEnvironment.h"
#include "support/Unprivileged.h"

using namespace FilesTesting;
using TestSupport::ScriptedAlerts;
using TestSupport::named;

namespace {

std::string describe(const Alerts::Request &r)
{
    return (r.title + " | " + r.message + " | " + r.buttons.join(", ")).toStdString();
}

class OpenSave : public FilesFixture
{
};

// The one alert shown: its title, and its message (when none is given, the system's).
void expectOneAlert(const ScriptedAlerts &script, const QString &title, const QString &message)
{
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].title, title);
    if (message.isEmpty())
        EXPECT_FALSE(script.asked()[0].message.isEmpty());
    else
        EXPECT_EQ(script.asked()[0].message, message);
}

}

TEST_F(OpenSave, RefusalsLeaveTheWorkspaceAsItWas)
{
    const QString missing = path("gone.txt");
    ws->noteRecent(missing);
    ws->noteRecent(path("other.txt"));

    const QString big = path("big.log");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(209715201)); // sparse: one byte over the limit
    }
    const QString fifo = path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);

    struct Case {
        const char *what;
        QString path;
        QString title;
        QString message;
    };
    const Case cases[] = {
        {"missing", missing, "No se encontró el archivo", named(missing)},
        {"missing through a dot segment", dir.path() + "/./gone.txt", "No se encontró el archivo", named(missing)},
        {"too large", big, "Archivo demasiado grande",
         // In the limit's own units, rounded up: one byte over never reads as 200 MiB.
         QString(named("big.log") + " pesa 200%1 MiB. ZudeZAR abre archivos de hasta 200 MiB (400 MiB en UTF-16).").arg(QLocale().decimalPoint() + "1")},
        {"a pipe", fifo, "No se pudo leer el archivo", named(fifo) + " no es un archivo común."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedAlerts script;
        script.answer(0);
        EXPECT_EQ(ws->open(c.path), nullptr);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].title, c.title);
        EXPECT_EQ(script.asked()[0].message, c.message);
        EXPECT_TRUE(ws->documents().empty());
    }
    EXPECT_EQ(ws->recentFiles(), QStringList{path("other.txt")});
}

TEST_F(OpenSave, UnreadableFileIsRefusedAsAnUnprivilegedUser)
{
    const QString secret = write("secret.txt", "clave");
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0), 0);
    const QString result = TestSupport::runUnprivileged([&] {
        ScriptedAlerts script;
        script.answer(0);
        const auto doc = ws->open(secret);
        return QString("%1 %2 | %3").arg(doc ? "opened" : "none").arg(ws->documents().size()).arg(QString::fromStdString(describe(script.asked().at(0))));
    });
    EXPECT_EQ(result, "none 0 | No se pudo leer el archivo | Revisá los permisos de " + named(secret) + ". | Aceptar");
}

TEST_F(OpenSave, BinaryContentIsOpenedReadOnlyOnlyWhenTheUserInsists)
{
    const QString bin = write("blob.dat", QByteArray("abc\0def", 7));
    {
        ScriptedAlerts script;
        script.answer(1);
        EXPECT_EQ(ws->open(bin), nullptr);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(describe(script.asked()[0]),
                  named("blob.dat").toStdString() + " parece un archivo binario | Abrirlo como texto puede mostrar caracteres extraños y, si lo "
                  "guardás, dañarlo. | Abrir igualmente, Cancelar");
        EXPECT_EQ(script.asked()[0].style, Alerts::Style::warning);
        EXPECT_TRUE(ws->documents().empty());
    }
    ScriptedAlerts script;
    script.answer(0);
    const auto doc = ws->open(bin);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->readOnly());
    EXPECT_EQ(doc->status(), std::nullopt);
    EXPECT_EQ(ws->recentFiles().first(), bin);
}

TEST_F(OpenSave, UnwritableFileOpensReadOnlyUntilSavedElsewhere)
{
    const QString locked = write("locked.txt", "hola\n");
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0444), 0);
    QDir().mkpath(path("mine"));
    TestSupport::giveToNobody(path("mine"));
    const QString copy = path("mine/copia.txt");
    panels.saveAnswers = {copy};
    const QString result = TestSupport::runUnprivileged([&] {
        const auto doc = ws->open(locked);
        if (!doc)
            return QString("not opened");
        QString out = QString("%1 %2").arg(doc->readOnly()).arg(doc->status().value_or("-"));
        const bool saved = ws->saveAs(*doc);
        out += QString(" | %1 %2 %3 %4").arg(saved).arg(doc->readOnly()).arg(doc->status().value_or("-")).arg(*doc->fileURL());
        return out;
    });
    EXPECT_EQ(result, "1 Solo lectura | 1 0 - " + copy);
    EXPECT_EQ(read(copy), "hola\n");
}

TEST_F(OpenSave, AnOpenFileIsActivatedNotReadAgain)
{
    const QString file = write("a.txt", "uno");
    const auto doc = ws->open(file);
    ASSERT_NE(doc, nullptr);
    write("a.txt", "cambiado");
    EXPECT_EQ(ws->open(dir.path() + "/sub/../a.txt"), doc);
    EXPECT_EQ(ws->open(dir.path() + "/./a.txt"), doc);
    EXPECT_EQ(ws->documents().size(), 1u);
    EXPECT_EQ(doc->text(), "uno");

    // Asked for in a pane that lacks its tab, the document gets a tab there.
    Pane *other = ws->otherPane(true);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(ws->open(file, std::nullopt, 0, other), doc);
    EXPECT_TRUE(other->tabs().contains(doc->id()));
    EXPECT_EQ(other->activeID(), doc->id());
    EXPECT_EQ(ws->activePaneID(), other->id());

    // Found by the file it names now, not by the one it named; once closed, read again.
    const QString moved = write("b.txt", "dos");
    doc->setOrigin(DocOrigin::local(moved));
    EXPECT_EQ(ws->open(dir.path() + "/./b.txt"), doc);
    const auto reread = ws->open(file);
    ASSERT_NE(reread, nullptr);
    EXPECT_NE(reread, doc);
    EXPECT_EQ(reread->text(), "cambiado");
    ws->close(reread, nullptr, true);
    const auto third = ws->open(file);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, reread);
    // A name ending in a dot, found by a path that standardizes to it.
    const auto dotted = ws->open(write("c.", "tres"));
    ASSERT_NE(dotted, nullptr);
    EXPECT_EQ(ws->open(dir.path() + "/sub/../c."), dotted);
    EXPECT_EQ(ws->documents().size(), 3u);
}

// A large file opened by name is read on a worker: nothing lands in the turn that asked; the
// opens land in the order asked (a small file waits behind the read), with the file's text; a
// file asked for twice meanwhile is one document; a question about what was read comes as it
// lands.
TEST_F(OpenSave, LargeFilesOpenedByNameAreReadAheadAndLandInOrder)
{
    const QByteArray line = "const valor = 42; // línea\n";
    QByteArray bytes;
    bytes.reserve(Workspace::readAheadBytes + line.size());
    while (bytes.size() < Workspace::readAheadBytes)
        bytes += line;
    const QString big = write("big.js", bytes);
    const QString small = write("small.txt", "pequeño\n");
    int landed = 0;
    ws->openSoon(big);
    ws->openSoon(small);
    ws->openSoon(big);
    ws->whenOpened([&] { ++landed; });
    EXPECT_TRUE(ws->documents().empty());
    EXPECT_TRUE(ws->isOpening());
    EXPECT_EQ(landed, 0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !ws->isOpening(); }));
    EXPECT_EQ(landed, 1);
    ASSERT_EQ(ws->documents().size(), 2u);
    EXPECT_EQ(ws->documents()[0]->fileURL(), big);
    EXPECT_TRUE(ws->documents()[0]->text() == QString::fromUtf8(bytes));
    EXPECT_FALSE(ws->documents()[0]->isDirty());
    // Its line index was made on the worker with the text and taken as it landed: the main
    // thread never read the whole text for it.
    LineIndex fresh;
    fresh.rebuild(QString::fromUtf8(bytes));
    EXPECT_EQ(ws->documents()[0]->lines().wholeTextPasses(), 0);
    EXPECT_EQ(ws->documents()[0]->lines().starts(), fresh.starts());
    EXPECT_EQ(ws->documents()[1]->fileURL(), small);
    EXPECT_EQ(ws->activePane().activeID(), ws->documents()[0]->id()) << "the last asked for";

    // With nothing waiting a small file opens at once, and so does what waits for the opens.
    const QString other = write("other.txt", "otro\n");
    ws->openSoon(other);
    EXPECT_EQ(ws->documents().size(), 3u);
    ws->whenOpened([&] { ++landed; });
    EXPECT_EQ(landed, 2);

    ScriptedAlerts script;
    script.answer(1);
    ws->openSoon(write("blob.bin", QByteArray(Workspace::readAheadBytes, '\0')));
    EXPECT_TRUE(script.asked().empty());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !ws->isOpening(); }));
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].title, named("blob.bin") + " parece un archivo binario");
    EXPECT_EQ(ws->documents().size(), 3u);
}

// A large file open already is not read again when it is opened by name: its tab is shown on
// the same turn, or in order after the opens still being read.
TEST_F(OpenSave, ALargeFileOpenAlreadyIsOnlyShown)
{
    QByteArray bytes(Workspace::readAheadBytes, 'a');
    for (qint64 i = 63; i < bytes.size(); i += 64)
        bytes[i] = '\n';
    const QString big = write("big.js", bytes);
    ws->openSoon(big);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !ws->isOpening(); }));
    ASSERT_EQ(ws->documents().size(), 1u);
    const auto doc = ws->documents()[0];
    ws->open(write("small.txt", "pequeño\n"));
    ASSERT_NE(ws->activePane().activeID(), doc->id());

    ws->openSoon(dir.path() + "/./big.js");
    EXPECT_FALSE(ws->isOpening()) << "nothing read";
    EXPECT_EQ(ws->activePane().activeID(), doc->id());

    // Behind another large file being read, it waits its turn, still without a read of its own.
    const QString other = write("other.js", bytes);
    ws->openSoon(other);
    ws->openSoon(big);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !ws->isOpening(); }));
    EXPECT_EQ(ws->documents().size(), 3u);
    EXPECT_EQ(ws->activePane().activeID(), doc->id()) << "the last asked for";
}

TEST_F(OpenSave, OpeningReplacesOnlyALoneBlankUntitledTab)
{
    const QString a = write("a.txt", "a");
    const QString b = write("b.txt", "b");

    const auto blank = ws->newDocument();
    const auto doc = ws->open(a);
    ASSERT_EQ(ws->documents().size(), 1u);
    EXPECT_EQ(ws->documents()[0], doc);
    EXPECT_EQ(ws->activePane().tabs(), QList<QUuid>{doc->id()});

    // A second document anywhere keeps the blank tab.
    const auto blank2 = ws->newDocument();
    ws->open(b);
    EXPECT_EQ(ws->documents().size(), 3u);
    EXPECT_NE(ws->document(blank2->id()), nullptr);

    // A blank tab with text typed in it, or dirty, is kept too.
    auto fresh = makeWorkspace();
    const auto typed = fresh->newDocument("x");
    fresh->open(a);
    EXPECT_EQ(fresh->documents().size(), 2u);
}

TEST_F(OpenSave, FoldersBecomeProjectFoldersOnce)
{
    QDir().mkpath(path("app"));
    int told = 0;
    FileServices::shared().repositoryChanged = [&] { ++told; };
    ws->setSidebarMode(std::nullopt);
    EXPECT_EQ(ws->open(path("app")), nullptr);
    EXPECT_EQ(ws->open(path("app/.")), nullptr);
    EXPECT_EQ(ws->projectFolders(), QStringList{path("app")});
    EXPECT_EQ(ws->sidebarMode(), SidebarMode::explorer);
    EXPECT_EQ(ws->recentFiles().first(), path("app"));
    EXPECT_EQ(told, 2);
    ws->waitForSessionWrites();
    EXPECT_TRUE(QFile::exists(SessionData::filePath()));

    ws->removeProjectFolder(path("app"));
    EXPECT_TRUE(ws->projectFolders().isEmpty());
    EXPECT_EQ(told, 3);
}

TEST_F(OpenSave, ProjectRootIsTheFolderHoldingThePath)
{
    ws->setProjectFolders({"/p/web", "/p/app"});
    struct Case {
        const char *path;
        std::optional<QString> root;
    };
    const Case cases[] = {
        {"/p/app/src/main.js", QString("/p/app")},
        {"/p/web/index.html", QString("/p/web")},
        {"/p/app", std::nullopt},
        {"/p/app2/x.js", std::nullopt},
        {"/q/x.js", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ws->projectRoot(c.path), c.root) << c.path;
}

TEST_F(OpenSave, OpeningAtALineMovesTheCaretOnceTheEditorExists)
{
    const QString file = write("l.txt", QByteArray("x\n").repeated(20));
    const auto doc = ws->open(file, 9, 0);
    ASSERT_NE(doc, nullptr);
    flushEvents();
    FakeEditor *e = editor(*doc, ws->activePane());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->wentTo, (std::pair<qint64, qint64>{9, 0}));
}

TEST_F(OpenSave, SaveAsProposesANameFromTheText)
{
    struct Case {
        const char *text;
        const char *language;
        const char *proposed;
    };
    const Case cases[] = {
        {"\n\n  Hola: mundo!  \nmás", "plain", "Hola mundo.txt"},
        {"Año ñandú_2-b", "plain", "Año ñandú_2-b.txt"},
        {"12345678901234567890123456789012345678901", "plain", "sin-titulo.txt"},
        {"1234567890123456789012345678901234567890", "plain", "1234567890123456789012345678901234567890.txt"},
        {"!!!", "plain", "sin-titulo.txt"},
        {"", "plain", "sin-titulo.txt"},
        {" \t\nabc", "plain", "sin-titulo.txt"},
        {"\n\n", "plain", "sin-titulo.txt"},
        {"hola mundo", "php", "sin-titulo.php"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        auto doc = ws->newDocument(QString::fromUtf8(c.text), Languages::byID(c.language));
        panels.saved.clear();
        EXPECT_FALSE(ws->saveAs(*doc));
        ASSERT_EQ(panels.saved.size(), 1u);
        EXPECT_EQ(panels.saved[0].proposedName, QString::fromUtf8(c.proposed));
        EXPECT_TRUE(doc->origin().isUntitled());
    }
}

TEST_F(OpenSave, SaveAsWritesAndDetectsThePlainLanguageOnly)
{
    QDir().mkpath(path("proj"));
    ws->setProjectFolders({path("proj")});
    auto plain = ws->newDocument("import os\n");
    type(*plain, "print(1)\n");
    panels.saveAnswers = {path("proj/run.py")};
    ASSERT_TRUE(ws->saveAs(*plain));
    EXPECT_EQ(panels.saved.back().directory, path("proj"));
    EXPECT_EQ(plain->language().id, "python");
    EXPECT_EQ(*plain->fileURL(), path("proj/run.py"));
    EXPECT_FALSE(plain->isDirty());
    EXPECT_TRUE(plain->isWatching());
    EXPECT_EQ(read(path("proj/run.py")), "import os\nprint(1)\n");
    EXPECT_EQ(ws->recentFiles().first(), path("proj/run.py"));

    auto php = ws->newDocument("<?php echo 1;", Languages::byID("php"));
    panels.saveAnswers = {path("notas.txt")};
    ASSERT_TRUE(ws->saveAs(*php));
    EXPECT_EQ(php->language().id, "php");

    // Save as of a file proposes its own name in its own folder.
    panels.saveAnswers = {std::nullopt};
    EXPECT_FALSE(ws->saveAs(*php));
    EXPECT_EQ(panels.saved.back().proposedName, "notas.txt");
    EXPECT_EQ(panels.saved.back().directory, dir.path());
}

TEST_F(OpenSave, SavingByOrigin)
{
    int uploads = 0;
    int gitTold = 0;
    bool started = true;
    FileServices::shared().upload = [&](EditorDocument &, std::function<void(bool)>) {
        ++uploads;
        return started;
    };
    FileServices::shared().fileSaved = [&](const QString &) { ++gitTold; };

    auto remote = std::make_shared<EditorDocument>("r", DocOrigin::remote({QUuid::createUuid(), "/www/i.php"}), Languages::plain());
    ws->add(remote);
    EXPECT_TRUE(ws->save(*remote));
    EXPECT_EQ(uploads, 1);
    // An upload that could not start is not a save.
    started = false;
    EXPECT_FALSE(ws->save(*remote));
    EXPECT_EQ(uploads, 2);
    uploads = 1;
    started = true;

    // An untitled document goes through the save panel; cancelling keeps it untitled and dirty.
    auto untitled = ws->newDocument();
    type(*untitled, "texto");
    EXPECT_FALSE(ws->save(*untitled));
    EXPECT_TRUE(untitled->origin().isUntitled());
    EXPECT_TRUE(untitled->isDirty());

    // Save all: one panel per dirty untitled document, in order; clean files are not written.
    const QString cleanPath = write("clean.txt", "limpio");
    const auto clean = ws->open(cleanPath);
    const QString dirtyPath = write("dirty.txt", "sucio");
    const auto dirty = ws->open(dirtyPath);
    type(*dirty, "!");
    auto second = ws->newDocument();
    type(*second, "otro");
    write("clean.txt", "cambiado afuera");
    panels.saved.clear();
    panels.saveAnswers = {std::nullopt, path("second.txt")};
    ws->saveAll();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !SaveOnWorker::isPending(*dirty) && !SaveOnWorker::isPending(*second); }));
    ASSERT_EQ(panels.saved.size(), 2u);
    EXPECT_EQ(panels.saved[0].proposedName, "texto.txt");
    EXPECT_EQ(panels.saved[1].proposedName, "otro.txt");
    EXPECT_EQ(read(dirtyPath), "sucio!");
    EXPECT_EQ(read(cleanPath), "cambiado afuera");
    EXPECT_EQ(read(path("second.txt")), "otro");
    EXPECT_EQ(uploads, 1); // the remote document was not dirty
    EXPECT_EQ(gitTold, 2);
}

// Saving a long text with trimming on writes it once its blanks, found on a worker, are gone;
// closing it before then writes it first, without asking again (the user asked to save).
TEST_F(OpenSave, ASaveWaitingForItsTrimmingIsWrittenBeforeTheDocumentCloses)
{
    TestSupport::JobsOnWorkers onWorkers;
    TestSupport::PreferencesGuard guard;
    Preferences &shared = Preferences::shared();
    shared.set_trimTrailingOnSave(true);
    shared.set_finalNewlineOnSave(false);
    for (const bool closeAtOnce : {false, true}) {
        SCOPED_TRACE(closeAtOnce);
        const QString file = write("t.txt", "a  \nb");
        const auto doc = ws->open(file);
        ASSERT_TRUE(doc);
        type(*doc, "\t");
        ASSERT_TRUE(TrimBeforeSave::start(*doc, [&] { ws->save(*doc); }));
        EXPECT_TRUE(TrimBeforeSave::isPending(*doc));
        EXPECT_EQ(read(file), "a  \nb");
        if (closeAtOnce)
            EXPECT_TRUE(ws->close(doc)); // any question would fail the test
        else
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !TrimBeforeSave::isPending(*doc) && !doc->isDirty(); }));
        EXPECT_EQ(read(file), "a\nb");
        EXPECT_EQ(ws->document(doc->id()) == nullptr, closeAtOnce);
        flushEvents();
        EXPECT_FALSE(doc->isDirty());
        ws->close(doc);
    }
}

// "Guardar" of a long text writes it on a worker: the document shows the busy status with its
// stop meanwhile and stays editable. Once the write lands the file holds the text as it was when
// the save was asked for; a key typed meanwhile leaves the document unsaved, saved up to that
// text. Our own write is no change made elsewhere, and saving again with nothing typed since
// writes nothing more.
TEST_F(OpenSave, ALongTextIsWrittenOnAWorker)
{
    TestSupport::JobsOnWorkers onWorkers;
    int told = 0;
    FileServices::shared().fileSaved = [&](const QString &) { ++told; };
    for (const bool typedMeanwhile : {false, true}) {
        SCOPED_TRACE(typedMeanwhile);
        told = 0;
        const QString file = write("largo.txt", "viejo");
        const auto doc = ws->open(file);
        ASSERT_TRUE(doc);
        type(*doc, " y nuevo");
        ws->saveInBackground(*doc);
        const qint64 savedAt = doc->changeCount();
        EXPECT_TRUE(SaveOnWorker::isPending(*doc));
        EXPECT_EQ(doc->status(), QStringLiteral("Guardando…"));
        EXPECT_TRUE(doc->statusBusy());
        EXPECT_TRUE(doc->canStopStatus());
        ws->saveInBackground(*doc); // nothing typed since: the write under way is that save
        if (typedMeanwhile)
            type(*doc, "!");
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !SaveOnWorker::isPending(*doc); }));
        EXPECT_EQ(read(file), "viejo y nuevo");
        EXPECT_EQ(told, 1);
        EXPECT_EQ(doc->savedChangeCount(), savedAt);
        EXPECT_EQ(doc->isDirty(), typedMeanwhile);
        EXPECT_FALSE(doc->statusBusy());
        EXPECT_FALSE(doc->canStopStatus());
        EXPECT_TRUE(doc->isWatching());
        // Neither the watcher nor a later look takes the written file for someone else's.
        TestSupport::settle(200);
        EXPECT_FALSE(doc->externalChange());
        EXPECT_FALSE(doc->fileChangedElsewhere());
        EXPECT_EQ(doc->text(), typedMeanwhile ? "viejo y nuevo!" : "viejo y nuevo");
        if (typedMeanwhile) {
            // Undoing what was typed during the write comes back to the text written: clean.
            doc->undoManager().undo();
            flushEvents();
            EXPECT_EQ(doc->text(), "viejo y nuevo");
            EXPECT_FALSE(doc->isDirty());
            doc->undoManager().redo();
            flushEvents();
            EXPECT_TRUE(doc->isDirty());
        }
        // The next save writes what was typed, without asking.
        ws->saveInBackground(*doc);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !SaveOnWorker::isPending(*doc); }));
        EXPECT_EQ(read(file), doc->text().toUtf8());
        EXPECT_FALSE(doc->isDirty());
        ws->close(doc);
    }
}

// "Guardar" while a long job runs on the text (a sort, a replace all) writes nothing while it
// runs: the save waits for the job, landed or stopped, and then writes on a worker.
TEST_F(OpenSave, SavingWhileALongJobRunsWaitsForItAndWritesOnAWorker)
{
    TestSupport::JobsOnWorkers onWorkers;
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped);
        const QString file = write("largo.txt", "viejo");
        const auto doc = ws->open(file);
        ASSERT_TRUE(doc);
        type(*doc, " y nuevo");
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        DocumentJob::Job job;
        job.status = QStringLiteral("Ordenando…");
        job.wholeText = true;
        const QPointer<EditorDocument> weak(doc.get());
        job.work = [released, weak](const TextSnapshot &, const DocumentJob::Stop &) -> DocumentJob::Landing {
            released.wait();
            return [weak] {
                if (weak)
                    weak->storage().replace(TextRange(0, weak->storage().length()), QStringLiteral("ordenado"));
            };
        };
        ASSERT_TRUE(DocumentJob::start(*doc, std::move(job)));
        ws->saveInBackground(*doc);
        ws->saveInBackground(*doc); // one save waits, however often asked
        TestSupport::settle(50);
        EXPECT_EQ(read(file), "viejo") << "nothing written while the job runs";
        EXPECT_FALSE(SaveOnWorker::isPending(*doc));
        EXPECT_EQ(doc->status(), QStringLiteral("Ordenando…"));

        std::atomic<bool> writeNow{false};
        const TestSupport::WritesHeld held([&] {
            while (!writeNow)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        if (stopped)
            DocumentJob::stop(*doc);
        release.set_value();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return SaveOnWorker::isPending(*doc); }));
        EXPECT_EQ(doc->status(), QStringLiteral("Guardando…")) << "written on a worker";
        const QString expected = stopped ? QStringLiteral("viejo y nuevo") : QStringLiteral("ordenado");
        EXPECT_EQ(doc->text(), expected);
        writeNow = true;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !SaveOnWorker::isPending(*doc); }));
        EXPECT_EQ(read(file), expected.toUtf8());
        EXPECT_FALSE(doc->isDirty());
        flushEvents();
        EXPECT_FALSE(SaveOnWorker::isPending(*doc)) << "the second ask was the same save";
        ws->close(doc);
    }
}

// "Guardar todo" saves each document as "Guardar" does: a long text is trimmed and written on
// workers, the window free meanwhile. Before a commit or a checkout every file is written, and
// trimmed, when the save returns.
TEST_F(OpenSave, SavingAllKeepsLongTextsOffTheWindowUnlessTheFilesAreNeededNow)
{
    TestSupport::JobsOnWorkers onWorkers;
    TestSupport::PreferencesGuard guard;
    Preferences::shared().set_trimTrailingOnSave(true);
    Preferences::shared().set_finalNewlineOnSave(false);
    for (const bool implicitly : {false, true}) {
        SCOPED_TRACE(implicitly);
        const QString first = write("uno.txt", "a  \nb"), second = write("dos.txt", "c");
        const auto one = ws->open(first), two = ws->open(second);
        ASSERT_TRUE(one && two);
        type(*one, "\t");
        type(*two, "\t");
        const auto pending = [](const EditorDocument &doc) {
            return TrimBeforeSave::isPending(doc) || SaveOnWorker::isPending(doc);
        };
        if (implicitly)
            ws->saveAllImplicitly();
        else
            ws->saveAll();
        EXPECT_NE(pending(*one), implicitly);
        EXPECT_NE(pending(*two), implicitly);
        if (!implicitly) {
            EXPECT_EQ(read(first), "a  \nb");
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !pending(*one) && !pending(*two); }));
        }
        EXPECT_EQ(read(first), "a\nb");
        EXPECT_EQ(read(second), "c");
        flushEvents();
        EXPECT_FALSE(one->isDirty());
        EXPECT_FALSE(two->isDirty());
        ws->close(one);
        ws->close(two);
    }
}

// A write that fails on its worker is told when it ends, with the questions and reports a save
// at once gives, and leaves the document unsaved; the encoding question's answers write again.
TEST_F(OpenSave, AWriteThatFailsOnItsWorkerIsToldWhenItEnds)
{
    TestSupport::JobsOnWorkers onWorkers;
    QDir().mkpath(path("folder.txt"));
    struct Case {
        const char *what;
        QString target;
        int answer;
        QString title;
        QString message; // empty: the system's description
        QByteArray onDisk;
        bool saved;
    };
    const QString latin1 = "No se puede guardar en ISO-8859-1 (Latin-1)";
    const QString cannotHold = "El texto tiene caracteres que no existen en la codificación ISO-8859-1 (Latin-1). "
                               "¿Qué querés hacer?";
    const QString noFolder = "Puede que otro programa la haya borrado o movido. Tu texto sigue en la pestaña: guardalo "
                             "en otro lugar, o volvé a crear la carpeta y guardá de nuevo.";
    const Case cases[] = {
        {"no such folder", path("missing/x.txt"), 1, "La carpeta de " + named("x.txt") + " no existe", noFolder,
         "<unreadable>", false},
        {"a folder in the way", path("folder.txt"), 0, "No se pudo guardar " + named("folder.txt"),
         "No se puede guardar: «" + named(path("folder.txt")) + "» no es un archivo común.", "<unreadable>", false},
        {"encoding, then UTF-8", path("euro.txt"), 0, latin1, cannotHold, "precio: \xe2\x82\xac" "5", true},
        {"encoding, then lossy", path("euro.txt"), 1, latin1, cannotHold, "precio: ?5", true},
        {"encoding, then cancel", path("euro.txt"), 2, latin1, cannotHold, "viejo", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write("euro.txt", "viejo");
        auto doc = std::make_shared<EditorDocument>(QString::fromUtf8("precio: €5"), DocOrigin::local(c.target),
                                                    Languages::plain(), TextEncodingOption::byID("iso-8859-1"));
        doc->noteUnsavedChange();
        ScriptedAlerts script;
        script.answer(c.answer);
        EXPECT_TRUE(ws->writeLocal(*doc, c.target, true));
        EXPECT_TRUE(script.asked().empty()); // not before the worker is done
        // A choice to write again starts another write: both land.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !script.asked().empty() && !SaveOnWorker::isPending(*doc); }));
        expectOneAlert(script, c.title, c.message);
        EXPECT_EQ(read(c.target), c.onDisk);
        EXPECT_EQ(doc->isDirty(), !c.saved);
        EXPECT_FALSE(doc->statusBusy());
    }
}

// A close or a quit that comes while a write is under way waits for it: the file is written and
// nothing is asked, whether the write is a plain save or follows the trimming of its blanks.
TEST_F(OpenSave, ClosingWaitsForAWriteUnderWay)
{
    TestSupport::JobsOnWorkers onWorkers;
    TestSupport::PreferencesGuard guard;
    for (const bool trimming : {false, true}) {
        SCOPED_TRACE(trimming);
        Preferences::shared().set_trimTrailingOnSave(trimming);
        const QString file = write("t.txt", "a  \nb");
        const auto doc = ws->open(file);
        ASSERT_TRUE(doc);
        type(*doc, "c");
        ws->saveInBackground(*doc);
        EXPECT_EQ(TrimBeforeSave::isPending(*doc), trimming);
        ws->saveInBackground(*doc); // a second "Guardar" adds no write of its own
        EXPECT_TRUE(ws->close(doc)); // any question would fail the test
        EXPECT_EQ(read(file), trimming ? "a\nbc" : "a  \nbc");
        EXPECT_FALSE(doc->isDirty());
        EXPECT_FALSE(SaveOnWorker::isPending(*doc));
        flushEvents();
    }
}

// The stop in the status bar ends the write: the file stays as it was, nothing is left beside
// it, and the document stays unsaved and watched.
TEST_F(OpenSave, AStoppedWriteLeavesTheFileAsItWas)
{
    TestSupport::JobsOnWorkers onWorkers;
    const QString file = write("s.txt", "viejo");
    const auto doc = ws->open(file);
    ASSERT_TRUE(doc);
    type(*doc, " y nuevo");
    std::atomic<bool> held{false}, release{false};
    const TestSupport::WritesHeld hold([&] {
        held = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ws->saveInBackground(*doc);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return held.load(); }));
    doc->stopStatus();
    EXPECT_FALSE(doc->statusBusy());
    release = true;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !SaveOnWorker::isPending(*doc); }));
    EXPECT_EQ(read(file), "viejo");
    EXPECT_EQ(QDir(dir.path()).entryList({"*s.txt*"}, QDir::Files | QDir::Hidden), QStringList{"s.txt"});
    EXPECT_TRUE(doc->isDirty());
    EXPECT_TRUE(doc->isWatching());
    // Written again, it is saved.
    ws->saveInBackground(*doc);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !SaveOnWorker::isPending(*doc); }));
    EXPECT_EQ(read(file), "viejo y nuevo");
    EXPECT_FALSE(doc->isDirty());
}

TEST_F(OpenSave, ClosingARemoteDocumentWithSaveWaitsForItsUpload)
{
    std::vector<std::function<void(bool)>> pending;
    FileServices::shared().upload = [&](EditorDocument &, std::function<void(bool)> done) {
        pending.push_back(std::move(done));
        return true;
    };
    auto remote = std::make_shared<EditorDocument>("r", DocOrigin::remote({QUuid::createUuid(), "/www/i.php"}),
                                                   Languages::plain());
    ws->add(remote);
    auto other = ws->open(write("otro.txt", "x"));
    type(*remote, "!");

    // Success closes the tab; a failure (or a comparison, or a cancelled conflict question)
    // keeps it and shows it.
    for (const bool uploaded : {false, true}) {
        SCOPED_TRACE(uploaded);
        ScriptedAlerts script;
        script.answer(0); // Guardar
        EXPECT_FALSE(ws->close(remote));
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_TRUE(ws->document(remote->id()));
        ws->activate(other);
        if (uploaded)
            remote->markSaved();
        pending.front()(uploaded);
        pending.clear();
        EXPECT_EQ(ws->document(remote->id()) == nullptr, uploaded);
        if (!uploaded) {
            EXPECT_EQ(ws->activeDocument(), remote);
        }
    }
}

TEST_F(OpenSave, EncodingThatCannotHoldTheTextAsksWhatToDo)
{
    struct Case {
        int answer;
        bool saved;
        QByteArray onDisk;
        QString encoding;
    };
    const Case cases[] = {
        {0, true, "precio: \xe2\x82\xac" "5", "utf-8"},
        {1, true, "precio: ?5", "iso-8859-1"},
        {2, false, "viejo", "iso-8859-1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        const QString file = write("euro.txt", "viejo");
        auto doc = std::make_shared<EditorDocument>(QString::fromUtf8("precio: €5"), DocOrigin::local(file),
                                                    Languages::plain(), TextEncodingOption::byID("iso-8859-1"));
        doc->noteUnsavedChange();
        ScriptedAlerts script;
        script.answer(c.answer);
        EXPECT_EQ(ws->writeLocal(*doc, file), c.saved);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(describe(script.asked()[0]),
                  "No se puede guardar en ISO-8859-1 (Latin-1) | El texto tiene caracteres que no existen en la "
                  "codificación ISO-8859-1 (Latin-1). ¿Qué querés hacer? | Guardar como UTF-8, Guardar con pérdida, "
                  "Cancelar");
        EXPECT_EQ(read(file), c.onDisk);
        EXPECT_EQ(doc->encoding().id, c.encoding);
        EXPECT_EQ(doc->isDirty(), !c.saved);
    }
}

TEST_F(OpenSave, WriteErrorsAreReported)
{
    QDir().mkpath(path("folder.txt"));
    struct Case {
        const char *what;
        QString target;
        QString title;
        QString message; // empty: the system's description
    };
    const QString fifo = path("pipe.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const Case cases[] = {
        {"a folder in the way", path("folder.txt"), "No se pudo guardar " + named("folder.txt"),
         "No se puede guardar: «" + named(path("folder.txt")) + "» no es un archivo común."},
        // Saving must not put a regular file in the place of a pipe or device.
        {"a pipe in the way", fifo, "No se pudo guardar " + named("pipe.txt"), "No se puede guardar: «" + named(fifo) + "» no es un archivo común."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = ws->newDocument("texto");
        type(*doc, "!");
        ScriptedAlerts script;
        script.answer(0);
        EXPECT_FALSE(ws->writeLocal(*doc, c.target));
        expectOneAlert(script, c.title, c.message);
        EXPECT_TRUE(doc->origin().isUntitled());
        EXPECT_TRUE(doc->isDirty());
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// With the data folder's disk full, a file written in place (it has a second hard link) cannot
// keep its old content there first: the message names that folder's disk, not the file's, and
// the save may go on with the copy beside the file (gone once written), elsewhere, or not at
// all; until then the file is untouched.
TEST_F(OpenSave, AFullDataFolderDiskIsToldAsSuchAndTheCopyMayGoBesideTheFile)
{
    const QString target = write("enlazado.txt", "viejo\n"), other = path("otro-enlace.txt");
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
    const QString originals = AppPaths::originals();
    SafeFile::oldContentFault = [originals](const QString &folder) { return folder == originals ? ENOSPC : 0; };
    const auto restore = qScopeGuard([] { SafeFile::oldContentFault = nullptr; });
    const auto doc = ws->open(target);
    flushEvents();
    type(*doc, "nuevo");
    {
        ScriptedAlerts script;
        script.answer(2);
        EXPECT_FALSE(ws->writeLocal(*doc, target));
        ASSERT_EQ(script.asked().size(), 1u);
        const Alerts::Request &asked = script.asked()[0];
        EXPECT_EQ(asked.title, "No se pudo guardar " + named("enlazado.txt"));
        EXPECT_TRUE(asked.message.contains("No queda espacio en el disco de la carpeta de datos")
                    && asked.message.contains(originals)) << asked.message.toStdString();
        EXPECT_EQ(asked.buttons, (QStringList{"Guardar con la copia junto al archivo", "Guardar como…", "Cancelar"}));
        EXPECT_EQ(read(target), "viejo\n");
        EXPECT_TRUE(doc->isDirty());
    }
    ScriptedAlerts script;
    script.answer(0);
    EXPECT_TRUE(ws->writeLocal(*doc, target));
    EXPECT_EQ(script.asked().size(), 1u);
    EXPECT_TRUE(read(target).startsWith("viejo\nnuevo"));
    EXPECT_EQ(read(other), read(target));
    EXPECT_FALSE(doc->isDirty());
    EXPECT_FALSE(QFileInfo::exists(EditorDocument::oldContentBeside(target)));
}

// A write that fails is told by its cause: the disk read-only, full or over the user's quota is
// no missing permission, and a copy that finds no room beside the file is not said to be in the
// data folder. The file is untouched and the text stays unsaved each time.
TEST_F(OpenSave, AFailedWriteIsToldByItsCause)
{
    const QString target = write("x.txt", "viejo\n"), other = path("otro-enlace.txt");
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
    const QString originals = AppPaths::originals(), beside = EditorDocument::oldContentBeside(target);
    const auto restore = qScopeGuard([] {
        SafeFile::replaceFault = nullptr;
        SafeFile::oldContentFault = nullptr;
    });
    struct Case {
        const char *what;
        int fileError;           // the file's own write fails so
        QStringList fullFolders; // the copy of the old content finds no room in these
        QString title;
        QString says, neverSays;
        QStringList buttons;
    };
    const QStringList elsewhere{"Guardar como…", "Cancelar"};
    const Case cases[] = {
        {"no permission", EACCES, {}, "No tenés permiso para escribir " + named("x.txt"), "¿Guardar una copia en otro lugar?", {}, elsewhere},
        {"not permitted", EPERM, {}, "No tenés permiso para escribir " + named("x.txt"), "¿Guardar una copia en otro lugar?", {}, elsewhere},
        {"a read-only disk", EROFS, {}, named("x.txt") + " está en un disco de solo lectura", "¿Guardar una copia en otro lugar?", {}, elsewhere},
        {"a full disk", ENOSPC, {}, "No queda espacio en el disco para guardar " + named("x.txt"), "Liberá espacio", "permiso", elsewhere},
        {"over the quota", EDQUOT, {}, "Se agotó tu cuota de espacio en el disco de " + named("x.txt"), "Liberá espacio", "permiso", elsewhere},
        // The place cannot take it now: another place is offered, and the cause is said in Spanish.
        {"its folder removed", ENOENT, {}, "La carpeta de " + named("x.txt") + " no existe", "borrado o movido", "permiso", elsewhere},
        {"its folder replaced by a file", ENOTDIR, {}, "La carpeta de " + named("x.txt") + " no existe", "borrado o movido", "permiso", elsewhere},
        {"a network disk disconnected", ENOTCONN, {}, "El disco de " + named("x.txt") + " no está conectado", "sshfs", "Transport", elsewhere},
        {"a network disk that lost the file", ESTALE, {}, "El disco de red ya no encuentra " + named("x.txt"), "servidor del disco de red", "stale", elsewhere},
        {"a disk error", EIO, {}, "El disco de " + named("x.txt") + " dio un error", "error de lectura o escritura", "permiso", elsewhere},
        {"a file too large for its disk", EFBIG, {}, "No se pudo guardar " + named("x.txt"), "supera el tamaño", "permiso", {"Aceptar"}},
        {"the data folder's disk full", 0, {originals}, "No se pudo guardar " + named("x.txt"), "carpeta de datos de ZudeZAR", {},
         {"Guardar con la copia junto al archivo", "Guardar como…", "Cancelar"}},
        {"the quota of the data folder's disk", 0, {originals}, "No se pudo guardar " + named("x.txt"), "Se agotó tu cuota de espacio en el disco de la carpeta de datos", {},
         {"Guardar con la copia junto al archivo", "Guardar como…", "Cancelar"}},
        {"no room beside the file either", 0, {originals, beside}, "No se pudo guardar " + named("x.txt"), "junto al archivo, en " + named(beside),
         "carpeta de datos", elsewhere},
    };
    const auto doc = ws->open(target);
    ASSERT_TRUE(doc);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int full = QString(c.what).contains("quota") ? EDQUOT : ENOSPC;
        SafeFile::replaceFault = [&c](const QString &) { return c.fileError; };
        SafeFile::oldContentFault = [&c, full](const QString &folder) { return c.fullFolders.contains(folder) ? full : 0; };
        type(*doc, "nuevo");
        ScriptedAlerts script;
        // Beside the file when offered, then no further.
        script.answer(c.fullFolders.size() > 1 ? 0 : int(c.buttons.size()) - 1);
        script.answer(int(c.buttons.size()) - 1);
        EXPECT_FALSE(ws->writeLocal(*doc, target));
        ASSERT_FALSE(script.asked().empty());
        const Alerts::Request &asked = script.asked().back();
        EXPECT_EQ(asked.title, c.title);
        EXPECT_TRUE(asked.message.contains(c.says)) << asked.message.toStdString();
        if (!c.neverSays.isEmpty()) {
            EXPECT_FALSE(asked.message.contains(c.neverSays)) << asked.message.toStdString();
        }
        EXPECT_EQ(asked.buttons, c.buttons);
        EXPECT_EQ(read(target), "viejo\n");
        EXPECT_TRUE(doc->isDirty());
        EXPECT_FALSE(QFileInfo::exists(beside));
    }
}

TEST_F(OpenSave, NoWritePermissionOffersSaveAsAsAnUnprivilegedUser)
{
    QDir().mkpath(path("locked"));
    const QString target = write("locked/x.txt", "original");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path("locked")).constData(), 0555), 0);
    QDir().mkpath(path("mine"));
    TestSupport::giveToNobody(path("mine"));
    const QString elsewhere = path("mine/x.txt");

    struct Case {
        int answer;
        QString expected;
    };
    const Case cases[] = {
        {1, "0 " + target},
        {0, "1 " + elsewhere},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        panels.saveAnswers = {elsewhere};
        const QString result = TestSupport::runUnprivileged([&] {
            auto doc = std::make_shared<EditorDocument>("nuevo", DocOrigin::local(target), Languages::plain());
            doc->noteUnsavedChange();
            ScriptedAlerts script;
            script.answer(c.answer);
            const bool saved = ws->writeLocal(*doc, target);
            const Alerts::Request &asked = script.asked().at(0);
            return QString("%1 %2 | %3").arg(saved).arg(*doc->fileURL()).arg(QString::fromStdString(describe(asked)));
        });
        EXPECT_EQ(result, c.expected + " | No tenés permiso para escribir " + named("x.txt") + " | ¿Guardar una copia en otro lugar? | "
                                       "Guardar como…, Cancelar");
        EXPECT_EQ(read(target), "original");
    }
    EXPECT_EQ(read(elsewhere), "nuevo");
}

// A file the user may write, in a folder where it may not make files (or reached through a link
// into one), is saved into the file itself, as an ordinary user: no question, the same file.
TEST_F(OpenSave, AWritableFileInAFolderTheUserMayNotWriteIsSaved)
{
    QDir().mkpath(path("locked"));
    QDir().mkpath(path("mine"));
    TestSupport::giveToNobody(path("mine"));
    // The copy of the old content goes to the data folder, the user's own: the folders on the
    // way to it may be entered meanwhile.
    const QString data = AppPaths::support();
    std::vector<std::pair<QByteArray, mode_t>> onTheWay;
    for (QString folder = QFileInfo(data).path(); folder.startsWith(QDir::homePath()); folder = QFileInfo(folder).path()) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
        onTheWay.emplace_back(QFile::encodeName(folder), st.st_mode & 07777);
        ASSERT_EQ(::chmod(onTheWay.back().first.constData(), (st.st_mode & 07777) | 0111), 0);
    }
    const auto restore = qScopeGuard([&] {
        TestSupport::takeBack(data);
        for (const auto &[folder, mode] : onTheWay)
            ::chmod(folder.constData(), mode);
    });
    TestSupport::giveToNobody(data);
    struct Case {
        const char *what;
        QString saved; // the path the document has
    };
    const Case cases[] = {
        {"in the folder", path("locked/w.txt")},
        {"through a link", path("mine/enlace.txt")},
    };
    ASSERT_EQ(::symlink(QFile::encodeName(path("locked/w.txt")).constData(),
                        QFile::encodeName(path("mine/enlace.txt")).constData()), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = write("locked/w.txt", "original");
        ASSERT_EQ(::chown(QFile::encodeName(target).constData(), TestSupport::nobodyID, TestSupport::nobodyID), 0);
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &before), 0);
        const QString result = TestSupport::runUnprivileged([&] {
            auto doc = std::make_shared<EditorDocument>("nuevo", DocOrigin::local(c.saved), Languages::plain());
            doc->noteUnsavedChange();
            ScriptedAlerts script;
            const bool saved = ws->writeLocal(*doc, c.saved);
            return QString("saved=%1 asked=%2 dirty=%3").arg(saved).arg(script.asked().size()).arg(doc->isDirty());
        });
        EXPECT_EQ(result, "saved=1 asked=0 dirty=0");
        EXPECT_EQ(read(target), "nuevo");
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(QDir(path("locked")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"w.txt"});
    }
    EXPECT_EQ(QDir(data + "/Originals").entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Another program writes the file while a long text is written on its worker, after the write
// and before the new file takes the old one's place: its write stays, the document stays
// unsaved and the user is asked, as for a change noticed before the save.
TEST_F(OpenSave, AnotherProgramsWriteDuringAWriteOnAWorkerIsNotWrittenOver)
{
    TestSupport::JobsOnWorkers onWorkers;
    const QString question = named("l.txt") + " cambió en disco | Otro programa lo modificó después de que lo abriste. Si lo "
                             "sobrescribís, se perderá lo que ese programa escribió. | Sobrescribir, Cancelar";
    // Replaced: it appends before the new file takes the old one's place. Written into itself
    // (a second link): it appends while the first slice is written.
    for (const bool linked : {false, true}) {
        for (const int answer : {1, 0}) {
            SCOPED_TRACE(QString("linked %1, answer %2").arg(linked).arg(answer).toStdString());
            const QString file = write("l.txt", "viejo\n");
            QFile::remove(path("m.txt"));
            if (linked) {
                ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(path("m.txt")).constData()), 0);
            }
            const auto doc = ws->open(file);
            ASSERT_TRUE(doc);
            type(*doc, "editado ");
            std::atomic<bool> wrote{false};
            const auto append = [&](const QString &target) {
                if (wrote.exchange(true))
                    return;
                QFile f(target);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
                f.write("línea de otro programa\n");
            };
            if (linked)
                SafeFile::betweenSlices = [&](const QString &target, qint64) { append(target); };
            else
                SafeFile::beforeReplacing = append;
            ScriptedAlerts script;
            script.answer(answer);
            ws->saveInBackground(*doc);
            EXPECT_TRUE(SaveOnWorker::isPending(*doc));
            const bool ended =
                TestSupport::waitUntil([&] { return !script.asked().empty() && !SaveOnWorker::isPending(*doc); });
            SafeFile::beforeReplacing = nullptr;
            SafeFile::betweenSlices = nullptr;
            ASSERT_TRUE(ended);
            ASSERT_EQ(script.asked().size(), 1u);
            EXPECT_EQ(describe(script.asked()[0]), question.toStdString());
            if (answer == 1) {
                EXPECT_EQ(read(file), "viejo\nlínea de otro programa\n");
                EXPECT_TRUE(doc->isDirty());
                ASSERT_TRUE(TestSupport::waitUntil([&] { return doc->externalChange(); }));
                EXPECT_TRUE(doc->fileChangedElsewhere());
            } else {
                EXPECT_EQ(read(file), "viejo\neditado ");
                EXPECT_FALSE(doc->isDirty());
                TestSupport::settle(100);
                EXPECT_FALSE(doc->externalChange());
            }
            if (linked) {
                EXPECT_EQ(read(path("m.txt")), read(file));
            }
            // What was written aside is gone.
            EXPECT_EQ(QDir(dir.path()).entryList({"*l.txt*"}, QDir::Files | QDir::Hidden), QStringList{"l.txt"});
            EXPECT_EQ(QDir(EditorDocument::inPlaceCopiesFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
            ws->close(doc, nullptr, true);
        }
    }
}

// Autosave never writes over a file another program changed since it was read; a save the user
// asks for says so first and writes only when told to.
TEST_F(OpenSave, AFileChangedElsewhereIsNeverWrittenUnasked)
{
    const DocumentLimit limit(64);
    prefs.set_autoSave(true);
    const QByteArray grown(100, 'x');
    struct Case {
        const char *what;
        bool editFirst; // unsaved before the other program writes
        bool noticed;   // the document was told (the watcher's turn has come)
    };
    const Case cases[] = {
        // The reload is refused (past the limit) and the banner shows over the old, clean text.
        {"clean, too large to reload", false, true},
        {"unsaved, banner up", true, true},
        {"written a moment ago, not yet noticed", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QString("%1.txt").arg(&c - cases);
        const QString file = write(name, "corto");
        const auto doc = ws->open(file);
        ASSERT_NE(doc, nullptr);
        if (c.editFirst)
            type(*doc, "!");
        write(name, grown);
        if (c.noticed) {
            doc->checkExternalChange();
            ASSERT_TRUE(doc->externalChange());
        }
        if (!c.editFirst) {
            EXPECT_FALSE(doc->isDirty());
            type(*doc, "!");
        }
        ASSERT_TRUE(doc->isDirty());
        ws->documentDidEdit(*doc);
        ASSERT_TRUE(ws->autosaveWork().isPending());
        ws->autosaveWork().fire();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !SaveOnWorker::isPending(*doc); })); // a write would land
        EXPECT_EQ(read(file), grown);
        EXPECT_TRUE(doc->isDirty());

        for (const int answer : {1, 0}) {
            ScriptedAlerts script;
            script.answer(answer);
            EXPECT_EQ(ws->save(*doc), answer == 0);
            ASSERT_EQ(script.asked().size(), 1u);
            EXPECT_EQ(describe(script.asked()[0]),
                      named(name).toStdString()
                          + " cambió en disco | Otro programa lo modificó después de que lo abriste. Si lo "
                            "sobrescribís, se perderá lo que ese programa escribió. | Sobrescribir, Cancelar");
        }
        EXPECT_EQ(read(file), doc->text().toUtf8());
        EXPECT_FALSE(doc->isDirty());
        EXPECT_FALSE(doc->externalChange());

        // Written by the program itself, the file holds the text again: autosave asks nothing.
        type(*doc, "+");
        ws->documentDidEdit(*doc);
        ws->autosaveWork().fire();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !SaveOnWorker::isPending(*doc); })); // written on a worker
        EXPECT_EQ(read(file), doc->text().toUtf8());
        EXPECT_TRUE(doc->text().endsWith("+"));
        ws->close(doc, nullptr, true);
    }
}

// An edit made in the very turn that decides on it (a command that edits and then saves or
// closes): whatever asks whether the document is unsaved sees it, though its tab learns of it
// only on the next turn.
TEST_F(OpenSave, AnEditOfThisSameTurnIsNeverTakenForSaved)
{
    const struct {
        const char *what;
        std::function<void(Workspace &, const std::shared_ptr<EditorDocument> &)> decide;
        bool asked;
    } cases[] = {
        {"the saves before a Git operation", [](Workspace &w, const auto &) { EXPECT_TRUE(w.saveAllImplicitly()); }, false},
        {"closing its tab", [](Workspace &w, const auto &doc) { EXPECT_TRUE(w.close(doc)); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = write("turn.txt", "texto");
        const auto doc = ws->open(file);
        ASSERT_NE(doc, nullptr);
        flushEvents();
        ScriptedAlerts script;
        script.answer(0); // Guardar
        doc->storage().replace(TextRange(5, 0), QStringLiteral("!"));
        c.decide(*ws, doc);
        EXPECT_EQ(script.asked().size(), c.asked ? 1u : 0u);
        EXPECT_EQ(read(file), QByteArray("texto!"));
        ws->close(doc, nullptr, true);
        flushEvents();
    }
}

// A file another program removed stays removed until the user saves its kept text: autosave and
// the saves before Git operations leave it alone, "Guardar todo" writes it. Once edited, the
// document is an ordinary unsaved one.
TEST_F(OpenSave, AFileRemovedElsewhereIsNotPutBackUnasked)
{
    prefs.set_autoSave(true);
    const QString file = write("gone.txt", "texto");
    const auto doc = ws->open(file);
    ASSERT_NE(doc, nullptr);
    const auto removed = [&] {
        EXPECT_TRUE(QFile::remove(file));
        return TestSupport::waitUntil([&] { return doc->isDirty() && !doc->isWatching(); });
    };
    // The saves in the background write on a worker.
    const auto landed = [&] { return TestSupport::waitUntil([&] { return !SaveOnWorker::isPending(*doc); }); };

    type(*doc, "!");
    ws->documentDidEdit(*doc); // the autosave is pending when the user saves
    ASSERT_TRUE(ws->save(*doc));
    ASSERT_TRUE(removed());
    ws->autosaveWork().fire();
    ASSERT_TRUE(landed());
    ws->saveAllImplicitly();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(doc->isDirty());
    EXPECT_EQ(doc->text(), QStringLiteral("texto!"));

    type(*doc, "?");
    ws->documentDidEdit(*doc);
    ws->autosaveWork().fire();
    ASSERT_TRUE(landed());
    EXPECT_EQ(read(file), QByteArray("texto!?"));
    EXPECT_FALSE(doc->isDirty());

    ASSERT_TRUE(removed());
    ws->saveAll();
    ASSERT_TRUE(landed());
    EXPECT_EQ(read(file), QByteArray("texto!?"));
    EXPECT_FALSE(doc->isDirty());
}

// A save cut short (the program killed in the middle of writing) leaves its temporary file
// beside the document. When that file is next opened, restored with the session or saved, the
// temporary goes; another file's and one younger than this run (another copy of the program
// may be writing it now) stay.
TEST_F(OpenSave, WhatASaveCutShortLeftGoesWhenItsFileIsNextOpenedOrSaved)
{
    for (const QString way : {"open", "restore", "save"}) {
        SCOPED_TRACE(way.toStdString());
        ASSERT_TRUE(QDir(dir.path()).mkdir(way));
        const QString file = write(way + "/x.txt", "viejo");
        const QString leftover = TestSupport::cutShortWrite(file);
        ASSERT_FALSE(leftover.isEmpty());
        TestSupport::makeOlder(leftover);
        TestSupport::makeOlder(write(way + "/.y.txt.zz-3k9", "de otro archivo"));
        write(way + "/.x.txt.zz-9f2", "de una escritura de ahora");

        std::unique_ptr<Workspace> restoring;
        if (way == "open") {
            ASSERT_TRUE(ws->open(file));
        } else if (way == "restore") {
            SessionData session;
            session.sidebarWidth = 250;
            session.bottomHeight = 220;
            SessionData::Doc entry;
            entry.id = QUuid::createUuid();
            entry.kind = "local";
            entry.path = file;
            entry.language = "plain";
            entry.encoding = "utf-8";
            entry.lineEnding = "lf";
            session.docs << entry;
            session.panes << SessionData::PaneData{{entry.id}, entry.id};
            ASSERT_EQ(SafeFile::writeAtomically(SessionData::filePath(), session.toJson(), 0600), 0);
            restoring = makeWorkspace();
            restoring->restoreSession();
            ASSERT_EQ(restoring->documents().size(), 1u);
        } else {
            const auto doc = std::make_shared<EditorDocument>("nuevo", DocOrigin::local(file), Languages::plain());
            doc->noteUnsavedChange();
            ws->add(doc, nullptr, false);
            ASSERT_TRUE(ws->save(*doc));
            EXPECT_EQ(read(file), "nuevo");
        }
        EXPECT_EQ(QDir(dir.filePath(way)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                  (QStringList{".x.txt.zz-9f2", ".y.txt.zz-3k9", "x.txt"}));
        restoring.reset();
        flushEvents();
    }
}
