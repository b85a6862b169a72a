/*
 * Drives the find bar and the go-to-line field with key presses and clicks, and checks what they
 * show and what they change in the controller, the workspace and the editor. Typing and toggles
 * write to the controller, and a value set on the controller must show in the bar, so the tests go
 * both ways. A find bar test opens its document first, then calls showBar(), which places the
 * active editor beside the bar, and only then types.
 */
#include "FindFixture.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "Tools/FindController.h"
#include "Views/Search/FindBar.h"
#include "Views/Search/GoToLineView.h"
#include "Views/Shared/ElidedLabel.h"

namespace {

using namespace FindTesting;

class FindBarTest : public SearchTest
{
protected:
    FindBarTest() : find(*ws, store) {}
    ~FindBarTest() override
    {
        // showBar() made the window the parent of the editor's widget, and a QWidget deletes its
        // children. The widget is taken out first, or it would go with the window while the
        // workspace still has the editor.
        if (ws->activeEditor())
            ws->activeEditor()->widget()->setParent(nullptr);
        window.reset();
    }

    // The bar in a window beside the active editor, as the pane shows them.
    FindBar &showBar()
    {
        // A second call destroys the former window together with its bar, so pointers taken from
        // that bar no longer hold.
        window = std::make_unique<QWidget>();
        window->resize(900, 400);
        bar = new FindBar(find, model, *ws, QStringLiteral("Mayús+Ctrl+G"), QStringLiteral("Ctrl+G"), window.get());
        bar->setGeometry(0, 0, 900, 70);
        if (ws->activeEditor()) {
            ws->activeEditor()->widget()->setParent(window.get());
            ws->activeEditor()->widget()->setGeometry(0, 80, 900, 300);
        }
        // The live search does nothing while the find bar is marked hidden, so this comes before
        // any typing.
        ws->setFindVisible(true);
        window->show();
        // A widget has the focus only in the active window, which the focus checks depend on.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        TestSupport::flushEvents();
        return *bar;
    }
    // Typed into the search field, then the live search run at once.
    void type(const QString &text)
    {
        // Key clicks add to what the field already holds, so a test that types again clears it
        // first. Firing the pending work spares the wait for its delay.
        QTest::keyClicks(bar->findField(), text);
        find.liveWork().fire();
    }
    QString action(QMenu *menu, int i) const { return menu->actions().at(i)->text(); }

    FindController find;
    std::unique_ptr<QWidget> window;
    FindBar *bar = nullptr;
};

TEST_F(FindBarTest, CounterFollowsTheLiveSearch)
{
    struct Case {
        const char16_t *typed;
        bool regex;
        const char16_t *text;
        bool red;
    };
    // The twelve x lie at offsets 0, 2, 4 and so on. With the caret at 4 the match there is the
    // third, hence "3 de 12". An empty query finds nothing either, but is not an error.
    const Case cases[] = {
        {u"", false, u"", false},
        {u"zz", false, u"Sin resultados", true},
        {u"x", false, u"3 de 12", false}, // the first match at or after the caret
        {u"(", true, u"Expresión regular no válida", true},
    };
    open(QStringLiteral("x x x x x x x x x x x x"));
    showBar();
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        // Set again for each case, because a live search that finds something moves the selection.
        editor().setSelectedRange(TextRange(4, 0));
        find.setUseRegex(c.regex);
        bar->findField()->clear();
        find.setQuery({});
        type(QString::fromUtf16(c.typed));
        EXPECT_EQ(bar->counter()->text(), QString::fromUtf16(c.text));
        EXPECT_EQ(FindBar::counterIsError(find), c.red);
    }
    // Counted without a current match.
    find.setUseRegex(false);
    find.setQuery(QStringLiteral("x"));
    find.updateCount(std::nullopt);
    EXPECT_EQ(bar->counter()->text(), QStringLiteral("12 resultados"));
}

// The live search stops at its limit: the counter says there are more rather than giving the
// limit as the count, until a find counts them all; exactly the limit is a count.
TEST_F(FindBarTest, ACountThatStoppedAtItsLimitSaysSo)
{
    const int limit = FindController::maxHighlights;
    const struct {
        int matches;
        QString live, found;
    } cases[] = {
        {limit + 1, QStringLiteral("1 de más de 20000"), QStringLiteral("2 de 20001")},
        {limit, QStringLiteral("1 de 20000"), QStringLiteral("2 de 20000")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.matches);
        ws->closeAll();
        // One match for each copy of "x ", so the two cases lie one past the limit and exactly on
        // it.
        open(QString(QStringLiteral("x ")).repeated(c.matches));
        showBar();
        editor().setSelectedRange(TextRange(0, 0));
        bar->findField()->clear();
        find.setQuery({});
        type(QStringLiteral("x"));
        EXPECT_EQ(bar->counter()->text(), c.live);
        // The live search selected match 1, so this find lands on 2. It also counts past the
        // limit, which turns "1 de más de 20000" into "2 de 20001".
        ASSERT_TRUE(find.find(true, false));
        EXPECT_EQ(bar->counter()->text(), c.found);
    }
}

// However narrow the pane, the counter's text stays within its own room, left of the arrows
// (a widget with a minimum size was laid out wider than its slot, over them); a count keeps
// its room while the row's least widths fit.
TEST_F(FindBarTest, TheCounterNeverRunsUnderTheArrows)
{
    open(QString(QStringLiteral("x ")).repeated(12000));
    showBar();
    editor().setSelectedRange(TextRange(0, 0));
    type(QStringLiteral("x"));
    ASSERT_EQ(bar->counter()->text(), QStringLiteral("1 de 12000"));
    QToolButton *previous = nullptr;
    for (QToolButton *button : bar->findChildren<QToolButton *>())
        if (button->toolTip().startsWith(QStringLiteral("Anterior")))
            previous = button;
    ASSERT_TRUE(previous);

    const struct {
        int width;
        bool regexError;
        bool whole; // the text shown uncut
    } cases[] = {{900, false, true}, {560, false, true}, {420, false, false}, {300, false, false},
                 {900, true, true},  {420, true, false}, {300, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        find.setUseRegex(c.regexError);
        bar->findField()->clear();
        find.setQuery({});
        type(c.regexError ? QStringLiteral("(") : QStringLiteral("x"));
        bar->setGeometry(0, 0, c.width, 70);
        // Lays the row out now; otherwise the geometries read below could still be those of the
        // width before.
        bar->layout()->activate();
        const QRect counter = bar->counter()->geometry();
        // QRect::right() is the last column inside the rectangle, so a strict comparison means
        // that the two share no column.
        EXPECT_LT(counter.right(), previous->geometry().left());
        const int shown = QFontMetrics(bar->counter()->font()).horizontalAdvance(bar->counter()->shownText());
        EXPECT_LE(shown, counter.width()) << bar->counter()->shownText().toStdString();
        // A false value asks nothing here: the text may be cut, but need not be.
        if (c.whole) {
            EXPECT_EQ(bar->counter()->shownText(), bar->counter()->text());
        }
    }
}

TEST_F(FindBarTest, ReturnFindsShiftReturnGoesBackEscapeCloses)
{
    auto doc = open(QStringLiteral("ab ab ab"));
    showBar();
    type(QStringLiteral("ab"));
    EXPECT_EQ(doc->searchHighlights().size(), 3);

    EXPECT_EQ(editor().selectedRange(), TextRange(0, 2)); // the live search selects the first

    QTest::keyClick(bar->findField(), Qt::Key_Return);
    EXPECT_EQ(editor().selectedRange(), TextRange(3, 2));
    QTest::keyClick(bar->findField(), Qt::Key_Enter);
    EXPECT_EQ(editor().selectedRange(), TextRange(6, 2));
    QTest::keyClick(bar->findField(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(editor().selectedRange(), TextRange(3, 2));

    // Taken beforehand, since the editor may have been focused already; closing must add exactly
    // one.
    const int focused = editor().focused;
    QTest::keyClick(bar->toggles().front(), Qt::Key_Escape); // anywhere in the bar
    EXPECT_FALSE(ws->findVisible());
    EXPECT_TRUE(doc->searchHighlights().isEmpty());
    EXPECT_EQ(editor().focused, focused + 1);
}

TEST_F(FindBarTest, ReturnInTheReplacementReplacesAndMovesOn)
{
    open(QStringLiteral("one two one"));
    ws->setReplaceVisible(true);
    showBar();
    type(QStringLiteral("one"));
    QTest::keyClicks(bar->replaceField(), QStringLiteral("1"));
    EXPECT_EQ(find.replacement(), QStringLiteral("1"));
    QTest::keyClick(bar->replaceField(), Qt::Key_Return);
    EXPECT_EQ(editor().textStorage()->string(), QStringLiteral("1 two one"));
    // The second "one" began at 8; replacing the first with "1" took away two characters, so it is
    // now selected at 6.
    EXPECT_EQ(editor().selectedRange(), TextRange(6, 3));
}

TEST_F(FindBarTest, ControlsFollowTheOptions)
{
    open(QStringLiteral("text"));
    showBar();
    QToolButton *extended = bar->extendedToggle();
    extended->click();
    EXPECT_TRUE(find.extended());
    EXPECT_EQ(bar->replaceField()->placeholderText(), QStringLiteral("Reemplazar"));

    find.setUseRegex(true);
    // An expression has escapes of its own, so the extended option is out of use while it is on,
    // and comes back with its old value afterwards.
    EXPECT_FALSE(extended->isEnabled());
    EXPECT_TRUE(extended->isChecked()); // its value stays meanwhile
    EXPECT_EQ(bar->replaceField()->placeholderText(), QStringLiteral("Reemplazar  ($1, $2… para grupos)"));
    find.setUseRegex(false);
    EXPECT_TRUE(extended->isEnabled());

    // Toggles write the model and follow it.
    bar->toggles().at(0)->click();
    EXPECT_TRUE(find.caseSensitive());
    find.setWholeWord(true);
    EXPECT_TRUE(bar->toggles().at(1)->isChecked());

    // The replace row follows the workspace.
    EXPECT_FALSE(bar->replaceRow()->isVisible());
    // isVisible() also needs every ancestor to be shown, which showBar() has seen to.
    ws->setReplaceVisible(true);
    EXPECT_TRUE(bar->replaceRow()->isVisible());

    // Help texts quote the shortcuts given.
    const auto tips = [&] {
        QStringList out;
        for (auto *b : bar->findChildren<QToolButton *>())
            out << b->toolTip();
        return out;
    }();
    EXPECT_TRUE(tips.contains(QStringLiteral("Anterior (Mayús+Ctrl+G)")));
    EXPECT_TRUE(tips.contains(QStringLiteral("Siguiente (Ctrl+G)")));
    EXPECT_TRUE(tips.contains(QStringLiteral("Cerrar (Esc)")));
}

TEST_F(FindBarTest, HistoryMenuListsTheTwentyNewest)
{
    open(QStringLiteral("text"));
    showBar();
    EXPECT_FALSE(bar->historyButton()->isVisibleTo(bar));
    for (int i = 1; i <= 25; ++i) {
        find.setQuery(QStringLiteral("q&%1").arg(i));
        find.rememberQuery();
    }
    EXPECT_TRUE(bar->historyButton()->isVisibleTo(bar));
    // Emitted by hand, which has the menu list its entries without opening a popup.
    Q_EMIT bar->historyMenu()->aboutToShow();
    ASSERT_EQ(bar->historyMenu()->actions().size(), FindBar::historyItems);
    EXPECT_EQ(action(bar->historyMenu(), 0), QStringLiteral("q&&25")); // shown as written
    // Entry 0 is query 25, so entry 19, the last of the twenty, is query 6. The ampersand is
    // doubled because a single one in a menu text marks a shortcut letter.
    EXPECT_EQ(action(bar->historyMenu(), 19), QStringLiteral("q&&6"));
    bar->historyMenu()->actions().at(1)->trigger();
    // The query comes back with its single ampersand, not with the doubled one of the menu text.
    EXPECT_EQ(find.query(), QStringLiteral("q&24"));
    EXPECT_EQ(bar->findField()->text(), QStringLiteral("q&24"));
}

TEST_F(FindBarTest, FindInFilesFromTheMenuSearchesTheProject)
{
    write("a.txt", "foo");
    ws->setProjectFolders({root});
    open(QStringLiteral("text"));
    showBar();
    type(QStringLiteral("foo"));
    QAction *item = nullptr;
    for (QAction *a : bar->moreMenu()->actions())
        if (a->text() == QStringLiteral("Buscar en archivos…"))
            item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(model.query(), QStringLiteral("foo"));
    EXPECT_EQ(ws->sidebarMode(), SidebarMode::search);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return model.results().size() == 1; }));
}

TEST_F(FindBarTest, TheFocusNotificationPutsTheFocusInTheField)
{
    open(QStringLiteral("text"));
    showBar();
    // Moves the focus away first, so that finding it in the field afterwards proves the
    // notification did it.
    ws->activeEditor()->widget()->setFocus();
    ASSERT_FALSE(bar->findField()->hasFocus());
    NotificationCenter::shared().post(Notifications::focusFindField);
    EXPECT_TRUE(bar->findField()->hasFocus());
}

// ---- Go to line

TEST(GoToLineTarget, ReadsLinesMovesAndColumns)
{
    using T = GoToLineView::Target;
    const qint64 max = std::numeric_limits<qint64>::max();
    const struct {
        const char *text;
        std::optional<T> target;
    } cases[] = {
        {"10", T{10, 1}},   {"10:5", T{10, 5}}, {"+10", T{50, 1}},  {"-45", T{-5, 1}}, {"500", T{500, 1}},
        {"abc", T{40, 1}},  {":7", T{7, 1}},    {"7:", T{7, 1}},    {"7:x", T{7, 1}},  {" 12 ", T{12, 1}},
        {"12 : 5", T{40, 1}}, {"\t3:4:9", T{3, 4}}, {"", std::nullopt}, {" : ", std::nullopt},
        {"+9223372036854775807", T{max, 1}}, {"99999999999999999999", T{40, 1}}, {"1e3", T{40, 1}},
        {"+", T{40, 1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GoToLineView::target(QString::fromUtf8(c.text), 40), c.target) << c.text;
}

TEST_F(FindBarTest, GoToLineMovesTheEditorAndCloses)
{
    QString text;
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("line %1\n").arg(i + 1);
    text.chop(1);
    open(text);
    ws->setShowGoToLine(true);
    GoToLineView view(*ws);
    EXPECT_EQ(view.field()->placeholderText(), QStringLiteral("Línea (1–100), o línea:columna"));
    EXPECT_TRUE(view.hint()->text().startsWith(QStringLiteral("Actual: línea 1. Usá +10")));

    const struct {
        const char *typed;
        std::pair<qint64, qint64> to; // 0-based, before the editor clamps
    } cases[] = {{"10:5", {9, 4}}, {"500", {499, 0}}, {"0:0", {0, 0}}, {"-3", {0, 0}}};
    for (const auto &c : cases) {
        editor().wentTo.clear();
        // Going to a line closes the field, so each case shows it again.
        ws->setShowGoToLine(true);
        view.field()->setText(QString::fromUtf8(c.typed));
        QTest::keyClick(view.field(), Qt::Key_Return);
        // Stops the test here when nothing was recorded, as front() of an empty vector is
        // undefined.
        ASSERT_EQ(editor().wentTo.size(), 1u) << c.typed;
        EXPECT_EQ(editor().wentTo.front(), c.to) << c.typed;
        EXPECT_FALSE(ws->showGoToLine());
    }

    // Nothing typed just closes; Escape closes and focuses the editor.
    editor().wentTo.clear();
    ws->setShowGoToLine(true);
    view.field()->clear();
    view.go();
    EXPECT_TRUE(editor().wentTo.empty());
    EXPECT_FALSE(ws->showGoToLine());
    ws->setShowGoToLine(true);
    const int focused = editor().focused;
    QTest::keyClick(view.field(), Qt::Key_Escape);
    EXPECT_FALSE(ws->showGoToLine());
    EXPECT_EQ(editor().focused, focused + 1);
}

}
