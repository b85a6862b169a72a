// The real program, started as the user starts it: two launches on one home, signals that end
// it, and what it leaves in its data folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "App/DataFolderLock.h"
#include "Settings/AppPaths.h"
#include "support/EventLoop.h"
#include "support/LocalSockets.h"
#include "support/CutShortWrites.h"
#include "support/OtherXClient.h"
#include "support/OwnXServer.h"
#include "support/QtPrinters.h"

using TestSupport::waitUntil;

namespace {

mode_t modeOf(const QString &path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

class Program : public ::testing::Test
{
protected:
    Program()
    {
        ::chmod(QFile::encodeName(home.path()).constData(), 0700);
        QDir(home.path()).mkpath("runtime");
        ::chmod(QFile::encodeName(path("runtime")).constData(), 0700);
        env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_RUNTIME_DIR", path("runtime"));
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_CACHE_HOME", path("cache"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
    }
    ~Program() override
    {
        for (QProcess *p : processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
    }

    QString path(const QString &name) const { return home.filePath(name); }
    QString support() const { return path("data/ZudeZAR"); }
    QString socket() const { return path("runtime/zudezar-%1.sock").arg(::getuid()); }

    QProcess *launch(const QStringList &arguments, const QProcessEnvironment &environment,
                     QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
    {
        auto *p = new QProcess;
        processes << p;
        p->setProcessEnvironment(environment);
        p->setWorkingDirectory(home.path());
        p->setProcessChannelMode(channels);
        p->start(QStringLiteral(ZUDEZAR_BUILD_DIR "/src/zudezar"), arguments);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
    QProcess *launch(const QStringList &arguments) { return launch(arguments, env); }
    // The environment of a login that does not share this one's runtime folder (ssh, su).
    QProcessEnvironment otherLogin()
    {
        QDir(home.path()).mkpath("runtime2");
        ::chmod(QFile::encodeName(path("runtime2")).constData(), 0700);
        QProcessEnvironment other = env;
        other.insert("XDG_RUNTIME_DIR", path("runtime2"));
        return other;
    }
    // A running program listens once its socket accepts connections.
    bool listening() const { return TestSupport::acceptsConnections(socket()); }
    static bool finishes(QProcess *p, int expectedCode = 0)
    {
        if (!waitUntil([p] { return p->state() == QProcess::NotRunning; }, 60000))
            return false;
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), expectedCode);
        return true;
    }
    void writeFile(const QString &name, const QByteArray &bytes, mode_t mode = 0644)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        ::chmod(QFile::encodeName(path(name)).constData(), mode);
    }
    // Takes the data folder's lock as the running program that `lockText` describes would;
    // answers its descriptor (-1 when it could not), to close at the end of the test.
    int holdDataFolderLock(const QByteArray &lockText)
    {
        writeFile("data/ZudeZAR/instance.lock", lockText, 0600);
        const int held = ::open(QFile::encodeName(support() + "/instance.lock").constData(), O_RDWR | O_CLOEXEC);
        if (held >= 0 && ::flock(held, LOCK_EX | LOCK_NB) != 0) {
            ::close(held);
            return -1;
        }
        return held;
    }
    // The launch's environment with the interface in Spanish whatever the machine's language.
    QProcessEnvironment spanishEnvironment() const
    {
        QProcessEnvironment spanish = env;
        spanish.insert("LC_ALL", "C.UTF-8");
        spanish.remove("LANGUAGE");
        return spanish;
    }
    QByteArray readFile(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A session of one unsaved untitled document whose text is in its backup.
    void writeUntitledSession(const QString &id, const QByteArray &text)
    {
        QDir().mkpath(support() + "/Backups");
        writeFile("data/ZudeZAR/session.json",
                  R"({"docs":[{"id":")" + id.toUtf8()
                      + R"(","kind":"untitled","language":"plain","encoding":"utf-8","lineEnding":"lf","selection":0,)"
                        R"("scrollLine":0,"dirty":true,"untitledNumber":1}],"panes":[{"tabs":[")"
                      + id.toUtf8()
                      + R"("]}],"activePane":0,"folders":[],"sidebarWidth":250,"bottomHeight":220,"splitVertical":true})");
        writeFile("data/ZudeZAR/Backups/" + id + ".txt", text);
    }
    QJsonObject session() const
    {
        QFile f(support() + "/session.json");
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }
    static QStringList paths(const QJsonObject &session)
    {
        QStringList out;
        for (const QJsonValue &d : session["docs"].toArray())
            out << d.toObject()["path"].toString();
        return out;
    }

    QTemporaryDir home{QDir::tempPath() + "/zz-program-XXXXXX"};
    QProcessEnvironment env;
    QList<QProcess *> processes;
};

}

TEST_F(Program, ALaunchHandsItsFilesToTheRunningProgramAndATermSignalKeepsItsWork)
{
    // Folders and files of an earlier version, open to everyone.
    QDir().mkpath(support() + "/Backups");
    for (const QString &folder : {path("data/ZudeZAR"), support() + "/Backups"})
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    writeUntitledSession("6F9619FF-8B86-D011-B42D-00C04FC964FF", "texto rescatado");
    writeFile("a.txt", "uno");
    writeFile("b c.txt", "dos");

    QProcess *first = launch({});
    ASSERT_TRUE(waitUntil([&] { return listening(); }, 60000));
    EXPECT_EQ(modeOf(socket()) & 077, 0u);

    QProcess *second = launch({"a.txt", "file://" + QUrl::toPercentEncoding(path("b c.txt"), "/")});
    ASSERT_TRUE(finishes(second));
    QProcess *third = launch({}); // only brings the window forward
    ASSERT_TRUE(finishes(third));
    EXPECT_EQ(first->state(), QProcess::Running);

    ::kill(pid_t(first->processId()), SIGTERM);
    ASSERT_TRUE(finishes(first));

    const QJsonObject saved = session();
    EXPECT_EQ(paths(saved), (QStringList{"", path("a.txt"), path("b c.txt")}));
    const QString keptID = saved["docs"].toArray()[0].toObject()["id"].toString();
    const QString backup = support() + "/Backups/" + keptID + ".txt";
    QFile kept(backup);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << backup.toStdString();
    EXPECT_EQ(kept.readAll(), "texto rescatado");
    for (const QString &item : {support(), support() + "/Backups"})
        EXPECT_EQ(modeOf(item), 0700u) << item.toStdString();
    for (const QString &item : {support() + "/session.json", backup})
        EXPECT_EQ(modeOf(item), 0600u) << item.toStdString();
    EXPECT_FALSE(QFileInfo::exists(socket()));
}

// Names that Qt would read as its own options (a platform, a style sheet, the layout's direction)
// are files like any other: each opens, and the program starts on its own platform.
TEST_F(Program, ArgumentsThatLookLikeQtOptionsAreFiles)
{
    const QStringList names = {"-reverse", "-stylesheet", "red.qss", "-platform", "-platformpluginpath", "-style"};
    for (const QString &name : names)
        writeFile(name, "* { background: red; }");
    QProcess *program = launch(names);
    // The launch is under way once the askpass script is in the data folder.
    ASSERT_TRUE(waitUntil([&] { return listening() && QFileInfo::exists(support() + "/askpass.sh"); }, 60000));
    TestSupport::settle(500);
    ::kill(pid_t(program->processId()), SIGTERM);
    ASSERT_TRUE(finishes(program));
    QStringList expected;
    for (const QString &name : names)
        expected << path(name);
    EXPECT_EQ(paths(session()).join('\n').toStdString(), expected.join('\n').toStdString());
}

// A termination signal waits for no answer: not for a question open when it comes (whether to
// open a binary file, at launch), nor for a second quit sequence (with backups off, one would
// ask about the unsaved document). The program ends with its work written.
TEST_F(Program, ATermSignalWaitsForNoAnswer)
{
    struct Case {
        const char *what;
        bool backupsOff;
        QStringList arguments;
        QStringList expected; // the paths the session names
    };
    const Case cases[] = {
        {"a question open", false, {"a.txt", "binario.dat"}, {"", path("a.txt")}},
        {"backups off", true, {}, {""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(support() + "/askpass.sh");
        writeUntitledSession("6F9619FF-8B86-D011-B42D-00C04FC964FF", "texto rescatado");
        writeFile("a.txt", "uno");
        writeFile("binario.dat", QByteArray("a\0b\0c", 5));
        QDir().mkpath(path("config/ZudeZAR"));
        writeFile("config/ZudeZAR/ZudeZAR.conf", c.backupsOff ? "[General]\nbackupUnsaved=false\n" : "");

        QProcess *program = launch(c.arguments);
        // The launch is under way (the question comes once the window has shown).
        ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(support() + "/askpass.sh"); }, 60000));
        TestSupport::settle(1000);
        ::kill(pid_t(program->processId()), SIGTERM);
        ASSERT_TRUE(finishes(program));

        const QJsonObject saved = session();
        EXPECT_EQ(paths(saved), c.expected);
        const QJsonObject untitled = saved["docs"].toArray()[0].toObject();
        EXPECT_TRUE(untitled["dirty"].toBool());
        QFile backup(support() + "/Backups/" + untitled["id"].toString() + ".txt");
        ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
        EXPECT_EQ(backup.readAll(), "texto rescatado");
    }
}

// The X server dies (a logout, a crashed display) while the program runs on it: Qt's X11 plugin
// ends the program at once, and the session and the unsaved text are written before it does.
TEST_F(Program, TheDisplayDyingKeepsTheSessionAndUnsavedText)
{
    // An X server of its own.
    QProcess server;
    QString display;
    TestSupport::startOwnXServer(server, display);
    ASSERT_FALSE(display.isEmpty());
    QProcessEnvironment onX = env;
    TestSupport::useXServer(onX, display);
    // What libraries hold at an exit in the middle of things is no leak of ours.
    onX.insert("ASAN_OPTIONS", onX.value("ASAN_OPTIONS") + ":detect_leaks=0");

    writeUntitledSession("6F9619FF-8B86-D011-B42D-00C04FC964FF", "texto rescatado");
    writeFile("a.txt", "uno");
    QProcess *program = launch({}, onX);
    ASSERT_TRUE(waitUntil([&] { return listening(); }, 60000));
    QProcess *second = launch({"a.txt"}, onX);
    ASSERT_TRUE(finishes(second));
    // Handed over is not yet open: the recent files name it once it is (a loaded machine took
    // longer than a fixed pause).
    ASSERT_TRUE(waitUntil([&] { return readFile("config/ZudeZAR/ZudeZAR.conf").contains("a.txt"); }, 60000));
    EXPECT_EQ(paths(session()), QStringList{""}) << "nothing has written the session since the launch";

    server.kill();
    server.waitForFinished(10000);
    ASSERT_TRUE(finishes(program, 1));
    const QJsonObject saved = session();
    EXPECT_EQ(paths(saved), (QStringList{"", path("a.txt")}));
    QFile backup(support() + "/Backups/" + saved["docs"].toArray()[0].toObject()["id"].toString() + ".txt");
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), "texto rescatado");
}

// An ending while the question about a save cut short is open (a termination signal, the
// terminal closed, the display gone, a kill) answers nothing: the file stays as the cut left it,
// the copies stay, nothing is opened in their place, and the next start asks again. The
// question is seen on a display of the test's own, by its window's title.
TEST_F(Program, AnEndingWhileAskedAboutASaveCutShortLeavesItForTheNextStart)
{
    constexpr qint64 mib = qint64(1) << 20;
    writeFile("f.txt", QByteArray(2 * mib, 'v'));
    ASSERT_EQ(::link(QFile::encodeName(path("f.txt")).constData(), QFile::encodeName(path("g.txt")).constData()), 0);
    const QString copies = support() + "/Originals";
    TestSupport::cutInPlace(path("f.txt"), QByteArray(2 * mib, 'n'), copies, mib);
    const QByteArray left = readFile("f.txt");
    const auto kept = [&] { return QDir(copies).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
    const QStringList copiesLeft = kept();
    ASSERT_EQ(copiesLeft.size(), 3);

    enum class Ending { term, hangUp, displayGone, killed };
    const std::pair<Ending, const char *> endings[] = {
        {Ending::term, "SIGTERM"}, {Ending::hangUp, "SIGHUP"}, {Ending::displayGone, "the display gone"}, {Ending::killed, "SIGKILL"}};
    for (const auto &[ending, what] : endings) {
        SCOPED_TRACE(what);
        QProcess server;
        QString display;
        TestSupport::startOwnXServer(server, display);
        ASSERT_FALSE(display.isEmpty());
        QProcessEnvironment onX = env;
        TestSupport::useXServer(onX, display);
        // What libraries hold at an exit in the middle of things is no leak of ours.
        onX.insert("ASAN_OPTIONS", onX.value("ASAN_OPTIONS") + ":detect_leaks=0");
        const auto asked = [&] {
            QProcess search;
            QProcessEnvironment searchEnv = QProcessEnvironment::systemEnvironment();
            searchEnv.insert("DISPLAY", display);
            search.setProcessEnvironment(searchEnv);
            search.start("xdotool", {"search", "--name", "f\\.txt.* guardado a medias"});
            return search.waitForFinished(10000) && search.exitCode() == 0
                && !search.readAllStandardOutput().trimmed().isEmpty();
        };
        QProcess *program = launch({}, onX);
        ASSERT_TRUE(waitUntil(asked, 60000)) << "the question never showed";
        const pid_t pid = pid_t(program->processId());
        switch (ending) {
        case Ending::term: ::kill(pid, SIGTERM); break;
        case Ending::hangUp: ::kill(pid, SIGHUP); break;
        case Ending::displayGone: server.kill(); break;
        case Ending::killed: ::kill(pid, SIGKILL); break;
        }
        if (ending == Ending::killed)
            ASSERT_TRUE(waitUntil([&] { return program->state() == QProcess::NotRunning; }, 60000));
        else
            ASSERT_TRUE(finishes(program, ending == Ending::displayGone ? 1 : 0));
        server.kill();
        server.waitForFinished(10000);

        EXPECT_TRUE(readFile("f.txt") == left) << "the file was written";
        EXPECT_TRUE(readFile("g.txt") == left);
        EXPECT_EQ(kept(), copiesLeft);
        EXPECT_EQ(paths(session()), QStringList()) << "nothing was opened in their place";
    }
}

// Another program holds the clipboard and never answers (one stopped with Ctrl+Z after copying):
// a paste of it and a drop from it are outstanding, and the program holds the primary selection,
// when it is told to end. It ends at once, and cleanly: what it asked of the other program is let
// go while its connection to the display is still there.
TEST_F(Program, EndingWhileAnotherProgramHoldsBackItsDataIsClean)
{
    QProcess server;
    QString display;
    TestSupport::startOwnXServer(server, display);
    ASSERT_FALSE(display.isEmpty());
    QProcessEnvironment onX = env;
    TestSupport::useXServer(onX, display);
    writeFile("a.txt", "uno dos tres\n");
    QProcess *program = launch({"a.txt"}, onX, QProcess::SeparateChannels);
    ASSERT_TRUE(waitUntil([&] { return listening(); }, 60000));
    const auto xdotool = [&](const QStringList &arguments) {
        QProcess run;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("DISPLAY", display);
        run.setProcessEnvironment(e);
        run.start(QStringLiteral("xdotool"), arguments);
        EXPECT_TRUE(run.waitForFinished(60000));
        return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
    };
    const QString window = xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(program->processId())})
                               .section(QLatin1Char('\n'), -1);
    ASSERT_FALSE(window.isEmpty());

    TestSupport::OtherXClient other(display);
    ASSERT_TRUE(other.connected());
    other.offer("del otro", "file:///tmp/x.txt\r\n");
    other.own("CLIPBOARD");
    ASSERT_TRUE(waitUntil([&] { return other.requests().count("TARGETS") == 1; }, 60000)) << "its formats asked for";
    // Everything selected (the primary selection is the program's), then a paste.
    xdotool({"windowfocus", window});
    xdotool({"key", "ctrl+a", "ctrl+v"});
    ASSERT_TRUE(waitUntil([&] { return other.requests().count("TARGETS") == 2; }, 60000)) << "the paste asked";
    // A drop from it, whose data it never sends.
    other.own("XdndSelection");
    other.enter(window.toUInt(), {"text/uri-list"});
    other.moveTo(window.toUInt(), QPoint(200, 200));
    ASSERT_TRUE(waitUntil([&] { return other.statuses() > 0; }, 60000));
    other.drop(window.toUInt());
    ASSERT_TRUE(waitUntil([&] { return other.requests().contains("text/uri-list"); }, 60000)) << "the drop asked";

    ::kill(pid_t(program->processId()), SIGTERM);
    ASSERT_TRUE(finishes(program));
    const QByteArray errors = program->readAllStandardError();
    EXPECT_FALSE(errors.contains("Sanitizer")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("runtime error")) << errors.toStdString();
    server.terminate();
    server.waitForFinished(10000);
}

TEST_F(Program, ASocketNobodyAnswersIsTakenOver)
{
    // What a killed program leaves: the socket file, with nobody behind it.
    ASSERT_TRUE(TestSupport::leaveDeadSocket(socket()));
    ASSERT_TRUE(QFileInfo::exists(socket()));
    ASSERT_FALSE(listening());
    writeFile("a.txt", "uno");
    QProcess *first = launch({});
    ASSERT_TRUE(waitUntil([&] { return listening(); }, 60000));
    QProcess *second = launch({path("a.txt")});
    ASSERT_TRUE(finishes(second));
    ::kill(pid_t(first->processId()), SIGHUP);
    ASSERT_TRUE(finishes(first));
    EXPECT_EQ(paths(session()), QStringList{path("a.txt")});
}

TEST_F(Program, ALaunchFromAnotherRuntimeFolderHandsItsFilesToTheProgramOnTheDataFolder)
{
    writeFile("a.txt", "uno");
    QProcess *first = launch({});
    ASSERT_TRUE(waitUntil([&] { return listening(); }, 60000));
    QProcess *second = launch({"a.txt"}, otherLogin());
    ASSERT_TRUE(finishes(second));
    EXPECT_EQ(first->state(), QProcess::Running);
    ::kill(pid_t(first->processId()), SIGTERM);
    ASSERT_TRUE(finishes(first));
    EXPECT_EQ(paths(session()), QStringList{path("a.txt")});
}

// Without a runtime folder, a fixed name another user took first changes nothing: the program
// listens in a folder of its own, which the data folder's lock tells later launches.
TEST_F(Program, WithoutARuntimeFolderTheSocketIsInAPrivateFolderTheLockNames)
{
    QProcessEnvironment noRuntime = env;
    noRuntime.remove("XDG_RUNTIME_DIR");
    QDir(home.path()).mkpath("tmp");
    noRuntime.insert("TMPDIR", path("tmp"));
    const QString taken = path(QString("tmp/zudezar-%1").arg(::getuid()));
    QDir().mkpath(taken);
    ::chmod(QFile::encodeName(taken).constData(), 0777);
    writeFile("a.txt", "uno");

    QProcess *first = launch({}, noRuntime);
    const auto recorded = [&] {
        const QList<QByteArray> lines = readFile("data/ZudeZAR/instance.lock").split('\n');
        return lines.size() == 3 ? QFile::decodeName(lines[1]) : QString();
    };
    ASSERT_TRUE(waitUntil([&] { return TestSupport::acceptsConnections(recorded()); }, 60000));
    const QFileInfo socketFolder(QFileInfo(recorded()).absolutePath());
    EXPECT_EQ(socketFolder.absolutePath(), path("tmp"));
    EXPECT_TRUE(socketFolder.fileName().startsWith(QString("zudezar-%1-").arg(::getuid())));
    EXPECT_EQ(modeOf(socketFolder.filePath()), 0700u);

    QProcess *second = launch({"a.txt"}, noRuntime);
    ASSERT_TRUE(finishes(second));
    EXPECT_EQ(first->state(), QProcess::Running);
    ::kill(pid_t(first->processId()), SIGTERM);
    ASSERT_TRUE(finishes(first));
    EXPECT_EQ(paths(session()), QStringList{path("a.txt")});
    EXPECT_FALSE(socketFolder.exists());
}

// A holder on this computer that does not answer is named so, not as one elsewhere.
TEST_F(Program, ALaunchOnADataFolderHeldHereByAProgramThatDoesNotAnswerSaysSo)
{
    QDir().mkpath(support());
    const int held = holdDataFolderLock(DataFolderLock::hostName() + "\n" + QFile::encodeName(path("runtime/nadie.sock")) + "\n");
    ASSERT_GE(held, 0);
    QProcess *second = launch({"a.txt"}, spanishEnvironment(), QProcess::SeparateChannels);
    ASSERT_TRUE(finishes(second, 1));
    const QString said = QString::fromUtf8(second->readAllStandardError());
    EXPECT_TRUE(said.contains("de esta computadora")) << said.toStdString();
    EXPECT_FALSE(said.contains("en otro equipo")) << said.toStdString();
    ::close(held);
}

TEST_F(Program, ALaunchOnADataFolderHeldFromAnotherHostTouchesNothing)
{
    const QString untitledID = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
    const QByteArray sessionBytes =
        R"({"docs":[{"id":")" + untitledID.toUtf8()
        + R"(","kind":"untitled","language":"plain","encoding":"utf-8","lineEnding":"lf","selection":0,)"
          R"("scrollLine":0,"dirty":true,"untitledNumber":1}],"panes":[{"tabs":[")"
        + untitledID.toUtf8() + R"("]}],"activePane":0,"folders":[],"sidebarWidth":250,"bottomHeight":220,"splitVertical":true})";
    QDir().mkpath(support() + "/Backups");
    writeFile("data/ZudeZAR/session.json", sessionBytes, 0600);
    writeFile("data/ZudeZAR/Backups/" + untitledID + ".txt", "texto del otro programa", 0600);
    writeFile("a.txt", "uno");
    // The program on the other host: its lock, its host and its socket, which names nothing here.
    const int held = holdDataFolderLock("otra-maquina\n" + QFile::encodeName(socket()) + "\n");
    ASSERT_GE(held, 0);
    const QStringList beforeSupport = QDir(support()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QProcess *second = launch({"a.txt"}, spanishEnvironment(), QProcess::SeparateChannels);
    ASSERT_TRUE(finishes(second, 1));
    const QString said = QString::fromUtf8(second->readAllStandardError());
    EXPECT_TRUE(said.contains("ZudeZAR ya se está ejecutando para esta carpeta")) << said.toStdString();
    EXPECT_TRUE(said.contains(support())) << said.toStdString();

    EXPECT_EQ(readFile("data/ZudeZAR/session.json"), sessionBytes);
    EXPECT_EQ(readFile("data/ZudeZAR/Backups/" + untitledID + ".txt"), "texto del otro programa");
    EXPECT_EQ(QDir(support()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), beforeSupport);
    EXPECT_EQ(QDir(support() + "/Backups").entryList(QDir::Files | QDir::Hidden), QStringList{untitledID + ".txt"});
    EXPECT_FALSE(listening());
    ::close(held);
}

TEST_F(Program, ASettingsFileThatIsAPipeIsSetAsideAndTheProgramStarts)
{
    const QString config = path("config/ZudeZAR");
    ASSERT_TRUE(QDir().mkpath(config));
    ASSERT_EQ(::mkfifo(QFile::encodeName(config + "/ZudeZAR.conf").constData(), 0600), 0);
    writeFile("a.txt", "uno");
    QProcess *program = launch({"a.txt"});
    // The support folder's askpass script is installed once the launch is under way.
    ASSERT_TRUE(waitUntil([&] { return listening() && QFileInfo::exists(support() + "/askpass.sh"); }, 60000));
    ::kill(pid_t(program->processId()), SIGTERM);
    ASSERT_TRUE(finishes(program));
    EXPECT_EQ(paths(session()), QStringList{path("a.txt")}) << "launched all the way";
    const QStringList aside = QDir(config).entryList({"ZudeZAR.unreadable-*.conf"}, QDir::System);
    ASSERT_EQ(aside.size(), 1);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(config + "/" + aside[0]).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(Program, InstallsIntoAPrefixRunsFromThereAndUninstallsCompletely)
{
    const QString tools = QStringLiteral(ZUDEZAR_SOURCE_RESOURCES "/../tools");
    QTemporaryDir prefixDir{QDir::tempPath() + "/zz-prefix-XXXXXX"};
    const QString prefix = prefixDir.path();
    const auto run = [](const QString &program, const QStringList &arguments) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        p.waitForFinished(120000);
        return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAll()));
    };

    const auto [installed, installLog] = run(tools + "/install", {prefix, ZUDEZAR_BUILD_DIR});
    ASSERT_EQ(installed, 0) << installLog.toStdString();
    for (const char *file : {"bin/zudezar", "share/applications/zudezar.desktop",
                                "share/icons/hicolor/scalable/apps/zudezar.svg", "share/icons/hicolor/16x16/apps/zudezar.png",
                                "share/icons/hicolor/48x48/apps/zudezar.png", "share/icons/hicolor/256x256/apps/zudezar.png"})
        EXPECT_TRUE(QFileInfo(prefix + "/" + file).isFile()) << file;
    EXPECT_TRUE(QFileInfo(prefix + "/share/zudezar/translations/zudezar_en.qm").isFile());
    // No marker of the build goes with it: the installed program looks nowhere else.
    EXPECT_FALSE(QFileInfo::exists(prefix + "/bin/" + AppPaths::buildMarkerName()));
    const auto [valid, validation] = run("desktop-file-validate", {prefix + "/share/applications/zudezar.desktop"});
    EXPECT_EQ(valid, 0) << validation.toStdString();
    EXPECT_FALSE(validation.contains("error")) << validation.toStdString();

    // The askpass script comes from the program itself, for the user alone.
    auto *program = new QProcess;
    processes << program;
    program->setProcessEnvironment(env);
    program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program->start(prefix + "/bin/zudezar", {});
    ASSERT_TRUE(program->waitForStarted(10000));
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(support() + "/askpass.sh"); }, 60000));
    ::kill(pid_t(program->processId()), SIGTERM);
    ASSERT_TRUE(finishes(program));
    QFile copy(support() + "/askpass.sh"), own(":/askpass.sh");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), own.readAll());
    EXPECT_EQ(modeOf(support() + "/askpass.sh"), 0700u);

    const auto [removed, uninstallLog] = run(tools + "/uninstall", {prefix});
    ASSERT_EQ(removed, 0) << uninstallLog.toStdString();
    EXPECT_EQ(QDir(prefix).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
}
