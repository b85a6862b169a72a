/*
 * Drives a Workspace through opening, moving, splitting and closing tabs, then through the save
 * question, the closed-file stack, backups, autosave, toasts, output and recent files. Activation
 * makes its editor on a later turn, so tests call flushEvents() before they look at editors.
 * Delayed work is not waited for: backups and autosave are fired by hand, and toast steps are
 * collected through scheduleAfter and run in a chosen order. Hooks and scripted alerts take the
 * place of commands and dialogs, and both must be set before the call that uses them. The longer
 * tests are tables of steps or cases that share one workspace, so a row may depend on what earlier
 * rows left.
 */
#include "WorkspaceFixture.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <memory>
#include <vector>

#include "Platform/Beep.h"
#include "Platform/NotificationCenter.h"
#include "Settings/AppPaths.h"
#include "Workspace/BackupJournal.h"
#include "support/TestEnvironment.h"

using namespace WorkspaceTesting;

namespace {

// Adds names to documents so that a whole layout can be compared as one string. Only documents
// registered in named get a name.
class WorkspaceTest : public WorkspaceFixture
{
protected:
    // The layout in one line: panes separated by " | ", the active pane marked ">", its tabs
    // by name with the shown one marked "*".
    QString describe() const
    {
        // For example "c* d b a | >c*" reads as two panes that both show c, the second being
        // active. A tab whose id matches no entry in named prints as "?", as happens to documents
        // opened with plain open().
        QStringList panes;
        for (const auto &p : ws->panes()) {
            QStringList tabs;
            for (const QUuid &id : p->tabs()) {
                QString name = QStringLiteral("?");
                for (const auto &[n, d] : named)
                    if (d->id() == id)
                        name = n;
                // activeID() is optional; an empty one equals no id, so a pane that shows nothing
                // gets no "*".
                tabs << name + (p->activeID() == id ? QStringLiteral("*") : QString());
            }
            panes << (p->id() == ws->activePaneID() ? QStringLiteral(">") : QString()) + tabs.join(QLatin1Char(' '));
        }
        return panes.join(QStringLiteral(" | "));
    }
    std::shared_ptr<EditorDocument> openNamed(const QString &name, Pane *pane = nullptr)
    {
        // Opening a name again replaces its entry, so later lookups give the newest document and
        // the older one would print as "?".
        auto doc = open(name + QStringLiteral(".txt"), pane);
        named[name] = doc;
        return doc;
    }
    // Uses at(), so a mistyped name throws instead of adding a null document to the map.
    std::shared_ptr<EditorDocument> operator[](const QString &name) { return named.at(name); }

    // Holds a reference to each named document, so a closed one stays alive and can still be
    // passed to the workspace or compared by id.
    std::map<QString, std::shared_ptr<EditorDocument>> named;
};

// ---- Construction and lookups.

TEST_F(WorkspaceTest, StartsWithOneEmptyActivePaneAndTheStoredRecentFiles)
{
    // The fixture's own workspace was built before this value was stored, so a second one over the
    // same store is needed to see the list being read.
    store.set(Workspace::recentFilesKey, QStringList{"/b/two.txt", "/a/one.php"});
    Workspace fresh(store, prefs);
    ASSERT_EQ(fresh.panes().size(), 1u);
    EXPECT_EQ(fresh.activePaneID(), fresh.panes()[0]->id());
    EXPECT_EQ(&fresh.activePane(), fresh.panes()[0].get());
    EXPECT_EQ(fresh.activeDocument(), nullptr);
    EXPECT_EQ(fresh.activeEditor(), nullptr);
    EXPECT_EQ(fresh.recentFiles(), (QStringList{"/b/two.txt", "/a/one.php"}));
    EXPECT_EQ(fresh.cursor(), CursorInfo{});
    EXPECT_EQ(fresh.sidebarMode(), SidebarMode::explorer);
    EXPECT_EQ(fresh.bottomPanel(), std::nullopt);
    EXPECT_TRUE(fresh.splitVertical());
    EXPECT_EQ(fresh.sidebarWidth(), 250);
    EXPECT_EQ(fresh.bottomHeight(), 220);
}

TEST_F(WorkspaceTest, ActivePaneFallsBackToTheFirstWhenItsIdNamesNoPane)
{
    // The id is accepted even though no pane has it; activePane() returns a reference, so it needs
    // some pane to give and takes the first.
    ws->setActivePaneID(QUuid::createUuid());
    EXPECT_EQ(&ws->activePane(), ws->panes()[0].get());
}

TEST_F(WorkspaceTest, EditorKeyIsUpperCaseDocumentAndPaneIds)
{
    // QUuid prints itself in lower case with braces. The key has neither, and joins the document's
    // id and the pane's id with "|", document first.
    const QUuid d("{0a1b2c3d-4e5f-6789-abcd-ef0123456789}");
    const QUuid p("{ffffffff-0000-1111-2222-333333333333}");
    EXPECT_EQ(Workspace::editorKey(d, p), "0A1B2C3D-4E5F-6789-ABCD-EF0123456789|FFFFFFFF-0000-1111-2222-333333333333");
}

TEST(WorkspaceEnumerations, RawValuesRoundTripAndUnknownTextGivesNothing)
{
    // Goes through allCases, so a case added to that list is checked here without another line.
    for (SidebarMode m : SidebarModes::allCases)
        EXPECT_EQ(SidebarModes::fromRawValue(SidebarModes::rawValue(m)), m);
    for (BottomPanel p : BottomPanels::allCases)
        EXPECT_EQ(BottomPanels::fromRawValue(BottomPanels::rawValue(p)), p);
    EXPECT_EQ(SidebarModes::rawValue(SidebarMode::git), "git");
    EXPECT_EQ(BottomPanels::rawValue(BottomPanel::transfers), "transfers");
    // A text that is no raw value gives nullopt, not a default case, so the caller has to choose
    // what to do with it.
    EXPECT_EQ(SidebarModes::fromRawValue("Explorer"), std::nullopt);
    EXPECT_EQ(BottomPanels::fromRawValue(""), std::nullopt);
    EXPECT_EQ(SidebarModes::title(SidebarMode::git), "Control de código");
    EXPECT_EQ(BottomPanels::title(BottomPanel::output), "Salida");
}

// ---- One script through every tab and pane operation; the invariants hold after each step.

TEST_F(WorkspaceTest, TabAndPaneOperationsKeepTheInvariants)
{
    // A row holds an operation and the layout expected after it. Rows run in order on the same
    // workspace, so adding or removing one changes what the later rows start from.
    struct Step {
        const char *what;
        std::function<void()> run;
        QString expected;
    };
    // Looks the pane up when the step runs. Panes come and go during the script, so a pointer
    // taken while the table is built could name one that has been removed.
    auto p = [this](size_t i) { return &pane(i); };
    // Two rules explain most expected layouts. A new tab goes right after the shown one: with "a*
    // b c", opening d gives "a d* b c". Target positions are clamped: moving a to 99 puts it last,
    // and moving c to -5 leaves it first. An open document is not added twice; its existing tab is
    // shown instead. A split shows the same document in a second pane, and a pane left without
    // tabs goes if another remains.
    const std::vector<Step> script = {
        {"open a", [&] { openNamed("a"); }, ">a*"},
        {"open b", [&] { openNamed("b"); }, ">a b*"},
        {"open c", [&] { openNamed("c"); }, ">a b c*"},
        {"activate a", [&] { ws->activate((*this)["a"]); }, ">a* b c"},
        {"open d goes right after the shown tab", [&] { openNamed("d"); }, ">a d* b c"},
        {"adding b again adds no tab", [&] { ws->add((*this)["b"]); }, ">a d b* c"},
        {"cycle forward", [&] { ws->cycleTabs(true); }, ">a d b c*"},
        {"cycle forward wraps", [&] { ws->cycleTabs(true); }, ">a* d b c"},
        {"cycle backward wraps", [&] { ws->cycleTabs(false); }, ">a d b c*"},
        {"move c first", [&] { ws->moveTab((*this)["c"]->id(), 0, *p(0)); }, ">c* a d b"},
        {"move a past the end", [&] { ws->moveTab((*this)["a"]->id(), 99, *p(0)); }, ">c* d b a"},
        {"move c below 0", [&] { ws->moveTab((*this)["c"]->id(), -5, *p(0)); }, ">c* d b a"},
        {"move an unknown tab", [&] { ws->moveTab(QUuid::createUuid(), 1, *p(0)); }, ">c* d b a"},
        {"split shows c in both", [&] { ws->toggleSplit(); }, "c* d b a | >c*"},
        {"open e in the second pane", [&] { openNamed("e"); }, "c* d b a | >c e*"},
        {"move e to the other pane", [&] { ws->moveToOtherPane(); }, ">c e* d b a | c*"},
        {"close e: the last activated tab shows", [&] { ws->close((*this)["e"]); }, ">c* d b a | c*"},
        {"close c where it is also shown", [&] { ws->close((*this)["c"], p(0)); }, ">d b a* | c*"},
        {"activate c finds its pane", [&] { ws->activate((*this)["c"]); }, "d b a* | >c*"},
        {"closing the last tab of the second pane removes it", [&] { ws->close((*this)["c"]); }, ">d b a*"},
        {"move a to a new pane", [&] { ws->moveToOtherPane(); }, "d b* | >a*"},
        {"merge appends the second pane's tabs", [&] { ws->toggleSplit(); }, ">d b* a"},
        {"close the others", [&] { ws->closeOthers((*this)["b"], *p(0)); }, ">b*"},
        {"move the only tab of the only pane", [&] { ws->moveToOtherPane(); }, ">b*"},
        {"split again", [&] { ws->toggleSplit(); }, "b* | >b*"},
        {"close all", [&] { EXPECT_TRUE(ws->closeAll()); }, ">"},
        {"split with nothing shown", [&] { ws->toggleSplit(); }, ">"},
        {"move with nothing shown", [&] { ws->moveToOtherPane(); }, ">"},
        {"cycle with nothing shown", [&] { ws->cycleTabs(true); }, ">"},
    };
    // The flush comes before the checks because editors are made on a later turn; without it the
    // live count would be compared too early. A failed expectation does not stop the loop, so the
    // first step reported is the one to look at.
    for (const Step &step : script) {
        SCOPED_TRACE(step.what);
        step.run();
        flushEvents();
        EXPECT_EQ(describe(), step.expected);
        expectInvariants(*ws, editorLog.get());
    }
    // The map still owns the documents here, so a zero shows that editors end with their tabs and
    // do not wait for the document to be destroyed.
    EXPECT_EQ(editorLog->live, 0);
    EXPECT_TRUE(ws->documents().empty());
}

// Follows one activation across the turn boundary: the active document changes at once, while the
// editor, its focus and the git gutter refresh come after the flush.
TEST_F(WorkspaceTest, ActivationMakesTheEditorOnTheNextTurnAndFocusesIt)
{
    auto a = open("a.txt");
    EXPECT_EQ(ws->activeDocument(), a);
    EXPECT_EQ(ws->activeEditor(), nullptr) << "made on the next turn";
    int refreshed = 0;
    // Installed after the open but before the flush, which is early enough because the deferred
    // step reads the hook when it runs. Adding the comparison counts calls for this document only.
    ws->hooks.refreshGitGutter = [&](EditorDocument &d) { refreshed += &d == a.get(); };
    flushEvents();
    auto *editor = dynamic_cast<FakeEditor *>(ws->activeEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->focused, 1);
    EXPECT_EQ(refreshed, 1);
    // Activating again repeats the steps on the same editor.
    ws->activate(a);
    // The second activation finds the cached editor: made stays at 1 while focused goes from 1 to
    // 2.
    flushEvents();
    EXPECT_EQ(ws->activeEditor(), editor);
    EXPECT_EQ(editor->focused, 2);
    EXPECT_EQ(editorLog->made, 1);
}

TEST_F(WorkspaceTest, NoEditorIsMadeForADocumentClosedBeforeItsActivationRan)
{
    auto a = open("a.txt");
    // The activation is still queued when its document closes, so the deferred step has to notice
    // that the tab is gone and make nothing.
    ws->close(a);
    flushEvents();
    EXPECT_EQ(editorLog->made, 0);
}

// Files opened by the thousand: a tab replaced in the same turn gets no editor, and only the
// editors of the tabs used last stay beside the shown one, however many tabs are open.
TEST_F(WorkspaceTest, OnlyTheShownTabAndTheFewUsedLastKeepAnEditor)
{
    std::vector<std::shared_ptr<EditorDocument>> docs;
    // All 40 opens happen in a single turn, each replacing the shown tab before its editor was
    // due. Only f39 is still shown when the queue runs, hence one editor made.
    for (int i = 0; i < 40; ++i)
        docs.push_back(open(QStringLiteral("f%1.txt").arg(i)));
    flushEvents();
    EXPECT_EQ(editorLog->made, 1) << "one editor, for the tab shown";
    ASSERT_NE(ws->activeEditor(), nullptr);
    EXPECT_EQ(ws->activeEditor()->document(), docs.back().get());

    // Now each tab gets a turn of its own, so editors are really made and older ones must go. The
    // bound is the hidden editors kept plus the one shown.
    for (const auto &doc : docs) {
        ws->activate(doc);
        flushEvents();
        ASSERT_NE(ws->activeEditor(), nullptr);
        EXPECT_EQ(ws->activeEditor()->document(), doc.get());
        EXPECT_LE(editorLog->live, Workspace::keptHiddenEditors + 1);
        expectInvariants(*ws, editorLog.get());
    }
    // Those used last are still there: going back to one makes none.
    const int made = editorLog->made;
    // Index 37 of 40. The last three used are 39, 38 and 37, so returning to 37 finds its editor
    // as long as keptHiddenEditors is at least 2; a smaller value would make this step create one.
    ws->activate(docs[docs.size() - 3]);
    flushEvents();
    EXPECT_EQ(editorLog->made, made);
    // A closed tab's place goes with it.
    ASSERT_NE(ws->parkedView(docs.front()->id(), pane(0).id()), nullptr);
    // The document is still held by docs, so the null that follows comes from the workspace
    // dropping the tab's saved place. The third argument forces the close, without a question.
    ws->close(docs.front(), nullptr, true);
    EXPECT_EQ(ws->parkedView(docs.front()->id(), pane(0).id()), nullptr);
}

TEST_F(WorkspaceTest, ClosingTheShownTabShowsTheMostRecentlyActivatedOne)
{
    // Opening activates too, so after the three calls below the order of last use is a, d, b, c,
    // while the tabs stay in the order a, b, c, d.
    auto a = open("a.txt"), b = open("b.txt"), c = open("c.txt"), d = open("d.txt");
    // Activated in the order b, d, a: the neighbours of a are not the most recent.
    ws->activate(b);
    ws->activate(d);
    ws->activate(a);
    ASSERT_EQ(pane(0).tabs(), ids({a, b, c, d}));
    // The neighbour of a is b, but d was used more recently. Closing d then gives b, the next in
    // the order of use.
    ws->close(a);
    EXPECT_EQ(pane(0).activeID(), d->id()) << "the last activated, not the neighbour";
    ws->close(d);
    EXPECT_EQ(pane(0).activeID(), b->id());
    // With no history left, the last tab shows.
    pane(0).setHistory({});
    // The tabs are b and c, with b shown and the history just emptied, so the choice must come
    // from the tab list.
    ws->close(b);
    EXPECT_EQ(pane(0).activeID(), c->id());
    ws->close(c);
    EXPECT_EQ(pane(0).activeID(), std::nullopt);
    EXPECT_EQ(ws->panes().size(), 1u) << "the only pane stays";
}

// Split and merge must treat an editor as belonging to a document and a pane together: the same
// document gets two editors, and a merge ends those of the second pane while the first pane's
// editor lives on.
TEST_F(WorkspaceTest, SplitGivesEachPaneItsOwnEditorAndMergeTearsTheSecondOnesDown)
{
    auto a = open("a.txt");
    flushEvents();
    ws->toggleSplit();
    flushEvents();
    ASSERT_EQ(ws->panes().size(), 2u);
    // Splitting moves the focus to the new pane, which is why b, opened without naming a pane,
    // lands there.
    EXPECT_EQ(ws->activePaneID(), pane(1).id());
    PaneEditor *first = ws->cachedEditor(a->id(), pane(0).id());
    PaneEditor *second = ws->cachedEditor(a->id(), pane(1).id());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(ws->activeEditor(), second);

    auto b = open("b.txt"); // in the second pane only
    flushEvents();
    // Copied as text before the merge, because the pane is gone when its editor keys are compared
    // below.
    const QString secondPane = pane(1).id().toString();
    ws->toggleSplit();
    flushEvents();
    ASSERT_EQ(ws->panes().size(), 1u);
    // The second pane held a and b. The first already has a, so only b is appended and no tab
    // appears twice.
    EXPECT_EQ(pane(0).tabs(), ids({a, b}));
    EXPECT_EQ(pane(0).activeID(), a->id()) << "the first pane keeps its shown tab";
    // Tear-down follows the second pane's tab order, a and then b; both keys carry that pane's id.
    EXPECT_EQ(editorLog->tornDown, (std::vector<QString>{Workspace::editorKey(a->id(), QUuid(secondPane)),
                                                         Workspace::editorKey(b->id(), QUuid(secondPane))}));
    EXPECT_EQ(ws->activeEditor(), first);
    expectInvariants(*ws, editorLog.get());
}

TEST_F(WorkspaceTest, MovingTheOnlyTabOfTheSecondPaneRemovesThatPane)
{
    auto a = open("a.txt");
    // Makes an empty pane beside another, a state the invariants forbid, so they are not checked
    // until b has been opened in it and moved out again.
    Pane *second = ws->otherPane(true);
    EXPECT_EQ(ws->activePaneID(), pane(0).id()) << "creating a pane does not focus it";
    EXPECT_EQ(ws->otherPane(true), second) << "never a third pane";
    auto b = open("b.txt", second);
    flushEvents();
    ASSERT_EQ(ws->activePaneID(), second->id());
    // Moving b leaves the second pane empty, so it is removed. The pointer second must not be used
    // after this, as its pane is no longer in panes().
    ws->moveToOtherPane();
    flushEvents();
    ASSERT_EQ(ws->panes().size(), 1u);
    EXPECT_EQ(pane(0).tabs(), ids({a, b}));
    EXPECT_EQ(pane(0).activeID(), b->id());
    // Only b had an editor in the pane that went. In the first pane b counts as a new pair and
    // gets another editor.
    EXPECT_EQ(editorLog->tornDown.size(), 1u);
    expectInvariants(*ws, editorLog.get());
}

// Numbers are not given back: closing number 1 still makes the next document number 3. The first
// one's title leaves its number out, and the second shows "2".
TEST_F(WorkspaceTest, UntitledDocumentsAreNumberedOnceEachInARun)
{
    auto first = ws->newDocument();
    auto second = ws->newDocument();
    EXPECT_EQ(first->untitledNumber(), 1);
    EXPECT_EQ(second->untitledNumber(), 2);
    EXPECT_EQ(first->title(), "Sin título");
    EXPECT_EQ(second->title(), "Sin título 2");
    EXPECT_TRUE(first->origin().isUntitled());
    EXPECT_EQ(&first->language(), &Languages::plain());
    ws->close(first);
    auto third = ws->newDocument(QStringLiteral("x"), &Languages::php());
    EXPECT_EQ(third->untitledNumber(), 3);
    EXPECT_EQ(&third->language(), &Languages::php());
    EXPECT_EQ(third->text(), "x");
    EXPECT_EQ(ws->activeDocument(), third);
}

// ---- Closing with the save question.

TEST_F(WorkspaceTest, TheSaveQuestionsThreeAnswers)
{
    // Button is the index of the answer in the order listed. In the rows for "don't save" and
    // "cancel" saveSucceeds has no effect, since the hook is not called there and saves stays 0.
    struct Case {
        const char *what;
        int button;       // Guardar, No guardar, Cancelar
        bool saveSucceeds;
        bool closed;
        int saves;
    };
    const Case cases[] = {
        {"save", 0, true, true, 1},
        {"save fails", 0, false, false, 1},
        {"don't save", 1, true, true, 0},
        {"cancel", 2, true, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each round opens a fresh document under the same name; the previous one was closed by
        // force at the end of its round, so there is one tab to check.
        auto doc = open("dirty.txt");
        doc->setDirty(true);
        int saves = 0;
        // Stands for the save command. Returning false means the text was not written, and close()
        // must then keep the tab as if the user had cancelled.
        ws->hooks.save = [&](EditorDocument &d) {
            EXPECT_EQ(&d, doc.get());
            ++saves;
            return c.saveSucceeds;
        };
        TestSupport::ScriptedAlerts alerts;
        // The answer has to be queued before close(), which asks and returns within the same call.
        alerts.answer(c.button);
        EXPECT_EQ(ws->close(doc), c.closed);
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].buttons, (QStringList{"Guardar", "No guardar", "Cancelar"}));
        EXPECT_TRUE(alerts.asked()[0].title.contains("dirty.txt"));
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(ws->document(doc->id()) != nullptr, !c.closed);
        EXPECT_EQ(pane(0).tabs().contains(doc->id()), !c.closed);
        if (!c.closed) {
            EXPECT_EQ(pane(0).activeID(), doc->id()) << "nothing changed";
        }
        // Clears up after the refused closes, so the next round starts with an empty pane; after
        // the successful ones the document has already gone.
        ws->close(doc, nullptr, true);
        flushEvents();
        expectInvariants(*ws, editorLog.get());
    }
}

// The question guards the document, not the tab. It is asked only when the last tab of an unsaved
// document would go, and force skips it even then.
TEST_F(WorkspaceTest, ForcedOrElsewhereShownClosesAskNothing)
{
    auto doc = open("dirty.txt");
    doc->setDirty(true);
    ws->toggleSplit();
    // Shown in both panes: closing one tab keeps the document, dirty, in the other.
    EXPECT_TRUE(ws->close(doc, &pane(0)));
    // The first pane lost its only tab and was removed, so the remaining pane is the one the split
    // made.
    ASSERT_EQ(ws->panes().size(), 1u);
    EXPECT_TRUE(ws->document(doc->id()));
    EXPECT_TRUE(doc->isDirty());
    {
        // The braces end the scripted alerts before the forced close below, which has to work
        // without any answer being queued.
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(2);
        EXPECT_FALSE(ws->close(doc)) << "now it is asked about";
    }
    EXPECT_TRUE(ws->close(doc, nullptr, true));
    EXPECT_EQ(ws->document(doc->id()), nullptr);
}

// Each refusal must end the whole operation: going on to the next tab after a cancel would ask the
// user again about something just refused.
TEST_F(WorkspaceTest, CloseOthersStopsAtTheFirstRefusal)
{
    auto keep = open("keep.txt");
    std::vector<std::shared_ptr<EditorDocument>> others;
    for (const char *name : {"1.txt", "2.txt", "3.txt", "4.txt"}) {
        others.push_back(localDocument(name));
        others.back()->setDirty(true);
        // Added without being activated, so "keep" stays the shown tab and each new one is put
        // directly after it. That is what reverses the order.
        ws->add(others.back(), nullptr, false);
    }
    // Tabs: keep 4 3 2 1 (each added right after the shown "keep").
    TestSupport::ScriptedAlerts alerts;
    // The answers go to 4, which is closed unsaved, and to 3, which is cancelled. 2 and 1 are not
    // asked about, so two questions are counted and three of the others' places shrink to 3, 2, 1.
    alerts.answer(1).answer(2);
    ws->closeOthers(keep, pane(0));
    EXPECT_EQ(alerts.asked().size(), 2u);
    EXPECT_EQ(pane(0).tabs(), ids({keep, others[2], others[1], others[0]})) << "only the first other closed";
}

TEST_F(WorkspaceTest, CloseAllReturnsFalseAtTheFirstRefusalAndCloseSavedKeepsTheDirty)
{
    auto a = open("a.txt"), b = open("b.txt"), c = open("c.txt");
    b->setDirty(true);
    // Closes a and c without a question and skips b, because it has unsaved changes.
    ws->closeSaved(pane(0));
    EXPECT_EQ(pane(0).tabs(), ids({b}));
    {
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(2);
        // Cancelling the question about b makes closeAll() report false, which tells its caller
        // that documents are still open.
        EXPECT_FALSE(ws->closeAll());
    }
    EXPECT_EQ(pane(0).tabs(), ids({b}));
    auto d = open("d.txt");
    ws->toggleSplit();
    // The second pane holds only d. The unsaved b is in the first pane, outside this call, so
    // nothing is asked although the workspace still has unsaved work.
    EXPECT_TRUE(ws->closeAll(&pane(1))) << "d is still shown in the first pane: no question";
    EXPECT_EQ(ws->panes().size(), 1u);
    EXPECT_EQ(pane(0).tabs(), ids({b, d}));
}

// Closing many tabs at once changes the pane and the documents once for every run of tabs
// between questions, not once a tab (each change relays out every view of them), and leaves
// what closing them one by one would: the tabs, the shown one, the closed-file stack's order.
TEST_F(WorkspaceTest, ClosingManyTabsAtOnceChangesTheModelOnceARun)
{
    // Large enough for a change per tab to show plainly: 600 signals against the 1 or 3 expected.
    constexpr int count = 600;
    // One row per way of closing many tabs. A question breaks a run, because what comes before it
    // must be settled first: with tab 300 unsaved, closing all is expected to take three changes.
    // Closing the saved ones meets the same tab but only skips it, so one change is enough.
    const struct {
        const char *name;
        int dirtyAt;     // an unsaved tab (answered «No guardar» if asked about), -1 for none
        int kept;        // tabs left, counted from the first, besides an unsaved one kept
        bool dirtyStays; // the unsaved tab is not closed
        int tabRuns;     // tabsChanged and documentsChanged expected
        std::function<void(const std::vector<std::shared_ptr<EditorDocument>> &)> close;
    } cases[] = {
        {"close all", -1, 0, false, 1, [&](const auto &) { EXPECT_TRUE(ws->closeAll()); }},
        {"close the others", -1, 1, false, 1, [&](const auto &docs) { ws->closeOthers(docs[0], pane(0)); }},
        {"close the saved", 300, 0, true, 1, [&](const auto &) { ws->closeSaved(pane(0)); }},
        {"close all, one unsaved in the middle", 300, 0, false, 3, [&](const auto &) { EXPECT_TRUE(ws->closeAll()); }},
        {"close those to the right, no stop", -1, 10, false, 1,
         [&](const auto &docs) {
             QList<QUuid> right;
             for (size_t i = 10; i < docs.size(); ++i)
                 right << docs[i]->id();
             EXPECT_TRUE(ws->closeTabs(pane(0), right, false));
         }},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::shared_ptr<EditorDocument>> docs;
        // Names are padded to four digits, such as "0007.txt", so comparing paths as text agrees
        // with the order of opening; the check on the closed stack needs that.
        for (int i = 0; i < count; ++i) {
            docs.push_back(localDocument(QStringLiteral("%1.txt").arg(i, 4, 10, QLatin1Char('0'))));
            // The tab is added first and activated afterwards, so each new one follows the one
            // before it. Without the activation, new tabs would keep going in behind the same
            // shown tab and come out reversed.
            ws->add(docs.back(), nullptr, false);
            ws->activate(docs.back());
        }
        // Lets the activations finish before counting starts, so that only the close under test
        // adds to the counters.
        flushEvents();
        if (k.dirtyAt >= 0)
            docs[size_t(k.dirtyAt)]->setDirty(true);
        ASSERT_EQ(pane(0).tabs().size(), count);
        // The stack also holds files closed in earlier rounds, so this round's entries are those
        // after this position.
        const size_t stackBefore = ws->closedStack().size();
        int tabsChanged = 0, documentsChanged = 0;
        // These connections have no context object and their lambdas refer to locals of this
        // round, so they are disconnected by hand before those locals go.
        const auto counting = {QObject::connect(&pane(0), &Pane::tabsChanged, [&] { ++tabsChanged; }),
                               QObject::connect(ws.get(), &Workspace::documentsChanged, [&] { ++documentsChanged; })};
        TestSupport::ScriptedAlerts alerts;
        // Queued for each row, though only a row that closes an unsaved tab uses it; the count of
        // questions below tells the two apart.
        alerts.answer(1);
        k.close(docs);
        for (const auto &c : counting)
            QObject::disconnect(c);
        flushEvents();

        EXPECT_EQ(tabsChanged, k.tabRuns);
        EXPECT_EQ(documentsChanged, k.tabRuns);
        // Reads as (dirtyAt >= 0 && !dirtyStays) ? 1 : 0. An unsaved tab that is merely left alone
        // raises no question.
        EXPECT_EQ(alerts.asked().size(), k.dirtyAt >= 0 && !k.dirtyStays ? 1u : 0u);
        QList<QUuid> expected;
        for (int i = 0; i < k.kept; ++i)
            expected << docs[size_t(i)]->id();
        if (k.dirtyStays)
            expected << docs[size_t(k.dirtyAt)]->id();
        EXPECT_EQ(pane(0).tabs(), expected);
        EXPECT_EQ(ws->documents().size(), size_t(expected.size()));
        EXPECT_EQ(ws->anyDirty(), k.dirtyStays);
        // The shown tab is the last activated of those left, as after one close at a time.
        EXPECT_EQ(pane(0).activeID(), expected.isEmpty() ? std::nullopt : std::optional<QUuid>(expected.last()));
        // Reopening brings them back from the last closed, in the order they were closed.
        std::vector<DocOrigin> closed;
        // Skips what earlier rounds pushed and keeps only this round's entries, oldest first.
        for (auto c = ws->closedStack().begin() + qsizetype(stackBefore); c != ws->closedStack().end(); ++c)
            closed.push_back(c->origin);
        // The tabs that went are the 600 less those left: 590 when ten are kept, 599 when the
        // unsaved one stays.
        ASSERT_EQ(closed.size(), size_t(count - expected.size()));
        // Entries must rise from the bottom of the stack to its top. Reopening takes from the top,
        // so the last closed file comes back first.
        for (size_t i = 1; i < closed.size(); ++i)
            EXPECT_LT(*closed[i - 1].localPath(), *closed[i].localPath()) << i;
        // Empties the workspace for the next round. The forced close is needed because the row for
        // saved tabs leaves an unsaved one.
        for (const auto &doc : docs)
            if (ws->document(doc->id()))
                ws->close(doc, nullptr, true);
        expectInvariants(*ws, editorLog.get());
    }
}

// The workspace relays each open document's title, unsaved mark and edits, from when it joins
// until it goes; the views follow every document through these alone.
TEST_F(WorkspaceTest, AnOpenDocumentsChangesAreRelayedUntilItCloses)
{
    // One document has a file and the other has none, so both causes of a new title, a changed
    // origin and a changed number, can be tried.
    auto doc = open("a.txt");
    auto untitled = ws->newDocument();
    QList<QUuid> retitled;
    QList<std::pair<QUuid, bool>> dirtied;
    int edits = 0;
    QObject::connect(ws.get(), &Workspace::documentRetitled, [&](const QUuid &id) { retitled << id; });
    QObject::connect(ws.get(), &Workspace::documentDirtyChanged, [&](const QUuid &id, bool d) { dirtied.append({id, d}); });
    QObject::connect(ws.get(), &Workspace::documentTextEdited, [&] { ++edits; });
    // Each row lists the signals that one change may cause, and what anyDirty() says afterwards.
    // The documents carry over: after "one saved" the answer is still true because the untitled
    // document has unsaved changes.
    const struct {
        const char *name;
        std::function<void()> change;
        QList<QUuid> retitled;
        QList<std::pair<QUuid, bool>> dirtied;
        int edits;
        bool anyDirty;
    } steps[] = {
        {"renamed", [&] { doc->setOrigin(DocOrigin::local(dir.filePath("b.txt"))); }, {doc->id()}, {}, 0, false},
        {"renumbered", [&] { untitled->setUntitledNumber(7); }, {untitled->id()}, {}, 0, false},
        {"edited", [&] { doc->storage().replace(TextRange(0, 0), QStringLiteral("x")); }, {}, {}, 1, false},
        {"unsaved", [&] { doc->setDirty(true); }, {}, {{doc->id(), true}}, 0, true},
        {"unsaved twice", [&] { untitled->setDirty(true); }, {}, {{untitled->id(), true}}, 0, true},
        {"one saved", [&] { doc->setDirty(false); }, {}, {{doc->id(), false}}, 0, true},
        {"closed unsaved", [&] { ws->close(untitled, nullptr, true); }, {}, {}, 0, false},
        {"changed after it closed", [&] {
             untitled->setDirty(false);
             untitled->setUntitledNumber(8);
             untitled->storage().replace(TextRange(0, 0), QStringLiteral("y"));
         }, {}, {}, 0, false},
    };
    // The event loop is not run inside this loop. An edit marks its document unsaved only on the
    // next turn, so the "edited" row expects one edit and no change of the unsaved mark; a flush
    // here would alter the rows that follow.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        retitled.clear();
        dirtied.clear();
        edits = 0;
        // The last row changes a document that has been closed but that the local pointer keeps
        // alive. It can still emit, so empty lists show that the workspace stopped listening.
        step.change();
        EXPECT_EQ(retitled, step.retitled);
        EXPECT_EQ(dirtied, step.dirtied);
        EXPECT_EQ(edits, step.edits);
        EXPECT_EQ(ws->anyDirty(), step.anyDirty);
    }
}

// ---- The closed-file stack and backups.

TEST_F(WorkspaceTest, ClosedFilesStackUpAndReopenInReverseOrder)
{
    // The hooks only note what they are asked to open and add no document, so this test sees the
    // order of requests and not the resulting tabs.
    QStringList reopened;
    ws->hooks.openFile = [&](const QString &path) { reopened << path; };
    std::vector<RemoteRef> remotes;
    ws->hooks.openRemoteFile = [&](const RemoteRef &ref) { remotes.push_back(ref); };

    auto a = open("a.txt");
    ws->close(a);
    // The same path is closed twice and stacks twice; the stack does not merge equal entries.
    auto again = open("a.txt");
    ws->close(again);
    const RemoteRef ref{QUuid::createUuid(), QStringLiteral("/var/www/index.php")};
    auto remote = makeDocument(DocOrigin::remote(ref));
    ws->add(remote);
    ws->close(remote);
    ws->close(ws->newDocument());
    ASSERT_EQ(ws->closedStack().size(), 3u) << "untitled documents never stack";

    // The remote file was closed last among those stacked, so it is asked for first and goes to
    // the hook for remote files, not the one for local paths.
    ws->reopenClosed();
    ASSERT_EQ(remotes.size(), 1u);
    EXPECT_EQ(remotes[0], ref);
    ws->reopenClosed();
    ws->reopenClosed();
    EXPECT_EQ(reopened, (QStringList{dir.filePath("a.txt"), dir.filePath("a.txt")}));
    EXPECT_TRUE(ws->closedStack().empty());

    // With the stack empty, the call beeps once and leaves both hooks alone.
    const int beeps = Beep::count();
    ws->reopenClosed();
    EXPECT_EQ(Beep::count(), beeps + 1);
    EXPECT_TRUE(reopened.size() == 2 && remotes.size() == 1);
}

// A reopened tab goes back to its pane and place, however it was closed, and a remote one
// once it has downloaded, whatever opened meanwhile.
TEST_F(WorkspaceTest, AReopenedTabGoesBackWhereItWas)
{
    std::vector<RemoteRef> asked;
    // Reopening makes a new document with a new id, so its entry in named is replaced; describe()
    // would print "?" otherwise. The tab is added inside the call, and the workspace puts it in
    // the remembered place.
    ws->hooks.openFile = [&](const QString &path) {
        const QString name = QFileInfo(path).completeBaseName();
        named[name] = localDocument(name + QStringLiteral(".txt"));
        ws->add(named[name], nullptr, true);
    };
    // Only notes the request, as when a download has started but not finished. The test adds the
    // document itself later on.
    ws->hooks.openRemoteFile = [&](const RemoteRef &ref) { asked.push_back(ref); };
    // Gives null for a pane that does not exist, where the fixture's pane() would throw.
    const auto p = [&](size_t i) { return ws->panes().size() > i ? ws->panes()[i].get() : nullptr; };
    const auto reopen = [&](int times) {
        for (int i = 0; i < times; ++i)
            ws->reopenClosed();
    };
    struct Step {
        const char *what;
        std::function<void()> run;
        QString expected;
    };
    // Places survive a close of several tabs. Closing the others of c pushes a, b and d in that
    // order, so three reopenings bring d, then b, then a, and a, the last to return, is shown. In
    // the last row the first pane is active, yet c returns to the second one, because its pane was
    // remembered with its position.
    const Step script[] = {
        {"four tabs", [&] { for (const char *n : {"a", "b", "c", "d"}) openNamed(n); }, ">a b c d*"},
        {"close b", [&] { ws->close((*this)["b"]); }, ">a c d*"},
        {"b comes back second", [&] { reopen(1); }, ">a b* c d"},
        {"close the first", [&] { ws->close((*this)["a"]); }, ">b* c d"},
        {"a comes back first", [&] { reopen(1); }, ">a* b c d"},
        {"close the others of c", [&] { ws->closeOthers((*this)["c"], *p(0)); }, ">c*"},
        {"each comes back to its place", [&] { reopen(3); }, ">a* b c d"},
        {"split: c in the second pane", [&] { ws->activate((*this)["c"]); ws->moveToOtherPane(); }, "a* b d | >c*"},
        {"e beside c", [&] { openNamed("e"); }, "a* b d | >c e*"},
        {"close c, then work in the first pane", [&] { ws->close((*this)["c"]); ws->activate((*this)["b"]); },
         ">a b* d | e*"},
        {"c comes back to the second pane, first", [&] { reopen(1); }, "a b* d | >c* e"},
    };
    for (const Step &step : script) {
        SCOPED_TRACE(step.what);
        step.run();
        flushEvents();
        EXPECT_EQ(describe(), step.expected);
        expectInvariants(*ws, editorLog.get());
    }

    // A remote file lands where it was once downloaded, even after a local file opened meanwhile.
    const RemoteRef ref{QUuid::createUuid(), QStringLiteral("/www/index.php")};
    named["r"] = makeDocument(DocOrigin::remote(ref));
    // Activating b makes the first pane active and b its shown tab, so a tab added there goes in
    // at position 2.
    ws->activate((*this)["b"]);
    ws->add(named["r"], p(0), false); // after b: a b r d
    ws->close(named["r"]);
    // The request goes out now but no tab appears yet; the remembered place has to wait for the
    // document.
    reopen(1);
    ASSERT_EQ(asked.size(), 1u);
    // Opens after b and so takes position 2 itself: a b f d. When the remote file arrives it still
    // goes to 2 and pushes f along: a b r f d.
    openNamed("f");
    // A different document object with the same RemoteRef, which is what connects it to the place
    // left by the closed tab.
    named["r"] = makeDocument(DocOrigin::remote(ref));
    ws->add(named["r"]);
    flushEvents();
    EXPECT_EQ(describe(), ">a b r* f d | c* e");
    // Loops over a copy, since each close removes an element from the workspace's own list.
    for (const auto &doc : std::vector(ws->documents()))
        ws->close(doc, nullptr, true);
}

TEST_F(WorkspaceTest, ClosingDeletesTheBackupButClosingOneOfTwoTabsDoesNot)
{
    // Writes the file directly, without the backup hook, so the test decides which documents have
    // a backup.
    auto writeBackup = [](const std::shared_ptr<EditorDocument> &d) {
        QFile f(Workspace::backupPath(d->id()));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("unsaved");
    };
    EXPECT_EQ(QFileInfo(Workspace::backupPath(QUuid())).dir().path(), AppPaths::backups());
    auto untitled = ws->newDocument(QStringLiteral("text"));
    writeBackup(untitled);
    // After the split the document is in both panes. Closing one tab must leave the backup,
    // because the unsaved text is still open in the other.
    ws->toggleSplit();
    ws->close(untitled, &pane(0), true);
    EXPECT_TRUE(QFile::exists(Workspace::backupPath(untitled->id())));
    ws->close(untitled, nullptr, true);
    EXPECT_FALSE(QFile::exists(Workspace::backupPath(untitled->id())));
    EXPECT_TRUE(ws->closedStack().empty());
    // A document without a backup file closes all the same.
    EXPECT_TRUE(ws->close(open("plain.txt")));
    // Closing many at once removes every one's backup and its journal, and no other.
    auto kept = ws->newDocument(QStringLiteral("kept"));
    // This document stays open during the close of many below, so its backup shows whether the
    // removal reached beyond the tabs that were named.
    writeBackup(kept);
    std::vector<std::shared_ptr<EditorDocument>> many;
    // Hides the fixture's ids() helper inside this test.
    QList<QUuid> ids;
    for (int i = 0; i < 3; ++i) {
        many.push_back(ws->newDocument(QStringLiteral("text %1").arg(i)));
        ids << many.back()->id();
        writeBackup(many.back());
        // An empty journal is enough: the test looks at whether the file exists, not at what it
        // holds.
        QFile journal(BackupJournal::pathFor(Workspace::backupPath(many.back()->id())));
        EXPECT_TRUE(journal.open(QIODevice::WriteOnly));
    }
    // One of the group has no backup file, and that must not keep the others' files from being
    // removed.
    many.push_back(ws->newDocument(QStringLiteral("no backup")));
    ids << many.back()->id();
    EXPECT_TRUE(ws->closeTabs(ws->activePane(), ids));
    for (const auto &d : many) {
        EXPECT_FALSE(QFile::exists(Workspace::backupPath(d->id())));
        EXPECT_FALSE(QFile::exists(BackupJournal::pathFor(Workspace::backupPath(d->id()))));
    }
    EXPECT_TRUE(QFile::exists(Workspace::backupPath(kept->id())));
    EXPECT_TRUE(ws->closeAll());
    EXPECT_FALSE(QFile::exists(Workspace::backupPath(kept->id())));
}

// Documents closed by the thousand leave the workspace at once and are let go over the next
// turns; a workspace that goes first lets go of the rest with it.
TEST_F(WorkspaceTest, DocumentsClosedByTheThousandAreAllLetGo)
{
    // Goes past the number at which release in slices begins by one whole slice. Only weak
    // pointers are returned, since a shared one would keep its document alive and the wait below
    // would not end well.
    const auto openMany = [&] {
        std::vector<std::weak_ptr<EditorDocument>> made;
        for (size_t i = 0; i < Workspace::retireSlice + Workspace::retireInSlicesFrom; ++i)
            made.push_back(ws->newDocument(QStringLiteral("text %1").arg(i)));
        return made;
    };
    const auto allGone = [](const std::vector<std::weak_ptr<EditorDocument>> &docs) {
        return std::all_of(docs.begin(), docs.end(), [](const auto &d) { return d.expired(); });
    };
    const auto many = openMany();
    EXPECT_TRUE(ws->closeAll());
    // The documents leave the workspace's list within the call, although their memory is released
    // later.
    EXPECT_TRUE(ws->documents().empty());
    // Runs the event loop until each document has expired, which is what gives the slices their
    // turns.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return allGone(many); }));

    const auto more = openMany();
    EXPECT_TRUE(ws->closeAll());
    // Destroyed directly after the close, with no turn in between, so documents waiting for
    // release have to go with the workspace. The fixture's destructor resets the pointer again,
    // which does nothing on null.
    ws.reset();
    TestSupport::flushEvents(); // what the opens left queued
    EXPECT_TRUE(allGone(more));
}

// ---- Editor hooks: delayed backup and autosave.

TEST_F(WorkspaceTest, EditsScheduleOneBackupThatLaterEditsDoNotPutOff)
{
    // The hook replaces the real writing, so the test counts how often a backup would be made.
    int written = 0;
    ws->hooks.writeBackups = [&] { ++written; };
    auto a = open("a.txt");
    prefs.set_backupUnsaved(false);
    // With the preference off, an edit queues nothing.
    ws->documentDidEdit(*a);
    EXPECT_FALSE(ws->backupWork().isPending());

    prefs.set_backupUnsaved(true);
    // Three edits leave a single piece of work pending, and firing it once writes once. Nothing
    // remains queued until the next edit.
    for (int i = 0; i < 3; ++i)
        ws->documentDidEdit(*a);
    EXPECT_TRUE(ws->backupWork().isPending());
    ws->backupWork().fire();
    EXPECT_EQ(written, 1);
    EXPECT_FALSE(ws->backupWork().isPending());
}

// Typing that never pauses long (a key every half second, keys with pauses of up to 2.9 s,
// two documents typed in by turns): every key is in a backup queued within the bound. The
// clock is stepped by hand and the delay fired when it comes due, as its timer would.
TEST_F(WorkspaceTest, TypingThatGoesOnIsBackedUpWithinTheBound)
{
    // A rhythm is a list of pauses that starts over when it ends: {100, 100, 2900} types at 0,
    // 100, 200, 3100, 3200, 3300 and so on, in milliseconds.
    struct Rhythm {
        const char *name;
        std::vector<qint64> gaps; // between keys, repeated for 30 s
        bool twoDocuments;
    };
    const std::vector<Rhythm> rhythms = {
        {"steady", {500}, false},
        {"fast", {80}, false},
        {"bursts with pauses", {100, 100, 2900}, false},
        {"two tabs by turns", {300}, true},
    };
    for (const Rhythm &rhythm : rhythms) {
        SCOPED_TRACE(rhythm.name);
        qint64 now = 0;
        // The clock reads this round's own variable, so each round installs its clock before the
        // first edit, and time starts at 0 again.
        ws->setBackupClock([&now] { return now; });
        std::vector<qint64> keys;
        std::vector<std::pair<size_t, qint64>> writes; // keys typed by then, and when
        // Notes how many keys had been typed when the write happened. A write noted with count n
        // covers the keys 0 to n - 1.
        ws->hooks.writeBackups = [&] { writes.emplace_back(keys.size(), now); };
        auto a = open(QStringLiteral("a.txt")), b = open(QStringLiteral("b.txt"));
        const auto advanceTo = [&](qint64 t) {
            // Handles due times one by one and sets the clock to each before firing, so a write is
            // dated when it was due and not at the end of the pause. The loop ends because fired
            // work leaves no due time at or before t.
            while (ws->backupDueAt() && *ws->backupDueAt() <= t) {
                now = *ws->backupDueAt();
                ASSERT_TRUE(ws->backupWork().isPending());
                ws->backupWork().fire();
            }
            now = t;
        };
        for (size_t i = 0; now < 30000; ++i) {
            keys.push_back(now);
            // Odd keys go to b when two documents are used. This catches a delay that starts over
            // when the other document is edited and so keeps being put off.
            ws->documentDidEdit(rhythm.twoDocuments && i % 2 ? *b : *a);
            advanceTo(now + rhythm.gaps[i % rhythm.gaps.size()]);
        }
        // The last key has no later one to move the clock on, so time is advanced by the full
        // bound to let its backup come due.
        advanceTo(now + Workspace::backupBoundMs);
        for (size_t k = 0; k < keys.size(); ++k) {
            // Finds the first write whose count goes beyond k. Key 0 needs a count of at least 1,
            // and key 5 a count of at least 6.
            const auto write = std::find_if(writes.begin(), writes.end(), [k](const auto &w) { return w.first > k; });
            ASSERT_NE(write, writes.end()) << "key at " << keys[k] << " ms never backed up";
            // Measures from the key to the write that first holds it, so the bound is tested for
            // each key and not just for the gap between writes.
            EXPECT_LE(write->second - keys[k], Workspace::backupBoundMs) << "key at " << keys[k] << " ms";
        }
        // Guards the other side: writing at each key would meet the bound too, but that is not
        // wanted.
        EXPECT_LT(writes.size(), keys.size()) << "keys close together share a write";
        // Drops anything still pending, so a due time from this clock does not reach the next
        // round, whose clock starts at 0.
        ws->backupWork().cancel();
        ws->close(a, nullptr, true);
        ws->close(b, nullptr, true);
    }
}

TEST_F(WorkspaceTest, AutosaveSavesOnlyTheDocumentEditedLast)
{
    std::vector<EditorDocument *> saved;
    // Reports success without clearing the unsaved mark, so a and b still count as unsaved in the
    // later steps.
    ws->hooks.save = [&](EditorDocument &d) {
        saved.push_back(&d);
        return true;
    };
    auto a = open("a.txt"), b = open("b.txt");
    auto untitled = ws->newDocument();
    a->setDirty(true);
    b->setDirty(true);
    untitled->setDirty(true);

    prefs.set_autoSave(false);
    ws->documentDidEdit(*a);
    EXPECT_FALSE(ws->autosaveWork().isPending()) << "autosave is off";

    prefs.set_autoSave(true);
    // An untitled document has no path, so its edit queues no autosave even with the preference on
    // and the document unsaved.
    ws->documentDidEdit(*untitled);
    EXPECT_FALSE(ws->autosaveWork().isPending()) << "no file to save to";
    // There is one autosave for the workspace, not one per document: the edit of b replaces a as
    // its target, and a is not saved although it has changes.
    ws->documentDidEdit(*a);
    ws->documentDidEdit(*b);
    ASSERT_TRUE(ws->autosaveWork().isPending());
    ws->autosaveWork().fire();
    EXPECT_EQ(saved, (std::vector<EditorDocument *>{b.get()}));

    // A clean document, or one closed in the meantime, is not saved.
    saved.clear();
    // The unsaved mark is read when the work runs, not when it is queued; a became clean in
    // between and is skipped.
    ws->documentDidEdit(*a);
    a->setDirty(false);
    ws->autosaveWork().fire();
    // Here the target closes while the work is pending. Firing it must find no open document and
    // do nothing.
    ws->documentDidEdit(*b);
    ws->close(b, nullptr, true);
    ws->autosaveWork().fire();
    EXPECT_TRUE(saved.empty());
}

TEST_F(WorkspaceTest, AutosaveWritesTheFileWhenNoSaveCommandIsInstalled)
{
    prefs.set_autoSave(true);
    // The save hook is left unset, so the workspace has to write the document's text to its path
    // by itself.
    auto a = open("a.txt");
    a->storage().replace(TextRange(0, 0), QStringLiteral("written"));
    flushEvents(); // the document becomes dirty on the next turn
    ASSERT_TRUE(a->isDirty());
    // Called by hand because the fake editors do not report edits to the workspace.
    ws->documentDidEdit(*a);
    ws->autosaveWork().fire();
    QFile f(dir.filePath("a.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "written");
    // A successful write also clears the unsaved mark.
    EXPECT_FALSE(a->isDirty());
}

TEST_F(WorkspaceTest, AFailedWriteIsReportedAndKeepsTheTab)
{
    // The folder in this path does not exist, so the write fails for a plain reason and no hook is
    // needed to force it.
    auto doc = makeDocument(DocOrigin::local(dir.filePath("missing-folder/a.txt")), "text");
    ws->add(doc);
    doc->setDirty(true);
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0).answer(0); // Guardar, then the error's Aceptar
    // Two dialogs come in turn, the save question and then the error, each taking the next queued
    // answer. After the failure close() gives false, and the document keeps both its tab and its
    // unsaved mark.
    EXPECT_FALSE(ws->close(doc));
    ASSERT_EQ(alerts.asked().size(), 2u);
    EXPECT_EQ(alerts.asked()[1].title, "No se pudo guardar " + TestSupport::named("a.txt"));
    EXPECT_FALSE(alerts.asked()[1].message.isEmpty());
    EXPECT_EQ(ws->document(doc->id()), doc);
    EXPECT_TRUE(doc->isDirty());
}

TEST_F(WorkspaceTest, EscapeClosesTheFindBarOrClearsTheShownDocumentsHighlights)
{
    // b is opened last and is therefore the shown document, which matters in the third part.
    auto a = open("a.txt", nullptr), b = open("b.txt");
    const TextRanges found{TextRange(0, 1)};
    int posted = 0;
    auto token = NotificationCenter::shared().observe(Notifications::editorDecorationsChanged,
                                                      [&](const Notification &) { ++posted; });

    a->setSearchHighlights(found);
    b->setSearchHighlights(found);
    // Three situations follow, in order of priority. An open find bar is closed and the highlights
    // go from both documents, with one notification for each.
    ws->setFindVisible(true);
    ws->escapeInEditor();
    EXPECT_FALSE(ws->findVisible());
    EXPECT_TRUE(a->searchHighlights().isEmpty() && b->searchHighlights().isEmpty());
    EXPECT_EQ(posted, 2);

    a->setSearchHighlights(found);
    b->setSearchHighlights(found);
    // With a bottom panel open, Escape is meant for the panel, so the highlights of both documents
    // stay.
    ws->setBottomPanel(BottomPanel::output);
    ws->escapeInEditor();
    EXPECT_FALSE(a->searchHighlights().isEmpty());
    EXPECT_FALSE(b->searchHighlights().isEmpty()) << "a bottom panel takes Escape";

    ws->setBottomPanel(std::nullopt);
    // Reset here so that the count covers only the last Escape, which reaches only the shown
    // document.
    posted = 0;
    ws->escapeInEditor();
    EXPECT_TRUE(b->searchHighlights().isEmpty()) << "the shown document";
    EXPECT_FALSE(a->searchHighlights().isEmpty());
    EXPECT_EQ(posted, 1);
}

// After the split the second pane is active, so the left editor starts out as the inactive one.
// Its selection changes must not reach the cursor display until it gets the focus.
TEST_F(WorkspaceTest, FocusingTheOtherPanesEditorMakesItActive)
{
    auto a = open("a.txt");
    ws->toggleSplit();
    flushEvents();
    auto *left = dynamic_cast<FakeEditor *>(ws->cachedEditor(a->id(), pane(0).id()));
    ASSERT_NE(left, nullptr);
    // Two ranges stand for two cursors; they are counted as ranges, even though both are at the
    // same place.
    left->selection = {TextRange(0, 0), TextRange(0, 0)};
    SignalCounter cursorSpy(*ws, &Workspace::cursorChanged);
    ws->selectionDidChange(*left);
    EXPECT_EQ(cursorSpy.count, 0) << "not the active pane";
    // Focus does two things in one call: it makes the editor's pane active and reads the cursor
    // from that editor, so the display is right without a further selection change.
    ws->editorDidFocus(*left);
    EXPECT_EQ(ws->activePaneID(), pane(0).id());
    EXPECT_EQ(ws->cursor().cursors, 2);
    EXPECT_EQ(cursorSpy.count, 1);
}

// ---- Feedback.

TEST_F(WorkspaceTest, AToastIsClearedOnlyWhileItStillShowsItsMessage)
{
    std::vector<std::pair<int, std::function<void()>>> steps;
    // Collects the delayed steps instead of starting timers, so the test can run them in the order
    // it needs and check the delay asked for.
    ws->scheduleAfter = [&](int ms, std::function<void()> work) { steps.emplace_back(ms, std::move(work)); };

    ws->showToast("Guardado");
    ws->showToast("Copiado");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].first, 2500);
    // This step belongs to "Guardado", which "Copiado" has already replaced, so it must find a
    // different text and leave it.
    steps[0].second();
    EXPECT_EQ(ws->toast(), "Copiado") << "the older step leaves a newer message";
    steps[1].second();
    EXPECT_EQ(ws->toast(), std::nullopt);

    // The same message twice: the first step clears it.
    steps.clear();
    ws->showToast("Hola");
    ws->showToast("Hola");
    // The step compares texts, not calls, so the first one also clears the second, equal toast.
    // The step left over then finds nothing to clear.
    steps[0].second();
    EXPECT_EQ(ws->toast(), std::nullopt);
    steps[1].second();
    EXPECT_EQ(ws->toast(), std::nullopt);
}

TEST_F(WorkspaceTest, AProblemsToastStaysItsWholeTimeAndItsLineStaysInTheOutput)
{
    std::vector<std::pair<int, std::function<void()>>> steps;
    ws->scheduleAfter = [&](int ms, std::function<void()> work) { steps.emplace_back(ms, std::move(work)); };

    ws->showToast("Ordenando…");
    // One message goes to two places: the toast joins its lines with a space, while the output
    // keeps one entry per line, marked as errors, and opens its panel.
    ws->tellProblem("Se descartaron los pasos más antiguos.\nSegunda línea");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].first, Workspace::problemToastMs);
    EXPECT_EQ(ws->toast(), "Se descartaron los pasos más antiguos. Segunda línea");
    ASSERT_GE(ws->output().size(), 2u);
    EXPECT_EQ(ws->output()[ws->output().size() - 2].text, "Se descartaron los pasos más antiguos.");
    EXPECT_TRUE(ws->output().back().isError);
    EXPECT_EQ(ws->bottomPanel(), BottomPanel::output);

    // What comes while it is up (a command's toast, a clearing) waits for it to go.
    ws->showToast("Ordenado");
    ws->setToast(std::nullopt);
    ws->showToast("Copiado");
    // The step of the earlier "Ordenando…" toast comes due while the problem is up and must not
    // take it away.
    steps[0].second();
    EXPECT_EQ(ws->toast(), "Se descartaron los pasos más antiguos. Segunda línea");
    // Nothing new was scheduled for the toasts asked for meanwhile. They are only remembered, and
    // the last request wins.
    ASSERT_EQ(steps.size(), 2u);
    // When the problem goes, the waiting toast is shown and only then gets its own step, so it too
    // stays for its full duration.
    steps[1].second();
    EXPECT_EQ(ws->toast(), "Copiado") << "the last one asked for while the problem was up";
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[2].first, Workspace::toastDurationMs);
    steps[2].second();
    EXPECT_EQ(ws->toast(), std::nullopt);

    // Cleared while it was up: nothing shows after it.
    ws->tellProblem("Otro problema");
    ws->showToast("Guardado");
    ws->setToast(std::nullopt);
    // The last step is the problem's own, as the toast asked for during it scheduled none. The
    // clearing came after "Guardado", so nothing is left to show.
    steps.back().second();
    EXPECT_EQ(ws->toast(), std::nullopt);

    // A document's undo history cut short is told as a problem.
    auto doc = makeDocument(DocOrigin::untitled(), "text");
    // Joining the workspace is what connects the document's signal, so it must be added before the
    // signal is emitted.
    ws->add(doc);
    Q_EMIT doc->undoHistoryShortened("El historial para deshacer llegó a su límite.");
    EXPECT_EQ(ws->toast(), "El historial para deshacer llegó a su límite.");
    EXPECT_EQ(steps.back().first, Workspace::problemToastMs);
    EXPECT_EQ(ws->output().back().text, "El historial para deshacer llegó a su límite.");
}

TEST_F(WorkspaceTest, LogSplitsLinesCapsTheListAndCanShowThePanel)
{
    SignalCounter panelSpy(*ws, &Workspace::bottomPanelChanged);
    // Splitting at each line break leaves an empty third entry after the last one. The second
    // argument marks the entries as errors, and the ids stay distinct so that equal lines can be
    // told apart.
    ws->log("uno\ndos\n", true);
    ASSERT_EQ(ws->output().size(), 3u);
    EXPECT_EQ(ws->output()[0].text, "uno");
    EXPECT_EQ(ws->output()[1].text, "dos");
    EXPECT_EQ(ws->output()[2].text, "");
    EXPECT_TRUE(ws->output()[0].isError);
    EXPECT_NE(ws->output()[0].id, ws->output()[1].id);
    EXPECT_EQ(ws->bottomPanel(), std::nullopt);
    ws->log("", false, true);
    EXPECT_EQ(ws->output().size(), 4u);
    EXPECT_EQ(ws->bottomPanel(), BottomPanel::output);
    // Only the call with the third argument opened the panel, so one change is counted over both.
    EXPECT_EQ(panelSpy.count, 1);

    ws->clearOutput();
    QStringList many;
    // One line over the limit of 5000: the oldest, "0", is dropped, and the list runs from "1" to
    // "5000".
    for (int i = 0; i < 5001; ++i)
        many << QString::number(i);
    ws->log(many.join('\n'));
    ASSERT_EQ(ws->output().size(), 5000u);
    EXPECT_EQ(ws->output().front().text, "1");
    EXPECT_EQ(ws->output().back().text, "5000");
}

TEST_F(WorkspaceTest, RecentFilesMoveToTheFrontKeep25AndAreStored)
{
    QStringList noted;
    ws->hooks.noteSystemRecent = [&](const QString &p) { noted << p; };
    for (int i = 0; i < 3; ++i)
        ws->noteRecent(QStringLiteral("/f%1").arg(i));
    // A path already listed moves to the front without being added twice: f2 f1 f0 becomes f0 f2
    // f1.
    ws->noteRecent("/f0");
    EXPECT_EQ(ws->recentFiles(), (QStringList{"/f0", "/f2", "/f1"}));
    // Adds 23 more, which makes 26 different paths against a limit of 25. After f0 moved up, f1
    // was the oldest, so it is the one that goes.
    for (int i = 3; i < 26; ++i)
        ws->noteRecent(QStringLiteral("/f%1").arg(i));
    ASSERT_EQ(ws->recentFiles().size(), 25);
    EXPECT_EQ(ws->recentFiles().front(), "/f25");
    EXPECT_FALSE(ws->recentFiles().contains("/f1")) << "the oldest went";
    // Stored once, on the next turn, whatever the number noted in this one.
    EXPECT_NE(store.stringList(Workspace::recentFilesKey), ws->recentFiles());
    // Runs the event loop until the deferred write has reached the store.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return store.stringList(Workspace::recentFilesKey) == ws->recentFiles(); }));
    // The system hook hears of each call, repeats included: 3, then 1, then 23.
    EXPECT_EQ(noted.size(), 27);
    ws->clearRecentFiles();
    // Clearing is stored at once, unlike noting a file; the test looks without running the loop.
    EXPECT_TRUE(store.stringList(Workspace::recentFilesKey).isEmpty());
}

// A list of recent files longer than the program keeps, edited into the settings file, is cut
// when read: only the newest 25 are carried and written back.
TEST_F(WorkspaceTest, ALongStoredRecentListIsCutWhenRead)
{
    QStringList stored;
    for (int i = 0; i < 400; ++i)
        stored << QStringLiteral("/f%1").arg(i);
    store.set(Workspace::recentFilesKey, stored);
    Workspace fresh(store, prefs);
    // The stored list has the newest first, so cutting it keeps the front: /f0 to /f24.
    EXPECT_EQ(fresh.recentFiles(), stored.mid(0, Workspace::maxRecentFiles));
    fresh.noteRecent("/nuevo");
    // value(0) gives an empty string for an empty list, so the wait cannot index past its end.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return store.stringList(Workspace::recentFilesKey).value(0) == "/nuevo"; }));
    const QStringList written = store.stringList(Workspace::recentFilesKey);
    ASSERT_EQ(written.size(), Workspace::maxRecentFiles);
    EXPECT_EQ(written.front(), "/nuevo");
    // The new path takes one of the 25 places, so /f0 to /f23 remain behind it and /f24 is
    // dropped.
    EXPECT_EQ(written.back(), "/f23");
}

TEST_F(WorkspaceTest, PublishedPropertiesAnnounceOnlyChanges)
{
    SignalCounter sidebar(*ws, &Workspace::sidebarModeChanged);
    SignalCounter folders(*ws, &Workspace::projectFoldersChanged);
    // The sidebar starts on the explorer, so the first call changes nothing and only the second is
    // announced. The folders follow the same rule: an equal list is not a change.
    ws->setSidebarMode(SidebarMode::explorer);
    ws->setSidebarMode(std::nullopt);
    ws->setProjectFolders({"/p"});
    ws->setProjectFolders({"/p"});
    EXPECT_EQ(sidebar.count, 1);
    EXPECT_EQ(folders.count, 1);
    // Created after the setters above, so it counts only the opens and the move. The event loop is
    // not run, so nothing deferred can add to the count.
    SignalCounter changed(*ws, &Workspace::changed);
    auto a = open("a.txt"), b = open("b.txt");
    ws->moveTab(a->id(), 1, pane(0));
    EXPECT_EQ(changed.count, 3) << "two activations and a tab move";
}

}
