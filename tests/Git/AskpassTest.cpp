// The token a network command is given goes only to git's own remote helper for https asking for
// the remote's address, through the askpass helper: never to a hook or a program git starts that
// asks in git's words, and nothing is served once git has ended.
#include "GitFixture.h"
#include "GitHttps.h"

#include "Git/GitPool.h"
#include "Git/GitServices.h"
#include "Settings/AppPaths.h"

using namespace GitTesting;

namespace {

const QMap<QString, QString> credentials{{"ZUDEZAR_ASKPASS_USER", "ana"},
                                         {"ZUDEZAR_ASKPASS_SECRET", "tok-123"},
                                         {"ZUDEZAR_ASKPASS_URL", "https://github.com"}};

QString askpass(const QString &prompt, const QMap<QString, QString> &vars)
{
    // As git's runner starts a child given credentials: here the helper itself.
    return QString::fromUtf8(GitPool::execute(AppPaths::askpass(), {prompt}, {}, {}, GitManager::environment(vars)).outData);
}

QStringList sockets()
{
    return QDir(AppPaths::support()).entryList({QStringLiteral(".askpass-*")}, QDir::System | QDir::Hidden);
}

// Whether every socket not among `before` has gone. (One in `before`, an earlier test's, may go
// meanwhile: it is not this one's.)
bool noneBut(const QStringList &before)
{
    const QStringList now = sockets();
    return std::all_of(now.begin(), now.end(), [&](const QString &name) { return before.contains(name); });
}

}

using Askpass = GitFixture;

// A child given credentials that is not git's remote helper (here the helper run directly, as a
// hook or a program would) gets nothing, whatever it asks.
TEST_F(Askpass, PromptsFromAnythingButGitsRemoteHelperGetNothing)
{
    const QString prompts[] = {
        "Password for 'https://ana@github.com': ",
        "Username for 'https://github.com': ",
        "Enter passphrase for key '/home/ana/.ssh/id_ed25519': ",
        "Are you sure you want to continue connecting (yes/no/[fingerprint])? ",
        "git@github.com's password: ",
        "Password for 'https://evil.example/x@github.com': ",
    };
    for (const QString &prompt : prompts)
        EXPECT_EQ(askpass(prompt, credentials), QString()) << prompt.toStdString();

    // Values without an address are for no prompt at all.
    QMap<QString, QString> open = credentials;
    open.remove("ZUDEZAR_ASKPASS_URL");
    EXPECT_EQ(askpass("Username: ", open), QString());
    EXPECT_EQ(askpass("Password for 'https://github.com': ", open), QString());
    EXPECT_EQ(askpass("Password: ", {}), QString());
}

// One table through the real git and an https server standing in for GitHub: whether the command
// works, what the server was sent, what hooks asking in git's words (and a "git credential fill"
// they run) got, and that the socket is gone once git has ended.
TEST_F(Askpass, TheTokenReachesOnlyGitsRemoteHelper)
{
    GitHttps &server = GitHttps::shared();
    const QString bare = server.bareRepository(QFileInfo(dir.path()).fileName());
    const QByteArray origin = server.origin();
    const QString remote = QString::fromUtf8(origin) + "/" + QFileInfo(bare).fileName();
    const QString root = makeRepository("repo", {{"a.txt", "uno\n"}});
    sh(root, {"remote", "add", "origin", remote});
    sh(root, {"config", "http.sslVerify", "false"});
    // The server's repository gets a commit, which a fetch then brings.
    sh(root, {"push", "-q", bare, "main"});
    const QString hookLog = path("hooks.log");
    const QByteArray asking = "{ printf 'socket:%s\\n' \"${ZUDEZAR_ASKPASS_SOCKET:+set}\"\n"
                              "  printf 'user:%s\\n' \"$(\"$GIT_ASKPASS\" \"Username for '" + origin + "': \")\"\n"
                              "  printf 'password:%s\\n' \"$(\"$GIT_ASKPASS\" \"Password for '" + origin + "': \")\"\n"
                              "  printf 'fill:%s\\n' \"$(printf 'protocol=https\\nhost=" + origin.mid(8) + "\\n\\n' | git credential fill 2>/dev/null)\"\n"
                              "} >> '" + QFile::encodeName(hookLog) + "'\n";
    for (const char *hook : {"reference-transaction", "pre-push"})
        writeScript(path(QStringLiteral("hooks/") + QLatin1String(hook)), asking);
    sh(root, {"config", "core.hooksPath", path("hooks")});
    openRepository(root);
    GitServices::shared().credentialEnvironment = [&](const QString &url) {
        if (!url.startsWith(QString::fromUtf8(origin) + "/"))
            return QMap<QString, QString>();
        return QMap<QString, QString>{{"ZUDEZAR_ASKPASS_USER", QString::fromUtf8(GitHttps::user())},
                                      {"ZUDEZAR_ASKPASS_SECRET", QString::fromUtf8(GitHttps::token())},
                                      {"ZUDEZAR_ASKPASS_URL", QString::fromUtf8(origin)}};
    };
    const QByteArray sent = GitHttps::user() + ':' + GitHttps::token();
    const struct {
        const char *what;
        std::function<void()> arrange;
        std::function<std::optional<bool>()> run;
        bool works;
        bool sendsTheToken; // the server gets the token (and nothing else)
        bool hooksRun;
    } cases[] = {
        {"a fetch of a public repository: nothing needs a login, a hook asks in git's words", [] {},
         [&] { return await([&](auto done) { git->fetch(done); }); }, true, false, true},
        {"a push that needs the token, a hook asking before it goes",
         [&] {
             writeFile(root + "/a.txt", "dos\n");
             sh(root, {"commit", "-q", "-am", "dos"});
             refresh();
         },
         [&] { return await([&](auto done) { git->push(done); }); }, true, true, true},
        {"a fetch whose server is gone: the helper ends before any prompt",
         [&] { sh(root, {"remote", "set-url", "origin", QStringLiteral("https://127.0.0.1:1/nada.git")}); },
         [&] {
             TestSupport::ScriptedAlerts alerts;
             alerts.answer(0);
             return await([&](auto done) { git->fetch(done); });
         },
         false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        server.forgetCredentials();
        QFile::remove(hookLog);
        const QStringList before = sockets();
        EXPECT_EQ(c.run(), c.works) << outputLines().join('\n').toStdString();
        const QList<QByteArray> got = server.credentialsSent();
        if (c.sendsTheToken) {
            ASSERT_FALSE(got.isEmpty());
            for (const QByteArray &credential : got)
                EXPECT_EQ(credential, sent);
        } else {
            EXPECT_TRUE(got.isEmpty()) << got.join(' ').constData();
        }
        const QByteArray hooks = readFile(hookLog);
        EXPECT_FALSE(hooks.contains(GitHttps::token())) << hooks.constData();
        EXPECT_FALSE(hooks.contains("user:ana")) << hooks.constData();
        if (c.hooksRun) {
            // Served while git ran, and every answer the hooks got (their "git credential fill"
            // answers with what it was given) is empty.
            EXPECT_TRUE(hooks.startsWith("socket:set\n")) << hooks.constData();
            for (const QByteArray &line : hooks.split('\n')) {
                if (line.startsWith("user") || line.startsWith("password")) {
                    EXPECT_TRUE(line.endsWith(':') || line.endsWith('=')) << line.constData();
                }
            }
        }
        EXPECT_TRUE(TestSupport::waitUntil([&] { return noneBut(before); })) << "served after git ended";
        ws->clearOutput();
    }
}
