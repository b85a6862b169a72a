// The askpass helper's values are served from a socket that answers the asker the child itself
// started, told apart by the kernel (the socket's peer, its parent and descriptors), never by
// the prompt's words; every other asker in the child's processes is refused, asked of the user or
// sent to the terminal, and serving ends with the child.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "Platform/ChildProcess.h"
#include "Platform/Pty.h"
#include "Settings/AppPaths.h"
#include "Settings/AskpassPipe.h"
#include "support/EventLoop.h"

using TestSupport::waitUntil;

namespace {

const QByteArray sitePrompt = "ana@host's password: ";

AskpassPipe::Prompts sshPassword(const QByteArray &secret)
{
    AskpassPipe::Prompts prompts;
    prompts.secret = secret;
    prompts.exact = {sitePrompt};
    return prompts;
}

// What the user was asked, as the test's stand-in for them records it.
struct Asked {
    QByteArray prompt;
    bool own = false;
    bool confirm = false;
    bool operator==(const Asked &) const = default;
};

struct User {
    QList<Asked> asked;
    // Answers in turn; none: declines.
    QList<std::optional<QByteArray>> answers;
    AskpassPipe::AskUser asker()
    {
        return [this](const AskpassPipe::Question &question) -> std::optional<QByteArray> {
            asked.append({question.prompt, question.own, question.confirm});
            return answers.isEmpty() ? std::optional<QByteArray>("tecleada") : answers.takeFirst();
        };
    }
};

ChildEnvironment helperEnvironment(const std::shared_ptr<AskpassPipe> &pipe)
{
    ChildEnvironment env = ChildEnvironment::inherited();
    env.unsetPrefixed("ZUDEZAR_ASKPASS_");
    env.unset("SSH_ASKPASS_PROMPT");
    env.set(AskpassPipe::socketVariable, pipe->path());
    env.set("ASKPASS", QFile::encodeName(AppPaths::askpass()));
    return env;
}

// A stand-in for ssh: a shell that runs `script`, started as the child the socket serves.
QByteArray runAsChild(const std::shared_ptr<AskpassPipe> &pipe, const QByteArray &script)
{
    ChildSpec spec{QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromUtf8(script)}, helperEnvironment(pipe), {}};
    spec.started = [&](pid_t pid) { pipe->attach(pid); };
    const ChildResult result = ChildProcess::run(spec);
    EXPECT_EQ(result.status, 0) << result.err.constData();
    return result.out;
}

// The helper run by the test itself: a process outside the child's.
QByteArray askAsOutsider(const std::shared_ptr<AskpassPipe> &pipe, const QByteArray &prompt)
{
    ChildSpec spec{AppPaths::askpass(), {QString::fromUtf8(prompt)}, helperEnvironment(pipe), {}};
    return ChildProcess::run(spec).out;
}

bool isGone(const std::shared_ptr<AskpassPipe> &pipe)
{
    return waitUntil([&] { return !QFileInfo::exists(QFile::decodeName(pipe->path())); });
}

// A shell word for `text`.
QByteArray quoted(const QByteArray &text)
{
    QByteArray q = text;
    q.replace('\'', "'\\''");
    return '\'' + q + '\'';
}

}

// One table: an asker arranged as each of ssh's own children and programs would be, what it
// gets, what the user is asked, and whether ssh's own prompt still gets the secret after it.
TEST(AskpassPipe, OnlyTheAskpassTheChildStartedGetsTheSecretWhateverTheWords)
{
    const QByteArray site = quoted(sitePrompt);
    const QByteArray question = quoted("Are you sure you want to continue connecting (yes/no/[fingerprint])? ");
    const struct {
        const char *what;
        QByteArray script; // prints what its askers got, each followed by "|"
        QByteArray got;
        QList<Asked> asked;
        QList<std::optional<QByteArray>> answers = {};
    } cases[] = {
        {"ssh's own askpass, with the site's prompt", "printf '%s|' \"$(\"$ASKPASS\" " + site + ")\"", "s3 cr;et|", {}},
        {"the site's prompt again: its secret went once", "printf '%s|' \"$(\"$ASKPASS\" " + site + ")\" \"$(\"$ASKPASS\" " + site + ")\"",
         "s3 cr;et||", {}},
        {"a jump host's ssh in the same words (a process between)",
         "printf '%s|' \"$(sh -c '\"$ASKPASS\" \"$0\"; :' " + site + ")\"", "tecleada|", {{sitePrompt, false, false}}},
        {"a ProxyCommand: another standard input", "printf '%s|' \"$(\"$ASKPASS\" " + site + " </dev/null)\"", "tecleada|",
         {{sitePrompt, false, false}}},
        {"a program that opens ssh's standard input again through /proc",
         "printf '%s|' \"$(\"$ASKPASS\" " + site + " 0<>/proc/$$/fd/0)\"", "tecleada|", {{sitePrompt, false, false}}},
        {"a program whose pipe goes to another process, not to ssh",
         "\"$ASKPASS\" " + site + " | { printf '%s|' \"$(cat)\"; }", "tecleada|", {{sitePrompt, false, false}}},
        {"a Match exec: its output is no pipe", "out=$(mktemp); \"$ASKPASS\" " + site + " >\"$out\"; printf '%s|' \"$(cat \"$out\")\"; rm -f \"$out\"",
         "tecleada|", {{sitePrompt, false, false}}},
        {"a LocalCommand: it writes where ssh writes", "\"$ASKPASS\" " + site + "; printf '|'", "tecleada\n|",
         {{sitePrompt, false, false}}},
        {"ssh's own question for a new host key", "printf '%s|' \"$(\"$ASKPASS\" " + question + ")\"", "tecleada|",
         {{"Are you sure you want to continue connecting (yes/no/[fingerprint])? ", true, true}}},
        {"ssh's own prompt for another account", "printf '%s|' \"$(\"$ASKPASS\" 'ana@otro'\\''s password: ')\"", "tecleada|",
         {{"ana@otro's password: ", true, false}}},
        {"a notice, which takes no answer", "printf '%s|' \"$(SSH_ASKPASS_PROMPT=none \"$ASKPASS\" 'Confirm user presence')\"", "|", {}},
        {"a declined question: the child's later ones are not asked",
         "printf '%s|' \"$(\"$ASKPASS\" 'uno: ' </dev/null)\" \"$(\"$ASKPASS\" 'dos: ' </dev/null)\"", "||",
         {{"uno: ", false, false}}, {std::nullopt}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        User user;
        user.answers = c.answers;
        AskpassPipe::Rules rules;
        rules.others = AskpassPipe::Others::askUser;
        rules.askUser = user.asker();
        const auto pipe = AskpassPipe::serve(sshPassword("s3 cr;et"), rules);
        ASSERT_TRUE(pipe);
        // Last, ssh's own askpass: whether the secret is still there for it.
        const QByteArray out = runAsChild(pipe, c.script + "; printf 'own:%s' \"$(\"$ASKPASS\" " + site + ")\"");
        const bool given = c.got.contains("s3 cr;et");
        EXPECT_EQ(out, c.got + "own:" + (given ? "" : "s3 cr;et"));
        EXPECT_EQ(user.asked, c.asked);
        EXPECT_TRUE(isGone(pipe)) << "the socket ends with its child";
    }
}

// Without anybody to ask, what the secret is not for gets nothing; on a terminal the helper asks
// it there, reading what is typed on the terminal itself, while the site's own prompt still gets
// the secret unasked.
TEST(AskpassPipe, OtherPromptsAreRefusedOrAskedOnTheTerminal)
{
    const QByteArray site = quoted(sitePrompt);
    {
        const auto pipe = AskpassPipe::serve(sshPassword("s3 cr;et"), {});
        ASSERT_TRUE(pipe);
        EXPECT_EQ(runAsChild(pipe, "printf '%s|' \"$(\"$ASKPASS\" " + site + " </dev/null)\" \"$(\"$ASKPASS\" " + site + ")\""),
                  "|s3 cr;et|");
    }

    AskpassPipe::Rules rules;
    rules.others = AskpassPipe::Others::onTerminal;
    const auto pipe = AskpassPipe::serve(sshPassword("s3 cr;et"), rules);
    ASSERT_TRUE(pipe);
    Pty::Spec spec;
    spec.program = QStringLiteral("/bin/sh");
    spec.arguments = {QStringLiteral("-c"),
                      QString::fromUtf8("printf 'salto:%s|sitio:%s|\\n' \"$(\"$ASKPASS\" 'ana@salto'\\''s password: ' </dev/null)\" "
                                        "\"$(\"$ASKPASS\" " + site + ")\"; sleep 30")};
    for (const QByteArray &entry : helperEnvironment(pipe).entries())
        spec.environment << QString::fromUtf8(entry);
    QString error;
    const std::unique_ptr<Pty> terminal = Pty::start(spec, &error);
    ASSERT_TRUE(terminal) << error.toStdString();
    pipe->attach(terminal->pid());
    QByteArray shown;
    const auto showsUntil = [&](const QByteArray &text) {
        for (int i = 0; i < 3000 && !shown.contains(text); ++i) {
            pollfd p{terminal->masterFd(), POLLIN, 0};
            ::poll(&p, 1, 10);
            char buffer[512];
            const qint64 n = terminal->read(buffer, sizeof buffer);
            if (n > 0)
                shown.append(buffer, n);
            if (n < 0)
                break;
        }
        return shown.contains(text);
    };
    ASSERT_TRUE(showsUntil("ana@salto's password: ")) << shown.constData();
    ASSERT_EQ(terminal->write("del salto\n", 10), 10);
    ASSERT_TRUE(showsUntil("|\r\n")) << shown.constData();
    EXPECT_TRUE(shown.contains("salto:del salto|sitio:s3 cr;et|")) << shown.constData();
    EXPECT_FALSE(shown.contains("del salto\r\nsalto")) << "the typed password is not echoed";
    terminal->hangUp();
    EXPECT_TRUE(isGone(pipe));
}

// The socket is the child's: a process outside it gets nothing while the child runs, and the
// name goes when the child ends (asked or not), when stopped, or when dropped before a child.
TEST(AskpassPipe, ServingEndsWithTheChildAndNobodyElseIsAnswered)
{
    User user;
    AskpassPipe::Rules rules;
    rules.others = AskpassPipe::Others::askUser;
    rules.askUser = user.asker();
    const auto pipe = AskpassPipe::serve(sshPassword("s3 cr;et"), rules);
    ASSERT_TRUE(pipe);
    const QString path = QFile::decodeName(pipe->path());
    EXPECT_EQ(QFileInfo(path).absolutePath(), AppPaths::support());
    struct stat st {};
    ASSERT_EQ(::lstat(pipe->path().constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, mode_t(0600));

    // A child that waits for a line from us.
    QString error;
    ChildSpec spec{QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("IFS= read -r line; printf '%s' \"$(\"$ASKPASS\" \"$line\")\"")},
                   helperEnvironment(pipe), {}};
    auto child = ChildProcess::start(spec, &error);
    ASSERT_TRUE(child) << error.toStdString();
    pipe->attach(child->pid());
    EXPECT_EQ(askAsOutsider(pipe, sitePrompt), QByteArray());
    EXPECT_TRUE(user.asked.isEmpty());
    // A request that is not a whole one gets nothing either.
    {
        const int folder = ::open(QFile::encodeName(AppPaths::support()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray through = "/proc/self/fd/" + QByteArray::number(folder) + '/' + QFile::encodeName(QFileInfo(path).fileName());
        std::memcpy(address.sun_path, through.constData(), size_t(through.size()));
        ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ::close(folder);
        ASSERT_EQ(::write(fd, sitePrompt.constData(), size_t(sitePrompt.size())), ssize_t(sitePrompt.size()));
        ::shutdown(fd, SHUT_WR);
        char answer[16];
        EXPECT_EQ(::read(fd, answer, sizeof answer), 0);
        ::close(fd);
    }
    ASSERT_TRUE(child->writeAll(sitePrompt + '\n'));
    child->closeStdin();
    EXPECT_EQ(child->wait(), 0);
    char out[64] = {};
    EXPECT_EQ(::read(child->stdoutFd(), out, sizeof out), ssize_t(8));
    EXPECT_EQ(QByteArray(out), QByteArray("s3 cr;et"));
    EXPECT_TRUE(isGone(pipe));
    EXPECT_EQ(askAsOutsider(pipe, sitePrompt), QByteArray());

    // A child that ends before it asks (ssh refused a host key): the name goes with it.
    const auto unasked = AskpassPipe::serve(sshPassword("uno"), {});
    ASSERT_TRUE(unasked);
    EXPECT_EQ(runAsChild(unasked, "exit 0"), QByteArray());
    EXPECT_TRUE(isGone(unasked));

    const auto stopped = AskpassPipe::serve(sshPassword("dos"), {});
    ASSERT_TRUE(stopped);
    stopped->stop();
    EXPECT_TRUE(isGone(stopped));

    auto dropped = AskpassPipe::serve(sshPassword("tres"), {});
    ASSERT_TRUE(dropped);
    const QString droppedPath = QFile::decodeName(dropped->path());
    dropped.reset();
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(droppedPath); }));
}

TEST(AskpassPipe, HandOverTakesGitsValuesOutOfTheEnvironment)
{
    ChildEnvironment env;
    env.set(AskpassPipe::secretVariable, "tok");
    env.set(AskpassPipe::userVariable, "ana");
    env.set(AskpassPipe::addressVariable, "https://github.com");
    env.set("KEEP", "1");
    const auto pipe = AskpassPipe::handOver(env, {});
    ASSERT_TRUE(pipe);
    for (const char *name : {AskpassPipe::secretVariable, AskpassPipe::userVariable, AskpassPipe::addressVariable})
        EXPECT_FALSE(env.contains(name)) << name;
    EXPECT_EQ(env.value(AskpassPipe::socketVariable), pipe->path());
    EXPECT_EQ(env.value("KEEP"), QByteArray("1"));
    for (const QByteArray &entry : env.entries())
        EXPECT_FALSE(entry.contains("tok")) << entry.constData();

    // No secret, or a secret for no address: no socket at all.
    const struct {
        std::optional<QByteArray> secret, address;
    } none[] = {{std::nullopt, QByteArray("https://github.com")},
                {QByteArray(""), QByteArray("https://github.com")},
                {QByteArray("tok"), std::nullopt},
                {QByteArray("tok"), QByteArray("")}};
    for (const auto &c : none) {
        ChildEnvironment without;
        if (c.secret)
            without.set(AskpassPipe::secretVariable, *c.secret);
        if (c.address)
            without.set(AskpassPipe::addressVariable, *c.address);
        without.set(AskpassPipe::socketVariable, "/somewhere/else");
        EXPECT_FALSE(AskpassPipe::handOver(without, {}));
        for (const char *name : {AskpassPipe::secretVariable, AskpassPipe::addressVariable, AskpassPipe::socketVariable})
            EXPECT_FALSE(without.contains(name)) << name;
    }
}

// What the saved values answer, whoever asks: only the prompts they were saved for.
TEST(AskpassPipe, TheValuesAnswerOnlyThePromptsTheyAreFor)
{
    AskpassPipe::Prompts git;
    git.secret = "-n $(x)";
    git.gitAddress = "https://github.com";
    git.user = "ana";
    const AskpassPipe::Prompts ssh = sshPassword("-n $(x)");
    const struct {
        const char *what;
        const AskpassPipe::Prompts *prompts;
        QByteArray prompt;
        std::optional<QByteArray> value;
        bool secret;
    } cases[] = {
        {"ssh's prompt for the account", &ssh, sitePrompt, QByteArray("-n $(x)"), true},
        {"another user's", &ssh, "jz81@host's password: ", std::nullopt, false},
        {"another host's", &ssh, "ana@host2's password: ", std::nullopt, false},
        {"a key passphrase", &ssh, "Enter passphrase for key '/home/ana/.ssh/id_ed25519': ", std::nullopt, false},
        {"a host key question", &ssh, "Are you sure you want to continue connecting (yes/no/[fingerprint])? ", std::nullopt, false},
        {"a bare password prompt", &ssh, "Password: ", std::nullopt, false},
        {"git's password prompt", &git, "Password for 'https://ana@github.com': ", QByteArray("-n $(x)"), true},
        {"git's user name prompt", &git, "Username for 'https://github.com': ", QByteArray("ana"), false},
        {"another address", &git, "Password for 'https://example.org': ", std::nullopt, false},
        {"a longer host", &git, "Password for 'https://github.com.example.org': ", std::nullopt, false},
        {"a path", &git, "Username for 'https://github.com/owner': ", std::nullopt, false},
        {"plain http", &git, "Password for 'http://github.com': ", std::nullopt, false},
        {"a user that hides another host", &git, "Password for 'https://evil.example/x@github.com': ", std::nullopt, false},
        {"ssh's prompt to git's values", &git, "git@github.com's password: ", std::nullopt, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<AskpassPipe::Answer> answer = AskpassPipe::answer(*c.prompts, c.prompt);
        ASSERT_EQ(answer.has_value(), c.value.has_value());
        if (answer) {
            EXPECT_EQ(answer->value, *c.value);
            EXPECT_EQ(answer->secret, c.secret);
        }
    }
}

// A run killed while it served leaves the socket's name: the next start removes it, and only
// such sockets (and the pipes earlier versions left) of this user's.
TEST(AskpassPipe, TheSocketsAKilledRunLeftGoAtTheNextStart)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const auto fifo = [&](const char *name) { EXPECT_EQ(::mkfifo((folder + '/' + name).constData(), 0600), 0); };
    fifo(".askpass-3k9z1");
    fifo("otra-tuberia");
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = folder + "/.askpass-0";
        ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
    }
    QFile file(dir.filePath(".askpass-notas"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_EQ(::symlink((folder + "/.askpass-0").constData(), (folder + "/.askpass-enlace").constData()), 0);

    EXPECT_EQ(AskpassPipe::removeLeftovers(dir.path()), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{".askpass-enlace", ".askpass-notas", "otra-tuberia"}));
    // No folder: nothing to remove.
    EXPECT_EQ(AskpassPipe::removeLeftovers(dir.path() + "/nada"), 0);
}
