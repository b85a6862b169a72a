/*
 * Opens side-by-side comparisons of two texts and checks what they show: titles, counts,
 * scrolling, selection, screen reader items and alerts. Tests that go through the controller hand
 * it two texts or a document in front, then wait for a window, because the rows are computed after
 * the command returns. Tests of the view alone build a model, give it rows computed on the spot
 * and show the view with no controller. From there they use the model to move between blocks of
 * changes and the list to measure, drag and read rows. Pixel positions are derived from the list's
 * own row height and font, so the checks hold whatever font the machine has.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <limits>

#include <sys/stat.h>

#include "Platform/Beep.h"
#include "Platform/SafeFile.h"
#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteSite.h"
#include "Tools/CompareModel.h"
#include "Views/Compare/CompareController.h"
#include "Views/Compare/CompareView.h"
#include "Views/Compare/DiffListAccessible.h"
#include "Views/Compare/DiffRowView.h"
#include "Workspace/WindowServices.h"
#include "Git/GitServices.h"
#include "Workspace/WorkspaceFixture.h"
#include "support/MemoryFileSystem.h"
#include "support/TestEnvironment.h"

namespace {

using TestSupport::waitUntil;

// Adds a compare controller to the workspace fixture, working on the fixture's own workspace and
// preferences, with helpers to wait for a window, to put a document with a saved copy in front,
// and to show a view without a controller.
class CompareWindows : public WorkspaceTesting::WorkspaceFixture
{
protected:
    CompareWindows() : controller(*ws, prefs) {}
    ~CompareWindows() override
    {
        // A closed window is deleted a little later, not inside close(), so the events are flushed
        // here, while the controller, the workspace and the preferences still exist.
        for (QWidget *w : controller.windows())
            w->close();
        TestSupport::flushEvents();
    }

    // The newest window's view, once `count` windows are open.
    CompareView *awaitWindow(size_t count = 1)
    {
        // The count is of all the windows open at once, not of new ones: a test that opens a
        // second window without closing the first must ask for 2. If the count is not reached in
        // time the result is null, so callers check it before using the view.
        if (!waitUntil([&] { return controller.windows().size() == count; }))
            return nullptr;
        return controller.windows().back()->findChild<CompareView *>();
    }

    // A local document in front, with a file of `saved` bytes behind it.
    std::shared_ptr<EditorDocument> withFile(const QString &name, const QByteArray &saved, const QString &text,
                                             std::optional<TextEncodingOption> encoding = std::nullopt)
    {
        // The saved bytes and the editor's text are given apart, so a test can make them differ,
        // or agree only once the bytes are decoded with the right encoding and line endings. The
        // file is closed before the document is added, so the bytes have left QFile's buffer when
        // a comparison reads them.
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(saved);
        file.close();
        auto doc = std::make_shared<EditorDocument>(text, DocOrigin::local(path), Languages::plain(), encoding,
                                                    std::nullopt, [](std::function<void()>) {});
        // The document must be the one in front, since compareWithSaved takes no argument and
        // works on the active document.
        ws->add(doc, nullptr, true);
        return doc;
    }

    // A view of the two texts' rows, shown at the window's size.
    std::unique_ptr<CompareView> shownView(const QString &left, const QString &right)
    {
        // The rows are computed here and set before the view is built, so the view has them from
        // the start and the caller has no worker to wait for.
        auto *model = new CompareModel(left, QStringLiteral("L"), TextSnapshot(right), QStringLiteral("R"));
        model->setRows(LineDiff::rows(left, right, false));
        auto view = std::make_unique<CompareView>(model, prefs);
        // The size that the controller gives its windows, as the first test checks.
        view->resize(1100, 700);
        view->show();
        return view;
    }

    // Declared in the derived class, so it is destroyed before the workspace and preferences of
    // the base that it was built on.
    CompareController controller;
};

}

TEST_F(CompareWindows, AWindowOpensWhenItsRowsArriveWithTitleCountsAndFocus)
{
    QString left, right;
    for (int i = 0; i < 300; ++i) {
        left += QStringLiteral("line %1\n").arg(i);
        right += i == 250 ? QStringLiteral("changed\n") : QStringLiteral("line %1\n").arg(i);
    }
    // The left text ends with a line feed, so it has an empty line at row 300. Against "extra"
    // that row counts as modified, not added, which with row 250 gives the 0, 0 and 2 of the
    // counts below.
    right += QStringLiteral("extra");
    controller.compare(left, QStringLiteral("a.txt"), right, QStringLiteral("b.txt"));
    EXPECT_TRUE(controller.windows().empty()); // the caller returns before any row is computed
    CompareView *view = awaitWindow();
    ASSERT_NE(view, nullptr);
    QWidget *window = controller.windows().front();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Comparar: a.txt ↔ b.txt"));
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->size(), QSize(1100, 700));
    EXPECT_EQ(view->minimumSize(), QSize(700, 400));
    EXPECT_EQ(view->countsText(), QStringLiteral("0 añadidas, 0 eliminadas, 2 modificadas"));
    EXPECT_FALSE(view->showsEmptyState());
    EXPECT_FALSE(view->showsCoarseNote());

    // The first block gets the focus on the next turn, and its row is centred.
    ASSERT_TRUE(waitUntil([&] { return view->model().focusRow() == 250; }));
    DiffList &list = view->list();
    const int rowHeight = list.rowView().rowHeight();
    // The scroll value that centres row 250: its top less half of the height the row leaves free,
    // kept within the bar's range. With rows of 20 pixels and a viewport of 620, it is 5000 - 300
    // = 4700, which puts the row 300 pixels down.
    const int expected = std::clamp(250 * rowHeight - (list.viewport()->height() - rowHeight) / 2, 0,
                                    list.verticalScrollBar()->maximum());
    // The focus row is set before the list has scrolled to it, so the bar's value is waited for as
    // well.
    EXPECT_TRUE(waitUntil([&] { return list.verticalScrollBar()->value() == expected; }))
        << list.verticalScrollBar()->value() << " vs " << expected;
    view->model().next(true); // the second block (the last changed line) is row 300
    EXPECT_EQ(view->model().focusRow(), 300);
}

TEST_F(CompareWindows, EveryRowIsInPlaceWhenTheRowsArriveAndNavigationCentresTheBlocks)
{
    // More rows than a list lays out in one turn: all are placed when the window opens, and
    // each block, however far down, is centred and shows its own lines.
    const int lines = 120'000;
    // One block at the top, one in the middle and one near the end, so that a row placed by an
    // estimated height would show as an error that grows with the distance.
    const std::vector<int> changed = {10, 60'000, 119'500};
    QString left, right;
    for (int i = 0; i < lines; ++i) {
        const QString line = QStringLiteral("line %1\n").arg(i);
        left += line;
        right += std::count(changed.begin(), changed.end(), i) ? QStringLiteral("changed %1\n").arg(i) : line;
    }
    controller.compare(left, QStringLiteral("a"), right, QStringLiteral("b"));
    CompareView *view = awaitWindow();
    ASSERT_NE(view, nullptr);
    DiffList &list = view->list();
    const int rowHeight = list.rowView().rowHeight();
    QScrollBar *bar = list.verticalScrollBar();
    EXPECT_EQ(list.rowCount(), view->model().rows().size());
    // The full range is there as soon as the window is, in pixels: the height of all the rows less
    // what the viewport shows. A list that placed its rows in batches would still have a shorter
    // range here.
    EXPECT_EQ(bar->maximum(), (list.rowCount() * rowHeight) - list.viewport()->height());
    ASSERT_TRUE(waitUntil([&] { return view->model().focusRow() == changed[0]; }));

    // The focus starts on the first block, so these steps also cross both ends: forward from row
    // 119500 wraps to row 10, and back from row 10 wraps to row 119500.
    const struct {
        bool forward;
        int row;
    } steps[] = {{true, changed[1]}, {true, changed[2]}, {true, changed[0]}, {false, changed[2]}, {false, changed[1]}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.row);
        view->model().next(step.forward);
        ASSERT_EQ(view->model().focusRow(), step.row);
        const int expected = std::clamp(step.row * rowHeight - (list.viewport()->height() - rowHeight) / 2, 0, bar->maximum());
        ASSERT_TRUE(waitUntil([&] { return bar->value() == expected; })) << bar->value() << " vs " << expected;
        const QRect rect = list.rowRect(step.row);
        // Row 10 is too near the top to be centred: with rows of 20 pixels and a viewport of 620,
        // 200 - 300 is below zero and is clamped to 0. Only a row that really scrolled is expected
        // in the middle, give or take a row for the integer division.
        if (expected > 0) {
            EXPECT_NEAR(rect.center().y(), list.viewport()->height() / 2, rowHeight);
        }
        // What is under the pointer there is that row: a drag across its right side takes its line.
        const QRect side = DiffRowView::sideRect(rect, true);
        // The press falls on the start of the text and the release near the side's right edge,
        // past the end of so short a line, so the selection is the whole line and names the row
        // that was hit.
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, QPoint(list.rowView().textLeft(side), rect.center().y()));
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, QPoint(side.right() - 1, rect.center().y()));
        EXPECT_EQ(list.selectedText(), QStringLiteral("changed %1").arg(step.row));
    }
}

TEST_F(CompareWindows, EmptyAndIdenticalTextsShowTheEmptyStateWithoutRowsToReach)
{
    // Two empty texts count as identical. An empty text against "uno" does not: it still has a
    // block of changes for the navigation to land on.
    const struct {
        const char *left;
        const char *right;
        bool identical;
    } cases[] = {{"", "", true}, {"uno\ndos\n", "uno\ndos\n", true}, {"", "uno", false}};
    size_t windows = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.right);
        controller.compare(QString::fromUtf8(c.left), QStringLiteral("L"), QString::fromUtf8(c.right), QStringLiteral("R"));
        // The earlier windows stay open through the loop, so the number to wait for grows by one
        // with each case.
        CompareView *view = awaitWindow(++windows);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->showsEmptyState(), c.identical);
        DiffList &list = view->list();
        EXPECT_EQ(list.rowCount(), view->model().rows().size());
        view->model().next(true);
        EXPECT_EQ(view->model().focusRow().has_value(), !c.identical);
        // Lets a scroll asked for by next() happen before the bar is read; otherwise a late one
        // would go unseen.
        TestSupport::flushEvents();
        EXPECT_EQ(list.verticalScrollBar()->value(), 0);
    }
}

TEST_F(CompareWindows, KeysScrollTheRowsLikeAScrollView)
{
    QString left, right;
    for (int i = 0; i < 1000; ++i) {
        left += QStringLiteral("line %1\n").arg(i);
        right += QStringLiteral("other %1\n").arg(i);
    }
    const std::unique_ptr<CompareView> view = shownView(left, right);
    DiffList &list = view->list();
    QScrollBar *bar = list.verticalScrollBar();
    const int rowHeight = list.rowView().rowHeight(), page = list.viewport()->height();
    // Each value builds on the keys before it, so the order of the table matters. With rows of 20
    // pixels and a page of 600: Down gives 20, Page Down 620, Up 600, End the maximum, Page Up 600
    // less than that, and Home 0.
    const struct {
        Qt::Key key;
        int value;
    } keys[] = {{Qt::Key_Down, rowHeight},           {Qt::Key_PageDown, rowHeight + page}, {Qt::Key_Up, page},
                {Qt::Key_End, bar->maximum()},       {Qt::Key_PageUp, bar->maximum() - page},
                {Qt::Key_Home, 0}};
    for (const auto &k : keys) {
        QTest::keyClick(&list, k.key);
        EXPECT_EQ(bar->value(), k.value) << k.key;
    }
}

TEST_F(CompareWindows, RowsTallerThanTheScrollBarCountsScrollByRows)
{
    // At a large font, half a million rows pass the pixels a scroll bar can count: it counts
    // rows instead, and the last row is still reached.
    const int lines = 500'000;
    QString left, right;
    left.reserve(2 * lines);
    for (int i = 0; i < lines; ++i)
        left += QStringLiteral("x\n");
    right = left + QStringLiteral("y");
    const std::unique_ptr<CompareView> view = shownView(left, right);
    DiffList &list = view->list();
    list.setFontSize(4000);
    const int rowHeight = list.rowView().rowHeight();
    // The left text ends with a line feed, so there are 500,001 rows, and a row height of 4,295
    // pixels is enough to pass the 2,147,483,647 an int holds. The product is taken in 64 bits
    // because it would overflow an int, and the assertion makes sure the font chosen really leads
    // to that case.
    ASSERT_GT(qint64(list.rowCount()) * rowHeight, qint64(std::numeric_limits<int>::max()));
    QScrollBar *bar = list.verticalScrollBar();
    // A step of 1 tells that the bar counts rows; while it counts pixels, the step is the height
    // of a row, as checked at the end.
    EXPECT_EQ(bar->singleStep(), 1);
    QTest::keyClick(&list, Qt::Key_End);
    const QRect last = list.rowRect(list.rowCount() - 1);
    // When the bar counts rows the last one need not sit flush with the bottom edge, so its bottom
    // may stop up to a row short of it, and its top may be no lower than the edge.
    EXPECT_GE(last.bottom(), list.viewport()->height() - rowHeight);
    EXPECT_LE(last.top(), list.viewport()->height());
    QTest::keyClick(&list, Qt::Key_Home);
    EXPECT_EQ(list.rowRect(0).top(), 0);
    list.setFontSize(13); // back to pixels, the same rows on screen
    EXPECT_EQ(bar->singleStep(), list.rowView().rowHeight());
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->maximum(), list.rowCount() * list.rowView().rowHeight() - list.viewport()->height());
}

namespace {

// Two texts whose rows are: 0 same, 1 changed (both lines starting with a tab), 2 removed, then
// `filler` same rows, one added row and the empty line after the last line feed.
std::pair<QString, QString> rowsOfEveryKind(int filler)
{
    // The shared lines keep both sides aligned between the changes at the top and the added line.
    // The total is filler + 5 rows: three at the top, the filler, the added line and the empty
    // one, so the added line is row filler + 3.
    QString common;
    for (int i = 0; i < filler; ++i)
        common += QStringLiteral("línea %1\n").arg(i);
    return {QStringLiteral("uno\n\tdos\nsolo izquierda\n") + common,
            QStringLiteral("uno\n\tDOS\n") + common + QStringLiteral("nueva al final\n")};
}

// The accessibility events of one object, caught instead of going to Qt while alive.
class AccessibilityEvents
{
public:
    struct Event {
        QAccessible::Event type;
        int child;
        friend bool operator==(const Event &, const Event &) = default;
    };

    // Use one at a time: the callback captures nothing and works through static members, so a
    // second object alive would take over the first one's source and list. Events from other
    // objects are dropped, and so are those caught by an earlier instance.
    explicit AccessibilityEvents(QObject *from)
    {
        from_ = from;
        seen_.clear();
        DiffListAccessible::setEventSink([](QAccessibleEvent *event) {
            if (event->object() == from_)
                seen_.push_back({event->type(), event->child()});
        });
    }
    ~AccessibilityEvents() { DiffListAccessible::setEventSink(nullptr); }
    // The events since the last call.
    std::vector<Event> take() { return std::exchange(seen_, {}); }

private:
    static inline QObject *from_ = nullptr;
    static inline std::vector<Event> seen_;
};

}

TEST_F(CompareWindows, ScreenReadersReadTheRowsAsItemsMadeWhenAskedFor)
{
    // Enough rows that making an accessible item for each up front would be costly; the items are
    // made when asked for and only the newest are kept.
    const int filler = 100'000;
    const auto [left, right] = rowsOfEveryKind(filler);
    const std::unique_ptr<CompareView> view = shownView(left, right);
    DiffList &list = view->list();
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->role(), QAccessible::List);
    ASSERT_EQ(rows->childCount(), filler + 5);

    const int added = filler + 3;
    // A name is the line number and the line as shown, for each side that has one, with a dash
    // between. A tab is shown as four spaces, which after the separating space makes five between
    // "2" and "dos". The added line is number 100003 on the right: two lines at the top, 100,000
    // of filler, then itself.
    const struct {
        int row;
        const char *name;
        const char *description;
    } cases[] = {
        {0, "1 uno — 1 uno", ""},
        {1, "2     dos — 2     DOS", "Línea modificada"},
        {2, "3 solo izquierda", "Línea eliminada"},
        {3, "4 línea 0 — 3 línea 0", ""},
        {added, "100003 nueva al final", "Línea añadida"},
        {added + 1, "100004 — 100004", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        QAccessibleInterface *item = rows->child(c.row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(item->text(QAccessible::Description), QString::fromUtf8(c.description));
        EXPECT_EQ(rows->indexOfChild(item), c.row);
        EXPECT_EQ(item->parent(), rows);
        // The first four rows are at the top of the unscrolled list, while the added row and the
        // one after it lie 100,000 rows below the viewport.
        EXPECT_EQ(item->state().offscreen, c.row >= added);
        EXPECT_EQ(rows->child(c.row), item); // asked again: the same item
    }
    EXPECT_EQ(rows->child(-1), nullptr);
    EXPECT_EQ(rows->child(filler + 5), nullptr);

    // The row under a point of the screen, and the row in focus as the selected item.
    const QRect second = list.rowRect(1);
    // Accessibility works in screen coordinates, both for the point asked about and for the
    // rectangle given back, so the viewport's positions are mapped before comparing.
    const QPoint point = list.viewport()->mapToGlobal(second.center());
    EXPECT_EQ(rows->indexOfChild(rows->childAt(point.x(), point.y())), 1);
    EXPECT_EQ(rows->child(1)->rect(), QRect(list.viewport()->mapToGlobal(second.topLeft()), second.size()));
    view->model().next(true);
    EXPECT_TRUE(rows->child(1)->state().selected);
    EXPECT_FALSE(rows->child(0)->state().selected);

    // Only the newest items live: the oldest have gone, and their ids lead nowhere.
    const QAccessible::Id first = QAccessible::uniqueId(rows->child(0));
    // Asking for keptRows other rows pushes out the items made before them. The index is checked
    // right after each item is made, while it is still among those kept. The id was taken earlier,
    // because the item of row 0 can no longer be used once it has gone.
    for (int row = 10; row < 10 + DiffListAccessible::keptRows; ++row)
        ASSERT_EQ(rows->indexOfChild(rows->child(row)), row);
    EXPECT_EQ(QAccessible::accessibleInterface(first), nullptr);

    // New rows make the items of the old ones invalid.
    QAccessibleInterface *before = rows->child(2);
    const quint64 generation = list.rowsGeneration();
    // The option makes the rows be computed again, which ends after the click returns; the
    // generation number tells when the new ones are in the list. Row 2 reads the same as before,
    // yet the old item is no longer valid and a new one must be asked for.
    view->whitespaceBox().click();
    ASSERT_TRUE(waitUntil([&] { return list.rowsGeneration() > generation; }));
    EXPECT_FALSE(before->isValid());
    EXPECT_EQ(rows->indexOfChild(before), -1);
    EXPECT_EQ(rows->child(2)->text(QAccessible::Name), QStringLiteral("3 solo izquierda"));
}

TEST_F(CompareWindows, ScreenReadersHearOfTheRowInFocusAndOfNewRows)
{
    const auto [left, right] = rowsOfEveryKind(1000);
    const std::unique_ptr<CompareView> view = shownView(left, right);
    DiffList &list = view->list();
    // A widget has the keyboard focus only in the active window, and without it the list sends no
    // focus events, so the window is waited for before the focus is set.
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    list.setFocus();
    ASSERT_TRUE(list.hasFocus());
    AccessibilityEvents events(&list);
    using E = AccessibilityEvents::Event;
    // Rows 1 and 2, changed and removed, touch and form one block, so forward from row 1 goes
    // straight to the added row, 1000 + 3. The last two steps wrap around the end and the start.
    const struct {
        bool forward;
        int row;
    } steps[] = {{true, 1}, {true, 1003}, {true, 1}, {false, 1003}};
    ASSERT_TRUE(DiffListAccessible::listening());
    for (const auto &step : steps) {
        SCOPED_TRACE(step.row);
        view->model().next(step.forward);
        // The comparison is exact: the selection is announced first, then the focus, and nothing
        // else is sent.
        EXPECT_EQ(events.take(), (std::vector<E>{{QAccessible::Selection, step.row}, {QAccessible::Focus, step.row}}));
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(&list)->child(step.row)->state().focused);
    }
    // Without the focus the row is only selected; taking the focus back says which row has it.
    view->whitespaceBox().setFocus();
    // Drops whatever the list sent as it lost the focus, so that the next check sees the
    // navigation alone.
    events.take();
    view->model().next(true);
    EXPECT_EQ(events.take(), (std::vector<E>{{QAccessible::Selection, 1}}));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(&list)->child(1)->state().focused);
    list.setFocus();
    const std::vector<E> focusing = events.take();
    // Taking the focus may send other events too, so the one that names row 1 is looked for among
    // them instead of comparing the whole list.
    EXPECT_NE(std::find(focusing.begin(), focusing.end(), E{QAccessible::Focus, 1}), focusing.end());

    view->model().setRows(LineDiff::rows(left, right, true));
    // New rows are told as one event for the list as a whole, with child -1, not as one for each
    // row.
    EXPECT_EQ(events.take(), (std::vector<E>{{QAccessible::TableModelChanged, -1}}));
}

TEST_F(CompareWindows, EmptyStateAndTheWhitespaceOption)
{
    controller.compare(QStringLiteral("a\nb"), QStringLiteral("L"), QStringLiteral("a\nb"), QStringLiteral("R"));
    CompareView *same = awaitWindow();
    ASSERT_NE(same, nullptr);
    EXPECT_TRUE(same->showsEmptyState());
    EXPECT_EQ(same->emptyTitle(), QStringLiteral("Los textos son idénticos"));
    EXPECT_EQ(same->emptyDescription(), QString());
    EXPECT_EQ(same->countsText(), QStringLiteral("0 añadidas, 0 eliminadas, 0 modificadas"));

    // The tab is shown as four spaces, so both lines look alike on screen, but the texts differ
    // and the row counts as modified until white space is left out.
    controller.compare(QStringLiteral("if x:\n\treturn 1"), QStringLiteral("L"), QStringLiteral("if x:\n    return 1"), QStringLiteral("R"));
    CompareView *indented = awaitWindow(2);
    ASSERT_NE(indented, nullptr);
    EXPECT_FALSE(indented->showsEmptyState());
    indented->whitespaceBox().click();
    ASSERT_TRUE(waitUntil([&] { return indented->showsEmptyState(); }));
    EXPECT_EQ(indented->emptyDescription(), QStringLiteral("Sin contar diferencias de espacios."));
    // A second click must bring the difference back: the rows are computed again from the texts,
    // which the option leaves alone.
    indented->whitespaceBox().click();
    ASSERT_TRUE(waitUntil([&] { return !indented->showsEmptyState(); }));
    EXPECT_EQ(indented->countsText(), QStringLiteral("0 añadidas, 0 eliminadas, 1 modificadas"));
}

TEST_F(CompareWindows, ClosingOneWindowKeepsTheOthers)
{
    controller.compare(QStringLiteral("1"), QStringLiteral("first"), QStringLiteral("2"), QStringLiteral("x"));
    ASSERT_NE(awaitWindow(1), nullptr);
    controller.compare(QStringLiteral("1"), QStringLiteral("second"), QStringLiteral("2"), QStringLiteral("x"));
    ASSERT_NE(awaitWindow(2), nullptr);
    // QPointer turns null when the widget is destroyed. This separates the two steps: the
    // controller drops the window from its list during close(), and the deletion comes later.
    QPointer<QWidget> first = controller.windows().front();
    first->close();
    ASSERT_EQ(controller.windows().size(), 1u);
    EXPECT_TRUE(controller.windows().front()->windowTitle().contains(QStringLiteral("second")));
    EXPECT_TRUE(waitUntil([&] { return first.isNull(); })); // deleted once closed

    // Escape closes a window too, from its list of rows.
    QPointer<QWidget> second = controller.windows().front();
    // The key goes to the widget that has the focus, as it would from a keyboard, and that needs
    // an active window. If nothing has the focus, the window itself gets the key.
    second->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(second));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : second.data(), Qt::Key_Escape);
    EXPECT_TRUE(controller.windows().empty());
    EXPECT_TRUE(waitUntil([&] { return second.isNull(); }));
}

TEST_F(CompareWindows, TooManyDifferencesShowTheApproximateNote)
{
    auto *model = new CompareModel(QStringLiteral("a"), QStringLiteral("L"), TextSnapshot(QStringLiteral("b")), QStringLiteral("R"));
    // The last argument sets the limit so low that three lines against two already pass it. The
    // rows come from other texts than those given to the model, which does not matter here: the
    // note depends on the rows.
    model->setRows(LineDiff::rows(QStringLiteral("a\nb\nc"), QStringLiteral("x\ny"), false, 1));
    CompareView view(model, prefs);
    EXPECT_TRUE(view.showsCoarseNote());
}

TEST_F(CompareWindows, DraggingSelectsTextOnOneSideAndCopyTakesIt)
{
    controller.compare(QStringLiteral("uno\n\tdos\ntres"), QStringLiteral("L"), QStringLiteral("UNO\n\tDOS\ntres"),
                       QStringLiteral("R"));
    CompareView *view = awaitWindow();
    ASSERT_NE(view, nullptr);
    DiffList &list = view->list();
    const QRect first = list.rowRect(0), second = list.rowRect(1);
    const QRect rightSide = DiffRowView::sideRect(first, true);
    const int x0 = list.rowView().textLeft(rightSide);
    // The width of one letter serves for any unit because the rows use a fixed-width font. The
    // extra pixel in the press below puts the point just inside the second unit, so the selection
    // starts at "NO".
    const int charWidth = QFontMetrics(list.rowView().font()).horizontalAdvance(u'M');
    // From the second unit of row 1 to the end of row 2 on the right side.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, QPoint(x0 + charWidth + 1, first.center().y()));
    QTest::mouseMove(list.viewport(), QPoint(rightSide.right() - 1, second.center().y()));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, QPoint(rightSide.right() - 1, second.center().y()));
    // The text is taken as shown, so the tab of the second line is copied as four spaces.
    EXPECT_EQ(list.selectedText(), QStringLiteral("NO\n    DOS"));
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("NO\n    DOS"));
}

TEST_F(CompareWindows, ChangedSpansAreMeasuredOnTheDisplayedLine)
{
    // Both lines start with a tab; the differing part is found on the lines as shown.
    const QString left = DiffRowView::displayed(u"\tvalue = 1"), right = DiffRowView::displayed(u"\tvalue = 22");
    const auto [l, r] = LineDiff::changedSpan(left, right);
    EXPECT_EQ(left.mid(l.start, l.end - l.start), QStringLiteral("1"));
    EXPECT_EQ(right.mid(r.start, r.end - r.start), QStringLiteral("22"));
    // Four spaces for the tab and the eight units of "value = " come first, so the span starts at
    // 12; in the raw line it would start at 9.
    EXPECT_EQ(l.start, 12);
}

// A line of a million characters (a whole file on one line), changed near its start and near
// its end: its changed part is found with the rows, the row shows the line's start with that
// part tinted from where it begins, and a drag selects the units as shown.
TEST_F(CompareWindows, ALongLineShowsItsStartWithItsChangedPart)
{
    QString left;
    while (left.size() < 1'000'000)
        left += QStringLiteral("ab\tcd,");
    QString right = left;
    right.insert(right.size() - 10, QStringLiteral("END"));
    // A tab becomes four spaces wherever it stands, so the eight units before the insertion are
    // shown as 2 + 4 + 3 + 2 = 11.
    right.insert(8, QStringLiteral("NEW")); // after "ab\tcd,ab", shown as 11 units
    controller.compare(left, QStringLiteral("L"), right, QStringLiteral("R"));
    CompareView *view = awaitWindow();
    ASSERT_NE(view, nullptr);
    const QString shownLeft = DiffRowView::displayed(left), shownRight = DiffRowView::displayed(right);
    const auto spans = view->model().changedUnits(0);
    EXPECT_EQ(spans, LineDiff::changedUnits(shownLeft, shownRight));
    // The changed part is a single span from the first difference to the last. With one insertion
    // near each end it starts at 11 and takes in nearly all the line, which is why the tint is
    // expected to reach the right edge below.
    EXPECT_EQ(spans.second.start, 11);

    DiffList &list = view->list();
    ASSERT_TRUE(waitUntil([&] { return view->model().focusRow() == 0; }));
    const QRect row = list.rowRect(0);
    const QRect rightSide = DiffRowView::sideRect(row, true);
    const int x0 = list.rowView().textLeft(rightSide);
    const int charWidth = QFontMetrics(list.rowView().font()).horizontalAdvance(u'M');
    const QImage image = list.viewport()->grab().toImage();
    // At this height a pixel shows the background alone. Units 0 and 10 come before the change and
    // share a colour, unit 12 is within it and differs, and the tint of unit 12 goes on to the
    // edge of the side.
    const int y = row.top() + 1; // above the glyphs
    EXPECT_EQ(image.pixelColor(x0 + charWidth / 2, y), image.pixelColor(x0 + 10 * charWidth + charWidth / 2, y));
    EXPECT_NE(image.pixelColor(x0 + 10 * charWidth + charWidth / 2, y), image.pixelColor(x0 + 12 * charWidth + charWidth / 2, y));
    EXPECT_EQ(image.pixelColor(x0 + 12 * charWidth + charWidth / 2, y), image.pixelColor(rightSide.right() - 2, y));

    // Measures the whole prefix with fractional widths and rounds once. Multiplying a rounded
    // letter width by 20 units could drift by enough to land on a neighbouring unit.
    const auto xOf = [&](int unit) { return x0 + int(QFontMetricsF(list.rowView().font()).horizontalAdvance(shownRight.left(unit))) + 1; };
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, QPoint(xOf(1), row.center().y()));
    QTest::mouseMove(list.viewport(), QPoint(xOf(20), row.center().y()));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, QPoint(xOf(20), row.center().y()));
    EXPECT_EQ(list.selectedText(), shownRight.mid(1, 19));
}

// A long line edited in several places lies across pieces in the editor: the saved copy is
// compared with it where they lie, the changed part tinted is that of the line in one piece, the
// row's name for screen readers gives the line's start only, and a selection copies what it holds.
TEST_F(CompareWindows, ALongLineInPiecesComparesWhereItLies)
{
    QString saved;
    while (saved.size() < 300'000)
        saved += QStringLiteral("{\"a\":\t\"caf\u00e9\"},");
    auto doc = withFile(QStringLiteral("long.json"), saved.toUtf8(), saved);
    // The positions go from the end to the start, so an insertion does not shift those still to
    // come. The second one at 150,000 lands right before the first. Edits scattered like this
    // leave the line in several pieces.
    for (const qsizetype at : {qsizetype(250'000), qsizetype(150'000), qsizetype(150'000), qsizetype(7)})
        doc->storage().replace(TextRange(at, 0), QStringLiteral("Q"));
    const QString edited = doc->text();
    controller.compareWithSaved();
    CompareView *view = awaitWindow();
    ASSERT_NE(view, nullptr);
    const CompareModel &model = view->model();
    // There is no line feed anywhere in the text, so the whole comparison is one row.
    ASSERT_EQ(model.rows().size(), 1);
    const DiffRow row = model.rows().row(0);
    ASSERT_TRUE(row.left && row.right);
    EXPECT_FALSE(row.right->text.whole()); // not copied into one piece
    EXPECT_EQ(row.right->text, edited);
    EXPECT_EQ(model.changedUnits(0), LineDiff::changedUnits(DiffRowView::displayed(saved), DiffRowView::displayed(edited)));

    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(&view->list())->child(0);
    ASSERT_NE(item, nullptr);
    const auto start = [](const QString &line) {
        // The line is cut first and its tabs widened afterwards, so the name can be longer than
        // nameUnits. The ellipsis marks that the line goes on.
        return DiffRowView::displayed(QStringView(line).first(DiffListAccessible::nameUnits)) + u'…';
    };
    EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("1 ") + start(saved) + QStringLiteral(" — 1 ") + start(edited));

    // From the fourth unit as shown to far past the edge: the units of the line as shown.
    DiffList &list = view->list();
    const QRect rowRect = list.rowRect(0), rightSide = DiffRowView::sideRect(rowRect, true);
    const int x0 = list.rowView().textLeft(rightSide);
    const int charWidth = QFontMetrics(list.rowView().font()).horizontalAdvance(u'M');
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, QPoint(x0 + 3 * charWidth + 1, rowRect.center().y()));
    QTest::mouseMove(list.viewport(), QPoint(rightSide.right() - 1, rowRect.center().y()));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, QPoint(rightSide.right() - 1, rowRect.center().y()));
    const QString shown = DiffRowView::displayed(edited), copied = list.selectedText();
    // The number of units the drag takes depends on the font and is not fixed here: it must be
    // more than a few, and whatever was copied must match the shown line from its fourth unit on.
    ASSERT_GT(copied.size(), 10);
    EXPECT_EQ(copied, shown.mid(3, copied.size()));
}

TEST_F(CompareWindows, SavedCopyIsDecodedWithTheDocumentsEncoding)
{
    // Reopened as windows-1252: the saved bytes read as the document reads them.
    withFile(QStringLiteral("latin.txt"), "caf\xe9\r\nfin", QStringLiteral("café\nfin"),
             TextEncodingOption::byID(QStringLiteral("windows-1252")));
    controller.compareWithSaved();
    CompareView *view = awaitWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->showsEmptyState());
    // The invisible marks around the name are Unicode directional isolates: they keep a name
    // written right to left from reordering the rest of the title.
    EXPECT_EQ(controller.windows().front()->windowTitle(), QStringLiteral("Comparar: \u2068latin.txt\u2069 (en disco) ↔ \u2068latin.txt\u2069 (editor)"));
}

// The file is read and the editor's text taken on a worker: the command returns at once, and the
// comparison is of the text as it stood when asked, in pieces after edits, whatever is typed
// while the file is read.
TEST_F(CompareWindows, SavedCopyIsComparedWithTheTextAsItStoodWhenAsked)
{
    auto doc = withFile(QStringLiteral("a.txt"), "uno\ndos\ntres\n", QStringLiteral("uno\ndos\ntres\n"));
    doc->storage().replace(TextRange(4, 3), QStringLiteral("DOS"));
    doc->storage().replace(TextRange(0, 0), QStringLiteral("cero\n"));
    // At this point the text is "cero", "uno", "DOS", "tres": against the saved copy, one line
    // added and one modified. The line typed after the command would make it two added, so the
    // counts also tell which text was compared.
    const QString asked = doc->text();
    controller.compareWithSaved();
    EXPECT_TRUE(controller.windows().empty());
    doc->storage().replace(TextRange(0, 0), QStringLiteral("tecleado después\n"));
    CompareView *view = awaitWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model().leftText(), QStringLiteral("uno\ndos\ntres\n"));
    EXPECT_EQ(view->model().rightText().toString(), asked);
    EXPECT_EQ(view->countsText(), QStringLiteral("1 añadidas, 0 eliminadas, 1 modificadas"));
}

TEST_F(CompareWindows, SavedCopyTakesOnlyARegularFileWithinTheLimit)
{
    const QString path = dir.filePath(QStringLiteral("pipe"));
    // Opening a pipe for reading normally blocks until someone opens it for writing, and here
    // nobody does, so a plain open would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    auto doc = std::make_shared<EditorDocument>(QStringLiteral("x"), DocOrigin::local(path), Languages::plain(),
                                                std::nullopt, std::nullopt, [](std::function<void()>) {});
    ws->add(doc, nullptr, true);
    controller.compareWithSaved(); // returns without blocking on the pipe
    // That no window opens cannot be waited for as an event, so the test gives one some time to
    // appear before looking.
    TestSupport::settle(100);
    EXPECT_TRUE(controller.windows().empty());

    // A file over the size limit: the user is told why nothing is compared.
    {
        // The limit is shared by the whole program. Its destructor puts the usual one back even
        // when a failed assertion leaves the test early, so later tests are not run with 4 bytes.
        struct Limit {
            Limit() { SafeFile::setDocumentLimit(4); }
            ~Limit() { SafeFile::setDocumentLimit(SafeFile::maxDocumentSize); }
        } limit;
        // Eight bytes on disk against a limit of four. The message names eight as the limit for
        // UTF-16, but these bytes are not UTF-16, so the lower limit applies.
        withFile(QStringLiteral("big.txt"), "uno\ndos\n", QStringLiteral("uno\n"));
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0);
        controller.compareWithSaved();
        // The answer is used up when the alert is shown, so none remaining means the user has been
        // told.
        ASSERT_TRUE(waitUntil([&] { return alerts.remaining() == 0; }));
        EXPECT_EQ(alerts.asked().front().title, QStringLiteral("Archivo demasiado grande"));
        const QString message = alerts.asked().front().message;
        EXPECT_TRUE(message.startsWith(TestSupport::named("big.txt") + " pesa ") && message.endsWith(QStringLiteral(" bytes. ZudeZAR compara archivos de hasta 4 bytes (8 bytes en UTF-16).")))
            << message.toStdString();
        TestSupport::settle(50);
        EXPECT_TRUE(controller.windows().empty());
    }

    // Untitled: a beep, no window.
    auto untitled = std::make_shared<EditorDocument>(QString(), DocOrigin::untitled(), Languages::plain(), std::nullopt,
                                                     std::nullopt, [](std::function<void()>) {});
    ws->add(untitled, nullptr, true);
    const int beeps = Beep::count();
    controller.compareWithSaved();
    EXPECT_EQ(Beep::count(), beeps + 1);
}

TEST_F(CompareWindows, ServerCopyThroughTheSitesClient)
{
    RemoteSite site;
    auto fs = std::make_shared<TestSupport::MemoryFileSystem>();
    fs->addFolder(QStringLiteral("/www"));
    fs->addFile(QStringLiteral("/www/index.php"), "<?php\r\necho 1;\r\n");
    controller.siteNamed = [&site](const QUuid &id) { return id == site.id ? std::optional(site) : std::nullopt; };
    // The client is handed over already connected. The file system behind it is the same one on
    // each call, with the file added above.
    controller.remoteClient = [fs](const RemoteSite &) -> std::shared_ptr<RemoteFileSystem> {
        fs->connect();
        return fs;
    };
    auto doc = std::make_shared<EditorDocument>(QStringLiteral("<?php\necho 2;\n"),
                                                DocOrigin::remote({site.id, QStringLiteral("/www/index.php")}),
                                                Languages::plain(), std::nullopt, std::nullopt, [](std::function<void()>) {});
    ws->add(doc, nullptr, true);
    controller.compareWithSaved();
    CompareView *view = awaitWindow();
    ASSERT_NE(view, nullptr);
    // The server's copy has CR LF and the document LF. If line endings counted, the first line
    // would differ too; only the "echo" line does.
    EXPECT_EQ(view->countsText(), QStringLiteral("0 añadidas, 0 eliminadas, 1 modificadas"));
    EXPECT_EQ(view->model().leftTitle(), QStringLiteral("\u2068index.php\u2069 (servidor)"));

    // A failed connection: the alert, and no window.
    controller.remoteClient = [](const RemoteSite &) -> std::shared_ptr<RemoteFileSystem> {
        // Stands for a connection that fails: the text of the error must reach the user as the
        // message of the alert.
        throw RemoteError(QStringLiteral("Conexión rechazada."));
    };
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    controller.compareWithSaved();
    ASSERT_TRUE(waitUntil([&] { return alerts.remaining() == 0; }));
    EXPECT_EQ(alerts.asked().front().title, QStringLiteral("No se pudo descargar"));
    EXPECT_EQ(alerts.asked().front().message, QStringLiteral("Conexión rechazada."));
    TestSupport::settle(50);
    // The one window left is that of the first comparison, which the failure neither closes nor
    // replaces.
    EXPECT_EQ(controller.windows().size(), 1u);

    // A site that is gone: nothing at all.
    controller.siteNamed = [](const QUuid &) { return std::optional<RemoteSite>(); };
    controller.compareWithSaved();
    TestSupport::settle(50);
    EXPECT_EQ(controller.windows().size(), 1u);
}

TEST_F(CompareWindows, ClipboardAgainstTheSelectionOrTheDocument)
{
    auto doc = localDocument(QStringLiteral("a.txt"), QStringLiteral("cero\nuno\ndos\ntres"));
    ws->add(doc, nullptr, true);
    QGuiApplication::clipboard()->setText(QStringLiteral("uno\r\ndos"));
    // The workspace's view is the fixture's fake editor, which lets the test set a selection
    // directly.
    auto *editor = dynamic_cast<WorkspaceTesting::FakeEditor *>(ws->editorView(doc, ws->activePane()));
    ASSERT_NE(editor, nullptr);
    editor->selection = {TextRange(5, 7)}; // "uno\ndos"
    controller.compareWithClipboard();
    CompareView *view = awaitWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->showsEmptyState()); // CR-LF became LF
    EXPECT_EQ(view->model().leftTitle(), QStringLiteral("Portapapeles"));
    EXPECT_EQ(view->model().rightTitle(), QStringLiteral("Selección"));
    EXPECT_EQ(view->model().rows().row(0).right->number, 1); // the selection numbers from 1

    // An empty selection means the whole document. Against the two lines of the clipboard, "cero"
    // and "tres" are the two added.
    editor->selection = {TextRange(0, 0)};
    controller.compareWithClipboard();
    CompareView *whole = awaitWindow(2);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->model().rightTitle(), QStringLiteral("\u2068a.txt\u2069"));
    EXPECT_EQ(whole->countsText(), QStringLiteral("2 añadidas, 0 eliminadas, 0 modificadas"));

    // With nothing on the clipboard there is nothing to compare. The beep count runs on through
    // the program, so the difference is what is checked.
    QGuiApplication::clipboard()->clear();
    const int beeps = Beep::count();
    controller.compareWithClipboard();
    EXPECT_EQ(Beep::count(), beeps + 1);
}

TEST_F(CompareWindows, InstallFillsTheHooksOfTheWindowAndGit)
{
    WindowServices window;
    GitServices git;
    controller.install(window, git);
    // The hooks are checked before one is called. The call then goes through the window's hook,
    // not the controller, to show that the hook leads to a real comparison with the titles it was
    // given.
    ASSERT_TRUE(window.compare);
    ASSERT_TRUE(window.compareWithSaved);
    ASSERT_TRUE(git.compareWithGitHead);
    window.compare(QStringLiteral("a"), QStringLiteral("En disco"), QStringLiteral("b"), QStringLiteral("Editor"));
    ASSERT_NE(awaitWindow(), nullptr);
    EXPECT_EQ(controller.windows().front()->windowTitle(), QStringLiteral("Comparar: En disco ↔ Editor"));
}
