/*
 * Drives the GitHub client against a local HTTP server whose `handler` the tests replace, then
 * checks the requests it recorded, the answers and the state left in the client. Low-level cases
 * go through `call`, which gives back an answer with its data or an error; account cases go
 * through `signIn` and `load`, which change the login, name, repository list and error held by
 * `gh`. The checks on addresses and repository JSON send no request. The token, the endpoints and
 * the answer limit are reached statically and not through `gh`, so a test sets them before the
 * calls that depend on them.
 */
#include "GitHubFixture.h"

#include <QJsonObject>

using namespace GitTesting;

using GitHubTest = GitHubFixture;

TEST_F(GitHubTest, RequestsCarryTheHeadersAndCompactJson)
{
    // The client takes the token from the keychain at call time; without one the call would end in
    // an error and the server would record nothing.
    Keychain::set(QStringLiteral("ghp_secreto"), GitHub::tokenAccount);
    server.handler = [](const HttpRequest &) { return HttpResponse{201, "{}"}; };
    const GitHub::Answer answer = call("/gists", "POST", QJsonObject{{"public", false}});
    EXPECT_FALSE(answer.error);
    // Stops the test here if nothing arrived, since the next line takes element 0.
    ASSERT_EQ(server.requests.size(), 1);
    const HttpRequest &r = server.requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/gists");
    EXPECT_EQ(r.body, R"({"public":false})");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    // Headers are gathered in the order received, so the comparison below fixes their order as
    // well as their values, and one sent twice would appear twice. Headers added by the network
    // layer, such as Host, are left out.
    QList<QByteArray> ours;
    for (const auto &[key, value] : r.headers)
        if (QList<QByteArray>{"Authorization", "Accept", "X-GitHub-Api-Version", "User-Agent"}.contains(key))
            ours << key + ": " + value;
    EXPECT_EQ(ours, (QList<QByteArray>{"Authorization: Bearer ghp_secreto", "Accept: application/vnd.github+json",
                                       "X-GitHub-Api-Version: 2022-11-28", "User-Agent: ZudeZAR"}));
}

TEST_F(GitHubTest, FailuresBecomeOneMessage)
{
    // Has to come before the token is stored: the missing token is noticed before anything is
    // sent.
    EXPECT_EQ(call("/user").error, QStringLiteral("Falta el token de GitHub"));
    EXPECT_TRUE(server.requests.isEmpty());

    Keychain::set(QStringLiteral("ghp_secreto"), GitHub::tokenAccount);
    struct Case {
        HttpResponse response;
        const char *message;
    };
    // The rows show how the message is chosen. A 401 has its own text whatever the body says, so
    // "Bad credentials" is not shown. Otherwise a string `message` from the JSON follows "GitHub:
    // ". When the body is HTML, or `message` is a number, the status stands in, as in "GitHub:
    // HTTP 502".
    const Case cases[] = {
        {{401, R"({"message":"Bad credentials"})"}, "El token de GitHub no es válido o expiró."},
        {{404, R"({"message":"Not Found"})"}, "GitHub: Not Found"},
        {{502, "<html>Bad gateway</html>", {{"Content-Type", "text/html"}}}, "GitHub: HTTP 502"},
        {{422, R"({"message":7})"}, "GitHub: HTTP 422"},
    };
    for (const Case &c : cases) {
        server.handler = [&](const HttpRequest &) { return c.response; };
        EXPECT_EQ(call("/user").error, QString::fromUtf8(c.message)) << c.response.status;
    }

    // A redirect to another origin is not followed: the token stays on this one.
    server.requests.clear();
    // The redirect leads back to this same server under the name `localhost`, so a client that
    // followed it would leave `/leak` among the recorded requests.
    server.handler = [this](const HttpRequest &r) -> HttpResponse {
        if (r.target == "/user")
            return {302, {}, {{"Location", "http://localhost:" + QByteArray::number(server.port()) + "/leak"}}};
        return {200, "{}"};
    };
    EXPECT_TRUE(call("/user").error.has_value());
    for (const HttpRequest &r : server.requests)
        EXPECT_NE(r.target, "/leak");

    // A closed port.
    QTcpServer closed;
    // Port 0 lets the system pick a free port; once the listener closes, nothing answers there and
    // the connection fails.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    // Read before closing, because a QTcpServer that is not listening reports port 0.
    const quint16 port = closed.serverPort();
    closed.close();
    // Later calls no longer reach the test server, so this case comes last.
    ASSERT_TRUE(GitHub::setEndpoints(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), "github.com"));
    EXPECT_EQ(call("/user").error, QStringLiteral("No se pudo conectar con GitHub. Revisá tu conexión a internet."));
}

TEST_F(GitHubTest, EndpointsAreHttpsOrLoopback)
{
    struct Case {
        const char *api;
        const char *host;
        bool taken;
    };
    const Case cases[] = {
        {"https://api.github.com", "github.com", true},
        {"https://ghe.example/api/v3", "ghe.example", true},
        {"http://127.0.0.1:8080", "github.com", true},
        {"http://[::1]:8080", "github.com", true},
        {"http://localhost:8080", "github.com", true},
        {"http://api.github.com", "github.com", false},
        {"http://10.0.0.1", "github.com", false},
        {"ftp://127.0.0.1", "github.com", false},
        {"https://api.github.com", "", false},
        {"https://api.github.com", "github.com/evil", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GitHub::setEndpoints(QUrl(c.api), c.host), c.taken) << c.api << " " << c.host;
}

TEST_F(GitHubTest, SignInTrimsChecksAndFailsSignedOut)
{
    serveAccount(3);
    // The space and the line feed are removed before the token is used, so the header and the
    // keychain both hold the trimmed text.
    EXPECT_TRUE(signIn(" ghp_token\n"));
    EXPECT_EQ(server.requests.at(0).header("Authorization"), "Bearer ghp_token");
    EXPECT_EQ(Keychain::get(GitHub::tokenAccount), QStringLiteral("ghp_token"));
    EXPECT_EQ(gh->login(), QStringLiteral("ana"));
    EXPECT_EQ(gh->name(), QStringLiteral("Ana Prueba"));
    EXPECT_EQ(store.string(GitHub::loginKey).value_or(QString()), QStringLiteral("ana"));
    EXPECT_TRUE(gh->hasToken());
    EXPECT_EQ(gh->repos().size(), 3u);
    EXPECT_FALSE(gh->loading());

    // Blank: nothing stored, nothing sent.
    server.requests.clear();
    // A blank token is not ignored: it also ends the session opened above, so the login and the
    // token of "ana" are gone although no request was made.
    EXPECT_FALSE(signIn(" \n\t"));
    EXPECT_EQ(gh->error(), QStringLiteral("Falta el token de GitHub"));
    EXPECT_FALSE(gh->login());
    EXPECT_FALSE(gh->hasToken());
    EXPECT_TRUE(server.requests.isEmpty());

    // An array: signed in without a login, the stored login removed, the list loaded.
    store.set(GitHub::loginKey, "viejo");
    // `/user` answers 200 with JSON that is not an object, and other targets get two repositories.
    // The sign-in therefore succeeds without a login, and the "viejo" stored just above makes the
    // removal of the old value visible.
    server.handler = [](const HttpRequest &r) -> HttpResponse {
        return {200, r.target == "/user" ? QByteArray("[1,2]") : page(0, 2)};
    };
    EXPECT_TRUE(signIn("ghp_otro_token_valido"));
    EXPECT_FALSE(gh->login());
    EXPECT_FALSE(gh->name());
    EXPECT_FALSE(store.hasStoredValue(GitHub::loginKey));
    EXPECT_EQ(gh->repos().size(), 2u);

    // Refused: the token goes, the error shows.
    server.handler = [](const HttpRequest &) { return HttpResponse{401, R"({"message":"Bad credentials"})"}; };
    EXPECT_FALSE(signIn("ghp_expirado_expirado"));
    EXPECT_EQ(gh->error(), QStringLiteral("El token de GitHub no es válido o expiró."));
    EXPECT_FALSE(gh->hasToken());
    // Polled, because the keychain entry may go a little later than `hasToken` turns false.
    ASSERT_TRUE(waitUntil([] { return !Keychain::get(GitHub::tokenAccount); }));
}

TEST_F(GitHubTest, WithoutAKeyringTheTokenServesThisSessionAndTheUserIsTold)
{
    serveAccount(1);
    // Stays in force to the end of the test, so the token of the last call can't come from the
    // system keyring.
    TestSupport::WithoutKeyring none;
    TestSupport::ScriptedAlerts alerts;
    // The reply is prepared first, because the alert comes up while the sign-in runs.
    alerts.answer(0);
    EXPECT_TRUE(signIn("ghp_token"));
    ASSERT_EQ(alerts.asked().size(), 1u);
    EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("El llavero del sistema no está disponible"));
    EXPECT_EQ(alerts.asked()[0].message, QStringLiteral("El token de GitHub se guardó solo para esta sesión."));
    EXPECT_EQ(call("/user").error, std::nullopt) << "the next call has the token";
    EXPECT_EQ(server.requests.last().header("Authorization"), "Bearer ghp_token");
}

TEST_F(GitHubTest, RepositoriesComeInPagesOfAHundredUpToFive)
{
    struct Case {
        int total;
        int requests;
        std::size_t listed;
    };
    // A full page doesn't tell whether more follow, so 100 repositories take a second request that
    // comes back empty. 650 would fill seven pages, but loading stops after five with 500 listed.
    // With none, the first page is already short and ends the load.
    for (const Case c : {Case{100, 2, 100}, Case{650, 5, 500}, Case{0, 1, 0}}) {
        serveAccount(c.total);
        Keychain::set(QStringLiteral("ghp_token"), GitHub::tokenAccount);
        // Drops the requests of earlier rounds, so the count below belongs to this load alone.
        server.requests.clear();
        load();
        EXPECT_EQ(server.requests.size(), c.requests) << c.total;
        EXPECT_EQ(gh->repos().size(), c.listed) << c.total;
        // An empty vector has no front or back. For the others the ids run from 0, so a last id of
        // 499 for the 650 case shows that the pages were joined in order.
        if (!gh->repos().empty()) {
            EXPECT_EQ(gh->repos().front().id, 0);
            EXPECT_EQ(gh->repos().back().id, qint64(c.listed) - 1);
        }
    }
    // The requests still held are those of the last case, the empty account, whose single request
    // is for page 1.
    EXPECT_EQ(server.requests.at(0).target, "/user/repos?per_page=100&sort=updated&page=1");

    // A bad second page keeps the list held and tells why.
    serveAccount(150);
    load();
    // A copy, so the comparison below is with the list as it was before the failing load.
    const auto held = gh->repos();
    // The first page decodes well and the second holds an object with only an `id`. The list must
    // stay at its 150 entries and not shrink to the 100 just received: pages replace the list only
    // once all of them have decoded.
    server.handler = [](const HttpRequest &r) -> HttpResponse {
        if (r.target.endsWith("page=1"))
            return {200, page(0, 100)};
        return {200, "[{\"id\":1}]"};
    };
    load();
    EXPECT_EQ(gh->repos(), held);
    // Either field may be named, since which missing one is noticed first is not fixed.
    EXPECT_TRUE(gh->error()->contains("clone_url") || gh->error()->contains("full_name"));
    EXPECT_FALSE(gh->loading());

    // A 401 keeps the token and the login.
    server.handler = [](const HttpRequest &) { return HttpResponse{401, "{}"}; };
    // A refused sign-in removes the token; a refused load only reports the error.
    load();
    EXPECT_EQ(gh->error(), QStringLiteral("El token de GitHub no es válido o expiró."));
    EXPECT_EQ(Keychain::get(GitHub::tokenAccount), QStringLiteral("ghp_token"));
}

TEST_F(GitHubTest, ALoadEndingAfterSignOutChangesNothing)
{
    serveAccount(3);
    ASSERT_TRUE(signIn("ghp_token_token_token"));
    // The answer is on its way when the user signs out.
    server.handler = [this](const HttpRequest &) {
        // Signing out inside the handler puts it after the request has left and before its answer
        // arrives. The five repositories then reach a client that is signed out and must be
        // dropped.
        gh->signOut();
        return HttpResponse{200, page(10, 5)};
    };
    load();
    EXPECT_TRUE(gh->repos().empty());
    EXPECT_FALSE(gh->login());
    EXPECT_FALSE(gh->error());
    // The abandoned load still has to clear this flag, or the client would look busy for good.
    EXPECT_FALSE(gh->loading());

    // Signed out, a load sends nothing.
    server.requests.clear();
    load();
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_FALSE(gh->loading());
}

TEST_F(GitHubTest, RepositoryObjectsDecodeStrictly)
{
    const QByteArray good = repoJson(7);
    // The result holds either a repository or a QString with the reason. The kind is asserted
    // first because `std::get` throws on the wrong one.
    auto one = GitHubRepo::decodeOne(good);
    ASSERT_TRUE(std::holds_alternative<GitHubRepo>(one));
    const GitHubRepo repo = std::get<GitHubRepo>(one);
    EXPECT_EQ(repo.id, 7);
    EXPECT_FALSE(repo.private_);
    // These two may be without a value and the object is still accepted.
    EXPECT_FALSE(repo.description);
    EXPECT_FALSE(repo.language);

    // In order: `id` missing, a string, a fraction; `private` a number; `clone_url` missing;
    // `language` present with the wrong type, which spoils the object although the field is
    // optional; then an array and text that is not JSON.
    const char *bad[] = {
        R"({"full_name":"a/b","name":"b","private":true,"clone_url":"c","ssh_url":"s","html_url":"h"})",
        R"({"id":"7","full_name":"a/b","name":"b","private":true,"clone_url":"c","ssh_url":"s","html_url":"h"})",
        R"({"id":7.5,"full_name":"a/b","name":"b","private":true,"clone_url":"c","ssh_url":"s","html_url":"h"})",
        R"({"id":7,"full_name":"a/b","name":"b","private":1,"clone_url":"c","ssh_url":"s","html_url":"h"})",
        R"({"id":7,"full_name":"a/b","name":"b","private":true,"ssh_url":"s","html_url":"h"})",
        R"({"id":7,"full_name":"a/b","name":"b","private":true,"clone_url":"c","ssh_url":"s","html_url":"h","language":3})",
        R"([])",
        R"(<html>)",
    };
    for (const char *json : bad)
        EXPECT_TRUE(std::holds_alternative<QString>(GitHubRepo::decodeOne(json))) << json;
    // One bad element refuses the whole list, even after a good one.
    EXPECT_TRUE(std::holds_alternative<QString>(GitHubRepo::decodeList("[" + good + ",{\"id\":1}]")));
}

TEST_F(GitHubTest, CredentialsGoOnlyToHttpsOnTheWebHost)
{
    struct Case {
        const char *url;
        std::optional<QString> address;
    };
    const Case cases[] = {
        {"https://github.com/ana/r.git", QStringLiteral("https://github.com")},
        {"https://GitHub.com/ana/r.git", QStringLiteral("https://GitHub.com")},
        {"https://ana@github.com/ana/r.git", QStringLiteral("https://github.com")},
        {"https://github.com:443/ana/r.git", QStringLiteral("https://github.com:443")},
        {"https://github.com", QStringLiteral("https://github.com")},
        {"https://github.com.evil.example/ana/r.git", std::nullopt},
        {"https://evil.example/github.com/r.git", std::nullopt},
        {"https://evil.example/?github.com", std::nullopt},
        {"https://github.com@evil.example/r.git", std::nullopt},
        {"https://ana:pw@github.com/r.git", std::nullopt},
        {"https://github.com:8443/r.git", std::nullopt},
        {"http://github.com/ana/r.git", std::nullopt},
        {"git@github.com:ana/r.git", std::nullopt},
        {"ssh://git@github.com/ana/r.git", std::nullopt},
        {"/srv/github.com/r.git", std::nullopt},
        {" https://github.com/r.git", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GitHub::credentialAddress(c.url, "github.com"), c.address) << c.url;

    EXPECT_TRUE(gh->credentialEnvironment("https://github.com/ana/r.git").isEmpty()); // no token
    Keychain::set(QStringLiteral("ghp_token"), GitHub::tokenAccount);
    // The address handed on is the one without the path, so `/ana/r.git` does not appear in it.
    EXPECT_EQ(gh->credentialEnvironment("https://github.com/ana/r.git"),
              (QMap<QString, QString>{{"ZUDEZAR_ASKPASS_USER", "x-access-token"},
                                      {"ZUDEZAR_ASKPASS_SECRET", "ghp_token"},
                                      {"ZUDEZAR_ASKPASS_URL", "https://github.com"}}));
    // A token is stored by now, so the empty result comes from the host alone.
    EXPECT_TRUE(gh->credentialEnvironment("https://github.com.evil.example/r.git").isEmpty());
}

TEST_F(GitHubTest, AnAnswerPastTheLimitIsDroppedWithAMessage)
{
    Keychain::set(QStringLiteral("ghp_secreto"), GitHub::tokenAccount);
    GitHub::setAnswerLimit(qint64(1) << 20);
    // Exactly the limit of 1,048,576 bytes: 1,048,574 spaces and two brackets, still a valid empty
    // array. The two spaces added in the handler below bring it to 1,048,578.
    const QByteArray within = "[" + QByteArray((qint64(1) << 20) - 2, ' ') + "]";
    // The limit holds for error answers too, and its message takes the place of the one for the
    // 404.
    for (const int status : {200, 404}) {
        SCOPED_TRACE(status);
        server.handler = [&](const HttpRequest &) { return HttpResponse{status, within + "  "}; };
        const GitHub::Answer past = call("/user/repos");
        EXPECT_EQ(past.error, QStringLiteral("La respuesta de GitHub pasó de 1 MiB y se descartó. Probá de nuevo más tarde."));
        EXPECT_TRUE(past.data.isEmpty());
    }
    server.handler = [&](const HttpRequest &) { return HttpResponse{200, within}; };
    const GitHub::Answer whole = call("/user/repos");
    EXPECT_FALSE(whole.error);
    // The limit is inclusive: an answer of exactly that size arrives whole.
    EXPECT_EQ(whole.data.size(), within.size());
    // The limit is static and would otherwise stay lowered for later tests.
    GitHub::setAnswerLimit(GitHub::defaultAnswerLimit);
}

TEST_F(GitHubTest, OnlyTheWebHostsOwnAddressesAreCloneAddresses)
{
    const struct {
        const char *address;
        bool taken;
    } cases[] = {
        {"https://github.com/ana/r.git", true},
        {"https://GitHub.com/ana/r-2_x.y.git", true},
        {"git@github.com:ana/r.git", true},
        {"https://github.com/", false},
        {"http://github.com/ana/r.git", false},
        {"https://github.com:8443/ana/r.git", false},
        {"https://ana@github.com/ana/r.git", false},
        {"https://github.com.evil.example/ana/r.git", false},
        {"https://githubXcom/ana/r.git", false},
        {"https://evil.example/github.com/r.git", false},
        {"git@github.com:-oProxyCommand=x", false},
        {"git@github.com:/etc/passwd", false},
        {"ssh://git@github.com/ana/r.git", false},
        {"file:///home/ana/r.git", false},
        {"/home/ana/r.git", false},
        {"ext::sh -c touch% /tmp/x", false},
        {"-f", false},
        {"https://github.com/ana/r.git\n", false},
        {"https://github.com/ana/r .git", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GitHub::isCloneAddress(QString::fromUtf8(c.address)), c.taken) << c.address;

    // The accepted host follows the endpoints: with `ghe.example` set, github.com is refused.
    ASSERT_TRUE(GitHub::setEndpoints(QUrl(QString::fromLatin1(server.origin())), "ghe.example"));
    EXPECT_TRUE(GitHub::isCloneAddress("https://ghe.example/ana/r.git"));
    EXPECT_FALSE(GitHub::isCloneAddress("https://github.com/ana/r.git"));
}
