#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QToolBar>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "App/CommandTesting.h"
#include "App/MainMenu.h"
#include "Platform/Beep.h"
#include "support/EventLoop.h"

using namespace CommandTesting;

// Keys pressed on a shown main window whose editor has the focus, as a user presses them.
class MenuShortcutsTest : public CommandFixture
{
protected:
    void SetUp() override
    {
        fillEveryHook();
        menu.build(mainWindow.menuBar());
        doc = documentWithEditor("a.txt", "hola\n");
        showEditor();
    }
    void TearDown() override
    {
        mainWindow.takeCentralWidget(); // the editor owns its view
    }
    void showEditor()
    {
        CodeTextView *view = activeView();
        mainWindow.takeCentralWidget();
        mainWindow.setCentralWidget(view);
        mainWindow.show();
        mainWindow.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
        view->setFocus();
        TestSupport::flushEvents();
    }
    QMenu *topMenu(const QString &title) const
    {
        for (QAction *a : mainWindow.menuBar()->actions())
            if (a->menu() && QString(a->menu()->title()).remove(QLatin1Char('&')) == title)
                return a->menu();
        return nullptr;
    }
    void openAndClose(const QString &title)
    {
        Q_EMIT topMenu(title)->aboutToShow();
        Q_EMIT topMenu(title)->aboutToHide();
    }

    QMainWindow mainWindow;
    MainMenu menu{registry};
    std::shared_ptr<EditorDocument> doc;
};

TEST_F(MenuShortcutsTest, AltLetterRunsItsCommandAndTypesNothing)
{
    ASSERT_FALSE(prefs.wordWrap());
    QTest::keyClick(activeView(), Qt::Key_Z, Qt::AltModifier);
    EXPECT_TRUE(prefs.wordWrap());
    EXPECT_EQ(doc->text(), "hola\n");
    QTest::keyClick(activeView(), Qt::Key_Z);
    EXPECT_EQ(doc->text(), "zhola\n") << "without Alt the key types";
    EXPECT_TRUE(prefs.wordWrap());
}

TEST_F(MenuShortcutsTest, ShortcutsReachCommandsAndStandardItemsFromTheEditor)
{
    activeView()->setSelectedRange(TextRange(0, 0));
    QTest::keyClick(activeView(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(doc->text(), "hola\nhola\n");
    QTest::keyClick(activeView(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc->text(), "hola\n") << "Deshacer goes to the focused text view";
    QTest::keyClick(activeView(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(prefs.fontSize(), 14);
    QTest::keyClick(activeView(), Qt::Key_QuoteLeft, Qt::MetaModifier | Qt::ShiftModifier);
    EXPECT_EQ(terminals, 1) << "Meta+Shift+` opens a terminal";
}

TEST_F(MenuShortcutsTest, TheRuleIsAskedWhenTheKeyArrivesNotWhenTheMenuLastOpened)
{
    // Disabled when its menu last opened (no document), enabled now: the key runs it.
    ws->closeAll();
    openAndClose("Herramientas");
    doc = documentWithEditor("b.txt", "x");
    showEditor();
    QTest::keyClick(activeView(), Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(ran, QStringList{"tools.stats"});

    // Enabled when its menu last opened, disabled now: the key does nothing.
    openAndClose("Herramientas");
    ws->closeAll();
    const int beeps = Beep::count();
    QTest::keyClick(&mainWindow, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(ran, QStringList{"tools.stats"});
    EXPECT_EQ(Beep::count(), beeps);
}

TEST_F(MenuShortcutsTest, StandardItemsFollowTheFocusedWidget)
{
    QMenu *edit = topMenu("Edición");
    const auto item = [&](int i) { return edit->actions().at(i); }; // Deshacer, Rehacer, —, Cortar, Copiar, Pegar, Todo
    activeView()->setSelectedRange(TextRange(0, 0));
    Q_EMIT edit->aboutToShow();
    EXPECT_FALSE(item(0)->isEnabled());
    EXPECT_FALSE(item(3)->isEnabled()) << "nothing selected to cut";
    EXPECT_FALSE(item(4)->isEnabled());
    EXPECT_TRUE(item(6)->isEnabled());
    Q_EMIT edit->aboutToHide();

    activeView()->setSelectedRange(TextRange(0, 4));
    ASSERT_TRUE(menu.commandAction("edit.upper"));
    menu.commandAction("edit.upper")->trigger();
    ASSERT_EQ(doc->text(), "HOLA\n");
    Q_EMIT edit->aboutToShow();
    EXPECT_TRUE(item(0)->isEnabled());
    EXPECT_EQ(item(0)->text(), "Deshacer Mayúsculas");
    EXPECT_TRUE(item(3)->isEnabled());
    Q_EMIT edit->aboutToHide();
    item(0)->trigger();
    EXPECT_EQ(doc->text(), "hola\n");

    // A line edit answers with its own slots.
    auto *field = new QLineEdit("texto");
    mainWindow.addToolBar("campo")->addWidget(field);
    field->setFocus();
    field->selectAll();
    TestSupport::flushEvents();
    Q_EMIT edit->aboutToShow();
    EXPECT_TRUE(item(3)->isEnabled());
    EXPECT_FALSE(item(0)->isEnabled());
    Q_EMIT edit->aboutToHide();
    item(3)->trigger();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(doc->text(), "hola\n");
}

// The tab chords of Linux programs switch tabs beside the product's; F10 opens the menu bar.
TEST_F(MenuShortcutsTest, LinuxChordsSwitchTabsAndOpenTheMenuBar)
{
    auto other = localDocument("b.txt", "b\n");
    ws->add(other, nullptr, false);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::shared_ptr<EditorDocument> *active;
    } chords[] = {
        {Qt::Key_PageDown, Qt::ControlModifier, &other},
        {Qt::Key_PageUp, Qt::ControlModifier, &doc},
        {Qt::Key_Tab, Qt::ControlModifier, &other},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, &doc},
    };
    for (const auto &chord : chords) {
        SCOPED_TRACE(QKeySequence(chord.key | chord.mods).toString().toStdString());
        QTest::keyClick(QApplication::focusWidget(), chord.key, chord.mods);
        EXPECT_EQ(ws->activeDocument(), *chord.active);
    }
    EXPECT_EQ(doc->text(), "hola\n");
    EXPECT_EQ(other->text(), "b\n");

    ASSERT_EQ(mainWindow.menuBar()->activeAction(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    ASSERT_NE(mainWindow.menuBar()->activeAction(), nullptr);
    EXPECT_EQ(mainWindow.menuBar()->activeAction(), mainWindow.menuBar()->actions().first());
    QTest::keyClick(mainWindow.menuBar(), Qt::Key_Escape);
}

// F10, or Alt and a menu's letter, then one Escape: the menu closes and the keyboard is the
// editor's again, so the next letter types instead of opening another menu.
TEST_F(MenuShortcutsTest, OneEscapeInAMenuGivesTheKeyboardBackToTheEditor)
{
    QMenuBar *bar = mainWindow.menuBar();
    const auto mnemonic = [&](int menu) {
        const QString text = bar->actions().at(menu)->text();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower().toLatin1() : '\0';
    };
    const char fileLetter = mnemonic(1), editLetter = mnemonic(2);
    ASSERT_TRUE(fileLetter && editLetter);
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"F10", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10); }},
        {"Alt and a letter", [&] { QTest::keyClick(QApplication::focusWidget(), fileLetter, Qt::AltModifier); }},
    };
    QString typed;
    for (const auto &[how, open] : ways) {
        SCOPED_TRACE(how);
        open();
        TestSupport::flushEvents();
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "a menu opens";
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        TestSupport::flushEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(bar->activeAction(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), activeView());
        QTest::keyClick(QApplication::focusWidget(), editLetter);
        TestSupport::flushEvents();
        typed += QLatin1Char(editLetter);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no other menu opens";
        EXPECT_EQ(doc->text(), typed + "hola\n");
    }
}
