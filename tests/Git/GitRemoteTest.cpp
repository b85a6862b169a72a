#include "GitFixture.h"

#include "support/TestEnvironment.h"

using namespace GitTesting;

namespace {

// A repository whose "origin" is a bare repository on disk.
class GitRemote : public GitFixture
{
protected:
    void SetUp() override
    {
        remote = path("remote.git");
        sh(dir.path(), {"init", "-q", "--bare", "-b", "main", remote});
        root = makeRepository("repo", {{"a.txt", "one\n"}});
        sh(root, {"remote", "add", "origin", remote});
        openRepository(root);
    }

    // A second working copy that pushes a change to the remote.
    void pushFromElsewhere(const QByteArray &text)
    {
        const QString other = path("other");
        if (!QFile::exists(other))
            sh(dir.path(), {"clone", "-q", remote, other});
        else
            sh(other, {"pull", "-q"});
        writeFile(other + "/a.txt", text);
        sh(other, {"commit", "-q", "-am", "elsewhere"});
        sh(other, {"push", "-q"});
    }

    QString remote;
    QString root;
};

}

TEST_F(GitRemote, PushSetsTheUpstreamOnceThenPushesPlainly)
{
    EXPECT_EQ(await([&](auto done) { git->push(done); }), true);
    EXPECT_TRUE(outputLines().contains("  $ git push -u origin --end-of-options refs/heads/main:refs/heads/main"));
    EXPECT_EQ(ws->toast(), QStringLiteral("Push completado"));
    EXPECT_EQ(git->upstream(), QStringLiteral("origin/main"));

    writeFile(root + "/a.txt", "two\n");
    sh(root, {"commit", "-q", "-am", "two"});
    refresh();
    EXPECT_EQ(git->ahead(), 1);
    ws->clearOutput();
    ws->setToast(std::nullopt);
    EXPECT_EQ(await([&](auto done) { git->push(done); }), true);
    EXPECT_EQ(outputLines().first(), QStringLiteral("  $ git push"));
    EXPECT_GT(outputLines().size(), 1) << "a network command echoes what git said";
    EXPECT_EQ(git->ahead(), 0);
}

TEST_F(GitRemote, PullReloadsCleanDocumentsAndFetchCountsWhatIsBehind)
{
    ASSERT_EQ(await([&](auto done) { git->push(done); }), true);
    pushFromElsewhere("from elsewhere\n");
    EXPECT_EQ(await([&](auto done) { git->fetch(done); }), true);
    EXPECT_EQ(git->behind(), 1);

    auto clean = openDocument(root + "/a.txt", "one\n");
    auto edited = openDocument(root + "/b.txt", "");
    edited->setText("mine\n", false);
    edited->setDirty(true);
    ws->setToast(std::nullopt);
    EXPECT_EQ(await([&](auto done) { git->pull(done); }), true);
    EXPECT_EQ(clean->text(), QStringLiteral("from elsewhere\n"));
    EXPECT_EQ(edited->text(), QStringLiteral("mine\n"));
    EXPECT_EQ(ws->toast(), QStringLiteral("Pull completado"));
    EXPECT_EQ(git->behind(), 0);
}

// With commits on both sides a pull cannot fast-forward: the alert says so in Spanish with the
// way forward, and the branch line then counts both sides.
TEST_F(GitRemote, APullThatCannotFastForwardSaysWhyAndWhatToDo)
{
    ASSERT_EQ(await([&](auto done) { git->push(done); }), true);
    pushFromElsewhere("from elsewhere\n");
    writeFile(root + "/b.txt", "mine\n");
    sh(root, {"add", "b.txt"});
    sh(root, {"commit", "-q", "-m", "mine"});
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    EXPECT_EQ(await([&](auto done) { git->pull(done); }), false);
    ASSERT_EQ(alerts.asked().size(), 1u);
    EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("Git: no se pudo traer (pull)"));
    const QString message = alerts.asked()[0].message;
    EXPECT_TRUE(message.startsWith("Tu rama y la remota tienen cada una commits")) << message.toStdString();
    EXPECT_TRUE(message.contains("merge") && message.contains("rebase")) << message.toStdString();
    EXPECT_EQ(git->ahead(), 1);
    EXPECT_EQ(git->behind(), 1);
}

TEST_F(GitRemote, FailuresAlertUnderTheirTitlesAndShowNoToast)
{
    sh(root, {"remote", "set-url", "origin", path("missing.git")});
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0).answer(0).answer(0);
    EXPECT_EQ(await([&](auto done) { git->push(done); }), false);
    EXPECT_EQ(await([&](auto done) { git->pull(done); }), false);
    EXPECT_EQ(await([&](auto done) { git->fetch(done); }), false);
    ASSERT_EQ(alerts.asked().size(), 3u);
    EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("Git: no se pudo enviar (push)"));
    EXPECT_EQ(alerts.asked()[1].title, QStringLiteral("Git: no se pudo traer (pull)"));
    EXPECT_EQ(alerts.asked()[2].title, QStringLiteral("Git: no se pudo actualizar (fetch)"));
    EXPECT_TRUE(alerts.asked()[0].message.contains("missing.git"));
    EXPECT_EQ(ws->toast(), std::nullopt);
}

TEST(GitWebAddress, RemoteAddresses)
{
    const std::pair<const char *, const char *> rows[] = {
        {"git@HOST:owner/repo.git", "https://HOST/owner/repo"},
        {"ssh://git@HOST/owner/repo.git", "https://HOST/owner/repo"},
        {"ssh://git@HOST:2222/owner/repo.git", "https://HOST/owner/repo"},
        {"https://HOST/owner/repo.git", "https://HOST/owner/repo"},
        {"https://HOST/owner/repo", "https://HOST/owner/repo"},
        {"https://user:secret@HOST/owner/repo.git", "https://HOST/owner/repo"},
        {"http://user@HOST:8080/owner/repo.git", "http://HOST:8080/owner/repo"},
        {"https://HOST/owner/repo@v2.git", "https://HOST/owner/repo@v2"},
        {"ana@HOST:owner/repo.git\n", "https://HOST/owner/repo"},
        {"HOST:owner/repo", "https://HOST/owner/repo"},
        {"", nullptr},
        {"  ", nullptr},
        {"/srv/git/repo.git", nullptr},
        {"../repo", nullptr},
        {"file:///srv/git/repo.git", nullptr},
        {"ftp://HOST/repo", nullptr},
        {"https:///repo", nullptr},
    };
    for (const auto &[remote, web] : rows) {
        const auto url = GitManager::webAddress(QString::fromUtf8(remote));
        if (!web)
            EXPECT_EQ(url, std::nullopt) << remote;
        else
            EXPECT_EQ(url.value_or(QUrl()).toString(), QString::fromUtf8(web).toLower()) << remote;
    }
}

TEST_F(GitRemote, WebPagesOfFilesAndPullRequests)
{
    TestSupport::RecordedUrls opened;
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    bool done = false;
    git->openOnWeb(std::nullopt, std::nullopt, [&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(alerts.asked().at(0).title, QStringLiteral("Sin remoto"));
    EXPECT_EQ(alerts.asked().at(0).message, QStringLiteral("El repositorio no tiene un remoto «origin»."));
    EXPECT_TRUE(opened.urls().isEmpty());

    // Pushes go to the bare repository; the address shown is the web host's.
    sh(root, {"remote", "set-url", "origin", "git@example.org:owner/repo.git"});
    sh(root, {"config", "url." + remote + ".pushInsteadOf", "git@example.org:owner/repo.git"});
    sh(root, {"checkout", "-q", "-b", "feature/login"});
    writeFile(root + "/src/app #1.js", "x\n");
    refresh();
    const auto open = [&](std::optional<QString> file, std::optional<qint64> line) {
        done = false;
        git->openOnWeb(file, line, [&] { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return opened.urls().last().toString(QUrl::FullyEncoded);
    };
    EXPECT_EQ(open(root + "/src/app #1.js", 9), "https://example.org/owner/repo/blob/feature/login/src/app%20%231.js#L10");
    EXPECT_EQ(open(root + "/a.txt", std::nullopt), "https://example.org/owner/repo/blob/feature/login/a.txt");
    EXPECT_EQ(open(path("outside.txt"), 3), "https://example.org/owner/repo");
    EXPECT_EQ(open(std::nullopt, 3), "https://example.org/owner/repo");

    // No upstream: asked first; "Cancelar" opens nothing.
    alerts.answer(1).answer(0);
    const qsizetype before = opened.urls().size();
    done = false;
    git->openPullRequest([&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(alerts.asked().at(1).title, "La rama " + TestSupport::named("feature/login") + " tiene commits sin enviar");
    EXPECT_EQ(alerts.asked().at(1).buttons, (QStringList{"Push y continuar", "Cancelar"}));
    EXPECT_EQ(opened.urls().size(), before);

    done = false;
    git->openPullRequest([&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(git->upstream(), QStringLiteral("origin/feature/login"));
    EXPECT_EQ(opened.urls().last().toString(), "https://example.org/owner/repo/compare/feature/login?expand=1");

    // Pushed and even: opened at once.
    done = false;
    git->openPullRequest([&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(opened.urls().size(), before + 2);
    EXPECT_EQ(alerts.remaining(), 0);

    // A push that fails still opens the page after its own alert.
    writeFile(root + "/a.txt", "ahead\n");
    sh(root, {"commit", "-q", "-am", "ahead"});
    sh(root, {"config", "--unset", "url." + remote + ".pushInsteadOf"});
    sh(root, {"config", "url." + path("missing.git") + ".pushInsteadOf", "git@example.org:owner/repo.git"});
    refresh();
    alerts.answer(0).answer(0);
    done = false;
    git->openPullRequest([&] { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(alerts.asked().back().title, QStringLiteral("Git: no se pudo enviar (push)"));
    EXPECT_EQ(opened.urls().size(), before + 3);
}

// The token goes with the address a push really goes to, however the repository names it, and
// a pre-push hook that reads the askpass socket or asks the helper in git's words gets nothing.
TEST_F(GitRemote, CredentialsFollowWhereThePushReallyGoes)
{
    ASSERT_EQ(await([&](auto done) { git->push(done); }), true); // sets the upstream to origin
    const QString local = path("local.git");
    sh(dir.path(), {"init", "-q", "--bare", "-b", "main", local});
    sh(root, {"remote", "add", "local", local});
    const QString hookLog = path("hook.log");
    writeScript(path("hooks/pre-push"),
                "{ printf 'pipe:%s\\n' \"${ZUDEZAR_ASKPASS_SOCKET:+set}\"\n"
                "  [ -n \"${ZUDEZAR_ASKPASS_SOCKET:-}\" ] && printf 'read:%s\\n' \"$(cat \"$ZUDEZAR_ASKPASS_SOCKET\" 2>/dev/null)\"\n"
                "  printf 'other:%s\\n' \"$(\"$GIT_ASKPASS\" \"Password for 'https://github.com': \")\"\n"
                "} >> '" + hookLog.toUtf8() + "'\n");
    sh(root, {"config", "core.hooksPath", path("hooks")});

    QStringList asked;
    GitServices::shared().credentialEnvironment = [&](const QString &url) {
        asked << url;
        if (url != remote)
            return QMap<QString, QString>();
        return QMap<QString, QString>{{"ZUDEZAR_ASKPASS_USER", "ana"},
                                      {"ZUDEZAR_ASKPASS_SECRET", "ghp_secreto"},
                                      {"ZUDEZAR_ASKPASS_URL", "https://github.com"}};
    };
    const struct {
        const char *what;
        QStringList config; // key, value
        bool toLocal;
    } cases[] = {
        {"origin", {}, false},
        {"remote.pushDefault", {"remote.pushDefault", "local"}, true},
        {"the branch's pushRemote", {"branch.main.pushRemote", "local"}, true},
        {"origin's pushurl", {"remote.origin.pushurl", local}, true},
        {"a pushInsteadOf", {"url." + local + ".pushInsteadOf", remote}, true},
    };
    int round = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.config.isEmpty())
            sh(root, {"config", c.config[0], c.config[1]});
        writeFile(root + "/a.txt", QByteArray::number(++round) + "\n");
        sh(root, {"commit", "-q", "-am", "cambio"});
        refresh();
        asked.clear();
        QFile::remove(hookLog);
        EXPECT_EQ(await([&](auto done) { git->push(done); }), true);
        EXPECT_TRUE(outputLines().contains("  $ git push"));
        const QString head = QString::fromUtf8(sh(root, {"rev-parse", "HEAD"})).trimmed();
        const QString landed = QString::fromUtf8(sh(c.toLocal ? local : remote, {"rev-parse", "main"})).trimmed();
        EXPECT_EQ(landed, head);
        EXPECT_EQ(asked, QStringList{c.toLocal ? local : remote});
        const QByteArray seen = readFile(hookLog);
        EXPECT_FALSE(seen.contains("ghp_secreto")) << seen.constData();
        EXPECT_EQ(seen, c.toLocal ? QByteArray("pipe:\nother:\n") : QByteArray("pipe:set\nread:\nother:\n"));
        if (!c.config.isEmpty())
            sh(root, {"config", "--unset", c.config[0]});
        ws->clearOutput();
    }
}
