/*
 * Runs queued tasks on detached threads that share one State, held by shared pointer so that it
 * outlives the pool while a thread still uses it. async() queues a task and wakes a waiting thread
 * or starts another; work() takes tasks until its wait runs out or the pool stops. One mutex
 * guards the queue and the counts, and tasks run outside it. The constructor enters the pool with
 * WorkersAtExit, the destructor takes it out.
 */
#include "Platform/WorkerPool.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>

#include "Platform/TaskEnd.h"
#include "Platform/WorkersAtExit.h"

struct WorkerPool::State {
    QString label;
    int idleMs;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable settled; // a task has ended
    std::deque<std::function<void()>> tasks;
    int threads = 0;
    int idle = 0;
    int running = 0;
    bool stopping = false;
    int exitEntry = -1; // WorkersAtExit
};

namespace {

void work(const std::shared_ptr<WorkerPool::State> &state)
{
    std::unique_lock lock(state->mutex);
    for (;;) {
        ++state->idle;
        const bool woken = state->wake.wait_for(lock, std::chrono::milliseconds(state->idleMs),
                                                [&] { return state->stopping || !state->tasks.empty(); });
        --state->idle;
        // Stopping does not end a thread while tasks are queued: it leaves only on an empty queue.
        if (!woken || state->tasks.empty()) {
            --state->threads;
            return;
        }
        std::function<void()> task = std::move(state->tasks.front());
        state->tasks.pop_front();
        ++state->running;
        lock.unlock();
        task();
        TaskEnd::reached(state->label);
        task = nullptr; // release what the task captured before waiting again
        lock.lock();
        // Counted as running until its captures are gone, so the wait at exit covers their
        // destructors too.
        --state->running;
        state->settled.notify_all();
    }
}

} // namespace

WorkerPool::WorkerPool(QString label, int idleMs) : state_(std::make_shared<State>())
{
    state_->label = std::move(label);
    state_->idleMs = idleMs;
    state_->exitEntry = WorkersAtExit::enter([state = std::weak_ptr<State>(state_)](std::chrono::steady_clock::time_point deadline) {
        const std::shared_ptr<State> alive = state.lock();
        if (!alive)
            return true;
        std::unique_lock lock(alive->mutex);
        return alive->settled.wait_until(lock, deadline, [&] { return alive->tasks.empty() && alive->running == 0; });
    });
}

WorkerPool::~WorkerPool()
{
    // Done before taking the pool's own lock: settle() holds the entries' lock while it takes this
    // one, so the reverse order could deadlock.
    WorkersAtExit::leave(state_->exitEntry);
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
    state_->wake.notify_all();
}

const QString &WorkerPool::label() const
{
    return state_->label;
}

void WorkerPool::async(std::function<void()> task)
{
    std::unique_lock lock(state_->mutex);
    state_->tasks.push_back(std::move(task));
    // Every queued task needs a thread that is free for it.
    if (state_->idle >= qsizetype(state_->tasks.size())) {
        // `idle` still counts a thread that was notified but has not woken, hence the comparison
        // with the whole queue: with two idle, a second quick task (2 >= 2) wakes one, a third (2
        // < 3) starts a thread.
        state_->wake.notify_one();
        return;
    }
    auto *shared = new std::shared_ptr<State>(state_);
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const int rc = pthread_create(&thread, &attr, [](void *arg) -> void * {
        std::unique_ptr<std::shared_ptr<State>> state(static_cast<std::shared_ptr<State> *>(arg));
        pthread_setname_np(pthread_self(), (*state)->label.left(15).toUtf8().constData());
        work(*state);
        return nullptr;
    }, shared);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        delete shared;
        // No thread to be had: the task waits for one that is running to come free.
        state_->wake.notify_one();
        return;
    }
    // Still under the lock, which the new thread needs in work(), so the count is raised before
    // that thread can lower it.
    ++state_->threads;
}

int WorkerPool::threadCount() const
{
    std::lock_guard lock(state_->mutex);
    return state_->threads;
}

int WorkerPool::idleCount() const
{
    std::lock_guard lock(state_->mutex);
    return state_->idle;
}
