// ZudeZAR: a code editor for web and scripting work.
#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>
#include <unistd.h>

#include "App/AppDelegate.h"
#include "Settings/AppLanguage.h"
#include "Settings/AppPaths.h"
#include "Settings/AskpassPipe.h"
#include "Settings/RunFolders.h"
#include "App/DataFolderLock.h"
#include "App/EarlierRunFolders.h"
#include "App/LaunchArguments.h"
#include "App/SingleInstance.h"
#include "Platform/Localization.h"
#include "Platform/ProblemReports.h"
#include "Remote/FTPClient.h"
#include "Platform/UserDefaults.h"
#include "Platform/WorkersAtExit.h"
#include "Views/Preview/PreviewScheme.h"
#include "Workspace/Alerts.h"

namespace {
QList<QByteArray> argumentsOf(int argc, char *argv[])
{
    QList<QByteArray> out;
    // A name longer than a path can be is cut to one byte more, which is refused as it stands:
    // the hand-over never carries more.
    for (int i = 1; i < argc; ++i)
        out << LaunchArguments::bounded(QByteArray(argv[i]));
    return out;
}

// Qt's application objects read options of their own (a platform plugin and its folder, a style
// sheet, the layout's direction) anywhere on the command line, "--" included: a file named so
// would load code or change the window. They get the program's name alone; every argument is
// the program's own to read.
struct QtArguments {
    explicit QtArguments(char *program) : argv{program ? program : name, nullptr} {}
    char name[8] = "zudezar";
    int argc = 1;
    char *argv[2];
};

QByteArray workingFolder()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? QByteArray(buffer) : QByteArray("/");
}

// The launch ends without touching the data folder: told on the error output and, where there
// is a screen, in a dialog, in the interface language.
int refuseToStart(char *program, const std::function<QString()> &title, const std::function<QString()> &message)
{
    const bool screen = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    // An application object only to word the texts in the interface language and show them.
    QtArguments qt(program);
    const std::unique_ptr<QCoreApplication> app(screen ? new QApplication(qt.argc, qt.argv)
                                                       : new QCoreApplication(qt.argc, qt.argv));
    AppLanguage::startUp(UserDefaults::standard(), QLocale::system().uiLanguages());
    std::fprintf(stderr, "%s\n%s\n", title().toLocal8Bit().constData(), message().toLocal8Bit().constData());
    const QString platform = QGuiApplication::platformName();
    if (screen && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        Alerts::error(title(), message());
    return 1;
}

// Another program holds the data folder and could not take this launch's files.
int refuseSecondProgram(char *program, const QString &folder, bool sameHost)
{
    return refuseToStart(program, [] { return L("ZudeZAR ya se está ejecutando para esta carpeta"); }, [&] {
        // On this computer it was found and did not answer; elsewhere it cannot be reached at all.
        return sameHost ? L("Otro ZudeZAR de esta computadora usa %1 y no respondió: no se le pudieron pasar los "
                            "archivos. Usá ese o cerralo antes de abrir otro.")
                              .arg(folder)
                        : L("Otro ZudeZAR usa %1 (en otra sesión o en otro equipo) y no se le pudieron pasar los "
                            "archivos. Usá ese o cerralo antes de abrir otro.")
                              .arg(folder);
    });
}
}

int main(int argc, char *argv[])
{
    // A program of this user already runs: it opens what this launch names and comes forward.
    SingleInstance instance;
    if (instance.handOver(argumentsOf(argc, argv), workingFolder()))
        return 0;
    // A data or cache folder another user could change (or a link that leads nowhere now) is
    // never used: the run gets a private folder instead, which the window tells of; with none to
    // be had, it does not start.
    const std::vector<AppPaths::RefusedFolder> refused = AppPaths::refusedFolders();
    if (std::any_of(refused.begin(), refused.end(), [](const auto &folder) { return folder.instead.isEmpty(); }))
        return refuseToStart(argv[0], [] { return L("ZudeZAR no pudo usar su carpeta de datos"); },
                             [&refused] { return AppPaths::refusalMessage(refused); });
    // One program per data folder, also for launches that do not share the runtime folder.
    DataFolderLock dataFolder(AppPaths::support());
    switch (dataFolder.claim(instance.socketPath(), argumentsOf(argc, argv), workingFolder())) {
    case DataFolderLock::Claim::own:
        // Without a runtime folder the socket gets a folder of its own, which later launches
        // learn from the lock.
        if (instance.socketPath().isEmpty())
            instance.usePrivateFolder();
        dataFolder.publish(instance.socketPath());
        // Writes of an earlier run cut short (killed, the machine off) leave their temporary
        // files; none of this run has started yet.
        dataFolder.removeLeftovers({AppPaths::support(), AppPaths::backups()});
        AskpassPipe::removeLeftovers(AppPaths::support());
        break;
    case DataFolderLock::Claim::handedOver:
        return 0;
    case DataFolderLock::Claim::refused:
        return refuseSecondProgram(argv[0], dataFolder.folder(), dataFolder.holder().host == DataFolderLock::hostName());
    }

    // libcurl's global set-up before any other thread exists.
    FTPClient::initializeLibrary();
    PreviewScheme::prepareBeforeApplication();
    QtArguments qt(argv[0]);
    QApplication app(qt.argc, qt.argv);
    PreviewScheme::prepareAfterApplication();
    QApplication::setOrganizationName(QStringLiteral("ZudeZAR"));
    QApplication::setApplicationName(QStringLiteral("ZudeZAR"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Every text built from here on is in the interface language.
    AppLanguage::startUp(UserDefaults::standard(), QLocale::system().uiLanguages());
    // Runs that had to work in a private folder of their own left their unsaved text there: it
    // comes into this run's data folder before the session is restored, and their folders go,
    // on a worker while the window shows.
    EarlierRunFolders::bringBackSoon(AppPaths::support(), RunFolders::bases(), AppPaths::ownRunFolder(),
                                     [](const EarlierRunFolders::Outcome &earlier) {
                                         for (const QString &problem : earlier.problems)
                                             ProblemReports::report(problem);
                                     });

    AppDelegate delegate;
    instance.listen([&delegate](const QList<QByteArray> &arguments, const QByteArray &folder) {
        delegate.open(LaunchArguments::from(arguments, folder));
    });
    // A launch made once the quit has begun waits for this program to end and starts on its own.
    delegate.stopTakingLaunches = [&instance] { instance.stopTaking(); };
    delegate.resumeTakingLaunches = [&instance] { instance.resumeTaking(); };
    // Also when the desktop ends the program without the quit sequence. The socket goes only
    // once the event loop has ended: until then a launch learns that this program is ending.
    delegate.addTerminationStep([&instance] { instance.stopTaking(); });
    delegate.willFinishLaunching();
    delegate.open(LaunchArguments::from(argumentsOf(argc, argv), workingFolder()));
    QTimer::singleShot(0, &delegate, [&delegate] { delegate.didFinishLaunching(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, [&delegate] { delegate.willTerminate(); });
    const int status = app.exec();
    instance.close();
    WorkersAtExit::settle();
    return status;
}
