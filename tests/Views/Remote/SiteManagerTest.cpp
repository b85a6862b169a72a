// The site manager window: the list by group, the selection question, the form's rows and
// buttons, the show rules and the import commands, with dialogs and panels scripted.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "Platform/Keychain.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/SiteManagerModel.h"
#include "Views/Remote/SiteForm.h"
#include "Views/Remote/SiteManagerView.h"
#include "Views/Remote/SiteManagerWindow.h"
#include "support/EventLoop.h"
#include "support/MemoryFileSystem.h"
#include "support/ScriptedPanels.h"
#include "support/TestEnvironment.h"

namespace {

using TestSupport::ScriptedAlerts;
using TestSupport::waitUntil;

// Each test gets its own store file, model and view, so tests in this fixture share no sites
// through the store. The helpers fall into two kinds: add() and load() go straight to the store
// and the model, while type() and click() send real key and mouse events and so exercise the
// widgets' own handling.
class SiteManagerViewTest : public ::testing::Test
{
protected:
    SiteManagerViewTest() { view.resize(820, 560); }
    // The passwords are kept apart from the temporary folder, so deleting the folder is not
    // enough. The body runs before the members are destroyed, which is why the store can still be
    // read here.
    ~SiteManagerViewTest() override
    {
        for (const RemoteSite &s : store.sites())
            Keychain::set(std::nullopt, s.keychainAccount());
    }
    // Saves to the store directly, without the form or its validation. The returned copy carries
    // the id that the tests later look up, select and compare.
    RemoteSite add(const QString &name, const QString &group = {}, RemoteProtocol proto = RemoteProtocol::sftp,
                   int port = 22)
    {
        RemoteSite s;
        s.name = name;
        s.group = group;
        s.host = QStringLiteral("example.org");
        s.proto = proto;
        s.port = port;
        store.save(s);
        return s;
    }
    // Moves the model to the site without a click in the list, so no question comes up even when
    // the draft has unsaved edits. Tests use it to start a case from a known record.
    void load(const RemoteSite &s)
    {
        model.setSelectedID(s.id);
        model.loadSelected();
    }
    // Uses key events because QLineEdit emits textEdited for typing but not for setText(). The
    // Backspace matters when the text is empty: keyClicks() then sends nothing, and the field must
    // still end up cleared.
    void type(QLineEdit *field, const QString &text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    std::optional<QUuid> listSelection() const
    {
        const QModelIndexList rows = view.list()->selectionModel()->selectedIndexes();
        if (rows.isEmpty())
            return std::nullopt;
        // The site's id travels in the role Qt::UserRole + 1, the same one click() searches by.
        return rows.first().data(Qt::UserRole + 1).toUuid();
    }
    // Finds the row by id and not by text, since names can repeat. A row without an id, such as a
    // section title, yields a null QUuid and never matches a saved site.
    void click(const RemoteSite &s)
    {
        for (int r = 0; r < view.list()->model()->rowCount(); ++r) {
            const QModelIndex index = view.list()->model()->index(r, 0);
            if (index.data(Qt::UserRole + 1).toUuid() == s.id) {
                // visualRect() is in viewport coordinates, so the event has to go to the viewport
                // and not to the list itself.
                QTest::mouseClick(view.list()->viewport(), Qt::LeftButton, {}, view.list()->visualRect(index).center());
                return;
            }
        }
        ADD_FAILURE() << "no row for " << s.name.toStdString();
    }

    // The order of these members is a dependency chain: the store's path comes from dir, the model
    // refers to the store, the view to the model, and form to a child of the view. Destruction
    // runs the other way round, so nothing outlives what it refers to.
    QTemporaryDir dir;
    RemoteSiteStore store{dir.filePath(QStringLiteral("sites.json"))};
    SiteManagerModel model{store};
    SiteManagerView view{model};
    SiteForm &form = *view.form();
};

TEST_F(SiteManagerViewTest, ListsSitesBySectionAndName)
{
    // Added out of order on purpose. Sites without a group go under "Servidores", which comes
    // first although "Clientes" sorts before it, and "beta" follows both spellings of "alfa".
    add(QStringLiteral("beta"));
    add(QStringLiteral("x"), QStringLiteral("Web"));
    add(QStringLiteral("Alfa"));
    add(QStringLiteral("c"), QStringLiteral("Clientes"));
    add(QStringLiteral("alfa"));
    // Control characters must not break the row: each is shown as the symbol at U+2400 plus its
    // code, so the line feed 0x0A becomes U+240A and 0x01 becomes U+2401.
    add(QStringLiteral("line\nbreak\x01"), QStringLiteral("Clientes"), RemoteProtocol::ftp);
    EXPECT_EQ(view.rowTexts(), QStringList({"Servidores", "Alfa", "alfa", "beta", "Clientes", "c",
                                            QStringLiteral("line\u240Abreak\u2401"), "Web", "x"}));
}

TEST_F(SiteManagerViewTest, AsksBeforeLeavingUnsavedEdits)
{
    // Both copies stay as first saved, so saving a again later restores the name "A".
    const RemoteSite a = add(QStringLiteral("A")), b = add(QStringLiteral("B"));
    view.show();
    const struct {
        const char *what;
        int answer;
        QUuid selectedAfter;
        QString storedNameOfA;
    } cases[] = {
        {"Guardar saves and switches", 0, b.id, QStringLiteral("A edited")},
        {"No guardar switches and drops the edits", 1, b.id, QStringLiteral("A")},
        {"Cancelar keeps the selection and the edits", 2, a.id, QStringLiteral("A")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case: "Guardar" left "A edited" in the store, and loading A drops
        // whatever draft or selection remained.
        store.save(a);
        load(a);
        type(form.nameField, QStringLiteral("A edited"));
        ASSERT_TRUE(model.dirty());
        ScriptedAlerts alerts;
        // The answer is the index of a button in the order checked below: 0 is "Guardar", 1 is "No
        // guardar", 2 is "Cancelar".
        alerts.answer(c.answer);
        click(b);
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("¿Guardar los cambios del servidor?"));
        EXPECT_EQ(alerts.asked()[0].buttons, QStringList({"Guardar", "No guardar", "Cancelar"}));
        EXPECT_EQ(model.selectedID(), c.selectedAfter);
        // The click itself landed on B's row, so after "Cancelar" the list has to be put back on
        // A. Checking the model alone would miss a list left highlighting the wrong site.
        EXPECT_EQ(listSelection(), c.selectedAfter) << "the list shows the model's selection";
        EXPECT_EQ(store.site(a.id)->name, c.storedNameOfA);
        if (c.answer == 2) {
            EXPECT_EQ(form.nameField->text(), QStringLiteral("A edited"));
            EXPECT_TRUE(model.dirty());
        }
    }

    // Without edits nothing is asked; with edits and an empty host, the same site asks nothing.
    load(a);
    {
        ScriptedAlerts none;
        click(b);
        EXPECT_EQ(model.selectedID(), b.id);
        // Leaves B edited and impossible to save. Clicking the row already selected is not leaving
        // it, so even this state brings no question.
        type(form.hostField, QString());
        click(b);
        EXPECT_EQ(model.selectedID(), b.id);
    }
    // An empty part of the list may ask, but the selection stays.
    {
        type(form.nameField, QStringLiteral("B edited"));
        ScriptedAlerts alerts;
        // The buttons are not checked here. Index 1 is "No guardar" in the question with three
        // buttons and "Cancelar" in the one with two, and B must stay selected whichever is shown.
        alerts.answer(1);
        // Three pixels above the bottom edge, well below the few rows of this list.
        QTest::mouseClick(view.list()->viewport(), Qt::LeftButton, {}, QPoint(5, view.list()->viewport()->height() - 3));
        EXPECT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(model.selectedID(), b.id);
        EXPECT_EQ(listSelection(), b.id);
    }
}

// Leaving a record that could not connect never saves it: the question says why and offers only
// dropping the edits or staying; a new record left as it started asks nothing.
TEST_F(SiteManagerViewTest, LeavingARecordThatCannotBeSavedOffersOnlyDroppingIt)
{
    const RemoteSite a = add(QStringLiteral("A")), b = add(QStringLiteral("B"));
    view.show();
    const struct {
        const char *what;
        bool newRecord;
        QString host; // typed into the record
        // Without a value the case expects no question, and the loop then types nothing into the
        // record.
        std::optional<int> answer;
        QString reason;
        bool moves; // the selection goes to B
    } cases[] = {
        {"a host that cannot connect, Descartar cambios", false, QStringLiteral("-oProxyCommand=x"), 0,
         RemoteValidation::hostError(QStringLiteral("-oProxyCommand=x")), true},
        {"a host that cannot connect, Cancelar", false, QStringLiteral("-oProxyCommand=x"), 1,
         RemoteValidation::hostError(QStringLiteral("-oProxyCommand=x")), false},
        {"a new record without a host, Descartar cambios", true, QString(), 0,
         QStringLiteral("Falta completar el campo «Servidor»."), true},
        {"a new record as it started", true, QString(), std::nullopt, QString(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The whole store is compared in its encoded form, so a change to any site, or an added
        // one, shows up and not just a change to A.
        const QByteArray before = RemoteSiteStore::encode(store.sites());
        if (c.newRecord)
            model.newSite();
        else
            load(a);
        // A new record counts as dirty from the start, as ShowRules checks. The last case
        // therefore shows that the question depends on the user having changed something, not on
        // dirty() alone.
        if (c.answer) {
            type(form.nameField, QStringLiteral("editado"));
            type(form.hostField, c.host);
        }
        ScriptedAlerts alerts;
        if (c.answer)
            alerts.answer(*c.answer);
        click(b);
        ASSERT_EQ(alerts.asked().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("Los cambios no se pueden guardar"));
            EXPECT_EQ(alerts.asked()[0].message, c.reason);
            EXPECT_EQ(alerts.asked()[0].buttons, QStringList({"Descartar cambios", "Cancelar"}));
        }
        EXPECT_EQ(RemoteSiteStore::encode(store.sites()), before) << "nothing is saved";
        // A new record has no id until it is saved, so staying on one means an empty selection,
        // while staying on a stored site means A.
        EXPECT_EQ(model.selectedID(), c.moves ? std::optional<QUuid>(b.id) : (c.newRecord ? std::nullopt : std::optional<QUuid>(a.id)));
        // Moving loads B, which is clean; staying must keep the draft and its dirty mark.
        EXPECT_EQ(model.dirty(), !c.moves);
        if (!c.moves) {
            EXPECT_EQ(form.nameField->text(), QStringLiteral("editado"));
        }
    }
}

TEST_F(SiteManagerViewTest, LoadingASiteIsNoEdit)
{
    // An FTP site on port 22 loaded after an SFTP record keeps its port and stays clean.
    const RemoteSite ftp = add(QStringLiteral("F"), {}, RemoteProtocol::ftp, 22);
    // Puts an SFTP record in the form first, so that loading the next site really changes the
    // protocol picker. If loading ran the rule for a protocol change, 22 would be taken for SFTP's
    // default and replaced.
    model.newSite();
    load(ftp);
    EXPECT_EQ(model.draft().port, 22);
    EXPECT_FALSE(model.dirty());
    EXPECT_EQ(form.portField->value(), 22);
    EXPECT_EQ(form.protocolPicker->currentText(), RemoteProtocols::label(RemoteProtocol::ftp));

    // The user's choice runs the rule and marks the record.
    Q_EMIT form.protocolPicker->activated(form.protocolPicker->findData(int(RemoteProtocol::ftpsImplicit)));
    // The signal is emitted by hand because QComboBox sends activated() for the user's choices and
    // not when code sets the index. The rule replaces a port that is the old protocol's default:
    // FTP's is 21, so 22 counts as chosen by the user and stays.
    EXPECT_EQ(model.draft().port, 22) << "22 is not FTP's default";
    EXPECT_TRUE(model.dirty());
    // Unlike the picker's activated(), the spin box's valueChanged() also fires when code sets the
    // value, so this reaches the draft as an edit.
    form.portField->setValue(990);
    EXPECT_EQ(model.draft().port, 990);
}

TEST_F(SiteManagerViewTest, ShowsTheRowsOfTheProtocolAndLogin)
{
    view.show();
    // One row for each combination the form has to tell apart. The login method can be chosen for
    // SFTP alone, the certificate option belongs to the two protocols with TLS, and the warning to
    // plain FTP.
    const struct {
        RemoteProtocol proto;
        RemoteAuth auth;
        bool method, password, key, agent, ftp, certificate, warning;
    } cases[] = {
        {RemoteProtocol::sftp, RemoteAuth::password, true, true, false, false, false, false, false},
        {RemoteProtocol::sftp, RemoteAuth::key, true, false, true, false, false, false, false},
        {RemoteProtocol::sftp, RemoteAuth::agent, true, false, false, true, false, false, false},
        {RemoteProtocol::ftp, RemoteAuth::password, false, true, false, false, true, false, true},
        {RemoteProtocol::ftps, RemoteAuth::password, false, true, false, false, true, true, false},
        {RemoteProtocol::ftpsImplicit, RemoteAuth::password, false, true, false, false, true, true, false},
    };
    for (const auto &c : cases) {
        // Packs both enums into one number for the failure message, with the login method as the
        // last digit.
        SCOPED_TRACE(int(c.proto) * 10 + int(c.auth));
        // The change goes through the model and not the widgets, so this also checks that the form
        // follows edits made elsewhere.
        model.edit([&](RemoteSite &d) {
            d.proto = c.proto;
            d.auth = c.auth;
        });
        // isVisibleTo() tells whether the row is hidden within the view, whatever the state of the
        // window or the scroll position.
        EXPECT_EQ(form.authPicker->isVisibleTo(&view), c.method);
        EXPECT_EQ(form.passwordField->isVisibleTo(&view), c.password);
        EXPECT_EQ(form.savePasswordToggle->isVisibleTo(&view), c.password);
        EXPECT_EQ(form.keyField->isVisibleTo(&view), c.key);
        EXPECT_EQ(form.keyNote->isVisibleTo(&view), c.key);
        EXPECT_EQ(form.agentNote->isVisibleTo(&view), c.agent);
        EXPECT_EQ(form.ftpSection->isVisibleTo(&view), c.ftp);
        EXPECT_EQ(form.certificateToggle->isVisibleTo(&view), c.certificate);
        EXPECT_EQ(form.ftpWarning->isVisibleTo(&view), c.warning);
    }
    EXPECT_EQ(form.passwordField->echoMode(), QLineEdit::Password);
    // With separators a port such as 22000 would be shown grouped, like a quantity.
    EXPECT_FALSE(form.portField->isGroupSeparatorShown());
}

TEST_F(SiteManagerViewTest, ButtonsWaitForAHostThatCanConnect)
{
    // The check on the caption's visible region below depends on this height; a taller view could
    // hide a caption that needs scrolling.
    view.resize(820, 560); // the window's first size
    view.show();
    model.newSite();
    const auto enabled = [&] {
        return std::vector<bool>{form.testButton->isEnabled(), form.saveButton->isEnabled(),
                                 form.connectButton->isEnabled()};
    };
    EXPECT_EQ(enabled(), std::vector<bool>(3, false));
    // A host not yet typed disables the buttons without a complaint; the reason appears once there
    // is a wrong one.
    EXPECT_FALSE(form.validationCaption->isVisibleTo(&view));
    // A host starting with a hyphen would be read by ssh as an option and not as a destination, so
    // it must not count as one that can connect.
    type(form.hostField, QStringLiteral("-oProxyCommand=x"));
    EXPECT_EQ(enabled(), std::vector<bool>(3, false));
    EXPECT_TRUE(form.validationCaption->isVisibleTo(&view));
    EXPECT_EQ(form.validationCaption->text(), RemoteValidation::hostError(QStringLiteral("-oProxyCommand=x")));
    // The caption has just appeared, and its geometry is settled by the layout events handled
    // here.
    QApplication::processEvents();
    // visibleRegion() is clipped by the parent widgets, including a scroll area's viewport. It
    // equals the full rectangle when no part of the caption is cut off.
    EXPECT_EQ(form.validationCaption->visibleRegion().boundingRect(), form.validationCaption->rect())
        << "the reason is seen with the buttons, not scrolled away";
    type(form.hostField, QStringLiteral("example.org"));
    EXPECT_EQ(enabled(), std::vector<bool>(3, true));
    EXPECT_FALSE(form.validationCaption->isVisibleTo(&view));

    // Uploading needs a local folder to watch over, so the toggle follows the local field and not
    // the host.
    EXPECT_FALSE(form.autoUploadToggle->isEnabled());
    type(form.localField, QStringLiteral("~/web"));
    EXPECT_TRUE(form.autoUploadToggle->isEnabled());
    form.autoUploadToggle->click();
    // Clearing the folder disables the toggle without unticking it, so typing a folder again
    // brings back the user's choice.
    type(form.localField, QString());
    EXPECT_FALSE(form.autoUploadToggle->isEnabled());
    EXPECT_TRUE(model.draft().autoUploadLocal) << "the value is kept";
}

// A server's answer quoted in the test's result: direction marks and markup are shown, not
// applied.
TEST_F(SiteManagerViewTest, TheServersAnswerIsShownLiterally)
{
    // A client whose connection fails with a chosen text, which the form then shows as the result
    // of the test. No server or network takes part.
    class Refusing : public TestSupport::MemoryFileSystem
    {
    public:
        explicit Refusing(QString answer) : answer_(std::move(answer)) {}
        void connect(std::stop_token = {}) override { throw RemoteError(answer_); }

    private:
        QString answer_;
    };
    // The direction mark and the line separator are spelled out as code points, a tab becomes
    // U+2409, and CR LF shrinks to one line feed. The markup row is the same on both sides because
    // its characters must arrive untouched.
    const struct {
        QString answer, shown;
    } cases[] = {
        {QStringLiteral("530 cuenta\u202Etxt.exe"), QStringLiteral("530 cuenta<U+202E>txt.exe")},
        {QStringLiteral("<b>530</b> <a href=\"http://x\">entrá</a>"),
         QStringLiteral("<b>530</b> <a href=\"http://x\">entrá</a>")},
        {QStringLiteral("530 uno\r\ndos\u2028tres\tfin"), QStringLiteral("530 uno\ndos<U+2028>tres\u2409fin")},
    };
    // Not shown: laying out U+2409 would load a fallback font, whose patterns Qt never frees.
    model.newSite();
    // The test button stays disabled until the host can connect, and a click on a disabled button
    // does nothing.
    type(form.hostField, QStringLiteral("example.org"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        model.setClientFactory([&](const RemoteSite &, const QString &) { return std::make_shared<Refusing>(c.answer); });
        form.testButton->click();
        // The test finishes in a later turn of the event loop; reading the label before that could
        // find the previous case's answer.
        ASSERT_TRUE(waitUntil([&] { return !model.testing(); }));
        ASSERT_TRUE(form.resultLabel->isVisibleTo(&view));
        EXPECT_EQ(form.resultLabel->text(), c.shown);
        // QLabel's default format guesses, and would render the <b> and the link of the second
        // case.
        EXPECT_EQ(form.resultLabel->textFormat(), Qt::PlainText);
    }
}

TEST_F(SiteManagerViewTest, DeletesAfterAskingAndDuplicates)
{
    const RemoteSite a = add(QStringLiteral("A")), b = add(QStringLiteral("B"));
    EXPECT_FALSE(view.deleteButton->isEnabled());
    EXPECT_FALSE(view.duplicateButton->isEnabled());
    load(b);
    EXPECT_TRUE(view.deleteButton->isEnabled());
    view.duplicateButton->click();
    EXPECT_EQ(store.sites().size(), 3);
    {
        ScriptedAlerts alerts;
        alerts.answer(1);
        view.deleteButton->click();
        // The title still names B, so duplicating did not move the selection to the copy.
        EXPECT_EQ(alerts.asked()[0].title, "¿Eliminar «" + TestSupport::named("B") + "»?");
        EXPECT_EQ(alerts.asked()[0].style, Alerts::Style::critical);
        EXPECT_EQ(alerts.asked()[0].destructiveButton, 0);
        EXPECT_TRUE(store.site(b.id));
    }
    // The same button again, now confirmed: index 0 is the destructive one.
    ScriptedAlerts alerts;
    alerts.answer(0);
    view.deleteButton->click();
    EXPECT_FALSE(store.site(b.id));
    // Deleting the selected site moves the selection to a remaining one instead of leaving the
    // form without a record.
    EXPECT_EQ(model.selectedID(), a.id);
    EXPECT_EQ(view.rowTexts(), QStringList({"Servidores", "A", "B (copia)"}));
}

TEST_F(SiteManagerViewTest, ReturnConnectsTheSavedSite)
{
    std::optional<QUuid> opened;
    // The opener belongs to the window class and outlives this test, while the lambda refers to a
    // local variable. It has to be cleared before the test ends.
    SiteManagerWindow::setSiteOpener([&](const QUuid &id) { opened = id; });
    view.show();
    model.newSite();
    type(form.hostField, QStringLiteral("example.org"));
    // Return in a field of the form acts as the connect button: it saves the new record first, so
    // the opener receives an id the store already knows.
    QTest::keyClick(form.userField, Qt::Key_Return);
    TestSupport::flushEvents();
    ASSERT_EQ(store.sites().size(), 1);
    // The name was never typed, so the record keeps the one a new site starts with.
    EXPECT_EQ(store.sites()[0].name, QStringLiteral("Nuevo servidor"));
    EXPECT_EQ(opened, store.sites()[0].id);
    EXPECT_FALSE(view.isVisible()) << "the window closes";
    SiteManagerWindow::setSiteOpener({});
}

TEST_F(SiteManagerViewTest, ChoosersAbbreviateTheHomeFolder)
{
    TestSupport::ScriptedPanels panels;
    // The panels return this path at once, without a dialog.
    panels.openAnswer = {QDir::homePath() + QStringLiteral("/.ssh/id_rsa")};
    model.edit([](RemoteSite &d) { d.auth = RemoteAuth::key; });
    form.keyButton->click();
    EXPECT_EQ(model.draft().keyPath, QStringLiteral("~/.ssh/id_rsa"));
    ASSERT_EQ(panels.opened.size(), 1u);
    // The .ssh folder and many files like it start with a dot, so the panel must show hidden
    // entries.
    EXPECT_TRUE(panels.opened[0].showHidden);
    EXPECT_EQ(panels.opened[0].directory, QDir::homePath() + QStringLiteral("/.ssh"));
    // A path outside the home folder has nothing to abbreviate and is stored as it is.
    panels.openAnswer = {QStringLiteral("/srv/web")};
    form.localButton->click();
    EXPECT_EQ(model.draft().localPath, QStringLiteral("/srv/web"));
    EXPECT_TRUE(panels.opened[1].folders);
    EXPECT_FALSE(panels.opened[1].files);
    // An empty answer stands for a cancelled panel.
    panels.openAnswer.clear();
    form.localButton->click();
    EXPECT_EQ(model.draft().localPath, QStringLiteral("/srv/web")) << "cancel changes nothing";
}

// The shared window and model over the shared store (in the test's private home).
TEST(SiteManagerWindowTest, ShowRules)
{
    // These objects are shared by the whole process, not made for each test. The test needs the
    // store empty at the start and must leave it empty for whichever test follows.
    RemoteSiteStore &store = RemoteSiteStore::shared();
    SiteManagerModel &model = SiteManagerWindow::model();
    ASSERT_TRUE(store.sites().isEmpty());
    // The first argument asks for a new site, the second names the site to select; with neither
    // and an empty store, nothing is selected.
    SiteManagerWindow::show(false, std::nullopt);
    ASSERT_TRUE(SiteManagerWindow::window());
    EXPECT_TRUE(SiteManagerWindow::window()->isVisible());
    EXPECT_EQ(SiteManagerWindow::window()->size(), QSize(820, 560));
    EXPECT_FALSE(model.selectedID());
    EXPECT_FALSE(model.dirty());

    RemoteSite a;
    a.name = QStringLiteral("A");
    a.host = QStringLiteral("a.example.org");
    store.save(a);
    SiteManagerWindow::window()->close();
    EXPECT_FALSE(SiteManagerWindow::window()->isVisible());
    SiteManagerWindow::show(false, std::nullopt);
    EXPECT_EQ(model.selectedID(), a.id) << "the first site when nothing is selected";

    // This draft is never saved. It must survive hiding the window, and then be dropped when a new
    // site is asked for.
    model.edit([](RemoteSite &d) { d.user = QStringLiteral("unsaved"); });
    SiteManagerWindow::window()->close();
    SiteManagerWindow::show(false, std::nullopt);
    EXPECT_EQ(model.draft().user, QStringLiteral("unsaved")) << "closing only hides";

    SiteManagerWindow::show(true, std::nullopt);
    EXPECT_FALSE(model.selectedID()) << "a new site, without a question";
    EXPECT_TRUE(model.dirty());
    SiteManagerWindow::show(false, a.id);
    EXPECT_EQ(model.selectedID(), a.id);
    // The empty user proves that "unsaved" was dropped and did not reach the store on the way
    // through the new record.
    EXPECT_EQ(model.draft().user, QString());
    SiteManagerWindow::window()->close();
    store.remove(a);
}

TEST(SiteImportCommands, ReportWhatWasImported)
{
    RemoteSiteStore &store = RemoteSiteStore::shared();
    const qsizetype before = store.sites().size();
    const QString ssh = QDir::homePath() + QStringLiteral("/.ssh");
    // Deletes the .ssh folder of whatever home the process runs with, so this test must run with
    // the private home set up for the tests.
    QDir(ssh).removeRecursively();
    {
        ScriptedAlerts alerts;
        alerts.answer(0);
        SiteManagerWindow::importSSHConfig();
        EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("No hay ~/.ssh/config"));
        EXPECT_EQ(alerts.asked()[0].kind, Alerts::Kind::info);
    }
    ASSERT_TRUE(QDir().mkpath(ssh));
    QFile config(ssh + QStringLiteral("/config"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("Host web\n  User deploy\n");
    config.close();
    // The same file is imported twice. The first pass adds "web"; the second finds it already
    // there and reports nothing new instead of a duplicate.
    for (const char *want : {"Se añadieron 1 servidores desde ~/.ssh/config (se conectan con tu configuración y "
                             "agente de SSH).",
                             "No había hosts nuevos."}) {
        ScriptedAlerts alerts;
        alerts.answer(0);
        SiteManagerWindow::importSSHConfig();
        EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("Importación terminada"));
        EXPECT_EQ(alerts.asked()[0].message, QString::fromUtf8(want));
    }
    QDir(ssh).removeRecursively();

    // No answer is scripted yet, so the first import below is a cancelled one.
    TestSupport::ScriptedPanels panels;
    SiteManagerWindow::importFileZilla(); // cancelled: nothing asked
    ASSERT_EQ(panels.opened.size(), 1u);
    EXPECT_FALSE(panels.opened[0].multiple);
    EXPECT_TRUE(panels.opened[0].showHidden);
    EXPECT_EQ(panels.opened[0].directory, QDir::homePath() + QStringLiteral("/.config/filezilla"));
    EXPECT_EQ(panels.opened[0].nameFilter, QStringLiteral("XML (*.xml)"));
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.xml"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two elements opened and never closed, so the reader has to fail.
    f.write("<FileZilla3><Servers>");
    f.close();
    const struct {
        QString file;
        Alerts::Kind kind;
        QString title;
        // Empty where the text comes from the reader: the loop then checks just that some message
        // is given.
        QString message;
    } cases[] = {
        {QStringLiteral(ZUDEZAR_TEST_DATA "/Remote/sitemanager.xml"), Alerts::Kind::info,
         QStringLiteral("Importación terminada"),
         QStringLiteral("Se importaron 5 servidores (con sus contraseñas, si estaban guardadas).")},
        {broken, Alerts::Kind::error, QStringLiteral("No se pudo leer el archivo"), QString()},
    };
    for (const auto &c : cases) {
        panels.openAnswer = {c.file};
        ScriptedAlerts alerts;
        alerts.answer(0);
        SiteManagerWindow::importFileZilla();
        // The file is read outside this call, so the alert may come after importFileZilla() has
        // returned.
        ASSERT_TRUE(waitUntil([&] { return !alerts.asked().empty(); }));
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].kind, c.kind);
        EXPECT_EQ(alerts.asked()[0].title, c.title);
        if (!c.message.isEmpty())
            EXPECT_EQ(alerts.asked()[0].message, c.message);
        else
            EXPECT_FALSE(alerts.asked()[0].message.isEmpty()) << "the reader's error";
    }
    // One site from the ssh configuration plus five from the FileZilla file; the second ssh
    // import, the cancelled panel and the broken file add none.
    EXPECT_EQ(store.sites().size(), before + 6);
    // Iterates over a copy because remove() changes the store's own list during the loop.
    for (const RemoteSite &s : QList<RemoteSite>(store.sites()))
        store.remove(s);
}

}
