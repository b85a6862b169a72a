#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <sys/stat.h>

#include "Platform/OwnFiles.h"
#include "Platform/ProblemReports.h"
#include "Platform/UserDefaults.h"
#include "support/Unprivileged.h"

TEST(UserDefaults, RegisteredDefaultsAreNeverWritten)
{
    QTemporaryDir dir;
    UserDefaults d(dir.filePath("d.conf"));
    d.registerDefaults({{"a", 5}, {"t", QStringLiteral("x")}});
    EXPECT_EQ(d.integer("a"), 5);
    EXPECT_EQ(d.string("t").value(), "x");
    EXPECT_FALSE(d.hasStoredValue("a"));
    d.sync();
    EXPECT_FALSE(QFile::exists(dir.filePath("d.conf")));
    d.set("a", 7);
    UserDefaults reread(dir.filePath("d.conf"));
    EXPECT_EQ(reread.integer("a"), 7);
}

TEST(UserDefaults, Conversions)
{
    struct Case { QVariant stored; std::optional<QString> text; double real; qint64 integer; bool flag; };
    const Case cases[] = {
        {QStringLiteral("12"), QStringLiteral("12"), 12.0, 12, true},
        {QStringLiteral("2.5"), QStringLiteral("2.5"), 2.5, 2, true},
        {QStringLiteral("abc"), QStringLiteral("abc"), 0.0, 0, false},
        {QStringLiteral("true"), QStringLiteral("true"), 1.0, 1, true},
        {QStringLiteral("YES"), QStringLiteral("YES"), 1.0, 1, true},
        {QStringLiteral("0"), QStringLiteral("0"), 0.0, 0, false},
        {QStringLiteral(""), QStringLiteral(""), 0.0, 0, false},
        {QVariant(3.75), QStringLiteral("3.75"), 3.75, 3, true},
        {QVariant(true), std::nullopt, 1.0, 1, true},
        {QVariant(QStringList{"a", "b"}), std::nullopt, 0.0, 0, false},
        {QVariant(), std::nullopt, 0.0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        EXPECT_EQ(UserDefaults::toText(c.stored), c.text);
        EXPECT_DOUBLE_EQ(UserDefaults::toDouble(c.stored), c.real);
        EXPECT_EQ(UserDefaults::toInteger(c.stored), c.integer);
        EXPECT_EQ(UserDefaults::toBool(c.stored), c.flag);
    }
}

TEST(UserDefaults, IntegersOfNumbersPastTheirRangeAreItsEnds)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max(), least = std::numeric_limits<qint64>::min();
    struct Case { QVariant stored; qint64 integer; };
    const Case cases[] = {
        {QStringLiteral("1e300"), most}, {QStringLiteral("-1e300"), least}, {QStringLiteral("inf"), most},
        {QStringLiteral("nan"), 0},      {QVariant(1e19), most},            {QVariant(-1e19), least},
        {QVariant(std::nan("")), 0},     {QVariant(-9.2e18), qint64(-9.2e18)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        EXPECT_EQ(UserDefaults::toInteger(c.stored), c.integer);
    }
}

TEST(UserDefaults, ValuesSurviveTheFileRoundTrip)
{
    QTemporaryDir dir;
    {
        UserDefaults d(dir.filePath("d.conf"));
        d.set("real", 13.5);
        d.set("flag", false);
        d.set("list", QStringList{"/a", "/b c"});
        d.set("one", QStringList{"/only"});
        d.set("text", QStringLiteral("SF Mono"));
    }
    UserDefaults d(dir.filePath("d.conf"));
    EXPECT_DOUBLE_EQ(d.doubleValue("real"), 13.5);
    EXPECT_FALSE(d.boolValue("flag"));
    EXPECT_EQ(d.stringList("list"), (QStringList{"/a", "/b c"}));
    EXPECT_EQ(d.stringList("one"), (QStringList{"/only"}));
    EXPECT_EQ(d.string("text").value(), "SF Mono");
    d.remove("text");
    EXPECT_FALSE(d.string("text").has_value());
}

// Writing the file waits on it (its lock, the disk's other writes): that happens on the settings
// queue, in the order the changes were made, while the store answers with its values at once.
// The file's lock held here keeps the queue's write waiting until the checks are done (or, were
// set() to write, for ten seconds, after which the file is there).
TEST(UserDefaults, ChangesReadBackAtOnceAndReachTheFileInTheirOrderOnTheQueue)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("d.conf");
    UserDefaults d(path);
    QLockFile held(path + ".lock");
    ASSERT_TRUE(held.tryLock(0));
    std::mutex mutex;
    std::condition_variable checkedChanged;
    bool checked = false;
    std::thread releaser([&] {
        std::unique_lock lock(mutex);
        checkedChanged.wait_for(lock, std::chrono::seconds(10), [&] { return checked; });
        held.unlock();
    });
    d.set("a", 7);
    d.set("b", QStringLiteral("x"));
    d.set("a", 8);
    d.remove("b");
    EXPECT_EQ(d.integer("a"), 8);
    EXPECT_FALSE(d.hasStoredValue("b"));
    EXPECT_FALSE(QFile::exists(path)) << "written by set() itself";
    {
        std::lock_guard lock(mutex);
        checked = true;
    }
    checkedChanged.notify_one();
    releaser.join();
    d.sync();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains("a=8")) << written.constData();
    EXPECT_FALSE(written.contains("b=")) << written.constData();
    d.set("c", 1);
    // Another store on the file reads it once the writes made so far are in it.
    EXPECT_EQ(UserDefaults(path).integer("c"), 1);
}

// QSettings opens its file with a blocking read of all of it: a pipe there would hang the
// program, a huge file hold it up. Such files, and unreadable ones, are set aside first.
TEST(UserDefaults, AFileQSettingsMustNotOpenIsSetAsideAndReported)
{
    QStringList reports;
    ProblemReports::install([&](const QString &m) { reports << m; });
    reports.clear(); // what earlier tests left waiting
    struct Case {
        const char *what;
        std::function<void(const QString &)> make;
        bool pipe;
    };
    const Case cases[] = {
        {"a pipe", [](const QString &p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }, true},
        {"past the limit",
         [](const QString &p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[General]\na=1\n");
             ASSERT_TRUE(f.resize(OwnFiles::maxConfigSize + 1));
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        QTemporaryDir dir;
        const QString path = dir.filePath("d.conf");
        c.make(path);
        UserDefaults d(path);
        d.registerDefaults({{"a", 5}});
        EXPECT_EQ(d.integer("a"), 5) << "the defaults";
        const QStringList aside = QDir(dir.path()).entryList({"d.unreadable-*.conf"}, QDir::AllEntries | QDir::System);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(QFileInfo(dir.filePath(aside[0])).isFile(), !c.pipe);
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].startsWith("No se pudo leer la configuración; quedó guardada aparte en")) << reports[0].toStdString();
        d.set("b", 2);
        EXPECT_EQ(UserDefaults(path).integer("b"), 2);
    }

    // Put in the file's place while the program runs: the next write sets it aside and writes
    // every value anew.
    reports.clear();
    QTemporaryDir dir;
    const QString path = dir.filePath("d.conf");
    UserDefaults d(path);
    d.set("kept", QStringLiteral("sí"));
    d.sync(); // written on the settings queue: in the file before it is taken away
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    d.set("new", 7);
    EXPECT_EQ(reports.size(), 1);
    UserDefaults reread(path);
    EXPECT_EQ(reread.string("kept"), QStringLiteral("sí"));
    EXPECT_EQ(reread.integer("new"), 7);

    // One that cannot be moved (a folder only root may change): values stay in memory and
    // nothing waits on the pipe.
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_EQ(::mkfifo(QFile::encodeName(locked + "/d.conf").constData(), 0666), 0);
    for (const QString &folder : {dir.path(), locked})
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    const QString result = TestSupport::runUnprivileged([&] {
        QStringList said;
        ProblemReports::install([&](const QString &m) { said << m; });
        UserDefaults memory(locked + "/d.conf");
        memory.set("x", 3);
        return QStringLiteral("%1|%2|%3").arg(memory.integer("x")).arg(said.size()).arg(said.value(0));
    });
    EXPECT_TRUE(result.startsWith("3|1|No se pudo leer la configuración «")) << result.toStdString();
    EXPECT_TRUE(result.endsWith("ni apartarla; los cambios de esta sesión no se guardarán.")) << result.toStdString();
    ProblemReports::install({});
}
