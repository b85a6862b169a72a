#pragma once
// Child processes started with posix_spawn from an argument vector, never through a shell, in a
// chosen folder and environment; unless one is given, the environment every child starts from
// (ChildEnvironment::inherited: never what the program set for itself). Only the three
// standard streams reach the child: every other descriptor is closed in it, and signals our
// process ignores (SIGPIPE) are back to their defaults there.
//
// ChildProcess::run runs a child to its end: one poll loop feeds its standard input and drains
// its standard output and error together, so neither side can fill a pipe and stall the other.
// ChildProcess::start hands back a running child with its pipes open, for callers that talk to
// it for as long as it lives (an SFTP session over ssh).
#include <QByteArray>
#include <QByteArrayView>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <vector>

// An environment for a child, by name; values are bytes, as the system keeps them.
class ChildEnvironment
{
public:
    // The environment every child starts from: our process's, with each variable the program
    // set for its own use back as the user had it (see OwnEnvironment).
    static ChildEnvironment inherited();
    // The same for a QProcess. Names and values are decoded from the locale's encoding.
    QProcessEnvironment processEnvironment() const;

    void set(const QByteArray &name, const QByteArray &value) { vars_[name] = value; }
    void unset(const QByteArray &name) { vars_.erase(name); }
    // Removes every variable whose name begins with `prefix`.
    void unsetPrefixed(const QByteArray &prefix);
    std::optional<QByteArray> value(const QByteArray &name) const;
    bool contains(const QByteArray &name) const { return vars_.count(name) > 0; }
    // "NAME=value" entries, as execve takes them.
    std::vector<QByteArray> entries() const;

private:
    std::map<QByteArray, QByteArray> vars_;
};

struct ChildSpec {
    // A path, or a bare name looked up in our PATH.
    QString program;
    // The arguments after the program's name, each reaching the child as one argument; text
    // is encoded as PathBytes encodes paths, so a name with bytes that are not UTF-8 goes out
    // as those bytes.
    QStringList arguments;
    // None: ChildEnvironment::inherited().
    std::optional<ChildEnvironment> environment;
    // Empty: our own working folder.
    QString workingDirectory;
    // The child leads a process group of its own, so that it and its children can be signalled
    // together (kill(-pid, …)).
    bool ownProcessGroup = false;
    // run() only: past this many milliseconds the child's whole process group is killed and
    // the run ends at once (0: no limit). A child with a limit leads a group of its own, and
    // one still running when the program exits is killed with its group.
    int timeLimitMs = 0;
    // run() only: when set, the standard output is handed to it a piece at a time as it comes
    // and never gathered (ChildResult::out stays empty), so a large output takes no room.
    std::function<void(QByteArrayView piece)> output = {};
    // run() only: told the child's pid as soon as it has started, before anything is written
    // to it (a helper that must know which process it serves).
    std::function<void(pid_t pid)> started = {};
};

struct ChildResult {
    // The exit status; 128 + the signal's number when a signal ended the child; -1 when it
    // could not be started.
    int status = -1;
    QByteArray out;
    QByteArray err;
    // When it could not be started: the errno and its description for the user.
    int startErrno = 0;
    QString startError;
    // The time limit ran out and the child's group was killed (status 128 + SIGKILL).
    bool timedOut = false;
};

class ChildProcess
{
public:
    // Runs the child to its end. `input` is written to its standard input, which is then
    // closed (at once when there is no input), so a child that reads it never waits.
    static ChildResult run(const ChildSpec &spec, const QByteArray &input = {});

    // Starts a child whose three pipes stay open (blocking descriptors, closed on exec in our
    // own later children). None when it cannot start, with the reason in `error`.
    static std::unique_ptr<ChildProcess> start(const ChildSpec &spec, QString *error = nullptr);

    // Starts a child nobody waits for (a program that outlives us, a file manager): it is not
    // our child once started. Only the program, arguments, environment and working folder are
    // used. False when it could not start.
    static bool startDetached(const ChildSpec &spec);

    // Closes the pipes still open, then reaps the child, killing it first when it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    pid_t pid() const { return pid_; }
    // -1 once closed.
    int stdinFd() const { return in_; }
    int stdoutFd() const { return out_; }
    int stderrFd() const { return err_; }
    // Writes every byte, waiting while the pipe is full; false on failure (EPIPE when the child
    // no longer reads). Safe when our process does not ignore SIGPIPE.
    bool writeAll(const QByteArray &bytes);
    void closeStdin();
    void closeStdout();
    void closeStderr();
    // Sends a signal while the child has not been reaped.
    void signal(int signalNumber);
    // Blocks until the child exits; its status as in ChildResult. Later calls repeat it.
    int wait();
    // The status when the child has exited, else none; never blocks.
    std::optional<int> tryWait();

private:
    ChildProcess(pid_t pid, int in, int out, int err) : pid_(pid), in_(in), out_(out), err_(err) {}
    pid_t pid_;
    int in_;
    int out_;
    int err_;
    std::optional<int> status_;
};
