// The remote sidebar offscreen: the site list's sections, order, colours and menus, the page
// that follows the remote browser, and the tree pane's path bar, status, menus and drops.
#include "Remote/RemoteBrowserFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "Views/Shared/BusySpinner.h"
#include "Views/Shared/DenseList.h"
#include "Views/Remote/RemoteBrowserView.h"
#include "Views/Remote/RemoteSidebar.h"
#include "Views/Remote/RemoteTreeModel.h"
#include "Views/Shared/SidebarHeader.h"
#include "Views/Remote/SiteColor.h"
#include "Views/Remote/SiteListModel.h"
#include "Views/Remote/SiteListView.h"
#include "Workspace/WindowServices.h"
#include "support/TestEnvironment.h"

using namespace RemoteBrowserTesting;
using TestSupport::waitUntil;

namespace {

// Flattens a menu into strings so that one list comparison checks order, texts, separators and
// enabled state together: a disabled "Abrir" would come out as "Abrir (off)".
QStringList entries(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text() + (action->isEnabled() ? "" : " (off)"));
    return texts;
}

// Sets just the two fields that sectioning and sorting are tested on; the rest keep their
// defaults.
RemoteSite named(const QString &name, const QString &group)
{
    RemoteSite site;
    site.name = name;
    site.group = group;
    return site;
}

// Puts each bracketed section title ahead of its sites' names, so a flat list shows both the
// grouping and the order within it.
QStringList layout(const std::vector<SiteSection> &sections)
{
    QStringList lines;
    for (const SiteSection &section : sections) {
        lines << "[" + section.title + "]";
        for (const RemoteSite &site : section.sites)
            lines << site.name;
    }
    return lines;
}

TEST(SiteSections, GroupsByCodePointAndNamesByLocaleStably)
{
    // Sites without a group come first under "Servidores". Group titles are case-sensitive: "Web"
    // and "web" stay apart, and W (U+0057) sorts before w (U+0077).
    EXPECT_EQ(layout(siteSections({named("w", "Web"), named("c", "Clientes"), named("s", ""), named("v", "web")})),
              (QStringList{"[Servidores]", "s", "[Clientes]", "c", "[Web]", "w", "[web]", "v"}));
    // "Alpha" and "alpha" tie when names are compared, so they keep their input order. The next
    // check swaps them in the input and expects them swapped in the result.
    EXPECT_EQ(layout(siteSections({named("beta", ""), named("Alpha", ""), named("alpha", "")})),
              (QStringList{"[Servidores]", "Alpha", "alpha", "beta"}));
    EXPECT_EQ(layout(siteSections({named("alpha", ""), named("beta", ""), named("Alpha", "")})),
              (QStringList{"[Servidores]", "alpha", "Alpha", "beta"}));
}

TEST(SiteColor, ReadsHexOrFallsBackToBlue)
{
    // Spaces around the text and one leading # are dropped, and three digits are doubled, so abc
    // gives AABBCC. Eight digits keep the low six: FF112233 gives 112233. A sign counts towards
    // the length, so "+fff" is not the short form but the number 0xFFF, and "-0" is zero. Nine
    // digits, a 0x prefix, a negative value or no digits give the blue 0x0A84FF.
    const struct {
        QString text;
        QRgb rgb;
    } cases[] = {
        {"#1E90FF", 0x1E90FF}, {" 1E90FF ", 0x1E90FF}, {"#abc", 0xAABBCC},    {"FF112233", 0x112233},
        {"123456789", 0x0A84FF}, {"zz", 0x0A84FF},   {"#", 0x0A84FF},        {"0x123456", 0x0A84FF},
        {"+fff", 0x000FFF},    {"-0", 0x000000},     {"-1", 0x0A84FF},       {"", 0x0A84FF},
    };
    for (const auto &c : cases) {
        const QColor color = colorFromHex(c.text);
        // QRgb carries alpha in its top byte and the table's values do not, so the mask removes it
        // and alpha is checked separately.
        EXPECT_EQ(color.rgb() & 0xFFFFFF, c.rgb) << c.text.toStdString();
        EXPECT_EQ(color.alpha(), 255);
    }
}

TEST(RemoteRowHelp, PathThenTheKnownDetails)
{
    RemoteFileInfo info;
    info.path = "/www/index.php";
    EXPECT_EQ(RemoteTreeModel::helpText(info), "/www/index.php");
    // The value is octal: 6 reads as rw- and each 4 as r--. Unknown details add no line, which is
    // why the bare path came back above.
    info.permissions = 0644;
    EXPECT_EQ(RemoteTreeModel::helpText(info), "/www/index.php\nPermisos: -rw-r--r--");
    // The date line goes before the permissions although it was set later. Only its label is
    // compared, so the test does not depend on how the date is formatted.
    info.modified = QDateTime(QDate(2026, 3, 4), QTime(5, 6), Qt::LocalTime);
    const QStringList lines = RemoteTreeModel::helpText(info).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith("Modificado: "));
    EXPECT_EQ(lines[2], "Permisos: -rw-r--r--");
}

// Adds a small file tree and a recording window to the browser fixture. Each test makes its own
// sidebar over the fixture's browser, sites and manager; being local to the test body, the sidebar
// is destroyed before the window and services it was given.
class RemoteSidebarTest : public BrowserFixture
{
protected:
    RemoteSidebarTest()
    {
        // Requests for the site manager are recorded here, so tests can check what was asked for
        // without a dialog.
        window.showSiteManager = [this](bool newSite, const std::optional<QUuid> &select) {
            managerShown.push_back({newSite, select});
        };
        server().addFolder("/www");
        server().addFile("/www/index.php", "<?php");
        server().addFile("/leeme.txt", "hola");
    }
    std::unique_ptr<RemoteSidebar> makeSidebar()
    {
        // The sidebar has to be shown because isVisible() is false for any child of a hidden
        // window, and it needs a real size for the row rectangles that the mouse tests click in.
        auto sidebar = std::make_unique<RemoteSidebar>(browser, sites, manager, window, services);
        sidebar->resize(280, 500);
        sidebar->show();
        return sidebar;
    }
    // Opens the fixture's site and waits for it. The sidebar must already exist to follow the
    // browser, and the result can be null, so callers assert it before use.
    RemoteBrowserView *openPane(RemoteSidebar &sidebar)
    {
        openAndWait(site);
        settle();
        return sidebar.browserView();
    }
    QModelIndex indexOf(RemoteBrowserView &pane, const QString &path) { return pane.model()->indexOf(path); }

    WindowServices window;
    RemoteSidebarServices services;
    // One entry per request, in order: whether a new site was asked for, and which site to select,
    // if any.
    std::vector<std::pair<bool, std::optional<QUuid>>> managerShown;
};

TEST_F(RemoteSidebarTest, TheListShowsAnEmptyStateUntilThereAreSites)
{
    // The fixture starts with one saved site, so it has to go before the sidebar is built for the
    // empty state to show.
    sites.remove(site);
    auto sidebar = makeSidebar();
    SiteListView *list = sidebar->siteList();
    EXPECT_TRUE(list->emptyState()->isVisible());
    EXPECT_EQ(list->header()->buttons().size(), 3);
    EXPECT_FALSE(list->header()->buttons()[0]->isEnabled()); // no quick connect yet
    // The empty state's button asks for a new site (true) and the header's third button just for
    // the manager (false). Neither preselects a site, and the recorded order is the click order.
    list->emptyState()->findChild<QPushButton *>("addSite")->click();
    list->header()->buttons()[2]->click();
    EXPECT_EQ(managerShown, (std::vector<std::pair<bool, std::optional<QUuid>>>{{true, std::nullopt}, {false, std::nullopt}}));

    // Saving is enough to swap the empty state for the list: the view follows the store without
    // being told to refresh.
    sites.save(site);
    EXPECT_TRUE(list->list()->isVisible());
    EXPECT_EQ(list->model()->rowCount(), 2); // "Servidores" and the site
}

TEST_F(RemoteSidebarTest, SiteMenusFollowProtocolAddressAndConnection)
{
    auto sidebar = makeSidebar();
    // The first row is the smallest menu. The second shows what SFTP, a web address and a live
    // connection each add; the terminal entry is present but disabled.
    const struct {
        RemoteProtocol proto;
        QString web;
        bool connected;
        QStringList menu;
    } cases[] = {
        {RemoteProtocol::ftp, "", false, {"Conectar", "-", "Editar…", "Duplicar", "-", "Eliminar…"}},
        {RemoteProtocol::sftp, "https://ejemplo.com", true,
         {"Conectar", "Abrir terminal SSH (off)", "Abrir sitio web", "-", "Editar…", "Duplicar", "Desconectar", "-", "Eliminar…"}},
    };
    for (const auto &c : cases) {
        RemoteSite s = site;
        s.proto = c.proto;
        s.webURL = c.web;
        // The connected state comes in as an argument, so the second case needs no real
        // connection. With no parent given, the unique_ptr is the menu's owner.
        std::unique_ptr<QMenu> menu(sidebar->siteList()->makeMenu(s, c.connected, nullptr));
        EXPECT_EQ(entries(*menu), c.menu);
    }
}

TEST_F(RemoteSidebarTest, DeletingASiteAsksThenDisconnectsAndForgetsIt)
{
    auto sidebar = makeSidebar();
    openAndWait(site);
    // Closing the browser leaves the connection open, as the next line asserts. The disconnection
    // checked at the end must therefore come from the deletion.
    browser.close();
    ASSERT_TRUE(manager.connected().contains(site.id));
    // The answer is set before the question is asked: button 1 keeps the site, button 0 deletes
    // it.
    press(1);
    sidebar->siteList()->confirmDelete(site);
    EXPECT_TRUE(sites.site(site.id));
    EXPECT_EQ(asked.back().title, "¿Eliminar el servidor «" + TestSupport::named("web") + "»?");
    press(0);
    sidebar->siteList()->confirmDelete(site);
    EXPECT_FALSE(sites.site(site.id));
    EXPECT_FALSE(manager.connected().contains(site.id));
}

TEST_F(RemoteSidebarTest, AClickOpensTheTreeAndADeletedSiteFallsBackToTheList)
{
    auto sidebar = makeSidebar();
    QListView *list = sidebar->siteList()->list();
    // Row 0 is the section heading, so the site is row 1. visualRect() is in viewport coordinates,
    // which is why the click goes to the viewport and not to the list.
    const QRect rect = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    ASSERT_TRUE(waitUntil([&] { return sidebar->browserView() != nullptr; }));
    EXPECT_EQ(sidebar->currentWidget(), sidebar->browserView());
    ASSERT_TRUE(waitUntil([&] { return !browser.loading(); }));

    // The page changes during the removal itself, so no wait comes before the check.
    sites.remove(site);
    EXPECT_EQ(sidebar->currentWidget(), sidebar->siteList());
}

TEST_F(RemoteSidebarTest, ThePathBarNavigatesOnReturnAndGivesUpOnEscape)
{
    auto sidebar = makeSidebar();
    RemoteBrowserView *pane = openPane(*sidebar);
    ASSERT_TRUE(pane);
    // At "/" there is no parent folder to go up to; the button is enabled once the root is "/www",
    // at the end.
    EXPECT_FALSE(pane->upButton()->isEnabled());

    QTest::mouseClick(pane->pathLabel(), Qt::LeftButton);
    ASSERT_TRUE(pane->editingPath());
    EXPECT_EQ(pane->pathField()->text(), "/");
    pane->pathField()->setText("/www");
    QTest::keyClick(pane->pathField(), Qt::Key_Escape);
    EXPECT_FALSE(pane->editingPath());
    // Lets pending work finish first, so a navigation wrongly started by Escape would show up in
    // the root path.
    settle();
    EXPECT_EQ(browser.rootPath(), "/");

    pane->editPath();
    pane->pathField()->setText("/www");
    QTest::keyClick(pane->pathField(), Qt::Key_Return);
    EXPECT_FALSE(pane->editingPath());
    // The path alone would not prove that the folder was listed, so the wait also needs a row from
    // inside it.
    ASSERT_TRUE(waitUntil([&] { return browser.rootPath() == "/www" && row("/www/index.php"); }));
    EXPECT_TRUE(pane->upButton()->isEnabled());
}

TEST_F(RemoteSidebarTest, TheKeyboardWalksOpensAndClosesFoldersAndOpensFiles)
{
    server().addFolder("/www/css");
    server().addFile("/www/css/site.css", "");
    auto sidebar = makeSidebar();
    RemoteBrowserView *pane = openPane(*sidebar);
    ASSERT_TRUE(pane);
    QListView *list = pane->list();
    list->setCurrentIndex(indexOf(*pane, "/www"));
    // A folder inside a closed or unlisted parent may have no row; that counts as closed instead
    // of dereferencing null.
    const auto expanded = [&](const QString &path) { return row(path) && row(path)->expanded; };
    // Each row holds the key and the state expected after it. Every step starts from where the
    // previous one ended, so adding or moving one changes what the later ones should expect.
    const struct {
        Qt::Key key;
        const char *selected;
        bool wwwOpen, cssOpen;
    } steps[] = {
        {Qt::Key_Right, "/www", true, false},     // opens (listed the first time)
        {Qt::Key_Right, "/www/css", true, false}, // then goes to the first child
        {Qt::Key_Right, "/www/css", true, true},
        {Qt::Key_Right, "/www/css/site.css", true, true},
        {Qt::Key_Right, "/www/css/site.css", true, true}, // nothing on a file
        {Qt::Key_Left, "/www/css", true, true},           // a file goes to its parent
        {Qt::Key_Left, "/www/css", true, false},          // an open folder closes
        {Qt::Key_Left, "/www", true, false},
        {Qt::Key_Return, "/www", false, false},           // Return and Space toggle a folder
        {Qt::Key_Space, "/www", true, false},
        {Qt::Key_Left, "/www", false, false},
        {Qt::Key_Left, "/www", false, false},             // the top folder is no row to go to
    };
    for (const auto &step : steps) {
        QTest::keyClick(list, step.key);
        TestSupport::flushEvents(); // a row acts on the next turn, then a folder may be listed
        settle();
        // The browser's selection and the list's current index are kept separately, and both must
        // land on the same path after each key.
        EXPECT_EQ(browser.selection(), std::optional<QString>(step.selected)) << step.selected;
        EXPECT_EQ(list->currentIndex(), indexOf(*pane, step.selected)) << step.selected;
        EXPECT_EQ(expanded("/www"), step.wwwOpen) << step.selected;
        EXPECT_EQ(expanded("/www/css"), step.cssOpen) << step.selected;
    }

    // Keys that come before the first has acted (a held key) do not undo it.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
        // Both presses arrive before events are processed. Two Rights must leave "/www" open and
        // two Lefts must leave it closed, so the second press of a pair cannot cancel the first.
        QTest::keyClick(list, key);
        QTest::keyClick(list, key);
        TestSupport::flushEvents();
        settle();
        EXPECT_EQ(expanded("/www"), key == Qt::Key_Right);
    }

    // Return opens a file as a click does.
    list->setCurrentIndex(indexOf(*pane, "/leeme.txt"));
    QTest::keyClick(list, Qt::Key_Return);
    // Opening downloads the file first, so the document appears later. Documents without a remote
    // origin are skipped by the null check.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto &doc : ws->documents())
            if (doc->remote() && doc->remote()->path == "/leeme.txt")
                return true;
        return false;
    }));
}

TEST_F(RemoteSidebarTest, TheStatusShowsASpinnerWhileConnectingAndRetryAfterAFailure)
{
    auto sidebar = makeSidebar();
    // Has to be set before open(), so that the new connection stops at its gate and the connecting
    // state lasts long enough to be inspected.
    holdHome = true;
    browser.open(site);
    ASSERT_TRUE(waitUntil([&] { return browser.loading(); }));
    RemoteBrowserView *pane = sidebar->browserView();
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->content()->currentWidget(), pane->statusPage());
    EXPECT_TRUE(pane->spinner()->isVisible());
    EXPECT_FALSE(pane->retryButton()->isVisible());
    EXPECT_EQ(pane->statusText()->text(), "Conectando con " + TestSupport::named("web.example.org") + "…");
    made.back()->homeGate.release();
    ASSERT_TRUE(waitUntil([&] { return !browser.loading(); }));
    EXPECT_EQ(pane->content()->currentWidget(), pane->list());

    // Dropping the connection forces the next attempt to connect again. The hold is lifted and the
    // failure set up before that attempt, so it goes straight to the refused listing of "/".
    manager.disconnect(site.id);
    holdHome = false;
    failingPaths = {"/"};
    pane->retryButton()->click();
    openAndWait(site);
    EXPECT_EQ(pane->content()->currentWidget(), pane->statusPage());
    EXPECT_TRUE(pane->warning()->isVisible());
    EXPECT_TRUE(pane->retryButton()->isVisible());
    EXPECT_EQ(pane->statusText()->text(), "Permiso denegado (/)");
}

TEST_F(RemoteSidebarTest, AWaitShowsCancelWhereItRunsAndEndsAtOnceThere)
{
    // The connection and first listing: on the status page.
    auto sidebar = makeSidebar();
    holdHome = true;
    browser.open(site);
    ASSERT_TRUE(waitUntil([&] { return browser.loading(); }));
    RemoteBrowserView *pane = sidebar->browserView();
    ASSERT_TRUE(pane);
    EXPECT_TRUE(pane->cancelButton()->isVisible());
    EXPECT_FALSE(pane->retryButton()->isVisible());
    // The gate is still closed at this point, so loading can end only because of the cancel. That
    // is why the next check does not wait.
    pane->cancelButton()->click();
    EXPECT_FALSE(browser.loading());
    EXPECT_EQ(pane->statusText()->text(), "Se canceló el listado de " + TestSupport::named("/") + ".");
    EXPECT_FALSE(pane->cancelButton()->isVisible());
    EXPECT_TRUE(pane->retryButton()->isVisible());
    // The connection already made and those made later have separate hold flags. Both are cleared
    // and the gate is released, so that the retry is not held as well.
    made.back()->holdHome = false;
    made.back()->homeGate.release();
    holdHome = false;
    pane->retryButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !browser.loading() && row("/www"); }));
    settle();

    // A folder's listing and a file's open: on their rows, whose button ends them.
    const auto clickCancel = [&](const QString &path) {
        // The row's button is painted by the delegate and is no widget of its own, so the click is
        // aimed by position: 6 pixels in from the content's right edge, at mid height. With a
        // right edge at 270, x is 264.
        const QRect content = DenseRowDelegate::contentRect(pane->list()->visualRect(indexOf(*pane, path)));
        QTest::mouseClick(pane->list()->viewport(), Qt::LeftButton, {}, QPoint(content.right() - 6, content.center().y()));
    };
    // Arms a hold for one listing. The flag turns false when the server takes it, which is how the
    // wait below knows that the request has arrived.
    listingHold->next = true;
    browser.toggle(*row("/www"));
    ASSERT_TRUE(row("/www")->loading);
    ASSERT_TRUE(waitUntil([&] { return !listingHold->next; })); // the server holds it
    clickCancel("/www");
    EXPECT_FALSE(row("/www")->loading);
    EXPECT_FALSE(row("/www")->expanded) << "never listed: closed again";
    // The row is released at once, but the server side stops in its own time, so its counter has
    // to be waited for.
    EXPECT_TRUE(waitUntil([&] { return made.back()->listingsStopped == 1; }));

    downloadHold->next = true;
    browser.activate(*row("/leeme.txt"));
    // Waiting for the first bytes makes sure that a running transfer is cancelled, not one that is
    // still queued.
    ASSERT_TRUE(waitUntil([&] { return manager.opening({site.id, "/leeme.txt"}) && manager.opening({site.id, "/leeme.txt"})->bytes > 0; }));
    EXPECT_TRUE(browser.busy(*row("/leeme.txt")));
    clickCancel("/leeme.txt");
    EXPECT_FALSE(manager.opening({site.id, "/leeme.txt"}));
    EXPECT_FALSE(browser.busy(*row("/leeme.txt")));
    EXPECT_TRUE(waitUntil([&] { return made.back()->downloadsStopped == 1; }));
    settle();
    EXPECT_TRUE(ws->documents().empty()) << "the click opened nothing";
}

TEST_F(RemoteSidebarTest, RowAndSiteMenusOfferWhatTheEntryAllows)
{
    site.proto = RemoteProtocol::ftp;
    sites.save(site);
    auto sidebar = makeSidebar();
    RemoteBrowserView *pane = openPane(*sidebar);
    ASSERT_TRUE(pane);
    // A file offers "Abrir" and "Duplicar"; the folder below has "Abrir como raíz" instead and no
    // duplicate entry.
    std::unique_ptr<QMenu> file(pane->makeRowMenu(*row("/leeme.txt"), nullptr));
    EXPECT_EQ(entries(*file), (QStringList{"Abrir", "Descargar…", "Subir archivos aquí…", "-", "Nuevo archivo…",
                                           "Nueva carpeta…", "-", "Renombrar…", "Duplicar", "Permisos (chmod)…",
                                           "Eliminar…", "-", "Copiar ruta", "Actualizar"}));
    // Saved while the pane is open: the next menu already offers "Abrir en el navegador", which
    // the file's menu lacked without an address.
    site.webURL = "https://ejemplo.com";
    sites.save(site);
    std::unique_ptr<QMenu> folder(pane->makeRowMenu(*row("/www"), nullptr));
    EXPECT_EQ(entries(*folder), (QStringList{"Abrir como raíz", "Descargar…", "Subir archivos aquí…", "-",
                                             "Nuevo archivo…", "Nueva carpeta…", "-", "Renombrar…", "Permisos (chmod)…",
                                             "Eliminar…", "-", "Copiar ruta", "Abrir en el navegador", "Actualizar"}));
    QMenu siteMenu;
    pane->fillSiteMenu(&siteMenu);
    EXPECT_EQ(entries(siteMenu), (QStringList{"Nuevo archivo…", "Nueva carpeta…", "Subir archivos…", "-",
                                              "Buscar en el servidor… (off)", "-", "Editar servidor…", "Desconectar"}));

    // "Desconectar" closes the connection and goes back to the list.
    siteMenu.actions().last()->trigger();
    EXPECT_FALSE(manager.connected().contains(site.id));
    EXPECT_EQ(browser.siteID(), std::nullopt);
    EXPECT_EQ(sidebar->currentWidget(), sidebar->siteList());
    // Runs what the disconnection left queued while the sidebar and the menu still exist.
    TestSupport::flushEvents();
}

TEST_F(RemoteSidebarTest, DropsUploadIntoTheRowsFolderOrTheTop)
{
    // The uploads read the file from disk, so the directory has to outlive them. Closing the file
    // below flushes its content before the first drop.
    QTemporaryDir local;
    QFile file(local.filePath("subido.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    auto sidebar = makeSidebar();
    RemoteBrowserView *pane = openPane(*sidebar);
    // The folder must be listed so that index.php has a row. A null row means the top folder, so
    // without this the first drop would go to "/" instead of "/www".
    browser.toggle(*row("/www"));
    settle();

    // Dropping on a file targets the folder that holds it. The result says just that the drop was
    // taken; the new row appears when the upload is done.
    EXPECT_TRUE(pane->dropFiles({file.fileName()}, row("/www/index.php")));
    ASSERT_TRUE(waitUntil([&] { return row("/www/subido.txt") != nullptr; }));
    EXPECT_TRUE(pane->dropFiles({file.fileName()}, nullptr));
    ASSERT_TRUE(waitUntil([&] { return row("/subido.txt") != nullptr; }));

    // Drops of addresses that are not local files are refused before they reach the pane.
    QMimeData web;
    web.setUrls({QUrl("https://ejemplo.com/a.txt")});
    // The event keeps a pointer to the mime data, which therefore has to stay alive while the
    // event is sent. It goes to the viewport, where a scroll area receives its drags.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &web, Qt::LeftButton, {});
    QApplication::sendEvent(pane->list()->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QMimeData localDrop;
    localDrop.setUrls({QUrl::fromLocalFile(file.fileName())});
    QDragEnterEvent accepted(QPoint(5, 5), Qt::CopyAction, &localDrop, Qt::LeftButton, {});
    QApplication::sendEvent(pane->list()->viewport(), &accepted);
    EXPECT_TRUE(accepted.isAccepted());

    // With the site gone, a drop on a row is refused.
    const RemoteNode *kept = row("/www");
    sites.remove(site);
    // The same file was accepted above, so the missing site is what makes this drop return false.
    EXPECT_FALSE(pane->dropFiles({file.fileName()}, kept));
}

}
