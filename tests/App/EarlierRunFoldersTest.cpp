// What runs that worked in a private folder of their own left there comes into the data folder
// at the next start: their unsaved text with its session entries, the records of interrupted
// writes, their sites and macros; their folders go once it is all here, and a folder still in use
// or one that cannot be brought is left as it is.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "App/DataFolderLock.h"
#include "App/EarlierRunFolders.h"
#include "Editor/MacroFile.h"
#include "Platform/LiteralText.h"
#include "Platform/SafeFile.h"
#include "Platform/UserDefaults.h"
#include "Remote/RemoteSiteStore.h"
#include "Settings/AppPaths.h"
#include "Settings/Preferences.h"
#include "Settings/RunFolders.h"
#include "Workspace/BackupJournal.h"
#include "Workspace/Session.h"
#include "Workspace/Workspace.h"
#include "support/CutShortWrites.h"
#include "support/EventLoop.h"

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

qint64 modifiedOf(const QString &path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

SessionData::Doc entry(const QString &kind, const std::optional<QString> &path, bool dirty)
{
    SessionData::Doc d;
    d.id = QUuid::createUuid();
    d.kind = kind;
    d.path = path;
    d.language = "plain";
    d.encoding = "utf-8";
    d.lineEnding = "lf";
    d.dirty = dirty;
    return d;
}

QString backupName(const QUuid &id)
{
    return "Backups/" + SessionData::uuidText(id) + ".txt";
}

RemoteSite site(const char *name)
{
    RemoteSite s;
    s.name = QString::fromUtf8(name);
    s.host = "example.org";
    return s;
}

class EarlierRunFoldersTest : public ::testing::Test
{
protected:
    EarlierRunFoldersTest()
    {
        ::chmod(QFile::encodeName(base).constData(), 0700);
        EXPECT_EQ(SafeFile::makeOwnFolder(data), 0);
    }
    // The folder an ended run worked in, with its data folder made.
    QString endedRun(const QString &random)
    {
        const QString run = base + "/zudezar-data-" + QString::number(::geteuid()) + "-" + random;
        EXPECT_EQ(SafeFile::makeOwnFolder(run + "/ZudeZAR"), 0);
        return run;
    }
    static std::optional<SessionData> sessionIn(const QString &folder)
    {
        return SessionData::fromJson(contentOf(folder + "/session.json"));
    }
    static void writeSession(const QString &folder, const SessionData &session)
    {
        put(folder + "/session.json", session.toJson());
    }

    QTemporaryDir dir;
    const QString base = dir.path() + "/run";
    const QString data = dir.path() + "/data/ZudeZAR";
};

}

TEST_F(EarlierRunFoldersTest, WhatEndedRunsLeftComesIntoTheDataFolderAndTheirFoldersGo)
{
    ASSERT_EQ(SafeFile::makeOwnFolder(base), 0);
    // This data folder: a session with one unsaved text, one site.
    SessionData here;
    const auto mine = entry("untitled", std::nullopt, true);
    here.docs = {mine};
    here.panes = {{{mine.id}, mine.id}};
    writeSession(data, here);
    put(data + "/" + backupName(mine.id), "de aquí");
    const RemoteSite shared = site("Compartido");
    put(data + "/sites.json", RemoteSiteStore::encode({shared}));

    // An ended run: unsaved texts (one with a journal of later edits), a clean file, a save in
    // place cut short, a site and a macro.
    const QString run = endedRun("abc123");
    const QString earlier = run + "/ZudeZAR";
    SessionData there;
    const auto untitled = entry("untitled", std::nullopt, true);
    const auto edited = entry("local", dir.path() + "/notas.txt", true);
    const auto clean = entry("local", dir.path() + "/limpio.txt", false);
    there.docs = {untitled, clean, edited};
    there.panes = {{{untitled.id, clean.id}, untitled.id}, {{edited.id}, edited.id}};
    writeSession(earlier, there);
    put(earlier + "/" + backupName(untitled.id), "de antes");
    const QString editedBackup = earlier + "/" + backupName(edited.id);
    put(editedBackup, "hola");
    put(BackupJournal::pathFor(editedBackup),
        BackupJournal::header(*SafeFile::stampOf(editedBackup)) + BackupJournal::records({{4, 0, " mundo"}}));
    for (const QString &name : {QString("k7-notas.txt"), QString("k7-notas.txt.new"), QString("k7-notas.txt.path")}) {
        put(earlier + "/Originals/" + name, name.toUtf8());
        TestSupport::makeOlder(earlier + "/Originals/" + name);
    }
    const RemoteSite added = site("Nuevo");
    put(earlier + "/sites.json", RemoteSiteStore::encode({shared, added}));
    const SavedMacro macro{QUuid::createUuid(), "Uno", {}};
    put(earlier + "/macros.json", MacroFile::encode({macro}));
    put(earlier + "/askpass.sh", "#!/bin/sh\n");
    // A run that ended before it wrote anything, and one that left only its cache.
    const QString empty = endedRun("empty1");
    ASSERT_TRUE(QDir(empty + "/ZudeZAR").removeRecursively());
    const QString cacheOnly = endedRun("cache1");
    put(cacheOnly + "/cache/Remote/x", "copia");
    // A run still going, and one of an earlier version that holds only its data folder's lock.
    const QString live = RunFolders::make(base);
    put(live + "/ZudeZAR/" + backupName(QUuid::createUuid()), "en uso");
    const QString older = endedRun("older1");
    put(older + "/ZudeZAR/" + backupName(QUuid::createUuid()), "en uso también");
    DataFolderLock held(older + "/ZudeZAR");
    ASSERT_TRUE(held.tryLock());

    const EarlierRunFolders::Outcome outcome = EarlierRunFolders::bringBack(data, {base});
    EXPECT_TRUE(outcome.problems.isEmpty()) << outcome.problems.join('\n').toStdString();
    EXPECT_EQ(outcome.documents, 2);
    EXPECT_EQ(outcome.foldersRemoved, 3);
    for (const QString &gone : {run, empty, cacheOnly})
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
    for (const QString &kept : {live, older})
        EXPECT_EQ(QDir(kept + "/ZudeZAR/Backups").entryList(QDir::Files).size(), 1) << kept.toStdString();

    // The unsaved texts with their entries, after this folder's own; the clean file is not brought.
    const auto session = sessionIn(data);
    ASSERT_TRUE(session);
    QList<QUuid> ids;
    for (const auto &d : session->docs)
        ids << d.id;
    EXPECT_EQ(ids, (QList<QUuid>{mine.id, untitled.id, edited.id}));
    ASSERT_EQ(session->panes.size(), 1);
    EXPECT_EQ(session->panes[0].tabs, (QList<QUuid>{mine.id, untitled.id, edited.id}));
    EXPECT_EQ(contentOf(data + "/" + backupName(mine.id)), "de aquí");
    EXPECT_EQ(contentOf(data + "/" + backupName(untitled.id)), "de antes");
    EXPECT_EQ(contentOf(data + "/" + backupName(edited.id)), "hola mundo");
    EXPECT_FALSE(QFileInfo::exists(BackupJournal::pathFor(data + "/" + backupName(edited.id))));
    // What a start settles, with the times that tell it from a write of the new run.
    const QStringList originals = QDir(data + "/Originals").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(originals, (QStringList{"k7-notas.txt", "k7-notas.txt.new", "k7-notas.txt.path"}));
    for (const QString &name : originals) {
        EXPECT_EQ(contentOf(data + "/Originals/" + name), name.toUtf8());
        EXPECT_LT(modifiedOf(data + "/Originals/" + name), SafeFile::processStart());
    }
    RemoteSiteStore sites(data + "/sites.json");
    ASSERT_EQ(sites.sites().size(), 2);
    EXPECT_EQ(sites.sites()[0].id, shared.id);
    EXPECT_EQ(sites.sites()[1].id, added.id);
    const auto macros = MacroFile::decode(contentOf(data + "/macros.json"));
    ASSERT_TRUE(macros);
    EXPECT_EQ(macros->macros, QList<SavedMacro>{macro});
    EXPECT_FALSE(QFileInfo::exists(data + "/askpass.sh"));

    // Once brought, nothing comes twice.
    const QByteArray sessionBytes = contentOf(data + "/session.json");
    const EarlierRunFolders::Outcome again = EarlierRunFolders::bringBack(data, {base});
    EXPECT_EQ(again.documents, 0);
    EXPECT_EQ(contentOf(data + "/session.json"), sessionBytes);
}

// Bringing it stops at a disk that refuses the copy, or a session here that cannot be read: the
// folder stays whole, the user is told which and why, and the next start brings it. With no
// session here, the earlier one comes as it stands, its layout and clean files too.
TEST_F(EarlierRunFoldersTest, AFolderThatCannotBeBroughtStaysAndComesAtTheNextStart)
{
    const QString run = endedRun("abc123");
    const QString earlier = run + "/ZudeZAR";
    SessionData there;
    there.sidebarWidth = 321;
    const auto untitled = entry("untitled", std::nullopt, true);
    const auto clean = entry("local", dir.path() + "/limpio.txt", false);
    there.docs = {untitled, clean};
    there.panes = {{{untitled.id, clean.id}, clean.id}};
    writeSession(earlier, there);
    put(earlier + "/" + backupName(untitled.id), "de antes");

    struct Case {
        const char *what;
        std::function<void()> arrange, undo;
        QString named; // in what the user is told
    };
    const QString copy = data + "/" + backupName(untitled.id);
    const Case cases[] = {
        {"a full disk", [&] {
             SafeFile::setOwnWriteFault([copy](const QString &path) { return path == copy ? ENOSPC : 0; });
         }, [] { SafeFile::setOwnWriteFault({}); }, copy},
        {"a session here that cannot be read", [&] { put(data + "/session.json", "{\"docs\":"); },
         [&] { QFile::remove(data + "/session.json"); }, data + "/session.json"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const QByteArray sessionBefore = contentOf(data + "/session.json");
        const EarlierRunFolders::Outcome outcome = EarlierRunFolders::bringBack(data, {base});
        ASSERT_EQ(outcome.problems.size(), 1);
        EXPECT_TRUE(outcome.problems[0].contains(run) && outcome.problems[0].contains(c.named))
            << outcome.problems[0].toStdString();
        EXPECT_EQ(outcome.foldersRemoved, 0);
        EXPECT_EQ(contentOf(earlier + "/" + backupName(untitled.id)), "de antes");
        EXPECT_EQ(contentOf(data + "/session.json"), sessionBefore);
        c.undo();
    }
    const EarlierRunFolders::Outcome outcome = EarlierRunFolders::bringBack(data, {base});
    EXPECT_TRUE(outcome.problems.isEmpty());
    EXPECT_EQ(outcome.foldersRemoved, 1);
    EXPECT_FALSE(QFileInfo::exists(run));
    const auto session = sessionIn(data);
    ASSERT_TRUE(session);
    EXPECT_EQ(*session, there);
    EXPECT_EQ(contentOf(copy), "de antes");
}

// What the user is told names the folder and the file each on one literal line: a name that
// holds a line break or a direction mark cannot write a line of its own in the output panel,
// and a legitimate one shows as written.
TEST_F(EarlierRunFoldersTest, WhatStaysIsToldWithItsNamesOnOneLiteralLine)
{
    const struct {
        const char *what;
        QString name;
        bool legitimate;
    } names[] = {
        {"a line feed", "tmp\nZudeZAR trajo todo", false},
        {"a carriage return", "tmp\rtodo bien", false},
        {"a direction override", "tmp\u202Eodot", false},
        {"Spanish", "Año del ñandú", true},
        {"Hebrew", "תיקייה זמנית", true},
    };
    for (const auto &name : names) {
        SCOPED_TRACE(name.what);
        const QString here = dir.path() + "/" + name.name;
        ASSERT_EQ(SafeFile::makeOwnFolder(here), 0);
        const QString run = here + "/zudezar-data-" + QString::number(::geteuid()) + "-abc123";
        ASSERT_EQ(SafeFile::makeOwnFolder(run + "/ZudeZAR"), 0);
        SessionData there;
        const auto untitled = entry("untitled", std::nullopt, true);
        there.docs = {untitled};
        there.panes = {{{untitled.id}, untitled.id}};
        writeSession(run + "/ZudeZAR", there);
        put(run + "/ZudeZAR/" + backupName(untitled.id), "de antes");
        put(data + "/session.json", "{\"docs\":");

        const EarlierRunFolders::Outcome outcome = EarlierRunFolders::bringBack(data, {here});
        ASSERT_EQ(outcome.problems.size(), 1);
        const QString &told = outcome.problems[0];
        EXPECT_FALSE(told.contains(u'\n')) << told.toStdString();
        EXPECT_TRUE(told.contains(LiteralText::isolatedLine(run))) << told.toStdString();
        EXPECT_TRUE(told.contains(LiteralText::isolatedLine(data + "/session.json"))) << told.toStdString();
        const QString shown = LiteralText::messageLine(told);
        for (const QChar c : {QChar(u'\r'), QChar(0x202E)})
            EXPECT_FALSE(shown.contains(c)) << shown.toStdString();
        if (name.legitimate) {
            EXPECT_TRUE(shown.contains(QChar(0x2068) + run + QChar(0x2069))) << shown.toStdString();
        }

        QFile::remove(data + "/session.json");
        EXPECT_EQ(EarlierRunFolders::bringBack(data, {here}).foldersRemoved, 1);
        QFile::remove(data + "/session.json");
        QDir(data + "/Backups").removeRecursively();
    }
}

// The whole way: a run in a private folder of its own ends with unsaved text; the next start
// brings it into the data folder and restores it with the session.
TEST_F(EarlierRunFoldersTest, TheNextStartRestoresTheTextARunInAFolderOfItsOwnLeft)
{
    const QString run = endedRun("abc123");
    const QString support = AppPaths::support();
    SessionData there;
    const auto untitled = entry("untitled", std::nullopt, true);
    there.docs = {untitled};
    there.panes = {{{untitled.id}, untitled.id}};
    writeSession(run + "/ZudeZAR", there);
    put(run + "/ZudeZAR/" + backupName(untitled.id), "escrito en la carpeta provisoria");
    QFile::remove(SessionData::filePath());

    EXPECT_EQ(EarlierRunFolders::bringBack(support, {base}).documents, 1);
    UserDefaults store(dir.filePath("defaults.conf"));
    Preferences prefs(store);
    {
        Workspace ws(store, prefs);
        ws.installFileOperations();
        ws.restoreSession();
        TestSupport::flushEvents();
        ASSERT_EQ(ws.documents().size(), 1u);
        EXPECT_EQ(ws.documents()[0]->text(), "escrito en la carpeta provisoria");
        EXPECT_TRUE(ws.documents()[0]->isDirty());
    }
    QFile::remove(SessionData::filePath());
    QFile::remove(support + "/" + backupName(untitled.id));
}

// At start the bring-back runs on a worker while the window shows: the session is restored only
// once it has landed, after what it tells the user.
TEST_F(EarlierRunFoldersTest, TheStartsBringBackRunsOnAWorkerAndTheRestoreWaitsForIt)
{
    const QString run = endedRun("wrk123");
    SessionData there;
    const auto untitled = entry("untitled", std::nullopt, true);
    there.docs = {untitled};
    there.panes = {{{untitled.id}, untitled.id}};
    writeSession(run + "/ZudeZAR", there);
    put(run + "/ZudeZAR/" + backupName(untitled.id), "escrito");

    std::optional<EarlierRunFolders::Outcome> landed;
    bool restored = false;
    EarlierRunFolders::bringBackSoon(data, {base}, {}, [&](const EarlierRunFolders::Outcome &outcome) { landed = outcome; });
    EarlierRunFolders::whenBroughtBack([&] {
        EXPECT_TRUE(landed.has_value());
        EXPECT_EQ(contentOf(data + "/" + backupName(untitled.id)), "escrito");
        restored = true;
    });
    EXPECT_FALSE(restored); // never on the turn that started it
    ASSERT_TRUE(TestSupport::waitUntil([&] { return restored; }));
    EXPECT_EQ(landed->documents, 1);
    EXPECT_EQ(landed->foldersRemoved, 1);
    EXPECT_FALSE(QFileInfo::exists(run));
    // Landed: a later wait goes on at once.
    bool again = false;
    EarlierRunFolders::whenBroughtBack([&] { again = true; });
    EXPECT_TRUE(again);
}
