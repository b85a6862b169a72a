// A long job on a document's text: the busy status with its stop while it runs, the landing
// only on the text it was computed from, nothing after a stop or once the document is gone,
// one job per document at a time.
#include <gtest/gtest.h>

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <algorithm>
#include <memory>
#include <thread>
#include <vector>
#include <unistd.h>

#include "DocumentTestSupport.h"
#include "Editor/DocumentJob.h"
#include "Platform/Beep.h"
#include "Platform/SafeFile.h"
#include "Text/PartsResult.h"
#include "Text/StowedText.h"
#include "Text/TextSnapshot.h"
#include "Text/TextStorage.h"
#include "support/UnnamedFiles.h"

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

// The most the unnamed files took at any write of the history's files or of a result's.
std::atomic<qint64> mostHeld{0};

ssize_t sampledWrite(int fd, const void *data, size_t bytes)
{
    const auto sample = [] {
        const qint64 now = TestSupport::unnamedBytesHeld();
        qint64 most = mostHeld.load();
        while (now > most && !mostHeld.compare_exchange_weak(most, now)) {
        }
    };
    sample();
    const ssize_t n = ::write(fd, data, bytes);
    sample();
    return n;
}

// A document of a file of 16 units, edited by whole-text replacements typed in (a paste over
// everything: the text in memory) and whole-text commands run as jobs whose results are written
// to files as they are made. The unnamed files stay within four times the file at rest, however
// long the texts grow, and before a step's copy or a result is written the farthest steps go
// to make room for it (and their files are closed): at every moment of an edit the
// files take no more than the budget, or than what the document must hold at once when that is
// more (its text's file, the text it replaces, written ahead, and the result). Each cut is told.
// The steps left are undone here (the text read back into memory) and as the editor undoes a
// long whole text, on a worker, the text read back into a file of its own counted as it is
// written: the steps farther than the one undone go first, never that one.
TEST(DocumentJob, AResultsFileCountsAgainstTheHistorysBudgetAsItIsWritten)
{
    constexpr qint64 file = 16, budget = TextStorage::historyDiskFactor * file;
    StowedText::setThresholdForTesting(8);
    StowedText::setWriteForTesting(sampledWrite);
    const auto restore = qScopeGuard([] {
        StowedText::drainForTesting();
        flushEvents();
        StowedText::setThresholdForTesting(0);
        StowedText::setWriteForTesting(nullptr);
    });
    struct Edit {
        bool job; // a command's result made in a file, else typed in
        int length;
    };
    struct Case {
        const char *name;
        std::vector<Edit> edits;
        qint64 most; // the files at any moment of the last edit, at most
        // The steps left, and how many of them can be undone (here or on a worker alike: a text
        // read back is its packed file, which counts while it is shown).
        int undos, undone;
        bool cut;
    };
    const Case cases[] = {
        // Three packed steps and the text written ahead leave no room for the result: the
        // farthest go before it is written.
        {"typed three times, then a result a half longer", {{false, 16}, {false, 16}, {false, 16}, {true, 24}}, budget, 2, 2, true},
        // The budget is the file's, not the longer text's (96 before: every step stayed). The
        // text undone to takes 24 in its file, and with the redo step's 24 no older step fits.
        {"texts typed longer than the file", {{false, 24}, {false, 24}, {false, 24}, {false, 24}}, budget, 2, 1, true},
        {"one result as long as the file", {{true, 16}}, budget, 1, 1, false},
        // Results made a byte a unit: the text shown is its packed file, left as it is.
        {"a chain of results", {{true, 16}, {true, 16}, {true, 16}}, budget, 3, 3, false},
        {"a result a half longer after a result", {{true, 16}, {true, 24}}, budget, 2, 2, false},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Case &c : cases)
    for (const bool undoOnWorker : {false, true}) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(undoOnWorker ? "undone on a worker" : "undone here");
        const QString path = folder.filePath(QStringLiteral("opened.txt"));
        const QString opened(int(file), QLatin1Char('a'));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(opened.toLatin1());
        }
        auto doc = makeDocument(opened, DocOrigin::local(path));
        doc->setFileModificationDate(SafeFile::stampOf(path)->modified);
        ASSERT_EQ(doc->fileStamp()->size, file);
        int cuts = 0;
        QObject::connect(&doc->storage(), &TextStorage::historyShortened, [&cuts](TextStorage::HistoryCut why) {
            EXPECT_EQ(why, TextStorage::HistoryCut::OverBudget);
            ++cuts;
        });
        const auto settleWrites = [] {
            do {
                StowedText::drainForTesting();
                flushEvents();
                StowedText::drainForTesting();
            } while (StowedText::isBusy());
        };
        std::vector<QString> texts{opened};
        for (size_t i = 0; i < c.edits.size(); ++i) {
            const Edit &e = c.edits[i];
            const QString made(e.length, QChar(u'b' + int(i)));
            mostHeld = TestSupport::unnamedBytesHeld();
            if (e.job) {
                int landed = 0;
                DocumentJob::Job job;
                job.status = QStringLiteral("Trabajando…");
                job.wholeText = true;
                EditorDocument *d = doc.get();
                job.work = [d, made, &landed](const TextSnapshot &, const DocumentJob::Stop &) -> DocumentJob::Landing {
                    TextSnapshot result = madeInParts(made.size(), [&made](PartsResult &out) {
                        out += made;
                        return true;
                    });
                    return [d, result, &landed] {
                        d->storage().replace(TextRange(0, d->storage().length()), result);
                        ++landed;
                    };
                };
                ASSERT_TRUE(DocumentJob::start(*doc, std::move(job)));
                ASSERT_TRUE(waitUntil([&] { return landed == 1; }));
                EXPECT_TRUE(StowedText::isStowed(doc->storage().content())) << i;
            } else {
                doc->storage().replace(TextRange(0, doc->storage().length()), TextSnapshot(made));
            }
            settleWrites();
            texts.push_back(made);
            EXPECT_EQ(doc->text(), made);
            EXPECT_LE(TestSupport::unnamedBytesHeld(), budget) << i;
            EXPECT_EQ(TestSupport::unnamedBytesHeld(), doc->storage().historyDiskBytes()) << i;
            // A result's room is made, and the files dropped for it closed, before it is written.
            EXPECT_LE(mostHeld.load(), e.job ? c.most : budget) << i;
        }
        EXPECT_EQ(cuts > 0, c.cut);
        // The steps left undo to the very texts.
        ASSERT_EQ(doc->undoManager().undoCount(), c.undos);
        for (int i = 1; i <= c.undone; ++i) {
            EditorDocument *d = doc.get();
            // As the editor undoes a whole text: read back on a worker into a file of its own.
            if (!undoOnWorker || !doc->undoOnWorker(false, [d] { d->undoManager().undo(); }))
                doc->undoManager().undo();
            ASSERT_TRUE(waitUntil([&] { return !DocumentJob::isRunning(*doc); }));
            EXPECT_EQ(doc->text(), texts[texts.size() - 1 - size_t(i)]) << i;
            settleWrites();
            EXPECT_EQ(TestSupport::unnamedBytesHeld(), doc->storage().historyDiskBytes()) << i;
        }
        EXPECT_EQ(doc->undoManager().undoCount(), 0);
        doc.reset();
        settleWrites();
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
