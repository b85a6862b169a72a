// What writes cut short (the program killed while it wrote a backup or the session) left in
// the data folder, removed by the program that holds the folder, and only by it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "App/DataFolderLock.h"
#include "Text/TextSnapshot.h"
#include "Workspace/SessionWriter.h"
#include "support/CutShortWrites.h"

namespace {

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}

TEST(DataFolderLock, TheHolderRemovesWhatWritesCutShortLeftInTheDataFolder)
{
    QTemporaryDir dir;
    const QString backups = dir.filePath("Backups");
    ASSERT_TRUE(QDir().mkpath(backups));
    const QString backup = writeFile(backups + "/0B6B4D5E-8C1A-4E0F-9E43-3C3F1D2A9B70.txt", "copia");
    const QString session = writeFile(dir.filePath("session.json"), "{}");
    const QString leftovers[] = {TestSupport::cutShortWrite(backup, TestSupport::WriteKind::atomically),
                                 TestSupport::cutShortWrite(session, TestSupport::WriteKind::atomically),
                                 // A first backup: only its temporary was ever there.
                                 TestSupport::cutShortWrite(backups + "/nueva.txt", TestSupport::WriteKind::atomically)};
    for (const QString &leftover : leftovers)
        ASSERT_FALSE(leftover.isEmpty());
    // Not the program's temporaries.
    writeFile(dir.filePath("notas.zz-3k9"), "del usuario");
    writeFile(backups + "/.oculto", "del usuario");
    ASSERT_TRUE(QDir(dir.path()).mkdir(".carpeta.zz-3k9"));
    const QStringList kept = {".oculto", "0B6B4D5E-8C1A-4E0F-9E43-3C3F1D2A9B70.txt"};

    DataFolderLock holder(dir.path());
    ASSERT_EQ(holder.claim(dir.filePath("none.sock"), {}, "/", 0), DataFolderLock::Claim::own);
    // A second program on the folder touches nothing there.
    DataFolderLock second(dir.path());
    EXPECT_EQ(second.claim(dir.filePath("other.sock"), {}, "/", 0), DataFolderLock::Claim::refused);
    EXPECT_EQ(second.removeLeftovers({dir.path(), backups}), 0);
    for (const QString &leftover : leftovers)
        EXPECT_TRUE(QFile::exists(leftover)) << leftover.toStdString();

    EXPECT_EQ(holder.removeLeftovers({dir.path(), backups}), 3);
    EXPECT_EQ(entries(backups), kept);
    EXPECT_EQ(entries(dir.path()), (QStringList{".carpeta.zz-3k9", "Backups", "instance.lock", "notas.zz-3k9", "session.json"}));
}

// A Backups folder that is a link to another folder of the user's: the sweep at start acts only
// in a real folder of the program's, so the user's files there stay, old temporary names and
// all; the next backup replaces the link by a real folder and leaves that folder alone.
TEST(DataFolderLock, ALinkedBackupsFolderIsNeitherSweptNorWrittenThrough)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("ZudeZAR"), backups = data + "/Backups", other = dir.filePath("docs/otra");
    ASSERT_TRUE(QDir().mkpath(data));
    ASSERT_TRUE(QDir().mkpath(other));
    // Names earlier versions gave their temporaries, older than the lock.
    const QStringList users = {".notes.txt.zz-draft", ".plan.zz-v2", "notas.txt"};
    for (const QString &name : users)
        writeFile(other + "/" + name, "del usuario");
    ASSERT_EQ(::symlink(QFile::encodeName(other).constData(), QFile::encodeName(backups).constData()), 0);

    DataFolderLock holder(data);
    ASSERT_EQ(holder.claim(dir.filePath("none.sock"), {}, "/", 0), DataFolderLock::Claim::own);
    EXPECT_EQ(holder.removeLeftovers({data, backups}), 0);
    EXPECT_EQ(entries(other), users);

    const QUuid id = QUuid::createUuid();
    SessionWriter writer(data + "/session.json", backups);
    SessionData session;
    SessionData::Doc doc;
    doc.id = id;
    doc.kind = QStringLiteral("untitled");
    session.docs = {doc};
    EXPECT_TRUE(writer.saveAndWait({{id, TextSnapshot(QStringLiteral("sin guardar")), 1}}, session).complete());
    EXPECT_FALSE(QFileInfo(backups).isSymLink());
    EXPECT_TRUE(QFileInfo(writer.backupPath(id)).isFile());
    EXPECT_EQ(entries(other), users);
}
