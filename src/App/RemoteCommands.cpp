#include "App/RemoteCommands.h"

#include <QFileInfo>

#include <algorithm>

#include "App/CommandServices.h"
#include "Platform/Beep.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/SiteManagerModel.h"
#include "Views/Remote/RemoteSidebar.h"
#include "Views/Remote/SiteManagerWindow.h"
#include "Workspace/Alerts.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

namespace RemoteCommands {

void uploadActive(RemoteManager &manager, Workspace &workspace)
{
    const auto document = workspace.activeDocument();
    const auto path = document ? document->fileURL() : std::nullopt;
    if (!path) {
        Beep::play();
        return;
    }
    const std::vector<RemoteSiteSummary> sites = manager.sites();
    if (sites.empty()) {
        if (const auto &show = WindowServices::shared().showSiteManager)
            show(false, std::nullopt);
        return;
    }
    const QString name = QFileInfo(*path).fileName();
    std::optional<QUuid> siteID;
    const auto browsed = manager.browserSite();
    if (browsed && std::any_of(sites.begin(), sites.end(), [&](const auto &s) { return s.id == *browsed; })) {
        siteID = browsed;
    } else {
        QStringList buttons;
        for (size_t i = 0; i < sites.size() && i < 3; ++i)
            buttons << LiteralText::isolatedLine(sites[i].name);
        const int offered = int(buttons.size());
        buttons << L("Cancelar");
        const int answer = Alerts::choose(
            L("¿A qué servidor?"), L("Se sube %1 a la carpeta abierta en el explorador del servidor.").arg(LiteralText::isolatedLine(name)), buttons);
        if (answer < 0 || answer >= offered)
            return;
        siteID = sites[size_t(answer)].id;
    }
    // The file on disk is what is sent: a save that fails sends nothing.
    if (document->isDirty() && !workspace.save(*document))
        return;
    if (browsed == siteID) {
        manager.upload(QStringList{*path}, *siteID, manager.browserRoot());
        return;
    }
    const QString siteName =
        std::find_if(sites.begin(), sites.end(), [&](const auto &s) { return s.id == *siteID; })->name;
    QPointer<Workspace> ws(&workspace);
    manager.home(*siteID, [&manager, ws, path = *path, id = *siteID, name, siteName](const RemoteStatusSource::HomeResult &home) {
        if (!home.folder) {
            if (ws)
                ws->log(L("No se pudo subir %1 a %2: %3").arg(LiteralText::isolatedLine(name), LiteralText::isolatedLine(siteName), home.error), true, true);
            return;
        }
        manager.upload(QStringList{path}, id, *home.folder);
    });
}

std::optional<RemoteSite> quickSite(const QString &address)
{
    QString t = address.trimmed();
    RemoteSite site;
    site.proto = RemoteProtocol::sftp;
    if (const qsizetype scheme = t.indexOf(QStringLiteral("://")); scheme >= 0) {
        const QString name = t.left(scheme).toLower();
        if (name == QStringLiteral("ftp"))
            site.proto = RemoteProtocol::ftp;
        else if (name == QStringLiteral("ftps"))
            site.proto = RemoteProtocol::ftps;
        else if (name == QStringLiteral("ftpsi"))
            site.proto = RemoteProtocol::ftpsImplicit;
        t = t.mid(scheme + 3);
    }
    if (const qsizetype slash = t.indexOf(QLatin1Char('/')); slash >= 0) {
        site.remotePath = t.mid(slash);
        t = t.left(slash);
    }
    if (const qsizetype at = t.lastIndexOf(QLatin1Char('@')); at >= 0) {
        site.user = t.left(at);
        t = t.mid(at + 1);
    }
    bool hasPort = false;
    if (const qsizetype colon = t.lastIndexOf(QLatin1Char(':')); colon >= 0) {
        const QString digits = t.mid(colon + 1);
        const qint64 port = digits.toLongLong(&hasPort);
        if (hasPort && !digits.isEmpty()) {
            // Outside int's range the site's validation refuses it anyway.
            site.port = int(std::clamp<qint64>(port, -1, 65536));
            t = t.left(colon);
        } else {
            hasPort = false;
        }
    }
    if (!hasPort)
        site.port = RemoteProtocols::defaultPort(site.proto);
    site.host = t;
    site.name = t;
    site.auth = site.proto == RemoteProtocol::sftp ? RemoteAuth::agent : RemoteAuth::password;
    site.savePassword = false;
    if (site.host.isEmpty())
        return std::nullopt;
    return site;
}

void quickConnect(RemoteSiteStore &store)
{
    const auto answer =
        Alerts::prompt(L("Conexión rápida"), QStringLiteral("sftp://usuario@servidor:22/ruta  ·  ftp://usuario@servidor  ·  ftps://…"),
                       QString(), QStringLiteral("sftp://usuario@ejemplo.com"));
    if (!answer || answer->trimmed().isEmpty())
        return;
    const auto site = quickSite(*answer);
    if (!site)
        return;
    // A host or user that begins with "-" would reach ssh as an option.
    if (const QString problem = site->validationError(); !problem.isEmpty()) {
        Alerts::error(L("Dirección no válida"), problem);
        return;
    }
    store.save(*site);
    const QUuid id = site->id;
    MainQueue::async([id] {
        if (const auto &open = CommandServices::shared().openSite)
            open(id);
    });
}

void install(RemoteManager &manager, Workspace &workspace)
{
    auto &actions = CommandServices::shared().actions;
    actions["remote.quick"] = [] { quickConnect(RemoteSiteStore::shared()); };
    actions["remote.uploadActive"] = [&manager, &workspace] { uploadActive(manager, workspace); };
    actions["remote.reload"] = [&manager, &workspace] {
        const auto document = workspace.activeDocument();
        if (const auto ref = document ? document->remote() : std::nullopt)
            manager.reload(*document, *ref, std::nullopt);
    };
    actions["remote.disconnect"] = [&manager] { manager.disconnectAll(); };

    // The site manager: saving or deleting a site closes its connection; "Conectar" shows the
    // site in the remote sidebar, whose empty site list offers the FileZilla import.
    WindowServices::shared().showSiteManager = &SiteManagerWindow::show;
    RemoteSidebarServices::shared().importFileZilla = &SiteManagerWindow::importFileZilla;
    SiteManagerWindow::model().setDisconnect([&manager](const QUuid &id) { manager.disconnect(id); });
    SiteManagerWindow::setSiteOpener([](const QUuid &id) {
        if (const auto &open = CommandServices::shared().openSite)
            open(id);
    });
}

}
