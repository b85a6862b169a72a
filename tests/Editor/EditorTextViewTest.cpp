// What the editor's text view draws beneath and above its text, and its mouse, drops, focus
// and context menu.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <cmath>

#include "EditorViewFixture.h"

using namespace EditorViewTest;

namespace {

// Both events are sent synchronously, so whatever the click causes directly has happened on
// return. `at` is in the coordinates of `w`, which the tests here pass as the text view's
// viewport. The release names the left button as its cause but reports no button still held.
void click(QWidget *w, QPointF at, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, mods);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, mods);
    QApplication::sendEvent(w, &release);
}

// The colour of the row holding `offset`, at the right edge where no text is drawn.
QColor rowColour(const Editor &e, const QImage &image, qint64 offset)
{
    // The row must be on screen, since the sample is taken at its vertical middle in an image no
    // larger than the viewport.
    const QRectF row = e.text().rowRect(offset);
    return QColor(image.pixel(image.width() - 4, int(row.center().y())));
}

TEST(EditorTextView, CurrentLineBandsMarkEveryCaretsRow)
{
    Editor e(QStringLiteral("one\ntwo\nthree\nfour\nfive\n"));
    // Preferences are shared by the whole process. They are changed only once the Editor exists,
    // because its guard member puts them back when it goes.
    Preferences::shared().set_showIndentGuides(false);
    Preferences::shared().set_highlightCurrentLine(true);
    const EditorTheme &theme = e.text().theme();
    const auto start = [&](qint64 line) { return e.doc->lines().start(line); };
    struct Case {
        const char *what;
        TextRanges selection;
        std::vector<qint64> banded;   // lines
        std::vector<qint64> unbanded; // lines
    };
    const Case cases[] = {
        {"three carets, three bands", {TextRange(start(0), 0), TextRange(start(2) + 1, 0), TextRange(start(4), 0)}, {0, 2, 4}, {1, 3}},
        {"a selection gets none", {TextRange(start(1), 2)}, {}, {0, 1, 2}},
        {"the empty last line after a final line break", {TextRange(e.doc->storage().length(), 0)}, {5}, {4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        e.text().setSelectedRanges(c.selection);
        const QImage image = e.paint();
        for (qint64 line : c.banded)
            EXPECT_EQ(rowColour(e, image, start(line)), theme.currentLine) << line;
        for (qint64 line : c.unbanded)
            EXPECT_EQ(rowColour(e, image, start(line)), theme.background) << line;
    }
    // The caret sits on the row sampled, so only the preference can account for the missing band.
    Preferences::shared().set_highlightCurrentLine(false);
    e.text().setSelectedRange(TextRange(0, 0));
    EXPECT_EQ(rowColour(e, e.paint(), 0), theme.background);
}

TEST(EditorTextView, ColumnAndIndentationGuides)
{
    Editor e(QStringLiteral("x\n        deep\n\n      six\n\tt\n"));
    Preferences::shared().set_highlightCurrentLine(false);
    Preferences::shared().set_showIndentGuides(true);
    const EditorTheme &theme = e.text().theme();
    const qreal x0 = e.text().textOrigin().x();
    // One indentation level, matching the width of 4 that makeDocument sets.
    const qreal step = 4 * e.text().charWidth();
    e.text().setSelectedRange(TextRange(1, 0)); // the caret away from the guides
    const QImage image = e.paint();
    const auto at = [&](qreal x, qint64 line) {
        return QColor(image.pixel(int(std::floor(x)), int(e.text().rowRect(e.doc->lines().start(line)).center().y())));
    };
    struct Case {
        qint64 line;
        int guides;
    };
    // Width 4: eight spaces give guides at columns 0 and 4, the blank line below keeps them,
    // six spaces give one, a tab one.
    const Case cases[] = {{0, 0}, {1, 2}, {2, 2}, {3, 1}, {4, 1}};
    // The guide colour is translucent: a guide shows as a pixel unlike the background.
    for (const Case &c : cases)
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(at(x0 + k * step, c.line) != theme.background, k < c.guides) << "line " << c.line << " guide " << k;

    Preferences::shared().set_showIndentGuides(false);
    Preferences::shared().set_columnGuide(20);
    const QImage guided = e.paint();
    const qreal x = 20 * e.text().charWidth() + x0;
    // This blank line had a guide at x0 in the first image, so the last check below shows that the
    // preference took it away.
    const int y = int(e.text().rowRect(e.doc->lines().start(2)).center().y()); // an empty line
    // The column may fall between pixels, so the checks leave room around it. Were x 164.6, pixel
    // 165 must be coloured while 167 and 162 must be background.
    EXPECT_NE(QColor(guided.pixel(int(std::round(x)), y)), theme.background);
    EXPECT_EQ(QColor(guided.pixel(int(x) + 3, y)), theme.background);
    EXPECT_EQ(QColor(guided.pixel(int(x) - 2, y)), theme.background);
    EXPECT_EQ(QColor(guided.pixel(int(x0), y)), theme.background) << "no indentation guides now";
}

TEST(EditorTextView, PlaceholdersUnfoldWithinTwoPointsAndCtrlAltClicksAddCarets)
{
    Editor e(QStringLiteral("function a() {\n  b();\n}\nc();\nd();\n"));
    e.view->foldAll();
    ASSERT_EQ(e.doc->folded().size(), 1u);
    // A copy, because the clicks below empty the folded set it comes from.
    const FoldRegion region = *e.doc->folded().begin();
    const auto rect = e.view->layoutManager().placeholderRect(region, e.text());
    ASSERT_TRUE(rect.has_value());
    const TextRange caret = e.text().selectedRange();
    struct Case {
        qreal dx;
        bool unfolds;
    };
    // Distances from the placeholder's right edge: one well to its left, one just past it but
    // within the tolerance, one beyond it.
    const Case cases[] = {{-13, true}, {1, true}, {3, false}};
    for (const Case &c : cases) {
        // A click that hit has unfolded the region, so each case folds it again. The rectangle
        // measured once above is reused for every case.
        e.view->foldAll();
        e.text().setSelectedRange(caret);
        click(e.text().viewport(), QPointF(rect->right() + c.dx, rect->center().y()));
        EXPECT_EQ(e.doc->folded().empty(), c.unfolds) << c.dx;
        // A miss is an ordinary click and may move the caret, so only hits are held to the old
        // selection.
        if (c.unfolds) {
            EXPECT_EQ(e.text().selectedRange(), caret) << "unfolding leaves the caret alone";
        }
    }
    e.view->unfoldCurrent();
    EXPECT_EQ(EditorView::regionsToFold({region}, std::nullopt).size(), 1u);

    // Ctrl+Alt click adds a caret; a plain click leaves one.
    e.text().setSelectedRange(TextRange(0, 0));
    const QPointF second = e.text().caretRect(e.doc->lines().start(3) + 1)->center();
    const QPointF third = e.text().caretRect(e.doc->lines().start(4) + 2)->center();
    click(e.text().viewport(), second, Qt::ControlModifier | Qt::AltModifier);
    click(e.text().viewport(), third, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(e.text().selectedRanges().size(), 3);
    // The point already holds a caret; the plain click still drops the other two.
    click(e.text().viewport(), second);
    EXPECT_EQ(e.text().selectedRanges(), TextRanges{TextRange(e.doc->lines().start(3) + 1, 0)});
}

TEST(EditorTextView, DroppedFilesOpenInOrderAndDroppedTextIsInserted)
{
    Editor e(QStringLiteral("abc\ndef\n"));
    QWidget *vp = e.text().viewport();
    const auto drop = [&](QMimeData *data, QPointF at) {
        // Qt hands a drop to the widget that accepted the drag's enter, so the enter has to come
        // first.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &enter);
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &dropped);
        flushEvents();
        return dropped.isAccepted();
    };
    QMimeData files;
    // The web address sits between two files to show that it is skipped without disturbing their
    // order.
    QList<QUrl> urls = {QUrl::fromLocalFile(QStringLiteral("/tmp/first.txt")), QUrl(QStringLiteral("https://example.com/x")),
                        QUrl::fromLocalFile(QStringLiteral("/tmp/second.txt"))};
    for (int i = 0; i < 1000; ++i)
        urls << QUrl::fromLocalFile(QStringLiteral("/tmp/many/%1").arg(i));
    files.setUrls(urls);
    ASSERT_TRUE(drop(&files, QPointF(20, 10)));
    // Paths are counted as the openFiles hook appends them, so it doesn't matter how many calls
    // deliver them: 2 named files and 1000 generated ones make 1002.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return e.reports->opened.size() == 1002; }));
    EXPECT_EQ(e.reports->opened.mid(0, 3), (QStringList{"/tmp/first.txt", "/tmp/second.txt", "/tmp/many/0"}));
    EXPECT_EQ(e.reports->opened.last(), QStringLiteral("/tmp/many/999"));
    EXPECT_EQ(e.doc->text(), QStringLiteral("abc\ndef\n")) << "files never enter the text";

    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.com/y"))});
    EXPECT_TRUE(drop(&remote, QPointF(0, 10)));
    EXPECT_EQ(e.reports->opened.size(), 1002) << "a web address is not opened";
    EXPECT_EQ(e.doc->text(), QStringLiteral("https://example.com/yabc\ndef\n")) << "but inserted as text";
    // Brings back the original text, on which the offsets below depend.
    e.text().undo();

    QMimeData text;
    text.setText(QStringLiteral("X\r\nY"));
    // Offset 5, between "d" and "e", approached one pixel to the right of the caret position.
    const QPointF at = e.text().caretRect(e.doc->lines().start(1) + 1)->center() + QPointF(1, 0);
    EXPECT_TRUE(drop(&text, at));
    EXPECT_EQ(e.doc->text(), QStringLiteral("abc\ndX\nYef\n"));
    // The dropped line break shrinks from two characters to one, so the inserted text, left
    // selected, is 3 long and not 4.
    EXPECT_EQ(e.text().selectedRange(), TextRange(5, 3));
}

TEST(EditorTextView, TheContextMenuStartsWithTheEditorsActions)
{
    Editor e(QStringLiteral("abc"));
    // Builds a new menu on each call, so the enabled states are those of the moment. The caller
    // owns the menu, hence the unique_ptr.
    const auto entries = [&] {
        std::unique_ptr<QMenu> menu(e.text().createContextMenu());
        QStringList out;
        for (QAction *a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("—") : a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)")));
        return out;
    };
    // The clipboard outlives a single test, and leftover text would enable the paste entry.
    QApplication::clipboard()->clear();
    e.text().setSelectedRange(TextRange(1, 0));
    EXPECT_EQ(entries(), (QStringList{"Ir a la definición", "Buscar la selección en archivos", "Comentar / descomentar",
                                      "Formatear documento", "—", "Deshacer (off)", "Rehacer (off)", "—", "Cortar (off)",
                                      "Copiar (off)", "Pegar (off)", "—", "Seleccionar todo"}));
    e.text().insertText(QStringLiteral("x"));
    e.text().setSelectedRange(TextRange(0, 2));
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    // Skips the four editor actions and the separator after them. The insertion gives undo
    // something to do, and the selection enables cut and copy.
    EXPECT_EQ(entries().mid(5), (QStringList{"Deshacer", "Rehacer (off)", "—", "Cortar", "Copiar", "Pegar", "—", "Seleccionar todo"}));
    // Read-only turns undo off although there is an edit to undo; copying remains, as it changes
    // nothing.
    e.doc->setReadOnly(true);
    EXPECT_EQ(entries().mid(5), (QStringList{"Deshacer (off)", "Rehacer (off)", "—", "Cortar (off)", "Copiar", "Pegar (off)", "—",
                                             "Seleccionar todo"}));
}

TEST(EditorTextView, FocusReachesTheWorkspaceAndLosingItClosesCompletion)
{
    Editor e(QStringLiteral("function fun() { fu"));
    // A widget has keyboard focus in Qt only while its window is the active one.
    QApplication::setActiveWindow(e.view.get());
    e.view->focusTextView();
    flushEvents();
    ASSERT_TRUE(e.text().hasFocus());
    // At least one, as focus may be reported more than once while the window settles.
    EXPECT_GE(e.reports->focused, 1);
    EXPECT_EQ(e.doc->lastTextView(), e.view->textLink());
    // Completion is asked for at the end of the text, right after "fu".
    e.text().setSelectedRange(TextRange(e.doc->storage().length(), 0));
    e.text().doCommand(QStringLiteral("complete:"));
    flushEvents();
    // Stops here if the list never opened, since the closing check would then pass for nothing.
    ASSERT_TRUE(e.text().isCompletionShown());
    e.text().clearFocus();
    // No event loop turn comes between, so the list must close while focus is being lost.
    EXPECT_FALSE(e.text().isCompletionShown());
}

}
