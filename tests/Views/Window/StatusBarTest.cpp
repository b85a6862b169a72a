/*
 * Checks the status bar in two layers: the functions that turn values into its texts, and the bar
 * itself, built over a workspace with a fake Git model. The bar tests change a document, a
 * preference or the fake and then read the labels and menus. Some changes show at once, while
 * others, such as a new active document or a chosen branch, need the event queue to run first, so
 * the places where events are flushed are part of what is tested. Menus are read as freshly built
 * ones and their entries triggered by title.
 */
#include "Views/ViewsFixture.h"

#include <QApplication>
#include <QCollator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTest>
#include <QWidgetAction>

#include "Editor/CodeTextView.h"
#include "Editor/EditorView.h"
#include "Platform/NotificationCenter.h"
#include "Views/Shared/BranchList.h"
#include "Views/Shared/BusySpinner.h"
#include "Views/Shared/ElidedLabel.h"
#include "Views/Window/StatusBar.h"
#include "Views/Window/StatusButton.h"
#include "Views/Window/StatusText.h"
#include "Views/Shared/ViewStyle.h"
#include "support/TestEnvironment.h"

namespace {

using namespace ViewsTesting;

TEST(StatusText, CaretSummary)
{
    // The cursor's values are line, column, selected characters, selected lines and number of
    // carets. The line count of a selection appears from two lines on, and the caret count from
    // two carets on; a single one of either is left out.
    const struct {
        CursorInfo cursor;
        const char *text;
    } cases[] = {
        {{12, 5, 0, 0, 1}, "Lín 12, Col 5"},
        {{12, 5, 40, 1, 1}, "Lín 12, Col 5 (40 sel.)"},
        {{12, 5, 40, 3, 1}, "Lín 12, Col 5 (40 sel., 3 lín.)"},
        {{12, 5, 0, 0, 2}, "Lín 12, Col 5 · 2 cursores"},
        {{1, 1, 7, 2, 3}, "Lín 1, Col 1 (7 sel., 2 lín.) · 3 cursores"},
        {{1234567, 1, 0, 0, 1}, "Lín 1234567, Col 1"},
        {{1, 0, 0, 0, 1}, "Lín 1, Col …"}, // still counted along a line of megabytes
    };
    // The expected texts hold accents, dots and an ellipsis, so they are read as UTF-8 before
    // comparing.
    for (const auto &c : cases)
        EXPECT_EQ(StatusText::caret(c.cursor), QString::fromUtf8(c.text));
}

TEST(StatusText, LabelsOfValues)
{
    EXPECT_EQ(StatusText::encodingLabel(QStringLiteral("Windows-1252 (Europa occidental)")), QStringLiteral("Windows-1252"));
    EXPECT_EQ(StatusText::encodingLabel(QStringLiteral("UTF-8 con BOM")), QStringLiteral("UTF-8 con BOM"));
    // The label is cut at the first opening parenthesis, along with the space before it, so a name
    // with two groups loses both. A name without parentheses passes unchanged.
    EXPECT_EQ(StatusText::encodingLabel(QStringLiteral("A (b) (c)")), QStringLiteral("A"));

    EXPECT_EQ(StatusText::server(QUrl(QStringLiteral("http://127.0.0.1:8080/"))), QStringLiteral("127.0.0.1:8080"));
    // An address without a port gets 80 written out, so the label has the same host:port form
    // either way. An address without a host, like the file one below, falls back to a fixed word.
    EXPECT_EQ(StatusText::server(QUrl(QStringLiteral("http://127.0.0.1/"))), QStringLiteral("127.0.0.1:80"));
    EXPECT_EQ(StatusText::server(QUrl(QStringLiteral("file:///tmp/x"))), QStringLiteral("PHP"));

    // Each arrow appears only with a count above zero, so a branch level with its remote shows its
    // bare name.
    const struct {
        int ahead, behind;
        const char *text;
    } branches[] = {{0, 0, "main"}, {2, 0, "main ↑2"}, {0, 1, "main ↓1"}, {2, 1, "main ↑2 ↓1"}};
    for (const auto &b : branches)
        EXPECT_EQ(StatusText::branch(QStringLiteral("main"), b.ahead, b.behind), QString::fromUtf8(b.text));

    // Sizes are cut to whole points, not rounded: 13.5 gives 13 and 8.99 gives 8.
    const std::pair<double, const char *> sizes[] = {{13.0, "13 pt"}, {13.5, "13 pt"}, {8.99, "8 pt"}, {40, "40 pt"}};
    for (const auto &[size, text] : sizes)
        EXPECT_EQ(StatusText::fontSize(size), QString::fromUtf8(text));

    EXPECT_EQ(StatusText::indentation(true, 4), QStringLiteral("Tabulaciones"));
    EXPECT_EQ(StatusText::indentation(false, 2), QStringLiteral("Espacios: 2"));
    // This mark, two spaces and a tick, is part of the entry's text. The menu tests below filter
    // by it and must include it when choosing the current entry.
    EXPECT_EQ(StatusText::entry(QStringLiteral("LF"), true), QStringLiteral("LF  ✓"));
}

TEST(StatusText, NamesOrderIgnoresCaseAndKeepsTies)
{
    const QStringList names{QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("alpha"), QStringLiteral("Gamma"),
                            QStringLiteral("delta")};
    // The result holds positions in the input, not names: Alpha (1), alpha (2), beta (0), delta
    // (4), Gamma (3). Alpha and alpha compare equal without case, so they keep the order they came
    // in.
    EXPECT_EQ(StatusText::nameOrder(names), (std::vector<int>{1, 2, 0, 4, 3}));

    const auto languages = StatusText::languagesByName();
    EXPECT_EQ(languages.size(), Languages::all().size());
    // The order is checked with a collator set up here rather than with the function's own
    // comparison. Equal neighbours are allowed, as the comparison accepts 0.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (size_t i = 1; i < languages.size(); ++i)
        EXPECT_LE(collator.compare(languages[i - 1]->displayName(), languages[i]->displayName()), 0);
}

// A Git model that answers what the test sets and records the actions asked of it.
class FakeGit : public GitStatusSource
{
public:
    QString branch() const override { return branchName; }
    int ahead() const override { return up; }
    int behind() const override { return down; }
    QStringList branches() const override { return names; }
    // The action is recorded and nothing else happens: branchName stays as the test set it, so a
    // checkout does not alter the bar.
    void checkout(const QString &name) override { actions << QStringLiteral("checkout ") + name; }
    void createBranch() override { actions << QStringLiteral("create"); }

    // Plain fields announce nothing when they change. A test sets them first and then emits
    // branchChanged, which is when the bar reads them again.
    QString branchName;
    int up = 0, down = 0;
    QStringList names;
    // The order of the requests is kept, so a test can check which action ran first as well as
    // which ones ran.
    QStringList actions;
};

class StatusBarTest : public ViewsFixture
{
protected:
    void SetUp() override
    {
        // The fake is put into the services before the bar is built, so the bar finds its Git
        // model from the start.
        services.git = &git;
        // A plain widget fills the place of the go-to-line field; the tests look at whether the
        // field is asked for, not at what it contains.
        services.makeGoToLine = [](Workspace &) { return new QWidget; };
        bar = std::make_unique<StatusBar>(*ws, services, prefs, macros);
        bar->resize(1200, 24);
        bar->show();
        flushEvents();
    }
    // The bar goes first, while the workspace, services, preferences and macros it was built from
    // still exist.
    void TearDown() override { bar.reset(); }

    // Separators are left out, but an entry that holds a widget stays in the list with its text,
    // which is empty for the branch list. That is the "" the branch tests expect before "Nueva
    // rama…".
    QStringList entries(StatusButton *button)
    {
        QStringList titles;
        for (QAction *a : button->builtMenu()->actions())
            if (!a->isSeparator())
                titles << a->text();
        return titles;
    }
    // The title must match the whole text, including the tick of the current entry, and the first
    // match is taken.
    void choose(StatusButton *button, const QString &title)
    {
        for (QAction *a : button->builtMenu()->actions())
            if (a->text() == title) {
                // Returning at once stops the walk over the menu's actions after the trigger and
                // skips the failure below.
                a->trigger();
                return;
            }
        // This marks the test as failed but lets it go on, so later checks may fail as a
        // consequence; the first message is the one to read.
        ADD_FAILURE() << "no entry " << title.toStdString();
    }

    // The branch menu's list, as opening the menu builds it.
    BranchList *branchList()
    {
        // The list is the default widget of a QWidgetAction, so it is reached through the action
        // and not by its title. Without such an entry the result is null, and callers check for
        // that before using it.
        for (QAction *a : bar->branchMenu()->builtMenu()->actions())
            if (auto *entry = qobject_cast<QWidgetAction *>(a))
                return qobject_cast<BranchList *>(entry->defaultWidget());
        return nullptr;
    }

    // Members are destroyed in reverse order, so the fake declared before the bar also outlives
    // it.
    FakeGit git;
    std::unique_ptr<StatusBar> bar;
};

TEST_F(StatusBarTest, WithoutADocumentOnlyTheNameAndTheFontSizeShow)
{
    EXPECT_TRUE(bar->appNameLabel()->isVisible());
    EXPECT_EQ(bar->appNameLabel()->text(), QStringLiteral("ZudeZAR"));
    // The right part does not exist without a document, so it is null rather than hidden. Tests
    // that use it open a document and flush first.
    EXPECT_EQ(bar->right(), nullptr);
    EXPECT_EQ(bar->fontSizeLabel()->text(), QStringLiteral("13 pt"));
    EXPECT_FALSE(bar->branchMenu()->isVisible()) << "no repository";
    EXPECT_FALSE(bar->serverButton()->isVisible());
    EXPECT_FALSE(bar->macroIndicator()->isVisible());
    // Font size and recording state reach the bar without flushing events. 13.5 is stored but the
    // label still says 13, as the text is cut to whole points.
    prefs.set_fontSize(13.5);
    EXPECT_EQ(bar->fontSizeLabel()->text(), QStringLiteral("13 pt"));
    prefs.set_fontSize(21);
    EXPECT_EQ(bar->fontSizeLabel()->text(), QStringLiteral("21 pt"));
    macros.setIsRecording(true);
    EXPECT_TRUE(bar->macroIndicator()->isVisible());
    macros.setIsRecording(false);
    EXPECT_FALSE(bar->macroIndicator()->isVisible());
}

TEST_F(StatusBarTest, FollowsTheActiveDocument)
{
    // Two line breaks with text after the last one make three lines, the count expected below.
    auto doc = open(QStringLiteral("a.txt"), nullptr, QStringLiteral("uno\ndos\ntres"));
    flushEvents();
    ASSERT_NE(bar->right(), nullptr);
    EXPECT_FALSE(bar->appNameLabel()->isVisible());
    EXPECT_EQ(bar->left()->pathLabel()->text(), doc->pathDescription());
    EXPECT_EQ(bar->left()->symbol(), QStringLiteral("doc"));
    EXPECT_EQ(bar->right()->caretButton()->label(), QStringLiteral("Lín 1, Col 1"));
    EXPECT_EQ(bar->right()->lineCountLabel()->text(), QStringLiteral("3 líneas"));
    EXPECT_EQ(bar->right()->indentationMenu()->label(), QStringLiteral("Espacios: 4"));
    EXPECT_EQ(bar->right()->encodingMenu()->label(), QStringLiteral("UTF-8"));
    EXPECT_EQ(bar->right()->lineEndingMenu()->label(), QStringLiteral("LF"));
    EXPECT_EQ(bar->right()->languageMenu()->label(), Languages::plain().displayName());

    // The status line takes the path's place while it is set, with a spinner while busy.
    doc->setStatus(QStringLiteral("Subiendo…"));
    // The status changes below are checked without flushing: the left part follows the document's
    // setters directly.
    doc->setStatusBusy(true);
    EXPECT_TRUE(bar->left()->statusLabel()->isVisible());
    EXPECT_TRUE(bar->left()->spinner()->isVisible());
    EXPECT_FALSE(bar->left()->pathLabel()->isVisible());
    // Being busy is not enough for the stop button; it appears once the document also has
    // something to run for it.
    EXPECT_FALSE(bar->left()->stopButton()->isVisible());
    // A job that can be stopped offers its stop beside the spinner; the button runs it.
    int stops = 0;
    doc->setStatusStop([&] { ++stops; });
    EXPECT_TRUE(bar->left()->stopButton()->isVisible());
    bar->left()->stopButton()->click();
    EXPECT_EQ(stops, 1);
    // Using the button hides it although the document is still busy, so the same stop cannot be
    // clicked a second time.
    EXPECT_FALSE(bar->left()->stopButton()->isVisible());
    doc->setStatusBusy(false);
    doc->setStatusIsError(true);
    EXPECT_FALSE(bar->left()->spinner()->isVisible());
    // The colour is asked from the bar's own palette, because the named red may depend on it.
    // rgb() compares the colours without their transparency.
    EXPECT_EQ(bar->left()->statusLabel()->palette().color(QPalette::WindowText).rgb(),
              ViewStyle::named(ViewStyle::Named::red, bar->palette()).rgb());
    // Clearing the status, and not merely ending the busy state, is what brings the path back.
    doc->setStatus(std::nullopt);
    EXPECT_TRUE(bar->left()->pathLabel()->isVisible());

    // A remote document shows the network symbol.
    auto remote = std::make_shared<EditorDocument>(QString(), DocOrigin::remote({QUuid::createUuid(), QStringLiteral("/www/i.php")}),
                                                   Languages::plain(), std::nullopt, std::nullopt, [](std::function<void()>) {});
    ws->add(remote);
    flushEvents();
    // Adding the document also made it the active one, so after the flush the bar describes it and
    // no longer the local file.
    EXPECT_EQ(bar->left()->symbol(), QStringLiteral("network"));
    EXPECT_EQ(bar->left()->pathLabel()->text(), QStringLiteral("remoto:/www/i.php"));

    // An empty document has one line.
    ws->newDocument();
    flushEvents();
    EXPECT_EQ(bar->right()->lineCountLabel()->text(), QStringLiteral("1 líneas"));
    // With the last document gone the bar returns to its first state: the right part is removed
    // and the program's name comes back.
    ws->closeAll();
    flushEvents();
    EXPECT_EQ(bar->right(), nullptr);
    EXPECT_TRUE(bar->appNameLabel()->isVisible());
}

TEST_F(StatusBarTest, CaretMovesTouchOnlyTheCaretSummary)
{
    // Offset 1 is the tab. The final line break opens an empty third line, so this text counts as
    // three lines before the edit at the end.
    auto doc = open(QStringLiteral("a.txt"), nullptr, QStringLiteral("a\tb\nsegunda línea\n"));
    flushEvents();
    auto *right = bar->right();
    ASSERT_NE(right, nullptr);
    auto *host = dynamic_cast<EditorView *>(ws->activeEditor()->widget());
    ASSERT_NE(host, nullptr);
    CodeTextView *editor = host->textView();
    editor->setSelectedRange(TextRange(2, 0));
    // Offset 2 lies behind the tab. The column is the visual one: "a" fills column 1 and the tab
    // reaches to the next stop of 4, so "b" stands at column 5.
    EXPECT_EQ(right->caretButton()->label(), QStringLiteral("Lín 1, Col 5"));
    editor->setSelectedRange(TextRange(1, 8));
    // The eight characters are the tab, "b", the line break and "segun", which end on the second
    // line. The position shown is the start of the selection, right after "a", at column 2.
    EXPECT_EQ(right->caretButton()->label(), QStringLiteral("Lín 1, Col 2 (8 sel., 2 lín.)"));
    // Filling the language menu means one entry per language, work that would be wasted on each
    // caret move. The menu must still be empty here, so nothing before this line may open or build
    // it.
    EXPECT_TRUE(right->languageMenu()->findChild<QMenu *>()->actions().isEmpty()) << "no menu is built by caret moves";

    // A click asks for the go-to-line field.
    right->caretButton()->click();
    EXPECT_TRUE(ws->showGoToLine());

    // Edits change the line count.
    editor->setSelectedRange(TextRange(0, 0));
    editor->insertText(QStringLiteral("nueva\n"));
    // One line break was inserted into the three lines. The count follows the edit without
    // flushing events.
    EXPECT_EQ(right->lineCountLabel()->text(), QStringLiteral("4 líneas"));
}

TEST_F(StatusBarTest, TheCaretSummaryFollowsUndoAndRedo)
{
    // The text has 3 + 1 + 3 + 1 + 4 = 12 characters, line breaks included, which is the size of
    // the full selection in the steps.
    open(QStringLiteral("a.txt"), nullptr, QStringLiteral("uno\ndos\ntres"));
    flushEvents();
    auto *host = dynamic_cast<EditorView *>(ws->activeEditor()->widget());
    ASSERT_NE(host, nullptr);
    CodeTextView *editor = host->textView();
    const struct {
        const char *command;
        const char *caret;
    } steps[] = {
        {"selectAll:", "Lín 1, Col 1 (12 sel., 3 lín.)"},
        {"deleteBackward:", "Lín 1, Col 1"},
        {"undo:", "Lín 1, Col 1 (12 sel., 3 lín.)"},
        {"redo:", "Lín 1, Col 1"},
        {"undo:", "Lín 1, Col 1 (12 sel., 3 lín.)"},
        {"moveToEndOfDocument:", "Lín 3, Col 5"},
        {"insertNewline:", "Lín 4, Col 1"},
        {"undo:", "Lín 3, Col 5"},
        {"redo:", "Lín 4, Col 1"},
    };
    for (const auto &step : steps) {
        editor->doCommand(QString::fromLatin1(step.command));
        // The label is read right after the command with no flush between, so an update that came
        // a turn late would fail here.
        EXPECT_EQ(bar->right()->caretButton()->label(), QString::fromUtf8(step.caret)) << step.command;
    }

    // The tab moves to the other pane, whose new editor made none of the steps: undoing there
    // moves its caret with the text, and the summary follows it.
    editor->doCommand(QStringLiteral("selectAll:"));
    // The last redo left a line break at the end, so 13 characters are deleted here, not 12.
    editor->doCommand(QStringLiteral("deleteBackward:"));
    ws->moveToOtherPane();
    flushEvents();
    auto *moved = dynamic_cast<EditorView *>(ws->activeEditor()->widget());
    // The pointer must differ from the first editor. If the same view were moved across, it would
    // still know its own steps and the case would not be tested.
    ASSERT_TRUE(moved && moved != host);
    EXPECT_EQ(bar->right()->caretButton()->label(), QStringLiteral("Lín 1, Col 1"));
    moved->textView()->doCommand(QStringLiteral("undo:"));
    // The new editor has no selection to restore, so the caret lands behind the 13 characters that
    // came back. That is the empty fourth line, at column 1.
    EXPECT_EQ(moved->textView()->selectedRange(), TextRange(13, 0));
    EXPECT_EQ(bar->right()->caretButton()->label(), QStringLiteral("Lín 4, Col 1"));
}

TEST_F(StatusBarTest, DocumentMenus)
{
    auto doc = open(QStringLiteral("a.txt"), nullptr, QStringLiteral("x"));
    flushEvents();
    auto *right = bar->right();

    // Indentation: none of these entries edits the text or dirties the document.
    const struct {
        const char *entry;
        bool tabs;
        int width;
    } indentation[] = {
        {"Usar tabulaciones", true, 4}, {"2 espacios", false, 2}, {"Usar tabulaciones", true, 2}, {"8 espacios", false, 8},
    };
    // The detection entry is checked for its place in the menu but not chosen.
    EXPECT_EQ(entries(right->indentationMenu()),
              (QStringList{"Usar tabulaciones", "2 espacios", "4 espacios", "8 espacios", "Detectar a partir del contenido"}));
    for (const auto &c : indentation) {
        choose(right->indentationMenu(), QString::fromUtf8(c.entry));
        EXPECT_EQ(doc->indentWithTabs(), c.tabs) << c.entry;
        EXPECT_EQ(doc->indentWidth(), c.width) << c.entry;
        EXPECT_EQ(right->indentationMenu()->label(), StatusText::indentation(c.tabs, c.width));
    }
    EXPECT_FALSE(doc->isDirty());
    EXPECT_EQ(doc->text(), QStringLiteral("x"));

    // Line endings: the current one is marked; choosing it again keeps the document clean.
    EXPECT_EQ(entries(right->lineEndingMenu()),
              (QStringList{"Unix / macOS (LF)  ✓", "Windows (CRLF)", "Mac clásico (CR)"}));
    // The tick belongs to the title that choose() looks for, so the bare name would not be found.
    choose(right->lineEndingMenu(), QStringLiteral("Unix / macOS (LF)  ✓"));
    flushEvents();
    EXPECT_FALSE(doc->isDirty());
    choose(right->lineEndingMenu(), QStringLiteral("Windows (CRLF)"));
    flushEvents();
    EXPECT_EQ(doc->lineEnding(), LineEnding::crlf);
    // A different line ending changes what would be saved, so unlike the indentation entries it
    // does dirty the document.
    EXPECT_TRUE(doc->isDirty());
    EXPECT_EQ(right->lineEndingMenu()->label(), QStringLiteral("CRLF"));

    // Encodings: one entry per option, the current one marked by id.
    const QStringList encodings = entries(right->encodingMenu());
    EXPECT_EQ(encodings.size(), TextEncodingOption::all().size());
    // Filtering by the tick shows both that one entry is marked and that it is the right one.
    EXPECT_EQ(encodings.filter(QStringLiteral("  ✓")), QStringList{QStringLiteral("UTF-8  ✓")});
    const TextEncodingOption &latin = TextEncodingOption::byID(QStringLiteral("windows-1252"));
    choose(right->encodingMenu(), latin.name);
    EXPECT_EQ(doc->encoding().id, latin.id);
    // The menu shows the full name while the button shows it without the part in parentheses, so
    // the expected label goes through the same shortening.
    EXPECT_EQ(right->encodingMenu()->label(), StatusText::encodingLabel(latin.name));

    // Languages, in name order, the current one marked; choosing one is not an edit.
    doc->markSaved();
    // The document was marked saved just before because the line ending had dirtied it. Without
    // that, the last check of this test could not tell whether the language had done so.
    const QStringList languages = entries(right->languageMenu());
    EXPECT_EQ(languages.size(), qsizetype(Languages::all().size()));
    EXPECT_EQ(languages.filter(QStringLiteral("  ✓")).size(), 1);
    // The plain name is enough here, as Python is not the current language and so has no tick.
    choose(right->languageMenu(), Languages::python().displayName());
    EXPECT_EQ(doc->language().id, Languages::python().id);
    EXPECT_EQ(right->languageMenu()->label(), Languages::python().displayName());
    EXPECT_FALSE(doc->isDirty());
}

TEST_F(StatusBarTest, BranchMenuAndServer)
{
    git.branchName = QStringLiteral("main");
    git.up = 2;
    git.names = {QStringLiteral("main"), QStringLiteral("<b>feature</b>")};
    // The bar reads branch and counts inside this signal, so the checks below need no flush.
    Q_EMIT git.branchChanged();
    EXPECT_TRUE(bar->branchMenu()->isVisible());
    EXPECT_EQ(bar->branchMenu()->label(), QStringLiteral("main ↑2"));
    EXPECT_EQ(entries(bar->branchMenu()), (QStringList{"", "Nueva rama…"}));
    BranchList *list = branchList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->shownNames(), (QStringList{"main", "<b>feature</b>"}));
    // The position counts the names shown. The second name looks like markup and must come back
    // unchanged as the branch to check out.
    list->choose(1);
    choose(bar->branchMenu(), QStringLiteral("Nueva rama…"));
    EXPECT_TRUE(git.actions.isEmpty()) << "the actions run after the menu";
    flushEvents();
    // Both requests waited in the event queue and ran in the order they were made.
    EXPECT_EQ(git.actions, (QStringList{"checkout <b>feature</b>", "create"}));
    // An empty branch name stands for having no repository, and the item hides.
    git.branchName.clear();
    Q_EMIT git.branchChanged();
    EXPECT_FALSE(bar->branchMenu()->isVisible());

    // The server item follows the server's own announcements and opens its address.
    std::optional<QUrl> running;
    services.localServerURL = [&] { return running; };
    running = QUrl(QStringLiteral("http://127.0.0.1:8080/"));
    // The server's address is asked for again at each announcement. Changing the variable alone
    // would not alter the bar, so each change is followed by a post.
    NotificationCenter::shared().post(Notifications::localServerChanged);
    ASSERT_TRUE(bar->serverButton()->isVisible());
    EXPECT_EQ(bar->serverButton()->label(), QStringLiteral("127.0.0.1:8080"));
    // The recorder has to exist before the click, so that the address being opened ends up in its
    // list.
    TestSupport::RecordedUrls opened;
    bar->serverButton()->click();
    EXPECT_EQ(opened.urls(), QList<QUrl>{*running});
    running.reset();
    NotificationCenter::shared().post(Notifications::localServerChanged);
    EXPECT_FALSE(bar->serverButton()->isVisible());
}

// 100,000 branches make one list of a few rows that filters as the user types; "Nueva rama…"
// stays in the menu below it, and the keys move through the list and take a branch.
TEST_F(StatusBarTest, ManyBranchesFilterAndNewBranchStaysInReach)
{
    git.branchName = QStringLiteral("main");
    for (int i = 0; i < 100000; ++i)
        git.names << QStringLiteral("rama-%1").arg(i);
    git.names << QStringLiteral("Feature/Login");
    Q_EMIT git.branchChanged();
    QMenu *menu = bar->branchMenu()->builtMenu();
    EXPECT_EQ(entries(bar->branchMenu()), (QStringList{"", "Nueva rama…"}));
    BranchList *list = branchList();
    ASSERT_TRUE(list);
    // The model holds each of the 100,000 generated names and the one added after them; the menu's
    // height must stay bounded all the same.
    EXPECT_EQ(list->listView()->model()->rowCount(), 100001);
    EXPECT_LE(menu->sizeHint().height(), 600);

    struct Case {
        const char *typed;
        QStringList shown;
    };
    // A name matches when it contains the typed text anywhere, whatever the case. "rama-9999"
    // finds itself and the ten names with one more digit, eleven in total; one more 9 leaves a
    // single name.
    const Case cases[] = {
        {"login", {"Feature/Login"}},
        {"rama-9999", {"rama-9999", "rama-99990", "rama-99991", "rama-99992", "rama-99993", "rama-99994", "rama-99995",
                       "rama-99996", "rama-99997", "rama-99998", "rama-99999"}},
        {"rama-99999", {"rama-99999"}},
        {"nada", {}},
    };
    for (const Case &c : cases) {
        list->filterField()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(list->shownNames(), c.shown) << c.typed;
    }
    // Filtering puts the selection on the first row. Down twice and Up once end on the second row,
    // which is rama-99990.
    list->filterField()->setText(QStringLiteral("rama-9999"));
    QTest::keyClick(list->filterField(), Qt::Key_Down);
    QTest::keyClick(list->filterField(), Qt::Key_Down);
    QTest::keyClick(list->filterField(), Qt::Key_Up);
    QTest::keyClick(list->filterField(), Qt::Key_Return);
    EXPECT_TRUE(git.actions.isEmpty()) << "the checkout runs after the menu";
    flushEvents();
    EXPECT_EQ(git.actions, QStringList{"checkout rama-99990"});
    // Opened, the menu takes typing into the list's field.
    bar->branchMenu()->click();
    QMenu *open = nullptr;
    // The menu opens through the event loop, so it is looked for among the visible top-level
    // windows until it appears, not taken from the one built earlier.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
                open = m;
        return open != nullptr;
    }));
    // The list is looked up inside the open menu, because the one used above belongs to a menu
    // built without being shown.
    BranchList *shown = open->findChild<BranchList *>();
    ASSERT_TRUE(shown);
    // Focus also arrives later. Typing before it does would send the keys to another widget and
    // leave the filter empty.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return QApplication::focusWidget() == shown->filterField(); }));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("LOGIN"));
    EXPECT_EQ(shown->shownNames(), QStringList{"Feature/Login"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Enter closes the menu at once, but the checkout still waits for the flush below.
    EXPECT_FALSE(open->isVisible());
    flushEvents();
    EXPECT_EQ(git.actions, (QStringList{"checkout rama-99990", "checkout Feature/Login"}));
    git.actions.clear();
    // The list is fetched anew after the menu has been open and closed, instead of going on with
    // the earlier pointer.
    list = branchList();
    // Nothing shown: Enter takes nothing.
    list->filterField()->setText(QStringLiteral("nada"));
    QTest::keyClick(list->filterField(), Qt::Key_Return);
    flushEvents();
    EXPECT_TRUE(git.actions.isEmpty());
}

TEST_F(StatusBarTest, DataShowsLiterallyOnOneLine)
{
    git.branchName = QStringLiteral("<img src=x>\u202Eevil\nline");
    Q_EMIT git.branchChanged();
    // The direction mark is written out as its code and the line break becomes the visible symbol
    // U+240A, so the name stays on one line and in its real order.
    EXPECT_EQ(bar->branchMenu()->label(), QStringLiteral("<img src=x><U+202E>evil\u240Aline"));
    auto doc = open(QStringLiteral("a.txt"));
    doc->setStatus(QStringLiteral("<b>hola</b>\r\n"));
    flushEvents();
    // Plain text format matters for a label, as QLabel would otherwise guess from the content and
    // could render the tags.
    EXPECT_EQ(bar->left()->statusLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(bar->left()->statusLabel()->text(), QStringLiteral("<b>hola</b>\u240D\u240A"));
}

}
