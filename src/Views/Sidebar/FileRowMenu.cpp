#include "Views/Sidebar/FileRowMenu.h"

#include <QMenu>
#include <QPointer>
#include <QUrl>

#include "Platform/FileOperations.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/UrlOpener.h"
#include "Views/Shared/PlainText.h"
#include "Workspace/Alerts.h"
#include "Workspace/RemoteStatusSource.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

namespace FileRowMenu {

namespace {

template <typename Action>
QAction *add(QMenu *menu, const QString &title, Action action, bool enabled = true)
{
    QAction *item = menu->addAction(title);
    item->setEnabled(enabled);
    QObject::connect(item, &QAction::triggered, menu, [action = std::move(action)] { action(); });
    return item;
}

void openHere(Workspace &ws, const QString &path)
{
    ws.openSoon(path);
}

}

QMenu *build(const FileNodePtr &node, Workspace &workspace, FileExplorer &explorer, WindowServices &services,
             QWidget *parent)
{
    auto *menu = new QMenu(parent);
    if (!node)
        return menu;
    const QString path = node->path();
    const bool folder = node->isDirectory();
    Workspace *ws = &workspace;
    QPointer<FileExplorer> ex(&explorer);
    WindowServices *sv = &services;

    if (!folder) {
        add(menu, L("Abrir"), [ws, path] { openHere(*ws, path); });
        add(menu, L("Abrir en la otra vista"), [ws, path] {
            const auto doc = ws->open(path, std::nullopt, 0, nullptr, true);
            if (!doc)
                return;
            ws->activate(doc, nullptr);
            ws->moveToOtherPane();
        });
        add(menu, L("Abrir con la app predeterminada"), [path] { UrlOpener::open(QUrl::fromLocalFile(path)); });
        menu->addSeparator();
    }
    add(menu, L("Nuevo archivo…"), [ex, node] { if (ex) ex->newFile(node); });
    add(menu, L("Nueva carpeta…"), [ex, node] { if (ex) ex->newFolder(node); });
    menu->addSeparator();
    add(menu, L("Renombrar…"), [ex, node] { if (ex) ex->rename(node); });
    add(menu, L("Duplicar"), [ex, node] { if (ex) ex->duplicate(node); });
    add(menu, L("Mover a la papelera…"), [ex, node] { if (ex) ex->trash(node); });
    menu->addSeparator();
    add(menu, L("Copiar ruta"), [ex, node] { if (ex) ex->copyPath(node, false); });
    add(menu, L("Copiar ruta relativa"), [ex, node] { if (ex) ex->copyPath(node, true); });
    add(menu, L("Mostrar en el gestor de archivos"), [path] { FilePanels::shared().reveal(path); });
    const QString terminalFolder = folder ? path : FileOperations::parentPath(path);
    add(menu, L("Abrir terminal aquí"), [sv, terminalFolder] {
        if (sv->newLocalTerminalIn)
            sv->newLocalTerminalIn(terminalFolder);
    }, bool(services.newLocalTerminalIn));
    if (folder)
        add(menu, L("Buscar en esta carpeta…"), [sv, ws, path] {
            if (!sv->searchInFolder)
                return;
            sv->searchInFolder(path);
            ws->setSidebarMode(SidebarMode::search);
        }, bool(services.searchInFolder));

    const auto sites = services.remote->sites();
    if (!sites.empty()) {
        QMenu *upload = menu->addMenu(L("Subir a servidor"));
        for (const RemoteSiteSummary &site : sites) {
            QAction *item = upload->addAction(plainMenuText(site.name));
            QObject::connect(item, &QAction::triggered, menu, [sv, path, id = site.id] {
                FileRowMenu::upload(path, id, *sv->remote);
            });
        }
    }
    if (node->depth() == 0) {
        menu->addSeparator();
        add(menu, L("Quitar la carpeta del proyecto"), [ws, path] { ws->removeProjectFolder(path); });
    }
    return menu;
}

void upload(const QString &path, const QUuid &siteID, RemoteStatusSource &remote)
{
    if (remote.browserSite() == siteID) {
        remote.upload({path}, siteID, remote.browserRoot());
        return;
    }
    QPointer<RemoteStatusSource> source(&remote);
    remote.home(siteID, [source, path, siteID](const RemoteStatusSource::HomeResult &result) {
        if (!source)
            return;
        if (!result.folder) {
            // Uploading to "/" instead would drop the files where nobody expects them.
            const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
            Alerts::error(L("No se pudo subir «%1»").arg(LiteralText::isolatedLine(name)), result.error);
            return;
        }
        source->upload({path}, siteID, *result.folder);
    });
}

}
