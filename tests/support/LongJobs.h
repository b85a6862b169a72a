#pragma once
// While one of these lives, every long job of a document (DocumentJob) goes to a worker, however
// short its text: tests take the worker's road on small fixtures.
#include <utility>

#include "Editor/DocumentJob.h"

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

}
