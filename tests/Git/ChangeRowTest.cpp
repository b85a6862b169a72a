#include "GitFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include "Views/ChangeRow.h"
#include "Views/FileIcon.h"
#include "Views/ViewStyle.h"
#include "Views/WindowServices.h"

using namespace GitTesting;

namespace {

void click(QWidget &widget)
{
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
}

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
        WindowServices::shared().compare = nullptr;
    }

    struct Compared {
        QString left, leftTitle, right, rightTitle;
    };
    std::vector<Compared> compared;
    std::vector<EditorDocument *> comparedWithHead;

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
        ChangeRow row(c.change, c.staged, *git, *ws);
        EXPECT_EQ(row.letterLabel()->text(), QString(c.letter)) << c.change.path.toStdString();
        EXPECT_EQ(row.letterLabel()->toolTip(), QString::fromUtf8(c.tooltip)) << c.change.path.toStdString();
        EXPECT_EQ(ChangeRow::color(c.letter, palette), c.color) << c.change.path.toStdString();
        std::unique_ptr<QMenu> menu(row.makeMenu());
        EXPECT_EQ(entries(menu.get()), c.menu) << c.change.path.toStdString();
    }

    ChangeRow top({"README.md", u' ', u'M'}, false, *git, *ws);
    EXPECT_EQ(top.nameLabel()->text(), QStringLiteral("README.md"));
    EXPECT_EQ(top.folderLabel()->text(), QString());
    EXPECT_FALSE(top.iconLabel()->pixmap().isNull());
    ChangeRow deep({"a/b/c/d/e/f/g/h/i/j/k/l/m/deep.php", u' ', u'M'}, false, *git, *ws);
    EXPECT_EQ(deep.folderLabel()->text(), QStringLiteral("a/b/c/d/e/f/g/h/i/j/k/l/m"));
    EXPECT_EQ(FileIcon::symbol("deep.php", false).symbol, QStringLiteral("chevron.left.forwardslash.chevron.right"));
}

TEST_F(ChangeRows, ClicksOpenAndCompareOnlyWhatTheyOpened)
{
    const QString root = makeRepository("repo", {{"gone.txt", "old\r\nlines\r\n"}, {"m.txt", "m\n"}});
    QFile::remove(root + "/gone.txt");
    writeFile(root + "/m.txt", "changed\n");
    writeFile(root + "/new.txt", "n\n");
    openRepository(root);
    recordComparisons();

    ChangeRow deleted({"gone.txt", u' ', u'D'}, false, *git, *ws);
    click(deleted);
    ASSERT_TRUE(waitUntil([&] { return !compared.empty(); }));
    EXPECT_EQ(compared[0].left, QStringLiteral("old\nlines\n"));
    EXPECT_EQ(compared[0].leftTitle, QStringLiteral("gone.txt (HEAD)"));
    EXPECT_EQ(compared[0].right, QString());
    EXPECT_EQ(compared[0].rightTitle, QStringLiteral("(eliminado)"));
    EXPECT_TRUE(ws->documents().empty());

    ChangeRow modified({"m.txt", u' ', u'M'}, false, *git, *ws);
    click(modified);
    ASSERT_EQ(ws->documents().size(), 1u);
    EXPECT_EQ(ws->activeDocument()->fileURL(), root + "/m.txt");
    ASSERT_TRUE(waitUntil([&] { return !comparedWithHead.empty(); }));
    EXPECT_EQ(comparedWithHead[0], ws->documents()[0].get());

    ChangeRow untracked({"new.txt", u'?', u'?'}, false, *git, *ws);
    click(untracked);
    EXPECT_EQ(ws->documents().size(), 2u);
    TestSupport::flushEvents();
    EXPECT_EQ(comparedWithHead.size(), 1u);

    // A file the workspace refuses compares nothing, not the document that was active.
    ChangeRow missing({"missing.txt", u' ', u'M'}, false, *git, *ws);
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    missing.open(true);
    EXPECT_EQ(alerts.asked().size(), 1u);
    TestSupport::flushEvents();
    EXPECT_EQ(comparedWithHead.size(), 1u);

    GitManager none(*ws, prefs, false);
    ChangeRow rootless({"m.txt", u' ', u'M'}, false, none, *ws);
    click(rootless);
    TestSupport::flushEvents();
    EXPECT_EQ(ws->documents().size(), 2u);
}

TEST_F(ChangeRows, MenuEntriesStageAndUnstage)
{
    const QString root = makeRepository("repo", {{"m.txt", "m\n"}});
    writeFile(root + "/m.txt", "changed\n");
    openRepository(root);
    ChangeRow unstaged(git->changes().at(0), false, *git, *ws);
    std::unique_ptr<QMenu> menu(unstaged.makeMenu());
    menu->actions().at(3)->trigger();
    ASSERT_TRUE(waitUntil([&] { return !git->changes().empty() && git->changes()[0].index == u'M'; }));

    ChangeRow staged(git->changes().at(0), true, *git, *ws);
    std::unique_ptr<QMenu> stagedMenu(staged.makeMenu());
    stagedMenu->actions().at(3)->trigger();
    ASSERT_TRUE(waitUntil([&] { return !git->changes().empty() && git->changes()[0].index == u' '; }));
}
