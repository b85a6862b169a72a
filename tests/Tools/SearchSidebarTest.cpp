#include "FindFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "Views/Shared/BusySpinner.h"
#include "Views/Shared/ElidedLabel.h"
#include "Views/Search/SearchResultRows.h"
#include "Views/Search/SearchResultsModel.h"
#include "Views/Search/SearchSidebar.h"

namespace {

using namespace FindTesting;

TEST(SearchResultRows, HighlightIsClampedToTheLine)
{
    const struct {
        qint64 offset, length;
        std::pair<qsizetype, qsizetype> expected;
    } cases[] = {
        {2, 3, {2, 3}},  // inside
        {-4, 3, {0, 3}}, // a negative offset starts at the first unit
        {12, 3, {10, 0}}, // past the end: nothing highlighted
        {8, 9, {8, 2}},  // runs past the end: up to the end
        {3, 0, {3, 0}},  // empty
        {0, -2, {0, 0}},
    };
    for (const auto &c : cases) {
        LineMatch m;
        m.text = QStringLiteral("0123456789");
        m.textOffset = c.offset;
        m.length = c.length;
        EXPECT_EQ(SearchResultRows::highlight(m), c.expected) << c.offset << " " << c.length;
    }
}

TEST(SearchSidebarCollapse, TheToggleCountsIdentifiers)
{
    QList<FileMatches> results(3);
    for (auto &f : results)
        f.id = QUuid::createUuid();
    const QSet<QUuid> all{results[0].id, results[1].id, results[2].id};
    const QUuid stale1 = QUuid::createUuid(), stale2 = QUuid::createUuid(), stale3 = QUuid::createUuid();
    const struct {
        QSet<QUuid> before, after;
    } cases[] = {
        {{}, all},
        {{results[0].id, results[2].id}, all},    // two of three folded: fold all
        {all, {}},                                // all folded: unfold all
        {{stale1, stale2, stale3}, {}},           // as many stale ones as files: "all folded"
        {{stale1, results[1].id}, all},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SearchSidebar::toggledCollapse(c.before, results), c.after);
}

class SearchSidebarTest : public SearchTest
{
protected:
    ~SearchSidebarTest() override { sidebar.reset(); }

    SearchSidebar &show()
    {
        sidebar = std::make_unique<SearchSidebar>(model);
        sidebar->resize(320, 600);
        sidebar->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sidebar.get()));
        return *sidebar;
    }
    QModelIndex fileRow(int row) const { return sidebar->model()->index(row, 0); }
    void click(const QModelIndex &index)
    {
        QTreeView *tree = sidebar->results();
        tree->scrollTo(index);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
    }

    std::unique_ptr<SearchSidebar> sidebar;
};

TEST_F(SearchSidebarTest, ResultsArriveAsInsertedRowsAndFold)
{
    for (int i = 0; i < 3; ++i)
        write(QStringLiteral("f%1.txt").arg(i), "foo\nbar foo\n");
    ws->setProjectFolders({root});
    show();
    int resets = 0, inserted = 0;
    QObject::connect(sidebar->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(sidebar->model(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex &parent, int first, int last) {
                         if (!parent.isValid())
                             inserted += last - first + 1;
                     });
    search(QStringLiteral("foo"));
    EXPECT_EQ(inserted, 3);
    EXPECT_LE(resets, 1); // only the emptying at the start
    QTreeView *tree = sidebar->results();
    ASSERT_EQ(sidebar->model()->rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(tree->isExpanded(fileRow(i)));
        EXPECT_EQ(sidebar->model()->rowCount(fileRow(i)), 2);
    }

    // A click on a file row folds it; the header's toggle folds the rest, then unfolds all.
    click(fileRow(1));
    EXPECT_FALSE(tree->isExpanded(fileRow(1)));
    EXPECT_EQ(sidebar->collapsed().size(), 1);
    sidebar->collapseButton()->click();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(tree->isExpanded(fileRow(i)));
    sidebar->collapseButton()->click();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(tree->isExpanded(fileRow(i)));

    // Identifiers of earlier results stay; the new files show unfolded.
    click(fileRow(0));
    search(QStringLiteral("foo"));
    EXPECT_EQ(sidebar->collapsed().size(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(tree->isExpanded(fileRow(i)));
}

TEST_F(SearchSidebarTest, AMatchRowOpensItsMatch)
{
    write("a.txt", "zero\n  one foo\n");
    ws->setProjectFolders({root});
    show();
    search(QStringLiteral("foo"));
    ASSERT_EQ(sidebar->model()->rowCount(), 1);
    const QModelIndex match = sidebar->model()->index(0, 0, fileRow(0));
    ASSERT_TRUE(match.isValid());
    click(match);
    const auto doc = ws->activeDocument();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->fileURL(), std::optional<QString>(root + "/a.txt"));
    ws->editorView(doc, ws->activePane());
    TestSupport::flushEvents();
    EXPECT_EQ(editor().wentTo, (std::vector<std::pair<qint64, qint64>>{{1, 6}}));
}

TEST_F(SearchSidebarTest, ControlsFollowTheModel)
{
    show();
    // The search button needs a query; Return in the field runs the search.
    EXPECT_FALSE(sidebar->searchButton()->isEnabled());
    EXPECT_FALSE(sidebar->summaryRow()->isVisibleTo(sidebar.get()));
    QTest::keyClicks(sidebar->queryField(), QStringLiteral("foo"));
    EXPECT_EQ(model.query(), QStringLiteral("foo"));
    EXPECT_TRUE(sidebar->searchButton()->isEnabled());
    QTest::keyClick(sidebar->queryField(), Qt::Key_Return);
    EXPECT_EQ(model.summary(), QStringLiteral("Abrí una carpeta de proyecto o elegí otra carpeta."));
    EXPECT_TRUE(sidebar->summaryRow()->isVisibleTo(sidebar.get()));
    EXPECT_FALSE(sidebar->spinner()->isVisibleTo(sidebar.get()));
    EXPECT_FALSE(sidebar->stopButton()->isEnabled());

    // "Todo" needs results, and no server scope.
    sidebar->replaceSwitch()->click();
    EXPECT_TRUE(sidebar->replaceRow()->isVisibleTo(sidebar.get()));
    EXPECT_FALSE(sidebar->replaceAllButton()->isEnabled());
    write("a.txt", "foo");
    ws->setProjectFolders({root});
    search(QStringLiteral("foo"));
    EXPECT_TRUE(sidebar->replaceAllButton()->isEnabled());
    sidebar->scopePicker()->setCurrentIndex(3);
    Q_EMIT sidebar->scopePicker()->activated(3);
    EXPECT_EQ(model.scope(), SearchScope::server);
    EXPECT_FALSE(sidebar->replaceAllButton()->isEnabled());

    // The folder shows only in the folder scope once one is set.
    model.setScope(SearchScope::folder);
    EXPECT_FALSE(sidebar->folderLabel()->isVisibleTo(sidebar.get()));
    model.setCustomFolder(root);
    EXPECT_TRUE(sidebar->folderLabel()->isVisibleTo(sidebar.get()));
    EXPECT_EQ(sidebar->folderLabel()->text(), root);
    EXPECT_EQ(sidebar->scopePicker()->currentIndex(), 2);
    model.setScope(SearchScope::project);
    EXPECT_FALSE(sidebar->folderLabel()->isVisibleTo(sidebar.get()));

    // Filters write the model.
    QTest::keyClicks(sidebar->includeField(), QStringLiteral("*.php"));
    EXPECT_EQ(model.include(), QStringLiteral("*.php"));
    sidebar->toggles().at(2)->click();
    EXPECT_TRUE(model.useRegex());
}

// Return searches from the query and from either name filter, with what the filters now say.
TEST_F(SearchSidebarTest, ReturnInTheQueryOrAFilterSearches)
{
    write("a.php", "foo");
    write("b.html", "foo");
    ws->setProjectFolders({root});
    show();
    QTest::keyClicks(sidebar->queryField(), QStringLiteral("foo"));
    const struct {
        const char *name;
        QLineEdit *field;
        QString text;
        std::set<QString> found;
    } cases[] = {
        {"the query", sidebar->queryField(), "foo", {"proj/a.php", "proj/b.html"}},
        {"«Incluir»", sidebar->includeField(), "*.php", {"proj/a.php"}},
        {"«Excluir»", sidebar->excludeField(), "*.php", {"proj/b.html"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        model.setInclude(QString());
        model.setExclude(FindInFiles::defaultExclude);
        c.field->setFocus();
        c.field->selectAll();
        QTest::keyClicks(c.field, c.text);
        QTest::keyClick(c.field, Qt::Key_Return);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !model.running(); }));
        EXPECT_EQ(shown(), c.found);
    }
}

TEST_F(SearchSidebarTest, TheStopButtonFollowsARunningSearch)
{
    for (int i = 0; i < 200; ++i)
        write(QStringLiteral("d%1/f.txt").arg(i), "foo");
    ws->setProjectFolders({root});
    show();
    model.setQuery(QStringLiteral("foo"));
    model.run();
    if (model.running()) {
        EXPECT_TRUE(sidebar->stopButton()->isEnabled());
        sidebar->stopButton()->click();
        EXPECT_FALSE(model.running());
    }
    EXPECT_FALSE(sidebar->stopButton()->isEnabled());
}

}
