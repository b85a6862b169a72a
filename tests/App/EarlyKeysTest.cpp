// The first frame of the main window before the launch reads files, and the keys typed before
// the active document's editor has the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "App/EarlyKeys.h"
#include "App/FirstFrame.h"
#include "Editor/EditorDocument.h"
#include "Editor/PaneEditor.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Views/Window/EditorArea.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"
#include "support/EventLoop.h"

using TestSupport::flushEvents;
using TestSupport::waitUntil;

namespace {

// An editor that is no text view at all: the keys must reach whatever the factory makes.
class LineEditor : public QLineEdit, public PaneEditor
{
public:
    LineEditor(std::shared_ptr<EditorDocument> doc, QUuid pane, bool takesFocus)
        : doc_(std::move(doc)), pane_(pane), takesFocus_(takesFocus)
    {
    }
    EditorDocument *document() const override { return doc_.get(); }
    QUuid paneID() const override { return pane_; }
    QWidget *widget() override { return this; }
    DocumentTextView *textLink() override { return nullptr; }
    TextRanges selectedRanges() const override { return {TextRange(0, 0)}; }
    qint64 visualColumn(qint64 offset, qint64 lineStart) const override { return offset - lineStart; }
    // An editor of the second kind ignores the workspace's first request.
    void focusTextView() override
    {
        if (parentWidget() && (takesFocus_ || ++asked_ > 1))
            setFocus(Qt::OtherFocusReason);
    }
    void tearDown() override {}
    void dispose() override { deleteLater(); }

private:
    std::shared_ptr<EditorDocument> doc_;
    QUuid pane_;
    bool takesFocus_;
    int asked_ = 0;
};

class EarlyKeysTest : public ::testing::Test
{
protected:
    EarlyKeysTest() : store(dir.filePath("d.conf")), prefs(store), ws(store, prefs)
    {
        ws.setEditorFactory([this](const std::shared_ptr<EditorDocument> &doc, const QUuid &pane) {
            return new LineEditor(doc, pane, editorsTakeFocus);
        });
        root = std::make_unique<EditorArea>(ws, services);
        root->resize(600, 400);
        root->show();
        root->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(root.get()));
    }
    ~EarlyKeysTest() override
    {
        root.reset();
        flushEvents();
    }

    void type(QWidget *into, const QString &text) { QTest::keyClicks(into, text); }
    void openDocument() { ws.add(std::make_shared<EditorDocument>(QString(), DocOrigin::untitled(), Languages::plain())); }
    QLineEdit *editor() { return dynamic_cast<QLineEdit *>(ws.activeEditor()); }

    QTemporaryDir dir;
    UserDefaults store;
    Preferences prefs;
    Workspace ws;
    bool editorsTakeFocus = true;
    WindowServices services;
    std::unique_ptr<EditorArea> root;
};

}

TEST_F(EarlyKeysTest, KeysTypedBeforeTheEditorReachItOnceFocusedInOrder)
{
    EarlyKeys keys(*root, ws);
    type(root.get(), "ab");
    {
        QLineEdit question; // another window: its keys are its own
        question.show();
        type(&question, "si");
        EXPECT_EQ(question.text(), "si");
    }
    root->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(root.get()));
    type(root.get(), "c");
    EXPECT_EQ(keys.heldCount(), 6u); // a press and a release each

    openDocument();
    ASSERT_TRUE(waitUntil([&] { return !keys.isHolding(); }));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "abc");
    type(editor(), "d");
    EXPECT_EQ(editor()->text(), "abcd");

    // The window was elsewhere when the editor took the focus: the next key brings the
    // waiting ones along, first.
    EarlyKeys again(*root, ws);
    openDocument();
    type(root.get(), "12"); // its editor is not made yet
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    ASSERT_TRUE(waitUntil([&] { return root->focusWidget() == editor(); }));
    EXPECT_TRUE(again.isHolding());
    type(editor(), "3");
    EXPECT_FALSE(again.isHolding());
    EXPECT_EQ(editor()->text(), "123");
}

TEST_F(EarlyKeysTest, TheHoldEndsWhenTheLaunchBringsNoDocumentOrTheEditorStaysUnfocused)
{
    {
        EarlyKeys keys(*root, ws);
        type(root.get(), "x");
        keys.launchFinished();
        EXPECT_FALSE(keys.isHolding()) << "no editor is coming";
        EXPECT_EQ(keys.heldCount(), 0u);
    }

    // An editor that does not take the focus when the workspace asks gets it, and the keys,
    // once the grace has passed: the keyboard never stays dead.
    editorsTakeFocus = false;
    EarlyKeys keys(*root, ws);
    openDocument();
    flushEvents();
    type(root.get(), "ok");
    keys.launchFinished(50);
    EXPECT_TRUE(keys.isHolding());
    ASSERT_TRUE(waitUntil([&] { return !keys.isHolding(); }));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "ok");
}

TEST(FirstFrame, WorkWaitsForTheFirstPaintOrForThePatienceToRunOut)
{
    QWidget window;
    bool ran = false, paintedFirst = false;
    struct PaintSpy : QObject {
        bool *painted;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                *painted = true;
            return false;
        }
    } spy;
    spy.painted = &paintedFirst;
    window.installEventFilter(&spy);
    FirstFrame::whenPainted(&window, [&] { ran = true; EXPECT_TRUE(paintedFirst); }, 60000);
    flushEvents();
    EXPECT_FALSE(ran) << "the window is not even shown";
    window.resize(200, 100);
    window.show();
    EXPECT_FALSE(ran);
    ASSERT_TRUE(waitUntil([&] { return ran; }));

    // A window that never shows does not hold the work back for good.
    QWidget hidden;
    bool late = false;
    FirstFrame::whenPainted(&hidden, [&] { late = true; }, 30);
    flushEvents();
    EXPECT_FALSE(late);
    EXPECT_TRUE(waitUntil([&] { return late; }));
}
