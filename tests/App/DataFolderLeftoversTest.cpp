// What writes cut short (the program killed while it wrote a backup or the session) left in
// the data folder, removed by the program that holds the folder, and only by it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "App/DataFolderLock.h"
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
