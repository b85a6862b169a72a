// Return, Tab, Backtab, paste, Escape and the command keys of the code text view, and the
// keyboard-macro steps each path records.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMimeData>

#include "CodeViewFixture.h"
#include "Editor/MacroRecorder.h"

using namespace CodeTest;

namespace {

const Language &languageNamed(const char *id) { return *Languages::byID(QString::fromLatin1(id)); }

struct KeyCase {
    const char *language;
    const char *before;
    const char *after;
};

void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.language << " «" << c.before << "»"; }

class Return : public ::testing::TestWithParam<KeyCase>
{
protected:
    PreferencesGuard guard;
};

TEST_P(Return, IndentsSplitsAndContinues)
{
    const KeyCase &c = GetParam();
    CodeView v(QString::fromUtf8(c.before), languageNamed(c.language));
    v.view->insertNewline();
    EXPECT_EQ(v.state(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Return, ::testing::Values(
    KeyCase{"javascript", "    if (x) {|", "    if (x) {\n        |"},
    KeyCase{"javascript", "    if (x) {|}", "    if (x) {\n        |\n    }"},
    KeyCase{"javascript", "    f(|)", "    f(\n        |\n    )"},
    KeyCase{"javascript", "    f[|}", "    f[\n        |\n    }"},
    KeyCase{"javascript", "    f(  |", "    f(  \n        |"},
    KeyCase{"javascript", "  |  foo", "  \n    |  foo"},
    KeyCase{"javascript", "\tx = 1;|", "\tx = 1;\n\t|"},
    KeyCase{"javascript", "a «bc» d", "a \n| d"},
    KeyCase{"python", "def f():|", "def f():\n    |"},
    KeyCase{"python", "x = {|", "x = {\n    |"},
    KeyCase{"yaml", "key:|", "key:\n|"},
    KeyCase{"html", "<div>|</div>", "<div>\n    |\n</div>"},
    KeyCase{"html", "  <div class='a'>|text", "  <div class='a'>\n      |text"},
    KeyCase{"html", "<br>|", "<br>\n|"},
    KeyCase{"html", "</div>|", "</div>\n|"},
    KeyCase{"html", "<div/>|", "<div/>\n    |"},
    // Documentation comments go on, only inside a comment token.
    KeyCase{"javascript", "  /** Summary|", "  /** Summary\n   * |"},
    KeyCase{"javascript", "/**\n * more|", "/**\n * more\n * |"},
    KeyCase{"javascript", "  /** done */|", "  /** done */\n  |"},
    KeyCase{"javascript", "x = a *|", "x = a *\n|"},
    // Several carets get a bare line break.
    KeyCase{"javascript", "  {|\n  b|", "  {\n|\n  b\n|"}));

TEST(CodeKeys, ReturnWithoutAutoIndentIsAPlainLineBreak)
{
    PreferencesGuard guard;
    Preferences::shared().set_autoIndent(false);
    CodeView v(QStringLiteral("  {|}"));
    v.view->insertNewline();
    EXPECT_EQ(v.state(), "  {\n|}");
}

// ---- Tab and Backtab

class Tab : public ::testing::TestWithParam<KeyCase>
{
protected:
    PreferencesGuard guard;
};

TEST_P(Tab, IndentsToTheNextTabStopOrShiftsLines)
{
    const KeyCase &c = GetParam();
    CodeView v(QString::fromUtf8(c.before), languageNamed(c.language));
    v.view->insertTab();
    EXPECT_EQ(v.state(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Tab, ::testing::Values(
    KeyCase{"plain", "abcdef|", "abcdef  |"},
    KeyCase{"plain", "abcdefgh|", "abcdefgh    |"},
    KeyCase{"plain", "\tab|", "\tab  |"},
    KeyCase{"plain", "a\tb\tcd|", "a\tb\tcd  |"},
    KeyCase{"plain", "abc\td|", "abc\td   |"},
    KeyCase{"plain", "x«abc»y", "x   |y"},
    KeyCase{"plain", "«a\nb»", "«    a\n    b»"},
    KeyCase{"plain", "«a\n»b", "«    a»\nb"},
    KeyCase{"plain", "a\n«b»", "a\n«    b»"},
    KeyCase{"plain", "ab|\n|", "ab  |\n  |"}));

TEST(CodeKeys, TabOnALineOfMegabytesStillExpandsWhatEndsAtTheCaret)
{
    PreferencesGuard guard;
    Preferences::shared().set_emmet(true);
    const QString filler = QStringLiteral("x ").repeated(100000);
    CodeView v(filler + QStringLiteral("ul|"), Languages::html());
    v.view->insertTab();
    EXPECT_EQ(v.text().mid(filler.size()), QStringLiteral("<ul></ul>"));
    // A word longer than the look-back is not cut into an abbreviation: the Tab indents.
    const QString word(150000, QLatin1Char('a'));
    CodeView w(word + QStringLiteral("|"), Languages::html());
    w.view->insertTab();
    EXPECT_EQ(w.text(), word + QStringLiteral("    "));
}

TEST(CodeKeys, TabInsertsATabInATabIndentedDocument)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("ab|"));
    v.doc->setIndentWithTabs(true);
    v.view->insertTab();
    EXPECT_EQ(v.state(), "ab\t|");
}

TEST(CodeKeys, BacktabOutdentsWithOrWithoutASelection)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("    x|\n      y"));
    v.view->insertBacktab();
    EXPECT_EQ(v.state(), "x|\n      y");
    v.view->setSelectedRange(TextRange(0, 5));
    v.view->insertBacktab();
    EXPECT_EQ(v.state(), "«x\n  y»");
}

// ---- Paste

struct PasteCase {
    const char *before;
    const char *clipboard;
    const char *after;
};

void PrintTo(const PasteCase &c, std::ostream *os) { *os << "«" << c.before << "» + «" << c.clipboard << "»"; }

class Paste : public ::testing::TestWithParam<PasteCase>
{
protected:
    PreferencesGuard guard;
};

TEST_P(Paste, SpreadsLinesOverCaretsWhenTheyMatch)
{
    const PasteCase &c = GetParam();
    CodeView v(QString::fromUtf8(c.before));
    QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    v.view->paste();
    EXPECT_EQ(v.state(), c.after);
    EXPECT_EQ(v.doc->undoManager().undoCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Paste, ::testing::Values(
    PasteCase{"|\n|", "a\nb\n", "a|\nb|"},
    PasteCase{"|\n|", "a\nb", "a|\nb|"},
    PasteCase{"|,|,|", "a\nb\n", "a\nb\n|,a\nb\n|,a\nb\n|"},
    PasteCase{"x«y»z", "x\r\ny\rz", "xx\ny\nz|z"}));

TEST(CodeKeys, PasteNamesItsUndoStepAndIgnoresAClipboardWithoutText)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("|"));
    QApplication::clipboard()->setText(QStringLiteral("x\r\ny"));
    v.view->paste();
    EXPECT_EQ(v.state(), "x\ny|");
    EXPECT_EQ(v.undoName(), QStringLiteral("Pegar"));

    auto *image = new QMimeData;
    image->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
    QApplication::clipboard()->setMimeData(image);
    v.view->paste();
    EXPECT_EQ(v.state(), "x\ny|");
    EXPECT_EQ(v.doc->undoManager().undoCount(), 1);
}

// ---- Escape and the keys that steer the completion popup

TEST(CodeKeys, EscapeKeepsThePrimaryCaretOrGoesToTheWorkspace)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("a|b|c|"));
    int escapes = 0;
    v.view->escapeInEditor = [&escapes] { ++escapes; };
    v.view->doCommand(QStringLiteral("cancelOperation:"));
    EXPECT_EQ(v.state(), "a|bc");
    EXPECT_EQ(escapes, 0);
    v.view->doCommand(QStringLiteral("cancelOperation:"));
    EXPECT_EQ(escapes, 1);
}

TEST(CodeKeys, PopupTakesReturnTabEscapeAndTheArrows)
{
    PreferencesGuard guard;
    Preferences::shared().set_autocomplete(true);
    CodeView v(QStringLiteral("alpha alps\n|"));
    int escapes = 0;
    v.view->escapeInEditor = [&escapes] { ++escapes; };
    v.type(QStringLiteral("al"));
    ASSERT_TRUE(v.view->isCompletionShown());
    v.view->doCommand(QStringLiteral("moveDown:"));
    EXPECT_EQ(v.view->completion().selectedRow(), 1);
    v.view->doCommand(QStringLiteral("cancelOperation:"));
    EXPECT_FALSE(v.view->isCompletionShown());
    EXPECT_EQ(escapes, 0);
    EXPECT_EQ(v.state(), "alpha alps\nal|");

    v.view->complete();
    ASSERT_TRUE(v.view->isCompletionShown());
    v.view->doCommand(QStringLiteral("moveLeft:"));
    EXPECT_FALSE(v.view->isCompletionShown());
    EXPECT_EQ(v.state(), "alpha alps\na|l");

    v.view->doCommand(QStringLiteral("moveRight:"));
    v.view->complete();
    v.view->insertNewline(); // accepts the first word: the shortest
    EXPECT_EQ(v.state(), "alpha alps\nalps|");
}

TEST(CodeKeys, AltEscapeAsksForCompletion)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("alpha\na|"));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::AltModifier);
    QApplication::sendEvent(v.view.get(), &press);
    EXPECT_TRUE(v.view->isCompletionShown());
}

// ---- Keys the popup takes are not macro steps

TEST(CodeKeys, KeysThePopupTakesAreNotRecorded)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("alpha\nal|"), Languages::plain());
    MacroRecorder::shared().setCurrent({});
    MacroRecorder::shared().setIsRecording(true);
    v.view->doCommand(QStringLiteral("complete:"));
    ASSERT_TRUE(v.view->isCompletionShown());
    v.view->doCommand(QStringLiteral("moveDown:"));
    v.view->doCommand(QStringLiteral("cancelOperation:"));
    v.view->complete();
    v.view->insertNewline(); // accepted by the popup
    v.view->insertTab();
    const QList<MacroStep> steps = MacroRecorder::shared().current();
    MacroRecorder::shared().setIsRecording(false);
    MacroRecorder::shared().setCurrent({});
    EXPECT_EQ(steps, (QList<MacroStep>{MacroStep::command(QStringLiteral("complete:")), MacroStep::command(QStringLiteral("insertTab:"))}));
    EXPECT_EQ(v.state(), "alpha\nalpha   |");
}

}
