// ZudeZAR: a code editor for web and scripting work.
#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <climits>
#include <unistd.h>

#include "App/AppDelegate.h"
#include "App/AppLanguage.h"
#include "App/LaunchArguments.h"
#include "App/SingleInstance.h"
#include "Remote/FTPClient.h"
#include "Platform/UserDefaults.h"
#include "Views/PreviewScheme.h"

namespace {
QList<QByteArray> argumentsOf(int argc, char *argv[])
{
    QList<QByteArray> out;
    for (int i = 1; i < argc; ++i)
        out << QByteArray(argv[i]);
    return out;
}

QByteArray workingFolder()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? QByteArray(buffer) : QByteArray("/");
}
}

int main(int argc, char *argv[])
{
    // A program of this user already runs: it opens what this launch names and comes forward.
    SingleInstance instance;
    if (instance.handOver(argumentsOf(argc, argv), workingFolder()))
        return 0;

    // libcurl's global set-up before any other thread exists.
    FTPClient::initializeLibrary();
    PreviewScheme::registerBeforeApplication();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZudeZAR"));
    QApplication::setApplicationName(QStringLiteral("ZudeZAR"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Every text built from here on is in the interface language.
    AppLanguage::startUp(UserDefaults::standard(), QLocale::system().uiLanguages());

    AppDelegate delegate;
    instance.listen([&delegate](const QList<QByteArray> &arguments, const QByteArray &folder) {
        delegate.open(LaunchArguments::from(arguments, folder));
    });
    // Once the session is written on the way out, a new launch starts a program of its own.
    delegate.addTerminationStep([&instance] { instance.close(); });
    delegate.willFinishLaunching();
    // Qt has taken its own options out of argv by now.
    delegate.open(LaunchArguments::from(argumentsOf(argc, argv), workingFolder()));
    QTimer::singleShot(0, &delegate, [&delegate] { delegate.didFinishLaunching(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, [&delegate] { delegate.willTerminate(); });
    const int status = app.exec();
    instance.close();
    return status;
}
