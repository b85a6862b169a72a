/*
 * Runs menu commands by their id and checks what they do to the workspace, the preferences and the
 * editors. Most tests work against recorded hooks: a command that would search, replay or render
 * leaves a line in calls, and the order of those lines is part of what is checked. Others put real
 * editor views, the shared macro recorder or a file read on a worker behind the same commands.
 * Some effects land only on a later turn of the event loop, so where events are flushed, before or
 * after a check, matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "App/Actions.h"
#include "App/CommandTesting.h"
#include "Editor/EditorView.h"
#include "Editor/MacroRecorder.h"
#include "Platform/Beep.h"
#include "Platform/NotificationCenter.h"
#include "Syntax/Languages.h"
#include "support/EventLoop.h"
#include "support/LongJobs.h"
#include "support/TestEnvironment.h"

using namespace CommandTesting;

// The fixture for all the tests here. Its hooks are filled in the constructor, before a test body
// runs, so a test that wants the real thing replaces them itself, as the recorder and editor view
// tests do.
class CommandActionsTest : public CommandFixture
{
protected:
    CommandActionsTest() { fillEveryHook(); }

    // Works on the view in front at the time of the call: a document with an editor must be open,
    // and after opening a second one the selection lands there.
    void select(qint64 location, qint64 length) { activeView()->setSelectedRange(TextRange(location, length)); }
};

// The find bar is seeded only with a short selection on one line; the bar always opens.
TEST_F(CommandActionsTest, FindSeedsTheQueryWithAShortSingleLineSelection)
{
    // The 300 letters take offsets 0 to 299, the line break is at 300 and "b" at 301. So 299 units
    // still seed the query, 300 do not, and the range of 3 from 299 is short enough but crosses
    // the line break.
    const QString text = QString(300, 'a') + "\nb";
    documentWithEditor("a.txt", text);
    int focusPosts = 0;
    auto token = NotificationCenter::shared().observe(Notifications::focusFindField, [&](const Notification &) { ++focusPosts; });

    const struct {
        qint64 location, length;
        bool seeds;
    } cases[] = {
        {0, 0, false},  // nothing selected
        {0, 1, true},   {0, 299, true},
        {0, 300, false}, // too long
        {299, 3, false}, // two lines
    };
    for (const auto &c : cases) {
        calls.clear();
        select(c.location, c.length);
        run("find.find");
        // The scope of an earlier search is cleared in every case, and before the query is set;
        // only the query depends on the selection.
        const QStringList want = c.seeds ? QStringList{"clearScope", "query " + text.mid(c.location, c.length)}
                                         : QStringList{"clearScope"};
        EXPECT_EQ(calls, want) << c.location << "+" << c.length;
    }
    // One post for each of the five cases, the unseeded ones included: the field gets the focus
    // even when the query stays as it was.
    EXPECT_EQ(focusPosts, 5);
    EXPECT_TRUE(ws->findVisible());

    run("find.replace");
    EXPECT_TRUE(ws->replaceVisible());
    run("find.find"); // hides the replace row again
    EXPECT_TRUE(ws->findVisible());
    EXPECT_FALSE(ws->replaceVisible());
}

TEST_F(CommandActionsTest, UseSelectionTakesUpTo999UnitsWithoutShowingTheBar)
{
    const QString text = QString(1000, 'x');
    documentWithEditor("a.txt", text);
    // One unit over the limit: the command does nothing at all, rather than cut the text to 999.
    select(0, 1000);
    run("find.useSelection");
    EXPECT_TRUE(calls.isEmpty());

    select(1, 999);
    run("find.useSelection");
    // The selected text is to be found as it stands, so regular expressions are switched off
    // before the live update runs.
    EXPECT_EQ(calls, (QStringList{"query " + text.mid(1), "regex 0", "liveUpdate"}));
    EXPECT_FALSE(ws->findVisible());
}

TEST_F(CommandActionsTest, ZoomStepsWithinEightToFortyPoints)
{
    // A step is one point and the result is then held between 8 and 40: 39.5 goes to 40 and not
    // 40.5, and 3 goes to 8 and not 4. Halves survive a step (12.5 to 13.5), and a reset gives 13
    // from any of the sizes tried.
    const struct {
        double from;
        const char *id;
        double to;
    } cases[] = {
        {40, "view.zoomIn", 40},  {39.5, "view.zoomIn", 40}, {8, "view.zoomOut", 8},      {12.5, "view.zoomIn", 13.5},
        {12.5, "view.zoomOut", 11.5}, {40, "view.zoomReset", 13}, {3, "view.zoomReset", 13}, {3, "view.zoomIn", 8},
    };
    for (const auto &c : cases) {
        prefs.set_fontSize(c.from);
        run(c.id);
        EXPECT_DOUBLE_EQ(prefs.fontSize(), c.to) << c.from << " " << c.id;
        EXPECT_DOUBLE_EQ(store.doubleValue("fontSize"), c.to);
    }
    // NaN plus one is still NaN, and every ordered comparison with it is false, so a plain clamp
    // would let it through; the command has to end on a usable size.
    prefs.set_fontSize(std::nan(""));
    run("view.zoomIn");
    EXPECT_DOUBLE_EQ(prefs.fontSize(), 8);
}

TEST_F(CommandActionsTest, SidebarAndPanelTogglesWithTheirCheckMarks)
{
    const auto checked = [&](const char *id) { return registry.find(id)->isChecked(); };

    // Starts from a mode other than the explorer, so that coming back to the explorer cannot be
    // mistaken for restoring the last mode.
    ws->setSidebarMode(SidebarMode::git);
    run("view.sidebar");
    EXPECT_FALSE(ws->sidebarMode());
    EXPECT_FALSE(checked("view.sidebar"));
    run("view.sidebar");
    EXPECT_EQ(ws->sidebarMode(), SidebarMode::explorer) << "showing again starts with the explorer";

    // One panel shows at a time: asking for the output replaces the transfers, and asking for it
    // again while it shows hides the panel.
    ws->setBottomPanel(BottomPanel::transfers);
    run("view.output");
    EXPECT_EQ(ws->bottomPanel(), BottomPanel::output);
    EXPECT_TRUE(checked("view.output"));
    EXPECT_FALSE(checked("view.transfers"));
    run("view.output");
    EXPECT_FALSE(ws->bottomPanel());

    // The terminal starts a session only when there is none, and closing keeps it.
    run("view.terminal");
    EXPECT_EQ(terminals, 1);
    EXPECT_EQ(ws->bottomPanel(), BottomPanel::terminal);
    EXPECT_TRUE(checked("view.terminal"));
    run("view.terminal");
    EXPECT_FALSE(ws->bottomPanel());
    EXPECT_EQ(terminals, 1);
    run("view.terminal");
    EXPECT_EQ(terminals, 1);
    EXPECT_EQ(ws->bottomPanel(), BottomPanel::terminal);

    run("view.preview");
    EXPECT_TRUE(ws->showPreview());
    run("view.preview");
    EXPECT_FALSE(ws->showPreview());
    // calls is not cleared in this test, so the single entry also shows that none of the toggles
    // before it reached a hook that records there.
    EXPECT_EQ(calls, QStringList{"renderPreview"}) << "rendered only when shown";
}

TEST_F(CommandActionsTest, SettingTogglesAreStoredAtOnce)
{
    // The command flips the present value, so the checks below hold only when wrapping starts off.
    ASSERT_FALSE(prefs.wordWrap());
    run("view.wrap");
    EXPECT_TRUE(prefs.wordWrap());
    // Read from the store with no events flushed in between, so a write put off to a later turn
    // would fail here.
    EXPECT_TRUE(store.boolValue("wordWrap"));
    EXPECT_TRUE(registry.find("view.wrap")->isChecked());
    run("view.lineNumbers");
    EXPECT_FALSE(store.boolValue("showLineNumbers"));
}

TEST_F(CommandActionsTest, PanesCloneFocusAndSplit)
{
    auto a = documentWithEditor("a.txt");
    run("view.focusOther");
    EXPECT_EQ(ws->panes().size(), 1u) << "focusing the other pane creates none";

    run("view.cloneOther");
    ASSERT_EQ(ws->panes().size(), 2u);
    EXPECT_TRUE(pane(0).tabs().contains(a->id()));
    EXPECT_TRUE(pane(1).tabs().contains(a->id()));
    // The clone is the same document, shown under the same id in both panes, and the new pane
    // takes the focus; the next focusOther therefore leads back to the first.
    EXPECT_EQ(ws->activePaneID(), pane(1).id());
    EXPECT_TRUE(registry.find("view.split")->isChecked());

    run("view.focusOther");
    EXPECT_EQ(ws->activePaneID(), pane(0).id());

    // With two panes open the split command goes the other way and leaves one, taking its check
    // mark off.
    run("view.split");
    EXPECT_EQ(ws->panes().size(), 1u);
    EXPECT_FALSE(registry.find("view.split")->isChecked());
}

TEST_F(CommandActionsTest, UnfoldAllTellsEveryViewOfTheDocument)
{
    auto a = documentWithEditor("a.txt", "{\n}\n");
    run("view.cloneOther");
    // Makes the editor for the second pane too, so that the document really has two views when its
    // folds change.
    ws->editorView(a, ws->activePane());
    a->setFolded({FoldRegion{1, 2}});
    std::vector<const void *> posted;
    auto token = NotificationCenter::shared().observe(Notifications::editorFoldsChanged,
                                                      [&](const Notification &n) { posted.push_back(n.object); });
    run("fold.unfoldAll");
    EXPECT_TRUE(a->folded().empty());
    // A single post, with the document and not a view as its object: both views can recognize it
    // by the document they show.
    EXPECT_EQ(posted, std::vector<const void *>{a.get()});
}

// The bookmark and fold rows are the active code editor's own commands; an editor without a
// gutter leaves them off.
TEST_F(CommandActionsTest, BookmarkAndFoldRowsDriveTheActiveEditorView)
{
    const char *const rows[] = {"bookmark.toggle", "bookmark.next", "bookmark.prev", "fold.current",
                                "fold.unfoldCurrent", "fold.all", "fold.level2", "fold.level3"};
    documentWithEditor("plain.txt");
    for (const char *id : rows)
        EXPECT_FALSE(enabled(id)) << id;

    useEditorViews();
    const QString text = "function a() {\n"  // 0
                         "  if (x) {\n"      // 1
                         "    for (;;) {\n"  // 2
                         "      y();\n"      // 3
                         "    }\n"           // 4
                         "  }\n"             // 5
                         "}\n"               // 6
                         "function b() {\n"  // 7
                         "  w();\n"          // 8
                         "}\n";              // 9
    // The last argument runs each job where it is handed over instead of on a worker.
    auto doc = std::make_shared<EditorDocument>(text, DocOrigin::local(dir.filePath("a.js")), Languages::javascript(),
                                                std::nullopt, std::nullopt, [](std::function<void()> job) { job(); });
    ws->add(doc, nullptr, true);
    auto *editor = dynamic_cast<EditorView *>(ws->editorView(doc, ws->activePane()));
    ASSERT_NE(editor, nullptr);
    for (const char *id : rows)
        EXPECT_TRUE(enabled(id)) << id;
    // The regions come in order of their first line: the function at 0, the "if" at 1, the "for"
    // at 2 and the second function at 7. The names below rely on that order and on there being
    // exactly four.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return doc->highlighter().folds().size() == 4; }));
    const auto folds = doc->highlighter().folds();
    const FoldRegion a = folds[0], inIf = folds[1], inFor = folds[2], b = folds[3];
    // Two units into the line, which on the indented lines is still the indentation: the commands
    // go by the caret's line and need no brace beside it.
    const auto caretTo = [&](qint64 line) { editor->textView()->setSelectedRange(TextRange(doc->lines().start(line) + 2, 0)); };
    const auto caretLine = [&] { return doc->lines().line(editor->textView()->selectedRange().location); };

    const struct {
        std::optional<qint64> caret;
        const char *id;
        std::vector<FoldRegion> folded;
    } foldSteps[] = {
        {{}, "fold.level3", {inFor}},
        {{}, "fold.level2", {inIf}},
        {{}, "fold.all", {a, b}},
        {{}, "fold.unfoldAll", {}},
        {3, "fold.current", {inFor}},
        {{}, "fold.unfoldCurrent", {}},
    };
    for (const auto &s : foldSteps) {
        if (s.caret)
            caretTo(*s.caret);
        run(s.id);
        EXPECT_EQ(doc->folded(), s.folded) << s.id;
    }

    // These steps build on each other as well; a step without a caret goes on from where the last
    // one left it. With marks on 3 and 8, next leads from 0 to 3, to 8 and round to 3; prev then
    // goes back round to 8, where the toggle removes that mark and leaves 3.
    const struct {
        std::optional<qint64> caret;
        const char *id;
        QSet<qint64> bookmarks;
        qint64 caretAfter;
    } markSteps[] = {
        {3, "bookmark.toggle", {3}, 3},
        {8, "bookmark.toggle", {3, 8}, 8},
        {0, "bookmark.next", {3, 8}, 3},
        {{}, "bookmark.next", {3, 8}, 8},
        {{}, "bookmark.next", {3, 8}, 3},  // around the end
        {{}, "bookmark.prev", {3, 8}, 8},  // around the start
        {{}, "bookmark.toggle", {3}, 8},
    };
    for (const auto &s : markSteps) {
        if (s.caret)
            caretTo(*s.caret);
        run(s.id);
        EXPECT_EQ(doc->bookmarks(), s.bookmarks) << s.id;
        EXPECT_EQ(caretLine(), s.caretAfter) << s.id;
    }
}

TEST_F(CommandActionsTest, RecordingAndItsRules)
{
    documentWithEditor("a.txt");
    // recording and steps are plain variables behind the macro hooks here, so the test sets by
    // hand what a recorder would count.
    steps = 4; // a previous recording
    EXPECT_TRUE(enabled("macro.record"));
    EXPECT_FALSE(enabled("macro.stop"));
    EXPECT_TRUE(enabled("macro.play"));

    run("macro.record");
    EXPECT_TRUE(recording);
    EXPECT_EQ(steps, 0) << "the previous recording is dropped";
    EXPECT_EQ(ws->toast(), "Grabando macro… (Meta+Shift+R otra vez no; usá «Detener»)");
    for (const char *id : {"macro.record", "macro.play", "macro.times", "macro.toEnd", "macro.save"})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled("macro.stop"));

    // Stands for one action recorded meanwhile; the message after stopping takes its number from
    // here.
    steps = 1;
    run("macro.stop");
    EXPECT_FALSE(recording);
    EXPECT_EQ(ws->toast(), "Macro grabada: 1 pasos");
    for (const char *id : {"macro.record", "macro.play", "macro.times", "macro.toEnd", "macro.save"})
        EXPECT_TRUE(enabled(id)) << id;

    steps = 0;
    EXPECT_FALSE(enabled("macro.play")) << "nothing recorded";
    // A step is put back first, so that only the missing editor can be what turns playing off.
    steps = 1;
    ws->close(ws->activeDocument(), nullptr, true);
    EXPECT_FALSE(enabled("macro.play")) << "no editor";
    EXPECT_TRUE(enabled("macro.times"));
}

TEST_F(CommandActionsTest, ReplayCountsFromThePrompt)
{
    documentWithEditor("a.txt");
    steps = 2;
    // Spaces around the number and a plus sign are accepted, and more than 100000 is cut to
    // 100000. A number too large to be read as an integer is not cut but refused, like zero,
    // negatives, fractions, exponents and words.
    const struct {
        const char *answer;
        int plays; // 0: nothing
    } cases[] = {{"3", 3}, {"+4", 4}, {"250000", 100000}, {"100000", 100000}, {" 7 ", 7}, {"0", 0}, {"-3", 0},
                 {"2.5", 0}, {"tres", 0}, {"", 0}, {"  ", 0}, {"99999999999999999999999", 0}, {"1e3", 0}};
    for (const auto &c : cases) {
        calls.clear();
        // New for each case, so asked() holds just the one question this run put.
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0, QString::fromUtf8(c.answer));
        run("macro.times");
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].title, "Ejecutar la macro varias veces");
        EXPECT_EQ(alerts.asked()[0].message, "¿Cuántas veces?");
        EXPECT_EQ(alerts.asked()[0].fieldValue, "10");
        const QStringList want = c.plays ? QStringList{QString("play %1").arg(c.plays)} : QStringList{};
        EXPECT_EQ(calls, want) << c.answer;
    }
    TestSupport::ScriptedAlerts cancelled;
    // The answer's first argument is the button: 0 accepts, 1 cancels. The field holds a valid 5,
    // so only the button can be why nothing is played.
    cancelled.answer(1, "5");
    calls.clear();
    run("macro.times");
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(CommandActionsTest, SavingProposesTheNextNumberAndAcceptsRepeatedNames)
{
    steps = 3;
    // Two macros are saved, so the proposed name is "Macro 3"; the 7 in an existing name does not
    // move the numbering on.
    savedMacros = {{QUuid::createUuid(), "Borrar comas"}, {QUuid::createUuid(), "Macro 7"}};
    {
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0, "  Borrar comas  ");
        run("macro.save");
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].title, "Guardar macro");
        EXPECT_EQ(alerts.asked()[0].message, "Nombre:");
        EXPECT_EQ(alerts.asked()[0].fieldValue, "Macro 3");
    }
    ASSERT_EQ(savedMacros.size(), 3u);
    // The spaces around the name are dropped, and the equal name already in the list neither
    // blocks the new entry nor is replaced by it.
    EXPECT_EQ(savedMacros[2].name, "Borrar comas");
    // An empty name, one of spaces only and a cancelled dialog all save nothing; the size checked
    // at the end covers the three.
    for (const char *empty : {"", "   "}) {
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0, empty);
        run("macro.save");
    }
    TestSupport::ScriptedAlerts cancelled;
    cancelled.answer(1, "Otra");
    run("macro.save");
    EXPECT_EQ(savedMacros.size(), 3u);
}

TEST_F(CommandActionsTest, DefinitionInTheActiveDocument)
{
    // Lua names a method with its table ("Shop.total"): the name ends with "." and the word.
    const QString text = "function Shop.total(a) end\nlocal $total = 1\nprint( total )\n";
    auto doc = documentWithEditor("a.lua", text);
    doc->setLanguage(Languages::lua());
    // Three ways to point at the same word: selected with its "$", selected with a space on either
    // side, and a bare caret inside it. Each has to come down to "total" before the symbols are
    // compared.
    const struct {
        qint64 location, length;
    } selections[] = {{text.indexOf("$total"), 6}, {text.indexOf("( total )") + 1, 7}, {text.lastIndexOf("total") + 2, 0}};
    for (const auto &sel : selections) {
        select(sel.location, sel.length);
        run("find.definition");
        EXPECT_EQ(activeView()->selectedRange(), TextRange(9, 5)) << sel.location;
    }
    EXPECT_TRUE(calls.isEmpty()) << "no search when a symbol matched";
}

TEST_F(CommandActionsTest, DefinitionInAnotherDocumentRevealsOnlyThere)
{
    auto other = documentWithEditor("b.js", "let a;\nfunction price(x) {}\n");
    other->setLanguage(Languages::javascript());
    auto here = documentWithEditor("a.js", "price(2)\n");
    here->setLanguage(Languages::javascript());
    // This is 16: seven units for the first line with its break, then nine for "function ".
    const qint64 declared = other->text().indexOf("price");

    select(1, 0);
    run("find.definition");
    EXPECT_EQ(ws->activeDocument(), other);
    // The other document is in front as soon as the command returns, but its selection is set on
    // the next turn, so the range can be checked only after this.
    TestSupport::flushEvents();
    EXPECT_EQ(activeView()->selectedRange(), TextRange(declared, 5));

    // The jump lands on the next turn; if another document is in front by then, its
    // selection is left alone.
    ws->activate(here);
    TestSupport::flushEvents();
    select(1, 0);
    run("find.definition");
    // Opened before the pending jump has run. Its 31 units are enough to hold the range from 16 to
    // 21, so a jump landing in the wrong document would show as a selection and not be lost for
    // lack of text.
    auto third = documentWithEditor("c.txt", "0123456789012345678901234567890");
    TestSupport::flushEvents();
    EXPECT_EQ(ws->activeDocument(), third);
    EXPECT_EQ(activeView()->selectedRange(), TextRange(0, 0));
}

// A long text's symbols are read on a worker first, the window free: the jump follows once they
// are in, and not when the selection moved meanwhile.
TEST_F(CommandActionsTest, DefinitionWaitsForSymbolsReadOnAWorker)
{
    TestSupport::JobsOnWorkers onWorkers;
    const QString text = "function price(x) {}\nprice(2)\n";
    auto doc = documentWithEditor("a.js", text);
    doc->setLanguage(Languages::javascript());
    // A caret inside the call's "price", one unit past its start.
    const qint64 use = text.lastIndexOf("price") + 1;
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved);
        // The edit makes the symbols kept for the earlier text out of date, so each round begins
        // without a list; any reading it set off is waited for before going on.
        doc->storage().replace(TextRange(doc->storage().length(), 0), "\n"); // no list kept
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->isReadingSymbols(); }));
        ASSERT_FALSE(doc->currentSymbols());
        select(use, 0);
        run("find.definition");
        EXPECT_TRUE(doc->isReadingSymbols());
        // The command has returned with the reading still under way, and the caret has not moved.
        EXPECT_EQ(activeView()->selectedRange(), TextRange(use, 0));
        if (moved)
            select(0, 0);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->isReadingSymbols(); }));
        TestSupport::flushEvents();
        // Undisturbed, the jump selects "price" after the nine units of "function "; after the
        // move to 0, the late result must leave the new caret alone.
        EXPECT_EQ(activeView()->selectedRange(), moved ? TextRange(0, 0) : TextRange(9, 5));
    }
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(CommandActionsTest, DefinitionFallsBackToAProjectSearch)
{
    documentWithEditor("a.txt", "call a.b+c now");
    select(5, 5); // "a.b+c"
    run("find.definition");
    // The query is a regular expression, so the dot and the plus of the selected text are escaped.
    // It asks for a declaring keyword, spaces, an optional "&" and then the name, ending at a word
    // boundary.
    EXPECT_EQ(calls, (QStringList{"files query (function|def|func|fn|class|interface|trait|const|let|var)\\s+&?a\\.b\\+c\\b",
                                  "files regex 1", "files case 1", "files word 0"}));
    EXPECT_EQ(ws->sidebarMode(), SidebarMode::search);
    // The search itself is put off to the next turn: the list compared above has no "files run"
    // yet.
    TestSupport::flushEvents();
    EXPECT_EQ(calls.last(), "files run");

    calls.clear();
    // Nothing is left once the space is trimmed, so there is no name to look for and no search
    // starts, not even with the earlier query.
    select(4, 1); // a space only
    run("find.definition");
    TestSupport::flushEvents();
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(CommandActionsTest, SelectionInFilesTakesTheSelectionOrTheWord)
{
    const QString text = "alpha beta\n" + QString(300, 'x');
    documentWithEditor("a.txt", text);
    // The first line with its break takes 11 units, so the run of "x" starts at 11. A caret in
    // "beta" stands for the whole word; 299 units are still taken, while 300 are too many and the
    // search runs with the query it had.
    const struct {
        qint64 location, length;
        const char *query; // none: the query stays
    } cases[] = {{7, 0, "beta"}, {0, 10, "alpha beta"}, {11, 299, nullptr}, {11, 300, nullptr}};
    for (const auto &c : cases) {
        calls.clear();
        select(c.location, c.length);
        run("find.selectionInFiles");
        TestSupport::flushEvents();
        QStringList want;
        // The long text is not in the table, where this case has no query of its own, so it is
        // told apart by its length.
        if (c.length == 299)
            want << "files query " + text.mid(11, 299);
        else if (c.query)
            want << QString("files query ") + c.query;
        want << "files regex 0" << "files run";
        EXPECT_EQ(calls, want) << c.location << "+" << c.length;
    }
    // With no document open there is nothing to take a query from, but the command stays enabled,
    // shows the search sidebar and runs.
    ws->closeAll();
    calls.clear();
    EXPECT_TRUE(enabled("find.selectionInFiles"));
    run("find.selectionInFiles");
    TestSupport::flushEvents();
    EXPECT_EQ(calls, (QStringList{"files regex 0", "files run"}));
    EXPECT_EQ(ws->sidebarMode(), SidebarMode::search);
}

TEST_F(CommandActionsTest, EditRowsActOnTheCodeView)
{
    documentWithEditor("a.txt", "a(b{c}d)e straße");
    // The count is kept for the whole process, so the checks compare with its value at the start.
    const int beeps = Beep::count();
    select(5, 0); // just after "}"
    run("edit.selectBracket");
    // The range includes both brackets: offsets 3 to 5 hold "{c}".
    EXPECT_EQ(activeView()->selectedRange(), TextRange(3, 3));
    select(0, 2);
    run("edit.selectBracket");
    EXPECT_EQ(Beep::count(), beeps + 1) << "a selection looks for no pair";

    select(10, 6);
    run("edit.upper");
    // The upper case of "ß" is "SS", so six units become seven; undoing has to replace the longer
    // text to get the six back.
    EXPECT_EQ(ws->activeDocument()->text(), "a(b{c}d)e STRASSE");
    EXPECT_EQ(activeView()->undoManager()->undoActionName(), "Mayúsculas");
    activeView()->undo();
    EXPECT_EQ(ws->activeDocument()->text(), "a(b{c}d)e straße");

    select(0, 0);
    run("edit.emmet");
    EXPECT_EQ(Beep::count(), beeps + 2) << "nothing to expand";

    select(3, 0);
    run("edit.selectLine");
    // The text is one line without a break at its end, so the line is all of its 16 units.
    EXPECT_EQ(activeView()->selectedRange(), TextRange(0, 16));
}

// The macro commands over the program's recorder and a real code view.
TEST_F(CommandActionsTest, MacrosRecordReplayAndSaveThroughTheRecorder)
{
    MacroRecorder &recorder = MacroRecorder::shared();
    // Puts the real recorder behind the macro commands in place of the plain variables the other
    // macro tests use.
    Actions::installMacroRecorder(services, recorder);
    // The recorder is shared by the process and may hold macros already, so the list is compared
    // with this copy and not with an empty one.
    const QList<SavedMacro> before = recorder.saved();
    auto doc = documentWithEditor("m.txt", "");

    run("macro.record");
    EXPECT_TRUE(recorder.isRecording());
    activeView()->insertText("ab");
    run("macro.stop");
    EXPECT_FALSE(recorder.isRecording());
    // The two letters came in one insertion and count as one step.
    EXPECT_EQ(ws->toast(), "Macro grabada: 1 pasos");

    {
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0, "3");
        run("macro.times");
    }
    // The "ab" typed while recording plus three replays.
    EXPECT_EQ(doc->text(), "abababab");
    activeView()->undo();
    EXPECT_EQ(doc->text(), "ab") << "the replays are one undo step";

    {
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0, "Dos letras");
        run("macro.save");
    }
    ASSERT_EQ(recorder.saved().size(), before.size() + 1);
    EXPECT_EQ(recorder.saved().last().name, "Dos letras");
    services.macros.playSaved(recorder.saved().last().id, *ws->activeEditor());
    EXPECT_EQ(doc->text(), "abab");
    // Takes the test's macro out of the shared recorder again; the next check confirms that the
    // list is as it was found.
    services.macros.deleteLastSaved();
    EXPECT_EQ(recorder.saved(), before);
}

// A command on the document given while a large file is read on a worker (Ctrl+W right after
// asking for it) waits for it, as keys typed meanwhile do, and acts on the document that lands:
// with another tab shown or none, on the document alone or on its editor.
TEST_F(CommandActionsTest, CommandsOnTheDocumentWaitForTheFileBeingRead)
{
    const QByteArray line = "const valor = 42;\n";
    QByteArray bytes;
    bytes.reserve(Workspace::readAheadBytes + line.size());
    // The file has to reach readAheadBytes to be read on a worker. The last line added may pass
    // that size by less than one line, which the reserve above allows for.
    while (bytes.size() < Workspace::readAheadBytes)
        bytes += line;
    const QString big = dir.filePath("big.js");
    {
        // The inner block closes the file, so all its bytes are written out before the workspace
        // opens it.
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const struct {
        const char *command;
        bool otherTab;
        bool bigStaysOpen;
        TextRange bigSelection; // when it stays open
    } cases[] = {
        {"file.close", false, false, {}},
        {"file.close", true, false, {}},
        {"edit.selectLine", true, true, TextRange(0, line.size())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.otherTab ? " beside another tab" : " alone"));
        std::shared_ptr<EditorDocument> other;
        if (c.otherTab) {
            other = documentWithEditor("other.txt", "otra línea\nmás\n");
            // A caret that is not at the start shows whether the command reached this tab by
            // mistake: selecting its line would change the range.
            activeView()->setSelectedRange(TextRange(3, 0));
        }
        ws->openSoon(big);
        ASSERT_TRUE(ws->isOpening());
        EXPECT_TRUE(enabled(c.command)) << "taken while the file is read";
        run(c.command);
        // The big file is not among the documents yet, and the other tab, if there is one, has not
        // been closed in its place.
        EXPECT_EQ(ws->documents().size(), c.otherTab ? 1u : 0u) << "nothing acted on yet";
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !ws->isOpening(); }, 30000));
        TestSupport::flushEvents();
        // Looked up by its path, since in the closing cases the document must be gone and there is
        // no pointer to ask for.
        const auto open = std::find_if(ws->documents().begin(), ws->documents().end(),
                                       [&](const auto &d) { return d->fileURL() == big; });
        EXPECT_EQ(open != ws->documents().end(), c.bigStaysOpen);
        if (c.bigStaysOpen && open != ws->documents().end()) {
            ASSERT_EQ(ws->activeDocument(), *open);
            ASSERT_NE(activeView(), nullptr);
            // The selection covers the first line of the file with its break, 18 units, from the
            // caret at the start.
            EXPECT_EQ(activeView()->selectedRange(), c.bigSelection);
        }
        if (other) {
            EXPECT_NE(ws->document(other->id()), nullptr) << "the tab shown before is left alone";
            auto *editor = dynamic_cast<CodeEditor *>(ws->cachedEditor(other->id(), ws->activePane().id()));
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->view->selectedRange(), TextRange(3, 0));
        }
        // The next case counts the open documents from zero, so nothing of this one may stay.
        ws->closeAll(nullptr);
        ASSERT_TRUE(ws->documents().empty());
    }
}
