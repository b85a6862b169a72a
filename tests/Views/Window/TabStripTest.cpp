/*
 * Checks a pane's tab strip: its layout, dragging, scrolling, closing and menus. Strips are built
 * over the fixture's workspace and panes, and the tests compare the pane's identifiers with what
 * the strip shows. A drop is answered at once but carried out when events run, so its helper
 * flushes before the result is read. Layout and scrolling likewise follow on a later turn. The
 * last fixture destroys the workspace while its views are still alive.
 */
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>

#include "Editor/TabDrag.h"
#include "Views/SidebarFixture.h"
#include "Views/Sidebar/SidebarView.h"
#include "Views/Sidebar/SidebarViews.h"
#include "Views/Window/TabStrip.h"

namespace {

using namespace SidebarTesting;
using TestSupport::ScriptedAlerts;

// Separators become "-", and disabled entries get " (off)" on request, so a whole menu with its
// state compares as one list. Texts are taken raw, so an ampersand doubled for the menu stays
// doubled here.
QStringList titles(const QMenu &menu, bool withState = false)
{
    QStringList list;
    for (QAction *a : menu.actions())
        list << (a->isSeparator() ? QString("-") : a->text() + (withState && !a->isEnabled() ? " (off)" : ""));
    return list;
}

class TabStripTest : public SidebarFixture
{
protected:
    std::unique_ptr<TabStrip> strip(Pane &pane, int width = 700)
    {
        // The strip follows the pane it is given, whichever pane is active, so a test can build
        // one for either side.
        auto s = std::make_unique<TabStrip>(*ws, pane, *explorer, services);
        s->resize(width, TabStrip::stripHeight);
        s->show();
        return s;
    }
    QList<QUuid> ids(std::initializer_list<std::shared_ptr<EditorDocument>> docs) const
    {
        QList<QUuid> list;
        for (const auto &d : docs)
            list << d->id();
        return list;
    }
    static std::unique_ptr<QMimeData> payload(const QString &text)
    {
        auto data = std::make_unique<QMimeData>();
        data->setText(text);
        return data;
    }
    void dropOn(TabStrip &s, const std::shared_ptr<EditorDocument> &dragged, const std::shared_ptr<EditorDocument> &target)
    {
        // dragData hands over an object the caller must delete, hence the owning pointer.
        std::unique_ptr<QMimeData> data(TabStrip::dragData(dragged->id()));
        // True means that the payload was accepted. The move happens in the flush that follows, so
        // reading the tabs before it would show the old order.
        EXPECT_TRUE(s.performDrop(target->id(), *data));
        flushEvents();
    }
    Pane &first() const { return *ws->panes().at(0); }
};

// Tabs opened by the hundred, a slice a turn: each layout measures the tabs that came and the
// two whose weight changed (the active one before and now), however many are open, and lays
// them all out as a strip made afresh would; so after a retitle, a close, a move and a click.
TEST_F(TabStripTest, ALayoutMeasuresOnlyTheTabsThatChanged)
{
    auto s = strip(first());
    // A strip made now has to measure and place each tab from nothing, so it serves as the
    // reference for the one that updated itself step by step. Both have the same width, as the
    // helper's default is used for both.
    const auto expectAsFresh = [&](const char *after) {
        SCOPED_TRACE(after);
        flushEvents();
        auto fresh = strip(first());
        // The sizes must agree before the loop indexes both lists. A failure leaves just this
        // lambda, and the trace names the change it followed.
        ASSERT_EQ(s->tabs().size(), fresh->tabs().size());
        for (size_t i = 0; i < fresh->tabs().size(); ++i) {
            EXPECT_EQ(s->tabs()[i].id, fresh->tabs()[i].id) << i;
            EXPECT_EQ(s->tabs()[i].x, fresh->tabs()[i].x) << i;
            EXPECT_EQ(s->tabs()[i].width, fresh->tabs()[i].width) << i;
        }
    };
    std::vector<std::shared_ptr<EditorDocument>> docs;
    constexpr int slice = 16;
    for (int from = 0; from < 320; from += slice) {
        // The counter only grows, so the cost of a round is the difference from its value here.
        const quint64 before = s->measuredTabs();
        // The number is padded to three digits, as in archivo-007.txt, which keeps the names the
        // same length.
        for (int i = from; i < from + slice; ++i)
            docs.push_back(openLocal(QStringLiteral("archivo-%1.txt").arg(i, 3, 10, QLatin1Char('0'))));
        flushEvents();
        ASSERT_EQ(s->tabs().size(), docs.size());
        // Each round opens 16 tabs and may measure 18, and the bound is the same in the last round
        // with 320 tabs open. Measuring each open tab again would already fail in the second
        // round, with 32.
        EXPECT_LE(s->measuredTabs() - before, quint64(slice + 2)) << docs.size() << " tabs open";
    }
    expectAsFresh("opening");
    docs[100]->setOrigin(DocOrigin::local(path("un nombre mucho más largo que el de antes.txt")));
    expectAsFresh("a retitle");
    ws->close(docs[50], nullptr, true);
    expectAsFresh("a close");
    // The vector is not changed by the close above, so its positions still name the same
    // documents, though they no longer match positions in the strip.
    dropOn(*s, docs[10], docs[200]);
    expectAsFresh("a move");
    ws->activate(docs[150]);
    expectAsFresh("a click");
}

// A tab drags as the program's own format alone: no text, so no field and no other program
// takes its identifier as text; and text, however it reads, is no tab.
TEST_F(TabStripTest, TheDragPayloadIsTheIdentifierUnderTheProgramsOwnFormatAlone)
{
    const QUuid id = QUuid::createUuid();
    std::unique_ptr<QMimeData> data(TabStrip::dragData(id));
    EXPECT_EQ(data->formats(), QStringList{TabDrag::format});
    EXPECT_FALSE(data->hasText()) << "no text/plain on offer";
    // The identifier travels without braces, in upper case and as Latin-1 bytes. The drop test
    // further down relies on other spellings being refused.
    EXPECT_EQ(data->data(TabDrag::format), id.toString(QUuid::WithoutBraces).toUpper().toLatin1());
    EXPECT_EQ(TabDrag::tab(*data), id);
    EXPECT_TRUE(TabStrip::takesDrag(*data));
    // Adding addresses gives the payload a second format. The program's own one still decides that
    // this is a tab.
    data->setUrls({QUrl::fromLocalFile("/tmp/x")});
    EXPECT_EQ(TabDrag::tab(*data), id) << "still a tab";
    EXPECT_FALSE(TabStrip::takesDrag(*payload(id.toString(QUuid::WithoutBraces).toUpper()))) << "text is no tab";
}

TEST_F(TabStripTest, DropsReorderWithinThePane)
{
    const auto a = openLocal("a"), b = openLocal("b"), c = openLocal("c"), d = openLocal("d");
    auto s = strip(first());
    // The direction of the move decides the side. Dragging a onto c in a b c d goes right, so a
    // lands behind c: b c a d. Dragging d onto b goes left, so d lands before b: a d b c.
    const struct {
        std::shared_ptr<EditorDocument> dragged, target;
        QList<QUuid> expected;
    } cases[] = {
        {a, c, ids({b, c, a, d})}, // to the right: just after the target
        {d, b, ids({a, d, b, c})}, // to the left: just before it
        {b, b, ids({a, b, c, d})}, // onto itself: unchanged
    };
    for (const auto &k : cases) {
        // Each case starts again from the same order, so the rows do not build on each other.
        first().setTabs(ids({a, b, c, d}));
        const auto active = first().activeID();
        dropOn(*s, k.dragged, k.target);
        EXPECT_EQ(first().tabs(), k.expected);
        EXPECT_EQ(first().activeID(), active) << "the active tab stays";
    }
    // A finished drop must not leave its marker behind.
    EXPECT_EQ(s->dropTarget(), std::nullopt);
}

TEST_F(TabStripTest, ADropFromTheOtherPaneLandsAfterItsActiveTab)
{
    const auto left = openLocal("left");
    const auto both = openLocal("both");
    Pane *right = ws->otherPane(true);
    const auto x = openLocal("x", {}, right);
    const auto y = openLocal("y", {}, right);
    // The document is now in both panes. The tabs are activated afterwards so that x is active in
    // the right pane and left in the first one.
    ws->add(both, right, false);
    ws->activate(x, right);
    ws->activate(left, &first());
    // The order is set explicitly, with another tab between the active one and the drop target.
    // Landing after x and landing beside y then give different results.
    right->setTabs(ids({x, both, y}));
    auto s = strip(*right);

    dropOn(*s, left, y);
    EXPECT_EQ(right->tabs(), ids({x, left, both, y})) << "after the active tab X, whatever tab it fell on";
    EXPECT_EQ(right->activeID(), left->id());
    // The dropped tab becomes active and its pane does too, although the first pane was the active
    // one before.
    EXPECT_EQ(ws->activePaneID(), right->id());
    EXPECT_TRUE(first().tabs().contains(left->id())) << "the source pane keeps its tab";

    dropOn(*s, both, x);
    // The pane already has this tab, so the reordering rule applies and not the one for arrivals.
    // From the third place onto x it moves left and lands before it. Going by the active tab,
    // which is now left, would have given another order.
    EXPECT_EQ(right->tabs(), ids({both, x, left, y})) << "shown in both panes: a move within this one";
}

TEST_F(TabStripTest, FailedDropsChangeNothing)
{
    const auto a = openLocal("a"), b = openLocal("b");
    auto s = strip(first());
    const QList<QUuid> before = first().tabs();
    const QUuid closed = QUuid::createUuid();
    // The flag is the answer of performDrop, not its effect. A well-formed identifier is accepted
    // even if no document has it, and the lookup on the later turn then changes nothing.
    const struct {
        QByteArray bytes;
        bool taken; // accepted before it is looked up
    } cases[] = {
        {"hola", false},
        {b->id().toString().toLatin1(), false},                                       // braces: not the canonical form
        {b->id().toString(QUuid::WithoutBraces).toUpper().toLatin1() + " ", false},  // trailing space
        {closed.toString(QUuid::WithoutBraces).toUpper().toLatin1(), true},          // no such document
    };
    for (const auto &c : cases) {
        QMimeData data;
        data.setData(TabDrag::format, c.bytes);
        EXPECT_EQ(s->performDrop(a->id(), data), c.taken) << c.bytes.toStdString();
        // The tabs are compared after the flush, since an accepted drop would have done its work
        // only by then.
        flushEvents();
        EXPECT_EQ(first().tabs(), before) << c.bytes.toStdString();
    }
    // The identifier as text is no tab.
    EXPECT_FALSE(s->performDrop(a->id(), *payload(b->id().toString(QUuid::WithoutBraces).toUpper())));
    // The target vanished before the drop was read.
    std::unique_ptr<QMimeData> data(TabStrip::dragData(b->id()));
    // The drop is accepted while a is still open. Closing a before the flush means the deferred
    // part finds its target gone, and b has to stay where it was.
    EXPECT_TRUE(s->performDrop(a->id(), *data));
    ws->close(a, &first(), true);
    flushEvents();
    EXPECT_EQ(first().tabs(), ids({b}));

    QMimeData none;
    none.setData("application/octet-stream", "x");
    EXPECT_FALSE(s->performDrop(b->id(), none)) << "no tab: refused";
}

TEST_F(TabStripTest, TheDropMarkerStaysWithTheLastTabEntered)
{
    const auto a = openLocal("a"), b = openLocal("b");
    auto s = strip(first());
    // When the pointer crosses from one tab to the next, the new tab can report its entry before
    // the old one reports its exit. An exit therefore clears the marker only if it comes from the
    // tab that holds it.
    s->dropEntered(a->id());
    s->dropEntered(b->id());
    s->dropExited(a->id()); // A reports its exit late
    EXPECT_EQ(s->dropTarget(), b->id());
    s->dropExited(b->id());
    EXPECT_EQ(s->dropTarget(), std::nullopt);

    // A file drag neither marks a tab nor is taken, nor is text; a tab's drag is.
    QMimeData files;
    // The payload carries both addresses and text, so neither of them may be mistaken for a tab.
    files.setUrls({QUrl::fromLocalFile(path("a"))});
    files.setText("x");
    const QPoint onB = s->tabRect(b->id()).center();
    QDragEnterEvent enterFiles(onB, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // The event is delivered straight to the strip, so the answer can be read from the event as
    // soon as the call returns.
    QApplication::sendEvent(s.get(), &enterFiles);
    EXPECT_FALSE(enterFiles.isAccepted());
    EXPECT_EQ(s->dropTarget(), std::nullopt);
    const auto text = payload(a->id().toString(QUuid::WithoutBraces).toUpper());
    QDragEnterEvent enterText(onB, Qt::MoveAction, text.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.get(), &enterText);
    EXPECT_FALSE(enterText.isAccepted());
    EXPECT_EQ(s->dropTarget(), std::nullopt);
    std::unique_ptr<QMimeData> tab(TabStrip::dragData(a->id()));
    QDragEnterEvent enterTab(onB, Qt::MoveAction, tab.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.get(), &enterTab);
    EXPECT_TRUE(enterTab.isAccepted());
    // The strip finds the tab from the position of the event. The marker goes to the tab under the
    // pointer, not to the one being dragged.
    EXPECT_EQ(s->dropTarget(), b->id());
    QDropEvent drop(onB, Qt::MoveAction, tab.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The marker is gone as soon as the drop has been handled, before the flush that moves the
    // tab. Then a, dragged right onto b, lands behind it.
    EXPECT_EQ(s->dropTarget(), std::nullopt);
    flushEvents();
    EXPECT_EQ(first().tabs(), ids({b, a}));
}

TEST_F(TabStripTest, TheListMenuAndItsDivider)
{
    auto s = strip(first());
    std::unique_ptr<QMenu> empty(s->listMenu());
    // An empty pane gets no divider, as there would be nothing above it.
    EXPECT_EQ(titles(*empty), QStringList({"Cerrar las guardadas", "Cerrar todas"}));

    const auto a = openLocal("a.txt");
    const auto b = openLocal("b&c.txt");
    b->setDirty(true);
    first().setTabs(QList<QUuid>(first().tabs()) << QUuid::createUuid()); // an identifier without a document
    std::unique_ptr<QMenu> menu(s->listMenu());
    // The dot marks unsaved changes. The ampersand is doubled because a menu would otherwise take
    // it as the sign for a keyboard shortcut and not show it.
    EXPECT_EQ(titles(*menu), QStringList({"a.txt", "● b&&c.txt", "-", "Cerrar las guardadas", "Cerrar todas"}));
    EXPECT_EQ(s->tabs().size(), 2u) << "no tab for an identifier without a document";
    menu->actions()[0]->trigger();
    EXPECT_EQ(first().activeID(), a->id());
    b->setDirty(false);
    std::unique_ptr<QMenu> saved(s->listMenu());
    EXPECT_EQ(saved->actions()[1]->text(), "b&&c.txt");
    // The pane now holds one identifier and no document at all, so the menu has no titles but
    // still has the divider.
    first().setTabs({QUuid::createUuid()});
    std::unique_ptr<QMenu> ghost(s->listMenu());
    EXPECT_EQ(titles(*ghost), QStringList({"-", "Cerrar las guardadas", "Cerrar todas"}))
        << "the count of identifiers decides the divider";
}

TEST_F(TabStripTest, TheNewTabButtonOpensInItsOwnPane)
{
    openLocal("a");
    Pane *right = ws->otherPane(true);
    openLocal("b", {}, right);
    // The other pane is made active first, so the click has to switch panes and not merely add a
    // tab where the focus already is.
    ws->setActivePaneID(first().id());
    auto s = strip(*right);
    EXPECT_TRUE(s->newTabButton()->toolTip().startsWith("Nueva pestaña ("));
    EXPECT_EQ(s->newTabButton()->toolTip(), "Nueva pestaña (Ctrl+N)");
    s->newTabButton()->click();
    EXPECT_EQ(ws->activePaneID(), right->id());
    ASSERT_TRUE(ws->activeDocument());
    EXPECT_TRUE(ws->activeDocument()->origin().isUntitled());
    EXPECT_EQ(right->activeID(), ws->activeDocument()->id());
    // The first pane keeps its single tab, so the new document went to the strip's own pane alone.
    EXPECT_EQ(first().tabs().size(), 1);
}

TEST_F(TabStripTest, TheActiveTabScrollsIntoViewOnlyWhenHidden)
{
    // Thirty tabs cannot fit in a strip 400 wide, which gives it something to scroll. The ASSERT
    // on maxScroll guards that assumption, as the checks after it would mean nothing without it.
    std::vector<std::shared_ptr<EditorDocument>> docs;
    for (int i = 0; i < 30; ++i)
        docs.push_back(openLocal(QString("file-%1.txt").arg(i)));
    ws->activate(docs[0], &first());
    auto s = strip(first(), 400);
    flushEvents();
    EXPECT_EQ(s->scrollOffset(), 0);
    ASSERT_GT(s->maxScroll(), 0);

    // The strip follows on the turn after the change, once however many came in it.
    ws->activate(docs[1], &first()); // already visible
    flushEvents();
    EXPECT_FALSE(s->isScrolling());
    EXPECT_EQ(s->scrollOffset(), 0);

    ws->activate(docs[20], &first()); // hidden to the right
    flushEvents();
    EXPECT_TRUE(s->isScrolling()) << "animated";
    // The animation is taken to its end here, so the geometry can be checked without waiting for
    // it.
    s->finishScrolling();
    const QRect tab = s->tabRect(docs[20]->id());
    // A tab hidden on the right stops with its right edge on that of the tab area. One hidden on
    // the left stops with its left edge at 0.
    EXPECT_EQ(tab.right(), s->tabArea().right()) << "just far enough";

    ws->activate(docs[2], &first()); // hidden to the left
    flushEvents();
    s->finishScrolling();
    EXPECT_EQ(s->tabRect(docs[2]->id()).left(), 0);

    // The wheel scrolls sideways.
    const int before = s->scrollOffset();
    // The -120 is one notch of an ordinary wheel turned down. There is no pixel distance, so the
    // strip must work from the angle and turn a vertical movement into a sideways one.
    QWheelEvent wheel(QPointF(50, 10), s->mapToGlobal(QPointF(50, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(s.get(), &wheel);
    EXPECT_GT(s->scrollOffset(), before);

    // Losing the last tab scrolls nothing.
    ws->closeOthers(docs[2], first());
    flushEvents();
    s->finishScrolling();
    ws->close(docs[2], &first());
    flushEvents();
    EXPECT_FALSE(first().activeID());
    EXPECT_FALSE(s->isScrolling());
    EXPECT_EQ(s->scrollOffset(), 0);
    // Painting runs with no tabs and no active one, a state in which looking up the active tab
    // finds nothing.
    s->grab();
}

TEST_F(TabStripTest, CloseMarksHoverAndClicks)
{
    const auto a = openLocal("a.txt"), b = openLocal("b.txt"), c = openLocal("c.txt");
    ws->activate(a, &first());
    b->setDirty(true);
    auto s = strip(first());
    using Look = TabStrip::CloseLook;
    EXPECT_EQ(s->closeLook(a->id()), Look::cross) << "the active tab always shows it";
    EXPECT_EQ(s->closeLook(c->id()), Look::none) << "a clean inactive tab shows nothing";
    EXPECT_EQ(s->closeLook(b->id()), Look::dot);
    // Twelve pixels in from the corner is over the tab but outside its close mark. Hovering the
    // tab and hovering the mark are told apart this way.
    mouse(s.get(), QEvent::MouseMove, s->tabRect(c->id()).topLeft() + QPoint(12, 12));
    EXPECT_EQ(s->closeLook(c->id()), Look::cross);
    mouse(s.get(), QEvent::MouseMove, s->tabRect(b->id()).topLeft() + QPoint(12, 12));
    EXPECT_EQ(s->closeLook(b->id()), Look::dot) << "the dot stays over the title";
    mouse(s.get(), QEvent::MouseMove, s->closeRect(b->id()).center());
    EXPECT_EQ(s->closeLook(b->id()), Look::crossHighlighted);
    // This paints the strip while a mark is highlighted, so that branch of the drawing is run too.
    s->grab();

    {
        ScriptedAlerts alerts;
        // Closing b asks because it has unsaved changes. The answer is the position of the button,
        // and cancelling must leave the tab in place.
        alerts.answer(2); // Cancelar
        click(s.get(), s->closeRect(b->id()).center());
        EXPECT_EQ(alerts.asked().size(), 1u);
    }
    EXPECT_TRUE(first().tabs().contains(b->id()));

    click(s.get(), s->tabRect(b->id()).topLeft() + QPoint(12, 12));
    EXPECT_EQ(first().activeID(), b->id());
    // c has no unsaved changes, so it closes without a question and no answer is scripted for it.
    click(s.get(), s->tabRect(c->id()).topLeft() + QPoint(12, 12), Qt::ControlModifier);
    EXPECT_FALSE(first().tabs().contains(c->id())) << "Ctrl+click closes";
    // Two short tabs do not reach the end of a strip 700 wide, so this point lies on no tab.
    click(s.get(), QPoint(s->tabArea().right() - 2, 10)); // empty strip: nothing
    EXPECT_EQ(first().tabs(), ids({a, b}));
}

TEST_F(TabStripTest, CloseToTheRightGoesOnPastACancelledQuestion)
{
    const auto a = openLocal("a"), b = openLocal("b"), c = openLocal("c");
    b->setDirty(true);
    c->setDirty(true);
    auto s = strip(first());
    s->closeToTheRight(c->id()); // the rightmost: nothing
    EXPECT_EQ(first().tabs(), ids({a, b, c}));
    ScriptedAlerts alerts;
    // Answers are used in the order of the questions. b is cancelled and stays, then c is closed
    // without saving, which leaves a and b. Stopping at the first cancel would have left c as
    // well.
    alerts.answer(2).answer(1); // cancel b, don't save c
    s->closeToTheRight(a->id());
    EXPECT_EQ(alerts.asked().size(), 2u) << "c is still asked after b was cancelled";
    EXPECT_EQ(first().tabs(), ids({a, b}));
}

TEST_F(TabStripTest, CloneShowsTheDocumentInBothPanes)
{
    const auto a = openLocal("a"), b = openLocal("b");
    ws->activate(a, &first());
    auto s = strip(first());
    // There is one pane so far, so cloning has to create the second one.
    s->cloneToOtherPane(b->id());
    ASSERT_EQ(ws->panes().size(), 2u);
    Pane &other = *ws->panes()[1];
    EXPECT_EQ(other.tabs(), ids({b}));
    // a was active before, so the change to b in the first pane comes from the cloning.
    EXPECT_EQ(first().activeID(), b->id()) << "activated in its own pane first";
    EXPECT_EQ(ws->activePaneID(), other.id());
    EXPECT_TRUE(first().tabs().contains(b->id()));
}

TEST_F(TabStripTest, MenuEntriesForLocalRemoteAndUntitledTabs)
{
    const auto local = openLocal("index.php");
    const auto remote = makeDocument(DocOrigin::remote({QUuid::createUuid(), "/www/index.php"}));
    ws->add(remote, nullptr, true);
    const auto untitled = ws->newDocument();
    auto s = strip(first());
    // The positions in this list, separators included, are those of the menu's actions. Adding an
    // entry shifts the index used near the end of this test.
    const QStringList all = {"Cerrar", "Cerrar las demás", "Cerrar las de la derecha", "Cerrar las guardadas", "-",
                             "Guardar", "Guardar como…", "Renombrar…", "-", "Copiar ruta", "Mostrar en el gestor de archivos",
                             "Mostrar en el explorador", "Abrir terminal aquí", "-", "Mover a la otra vista",
                             "Clonar en la otra vista", "Comparar con la versión guardada", "-", "Solo lectura"};
    // The list comes by value, so the shared one stays unmarked for the next case. Each name
    // passed must be in the list, since its position is used without checking.
    auto off = [&](QStringList list, std::initializer_list<const char *> disabled) {
        for (const char *d : disabled)
            list[list.indexOf(d)] += " (off)";
        return list;
    };
    // Without a terminal or comparison part their entries are off everywhere.
    std::unique_ptr<QMenu> bare(s->tabMenu(local->id()));
    EXPECT_EQ(titles(*bare, true), off(all, {"Abrir terminal aquí", "Comparar con la versión guardada"}));

    // The parts are set after the strip was built. Their entries turn on all the same, so the menu
    // reads the services each time it is made.
    services.newLocalTerminalIn = [](const std::optional<QString> &) {};
    services.compareWithSaved = [] {};
    const struct {
        std::shared_ptr<EditorDocument> doc;
        QStringList expected;
    } cases[] = {
        {local, all},
        {remote, off(all, {"Renombrar…", "Mostrar en el gestor de archivos", "Mostrar en el explorador", "Abrir terminal aquí"})},
        {untitled, off(all, {"Renombrar…", "Copiar ruta", "Mostrar en el gestor de archivos", "Mostrar en el explorador",
                             "Abrir terminal aquí", "Comparar con la versión guardada"})},
    };
    for (const auto &c : cases) {
        std::unique_ptr<QMenu> menu(s->tabMenu(c.doc->id()));
        EXPECT_EQ(titles(*menu, true), c.expected) << c.doc->title().toStdString();
    }
    std::unique_ptr<QMenu> menu(s->tabMenu(local->id()));
    // The last action is the read-only switch. Its text names what it would do next, so a menu
    // built afterwards offers to allow editing.
    menu->actions().last()->trigger();
    EXPECT_TRUE(local->readOnly());
    std::unique_ptr<QMenu> again(s->tabMenu(local->id()));
    EXPECT_EQ(again->actions().last()->text(), "Permitir edición");

    // "Mostrar en el explorador" shows the explorer with the file selected.
    touch("index.php");
    openProject();
    // Another sidebar mode is set first, so that the change to the explorer is visible as an
    // effect of the entry.
    ws->setSidebarMode(SidebarMode::git);
    std::unique_ptr<QMenu> reveal(s->tabMenu(local->id()));
    // Position 11 is "Mostrar en el explorador", counting from 0 and including the two separators
    // before it.
    reveal->actions()[11]->trigger();
    EXPECT_EQ(ws->sidebarMode(), SidebarMode::explorer);
    EXPECT_EQ(explorer->selection(), path("index.php"));
}

TEST_F(TabStripTest, InstalledAsEveryPanesStrip)
{
    QObject life;
    SidebarViews::install(services, *ws, *explorer, &life);
    // Installing puts the maker into the services, and calling it without that would throw. The
    // widget it returns has no parent here, so the test owns it.
    ASSERT_TRUE(services.makeTabBar);
    std::unique_ptr<QWidget> made(services.makeTabBar(*ws, first()));
    EXPECT_TRUE(qobject_cast<TabStrip *>(made.get()));
    EXPECT_EQ(made->height(), TabStrip::stripHeight);
}

}

namespace {

using namespace SidebarTesting;

// It adds nothing to the fixture and serves to give the test its own suite name.
class ViewsOutlivingTheWorkspace : public SidebarFixture
{
};

TEST_F(ViewsOutlivingTheWorkspace, DrawNothingOnceItIsGone)
{
    openLocal("a.txt");
    auto strip = std::make_unique<TabStrip>(*ws, ws->activePane(), *explorer, services);
    // This shared pointer keeps the pane alive past the workspace. Without it the call on the pane
    // further down would reach a destroyed object.
    const std::shared_ptr<Pane> pane = ws->panes().front(); // the window's pane view keeps it
    auto sidebar = std::make_unique<SidebarView>(*ws, services, SidebarMode::symbols);
    strip->show();
    sidebar->show();
    // The strip and the sidebar still exist at this point and were built from the workspace, so
    // from here on they have to notice that it is gone.
    ws.reset();
    // Grabbing paints at once, so a drawing path that still reached for the workspace would run
    // here and not at some later repaint.
    strip->grab();
    sidebar->grab();
    // The pane can still change after its workspace has gone. The strip shows this pane, so the
    // change must not lead it back to the workspace.
    pane->setTabs({});
    EXPECT_EQ(sidebar->panel(), nullptr);
    EXPECT_TRUE(strip->tabs().empty());
}

}
