#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/LiteralText.h"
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

// The data folder as users have it: a real folder, or a link of their own (a dotfile manager's,
// a folder on another disk) to a private folder of theirs, reached by the rule that holds for a
// linked folder above; such a folder is used where it is. What another user could change (their
// folder or link, a folder anyone may write above or on the way), a link to a folder others may
// enter or one that leads nowhere is refused: the run gets the private folder offered instead,
// nothing is written into the refused one or where its link leads, and the user is told why.
TEST(AppPaths, ADataFolderIsUsedWhenTheUsersAloneLinkedOrNotElseAPrivateOneInstead)
{
    const auto link = [](const QString &target, const QString &name) {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()), 0)
            << name.toStdString();
    };
    const auto folder = [](const QString &path, mode_t mode) {
        ASSERT_TRUE(QDir().mkpath(path));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    };
    struct Case {
        const char *what;
        // Makes the setup for the data folder `named` in `root`; answers the folder it must lead
        // to when used (empty: refused).
        std::function<QString(const QString &root, const QString &named)> arrange;
        // The folder a link leads to was made private, and the user is told.
        bool madePrivate = false;
    };
    const Case cases[] = {
        {"missing: made", [](const QString &, const QString &named) -> QString { return named; }},
        {"a real folder of the user's", [&](const QString &, const QString &named) -> QString {
             folder(named, 0700);
             return named;
         }},
        {"the user's, open to others: made private", [&](const QString &, const QString &named) -> QString {
             folder(named, 0777);
             return named;
         }},
        {"a link of the user's to a private folder on another disk", [&](const QString &root, const QString &named) -> QString {
             folder(root + "/disk/zz", 0700);
             link(root + "/disk/zz", named);
             return root + "/disk/zz";
         }},
        {"a relative link of the user's", [&](const QString &root, const QString &named) -> QString {
             folder(root + "/dots/zz", 0700);
             link("../dots/zz", named);
             return root + "/dots/zz";
         }},
        {"a link to a link of the user's", [&](const QString &root, const QString &named) -> QString {
             folder(root + "/disk/zz", 0700);
             folder(root + "/dots", 0700);
             link(root + "/disk/zz", root + "/dots/zz");
             link(root + "/dots/zz", named);
             return root + "/disk/zz";
         }},
        {"a linked folder above", [&](const QString &root, const QString &named) -> QString {
             EXPECT_TRUE(QDir(root + "/data").removeRecursively());
             folder(root + "/disk/share/ZudeZAR", 0700);
             link(root + "/disk/share", root + "/data");
             return named;
         }},
        {"a link into a sticky folder others may write in, as /tmp", [&](const QString &root, const QString &named) -> QString {
             folder(root + "/tmp/zz", 0700);
             EXPECT_EQ(::chmod(QFile::encodeName(root + "/tmp").constData(), 01777), 0);
             link(root + "/tmp/zz", named);
             return root + "/tmp/zz";
         }},
        {"another user's folder, open to everyone", [&](const QString &, const QString &named) -> QString {
             folder(named, 0777);
             TestSupport::giveToNobody(named);
             return QString();
         }},
        {"a link to another user's folder", [&](const QString &root, const QString &named) -> QString {
             folder(root + "/other/zz", 0700);
             TestSupport::giveToNobody(root + "/other/zz");
             link(root + "/other/zz", named);
             return QString();
         }},
        {"another user's link to a folder of the user's", [&](const QString &root, const QString &named) -> QString {
             folder(root + "/disk/zz", 0700);
             link(root + "/disk/zz", named);
             TestSupport::giveToNobody(named);
             return QString();
         }},
        // A dotfile repository cloned with umask 022, linked in as GNU Stow does: folders of the
        // user's that others may enter but not change.
        {"a link to a folder of the user's others may enter: made private", [&](const QString &root, const QString &named) -> QString {
             folder(root + "/elsewhere", 0755);
             link(root + "/elsewhere", named);
             return root + "/elsewhere";
         }, true},
        {"a relative link into a dotfile repository: made private", [&](const QString &root, const QString &named) -> QString {
             folder(root + "/dotfiles/zudezar/share/ZudeZAR", 0755);
             folder(root + "/dotfiles/zudezar/share", 0755);
             folder(root + "/dotfiles/zudezar", 0755);
             folder(root + "/dotfiles", 0755);
             link("../dotfiles/zudezar/share/ZudeZAR", named);
             return root + "/dotfiles/zudezar/share/ZudeZAR";
         }, true},
        {"a chain of links to a folder others may enter: made private", [&](const QString &root, const QString &named) -> QString {
             folder(root + "/disk/zz", 0750);
             folder(root + "/dots", 0755);
             link("../disk/zz", root + "/dots/zz");
             link(root + "/dots/zz", named);
             return root + "/disk/zz";
         }, true},
        {"a link to a folder of the user's others may change", [&](const QString &root, const QString &named) -> QString {
             folder(root + "/elsewhere", 0757);
             link(root + "/elsewhere", named);
             return QString();
         }},
        {"a link to another user's folder others may enter", [&](const QString &root, const QString &named) -> QString {
             folder(root + "/other/zz", 0755);
             TestSupport::giveToNobody(root + "/other/zz");
             link(root + "/other/zz", named);
             return QString();
         }},
        {"a link to a folder others may enter, in a folder others may change", [&](const QString &root, const QString &named) -> QString {
             folder(root + "/open/zz", 0755);
             EXPECT_EQ(::chmod(QFile::encodeName(root + "/open").constData(), 0777), 0);
             link(root + "/open/zz", named);
             return QString();
         }},
        {"a link into a folder others may change", [&](const QString &root, const QString &named) -> QString {
             folder(root + "/open/zz", 0700);
             EXPECT_EQ(::chmod(QFile::encodeName(root + "/open").constData(), 0777), 0);
             link(root + "/open/zz", named);
             return QString();
         }},
        {"a link through a link others may replace", [&](const QString &root, const QString &named) -> QString {
             folder(root + "/disk/zz", 0700);
             folder(root + "/open", 0777);
             link(root + "/disk/zz", root + "/open/hop");
             link(root + "/open/hop", named);
             return QString();
         }},
        {"a link that leads nowhere (a disk not mounted)", [&](const QString &root, const QString &named) -> QString {
             link(root + "/media/disk/zz", named);
             return QString();
         }},
        {"a link to a file", [&](const QString &root, const QString &named) -> QString {
             write(root + "/file", "x");
             link(root + "/file", named);
             return QString();
         }},
        {"in a folder others may change", [](const QString &root, const QString &) -> QString {
             ::chmod(QFile::encodeName(root + "/data").constData(), 0777);
             return QString();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/data"));
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/run"));
        ::chmod(QFile::encodeName(dir.path() + "/run").constData(), 0700);
        const QString named = dir.path() + "/data/ZudeZAR", instead = dir.path() + "/run/ZudeZAR";
        const QString expected = c.arrange(dir.path(), named);
        if (::testing::Test::HasFatalFailure())
            return;
        // What a link leads to, as it stood: neither made nor changed by a refusal.
        const QString target = QFileInfo(named).isSymLink() ? QFileInfo(named).symLinkTarget() : QString();
        const bool targetThere = !target.isEmpty() && QFileInfo::exists(target);
        const mode_t targetMode = targetThere ? modeOf(target) : 0;
        QString refusal, made;
        const QString used = AppPaths::usablePrivateFolder(named, [&] { return instead; }, refusal, &made);
        if (!expected.isEmpty()) {
            EXPECT_EQ(refusal.toStdString(), "");
            EXPECT_EQ(used.toStdString(), expected.toStdString());
            EXPECT_EQ(modeOf(used), mode_t(0700));
            EXPECT_EQ(made.toStdString(), c.madePrivate ? expected.toStdString() : "");
            if (c.madePrivate) {
                const QString message = AppPaths::madePrivateMessage({{named, made}});
                EXPECT_TRUE(message.contains(named) && message.contains(made)) << message.toStdString();
            }
            // Told once: the next start finds it private.
            made.clear();
            EXPECT_EQ(AppPaths::usablePrivateFolder(named, [&] { return instead; }, refusal, &made), used);
            EXPECT_TRUE(made.isEmpty() && refusal.isEmpty());
            continue;
        }
        EXPECT_TRUE(made.isEmpty());
        EXPECT_FALSE(refusal.isEmpty());
        EXPECT_EQ(used, instead);
        EXPECT_EQ(modeOf(used), mode_t(0700));
        if (!target.isEmpty()) {
            EXPECT_TRUE(QFileInfo(named).isSymLink()); // the user's link stays
            EXPECT_EQ(QFileInfo::exists(target), targetThere);
            if (targetThere) {
                EXPECT_EQ(modeOf(target), targetMode);
                if (QFileInfo(target).isDir()) {
                    EXPECT_TRUE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
                }
            }
        } else if (QFileInfo(named).isDir()) {
            EXPECT_TRUE(QDir(named).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        }
        const QString message = AppPaths::refusalMessage({{named, refusal, used}});
        EXPECT_TRUE(message.contains(named) && message.contains(used) && message.contains(refusal))
            << message.toStdString();
        // No private folder to be had: none is answered, and the program does not start.
        EXPECT_TRUE(AppPaths::usablePrivateFolder(named, [] { return QString(); }, refusal).isEmpty());
    }
    EXPECT_TRUE(AppPaths::refusedFolders().empty()); // the tests' own folders are private
    EXPECT_TRUE(AppPaths::madePrivateFolders().empty());
}

// What the user is told about a folder quotes its name on one literal line (the made-private one
// is a row of the output panel): a name holding a line break or a direction mark writes no
// line of its own, and a legitimate one shows as written.
TEST(AppPaths, FolderMessagesQuoteTheNamesOnOneLiteralLine)
{
    const QStringList names{"/home/ana/datos\nZudeZAR usa esta carpeta.", "/home/ana/datos\rbien", "/home/ana/\u202Esotad",
                            "/home/ana/Año del ñandú", "/home/ana/שלום עולם"};
    const QString plain = "/home/ana/datos";
    const auto lineFeeds = [](const QString &text) { return text.count(u'\n'); };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString made = AppPaths::madePrivateMessage({{name, name + "-zz"}});
        EXPECT_EQ(made, AppPaths::madePrivateMessage({{plain, plain + "-zz"}})
                            .replace(LiteralText::isolatedLine(plain + "-zz"), LiteralText::isolatedLine(name + "-zz"))
                            .replace(LiteralText::isolatedLine(plain), LiteralText::isolatedLine(name)));
        EXPECT_FALSE(made.contains(u'\n'));
        for (const QString &instead : {QString(), QString("/run/user/1000/zz")}) {
            const QString refused = AppPaths::refusalMessage({{name, "la pueden cambiar otros", instead}});
            EXPECT_TRUE(refused.contains(LiteralText::isolatedLine(name))) << refused.toStdString();
            EXPECT_EQ(lineFeeds(refused), lineFeeds(AppPaths::refusalMessage({{plain, "la pueden cambiar otros", instead}})));
        }
    }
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
