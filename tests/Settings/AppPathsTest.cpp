#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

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

TEST(AppPaths, AskpassIsWrittenFromTheProgramsOwnCopy)
{
    const QString path = AppPaths::askpass();
    EXPECT_EQ(path, AppPaths::support() + "/askpass.sh");
    EXPECT_FALSE(readAll(":/askpass.sh").isEmpty());
    EXPECT_EQ(readAll(path), readAll(":/askpass.sh"));
    EXPECT_EQ(readAll(path), readAll(QStringLiteral(ZUDEZAR_SOURCE_RESOURCES) + "/askpass.sh"));
    EXPECT_EQ(modeOf(path), mode_t(0700));
}

TEST(AppPaths, AskpassInstallRules)
{
    QTemporaryDir dir;
    const QString resource = dir.filePath("res.sh"), dest = dir.filePath("askpass.sh");
    write(resource, "#!/bin/sh\necho one\n");

    // Missing destination: written, for its owner alone.
    EXPECT_EQ(AppPaths::installAskpass(resource, dest), dest);
    EXPECT_EQ(readAll(dest), "#!/bin/sh\necho one\n");
    EXPECT_EQ(modeOf(dest), mode_t(0700));

    // Unchanged: not rewritten (same inode), permissions still set.
    struct stat before {};
    ::stat(QFile::encodeName(dest).constData(), &before);
    ::chmod(QFile::encodeName(dest).constData(), 0755);
    AppPaths::installAskpass(resource, dest);
    struct stat after {};
    ::stat(QFile::encodeName(dest).constData(), &after);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(modeOf(dest), mode_t(0700));

    // Changed resource: replaced.
    write(resource, "#!/bin/sh\necho two\n");
    AppPaths::installAskpass(resource, dest);
    EXPECT_EQ(readAll(dest), "#!/bin/sh\necho two\n");

    // No resource: the destination path, nothing installed.
    const QString other = dir.filePath("other.sh");
    EXPECT_EQ(AppPaths::installAskpass(dir.filePath("missing.sh"), other), other);
    EXPECT_FALSE(QFile::exists(other));
}

// The user name comes from the environment; a secret there (inherited, or set by anyone) is
// never an answer: the secret comes only through the pipe.
TEST(AppPaths, AskpassAnswersNoSecretFromTheEnvironment)
{
    const QString script = AppPaths::askpass();
    const struct { QString prompt; QString user; QString secret; QByteArray out; } cases[] = {
        {"Username for 'https://example.org': ", "ana", "s3 cr;et", "ana\n"},
        {"Password for 'https://ana@example.org': ", "ana", "s3 cr;et", ""},
        {"ana@host's password: ", "", "-n $(x)", ""},
        {"Password: ", "", "", ""},
        {"Username: ", "", "pw", ""},
    };
    for (const auto &c : cases) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("ZUDEZAR_ASKPASS_USER");
        env.remove("ZUDEZAR_ASKPASS_SECRET");
        env.remove("ZUDEZAR_ASKPASS_PIPE");
        if (!c.user.isEmpty()) env.insert("ZUDEZAR_ASKPASS_USER", c.user);
        if (!c.secret.isEmpty()) env.insert("ZUDEZAR_ASKPASS_SECRET", c.secret);
        p.setProcessEnvironment(env);
        p.start("/bin/sh", {script, c.prompt});
        ASSERT_TRUE(p.waitForFinished(5000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(p.readAllStandardOutput(), c.out) << c.prompt.toStdString();
    }
}

// Where a program reads its resources and translations from: the install folder beside it, or
// what its build's marker names; a folder or marker others could change is not read.
TEST(AppPaths, ResourceFoldersComeFromTheInstallOrTheBuildsMarkerAndMustBeTrusted)
{
    const uid_t user = ::geteuid();
    QTemporaryDir dir;
    const QString root = dir.path();
    const QString bin = root + "/bin", share = root + "/share/zudezar", build = root + "/build";
    for (const QString &folder : {bin, share + "/js", share + "/translations", build + "/res/js", build + "/tr"})
        ASSERT_TRUE(QDir().mkpath(folder));
    const QString marker = bin + "/" + AppPaths::buildMarkerName();
    const auto chmod = [](const QString &path, mode_t mode) { ::chmod(QFile::encodeName(path).constData(), mode); };
    struct Case {
        const char *what;
        std::function<void()> arrange;
        QString resources, translations;
    };
    const Case cases[] = {
        {"installed", [] {}, share, share + "/translations"},
        {"the build's marker", [&] { write(marker, (build + "/res\n" + build + "/tr\n").toUtf8()); }, build + "/res",
         build + "/tr"},
        {"a marker naming nothing", [&] { write(marker, "relative/res\n"); }, "", ""},
        {"a marker others may write", [&] { write(marker, (build + "/res\n" + build + "/tr\n").toUtf8()); chmod(marker, 0666); },
         "", ""},
        {"a resources folder others may write", [&] { chmod(share, 0777); }, "", ""},
        {"its code folder others may write", [&] { chmod(share + "/js", 0777); }, "", share + "/translations"},
        {"translations others may write", [&] { chmod(share + "/translations", 0757); }, share, ""},
        {"a folder above others may write", [&] { chmod(root + "/share", 0777); }, "", share + "/translations"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(marker);
        for (const QString &folder : {root + "/share", share, share + "/js", share + "/translations"})
            chmod(folder, 0755);
        c.arrange();
        const AppPaths::ResourceFolders found = AppPaths::resourceFolders(bin, user);
        EXPECT_EQ(found.resources.toStdString(), c.resources.toStdString());
        EXPECT_EQ(found.translations.toStdString(), c.translations.toStdString());
    }
}

// The scripts the formatter and the preview run: the "js" folder's first, and never one others
// could change, even with another copy at the top.
TEST(AppPaths, TrustedScriptsComeFromTheJsFolderFirstAndOnlyUnchangeableByOthers)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    ASSERT_TRUE(QDir().mkpath(root + "/js"));
    const auto chmod = [](const QString &path, mode_t mode) { ::chmod(QFile::encodeName(path).constData(), mode); };
    struct Case {
        const char *what;
        std::function<void()> arrange;
        QString folder, expected;
    };
    const Case cases[] = {
        {"in js", [&] { write(root + "/js/a.js", "1"); write(root + "/a.js", "2"); }, root, root + "/js/a.js"},
        {"at the top", [&] { write(root + "/a.js", "2"); }, root, root + "/a.js"},
        {"none", [] {}, root, ""},
        {"no folder", [&] { write(root + "/js/a.js", "1"); }, "", ""},
        {"in js, others may write it",
         [&] { write(root + "/js/a.js", "1"); chmod(root + "/js/a.js", 0666); write(root + "/a.js", "2"); }, root, ""},
        {"at the top, others may write it", [&] { write(root + "/a.js", "2"); chmod(root + "/a.js", 0646); }, root, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(root + "/js/a.js");
        QFile::remove(root + "/a.js");
        c.arrange();
        EXPECT_EQ(AppPaths::trustedScript(c.folder, "a.js").toStdString(), c.expected.toStdString());
    }
}

TEST(AppPaths, TheTestsFindTheirBuildsResources)
{
    EXPECT_EQ(AppPaths::resourcesDir(), QDir::cleanPath(QStringLiteral(ZUDEZAR_SOURCE_RESOURCES)));
    EXPECT_TRUE(QFileInfo(AppPaths::translationsDir() + "/zudezar_en.qm").isFile()) << AppPaths::translationsDir().toStdString();
}
