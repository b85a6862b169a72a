// The keyboard between the editors and every box, panel and sidebar that takes it, as one
// table: each box takes the keyboard at once (keys typed right after the command, before it
// shows, land in it), and each way of closing it gives the keyboard back to the editor it was
// opened from, never to the other pane's.
#include "Views/ViewsFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "Editor/CodeTextView.h"
#include "Editor/CompletionController.h"
#include "Editor/EditorView.h"
#include "Platform/NotificationCenter.h"
#include "Tools/FindController.h"
#include "Tools/FindInFiles.h"
#include "Views/Search/CommandPalette.h"
#include "Views/Search/FindBar.h"
#include "Views/Search/GoToLineView.h"
#include "Views/Search/SearchSidebar.h"
#include "Views/Shared/KeyboardReturn.h"
#include "Views/Window/SplitHandle.h"

namespace {

using namespace ViewsTesting;

// A region whose field takes the keyboard when told to, as the Git sidebar's message box and
// a terminal do.
class FieldRegion : public QWidget
{
public:
    explicit FieldRegion(const QString &notice) : field(new QPlainTextEdit(this))
    {
        auto *column = new QVBoxLayout(this);
        column->addWidget(field);
        if (!notice.isEmpty())
            token = NotificationCenter::shared().observe(notice, [this](const Notification &) { KeyboardReturn::take(field); });
    }
    QPlainTextEdit *field;
    NotificationCenter::Token token;
};

class KeyboardReturnTest : public ViewsFixture
{
protected:
    KeyboardReturnTest() : find(*ws, store), search(*ws, prefs)
    {
        AppCommand command;
        command.id = "test.one";
        command.title = "Uno";
        command.category = "Prueba";
        command.enabled = [] { return true; };
        command.run = [] {};
        commands.push_back(command);
        CommandPalette::install(services, commands);
        services.makeGoToLine = [](Workspace &w) -> QWidget * { return new GoToLineView(w); };
        services.makeFindBar = [this](Workspace &w) -> QWidget * {
            return new FindBar(find, search, w, QStringLiteral("Mayús+Ctrl+G"), QStringLiteral("Ctrl+G"));
        };
        services.makeSidebar = [this](Workspace &, SidebarMode mode) -> QWidget * {
            if (mode == SidebarMode::search)
                return new SearchSidebar(search);
            auto *region = new FieldRegion(mode == SidebarMode::git ? Notifications::focusCommitMessage : QString());
            gitField = region->field;
            return region;
        };
        services.makeBottomPanel = [this](Workspace &) -> QWidget * {
            auto *region = new FieldRegion({});
            terminalField = region->field;
            return region;
        };
        services.hasTerminalSession = [this] { return sessions > 0; };
        services.newLocalTerminal = [this] {
            ++sessions;
            ws->setBottomPanel(BottomPanel::terminal);
            // A new terminal takes the keyboard once it shows, a moment later.
            MainQueue::async([this] {
                if (terminalField)
                    KeyboardReturn::take(terminalField);
            });
        };
        services.focusTerminal = [this] {
            if (terminalField)
                KeyboardReturn::take(terminalField);
        };
    }

    // Two panes, the left one's editor with the keyboard.
    void twoPanes()
    {
        view = showMainView();
        left = open("izquierda.html", nullptr, "uno\ndos\ntres\ncuatro\n");
        leftPane = ws->panes()[0].get();
        right = open("derecha.html", ws->otherPane(true), "otro\n");
        flushEvents();
        ws->activate(left, leftPane);
        flushEvents();
        leftEditor = ws->cachedEditor(left->id(), leftPane->id());
        ASSERT_NE(leftEditor, nullptr);
        ASSERT_TRUE(leftHasKeyboard());
    }
    bool leftHasKeyboard() const
    {
        return ws->activePaneID() == leftPane->id() && QApplication::focusWidget() == leftEditor->widget()->focusProxy();
    }
    // Keys as the user types them: into whatever has the keyboard now.
    static void typeNow(const QString &text)
    {
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        flushEvents();
    }
    static std::string focusName()
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? std::string(focus->metaObject()->className()) + " " + focus->objectName().toStdString() : "none";
    }
    static QString textOf(QWidget *field)
    {
        if (auto *line = qobject_cast<QLineEdit *>(field))
            return line->text();
        if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
            return plain->toPlainText();
        return {};
    }

    std::vector<AppCommand> commands;
    FindController find;
    FindInFiles search;
    QPointer<QPlainTextEdit> gitField, terminalField;
    int sessions = 1;
    std::unique_ptr<MainView> view;
    std::shared_ptr<EditorDocument> left, right;
    Pane *leftPane = nullptr;
    PaneEditor *leftEditor = nullptr;
};

QWidget *overlayField(MainView &view)
{
    return view.overlay() ? view.overlay()->findChild<QLineEdit *>() : nullptr;
}

TEST_F(KeyboardReturnTest, EveryBoxTakesTheKeyboardAtOnceAndGivesItBackToItsEditor)
{
    struct Box {
        const char *name;
        std::function<void()> open;
        std::function<QWidget *()> field;
        // Typing the box takes ("xy"), then closing it one way.
        std::function<void()> close;
    };
    const auto goToLine = [this] { ws->setShowGoToLine(!ws->showGoToLine()); };
    const auto palette = [this] {
        ws->setPaletteMode(PaletteMode::commands);
        ws->setShowCommandPalette(true);
    };
    const auto findBar = [this] {
        ws->setFindVisible(true);
        NotificationCenter::shared().post(Notifications::focusFindField);
    };
    const auto searchSidebar = [this] {
        ws->setSidebarMode(SidebarMode::search);
        NotificationCenter::shared().post(Notifications::focusSearchField);
    };
    const auto gitSidebar = [this] {
        WindowActions::toggleSidebar(*ws, services, SidebarMode::git, Notifications::focusCommitMessage);
    };
    const auto terminal = [this] { WindowActions::toggleTerminal(*ws, services); };
    // On a widget that takes no keyboard: the sidebar's handle, pressed and let go in place.
    const auto clickElsewhere = [this] {
        QTest::mouseClick(view->sidebarHandle(), Qt::LeftButton, {}, QPoint(0, 40));
        flushEvents();
    };
    const auto erase = [] {
        press(Qt::Key_Backspace);
        press(Qt::Key_Backspace);
    };
    const auto overlay = [this] { return overlayField(*view); };
    const auto findField = [this] {
        auto *bar = view->findChild<FindBar *>();
        return bar ? static_cast<QWidget *>(bar->findField()) : nullptr;
    };
    const auto searchField = [this] {
        auto *sidebar = view->findChild<SearchSidebar *>();
        return sidebar ? static_cast<QWidget *>(sidebar->queryField()) : nullptr;
    };
    const Box boxes[] = {
        {"go to line, Return on a line", goToLine, overlay, [&] { erase(); typeNow("3"); press(Qt::Key_Return); }},
        {"go to line, Return on nothing", goToLine, overlay, [&] { erase(); press(Qt::Key_Return); }},
        {"go to line, Return on no line", goToLine, overlay, [&] { press(Qt::Key_Return); }},
        {"go to line, Escape", goToLine, overlay, [&] { press(Qt::Key_Escape); }},
        {"go to line, a click elsewhere", goToLine, overlay, clickElsewhere},
        {"go to line, the command again", goToLine, overlay, [&] { goToLine(); flushEvents(); }},
        {"palette, Escape", palette, overlay, [&] { press(Qt::Key_Escape); }},
        {"palette, a click elsewhere", palette, overlay, clickElsewhere},
        {"find bar, Escape", findBar, findField, [&] { press(Qt::Key_Escape); }},
        {"search sidebar, Escape", searchSidebar, searchField, [&] { press(Qt::Key_Escape); }},
        {"search sidebar, hidden", searchSidebar, searchField, [&] { ws->setSidebarMode(std::nullopt); flushEvents(); }},
        {"search sidebar, another sidebar", searchSidebar, searchField, [&] { ws->setSidebarMode(SidebarMode::explorer); flushEvents(); }},
        {"Git message box, Escape", gitSidebar, [&] { return gitField.data(); }, [&] { press(Qt::Key_Escape); }},
        {"Git message box, the command again", gitSidebar, [&] { return gitField.data(); }, [&] { gitSidebar(); flushEvents(); }},
        {"terminal, the command again", terminal, [&] { return terminalField.data(); }, [&] { terminal(); flushEvents(); }},
    };
    twoPanes();
    for (const Box &box : boxes) {
        SCOPED_TRACE(box.name);
        const QString before = left->text();
        box.open();
        typeNow("xy"); // at once, before the box may have shown
        flushEvents();
        QWidget *field = box.field();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_TRUE(textOf(field).endsWith("xy")) << textOf(field).toStdString();
        EXPECT_EQ(left->text(), before);
        box.close();
        flushEvents();
        EXPECT_TRUE(leftHasKeyboard()) << focusName();
        EXPECT_EQ(left->text(), before);
        EXPECT_EQ(right->text(), "otro\n");
        // Whatever stays open, the next box starts from the editor.
        ws->setSidebarMode(SidebarMode::explorer);
        ws->setBottomPanel(std::nullopt);
        ws->setFindVisible(false);
        flushEvents();
        leftEditor->focusTextView();
        flushEvents();
        ASSERT_TRUE(leftHasKeyboard());
    }
}

// Every floating box × every command that gives the keyboard elsewhere: the box closes as the
// command's field takes the keyboard (nothing is left drawn that takes no Escape), what is typed
// then lands in that field, and Escape there gives the keyboard back to the editor, the box
// still gone and the document beneath untouched.
TEST_F(KeyboardReturnTest, AFloatingBoxThatLosesTheKeyboardToACommandCloses)
{
    const auto leftText = [this] { return dynamic_cast<EditorView *>(leftEditor)->textView(); };
    const auto overlayShown = [this] {
        return (view->overlay() && view->overlay()->isVisible()) || ws->showCommandPalette() || ws->showGoToLine();
    };
    struct Box {
        const char *name;
        std::function<void()> open;
        std::function<bool()> shown;
    };
    const Box boxes[] = {
        {"quick open",
         [this] {
             ws->setPaletteMode(PaletteMode::files);
             ws->setShowCommandPalette(true);
             typeNow("app");
         },
         overlayShown},
        {"command palette",
         [this] {
             ws->setPaletteMode(PaletteMode::commands);
             ws->setShowCommandPalette(true);
             typeNow("un");
         },
         overlayShown},
        {"go to line",
         [this] {
             ws->setShowGoToLine(true);
             typeNow("2");
         },
         overlayShown},
        {"completion list",
         [&] {
             leftText()->setSelectedRange(TextRange(5, 0)); // after the "d" of "dos"
             leftText()->completion().show(true);
         },
         [&] { return leftText()->isCompletionShown(); }},
    };
    struct Command {
        const char *name;
        std::function<void()> run;
        std::function<QWidget *()> field;
    };
    const Command commands[] = {
        {"find in files",
         [this] {
             ws->setSidebarMode(SidebarMode::search);
             NotificationCenter::shared().post(Notifications::focusSearchField);
         },
         [this]() -> QWidget * {
             auto *sidebar = view->findChild<SearchSidebar *>();
             return sidebar ? sidebar->queryField() : nullptr;
         }},
        {"find",
         [this] {
             ws->setFindVisible(true);
             NotificationCenter::shared().post(Notifications::focusFindField);
         },
         [this]() -> QWidget * {
             auto *bar = view->findChild<FindBar *>();
             return bar ? bar->findField() : nullptr;
         }},
        {"terminal", [this] { WindowActions::toggleTerminal(*ws, services); }, [this]() -> QWidget * { return terminalField.data(); }},
    };
    twoPanes();
    const QString before = left->text();
    for (const Box &box : boxes)
        for (const Command &command : commands) {
            SCOPED_TRACE(std::string(box.name) + " × " + command.name);
            box.open();
            flushEvents();
            ASSERT_TRUE(TestSupport::waitUntil(box.shown)); // the completion list once its words are read
            if (view->overlay()) {
                EXPECT_TRUE(KeyboardReturn::hasKeyboard(view->overlay())) << focusName();
            }
            command.run();
            flushEvents();
            QPointer<QWidget> field = command.field();
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(QApplication::focusWidget(), field) << focusName();
            EXPECT_FALSE(box.shown()) << "closed as the keyboard left it";
            typeNow("Q");
            flushEvents();
            EXPECT_TRUE(textOf(field).endsWith("Q")) << textOf(field).toStdString();
            press(Qt::Key_Escape);
            EXPECT_TRUE(leftHasKeyboard()) << focusName();
            EXPECT_FALSE(box.shown());
            EXPECT_EQ(left->text(), before);
            EXPECT_EQ(right->text(), "otro\n");
            if (auto *plain = qobject_cast<QPlainTextEdit *>(field.data()))
                plain->clear();
            ws->setSidebarMode(SidebarMode::explorer);
            ws->setBottomPanel(std::nullopt);
            ws->setFindVisible(false);
            flushEvents();
            leftEditor->focusTextView();
            flushEvents();
            ASSERT_TRUE(leftHasKeyboard());
        }
}

// Go to line with a line moves the caret of the editor it came from; Ctrl+F's field shows the
// old query selected, so that typing replaces it.
TEST_F(KeyboardReturnTest, TheBoxesActOnTheirEditorAndOfferTheirOldTextSelected)
{
    twoPanes();
    ws->setShowGoToLine(true);
    typeNow("3");
    press(Qt::Key_Return);
    ASSERT_TRUE(leftHasKeyboard());
    EXPECT_EQ(leftEditor->selectedRanges().front(), TextRange(left->lines().start(2), 0));

    ws->setFindVisible(true);
    flushEvents();
    typeNow("dos");
    press(Qt::Key_Escape);
    ws->setFindVisible(true);
    NotificationCenter::shared().post(Notifications::focusFindField);
    flushEvents();
    auto *bar = view->findChild<FindBar *>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->findField()->selectedText(), "dos");
    typeNow("tres");
    EXPECT_EQ(bar->findField()->text(), "tres");
}

// The terminal command: from the editor it shows the terminal and gives it the keyboard (an
// empty terminal panel gets a terminal); only from inside does it hide the panel.
TEST_F(KeyboardReturnTest, TheTerminalCommandTakesTheKeyboardBeforeItHides)
{
    twoPanes();
    sessions = 0;
    ws->setBottomPanel(BottomPanel::terminal); // shown, no terminal in it
    flushEvents();
    ASSERT_TRUE(leftHasKeyboard());
    WindowActions::toggleTerminal(*ws, services);
    typeNow("ls");
    flushEvents();
    EXPECT_EQ(sessions, 1);
    EXPECT_EQ(ws->bottomPanel(), BottomPanel::terminal);
    ASSERT_TRUE(terminalField);
    EXPECT_EQ(QApplication::focusWidget(), terminalField.data());
    EXPECT_EQ(terminalField->toPlainText(), "ls");

    leftEditor->focusTextView();
    flushEvents();
    WindowActions::toggleTerminal(*ws, services);
    flushEvents();
    EXPECT_EQ(ws->bottomPanel(), BottomPanel::terminal) << "shown again, not hidden";
    EXPECT_EQ(QApplication::focusWidget(), terminalField.data());
    WindowActions::toggleTerminal(*ws, services);
    flushEvents();
    EXPECT_FALSE(ws->bottomPanel());
    EXPECT_TRUE(leftHasKeyboard());
}

// Keys held for a box that never comes go where the keyboard is, in order, after the wait.
TEST_F(KeyboardReturnTest, KeysHeldForNoBoxReachTheEditorAfterTheWait)
{
    twoPanes();
    KeyboardReturn::holdKeys(view.get());
    typeNow("ab");
    flushEvents();
    EXPECT_EQ(left->text(), "uno\ndos\ntres\ncuatro\n");
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !KeyboardReturn::holding(); }, KeyboardReturn::holdMs * 3));
    flushEvents();
    EXPECT_EQ(left->text(), "abuno\ndos\ntres\ncuatro\n");
}

}
