// The program's own files in its data folder are written over whatever stands at their name: a
// link planted there is replaced, and the file it named stays as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "Editor/MacroRecorder.h"
#include "Remote/RemoteSiteStore.h"
#include "Settings/AppPaths.h"
#include "Text/TextSnapshot.h"
#include "Workspace/SessionWriter.h"

namespace {

// A file that cannot be opened reads as "<missing>" rather than as empty bytes, so a file that has
// gone shows up by that word in a failed comparison.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Uses lstat, which describes the link itself; stat would follow it and report the file it names,
// so a link still standing would look like a regular file. The struct starts zeroed because a
// failed call only records a failure and the test goes on with what is returned.
struct stat lstatOf(const QString &path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// A session with a single untitled document, so that the backup case can save a text and a session
// that name the same id.
SessionData naming(const QUuid &id)
{
    SessionData session;
    SessionData::Doc doc;
    doc.id = id;
    doc.kind = QStringLiteral("untitled");
    session.docs = {doc};
    return session;
}

}

TEST(OwnFiles, ALinkAtTheNameOfAnOwnFileIsReplacedNeverFollowed)
{
    // Made before the table because the backup case needs it twice: in the file name where the
    // link is planted and in the write that must land there.
    const QUuid id = QUuid::createUuid();
    struct Case {
        const char *what;
        QString name; // in the data folder
        std::function<void(const QString &folder)> write;
    };
    const Case cases[] = {
        {"the askpass script", "askpass.sh",
         [](const QString &folder) { AppPaths::installAskpass(":/askpass.sh", folder + "/askpass.sh"); }},
        {"the askpass helper", "askpass-helper",
         [](const QString &folder) { AppPaths::installAskpass(":/askpass-helper", folder + "/askpass-helper"); }},
        {"the session", "session.json",
         [](const QString &folder) {
             SessionWriter writer(folder + "/session.json", folder + "/Backups");
             EXPECT_TRUE(writer.saveAndWait({}, SessionData()).sessionWritten);
         }},
        {"a backup", "Backups/" + SessionData::uuidText(id) + ".txt",
         [id](const QString &folder) {
             SessionWriter writer(folder + "/session.json", folder + "/Backups");
             // Both parts count here, the backup and the session naming it, whereas the session
             // case hands over no texts and asks only about the session.
             EXPECT_TRUE(writer.saveAndWait({{id, TextSnapshot(QStringLiteral("sin guardar")), 1}}, naming(id)).complete());
         }},
        {"the sites", "sites.json",
         [](const QString &folder) {
             RemoteSiteStore store(folder + "/sites.json");
             RemoteSite site;
             site.name = QStringLiteral("servidor");
             site.host = QStringLiteral("example.org");
             store.save(site);
             // The checks run as soon as this function returns, so the write must have ended by
             // then.
             store.waitForWrites();
         }},
        {"the macros", "macros.json",
         [](const QString &folder) {
             // What the link named is no macro file: it is set aside (the link moved), and said.
             MacroRecorder recorder(folder + "/macros.json", [](const QString &) {});
             recorder.setSaved({SavedMacro{QUuid::createUuid(), QStringLiteral("una"), {}}});
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString folder = dir.filePath("ZudeZAR"), thesis = dir.filePath("tesis.txt");
        // The backup case plants its link inside this folder, and symlink fails where the parent
        // folder is absent.
        ASSERT_TRUE(QDir().mkpath(folder + "/Backups"));
        QFile file(thesis);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("capítulo 1\n");
        file.close();
        ::chmod(QFile::encodeName(thesis).constData(), 0644);
        const QString name = folder + "/" + c.name;
        ASSERT_EQ(::symlink(QFile::encodeName(thesis).constData(), QFile::encodeName(name).constData()), 0);

        c.write(folder);
        EXPECT_EQ(readAll(thesis), "capítulo 1\n");
        // Changing permissions by path goes through a link, so a writer that made its file private
        // that way would turn the 0644 set above into something like 0600 here.
        EXPECT_EQ(lstatOf(thesis).st_mode & 07777, mode_t(0644));
        const struct stat st = lstatOf(name);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        // The mask keeps the bits of group and others: 0600 and 0700 both give 0 and pass, while
        // 0644 leaves 044 and fails.
        EXPECT_EQ(st.st_mode & 077, mode_t(0)) << "private";
        EXPECT_NE(readAll(name), "capítulo 1\n");
    }
}
