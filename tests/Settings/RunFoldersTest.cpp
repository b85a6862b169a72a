// The private folders of runs whose data folder was refused: made private and locked for the
// run's life, and found again by a later start only once their run has ended, only when they are
// what such a run makes (this user's, private, no link).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "Settings/RunFolders.h"
#include "support/Unprivileged.h"

namespace {

mode_t modeOf(const QString &path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode;
}

QString named(const QString &base, const QString &random, uid_t user = ::geteuid())
{
    return base + "/zudezar-data-" + QString::number(user) + "-" + random;
}

void folder(const QString &path, mode_t mode)
{
    ASSERT_TRUE(QDir().mkpath(path));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

}

TEST(RunFolders, OnlyTheFoldersOfEndedRunsOfTheUserAreTakenAndEachByOneStart)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0700), 0);

    // A run still going: its folder is locked from the moment it is made.
    const QString live = RunFolders::make(base);
    ASSERT_FALSE(live.isEmpty());
    EXPECT_TRUE(QFileInfo(live).fileName().startsWith("zudezar-data-" + QString::number(::geteuid()) + "-"));
    EXPECT_EQ(modeOf(live) & 07777, mode_t(0700));

    struct Case {
        const char *what;
        QString path;
        std::function<void(const QString &)> arrange;
        bool taken;
    };
    const Case cases[] = {
        {"an ended run's", named(base, "abc123"), [](const QString &p) { folder(p, 0700); }, true},
        {"an ended run's with its data", named(base, "Xy9Zq1"), [](const QString &p) {
             folder(p + "/ZudeZAR/Backups", 0700);
             ::chmod(QFile::encodeName(p).constData(), 0700);
         }, true},
        {"open to others", named(base, "open12"), [](const QString &p) { folder(p, 0755); }, false},
        {"another user's", named(base, "nobody"), [](const QString &p) {
             folder(p, 0700);
             TestSupport::giveToNobody(p);
         }, false},
        {"of another user's name", named(base, "abc123", TestSupport::nobodyID), [](const QString &p) { folder(p, 0700); },
         false},
        {"a link named as one", named(base, "link12"), [&](const QString &p) {
             folder(base + "/elsewhere", 0700);
             ASSERT_EQ(::symlink(QFile::encodeName(base + "/elsewhere").constData(), QFile::encodeName(p).constData()), 0);
         }, false},
        {"a name that only looks alike", named(base, "abc1234"), [](const QString &p) { folder(p, 0700); }, false},
        // A running program's socket folder when there is no runtime folder: private, unlocked.
        {"the single instance's socket folder", base + "/zudezar-" + QString::number(::geteuid()) + "-sock12",
         [](const QString &p) { folder(p, 0700); }, false},
        {"a file", named(base, "file12"), [](const QString &p) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         }, false},
    };
    QStringList expected;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(c.path);
        if (c.taken)
            expected << c.path;
    }
    expected.sort();

    std::vector<RunFolders::Held> ended = RunFolders::ended({base});
    QStringList taken;
    for (const RunFolders::Held &held : ended)
        taken << held.path();
    taken.sort();
    EXPECT_EQ(taken, expected);
    // Held by this start: another start takes none of them, nor the live one.
    EXPECT_TRUE(RunFolders::ended({base}).empty());
    // Once removed they are gone, what a link inside led to untouched.
    folder(base + "/kept", 0700);
    QFile kept(base + "/kept/notas.txt");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    ASSERT_EQ(::symlink(QFile::encodeName(base + "/kept").constData(),
                        QFile::encodeName(ended.back().path() + "/enlace").constData()), 0);
    for (RunFolders::Held &held : ended) {
        EXPECT_TRUE(held.remove());
        EXPECT_FALSE(QFileInfo::exists(held.path()));
    }
    EXPECT_TRUE(QFileInfo::exists(base + "/kept/notas.txt"));
    EXPECT_TRUE(QFileInfo::exists(live));
    for (const Case &c : cases)
        if (!c.taken) {
            EXPECT_TRUE(QFileInfo(c.path).exists() || QFileInfo(c.path).isSymLink()) << c.what;
        }
    // The run's own folder is never an ended run's, even to this very process.
    EXPECT_TRUE(RunFolders::ended({base}, live).empty());
    TestSupport::takeBack(base);
}
