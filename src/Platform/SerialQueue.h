#pragma once
// A serial queue on its own worker thread: tasks run one at a time, in order.
// Named like the program's queue labels ("zudezar.highlight").
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class SerialQueue
{
public:
    // stackBytes 0 keeps the system default; recursive scanners ask for more.
    explicit SerialQueue(QString label, size_t stackBytes = 0);
    ~SerialQueue(); // finishes the queued tasks, then joins
    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    const QString &label() const { return label_; }
    void async(std::function<void()> task);
    // Blocks until every task queued before this call has run.
    void drain();
    // drain(), only while a task is queued or running: at once otherwise, also in a forked
    // child, which has the queue but not its thread.
    void drainIfBusy();
    // drain(), waiting no later than `deadline`: true when every task queued before has run.
    bool drainUntil(std::chrono::steady_clock::time_point deadline);
    bool isCurrent() const;

private:
    void run();
    QString label_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> tasks_;
    std::atomic<int> unfinished_{0};
    bool stopping_ = false;
    pthread_t thread_{};
    bool started_ = false;
    int exitEntry_ = -1; // WorkersAtExit
};
