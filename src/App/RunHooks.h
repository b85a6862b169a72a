#pragma once
// Connects the local server (and the preview) to the hooks the commands and the window frame
// call. Installed at start-up, before the tool commands.
class LocalServer;
struct RunServices;
struct WindowServices;

namespace RunHooks {
// Fills openInBrowser, stopServer and localServerURL, and posts
// Notifications::localServerChanged whenever the server starts or stops.
void installServer(LocalServer &server, RunServices &run, WindowServices &window);
// Fills makePreviewPane and renderPreviewNow; the preview model (and the web engine) start
// only when the preview is first shown, the pane blank until the engine is made
// (PreviewModel::prepareEngine).
void installPreview(WindowServices &window);
}
