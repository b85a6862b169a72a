/*
 * Checks the language registry as data: which languages it holds and in what order, how one is
 * looked up, and which word lists and scanning rules its records carry. Three lookups are told
 * apart: byID takes the exact identifier, detect goes by file name and first line and falls back
 * to plain text, and forFence takes looser tags but may answer null. The registry's order matters
 * beyond the first test, because the earlier language wins where several match in detection.
 * Expected sizes are written out, so a changed word list needs its number changed here too.
 */
#include <gtest/gtest.h>

#include "Syntax/Languages.h"

#include <QList>

namespace {
// Turns a null answer into a text of its own, so a lookup that finds nothing can be compared and
// printed like the others instead of being dereferenced.
QString idOf(const Language *l)
{
    return l ? l->id : QStringLiteral("<none>");
}
}

TEST(Languages, RegistryHoldsTheLanguagesInOrder)
{
    // The literals are joined before the split, so the blank at the end of a piece is needed:
    // without it "java" and "javascript" would become one identifier.
    const QStringList expected = QString("plain apache batch c csharp cpp css csv dart diff dockerfile go html ini java "
                                         "javascript json kotlin lua makefile markdown nginx objc perl php powershell "
                                         "python r ruby rust scss shell sql swift typescript xml yaml")
                                     .split(' ');
    const auto &all = Languages::all();
    // Stops the test on a wrong count, because the loop below indexes up to 36 in both lists.
    ASSERT_EQ(all.size(), size_t(37));
    for (int i = 0; i < 37; ++i) {
        EXPECT_EQ(all[size_t(i)]->id, expected[i]);
        EXPECT_FALSE(all[size_t(i)]->name.isEmpty());
        // Compares addresses, not contents: a lookup must hand out the registry's own instance and
        // not an equal copy.
        EXPECT_EQ(Languages::byID(expected[i]), all[size_t(i)]);
    }
    // The named members are the registry's instances.
    EXPECT_EQ(&Languages::plain(), all.front());
    EXPECT_EQ(&Languages::yaml(), all.back());
    EXPECT_EQ(&Languages::php(), Languages::byID("php"));
    EXPECT_EQ(Languages::plain().displayName(), QString("Texto sin formato"));
}

// Case, short forms and blanks are not forgiven here. "js" finds nothing although forFence accepts
// it as a tag for JavaScript.
TEST(Languages, ByIDNeedsTheExactIdentifier)
{
    EXPECT_EQ(Languages::byID(""), nullptr);
    EXPECT_EQ(Languages::byID("PHP"), nullptr);
    EXPECT_EQ(Languages::byID("js"), nullptr);
    EXPECT_EQ(Languages::byID(" php"), nullptr);
    EXPECT_EQ(idOf(Languages::byID("objc")), "objc");
}

// The extension is what follows the last dot of the last path part, with its case kept. A dot that
// opens the name does not count, so ".htaccess" has none, while ".env.local" gives "local". A dot
// in a folder name, as in "dir.d/file", is passed over.
TEST(Languages, PathExtension)
{
    const std::pair<const char *, const char *> cases[] = {
        {"a.txt", "txt"},         {"archive.tar.gz", "gz"}, {".htaccess", ""}, {".env.local", "local"},
        {"Makefile", ""},         {"file.", ""},           {"notes.TXT", "TXT"}, {"dir.d/file", ""},
        {"dir/x.Json", "Json"},   {"", ""},
    };
    for (const auto &[name, ext] : cases)
        EXPECT_EQ(Languages::pathExtension(name), QString(ext)) << name;
}

// The rules are tried in the order of the groups below: whole names, the Dockerfile and Blade
// patterns, extensions, names with just a leading dot, shebangs, then first-line markers. The
// first hit decides, so "script.py" stays Python although its first line names a shell.
TEST(Languages, DetectionFollowsTheFirstMatchingRule)
{
    struct Case {
        const char *fileName;
        const char *firstLine;
        const char *expected;
    };
    // A row has to slip past the earlier rules to reach the one it tests, hence bare names such as
    // "run" and "page" for the first-line groups. Registry order shows in
    // "#!/opt/phpenv/bin/python3": it contains both "php" and "python", and PHP stands earlier, so
    // PHP wins.
    const Case cases[] = {
        // File names, without regard to case.
        {"Makefile", "", "makefile"},
        {"makefile", "", "makefile"},
        {"MAKEFILE", "", "makefile"},
        {"GNUmakefile", "", "makefile"},
        {"Gemfile", "", "ruby"},
        {"composer.lock", "", "json"},
        {"package-lock.json", "", "json"},
        {"README", "", "markdown"},
        {"readme", "", "markdown"},
        {"nginx.conf", "", "nginx"},
        {"Containerfile", "", "dockerfile"},
        {".env", "", "ini"}, // INI comes before Shell in the registry
        {".htaccess", "", "apache"},
        // Dockerfile by prefix, Blade by suffix, both before the extension.
        {"Dockerfile.dev", "", "dockerfile"},
        {"dockerfile-prod", "", "dockerfile"},
        {"view.blade.php", "", "php"},
        // Extensions, lower-cased, first language in the registry.
        {"notes.TXT", "", "plain"},
        {"page.erb", "", "html"}, // HTML before Ruby
        {"site.conf", "", "ini"},
        {"main.h", "", "c"},
        {"lib.inc", "", "php"},
        {"tpl.ctp", "", "php"},
        {"src.phps", "", "php"},
        {"App.vue", "", "html"},
        {"x.svelte", "", "html"},
        {"x.astro", "", "html"},
        {"x.twig", "", "html"},
        {"x.blade", "", "html"},
        {"x.styl", "", "scss"},
        {"x.less", "", "scss"},
        {"icon.svg", "", "xml"},
        {"Info.plist", "", "xml"},
        {"data.JSON", "", "json"},
        {"module.mjs", "", "javascript"},
        {"types.d.ts", "", "typescript"},
        {"style.css", "", "css"},
        // A name whose only "." is the first: the rest is looked up as an extension.
        {".htpasswd", "", "apache"},
        {".bash", "", "shell"},
        {".env.local", "", "plain"}, // extension "local": no language, and step 5 does not apply
        {".", "", "plain"},
        // Shebangs: substring test, first language in the registry wins.
        {"run", "#!/usr/bin/env node", "javascript"},
        {"run", "#!/bin/bash", "shell"},
        {"run", "#!/usr/bin/env deno run", "javascript"},
        {"run", "#!/usr/bin/php", "php"},
        {"run", "#!/opt/phpenv/bin/python3", "php"},
        {"run", "#!/usr/bin/python3", "python"},
        {"run", "#! /usr/bin/perl -w", "perl"},
        {"run", "#!/usr/bin/env NODE", "plain"}, // case-sensitive
        {"run", " #!/usr/bin/env node", "plain"},
        {"script.py", "#!/bin/sh", "python"}, // the extension decides first
        // First-line markers.
        {"page", "<?php echo 1;", "php"},
        {"page", "<?PHP", "plain"},
        {"feed", "<?xml version=\"1.0\"?>", "xml"},
        {"feed", "<?XML", "plain"},
        {"index", "<!DOCTYPE HTML>", "html"},
        {"index", "<HTML lang=\"es\">", "html"},
        {"index", " <html>", "plain"},
        {"notes", "", "plain"},
        {"", "", "plain"},
    };
    // The result is used without a null check because detect answers with a language even when no
    // rule matches, namely plain text.
    for (const Case &c : cases)
        EXPECT_EQ(Languages::detect(QString::fromUtf8(c.fileName), QString::fromUtf8(c.firstLine)).id, c.expected)
            << c.fileName << " / " << c.firstLine;
}

// Tags are matched without regard to case and accept short names and file extensions. An empty or
// unknown tag gives null rather than plain text, so a caller can tell "no such language" from
// "plain". "java script" is not cut at the blank to find Java.
TEST(Languages, FenceTags)
{
    const std::pair<const char *, const char *> cases[] = {
        {"JS", "javascript"},   {"jsx", "javascript"}, {"ts", "typescript"}, {"tsx", "typescript"},
        {"bash", "shell"},      {"ZSH", "shell"},      {"sh", "shell"},      {"py", "python"},
        {"rb", "ruby"},         {"yml", "yaml"},       {"c++", "cpp"},       {"cs", "csharp"},
        {"objective-c", "objc"}, {"htm", "html"},      {"md", "markdown"},   {"golang", "go"},
        {"rs", "rust"},         {"kt", "kotlin"},      {"ps1", "powershell"}, {"docker", "dockerfile"},
        {"jsonc", "json"},      {"php", "php"},        {"Python", "python"}, {"erb", "html"},
        {"h", "c"},             {"", "<none>"},        {"nolang", "<none>"}, {"java script", "<none>"},
    };
    for (const auto &[tag, expected] : cases)
        EXPECT_EQ(idOf(Languages::forFence(QString::fromUtf8(tag))), expected) << tag;
}

// The word lists are written as text and cut by w() at blanks and line feeds alone. Empty pieces
// are dropped, so indentation and doubled blanks in a list do no harm.
TEST(Languages, WordListFunction)
{
    EXPECT_EQ(w(" alpha  beta\ngamma "), (QSet<QString>{"alpha", "beta", "gamma"}));
    // A tab does not separate words, so a list indented with tabs would get the tab as part of its
    // words. The next line shows the same for a carriage return and for punctuation.
    EXPECT_EQ(w("a\tb"), (QSet<QString>{"a\tb"}));
    EXPECT_EQ(w("a,b. c\rd"), (QSet<QString>{"a,b.", "c\rd"}));
    EXPECT_TRUE(w("").isEmpty());
    EXPECT_TRUE(w("  \n ").isEmpty());
    // Several texts go into one set: "x y" and "y z" hold four words, but "y" counts once and
    // three remain.
    EXPECT_EQ(w(WordTexts{"x y", "y z"}), (QSet<QString>{"x", "y", "z"}));
}

TEST(Languages, SharedWebWordLists)
{
    // A size notices a word added or lost, but not one swapped for another; the contains checks
    // further down pin a few entries by name.
    EXPECT_EQ(Languages::phpFunctions().size(), 241);
    EXPECT_EQ(Languages::htmlTags().size(), 114);
    EXPECT_EQ(Languages::htmlAttributes().size(), 48);
    EXPECT_EQ(Languages::cssProperties().size(), 102);
    EXPECT_EQ(Languages::jsKeywords().size(), 42);
    EXPECT_EQ(Languages::jsBuiltins().size(), 50);
    EXPECT_EQ(Languages::voidElements(), (QSet<QString>{"area", "base", "br", "col", "embed", "hr", "img", "input",
                                                        "link", "meta", "param", "source", "track", "wbr", "keygen",
                                                        "command"}));
    EXPECT_TRUE(Languages::htmlTags().contains("path"));
    EXPECT_TRUE(Languages::htmlAttributes().contains("aria-label"));
    EXPECT_TRUE(Languages::cssProperties().contains("inset"));
    // The code specifications must carry the same words as the shared lists, so that an edit to a
    // list reaches both.
    EXPECT_EQ(Languages::jsCode().keywords, Languages::jsKeywords());
    EXPECT_EQ(Languages::phpCode().builtins, Languages::phpFunctions());
    EXPECT_EQ(Languages::jsSymbols().size(), 4u);
}

// Checks a list by its size, its two ends and its order, so the full contents need not be repeated
// here.
TEST(Languages, CompletionListsOfTheWebLanguages)
{
    struct Case {
        const char *id;
        qsizetype count;
        // The length of these lists sets how many words are compared at either end. An empty one
        // compares nothing with nothing, which suits the languages without completions.
        QStringList first, last;
    };
    // The sizes fit the lists tested elsewhere here: JavaScript's 98 equals 42 keywords, 50
    // builtins and 6 constants, with no word shared between them.
    const Case cases[] = {
        {"plain", 0, {}, {}},
        {"xml", 0, {}, {}},
        {"json", 3, {"false", "null", "true"}, {"false", "null", "true"}},
        {"php", 340, {"DIRECTORY_SEPARATOR", "E_ALL", "E_ERROR"}, {"wordwrap", "xor", "yield"}},
        {"html", 159, {"a", "abbr", "action"}, {"video", "wbr", "width"}},
        {"css", 102, {"align-content", "align-items", "align-self"}, {"word-break", "word-wrap", "z-index"}},
        {"scss", 102, {"align-content", "align-items", "align-self"}, {"word-break", "word-wrap", "z-index"}},
        {"javascript", 98, {"Array", "BigInt", "Boolean"}, {"window", "with", "yield"}},
        {"typescript", 128, {"Array", "BigInt", "Boolean"}, {"window", "with", "yield"}},
    };
    for (const Case &c : cases) {
        const QStringList &words = Languages::byID(c.id)->completions;
        // Must come before the slices: the start of the last one is the size less three, 337 for
        // PHP's 340 words, and means little if the size is wrong.
        ASSERT_EQ(words.size(), c.count) << c.id;
        EXPECT_EQ(words.mid(0, c.first.size()), c.first) << c.id;
        EXPECT_EQ(words.mid(words.size() - c.last.size()), c.last) << c.id;
        // Sorts a copy with QString's own comparison, which goes by code unit and not by locale.
        // Equality then proves the stored list is already in that order.
        QStringList sorted = words;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, words) << c.id;
    }
    // Words standing in two PHP lists are offered once.
    const QStringList &php = Languages::php().completions;
    // These eight words explain PHP's size: 241 functions, 70 keywords, 13 types and 24 constants
    // make 348, and 348 less 8 is 340.
    for (const char *word : {"exit", "die", "echo", "print", "isset", "unset", "empty", "static"})
        EXPECT_EQ(php.count(word), 1) << word;
    // Code-unit order: capitals, then "_", then small letters.
    const QStringList &ph = Languages::php().completions;
    // In code units "T" is 0x54, "_" is 0x5F and "a" is 0x61, so a sort that ignores case or
    // follows a locale would break these two lines.
    EXPECT_LT(ph.indexOf("TRUE"), ph.indexOf("__CLASS__"));
    EXPECT_LT(ph.indexOf("__TRAIT__"), ph.indexOf("abs"));
}

// PHP, XML and HTML share the markup tag and are told apart by the flags beside it, as CSS and
// SCSS are by the scss flag. A comment form that a language lacks is an empty optional, not an
// empty string.
TEST(Languages, WebRecords)
{
    const Language &php = Languages::php();
    EXPECT_EQ(php.kind.tag, LanguageKind::Case::markup);
    EXPECT_TRUE(php.kind.php);
    EXPECT_FALSE(php.kind.xml);
    EXPECT_EQ(php.lineComment, QString("//"));
    EXPECT_EQ(php.blockComment, std::make_pair(QString("/*"), QString("*/")));
    EXPECT_EQ(php.shebangs, QStringList{"php"});

    const Language &xml = Languages::xml();
    EXPECT_EQ(xml.kind.tag, LanguageKind::Case::markup);
    EXPECT_TRUE(xml.kind.xml);
    EXPECT_FALSE(xml.lineComment.has_value());
    EXPECT_EQ(xml.blockComment, std::make_pair(QString("<!--"), QString("-->")));
    EXPECT_TRUE(Languages::html().kind.tag == LanguageKind::Case::markup && !Languages::html().kind.php);

    EXPECT_EQ(Languages::css().kind.tag, LanguageKind::Case::css);
    EXPECT_FALSE(Languages::css().kind.scss);
    EXPECT_FALSE(Languages::css().lineComment.has_value());
    EXPECT_TRUE(Languages::scss().kind.scss);
    EXPECT_EQ(Languages::scss().lineComment, QString("//"));
    EXPECT_EQ(Languages::scss().name, QString("SCSS / Sass / Less"));

    for (const char *id : {"plain", "php", "html", "xml", "css", "scss", "javascript", "typescript", "json"})
        EXPECT_FALSE(Languages::byID(id)->indentFolding) << id;
}

TEST(Languages, CodeSpecificationsOfTheWebLanguages)
{
    // JavaScript: double and single quotes end at the line end; the back quote spans lines but
    // does not interpolate.
    const CodeSpec &js = *Languages::javascript().codeSpec();
    // Asserted before the entries are read by index. The position carries meaning in these checks,
    // so reordering the delimiters breaks them even if the set stays the same.
    ASSERT_EQ(js.strings.size(), 3u);
    EXPECT_EQ(js.strings[0].open, QString("\""));
    EXPECT_FALSE(js.strings[0].multiline);
    EXPECT_EQ(js.strings[1].open, QString("'"));
    EXPECT_FALSE(js.strings[1].multiline);
    EXPECT_EQ(js.strings[2].open, QString("`"));
    EXPECT_TRUE(js.strings[2].multiline);
    for (const StringDelimiter &d : js.strings) {
        EXPECT_FALSE(d.interpolates);
        EXPECT_EQ(d.escape, QChar('\\'));
        EXPECT_EQ(d.open, d.close);
        EXPECT_EQ(d.kind, TokenKind::string);
    }
    EXPECT_EQ(js.identifierExtra, (QSet<QChar>{'_', '$'}));
    // The flags are joined into one condition, so a failure says that one of them is off but not
    // which.
    EXPECT_TRUE(js.annotations && js.functionCalls && js.regexLiterals && js.operators);
    EXPECT_FALSE(js.capitalizedTypes || js.jsonKeys || js.heredoc || js.arrowMembers || js.caseInsensitive);
    EXPECT_EQ(js.constants, (QSet<QString>{"true", "false", "null", "undefined", "NaN", "Infinity"}));
    EXPECT_EQ(js.typeDeclarationKeywords, (QSet<QString>{"class", "extends", "new", "instanceof"}));

    // TypeScript is JavaScript with four changes.
    const CodeSpec &ts = *Languages::typescript().codeSpec();
    EXPECT_EQ(ts.keywords.size(), 59);
    EXPECT_TRUE(ts.keywords.contains("satisfies") && ts.keywords.contains("yield"));
    EXPECT_EQ(ts.types.size(), 17);
    EXPECT_TRUE(ts.capitalizedTypes);
    EXPECT_EQ(ts.typeDeclarationKeywords, (QSet<QString>{"class", "extends", "new", "instanceof", "interface", "type",
                                                         "enum", "implements"}));
    // What is not among the four changes must stay equal to JavaScript; comparing with js instead
    // of fixed values lets both change together.
    EXPECT_EQ(ts.builtins, js.builtins);
    EXPECT_EQ(ts.constants, js.constants);
    EXPECT_EQ(ts.declarationKeywords, js.declarationKeywords);
    EXPECT_EQ(ts.regexLiterals, js.regexLiterals);

    // PHP code: all three strings span lines, only the double-quoted one interpolates.
    const CodeSpec &php = Languages::phpCode();
    ASSERT_EQ(php.strings.size(), 3u);
    // PHP's code rules are fetched through phpCode(), since the language's own kind is markup. The
    // interpolating delimiter is expected first in the list.
    EXPECT_TRUE(php.strings[0].interpolates);
    EXPECT_FALSE(php.strings[1].interpolates);
    EXPECT_FALSE(php.strings[2].interpolates);
    for (const StringDelimiter &d : php.strings)
        EXPECT_TRUE(d.multiline);
    EXPECT_EQ(php.keywords.size(), 70);
    EXPECT_EQ(php.types.size(), 13);
    EXPECT_EQ(php.constants.size(), 24);
    EXPECT_EQ(php.lineComments, (QStringList{"//", "#"}));
    EXPECT_TRUE(php.caseInsensitive && php.heredoc && php.hashAttributes && php.arrowMembers &&
                php.capitalizedTypes && php.functionCalls && php.operators);
    EXPECT_FALSE(php.annotations || php.regexLiterals || php.jsonKeys || php.preprocessor);
    EXPECT_EQ(php.variablePrefixes, (QSet<QChar>{'$'}));
    EXPECT_EQ(php.declarationKeywords, (QSet<QString>{"function", "fn"}));
    EXPECT_EQ(php.typeDeclarationKeywords.size(), 8);

    // JSON stands alone.
    const CodeSpec &json = *Languages::json().codeSpec();
    // A single delimiter means that the single quote and the back quote open no string in JSON.
    ASSERT_EQ(json.strings.size(), 1u);
    EXPECT_FALSE(json.strings[0].multiline);
    EXPECT_TRUE(json.jsonKeys);
    EXPECT_FALSE(json.functionCalls || json.operators || json.annotations);
    // The three words JSON offers for completion, false, null and true, are therefore not
    // keywords.
    EXPECT_TRUE(json.keywords.isEmpty());
    EXPECT_FALSE(Languages::json().lineComment.has_value());
    EXPECT_FALSE(Languages::json().blockComment.has_value());
}
