#pragma once
// While one of these lives, every long job of a document (DocumentJob) goes to a worker, however
// short its text: tests take the worker's road on small fixtures. WritesHeld holds the writes of
// long texts' files halfway. TaskEndsHeld holds finished tasks before they let go of what they
// captured.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

#include "Editor/DocumentJob.h"
#include "Editor/SaveOnWorker.h"
#include "Platform/TaskEnd.h"

namespace TestSupport {

class JobsOnWorkers
{
public:
    JobsOnWorkers() : was_(std::exchange(DocumentJob::backgroundUnits, 0)) {}
    ~JobsOnWorkers() { DocumentJob::backgroundUnits = was_; }
    JobsOnWorkers(const JobsOnWorkers &) = delete;
    JobsOnWorkers &operator=(const JobsOnWorkers &) = delete;

private:
    qint64 was_;
};

// Runs `body(onWorkers)` twice: here, then with every long job on a worker.
template <class Body>
void hereAndOnWorkers(Body body)
{
    for (const bool onWorkers : {false, true}) {
        SCOPED_TRACE(onWorkers ? "on workers" : "here");
        std::optional<JobsOnWorkers> jobs;
        if (onWorkers)
            jobs.emplace();
        body(onWorkers);
    }
}

// While one lives, the worker writing a long text's file runs `hold` before each slice it
// writes; gone, however the test ended, it holds nothing.
class WritesHeld
{
public:
    explicit WritesHeld(std::function<void()> hold) { SaveOnWorker::beforeEachSlice = std::move(hold); }
    ~WritesHeld() { SaveOnWorker::beforeEachSlice = nullptr; }
    WritesHeld(const WritesHeld &) = delete;
    WritesHeld &operator=(const WritesHeld &) = delete;
};

// While one lives, every task of the queues named `labels` ("zudezar.document") waits on its
// worker once its body has returned, with what it captured still held, until this is gone: what
// a finished task would keep while its worker waits to be scheduled again is kept meanwhile.
class TaskEndsHeld
{
public:
    explicit TaskEndsHeld(QStringList labels)
    {
        {
            std::lock_guard lock(gate().mutex);
            gate().labels = std::move(labels);
        }
        TaskEnd::hookForTesting = &wait;
    }
    ~TaskEndsHeld()
    {
        TaskEnd::hookForTesting = nullptr;
        {
            std::lock_guard lock(gate().mutex);
            gate().labels.clear();
            ++gate().opened;
        }
        gate().changed.notify_all();
    }
    TaskEndsHeld(const TaskEndsHeld &) = delete;
    TaskEndsHeld &operator=(const TaskEndsHeld &) = delete;
    // Whether a finished task of the queue `label` waits at its end now.
    bool holds(const QString &label) const
    {
        std::lock_guard lock(gate().mutex);
        return gate().waiting.contains(label);
    }

private:
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        QStringList labels;
        QStringList waiting; // a label a held task
        quint64 opened = 0;
    };
    static Gate &gate()
    {
        static Gate held;
        return held;
    }
    static void wait(const QString &label)
    {
        std::unique_lock lock(gate().mutex);
        if (!gate().labels.contains(label))
            return;
        const quint64 opened = gate().opened;
        gate().waiting << label;
        gate().changed.wait(lock, [opened] { return gate().opened != opened; });
        gate().waiting.removeOne(label);
    }
};

}
