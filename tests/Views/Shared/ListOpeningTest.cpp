// Every list that opens a document, each way in, as one table: a click, a double click or
// Return hands the keyboard to the document it opened, so what one does next in a file just
// opened (Ctrl+End, some typing, Ctrl+S) lands there; Space and a letter typed into a list open
// nothing, and the same keys then change nothing. The remote browser runs over an in-memory
// server, and its double click is the one users make: the file is downloaded and shown between
// the two clicks.
#include "Remote/RemoteBrowserFixture.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QShortcut>
#include <QTest>
#include <QTreeView>

#include "Editor/MacroRecorder.h"
#include "Git/GitManager.h"
#include "Tools/FindInFiles.h"
#include "Views/Git/ChangeListView.h"
#include "Views/Panel/OutputPanel.h"
#include "Views/Remote/RemoteBrowserView.h"
#include "Views/Remote/RemoteSidebar.h"
#include "Views/Remote/RemoteTreeModel.h"
#include "Views/Remote/TransfersPanel.h"
#include "Views/Search/SearchResultsModel.h"
#include "Views/Search/SearchSidebar.h"
#include "Views/Sidebar/ExplorerView.h"
#include "Views/Sidebar/OpenEditorsSection.h"
#include "Views/Sidebar/ProjectTree.h"
#include "Views/Sidebar/ProjectTreeModel.h"
#include "Views/Sidebar/SymbolList.h"
#include "Views/Sidebar/SymbolsSidebar.h"
#include "Views/Window/MainView.h"
#include "Workspace/EditorViewFactory.h"
#include "Workspace/FileExplorer.h"
#include "Workspace/WindowServices.h"
#include "Workspace/WorkspaceExplorerHost.h"

namespace ListOpeningTesting {

using TestSupport::flushEvents;
using TestSupport::waitUntil;

const QString mainText = QStringLiteral("function principal() {\n  return 1;\n}\n");
const QString pageText = QStringLiteral("<h1>hola</h1>\n");
const QString styleText = QStringLiteral("body { margin: 0; }\n");
const QString typed = QStringLiteral("<!-- fin -->");

class ListOpeningTest : public RemoteBrowserTesting::BrowserFixture
{
protected:
    ListOpeningTest() : search(*ws, prefs), explorer(store, prefs, false), host(*ws)
    {
        // The keys typed are taken literally: no closing tags, brackets or completions.
        prefs.set_autoCloseTags(false);
        prefs.set_autoCloseBrackets(false);
        prefs.set_autocomplete(false);
        prefs.set_emmet(false);
        ws->setEditorFactory(
            [this](const std::shared_ptr<EditorDocument> &doc, const QUuid &pane) { return makeEditorView(*ws, doc, pane); });
        explorer.setHost(&host);
        search.scheduleAfter = [](int, std::function<void()> work) { MainQueue::async(std::move(work)); };

        QDir().mkpath(project());
        write(QStringLiteral("main.js"), mainText);
        write(QStringLiteral("index.html"), pageText);
        write(QStringLiteral("site.css"), styleText);
        server().addFile(QStringLiteral("/index.html"), pageText.toUtf8());
        server().addFile(QStringLiteral("/site.css"), styleText.toUtf8());

        windowServices.makeSidebar = [this](Workspace &, SidebarMode mode) -> QWidget * {
            switch (mode) {
            case SidebarMode::explorer: {
                auto *view = new ExplorerView(*ws, explorer, windowServices, store);
                explorerView = view;
                return view;
            }
            case SidebarMode::remote:
                remoteView = new RemoteBrowserView(browser, site, windowServices, remoteServices);
                return remoteView;
            case SidebarMode::search:
                searchView = new SearchSidebar(search);
                return searchView;
            case SidebarMode::symbols:
                symbolsView = new SymbolsSidebar(*ws);
                return symbolsView;
            case SidebarMode::git: {
                auto *changes = new ChangeListView(false, *git, *ws);
                changes->setChanges({GitChange{QStringLiteral("index.html"), u'?', u'?'}});
                changeList = changes;
                return changes;
            }
            }
            return nullptr;
        };
        windowServices.makeBottomPanel = [this](Workspace &) -> QWidget * {
            if (ws->bottomPanel() == BottomPanel::transfers) {
                transfersView = new TransfersPanel(manager);
                return transfersView;
            }
            outputView = new OutputPanel(*ws);
            return outputView;
        };
    }
    ~ListOpeningTest() override
    {
        view.reset();
        closeEverything();
        git.reset();
    }

    QString project() const { return dir.filePath(QStringLiteral("proyecto")); }
    QString file(const QString &name) const { return project() + u'/' + name; }
    void write(const QString &name, const QString &text)
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    QByteArray onDisk(const QString &name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The window, the project (a repository, for its changes), the server listed, and a
    // stand-in for the save command that notes the document it would save.
    void showWindow()
    {
        ASSERT_EQ(GitManager::runNow({QStringLiteral("init"), QStringLiteral("-q")}, project()).status, 0);
        git = std::make_unique<GitManager>(*ws, prefs, false);
        ws->setProjectFolders({project()});
        explorer.reloadRoots();
        bool found = false;
        git->repositoryChanged([&] { found = true; });
        ASSERT_TRUE(waitUntil([&] { return found; }));
        ASSERT_TRUE(git->root());
        openAndWait(site);
        view = std::make_unique<MainView>(*ws, windowServices, prefs, macros);
        view->resize(1200, 800);
        view->show();
        QApplication::setActiveWindow(view.get());
        auto *save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), view.get());
        save->setContext(Qt::WindowShortcut);
        QObject::connect(save, &QShortcut::activated, view.get(), [this] {
            if (const auto doc = ws->activeDocument())
                saved << doc->title();
        });
        flushEvents();
    }

    void closeEverything()
    {
        while (!ws->documents().empty())
            ws->close(ws->documents().front(), nullptr, true);
        flushEvents();
    }

    // main.js in front with the keyboard; index.html open behind it when asked.
    std::shared_ptr<EditorDocument> start(bool pageOpen)
    {
        closeEverything();
        if (pageOpen)
            ws->open(file(QStringLiteral("index.html")), std::nullopt, 0, nullptr, true);
        const auto main = ws->open(file(QStringLiteral("main.js")), std::nullopt, 0, nullptr, true);
        flushEvents();
        EXPECT_TRUE(main && ws->activeDocument() == main);
        if (PaneEditor *editor = ws->activeEditor())
            editor->focusTextView();
        flushEvents();
        saved.clear();
        return main;
    }

    std::shared_ptr<EditorDocument> documentNamed(const QString &title) const
    {
        for (const auto &doc : ws->documents())
            if (doc->title() == title)
                return doc;
        return nullptr;
    }
    bool editorHasKeyboard(const std::shared_ptr<EditorDocument> &doc) const
    {
        PaneEditor *editor = ws->activeEditor();
        QWidget *focus = QApplication::focusWidget();
        return doc && editor && editor->document() == doc.get() && focus
               && (focus == editor->widget() || editor->widget()->isAncestorOf(focus));
    }
    static std::string focusName()
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->metaObject()->className() : "none";
    }

    // Keys as a user types them: each into whatever has the keyboard then.
    static void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key(code), modifiers);
        flushEvents();
    }
    static void type(const QString &text)
    {
        for (QChar c : text) {
            QWidget *focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, c.toLatin1());
        }
        flushEvents();
    }

    FindInFiles search;
    FileExplorer explorer;
    WorkspaceExplorerHost host;
    std::unique_ptr<GitManager> git;
    WindowServices windowServices;
    RemoteSidebarServices remoteServices;
    MacroRecorder macros{dir.filePath(QStringLiteral("macros.json"))};
    std::unique_ptr<MainView> view;
    QPointer<ExplorerView> explorerView;
    QPointer<RemoteBrowserView> remoteView;
    QPointer<SearchSidebar> searchView;
    QPointer<SymbolsSidebar> symbolsView;
    QPointer<ChangeListView> changeList;
    QPointer<OutputPanel> outputView;
    QPointer<TransfersPanel> transfersView;
    QStringList saved;
};

// A list of the table: how to show it, the widget its rows take the mouse in and where the
// row to open lies, how to give it the keyboard on that row (none for a list that never takes
// the keyboard), and the document the row opens (empty: it opens none).
struct List {
    const char *name;
    bool pageOpen; // index.html is open behind main.js before
    std::function<void()> show;
    std::function<QWidget *()> rowWidget;
    std::function<QPoint()> rowPoint;
    std::function<QWidget *()> keyboardOnRow;
    QString opens;
    bool clickOpens; // a single click opens (else only a double click, or nothing)
    bool atOnce;     // and before a second click could come (else once no second click came)
};

enum class Way { click, doubleClick, returnKey, space, letter };

const char *nameOf(Way way)
{
    switch (way) {
    case Way::click: return "click";
    case Way::doubleClick: return "double click";
    case Way::returnKey: return "Return";
    case Way::space: return "Space";
    case Way::letter: return "a letter";
    }
    return "?";
}

TEST_F(ListOpeningTest, WhatAListOpensTakesTheKeysAndNoKeyTypedInAListOpensAFile)
{
    showWindow();
    ws->log(file(QStringLiteral("index.html")) + QStringLiteral(":1: aviso"));
    manager.upload({dir.filePath(QStringLiteral("falta.txt"))}, site, QStringLiteral("/"));
    ASSERT_TRUE(waitUntil([&] { return !manager.transfers().empty() && manager.transfers().front()->state() == Transfer::State::failed; }));

    const auto sidebar = [this](SidebarMode mode) {
        return [this, mode] {
            ws->setBottomPanel(std::nullopt);
            ws->setSidebarMode(std::nullopt);
            flushEvents();
            ws->setSidebarMode(mode);
            flushEvents();
        };
    };
    const auto bottom = [this](BottomPanel panel) {
        return [this, panel] {
            ws->setSidebarMode(std::nullopt);
            ws->setBottomPanel(std::nullopt);
            flushEvents();
            ws->setBottomPanel(panel);
            flushEvents();
        };
    };
    const auto centre = [](QAbstractItemView *list, const QModelIndex &index) {
        list->scrollTo(index);
        return list->visualRect(index).center();
    };
    const auto focusOn = [](QAbstractItemView *list, const QModelIndex &index) -> QWidget * {
        list->setFocus(Qt::OtherFocusReason);
        list->setCurrentIndex(index);
        flushEvents();
        return list;
    };
    const auto treeRow = [this](const QString &name) {
        ProjectTree *tree = explorerView->tree();
        return tree->treeModel()->index(tree->treeModel()->row(file(name)));
    };
    const auto remoteRow = [this](const QString &path) { return remoteView->model()->indexOf(path); };
    const auto searchRow = [this]() -> QModelIndex {
        auto *model = searchView->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex fileRow = model->index(row, 0);
            if (model->file(fileRow)->display.endsWith(QStringLiteral("index.html")))
                return model->index(0, 0, fileRow);
        }
        return {};
    };
    const auto showSearch = [this, sidebar] {
        sidebar(SidebarMode::search)();
        search.setScope(SearchScope::project);
        search.setQuery(QStringLiteral("hola"));
        search.run();
        ASSERT_TRUE(waitUntil([&] { return !search.running() && !search.results().isEmpty(); }));
        flushEvents();
    };
    const auto showSymbols = [this, sidebar] {
        sidebar(SidebarMode::symbols)();
        ASSERT_TRUE(waitUntil([&] { return symbolsView && symbolsView->model()->count() > 0; }));
        flushEvents();
    };
    const auto showOutput = [this, bottom] {
        bottom(BottomPanel::output)();
        outputView->outputModel()->sync();
        flushEvents();
    };
    const auto warningRow = [](QAbstractItemView *list) {
        const auto *model = list->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString().endsWith(QStringLiteral(":1: aviso")))
                return model->index(row, 0);
        return QModelIndex();
    };

    const List lists[] = {
        {"explorer", false, sidebar(SidebarMode::explorer), [&] { return explorerView->tree()->viewport(); },
         [&] { return centre(explorerView->tree(), treeRow("index.html")); },
         [&] { return focusOn(explorerView->tree(), treeRow("index.html")); }, "index.html", true, false},
        {"open documents", true, sidebar(SidebarMode::explorer), [&] { return explorerView->openEditors(); },
         [&] {
             const auto &docs = ws->documents();
             const auto at = std::find_if(docs.begin(), docs.end(), [](const auto &d) { return d->title() == "index.html"; });
             return explorerView->openEditors()->rowRect(int(at - docs.begin())).center();
         },
         nullptr, "index.html", true, true},
        {"remote browser", false, sidebar(SidebarMode::remote), [&] { return remoteView->list()->viewport(); },
         [&] { return centre(remoteView->list(), remoteRow("/index.html")); },
         [&] { return focusOn(remoteView->list(), remoteRow("/index.html")); }, "index.html", true, true},
        {"search results", false, showSearch, [&] { return searchView->results()->viewport(); },
         [&] { return centre(searchView->results(), searchRow()); },
         [&] { return focusOn(searchView->results(), searchRow()); }, "index.html", true, true},
        {"function list", false, showSymbols, [&] { return symbolsView->list()->viewport(); },
         [&] { return centre(symbolsView->list(), symbolsView->list()->model()->index(0, 0)); }, nullptr, "main.js", true, true},
        {"Git changes", false, sidebar(SidebarMode::git), [&] { return changeList->viewport(); },
         [&] { return centre(changeList, changeList->model()->index(0, 0)); }, nullptr, "index.html", true, true},
        {"output", false, showOutput, [&] { return outputView->viewport(); },
         [&] { return centre(outputView, warningRow(outputView)); },
         [&] { return focusOn(outputView, warningRow(outputView)); }, "index.html", false, false},
        {"transfers", false, bottom(BottomPanel::transfers), [&] { return transfersView->list()->viewport(); },
         [&] { return centre(transfersView->list(), transfersView->list()->model()->index(0, 0)); },
         [&] { return focusOn(transfersView->list(), transfersView->list()->model()->index(0, 0)); }, "", false, false},
    };
    const Way ways[] = {Way::click, Way::doubleClick, Way::returnKey, Way::space, Way::letter};

    for (const List &list : lists) {
        for (Way way : ways) {
            SCOPED_TRACE(std::string(list.name) + ", " + nameOf(way));
            const bool keyWay = way == Way::returnKey || way == Way::space || way == Way::letter;
            const auto main = start(list.pageOpen);
            list.show();
            QWidget *rows = list.rowWidget();
            ASSERT_NE(rows, nullptr);
            if (keyWay && !list.keyboardOnRow)
                continue; // a list that never takes the keyboard is not typed into
            const QPoint at = keyWay ? QPoint() : list.rowPoint();
            if (keyWay) {
                QWidget *typedInto = list.keyboardOnRow();
                ASSERT_EQ(QApplication::focusWidget(), typedInto) << focusName();
            }
            const size_t documentsBefore = ws->documents().size();
            const quint64 activationsBefore = ws->activations();
            const bool opens = !list.opens.isEmpty() && (way == Way::doubleClick || way == Way::returnKey
                                                        || (way == Way::click && list.clickOpens));
            // In front, brought there now (the function list's document is there already).
            const auto opened = [&] {
                const auto doc = documentNamed(list.opens);
                return doc && ws->activeDocument() == doc && (ws->activations() != activationsBefore || doc == main);
            };

            switch (way) {
            case Way::click:
                QTest::mouseClick(rows, Qt::LeftButton, {}, at);
                break;
            case Way::doubleClick:
                QTest::mousePress(rows, Qt::LeftButton, {}, at);
                QTest::mouseRelease(rows, Qt::LeftButton, {}, at);
                // What the first click opens is shown before the second press, as a quick
                // download is.
                if (list.clickOpens && list.atOnce) {
                    ASSERT_TRUE(waitUntil([&] { return opened() && editorHasKeyboard(documentNamed(list.opens)); }));
                }
                QTest::mousePress(rows, Qt::LeftButton, {}, at);
                QTest::mouseDClick(rows, Qt::LeftButton, {}, at);
                QTest::mouseRelease(rows, Qt::LeftButton, {}, at);
                break;
            case Way::returnKey: key(Qt::Key_Return); break;
            case Way::space: key(Qt::Key_Space); break;
            case Way::letter: key(Qt::Key_S); break;
            }
            if (opens) {
                ASSERT_TRUE(waitUntil(opened)) << "nothing came to the front";
            }
            flushEvents();
            const auto target = opens ? documentNamed(list.opens) : main;
            ASSERT_TRUE(target);
            const QString targetBefore = target == main ? mainText : list.opens == "index.html" ? pageText : styleText;
            if (!opens) {
                EXPECT_EQ(ws->documents().size(), documentsBefore) << "a document opened";
                EXPECT_EQ(ws->activeDocument(), main);
                EXPECT_FALSE(ws->toast() && ws->toast()->startsWith(QStringLiteral("Descargando"))) << ws->toast()->toStdString();
            } else {
                EXPECT_TRUE(editorHasKeyboard(target)) << focusName();
            }

            // What one does in a file just opened.
            key(Qt::Key_End, Qt::ControlModifier);
            type(typed);
            key(Qt::Key_S, Qt::ControlModifier);

            for (const auto &doc : ws->documents()) {
                const bool typedInto = opens && doc == target;
                const QString original = doc->title() == "main.js" ? mainText : doc->title() == "index.html" ? pageText : styleText;
                EXPECT_EQ(doc->text(), typedInto ? targetBefore + typed : original) << doc->title().toStdString();
            }
            EXPECT_EQ(saved, QStringList{target->title()});
            EXPECT_EQ(ws->activeDocument(), target);
            EXPECT_EQ(onDisk(QStringLiteral("site.css")), styleText.toUtf8());
            EXPECT_EQ(server().read(QStringLiteral("/site.css")), styleText.toUtf8());
            EXPECT_EQ(server().read(QStringLiteral("/index.html")), pageText.toUtf8());
        }
    }
}

}
