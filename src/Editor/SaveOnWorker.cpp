#include "Editor/SaveOnWorker.h"

#include <QObject>
#include <QPointer>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "Editor/DocumentJob.h"
#include "Editor/AttachedState.h"
#include "Editor/EditorDocument.h"
#include "Platform/Localization.h"

namespace {

// Between the worker and the main thread: whichever takes the write first makes it, so a
// finish() never waits for a worker still queued behind other work.
class WriteOutcome
{
public:
    // Takes the write unless it was taken or dropped.
    bool take()
    {
        const std::lock_guard lock(mutex_);
        if (phase_ != Phase::waiting)
            return false;
        phase_ = Phase::writing;
        return true;
    }
    void make(const EditorDocument::LocalWrite &write, const std::function<bool()> &goOn)
    {
        std::optional<SafeFile::Stamp> written;
        std::exception_ptr error;
        bool stopped = false;
        try {
            written = write.write(goOn);
        } catch (const EditorDocument::LocalWrite::Stopped &) {
            stopped = true;
        } catch (...) {
            error = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            stamp_ = written;
            error_ = error;
            stopped_ = stopped;
            phase_ = Phase::ended;
        }
        ended_.notify_all();
    }
    // Never to be made (its job stopped before it ran): nothing written.
    void drop()
    {
        const std::lock_guard lock(mutex_);
        if (phase_ == Phase::waiting) {
            phase_ = Phase::ended;
            stopped_ = true;
        }
    }
    void wait()
    {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return phase_ == Phase::ended; });
    }
    struct Result {
        std::optional<SafeFile::Stamp> stamp;
        std::exception_ptr error;
        bool stopped;
    };
    // Once ended.
    Result result()
    {
        const std::lock_guard lock(mutex_);
        return {stamp_, error_, stopped_};
    }

private:
    enum class Phase { waiting, writing, ended };
    std::mutex mutex_;
    std::condition_variable ended_;
    Phase phase_ = Phase::waiting;
    std::optional<SafeFile::Stamp> stamp_;
    std::exception_ptr error_;
    bool stopped_ = false;
};

struct PendingLocalWrite {
    EditorDocument::LocalWrite write;
    std::shared_ptr<WriteOutcome> outcome;
    SaveOnWorker::Landed landed;
    bool jobStopped = false; // its job's stop ran: the status is gone, the write is not to be made
};

// Kept on the document as a child, so it goes with it.
struct SaveOnWorkerState : QObject {
    using QObject::QObject;
    quint64 job = 0; // the last job started, so an older one's end touches nothing
    std::optional<PendingLocalWrite> pending;
};

// The pending write, ended, taken by the document and then by its caller.
void landWrite(EditorDocument &document, SaveOnWorkerState &state)
{
    PendingLocalWrite pending = std::move(*state.pending);
    state.pending.reset();
    pending.outcome->drop();
    const WriteOutcome::Result result = pending.outcome->result();
    document.endLocalWrite(pending.write, result.stamp);
    if (result.stamp)
        pending.landed(nullptr);
    else if (!result.stopped)
        pending.landed(result.error);
}

}

namespace SaveOnWorker {

bool start(EditorDocument &document, const QString &path, bool allowLossy, Landed landed)
{
    if (DocumentJob::isRunning(document) || isPending(document))
        return false;
    SaveOnWorkerState &state = attachedStateFor<SaveOnWorkerState>(document);
    const quint64 job = ++state.job;
    const QPointer<EditorDocument> weak(&document);
    const auto mine = [weak, job]() -> SaveOnWorkerState * {
        SaveOnWorkerState *s = weak ? attachedState<SaveOnWorkerState>(*weak) : nullptr;
        return s && s->job == job && s->pending ? s : nullptr;
    };
    const auto outcome = std::make_shared<WriteOutcome>();
    EditorDocument::LocalWrite write = document.beginLocalWrite(path, allowLossy);
    DocumentJob::Job work;
    work.status = L("Guardando…");
    work.needsSameText = false; // the snapshot is written whatever is typed meanwhile
    work.work = [outcome, write](const TextSnapshot &, const DocumentJob::Stop &stop) -> DocumentJob::Landing {
        if (outcome->take())
            outcome->make(write, [stop] {
                if (beforeEachSlice)
                    beforeEachSlice();
                return !stop.requested();
            });
        return {};
    };
    work.stopped = [mine] {
        if (SaveOnWorkerState *s = mine())
            s->pending->jobStopped = true;
    };
    // Written, failed or stopped, the document takes it once the worker is done.
    work.finished = [weak, mine] {
        if (SaveOnWorkerState *s = mine())
            landWrite(*weak, *s);
    };
    if (!DocumentJob::start(document, std::move(work))) {
        document.endLocalWrite(write, std::nullopt);
        return false;
    }
    state.pending = PendingLocalWrite{std::move(write), outcome, std::move(landed)};
    return true;
}

bool isPending(const EditorDocument &document)
{
    const SaveOnWorkerState *state = attachedState<SaveOnWorkerState>(document);
    return state && state->pending;
}

bool writesCurrentText(const EditorDocument &document, const QString &path)
{
    const SaveOnWorkerState *state = attachedState<SaveOnWorkerState>(document);
    return state && state->pending && !state->pending->jobStopped && state->pending->write.path == path
        && state->pending->write.changeCount == document.changeCount();
}

void finish(EditorDocument &document)
{
    for (auto *state = attachedState<SaveOnWorkerState>(document); state && state->pending;
         state = attachedState<SaveOnWorkerState>(document)) {
        const bool stopped = state->pending->jobStopped;
        const std::shared_ptr<WriteOutcome> outcome = state->pending->outcome;
        if (stopped)
            outcome->drop();
        else if (outcome->take())
            outcome->make(state->pending->write, {}); // still queued: written here
        outcome->wait();
        // Its status goes now; the job's own end then finds nothing left to land.
        if (!stopped)
            DocumentJob::stop(document);
        landWrite(document, *state);
    }
}

}
