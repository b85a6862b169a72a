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
#include "support/Unprivileged.h"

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
    // Beside it, the program it hands over to.
    const QString helper = AppPaths::support() + "/askpass-helper";
    EXPECT_FALSE(readAll(":/askpass-helper").isEmpty());
    EXPECT_EQ(readAll(helper), readAll(":/askpass-helper"));
    EXPECT_EQ(modeOf(helper), mode_t(0700));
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

// Values in the environment (inherited, or set by anyone) are never an answer: they come only
// through the pipe.
TEST(AppPaths, AskpassAnswersNoSecretFromTheEnvironment)
{
    const QString script = AppPaths::askpass();
    const struct { QString prompt; QString user; QString secret; QByteArray out; } cases[] = {
        {"Username for 'https://example.org': ", "ana", "s3 cr;et", ""},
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
        env.remove("ZUDEZAR_ASKPASS_SOCKET");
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
// what its build's marker names; a folder or marker others could change is not read, and the
// refusal names it, so a missing script can say why.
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
        QString refused; // what the refusal names; empty: no refusal
    };
    const Case cases[] = {
        {"installed", [] {}, share, share + "/translations", ""},
        {"the build's marker", [&] { write(marker, (build + "/res\n" + build + "/tr\n").toUtf8()); }, build + "/res",
         build + "/tr", ""},
        {"a marker naming nothing", [&] { write(marker, "relative/res\n"); }, "", "", ""},
        {"a marker others may write", [&] { write(marker, (build + "/res\n" + build + "/tr\n").toUtf8()); chmod(marker, 0666); },
         "", "", marker},
        {"a resources folder others may write", [&] { chmod(share, 0777); }, "", "", share},
        {"its code folder others may write", [&] { chmod(share + "/js", 0777); }, "", share + "/translations", share + "/js"},
        {"translations others may write", [&] { chmod(share + "/translations", 0757); }, share, "", share + "/translations"},
        {"a folder above others may write", [&] { chmod(root + "/share", 0777); }, "", share + "/translations", share},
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
        if (c.refused.isEmpty())
            EXPECT_EQ(found.refusal, QString());
        else
            EXPECT_TRUE(found.refusal.contains(c.refused)) << found.refusal.toStdString();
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

// A data folder another user made first (on a shared mount), a link, or one under a folder
// others may change is not used: the run gets the private folder offered instead, nothing is
// written into the refused one, and the user is told why and what to do.
TEST(AppPaths, ADataFolderNotTheUsersAloneIsRefusedForAPrivateOne)
{
    struct Case {
        const char *what;
        std::function<void(const QString &root, const QString &folder)> arrange;
        bool refused;
    };
    const auto folder0777 = [](const QString &, const QString &folder) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0777);
    };
    const Case cases[] = {
        {"missing: made", [](const QString &, const QString &) {}, false},
        {"the user's, open to others: made private", folder0777, false},
        {"another user's, open to everyone", [&](const QString &root, const QString &folder) {
             folder0777(root, folder);
             TestSupport::giveToNobody(folder);
         }, true},
        {"a link to another folder", [](const QString &root, const QString &folder) {
             ASSERT_TRUE(QDir().mkpath(root + "/elsewhere"));
             ASSERT_EQ(::symlink(QFile::encodeName(root + "/elsewhere").constData(), QFile::encodeName(folder).constData()), 0);
         }, true},
        {"in a folder others may change", [](const QString &root, const QString &) {
             ::chmod(QFile::encodeName(root + "/data").constData(), 0777);
         }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/data"));
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/run"));
        ::chmod(QFile::encodeName(dir.path() + "/run").constData(), 0700);
        const QString folder = dir.path() + "/data/ZudeZAR", instead = dir.path() + "/run/ZudeZAR";
        c.arrange(dir.path(), folder);
        QString refusal;
        const QString used = AppPaths::usablePrivateFolder(folder, [&] { return instead; }, refusal);
        EXPECT_EQ(!refusal.isEmpty(), c.refused) << refusal.toStdString();
        EXPECT_EQ(used, c.refused ? instead : folder);
        EXPECT_EQ(modeOf(used), mode_t(0700));
        if (c.refused) {
            EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
            const QString message = AppPaths::refusalMessage({{folder, refusal, used}});
            EXPECT_TRUE(message.contains(folder) && message.contains(used) && message.contains(refusal))
                << message.toStdString();
        }
        // No private folder to be had: none is answered, and the program does not start.
        if (c.refused) {
            EXPECT_TRUE(AppPaths::usablePrivateFolder(folder, [] { return QString(); }, refusal).isEmpty());
        }
    }
    EXPECT_TRUE(AppPaths::refusedFolders().empty()); // the tests' own folders are private
}

// A link planted as askpass.sh is replaced by the script; the file it named is not written
// nor made executable.
TEST(AppPaths, AskpassIsWrittenOverALinkNeverThroughIt)
{
    QTemporaryDir dir;
    const QString resource = dir.filePath("res.sh"), dest = dir.filePath("askpass.sh"), thesis = dir.filePath("tesis.txt");
    write(resource, "#!/bin/sh\necho one\n");
    for (const QByteArray &content : {QByteArray("capítulo 1\n"), QByteArray("#!/bin/sh\necho one\n")}) {
        SCOPED_TRACE(content.constData());
        QFile::remove(dest);
        write(thesis, content);
        ::chmod(QFile::encodeName(thesis).constData(), 0640);
        ASSERT_EQ(::symlink(QFile::encodeName(thesis).constData(), QFile::encodeName(dest).constData()), 0);
        AppPaths::installAskpass(resource, dest);
        EXPECT_EQ(readAll(thesis), content);
        EXPECT_EQ(modeOf(thesis), mode_t(0640));
        EXPECT_FALSE(QFileInfo(dest).isSymLink());
        EXPECT_EQ(readAll(dest), "#!/bin/sh\necho one\n");
        EXPECT_EQ(modeOf(dest), mode_t(0700));
    }
}
