// The line and caret commands of the code text view: text, selection and undo name of each,
// the several-carets commands, abbreviation and snippet expansion, and the read-only refusal
// of every edit path.
#include <gtest/gtest.h>

#include <QMimeData>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>

#include "CodeViewFixture.h"
#include "Editor/DocumentJob.h"
#include "Editor/TextSearch.h"
#include "Platform/Beep.h"
#include "Syntax/LineIndex.h"
#include "Text/StowedText.h"
#include "Text/TextSnapshot.h"
#include "support/LongJobs.h"

using namespace CodeTest;

namespace {

// A row runs one command on a fresh view and compares the result with after. Both texts carry
// marks: "|" is a caret, «…» a selection, and several marks are several selections. So "a\nb|c" is
// the text "a\nbc" with the caret between b and c, and one comparison covers text and selection
// together.
struct CommandCase {
    const char *name;
    std::function<void(CodeTextView &)> run;
    const char *before;
    const char *after;
    const char *undoName; // nullptr: no edit; "": an edit without a name
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CommandCase. Without it a failing row would be reported as raw bytes instead of its name and
// starting text.
void PrintTo(const CommandCase &c, std::ostream *os) { *os << c.name << " «" << c.before << "»"; }

QString upper(const QString &s) { return s.toUpper(); }

using Command = CaseTest<CommandCase>;

TEST_P(Command, ChangesTextAndSelectionAsOneNamedStep)
{
    const CommandCase &c = GetParam();
    // Here, and with every long job on a worker (many lines indented): the same step.
    TestSupport::hereAndOnWorkers([&](bool) {
        // The view is built inside the lambda, so each of the runs starts from the row's own text
        // with an empty history; the undo count of 1 below depends on that.
        CodeView v(QString::fromUtf8(c.before));
        // Read back from the view rather than from the row, since the row's string still has its
        // marks in it.
        const QString before = v.text();
        c.run(*v.view);
        // On a worker the command returns before its text has landed, so nothing may be compared
        // until the job ends. A failed ASSERT here leaves only this call of the lambda, not the
        // whole test.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*v.doc); }));
        EXPECT_EQ(v.state(), c.after);
        // A command that only moves carets, or finds nothing to do, must leave the history empty.
        // There is then no step to undo, so the row ends here.
        if (!c.undoName) {
            EXPECT_EQ(v.doc->undoManager().undoCount(), 0);
            return;
        }
        EXPECT_EQ(v.doc->undoManager().undoCount(), 1);
        // An empty name skips only this check: the row must still have made exactly one step,
        // which the undo below takes back.
        if (*c.undoName) {
            EXPECT_EQ(v.undoName(), QString::fromUtf8(c.undoName));
        }
        v.view->undo();
        EXPECT_EQ(v.text(), before);
    });
}

// Undoing or redoing a step that puts back whole a text long enough for the history's file
// would read it all back on the main thread to index its lines: the step lands as a long job
// instead, the text shown as it stands meanwhile, and then the text and lines are exactly those
// put back. An edit meanwhile lands nothing.
TEST(CodeCommands, AStepPuttingALongTextBackWholeLandsAsALongJob)
{
    // Low enough that both short texts count as long: before has 13 units and after has 16.
    StowedText::setThresholdForTesting(8);
    // The threshold is shared state, so it is put back to 0 even when an ASSERT leaves the test
    // early. Work still pending is drained first, while the threshold it began under still holds.
    const auto restore = qScopeGuard([] {
        StowedText::drainForTesting();
        StowedText::setThresholdForTesting(0);
    });
    const QString before = QStringLiteral("uno\ndos\ntres\n"), after = QStringLiteral("primero\nsegundo\n");
    CodeView v(before + QStringLiteral("|"));
    v.view->replaceText({TextRange(0, before.size())}, {after}, QStringLiteral("Reemplazar todo"));
    StowedText::drainForTesting(); // the text the step keeps is in its file now
    TestSupport::flushEvents();
    // Checks the document's line index against starts counted by hand from the expected text.
    // "uno\ndos\ntres\n" splits into four lines, the last one empty, so the starts must be 0, 4, 8
    // and 13.
    const auto linesAre = [&](const QString &text) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        if (v.doc->lines().count() != lines.size())
            return false;
        qint64 start = 0;
        // The comma matters: start moves on by the length of line i, plus 1 for its line feed,
        // before i does. The other way round it would add the length of the following line and
        // read past the list at the end.
        for (qsizetype i = 0; i < lines.size(); start += lines[i].size() + 1, ++i)
            if (v.doc->lines().start(i) != start)
                return false;
        return true;
    };
    // shown is the text that must still stand while the step is under way, landed the text once it
    // is done. Undo comes first, because the redo needs an undo that has landed.
    struct Step {
        bool redo;
        const char *status;
        QString shown, landed;
    };
    for (const Step &s : {Step{false, "Deshaciendo…", after, before}, Step{true, "Rehaciendo…", before, after}}) {
        SCOPED_TRACE(s.status);
        s.redo ? v.view->redo() : v.view->undo();
        EXPECT_EQ(v.text(), s.shown) << "as it stands until the step lands";
        EXPECT_EQ(v.doc->status(), QString::fromUtf8(s.status));
        // The count runs on across tests, so only the difference is compared.
        const int beeps = Beep::count();
        s.redo ? v.view->redo() : v.view->undo();
        EXPECT_EQ(Beep::count(), beeps + 1) << "asked again meanwhile: the step under way is that one";
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*v.doc); }));
        EXPECT_EQ(v.text(), s.landed);
        EXPECT_TRUE(linesAre(s.landed));
        // Drained between rounds just as before the first one, so that the redo too finds the text
        // it puts back in its file.
        StowedText::drainForTesting();
        TestSupport::flushEvents();
    }
    // An edit before the step lands: the edit stays, the step does not land.
    v.view->undo();
    // The loop ended on a redo, so the text standing here is after. The caret goes to 0 and the
    // typed "z" lands in front of it, giving "zprimero\nsegundo\n"; had the undo landed as well,
    // the three lines of before would show instead.
    v.view->setSelectedRange(TextRange(0, 0));
    v.view->insertText(QStringLiteral("z"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*v.doc); }));
    EXPECT_EQ(v.text(), QStringLiteral("z") + after);
    // The index must have followed the typed letter, and must not be the one prepared for the step
    // that was dropped.
    EXPECT_TRUE(linesAre(QStringLiteral("z") + after));
}

// Indenting or commenting many lines would hold the window for seconds: the new lines are made
// on a worker, with the document's busy status, and land only on the text they were made from.
TEST(CodeCommands, ManyLinesAreIndentedAndCommentedOnAWorker)
{
    PreferencesGuard guard;
    // A named local, so that it lasts to the end of the test; a temporary would be gone after this
    // statement.
    const TestSupport::JobsOnWorkers jobs;
    // In the first check the selection ends at the start of the line "c", which therefore counts
    // as untouched: each after leaves "c" as it was.
    const struct {
        const char *name;
        std::function<void(CodeTextView &)> run;
        const char *busy;
        const char *after;
    } rows[] = {
        {"indent", [](CodeTextView &v) { v.shiftLines(true); }, "Cambiando la sangría…", "«    a\n    b»\nc"},
        {"outdent", [](CodeTextView &v) { v.shiftLines(false); }, "Cambiando la sangría…", "«a\nb»\nc"},
        {"comment", [](CodeTextView &v) { v.toggleComment(); }, "Comentando…", "«// a\n// b»\nc"},
        {"join", [](CodeTextView &v) { v.joinLines(); }, "Uniendo líneas…", "a b|\nc"},
    };
    for (const auto &r : rows) {
        // Outdenting needs something to take away, so its row starts with two spaces on one line
        // and a tab on the other. The name is compared through std::string because == on two char
        // pointers would compare addresses, not letters.
        CodeView v(r.name == std::string("outdent") ? QStringLiteral("«  a\n\tb\n»c") : QStringLiteral("«a\nb\n»c"));
        const QString before = v.text();
        r.run(*v.view);
        EXPECT_EQ(v.doc->status(), QString::fromUtf8(r.busy)) << r.name;
        // Checked before anything waits, while the lines are still being made.
        EXPECT_EQ(v.text(), before) << r.name << ": nothing changes until the lines land";
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*v.doc); })) << r.name;
        EXPECT_EQ(v.state(), r.after) << r.name;
        EXPECT_EQ(v.doc->undoManager().undoCount(), 1) << r.name;

        // The whole text: it lands with the line index the worker made for it, which must be
        // the new text's. Made in memory, then long enough to be made in a file: the same text
        // and selection, landed as it lies in its file, and undone alike.
        std::string madeInMemory;
        // The order counts: the pass in memory stores the state that the pass in a file is then
        // compared with.
        for (const bool inFile : {false, true}) {
            SCOPED_TRACE(inFile ? "in a file" : "in memory");
            // The text has 14 units, so a threshold of 4 sends the result to a file, while at 0 it
            // stays in memory. The isStowed check below proves that each pass really took its own
            // route.
            StowedText::setThresholdForTesting(inFile ? 4 : 0);
            const auto threshold = qScopeGuard([] {
                StowedText::drainForTesting();
                StowedText::setThresholdForTesting(0);
            });
            // Spaces, a tab, an empty line, a line already commented and a last line without a
            // line feed: a mixture that each of the four commands has to change, as the EXPECT_NE
            // below requires.
            const QString start = QStringLiteral("  a\n\tb\n\n// c\nd");
            CodeView whole(QStringLiteral("«") + start + QStringLiteral("»"));
            r.run(*whole.view);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*whole.doc); })) << r.name;
            EXPECT_NE(whole.text(), start) << r.name;
            EXPECT_EQ(StowedText::isStowed(whole.doc->storage().content()), inFile) << r.name;
            if (inFile)
                EXPECT_EQ(whole.state(), madeInMemory) << r.name;
            else
                madeInMemory = whole.state();
            // An index built from scratch over the landed text is the measure for the one the
            // document holds. A wrong start would not show in the text itself, so it is compared
            // separately.
            LineIndex rebuilt;
            rebuilt.rebuild(whole.text());
            EXPECT_EQ(whole.doc->lines().starts(), rebuilt.starts()) << r.name;
            // Goes straight to the undo manager, and the text is compared with no wait after it:
            // the old text must be back by the time the call returns.
            whole.doc->undoManager().undo();
            EXPECT_EQ(whole.text(), start) << r.name;
        }

        // Typed into meanwhile: the typing stays, the lines do not land, and the user is told.
        CodeView typed(QStringLiteral("«a\nb\n»c"));
        QStringList messages;
        typed.view->showMessage = [&](const QString &message) { messages << message; };
        r.run(*typed.view);
        // "a\nb\nc" has 5 units, so the caret is at its very end, outside the lines being changed.
        // Even an edit there must keep the lines from landing, since they were made from a text
        // that no longer stands.
        typed.view->setSelectedRange(TextRange(5, 0));
        typed.type(QStringLiteral("x"));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*typed.doc); })) << r.name;
        EXPECT_EQ(typed.text(), QStringLiteral("a\nb\ncx")) << r.name;
        // Exactly one message; its wording is left open.
        EXPECT_EQ(messages.size(), 1) << r.name;
    }
}

// A whole long text rewritten on a worker shows plain meanwhile (its colours would be held
// beside the old text and the new one); whatever becomes of the job, the text ends with the
// colours a fresh scan gives it, and a job over part of the text keeps them throughout.
TEST(CodeCommands, AWholeTextRewrittenOnAWorkerIsPlainMeanwhileAndColouredAfter)
{
    PreferencesGuard guard;
    const TestSupport::JobsOnWorkers jobs;
    // At 0 even these texts of about thirty units count as long enough to be shown plain. The old
    // value is kept by the same call and put back by the guard below.
    const qint64 was = std::exchange(DocumentJob::plainWhileReplacedUnits, 0);
    const auto restore = qScopeGuard([was] { DocumentJob::plainWhileReplacedUnits = was; });
    // Works on the whole text wherever the caret is, which is why its rows carry only a caret. The
    // order does change: "f(1)" sorts before "var a".
    const auto sortLines = [](CodeTextView &v) {
        v.transformSelection(true, true, QStringLiteral("Ordenar"), [](const QString &t) {
            QStringList lines = t.split(QLatin1Char('\n'));
            std::sort(lines.begin(), lines.end());
            return lines.join(QLatin1Char('\n'));
        }, QStringLiteral("Ordenando…"));
    };
    // How the job ends: its text lands, it is stopped by way of the status, or typing into the
    // text overtakes it.
    enum class Then { lands, stopped, typed };
    // The rows cover the whole text, by a selection or by the command itself, except the last:
    // there a caret on the first line makes the job touch one line of two, so the colours must
    // stay.
    const struct {
        const char *name;
        std::function<void(CodeTextView &)> run;
        const char *before;
        Then then;
        bool plain; // shown plain while the job runs
    } rows[] = {
        {"comment", [](CodeTextView &v) { v.toggleComment(); }, "«var a = 'x';\nf(1); /* y */\n»", Then::lands, true},
        {"indent", [](CodeTextView &v) { v.shiftLines(true); }, "«var a = 'x';\nf(1); /* y */»", Then::lands, true},
        {"join", [](CodeTextView &v) { v.joinLines(); }, "«var a = 'x';\nf(1); /* y */\n»", Then::lands, true},
        {"sort", sortLines, "|var a = 'x';\nf(1); /* y */\n", Then::lands, true},
        {"comment stopped", [](CodeTextView &v) { v.toggleComment(); }, "«var a = 'x';\nf(1); /* y */\n»", Then::stopped, true},
        {"sort, typed into", sortLines, "|var a = 'x';\nf(1); /* y */\n", Then::typed, true},
        {"comment of one line", [](CodeTextView &v) { v.toggleComment(); }, "|var a = 'x';\nf(1); /* y */\n", Then::lands, false},
    };
    // The reference colours come from a new view on the finished text. The tokens are copied into
    // a vector because that view is gone once the lambda returns.
    const auto freshTokens = [](const QString &text) { return CodeView(text).doc->highlighter().tokens().toVector(); };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        CodeView v(QString::fromUtf8(r.before));
        // A reference, so the checks below see the highlighter's tokens as they are at that moment
        // rather than a copy from the start.
        const SyntaxHighlighter &colours = v.doc->highlighter();
        // There must be colours to lose, or finding none during the job would prove nothing.
        ASSERT_FALSE(colours.tokens().empty());
        const QString before = v.text();
        r.run(*v.view);
        // The next check is about the time while the job runs, so it has to be running still.
        ASSERT_TRUE(DocumentJob::isRunning(*v.doc));
        EXPECT_EQ(colours.tokens().empty(), r.plain);
        if (r.then == Then::stopped) {
            v.doc->stopStatus();
        } else if (r.then == Then::typed) {
            // Typed at the very end, so the expected text is simply the old one with "g();" behind
            // it.
            v.view->setSelectedRange(TextRange(v.doc->storage().length(), 0));
            v.type(QStringLiteral("g();"));
        }
        // Waits for two things, since the end of the job alone does not say that the colours are
        // back. In the row that keeps its colours the second condition holds from the start.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*v.doc) && !colours.tokens().empty(); }));
        v.scan();
        // Only a job that landed may leave a step and a new text. A stopped one leaves the text as
        // it was, an overtaken one leaves it with the typing and nothing else.
        if (r.then == Then::lands) {
            EXPECT_NE(v.text(), before);
            EXPECT_EQ(v.doc->undoManager().undoCount(), 1);
        } else {
            EXPECT_EQ(v.text(), r.then == Then::typed ? before + QStringLiteral("g();") : before);
        }
        EXPECT_EQ(colours.tokens().toVector(), freshTokens(v.text()));
    }
}

// Short names for the tables below, which also settle what the flags mean: moveLines(true) moves
// up, shiftLines(true) indents, addCursor(true) adds the caret below.
const auto duplicate = [](CodeTextView &v) { v.duplicateSelectionOrLine(); };
const auto deleteLines = [](CodeTextView &v) { v.deleteLines(); };
const auto moveUp = [](CodeTextView &v) { v.moveLines(true); };
const auto moveDown = [](CodeTextView &v) { v.moveLines(false); };
const auto join = [](CodeTextView &v) { v.joinLines(); };
const auto indent = [](CodeTextView &v) { v.shiftLines(true); };
const auto outdent = [](CodeTextView &v) { v.shiftLines(false); };
const auto next = [](CodeTextView &v) { v.selectNextOccurrence(); };
const auto all = [](CodeTextView &v) { v.selectAllOccurrences(); };
const auto split = [](CodeTextView &v) { v.splitSelectionIntoLines(); };
const auto below = [](CodeTextView &v) { v.addCursor(true); };
const auto above = [](CodeTextView &v) { v.addCursor(false); };
const auto bracket = [](CodeTextView &v) { v.goToMatchingBracket(); };
// The first flag takes the whole text, the second widens to whole lines. With both off the
// selections are changed, or the word at the caret when nothing is selected.
const auto upperWord = [](CodeTextView &v) { v.transformSelection(false, false, QStringLiteral("Mayúsculas"), upper); };
const auto upperAll = [](CodeTextView &v) { v.transformSelection(true, false, QStringLiteral("Mayúsculas"), upper); };
const auto upperLines = [](CodeTextView &v) { v.transformSelection(false, true, QStringLiteral("Mayúsculas"), upper); };
// The one command of these tables whose edit has no undo name, hence the "" in its row.
const auto insertDate = [](CodeTextView &v) { v.insertAtCaret(QStringLiteral("2024")); };

// A selection that ends at the start of a line leaves that line out: "a\n«b\n»c" loses only b.
// Deleting the last line takes the line feed before it, so "a\nb|" becomes "a|". Joining drops the
// blanks around the break and empty lines between, putting one space there. Outdenting takes one
// tab or up to four spaces: six leave two, two leave none. Indenting passes over empty lines. A
// move past either end makes no step.
INSTANTIATE_TEST_SUITE_P(Lines, Command, ::testing::Values(
    CommandCase{"duplicate", duplicate, "a\nb|c", "a\nbc\nb|c", "Duplicar línea"},
    CommandCase{"duplicate", duplicate, "a|b\nc", "ab\na|b\nc", "Duplicar línea"},
    CommandCase{"duplicate", duplicate, "x«ab»c", "xab«ab»c", "Duplicar"},
    CommandCase{"delete", deleteLines, "a\nb|", "a|", "Eliminar línea"},
    CommandCase{"delete", deleteLines, "on|ly", "|", "Eliminar línea"},
    CommandCase{"delete", deleteLines, "a|\nb", "|b", "Eliminar línea"},
    CommandCase{"delete", deleteLines, "a\n«b\n»c", "a\n|c", "Eliminar línea"},
    CommandCase{"delete", deleteLines, "a\n|", "a|", "Eliminar línea"},
    CommandCase{"move up", moveUp, "a\nb|", "b|\na", "Mover líneas"},
    CommandCase{"move up", moveUp, "a\nb|\nc", "b|\na\nc", "Mover líneas"},
    CommandCase{"move up", moveUp, "a|\nb", "a|\nb", nullptr},
    CommandCase{"move down", moveDown, "a|\nb", "b\na|", "Mover líneas"},
    CommandCase{"move down", moveDown, "a\nb|", "a\nb|", nullptr},
    CommandCase{"move down", moveDown, "«a\nb»\nc\n", "c\n«a\nb»\n", "Mover líneas"},
    CommandCase{"join", join, "foo   |\n   bar", "foo bar|", "Unir líneas"},
    CommandCase{"join", join, "«a\n\n  b\n»c", "a b|\nc", "Unir líneas"},
    CommandCase{"join", join, "last|", "last|", "Unir líneas"},
    CommandCase{"outdent", outdent, "      x|", "  x|", "Reducir sangría"},
    CommandCase{"outdent", outdent, "\t\tx|", "\tx|", "Reducir sangría"},
    CommandCase{"outdent", outdent, "  x|", "x|", "Reducir sangría"},
    CommandCase{"indent", indent, "«a\n\nb»", "«    a\n\n    b»", "Aumentar sangría"},
    CommandCase{"indent", indent, "«a\nb\n»c", "«    a\n    b»\nc", "Aumentar sangría"},
    CommandCase{"indent", indent, "a|b", "    a|b", "Aumentar sangría"}));

// None of these may edit, so each row has nullptr. The next occurrence is looked for after the
// selection and then from the start, as in "foo x «foo»"; a caret in a word first selects that
// word. Matches may lie inside longer words: "ab" is also found in "abc". Splitting puts a caret
// at each line's end, but none on a line the selection merely reaches. A caret added below a line
// of ten letters stops at the end of "abc", at column 3. The bracket jump lands on the outer side
// of the partner.
INSTANTIATE_TEST_SUITE_P(Carets, Command, ::testing::Values(
    CommandCase{"next", next, "«foo» bar foo", "«foo» bar «foo»", nullptr},
    CommandCase{"next", next, "foo «foo» foo", "foo «foo» «foo»", nullptr},
    CommandCase{"next", next, "foo x «foo»", "«foo» x «foo»", nullptr},
    CommandCase{"next", next, "«x» y", "«x» y", nullptr},
    CommandCase{"next", next, "fo|o bar", "«foo» bar", nullptr},
    CommandCase{"all", all, "ab x ab| ab", "«ab» x «ab» «ab»", nullptr},
    CommandCase{"all", all, "ab| abc", "«ab» «ab»c", nullptr},
    CommandCase{"all", all, "a |  b", "a |  b", nullptr},
    CommandCase{"split", split, "«ab\ncd»", "ab|\ncd|", nullptr},
    CommandCase{"split", split, "«ab\n»cd", "ab|\ncd", nullptr},
    CommandCase{"split", split, "a|b", "a|b", nullptr},
    CommandCase{"below", below, "0123456789|\nabc", "0123456789|\nabc|", nullptr},
    CommandCase{"below", below, "ab|\n", "ab|\n|", nullptr},
    CommandCase{"below", below, "a\nb|", "a\nb|", nullptr},
    CommandCase{"above", above, "abc\nx|y", "a|bc\nx|y", nullptr},
    CommandCase{"above", above, "a|b", "a|b", nullptr},
    CommandCase{"bracket", bracket, "a(b[c]d)|e", "a|(b[c]d)e", nullptr},
    CommandCase{"bracket", bracket, "a|(b[c]d)e", "a(b[c]d)|e", nullptr},
    CommandCase{"bracket", bracket, "a|b", "a|b", nullptr}));

// With no selection the word around the caret is changed and ends up selected; between two spaces
// there is no word and so no step. Several selections are changed in one step and stay selected.
// The lines variant widens "b«c»" to its whole line, line feed included.
INSTANTIATE_TEST_SUITE_P(Transforms, Command, ::testing::Values(
    CommandCase{"upper word", upperWord, "ab|c d", "«ABC» d", "Mayúsculas"},
    CommandCase{"upper word", upperWord, "a | b", "a | b", nullptr},
    CommandCase{"upper selections", upperWord, "«ab» c «de»", "«AB» c «DE»", "Mayúsculas"},
    CommandCase{"upper all", upperAll, "ab|c\nd", "«ABC\nD»", "Mayúsculas"},
    CommandCase{"upper lines", upperLines, "a\nb«c»\nd", "a\n«BC\n»d", "Mayúsculas"},
    CommandCase{"insert", insertDate, "a«b»c", "a2024|c", ""}));

// The line commands read a text in pieces where they lie: lines the pieces cut anywhere (inside
// them, on either side of a line feed, a piece a unit) come out as from the same text whole,
// here and on a worker.
TEST(CodeCommands, LineCommandsReadATextInPiecesAsTheWholeText)
{
    PreferencesGuard guard;
    // One command both ways: it is the text of the row that decides whether comments are added or
    // taken away.
    const auto comment = [](CodeTextView &v) { v.toggleComment(); };
    // The texts put blanks, tabs, empty lines and comment marks where a cut can fall in their
    // midst, and some end without a line feed.
    const struct {
        const char *name;
        const char *language;
        std::function<void(CodeTextView &)> run;
        const char *text;
    } rows[] = {
        {"indent", "javascript", indent, "  a b\n\n\tcc  \n   d\n"},
        {"outdent", "javascript", outdent, "      a\n\t\tb\n  c\n\n d"},
        {"join", "javascript", join, "  a b  \n\n\t cc \t\n   d\n"},
        {"comment", "javascript", comment, "  a\n\n    bb\n  c"},
        {"uncomment", "javascript", comment, "  // a\n\n  //bb\n  // c\n"},
        {"block comment", "css", comment, "  a{}\n b{}\n"},
        {"block uncomment", "css", comment, "  /* a{}\n b{} */\n"},
    };
    for (const auto &r : rows)
        for (const int every : {1, 2, 3, 5})
            TestSupport::hereAndOnWorkers([&](bool) {
                SCOPED_TRACE(std::string(r.name) + ", a piece every " + std::to_string(every) + " units");
                const QString text = QString::fromUtf8(r.text);
                CodeView whole(text, languageNamed(r.language));
                CodeView pieces(text, languageNamed(r.language));
                TextStorage &storage = pieces.doc->storage();
                // Replacing a unit by itself leaves the text alike but cuts it there. With every
                // at 1 each unit is replaced in turn; with 5 the cuts fall around units 0, 5, 10
                // and so on. The two ASSERTs below confirm that the text is the same and that it
                // really lies in several pieces.
                for (qint64 at = 0; at < storage.length(); at += every)
                    storage.replace(TextRange(at, 1), storage.text(TextRange(at, 1)));
                ASSERT_EQ(pieces.text(), text);
                ASSERT_GT(storage.content().pieceCount(), 1);
                for (CodeView *v : {&whole, &pieces}) {
                    // Set on both views after the cutting, so that they start from the same
                    // selection.
                    v->view->setSelectedRange(TextRange(0, v->doc->storage().length()));
                    r.run(*v->view);
                    ASSERT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*v->doc); }));
                }
                // Guards the comparison below, which two views left unchanged would pass as well.
                EXPECT_NE(whole.text(), text);
                EXPECT_EQ(pieces.state(), whole.state());
            });
}

TEST(CodeCommands, WholeTextTransformSelectsTheNewText)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("abcdef|"));
    // The new text is shorter than the old: the selection must span the 2 units that are there
    // now, not the 6 that were.
    v.view->transformSelection(true, false, QStringLiteral("Acortar"), [](const QString &s) { return s.left(2); });
    EXPECT_EQ(v.state(), "«ab»");
    // An empty text is transformed too: the function still runs, and what it returns is inserted
    // and selected.
    CodeView empty(QStringLiteral("|"));
    empty.view->transformSelection(true, false, QStringLiteral("Relleno"), [](const QString &) { return QStringLiteral("xyz"); });
    EXPECT_EQ(empty.state(), "«xyz»");
}

TEST(CodeCommands, AllOccurrencesStopAfter5001)
{
    PreferencesGuard guard;
    QString text;
    for (int i = 0; i < 10000; ++i)
        text += QStringLiteral("a ");
    CodeView v(QStringLiteral("|") + text);
    v.view->selectAllOccurrences();
    EXPECT_EQ(v.view->selectedRanges().size(), 5001);
    // An "a" stands at every second unit, so the 5001st match, number 5000 counted from 0, starts
    // at 2 × 5000 = 10000. The matches are taken from the start of the text, and the remaining
    // 4999 are left out.
    EXPECT_EQ(v.view->selectedRanges().back(), TextRange(10000, 1));
}

TEST(CodeCommands, SplittingIntoLinesStopsShortOfMillionsOfCarets)
{
    // Past the limit the selection stays as it was; up to it every line gets its caret.
    PreferencesGuard guard;
    const qint64 limit = CodeTextView::maxCaretsPerLine;
    // As many line feeds as the limit, and one more "a" after the last: limit + 1 lines, just one
    // too many.
    CodeView v(QStringLiteral("|") + QStringLiteral("a\n").repeated(limit) + QStringLiteral("a"));
    v.view->setSelectedRange(TextRange(0, v.view->textStorage()->length()));
    EXPECT_FALSE(v.view->splitSelectionIntoLines());
    EXPECT_EQ(v.view->selectedRanges(), TextRanges{TextRange(0, v.view->textStorage()->length())});
    // Ends after the "a" of line number limit, before its line feed, so exactly limit lines are
    // covered. With a limit of 3 that is a selection of 5 units and carets at 1, 3 and 5, the last
    // being 2 × 3 − 1.
    v.view->setSelectedRange(TextRange(0, 2 * limit - 1));
    EXPECT_TRUE(v.view->splitSelectionIntoLines());
    const TextRanges carets = v.view->selectedRanges();
    ASSERT_EQ(carets.size(), limit);
    EXPECT_EQ(carets.front(), TextRange(1, 0));
    EXPECT_EQ(carets.back(), TextRange(2 * limit - 1, 0));
}

TEST(CodeCommands, NextOccurrenceBeepsWhenThereIsNoNewOne)
{
    PreferencesGuard guard;
    // Two ways of having nothing new: the selected text occurs just once, or each of its
    // occurrences is selected already. Both must beep once and leave the selection alone.
    for (const char *text : {"«x» y", "«ab» «ab»"}) {
        CodeView v(QString::fromUtf8(text));
        const int beeps = Beep::count();
        v.view->selectNextOccurrence();
        EXPECT_EQ(Beep::count(), beeps + 1) << text;
        EXPECT_EQ(v.state(), text);
    }
}

TEST(CodeCommands, WithoutAbbreviationsTabIndents)
{
    PreferencesGuard guard;
    // With abbreviations on, Tab after "ul" could expand it in HTML. Off, it only fills up to the
    // next tab stop: from column 2 two spaces lead to column 4.
    Preferences::shared().set_emmet(false);
    CodeView v(QStringLiteral("ul|"), Languages::html());
    v.view->insertTab();
    EXPECT_EQ(v.state(), "ul  |");
}

// ---- A read-only document refuses every edit path

TEST(CodeCommands, ReadOnlyRefusesEveryEditWithOneBeep)
{
    PreferencesGuard guard;
    // Needed by the completion row, which asks for completions before it tries to accept one.
    Preferences::shared().set_autocomplete(true);
    // The selection is given as ranges rather than marks, because the rows share one text. Its
    // second line starts at 10 with six spaces: 14 is thus four spaces in, for the soft tab, and a
    // selection of 12 units from 0 reaches into that line, for the tab on lines.
    struct Path {
        const char *name;
        TextRanges selection;
        std::function<void(CodeTextView &)> run;
    };
    const TextRanges caret{TextRange(2, 0)}, carets{TextRange(0, 0), TextRange(3, 0)};
    const std::vector<Path> paths = {
        {"type", caret, [](CodeTextView &v) { v.insertText(QStringLiteral("x")); }},
        {"type pair", caret, [](CodeTextView &v) { v.insertText(QStringLiteral("(")); }},
        {"type at carets", carets, [](CodeTextView &v) { v.insertText(QStringLiteral("x")); }},
        {"input method", caret, [](CodeTextView &v) { v.insertText(QStringLiteral("é"), TextRange(0, 1)); }},
        {"backspace", caret, [](CodeTextView &v) { v.deleteBackward(); }},
        {"backspace pair", {TextRange(8, 0)}, [](CodeTextView &v) { v.deleteBackward(); }},
        {"soft tab", {TextRange(14, 0)}, [](CodeTextView &v) { v.deleteBackward(); }},
        {"backspace at carets", carets, [](CodeTextView &v) { v.deleteBackward(); }},
        {"delete", caret, [](CodeTextView &v) { v.deleteForward(); }},
        {"delete at carets", carets, [](CodeTextView &v) { v.deleteForward(); }},
        {"return", caret, [](CodeTextView &v) { v.insertNewline(); }},
        {"return at carets", carets, [](CodeTextView &v) { v.insertNewline(); }},
        {"tab", caret, [](CodeTextView &v) { v.insertTab(); }},
        {"tab on lines", {TextRange(0, 12)}, [](CodeTextView &v) { v.insertTab(); }},
        {"backtab", caret, [](CodeTextView &v) { v.insertBacktab(); }},
        {"paste", caret, [](CodeTextView &v) {
             // The clipboard is filled first, so that the refusal is of a real paste and not of an
             // empty one.
             QApplication::clipboard()->setText(QStringLiteral("p"));
             v.paste();
         }},
        {"paste at carets", carets, [](CodeTextView &v) {
             // Two lines for two carets, so there is a line to hand to each caret.
             QApplication::clipboard()->setText(QStringLiteral("p\nq"));
             v.paste();
         }},
        {"cut", {TextRange(0, 2)}, [](CodeTextView &v) { v.doCommand(QStringLiteral("cut:")); }},
        {"duplicate", caret, [](CodeTextView &v) { v.duplicateSelectionOrLine(); }},
        {"delete line", caret, [](CodeTextView &v) { v.deleteLines(); }},
        {"move down", caret, [](CodeTextView &v) { v.moveLines(false); }},
        {"join", caret, [](CodeTextView &v) { v.joinLines(); }},
        {"indent", caret, [](CodeTextView &v) { v.shiftLines(true); }},
        {"comment", caret, [](CodeTextView &v) { v.toggleComment(); }},
        {"transform", caret, [](CodeTextView &v) { v.transformSelection(true, false, QStringLiteral("X"), upper); }},
        {"insert at caret", caret, [](CodeTextView &v) { v.insertAtCaret(QStringLiteral("x")); }},
        {"snippet", caret, [](CodeTextView &v) { v.expandSnippet(); }},
        {"completion", {TextRange(27, 0)}, [](CodeTextView &v) {
             v.complete();
             v.completion().accept();
         }},
    };
    for (const Path &path : paths) {
        CodeView v(QStringLiteral("if  ab(x)\n      word\nwo"));
        // Comes before the selection is set: selecting must still work in a read-only document.
        v.doc->setReadOnly(true);
        v.view->setSelectedRanges(path.selection);
        // Taken after the selection is set and just before the command, so any later difference is
        // the command's doing.
        const Unchanged before(v);
        path.run(*v.view);
        EXPECT_EQ(v.text(), before.text) << path.name;
        // Exactly one more: a silent refusal fails here, and so does one that beeps for each caret
        // or for each part of a command.
        EXPECT_EQ(Beep::count(), before.beeps + 1) << path.name;
        EXPECT_EQ(v.doc->undoManager().undoCount(), before.undoCount) << path.name;
        EXPECT_EQ(v.view->selectedRanges(), before.ranges) << path.name;
    }
}

}

namespace {

TEST(TextSearch, FindsWhatAPlainSearchFindsAcrossPieces)
{
    // A fixed seed gives the same texts in every run, so a failure can be repeated.
    QRandomGenerator random(3);
    for (int round = 0; round < 300; ++round) {
        QString flat;
        for (int i = 0; i < 300; ++i)
            flat += QChar(u'a' + random.bounded(3)); // few letters: many near matches
        // Pieces of every size: insertions cut the text where matches may straddle them.
        TextSnapshot text(flat.left(100));
        // Appends the rest in pieces of 1 to 20 units, at being the length reached so far. The
        // last piece may be asked for past the end, where mid() gives just what is left; the
        // snapshot therefore ends up holding exactly flat.
        for (qsizetype at = 100; at < flat.size();) {
            const qsizetype n = 1 + random.bounded(20);
            text = text.replaced(TextRange(at, 0), TextSnapshot(flat.mid(at, n)));
            at += n;
        }
        const qsizetype m = 1 + random.bounded(12);
        // Cut out of the text itself, so it occurs at least once, though perhaps not inside the
        // range searched. The start is below size − m, so the needle has its full length.
        const QString needle = flat.mid(random.bounded(int(flat.size() - m)), m);
        // Starts at 0 to 49 and is 200 to 249 long, so it ends at 298 at most, inside the 300
        // units.
        const TextRange within(random.bounded(50), 200 + random.bounded(50));
        std::vector<qint64> expected, found;
        // The plain search sets the rule. A match must end within the range, and the search goes
        // on behind it, so matches do not overlap: "aa" in "aaaa" is found at 0 and 2, not at 1.
        // The first match reaching past the range ends the loop, as later ones would end further
        // on still.
        for (qsizetype at = within.location; (at = flat.indexOf(needle, at)) >= 0 && at + m <= within.end(); at += m)
            expected.push_back(at);
        forEachMatch(text, needle, within, [&found](qint64 at) {
            found.push_back(at);
            // Returning true asks for the next match, so the whole list is collected.
            return true;
        });
        ASSERT_EQ(found, expected) << flat.toStdString() << " / " << needle.toStdString();
        // The single search must agree with the first of the list, and give -1 when the range
        // holds no match.
        EXPECT_EQ(findText(text, needle, within), expected.empty() ? -1 : expected.front());
    }
}

}
