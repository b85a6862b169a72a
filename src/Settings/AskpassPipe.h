#pragma once
// What a child's askpass helper is answered, served from a unix socket in the private data
// folder instead of the child's environment, where every program the child starts would find a
// secret and /proc would show it for the child's whole life.
//
// The child's environment names the socket ("ZUDEZAR_ASKPASS_SOCKET"), and every program the
// child starts may know that name, so the prompt's words decide nothing about who asks: the
// kernel does. The socket's peer is the process that connected; the saved values go only to the
// asker the child itself started for the prompt they were saved for:
//   - for ssh, a process whose parent is the ssh we started, that shares its standard input (the
//     same open file, inherited, not reopened through /proc) and writes to a pipe of its own that
//     ssh reads (ssh's askpass; a ProxyCommand, a Match exec or LocalCommand program, and a jump
//     host's ssh and its askpass, each differ in one of them);
//   - for git, a process whose parent runs git's own remote helper for http(s), reached from
//     the git we started through git alone (a hook, or a program a hook starts, is not git).
// The secret is answered once. Any other prompt from the child's processes is refused, asked of
// the user (the site's name and the prompt in a dialog), or left to the helper to ask on the
// terminal, as the caller chooses; a process outside the child's gets nothing.
//
// Serving starts once attach() names the child (requests that come before wait for it) and ends
// with the child, on stop(), or when the object goes before attach(); the socket's name goes then.
// One thread a socket, which sleeps until a request, the child's end or stop().
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>

#include "Platform/ChildProcess.h"
#include "Settings/AskpassWire.h"

class AskpassPipe
{
public:
    // The variable naming the socket, and those a caller may put git's values in for handOver().
    static constexpr const char *socketVariable = AskpassWire::socketVariable;
    static constexpr const char *secretVariable = "ZUDEZAR_ASKPASS_SECRET";
    static constexpr const char *userVariable = "ZUDEZAR_ASKPASS_USER";
    static constexpr const char *addressVariable = "ZUDEZAR_ASKPASS_URL";

    // Which prompts are answered, and with what.
    struct Prompts {
        QByteArray secret;
        // Prompts that get the secret, exactly as written (ssh's for one account or key).
        QList<QByteArray> exact;
        // When set, the exact prompts as the child will really write them (ssh -G): called once,
        // on the serving thread, when the child's own asker first asks; none keeps `exact`.
        std::function<std::optional<QList<QByteArray>>()> resolve;
        // git's own prompts for this address ("https://host[:port]"): "Username for '<address>': "
        // gets `user`, and "Password for '<url>': " the secret when <url> without a "user@" before
        // its host is the address.
        QByteArray gitAddress;
        QByteArray user;
    };
    // The answer `prompts` give `prompt`: none for a prompt not theirs.
    struct Answer {
        QByteArray value;
        bool secret = false;
    };
    static std::optional<Answer> answer(const Prompts &prompts, const QByteArray &prompt);

    // A prompt the saved values do not answer, from one of the child's processes.
    struct Question {
        QByteArray prompt;
        // The child's own asker asks (a prompt of the site itself), not a jump host or a program.
        bool own = false;
        // A question answered in the clear (ssh's "(yes/no/[fingerprint])?").
        bool confirm = false;
    };
    // The user's answer; none when they declined, and the child's later questions get nothing.
    using AskUser = std::function<std::optional<QByteArray>(const Question &question)>;

    enum class Asker {
        ssh,             // the askpass the served ssh started
        gitRemoteHelper, // the askpass git's remote helper for http(s) started
    };
    enum class Others {
        refuse,     // nothing
        askUser,    // through `askUser` (on the serving thread; it may wait for the user)
        onTerminal, // the helper asks them on the terminal
    };
    // The programs of the git the child runs, by path.
    struct GitPrograms {
        // Its remote helpers for http and https.
        QList<QByteArray> remoteHelpers;
        // git as git runs itself (its exec path's "git"), besides the child's own program.
        QList<QByteArray> git;
    };
    struct Rules {
        Asker asker = Asker::ssh;
        // gitRemoteHelper: called once, on the serving thread, when a request first comes.
        std::function<GitPrograms()> gitPrograms;
        Others others = Others::refuse;
        AskUser askUser;
    };

    // Starts serving; none when the socket could not be made.
    static std::shared_ptr<AskpassPipe> serve(Prompts prompts, Rules rules);
    // Takes git's values (secretVariable, userVariable, addressVariable) out of `env` and serves
    // them to git's remote helper, naming the socket in `env`; none (and `env` without any of
    // them) when there was no secret or no address, or the socket could not be made.
    static std::shared_ptr<AskpassPipe> handOver(ChildEnvironment &env, Rules rules);

    // Removes the sockets (and the pipes of earlier versions) a run ended before it could
    // remove them (killed) left in `folder`, the data folder: only this user's of that name.
    // For the program that holds the folder, before it serves any. Answers how many went.
    static int removeLeftovers(const QString &folder);

    // Ends serving unless attach() came first.
    ~AskpassPipe();
    AskpassPipe(const AskpassPipe &) = delete;
    AskpassPipe &operator=(const AskpassPipe &) = delete;

    QByteArray path() const { return path_; }
    // The child that asks: from now on requests are judged, and serving ends with it. Once.
    void attach(pid_t child);
    // Ends serving now: the name goes and a request waiting gets nothing.
    void stop();

    struct State;

private:
    AskpassPipe(QByteArray path, std::shared_ptr<State> state) : path_(std::move(path)), state_(std::move(state)) {}
    QByteArray path_;
    std::shared_ptr<State> state_;
};
