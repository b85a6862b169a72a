#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "Settings/AppPaths.h"

namespace {
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
mode_t modeOf(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}
}

TEST(AppPaths, FoldersFollowXdgAndAreCreated)
{
    const QString home = qEnvironmentVariable("HOME");
    EXPECT_EQ(AppPaths::support(), qEnvironmentVariable("XDG_DATA_HOME") + "/ZudeZAR");
    EXPECT_EQ(AppPaths::backups(), AppPaths::support() + "/Backups");
    EXPECT_EQ(AppPaths::remoteCache(), qEnvironmentVariable("XDG_CACHE_HOME") + "/dev.quorsoft.zudezar/Remote");
    EXPECT_TRUE(AppPaths::support().startsWith(home));
    // Private: they hold unsaved text and copies of remote files.
    for (const QString &dir : {AppPaths::support(), AppPaths::backups(), AppPaths::remoteCache(),
                               QFileInfo(AppPaths::remoteCache()).path()}) {
        EXPECT_TRUE(QFileInfo(dir).isDir()) << dir.toStdString();
        EXPECT_EQ(modeOf(dir), mode_t(0700)) << dir.toStdString();
    }
}

TEST(AppPaths, AskpassIsInstalledFromTheResources)
{
    const QString path = AppPaths::askpass();
    EXPECT_EQ(path, AppPaths::support() + "/askpass.sh");
    EXPECT_EQ(readAll(path), readAll(AppPaths::resourcesDir() + "/askpass.sh"));
    EXPECT_EQ(modeOf(path), mode_t(0755));
}

TEST(AppPaths, AskpassInstallRules)
{
    QTemporaryDir dir;
    const QString resource = dir.filePath("res.sh"), dest = dir.filePath("askpass.sh");
    write(resource, "#!/bin/sh\necho one\n");

    // Missing destination: written, 0755.
    EXPECT_EQ(AppPaths::installAskpass(resource, dest), dest);
    EXPECT_EQ(readAll(dest), "#!/bin/sh\necho one\n");
    EXPECT_EQ(modeOf(dest), mode_t(0755));

    // Unchanged: not rewritten (same inode), permissions still set.
    struct stat before {};
    ::stat(QFile::encodeName(dest).constData(), &before);
    ::chmod(QFile::encodeName(dest).constData(), 0600);
    AppPaths::installAskpass(resource, dest);
    struct stat after {};
    ::stat(QFile::encodeName(dest).constData(), &after);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(modeOf(dest), mode_t(0755));

    // Changed resource: replaced.
    write(resource, "#!/bin/sh\necho two\n");
    AppPaths::installAskpass(resource, dest);
    EXPECT_EQ(readAll(dest), "#!/bin/sh\necho two\n");

    // No resource: the destination path, nothing installed.
    const QString other = dir.filePath("other.sh");
    EXPECT_EQ(AppPaths::installAskpass(dir.filePath("missing.sh"), other), other);
    EXPECT_FALSE(QFile::exists(other));
}

TEST(AppPaths, AskpassAnswersOnlyFromTheEnvironment)
{
    const QString script = AppPaths::resourcesDir() + "/askpass.sh";
    const struct { QString prompt; QString user; QString secret; QByteArray out; } cases[] = {
        {"Username for 'https://example.org': ", "ana", "s3 cr;et", "ana\n"},
        {"Password for 'https://ana@example.org': ", "ana", "s3 cr;et", "s3 cr;et\n"},
        {"ana@host's password: ", "", "-n $(x)", "-n $(x)\n"},
        {"Password: ", "", "", ""},
        {"Username: ", "", "pw", ""},
    };
    for (const auto &c : cases) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("ZUDEZAR_ASKPASS_USER");
        env.remove("ZUDEZAR_ASKPASS_SECRET");
        if (!c.user.isEmpty()) env.insert("ZUDEZAR_ASKPASS_USER", c.user);
        if (!c.secret.isEmpty()) env.insert("ZUDEZAR_ASKPASS_SECRET", c.secret);
        p.setProcessEnvironment(env);
        p.start("/bin/sh", {script, c.prompt});
        ASSERT_TRUE(p.waitForFinished(5000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(p.readAllStandardOutput(), c.out) << c.prompt.toStdString();
    }
}
