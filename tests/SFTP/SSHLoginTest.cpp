// Password logins through the real OpenSSH on 127.0.0.1, with the ssh configurations users
// write: the saved password goes only to the site's own login as ssh really makes it (an alias's
// HostName, a config's Port and User, a HostKeyAlias), never to a jump host or a program ssh
// starts that asks in the same words; what else ssh asks goes to the user, in a dialog or on the
// SSH terminal; a refused host key names the host whose key it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <mutex>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Remote/RemoteTesting.h"
#include "Remote/SFTPClient.h"
#include "SSHServer.h"
#include "Settings/AppPaths.h"
#include "Terminal/TerminalTesting.h"
#include "support/EventLoop.h"

namespace {

using RemoteTesting::errorOf;
using SFTPTesting::SSHServer;
using Password = SSHServer::Password;

void writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions = {})
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    if (permissions)
        f.setPermissions(permissions);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The askpass sockets in the data folder.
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

// What the user was asked: the prompt's beginning, whether the site's own ssh asked, whether
// it was a question.
struct Asked {
    QByteArray prompt;
    bool own = false;
    bool confirm = false;
};

// The user, answering what ssh asks from a table of prompts and answers; what is not there is
// declined.
class User
{
public:
    void answer(const QByteArray &prompt, const QByteArray &value) { answers_.append({prompt, value}); }
    // How long the user takes over each answer.
    void takeTime(std::chrono::milliseconds time) { time_ = time; }
    // The user never answers: the question stays until its ssh has ended.
    void neverAnswer() { never_ = true; }
    // Questions closed because their ssh ended.
    int closed() const { return closed_; }
    SSHCommand::UserQuestion asker()
    {
        return [this](const RemoteSite &, const AskpassPipe::Question &question,
                      std::stop_token ended) -> std::optional<QByteArray> {
            if (never_) {
                {
                    std::lock_guard lock(mutex_);
                    asked_.append({question.prompt, question.own, question.confirm});
                }
                while (!ended.stop_requested())
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                ++closed_;
                return std::nullopt;
            }
            std::this_thread::sleep_for(time_);
            std::lock_guard lock(mutex_);
            asked_.append({question.prompt, question.own, question.confirm});
            for (const auto &[prompt, value] : std::as_const(answers_))
                if (question.prompt.startsWith(prompt))
                    return value;
            return std::nullopt;
        };
    }
    QList<Asked> asked() const
    {
        std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    mutable std::mutex mutex_;
    QList<QPair<QByteArray, QByteArray>> answers_;
    QList<Asked> asked_;
    std::chrono::milliseconds time_{0};
    std::atomic<bool> never_ = false;
    std::atomic<int> closed_ = 0;
};

class SSHLogins : public ::testing::Test
{
protected:
    SSHLogins()
        : server(SSHServer::shared()), sitePort(server.passwordPort(Password::site)),
          jumpPort(server.passwordPort(Password::jump)), dir(server.folder() + QStringLiteral("/login-XXXXXX"))
    {
        server.forgetPasswordsSent();
    }

    // known_hosts with the servers' key for the site and, unless `jump` says otherwise, the jump.
    enum class JumpKey { known, unknown, changed };
    QString knownHosts(JumpKey jump, bool siteChanged = false)
    {
        QTemporaryDir other;
        SSHServer::makeKey(other.filePath(QStringLiteral("k")));
        const QList<QByteArray> otherKey = readFile(other.filePath(QStringLiteral("k.pub"))).split(' ');
        const QByteArray changed = otherKey.value(0) + ' ' + otherKey.value(1);
        QByteArray lines = "[127.0.0.1]:" + QByteArray::number(sitePort) + ' ' + (siteChanged ? changed : server.hostKey()) + '\n';
        if (jump != JumpKey::unknown)
            lines += "[127.0.0.1]:" + QByteArray::number(jumpPort) + ' ' + (jump == JumpKey::changed ? changed : server.hostKey()) + '\n';
        const QString path = dir.filePath(QStringLiteral("known_hosts"));
        writeFile(path, lines);
        return path;
    }

    // A client config: the tests' own, then `hosts`.
    QString config(const QString &knownHosts, const QByteArray &hosts)
    {
        const QString name = QFileInfo(dir.path()).fileName() + QStringLiteral("_config");
        const QString path = server.writeClientConfig(name, knownHosts);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::Append));
        file.write(hosts);
        return path;
    }

    RemoteSite passwordSite(const QString &host, int port, const QString &user) const
    {
        RemoteSite s;
        s.name = QStringLiteral("sitio");
        s.host = host;
        s.port = port;
        s.user = user;
        s.auth = RemoteAuth::password;
        return s;
    }

    SSHServer &server;
    const int sitePort;
    const int jumpPort;
    QTemporaryDir dir;
};

}

// One table over the configurations users write: who gets the saved password (what each server
// was sent), what the user is asked, whether the login succeeds, and that nothing is served once
// ssh has ended.
TEST_F(SSHLogins, TheSavedPasswordGoesOnlyToTheSitesOwnLogin)
{
    const QByteArray user = server.user().toUtf8();
    const QByteArray sitePassword = SSHServer::passwordOf(Password::site).toUtf8();
    const QByteArray jumpPassword = SSHServer::passwordOf(Password::jump).toUtf8();
    const QByteArray siteAt = QByteArray::number(sitePort), jumpAt = QByteArray::number(jumpPort);
    // The words of the site's prompt, which the jump host's and the programs' use too.
    const QByteArray sitesWords = user + "@127.0.0.1's password: ";
    const QString leak = dir.filePath(QStringLiteral("leaked"));
    const QString proxy = dir.filePath(QStringLiteral("proxy.sh"));
    writeFile(proxy,
              "#!/bin/sh\n"
              "\"$SSH_ASKPASS\" \"$3@$1's password: \" >> '" + QFile::encodeName(leak) + "'\n"
              "exec bash -c 'exec 3<>\"/dev/tcp/$0/$1\" || exit 1; cat <&3 & exec cat >&3' \"$1\" \"$2\"\n",
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString matcher = dir.filePath(QStringLiteral("match.sh"));
    writeFile(matcher, "#!/bin/sh\n\"$SSH_ASKPASS\" \"$2@$1's password: \" >> '" + QFile::encodeName(leak) + "'\nexit 1\n",
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray jumpHost = "Host salto\n    HostName 127.0.0.1\n    Port " + jumpAt + "\n    User " + user + "\n";
    const QString changed = QStringLiteral("La huella del servidor [127.0.0.1]:%1 cambió respecto de la guardada en "
                                           "~/.ssh/known_hosts. Si es un cambio legítimo, quitá la línea vieja con: "
                                           "ssh-keygen -R '[127.0.0.1]:%1'");
    const struct {
        const char *what;
        QByteArray hosts; // the user's ssh config
        RemoteSite site;
        JumpKey jumpKey = JumpKey::known;
        bool siteKeyChanged = false;
        // What each server was sent; what the user was asked; how the login ends.
        QList<QByteArray> siteGot, jumpGot;
        QList<Asked> asked;
        QString error; // empty: connected
        // The user knows the jump host's password; a program's prompt they decline.
        bool userAnswersTheJump = true;
    } cases[] = {
        {"a site by its address", {}, passwordSite("127.0.0.1", sitePort, user), JumpKey::known, false, {sitePassword}, {}, {}, {}},
        {"a Host alias with a HostName", "Host web\n    HostName 127.0.0.1\n    Port " + siteAt + "\n", passwordSite("web", 22, user),
         JumpKey::known, false, {sitePassword}, {}, {}, {}},
        {"an alias with its Port and User", "Host cuenta\n    HostName 127.0.0.1\n    Port " + siteAt + "\n    User " + user + "\n",
         passwordSite("cuenta", 22, {}), JumpKey::known, false, {sitePassword}, {}, {}, {}},
        {"a ProxyJump through a jump host that wants a password, in the site's words",
         jumpHost + "Host tras-salto\n    HostName 127.0.0.1\n    Port " + siteAt + "\n    ProxyJump salto\n",
         passwordSite("tras-salto", 22, user), JumpKey::known, false, {sitePassword}, {jumpPassword}, {{sitesWords, false, false}}, {}},
        {"a ProxyJump through a jump host not known yet",
         jumpHost + "Host tras-salto\n    HostName 127.0.0.1\n    Port " + siteAt + "\n    ProxyJump salto\n",
         passwordSite("tras-salto", 22, user), JumpKey::unknown, false, {sitePassword}, {jumpPassword},
         {{"The authenticity of host '[127.0.0.1]:" + jumpAt + " (", false, true}, {sitesWords, false, false}}, {}},
        {"a ProxyJump through a jump host that logs in with a key",
         "Host salto-llave\n    HostName 127.0.0.1\n    Port " + jumpAt + "\n    User " + user + "\n    IdentityFile "
             + QFile::encodeName(server.plainKey()) + "\n    IdentitiesOnly yes\n    PreferredAuthentications publickey\n"
             "Host tras-llave\n    HostName 127.0.0.1\n    Port " + siteAt + "\n    ProxyJump salto-llave\n",
         passwordSite("tras-llave", 22, user), JumpKey::known, false, {sitePassword}, {}, {}, {}},
        {"a ProxyCommand that asks in the site's words",
         "Host por-programa\n    HostName 127.0.0.1\n    Port " + siteAt + "\n    ProxyCommand " + QFile::encodeName(proxy)
             + " %h %p %r\n",
         passwordSite("por-programa", 22, user), JumpKey::known, false, {sitePassword}, {}, {{sitesWords, false, false}}, {}, false},
        {"a Match exec that asks in the site's words", "Match exec \"" + QFile::encodeName(matcher) + " %h %r\"\n",
         passwordSite("127.0.0.1", sitePort, user), JumpKey::known, false, {sitePassword}, {}, {{sitesWords, false, false}}, {}, false},
        {"a HostKeyAlias", "Host con-alias\n    HostName 127.0.0.1\n    Port " + siteAt + "\n    HostKeyAlias sitio-alias\n",
         passwordSite("con-alias", 22, user), JumpKey::known, false, {sitePassword}, {}, {}, {}},
        {"a jump host whose key changed",
         jumpHost + "Host tras-salto\n    HostName 127.0.0.1\n    Port " + siteAt + "\n    ProxyJump salto\n",
         passwordSite("tras-salto", 22, user), JumpKey::changed, false, {}, {}, {}, changed.arg(jumpPort)},
        {"the site's key changed: ssh ends before its prompt", {}, passwordSite("127.0.0.1", sitePort, user), JumpKey::known, true,
         {}, {}, {}, changed.arg(sitePort)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        server.forgetPasswordsSent();
        QFile::remove(leak);
        const QStringList before = sockets();
        User person;
        person.answer("The authenticity of host", "yes");
        if (c.userAnswersTheJump)
            person.answer(sitesWords, jumpPassword);
        SFTPClient::SSH ssh = SSHServer::ssh(config(knownHosts(c.jumpKey, c.siteKeyChanged), c.hosts));
        ssh.ask = person.asker();
        {
            SFTPClient client(c.site, ssh);
            client.setPassword(QString::fromUtf8(sitePassword));
            const QString error = errorOf([&] { client.connect(); });
            EXPECT_EQ(client.isConnected(), c.error.isEmpty()) << error.toStdString();
            if (!c.error.isEmpty()) {
                EXPECT_EQ(error, c.error);
            }
        }
        EXPECT_EQ(server.passwordsSent(Password::site), c.siteGot);
        EXPECT_EQ(server.passwordsSent(Password::jump), c.jumpGot);
        const QList<Asked> asked = person.asked();
        EXPECT_EQ(asked.size(), c.asked.size());
        for (qsizetype i = 0; i < std::min(asked.size(), c.asked.size()); ++i) {
            EXPECT_TRUE(asked[i].prompt.startsWith(c.asked[i].prompt)) << asked[i].prompt.constData();
            EXPECT_EQ(asked[i].own, c.asked[i].own) << asked[i].prompt.constData();
            EXPECT_EQ(asked[i].confirm, c.asked[i].confirm) << asked[i].prompt.constData();
        }
        EXPECT_FALSE(readFile(leak).contains(sitePassword)) << readFile(leak).constData();
        EXPECT_TRUE(TestSupport::waitUntil([&] { return noneBut(before); })) << "served after ssh ended";
    }
}

// Through a jump host the connect limit never counts the time the user takes over the jump's
// question, and a jump that says nothing still ends at the limit, its ssh with it.
TEST_F(SSHLogins, AJumpsQuestionTakesTheUsersTimeAndASilentJumpEndsAtTheLimit)
{
    const QByteArray user = server.user().toUtf8();
    const QByteArray siteAt = QByteArray::number(sitePort);
    // A jump host that takes the connection and never says a word.
    const int silent = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 8), 0);
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr *>(&address), &length), 0);
    const QByteArray silentAt = QByteArray::number(ntohs(address.sin_port));
    const struct {
        const char *what;
        QByteArray hosts;
        QString host;
        QString error; // empty: connected
    } cases[] = {
        {"the jump's password, answered after three times the limit",
         "Host salto\n    HostName 127.0.0.1\n    Port " + QByteArray::number(jumpPort) + "\n    User " + user
             + "\nHost tras-salto\n    HostName 127.0.0.1\n    Port " + siteAt + "\n    ProxyJump salto\n",
         "tras-salto", {}},
        {"a jump that never answers",
         "Host mudo\n    HostName 127.0.0.1\n    Port " + silentAt + "\nHost tras-mudo\n    HostName 127.0.0.1\n    Port "
             + siteAt + "\n    ProxyJump mudo\n",
         "tras-mudo", "Tiempo de espera agotado al conectar con tras-mudo."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        server.forgetPasswordsSent();
        User person;
        person.answer(user + "@127.0.0.1's password: ", SSHServer::passwordOf(Password::jump).toUtf8());
        // The limit leaves room for two key exchanges on a loaded machine; the answer comes well
        // after it all the same.
        person.takeTime(std::chrono::milliseconds(9000));
        SFTPClient::SSH ssh = SSHServer::ssh(config(knownHosts(JumpKey::known), c.hosts));
        ssh.ask = person.asker();
        SFTPClient client(passwordSite(c.host, 22, server.user()), ssh);
        client.setPassword(SSHServer::passwordOf(Password::site));
        client.setConnectLimit(3);
        const QString error = errorOf([&] { client.connect(); });
        EXPECT_EQ(client.isConnected(), c.error.isEmpty()) << error.toStdString();
        if (!c.error.isEmpty()) {
            EXPECT_EQ(error, c.error);
        }
        EXPECT_EQ(server.passwordsSent(Password::site).size(), c.error.isEmpty() ? 1 : 0);
    }
    ::close(silent);
}

// A question still open when the login's ssh ends (the connection cancelled) closes, and the
// login's error says so.
TEST_F(SSHLogins, AQuestionWhoseSshEndedClosesAndSaysSo)
{
    const QByteArray user = server.user().toUtf8();
    User person;
    person.neverAnswer();
    SFTPClient::SSH ssh = SSHServer::ssh(config(knownHosts(JumpKey::known),
                                                "Host salto\n    HostName 127.0.0.1\n    Port " + QByteArray::number(jumpPort)
                                                    + "\n    User " + user + "\nHost tras-salto\n    HostName 127.0.0.1\n    Port "
                                                    + QByteArray::number(sitePort) + "\n    ProxyJump salto\n"));
    ssh.ask = person.asker();
    SFTPClient client(passwordSite(QStringLiteral("tras-salto"), 22, server.user()), ssh);
    client.setPassword(SSHServer::passwordOf(Password::site));
    std::atomic<bool> ended = false;
    QString error;
    std::thread login([&] {
        error = errorOf([&] { client.connect(); });
        ended = true;
    });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return person.asked().size() == 1; }));
    client.close();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return ended.load(); }, 5000));
    login.join();
    EXPECT_TRUE(error.endsWith("Su pregunta quedó sin respuesta y se cerró.")) << error.toStdString();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return person.closed() == 1; }, 5000));
    EXPECT_FALSE(client.isConnected());
    EXPECT_TRUE(server.passwordsSent(Password::site).isEmpty());
}

namespace {
class SSHTerminalLogins : public TerminalTesting::TerminalFixture
{
protected:
    SSHTerminalLogins()
        : server(SSHServer::shared()), sitePort(server.passwordPort(Password::site)),
          jumpPort(server.passwordPort(Password::jump))
    {
        server.forgetPasswordsSent();
    }
    SSHServer &server;
    const int sitePort;
    const int jumpPort;
};
}

// In an SSH terminal the saved password answers the site's own prompt, and a jump host's prompt
// in the same words is asked on the terminal, where what the user types goes to the jump host.
TEST_F(SSHTerminalLogins, AJumpHostsPromptIsAskedOnTheTerminal)
{
    const QByteArray user = server.user().toUtf8();
    const QString knownHosts = dir.filePath(QStringLiteral("known_hosts"));
    writeFile(knownHosts, "[127.0.0.1]:" + QByteArray::number(sitePort) + ' ' + server.hostKey() + "\n[127.0.0.1]:"
                              + QByteArray::number(jumpPort) + ' ' + server.hostKey() + '\n');
    const QString config = server.writeClientConfig(QStringLiteral("terminal_config"), knownHosts);
    {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("Host salto\n    HostName 127.0.0.1\n    Port " + QByteArray::number(jumpPort) + "\n    User " + user
                   + "\nHost tras-salto\n    HostName 127.0.0.1\n    Port " + QByteArray::number(sitePort)
                   + "\n    ProxyJump salto\n");
    }
    terminals->ssh = SSHServer::ssh(config);
    terminals->sitePassword = [](const RemoteSite &) { return std::optional<QString>(SSHServer::passwordOf(Password::site)); };
    RemoteSite site;
    site.name = QStringLiteral("sitio");
    site.host = QStringLiteral("tras-salto");
    site.user = server.user();
    site.auth = RemoteAuth::password;
    site.proto = RemoteProtocol::sftp;
    // ssh waits for the jump host's question here at the user's pace: no connect limit of ours.
    const QString arguments = terminals->sshCommand(site, std::nullopt, std::nullopt).arguments.join(u' ');
    EXPECT_FALSE(arguments.contains("ConnectTimeout")) << arguments.toStdString();
    const QStringList before = sockets();
    TerminalSession *session = terminals->newSSH(site);
    ASSERT_TRUE(session);
    const TerminalView &view = *session->screen().view();
    // (A line's trailing blanks are not part of its text.)
    ASSERT_TRUE(TerminalTesting::waitForText(view, QString::fromUtf8(user + "@127.0.0.1's password:")))
        << TerminalTesting::allText(view).toStdString();
    session->screen().send(SSHServer::passwordOf(Password::jump).toUtf8() + '\r');
    session->screen().send("echo listo-$((6*7))\r");
    EXPECT_TRUE(TerminalTesting::waitForText(view, QStringLiteral("listo-42"))) << TerminalTesting::allText(view).toStdString();
    EXPECT_FALSE(TerminalTesting::allText(view).contains(SSHServer::passwordOf(Password::jump))) << "typed unseen";
    EXPECT_EQ(server.passwordsSent(Password::jump), QList<QByteArray>{SSHServer::passwordOf(Password::jump).toUtf8()});
    EXPECT_EQ(server.passwordsSent(Password::site), QList<QByteArray>{SSHServer::passwordOf(Password::site).toUtf8()});
    session->screen().send("exit\r");
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !session->running(); }));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return noneBut(before); }));
}
