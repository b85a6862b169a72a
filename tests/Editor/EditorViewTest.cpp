// The editor view: its registrations, the deferred refresh, syntax colours and decorations as
// temporary attributes, navigation and bookmarks, the delegate and the placement of its parts.
#include <gtest/gtest.h>

#include <QScrollBar>

#include <random>

#include "EditorViewFixture.h"
#include "Syntax/EditedTexts.h"
#include "Syntax/HeldHighlighter.h"

using namespace EditorViewTest;

namespace {

QString numberedLines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("let v%1 = %1;\n").arg(i);
    return text;
}

std::optional<QColor> foreground(const Editor &e, qint64 at)
{
    return e.text().temporaryAttribute(TemporaryAttribute::Foreground, at);
}

std::optional<QColor> background(const Editor &e, qint64 at)
{
    return e.text().temporaryAttribute(TemporaryAttribute::Background, at);
}

TEST(EditorView, TwoViewsOfOneDocumentRegisterAndTearDownIndependently)
{
    Editor a(numberedLines(400));
    Editor b(a.doc);
    EXPECT_NE(a.view->observerID(), b.view->observerID());

    // A scan result reaches both: each schedules its own refresh.
    a.text().setSelectedRange(TextRange(0, 0));
    a.text().insertText(QStringLiteral("x"));
    flushEvents();
    EXPECT_EQ(foreground(a, a.offsetOf(QStringLiteral("let"), 10)), a.text().theme().color(TokenKind::keyword));
    EXPECT_EQ(foreground(b, b.offsetOf(QStringLiteral("let"), 10)), b.text().theme().color(TokenKind::keyword));

    // Many scroll steps leave one pending refresh, which colours where the screen ended up.
    for (int i = 0; i < 50; ++i) {
        b.text().scrollByRows(3);
        EXPECT_TRUE(b.view->isRefreshScheduled());
    }
    const qint64 farLine = b.text().firstVisibleLine();
    ASSERT_GT(farLine, 100);
    const qint64 far = b.doc->lines().start(farLine);
    EXPECT_FALSE(foreground(b, far).has_value()) << "not painted before the refresh runs";
    flushEvents();
    EXPECT_FALSE(b.view->isRefreshScheduled());
    EXPECT_EQ(foreground(b, far), b.text().theme().color(TokenKind::keyword));
    EXPECT_FALSE(foreground(a, far).has_value()) << "each view colours only its own screen";

    // Tearing one down leaves the other listening.
    a.view->tearDown();
    b.text().insertText(QStringLiteral("y"));
    EXPECT_FALSE(a.view->isRefreshScheduled());
    EXPECT_TRUE(b.view->isRefreshScheduled());
    const int before = a.reports->edits;
    b.text().insertText(QStringLiteral("z"));
    EXPECT_EQ(a.reports->edits, before);
    EXPECT_GT(b.reports->edits, 0);
    flushEvents();

    // The folds notification reaches only the view still registered.
    a.doc->setFolded({FoldRegion{0, std::int32_t(a.doc->lines().start(5))}});
    NotificationCenter::shared().post(Notifications::editorFoldsChanged, a.doc.get());
    EXPECT_TRUE(b.text().hiddenRangeContaining(a.doc->lines().start(2)).has_value());
    EXPECT_FALSE(a.text().hiddenRangeContaining(a.doc->lines().start(2)).has_value());
}

TEST(EditorView, ColoursAndDecorationsArePaintedOverTheVisibleText)
{
    Editor e(QStringLiteral("let foo = bar(foo, foo_bar);\nfoo();\n\"foo\"\n"));
    const EditorTheme &theme = e.text().theme();
    EXPECT_EQ(foreground(e, 0), theme.color(TokenKind::keyword));
    EXPECT_FALSE(foreground(e, e.offsetOf(QStringLiteral("foo"))).has_value()) << "plain text keeps the base colour";

    const qint64 first = e.offsetOf(QStringLiteral("foo"));
    const qint64 second = e.offsetOf(QStringLiteral("foo"), first + 1);
    const qint64 inFooBar = e.offsetOf(QStringLiteral("foo_bar"));
    const qint64 third = e.offsetOf(QStringLiteral("foo()"));
    struct Case {
        const char *what;
        TextRanges selection;
        std::vector<qint64> marked;
        std::vector<qint64> unmarked;
    };
    const Case cases[] = {
        {"a selected word marks its other whole-word occurrences", {TextRange(first, 3)}, {second, third, third + 8}, {first, inFooBar}},
        {"a selection with a leading space marks nothing", {TextRange(first - 1, 4)}, {}, {second, third}},
        {"a second caret turns marking off", {TextRange(first, 3), TextRange(third + 4, 0)}, {}, {second}},
        {"part of a word is not a whole word", {TextRange(first, 2)}, {}, {second}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        e.text().setSelectedRanges(c.selection);
        flushEvents();
        for (qint64 at : c.marked)
            EXPECT_EQ(background(e, at), theme.occurrence) << at;
        for (qint64 at : c.unmarked)
            EXPECT_FALSE(background(e, at).has_value()) << at;
    }

    // The bracket pair at the caret.
    const qint64 open = e.offsetOf(QStringLiteral("("));
    const qint64 close = e.offsetOf(QStringLiteral(")"));
    e.text().setSelectedRange(TextRange(open + 1, 0));
    flushEvents();
    EXPECT_EQ(background(e, open), theme.bracketMatch);
    EXPECT_EQ(background(e, close), theme.bracketMatch);

    // Find matches come from the document and are cleared by the next pass.
    e.doc->setSearchHighlights({TextRange(second, 3), TextRange(third, 3)});
    NotificationCenter::shared().post(Notifications::editorDecorationsChanged, e.doc.get());
    EXPECT_EQ(background(e, second), theme.findMatch);
    EXPECT_EQ(background(e, third + 2), theme.findMatch);
    EXPECT_EQ(background(e, open), theme.bracketMatch) << "the pair stays with the caret";
    e.doc->setSearchHighlights({});
    e.view->refreshDecorations();
    EXPECT_FALSE(background(e, second).has_value());
}

TEST(EditorView, TokensOfAnOlderTextNeverPaintPastItsEnd)
{
    // Scans wait until the test runs them: between an edit and the next result the tokens
    // describe the text before the edit.
    auto jobs = std::make_shared<std::vector<std::function<void()>>>();
    auto doc = makeDocument(QStringLiteral("// a long comment that covers the whole line\nlet x = 1;\n"), Languages::javascript(),
                            [jobs](std::function<void()> job) { jobs->push_back(std::move(job)); });
    const auto runScans = [&] {
        while (!jobs->empty()) {
            auto job = std::move(jobs->front());
            jobs->erase(jobs->begin());
            job();
        }
        flushEvents();
    };
    Editor e(doc);
    runScans();
    const EditorTheme &theme = e.text().theme();
    ASSERT_EQ(foreground(e, 5), theme.color(TokenKind::comment));

    // Most of the text goes; the old comment token would reach far past the new end.
    e.text().setSelectedRange(TextRange(0, doc->storage().length()));
    e.text().insertText(QStringLiteral("ok"));
    e.view->refreshVisible();
    EXPECT_EQ(doc->text(), QStringLiteral("ok"));
    EXPECT_FALSE(foreground(e, 2).has_value());
    EXPECT_FALSE(background(e, 2).has_value());
    (void)e.paint(); // drawing with stale tokens and folds is safe
    e.view->minimap()->repaint();
    runScans();
    EXPECT_FALSE(foreground(e, 0).has_value()) << "the new scan: plain text";
}

// What the view draws between an edit and the scan of it, read on screen as the painter reads
// it, over random typing in several languages, with scans run now and then, one at a time (their results
// land after further edits) or all: each character is drawn plain or in a colour that a whole
// scan of a text holding it gave it, never one taken from another place; once every scan has
// run, the screen has a whole scan's colours.
TEST(EditorView, ColoursOnScreenAlwaysBelongToTheirCharacters)
{
    using namespace EditedTexts;
    for (const Family &family : families) {
        const std::string name = family.name;
        if (name != "javascript" && name != "html" && name != "php" && name != "css" && name != "python"
            && name != "markdown")
            continue;
        const Language &language = family.language();
        auto held = std::make_shared<HeldWorker>();
        auto doc = makeDocument(QString::fromUtf8(family.fixture).repeated(12), language, held->worker());
        doc->highlighter().setTuning(SyntaxHighlighter::Tuning{64, 512, 256});
        Editor e(doc, QSize(800, 600));
        held->drain();
        flushEvents();
        const EditorTheme &theme = e.text().theme();
        KindsSeen seen;
        seen.reset(doc->text(), language);
        std::mt19937 random(77);
        std::string log;
        for (int step = 0; step < 120; ++step) {
            const int what = std::uniform_int_distribution<int>(0, 9)(random);
            if (what < 6) {
                // Typed where the screen shows it, mostly.
                const qint64 shown = std::min<qint64>(doc->storage().length(), doc->lines().start(std::min<qint64>(25, doc->lines().count() - 1)));
                Edit edit = randomEdit(random, what < 5 ? shown : doc->storage().length());
                // Straight into the text: typing aids would add to it.
                doc->storage().replace(TextRange(edit.at, edit.removed), edit.inserted);
                seen.edit(edit.at, edit.removed, edit.inserted.size());
                seen.add(doc->text(), language);
                log += " [" + std::to_string(edit.at) + " -" + std::to_string(edit.removed) + " +\""
                       + edit.inserted.toStdString() + "\"]";
            } else if (what < 9) {
                if (!held->jobs.empty()) {
                    held->finishOne();
                    log += " scan";
                }
            } else {
                held->drain();
                log += " all";
            }
            flushEvents();
            const QString text = doc->text();
            const std::string where = name + " step " + std::to_string(step) + ":" + log;
            // Off screen the view keeps what it drew there, moved, and reads the tokens again
            // before it draws there.
            const TextRanges screen = e.view->visibleCharRanges(0);
            for (const TextRange &shown : screen)
                for (qint64 p = shown.location; p < shown.end(); ++p) {
                    const std::optional<QColor> drawn = foreground(e, p);
                    if (!drawn)
                        continue;
                    bool allowed = false;
                    for (int k = 1; k < TokenKinds::count && !allowed; ++k)
                        allowed = seen.allows(p, TokenKind(k)) && seen.kinds(p) != 0 && theme.color(TokenKind(k)) == drawn;
                    ASSERT_TRUE(allowed) << where << ": character " << p << " drawn in " << drawn->name().toStdString()
                                         << ", scans gave kinds " << seen.kinds(p);
                }
            if (!doc->highlighter().isScanning()) {
                std::vector<std::optional<QColor>> wanted(size_t(text.size()));
                for (const Token &t : wholeScanTokens(text, language))
                    for (qint64 p = t.start; p < t.end(); ++p)
                        wanted[size_t(p)] = theme.color(t.kind);
                for (const TextRange &shown : screen)
                    for (qint64 p = shown.location; p < shown.end(); ++p)
                        ASSERT_EQ(foreground(e, p), wanted[size_t(p)]) << where << ": character " << p;
                seen.reset(text, language);
                log.clear();
            }
        }
    }
}

TEST(EditorView, ALongLineAndALineBelowItAreColouredOnlyAroundWhatTheScreenShows)
{
    // Two megabytes of keywords on one line, then short lines: after Ctrl+End the screen shows
    // the long line's start and the lines below, and nothing far along the long line.
    const QString longLine = QStringLiteral("let a = 1; ").repeated(100000);
    Editor e(longLine + QStringLiteral("\nlet z = 2;\nlet y;\n"));
    const EditorTheme &theme = e.text().theme();
    e.text().doCommand(QStringLiteral("moveToEndOfDocument:"));
    flushEvents();
    ASSERT_EQ(e.text().visibleLines().front().line, 0) << "the long line on screen";

    const TextRanges read = e.view->visibleCharRanges(1.5);
    qint64 total = 0;
    for (const TextRange &r : read)
        total += r.length;
    EXPECT_LT(total, longLine.size() / 4) << "what a refresh reads is bounded by the screen";
    const qint64 below = e.offsetOf(QStringLiteral("let z"));
    const qint64 middle = longLine.size() / 2 - longLine.size() / 2 % 11; // a "let" halfway along
    struct Case {
        qint64 at;
        bool coloured;
    };
    for (const Case c : {Case{0, true}, Case{below, true}, Case{below + 11, true}, Case{middle, false},
                         Case{longLine.size() - 11, false}})
        EXPECT_EQ(foreground(e, c.at), c.coloured ? theme.color(TokenKind::keyword) : std::nullopt) << c.at;

    // Scrolled along the long line, the screen's part of it is coloured too.
    e.text().setSelectedRange(TextRange(middle, 0));
    e.text().scrollRangeToVisible(TextRange(middle, 0));
    flushEvents();
    EXPECT_EQ(foreground(e, middle), theme.color(TokenKind::keyword));
    EXPECT_EQ(foreground(e, below), theme.color(TokenKind::keyword));
}

TEST(EditorView, ARefreshOfManyLongLinesReadsWhatTheScreenShows)
{
    // A dump of long rows, as a SQL dump's INSERT lines: a key recolours what the screen shows
    // (and a margin of screens around it), never the length of every line near it.
    const QString row = QStringLiteral("let a = 1, b = 'x'; ").repeated(2500) + QLatin1Char('\n');
    Editor e(row.repeated(200));
    flushEvents();
    const auto vis = e.text().visibleLines();
    ASSERT_FALSE(vis.empty());
    const qint64 columns = qint64(e.text().viewport()->width() / e.text().fontMetrics().averageCharWidth()) + 1;
    const TextRanges read = e.view->visibleCharRanges(1.5);
    qint64 total = 0;
    for (const TextRange &r : read)
        total += r.length;
    const qint64 linesRead = qint64(vis.size()) * 4;
    EXPECT_LT(total, linesRead * 8 * std::max<qint64>(columns, 512)) << "read " << total << " units";

    // What is shown is coloured, here and scrolled far along the lines.
    const EditorTheme &theme = e.text().theme();
    const qint64 far = row.size() * 3 + row.size() / 2;
    for (const qint64 at : {qint64(0), row.size() * 5, far}) {
        e.text().setSelectedRange(TextRange(at, 0));
        e.text().scrollRangeToVisible(TextRange(at, 0));
        flushEvents();
        const qint64 keyword = e.offsetOf(QStringLiteral("let"), int(at));
        EXPECT_EQ(foreground(e, keyword), theme.color(TokenKind::keyword)) << at;
    }
}

// A refresh after a scan colours again only what the scans since changed: whatever an edit
// does (a string or comment opened and closed again, lines split and joined, on short lines
// and on long rows), what the screen shows is coloured exactly as the tokens read there.
TEST(EditorView, ColoursAfterEachEditAreTheTokensOnScreen)
{
    struct Edit {
        const char *near; // the edit goes just before the first of these at or after `from`
        int from;
        int removed;
        const char *inserted;
    };
    struct Case {
        const char *name;
        QString text;
        const Language *language;
        std::vector<Edit> edits;
    };
    const QString rows = (QStringLiteral("INSERT INTO t VALUES ")
                          + QStringLiteral("(1,'a b',NULL,2.5,'it\\'s'),").repeated(400) + QStringLiteral("(9,'z');\n"))
                             .repeated(30);
    const QString code = QStringLiteral("function f(a) {\n  let s = \"x\"; // note\n  return a + 1;\n}\n").repeated(60);
    const Case cases[] = {
        {"sql rows", rows, &Languages::sql(),
         {{"NULL", 20000, 0, "'"}, {"'", 20000, 1, ""}, {"2.5", 40000, 0, "77"}, {"(1,", 40000, 0, "\n"},
          {"(1,", 40000, 1, ""}, {"NULL", 0, 0, "/*"}, {"2.5", 0, 0, "*/"}, {"/*", 0, 2, ""}}},
        {"javascript", code, &Languages::javascript(),
         {{"let", 200, 0, "/*"}, {"return", 600, 0, "*/"}, {"/*", 0, 2, ""}, {"\"x", 300, 1, ""},
          {"x\"", 300, 0, "\""}, {"let", 900, 0, "\n\n"}, {"note", 0, 0, "`"}, {"`", 0, 1, "k"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = makeDocument(c.text, *c.language);
        // Checkpoints close together, so that rescans meet the old scan, and some give way.
        doc->highlighter().setTuning({64, 256, 256});
        Editor e(doc);
        const EditorTheme &theme = e.text().theme();
        for (const Edit &edit : c.edits) {
            const qint64 at = e.offsetOf(QString::fromUtf8(edit.near), edit.from);
            ASSERT_GE(at, 0) << edit.near;
            e.text().scrollRangeToVisible(TextRange(at, 0));
            flushEvents();
            e.text().replaceText({TextRange(at, edit.removed)}, {QString::fromUtf8(edit.inserted)});
            flushEvents();
            SyntaxHighlighter &h = e.doc->highlighter();
            int wrong = 0;
            for (const TextRange &shown : e.view->visibleCharRanges(0.5))
                for (qint64 p = shown.location; p < std::min(shown.end(), e.doc->storage().length()) && wrong < 3; ++p) {
                    const std::optional<Token> t = h.token(p);
                    const std::optional<QColor> expected =
                        t && t->kind != TokenKind::plain ? theme.color(t->kind) : std::optional<QColor>();
                    if (foreground(e, p) != expected) {
                        ++wrong;
                        ADD_FAILURE() << "after \"" << edit.inserted << "\" at " << at << ": offset " << p;
                    }
                }
        }
    }
}

TEST(EditorView, GoingToALineClampsAndRevealsFoldedText)
{
    Editor e(numberedLines(9) + QStringLiteral("last"));
    struct Case {
        qint64 line, column;
        qint64 expected;
    };
    const qint64 lastStart = e.doc->lines().start(9);
    const Case cases[] = {
        {0, 0, 0},
        {1000, 2, lastStart + 2},
        {9, 100, lastStart + 4},
        {-4, 3, 3},
        {2, 5, e.doc->lines().start(2) + 5},
    };
    for (const Case &c : cases) {
        e.view->goToLine(c.line, c.column);
        EXPECT_EQ(e.text().selectedRange(), TextRange(c.expected, 0)) << c.line << ":" << c.column;
    }

    // A location inside a collapsed region opens it first.
    const qint64 header = e.doc->lines().start(2);
    e.doc->setFolded({FoldRegion{std::int32_t(header + 3), std::int32_t(e.doc->lines().start(6) - 1)}});
    NotificationCenter::shared().post(Notifications::editorFoldsChanged, e.doc.get());
    ASSERT_TRUE(e.text().isLineHidden(4));
    e.view->goToLine(4, 1);
    EXPECT_TRUE(e.doc->folded().empty());
    EXPECT_FALSE(e.text().isLineHidden(4));
    EXPECT_EQ(e.text().selectedRange(), TextRange(e.doc->lines().start(4) + 1, 0));
}

TEST(EditorView, RevealScrollsAFarLineAThirdOfTheWayDown)
{
    Editor e(numberedLines(2000));
    const int rows = int(e.text().viewport()->height() / e.text().lineHeight());
    e.view->reveal(TextRange(e.doc->lines().start(1000), 3), true);
    const qint64 top = e.text().firstVisibleLine();
    EXPECT_GT(1000 - top, rows / 4);
    EXPECT_LT(1000 - top, rows / 2);
    EXPECT_EQ(e.text().selectedRange(), TextRange(e.doc->lines().start(1000), 3));
    // A line already on screen does not scroll.
    e.view->reveal(TextRange(e.doc->lines().start(top + 2), 0), false);
    EXPECT_EQ(e.text().firstVisibleLine(), top);
    EXPECT_EQ(e.view->rectFor(e.doc->lines().start(top + 2)).y(), e.text().rowRect(e.doc->lines().start(top + 2)).y());
}

TEST(EditorView, BookmarksToggleAndWrapAround)
{
    Editor e(numberedLines(20));
    const int beeps = Beep::count();
    e.view->nextBookmark(true);
    EXPECT_EQ(Beep::count(), beeps + 1) << "no bookmark: only a beep";

    e.view->toggleBookmark(3);
    e.view->toggleBookmark(12);
    e.text().setSelectedRange(TextRange(e.doc->lines().start(7), 0));
    e.view->toggleBookmark(); // the caret's line
    EXPECT_EQ(e.doc->bookmarks(), (QSet<qint64>{3, 7, 12}));
    e.view->toggleBookmark(7);
    EXPECT_EQ(e.doc->bookmarks(), (QSet<qint64>{3, 12}));

    struct Step {
        bool forward;
        qint64 expectedLine;
    };
    e.view->goToLine(15, 0);
    const Step steps[] = {{true, 3}, {true, 12}, {true, 3}, {false, 12}, {false, 3}, {false, 12}};
    for (const Step &s : steps) {
        e.view->nextBookmark(s.forward);
        EXPECT_EQ(e.doc->lines().line(e.text().selectedRange().location), s.expectedLine);
    }
}

TEST(EditorView, TheDelegateReportsAndReadOnlyDocumentsRefuseEdits)
{
    Editor e(QStringLiteral("abc\ndef\n"));
    const int selections = e.reports->selections;
    e.text().setSelectedRange(TextRange(5, 0));
    EXPECT_EQ(e.reports->selections, selections + 1);
    EXPECT_EQ(e.doc->lastTextView(), e.view->textLink());
    e.text().insertText(QStringLiteral("!"));
    EXPECT_EQ(e.reports->edits, 1);
    EXPECT_EQ(e.reports->selections, selections + 2) << "the caret moved by the typing";

    e.doc->setReadOnly(true);
    const int beeps = Beep::count();
    e.text().insertText(QStringLiteral("?"));
    EXPECT_EQ(e.doc->text(), QStringLiteral("abc\nd!ef\n"));
    EXPECT_EQ(Beep::count(), beeps + 1);
    EXPECT_EQ(e.reports->edits, 1);
}

TEST(EditorView, TheMinimapTakesTheRightEdgeOfWideViewsOnly)
{
    Editor e(numberedLines(10));
    struct Case {
        bool show;
        int width;
        int minimap;
    };
    const Case cases[] = {{true, 800, 96}, {true, 500, 0}, {true, 501, 96}, {false, 800, 0}};
    for (const Case &c : cases) {
        Preferences::shared().set_showMinimap(c.show);
        e.view->resize(c.width, 300);
        SCOPED_TRACE(c.width);
        EXPECT_EQ(e.view->minimap()->isVisible(), c.minimap > 0);
        EXPECT_EQ(e.text().width(), c.width - c.minimap);
        if (c.minimap) {
            EXPECT_EQ(e.view->minimap()->geometry(), QRect(c.width - c.minimap, 0, c.minimap, 300));
        }
    }
    // The gutter sits in the text view's left margin, beside the text.
    EXPECT_EQ(e.text().leftMargin(), e.view->gutter()->thickness());
    EXPECT_EQ(e.view->gutter()->geometry().right() + 1, e.text().viewport()->geometry().left());
}

TEST(EditorView, WholeWordsAreBoundedByNonWordUnits)
{
    struct Case {
        const char *text;
        TextRange range;
        bool whole;
    };
    const Case cases[] = {
        {"a word here", TextRange(2, 4), true},   {"word", TextRange(0, 4), true},
        {"aword", TextRange(1, 4), false},        {"2word", TextRange(1, 4), false},
        {"word_", TextRange(0, 4), false},        {"éword", TextRange(1, 4), false},
        {"(word)", TextRange(1, 4), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EditorView::isWholeWord(c.range, QString::fromUtf8(c.text)), c.whole) << c.text;
}

// Whatever an edit does around the screen (made in this view or in another view of the
// document), once its scans have landed the screen holds the colours a fresh view of the final
// text holds. What the view last coloured whole must follow the edits: read at the offsets it
// had before them, text that a deletion brings up from below what was coloured passes for
// coloured, and only the stretch the rescan changed is coloured again, which a screen of long
// rows outgrows. And a change the view did not colour again (beyond the screen's reach as it
// landed) no longer passes for coloured when the screen comes back over it.
TEST(EditorView, AfterEveryKindOfEditTheScreenHoldsAFreshViewsColours)
{
    // Functions with a comment block each: folds, and keywords, strings and comments on every
    // line; with rows of many values, a screen of them shows more than a rescan reads again.
    const auto program = [](int units, int values) {
        const QString row = QStringLiteral("  let v = [") + QStringLiteral("1, 'a b', null, ").repeated(values)
                            + QStringLiteral("2.5]; // note\n");
        QString text;
        for (int i = 0; i < units; ++i)
            text += QStringLiteral("/* block %1\n   of notes */\nfunction f%1(a) {\n").arg(i) + row.repeated(4)
                    + QStringLiteral("  return a;\n}\n");
        return text;
    };
    struct Size {
        const char *name;
        QString text;
    };
    const Size sizes[] = {{"a few lines", program(2, 1)}, {"5 MB of long rows", program(5 * 1024 * 1024 / 4200, 60)}};
    // Edits go near the top of the screen, and run for screens of lines from there.
    const auto near = [](Editor &e) { return e.text().visibleLines().front().line + 2; };
    const auto screens = [](Editor &e, int count) { return count * qint64(e.text().visibleLines().size()); };
    const auto lineStart = [](Editor &e, qint64 line) { return e.doc->lines().start(std::min(line, e.doc->lines().count() - 1)); };
    const auto deleteLines = [&](Editor &e, BaseTextView &in) {
        in.setSelectedRange(TextRange::fromBounds(lineStart(e, near(e)), lineStart(e, near(e) + screens(e, 3))));
        in.deleteBackward();
    };
    const auto caretsOnLines = [&](Editor &e, qint64 from) {
        TextRanges carets;
        for (qint64 line = from; line < near(e) + screens(e, 2) && line < e.doc->lines().count(); ++line)
            carets.append(TextRange(lineStart(e, line), 0));
        e.text().setSelectedRanges(carets);
    };
    struct Kind {
        const char *name;
        std::function<void(Editor &)> edit;
    };
    const Kind kinds[] = {
        {"a key typed", [&](Editor &e) {
             e.text().setSelectedRange(TextRange(lineStart(e, near(e)), 0));
             e.text().insertText(QStringLiteral("x"));
         }},
        {"many lines pasted at the top", [&](Editor &e) {
             e.text().setSelectedRange(TextRange(0, 0));
             e.text().pasteText(program(int(screens(e, 1)), 1));
         }},
        {"three screens of lines deleted", [&](Editor &e) { deleteLines(e, e.text()); }},
        {"three screens of lines pasted, then undone where they were pasted", [&](Editor &e) {
             const qint64 top = e.text().visibleLines().front().line;
             const qint64 at = lineStart(e, near(e));
             e.text().setSelectedRange(TextRange(at, 0));
             e.text().pasteText(e.doc->storage().text(TextRange::fromBounds(at, lineStart(e, near(e) + screens(e, 3)))));
             flushEvents();
             e.view->scrollToLine(top);
             flushEvents();
             e.text().undo();
         }},
        {"replace all over five screens, joining the indented lines", [&](Editor &e) {
             const QString text = e.doc->text();
             const qint64 to = lineStart(e, near(e) + screens(e, 5));
             TextRanges ranges;
             QStringList with;
             for (qsizetype at = text.indexOf(QStringLiteral("\n  "), lineStart(e, near(e))); at >= 0 && at < to;
                  at = text.indexOf(QStringLiteral("\n  "), at + 3)) {
                 ranges.append(TextRange(at, 3));
                 with.append(QStringLiteral(" "));
             }
             ASSERT_TRUE(e.text().replaceText(ranges, with, QStringLiteral("Reemplazar todo")));
         }},
        {"carets on the lines of two screens typing", [&](Editor &e) {
             caretsOnLines(e, near(e));
             e.text().insertText(QStringLiteral("y"));
         }},
        {"carets on the lines of two screens joining each to the line above", [&](Editor &e) {
             caretsOnLines(e, std::max<qint64>(1, near(e)));
             e.text().deleteBackward();
         }},
        {"everything folded", [&](Editor &e) { e.view->foldAll(); }},
        {"everything folded, then unfolded", [&](Editor &e) {
             e.view->foldAll();
             flushEvents();
             e.doc->setFolded({});
             NotificationCenter::shared().post(Notifications::editorFoldsChanged, e.doc.get());
         }},
        {"three screens of lines deleted in the other pane's view", [&](Editor &e) {
             Editor other(e.doc);
             deleteLines(e, other.text());
             flushEvents();
         }},
        {"a quote typed in the other pane's view above the screen, this one a screen further down meanwhile", [&](Editor &e) {
             // The quote turns a row's strings inside out above what the screen reaches, inside
             // what it coloured whole; the screen then comes back up over it.
             const qint64 top = e.text().visibleLines().front().line, screen = screens(e, 1);
             e.view->scrollToLine(top + screen * 97 / 100);
             flushEvents();
             Editor other(e.doc);
             const qint64 row = e.doc->text().indexOf(QStringLiteral("let v = ["), lineStart(e, std::max<qint64>(0, top - screen * 85 / 100)));
             other.text().setSelectedRange(TextRange(row + 9, 0));
             other.text().insertText(QStringLiteral("'"));
             ASSERT_TRUE(TestSupport::waitUntil([&] {
                 flushEvents();
                 return !e.doc->highlighter().isScanning() && !e.doc->highlighter().isScanOwed();
             }));
             e.view->scrollToLine(std::max<qint64>(0, top - screen * 95 / 100));
         }},
    };
    for (const Size &size : sizes)
        for (const Kind &kind : kinds) {
            SCOPED_TRACE(std::string(size.name) + ": " + kind.name);
            Editor e(EditorViewTest::makeDocument(size.text), QSize(800, 800));
            e.view->scrollToLine(e.doc->lines().count() / 2);
            flushEvents();
            kind.edit(e);
            SyntaxHighlighter &h = e.doc->highlighter();
            ASSERT_TRUE(TestSupport::waitUntil([&] {
                flushEvents();
                return !h.isScanning() && !h.isScanOwed() && !e.view->isRefreshScheduled();
            }));
            // The scans have landed: the tokens are those of the final text.
            const EditorTheme &theme = e.text().theme();
            int plain = 0, other = 0;
            qint64 first = -1;
            for (const TextRange &shown : e.view->visibleCharRanges(0))
                for (qint64 p = shown.location; p < shown.end(); ++p) {
                    const std::optional<Token> t = h.token(p);
                    const std::optional<QColor> fresh = t && t->kind != TokenKind::plain ? theme.color(t->kind) : std::nullopt;
                    const std::optional<QColor> held = foreground(e, p);
                    if (held == fresh)
                        continue;
                    (held ? other : plain) += 1;
                    if (first < 0)
                        first = p;
                }
            EXPECT_EQ(plain + other, 0) << plain << " characters on screen plain, " << other << " in another colour, the first at "
                                        << first << "; " << e.geometry();
        }
}

}
