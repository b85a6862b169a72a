/*
 * Checks that the root view shows one widget per pane of a workspace and keeps up as documents are
 * added, activated and split. The test drives the workspace, runs the pending events, and then
 * compares the view's widgets with the active editor's. Focus goes the other way: giving it to a
 * shown editor must change the workspace's active pane. The last steps check lifetimes, with
 * guarded pointers that turn null once a widget is destroyed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>

#include "App/PlaceholderRootView.h"
#include "App/Preferences.h"
#include "Editor/EditorDocument.h"
#include "Platform/UserDefaults.h"
#include "Syntax/Languages.h"
#include "Workspace/Workspace.h"
#include "support/EventLoop.h"

using TestSupport::flushEvents;

namespace {

// An untitled plain-text document whose last argument is a callback that drops the function it is
// given without running it.
std::shared_ptr<EditorDocument> document(const QString &text)
{
    return std::make_shared<EditorDocument>(text, DocOrigin::untitled(), Languages::plain(), std::nullopt,
                                            std::nullopt, [](std::function<void()>) {});
}

TEST(PlaceholderRootView, ShowsEachPanesDocumentAndFollowsActivation)
{
    QTemporaryDir dir;
    UserDefaults store(dir.filePath("d.conf"));
    Preferences prefs(store);
    Workspace ws(store, prefs);
    auto root = std::make_unique<PlaceholderRootView>(ws);
    root->resize(800, 600);
    root->show();
    ASSERT_EQ(root->shownWidgets().size(), 1u);
    EXPECT_NE(qobject_cast<QLabel *>(root->shownWidgets()[0]), nullptr) << "an empty pane";

    auto a = document("a"), b = document("b");
    ws.add(a);
    ws.add(b);
    flushEvents();
    ASSERT_EQ(root->shownWidgets().size(), 1u);
    EXPECT_EQ(root->shownWidgets()[0], ws.activeEditor()->widget());
    EXPECT_TRUE(ws.activeEditor()->widget()->isVisible());
    // The document added last is the active one, which makes the return to the first one below a
    // real change.
    EXPECT_EQ(ws.activeEditor()->document(), b.get());

    ws.activate(a);
    flushEvents();
    EXPECT_EQ(root->shownWidgets()[0], ws.activeEditor()->widget());
    EXPECT_EQ(ws.activeEditor()->document(), a.get());

    ws.toggleSplit();
    flushEvents();
    ASSERT_EQ(root->shownWidgets().size(), 2u);
    EXPECT_EQ(root->shownWidgets()[1], ws.activeEditor()->widget());
    // Held as a QPointer because merging the panes is expected to destroy this widget; a raw
    // pointer could not tell.
    QPointer<QWidget> secondEditor = root->shownWidgets()[1];

    // Clicking into the first pane's editor focuses it, which makes that pane the active one.
    QApplication::setActiveWindow(root.get());
    // The split left the second pane active, so this focus has to move the activation back to the
    // first.
    root->shownWidgets()[0]->setFocus(Qt::MouseFocusReason);
    flushEvents();
    EXPECT_EQ(ws.activePaneID(), ws.panes()[0]->id());
    EXPECT_EQ(ws.activeEditor()->widget(), root->shownWidgets()[0]);

    ws.toggleSplit();
    flushEvents();
    ASSERT_EQ(root->shownWidgets().size(), 1u);
    EXPECT_TRUE(secondEditor.isNull()) << "merged away";

    // The editors belong to the workspace: the root view going away leaves them alive.
    QPointer<QWidget> editor = ws.activeEditor()->widget();
    root.reset();
    flushEvents();
    EXPECT_FALSE(editor.isNull());
    // Document b is still open, yet the editor held here must be destroyed once its events have
    // run.
    ws.close(a, nullptr, true);
    flushEvents();
    EXPECT_TRUE(editor.isNull());
}

}
