#include "Views/Remote/RemoteSidebar.h"

#include "Remote/RemoteBrowser.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Tools/FindInFiles.h"
#include "Views/Remote/RemoteBrowserView.h"
#include "Views/Sidebar/SidebarView.h"
#include "Views/Remote/SiteListView.h"
#include "Workspace/WindowServices.h"

RemoteSidebarServices &RemoteSidebarServices::shared()
{
    static RemoteSidebarServices services;
    return services;
}

RemoteSidebar::RemoteSidebar(RemoteBrowser &browser, RemoteSiteStore &store, RemoteManager &manager,
                             WindowServices &window, RemoteSidebarServices &services, QWidget *parent)
    : QStackedWidget(parent), browser_(browser), store_(store), manager_(manager), window_(window), services_(services),
      list_(new SiteListView(browser, store, manager, window, services, this))
{
    addWidget(list_);
    connect(&browser_, &RemoteBrowser::stateChanged, this, &RemoteSidebar::choosePage);
    connect(&store_, &RemoteSiteStore::sitesChanged, this, &RemoteSidebar::choosePage);
    choosePage();
}

RemoteBrowserView *RemoteSidebar::browserView() const
{
    return tree_;
}

void RemoteSidebar::choosePage()
{
    // A site deleted while the tree still names it falls back to the list.
    const auto site = browser_.site();
    // The pane may be the one whose button asked for the change: it goes on the next turn.
    auto dropTree = [this] {
        if (!tree_)
            return;
        QWidget *old = tree_;
        tree_ = nullptr;
        removeWidget(old);
        old->hide();
        old->deleteLater();
    };
    if (!site) {
        dropTree();
        setCurrentWidget(list_);
        return;
    }
    if (tree_ && tree_->site().id == site->id) {
        tree_->setSite(*site);
        return;
    }
    dropTree();
    tree_ = new RemoteBrowserView(browser_, *site, window_, services_, this);
    addWidget(tree_);
    setCurrentWidget(tree_);
}

void RemoteSidebar::install()
{
    RemoteSidebarServices &services = RemoteSidebarServices::shared();
    if (!services.searchOnServer)
        services.searchOnServer = [] {
            FindInFiles::shared().setScope(SearchScope::server);
            Workspace::shared().setSidebarMode(SidebarMode::search);
        };
    SidebarView::setPanelFactory(SidebarMode::remote, [](Workspace &, WindowServices &window) -> QWidget * {
        return new RemoteSidebar(RemoteBrowser::shared(), RemoteSiteStore::shared(), RemoteManager::shared(), window,
                                 RemoteSidebarServices::shared());
    });
}
