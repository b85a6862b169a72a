#include "App/RunHooks.h"

#include "Platform/NotificationCenter.h"
#include "Tools/LocalServer.h"
#include "Tools/RunServices.h"
#include "Views/Preview/PreviewModel.h"
#include "Workspace/WindowServices.h"

namespace RunHooks {

void installServer(LocalServer &server, RunServices &run, WindowServices &window)
{
    run.openInBrowser = [&server](EditorDocument &document) { server.openInBrowser(document); };
    run.stopServer = [&server] { server.stop(); };
    window.localServerURL = [&server] { return server.url(); };
    QObject::connect(&server, &LocalServer::stateChanged, &server,
                     [] { NotificationCenter::shared().post(Notifications::localServerChanged); });
}

void installPreview(WindowServices &window)
{
    window.makePreviewPane = []() -> QWidget * { return PreviewModel::shared().makeWebView(); };
    window.renderPreviewNow = [] { PreviewModel::shared().schedule(true); };
}

}
