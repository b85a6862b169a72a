// Word completion: candidates and their order, when the popup opens and closes, accepting and
// undoing, the list's keys and placement, and the document word scan.
#include <gtest/gtest.h>

#include <QScreen>

#include "CodeViewFixture.h"
#include "Editor/CompletionPopup.h"
#include "Text/TextSnapshot.h"

using namespace CodeTest;

namespace {

// A word list as the scan leaves it: ordered by lower-case form.
DocumentWords wordsOf(QStringList words)
{
    // Words that differ only in case compare equal here, and std::sort may leave them in either
    // order, so "array" and "Array" have no fixed order going in; the ranking under test has to
    // settle it.
    std::sort(words.begin(), words.end(), [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });
    DocumentWords w;
    for (const QString &word : words) {
        // The two arrays stay in step: lower[i] is the lower-case form of words[i], so an index
        // found in one can be used in the other.
        w.words.push_back(word);
        w.lower.push_back(word.toLower());
    }
    return w;
}

// Keeps the order of the items and drops their kind, so comparing the result also checks the
// ranking.
QStringList texts(const std::vector<CompletionController::Item> &items)
{
    QStringList out;
    for (const auto &i : items)
        out << i.text;
    return out;
}

TEST(Completion, CandidatesRankExactCaseThenLengthThenScalarOrder)
{
    const DocumentWords words = wordsOf({"array", "Array", "Arrow", "arc", "ar", "Ar", "ARGUMENT", "b", "Ärger", "Ar\U0001F600", "Ar\uFFFD"});
    // Words starting with "Ar" in that very case come first, then those matching without regard to
    // case, each group by length and then by scalar value. U+FFFD goes before U+1F600 even though
    // the latter's first UTF-16 unit, D83D, is the lower one. "Ärger" is missing because an
    // accented letter doesn't match its plain one.
    EXPECT_EQ(texts(CompletionController::candidates(QStringLiteral("Ar"), Languages::plain(), &words)),
              (QStringList{"Ar\uFFFD", "Ar\U0001F600", "Array", "Arrow", "ar", "arc", "array", "ARGUMENT"}));
    // A word equal to the prefix is never offered; in another case it is.
    EXPECT_EQ(texts(CompletionController::candidates(QStringLiteral("arc"), Languages::plain(), &words)), QStringList{});
    EXPECT_EQ(texts(CompletionController::candidates(QStringLiteral("ARC"), Languages::plain(), &words)), QStringList{"arc"});
}

TEST(Completion, LanguageWordsComeOnceWithTheirKind)
{
    // "strlen" is both a word of the document and one of PHP's own, so it could be listed twice.
    // One entry must remain, with the language's kind; "strange" comes from the document alone and
    // stays a plain word.
    const DocumentWords words = wordsOf({"strlen", "strange"});
    const auto items = CompletionController::candidates(QStringLiteral("str"), Languages::php(), &words);
    const auto strlen = std::find_if(items.begin(), items.end(), [](const auto &i) { return i.text == QLatin1String("strlen"); });
    ASSERT_NE(strlen, items.end());
    EXPECT_EQ(strlen->kind, CompletionController::Item::Kind::function);
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const auto &i) { return i.text == QLatin1String("strlen"); }), 1);
    const auto strange = std::find_if(items.begin(), items.end(), [](const auto &i) { return i.text == QLatin1String("strange"); });
    ASSERT_NE(strange, items.end());
    EXPECT_EQ(strange->kind, CompletionController::Item::Kind::word);
    // A null word list is allowed: the candidates then come from the language alone.
    const auto keyword = CompletionController::candidates(QStringLiteral("fun"), Languages::javascript(), nullptr);
    ASSERT_FALSE(keyword.empty());
    EXPECT_EQ(keyword.front().text, QStringLiteral("function"));
    EXPECT_EQ(keyword.front().kind, CompletionController::Item::Kind::keyword);
}

TEST(Completion, AtMostSixtyCandidates)
{
    QStringList many;
    for (int i = 0; i < 100; ++i)
        many << QStringLiteral("word%1").arg(i);
    // All hundred words match "wo". The ten with a single digit are the shortest, and "word0" has
    // the lowest digit, so it heads the list that is cut at sixty.
    const DocumentWords words = wordsOf(many);
    const auto items = CompletionController::candidates(QStringLiteral("wo"), Languages::plain(), &words);
    ASSERT_EQ(items.size(), 60u);
    EXPECT_EQ(items.front().text, QStringLiteral("word0"));
}

struct TriggerCase {
    const char *language;
    const char *before;
    const char *typed;
    bool shown;
};

void PrintTo(const TriggerCase &c, std::ostream *os) { *os << c.language << " «" << c.before << "» + " << c.typed; }

using Trigger = CaseTest<TriggerCase>;

TEST_P(Trigger, OpensOnlyWhileAWordIsTyped)
{
    const TriggerCase &c = GetParam();
    // Set before the view is built and typed into; the guard in CaseTest puts the preference back
    // after each row.
    Preferences::shared().set_autocomplete(true);
    CodeView v(QString::fromUtf8(c.before), *Languages::byID(QString::fromLatin1(c.language)));
    v.type(QString::fromUtf8(c.typed));
    // type() runs the event loop after each unit, so the popup is looked at once the last scan has
    // arrived.
    EXPECT_EQ(v.view->isCompletionShown(), c.shown);
}

// One unit is too short a prefix and two are enough. The popup stays closed when a letter or "-"
// follows the caret, inside a string or comment, with two carets, or when nothing matches; a space
// after the caret doesn't prevent it, but typing a space after the word closes it.
INSTANTIATE_TEST_SUITE_P(Cases, Trigger, ::testing::Values(
    TriggerCase{"plain", "alpha\n|", "a", false},
    TriggerCase{"plain", "alpha\n|", "al", true},
    TriggerCase{"plain", "alpha\n|x", "al", false},
    TriggerCase{"plain", "alpha\n|-", "al", false},
    TriggerCase{"plain", "alpha\n|é", "al", false},
    TriggerCase{"plain", "alpha\n| ", "al", true},
    TriggerCase{"plain", "alpha\n|", "al ", false},
    TriggerCase{"plain", "alpha\n|", "zz", false},
    TriggerCase{"javascript", "alpha\n\"|", "al", false},
    TriggerCase{"javascript", "alpha\n// |", "al", false},
    TriggerCase{"plain", "alpha\n|\n|", "al", false}));

TEST(Completion, ForcedOpensInsideStringsWordsAndWithAnEmptyPrefix)
{
    PreferencesGuard guard;
    // This caret breaks three conditions of the automatic popup at once: the prefix has one unit,
    // a letter follows it, and it lies in a string. An explicit request ignores them all.
    CodeView v(QStringLiteral("alpha \"a|x\""));
    v.view->complete();
    EXPECT_TRUE(v.view->isCompletionShown());
    CodeView empty(QStringLiteral("alpha |"));
    empty.view->complete();
    ASSERT_TRUE(empty.view->isCompletionShown());
    // With an empty prefix every word qualifies, so JavaScript's own words fill the list up to its
    // limit. The prefix range is still set, empty and at the caret, after the six units of "alpha
    // ".
    EXPECT_EQ(empty.view->completion().items().size(), 60u);
    EXPECT_EQ(empty.view->completion().prefixRange(), TextRange(6, 0));
}

TEST(Completion, TheOffPreferenceLeavesAnOpenPopupAlone)
{
    PreferencesGuard guard;
    Preferences::shared().set_autocomplete(false);
    CodeView v(QStringLiteral("alpha\n|"));
    v.type(QStringLiteral("al"));
    EXPECT_FALSE(v.view->isCompletionShown());
    v.view->complete();
    // With the preference on, a typed space closes the popup; with it off, typing neither opens
    // nor closes one that was asked for.
    v.type(QStringLiteral(" "));
    EXPECT_TRUE(v.view->isCompletionShown());
}

TEST(Completion, PrefixesFollowTheLanguage)
{
    PreferencesGuard guard;
    {
        CodeView v(QStringLiteral("a { font-we| }"), Languages::css());
        // The hyphen belongs to a CSS word, so the prefix is all seven units of "font-we", from
        // offset 4. In JavaScript the same text gives just "we", at offset 5.
        EXPECT_EQ(v.view->completion().currentPrefix(), TextRange(4, 7));
        v.view->complete();
        const auto &items = v.view->completion().items();
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const auto &i) { return i.text == QLatin1String("font-weight"); }));
    }
    {
        CodeView v(QStringLiteral("font-we|"), Languages::javascript());
        EXPECT_EQ(v.view->completion().currentPrefix(), TextRange(5, 2));
    }
    {
        CodeView v(QStringLiteral("<?php $name = 1; $na|"), Languages::php());
        // In PHP the "$" is part of the prefix: it starts at 17 and "$na" is three units long.
        EXPECT_EQ(v.view->completion().currentPrefix(), TextRange(17, 3));
        v.view->complete();
        EXPECT_EQ(texts(v.view->completion().items()), QStringList{"$name"});
    }
}

TEST(Completion, APrefixScanStopsPastTheLongestCandidate)
{
    PreferencesGuard guard;
    const QString hex(200000, QLatin1Char('f'));
    CodeView v(hex + QStringLiteral("|"));
    const std::optional<TextRange> prefix = v.view->completion().currentPrefix();
    ASSERT_TRUE(prefix);
    // The longest word the document scan keeps has 60 units, so 61 are enough to know that nothing
    // can match. The walk back from the caret stops there instead of crossing all 200000 units,
    // and still returns a range.
    EXPECT_EQ(prefix->length, 61);
    v.view->complete();
    EXPECT_FALSE(v.view->isCompletionShown());
}

TEST(Completion, AcceptReplacesThePrefixAsOneUndoStep)
{
    PreferencesGuard guard;
    Preferences::shared().set_autocomplete(true);
    CodeView v(QStringLiteral("Alphabet\n|"), Languages::plain());
    v.type(QStringLiteral("al"));
    ASSERT_TRUE(v.view->isCompletionShown());
    // While the popup is open, Tab accepts the selected row instead of indenting. The typed "al"
    // is replaced whole, so the capital of "Alphabet" comes from the document's spelling.
    v.view->insertTab();
    EXPECT_EQ(v.state(), "Alphabet\nAlphabet|");
    EXPECT_FALSE(v.view->isCompletionShown());
    EXPECT_EQ(v.undoName(), QStringLiteral("Autocompletar"));
    // Accepting is a step of its own: undoing it brings back the typed "al" and not the empty
    // line.
    v.view->undo();
    EXPECT_EQ(v.state(), "Alphabet\nal|");
}

TEST(Completion, AStalePrefixInsertsNothing)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("alpha\nal|"), Languages::plain());
    v.view->complete();
    ASSERT_TRUE(v.view->isCompletionShown());
    // Empties the text through the storage while the popup is open, so the prefix range 6 to 8 now
    // lies past the end. Accepting must notice this, insert nothing and close.
    v.doc->storage().replace(TextRange(0, 8), QString());
    v.view->completion().accept();
    EXPECT_EQ(v.text(), QString());
    EXPECT_FALSE(v.view->isCompletionShown());
}

TEST(Completion, BackspaceRecomputesAndAnEmptyPairCloses)
{
    PreferencesGuard guard;
    Preferences::shared().set_autocomplete(true);
    CodeView v(QStringLiteral("alpha alto\n|"), Languages::plain());
    v.type(QStringLiteral("alp"));
    ASSERT_EQ(texts(v.view->completion().items()), QStringList{"alpha"});
    v.view->deleteBackward();
    // The shorter prefix "al" lets "alto" back in, and it goes first for being shorter than
    // "alpha".
    EXPECT_EQ(texts(v.view->completion().items()), (QStringList{"alto", "alpha"}));
    v.view->insertText(QStringLiteral("()"));
    // Plain text doesn't pair brackets, so the caret ends after both and is moved back between
    // them.
    v.view->setSelectedRange(TextRange(v.view->selectedRange().location - 1, 0));
    v.view->complete();
    ASSERT_TRUE(v.view->isCompletionShown());
    // Backspace takes out both brackets and leaves the caret after "al", which has matches; the
    // popup closes all the same instead of being filled again.
    v.view->deleteBackward(); // the empty pair
    EXPECT_FALSE(v.view->isCompletionShown());
}

TEST(Completion, MovingStaysWithinTheList)
{
    PreferencesGuard guard;
    QString text;
    for (int i = 0; i < 12; ++i)
        text += QStringLiteral("wa%1 ").arg(QChar(u'a' + i));
    CodeView v(text + QStringLiteral("\nw|"), Languages::plain());
    v.view->complete();
    CompletionController &c = v.view->completion();
    ASSERT_EQ(c.items().size(), 12u);
    // Moves are clamped to the list, without wrapping: up from row 0 stays at 0, and 8 + 8 stops
    // at 11, the last of twelve rows.
    c.move(-1);
    EXPECT_EQ(c.selectedRow(), 0);
    c.move(8);
    EXPECT_EQ(c.selectedRow(), 8);
    c.move(8);
    EXPECT_EQ(c.selectedRow(), 11);
    auto *popup = static_cast<CompletionPopup *>(c.popup());
    EXPECT_EQ(popup->firstVisibleRow(), 2); // the selected row is scrolled into view
    // Ten rows of 20 pixels are visible at once, which is why row 11 at the bottom puts row 2 at
    // the top.
    EXPECT_EQ(popup->height(), 10 * 20 + 6);
}

TEST(Completion, SeveralCaretsNeverOpenThePopup)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("alpha\nal|\nal|"));
    // Even an explicit request is refused here, though both carets stand after the same prefix.
    v.view->complete();
    EXPECT_FALSE(v.view->isCompletionShown());
}

TEST(Completion, NearTheBottomOfTheScreenThePopupOpensAbove)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("alpha\nal|"), Languages::plain());
    const QRect screen = v.view->screen()->availableGeometry();
    v.view->QWidget::move(screen.left() + 10, screen.top() + 10);
    v.view->complete();
    const QRect below = v.view->completion().popup()->geometry();
    // Offset 6 is where the prefix "al" starts, after "alpha" and its line feed; the popup lines
    // up with that point and not with the caret at 8. The rectangle is in viewport coordinates and
    // has to be mapped to the screen to be compared with the popup's.
    const QRect caret = v.view->caretRect(6)->toRect().translated(v.view->viewport()->mapToGlobal(QPoint(0, 0)));
    EXPECT_GT(below.top(), caret.bottom());
    EXPECT_EQ(below.left(), caret.left() - 22);
    // Closed before the view moves, so that the next request opens it again and chooses its side
    // from the new position.
    v.view->completion().dismiss();
    v.view->QWidget::move(screen.left() + 10, screen.bottom() - 40);
    v.view->complete();
    EXPECT_LT(v.view->completion().popup()->geometry().bottom(), v.view->viewport()->mapToGlobal(v.view->caretRect(6)->topLeft().toPoint()).y());
}

// ---- The document word scan

TEST(DocumentWordsScan, KeepsWordsOf3To60UnitsNotStartingWithADigit)
{
    // Lengths on either side of the limit: the word of 60 units is kept, the one of 61 is dropped
    // whole and not cut short. In the same text "ab" is too short, "font-weight" counts as two
    // words, and the repeated "abc" is listed once.
    const QString sixty(60, QLatin1Char('w')), sixtyOne(61, QLatin1Char('v'));
    const TextSnapshot text(QStringLiteral("ab abc 1abc a1b font-weight $name _x_ ñandú abc ") + sixty + QLatin1Char(' ') + sixtyOne);
    DocumentWords w = DocumentWords::scan(text);
    QStringList words(w.words.begin(), w.words.end());
    words.sort();
    EXPECT_EQ(words, (QStringList{"$name", "_x_", "a1b", "abc", "font", "weight", sixty, QStringLiteral("ñandú")}));
    for (size_t i = 0; i < w.words.size(); ++i)
        EXPECT_EQ(w.lower[i], w.words[i].toLower());
    EXPECT_TRUE(std::is_sorted(w.lower.begin(), w.lower.end()));
    // Gives a half-open range of indexes, valid for both arrays because they run in parallel.
    const auto [first, last] = w.startingWith(QStringLiteral("ab"));
    EXPECT_EQ(QStringList(w.words.begin() + qsizetype(first), w.words.begin() + qsizetype(last)), QStringList{"abc"});
}

TEST(DocumentWordsScan, FollowsWordsAcrossPiecesAndStopsAtItsLimits)
{
    // Pieces: edits split the text so that words straddle piece boundaries.
    TextSnapshot text(QStringLiteral("hello world"));
    // The two insertions give "helplo woxxrld". Taking each piece by itself would break the words
    // into parts such as "hel" and "rld".
    text = text.replaced(TextRange(3, 0), TextSnapshot(QStringLiteral("p")));
    text = text.replaced(TextRange(9, 0), TextSnapshot(QStringLiteral("xx")));
    DocumentWords w = DocumentWords::scan(text);
    QStringList words(w.words.begin(), w.words.end());
    words.sort();
    EXPECT_EQ(words, (QStringList{"helplo", "woxxrld"}));

    QString many;
    for (int i = 0; i < 30000; ++i)
        many += QStringLiteral("w%1 ").arg(i, 5, 10, QLatin1Char('0'));
    // All 30000 words are different, thanks to the zero padding, so repeats can't explain the
    // smaller count: the scan gives up at 20001.
    EXPECT_EQ(DocumentWords::scan(TextSnapshot(many)).words.size(), 20001u);

    // The text's one word comes after three million spaces, beyond the stretch the scan reads, so
    // the result is an empty list.
    const QString late = QString(3000000, QLatin1Char(' ')) + QStringLiteral("beyond");
    EXPECT_TRUE(DocumentWords::scan(TextSnapshot(late)).words.empty());
}

TEST(Completion, ANewerWordListRefreshesTheOpenPopupAndKeepsTheSelection)
{
    PreferencesGuard guard;
    Preferences::shared().set_autocomplete(true);
    CodeView v(QStringLiteral("alpha alps\n|"), Languages::plain());
    std::vector<std::function<void()>> held;
    // Holds the scan jobs back so the test decides when each one runs. This has to follow the
    // construction of the view, which sets a worker of its own.
    DocumentWords::worker() = [&held](std::function<void()> job) { held.push_back(std::move(job)); };
    v.type(QStringLiteral("al"));
    // Plain text has no words of its own: the popup waits for the document's.
    EXPECT_FALSE(v.view->isCompletionShown());
    // The first scan arrives: the popup opens with both words.
    ASSERT_EQ(held.size(), 1u);
    // Taken out of the list before it runs, so a job queued meanwhile goes into an empty list and
    // can't move the one being run.
    auto first = std::move(held.front());
    held.clear();
    first();
    TestSupport::flushEvents();
    ASSERT_TRUE(v.view->isCompletionShown());
    ASSERT_EQ(texts(v.view->completion().items()), (QStringList{"alps", "alpha"}));
    // An edit elsewhere, and a newer list with one more word.
    v.doc->storage().replace(TextRange(0, 0), QStringLiteral("alb "));
    v.view->complete();
    // Until the newer scan runs, the popup works with the older list, "alps" and "alpha"; moving
    // down one row selects "alpha".
    EXPECT_EQ(v.view->completion().selectedRow(), 0);
    v.view->completion().move(1);
    ASSERT_EQ(held.size(), 1u);
    held.front()();
    TestSupport::flushEvents();
    EXPECT_EQ(texts(v.view->completion().items()), (QStringList{"alb", "alps", "alpha"}));
    // The selection follows the word and not the row: "alb" comes in at the top and "alpha" goes
    // from row 1 to row 2.
    EXPECT_EQ(v.view->completion().items()[size_t(v.view->completion().selectedRow())].text, QStringLiteral("alpha"));
    // The worker outlives this test and the lambda refers to the local list, so it is replaced
    // before that list is destroyed.
    DocumentWords::worker() = [](std::function<void()> job) { job(); };
}

}

// Words taken from the document are drawn as they are written, never as they act: a direction
// mark or an invisible character in one shows, and a tower of marks stays a row.
TEST(Completion, RowsShowTheDocumentsWordsLiterally)
{
    PreferencesGuard guard;
    const struct {
        const char *what;
        QString word, typed, shown;
    } cases[] = {
        {"a right-to-left override", QStringLiteral("funci\u202Eon_mala"), QStringLiteral("fun"), QStringLiteral("funci<U+202E>on_mala")},
        {"a zero-width space", QStringLiteral("ma\u200Bnana"), QStringLiteral("ma"), QStringLiteral("ma<U+200B>nana")},
        {"a plain word beside them", QStringLiteral("mañana_canción"), QStringLiteral("mañ"), QStringLiteral("mañana_canción")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CodeView v(c.word + QStringLiteral(" x\n") + c.typed + QStringLiteral("|"), Languages::plain());
        v.view->complete();
        CompletionController &completion = v.view->completion();
        // The candidate keeps the document's exact characters, and the mark inside doesn't split
        // the word. The visible form, such as <U+202E>, belongs to the row's text alone; ordinary
        // accented letters are left as they are.
        ASSERT_EQ(texts(completion.items()), QStringList{c.word});
        EXPECT_EQ(static_cast<CompletionPopup *>(completion.popup())->rowText(0), c.shown);
    }
}
