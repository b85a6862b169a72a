/*
 * Checks an editing view against the text storage and undo manager it works on, from key presses
 * down to painted pixels. The tests build a Fixture, drive its view with synthetic Qt events,
 * named commands or direct calls, and then compare the text, the selection, the undo history and
 * the recorded edit announcements. Several open a second view on the same storage and undo
 * manager, to see that carets, colours and folds follow changes made elsewhere. Others compare the
 * view with a simple model, a brute-force walk or a freshly built view. The layout and painting
 * tests need a running QApplication, since they read caret rectangles, grab images and wait for
 * timers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QRegion>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <QRandomGenerator>

#include "Editor/BaseTextView.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h"
#include "Platform/Beep.h"
#include "Syntax/LineIndex.h"

namespace {

// Records every named action on its way through doCommand().
class RecordingView : public BaseTextView
{
public:
    using BaseTextView::BaseTextView;
    using BaseTextView::wordRangeAt;
    // Selectors in the order they arrived. Nothing empties the list by itself, so a test clears it
    // before the action it wants to observe.
    QStringList commands;
    void doCommand(const QString &selector) override
    {
        // Logged before the base class acts, so a selector is recorded even when the command turns
        // out to change nothing.
        commands << selector;
        BaseTextView::doCommand(selector);
    }
};

// One text, one undo history and one shown view, wired together. Members are destroyed in reverse
// order of declaration, so the view, which was given pointers to the storage and the undo manager,
// goes before both of them.
struct Fixture {
    explicit Fixture(const QString &text = QString()) : storage(text)
    {
        // The undo manager is declared after the storage, so its address can only be put to use
        // here in the body, where both are constructed.
        storage.setUndoManager(&undo);
        view = std::make_unique<RecordingView>(&storage, nullptr, &undo);
        // The size decides how many rows fit and where long lines wrap, which the paging, wrapping
        // and dragging tests depend on.
        view->resize(500, 300);
        view->show();
        // Keeps the range and the length difference of each announcement and drops the leading
        // int. The lambda holds this, so a fixture has to stay where it was built.
        QObject::connect(&storage, &TextStorage::edited, [this](int, TextRange r, qint64 d) { edits.push_back({r, d}); });
    }
    // sendEvent delivers straight to the view and returns once it is handled, so the effects can
    // be checked on the next line, with no need for keyboard focus.
    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = QString())
    {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(view.get(), &e);
    }
    // Sends one key press per UTF-16 unit, with key code 0 so that only the text carries meaning.
    // A character outside the basic plane would arrive as two separate halves.
    void type(const QString &text)
    {
        for (QChar c : text)
            key(0, Qt::NoModifier, QString(c));
    }
    TextStorage storage;
    UndoManager undo;
    std::unique_ptr<RecordingView> view;
    // Pairs of changed range and length difference, the range being in coordinates of the text
    // after the change. Turning "a\nb\nc" into "-a\n-b\n-c" gives range (0, 7) and difference 3.
    // Tests that count entries clear the list first.
    std::vector<std::pair<TextRange, qint64>> edits;
};

TEST(BaseTextView, KeysReachTheirNamedActions)
{
    Fixture f(QStringLiteral("one\ntwo"));
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        const char *selector;
    };
    // The cases share one fixture, so Return, Tab and the deletions alter the text for those that
    // follow. That does no harm, as only the selector is compared. Shift+Tab is listed as
    // Key_Backtab because that is how Qt reports it.
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "insertNewline:"},
        {Qt::Key_Tab, Qt::NoModifier, "insertTab:"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "insertBacktab:"},
        {Qt::Key_Backspace, Qt::NoModifier, "deleteBackward:"},
        {Qt::Key_Delete, Qt::NoModifier, "deleteForward:"},
        {Qt::Key_Up, Qt::NoModifier, "moveUp:"},
        {Qt::Key_Down, Qt::ShiftModifier, "moveDownAndModifySelection:"},
        {Qt::Key_Left, Qt::ControlModifier, "moveWordLeft:"},
        {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, "moveWordRightAndModifySelection:"},
        {Qt::Key_Home, Qt::NoModifier, "moveToBeginningOfLine:"},
        {Qt::Key_End, Qt::ControlModifier, "moveToEndOfDocument:"},
        {Qt::Key_PageDown, Qt::NoModifier, "pageDown:"},
        {Qt::Key_Escape, Qt::NoModifier, "cancelOperation:"},
        {Qt::Key_Z, Qt::ControlModifier, "undo:"},
    };
    for (const Case &c : cases) {
        f.view->commands.clear();
        f.key(c.key, c.mods);
        // The whole list is compared, so a key that triggered a second command would fail as well
        // as one that triggered the wrong command.
        EXPECT_EQ(f.view->commands, QStringList{QString::fromLatin1(c.selector)}) << c.selector;
    }
    // Typed characters are text, not commands.
    f.view->commands.clear();
    // Called as a method rather than as a command, so the list stays empty. With everything
    // selected, the first typed letter replaces the old text and the second follows it.
    f.view->selectAll();
    f.type(QStringLiteral("hé"));
    EXPECT_TRUE(f.view->commands.isEmpty());
    EXPECT_EQ(f.storage.string(), QStringLiteral("hé"));
}

TEST(BaseTextView, TypingIsOneUndoStepUntilTheCaretJumps)
{
    Fixture f(QStringLiteral("0123456789"));
    // Typing "abc" at 2 gives "01abc23456789", and the Backspace takes the "c" away again. The
    // deletion joins the typing, which is why the history holds one step and not two.
    f.view->setSelectedRange(TextRange(2, 0));
    f.type(QStringLiteral("abc"));
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(f.storage.string(), QStringLiteral("01ab23456789"));
    EXPECT_EQ(f.undo.undoCount(), 1);
    // In "01ab23456789" this selects the final "89", away from the caret at 4 where typing
    // stopped. The next letter therefore opens a second step and replaces both digits.
    f.view->setSelectedRange(TextRange(10, 2)); // the caret jumps
    f.type(QStringLiteral("X"));
    EXPECT_EQ(f.storage.string(), QStringLiteral("01ab234567X"));
    EXPECT_EQ(f.undo.undoCount(), 2);
    // The name is that of the step that would be undone next, here the typing of "X".
    EXPECT_EQ(f.undo.undoActionName(), QStringLiteral("Escritura"));

    f.view->undo();
    EXPECT_EQ(f.storage.string(), QStringLiteral("01ab23456789"));
    EXPECT_EQ(f.view->selectedRange(), TextRange(10, 2)); // the selection before the step
    f.view->undo();
    EXPECT_EQ(f.storage.string(), QStringLiteral("0123456789"));
    EXPECT_EQ(f.view->selectedRange(), TextRange(2, 0));
    f.view->redo();
    EXPECT_EQ(f.storage.string(), QStringLiteral("01ab23456789"));
    EXPECT_EQ(f.view->selectedRange(), TextRange(4, 0)); // the selection after the step
    f.view->redo();
    EXPECT_EQ(f.storage.string(), QStringLiteral("01ab234567X"));
    // The "X" went in at 10, so the caret after it is at 11. Redo restores the selection as it
    // stood when the step ended.
    EXPECT_EQ(f.view->selectedRange(), TextRange(11, 0));
}

TEST(BaseTextView, AnotherCommandEndsTheTypingStep)
{
    Fixture f;
    f.type(QStringLiteral("ab"));
    // Left and then right bring the caret back to 2, exactly where typing stopped. The position
    // alone cannot show the interruption, so it is the commands themselves that have to close the
    // step.
    f.view->doCommand(QStringLiteral("moveLeft:"));
    f.view->doCommand(QStringLiteral("moveRight:"));
    f.type(QStringLiteral("c"));
    EXPECT_EQ(f.undo.undoCount(), 2);
}

TEST(BaseTextView, ReplaceTextNamesTheStepAndSetsTheSelection)
{
    Fixture f(QStringLiteral("alpha beta"));
    f.view->setSelectedRange(TextRange(0, 5));
    f.edits.clear();
    // The last argument is the selection to leave behind. Without it a caret would end up after
    // the replacement, at (5, 0), whereas here the word stays selected.
    ASSERT_TRUE(f.view->replaceText({TextRange(0, 5)}, {QStringLiteral("ALPHA")}, QStringLiteral("Mayúsculas"), TextRanges{TextRange(0, 5)}));
    EXPECT_EQ(f.undo.undoActionName(), QStringLiteral("Mayúsculas"));
    EXPECT_EQ(f.view->selectedRange(), TextRange(0, 5));
    // The storage change and the selection that follows it produce a single announcement.
    EXPECT_EQ(f.edits.size(), 1u);
    f.view->undo();
    EXPECT_EQ(f.storage.string(), QStringLiteral("alpha beta"));
}

// Ranges are replaced from the last to the first whatever order they come in, a range without
// a text of its own is removed, and a caret ends each replacement.
TEST(BaseTextView, ReplacementsInAnyOrderLeaveTheSameTextAndCarets)
{
    // Texts pair with ranges by index, so the second case reverses both lists. In the first, "a"
    // becomes "X" and "e" becomes "YY": the carets land at 0 + 1 = 1 and 4 + 2 = 6. In the third
    // the "e" has no text and is removed, leaving its caret at 4. The carets come back in
    // ascending order even when the ranges did not go in that way.
    const struct {
        const char *name;
        TextRanges ranges;
        QStringList texts;
        QString after;
        TextRanges carets;
    } cases[] = {
        {"in order", {TextRange(0, 1), TextRange(4, 1)}, {QStringLiteral("X"), QStringLiteral("YY")}, QStringLiteral("XbcdYYfgh"),
         {TextRange(1, 0), TextRange(6, 0)}},
        {"last first", {TextRange(4, 1), TextRange(0, 1)}, {QStringLiteral("YY"), QStringLiteral("X")}, QStringLiteral("XbcdYYfgh"),
         {TextRange(1, 0), TextRange(6, 0)}},
        {"fewer texts than ranges", {TextRange(0, 1), TextRange(4, 1)}, {QStringLiteral("X")}, QStringLiteral("Xbcdfgh"),
         {TextRange(1, 0), TextRange(4, 0)}},
    };
    for (const auto &c : cases) {
        Fixture f(QStringLiteral("abcdefgh"));
        ASSERT_TRUE(f.view->replaceText(c.ranges, c.texts, QStringLiteral("Todo"))) << c.name;
        EXPECT_EQ(f.storage.string(), c.after) << c.name;
        EXPECT_EQ(f.view->selectedRanges(), c.carets) << c.name;
        // One undo has to bring back all the ranges, so the replacements of a call form a single
        // step.
        f.view->undo();
        EXPECT_EQ(f.storage.string(), QStringLiteral("abcdefgh")) << c.name;
    }
}

TEST(BaseTextView, TheRangesMeetingASpanAreThoseAWalkOfAllFinds)
{
    // The fixed seed gives the same ranges and probes on each run, so a reported round can be
    // reproduced.
    QRandomGenerator rng(314);
    const QString text(4000, QLatin1Char('x'));
    for (int round = 0; round < 60; ++round) {
        Fixture f(text);
        TextRanges ranges;
        for (int i = 0, n = int(rng.bounded(1, 200)); i < n; ++i) {
            const qint64 at = rng.bounded(4000);
            // About two in three are bare carets; the others are 1 to 59 units long, and may
            // overlap one another or reach past the end of the text.
            ranges.append(TextRange(at, rng.bounded(3) == 0 ? rng.bounded(1, 60) : 0));
        }
        f.view->setSelectedRanges(ranges);
        // Read back from the view instead of reusing the input, because the view puts the ranges
        // in order and the comparison has to start from what it really holds.
        const TextRanges all = f.view->selectedRanges();
        for (int probe = 0; probe < 20; ++probe) {
            // The span starts between -50 and 4049 and is up to 299 long, so some probes begin
            // before the text or lie beyond its end.
            const qint64 from = rng.bounded(4100) - 50, to = from + rng.bounded(300);
            // The reference answer is a linear walk. Both ends count as meeting: a range from 10
            // to 15 meets a span from 15 to 20, and so does a caret at exactly 15 or 20.
            TextRanges expected;
            for (const TextRange &r : all)
                if (r.end() >= from && r.location <= to)
                    expected.append(r);
            ASSERT_EQ(f.view->selectedRangesMeeting(from, to), expected) << "round " << round << ": " << from << ".." << to;
        }
    }
}

TEST(BaseTextView, SeveralRangesChangeInOneBatchAndOneStep)
{
    Fixture f(QStringLiteral("a\nb\nc"));
    // Given out of order on purpose; the view sorts them, as the next check shows.
    f.view->setSelectedRanges({TextRange(4, 0), TextRange(0, 0), TextRange(2, 0)});
    EXPECT_EQ(f.view->selectedRanges(), (TextRanges{TextRange(0, 0), TextRange(2, 0), TextRange(4, 0)}));
    f.edits.clear();
    f.type(QStringLiteral("-"));
    EXPECT_EQ(f.storage.string(), QStringLiteral("-a\n-b\n-c"));
    ASSERT_EQ(f.edits.size(), 1u);
    // One announcement spans from the first insertion to the end of the last. In the new text that
    // is 0 to 7, and three inserted units make the difference 3.
    EXPECT_EQ(f.edits[0].first, TextRange(0, 7));
    EXPECT_EQ(f.edits[0].second, 3);
    // Each caret moves by its own insertion and by those before it: 0 becomes 1, 2 becomes 4 and 4
    // becomes 7.
    EXPECT_EQ(f.view->selectedRanges(), (TextRanges{TextRange(1, 0), TextRange(4, 0), TextRange(7, 0)}));
    EXPECT_EQ(f.undo.undoCount(), 1);
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(f.storage.string(), QStringLiteral("a\nb\nc"));
    // Two undos are enough whether the Backspace joined the typing step or opened its own. If the
    // first already restores everything, the second must leave text and carets alone.
    f.view->undo();
    f.view->undo();
    EXPECT_EQ(f.storage.string(), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(f.view->selectedRanges(), (TextRanges{TextRange(0, 0), TextRange(2, 0), TextRange(4, 0)}));
    // The carets were set as 4, 0, 2, yet the one that survives is at 0, so the primary is not
    // simply the first one passed in.
    f.key(Qt::Key_Escape); // only the primary stays
    EXPECT_EQ(f.view->selectedRanges(), TextRanges{TextRange(0, 0)});
}

TEST(BaseTextView, ARefusedChangeBeepsAndLeavesEverythingAlone)
{
    struct Case {
        const char *name;
        // Puts a fixture into the state in which changes are refused. It runs after the text,
        // history and selection are prepared, since that preparation needs a view that still
        // accepts edits.
        std::function<void(Fixture &)> refuse;
    };
    const Case refusals[] = {
        {"read-only view", [](Fixture &f) { f.view->setEditable(false); }},
        {"gate refuses", [](Fixture &f) { f.view->changeGate = [](const TextRanges &, const QStringList &) { return false; }; }},
    };
    for (const Case &c : refusals) {
        Fixture f(QStringLiteral("keep me"));
        f.type(QStringLiteral(">")); // one step in the history
        // A real selection and a caret together, so that a refused deletion or insertion has
        // something to damage in both.
        f.view->setSelectedRanges({TextRange(1, 2), TextRange(5, 0)});
        c.refuse(f);
        // The counter is read first and only the difference is checked, because it is not reset
        // for each case.
        const int beeps = Beep::count();
        f.edits.clear();
        f.type(QStringLiteral("x"));
        f.key(Qt::Key_Backspace);
        f.key(Qt::Key_Return);
        // The fourth refused attempt, after the letter, Backspace and Return. A refused
        // replaceText reports false, and each attempt beeps once, hence beeps + 4.
        EXPECT_FALSE(f.view->replaceText({TextRange(0, 1)}, {QString()}, QStringLiteral("Borrar")));
        EXPECT_EQ(Beep::count(), beeps + 4) << c.name;
        EXPECT_EQ(f.storage.string(), QStringLiteral(">keep me")) << c.name;
        EXPECT_EQ(f.view->selectedRanges(), (TextRanges{TextRange(1, 2), TextRange(5, 0)})) << c.name;
        EXPECT_EQ(f.undo.undoCount(), 1) << c.name;
        EXPECT_TRUE(f.edits.empty()) << c.name;
    }
}

TEST(BaseTextView, TwoViewsEditOneTextWithTheirOwnSelectionColoursAndFolds)
{
    Fixture f(QStringLiteral("first\nsecond\nthird\nfourth"));
    // Shares the storage and the undo manager with the fixture's view. Being declared after the
    // fixture, it is destroyed first, while both still exist.
    RecordingView other(&f.storage, nullptr, &f.undo);
    other.resize(500, 300);
    other.show();
    other.setSelectedRange(TextRange(13, 5)); // «third»
    f.view->setSelectedRange(TextRange(0, 0));
    // Two units inserted at 0 push the other view's selection from 13 to 15 with its length
    // unchanged, while the typing view's own caret goes to 2.
    f.type(QStringLiteral(">>"));
    EXPECT_EQ(other.selectedRange(), TextRange(15, 5)); // moved with the text
    EXPECT_EQ(f.view->selectedRange(), TextRange(2, 0));

    // Covers "first", which the typed ">>" has moved to offset 2. The attribute belongs to this
    // view alone, so the other one reports nothing at the same offset.
    f.view->addTemporaryAttribute(TemporaryAttribute::Foreground, Qt::red, TextRange(2, 5));
    EXPECT_EQ(f.view->temporaryAttribute(TemporaryAttribute::Foreground, 3), QColor(Qt::red));
    EXPECT_FALSE(other.temporaryAttribute(TemporaryAttribute::Foreground, 3).has_value());

    // "second" begins at 6 + 2 = 8, and 7 units include its line feed. With the line feed hidden
    // too, the line disappears from the count: 3 here, still 4 in the other view.
    f.view->setHiddenRanges({TextRange(8, 7)}); // «second\n»
    EXPECT_EQ(f.view->visibleLineCount(), 3);
    EXPECT_EQ(other.visibleLineCount(), 4);

    other.setSelectedRange(TextRange(0, 0));
    // This time the other view edits, so the caret, colour and fold of the first view each have to
    // move by one without that view having done anything.
    other.insertText(QStringLiteral("#"));
    EXPECT_EQ(f.storage.string(), QStringLiteral("#>>first\nsecond\nthird\nfourth"));
    EXPECT_EQ(f.view->selectedRange(), TextRange(3, 0));
    EXPECT_EQ(f.view->temporaryAttribute(TemporaryAttribute::Foreground, 4), QColor(Qt::red)); // colours follow
    EXPECT_EQ(f.view->hiddenRanges(), TextRanges{TextRange(9, 7)});                          // and so do folds
}

TEST(BaseTextView, ChangesMadeAtOnceMoveCaretsColoursAndFoldsAsWhenMadeOneByOne)
{
    // Blanks ending lines removed at once (as saving with trimming does) and a tab typed, seen by a
    // view that did not make the change: inside a batch or not, alone or followed by another
    // replacement, everything lands where the same replacements made one by one put it.
    const QString text = QStringLiteral("ab  \ncd \nef\ngh  \nij");
    // In offsets of the original text: two blanks after "ab", one after "cd", an empty range
    // between "e" and "f" for the tab, and two blanks after "gh". They ascend and do not overlap,
    // which the model below relies on.
    const TextRanges ranges{TextRange(2, 2), TextRange(7, 1), TextRange(10, 0), TextRange(14, 2)};
    const QStringList texts{QString(), QString(), QStringLiteral("\t"), QString()};
    const TextRange later(0, 1); // "a" becomes "A!" after the others, in the same batch
    // Where `p` goes when `removed` units at `at` become `inserted` (typed text at p lies before p).
    const auto moved = [](qint64 p, qint64 at, qint64 removed, qint64 inserted) {
        return p < at ? p : p >= at + removed ? p + inserted - removed : at + inserted;
    };
    // none replaces outside a batch, alone wraps that one call in a batch, and followed adds a
    // second call before the batch ends, so two sets of changes have to be combined.
    enum class Batch { none, alone, followed };
    for (const Batch batch : {Batch::none, Batch::alone, Batch::followed}) {
        SCOPED_TRACE(int(batch));
        Fixture f(text);
        // The replacements go directly to the storage, so this view only learns of them from it.
        RecordingView seen(&f.storage, nullptr, &f.undo);
        // Carets before, inside and at the end of removed blanks, at the insertion, after all.
        const std::vector<qint64> points{1, 3, 4, 8, 10, 15, 18, 19};
        TextRanges carets;
        for (const qint64 p : points)
            carets.append(TextRange(p, 0));
        seen.setSelectedRanges(carets);
        seen.setHiddenRanges({TextRange(5, 2), TextRange(17, 2)}); // «cd», «ij»: no change touches them
        seen.addTemporaryAttribute(TemporaryAttribute::Background, Qt::red, TextRange(5, 4));  // «cd \n»
        seen.addTemporaryAttribute(TemporaryAttribute::Foreground, Qt::blue, TextRange(9, 2)); // «ef», the tab typed inside

        if (batch != Batch::none)
            f.storage.beginEditing();
        f.storage.replace(ranges, texts);
        // Offset 0 lies before all the other replacements, so it still means the same place after
        // they have shifted the text. One unit becomes two, which pushes everything behind it one
        // further.
        if (batch == Batch::followed)
            f.storage.replace(later, QStringLiteral("A!"));
        if (batch != Batch::none)
            f.storage.endEditing();

        // Applies the replacements from last to first, so each location is still an original
        // offset when its turn comes. For p = 15: inside the last blanks it falls to 14, the tab
        // makes it 15, the blank after "cd" 14, and the two after "ab" 12. The followed batch then
        // makes it 13.
        const auto model = [&](qint64 p) {
            for (qsizetype i = ranges.size(); i-- > 0;)
                p = moved(p, ranges[i].location, ranges[i].length, texts[i].size());
            return batch == Batch::followed ? moved(p, later.location, later.length, 2) : p;
        };
        TextRanges expected; // carets that meet stay apart
        for (const qint64 p : points)
            expected.append(TextRange(model(p), 0));
        // Carets 3 and 4 both land on 2 when the first blanks go, so two equal carets are expected
        // in the list and must not be merged.
        EXPECT_EQ(seen.selectedRanges(), expected);
        EXPECT_EQ(seen.hiddenRanges(), (TextRanges{TextRange(model(5), 2), TextRange(model(17), 2)}));
        // The red run loses the blank inside it and shrinks from four units to three: without the
        // followed change, "c", "d" and the line feed sit at 3, 4 and 5, and 6 is no longer red.
        EXPECT_EQ(seen.temporaryAttribute(TemporaryAttribute::Background, model(5)), QColor(Qt::red));
        EXPECT_EQ(seen.temporaryAttribute(TemporaryAttribute::Background, model(8)), QColor(Qt::red)); // the line feed
        EXPECT_FALSE(seen.temporaryAttribute(TemporaryAttribute::Background, model(9)).has_value());
        // The insertion splits the blue run. Without the followed change, "e" is at 6, the tab at
        // 7 and "f" at 8; the two letters keep their colour and the tab between them gets none.
        EXPECT_EQ(seen.temporaryAttribute(TemporaryAttribute::Foreground, model(9)), QColor(Qt::blue));
        EXPECT_FALSE(seen.temporaryAttribute(TemporaryAttribute::Foreground, model(10) - 1).has_value()); // the tab
        EXPECT_EQ(seen.temporaryAttribute(TemporaryAttribute::Foreground, model(10)), QColor(Qt::blue));
        EXPECT_FALSE(seen.temporaryAttribute(TemporaryAttribute::Foreground, model(11)).has_value());
    }
}

// Thousands of changes at once (a long text's trailing blanks removed): the view reads them
// packed, forwards only, and goes back for the colours and folds near the start after carets
// near the end; everything lands where the same removals made one by one put it.
TEST(BaseTextView, ThousandsOfChangesAtOnceMoveEverythingAsWhenMadeOneByOne)
{
    QString text;
    TextRanges blanks;
    std::vector<qint64> lineStarts;
    for (int i = 0; i < 5000; ++i) {
        lineStarts.push_back(text.size());
        text += QStringLiteral("line");
        if (i % 2 == 0) {
            // Only even lines get blanks, one to three of them, which makes 2500 ranges. They are
            // recorded in offsets of the untouched text and come out ascending.
            blanks.append(TextRange(text.size(), 1 + i % 3));
            text += QString(1 + i % 3, QLatin1Char(' '));
        }
        text += QLatin1Char('\n');
    }
    // Subtracts the full length of each run of blanks that ends at or before p, and for a run
    // around p only the part in front of it. A position inside blanks therefore lands where the
    // run began.
    const auto model = [&](qint64 p) {
        qint64 out = p;
        for (const TextRange &r : blanks)
            out -= p >= r.end() ? r.length : p > r.location ? p - r.location : 0;
        return out;
    };
    Fixture f(text);
    RecordingView seen(&f.storage, nullptr, &f.undo);
    const std::vector<qint64> points{lineStarts[4990], lineStarts[4990] + 5, qint64(text.size())}; // one inside blanks
    TextRanges carets;
    for (const qint64 p : points)
        carets.append(TextRange(p, 0));
    seen.setSelectedRanges(carets);
    // Only the four letters of each line are hidden and no blanks fall within, so the folds move
    // but keep their length.
    seen.setHiddenRanges({TextRange(lineStarts[3], 4), TextRange(lineStarts[2500], 4)});
    seen.addTemporaryAttribute(TemporaryAttribute::Background, Qt::red, TextRange::fromBounds(lineStarts[10], lineStarts[12]));
    seen.addTemporaryAttribute(TemporaryAttribute::Foreground, Qt::blue, TextRange::fromBounds(lineStarts[100], lineStarts[3000]));

    // With no texts at all, each range is simply removed.
    f.storage.replace(blanks, QStringList());

    TextRanges expected;
    for (const qint64 p : points)
        expected.append(TextRange(model(p), 0));
    EXPECT_EQ(seen.selectedRanges(), expected);
    EXPECT_EQ(seen.hiddenRanges(), (TextRanges{TextRange(model(lineStarts[3]), 4), TextRange(model(lineStarts[2500]), 4)}));
    EXPECT_EQ(seen.temporaryAttribute(TemporaryAttribute::Background, model(lineStarts[10])), QColor(Qt::red));
    EXPECT_EQ(seen.temporaryAttribute(TemporaryAttribute::Background, model(lineStarts[12]) - 1), QColor(Qt::red));
    EXPECT_FALSE(seen.temporaryAttribute(TemporaryAttribute::Background, model(lineStarts[12])).has_value());
    // Samples both ends and the inside of a run that has well over a thousand removals within it.
    // The two checks after it make sure the run did not grow at either side.
    for (const int line : {100, 101, 2000, 2999})
        EXPECT_EQ(seen.temporaryAttribute(TemporaryAttribute::Foreground, model(lineStarts[line])), QColor(Qt::blue)) << line;
    EXPECT_FALSE(seen.temporaryAttribute(TemporaryAttribute::Foreground, model(lineStarts[3000])).has_value());
    EXPECT_FALSE(seen.temporaryAttribute(TemporaryAttribute::Foreground, model(lineStarts[100]) - 1).has_value());
}

TEST(BaseTextView, UndoAndRedoAnnounceCaretsTheyMoveWithoutASelectionStep)
{
    // A step made in another view (here one that is gone since, as when a tab moves to the other
    // pane) holds no selection of this view: undoing it here moves the caret with the text.
    Fixture f(QStringLiteral("uno\ndos\ntres"));
    {
        RecordingView gone(&f.storage, nullptr, &f.undo);
        gone.setSelectedRange(TextRange(0, 4));
        // Removes "uno" and its line feed, leaving "dos\ntres" with "tres" at 4. The view is
        // destroyed when the block ends, but the step stays in the shared history.
        gone.doCommand(QStringLiteral("deleteBackward:"));
    }
    f.view->setSelectedRange(TextRange(4, 0)); // «tres»
    std::vector<TextRange> heard;
    // Connected after the caret is set, so only what undo and redo cause is heard. The handler
    // reads the selection from the view, so the view must have updated it before emitting the
    // signal.
    QObject::connect(f.view.get(), &BaseTextView::selectionChanged, [&] { heard.push_back(f.view->selectedRange()); });
    const std::pair<const char *, TextRange> steps[] = {
        {"undo:", TextRange(8, 0)},
        {"redo:", TextRange(4, 0)},
    };
    for (const auto &[command, caret] : steps) {
        heard.clear();
        f.view->doCommand(QString::fromLatin1(command));
        // Exactly one announcement with the final caret. Undo puts four units back before the
        // caret, 4 to 8, and redo takes them out again.
        EXPECT_EQ(heard, std::vector<TextRange>{caret}) << command;
    }
}

TEST(BaseTextView, HiddenRangesTakeTheirLinesOutOfTheLayout)
{
    QString text;
    for (int i = 0; i < 10; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    Fixture f(text);
    const auto lineStart = [&](int line) { return qint64(text.indexOf(QStringLiteral("line %1").arg(line))); };
    // Lines 2 to 4 whole (line feeds included): they vanish; line 5 takes line 2's place.
    const auto before = f.view->visibleLines();
    f.view->setHiddenRanges({TextRange::fromBounds(lineStart(2), lineStart(5))});
    const auto after = f.view->visibleLines();
    // Ten line feeds make eleven lines, counting the empty last one; less the three hidden, eight
    // remain.
    EXPECT_EQ(f.view->visibleLineCount(), 8);
    ASSERT_GE(after.size(), 4u);
    EXPECT_EQ(after[2].line, 5);
    EXPECT_EQ(after[2].y, before[2].y);
    for (const auto &v : after)
        EXPECT_FALSE(v.line >= 2 && v.line <= 4);
    // Moving down from line 1 skips the hidden lines.
    f.view->setSelectedRange(TextRange(lineStart(1), 0));
    f.view->doCommand(QStringLiteral("moveDown:"));
    EXPECT_EQ(f.view->selectedRange(), TextRange(lineStart(5), 0));

    // Hidden characters inside a line take no space, and the line keeps its height.
    f.view->setHiddenRanges({TextRange(lineStart(7) + 1, 3)}); // «ine» of «line 7»
    EXPECT_EQ(f.view->visibleLineCount(), 11); // ten lines and the empty one after the last line feed
    const auto hiddenStart = f.view->caretRect(lineStart(7) + 1);
    const auto hiddenEnd = f.view->caretRect(lineStart(7) + 4);
    ASSERT_TRUE(hiddenStart && hiddenEnd);
    // The carets before and after the three hidden letters share one x, so the hidden text has no
    // width.
    EXPECT_EQ(hiddenStart->x(), hiddenEnd->x());
}

TEST(BaseTextView, PreeditIsShownButNeverStored)
{
    Fixture f(QStringLiteral("ab"));
    f.view->setSelectedRange(TextRange(1, 0));
    f.edits.clear();
    // Carries composition text only, with no formatting attributes. It has to show in the view
    // while the storage, and anything listening to it, notices nothing.
    QInputMethodEvent preedit(QStringLiteral("ka"), {});
    QApplication::sendEvent(f.view.get(), &preedit);
    EXPECT_EQ(f.view->preeditText(), QStringLiteral("ka"));
    EXPECT_EQ(f.storage.string(), QStringLiteral("ab"));
    EXPECT_TRUE(f.edits.empty());
    const auto withPreedit = f.view->caretRect(1);
    ASSERT_TRUE(withPreedit.has_value());

    // An event built this way has an empty composition string, so it ends the composition and
    // inserts the committed character in one go. The caret moves from 1 to 2, past the one
    // inserted unit.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("か"));
    QApplication::sendEvent(f.view.get(), &commit);
    EXPECT_EQ(f.storage.string(), QStringLiteral("aかb"));
    EXPECT_TRUE(f.view->preeditText().isEmpty());
    EXPECT_EQ(f.view->selectedRange(), TextRange(2, 0));
}

TEST(BaseTextView, WordMovesFollowWordBoundaries)
{
    // ICU keeps «a.b» as one word, but «a,b» is two.
    Fixture f(QStringLiteral("foo bar,baz  qux\nnext"));
    // Moving right stops at the ends of words: after "foo", "bar", "baz", "qux" and "next". The
    // comma, the double blank and the line feed are skipped along with the word that follows.
    const std::vector<qint64> right = {3, 7, 11, 16, 21};
    f.view->setSelectedRange(TextRange(0, 0));
    for (qint64 expected : right) {
        f.view->doCommand(QStringLiteral("moveWordRight:"));
        EXPECT_EQ(f.view->selectedRange().location, expected);
    }
    // Moving left stops at the beginnings instead, so the way back from 21 does not retrace the
    // same offsets.
    const std::vector<qint64> left = {17, 13, 8, 4, 0};
    for (qint64 expected : left) {
        f.view->doCommand(QStringLiteral("moveWordLeft:"));
        EXPECT_EQ(f.view->selectedRange().location, expected);
    }
    f.view->setSelectedRange(TextRange(4, 0));
    f.view->doCommand(QStringLiteral("moveWordRightAndModifySelection:"));
    EXPECT_EQ(f.view->selectedRange(), TextRange(4, 3));
    // Offset 9 is inside "baz", and the range covers the whole word without the comma before it.
    EXPECT_EQ(f.view->wordRangeAt(9), TextRange(8, 3));
}

TEST(BaseTextView, NavigationKeysMoveAndExtend)
{
    Fixture f(QStringLiteral("abc\nde\nfghij"));
    struct Step {
        const char *selector;
        TextRange expected;
    };
    // The steps form a chain, each starting from the selection the previous one left, so their
    // order matters. Going down from 3 reaches the end of "de" at 6, then 7 + 3 = 10 on the longer
    // line. Extending upwards from 10 selects (6, 4), and a plain move left collapses that to 6
    // without going one further.
    const Step steps[] = {
        {"moveToEndOfLine:", {3, 0}},
        {"moveDown:", {6, 0}},            // shorter line: to its end
        {"moveDown:", {10, 0}},           // the column comes back
        {"moveUpAndModifySelection:", {6, 4}},
        {"moveLeft:", {6, 0}},            // collapses to the start
        {"moveToBeginningOfDocumentAndModifySelection:", {0, 6}},
        {"moveToEndOfDocument:", {12, 0}},
        {"moveToBeginningOfLine:", {7, 0}},
        {"moveRight:", {8, 0}},
    };
    f.view->setSelectedRange(TextRange(0, 0));
    for (const Step &s : steps) {
        f.view->doCommand(QString::fromLatin1(s.selector));
        EXPECT_EQ(f.view->selectedRange(), s.expected) << s.selector;
    }
}

TEST(BaseTextView, MouseClicksSelectCaretsWordsAndLines)
{
    Fixture f(QStringLiteral("hello world\nsecond line"));
    const QRectF w = *f.view->caretRect(8); // inside «world»
    // One pixel right of the caret at 8 and halfway down the row, so the click is nearer to 8 than
    // to 9.
    const QPointF at(w.x() + 1, w.center().y());
    QWidget *vp = f.view->viewport();
    // Mouse events go to the viewport, in whose coordinates the points are given. A release
    // reports no buttons held, since the button is already up by then.
    auto send = [&](QEvent::Type type, Qt::KeyboardModifiers mods, const QPointF &p) {
        QMouseEvent e(type, p, vp->mapToGlobal(p), Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, mods);
        QApplication::sendEvent(vp, &e);
    };
    send(QEvent::MouseButtonPress, Qt::NoModifier, at);
    send(QEvent::MouseButtonRelease, Qt::NoModifier, at);
    EXPECT_EQ(f.view->selectedRange(), TextRange(8, 0));
    send(QEvent::MouseButtonDblClick, Qt::NoModifier, at);
    send(QEvent::MouseButtonRelease, Qt::NoModifier, at);
    EXPECT_EQ(f.view->selectedRange(), TextRange(6, 5));
    // Counts as a third click only because it comes at the same place immediately after the double
    // click, so nothing slow should be put between these events.
    send(QEvent::MouseButtonPress, Qt::NoModifier, at); // third click: the line
    send(QEvent::MouseButtonRelease, Qt::NoModifier, at);
    // Eleven characters and the line feed: selecting a line includes its end.
    EXPECT_EQ(f.view->selectedRange(), TextRange(0, 12));

    const QRectF s = *f.view->caretRect(15);
    const QPointF second(s.x() + 1, s.center().y());
    f.view->setSelectedRange(TextRange(2, 0));
    // The caret at 2 stays as the anchor and the click extends to 15 on the next line, hence a
    // length of 13.
    send(QEvent::MouseButtonPress, Qt::ShiftModifier, second);
    send(QEvent::MouseButtonRelease, Qt::ShiftModifier, second);
    EXPECT_EQ(f.view->selectedRange(), TextRange(2, 13));
}

TEST(BaseTextView, ClipboardCopiesCutsAndPastesAsNamedSteps)
{
    Fixture f(QStringLiteral("one two"));
    f.view->setSelectedRange(TextRange(0, 3));
    // Cutting goes through the application's real clipboard, so the test overwrites whatever it
    // held.
    f.view->doCommand(QStringLiteral("cut:"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("one"));
    EXPECT_EQ(f.storage.string(), QStringLiteral(" two"));
    EXPECT_EQ(f.undo.undoActionName(), QStringLiteral("Cortar"));
    // The pasted text is stored with a plain line feed. Three units go in instead of four, which
    // puts the caret at 4 + 3 = 7.
    QApplication::clipboard()->setText(QStringLiteral("x\r\ny"));
    f.view->setSelectedRange(TextRange(4, 0));
    f.view->doCommand(QStringLiteral("paste:"));
    EXPECT_EQ(f.storage.string(), QStringLiteral(" twox\ny"));
    EXPECT_EQ(f.undo.undoActionName(), QStringLiteral("Pegar"));
    EXPECT_EQ(f.view->selectedRange(), TextRange(7, 0));
}

}

namespace {

// Cached line layouts follow edits above, inside and below them: every caret lands where a
// view laid out from scratch puts it.
TEST(BaseTextView, CachedLayoutsAgreeWithAFreshLayoutAfterEdits)
{
    QString text;
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("line number %1 of the text\n").arg(i);
    Fixture f(text);
    // A few hidden letters add a gap that has to move with the edits, along with the cached lines
    // around it.
    f.view->setHiddenRanges({TextRange(40, 3)});
    QRandomGenerator rng(99);
    for (int step = 0; step < 60; ++step) {
        // Without this call before each edit there might be no cached layout for the edit to leave
        // out of date, and the comparison would prove little.
        f.view->visibleLines(); // fills the cache
        const qint64 at = rng.bounded(int(f.storage.length()) + 1);
        // About one edit in four removes up to 29 units, cut short at the end of the text; the
        // others only insert.
        const qint64 removed = std::min<qint64>(rng.bounded(4) == 0 ? rng.bounded(30) : 0, f.storage.length() - at);
        // Roughly a third of the insertions contain line feeds, so the number of lines changes and
        // those below get new indices.
        const QString inserted = rng.bounded(3) == 0 ? QStringLiteral("\nnew\n") : QStringLiteral("xy");
        if (step % 7 == 0) { // several replacements in one batch
            f.storage.beginEditing();
            f.storage.replace(TextRange(at, removed), inserted);
            // Goes in before the first replacement of the same batch, so the lines it touched
            // shift again before the view hears of either.
            f.storage.replace(TextRange(0, 0), QStringLiteral("\n"));
            f.storage.endEditing();
        } else {
            f.storage.replace(TextRange(at, removed), inserted);
        }
        // Built after the edit, so it has nothing cached from before. It gets the same size and
        // the same hidden ranges, as both affect where carets fall.
        RecordingView fresh(&f.storage, nullptr, &f.undo);
        fresh.resize(f.view->size());
        fresh.show();
        fresh.setHiddenRanges(f.view->hiddenRanges());
        // Every eleventh offset keeps the comparison quick and still visits varying columns, as
        // the stride does not match the line length.
        for (qint64 off = 0; off <= f.storage.length(); off += 11) {
            const auto a = f.view->caretRect(off);
            const auto b = fresh.caretRect(off);
            // Both views must first agree on whether the offset has a caret rectangle at all; only
            // then can the two be compared.
            ASSERT_EQ(a.has_value(), b.has_value()) << "step " << step << " offset " << off;
            if (a) {
                ASSERT_EQ(*a, *b) << "step " << step << " offset " << off;
            }
        }
    }
}

}

namespace {

// The protocol by hand, as document code uses it: ask, replace, announce, name, select.
TEST(BaseTextView, TheProtocolByHandMakesOneStepWithBothSelections)
{
    Fixture f(QStringLiteral("abc"));
    f.view->setSelectedRange(TextRange(1, 1));
    f.edits.clear();
    // Asking first also opens the batch: the replacement that follows stays unannounced until
    // didChangeText closes it.
    ASSERT_TRUE(f.view->shouldChangeText(TextRange(0, 3), QStringLiteral("xyz!")));
    f.storage.replace(TextRange(0, 3), QStringLiteral("xyz!"));
    EXPECT_TRUE(f.edits.empty()); // announced only by didChangeText
    f.view->didChangeText();
    EXPECT_EQ(f.edits.size(), 1u);
    // The name and the new selection are set after the change is closed and still belong to its
    // step: undo returns to (1, 1) from before it, and redo to the caret at 4 set here.
    f.undo.setActionName(QStringLiteral("Recargar"));
    f.view->setSelectedRange(TextRange(4, 0));
    EXPECT_EQ(f.undo.undoActionName(), QStringLiteral("Recargar"));
    f.view->undo();
    EXPECT_EQ(f.storage.string(), QStringLiteral("abc"));
    EXPECT_EQ(f.view->selectedRange(), TextRange(1, 1));
    f.view->redo();
    EXPECT_EQ(f.view->selectedRange(), TextRange(4, 0));

    // A change that is never announced closes with the event that opened it.
    ASSERT_TRUE(f.view->shouldChangeText(TextRange(0, 0), QStringLiteral("-")));
    f.storage.replace(TextRange(0, 0), QStringLiteral("-"));
    // didChangeText is left out on purpose. Letting the event loop run is what closes the batch,
    // and the change still counts as a second step of its own.
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.storage.isEditing());
    EXPECT_EQ(f.undo.undoCount(), 2);
}

}

namespace {

TEST(BaseTextView, PagesMoveTheCaretAndTheScreenTogether)
{
    QString text;
    for (int i = 0; i < 500; ++i)
        text += QStringLiteral("row %1\n").arg(i);
    Fixture f(text);
    const auto rows = qint64(f.view->visibleLines().size());
    // Makes sure the lower bound used below, rows - 3, is above zero, so that it really asks for
    // movement.
    ASSERT_GT(rows, 3);
    f.view->setSelectedRange(TextRange(0, 0));
    f.view->doCommand(QStringLiteral("pageDown:"));
    const qint64 line = f.view->lineIndex().line(f.view->selectedRange().location);
    // A page may keep a few rows of overlap, and the last visible row may be cut off, so a range
    // is accepted instead of an exact line.
    EXPECT_GE(line, rows - 3);
    EXPECT_LE(line, rows);
    EXPECT_GT(f.view->firstVisibleLine(), 0);
    f.view->doCommand(QStringLiteral("pageUpAndModifySelection:"));
    EXPECT_EQ(f.view->selectedRange().location, 0);
    EXPECT_EQ(f.view->firstVisibleLine(), 0);
    f.view->doCommand(QStringLiteral("moveToEndOfDocument:"));
    const auto vis = f.view->visibleLines();
    // Five hundred line feeds make the empty line after the last one number 500. Seeing it among
    // the visible lines proves that the view scrolled along with the caret.
    EXPECT_TRUE(std::any_of(vis.begin(), vis.end(), [](const auto &v) { return v.line == 500; }));
}

TEST(BaseTextView, WrappedLinesTakeSeveralRowsAndCaretsMoveByRow)
{
    // Three hundred characters, far more than a view 500 pixels wide can show in one row.
    const QString longLine = QStringLiteral("word ").repeated(60);
    Fixture f(longLine + QStringLiteral("\nshort"));
    f.view->setWrapsLines(true);
    const auto vis = f.view->visibleLines();
    ASSERT_GE(vis.size(), 2u);
    // A wrapped line is still one entry in visibleLines and its height covers all its rows; the
    // next entry starts where that height ends.
    EXPECT_GT(vis[0].height, 2 * f.view->lineHeight());
    EXPECT_EQ(vis[1].y, vis[0].y + vis[0].height);
    f.view->setSelectedRange(TextRange(0, 0));
    f.view->doCommand(QStringLiteral("moveDown:"));
    const qint64 secondRow = f.view->selectedRange().location;
    EXPECT_GT(secondRow, 0);
    EXPECT_LT(secondRow, longLine.size()); // still on the long line, one row down
    // With wrapping on, the end of the line means the end of the current row, so the caret stops
    // short of the 300 characters.
    f.view->doCommand(QStringLiteral("moveToEndOfLine:"));
    EXPECT_LT(f.view->selectedRange().location, longLine.size());
    f.view->setWrapsLines(false);
    EXPECT_EQ(f.view->visibleLines()[0].height, f.view->lineHeight());
}

}

namespace {

TEST(BaseTextView, DraggingBelowTheViewExtendsAndScrolls)
{
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("row %1\n").arg(i);
    Fixture f(text);
    QWidget *vp = f.view->viewport();
    auto send = [&](QEvent::Type type, const QPointF &p, Qt::MouseButtons buttons) {
        QMouseEvent e(type, p, vp->mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    };
    // The drag starts from the middle of the caret rectangle at offset 2, so 2 becomes the anchor
    // that the selection must keep.
    const QPointF start = f.view->caretRect(2)->center();
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Thirty pixels below the viewport with the button still down. This is the only move sent;
    // whatever the selection gains later has to come from the view's own timer.
    send(QEvent::MouseMove, QPointF(start.x(), vp->height() + 30), Qt::LeftButton);
    const TextRange first = f.view->selectedRange();
    EXPECT_EQ(first.location, 2);
    EXPECT_GT(first.length, 0);
    // The auto-scroll timer keeps going while the pointer stays below the view.
    QEventLoop loop;
    // Checks every 20 ms whether the view has scrolled far enough, so the loop ends as soon as it
    // can.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (f.view->firstVisibleLine() > 2)
            loop.quit();
    });
    poll.start(20);
    // An upper limit of three seconds: if the view never scrolls, the loop still ends and the
    // checks below fail instead of hanging.
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_GT(f.view->firstVisibleLine(), 2);
    EXPECT_GT(f.view->selectedRange().length, first.length);
    send(QEvent::MouseButtonRelease, QPointF(start.x(), vp->height() + 30), Qt::NoButton);
}

}

// Colour changes re-lay out only the lines they reach; every line must still show its own
// colours after changes elsewhere, after removals and across line ends.
TEST(BaseTextView, ColourChangesShowOnTheLinesTheyReach)
{
    Fixture f(QStringLiteral("WWWWWW\nWWWWWW\nWWWWWW\nWWWWWW"));
    f.view->setColors(Qt::white, Qt::black, Qt::lightGray, Qt::black);
    QFont font = f.view->font();
    font.setPixelSize(20);
    f.view->setTextFont(font);
    const auto lineStart = [](int line) { return qint64(line * 7); };
    // Which of red, blue or neither the glyphs of each line are drawn in.
    const auto inks = [&] {
        // Grabbing renders the viewport there and then, so there is no wait for a paint event, and
        // the visible lines get laid out on the way.
        const QImage image = f.view->viewport()->grab().toImage();
        QString out;
        for (const auto &v : f.view->visibleLines()) {
            if (v.line > 3)
                break;
            char ink = '-';
            for (int y = int(v.y); y < int(v.y + v.height) && y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Asks for one strong channel and two weak ones. Black letters smoothed
                    // against white give greys with similar channels, which match neither colour.
                    if (c.red() > 160 && c.green() < 90 && c.blue() < 90)
                        ink = 'r';
                    else if (c.blue() > 160 && c.red() < 90 && c.green() < 90)
                        ink = 'b';
                }
            out += QLatin1Char(ink);
        }
        return out;
    };
    EXPECT_EQ(inks(), QStringLiteral("----")); // every line laid out before the changes
    // The whole text recoloured at once, one colour (or none) a line.
    const auto recolour = [&](std::vector<std::optional<QColor>> colours) {
        // A line without a colour contributes no run. As the call covers all 27 units of the text,
        // such a line loses whatever colour it had.
        std::vector<std::pair<TextRange, QColor>> runs;
        for (int line = 0; line < int(colours.size()); ++line)
            if (colours[size_t(line)])
                runs.emplace_back(TextRange(lineStart(line), 6), *colours[size_t(line)]);
        f.view->setTemporaryAttributes(TemporaryAttribute::Foreground, TextRange(0, 27), runs);
    };

    struct Step {
        const char *what;
        std::function<void()> change;
        const char *expected;
    };
    // The steps build on one another, and each expected string has one letter per line after all
    // the changes so far. Moving, adding or dropping one step changes what the later ones should
    // show.
    const Step steps[] = {
        {"second line red",
         [&] { f.view->setTemporaryAttributes(TemporaryAttribute::Foreground, TextRange(lineStart(1), 6), {{TextRange(lineStart(1), 6), Qt::red}}); },
         "-r--"},
        {"third line blue", [&] { f.view->addTemporaryAttribute(TemporaryAttribute::Foreground, Qt::blue, TextRange(lineStart(2) + 2, 2)); }, "-rb-"},
        {"second line plain again", [&] { f.view->removeTemporaryAttribute(TemporaryAttribute::Foreground, TextRange(lineStart(1), 7)); }, "--b-"},
        {"red from the end of the first line to the start of the last",
         [&] { f.view->addTemporaryAttribute(TemporaryAttribute::Foreground, Qt::red, TextRange::fromBounds(lineStart(0) + 5, lineStart(3) + 1)); },
         "rrrr"},
        {"the range recoloured with nothing", [&] { f.view->setTemporaryAttributes(TemporaryAttribute::Foreground, TextRange(0, 27), {}); }, "----"},
        {"every line recoloured", [&] { recolour({Qt::red, Qt::blue, Qt::red, Qt::blue}); }, "rbrb"},
        {"the same colours again, but the last line's", [&] { recolour({Qt::red, Qt::blue, Qt::red, Qt::red}); }, "rbrr"},
        {"the same colours again, but the first line's", [&] { recolour({Qt::blue, Qt::blue, Qt::red, Qt::red}); }, "bbrr"},
        {"the same colours again, but the second line's gone", [&] { recolour({Qt::blue, {}, Qt::red, Qt::red}); }, "b-rr"},
        {"the same colours again, but the second and third lines' swapped", [&] { recolour({Qt::blue, Qt::red, {}, Qt::red}); }, "br-r"},
        {"the same colours, the first line in two runs", [&] {
             // Two touching runs of one colour have to look the same as a single run, so the
             // picture does not change from the step before.
             f.view->setTemporaryAttributes(TemporaryAttribute::Foreground, TextRange(0, 27),
                                            {{TextRange(0, 3), Qt::blue}, {TextRange(3, 3), Qt::blue}, {TextRange(lineStart(1), 6), Qt::red},
                                             {TextRange(lineStart(3), 6), Qt::red}});
         }, "br-r"},
        {"a recolouring of the middle lines only", [&] {
             f.view->setTemporaryAttributes(TemporaryAttribute::Foreground, TextRange(lineStart(1), 14), {{TextRange(lineStart(2), 6), Qt::blue}});
         }, "b-br"},
    };
    for (const Step &s : steps) {
        s.change();
        EXPECT_EQ(inks(), QLatin1String(s.expected)) << s.what;
    }
}

// Colours change no geometry: a recolouring repaints the rows it changed, not the screen (a
// key in a screen of long rows repainted all of them when its scan landed), and the caret's
// blink repaints the caret alone; what changed is repainted all the same.
TEST(BaseTextView, ARecolouringRepaintsTheRowsItChangedAndABlinkTheCaret)
{
    Fixture f(QStringLiteral("WWWWWW\n").repeated(8));
    // Adds up the regions of all paint events reaching the viewport. Returning false passes each
    // event on, so painting goes ahead as usual.
    struct Painted : QObject {
        QRegion region;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    } painted;
    f.view->viewport()->installEventFilter(&painted);
    // Forgets earlier regions, then runs the event loop until something is painted or the time is
    // up. An empty result means that nothing was painted in that time.
    const auto paintsUntil = [&](int ms) {
        painted.region = QRegion();
        QElapsedTimer waited;
        waited.start();
        while (painted.region.isEmpty() && waited.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return painted.region;
    };
    // Lets the first painting of the new window happen now, so that it is not taken for the effect
    // of the recolouring.
    paintsUntil(1000);
    // Gives the full width of a line's row, or an empty rectangle if the line is not visible.
    const auto row = [&](int line) {
        for (const auto &v : f.view->visibleLines())
            if (v.line == line)
                return QRect(0, int(v.y), f.view->viewport()->width(), int(v.height));
        return QRect();
    };
    f.view->setTemporaryAttributes(TemporaryAttribute::Foreground, TextRange(14, 7), {{TextRange(15, 3), Qt::red}});
    QRegion region = paintsUntil(1000);
    // One pixel is taken off the top and bottom, because row positions may be fractional and are
    // cut to whole pixels here.
    EXPECT_TRUE(region.contains(row(2).adjusted(0, 1, 0, -1))) << "the recoloured row";
    EXPECT_FALSE(region.intersects(row(0))) << "a row above";
    EXPECT_FALSE(region.intersects(row(5))) << "a row below";
    // The same colours again repaint nothing.
    f.view->setTemporaryAttributes(TemporaryAttribute::Foreground, TextRange(14, 7), {{TextRange(15, 3), Qt::red}});
    EXPECT_TRUE(paintsUntil(100).isEmpty());

    f.view->setFocus();
    f.view->setSelectedRange(TextRange(7 * 6 + 2, 0));
    // Uses up the painting caused by the focus and the caret's move, so that the next region
    // collected is that of a blink.
    paintsUntil(1000);
    const std::optional<QRectF> caret = f.view->caretRect(7 * 6 + 2);
    ASSERT_TRUE(caret);
    region = paintsUntil(3000); // the next blink
    ASSERT_FALSE(region.isEmpty()) << "the caret blinks";
    EXPECT_TRUE(region.contains(caret->toRect())) << "the caret";
    EXPECT_FALSE(region.intersects(row(2))) << "the rest of the screen";
}

// A letter carrying a hundred and twenty marks paints within its own row: the rows of the
// lines beside it keep only their own ink, as Kate clips such a stack. (The font here stacks
// marks below a letter, not above; the row's clip holds either way.)
TEST(BaseTextView, EachLinePaintsWithinItsOwnRow)
{
    const QFont font(QStringLiteral("DejaVu Math TeX Gyre"), 12);
    // One base letter, 120 combining marks that attach to it, and a final "x" that closes the
    // stack.
    const QString tower = QStringLiteral("e") + QString(120, QChar(0x0316)) + QStringLiteral("x");
    {
        // Drawn alone, the marks reach far below the letter's row.
        QImage alone(100, 400, QImage::Format_RGB32);
        alone.fill(Qt::white);
        QPainter painter(&alone);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(2, 20), tower);
        painter.end();
        bool farBelow = false;
        const int row = QFontMetrics(font).height();
        // Looks between three and five rows below the baseline at 20, where ordinary text would
        // leave no ink.
        for (int y = 20 + 3 * row; y < 20 + 5 * row; ++y)
            for (int x = 0; x < alone.width(); ++x)
                farBelow = farBelow || alone.pixelColor(x, y).lightness() < 160;
        // If the font did not stack the marks, the rows below would be empty anyway and the rest
        // of the test would pass without checking anything, so it stops here.
        ASSERT_TRUE(farBelow) << "the font does not stack the marks";
    }
    struct Case {
        const char *what;
        QString text;
        int towerLine;
    };
    // Both texts hold nine line feeds and so ten lines, numbered 0 to 9. The second has empty
    // lines above the marks too, so ink straying in either direction is noticed.
    const Case cases[] = {
        {"nine empty lines under the marks", tower + QString(9, QLatin1Char('\n')), 0},
        {"lines above and below the marks", QStringLiteral("\n\n") + tower + QString(7, QLatin1Char('\n')), 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(c.text);
        f.view->setColors(Qt::white, Qt::black, Qt::lightGray, Qt::black);
        f.view->setTextFont(font);
        // The caret is drawn in ink as well. On an empty line it would be counted as spilled
        // marks, so it is kept on the one line that is skipped.
        f.view->setSelectedRange(TextRange(c.text.indexOf(QLatin1Char('e')), 0)); // the caret on the marks' line
        f.view->clearFocus();
        const QImage image = f.view->viewport()->grab().toImage();
        int inkedRows = 0;
        for (const auto &v : f.view->visibleLines()) {
            if (v.line == c.towerLine || v.line > 9)
                continue;
            // An empty line's row: nothing but the background.
            for (int y = int(v.y) + 1; y < int(v.y + v.height) - 1 && y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y).lightness() < 160) {
                        ++inkedRows;
                        // Moves y to the bottom of the row so that the outer loop ends too. A line
                        // is therefore counted once at most, however much ink it holds.
                        y = int(v.y + v.height);
                        break;
                    }
        }
        EXPECT_EQ(inkedRows, 0);
    }
}
