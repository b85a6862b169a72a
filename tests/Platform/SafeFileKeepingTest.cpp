// A replaced file stays what it was (its links, owner, group, mode, ACLs and attributes), a
// write into the file itself puts the old content back when it fails, another program's write
// made meanwhile is never written over, and only the program's own temporaries are leftovers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "Platform/SafeFile.h"
#include "support/CutShortWrites.h"
#include "support/Unprivileged.h"

namespace {

QByteArray keepingRead(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QString keepingWrite(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
}

QByteArray nameBytes(const QString &path)
{
    return QFile::encodeName(path);
}

struct stat statOf(const QString &path)
{
    struct stat st {};
    EXPECT_EQ(::stat(nameBytes(path).constData(), &st), 0) << path.toStdString();
    return st;
}

QByteArray attribute(const QString &path, const char *name)
{
    char value[256];
    const ssize_t n = ::getxattr(nameBytes(path).constData(), name, value, sizeof value);
    return n < 0 ? QByteArray("<none>") : QByteArray(value, n);
}

// An access ACL as the kernel keeps it: the owner rw, user 1234 rw, the group r, mask rw,
// others r (what "setfacl -m u:1234:rw" makes of a 0644 file).
QByteArray aclGivingUser1234ReadWrite()
{
    QByteArray acl;
    const auto add32 = [&acl](quint32 v) {
        for (int i = 0; i < 4; ++i)
            acl.append(char((v >> (8 * i)) & 0xff));
    };
    const auto entry = [&](quint16 tag, quint16 perm, quint32 id) {
        acl.append(char(tag & 0xff)).append(char(tag >> 8)).append(char(perm & 0xff)).append(char(perm >> 8));
        add32(id);
    };
    add32(2); // version
    entry(0x01, 6, quint32(-1)); // owner
    entry(0x02, 6, 1234);        // a named user
    entry(0x04, 4, quint32(-1)); // the owning group
    entry(0x10, 6, quint32(-1)); // mask
    entry(0x20, 4, quint32(-1)); // others
    return acl;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A source that hands one piece and then fails, as an encoding that cannot hold the text does.
SafeFile::PieceSource failingAfterOnePiece()
{
    return [n = 0](QByteArray &bytes) mutable {
        if (n++ > 0)
            throw std::runtime_error("no cabe");
        bytes = "a medio";
        return true;
    };
}

}

// Saved as an ordinary user: what would be lost by a new file in the old one's place keeps the
// file and writes into it, after its old content is safe in the copies folder; what can be
// copied goes onto the new file. Either way the file is what it was, with the new text.
TEST(SafeFileKeeping, AReplacedFileStaysWhatItWas)
{
    const uint nobody = TestSupport::nobodyID;
    struct Case {
        const char *what;
        // Makes the file (and what else the case needs) in `mine`, a folder the user may
        // write, and `locked`, one it may not; answers the path to write.
        std::function<QString(const QString &mine, const QString &locked)> make;
        bool inPlace;
        const char *otherLink; // a second name that must show the new text, relative to `mine`
    };
    const auto ownedBy = [](const QString &path, uid_t user, gid_t group, mode_t mode) {
        EXPECT_EQ(::chown(nameBytes(path).constData(), user, group), 0);
        EXPECT_EQ(::chmod(nameBytes(path).constData(), mode), 0);
        return path;
    };
    const Case cases[] = {
        {"nothing to lose: replaced", [&](const QString &mine, const QString &) {
             return ownedBy(keepingWrite(mine + "/f.txt", "viejo"), nobody, nobody, 0640);
         }, false, nullptr},
        {"two hard links", [&](const QString &mine, const QString &) {
             const QString path = ownedBy(keepingWrite(mine + "/f.txt", "viejo"), nobody, nobody, 0644);
             EXPECT_EQ(::link(nameBytes(path).constData(), nameBytes(mine + "/otro.txt").constData()), 0);
             return path;
         }, true, "otro.txt"},
        {"an ACL", [&](const QString &mine, const QString &) {
             const QString path = ownedBy(keepingWrite(mine + "/f.txt", "viejo"), nobody, nobody, 0644);
             const QByteArray acl = aclGivingUser1234ReadWrite();
             EXPECT_EQ(::setxattr(nameBytes(path).constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0), 0);
             return path;
         }, false, nullptr},
        {"a user attribute", [&](const QString &mine, const QString &) {
             const QString path = ownedBy(keepingWrite(mine + "/f.txt", "viejo"), nobody, nobody, 0644);
             EXPECT_EQ(::setxattr(nameBytes(path).constData(), "user.etiqueta", "azul", 4, 0), 0);
             return path;
         }, false, nullptr},
        {"another user's file the group may write", [&](const QString &mine, const QString &) {
             return ownedBy(keepingWrite(mine + "/f.txt", "viejo"), 0, nobody, 0664);
         }, true, nullptr},
        {"a folder the user may not write", [&](const QString &, const QString &locked) {
             return ownedBy(keepingWrite(locked + "/f.txt", "viejo"), nobody, nobody, 0644);
         }, true, nullptr},
        {"a link into such a folder", [&](const QString &mine, const QString &locked) {
             ownedBy(keepingWrite(locked + "/f.txt", "viejo"), nobody, nobody, 0644);
             EXPECT_EQ(::symlink(nameBytes(locked + "/f.txt").constData(), nameBytes(mine + "/enlace.txt").constData()), 0);
             return mine + "/enlace.txt";
         }, true, "enlace.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(nameBytes(dir.path()).constData(), 0755), 0);
        const QString mine = dir.filePath("mine"), locked = dir.filePath("locked"), data = dir.filePath("data");
        for (const QString &folder : {mine, locked, data})
            ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_EQ(::chown(nameBytes(mine).constData(), nobody, nobody), 0);
        ASSERT_EQ(::chown(nameBytes(data).constData(), nobody, nobody), 0);
        ASSERT_EQ(::chmod(nameBytes(locked).constData(), 0755), 0); // root's: nobody may not add to it
        const QString path = c.make(mine, locked);
        const QString file = QFileInfo(path).canonicalFilePath();
        const struct stat before = statOf(file);
        const QByteArray aclBefore = attribute(file, "system.posix_acl_access");
        const QByteArray userBefore = attribute(file, "user.etiqueta");
        const QStringList besideBefore = entriesOf(QFileInfo(file).path());
        const QString copies = data + "/Originals";

        const QString report = TestSupport::runUnprivileged([path, copies] {
            const SafeFile::Replaced r = SafeFile::replaceContents(path, {QByteArrayView("nuevo")}, {std::nullopt, copies});
            return QStringLiteral("error=%1 inPlace=%2").arg(r.error).arg(r.inPlace);
        });
        EXPECT_EQ(report, QStringLiteral("error=0 inPlace=%1").arg(c.inPlace));
        EXPECT_EQ(keepingRead(path), "nuevo");
        if (c.otherLink) {
            EXPECT_EQ(keepingRead(mine + '/' + c.otherLink), "nuevo");
        }
        const struct stat after = statOf(file);
        EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(attribute(file, "system.posix_acl_access"), aclBefore);
        EXPECT_EQ(attribute(file, "user.etiqueta"), userBefore);
        // Nothing left beside the file, and no copy of the old content once the new one is whole.
        EXPECT_EQ(entriesOf(QFileInfo(file).path()), besideBefore);
        EXPECT_EQ(entriesOf(copies), QStringList());
    }
}

// A file written into itself whose new content cannot be made whole gets its old content and
// dates back, so it is the same version; the copy goes. A copy that cannot be made stops the
// write before the file is touched.
TEST(SafeFileKeeping, AWriteIntoTheFileThatFailsPutsTheOldContentBack)
{
    QTemporaryDir dir;
    const QString path = keepingWrite(dir.filePath("f.txt"), "el texto de antes");
    ASSERT_EQ(::link(nameBytes(path).constData(), nameBytes(dir.filePath("g.txt")).constData()), 0);
    const QString copies = dir.filePath("data/Originals");
    const auto before = SafeFile::stampOf(path);
    ASSERT_TRUE(before);

    EXPECT_THROW((void)SafeFile::replaceContents(path, failingAfterOnePiece(), {std::nullopt, copies}), std::runtime_error);
    EXPECT_EQ(keepingRead(path), "el texto de antes");
    EXPECT_EQ(SafeFile::stampOf(path), before);
    EXPECT_EQ(entriesOf(copies), QStringList());

    // A file where the copies folder would go.
    keepingWrite(dir.filePath("ocupado"), "x");
    const SafeFile::Replaced blocked =
        SafeFile::replaceContents(path, {QByteArrayView("nuevo")}, {std::nullopt, dir.filePath("ocupado/Originals")});
    EXPECT_TRUE(blocked.inPlace);
    EXPECT_EQ(blocked.error, ENOTDIR);
    EXPECT_EQ(keepingRead(path), "el texto de antes");
    EXPECT_EQ(SafeFile::stampOf(path), before);
}

// Another program writes the file after the new content is written and before it takes the
// file's place (or, in place, before the file is touched): its write stays, and the new content
// waits beside the file, or with the copies when the file was to be written into itself.
TEST(SafeFileKeeping, AnotherProgramsWriteMeanwhileIsNeverWrittenOver)
{
    struct Case {
        const char *what;
        bool linked; // a second link: written in place
    };
    for (const Case &c : {Case{"replaced", false}, Case{"in place", true}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = keepingWrite(dir.filePath("f.txt"), "viejo");
        if (c.linked) {
            ASSERT_EQ(::link(nameBytes(path).constData(), nameBytes(dir.filePath("g.txt")).constData()), 0);
        }
        const auto known = SafeFile::stampOf(path);
        ASSERT_TRUE(known);
        const QString copies = dir.filePath("data/Originals");
        SafeFile::beforeReplacing = [](const QString &target) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
            f.write("línea de otro programa\n");
        };
        const SafeFile::Replaced r = SafeFile::replaceContents(path, {QByteArrayView("nuevo")}, {known, copies});
        SafeFile::beforeReplacing = nullptr;
        EXPECT_TRUE(r.changed);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(keepingRead(path), "viejolínea de otro programa\n");
        // The new content waits beside the file, or with the copies when written in place.
        EXPECT_EQ(keepingRead(r.keptAside), "nuevo");
        EXPECT_EQ(QFileInfo(r.keptAside).path(), c.linked ? copies : dir.path());
        EXPECT_EQ(entriesOf(copies), c.linked ? QStringList{QFileInfo(r.keptAside).fileName()} : QStringList());
        QFile::remove(r.keptAside);

        // Already another version when the write begins: nothing is written at all.
        const SafeFile::Replaced late = SafeFile::replaceContents(path, {QByteArrayView("nuevo")}, {known, copies});
        EXPECT_TRUE(late.changed);
        EXPECT_TRUE(late.keptAside.isEmpty());
        // The version there now is written over.
        EXPECT_TRUE(SafeFile::replaceContents(path, {QByteArrayView("nuevo")}, {SafeFile::stampOf(path), copies}).ok());
        EXPECT_EQ(keepingRead(path), "nuevo");
    }
}

// Another program appends to a file while it is written into itself, at any step: its lines
// are neither written over nor cut off. The file gets its old content back with them after
// it, the new content waits with the copies, and the answer is a change.
TEST(SafeFileKeeping, AnotherProgramsAppendsDuringAWriteIntoTheFileStay)
{
    constexpr qint64 mib = qint64(1) << 20;
    const auto text = [](char letter, qint64 size) {
        QByteArray bytes(size, letter);
        for (qint64 at = 99; at < size; at += 100)
            bytes[at] = '\n';
        return bytes;
    };
    struct Case {
        const char *what;
        qint64 oldSize, newSize;
        qint64 appendAt; // the slice (or last look, at the new size) before which it appends
    };
    const Case cases[] = {
        {"growing, over the old content", 2 * mib + 10, 3 * mib + 20, mib},
        {"growing, before a slice past the old end", 2 * mib + 10, 4 * mib + 20, 3 * mib + 10},
        {"growing, at the last look", 2 * mib + 10, 3 * mib + 20, 3 * mib + 20},
        {"shrinking, over the old content", 3 * mib + 10, mib + 20, 0},
        {"shrinking, before the cut", 3 * mib + 10, mib + 20, mib + 20},
        {"the same size, at the last look", 2 * mib, 2 * mib, 2 * mib},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QByteArray before = text('v', c.oldSize), after = text('n', c.newSize);
        const QString path = keepingWrite(dir.filePath("f.txt"), before);
        ASSERT_EQ(::link(nameBytes(path).constData(), nameBytes(dir.filePath("g.txt")).constData()), 0);
        const QString copies = dir.filePath("data/Originals");
        const QByteArray line = "línea de otro programa\n";
        int appended = 0;
        SafeFile::betweenSlices = [&](const QString &target, qint64 at) {
            if (at != c.appendAt || appended++)
                return;
            const int fd = ::open(nameBytes(target).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            EXPECT_EQ(::write(fd, line.constData(), size_t(line.size())), line.size());
            ::close(fd);
        };
        const SafeFile::Replaced r =
            SafeFile::replaceContents(path, {QByteArrayView(after)}, {SafeFile::stampOf(path), copies});
        SafeFile::betweenSlices = nullptr;
        EXPECT_EQ(appended, 1);
        EXPECT_TRUE(r.inPlace);
        EXPECT_TRUE(r.changed);
        EXPECT_EQ(r.error, 0);
        EXPECT_TRUE(keepingRead(path) == before + line) << "size " << keepingRead(path).size();
        EXPECT_TRUE(keepingRead(dir.filePath("g.txt")) == before + line);
        EXPECT_TRUE(keepingRead(r.keptAside) == after);
        EXPECT_EQ(entriesOf(copies), QStringList{QFileInfo(r.keptAside).fileName()});
    }
}

// Where the file system has unnamed files, a write cut short leaves nothing at all.
TEST(SafeFileKeeping, AWriteCutShortLeavesNothingWhereFilesCanBeUnnamed)
{
    for (const auto kind : {TestSupport::WriteKind::replacing, TestSupport::WriteKind::atomically}) {
        QTemporaryDir dir;
        const QString path = keepingWrite(dir.filePath("f.txt"), "viejo");
        EXPECT_EQ(TestSupport::whatACutShortWriteLeaves(path, kind, true), QStringList());
        EXPECT_EQ(keepingRead(path), "viejo");
    }
}

// Only a name the program makes is a leftover: the user's own files that look alike stay,
// whatever their age, and so do names of earlier versions, which cannot be told from a user's.
TEST(SafeFileKeeping, NamesThatOnlyLookLikeTemporariesAreKept)
{
    QTemporaryDir dir;
    const QString target = keepingWrite(dir.filePath("notes.txt"), "viejo");
    const QString leftover = TestSupport::cutShortWrite(target);
    ASSERT_FALSE(leftover.isEmpty());
    TestSupport::makeOlder(leftover);
    const QString own = QFileInfo(leftover).fileName();
    const QString ownTail = own.mid(own.lastIndexOf(".zz-") + 4);
    ASSERT_EQ(ownTail.size(), 22);
    const auto flipped = [](QString s, qsizetype at) {
        s[at] = s[at] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    const QString kept[] = {
        ".notes.txt.zz-draft",
        ".notes.txt.zz-old",
        ".notes.txt.zz-v2",
        ".notes.txt.zz-3k9q8w7e6r5t4",                      // as earlier versions named them
        ".notes.txt.zz-" + flipped(ownTail, 0),              // the random part changed
        ".notes.txt.zz-" + flipped(ownTail, 21),             // the check changed
        ".notes.txt.zz-" + ownTail.toUpper(),
        ".notes.txt.zz-" + ownTail + "x",
        ".notes.txt.zz-" + ownTail.left(21),
        ".other.txt.zz-" + ownTail,                          // another file's name, the same tail
        "notes.txt.zz-" + ownTail,
    };
    for (const QString &name : kept)
        TestSupport::makeOlder(keepingWrite(dir.filePath(name), "del usuario"));

    EXPECT_EQ(SafeFile::removeLeftoversOf(target), 1);
    EXPECT_FALSE(QFile::exists(leftover));
    for (const QString &name : kept)
        EXPECT_EQ(keepingRead(dir.filePath(name)), "del usuario") << name.toStdString();
}
