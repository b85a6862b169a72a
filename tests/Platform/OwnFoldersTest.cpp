// The folders the program keeps private files in: which ones it may trust (the user's alone, or
// reached through the user's own links, nothing above them that lets another user swap them), and
// how its own folders inside them are made: a link at their name is replaced, never followed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/OwnerCheck.h"
#include "Platform/SafeFile.h"
#include "support/Unprivileged.h"

namespace {

QByteArray bytesOf(const QString &path)
{
    return QFile::encodeName(path);
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(bytesOf(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode;
}

void makeFolder(const QString &path, mode_t mode)
{
    ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
    ASSERT_EQ(::chmod(bytesOf(path).constData(), mode), 0);
}

void link(const QString &target, const QString &name)
{
    ASSERT_EQ(::symlink(bytesOf(target).constData(), bytesOf(name).constData()), 0);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}

// A folder another user made first, a folder above that others may change, or a link that leads
// to no such folder is refused: whoever may change it could replace the script the program runs
// or read its secrets.
TEST(OwnFolders, OnlyARealFolderOfTheUsersAloneIsPrivate)
{
    const uid_t me = ::geteuid();
    // Not the user the folders belong to: every one of them is another user's.
    const uid_t someoneElse = me == TestSupport::nobodyID ? 0 : TestSupport::nobodyID;
    struct Case {
        const char *what;
        std::function<void(const QString &root, const QString &folder)> arrange;
        uid_t user;
        bool refused;
    };
    const Case cases[] = {
        {"the user's, 0700", [](const QString &, const QString &f) { makeFolder(f, 0700); }, me, false},
        {"missing", [](const QString &, const QString &) {}, me, true},
        {"the user's, open to others", [](const QString &, const QString &f) { makeFolder(f, 0777); }, me, true},
        {"the user's, others may enter", [](const QString &, const QString &f) { makeFolder(f, 0705); }, me, true},
        {"another user's", [](const QString &, const QString &f) { makeFolder(f, 0700); }, someoneElse, true},
        // A link of the user's is followed to the folder it leads to, held to the same rule.
        {"a link to a private folder", [](const QString &root, const QString &f) {
             makeFolder(root + "/real", 0700);
             link(root + "/real", f);
         }, me, false},
        {"a link to a private folder of someone else's", [](const QString &root, const QString &f) {
             makeFolder(root + "/real", 0700);
             link(root + "/real", f);
         }, someoneElse, true},
        {"a link to a folder others may enter", [](const QString &root, const QString &f) {
             makeFolder(root + "/real", 0705);
             link(root + "/real", f);
         }, me, true},
        {"a link that leads nowhere", [](const QString &root, const QString &f) { link(root + "/real", f); }, me, true},
        {"a file", [](const QString &, const QString &f) {
             QFile file(f);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         }, me, true},
        {"a folder above that others may change", [](const QString &root, const QString &f) {
             makeFolder(f, 0700);
             ASSERT_EQ(::chmod(bytesOf(root + "/shared").constData(), 0777), 0);
         }, me, true},
        {"a sticky folder above that others may write in, as /tmp", [](const QString &root, const QString &f) {
             makeFolder(f, 0700);
             ASSERT_EQ(::chmod(bytesOf(root + "/shared").constData(), 01777), 0);
         }, me, false},
        {"reached through a link into a folder others may change", [](const QString &root, const QString &) {
             makeFolder(root + "/open/ZudeZAR", 0700);
             ASSERT_EQ(::chmod(bytesOf(root + "/open").constData(), 0777), 0);
             QDir(root + "/shared").removeRecursively();
             link(root + "/open", root + "/shared");
         }, me, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/shared"));
        const QString folder = dir.path() + "/shared/ZudeZAR";
        c.arrange(dir.path(), folder);
        const QString why = OwnerCheck::privateFolderRefusal(folder, c.user);
        EXPECT_EQ(!why.isEmpty(), c.refused) << why.toStdString();
    }
}

// The program's folders inside its data folder: made private when missing, tightened when the
// user's, and a link at their name replaced by a real folder without touching what it names;
// what is not the user's folder is refused, never used.
TEST(OwnFolders, AFolderOfTheProgramIsARealFolderOfTheUsers)
{
    struct Case {
        const char *what;
        std::function<void(const QString &folder, const QString &elsewhere)> arrange;
        int error;
    };
    const Case cases[] = {
        {"missing, with the folder above", [](const QString &, const QString &) {}, 0},
        {"there, private", [](const QString &f, const QString &) { makeFolder(f, 0700); }, 0},
        {"there, open to others", [](const QString &f, const QString &) { makeFolder(f, 0755); }, 0},
        {"a link to another folder of the user's", [](const QString &f, const QString &elsewhere) {
             QDir().mkpath(QFileInfo(f).path());
             link(elsewhere, f);
         }, 0},
        {"a dangling link", [](const QString &f, const QString &elsewhere) {
             QDir().mkpath(QFileInfo(f).path());
             link(elsewhere + "/nada", f);
         }, 0},
        {"a file", [](const QString &f, const QString &) {
             QDir().mkpath(QFileInfo(f).path());
             QFile file(f);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("del usuario");
         }, ENOTDIR},
        {"another user's folder", [](const QString &f, const QString &) {
             makeFolder(f, 0777);
             TestSupport::giveToNobody(f);
         }, EPERM},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString elsewhere = dir.path() + "/docs";
        makeFolder(elsewhere, 0755);
        QFile mine(elsewhere + "/notas.txt");
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.close();
        const QString folder = dir.path() + "/data/Backups";
        c.arrange(folder, elsewhere);
        const mode_t before = QFileInfo::exists(folder) ? modeOf(folder) : 0;
        EXPECT_EQ(SafeFile::makeOwnFolder(folder), c.error);
        if (c.error == 0) {
            EXPECT_TRUE(S_ISDIR(modeOf(folder)));
            EXPECT_EQ(modeOf(folder) & 07777, mode_t(0700));
        } else {
            EXPECT_EQ(modeOf(folder), before); // left as it was
        }
        // What a link named is as it was.
        EXPECT_EQ(entries(elsewhere), QStringList{"notas.txt"});
        EXPECT_EQ(modeOf(elsewhere) & 07777, mode_t(0755));
    }
}

// With a folder above it given, each folder between the two is held to the same: a link
// planted one level up is not followed either.
TEST(OwnFolders, EveryFolderBetweenIsHeldToTheSame)
{
    QTemporaryDir dir;
    const QString elsewhere = dir.path() + "/docs";
    makeFolder(elsewhere, 0755);
    makeFolder(dir.path() + "/cache/Remote", 0700);
    link(elsewhere, dir.path() + "/cache/Remote/SITE");
    EXPECT_EQ(SafeFile::makeOwnFolder(dir.path() + "/cache/Remote/SITE/%stamps", dir.path() + "/cache/Remote"), 0);
    EXPECT_TRUE(S_ISDIR(modeOf(dir.path() + "/cache/Remote/SITE")));
    EXPECT_TRUE(S_ISDIR(modeOf(dir.path() + "/cache/Remote/SITE/%stamps")));
    EXPECT_TRUE(entries(elsewhere).isEmpty());
}

// The mode of the program's own file or folder is set on it alone: never on what a link at
// its name leads to, nor on another user's.
TEST(OwnFolders, AModeIsSetOnlyOnTheUsersOwnItem)
{
    QTemporaryDir dir;
    const QString victim = dir.path() + "/tesis.txt";
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_EQ(::chmod(bytesOf(victim).constData(), 0644), 0);
    link(victim, dir.path() + "/askpass.sh");
    EXPECT_EQ(SafeFile::setOwnMode(dir.path() + "/askpass.sh", 0700), ELOOP);
    EXPECT_EQ(modeOf(victim) & 07777, mode_t(0644));

    EXPECT_EQ(SafeFile::setOwnMode(victim, 0600), 0);
    EXPECT_EQ(modeOf(victim) & 07777, mode_t(0600));

    TestSupport::giveToNobody(victim);
    EXPECT_EQ(SafeFile::setOwnMode(victim, 0700), EPERM);
    EXPECT_EQ(modeOf(victim) & 07777, mode_t(0600));
    EXPECT_EQ(SafeFile::setOwnMode(dir.path() + "/nada", 0700), ENOENT);
}
