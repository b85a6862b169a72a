// ZudeZAR: a code editor for web and scripting work.
#include <QApplication>
#include <QTimer>

#include "App/AppDelegate.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZudeZAR"));
    QApplication::setApplicationName(QStringLiteral("ZudeZAR"));
    QApplication::setQuitOnLastWindowClosed(false);

    AppDelegate delegate;
    delegate.willFinishLaunching();
    delegate.open(QApplication::arguments().mid(1));
    QTimer::singleShot(0, &delegate, [&delegate] { delegate.didFinishLaunching(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, [&delegate] { delegate.willTerminate(); });
    return app.exec();
}
