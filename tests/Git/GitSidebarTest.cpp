/*
 * Drives the Git sidebar and its commands over real repositories, and compares what the widgets
 * show with what git and the model hold. A test usually builds a repository with makeRepository
 * and sh, opens it so the model reads it, and then creates a sidebar and works on its repository
 * panel. Changes made on disk after that reach the widgets through refresh(). Actions started from
 * a button, a menu or a command finish later, so tests wait for the resulting state. Several tests
 * change process-wide state, such as the git path, the author's name or TMPDIR, which the git
 * processes started afterwards pick up.
 */
#include "GitFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <QWheelEvent>
#include <QWidgetAction>
#include <QShortcut>
#include <QToolButton>

#include "App/CommandServices.h"
#include "App/GitCommands.h"
#include "Platform/TempFolder.h"
#include "support/LongJobs.h"
#include "Views/Shared/BusySpinner.h"
#include "Views/Git/ChangeListView.h"
#include "Views/Git/ChangeRow.h"
#include "Views/Git/GitRepositoryPanel.h"
#include "Views/Git/GitSidebar.h"
#include "Views/Shared/BranchList.h"
#include "Views/Shared/ElidedLabel.h"
#include "Views/Shared/ViewText.h"
#include "Views/Git/ChangeListModel.h"
#include "Views/Shared/SidebarHeader.h"

using namespace GitTesting;

namespace {

// Separators are listed as a dash, so comparing with an expected list checks the grouping of the
// entries as well as their order.
QStringList entries(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
    return texts;
}

QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    ADD_FAILURE() << "no entry " << text.toStdString();
    return nullptr;
}

// The subject and details label of each history row shown, in order (rows of an earlier
// refresh stay hidden until their deferred deletion runs).
QList<ElidedLabel *> historyLabels(GitRepositoryPanel *panel)
{
    QList<ElidedLabel *> labels;
    // Each commit contributes two labels, so commit i has its subject at 2*i and its details at
    // 2*i+1. Visibility is asked relative to the rows' container, which gives the right answer
    // even when the sidebar itself was never shown.
    for (ElidedLabel *label : panel->historyRows()->findChildren<ElidedLabel *>())
        if (label->isVisibleTo(panel->historyRows()))
            labels << label;
    return labels;
}

// Reads the rows through the view, in the order shown. The flag ends up holding the value of the
// last row and is left untouched when the list is empty, so it tells something only when rows are
// expected.
std::vector<GitChange> rowsOf(ChangeListView *list, bool *staged = nullptr)
{
    std::vector<GitChange> changes;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        changes.push_back(list->row(row).change());
        if (staged)
            *staged = list->row(row).staged();
    }
    return changes;
}

class GitSidebarTest : public GitFixture
{
protected:
    int publishes = 0;
    int clones = 0;
    // The publish callback comes first and the clone one second. They only count calls, so a click
    // can be checked without opening a window.
    GitSidebar::Windows windows() { return {[this] { ++publishes; }, [this] { ++clones; }}; }
};

}

TEST_F(GitSidebarTest, StatesFollowGitTheRootAndTheProjectFolders)
{
    // git missing: decided when the model is made.
    GitManager::setGitPath(path("no-git"));
    {
        // The inner block destroys the sidebar before the model it refers to. Refresh stays
        // enabled with git missing, while the menu of git commands does not.
        GitManager missing(*ws, prefs, false);
        GitSidebar sidebar(missing, *ws, windows());
        EXPECT_EQ(sidebar.state(), GitSidebar::State::gitMissing);
        EXPECT_EQ(sidebar.missingLabel()->text(), GitManager::unavailableNotice());
        EXPECT_TRUE(sidebar.refreshButton()->isEnabled());
        EXPECT_FALSE(sidebar.menuButton()->isEnabled());
    }
    // The path applies to every model, including the fixture's, so it must be valid again before
    // the steps below run git.
    GitManager::setGitPath(GitManager::defaultGitPath);

    GitSidebar sidebar(*git, *ws, windows());
    EXPECT_EQ(sidebar.header()->title(), QStringLiteral("Control de código"));
    EXPECT_EQ(sidebar.state(), GitSidebar::State::noRepository);
    EXPECT_EQ(sidebar.noRepositoryLabel()->text(), QStringLiteral("Abrí una carpeta para usar Git."));
    // isHidden reads the widget's own flag. isVisible would be false for every widget here,
    // because the sidebar is never shown.
    EXPECT_TRUE(sidebar.createButton()->isHidden());
    EXPECT_FALSE(sidebar.publishButton()->isEnabled());
    EXPECT_TRUE(sidebar.cloneButton()->isEnabled());
    sidebar.cloneButton()->click();
    EXPECT_EQ(clones, 1);

    const QString plain = path("plain");
    QDir().mkpath(plain);
    // With a folder open but no repository, creating and publishing become possible, while the
    // menu stays off until there is a root.
    ws->setProjectFolders({plain});
    EXPECT_EQ(sidebar.noRepositoryLabel()->text(), QStringLiteral("La carpeta abierta no es un repositorio Git."));
    EXPECT_FALSE(sidebar.createButton()->isHidden());
    EXPECT_TRUE(sidebar.publishButton()->isEnabled());
    EXPECT_FALSE(sidebar.menuButton()->isEnabled());
    sidebar.publishButton()->click();
    EXPECT_EQ(publishes, 1);

    // "Crear repositorio" switches to the panel once the model finds the new root.
    sidebar.createButton()->click();
    ASSERT_TRUE(waitUntil([&] { return sidebar.state() == GitSidebar::State::repository; }));
    EXPECT_TRUE(QDir(plain + "/.git").exists());
    EXPECT_TRUE(sidebar.menuButton()->isEnabled());

    // Without windows to open, their buttons stay off.
    ws->setProjectFolders({});
    GitSidebar bare(*git, *ws, {});
    EXPECT_FALSE(bare.cloneButton()->isEnabled());
}

TEST_F(GitSidebarTest, MenuHasEveryCommandAndSwitchesToAnyBranch)
{
    const QString root = makeRepository("repo", {{"a.txt", "one\n"}});
    // Qt takes "&" in a menu text as the mark of a shortcut letter. The name holds one to check
    // that the branch list shows and checks out the name unchanged.
    sh(root, {"branch", "otra&más"});
    openRepository(root);
    GitSidebar sidebar(*git, *ws, windows());
    EXPECT_EQ(entries(sidebar.menu()),
              (QStringList{"Traer (pull)", "Enviar (push)", "Actualizar (fetch)", "—", "Nueva rama…", "Cambiar de rama", "—",
                           "Guardar cambios en stash", "Recuperar stash", "—", "Abrir en GitHub", "Crear pull request…"}));
    // The signal is emitted by hand because the menu is never opened. Its single action carries
    // the branch list as a widget.
    Q_EMIT sidebar.branchMenu()->aboutToShow();
    ASSERT_EQ(sidebar.branchMenu()->actions().size(), 1);
    auto *list = qobject_cast<BranchList *>(
        qobject_cast<QWidgetAction *>(sidebar.branchMenu()->actions().first())->defaultWidget());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->shownNames(), (QStringList{"main", "otra&más"}));

    // The filter ignores case. The index given to choose counts the filtered rows: 0 is "otra&más"
    // here, whereas in the full list it would be "main", the branch already checked out.
    list->filterField()->setText("OTRA");
    EXPECT_EQ(list->shownNames(), QStringList{"otra&más"});
    list->choose(0);
    ASSERT_TRUE(waitUntil([&] { return git->branch() == "otra&más"; }));

    // Nothing stashed: nothing to recover is offered.
    Q_EMIT sidebar.menu()->aboutToShow();
    EXPECT_FALSE(entry(sidebar.menu(), "Recuperar stash")->isEnabled());

    // A failing command reports through the model's alert.
    TestSupport::ScriptedAlerts alerts;
    alerts.answer(0);
    // The repository has no remote, so the pull fails. Waiting until the scripted answer is used
    // up means the alert has been raised.
    entry(sidebar.menu(), "Traer (pull)")->trigger();
    ASSERT_TRUE(waitUntil([&] { return alerts.remaining() == 0; }));
    EXPECT_EQ(alerts.asked().at(0).title, QStringLiteral("Git: no se pudo traer (pull)"));
}

TEST_F(GitSidebarTest, ChangesSplitIntoStagedAndUnstagedInModelOrder)
{
    const std::vector<GitChange> changes{{"both.txt", u'M', u'M'}, {"added.txt", u'A', u' '}, {"new.txt", u'?', u'?'},
                                         {"edit.txt", u' ', u'M'},  {"gone.txt", u'D', u' '}};
    EXPECT_EQ(GitRepositoryPanel::stagedChanges(changes),
              (std::vector<GitChange>{{"both.txt", u'M', u'M'}, {"added.txt", u'A', u' '}, {"gone.txt", u'D', u' '}}));
    EXPECT_EQ(GitRepositoryPanel::unstagedChanges(changes),
              (std::vector<GitChange>{{"both.txt", u'M', u'M'}, {"new.txt", u'?', u'?'}, {"edit.txt", u' ', u'M'}}));
}

TEST_F(GitSidebarTest, PanelShowsBranchChangesAndHistoryOfARealRepository)
{
    const QString root = makeRepository("repo", {{"a.txt", "one\n"}, {"b.txt", "b\n"}});
    openRepository(root);
    GitSidebar sidebar(*git, *ws, windows());
    GitRepositoryPanel *panel = sidebar.repositoryPanel();
    ASSERT_EQ(sidebar.state(), GitSidebar::State::repository);
    EXPECT_EQ(panel->branchLabel()->text(), QStringLiteral("main"));
    EXPECT_TRUE(panel->aheadLabel()->isHidden());
    EXPECT_TRUE(panel->behindLabel()->isHidden());

    // Clean: no staged section, "Cambios (0)" with "Sin cambios", commit off, its menu on.
    EXPECT_TRUE(panel->stagedHeader()->parentWidget()->parentWidget()->isHidden());
    EXPECT_EQ(panel->changesHeader()->text(), QStringLiteral("Cambios (0)"));
    EXPECT_TRUE(panel->stageAllButton()->isHidden());
    EXPECT_FALSE(panel->noChangesLabel()->isHidden());
    EXPECT_FALSE(panel->commitButton()->isEnabled());
    EXPECT_TRUE(panel->commitMenuButton()->isEnabled());
    EXPECT_EQ(panel->messageEditor()->placeholderText(), QStringLiteral("Mensaje del commit (Ctrl+↩ para confirmar)"));

    // The order of these steps gives a.txt two states: "two" is in the index and "three" only on
    // disk. It is therefore counted once under staged and once under changes, where new.txt makes
    // two.
    writeFile(root + "/a.txt", "two\n");
    writeFile(root + "/new.txt", "n\n");
    sh(root, {"add", "a.txt"});
    writeFile(root + "/a.txt", "three\n");
    refresh();
    EXPECT_EQ(panel->stagedHeader()->text(), QStringLiteral("Preparados (1)"));
    EXPECT_EQ(panel->changesHeader()->text(), QStringLiteral("Cambios (2)"));
    EXPECT_TRUE(panel->noChangesLabel()->isHidden());
    EXPECT_TRUE(panel->commitButton()->isEnabled());
    bool staged = false;
    EXPECT_EQ(rowsOf(panel->stagedList(), &staged), (std::vector<GitChange>{{"a.txt", u'M', u'M'}}));
    EXPECT_TRUE(staged);
    // The flag is still true from the staged list, so finding it false afterwards shows that this
    // list's rows set it.
    EXPECT_EQ(rowsOf(panel->changeList(), &staged),
              (std::vector<GitChange>{{"a.txt", u'M', u'M'}, {"new.txt", u'?', u'?'}}));
    EXPECT_FALSE(staged);

    // "Preparar todos" stages the untracked file too; "Quitar todos" unstages every staged path.
    panel->stageAllButton()->click();
    ASSERT_TRUE(waitUntil([&] { return panel->stagedHeader()->text() == QStringLiteral("Preparados (2)"); }));
    // Once unstaged, a.txt is modified and new.txt untracked again, which gives two changes. The
    // model is checked too, since the header alone says nothing about what remains staged.
    panel->unstageAllButton()->click();
    ASSERT_TRUE(waitUntil([&] { return panel->changesHeader()->text() == QStringLiteral("Cambios (2)") &&
                                       GitRepositoryPanel::stagedChanges(git->changes()).empty(); }));

    // The message editor writes the model; the model's message comes back into it.
    panel->messageEditor()->setPlainText("Mensaje");
    EXPECT_EQ(git->message(), QStringLiteral("Mensaje"));
    git->setMessage(QString());
    EXPECT_EQ(panel->messageEditor()->toPlainText(), QString());

    // The history starts collapsed; "Copiar hash" leaves just the abbreviated hash.
    EXPECT_FALSE(panel->historyShown());
    EXPECT_TRUE(panel->historyRows()->isHidden());
    panel->historyToggle()->click();
    EXPECT_TRUE(panel->historyShown());
    ASSERT_EQ(git->log().size(), 1u);
    const QList<ElidedLabel *> labels = historyLabels(panel);
    ASSERT_EQ(labels.size(), 2);
    // U+2068 opens a directional isolate and U+2069 closes it, so the direction of one field's
    // text cannot reorder the text around it.
    EXPECT_EQ(labels[0]->text(), QStringLiteral("\u2068inicio\u2069"));
    EXPECT_TRUE(labels[1]->text().startsWith(QStringLiteral("\u2068%1\u2069 · \u2068Ana Prueba\u2069 · \u2068")
                                                 .arg(git->log()[0].hash)));
    GitRepositoryPanel::copyHash(git->log()[0]);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), git->log()[0].hash);
}

// A right-to-left override in an author or a subject shows as what it is, and each field is
// isolated: the hash, the separators and the date keep their places and their order.
TEST_F(GitSidebarTest, HistoryRowsIsolateEachFieldOfTheCommit)
{
    const QString root = makeRepository("repo", {{"a.txt", "one\n"}});
    // git takes the author from the environment it inherits, so this name holds for the one commit
    // below. The usual name is put back right after it, before anything else runs git.
    qputenv("GIT_AUTHOR_NAME", QStringLiteral("Eve \u202Egnp.exe").toUtf8());
    writeFile(root + "/a.txt", "two\n");
    sh(root, {"commit", "-q", "-am", QStringLiteral("foto\u202Egnp.exe \u2069\u202E\u2067x")});
    qputenv("GIT_AUTHOR_NAME", "Ana Prueba");
    openRepository(root);
    GitSidebar sidebar(*git, *ws, windows());
    GitRepositoryPanel *panel = sidebar.repositoryPanel();
    panel->historyToggle()->click();
    ASSERT_EQ(git->log().size(), 2u);
    const QList<ElidedLabel *> labels = historyLabels(panel);
    ASSERT_EQ(labels.size(), 4);
    const GitCommit &commit = git->log()[0];
    // Only the outer pair of marks is real. The subject's own U+2069 is written out as text; left
    // as it was, it would close the field's isolate early and let the override after it act on the
    // rest of the line.
    EXPECT_EQ(labels[0]->text(), QStringLiteral("\u2068foto<U+202E>gnp.exe <U+2069><U+202E><U+2067>x\u2069"));
    const QString details = labels[1]->text();
    const QString author = QStringLiteral("Eve <U+202E>gnp.exe");
    EXPECT_EQ(details, QStringLiteral("\u2068%1\u2069 · \u2068%2\u2069 · \u2068%3\u2069").arg(commit.hash, author, commit.date));

    // Laid out as the label lays it out, left to right: the hash first, the date last and in
    // its own reading order.
    QTextLayout layout(details, labels[1]->font());
    QTextOption option;
    // A fixed base direction keeps the layout from choosing one by looking at the text.
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    ASSERT_TRUE(line.isValid());
    const qsizetype dateStart = details.lastIndexOf(commit.date);
    const qsizetype authorStart = details.indexOf(QStringLiteral("Eve"));
    // Horizontal positions must grow with each character of the date, which holds only if it reads
    // from left to right. The loop includes the position after the last character, and -1 lets the
    // first one start at zero.
    qreal previous = -1;
    for (qsizetype i = dateStart; i <= dateStart + commit.date.size(); ++i) {
        const qreal x = line.cursorToX(int(i));
        EXPECT_GT(x, previous) << "date position " << i - dateStart;
        previous = x;
    }
    for (qsizetype i = authorStart; i <= authorStart + author.size(); ++i)
        EXPECT_LT(line.cursorToX(int(i)), line.cursorToX(int(dateStart))) << i;
    // Index 0 is the opening isolate and the hash takes 1 to its size, so size + 1 is the position
    // just after it: 8 for a hash of seven characters.
    EXPECT_LT(line.cursorToX(commit.hash.size() + 1), line.cursorToX(int(authorStart)));
}

// Every text a repository gives that the Git views show goes through the one literal
// rendering: a right-to-left override shows as "<U+202E>" in each place, never applied.
TEST_F(GitSidebarTest, EveryRepositoryTextIsShownLiterally)
{
    const QString rlo = QStringLiteral("\u202E");
    const QString root = makeRepository("repo", {{"a.txt", "one\n"}});
    sh(root, {"switch", "-q", "-c", "fix" + rlo + "gnp.exe"});
    qputenv("GIT_AUTHOR_NAME", ("u" + rlo + "evil").toUtf8());
    writeFile(root + "/a.txt", "two\n");
    sh(root, {"commit", "-q", "-am", "invoice" + rlo + "fdp.exe"});
    qputenv("GIT_AUTHOR_NAME", "Ana Prueba");
    // One file is staged and the other, written after the add, stays untracked. That leaves one
    // row in each list, both with the override in the file's name and in its folder's name.
    writeFile(root + "/d" + rlo + "e/s" + rlo + "t.txt", "s\n");
    sh(root, {"add", "."});
    writeFile(root + "/d" + rlo + "e/u" + rlo + "n.txt", "u\n");
    openRepository(root);
    GitSidebar sidebar(*git, *ws, windows());
    GitRepositoryPanel *panel = sidebar.repositoryPanel();
    panel->historyToggle()->click();
    const QList<ElidedLabel *> history = historyLabels(panel);
    ASSERT_EQ(history.size(), 4);
    // Reads the first row in the given role. An empty list gives an empty string, which then fails
    // the check below under the name of its place.
    const auto shown = [](ChangeListView *list, int role) {
        return list->model()->rowCount() ? list->model()->index(0, 0).data(role).toString() : QString();
    };
    const struct {
        const char *place;
        QString text;
    } places[] = {
        {"the branch header", panel->branchLabel()->text()},
        {"a subject in the history", history[0]->text()},
        {"an author in the history", history[1]->text()},
        {"a staged file's name", shown(panel->stagedList(), Qt::DisplayRole)},
        {"a staged file's folder", shown(panel->stagedList(), ChangeListModel::FolderRole)},
        {"a changed file's name", shown(panel->changeList(), Qt::DisplayRole)},
        {"a changed file's folder", shown(panel->changeList(), ChangeListModel::FolderRole)},
    };
    // Both checks are needed. The first fails if the character was silently dropped, the second if
    // it was left in the text next to its written form.
    for (const auto &p : places) {
        EXPECT_TRUE(p.text.contains("<U+202E>")) << p.place << ": " << p.text.toStdString();
        EXPECT_FALSE(p.text.contains(rlo)) << p.place;
    }
    EXPECT_EQ(panel->branchLabel()->text(), ViewText::literalLine(git->branch()));
}

// A subject of megabytes is cut when read and shows on one elided line; the whole message
// opens on demand in an editor tab, which lays out only what it shows.
TEST_F(GitSidebarTest, AHugeSubjectIsCutAndTheWholeMessageOpensOnDemand)
{
    const QString root = makeRepository("repo", {{"a.txt", "one\n"}});
    const QString subject = QString(2 * 1024 * 1024, QLatin1Char('x'));
    const QString message = subject + QStringLiteral("\n\nel cuerpo");
    writeFile(root + "/a.txt", "two\n");
    // The message goes in through stdin because Linux limits the length of a single argument to
    // far less than these two megabytes.
    sh(root, {"commit", "-q", "-a", "-F", "-"}, message.toUtf8());
    openRepository(root);
    ASSERT_EQ(git->log().size(), 2u);
    EXPECT_EQ(git->log()[0].subject, subject.left(GitStatus::maxSubjectLength) + QChar(0x2026));

    GitSidebar sidebar(*git, *ws, windows());
    // Eliding depends on the width a label really gets, so the sidebar needs a size, has to be
    // shown and must process its events before shownText is read.
    sidebar.resize(300, 600);
    sidebar.show();
    GitRepositoryPanel *panel = sidebar.repositoryPanel();
    panel->historyToggle()->click();
    TestSupport::flushEvents();
    const QList<ElidedLabel *> history = historyLabels(panel);
    ASSERT_EQ(history.size(), 4);
    // The 3 covers the ellipsis added by the cut and the two isolate marks around the field.
    EXPECT_LE(history[0]->text().size(), GitStatus::maxSubjectLength + 3);
    EXPECT_LT(history[0]->shownText().size(), 200) << "elided to the sidebar's width";
    EXPECT_LE(history[0]->width(), sidebar.width());

    // Compares the complete text, body included. The commit in the log holds only the cut subject,
    // so the tab cannot have been filled from that field.
    const auto opened = [&] {
        for (const auto &doc : ws->documents())
            if (doc->text() == message)
                return true;
        return false;
    };
    panel->showMessage(git->log()[0]);
    EXPECT_TRUE(waitUntil(opened));
}

// During a merge git could not finish, the conflicted files are a group of their own (in no
// other list), the message box takes the message git prepared (without its comment lines),
// and what the user then writes there stays.
TEST_F(GitSidebarTest, AMergeConflictIsAGroupOfItsOwnAndTheMessageBoxTakesGitsMessage)
{
    const QString root = makeRepository("repo", {{"a.txt", "one\n"}, {"b.txt", "b\n"}});
    sh(root, {"switch", "-q", "-c", "otra"});
    writeFile(root + "/a.txt", "theirs\n");
    sh(root, {"commit", "-q", "-am", "otra"});
    sh(root, {"switch", "-q", "main"});
    writeFile(root + "/a.txt", "ours\n");
    writeFile(root + "/b.txt", "b2\n");
    sh(root, {"commit", "-q", "-am", "main"});
    writeFile(root + "/b.txt", "b3\n");
    sh(root, {"add", "b.txt"});
    sh(root, {"commit", "-q", "-m", "b"});
    // a.txt went from "one" to "theirs" on one branch and to "ours" on the other, so the merge
    // stops there. b.txt changed on main alone, merges cleanly and appears in no list.
    EXPECT_NE(GitManager::runNow({"merge", "otra"}, root).status, 0);
    // An untracked file gives the ordinary list a row of its own, so the check below shows that
    // conflicts are kept out of it and not merely that it is empty.
    writeFile(root + "/c.txt", "c\n");
    openRepository(root);
    GitSidebar sidebar(*git, *ws, windows());
    GitRepositoryPanel *panel = sidebar.repositoryPanel();

    EXPECT_EQ(rowsOf(panel->conflictList()), (std::vector<GitChange>{{"a.txt", u'U', u'U'}}));
    EXPECT_FALSE(panel->conflictSection()->isHidden());
    EXPECT_EQ(panel->conflictHeader()->text(), QStringLiteral("Conflictos (1)"));
    EXPECT_EQ(panel->conflictList()->changeModel()->index(0, 0).data(ChangeListModel::LetterRole).toString(), "U");
    EXPECT_TRUE(rowsOf(panel->stagedList()).empty());
    EXPECT_EQ(rowsOf(panel->changeList()), (std::vector<GitChange>{{"c.txt", u'?', u'?'}}));
    EXPECT_EQ(git->message(), QStringLiteral("Merge branch 'otra'"));
    EXPECT_EQ(panel->messageEditor()->toPlainText(), git->message());

    // The merge is still unfinished at this refresh, so git's prepared message is still there and
    // must not replace what was typed.
    panel->messageEditor()->setPlainText(QStringLiteral("Unir otra"));
    refresh();
    EXPECT_EQ(git->message(), QStringLiteral("Unir otra"));

    // Resolved and committed: no group, no prepared message.
    writeFile(root + "/a.txt", "both\n");
    sh(root, {"add", "a.txt"});
    sh(root, {"commit", "-q", "--no-edit"});
    // The box is emptied first, so if it is still empty after the refresh, no prepared message was
    // taken up once the merge was over.
    git->setMessage(QString());
    refresh();
    EXPECT_TRUE(panel->conflictSection()->isHidden());
    EXPECT_EQ(git->message(), QString());
}

TEST_F(GitSidebarTest, ManyChangesScrollWithTheWholeListAndClicksFollow)
{
    const QString root = makeRepository("repo", {{"a.txt", "one\n"}});
    // The numbers are padded to three digits, from f000 to f199, so that order by name is also
    // numeric order.
    for (int i = 0; i < 200; ++i)
        writeFile(root + QStringLiteral("/new/f%1.txt").arg(i, 3, 10, QLatin1Char('0')), "n\n");
    openRepository(root);
    GitSidebar sidebar(*git, *ws, windows());
    GitRepositoryPanel *panel = sidebar.repositoryPanel();
    // The window is far shorter than 200 rows, which gives the surrounding scroll area something
    // to scroll.
    sidebar.resize(300, 500);
    sidebar.show();
    TestSupport::flushEvents();
    ChangeListView *list = panel->changeList();
    ASSERT_EQ(list->model()->rowCount(), 200);
    // The list is exactly as tall as all its rows together, so it has no scroll range of its own
    // and the outer area moves it as one piece.
    EXPECT_EQ(list->height(), 200 * list->visualRect(list->model()->index(0, 0)).height());
    // A widget inside a QScrollArea has the viewport as its parent, and the area is the viewport's
    // parent.
    auto *scroll = qobject_cast<QScrollArea *>(panel->listContent()->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);

    // The list does not scroll itself: it leaves the wheel to the sidebar's list, which moves
    // headers and rows together.
    const QPoint at(40, 10);
    // One notch of a wheel is 120 units, so this is five notches downwards. Leaving the event
    // unaccepted is what lets Qt offer it to the parent widgets.
    QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * 5), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);

    // A click lands on the row under the pointer wherever the list has been scrolled to.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    TestSupport::flushEvents();
    const QPoint middle(20, scroll->viewport()->height() / 2);
    // The point is chosen in the visible area and converted to the list's coordinates, which takes
    // the scrolled distance into account. With the area scrolled to its end, the middle of the
    // view falls among the last rows.
    const QPoint onList = list->viewport()->mapFrom(scroll->viewport(), middle);
    const QModelIndex last = list->indexAt(onList);
    ASSERT_TRUE(last.isValid());
    EXPECT_GT(last.row(), 150);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, onList);
    // A single click opens the file, and its path must be the one of the row found under the
    // pointer.
    ASSERT_EQ(ws->documents().size(), 1u);
    EXPECT_EQ(ws->activeDocument()->fileURL(), root + "/" + list->row(last.row()).change().path);
}

TEST_F(GitSidebarTest, BusyTurnsTheCommitButtonAndItsShortcutOff)
{
    const QString root = makeRepository("repo", {{"a.txt", "one\n"}});
    openRepository(root);
    writeFile(root + "/a.txt", "two\n");
    refresh();
    GitSidebar sidebar(*git, *ws, windows());
    GitRepositoryPanel *panel = sidebar.repositoryPanel();
    sidebar.show();
    EXPECT_TRUE(panel->commitButton()->isEnabled());
    EXPECT_EQ(panel->commitShortcut()->key(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    // Qt does not fire a shortcut whose parent widget is disabled, so having the button as parent
    // ties both to the same state.
    EXPECT_EQ(panel->commitShortcut()->parent(), panel->commitButton());
    // The flag is set directly, so the widgets are checked in both states without a git process to
    // time.
    git->setBusy(true);
    EXPECT_FALSE(panel->commitButton()->isEnabled());
    EXPECT_FALSE(panel->spinner()->isHidden());
    git->setBusy(false);
    EXPECT_TRUE(panel->commitButton()->isEnabled());
    EXPECT_TRUE(panel->spinner()->isHidden());
}

TEST_F(GitSidebarTest, CommitAndPushPushesOnlyACommitThatWasMade)
{
    const QString bare = path("remote.git");
    QDir().mkpath(bare);
    sh(bare, {"init", "-q", "--bare", "-b", "main"});
    const QString root = makeRepository("repo", {{"a.txt", "one\n"}});
    // The bare repository acts as the server, and -u records it as upstream, so a later push knows
    // where to go without arguments.
    sh(root, {"remote", "add", "origin", bare});
    sh(root, {"push", "-q", "-u", "origin", "main"});
    openRepository(root);
    writeFile(root + "/a.txt", "two\n");
    sh(root, {"add", "a.txt"});
    refresh();
    GitRepositoryPanel panel(*git, *ws);
    // Reads the last subject in the remote itself, so the result depends on what arrived there and
    // not on what the panel believes it pushed.
    const auto remoteHead = [&] { return QString::fromUtf8(sh(bare, {"log", "-1", "--format=%s", "main"})).trimmed(); };

    {
        // Empty message: the commit is refused, nothing is pushed (no push alert, remote unchanged).
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(0);
        panel.commitAndPush();
        ASSERT_TRUE(waitUntil([&] { return alerts.remaining() == 0 && !git->busy(); }));
        // Events are processed before the alerts are counted, so that one raised by a push that
        // wrongly followed would be included.
        TestSupport::flushEvents();
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].title, QStringLiteral("Falta el mensaje"));
    }
    EXPECT_EQ(remoteHead(), QStringLiteral("inicio"));

    git->setMessage("Segundo");
    panel.commitAndPush();
    // The new subject can appear in the remote only after both the commit and the push have
    // finished, so one wait covers the two.
    ASSERT_TRUE(waitUntil([&] { return remoteHead() == QStringLiteral("Segundo"); }));
}

TEST_F(GitSidebarTest, BlameTakesTheCaretLineOfTheUnsavedText)
{
    const QString root = makeRepository("repo", {{"a.txt", "one\ntwo\n"}});
    openRepository(root);
    // The factory keeps a pointer to the editor the workspace asks for. The test needs it to place
    // the caret, and it must be the active editor because the command acts on that one.
    SelectingEditor *editor = nullptr;
    ws->setEditorFactory([&](const std::shared_ptr<EditorDocument> &d, const QUuid &p) {
        editor = new SelectingEditor(d, p);
        return editor;
    });
    // The document starts with exactly the committed text, so the first blame is of an unedited
    // file.
    auto doc = std::make_shared<EditorDocument>(QStringLiteral("one\ntwo\n"), DocOrigin::local(root + "/a.txt"),
                                                Languages::plain(), std::nullopt, std::nullopt, [](std::function<void()>) {});
    ws->add(doc);
    ws->editorView(doc, ws->activePane());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(ws->activeEditor(), editor);
    CommandServices services;
    GitCommands::install(services, *git, *ws);
    // The edited text reaches git in a file of the user's own in the temporary folder, gone
    // once git has answered: a git in between tells each file's mode and bytes.
    const QString temporary = path("tmp");
    QDir().mkpath(temporary);
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    // Restores the variable on every way out of the test, including a failed assertion that
    // returns early.
    const auto restore = qScopeGuard([&] { qputenv("TMPDIR", oldTemporary); });
    qputenv("TMPDIR", QFile::encodeName(temporary));
    const QString seen = path("seen"), copy = path("copy");
    // The loop remembers the previous argument, so the one after --contents is the temporary file:
    // its mode is appended to one file and its bytes are copied to another. The script then
    // becomes the real git with the same arguments, so the answers are genuine.
    writeScript(path("git"), "prev=\nfor a in \"$@\"; do\n  if [ \"$prev\" = --contents ]; then stat -c %a \"$a\" >> '"
                                 + QFile::encodeName(seen) + "'; cat \"$a\" > '" + QFile::encodeName(copy)
                                 + "'; fi\n  prev=$a\ndone\nexec " + QFile::encodeName(GitManager::defaultGitPath) + " \"$@\"\n");
    GitManager::setGitPath(path("git"));

    bool onWorkers = false;
    const auto blame = [&] {
        // Each blame adds to the output, so a longer output means that the answer has come; its
        // last row is returned.
        const int before = int(ws->output().size());
        services.actions["git.blame"]();
        // An edited long text is encoded on a worker first.
        if (onWorkers && doc->isDirty()) {
            EXPECT_EQ(doc->status(), QStringLiteral("Preparando el texto…"));
        }
        EXPECT_TRUE(waitUntil([&] { return int(ws->output().size()) > before; }));
        return ws->output().empty() ? QString() : ws->output().back().text;
    };
    // Line 2 of the saved text is committed.
    editor->selection = TextRange(5, 0);
    // In "one\ntwo\n" the second line starts at offset 4, so 5 is inside "two". Its text ends with
    // the subject of the commit that brought it.
    EXPECT_TRUE(blame().endsWith(QStringLiteral(" — inicio")));
    // A line inserted above, not saved: line 2 is now the new one.
    doc->storage().replace(TextRange(0, 0), QStringLiteral("nueva\n"));
    // The storage was edited directly, so the document is marked as edited by hand; the lambda
    // above checks this same flag.
    doc->setDirty(true);
    TestSupport::hereAndOnWorkers([&](bool workers) {
        onWorkers = workers;
        editor->selection = TextRange(4, 0);
        EXPECT_EQ(blame(), QStringLiteral("Línea 1: sin confirmar todavía"));
        editor->selection = TextRange(7, 0);
        EXPECT_TRUE(blame().endsWith(QStringLiteral(" — inicio")));
        EXPECT_FALSE(ws->output().back().isError);
        // The copy is the latest text git was given, and it has to be the whole edited document,
        // not just the line asked about.
        EXPECT_EQ(readFile(copy), QByteArray("nueva\none\ntwo\n"));
        // The file may be deleted a little after the answer is shown, so this waits for it. Hidden
        // entries count too, since a temporary file with a leading dot would otherwise go
        // unnoticed.
        EXPECT_TRUE(waitUntil([&] { return QDir(temporary).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }))
            << QDir(temporary).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString();
    });
    // Two passes with two blames each make the four entries, all readable and writable by the
    // owner alone. The blame of the unedited text adds none: it passed no file to git.
    EXPECT_EQ(readFile(seen), QByteArray("600\n600\n600\n600\n"));

    // No file can be made there (a usable folder whose path leaves no room for a file's name
    // within PATH_MAX): the user is told, and git is not asked.
    QDir().mkpath(path("crowded"));
    QString crowded = QDir(path("crowded")).canonicalPath();
    // Each turn adds a slash and 200 letters while the result stays under 4085. The step after it
    // fills what remains: with 90 characters left it adds a slash and 89 letters. That last name
    // never exceeds 200 letters, within the usual limit of 255 for one name. PATH_MAX is 4096 on
    // Linux, terminating zero included, so at 4085 only ten characters are left for a slash and a
    // file name.
    while (crowded.size() + 201 < 4085)
        crowded += u'/' + QString(200, u'd');
    if (4085 - crowded.size() >= 2)
        crowded += u'/' + QString(4085 - crowded.size() - 1, u'd');
    ASSERT_TRUE(QDir().mkpath(crowded));
    qputenv("TMPDIR", QFile::encodeName(crowded));
    // If the program had fallen back to some other folder, the file could be created and the
    // failure below would not be tested.
    ASSERT_EQ(TempFolder::path(), crowded);
    // Cleared first, so that a notice found afterwards can come only from this command.
    ws->setToast(std::nullopt);
    const int before = int(ws->output().size());
    services.actions["git.blame"]();
    ASSERT_TRUE(ws->toast().has_value());
    EXPECT_TRUE(ws->toast()->startsWith(QStringLiteral("No se pudo crear un archivo temporal en ") + crowded))
        << ws->toast()->toStdString();
    // Gives a late answer the chance to arrive before the output is checked to be unchanged.
    TestSupport::flushEvents();
    EXPECT_EQ(int(ws->output().size()), before);
    EXPECT_EQ(readFile(seen).count('\n'), 4);
}

// "Confirmar (commit)…" and the sidebar's command put the caret in the message box; without a
// repository the keyboard goes to the first control the sidebar shows.
TEST_F(GitSidebarTest, TheCommitNoticeGivesTheMessageBoxTheKeyboard)
{
    QWidget window;
    // The window owns the sidebar as its child and deletes it, so there is no delete here.
    auto *sidebar = new GitSidebar(*git, *ws, windows(), &window);
    sidebar->resize(300, 600);
    window.resize(300, 600);
    window.show();
    // Qt reports a focus widget only for the active window, so the checks below need this one to
    // be active.
    QApplication::setActiveWindow(&window);
    TestSupport::flushEvents();
    ASSERT_EQ(sidebar->state(), GitSidebar::State::noRepository);
    NotificationCenter::shared().post(Notifications::focusCommitMessage);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(sidebar->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(qobject_cast<QPushButton *>(QApplication::focusWidget()));

    // The same sidebar now changes state, and the same notice must lead to another widget. The
    // wait matters because the message box is a valid target only once the repository panel is the
    // one shown.
    openRepository(makeRepository("repo", {{"a.txt", "one\n"}}));
    ASSERT_TRUE(waitUntil([&] { return sidebar->state() == GitSidebar::State::repository; }));
    NotificationCenter::shared().post(Notifications::focusCommitMessage);
    EXPECT_EQ(QApplication::focusWidget(), sidebar->repositoryPanel()->messageEditor());
    // The keys go to whichever widget has the focus, so the text reaching the editor confirms that
    // the notice moved the keyboard there.
    QTest::keyClicks(QApplication::focusWidget(), "Arreglo");
    EXPECT_EQ(sidebar->repositoryPanel()->messageEditor()->toPlainText(), "Arreglo");
}

// "Cambiar de rama…" from the palette: the branch list over the window, filtered as typed;
// Return checks the branch out.
TEST_F(GitSidebarTest, TheBranchPickerSwitchesFromTheKeyboard)
{
    const QString root = makeRepository("repo", {{"a.txt", "one\n"}});
    sh(root, {"branch", "rama-nueva"});
    openRepository(root);
    QWidget window;
    window.resize(600, 400);
    window.show();
    QApplication::setActiveWindow(&window);
    TestSupport::flushEvents();
    GitCommands::showBranchPicker(*git);
    // The popup is looked up only after its events have run, since showing it and moving the focus
    // depend on them.
    TestSupport::flushEvents();
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    auto *list = menu->findChild<BranchList *>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), list->filterField());
    QTest::keyClicks(list->filterField(), "nueva");
    EXPECT_EQ(list->shownNames(), QStringList{"rama-nueva"});
    // The filter has left a single branch, so Return needs no selection with the arrows first.
    QTest::keyClick(list->filterField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return git->branch() == "rama-nueva"; }));
    // The picker must also be gone by then: an open popup would keep taking the keyboard.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
