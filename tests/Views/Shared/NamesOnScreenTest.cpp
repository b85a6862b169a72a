// Every view that shows a file's name or path draws it through the one literal rendering: a
// table of the views over names that reorder, hide, break or stack, beside Spanish names that
// stay as written. What is checked is what each view draws (support/DrawnText.h), whichever
// way it draws it, and that a list's rows are each drawn clipped to their own.
#include "Remote/RemoteBrowserFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QListView>
#include <QMenu>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

#include <dirent.h>
#include <fcntl.h>
#include <cmath>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "Editor/MacroRecorder.h"
#include "Platform/FileOperations.h"
#include "Platform/PathBytes.h"
#include "Remote/Transfer.h"
#include "Tools/AppCommand.h"
#include "Tools/FindInFiles.h"
#include "Tools/PaletteItems.h"
#include "Views/Compare/CompareController.h"
#include "Views/Git/ChangeListModel.h"
#include "Views/Git/ChangeRowDelegate.h"
#include "Views/Panel/OutputPanel.h"
#include "Views/Remote/RemoteBrowserView.h"
#include "Views/Remote/RemoteSidebar.h"
#include "Views/Remote/TransfersPanel.h"
#include "Views/Search/CommandPalette.h"
#include "Views/Search/SearchSidebar.h"
#include "Views/Shared/DenseList.h"
#include "Views/Sidebar/OpenEditorsSection.h"
#include "Views/Sidebar/ProjectTree.h"
#include "Views/Sidebar/ProjectTreeModel.h"
#include "Views/Window/DocumentBanners.h"
#include "Views/Window/StatusBar.h"
#include "Views/Window/TabStrip.h"
#include "Views/Window/WelcomeView.h"
#include "Workspace/FileExplorer.h"
#include "Workspace/WindowServices.h"
#include "Workspace/WorkspaceExplorerHost.h"
#include "Workspace/WorkspaceFiles.h"
#include "support/DrawnText.h"

namespace NamesOnScreenTesting {

using TestSupport::flushEvents;
using TestSupport::waitUntil;

// One row of the table both tests run over. The fixture writes a file named `bytes` on disk and
// adds one of that name to its server, while the first test searches each view's drawn lines for
// `shown` as a substring. `what` only labels failures.
struct Name {
    const char *what;
    QByteArray bytes; // the name on disk
    QString shown;    // what every view must draw of it
};

// The result is 1 + 120 * 2 + 4 = 245 bytes, because U+0301 takes two bytes in UTF-8. That stays
// under the 255-byte limit common file systems put on one name; 126 marks would give 257 and the
// file could not be created.
QByteArray stackedMarks()
{
    QByteArray name("z");
    for (int i = 0; i < 120; ++i)
        name += "\xcc\x81"; // U+0301
    return name + ".txt";
}

// The order is shared: the fixture fills `paths` and `contents` by walking this list, and the
// second test labels path i with entry i.
const std::vector<Name> &names()
{
    // Some literals are split in two because a hex escape swallows every hex digit after it:
    // without the break, the f and d of "fdp" would join \xae. The combining-marks entry asks only
    // for two adjacent escapes, so a view that elides the rest of that long name still passes;
    // every other entry must be drawn whole.
    static const std::vector<Name> list = {
        {"direction override", "invoice\xe2\x80\xae" "fdp.exe", QStringLiteral("invoice<U+202E>fdp.exe")},
        {"zero-width space", "a\xe2\x80\x8b.txt", QStringLiteral("a<U+200B>.txt")},
        {"invisible format characters", "pay\xe2\x81\xa0pal\xe2\x81\xa3.txt", QStringLiteral("pay<U+2060>pal<U+2063>.txt")},
        {"control", "c\x1b[31m.txt", QStringLiteral("c\u241B[31m.txt")},
        {"line separator", "l\xe2\x80\xa8s.txt", QStringLiteral("l<U+2028>s.txt")},
        {"120 combining marks", stackedMarks(), QStringLiteral("<U+0301><U+0301>")},
        {"leading byte-order mark", "\xef\xbb\xbf" "bom.txt", QStringLiteral("<U+FEFF>bom.txt")},
        {"Latin-1 byte", "lat\xe9.txt", QStringLiteral("lat\\xE9.txt")},
        {"invalid bytes", "bad\xff\xfe.txt", QStringLiteral("bad\\xFF\\xFE.txt")},
        {"spanish", "ma\xc3\xb1" "ana canci\xc3\xb3n.txt", QStringLiteral("mañana canción.txt")},
    };
    return list;
}

// What no drawn run may hold, checked without the rendering under test: a character drawn as
// nothing, one that reorders or breaks the line, a surrogate standing for a byte, or more than
// four marks stacked on one letter. The isolates U+2068 and U+2069 are how a name stands
// among the program's words.
QString hostile(const QString &text)
{
    // Non-spacing marks seen in a row since the last other character.
    int marks = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // A well-formed pair is one character beyond U+FFFF, so both halves are stepped over here.
        // This has to come before the range test, which then sees only lone surrogates and reports
        // them.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            marks = 0;
            continue;
        }
        // Tabs and newlines fall under the first range too, so a run holding one is a fault. The
        // last range stops at U+2067 to leave the two permitted isolates out.
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0xAD || QChar::isSurrogate(u) || (u >= 0x200B && u <= 0x200F)
            || (u >= 0x2028 && u <= 0x202E) || (u >= 0x2060 && u <= 0x2067) || u == 0xFEFF)
            return QStringLiteral("U+%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper();
        // Only non-spacing marks count, and anything else resets the run. A "z" with four U+0301
        // passes and the fifth reports a fault; a precomposed ñ is a letter and counts as zero.
        marks = QChar::category(u) == QChar::Mark_NonSpacing ? marks + 1 : 0;
        if (marks > 4)
            return QStringLiteral("marks stacked");
    }
    // Empty means nothing was found; callers test for that.
    return {};
}

// No row of a list is this high: a clip taller than this is not its row's.
constexpr qreal maxRowHeight = 64;

// What a view showed: its lines, and what it drew wrongly.
struct Seen {
    // Grows with every look, so a view may be rendered many times, scrolled or with another
    // document active, and a name counts if any of those renderings showed it. Repeated lines do
    // no harm.
    QStringList lines;
    QStringList faults;

    // The name has to stand whole within one line; one split over two entries of `lines` is not
    // found.
    bool showsName(const QString &shown) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const QString &line) { return line.contains(shown); });
    }
};

// Picks out the lines that must be clipped to a row, which leaves headings and other text without
// a name exempt.
bool namesIn(const QString &line)
{
    return std::any_of(names().begin(), names().end(), [&](const Name &n) { return line.contains(n.shown); });
}

// Renders `widget`; with `rows`, each run on a line that shows a name must be clipped to a row.
void look(Seen &seen, QWidget *widget, bool rows)
{
    const std::vector<TestSupport::DrawnText> drawn = TestSupport::drawnTexts(widget);
    // The character check covers every run, whatever `rows` says and whether or not the run
    // belongs to a name.
    for (const TestSupport::DrawnText &run : drawn)
        if (const QString fault = hostile(run.text); !fault.isEmpty())
            seen.faults << fault + QStringLiteral(" drawn in «") + run.text + QStringLiteral("»");
    if (rows) {
        // Runs are grouped by their rounded height, so pieces of one row drawn at 19.9 and 20.2
        // both land under 20.
        std::map<long, std::vector<TestSupport::DrawnText>> lines;
        for (const TestSupport::DrawnText &run : drawn)
            lines[std::lround(run.at.y())].push_back(run);
        for (const auto &[y, runs] : lines) {
            // The runs are joined before the search, since a row may draw its name in several
            // pieces. Once a name is found, every run on that line is held to the clip, not just
            // the name's.
            if (!namesIn(TestSupport::drawnLines(runs).value(0)))
                continue;
            for (const TestSupport::DrawnText &run : runs)
                if (!run.clip || run.clip->height() > maxRowHeight)
                    seen.faults << QStringLiteral("not clipped to its row: «") + run.text + QStringLiteral("»");
        }
    }
    seen.lines << TestSupport::drawnLines(drawn);
}

// A text Qt draws for the program (a window title, a menu entry).
void look(Seen &seen, const QString &text)
{
    if (const QString fault = hostile(text); !fault.isEmpty())
        seen.faults << fault + QStringLiteral(" in «") + text + QStringLiteral("»");
    seen.lines << text;
}

// The tooltip a pause of the pointer at `at` shows, rendered.
void lookAtToolTip(Seen &seen, QWidget *widget, QPoint at)
{
    // The event is sent rather than waited for. sendEvent returns after the widget has handled it,
    // so visibility can be tested straight away.
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    // Having no tooltip is not a fault here; the names still have to appear in what the view
    // itself draws.
    if (!QToolTip::isVisible())
        return;
    // Qt shows tooltips in a private top-level class, so it can only be recognised by its class
    // name.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            look(seen, top, false);
    QToolTip::hideText();
}

// Every row of an item view, scrolled into sight in turn.
void lookAtEveryRow(Seen &seen, QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    // A std::function, because the lambda has to call itself to go down into child rows.
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            view->scrollTo(index);
            // Lets the scroll take effect before the view is rendered.
            flushEvents();
            look(seen, view, true);
            walk(index);
        }
    };
    walk({});
}

// Removes a tree by its bytes: QTemporaryDir re-encodes names and leaves those that are not UTF-8.
void removeTree(const QByteArray &path)
{
    if (DIR *dir = ::opendir(path.constData())) {
        while (const dirent *e = ::readdir(dir)) {
            // Copied, because a later readdir may overwrite the entry.
            const QByteArray name(e->d_name);
            // Following these two would recurse into the same folder without end, or climb out of
            // the tree.
            if (name == "." || name == "..")
                continue;
            const QByteArray child = path + '/' + name;
            struct stat st;
            // lstat, not stat: a symbolic link to a folder is unlinked as a link, and what it
            // points to is left alone.
            if (::lstat(child.constData(), &st) == 0 && S_ISDIR(st.st_mode))
                removeTree(child);
            else
                ::unlink(child.constData());
        }
        ::closedir(dir);
    }
    ::rmdir(path.constData());
}

// Holds the same set of names as files in a project folder and as files on the server. Each view
// method builds its view, brings it to a state where every name should appear, and adds what it
// drew to the Seen it is given; the first test calls them one after another on one fixture, so
// workspace state carries over between them.
class NamesOnScreen : public RemoteBrowserTesting::BrowserFixture
{
public:
    NamesOnScreen() : root(dir.filePath(QStringLiteral("proyecto"))), explorer(store, prefs, false), host(*ws)
    {
        explorer.setHost(&host);
        QDir().mkpath(root);
        int n = 0;
        for (const Name &name : names()) {
            // The name is appended as bytes and only then turned into a path string, so names that
            // are not valid UTF-8 go through PathBytes and not through an ordinary string
            // conversion.
            const QString path = PathBytes::fromBytes(PathBytes::toBytes(root) + '/' + name.bytes);
            // Gives "aguja 0", "aguja 1" and so on. The shared word makes each file a hit for the
            // search view, and the number tells which file was really opened.
            const QByteArray content = "aguja " + QByteArray::number(n++) + '\n';
            // O_EXCL makes the open fail if two names of the table end up as the same file.
            const int fd = ::open(PathBytes::toBytes(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            EXPECT_GE(fd, 0) << name.what;
            EXPECT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
            ::close(fd);
            // Kept in step with `contents`: the same index means the same file.
            paths << path;
            contents << content;
            server().addFile(QLatin1Char('/') + FileOperations::lastComponent(path), content);
        }
        // Set once the files exist, so the project is never seen half filled.
        ws->setProjectFolders({root});
    }
    ~NamesOnScreen() override
    {
        for (QWidget *window : compare.windows())
            window->close();
        // Lets the closing of the windows run its course before the files are removed.
        flushEvents();
        // Done here because the inherited temporary folder is destroyed only after this body, and
        // by then these names have to be gone.
        removeTree(PathBytes::toBytes(root));
        // Exists only when the transfers view has run; otherwise removeTree finds nothing to open
        // and does nothing.
        removeTree(PathBytes::toBytes(dir.filePath(QStringLiteral("bajadas"))));
    }

    static QByteArray readBytes(const QString &path)
    {
        QByteArray out;
        const int fd = ::open(PathBytes::toBytes(path).constData(), O_RDONLY | O_CLOEXEC);
        // A marker instead of empty bytes, so that a comparison fails readably and a missing file
        // is not taken for an empty one.
        if (fd < 0)
            return "<missing>";
        char buffer[4096];
        ssize_t n;
        // Ends at the end of the file or on an error; after an error the bytes read so far are
        // returned.
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
            out.append(buffer, n);
        ::close(fd);
        return out;
    }

    // Every file open, in the names' order.
    std::vector<std::shared_ptr<EditorDocument>> openAll()
    {
        std::vector<std::shared_ptr<EditorDocument>> docs;
        for (const QString &path : paths) {
            const auto doc = ws->open(path, std::nullopt, 0, nullptr, true);
            // A failed open is recorded and skipped, so the result may be shorter than `paths`.
            EXPECT_TRUE(doc) << path.toStdString();
            if (doc)
                docs.push_back(doc);
        }
        return docs;
    }

    // ---- The views, each showing every name.

    void explorerRows(Seen &seen)
    {
        explorer.reloadRoots();
        ProjectTree tree(*ws, explorer, window);
        // The tree is rendered once without scrolling, so this height has to hold all eleven rows:
        // the project's and ten files.
        tree.resize(360, 700);
        tree.show();
        flushEvents();
        look(seen, &tree, true);
    }

    void openDocuments(Seen &seen)
    {
        openAll();
        OpenEditorsSection section(*ws, store);
        section.resize(360, section.height());
        section.show();
        flushEvents();
        look(seen, &section, true);
        for (int row = 0; row < int(ws->documents().size()); ++row)
            lookAtToolTip(seen, &section, section.rowRect(row).center());
    }

    void tabs(Seen &seen)
    {
        const auto docs = openAll();
        TabStrip strip(*ws, ws->activePane(), explorer, window);
        strip.resize(1200, TabStrip::stripHeight);
        strip.show();
        flushEvents();
        // The tabs together are wider than a screen: each is looked at scrolled into sight as
        // the active one, its tooltip where it shows.
        for (const auto &doc : docs) {
            // The first flush lets the activation reach the strip, finishScrolling brings it to
            // rest, and the second flush settles it before it is drawn and its tab is measured.
            ws->activate(doc, nullptr);
            flushEvents();
            strip.finishScrolling();
            flushEvents();
            look(seen, &strip, true);
            // A tab may reach past the strip's edge. Cutting it to the visible part keeps the
            // pointer on it: a tab from 1100 to 1300 in a strip 1200 wide is probed near 1150, not
            // on the edge.
            const QRect shown = strip.tabRect(doc->id()).intersected(strip.rect());
            EXPECT_FALSE(shown.isEmpty());
            lookAtToolTip(seen, &strip, shown.center());
        }
        // The menu is owned here. Its entries are checked as text and the menu is never opened.
        std::unique_ptr<QMenu> menu(strip.listMenu());
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                look(seen, action->text());
    }

    void quickOpen(Seen &seen)
    {
        const std::vector<AppCommand> commands;
        CommandPalette palette(*ws, PaletteMode::files, commands);
        palette.resize(CommandPalette::panelWidth, 500);
        palette.show();
        // Both conditions are needed, as the list may be loaded while its filtering is still under
        // way.
        ASSERT_TRUE(waitUntil([&] { return palette.filesLoaded() && !palette.filtering(); }));
        flushEvents();
        lookAtEveryRow(seen, palette.list());
    }

    void findInFiles(Seen &seen)
    {
        FindInFiles search(*ws, prefs);
        search.setScope(SearchScope::project);
        // The word every file of the fixture contains, so each file gets its own result.
        search.setQuery(QStringLiteral("aguja"));
        search.run();
        ASSERT_TRUE(waitUntil([&] { return !search.running(); }));
        SearchSidebar sidebar(search);
        sidebar.resize(420, 900);
        sidebar.show();
        flushEvents();
        QTreeView *tree = sidebar.results();
        tree->expandAll();
        flushEvents();
        look(seen, tree, true);
        // Only the top-level rows are probed. The event goes to the viewport, since visualRect is
        // in its coordinates.
        for (int row = 0; row < tree->model()->rowCount(); ++row)
            lookAtToolTip(seen, tree->viewport(), tree->visualRect(tree->model()->index(row, 0)).center());
    }

    void comparison(Seen &seen)
    {
        // Counts the comparison windows opened so far, so the wait ends when this document's
        // window joins the earlier ones. It starts at zero and the windows stay open until the
        // fixture goes, so this method can run once per fixture.
        size_t windows = 0;
        for (const auto &doc : openAll()) {
            ws->activate(doc, nullptr);
            // Takes no document, hence the activation just before it.
            compare.compareWithSaved();
            ASSERT_TRUE(waitUntil([&] { return compare.windows().size() == windows + 1; }));
            ++windows;
            QWidget *shown = compare.windows().back();
            look(seen, shown->windowTitle());
            look(seen, shown, false);
        }
    }

    void remoteBrowser(Seen &seen)
    {
        RemoteSidebarServices services;
        RemoteSidebar sidebar(browser, sites, manager, window, services);
        sidebar.resize(360, 900);
        sidebar.show();
        openAndWait(site);
        settle();
        RemoteBrowserView *view = sidebar.browserView();
        ASSERT_TRUE(view);
        QListView *list = view->findChild<QListView *>();
        ASSERT_TRUE(list);
        look(seen, list, true);
        for (int row = 0; row < list->model()->rowCount(); ++row)
            lookAtToolTip(seen, list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
    }

    void transfers(Seen &seen)
    {
        openAndWait(site);
        settle();
        std::vector<RemoteFileInfo> entries;
        for (const RemoteNode *row : browser.rows())
            entries.push_back(row->info);
        // One row per name: a name the browser dropped or doubled would stop the test here, before
        // any download.
        ASSERT_EQ(entries.size(), names().size());
        const QString into = dir.filePath(QStringLiteral("bajadas"));
        QDir().mkpath(into);
        manager.download(entries, site, into);
        // Waits until none is running, whatever the outcome, so the panel is drawn at rest.
        ASSERT_TRUE(waitUntil([&] {
            return std::none_of(manager.transfers().begin(), manager.transfers().end(),
                                [](const auto &t) { return t->state() == Transfer::State::running; });
        }));
        TransfersPanel panel(manager);
        panel.resize(520, 900);
        panel.show();
        flushEvents();
        look(seen, panel.list(), true);
    }

    void gitChanges(Seen &seen)
    {
        // The changes are given to the model directly, so no repository is needed: each file is
        // listed under the project folder with the status pair ' ' and 'M'.
        ChangeListModel model(false);
        std::vector<GitChange> changes;
        for (const QString &path : paths)
            changes.push_back({QStringLiteral("proyecto/") + FileOperations::lastComponent(path), QChar(' '), QChar('M')});
        model.setChanges(std::move(changes));
        QListView list;
        denseList(&list);
        ChangeRowDelegate delegate;
        list.setModel(&model);
        list.setItemDelegate(&delegate);
        list.resize(360, 700);
        list.show();
        flushEvents();
        look(seen, &list, true);
    }

    void outputPanel(Seen &seen)
    {
        ws->clearOutput(); // what the views before logged
        for (const QString &path : paths)
            ws->log(QStringLiteral("Abierto: ") + path);
        OutputPanel panel(*ws);
        panel.resize(900, 900);
        panel.show();
        // Exactly one row per message. A name that broke its message into two rows, as a line
        // separator could, would keep this count from matching.
        ASSERT_TRUE(waitUntil([&] { return panel.model()->rowCount() == int(paths.size()); }));
        flushEvents();
        look(seen, &panel, true);
    }

    void statusBar(Seen &seen)
    {
        MacroRecorder macros(dir.filePath(QStringLiteral("macros.json")));
        StatusBar bar(*ws, window, prefs, macros);
        bar.resize(1400, StatusBar::barHeight);
        bar.show();
        // The bar is looked at once per document, with each made active in turn.
        for (const auto &doc : openAll()) {
            ws->activate(doc, nullptr);
            bar.refreshDocument();
            flushEvents();
            look(seen, &bar, false);
        }
    }

    void banners(Seen &seen)
    {
        for (const auto &doc : openAll()) {
            DocumentBanners shown(doc, window);
            shown.resize(900, 200);
            shown.show();
            // Sets the state by hand; the file on disk is not touched.
            doc->setExternalChange(true);
            flushEvents();
            look(seen, &shown, false);
        }
    }

    void recentFiles(Seen &seen)
    {
        for (const QString &path : paths) {
            // Cleared each time, so the view has a single recent file and no name depends on how
            // many the list has room for.
            ws->clearRecentFiles();
            ws->noteRecent(path);
            WelcomeView welcome(*ws, window);
            welcome.resize(900, 700);
            welcome.show();
            flushEvents();
            look(seen, &welcome, false);
        }
    }

    QString root;
    WindowServices window;
    QStringList paths;
    QList<QByteArray> contents;
    FileExplorer explorer;
    WorkspaceExplorerHost host;
    CompareController compare{*ws, prefs};
};

// Pairs a label for failures with the fixture method that shows the view. A view added to the
// table is checked against every name with no further code.
struct View {
    const char *what;
    void (NamesOnScreen::*show)(Seen &);
};

TEST_F(NamesOnScreen, EveryViewDrawsEveryNameLiterallyAndEachRowWithinItself)
{
    const View views[] = {
        {"explorer", &NamesOnScreen::explorerRows},
        {"open documents", &NamesOnScreen::openDocuments},
        {"tabs, their tooltips and their list", &NamesOnScreen::tabs},
        {"quick open", &NamesOnScreen::quickOpen},
        {"find in files", &NamesOnScreen::findInFiles},
        {"comparison's window title and column headers", &NamesOnScreen::comparison},
        {"remote browser", &NamesOnScreen::remoteBrowser},
        {"transfers", &NamesOnScreen::transfers},
        {"git changes", &NamesOnScreen::gitChanges},
        {"output", &NamesOnScreen::outputPanel},
        {"status bar", &NamesOnScreen::statusBar},
        {"changed-on-disk banner", &NamesOnScreen::banners},
        {"recent files", &NamesOnScreen::recentFiles},
    };
    for (const View &view : views) {
        SCOPED_TRACE(view.what);
        // Fresh for each view, so a name drawn by one cannot stand in for a name missing from the
        // next.
        Seen seen;
        (this->*view.show)(seen);
        EXPECT_TRUE(seen.faults.isEmpty()) << seen.faults.join(QLatin1Char('\n')).toStdString();
        for (const Name &name : names())
            EXPECT_TRUE(seen.showsName(name.shown))
                << name.what << ": " << name.shown.toStdString() << " not among\n"
                << seen.lines.join(QLatin1Char('\n')).toStdString();
        // Only the documents are reset between views. Log lines, downloads and comparison windows
        // stay, so a view that counts such things has to clear them or be the only one to make
        // them.
        ws->closeAll(nullptr);
        flushEvents();
    }
}


// Every file of the folder has its row in the explorer and in quick open, whatever the bytes of
// its name, and the row opens that very file: its text is the file's, and a save writes it back
// there and nowhere else.
TEST_F(NamesOnScreen, EveryFileHasARowInTheExplorerAndInQuickOpenThatOpensItByItsBytes)
{
    explorer.reloadRoots();
    ProjectTree tree(*ws, explorer, window);
    tree.resize(360, 700);
    tree.show();
    flushEvents();
    EXPECT_EQ(tree.treeModel()->rowCount(), int(paths.size()) + 1); // the project's own row first

    const std::vector<AppCommand> commands;
    CommandPalette palette(*ws, PaletteMode::files, commands);
    palette.show();
    ASSERT_TRUE(waitUntil([&] { return palette.filesLoaded() && !palette.filtering(); }));
    // One less than the tree, because the palette lists files and has no row for the project.
    EXPECT_EQ(palette.rows().size(), size_t(paths.size()));

    const auto opened = [&](const QString &path) {
        // Compares the whole path, so opening a file with a similar name, or a re-encoded one,
        // does not count.
        return waitUntil([&] { return ws->activeDocument() && ws->activeDocument()->fileURL() == path; });
    };
    for (qsizetype i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(names()[size_t(i)].what);
        // Found by path and not by the drawn text, which is an escaped rendering and not the
        // file's name.
        const auto row = std::find_if(palette.rows().begin(), palette.rows().end(),
                                      [&](const PaletteItem &item) { return item.id == paths[i]; });
        ASSERT_NE(row, palette.rows().end());
        row->run();
        ASSERT_TRUE(opened(paths[i]));
        EXPECT_EQ(ws->activeDocument()->text().toUtf8(), contents[i]);
        // With nothing left open, the next wait can be met only by a document the next step opens.
        ws->closeAll(nullptr);
    }
    for (qsizetype i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(names()[size_t(i)].what);
        // Row 0 is the project's own, so a file's row is at least 1.
        EXPECT_GE(tree.treeModel()->row(paths[i]), 1);
        explorer.setSelection(paths[i]);
        QTest::keyClick(&tree, Qt::Key_Return);
        ASSERT_TRUE(opened(paths[i]));
        const auto doc = ws->activeDocument();
        EXPECT_EQ(doc->text().toUtf8(), contents[i]);
        // Replaces "aguja", the first five characters: "aguja 3" becomes "hilo 3". The expected
        // bytes below are the new word plus the old content from index 5, so the number still
        // shows which file was written.
        doc->storage().replace(TextRange(0, 5), QStringLiteral("hilo"));
        ASSERT_TRUE(ws->writeLocal(*doc, *doc->fileURL()));
        EXPECT_EQ(readBytes(paths[i]), "hilo" + contents[i].mid(5));
        ws->closeAll(nullptr);
    }
    // Written where they were read: no file was added.
    explorer.reloadRoots();
    // Eleven rows again, ten files and the project. A save under a re-encoded name would have left
    // a twelfth.
    EXPECT_EQ(explorer.rows().size(), size_t(paths.size()) + 1);
}

}
