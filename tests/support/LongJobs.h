#pragma once
// While one of these lives, every long job of a document (DocumentJob) goes to a worker, however
// short its text: tests take the worker's road on small fixtures. WritesHeld holds the writes of
// long texts' files halfway.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

#include "Editor/DocumentJob.h"
#include "Editor/SaveOnWorker.h"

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

}
