#pragma once
// Reads a terminal's master side on a thread of its own into a small bounded queue, so the child
// keeps writing while the main thread turns earlier output into cells (the kernel holds only a
// few kilobytes of a terminal's output, and a child that waits for room waits for a wake-up).
// The queue stays small because whatever is in it is drawn late: a typed key's echo waits
// behind it.
//
// The main thread watches notifyFd() (readable while there is output to take or the end to
// see), takes output with take() and stops the thread with stop() before the master closes.
#include <QByteArray>

#include <condition_variable>
#include <mutex>
#include <thread>

class PtyReader
{
public:
    // The thread stops reading while this much waits to be taken: a few milliseconds of work
    // for the emulator, so a reply during a flood waits behind this, the kernel's buffer (about
    // 20 KB) and the rest of the flooding program's write (cat writes 128 KB at a time), not
    // behind four times as much.
    static constexpr qsizetype queueLimit = 16 * 1024;

    // Starts reading `masterFd` (non-blocking), which must stay open until stop().
    explicit PtyReader(int masterFd);
    ~PtyReader();
    PtyReader(const PtyReader &) = delete;
    PtyReader &operator=(const PtyReader &) = delete;

    // Readable while take() has output or ended() would answer true.
    int notifyFd() const { return notify_; }
    // Appends at most `most` bytes of the waiting output to `out`; the number appended.
    qsizetype take(QByteArray &out, qsizetype most);
    // The child's side has closed for good and every byte before it was taken.
    bool ended() const;
    // Stops the thread and waits for it; the master can be closed afterwards.
    void stop();

private:
    void run(int masterFd);
    // With mutex_ held: the notify descriptor's state follows the queue's.
    void signalLocked();

    mutable std::mutex mutex_;
    std::condition_variable room_;
    QByteArray queue_;
    bool ended_ = false;
    bool stopping_ = false;
    bool signalled_ = false;
    int notify_ = -1;
    int wake_ = -1;
    std::thread thread_;
};
