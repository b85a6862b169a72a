/*
 * Checks the scan of HTML, XML and PHP text, including the CSS, JavaScript, JSON and PHP embedded
 * in it. Table rows of type Case go through check, which compares the whole token list and the
 * hidden text of the folds and tests the list's structure. The embedded script rows and the mixed
 * page use kindAt instead, which looks up the one token covering an offset found by searching the
 * text. The closing test feeds input nested past the scanner's limit and a stack of 100,000 open
 * elements.
 */
#include <gtest/gtest.h>

#include "ScanTable.h"

#include <QString>

using ScanTable::hidden;
using ScanTable::render;
using Strings = std::vector<std::string>;

namespace {
// One scan with its complete expected result. The language belongs to the row because it changes
// the outcome: an attribute value with a line break in it is cut before the next tag in HTML but
// runs on to its closing quote in PHP.
struct Case {
    const char *name;
    // Held by reference, so the Language has to outlive the table.
    const Language &language;
    QString text;
    Strings tokens;
    // The text each fold hides, without the delimiters around it. An empty list asserts that
    // nothing folds.
    Strings folds;
};

// The row's name goes into each message because a failure reports a line of this function, not the
// row. EXPECT rather than ASSERT lets the remaining comparisons run after a mismatch.
void check(const Case &c)
{
    SyntaxScanner scanner;
    const SyntaxScanner::Result r = scanner.run(c.text, c.language);
    EXPECT_EQ(render(c.text, r.tokens), c.tokens) << c.name;
    EXPECT_EQ(hidden(c.text, r.folds), c.folds) << c.name;
    EXPECT_TRUE(ScanTable::wellFormed(r.tokens, c.text.size())) << c.name;
}

// The kind of the token covering `offset`, or "none".
std::string kindAt(const QString &text, const std::vector<Token> &tokens, qsizetype offset)
{
    // The result carries the text of the whole token, wherever in it the offset lies, so a match
    // also proves where the token starts and ends.
    for (const Token &t : tokens)
        if (t.contains(offset))
            return std::string(ScanTable::kindName(t.kind)) + ":" + text.mid(t.start, t.length).toStdString();
    // No token covers the offset. This differs from a token whose kind is "plain", which would be
    // reported with its text.
    return "none";
}
}

TEST(MarkupScanner, EntitiesCommentsCdataAndDeclarations)
{
    const Language &html = Languages::html();
    // The two names lie on either side of the length limit: 31 units form an entity, 32 do not.
    const QString longName(32, QLatin1Char('a'));
    const QString longestName(31, QLatin1Char('a'));
    // An unterminated comment or CDATA section still has its last three units set apart like an
    // end marker. "<!--x\n<b>" has 9 units, 4 of them the opener, so the fold hides the 2 units
    // "x\n" and leaves "<b>" visible; in the CDATA row "def" becomes meta in the same way. In the
    // empty CDATA section opener and end marker touch and come out as one meta token.
    const Case cases[] = {
        {"named and numeric entities", html, "a &amp; b &#169; c", {"entity:&amp;", "entity:&#169;"}, {}},
        {"entity name of 32 units", html, "&" + longName + ";", {}, {}},
        {"entity name of 31 units", html, "&" + longestName + ";", {"entity:&" + longestName.toStdString() + ";"}, {}},
        {"ampersand alone, without name or without ';'", html, "& x &; &amp", {}, {}},
        {"comment of 10 units folds", html, "<!-- a -->", {"comment:<!-- a -->"}, {" a "}},
        {"comment of 8 units does not", html, "<!--x-->", {"comment:<!--x-->"}, {}},
        {"unterminated comment runs to the end", html, "<!--x\n<b>", {"comment:<!--x\n<b>"}, {"x\n"}},
        {"cdata", html, "<![CDATA[x]]>", {"meta:<![CDATA[", "string:x", "meta:]]>"}, {}},
        {"empty cdata", html, "<![CDATA[]]>", {"meta:<![CDATA[]]>"}, {}},
        {"unterminated cdata", html, "<![CDATA[abcdef", {"meta:<![CDATA[", "string:abc", "meta:def"}, {}},
        {"doctype", html, "<!DOCTYPE html>\n<p>", {"meta:<!DOCTYPE html>", "tag:<p>"}, {}},
        {"processing instruction in HTML", html, "<?pi x?>", {"meta:<?pi x?>"}, {}},
        {"xml declaration in PHP is no PHP block", Languages::php(), "<?xml version='1.0'?>",
         {"meta:<?xml version='1.0'?>"}, {}},
        {"stray angle brackets", html, "a > b < c <1 </ p>", {}, {}},
        {"tag name at the end of the text", html, "<a", {"tag:<a"}, {}},
    };
    for (const Case &c : cases)
        check(c);
}

TEST(MarkupScanner, TagsAttributesAndElementFolding)
{
    const Language &html = Languages::html();
    const Language &xml = Languages::xml();
    // Touching tags appear as one token, as in "<ul><li>", whereas a space or text between them
    // splits it. An end tag with nothing to match, like the one after the self-closing div, is
    // still coloured but makes no fold. Style content folds at its CSS braces and the template
    // script at its inner element; neither row expects a fold for the outer element itself.
    const Case cases[] = {
        {"element with text", html, "<p>text</p>", {"tag:<p>", "tag:</p>"}, {"text"}},
        {"void and self-closing elements push nothing", html, "<br> <img src=x> <div/> </div>",
         {"tag:<br>", "tag:<img", "attribute:src", "string:x", "tag:>", "tag:<div/>", "tag:</div>"}, {}},
        {"names compared in lower case", html, "<P>x</p>", {"tag:<P>", "tag:</p>"}, {"x"}},
        {"names compared in lower case in XML", xml, "<Item>x</ITEM>", {"tag:<Item>", "tag:</ITEM>"}, {"x"}},
        {"inner elements left open close without folds", html, "<ul><li>a<li>b</ul>",
         {"tag:<ul><li>", "tag:<li>", "tag:</ul>"}, {"<li>a<li>b"}},
        {"attribute forms", html, "<input disabled value='v' data-x = \"y\">",
         {"tag:<input", "attribute:disabled", "attribute:value", "string:'v'", "attribute:data-x", "string:\"y\"",
          "tag:>"},
         {}},
        {"text between end-tag name and '>' stays plain", html, "<b>x</b foo>", {"tag:<b>", "tag:</b", "tag:>"},
         {"x"}},
        {"HTML value stops before the next tag", html, "<a title=\"x\n<p>",
         {"tag:<a", "attribute:title", "string:\"x\n", "tag:<p>"}, {}},
        {"PHP value runs to its closing quote", Languages::php(), "<a title=\"x\n<p>\" y>",
         {"tag:<a", "attribute:title", "string:\"x\n<p>\"", "attribute:y", "tag:>"}, {}},
        {"script is an ordinary element in XML", xml, "<script>x</script>", {"tag:<script>", "tag:</script>"}, {"x"}},
        {"template script content is markup", html,
         "<script type=\"text/template\"> <b>x</b> </script>",
         {"tag:<script", "attribute:type", "string:\"text/template\"", "tag:>", "tag:<b>", "tag:</b>",
          "tag:</script>"},
         {"x"}},
        {"style content is CSS", html, "<style> a { color: red; } </style>",
         {"tag:<style>", "tag:a", "property:color", "constant:red", "tag:</style>"}, {" color: red; "}},
        {"style ends at the first end tag outside strings", html, "<style> a { content: '</style>' } </style>",
         {"tag:<style>", "tag:a", "property:content", "string:'</style>'", "tag:</style>"},
         {" content: '</style>' "}},
    };
    for (const Case &c : cases)
        check(c);
}

TEST(MarkupScanner, EndTagReachesTwentyFourElements)
{
    // The inner elements are left open on top of the div, so its end tag has to search down past
    // them. When the search falls short, nothing is folded.
    for (const int inner : {23, 24}) {
        QString text = "<div>";
        for (int i = 0; i < inner; ++i)
            text += "<b>";
        text += "x</div>";
        SyntaxScanner scanner;
        const SyntaxScanner::Result r = scanner.run(text, Languages::html());
        // 23 inner elements: 24 entries from the div up, within reach. 24: 25 entries, out of reach.
        EXPECT_EQ(r.folds.size(), inner == 23 ? 1u : 0u) << inner;
    }
}

TEST(MarkupScanner, EmbeddedPHPAndScript)
{
    const Language &php = Languages::php();
    const Language &html = Languages::html();
    // A value interrupted by a PHP block gives two string tokens, one on each side of it. In the
    // unquoted row the ">" right after "?>" ends the start tag, so the element opens and its "y"
    // folds.
    const Case cases[] = {
        {"PHP block inside a quoted value", php, "<a href='x<?= $u ?>y'>",
         {"tag:<a", "attribute:href", "string:'x", "meta:<?=", "variable:$u", "meta:?>", "string:y'", "tag:>"}, {}},
        {"'?>' after '//' ends the block", php, "<?php // x ?> <b>",
         {"meta:<?php", "comment:// x ", "meta:?>", "tag:<b>"}, {}},
        {"'?>' in a block comment does not", php, "<?php /* ?> */ ?>", {"meta:<?php", "comment:/* ?> */", "meta:?>"},
         {" ?> "}},
        {"'?>' in a string does not", php, "<?php '?>' ?>", {"meta:<?php", "string:'?>'", "meta:?>"}, {}},
        {"PHP block without '?>' runs to the end", php, "<?PHP '<b>", {"meta:<?PHP", "string:'<b>"}, {}},
        {"PHP block inside an unquoted value", php, "<a href=x<?= $u ?>>y</a>",
         {"tag:<a", "attribute:href", "string:x", "meta:<?=", "variable:$u", "meta:?>", "tag:>", "tag:</a>"}, {"y"}},
    };
    for (const Case &c : cases)
        check(c);

    // A check of a single token, for rows where the other tokens of the script are not listed.
    struct Spot {
        const char *name;
        const Language &language;
        QString text;
        QString at;          // the first occurrence of this text...
        std::string expected; // ...lies in this token
    };
    // Script content ends at the first end tag even inside a string, and in any letter case,
    // unlike the style content above, where a string shields it. The later, real end tag is then
    // left over but still coloured.
    const Spot spots[] = {
        {"JavaScript string resumes after a PHP block", php, "<script>var s = 'a<?php echo 1 ?>b';</script>", "b'",
         "string:b'"},
        {"PHP block in a script string", php, "<script>var s = 'a<?php echo 1 ?>b';</script>", "<?php", "meta:<?php"},
        {"script ends at an end tag inside a string", html, "<script>var a = '</SCRIPT>';</script>", "</SCRIPT>",
         "tag:</SCRIPT>"},
        {"script end tag", html, "<script>var a = '</SCRIPT>';</script>", "</script>", "tag:</script>"},
        {"JSON script", html, "<script type=\"application/ld+json\">{\"a\": 1}</script>", "\"a\"",
         "property:\"a\""},
        {"<?= opens a block", php, "<p><?= $x ?></p>", "$x", "variable:$x"},
    };
    for (const Spot &s : spots) {
        SyntaxScanner scanner;
        const SyntaxScanner::Result r = scanner.run(s.text, s.language);
        EXPECT_EQ(kindAt(s.text, r.tokens, s.text.indexOf(s.at)), s.expected) << s.name;
        EXPECT_TRUE(ScanTable::wellFormed(r.tokens, s.text.size())) << s.name;
    }
}

TEST(MarkupScanner, PHPFileMixingHTMLScriptStyleAndPHP)
{
    const QString text = QStringLiteral(
        "<?php $title = 'Inicio'; ?>\n"
        "<!DOCTYPE html>\n"
        "<html>\n"
        "<head>\n"
        "  <title><?= htmlspecialchars($title) ?></title>\n"
        "  <style>\n"
        "    body { color: <?= $color ?>; margin: 0; }\n"
        "    .nav a:hover { text-decoration: underline; }\n"
        "  </style>\n"
        "</head>\n"
        "<body class=\"<?php echo $cls; ?> main\">\n"
        "  <p>Hola &amp; chau</p>\n"
        "  <script>\n"
        "    var user = \"<?php echo $name; ?> (admin)\";\n"
        "    if (a < b) { console.log('</p>'); }\n"
        "  </script>\n"
        "</body>\n"
        "</html>\n");
    SyntaxScanner scanner;
    const SyntaxScanner::Result r = scanner.run(text, Languages::php());
    // An ASSERT, since the lookups below mean little on a malformed token list.
    ASSERT_TRUE(ScanTable::wellFormed(r.tokens, text.size()));

    // The occurrence counts from zero. Starting p at -1 makes the first search begin at offset 0,
    // and each further one begins just past the previous hit.
    const auto at = [&](const QString &needle, int occurrence = 0) {
        qsizetype p = -1;
        for (int i = 0; i <= occurrence; ++i)
            p = text.indexOf(needle, p + 1);
        return kindAt(text, r.tokens, p);
    };
    EXPECT_EQ(at("<?php"), "meta:<?php");
    EXPECT_EQ(at("$title"), "variable:$title");
    EXPECT_EQ(at("'Inicio'"), "string:'Inicio'");
    EXPECT_EQ(at("<!DOCTYPE"), "meta:<!DOCTYPE html>");
    EXPECT_EQ(at("<?="), "meta:<?=");
    // The needle fixes the offset of its first character and nothing more, so it may run past the
    // token: "body {" finds the selector "body".
    EXPECT_EQ(at("body {"), "tag:body");
    EXPECT_EQ(at("color"), "property:color");
    EXPECT_EQ(at("$color"), "variable:$color");
    // After a PHP block the CSS scan starts afresh at top level, so "margin" reads as a selector.
    EXPECT_EQ(at("margin"), "tag:margin");
    // The first colon is the separator added by kindAt, the second belongs to the token.
    EXPECT_EQ(at(":hover"), "keyword::hover");
    EXPECT_EQ(at("</style>"), "tag:</style>");
    EXPECT_EQ(at("class"), "attribute:class");
    EXPECT_EQ(at("$cls"), "variable:$cls");
    // The quote opened before the PHP block is still in force after it, so the rest of the value
    // is a string, leading space included.
    EXPECT_EQ(at(" main\""), "string: main\"");
    EXPECT_EQ(at("&amp;"), "entity:&amp;");
    // Text between tags is covered by no token.
    EXPECT_EQ(at("Hola"), "none");
    EXPECT_EQ(at("$name"), "variable:$name");
    EXPECT_EQ(at(" (admin)\""), "string: (admin)\""); // the JavaScript string resumes after the block
    EXPECT_EQ(at("'</p>'"), "string:'</p>'");          // markup inside a script string is not markup
    EXPECT_EQ(at("</script>"), "tag:</script>");
    EXPECT_EQ(at("</body>"), "tag:</body>");

    // Folds: the style rules, the script's braces and the head, body and html elements.
    const Strings folds = hidden(text, r.folds);
    // Compares the beginning of the hidden text, enough to tell these folds apart. Their order and
    // number are not checked.
    const auto hasFold = [&](const QString &startsWith) {
        for (const std::string &f : folds)
            if (QString::fromStdString(f).startsWith(startsWith))
                return true;
        return false;
    };
    EXPECT_TRUE(hasFold("\n  <title>")) << "head";
    EXPECT_TRUE(hasFold("\n  <p>Hola")) << "body";
    EXPECT_TRUE(hasFold(" text-decoration")) << "style rule";
}

TEST(MarkupScanner, DeepNestingScansWithoutCrashing)
{
    // Template scripts nested thousands deep: past the nesting limit the content stays plain.
    const int depth = 5000;
    QString text;
    for (int i = 0; i < depth; ++i)
        text += "<script type=\"text/html\"> ";
    // Offset of the "<b>" inside the innermost script, noted before the rest is appended.
    const qsizetype innermost = text.size();
    text += "<b>x</b>";
    for (int i = 0; i < depth; ++i)
        text += "</script>";
    {
        SyntaxScanner scanner;
        const SyntaxScanner::Result r = scanner.run(text, Languages::html());
        EXPECT_TRUE(ScanTable::wellFormed(r.tokens, text.size()));
        // Each start tag with its trailing space takes 26 units, so k * tagLength is where start
        // tag k begins, counted from zero. Depth has to exceed maxNesting + 1 for the second
        // lookup to land on a start tag.
        const qsizetype tagLength = QString("<script type=\"text/html\"> ").size();
        // The outermost scan and maxNesting nested ones each colour one start tag.
        EXPECT_EQ(kindAt(text, r.tokens, SyntaxScanner::maxNesting * tagLength), "tag:<script");
        EXPECT_EQ(kindAt(text, r.tokens, (SyntaxScanner::maxNesting + 1) * tagLength), "none");
        EXPECT_EQ(kindAt(text, r.tokens, innermost), "none");
        // End tags that touch can share one long token, so the comparison is cut to the 13
        // characters of "tag:</script>".
        EXPECT_EQ(kindAt(text, r.tokens, text.size() - 1).substr(0, 13), "tag:</script>");
    }

    // Elements nested a hundred thousand deep, then end tags that match nothing over that stack.
    QString divs;
    for (int i = 0; i < 100000; ++i)
        divs += "<div>";
    // The limited reach of an end tag matters here: searching the full stack for each of these
    // would take 100,000 times 100,000 steps, ten billion in all.
    for (int i = 0; i < 100000; ++i)
        divs += "</span>";
    for (int i = 0; i < 100000; ++i)
        divs += "</div>";
    SyntaxScanner scanner;
    const SyntaxScanner::Result r = scanner.run(divs, Languages::html());
    // One fold per div shows that the unmatched span end tags removed nothing from the stack.
    EXPECT_EQ(r.folds.size(), 100000u);
    EXPECT_TRUE(ScanTable::wellFormed(r.tokens, divs.size()));
}
