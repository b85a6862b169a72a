#pragma once
// Long work on a document's text, off the main thread: computed on a worker from an O(1)
// snapshot of the text while the document shows a busy status with a stop, its result handed
// back to the main thread and applied there (one undo step, by the caller's landing) only when
// the text is still the one it was computed from.
//
// Invariants: one job per document at a time; the status the document had before comes back
// when the job ends (landed, dropped or stopped) unless someone changed it meanwhile; a stopped
// job, or one whose document is gone, lands nothing; a job whose text changed runs its
// `textChanged` instead of its landing; a job that set its text's colours aside (a long text
// replaced whole) has them scanned again unless the text changed meanwhile. Starting, stopping
// and landing happen on the main thread; the work runs on the pool "zudezar.document".
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class EditorDocument;
class TextSnapshot;

namespace DocumentJob {

// Texts of this many UTF-16 units or more are worth a worker; callers compare the length they
// are about to read with it. Tests lower it.
inline qint64 backgroundUnits = 256 * 1024;

// From this many units on, a text that a job replaces whole (Job::wholeText) shows plain while
// the job runs: its tokens and folds go at the start rather than when the result lands, so they
// are not held beside the old text and the new one where memory peaks (on a text of short lines
// they take a quarter of the text's own size). Only texts of 64 MB and more: below that the
// memory is small beside what a plain screen costs the user, and a replace all of a few
// matches keeps its colours and rescans only where it changed. Tests lower it.
inline qint64 plainWhileReplacedUnits = qint64(1) << 25;

// Asked by the work now and then: once the user has stopped the job, what it hands back is
// dropped, so it may as well end.
class Stop
{
public:
    Stop() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
    bool requested() const { return flag_->load(std::memory_order_relaxed); }
    void request() const { flag_->store(true, std::memory_order_relaxed); }
    // The flag itself, for searches that watch it (RegexMatcher::setStop); it lives while
    // this stop does.
    const std::atomic<bool> *flag() const { return flag_.get(); }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

// What the work hands back: it runs on the main thread with the text unchanged.
using Landing = std::function<void()>;

struct Job {
    // The busy status shown meanwhile ("Reemplazando…").
    QString status;
    // The computation, on a worker, from the text as it was when the job started. An empty
    // landing lands nothing.
    std::function<Landing(const TextSnapshot &text, const Stop &stop)> work;
    // Runs instead of the landing when the text changed meanwhile (to tell the user).
    std::function<void()> textChanged;
    // Whether the landing needs the text it was computed from; a copy does not.
    bool needsSameText = true;
    // Whether the landing replaces the whole text. A long one then shows plain until it does;
    // when nothing lands, or what landed changed nothing, it is scanned again.
    bool wholeText = false;
    // Runs on the main thread once the work has returned, however the job ended.
    std::function<void()> finished;
    // Runs on the main thread when the job is stopped (the status bar's stop, or stop()).
    std::function<void()> stopped;
};

// Whether a job runs on `document` (its status then offers the stop).
bool isRunning(const EditorDocument &document);
// Starts `job` on `document`; false, with a beep, when one runs there already.
bool start(EditorDocument &document, Job job);
// Stops the job running on `document`, if any: its status goes at once and nothing lands.
void stop(EditorDocument &document);
// Runs `then` on the main thread on a later turn, once the job running on `document` has ended
// (landed, dropped or stopped), or soon when none runs; several run in the order given. Not
// when the document is gone by then.
void afterCurrent(EditorDocument &document, std::function<void()> then);

}
