#pragma once
// A child process on a pseudo-terminal, started from an argument vector and an environment list
// that are both built before the fork. The master side is opened close-on-exec, so no other
// child of ours ever holds it; the child becomes a session leader with the terminal as its
// controlling terminal, gets default signal dispositions, changes folder, closes every other
// descriptor and executes.
//
// The master is non-blocking: read() and write() never wait. The end of the child shows as the
// end of its output (EIO on the master); only this child is ever waited for, never "any child",
// since other parts of the program reap their own.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>

class Pty
{
public:
    struct Spec {
        // The executable's path (not looked up in PATH).
        QString program;
        // The arguments after argument zero.
        QStringList arguments;
        // "NAME=value" entries; the child gets exactly these.
        QStringList environment;
        // What the child sees as its own name ("-bash" for a login shell); empty: the program.
        QString argumentZero;
        // Empty: our own working folder. A folder that cannot be entered is left as ours.
        QString folder;
        int rows = 24;
        int columns = 80;
    };

    // Starts the child. None when it could not be executed, with the reason in `error`.
    static std::unique_ptr<Pty> start(const Spec &spec, QString *error = nullptr);

    // Hangs up when the child still runs.
    ~Pty();
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    pid_t pid() const { return pid_; }
    // The master side; -1 after hangUp().
    int masterFd() const { return master_; }

    // Tells the terminal (and so the child's foreground group) its new size.
    bool setSize(int rows, int columns);

    // Reads what the child wrote: the number of bytes, 0 when nothing is waiting now, -1 once
    // the child's side is closed for good (the child and everything it started let go of the
    // terminal).
    qint64 read(char *buffer, qint64 size);
    // Writes what the terminal takes now: the number of bytes taken (possibly fewer than
    // `size`, 0 when it is full), -1 when it is gone.
    qint64 write(const char *data, qint64 size);

    // The child's exit status once it has ended (128 + the signal's number when a signal
    // ended it), reaping it; none while it runs.
    std::optional<int> tryReap();
    bool reaped() const { return reaped_; }
    // Waits for the child on a thread of its own and calls `done` there with its status; for a
    // child that let go of its terminal but has not ended yet.
    void reapInBackground(std::function<void(int status)> done);

    // Ends the session: closes the master, sends SIGHUP to the child's process group and,
    // when the child has not ended 2 s later, SIGKILL; the child is reaped in the background.
    void hangUp();

    // How long hangUp() waits before SIGKILL.
    static constexpr int killDelayMs = 2000;

private:
    Pty() = default;
    void closeMaster();

    pid_t pid_ = -1;
    int master_ = -1;
    bool reaped_ = false;
    bool handedOver_ = false;
};
