#pragma once
// The remote sidebar's list of sites: the header with quick connect, new site and the site
// manager; the sites by group with their badge, connection dot and spinner; a click opens a
// site's tree; each row has its menu.
#include <QWidget>

#include "Remote/RemoteSite.h"

class QListView;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTimer;
class RemoteBrowser;
class RemoteManager;
class RemoteSiteStore;
class SidebarHeader;
class SiteListModel;
struct RemoteSidebarServices;
struct WindowServices;

class SiteListView : public QWidget
{
    Q_OBJECT
public:
    SiteListView(RemoteBrowser &browser, RemoteSiteStore &store, RemoteManager &manager, WindowServices &window,
                 RemoteSidebarServices &services, QWidget *parent = nullptr);

    // The menu of a site's row (the caller owns it).
    QMenu *makeMenu(const RemoteSite &site, bool connected, QWidget *parent);
    // Opens a site's tree on the next turn of the event loop, as a click does.
    void open(const RemoteSite &site);
    // Asks, then disconnects and deletes the site with its saved password.
    void confirmDelete(const RemoteSite &site);

    // For tests.
    SidebarHeader *header() const { return header_; }
    QListView *list() const { return list_; }
    SiteListModel *model() const { return model_; }
    QWidget *emptyState() const { return empty_; }

private:
    void showState();

    RemoteBrowser &browser_;
    RemoteSiteStore &store_;
    RemoteManager &manager_;
    WindowServices &window_;
    RemoteSidebarServices &services_;
    SidebarHeader *header_;
    QStackedWidget *pages_;
    QWidget *empty_;
    QListView *list_;
    SiteListModel *model_;
    QTimer *spin_;
};
