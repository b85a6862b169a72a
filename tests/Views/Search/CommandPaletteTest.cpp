#include "Views/ViewsFixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include "Views/Search/CommandPalette.h"
#include "Views/Window/MainView.h"

namespace {

using namespace ViewsTesting;
using TestSupport::waitUntil;

class PaletteView : public ViewsFixture
{
protected:
    PaletteView()
    {
        for (const char *name : {"Alfa", "Beta", "Gamma"}) {
            const QString title = QString::fromUtf8(name);
            AppCommand c;
            c.id = "test." + title.toLower();
            c.title = title;
            c.category = "Prueba";
            c.enabled = [] { return true; };
            c.run = [this, title] { ran(title); };
            commands.push_back(c);
        }
        AppCommand folder;
        folder.id = "file.openFolder";
        folder.title = "Abrir carpeta…";
        folder.category = "Archivo";
        folder.key = "o";
        folder.mods = KeyEquivalent::command | KeyEquivalent::option;
        folder.enabled = [] { return false; };
        commands.push_back(folder);
        CommandPalette::install(services, commands);
    }

    std::unique_ptr<MainView> showView() { return showMainView(); }
    CommandPalette *openPalette(MainView &view, PaletteMode mode)
    {
        ws->setPaletteMode(mode);
        ws->setShowCommandPalette(true);
        flushEvents();
        auto *palette = qobject_cast<CommandPalette *>(view.overlay());
        EXPECT_NE(palette, nullptr);
        return palette;
    }
    // What an action saw when it ran: the panel gone, the editor's text view focused.
    void ran(const QString &title)
    {
        runs << title;
        PaneEditor *editor = ws->activeEditor();
        QWidget *overlay = view_ ? view_->overlay() : nullptr;
        sawPanelGone = !ws->showCommandPalette() && (!overlay || !overlay->isVisible());
        sawEditorFocused = editor && QApplication::focusWidget() == editor->widget()->focusProxy(); // its text view
    }
    void key(CommandPalette *palette, Qt::Key k) { QTest::keyClick(palette->field(), k); }

    std::vector<AppCommand> commands;
    MainView *view_ = nullptr;
    QStringList runs;
    bool sawPanelGone = false, sawEditorFocused = false;
};

TEST_F(PaletteView, ArrowsStayInsideTheListAndTypingResetsTheHighlight)
{
    auto view = showView();
    CommandPalette *palette = openPalette(*view, PaletteMode::commands);
    ASSERT_TRUE(palette);
    EXPECT_TRUE(palette->field()->hasFocus());
    ASSERT_EQ(palette->rows().size(), 3u);
    key(palette, Qt::Key_Up);
    EXPECT_EQ(palette->selected(), 0);
    for (int i = 0; i < 5; ++i)
        key(palette, Qt::Key_Down);
    EXPECT_EQ(palette->selected(), 2);
    key(palette, Qt::Key_Up);
    EXPECT_EQ(palette->selected(), 1);
    QTest::keyClicks(palette->field(), "a");
    EXPECT_EQ(palette->selected(), 0);

    // An empty list: Down keeps 0, Return keeps the panel open with its text.
    palette->field()->setText("zzz");
    EXPECT_TRUE(palette->rows().empty());
    key(palette, Qt::Key_Down);
    EXPECT_EQ(palette->selected(), 0);
    key(palette, Qt::Key_Return);
    flushEvents();
    EXPECT_TRUE(ws->showCommandPalette());
    EXPECT_EQ(view->overlay(), palette);
    EXPECT_EQ(palette->field()->text(), "zzz");
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(PaletteView, ARowRunsAfterThePanelIsGoneAndTheEditorHasTheKeyboard)
{
    auto view = showView();
    view_ = view.get();
    auto doc = open("a.txt", nullptr, "uno\ndos\n");
    flushEvents();
    CommandPalette *palette = openPalette(*view, PaletteMode::commands);
    ASSERT_TRUE(palette);
    key(palette, Qt::Key_Down);
    key(palette, Qt::Key_Return);
    EXPECT_TRUE(runs.isEmpty()) << "the action waits for a later turn";
    flushEvents();
    EXPECT_EQ(runs, QStringList{"Beta"});
    EXPECT_TRUE(sawPanelGone);
    EXPECT_TRUE(sawEditorFocused);
    EXPECT_EQ(view->overlay(), nullptr);
    EXPECT_EQ(doc->lastTextView(), ws->activeEditor()->textLink());

    // A click runs the row under it, not the highlighted one.
    palette = openPalette(*view, PaletteMode::commands);
    ASSERT_TRUE(palette);
    const QRect third = palette->list()->visualRect(palette->list()->model()->index(2, 0));
    QTest::mouseClick(palette->list()->viewport(), Qt::LeftButton, {}, third.center());
    flushEvents();
    EXPECT_EQ(runs, QStringList({"Beta", "Gamma"}));

    // Escape closes without running anything and gives the editor the keyboard.
    palette = openPalette(*view, PaletteMode::commands);
    ASSERT_TRUE(palette);
    key(palette, Qt::Key_Escape);
    flushEvents();
    EXPECT_FALSE(ws->showCommandPalette());
    EXPECT_EQ(view->overlay(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), ws->activeEditor()->widget()->focusProxy());
    EXPECT_EQ(runs.size(), 2);
}

TEST_F(PaletteView, GoToLineRowsMoveTheCaretIntoTheDocument)
{
    auto view = showView();
    auto doc = open("a.txt", nullptr, "uno\ndos\ntres\n");
    flushEvents();
    CommandPalette *palette = openPalette(*view, PaletteMode::files);
    ASSERT_TRUE(palette);
    palette->field()->setText(":-9223372036854775808");
    ASSERT_EQ(palette->rows().size(), 1u);
    palette->field()->setText(":3");
    key(palette, Qt::Key_Return);
    flushEvents();
    const TextRanges caret = ws->activeEditor()->selectedRanges();
    ASSERT_FALSE(caret.empty());
    EXPECT_EQ(caret.front(), TextRange(8, 0));

    palette = openPalette(*view, PaletteMode::files);
    ASSERT_TRUE(palette);
    palette->field()->setText(":-9223372036854775808");
    key(palette, Qt::Key_Return);
    flushEvents();
    EXPECT_EQ(ws->activeEditor()->selectedRanges().front(), TextRange(0, 0));
}

TEST_F(PaletteView, PlaceholdersAndEmptyTextsFollowThePanelsMode)
{
    auto view = showView();
    struct Case {
        PaletteMode mode;
        bool folder;
        QString query;
        QString placeholder;
        QString empty;
    };
    const QString openFolder = QStringLiteral("Abrí una carpeta (Ctrl+Alt+O) para buscar entre sus archivos.");
    const QString filesPrompt =
        QStringLiteral("Ir a un archivo del proyecto…  (escribí «:» para ir a una línea, «@» para símbolos)");
    const std::vector<Case> cases = {
        {PaletteMode::files, false, "zzz", filesPrompt, openFolder},
        {PaletteMode::files, false, ">zzz", filesPrompt, openFolder},
        {PaletteMode::files, true, "zzz", filesPrompt, "Sin resultados"},
        {PaletteMode::commands, false, "zzz", QStringLiteral("Escribí un comando…  (Tip: «>» no hace falta)"), "Sin resultados"},
        {PaletteMode::symbols, false, "", QStringLiteral("Ir a una función, clase o sección…"), "Sin resultados"},
    };
    for (const Case &c : cases) {
        ws->setProjectFolders(c.folder ? QStringList{dir.path()} : QStringList{});
        CommandPalette palette(*ws, c.mode, commands);
        palette.field()->setText(c.query);
        EXPECT_EQ(palette.field()->placeholderText(), c.placeholder);
        EXPECT_TRUE(palette.rows().empty()) << c.query.toStdString();
        EXPECT_FALSE(palette.emptyLabel()->isHidden());
        EXPECT_TRUE(palette.list()->isHidden());
        EXPECT_EQ(palette.emptyLabel()->text(), c.empty) << c.query.toStdString();
    }
}

TEST_F(PaletteView, ProjectFilesJoinWhenTheirListArrivesAndOldListsAreDropped)
{
    QDir(dir.path()).mkpath("proj/src");
    writeFile("proj/src/main.cpp", "int main() {}\n");
    writeFile("proj/readme.md", "hola\n");
    ws->setProjectFolders({dir.filePath("proj")});
    auto view = showView();
    open("notes.txt");
    flushEvents();

    CommandPalette *first = openPalette(*view, PaletteMode::files);
    ASSERT_TRUE(first);
    const quint64 firstOpening = first->opening();
    ASSERT_TRUE(waitUntil([&] { return first->filesLoaded(); }));
    EXPECT_EQ(first->rows().size(), 3u);
    EXPECT_EQ(first->rows().front().title, "notes.txt");

    // A list of an earlier opening reaching a new panel is left out.
    ws->setShowCommandPalette(false);
    flushEvents();
    CommandPalette *second = openPalette(*view, PaletteMode::files);
    ASSERT_TRUE(second);
    ASSERT_TRUE(waitUntil([&] { return second->filesLoaded(); }));
    second->deliverFiles(firstOpening, PaletteFiles({"/elsewhere"}, {"/elsewhere/old.txt"}));
    QStringList titles;
    for (const PaletteItem &row : second->rows())
        titles << row.title;
    EXPECT_EQ(titles.size(), 3) << titles.join(", ").toStdString();
    EXPECT_FALSE(titles.contains("old.txt"));

    // Closing while a list is loading leaves nothing behind.
    ws->setShowCommandPalette(false);
    flushEvents();
    ASSERT_TRUE(openPalette(*view, PaletteMode::files));
    ws->setShowCommandPalette(false);
    flushEvents();
    TestSupport::settle(50);
}

// The open documents' rows are read once for an opening and read again whenever the workspace
// says they changed: a document opened, closed or renamed while the panel shows is seen at once.
TEST_F(PaletteView, OpenDocumentRowsFollowTheWorkspaceWhileThePanelShows)
{
    auto view = showView();
    open("uno.txt");
    auto dos = open("dos.txt");
    flushEvents();
    QPointer<CommandPalette> palette = openPalette(*view, PaletteMode::files);
    ASSERT_TRUE(palette);
    const auto titles = [&] {
        if (!palette)
            return std::string("<closed>");
        QStringList list;
        for (const PaletteItem &row : palette->rows())
            list << row.title;
        list.sort();
        return list.join(",").toStdString();
    };
    EXPECT_EQ(titles(), "dos.txt,uno.txt");

    struct Step {
        const char *what;
        std::function<void()> act;
        const char *rows;
    };
    std::shared_ptr<EditorDocument> tres;
    const std::vector<Step> steps = {
        // Opened behind the panel: one brought to the front takes the keyboard, which closes it.
        {"opened", [&] { tres = document("tres.txt"); ws->add(tres, nullptr, false); }, "dos.txt,tres.txt,uno.txt"},
        {"renamed", [&] { dos->setOrigin(DocOrigin::local(dir.filePath("cuatro.txt"))); }, "cuatro.txt,tres.txt,uno.txt"},
        // Closing a tab gives the keyboard to the editor, which closes the panel; the next one
        // shows the document gone.
        {"closed", [&] { ws->close(tres, nullptr, true); }, "<closed>"},
        {"opened again", [&] { palette = openPalette(*view, PaletteMode::files); }, "cuatro.txt,uno.txt"},
        {"typed", [&] { palette->field()->setText("cua"); }, "cuatro.txt"},
        {"commands", [&] { palette->field()->setText(">Alfa"); }, "Alfa"},
        {"back to files", [&] { palette->field()->setText(""); }, "cuatro.txt,uno.txt"},
    };
    for (const Step &step : steps) {
        step.act();
        flushEvents();
        EXPECT_EQ(titles(), step.rows) << step.what;
    }
}

// The symbols are read on a worker: the panel opens at once and fills when they arrive, shares
// the document's read with the function list, keeps the list for the document, and never shows
// a list read from an older text.
TEST_F(PaletteView, SymbolsArriveFromAWorkerForTheCurrentTextOnly)
{
    auto view = showView();
    auto doc = std::make_shared<EditorDocument>(QStringLiteral("function uno() {}\nfunction dos() {}\n"),
                                                DocOrigin::local(dir.filePath("app.js")), Languages::javascript(),
                                                std::nullopt, std::nullopt, [](std::function<void()>) {});
    ws->add(doc, nullptr, true);
    flushEvents();
    const auto titles = [](const CommandPalette &palette) {
        QStringList out;
        for (const PaletteItem &row : palette.rows())
            out << row.title + "@" + row.id;
        return out;
    };

    int reads = 0;
    QObject::connect(doc.get(), &EditorDocument::symbolsRead, [&] { ++reads; });

    CommandPalette *palette = openPalette(*view, PaletteMode::symbols);
    ASSERT_TRUE(palette);
    doc->readSymbols(); // as the function list asks for the same text
    ASSERT_TRUE(waitUntil([&] { return palette->symbols() != nullptr; }));
    EXPECT_EQ(reads, 1) << "one read for both";
    EXPECT_EQ(titles(*palette), QStringList({"uno@sym-9", "dos@sym-27"}));
    EXPECT_EQ(doc->currentSymbols(), palette->symbols()->list());
    QTest::keyClicks(palette->field(), "do");
    EXPECT_EQ(titles(*palette), QStringList({"dos@sym-27"}));
    ws->setShowCommandPalette(false);
    flushEvents();

    // The text changed under the list shown: the next keystroke shows nothing of the old list
    // (its offsets no longer hold) until the new text's list arrives.
    palette = openPalette(*view, PaletteMode::symbols);
    ASSERT_TRUE(palette);
    ASSERT_TRUE(waitUntil([&] { return titles(*palette).size() == 2; }));
    doc->storage().replace(TextRange(0, 0), QStringLiteral("function cero() {}\n"));
    QTest::keyClicks(palette->field(), "o");
    EXPECT_TRUE(palette->rows().empty());
    ASSERT_TRUE(waitUntil([&] { return titles(*palette).size() == 3; }));
    QStringList shown = titles(*palette);
    shown.sort();
    EXPECT_EQ(shown, QStringList({"cero@sym-9", "dos@sym-46", "uno@sym-28"}));
    EXPECT_EQ(doc->currentSymbols(), palette->symbols()->list());
    ws->setShowCommandPalette(false);
    flushEvents();
    TestSupport::settle(50);
}

// A long list is filtered on a worker: the rows shown stay until the newest filter's arrive,
// Return pressed meanwhile runs that filter's first row, and Escape runs nothing.
TEST_F(PaletteView, ALongSymbolListIsFilteredOnAWorkerAndReturnWaitsForItsRows)
{
    const size_t kept = CommandPalette::symbolsOnWorker;
    CommandPalette::symbolsOnWorker = 0;
    auto view = showView();
    const QString text = QStringLiteral("function uno() {}\nfunction dos() {}\nfunction tres() {}\n");
    auto doc = std::make_shared<EditorDocument>(text, DocOrigin::local(dir.filePath("app.js")), Languages::javascript(),
                                                std::nullopt, std::nullopt, [](std::function<void()>) {});
    ws->add(doc, nullptr, true);
    flushEvents();
    const auto titles = [](const CommandPalette &palette) {
        QStringList out;
        for (const PaletteItem &row : palette.rows())
            out << row.title;
        return out;
    };

    CommandPalette *palette = openPalette(*view, PaletteMode::symbols);
    ASSERT_TRUE(palette);
    ASSERT_TRUE(waitUntil([&] { return titles(*palette).size() == 3 && !palette->filtering(); }));
    QTest::keyClicks(palette->field(), "d");
    EXPECT_TRUE(palette->filtering());
    EXPECT_EQ(titles(*palette).size(), 3) << "the rows shown stay meanwhile";
    QTest::keyClicks(palette->field(), "os");
    ASSERT_TRUE(waitUntil([&] { return !palette->filtering(); }));
    EXPECT_EQ(titles(*palette), QStringList({"dos"}));

    // Return before the rows of "tres" show runs the row of "tres" once they do.
    palette->field()->clear();
    ASSERT_TRUE(waitUntil([&] { return !palette->filtering(); }));
    QTest::keyClicks(palette->field(), "tres");
    key(palette, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !ws->showCommandPalette(); }));
    flushEvents();
    PaneEditor *editor = ws->activeEditor();
    ASSERT_TRUE(editor && !editor->selectedRanges().empty());
    EXPECT_EQ(editor->selectedRanges().front().location, text.indexOf("tres"));

    // Escape while filtering: the rows that arrive run nothing.
    editor->textLink()->setSelectedRange(TextRange(0, 0));
    palette = openPalette(*view, PaletteMode::symbols);
    ASSERT_TRUE(palette);
    ASSERT_TRUE(waitUntil([&] { return titles(*palette).size() == 3 && !palette->filtering(); }));
    QTest::keyClicks(palette->field(), "uno");
    key(palette, Qt::Key_Return);
    key(palette, Qt::Key_Escape);
    TestSupport::settle(100);
    EXPECT_EQ(editor->selectedRanges().front(), TextRange(0, 0));
    CommandPalette::symbolsOnWorker = kept;
    TestSupport::settle(50);
}

// With two panes, a symbol row opened from the left pane moves the left editor's caret and
// gives it the keyboard back, whichever widget the focus met as the panel went.
TEST_F(PaletteView, ASymbolRowActsOnTheEditorThePanelWasOpenedFrom)
{
    auto view = showView();
    const QString text = QStringLiteral("function uno() {}\nfunction dos() {}\n");
    auto left = std::make_shared<EditorDocument>(text, DocOrigin::local(dir.filePath("app.js")), Languages::javascript(),
                                                 std::nullopt, std::nullopt, [](std::function<void()>) {});
    ws->add(left, nullptr, true);
    Pane *leftPane = ws->panes()[0].get();
    auto right = open("other.js", ws->otherPane(true), "var x = 1;\n");
    flushEvents();
    ws->activate(left, leftPane);
    flushEvents();
    ASSERT_EQ(ws->activePaneID(), leftPane->id());
    PaneEditor *leftEditor = ws->cachedEditor(left->id(), leftPane->id());
    PaneEditor *rightEditor = ws->cachedEditor(right->id(), ws->panes()[1]->id());
    ASSERT_TRUE(leftEditor && rightEditor);
    ASSERT_EQ(QApplication::focusWidget(), leftEditor->widget()->focusProxy());

    CommandPalette *palette = openPalette(*view, PaletteMode::symbols);
    ASSERT_TRUE(palette);
    ASSERT_TRUE(waitUntil([&] { return palette->rows().size() == 2; }));
    QTest::keyClicks(palette->field(), "dos");
    ASSERT_EQ(palette->rows().size(), 1u);
    key(palette, Qt::Key_Return);
    flushEvents();

    EXPECT_EQ(ws->activePaneID(), leftPane->id());
    EXPECT_EQ(ws->activeEditor(), leftEditor);
    EXPECT_EQ(QApplication::focusWidget(), leftEditor->widget()->focusProxy());
    const qint64 dos = text.indexOf("dos");
    ASSERT_FALSE(leftEditor->selectedRanges().empty());
    EXPECT_EQ(leftEditor->selectedRanges().front().location, dos);
    EXPECT_EQ(rightEditor->selectedRanges().front(), TextRange(0, 0));

    // A typed key replaces the selected name in the left document; the right one stays.
    QTest::keyClick(view->windowHandle(), Qt::Key_X);
    flushEvents();
    EXPECT_EQ(left->storage().string(), QString(text).replace("dos", "x"));
    EXPECT_EQ(right->storage().string(), QStringLiteral("var x = 1;\n"));
    TestSupport::settle(50);
}

}
