/*
 * Scans CSS and SCSS samples and compares the tokens, rendered as "kind:text", and the texts
 * hidden by folds with expected lists. The golden table goes through run, which takes the whole
 * text and a language. The tests for stops and for a shortened range instead set s and n
 * themselves and call scanCSS, since they need a stop list or an end that lies before the
 * buffer's.
 */
#include <gtest/gtest.h>

#include "ScanTable.h"

#include <QString>

#include <array>

using ScanTable::hidden;
using ScanTable::render;
using Strings = std::vector<std::string>;

// Folds are listed in the order their braces close, so an inner block comes before the one around
// it. A brace that is never closed gives no fold.
TEST(StyleScanner, GoldenTokensAndFolds)
{
    struct Case {
        const char *name;
        // Picks the language, as the same text can scan differently: "// note" is one comment in
        // SCSS, but in CSS only the word is coloured, as a tag.
        bool scss;
        QString text;
        // The first colon ends the kind and the rest is the token's text: "keyword::hover" is the
        // keyword ":hover", and "keyword::" is a lone colon. Braces, commas and semicolons are
        // missing from the lists because they get no token here.
        Strings tokens;
        Strings folds;
    };
    // With 450 letters before it, the inner "{" lies beyond the 400 units of look-ahead, so the
    // word comes out as a property and not as a selector. Both pairs of braces still fold.
    const QString longStatement = ".x { " + QString(450, QLatin1Char('a')) + " { } }";
    // Position decides the meaning of a word. Inside braces "margin: -10px .5em 0;" is a property
    // with three numbers; at top level the same text is read as a selector, where ".5em" is a type
    // like any class and "px" a tag.
    const Case cases[] = {
        {"rule", false, "a { color: red; }", {"tag:a", "property:color", "constant:red"}, {" color: red; "}},
        {"adjacent braces fold nothing", false, "{}", {}, {}},
        {"one unit between braces folds", false, "{x}", {"property:x"}, {"x"}},
        {"selector list", false, ".btn:hover, #main > li::before {",
         {"type:.btn", "keyword::hover", "constant:#main", "tag:li", "keyword:::before"}, {}},
        {"attribute selector", false, "input[type=text]", {"tag:input", "attribute:[type=text]"}, {}},
        {"numbers in a value", false, "a { margin: -10px .5em 0; }",
         {"tag:a", "property:margin", "number:-10px", "number:.5em", "number:0"}, {" margin: -10px .5em 0; "}},
        {"the same text at top level is a selector", false, "margin: -10px .5em 0;",
         {"tag:margin", "keyword::", "tag:px", "type:.5em"}, {}},
        {"colour and !important", false, "a { color: #ff00aa !important }",
         {"tag:a", "property:color", "number:#ff00aa", "keyword:!important"}, {" color: #ff00aa !important "}},
        {"url argument is a string", false, "a { background: url(img/a.png) no-repeat }",
         {"tag:a", "property:background", "builtin:url", "string:img/a.png", "constant:no-repeat"},
         {" background: url(img/a.png) no-repeat "}},
        {"function arguments", false, "a { color: rgba(0,0,0,.5) }",
         {"tag:a", "property:color", "builtin:rgba", "number:0", "number:0", "number:0", "number:.5"},
         {" color: rgba(0,0,0,.5) "}},
        {"nested selector in SCSS", true, ".a { &:hover { x: 1 } }",
         {"type:.a", "tag:&", "keyword::hover", "property:x", "number:1"}, {" x: 1 ", " &:hover { x: 1 } "}},
        {"SCSS variable", true, ".a { $size: 10px; }", {"type:.a", "variable:$size", "number:10px"},
         {" $size: 10px; "}},
        {"line comment in SCSS", true, "// note", {"comment:// note"}, {}},
        {"no line comment in CSS", false, "// note", {"tag:note"}, {}},
        {"block comment, unterminated", false, "/* c */ a /* x", {"comment:/* c */", "tag:a", "comment:/* x"}, {}},
        {"media prelude", false, "@media screen and (max-width: 600px) {",
         {"keyword:@media", "tag:screen", "tag:and", "tag:max-width", "keyword::", "tag:px"}, {}},
        {"at-rule followed by a spaced colon in SCSS", true, "@page :first", {"variable:@page", "keyword::first"}, {}},
        {"at-rule in CSS", false, "@page :first", {"keyword:@page", "keyword::first"}, {}},
        {"colon belongs to the at-rule name", true, "@var: 1", {"keyword:@var:"}, {}},
        {"string ending in a backslash at the end", false, "'x\\", {"string:'x\\"}, {}},
        {"string ends at the line end", false, "a { content: 'x\n}", {"tag:a", "property:content", "string:'x"},
         {" content: 'x\n"}},
        {"nested selector with pseudo-class", true, ".x { a:hover { } }", {"type:.x", "tag:a", "keyword::hover"},
         {" ", " a:hover { } "}},
        {"colon and space, then a line end, is a declaration", true, ".x { font: bold\n .y { } }",
         {"type:.x", "property:font", "constant:bold", "constant:y"}, {" ", " font: bold\n .y { } "}},
        {"look-ahead gives up after 400 units", false, longStatement,
         {"type:.x", "property:" + QString(450, QLatin1Char('a')).toStdString()},
         {" ", " " + QString(450, QLatin1Char('a')).toStdString() + " { } "}},
    };
    for (const Case &c : cases) {
        SyntaxScanner scanner;
        const SyntaxScanner::Result r = scanner.run(c.text, c.scss ? Languages::scss() : Languages::css());
        EXPECT_EQ(render(c.text, r.tokens), c.tokens) << c.name;
        EXPECT_EQ(hidden(c.text, r.folds), c.folds) << c.name;
        // The rendered texts carry no offsets, so order, overlap and bounds are checked
        // separately.
        EXPECT_TRUE(ScanTable::wellFormed(r.tokens, c.text.size())) << c.name;
    }
}

TEST(StyleScanner, StopsOnlyBetweenTokens)
{
    // The two lower-case end tags sit in a string and in a comment and must be passed over. The
    // third stands between tokens and ends the scan, although its letters are upper case.
    const QString text = "a { content: '</style>' /* </style> */ } </STYLE> b";
    SyntaxScanner scanner;
    scanner.s = reinterpret_cast<const char16_t *>(text.utf16());
    scanner.n = text.size();
    // The order matters: the result's stop is an index into this array, 0 for styleEnd and 1 for
    // phpOpen.
    static constexpr std::array<ScanStop, 2> stops{ScanStop::styleEnd, ScanStop::phpOpen};
    const CodeScanResult r = scanner.scanCSS(false, 0, text.size(), stops);
    // indexOf is case-sensitive, so it skips the two lower-case tags and finds the last one.
    EXPECT_EQ(r.end, text.indexOf("</STYLE>"));
    EXPECT_EQ(r.stop, 0);
    EXPECT_EQ(r.resumeString, std::nullopt);

    const QString php = "a { color: <?= $c ?>; }";
    // Only the returned end and stop are compared below, so the scanner can be reused by pointing
    // it at the new text.
    scanner.s = reinterpret_cast<const char16_t *>(php.utf16());
    scanner.n = php.size();
    const CodeScanResult p = scanner.scanCSS(false, 0, php.size(), stops);
    EXPECT_EQ(p.end, php.indexOf("<?="));
    EXPECT_EQ(p.stop, 1);
}

// A range that ends right after a word: the "(" beyond the range still makes it a function
// name, and nothing is coloured past the range end.
TEST(StyleScanner, FunctionNameAtTheRangeEnd)
{
    struct Case {
        QString text;
        Strings tokens;
    };
    const Case cases[] = {
        {"a { b: rgba(0) }", {"tag:a", "property:b", "builtin:rgba"}},
        {"a { b: url(x) }", {"tag:a", "property:b", "builtin:url"}},
        {"a { b: red }", {"tag:a", "property:b", "constant:re"}},
    };
    for (const Case &c : cases) {
        // Cuts right before the "(" or, without one, before the final "d" of "red". For "a { b:
        // red }" that is offset 9, so only "re" is in range and coloured.
        const qsizetype to = c.text.indexOf(c.text.contains('(') ? "(" : "d ");
        SyntaxScanner scanner;
        scanner.s = reinterpret_cast<const char16_t *>(c.text.utf16());
        scanner.n = c.text.size();
        // With no stops given, the scan has to run up to the range end.
        const CodeScanResult r = scanner.scanCSS(false, 0, to, {});
        EXPECT_EQ(render(c.text, scanner.tokens), c.tokens) << c.text.toStdString();
        EXPECT_EQ(r.end, to) << c.text.toStdString();
        EXPECT_TRUE(ScanTable::wellFormed(scanner.tokens, to)) << c.text.toStdString();
    }
}

TEST(StyleScanner, DeepBracesScanWithoutCrashing)
{
    // Recursing once per brace could exhaust the stack at this depth. The innermost pair holds "a:
    // 1", so no pair is empty and each of the 100000 gives a fold.
    const int depth = 100000;
    const QString text = QString(depth, QLatin1Char('{')) + "a: 1" + QString(depth, QLatin1Char('}'));
    SyntaxScanner scanner;
    const SyntaxScanner::Result r = scanner.run(text, Languages::scss());
    EXPECT_EQ(r.folds.size(), size_t(depth));
    EXPECT_EQ(render(text, r.tokens), (Strings{"property:a", "number:1"}));
}
