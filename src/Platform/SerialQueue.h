#pragma once
// A serial queue on its own worker thread: tasks run one at a time, in order.
// Named like the program's queue labels ("zudezar.highlight").
#include <QString>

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
    bool isCurrent() const;

private:
    void run();
    QString label_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    pthread_t thread_{};
    bool started_ = false;
};
