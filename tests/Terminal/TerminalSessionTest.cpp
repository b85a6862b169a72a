#include <QApplication>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QScrollBar>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include "App/CommandServices.h"
#include "Platform/Beep.h"
#include "Tools/RunServices.h"
#include "App/TerminalCommands.h"
#include "Views/Remote/RemoteSidebar.h"
#include "Remote/RemoteSite.h"
#include "Syntax/EditorTheme.h"
#include "TerminalTesting.h"
#include "support/OwnXServer.h"
#include "Workspace/WindowServices.h"

using namespace TerminalTesting;
using TestSupport::waitUntil;

namespace {

RemoteSite sftpSite(const QString &name, RemoteAuth auth = RemoteAuth::password, const QString &remotePath = {})
{
    RemoteSite site;
    site.id = QUuid::createUuid();
    site.name = name;
    site.proto = RemoteProtocol::sftp;
    site.host = QStringLiteral("example.test");
    site.port = 22;
    site.user = QStringLiteral("ana");
    site.auth = auth;
    site.remotePath = remotePath;
    return site;
}

std::optional<QString> valueOf(const QStringList &environment, const QString &name)
{
    for (const QString &entry : environment)
        if (entry.startsWith(name + QLatin1Char('=')))
            return entry.mid(name.size() + 1);
    return std::nullopt;
}

}

class TerminalSessions : public TerminalFixture
{
};

TEST_F(TerminalSessions, LocalShellRunsInItsFolderAndFollowsTitlesUntilItEnds)
{
    QDir(dir.path()).mkdir(QStringLiteral("proyecto"));
    TerminalSession *session = terminals->newLocal(dir.filePath(QStringLiteral("proyecto")));
    EXPECT_EQ(session->title(), QStringLiteral("proyecto"));
    EXPECT_TRUE(session->running());
    EXPECT_EQ(ws->bottomPanel(), BottomPanel::terminal);
    EXPECT_EQ(terminals->activeID(), session->id);
    TerminalView *view = session->view();

    view->send("printf '%s|%s|%s\\n' \"$TERM\" \"$TERM_PROGRAM\" \"$(basename \"$PWD\")\"\n");
    EXPECT_TRUE(waitForText(*view, QStringLiteral("xterm-256color|ZudeZAR|proyecto")));

    view->send("printf '\\033]0;mi t\\303\\255tulo\\007'\n");
    EXPECT_TRUE(waitUntil([&] { return session->title() == QStringLiteral("mi título"); }));

    // "á漢" and a 256-colour cell through the real terminal.
    view->send("printf 'X\\033[38;5;196mR\\033[0m\\303\\241\\346\\274\\242Z\\n'\n");
    ASSERT_TRUE(waitForText(*view, QStringLiteral("XRá漢Z")));
    // The output may follow a prompt on its line when the shell prints the prompt after the
    // terminal echoed the command.
    TerminalLine line;
    std::optional<size_t> at;
    for (int i = 0; i < view->emulator().lineCount() && !at; ++i) {
        view->emulator().readLine(i, line);
        for (size_t k = 0; k + 5 < line.cells.size() && !at; ++k)
            if (line.cells[k].ch == U'X' && line.cells[k + 1].ch == U'R' && line.cells[k + 5].ch == U'Z')
                at = k;
    }
    ASSERT_TRUE(at);
    EXPECT_EQ(line.cells[*at + 1].fg, 0xFF0000u);
    EXPECT_EQ(line.cells[*at + 3].width, 2);

    QSignalSpy ended(session, &TerminalSession::ended);
    view->send("exit\n");
    EXPECT_TRUE(waitUntil([&] { return ended.count() == 1; }));
    EXPECT_FALSE(session->running());
    EXPECT_EQ(session->title(), QStringLiteral("mi título (terminada)"));
}

TEST_F(TerminalSessions, FolderOfANewTerminal)
{
    const QString project = dir.filePath(QStringLiteral("web"));
    const QString sub = dir.filePath(QStringLiteral("web/src"));
    QDir().mkpath(sub);
    // Nothing open: the home folder.
    EXPECT_EQ(terminals->newLocal()->title(), QFileInfo(QDir::homePath()).fileName());
    // A project folder.
    ws->setProjectFolders({project});
    EXPECT_EQ(terminals->newLocal()->title(), QStringLiteral("web"));
    // An untitled document changes nothing; a local file's folder comes first.
    ws->newDocument();
    EXPECT_EQ(terminals->newLocal()->title(), QStringLiteral("web"));
    QFile file(sub + QStringLiteral("/a.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(ws->open(file.fileName()));
    EXPECT_EQ(terminals->newLocal()->title(), QStringLiteral("src"));
    EXPECT_EQ(terminals->newLocal(dir.path())->title(), QFileInfo(dir.path()).fileName());
}

TEST_F(TerminalSessions, ShellChoiceAndEnvironment)
{
    auto executable = [](const QString &path) { return path == QStringLiteral("/bin/bash") || path == QStringLiteral("/bin/sh"); };
    const struct {
        std::optional<QByteArray> variable;
        QString account;
        QString shell;
    } shells[] = {
        {QByteArray("/bin/bash"), QStringLiteral("/bin/sh"), QStringLiteral("/bin/bash")},
        {std::nullopt, QStringLiteral("/bin/bash"), QStringLiteral("/bin/bash")},
        {QByteArray(""), QStringLiteral("/bin/bash"), QStringLiteral("/bin/bash")},
        // A shell that is not there (zsh on a Debian machine) falls back.
        {QByteArray("/bin/zsh"), QStringLiteral("/usr/bin/zsh"), QStringLiteral("/bin/sh")},
        {std::nullopt, QString(), QStringLiteral("/bin/sh")},
    };
    for (const auto &c : shells)
        EXPECT_EQ(TerminalManager::shellPath(c.variable, c.account, executable), c.shell) << c.account.toStdString();

    ChildEnvironment base;
    base.set("TERM", "dumb");
    base.set("COLORTERM", "no");
    base.set("KEEP", "1");
    const struct {
        std::optional<QByteArray> lang;
        bool spanish;
        QString expected;
    } langs[] = {
        {QByteArray("en_GB.UTF-8"), true, QStringLiteral("en_GB.UTF-8")},
        {QByteArray(""), true, QString()},
        {std::nullopt, true, QStringLiteral("es_ES.UTF-8")},
        {std::nullopt, false, QStringLiteral("C.UTF-8")},
    };
    for (const auto &c : langs) {
        ChildEnvironment env = base;
        if (c.lang)
            env.set("LANG", *c.lang);
        const QStringList list = TerminalManager::baseEnvironment(env, c.spanish);
        EXPECT_EQ(valueOf(list, QStringLiteral("LANG")), c.expected);
        EXPECT_EQ(valueOf(list, QStringLiteral("TERM")), QStringLiteral("xterm-256color"));
        EXPECT_EQ(valueOf(list, QStringLiteral("COLORTERM")), QStringLiteral("truecolor"));
        EXPECT_EQ(valueOf(list, QStringLiteral("TERM_PROGRAM")), QStringLiteral("ZudeZAR"));
        EXPECT_EQ(valueOf(list, QStringLiteral("KEEP")), QStringLiteral("1"));
    }

    const TerminalManager::Command command = terminals->localCommand(dir.path());
    EXPECT_EQ(command.program, QStringLiteral("/bin/sh"));
    EXPECT_EQ(command.arguments, QStringList{QStringLiteral("-l")});
    EXPECT_EQ(command.argumentZero, QStringLiteral("-sh"));
    EXPECT_EQ(command.folder, dir.path());
}

TEST_F(TerminalSessions, SSHArgumentsFolderAndAskpass)
{
    const RemoteSite site = sftpSite(QStringLiteral("web"), RemoteAuth::password, QStringLiteral("/srv/it's here"));
    const auto withFolder = terminals->sshCommand(site, std::nullopt, QStringLiteral("s3cret"));
    EXPECT_EQ(withFolder.program, QStringLiteral("/usr/bin/ssh"));
    EXPECT_EQ(withFolder.argumentZero, QStringLiteral("ssh"));
    EXPECT_TRUE(withFolder.folder.isEmpty());
    EXPECT_EQ(withFolder.arguments.first(), QStringLiteral("-t"));
    EXPECT_EQ(withFolder.arguments.last(), QStringLiteral("cd '/srv/it'\\''s here' 2>/dev/null; exec \"$SHELL\" -l"));
    EXPECT_EQ(withFolder.arguments.at(withFolder.arguments.size() - 2), QStringLiteral("example.test"));
    // A password: askpass answers the password prompt only with it.
    EXPECT_TRUE(valueOf(withFolder.environment, QStringLiteral("SSH_ASKPASS")));
    EXPECT_EQ(valueOf(withFolder.environment, QStringLiteral("SSH_ASKPASS_REQUIRE")), QStringLiteral("prefer"));
    // The session's ssh keeps no password in its environment: the helper asks for it once over
    // a socket, which the session tells the child it serves once started.
    EXPECT_FALSE(valueOf(withFolder.environment, QStringLiteral("ZUDEZAR_ASKPASS_SECRET")));
    EXPECT_FALSE(withFolder.environment.join('\n').contains("s3cret"));
    ASSERT_TRUE(withFolder.askpass);
    EXPECT_EQ(valueOf(withFolder.environment, QStringLiteral("ZUDEZAR_ASKPASS_SOCKET")), QFile::decodeName(withFolder.askpass->path()));
    EXPECT_EQ(valueOf(withFolder.environment, QStringLiteral("TERM")), QStringLiteral("xterm-256color"));
    EXPECT_FALSE(valueOf(withFolder.environment, QStringLiteral("TERM_PROGRAM")));

    // An empty path given still starts the shell in it; no path and no site folder: the host last.
    EXPECT_EQ(terminals->sshCommand(site, QString(), std::nullopt).arguments.last(),
              QStringLiteral("cd '' 2>/dev/null; exec \"$SHELL\" -l"));
    const auto bare = terminals->sshCommand(sftpSite(QStringLiteral("b")), std::nullopt, std::nullopt);
    EXPECT_EQ(bare.arguments.last(), QStringLiteral("example.test"));
    // No password: ssh asks in the terminal, askpass is never run.
    EXPECT_FALSE(valueOf(bare.environment, QStringLiteral("SSH_ASKPASS")));
    EXPECT_FALSE(valueOf(bare.environment, QStringLiteral("SSH_ASKPASS_REQUIRE")));
    EXPECT_FALSE(valueOf(bare.environment, QStringLiteral("ZUDEZAR_ASKPASS_SECRET")));
    EXPECT_FALSE(valueOf(bare.environment, QStringLiteral("ZUDEZAR_ASKPASS_SOCKET")));
    EXPECT_FALSE(bare.askpass);
}

TEST_F(TerminalSessions, SSHSessionKeepsTheSiteInItsTitle)
{
    terminals->ssh.program = QStringLiteral("/bin/sh");
    terminals->ssh.leadingOptions = {QStringLiteral("-c"), QStringLiteral("printf '\\033]0;otro\\007'; sleep 0.2"), QStringLiteral("sh")};
    int asked = 0;
    terminals->sitePassword = [&](const RemoteSite &) {
        ++asked;
        return std::optional<QString>();
    };
    TerminalSession *key = terminals->newSSH(sftpSite(QStringLiteral("llave"), RemoteAuth::key));
    EXPECT_EQ(asked, 0);
    TerminalSession *web = terminals->newSSH(sftpSite(QStringLiteral("web")));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(web->isSSH);
    EXPECT_TRUE(waitUntil([&] { return !web->running() && !key->running(); }));
    EXPECT_EQ(web->title(), QStringLiteral("SSH · web (terminada)"));
}

TEST_F(TerminalSessions, RemoteViewsAndTheWindowOpenTerminals)
{
    terminals->ssh.program = QStringLiteral("/bin/true");
    WindowServices window;
    RunServices run;
    CommandServices commands;
    TerminalCommands::install(*terminals, window, run, commands);
    EXPECT_TRUE(window.makeBottomPanel);
    EXPECT_TRUE(commands.actions.count(QStringLiteral("remote.terminal")));
    RemoteSidebarServices::shared().newSSHTerminal(sftpSite(QStringLiteral("web")), QStringLiteral("/srv"));
    EXPECT_EQ(terminals->active()->title(), QStringLiteral("SSH · web"));
    window.newLocalTerminalIn(dir.path());
    EXPECT_EQ(terminals->active()->title(), QFileInfo(dir.path()).fileName());
    EXPECT_EQ(terminals->sessions().size(), 2u);
    RemoteSidebarServices::shared().newSSHTerminal = nullptr;
}

TEST_F(TerminalSessions, ActiveSessionRules)
{
    TerminalSession *a = terminals->newLocal(dir.path());
    TerminalSession *b = terminals->newLocal(dir.path());
    TerminalSession *c = terminals->newLocal(dir.path());
    EXPECT_EQ(terminals->active(), c);
    const QUuid idB = b->id, idC = c->id;
    // An identifier that names no session: the last one shows.
    terminals->setActiveID(QUuid::createUuid());
    EXPECT_EQ(terminals->active(), c);
    terminals->setActiveID(idB);
    // Closing another session leaves the active one.
    terminals->close(*a);
    EXPECT_EQ(terminals->activeID(), idB);
    // Closing the active one makes the last active.
    terminals->close(*b);
    EXPECT_EQ(terminals->activeID(), idC);
    terminals->close(*c);
    EXPECT_EQ(terminals->activeID(), std::nullopt);
    EXPECT_EQ(terminals->active(), nullptr);
    EXPECT_TRUE(terminals->sessions().empty());
}

TEST_F(TerminalSessions, ClosingEndsAChildThatIgnoresEndOfInput)
{
    TerminalSession *session = terminals->newLocal(dir.path());
    session->view()->send("exec sh -c 'trap \"\" HUP INT; echo ignor$((1+1)); while :; do sleep 0.05; done'\n");
    ASSERT_TRUE(waitForText(*session->view(), QStringLiteral("ignor2")));
    const qint64 pid = session->view()->processID();
    terminals->close(*session);
    EXPECT_TRUE(processGone(pid));
}

TEST_F(TerminalSessions, QuitTerminatesEverySession)
{
    TerminalSession *a = terminals->newLocal(dir.path());
    TerminalSession *b = terminals->newLocal(dir.path());
    const qint64 pa = a->view()->processID(), pb = b->view()->processID();
    terminals->terminateAll();
    EXPECT_FALSE(a->running());
    EXPECT_FALSE(b->running());
    EXPECT_TRUE(processGone(pa));
    EXPECT_TRUE(processGone(pb));
    // An ended session sends nothing more and keeps its title.
    EXPECT_EQ(a->title(), QFileInfo(dir.path()).fileName());
}

TEST_F(TerminalSessions, RunTypesTheCommandIntoANewTerminalAndReportsItsEnd)
{
    WindowServices window;
    RunServices run;
    terminals->install(window, run);
    EXPECT_FALSE(window.hasTerminalSession());
    bool ended = false;
    ASSERT_TRUE(run.runInTerminal(QStringLiteral("echo ran-$((40+2)); exit"), dir.path(), QStringLiteral("Ejecutar"),
                                  [&] { ended = true; }));
    EXPECT_TRUE(window.hasTerminalSession());
    TerminalSession *session = terminals->active();
    EXPECT_EQ(session->title(), QStringLiteral("Ejecutar"));
    ASSERT_EQ(delayed.size(), 2u);
    EXPECT_EQ(delayed[0].first, TerminalManager::focusDelayMs);
    EXPECT_EQ(delayed[1].first, TerminalManager::commandDelayMs);
    runDelays();
    EXPECT_TRUE(waitUntil([&] { return ended; }));
    EXPECT_TRUE(allText(*session->view()).contains(QStringLiteral("ran-42")));
    EXPECT_EQ(session->title(), QStringLiteral("Ejecutar (terminada)"));
}

TEST_F(TerminalSessions, ThemeChangesReachEverySession)
{
    TerminalSession *a = terminals->newLocal(dir.path());
    terminals->close(*terminals->newLocal(dir.path()));
    prefs.set_terminalFontSize(17);
    TestSupport::flushEvents();
    EXPECT_EQ(a->view()->terminalFont().pointSizeF(), 17.0);
    EXPECT_EQ(a->view()->background(), prefs.theme().background);
    EXPECT_FALSE(a->view()->optionAsMeta());
}

// ---- The view with a real shell.

class TerminalViewTest : public TerminalFixture
{
protected:
    TerminalView *shown()
    {
        session = terminals->newLocal(dir.path());
        TerminalView *view = session->view();
        view->resize(500, 300);
        view->show();
        QApplication::setActiveWindow(view);
        view->setFocus();
        TestSupport::flushEvents();
        return view;
    }
    TerminalSession *session = nullptr;
};

TEST_F(TerminalViewTest, ResizeReachesTheChild)
{
    TerminalView *view = shown();
    const QSize cell = view->cellSize();
    view->resize(cell.width() * 50 + 2, cell.height() * 13 + 1);
    TestSupport::flushEvents();
    view->send("stty size\n");
    EXPECT_TRUE(waitForText(*view, QStringLiteral("13 50")));
    // A storm of sizes neither crashes nor leaves a wrong one.
    for (int i = 0; i < 50; ++i)
        view->resize(cell.width() * (20 + i) + 2, cell.height() * (5 + i % 7) + 1);
    view->resize(cell.width() * 40 + 2, cell.height() * 11 + 1);
    TestSupport::flushEvents();
    view->send("stty size\n");
    EXPECT_TRUE(waitForText(*view, QStringLiteral("11 40")));
}

TEST_F(TerminalViewTest, ControlKeysReachTheChildEvenOverWindowShortcuts)
{
    TerminalView *view = shown();
    // A window shortcut on Ctrl+C must not take the key from the terminal.
    auto *shortcut = new QAction(view);
    shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    int fired = 0;
    QObject::connect(shortcut, &QAction::triggered, [&] { ++fired; });
    view->addAction(shortcut);
    // The child says when it runs: the echo of the typed line comes before the shell has even
    // read it, and a shell that gets the interrupt before it starts the job runs the whole list.
    QTest::keyClicks(view, QStringLiteral("sh -c 'echo go-$((1+1)); exec sleep 30'; echo not-$((1+1))"));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_TRUE(waitForText(*view, QStringLiteral("go-2")));
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClicks(view, QStringLiteral("echo back-$((2+3))"));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(waitForText(*view, QStringLiteral("back-5")));
    EXPECT_FALSE(allText(*view).contains(QStringLiteral("not-2")));
    EXPECT_EQ(fired, 0);
}

TEST_F(TerminalViewTest, ScrollbackSelectionCopyAndPaste)
{
    TerminalView *view = shown();
    view->send("seq 1 400\n");
    ASSERT_TRUE(waitForText(*view, QStringLiteral("\n400")));
    ASSERT_GT(view->emulator().scrollbackSize(), 100);
    TerminalLine line;
    int found = -1;
    for (int i = 0; i < view->emulator().lineCount() && found < 0; ++i) {
        view->emulator().readLine(i, line);
        if (line.text() == QStringLiteral("150"))
            found = i;
    }
    ASSERT_GE(found, 0);
    ASSERT_LT(found, view->emulator().scrollbackSize());
    view->select(QPoint(1, found), QPoint(2, found + 1));
    view->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("50\n15"));

    // Scrolling back (once a frame has shown the scrollback); typing goes back to the end.
    ASSERT_TRUE(waitUntil([&] { return view->verticalScrollBar()->maximum() > 100; }));
    view->verticalScrollBar()->setValue(0);
    EXPECT_FALSE(view->followsOutput());
    EXPECT_EQ(view->topLine(), 0);
    QApplication::clipboard()->setText(QStringLiteral("echo pegado-$((3+4))"));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(view->followsOutput());
    EXPECT_TRUE(waitForText(*view, QStringLiteral("pegado-7")));
}

// Shift+PageUp/PageDown and Shift+Home/End move through the scrollback and type nothing (the
// shell got ESC [ 5 ; 2 ~ and showed "2~"); on the alternate screen the program gets them.
TEST_F(TerminalViewTest, ShiftKeysMoveThroughTheScrollbackOrReachTheAlternateScreen)
{
    TerminalView *view = shown();
    view->send("seq 1 400\n");
    // Read to the prompt after the last line: nothing more comes that would scroll.
    ASSERT_TRUE(waitUntil([&] { return allText(*view).contains(QStringLiteral("\n400\n")) && view->emulator().cursorColumn() > 0; }));
    ASSERT_TRUE(waitUntil([&] { return view->verticalScrollBar()->maximum() > 100; }));
    const int end = view->emulator().scrollbackSize();
    const int page = view->emulator().rows();
    const struct {
        Qt::Key key;
        int top;
    } steps[] = {
        {Qt::Key_PageUp, end - page}, {Qt::Key_PageUp, end - 2 * page}, {Qt::Key_PageDown, end - page},
        {Qt::Key_Home, 0},            {Qt::Key_PageUp, 0},              {Qt::Key_PageDown, page},
        {Qt::Key_End, end},           {Qt::Key_PageDown, end},          {Qt::Key_Home, 0},
    };
    for (const auto &step : steps) {
        QTest::keyClick(view, step.key, Qt::ShiftModifier);
        EXPECT_EQ(view->topLine(), step.top) << step.key;
        EXPECT_EQ(view->followsOutput(), step.top == end) << step.key;
        EXPECT_EQ(view->verticalScrollBar()->value(), step.top) << step.key;
    }
    // A key typed goes back to the end, and the command line holds only what was typed.
    QTest::keyClicks(view, QStringLiteral("echo fin-$((4+4))"));
    EXPECT_TRUE(view->followsOutput());
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_TRUE(waitForText(*view, QStringLiteral("\nfin-8")));
    EXPECT_FALSE(allText(*view).contains(QStringLiteral("~"))) << qPrintable(allText(*view).right(200));

    // On the alternate screen (less, vim) the keys are the program's, and the view stays put.
    const QString keys = dir.filePath(QStringLiteral("keys"));
    view->send("stty raw -echo; printf '\\033[?1049h'; head -c 24 > '" + keys.toUtf8() +
               "'; printf '\\033[?1049l'; stty sane\n");
    ASSERT_TRUE(waitUntil([&] { return view->emulator().alternateScreen(); }));
    for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(view, key, Qt::ShiftModifier);
    EXPECT_TRUE(view->followsOutput());
    ASSERT_TRUE(waitUntil([&] { return !view->emulator().alternateScreen(); }));
    QFile file(keys);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\033[5;2~\033[6;2~\033[1;2H\033[1;2F"));
}

// Every glyph is drawn on its own cell, where the caret and the mouse put that column: a run of
// text drawn with the font's own (fractional) advance drifted off the grid along the line.
TEST_F(TerminalViewTest, EveryGlyphStandsOnItsCell)
{
    TerminalView *view = shown();
    const int count = 70;
    for (const int pixels : {11, 13, 15}) {
        SCOPED_TRACE(pixels);
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(pixels);
        view->setTerminalFont(font);
        const QSize cell = view->cellSize();
        view->resize(cell.width() * (count + 5) + 2, cell.height() * 10 + 2);
        TestSupport::flushEvents();
        const QString bars(count, u'|');
        view->send("clear; printf '%s\\n' '" + bars.toLatin1() + "'\n");
        ASSERT_TRUE(waitUntil([&] {
            TerminalLine line;
            for (int i = 0; i < view->emulator().rows(); ++i) {
                view->emulator().readLine(view->emulator().scrollbackSize() + i, line);
                if (line.text() == bars)
                    return true;
            }
            return false;
        }));
        int row = -1;
        TerminalLine line;
        for (int i = 0; i < view->emulator().rows() && row < 0; ++i) {
            view->emulator().readLine(view->emulator().scrollbackSize() + i, line);
            if (line.text() == bars)
                row = i;
        }
        const QImage image = view->viewport()->grab().toImage();
        const QRgb background = view->background().rgb();
        const qreal ratio = image.devicePixelRatio();
        // Each cell holds ink of its own bar, and none of its neighbour's: the bar's ink lies
        // in the middle part of the cell.
        for (int column = 0; column < count; ++column) {
            int inkLeft = -1, inkRight = -1;
            for (int x = column * cell.width(); x < (column + 1) * cell.width(); ++x)
                for (int y = row * cell.height(); y < (row + 1) * cell.height(); ++y)
                    if (image.pixel(int(x * ratio), int(y * ratio)) != background) {
                        inkLeft = inkLeft < 0 ? x : inkLeft;
                        inkRight = x;
                    }
            ASSERT_GE(inkLeft, 0) << "no ink in column " << column;
            EXPECT_GT(inkLeft, column * cell.width()) << column;
            EXPECT_LT(inkRight, (column + 1) * cell.width() - 1) << column;
        }
    }
}

// The screen row that reads `text`, or -1.
int screenRowOf(const TerminalView &view, const QString &text)
{
    TerminalLine line;
    for (int i = 0; i < view.emulator().rows(); ++i) {
        view.emulator().readLine(view.emulator().scrollbackSize() + i, line);
        if (line.text() == text)
            return i;
    }
    return -1;
}

// A frame of box-drawing characters (tmux's pane border, htop's tree) joins from row to row and
// cell to cell, as xterm draws it, whatever the font: glyphs narrower or shorter than the cell
// (a font's own, or a fallback's for a font without them) left gaps, and the frame read dashed.
TEST_F(TerminalViewTest, BoxDrawingJoinsAcrossRowsAndCells)
{
    TerminalView *view = shown();
    QFont proportional(QStringLiteral("DejaVu Sans"));
    proportional.setPixelSize(13);
    for (const QFont &font : {QFontDatabase::systemFont(QFontDatabase::FixedFont), proportional}) {
        SCOPED_TRACE(font.family().toStdString());
        view->setTerminalFont(font);
        TestSupport::flushEvents();
        // Three rows: ┌──┐ / │  │ / └──┘.
        view->send("clear; printf '\\342\\224\\214\\342\\224\\200\\342\\224\\200\\342\\224\\220\\n"
                   "\\342\\224\\202  \\342\\224\\202\\n\\342\\224\\224\\342\\224\\200\\342\\224\\200\\342\\224\\230\\n'\n");
        ASSERT_TRUE(waitUntil([&] { return screenRowOf(*view, QStringLiteral("└──┘")) >= 0 && view->emulator().cursorColumn() > 0; }));
        TestSupport::flushEvents();
        const int top = screenRowOf(*view, QStringLiteral("┌──┐"));
        ASSERT_GE(top, 0);
        ASSERT_EQ(screenRowOf(*view, QStringLiteral("│  │")), top + 1);
        const QImage image = view->viewport()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QSize cell = view->cellSize();
        auto ink = [&](int x, int y) { return image.pixelColor(int(x * ratio), int(y * ratio)) != view->background(); };
        // Down the left side, from the corner's middle to the lower corner's: ink all along.
        int x = -1;
        for (int px = 0; px < cell.width() && x < 0; ++px)
            if (ink(px, (top + 1) * cell.height() + cell.height() / 2))
                x = px;
        ASSERT_GE(x, 0);
        int gaps = 0;
        for (int y = top * cell.height() + cell.height() / 2 + 1; y < (top + 2) * cell.height() + cell.height() / 2; ++y)
            gaps += !ink(x, y);
        EXPECT_EQ(gaps, 0) << "pixels without ink down the vertical line";
        // Along the top, from the corner's middle to the other corner's.
        int y = -1;
        for (int py = top * cell.height(); py < (top + 1) * cell.height() && y < 0; ++py)
            if (ink(cell.width() + cell.width() / 2, py))
                y = py;
        ASSERT_GE(y, 0);
        int across = 0;
        for (int px = cell.width() / 2 + 1; px < 3 * cell.width() + cell.width() / 2; ++px)
            across += !ink(px, y);
        EXPECT_EQ(across, 0) << "pixels without ink along the horizontal line";
    }
}

// A letter with marks stacked above it paints within its own row, as xterm clips it: the row
// above stays as it was.
TEST_F(TerminalViewTest, StackedMarksStayWithinTheirRow)
{
    TerminalView *view = shown();
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    view->setTerminalFont(font);
    TestSupport::flushEvents();
    // A blank row, then an "x" with five bridges above (U+0346), which the font stacks above
    // its ascent.
    QByteArray marks;
    for (int i = 0; i < 5; ++i)
        marks += "\\315\\206";
    view->send("clear; printf 'marca\\n\\n  x" + marks + "\\n\\n'\n");
    ASSERT_TRUE(waitUntil([&] { return screenRowOf(*view, QStringLiteral("marca")) >= 0 && view->emulator().cursorColumn() > 0; }));
    TestSupport::flushEvents();
    const int row = screenRowOf(*view, QStringLiteral("marca")) + 2;
    TerminalLine line;
    view->emulator().readLine(view->emulator().scrollbackSize() + row, line);
    ASSERT_TRUE(line.text().startsWith(QStringLiteral("  x\u0346"))) << qPrintable(line.text());
    view->update();
    TestSupport::flushEvents();
    const QImage image = view->viewport()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QSize cell = view->cellSize();
    auto inkIn = [&](int screenRow) {
        int count = 0;
        for (int y = screenRow * cell.height(); y < (screenRow + 1) * cell.height(); ++y)
            for (int x = 0; x < 6 * cell.width(); ++x)
                count += image.pixelColor(int(x * ratio), int(y * ratio)) != view->background();
        return count;
    };
    EXPECT_GT(inkIn(row), 0);
    EXPECT_EQ(inkIn(row - 1), 0) << "the marks reach the row above";
}

TEST_F(TerminalViewTest, FloodsOfBinaryAndEndlessTitlesKeepTheViewResponsive)
{
    TerminalView *view = shown();
    // Random bytes may leave a line-drawing character set in place (about one run in a hundred),
    // which would draw the closing word as other glyphs: the sets go back to ASCII first.
    view->send("head -c 1000000 /dev/urandom; printf '\\033(B\\033)B\\033*B\\033+B\\017\\033]0;'; "
               "head -c 200000 /dev/zero | tr '\\0' x; printf '\\007'; echo; echo fin-$((6+3))\n");
    // The event loop keeps turning while the flood is read.
    int turns = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++turns; });
    ticker.start(5);
    // Liveness, not speed: random bytes send the glyph lookup through every fallback font, which
    // under a loaded machine and the sanitizers takes well over the usual wait.
    EXPECT_TRUE(waitUntil([&] { return allText(*view).contains(QStringLiteral("fin-9")); }, 120000));
    EXPECT_GT(turns, 0);
    EXPECT_LE(view->emulator().title().toUtf8().size(), TerminalEmulator::titleLimitBytes);
}

TEST_F(TerminalViewTest, AFloodOfBellsBeepsOnceAnInterval)
{
    TerminalView *view = shown();
    // The clock stands still: however the flood is read, it is one interval.
    qint64 now = 1000;
    view->bellClock = [&] { return now; };
    const int before = Beep::count();
    view->send("head -c 300000 /dev/zero | tr '\\0' '\\a'; echo uno-$((1+1))\n");
    ASSERT_TRUE(waitForText(*view, QStringLiteral("uno-2")));
    EXPECT_EQ(Beep::count() - before, 1);

    // A bell within the interval is dropped; one after it beeps again.
    now += TerminalView::bellIntervalMs - 1;
    view->send("printf '\\a'; echo dos-$((1+1))\n");
    ASSERT_TRUE(waitForText(*view, QStringLiteral("dos-2")));
    EXPECT_EQ(Beep::count() - before, 1);
    now += 1;
    view->send("printf '\\a'; echo tres-$((1+2))\n");
    ASSERT_TRUE(waitForText(*view, QStringLiteral("tres-3")));
    EXPECT_EQ(Beep::count() - before, 2);
}

TEST_F(TerminalViewTest, SelectionsAreThePrimarySelectionOnX11)
{
    TestSupport::runDisabledTestOnOwnXServer("TerminalOnTheServer.DISABLED_*");
}

// Runs only inside the test above: a selection made with the mouse is X11's primary selection,
// which other programs read, and the middle button pastes it into the terminal.
class TerminalOnTheServer : public TerminalViewTest
{
};

TEST_F(TerminalOnTheServer, DISABLED_MouseSelectionsAndTheMiddleButton)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    ASSERT_FALSE(xclip.isEmpty()) << "xclip is missing (deps/debian-packages.txt)";
    TerminalView *view = shown();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view, 20000));
    view->send("clear; echo seleccionado\n");
    const auto rowOf = [&](const QString &text) {
        TerminalLine line;
        for (int i = 0; i < view->emulator().rows(); ++i) {
            view->emulator().readLine(view->emulator().scrollbackSize() + i, line);
            if (line.text() == text)
                return i;
        }
        return -1;
    };
    ASSERT_TRUE(waitUntil([&] { return rowOf(QStringLiteral("seleccionado")) >= 0; }));
    const int row = rowOf(QStringLiteral("seleccionado"));
    const QSize cell = view->cellSize();
    const int y = row * cell.height() + cell.height() / 2;
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(1, y));
    QTest::mouseMove(view->viewport(), QPoint(6 * cell.width(), y));
    QTest::mouseMove(view->viewport(), QPoint(12 * cell.width(), y));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(12 * cell.width(), y));
    TestSupport::flushEvents();
    QProcess read;
    read.start(xclip, {"-o", "-selection", "primary"});
    ASSERT_TRUE(waitUntil([&] { return read.state() == QProcess::NotRunning; }));
    EXPECT_EQ(read.readAllStandardOutput(), QByteArray("seleccionado"));

    view->send("echo pegado-");
    QTest::mouseClick(view->viewport(), Qt::MiddleButton, {}, QPoint(1, y));
    view->send("\n");
    EXPECT_TRUE(waitForText(*view, QStringLiteral("\npegado-seleccionado")));
}

// A switch to the dark look recolours an open terminal at once: the colours it paints, shown
// or not when the switch comes.
// Screen-wide reverse video (DECSCNM) reverses a blank cell and the strip past the last column
// alike: the cells do not carry it, so the view applies it once.
TEST_F(TerminalViewTest, ScreenWideReverseVideoReversesEveryCellOnce)
{
    TerminalView *view = shown();
    view->send("printf '\\033[?5h'\n");
    ASSERT_TRUE(waitUntil([&] { return view->emulator().reverseVideo(); }));
    TestSupport::flushEvents();
    const QImage painted = view->viewport()->grab().toImage();
    const QSize cell = view->cellSize();
    const qreal ratio = painted.devicePixelRatio();
    const int y = int(((view->emulator().rows() - 1) * cell.height() + cell.height() / 2) * ratio);
    EXPECT_EQ(painted.pixelColor(int(cell.width() / 2 * ratio), y), view->foreground()) << "a blank cell of the last row";
    EXPECT_EQ(painted.pixelColor(painted.width() - 2, y), view->foreground()) << "past the last column";
}

TEST_F(TerminalViewTest, ASwitchToTheDarkLookRecoloursOpenTerminals)
{
    prefs.set_appearance(AppearanceMode::light);
    TerminalView *view = shown();
    view->send("echo hola\n");
    ASSERT_TRUE(waitForText(*view, QStringLiteral("hola")));
    const QColor dark = EditorTheme::byID(prefs.darkTheme()).background;
    ASSERT_NE(view->background(), dark);
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden at the switch" : "shown");
        prefs.set_appearance(AppearanceMode::light);
        TestSupport::flushEvents();
        if (hidden)
            view->hide();
        prefs.set_appearance(AppearanceMode::dark);
        TestSupport::flushEvents();
        view->show();
        TestSupport::flushEvents();
        EXPECT_EQ(view->background(), dark);
        const QImage painted = view->viewport()->grab().toImage();
        EXPECT_EQ(painted.pixelColor(painted.width() - 2, painted.height() - 2), dark);
    }
    prefs.set_appearance(AppearanceMode::system);
}
