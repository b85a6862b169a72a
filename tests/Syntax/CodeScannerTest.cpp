#include <gtest/gtest.h>

#include "Syntax/Languages.h"
#include "Syntax/SyntaxScanner.h"

#include <QString>

#include <sstream>

void PrintTo(const Token &t, std::ostream *out)
{
    *out << "{" << t.start << "," << t.length << "," << int(t.kind) << "}";
}

namespace {
using T = TokenKind;

std::string dump(const std::vector<Token> &tokens)
{
    std::ostringstream out;
    for (const Token &t : tokens)
        out << "{" << t.start << "," << t.length << "," << int(t.kind) << "} ";
    return out.str();
}

// A code scan over a text, as the frame runs it (or over a sub-range, with stops).
struct Scan {
    QString text;
    SyntaxScanner scanner;
    CodeScanResult result;

    Scan(const CompiledSpec &spec, const QString &t, ScanStops stops = {}, std::optional<int> resume = {},
         qsizetype from = 0, qsizetype to = -1)
        : text(t)
    {
        scanner.s = reinterpret_cast<const char16_t *>(text.utf16());
        scanner.n = text.size();
        result = scanner.scanCode(spec, from, to < 0 ? text.size() : to, stops, resume);
    }
    const std::vector<Token> &tokens() const { return scanner.tokens; }
    const std::vector<FoldRegion> &folds() const { return scanner.folds; }
};

struct Golden {
    const char *text;
    std::vector<Token> expected;
};

void expectGolden(const CompiledSpec &spec, const std::vector<Golden> &cases, const char *what)
{
    for (const Golden &g : cases) {
        Scan scan(spec, QString::fromUtf8(g.text));
        EXPECT_EQ(scan.tokens(), g.expected) << what << ": «" << g.text << "» gave " << dump(scan.tokens());
        EXPECT_EQ(scan.result.end, scan.text.size()) << g.text;
        EXPECT_FALSE(scan.result.stop) << g.text;
    }
}

const CompiledSpec &js()
{
    static const CompiledSpec spec(Languages::jsCode());
    return spec;
}
const CompiledSpec &php()
{
    static const CompiledSpec spec(Languages::phpCode());
    return spec;
}

// Small specifications in the shape of the languages whose tables other work fills in.
const CompiledSpec &cLike()
{
    static const CompiledSpec spec(*buildCodeSpec({
        .keywords = {"int return if else struct"},
        .types = {"char"},
        .constants = {"NULL"},
        .lineComments = {"//"},
        .blockComments = {{"/*", "*/"}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'}, {.open = "'", .close = "'", .escape = '\\'}},
        .identifierExtra = "_",
        .preprocessor = true,
        .functionCalls = true,
        .declarationKeywords = {"fn"},
        .typeDeclarationKeywords = {"struct"},
        .operators = true,
    }));
    return spec;
}
const CompiledSpec &shell()
{
    static const CompiledSpec spec(*buildCodeSpec({
        .builtins = {"echo cat"},
        .lineComments = {"#"},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\', .multiline = true, .interpolates = true},
                    {.open = "'", .close = "'", .multiline = true}},
        .variablePrefixes = "$",
        .identifierExtra = "_-",
        .heredoc = true,
    }));
    return spec;
}
}

TEST(CodeScanner, RegexLiteralsFollowTheRegexAfterRules)
{
    const std::vector<Golden> cases{
        {"x = /ab+c/i", {{0, 1, T::plain}, {2, 1, T::operatorSym}, {4, 7, T::regex}}},
        {"a / b / c",
         {{0, 1, T::plain}, {2, 1, T::operatorSym}, {4, 1, T::plain}, {6, 1, T::operatorSym}, {8, 1, T::plain}}},
        {"return /x/g", {{0, 6, T::keyword}, {7, 4, T::regex}}},
        {"f(a) / 2", {{0, 1, T::function}, {2, 1, T::plain}, {5, 1, T::operatorSym}, {7, 1, T::number}}},
        {"a[0] /x/", {{0, 1, T::plain}, {2, 1, T::number}, {5, 1, T::operatorSym}, {6, 1, T::plain}, {7, 1, T::operatorSym}}},
        {"/ x/", {{0, 1, T::operatorSym}, {2, 1, T::plain}, {3, 1, T::operatorSym}}},
        {"/abc", {{0, 1, T::operatorSym}, {1, 3, T::plain}}},
        {"/abc\n/", {{0, 1, T::operatorSym}, {1, 3, T::plain}, {5, 1, T::operatorSym}}},
        {"(/[/]x/)", {{1, 6, T::regex}}},
        {"/* c */ /x/", {{0, 7, T::comment}, {8, 3, T::regex}}},
        {"x = 1 /* c */ / 2", {{0, 1, T::plain}, {2, 1, T::operatorSym}, {4, 1, T::number}, {6, 7, T::comment},
                               {14, 1, T::operatorSym}, {16, 1, T::number}}},
    };
    expectGolden(js(), cases, "regex");
}

TEST(CodeScanner, CommentsAndBraceFoldRegions)
{
    struct Case {
        const char *text;
        std::vector<Token> tokens;
        std::vector<FoldRegion> folds;
    };
    const Case cases[] = {
        {"/**/", {{0, 4, T::comment}}, {}},
        {"/* a */", {{0, 7, T::comment}}, {{2, 5}}},
        {"/* open", {{0, 7, T::comment}}, {{2, 5}}},
        {"{}", {}, {}},
        {"{\n}", {}, {{1, 2}}},
        {"}", {}, {}},
        {"{ {", {}, {}},
        {"{\n{\n}\n}", {}, {{3, 4}, {1, 6}}},
        {"// a\nb", {{0, 4, T::comment}, {5, 1, T::plain}}, {}},
    };
    for (const Case &c : cases) {
        Scan scan(js(), QString::fromUtf8(c.text));
        EXPECT_EQ(scan.tokens(), c.tokens) << c.text << " gave " << dump(scan.tokens());
        EXPECT_EQ(scan.folds(), c.folds) << c.text;
    }
}

TEST(CodeScanner, NestedCommentsOnlyWhenTheSpecificationSaysSo)
{
    const QString text = "/* a /* b */ c */";
    CodeSpec nested = Languages::jsCode();
    nested.nestedComments = true;
    Scan on(CompiledSpec(nested), text);
    EXPECT_EQ(on.tokens(), (std::vector<Token>{{0, 17, T::comment}})) << dump(on.tokens());
    Scan off(js(), text);
    EXPECT_EQ(off.tokens(), (std::vector<Token>{{0, 12, T::comment}, {13, 1, T::plain}, {15, 2, T::operatorSym}}))
        << dump(off.tokens());
}

TEST(CodeScanner, LongerCommentOpenerIsTriedBeforeTheLineMarker)
{
    // Lua's shape: "--" line comments and "--[[" ... "]]" block comments.
    const CompiledSpec lua(*buildCodeSpec({
        .keywords = {"local"},
        .lineComments = {"--"},
        .blockComments = {{"--[[", "]]"}},
        .identifierExtra = "_",
        .operators = true,
    }));
    const std::vector<Golden> cases{
        {"--[[ a\nb ]] x", {{0, 11, T::comment}, {12, 1, T::plain}}},
        {"-- a\nlocal", {{0, 4, T::comment}, {5, 5, T::keyword}}},
        {"--[ a\nx", {{0, 5, T::comment}, {6, 1, T::plain}}},
    };
    expectGolden(lua, cases, "lua");
}

TEST(CodeScanner, StringPrefixesThatAreNoIdentifierStartOpenTheString)
{
    // C#'s shape: "@" and "$" may stand before a quote and belong to the string.
    const CompiledSpec csharp(*buildCodeSpec({
        .keywords = {"var"},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'}, {.open = "'", .close = "'", .escape = '\\'}},
        .stringPrefixes = "@$",
        .identifierExtra = "_",
        .operators = true,
    }));
    const std::vector<Golden> cases{
        {"var a = @\"x\";", {{0, 3, T::keyword}, {4, 1, T::plain}, {6, 1, T::operatorSym}, {8, 4, T::string}}},
        {"$\"b{c}\"", {{0, 7, T::string}}},
        {"$@\"d\"", {{0, 5, T::string}}},
        {"@x $ y", {{1, 1, T::plain}, {5, 1, T::plain}}},
    };
    expectGolden(csharp, cases, "csharp");
}

TEST(CodeScanner, PreprocessorAttributesAndAnnotations)
{
    const std::vector<Golden> c{
        {"  #include <stdio.h> // x", {{2, 19, T::preprocessor}, {21, 4, T::comment}}},
        {"x = 1; #define", {{0, 1, T::plain}, {2, 1, T::operatorSym}, {4, 1, T::number}, {8, 6, T::plain}}},
        {"#define A \\\n  1\nx", {{0, 15, T::preprocessor}, {16, 1, T::plain}}},
        {"#if X /* y */", {{0, 6, T::preprocessor}, {6, 7, T::comment}}},
    };
    expectGolden(cLike(), c, "c");

    const CompiledSpec rust(*buildCodeSpec({.identifierExtra = "_", .hashAttributes = true, .operators = true}));
    expectGolden(rust, {{"#[derive(Debug)]", {{0, 16, T::preprocessor}}}, {"#[a\nb", {{0, 3, T::preprocessor}, {4, 1, T::plain}}}},
                 "rust");
    expectGolden(js(), {{"@Component.x(1)", {{0, 12, T::preprocessor}, {13, 1, T::number}}}}, "annotation");
}

TEST(CodeScanner, WordsAreClassifiedInRuleOrder)
{
    const CompiledSpec java(*buildCodeSpec({
        .keywords = {"class new"},
        .types = {"int"},
        .lineComments = {"//"},
        .identifierExtra = "_",
        .capitalizedTypes = true,
        .typeDeclarationKeywords = {"class new"},
    }));
    expectGolden(java,
                 {{"MAX_VALUE I18N A Ab", {{0, 9, T::constant}, {10, 4, T::constant}, {15, 1, T::type}, {17, 2, T::type}}},
                  {"class foo", {{0, 5, T::keyword}, {6, 3, T::type}}},
                  {"new\n// c\nfoo", {{0, 3, T::keyword}, {4, 4, T::comment}, {9, 3, T::type}}}},
                 "java");
    const CompiledSpec sql(*buildCodeSpec({.keywords = {"SELECT select from"}, .caseInsensitive = true,
                                            .lineComments = {"--"}, .identifierExtra = "_", .capitalizedTypes = true}));
    expectGolden(sql, {{"SELECT Users FROM x", {{0, 6, T::keyword}, {7, 5, T::plain}, {13, 4, T::keyword}, {18, 1, T::plain}}}},
                 "sql");
    expectGolden(js(),
                 {{"function foo() {}", {{0, 8, T::keyword}, {9, 3, T::function}}},
                  {"class Foo extends Bar", {{0, 5, T::keyword}, {6, 3, T::type}, {10, 7, T::keyword}, {18, 3, T::type}}},
                  {"console.log (x)", {{0, 7, T::builtin}, {8, 3, T::function}, {13, 1, T::plain}}},
                  {"true Hello", {{0, 4, T::constant}, {5, 5, T::plain}}},
                  {"añoÑ b", {{0, 4, T::plain}, {5, 1, T::plain}}}},
                 "js");
    // A word never runs past the end of the range.
    Scan part(js(), "return", {}, {}, 0, 3);
    EXPECT_EQ(part.tokens(), (std::vector<Token>{{0, 3, T::plain}}));
}

TEST(CodeScanner, PhpMembersVariablesAndInterpolation)
{
    const std::vector<Golden> cases{
        {"$this->name", {{0, 5, T::variable}, {5, 2, T::operatorSym}, {7, 4, T::property}}},
        {"$this->save()", {{0, 5, T::variable}, {5, 2, T::operatorSym}, {7, 4, T::function}}},
        {"$a?->b", {{0, 2, T::variable}, {2, 3, T::operatorSym}, {5, 1, T::property}}},
        {"Foo::bar()", {{0, 3, T::plain}, {3, 2, T::operatorSym}, {5, 3, T::function}}},
        {"\"Hello $name!\"", {{0, 7, T::string}, {7, 5, T::variable}, {12, 2, T::string}}},
        {"\"a ${b} c\"", {{0, 3, T::string}, {3, 4, T::variable}, {7, 3, T::string}}},
        {"'$no'", {{0, 5, T::string}}},
        {"#[Route('/')]", {{0, 13, T::preprocessor}}},
        {"# c\nIF", {{0, 3, T::comment}, {4, 2, T::keyword}}},
    };
    expectGolden(php(), cases, "php");
}

TEST(CodeScanner, ShellAndBatchVariables)
{
    expectGolden(shell(),
                 {{"$1 $? ${HOME} $x-y", {{0, 2, T::variable}, {3, 2, T::variable}, {6, 7, T::variable}, {14, 4, T::variable}}},
                  {"a $", {{0, 1, T::plain}}},
                  {"${open\nx", {{0, 6, T::variable}, {7, 1, T::plain}}}},
                 "shell");
    const CompiledSpec batch(*buildCodeSpec({.caseInsensitive = true, .lineComments = {"REM", "::"},
                                              .variablePrefixes = "%", .identifierExtra = "_"}));
    expectGolden(batch, {{"echo %PATH% %1", {{0, 4, T::plain}, {5, 6, T::variable}, {13, 1, T::number}}},
                         {"rem x\nREM y", {{0, 5, T::comment}, {6, 5, T::comment}}}},
                 "batch");
}

TEST(CodeScanner, StringsEscapesPrefixesAndJsonKeys)
{
    expectGolden(js(),
                 {{"\"a\\\"b\" x", {{0, 6, T::string}, {7, 1, T::plain}}},
                  {"\"a\\\nb\"", {{0, 6, T::string}}},
                  {"\"open\nx", {{0, 5, T::string}, {6, 1, T::plain}}},
                  {"`a\nb`", {{0, 5, T::string}}},
                  {"'a''b'", {{0, 6, T::string}}}},
                 "js strings");
    const CompiledSpec python(*buildCodeSpec({
        .strings = {{.open = "\"\"\"", .close = "\"\"\"", .escape = '\\', .multiline = true},
                    {.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'}},
        .stringPrefixes = "rRbBfF",
        .identifierExtra = "_",
    }));
    expectGolden(python,
                 {{"r\"\\d+\"", {{0, 6, T::string}}},
                  {"rb'x'", {{0, 5, T::string}}},
                  {"rx'y'", {{0, 2, T::plain}, {2, 3, T::string}}},
                  {"\"\"\"a\n\"b\"\"\"", {{0, 10, T::string}}}},
                 "python");
    expectGolden(CompiledSpec(*Languages::json().codeSpec()),
                 {{"{\"a\": 1}", {{1, 3, T::property}, {6, 1, T::number}}},
                  {"[\"b\"]", {{1, 3, T::string}}},
                  {"{\"a\" :true}", {{1, 3, T::property}, {6, 4, T::constant}}}},
                 "json");
}

TEST(CodeScanner, Numbers)
{
    const std::vector<Golden> cases{
        {"0x1F", {{0, 4, T::number}}},     {"1_000", {{0, 5, T::number}}}, {"3.14e-2f", {{0, 8, T::number}}},
        {".5", {{0, 2, T::number}}},       {"10px", {{0, 4, T::number}}},  {"0b1010", {{0, 6, T::number}}},
        {"1.", {{0, 1, T::number}}},       {"1e", {{0, 2, T::number}}},    {"1e+", {{0, 2, T::number}, {2, 1, T::operatorSym}}},
        {"0", {{0, 1, T::number}}},        {"1.5.2", {{0, 5, T::number}}},
        {"1abcdefghijklmnopqrstuvwxyzabcdefghij", {{0, 32, T::number}, {32, 5, T::plain}}},
    };
    expectGolden(cLike(), cases, "numbers");
}

TEST(CodeScanner, HereDocuments)
{
    expectGolden(shell(),
                 {{"cat <<EOF\nbody\nEOF\necho", {{0, 3, T::builtin}, {4, 14, T::string}, {19, 4, T::builtin}}},
                  {"cat <<-'END'\n\tx\n\tEND\n", {{0, 3, T::builtin}, {4, 16, T::string}}},
                  {"cat <<~EOS\nx\n  EOS", {{0, 3, T::builtin}, {4, 14, T::string}}},
                  {"cat <<EOF\nEOFX\nEOF", {{0, 3, T::builtin}, {4, 14, T::string}}},
                  {"cat <<EOF\nno end", {{0, 3, T::builtin}, {4, 12, T::string}}},
                  {"x << 2\nfoo", {{0, 1, T::plain}, {2, 8, T::string}}},
                  {"x <<'a\nb", {{0, 1, T::plain}, {4, 4, T::string}}}},
                 "shell");
    // In PHP only "<<<" with an identifier opens a here-document; "<<" is a shift.
    expectGolden(php(),
                 {{"$s = <<<EOT\nhi $y\nEOT;\n$z",
                   {{0, 2, T::variable}, {3, 1, T::operatorSym}, {5, 16, T::string}, {23, 2, T::variable}}},
                  {"$s = <<< 'N'\nx\nN;", {{0, 2, T::variable}, {3, 1, T::operatorSym}, {5, 11, T::string}}},
                  {"$a << 2;\n$b;", {{0, 2, T::variable}, {3, 2, T::operatorSym}, {6, 1, T::number}, {9, 2, T::variable}}},
                  {"$a <<<2\n2", {{0, 2, T::variable}, {3, 3, T::operatorSym}, {6, 1, T::number}, {8, 1, T::number}}}},
                 "php");
}

TEST(CodeScanner, StopsEndTheScanAndAStringResumes)
{
    const ScanStop open[] = {ScanStop::phpOpen};
    // «"a<?php ?>b" + x»: the scan returns at "<?" inside the string, then resumes after "?>".
    const QString text = "\"a<?php ?>b\" + x";
    Scan first(js(), text, open);
    EXPECT_EQ(first.result.end, 2);
    EXPECT_EQ(first.result.stop, 0);
    EXPECT_EQ(first.result.resumeString, 0);
    EXPECT_EQ(first.tokens(), (std::vector<Token>{{0, 2, T::string}}));
    Scan second(js(), text, open, first.result.resumeString, 10);
    EXPECT_EQ(second.tokens(), (std::vector<Token>{{10, 2, T::string}, {13, 1, T::operatorSym}, {15, 1, T::plain}}))
        << dump(second.tokens());
    EXPECT_FALSE(second.result.stop);
    EXPECT_EQ(second.result.end, text.size());

    // A stop cuts a block comment; the next call starts in code.
    Scan cut(js(), "/* a <?php */ x", open);
    EXPECT_EQ(cut.result.end, 5);
    EXPECT_FALSE(cut.result.resumeString);
    EXPECT_EQ(cut.tokens(), (std::vector<Token>{{0, 5, T::comment}}));
    EXPECT_TRUE(cut.folds().empty());

    // "?>" ends PHP code in code and in a line comment, not in a string or block comment.
    const ScanStop close[] = {ScanStop::phpClose};
    struct Case {
        const char *text;
        qsizetype end;
    };
    for (const Case &c : {Case{"$a ?> b", 3}, Case{"// x ?> y", 5}, Case{"'?>' ?>", 5}, Case{"/* ?> */ ?>", 9}}) {
        Scan scan(php(), c.text, close);
        EXPECT_EQ(scan.result.end, c.end) << c.text;
        EXPECT_EQ(scan.result.stop, 0) << c.text;
    }
    // "<?xml" is no stop.
    Scan xml(js(), "'<?xml'", open);
    EXPECT_FALSE(xml.result.stop);
}

TEST(CodeScanner, NothingReachesPastTheRangeEnd)
{
    // Sub-ranges that cut constructs in their middle: every token and fold stays inside.
    const QString text = "/* abc */ \"str\" $var 0x1F /re/ <<EOF\nx\nEOF\n{ a\n}";
    for (const CompiledSpec *spec : {&js(), &php(), &shell(), &cLike()}) {
        for (qsizetype to = 0; to <= text.size(); ++to) {
            Scan scan(*spec, text, {}, {}, 0, to);
            for (const Token &t : scan.tokens()) {
                EXPECT_LE(t.end(), to);
                EXPECT_GT(t.length, 0);
            }
            for (const FoldRegion &f : scan.folds())
                EXPECT_LE(f.hideEnd, to);
            for (size_t k = 1; k < scan.tokens().size(); ++k)
                EXPECT_LE(scan.tokens()[k - 1].end(), scan.tokens()[k].start);
        }
    }
}

TEST(CodeScanner, TrailingCommentAndHelpers)
{
    struct Case {
        const char *text;
        std::vector<Token> expected;
    };
    for (const Case &c : {Case{"a = b ; c", {{6, 3, T::comment}}}, Case{"a = b # c", {{6, 3, T::comment}}},
                          Case{"a = b", {}}}) {
        SyntaxScanner sc;
        const QString text = c.text;
        sc.s = reinterpret_cast<const char16_t *>(text.utf16());
        sc.n = text.size();
        sc.scanTrailingComment(2, text.size());
        EXPECT_EQ(sc.tokens, c.expected) << c.text;
    }
    const QString caps = "AB_1 A_b _1 ";
    SyntaxScanner sc;
    sc.s = reinterpret_cast<const char16_t *>(caps.utf16());
    sc.n = caps.size();
    EXPECT_TRUE(sc.isAllCaps(0, 4));
    EXPECT_FALSE(sc.isAllCaps(5, 8));
    EXPECT_FALSE(sc.isAllCaps(9, 11));
    EXPECT_FALSE(sc.isAllCaps(3, 3));

    // retag touches only tokens wholly inside the range.
    sc.tokens = {{0, 2, T::plain}, {2, 3, T::string}, {5, 1, T::variable}, {6, 2, T::string}};
    sc.retag(2, 8, T::property);
    EXPECT_EQ(sc.tokens, (std::vector<Token>{{0, 2, T::plain}, {2, 3, T::property}, {5, 1, T::property}, {6, 2, T::property}}));
}

TEST(CodeScanner, LanguageDispatchScansCodeLanguages)
{
    SyntaxScanner scanner;
    const SyntaxScanner::Result r = scanner.run(QStringLiteral("const x = 1; // c\nfunction f() {\n}\n"),
                                                Languages::javascript());
    ASSERT_FALSE(r.tokens.empty());
    EXPECT_EQ(r.tokens.front(), (Token{0, 5, T::keyword}));
    EXPECT_EQ(r.folds, (std::vector<FoldRegion>{{32, 33}}));
}
