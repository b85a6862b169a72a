// The two import commands of the site manager: ~/.ssh/config and FileZilla's site file.
#include "Views/Remote/SiteManagerWindow.h"

#include <QDir>

#include "Platform/Localization.h"
#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/SSHConfigImport.h"
#include "Workspace/Alerts.h"
#include "Workspace/WorkspaceFiles.h"

void SiteManagerWindow::importSSHConfig()
{
    const auto text = SSHConfigImport::readUserConfig();
    if (!text) {
        Alerts::info(L("No hay ~/.ssh/config"), L("No se encontró el archivo de configuración de SSH."));
        return;
    }
    const int added = SSHConfigImport::addNew(RemoteSiteStore::shared(), SSHConfigImport::hosts(*text));
    Alerts::info(L("Importación terminada"),
                 added > 0 ? L("Se añadieron %1 servidores desde ~/.ssh/config (se conectan con tu configuración y "
                               "agente de SSH).")
                                 .arg(added)
                           : L("No había hosts nuevos."));
}

void SiteManagerWindow::importFileZilla()
{
    FilePanels::OpenOptions options;
    options.message = L("Elegí sitemanager.xml (en ~/.config/filezilla/ o exportado desde FileZilla › Archivo › "
                        "Exportar)");
    options.files = true;
    options.folders = false;
    options.multiple = false;
    options.showHidden = true;
    options.directory = QDir::homePath() + QStringLiteral("/.config/filezilla");
    options.nameFilter = L("XML (*.xml)");
    const QStringList chosen = FilePanels::shared().chooseToOpen(options);
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    RemoteSiteStore::shared().importFileZillaInBackground(
        chosen.first(), [](int added, int passwordsNotKept, const std::optional<QString> &error) {
            if (error) {
                Alerts::error(L("No se pudo leer el archivo"), *error);
                return;
            }
            Alerts::info(L("Importación terminada"), RemoteSiteStore::importedMessage(added, passwordsNotKept));
        });
}
