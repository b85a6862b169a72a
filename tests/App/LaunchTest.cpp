// What a launch hands over: names turned into paths (or refused), the message that carries
// them to the running program, and the delegate reporting the names it cannot open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include "App/AppDelegate.h"
#include "App/DataFolderLock.h"
#include "App/LaunchArguments.h"
#include "App/MainWindow.h"
#include "App/SingleInstance.h"
#include "App/WelcomeState.h"
#include "Editor/CodeTextView.h"
#include "Editor/EditorView.h"
#include "Platform/MainQueue.h"
#include "Views/Window/EditorArea.h"
#include "Views/Window/MainView.h"
#include "Views/Window/PaneView.h"
#include "Workspace/Workspace.h"
#include "support/EventLoop.h"
#include "support/LocalSockets.h"
#include "support/ScriptedPanels.h"
#include "support/TestEnvironment.h"

using TestSupport::flushEvents;
using TestSupport::waitUntil;

TEST(LaunchArguments, NamesBecomeAbsolutePathsOrAreRefused)
{
    struct Case {
        const char *what;
        QByteArray argument;
        QString path;  // empty: refused
    };
    const Case cases[] = {
        {"relative", "src/a.txt", "/home/ana/src/a.txt"},
        {"absolute", "/etc/hosts", "/etc/hosts"},
        {"spaces and a line feed", "/tmp/a b\nc.txt", "/tmp/a b\nc.txt"},
        {"missing files are opening's to report", "/no/such/file", "/no/such/file"},
        {"file URI", "file:///tmp/a%20b.txt", "/tmp/a b.txt"},
        {"file URI with this host", "file://localhost/tmp/x", "/tmp/x"},
        {"file URI in UTF-8", "file:///tmp/a%C3%B1o.txt", "/tmp/año.txt"},
        {"not UTF-8", "/tmp/malo\xff.txt", ""},
        {"not UTF-8 behind an escape", "file:///tmp/malo%FF.txt", ""},
        {"a NUL behind an escape", "file:///tmp/a%00b", ""},
        {"another machine", "file://server/share/a.txt", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const LaunchArguments a = LaunchArguments::from({c.argument}, "/home/ana");
        if (c.path.isEmpty()) {
            EXPECT_TRUE(a.paths.isEmpty());
            EXPECT_EQ(a.refused.size(), 1);
        } else {
            EXPECT_EQ(a.paths, QStringList{c.path});
            EXPECT_TRUE(a.refused.isEmpty());
        }
    }
}

// The first "--" ends the options, as git and the GNU tools read it; only a later one names a file.
TEST(LaunchArguments, TheFirstDoubleDashEndsTheOptions)
{
    const struct {
        QList<QByteArray> arguments;
        QStringList paths;
    } cases[] = {
        {{"--", "a.txt"}, {"/home/ana/a.txt"}},
        {{"a.txt", "--", "-n"}, {"/home/ana/a.txt", "/home/ana/-n"}},
        {{"--", "--", "b"}, {"/home/ana/--", "/home/ana/b"}},
        {{"--"}, {}},
    };
    for (const auto &c : cases) {
        const LaunchArguments a = LaunchArguments::from(c.arguments, "/home/ana");
        EXPECT_EQ(a.paths, c.paths) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(a.refused.isEmpty());
    }
}

// A name longer than a path can be is refused, and no message carries a name whole: each is
// shortened in its middle, and many refusals are one message.
TEST(LaunchArguments, LongNamesAreRefusedAndMessagesStayShort)
{
    const QByteArray longest(LaunchArguments::maxNameBytes, 'a');
    const QByteArray tooLong = "/" + QByteArray(200000, 'b') + "z";
    EXPECT_EQ(LaunchArguments::bounded(tooLong).size(), LaunchArguments::maxNameBytes + 1);
    EXPECT_EQ(LaunchArguments::bounded("/a"), "/a");
    struct Case {
        const char *what;
        QByteArray argument;
        bool taken;
    };
    const Case cases[] = {
        {"as long as a path can be", "/" + longest.left(LaunchArguments::maxNameBytes - 1), true},
        {"one byte more", "/" + longest, false},
        {"cut by the launch", LaunchArguments::bounded(tooLong), false},
        {"not UTF-8 and long", "/" + QByteArray(3000, 'c') + "\xff", false},
        {"another machine's, long", "file://server/" + QByteArray(3000, 'd'), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const LaunchArguments a = LaunchArguments::from({c.argument}, "/");
        EXPECT_EQ(a.paths.size(), c.taken ? 1 : 0);
        ASSERT_EQ(a.refused.size(), c.taken ? 0 : 1);
        if (!c.taken) {
            EXPECT_LT(a.refused[0].size(), 400);
        }
    }
    const QString name = QString(100, 'x') + QString::fromUtf8("\xf0\x9f\x98\x80") + QString(100, 'y');
    const QString shown = LaunchArguments::elided(name);
    EXPECT_LE(shown.size(), 122);
    EXPECT_TRUE(shown.startsWith("\u2068xxxx") && shown.endsWith("yyyy\u2069") && shown.contains(QChar(0x2026)));
    EXPECT_EQ(LaunchArguments::elided("corto.txt"), TestSupport::named("corto.txt"));
    EXPECT_EQ(LaunchArguments::elided("a\nb.txt"), TestSupport::named("a\nb.txt"));

    QStringList refused;
    for (int i = 0; i < 10000; ++i)
        refused << QString("«n%1» no.").arg(i);
    const QString message = LaunchArguments::refusalsMessage(refused);
    EXPECT_TRUE(message.contains("«n4»"));
    EXPECT_FALSE(message.contains("«n5»"));
    EXPECT_TRUE(message.contains("9995")) << message.toStdString();
}

// Many files handed over at once: the user is asked first, and they open a slice at a time
// from the event loop, the window answering meanwhile; a few open at once, without a question.
TEST(LaunchArguments, ManyFilesAreAskedForAndOpenASliceAtATime)
{
    AppDelegate d;
    QStringList opened;
    d.openPath = [&](const QString &p) { opened << p; };
    d.willFinishLaunching();
    d.didFinishLaunching();
    ASSERT_TRUE(waitUntil([&] { return d.launched(); }));
    const auto names = [](int count, const QString &stem) {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << QString("/tmp/%1%2.txt").arg(stem).arg(i);
        return out;
    };

    {
        TestSupport::ScriptedAlerts script;
        d.open(names(5, "pocos"));
        EXPECT_EQ(opened, names(5, "pocos"));
        EXPECT_TRUE(script.asked().empty());
    }
    opened.clear();
    {
        TestSupport::ScriptedAlerts script;
        script.answer(1); // Cancelar
        d.open(names(AppDelegate::manyFiles + 1, "no"));
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].title, QString("¿Abrir %1 archivos?").arg(AppDelegate::manyFiles + 1));
        flushEvents();
        EXPECT_TRUE(opened.isEmpty());
    }
    {
        TestSupport::ScriptedAlerts script;
        script.answer(0); // Abrir
        const QStringList many = names(2000, "f");
        d.open(many);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_LT(opened.size(), many.size()) << "not all in the turn that took them";
        // A hand-over meanwhile waits its turn behind them.
        d.open(names(2, "luego"));
        ASSERT_TRUE(waitUntil([&] { return d.openQueue().isEmpty(); }));
        EXPECT_EQ(opened, many + names(2, "luego"));
    }
}

// Every way of handing files over (the launch's names, a later launch's, «Abrir…», a drop on the
// welcome view or on an editor) goes through the same question past manyFiles and the same
// slices: a few open at once, many only once the user agrees, a slice at a time, so the window
// answers between them.
TEST(FileHandOver, EveryWayInAsksTheSameQuestionAndOpensInSlices)
{
    // The window answers between slices: a call queued when the first file opens runs before
    // the last one does.
    QStringList opened;
    qsizetype openedWhenAnswered = -1;
    const auto record = [&](const QString &p) {
        opened << p;
        if (opened.size() == 1)
            MainQueue::async([&] { openedWhenAnswered = opened.size(); });
    };
    TestSupport::ScriptedPanels panels;
    const auto names = [](int count) {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << QString("/tmp/entregados/f%1.txt").arg(i);
        return out;
    };
    const auto bytes = [](const QStringList &paths) {
        QList<QByteArray> out;
        for (const QString &p : paths)
            out << QFile::encodeName(p);
        return out;
    };
    const auto dropOn = [](QWidget *target, const QStringList &paths) {
        ASSERT_NE(target, nullptr);
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &p : paths)
            urls << QUrl::fromLocalFile(p);
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
    };
    const auto launch = [](AppDelegate &d) {
        d.willFinishLaunching();
        d.didFinishLaunching();
        ASSERT_TRUE(waitUntil([&] { return d.launched(); }));
    };
    const auto mainView = [](AppDelegate &d) { return qobject_cast<MainView *>(d.window()->rootView()); };
    QTemporaryDir folder;
    const QString shown = folder.filePath("abierto.txt");
    QFile(shown).open(QIODevice::WriteOnly);
    const struct Way {
        const char *name;
        std::function<void(AppDelegate &, const QStringList &)> handOver;
    } ways[] = {
        {"the launch's names",
         [&](AppDelegate &d, const QStringList &p) {
             d.willFinishLaunching();
             d.open(LaunchArguments::from(bytes(p), "/"));
             d.didFinishLaunching();
             ASSERT_TRUE(waitUntil([&] { return d.launched(); }));
         }},
        {"a later launch",
         [&](AppDelegate &d, const QStringList &p) {
             launch(d);
             d.open(LaunchArguments::from(bytes(p), "/"));
         }},
        {"«Abrir…»",
         [&](AppDelegate &d, const QStringList &p) {
             launch(d);
             panels.openAnswer = p;
             d.workspace().openPanel();
         }},
        {"a drop on the welcome view",
         [&](AppDelegate &d, const QStringList &p) {
             launch(d);
             d.workspace().closeAll();
             WelcomeState::shared().setVisible(true);
             ASSERT_TRUE(waitUntil([&] {
                 const auto panes = mainView(d)->editorArea()->paneViews();
                 return !panes.empty() && panes.front()->welcome() && panes.front()->welcome()->isVisible();
             }));
             dropOn(mainView(d)->editorArea()->paneViews().front()->welcome(), p);
         }},
        {"a drop on an editor",
         [&](AppDelegate &d, const QStringList &p) {
             launch(d);
             d.workspace().open(shown);
             QWidget *text = nullptr;
             ASSERT_TRUE(waitUntil([&] {
                 auto *view = dynamic_cast<EditorView *>(d.workspace().activeEditor());
                 text = view && view->isVisible() ? view->textView()->viewport() : nullptr;
                 return text != nullptr;
             }));
             dropOn(text, p);
         }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        const struct Case {
            int count;
            std::optional<int> answer; // to the question; none: not asked
        } cases[] = {{5, std::nullopt}, {AppDelegate::manyFiles + 1, 1}, {1500, 0}};
        for (const Case &c : cases) {
            SCOPED_TRACE(c.count);
            opened.clear();
            openedWhenAnswered = -1;
            const QStringList paths = names(c.count);
            AppDelegate d;
            d.openPath = record;
            d.workspace().openHandedOver = record;
            TestSupport::ScriptedAlerts script;
            if (c.answer)
                script.answer(*c.answer);
            way.handOver(d, paths);
            if (!c.answer) {
                ASSERT_TRUE(waitUntil([&] { return opened.size() == paths.size(); }));
                EXPECT_TRUE(script.asked().empty());
            } else {
                // A drop asks on the turn after it.
                ASSERT_TRUE(waitUntil([&] { return !script.asked().empty(); }));
                ASSERT_EQ(script.asked().size(), 1u);
                EXPECT_EQ(script.asked()[0].title, QString("¿Abrir %1 archivos?").arg(c.count));
                if (*c.answer == 0) {
                    ASSERT_TRUE(waitUntil([&] { return d.openQueue().isEmpty() && opened.size() == paths.size(); }));
                    EXPECT_GT(openedWhenAnswered, 0);
                    EXPECT_LT(openedWhenAnswered, paths.size()) << "not all in one turn";
                } else {
                    flushEvents();
                }
            }
            EXPECT_EQ(opened, !c.answer || *c.answer == 0 ? paths : QStringList());
            d.workspace().openHandedOver = nullptr;
            d.workspace().closeAll();
            flushEvents();
        }
    }
}

TEST(LaunchArguments, TheDelegateReportsRefusedNamesOnceLaunched)
{
    AppDelegate d;
    QStringList opened;
    d.openPath = [&](const QString &p) { opened << p; };
    d.willFinishLaunching();
    d.open(LaunchArguments::from({"/tmp/bien.txt", "/tmp/malo\xff.txt"}, "/"));
    TestSupport::ScriptedAlerts script;
    script.answer(0);
    d.didFinishLaunching();
    ASSERT_TRUE(waitUntil([&] { return d.launched(); }));
    EXPECT_EQ(opened, QStringList{"/tmp/bien.txt"});
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].title, "No se puede abrir");
    EXPECT_TRUE(script.asked()[0].message.contains("no es texto UTF-8 válido")) << script.asked()[0].message.toStdString();
    flushEvents();
}

TEST(SingleInstance, MessagesSurviveTheirBytesAndRefuseGarbage)
{
    const QList<QByteArray> arguments{"a.txt", QByteArray("b\0c\n\xff", 5), ""};
    const QByteArray message = SingleInstance::encode(arguments, "/home/ana");
    QList<QByteArray> back;
    QByteArray folder;
    ASSERT_EQ(SingleInstance::decode(message, &back, &folder), SingleInstance::Parse::complete);
    EXPECT_EQ(back, arguments);
    EXPECT_EQ(folder, "/home/ana");
    for (qsizetype cut : {qsizetype(0), qsizetype(3), qsizetype(20), message.size() - 1})
        EXPECT_EQ(SingleInstance::decode(message.left(cut), &back, &folder), SingleInstance::Parse::incomplete) << cut;
    for (const QByteArray &bad : {QByteArray("GET / HTTP/1.1\r\n"), message + "x", QByteArray("zudezar-open 1\n-1\n"),
                                  QByteArray("zudezar-open 1\n0\n"), QByteArray("zudezar-open 1\n1\n99999999999999\n"),
                                  // Longer than a path can be; more names than a launch can carry.
                                  QByteArray("zudezar-open 1\n2\n1\n/4098\n"), QByteArray("zudezar-open 1\n100001\n")})
        EXPECT_EQ(SingleInstance::decode(bad, &back, &folder), SingleInstance::Parse::invalid) << bad.toStdString();
}

TEST(SingleInstance, ALaunchHandsOverToTheListenerOrTakesAStaleSocketOver)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath("zz.sock");
    QList<QByteArray> received;
    QByteArray receivedFolder;
    SingleInstance running(socket);
    EXPECT_FALSE(running.handOver({}, "/", 500)); // nobody there yet
    ASSERT_TRUE(running.listen([&](const QList<QByteArray> &arguments, const QByteArray &folder) {
        received = arguments;
        receivedFolder = folder;
    }));

    SingleInstance later(socket);
    EXPECT_TRUE(later.handOver({"uno.txt", "dos.txt"}, "/trabajo"));
    ASSERT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, (QList<QByteArray>{"uno.txt", "dos.txt"}));
    EXPECT_EQ(receivedFolder, "/trabajo");

    // Gone: the socket file goes with it, and the next launch becomes the running one.
    running.close();
    EXPECT_FALSE(QFile::exists(socket));
    // A socket file nobody answers on (its program was killed) is taken over.
    ASSERT_TRUE(TestSupport::leaveDeadSocket(socket));
    SingleInstance next(socket);
    EXPECT_FALSE(next.handOver({"tres.txt"}, "/", 500));
    EXPECT_TRUE(next.listen([](const QList<QByteArray> &, const QByteArray &) {}));
    EXPECT_TRUE(SingleInstance(socket).handOver({}, "/"));
}

// A program whose quit has begun takes no launch: the launch waits, and is taken when the quit
// is cancelled or runs on its own once the program has ended. A launch taken just before the
// quit began is handed on as it begins, so that the quit counts it.
TEST(SingleInstance, AnEndingProgramTakesNoLaunch)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath("zz.sock");
    QList<QList<QByteArray>> received;
    SingleInstance running(socket);
    ASSERT_TRUE(running.listen([&](const QList<QByteArray> &arguments, const QByteArray &) { received << arguments; }));

    ASSERT_TRUE(SingleInstance(socket).handOver({"antes.txt"}, "/"));
    running.stopTaking();
    EXPECT_EQ(received, QList<QList<QByteArray>>{{"antes.txt"}});
    flushEvents();
    EXPECT_EQ(received.size(), 1); // once

    // A launch while the quit runs, for a quit that is cancelled: taken after all.
    running.stopTaking();
    {
        SingleInstance late(socket);
        auto taken = std::async(std::launch::async, [&] { return late.handOver({"tarde.txt"}, "/", 2000, 10); });
        EXPECT_TRUE(waitUntil([&] { return late.metEnding(); }));
        EXPECT_EQ(received.size(), 1);
        running.resumeTaking();
        EXPECT_TRUE(taken.get());
        EXPECT_TRUE(waitUntil([&] { return received.size() == 2; }));
        EXPECT_EQ(received.value(1), QList<QByteArray>{"tarde.txt"});
    }
    // For a quit that ends: the launch is left to run on its own.
    running.stopTaking();
    {
        SingleInstance late(socket);
        auto taken = std::async(std::launch::async, [&] { return late.handOver({"otra.txt"}, "/", 2000, 10); });
        EXPECT_TRUE(waitUntil([&] { return late.metEnding(); }));
        running.close();
        EXPECT_FALSE(taken.get());
        flushEvents();
        EXPECT_EQ(received.size(), 2);
    }
}

TEST(SingleInstance, TheSocketLivesInThePrivateRuntimeFolderOrAFolderOfItsOwn)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    EXPECT_EQ(SingleInstance::defaultSocketPath(), runtime + QString("/zudezar-%1.sock").arg(::getuid()));
    // A runtime folder others may enter is not used, nor a fixed name elsewhere that another
    // user could have taken first.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const QString fallback = SingleInstance::defaultSocketPath();
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(fallback, QString());

    // Its own folder: new each time, with a name nobody can guess, private, gone with it.
    QTemporaryDir temporary;
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    QDir(temporary.path()).mkdir(QString("zudezar-%1").arg(::getuid()));
    QStringList folders;
    {
        SingleInstance one{QString()}, two{QString()};
        ASSERT_TRUE(one.usePrivateFolder());
        ASSERT_TRUE(two.usePrivateFolder());
        for (const SingleInstance *instance : {&one, &two}) {
            const QFileInfo socket(instance->socketPath());
            folders << socket.absolutePath();
            EXPECT_EQ(socket.dir().dirName().left(QString("zudezar-%1-").arg(::getuid()).size()),
                      QString("zudezar-%1-").arg(::getuid()));
            EXPECT_EQ(QFileInfo(socket.absolutePath()).absolutePath(), temporary.path());
            EXPECT_EQ(QFile::permissions(socket.absolutePath()) & 0x0077, 0);
        }
        EXPECT_NE(folders[0], folders[1]);
        QList<QByteArray> received;
        ASSERT_TRUE(one.listen([&](const QList<QByteArray> &arguments, const QByteArray &) { received = arguments; }));
        EXPECT_TRUE(SingleInstance(one.socketPath()).handOver({"a.txt"}, "/"));
        EXPECT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
    }
    for (const QString &folder : folders)
        EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
    if (before.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", before);
}

// Whoever may write in the socket's folder could stand in for the program: nothing is offered.
TEST(SingleInstance, ALaunchOffersNothingThroughASocketInAFolderOthersMayWrite)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("open");
    const QString socket = dir.filePath("open/zz.sock");
    QList<QByteArray> received;
    SingleInstance running(socket);
    ASSERT_TRUE(running.listen([&](const QList<QByteArray> &arguments, const QByteArray &) { received = arguments; }));
    ::chmod(QFile::encodeName(dir.filePath("open")).constData(), 0777);
    EXPECT_FALSE(SingleInstance(socket).handOver({"a.txt"}, "/", 300));
    ::chmod(QFile::encodeName(dir.filePath("open")).constData(), 0700);
    EXPECT_TRUE(SingleInstance(socket).handOver({"b.txt"}, "/", 300));
    EXPECT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, QList<QByteArray>{"b.txt"});
}

TEST(DataFolderLock, ASecondLaunchOnTheFolderHandsOverThroughTheHoldersSocketOrIsRefused)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath("running.sock");
    QList<QByteArray> received;
    SingleInstance running(socket);
    ASSERT_TRUE(running.listen([&](const QList<QByteArray> &arguments, const QByteArray &) { received = arguments; }));
    auto first = std::make_unique<DataFolderLock>(dir.path());
    ASSERT_EQ(first->claim(socket, {}, "/", 0), DataFolderLock::Claim::own);
    first->publish(socket);
    EXPECT_EQ(first->holder().host, DataFolderLock::hostName());

    // Another runtime folder: its own socket finds nobody, the lock names the running program.
    DataFolderLock second(dir.path());
    EXPECT_EQ(second.claim(dir.filePath("elsewhere.sock"), {"uno.txt"}, "/", 0), DataFolderLock::Claim::handedOver);
    ASSERT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, QList<QByteArray>{"uno.txt"});

    // A holder that cannot be reached: not listening any more, not recorded yet, on another
    // host (whose socket path may well exist here too).
    running.close();
    EXPECT_EQ(second.claim(dir.filePath("elsewhere.sock"), {}, "/", 300), DataFolderLock::Claim::refused);
    SingleInstance here(socket);
    ASSERT_TRUE(here.listen([&](const QList<QByteArray> &, const QByteArray &) { received = {"mal"}; }));
    for (const QByteArray &record : {QByteArray(), "otra-maquina\n" + QFile::encodeName(socket) + "\n",
                                     DataFolderLock::hostName() + "\n" + QFile::encodeName(socket)}) {
        SCOPED_TRACE(record.toStdString());
        QFile f(first->path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(record);
        f.close();
        EXPECT_EQ(second.claim(dir.filePath("elsewhere.sock"), {"dos.txt"}, "/", 0), DataFolderLock::Claim::refused);
    }
    // Nor is the launch's own socket tried again.
    first->publish(socket);
    EXPECT_EQ(second.claim(socket, {"dos.txt"}, "/", 0), DataFolderLock::Claim::refused);
    flushEvents();
    EXPECT_EQ(received, QList<QByteArray>{"uno.txt"});

    // Once the holder has ended, the next launch holds the folder.
    first.reset();
    EXPECT_EQ(second.claim(socket, {}, "/", 0), DataFolderLock::Claim::own);
}

// A launch from another login that finds the holder ending waits for its quit, however long
// it takes, and then holds the folder itself.
TEST(DataFolderLock, ALaunchWaitsForAnEndingHolderThenHoldsTheFolder)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath("running.sock");
    SingleInstance running(socket);
    ASSERT_TRUE(running.listen([](const QList<QByteArray> &, const QByteArray &) { ADD_FAILURE() << "taken while ending"; }));
    auto first = std::make_unique<DataFolderLock>(dir.path());
    ASSERT_EQ(first->claim(socket, {}, "/", 0), DataFolderLock::Claim::own);
    first->publish(socket);
    running.stopTaking();

    auto claimed = std::async(std::launch::async, [&] {
        return DataFolderLock(dir.path()).claim(dir.filePath("elsewhere.sock"), {"tarde.txt"}, "/", 200);
    });
    // The launch is offering (the socket's lock file is its); the quit outlasts its wait, then
    // the program lets go of its socket and of the folder.
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(socket + ".lock"); }));
    TestSupport::settle(600);
    running.close();
    first.reset();
    EXPECT_EQ(claimed.get(), DataFolderLock::Claim::own);
    flushEvents();
}
