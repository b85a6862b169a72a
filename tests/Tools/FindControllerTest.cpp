#include "FindFixture.h"

#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <unistd.h>

#include "Editor/DocumentJob.h"
#include "Platform/NotificationCenter.h"
#include "Syntax/LineIndex.h"
#include "Text/StowedText.h"
#include "Tools/FindController.h"
#include "support/LongJobs.h"
#include "support/RefusedWrites.h"

namespace {

using namespace FindTesting;

enum Option { none = 0, caseOn = 1, word = 2, regex = 4, ext = 8, noWrap = 16 };

class FindControllerTest : public WorkspaceTest
{
protected:
    FindControllerTest() : find(*ws, store) {}

    void configure(const QString &query, int options)
    {
        find.setQuery(query);
        find.setCaseSensitive(options & caseOn);
        find.setWholeWord(options & word);
        find.setUseRegex(options & regex);
        find.setExtended(options & ext);
        find.setWrap(!(options & noWrap));
        find.liveWork().cancel();
    }

    FindController find;
};

struct FindCase {
    const char16_t *text;
    const char16_t *query;
    int options;
    TextRange selection;
    bool forward;
    std::optional<TextRange> expected; // none: a beep, the selection stays
    const char *toast = nullptr;
};

TEST_F(FindControllerTest, FindsNextAndPrevious)
{
    const char *fromStart = "Búsqueda reiniciada desde el principio";
    const char *fromEnd = "Búsqueda reiniciada desde el final";
    const FindCase cases[] = {
        {u"xx abc ABC", u"Abc", none, {0, 0}, true, TextRange(3, 3)},
        {u"xx abc ABC", u"ABC", caseOn, {0, 0}, true, TextRange(7, 3)},
        {u"abc x abc", u"abc", none, {9, 0}, true, TextRange(0, 3), fromStart},
        {u"x abc abc", u"abc", none, {0, 0}, false, TextRange(6, 3), fromEnd},
        {u"x abc abc", u"abc", noWrap, {0, 0}, false, std::nullopt},
        {u"x abc abc", u"abc", none, {6, 0}, false, TextRange(2, 3)},
        {u"only abc here", u"abc", none, {5, 3}, true, TextRange(5, 3), fromStart},
        {u"axb a.b", u"a.b", none, {0, 0}, true, TextRange(4, 3)},
        {u"axb a.b", u"a.b", regex, {0, 0}, true, TextRange(0, 3)},
        {u"cats _cat gato2cat a cat.", u"cat", word, {0, 0}, true, TextRange(21, 3)},
        {u"foo(a|b) a", u"a|b", word | regex, {0, 0}, true, TextRange(4, 1)},
        {u"a\tb", u"a\\tb", ext, {0, 0}, true, TextRange(0, 3)},
        {u"x\ny", u"\\r", ext, {0, 0}, true, TextRange(1, 1)},
        {u"a\\q", u"\\q", ext, {0, 0}, true, TextRange(1, 2)},
        {u"a\\", u"a\\", ext, {0, 0}, true, TextRange(0, 2)},
        {u"a\tb", u"a\\tb", none, {0, 0}, true, std::nullopt},
        {u"a\tb", u"a\\tb", regex, {0, 0}, true, TextRange(0, 3)}, // the engine's own escape
        // Empty matches move on instead of finding the caret's place again.
        {u"ab\ncd", u"^", regex, {0, 0}, true, TextRange(3, 0)},
        {u"ab\ncd", u"^", regex, {3, 0}, true, TextRange(0, 0), fromStart},
        {u"yyy", u"x*", regex, {0, 0}, true, TextRange(1, 0)},
        {u"ab\ncd", u"$", regex, {5, 0}, false, TextRange(2, 0)},
        {u"abc", u"(", regex, {0, 0}, true, std::nullopt},
        {u"abc", u"", none, {0, 0}, true, std::nullopt},
    };
    // Searched here, searched on a worker (as a long text is), and read from the live search's
    // matches (which answer at once, whatever the text's length), a find selects the same.
    enum class Way { here, onWorker, fromLiveMatches };
    for (const Way way : {Way::here, Way::onWorker, Way::fromLiveMatches}) {
        for (const FindCase &c : cases) {
            // Matches that are empty are never among the live search's.
            if (way == Way::fromLiveMatches && (!c.expected || c.expected->length == 0))
                continue;
            SCOPED_TRACE(QString::fromUtf16(c.text).toStdString() + " / " + QString::fromUtf16(c.query).toStdString()
                         + " / way " + std::to_string(int(way)));
            ws->closeAll();
            auto doc = open(QString::fromUtf16(c.text));
            editor().setSelectedRange(c.selection);
            configure(QString::fromUtf16(c.query), c.options);
            std::optional<TestSupport::JobsOnWorkers> onWorkers;
            if (way != Way::here)
                onWorkers.emplace();
            if (way == Way::fromLiveMatches) {
                ws->setFindVisible(true);
                find.liveUpdate();
                find.liveWork().fire();
                ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->searchHighlights().isEmpty(); }));
                editor().setSelectedRange(c.selection);
            }
            ws->setToast(std::nullopt);
            const BeepCounter beeps;
            const bool answer = find.find(c.forward, false);
            if (way == Way::onWorker) {
                EXPECT_EQ(editor().selectedRange(), c.selection) << "nothing selected before the worker answers";
                ASSERT_TRUE(TestSupport::waitUntil(
                    [&] { return editor().selectedRange() != c.selection || beeps.count() > 0 || ws->toast(); }));
            } else {
                EXPECT_EQ(answer, c.expected.has_value());
            }
            EXPECT_EQ(editor().selectedRange(), c.expected.value_or(c.selection));
            EXPECT_EQ(beeps.count(), c.expected ? 0 : 1);
            EXPECT_EQ(ws->toast(), c.toast ? std::optional<QString>(QString::fromUtf8(c.toast)) : std::nullopt);
            ws->setFindVisible(false);
        }
    }
}

TEST_F(FindControllerTest, AFindOnAWorkerLandsOnlyWhereNothingMovedAndCountsThere)
{
    const TestSupport::JobsOnWorkers onWorkers;
    open(QStringLiteral("cat cot cat cut cat"));
    configure(QStringLiteral("cat"), none);
    const BeepCounter beeps;

    // Landed as it was asked: the match, and its place among the matches counted on the worker.
    editor().setSelectedRange(TextRange(5, 0));
    ASSERT_TRUE(find.find(true, false));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return editor().selectedRange() == TextRange(8, 3); }));
    EXPECT_EQ(find.matchCount(), 3);
    EXPECT_EQ(find.currentMatch(), 2);

    // The selection moved or the text changed before the answer came: the answer is dropped.
    editor().setSelectedRange(TextRange(0, 0));
    find.find(true, false);
    editor().setSelectedRange(TextRange(13, 0));
    TestSupport::settle(200);
    EXPECT_EQ(editor().selectedRange(), TextRange(13, 0));
    find.find(true, false);
    editor().replaceText({TextRange(0, 0)}, {QStringLiteral("x")});
    TestSupport::settle(200);
    EXPECT_NE(editor().selectedRange(), TextRange(17, 3));
    EXPECT_EQ(beeps.count(), 0);

    // A newer find replaces the one under way: only its answer lands.
    editor().setSelectedRange(TextRange(0, 0));
    find.find(true, false);
    find.find(false, false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return editor().selectedRange() != TextRange(0, 0); }));
    TestSupport::settle(100);
    EXPECT_EQ(editor().selectedRange(), TextRange(17, 3)) << "the find backwards, wrapped to the end";
}

TEST_F(FindControllerTest, TheLiveMatchesAnswerOnlyForTheirOwnTextAndSearch)
{
    const TestSupport::JobsOnWorkers onWorkers;
    auto doc = open(QStringLiteral("cat Cat cat"));
    ws->setFindVisible(true);
    configure(QStringLiteral("cat"), none);
    find.liveUpdate();
    find.liveWork().fire();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return doc->searchHighlights().size() == 3; }));

    // At once from the live matches.
    editor().setSelectedRange(TextRange(0, 3));
    EXPECT_TRUE(find.find(true, false));
    EXPECT_EQ(editor().selectedRange(), TextRange(4, 3));
    EXPECT_EQ(find.currentMatch(), 2);

    // An option changed since: the matches no longer answer, the worker does.
    find.setCaseSensitive(true);
    find.liveWork().cancel();
    EXPECT_TRUE(find.find(true, false));
    EXPECT_EQ(editor().selectedRange(), TextRange(4, 3)) << "not taken from matches of another search";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return editor().selectedRange() == TextRange(8, 3); }));

    // The text changed since: the same.
    find.setCaseSensitive(false);
    find.liveWork().fire();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return find.matchCount() == 3 && doc->searchHighlights().size() == 3; }));
    editor().replaceText({TextRange(0, 0)}, {QStringLiteral("cat ")});
    editor().setSelectedRange(TextRange(0, 0));
    EXPECT_TRUE(find.find(true, false));
    EXPECT_EQ(editor().selectedRange(), TextRange(0, 0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return editor().selectedRange() == TextRange(0, 3); }));
    ws->setFindVisible(false);
}

TEST_F(FindControllerTest, ExpressionErrorsAreReportedAndCleared)
{
    open(QStringLiteral("abc"));
    configure(QStringLiteral("("), regex);
    EXPECT_FALSE(find.regex());
    EXPECT_EQ(find.error(), QStringLiteral("Expresión regular no válida"));
    configure(QStringLiteral("(b)"), regex);
    EXPECT_TRUE(find.find(true, false));
    EXPECT_EQ(find.error(), std::nullopt);

    // An expression that takes too long says so instead of freezing.
    ws->closeAll();
    open(QString(40, QLatin1Char('a')) + QLatin1Char('!'));
    configure(QStringLiteral("(a+)+$"), regex);
    const BeepCounter beeps;
    EXPECT_FALSE(find.find(true, false));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(find.error(), QStringLiteral("La expresión regular tarda demasiado"));
}

TEST_F(FindControllerTest, WithoutAnEditorFindBeepsAndTheRestDoNothing)
{
    configure(QStringLiteral("a"), none);
    const BeepCounter beeps;
    EXPECT_FALSE(find.find(true, false));
    find.markAll();
    find.selectAll();
    find.replace();
    EXPECT_EQ(find.replaceAll(), 0);
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(FindControllerTest, InSelectionScopeIsRememberedUntilItNoLongerFits)
{
    auto doc = open(QStringLiteral("a1\na2\na3\na4\n"));
    editor().setSelectedRange(TextRange(3, 6)); // "a2\na3\n"
    configure(QStringLiteral("a"), none);
    find.setInSelection(true);
    find.liveWork().cancel();
    ASSERT_TRUE(find.find(true, false));
    EXPECT_EQ(editor().selectedRange(), TextRange(3, 1));
    ASSERT_TRUE(find.find(true, false));
    EXPECT_EQ(editor().selectedRange(), TextRange(6, 1));
    ASSERT_TRUE(find.find(true, false)); // wraps inside the scope
    EXPECT_EQ(editor().selectedRange(), TextRange(3, 1));
    EXPECT_EQ(find.searchScope(), TextRange(3, 6));

    // Replace all covers exactly the replaced text afterwards.
    find.setReplacement(QStringLiteral("bbb"));
    EXPECT_EQ(find.replaceAll(), 2);
    EXPECT_EQ(doc->text(), QStringLiteral("a1\nbbb2\nbbb3\na4\n"));
    EXPECT_EQ(find.searchScope(), TextRange(3, 10));

    // A scope past the end of a shrunk text is taken again from the selection; an empty
    // selection gives the whole text.
    doc->setText(QStringLiteral("a a"), true);
    editor().setSelectedRange(TextRange(1, 0));
    ASSERT_TRUE(find.find(true, false));
    EXPECT_EQ(find.searchScope(), TextRange(0, 3));
    EXPECT_EQ(editor().selectedRange(), TextRange(2, 1));

    // A word test at the start of the scope sees nothing before it.
    doc->setText(QStringLiteral("xcat cat"), true);
    find.setSearchScope(TextRange(1, 7));
    configure(QStringLiteral("cat"), word);
    ASSERT_TRUE(find.find(true, true));
    EXPECT_EQ(editor().selectedRange(), TextRange(1, 3));
}

TEST_F(FindControllerTest, ATextInPiecesIsSearchedAsInOne)
{
    // Matches across the pieces' seams, anchors and word tests at a scope's ends, case folding,
    // and a character beyond the BMP split between two pieces.
    const QString text = QStringLiteral("Cat cat\nCAT scat\nca😀t cat\nend cat");
    struct Case {
        const char *query;
        int options;
        std::optional<TextRange> scope;
    };
    const Case cases[] = {
        {"cat", none, {}},
        {"cat", word, {}},
        {"cat", caseOn, {}},
        {"^c.t", regex, {}},
        {"c\\S*t", regex, {}},
        {"(?<=s)cat", regex, {}},
        {"t\\s+c", regex, {}},
        {"😀", none, {}},
        {"cat", word, TextRange(8, 16)},
        {"^\\w+|\\w+$", regex, TextRange(5, 20)},
    };
    auto doc = open(text);
    find.setFlatCopyLimit(0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query);
        doc->setText(text, true);
        configure(QString::fromUtf8(c.query), c.options);
        find.setInSelection(bool(c.scope));
        if (c.scope)
            find.setSearchScope(*c.scope);
        find.liveWork().cancel();
        find.markAll();
        const TextRanges inOne = doc->searchHighlights();
        EXPECT_FALSE(inOne.isEmpty());
        // The same text again, cut at every other unit.
        for (qint64 k = 1; k < text.size(); k += 2)
            doc->storage().replace(TextRange(k, 1), text.mid(k, 1));
        ASSERT_EQ(doc->text(), text);
        ASSERT_GT(doc->storage().content().pieceCount(), 10);
        find.markAll();
        EXPECT_EQ(doc->searchHighlights(), inOne);
    }
}

TEST_F(FindControllerTest, LiveSearchHighlightsAndKeepsThePlace)
{
    auto doc = open(QStringLiteral("cat cot cat cut"));
    ws->setFindVisible(true);
    int decorations = 0;
    const auto token = NotificationCenter::shared().observe(Notifications::editorDecorationsChanged,
                                                            [&](const Notification &) { ++decorations; });
    editor().setSelectedRange(TextRange(5, 0));
    find.setQuery(QStringLiteral("c"));
    find.setQuery(QStringLiteral("ca"));
    EXPECT_TRUE(find.liveWork().isPending());
    find.liveWork().fire();
    EXPECT_EQ(doc->searchHighlights(), (TextRanges{{0, 2}, {8, 2}}));
    EXPECT_EQ(decorations, 1);
    EXPECT_EQ(find.matchCount(), 2);
    EXPECT_EQ(find.currentMatch(), 2);
    EXPECT_EQ(editor().selectedRange(), TextRange(8, 2));

    // Typing on keeps the selection where the text still matches.
    find.setQuery(QStringLiteral("cat"));
    find.liveWork().fire();
    EXPECT_EQ(editor().selectedRange(), TextRange(8, 3));

    // Storing the same option again schedules a search; storing the same query does not.
    find.setCaseSensitive(false);
    EXPECT_TRUE(find.liveWork().isPending());
    find.liveWork().cancel();
    find.setQuery(QStringLiteral("cat"));
    EXPECT_FALSE(find.liveWork().isPending());

    // An empty query empties the highlights and the counts but keeps an earlier error.
    configure(QStringLiteral("("), regex);
    find.regex();
    find.setQuery(QString());
    find.liveWork().fire();
    EXPECT_TRUE(doc->searchHighlights().isEmpty());
    EXPECT_EQ(find.matchCount(), 0);
    EXPECT_EQ(find.currentMatch(), 0);
    EXPECT_EQ(find.error(), QStringLiteral("Expresión regular no válida"));

    // Nothing happens while the bar is hidden.
    ws->setFindVisible(false);
    find.setQuery(QStringLiteral("cut"));
    find.liveWork().fire();
    EXPECT_EQ(find.matchCount(), 0);
}

TEST_F(FindControllerTest, ALongLiveSearchRunsOnAWorkerAndShowsOnlyWhatStillHolds)
{
    const TestSupport::JobsOnWorkers onWorkers;
    auto doc = open(QStringLiteral("cat cot cat cut"));
    ws->setFindVisible(true);
    editor().setSelectedRange(TextRange(5, 0));
    find.setQuery(QStringLiteral("ca"));
    find.liveWork().fire();
    EXPECT_TRUE(doc->searchHighlights().isEmpty()) << "nothing shown until the worker answers";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return find.matchCount() == 2; }));
    EXPECT_EQ(doc->searchHighlights(), (TextRanges{{0, 2}, {8, 2}}));
    EXPECT_EQ(find.currentMatch(), 2);
    EXPECT_EQ(editor().selectedRange(), TextRange(8, 2));

    // A newer search stops the one under way: only its matches show.
    find.setQuery(QStringLiteral("cot"));
    find.liveWork().fire();
    find.setQuery(QStringLiteral("cut"));
    find.liveWork().fire();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return doc->searchHighlights() == TextRanges{{12, 3}}; }));
    TestSupport::settle(100);
    EXPECT_EQ(doc->searchHighlights(), (TextRanges{{12, 3}}));
    EXPECT_EQ(find.matchCount(), 1);

    // Matches of a text edited meanwhile, or found after the bar closed, are not shown.
    find.setQuery(QStringLiteral("c"));
    find.liveWork().fire();
    editor().replaceText({TextRange(0, 0)}, {QStringLiteral("x")});
    TestSupport::settle(200);
    EXPECT_TRUE(doc->searchHighlights().isEmpty());
    find.setQuery(QStringLiteral("t"));
    find.liveWork().fire();
    ws->setFindVisible(false);
    find.clearHighlights();
    TestSupport::settle(200);
    EXPECT_TRUE(doc->searchHighlights().isEmpty());
}

TEST_F(FindControllerTest, HighlightAndCountLimits)
{
    QString text;
    for (int i = 0; i < 25000; ++i)
        text += QStringLiteral("a ");
    auto doc = open(text);
    ws->setFindVisible(true);
    find.setQuery(QStringLiteral("a"));
    find.liveWork().fire();
    EXPECT_EQ(doc->searchHighlights().size(), FindController::maxHighlights);
    EXPECT_EQ(find.matchCount(), 20000);
    EXPECT_TRUE(find.moreMatches()); // a count that stopped at its limit
    // A find counts them all.
    ASSERT_TRUE(find.find(true, false));
    EXPECT_EQ(find.matchCount(), 25000);
    EXPECT_FALSE(find.moreMatches());
    EXPECT_EQ(find.currentMatch(), 2);

    find.markAll();
    EXPECT_EQ(doc->searchHighlights().size(), 25000);
    EXPECT_FALSE(find.moreMatches());

    editor().setSelectedRange(TextRange(0, 0));
    find.selectAll();
    EXPECT_EQ(editor().selectedRanges().size(), FindController::maxSelections);
    EXPECT_GE(editor().focused, 1);
    EXPECT_EQ(doc->lastTextView(), editor().textLink());

    // Past 5,000,000 units a find still selects (on a worker), but the counts stay as they were.
    ws->closeAll();
    open(QString(FindController::maxCountedLength - 2, QLatin1Char(' ')) + QStringLiteral("abc"));
    find.setQuery(QStringLiteral("b"));
    ASSERT_TRUE(find.find(true, false));
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return editor().selectedRange() == TextRange(FindController::maxCountedLength - 1, 1); }));
    EXPECT_EQ(find.matchCount(), 25000);
}

TEST_F(FindControllerTest, SelectAllBeepsWhenEveryMatchIsEmpty)
{
    open(QStringLiteral("yyy"));
    configure(QStringLiteral("x*"), regex);
    const BeepCounter beeps;
    find.selectAll();
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(editor().selectedRanges().size(), 1);
}

TEST_F(FindControllerTest, ClearHighlightsEmptiesEveryDocument)
{
    auto first = open(QStringLiteral("ab"));
    auto second = open(QStringLiteral("cd"));
    first->setSearchHighlights({{0, 1}});
    second->setSearchHighlights({{1, 1}});
    find.setQuery(QStringLiteral("x"));
    find.liveWork().cancel();
    find.clearHighlights();
    EXPECT_TRUE(first->searchHighlights().isEmpty());
    EXPECT_TRUE(second->searchHighlights().isEmpty());
    EXPECT_EQ(find.query(), QStringLiteral("x"));
}

TEST_F(FindControllerTest, HistoryKeepsThirtyNewestWithoutRepeats)
{
    open(QStringLiteral("a b"));
    for (const char *q : {"b", "a", "b"}) {
        find.setQuery(QString::fromLatin1(q));
        find.find(true, false);
    }
    EXPECT_EQ(find.history(), (QStringList{"b", "a"}));
    for (int i = 0; i < 31; ++i) {
        find.setQuery(QString::number(i));
        find.find(true, false);
    }
    ASSERT_EQ(find.history().size(), 30);
    EXPECT_EQ(find.history().front(), QStringLiteral("30"));
    EXPECT_EQ(find.history().back(), QStringLiteral("1"));
    // It survives a restart; a stored value of another kind reads as no history.
    EXPECT_EQ(FindController(*ws, store).history(), find.history());
    store.set(FindController::historyKey, 7);
    EXPECT_TRUE(FindController(*ws, store).history().isEmpty());
}

TEST_F(FindControllerTest, ReplaceOnlyAnExactMatchThenFindsTheNext)
{
    struct Case {
        const char16_t *query, *replacement;
        int options;
        TextRange selection;
        const char16_t *expected;
        TextRange selectedAfter;
    };
    const Case cases[] = {
        {u"(\\w+):(\\w+)", u"$2=$1", regex, {0, 10}, u"Ana=nombre x:y", TextRange(11, 3)},
        {u"(\\w+):(\\w+)", u"$2=$1", none, {0, 10}, u"nombre:Ana x:y", TextRange(0, 0)},
        {u"nombre:Ana", u"$2=$1", none, {0, 10}, u"$2=$1 x:y", TextRange(0, 0)},
        {u"x:y", u"Z", none, {0, 10}, u"nombre:Ana x:y", TextRange(11, 3)}, // not a match: next
        {u"x:y", u"Z", none, {11, 0}, u"nombre:Ana x:y", TextRange(11, 3)}, // empty: next
        {u"x:y", u"a\\tb", ext, {11, 3}, u"nombre:Ana a\tb", TextRange(14, 0)},
        // The first way the expression matches must reach the end of the selection.
        {u"ab|abc", u"Q", regex | caseOn, {0, 3}, u"abc", TextRange(0, 2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.query).toStdString());
        // Closed unasked: the last case replaced text in its document.
        for (const auto &d : std::vector(ws->documents()))
            ws->close(d, nullptr, true);
        const QString text = QString::fromUtf16(c.query) == QStringLiteral("ab|abc") ? QStringLiteral("abc")
                                                                                   : QStringLiteral("nombre:Ana x:y");
        auto doc = open(text);
        editor().setSelectedRange(c.selection);
        configure(QString::fromUtf16(c.query), c.options);
        find.setReplacement(QString::fromUtf16(c.replacement));
        find.replace();
        EXPECT_EQ(doc->text(), QString::fromUtf16(c.expected));
        if (c.selectedAfter != TextRange(0, 0)) {
            EXPECT_EQ(editor().selectedRange(), c.selectedAfter);
        }
    }
}

TEST_F(FindControllerTest, ReplaceAllIsOneUndoStepWithACountToast)
{
    auto doc = open(QStringLiteral("12px 3px 40px"));
    configure(QStringLiteral("(\\d+)px"), regex);
    find.setReplacement(QStringLiteral("$1 px"));
    EXPECT_EQ(find.replaceAll(), 3);
    EXPECT_EQ(doc->text(), QStringLiteral("12 px 3 px 40 px"));
    EXPECT_EQ(ws->toast(), QStringLiteral("3 reemplazos"));
    EXPECT_EQ(doc->undoManager().undoActionName(), QStringLiteral("Reemplazar todo"));
    EXPECT_TRUE(find.liveWork().isPending());
    doc->undoManager().undo();
    EXPECT_EQ(doc->text(), QStringLiteral("12px 3px 40px"));

    configure(QStringLiteral("3px"), none);
    find.setReplacement(QStringLiteral("$0"));
    EXPECT_EQ(find.replaceAll(), 1);
    EXPECT_EQ(doc->text(), QStringLiteral("12px $0 40px"));
    EXPECT_EQ(ws->toast(), QStringLiteral("1 reemplazo"));

    const BeepCounter beeps;
    configure(QStringLiteral("zzz"), none);
    EXPECT_EQ(find.replaceAll(), 0);
    EXPECT_EQ(ws->toast(), QStringLiteral("Sin coincidencias"));
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(FindControllerTest, ATypedWordIsReplacedWhateverTheExpressionTimeLimit)
{
    // With the limit at its smallest, one search through a long run of near misses passes it as
    // an expression; the same word typed as text is replaced all the same.
    RegexMatcher::setTimeLimitForTesting(1);
    const QString text = QString(200000, QLatin1Char('a')) + QStringLiteral(" alpha");
    auto doc = open(text);
    configure(QStringLiteral("alpha"), word | regex);
    find.setReplacement(QStringLiteral("beta"));
    EXPECT_EQ(find.replaceAll(), 0);
    EXPECT_EQ(find.error(), QStringLiteral("La expresión regular tarda demasiado"));
    EXPECT_EQ(doc->text(), text);

    configure(QStringLiteral("alpha"), word);
    EXPECT_EQ(find.replaceAll(), 1);
    EXPECT_EQ(doc->text(), QString(200000, QLatin1Char('a')) + QStringLiteral(" beta"));
    EXPECT_EQ(find.error(), std::nullopt);
    RegexMatcher::setTimeLimitForTesting(0);
}

TEST_F(FindControllerTest, ReplaceAllInAReadOnlyDocumentChangesAndReportsNothing)
{
    auto doc = open(QStringLiteral("a a a"));
    doc->setReadOnly(true);
    configure(QStringLiteral("a"), none);
    find.setInSelection(true);
    find.setSearchScope(TextRange(0, 3));
    find.liveWork().cancel();
    ws->setToast(std::nullopt);
    const BeepCounter beeps;
    EXPECT_EQ(find.replaceAll(), 0);
    EXPECT_EQ(doc->text(), QStringLiteral("a a a"));
    EXPECT_EQ(ws->toast(), std::nullopt);
    EXPECT_EQ(find.searchScope(), TextRange(0, 3));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_FALSE(find.liveWork().isPending());

    // Replace still moves on to the next match.
    editor().setSelectedRange(TextRange(0, 1));
    find.replace();
    EXPECT_EQ(doc->text(), QStringLiteral("a a a"));
    EXPECT_EQ(editor().selectedRange(), TextRange(2, 1));
}

// Everything a replace all leaves that a user sees or the next command reads.
struct ReplaceAllOutcome {
    QString text;
    std::optional<QString> toast;
    QString undoName;
    int undoSteps = 0;
    TextRange selection;
    std::optional<TextRange> scope;
    int beeps = 0;
    bool liveSearch = false;
    friend bool operator==(const ReplaceAllOutcome &, const ReplaceAllOutcome &) = default;
};

void PrintTo(const ReplaceAllOutcome &o, std::ostream *os)
{
    *os << o.text.toStdString() << " | " << o.toast.value_or(QStringLiteral("-")).toStdString() << " | "
        << o.undoName.toStdString() << " x" << o.undoSteps << " | " << o.selection.location << "+" << o.selection.length
        << " | beeps " << o.beeps;
}

TEST_F(FindControllerTest, ReplaceAllOnAWorkerEndsAsItDoesHere)
{
    struct Case {
        const char *what;
        const char16_t *text;
        const char16_t *query;
        int options;
        const char16_t *replacement;
        TextRange selection;
        bool inSelection;
        bool inPieces; // the text cut at every other unit
        const char16_t *expected;
    };
    const Case cases[] = {
        {"groups", u"nombre:Ana x:y", u"(\\w+):(\\w+)", regex, u"$2=$1", {}, false, false, u"Ana=nombre y=x"},
        {"case ignored", u"Return RETURN return", u"return", none, u"retorno", {}, false, false, u"retorno retorno retorno"},
        {"case kept, in pieces", u"Return RETURN return", u"return", caseOn, u"retorno", {}, false, true, u"Return RETURN retorno"},
        {"whole words", u"return returns areturn return", u"return", word, u"ret", {16, 0}, false, false, u"ret returns areturn ret"},
        {"in the selection", u"a1\na2\na3\na4\n", u"a", none, u"bbb", {3, 6}, true, false, u"a1\nbbb2\nbbb3\na4\n"},
        {"extended escapes", u"a\tb a\tb", u"a\\tb", ext, u"x\\ny", {}, false, false, u"x\ny x\ny"},
        {"a literal $ and backslash", u"b b", u"b", none, u"$1\\", {}, false, false, u"$1\\ $1\\"},
        {"empty matches", u"yyy", u"x*", regex, u"-", {}, false, false, u"-y-y-y-"},
        {"a group the expression lacks", u"12px 3px", u"(\\d+)px", regex, u"$9", {}, false, false, u"12px 3px"},
        {"no match", u"abc", u"zzz", none, u"q", {}, false, false, u"abc"},
        {"in pieces, a pair split", u"Cat cat\nca😀t cat", u"c(\\S*)t", regex, u"<$1>", {}, false, true, u"<a> <a>\n<a😀> <a>"},
    };
    find.setFlatCopyLimit(0);
    const auto replaceAll = [&](const Case &c) {
        // Closed unasked: the last case's edit may have marked its document as changed by now.
        for (const auto &d : ws->documents())
            ws->close(d, nullptr, true);
        const QString text = QString::fromUtf16(c.text);
        auto doc = open(text);
        if (c.inPieces)
            for (qint64 k = 1; k < text.size(); k += 2)
                doc->storage().replace(TextRange(k, 1), text.mid(k, 1));
        editor().setSelectedRange(c.selection);
        configure(QString::fromUtf16(c.query), c.options);
        find.setReplacement(QString::fromUtf16(c.replacement));
        find.setInSelection(c.inSelection);
        find.setSearchScope(std::nullopt);
        find.liveWork().cancel();
        ws->setToast(std::nullopt);
        const int stepsBefore = doc->undoManager().undoCount();
        const BeepCounter beeps;
        find.replaceAll();
        if (DocumentJob::isRunning(*doc)) {
            EXPECT_EQ(doc->status(), QStringLiteral("Reemplazando…"));
            EXPECT_TRUE(doc->statusBusy());
            EXPECT_TRUE(TestSupport::waitUntil([&] { return !DocumentJob::isRunning(*doc); }));
            EXPECT_EQ(doc->status(), std::nullopt);
        }
        EXPECT_EQ(doc->text(), QString::fromUtf16(c.expected));
        ReplaceAllOutcome o{doc->text(), ws->toast(), doc->undoManager().undoActionName(),
                            doc->undoManager().undoCount() - stepsBefore, editor().selectedRange(), find.searchScope(),
                            beeps.count(), find.liveWork().isPending()};
        find.liveWork().cancel();
        return o;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ReplaceAllOutcome here = replaceAll(c);
        const TestSupport::JobsOnWorkers onWorkers;
        EXPECT_EQ(replaceAll(c), here);
    }
}

// A replace all of the whole text on a worker brings the new text's line index with it: the main
// thread does not read the text again, and the lines are the new text's. Undo indexes the old
// text; a replace all in a selection indexes as before.
TEST_F(FindControllerTest, AWholeTextReplacedOnAWorkerComesWithItsLineIndex)
{
    const TestSupport::JobsOnWorkers onWorkers;
    const QString text = QStringLiteral("return a;\n  return b;\nx\n").repeated(400);
    auto doc = open(text);
    const auto expectLinesOf = [&](const QString &what) {
        LineIndex rebuilt;
        rebuilt.rebuild(doc->text());
        EXPECT_EQ(doc->lines().starts(), rebuilt.starts()) << what.toStdString();
    };
    configure(QStringLiteral("return"), none);
    find.setReplacement(QStringLiteral("retorno\n"));
    const qint64 passes = doc->lines().wholeTextPasses();
    EXPECT_EQ(find.replaceAll(), -1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); }));
    EXPECT_EQ(doc->text(), QString(text).replace(QStringLiteral("return"), QStringLiteral("retorno\n")));
    EXPECT_EQ(doc->lines().wholeTextPasses(), passes);
    expectLinesOf(QStringLiteral("replaced"));

    doc->undoManager().undo();
    EXPECT_EQ(doc->text(), text);
    expectLinesOf(QStringLiteral("undone"));

    editor().setSelectedRange(TextRange(10, 30));
    find.setInSelection(true);
    EXPECT_EQ(find.replaceAll(), -1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); }));
    EXPECT_EQ(doc->text(), text.left(10) + text.mid(10, 30).replace(QStringLiteral("return"), QStringLiteral("retorno\n")) + text.mid(40));
    expectLinesOf(QStringLiteral("in a selection"));
}

// How many of the history's files `text` lies in.
int filesOf(const TextSnapshot &text)
{
    int files = 0;
    StowedText::forEachFile(text, [&files](const void *, qint64) { ++files; });
    return files;
}

// A long replace all's new text is written to a file as it is made, not held in memory beside
// the text it replaces, and lands as it lies, the whole text or a selection's; when the disk
// refuses, it is made again in memory. Either way it is one step that undo takes back.
TEST_F(FindControllerTest, ALongReplaceAllsNewTextLiesInAFile)
{
    const TestSupport::JobsOnWorkers onWorkers;
    StowedText::setThresholdForTesting(16);
    const auto restore = qScopeGuard([] {
        StowedText::drainForTesting();
        StowedText::setThresholdForTesting(0);
        StowedText::setWriteForTesting(nullptr);
        TestSupport::writesRefused = false;
    });
    StowedText::setWriteForTesting(TestSupport::writeUnlessRefused);
    const QString text = QStringLiteral("return a;\n  return b;\nx\n").repeated(40);
    const struct {
        const char *what;
        bool inSelection;
        bool diskTakesIt;
    } cases[] = {
        {"the whole text", false, true},
        {"the whole text, the disk refusing", false, false},
        {"a selection", true, true},
        {"a selection, the disk refusing", true, false},
    };
    auto doc = open(text);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        configure(QStringLiteral("(\\w+) (\\w);"), regex);
        find.setReplacement(QStringLiteral("$2 = $1();"));
        const TextRange within = c.inSelection ? TextRange(10, 300) : TextRange(0, text.size());
        editor().setSelectedRange(c.inSelection ? within : TextRange(0, 0));
        find.setSearchScope(std::nullopt); // as the find bar does when it shows
        find.setInSelection(c.inSelection);
        // The history's writes for the case before end before the disk refuses this one's.
        StowedText::drainForTesting();
        TestSupport::flushEvents();
        TestSupport::writesRefused = !c.diskTakesIt;
        EXPECT_EQ(find.replaceAll(), -1);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); }));
        const QString replaced = text.mid(within.location, within.length)
                                     .replace(QRegularExpression(QStringLiteral("(\\w+) (\\w);")), QStringLiteral("\\2 = \\1();"));
        EXPECT_EQ(doc->text(), text.left(within.location) + replaced + text.mid(within.end()));
        const TextSnapshot content = doc->storage().content();
        if (!c.inSelection) {
            EXPECT_EQ(StowedText::isStowed(content), c.diskTakesIt);
        }
        EXPECT_EQ(filesOf(content.slice(TextRange(within.location, replaced.size()))), c.diskTakesIt ? 1 : 0);
        EXPECT_EQ(doc->undoManager().undoActionName(), QStringLiteral("Reemplazar todo"));
        EXPECT_EQ(doc->undoManager().undoCount(), 1);
        // The step's text reaches its file before the undo puts it back: the text the next case
        // replaces then lies in that file, and a disk refusing that case refuses only its result
        // (a text before it that had to be written would take the step with it).
        StowedText::drainForTesting();
        doc->undoManager().undo();
        EXPECT_EQ(doc->text(), text);
        find.setInSelection(false);
    }
}

TEST_F(FindControllerTest, ReplaceAllOnAWorkerLandsOnlyOnTheTextItSearched)
{
    const TestSupport::JobsOnWorkers onWorkers;
    auto doc = open(QStringLiteral("a a a"));
    configure(QStringLiteral("a"), none);
    find.setReplacement(QStringLiteral("b"));
    EXPECT_EQ(find.replaceAll(), -1);
    EXPECT_EQ(doc->status(), QStringLiteral("Reemplazando…"));
    EXPECT_TRUE(doc->statusBusy());
    EXPECT_TRUE(doc->canStopStatus());
    // One replace all of a document at a time.
    {
        const BeepCounter beeps;
        EXPECT_EQ(find.replaceAll(), 0);
        EXPECT_EQ(beeps.count(), 1);
    }
    // Typed into meanwhile: the text stays as typed, and the user is told.
    editor().replaceText({TextRange(5, 0)}, {QStringLiteral("!")});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); }));
    EXPECT_EQ(doc->text(), QStringLiteral("a a a!"));
    EXPECT_EQ(ws->toast(), QStringLiteral("No se reemplazó nada: el documento cambió mientras se buscaba."));
    EXPECT_EQ(doc->undoManager().undoCount(), 1);
    EXPECT_EQ(doc->status(), std::nullopt);

    // Stopped: the status goes at once, and nothing is replaced or said.
    ws->setToast(std::nullopt);
    EXPECT_EQ(find.replaceAll(), -1);
    doc->stopStatus();
    EXPECT_EQ(doc->status(), std::nullopt);
    EXPECT_FALSE(doc->statusBusy());
    TestSupport::settle(200);
    EXPECT_EQ(doc->text(), QStringLiteral("a a a!"));
    EXPECT_EQ(ws->toast(), std::nullopt);
    EXPECT_EQ(doc->undoManager().undoCount(), 1);

    // Left alone, it lands as one step that undo takes back whole.
    EXPECT_EQ(find.replaceAll(), -1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !doc->statusBusy(); }));
    EXPECT_EQ(doc->text(), QStringLiteral("b b b!"));
    EXPECT_EQ(ws->toast(), QStringLiteral("3 reemplazos"));
    EXPECT_EQ(doc->undoManager().undoActionName(), QStringLiteral("Reemplazar todo"));
    doc->undoManager().undo();
    EXPECT_EQ(doc->text(), QStringLiteral("a a a!"));
}

TEST_F(FindControllerTest, UnescapeExtended)
{
    const std::pair<const char16_t *, QString> cases[] = {
        {u"a\\nb\\rc", QStringLiteral("a\nb\nc")},
        {u"\\t\\\\", QStringLiteral("\t\\")},
        {u"\\0", QString(QChar(0))},
        {u"\\q\\", QStringLiteral("\\q\\")},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(FindController::unescapeExtended(QString::fromUtf16(in)), out);
}

}
