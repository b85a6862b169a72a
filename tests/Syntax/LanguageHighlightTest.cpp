// Highlighting a small sample of each language: keywords, strings, comments and the other
// kinds its definition gives words to. These tests need the scanners; a scanner that yields no
// tokens at all for a trivial text is not built yet, and its tests are skipped.
#include <gtest/gtest.h>

#include "Syntax/Languages.h"
#include "Syntax/SyntaxScanner.h"

#include <string>
#include <vector>

namespace {
using T = TokenKind;

// Expectations are read in order and a fragment is found by search, so a list must follow its text
// from left to right without overlaps. Text between two fragments goes unchecked, which lets a
// sample leave out names and punctuation whose kind is not the point.
struct Expect {
    const char *fragment; // found in the text after the previous fragment
    TokenKind kind;       // the kind of every unit of the fragment (plain: no token or a plain one)
};

// The id has to be one that Languages::byID knows exactly, since check() dereferences the answer.
// The fragments must occur in the text literally, line feeds included.
struct Sample {
    const char *id;
    const char *text;
    std::vector<Expect> expected;
};

// Builds a new scanner for this one call, so no scanner state passes from one sample to the next.
std::vector<Token> scan(const Language &lang, const QString &text)
{
    return SyntaxScanner().run(text, lang).tokens;
}

// Walks the list from the front and takes the first token that holds the offset. An offset in a
// gap gives plain, the same answer as a token of kind plain, so an Expect of plain accepts both.
TokenKind kindAt(const std::vector<Token> &tokens, qsizetype offset)
{
    for (const Token &t : tokens)
        if (t.contains(offset))
            return t.kind;
    return T::plain;
}

// Asks whether the probe yields a token, not which kind. A scanner that gives wrong kinds
// therefore counts as built, and its samples run and fail instead of being skipped.
bool scannerWorks(const Language &lang, const char *probe)
{
    return !scan(lang, QString::fromUtf8(probe)).empty();
}

// Scans the sample once, then finds the fragments one after another and compares the kind at each
// of their units. It returns void because ASSERT_GE can stand only in a function without a result.
void check(const Sample &sample)
{
    // The samples share this function, so without the trace a failed expectation would not say
    // which language it belongs to.
    SCOPED_TRACE(sample.id);
    const Language &lang = *Languages::byID(sample.id);
    const QString text = QString::fromUtf8(sample.text);
    const std::vector<Token> tokens = scan(lang, text);
    // The search cursor keeps short fragments from matching too early. In the Python sample "def
    // f(x)", "def" moves it to 3, so "f" is found at 4; a search from 0 would stop at 2, the last
    // letter of the keyword.
    qsizetype from = 0;
    for (const Expect &e : sample.expected) {
        const QString fragment = QString::fromUtf8(e.fragment);
        const qsizetype at = text.indexOf(fragment, from);
        // A missing fragment gives -1, which would start the loop below before the text and set
        // the cursor wrongly. The assertion ends this sample here, and the caller goes on with the
        // next.
        ASSERT_GE(at, 0) << "fragment not in the sample: " << e.fragment;
        // Going unit by unit means a token that covers part of a fragment fails too: a string
        // token that ends at the line feed of "a\nb" is caught at the units after it.
        for (qsizetype i = at; i < at + fragment.size(); ++i)
            EXPECT_EQ(TokenKinds::raw(kindAt(tokens, i)), TokenKinds::raw(e.kind))
                << "«" << e.fragment << "» at unit " << (i - at);
        // Stepping past the match lets the same fragment be listed twice. In the shell sample the
        // two quotes around $f are found as separate places, one before the variable and one after
        // it.
        from = at + fragment.size();
    }
}
} // namespace

TEST(LanguageHighlight, CodeLanguages)
{
    // One C comment is the probe for the whole table. If it yields nothing the test ends here as
    // skipped, before a sample is looked at.
    if (!scannerWorks(Languages::c(), "/* x */"))
        GTEST_SKIP() << "the code scanner yields no tokens yet";

    const Sample samples[] = {
        {"c",
         "#include <stdio.h>\n/* block */\nint main(void) {\n  // note\n  return printf(\"hi %d\", 'x');\n}\n",
         {{"#include <stdio.h>", T::preprocessor}, {"/* block */", T::comment}, {"int", T::keyword},
          {"main", T::function}, {"// note", T::comment}, {"return", T::keyword}, {"printf", T::builtin},
          {"\"hi %d\"", T::string}, {"'x'", T::string}}},
        {"cpp",
         "class Widget : public Base {\n  std::string name = \"w\"; // c\n  bool ok = nullptr == 0;\n};\n",
         {{"class", T::keyword}, {"Widget", T::type}, {"public", T::keyword}, {"std", T::type}, {"string", T::type},
          {"\"w\"", T::string}, {"// c", T::comment}, {"bool", T::keyword}, {"nullptr", T::constant},
          {"==", T::operatorSym}}},
        {"csharp", "using System;\n// note\npublic class Foo {\n  string s = \"a\";\n}\n",
         {{"using", T::keyword}, {"// note", T::comment}, {"public", T::keyword}, {"class", T::keyword},
          {"Foo", T::type}, {"string", T::type}, {"\"a\"", T::string}}},
        {"java", "@Override\npublic int size() { return \"abc\".length() + MAX_VALUE; } /* c */\n",
         {{"@Override", T::preprocessor}, {"public", T::keyword}, {"int", T::type}, {"size", T::function},
          {"return", T::keyword}, {"\"abc\"", T::string}, {"MAX_VALUE", T::constant}, {"/* c */", T::comment}}},
        {"kotlin", "fun greet(name: String) = \"\"\"Hi $name\"\"\" // c\n/* a /* b */ c */\n",
         {{"fun", T::keyword}, {"greet", T::function}, {"String", T::type}, {"\"\"\"Hi ", T::string},
          {"$name", T::variable}, {"\"\"\"", T::string}, {"// c", T::comment}, {"/* a /* b */ c */", T::comment}}},
        {"swift", "func f() -> String { return \"x\" } // c\n/* a /* b */ c */\n",
         {{"func", T::keyword}, {"f", T::function}, {"String", T::type}, {"return", T::keyword}, {"\"x\"", T::string},
          {"// c", T::comment}, {"/* a /* b */ c */", T::comment}}},
        {"objc", "@interface Foo : NSObject\nNSString *s = @\"hi\"; // c\n@end\n",
         {{"@interface", T::keyword}, {"Foo", T::type}, {"NSObject", T::type}, {"NSString", T::type},
          {"@\"hi\"", T::string}, {"// c", T::comment}, {"@end", T::keyword}}},
        {"go", "package main\n// c\nfunc main() { s := `raw\nline`; println(len(s), nil) }\n",
         {{"package", T::keyword}, {"// c", T::comment}, {"func", T::keyword}, {"main", T::function},
          {"`raw\nline`", T::string}, {"println", T::builtin}, {"len", T::builtin}, {"nil", T::constant}}},
        {"rust", "fn main() {\n    let s = \"a\nb\"; // c\n    /* a /* b */ c */\n    Some(s)\n}\n",
         {{"fn", T::keyword}, {"main", T::function}, {"let", T::keyword}, {"\"a\nb\"", T::string}, {"// c", T::comment},
          {"/* a /* b */ c */", T::comment}, {"Some", T::builtin}}},
        {"dart", "class A {}\nvar s = 'x $y'; // c\n",
         {{"class", T::keyword}, {"A", T::type}, {"var", T::keyword}, {"'x ", T::string}, {"$y", T::variable},
          {"'", T::string}, {"// c", T::comment}}},
        {"python", "def f(x):\n    \"\"\"Doc\n    more\"\"\"\n    return r\"\\d+\", None # c\n",
         {{"def", T::keyword}, {"f", T::function}, {"\"\"\"Doc\n    more\"\"\"", T::string}, {"return", T::keyword},
          {"r\"\\d+\"", T::string}, {"None", T::constant}, {"# c", T::comment}}},
        {"ruby", "def hello\n  puts \"hi\", @name # c\nend\n=begin\nblock\n=end\n",
         {{"def", T::keyword}, {"hello", T::function}, {"puts", T::builtin}, {"\"hi\"", T::string},
          {"@name", T::variable}, {"# c", T::comment}, {"end", T::keyword}, {"=begin\nblock\n=end", T::comment}}},
        {"shell", "# c\nfor f in *.txt; do\n  echo \"$f\" 'raw $x'\ndone\ncat <<EOF\nbody\nEOF\n",
         {{"# c", T::comment}, {"for", T::keyword}, {"in", T::keyword}, {"do", T::keyword}, {"echo", T::builtin},
          {"\"", T::string}, {"$f", T::variable}, {"\"", T::string}, {"'raw $x'", T::string}, {"done", T::keyword},
          {"cat", T::builtin}, {"<<EOF\nbody\nEOF", T::string}}},
        {"powershell", "function Get-Data {\n  Write-Host \"Hi $name\" # c\n  <# block #>\n  RETURN 1\n}\n",
         {{"function", T::keyword}, {"Write-Host", T::builtin}, {"\"Hi ", T::string}, {"$name", T::variable},
          {"\"", T::string}, {"# c", T::comment}, {"<# block #>", T::comment}, {"RETURN", T::keyword}}},
        {"batch", "@echo off\nREM note\n:: label comment\nset X=%PATH%\nIF exist \"a b\" goto end\n",
         {{"echo", T::keyword}, {"REM note", T::comment}, {":: label comment", T::comment}, {"set", T::keyword},
          {"%PATH%", T::variable}, {"IF", T::keyword}, {"exist", T::keyword}, {"\"a b\"", T::string},
          {"goto", T::keyword}}},
        {"perl", "sub greet {\n  my $name = \"x $y\"; # c\n}\n=pod\ndoc\n=cut\n",
         {{"sub", T::keyword}, {"greet", T::function}, {"my", T::keyword}, {"$name", T::variable}, {"\"x ", T::string},
          {"$y", T::variable}, {"\"", T::string}, {"# c", T::comment}, {"=pod\ndoc\n=cut", T::comment}}},
        {"lua", "local function f(t)\n  -- c\n  return [[long\nstring]], 'x', nil\nend\n",
         {{"local", T::keyword}, {"function", T::keyword}, {"f", T::function}, {"-- c", T::comment},
          {"return", T::keyword}, {"[[long\nstring]]", T::string}, {"'x'", T::string}, {"nil", T::constant},
          {"end", T::keyword}}},
        {"r", "f <- function(x) {\n  # c\n  if (is.na(x)) return(TRUE)\n  'a'\n}\n",
         {{"function", T::keyword}, {"# c", T::comment}, {"if", T::keyword}, {"is.na", T::function},
          {"return", T::keyword}, {"TRUE", T::constant}, {"'a'", T::string}}},
        {"sql", "SELECT name, COUNT(*) FROM `users` -- c\nWHERE id = @id # c2\n/* b */ AND x = 'a\nb';\n",
         {{"SELECT", T::keyword}, {"COUNT", T::builtin}, {"FROM", T::keyword}, {"`users`", T::variable},
          {"-- c", T::comment}, {"WHERE", T::keyword}, {"@id", T::variable}, {"# c2", T::comment},
          {"/* b */", T::comment}, {"AND", T::keyword}, {"'a\nb'", T::string}}},
        {"apache", "# c\nRewriteEngine On\n<IfModule mod_rewrite.c>\nrewriteengine off\nHeader set X \"v\"\n",
         {{"# c", T::comment}, {"RewriteEngine", T::keyword}, {"On", T::constant}, {"IfModule", T::keyword},
          {"rewriteengine", T::keyword}, {"off", T::constant}, {"Header", T::keyword}, {"\"v\"", T::string}}},
        {"nginx", "server {\n  listen 80; # c\n  root '/var/www';\n  gzip on;\n  set $x \"y\";\n}\n",
         {{"server", T::keyword}, {"listen", T::keyword}, {"80", T::number}, {"# c", T::comment}, {"root", T::keyword},
          {"'/var/www'", T::string}, {"gzip", T::keyword}, {"on", T::constant}, {"set", T::keyword},
          {"$x", T::variable}, {"\"y\"", T::string}}},
        {"dockerfile", "FROM alpine AS build\n# c\nRUN echo \"hi\" $HOME\nrun x\n",
         {{"FROM", T::keyword}, {"AS", T::keyword}, {"# c", T::comment}, {"RUN", T::keyword}, {"\"hi\"", T::string},
          {"$HOME", T::variable}, {"run", T::plain}}},
        {"makefile", "# c\nall:\n\tgcc -o \"out\" $HOME\nifeq ($(X),1)\nendif\n",
         {{"# c", T::comment}, {"\"out\"", T::string}, {"$HOME", T::variable}, {"ifeq", T::keyword},
          {"endif", T::keyword}}},
    };
    for (const Sample &s : samples)
        check(s);
}

// Unlike the code languages, these four formats are probed one by one, so those whose scanner
// works are checked even while another yields nothing.
TEST(LanguageHighlight, LineScanners)
{
    const struct {
        // Scanned with the sample's own language. It must be a text for which a working scanner
        // gives at least one token, or the case would be skipped for good.
        const char *probe;
        // Blanks inside the fragments count: "value " in YAML and "x " in INI expect the string to
        // run up to the comment sign, trailing blank included.
        Sample sample;
    } cases[] = {
        {"# c", {"yaml", "key: value # c\n- item\n", {{"key", T::property}, {"value ", T::string}, {"# c", T::comment},
                                                        {"-", T::keyword}, {"item", T::string}}}},
        {"; c", {"ini", "[core]\nname = x ; n\n", {{"[core]", T::keyword}, {"name ", T::property}, {"=", T::operatorSym},
                                                    {"x ", T::string}, {"; n", T::comment}}}},
        {"+x", {"diff", "--- a/f\n+++ b/f\n@@ -1 +1 @@\n-old\n+new\n",
                {{"--- a/f", T::meta}, {"+++ b/f", T::meta}, {"@@ -1 +1 @@", T::keyword}, {"-old", T::deleted},
                 {"+new", T::inserted}}}},
        {"# T", {"markdown", "# Title\n> quote\n", {{"# Title", T::heading}, {"> quote", T::comment}}}},
    };
    int skipped = 0;
    for (const auto &c : cases) {
        if (!scannerWorks(*Languages::byID(c.sample.id), c.probe)) {
            ++skipped;
            continue;
        }
        check(c.sample);
    }
    // The test is reported as skipped only when none of the four cases ran. With three skipped and
    // one checked, the result is that of the checked one.
    if (skipped == int(std::size(cases)))
        GTEST_SKIP() << "the INI, YAML, diff and Markdown scanners yield no tokens yet";
}

// No probe comes first here, because an empty token list is the wanted result and not a sign of a
// scanner still to be built.
TEST(LanguageHighlight, PlainKindsGetNoTokens)
{
    // CSV and plain text are never scanned, whatever scanners exist.
    EXPECT_TRUE(scan(Languages::csv(), "a,\"b\",3\n# not a comment\n").empty());
    // The text holds a type, a call and a number, so a fallback to some code language would show
    // up as tokens.
    EXPECT_TRUE(scan(Languages::plain(), "int main() { return 0; }").empty());
}
