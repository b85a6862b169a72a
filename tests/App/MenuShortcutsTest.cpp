#include <gtest/gtest.h>

#include <QApplication>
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
            if (a->menu() && a->menu()->title() == title)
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
