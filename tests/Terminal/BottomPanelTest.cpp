/*
 * Drives the bottom panel and the output log through real widgets, then checks the workspace, the
 * terminal sessions and the models. The panel tests show a BottomPanelView over the fixture's
 * workspace, terminals and site store; sessions belong to the terminals, so a view can be
 * destroyed and built again around them. The tests of log rows and scrolling write with ws->log,
 * call sync() to bring the model up to date, and flush events before reading a scroll position.
 * The last test passes lines to OutputPanel::jump and reads the active document and its caret.
 */
#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "Platform/LiteralText.h"
#include "Remote/RemoteSiteStore.h"
#include "TerminalTesting.h"
#include "Views/Panel/BottomPanelView.h"
#include "Views/Panel/OutputPanel.h"

using namespace TerminalTesting;
using TestSupport::flushEvents;
using TestSupport::waitUntil;

namespace {

// Only the name and protocol differ between the tests' sites. The id is fresh on each call, so two
// sites never share one.
RemoteSite site(const QString &name, RemoteProtocol proto)
{
    RemoteSite s;
    s.id = QUuid::createUuid();
    s.name = name;
    s.proto = proto;
    s.host = QStringLiteral("example.test");
    s.user = QStringLiteral("ana");
    s.auth = RemoteAuth::key;
    return s;
}

}

// The base fixture is constructed before the site store, so its directory already exists when the
// store is given a path inside it.
class BottomPanel_ : public TerminalFixture
{
protected:
    BottomPanel_() : sites(dir.filePath(QStringLiteral("sites.json")))
    {
        // SSH sessions run a local shell in place of ssh, so they need no network. With sh -c, the
        // word after the script becomes $0 and later ones become positional parameters, which
        // "sleep 30" ignores.
        terminals->ssh.program = QStringLiteral("/bin/sh");
        terminals->ssh.leadingOptions = {QStringLiteral("-c"), QStringLiteral("sleep 30"), QStringLiteral("sh")};
    }
    // The caller owns the view, which refers to the fixture's objects and has to go before them. A
    // test that needs a certain panel from the start sets it on the workspace before calling this.
    // Events are flushed so that the view has settled when it is returned.
    std::unique_ptr<BottomPanelView> panel()
    {
        auto view = std::make_unique<BottomPanelView>(*ws, *terminals, prefs, sites);
        view->resize(900, 260);
        view->show();
        flushEvents();
        return view;
    }
    RemoteSiteStore sites;
};

// Terminals start on demand: showing the output or transfers tab creates no session, and the first
// visit to the terminal tab creates exactly one.
TEST_F(BottomPanel_, TabsShowTheirViewAndOnlyTheTerminalTabOpensATerminal)
{
    ws->setBottomPanel(BottomPanel::output);
    auto view = panel();
    EXPECT_TRUE(view->tab(BottomPanel::output)->isCurrent());
    EXPECT_FALSE(view->tab(BottomPanel::terminal)->isCurrent());
    EXPECT_EQ(view->tab(BottomPanel::transfers)->text(), BottomPanels::title(BottomPanel::transfers).toUpper());
    view->tab(BottomPanel::transfers)->click();
    EXPECT_EQ(ws->bottomPanel(), BottomPanel::transfers);
    EXPECT_TRUE(terminals->sessions().empty());

    view->tab(BottomPanel::terminal)->click();
    EXPECT_EQ(terminals->sessions().size(), 1u);
    EXPECT_EQ(view->currentView(), view->terminalPanel());
    // Leaving the terminal tab and coming back finds the existing session, so the count stays at
    // 1.
    view->tab(BottomPanel::output)->click();
    view->tab(BottomPanel::terminal)->click();
    EXPECT_EQ(terminals->sessions().size(), 1u);

    // Closing the panel only clears the workspace's choice of panel; the shell goes on running
    // behind it.
    view->closeButton()->click();
    EXPECT_EQ(ws->bottomPanel(), std::nullopt);
    EXPECT_TRUE(terminals->sessions().front()->running());
}

// The list stays hidden for a single local session, and shows for a single SSH session or for two
// sessions of different kinds.
TEST_F(BottomPanel_, SessionListAppearsForSeveralOrSSHSessions)
{
    auto view = panel();
    TerminalPanel *terminalPanel = view->terminalPanel();
    EXPECT_EQ(terminalPanel->hostedView(), nullptr);
    TerminalSession *local = terminals->newLocal(dir.path());
    EXPECT_FALSE(terminalPanel->listShown());
    EXPECT_EQ(terminalPanel->hostedView(), local->view());
    EXPECT_TRUE(terminalPanel->isAncestorOf(local->view()));

    // The local session is closed first, so that the SSH session is alone and the list can only be
    // showing because of its kind, not the count.
    terminals->close(*local);
    terminals->newSSH(site(QStringLiteral("web"), RemoteProtocol::sftp));
    EXPECT_TRUE(terminalPanel->listShown());
    TerminalSession *second = terminals->newLocal(dir.path());
    EXPECT_TRUE(terminalPanel->listShown());
    EXPECT_EQ(terminalPanel->list()->model()->rowCount(), 2);
    // The newest session is the current one: row 1 of two.
    EXPECT_EQ(terminalPanel->list()->currentIndex().row(), 1);

    // Choosing a row makes its session active and hosted; the other view leaves the window.
    terminalPanel->list()->setCurrentIndex(terminalPanel->list()->model()->index(0, 0));
    EXPECT_EQ(terminals->active(), terminals->sessions().front().get());
    EXPECT_EQ(terminalPanel->hostedView(), terminals->sessions().front()->view());
    EXPECT_EQ(second->view()->parent(), nullptr);

    // A row follows its session's title, literal as every other view shows a name (the marks
    // that would turn it around written out) and isolated: the program in the terminal
    // chooses it.
    const struct {
        const char16_t *title;
        // The outer U+2068 and U+2069 are the isolate around the whole title. Inside it, direction
        // marks become text such as <U+202E>, control characters become their pictures (tab, 0x09,
        // turns into U+2409), and plain Hebrew letters stay as they are.
        const char16_t *shown;
    } titles[] = {
        {u"otro", u"\u2068otro\u2069"},
        {u"tit\u202Eexe.txt", u"\u2068tit<U+202E>exe.txt\u2069"},
        {u"\u202Eabc.exe\u202C.txt", u"\u2068<U+202E>abc.exe<U+202C>.txt\u2069"},
        {u"a\u202Bb\u202Ac\u202Dd", u"\u2068a<U+202B>b<U+202A>c<U+202D>d\u2069"},
        {u"\u2067x\u2069\u2069y\u2066", u"\u2068<U+2067>x<U+2069><U+2069>y<U+2066>\u2069"},
        {u"a\u200Bb\tc\u0007", u"\u2068a<U+200B>b\u2409c\u2407\u2069"},
        {u"\u05E9\u05DC\u05D5\u05DD", u"\u2068\u05E9\u05DC\u05D5\u05DD\u2069"},
    };
    // Row 0 is the active session at this point, so this also shows that the row of a session in
    // the background follows its title.
    for (const auto &t : titles) {
        second->setTitle(QString::fromUtf16(t.title));
        const QModelIndex row = terminalPanel->list()->model()->index(1, 0);
        EXPECT_EQ(row.data().toString(), QString::fromUtf16(t.shown));
        EXPECT_EQ(row.data(Qt::ToolTipRole).toString(), QString::fromUtf16(t.shown));
    }
}

TEST_F(BottomPanel_, LastCloseShowsTheOpenButtonAndThePanelGivesItsViewBack)
{
    auto view = panel();
    TerminalSession *session = terminals->newLocal(dir.path());
    TerminalView *terminal = session->view();
    EXPECT_EQ(view->terminalPanel()->hostedView(), terminal);
    // A Qt parent deletes its children. The panel has to let go of the hosted terminal view before
    // it dies, or the session would be left with a dangling pointer.
    view.reset();
    EXPECT_EQ(terminal->parent(), nullptr);
    EXPECT_TRUE(session->running());

    view = panel();
    EXPECT_EQ(view->terminalPanel()->hostedView(), terminal);
    // Neither session nor terminal is used after this call.
    terminals->close(*session);
    flushEvents();
    EXPECT_EQ(view->terminalPanel()->hostedView(), nullptr);
    // The button is found by type alone, as the first QPushButton in the panel; the check of its
    // text confirms that it is the intended one.
    auto *open = view->terminalPanel()->findChild<QPushButton *>();
    ASSERT_TRUE(open);
    EXPECT_EQ(open->text(), QStringLiteral("Abrir una terminal"));
    EXPECT_TRUE(open->isVisible());
    open->click();
    EXPECT_EQ(terminals->sessions().size(), 1u);
}

// Sites are saved while the view exists, and the entries reflect them without building it again.
// The empty entry between the local terminal and the sites appears only once there is an SFTP site
// to offer.
TEST_F(BottomPanel_, NewTerminalMenuOffersSFTPSitesOnly)
{
    auto view = panel();
    EXPECT_EQ(view->newTerminalEntries(), QStringList{QStringLiteral("Terminal local")});
    // The SFTP site is saved between the two others, so neither the first nor the last one saved
    // would pass for it.
    sites.save(site(QStringLiteral("ftp"), RemoteProtocol::ftp));
    sites.save(site(QStringLiteral("web"), RemoteProtocol::sftp));
    sites.save(site(QStringLiteral("ftps"), RemoteProtocol::ftps));
    EXPECT_EQ(view->newTerminalEntries(),
              (QStringList{QStringLiteral("Terminal local"), QString(), QStringLiteral("SSH · \u2068web\u2069")}));
    // A name from outside is drawn literally and isolated; its "&" marks no mnemonic.
    sites.save(site(QStringLiteral("r\u202Eoot&co"), RemoteProtocol::sftp));
    EXPECT_TRUE(view->newTerminalEntries().contains(QStringLiteral("SSH · \u2068r<U+202E>oot&co\u2069")))
        << view->newTerminalEntries().join(QLatin1Char('|')).toStdString();
}

TEST_F(BottomPanel_, ClearEmptiesTheLogAtOnce)
{
    ws->setBottomPanel(BottomPanel::output);
    auto view = panel();
    ws->log(QStringLiteral("uno\ndos"));
    QToolButton *clear = nullptr;
    // The button is looked up by its tooltip, so a change of that text has to be made here too.
    for (QToolButton *button : view->findChildren<QToolButton *>())
        if (button->toolTip() == QStringLiteral("Limpiar"))
            clear = button;
    ASSERT_TRUE(clear);
    clear->click();
    // No sync or event flush comes before this check: the click itself must empty the workspace's
    // log.
    EXPECT_TRUE(ws->output().empty());
}

// ---- Output.

class OutputLog : public TerminalFixture
{
};

// The model must report precise row changes, because a reset would lose a view's selection and
// scroll position. The counters add up rows, not signals: both ends of a range count, so rows 0 to
// 2 add 3.
TEST_F(OutputLog, RowsFollowTheLogByInsertionsAndRemovalsUpToTheCap)
{
    OutputModel model(*ws);
    int resets = 0, inserted = 0, removed = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) { inserted += last - first + 1; });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex &, int first, int last) { removed += last - first + 1; });
    ws->log(QStringLiteral("uno"));
    // One call with a line break makes two rows, and the error flag reaches the second of them as
    // well.
    ws->log(QStringLiteral("dos\ntres"), true);
    // Many lines, one update.
    EXPECT_EQ(model.rowCount(), 0);
    model.sync();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(inserted, 3);
    EXPECT_EQ(model.index(2).data().toString(), QStringLiteral("tres"));
    EXPECT_TRUE(model.index(2).data(OutputModel::ErrorRole).toBool());
    EXPECT_EQ(model.index(0).data(OutputModel::TimeRole).toString().size(), 8);

    // Past the cap: the oldest rows go, the new ones come, without a reset.
    for (int i = 0; i < Workspace::maxOutputLines - 1; ++i)
        ws->log(QString::number(i));
    // Between frames the rows still read the lines they showed, or nothing once dropped.
    EXPECT_EQ(model.index(0).data().toString(), QString());
    // The log received 3 + (maxOutputLines - 1) lines, two more than it holds, so "uno" and "dos"
    // are gone. Until the next sync row 2 must still mean "tres", not the line now third in the
    // log.
    EXPECT_EQ(model.index(2).data().toString(), QStringLiteral("tres"));
    model.sync();
    EXPECT_EQ(model.rowCount(), Workspace::maxOutputLines);
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("tres"));
    ws->log(QStringLiteral("último"));
    model.sync();
    EXPECT_EQ(model.rowCount(), Workspace::maxOutputLines);
    // One more line at the cap pushes out exactly one, "tres", and leaves "0" as the oldest.
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(model.index(Workspace::maxOutputLines - 1).data().toString(), QStringLiteral("último"));
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("0"));
    // Checked before the log is cleared, so clearing may use a reset.
    EXPECT_EQ(resets, 0);

    ws->clearOutput();
    model.sync();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(OutputLog, ViewFollowsTheNewestLineAndCopiesSelectedMessages)
{
    OutputPanel panel(*ws);
    panel.resize(400, 120);
    panel.show();
    for (int i = 0; i < 200; ++i)
        ws->log(QStringLiteral("línea %1").arg(i));
    panel.outputModel()->sync();
    flushEvents();
    QScrollBar *bar = panel.verticalScrollBar();
    // 200 lines overflow a panel 120 pixels high, so the bar has a real range and this means the
    // end is in view.
    EXPECT_EQ(bar->value(), bar->maximum());

    // Row 3 is selected before row 1, yet the copy must come out in row order, with the messages
    // alone and no times.
    panel.selectionModel()->select(panel.model()->index(3, 0), QItemSelectionModel::Select);
    panel.selectionModel()->select(panel.model()->index(1, 0), QItemSelectionModel::Select);
    panel.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("línea 1\nlínea 3"));

    // At the cap a view scrolled up stays; one at the end follows.
    for (int i = 0; i < Workspace::maxOutputLines; ++i)
        ws->log(QStringLiteral("x"));
    panel.outputModel()->sync();
    flushEvents();
    // At the cap each new line also drops the oldest, so the row count stays the same and cannot
    // tell the view that something arrived.
    bar->setValue(10);
    ws->log(QStringLiteral("más"));
    panel.outputModel()->sync();
    flushEvents();
    EXPECT_LT(bar->value(), bar->maximum());
    bar->setValue(bar->maximum());
    ws->log(QStringLiteral("más"));
    panel.outputModel()->sync();
    flushEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(OutputLog, JumpOpensTheFileAndLineARowStartsWith)
{
    QString text;
    // Every line is four digits and a line break, five characters, which lets caretLine turn an
    // offset into a line by dividing by 5.
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("%1\n").arg(i, 4, 10, QLatin1Char('0'));
    const QString path = dir.filePath(QStringLiteral("app.php"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    const QString other = dir.filePath(QStringLiteral("otro.txt"));
    QFile second(other);
    ASSERT_TRUE(second.open(QIODevice::WriteOnly));
    second.write(text.toUtf8());
    second.close();

    // Gives the caret's line counted from 0, or -1 without an editor. A jump to ":42" puts the
    // caret at offset 205, and 205 / 5 = 41.
    auto caretLine = [&] {
        PaneEditor *editor = ws->editorView(ws->activeDocument(), ws->activePane());
        if (!editor)
            return qint64(-1);
        return editor->selectedRanges().front().location / 5;
    };
    auto openDoc = ws->open(path);
    ASSERT_TRUE(openDoc);
    ws->editorView(openDoc, ws->activePane());
    ws->editorView(ws->open(other), ws->activePane());
    // The cases run in order on one workspace. A line that must do nothing therefore expects the
    // title and caret the case before it left behind.
    const struct {
        QString line;
        QString activeTitle;
        qint64 caret;
    } cases[] = {
        {path + QStringLiteral(":42: error"), QStringLiteral("app.php"), 41},
        {QStringLiteral("otro.txt:7"), QStringLiteral("otro.txt"), 6},
        // Names that are neither open nor files: nothing changes.
        {QStringLiteral("12:30 nada"), QStringLiteral("otro.txt"), 6},
        {QStringLiteral(":5 nada"), QStringLiteral("otro.txt"), 6},
        {QStringLiteral("sin número"), QStringLiteral("otro.txt"), 6},
        {path + QStringLiteral(":99999999999999999999999"), QStringLiteral("otro.txt"), 6},
        // A line past the end is clamped by the editor.
        {QStringLiteral("app.php:1000"), QStringLiteral("app.php"), 100},
        // Names the program quoted (LiteralText::isolatedLine), by title or path, as shown.
        {LiteralText::isolatedLine(QStringLiteral("otro.txt")) + QStringLiteral(":4: ") + LiteralText::isolatedLine("x"),
         QStringLiteral("otro.txt"), 3},
        {LiteralText::isolatedLine(path) + QStringLiteral(":5"), QStringLiteral("app.php"), 4},
        {LiteralText::isolatedLine(QStringLiteral("nada.txt")) + QStringLiteral(":6"), QStringLiteral("app.php"), 4},
    };
    for (const auto &c : cases) {
        OutputPanel::jump(*ws, c.line);
        flushEvents();
        EXPECT_EQ(ws->activeDocument()->title(), c.activeTitle) << c.line.toStdString();
        EXPECT_EQ(caretLine(), c.caret) << c.line.toStdString();
    }
    // A file on disk that is not open is opened at the line; a quoted name is as shown, which
    // may not be the file's own, and opens nothing.
    ws->close(openDoc);
    OutputPanel::jump(*ws, LiteralText::isolatedLine(path) + QStringLiteral(":3"));
    flushEvents();
    // With app.php closed, otro.txt is the document left, so its title here shows that nothing was
    // opened.
    EXPECT_EQ(ws->activeDocument()->title(), QStringLiteral("otro.txt"));
    OutputPanel::jump(*ws, path + QStringLiteral(":3"));
    flushEvents();
    EXPECT_EQ(ws->activeDocument()->title(), QStringLiteral("app.php"));
    EXPECT_EQ(caretLine(), 2);
}
