#include "App/RemoteBrowsing.h"

#include "App/CommandServices.h"
#include "Remote/RemoteBrowser.h"
#include "Remote/RemoteSiteStore.h"
#include "Views/Remote/RemoteSidebar.h"

namespace RemoteBrowsing {

void install(CommandServices &services)
{
    RemoteSidebar::install();
    services.openSite = [](const QUuid &id) {
        if (const auto site = RemoteSiteStore::shared().site(id))
            RemoteBrowser::shared().open(*site);
    };
    services.browsingSftpSite = [] {
        const auto site = RemoteBrowser::shared().site();
        return site && site->proto == RemoteProtocol::sftp;
    };
}

}
