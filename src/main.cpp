// ZudeZAR: a code editor for web and scripting work.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include "App/AppDelegate.h"
#include "Editor/EditorDocument.h"
#include "Editor/TextEncoding.h"
#include "Platform/Localization.h"
#include "Syntax/Languages.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

namespace {
// Interim opening of a handed-over path until the file commands take over: a folder becomes a
// project folder, a file is decoded and shown (or activated when it is already open).
void openHandedOverPath(const QString &given)
{
    Workspace &ws = Workspace::shared();
    const QFileInfo info(given);
    const QString path = info.absoluteFilePath();
    if (info.isDir()) {
        if (!ws.projectFolders().contains(path))
            ws.setProjectFolders(QStringList(ws.projectFolders()) << path);
        ws.noteRecent(path);
        return;
    }
    for (const auto &doc : ws.documents())
        if (doc->origin() == DocOrigin::local(path)) {
            ws.activate(doc);
            return;
        }
    if (info.size() > 209715200) {
        Alerts::error(L("Archivo demasiado grande"),
                      info.fileName() + L(" pesa ") + QLocale().formattedDataSize(info.size()) +
                          L(". ZudeZAR abre archivos de hasta 200 MB."));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Alerts::error(L("No se pudo abrir ") + info.fileName(), file.errorString());
        return;
    }
    const DecodedText decoded = TextCodec::decode(file.readAll());
    const QString firstLine = decoded.text.left(200).section(QLatin1Char('\n'), 0, 0);
    auto doc = std::make_shared<EditorDocument>(decoded.text, DocOrigin::local(path),
                                                Languages::detect(info.fileName(), firstLine), decoded.encoding,
                                                decoded.lineEnding);
    doc->setReadOnly(!info.isWritable());
    doc->startWatching();
    ws.add(doc);
    ws.noteRecent(path);
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZudeZAR"));
    QApplication::setApplicationName(QStringLiteral("ZudeZAR"));
    QApplication::setQuitOnLastWindowClosed(false);

    AppDelegate delegate;
    delegate.openPath = openHandedOverPath;
    delegate.willFinishLaunching();
    delegate.open(QApplication::arguments().mid(1));
    QTimer::singleShot(0, &delegate, [&delegate] { delegate.didFinishLaunching(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, [&delegate] { delegate.willTerminate(); });
    return app.exec();
}
