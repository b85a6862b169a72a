/*
 * Checks where the main window and its editor area put their parts, and how those sizes answer
 * drags. Sizes are set through the workspace or by dragging a handle; events are flushed so the
 * views lay themselves out, and then both the stored value and the widget geometry are compared.
 * The split arithmetic is also tested as a plain computation without widgets. Expected values
 * depend on a handle one pixel thick between neighbouring parts.
 */
#include "Views/ViewsFixture.h"

#include "Views/Window/ActivityBar.h"
#include "Views/Window/EditorArea.h"
#include "Views/Window/MainView.h"
#include "Views/Window/PaneView.h"
#include "Views/Window/StatusBar.h"

namespace {

using namespace ViewsTesting;

class Layout : public ViewsFixture
{
protected:
    // Two panes (side by side unless told), each showing a document.
    void split(bool sideBySide = true)
    {
        open(QStringLiteral("a.txt"));
        ws->toggleSplit();
        ws->setSplitVertical(sideBySide);
        flushEvents();
        // A failed ASSERT leaves just this helper, not the test that called it, so tests check the
        // number of pane views again before indexing them.
        ASSERT_EQ(ws->panes().size(), 2u);
    }
    std::unique_ptr<EditorArea> area(QSize size)
    {
        // The area is built without a main window around it, so its size is exactly the one asked
        // for and the expected rectangles can be written as plain numbers.
        auto a = std::make_unique<EditorArea>(*ws, services);
        a->resize(size);
        a->show();
        flushEvents();
        return a;
    }
};

TEST_F(Layout, SidebarAndBottomPanelFollowDragsWithinTheirLimits)
{
    MainView view(*ws, services, prefs, macros);
    view.resize(1400, 960);
    view.show();
    ws->setBottomPanel(BottomPanel::output);
    flushEvents();

    // The start is stored directly and the steps then go through the handle. 600 + 50 = 650 is cut
    // to 620, and 160 - 1 = 159 is raised to 170. The panel lies below its handle, so moving down
    // shrinks it: 100 - 30 = 70 becomes 90, and 700 + 150 = 850 becomes 800.
    const struct {
        const char *what;
        bool sidebar;
        double start;
        std::initializer_list<QPoint> steps;
        double end;
    } cases[] = {
        {"wider than the limit stops at 620", true, 600, {QPoint(50, 0)}, 620},
        {"and dragging back counts from there", true, 620, {QPoint(-30, 0)}, 590},
        {"a restored 160 jumps to 170 on the first step", true, 160, {QPoint(-1, 0)}, 170},
        {"step by step", true, 250, {QPoint(10, 0), QPoint(10, 0), QPoint(-5, 0)}, 265},
        {"a panel dragged down below 90 stops there", false, 100, {QPoint(0, 30)}, 90},
        {"dragging up heightens the panel", false, 220, {QPoint(0, -40)}, 260},
        {"the panel stops at 800", false, 700, {QPoint(0, -150)}, 800},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.sidebar)
            ws->setSidebarWidth(c.start);
        else
            ws->setBottomHeight(c.start);
        // The start size has to reach the widgets before the drag begins, because the handle is
        // dragged from where it lies.
        flushEvents();
        dragHandle(c.sidebar ? view.sidebarHandle() : view.bottomHandle(), c.steps);
        flushEvents();
        EXPECT_EQ(c.sidebar ? ws->sidebarWidth() : ws->bottomHeight(), c.end);
        // The workspace value and the laid-out widget are compared separately, since a stored size
        // could change without the view following it.
        EXPECT_EQ(c.sidebar ? view.sidebarSlot()->width() : view.bottomSlot()->height(), int(c.end));
    }

    // Resizing the window changes neither size.
    view.resize(1000, 700);
    flushEvents();
    // These are the ends of the last sidebar case and the last panel case above, so reordering the
    // table changes them. The 800 stays stored although the window is now just 700 high.
    EXPECT_EQ(ws->sidebarWidth(), 265);
    EXPECT_EQ(ws->bottomHeight(), 800);
}

TEST_F(Layout, RegionsComeAndGoWithTheWorkspace)
{
    MainView view(*ws, services, prefs, macros);
    view.resize(1200, 800);
    view.show();
    flushEvents();
    EXPECT_TRUE(view.sidebarSlot()->isVisible());
    EXPECT_TRUE(view.sidebarHandle()->isVisible());
    EXPECT_FALSE(view.bottomSlot()->isVisible()) << "no panel by default";
    EXPECT_FALSE(view.bottomHandle()->isVisible());
    // QRect::bottom() and right() name the last pixel inside the rectangle, hence the + 1 when
    // comparing with the neighbour's first pixel.
    EXPECT_EQ(view.editorArea()->geometry().bottom() + 1, view.statusBar()->geometry().top())
        << "without a panel the editor area reaches the status bar";

    ws->setSidebarMode(std::nullopt);
    flushEvents();
    EXPECT_FALSE(view.sidebarSlot()->isVisible());
    EXPECT_FALSE(view.sidebarHandle()->isVisible());
    EXPECT_FALSE(view.sidebarHandle()->grip()->isVisible());
    EXPECT_EQ(view.editorArea()->geometry().left(), view.activityBar()->geometry().right() + 1);
    EXPECT_EQ(view.statusBar()->geometry().width(), view.width()) << "under the activity bar too";
    EXPECT_EQ(view.statusBar()->height(), 24);
}

TEST_F(Layout, EditorAreaGeometry)
{
    const struct {
        const char *what;
        QSize size;
        bool two;
        bool sideBySide;
        bool preview;
        QRect first, second;
        int block;
    } cases[] = {
        {"one pane fills the area", {1000, 600}, false, true, false, {0, 0, 1000, 600}, {}, 1000},
        {"side by side: 500, 1, 499", {1000, 600}, true, true, false, {0, 0, 500, 600}, {501, 0, 499, 600}, 1000},
        {"the first pane keeps 120", {200, 600}, true, true, false, {0, 0, 120, 600}, {121, 0, 79, 600}, 200},
        {"stacked: the first keeps 80", {600, 120}, true, false, false, {0, 0, 600, 80}, {0, 81, 600, 39}, 600},
        {"the preview takes 421", {1400, 600}, false, true, true, {0, 0, 979, 600}, {}, 979},
        {"narrower than the preview: width 0", {300, 600}, true, true, true, {0, 0, 120, 600}, {121, 0, 0, 600}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // With a preview, 1400 - 420 - 1 leaves 979 for the panes. Half of 200 is 100, raised to
        // 120, so the second pane gets 200 - 121 = 79. Stacked in 120, half is 60, raised to 80,
        // which leaves 39.
        const EditorAreaLayout l = EditorAreaLayout::compute(c.size, c.two ? 2 : 1, c.sideBySide, 0.5, c.preview, 420);
        EXPECT_EQ(l.blockWidth, c.block);
        EXPECT_EQ(l.first, c.first);
        EXPECT_EQ(l.second, c.second);
        EXPECT_GE(l.second.width(), 0);
        if (c.preview) {
            EXPECT_EQ(l.preview, QRect(c.block + 1, 0, 420, c.size.height()));
        }
    }
}

TEST_F(Layout, PaneSplitFollowsDragsUpToItsLimits)
{
    split();
    auto a = area({1000, 600});
    auto views = a->paneViews();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->width(), 500);
    EXPECT_EQ(a->splitHandle()->geometry(), QRect(500, 0, 1, 600));
    EXPECT_EQ(views[1]->geometry(), QRect(501, 0, 499, 600));

    // 500 + 600 passes the right end and is held at 0.85 of 1000; the drag back is held at 0.15.
    dragHandle(a->splitHandle(), {QPoint(600, 0)});
    EXPECT_DOUBLE_EQ(a->fraction(), 0.85);
    EXPECT_EQ(views[0]->width(), 850);
    dragHandle(a->splitHandle(), {QPoint(-1000, 0)});
    EXPECT_DOUBLE_EQ(a->fraction(), 0.15);
    EXPECT_EQ(views[0]->width(), 150);

    // One share serves both orientations; stacked, the handle follows vertical drags.
    ws->setSplitVertical(false);
    flushEvents();
    EXPECT_EQ(a->splitHandle()->axis(), SplitHandle::Axis::vertical);
    // The share of 0.15 left by the last drag now applies to the height: 600 × 0.15 = 90. Dragging
    // 60 further gives 150 of 600, the 0.25 below.
    EXPECT_EQ(views[0]->height(), 90);
    dragHandle(a->splitHandle(), {QPoint(0, 60)});
    EXPECT_DOUBLE_EQ(a->fraction(), 0.25);

    // Merging back leaves one pane and no handle.
    ws->toggleSplit();
    flushEvents();
    EXPECT_EQ(a->paneViews().size(), 1u);
    EXPECT_FALSE(a->splitHandle()->isVisible());
    EXPECT_EQ(a->paneViews()[0]->geometry(), QRect(0, 0, 1000, 600));
}

TEST_F(Layout, PreviewColumnResizesByDragAndComesBackAtItsWidth)
{
    int renders = 0;
    services.renderPreviewNow = [&] { ++renders; };
    auto a = area({1000, 600});
    ws->setShowPreview(true);
    flushEvents();
    ASSERT_NE(a->previewColumn(), nullptr);
    // The column takes the last 420 of 1000 and so starts at 580; the handle takes one pixel
    // before it, leaving 579 to the pane.
    EXPECT_EQ(a->previewColumn()->geometry(), QRect(580, 0, 420, 600));
    EXPECT_EQ(a->paneViews()[0]->width(), 579);

    dragHandle(a->previewHandle(), {QPoint(-1000, 0)});
    EXPECT_EQ(a->previewWidth(), 700) << "the panes keep 300 less the handle";
    EXPECT_EQ(a->paneViews()[0]->width(), 299);

    // The buttons are found by object name, so renaming them in the column makes findChild return
    // null here.
    a->previewColumn()->findChild<QAbstractButton *>(QStringLiteral("previewRefresh"))->click();
    EXPECT_EQ(renders, 1);
    a->previewColumn()->findChild<QAbstractButton *>(QStringLiteral("previewClose"))->click();
    flushEvents();
    EXPECT_FALSE(ws->showPreview());
    EXPECT_EQ(a->paneViews()[0]->width(), 1000) << "the width goes back to the panes";
    ws->setShowPreview(true);
    flushEvents();
    EXPECT_EQ(a->previewColumn()->width(), 700) << "the last width comes back";

    a->resize(450, 600);
    flushEvents();
    EXPECT_EQ(a->previewWidth(), 700) << "resizing changes nothing";
    // 450 - 700 - 1 is below zero, so the pane is held at 0 while the stored 700 stays.
    EXPECT_EQ(a->paneViews()[0]->width(), 0) << "never negative";
    dragHandle(a->previewHandle(), {QPoint(-5, 0)});
    // Dragging applies the limits again. Keeping 300 for the panes would leave 150 of the 450, but
    // the column does not go below 200.
    EXPECT_EQ(a->previewWidth(), 200);
}

}
