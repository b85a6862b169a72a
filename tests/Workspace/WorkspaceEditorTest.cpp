// The workspace with its default editors (the code editor view over the document): the caret
// summary from real selections, focus, edits, Escape, dropped files, the session's scroll line
// and disposal.
#include "WorkspaceFixture.h"

#include <QPointer>
#include <QWidget>

#include "Editor/CodeTextView.h"
#include "Editor/EditorView.h"

using namespace WorkspaceTesting;

namespace {

// Replaces the fixture's workspace with one built from the store and preferences alone, so these
// tests run against real editor views.
class WorkspaceEditorTest : public WorkspaceFixture
{
protected:
    WorkspaceEditorTest() { ws = std::make_unique<Workspace>(store, prefs); }

    // Opens `text` with its editor made and returns the editor's text view.
    CodeTextView *show(const QString &text, int tabWidth = 4)
    {
        // The path is the same at each call, so a test that calls this repeatedly closes the
        // earlier tab first.
        auto doc = makeDocument(DocOrigin::local(dir.filePath("f.txt")), text);
        // The caret summary counts columns by this width: at 4, the caret after a leading tab
        // stands in column 5.
        doc->setIndentWidth(tabWidth);
        ws->add(doc);
        // The editor is looked up only after the pending events have run.
        flushEvents();
        EXPECT_NE(ws->activeEditor(), nullptr);
        // A failed EXPECT does not stop the function, so a missing editor or one of another type
        // yields null, which callers assert against before using the view.
        auto *editor = ws->activeEditor() ? dynamic_cast<EditorView *>(ws->activeEditor()->widget()) : nullptr;
        return editor ? editor->textView() : nullptr;
    }
};

TEST_F(WorkspaceEditorTest, CaretSummaryFollowsTheSelection)
{
    struct Case {
        const char *what;
        QString text;
        TextRanges selection;
        CursorInfo expected; // line, column, selection length, selected lines, cursors
    };
    const Case cases[] = {
        {"caret at the start", "abc", {TextRange(0, 0)}, {1, 1, 0, 0, 1}},
        {"after a leading tab", "\tx", {TextRange(1, 0)}, {1, 5, 0, 0, 1}},
        {"tab after two characters", "ab\tx", {TextRange(3, 0)}, {1, 5, 0, 0, 1}},
        {"second line", "one\ntwo", {TextRange(6, 0)}, {2, 3, 0, 0, 1}},
        {"whole three-line text", "a\nb\nc", {TextRange(0, 5)}, {1, 1, 5, 3, 1}},
        {"ending after a line feed counts the next line", "a\nb\nc", {TextRange(0, 4)}, {1, 1, 4, 3, 1}},
        {"three carets", "aaaa\nbbbb\ncccc", {TextRange(1, 0), TextRange(6, 0), TextRange(11, 0)}, {1, 2, 0, 0, 3}},
        {"three selections: lines of the primary only", "aaaa\nbbbb\ncccc",
         {TextRange(0, 2), TextRange(5, 3), TextRange(10, 4)}, {1, 1, 9, 1, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CodeTextView *view = show(c.text);
        ASSERT_NE(view, nullptr);
        view->setSelectedRanges(c.selection);
        EXPECT_EQ(ws->cursor(), c.expected) << "line " << ws->cursor().line << " column " << ws->cursor().column
                                            << " length " << ws->cursor().selectionLength << " lines "
                                            << ws->cursor().selectedLines << " cursors " << ws->cursor().cursors;
        // The next row opens another document at the same path, so this tab has to be gone by
        // then.
        ws->close(ws->activeDocument(), nullptr, true);
        flushEvents();
    }
}

TEST_F(WorkspaceEditorTest, ACaretMoveThatChangesNothingIsNotAnnounced)
{
    CodeTextView *view = show("abc\ndef");
    ASSERT_NE(view, nullptr);
    view->setSelectedRange(TextRange(5, 0));
    SignalCounter changes(*ws, &Workspace::cursorChanged);
    view->setSelectedRange(TextRange(5, 0));
    EXPECT_EQ(changes.count, 0);
    view->setSelectedRange(TextRange(6, 0));
    EXPECT_EQ(changes.count, 1);
}

TEST_F(WorkspaceEditorTest, CaretSummaryFollowsTyping)
{
    // Each edit moves the carets before the new selection is set: typing must still be announced.
    CodeTextView *view = show("uno");
    ASSERT_NE(view, nullptr);
    view->setSelectedRange(TextRange(3, 0));
    ASSERT_EQ(ws->cursor().column, 4);
    struct Step {
        const char *what;
        std::function<void()> act;
        qint64 line, column;
    };
    // The steps build on each other and cannot be reordered. "uno" becomes "unoabc" with the caret
    // in column 7, then gains a second line, where "x" is typed and deleted. A single undo takes
    // all of that back to "uno", caret in column 4.
    const Step steps[] = {
        {"typing", [&] { view->insertText("abc"); }, 1, 7},
        {"return", [&] { view->doCommand("insertNewline:"); }, 2, 1},
        {"typing on the new line", [&] { view->insertText("x"); }, 2, 2},
        {"deleting back", [&] { view->doCommand("deleteBackward:"); }, 2, 1},
        {"undo of the whole run of typing", [&] { view->doCommand("undo:"); }, 1, 4},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(ws->cursor().line, step.line);
        EXPECT_EQ(ws->cursor().column, step.column);
    }
}

TEST_F(WorkspaceEditorTest, TypingReportsTheEditAndReadOnlyDocumentsRefuseIt)
{
    // With this on, an edit that reaches the workspace leaves backup work pending, which is the
    // sign the test looks for.
    prefs.set_backupUnsaved(true);
    CodeTextView *view = show("");
    ASSERT_NE(view, nullptr);
    const auto doc = ws->activeDocument();
    EXPECT_EQ(doc->lastTextView()->textStorage(), &doc->storage()) << "set by the activation";
    view->insertText("x");
    EXPECT_EQ(doc->text(), "x");
    EXPECT_TRUE(ws->backupWork().isPending()) << "the edit reached the workspace";
    // Clears the work left by the first edit, so that anything pending after the refused one could
    // only come from that one.
    ws->backupWork().cancel();

    doc->setReadOnly(true);
    view->insertText("y");
    EXPECT_EQ(doc->text(), "x");
    EXPECT_FALSE(ws->backupWork().isPending());
}

TEST_F(WorkspaceEditorTest, EscapeWithOneCaretGoesToTheWorkspace)
{
    CodeTextView *view = show("abc");
    ASSERT_NE(view, nullptr);
    ws->setFindVisible(true);
    // The same command is sent twice. With two carets the view uses it up to go back to one; with
    // one caret it passes on to the workspace, which hides the find panel.
    view->setSelectedRanges({TextRange(0, 0), TextRange(2, 0)});
    view->doCommand("cancelOperation:");
    EXPECT_TRUE(ws->findVisible()) << "several carets: Escape only drops the others";
    EXPECT_EQ(view->selectedRanges().size(), 1);
    view->doCommand("cancelOperation:");
    EXPECT_FALSE(ws->findVisible());
}

// A tab whose editor was let go (many tabs open, it not shown) comes back as it was left: its
// selections and first visible line, moved by what was edited before them meanwhile; a change
// made meanwhile without a view (a reload) stays one step of the history.
TEST_F(WorkspaceEditorTest, ATabWhoseEditorWasLetGoComesBackAsItWasLeft)
{
    // Long enough for the first visible line to be as far down as 120 with text still below it.
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    // The line numbers in the text vary in width, so offsets are taken from the document's own
    // line table.
    const auto lineStart = [&](const std::shared_ptr<EditorDocument> &doc, qint64 line) { return doc->lines().start(line); };
    struct Case {
        const char *what;
        // A function rather than a value, because the document it measures is made only inside the
        // loop.
        std::function<TextRanges(const std::shared_ptr<EditorDocument> &)> selection;
        qint64 firstLine;
        // Done while the tab has no editor; answers how far the selections move.
        std::function<qint64(EditorDocument &)> meanwhile;
    };
    const Case cases[] = {
        {"a caret", [&](const auto &d) { return TextRanges{TextRange(lineStart(d, 130) + 2, 0)}; }, 120, nullptr},
        {"two selections", [&](const auto &d) { return TextRanges{TextRange(lineStart(d, 10), 4), TextRange(lineStart(d, 20), 3)}; }, 5, nullptr},
        {"an insertion before the caret", [&](const auto &d) { return TextRanges{TextRange(lineStart(d, 50), 0)}; }, 40,
         [](EditorDocument &doc) {
             // The document still has a text view after its editor is gone, and the edit goes
             // through it in the order of a typed one: ask, replace, report. The two characters
             // inserted at offset 0 move the caret by 2 but add no line, so the first visible line
             // is still 40.
             DocumentTextView *view = doc.lastTextView();
             EXPECT_NE(view, nullptr);
             if (!view || !view->shouldChangeText(TextRange(0, 0), QStringLiteral(">>")))
                 return qint64(0);
             doc.storage().replace(TextRange(0, 0), QStringLiteral(">>"));
             view->didChangeText();
             return qint64(2);
         }},
        {"a reload", [&](const auto &d) { return TextRanges{TextRange(lineStart(d, 7), 0)}; }, 3,
         [text](EditorDocument &doc) {
             // Undoing must give back exactly the text before the reload, and redoing leaves the
             // reloaded text in place for the checks below. The selection is expected at its old
             // offset, although the new text starts with two more characters.
             doc.replaceAllPreservingUndo(QStringLiteral("x\n") + text, QStringLiteral("Recargar"));
             EXPECT_EQ(doc.undoManager().undoActionName(), QStringLiteral("Recargar"));
             doc.undoManager().undo();
             EXPECT_EQ(doc.text(), text) << "the reload is a step of its own";
             doc.undoManager().redo();
             return qint64(0);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto doc = makeDocument(DocOrigin::local(dir.filePath(QStringLiteral("%1.txt").arg(c.what))), text);
        ws->add(doc);
        flushEvents();
        auto *editor = dynamic_cast<EditorView *>(ws->activeEditor());
        ASSERT_NE(editor, nullptr);
        const TextRanges selection = c.selection(doc);
        editor->textView()->setSelectedRanges(selection);
        editor->scrollToLine(c.firstLine);
        // Turns null when the widget is destroyed, which tells an editor that was let go from one
        // merely hidden.
        QPointer<QWidget> first(editor);

        // Other tabs shown one after another, until this one's editor is let go.
        for (int i = 0; i <= Workspace::keptHiddenEditors; ++i) {
            // The loop opens one tab more than the number of hidden editors kept. The last one is
            // shown, so the others together with this tab exceed the limit by one, and the editor
            // hidden longest has to go.
            ws->add(makeDocument(DocOrigin::local(dir.filePath(QStringLiteral("other%1.txt").arg(i))), QStringLiteral("x")));
            flushEvents();
        }
        // The rest only means something if the editor is really gone and a parked view stands in
        // for it.
        ASSERT_EQ(ws->cachedEditor(doc->id(), pane(0).id()), nullptr);
        ASSERT_TRUE(first.isNull());
        ASSERT_NE(ws->parkedView(doc->id(), pane(0).id()), nullptr);
        const qint64 moved = c.meanwhile ? c.meanwhile(*doc) : 0;

        ws->activate(doc);
        flushEvents();
        auto *again = dynamic_cast<EditorView *>(ws->activeEditor());
        ASSERT_NE(again, nullptr);
        TextRanges expected;
        // Only the location shifts: the edits fall before the selections, so the lengths stay.
        for (const TextRange &r : selection)
            expected.append(TextRange(r.location + moved, r.length));
        EXPECT_EQ(again->selectedRanges(), expected);
        EXPECT_EQ(again->firstVisibleLine(), c.firstLine);
        // The new editor's link takes over as the document's last text view, and the parked one is
        // dropped.
        EXPECT_EQ(doc->lastTextView(), again->textLink());
        EXPECT_EQ(ws->parkedView(doc->id(), pane(0).id()), nullptr);
    }
}

TEST_F(WorkspaceEditorTest, ClosingTheTabDisposesOfItsEditorButKeepsTheOtherPanes)
{
    CodeTextView *view = show("shared");
    ASSERT_NE(view, nullptr);
    const auto doc = ws->activeDocument();
    ws->toggleSplit();
    flushEvents();
    QPointer<QWidget> first(view);
    // After the split the active editor is the other pane's, a second view of the same document.
    QPointer<CodeTextView> second(dynamic_cast<EditorView *>(ws->activeEditor()->widget())->textView());
    ASSERT_NE(first, second.data());
    // Only the first pane's tab is closed, so the document stays open in the other.
    ws->close(doc, &pane(0), true);
    flushEvents();
    EXPECT_TRUE(first.isNull());
    // Asserted because the lines below use the pointer.
    ASSERT_FALSE(second.isNull());
    // The remaining editor still edits the document.
    second->setSelectedRange(TextRange(0, 0));
    second->insertText("!");
    EXPECT_EQ(doc->text(), "!shared");
}

}
