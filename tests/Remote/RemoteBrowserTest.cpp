// The remote tree: opening a site, moving the root, expanding and reloading folders with their
// expansion kept, hidden names, failures at the root and below it, and an open that resumes
// after a newer one.
#include "Remote/RemoteBrowserFixture.h"

#include "Workspace/WindowServices.h"
#include "support/TestEnvironment.h"

using namespace RemoteBrowserTesting;
using TestSupport::waitUntil;

namespace {

class RemoteBrowserTest : public BrowserFixture
{
protected:
    RemoteBrowserTest()
    {
        server().addFolder("/www");
        server().addFolder("/www/css");
        server().addFile("/www/css/site.css", "body{}");
        server().addFile("/www/index.php", "<?php");
        server().addFolder("/www/img");
        server().addFile("/notes.txt", "hola");
    }
};

TEST_F(RemoteBrowserTest, OpeningShowsTheStartFolderAfterAConnectingStatus)
{
    ws->setSidebarMode(SidebarMode::explorer);
    QStringList statuses;
    QObject watching;
    QObject::connect(&browser, &RemoteBrowser::stateChanged, &watching, [&] {
        const QString shown = browser.status().value_or("-") + (browser.loading() ? " (cargando)" : "");
        if (statuses.isEmpty() || statuses.back() != shown)
            statuses << shown;
    });
    browser.open(site);
    // The sidebar switches before the server answers.
    EXPECT_EQ(browser.siteID(), site.id);
    EXPECT_EQ(ws->sidebarMode(), SidebarMode::remote);
    EXPECT_EQ(manager.browserSite(), site.id);
    ASSERT_TRUE(waitUntil([&] { return statuses.size() >= 3 && !browser.loading(); }));
    EXPECT_EQ(statuses, (QStringList{"-", "- (cargando)", "Conectando con " + TestSupport::named("web.example.org") + "… (cargando)",
                                     "- (cargando)", "-"}));
    EXPECT_EQ(browser.status(), std::nullopt);
    EXPECT_EQ(browser.rootPath(), "/");
    EXPECT_EQ(manager.browserRoot(), "/");
    EXPECT_EQ(shownRows(), (QStringList{"www", "notes.txt"}));

    browser.close();
    EXPECT_EQ(browser.siteID(), std::nullopt);
    EXPECT_TRUE(browser.rows().empty());
    EXPECT_EQ(manager.browserSite(), std::nullopt);
}

TEST_F(RemoteBrowserTest, TheStartFolderIsTheGivenPathThenTheSitesFolderThenTheHome)
{
    homeFolder = "/www";
    openAndWait(site);
    EXPECT_EQ(browser.rootPath(), "/www");

    site.remotePath = "/www/css";
    sites.save(site);
    openAndWait(site);
    EXPECT_EQ(browser.rootPath(), "/www/css");
    EXPECT_EQ(shownRows(), QStringList{"site.css"});

    openAndWait(site, QStringLiteral("/www/img"));
    EXPECT_EQ(browser.rootPath(), "/www/img");
    EXPECT_TRUE(browser.rows().empty());
    EXPECT_EQ(browser.status(), std::nullopt);
}

TEST_F(RemoteBrowserTest, GoMakesTheFolderTheRootAndGoUpClimbsOneLevel)
{
    server().addFolder("/var");
    server().addFolder("/var/www");
    openAndWait(site);
    bool done = false;
    browser.go("", [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(browser.rootPath(), "/");

    const struct {
        QString from;
        QString to;
    } cases[] = {{"/var/www", "/var"}, {"/var/www/", "/var"}, {"/var", "/"}, {"/", "/"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from.toStdString());
        done = false;
        browser.go(c.from, [&] { done = true; });
        ASSERT_TRUE(waitUntil([&] { return done; }));
        browser.goUp();
        settle();
        EXPECT_EQ(browser.rootPath(), c.to);
    }
}

TEST_F(RemoteBrowserTest, HiddenNamesShowOnlyWithHiddenFilesOnExceptTwoKnownNames)
{
    for (const char *name : {"/www/.htaccess", "/www/.env", "/www/.htaccess2", "/www/.DS_Store", "/www/.envrc"})
        server().addFile(name, "");
    server().addFolder("/www/.git");
    const struct {
        bool showHidden;
        QStringList rows;
    } cases[] = {
        {false, {"css", "img", ".env", ".htaccess", "index.php"}},
        {true, {".git", "css", "img", ".DS_Store", ".env", ".envrc", ".htaccess", ".htaccess2", "index.php"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.showHidden);
        prefs.set_showHiddenFiles(c.showHidden);
        openAndWait(site, QStringLiteral("/www"));
        EXPECT_EQ(shownRows(), c.rows);
    }
}

TEST_F(RemoteBrowserTest, FoldersReopenWithoutAskingAndReloadsKeepExpansion)
{
    openAndWait(site);
    browser.toggle(*row("/www"));
    settle();
    browser.toggle(*row("/www/css"));
    settle();
    EXPECT_EQ(shownRows(), (QStringList{"www", "  css", "    site.css", "  img", "  index.php", "notes.txt"}));

    // Collapsing and opening again shows the remembered children without a listing.
    const int before = requests();
    browser.toggle(*row("/www"));
    EXPECT_EQ(shownRows(), (QStringList{"www", "notes.txt"}));
    browser.toggle(*row("/www"));
    EXPECT_EQ(shownRows(), (QStringList{"www", "  css", "    site.css", "  img", "  index.php", "notes.txt"}));
    EXPECT_EQ(requests(), before);

    // The server changes: a removed folder drops its rows, a new entry comes in closed.
    {
        QMutexLocker lock(&server().tree()->lock);
        server().tree()->nodes.erase("/www/css/site.css");
        server().tree()->nodes.erase("/www/css");
    }
    server().addFolder("/www/js");
    server().addFile("/www/js/app.js", "");
    RemoteNode *www = row("/www");
    browser.refresh(www);
    settle();
    EXPECT_EQ(row("/www"), www); // the same node, still open
    EXPECT_EQ(shownRows(), (QStringList{"www", "  img", "  js", "  index.php", "notes.txt"}));
    EXPECT_FALSE(row("/www/js")->expanded);
    EXPECT_FALSE(row("/www/js")->children.has_value());

    // A refresh of the root keeps the open folder and what it holds.
    browser.refresh(nullptr);
    settle();
    EXPECT_EQ(shownRows(), (QStringList{"www", "  img", "  js", "  index.php", "notes.txt"}));

    // A refresh of a file lists the folder holding it.
    server().addFile("/www/nuevo.html", "");
    browser.refresh(row("/www/index.php"));
    settle();
    EXPECT_TRUE(row("/www/nuevo.html"));
}

// Rows are recomputed only when some come or go: a folder listed again as it was, or one that
// changed while closed, keeps the rows (and the list its layout and selection).
TEST_F(RemoteBrowserTest, ReloadsThatChangeNoRowKeepThemAndShowTheNewDetails)
{
    openAndWait(site);
    browser.toggle(*row("/www"));
    settle();
    browser.toggle(*row("/www/css"));
    settle();
    const std::vector<RemoteNode *> before = browser.rows();
    int recomputed = 0, updated = 0;
    QObject::connect(&browser, &RemoteBrowser::rowsChanged, [&] { ++recomputed; });
    QObject::connect(&browser, &RemoteBrowser::rowsUpdated, [&] { ++updated; });

    server().addFile("/www/index.php", "<?php echo 1;");
    browser.refresh(row("/www"));
    settle();
    EXPECT_EQ(recomputed, 0);
    EXPECT_GE(updated, 2); // the spinner on, then off
    EXPECT_EQ(browser.rows(), before);
    EXPECT_EQ(row("/www/index.php")->info.size, 13u);

    // A closed folder's children change: no row changes until it opens.
    browser.toggle(*row("/www/css"));
    recomputed = 0;
    server().addFile("/www/css/print.css", "");
    browser.reload(*row("/www/css"));
    settle();
    EXPECT_EQ(recomputed, 0);
    browser.toggle(*row("/www/css"));
    EXPECT_EQ(shownRows(), (QStringList{"www", "  css", "    print.css", "    site.css", "  img", "  index.php", "notes.txt"}));

    // One entry gone and one new in the middle of an open folder: the rows follow.
    {
        QMutexLocker lock(&server().tree()->lock);
        server().tree()->nodes.erase("/www/css/print.css");
    }
    server().addFile("/www/css/a.css", "");
    server().addFile("/www/css/z.css", "");
    recomputed = 0;
    browser.refresh(row("/www/css"));
    settle();
    EXPECT_EQ(recomputed, 1);
    EXPECT_EQ(shownRows(), (QStringList{"www", "  css", "    a.css", "    site.css", "    z.css", "  img", "  index.php", "notes.txt"}));
}

TEST_F(RemoteBrowserTest, ARootFailureFillsTheStatusAndAFolderFailureItsRow)
{
    failingPaths = {"/www/img", "/privado"};
    openAndWait(site, QStringLiteral("/privado"));
    EXPECT_EQ(browser.status(), QStringLiteral("Permiso denegado (/privado)"));
    EXPECT_TRUE(browser.rows().empty());

    openAndWait(site);
    EXPECT_EQ(browser.status(), std::nullopt);
    browser.toggle(*row("/www"));
    settle();
    RemoteNode *img = row("/www/img");
    browser.toggle(*img);
    settle();
    EXPECT_TRUE(img->expanded);
    EXPECT_EQ(img->error, QStringLiteral("Permiso denegado (/www/img)"));
    EXPECT_FALSE(img->children.has_value());
    EXPECT_EQ(browser.status(), std::nullopt);

    // Collapsed and opened again, a folder never listed is asked for again.
    browser.toggle(*img);
    const int before = made.back()->listings;
    browser.toggle(*img);
    settle();
    EXPECT_EQ(made.back()->listings, before + 1);
    EXPECT_EQ(img->error, QStringLiteral("Permiso denegado (/www/img)"));
}

TEST_F(RemoteBrowserTest, AFailedHomeLookupShowsItsMessageAndNoRows)
{
    openAndWait(site);
    manager.disconnect(site.id);
    homeError = QStringLiteral("No se pudo conectar con web.example.org.");
    openAndWait(site);
    EXPECT_EQ(browser.status(), homeError);
    EXPECT_TRUE(browser.rows().empty());
    EXPECT_EQ(browser.root(), nullptr);
}

TEST_F(RemoteBrowserTest, AnOpenThatResumesAfterANewerOneChangesNothing)
{
    RemoteSite other = addSite("otro", "otro.example.org");
    server(other.id).addFile("/solo-en-otro.txt", "");
    holdHome = true;
    browser.open(site);
    ASSERT_TRUE(waitUntil([&] { return !made.empty(); }));
    holdHome = false;
    homeFolder = "/";
    openAndWait(other);
    EXPECT_EQ(shownRows(), QStringList{"solo-en-otro.txt"});

    // The first site's home answers late: its folder is not listed on either server.
    const int listings = made.back()->listings;
    made.front()->homeGate.release();
    ASSERT_TRUE(waitUntil([&] { return bool(made.front()->homeReturned); }));
    TestSupport::settle(100);
    EXPECT_EQ(made.front()->listings, 0);
    EXPECT_EQ(made.back()->listings, listings);
    EXPECT_EQ(browser.siteID(), other.id);
    EXPECT_EQ(shownRows(), QStringList{"solo-en-otro.txt"});
    EXPECT_EQ(browser.status(), std::nullopt);
    EXPECT_FALSE(browser.loading());
}

TEST_F(RemoteBrowserTest, ClosingThenOpeningAnotherSiteNeverShowsTheOldRows)
{
    RemoteSite other = addSite("otro", "otro.example.org");
    openAndWait(site);
    browser.close();
    browser.open(other);
    EXPECT_TRUE(browser.rows().empty());
    ASSERT_TRUE(waitUntil([&] { return !browser.loading() && browser.status() == std::nullopt; }));
    EXPECT_TRUE(browser.rows().empty());
}

TEST_F(RemoteBrowserTest, AVanishedSiteMakesNavigationDoNothing)
{
    openAndWait(site);
    RemoteNode *www = row("/www");
    sites.remove(site);
    const QStringList before = shownRows();
    browser.toggle(*www);
    browser.refresh(nullptr);
    browser.activate(*www);
    bool done = false;
    browser.go("/www", [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(browser.rootPath(), "/");
    EXPECT_FALSE(www->expanded);
    EXPECT_EQ(shownRows(), before);
}

TEST_F(RemoteBrowserTest, ActivatingAFileOpensItAndAFolderToggles)
{
    openAndWait(site);
    browser.activate(*row("/www"));
    settle();
    EXPECT_TRUE(row("/www")->expanded);
    const QStringList rows = shownRows();
    browser.activate(*row("/www/index.php"));
    ASSERT_TRUE(waitUntil([&] {
        for (const auto &doc : ws->documents())
            if (doc->remote() && doc->remote()->path == "/www/index.php")
                return true;
        return false;
    }));
    EXPECT_EQ(shownRows(), rows);
}

// A file saved from the editor shows its new size in the tree, whether its folder is the root,
// open, or listed and closed again.
TEST_F(RemoteBrowserTest, ASavedFileShowsItsNewSize)
{
    openAndWait(site);
    browser.toggle(*row("/www"));
    settle();
    const struct {
        const char *path;
        bool closeFolder;
    } cases[] = {{"/notes.txt", false}, {"/www/index.php", false}, {"/www/index.php", true}};
    int saves = 0;
    for (const auto &c : cases) {
        const QString path = QString::fromUtf8(c.path);
        SCOPED_TRACE(c.path);
        browser.activate(*row(path));
        std::shared_ptr<EditorDocument> doc;
        ASSERT_TRUE(waitUntil([&] {
            for (const auto &d : ws->documents())
                if (d->remote() && d->remote()->path == path)
                    doc = d;
            return doc != nullptr;
        }));
        if (c.closeFolder)
            browser.toggle(*row("/www"));
        doc->storage().replace(TextRange(doc->storage().length(), 0), QStringLiteral(" y más"));
        std::optional<bool> uploaded;
        manager.upload(*doc, [&](bool ok) { uploaded = ok; });
        ASSERT_TRUE(waitUntil([&] { return uploaded.has_value(); }));
        EXPECT_TRUE(*uploaded);
        ++saves;
        settle();
        if (c.closeFolder) {
            browser.toggle(*row("/www"));
            settle();
        }
        ASSERT_TRUE(row(path));
        EXPECT_EQ(row(path)->info.size, quint64(doc->text().toUtf8().size()));
        EXPECT_EQ(server().tree()->nodes.at(path).data.size(), doc->text().toUtf8().size()) << saves;
    }
}

TEST_F(RemoteBrowserTest, ALargeFolderReloadsWithoutLosingAnOpenSubfolder)
{
    for (int i = 0; i < 20000; ++i)
        server().addFile(QStringLiteral("/www/f%1.txt").arg(i, 5, 10, QLatin1Char('0')), "");
    openAndWait(site);
    browser.toggle(*row("/www"));
    settle();
    browser.toggle(*row("/www/css"));
    settle();
    // www, css, site.css, img, 20,000 files, index.php, notes.txt
    ASSERT_EQ(browser.rows().size(), size_t(20006));
    browser.refresh(row("/www"));
    settle();
    EXPECT_TRUE(row("/www/css")->expanded);
    EXPECT_EQ(browser.rows().size(), size_t(20006));
}

TEST_F(RemoteBrowserTest, AListingThatAnswersLateNeverHidesANewerOne)
{
    openAndWait(site);
    browser.toggle(*row("/www"));
    settle();
    // The first listing reads the folder, then answers only after a second one that sees a new
    // file.
    listingHold->next = true;
    bool lateAnswered = false;
    browser.reload(*row("/www"), [&] { lateAnswered = true; });
    ASSERT_TRUE(waitUntil([&] { return !listingHold->next; }));
    server().addFile("/www/nuevo.txt", "");
    browser.refresh(row("/www"));
    ASSERT_TRUE(waitUntil([&] { return row("/www/nuevo.txt") != nullptr; }));
    EXPECT_FALSE(row("/www")->loading);
    listingHold->gate.release();
    ASSERT_TRUE(waitUntil([&] { return lateAnswered; }));
    EXPECT_NE(row("/www/nuevo.txt"), nullptr);
    EXPECT_FALSE(row("/www")->loading);
}

TEST_F(RemoteBrowserTest, CollapsingAFolderStopsItsListingAndLeavingTheTreeStopsEveryOne)
{
    openAndWait(site);
    // The folder's listing never answers: collapsing it ends the listing, with no error and no
    // rows, and opening it again lists it anew.
    listingHold->next = true;
    browser.toggle(*row("/www"));
    ASSERT_TRUE(waitUntil([&] { return !listingHold->next; }));
    EXPECT_TRUE(row("/www")->loading);
    browser.toggle(*row("/www"));
    EXPECT_FALSE(row("/www")->loading);
    ASSERT_TRUE(waitUntil([&] { return made.back()->listingsStopped == 1; }));
    TestSupport::flushEvents();
    EXPECT_FALSE(row("/www")->error);
    EXPECT_FALSE(row("/www")->children);
    EXPECT_EQ(shownRows(), (QStringList{"www", "notes.txt"}));
    browser.toggle(*row("/www"));
    settle();
    EXPECT_EQ(shownRows(), (QStringList{"www", "  css", "  img", "  index.php", "notes.txt"}));

    // Going back to the site list drops the tree, and with it the listings still running.
    listingHold->next = true;
    browser.toggle(*row("/www/css"));
    ASSERT_TRUE(waitUntil([&] { return !listingHold->next; }));
    browser.close();
    ASSERT_TRUE(waitUntil([&] { return made.back()->listingsStopped == 2; }));
}

// Collapsing a folder also ends the listings of the open folders inside it, whose rows nobody
// sees now: a folder never listed shows closed when its parent opens again, and is listed anew
// when opened. Another tree of the site that waits for the same folder keeps its listing.
TEST_F(RemoteBrowserTest, CollapsingAFolderStopsTheListingsBelowItAndNoOtherTreesListing)
{
    openAndWait(site);
    browser.toggle(*row("/www"));
    settle();
    listingHold->next = true;
    RemoteNode *css = row("/www/css");
    browser.toggle(*css);
    ASSERT_TRUE(waitUntil([&] { return !listingHold->next; }));

    RemoteBrowser other(manager, sites, *ws, prefs);
    other.open(site, QStringLiteral("/www"));
    ASSERT_TRUE(waitUntil([&] { return other.root() && other.root()->children && !other.loading(); }));
    RemoteNode *otherCSS = nullptr;
    for (RemoteNode *node : other.rows())
        if (node->info.path == "/www/css")
            otherCSS = node;
    ASSERT_TRUE(otherCSS);
    listingHold->next = true;
    other.toggle(*otherCSS);
    ASSERT_TRUE(waitUntil([&] { return !listingHold->next; }));

    browser.toggle(*row("/www"));
    EXPECT_FALSE(css->loading);
    EXPECT_FALSE(css->expanded);
    ASSERT_TRUE(waitUntil([&] { return made.back()->listingsStopped == 1; }));
    EXPECT_EQ(shownRows(), (QStringList{"www", "notes.txt"}));
    EXPECT_TRUE(otherCSS->loading);
    listingHold->gate.release();
    EXPECT_TRUE(waitUntil([&] { return !otherCSS->loading; }));
    EXPECT_TRUE(otherCSS->children);
    EXPECT_EQ(made.back()->listingsStopped, 1);

    browser.toggle(*row("/www"));
    EXPECT_EQ(shownRows(), (QStringList{"www", "  css", "  img", "  index.php", "notes.txt"}));
    EXPECT_FALSE(css->children);
    browser.toggle(*css);
    settle();
    EXPECT_EQ(shownRows(), (QStringList{"www", "  css", "    site.css", "  img", "  index.php", "notes.txt"}));
}

}
