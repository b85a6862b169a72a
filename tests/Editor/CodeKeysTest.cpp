// Return, Tab, Backtab, paste, Escape and the command keys of the code text view, and the
// keyboard-macro steps each path records.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMimeData>

#include "CodeViewFixture.h"
#include "Editor/MacroRecorder.h"
#include "support/EventLoop.h"

using namespace CodeTest;

namespace {

// A key's action on a marked text.
struct KeyCase {
    const char *selector;
    TextCase text;
};

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.selector << " ";
    PrintTo(c.text, os);
}

using Keys = CaseTest<KeyCase>;

TEST_P(Keys, GiveTheExpectedTextAndCarets)
{
    const KeyCase &c = GetParam();
    CodeView v(QString::fromUtf8(c.text.before), languageNamed(c.text.language));
    v.view->doCommand(QString::fromLatin1(c.selector));
    EXPECT_EQ(v.state(), c.text.after);
}

// Return: indentation, pairs split over three lines, documentation comments.
INSTANTIATE_TEST_SUITE_P(Return, Keys, ::testing::Values(
    KeyCase{"insertNewline:", {"javascript", "    if (x) {|", "    if (x) {\n        |"}},
    KeyCase{"insertNewline:", {"javascript", "    if (x) {|}", "    if (x) {\n        |\n    }"}},
    KeyCase{"insertNewline:", {"javascript", "    f(|)", "    f(\n        |\n    )"}},
    KeyCase{"insertNewline:", {"javascript", "    f[|}", "    f[\n        |\n    }"}},
    KeyCase{"insertNewline:", {"javascript", "    f(  |", "    f(  \n        |"}},
    KeyCase{"insertNewline:", {"javascript", "  |  foo", "  \n    |  foo"}},
    KeyCase{"insertNewline:", {"javascript", "\tx = 1;|", "\tx = 1;\n\t|"}},
    KeyCase{"insertNewline:", {"javascript", "a «bc» d", "a \n| d"}},
    KeyCase{"insertNewline:", {"python", "def f():|", "def f():\n    |"}},
    KeyCase{"insertNewline:", {"python", "x = {|", "x = {\n    |"}},
    KeyCase{"insertNewline:", {"yaml", "key:|", "key:\n|"}},
    KeyCase{"insertNewline:", {"html", "<div>|</div>", "<div>\n    |\n</div>"}},
    KeyCase{"insertNewline:", {"html", "  <div class='a'>|text", "  <div class='a'>\n      |text"}},
    KeyCase{"insertNewline:", {"html", "<br>|", "<br>\n|"}},
    KeyCase{"insertNewline:", {"html", "</div>|", "</div>\n|"}},
    KeyCase{"insertNewline:", {"html", "<div/>|", "<div/>\n    |"}},
    // Documentation comments go on, only inside a comment token.
    KeyCase{"insertNewline:", {"javascript", "  /** Summary|", "  /** Summary\n   * |"}},
    KeyCase{"insertNewline:", {"javascript", "/**\n * more|", "/**\n * more\n * |"}},
    KeyCase{"insertNewline:", {"javascript", "  /** done */|", "  /** done */\n  |"}},
    KeyCase{"insertNewline:", {"javascript", "x = a *|", "x = a *\n|"}},
    // Several carets get a bare line break.
    KeyCase{"insertNewline:", {"javascript", "  {|\n  b|", "  {\n|\n  b\n|"}}));

TEST(CodeKeys, ReturnWithoutAutoIndentIsAPlainLineBreak)
{
    PreferencesGuard guard;
    Preferences::shared().set_autoIndent(false);
    CodeView v(QStringLiteral("  {|}"));
    v.view->insertNewline();
    EXPECT_EQ(v.state(), "  {\n|}");
}

// ---- Tab and Backtab

// Tab: to the next tab stop, or the selected lines shifted.
INSTANTIATE_TEST_SUITE_P(Tab, Keys, ::testing::Values(
    KeyCase{"insertTab:", {"plain", "abcdef|", "abcdef  |"}},
    KeyCase{"insertTab:", {"plain", "abcdefgh|", "abcdefgh    |"}},
    KeyCase{"insertTab:", {"plain", "\tab|", "\tab  |"}},
    KeyCase{"insertTab:", {"plain", "a\tb\tcd|", "a\tb\tcd  |"}},
    KeyCase{"insertTab:", {"plain", "abc\td|", "abc\td   |"}},
    KeyCase{"insertTab:", {"plain", "x«abc»y", "x   |y"}},
    KeyCase{"insertTab:", {"plain", "«a\nb»", "«    a\n    b»"}},
    KeyCase{"insertTab:", {"plain", "«a\n»b", "«    a»\nb"}},
    KeyCase{"insertTab:", {"plain", "a\n«b»", "a\n«    b»"}},
    KeyCase{"insertTab:", {"plain", "ab|\n|", "ab  |\n  |"}}));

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

using Paste = CaseTest<PasteCase>;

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

// The status bar's column: a tab goes on to the next stop of four, whatever piece of the text
// it lies in.
TEST(CodeKeys, ColumnsCountTabsToTheirStops)
{
    PreferencesGuard guard;
    const std::pair<const char *, qint64> cases[] = {
        {"|", 0}, {"abc|", 3}, {"\t|", 4}, {"a\t|", 4}, {"abcd\t|", 8}, {"ab\tc\t\tx|", 13}, {"x\nab\t|", 4}, {"\t\tab|cd", 10},
    };
    for (const auto &[text, column] : cases) {
        CodeView v(QString::fromUtf8(text));
        const qint64 caret = v.view->selectedRanges().front().location;
        const qint64 lineStart = v.view->lineRangeAt(caret).location;
        EXPECT_EQ(v.view->visualColumn(caret, lineStart), column) << text;
    }
    // Tabs at both ends of a piece, and a piece holding only a tab.
    CodeView v(QStringLiteral("ab|"));
    v.doc->storage().replace(TextRange(1, 0), QStringLiteral("\t"));
    v.doc->storage().replace(TextRange(0, 0), QStringLiteral("\tz"));
    v.doc->storage().replace(TextRange(5, 0), QStringLiteral("cd\t"));
    ASSERT_EQ(v.text(), QStringLiteral("\tza\tbcd\t"));
    EXPECT_GT(v.doc->storage().content().pieceCount(), 3);
    EXPECT_EQ(v.view->visualColumn(v.text().size(), 0), 12);
    EXPECT_EQ(v.view->visualColumn(4, 0), 8);
    EXPECT_EQ(v.view->visualColumn(5, 0), 9);
    // A caret moving back and forth along the line, across tabs and not, and after an edit.
    EXPECT_EQ(v.view->visualColumn(7, 0), 11);
    EXPECT_EQ(v.view->visualColumn(6, 0), 10);
    EXPECT_EQ(v.view->visualColumn(1, 0), 4);
    EXPECT_EQ(v.view->visualColumn(8, 0), 12);
    v.doc->storage().replace(TextRange(1, 1), QStringLiteral("\t"));
    EXPECT_EQ(v.view->visualColumn(8, 0), 16);
    EXPECT_EQ(v.view->visualColumn(3, 0), 9);
    EXPECT_EQ(v.view->visualColumn(2, 0), 8);
}

// A caret far along a line of megabytes (a whole file joined, which may lie in a file not yet
// read) is not walked to while the window waits: its column is counted on a worker and known
// when asked again; short walks, from the line's start or from the last column, are answered at
// once (a caret near the start keeps the far column), and so are edits that cannot change the
// column but by their own length: typing or deleting after the line's last tab, lines put in
// above. A tab or a line break brought in before the column has it counted again.
TEST(CodeKeys, AColumnFarAlongALongLineIsCountedOnAWorker)
{
    PreferencesGuard guard;
    const qint64 longRun = 2 * CodeTextView::columnWalkUnits + 10;
    const QString line = QStringLiteral("x\n\t") + QString(longRun, QLatin1Char('a')) + QStringLiteral("\tbc");
    CodeView v(line + QStringLiteral("|"));
    qint64 lineStart = 2;
    const qint64 end = line.size();
    const auto put = [&](qint64 fromEnd, qint64 removed, const char *text) {
        v.doc->storage().replace(TextRange(v.text().size() + fromEnd, removed), QString::fromLatin1(text));
    };
    // The columns of the line as a reference walk gives them (tab width 4).
    const auto columnOf = [&](qint64 offset) {
        const QString text = v.text();
        qint64 column = 0;
        for (qint64 i = lineStart; i < offset; ++i)
            column = text.at(i) == QLatin1Char('\t') ? (column / 4 + 1) * 4 : column + 1;
        return column;
    };
    int counted = 0;
    QObject::connect(v.view.get(), &CodeTextView::columnCounted, v.view.get(), [&] { ++counted; });
    const auto askUntilKnown = [&](qint64 offset) {
        const int before = counted;
        EXPECT_TRUE(TestSupport::waitUntil([&] { return counted > before; })) << offset;
        return v.view->visualColumn(offset, lineStart);
    };
    enum class Answer { atOnce, counted };
    const struct {
        const char *name;
        std::function<void()> edit;
        qint64 offset; // from the line's end when negative
        Answer answer;
    } steps[] = {
        {"the line's end, first asked", {}, 0, Answer::counted},
        {"the same again", {}, 0, Answer::atOnce},
        {"a few units back", {}, -2, Answer::atOnce},
        {"the line's start", {}, -(end - lineStart), Answer::atOnce},
        {"near the start", {}, -(end - lineStart - 3), Answer::atOnce},
        {"typed at the end", [&] { put(0, 0, "\td"); }, 0, Answer::atOnce},
        {"typed after the last tab", [&] { put(-1, 0, "ef"); }, 0, Answer::atOnce},
        {"deleted before the end", [&] { put(-2, 1, ""); }, 0, Answer::atOnce},
        {"a letter replaced before the end", [&] { put(-1, 1, "gh"); }, 0, Answer::atOnce},
        {"a tab typed after the last one", [&] { put(-1, 0, "\t"); }, 0, Answer::counted},
        {"a line put in above", [&] { v.doc->storage().replace(TextRange(1, 0), QStringLiteral("\nyy")); lineStart += 3; }, 0, Answer::atOnce},
        {"the line above shortened", [&] { v.doc->storage().replace(TextRange(0, 2), QString()); lineStart -= 2; }, 0, Answer::atOnce},
        {"the line before joined to it", [&] { v.doc->storage().replace(TextRange(lineStart - 1, 1), QString()); lineStart = 0; }, 0, Answer::counted},
        {"a tab put in before it", [&] { v.doc->storage().replace(TextRange(lineStart + 1, 0), QStringLiteral("\t")); }, 0, Answer::counted},
        {"past the halfway, back from the end", {}, -(longRun / 2), Answer::counted},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.name);
        if (s.edit)
            s.edit();
        const qint64 offset = v.text().size() + s.offset;
        const qint64 now = v.view->visualColumn(offset, lineStart);
        if (s.answer == Answer::counted) {
            EXPECT_EQ(now, -1);
            EXPECT_EQ(askUntilKnown(offset), columnOf(offset));
        } else {
            EXPECT_EQ(now, columnOf(offset));
        }
    }
}
