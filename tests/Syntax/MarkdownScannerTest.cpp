/*
 * Compares the tokens and folds that a Markdown scan yields with tables of expected strings of the
 * form kind:text. Two tests go through ScanTable::scan and look at tokens alone, while the fence
 * test runs SyntaxScanner itself because it also needs the folds of the same run. The last test
 * builds huge inputs in loops and checks the token count, the final token and the list's
 * structure.
 */
#include <gtest/gtest.h>

#include "ScanTable.h"

#include <QString>

using ScanTable::hidden;
using ScanTable::render;
using Strings = std::vector<std::string>;

TEST(MarkdownScanner, BlockConstructs)
{
    struct Case {
        QString text;
        // Expected tokens in the order the scan returns them. An empty list means the text must
        // yield no token whatever, so those rows guard against false matches.
        Strings tokens;
    };
    // Several rows sit on both sides of a limit: six number signs make a heading and seven do not,
    // four spaces of indentation are accepted and five are not. A quoted line is a single comment
    // token, so its bold text gets none of its own, while a list item's text is still scanned for
    // emphasis.
    const Case cases[] = {
        {"# Title", {"heading:# Title"}},
        {"###### x", {"heading:###### x"}},
        {"####### x", {}},
        {"#tag", {}},
        {"#", {"heading:#"}},
        {"   ## x", {"heading:   ## x"}},
        {"    ## x", {"heading:    ## x"}},
        {"     ## x", {}},
        {"---\n- - -\n===", {"heading:---", "heading:- - -", "heading:==="}},
        {"***\n___", {"meta:***", "meta:___"}},
        {"--", {}},
        {"- [x] done", {"keyword:-", "keyword:[x]"}},
        {"* item **b**", {"keyword:*", "emphasis:**b**"}},
        {"+ [ ]", {"keyword:+", "keyword:[ ]"}},
        {"-x", {}},
        {"12. item", {"keyword:12."}},
        {"3) x", {"keyword:3)"}},
        {"1.5 litres", {}},
        {"> quote **bold**", {"comment:> quote **bold**"}},
        {"  >", {"comment:>"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScanTable::scan(c.text, Languages::markdown()), c.tokens) << c.text.toStdString();
}

TEST(MarkdownScanner, InlineConstructs)
{
    struct Case {
        QString text;
        Strings tokens;
    };
    // A link comes out as two tokens, label and target. Without the closing parenthesis, or with a
    // gap between the parts, even the label stays plain.
    const Case cases[] = {
        {"**bold** and *it* and _x_", {"emphasis:**bold**", "emphasis:*it*", "emphasis:_x_"}},
        {"snake_case_name", {}},
        {"x * y * z", {}},
        {"a* b*", {}},
        {"[text](page.html)", {"link:[text]", "string:(page.html)"}},
        {"![alt](a.png)", {"link:![alt]", "string:(a.png)"}},
        {"[text] (x)", {}},
        {"[text](", {}},
        {"<div> and </p>", {"tag:<div>", "tag:</p>"}},
        {"<https://example.org>", {"tag:<https://example.org>"}},
        {"a < b", {}},
        {"a `code` b", {"string:`code`"}},
        {"a ` b", {}},
        {"``", {"string:``"}},
        {"*a\nb*", {}}, // constructs do not cross lines
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScanTable::scan(c.text, Languages::markdown()), c.tokens) << c.text.toStdString();
}

TEST(MarkdownScanner, FencedCode)
{
    struct Case {
        const char *name;
        QString text;
        Strings tokens;
        Strings folds;
    };
    // A body without a known language is one string that keeps its line breaks, hence "x\n". A
    // shorter run or one of the other character does not close a fence and stays in the body.
    const Case cases[] = {
        {"fence in a known language", "```css\na { color: red; }\n```",
         {"meta:```css", "tag:a", "property:color", "constant:red", "meta:```"}, {" color: red; "}},
        {"fence in a code language", "```js\nvar x = 'a';\n```",
         {"meta:```js", "keyword:var", "plain:x", "operatorSym:=", "string:'a'", "meta:```"}, {}},
        {"info word is matched through the aliases", "~~~ yml extra\nk: v\n~~~", {"meta:~~~ yml extra", "property:k",
                                                                              "string:v", "meta:~~~"},
         {}},
        {"fence without language", "```\nx\n```", {"meta:```", "string:x\n", "meta:```"}, {}},
        {"unknown language", "```nosuchlang\nx\n```", {"meta:```nosuchlang", "string:x\n", "meta:```"}, {}},
        {"text after the closing run still closes", "```\nx\n``` tail\n# h",
         {"meta:```", "string:x\n", "meta:``` tail", "heading:# h"}, {}},
        {"four backticks are not closed by three", "````\nx\n```\n````",
         {"meta:````", "string:x\n```\n", "meta:````"}, {}},
        {"tildes are not closed by backticks", "~~~\nx\n```", {"meta:~~~", "string:x\n```"}, {}},
        {"unclosed fence in a language runs to the end", "```css\na {\n# no heading",
         {"meta:```css", "tag:a", "property:no", "property:heading"}, {}},
        {"empty fence", "```\n```", {"meta:```", "meta:```"}, {}},
        {"fence indented by four spaces", "    ```\nx", {"meta:    ```", "string:x"}, {}},
    };
    for (const Case &c : cases) {
        SyntaxScanner scanner;
        const SyntaxScanner::Result r = scanner.run(c.text, Languages::markdown());
        EXPECT_EQ(render(c.text, r.tokens), c.tokens) << c.name;
        EXPECT_EQ(hidden(c.text, r.folds), c.folds) << c.name;
    }
}

TEST(MarkdownScanner, DeepInputScansWithoutCrashing)
{
    // Fences nested two thousand deep (each shorter than the one around it, never closed): past
    // the nesting limit the rest is one string.
    const int depth = 2000;
    QString text;
    // The runs shrink from 2003 backticks to 4, so no inner line can close an outer fence.
    for (int i = 0; i < depth; ++i)
        text += QString(depth + 3 - i, QLatin1Char('`')) + "md\n";
    text += "# end";
    SyntaxScanner scanner;
    const SyntaxScanner::Result r = scanner.run(text, Languages::markdown());
    // One fence line from the outermost scan, one from each of the maxNesting nested scans and the
    // final string make maxNesting + 2. Being an ASSERT, it stops the test before back() could be
    // called on an empty list.
    ASSERT_EQ(r.tokens.size(), size_t(SyntaxScanner::maxNesting + 2));
    EXPECT_EQ(r.tokens.back().kind, TokenKind::string);
    // The string takes in "# end" too. This needs depth to stay above maxNesting, or that line
    // would be scanned as a heading.
    EXPECT_EQ(r.tokens.back().end(), text.size());
    EXPECT_TRUE(ScanTable::wellFormed(r.tokens, text.size()));

    // Long lines of openers that never close.
    for (const QString &unit : {QString("["), QString("<a"), QString("**a "), QString("![x]")}) {
        const QString line = unit.repeated(50000);
        SyntaxScanner s;
        const SyntaxScanner::Result lr = s.run(line, Languages::markdown());
        EXPECT_TRUE(ScanTable::wellFormed(lr.tokens, line.size())) << unit.toStdString();
    }
}
