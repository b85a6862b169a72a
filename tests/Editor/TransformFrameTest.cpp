// The selection transform of the code view: which ranges a transform gets, one edit and one
// named undo step for all of them, the new selection, and refusals.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <tuple>

#include "CodeViewFixture.h"
#include "Editor/DocumentJob.h"
#include "Platform/WorkStop.h"
#include "Text/TextStorage.h"
#include "Tools/TextTransforms.h"
#include "support/EventLoop.h"
#include "support/LongJobs.h"

using namespace CodeTest;

namespace {

// Runs the view's transformSelection over small marked texts, where «» encloses a selection and |
// stands for a caret, and reads the outcome back in the same notation. The table feeds two
// parameterized tests: one checks text, beeps and undo history of a direct run, the other checks
// that a run on a worker ends the same way. The remaining tests handle what a table row cannot
// express, such as typing or stopping while a job is under way. Tests with workers must wait for
// the job before reading the view, because transformSelection returns before the result lands.
struct FrameCase {
    const char *what;
    // Matters only when nothing is selected: «a»b«c» still changes just a and c, while ab|c
    // changes the whole text.
    bool wholeDocumentIfEmpty;
    // Widens the first selection, or the caret, to whole lines with their final break, so «b\na»
    // followed by a break comes back as «a\nb\n».
    bool linesMode;
    // A plain function pointer, so a row can name a function but not a lambda with captures.
    QString (*transform)(const QString &);
    const char *before;
    const char *after; // nullptr: a beep and no change
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FrameCase; failures then print the case's description.
void PrintTo(const FrameCase &c, std::ostream *os) { *os << c.what; }

using Frame = CaseTest<FrameCase>;

QString sortLines(const QString &t) { return TextTransforms::sortLines(t); }
QString numberLines(const QString &t) { return TextTransforms::numberLines(t); }
// Gives back its input, for the row showing that an equal result still counts as an edit.
QString same(const QString &t) { return t; }

TEST_P(Frame, TransformsTheTargetsAsOneNamedStep)
{
    const FrameCase &c = GetParam();
    CodeView v(QString::fromUtf8(c.before));
    const QString before = v.text();
    // Beeps are compared with this snapshot, so those of earlier tests do not count.
    const Unchanged unchanged(v);
    int edits = 0;
    // Connected once the view holds its text, so only the transform's own edits are counted.
    QObject::connect(&v.doc->storage(), &TextStorage::edited, [&] { ++edits; });
    v.view->transformSelection(c.wholeDocumentIfEmpty, c.linesMode, QStringLiteral("Paso"), c.transform);
    if (!c.after) {
        EXPECT_EQ(Beep::count(), unchanged.beeps + 1);
        EXPECT_EQ(v.text(), before);
        EXPECT_EQ(v.doc->undoManager().undoCount(), 0);
        return;
    }
    EXPECT_EQ(v.state(), c.after);
    EXPECT_EQ(Beep::count(), unchanged.beeps);
    const QString after = v.text();
    // Nothing replaced by nothing changes no character and is announced to nobody.
    EXPECT_EQ(edits, before.isEmpty() && after.isEmpty() ? 0 : 1);
    // Holds for the empty document too: no edit is announced there, yet the command leaves its
    // named step.
    EXPECT_EQ(v.doc->undoManager().undoCount(), 1);
    EXPECT_EQ(v.undoName(), "Paso");
    // A single undo must bring back all the ranges at once, which shows they share one step.
    v.view->undo();
    EXPECT_EQ(v.text(), before);
    v.view->redo();
    EXPECT_EQ(v.text(), after);
}

INSTANTIATE_TEST_SUITE_P(Targets, Frame, ::testing::Values(
    FrameCase{"each selection, later ones shifted", false, false, TextTransforms::upper, "«ß» «x»", "«SS» «X»"},
    FrameCase{"carets beside a selection are ignored", false, false, TextTransforms::upper, "a| «b» c|", "a «B» c"},
    FrameCase{"the word at a caret", false, false, TextTransforms::upper, "one tw|o three", "one «TWO» three"},
    FrameCase{"the word ending at a caret", false, false, TextTransforms::upper, "one two| three", "one «TWO» three"},
    FrameCase{"no word at the caret", false, false, TextTransforms::upper, "a |  b", nullptr},
    FrameCase{"word mode in an empty document", false, false, TextTransforms::upper, "|", nullptr},
    FrameCase{"the whole document", true, false, TextTransforms::upper, "ab|c\nd", "«ABC\nD»"},
    FrameCase{"whole-document mode with selections", true, false, TextTransforms::upper, "«a»b«c»", "«A»b«C»"},
    FrameCase{"an empty document", true, false, TextTransforms::base64Encode, "|", "|"},
    FrameCase{"lines of the first selection only", true, true, sortLines, "z\nc\n«b\na»\n\nq\n«p»\no\n", "z\nc\n«a\nb\n»\nq\np\no\n"},
    FrameCase{"a selection ending after a line break", true, true, sortLines, "«b\na\n»0\n", "«a\nb\n»0\n"},
    FrameCase{"lines mode without a selection", false, true, sortLines, "b\na|\n", "«a\nb\n»"},
    FrameCase{"lines mode in an empty document", false, true, numberLines, "|", "«1. »"},
    FrameCase{"an unchanged result is still an edit", true, false, same, "«ab»", "«ab»"}));

TEST_P(Frame, OnAWorkerEndsAsItDoesHere)
{
    const FrameCase &c = GetParam();
    const auto transform = [&](bool onWorkers) {
        // Left empty for the direct run, so that one lambda serves both ways of running.
        std::optional<TestSupport::JobsOnWorkers> jobs;
        if (onWorkers)
            jobs.emplace();
        CodeView v(QString::fromUtf8(c.before));
        const int beeps = Beep::count();
        v.view->transformSelection(c.wholeDocumentIfEmpty, c.linesMode, QStringLiteral("Paso"), c.transform, QStringLiteral("Pasando…"));
        // Without this wait the worker's run would be read before its result reached the document.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*v.doc); }));
        return std::tuple(v.state(), Beep::count() - beeps, v.doc->undoManager().undoCount());
    };
    EXPECT_EQ(transform(true), transform(false));
}

TEST(TransformFrame, OnAWorkerATextChangedMeanwhileKeepsTheEditAndSaysSo)
{
    PreferencesGuard guard;
    const TestSupport::JobsOnWorkers jobs;
    CodeView v(QStringLiteral("b\na\n|"));
    QStringList messages;
    v.view->showMessage = [&](const QString &message) { messages << message; };
    v.view->transformSelection(true, true, QStringLiteral("Ordenar"), sortLines, QStringLiteral("Ordenando…"));
    // The last argument of transformSelection is the status shown while the job runs; the text
    // stays as it was until then.
    EXPECT_EQ(v.doc->status(), QStringLiteral("Ordenando…"));
    EXPECT_EQ(v.text(), QStringLiteral("b\na\n"));
    // Typed before the wait, so the document no longer matches the text the job was given.
    v.type(QStringLiteral("c"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !v.doc->statusBusy(); }));
    // A sort that landed would have put a before b; the typed c stays and the sorted text is
    // dropped.
    EXPECT_EQ(v.text(), QStringLiteral("b\na\nc"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("No se aplicó «Ordenar»: el documento cambió mientras tanto.")});
}

// The job's stop reaches the line tools its transform runs: a sort stopped on its worker ends
// there without its result, and nothing lands.
TEST(TransformFrame, OnAWorkerTheStopEndsTheTransformAndLandsNothing)
{
    PreferencesGuard guard;
    const TestSupport::JobsOnWorkers jobs;
    CodeView v(QStringLiteral("b\na\n|"));
    std::atomic<bool> started{false}, ended{false};
    // A marker that is not null, so the check below can tell a stopped sort from one that never
    // ran.
    QString result = QStringLiteral("not run");
    v.view->transformSelection(true, true, QStringLiteral("Ordenar"), [&](const QString &t) {
        started = true;
        // Held until the stop comes (or for long after it should have).
        for (int i = 0; i < 30000 && !WorkStop::requested(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        result = TextTransforms::sortLines(t);
        // Set after result, so once the test sees it through the atomic, reading result is free of
        // a race.
        ended = true;
        return result;
    }, QStringLiteral("Ordenando…"));
    // The stop must come while the transform is running; sent earlier, it could keep the transform
    // from starting.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return started.load(); }));
    DocumentJob::stop(*v.doc);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return ended.load(); }));
    EXPECT_TRUE(result.isNull()) << result.toStdString();
    // Leaves time for a late result to land, which the next checks would then catch.
    TestSupport::settle(100);
    EXPECT_EQ(v.text(), QStringLiteral("b\na\n"));
    EXPECT_EQ(v.doc->undoManager().undoCount(), 0);
}

TEST(TransformFrame, EveryTransformSeesTheTextBeforeTheCommand)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("«ab» «cd» «ef»"));
    QStringList seen;
    v.view->transformSelection(false, false, QStringLiteral("X"), [&](const QString &t) {
        seen << t;
        return t + t;
    });
    // Doubling ab moves cd from offset 3 to 5, yet the second call still gets cd and not text at a
    // stale position.
    EXPECT_EQ(seen, (QStringList{"ab", "cd", "ef"}));
    EXPECT_EQ(v.state(), "«abab» «cdcd» «efef»");
}

TEST(TransformFrame, AReadOnlyDocumentBeepsOnceForManyRanges)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("«a» «b» «c»"));
    v.doc->setReadOnly(true);
    // Taken after the document turns read-only, so the comparison covers the refused command
    // alone.
    const Unchanged before(v);
    v.view->transformSelection(false, false, QStringLiteral("X"), TextTransforms::upper);
    EXPECT_EQ(Beep::count(), before.beeps + 1);
    EXPECT_EQ(v.text(), before.text);
    EXPECT_EQ(v.view->selectedRanges(), before.ranges);
    EXPECT_EQ(v.doc->undoManager().undoCount(), 0);
}

}
