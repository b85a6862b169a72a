// Every window of its own as one table: each opens with the keyboard in its first field (what
// is typed at once lands there) and closes on Escape; the site manager asks first about a
// record worth saving, and each answer does what it says.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include "App/AppDelegate.h"
#include "App/ToolbarCustomizer.h"
#include "Git/GitHub.h"
#include "Git/GitManager.h"
#include "Platform/Keychain.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/SiteManagerModel.h"
#include "Views/Compare/CompareController.h"
#include "Views/Compare/CompareView.h"
#include "Views/Compare/DiffRowView.h"
#include "Views/Git/CloneView.h"
#include "Views/Git/GistView.h"
#include "Views/Git/GitHubAccountView.h"
#include "Views/Git/GitHubWindow.h"
#include "Views/Git/PublishView.h"
#include "Views/Remote/SiteForm.h"
#include "Views/Remote/SiteManagerView.h"
#include "Views/Remote/SiteManagerWindow.h"
#include "Views/Settings/SettingsWindow.h"
#include "Workspace/Session.h"
#include "Workspace/WorkspaceFixture.h"
#include "support/TestEnvironment.h"

namespace {

using TestSupport::flushEvents;
using TestSupport::ScriptedAlerts;
using TestSupport::waitUntil;

// Builds what the windows under test are opened on: a GitManager, a GitHub on top of it and a
// CompareController, all over the base fixture's workspace. The settings, site manager and GitHub
// windows are reached through static functions, so they are not members here, and what they keep
// can outlast one test.
class WindowKeysTest : public WorkspaceTesting::WorkspaceFixture
{
protected:
    WindowKeysTest()
    {
        Keychain::set(std::nullopt, GitHub::tokenAccount); // signed out: the token form shows
        git = std::make_unique<GitManager>(*ws, prefs, false);
        // Takes *git, so the manager has to exist first.
        github = std::make_unique<GitHub>(*git, *ws, store);
        compare = std::make_unique<CompareController>(*ws, prefs);
    }
    ~WindowKeysTest() override
    {
        GitHubWindow::closeCurrent();
        // Closing may leave the window object alive, and its view was built on *github. Deleting
        // it here takes the view away before `github` goes below; deleting a null pointer does
        // nothing.
        delete GitHubWindow::current();
        for (QWidget *window : compare->windows())
            window->close();
        // Lets the closed windows finish their pending events before the objects they were opened
        // from are reset.
        flushEvents();
        // Taken down in the reverse of the order they were built: `github` refers to `git`, so it
        // goes first.
        compare.reset();
        github.reset();
        git.reset();
    }

    // Shows and activates it, and lets its first turn pass.
    static QWidget *shown(QWidget *window)
    {
        // A null window is passed on, so the caller's own assertion reports it and nothing here
        // dereferences it.
        if (!window)
            return nullptr;
        window->show();
        // QApplication::focusWidget() answers for the active window, so without this the focus
        // checks could find no widget.
        QApplication::setActiveWindow(window);
        flushEvents();
        return window;
    }
    // Text for failure messages: the class and object name of the widget that has the keyboard, or
    // "none".
    static std::string focusName()
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? std::string(focus->metaObject()->className()) + " " + focus->objectName().toStdString() : "none";
    }

    std::unique_ptr<GitManager> git;
    std::unique_ptr<GitHub> github;
    std::unique_ptr<CompareController> compare;
};

// The first descendant of type T, or null when there is no window or no such child. The callers
// check the result before they reach for a field.
template <typename T>
T *inside(QWidget *window)
{
    return window ? window->findChild<T *>() : nullptr;
}

// Goes through the table twice per window: opens it, finds the field it promises, types into it if
// it is a text field, and sends Escape. Keys go to whatever has the focus and not to the expected
// field, so a wrong focus fails here as it would for a user.
TEST_F(WindowKeysTest, EveryWindowOpensInItsFirstFieldAndClosesOnEscape)
{
    struct Window {
        const char *name;
        std::function<QWidget *()> open;
        // The field that takes the keyboard; for a text field, what is typed at once lands in it.
        std::function<QWidget *(QWidget *window)> field;
    };
    // Owns the one window of the table that has no owner of its own. It is declared outside the
    // lambdas so that it lives past open(), and a second open() replaces the first instance.
    std::unique_ptr<ToolbarCustomizer> customizer;
    const Window windows[] = {
        {"Ajustes",
         [] {
             SettingsWindow::show();
             return SettingsWindow::window();
         },
         [](QWidget *window) -> QWidget * {
             // The first choice of the tab shown.
             QWidget *focus = QApplication::focusWidget();
             // The settings window has no one fixed field, so a combo box, a spin box or a line
             // edit will do.
             const bool choice = qobject_cast<QComboBox *>(focus) || qobject_cast<QAbstractSpinBox *>(focus)
                                 || qobject_cast<QLineEdit *>(focus);
             // Returns the focus itself, so for this row the later comparison with the focus holds
             // by itself; what can fail is the null returned for a wrong kind of widget or one
             // outside the window.
             return choice && window->isAncestorOf(focus) ? focus : nullptr;
         }},
        {"comparación",
         [this] {
             compare->compare(QStringLiteral("uno\ndos\n"), QStringLiteral("A"), QStringLiteral("uno\ntres\n"), QStringLiteral("B"));
             // The comparison is not necessarily ready when compare() returns, so its window is
             // waited for. If none comes, null goes to shown() and the test stops at its
             // assertion.
             EXPECT_TRUE(waitUntil([&] { return !compare->windows().empty(); }));
             return compare->windows().empty() ? nullptr : compare->windows().back();
         },
         [](QWidget *window) -> QWidget * {
             auto *view = inside<CompareView>(window);
             // A list and not a text field, so the typing step below is skipped for this row.
             return view ? &view->list() : nullptr;
         }},
        {"Gestor de servidores",
         [] {
             SiteManagerWindow::show(true, std::nullopt);
             return SiteManagerWindow::window();
         },
         [](QWidget *window) -> QWidget * {
             auto *form = inside<SiteForm>(window);
             return form ? form->nameField : nullptr;
         }},
        {"Cuenta de GitHub",
         [this] { return GitHubWindow::present(QStringLiteral("Cuenta de GitHub"), QSize(560, 520), new GitHubAccountView(*github)); },
         [](QWidget *window) -> QWidget * {
             auto *view = inside<GitHubAccountView>(window);
             return view ? view->tokenField() : nullptr;
         }},
        {"Clonar repositorio",
         [this] { return GitHubWindow::present(QStringLiteral("Clonar repositorio"), QSize(600, 560), new CloneView(*github)); },
         [](QWidget *window) -> QWidget * {
             auto *view = inside<CloneView>(window);
             return view ? view->urlField() : nullptr;
         }},
        {"Publicar en GitHub",
         [this] {
             return GitHubWindow::present(QStringLiteral("Publicar en GitHub"), QSize(460, 300), new PublishView(*github, *ws));
         },
         [](QWidget *window) -> QWidget * {
             auto *view = inside<PublishView>(window);
             return view ? view->nameField() : nullptr;
         }},
        {"Crear gist",
         [this] { return GitHubWindow::present(QStringLiteral("Crear gist"), QSize(420, 240), new GistView(*github, *ws)); },
         [](QWidget *window) -> QWidget * {
             auto *view = inside<GistView>(window);
             return view ? view->fileNameField() : nullptr;
         }},
        {"Personalizar barra de herramientas",
         [&] {
             // Two entries with only "a" in both lists, which leaves "b" out of them.
             customizer = std::make_unique<ToolbarCustomizer>(
                 std::vector<ToolbarCustomizer::Entry>{{"a", "Uno"}, {"b", "Dos"}}, QStringList{"a"}, QStringList{"a"});
             return customizer.get();
         },
         [](QWidget *window) -> QWidget * {
             const auto lists = window->findChildren<QListWidget *>();
             return lists.isEmpty() ? nullptr : lists.first(); // what is on offer, on the left
         }},
    };
    // Each window twice: shown again, a field that kept the keyboard from the last show comes
    // selected all the same.
    for (const Window &w : windows) {
        for (const char *time : {"first show", "shown again"}) {
            SCOPED_TRACE(std::string(w.name) + ", " + time);
            // A QPointer turns null if the window deletes itself on closing, so the check after
            // Escape never touches a dead object.
            QPointer<QWidget> window = shown(w.open());
            ASSERT_TRUE(window);
            // Escape is meant to close a window of its own, which a widget embedded in another
            // would not be.
            ASSERT_TRUE(window->isWindow());
            QWidget *field = w.field(window);
            // When the lookup finds nothing, the message names what does have the keyboard.
            ASSERT_NE(field, nullptr) << focusName();
            EXPECT_EQ(QApplication::focusWidget(), field) << focusName();
            if (auto *line = qobject_cast<QLineEdit *>(field)) {
                // Remembered and put back after typing, so "abc" does not stay behind as an edit
                // when Escape comes or when the window is shown again.
                const QString before = line->text();
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
                // A field that comes filled comes selected: what is typed replaces it.
                EXPECT_EQ(line->text().toStdString(), "abc") << before.toStdString();
                line->setText(before);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            flushEvents();
            // Either outcome counts as closed: the window is gone, or it still exists and is
            // hidden.
            EXPECT_TRUE(!window || !window->isVisible());
        }
    }
}

// What opens a popup inside a window: its choices (their lists) and the buttons with a menu.
QList<QWidget *> popupOwners(QWidget *window)
{
    QList<QWidget *> owners;
    // Combo boxes first, then buttons. The order matters to the caller, which finds a widget again
    // by its index after the window has been reopened.
    for (QComboBox *choice : window->findChildren<QComboBox *>())
        owners << choice;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // QAbstractButton has no menu() of its own; the two button classes each bring theirs,
        // hence the two casts. A button without a menu is left out.
        auto *tool = qobject_cast<QToolButton *>(button);
        auto *push = qobject_cast<QPushButton *>(button);
        if ((tool && tool->menu()) || (push && push->menu()))
            owners << button;
    }
    return owners;
}

// Brings the page holding `widget` to the front (a tab, a stacked page).
void reveal(QWidget *widget)
{
    // Walks up to the window and does not stop at the first stack, so a page nested inside another
    // page has both brought forward.
    for (QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!stack)
            continue;
        // A QTabWidget keeps its pages in an inner QStackedWidget. Switching that one directly
        // would leave the tab bar on the old tab, so the change goes through the tab widget.
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
}

void openPopup(QWidget *owner)
{
    // A combo box opens its own list and needs no menu, so it is handled first and returns.
    if (auto *choice = qobject_cast<QComboBox *>(owner)) {
        choice->showPopup();
        return;
    }
    QMenu *menu = nullptr;
    if (auto *tool = qobject_cast<QToolButton *>(owner))
        menu = tool->menu();
    else if (auto *push = qobject_cast<QPushButton *>(owner))
        menu = push->menu();
    // popup() returns at once, where exec() would block until the menu closed and the test could
    // not send Escape. The position is the lower left corner of the button.
    if (menu)
        menu->popup(owner->mapToGlobal(QPoint(0, owner->height())));
}

// Escape typed into an open popup (a choice's list, a button's menu) closes that popup alone,
// asking nothing; the next Escape closes the window. Every window of the rule × every widget in
// it that opens one.
TEST_F(WindowKeysTest, EscapeClosesAnOpenPopupBeforeItsWindow)
{
    // The store is shared by the whole process, so the site added here is removed again at the
    // end.
    RemoteSiteStore &sites = RemoteSiteStore::shared();
    RemoteSite stored;
    stored.name = QStringLiteral("web");
    stored.host = QStringLiteral("web.example.org");
    sites.save(stored);
    std::unique_ptr<ToolbarCustomizer> customizer;
    const struct {
        const char *name;
        std::function<QWidget *()> open;
        // Keeps a row from passing with nothing tried: if the search found no choices in the
        // settings, the loop below would simply not run.
        int leastOwners; // a window that has choices has at least these
    } windows[] = {
        {"Ajustes",
         [] {
             SettingsWindow::show();
             return SettingsWindow::window();
         },
         3},
        {"Gestor de servidores, un servidor guardado",
         [&] {
             SiteManagerWindow::show(false, stored.id);
             // Makes the record differ from the stored one, so the window has a question to ask on
             // the second Escape and the test can tell that the first one did not raise it.
             SiteManagerWindow::model().edit([](RemoteSite &draft) { draft.user = QStringLiteral("ana"); });
             return SiteManagerWindow::window();
         },
         2},
        {"Gestor de servidores, uno nuevo",
         [] {
             SiteManagerWindow::show(true, std::nullopt);
             return SiteManagerWindow::window();
         },
         2},
        {"comparación",
         [this] {
             compare->compare(QStringLiteral("uno\n"), QStringLiteral("A"), QStringLiteral("dos\n"), QStringLiteral("B"));
             EXPECT_TRUE(waitUntil([&] { return !compare->windows().empty(); }));
             return compare->windows().empty() ? nullptr : compare->windows().back();
         },
         0},
        {"Clonar repositorio",
         [this] { return GitHubWindow::present(QStringLiteral("Clonar repositorio"), QSize(600, 560), new CloneView(*github)); },
         0},
        {"Publicar en GitHub",
         [this] { return GitHubWindow::present(QStringLiteral("Publicar en GitHub"), QSize(460, 300), new PublishView(*github, *ws)); },
         0},
        {"Crear gist",
         [this] { return GitHubWindow::present(QStringLiteral("Crear gist"), QSize(420, 240), new GistView(*github, *ws)); },
         0},
        {"Personalizar barra de herramientas",
         [&] {
             customizer = std::make_unique<ToolbarCustomizer>(
                 std::vector<ToolbarCustomizer::Entry>{{"a", "Uno"}, {"b", "Dos"}}, QStringList{"a"}, QStringList{"a"});
             return customizer.get();
         },
         0},
    };
    for (const auto &w : windows) {
        QPointer<QWidget> window = shown(w.open());
        ASSERT_TRUE(window) << w.name;
        // Only the number is kept from this opening, not the widgets, since a window built anew
        // would leave the pointers dangling.
        const qsizetype owners = popupOwners(window).size();
        EXPECT_GE(owners, w.leastOwners) << w.name;
        for (qsizetype i = 0; i < owners; ++i) {
            // The previous round ended by closing the window, so it is opened again for each
            // owner.
            window = shown(w.open());
            ASSERT_TRUE(window);
            // value() gives null for an index out of range, so a window that came back with fewer
            // owners fails at the next assertion.
            QWidget *owner = popupOwners(window).value(i);
            ASSERT_NE(owner, nullptr);
            SCOPED_TRACE(std::string(w.name) + ", " + owner->metaObject()->className() + " " + std::to_string(i));
            // A choice on a tab that is not in front is not visible, and the check below would
            // skip it.
            reveal(owner);
            flushEvents();
            if (!owner->isVisible() || !owner->isEnabled())
                continue; // not offered in this state of the form
            ScriptedAlerts alerts; // no question is expected: one would fail the test
            openPopup(owner);
            flushEvents();
            // Also a QPointer: a popup may be deleted as it closes, and the check after Escape has
            // to survive that.
            QPointer<QWidget> popup = QApplication::activePopupWidget();
            ASSERT_TRUE(popup);
            // The popup may have an inner widget with the keyboard, as a list inside a frame does;
            // if it has none, the key goes to the popup itself.
            QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup.data(), Qt::Key_Escape);
            flushEvents();
            EXPECT_TRUE(!popup || !popup->isVisible()) << "the popup closes";
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_TRUE(window && window->isVisible()) << "the window stays";
            // The first Escape must not reach the window: with edits waiting, it would have asked
            // its question here.
            EXPECT_TRUE(alerts.asked().empty());
            // With the window already gone there is nothing left for the second Escape, and the
            // failure is recorded above.
            if (!window || !window->isVisible())
                continue;
            // The answer is added only when there are edits. The model belongs to the site
            // manager, so in the other rows it is normally clean and nothing is prepared.
            if (SiteManagerWindow::model().dirty())
                alerts.answer(1); // «No guardar»: the window's own question comes with the second Escape
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.data(), Qt::Key_Escape);
            flushEvents();
            EXPECT_TRUE(!window || !window->isVisible()) << "the next Escape closes the window";
        }
        // Needed when the last owner was skipped as hidden or disabled, since then no Escape
        // closed the window.
        if (window)
            window->close();
        flushEvents();
    }
    sites.remove(stored);
}

// Escape in the site manager with a record worth saving asks, and each answer does what it says;
// a record with no server yet (nothing to save) closes at once.
TEST_F(WindowKeysTest, EscapeAsksAboutTheSiteManagersUnsavedRecord)
{
    RemoteSiteStore &sites = RemoteSiteStore::shared();
    // Obtained once and used in every round: closing the window does not end the model, which
    // keeps the draft.
    SiteManagerModel &model = SiteManagerWindow::model();
    RemoteSite stored;
    stored.name = QStringLiteral("web");
    stored.host = QStringLiteral("web.example.org");
    sites.save(stored);
    const struct {
        const char *name;
        // Also decides whether the row edits at all: a row without an answer leaves the record
        // untouched.
        std::optional<int> answer; // none: no question
        bool open;
        QString user; // the record's user afterwards, as stored and as shown
    } cases[] = {
        {"nothing edited", std::nullopt, false, ""},
        {"Cancelar", 2, true, "ana"},
        {"No guardar", 1, false, ""},
        {"Guardar", 0, false, "ana"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SiteManagerWindow::show(false, stored.id);
        QWidget *window = shown(SiteManagerWindow::window());
        ASSERT_TRUE(window);
        if (c.answer)
            model.edit([](RemoteSite &draft) { draft.user = QStringLiteral("ana"); });
        ScriptedAlerts alerts;
        // A position in the button list checked below: 0 is "Guardar", 1 "No guardar" and 2
        // "Cancelar".
        if (c.answer)
            alerts.answer(*c.answer);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        flushEvents();
        ASSERT_EQ(alerts.asked().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("¿Guardar los cambios del servidor?"));
            EXPECT_EQ(alerts.asked()[0].buttons, (QStringList{"Guardar", "No guardar", "Cancelar"}));
        }
        EXPECT_EQ(window->isVisible(), c.open);
        // After "No guardar" the draft is back to the stored record, whose user is empty; after
        // "Cancelar" it still says "ana".
        EXPECT_EQ(model.draft().user, c.user);
        // Only "Guardar" writes to the store. For "Cancelar" the draft says "ana" while the stored
        // user stays empty.
        EXPECT_EQ(sites.site(stored.id)->user, QString(c.name) == QStringLiteral("Guardar") ? QStringLiteral("ana") : QString());
        // Matters after "Cancelar", the one answer that leaves the window open.
        window->close();
        // Puts the stored user back to empty, so a row placed after "Guardar" would not start with
        // "ana" already saved.
        if (sites.site(stored.id)->user != QString()) {
            RemoteSite back = *sites.site(stored.id);
            back.user.clear();
            sites.save(back);
        }
    }
    // A new record with no server yet: nothing to save, no question.
    SiteManagerWindow::show(true, std::nullopt);
    QWidget *window = shown(SiteManagerWindow::window());
    // Sets a name and no host: a name alone is not worth a question on Escape.
    model.edit([](RemoteSite &draft) { draft.name = QStringLiteral("sin servidor"); });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    flushEvents();
    EXPECT_FALSE(window->isVisible());
    sites.remove(stored);
}


// Every way of leaving the site manager × what its record holds. The close button and the
// window manager only hide it, keeping the edits for the next show; Escape and the quit ask, and
// do what the answer says; "Conectar" saves. A record that could not connect is never saved, and
// the stored site and its keyring password change together or not at all.
TEST_F(WindowKeysTest, EveryWayOfLeavingTheSiteManagerKeepsSavesOrDropsTheRecordAsPromised)
{
    RemoteSiteStore &sites = RemoteSiteStore::shared();
    SiteManagerModel &model = SiteManagerWindow::model();
    RemoteSite stored;
    stored.name = QStringLiteral("web");
    stored.host = QStringLiteral("web.example.org");
    // Without this the password would not be meant for the keyring, and the checks on it below
    // rest on that.
    stored.savePassword = true;
    std::optional<QUuid> opened;
    // The opener is kept beyond this call and refers to the local `opened`, so it is replaced by
    // an empty one before the test returns.
    SiteManagerWindow::setSiteOpener([&](const QUuid &id) { opened = id; });
    AppDelegate delegate;
    delegate.setWorkspace(ws.get());

    // `quitHidden` closes the window first and then quits, with the edits waiting out of sight.
    enum class Way { closeButton, windowManager, escape, connect, quit, quitHidden };
    // `invalid` has a host that fails validation; `noServer` is a new record with a name and no
    // host. Neither can be saved, but Escape asks about the first and not about the second, while
    // a quit asks about both.
    enum class Edit { none, valid, invalid, noServer };
    // Two different questions: `save` has three buttons and `unsavable` two. The same answer
    // therefore means different things: 0 saves in the first and discards in the second, and
    // cancelling is 2 in the first and 1 in the second.
    enum class Asked { nothing, save, unsavable };
    // For example "salir, cambios, Cancelar" quits with valid edits and answers 2: the save
    // question appears, the window stays open, nothing is stored, the record keeps its edits and
    // the quit is called off. `stored` and `kept` are never both true: edits that were saved are
    // no longer waiting.
    const struct {
        const char *name;
        Way way;
        Edit edit;
        std::optional<int> answer;
        Asked asked;
        bool open;   // the window shows afterwards
        bool stored; // the edits reached the store and the keyring
        bool kept;   // the record still holds them
        bool quits;  // the quit goes on (quit rows)
    } rows[] = {
        {"botón de cerrar, sin cambios", Way::closeButton, Edit::none, {}, Asked::nothing, false, false, false, false},
        {"botón de cerrar, cambios", Way::closeButton, Edit::valid, {}, Asked::nothing, false, false, true, false},
        {"botón de cerrar, no válido", Way::closeButton, Edit::invalid, {}, Asked::nothing, false, false, true, false},
        {"botón de cerrar, sin servidor", Way::closeButton, Edit::noServer, {}, Asked::nothing, false, false, true, false},
        {"gestor de ventanas, sin cambios", Way::windowManager, Edit::none, {}, Asked::nothing, false, false, false, false},
        {"gestor de ventanas, cambios", Way::windowManager, Edit::valid, {}, Asked::nothing, false, false, true, false},
        {"gestor de ventanas, no válido", Way::windowManager, Edit::invalid, {}, Asked::nothing, false, false, true, false},
        {"gestor de ventanas, sin servidor", Way::windowManager, Edit::noServer, {}, Asked::nothing, false, false, true, false},
        {"Escape, sin cambios", Way::escape, Edit::none, {}, Asked::nothing, false, false, false, false},
        {"Escape, cambios, Guardar", Way::escape, Edit::valid, 0, Asked::save, false, true, false, false},
        {"Escape, cambios, No guardar", Way::escape, Edit::valid, 1, Asked::save, false, false, false, false},
        {"Escape, cambios, Cancelar", Way::escape, Edit::valid, 2, Asked::save, true, false, true, false},
        {"Escape, no válido, Descartar", Way::escape, Edit::invalid, 0, Asked::unsavable, false, false, false, false},
        {"Escape, no válido, Cancelar", Way::escape, Edit::invalid, 1, Asked::unsavable, true, false, true, false},
        {"Escape, sin servidor", Way::escape, Edit::noServer, {}, Asked::nothing, false, false, true, false},
        {"Conectar, sin cambios", Way::connect, Edit::none, {}, Asked::nothing, false, false, false, false},
        {"Conectar, cambios", Way::connect, Edit::valid, {}, Asked::nothing, false, true, false, false},
        {"salir, sin cambios", Way::quit, Edit::none, {}, Asked::nothing, true, false, false, true},
        {"salir, cambios, Guardar", Way::quit, Edit::valid, 0, Asked::save, true, true, false, true},
        {"salir, cambios, No guardar", Way::quit, Edit::valid, 1, Asked::save, true, false, false, true},
        {"salir, cambios, Cancelar", Way::quit, Edit::valid, 2, Asked::save, true, false, true, false},
        {"salir, no válido, Descartar", Way::quit, Edit::invalid, 0, Asked::unsavable, true, false, false, true},
        {"salir, no válido, Cancelar", Way::quit, Edit::invalid, 1, Asked::unsavable, true, false, true, false},
        {"salir, sin servidor, Descartar", Way::quit, Edit::noServer, 0, Asked::unsavable, true, false, false, true},
        {"salir, sin servidor, Cancelar", Way::quit, Edit::noServer, 1, Asked::unsavable, true, false, true, false},
        {"salir con la ventana cerrada, sin cambios", Way::quitHidden, Edit::none, {}, Asked::nothing, false, false, false, true},
        {"salir con la ventana cerrada, cambios, Cancelar", Way::quitHidden, Edit::valid, 2, Asked::save, true, false, true, false},
        // Brought forward to ask.
        {"salir con la ventana cerrada, sin servidor, Descartar", Way::quitHidden, Edit::noServer, 0, Asked::unsavable, true, false, false, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Both halves are put back in each round, as an earlier row may have saved "ana" and
        // "nueva" over them.
        sites.save(stored);
        Keychain::set(QStringLiteral("vieja"), stored.keychainAccount());
        opened.reset();
        // A record without a server has to be a new one, since the stored site already has its
        // host.
        if (row.edit == Edit::noServer)
            SiteManagerWindow::show(true, std::nullopt);
        else
            SiteManagerWindow::show(false, stored.id);
        QPointer<QWidget> window = shown(SiteManagerWindow::window());
        ASSERT_TRUE(window);
        // Read before leaving, because the draft may be another record afterwards. For a new
        // record this is the account where its password would have landed.
        const QString account = model.draft().keychainAccount();
        switch (row.edit) {
        case Edit::none: break;
        case Edit::valid: model.edit([](RemoteSite &d) { d.user = QStringLiteral("ana"); }); break;
        // The space makes the host name invalid, and the same text is given to the validator below
        // to get the expected message.
        case Edit::invalid: model.edit([](RemoteSite &d) { d.host = QStringLiteral("web example"); }); break;
        case Edit::noServer: model.edit([](RemoteSite &d) { d.name = QStringLiteral("sin servidor"); }); break;
        }
        // Each edit changes the password as well, so saving only the site or only the password
        // shows up as a mismatch.
        if (row.edit != Edit::none)
            model.editPassword(QStringLiteral("nueva"));
        // A snapshot of the record as edited, compared later with the store or with the kept
        // draft.
        const RemoteSite edited = model.draft();

        ScriptedAlerts alerts;
        if (row.answer)
            alerts.answer(*row.answer);
        bool quits = false;
        switch (row.way) {
        case Way::closeButton: window->close(); break;
        // Closes the native QWindow instead of the widget, the route a close request from the
        // window manager takes.
        case Way::windowManager: window->windowHandle()->close(); break;
        case Way::escape: QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.data(), Qt::Key_Escape); break;
        case Way::connect: inside<SiteForm>(window)->connectButton->click(); break;
        // The window is hidden with its edits kept, and the quit then runs as in the next case.
        case Way::quitHidden: window->close(); [[fallthrough]];
        case Way::quit: quits = delegate.shouldTerminate(); break;
        }
        flushEvents();

        // Checked before the texts are read, since asked()[0] needs an entry to exist.
        ASSERT_EQ(alerts.asked().size(), row.asked == Asked::nothing ? 0u : 1u);
        if (row.asked == Asked::save) {
            EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("¿Guardar los cambios del servidor?"));
            EXPECT_EQ(alerts.asked()[0].buttons, (QStringList{"Guardar", "No guardar", "Cancelar"}));
        } else if (row.asked == Asked::unsavable) {
            EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("Los cambios no se pueden guardar"));
            // An invalid host is reported in the validator's own words; with the host missing, the
            // message names the empty field.
            EXPECT_EQ(alerts.asked()[0].message, row.edit == Edit::invalid
                                                     ? RemoteValidation::hostError(QStringLiteral("web example"))
                                                     : QStringLiteral("Falta completar el campo «Servidor»."));
            EXPECT_EQ(alerts.asked()[0].buttons, (QStringList{"Descartar cambios", "Cancelar"}));
        }
        EXPECT_EQ(window->isVisible(), row.open);
        // In the other rows `quits` is just false and says nothing, so it is compared for the quit
        // rows alone.
        if (row.way == Way::quit || row.way == Way::quitHidden) {
            EXPECT_EQ(quits, row.quits);
        }
        // Connecting has to pass on the stored site's identifier, with edits or without.
        if (row.way == Way::connect) {
            EXPECT_EQ(opened, std::optional<QUuid>(stored.id));
        }
        // The store and the keyring: both hold the edits, or neither does.
        ASSERT_TRUE(sites.site(stored.id));
        // Compares the whole record and not just the user, so an unasked change to another field
        // would also fail.
        EXPECT_EQ(*sites.site(stored.id), row.stored ? edited : stored);
        EXPECT_EQ(Keychain::get(stored.keychainAccount()),
                  std::optional<QString>(row.stored ? QStringLiteral("nueva") : QStringLiteral("vieja")));
        // Still one site: the new record without a server was not added, and saving the edits
        // replaced the stored one instead of adding a copy.
        EXPECT_EQ(sites.sites().size(), 1);
        // The password typed for a new record must not stay in the keyring under an account that
        // no stored site has.
        if (row.edit == Edit::noServer) {
            EXPECT_EQ(Keychain::get(account), std::nullopt);
        }
        // Kept edits come back with the next show, a new record's too.
        EXPECT_EQ(model.hasEdits(), row.kept);
        // Shown without naming a site, so the model has to come back with the draft it was
        // holding, password included.
        if (row.kept) {
            SiteManagerWindow::show(false, std::nullopt);
            EXPECT_EQ(model.draft(), edited);
            EXPECT_EQ(model.password(), QStringLiteral("nueva"));
        }
        // Drops kept edits before the next row; otherwise a row without changes would find some
        // waiting.
        model.discardEdits();
        window->close();
        flushEvents();
    }
    // The lambda refers to locals of this test, so it must not stay installed after they are gone.
    SiteManagerWindow::setSiteOpener({});
    sites.remove(stored);
    QFile::remove(SessionData::filePath()); // the quit wrote one
}


// A site deleted elsewhere (the sidebar) while its edits wait in the hidden site manager: the
// quit still asks; saving stores the record again with its password, dropping it leaves neither.
TEST_F(WindowKeysTest, TheQuitAsksAboutEditsOfASiteDeletedMeanwhile)
{
    RemoteSiteStore &sites = RemoteSiteStore::shared();
    SiteManagerModel &model = SiteManagerWindow::model();
    AppDelegate delegate;
    delegate.setWorkspace(ws.get());
    // 0 is "Guardar" and 1 "No guardar", by their place in the button list.
    for (const int answer : {0, 1}) {
        SCOPED_TRACE(answer == 0 ? "Guardar" : "No guardar");
        RemoteSite stored;
        stored.name = QStringLiteral("web");
        stored.host = QStringLiteral("web.example.org");
        sites.save(stored);
        Keychain::set(QStringLiteral("vieja"), stored.keychainAccount());
        SiteManagerWindow::show(false, stored.id);
        QPointer<QWidget> window = shown(SiteManagerWindow::window());
        model.edit([](RemoteSite &d) { d.user = QStringLiteral("ana"); });
        model.editPassword(QStringLiteral("nueva"));
        // Hides the window and keeps the edits in the model, which is what the quit has to notice.
        window->close();
        sites.remove(stored);
        // Makes sure the store has really lost the site, so that finding it after "Guardar" proves
        // it was stored again.
        ASSERT_FALSE(sites.site(stored.id));

        ScriptedAlerts alerts;
        alerts.answer(answer);
        // True for both answers: saving and dropping each let the quit go on.
        EXPECT_TRUE(delegate.shouldTerminate());
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("¿Guardar los cambios del servidor?"));
        if (answer == 0) {
            // Found under its old identifier, so the site comes back as the same record and its
            // keyring account still matches.
            ASSERT_TRUE(sites.site(stored.id));
            EXPECT_EQ(sites.site(stored.id)->user, QStringLiteral("ana"));
            EXPECT_EQ(Keychain::get(stored.keychainAccount()), std::optional<QString>(QStringLiteral("nueva")));
        } else {
            EXPECT_FALSE(sites.site(stored.id));
            // Neither the old password "vieja" nor the edited "nueva" may be left once the record
            // is dropped.
            EXPECT_EQ(Keychain::get(stored.keychainAccount()), std::nullopt);
        }
        // Whichever answer was given, nothing is left waiting that would make another quit ask
        // again.
        EXPECT_FALSE(model.hasEdits());
        // Clears the site that "Guardar" brought back, so the next round starts with an empty
        // store.
        sites.remove(stored);
        window->close();
        flushEvents();
    }
    QFile::remove(SessionData::filePath());
}

}
