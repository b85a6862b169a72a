#pragma once
// Threads for work that blocks for as long as it likes (a child process that may never end):
// each task gets a thread of its own, an idle one or a new one, so a task that hangs stalls no
// other. Threads are named after the pool ("zudezar.git"), end after a spell of idleness, and
// are detached: a task still blocked when the program quits holds the quit up no longer than
// WorkersAtExit's wait.
#include <QString>

#include <functional>
#include <memory>

class WorkerPool
{
public:
    explicit WorkerPool(QString label, int idleMs = 10000);
    // Idle threads end; running tasks finish on their threads.
    ~WorkerPool();
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    const QString &label() const;
    void async(std::function<void()> task);
    // Threads alive now, busy or idle.
    int threadCount() const;
    // Threads waiting for a task: the next one goes to one of them instead of a new thread.
    int idleCount() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};
