/*
 * Points a GitHub client at a loopback server and turns its callback-style calls into ones a test
 * can read in sequence. The constructor empties the server, token and stored login, redirects the
 * endpoints and only then builds the client; the destructor ends the client before it puts the
 * endpoints back. Tests set `server.handler` or call serveAccount first, then use signIn, load or
 * call, which wait for the callback.
 */
#pragma once
// A GitHub client talking to the loopback stand-in, over the Git fixture's workspace and model;
// the token account is emptied before and after each test.
#include "GitFixture.h"
#include "GitHubStandIn.h"

#include <QUrlQuery>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "Git/GitHub.h"
#include "Platform/Keychain.h"

namespace GitTesting {

// The id drives the other values: 42 gives "ana/r42", private because it is even, with its page at
// ".../ana/r42". Pass `cloneUrl` to choose the address a publish receives.
inline QByteArray repoJson(qint64 id, const QString &cloneUrl = QStringLiteral("https://github.com/ana/r.git"))
{
    QJsonObject o{{"id", id},
                  {"full_name", QStringLiteral("ana/r%1").arg(id)},
                  {"name", QStringLiteral("r%1").arg(id)},
                  {"private", id % 2 == 0},
                  {"clone_url", cloneUrl},
                  {"ssh_url", "git@github.com:ana/r.git"},
                  {"html_url", QStringLiteral("https://github.com/ana/r%1").arg(id)},
                  {"description", QJsonValue::Null}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Ids run on from `from`: page(100, 2) holds 100 and 101. A count of 0 gives "[]".
inline QByteArray page(int from, int count)
{
    QByteArray out = "[";
    for (int i = 0; i < count; ++i)
        out += (i ? "," : "") + repoJson(from + i);
    return out + "]";
}

class GitHubFixture : public GitFixture
{
protected:
    GitHubFixture()
    {
        server.reset();
        Keychain::set(std::nullopt, GitHub::tokenAccount);
        store.remove(GitHub::loginKey);
        EXPECT_TRUE(GitHub::setEndpoints(QUrl(QString::fromLatin1(server.origin())), QStringLiteral("github.com")));
        gh = std::make_unique<GitHub>(*git, *ws, store);
        TestSupport::flushEvents();
    }
    ~GitHubFixture() override
    {
        gh.reset();
        Keychain::set(std::nullopt, GitHub::tokenAccount);
        server.reset();
        GitHub::setEndpoints(GitHub::defaultAPI, GitHub::defaultWebHost);
        for (const char *name : {"GIT_CONFIG_COUNT", "GIT_CONFIG_KEY_0", "GIT_CONFIG_VALUE_0"})
            qunsetenv(name);
    }

    // A clone address on the web host that git reaches as the local repository `bare`.
    QString cloneAddressOf(const QString &bare)
    {
        const QByteArray address = "https://github.com/ana/proyecto.git";
        qputenv("GIT_CONFIG_COUNT", "1");
        // git's "url.<base>.insteadOf" replaces a matching address prefix with <base>. Set through
        // the environment, it reaches child git processes without touching a config file; the
        // destructor unsets it.
        qputenv("GIT_CONFIG_KEY_0", "url." + QFile::encodeName(bare) + ".insteadOf");
        qputenv("GIT_CONFIG_VALUE_0", address);
        return QString::fromUtf8(address);
    }

    GitHub::Answer call(const QString &path, const QByteArray &method = "GET",
                        const std::optional<QJsonObject> &body = std::nullopt)
    {
        std::optional<GitHub::Answer> answer;
        gh->request(path, method, body, [&](const GitHub::Answer &a) { answer = a; });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
        // When no answer came, the expectation above has failed and the test goes on with an empty
        // Answer.
        return answer.value_or(GitHub::Answer{});
    }

    bool signIn(const QString &token)
    {
        std::optional<bool> ok;
        gh->signIn(token, [&](bool r) { ok = r; });
        EXPECT_TRUE(waitUntil([&] { return ok.has_value(); }));
        return ok.value_or(false);
    }

    void load()
    {
        bool done = false;
        gh->loadRepos([&] { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
    }

    // Answers "/user" as ana and repository pages from `total` repositories.
    void serveAccount(int total)
    {
        server.handler = [total](const HttpRequest &r) -> HttpResponse {
            if (r.target == "/user")
                return {200, R"({"login":"ana","name":"Ana Prueba"})"};
            const int number = QUrlQuery(QUrl(QString::fromLatin1(r.target)).query()).queryItemValue("page").toInt();
            // Pages hold 100 and count from 1. With a total of 250, page 3 starts at 200 and holds
            // 50; page 4 starts at 300, where the clamp turns -50 into 0 and the page is "[]".
            const int from = (number - 1) * 100;
            return {200, page(from, std::clamp(total - from, 0, 100))};
        };
    }

    GitHubStandIn &server = GitHubStandIn::shared();
    std::unique_ptr<GitHub> gh;
};

}
