// The session file's shape, the round trip through a new workspace, the restore rules per
// kind of document, unsaved text surviving a crash at any point between writes, and the user
// told when backups or the session cannot be written.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <climits>
#include <functional>
#include <future>
#include <tuple>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FilesFixture.h"
#include "Editor/DecodedFile.h"
#include "Platform/AvailableMemory.h"
#include "Platform/MainQueue.h"
#include "Platform/SerialQueue.h"
#include "Settings/AppPaths.h"
#include "Syntax/LineIndex.h"
#include "Workspace/SessionWriter.h"
#include "support/TestEnvironment.h"
#include "support/Unprivileged.h"

using namespace FilesTesting;
using TestSupport::ScriptedAlerts;

namespace {

// The session writer's writes fail with the errno set here: a full disk, a refused folder.
struct WriteFaults {
    WriteFaults()
    {
        SessionWriter::setWriteFault([this, session = SessionData::filePath()](const QString &path) {
            return path == session ? sessionError.load() : backupError.load();
        });
    }
    ~WriteFaults() { SessionWriter::setWriteFault(nullptr); }
    std::atomic<int> backupError{0};
    std::atomic<int> sessionError{0};
};

class SessionTest : public FilesFixture
{
protected:
    // What the user was told of writes that failed (the error lines of the output panel).
    static QStringList told(const Workspace &w)
    {
        QStringList out;
        for (const OutputLine &line : w.output())
            if (line.isError && line.text.startsWith("No se pud"))
                out << line.text;
        return out;
    }
    static void writeSession(const SessionData &session)
    {
        QFile file(SessionData::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(session.toJson());
    }
    static void writeBackup(const QUuid &id, const QByteArray &text)
    {
        QFile file(Workspace::backupPath(id));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    static SessionData baseSession()
    {
        SessionData s;
        s.sidebarWidth = 250;
        s.bottomHeight = 220;
        return s;
    }
    static SessionData::Doc entry(const QString &kind, const std::optional<QString> &path, bool dirty,
                                  const QString &encoding = "utf-8")
    {
        SessionData::Doc d;
        d.id = QUuid::createUuid();
        d.kind = kind;
        d.path = path;
        d.language = "plain";
        d.encoding = encoding;
        d.lineEnding = "lf";
        d.dirty = dirty;
        return d;
    }
    // A new workspace restoring what is on disk, its deferred steps run.
    std::unique_ptr<Workspace> restored()
    {
        auto w = makeWorkspace();
        w->restoreSession();
        flushEvents();
        return w;
    }
    static QStringList texts(const Workspace &w)
    {
        QStringList out;
        for (const auto &d : w.documents())
            out << d->text();
        return out;
    }
};

}

TEST_F(SessionTest, FileShapeIsCompactWithUpperCaseIdsAndNoNulls)
{
    SessionData s = baseSession();
    auto untitled = entry("untitled", std::nullopt, true);
    untitled.bookmarks = QList<qint64>{};
    untitled.untitledNumber = 2;
    auto remote = entry("remote", "/www/a.php", false);
    remote.siteID = QUuid::createUuid();
    remote.remoteStamp = EditorDocument::RemoteStamp{4, 1700000000123};
    auto timeless = entry("remote", "/www/b.php", false);
    timeless.siteID = remote.siteID;
    timeless.remoteStamp = EditorDocument::RemoteStamp{0, std::nullopt};
    auto gone = entry("local", "/home/u/p/a.json", true);
    gone.fileGone = true;
    // Past what a JSON number holds exactly: a time in nanoseconds, a 64-bit inode.
    gone.fileStamp = SafeFile::Stamp{12, 1734567890123456789, 2049, 18446744073709551615ull};
    s.docs = {untitled, remote, timeless, gone};
    s.panes = {{{untitled.id, remote.id}, untitled.id}, {{remote.id}, std::nullopt}};
    s.folders = {"/home/u/p"};
    s.bottom = "output";
    const QByteArray json = s.toJson();
    EXPECT_FALSE(json.contains('\n'));
    EXPECT_FALSE(json.contains("null"));
    EXPECT_TRUE(json.contains(SessionData::uuidText(untitled.id).toUtf8()));
    EXPECT_EQ(SessionData::uuidText(untitled.id), untitled.id.toString(QUuid::WithoutBraces).toUpper());
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    EXPECT_FALSE(root.contains("sidebar"));
    EXPECT_EQ(root["bottom"].toString(), "output");
    const QJsonObject first = root["docs"].toArray()[0].toObject();
    EXPECT_FALSE(first.contains("path"));
    EXPECT_FALSE(first.contains("siteID"));
    EXPECT_TRUE(first["bookmarks"].isArray());
    EXPECT_FALSE(first.contains("remoteStamp"));
    EXPECT_EQ(root["docs"].toArray()[1].toObject()["remoteStamp"].toObject(),
              (QJsonObject{{"size", 4}, {"modified", 1700000000123.0}}));
    EXPECT_EQ(root["docs"].toArray()[2].toObject()["remoteStamp"].toObject(), (QJsonObject{{"size", 0}}));
    EXPECT_FALSE(first.contains("fileGone"));
    EXPECT_EQ(root["docs"].toArray()[3].toObject()["fileGone"], QJsonValue(true));
    EXPECT_FALSE(first.contains("fileStamp"));
    EXPECT_EQ(root["docs"].toArray()[3].toObject()["fileStamp"].toObject(),
              (QJsonObject{{"size", 12}, {"modified", "1734567890123456789"}, {"device", "2049"},
                           {"inode", "18446744073709551615"}}));
    EXPECT_FALSE(root["panes"].toArray()[1].toObject().contains("active"));
    EXPECT_EQ(SessionData::fromJson(json), s);
}

TEST_F(SessionTest, MalformedFilesAreUnreadableAsAWhole)
{
    const QByteArray good = baseSession().toJson();
    ASSERT_TRUE(SessionData::fromJson(good));
    const QByteArray doc = R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","kind":"local","language":"plain",)"
                           R"("encoding":"utf-8","lineEnding":"lf","selection":0,"scrollLine":0,"dirty":false})";
    const auto withDoc = [&](QByteArray d) {
        return R"({"docs":[)" + d + R"(],"panes":[],"activePane":0,"folders":[],"sidebarWidth":1,"bottomHeight":1,"splitVertical":true})";
    };
    // Written before documents kept a vanished file's state: an ordinary entry.
    const auto older = SessionData::fromJson(withDoc(doc));
    ASSERT_TRUE(older);
    EXPECT_FALSE(older->docs[0].fileGone);
    EXPECT_FALSE(older->docs[0].fileStamp);
    const auto stamped = [&](const QByteArray &stamp) {
        return withDoc(QByteArray(doc).replace(R"("scrollLine":0,)", R"("scrollLine":0,"fileStamp":)" + stamp + ","));
    };
    const auto unknown = SessionData::fromJson(stamped(R"({"size":-1,"modified":"-5","device":"0","inode":"0"})"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->docs[0].fileStamp, (SafeFile::Stamp{-1, -5, 0, 0}));
    const QByteArray cases[] = {
        "",
        "[]",
        R"({"docs":[],"panes":[],"activePane":0,"folders":[],"sidebarWidth":1,"bottomHeight":1})",
        R"({"docs":[],"panes":[],"activePane":"0","folders":[],"sidebarWidth":1,"bottomHeight":1,"splitVertical":true})",
        R"({"docs":[],"panes":[],"activePane":0.5,"folders":[],"sidebarWidth":1,"bottomHeight":1,"splitVertical":true})",
        R"({"docs":[],"panes":[],"activePane":0,"folders":[1],"sidebarWidth":1,"bottomHeight":1,"splitVertical":true})",
        R"({"docs":[],"panes":[],"activePane":0,"folders":[],"sidebar":null,"sidebarWidth":1,"bottomHeight":1,"splitVertical":true})",
        R"({"docs":[],"panes":[{"tabs":["no-uuid"]}],"activePane":0,"folders":[],"sidebarWidth":1,"bottomHeight":1,"splitVertical":true})",
        withDoc(QByteArray(doc).replace(R"("dirty":false)", R"("dirty":0)")),
        withDoc(QByteArray(doc).replace(R"("kind":"local",)", "")),
        withDoc(QByteArray(doc).replace(R"("scrollLine":0,)", R"("scrollLine":0,"bookmarks":[1,"2"],)")),
        withDoc(QByteArray(doc).replace(R"("scrollLine":0,)", R"("scrollLine":0,"remoteStamp":{"modified":1},)")),
        withDoc(QByteArray(doc).replace(R"("scrollLine":0,)", R"("scrollLine":0,"remoteStamp":{"size":-1},)")),
        withDoc(QByteArray(doc).replace(R"("scrollLine":0,)", R"("scrollLine":0,"remoteStamp":4,)")),
        withDoc(QByteArray(doc).replace(R"("dirty":false)", R"("dirty":true,"fileGone":1)")),
        stamped("4"),
        stamped(R"({"modified":"1","device":"1","inode":"1"})"),
        stamped(R"({"size":-2,"modified":"1","device":"1","inode":"1"})"),
        stamped(R"({"size":1,"modified":1,"device":"1","inode":"1"})"),
        stamped(R"({"size":1,"modified":"1","device":"-1","inode":"1"})"),
        stamped(R"({"size":1,"modified":"1","device":"1","inode":"18446744073709551616"})"),
        stamped(R"({"size":1,"modified":"1.5","device":"1","inode":"1"})"),
        stamped(R"({"size":1,"modified":"","device":"1","inode":"1"})"),
        stamped(R"({"size":1,"modified":" 1","device":"1","inode":"1"})"),
    };
    for (const QByteArray &c : cases)
        EXPECT_FALSE(SessionData::fromJson(c)) << c.toStdString();
}

TEST_F(SessionTest, RoundTripBringsBackDocumentsPanesLayoutAndCarets)
{
    QDir().mkpath(path("proj"));
    ws->addProjectFolder(path("proj"));
    const QString aPath = write("proj/a.txt", "uno\ndos\ntres\n");
    const QString bPath = write("proj/b.php", "<?php\n");
    const auto a = ws->open(aPath);
    flushEvents(); // shown a turn: a tab replaced in the same turn gets no editor
    const auto b = ws->open(bPath);
    auto untitled = ws->newDocument("borrador");
    untitled->setUntitledNumber(4);
    ws->newDocument(); // empty: not kept
    type(*a, "cuatro");
    a->setBookmarks({0, 2});
    Pane *second = ws->otherPane(true);
    ws->add(b, second, true);
    flushEvents();
    ASSERT_NE(editor(*a, *ws->panes()[0]), nullptr);
    editor(*a, *ws->panes()[0])->link.selection = TextRange(5, 3);
    editor(*a, *ws->panes()[0])->top = 2;
    ws->setSidebarMode(SidebarMode::git);
    ws->setSidebarWidth(321);
    ws->setBottomPanel(BottomPanel::terminal);
    ws->setBottomHeight(150);
    ws->setSplitVertical(false);
    ws->activate(a);
    flushEvents();
    ws->saveSessionNow();

    auto w = restored();
    ASSERT_EQ(w->documents().size(), 3u);
    EXPECT_EQ(texts(*w), (QStringList{"uno\ndos\ntres\ncuatro", "<?php\n", "borrador"}));
    const auto &ra = w->documents()[0];
    EXPECT_EQ(*ra->fileURL(), aPath);
    EXPECT_TRUE(ra->isDirty());
    EXPECT_EQ(ra->bookmarks(), (QSet<qint64>{0, 2}));
    EXPECT_EQ(w->documents()[1]->language().id, "php");
    EXPECT_FALSE(w->documents()[1]->isDirty());
    EXPECT_EQ(w->documents()[2]->untitledNumber(), 4);
    EXPECT_GE(w->untitledCounter(), 4);

    ASSERT_EQ(w->panes().size(), 2u);
    const Pane &p0 = *w->panes()[0];
    const Pane &p1 = *w->panes()[1];
    EXPECT_EQ(p0.tabs().size(), 3); // a, b, the untitled one
    EXPECT_EQ(p1.tabs(), QList<QUuid>{w->documents()[1]->id()});
    EXPECT_EQ(w->activePaneID(), p0.id());
    EXPECT_EQ(p0.activeID(), ra->id());
    EXPECT_EQ(w->projectFolders(), QStringList{path("proj")});
    EXPECT_EQ(w->sidebarMode(), SidebarMode::git);
    EXPECT_EQ(w->sidebarWidth(), 321);
    EXPECT_EQ(w->bottomPanel(), BottomPanel::terminal);
    EXPECT_EQ(w->bottomHeight(), 150);
    EXPECT_FALSE(w->splitVertical());

    FakeEditor *e = editor(*ra, p0, w.get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->link.selection, TextRange(5, 0)); // only the start of a selection is kept
    EXPECT_EQ(e->top, 2);
}

TEST_F(SessionTest, CaretAndScrollAreClampedToTheText)
{
    const QString file = write("c.txt", "ab\ncd");
    SessionData s = baseSession();
    auto d = entry("local", file, false);
    d.selection = 99;
    d.scrollLine = 40;
    s.docs = {d};
    s.panes = {{{d.id}, d.id}};
    writeSession(s);
    auto w = restored();
    ASSERT_EQ(w->documents().size(), 1u);
    FakeEditor *e = editor(*w->documents()[0], w->activePane(), w.get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->link.selection, TextRange(5, 0));
    EXPECT_EQ(e->top, 1);
}

TEST_F(SessionTest, UnsavedTextSurvivesACrashBetweenBackupAndSessionWrite)
{
    const QString file = write("notas.txt", "guardado");
    const auto doc = ws->open(file);
    flushEvents();
    ws->saveSessionNow(); // the session says: clean
    const QByteArray cleanSession = read(SessionData::filePath());

    type(*doc, " y sin guardar");
    ws->writeBackups(); // what the backup timer does 3 s after the edit
    ws->waitForSessionWrites();
    ASSERT_EQ(backupFiles(), QStringList{SessionData::uuidText(doc->id()) + ".txt"});
    // The crash: the session on disk is the one written while the document was clean.
    QFile::remove(SessionData::filePath());
    QFile session(SessionData::filePath());
    ASSERT_TRUE(session.open(QIODevice::WriteOnly));
    session.write(cleanSession);
    session.close();
    ws.reset();

    auto first = restored();
    ASSERT_EQ(first->documents().size(), 1u);
    EXPECT_EQ(first->documents()[0]->text(), "guardado y sin guardar");
    EXPECT_TRUE(first->documents()[0]->isDirty());
    EXPECT_EQ(read(file), "guardado");

    // Crashing again before anything new is written still finds the backup.
    first.reset();
    auto second = restored();
    ASSERT_EQ(second->documents().size(), 1u);
    EXPECT_EQ(second->documents()[0]->text(), "guardado y sin guardar");

    // Once the new session and its backup are on disk, the old backup goes.
    second->saveSessionNow();
    EXPECT_EQ(backupFiles(), QStringList{SessionData::uuidText(second->documents()[0]->id()) + ".txt"});
    second.reset();
    auto third = restored();
    ASSERT_EQ(third->documents().size(), 1u);
    EXPECT_EQ(third->documents()[0]->text(), "guardado y sin guardar");
}

// A file another program removed while its text stood unedited stays removed across a restart:
// the saves the user did not ask for still pass it over. An edit, or a file at its path again
// (before the launch or after it), ends that state as it does without the restart.
TEST_F(SessionTest, AFileRemovedElsewhereStaysRemovedAfterARestart)
{
    prefs.set_autoSave(true);
    const QByteArray text = "{}\n";
    const QString file = path("a.json");
    // A session written while the document of a removed file stood unedited.
    const auto quitWithTheFileRemoved = [&] {
        clearSupportFolder();
        write("a.json", text);
        auto w = makeWorkspace();
        const auto doc = w->open(file);
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return doc->fileGoneUnedited(); }));
        w->saveSessionNow();
    };
    const auto implicitSaves = [](Workspace &w, EditorDocument &d) {
        w.documentDidEdit(d);
        w.autosaveWork().fire();
        w.saveAllImplicitly();
    };
    const auto onlyDoc = [](Workspace &w) -> EditorDocument & {
        EXPECT_EQ(w.documents().size(), 1u);
        return *w.documents().at(0);
    };

    quitWithTheFileRemoved();
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch);
        auto w = restored();
        EditorDocument &d = onlyDoc(*w);
        EXPECT_TRUE(d.fileGoneUnedited());
        implicitSaves(*w, d);
        EXPECT_FALSE(QFile::exists(file));
        w->saveSessionNow(); // the next session keeps the state
    }

    const std::optional<QByteArray> none;
    const struct {
        const char *name;
        std::optional<QByteArray> atLaunch; // the file at its path when the program starts
        std::function<void(EditorDocument &)> then;
        std::optional<QByteArray> onDisk;   // after the saves the user did not ask for
        bool dirty;
        bool banner;
    } cases[] = {
        {"left alone", none, [](EditorDocument &) {}, none, true, false},
        {"edited", none, [](EditorDocument &d) { type(d, "x"); }, text + "x", false, false},
        {"back with its text", none,
         [&](EditorDocument &d) {
             write("a.json", text);
             EXPECT_TRUE(TestSupport::waitUntil([&] { return !d.isDirty(); }));
         },
         text, false, false},
        {"back with other text", none,
         [&](EditorDocument &d) {
             write("a.json", "otro");
             EXPECT_TRUE(TestSupport::waitUntil([&] { return d.externalChange(); }));
         },
         "otro", true, true},
        {"back at launch with its text", text, [](EditorDocument &) {}, text, false, false},
        {"back at launch with other text", "otro", [](EditorDocument &) {}, "otro", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        quitWithTheFileRemoved();
        if (c.atLaunch)
            write("a.json", *c.atLaunch);
        auto w = restored();
        EditorDocument &d = onlyDoc(*w);
        EXPECT_EQ(d.text(), QString::fromUtf8(text));
        c.then(d);
        implicitSaves(*w, d);
        EXPECT_EQ(read(file), c.onDisk.value_or("<unreadable>"));
        EXPECT_EQ(d.isDirty(), c.dirty);
        EXPECT_EQ(d.externalChange(), c.banner);
    }
}

// A restored tab's text stems from its file as it stood when the session was written: what
// another program did to the file while the program was closed is told at once (the banner) and
// asked about at the save, as a change made while it runs is; what left the file's version as it
// was is neither.
TEST_F(SessionTest, AChangeMadeWhileClosedIsToldAndAskedAboutAfterTheRestore)
{
    const QByteArray original = "uno\n";
    const QString file = path("f.txt");
    const QByteArray fileName = QFile::encodeName(file);
    const auto append = [&] {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        f.write("línea de otro programa\n");
    };
    // The session's stamp rewritten: its device, or none as an older session has.
    const auto editSession = [](const std::function<void(QJsonObject &)> &edit) {
        QFile f(SessionData::filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
        f.close();
        QJsonArray docs = root["docs"].toArray();
        QJsonObject doc = docs[0].toObject();
        ASSERT_TRUE(doc.contains("fileStamp"));
        edit(doc);
        docs[0] = doc;
        root["docs"] = docs;
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QJsonDocument(root).toJson());
    };
    const struct {
        const char *name;
        std::function<void()> meanwhile;
        bool changed;
        QByteArray otherProgramsBytes; // what the file holds when the save is refused
    } cases[] = {
        {"left alone", [] {}, false, {}},
        {"appended to", append, true, original + "línea de otro programa\n"},
        {"replaced by a rename",
         [&] {
             write("f.txt.new", "de git\n");
             ASSERT_EQ(::rename(QFile::encodeName(path("f.txt.new")).constData(), fileName.constData()), 0);
         },
         true, "de git\n"},
        {"rewritten at its size, a later time",
         [&] {
             write("f.txt", "UNO\n");
             const timespec times[2] = {{0, UTIME_OMIT}, {2000000000, 0}};
             ASSERT_EQ(::utimensat(AT_FDCWD, fileName.constData(), times, 0), 0);
         },
         true, "UNO\n"},
        {"given a second name",
         [&] { ASSERT_EQ(::link(fileName.constData(), QFile::encodeName(path("g.txt")).constData()), 0); }, false, {}},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(file)); }, false, {}},
        {"on a disk mounted again under another device number",
         [&] { editSession([](QJsonObject &doc) {
             QJsonObject stamp = doc["fileStamp"].toObject();
             stamp["device"] = QString::number(stamp["device"].toString().toULongLong() + 1);
             doc["fileStamp"] = stamp;
         }); },
         false, {}},
        {"named by an older session, left alone", [&] { editSession([](QJsonObject &doc) { doc.remove("fileStamp"); }); },
         false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clearSupportFolder();
        QFile::remove(path("g.txt"));
        write("f.txt", original);
        QString typed;
        {
            auto w = makeWorkspace();
            const auto doc = w->open(file);
            ASSERT_NE(doc, nullptr);
            type(*doc, "dos\n");
            typed = doc->text();
            // The backup and the session on disk; then the program ends without a word.
            w->saveSessionNow();
        }
        c.meanwhile();

        auto w = restored();
        ASSERT_EQ(w->documents().size(), 1u);
        EditorDocument &d = *w->documents()[0];
        EXPECT_EQ(d.text(), typed);
        EXPECT_TRUE(d.isDirty());
        EXPECT_EQ(d.externalChange(), c.changed);

        ScriptedAlerts alerts;
        if (c.changed) {
            alerts.answer(1); // «Cancelar»: the other program's version stays
            EXPECT_FALSE(w->save(d));
            ASSERT_EQ(alerts.asked().size(), 1u);
            EXPECT_TRUE(alerts.asked()[0].title.contains("f.txt")) << alerts.asked()[0].title.toStdString();
            EXPECT_TRUE(alerts.asked()[0].title.endsWith(" cambió en disco")) << alerts.asked()[0].title.toStdString();
            EXPECT_EQ(read(file), c.otherProgramsBytes);
            EXPECT_TRUE(d.isDirty());
            alerts.answer(0); // «Sobrescribir»
        }
        EXPECT_TRUE(w->save(d));
        EXPECT_EQ(alerts.remaining(), 0);
        EXPECT_EQ(alerts.asked().size(), c.changed ? 2u : 0u);
        EXPECT_EQ(read(file), typed.toUtf8());
        EXPECT_FALSE(d.isDirty());
        EXPECT_FALSE(d.externalChange());
    }
}

TEST_F(SessionTest, BackupsFollowTheDocumentsState)
{
    const QString file = write("f.txt", "x");
    const auto doc = ws->open(file);
    auto untitled = ws->newDocument("nota");
    auto blank = ws->newDocument();
    ws->writeBackups();
    ws->waitForSessionWrites();
    EXPECT_EQ(backupFiles(), QStringList{SessionData::uuidText(untitled->id()) + ".txt"});
    type(*doc, "y");
    ws->writeBackups();
    ws->waitForSessionWrites();
    EXPECT_EQ(backupFiles().size(), 2);
    EXPECT_EQ(read(Workspace::backupPath(doc->id())), "xy");
    ASSERT_TRUE(ws->save(*doc)); // a save removes the backup of the now clean text
    ws->waitForSessionWrites();
    EXPECT_EQ(backupFiles(), QStringList{SessionData::uuidText(untitled->id()) + ".txt"});
    (void)blank;
}

TEST_F(SessionTest, RestoreRulesPerKindOfDocument)
{
    const QString same = write("same.txt", "igual");
    const QString differs = write("differs.txt", "en disco");
    const QString cleanGone = path("clean-gone.txt");
    const QString dirtyGone = path("dirty-gone.txt");
    const QString plain = write("plain.txt", "simple");

    SessionData s = baseSession();
    auto dSame = entry("local", same, false);            // stale backup equal to the file
    auto dDiffers = entry("local", differs, false);      // backup newer than the session
    auto dCleanGone = entry("local", cleanGone, false);  // no file, no backup: skipped
    auto dDirtyGone = entry("local", dirtyGone, true);   // no file, backup: comes back
    auto dNoPath = entry("local", std::nullopt, false);  // skipped
    auto dUntitled = entry("untitled", std::nullopt, true);
    dUntitled.untitledNumber = 7;
    dUntitled.language = "no-such-language";
    auto dOther = entry("scratch", std::nullopt, true);  // unknown kind: untitled
    dOther.untitledNumber = 3;
    auto dNoBackup = entry("untitled", std::nullopt, true); // skipped
    auto dRemote = entry("remote", "/www/x.php", false);     // no connection manager: skipped
    dRemote.siteID = QUuid::createUuid();
    auto dPlain = entry("local", plain, false);
    dPlain.language = "nope";
    const QString fifo = path("now-a-pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    auto dPipe = entry("local", fifo, false);            // would block the read: skipped
    s.docs = {dSame, dDiffers, dCleanGone, dDirtyGone, dNoPath, dUntitled, dOther, dNoBackup, dRemote, dPlain, dPipe};
    s.panes = {{{}, std::nullopt}};
    for (const auto &d : s.docs)
        s.panes[0].tabs.push_back(d.id);
    writeSession(s);
    writeBackup(dSame.id, "igual");
    writeBackup(dDiffers.id, "editado");
    writeBackup(dDirtyGone.id, "rescatado");
    writeBackup(dUntitled.id, "sin título");
    writeBackup(dOther.id, "otro");
    writeBackup(dRemote.id, "remoto");

    auto w = restored();
    EXPECT_EQ(texts(*w), (QStringList{"igual", "editado", "rescatado", "sin título", "otro", "simple"}));
    const auto &docs = w->documents();
    ASSERT_EQ(docs.size(), 6u);
    EXPECT_FALSE(docs[0]->isDirty());
    EXPECT_TRUE(docs[1]->isDirty());
    EXPECT_TRUE(docs[2]->isDirty());
    EXPECT_EQ(*docs[2]->fileURL(), dirtyGone);
    EXPECT_TRUE(docs[3]->origin().isUntitled());
    EXPECT_EQ(docs[3]->language().id, "plain");
    EXPECT_TRUE(docs[4]->origin().isUntitled());
    EXPECT_EQ(w->untitledCounter(), 7);
    EXPECT_EQ(docs[5]->language().id, "plain");
    EXPECT_EQ(w->panes()[0]->activeID(), docs[5]->id()); // no "active": the last tab

    // The backups stay until the next session write; the skipped remote entry's stays after it.
    EXPECT_EQ(backupFiles().size(), 6);
    w->saveSessionNow();
    QStringList expected{SessionData::uuidText(dRemote.id) + ".txt"};
    for (const auto &d : docs)
        if (d->isDirty() || d->origin().isUntitled())
            expected << SessionData::uuidText(d->id()) + ".txt";
    expected.sort();
    EXPECT_EQ(backupFiles(), expected);
}

TEST_F(SessionTest, UntitledCounterRisesToTheHighestNumberOfAnyRestoredDocument)
{
    const QString file = write("a.txt", "a");
    struct Case {
        const char *what;
        std::vector<std::pair<QString, qint64>> docs; // kind and stored untitled number
        int before;
        int expected;
    };
    const Case cases[] = {
        // A file's document carries the number every document starts with.
        {"a local file only", {{"local", 5}}, 0, 1},
        {"two untitled", {{"untitled", 3}, {"untitled", 7}}, 0, 7},
        {"a higher counter stays", {{"untitled", 3}}, 9, 9},
        {"nothing restorable", {{"local-gone", 4}}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SessionData s = baseSession();
        s.panes = {{{}, std::nullopt}};
        for (const auto &[kind, number] : c.docs) {
            auto d = kind == "local-gone" ? entry("local", path("gone.txt"), false)
                                          : entry(kind, kind == "local" ? std::optional(file) : std::nullopt, true);
            d.untitledNumber = number;
            if (kind == "untitled")
                writeBackup(d.id, "texto");
            s.docs.push_back(d);
            s.panes[0].tabs.push_back(d.id);
        }
        writeSession(s);
        auto w = makeWorkspace();
        w->setUntitledCounter(c.before);
        w->restoreSession();
        flushEvents();
        EXPECT_EQ(w->untitledCounter(), c.expected);
    }
}

TEST_F(SessionTest, RemoteDocumentsComeFromTheConnectionManagersCopy)
{
    const QUuid site = QUuid::createUuid();
    FileServices::shared().siteExists = [&](const QUuid &id) { return id == site; };
    FileServices::shared().cachedRemoteText = [&](const RemoteRef &ref, const std::optional<TextEncodingOption> &recorded) {
        DecodedFile copy;
        copy.file.status = ref.path == "/www/cached.php" ? SafeFile::ReadStatus::ok : SafeFile::ReadStatus::missing;
        if (copy.file.ok()) {
            copy.decoded.text = "copia";
            copy.decoded.encoding = recorded.value_or(TextEncodingOption::utf8());
        }
        return copy;
    };
    SessionData s = baseSession();
    auto cached = entry("remote", "/www/cached.php", false);
    cached.siteID = site;
    auto backedUp = entry("remote", "/www/edited.php", true);
    backedUp.siteID = site;
    auto missing = entry("remote", "/www/none.php", false);
    missing.siteID = site;
    s.docs = {cached, backedUp, missing};
    s.panes = {{{cached.id, backedUp.id, missing.id}, std::nullopt}};
    writeSession(s);
    writeBackup(backedUp.id, "editado");

    auto w = restored();
    ASSERT_EQ(w->documents().size(), 2u);
    EXPECT_EQ(w->documents()[0]->text(), "copia");
    EXPECT_EQ(w->documents()[0]->status(), "Copia local — volvé a cargar para ver la versión del servidor");
    EXPECT_FALSE(w->documents()[0]->isDirty());
    EXPECT_EQ(w->documents()[1]->text(), "editado");
    EXPECT_TRUE(w->documents()[1]->isDirty());
    EXPECT_EQ(w->documents()[1]->remote()->path, "/www/edited.php");
}

TEST_F(SessionTest, GuessedEncodingsComeBack)
{
    // UTF-16 without a byte-order mark is only ever guessed; a restart keeps it, whether the
    // file is read again or the text comes from a backup.
    const QString wide = write("wide.txt", QByteArray("h\0o\0l\0a\0\n\0", 10));
    SessionData s = baseSession();
    auto clean = entry("local", wide, false, "utf-16le-nobom");
    auto dirty = entry("local", wide, true, "utf-16be-nobom");
    for (const auto &d : {clean, dirty}) {
        s.docs = {d};
        s.panes = {{{d.id}, std::nullopt}};
        writeSession(s);
        writeBackup(dirty.id, "hola mundo\n");
        auto w = restored();
        ASSERT_EQ(w->documents().size(), 1u);
        EXPECT_EQ(w->documents()[0]->encoding().id, d.encoding);
        EXPECT_EQ(w->documents()[0]->text(), d.dirty ? "hola mundo\n" : "hola\n");
    }

    // An unknown identifier: the re-read file detects its own; a backup takes the fallback.
    auto reread = entry("local", write("latin.txt", "a\xf1o"), false, "klingon");
    auto backed = entry("local", path("latin.txt"), true, "klingon");
    s.docs = {reread};
    s.panes = {{{reread.id}, std::nullopt}};
    writeSession(s);
    auto r1 = restored();
    ASSERT_EQ(r1->documents().size(), 1u);
    EXPECT_EQ(r1->documents()[0]->encoding().id, "windows-1252");
    EXPECT_EQ(r1->documents()[0]->text(), "año");
    s.docs = {backed};
    s.panes = {{{backed.id}, std::nullopt}};
    writeSession(s);
    writeBackup(backed.id, "año nuevo");
    auto r2 = restored();
    ASSERT_EQ(r2->documents().size(), 1u);
    EXPECT_EQ(r2->documents()[0]->encoding().id, "utf-8");
}

TEST_F(SessionTest, LayoutIsClampedAndPanesWithoutDocumentsDisappear)
{
    const QString file = write("a.txt", "a");
    struct Case {
        double width, height;
        const char *sidebar;
        qint64 activePane;
        double expectWidth, expectHeight;
        std::optional<SidebarMode> expectSidebar;
    };
    const Case cases[] = {
        {50, 20, "search", 0, 160, 100, SidebarMode::search},
        {1000, 900, "bogus", 7, 600, 700, std::nullopt},
        {300, 300, nullptr, -2, 300, 300, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        SessionData s = baseSession();
        auto d = entry("local", file, false);
        auto lost = entry("local", path("lost.txt"), false);
        s.docs = {d, lost};
        s.panes = {{{lost.id}, lost.id}, {{d.id}, lost.id}};
        s.activePane = c.activePane;
        s.sidebarWidth = c.width;
        s.bottomHeight = c.height;
        if (c.sidebar)
            s.sidebar = QString(c.sidebar);
        writeSession(s);
        auto w = restored();
        EXPECT_EQ(w->sidebarWidth(), c.expectWidth);
        EXPECT_EQ(w->bottomHeight(), c.expectHeight);
        EXPECT_EQ(w->sidebarMode(), c.expectSidebar);
        ASSERT_EQ(w->panes().size(), 1u);
        EXPECT_EQ(w->activePane().activeID(), w->documents().at(0)->id());
    }

    // Nothing restorable: the workspace keeps its panes and documents.
    SessionData s = baseSession();
    auto lost = entry("local", path("lost.txt"), false);
    s.docs = {lost};
    s.panes = {{{lost.id}, std::nullopt}};
    writeSession(s);
    const auto kept = ws->open(file);
    const QUuid paneID = ws->activePaneID();
    int told = 0;
    FileServices::shared().repositoryChanged = [&] { ++told; };
    ws->restoreSession();
    EXPECT_EQ(ws->documents().size(), 1u);
    EXPECT_EQ(ws->activePaneID(), paneID);
    EXPECT_EQ(told, 0);
}

TEST_F(SessionTest, NothingIsRestoredWhenTheUserSaidSo)
{
    const QString file = write("a.txt", "a");
    ws->open(file);
    ws->saveSessionNow();
    prefs.set_restoreSession(false);
    auto w = restored();
    EXPECT_TRUE(w->documents().empty());
    prefs.set_restoreSession(true);

    // An unreadable session leaves the workspace as it started too.
    QFile session(SessionData::filePath());
    ASSERT_TRUE(session.open(QIODevice::WriteOnly | QIODevice::Truncate));
    session.write("{\"docs\":");
    session.close();
    auto w2 = restored();
    EXPECT_TRUE(w2->documents().empty());
}

TEST_F(SessionTest, AFailedBackupAfterARestoreLosesNothingAtTheNextCrash)
{
    SessionData s = baseSession();
    auto d = entry("untitled", std::nullopt, true);
    s.docs = {d};
    s.panes = {{{d.id}, d.id}};
    writeSession(s);
    writeBackup(d.id, "rescate");
    auto w = restored();
    ASSERT_EQ(w->documents().size(), 1u);
    const auto rescued = w->documents()[0];
    EXPECT_EQ(rescued->id(), d.id); // its backup keeps its name

    // Text UTF-8 cannot hold (a lone surrogate) gets no backup. The restored document keeps
    // naming its older backup; a new document that never had one is not named at all.
    rescued->storage().replace(TextRange(rescued->storage().length(), 0), QString(QChar(0xD800)));
    auto broken = w->newDocument();
    broken->storage().replace(TextRange(0, 0), QString(QChar(0xD800)));
    flushEvents();
    ASSERT_TRUE(broken->isDirty());
    EXPECT_FALSE(w->saveSessionNow());
    EXPECT_EQ(told(*w), QStringList{"No se pudieron guardar las copias de seguridad de " + TestSupport::named(rescued->title()) + ", "
                                    + TestSupport::named(broken->title()) + " — El texto tiene caracteres que UTF-8 no puede guardar."});
    EXPECT_EQ(read(Workspace::backupPath(d.id)), "rescate");
    const auto onDisk = SessionData::fromJson(read(SessionData::filePath()));
    ASSERT_TRUE(onDisk);
    ASSERT_EQ(onDisk->docs.size(), 1u);
    EXPECT_EQ(onDisk->docs[0].id, d.id);

    // The crash: the next launch still has the text the backup holds.
    w.reset();
    auto again = restored();
    ASSERT_EQ(again->documents().size(), 1u);
    EXPECT_EQ(again->documents()[0]->text(), "rescate");

    // Once writable again, the new text replaces the backup, under the same name.
    again->documents()[0]->storage().replace(TextRange(7, 0), " y más");
    flushEvents();
    EXPECT_TRUE(again->saveSessionNow());
    EXPECT_EQ(read(Workspace::backupPath(d.id)), "rescate y más");
    EXPECT_EQ(backupFiles(), QStringList{SessionData::uuidText(d.id) + ".txt"});
}

TEST_F(SessionTest, TheActivePaneComesBackWithEachPanesShownTab)
{
    // The document shown in the second, active pane is also a tab of the first pane.
    const QString shared = write("shared.txt", "compartido");
    const QString other = write("other.txt", "otro");
    SessionData s = baseSession();
    auto dShared = entry("local", shared, false);
    auto dOther = entry("local", other, false);
    s.docs = {dShared, dOther};
    s.panes = {{{dShared.id, dOther.id}, dOther.id}, {{dShared.id}, dShared.id}};
    s.activePane = 1;
    writeSession(s);
    auto w = restored();
    ASSERT_EQ(w->panes().size(), 2u);
    EXPECT_EQ(w->activePaneID(), w->panes()[1]->id());
    EXPECT_EQ(w->document(*w->panes()[0]->activeID())->text(), "otro");
    EXPECT_EQ(w->document(*w->panes()[1]->activeID())->text(), "compartido");
}

TEST_F(SessionTest, AnUnreadableSessionOrBackupIsKeptAsideNeverReplaced)
{
    // One bad field makes the whole file unreadable; it must not be replaced by the next save,
    // which would leave its backups named by nothing.
    auto d = entry("untitled", std::nullopt, true);
    SessionData s = baseSession();
    s.docs = {d};
    s.panes = {{{d.id}, d.id}};
    const QByteArray broken = s.toJson().replace("\"dirty\":true", "\"dirty\":\"yes\"");
    for (int run = 0; run < 2; ++run) {
        QFile file(SessionData::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(broken);
        file.close();
        writeBackup(d.id, "texto valioso");
        auto w = restored();
        EXPECT_TRUE(w->documents().empty());
        EXPECT_EQ(w->toast(), "No se pudo leer la sesión anterior; quedó guardada aparte.");
        EXPECT_TRUE(w->saveSessionNow());
        EXPECT_EQ(read(Workspace::backupPath(d.id)), "texto valioso");
    }
    // Two runs in the same second: two names, neither over the other.
    const QStringList aside = QDir(AppPaths::support()).entryList({"session.unreadable-*.json"}, QDir::Files, QDir::Name);
    ASSERT_EQ(aside.size(), 2) << aside.join(' ').toStdString();
    for (const QString &name : aside) {
        EXPECT_EQ(read(AppPaths::support() + "/" + name), broken);
        QFile::remove(AppPaths::support() + "/" + name);
    }

    // A backup that is not UTF-8 is not taken as text, nor deleted unread: it is put aside,
    // and the user is told where.
    writeSession(s);
    writeBackup(d.id, "mal\xff");
    ScriptedAlerts script;
    script.answer(0);
    auto w = restored();
    EXPECT_TRUE(w->documents().empty());
    const QStringList backups = backupFiles();
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(backups[0].startsWith(SessionData::uuidText(d.id) + ".unreadable-")) << backups[0].toStdString();
    EXPECT_EQ(read(AppPaths::backups() + "/" + backups[0]), "mal\xff");
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].title, "No se pudo recuperar texto sin guardar");
    EXPECT_EQ(script.asked()[0].message, "La copia de respaldo de «" + TestSupport::named("Sin título")
                                             + "» no es texto UTF-8 válido; quedó guardada aparte en "
                                             + TestSupport::named(AppPaths::backups() + "/" + backups[0]) + ".");
    w->saveSessionNow();
    EXPECT_EQ(backupFiles(), backups);
}

TEST_F(SessionTest, ABackupThatIsALinkIsNotFollowed)
{
    const QString secret = write("secret.txt", "clave privada");
    auto d = entry("untitled", std::nullopt, true);
    SessionData s = baseSession();
    s.docs = {d};
    s.panes = {{{d.id}, d.id}};
    writeSession(s);
    ASSERT_EQ(::symlink(QFile::encodeName(secret).constData(), QFile::encodeName(Workspace::backupPath(d.id)).constData()), 0);
    ScriptedAlerts script;
    script.answer(0);
    auto w = restored();
    EXPECT_TRUE(w->documents().empty());
    EXPECT_EQ(script.asked().size(), 1u);
}

// The opening limit is for the user's files: a backup as large as the program itself may have
// written comes back. One it cannot read stays where it is with its session entry, tab and
// all, and the user is told; the next launch tries again.
TEST_F(SessionTest, BackupsPastTheOpeningLimitAreRestoredOrKeptNeverDropped)
{
    const DocumentLimit limit(100);
    // A windows-1252 file within the limit, edited: its backup in UTF-8 is twice as long.
    const QString file = write("acentos.txt", QByteArray(90, '\xe9'));
    const auto local = entry("local", file, true, "windows-1252");
    auto untitled = entry("untitled", std::nullopt, true);
    untitled.untitledNumber = 2;
    SessionData s = baseSession();
    s.docs = {local, untitled};
    s.panes = {{{local.id}, local.id}, {{untitled.id}, untitled.id}};
    writeSession(s);
    const QString edited = QString(90, QChar(0xe9)) + "!";
    writeBackup(local.id, edited.toUtf8());
    const QByteArray tooLarge(301, 'a'); // more than a document within the limit can become
    writeBackup(untitled.id, tooLarge);

    std::unique_ptr<Workspace> w;
    {
        ScriptedAlerts script;
        script.answer(0);
        w = restored();
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].title, "No se pudo recuperar texto sin guardar");
        EXPECT_EQ(script.asked()[0].message, "La copia de respaldo de «" + TestSupport::named("Sin título 2") + "» ("
                                                 + TestSupport::named(Workspace::backupPath(untitled.id)) + ") no se pudo leer. Quedó en su lugar y se volverá a intentar la "
                                                   "próxima vez que abras ZudeZAR.");
    }
    ASSERT_EQ(texts(*w), QStringList{edited});
    EXPECT_TRUE(w->documents()[0]->isDirty());
    EXPECT_EQ(w->untitledCounter(), 2) << "the kept document's number stays taken";
    EXPECT_EQ(w->documents()[0]->encoding().id, "windows-1252");

    ASSERT_TRUE(w->saveSessionNow());
    EXPECT_EQ(read(Workspace::backupPath(untitled.id)), tooLarge);
    EXPECT_EQ(read(Workspace::backupPath(local.id)), edited.toUtf8());
    const std::optional<SessionData> saved = SessionData::fromJson(read(SessionData::filePath()));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->docs.size(), 2);
    EXPECT_EQ(saved->docs[0].id, local.id);
    EXPECT_TRUE(saved->docs[0].dirty);
    EXPECT_EQ(saved->docs[1], untitled);
    ASSERT_EQ(saved->panes.size(), 1); // the second pane had nothing to show
    EXPECT_EQ(saved->panes[0].tabs, (QList<QUuid>{local.id, untitled.id}));

    // Once it can be read, it comes back where it was kept.
    w.reset();
    flushEvents();
    const DocumentLimit higher(101);
    w = restored();
    EXPECT_EQ(texts(*w), (QStringList{edited, QString(tooLarge)}));
}

TEST_F(SessionTest, OnlyBackupsWhoseTextChangedAreWrittenAgain)
{
    auto doc = ws->newDocument();
    type(*doc, "uno");
    const auto inode = [&] {
        struct stat st {};
        ::stat(QFile::encodeName(Workspace::backupPath(doc->id())).constData(), &st);
        return st.st_ino;
    };
    ASSERT_TRUE(ws->saveSessionNow());
    const auto first = inode();
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(ws->saveSessionNow()); // the 30 s timer with nothing typed
    EXPECT_EQ(inode(), first);
    type(*doc, " dos");
    ASSERT_TRUE(ws->saveSessionNow());
    EXPECT_NE(inode(), first);
    EXPECT_EQ(read(Workspace::backupPath(doc->id())), "uno dos");
    // A backup removed behind the program's back is written again at the next write rather
    // than named missing.
    QFile::remove(Workspace::backupPath(doc->id()));
    EXPECT_TRUE(ws->saveSessionNow());
    EXPECT_EQ(read(Workspace::backupPath(doc->id())), "uno dos");
}

// The whole data folder removed while the program runs: the next write makes it and its
// backups folder again, with the backups of texts edited since and of texts backed up before,
// and the next start brings both back.
TEST_F(SessionTest, ARemovedDataFolderIsMadeAgainWithEveryBackupAtTheNextWrite)
{
    auto backedUp = ws->newDocument();
    type(*backedUp, "escrito antes");
    auto edited = ws->newDocument();
    type(*edited, "uno");
    ASSERT_TRUE(ws->saveSessionNow());
    ASSERT_TRUE(QDir(AppPaths::support()).removeRecursively());

    type(*edited, " dos");
    ws->writeBackups(); // what the backup delay does after the edit
    ws->waitForSessionWrites();
    EXPECT_EQ(read(Workspace::backupPath(edited->id())), "uno dos");
    EXPECT_EQ(read(Workspace::backupPath(backedUp->id())), "escrito antes");
    EXPECT_TRUE(QFile::exists(SessionData::filePath()));
    ws.reset(); // ended without a word, as a SIGKILL would
    auto next = restored();
    EXPECT_EQ(texts(*next), (QStringList{"escrito antes", "uno dos"}));
}

// A large text's edits go to a journal beside its backup instead of a new copy of the whole
// text, and come back with it after a kill. A journal cut by the kill in the middle of an
// append keeps the edits before the cut; one that follows an older backup (the backup
// rewritten, the journal not yet removed when the kill came) is not applied. Typing after the
// restart goes on in the journal the text came back with when all of it was taken, so the whole
// text is not written again then; else the next backup is a whole one.
TEST_F(SessionTest, ALargeTextsEditsGoToAJournalAndComeBackAfterAKill)
{
    const QString large = QString(Workspace::journalFromUnits, QLatin1Char('a')) + QStringLiteral("\nfin");
    struct Case {
        const char *name;
        std::function<void(const QString &backup, const QString &journal)> kill;
        QString expected; // what comes back
        bool goesOn;      // the next edits after the restart append to the journal
    };
    const QString edited = QStringLiteral("ñ") + large.chopped(4) + QStringLiteral("…");
    const QString all = edited + QStringLiteral(" y más");
    const Case cases[] = {
        {"the whole journal", [](const QString &, const QString &) {}, all, true},
        {"the last record cut",
         [](const QString &, const QString &journal) {
             QFile file(journal);
             ASSERT_TRUE(file.resize(file.size() - 3));
         },
         edited + QStringLiteral(" y"), false},
        {"a journal of an older backup",
         [](const QString &backup, const QString &) {
             // The backup written again as a new file, as a whole write does, before the kill.
             const QByteArray bytes = read(backup);
             ASSERT_TRUE(QFile::remove(backup));
             QFile file(backup);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(bytes);
         },
         large, false},
    };
    const auto inode = [](const QString &path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ws = makeWorkspace();
        auto doc = ws->newDocument(large);
        ASSERT_TRUE(ws->saveSessionNow());
        const QString backup = Workspace::backupPath(doc->id());
        const QString journal = backup.chopped(4) + QStringLiteral(".journal");
        const QByteArray whole = read(backup);
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(backup).constData(), &before), 0);

        doc->storage().replace(TextRange(0, 0), QStringLiteral("ñ"));
        doc->storage().replace(TextRange(doc->storage().length() - 4, 4), QStringLiteral("…"));
        ws->writeBackups();
        ws->waitForSessionWrites();
        type(*doc, " y");
        ws->writeBackups();
        ws->waitForSessionWrites();
        type(*doc, " más");
        ws->writeBackups();
        ws->waitForSessionWrites();
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(backup).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the whole text is not written again";
        EXPECT_EQ(read(backup), whole);
        ASSERT_TRUE(QFile::exists(journal));
        EXPECT_LT(QFileInfo(journal).size(), 200);

        c.kill(backup, journal);
        ws.reset(); // nothing more written, as after a SIGKILL
        auto next = restored();
        ASSERT_EQ(next->documents().size(), 1u);
        const QString text = next->documents()[0]->text();
        EXPECT_TRUE(text == c.expected) << text.left(3).toStdString() << "…" << text.right(12).toStdString();

        const ino_t restart = inode(backup);
        type(*next->documents()[0], "!");
        next->writeBackups();
        next->waitForSessionWrites();
        EXPECT_EQ(inode(backup) == restart, c.goesOn);
        next.reset();
        auto last = restored();
        ASSERT_EQ(last->documents().size(), 1u);
        EXPECT_TRUE(last->documents()[0]->text() == c.expected + QStringLiteral("!"));
        last->close(last->documents()[0], nullptr, true);
        last.reset();
        QFile::remove(SessionData::filePath());
    }
}

TEST_F(SessionTest, HostileValuesAreBroughtWithinBounds)
{
    const QString file = write("a.txt", "l0\nl1\nl2");
    SessionData s = baseSession();
    auto local = entry("local", file, false);
    local.bookmarks = QList<qint64>{-5, 0, 2, 3, 1000000};
    auto big = entry("untitled", std::nullopt, true);
    big.untitledNumber = qint64(INT_MAX);
    auto third = entry("untitled", std::nullopt, true);
    auto fourth = entry("untitled", std::nullopt, true);
    s.docs = {local, big, third, fourth};
    // Four panes where the window shows two: the rest join the second.
    s.panes = {{{local.id}, local.id}, {{big.id}, big.id}, {{third.id, local.id}, third.id}, {{fourth.id}, fourth.id}};
    s.activePane = 3;
    writeSession(s);
    for (const auto &e : {big, third, fourth})
        writeBackup(e.id, "x");
    auto w = restored();
    ASSERT_EQ(w->documents().size(), 4u);
    EXPECT_EQ(w->document(local.id)->bookmarks(), (QSet<qint64>{0, 2}));
    ASSERT_EQ(w->panes().size(), 2u);
    EXPECT_EQ(w->panes()[1]->tabs(), (QList<QUuid>{big.id, third.id, local.id, fourth.id}));
    EXPECT_EQ(w->activePaneID(), w->panes()[1]->id());
    EXPECT_EQ(w->document(big.id)->untitledNumber(), Workspace::maxUntitledNumber);
    const auto next = w->newDocument();
    EXPECT_GT(next->untitledNumber(), 0);
}

// Only folders come back as project folders: a pipe, a device, a file or a missing name that
// the session names is left out.
TEST_F(SessionTest, OnlyFoldersComeBackAsProjectFolders)
{
    const QString folder = path("proyecto");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString link = path("enlace");
    ASSERT_TRUE(QFile::link(folder, link));
    const QString fifo = path("tubo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString file = write("archivo.txt", "x");
    const struct {
        QString folder;
        bool restored;
    } cases[] = {{folder, true}, {link, true},          {fifo, false},
                 {file, false},  {"/dev/null", false}, {path("no-existe"), false}};
    SessionData s = baseSession();
    for (const auto &c : cases)
        s.folders << c.folder;
    writeSession(s);
    const auto w = restored();
    for (const auto &c : cases)
        EXPECT_EQ(w->projectFolders().contains(c.folder), c.restored) << c.folder.toStdString();
}

TEST_F(SessionTest, RestoredFilesFollowTheOpeningRules)
{
    // Over the opening limit: refused with opening's message (a sparse file costs nothing).
    const QString huge = path("huge.log");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(2 * qint64(209715200)));
    }
    SessionData s = baseSession();
    auto big = entry("local", huge, false);
    s.docs = {big};
    s.panes = {{{big.id}, big.id}};
    writeSession(s);
    {
        TestSupport::ScriptedAlerts script;
        script.answer(0);
        auto w = restored();
        EXPECT_TRUE(w->documents().empty());
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].title, "Archivo demasiado grande");
        EXPECT_TRUE(script.asked()[0].message.startsWith(TestSupport::named("huge.log") + " pesa 400")) << script.asked()[0].message.toStdString();
    }

    // A file this user cannot write comes back read-only, from its backup as well, so that
    // autosave does not replace it.
    const QString locked = write("locked.txt", "guardado");
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0444), 0);
    auto clean = entry("local", locked, false);
    auto dirty = entry("local", locked, true);
    s.docs = {clean, dirty};
    s.panes = {{{clean.id}, clean.id}, {{dirty.id}, dirty.id}};
    writeSession(s);
    writeBackup(dirty.id, "sin guardar");
    TestSupport::giveToNobody(AppPaths::support());
    // The private home above the data folder lets the unprivileged child through meanwhile.
    std::vector<std::pair<QByteArray, mode_t>> opened;
    for (QString up = QFileInfo(AppPaths::support()).path(); up != "/"; up = QFileInfo(up).path()) {
        struct stat st {};
        const QByteArray name = QFile::encodeName(up);
        if (::stat(name.constData(), &st) == 0 && !(st.st_mode & S_IXOTH)) {
            opened.emplace_back(name, st.st_mode & 07777);
            ::chmod(name.constData(), (st.st_mode & 07777) | S_IXOTH);
        }
    }
    const QString report = TestSupport::runUnprivileged([&] {
        auto w = makeWorkspace();
        w->restoreSession();
        QStringList out;
        for (const auto &d : w->documents())
            out << QString("%1:%2:%3").arg(d->text()).arg(d->readOnly()).arg(d->status().value_or("-"));
        return out.join(" | ");
    });
    for (const auto &[name, mode] : opened)
        ::chmod(name.constData(), mode);
    TestSupport::takeBack(AppPaths::support());
    EXPECT_EQ(report, "guardado:1:Solo lectura | sin guardar:1:Solo lectura");
}

TEST_F(SessionTest, AWriteThatFailsIsToldOnceUntilOneSucceedsAgain)
{
    auto doc = ws->newDocument();
    type(*doc, "uno");
    WriteFaults disk;
    struct Case {
        const char *what;
        std::atomic<int> *error;
        QString told; // before the reason
    };
    const Case cases[] = {
        {"backup", &disk.backupError, "No se pudo guardar la copia de seguridad de " + TestSupport::named(doc->title()) + " — "},
        {"session", &disk.sessionError, "No se pudo guardar la sesión — "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype before = told(*ws).size();
        const QString full = c.told + "No queda espacio en el disco.";
        *c.error = ENOSPC;
        // Typing goes on and every save fails, whether the quit waits for it or not: told once.
        for (int i = 0; i < 3; ++i) {
            type(*doc, "x");
            EXPECT_FALSE(ws->saveSessionNow());
        }
        type(*doc, "y");
        ws->saveSession();
        ws->waitForSessionWrites();
        flushEvents();
        EXPECT_EQ(told(*ws).mid(before), QStringList{full});
        EXPECT_EQ(ws->toast(), full);
        EXPECT_EQ(ws->bottomPanel(), BottomPanel::output); // the line stays once the toast has gone

        // A write that succeeds ends it: the next failure is told, with its own reason.
        *c.error = 0;
        type(*doc, "z");
        EXPECT_TRUE(ws->saveSessionNow());
        *c.error = EACCES;
        type(*doc, "!");
        EXPECT_FALSE(ws->saveSessionNow());
        EXPECT_EQ(told(*ws).mid(before), (QStringList{full, c.told + "Permiso denegado."}));
        *c.error = 0;
        EXPECT_TRUE(ws->saveSessionNow());
        EXPECT_EQ(read(Workspace::backupPath(doc->id())), doc->text().toUtf8());
    }
}

// A session naming a large local file is restored on a later turn, the file read on a worker:
// the same documents, identifiers and texts as a restore at once, and a file opened by name
// meanwhile lands after them. A session of small files is still restored at once.
TEST_F(SessionTest, ALargeFileOfTheSessionIsReadAheadAndRestoredBeforeLaterOpens)
{
    const QByteArray line = "una línea de texto\n";
    QByteArray bytes;
    bytes.reserve(Workspace::readAheadBytes + line.size());
    while (bytes.size() < Workspace::readAheadBytes)
        bytes += line;
    const QString big = write("big.txt", bytes);
    const QString small = write("small.txt", "pequeño\n");
    const QString later = write("later.txt", "después\n");
    SessionData s = baseSession();
    const auto bigEntry = entry("local", big, false);
    const auto smallEntry = entry("local", small, false);
    s.docs = {bigEntry, smallEntry};
    s.panes = {{{bigEntry.id, smallEntry.id}, bigEntry.id}};
    writeSession(s);

    auto w = makeWorkspace();
    w->restoreSessionSoon();
    w->openSoon(later);
    EXPECT_TRUE(w->documents().empty());
    EXPECT_TRUE(w->isOpening());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->isOpening(); }));
    flushEvents();
    const QStringList got = texts(*w);
    ASSERT_EQ(got.size(), 3);
    EXPECT_TRUE(got[0] == QString::fromUtf8(bytes));
    EXPECT_EQ(got.mid(1), (QStringList{"pequeño\n", "después\n"}));
    EXPECT_EQ(w->documents()[0]->id(), bigEntry.id);
    EXPECT_FALSE(w->documents()[0]->isDirty());
    // Its line index came from the worker with the text.
    LineIndex fresh;
    fresh.rebuild(QString::fromUtf8(bytes));
    EXPECT_EQ(w->documents()[0]->lines().wholeTextPasses(), 0);
    EXPECT_EQ(w->documents()[0]->lines().starts(), fresh.starts());
    EXPECT_EQ(w->activeDocument(), w->documents()[2]);

    s.docs = {smallEntry};
    s.panes = {{{smallEntry.id}, smallEntry.id}};
    writeSession(s);
    auto again = makeWorkspace();
    again->restoreSessionSoon();
    EXPECT_FALSE(again->isOpening());
    EXPECT_EQ(texts(*again), QStringList{"pequeño\n"});
}

// The restore brings back what was open: it never weighs the files against the available
// memory (no question, whatever is left), read ahead or at once.
TEST_F(SessionTest, RestoringNeverAsksAboutMemory)
{
    QByteArray bytes;
    while (bytes.size() < Workspace::weighFromBytes)
        bytes += "una línea de texto\n";
    const QString big = write("big.txt", bytes);
    SessionData s = baseSession();
    const auto bigEntry = entry("local", big, false);
    s.docs = {bigEntry};
    s.panes = {{{bigEntry.id}, bigEntry.id}};
    writeSession(s);
    AvailableMemory::setReader([] { return std::optional<qint64>(1); });
    const auto restore = qScopeGuard([] { AvailableMemory::setReader(nullptr); });

    auto soon = makeWorkspace();
    soon->restoreSessionSoon();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !soon->isOpening(); }));
    flushEvents();
    ASSERT_EQ(soon->documents().size(), 1u);
    EXPECT_TRUE(soon->documents()[0]->text() == QString::fromUtf8(bytes));

    auto atOnce = makeWorkspace();
    atOnce->restoreSession();
    ASSERT_EQ(atOnce->documents().size(), 1u);
    EXPECT_EQ(atOnce->documents()[0]->id(), bigEntry.id);
}

namespace {

// While one lives, the open worker waits at a task queued before anything else asks for it; it
// goes on once the test lets it (or the holder goes, however the test ended).
class OpenWorkerHeld
{
public:
    OpenWorkerHeld()
    {
        DecodedFile::openQueue().async([held = go_.get_future().share()] { held.wait(); });
    }
    ~OpenWorkerHeld() { release(); }
    void release()
    {
        if (!released_)
            go_.set_value();
        released_ = true;
    }

private:
    std::promise<void> go_;
    bool released_ = false;
};

}

// An unsaved text comes back exactly as it was when the program was ended, a large one (its
// file or its backup of a mebibyte or more) read on the open worker: its backup decoded there, its
// journal's edits applied there and its line index built there, while the window answers; the
// document edited, without undo steps, in its file's encoding. A journal cut or damaged by the
// end keeps the edits before the damage; a file changed on disk since does not win over the
// backup of an edited document.
TEST_F(SessionTest, AnUnsavedTextComesBackExactlyALargeOneReadOnTheOpenWorker)
{
    QByteArray lines;
    while (lines.size() < Workspace::readAheadBytes)
        lines += "const linea = 'texto'; // comentario\n";
    const QString ascii = QString::fromLatin1(lines);
    QByteArray utf16 = "\xFF\xFE";
    utf16.append(reinterpret_cast<const char *>(ascii.utf16()), ascii.size() * 2);
    const QByteArray utf8 = QStringLiteral("año ñandú «cita»\n").toUtf8() + lines;
    const QByteArray latin = lines + "caf\xe9 \xf1u\n"; // not UTF-8: windows-1252
    QByteArray mebibytes; // under the size a file is opened on a worker at
    while (mebibytes.size() < 2 * Workspace::restoreAheadBytes)
        mebibytes += "const linea = 'texto'; // comentario\n";

    struct Edit {
        double at; // of the text's length
        qint64 removed;
        QString inserted;
    };
    enum class Damage { none, cut, checksum };
    const struct {
        const char *name;
        QByteArray file;
        const char *encoding;
        // The edits of each backup written: the first writes the whole text, the next ones
        // (of a large text) append to its journal.
        std::vector<std::vector<Edit>> writes;
        Damage damage;
        bool fileChanged; // the file rewritten by another program after the end
        bool onWorker;
    } cases[] = {
        {"small", "uno\ndos\n", "utf-8", {{{1, 0, "tres"}}}, Damage::none, false, false},
        {"large", utf8, "utf-8", {{{0, 0, "k"}}}, Damage::none, false, true},
        {"two mebibytes with a journal", mebibytes, "utf-8", {{{0, 0, "k"}}, {{0.5, 10, "mitad\n"}}, {{1, 0, "fin"}}},
         Damage::none, false, true},
        {"large with a journal of several edits", utf8, "utf-8",
         {{{0, 0, "k"}}, {{0.5, 10, "mitad\n"}, {0.25, 0, "😀"}}, {{1, 0, "fin"}}, {{0.75, 3, ""}}}, Damage::none,
         false, true},
        {"large with its journal cut", utf8, "utf-8", {{{0, 0, "k"}}, {{0.5, 10, "mitad\n"}}, {{1, 0, "fin"}}},
         Damage::cut, false, true},
        {"large with its journal damaged", utf8, "utf-8", {{{0, 0, "k"}}, {{0.5, 10, "mitad\n"}}, {{1, 0, "fin"}}},
         Damage::checksum, false, true},
        {"large in UTF-16", utf16, "utf-16le", {{{0, 0, "ü"}}, {{1, 0, "€"}}}, Damage::none, false, true},
        {"large in windows-1252", latin, "windows-1252", {{{0, 0, "é"}}, {{0.5, 1, "ñ"}}}, Damage::none, false, true},
        {"large, its file changed since", utf8, "utf-8", {{{0, 0, "k"}}, {{1, 0, "fin"}}}, Damage::none, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clearSupportFolder();
        const QString file = write("restored.txt", c.file);
        ws = makeWorkspace();
        const auto doc = ws->open(file);
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->encoding().id, c.encoding);
        std::vector<QString> written; // the text as each backup left it
        for (const auto &edits : c.writes) {
            for (const Edit &e : edits) {
                const qint64 at = std::min(qint64(e.at * double(doc->storage().length())), doc->storage().length() - e.removed);
                doc->storage().replace(TextRange(at, e.removed), e.inserted);
            }
            flushEvents();
            if (written.empty())
                ASSERT_TRUE(ws->saveSessionNow());
            else
                ws->writeBackups();
            ws->waitForSessionWrites();
            written.push_back(doc->text());
        }
        const QUuid id = doc->id();
        const QString backup = Workspace::backupPath(id);
        const QString journal = backup.chopped(4) + ".journal";
        ASSERT_EQ(QFile::exists(journal), c.writes.size() > 1 && c.onWorker);
        ws.reset(); // nothing more written, as after a kill
        if (c.damage == Damage::cut) {
            QFile cut(journal);
            ASSERT_TRUE(cut.resize(cut.size() - 3));
        } else if (c.damage == Damage::checksum) {
            QFile damaged(journal);
            ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
            QByteArray bytes = damaged.readAll();
            bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 0x5a);
            damaged.seek(0);
            damaged.write(bytes);
        }
        if (c.fileChanged)
            write("restored.txt", "otro programa lo cambió\n");
        const QString &expected = written[c.damage == Damage::none ? written.size() - 1 : written.size() - 2];

        auto w = makeWorkspace();
        {
            OpenWorkerHeld held;
            w->restoreSessionSoon();
            // The window answers while the worker reads.
            bool answered = false;
            MainQueue::async([&answered] { answered = true; });
            ASSERT_TRUE(TestSupport::waitUntil([&] { return answered; }));
            EXPECT_EQ(w->documents().empty(), c.onWorker);
            held.release();
        }
        if (c.onWorker) {
            // All of it was read there: its backup and journal gone by the window's turn change
            // nothing.
            DecodedFile::openQueue().drain();
            QFile::remove(backup);
            QFile::remove(journal);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->isOpening(); }));
        }
        flushEvents();
        ASSERT_EQ(w->documents().size(), 1u);
        const auto &restoredDoc = w->documents()[0];
        EXPECT_EQ(restoredDoc->id(), id);
        const QString text = restoredDoc->text();
        EXPECT_TRUE(text == expected) << text.left(12).toStdString() << "…" << text.right(12).toStdString() << " ("
                                      << text.size() << " units, " << expected.size() << " expected)";
        EXPECT_TRUE(restoredDoc->isDirty());
        EXPECT_EQ(restoredDoc->undoManager().undoCount(), 0);
        EXPECT_EQ(restoredDoc->encoding().id, c.encoding);
        EXPECT_EQ(restoredDoc->lines().count(), expected.count(u'\n') + 1);
        if (c.onWorker) {
            EXPECT_EQ(restoredDoc->lines().wholeTextPasses(), 0) << "its line index came from the worker";
        }
        w.reset();
    }
}

// The documents the panes show come back first, with the panes, while the others are read on the
// open worker (their journals applied there): keys typed meanwhile reach the active one, and a
// session written meanwhile names them all. They land in their tabs in the session's order, the
// active one still shown, each text as it was.
TEST_F(SessionTest, TheShownDocumentComesBackFirstTheOthersLandInTheirTabs)
{
    QByteArray lines;
    while (lines.size() < Workspace::restoreAheadBytes + 1000)
        lines += "const linea = 'texto'; // comentario\n";
    for (const bool activeLarge : {false, true}) {
        SCOPED_TRACE(activeLarge ? "the active document large" : "the active document small");
        clearSupportFolder();
        const QStringList paths = {write("uno.txt", lines), write("dos.txt", lines + "dos\n"),
                                   write("activo.txt", activeLarge ? lines + "activo\n" : QByteArray("activo\n"))};
        ws = makeWorkspace();
        std::vector<std::shared_ptr<EditorDocument>> docs;
        for (const QString &path : paths) {
            docs.push_back(ws->open(path));
            ASSERT_NE(docs.back(), nullptr);
            docs.back()->storage().replace(TextRange(0, 0), "k");
        }
        flushEvents();
        ASSERT_TRUE(ws->saveSessionNow());
        // The second's next edits go to its journal.
        docs[1]->storage().replace(TextRange(docs[1]->storage().length() / 2, 3), "mitad");
        docs[1]->storage().replace(TextRange(docs[1]->storage().length(), 0), "fin");
        flushEvents();
        ws->writeBackups();
        ws->waitForSessionWrites();
        ASSERT_TRUE(QFile::exists(Workspace::backupPath(docs[1]->id()).chopped(4) + ".journal"));
        ASSERT_EQ(ws->activeDocument(), docs[2]);
        QStringList expected;
        QList<QUuid> ids;
        for (const auto &doc : docs) {
            expected << doc->text();
            ids << doc->id();
        }
        docs.clear();
        ws.reset(); // nothing more written, as after a kill

        auto w = makeWorkspace();
        // The documents there when the panes land.
        std::optional<QList<QUuid>> atPanes;
        QObject::connect(w.get(), &Workspace::panesChanged, w.get(), [&] {
            if (atPanes)
                return;
            atPanes.emplace();
            for (const auto &doc : w->documents())
                *atPanes << doc->id();
        });
        {
            OpenWorkerHeld held;
            w->restoreSessionSoon();
            EXPECT_TRUE(w->isOpening());
            if (!activeLarge) {
                ASSERT_EQ(w->documents().size(), 1u);
                ASSERT_NE(w->activeDocument(), nullptr);
                EXPECT_EQ(w->activeDocument()->id(), ids[2]);
                w->activeDocument()->storage().replace(TextRange(0, 0), "x");
                expected[2].prepend(u'x');
                ASSERT_TRUE(w->saveSessionNow());
                const std::optional<SessionData> written = SessionData::fromJson(read(SessionData::filePath()));
                ASSERT_TRUE(written);
                QList<QUuid> named;
                for (const SessionData::Doc &d : written->docs)
                    named << d.id;
                std::sort(named.begin(), named.end());
                QList<QUuid> all = ids;
                std::sort(all.begin(), all.end());
                EXPECT_EQ(named, all);
                EXPECT_TRUE(QFile::exists(Workspace::backupPath(ids[0])));
                EXPECT_TRUE(QFile::exists(Workspace::backupPath(ids[1])));
            }
            held.release();
        }
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->isOpening(); }));
        flushEvents();
        EXPECT_EQ(atPanes, std::optional(QList<QUuid>{ids[2]}));
        ASSERT_EQ(w->panes().size(), 1u);
        EXPECT_EQ(w->panes()[0]->tabs(), ids);
        ASSERT_NE(w->activeDocument(), nullptr);
        EXPECT_EQ(w->activeDocument()->id(), ids[2]);
        QList<QUuid> order;
        for (const auto &doc : w->documents())
            order << doc->id();
        EXPECT_EQ(order, ids);
        const QStringList got = texts(*w);
        ASSERT_EQ(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_TRUE(got[i] == expected[i]) << "document " << i;
            EXPECT_TRUE(w->documents()[size_t(i)]->isDirty());
        }
        EXPECT_EQ(w->documents()[1]->lines().wholeTextPasses(), 0) << "its line index came from the worker";
        w.reset();
    }
}

// Which text a document comes back with is the same whether its large backup is read on the
// worker or at once: the file's when the backup holds exactly its text (unedited), else the
// backup's (edited); an untitled one's backup; a backup that is not UTF-8 put aside and the
// file's text restored.
TEST_F(SessionTest, ALargeBackupRestoredOnTheWorkerWinsAsOneReadAtOnce)
{
    QByteArray lines;
    while (lines.size() < Workspace::readAheadBytes)
        lines += "una línea de texto\n";
    const QString file = write("f.txt", lines);
    const QString small = write("small.txt", "pequeño\n");
    const QByteArray edited = lines + "editado\n";
    const struct {
        const char *name;
        const char *kind;
        QString path;
        bool dirty;
        QByteArray backup;
        QByteArray restored; // its text, as UTF-8
        bool isDirty;
        bool movedAside;
    } cases[] = {
        {"unedited, the backup holding the file's text", "local", file, false, lines, lines, false, false},
        {"unedited, the backup newer", "local", file, false, edited, edited, true, false},
        {"edited", "local", file, true, edited, edited, true, false},
        {"a small file grown large", "local", small, true, edited, edited, true, false},
        {"untitled", "untitled", QString(), true, edited, edited, true, false},
        {"a backup that is not UTF-8", "local", file, true, lines + "\xff\n", lines, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::tuple<QString, bool, int>> got; // text, dirty, alerts: at once, then on the worker
        for (const bool soon : {false, true}) {
            clearSupportFolder();
            auto entry = SessionTest::entry(c.kind, c.path.isEmpty() ? std::nullopt : std::optional(c.path), c.dirty);
            SessionData s = baseSession();
            s.docs = {entry};
            s.panes = {{{entry.id}, entry.id}};
            writeSession(s);
            writeBackup(entry.id, c.backup);
            ScriptedAlerts script;
            if (c.movedAside)
                script.answer(0);
            auto w = makeWorkspace();
            if (soon) {
                w->restoreSessionSoon();
                EXPECT_TRUE(w->isOpening());
                ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->isOpening(); }));
            } else {
                w->restoreSession();
            }
            flushEvents();
            ASSERT_EQ(w->documents().size(), 1u);
            const auto &doc = w->documents()[0];
            EXPECT_EQ(doc->id(), entry.id);
            EXPECT_TRUE(doc->text().toUtf8() == c.restored);
            EXPECT_EQ(doc->isDirty(), c.isDirty);
            EXPECT_EQ(QFile::exists(Workspace::backupPath(entry.id)), !c.movedAside);
            got.emplace_back(doc->text(), doc->isDirty(), int(script.asked().size()));
        }
        EXPECT_TRUE(got[0] == got[1]);
    }
}
