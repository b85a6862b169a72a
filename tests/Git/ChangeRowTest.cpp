/*
 * Checks a list of git changes from its data to its clicks. Model and row objects are first asked
 * directly for letters, colours, tooltips and menus; then a shown list is grabbed as an image and
 * its pixels are searched; last, synthetic mouse and context-menu events go to the viewport over a
 * real repository. Comparisons end in two vectors, filled by callbacks put into the shared service
 * objects, so a test must install the callbacks before it clicks. Git answers through the event
 * loop, so results are waited for, and events are flushed before checking that nothing more
 * happened.
 */
#include "GitFixture.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include "Platform/PathBytes.h"
#include "Views/Git/ChangeListModel.h"
#include "Views/Git/ChangeListView.h"
#include "Views/Git/ChangeRow.h"
#include "Views/Git/ChangeRowDelegate.h"
#include "Views/Shared/FileIcon.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/WindowServices.h"

using namespace GitTesting;

namespace {

// A list of the changes, shown so that its rows are laid out.
std::unique_ptr<ChangeListView> listOf(std::vector<GitChange> changes, bool staged, GitManager &git, Workspace &ws)
{
    auto list = std::make_unique<ChangeListView>(staged, git, ws);
    list->setChanges(std::move(changes));
    // Just the width is imposed. The height stays as the list set it for its rows, which the
    // painting test checks as three times the row height.
    list->resize(320, list->height());
    list->show();
    TestSupport::flushEvents();
    return list;
}

// A left click on the row, near its leading edge (the gap past the icon, where no text is).
void click(ChangeListView &list, int row)
{
    const QRect rect = list.visualRect(list.model()->index(row, 0));
    const QPointF at(rect.left() + 2, rect.center().y());
    QWidget *viewport = list.viewport();
    // The last button argument is the state after the event: left still held for the press, none
    // for the release.
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QApplication::sendEvent(viewport, &release);
}

// Separators become a dash instead of being dropped, so positions in this list match those in
// menu->actions(). The menu test relies on that when it triggers action 3.
QStringList entries(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
    return texts;
}

class ChangeRows : public GitFixture
{
protected:
    ~ChangeRows() override
    {
        // The callback captures this fixture, and the base destructor resets GitServices but not
        // WindowServices. Left in place, it would point at a destroyed object in later tests.
        WindowServices::shared().compare = nullptr;
    }

    struct Compared {
        QString left, leftTitle, right, rightTitle;
    };
    // What the two callbacks received, in order of arrival: texts with their titles here, and
    // documents to be compared with HEAD below. The document pointers are not owned and are used
    // just for identity.
    std::vector<Compared> compared;
    std::vector<EditorDocument *> comparedWithHead;

    // Replaces both comparison services, so no compare window opens. A test that clicks rows calls
    // this first, and after openRepository if it wants to record nothing of the setup.
    void recordComparisons()
    {
        WindowServices::shared().compare = [this](const QString &l, const QString &lt, const QString &r, const QString &rt) {
            compared.push_back({l, lt, r, rt});
        };
        GitServices::shared().compareWithGitHead = [this](EditorDocument &d) { comparedWithHead.push_back(&d); };
    }
};

}

TEST_F(ChangeRows, LettersColoursTooltipsAndMenus)
{
    const QPalette palette;
    using ViewStyle::Named;
    struct Case {
        GitChange change;
        bool staged;
        QChar letter;
        const char *tooltip;
        QColor color;
        QStringList menu;
    };
    const QStringList stagedMenu{"Abrir archivo", "Ver cambios (comparar con HEAD)", "—", "Quitar del índice"};
    const QStringList unstagedMenu{"Abrir archivo", "Ver cambios (comparar con HEAD)", "—", "Preparar (stage)",
                                   "Descartar cambios…"};
    // A change is a path, its index state and its worktree state. The staged flag picks the side
    // that is shown: 'A',' ' staged gives A, and ' ','M' unstaged gives M. Untracked and
    // conflicted files share the letter U and green, so the tooltip is what tells them apart.
    const Case cases[] = {
        {{"new.txt", u'?', u'?'}, false, u'U', "Sin seguimiento", ViewStyle::named(Named::green, palette), unstagedMenu},
        {{"c.txt", u'U', u'U'}, false, u'U', "En conflicto", ViewStyle::named(Named::green, palette), unstagedMenu},
        {{"a.txt", u'A', u' '}, true, u'A', "Añadido", ViewStyle::named(Named::green, palette), stagedMenu},
        {{"m.txt", u' ', u'M'}, false, u'M', "Modificado", ViewStyle::named(Named::orange, palette), unstagedMenu},
        {{"r.txt", u'R', u' '}, true, u'R', "Renombrado", ViewStyle::named(Named::blue, palette), stagedMenu},
        {{"d.txt", u' ', u'D'}, false, u'D', "Eliminado", ViewStyle::named(Named::red, palette), unstagedMenu},
        {{"k.txt", u'C', u' '}, true, u'C', "Copiado", ViewStyle::secondary(palette), stagedMenu},
    };
    for (const Case &c : cases) {
        ChangeListModel model(c.staged);
        model.setChanges({c.change});
        const QModelIndex index = model.index(0, 0);
        EXPECT_EQ(index.data(ChangeListModel::LetterRole).toString(), QString(c.letter)) << c.change.path.toStdString();
        EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), QString::fromUtf8(c.tooltip)) << c.change.path.toStdString();
        EXPECT_EQ(ChangeRow::color(c.letter, palette), c.color) << c.change.path.toStdString();
        // The caller owns the menu that makeMenu returns, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(ChangeRow(c.change, c.staged, *git, *ws).makeMenu());
        EXPECT_EQ(entries(menu.get()), c.menu) << c.change.path.toStdString();
    }

    ChangeListModel model(false);
    model.setChanges({{"README.md", u' ', u'M'}, {"a/b/c/d/e/f/g/h/i/j/k/l/m/deep.php", u' ', u'M'}});
    // The path is split at its last slash: the name is the row's main text and the rest is the
    // folder, which is empty for a file at the root.
    const QModelIndex top = model.index(0, 0), deep = model.index(1, 0);
    EXPECT_EQ(top.data().toString(), QStringLiteral("README.md"));
    EXPECT_EQ(top.data(ChangeListModel::FolderRole).toString(), QString());
    EXPECT_EQ(deep.data().toString(), QStringLiteral("deep.php"));
    EXPECT_EQ(deep.data(ChangeListModel::FolderRole).toString(), QStringLiteral("a/b/c/d/e/f/g/h/i/j/k/l/m"));
    EXPECT_EQ(deep.data(ChangeListModel::SymbolRole).toString(), QStringLiteral("chevron.left.forwardslash.chevron.right"));

    // Names that are not UTF-8 show their bytes, so the twin spelled with U+FFFD looks different.
    model.setChanges({{PathBytes::fromBytes("d\xe9/a\xff.txt"), u' ', u'M'}, {QStringLiteral("d\u00e9/a\uFFFD.txt"), u' ', u'M'}});
    // Byte 0xFF cannot occur in UTF-8, so it is spelled out as \xFF, and the lone 0xE9 in the
    // folder likewise. The second path holds real characters and comes back unchanged.
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("a\\xFF.txt"));
    EXPECT_EQ(model.index(0, 0).data(ChangeListModel::FolderRole).toString(), QStringLiteral("d\\xE9"));
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("a\uFFFD.txt"));
    EXPECT_EQ(model.index(1, 0).data(ChangeListModel::FolderRole).toString(), QStringLiteral("d\u00e9"));
}

TEST_F(ChangeRows, RowsPaintTheirPartsAndTheLetterAloneHasTheTooltip)
{
    // Three extremes: a bare short name, a folder far wider than the 320 pixel list, and a
    // 300-letter name with no folder.
    const std::unique_ptr<ChangeListView> list =
        listOf({{"README.md", u' ', u'M'}, {"a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v/w/x/y/z/deep.php", u' ', u'D'},
                {QString(300, u'n'), u'?', u'?'}},
               false, *git, *ws);
    EXPECT_EQ(list->height(), 3 * list->rowDelegate()->rowHeight());
    EXPECT_GE(list->rowDelegate()->rowHeight(), DenseRowDelegate::minRowHeight);
    const QImage image = list->viewport()->grab().toImage();
    // Smoothed text may have no pixel of the exact colour, so one pixel within a summed channel
    // distance of 60 is enough. For a wanted (200,100,50), a pixel (215,110,70) differs by
    // 15+10+20=45 and counts.
    const auto colorNear = [&](const QRect &rect, const QColor &wanted) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - wanted.red()) + std::abs(c.green() - wanted.green())
                        + std::abs(c.blue() - wanted.blue()) < 60)
                    return true;
            }
        return false;
    };
    // The first row's corner pixel stands for the background of all three rows, so this needs rows
    // with one common background and nothing drawn in that corner.
    const QColor ground = image.pixelColor(list->visualRect(list->model()->index(0, 0)).topLeft());
    // One pixel off the background is enough. An empty rectangle is never entered and gives false,
    // which is also the right answer for a part that has no room.
    const auto painted = [&](const QRect &rect) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (image.pixelColor(x, y) != ground)
                    return true;
        return false;
    };
    const QPalette palette = list->palette();
    // In row order: modified is orange, deleted is red, untracked is green.
    const QColor letters[] = {ViewStyle::named(ViewStyle::Named::orange, palette),
                              ViewStyle::named(ViewStyle::Named::red, palette),
                              ViewStyle::named(ViewStyle::Named::green, palette)};
    for (int row = 0; row < 3; ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const ChangeRowDelegate::Parts parts = list->rowDelegate()->parts(list->visualRect(index), index);
        EXPECT_TRUE(painted(parts.icon)) << row;
        EXPECT_TRUE(painted(parts.name)) << row;
        EXPECT_TRUE(colorNear(parts.letter, letters[row])) << row;
        // The name never pushes the letter out of the row, however long it is.
        EXPECT_LE(parts.name.right(), parts.letter.left()) << row;
        EXPECT_LE(parts.letter.right(), list->viewport()->width()) << row;
    }
    // A short name with room to spare is shown whole, not cut by a box a fraction too narrow.
    for (const char *name : {"ws", "index.php", "README.md"}) {
        const std::unique_ptr<ChangeListView> one = listOf({{name, u' ', u'M'}}, false, *git, *ws);
        const QModelIndex index = one->model()->index(0, 0);
        const ChangeRowDelegate::Parts parts = one->rowDelegate()->parts(one->visualRect(index), index);
        // oneLine returns the text as it fits the width, so getting the name back unchanged means
        // that nothing was cut.
        EXPECT_EQ(DenseRowDelegate::oneLine(name, QFontMetrics(ViewStyle::systemFont(12)), parts.name.width()), name);
    }
    const QModelIndex deep = list->model()->index(1, 0);
    const ChangeRowDelegate::Parts deepParts = list->rowDelegate()->parts(list->visualRect(deep), deep);
    EXPECT_TRUE(painted(deepParts.folder));
    const QModelIndex top = list->model()->index(0, 0);
    const ChangeRowDelegate::Parts topParts = list->rowDelegate()->parts(list->visualRect(top), top);
    EXPECT_FALSE(painted(topParts.folder));

    // Sends the tooltip event by hand instead of waiting for a hover. It reads the
    // application-wide tooltip, so the name is asked before the letter: a tooltip left over from
    // the letter could otherwise be taken for the name's.
    const auto help = [&](const QPoint &at) {
        QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(help(deepParts.name.center()), QString());
    EXPECT_EQ(help(deepParts.letter.center()), QStringLiteral("Eliminado"));
    QToolTip::hideText();
}

TEST_F(ChangeRows, ClicksOpenAndCompareOnlyWhatTheyOpened)
{
    const QString root = makeRepository("repo", {{"gone.txt", "old\r\nlines\r\n"}, {"m.txt", "m\n"}});
    QFile::remove(root + "/gone.txt");
    writeFile(root + "/m.txt", "changed\n");
    writeFile(root + "/new.txt", "n\n");
    openRepository(root);
    recordComparisons();
    const std::unique_ptr<ChangeListView> list =
        listOf({{"gone.txt", u' ', u'D'}, {"m.txt", u' ', u'M'}, {"new.txt", u'?', u'?'}}, false, *git, *ws);

    // A deleted file has nothing to open: HEAD's text is compared with an empty side and no
    // document appears. The committed CRLF line ends arrive as LF.
    click(*list, 0);
    ASSERT_TRUE(waitUntil([&] { return !compared.empty(); }));
    EXPECT_EQ(compared[0].left, QStringLiteral("old\nlines\n"));
    EXPECT_EQ(compared[0].leftTitle, QStringLiteral("\u2068gone.txt\u2069 (HEAD)"));
    EXPECT_EQ(compared[0].right, QString());
    EXPECT_EQ(compared[0].rightTitle, QStringLiteral("(eliminado)"));
    EXPECT_TRUE(ws->documents().empty());

    // The document is there as soon as the click returns, while the request to compare it may come
    // later and is waited for.
    click(*list, 1);
    ASSERT_EQ(ws->documents().size(), 1u);
    EXPECT_EQ(ws->activeDocument()->fileURL(), root + "/m.txt");
    ASSERT_TRUE(waitUntil([&] { return !comparedWithHead.empty(); }));
    EXPECT_EQ(comparedWithHead[0], ws->documents()[0].get());

    // An untracked file has no HEAD version, so it opens without a comparison: two documents now,
    // but still one recorded request.
    click(*list, 2);
    EXPECT_EQ(ws->documents().size(), 2u);
    TestSupport::flushEvents();
    EXPECT_EQ(comparedWithHead.size(), 1u);

    // A press on one row and a release on another open nothing; nor does the right button.
    const QPointF on0 = list->visualRect(list->model()->index(0, 0)).center();
    const QPointF on1 = list->visualRect(list->model()->index(1, 0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, on0, list->viewport()->mapToGlobal(on0), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, on1, list->viewport()->mapToGlobal(on1), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // Neither pair may count as a click, so both totals stay at one after the events are flushed.
    QApplication::sendEvent(list->viewport(), &press);
    QApplication::sendEvent(list->viewport(), &release);
    QMouseEvent rightPress(QEvent::MouseButtonPress, on1, list->viewport()->mapToGlobal(on1), Qt::RightButton,
                           Qt::RightButton, Qt::NoModifier);
    QMouseEvent rightRelease(QEvent::MouseButtonRelease, on1, list->viewport()->mapToGlobal(on1), Qt::RightButton,
                             Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &rightPress);
    QApplication::sendEvent(list->viewport(), &rightRelease);
    TestSupport::flushEvents();
    EXPECT_EQ(compared.size(), 1u);
    EXPECT_EQ(comparedWithHead.size(), 1u);

    // A file the workspace refuses compares nothing, not the document that was active.
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    // new.txt is still the active document here. Had the comparison taken the active document
    // after the refusal, the count would rise to two.
    ChangeRow({"missing.txt", u' ', u'M'}, false, *git, *ws).open(true);
    EXPECT_EQ(alerts.asked().size(), 1u);
    TestSupport::flushEvents();
    EXPECT_EQ(comparedWithHead.size(), 1u);

    // This model was never pointed at a repository, so a row's relative path has no root to
    // resolve against and the click opens nothing. It is declared before the list that refers to
    // it, so it is destroyed after it.
    GitManager none(*ws, prefs, false);
    const std::unique_ptr<ChangeListView> rootless = listOf({{"m.txt", u' ', u'M'}}, false, none, *ws);
    click(*rootless, 0);
    TestSupport::flushEvents();
    EXPECT_EQ(ws->documents().size(), 2u);
}

TEST_F(ChangeRows, MenuEntriesStageAndUnstage)
{
    const QString root = makeRepository("repo", {{"m.txt", "m\n"}});
    writeFile(root + "/m.txt", "changed\n");
    openRepository(root);
    // The list's own context menu, on the row under the pointer.
    const std::unique_ptr<ChangeListView> unstaged = listOf(git->changes(), false, *git, *ws);
    const QPoint at = unstaged->visualRect(unstaged->model()->index(0, 0)).center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, unstaged->viewport()->mapToGlobal(at));
    QApplication::sendEvent(unstaged->viewport(), &request);
    // The menu is looked up after sendEvent returns, so the list must show it without blocking. It
    // must also be a child of the list to be found here.
    QMenu *menu = unstaged->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entries(menu).value(3), QStringLiteral("Preparar (stage)"));
    // Action 3 follows open, compare and the separator.
    menu->actions().at(3)->trigger();
    menu->close();
    // Staging moves m.txt from ' ','M' to 'M',' '. The emptiness check comes first because the
    // condition is polled while the model may be reloading.
    ASSERT_TRUE(waitUntil([&] { return !git->changes().empty() && git->changes()[0].index == u'M'; }));

    // Built from the reloaded change, not the one listed before staging, and marked staged so that
    // action 3 now unstages. Success is the index state going back to a space.
    ChangeRow staged(git->changes().at(0), true, *git, *ws);
    std::unique_ptr<QMenu> stagedMenu(staged.makeMenu());
    stagedMenu->actions().at(3)->trigger();
    ASSERT_TRUE(waitUntil([&] { return !git->changes().empty() && git->changes()[0].index == u' '; }));
}
