#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QListView>
#include <QScrollBar>

#include "Views/SidebarFixture.h"
#include "Views/Shared/SidebarHeader.h"
#include "Views/Sidebar/SidebarView.h"
#include "Text/TextSnapshot.h"
#include "Views/Sidebar/SymbolList.h"
#include "Views/Sidebar/SymbolsSidebar.h"

namespace {

using namespace SidebarTesting;

class SymbolsSidebarTest : public SidebarFixture
{
protected:
    // A JavaScript document whose functions start on lines 1, 4 and 8 (0-based).
    std::shared_ptr<EditorDocument> openScript()
    {
        const QString text = "// top\n"
                             "function getUser() {\n"
                             "  return 1;\n"
                             "}\n"
                             "function saveUser() {\n"
                             "}\n"
                             "\n"
                             "\n"
                             "function GETALL() {}\n";
        auto doc = makeDocument(DocOrigin::local(path("a.js")), text, Languages::javascript());
        ws->add(doc, nullptr, true);
        return doc;
    }
    void caretOnLine(const std::shared_ptr<EditorDocument> &doc, qint64 line)
    {
        QuietEditor *editor = editorOf(doc);
        editor->caret = doc->lines().start(line);
        ws->selectionDidChange(*editor);
    }
    QStringList names(const SymbolsSidebar &s) const
    {
        QStringList list;
        for (int row = 0; row < s.model()->count(); ++row)
            list << s.model()->symbols()->name(s.model()->symbol(row));
        return list;
    }
    // The document's symbols read (on a worker) and shown.
    void read(const std::shared_ptr<EditorDocument> &doc)
    {
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->isReadingSymbols(); }));
        flushEvents();
    }
};

TEST_F(SymbolsSidebarTest, MessagesForNoDocumentNoPatternsAndNoMatch)
{
    SymbolsSidebar sidebar(*ws);
    EXPECT_EQ(sidebar.header()->titleLabel()->text(), "LISTA DE FUNCIONES");
    EXPECT_EQ(sidebar.filterField()->placeholderText(), "Filtrar");
    EXPECT_EQ(sidebar.message(), "Abrí un archivo.");

    auto plain = makeDocument(DocOrigin::local(path("notes.txt")), "function x() {}\n");
    ws->add(plain, nullptr, true);
    EXPECT_EQ(sidebar.message(), QString("Sin lista de funciones para %1.").arg(Languages::plain().displayName()));

    auto empty = makeDocument(DocOrigin::local(path("b.js")), "var x;\n", Languages::javascript());
    ws->add(empty, nullptr, true);
    read(empty);
    if (empty->symbols().empty()) {
        EXPECT_EQ(sidebar.message(), "No se encontraron funciones.");
    }
    read(openScript());
    EXPECT_EQ(sidebar.message(), "");
    sidebar.filterField()->setText("nothing like it");
    EXPECT_EQ(sidebar.message(), "No se encontraron funciones.");
}

TEST_F(SymbolsSidebarTest, FilterIgnoresCaseAndTheMarkFollowsTheCaret)
{
    const auto doc = openScript();
    SymbolsSidebar sidebar(*ws);
    read(doc);
    EXPECT_EQ(names(sidebar), QStringList({"getUser", "saveUser", "GETALL"}));
    sidebar.filterField()->setText("GET");
    EXPECT_EQ(names(sidebar), QStringList({"getUser", "GETALL"}));
    sidebar.filterField()->clear();

    const struct {
        qint64 line;
        std::optional<int> row;
    } cases[] = {
        {0, std::nullopt}, // above the first symbol
        {1, 0},            // on a symbol's line
        {2, 0},            // between two symbols: the earlier one
        {4, 1},
        {7, 1},
        {8, 2},
    };
    const int readsBefore = sidebar.reads();
    for (const auto &c : cases) {
        caretOnLine(doc, c.line);
        EXPECT_EQ(sidebar.model()->currentRow(), c.row) << c.line;
    }
    EXPECT_EQ(sidebar.reads(), readsBefore) << "caret moves never read the symbols again";

    // With a filter, the last shown symbol at or above the caret.
    sidebar.filterField()->setText("user");
    caretOnLine(doc, 8);
    EXPECT_EQ(sidebar.model()->currentRow(), 1);

    EXPECT_EQ(SymbolListModel().rowForLine(3), std::nullopt);
    EXPECT_EQ(SymbolRowDelegate::indentWidth(20), 48);
    EXPECT_EQ(SymbolRowDelegate::indentWidth(4), 12);
    sidebar.resize(260, 300);
    sidebar.grab();
}

// A long list is filtered in parts at once: the rows are those of one walk over it, in list
// order across the parts' ends, case ignored beyond ASCII.
TEST(SymbolListModelTest, ALongListFilteredInPartsKeepsTheRowsOfOneWalk)
{
    const size_t n = size_t(2 * DocSymbols::walkPart + 1000);
    QString text;
    std::vector<DocSymbol> entries;
    QStringList names;
    for (size_t i = 0; i < n; ++i) {
        const QString name = i % 5000 == 7 ? QStringLiteral("Ñandú%1").arg(i) : QStringLiteral("f%1_%2").arg(i % 997).arg(i % 13);
        DocSymbol symbol;
        symbol.location = symbol.nameStart = text.size();
        symbol.line = qint64(i);
        symbol.nameLength = std::uint32_t(name.size());
        entries.push_back(symbol);
        names << name;
        text += name + u'\n';
    }
    const auto list = std::make_shared<const DocSymbols>(TextSnapshot(text), entries);
    SymbolListModel model;
    for (const QString filter : {"f12_", "_1", "ñANDÚ", "zz"}) {
        SCOPED_TRACE(filter.toStdString());
        model.setSymbols(list, filter, 0);
        std::vector<qint64> expected, shown;
        for (size_t i = 0; i < n; ++i)
            if (names[qsizetype(i)].contains(filter, Qt::CaseInsensitive))
                expected.push_back(entries[i].location);
        for (int row = 0; row < model.count(); ++row)
            shown.push_back(model.symbol(row).location);
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(SymbolsSidebarTest, ClickRevealsTheSymbolInTheEditor)
{
    const auto doc = openScript();
    SymbolsSidebar sidebar(*ws);
    read(doc);
    sidebar.resize(260, 300);
    sidebar.show();
    flushEvents();
    QListView *list = sidebar.list();
    const QRect second = list->visualRect(sidebar.model()->index(1));
    click(list->viewport(), QPoint(list->viewport()->width() - 3, second.center().y()));
    QuietEditor *editor = editorOf(doc);
    ASSERT_EQ(editor->wentTo.size(), 1u) << "the whole row takes the click";
    EXPECT_EQ(editor->wentTo[0], std::make_pair(qint64(4), qint64(9))); // "saveUser" after "function "
}

TEST_F(SymbolsSidebarTest, EditsReadAgainAfterAPauseAndRefreshScrollsToTheTop)
{
    const auto doc = openScript();
    SymbolsSidebar sidebar(*ws);
    read(doc);
    const int reads = sidebar.reads();
    doc->storage().replace(TextRange(doc->storage().length(), 0), "function added() {}\n");
    doc->storage().replace(TextRange(doc->storage().length(), 0), "function more() {}\n");
    EXPECT_EQ(sidebar.reads(), reads) << "not on every keystroke";
    ASSERT_TRUE(sidebar.hasPendingReread());
    sidebar.firePendingReread();
    EXPECT_EQ(sidebar.reads(), reads + 1);
    read(doc);
    EXPECT_EQ(names(sidebar), QStringList({"getUser", "saveUser", "GETALL", "added", "more"}));

    for (int i = 0; i < 80; ++i)
        doc->storage().replace(TextRange(doc->storage().length(), 0), QString("function f%1() {}\n").arg(i));
    sidebar.firePendingReread();
    read(doc);
    sidebar.resize(260, 200);
    sidebar.show();
    flushEvents();
    sidebar.list()->verticalScrollBar()->setValue(300);
    sidebar.header()->buttons().first()->click();
    EXPECT_EQ(sidebar.list()->verticalScrollBar()->value(), 0);
}

// Symbols are read on a worker, never on the main thread: meanwhile the list shows what it
// showed (nothing of another document), and a list of an older text or of another language
// arriving late never replaces the one shown.
TEST_F(SymbolsSidebarTest, ReadsOnAWorkerAndShowsOnlyNewerLists)
{
    const auto doc = openScript();
    SymbolsSidebar sidebar(*ws);
    read(doc);
    const QStringList three{"getUser", "saveUser", "GETALL"};
    ASSERT_EQ(names(sidebar), three);

    doc->storage().replace(TextRange(doc->storage().length(), 0), "function added() {}\n");
    sidebar.firePendingReread();
    EXPECT_TRUE(doc->isReadingSymbols());
    EXPECT_EQ(doc->currentSymbols(), nullptr) << "nothing read on the main thread";
    EXPECT_EQ(names(sidebar), three);
    caretOnLine(doc, 4);
    EXPECT_EQ(sidebar.model()->currentRow(), 1) << "the caret's symbol is found in the list shown";
    read(doc);
    const QStringList four{"getUser", "saveUser", "GETALL", "added"};
    EXPECT_EQ(names(sidebar), four);

    const auto none = std::make_shared<const DocSymbols>();
    Q_EMIT doc->symbolsRead(none, doc->editVersion() - 1, &doc->language());
    EXPECT_EQ(names(sidebar), four) << "an older text's list";
    Q_EMIT doc->symbolsRead(none, doc->editVersion() + 1, &Languages::plain());
    EXPECT_EQ(names(sidebar), four) << "another language's list";

    auto other = makeDocument(DocOrigin::local(path("b.js")), "function z() {}\n", Languages::javascript());
    ws->add(other, nullptr, true);
    EXPECT_EQ(sidebar.model()->count(), 0);
    EXPECT_EQ(sidebar.message(), "");
    read(other);
    EXPECT_EQ(names(sidebar), QStringList({"z"}));
}

TEST_F(SymbolsSidebarTest, TheFilterStartsEmptyEachTimeThePanelIsShown)
{
    openScript();
    {
        SidebarView view(*ws, services, SidebarMode::symbols);
        auto *sidebar = qobject_cast<SymbolsSidebar *>(view.panel());
        ASSERT_TRUE(sidebar);
        sidebar->filterField()->setText("save");
    }
    SidebarView again(*ws, services, SidebarMode::symbols);
    EXPECT_EQ(qobject_cast<SymbolsSidebar *>(again.panel())->filterField()->text(), "");
}

}
