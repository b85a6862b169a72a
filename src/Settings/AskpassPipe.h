#pragma once
// A secret for the askpass helper, handed over through a named pipe in the private data folder
// instead of a child's environment, where every program the child starts would find it and
// /proc would show it for the child's whole life. The child's environment names the pipe
// ("ZUDEZAR_ASKPASS_PIPE"), and every program the child starts may know that name, so reading the
// pipe gives nothing: the helper writes its prompt and the name of a pipe of its own beside ours
// ("<pipe>.<letters and digits>"), ending with a NUL, and gets its answer there: "=" and the value
// and a line feed for a prompt the Prompts accept, nothing for any other. The secret is answered
// once; then the name goes. Served from a thread of its own until then, stopped, or its time is
// up; a request still waiting then gets nothing.
#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

#include "Platform/ChildProcess.h"

class AskpassPipe
{
public:
    // The variable naming the pipe, and those a caller may put git's values in for handOver().
    static constexpr const char *pipeVariable = "ZUDEZAR_ASKPASS_PIPE";
    static constexpr const char *secretVariable = "ZUDEZAR_ASKPASS_SECRET";
    static constexpr const char *userVariable = "ZUDEZAR_ASKPASS_USER";
    static constexpr const char *addressVariable = "ZUDEZAR_ASKPASS_URL";
    static constexpr std::chrono::seconds defaultLimit{120};

    // Which prompts are answered, and with what.
    struct Prompts {
        QByteArray secret;
        // Prompts that get the secret, exactly as written (ssh's for one account or key).
        QList<QByteArray> exact;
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

    // Starts serving for at most `limit`; none when the pipe could not be made.
    static std::shared_ptr<AskpassPipe> serve(Prompts prompts, std::chrono::milliseconds limit = defaultLimit);
    // Takes git's values (secretVariable, userVariable, addressVariable) out of `env` and serves
    // them, naming the pipe in `env` instead; none (and `env` without any of them) when there was
    // no secret or no address, or the pipe could not be made.
    static std::shared_ptr<AskpassPipe> handOver(ChildEnvironment &env, std::chrono::milliseconds limit = defaultLimit);

    // Removes the names of pipes a run ended before they were read (killed) left in `folder`,
    // the data folder: only this user's pipes of that name. For the program that holds the
    // folder, before it serves any. Answers how many went.
    static int removeLeftovers(const QString &folder);

    ~AskpassPipe();
    AskpassPipe(const AskpassPipe &) = delete;
    AskpassPipe &operator=(const AskpassPipe &) = delete;

    QByteArray path() const { return path_; }
    // Ends serving now: the name goes and a request waiting gets nothing. Letting the object go
    // does not stop it; its time limit does.
    void stop();

    struct State;

private:
    AskpassPipe(QByteArray path, std::shared_ptr<State> state) : path_(std::move(path)), state_(std::move(state)) {}
    QByteArray path_;
    std::shared_ptr<State> state_;
};
