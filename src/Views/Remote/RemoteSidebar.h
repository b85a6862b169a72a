#pragma once
// The sidebar page of remote sites: the site list, or the tree of the site the remote browser
// shows once one is open (also while it connects). It keeps no state of its own: it follows
// the site store, the remote browser and the connection manager.
#include <QPointer>
#include <QStackedWidget>

#include <functional>
#include <optional>

#include "Remote/RemoteSite.h"

class RemoteBrowser;
class RemoteBrowserView;
class RemoteManager;
class RemoteSiteStore;
class SiteListView;
struct WindowServices;

// What the remote views reach in parts built elsewhere; an empty hook leaves its entry
// disabled.
struct RemoteSidebarServices {
    std::function<void()> quickConnect;
    // Chooses a FileZilla site file and imports it (the site manager).
    std::function<void()> importFileZilla;
    // Opens an SSH terminal on the site, in a folder or its start folder.
    std::function<void(const RemoteSite &site, const std::optional<QString> &folder)> newSSHTerminal;
    // Points find in files at the shown server and shows the search sidebar.
    std::function<void()> searchOnServer;

    static RemoteSidebarServices &shared();
};

class RemoteSidebar : public QStackedWidget
{
    Q_OBJECT
public:
    RemoteSidebar(RemoteBrowser &browser, RemoteSiteStore &store, RemoteManager &manager, WindowServices &window,
                  RemoteSidebarServices &services, QWidget *parent = nullptr);

    SiteListView *siteList() const { return list_; }
    // The tree pane while a stored site is open; none on the list.
    RemoteBrowserView *browserView() const;

    // Makes this the sidebar's remote panel over the shared models.
    static void install();

private:
    void choosePage();

    RemoteBrowser &browser_;
    RemoteSiteStore &store_;
    RemoteManager &manager_;
    WindowServices &window_;
    RemoteSidebarServices &services_;
    SiteListView *list_;
    QPointer<RemoteBrowserView> tree_;
};
