/*
 * Checks the language records that Languages offers against expected values held in tables, then
 * checks what follows from those records: detection by file name or shebang line, and the symbols
 * that each language's patterns find in sample text. The helpers in the anonymous namespace turn
 * lists, kinds, flags, string delimiters and symbol matches into plain text, so a row can state
 * its expectation as a short literal and a failure prints both sides readably. The first table is
 * matched to Languages::all() by position, while the later tests look languages up by id or
 * through a named accessor. The tests keep no state between them, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "Syntax/Languages.h"

#include <algorithm>
#include <string>

namespace {
using S = SymbolKind;

// Readable failure messages: compare lists as one text.
std::string str(const QStringList &l)
{
    // The separator keeps item borders visible: one item "a b" gives "a b", while the two items
    // "a" and "b" give "a | b".
    return l.join(QStringLiteral(" | ")).toStdString();
}

// Lets a table row write a list as words parted by spaces. An item that itself holds a space can't
// be written this way.
QStringList list(const char *spaced)
{
    // Skipping empty parts makes "" an empty list. Without it the result would hold one empty
    // string, and rows that use "" for "none" would no longer match.
    return QString::fromUtf8(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Order and repeats are lost in the set, so "@$" and "$@" mean the same expectation. Each entry is
// one UTF-16 unit, so a character outside the basic plane would end up as two entries.
QSet<QChar> chars(const char *text)
{
    QSet<QChar> out;
    for (QChar c : QString::fromUtf8(text))
        out.insert(c);
    return out;
}

// Folds the tag and its sub-flags into the one word or word pair that the kind column of
// EveryRecord holds.
QString kindText(const Language &l)
{
    switch (l.kind.tag) {
    case LanguageKind::Case::code: return "code";
    // php is asked before xml, so a record with both flags set would read "markup php".
    case LanguageKind::Case::markup: return l.kind.php ? "markup php" : l.kind.xml ? "markup xml" : "markup";
    case LanguageKind::Case::css: return l.kind.scss ? "css scss" : "css";
    case LanguageKind::Case::plain: return "plain";
    case LanguageKind::Case::markdown: return "markdown";
    case LanguageKind::Case::ini: return "ini";
    case LanguageKind::Case::yaml: return "yaml";
    case LanguageKind::Case::diff: return "diff";
    }
    // Reached only when the tag matches none of the cases. The null string becomes "" in the
    // comparison, which equals no row's kind, so such a record fails the test.
    return {};
}

// The flags of a specification that are on, in field order.
QString flagsOn(const CodeSpec &c)
{
    // The order here is the order in which a row must write its flags. A flag that a row doesn't
    // name is required to be off, since the whole text is compared: a language that turned on
    // regexLiterals without its row saying so would fail.
    const std::pair<const char *, bool> flags[] = {
        {"caseInsensitive", c.caseInsensitive}, {"nestedComments", c.nestedComments},
        {"preprocessor", c.preprocessor},       {"annotations", c.annotations},
        {"functionCalls", c.functionCalls},     {"capitalizedTypes", c.capitalizedTypes},
        {"regexLiterals", c.regexLiterals},     {"jsonKeys", c.jsonKeys},
        {"heredoc", c.heredoc},                 {"hashAttributes", c.hashAttributes},
        {"arrowMembers", c.arrowMembers},       {"operators", c.operators},
    };
    QStringList on;
    for (const auto &[name, value] : flags)
        if (value)
            on << name;
    return on.join(' ');
}

// "open close", then "esc=X" or "noesc", then "ml", "interp" and a kind other than string.
QString describe(const StringDelimiter &d)
{
    // A delimiter without an escape character is told apart from one with it, so the two can't
    // compare equal. Kotlin's triple quote, for instance, reads: """ """ noesc ml interp.
    QString out = d.open + ' ' + d.close + ' ' + (d.escape ? QString("esc=") + *d.escape : QString("noesc"));
    if (d.multiline)
        out += " ml";
    if (d.interpolates)
        out += " interp";
    // The usual kind, string, is left out to keep rows short. Only variable has its own word, as
    // in SQL's backtick entry "` ` noesc variable"; further kinds all read "other".
    if (d.kind != TokenKind::string)
        out += d.kind == TokenKind::variable ? " variable" : " other";
    return out;
}

// Every symbol the language's patterns find, as "line kind name", by line and then pattern order.
QStringList symbolsIn(const Language &lang, const QString &text)
{
    // The line number is kept beside the text so that sorting is numeric. Sorting the texts alone
    // would put "10 ..." before "2 ...".
    std::vector<std::pair<qsizetype, QString>> found;
    // The outer loop runs over patterns, so the list first stands in pattern order; the stable
    // sort below relies on that. A match in which the wanted group took no part is skipped.
    for (const SymbolPattern &p : lang.symbols)
        for (const SymbolMatch &m : p.matches(text))
            if (auto g = m.group(p.group)) {
                const qsizetype line = text.left(g->first).count(QLatin1Char('\n')) + 1;
                // The group is a pair of start and end offsets, hence the subtraction to get the
                // length for mid(). Kind and name go into a single arg() call, which replaces both
                // places at once, so a "%3" inside matched text is not taken for a placeholder.
                found.emplace_back(line, QString("%1 %2 %3").arg(line).arg(SymbolKinds::rawValue(p.kind),
                                                                           text.mid(g->first, g->second - g->first)));
            }
    // Only line numbers are compared, and stability keeps the pattern order for names on the same
    // line. With std::sort the order of such names would be unspecified and the expected lists
    // could fail at random.
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList out;
    for (const auto &f : found)
        out << f.second;
    return out;
}
} // namespace

// Walks Languages::all() and the table side by side and compares the record's general fields.
// Adding, removing or moving a language means changing the table at the same position.
TEST(LanguageDefinitions, EveryRecord)
{
    struct Row {
        const char *id;
        const char *name;
        // Text in the form kindText() gives, including a sub-kind such as "markup php".
        const char *kind;
        // This and the next two columns are split by list() and compared in order, so moving an
        // extension within a record fails the test just as dropping one does.
        const char *extensions;
        const char *fileNames;
        const char *shebangs;
        const char *lineComment; // nullptr: none
        const char *blockComment; // "open close", nullptr: none
        // On for Python and YAML, off in the other rows.
        bool indentFolding;
        // The number of words after repeats are merged, so it can be lower than the sum of a
        // language's word sets.
        qsizetype completionCount;
        // Samples from each end of the sorted list. How many words are compared depends on how
        // many the row gives; JSON has three completions in total, so both columns show the same
        // three.
        const char *firstCompletions;
        const char *lastCompletions;
        // One kind for each pattern, in the record's order. Kinds may repeat: JavaScript has two
        // function patterns, and so has Shell.
        std::vector<SymbolKind> symbols;
    };
    // The order must equal that of Languages::all(), with plain text in front. A row in the wrong
    // place is compared with another language and fails in nearly each field.
    const Row rows[] = {
        {"plain", "Texto sin formato", "plain", "txt text log", "", "", nullptr, nullptr, false, 0, "", "", {}},
        {"apache", "Apache (.htaccess)", "code", "htaccess htpasswd vhost", ".htaccess httpd.conf apache2.conf", "",
         "#", nullptr, false, 51, "AddDefaultCharset AddHandler AddOutputFilterByType", "granted php_flag php_value", {}},
        {"batch", "Batch (Windows)", "code", "bat cmd", "", "", "REM ", nullptr, false, 28, "call cd cls",
         "shift start type", {S::function}},
        {"c", "C", "code", "c h", "", "", "//", "/* */", false, 75, "EOF FILE NULL _Bool _Complex auto",
         "void volatile while", {S::function, S::type}},
        {"csharp", "C#", "code", "cs csx", "", "", "//", "/* */", false, 90, "abstract as async", "where while yield",
         {S::type, S::method}},
        {"cpp", "C++", "code", "cpp cc cxx hpp hh hxx ino ipp", "", "", "//", "/* */", false, 107, "NULL _Bool _Complex",
         "void volatile while", {S::type, S::function}},
        {"css", "CSS", "css", "css", "", "", nullptr, "/* */", false, 102, "align-content align-items align-self",
         "word-break word-wrap z-index", {S::selector, S::section}},
        {"csv", "CSV", "plain", "csv tsv", "", "", nullptr, nullptr, false, 0, "", "", {}},
        {"dart", "Dart", "code", "dart", "", "", "//", "/* */", false, 73, "Future List Map", "while with yield",
         {S::type}},
        {"diff", "Diff / Patch", "diff", "diff patch rej", "", "", nullptr, nullptr, false, 0, "", "", {S::section}},
        {"dockerfile", "Dockerfile", "code", "dockerfile", "Dockerfile Containerfile", "", "#", nullptr, false, 19,
         "ADD ARG AS", "USER VOLUME WORKDIR", {}},
        {"go", "Go", "code", "go", "", "", "//", "/* */", false, 65, "any append bool", "uint8 uintptr var",
         {S::function, S::type}},
        {"html", "HTML", "markup",
         "html htm xhtml shtml tpl twig blade hbs mustache ejs erb jsp asp aspx cshtml vue svelte astro", "", "",
         nullptr, "<!-- -->", false, 159, "a abbr action", "video wbr width", {S::section, S::heading}},
        {"ini", "INI / Config", "ini", "ini cfg conf cnf properties toml env editorconfig gitconfig desktop reg inf",
         ".env .gitconfig .editorconfig my.cnf php.ini .npmrc", "", "#", nullptr, false, 0, "", "", {S::section}},
        {"java", "Java", "code", "java", "", "", "//", "/* */", false, 65, "Integer List Long", "volatile while yield",
         {S::type, S::method}},
        {"javascript", "JavaScript", "code", "js mjs cjs jsx es6 gs", "", "node deno bun", "//", "/* */", false, 98,
         "Array BigInt Boolean", "window with yield", {S::type, S::function, S::function, S::method}},
        {"json", "JSON", "code", "json jsonc json5 geojson webmanifest babelrc eslintrc prettierrc har ipynb",
         "composer.lock package-lock.json", "", nullptr, nullptr, false, 3, "false null true", "false null true", {}},
        {"kotlin", "Kotlin", "code", "kt kts", "", "", "//", "/* */", false, 90, "Any Array Boolean",
         "when where while", {S::type, S::function}},
        {"lua", "Lua", "code", "lua", "", "lua", "--", "--[[ ]]", false, 39, "and assert break", "type until while",
         {S::function}},
        {"makefile", "Makefile", "code", "mk mak", "Makefile makefile GNUmakefile", "", "#", nullptr, false, 12,
         ".PHONY define else", "ifneq include override", {S::function}},
        {"markdown", "Markdown", "markdown", "md markdown mdown mkd mdx", "README", "", nullptr, "<!-- -->", false, 0, "",
         "", {S::heading}},
        {"nginx", "Nginx", "code", "", "nginx.conf", "", "#", nullptr, false, 29,
         "access_log add_header client_max_body_size", "try_files upstream worker_processes", {}},
        {"objc", "Objective-C", "code", "m mm", "", "", "//", "/* */", false, 73, "@autoreleasepool @catch @class",
         "volatile weak while", {S::type, S::method}},
        {"perl", "Perl", "code", "pl pm t cgi", "", "perl", "#", nullptr, false, 31, "BEGIN END and", "use warn while",
         {S::function}},
        {"php", "PHP", "markup php", "php php3 php4 php5 php7 php8 phtml phps inc ctp", "", "php", "//", "/* */", false,
         340, "DIRECTORY_SEPARATOR E_ALL E_ERROR", "wordwrap xor yield", {S::type, S::method, S::function}},
        {"powershell", "PowerShell", "code", "ps1 psm1 psd1", "", "", "#", "<# #>", false, 53, "$false $null $true",
         "var while workflow", {S::function}},
        {"python", "Python", "code", "py pyw pyi pyx gyp bzl", "SConstruct BUILD", "python", "#", nullptr, true, 96,
         "Ellipsis Exception False", "with yield zip", {S::type, S::function}},
        {"r", "R", "code", "r rmd", "", "", "#", nullptr, false, 20, "F FALSE Inf", "require return while", {}},
        {"ruby", "Ruby", "code", "rb rake gemspec ru erb", "Gemfile Rakefile Podfile Fastfile Vagrantfile", "ruby", "#",
         nullptr, false, 64, "BEGIN END __FILE__", "when while yield", {S::type, S::method}},
        {"rust", "Rust", "code", "rs", "", "", "//", "/* */", false, 78, "Arc Box Err", "vec where while",
         {S::function, S::type}},
        {"scss", "SCSS / Sass / Less", "css scss", "scss sass less styl", "", "", "//", "/* */", false, 102,
         "align-content align-items align-self", "word-break word-wrap z-index", {S::selector, S::function}},
        {"shell", "Shell (Bash / Zsh)", "code", "sh bash zsh ksh fish command tool",
         ".bashrc .zshrc .profile .bash_profile .zprofile .env .envrc", "sh bash zsh ksh fish", "#", nullptr, false, 81,
         "alias awk basename", "which while xargs", {S::function, S::function}},
        {"sql", "SQL", "code", "sql ddl dml psql mysql", "", "", "--", "/* */", false, 144, "abs all alter",
         "where while with", {S::type}},
        {"swift", "Swift", "code", "swift", "", "", "//", "/* */", false, 106, "Any AnyObject Array",
         "while willSet zip", {S::type, S::function}},
        {"typescript", "TypeScript", "code", "ts tsx mts cts", "", "", "//", "/* */", false, 128,
         "Array BigInt Boolean", "window with yield", {S::type, S::function, S::function, S::method, S::type}},
        {"xml", "XML", "markup xml",
         "xml xsd xsl xslt svg plist rss atom xaml csproj config resx storyboard xib wsdl kml gpx pom", "", "", nullptr,
         "<!-- -->", false, 0, "", "", {}},
        {"yaml", "YAML", "yaml", "yml yaml", ".clang-format", "", "#", nullptr, true, 0, "", "", {S::section}},
    };
    // Must stop the test when the sizes differ, because the loop uses the row index on
    // Languages::all() and would read past the end of a shorter list. It also catches a new
    // language that has no row yet.
    ASSERT_EQ(std::size(rows), Languages::all().size());
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row &row = rows[i];
        const Language &l = *Languages::all()[i];
        // Adds the id to each failure inside this pass of the loop; the messages themselves show
        // only the two values.
        SCOPED_TRACE(row.id);
        EXPECT_EQ(l.id.toStdString(), row.id);
        EXPECT_EQ(l.name.toStdString(), row.name);
        EXPECT_EQ(kindText(l).toStdString(), row.kind);
        // A code specification exists exactly when the tag is code. Callers that hold another
        // kind, such as PHP with its markup tag, get a null pointer.
        EXPECT_EQ(l.kind.tag == LanguageKind::Case::code, l.codeSpec() != nullptr);
        EXPECT_EQ(str(l.extensions), str(list(row.extensions)));
        EXPECT_EQ(str(l.fileNames), str(list(row.fileNames)));
        EXPECT_EQ(str(l.shebangs), str(list(row.shebangs)));
        // A nullptr in the row stands for an empty optional, which differs from an optional
        // holding "". The text is taken as it is, not through list(), because Batch expects "REM "
        // with its trailing space.
        EXPECT_EQ(l.lineComment, row.lineComment ? std::optional<QString>(row.lineComment) : std::nullopt);
        if (row.blockComment) {
            // Relies on the row having exactly two markers with a space between them, as in "<!--
            // -->".
            const QStringList pair = list(row.blockComment);
            EXPECT_EQ(l.blockComment, std::make_pair(pair[0], pair[1]));
        } else {
            EXPECT_FALSE(l.blockComment.has_value());
        }
        EXPECT_EQ(l.indentFolding, row.indentFolding);

        // Completions: sorted by code units, no repeats, with the expected ends.
        EXPECT_EQ(l.completions.size(), row.completionCount);
        const QStringList first = list(row.firstCompletions), last = list(row.lastCompletions);
        EXPECT_EQ(str(l.completions.mid(0, first.size())), str(first));
        // Takes as many words from the end as the row lists. For a language without completions
        // both sizes are 0, so an empty list is compared with an empty list.
        EXPECT_EQ(str(l.completions.mid(l.completions.size() - last.size())), str(last));
        // Comparing code units puts capitals before the underscore and the underscore before small
        // letters. That is why C starts with EOF, FILE, NULL, then _Bool and _Complex, then auto.
        EXPECT_TRUE(std::is_sorted(l.completions.begin(), l.completions.end()));
        // Being sorted doesn't rule out equal neighbours, so the size of a set made from the list
        // is compared as well: one repeated word would make the set smaller by one.
        EXPECT_EQ(QSet<QString>(l.completions.begin(), l.completions.end()).size(), l.completions.size());

        // A pattern that failed to compile would be missing here.
        ASSERT_EQ(l.symbols.size(), row.symbols.size());
        // Indexing by the row is sound only because the assertion above has matched the sizes.
        // When that assertion fails it leaves the whole test, so the languages further down go
        // unchecked in that run.
        for (size_t k = 0; k < row.symbols.size(); ++k) {
            EXPECT_EQ(l.symbols[k].kind, row.symbols[k]) << "pattern " << k;
            // The name to report is captured by the first group in each pattern. symbolsIn() cuts
            // its text from this group.
            EXPECT_EQ(l.symbols[k].group, 1);
            EXPECT_NE(l.symbols[k].regex, nullptr);
        }
    }
}

// Compares the code specification behind each listed language. Rows are found by id, so unlike in
// EveryRecord their order is free.
TEST(LanguageDefinitions, CodeSpecificationsOfTheCompiledScriptingAndConfigLanguages)
{
    struct Row {
        const char *id;
        // Exact text from flagsOn(), in its order and with single spaces.
        const char *flags;
        std::vector<const char *> lineComments;
        std::vector<std::pair<const char *, const char *>> blockComments;
        std::vector<const char *> strings; // see describe()
        // This and the next two columns are sets of single characters, not words: "rRbBfFuU" means
        // eight separate prefix characters.
        const char *stringPrefixes;
        const char *variablePrefixes;
        const char *identifierExtra;
        const char *declarationKeywords;
        const char *typeDeclarationKeywords;
        // Sizes of the four word sets. Their sum ties in with completionCount in EveryRecord: C
        // has 37 + 11 + 20 + 7 = 75 and 75 completions. Where a word stands in two sets the sum is
        // higher: C++ has 82 + 12 + 10 + 4 = 108 but 107 completions, since "auto" is both keyword
        // and type. Changing a word list usually means changing both tables.
        qsizetype keywords, types, builtins, constants;
    };
    const char *const cFlags = "preprocessor functionCalls operators";
    const char *const dq = R"(" " esc=\)";
    const char *const sq = R"(' ' esc=\)";
    const std::vector<std::pair<const char *, const char *>> slashStar = {{"/*", "*/"}};
    // The order of string delimiters within a row is part of the check. Longer openers stand
    // before the shorter ones they contain, such as """ before " in Python or @" before " in
    // Objective-C, which matters to any scanner that tries them in turn: with " first, """ would
    // look like an empty string followed by a new opening quote.
    const Row rows[] = {
        {"c", cFlags, {"//"}, slashStar, {dq, sq}, "", "", "_", "", "struct enum union", 37, 11, 20, 7},
        {"cpp", "preprocessor functionCalls capitalizedTypes operators", {"//"}, slashStar, {dq, sq}, "", "", "_", "",
         "class struct enum union namespace", 82, 12, 10, 4},
        {"csharp", "preprocessor functionCalls capitalizedTypes operators", {"//"}, slashStar, {dq, sq}, "@$", "", "_",
         "", "class struct interface enum record new", 71, 16, 0, 3},
        {"java", "annotations functionCalls capitalizedTypes operators", {"//"}, slashStar, {dq, sq}, "", "", "_", "",
         "class interface enum extends implements new record", 47, 15, 0, 3},
        {"kotlin", "nestedComments annotations functionCalls capitalizedTypes operators", {"//"}, slashStar,
         {R"(""" """ noesc ml interp)", R"(" " esc=\ interp)", sq}, "", "", "_", "fun", "class interface object", 71,
         16, 0, 3},
        {"swift", "nestedComments preprocessor annotations functionCalls capitalizedTypes operators", {"//"}, slashStar,
         {R"(""" """ esc=\ ml)", dq}, "", "", "_", "func", "class struct enum protocol extension actor", 76, 17, 10, 3},
        {"objc", "preprocessor functionCalls capitalizedTypes operators", {"//"}, slashStar, {R"(@" " esc=\)", dq, sq},
         "", "", "_@", "", "", 63, 8, 0, 5},
        {"go", "functionCalls operators", {"//"}, slashStar, {dq, sq, "` ` noesc ml"}, "", "", "_", "func", "type", 25,
         21, 15, 4},
        {"rust", "nestedComments functionCalls capitalizedTypes operators", {"//"}, slashStar, {R"(" " esc=\ ml)"}, "",
         "", "_", "fn", "struct enum trait impl type", 38, 25, 13, 2},
        {"dart", "annotations functionCalls capitalizedTypes operators", {"//"}, slashStar,
         {R"(''' ''' esc=\ ml)", R"(""" """ esc=\ ml)", R"(" " esc=\ interp)", R"(' ' esc=\ interp)"}, "", "", "_", "",
         "class enum mixin extends implements with", 59, 13, 0, 3},
        {"python", "annotations functionCalls operators", {"#"}, {},
         {R"(""" """ esc=\ ml)", R"(''' ''' esc=\ ml)", dq, sq}, "rRbBfFuU", "", "_", "def", "class", 34, 13, 41, 8},
        {"ruby", "functionCalls capitalizedTypes operators", {"#"}, {{"=begin", "=end"}},
         {R"(" " esc=\ ml)", R"(' ' esc=\ ml)"}, "", "@$", "_?!", "def", "class module", 48, 0, 11, 5},
        {"shell", "heredoc", {"#"}, {}, {R"(" " esc=\ ml interp)", "' ' noesc ml", R"(` ` esc=\ ml)"}, "", "$", "_-",
         "", "", 32, 0, 49, 0},
        {"powershell", "caseInsensitive functionCalls operators", {"#"}, {{"<#", "#>"}},
         {"\" \" esc=` ml interp", "' ' noesc ml"}, "", "$", "_-", "", "", 33, 0, 17, 3},
        {"batch", "caseInsensitive operators", {"::", "rem ", "REM ", "@rem ", "@REM "}, {}, {"\" \" noesc"}, "", "%",
         "_", "", "", 28, 0, 0, 0},
        {"perl", "functionCalls operators", {"#"}, {{"=pod", "=cut"}}, {R"(" " esc=\ ml interp)", R"(' ' esc=\ ml)"},
         "", "$@%", "_", "sub", "", 31, 0, 0, 0},
        {"lua", "functionCalls operators", {"--"}, {{"--[[", "]]"}}, {"[[ ]] noesc ml", dq, sq}, "", "", "_",
         "function", "", 19, 0, 17, 3},
        {"r", "functionCalls operators", {"#"}, {}, {dq, sq}, "", "", "_.", "", "", 12, 0, 0, 8},
        {"sql", "caseInsensitive functionCalls operators", {"--", "#"}, slashStar,
         {R"(' ' esc=\ ml)", dq, "` ` noesc variable"}, "", "@:", "_", "", "", 91, 27, 24, 3},
        {"apache", "caseInsensitive operators", {"#"}, {}, {dq}, "", "%$", "_", "", "", 44, 0, 0, 7},
        {"nginx", "operators", {"#"}, {}, {dq, sq}, "", "$", "_", "", "", 27, 0, 0, 2},
        {"dockerfile", "operators", {"#"}, {}, {dq, sq}, "", "$", "_", "", "", 19, 0, 0, 0},
        {"makefile", "operators", {"#"}, {}, {dq, sq}, "", "$", "_", "", "", 12, 0, 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.id);
        // The result of byID() is used at once, so each id in the table must belong to a known
        // language. The assertion that follows covers a language whose kind carries no code
        // specification.
        const CodeSpec *spec = Languages::byID(row.id)->codeSpec();
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(flagsOn(*spec).toStdString(), row.flags);
        // Built item by item instead of through list(), since Batch has markers such as "rem "
        // whose trailing space belongs to the marker and would be lost in splitting.
        QStringList lineComments;
        for (const char *m : row.lineComments)
            lineComments << m;
        EXPECT_EQ(str(spec->lineComments), str(lineComments));
        // Matching sizes come first because the loop below indexes the specification with the
        // row's positions.
        ASSERT_EQ(spec->blockComments.size(), row.blockComments.size());
        for (size_t k = 0; k < row.blockComments.size(); ++k)
            EXPECT_EQ(spec->blockComments[k], std::make_pair(QString(row.blockComments[k].first),
                                                             QString(row.blockComments[k].second)));
        // Both sides become lists of descriptions and are compared as one text, so a missing,
        // extra or misplaced delimiter shows up next to the full expected list.
        QStringList strings, expectedStrings;
        for (const StringDelimiter &d : spec->strings)
            strings << describe(d);
        for (const char *d : row.strings)
            expectedStrings << d;
        EXPECT_EQ(str(strings), str(expectedStrings));
        // Compared as sets, so the order in which a row writes the characters has no effect.
        EXPECT_EQ(spec->stringPrefixes, chars(row.stringPrefixes));
        EXPECT_EQ(spec->variablePrefixes, chars(row.variablePrefixes));
        EXPECT_EQ(spec->identifierExtra, chars(row.identifierExtra));
        EXPECT_EQ(spec->declarationKeywords, w(row.declarationKeywords));
        EXPECT_EQ(spec->typeDeclarationKeywords, w(row.typeDeclarationKeywords));
        // Only the number of words is fixed here. A word swapped for another leaves the count
        // unchanged, so particular words that matter are named in SharedAndOverlappingWords.
        EXPECT_EQ(spec->keywords.size(), row.keywords);
        EXPECT_EQ(spec->types.size(), row.types);
        EXPECT_EQ(spec->builtins.size(), row.builtins);
        EXPECT_EQ(spec->constants.size(), row.constants);
    }
}

// Names particular words that the counts in the tables can't pin down: those shared between
// languages, those in two sets of one language, and those with unusual characters or letter case.
TEST(LanguageDefinitions, SharedAndOverlappingWords)
{
    // C, C++ and Objective-C start from the same C keywords.
    const QSet<QString> &c = Languages::cKeywords();
    EXPECT_EQ(c.size(), 37);
    // C must equal the shared set exactly, whereas C++ and Objective-C below need only contain it
    // and add their own words: 82 and 63 keywords against 37.
    EXPECT_EQ(Languages::c().codeSpec()->keywords, c);
    for (const char *id : {"cpp", "objc"})
        EXPECT_TRUE(Languages::byID(id)->codeSpec()->keywords.contains(c)) << id;
    // restrict, _Bool and _Complex are C words and not standard C++ keywords, yet the C++ record
    // carries them too.
    for (const char *word : {"restrict", "register", "_Bool", "_Complex"})
        EXPECT_TRUE(Languages::cpp().codeSpec()->keywords.contains(word)) << word;

    // A word in two lists is offered once.
    const auto once = [](const char *id, const char *word) {
        // A count of exactly 1 fails both when the word is missing from the completions and when
        // it was added twice.
        const Language &l = *Languages::byID(id);
        EXPECT_EQ(l.completions.count(word), 1) << id << " " << word;
    };
    const CodeSpec &cpp = *Languages::cpp().codeSpec();
    // First proves that the word really is in both sets. Without this, once() would still pass
    // after one of the two entries was removed and would no longer show that repeats are merged.
    EXPECT_TRUE(cpp.keywords.contains("auto") && cpp.types.contains("auto"));
    once("cpp", "auto");
    const CodeSpec &objc = *Languages::objc().codeSpec();
    // These three overlaps explain the numbers in the tables: Objective-C has 63 + 8 + 0 + 5 = 76
    // words in its sets but 73 completions.
    for (const char *word : {"nil", "YES", "NO"}) {
        EXPECT_TRUE(objc.keywords.contains(word) && objc.constants.contains(word)) << word;
        once("objc", word);
    }
    const CodeSpec &dart = *Languages::dart().codeSpec();
    // Two overlaps again: Dart has 59 + 13 + 0 + 3 = 75 words in its sets and 73 completions.
    for (const char *word : {"dynamic", "void"}) {
        EXPECT_TRUE(dart.keywords.contains(word) && dart.types.contains(word)) << word;
        once("dart", word);
    }
    const CodeSpec &sql = *Languages::sql().codeSpec();
    // The single overlap in SQL, which brings 91 + 27 + 24 + 3 = 145 words down to 144
    // completions.
    EXPECT_TRUE(sql.keywords.contains("null") && sql.constants.contains("null"));
    once("sql", "null");

    // Words with characters that are not identifier characters of their language stay whole.
    EXPECT_TRUE(Languages::java().codeSpec()->keywords.contains("non-sealed"));
    // The identifierExtra of Java and of Makefile holds just "_", so neither the hyphen in
    // "non-sealed" nor the dot in ".PHONY" is covered by it. Each must still be one entry, not cut
    // at that character.
    once("java", "non-sealed");
    once("makefile", ".PHONY");
    once("powershell", "Write-Host");
    once("ruby", "defined?");
    // Apache is matched without regard to case, yet offers both spellings.
    once("apache", "all");
    // Repeats are judged by exact letter case, so "all" and "All" count as two words and each
    // appears once.
    once("apache", "All");
    // Shell lists true and false as commands, not constants.
    EXPECT_TRUE(Languages::shell().codeSpec()->builtins.contains("true"));
    EXPECT_TRUE(Languages::shell().codeSpec()->constants.isEmpty());
    // Python's builtins and constants.
    const CodeSpec &py = *Languages::python().codeSpec();
    EXPECT_TRUE(py.builtins.contains("self") && py.builtins.contains("cls"));
    EXPECT_TRUE(py.constants.contains("__name__") && py.constants.contains("__main__") &&
                py.constants.contains("__file__"));
    // Dockerfile instructions are capitals only.
    EXPECT_TRUE(Languages::dockerfile().codeSpec()->keywords.contains("AS"));
    // The lookup is exact, and Dockerfile has no caseInsensitive flag in the table above, so the
    // small-letter form must stay out of the set.
    EXPECT_FALSE(Languages::dockerfile().codeSpec()->keywords.contains("from"));
}

// Tests the two sources of detection apart from each other: names with an empty first line, then
// first lines with a name that tells nothing.
TEST(LanguageDefinitions, DetectionOfTheseLanguages)
{
    // The pairs cover several rules. Extensions match in any case (x.H, run.CMD, report.Rmd). A
    // full file name wins over the extension: httpd.conf is Apache and nginx.conf is Nginx,
    // although conf is an INI extension, while app.conf has no such entry and falls back to INI.
    // Names without an extension, such as BUILD or Podfile, are found through the record's
    // fileNames.
    const std::pair<const char *, const char *> byName[] = {
        {"main.c", "c"},          {"x.H", "c"},           {"a.hpp", "cpp"},       {"sketch.ino", "cpp"},
        {"Program.cs", "csharp"}, {"Main.java", "java"},  {"build.kts", "kotlin"}, {"App.swift", "swift"},
        {"View.m", "objc"},       {"View.mm", "objc"},    {"main.go", "go"},      {"lib.rs", "rust"},
        {"app.dart", "dart"},     {"SConstruct", "python"}, {"BUILD", "python"},  {"stub.pyi", "python"},
        {"Podfile", "ruby"},      {"deploy.rake", "ruby"}, {".zshrc", "shell"},   {"x.command", "shell"},
        {"setup.ps1", "powershell"}, {"run.CMD", "batch"}, {"t.t", "perl"},       {"init.lua", "lua"},
        {"report.Rmd", "r"},      {"dump.mysql", "sql"},  {".clang-format", "yaml"}, {"Cargo.toml", "ini"},
        {".npmrc", "ini"},        {"README.md", "markdown"}, {"fix.rej", "diff"}, {"httpd.conf", "apache"},
        {"site.vhost", "apache"}, {"nginx.conf", "nginx"}, {"app.conf", "ini"},   {"Containerfile", "dockerfile"},
        {"rules.mk", "makefile"}, {"GNUmakefile", "makefile"}, {"data.tsv", "csv"},
    };
    for (const auto &[name, id] : byName)
        EXPECT_EQ(Languages::detect(name, "").id.toStdString(), id) << name;
    // The interpreter is found both directly after a path and as the argument of env. A version at
    // its end is ignored: the records list "python" and "lua", yet python3 and lua5.4 are
    // recognised.
    const std::pair<const char *, const char *> byShebang[] = {
        {"#!/usr/bin/env python3", "python"}, {"#!/usr/bin/env ruby", "ruby"}, {"#!/usr/bin/perl", "perl"},
        {"#!/usr/bin/env lua5.4", "lua"},     {"#!/bin/zsh", "shell"},         {"#!/usr/bin/env fish", "shell"},
    };
    // "tool" has no extension and is in no record's fileNames, so the first line alone decides.
    for (const auto &[line, id] : byShebang)
        EXPECT_EQ(Languages::detect("tool", line).id.toStdString(), id) << line;
}

TEST(LanguageDefinitions, SymbolsOfACppFile)
{
    const QString text = "#include <vector>\n"
                         "namespace app {\n"
                         "class Widget : public Base {\n"
                         "public:\n"
                         "    Widget();\n"
                         "    void draw() const override;\n"
                         "};\n"
                         "Widget::Widget() {\n"
                         "}\n"
                         "void Widget::draw() const {\n"
                         "}\n"
                         "static int helper(int a, int b) {\n"
                         "    return a + b;\n"
                         "}\n"
                         "struct Point { int x, y; };\n"
                         "}\n";
    EXPECT_EQ(str(symbolsIn(Languages::cpp(), text)),
              str(QStringList{"2 type app", "3 type Widget", "8 function Widget", "10 function Widget::draw",
                              "12 function helper", "15 type Point"}));
}

// The last two lines of the sample are traps: "define" and "classes" begin with def and class but
// must not be taken for definitions.
TEST(LanguageDefinitions, SymbolsOfAPythonModule)
{
    const QString text = "\"\"\"Module doc.\"\"\"\n"
                         "import os\n"
                         "\n"
                         "class Parser(object):\n"
                         "    def __init__(self):\n"
                         "        self.x = 1\n"
                         "\n"
                         "    async def fetch(self, url):\n"
                         "        pass\n"
                         "\n"
                         "def main():\n"
                         "    return Parser()\n"
                         "\n"
                         "class _Hidden:\n"
                         "    define = 1\n"
                         "    classes = []\n";
    EXPECT_EQ(str(symbolsIn(Languages::python(), text)),
              str(QStringList{"4 type Parser", "5 function __init__", "8 function fetch", "11 function main",
                              "14 type _Hidden"}));
}

// The sample mixes letter case, quoting styles and kinds of object, because SQL has a single
// pattern that must cope with all of them.
TEST(LanguageDefinitions, SymbolsOfASqlScript)
{
    const QString text = "-- schema\n"
                         "CREATE TABLE IF NOT EXISTS `users` (\n"
                         "  id INT PRIMARY KEY\n"
                         ");\n"
                         "create or replace view active_users as select * from users;\n"
                         "DELIMITER //\n"
                         "CREATE PROCEDURE app.add_user(IN name VARCHAR(40))\n"
                         "BEGIN\n"
                         "  INSERT INTO users VALUES (name);\n"
                         "END //\n"
                         "Create Function [total_for](n INT) RETURNS INT\n"
                         "  CREATE INDEX \"idx_name\" ON users(name);\n"
                         "SELECT 'create table fake' FROM dual;\n";
    EXPECT_EQ(str(symbolsIn(Languages::sql(), text)),
              str(QStringList{"2 type users", "5 type active_users", "7 type app.add_user", "11 type total_for",
                              "12 type idx_name"}));
}

// Runs symbolsIn() on a short sample for each language. Besides the lines to find, many samples
// hold lines that look similar and must stay out of the result.
TEST(LanguageDefinitions, SymbolsOfTheOtherLanguages)
{
    struct Case {
        const char *id;
        // Newlines in the literal set the line numbers in the expected list, so inserting a line
        // into a sample shifts each expectation after it.
        const char *text;
        // Entries in the form of symbolsIn(), "line kind name", sorted by line. An empty list
        // states that nothing may be found, as for R and CSV, which have no patterns.
        QStringList expected;
    };
    // Lines that must not be reported include the C# "if (x) {", a Java method without a modifier,
    // an indented Go func, Dart methods, the Batch "goto :eof" and "::" comment, a Lua function
    // assigned to a variable, nested YAML keys, Makefile assignments with := and ?=, and Markdown
    // lines with no space after # or with seven of them. Some names are kept in a particular form:
    // Rust's "impl Display for Wrapper" gives Display, Objective-C stops after the first selector
    // part, and an INI section keeps the spaces inside its brackets.
    const Case cases[] = {
        {"c",
         "int main(void) {\n  return 0;\n}\ntypedef struct node {\n  int v;\n} node_t;\nstatic char *dup(const char *s) {\n",
         {"1 function main", "4 type node", "7 function dup"}},
        {"csharp",
         "namespace App {\n  public sealed class Repo<T> : IRepo {\n    public async Task<List<T>> LoadAll(int n) {\n"
         "    private static void Log(string m) => Console.WriteLine(m);\n    if (x) {\n  }\n"
         "  internal enum Color { Red }\n",
         {"2 type Repo", "3 method LoadAll", "4 method Log", "7 type Color"}},
        {"java",
         "public final class Main extends Base {\n  @Override\n  public static void main(String[] args) {\n"
         "  protected List<String> names() {\n  void helper() {\n}\ninterface Shape {}\n",
         {"1 type Main", "3 method main", "4 method names", "7 type Shape"}},
        {"kotlin",
         "data class User(val name: String)\nobject Registry {\n    fun <T> find(id: Int): T? = null\n"
         "    fun String.shout() = uppercase()\n}\ninterface Repo\n",
         {"1 type User", "2 type Registry", "3 function find", "4 function shout", "6 type Repo"}},
        {"swift",
         "struct Point {\n    func distance(to other: Point) -> Double {\n    static func +(a: Point, b: Point) -> Point {\n"
         "}\nextension Array.Index {\n@MainActor final class Model {\n    func load<T>(x: T) {\n",
         {"1 type Point", "2 function distance", "3 function +", "5 type Array.Index", "6 type Model",
          "7 function load"}},
        {"objc",
         "@interface Foo : NSObject\n- (void)bar:(int)x;\n@end\n@implementation Foo\n+ (instancetype)shared {\n"
         "- (NSString *)nameFor:(id)k with:(id)v {\n@end\n",
         {"1 type Foo", "2 method bar:", "4 type Foo", "5 method shared", "6 method nameFor:"}},
        {"go",
         "package main\n\nfunc main() {\n}\n\nfunc (s *Server) Start(port int) error {\n  func inner() {}\n}\n"
         "type Server struct {\n",
         {"3 function main", "6 function Start", "9 type Server"}},
        {"rust",
         "pub struct Config {\n}\nimpl Display for Wrapper {\n    fn fmt(&self) {}\n}\npub fn main() {\n"
         "enum Kind { A }\ntrait Shape {}\n",
         {"1 type Config", "3 type Display", "4 function fmt", "6 function main", "7 type Kind", "8 type Shape"}},
        {"dart", "abstract class Animal {\n  void speak();\n}\nclass Dog extends Animal {\n",
         {"1 type Animal", "4 type Dog"}},
        {"ruby", "module Shop\n  class Cart::Item < Base\n    def self.build\n    def empty?\n    def total=(v)\n",
         {"1 type Shop", "2 type Cart::Item", "3 method build", "4 method empty?", "5 method total="}},
        // Both shell patterns report a "function name() {" line.
        {"shell", "greet() {\n  echo hi\n}\nfunction deploy-app {\nfunction setup() {\n",
         {"1 function greet", "4 function deploy-app", "5 function setup", "5 function setup"}},
        {"powershell", "function Get-Data {\n  param($x)\n}\n", {"1 function Get-Data"}},
        {"batch", ":main\necho hi\ngoto :eof\n:: comment\n:end_label\n", {"1 function main", "5 function end_label"}},
        {"perl", "package Foo;\nsub new {\n  my $self = shift;\n}\n  sub helper_2 { }\n",
         {"2 function new", "5 function helper_2"}},
        {"lua", "local function helper(x)\nfunction M.run(a)\nfunction obj:method()\nlocal f = function() end\n",
         {"1 function helper", "2 function M.run", "3 function obj:method"}},
        {"yaml", "name: app\nversion: 1.0\n  nested: x\nbuild-steps:\n- item: y\n",
         {"1 section name", "2 section version", "4 section build-steps"}},
        {"ini", "[core]\n  [ remote \"origin\" ]\nkey = value\n", {"1 section core", "2 section  remote \"origin\" "}},
        {"markdown", "# Title\ntext\n## Sub section\n#hashtag\n####### seven\n",
         {"1 heading # Title", "3 heading ## Sub section"}},
        {"diff", "diff --git a/src/x.c b/src/x.c\nindex 1..2\n--- a/src/x.c\n", {"1 section src/x.c"}},
        {"makefile", "all: build\nCC := gcc\nbuild/out.o: main.c\n.PHONY: all\n\tgcc -o x\nX ?= 1\n",
         {"1 function all", "3 function build/out.o", "4 function .PHONY"}},
        {"r", "f <- function(x) x\n", {}},
        {"csv", "a,b\n", {}},
    };
    // A mismatch doesn't stop the loop, so one run shows the failures of all samples, each marked
    // with its language id.
    for (const Case &c : cases)
        EXPECT_EQ(str(symbolsIn(*Languages::byID(c.id), QString::fromUtf8(c.text))), str(c.expected)) << c.id;
}
