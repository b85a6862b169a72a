/*
 * Checks publishing a project folder as a new GitHub repository, and creating gists, by their
 * effects on both sides. The loopback server shows what was asked of the API, a local bare
 * repository shows what git pushed, and recorded alerts, opened addresses, the clipboard and the
 * toast show what the user gets. The fixture installs a token and a handler that accepts the
 * creation; tests swap the handler to provoke other outcomes. Recorded requests add up within a
 * test, so the order of the cases matters where a test expects none.
 */
#include "GitHubFixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include "Platform/LiteralText.h"
#include "support/TestEnvironment.h"

using namespace GitTesting;

namespace {

class GitHubPublish : public GitHubFixture
{
protected:
    GitHubPublish()
    {
        // The base constructor has just emptied this account, so the token can only be stored from
        // here on.
        Keychain::set(QStringLiteral("ghp_token"), GitHub::tokenAccount);
        bare = path("remote.git");
        QDir().mkpath(bare);
        sh(bare, {"init", "-q", "--bare", "-b", "main"});
        // The new repository's clone address is GitHub's, which git reaches as a local bare
        // repository.
        cloneUrl = cloneAddressOf(bare);
        // The handler reads `cloneUrl` when a request arrives. Whatever is not the creating POST
        // gets an empty list, which serves the reload of repositories after a publish.
        server.handler = [this](const HttpRequest &r) -> HttpResponse {
            if (r.method == "POST" && r.target == "/user/repos")
                return {201, repoJson(42, cloneUrl)};
            return {200, "[]"};
        };
    }

    // Publishes as private with an empty description, and returns once the callback has run, which
    // the tests also expect after a cancel or a failure. A failed ASSERT in here leaves only this
    // helper, not the test that called it.
    void publish(const QString &name = QStringLiteral("proyecto"))
    {
        bool done = false;
        gh->publishCurrentProject(name, true, QString(), [&] { done = true; });
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }

    // Publishing also sends GETs for the list, so creations are counted by method.
    QList<HttpRequest> posts() const
    {
        QList<HttpRequest> found;
        for (const HttpRequest &r : server.requests)
            if (r.method == "POST")
                found << r;
        return found;
    }

    QString bare;
    QString cloneUrl;
};

}

TEST_F(GitHubPublish, APlainFolderEndsOnMainWithItsFirstCommitPushed)
{
    // The folder holds a file but no repository, so the commit, the "main" branch and the remote
    // checked below all come from the publish.
    const QString folder = path("plain");
    writeFile(folder + "/a.txt", "uno\n");
    ws->setProjectFolders({folder});
    TestSupport::RecordedUrls urls;
    publish();

    ASSERT_EQ(posts().size(), 1);
    // QJsonObject keeps its keys sorted, so the body can be compared as exact text.
    EXPECT_EQ(posts()[0].body, R"({"description":"","name":"proyecto","private":true})");
    EXPECT_EQ(QString::fromUtf8(sh(bare, {"log", "--format=%s", "main"})).trimmed(), QStringLiteral("Primer commit"));
    // "remote get-url" applies the insteadOf rule from cloneAddressOf, so a remote stored with the
    // GitHub address reads back as the local path.
    EXPECT_EQ(QString::fromUtf8(sh(folder, {"remote", "get-url", "origin"})).trimmed(), bare);
    EXPECT_EQ(git->root(), QDir(folder).canonicalPath());
    EXPECT_EQ(git->branch(), QStringLiteral("main"));
    // The page opened is "html_url", which repoJson builds from id 42, and not the clone address.
    EXPECT_EQ(urls.urls(), (QList<QUrl>{QUrl("https://github.com/ana/r42")}));
    // The list was reloaded at the end.
    EXPECT_EQ(server.requests.back().target, "/user/repos?per_page=100&sort=updated&page=1");
}

TEST_F(GitHubPublish, AnExistingOriginIsReplacedOnlyWhenTheUserAgrees)
{
    const QString root = makeRepository("repo", {{"a.txt", "uno\n"}});
    sh(root, {"remote", "add", "origin", "https://example.org/viejo.git"});
    openRepository(root);
    {
        TestSupport::ScriptedAlerts alerts;
        // Answers are button positions: 1 is «Cancelar» in the list checked below, and the 0 of
        // the second round is «Reemplazar «origin»».
        alerts.answer(1);
        publish();
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("El repositorio ya tiene un remoto «origin»"));
        EXPECT_EQ(alerts.asked()[0].message,
                  QStringLiteral("Apunta a https://example.org/viejo.git. Si seguís, se reemplaza por el repositorio "
                                 "nuevo de GitHub."));
        EXPECT_EQ(alerts.asked()[0].buttons, (QStringList{"Reemplazar «origin»", "Cancelar"}));
        EXPECT_EQ(alerts.asked()[0].style, Alerts::Style::warning);
    }
    // The question comes before the creation, so cancelling leaves neither a new repository on
    // GitHub nor a changed remote.
    EXPECT_TRUE(posts().isEmpty());
    EXPECT_EQ(QString::fromUtf8(sh(root, {"remote", "get-url", "origin"})).trimmed(),
              QStringLiteral("https://example.org/viejo.git"));

    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    TestSupport::RecordedUrls urls;
    publish();
    EXPECT_EQ(posts().size(), 1);
    EXPECT_EQ(QString::fromUtf8(sh(root, {"remote", "get-url", "origin"})).trimmed(), bare);
    // No new commit: the existing history is pushed.
    EXPECT_EQ(QString::fromUtf8(sh(bare, {"log", "--format=%s", "main"})).trimmed(), QStringLiteral("inicio"));
}

TEST_F(GitHubPublish, FailuresAreReportedAndStopOrCarryOn)
{
    {
        // No folder at all.
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0);
        publish();
        EXPECT_EQ(alerts.asked().at(0).title, QStringLiteral("Abrí una carpeta primero"));
        EXPECT_EQ(alerts.asked().at(0).message, QStringLiteral("Se publica la carpeta del proyecto."));
        // Holds only while this case runs first: the later ones send requests, and nothing clears
        // the list between them.
        EXPECT_TRUE(server.requests.isEmpty());
    }
    // Both remaining cases use this empty folder. The refused publish must leave it without
    // ".git", so the last case still starts from a plain folder.
    const QString folder = path("empty");
    QDir().mkpath(folder);
    ws->setProjectFolders({folder});
    {
        // Refused by the API: no git step runs.
        server.handler = [](const HttpRequest &) {
            return HttpResponse{422, R"({"message":"name already exists on this account"})"};
        };
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0);
        publish();
        EXPECT_EQ(alerts.asked().at(0).title, QStringLiteral("No se pudo publicar en GitHub"));
        EXPECT_EQ(alerts.asked().at(0).message, QStringLiteral("GitHub: name already exists on this account"));
        EXPECT_FALSE(QDir(folder + "/.git").exists());
    }
    {
        // Nothing to commit: the first commit fails, the push reports it, the page still opens.
        server.handler = [this](const HttpRequest &r) -> HttpResponse {
            return r.method == "POST" ? HttpResponse{201, repoJson(5, cloneUrl)} : HttpResponse{200, "[]"};
        };
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0);
        TestSupport::RecordedUrls urls;
        publish();
        // Exactly one alert: the failed first commit shows none of its own, and the user hears of
        // it through the push, which has no "main" to send.
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("Git: no se pudo enviar (push)"));
        EXPECT_EQ(urls.urls().size(), 1);
    }
}

// A clone address that is not GitHub's own is refused and shown before anything happens to the
// folder: no repository made, no remote, nothing pushed.
TEST_F(GitHubPublish, AnAddressNotOnTheWebHostIsRefusedAndShown)
{
    const QString folder = path("plain");
    writeFile(folder + "/a.txt", "uno\n");
    ws->setProjectFolders({folder});
    // Addresses that read as git options, local paths, plain http, a host that merely starts with
    // "github.com", a transport that runs a command, and one whose line break is followed by text
    // posing as a success message.
    for (const QString &address : {QStringLiteral("-f"), QStringLiteral("--mirror=push"), "file://" + bare, bare,
                                   QStringLiteral("http://github.com/ana/r.git"),
                                   QStringLiteral("https://github.com.evil.example/ana/r.git"),
                                   QStringLiteral("ext::sh -c touch% /tmp/x"),
                                   QStringLiteral("https://evil.example/a\nSe publicó bien en github.com")}) {
        SCOPED_TRACE(address.toStdString());
        server.handler = [address](const HttpRequest &r) -> HttpResponse {
            return r.method == "POST" ? HttpResponse{201, repoJson(7, address)} : HttpResponse{200, "[]"};
        };
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0);
        TestSupport::RecordedUrls urls;
        publish();
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("No se pudo publicar en GitHub"));
        EXPECT_EQ(alerts.asked()[0].message,
                  QStringLiteral("GitHub respondió una dirección para clonar que no es de github.com: «%1». No se "
                                 "usó: no se envió ni se guardó nada.")
                      .arg(TestSupport::named(address)));
        // Splits the message as LiteralText prepares it: the line break inside the last address
        // must not put "Se publicó..." at the start of a line of its own.
        for (const QString &line : LiteralText::message(alerts.asked()[0].message).split('\n'))
            EXPECT_FALSE(line.startsWith("Se publicó")) << alerts.asked()[0].message.toStdString();
        // The folder is shared by all rounds, so this also shows that the next address starts from
        // a plain folder.
        EXPECT_FALSE(QFileInfo::exists(folder + "/.git"));
        EXPECT_TRUE(urls.urls().isEmpty());
    }
    // "rev-parse --verify" exits with an error while "main" has no commit, so a status other than
    // 0 means the bare repository is still empty.
    EXPECT_NE(GitManager::runNow({"rev-parse", "--verify", "-q", "main"}, bare).status, 0) << "nothing was pushed";
}

TEST_F(GitHubPublish, GistsGoToTheClipboardTheToastAndTheBrowser)
{
    // A known text to start from: a gist that copies nothing leaves "antes" in place.
    QGuiApplication::clipboard()->setText("antes");
    server.handler = [](const HttpRequest &) { return HttpResponse{201, R"({"html_url":"https://gist.github.com/ana/1"})"}; };
    TestSupport::RecordedUrls urls;
    bool done = false;
    gh->createGist("notas.txt", "hola\n", false, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(server.requests.at(0).target, "/gists");
    EXPECT_EQ(server.requests.at(0).body, R"({"files":{"notas.txt":{"content":"hola\n"}},"public":false})");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://gist.github.com/ana/1"));
    EXPECT_EQ(ws->toast(), QStringLiteral("Gist creado — URL copiada"));
    EXPECT_EQ(urls.urls(), (QList<QUrl>{QUrl("https://gist.github.com/ana/1")}));

    // Without a text "html_url", or with one that is no web page, nothing more happens.
    struct Case {
        const char *answer;
        // Whether the clipboard is expected to change; the browser must stay closed in each case.
        bool copied;
    };
    // A missing address, a number in its place and an array instead of an object copy nothing. The
    // "file:" address is text, so it is still copied, but it is not opened.
    for (const Case c : {Case{R"({"id":"1"})", false}, Case{R"({"html_url":5})", false}, Case{"[]", false},
                         Case{R"({"html_url":"file:///etc/passwd"})", true}}) {
        QGuiApplication::clipboard()->setText("antes");
        server.handler = [&](const HttpRequest &) { return HttpResponse{201, c.answer}; };
        // Still true from the gist before; without this the wait would end before the new answer
        // arrived.
        done = false;
        gh->createGist("n.txt", "x", true, [&] { done = true; });
        ASSERT_TRUE(waitUntil([&] { return done; }));
        EXPECT_EQ(QGuiApplication::clipboard()->text() != QStringLiteral("antes"), c.copied) << c.answer;
    }
    // `urls` has recorded since the start of the test, so the 1 is the first gist's page and the
    // four cases added none.
    EXPECT_EQ(urls.urls().size(), 1);

    // Failures: the request's message, or the parser's.
    for (const HttpResponse &response : {HttpResponse{401, "{}"}, HttpResponse{201, "<html>"}}) {
        server.handler = [&](const HttpRequest &) { return response; };
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0);
        done = false;
        gh->createGist("n.txt", "x", true, [&] { done = true; });
        ASSERT_TRUE(waitUntil([&] { return done; }));
        EXPECT_EQ(alerts.asked().at(0).title, QStringLiteral("No se pudo crear el gist"));
        EXPECT_FALSE(alerts.asked().at(0).message.isEmpty());
    }
}
