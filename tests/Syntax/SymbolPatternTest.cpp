/*
 * Checks the regular expressions that find named symbols in source text. A pattern is compiled to
 * an optional, buildSymbols keeps the ones that compile, and matches returns the group offsets
 * from which names cuts its texts. The tests address a language's patterns by index, so reordering
 * a language's list means changing the indexes here as well.
 */
#include <gtest/gtest.h>

#include "Syntax/Languages.h"

namespace {
// The names (group texts) the pattern at `index` of a language finds in a text.
QStringList names(const Language &lang, size_t index, const QString &text)
{
    // A match whose name group took no part adds nothing. Groups are half-open offsets, so the
    // length is second minus first.
    QStringList out;
    const SymbolPattern &p = lang.symbols.at(index);
    for (const SymbolMatch &m : p.matches(text))
        if (auto g = m.group(p.group))
            out << text.mid(g->first, g->second - g->first);
    return out;
}
}

TEST(SymbolPattern, EveryListedPatternCompiles)
{
    // Each language keeps all of its patterns, in order, with their kinds.
    using S = SymbolKind;
    // A kind's position here is the index that later tests pass to names: TypeScript has the same
    // four kinds as JavaScript, then a second type pattern at index 4.
    const std::pair<const char *, std::vector<SymbolKind>> expected[] = {
        {"php", {S::type, S::method, S::function}},
        {"html", {S::section, S::heading}},
        {"css", {S::selector, S::section}},
        {"scss", {S::selector, S::function}},
        {"javascript", {S::type, S::function, S::function, S::method}},
        {"typescript", {S::type, S::function, S::function, S::method, S::type}},
        {"plain", {}},
        {"xml", {}},
        {"json", {}},
    };
    for (const auto &[id, kinds] : expected) {
        const Language &lang = *Languages::byID(id);
        // Has to be fatal, because the loop below indexes the language's patterns by the expected
        // count.
        ASSERT_EQ(lang.symbols.size(), kinds.size()) << id;
        for (size_t i = 0; i < kinds.size(); ++i) {
            EXPECT_EQ(lang.symbols[i].kind, kinds[i]) << id << " #" << i;
            EXPECT_EQ(lang.symbols[i].group, 1);
            EXPECT_NE(lang.symbols[i].regex, nullptr);
        }
    }
    // Whatever the other tables hold, none of their patterns may have been dropped silently by
    // a typo: every language's pattern count equals its record's.
    for (auto table : {&LanguageTables::web, &LanguageTables::compiled, &LanguageTables::scripting,
                       &LanguageTables::config})
        for (const LanguageRecord &r : table())
            EXPECT_EQ(Languages::byID(r.id)->symbols.size(), r.symbols.size()) << r.id;
}

TEST(SymbolPattern, APatternThatDoesNotCompileIsDropped)
{
    EXPECT_FALSE(SymbolPattern::compile("(unclosed", SymbolKind::function, 1).has_value());
    EXPECT_FALSE(SymbolPattern::compile("[z-a]", SymbolKind::function, 1).has_value());
    // The broken pattern stands in the middle, so the third has to move up to index 1 with its own
    // kind.
    const std::vector<SymbolPattern> kept = buildSymbols({{"^a(b)", SymbolKind::type, 1},
                                                          {"(?<bad", SymbolKind::method, 1},
                                                          {"^c(d)", SymbolKind::section, 1}});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].kind, SymbolKind::type);
    EXPECT_EQ(kept[1].kind, SymbolKind::section);
}

TEST(SymbolPattern, AnchorsMatchEveryLineAndGroupsReportAbsence)
{
    const auto p = SymbolPattern::compile(R"(^(\w+)(?:=(\d+))?$)", SymbolKind::variable, 1);
    ASSERT_TRUE(p.has_value());
    // Four lines give three matches, as the indented "gamma" fails right after the line start.
    // Offsets count from the start of the whole text: "beta" follows the eight units of "alpha=1"
    // and its line feed, so it spans 8 to 12.
    const QString text = "alpha=1\nbeta\n  gamma\ndelta=22";
    const std::vector<SymbolMatch> m = p->matches(text);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].group(1), std::make_pair(qsizetype(0), qsizetype(5)));
    EXPECT_EQ(m[1].group(1), std::make_pair(qsizetype(8), qsizetype(12)));
    EXPECT_FALSE(m[1].group(2).has_value()); // the optional group took no part
    EXPECT_EQ(m[2].group(2), std::make_pair(qsizetype(27), qsizetype(29)));
    EXPECT_FALSE(m[0].group(3).has_value()); // beyond the groups of the pattern
    EXPECT_EQ(m[2].group(0), std::make_pair(qsizetype(21), qsizetype(29)));
}

TEST(SymbolPattern, RunawayBacktrackingGivesUpInsteadOfHanging)
{
    const auto p = SymbolPattern::compile("^(a+)+$", SymbolKind::function, 1);
    ASSERT_TRUE(p.has_value());
    // The nested repeats can split 48 letters in 2^47 ways, and the final "b" makes each of them
    // fail. No match exists, so an empty result is also the right answer; what counts is that the
    // call returns.
    const QString text = QString(48, 'a') + "b";
    EXPECT_TRUE(p->matches(text).empty());
    // The same pattern still works on ordinary text.
    EXPECT_EQ(p->matches("aaa\nb").size(), 1u);
}

TEST(SymbolPattern, WebLanguagePatterns)
{
    const Language &css = Languages::css();
    // At-rules, and lines starting with a comment or a semicolon, give no selector. Indentation is
    // left out of the name.
    EXPECT_EQ(names(css, 0, "body {\n@media screen {\n/* x */ {\n;a {\n  .nav > li , a:hover {"),
              (QStringList{"body", ".nav > li , a:hover"}));
    // The name runs up to the brace, so a blank before the brace stays in it.
    EXPECT_EQ(names(css, 1, "@media (max-width: 600px) {\n  @media print{"),
              (QStringList{"@media (max-width: 600px) ", "@media print"}));
    const Language &scss = Languages::scss();
    EXPECT_EQ(names(scss, 1, "@mixin flex-center($dir) {\n  @mixin  x"), (QStringList{"flex-center", "x"}));

    const Language &js = Languages::javascript();
    EXPECT_EQ(names(js, 0, "export default class Foo extends Bar {"), QStringList{"Foo"});
    // The "$" belongs to the name, and an anonymous function gives none.
    EXPECT_EQ(names(js, 1, "export async function* gen$(a) {\nfunction (x)"), QStringList{"gen$"});
    EXPECT_EQ(names(js, 2, "const add = (a, b) => a + b;\nlet f = async x => x;\nvar g = function () {};\nconst n = 3;"),
              (QStringList{"add", "f", "g"}));
    // "foo" is left out because it is not indented, and "if" because it is a keyword.
    // "returnValue" shows that a name merely beginning with a keyword is kept.
    EXPECT_EQ(names(js, 3, "  render(props) {\n  if (x) {\nfoo() {\n\tstatic async load() {\n  returnValue() {"),
              (QStringList{"render", "load", "returnValue"}));
    const Language &ts = Languages::typescript();
    EXPECT_EQ(names(ts, 4, "export interface Props {\ntype Id = string;\nenum Color {"),
              (QStringList{"Props", "Id", "Color"}));

    const Language &php = Languages::php();
    EXPECT_EQ(names(php, 0, "final class User {\nabstract readonly class Base\ninterface I"),
              (QStringList{"User", "Base", "I"}));
    // The "&" of a return by reference is not part of the name.
    EXPECT_EQ(names(php, 1, "    public static function &make() {"), QStringList{"make"});
    EXPECT_EQ(names(php, 2, "function helper($a) {"), QStringList{"helper"});

    const Language &html = Languages::html();
    // Either quote style works and other attributes may come before the id, but the id of a span
    // is not listed.
    EXPECT_EQ(names(html, 0, "<section class=\"a\" id=\"intro\">\n<div id='main'>\n<span id=\"x\">"),
              (QStringList{"intro", "main"}));
    EXPECT_EQ(names(html, 1, "<h1 class=\"t\">Título</h1><h7>x</h7>"), QStringList{"Título"});
}

TEST(SymbolKind, RawValuesAreTheCaseNames)
{
    const char *names[] = {"function", "method", "type", "heading", "selector", "variable", "section"};
    // The cast from index to kind ties the array's order to the enum's, so both have to change
    // together.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(SymbolKinds::rawValue(SymbolKind(i)), QString(names[i]));
        EXPECT_EQ(SymbolKinds::fromRawValue(names[i]), SymbolKind(i));
    }
    // The lookup is case-sensitive.
    EXPECT_EQ(SymbolKinds::fromRawValue("Function"), std::nullopt);
    EXPECT_EQ(SymbolKinds::fromRawValue(""), std::nullopt);
}
