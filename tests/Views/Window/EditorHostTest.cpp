#include "Views/ViewsFixture.h"

#include <algorithm>
#include <cstdlib>

#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "Editor/CodeTextView.h"
#include "Editor/EditorView.h"
#include "Views/Window/EditorArea.h"
#include "Views/Window/EditorHost.h"
#include "Platform/OutsideData.h"
#include "Views/Window/MainView.h"
#include "Views/Window/PanelShadow.h"
#include "Views/Window/PaneView.h"
#include "Views/Window/StatusBar.h"
#include "Views/Window/StatusButton.h"
#include "Views/Window/TabStrip.h"
#include "Views/Window/ToastView.h"

namespace {

using namespace ViewsTesting;

class Hosting : public ViewsFixture
{
protected:
    std::unique_ptr<MainView> showView() { return showMainView(); }
    QWidget *shownEditor(MainView &view, size_t pane)
    {
        const auto panes = view.editorArea()->paneViews();
        if (pane >= panes.size() || !panes[pane]->host())
            return nullptr;
        return panes[pane]->host()->hostedWidget();
    }
};

TEST_F(Hosting, OneEditorPerDocumentAndPaneWhateverIsShownAgain)
{
    auto view = showView();
    auto a = open(QStringLiteral("a.txt"));
    auto b = open(QStringLiteral("b.txt"));
    flushEvents();
    ASSERT_NE(shownEditor(*view, 0), nullptr);
    EXPECT_EQ(shownEditor(*view, 0), ws->activeEditor()->widget());

    // Tab switches back and forth re-host the cached editors.
    for (int i = 0; i < 3; ++i) {
        ws->activate(a);
        flushEvents();
        EXPECT_EQ(shownEditor(*view, 0), ws->cachedEditor(a->id(), ws->panes()[0]->id())->widget());
        ws->activate(b);
        flushEvents();
    }
    // Split toggles: the second pane gets its own editor of b, once.
    for (int i = 0; i < 2; ++i) {
        ws->toggleSplit();
        flushEvents();
        ASSERT_EQ(view->editorArea()->paneViews().size(), 2u);
        EXPECT_NE(shownEditor(*view, 1), nullptr);
        ws->setSplitVertical(i % 2 == 0);
        flushEvents();
        ws->toggleSplit();
        flushEvents();
    }
    // The whole window content built again (the view gone and a new one made).
    QPointer<QWidget> editorOfB = shownEditor(*view, 0);
    view.reset();
    flushEvents();
    ASSERT_FALSE(editorOfB.isNull()) << "the workspace's editor outlives the view";
    EXPECT_FALSE(editorOfB->isWindow()) << "parked, not a window of its own";
    EXPECT_FALSE(editorOfB->isVisible());
    view = showView();
    EXPECT_EQ(shownEditor(*view, 0), editorOfB.data());

    const QString paneA = Workspace::editorKey(a->id(), ws->panes()[0]->id());
    const QString paneB = Workspace::editorKey(b->id(), ws->panes()[0]->id());
    EXPECT_EQ(editorsMade[paneA], 1);
    EXPECT_EQ(editorsMade[paneB], 1);
    EXPECT_EQ(editorsMadeTotal(), 2 + 2) << "b in the second pane, once per split";
}

TEST_F(Hosting, FocusGoesToTheActivePaneOnly)
{
    auto view = showView();
    auto a = open(QStringLiteral("a.txt"));
    ws->toggleSplit(); // a in both panes, the second active
    auto b = open(QStringLiteral("b.txt")); // into the second pane
    flushEvents();
    ASSERT_EQ(ws->activePaneID(), ws->panes()[1]->id());
    QWidget *second = shownEditor(*view, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), second->focusProxy()) << "the editor's text view";
    EXPECT_EQ(b->lastTextView(), ws->cachedEditor(b->id(), ws->panes()[1]->id())->textLink());

    // A new host in the inactive pane does not take the focus.
    auto c = document(QStringLiteral("c.txt"));
    ws->add(c, ws->panes()[0].get(), false);
    ws->panes()[0]->setActiveID(c->id());
    flushEvents();
    EXPECT_NE(shownEditor(*view, 0), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), second->focusProxy());
    EXPECT_EQ(ws->activePaneID(), ws->panes()[1]->id());

    // Focusing the first pane's editor makes that pane active (the views do nothing for it);
    // its accent line moves along.
    shownEditor(*view, 0)->setFocus(Qt::MouseFocusReason);
    flushEvents();
    EXPECT_EQ(ws->activePaneID(), ws->panes()[0]->id());
    const auto panes = view->editorArea()->paneViews();
    EXPECT_TRUE(panes[0]->activeLine()->isVisible());
    EXPECT_FALSE(panes[1]->activeLine()->isVisible());
}

TEST_F(Hosting, ClosingATabInItsActivationTurnIsClean)
{
    auto view = showView();
    auto a = open(QStringLiteral("a.txt"));
    auto b = open(QStringLiteral("b.txt"));
    flushEvents();
    ws->activate(a);
    flushEvents(); // a's host is installed and its focus step is waiting
    ws->activate(b);
    QPointer<QWidget> editorOfB = ws->cachedEditor(b->id(), ws->activePaneID()) ? ws->cachedEditor(b->id(), ws->activePaneID())->widget() : nullptr;
    view->editorArea()->paneViews()[0]->refresh(); // host b now, its focus step queued
    ws->close(b, nullptr, true);
    // The closed tab's editor is gone before the queued focus step runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editorOfB.isNull());
    flushEvents();
    EXPECT_EQ(ws->cachedEditor(b->id(), ws->activePaneID()), nullptr);
    EXPECT_TRUE(editorOfB.isNull());
    ASSERT_NE(shownEditor(*view, 0), nullptr);
    EXPECT_EQ(shownEditor(*view, 0), ws->activeEditor()->widget());
    EXPECT_EQ(QApplication::focusWidget(), ws->activeEditor()->widget()->focusProxy()) << "the editor's text view";
}

// With two panes, showing another tab of the focused pane or closing its tab keeps the keyboard
// in that pane: hiding the editor that had it must not hand it to the other pane's editor.
TEST_F(Hosting, TabCommandsKeepTheKeyboardInTheirPane)
{
    enum class Step { next, previous, close };
    const struct {
        Step step;
        const char *shown; // the left pane's tab shown after the step (the last one shown before, for a close)
    } cases[] = {{Step::next, "c.txt"}, {Step::previous, "a.txt"}, {Step::close, "c.txt"}};
    for (const auto &c : cases) {
        auto view = showView();
        auto a = open(QStringLiteral("a.txt"), nullptr, QStringLiteral("a"));
        auto b = open(QStringLiteral("b.txt"), nullptr, QStringLiteral("b"));
        auto cDoc = open(QStringLiteral("c.txt"), nullptr, QStringLiteral("c"));
        Pane *left = ws->panes()[0].get();
        Pane *right = ws->otherPane(true);
        auto d = open(QStringLiteral("d.txt"), right, QStringLiteral("d"));
        flushEvents();
        ws->activate(b, left);
        flushEvents();
        ASSERT_EQ(ws->activePaneID(), left->id());
        ASSERT_EQ(QApplication::focusWidget(), shownEditor(*view, 0)->focusProxy());

        switch (c.step) {
        case Step::next: ws->cycleTabs(true); break;
        case Step::previous: ws->cycleTabs(false); break;
        case Step::close: ws->close(b, nullptr, true); break;
        }
        flushEvents();
        const auto shown = ws->document(*left->activeID());
        ASSERT_TRUE(shown);
        const QString name = QFileInfo(shown->fileURL().value_or(QString())).fileName();
        EXPECT_EQ(name, QString::fromUtf8(c.shown));
        EXPECT_EQ(ws->activePaneID(), left->id()) << c.shown;
        QWidget *editor = shownEditor(*view, 0);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), editor->focusProxy()) << c.shown;
        EXPECT_EQ(ws->activeEditor(), ws->cachedEditor(shown->id(), left->id()));

        // The next key typed lands in the left pane's shown document, not in the right one's.
        const QString before = shown->storage().string();
        QTest::keyClick(view->windowHandle(), Qt::Key_X);
        flushEvents();
        EXPECT_EQ(shown->storage().string().size(), before.size() + 1) << c.shown;
        EXPECT_EQ(d->storage().string(), QStringLiteral("d")) << c.shown;

        view.reset();
        ws->toggleSplit();
        for (const auto &doc : {a, b, cDoc, d})
            ws->close(doc, nullptr, true);
        flushEvents();
    }
}

TEST_F(Hosting, APaneWithoutDocumentShowsTheWelcomePage)
{
    auto view = showView();
    auto pane = view->editorArea()->paneViews()[0];
    EXPECT_NE(pane->welcome(), nullptr);
    EXPECT_EQ(pane->host(), nullptr);
    auto a = open(QStringLiteral("a.txt"));
    flushEvents();
    EXPECT_EQ(pane->welcome(), nullptr);
    EXPECT_NE(pane->host(), nullptr);
    ws->close(a, nullptr, true);
    flushEvents();
    EXPECT_NE(pane->welcome(), nullptr);
}

TEST_F(Hosting, FindBarShowsInTheActivePaneOnly)
{
    int made = 0;
    services.makeFindBar = [&](Workspace &) {
        ++made;
        return new QWidget;
    };
    auto view = showView();
    open(QStringLiteral("a.txt"));
    ws->toggleSplit();
    flushEvents();
    ws->setFindVisible(true);
    flushEvents();
    auto panes = view->editorArea()->paneViews();
    EXPECT_EQ(panes[0]->findBar(), nullptr);
    ASSERT_NE(panes[1]->findBar(), nullptr);
    ws->setActivePaneID(ws->panes()[0]->id());
    flushEvents();
    EXPECT_NE(panes[0]->findBar(), nullptr);
    EXPECT_EQ(panes[1]->findBar(), nullptr);
    EXPECT_EQ(made, 2);
}

// ---- The window's own handling: drops, overlays and the toast.

TEST_F(Hosting, DroppedFilesOpenAfterTheDropAndTheLastEndsActive)
{
    auto view = showView();
    const QString one = writeFile(QStringLiteral("one.txt"), "1");
    const QString two = writeFile(QStringLiteral("two.txt"), "2");
    const QString three = writeFile(QStringLiteral("three.txt"), "3");
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(one), QUrl::fromLocalFile(two), QUrl(QStringLiteral("https://example.com/x.txt")),
                  QUrl::fromLocalFile(dir.filePath(QStringLiteral("folder"))), QUrl::fromLocalFile(three)});

    // Dropped on an editor: the editor takes no files, so the window does.
    open(QStringLiteral("a.txt"));
    flushEvents();
    QWidget *target = shownEditor(*view, 0);
    ASSERT_NE(target, nullptr);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted()) << "the drop succeeds at once";
    EXPECT_EQ(ws->documents().size(), 1u) << "nothing opens inside the drop";

    flushEvents();
    ASSERT_EQ(ws->documents().size(), 4u);
    EXPECT_EQ(ws->activeDocument()->fileURL(), three);
    EXPECT_EQ(ws->projectFolders(), QStringList{dir.filePath(QStringLiteral("folder"))});
    EXPECT_EQ(OutsideData::fromMimeData(data).localFiles().size(), 4) << "the web address is left out";

    // A drag of web addresses only is not taken.
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.com/"))});
    QDragEnterEvent webEnter(at, Qt::CopyAction, &web, Qt::LeftButton, {});
    QApplication::sendEvent(target, &webEnter);
    EXPECT_FALSE(webEnter.isAccepted());
}

// A tab dragged onto an editor is a tab, never text: on the other pane's editor it shows there
// (the pane it came from keeps it), on its own pane's editor it comes to the front, and a text
// field (a find field is one) refuses it. No document gets its identifier typed in.
TEST_F(Hosting, ATabDroppedOnAnEditorShowsInThatPaneAndNeverLandsAsText)
{
    auto view = showView();
    auto a = open(QStringLiteral("a.txt"));
    ws->toggleSplit(); // a in both panes, the second active
    auto b = open(QStringLiteral("b.txt"));
    flushEvents();
    Pane &left = *ws->panes()[0];
    Pane &right = *ws->panes()[1];
    ASSERT_EQ(right.tabs(), (QList<QUuid>{a->id(), b->id()}));
    auto *field = new QLineEdit(view.get());
    field->show();

    const auto textOf = [&](size_t pane) -> QWidget * {
        auto *editor = qobject_cast<EditorView *>(shownEditor(*view, pane));
        return editor ? editor->textView()->viewport() : nullptr;
    };
    // Enters and drops a tab's drag at the middle of `target`: whether each was taken.
    const auto drop = [&](QWidget *target, const std::shared_ptr<EditorDocument> &dragged) {
        std::unique_ptr<QMimeData> data(TabStrip::dragData(dragged->id()));
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(QPointF(at), Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &dropped);
        flushEvents();
        return std::pair(enter.isAccepted(), dropped.isAccepted());
    };
    const QString textA = a->text(), textB = b->text();
    const auto nothingTyped = [&] {
        EXPECT_EQ(a->text(), textA);
        EXPECT_EQ(b->text(), textB);
        EXPECT_FALSE(a->isDirty());
        EXPECT_FALSE(b->isDirty());
        EXPECT_EQ(field->text(), QString());
    };

    // b from the right pane onto the left pane's editor (showing a).
    ASSERT_NE(textOf(0), nullptr);
    EXPECT_EQ(drop(textOf(0), b), std::pair(true, true));
    nothingTyped();
    EXPECT_EQ(left.tabs(), (QList<QUuid>{a->id(), b->id()}));
    EXPECT_EQ(left.activeID(), b->id());
    EXPECT_EQ(ws->activePaneID(), left.id());
    EXPECT_EQ(right.tabs(), (QList<QUuid>{a->id(), b->id()})) << "the pane it came from keeps it";

    // a onto its own pane's editor (showing b): a comes to the front, no tab is added.
    ASSERT_NE(textOf(0), nullptr);
    EXPECT_EQ(drop(textOf(0), a), std::pair(true, true));
    nothingTyped();
    EXPECT_EQ(left.tabs(), (QList<QUuid>{a->id(), b->id()}));
    EXPECT_EQ(left.activeID(), a->id());

    // A text field takes nothing.
    const QList<QUuid> before = left.tabs();
    EXPECT_EQ(drop(field, b), std::pair(false, false));
    nothingTyped();
    EXPECT_EQ(left.tabs(), before);
}

TEST_F(Hosting, PaletteOverGoToLineEachMadeFreshWhenShown)
{
    int palettes = 0, fields = 0;
    services.makeCommandPalette = [&](Workspace &, PaletteMode) {
        ++palettes;
        auto *w = new QWidget;
        w->setObjectName(QStringLiteral("palette"));
        w->setMinimumSize(400, 300);
        return w;
    };
    services.makeGoToLine = [&](Workspace &) {
        ++fields;
        auto *w = new QWidget;
        w->setObjectName(QStringLiteral("goToLine"));
        w->setMinimumSize(300, 40);
        return w;
    };
    auto view = showView();
    EXPECT_EQ(view->overlay(), nullptr);
    ws->setShowGoToLine(true);
    ws->setShowCommandPalette(true);
    flushEvents();
    ASSERT_NE(view->overlay(), nullptr);
    EXPECT_EQ(view->overlay()->objectName(), QStringLiteral("palette"));
    EXPECT_EQ(view->overlay()->geometry(), QRect((view->width() - 400) / 2, 8, 400, 300)) << view->width();
    // The shadow lies just under the box, wider on every side and lower, and goes with it.
    const auto *shadow = view->findChild<QWidget *>(QStringLiteral("overlayShadow"));
    ASSERT_NE(shadow, nullptr);
    const auto shadowUnder = [&] {
        const QObjectList &order = view->children();
        const QRect box = view->overlay()->geometry();
        const int r = PanelShadow::blurRadius, dy = PanelShadow::offsetY;
        EXPECT_TRUE(shadow->isVisible());
        EXPECT_EQ(shadow->geometry(), box.adjusted(-r, -r + dy, r, r + dy));
        EXPECT_EQ(order.indexOf(const_cast<QWidget *>(shadow)) + 1, order.indexOf(view->overlay()));
    };
    shadowUnder();
    ws->setShowCommandPalette(false);
    flushEvents();
    ASSERT_NE(view->overlay(), nullptr);
    EXPECT_EQ(view->overlay()->objectName(), QStringLiteral("goToLine"));
    shadowUnder();
    ws->setShowGoToLine(false);
    flushEvents();
    EXPECT_EQ(view->overlay(), nullptr);
    EXPECT_FALSE(shadow->isVisible());
    ws->setShowCommandPalette(true);
    flushEvents();
    EXPECT_EQ(palettes, 2);
    EXPECT_EQ(fields, 1);
}

// The shadow's image: darkest under the middle of the box, clear at its corners, the same on
// both sides, fading outwards; an empty box casts none.
TEST(PanelShadowImage, DarkestUnderTheBoxAndFadingOutwards)
{
    for (const QSize box : {QSize(400, 300), QSize(300, 40), QSize(1, 1)}) {
        const QImage image = PanelShadow::shadowOf(box);
        const int r = PanelShadow::blurRadius;
        ASSERT_EQ(image.size(), box + QSize(2 * r, 2 * r));
        const auto alpha = [&](int x, int y) { return qAlpha(image.pixel(x, y)); };
        const int w = image.width(), h = image.height();
        EXPECT_EQ(alpha(0, 0), 0) << box.width();
        EXPECT_EQ(alpha(w - 1, h - 1), 0) << box.width();
        if (box.width() > 2 * r && box.height() > 2 * r) {
            EXPECT_EQ(alpha(w / 2, h / 2), 64) << box.width();
        }
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(alpha(x, h / 2), alpha(w - 1 - x, h / 2)) << box.width() << " " << x;
        for (int x = 1; x <= w / 2; ++x)
            EXPECT_GE(alpha(x, h / 2), alpha(x - 1, h / 2)) << box.width() << " " << x;
    }
    const QImage none = PanelShadow::shadowOf(QSize(0, 0));
    for (int y = 0; y < none.height(); ++y)
        for (int x = 0; x < none.width(); ++x)
            ASSERT_EQ(qAlpha(none.pixel(x, y)), 0);
}

// The shadow is painted from pieces made once, whatever sizes the box takes (the palette changes
// its height at each key typed into it), and is the same as the shadow made for the box's size.
TEST(PanelShadowImage, PaintedFromPiecesMadeOnceAsItWouldBeForTheSize)
{
    PanelShadow::paintedFor(QSize(200, 200)); // the pieces made, if they were not yet
    const int made = PanelShadow::imagesMade();
    for (const QSize box : {QSize(600, 420), QSize(600, 38), QSize(37, 500), QSize(36, 36), QSize(601, 419)}) {
        const QImage painted = PanelShadow::paintedFor(box), reference = PanelShadow::shadowOf(box);
        ASSERT_EQ(painted.size(), reference.size());
        int worst = 0;
        for (int y = 0; y < reference.height(); ++y)
            for (int x = 0; x < reference.width(); ++x)
                worst = std::max(worst, std::abs(qAlpha(painted.pixel(x, y)) - qAlpha(reference.pixel(x, y))));
        EXPECT_EQ(worst, 0) << box.width() << "x" << box.height();
    }
    // One image a box above: the reference made for each size, none for the painting.
    EXPECT_EQ(PanelShadow::imagesMade(), made + 5);
}

// A toast is as wide as its text: it never cuts its own short text (sized to the whole-pixel
// advance, then cut to the width the text really takes); only a window too narrow cuts it.
TEST_F(Hosting, AToastShowsItsWholeTextUnlessTheWindowIsTooNarrow)
{
    ToastView toast;
    const QStringList messages{QStringLiteral("Push completado"), QStringLiteral("Reemplazado en 4 archivos"),
                               QStringLiteral("Guardado"), QStringLiteral("12 reemplazos"),
                               QStringLiteral("Copiado al portapapeles"), QStringLiteral("fill WWW iii ///")};
    for (const int pixels : {11, 12, 13, 14, 15, 17}) {
        QFont font = toast.font();
        font.setPixelSize(pixels);
        toast.setFont(font);
        for (const QString &message : messages) {
            toast.setMessage(message);
            toast.placeIn(QRect(0, 0, 1000, 600));
            EXPECT_EQ(toast.shownText(), message) << pixels;
        }
    }
    toast.placeIn(QRect(0, 0, 120, 600));
    EXPECT_TRUE(toast.shownText().endsWith(QChar(0x2026))) << toast.shownText().toStdString();
    toast.setMessage(std::nullopt);
}

TEST_F(Hosting, AClickUnderTheToastReachesTheStatusBar)
{
    services.makeGoToLine = [](Workspace &) { return new QWidget; };
    auto view = showView();
    open(QStringLiteral("a.txt"));
    flushEvents();
    ws->showToast(QStringLiteral("Guardado"));
    flushEvents();
    ToastView *toast = view->toast();
    ASSERT_TRUE(toast->isVisible());
    EXPECT_EQ(toast->text(), QStringLiteral("Guardado"));
    // Wait for the animation's end rather than its duration: a loaded machine runs timers late.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return toast->progress() == 1.0; }));

    // Lay the toast over the caret summary: a click there still lands on the summary.
    QWidget *caret = view->statusBar()->right()->caretButton();
    const QPoint point = caret->mapTo(view.get(), caret->rect().center());
    toast->setGeometry(QRect(point - QPoint(60, 10), QSize(120, 20)));
    toast->raise();
    EXPECT_EQ(view->childAt(point), caret);
    QTest::mouseClick(view->windowHandle(), Qt::LeftButton, {}, point);
    flushEvents();
    EXPECT_TRUE(ws->showGoToLine());

    ws->setToast(std::nullopt);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !toast->isVisible(); }));
}

}
