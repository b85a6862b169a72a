/*
 * Exercises side-by-side text comparison through a real workspace, from the request to the window
 * that shows the result. Most tests call a compare method on the shared controller, which returns
 * before any window exists, then spin the event loop until the window is listed and read its view,
 * model and row list. Anything that arrives later, such as focus, scrolling, alerts or deletion,
 * is also waited for and not read straight away. Labels, counts and titles are matched against the
 * exact Spanish interface text, so rewording the interface means changing the expectations here.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

#include <sys/stat.h>

#include "Platform/Beep.h"
#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteSite.h"
#include "Tools/CompareModel.h"
#include "Views/CompareController.h"
#include "Views/CompareView.h"
#include "Views/DiffRowView.h"
#include "Workspace/WindowServices.h"
#include "Git/GitServices.h"
#include "Workspace/WorkspaceFixture.h"
#include "support/MemoryFileSystem.h"
#include "support/TestEnvironment.h"

namespace {

using TestSupport::waitUntil;

class CompareWindows : public WorkspaceTesting::WorkspaceFixture
{
protected:
    // The workspace and preferences belong to the base fixture, so they already exist when the
    // controller is built from them.
    CompareWindows() : controller(*ws, prefs) {}
    ~CompareWindows() override
    {
        for (QWidget *w : controller.windows())
            w->close();
        // A closed window is deleted later, from the event loop. Running the pending events here
        // lets that happen while the controller and the base fixture are still alive, since a
        // destructor's body runs before members and bases are destroyed.
        TestSupport::flushEvents();
    }

    // The newest window's view, once `count` windows are open.
    CompareView *awaitWindow(size_t count = 1)
    {
        // The count must match exactly, so a test that opens a second window passes 2. If the
        // number is never reached the wait gives up and the result is null, which callers assert
        // on before using the view.
        if (!waitUntil([&] { return controller.windows().size() == count; }))
            return nullptr;
        return controller.windows().back()->findChild<CompareView *>();
    }

    // A local document in front, with a file of `saved` bytes behind it.
    std::shared_ptr<EditorDocument> withFile(const QString &name, const QByteArray &saved, const QString &text,
                                             std::optional<TextEncodingOption> encoding = std::nullopt)
    {
        // The bytes on disk and the editor's text are given separately, so a test can make them
        // differ in encoding or line ends. The file is closed before the document is added, so the
        // whole content is on disk when a comparison reads it.
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(saved);
        file.close();
        auto doc = std::make_shared<EditorDocument>(text, DocOrigin::local(path), Languages::plain(), encoding,
                                                    std::nullopt, [](std::function<void()>) {});
        ws->add(doc, nullptr, true);
        return doc;
    }

    // Declared in the derived class, so it is destroyed before the workspace and preferences it
    // was built with.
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
    // Centring puts half of the spare viewport height above the row. With rows of 20 pixels and a
    // viewport of 600, row 250 gives 5000 - 290 = 4710. The clamp covers a row too near either end
    // to be centred.
    const int expected = std::clamp(250 * rowHeight - (list.viewport()->height() - rowHeight) / 2, 0,
                                    list.verticalScrollBar()->maximum());
    EXPECT_TRUE(waitUntil([&] { return list.verticalScrollBar()->value() == expected; }))
        << list.verticalScrollBar()->value() << " vs " << expected;
    view->model().next(true); // the second block (the last changed line) is row 300
    EXPECT_EQ(view->model().focusRow(), 300);
}

TEST_F(CompareWindows, RowsPastTheFirstLayoutBatchAreReachedAndCentred)
{
    // More rows than one batch lays out: the window shows before the last rows are laid out,
    // and the focus on a block near the end still centres it.
    const int lines = 2 * DiffList::layoutBatch + 1000;
    QString left, right;
    for (int i = 0; i < lines; ++i) {
        const QString line = QStringLiteral("line %1\n").arg(i);
        left += line;
        // The changed row has index 2 * layoutBatch + 500, so it lies beyond two full batches and
        // has 500 rows after it.
        right += i == lines - 500 ? QStringLiteral("changed\n") : line;
    }
    controller.compare(left, QStringLiteral("a"), right, QStringLiteral("b"));
    CompareView *view = awaitWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitUntil([&] { return view->model().focusRow() == lines - 500; }));
    DiffList &list = view->list();
    const int rowHeight = list.rowView().rowHeight();
    QScrollBar *bar = list.verticalScrollBar();
    // The scroll range grows as batches are laid out, so the test waits until it covers nearly all
    // the rows before judging the position.
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() >= (lines - 1) * rowHeight - list.viewport()->height(); }));
    // No clamp is needed as in the shorter test, because the rows that follow leave room to centre
    // this one.
    const int expected = (lines - 500) * rowHeight - (list.viewport()->height() - rowHeight) / 2;
    EXPECT_TRUE(waitUntil([&] { return bar->value() == expected; })) << bar->value() << " vs " << expected;
    // Checks the painted position as well as the scroll value. One pixel of slack absorbs the
    // rounding of the integer halves.
    EXPECT_NEAR(list.visualRect(list.model()->index(lines - 500, 0)).center().y(), list.viewport()->height() / 2, 1);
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

    // The second lines differ only in indentation, a tab against four spaces. They count as one
    // modification until the whitespace box is ticked, and again once it is cleared.
    controller.compare(QStringLiteral("if x:\n\treturn 1"), QStringLiteral("L"), QStringLiteral("if x:\n    return 1"), QStringLiteral("R"));
    CompareView *indented = awaitWindow(2);
    ASSERT_NE(indented, nullptr);
    EXPECT_FALSE(indented->showsEmptyState());
    indented->whitespaceBox().click();
    ASSERT_TRUE(waitUntil([&] { return indented->showsEmptyState(); }));
    EXPECT_EQ(indented->emptyDescription(), QStringLiteral("Sin contar diferencias de espacios."));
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
    QPointer<QWidget> first = controller.windows().front();
    first->close();
    // Read without waiting: the window must leave the list during close(), although the object
    // itself is deleted later.
    ASSERT_EQ(controller.windows().size(), 1u);
    EXPECT_TRUE(controller.windows().front()->windowTitle().contains(QStringLiteral("second")));
    EXPECT_TRUE(waitUntil([&] { return first.isNull(); })); // deleted once closed
}

TEST_F(CompareWindows, TooManyDifferencesShowTheApproximateNote)
{
    auto *model = new CompareModel(QStringLiteral("a"), QStringLiteral("L"), QStringLiteral("b"), QStringLiteral("R"));
    // The rows are built directly with a last argument of 1 and texts that share no line, which
    // yields a result marked as coarse without needing huge inputs.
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
    const QRect first = list.visualRect(list.model()->index(0, 0)), second = list.visualRect(list.model()->index(1, 0));
    const QRect rightSide = DiffRowView::sideRect(first, true);
    const int x0 = list.rowView().textLeft(rightSide);
    // One character's width is used to aim the mouse, which relies on the row font giving each
    // character the same advance.
    const int charWidth = QFontMetrics(list.rowView().font()).horizontalAdvance(u'M');
    // From the second unit of row 1 to the end of row 2 on the right side.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, QPoint(x0 + charWidth + 1, first.center().y()));
    // The release point is past the end of the text, so the selection runs to the end of that row.
    // The tab comes out as four spaces because the selection is taken from the displayed line.
    QTest::mouseMove(list.viewport(), QPoint(rightSide.right() - 1, second.center().y()));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, QPoint(rightSide.right() - 1, second.center().y()));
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
    // The tab is shown as four spaces and "value = " adds eight, so the difference starts at 12.
    // The end is exclusive: 12 to 13 on the left, 12 to 14 on the right.
    EXPECT_EQ(l.start, 12);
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
    EXPECT_EQ(controller.windows().front()->windowTitle(), QStringLiteral("Comparar: latin.txt (en disco) ↔ latin.txt (editor)"));
}

TEST_F(CompareWindows, SavedCopyTakesOnlyARegularFile)
{
    const QString path = dir.filePath(QStringLiteral("pipe"));
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so an attempt to read it would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    auto doc = std::make_shared<EditorDocument>(QStringLiteral("x"), DocOrigin::local(path), Languages::plain(),
                                                std::nullopt, std::nullopt, [](std::function<void()>) {});
    ws->add(doc, nullptr, true);
    controller.compareWithSaved(); // returns without blocking on the pipe
    TestSupport::settle(100);
    EXPECT_TRUE(controller.windows().empty());

    // Untitled: a beep, no window.
    auto untitled = std::make_shared<EditorDocument>(QString(), DocOrigin::untitled(), Languages::plain(), std::nullopt,
                                                     std::nullopt, [](std::function<void()>) {});
    ws->add(untitled, nullptr, true);
    // The counter is compared with its earlier value, so beeps from before this step do not
    // matter.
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
    // The hook holds the local site by reference, and the controller outlives this test body. The
    // last step replaces the hook before the site goes away.
    controller.siteNamed = [&site](const QUuid &id) { return id == site.id ? std::optional(site) : std::nullopt; };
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
    // Only the "echo" line counts, so the CR-LF of the server's copy is not seen as a difference.
    EXPECT_EQ(view->countsText(), QStringLiteral("0 añadidas, 0 eliminadas, 1 modificadas"));
    EXPECT_EQ(view->model().leftTitle(), QStringLiteral("index.php (servidor)"));

    // A failed connection: the alert, and no window.
    controller.remoteClient = [](const RemoteSite &) -> std::shared_ptr<RemoteFileSystem> {
        throw RemoteError(QStringLiteral("Conexión rechazada."));
    };
    TestSupport::ScriptedAlerts alerts;
    // One answer is queued, so the remaining count reaches zero when the alert has been shown. The
    // error's text must arrive as the alert's message.
    alerts.answer(0);
    controller.compareWithSaved();
    ASSERT_TRUE(waitUntil([&] { return alerts.remaining() == 0; }));
    EXPECT_EQ(alerts.asked().front().title, QStringLiteral("No se pudo descargar"));
    EXPECT_EQ(alerts.asked().front().message, QStringLiteral("Conexión rechazada."));
    TestSupport::settle(50);
    // The one window left is from the successful comparison above.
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
    auto *editor = dynamic_cast<WorkspaceTesting::FakeEditor *>(ws->editorView(doc, ws->activePane()));
    ASSERT_NE(editor, nullptr);
    // The range is a start and a length: "cero" and its newline fill units 0 to 4, and the 7 units
    // from 5 are "uno", the newline and "dos".
    editor->selection = {TextRange(5, 7)}; // "uno\ndos"
    controller.compareWithClipboard();
    CompareView *view = awaitWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->showsEmptyState()); // CR-LF became LF
    EXPECT_EQ(view->model().leftTitle(), QStringLiteral("Portapapeles"));
    EXPECT_EQ(view->model().rightTitle(), QStringLiteral("Selección"));
    EXPECT_EQ(view->model().rows().row(0).right->number, 1); // the selection numbers from 1

    // An empty selection falls back to the whole document. The clipboard is the left side, so
    // "cero" and "tres", found only in the document, count as added.
    editor->selection = {TextRange(0, 0)};
    controller.compareWithClipboard();
    CompareView *whole = awaitWindow(2);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->model().rightTitle(), QStringLiteral("a.txt"));
    EXPECT_EQ(whole->countsText(), QStringLiteral("2 añadidas, 0 eliminadas, 0 modificadas"));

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
    ASSERT_TRUE(window.compare);
    ASSERT_TRUE(window.compareWithSaved);
    ASSERT_TRUE(git.compareWithGitHead);
    // Calling the hook and finding the window in the controller's own list shows that it leads to
    // this controller. The other two hooks are only checked for being set.
    window.compare(QStringLiteral("a"), QStringLiteral("En disco"), QStringLiteral("b"), QStringLiteral("Editor"));
    ASSERT_NE(awaitWindow(), nullptr);
    EXPECT_EQ(controller.windows().front()->windowTitle(), QStringLiteral("Comparar: En disco ↔ Editor"));
}
