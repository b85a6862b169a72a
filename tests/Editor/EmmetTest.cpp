/*
 * Checks the markup side of Emmet stage by stage: the finder that picks the abbreviation before
 * the caret, the parser that builds the node tree, and the expansion that renders it as indented
 * text with a caret marker. A parse counts as complete only when parseSequence returns nodes and
 * atEnd is true afterwards, so the parser tests ask for both in that order. The last test covers
 * the limits on elements, depth and characters, where the expansion reports which limit was hit
 * and leaves its text empty.
 */
#include <gtest/gtest.h>

#include "Editor/CaretText.h"
#include "Editor/Emmet.h"

namespace {

// One indentation step. Most expansions below pass it as the unit, with an empty string for the
// current line's own indentation.
const QString four = QStringLiteral("    ");

// The expansion with the caret marker shown as "|".
QString shown(const Emmet::Expansion &e)
{
    // QString::replace changes the string in place, so it works on a copy and leaves the expansion
    // as it was.
    QString t = e.text;
    return t.replace(Emmet::caretMarker, QStringLiteral("|"));
}

// Failure messages need a type googletest can print as text, and std::string is one.
std::string str(const QString &s) { return s.toStdString(); }

}

TEST(EmmetFinder, FindsTheAbbreviationBeforeTheCaret)
{
    struct Case {
        const char *line;
        const char *abbreviation; // nullptr: none
        qsizetype offset;
    };
    // Spaces end the walk back from the caret unless they stand inside brackets or braces: "texto
    // p.x" yields p.x at 6, while "x p{hola mundo}" keeps its inner space and starts at 2. A bare
    // word needs to be a known tag or alias, but one with a class, such as foo.bar, is accepted
    // whatever its name.
    const Case cases[] = {
        {"ul>li*3", "ul>li*3", 0},
        {"texto p.x", "p.x", 6},
        {"\t  ul>li", "ul>li", 3},
        {"a[title='a b']", "a[title='a b']", 0},
        {"x p{hola mundo}", "p{hola mundo}", 2},
        {"<div>span", "span", 5},
        {"<ul", "ul", 1},
        {"<b>x y", nullptr, 0},          // a bare word that is no tag
        {"x [a", "a", 3},                // an unmatched "[" ends the walk
        {"div", "div", 0},
        {"DIV", "DIV", 0},               // known tags compare without letter case
        {"bq", "bq", 0},                 // an alias
        {"BQ", nullptr, 0},              // aliases compare exactly
        {"foo", nullptr, 0},
        {"foo.bar", "foo.bar", 0},
        {"ul>", nullptr, 0},
        {"p.", nullptr, 0},
        {"a+", nullptr, 0},
        {"{hola}", nullptr, 0},          // a brace may not start it
        {"p>{hola}", "p>{hola}", 0},
        {"p.x)", "p.x)", 0},
        {"div)", nullptr, 0},
        {"()", "()", 0},
        {"1p", nullptr, 0},
        {"!", "!", 0},
        {"", nullptr, 0},
        {"texto ", nullptr, 0},
    };
    for (const Case &c : cases) {
        const auto found = Emmet::abbreviation(QString::fromUtf8(c.line));
        if (!c.abbreviation) {
            // The conditional guards the dereference, because the message is built just when the
            // optional holds a value or the row is otherwise reported.
            EXPECT_FALSE(found) << c.line << " -> " << (found ? str(found->abbreviation) : "");
            continue;
        }
        ASSERT_TRUE(found) << c.line;
        EXPECT_EQ(found->abbreviation, QString::fromUtf8(c.abbreviation)) << c.line;
        EXPECT_EQ(found->offset, c.offset) << c.line;
    }
}

TEST(EmmetFinder, MegabyteLinesEndInOnePass)
{
    // A word that is no tag, and an abbreviation as long as the line.
    EXPECT_FALSE(Emmet::abbreviation(QString(1 << 20, u'a')));
    // The abbreviation is 1,048,578 units long and follows the 6 units of "texto ", so the finder
    // has to walk back over all of it and stop at the space.
    const QString longClass = QStringLiteral("p.") + QString(1 << 20, u'x');
    const auto found = Emmet::abbreviation(QStringLiteral("texto ") + longClass);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->offset, 6);
    EXPECT_EQ(found->abbreviation.size(), longClass.size());
    // Unbalanced brackets all the way back.
    EXPECT_FALSE(Emmet::abbreviation(QString(1 << 20, u']')));
}

TEST(EmmetParser, BuildsTheTree)
{
    {
        Emmet::Parser p(QStringLiteral("ul>li*3"));
        const auto nodes = p.parseSequence();
        ASSERT_TRUE(nodes && p.atEnd());
        ASSERT_EQ(nodes->size(), 1u);
        // Nodes are held through pointers, so the address of this one can be compared with the
        // parent pointer of its child further down.
        const Emmet::Node &ul = *nodes->front();
        EXPECT_EQ(ul.name, "ul");
        EXPECT_EQ(ul.parent, nullptr);
        ASSERT_EQ(ul.children.size(), 1u);
        EXPECT_EQ(ul.children[0]->name, "li");
        EXPECT_EQ(ul.children[0]->repeatCount, 3);
        EXPECT_EQ(ul.children[0]->parent, &ul);
    }
    {
        // "^" climbs to the parent's level; extra "^" at the top stay there.
        Emmet::Parser p(QStringLiteral("a>b^c+d^^e"));
        // The first "^" brings c back to the level of a, "+" puts d beside it, and "^^" has
        // nowhere higher to go. The top level is therefore a, c, d, e, with b as the only child of
        // a.
        const auto nodes = p.parseSequence();
        ASSERT_TRUE(nodes && p.atEnd());
        ASSERT_EQ(nodes->size(), 4u);
        EXPECT_EQ((*nodes)[0]->children.size(), 1u);
        EXPECT_EQ((*nodes)[1]->name, "c");
        EXPECT_EQ((*nodes)[3]->name, "e");
    }
    {
        Emmet::Parser p(QStringLiteral("(a+b)*2"));
        const auto nodes = p.parseSequence();
        ASSERT_TRUE(nodes && p.atEnd());
        ASSERT_EQ(nodes->size(), 1u);
        // The group stays in the tree as a node of its own. It carries the repeat count for
        // everything inside it, and its members have it as their parent.
        const Emmet::Node &group = *nodes->front();
        EXPECT_TRUE(group.isGroup);
        EXPECT_EQ(group.repeatCount, 2);
        ASSERT_EQ(group.children.size(), 2u);
        EXPECT_EQ(group.children[1]->name, "b");
        EXPECT_EQ(group.children[1]->parent, &group);
    }
    {
        Emmet::Parser p(QStringLiteral("p>{hola}"));
        const auto nodes = p.parseSequence();
        ASSERT_TRUE(nodes && p.atEnd());
        // Text after ">" becomes a child node without a name, rather than the text of p itself.
        const Emmet::Node &text = *nodes->front()->children.front();
        EXPECT_TRUE(text.name.isEmpty());
        EXPECT_EQ(text.text, QStringLiteral("hola"));
    }
    {
        // Repeated parts follow different rules: the last id wins (b over a), classes add up with
        // the empty one between the two dots dropped, and the last text wins (w over t{u}v).
        // Braces nest, so the "}" after u does not close the first text.
        Emmet::Parser p(QStringLiteral("x#a#b.c..d.e$[k=v k2 =w][z='a b' e=]{t{u}v}{w}"));
        const auto nodes = p.parseSequence();
        ASSERT_TRUE(nodes && p.atEnd());
        const Emmet::Node &x = *nodes->front();
        EXPECT_EQ(x.id, "b");
        EXPECT_EQ(x.classes, QStringList({"c", "d", "e$"}));
        // An attribute without "=" has no value at all (k2), while one with "=" and nothing after
        // it has an empty value (e). The renderer tests show the first kind written as a bare
        // name.
        const std::vector<Emmet::Attribute> attrs = {{"k", "v"}, {"k2", std::nullopt}, {"z", "a b"}, {"e", ""}};
        EXPECT_EQ(x.attrs, attrs); // " =w" has no name and is dropped
        EXPECT_EQ(x.text, QStringLiteral("w"));
    }
}

TEST(EmmetParser, RepeatCountsAndFailures)
{
    struct Repeat {
        const char *abbr;
        int count;
    };
    // Counts end up between 1 and 500: 1000 is cut to 500, while zero, a missing number, one too
    // big to read and a digit outside ASCII (U+0663) all give 1. The odd ones are still consumed,
    // since atEnd must hold for each row.
    for (const Repeat &r : {Repeat{"li*0", 1}, {"li*", 1}, {"li*1", 1}, {"li*2", 2}, {"li*1000", 500},
                            {"li*99999999999999999999", 1}, {"li*\u0663", 1}}) {
        Emmet::Parser p(QString::fromUtf8(r.abbr));
        const auto nodes = p.parseSequence();
        ASSERT_TRUE(nodes && p.atEnd()) << r.abbr;
        EXPECT_EQ(nodes->front()->repeatCount, r.count) << r.abbr;
    }

    // Whole-parse failures, and parses that stop early (the expansion refuses both).
    struct Outcome {
        const char *abbr;
        bool parses;
        bool atEnd;
    };
    const Outcome outcomes[] = {
        {"a[x='unclosed]", false, false},
        {"a[x", false, false},
        {"a[", false, false},
        {"a[ ", false, false},
        {"(a", false, false},
        {"a&b", false, false},
        {"#", false, false},         // nothing at all in the element
        {"p{open", true, true},      // an unclosed brace runs to the end
        {"p.x)", true, false},       // stops before the ")"
        {"h$*2{T}", false, false},   // text after the multiplier
        {"p.\xF0\x9F\x91\x8D", false, false}, // a symbol cluster is no name character
    };
    for (const Outcome &o : outcomes) {
        Emmet::Parser p(QString::fromUtf8(o.abbr));
        const auto nodes = p.parseSequence();
        EXPECT_EQ(bool(nodes), o.parses) << o.abbr;
        // The position is compared just for parses that returned nodes, so the atEnd column has no
        // effect in rows where parses is false.
        if (nodes) {
            EXPECT_EQ(p.atEnd(), o.atEnd) << o.abbr;
        }
    }
}

TEST(EmmetParser, WalksGraphemeClusters)
{
    // "e" with a combining accent is one letter; a lone surrogate is no letter and no crash.
    Emmet::Parser p(QStringLiteral("p.e\u0301x"));
    // The accent U+0301 is no letter by itself. It is accepted because it forms one cluster with
    // the "e" before it, and the class keeps both code points.
    const auto nodes = p.parseSequence();
    ASSERT_TRUE(nodes && p.atEnd());
    EXPECT_EQ(nodes->front()->classes, QStringList({QStringLiteral("e\u0301x")}));

    // The array has no terminator, so its length of 4 is passed wherever a QString is made from
    // it.
    const QChar lone[] = {u'p', u'.', QChar(0xD800), u'x'};
    Emmet::Parser q(QString(lone, 4));
    EXPECT_FALSE(q.parseSequence());
    EXPECT_FALSE(Emmet::expand(QString(lone, 4), {}, four, false).expanded());
}

TEST(EmmetParser, GroupsNestNineteenDeep)
{
    // Builds n opening parentheses, one "a" and n closing ones: nested(2) is "((a))".
    const auto nested = [](int n) { return QString(n, u'(') + QStringLiteral("a") + QString(n, u')'); };
    Emmet::Parser nineteen(nested(19));
    EXPECT_TRUE(nineteen.parseSequence());
    Emmet::Parser twenty(nested(20));
    EXPECT_FALSE(twenty.parseSequence());
    // Twenty groups count as an ordinary parse failure. The tooDeep flag stays false, so a caller
    // can tell this from the depth limit on elements.
    EXPECT_FALSE(twenty.tooDeep());
}

TEST(EmmetRenderer, ExpandsMarkup)
{
    struct Case {
        const char *abbr;
        const char *expected; // "|" is the caret; nullptr: nothing to expand
        bool xml = false;
    };
    // An element without a name takes one from its parent: li in ul, tr in table, td in tr, span
    // in inline elements such as em. "$" uses the counter of the nearest repeated ancestor when
    // its own element is not repeated, which is why ul*2>li{$} gives 1 and then 2. The caret goes
    // to the first empty place in the output, be it an attribute value or the content, and there
    // is none when everything is filled, as in h${Título $}*2.
    const Case cases[] = {
        {"ul>li.item$*3", "<ul>\n    <li class=\"item1\">|</li>\n    <li class=\"item2\"></li>\n    <li class=\"item3\"></li>\n</ul>"},
        {"a", "<a href=\"|\"></a>"},
        {"p>a", "<p><a href=\"|\"></a></p>"},
        {"img", "<img src=\"|\" alt=\"\">"},
        {"img", "<img src=\"|\" alt=\"\" />", true},
        {"input[disabled]", "<input type=\"text\" disabled>"},
        {"input[disabled]", "<input type=\"text\" disabled=\"disabled\" />", true},
        {"ul>.x", "<ul>\n    <li class=\"x\">|</li>\n</ul>"},
        {"span>.x", "<span>\n    <span class=\"x\">|</span>\n</span>"},
        {"select#s", "<select name=\"|\" id=\"s\"></select>"},
        {"h${Título $}*2", "<h1>Título 1</h1>\n<h2>Título 2</h2>"},
        {"li.item$$$*2", "<li class=\"item001\">|</li>\n<li class=\"item002\"></li>"},
        {"ul*2>li{$}", "<ul>\n    <li>1</li>\n</ul>\n<ul>\n    <li>2</li>\n</ul>"},
        {"a:link", "<a href=\"http://\">|</a>"},
        {"A:LINK", "<a href=\"http://\">|</a>"},
        {"DIV", "<DIV>|</DIV>"},
        {"br", "<br>"},
        {"br{x}", "<br>x</br>"},
        {"li>{x}", "<li>\n    <div>x</div>\n</li>"},
        {"tarea", "<textarea name=\"|\" id=\"\" cols=\"30\" rows=\"10\"></textarea>"},
        {"bq>str", "<blockquote><strong>|</strong></blockquote>"},
        {"table>.r>.c", "<table>\n    <tr class=\"r\">\n        <td class=\"c\">|</td>\n    </tr>\n</table>"},
        {"em>.x", "<em>\n    <span class=\"x\">|</span>\n</em>"},
        {"p#a.b.c", "<p id=\"a\" class=\"b c\">|</p>"},
        {"a.x[href=y]", "<a class=\"x\" href=\"y\">|</a>"},
        {"a[title]", "<a href=\"|\" title></a>"},
        {"td[colspan=$]*2", "<td colspan=\"1\">|</td>\n<td colspan=\"2\"></td>"},
        {"p.a$@-", "<p class=\"a1@-\">|</p>"},
        {"p>(a+b)*2", "<p>\n    <a href=\"|\"></a>\n    <b></b>\n    <a href=\"\"></a>\n    <b></b>\n</p>"},
        {"p{x}>i", "<p>x\n    <i>|</i>\n</p>"},
        {"()", nullptr},
        {"p.x)", nullptr},
    };
    for (const Case &c : cases) {
        const Emmet::Expansion e = Emmet::expand(QString::fromUtf8(c.abbr), {}, four, c.xml);
        if (!c.expected) {
            EXPECT_EQ(e.status, Emmet::Expansion::Status::nothing) << c.abbr;
            continue;
        }
        ASSERT_TRUE(e.expanded()) << c.abbr;
        EXPECT_EQ(str(shown(e)), c.expected) << c.abbr;
        // Repeated elements each have an empty place, yet only the first may hold the marker.
        EXPECT_LE(e.text.count(Emmet::caretMarker), 1) << c.abbr;
    }
}

TEST(EmmetRenderer, IndentsFromTheCurrentLine)
{
    // The first line gets no indentation because the text goes where the line is already indented.
    // The lines after it start with the current indentation: 4 + 4 = 8 spaces for li and 4 for the
    // closing tag.
    EXPECT_EQ(str(shown(Emmet::expand(QStringLiteral("ul>li"), four, four, false))),
              "<ul>\n        <li>|</li>\n    </ul>");
    EXPECT_EQ(str(shown(Emmet::expand(QStringLiteral("ul>li"), QStringLiteral("\t"), QStringLiteral("\t"), false))),
              "<ul>\n\t\t<li>|</li>\n\t</ul>");
}

TEST(EmmetRenderer, DocumentTemplate)
{
    // The current indentation is two spaces and the unit a tab, so the two can be told apart in
    // the result. Even the empty line inside body carries both.
    const char *expected = "<!DOCTYPE html>\n"
                           "  <html lang=\"es\">\n"
                           "  <head>\n"
                           "  \t<meta charset=\"UTF-8\">\n"
                           "  \t<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
                           "  \t<title>|Documento</title>\n"
                           "  </head>\n"
                           "  <body>\n"
                           "  \t\n"
                           "  </body>\n"
                           "  </html>";
    for (const char *abbr : {"!", "html:5", "!!!"})
        EXPECT_EQ(str(shown(Emmet::expand(QString::fromLatin1(abbr), QStringLiteral("  "), QStringLiteral("\t"), false))),
                  expected);
    // The caret lands before "Documento" once the marker is taken out.
    const CaretText placed = CaretText::fromMarked(Emmet::expand(QStringLiteral("!"), {}, four, false).text, Emmet::caretMarker);
    // "Documento" has 9 letters, so reading 9 units from the caret gives exactly that word if the
    // caret is right before it.
    EXPECT_EQ(placed.text.mid(placed.caret, 9), "Documento");
    EXPECT_FALSE(placed.text.contains(QChar(0x1f)));
}

TEST(EmmetNumber, PadsRunsOfDollars)
{
    EXPECT_EQ(Emmet::number("item", 7), "item");
    // A run of dollars sets the least width, filled with zeros: for 7, one dollar gives 7, two
    // give 07 and three give 007. A longer number is not cut, as the 123 below shows.
    EXPECT_EQ(Emmet::number("a$b$$c$$$", 7), "a7b07c007");
    EXPECT_EQ(Emmet::number("$", 123), "123");
    EXPECT_EQ(Emmet::number("$@-", 3), "3@-");
}

TEST(EmmetLimits, RefusesWhatIsTooLarge)
{
    using Limit = Emmet::Limit;
    struct Case {
        QString abbr;
        std::optional<Limit> refused; // none: expands
    };
    // 99 times "a>" and a final "a" make 100 nested elements, the deepest chain that this table
    // expects to expand; one more is refused.
    const QString chain100 = QStringLiteral("a>").repeated(99) + QStringLiteral("a");
    // Elements are counted over all repeats: div*20>p*499 is 20 + 20 × 499 = 10,000, and the "+b"
    // outside the parentheses makes 10,001. Groups do not hide depth: 19 elements in nested
    // groups, 90 more and the last give 110. For characters, one <p></p> around 99,990 units is
    // 99,997, so ten of them and 9 line breaks make 999,979.
    const Case cases[] = {
        {QStringLiteral("div*500>p*500>span*500"), Limit::elements},
        {QStringLiteral("div*20>p*499"), std::nullopt},    // exactly 10,000 elements
        {QStringLiteral("div*20>p*499+b"), Limit::elements}, // 10,001
        {QStringLiteral("(div*20>p*499)+b"), Limit::elements},
        {QStringLiteral("((((a*500)*500)*500)*500)*500"), Limit::elements}, // saturates, never overflows
        {chain100, std::nullopt},
        {chain100 + QStringLiteral(">a"), Limit::depth},
        {QStringLiteral("a>").repeated(50000) + QStringLiteral("a"), Limit::depth},
        {QStringLiteral("(a>").repeated(19) + QStringLiteral("a>").repeated(90) + QStringLiteral("a") + QString(19, u')'), Limit::depth},
        {QStringLiteral("p{") + QString(1000000, u'$') + u'}', Limit::characters},
        {QStringLiteral("p{") + QString(100000, u'x') + QStringLiteral("}*11"), Limit::characters},
        {QStringLiteral("p{") + QString(99990, u'x') + QStringLiteral("}*10"), std::nullopt}, // 999,979 units
    };
    for (const Case &c : cases) {
        const Emmet::Expansion e = Emmet::expand(c.abbr, {}, four, false);
        if (c.refused) {
            // Some abbreviations here are a million units long, so the message shows just the
            // first 40.
            EXPECT_TRUE(e.tooLarge()) << str(c.abbr.left(40));
            EXPECT_EQ(e.limit, *c.refused) << str(c.abbr.left(40));
            EXPECT_TRUE(e.text.isEmpty());
        } else {
            EXPECT_TRUE(e.expanded()) << str(c.abbr.left(40));
            EXPECT_LE(e.text.size(), Emmet::maxCharacters);
        }
    }
    // Long lines: tens of thousands of attributes, or one name written again and again.
    QString distinct;
    // The names k0 to k39999 take 268,890 units with their leading spaces. One element with all of
    // them fits, but the four copies asked for below pass a million units and are refused.
    for (int i = 0; i < 40000; ++i)
        distinct += QStringLiteral(" k") + QString::number(i);
    const Emmet::Expansion many = Emmet::expand(QStringLiteral("a[") + distinct + u']', {}, four, false);
    ASSERT_TRUE(many.expanded());
    EXPECT_TRUE(many.text.endsWith(QStringLiteral(" k39999></a>")));
    EXPECT_TRUE(Emmet::expand(QStringLiteral("a[") + distinct + QStringLiteral("]*4"), {}, four, false).tooLarge());
    // A name written again replaces the earlier value, so 50,000 entries leave a single x on each
    // element and the output stays short.
    const Emmet::Expansion same = Emmet::expand(QStringLiteral("a[") + QStringLiteral("x=$ ").repeated(50000) + QStringLiteral("]*3"), {}, four, false);
    EXPECT_EQ(str(shown(same)), "<a href=\"|\" x=\"1\"></a>\n<a href=\"\" x=\"2\"></a>\n<a href=\"\" x=\"3\"></a>");

    // The indentation of the current line counts too.
    EXPECT_TRUE(Emmet::expand(QStringLiteral("p*20"), QString(100000, u' '), four, false).tooLarge());
    // The document template is held to the same limit: 10 of its 11 lines would carry the 200,000
    // spaces.
    EXPECT_TRUE(Emmet::expand(QStringLiteral("!"), QString(200000, u' '), four, false).tooLarge());

    // The message is compared word for word, so a change to its wording or to the limit it quotes
    // has to be made here too.
    EXPECT_EQ(str(Emmet::refusalMessage(Limit::elements)),
              "La abreviatura es demasiado grande para expandirla (más de 10.000 elementos).");
    EXPECT_NE(Emmet::refusalMessage(Limit::characters), Emmet::refusalMessage(Limit::depth));
}
