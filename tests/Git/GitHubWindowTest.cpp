/*
 * Runs the GitHub windows and the views inside them as real widgets, against the local HTTP
 * server, with recorders for opened URLs and folder panels. A click goes through the client to the
 * server's handler, and the answer comes back through the event loop, so the tests check the
 * immediate state first and wait for the rest. `GitHubWindow` holds one current window in a static
 * slot that outlives a test, which is why the fixture empties it. Tests of the signed-in forms
 * store a token, build a second client and wait for its `hasToken` before making a view.
 */
#include "GitHubFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "Views/Shared/BusySpinner.h"
#include "Views/Git/CloneView.h"
#include "Views/Git/GistView.h"
#include "Views/Git/GitHubAccountView.h"
#include "Views/Git/GitHubWindow.h"
#include "Views/Git/PublishView.h"
#include "Views/Git/RepoList.h"
#include "support/ScriptedPanels.h"

using namespace GitTesting;

namespace {

class GitHubWindows : public GitHubFixture
{
protected:
    // Runs before the base fixture's destructor, so the views go while the client and workspace
    // they refer to still exist. Closing only hides the window and leaves it in the slot, hence
    // the explicit delete; deleting null is harmless. Flushing then runs deletions left to the
    // event loop.
    ~GitHubWindows() override
    {
        GitHubWindow::closeCurrent();
        delete GitHubWindow::current();
        TestSupport::flushEvents();
    }
};

}

TEST_F(GitHubWindows, OneWindowAtATimeAndAClosedOneStaysInTheSlot)
{
    QWidget *first = GitHubWindow::present("Uno", QSize(300, 200), new QLabel("a"));
    // Becomes null when the widget is destroyed, which a plain pointer could not tell.
    QPointer<QWidget> firstAlive(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isWindow());
    EXPECT_FALSE(first->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Uno"));
    EXPECT_EQ(first->size(), QSize(300, 200));

    QWidget *second = GitHubWindow::present("Dos", QSize(400, 300), new QLabel("b"));
    EXPECT_EQ(GitHubWindow::current(), second);
    // The replaced window may be deleted through the event loop, so its events run before the
    // check.
    TestSupport::flushEvents();
    EXPECT_TRUE(firstAlive.isNull());

    GitHubWindow::closeCurrent();
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(GitHubWindow::current(), second);
    // Closing a window that is no longer in the slot does nothing to the one that is.
    QWidget *third = GitHubWindow::present("Tres", QSize(100, 100), new QLabel("c"));
    GitHubWindow::close(second);
    EXPECT_TRUE(third->isVisible());
}

TEST_F(GitHubWindows, AccountViewSignsInAndOut)
{
    GitHubAccountView view(*gh);
    EXPECT_FALSE(view.signedIn());
    EXPECT_EQ(view.tokenField()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(view.tokenField()->placeholderText(), QStringLiteral("ghp_…  o  github_pat_…"));
    // The length counts the text as typed, spaces included: 18 letters and one space make 19 and
    // leave the button off, a second space makes 20 and turns it on.
    view.tokenField()->setText(QString(18, u'x') + u' ');
    EXPECT_FALSE(view.connectButton()->isEnabled());
    view.tokenField()->setText(QString(18, u'x') + QStringLiteral("  "));
    EXPECT_TRUE(view.connectButton()->isEnabled());

    {
        TestSupport::RecordedUrls urls;
        // Emitted directly, as a click on the link would do. "token" is only the link's name; the
        // view turns it into the full address.
        Q_EMIT view.tokenLink()->linkActivated("token");
        EXPECT_EQ(urls.urls(), (QList<QUrl>{QUrl("https://github.com/settings/tokens/new?scopes=repo,gist,read:user&"
                                                 "description=ZudeZAR")}));
    }

    // Refused: stays signed out with the error under the field and the token kept.
    server.handler = [](const HttpRequest &) { return HttpResponse{401, "{}"}; };
    view.connectButton()->click();
    // The click returns before the answer arrives, so the busy state can be seen here; the button
    // coming back on marks the end of the attempt.
    EXPECT_FALSE(view.connectButton()->isEnabled());
    // The view is never shown, so `isVisible` would be false for its children in any case;
    // `isHidden` tells whether the spinner itself was hidden.
    EXPECT_FALSE(view.spinner()->isHidden());
    ASSERT_TRUE(waitUntil([&] { return view.connectButton()->isEnabled(); }));
    EXPECT_FALSE(view.signedIn());
    EXPECT_EQ(view.errorLabel()->text(), QStringLiteral("El token de GitHub no es válido o expiró."));
    EXPECT_FALSE(view.errorLabel()->isHidden());
    EXPECT_EQ(view.tokenField()->text().size(), 20);

    serveAccount(2);
    // Gives `/user` a null `name`, and two repositories for any other target.
    server.handler = [](const HttpRequest &r) -> HttpResponse {
        return {200, r.target == "/user" ? QByteArray(R"({"login":"ana","name":null})") : page(0, 2)};
    };
    view.connectButton()->click();
    ASSERT_TRUE(waitUntil([&] { return view.signedIn(); }));
    EXPECT_EQ(view.nameLabel()->text(), QStringLiteral("ana")); // no display name: the login
    EXPECT_EQ(view.loginLabel()->text(), QStringLiteral("@ana"));
    // Waited for separately, since the list comes from another request than the sign-in and may
    // arrive after `signedIn` turns true.
    ASSERT_TRUE(waitUntil([&] { return view.repoList()->shownNames().size() == 2; }));

    view.signOutButton()->click();
    // Signing out takes effect within the click, so nothing is waited for.
    EXPECT_FALSE(view.signedIn());
    EXPECT_EQ(view.tokenField()->text().size(), 20);
}

TEST_F(GitHubWindows, RepoListFiltersByNameAndLoadsOnlyWhenEmpty)
{
    GitHubRepo repo;
    repo.full_name = QStringLiteral("Owner/ABCdef");
    repo.description = QStringLiteral("abc");
    // An empty filter passes everything. Otherwise the text is looked for as typed, ignoring case:
    // "owner/" matches but " abc", with its space, does not. Accents count, so "CANCIÓN" finds
    // "Canción" and "cancion" doesn't.
    EXPECT_TRUE(RepoList::passes(repo, ""));
    EXPECT_TRUE(RepoList::passes(repo, "abc"));
    EXPECT_TRUE(RepoList::passes(repo, "owner/"));
    EXPECT_FALSE(RepoList::passes(repo, "xyz"));
    EXPECT_FALSE(RepoList::passes(repo, " abc"));
    GitHubRepo accented;
    accented.full_name = QStringLiteral("ana/Canción");
    EXPECT_TRUE(RepoList::passes(accented, "CANCIÓN"));
    EXPECT_FALSE(RepoList::passes(accented, "cancion"));

    serveAccount(3);
    Keychain::set(QStringLiteral("ghp_token"), GitHub::tokenAccount);
    {
        RepoList list("Clonar", *gh);
        // Showing the widget is what starts the load, because the client holds no repositories
        // yet.
        list.show();
        ASSERT_TRUE(waitUntil([&] { return list.shownNames().size() == 3; }));
        list.filterField()->setText("R1");
        EXPECT_EQ(list.shownNames(), QStringList{"ana/r1"});
        EXPECT_EQ(list.list()->count(), 1);
    }
    // Shown again with the list held: no request until the reload button.
    server.requests.clear();
    // A new widget on the same client: the three repositories belong to `gh`, so they outlive the
    // first list.
    RepoList again("Clonar…", *gh);
    again.show();
    // Gives an unwanted request the chance to leave; without it the check for none could pass too
    // early.
    TestSupport::flushEvents();
    EXPECT_EQ(again.shownNames().size(), 3);
    EXPECT_TRUE(server.requests.isEmpty());
    again.reloadButton()->click();
    // Three repositories fit in one page, hence one request. Waiting for the load to end also
    // leaves the client idle before the widget goes.
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1 && !gh->loading(); }));
}

TEST_F(GitHubWindows, CloneAsksForAFolderThenClosesTheWindowAndClones)
{
    const QString source = makeRepository("source", {{"a.txt", "uno\n"}});
    CloneView *view = new CloneView(*gh);
    QWidget *window = GitHubWindow::present("Clonar repositorio", QSize(600, 560), view);
    EXPECT_FALSE(view->cloneButton()->isEnabled());
    EXPECT_EQ(view->repoList(), nullptr); // no token: the connect row instead
    EXPECT_NE(view->connectButton(), nullptr);
    view->urlField()->setText(source);
    EXPECT_TRUE(view->cloneButton()->isEnabled());

    TestSupport::ScriptedPanels panels;
    // No answer has been given to the panels yet, so this one counts as cancelled and the window
    // must stay open.
    view->cloneButton()->click(); // cancelled
    ASSERT_EQ(panels.opened.size(), 1u);
    EXPECT_EQ(panels.opened[0].acceptLabel, QStringLiteral("Clonar aquí"));
    EXPECT_EQ(panels.opened[0].message, QStringLiteral("Elegí la carpeta donde crear el repositorio"));
    EXPECT_TRUE(panels.opened[0].folders);
    EXPECT_FALSE(panels.opened[0].files);
    EXPECT_TRUE(window->isVisible());

    const QString parent = path("clones");
    QDir().mkpath(parent);
    panels.openAnswer = {parent};
    std::optional<std::optional<QString>> cloned;
    CloneView::clone(source, *git); // what the button does, on the test's model
    // The window is hidden as soon as the folder is chosen, while the files are still to come.
    EXPECT_FALSE(window->isVisible());
    // The new folder takes its name from the last part of the address, here `source`.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(parent + "/source/a.txt"); }));
    // The file can appear before git has finished, so the end of the operation is awaited as well.
    ASSERT_TRUE(waitUntil([&] { return !git->busy(); }));

    // With a token the account's list shows instead of the connect row.
    Keychain::set(QStringLiteral("ghp_token"), GitHub::tokenAccount);
    // A new client, since `gh` was made before the token was stored. Its `hasToken` may turn true
    // only later, and the view decides between list and connect row when it is built.
    GitHub withToken(*git, *ws, store);
    ASSERT_TRUE(waitUntil([&] { return withToken.hasToken(); }));
    CloneView listed(withToken);
    EXPECT_NE(listed.repoList(), nullptr);
    EXPECT_EQ(listed.connectButton(), nullptr);
}

TEST_F(GitHubWindows, PublishFormDefaultsAndEndingClosesOnlyItsOwnWindow)
{
    {
        PublishView empty(*gh, *ws);
        EXPECT_EQ(empty.nameField()->text(), QString());
        EXPECT_TRUE(empty.privateToggle()->isChecked());
        EXPECT_NE(empty.connectButton(), nullptr);
        EXPECT_EQ(empty.note()->text(), QStringLiteral("Se crea el repositorio en tu cuenta, se añade como «origin» y "
                                                       "se hace el primer push de la carpeta."));
        empty.nameField()->setText(" ");
        EXPECT_FALSE(empty.publishButton()->isEnabled()); // no token
    }

    Keychain::set(QStringLiteral("ghp_token"), GitHub::tokenAccount);
    GitHub client(*git, *ws, store);
    ASSERT_TRUE(waitUntil([&] { return client.hasToken(); }));
    // A bare repository on disk plays the remote: the POST answers with its address, so the push
    // needs no outside server.
    const QString bare = path("remote.git");
    QDir().mkpath(bare);
    sh(bare, {"init", "-q", "--bare", "-b", "main"});
    const QString address = cloneAddressOf(bare);
    server.handler = [&](const HttpRequest &r) -> HttpResponse {
        return r.method == "POST" ? HttpResponse{201, repoJson(3, address)} : HttpResponse{200, "[]"};
    };
    const QString folder = path("proyecto");
    writeFile(folder + "/a.txt", "uno\n");
    // Set before the view is made, because the name field takes the folder's name, "proyecto", at
    // construction.
    ws->setProjectFolders({folder});

    auto *view = new PublishView(client, *ws);
    EXPECT_EQ(view->nameField()->text(), QStringLiteral("proyecto"));
    EXPECT_EQ(view->connectButton(), nullptr);
    EXPECT_TRUE(view->publishButton()->isEnabled());
    GitHubWindow::present("Publicar en GitHub", QSize(460, 300), view);
    TestSupport::RecordedUrls urls;
    view->publish();
    EXPECT_FALSE(view->publishButton()->isEnabled());
    EXPECT_FALSE(view->spinner()->isHidden());

    // Another GitHub window opened meanwhile survives the end of publishing.
    QWidget *other = GitHubWindow::present("Cuenta de GitHub", QSize(200, 200), new QLabel("otra"));
    // Publishing continues although its window has lost the slot. It is over when one address has
    // been opened and both the client and git are idle; the flush below then lets a late close run
    // before the other window is checked.
    ASSERT_TRUE(waitUntil([&] { return urls.urls().size() == 1 && !client.loading() && !git->busy(); }));
    TestSupport::flushEvents();
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(GitHubWindow::current(), other);
}

TEST_F(GitHubWindows, GistSendsTheSelectionOrTheWholeText)
{
    {
        GistView none(*gh, *ws);
        EXPECT_EQ(none.fileNameField()->text(), QStringLiteral("fragmento.txt"));
        EXPECT_FALSE(none.publicToggle()->isChecked());
        EXPECT_FALSE(none.createButton()->isEnabled());
    }
    Keychain::set(QStringLiteral("ghp_token"), GitHub::tokenAccount);
    GitHub client(*git, *ws, store);
    ASSERT_TRUE(waitUntil([&] { return client.hasToken(); }));

    SelectingEditor *editor = nullptr;
    // Keeps hold of the editor the workspace creates, so that the test can set its selection.
    ws->setEditorFactory([&](const std::shared_ptr<EditorDocument> &d, const QUuid &p) {
        editor = new SelectingEditor(d, p);
        return editor;
    });
    // `report.txt` is never written to disk: the gist's text comes from the document, and only the
    // file name from the path.
    auto doc = std::make_shared<EditorDocument>(QStringLiteral("uno dos tres"), DocOrigin::local(path("report.txt")),
                                                Languages::plain(), std::nullopt, std::nullopt, [](std::function<void()>) {});
    ws->add(doc);
    // Asking for the view is what makes the factory run and fills `editor`.
    ws->editorView(doc, ws->activePane());
    ASSERT_NE(editor, nullptr);

    server.handler = [](const HttpRequest &) { return HttpResponse{201, R"({"html_url":"https://gist.github.com/1"})"}; };
    TestSupport::RecordedUrls urls;
    // Offset 4 with length 3 in "uno dos tres" is "dos"; length 0 is an empty selection, for which
    // the whole text is sent.
    for (const auto &[selection, content] :
         {std::pair{TextRange(4, 3), QStringLiteral("dos")}, std::pair{TextRange(4, 0), QStringLiteral("uno dos tres")}}) {
        auto *view = new GistView(client, *ws);
        EXPECT_EQ(view->fileNameField()->text(), QStringLiteral("report.txt"));
        QWidget *window = GitHubWindow::present("Crear gist", QSize(420, 240), view);
        // Set after the view exists, so the selection has to be read at the click and not when the
        // form opens.
        editor->selection = selection;
        server.requests.clear();
        view->createButton()->click();
        // The window closes at the click, before the server has received anything.
        EXPECT_FALSE(window->isVisible());
        ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1; }));
        const QJsonObject body = QJsonDocument::fromJson(server.requests[0].body).object();
        EXPECT_EQ(body["files"]["report.txt"]["content"].toString(), content);
    }
    // One address for each gist, taken from `html_url` in the answer. The wait also keeps `client`
    // and the recorder alive until both answers have been handled.
    ASSERT_TRUE(waitUntil([&] { return urls.urls().size() == 2; }));
}
