// The folder temporary files go in, for each value $TMPDIR may have.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "Platform/TempFolder.h"
#include "support/Unprivileged.h"

// Checks which folder TempFolder picks for a value of $TMPDIR: the canonical path when the value
// is absolute and names a folder the current user may write in, else /tmp. The first test hands
// values straight to forValue(), then asks again as an unprivileged user; the second sets the
// variable itself and goes through path() and filePath(). Both change state the whole process
// shares, the working folder or the environment, and put it back for the tests that follow.
TEST(TempFolder, AValueNamingNoFolderThisUserMayWriteInFallsBackToTheSystemOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Expected folders are built on the canonical root, because the answers have their links
    // resolved: a temporary folder itself reached through a link would otherwise not compare
    // equal.
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("usable/inner")));
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("tmp")));
    QFile file(root + QStringLiteral("/a-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/usable"), root + QStringLiteral("/link")));
    const QString previous = QDir::currentPath();
    // With root as the working folder, "tmp" and "./usable" name folders that exist, so their rows
    // give /tmp for being relative and not for being missing.
    QDir::setCurrent(root);

    struct Case {
        QByteArray value;
        QString folder;
    };
    const QString usable = root + QStringLiteral("/usable");
    const Case cases[] = {
        {{}, QStringLiteral("/tmp")},
        {QFile::encodeName(usable), usable},
        {QFile::encodeName(usable + QStringLiteral("/")), usable},
        {QFile::encodeName(usable + QStringLiteral("/inner/..")), usable},
        {QFile::encodeName(root + QStringLiteral("/link")), usable},
        {QFile::encodeName(root + QStringLiteral("/missing")), QStringLiteral("/tmp")},
        {QFile::encodeName(root + QStringLiteral("/missing/deeper")), QStringLiteral("/tmp")},
        {QFile::encodeName(root + QStringLiteral("/a-file")), QStringLiteral("/tmp")},
        {"tmp", QStringLiteral("/tmp")}, // relative: a folder of the working one
        {"./usable", QStringLiteral("/tmp")},
        {"", QStringLiteral("/tmp")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TempFolder::forValue(c.value), c.folder) << c.value.constData();
    QDir::setCurrent(previous);

    // A folder this user may enter but not write in (the tests run as root, whom no mode stops).
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    // QTemporaryDir makes its folder for the owner alone, so the outer one is opened first for
    // another user to get through; this mode then lets that user enter usable but not write in it.
    ASSERT_EQ(::chmod(QFile::encodeName(usable).constData(), 0755), 0);
    const QString mine = root + QStringLiteral("/nobodys");
    ASSERT_TRUE(QDir().mkpath(mine));
    TestSupport::giveToNobody(mine);
    // Both answers come back in one string, split by a bar: /tmp for usable, then mine itself.
    const QString seen = TestSupport::runUnprivileged([&] {
        return TempFolder::forValue(QFile::encodeName(usable)) + u'|' + TempFolder::forValue(QFile::encodeName(mine));
    });
    EXPECT_EQ(seen, QStringLiteral("/tmp|") + mine);
    TestSupport::takeBack(mine);
}

TEST(TempFolder, PathFollowsTheEnvironmentAndNamesFilesInIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    const QByteArray previous = qgetenv("TMPDIR");
    // Kept apart from the value so that a variable that was not set is unset again at the end, not
    // left set and empty.
    const bool had = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(root));
    EXPECT_EQ(TempFolder::path(), root);
    EXPECT_EQ(TempFolder::filePath(QStringLiteral("zudezar-x-XXXXXX")), root + QStringLiteral("/zudezar-x-XXXXXX"));
    // The variable changes between calls, so path() must follow its current value and not hold on
    // to its first answer.
    qputenv("TMPDIR", QFile::encodeName(root + QStringLiteral("/gone")));
    EXPECT_EQ(TempFolder::path(), QStringLiteral("/tmp"));
    EXPECT_EQ(TempFolder::filePath(QStringLiteral("zudezar-x-XXXXXX")), QStringLiteral("/tmp/zudezar-x-XXXXXX"));
    had ? qputenv("TMPDIR", previous) : qunsetenv("TMPDIR");
}
