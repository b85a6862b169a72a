// Whole-file reads that take only regular files and never block, atomic private writes, and
// the removal of what writes cut short left.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "Platform/SafeFilePieces.h"
#include "support/CutShortWrites.h"
#include "support/EventLoop.h"

namespace {

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return dir.filePath(name);
}

}

TEST(SafeFile, ReadsOnlyRegularFilesWithinTheLimit)
{
    QTemporaryDir dir;
    const QString plain = write(dir, "plain.txt", "hola");
    const QString sparse = dir.filePath("sparse.bin");
    {
        QFile f(sparse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(1001));
    }
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath("link");
    ASSERT_EQ(::symlink(QFile::encodeName(plain).constData(), QFile::encodeName(link).constData()), 0);
    const QString zero = dir.filePath("zero");
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(zero).constData()), 0);

    using S = SafeFile::ReadStatus;
    struct Case {
        const char *what;
        QString path;
        qint64 limit;
        bool followLinks;
        S status;
    };
    const Case cases[] = {
        {"a file", plain, 1000, true, S::ok},
        {"a file at the limit", plain, 4, true, S::ok},
        {"one byte over", sparse, 1000, true, S::tooLarge},
        {"missing", dir.filePath("none"), 1000, true, S::missing},
        {"below a file", plain + "/x", 1000, true, S::missing},
        {"a folder", dir.path(), 1000, true, S::notRegular},
        {"a pipe with no writer", fifo, 1000, true, S::notRegular},
        {"a link to a device", zero, 1000, true, S::notRegular},
        {"a link followed", link, 1000, true, S::ok},
        {"a link refused", link, 1000, false, S::notRegular},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const SafeFile::ReadResult r = SafeFile::read(c.path, c.limit, c.followLinks);
        EXPECT_EQ(r.status, c.status);
        if (c.status == S::ok) {
            EXPECT_EQ(r.bytes, "hola");
            EXPECT_EQ(r.stamp, SafeFile::stampOf(plain));
        }
        if (c.status == S::tooLarge) {
            EXPECT_EQ(r.stamp.size, 1001);
        }
    }
}

TEST(SafeFile, AReadNeverTakesAFileHalfWritten)
{
    QTemporaryDir dir;
    const QString path = write(dir, "log.txt", "");
    std::atomic<bool> done{false};
    std::thread writer([&] {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        const QByteArray line = QByteArray(200, 'x') + '\n';
        for (int i = 0; i < 20000; ++i)
            (void)!::write(fd, line.constData(), size_t(line.size()));
        ::close(fd);
        done = true;
    });
    int whole = 0, refused = 0;
    while (!done) {
        const SafeFile::ReadResult r = SafeFile::read(path);
        if (r.status == SafeFile::ReadStatus::changing) {
            ++refused;
            continue;
        }
        ASSERT_TRUE(r.ok());
        // Bytes taken as one version are exactly the size the stamp gives.
        ASSERT_EQ(r.bytes.size(), r.stamp.size);
        ++whole;
    }
    writer.join();
    const SafeFile::ReadResult last = SafeFile::read(path);
    ASSERT_TRUE(last.ok());
    EXPECT_EQ(last.bytes.size(), 201 * 20000);
    RecordProperty("whole", whole);
    RecordProperty("refused", refused);
}

TEST(SafeFile, ReadingInPiecesAnswersForWhatHappenedMeanwhile)
{
    // The reader takes the file in pieces of 4 bytes, twice over, and something happens to the
    // file between the two passes.
    QTemporaryDir dir;
    const QString path = dir.filePath("text.txt");
    const auto append = [&](const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        f.write(bytes);
    };
    const auto rewrite = [&](const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    using S = SafeFile::ReadStatus;
    struct Case {
        const char *what;
        std::function<void()> meanwhile;
        S status;
        qint64 stampSize;
    };
    const Case cases[] = {
        {"nothing", [] {}, S::ok, 10},
        {"a line appended", [&] { append("más\n"); }, S::changing, -1},
        {"grown past the limit", [&] { append(QByteArray(20, 'x')); }, S::tooLarge, 21},
        {"cut short", [&] { rewrite("corto"); }, S::changing, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        rewrite("0123456789");
        QByteArray first, second;
        const auto pass = [](SafeFile::Pieces &file, QByteArray &into) {
            char piece[4];
            for (qint64 n; (n = file.read(into.size(), piece, 4)) > 0;)
                into.append(piece, n);
        };
        const SafeFile::ReadResult r = SafeFile::readPieces(path, [&](SafeFile::Pieces &file) {
            EXPECT_EQ(file.size(), 10);
            pass(file, first);
            c.meanwhile();
            pass(file, second);
        }, 20);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.bytes.isEmpty());
        EXPECT_EQ(first, "0123456789");
        if (c.status == S::ok) {
            EXPECT_EQ(second, first);
            EXPECT_EQ(r.stamp, SafeFile::stampOf(path));
        }
        if (c.stampSize >= 0) {
            EXPECT_EQ(r.stamp.size, c.stampSize);
        }
    }
}

TEST(SafeFile, WritesReplaceInOneStepWithTheModeAsked)
{
    QTemporaryDir dir;
    const QString target = write(dir, "session.json", "viejo");
    ::chmod(QFile::encodeName(target).constData(), 0644);
    EXPECT_EQ(SafeFile::writeAtomically(target, "nuevo", 0600), 0);
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "nuevo");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    // A link in the target's place is replaced, not written through.
    const QString elsewhere = write(dir, "elsewhere", "intacto");
    const QString link = dir.filePath("backup.txt");
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(link).constData()), 0);
    EXPECT_EQ(SafeFile::writeAtomically(link, "copia", 0600), 0);
    QFile kept(elsewhere);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "intacto");

    // A failure leaves nothing behind.
    EXPECT_EQ(SafeFile::writeAtomically(dir.filePath("no/such/folder"), "x", 0600), ENOENT);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"backup.txt", "elsewhere", "session.json"}));
}

// A journal's appends go on past a short write, and a write refused after one answers the error
// (a file that may grow only so far takes what fits, then refuses).
TEST(SafeFile, WritingAllGoesOnPastShortWritesAndAnswersTheError)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("journal"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(SafeFile::writeAll(fd, "uno "), 0);
    EXPECT_EQ(SafeFile::writeAll(fd, "dos"), 0);
    EXPECT_EQ(SafeFile::writeAll(fd, {}), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{10, 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(SafeFile::writeAll(fd, " tres cuatro") == EFBIG ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ::close(fd);
    QFile f(dir.filePath("journal"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "uno dos tr");
    const int readOnly = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(SafeFile::writeAll(readOnly, "x"), EBADF);
    ::close(readOnly);
}

TEST(SafeFile, ReplacingContentsWritesThroughLinksAndKeepsTheMode)
{
    QTemporaryDir dir;
    const QString target = write(dir, "page.php", "viejo");
    ::chmod(QFile::encodeName(target).constData(), 0640);
    const QString link = dir.filePath("alias.php");
    ASSERT_EQ(::symlink("page.php", QFile::encodeName(link).constData()), 0);

    // A named new file is told to whoever records it once it exists, beside the link's target
    // and still empty; the rename then takes it. (An unnamed one is told when it gets its name,
    // just before the rename.)
    const TestSupport::NamedTemporaries named;
    QByteArray made;
    bool madeEmpty = false;
    const SafeFile::Replaced written = SafeFile::replaceContents(
        link, {QByteArrayView("nu"), QByteArrayView("evo")},
        {std::nullopt, QString(), [&](const QByteArray &temporary) {
             made = temporary;
             madeEmpty = QFileInfo(QFile::decodeName(temporary)).size() == 0 && QFile::exists(QFile::decodeName(temporary));
         }});
    EXPECT_TRUE(written.ok());
    EXPECT_TRUE(made.startsWith(QFile::encodeName(dir.filePath(".page.php.zz-")))) << made.toStdString();
    EXPECT_TRUE(madeEmpty);
    EXPECT_FALSE(QFile::exists(QFile::decodeName(made)));
    EXPECT_EQ(written.target, target);
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "nuevo");
    EXPECT_EQ(written.stamp.size, 5);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(link).constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)); // the link stays a link
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A folder in the target's place is refused before anything is written.
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    EXPECT_TRUE(SafeFile::replaceContents(dir.filePath("folder"), {QByteArrayView("x")}).notRegular);
    EXPECT_EQ(SafeFile::replaceContents(dir.filePath("no/such/file"), {QByteArrayView("x")}).error, ENOENT);
}

// What a write cut short leaves beside its target goes with the target's next sweep, and only
// that: never another file's temporary, one younger than this run, one this process is still
// filling, or anything that only looks alike.
TEST(SafeFile, OnlyTheLeftoversOfAFilesOwnWritesCutShortGo)
{
    QTemporaryDir dir;
    const QString target = write(dir, "a.txt", "viejo");
    const QString leftover = TestSupport::cutShortWrite(target);
    ASSERT_FALSE(leftover.isEmpty());
    TestSupport::makeOlder(leftover);
    const char *kept[] = {".b.txt.zz-3k9",  ".a.txt.zz-",   ".a.txt.zz-3K9", ".a.txt.zz-3k9.orig",
                          "a.txt.zz-3k9",   ".a.txt.zz-3k9-", ".a.txt.zz-12345678901234"};
    for (const char *name : kept)
        TestSupport::makeOlder(write(dir, name, "no es suyo"));
    write(dir, ".a.txt.zz-joven1", "de otro ZudeZAR que escribe ahora");
    QDir(dir.path()).mkdir(".a.txt.zz-carpeta");
    TestSupport::makeOlder(dir.filePath(".a.txt.zz-carpeta"));

    // A write of this process, held halfway with its temporary as old as a leftover: named,
    // as where the file system has no unnamed files.
    const TestSupport::NamedTemporaries named;
    const auto entries = [&dir] {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList before = entries();
    std::atomic<bool> started{false}, release{false};
    std::thread writer([&] {
        int pieces = 0;
        (void)SafeFile::replaceContents(target, [&](QByteArray &bytes) {
            if (++pieces == 2) {
                started = true;
                while (!release)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            bytes = "nuevo";
            return pieces < 3;
        });
    });
    if (!TestSupport::waitUntil([&] { return started.load(); })) {
        release = true;
        writer.join();
        FAIL() << "the write never started";
    }
    QStringList filling = entries();
    for (const QString &name : before)
        filling.removeOne(name);
    ASSERT_EQ(filling.size(), 1);
    const QString held = filling[0];
    TestSupport::makeOlder(dir.filePath(held));

    EXPECT_EQ(SafeFile::removeLeftoversOf(target), 1);
    EXPECT_FALSE(QFile::exists(leftover));
    for (const char *name : kept)
        EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name;
    EXPECT_TRUE(QFile::exists(dir.filePath(".a.txt.zz-joven1")));
    EXPECT_TRUE(QFileInfo(dir.filePath(".a.txt.zz-carpeta")).isDir());
    EXPECT_TRUE(QFile::exists(dir.filePath(held)));
    release = true;
    writer.join();
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "nuevonuevo");
}

// A name longer than what a temporary keeps of it: its leftovers are told from another file's
// only while no other file's name begins alike.
TEST(SafeFile, ALongNamesLeftoversGoOnlyWhileNoOtherNameBeginsAlike)
{
    const QString name = QString(125, 'n') + ".txt";
    const std::pair<bool, bool> cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto &[sibling, scoped] : cases) {
        SCOPED_TRACE(testing::Message() << "sibling " << sibling << ", within a listing scope " << scoped);
        QTemporaryDir dir;
        const QString target = write(dir, name, "viejo");
        if (sibling)
            write(dir, QString(125, 'n') + ".bak", "otro");
        const QString leftover = TestSupport::cutShortWrite(target);
        ASSERT_FALSE(leftover.isEmpty());
        TestSupport::makeOlder(leftover);
        // Reached through a link, as a document opened by one is written.
        const QString link = dir.filePath("enlace.txt");
        ASSERT_EQ(::symlink(QFile::encodeName(name).constData(), QFile::encodeName(link).constData()), 0);
        std::optional<SafeFile::ListingScope> listing;
        if (scoped)
            listing.emplace();
        EXPECT_EQ(SafeFile::removeLeftoversOf(link), sibling ? 0 : 1);
        EXPECT_EQ(QFile::exists(leftover), sibling);
    }
}

// Within a listing scope only the names that may concern a file are read of its folder's
// listing; they are told apart as a sweep of the whole folder tells them.
TEST(SafeFile, AListingScopeTellsLeftoversApartAsAWholeSweepDoes)
{
    const char *kept[] = {".b.txt.zz-3k9", ".a.txt.zz-",     ".a.txt.zz-3K9",          ".a.txt.zz-3k9.orig",
                          "a.txt.zz-3k9",  ".a.txt.zz-3k9-", ".a.txt.zz-12345678901234", ".a.txt",
                          ".a.tx.zz-3k9",  ".a.txt.z-3k9",   "..a.txt.zz-3k9"};
    for (const bool scoped : {false, true}) {
        SCOPED_TRACE(scoped ? "within a listing scope" : "alone");
        QTemporaryDir dir;
        for (int i = 0; i < 50; ++i)
            write(dir, QStringLiteral("f%1.txt").arg(i), "otro");
        const QString target = write(dir, "a.txt", "viejo");
        const QString leftover = TestSupport::cutShortWrite(target);
        ASSERT_FALSE(leftover.isEmpty());
        TestSupport::makeOlder(leftover);
        for (const char *name : kept)
            TestSupport::makeOlder(write(dir, name, "no es suyo"));
        std::optional<SafeFile::ListingScope> listing;
        if (scoped)
            listing.emplace();
        EXPECT_EQ(SafeFile::removeLeftoversOf(target), 1);
        EXPECT_FALSE(QFile::exists(leftover));
        for (const char *name : kept)
            EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name;
    }
}

// Within a listing scope a folder is read once for the leftovers of all the files opened from
// it: each file's leftovers still go, and one made after the folder was read stays for later.
TEST(SafeFile, AListingScopeReadsAFolderOnceForManyFiles)
{
    QTemporaryDir dir;
    const QString a = write(dir, "a.txt", "uno"), b = write(dir, "b.txt", "dos"), c = write(dir, "c.txt", "tres");
    QStringList leftovers;
    for (const QString &target : {a, b}) {
        leftovers << TestSupport::cutShortWrite(target);
        ASSERT_FALSE(leftovers.last().isEmpty());
        TestSupport::makeOlder(leftovers.last());
    }
    {
        SafeFile::ListingScope listing;
        EXPECT_EQ(SafeFile::removeLeftoversOf(a), 1);
        // Made after the folder was read: not seen in this scope.
        const QString late = TestSupport::cutShortWrite(c);
        ASSERT_FALSE(late.isEmpty());
        TestSupport::makeOlder(late);
        EXPECT_EQ(SafeFile::removeLeftoversOf(b), 1);
        EXPECT_EQ(SafeFile::removeLeftoversOf(c), 0);
        EXPECT_TRUE(QFile::exists(late));
    }
    for (const QString &leftover : leftovers)
        EXPECT_FALSE(QFile::exists(leftover)) << leftover.toStdString();
}
