// A long job on a document's text: the busy status with its stop while it runs, the landing
// only on the text it was computed from, nothing after a stop or once the document is gone,
// one job per document at a time.
#include <gtest/gtest.h>

#include <QScopeGuard>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <unistd.h>

#include "DocumentTestSupport.h"
#include "Editor/DocumentJob.h"
#include "Platform/Beep.h"
#include "Text/StowedText.h"
#include "Text/TextSnapshot.h"
#include "Text/TextStorage.h"

using namespace DocTest;

namespace {

// What a job saw and did; its work waits until the test opens the gate.
struct Probe {
    std::atomic<bool> started{false};
    std::atomic<bool> open{false};
    std::atomic<bool> sawStop{false};
    QString read; // written by the work, read once it has returned
    int landed = 0, changed = 0, finished = 0;
};

DocumentJob::Job gatedJob(const std::shared_ptr<Probe> &probe, bool needsSameText = true)
{
    DocumentJob::Job job;
    job.status = QStringLiteral("Trabajando…");
    job.needsSameText = needsSameText;
    job.work = [probe](const TextSnapshot &text, const DocumentJob::Stop &stop) -> DocumentJob::Landing {
        probe->started = true;
        while (!probe->open)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        probe->sawStop = stop.requested();
        probe->read = text.toString();
        return [probe] { ++probe->landed; };
    };
    job.textChanged = [probe] { ++probe->changed; };
    job.finished = [probe] { ++probe->finished; };
    return job;
}

void release(Probe &probe)
{
    probe.open = true;
    ASSERT_TRUE(waitUntil([&] { return probe.finished == 1; }));
}

TEST(DocumentJob, LandsOnTheTextItReadAndGivesTheStatusBack)
{
    auto doc = makeDocument(QStringLiteral("abc"));
    doc->setStatus(QStringLiteral("Solo lectura"));
    auto probe = std::make_shared<Probe>();
    ASSERT_TRUE(DocumentJob::start(*doc, gatedJob(probe)));
    EXPECT_EQ(doc->status(), QStringLiteral("Trabajando…"));
    EXPECT_TRUE(doc->statusBusy());
    EXPECT_TRUE(doc->canStopStatus());
    EXPECT_TRUE(DocumentJob::isRunning(*doc));

    // One job of a document at a time.
    const int beeps = Beep::count();
    auto second = std::make_shared<Probe>();
    EXPECT_FALSE(DocumentJob::start(*doc, gatedJob(second)));
    EXPECT_EQ(Beep::count(), beeps + 1);

    release(*probe);
    EXPECT_EQ(probe->read, QStringLiteral("abc"));
    EXPECT_EQ(probe->landed, 1);
    EXPECT_EQ(probe->changed, 0);
    EXPECT_EQ(doc->status(), QStringLiteral("Solo lectura"));
    EXPECT_FALSE(doc->statusBusy());
    EXPECT_FALSE(doc->canStopStatus());
    EXPECT_FALSE(DocumentJob::isRunning(*doc));
}

TEST(DocumentJob, AnEditMeanwhileLandsNothingUnlessTheLandingTakesAnyText)
{
    for (const bool sameText : {true, false}) {
        SCOPED_TRACE(sameText);
        auto doc = makeDocument(QStringLiteral("abc"));
        auto probe = std::make_shared<Probe>();
        ASSERT_TRUE(DocumentJob::start(*doc, gatedJob(probe, sameText)));
        doc->storage().replace(TextRange(3, 0), QStringLiteral("d"));
        release(*probe);
        EXPECT_EQ(probe->read, QStringLiteral("abc")); // the text as the job began
        EXPECT_EQ(probe->landed, sameText ? 0 : 1);
        EXPECT_EQ(probe->changed, sameText ? 1 : 0);
        EXPECT_EQ(doc->status(), std::nullopt);
    }
}

TEST(DocumentJob, AStopGivesTheStatusBackAtOnceAndLandsNothing)
{
    auto doc = makeDocument(QStringLiteral("abc"));
    auto probe = std::make_shared<Probe>();
    ASSERT_TRUE(DocumentJob::start(*doc, gatedJob(probe)));
    ASSERT_TRUE(waitUntil([&] { return probe->started.load(); })); // stopped mid-work
    doc->stopStatus();
    EXPECT_EQ(doc->status(), std::nullopt);
    EXPECT_FALSE(doc->statusBusy());
    EXPECT_FALSE(doc->canStopStatus());
    // The document is free for the next job while the stopped one ends.
    auto next = std::make_shared<Probe>();
    ASSERT_TRUE(DocumentJob::start(*doc, gatedJob(next)));
    release(*probe);
    EXPECT_TRUE(probe->sawStop);
    EXPECT_EQ(probe->landed, 0);
    EXPECT_EQ(probe->changed, 0);
    EXPECT_EQ(doc->status(), QStringLiteral("Trabajando…")); // the next job's, untouched
    release(*next);
    EXPECT_EQ(next->landed, 1);
    EXPECT_EQ(doc->status(), std::nullopt);
}

// Writes of the undo history's texts wait while this is set.
std::atomic<bool> writesHeld{false};

ssize_t heldWrite(int fd, const void *data, size_t bytes)
{
    while (writesHeld)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ::write(fd, data, bytes);
}

// A job that replaces the whole text builds nothing while a text written out before it is
// still in memory, and lands only once the text it replaces is written too (a busy machine's
// writes fall behind: the old, shown and new texts never add up); a stop ends either wait.
TEST(DocumentJob, AWholeTextJobWaitsForTheHistorysWrites)
{
    StowedText::setThresholdForTesting(8);
    StowedText::setWriteForTesting(heldWrite);
    const auto restore = qScopeGuard([] {
        writesHeld = false;
        StowedText::drainForTesting();
        flushEvents();
        StowedText::setThresholdForTesting(0);
        StowedText::setWriteForTesting(nullptr);
    });
    enum class Wait { earlierWrite, ownWrite, stopped };
    for (const Wait wait : {Wait::earlierWrite, Wait::ownWrite, Wait::stopped}) {
        SCOPED_TRACE(int(wait));
        auto doc = makeDocument(QStringLiteral("the text as it was opened\n"));
        writesHeld = true;
        // A whole-text step made just before: its text's write is under way.
        if (wait != Wait::ownWrite)
            doc->storage().replace(TextRange(0, doc->storage().length()), TextSnapshot(QStringLiteral("THE TEXT AS IT WAS OPENED\n")));
        auto probe = std::make_shared<Probe>();
        probe->open = true;
        DocumentJob::Job job = gatedJob(probe);
        job.wholeText = true;
        ASSERT_TRUE(DocumentJob::start(*doc, std::move(job)));
        if (wait == Wait::ownWrite) {
            ASSERT_TRUE(waitUntil([&] { return probe->started.load(); }));
        }
        settle(100);
        EXPECT_EQ(probe->started, wait == Wait::ownWrite);
        EXPECT_EQ(probe->finished, 0);
        if (wait == Wait::stopped) {
            doc->stopStatus();
            ASSERT_TRUE(waitUntil([&] { return probe->finished == 1; }));
            EXPECT_FALSE(probe->started);
        }
        writesHeld = false;
        ASSERT_TRUE(waitUntil([&] { return probe->finished == 1; }));
        EXPECT_EQ(probe->landed, wait == Wait::stopped ? 0 : 1);
        StowedText::drainForTesting();
        flushEvents();
    }
}

TEST(DocumentJob, AClosedDocumentLandsNothing)
{
    auto doc = makeDocument(QStringLiteral("abc"));
    auto probe = std::make_shared<Probe>();
    ASSERT_TRUE(DocumentJob::start(*doc, gatedJob(probe)));
    doc.reset();
    release(*probe);
    EXPECT_EQ(probe->read, QStringLiteral("abc"));
    EXPECT_EQ(probe->landed, 0);
    EXPECT_EQ(probe->changed, 0);
}

}
