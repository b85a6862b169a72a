// Folding: which lines a collapsed region hides, the fold commands, and how every view of the
// document follows the document's folds.
#include <gtest/gtest.h>

#include <QMouseEvent>

#include <cstring>
#include <set>

#include "Editor/FoldAllJob.h"
#include "EditorViewFixture.h"

using namespace EditorViewTest;

namespace {

const QString nested = QStringLiteral(
    "function a() {\n"  // 0
    "  if (x) {\n"      // 1
    "    y();\n"        // 2
    "  }\n"             // 3
    "  z();\n"          // 4
    "}\n"               // 5
    "function b() {\n"  // 6
    "  w();\n"          // 7
    "}\n");             // 8

// Counts the folds notifications posted for a document.
struct FoldPosts {
    explicit FoldPosts(const EditorDocument &doc)
        : token(NotificationCenter::shared().observe(Notifications::editorFoldsChanged, &doc, [this](const Notification &) { ++count; }))
    {
    }
    int count = 0;
    NotificationCenter::Token token;
};

TEST(Folding, AHiddenSpanCoversWholeLinesAfterTheHeader)
{
    const auto doc = makeDocument(QStringLiteral("l0\nl1\nl2\nl3\nl4\nl5\nl6\n"), Languages::plain());
    const auto end = makeDocument(QStringLiteral("a\nb\nc"), Languages::plain());
    struct Case {
        const char *what;
        const EditorDocument &doc;
        FoldRegion region;
        std::optional<TextRange> span;
    };
    const Case cases[] = {
        {"end at the line break of line 5: lines 3 to 5", *doc, {7, 17}, TextRange::fromBounds(9, 18)},
        {"end inside line 5: lines 3 and 4", *doc, {7, 16}, TextRange::fromBounds(9, 15)},
        {"only the next line's start: nothing", *doc, {7, 10}, std::nullopt},
        {"to the end of a text without a final break", *end, {0, 5}, TextRange::fromBounds(2, 5)},
        {"from an older, longer text", *doc, {40, 60}, std::nullopt},
        {"ending before it starts", *doc, {7, 2}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CodeLayoutManager::hiddenSpan(c.region, c.doc.lines(), c.doc.storage()), c.span) << c.what;

    // Spans that touch or overlap are one; they follow edits.
    CodeLayoutManager layout(doc.get());
    doc->setFolded({FoldRegion{7, 17}, FoldRegion{1, 10}});
    EXPECT_EQ(layout.hiddenText().toList(), TextRanges{TextRange::fromBounds(3, 18)});
    EXPECT_EQ(layout.hiddenText().containing(3), TextRange::fromBounds(3, 18));
    EXPECT_FALSE(layout.hiddenText().containing(18).has_value());
    doc->storage().replace(TextRange(0, 0), QStringLiteral("x\n"));
    EXPECT_EQ(layout.hiddenText().toList(), TextRanges{TextRange::fromBounds(5, 20)}) << "recomputed for the new edit version";

    // The spans as a view keeps them, made with the lines each hides: the lines are those
    // counted from the ranges alone (merged spans, a span to the end with and without a final
    // line break, the empty line after it).
    struct Folds {
        const char *what;
        EditorDocument &doc;
        std::vector<FoldRegion> folded;
    };
    const qint64 length = doc->storage().length();
    const Folds folds[] = {
        {"spans that meet", *doc, {FoldRegion{7, 17}, FoldRegion{1, 10}}},
        {"apart", *doc, {FoldRegion{1, 6}, FoldRegion{9, 14}}},
        {"to the end after a final break", *doc, {FoldRegion{3, std::int32_t(length)}}},
        {"to the end's final break", *doc, {FoldRegion{3, std::int32_t(length - 1)}}},
        {"to the end without a final break", *end, {FoldRegion{0, 5}}},
    };
    for (const Folds &f : folds) {
        EditorDocument &d = f.doc;
        d.setFolded(f.folded);
        CodeLayoutManager spans(&d);
        const HiddenText made = spans.hiddenText();
        // Against each region's span on its own, sorted and merged.
        TextRanges merged;
        for (const FoldRegion &region : d.folded())
            if (const auto span = CodeLayoutManager::hiddenSpan(region, d.lines(), d.storage()))
                merged.append(*span);
        sortByLocation(merged);
        TextRanges expected;
        for (const TextRange &span : merged) {
            if (!expected.isEmpty() && expected.back().end() >= span.location)
                expected.back() = expected.back().united(span);
            else
                expected.append(span);
        }
        EXPECT_EQ(made.toList(), expected) << f.what;
        HiddenText counted;
        counted.assign(made.toList());
        counted.refresh(d.lines(), d.storage().length());
        EXPECT_EQ(made.hiddenLines(), counted.hiddenLines()) << f.what;
        for (qint64 line = 0; line < d.lines().count(); ++line)
            EXPECT_EQ(made.hiddenBefore(line, d.lines(), d.storage().length()), counted.hiddenBefore(line, d.lines(), d.storage().length()))
                << f.what << ", line " << line;
    }
}

// The lines a view hides are read from the document's list of folds as it stands: after each
// change of the text or of the folds they are those of the folds' spans merged anew, over
// regions in several of the list's blocks, one of them wide over many others, spans that meet,
// one that hides nothing, and one to the end of the text.
TEST(Folding, AViewReadsTheLinesItHidesFromTheDocumentsFoldsAsTheyChange)
{
    QString text;
    std::vector<std::int32_t> opens, closes; // each function's "{" and "}"
    for (int i = 0; i < 700; ++i) {
        const QString function = QStringLiteral("function f%1(a,b){\n  return a+b;\n}\n").arg(i);
        opens.push_back(std::int32_t(text.size() + function.indexOf(u'{')));
        closes.push_back(std::int32_t(text.size() + function.lastIndexOf(u'}')));
        text += function;
    }
    const auto doc = makeDocument(text, Languages::plain());
    // Even functions end at their "}" (their return line hides), odd ones at the line feed after
    // it (the "}" line too); the last one ends at the text's final line feed.
    const auto region = [&](int i) { return FoldRegion{opens[i], closes[i] + (i % 2)}; };
    std::vector<FoldRegion> folds;
    for (int i = 0; i < 700; ++i)
        folds.push_back(region(i));
    folds.push_back({closes[500] + 1, closes[501]});      // starts where 500 ends: their spans meet
    folds.push_back({opens[150], closes[420] + 1});       // wide, over regions of later blocks
    folds.push_back({opens[610] - 5, opens[610] - 2});    // on one line: hides nothing
    doc->setFolded(folds);

    CodeLayoutManager layout(doc.get());
    HiddenText followed = layout.hiddenText();
    const auto check = [&](HiddenText &asked, const std::string &what) {
        const LineIndex &lines = doc->lines();
        const qint64 length = doc->storage().length();
        // The model: every region's span on its own, sorted and merged, its lines counted.
        TextRanges spans;
        for (const FoldRegion &f : doc->folded())
            if (const auto span = CodeLayoutManager::hiddenSpan(f, lines, doc->storage()))
                spans.append(*span);
        sortByLocation(spans);
        TextRanges merged;
        for (const TextRange &span : spans) {
            if (!merged.isEmpty() && merged.back().end() >= span.location)
                merged.back() = merged.back().united(span);
            else
                merged.append(span);
        }
        HiddenText model;
        model.assign(merged);
        model.refresh(lines, length);
        asked.refresh(lines, length);
        ASSERT_EQ(asked.toList(), merged) << what;
        ASSERT_EQ(asked.hiddenLines(), model.hiddenLines()) << what;
        for (qint64 line = 0; line < lines.count(); ++line) {
            ASSERT_EQ(asked.hiddenBefore(line, lines, length), model.hiddenBefore(line, lines, length)) << what << ", line " << line;
            ASSERT_EQ(asked.run(line, lines, length), model.run(line, lines, length)) << what << ", line " << line;
        }
        for (qint64 index = 0; index <= lines.count() - model.hiddenLines(); ++index)
            ASSERT_EQ(asked.lineAtVisibleIndex(index, lines, length), model.lineAtVisibleIndex(index, lines, length))
                << what << ", index " << index;
        for (qint64 offset = 0; offset <= length; ++offset)
            ASSERT_EQ(asked.containing(offset), model.containing(offset)) << what << ", offset " << offset;
    };
    check(followed, "as folded");

    const auto edit = [&](std::function<TextRange()> where, QString typed) {
        return [=] { doc->storage().replace(where(), typed); };
    };
    const auto end = [&] { return doc->storage().length(); };
    const auto nth = [&](size_t k) { return *std::next(doc->folded().begin(), std::ptrdiff_t(k)); };
    struct Step {
        const char *what;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"a key inside a fold of a middle block", edit([&] { return TextRange(closes[300] - 3, 0); }, QStringLiteral("x"))},
        // Keys at either end of the list, with the list made anew between: the shift of the
        // blocks after a key is kept aside and met by the next key elsewhere.
        {"three keys at the start of the text",
         [&] {
             for (int k = 0; k < 3; ++k)
                 doc->storage().replace(TextRange(0, 0), QStringLiteral("x"));
         }},
        {"a key inside the last fold", edit([&] { return TextRange(nth(doc->folded().size() - 1).hideStart + 2, 0); }, QStringLiteral("x"))},
        {"a key at the start after one at the end", edit([] { return TextRange(0, 0); }, QStringLiteral("x"))},
        {"the folds set anew as they are", [&] { doc->setFolded(doc->folded().toVector()); }},
        {"a key inside the first fold", edit([&] { return TextRange(nth(0).hideStart + 2, 0); }, QStringLiteral("x"))},
        {"a key at the start after that", edit([] { return TextRange(0, 0); }, QStringLiteral("x"))},
        // Lines put in and taken out inside collapsed regions (each goes, and the lines hidden
        // after it change) here and there: the sum of the lines hidden before the groups after
        // one is kept aside and met by the next elsewhere, before or after it.
        {"a line put in inside a fold near the start", edit([&] { return TextRange(nth(3).hideStart + 1, 0); }, QStringLiteral("\n"))},
        {"a line put in inside a fold near the end",
         edit([&] { return TextRange(nth(doc->folded().size() - 3).hideStart + 1, 0); }, QStringLiteral("\n"))},
        {"a line put in inside a middle fold", edit([&] { return TextRange(nth(350).hideStart + 1, 0); }, QStringLiteral("\n"))},
        {"a line put in inside a fold before that one", edit([&] { return TextRange(nth(200).hideStart + 1, 0); }, QStringLiteral("\n"))},
        {"a line put in inside a fold after both", edit([&] { return TextRange(nth(500).hideStart + 1, 0); }, QStringLiteral("\n"))},
        {"a line feed inside a fold near the start taken out", edit([&] { return TextRange(nth(10).hideStart + 1, 1); }, QString())},
        {"lines put in inside folds at the start and the end in turn",
         [&] {
             for (int k = 0; k < 6; ++k)
                 doc->storage().replace(TextRange(nth(k % 2 ? doc->folded().size() - 2 : 5).hideStart + 1, 0), QStringLiteral("\n"));
         }},
        // The last region of the list's first block, which ends at its line feed: the lines
        // it hides change though no region goes.
        {"the line feed ending the last fold of a block taken out", edit([&] { return TextRange(nth(127).hideEnd, 1); }, QString())},
        {"the unit at a fold's end taken out", edit([&] { return TextRange(nth(600).hideEnd, 1); }, QString())},
        {"a line put in between two functions at a block's seam",
         edit([&] { return TextRange(doc->lines().start(doc->lines().line(opens[128])), 0); }, QStringLiteral("\n"))},
        {"a line typed after the last", edit([&] { return TextRange(end(), 0); }, QStringLiteral("z"))},
        {"that line taken out again", edit([&] { return TextRange(end() - 1, 1); }, QString())},
        {"a region inside the wide one unfolded", [&] { doc->unfold(region(200)); }},
        {"the wide region unfolded", [&] { doc->unfold({opens[150], closes[420] + 1}); }},
        {"a region folded over several blocks", [&] { doc->foldIn({opens[40], closes[380] + 1}); }},
        {"every third region kept", [&] { doc->keepFolds([](const FoldRegion &f) { return f.hideStart % 3 != 0; }); }},
        {"the first lines taken out", edit([&] { return TextRange(0, opens[20]); }, QString())},
        {"most of the text replaced", edit([&] { return TextRange(100, end() - 400); }, QStringLiteral("a\nb\n"))},
    };
    for (const Step &s : steps) {
        s.run();
        // The view's copy goes on from what it counted; one made now counts everything.
        check(followed, std::string(s.what) + " (followed)");
        HiddenText fresh = layout.hiddenText();
        check(fresh, std::string(s.what) + " (made now)");
    }
}

// An edit moves the document's collapsed regions in place: only the blocks of the list whose
// regions reach the edit are made again, those after it move whole (as many blocks as before),
// and the list is the one a rebuild of every region gives (those the edit overlaps go, those
// after it move, those at a block's seam, whose end is the edit's place, and those reaching the
// text's end stay).
TEST(Folding, AnEditRebuildsOnlyTheCollapsedBlocksItReaches)
{
    const int functions = int(40 * FoldList::blockSize);
    QString text;
    std::vector<FoldRegion> regions;
    for (int i = 0; i < functions; ++i) {
        const QString function = QStringLiteral("function f%1(a,b){\n  return a+b;\n}\n").arg(i);
        // Odd ones end at the line feed after their "}", even ones at it.
        regions.push_back({std::int32_t(text.size() + function.indexOf(u'{')), std::int32_t(text.size() + function.lastIndexOf(u'}') + i % 2)});
        text += function;
    }
    const std::int32_t length = std::int32_t(text.size());
    const size_t seam = 20 * FoldList::blockSize;
    struct Case {
        const char *what;
        qint64 at;
        qint64 removed;
        const char *inserted;
        size_t most; // blocks made again at most
    };
    const Case cases[] = {
        {"a key inside a region of a middle block", regions[seam + 50].hideStart + 5, 0, "x", 1},
        {"a key at the seam of two blocks", regions[seam].hideStart - 3, 0, "x", 2},
        {"a line put in after the last region of a block", regions[seam - 1].hideEnd + 1, 0, "\n", 2},
        {"the unit at a region's end taken out", regions[seam + 9].hideEnd, 1, "", 1},
        {"a line across two regions taken out", regions[seam + 9].hideStart + 3, regions[seam + 10].hideStart - regions[seam + 9].hideStart, "", 1},
        {"a key at the start of the text", 0, 0, "x", 0},
        {"a key typed after the last line", length, 0, "z", 1},
        {"the last line feed taken out", length - 1, 1, "", 1},
    };
    for (const Case &c : cases) {
        const auto doc = makeDocument(text, Languages::plain());
        doc->setFolded(regions);
        ASSERT_EQ(doc->folded().blockCount(), 40u) << c.what;
        doc->storage().replace(TextRange(c.at, c.removed), QString::fromUtf8(c.inserted));
        // Every region the edit overlaps goes, those after it move.
        const qint64 end = c.at + c.removed;
        const qint64 delta = qint64(std::strlen(c.inserted)) - c.removed;
        std::vector<FoldRegion> moved;
        for (const FoldRegion &f : regions) {
            if (c.at >= f.hideEnd)
                moved.push_back(f);
            else if (f.hideStart >= end)
                moved.push_back({std::int32_t(f.hideStart + delta), std::int32_t(f.hideEnd + delta)});
        }
        EXPECT_EQ(doc->folded(), FoldList(moved)) << c.what;
        const FoldList::Change &change = doc->folded().lastChange();
        EXPECT_LE(change.made, c.most) << c.what;
        EXPECT_LE(change.read, c.most) << c.what;
        // A region or two gone leaves as many blocks: those after the edit stay where they were.
        EXPECT_EQ(doc->folded().blockCount(), 40u) << c.what;
    }
}

TEST(Folding, FoldAllChoosesByNestingDepth)
{
    const std::vector<FoldRegion> regions = {{0, 100}, {10, 20}, {12, 18}, {30, 40}, {200, 300}};
    struct Case {
        std::optional<int> level;
        std::vector<FoldRegion> folded;
    };
    const Case cases[] = {
        {std::nullopt, {{0, 100}, {200, 300}}},
        {1, {{0, 100}, {200, 300}}},
        {2, {{10, 20}, {30, 40}}},
        {3, {{12, 18}}},
        {4, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EditorView::regionsToFold(regions, c.level), c.folded) << c.level.value_or(0);
}

TEST(Folding, ARegionIsFoundAmongTheCollapsedOnesInAnyOrder)
{
    const auto doc = makeDocument(QStringLiteral("x\n"), Languages::plain());
    const std::vector<std::vector<FoldRegion>> lists = {
        {{0, 5}, {3, 9}, {3, 12}, {20, 30}}, // by start, two at one start
        {{20, 30}, {3, 12}, {0, 5}, {3, 9}}, // as folded one at a time
    };
    for (const auto &list : lists) {
        doc->setFolded(list);
        EXPECT_TRUE(std::is_sorted(doc->folded().begin(), doc->folded().end(),
                                   [](const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; }))
            << "kept by start";
        for (const FoldRegion &r : list)
            EXPECT_TRUE(doc->isFolded(r)) << r.hideStart << "-" << r.hideEnd;
        for (const FoldRegion r : {FoldRegion{3, 10}, FoldRegion{1, 5}, FoldRegion{30, 40}})
            EXPECT_FALSE(doc->isFolded(r)) << r.hideStart << "-" << r.hideEnd;
    }
}

TEST(Folding, FoldMarksClickedInAnyOrderKeepTheListByStartAndDrawEachPlaceholder)
{
    QString text;
    for (int i = 0; i < 12; ++i)
        text += QStringLiteral("function f%1() {\n  a();\n}\n").arg(i);
    // Every header stays on screen, whatever the folds: 37 rows of a small font in a view that
    // any screen holds (at 13 points they would need a window taller than the test's screen).
    PreferencesGuard small;
    Preferences::shared().set_fontSize(8);
    Editor e(text, Languages::javascript(), QSize(800, 600));
    ASSERT_FALSE(e.text().visibleLines().empty());
    ASSERT_EQ(e.text().visibleLines().front().line, 0) << e.geometry();
    ASSERT_EQ(e.text().visibleLines().back().line, e.doc->lines().count() - 1) << e.geometry();
    GutterView *g = e.view->gutter();
    const auto rowY = [&](qint64 line) { return e.text().rowRect(e.doc->lines().start(line)).center().y(); };
    const auto click = [&](qint64 header) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(g->thickness() - 4, rowY(header)),
                          g->mapToGlobal(QPointF(g->thickness() - 4, rowY(header))), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g, &press);
    };
    // Whether function i's placeholder is drawn on the view's screen: none when its header is not
    // laid out on it.
    const auto drawn = [&](const QImage &screen, int i) -> std::optional<bool> {
        const auto region = e.doc->highlighter().fold(3 * i);
        if (!region)
            return std::nullopt;
        const auto rect = e.view->layoutManager().placeholderRect(*region, e.text());
        if (!rect)
            return std::nullopt;
        const QColor background = QColor(screen.pixel(screen.width() - 4, int(rect->center().y())));
        return QColor(screen.pixel(int(rect->left() + 2), int(rect->center().y()))) != background;
    };
    // Function i starts on line 3i; the marks clicked out of order, one twice (folded again last).
    const int order[] = {9, 2, 11, 0, 5, 2, 7, 2, 4};
    std::set<int> shut;
    for (const int f : order) {
        click(3 * f);
        if (!shut.erase(f))
            shut.insert(f);
        // The view shows the click once its turn and those it posts are done, however late a
        // busy machine runs them: waited for, then each part checked.
        TestSupport::waitUntil([&] {
            if (e.doc->folded().size() != shut.size())
                return false;
            const QImage screen = e.paint();
            for (int i = 0; i < 12; ++i)
                if (drawn(screen, i) != std::optional<bool>(shut.contains(i)))
                    return false;
            return true;
        });
        const std::vector<FoldRegion> folded = e.doc->folded().toVector();
        ASSERT_EQ(folded.size(), shut.size()) << "after function " << f;
        EXPECT_TRUE(std::is_sorted(folded.begin(), folded.end(),
                                   [](const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; }))
            << "after function " << f;
        // Each header shows a placeholder exactly when its region is collapsed.
        const QImage screen = e.paint();
        for (int i = 0; i < 12; ++i) {
            const auto region = e.doc->highlighter().fold(3 * i);
            ASSERT_TRUE(region.has_value());
            EXPECT_EQ(e.doc->isFolded(*region), shut.contains(i)) << i;
            const std::optional<bool> shown = drawn(screen, i);
            ASSERT_TRUE(shown.has_value()) << "function " << i << "'s placeholder off the screen after function " << f << ": "
                                           << e.geometry();
            EXPECT_EQ(*shown, shut.contains(i)) << "function " << i << " after function " << f;
        }
    }
}

TEST(Folding, TheFoldCommandsChangeTheDocumentsFolds)
{
    Editor e(nested);
    const auto &folds = e.doc->highlighter().folds();
    ASSERT_EQ(folds.size(), 3u) << "a, the if inside it, and b";
    const FoldRegion a = folds[0], inner = folds[1], b = folds[2];
    FoldPosts posts(*e.doc);
    const auto lineStart = [&](qint64 line) { return e.doc->lines().start(line); };

    struct Step {
        const char *what;
        std::function<void()> run;
        std::vector<FoldRegion> folded;
        int posts; // after the step, in total
    };
    const Step steps[] = {
        {"fold all: the outermost", [&] { e.view->foldAll(); }, {a, b}, 1},
        {"level 2", [&] { e.view->foldAll(2); }, {inner}, 2},
        {"unfold it", [&] { e.view->unfold(inner); }, {}, 3},
        {"fold at a caret inside the if: the smallest around it",
         [&] {
             e.text().setSelectedRange(TextRange(lineStart(2) + 4, 0));
             e.view->foldCurrent();
         },
         {inner}, 4},
        {"the same again changes and posts nothing", [&] { e.view->foldCurrent(); }, {inner}, 4},
        {"toggling a's line folds a over the if", [&] { e.view->toggleFold(0); }, {a}, 5},
        {"toggling b's line adds b", [&] { e.view->toggleFold(6); }, {a, b}, 6},
        {"a line where nothing starts: nothing", [&] { e.view->toggleFold(7); }, {a, b}, 6},
        {"toggling b again", [&] { e.view->toggleFold(6); }, {a}, 7},
        {"unfold at the caret on a's line",
         [&] {
             e.text().setSelectedRange(TextRange(3, 0));
             e.view->unfoldCurrent();
         },
         {}, 8},
        {"unfold with nothing folded still posts", [&] { e.view->unfoldCurrent(); }, {}, 9},
    };
    for (const Step &s : steps) {
        s.run();
        EXPECT_EQ(e.doc->folded(), s.folded) << s.what;
        EXPECT_EQ(posts.count, s.posts) << s.what;
    }
}

TEST(Folding, CollapsedRegionsHideLinesInEveryViewAndPushTheCaretOut)
{
    Editor e(nested);
    Editor other(e.doc);
    other.text().setSelectedRange(TextRange(e.doc->lines().start(7) + 3, 0)); // inside b
    e.text().setSelectedRange(TextRange(e.doc->lines().start(2) + 2, 0));    // inside a
    e.view->foldAll();
    for (const Editor *view : {&e, &other}) {
        EXPECT_EQ(view->text().visibleLineCount(), 5) << "the headers, the closing braces and the empty last line";
        EXPECT_TRUE(view->text().isLineHidden(2));
        EXPECT_FALSE(view->text().isLineHidden(0));
    }
    // Each caret left the hidden text for the end of its header line.
    EXPECT_EQ(e.text().selectedRange(), TextRange(e.doc->lines().range(0, e.doc->storage().length()).end(), 0));
    EXPECT_EQ(other.text().selectedRange(), TextRange(e.doc->lines().range(6, e.doc->storage().length()).end(), 0));

    // A placeholder follows the header line's text; revealing hidden text unfolds it.
    const auto rect = e.view->layoutManager().placeholderRect(*e.doc->folded().begin(), e.text());
    ASSERT_TRUE(rect.has_value());
    const auto lineEnd = e.text().caretRect(e.doc->lines().range(0, e.doc->storage().length()).end());
    ASSERT_TRUE(lineEnd.has_value());
    EXPECT_EQ(rect->x(), lineEnd->x() + 6);
    EXPECT_EQ(rect->width(), 26);
    EXPECT_NEAR(rect->center().y(), lineEnd->center().y(), 1);
    // A click finds the placeholder it lands on, of the regions whose headers are shown.
    for (const FoldRegion &region : e.doc->folded()) {
        const auto at = e.view->layoutManager().placeholderRect(region, e.text());
        ASSERT_TRUE(at.has_value());
        EXPECT_EQ(e.view->layoutManager().placeholderAt(at->center(), e.text()), region);
    }
    EXPECT_FALSE(e.view->layoutManager().placeholderAt(rect->center() + QPointF(60, 0), e.text()));
    e.view->reveal(TextRange(e.doc->lines().start(4), 0), true);
    EXPECT_EQ(e.doc->folded().size(), 1u) << "only the region hiding line 4";
    EXPECT_FALSE(other.text().isLineHidden(4));
    EXPECT_TRUE(other.text().isLineHidden(7));

    // A view made later shows the folds already collapsed.
    Editor late(e.doc);
    EXPECT_TRUE(late.text().isLineHidden(7));
}

}

namespace {

// Whether the caret's row shows whole in the text view's viewport.
bool caretShown(const Editor &e)
{
    const auto caret = e.text().caretRect(e.text().selectedRange().location);
    return caret && caret->top() >= 0 && caret->bottom() <= e.text().viewport()->height();
}

void unfoldAll(const Editor &e)
{
    e.doc->setFolded({});
    NotificationCenter::shared().post(Notifications::editorFoldsChanged, e.doc.get());
}

} // namespace

TEST(Folding, ChangingTheFoldsKeepsTheTopLineAndACaretOnScreenInView)
{
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("function f%1(a,b){ // sum\n  return a+b;\n}\n").arg(i);
    Editor e(text);
    ASSERT_EQ(e.doc->highlighter().folds().size(), 300u);

    // Folded, then the caret at the end: unfolding keeps its line where it was on screen.
    e.view->foldAll();
    e.text().doCommand(QStringLiteral("moveToEndOfDocument:"));
    ASSERT_TRUE(caretShown(e));
    const qreal y = e.text().caretRect(e.text().selectedRange().location)->top();
    unfoldAll(e);
    EXPECT_TRUE(caretShown(e)) << "top line " << e.text().firstVisibleLine();
    EXPECT_EQ(e.text().caretRect(e.text().selectedRange().location)->top(), y);

    // The caret off screen: the top stays the same line, both ways.
    e.text().setSelectedRange(TextRange(0, 0));
    e.text().scrollToLine(450); // a header
    e.view->foldAll();
    EXPECT_EQ(e.text().firstVisibleLine(), 450);
    e.text().scrollToLine(600);
    unfoldAll(e);
    EXPECT_EQ(e.text().firstVisibleLine(), 600);
    EXPECT_FALSE(caretShown(e));

    // The caret on screen inside a region folding hides: its header stays where it was.
    e.text().scrollToLine(300);
    e.text().setSelectedRange(TextRange(e.doc->lines().start(304) + 2, 0));
    ASSERT_TRUE(caretShown(e));
    const qreal at = e.text().caretRect(e.text().selectedRange().location)->top();
    e.view->foldAll();
    EXPECT_EQ(e.text().selectedRange(), TextRange(e.doc->lines().range(303, e.doc->storage().length()).end(), 0));
    ASSERT_TRUE(caretShown(e));
    EXPECT_EQ(e.text().caretRect(e.text().selectedRange().location)->top(), at);
}

TEST(Folding, EditsAmongManyCollapsedRegionsKeepEachViewsHiddenLinesThoseOfTheFolds)
{
    // More regions than one block of hidden ranges holds, so edits move and recount blocks.
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("function f%1(a,b){ // sum\n  return a+b;\n}\n").arg(i);
    Editor e(text);
    e.view->foldAll();
    ASSERT_EQ(e.doc->folded().size(), 300u);
    const auto lineEnd = [&](qint64 line) { return e.doc->lines().range(line, e.doc->storage().length()).end(); };
    struct Case {
        const char *what;
        std::function<TextRange()> where;
        QString typed;
        size_t folded; // regions still collapsed after it
    };
    const Case cases[] = {
        {"a key at the start moves every region", [] { return TextRange(0, 0); }, QStringLiteral("x"), 300},
        // Lines after it move up one.
        {"a line feed taken out between two functions", [&] { return TextRange(lineEnd(452), 1); }, QString(), 300},
        {"a line put in before a header", [&] { return TextRange(e.doc->lines().start(599), 0); }, QStringLiteral("\n"), 300},
        {"a key at the end of a header line unfolds its region", [&] { return TextRange(lineEnd(300), 0); }, QStringLiteral("y"), 299},
        {"lines of several regions removed", [&] { return TextRange::fromBounds(e.doc->lines().start(30), e.doc->lines().start(240)); },
         QString(), 229},
        {"a line at the end", [&] { return TextRange(e.doc->storage().length(), 0); }, QStringLiteral("z\n"), 229},
    };
    for (const Case &c : cases) {
        e.text().replaceText({c.where()}, {c.typed}, QString());
        flushEvents(); // regions an edit dropped reach the views on the next turn
        EXPECT_EQ(e.doc->folded().size(), c.folded) << c.what;
        // A view made now lays the document's folds out afresh: the edited one agrees line by line.
        Editor fresh(e.doc);
        ASSERT_EQ(e.text().visibleLineCount(), fresh.text().visibleLineCount()) << c.what;
        for (qint64 line = 0; line < e.doc->lines().count(); ++line) {
            ASSERT_EQ(e.text().isLineHidden(line), fresh.text().isLineHidden(line)) << c.what << ", line " << line;
            ASSERT_EQ(e.text().visibleIndexOf(line), fresh.text().visibleIndexOf(line)) << c.what << ", line " << line;
        }
        for (qint64 index = 0; index < fresh.text().visibleLineCount(); index += 7)
            ASSERT_EQ(e.text().lineAtVisibleIndex(index), fresh.text().lineAtVisibleIndex(index)) << c.what << ", index " << index;
    }
}

namespace {

// Every fold-all goes to a worker the test holds, whatever its size, until the end of the scope.
struct HeldFoldAllJobs {
    std::vector<std::function<void()>> held;
    const size_t workerFrom = FoldAllJob::workerFrom;
    HeldFoldAllJobs()
    {
        FoldAllJob::workerFrom = 0;
        FoldAllJob::setWorker([this](std::function<void()> job) { held.push_back(std::move(job)); });
    }
    ~HeldFoldAllJobs()
    {
        FoldAllJob::workerFrom = workerFrom;
        FoldAllJob::setWorker({});
    }
};

} // namespace

TEST(Folding, FoldAllOnAWorkerFoldsWhatFoldingAtOnceFoldsInEveryKindOfText)
{
    // The worker packs the outermost regions as its walk over the lines finds them; at every
    // level it must give what choosing from the highlighter's plain list gives.
    HeldFoldAllJobs jobs;
    std::vector<std::function<void()>> &held = jobs.held;
    QString many; // regions over several of the packed list's blocks, nested and not
    for (int k = 0; k < 300; ++k)
        many += k % 3 == 0 ? QStringLiteral("function f%1() {\n  if (x) {\n    y();\n  }\n}\n").arg(k)
                           : QStringLiteral("function f%1() { return 1; }\nfunction g%1() {\n  z();\n}\n").arg(k);
    struct Case {
        const char *what;
        QString text;
        const Language &language;
    };
    const Case cases[] = {
        {"nested functions", nested + nested, Languages::javascript()},
        {"hundreds of functions", many, Languages::javascript()},
        {"the last region reaches the text's end without a line feed", nested + QStringLiteral("function c() {\n  v();\n}"),
         Languages::javascript()},
        {"an unclosed region at the end", nested + QStringLiteral("function c() {\n  v();\n"), Languages::javascript()},
        {"regions by indentation", QStringLiteral("def a():\n    if x:\n        y()\n    z()\n\ndef b():\n    w()\n"),
         Languages::python()},
        {"JSON objects and arrays", QStringLiteral("{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": {\n    \"c\": 3\n  }\n}\n"),
         Languages::json()},
        {"no region at all", QStringLiteral("x = 1;\ny = 2;\n"), Languages::javascript()},
    };
    for (const Case &c : cases) {
        for (const std::optional<int> level : {std::optional<int>(), std::optional<int>(2)}) {
            const std::string what = std::string(c.what) + (level ? ", level 2" : "");
            Editor e(c.text, c.language);
            Editor other(e.doc);
            e.view->foldAll(level);
            ASSERT_EQ(held.size(), 1u) << what;
            held.front()();
            held.clear();
            flushEvents();
            EXPECT_EQ(e.doc->folded(), EditorView::regionsToFold(e.doc->highlighter().folds(), level)) << what;
            Editor fresh(e.doc);
            for (const Editor *view : {&e, &other}) {
                ASSERT_EQ(view->text().visibleLineCount(), fresh.text().visibleLineCount()) << what;
                for (qint64 line = 0; line < e.doc->lines().count(); ++line)
                    ASSERT_EQ(view->text().isLineHidden(line), fresh.text().isLineHidden(line)) << what << ", line " << line;
            }
        }
    }
}

TEST(Folding, FoldAllOnAWorkerLandsOnlyOnTheTextItWasWorkedOutFrom)
{
    HeldFoldAllJobs jobs;
    std::vector<std::function<void()>> &held = jobs.held;
    const auto runHeld = [&] {
        while (!held.empty()) {
            const auto job = std::move(held.front());
            held.erase(held.begin());
            job();
            flushEvents();
        }
    };
    // What folding gives done at once, on the document's current text.
    const auto atOnce = [](Editor &e, std::optional<int> level) {
        return EditorView::regionsToFold(e.doc->highlighter().folds(), level);
    };

    struct Case {
        const char *what;
        std::optional<int> level;
        // Done while the worker holds the fold-all; its folds are worked out then.
        std::function<void(Editor &)> meanwhile;
        std::function<std::vector<FoldRegion>(Editor &)> folded;
    };
    const Case cases[] = {
        {"nothing meanwhile", std::nullopt, [](Editor &) {}, [&](Editor &e) { return atOnce(e, std::nullopt); }},
        {"level 2", 2, [](Editor &) {}, [&](Editor &e) { return atOnce(e, 2); }},
        {"a key typed at the start: the folds of the new text",
         std::nullopt,
         [](Editor &e) { e.text().replaceText({TextRange(0, 0)}, {QStringLiteral("x")}, QString()); },
         [&](Editor &e) { return atOnce(e, std::nullopt); }},
        {"a line taken out of the first function",
         std::nullopt,
         [](Editor &e) { e.text().replaceText({TextRange(e.doc->lines().start(2), 9)}, {QString()}, QString()); },
         [&](Editor &e) { return atOnce(e, std::nullopt); }},
        {"a toggle comes after it: b unfolded",
         std::nullopt,
         [](Editor &e) { e.view->toggleFold(6); },
         [&](Editor &e) {
             auto folded = atOnce(e, std::nullopt);
             folded.erase(folded.begin() + 1);
             return folded;
         }},
        {"unfold all comes after it", std::nullopt, [](Editor &e) { unfoldAll(e); }, [](Editor &) { return std::vector<FoldRegion>(); }},
        {"fold all at level 2 replaces it", std::nullopt, [](Editor &e) { e.view->foldAll(2); },
         [&](Editor &e) { return atOnce(e, 2); }},
    };
    for (const Case &c : cases) {
        Editor e(nested + nested + nested);
        Editor other(e.doc);
        e.view->foldAll(c.level);
        ASSERT_EQ(held.size(), 1u) << c.what;
        EXPECT_TRUE(e.doc->folded().empty()) << c.what << ": nothing before the worker is done";
        c.meanwhile(e);
        flushEvents();
        runHeld();
        const std::vector<FoldRegion> expected = c.folded(e);
        EXPECT_EQ(e.doc->folded(), expected) << c.what;
        // Each view hides what a view made now lays out from the document's folds.
        Editor fresh(e.doc);
        for (const Editor *view : {&e, &other}) {
            ASSERT_EQ(view->text().visibleLineCount(), fresh.text().visibleLineCount()) << c.what;
            for (qint64 line = 0; line < e.doc->lines().count(); ++line)
                ASSERT_EQ(view->text().isLineHidden(line), fresh.text().isLineHidden(line)) << c.what << ", line " << line;
        }
    }
}
