// The remote tree's file actions over an in-memory server: what each asks, what it changes on
// the server, the folder it lists again, one alert per failure, and the names it refuses.
#include "Remote/RemoteBrowserFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Platform/LiteralText.h"
#include "Platform/UrlOpener.h"
#include "Remote/RemoteTesting.h"
#include "support/ScriptedPanels.h"
#include "support/TestEnvironment.h"

using namespace RemoteBrowserTesting;
using TestSupport::waitUntil;

namespace {

// Starts each test with the site open and "/www" expanded, so the rows of "index.php" and "css"
// exist. Answers are queued before the action runs: type() gives the text for a question and
// press() the index of a button, taken in the order queued. Everything shown to the user lands in
// asked, questions and error alerts alike. Actions finish later, so a test waits for a row, an
// alert or a change on the server before it checks.
class RemoteFileActionsTest : public BrowserFixture
{
protected:
    // The files go in before the site opens because the tree only knows what it has listed.
    // Anything a test adds later stays unseen until its folder is listed again.
    RemoteFileActionsTest()
    {
        server().addFolder("/www");
        server().addFile("/www/index.php", "<?php echo 1;");
        server().addFolder("/www/css");
        openAndWait(site);
        browser.toggle(*row("/www"));
        settle();
    }
    // Waits until the action's alert or its reload came.
    void waitForAlert(size_t count)
    {
        // Waits for at least the given number; the settle afterwards gives a surplus alert time to
        // arrive, so that an exact count checked next means something.
        EXPECT_TRUE(waitUntil([&] { return alerts().size() >= count; }));
        settle();
    }
    // Picks the errors out of asked, which also holds the questions. The result is a copy and
    // outlives a later asked.clear().
    std::vector<Alerts::Request> alerts() const
    {
        std::vector<Alerts::Request> errors;
        for (const auto &r : asked)
            if (r.kind == Alerts::Kind::error)
                errors.push_back(r);
        return errors;
    }
    // Asks the server and not the tree, so a change that was made can be told from a row that is
    // merely out of date.
    bool exists(const QString &path) { return RemoteTesting::offMain([&] { return server().stat(path); }).has_value(); }
    QByteArray contents(const QString &path)
    {
        return RemoteTesting::offMain([&] { return server().read(path); });
    }
    // The row comes from listing the folder again after the action, so once it shows, the change
    // on the server is done too.
    bool waitForRow(const QString &path)
    {
        return waitUntil([&] { return row(path) != nullptr; });
    }
};

TEST_F(RemoteFileActionsTest, NewFileGoesIntoTheRowsFolderAndOpens)
{
    // A file row's folder; the name is trimmed.
    type("  nuevo.php  ");
    browser.newFile(row("/www/index.php"));
    ASSERT_TRUE(waitForRow("/www/nuevo.php"));
    EXPECT_EQ(asked.front().title, "Nuevo archivo");
    EXPECT_EQ(asked.front().message, "Nombre del archivo en " + TestSupport::named("/www") + ":");
    EXPECT_EQ(asked.front().fieldPlaceholder, "index.php");
    // Opening the file is a separate step that may end after the row shows, so it gets its own
    // wait. Documents with no remote origin are skipped before their path is read.
    EXPECT_TRUE(waitUntil([&] {
        for (const auto &doc : ws->documents())
            if (doc->remote() && doc->remote()->path == "/www/nuevo.php")
                return true;
        return false;
    }));

    // No row: the root; a folder path ending in "/" gets no second one.
    type("raiz.txt");
    // The wait below compares the exact path, so "//raiz.txt" would never satisfy it.
    browser.newFile(nullptr);
    ASSERT_TRUE(waitForRow("/raiz.txt"));
    EXPECT_TRUE(alerts().empty());
}

TEST_F(RemoteFileActionsTest, NamesThatAreNotOneComponentOrAreTakenAreRefused)
{
    const struct {
        QString typed;
        QString message;
    } cases[] = {
        {"../fuera.php", "El nombre no puede contener «/» ni ser «.» o «..»."},
        {"..", "El nombre no puede contener «/» ni ser «.» o «..»."},
        {QStringLiteral("a") + QChar(0) + "b", "El nombre no puede contener «/» ni ser «.» o «..»."},
        {"index.php", "Ya existe «" + TestSupport::named("index.php") + "» en esta carpeta."},
    };
    // Each is refused in the question (a name the server has, once the server said so), which
    // comes again with the name and why; then it is cancelled.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        asked.clear();
        type(c.typed);
        // Button 1 cancels the second question. With only the text queued, the repeated question
        // would have no answer prepared.
        press(1);
        browser.newFile(row("/www"));
        ASSERT_TRUE(waitUntil([&] { return asked.size() >= 2; }));
        settle();
        ASSERT_EQ(asked.size(), size_t(2));
        // A refused name stays within the question; an error alert on top would tell the user
        // twice.
        EXPECT_TRUE(alerts().empty());
        EXPECT_EQ(asked[1].title, "Nuevo archivo");
        EXPECT_EQ(asked[1].fieldValue, c.typed);
        EXPECT_EQ(asked[1].refusal, c.message);
    }
    // Creating a file under a taken name must not empty the one already there.
    EXPECT_EQ(contents("/www/index.php"), "<?php echo 1;");

    // Rename onto a taken name: asked again, and the next name is taken.
    asked.clear();
    // "css" is a folder, and its name counts as taken for a file too. Both texts are queued up
    // front: the first is refused and the second answers the repeated question.
    type("css");
    type("inicio.php");
    browser.rename(*row("/www/index.php"));
    ASSERT_TRUE(waitForRow("/www/inicio.php"));
    ASSERT_EQ(asked.size(), size_t(2));
    EXPECT_EQ(asked[0].selectedLength, 5) << "the name without its extension";
    EXPECT_EQ(asked[1].title, "Renombrar");
    EXPECT_EQ(asked[1].fieldValue, "css");
    EXPECT_EQ(asked[1].refusal, "Ya existe «" + TestSupport::named("css") + "» en esta carpeta.");
    EXPECT_FALSE(exists("/www/index.php"));

    // A cancelled prompt, or one of blanks, does nothing.
    asked.clear();
    press(1);
    browser.newFolder(nullptr);
    type("   ");
    browser.newFolder(nullptr);
    settle();
    // One question for each call: a name of blanks counts as a cancel and, unlike the refused
    // names above, does not bring the question back.
    EXPECT_EQ(asked.size(), size_t(2));
}

TEST_F(RemoteFileActionsTest, ARenamedOpenFileKeepsItsTabUnderTheNewPath)
{
    // Both documents are made directly with a remote origin and never downloaded; "a.css" is not
    // even on the server. The site and path in the origin are all that ties them to the tree.
    auto open = makeDocument(DocOrigin::remote({site.id, "/www/index.php"}), "x");
    auto other = makeDocument(DocOrigin::remote({site.id, "/www/css/a.css"}), "y");
    ws->add(open);
    ws->add(other);
    type("inicio.php");
    browser.rename(*row("/www/index.php"));
    ASSERT_TRUE(waitForRow("/www/inicio.php"));
    // There is no further wait here: by the time the reloaded row shows, the tab must already have
    // its new path.
    EXPECT_EQ(open->remote()->path, "/www/inicio.php");

    // A renamed folder leaves the documents below it as they were.
    type("estilos");
    browser.rename(*row("/www/css"));
    ASSERT_TRUE(waitForRow("/www/estilos"));
    EXPECT_EQ(other->remote()->path, "/www/css/a.css");
}

TEST_F(RemoteFileActionsTest, CopyNamesKeepTheLastExtensionAndCountUp)
{
    // The copy mark goes before the last dot, so "archive.tar.gz" splits into "archive.tar" and
    // ".gz". A dot at the very start begins no extension, and ".htaccess" gets the mark at its
    // end. Number 1 adds only " copia"; from 2 on the number follows it.
    const struct {
        QString name;
        int number;
        QString copy;
    } cases[] = {
        {"index.php", 1, "index copia.php"},       {"archive.tar.gz", 1, "archive.tar copia.gz"},
        {".htaccess", 1, ".htaccess copia"},       {"LEEME", 1, "LEEME copia"},
        {"index.php", 2, "index copia 2.php"},     {".htaccess", 3, ".htaccess copia 3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RemoteBrowser::copyName(c.name, c.number), c.copy) << c.name.toStdString();
}

TEST_F(RemoteFileActionsTest, DuplicateTakesTheFirstFreeNameAndSkipsFoldersAndPipes)
{
    // Added after the folder was listed, so the tree has no row for it. The action has to learn
    // from the server that the first name is taken, and moves on to number 2.
    server().addFile("/www/index copia.php", "ocupado");
    browser.duplicate(*row("/www/index.php"));
    ASSERT_TRUE(waitForRow("/www/index copia 2.php"));
    EXPECT_EQ(contents("/www/index copia 2.php"), "<?php echo 1;");
    EXPECT_EQ(contents("/www/index copia.php"), "ocupado");

    // Duplicating a folder must do nothing at all. An unchanged count of listings shows that not
    // even a reload followed.
    const int listings = made.back()->listings;
    browser.duplicate(*row("/www/css"));
    settle();
    EXPECT_EQ(made.back()->listings, listings);

    // A pipe on the server would hold the connection: it is never read.
    RemoteNode *pipe = row("/www/index.php");
    // The mark is set on the tree's node only, while the server still holds a common file. The
    // refusal therefore rests on what the tree knows, before any byte is read.
    pipe->info.isSpecial = true;
    browser.duplicate(*pipe);
    waitForAlert(1);
    ASSERT_EQ(alerts().size(), size_t(1));
    EXPECT_EQ(alerts()[0].title, "No se pudo duplicar");
    EXPECT_EQ(alerts()[0].message, "No es un archivo común: es una tubería, un dispositivo o un socket.");
    // Numbers 1 and 2 are taken by now, so 3 is the name a wrongly made copy would get.
    EXPECT_FALSE(exists("/www/index copia 3.php"));
}

TEST_F(RemoteFileActionsTest, PermissionsReadOctalOrNothing)
{
    // An optional sign, then octal digits only, with a value from 0 to 07777. "-0" is still zero
    // and passes, while "-1" falls below the range. "10000" is 4096, one more than the highest
    // mode, 4095. A sign alone, an empty text and a hexadecimal prefix give no mode.
    const struct {
        QString typed;
        std::optional<quint32> mode;
    } cases[] = {
        {"755", 0755}, {"0755", 0755}, {"+644", 0644}, {"-0", 0},   {"7777", 07777},
        {"8", {}},     {"12a", {}},    {"10000", {}},  {"-1", {}},  {"", {}},
        {"+", {}},     {"0x1ff", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RemoteBrowser::parseMode(c.typed), c.mode) << c.typed.toStdString();

    // The prompt shows the permission digits only; the answer reaches the server. A text that
    // is no mode is refused in the question, which stays with it and says why.
    type("8");
    type("600");
    browser.chmod(*row("/www/index.php"));
    // Waits on the server's own mode, since a change of permissions adds no row to wait for. The
    // typed "600" must arrive as octal 0600, which is 384 and not six hundred.
    ASSERT_TRUE(waitUntil([&] { return RemoteTesting::offMain([&] { return server().stat("/www/index.php"); })->permissions == 0600u; }));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].title, "Permisos de " + TestSupport::named("index.php"));
    EXPECT_EQ(asked[0].fieldValue, "644");
    EXPECT_EQ(asked[1].fieldValue, "8");
    EXPECT_EQ(asked[1].refusal, "Los permisos se escriben en octal, con cifras del 0 al 7 (hasta 7777).");
}

TEST_F(RemoteFileActionsTest, DeleteRemovesAFolderWithItsContentButALinkAsALink)
{
    server().addFolder("/www/css/fonts");
    server().addFile("/www/css/fonts/a.woff", "x");
    // The link points to a folder with content, so a delete that followed it would take the font
    // file along, and the check on "a.woff" would catch that.
    server().addLink("/www/enlace", "/www/css");
    // These entries were added after "/www" was listed; without the refresh there is no row for
    // the link, and the dereference below would have nothing to point to.
    browser.refresh(row("/www"));
    settle();

    // The index follows the button list checked below: 0 is "Eliminar" and 1 is "Cancelar".
    press(0);
    browser.remove(*row("/www/enlace"));
    ASSERT_TRUE(waitUntil([&] { return !row("/www/enlace"); }));
    // A link to a folder is asked about in the words used for a folder, although only the link
    // itself goes.
    EXPECT_EQ(asked.back().title, "¿Eliminar del servidor la carpeta «" + TestSupport::named("enlace") + "» y todo su contenido?");
    EXPECT_EQ(asked.back().buttons, (QStringList{"Eliminar", "Cancelar"}));
    EXPECT_EQ(asked.back().style, Alerts::Style::critical);
    EXPECT_TRUE(exists("/www/css/fonts/a.woff"));

    press(1);
    browser.remove(*row("/www/css"));
    // A cancelled delete gives nothing to wait for, so the settle leaves time for a wrong removal
    // to show.
    settle();
    EXPECT_TRUE(exists("/www/css"));

    press(0);
    browser.remove(*row("/www/css"));
    ASSERT_TRUE(waitUntil([&] { return !row("/www/css"); }));
    EXPECT_FALSE(exists("/www/css"));
    EXPECT_TRUE(alerts().empty());
}

TEST_F(RemoteFileActionsTest, AFailedActionShowsOneAlertOrAsksForTheNameAgainAndReloadsNothing)
{
    // A client that refuses every change.
    manager.disconnect(site.id);
    // The factory is used for the next connection, so the site is disconnected first; otherwise
    // the writable client would go on being used. The new client shares the same file tree, so the
    // rows already shown stay valid, and its second argument makes it refuse changes.
    manager.setClientFactory([this](const RemoteSite &, const std::optional<QString> &) {
        return std::make_shared<MemoryFileSystem>(server().tree(), true);
    });
    // An action that took a name asks for it again with the reason instead (then cancelled).
    const struct {
        std::function<void()> act;
        QString title;
        bool asksAgain;
    } cases[] = {
        {[&] { type("x"); press(1); browser.newFolder(nullptr); }, "Nueva carpeta", true},
        {[&] { browser.duplicate(*row("/www/index.php")); }, "No se pudo duplicar", false},
        {[&] { type("700"); browser.chmod(*row("/www/index.php")); }, "No se pudo cambiar los permisos", false},
        {[&] { press(0); browser.remove(*row("/www/index.php")); }, "No se pudo eliminar", false},
        {[&] { type("otro.php"); press(1); browser.rename(*row("/www/index.php")); }, "Renombrar", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        asked.clear();
        c.act();
        // For these the failure shows in the repeated question under the same title as the first,
        // and no alert may come as well.
        if (c.asksAgain) {
            ASSERT_TRUE(waitUntil([&] { return asked.size() >= 2; }));
            settle();
            EXPECT_TRUE(alerts().empty());
            ASSERT_EQ(asked.size(), size_t(2));
            EXPECT_EQ(asked[1].title, c.title);
            EXPECT_TRUE(asked[1].refusal.startsWith("Permiso denegado"));
            continue;
        }
        waitForAlert(1);
        ASSERT_EQ(alerts().size(), size_t(1));
        EXPECT_EQ(alerts()[0].title, c.title);
        // Only the start is compared, because the path that follows in the message differs from
        // one action to the next.
        EXPECT_TRUE(alerts()[0].message.startsWith("Permiso denegado"));
    }
    // Duplicate, chmod, remove and rename were all refused, so the file must still be there under
    // its old name.
    EXPECT_TRUE(exists("/www/index.php"));
}

TEST_F(RemoteFileActionsTest, WebAddressesStripTheBaseFolderAtAPathBoundary)
{
    // With base "/var/www" the path "/var/www/blog/index.php" leaves "/blog/index.php".
    // "/var/www2" begins with the same characters but does not end at a slash, so nothing is cut
    // and the whole path is kept. Slashes at the end of either setting make no difference, a path
    // equal to the base gives the site's front page, and a folder in the web address is kept. The
    // ñ is encoded from its UTF-8 bytes, C3 B1.
    const struct {
        QString web;
        QString base;
        QString path;
        QString url;
    } cases[] = {
        {"https://ejemplo.com/", "/var/www", "/var/www/blog/index.php", "https://ejemplo.com/blog/index.php"},
        {"https://ejemplo.com", "/var/www/", "/var/www/mi archivo.html", "https://ejemplo.com/mi%20archivo.html"},
        {"https://ejemplo.com", "/var/www", "/var/www2/x.html", "https://ejemplo.com/var/www2/x.html"},
        {"https://ejemplo.com", "/var/www", "/var/www", "https://ejemplo.com/"},
        {"https://ejemplo.com/sub", "/", "/a/ñ.php", "https://ejemplo.com/sub/a/%C3%B1.php"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const auto url = RemoteBrowser::webAddress(c.web, c.base, c.path);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->toString(QUrl::FullyEncoded), c.url);
    }
    EXPECT_FALSE(RemoteBrowser::webAddress("no es una dirección", "/", "/a"));

    // Opened through the desktop, recorded here; nothing without a web address.
    std::vector<QUrl> opened;
    // The opener is global and this one writes to a local vector, so it has to be reset before the
    // test ends.
    UrlOpener::setOpener([&](const QUrl &url) {
        opened.push_back(url);
        return true;
    });
    // The site has no web address at this point, so this call must open nothing. Just one address
    // is expected at the end, the one from the second call.
    browser.openInBrowser(*row("/www/index.php"));
    site.webURL = "https://ejemplo.com/";
    // The browser takes the site's settings from the store; changing the local copy alone would
    // have no effect.
    sites.save(site);
    browser.openInBrowser(*row("/www/index.php"));
    UrlOpener::setOpener(nullptr);
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl("https://ejemplo.com/www/index.php")});
}

TEST_F(RemoteFileActionsTest, UploadsGoIntoTheChosenFolderAndReloadIt)
{
    QTemporaryDir local;
    QDir(local.path()).mkpath("tema/img");
    // Each file holds its own relative path as content, so a later read shows which file arrived
    // where.
    for (const char *name : {"a.txt", "tema/estilo.css", "tema/img/logo.svg"}) {
        QFile file(local.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    TestSupport::ScriptedPanels panels;
    panels.openAnswer = {local.filePath("a.txt"), local.filePath("tema")};
    // The row is a file, so the upload goes to the folder that holds it, "/www".
    browser.uploadFiles(row("/www/index.php"));
    ASSERT_EQ(panels.opened.size(), size_t(1));
    EXPECT_EQ(panels.opened[0].acceptLabel, "Subir");
    EXPECT_EQ(panels.opened[0].message, "Elegí archivos o carpetas para subir a " + TestSupport::named("/www"));
    ASSERT_TRUE(waitForRow("/www/a.txt"));
    ASSERT_TRUE(waitForRow("/www/tema"));
    // A folder's files go up on several connections, in any order: wait for each.
    ASSERT_TRUE(waitUntil([&] { return exists("/www/tema/img/logo.svg") && exists("/www/tema/estilo.css"); }));
    EXPECT_EQ(contents("/www/tema/estilo.css"), "tema/estilo.css");

    // Into a folder that is not a row: the root is listed again.
    panels.openAnswer = {local.filePath("a.txt")};
    // Nothing told the tree about this folder, so its row can only come from listing the root
    // again after the upload.
    server().addFolder("/oculta");
    browser.upload({local.filePath("a.txt")}, nullptr, site);
    ASSERT_TRUE(waitUntil([&] { return exists("/a.txt"); }));
    ASSERT_TRUE(waitForRow("/oculta"));
}

TEST_F(RemoteFileActionsTest, AnUploadAsksAboutAServerFileOnlyWhenItIsNotWhatTheTreeShowed)
{
    // What the tree lists of the folder is what the user saw there: a file still as listed is
    // replaced; one changed on the server since is asked about (here: kept as it is). A name with
    // a line feed stays on its line in the question.
    for (const QString &name : {QStringLiteral("index.php"), QStringLiteral("nombre\nSe subió bien.php")}) {
        SCOPED_TRACE(name.toStdString());
        asked.clear();
        QTemporaryDir local;
        QFile file(local.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?php echo 2;");
        file.close();
        // Starts one upload and waits until it is over. The newest transfer is at the front, but
        // it may not be there yet right after the call, so the count must grow before the state of
        // the front one is read; otherwise the previous, finished transfer would pass for this
        // one.
        const auto uploaded = [&] {
            const size_t before = manager.transfers().size();
            browser.upload({local.filePath(name)}, row("/www"), site);
            return waitUntil([&] {
                return manager.transfers().size() > before && manager.transfers().front()->state() != Transfer::State::running;
            });
        };
        // In this first round "index.php" is still as the tree listed it, and the other name is
        // new to the server. Neither case needs a question.
        ASSERT_TRUE(uploaded());
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(contents("/www/" + name), "<?php echo 2;");
        // Lets the reload that follows the upload end, so the tree holds the uploaded version as
        // the one the user saw.
        settle();

        // Changes the file behind the tree's back, from 13 bytes to 21, with no refresh. The tree
        // still shows the uploaded version, and that difference is what brings the question.
        server().addFile("/www/" + name, "<?php echo 'de otro';");
        press(2); // the server's kept
        ASSERT_TRUE(uploaded());
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "«" + TestSupport::named(name) + "» ya está en " + TestSupport::named("web") + " y no es el que viste allí");
        EXPECT_EQ(asked[0].buttons, (QStringList{"Conservar ambos", "Reemplazar", "Conservar el del servidor"}));
        // Put in unchanged, the second name would break the question in two and leave a line that
        // reads like a report of success. Each line is checked as the user would see it, after
        // LiteralText::message.
        for (const QString &line : (LiteralText::message(asked[0].title) + '\n' + LiteralText::message(asked[0].message)).split('\n'))
            EXPECT_FALSE(line.startsWith("Se subió")) << line.toStdString();
        EXPECT_EQ(contents("/www/" + name), "<?php echo 'de otro';");
    }
}

TEST_F(RemoteFileActionsTest, DownloadBringsAFolderWithItsContent)
{
    // The "css" folder is closed and was never listed, so the download has to find this file on
    // the server; the rows alone do not lead to it.
    server().addFile("/www/css/site.css", "body{}");
    QTemporaryDir local;
    TestSupport::ScriptedPanels panels;
    panels.openAnswer = {local.path()};
    browser.download(*row("/www"));
    ASSERT_EQ(panels.opened.size(), size_t(1));
    EXPECT_EQ(panels.opened[0].acceptLabel, "Descargar aquí");
    // The panel must offer folders only, as what is chosen is the place where "www" is created.
    EXPECT_FALSE(panels.opened[0].files);
    // The files of a folder arrive in any order: wait for both.
    ASSERT_TRUE(waitUntil([&] {
        return QFile::exists(local.filePath("www/css/site.css")) && QFile::exists(local.filePath("www/index.php"));
    }));
    QFile file(local.filePath("www/index.php"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "<?php echo 1;");
}

}
