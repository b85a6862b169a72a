// What ssh asks beyond a site's saved secret, put to the user in a dialog: what the dialog shows
// (the site, the prompt, and whether the site itself asks), what ssh gets for each answer, and
// a question whose ssh has ended.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTimer>

#include <atomic>
#include <stop_token>
#include <thread>

#include "Remote/SSHQuestions.h"
#include "Workspace/Alerts.h"
#include "support/EventLoop.h"

namespace {

class SSHQuestionsTest : public ::testing::Test
{
protected:
    SSHQuestionsTest()
    {
        site.name = QStringLiteral("web");
        site.host = QStringLiteral("web");
        Alerts::setResponder([this](const Alerts::Request &request) {
            shown.append(request);
            return response;
        });
    }
    ~SSHQuestionsTest() override { Alerts::setResponder(nullptr); }

    RemoteSite site;
    Alerts::Response response;
    QList<Alerts::Request> shown;
};

}

TEST_F(SSHQuestionsTest, TheDialogNamesTheSiteAndWhoAsks)
{
    const QString notTheSite = QStringLiteral("la contraseña guardada del sitio no se le envía");
    const struct {
        const char *what;
        AskpassPipe::Question question;
        Alerts::Response response;
        Alerts::Kind kind;
        bool saysItIsNotTheSite;
        std::optional<QByteArray> answer;
    } cases[] = {
        {"a jump host's password, typed", {"ana@salto's password: ", false, false}, {0, QStringLiteral("clave del salto")},
         Alerts::Kind::secretPrompt, true, QByteArray("clave del salto")},
        {"a jump host's password, cancelled", {"ana@salto's password: ", false, false}, {1, QStringLiteral("x")},
         Alerts::Kind::secretPrompt, true, std::nullopt},
        {"the site's own second factor", {"(ana@web) Verification code: ", true, false}, {0, QStringLiteral("123456")},
         Alerts::Kind::secretPrompt, false, QByteArray("123456")},
        {"a new jump host's key, accepted",
         {"The authenticity of host 'salto (10.0.0.9)' can't be established.\nAre you sure you want to continue connecting "
          "(yes/no/[fingerprint])? ",
          false, true},
         {0, {}}, Alerts::Kind::choose, true, QByteArray("yes")},
        {"a new host key, refused", {"Are you sure you want to continue connecting (yes/no/[fingerprint])? ", true, true},
         {1, {}}, Alerts::Kind::choose, false, QByteArray("no")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        response = c.response;
        EXPECT_EQ(SSHQuestions::ask(site, c.question), c.answer);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].kind, c.kind);
        EXPECT_TRUE(shown[0].title.contains(QStringLiteral("web"))) << shown[0].title.toStdString();
        EXPECT_TRUE(shown[0].message.startsWith(QString::fromUtf8(c.question.prompt).trimmed()))
            << shown[0].message.toStdString();
        EXPECT_EQ(shown[0].message.contains(notTheSite), c.saysItIsNotTheSite) << shown[0].message.toStdString();
    }
}

// The askpass socket's thread asks through the main thread and waits for the answer there.
TEST_F(SSHQuestionsTest, AnotherThreadWaitsForTheDialogOnTheMainThread)
{
    response = {0, QStringLiteral("tecleada")};
    std::optional<QByteArray> answer;
    std::atomic<bool> done = false;
    std::thread asker([&] {
        answer = SSHQuestions::inDialog(site, {"ana@salto's password: ", false, false});
        done = true;
    });
    EXPECT_TRUE(TestSupport::waitUntil([&] { return done.load(); }));
    asker.join();
    EXPECT_EQ(answer, QByteArray("tecleada"));
    EXPECT_EQ(shown.size(), 1);
}

// A question whose ssh has ended closes at once, answering nothing: the real dialog goes, and a
// question asked after the end is never shown.
TEST_F(SSHQuestionsTest, AQuestionWhoseSshEndedCloses)
{
    Alerts::setResponder(nullptr);
    std::stop_source ssh;
    std::optional<QByteArray> answer = QByteArray("(none yet)");
    std::atomic<bool> done = false;
    std::thread asker([&] {
        answer = SSHQuestions::inDialog(site, {"ana@salto's password: ", false, false}, ssh.get_token());
        done = true;
    });
    // The dialog's own loop runs the main thread meanwhile: ssh ends once the dialog is up.
    bool seen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QGuiApplication::modalWindow() && !std::exchange(seen, true))
            ssh.request_stop();
    });
    watch.start(20);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return done.load(); }, 10000));
    watch.stop();
    EXPECT_TRUE(seen);
    asker.join();
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);

    Alerts::setResponder([this](const Alerts::Request &request) {
        shown.append(request);
        return response;
    });
    EXPECT_EQ(SSHQuestions::inDialog(site, {"ana@salto's password: ", false, false}, ssh.get_token()), std::nullopt);
    EXPECT_TRUE(shown.isEmpty());
}
