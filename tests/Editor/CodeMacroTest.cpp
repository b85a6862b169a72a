// Keyboard macros, abbreviations and snippets as they pass through the code text view.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "CodeViewFixture.h"
#include "Editor/Emmet.h"
#include "Editor/MacroRecorder.h"

using namespace CodeTest;

namespace {

using Steps = QList<MacroStep>;

MacroStep ins(const char *text) { return MacroStep::insert(QString::fromUtf8(text)); }
MacroStep cmd(const char *name) { return MacroStep::command(QString::fromLatin1(name)); }

// Records on the shared recorder, which the code view feeds, and stops again at the end.
struct Recording {
    Recording()
    {
        MacroRecorder::shared().setCurrent({});
        MacroRecorder::shared().setIsRecording(true);
    }
    ~Recording()
    {
        MacroRecorder::shared().setIsRecording(false);
        MacroRecorder::shared().setCurrent({});
    }
    const Steps &steps() const { return MacroRecorder::shared().current(); }
};

void key(CodeTextView &view, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {})
{
    QKeyEvent e(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(&view, &e);
}

}

TEST(CodeMacros, EachPathRecordsItsStepOnce)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("uno\n    dos|\ntres"));
    Recording rec;
    key(*v.view, 0, Qt::NoModifier, QStringLiteral("a"));
    key(*v.view, 0, Qt::NoModifier, QStringLiteral("b"));
    QApplication::clipboard()->setText(QStringLiteral("x\r\ny\rz"));
    key(*v.view, Qt::Key_V, Qt::ControlModifier); // paste merges with the typing before it
    key(*v.view, Qt::Key_Return);
    key(*v.view, Qt::Key_Backspace);
    key(*v.view, Qt::Key_Delete);
    key(*v.view, Qt::Key_Tab);
    key(*v.view, Qt::Key_Backtab, Qt::ShiftModifier);
    key(*v.view, Qt::Key_Down);
    key(*v.view, Qt::Key_Escape);                  // cancelling is never recorded
    key(*v.view, Qt::Key_Z, Qt::ControlModifier);  // nor are the menu's undo and copy
    key(*v.view, Qt::Key_C, Qt::ControlModifier);
    v.view->insertText(QStringLiteral("ime"), TextRange(0, 1)); // an input method's replacement
    v.view->doCommand(QStringLiteral("complete:"));
    EXPECT_EQ(rec.steps(), Steps({ins("abx\ny\nz"), cmd("insertNewline:"), cmd("deleteBackward:"), cmd("deleteForward:"),
                                  cmd("insertTab:"), cmd("insertBacktab:"), cmd("moveDown:"), cmd("complete:")}));
}

TEST(CodeMacros, ReplayTypesThroughTheViewsTypingRules)
{
    PreferencesGuard guard;
    Preferences::shared().set_autoCloseBrackets(true);
    CodeView v(QStringLiteral("f|\ng\nh"));
    Recording rec; // replayed steps are not recorded, even while a recording runs
    MacroRecorder::shared().play(Steps({ins("("), cmd("moveDown:"), cmd("moveToEndOfLine:")}), *v.view, 3);
    EXPECT_EQ(v.state(), "f()\ng()\nh()|");
    EXPECT_TRUE(rec.steps().isEmpty());
    EXPECT_EQ(v.undoName(), "Macro");
    EXPECT_EQ(v.doc->undoManager().undoCount(), 1);
    v.view->undo();
    EXPECT_EQ(v.text(), QStringLiteral("f\ng\nh"));

    // To the end: one line per pass until the caret stops on the last line.
    CodeView w(QStringLiteral("|a\nb\nc"));
    MacroRecorder::shared().playToEnd(Steps({ins("- "), cmd("moveDown:"), cmd("moveToBeginningOfLine:")}), *w.view);
    EXPECT_EQ(w.text(), QStringLiteral("- a\n- b\n- c"));
}

TEST(CodeMacros, AReadOnlyDocumentStopsTheReplayWithOneBeep)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("texto|"));
    v.doc->setReadOnly(true);
    const Unchanged before(v);
    MacroRecorder::shared().play(Steps({cmd("moveToBeginningOfLine:"), ins("x"), cmd("moveDown:")}), *v.view, 100000);
    EXPECT_EQ(Beep::count(), before.beeps + 1);
    EXPECT_EQ(v.text(), before.text);
    EXPECT_EQ(v.doc->undoManager().undoCount(), before.undoCount);
    EXPECT_FALSE(v.view->isReplayingMacro());
}

TEST(CodeMacros, TabExpandsAbbreviationsAndSnippetsAtTheLinesIndentation)
{
    PreferencesGuard guard;
    Preferences::shared().set_emmet(true);
    struct Case {
        const char *language;
        const char *before;
        const char *after;
        const char *undoName;
    };
    const Case cases[] = {
        {"html", "  ul>li.item$*3|",
         "  <ul>\n      <li class=\"item1\">|</li>\n      <li class=\"item2\"></li>\n      <li class=\"item3\"></li>\n  </ul>",
         "Emmet"},
        {"css", "a {\n  m10-20|\n}", "a {\n  margin: 10px 20px;|\n}", "Emmet"},
        {"javascript", "  log|", "  console.log(|);", "Fragmento"},
        {"javascript", "  if|", "  if (|) {\n      \n  }", "Fragmento"},
        {"php", "<p>if|</p>", "<p>if   |</p>", ""}, // no expansion in the markup: the Tab goes in
        {"php", "<?php\nif|", "<?php\nif (|) {\n    \n}", "Fragmento"},
        {"php", "<p>\nphp|", "<p>\n<?php\n|\n?>", "Fragmento"},
    };
    for (const Case &c : cases) {
        CodeView v(QString::fromUtf8(c.before), *Languages::byID(QString::fromLatin1(c.language)));
        v.view->doCommand(QStringLiteral("insertTab:"));
        EXPECT_EQ(v.state(), c.after) << c.language << " " << c.before;
        if (*c.undoName) {
            EXPECT_EQ(v.undoName(), QString::fromUtf8(c.undoName)) << c.before;
        }
    }
}

TEST(CodeMacros, ATooLargeAbbreviationChangesNothing)
{
    PreferencesGuard guard;
    Preferences::shared().set_emmet(true);
    CodeView v(QStringLiteral("div*500>p*500>span*500|"), Languages::html());
    QStringList messages;
    v.view->showMessage = [&](const QString &m) { messages << m; };
    const Unchanged before(v);
    v.view->doCommand(QStringLiteral("insertTab:")); // found but refused: no tab either
    EXPECT_EQ(v.text(), before.text);
    EXPECT_EQ(Beep::count(), before.beeps + 1);
    EXPECT_EQ(messages, QStringList({Emmet::refusalMessage(Emmet::Limit::elements)}));
}

TEST(CodeMacros, TheCaretIsScrolledIntoViewOnceTheReplayEnds)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("|") + QStringLiteral("línea\n").repeated(500));
    v.view->show();
    MacroRecorder::shared().play(Steps({cmd("moveDown:")}), *v.view, 300);
    EXPECT_EQ(v.view->selectedRange().location, 300 * 6);
    const auto lines = v.view->visibleLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.front().line, 300);
    EXPECT_GE(lines.back().line, 300);
    // Scrolling by hand afterwards is not held back.
    v.view->setSelectedRange(TextRange(0, 0));
    v.view->scrollRangeToVisible(TextRange(0, 0));
    EXPECT_EQ(v.view->visibleLines().front().line, 0);
}
