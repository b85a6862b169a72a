#pragma once
// A secret for the askpass helper, handed over through a named pipe in the private data folder
// instead of a child's environment, where every program the child starts would find it and
// /proc would show it for the child's whole life. The child's environment names the pipe
// ("ZUDEZAR_ASKPASS_PIPE"); the first reader gets the secret and a line feed, and the name goes
// at once, so a later reader finds nothing. Served from a thread of its own until it is read,
// stopped, or its time is up; then the name is gone and a reader still waiting gets nothing.
#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>

#include "Platform/ChildProcess.h"

class AskpassPipe
{
public:
    // The variable naming the pipe, and the one a caller may put the secret in for handOver().
    static constexpr const char *pipeVariable = "ZUDEZAR_ASKPASS_PIPE";
    static constexpr const char *secretVariable = "ZUDEZAR_ASKPASS_SECRET";
    static constexpr std::chrono::seconds defaultLimit{120};

    // Starts serving `secret` for at most `limit`; none when the pipe could not be made.
    static std::shared_ptr<AskpassPipe> serve(const QByteArray &secret, std::chrono::milliseconds limit = defaultLimit);
    // Takes secretVariable out of `env` and serves it, naming the pipe in `env` instead; none
    // (and `env` without either) when there was no secret or the pipe could not be made.
    static std::shared_ptr<AskpassPipe> handOver(ChildEnvironment &env, std::chrono::milliseconds limit = defaultLimit);

    // Removes the names of pipes a run ended before they were read (killed) left in `folder`,
    // the data folder: only this user's pipes of that name. For the program that holds the
    // folder, before it serves any. Answers how many went.
    static int removeLeftovers(const QString &folder);

    ~AskpassPipe();
    AskpassPipe(const AskpassPipe &) = delete;
    AskpassPipe &operator=(const AskpassPipe &) = delete;

    QByteArray path() const { return path_; }
    // Ends serving now: the name goes and a reader waiting for the secret gets nothing. Letting
    // the object go does not stop it; its time limit does.
    void stop();

    struct State;

private:
    AskpassPipe(QByteArray path, std::shared_ptr<State> state) : path_(std::move(path)), state_(std::move(state)) {}
    QByteArray path_;
    std::shared_ptr<State> state_;
};
