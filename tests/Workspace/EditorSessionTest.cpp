// The workspace with its real editors: the session brings back the caret and the first
// visible line, and files dropped on an editor open as documents.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "Editor/CodeTextView.h"
#include "Editor/EditorView.h"
#include "FilesFixture.h"
#include "support/EventLoop.h"

using namespace FilesTesting;

namespace {

// Fixture for tests that need real editor widgets. Every workspace here is built on the fixture's
// one store and prefs, so a second workspace finds the session that the first one saved.
class EditorSessionTest : public FilesFixture
{
protected:
    std::unique_ptr<Workspace> withEditors()
    {
        auto w = std::make_unique<Workspace>(store, prefs);
        w->installFileOperations();
        return w;
    }
    // Saves the session, quits and starts again from it.
    std::unique_ptr<Workspace> restart()
    {
        // The order matters: the session is saved while the workspace still exists, and that
        // workspace is destroyed and its pending events run before another one opens on the same
        // store.
        ws->saveSession();
        ws.reset();
        flushEvents();
        auto restored = withEditors();
        restored->restoreSession();
        flushEvents();
        return restored;
    }
    static EditorView *editorOf(Workspace &w)
    {
        // Null when no editor is active or when the active widget is not an EditorView, so callers
        // check the result with ASSERT_NE before using it.
        return w.activeEditor() ? dynamic_cast<EditorView *>(w.activeEditor()->widget()) : nullptr;
    }
};

TEST_F(EditorSessionTest, TheSessionRestoresTheCaretAndTheFirstVisibleLine)
{
    QByteArray text;
    for (int i = 0; i < 500; ++i)
        text += "line " + QByteArray::number(i) + "\n";
    const QString file = write("long.txt", text);
    ws = withEditors();
    const auto doc = ws->open(file);
    flushEvents();
    EditorView *editor = editorOf(*ws);
    ASSERT_NE(editor, nullptr);
    // A range of length 0 is a caret, here two characters into its line. The caret and the scroll
    // position differ (130 and 120), so restoring one cannot pass for restoring the other.
    editor->textView()->setSelectedRange(TextRange(doc->lines().start(130) + 2, 0));
    editor->scrollToLine(120);
    ASSERT_EQ(editor->firstVisibleLine(), 120);
    auto restored = restart();
    EditorView *again = editorOf(*restored);
    ASSERT_NE(again, nullptr);
    // The expected position is worked out from the restored document's own line table, since the
    // first document went away with its workspace.
    const auto &rdoc = restored->documents().front();
    EXPECT_EQ(again->textView()->selectedRange(), TextRange(rdoc->lines().start(130) + 2, 0));
    EXPECT_EQ(again->firstVisibleLine(), 120);
    restored.reset();
    flushEvents();
}

TEST_F(EditorSessionTest, TheCaretSummaryAfterARestoreIsTheActiveDocuments)
{
    // The caret of a tab in the background is put back too; it must not reach the status bar.
    const QString shown = write("a.txt", "uno\n");
    const QString behind = write("z.css", "");
    ws = withEditors();
    ws->open(shown);
    const auto css = ws->open(behind);
    flushEvents();
    EditorView *editor = editorOf(*ws);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->document(), css.get());
    editor->textView()->insertText("a {}\nb {}\nc {");
    // Opening the first file again makes it the active document and leaves the style sheet in a
    // background tab when the session is saved.
    ws->open(shown);
    flushEvents();
    auto restored = restart();
    ASSERT_NE(restored->activeDocument(), nullptr);
    EXPECT_EQ(restored->activeDocument()->fileURL(), shown);
    EXPECT_EQ(restored->cursor().line, 1);
    EXPECT_EQ(restored->cursor().column, 1);
    restored.reset();
    flushEvents();
}

TEST_F(EditorSessionTest, FilesDroppedOnAnEditorOpenAsDocuments)
{
    const QString first = write("first.txt", "uno");
    const QString second = write("second.txt", "dos");
    ws = withEditors();
    ws->newDocument();
    flushEvents();
    EditorView *editor = editorOf(*ws);
    ASSERT_NE(editor, nullptr);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    QWidget *vp = editor->textView()->viewport();
    // Qt delivers a drag enter before a drop, and a scrolling view receives both through its
    // viewport, so the test sends the same pair to the same widget.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &drop);
    // Documents may land after the drop event returns, hence the polling.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return ws->documents().size() >= 2; }));
    flushEvents();
    QStringList opened;
    // The untitled document has no file URL and is skipped, which leaves just the dropped files,
    // in the order they were opened.
    for (const auto &d : ws->documents())
        if (d->fileURL())
            opened << *d->fileURL();
    EXPECT_EQ(opened, (QStringList{first, second}));
    EXPECT_EQ(ws->activeDocument()->fileURL(), second) << "the last one opened is active";
}

}
