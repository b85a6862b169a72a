// A long job on a document's text: the busy status with its stop while it runs, the landing
// only on the text it was computed from, nothing after a stop or once the document is gone,
// one job per document at a time.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "DocumentTestSupport.h"
#include "Editor/DocumentJob.h"
#include "Platform/Beep.h"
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
