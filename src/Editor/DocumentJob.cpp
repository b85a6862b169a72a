#include "Editor/DocumentJob.h"

#include <QPointer>
#include <QScopeGuard>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "Editor/AttachedState.h"
#include "Editor/EditorDocument.h"
#include "Platform/Beep.h"
#include "Platform/LargeBlocks.h"
#include "Platform/MainQueue.h"
#include "Platform/ReleaseElsewhere.h"
#include "Platform/WorkStop.h"
#include "Platform/WorkerPool.h"
#include "Syntax/SyntaxHighlighter.h"
#include "Text/StowedText.h"
#include "Text/TextStorage.h"

namespace {

// From here on, the allocator is asked to give back what a job freed.
constexpr qint64 largeText = qint64(1) << 22;

WorkerPool &pool()
{
    static WorkerPool workers(QStringLiteral("zudezar.document"));
    return workers;
}

// The document's status while the job holds it, and what it showed before.
class StatusHold
{
public:
    StatusHold(EditorDocument &document, QString status)
        : document_(&document), status_(std::move(status)),
          before_{document.status(), document.statusBusy(), document.statusIsError()}
    {
        document.setStatus(status_);
        document.setStatusBusy(true);
        document.setStatusIsError(false);
    }
    // Gives the status back, once; unless someone has shown another since.
    void release()
    {
        if (released_ || !document_)
            return;
        released_ = true;
        document_->setStatusStop({});
        if (document_->statusBusy() && document_->status() == status_) {
            document_->setStatus(before_.text);
            document_->setStatusBusy(before_.busy);
            document_->setStatusIsError(before_.error);
        }
    }

private:
    QPointer<EditorDocument> document_;
    QString status_;
    struct {
        std::optional<QString> text;
        bool busy, error;
    } before_;
    bool released_ = false;
};

// How long a worker waits for the main thread to make room for its result's file: past that
// (a main thread held up a long while) it writes on rather than hang.
constexpr auto roomWait = std::chrono::seconds(5);

// Asks the document, on the main thread, to make room in its history's budget for `bytes` of
// result (a text of `units`), and waits until it has and the files dropped for it are closed (they close on the
// release thread, in order), or the job is stopped. On the job's worker.
void askRoom(const QPointer<EditorDocument> &document, qint64 bytes, qint64 units, const DocumentJob::Stop &stop)
{
    struct Answer {
        std::mutex mutex;
        std::condition_variable given;
        bool done = false;
    };
    const auto answer = std::make_shared<Answer>();
    MainQueue::async([document, bytes, units, answer] {
        if (document)
            document->storage().makeRoomForResult(bytes, units);
        ReleaseElsewhere::queue().async([answer] {
            const std::lock_guard lock(answer->mutex);
            answer->done = true;
            answer->given.notify_all();
        });
    });
    const auto until = std::chrono::steady_clock::now() + roomWait;
    std::unique_lock lock(answer->mutex);
    while (!answer->done && !stop.requested() && std::chrono::steady_clock::now() < until)
        answer->given.wait_for(lock, std::chrono::milliseconds(10));
}

// What waits for the document's job to end.
struct Followers : QObject {
    using QObject::QObject;
    std::vector<std::function<void()>> waiting;
};

// Hands what waits for the job over to a later turn, once (a stop, then the job's end).
void releaseFollowers(EditorDocument &document)
{
    Followers *followers = attachedState<Followers>(document);
    if (!followers || followers->waiting.empty())
        return;
    MainQueue::async([document = QPointer<EditorDocument>(&document), waiting = std::exchange(followers->waiting, {})] {
        for (const auto &then : waiting)
            if (document)
                then();
    });
}

}

namespace DocumentJob {

bool isRunning(const EditorDocument &document)
{
    return document.canStopStatus();
}

bool start(EditorDocument &document, Job job)
{
    if (isRunning(document)) {
        Beep::play();
        return false;
    }
    const auto hold = std::make_shared<StatusHold>(document, job.status);
    const Stop stop;
    document.setStatusStop([stop, hold, stopped = job.stopped, weak = QPointer<EditorDocument>(&document)] {
        stop.request();
        hold->release();
        if (stopped)
            stopped();
        if (weak)
            releaseFollowers(*weak);
    });
    auto work = std::move(job.work);
    // The colours of a long text replaced whole go now (its text then reads as plain). Not while
    // a scan runs or is owed: its result would ask for a scan of the old text again.
    SyntaxHighlighter &colours = document.highlighter();
    qint64 plainVersion = -1;
    if (job.wholeText && document.storage().length() >= plainWhileReplacedUnits && !colours.isScanning() && !colours.isScanOwed()) {
        colours.noteTextChanged();
        plainVersion = colours.textVersion();
    }
    // The text it replaces is written out while the job works (a large one: stowAhead decides),
    // so that the undo step keeping it lets it go as the result lands: not held beside the new
    // one while the new colours come.
    // Texts written out before (an earlier command's, whose write fell behind on a busy machine)
    // are let go before the work builds its own, and this text is written before the result
    // lands: old, shown and new texts are never all in memory, nor the text replaced beside the
    // new one and its colours.
    const bool stowsAhead = job.wholeText;
    const quint64 earlierStows = StowedText::mark();
    if (stowsAhead)
        document.storage().stowAhead();
    const quint64 ownStow = StowedText::mark();
    pool().async([document = QPointer<EditorDocument>(&document), text = document.storage().snapshot(),
                  version = document.editVersion(), work = std::move(work), stop, hold, job = std::move(job), plainVersion,
                  stowsAhead, earlierStows, ownStow]() mutable {
        Landing landing;
        const auto stopped = [&stop] { return stop.requested(); };
        if (!stop.requested() && (!stowsAhead || StowedText::waitUntilFinished(earlierStows, stopped))) {
            // Computations deep in the work that take no stop of their own watch this one.
            const WorkStop::Scope scope(stop.flag());
            // A long result written to a file counts against the document's history as it grows.
            const StowedText::ResultRoom room([&document, &stop](qint64 bytes, qint64 units) { askRoom(document, bytes, units, stop); });
            landing = work(text, stop);
        }
        if (landing && stowsAhead)
            StowedText::waitUntilFinished(ownStow, stopped);
        // What a job over a large text built and dropped stays with the allocator otherwise.
        const bool large = text.length() >= largeText;
        text = TextSnapshot(); // the text it read goes as soon as it is read
        // So does what the work kept (an undo's reader keeps the file its text lies in): the
        // landing may close the document before this task is let go (Platform/TaskEnd.h).
        work = nullptr;
        MainQueue::async([document, version, stop, hold, job = std::move(job), landing = std::move(landing), large, plainVersion,
                          stowsAhead]() mutable {
            // Last of all, what waited for the job goes on.
            const auto followers = qScopeGuard([&document] {
                if (document)
                    releaseFollowers(*document);
            });
            // Once the landing, if any, is done: a text left as it was gets its colours back (an
            // edit meanwhile, or the landing's own, asked for a scan already), and its copy
            // written ahead, unless the landing's undo step took it, goes.
            const auto recolour = qScopeGuard([&document, plainVersion, stowsAhead] {
                if (document && plainVersion >= 0 && document->highlighter().textVersion() == plainVersion)
                    document->highlighter().invalidate();
                if (document && stowsAhead)
                    document->storage().dropStowAhead();
            });
            // The result's file is the text once landed, and gone otherwise: counted as such.
            if (document)
                document->storage().resultEnded();
            if (large)
                giveBackFreedPagesSoon();
            hold->release();
            if (job.finished)
                job.finished();
            if (!document || stop.requested() || !landing)
                return;
            if (job.needsSameText && document->editVersion() != version) {
                if (job.textChanged)
                    job.textChanged();
                return;
            }
            landing();
        });
    });
    return true;
}

void stop(EditorDocument &document)
{
    document.stopStatus();
}

void afterCurrent(EditorDocument &document, std::function<void()> then)
{
    attachedStateFor<Followers>(document).waiting.push_back(std::move(then));
    if (!isRunning(document))
        releaseFollowers(document);
}

}
