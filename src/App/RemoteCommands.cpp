#include "App/RemoteCommands.h"

#include <QFileInfo>

#include "App/CommandServices.h"
#include "Platform/Beep.h"
#include "Platform/Localization.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Views/WindowServices.h"
#include "Workspace/Alerts.h"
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
            buttons << sites[i].name;
        const int offered = int(buttons.size());
        buttons << L("Cancelar");
        const int answer = Alerts::choose(
            L("¿A qué servidor?"), L("Se sube %1 a la carpeta abierta en el explorador del servidor.").arg(name), buttons);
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
                ws->log(L("No se pudo subir %1 a %2: %3").arg(name, siteName, home.error), true, true);
            return;
        }
        manager.upload(QStringList{path}, id, *home.folder);
    });
}

void install(RemoteManager &manager, Workspace &workspace)
{
    auto &actions = CommandServices::shared().actions;
    actions["remote.uploadActive"] = [&manager, &workspace] { uploadActive(manager, workspace); };
    actions["remote.reload"] = [&manager, &workspace] {
        const auto document = workspace.activeDocument();
        if (const auto ref = document ? document->remote() : std::nullopt)
            manager.reload(*document, *ref, std::nullopt);
    };
    actions["remote.disconnect"] = [&manager] { manager.disconnectAll(); };
}

}
