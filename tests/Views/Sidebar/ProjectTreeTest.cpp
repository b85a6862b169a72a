#include <gtest/gtest.h>

#include <QDirIterator>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "Views/SidebarFixture.h"
#include "Views/Sidebar/ExplorerView.h"
#include "Views/Sidebar/FileRow.h"
#include "Views/Sidebar/FileRowMenu.h"
#include "Views/Sidebar/GitMarks.h"
#include "Views/Sidebar/OpenEditorsSection.h"
#include "Views/Sidebar/ProjectTree.h"
#include "Views/Sidebar/ProjectTreeModel.h"
#include "Views/Shared/SidebarHeader.h"
#include "Views/Shared/ViewStyle.h"
#include "support/TestEnvironment.h"

namespace {

using namespace SidebarTesting;
using TestSupport::ScriptedAlerts;

// The plain rule the index must agree with: a scan of every change for every row.
std::optional<QChar> plainMark(const std::optional<QString> &root, const std::vector<GitChange> &changes,
                               const QString &path, bool isDirectory)
{
    if (!root || !path.startsWith(*root + '/'))
        return std::nullopt;
    const QString relative = path.mid(root->size() + 1);
    if (isDirectory) {
        for (const GitChange &c : changes)
            if (c.path.startsWith(relative + '/'))
                return GitMarks::folderBullet;
        return std::nullopt;
    }
    for (const GitChange &c : changes)
        if (c.path == relative)
            return GitMarks::letter(c);
    return std::nullopt;
}

TEST(GitMarks, LettersFoldersRootAndOutside)
{
    const QString root = "/r/repo";
    const std::vector<GitChange> changes = {
        {"new.txt", '?', '?'},  {"staged.txt", 'M', ' '}, {"both.txt", 'A', 'M'}, {"src2/x.c", ' ', 'M'},
        {"deep/a/b/c.txt", ' ', 'D'}, {"dup.txt", 'R', ' '}, {"dup.txt", ' ', 'M'},
    };
    GitMarks marks;
    marks.rebuild(root, changes);
    const struct {
        QString path;
        bool folder;
        std::optional<QChar> mark;
    } cases[] = {
        {"/r/repo/new.txt", false, QChar('U')},
        {"/r/repo/staged.txt", false, QChar('M')},
        {"/r/repo/both.txt", false, QChar('M')},
        {"/r/repo/dup.txt", false, QChar('R')}, // the first entry of a path
        {"/r/repo/deep", true, GitMarks::folderBullet},
        {"/r/repo/deep/a/b", true, GitMarks::folderBullet},
        {"/r/repo/deep/a/b/c.txt", false, QChar('D')},
        {"/r/repo/src", true, std::nullopt}, // src2's changes are not src's
        {"/r/repo/src2", true, GitMarks::folderBullet},
        {"/r/repo", true, std::nullopt},     // the repository's own folder
        {"/r/other/new.txt", false, std::nullopt},
        {"/r/repo2/new.txt", false, std::nullopt},
        {"/r/repo/clean.txt", false, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(marks.mark(c.path, c.folder), c.mark) << c.path.toStdString();

    marks.rebuild(std::nullopt, changes);
    EXPECT_EQ(marks.mark("/r/repo/new.txt", false), std::nullopt) << "no repository, no marks";
}

TEST(GitMarks, AgreesWithThePlainRuleOnARandomTree)
{
    QRandomGenerator random(1234);
    const QStringList parts = {"a", "ab", "b", "src", "src2", "x.txt", "x"};
    auto randomPath = [&] {
        QStringList components;
        const int depth = 1 + int(random.bounded(4));
        for (int i = 0; i < depth; ++i)
            components << parts[int(random.bounded(qsizetype(parts.size())))];
        return components.join('/');
    };
    const char letters[] = {' ', 'M', 'A', 'D', '?', 'R'};
    std::vector<GitChange> changes;
    for (int i = 0; i < 300; ++i)
        changes.push_back({randomPath(), QChar(letters[random.bounded(6)]), QChar(letters[random.bounded(6)])});
    const QString root = "/p";
    GitMarks marks;
    marks.rebuild(root, changes);
    for (int i = 0; i < 3000; ++i) {
        const QString path = (random.bounded(10) == 0 ? QString("/q/") : root + '/') + randomPath();
        const bool folder = random.bounded(2) == 0;
        ASSERT_EQ(marks.mark(path, folder), plainMark(root, changes, path, folder)) << path.toStdString() << folder;
    }
}

TEST(FileRowLook, GitColoursAndIcons)
{
    const QPalette palette;
    using ViewStyle::Named;
    EXPECT_EQ(FileRowLook::gitColor(QChar('M'), palette), ViewStyle::named(Named::orange, palette));
    for (char c : {'A', 'U', '?'})
        EXPECT_EQ(FileRowLook::gitColor(QChar(c), palette), ViewStyle::named(Named::green, palette));
    EXPECT_EQ(FileRowLook::gitColor(QChar('D'), palette), ViewStyle::named(Named::red, palette));
    EXPECT_EQ(FileRowLook::gitColor(GitMarks::folderBullet, palette),
              ViewStyle::withOpacity(ViewStyle::named(Named::orange, palette), 0.8));
    EXPECT_EQ(FileRowLook::gitColor(QChar('R'), palette), std::nullopt);
    EXPECT_EQ(FileRowLook::gitColor(QChar('m'), palette), std::nullopt);
    EXPECT_EQ(FileRowLook::gitColor(std::nullopt, palette), std::nullopt);

    EXPECT_EQ(FileRowLook::symbolName("site", true, 0, false), "folder.badge.gearshape");
    EXPECT_EQ(FileRowLook::symbolName("site", true, 0, true), "folder.badge.gearshape");
    EXPECT_EQ(FileRowLook::symbolName("lib", true, 2, true), "folder");
    EXPECT_EQ(FileRowLook::symbolName("lib", true, 2, false), "folder.fill");
    EXPECT_EQ(FileRowLook::symbolName("a.json", false, 1, false), "curlybraces.square");
}

// A Git model the test drives.
class FakeGit : public GitStatusSource
{
public:
    std::optional<QString> root() const override { return root_; }
    const std::vector<GitChange> &changes() const override { return changes_; }
    void set(std::optional<QString> root, std::vector<GitChange> changes)
    {
        root_ = std::move(root);
        changes_ = std::move(changes);
        Q_EMIT rootChanged();
        Q_EMIT changesChanged();
    }
    std::optional<QString> root_;
    std::vector<GitChange> changes_;
};

// Sites, a browser position and start folders the test chooses; uploads are recorded.
class FakeRemote : public RemoteStatusSource
{
public:
    std::vector<RemoteSiteSummary> sites() const override { return sites_; }
    std::optional<QUuid> browserSite() const override { return browserSite_; }
    QString browserRoot() const override { return browserRoot_; }
    void home(const QUuid &id, std::function<void(const HomeResult &)> done) override
    {
        const HomeResult result = homes.value(id, HomeResult{std::nullopt, "sin conexión"});
        MainQueue::async([done, result] { done(result); });
    }
    void upload(const QStringList &paths, const QUuid &id, const QString &folder) override
    {
        uploads.push_back({paths, id, folder});
    }
    struct Upload {
        QStringList paths;
        QUuid site;
        QString folder;
    };
    std::vector<RemoteSiteSummary> sites_;
    std::optional<QUuid> browserSite_;
    QString browserRoot_;
    QHash<QUuid, HomeResult> homes;
    std::vector<Upload> uploads;
};

class ProjectTreeTest : public SidebarFixture
{
protected:
    void SetUp() override
    {
        services.git = &git;
        services.remote = &remote;
        mkdir("src/inner");
        touch("src/inner/deep.txt", "deep");
        touch("src/main.js", "main");
        touch("a.txt", "a");
        openProject();
        tree = std::make_unique<ProjectTree>(*ws, *explorer, services);
        tree->resize(300, 400);
        tree->show();
        flushEvents();
    }
    void TearDown() override { tree.reset(); }

    int rowOf(const QString &relative) const { return tree->treeModel()->row(path(relative)); }
    QPoint pointOf(const QString &relative) const
    {
        const int row = relative.isEmpty() ? tree->treeModel()->row(project.path()) : rowOf(relative);
        return tree->visualRect(tree->treeModel()->index(row)).center();
    }
    QWidget *viewport() const { return tree->viewport(); }
    bool expanded(const QString &relative) const
    {
        const FileNodePtr node = tree->treeModel()->node(rowOf(relative));
        return node && node->expanded();
    }
    // Every file under the project with its bytes.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> all;
        QDirIterator it(project.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            QFile f(p);
            all[p.mid(project.path().size())] = QFileInfo(p).isDir() ? "<dir>" : (f.open(QIODevice::ReadOnly) ? f.readAll() : "?");
        }
        return all;
    }
    void drop(const QStringList &paths, QPoint at)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &p : paths)
            urls << QUrl::fromLocalFile(p);
        data.setUrls(urls);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
        EXPECT_TRUE(event.isAccepted());
        EXPECT_EQ(event.dropAction(), Qt::CopyAction);
    }

    FakeGit git;
    FakeRemote remote;
    std::unique_ptr<ProjectTree> tree;
};

TEST_F(ProjectTreeTest, ClickSelectsAtPressActsAfterTheIntervalAndDoubleClickOpensOnlyFiles)
{
    ASSERT_GE(rowOf("src"), 0);
    EXPECT_FALSE(expanded("src"));

    mouse(viewport(), QEvent::MouseButtonPress, pointOf("src"));
    EXPECT_EQ(explorer->selection(), path("src")) << "selected at press";
    EXPECT_EQ(tree->currentIndex().row(), rowOf("src"));
    mouse(viewport(), QEvent::MouseButtonRelease, pointOf("src"));
    EXPECT_FALSE(expanded("src")) << "the single click waits for a possible second click";
    ASSERT_TRUE(tree->hasPendingClick());
    tree->firePendingClick();
    EXPECT_TRUE(expanded("src"));

    doubleClick(viewport(), pointOf("src"));
    EXPECT_FALSE(tree->hasPendingClick()) << "a second click drops the single-click action";
    EXPECT_TRUE(expanded("src")) << "a double click on a folder does nothing";

    doubleClick(viewport(), pointOf("a.txt"));
    EXPECT_FALSE(tree->hasPendingClick());
    ASSERT_TRUE(ws->activeDocument());
    EXPECT_EQ(ws->activeDocument()->fileURL(), path("a.txt"));
    EXPECT_EQ(ws->documents().size(), 1u);

    click(viewport(), pointOf("src/main.js"));
    EXPECT_EQ(ws->documents().size(), 1u);
    tree->firePendingClick();
    EXPECT_EQ(ws->activeDocument()->fileURL(), path("src/main.js"));

    // Right click and clicks on empty space change nothing.
    mouse(viewport(), QEvent::MouseButtonPress, pointOf("a.txt"), Qt::NoModifier, Qt::RightButton);
    click(viewport(), QPoint(5, viewport()->height() - 2));
    EXPECT_FALSE(tree->hasPendingClick());
    EXPECT_EQ(explorer->selection(), path("src/main.js"));
}

TEST_F(ProjectTreeTest, TheKeyboardWalksOpensAndClosesFoldersAndOpensFiles)
{
    const auto selected = [&] {
        const QString at = explorer->selection().value_or(QString());
        return at == project.path() ? QStringLiteral("<project>") : at.mid(project.path().size() + 1);
    };
    explorer->setSelection(path("src"));
    tree->setFocus();
    const struct {
        Qt::Key key;
        const char *selected;
        bool srcOpen, innerOpen;
    } steps[] = {
        {Qt::Key_Right, "src", true, false},               // opens
        {Qt::Key_Right, "src/inner", true, false},         // then goes to the first child
        {Qt::Key_Right, "src/inner", true, true},
        {Qt::Key_Right, "src/inner/deep.txt", true, true},
        {Qt::Key_Right, "src/inner/deep.txt", true, true}, // nothing on a file
        {Qt::Key_Left, "src/inner", true, true},           // a file goes to its parent
        {Qt::Key_Left, "src/inner", true, false},          // an open folder closes
        {Qt::Key_Left, "src", true, false},                // a closed one goes to its parent
        {Qt::Key_Return, "src", false, false},             // Return and Space toggle a folder
        {Qt::Key_Space, "src", true, false},
        {Qt::Key_Enter, "src", false, false},
        {Qt::Key_Left, "<project>", false, false},
        {Qt::Key_Down, "src", false, false},               // the list's own keys still move
    };
    for (const auto &step : steps) {
        QTest::keyClick(tree.get(), step.key);
        EXPECT_EQ(selected(), QString::fromUtf8(step.selected)) << step.selected;
        EXPECT_EQ(expanded("src"), step.srcOpen) << step.selected;
        if (step.srcOpen) {
            EXPECT_EQ(expanded("src/inner"), step.innerOpen) << step.selected;
        }
    }
    EXPECT_FALSE(tree->hasPendingClick());

    // Return opens a file at once; Space opens no file.
    explorer->setSelection(path("a.txt"));
    QTest::keyClick(tree.get(), Qt::Key_Return);
    ASSERT_TRUE(ws->activeDocument());
    EXPECT_EQ(ws->activeDocument()->fileURL(), path("a.txt"));
    explorer->toggle(tree->treeModel()->node(rowOf("src")));
    explorer->setSelection(path("src/main.js"));
    QTest::keyClick(tree.get(), Qt::Key_Space);
    flushEvents();
    EXPECT_EQ(ws->activeDocument()->fileURL(), path("a.txt"));
    EXPECT_EQ(ws->documents().size(), 1u);
    EXPECT_EQ(explorer->selection(), path("src/main.js"));

    // With a modifier the keys are the list's: nothing opens or closes.
    explorer->setSelection(path("src"));
    QTest::keyClick(tree.get(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_TRUE(expanded("src"));
}

TEST_F(ProjectTreeTest, SelectionFollowsTheExplorerAndScrollsOnlyForAPath)
{
    for (int i = 0; i < 60; ++i)
        touch(QString("many/f%1.txt").arg(i, 2, 10, QChar('0')));
    explorer->refresh();
    explorer->toggle(tree->treeModel()->node(rowOf("many")));
    tree->resize(300, 100);
    flushEvents();
    ASSERT_EQ(tree->verticalScrollBar()->value(), 0);

    explorer->reveal(path("many/f59.txt"));
    const QModelIndex last = tree->treeModel()->index(rowOf("many/f59.txt"));
    EXPECT_EQ(tree->currentIndex(), last);
    EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualRect(last))) << "scrolled into view";
    const int scrolled = tree->verticalScrollBar()->value();
    EXPECT_GT(scrolled, 0);

    explorer->setSelection(std::nullopt);
    EXPECT_FALSE(tree->currentIndex().isValid());
    EXPECT_EQ(tree->verticalScrollBar()->value(), scrolled) << "clearing the selection does not scroll";

    // New rows keep the first visible row in place.
    const FileNodePtr top = tree->nodeAt(QPoint(1, 1));
    ASSERT_TRUE(top);
    touch("many/a-first.txt");
    explorer->refresh();
    flushEvents();
    EXPECT_EQ(tree->nodeAt(QPoint(1, 1))->path(), top->path());

    // Keyboard moves reach the explorer.
    explorer->setSelection(path("many/f10.txt"));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(tree.get(), &down);
    EXPECT_EQ(explorer->selection(), path("many/f11.txt"));
}

TEST_F(ProjectTreeTest, DropsCopyIntoTheRowsFolderOrTheFirstProjectFolder)
{
    explorer->toggle(tree->treeModel()->node(rowOf("src")));
    QTemporaryDir outside;
    auto make = [&](const QString &name, const QByteArray &bytes) {
        QFile f(outside.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return outside.filePath(name);
    };
    const QString one = make("one.txt", "1"), two = make("two.txt", "2"), three = make("three.txt", "3");

    drop({one}, pointOf("src/main.js")); // a file row: next to the file
    drop({two}, pointOf("src"));         // a folder row: into it
    EXPECT_FALSE(QFile::exists(path("src/one.txt"))) << "copied after the drop returned";
    flushEvents();
    EXPECT_EQ(read("src/one.txt"), "1");
    EXPECT_EQ(read("src/two.txt"), "2");

    drop({three}, QPoint(5, viewport()->height() - 2)); // empty space
    flushEvents();
    EXPECT_EQ(read("three.txt"), "3");

    // A drag without files is not taken (a tab's text falls through to the window).
    QMimeData text;
    text.setText(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    QDragEnterEvent enter(pointOf("src"), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(ProjectTreeTest, AFolderIntoItsOwnChildOrOntoAnExistingNameEndsInAnAlertAndChangesNothing)
{
    explorer->toggle(tree->treeModel()->node(rowOf("src")));
    QTemporaryDir outside;
    QFile other(outside.filePath("a.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("another a");
    other.close();
    const auto before = snapshot();
    {
        ScriptedAlerts alerts;
        alerts.answer(0).answer(0);
        drop({path("src")}, pointOf("src/inner"));
        drop({outside.filePath("a.txt")}, QPoint(5, viewport()->height() - 2));
        flushEvents();
        ASSERT_EQ(alerts.asked().size(), 2u);
        EXPECT_TRUE(alerts.asked()[0].title.contains("src"));
        EXPECT_TRUE(alerts.asked()[1].title.contains("a.txt"));
    }
    EXPECT_EQ(snapshot(), before);
    // Onto its own folder: nothing to do, nothing asked.
    drop({path("src/main.js")}, pointOf("src"));
    drop({path("a.txt")}, pointOf("a.txt"));
    flushEvents();
    EXPECT_EQ(snapshot(), before);
}

QStringList titles(const QMenu &menu)
{
    QStringList list;
    for (QAction *a : menu.actions())
        list << (a->isSeparator() ? QString("-") : a->menu() ? a->text() + " >" : a->text());
    return list;
}

TEST_F(ProjectTreeTest, ContextMenusOfFileFolderAndProjectRows)
{
    explorer->toggle(tree->treeModel()->node(rowOf("src")));
    remote.sites_ = {{QUuid::createUuid(), "Producción", "sftp"}, {QUuid::createUuid(), "<b>Pruebas</b>", "ftp"}};
    const QStringList common = {"Nuevo archivo…", "Nueva carpeta…", "-", "Renombrar…", "Duplicar", "Mover a la papelera…", "-",
                                "Copiar ruta", "Copiar ruta relativa", "Mostrar en el gestor de archivos",
                                "Abrir terminal aquí"};
    const struct {
        QString row;
        QStringList expected;
    } cases[] = {
        {"a.txt", QStringList{"Abrir", "Abrir en la otra vista", "Abrir con la app predeterminada", "-"} + common
                      + QStringList{"Subir a servidor >"}},
        {"src", common + QStringList{"Buscar en esta carpeta…", "Subir a servidor >"}},
        {"", common + QStringList{"Buscar en esta carpeta…", "Subir a servidor >", "-", "Quitar la carpeta del proyecto"}},
    };
    for (const auto &c : cases) {
        const QString rowPath = c.row.isEmpty() ? project.path() : path(c.row);
        std::unique_ptr<QMenu> menu(tree->menuFor(tree->treeModel()->node(tree->treeModel()->row(rowPath))));
        EXPECT_EQ(titles(*menu), c.expected) << c.row.toStdString();
        const QList<QAction *> actions = menu->actions();
        QMenu *upload = actions[actions.size() - (c.row.isEmpty() ? 3 : 1)]->menu();
        ASSERT_TRUE(upload);
        EXPECT_EQ(titles(*upload), QStringList({"Producción", "<b>Pruebas</b>"}));
    }

    // Without sites there is no upload entry; without a terminal or find part their entries
    // are there but disabled, and with them they call in.
    remote.sites_.clear();
    std::optional<QString> terminalIn;
    QString searched;
    std::unique_ptr<QMenu> menu(tree->menuFor(tree->treeModel()->node(rowOf("src"))));
    EXPECT_FALSE(titles(*menu).contains("Subir a servidor >"));
    for (QAction *a : menu->actions())
        if (a->text() == "Abrir terminal aquí" || a->text() == "Buscar en esta carpeta…") {
            EXPECT_FALSE(a->isEnabled());
        }
    services.newLocalTerminalIn = [&](const std::optional<QString> &folder) { terminalIn = folder; };
    services.searchInFolder = [&](const QString &folder) { searched = folder; };
    auto trigger = [&](const QString &row, const QString &title) {
        std::unique_ptr<QMenu> m(tree->menuFor(tree->treeModel()->node(tree->treeModel()->row(row))));
        for (QAction *a : m->actions())
            if (a->text() == title) {
                EXPECT_TRUE(a->isEnabled());
                a->trigger();
                return;
            }
        ADD_FAILURE() << "no entry " << title.toStdString();
    };
    trigger(path("src/main.js"), "Abrir terminal aquí");
    EXPECT_EQ(terminalIn, path("src")) << "a file's terminal opens in its folder";
    ws->setSidebarMode(SidebarMode::explorer);
    trigger(path("src"), "Buscar en esta carpeta…");
    EXPECT_EQ(searched, path("src"));
    EXPECT_EQ(ws->sidebarMode(), SidebarMode::search);

    TestSupport::RecordedUrls opened;
    trigger(path("a.txt"), "Abrir con la app predeterminada");
    EXPECT_EQ(opened.urls(), QList<QUrl>{QUrl::fromLocalFile(path("a.txt"))});
    ws->open(path("src/main.js"));
    trigger(path("a.txt"), "Abrir en la otra vista");
    ASSERT_EQ(ws->panes().size(), 2u);
    EXPECT_EQ(ws->activePaneID(), ws->panes()[1]->id());
    EXPECT_EQ(ws->activeDocument()->fileURL(), path("a.txt"));
    EXPECT_EQ(ws->panes()[0]->tabs().size(), 1) << "moved out of the first pane";
    trigger(project.path(), "Quitar la carpeta del proyecto");
    EXPECT_TRUE(ws->projectFolders().isEmpty());
}

TEST_F(ProjectTreeTest, UploadGoesToTheShownFolderOrTheSiteHomeAndNowhereWhenTheLookupFails)
{
    const QUuid shown = QUuid::createUuid(), other = QUuid::createUuid(), broken = QUuid::createUuid();
    remote.browserSite_ = shown;
    remote.browserRoot_ = "/var/www/sub";
    remote.homes[other] = {QString("/home/u/site"), {}};
    remote.homes[broken] = {std::nullopt, "Permiso denegado"};

    FileRowMenu::upload(path("a.txt"), shown, remote);
    FileRowMenu::upload(path("src"), other, remote);
    flushEvents();
    ASSERT_EQ(remote.uploads.size(), 2u);
    EXPECT_EQ(remote.uploads[0].folder, "/var/www/sub");
    EXPECT_EQ(remote.uploads[0].paths, QStringList{path("a.txt")});
    EXPECT_EQ(remote.uploads[1].folder, "/home/u/site");
    EXPECT_EQ(remote.uploads[1].site, other);

    ScriptedAlerts alerts;
    alerts.answer(0);
    FileRowMenu::upload(path("a.txt"), broken, remote);
    flushEvents();
    EXPECT_EQ(remote.uploads.size(), 2u) << "nothing goes to \"/\"";
    ASSERT_EQ(alerts.asked().size(), 1u);
    EXPECT_EQ(alerts.asked()[0].title, "No se pudo subir «" + TestSupport::named("a.txt") + "»");
    EXPECT_EQ(alerts.asked()[0].message, "Permiso denegado");
}

TEST_F(ProjectTreeTest, MarksComeFromTheGitSourceWithOneRepaint)
{
    auto markAt = [&](const QString &relative) {
        return tree->treeModel()->index(rowOf(relative)).data(ProjectTreeModel::GitMarkRole);
    };
    EXPECT_FALSE(markAt("a.txt").isValid());
    QSignalSpy repaint(tree->treeModel(), &QAbstractItemModel::dataChanged);
    git.set(project.path(), {{"a.txt", ' ', 'M'}, {"src/inner/deep.txt", '?', '?'}});
    EXPECT_EQ(markAt("a.txt").value<QChar>(), QChar('M'));
    EXPECT_EQ(markAt("src").value<QChar>(), GitMarks::folderBullet);
    EXPECT_FALSE(markAt("").isValid());
    EXPECT_LE(repaint.size(), 2) << "at most one repaint per changed property";
    tree->grab(); // paints every row with its mark
}

class ExplorerViewTest : public SidebarFixture
{
};

TEST_F(ExplorerViewTest, EmptyStateWithoutFoldersAndTheTreeWithThem)
{
    ExplorerView view(*ws, *explorer, services, store);
    view.resize(260, 500);
    view.show();
    QStringList tips;
    for (QToolButton *b : view.header()->buttons())
        tips << b->toolTip() + (b->isEnabled() ? "" : " (off)");
    EXPECT_EQ(tips, QStringList({"Nuevo archivo (off)", "Nueva carpeta (off)", "Actualizar", "Plegar todo",
                                 "Añadir carpeta al proyecto"}));
    EXPECT_FALSE(view.showsTree());
    EXPECT_FALSE(view.emptyState()->acceptDrops());

    const int reloadsBefore = int(explorer->roots().size());
    EXPECT_EQ(reloadsBefore, 0) << "showing the explorer does not load the tree";
    openProject();
    EXPECT_TRUE(view.showsTree());
    for (QToolButton *b : view.header()->buttons())
        EXPECT_TRUE(b->isEnabled());
    view.grab();
}

// However many documents are open, the tree or the empty state below them keeps its room: the
// list scrolls within half of the explorer, and every row can be reached.
TEST_F(ExplorerViewTest, ManyOpenDocumentsScrollAndLeaveTheRestWhole)
{
    ExplorerView view(*ws, *explorer, services, store);
    view.resize(260, 500);
    view.show();
    OpenEditorsSection &section = *view.openEditors();
    QScrollArea &area = *view.openEditorsArea();
    const auto below = [&] { return view.emptyState()->mapTo(&view, QPoint(0, 0)).y(); };
    const struct {
        int documents;
        bool expanded, scrolls;
    } cases[] = {{3, true, false}, {60, true, true}, {60, false, false}, {3, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.documents);
        while (int(ws->documents().size()) < c.documents)
            openLocal(QStringLiteral("f%1.txt").arg(ws->documents().size()));
        while (int(ws->documents().size()) > c.documents)
            ws->close(ws->documents().back(), nullptr, true);
        section.setExpanded(c.expanded);
        flushEvents();
        EXPECT_EQ(section.height(), section.minimumHeight());
        EXPECT_EQ(area.height(), c.scrolls ? (view.height() - view.header()->height()) / 2 : section.height());
        EXPECT_GE(below(), area.mapTo(&view, QPoint(0, area.height())).y()) << "nothing drawn over the rest";
        EXPECT_GT(view.emptyState()->height(), 100);
        EXPECT_EQ(area.verticalScrollBar()->isVisible(), c.scrolls);
        if (c.scrolls) {
            area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
            const QRect last = section.rowRect(c.documents - 1);
            EXPECT_TRUE(area.viewport()->rect().contains(
                QRect(section.mapTo(area.viewport(), last.topLeft()), last.size()).adjusted(0, 0, -1, -1)));
        }
    }
}

}
