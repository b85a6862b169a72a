/*
 * Runs queued tasks one by one on a thread that lives as long as the object. Callers push under
 * the mutex and the worker pops under it, but runs each task unlocked, so a task may queue more.
 * Draining queues a marker task and waits for it, relying on the FIFO order.
 */
#include "Platform/SerialQueue.h"

#include <future>
#include <memory>
#include <pthread.h>

#include "Platform/TaskEnd.h"
#include "Platform/WorkersAtExit.h"

namespace {
thread_local const SerialQueue *currentQueue = nullptr;
}

SerialQueue::SerialQueue(QString label, size_t stackBytes) : label_(std::move(label))
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    if (stackBytes > 0)
        pthread_attr_setstacksize(&attr, stackBytes);
    started_ = pthread_create(&thread_, &attr, [](void *self) -> void * {
        static_cast<SerialQueue *>(self)->run();
        return nullptr;
    }, this) == 0;
    pthread_attr_destroy(&attr);
    // Linux takes at most 15 bytes plus the NUL and refuses longer names: "zudezar.highlight"
    // becomes "zudezar.highlig".
    if (started_)
        pthread_setname_np(thread_, label_.left(15).toUtf8().constData());
    exitEntry_ = WorkersAtExit::enter([this](std::chrono::steady_clock::time_point deadline) { return drainUntil(deadline); });
}

SerialQueue::~SerialQueue()
{
    // The entry's callback holds `this`, so it is withdrawn before teardown.
    WorkersAtExit::leave(exitEntry_);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    cv_.notify_all();
    if (started_)
        pthread_join(thread_, nullptr);
}

void SerialQueue::async(std::function<void()> task)
{
    // Counted before the push, so the worker's decrement cannot come first and drainIfBusy()
    // cannot miss a queued task.
    ++unfinished_;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    cv_.notify_one();
}

void SerialQueue::drainIfBusy()
{
    if (unfinished_.load() > 0)
        drain();
}

void SerialQueue::drain()
{
    // A task waiting for its own queue would block the marker behind it forever.
    if (isCurrent())
        return;
    std::promise<void> done;
    auto future = done.get_future();
    async([&done] { done.set_value(); });
    future.wait();
}

bool SerialQueue::drainUntil(std::chrono::steady_clock::time_point deadline)
{
    if (isCurrent() || unfinished_.load() == 0)
        return true;
    if (!started_)
        return false;
    // Shared with the task: it may run after this wait has given up.
    auto done = std::make_shared<std::promise<void>>();
    auto future = done->get_future();
    async([done] { done->set_value(); });
    return future.wait_until(deadline) == std::future_status::ready;
}

bool SerialQueue::isCurrent() const
{
    return currentQueue == this;
}

void SerialQueue::run()
{
    currentQueue = this;
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            cv_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            // Stopping alone does not end the loop: tasks still queued run first.
            if (tasks_.empty())
                return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
        TaskEnd::reached(label_);
        // Captures are destroyed before the count drops, so zero means none are still held here.
        task = nullptr;
        --unfinished_;
    }
}
