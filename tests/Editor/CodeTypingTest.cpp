// Typing in the code text view: pairs, stepping over closers, wrapping, closing tags, line
// breaks, and Backspace and Delete at one and at several carets.
#include <gtest/gtest.h>

#include <QInputMethodEvent>

#include "CodeViewFixture.h"

using namespace CodeTest;

namespace {

struct TypingCase {
    const char *language;
    const char *before; // "|" caret, "«" "»" selection
    const char *typed;
    const char *after;
};

void PrintTo(const TypingCase &c, std::ostream *os) { *os << c.language << " «" << c.before << "» + «" << c.typed << "»"; }

using Typing = CaseTest<TypingCase>;

TEST_P(Typing, GivesTheExpectedTextAndCaret)
{
    const TypingCase &c = GetParam();
    CodeView v(QString::fromUtf8(c.before), languageNamed(c.language));
    v.type(QString::fromUtf8(c.typed));
    EXPECT_EQ(v.state(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Pairs, Typing, ::testing::Values(
    // An opening bracket pairs before white space, a closer, ";", ",", a quote or the end.
    TypingCase{"javascript", "|", "(", "(|)"},
    TypingCase{"javascript", "| x", "(", "(|) x"},
    TypingCase{"javascript", "|)", "[", "[|])"},
    TypingCase{"javascript", "|;", "{", "{|};"},
    TypingCase{"javascript", "|x", "(", "(|x"},
    TypingCase{"javascript", "|`", "(", "(|`"},
    // A quote pairs only after a non-identifier unit and before white space or a closer.
    TypingCase{"javascript", "a |", "\"", "a \"|\""},
    TypingCase{"javascript", "a|", "\"", "a\"|"},
    TypingCase{"javascript", "1|", "\"", "1\"|"},
    TypingCase{"javascript", "$|", "\"", "$\"|"},
    TypingCase{"javascript", "_|", "\"", "_\"|"},
    TypingCase{"javascript", "é|", "\"", "é\"|"},
    TypingCase{"javascript", "x = |", "'", "x = '|'"},
    TypingCase{"javascript", "don|", "'", "don'|"},
    TypingCase{"javascript", "x = |\"", "'", "x = '|\""},
    TypingCase{"javascript", "' |", "'", "' '|'"},
    TypingCase{"markdown", "x |", "'", "x '|"},
    TypingCase{"markdown", "x |", "\"", "x \"|\""},
    // Inside a comment a quote pairs only after a space, "(" or "=".
    TypingCase{"javascript", "// a=| b", "\"", "// a=\"|\" b"},
    TypingCase{"javascript", "// a,| b", "\"", "// a,\"| b"},
    // Plain text never pairs.
    TypingCase{"plain", "|", "(", "(|"},
    TypingCase{"plain", "a |", "\"", "a \"|"},
    // Typing the pair's closer steps over it.
    TypingCase{"javascript", "f(|)", ")", "f()|"},
    TypingCase{"javascript", "|", "(x)", "(x)|"},
    TypingCase{"javascript", "x = \"a|\"", "\"", "x = \"a\"|"},
    TypingCase{"javascript", "\"\" |\"", "\"", "\"\" \"|\""},
    // A selection is wrapped and stays selected.
    TypingCase{"javascript", "«abc»", "[", "[«abc»]"},
    TypingCase{"javascript", "«abc»", "\"", "\"«abc»\""},
    TypingCase{"javascript", "«abc»", "`", "`«abc»`"},
    TypingCase{"javascript", "«abc»", "x", "x|"}));

INSTANTIATE_TEST_SUITE_P(Tags, Typing, ::testing::Values(
    TypingCase{"html", "<div class='a'|", ">", "<div class='a'>|</div>"},
    TypingCase{"html", "<div class='a|", ">", "<div class='a>|"},
    TypingCase{"html", "<br|", ">", "<br>|"},
    TypingCase{"xml", "<br|", ">", "<br>|</br>"},
    TypingCase{"html", "<a-|", ">", "<a->|"},
    TypingCase{"html", "</div|", ">", "</div>|"},
    TypingCase{"html", "<Ñandú|", ">", "<Ñandú>|</Ñandú>"},
    TypingCase{"markdown", "<kbd|", ">", "<kbd>|</kbd>"},
    TypingCase{"javascript", "<div|", ">", "<div>|"},
    TypingCase{"php", "<?php $a = $b-|", ">", "<?php $a = $b->|"},
    TypingCase{"html", "<ul><li>x</li><|", "/", "<ul><li>x</li></ul>|"},
    TypingCase{"html", "<ul><li>x</li><|>", "/", "<ul><li>x</li></ul|>"},
    TypingCase{"html", "<p><br><img src=\"a>b\"><|", "/", "<p><br><img src=\"a>b\"></p>|"},
    TypingCase{"html", "<p><x/><|", "/", "<p><x/></p>|"},
    TypingCase{"html", "<a><B></b><|", "/", "<a><B></b></B>|"},
    TypingCase{"html", "<|", "/", "</|"},
    // A closing tag typed by hand where it is already there goes through that one.
    TypingCase{"html", "|", "<p>Hola</p>", "<p>Hola</p>|"},
    TypingCase{"html", "<p>Hola|</p>", "</", "<p>Hola</|p>"},
    TypingCase{"html", "<p>Hola|</p>", "</p>x", "<p>Hola</p>x|"},
    TypingCase{"html", "<ul><li>x|</li></ul>", "</li></ul>", "<ul><li>x</li></ul>|"},
    TypingCase{"php", "<?php if ($a): ?><b>|</b>", "</b>", "<?php if ($a): ?><b></b>|"},
    // Another key ends it: what follows is typed as usual.
    TypingCase{"html", "<p>Hola|</p>", "</xp", "<p>Hola</xp|p>"},
    // Not the closing tag of the element left open, or not right after the caret: closed anew.
    TypingCase{"html", "<div><p>x|</div>", "</", "<div><p>x</p>|</div>"},
    TypingCase{"html", "<p>x| </p>", "</", "<p>x</p>| </p>"},
    TypingCase{"html", "<p>a|</p>", "<b>", "<p>a<b>|</b></p>"}));

TEST(CodeTyping, InsertedLineBreaksBecomeLineFeeds)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("|"));
    v.view->insertText(QStringLiteral("a\r\nb\rc"));
    EXPECT_EQ(v.state(), "a\nb\nc|");
}

TEST(CodeTyping, AnInputMethodCommitIsTypingUnlessItReplacesText)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("x = |"));
    QInputMethodEvent deadKey;
    deadKey.setCommitString(QStringLiteral("\""));
    QApplication::sendEvent(v.view.get(), &deadKey);
    EXPECT_EQ(v.state(), "x = \"|\"");
    QInputMethodEvent replacing;
    replacing.setCommitString(QStringLiteral("("), -1, 1); // replaces the quote before the caret
    QApplication::sendEvent(v.view.get(), &replacing);
    EXPECT_EQ(v.state(), "x = (|\"");
}

TEST(CodeTyping, AutoCloseTagsOffClosesNothing)
{
    PreferencesGuard guard;
    Preferences::shared().set_autoCloseTags(false);
    CodeView v(QStringLiteral("<div|"), Languages::html());
    v.type(QStringLiteral(">"));
    EXPECT_EQ(v.state(), "<div>|");
}

TEST(CodeTyping, TypedPairIsUndoneWithTheTypingAroundIt)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("|"));
    v.type(QStringLiteral("f(a"));
    EXPECT_EQ(v.state(), "f(a|)");
    v.view->undo();
    EXPECT_EQ(v.state(), "|");
}

TEST(CodeTyping, AClosingTagTypedThroughIsUndoneWithTheTypingAroundIt)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("<p>|</p>"), Languages::html());
    v.type(QStringLiteral("Hola</p>"));
    EXPECT_EQ(v.state(), "<p>Hola</p>|");
    v.view->undo();
    EXPECT_EQ(v.state(), "<p>|</p>");
    // The text changed meanwhile: the rest of the tag is typed as usual.
    CodeView w(QStringLiteral("<p>Hola|</p>"), Languages::html());
    w.type(QStringLiteral("</"));
    w.doc->storage().replace(TextRange(0, 0), QStringLiteral(" "));
    w.view->setSelectedRange(TextRange(10, 0));
    w.type(QStringLiteral("p"));
    EXPECT_EQ(w.state(), " <p>Hola</p|p>");
}

// ---- Backspace and Delete

struct DeleteCase {
    const char *language;
    const char *before;
    bool forward;
    bool brackets; // autoCloseBrackets
    const char *after;
};

void PrintTo(const DeleteCase &c, std::ostream *os) { *os << c.language << " «" << c.before << "»" << (c.forward ? " delete" : " backspace"); }

using Deleting = CaseTest<DeleteCase>;

TEST_P(Deleting, GivesTheExpectedTextAndCarets)
{
    const DeleteCase &c = GetParam();
    Preferences::shared().set_autoCloseBrackets(c.brackets);
    CodeView v(QString::fromUtf8(c.before), languageNamed(c.language));
    if (c.forward)
        v.view->deleteForward();
    else
        v.view->deleteBackward();
    EXPECT_EQ(v.state(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Deleting, ::testing::Values(
    DeleteCase{"javascript", "f(|)", false, true, "f|"},
    DeleteCase{"javascript", "\"|\"", false, true, "|"},
    DeleteCase{"plain", "(|)", false, true, "|"},
    DeleteCase{"plain", "(|)", false, false, "|)"},
    DeleteCase{"javascript", "(|x)", false, true, "|x)"},
    // Soft tabs: back to the previous multiple of the indentation width.
    DeleteCase{"javascript", "      |x", false, true, "    |x"},
    DeleteCase{"javascript", "        |", false, true, "    |"},
    DeleteCase{"javascript", "  a |", false, true, "  a|"},
    DeleteCase{"javascript", "a\n   |", false, true, "a\n|"},
    DeleteCase{"javascript", "|", false, true, "|"},
    DeleteCase{"javascript", "«ab»c", false, true, "|c"},
    // Several carets: one unit at each, never joining a line backwards.
    DeleteCase{"javascript", "ab|\n|cd|", false, true, "a|\n|c|"},
    DeleteCase{"javascript", "(|)(|)", false, true, "|)|)"},
    DeleteCase{"javascript", "«ab»|c", false, true, "|c"},
    DeleteCase{"javascript", "|ab|\n|", true, true, "|b|"},
    DeleteCase{"javascript", "|\n|", false, true, "|\n|"},
    DeleteCase{"javascript", "a|b", true, true, "a|"}));

TEST(CodeTyping, SoftTabFollowsTheDocumentIndentation)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("        |x"));
    v.doc->setIndentWithTabs(true);
    v.view->deleteBackward();
    EXPECT_EQ(v.state(), "       |x");
}

TEST(CodeTyping, SeveralCaretsTypeTheSameTextWithoutPairing)
{
    PreferencesGuard guard;
    CodeView v(QStringLiteral("a|\nb|\nc|"));
    v.type(QStringLiteral("("));
    EXPECT_EQ(v.state(), "a(|\nb(|\nc(|");
    EXPECT_EQ(v.doc->undoManager().undoCount(), 1);
}

}
