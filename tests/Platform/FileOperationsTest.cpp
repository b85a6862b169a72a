/*
 * Exercises the path helpers, move, create, copy and the write check on real files in temporary
 * folders. The operations return whether they worked and put a Spanish text for the user in the
 * error string, which the tests compare word for word. After a refusal or failure the tests look
 * at the disk as well, since existing items must be intact and no partial result left. Cases that
 * depend on permissions run as an unprivileged user, because root passes such checks.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "Platform/FileOperations.h"
#include "support/Unprivileged.h"

namespace {

// Makes the parent folders first, so tests can name a deep path directly. Existing contents are
// replaced.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(FileOperations::parentPath(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The marker for a file that cannot be opened keeps it apart from an empty one, which gives no
// bytes.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}

TEST(FileOperations, PathHelpers)
{
    // Inside means strictly below, so a path is not inside itself. Whole names are compared:
    // "/proj/a" starts with the letters of "/p" but lies elsewhere. The root needs care in
    // isInside and childPath alike, because adding a slash to "/" would give "//".
    EXPECT_TRUE(FileOperations::isInside("/p/src/a.js", "/p"));
    EXPECT_FALSE(FileOperations::isInside("/p", "/p"));
    EXPECT_FALSE(FileOperations::isInside("/proj/a", "/p"));
    EXPECT_TRUE(FileOperations::isInside("/etc", "/"));
    EXPECT_FALSE(FileOperations::isInside("/", "/"));
    EXPECT_EQ(FileOperations::parentPath("/p/a.txt"), "/p");
    EXPECT_EQ(FileOperations::parentPath("/a"), "/");
    EXPECT_EQ(FileOperations::childPath("/", "a"), "/a");
    EXPECT_EQ(FileOperations::childPath("/p", "a"), "/p/a");
}

TEST(FileOperations, MoveNeverReplaces)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.txt"), b = dir.filePath("b.txt");
    writeFile(a, "A");
    writeFile(b, "B");
    QString error;
    EXPECT_FALSE(FileOperations::move(a, b, &error));
    EXPECT_EQ(error, "Ya existe un ítem con ese nombre.");
    // A refused move must leave both sides as they were, so the contents of source and target are
    // checked and not just the result.
    EXPECT_EQ(readFile(a), "A");
    EXPECT_EQ(readFile(b), "B");

    // Not even an empty folder, which rename(2) alone would replace.
    QDir().mkpath(dir.filePath("src/x"));
    QDir().mkpath(dir.filePath("empty"));
    EXPECT_FALSE(FileOperations::move(dir.filePath("src"), dir.filePath("empty"), &error));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("src/x")));

    EXPECT_TRUE(FileOperations::move(a, dir.filePath("c.txt"), &error));
    EXPECT_EQ(readFile(dir.filePath("c.txt")), "A");
    EXPECT_FALSE(FileOperations::exists(a));

    EXPECT_FALSE(FileOperations::move(dir.filePath("none"), dir.filePath("d"), &error));
    EXPECT_EQ(error, "El archivo o la carpeta no existe.");
}

TEST(FileOperations, CreateFileAndFolder)
{
    QTemporaryDir dir;
    QString error;
    // Neither a nor a/b exists yet, so createFile has to make the missing parents too.
    EXPECT_TRUE(FileOperations::createFile(dir.filePath("a/b/c.txt"), &error));
    EXPECT_EQ(QFileInfo(dir.filePath("a/b/c.txt")).size(), 0);
    writeFile(dir.filePath("full.txt"), "keep");
    EXPECT_FALSE(FileOperations::createFile(dir.filePath("full.txt"), &error));
    EXPECT_EQ(readFile(dir.filePath("full.txt")), "keep"); // never truncated
    EXPECT_FALSE(FileOperations::createFile(dir.filePath("full.txt/x"), &error)); // a file in the way
    EXPECT_EQ(error, "Ya existe un ítem con ese nombre.");

    EXPECT_TRUE(FileOperations::createFolder(dir.filePath("n/m"), &error));
    EXPECT_TRUE(FileOperations::createFolder(dir.filePath("n/m"), &error)); // existing: fine
    // Only an existing folder counts as success. A file of that name is still a refusal.
    EXPECT_FALSE(FileOperations::createFolder(dir.filePath("full.txt"), &error));
}

TEST(FileOperations, CopyKeepsContentsModesAndLinks)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("src/a.txt"), "alpha");
    writeFile(dir.filePath("src/deep/b.sh"), "#!/bin/sh\n");
    QFile::setPermissions(dir.filePath("src/deep/b.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The link holds the relative name "a.txt". Copied as it is, it points to the a.txt beside it
    // in the copy; had it been made absolute it would lead back to src, and had it been followed
    // there would be no link to read.
    ASSERT_EQ(::symlink("a.txt", QFile::encodeName(dir.filePath("src/link")).constData()), 0);
    QString error;
    ASSERT_TRUE(FileOperations::copy(dir.filePath("src"), dir.filePath("copy"), &error)) << error.toStdString();
    EXPECT_EQ(readFile(dir.filePath("copy/a.txt")), "alpha");
    EXPECT_EQ(readFile(dir.filePath("copy/deep/b.sh")), "#!/bin/sh\n");
    EXPECT_TRUE(QFileInfo(dir.filePath("copy/deep/b.sh")).isExecutable());
    EXPECT_EQ(QFileInfo(dir.filePath("copy/link")).symLinkTarget(), dir.filePath("copy/a.txt"));

    // Never onto an existing item.
    EXPECT_FALSE(FileOperations::copy(dir.filePath("src/a.txt"), dir.filePath("copy/deep/b.sh"), &error));
    EXPECT_EQ(readFile(dir.filePath("copy/deep/b.sh")), "#!/bin/sh\n");
}

TEST(FileOperations, CopyIntoItselfIsRefused)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("src/sub/a.txt"), "a");
    // By its text "alias/src" lies outside src, and only resolving the link shows that it ends up
    // in src/sub. Copying there would have the copy walk into its own output.
    ASSERT_EQ(::symlink(QFile::encodeName(dir.filePath("src/sub")).constData(), QFile::encodeName(dir.filePath("alias")).constData()), 0);
    const QString targets[] = {"src/src", "src/sub/src", "alias/src"}; // the last reaches in through a link
    for (const QString &t : targets) {
        SCOPED_TRACE(t.toStdString());
        QString error;
        EXPECT_FALSE(FileOperations::copy(dir.filePath("src"), dir.filePath(t), &error));
        EXPECT_EQ(error, "No se puede copiar una carpeta dentro de sí misma.");
        // The refusal has to come before anything is created, so no empty target folder may be
        // left.
        EXPECT_FALSE(FileOperations::exists(dir.filePath(t)));
    }
    // A sibling whose name starts alike is not inside.
    QString error;
    EXPECT_TRUE(FileOperations::copy(dir.filePath("src"), dir.filePath("src2"), &error));
}

// As nobody: an unreadable file half-way through a folder makes the copy fail, and nothing of
// the copy is left behind.
TEST(FileOperations, FailedCopyLeavesNothingBehind)
{
    QTemporaryDir dir(QDir::tempPath() + "/zz-ops-XXXXXX");
    // A temporary folder is open to its owner alone. Others need read and execute here, or the
    // unprivileged user could not reach src at all and the copy would fail for the wrong reason.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    writeFile(dir.filePath("src/a.txt"), "a");
    writeFile(dir.filePath("src/b/secret.txt"), "s");
    writeFile(dir.filePath("src/c.txt"), "c");
    QDir().mkpath(dir.filePath("out"));
    TestSupport::giveToNobody(dir.filePath("src"));
    TestSupport::giveToNobody(dir.filePath("out"));
    // Even the owner may not read the file now, so the copy fails there, while a.txt and c.txt
    // beside it can be copied.
    QFile::setPermissions(dir.filePath("src/b/secret.txt"), QFile::WriteOwner);

    const QString result = TestSupport::runUnprivileged([&] {
        QString error;
        const bool ok = FileOperations::copy(dir.filePath("src"), dir.filePath("out/src"), &error);
        // The outcome is packed into one string: success, error text, and whether the target
        // exists. "0|Permiso denegado.|0" therefore means that it failed, said why and left
        // nothing.
        return QString("%1|%2|%3").arg(ok).arg(error).arg(FileOperations::exists(dir.filePath("out/src")));
    });
    EXPECT_EQ(result, "0|Permiso denegado.|0");
}

// As nobody, since root may write any file. The folder is nobody's, so the atomic writers could
// still replace the read-only file through it: this is what keeps them from doing so.
TEST(FileOperations, WriteErrorTellsWhatTheUserMayNotWrite)
{
    QTemporaryDir dir(QDir::tempPath() + "/zz-ops-XXXXXX");
    writeFile(dir.filePath("locked.txt"), "x");
    writeFile(dir.filePath("open.txt"), "x");
    QFile::setPermissions(dir.filePath("locked.txt"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    TestSupport::giveToNobody(dir.path());
    const QString result = TestSupport::runUnprivileged([&] {
        // writeError gives an errno value, with 0 for a file that may be written. A missing file
        // gives ENOENT rather than 0, so callers cannot take 0 to cover a file yet to be created.
        return QString("%1|%2|%3")
            .arg(FileOperations::writeError(dir.filePath("locked.txt")))
            .arg(FileOperations::writeError(dir.filePath("open.txt")))
            .arg(FileOperations::writeError(dir.filePath("missing.txt")));
    });
    TestSupport::takeBack(dir.path());
    EXPECT_EQ(result, QString("%1|0|%2").arg(EACCES).arg(ENOENT));
}

TEST(FileOperations, ErrorTextsAreSpanish)
{
    EXPECT_EQ(FileOperations::errorText(EACCES), "Permiso denegado.");
    EXPECT_EQ(FileOperations::errorText(ENOSPC), "No queda espacio en el disco.");
    // An error without a text of its own falls back to this prefix, which is why the loop below
    // can tell by the prefix whether a code has its own Spanish text.
    EXPECT_TRUE(FileOperations::errorText(EPROTO).startsWith("Error del sistema: "));
    // A dead network mount is named in Spanish, not in the system's English.
    for (const int error : {ENOTCONN, ESTALE}) {
        EXPECT_FALSE(FileOperations::errorText(error).startsWith("Error del sistema: ")) << error;
    }
}
