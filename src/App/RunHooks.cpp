#include "App/RunHooks.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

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
    window.makePreviewPane = []() -> QWidget * {
        // The line of a large document's page above the page.
        auto *pane = new QWidget;
        pane->setObjectName(QStringLiteral("previewPane"));
        auto *stack = new QVBoxLayout(pane);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        stack->addWidget(PreviewModel::shared().makeNoticeBar(pane));
        // Blank while the engine first loads, which the window does not wait for.
        auto *waiting = new QWidget(pane);
        stack->addWidget(waiting, 1);
        PreviewModel::shared().prepareEngine([pane = QPointer<QWidget>(pane), stack, waiting] {
            if (!pane)
                return;
            delete waiting;
            stack->addWidget(PreviewModel::shared().makeWebView(pane), 1);
        });
        return pane;
    };
    window.renderPreviewNow = [] { PreviewModel::shared().schedule(true); };
}

}
