// Every message that quotes a file's name or path (opening, reading, saving, discarding,
// renaming, deleting, copying, the recovery of an interrupted save or of a session's backups)
// keeps the name on one line: a name with a line feed cannot write a line of its own that
// reads as the program's words.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "FilesFixture.h"
#include "Editor/EditorDocument.h"
#include "Platform/LiteralText.h"
#include "Workspace/Alerts.h"
#include "Workspace/FileExplorer.h"
#include "Workspace/InterruptedSaves.h"
#include "Workspace/Session.h"
#include "Workspace/Workspace.h"
#include "support/CutShortWrites.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

using namespace FilesTesting;

namespace {

// Stands in for the window around the explorer: only the root folders can be set, while opening
// and relocating do nothing, so explorer actions reach no document of the workspace.
class Host : public FileExplorerHost
{
public:
    QStringList folders;
    QStringList projectFolders() const override { return folders; }
    void openDocument(const QString &) override {}
    QStringList localDocumentPaths() const override { return {}; }
    void relocateDocument(const QString &, const QString &) override {}
};

class MessageNames : public FilesFixture
{
};

// What a dialog shows of a request, its title's lines then its text's.
QStringList shownLines(const Alerts::Request &r)
{
    // Each part is split only after LiteralText has processed it, so a line feed that survives
    // becomes an entry of its own. An empty part still adds one empty entry.
    return LiteralText::message(r.title).split('\n') + LiteralText::message(r.message).split('\n')
        + LiteralText::message(r.refusal).split('\n');
}

}

// Each case provokes an alert, and the text of the last one recorded is checked twice: the name
// must appear in its one-line form, and no line may begin with the tail of a name.
TEST_F(MessageNames, ANameNeverWritesALineOfItsOwn)
{
    // The line a name would write, and the name as every message must show it.
    const QString spoof = "nombre\nSe guardó bien.txt";
    // A visible symbol takes the line feed's place: "nombre", U+240A, "Se guardó bien.txt", all on
    // one line.
    const QString shown = "nombre\u240ASe guardó bien.txt";
    const QString fromUri = "a\r\nb.txt"; // a dropped file: URI's a%0D%0Ab.txt
    const QString target = path(spoof);
    Host host;
    host.folders = {dir.path()};
    FileExplorer explorer(store, prefs, false);
    explorer.setHost(&host);
    const auto explorerNode = [&](const QString &name) {
        // Reloaded on every lookup, since the cases write their files just before asking for a
        // row. An empty name finds the root folder.
        explorer.reloadRoots();
        for (const FileNodePtr &n : explorer.rows())
            if (n->path() == (name.isEmpty() ? dir.path() : path(name)))
                return n;
        ADD_FAILURE() << "no row for " << name.toStdString();
        return FileNodePtr();
    };
    const auto dirtyDocument = [&](const QString &file) {
        write(file, "viejo\n");
        auto doc = ws->open(path(file));
        EXPECT_TRUE(doc);
        // Typing after the open makes the text differ from the file, which is what brings up the
        // discard and save questions.
        type(*doc, "nuevo");
        return doc;
    };
    // A session naming the spoof, edited, whose backup holds `backup`, restored by a new window.
    const auto restoreWithBackup = [&](const QByteArray &backup) {
        write(spoof, "viejo\n");
        SessionData::Doc entry;
        // One id ties together the session's entry, its pane and the backup's file name.
        entry.id = QUuid::createUuid();
        entry.kind = "local";
        entry.path = target;
        entry.language = "plain";
        entry.encoding = "utf-8";
        entry.lineEnding = "lf";
        entry.dirty = true;
        SessionData session;
        session.docs = {entry};
        session.panes = {{{entry.id}, entry.id}};
        QFile file(SessionData::filePath());
        // A failed ASSERT leaves only this lambda, not the test, and needs a function returning
        // void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(session.toJson());
        file.close();
        QFile copy(Workspace::backupPath(entry.id));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Written as raw bytes, so a case can pass 0xFF, which no UTF-8 text contains.
        copy.write(backup);
        copy.close();
        auto restored = makeWorkspace();
        restored->restoreSession();
        // Events queued by the restore run while the restored workspace still exists.
        TestSupport::flushEvents();
        restored.reset();
        clearSupportFolder();
    };
    // Declared before the cases because one of them waits on its size.
    std::vector<Alerts::Request> asked;
    struct Case {
        const char *what;
        // Button index and field text for each request, used in order.
        QList<std::pair<int, QString>> answers; // the last request is looked at
        std::function<void()> act;
        QString name = {};               // as shown; empty: the spoof
    };
    const Case cases[] = {
        {"open: a dropped file that does not exist", {{0, {}}}, [&] { ws->open(path(fromUri)); }, "a\u240D\u240Ab.txt"},
        {"open: not a regular file", {{0, {}}}, [&] {
             // A FIFO exists under the name but is not a regular file.
             ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
             ws->open(target);
             QFile::remove(target);
         }},
        {"read: too large", {{0, {}}}, [&] {
             write(spoof, QByteArray(64, 'x'));
             DocumentLimit limit(16);
             ws->open(target);
         }},
        {"read: gone before it is read again", {{0, {}}, {0, {}}}, [&] {
             auto doc = dirtyDocument(spoof);
             // Removed once the document is open: the first request is answered with button 0, and
             // the second comes when the file cannot be read again.
             QFile::remove(target);
             ws->revert(*doc);
             EXPECT_TRUE(TestSupport::waitUntil([&] { return asked.size() == 2; }));
         }},
        {"save: a part of the path is no folder", {{0, {}}}, [&] {
             auto doc = dirtyDocument("plano.txt");
             // "plano.txt" is a file, so nothing can be saved beneath it.
             ws->writeLocal(*doc, path("plano.txt/") + spoof);
         }},
        {"save: changed on disk", {{1, {}}}, [&] {
             auto doc = dirtyDocument(spoof);
             write(spoof, "de otro programa\n");
             doc->checkExternalChange();
             ws->save(*doc);
         }},
        {"discard: revert", {{1, {}}}, [&] { ws->revert(*dirtyDocument(spoof)); }},
        {"close: the save question", {{2, {}}}, [&] { ws->close(dirtyDocument(spoof)); }},
        {"rename: a name taken", {{0, spoof}, {1, {}}}, [&] {
             // The name must already be taken: the first answer enters the spoof as the new name,
             // and the collision raises the second request.
             write(spoof, "");
             ws->renameFile(*dirtyDocument("otro.txt"));
         }},
        {"delete: to the trash", {{1, {}}}, [&] {
             write(spoof, "");
             explorer.trash(explorerNode(spoof));
         }},
        {"copy: a name taken", {{0, {}}}, [&] {
             write(spoof, "");
             // The same name in a subfolder gives the copy into the root something to collide
             // with.
             QDir().mkpath(path("afuera"));
             write("afuera/" + spoof, "");
             explorer.copyInto({path("afuera/") + spoof}, explorerNode(""));
         }},
        {"recovery: an interrupted save", {}, [&] {
             const QString copies = EditorDocument::inPlaceCopiesFolder();
             QDir(copies).removeRecursively();
             write(spoof, QByteArray(4096, 'v'));
             // link() fails if the new name exists. The hard link gives the target a second name,
             // which replacing the file by a rename would split off.
             QFile::remove(path("enlace.txt"));
             ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(path("enlace.txt")).constData()), 0);
             TestSupport::cutInPlace(target, QByteArray(8192, 'n'), copies, 4096);
             InterruptedSaves::settle(*ws);
             QDir(copies).removeRecursively();
         }},
        {"recovery: a backup that is not UTF-8, set aside", {}, [&] { restoreWithBackup("mal\xff"); }},
        {"recovery: a backup past the limit, kept", {}, [&] {
             DocumentLimit limit(100);
             restoreWithBackup(QByteArray(301, 'a'));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        asked.clear();
        // Copied because the case is const and the responder consumes the list.
        QList<std::pair<int, QString>> answers = c.answers;
        Alerts::setResponder([&](const Alerts::Request &r) {
            asked.push_back(r);
            // Once the answers run out, the last button is pressed: index 2 of three.
            const auto [button, field] = answers.isEmpty() ? std::pair<int, QString>{int(r.buttons.size()) - 1, {}} : answers.takeFirst();
            return Alerts::Response{button, field, false};
        });
        c.act();
        // Replaces the responder before `answers`, which it holds by reference, goes out of scope.
        TestSupport::installFailingAlertResponder();
        // back() on an empty vector is undefined; here a failure ends the whole test, skipping the
        // later cases.
        ASSERT_FALSE(asked.empty());
        const QStringList lines = shownLines(asked.back());
        const QString name = c.name.isEmpty() ? shown : c.name;
        EXPECT_TRUE(lines.join('\n').contains(LiteralText::isolated(name)) || lines.join('\n').contains(LiteralText::isolated(path(name))))
            << lines.join(" | ").toStdString();
        for (const QString &line : lines)
            EXPECT_FALSE(line.startsWith("Se guardó") || line.startsWith("b.txt")) << lines.join(" | ").toStdString();
        // Marked saved so that closing has no unsaved edits to ask about.
        for (const auto &doc : ws->documents())
            doc->markSaved();
        ws->closeAll();
        // The next case needs the name free: mkfifo, for one, fails on an existing file.
        QFile::remove(target);
    }
}
