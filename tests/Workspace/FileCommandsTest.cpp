// The commands that act on one document's file: revert, reopen with another encoding,
// convert, line ending, rename, save a copy, copy path, reveal and print.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <atomic>
#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "FilesFixture.h"
#include "Editor/DecodedFile.h"
#include "Platform/SerialQueue.h"
#include "Editor/DocumentJob.h"
#include "Platform/Beep.h"
#include "Platform/FileWrites.h"
#include "support/EventLoop.h"
#include "support/LongJobs.h"
#include "support/TestEnvironment.h"

using namespace FilesTesting;
using TestSupport::ScriptedAlerts;

namespace {

class FileCommands : public FilesFixture
{
protected:
    std::shared_ptr<EditorDocument> openFile(const QString &name, const QByteArray &bytes)
    {
        const auto doc = ws->open(write(name, bytes));
        flushEvents();
        return doc;
    }
    std::shared_ptr<EditorDocument> remoteDocument(const QString &text)
    {
        auto doc = std::make_shared<EditorDocument>(text, DocOrigin::remote({QUuid::createUuid(), "/www/r.txt"}),
                                                    Languages::plain());
        ws->add(doc);
        return doc;
    }
};

}

TEST_F(FileCommands, RevertAsksBeforeDroppingUnsavedEdits)
{
    const auto doc = openFile("r.txt", "en disco");
    write("r.txt", "cambiado afuera");
    ws->revert(*doc); // clean: no question
    EXPECT_EQ(doc->text(), "cambiado afuera");

    type(*doc, " y editado");
    {
        ScriptedAlerts script;
        script.answer(1);
        ws->revert(*doc);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].title, "¿Descartar los cambios de " + TestSupport::named("r.txt") + "?");
        EXPECT_EQ(script.asked()[0].message, "Se volverá a cargar la versión guardada en disco.");
        EXPECT_EQ(script.asked()[0].buttons, (QStringList{"Descartar", "Cancelar"}));
        EXPECT_EQ(script.asked()[0].style, Alerts::Style::warning);
    }
    EXPECT_EQ(doc->text(), "cambiado afuera y editado");
    EXPECT_TRUE(doc->isDirty());
    {
        ScriptedAlerts script;
        script.answer(0);
        ws->revert(*doc);
    }
    EXPECT_EQ(doc->text(), "cambiado afuera");
    EXPECT_FALSE(doc->isDirty());

    // A file that went away cannot be reverted to: the edits stay and the user is told.
    type(*doc, "!");
    QFile::remove(path("r.txt"));
    {
        ScriptedAlerts script;
        script.answer(0).answer(0);
        ws->revert(*doc);
        ASSERT_EQ(script.asked().size(), 2u);
        EXPECT_EQ(script.asked()[1].title, "No se pudo leer el archivo");
    }
    EXPECT_EQ(doc->text(), "cambiado afuera!");

    // Nor to a pipe in its place, which would block the read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("r.txt")).constData(), 0644), 0);
    for (const auto &command : {+[](Workspace &w, EditorDocument &d) { w.revert(d); },
                                +[](Workspace &w, EditorDocument &d) { w.reopen(d, TextEncodingOption::utf8()); }}) {
        ScriptedAlerts script;
        script.answer(0).answer(0);
        command(*ws, *doc);
        ASSERT_EQ(script.asked().size(), 2u);
        EXPECT_EQ(script.asked()[1].title, "No se pudo leer el archivo");
    }
    EXPECT_EQ(doc->text(), "cambiado afuera!");
    QFile::remove(path("r.txt"));

    // Nor to a file grown past the opening limit: opening's own message.
    {
        QFile big(path("r.txt"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(2 * qint64(209715200) + 1)); // sparse, past even a UTF-16 text within it
    }
    {
        ScriptedAlerts script;
        script.answer(0).answer(0);
        ws->revert(*doc);
        ASSERT_EQ(script.asked().size(), 2u);
        EXPECT_EQ(script.asked()[1].title, "Archivo demasiado grande");
        EXPECT_TRUE(script.asked()[1].message.startsWith(TestSupport::named("r.txt") + " pesa 400")) << script.asked()[1].message.toStdString();
    }
    EXPECT_EQ(doc->text(), "cambiado afuera!");
    QFile::remove(path("r.txt"));

    // A remote document asks the connection manager; untitled ones are left alone.
    int reloads = 0;
    FileServices::shared().reloadRemote = [&](EditorDocument &, const RemoteRef &ref, const std::optional<TextEncodingOption> &enc) {
        ++reloads;
        EXPECT_EQ(ref.path, "/www/r.txt");
        EXPECT_FALSE(enc);
    };
    const auto remote = remoteDocument("remoto");
    type(*remote, "!");
    {
        ScriptedAlerts script;
        script.answer(0);
        ws->revert(*remote);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].message, "Se volverá a descargar del servidor.");
    }
    EXPECT_EQ(reloads, 1);
    auto untitled = ws->newDocument("nada");
    ws->revert(*untitled);
    EXPECT_EQ(untitled->text(), "nada");
}


// A large file's «Recargar» and «Reabrir con codificación» read it on the open worker: the text
// lands on a later turn, and what kept it from landing is told then (keys typed meanwhile keep
// their text; a file gone meanwhile).
TEST_F(FileCommands, ReloadingALargeFileLandsLaterAndTellsWhatKeptIt)
{
    const auto version = [](char fill) {
        QByteArray bytes(DecodedFile::readAheadBytes, fill);
        for (qint64 i = 63; i < bytes.size(); i += 64)
            bytes[i] = '\n';
        bytes[0] = '\xe9'; // "é" in windows-1252, not UTF-8
        return bytes;
    };
    const auto doc = openFile("big.txt", version('a'));
    ASSERT_NE(doc, nullptr);
    const auto land = [&] {
        DecodedFile::openQueue().drain();
        flushEvents();
    };

    write("big.txt", version('b'));
    ws->revert(*doc);
    EXPECT_EQ(doc->text().at(1), u'a') << "nothing on the turn that asked";
    land();
    EXPECT_EQ(doc->text().at(1), u'b');
    EXPECT_FALSE(doc->isDirty());

    ws->reopen(*doc, TextEncodingOption::byID(QStringLiteral("windows-1252")));
    land();
    EXPECT_EQ(doc->encoding().id, "windows-1252");
    EXPECT_EQ(doc->text().at(0), u'é');

    // Typed while the file is read: the keys stay, and the user is told.
    write("big.txt", version('c'));
    type(*doc, "!");
    {
        ScriptedAlerts script;
        script.answer(0);
        ws->revert(*doc);
        ASSERT_EQ(script.asked().size(), 1u);
        type(*doc, "?");
        land();
    }
    EXPECT_TRUE(doc->text().endsWith("!?"));
    EXPECT_EQ(doc->text().at(1), u'b');
    ASSERT_TRUE(ws->toast());
    EXPECT_EQ(*ws->toast(), "No se recargó " + TestSupport::named("big.txt") + ": lo que escribiste mientras se leía sigue ahí. "
                            "Para descartarlo, elegí «Recargar» otra vez.");

    // The file gone before the worker reads it: told once the read answers.
    std::atomic<bool> go{false};
    DecodedFile::openQueue().async([&go] {
        while (!go)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    {
        ScriptedAlerts script;
        script.answer(0).answer(0);
        ws->revert(*doc);
        EXPECT_EQ(script.asked().size(), 1u);
        QFile::remove(path("big.txt"));
        go = true;
        land();
        ASSERT_EQ(script.asked().size(), 2u);
        EXPECT_EQ(script.asked()[1].title, "No se pudo leer el archivo");
        EXPECT_EQ(script.asked()[1].message, TestSupport::named(path("big.txt")) + " ya no está en el disco.");
    }
    EXPECT_TRUE(doc->text().endsWith("!?"));
}
TEST_F(FileCommands, ReopenWithAnotherEncodingAsksOnlyForDirtyFiles)
{
    const auto doc = openFile("latin.txt", "a\xf1o"); // guessed as windows-1252
    const TextEncodingOption latin1 = TextEncodingOption::byID("iso-8859-1");
    type(*doc, "s");
    {
        ScriptedAlerts script;
        script.answer(1);
        ws->reopen(*doc, latin1);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].title, "¿Volver a abrir con " + latin1.name + "?");
        EXPECT_EQ(script.asked()[0].message, "Se perderán los cambios sin guardar.");
        EXPECT_EQ(script.asked()[0].buttons, (QStringList{"Volver a abrir", "Cancelar"}));
    }
    EXPECT_EQ(doc->text(), "años");
    {
        ScriptedAlerts script;
        script.answer(0);
        ws->reopen(*doc, latin1);
    }
    EXPECT_EQ(doc->text(), "año");
    EXPECT_EQ(doc->encoding().id, "iso-8859-1");
    EXPECT_FALSE(doc->isDirty());

    // Remote: a dirty one is asked about like a local file, then downloaded with the encoding;
    // untitled: only the encoding changes.
    std::optional<TextEncodingOption> asked;
    FileServices::shared().reloadRemote = [&](EditorDocument &, const RemoteRef &, const std::optional<TextEncodingOption> &enc) {
        asked = enc;
    };
    const auto remote = remoteDocument("r");
    type(*remote, "!");
    for (const int answer : {1, 0}) {
        ScriptedAlerts script;
        script.answer(answer);
        ws->reopen(*remote, latin1);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].buttons, (QStringList{"Volver a abrir", "Cancelar"}));
        EXPECT_EQ(asked.has_value(), answer == 0);
    }
    EXPECT_EQ(asked, latin1);
    auto untitled = ws->newDocument("x");
    ws->reopen(*untitled, TextEncodingOption::byID("windows-1252"));
    EXPECT_EQ(untitled->encoding().id, "windows-1252");
    EXPECT_FALSE(untitled->isDirty());
}

TEST_F(FileCommands, ConvertAsksWhenCharactersWouldBeLost)
{
    struct Case {
        const char *encoding;
        int answer; // -1: no question expected
        bool converted;
    };
    const Case cases[] = {
        {"ascii", 1, false},
        {"ascii", 0, true},
        {"iso-8859-1", -1, true},
        {"utf-8", -1, true}, // the same encoding still counts as a change
    };
    // Here, and on a worker as a long text is checked: the same question, after the check.
    TestSupport::hereAndOnWorkers([&](bool onWorkers) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.encoding) + " " + std::to_string(c.answer));
            const auto doc = openFile("conv.txt", "ma\xc3\xb1" "ana");
            ASSERT_EQ(doc->encoding().id, "utf-8");
            const TextEncodingOption target = TextEncodingOption::byID(c.encoding);
            ScriptedAlerts script;
            if (c.answer >= 0)
                script.answer(c.answer);
            ws->convert(*doc, target);
            if (onWorkers) {
                EXPECT_EQ(doc->status(), "Comprobando la codificación…");
                EXPECT_TRUE(script.asked().empty());
                ASSERT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*doc); }));
            }
            if (c.answer >= 0) {
                ASSERT_EQ(script.asked().size(), 1u);
                EXPECT_EQ(script.asked()[0].title, "Hay caracteres que no existen en " + target.name);
                EXPECT_EQ(script.asked()[0].message, "Al guardar se reemplazarán por \"?\".");
                EXPECT_EQ(script.asked()[0].buttons, (QStringList{"Convertir igualmente", "Cancelar"}));
            }
            EXPECT_EQ(doc->encoding().id, c.converted ? QString(c.encoding) : QString("utf-8"));
            EXPECT_EQ(doc->isDirty(), c.converted);
            EXPECT_EQ(doc->text(), "mañana");
            ws->close(doc, nullptr, true);
        }
    });
    // A text checked a slice at a time: a character that ASCII lacks, past the first, is found.
    QByteArray lines;
    for (int i = 0; i < 200000; ++i)
        lines += "line\n";
    const auto doc = openFile("long.txt", lines + "ma\xc3\xb1" "ana");
    ScriptedAlerts script;
    script.answer(1);
    ws->convert(*doc, TextEncodingOption::byID("ascii"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*doc); }));
    EXPECT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(doc->encoding().id, "utf-8");
    ws->close(doc, nullptr, true);

    // Edited while it is checked: nothing is asked or changed, and the toast says so.
    const TestSupport::JobsOnWorkers onWorkers;
    const auto edited = openFile("edited.txt", "abc");
    ws->convert(*edited, TextEncodingOption::byID("ascii"));
    edited->storage().replace(TextRange(0, 0), QStringLiteral("\u00F1"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*edited); }));
    TestSupport::settle(100);
    EXPECT_EQ(edited->encoding().id, "utf-8");
    ASSERT_TRUE(ws->toast().has_value());
    EXPECT_EQ(*ws->toast(), "No se convirtió a " + TextEncodingOption::byID("ascii").name
                                + ": el documento cambió mientras se comprobaba.");
}

TEST_F(FileCommands, LineEndingChangesOnlyWhenDifferent)
{
    const auto doc = openFile("le.txt", "a\r\nb\r\n");
    ASSERT_EQ(doc->lineEnding(), LineEnding::crlf);
    ws->setLineEnding(*doc, LineEnding::crlf);
    EXPECT_FALSE(doc->isDirty());
    ws->setLineEnding(*doc, LineEnding::lf);
    EXPECT_TRUE(doc->isDirty());
    EXPECT_EQ(doc->text(), "a\nb\n");
    ASSERT_TRUE(ws->save(*doc));
    EXPECT_EQ(read(path("le.txt")), "a\nb\n");
}

TEST_F(FileCommands, RenameMovesTheFileAndDetectsTheLanguage)
{
    const auto doc = openFile("notes.txt", "print(1)\n");
    write("taken.txt", "ocupado");
    struct Case {
        const char *what;
        std::optional<QString> answer; // none: cancelled
        QString refusal;               // empty: taken, or nothing done
    };
    const Case cases[] = {
        {"cancelled", std::nullopt, {}},
        {"empty", QString(), {}},
        {"same name", QString("notes.txt"), {}},
        {"name taken", QString("taken.txt"), TestSupport::named("taken.txt") + " ya existe en esa carpeta."},
        {"a path, not a name", QString("../escape.txt"), "El nombre no puede contener «/» ni ser «.» o «..»."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedAlerts script;
        script.answer(c.answer ? 0 : 1, c.answer.value_or(QString()));
        if (!c.refusal.isEmpty())
            script.answer(1); // the question asked again, cancelled
        ws->renameFile(*doc);
        EXPECT_EQ(script.asked()[0].title, "Renombrar archivo");
        EXPECT_EQ(script.asked()[0].message, "Nuevo nombre:");
        EXPECT_EQ(script.asked()[0].fieldValue, "notes.txt");
        EXPECT_EQ(script.asked()[0].selectedLength, 5) << "the name without its extension";
        EXPECT_EQ(script.asked().size(), c.refusal.isEmpty() ? 1u : 2u);
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(script.asked()[1].title, "Renombrar archivo");
            EXPECT_EQ(script.asked()[1].fieldValue, *c.answer);
            EXPECT_EQ(script.asked()[1].refusal, c.refusal);
        }
        EXPECT_EQ(*doc->fileURL(), path("notes.txt"));
        EXPECT_EQ(read(path("notes.txt")), "print(1)\n");
        EXPECT_EQ(read(path("taken.txt")), "ocupado");
    }
    EXPECT_FALSE(QFile::exists(dir.path() + "/../escape.txt"));

    ScriptedAlerts script;
    script.answer(0, "script.py");
    ws->renameFile(*doc);
    EXPECT_EQ(*doc->fileURL(), path("script.py"));
    EXPECT_EQ(doc->language().id, "python");
    EXPECT_TRUE(doc->isWatching());
    EXPECT_FALSE(QFile::exists(path("notes.txt")));
    EXPECT_EQ(read(path("script.py")), "print(1)\n");
}

TEST_F(FileCommands, SaveACopyLeavesTheDocumentAsItIs)
{
    const auto doc = openFile("orig.txt", "uno\r\n");
    type(*doc, "dos");
    panels.saveAnswers = {path("copia.txt"), path("no-such-folder/c.txt")};
    ws->saveCopy(*doc);
    FileWrites::waitForWrites(); // written on the files' queue
    EXPECT_EQ(panels.saved[0].proposedName, "Copia de orig.txt");
    EXPECT_EQ(read(path("copia.txt")), "uno\r\ndos");
    EXPECT_EQ(*doc->fileURL(), path("orig.txt"));
    EXPECT_TRUE(doc->isDirty());
    EXPECT_EQ(read(path("orig.txt")), "uno\r\n");

    {
        // A place that cannot take the copy is said by its cause, and another place is offered.
        panels.saveAnswers.push_back(path("otra-copia.txt"));
        ScriptedAlerts script;
        script.answer(0);
        ws->saveCopy(*doc);
        FileWrites::waitForWrites();
        flushEvents(); // the failure is told on the main thread once known
        FileWrites::waitForWrites();
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].title, "La carpeta de " + TestSupport::named("c.txt") + " no existe");
        EXPECT_EQ(script.asked()[0].buttons, (QStringList{"Guardar como…", "Cancelar"}));
        EXPECT_EQ(read(path("otra-copia.txt")), "uno\r\ndos");
        EXPECT_TRUE(doc->isDirty());
    }

    // Text the encoding cannot hold is not written with losses.
    auto euro = ws->newDocument(QString::fromUtf8("€"));
    euro->setEncoding(TextEncodingOption::byID("iso-8859-1"));
    panels.saveAnswers = {path("euro.txt")};
    ScriptedAlerts script;
    script.answer(0);
    ws->saveCopy(*euro);
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].title, "No se pudo guardar la copia");
    EXPECT_FALSE(QFile::exists(path("euro.txt")));
}

// A copy saved over an existing file keeps what that file is, as a save does: its mode, its
// ACL and attributes, its other hard links (the same file, written in place).
TEST_F(FileCommands, SaveACopyOverAFileKeepsWhatTheFileIs)
{
    const auto doc = openFile("orig.txt", "nuevo\n");
    const QString target = write("destino.txt", "viejo"), other = path("otro-nombre.txt");
    const QByteArray name = QFile::encodeName(target);
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    // Owner rw, user 1234 rw, group r, mask rw, others none, as the kernel keeps an access ACL.
    QByteArray acl;
    const auto add = [&acl](quint16 tag, quint16 perm, quint32 id) {
        for (const quint32 v : {quint32(tag) | quint32(perm) << 16, id})
            for (int i = 0; i < 4; ++i)
                acl.append(char((v >> (8 * i)) & 0xff));
    };
    acl.append(QByteArray("\x02\0\0\0", 4));
    add(0x01, 6, quint32(-1));
    add(0x02, 6, 1234);
    add(0x04, 4, quint32(-1));
    add(0x10, 6, quint32(-1));
    add(0x20, 0, quint32(-1));
    ASSERT_EQ(::setxattr(name.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0), 0);
    ASSERT_EQ(::setxattr(name.constData(), "user.etiqueta", "azul", 4, 0), 0);
    ASSERT_EQ(::link(name.constData(), QFile::encodeName(other).constData()), 0);
    const auto attribute = [&name](const char *key) {
        char value[256];
        const ssize_t n = ::getxattr(name.constData(), key, value, sizeof value);
        return n < 0 ? QByteArray("<none>") : QByteArray(value, n);
    };
    struct stat before {}, after {};
    ASSERT_EQ(::stat(name.constData(), &before), 0);
    const QByteArray aclBefore = attribute("system.posix_acl_access");

    panels.saveAnswers = {target};
    ws->saveCopy(*doc);
    FileWrites::waitForWrites();
    EXPECT_EQ(read(target), "nuevo\n");
    EXPECT_EQ(read(other), "nuevo\n");
    ASSERT_EQ(::stat(name.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, nlink_t(2));
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(attribute("system.posix_acl_access"), aclBefore);
    EXPECT_EQ(attribute("user.etiqueta"), "azul");
}

TEST_F(FileCommands, CopyPathRevealAndPrint)
{
    const auto local = openFile("p.txt", "texto");
    const auto remote = remoteDocument("r");
    auto untitled = ws->newDocument("u");
    QClipboard *clipboard = QGuiApplication::clipboard();

    ws->copyPath(*local);
    EXPECT_EQ(clipboard->text(), path("p.txt"));
    ws->copyPath(*remote);
    EXPECT_EQ(clipboard->text(), "/www/r.txt");
    // An untitled document has no path: a beep, and the clipboard keeps what it held.
    const int beeps = Beep::count();
    ws->copyPath(*untitled);
    EXPECT_EQ(clipboard->text(), "/www/r.txt");
    EXPECT_EQ(Beep::count(), beeps + 1);

    ws->revealInFinder(*untitled);
    ws->revealInFinder(*local);
    EXPECT_EQ(panels.revealed, QStringList{path("p.txt")});

    // Printing takes the document's text, also for a tab whose editor was never made.
    auto bare = makeWorkspace();
    bare->printDocument(*local);
    ASSERT_EQ(panels.printed.size(), 1u);
    EXPECT_EQ(panels.printed[0], (std::pair<QString, QString>{"p.txt", "texto"}));
}
