// Dispatch by language, JSON and XML layout, sorting and errors, and compaction.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QScopeGuard>

#include "Syntax/Languages.h"
#include "Text/StowedText.h"
#include "Text/TextSnapshot.h"
#include "Tools/CodeFormatter.h"
#include "Tools/JSONGrammar.h"
#include "Tools/JSONText.h"
#include "Tools/Reindenter.h"
#include "support/TextPieces.h"

namespace {

// Checks CodeFormatter's results against literal texts: which formatter a language leads to, how
// JSON and XML are laid out and refused, and how JSON, XML, CSS and HTML are compacted. JSON gets
// the most attention, because its grammar check has to agree with the JavaScript engine and its
// layout has to come out the same from a flat string, from a snapshot cut in pieces and from a
// mapped file. Most tests loop over a table of cases and print the case's name or text on failure.
// Errors are caught as FormatError and compared by message and by line, counted from 0. The test
// of long layouts changes StowedText's process-wide hooks and puts them back through a scope
// guard.
const Language &lang(const char *id)
{
    const Language *l = Languages::byID(QString::fromLatin1(id));
    EXPECT_NE(l, nullptr) << id;
    return l ? *l : Languages::plain();
}

// Hands back the FormatError that f must throw; other exceptions pass through. If nothing is
// thrown the test is marked failed and an empty error is returned, so the caller's checks still
// run instead of crashing.
template <typename F>
FormatError errorOf(F &&f)
{
    try {
        f();
    } catch (const FormatError &e) {
        return e;
    }
    ADD_FAILURE() << "no FormatError";
    return {};
}

// "what" only labels the failure message; it takes no part in the comparison.
struct Case {
    const char *what;
    QString in;
    QString out;
};

} // namespace

TEST(CodeFormatter, WhichLanguagesCanBeFormatted)
{
    // A mistyped id cannot slip through: lang() records a failure for it before falling back on
    // plain.
    for (const char *id : {"python", "markdown", "plain", "yaml", "csv"})
        EXPECT_FALSE(CodeFormatter::canFormat(lang(id))) << id;
    for (const char *id : {"c", "lua", "sql", "json", "go", "rust"})
        EXPECT_TRUE(CodeFormatter::canFormat(lang(id))) << id;
}

TEST(CodeFormatter, DispatchesPHPByItsMarkupAndOtherLanguagesToTheReindenter)
{
    // Four spaces is also the HTML library's default indent, which is why the direct library call
    // below can leave the indent out and still match.
    const QString unit = QStringLiteral("    ");
    const QString code = QStringLiteral("<?php\nif ($a) {\necho 1;\n}\n");
    // Without markup: the re-indenter.
    EXPECT_EQ(CodeFormatter::format(code, {unit, &lang("php"), false}), QStringLiteral("<?php\nif ($a) {\n    echo 1;\n}\n"));
    // A closing tag, an <html> in any case or a <div>: the HTML library, whose templating keeps the PHP.
    for (const QString &text : {QStringLiteral("<?php echo 1; ?>\n<p>\n<b>x</b></p>\n"),
                                QStringLiteral("<?php echo 1;\n<HTML><p>\n<b>x</b></p></HTML>\n"),
                                QStringLiteral("<?php echo 1;\n<div><p>\n<b>x</b></p></div>\n")}) {
        // The expected text is made by the library itself, so what is pinned here is the choice of
        // library and the options PHP must be given, not the library's own layout.
        // "end_with_newline" is true because all three texts end with a line feed.
        const QString html = CodeFormatter::call(QStringLiteral("html_beautify"),
                                                 {text, QVariantMap{{QStringLiteral("templating"), QStringList{QStringLiteral("php")}},
                                                                    {QStringLiteral("end_with_newline"), true},
                                                                    {QStringLiteral("wrap_line_length"), 0},
                                                                    {QStringLiteral("indent_inner_html"), false},
                                                                    {QStringLiteral("extra_liners"), QStringList{}}}});
        EXPECT_EQ(CodeFormatter::format(text, {unit, &lang("php"), false}), html) << text.toStdString();
    }
    // The text has no final line feed, and the re-indenter must not add one.
    const QString go = QStringLiteral("func f() {\nreturn\n}");
    EXPECT_EQ(CodeFormatter::format(go, {QStringLiteral("\t"), &lang("go"), false}), QStringLiteral("func f() {\n\treturn\n}"));
}

TEST(CodeFormatter, JSONKeepsWhatWasWritten)
{
    const QString two = QStringLiteral("  ");
    // Values are copied from the source, never passed through a double: 1e400 would become
    // infinity, 12345678901234567890 would be rounded and 1.0 would lose its ".0". Both "b" keys
    // stay, in their places. In the case about structure, the first string ends in an escaped
    // backslash, so a scanner that only looked one unit back from the quote would take it as
    // escaped and run on into the next string.
    const std::vector<Case> cases{
        {"order, duplicates, number forms, escapes", QStringLiteral(R"({"b":1.0,"a":[1e400, 12345678901234567890],"b":"x\"y\u00e9"})"),
         QStringLiteral("{\n  \"b\": 1.0,\n  \"a\": [\n    1e400,\n    12345678901234567890\n  ],\n  \"b\": \"x\\\"y\\u00e9\"\n}")},
        {"empty containers with white space inside", QStringLiteral("{\"a\": { \n }, \"b\": [ ]}"),
         QStringLiteral("{\n  \"a\": {},\n  \"b\": []\n}")},
        {"structure inside strings", QStringLiteral(R"(["a:{b},[c]\\", "\\"])"),
         QStringLiteral("[\n  \"a:{b},[c]\\\\\",\n  \"\\\\\"\n]")},
        {"final line feed kept", QStringLiteral("[1]\n"), QStringLiteral("[\n  1\n]\n")},
        {"a fragment", QStringLiteral("\"s\""), QStringLiteral("\"s\"")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CodeFormatter::formatJSON(c.in, two, false).toStdString(), c.out.toStdString()) << c.what;
}

TEST(CodeFormatter, JSONSortedKeysKeepNumbersAndProto)
{
    // Sorting follows the order of a JavaScript object's keys: "2" comes before "10" by value,
    // though as text "10" would be first, and then "B" (66) before "a" (97). Numbers still keep
    // their written form, but strings are written anew, unlike in the unsorted layout: the escape
    // for é becomes the letter and the escaped slash a plain one, while control characters and a
    // lone surrogate stay escaped.
    const std::vector<Case> cases{
        {"every depth, indices first by value, then code units",
         QStringLiteral(R"({"b":{"z":1,"a":2},"10":0,"2":0,"B":[{"y":1,"x":2}],"a":0})"),
         QStringLiteral("{\n\t\"2\": 0,\n\t\"10\": 0,\n\t\"B\": [\n\t\t{\n\t\t\t\"x\": 2,\n\t\t\t\"y\": 1\n\t\t}\n\t],\n\t\"a\": 0,\n\t\"b\": {\n\t\t\"a\": 2,\n\t\t\"z\": 1\n\t}\n}")},
        {"the last duplicate wins", QStringLiteral(R"({"a":1,"a":2})"), QStringLiteral("{\n\t\"a\": 2\n}")},
        {"number text kept", QStringLiteral("[12345678901234567890, 1e400, 1.0, -0]"),
         QStringLiteral("[\n\t12345678901234567890,\n\t1e400,\n\t1.0,\n\t-0\n]")},
        {"__proto__ is an ordinary key", QStringLiteral(R"({"__proto__":{"x":1},"a":1})"),
         QStringLiteral("{\n\t\"__proto__\": {\n\t\t\"x\": 1\n\t},\n\t\"a\": 1\n}")},
        {"escapes as the engine writes them", QStringLiteral(R"(["\u00e9\/\u0001\n\"", "\ud800"])"),
         QStringLiteral("[\n\t\"é/\\u0001\\n\\\"\",\n\t\"\\ud800\"\n]")},
        {"empty containers and fragments", QStringLiteral("{\"a\":{ },\"b\":[ ]}\n"), QStringLiteral("{\n\t\"a\": {},\n\t\"b\": []\n}\n")},
        {"a fragment", QStringLiteral("7"), QStringLiteral("7")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CodeFormatter::formatJSON(c.in, QStringLiteral("\t"), true).toStdString(), c.out.toStdString()) << c.what;
}

TEST(CodeFormatter, InvalidJSONNamesItsLine)
{
    // The colon is missing after "b", which stands on the third line, so the expected line is 2.
    const FormatError e = errorOf([] { CodeFormatter::formatJSON(QStringLiteral("{\n\"a\": 1,\n\"b\" 2}"), QStringLiteral(" "), false); });
    EXPECT_TRUE(e.message.startsWith(QStringLiteral("JSON no válido: "))) << e.message.toStdString();
    // The engine's error name must not reach the message shown to the user.
    EXPECT_FALSE(e.message.contains(QStringLiteral("SyntaxError")));
    EXPECT_EQ(e.line, 2);
    // Lines count line feeds in UTF-8 bytes, whatever the characters before.
    EXPECT_EQ(CodeFormatter::jsonErrorLine(QStringLiteral("[\"ñññ\",\n\"é\",\n\n x]")), 3);
    // Valid text has no error line, and a bare number is a whole JSON text.
    EXPECT_EQ(CodeFormatter::jsonErrorLine(QStringLiteral("12")), std::nullopt);
    // The same check guards the path that sorts keys.
    EXPECT_EQ(errorOf([] { CodeFormatter::formatJSON(QStringLiteral("[1,]"), QStringLiteral(" "), true); }).line, 0);
}

TEST(CodeFormatter, JSONNumbersPastADoublesRangeAreValid)
{
    // JSON's grammar sets no range, and the engine takes such numbers; Qt's parser does not.
    const struct {
        const char *text;
        // Empty when the text is valid, otherwise the line counted from 0.
        std::optional<qint64> errorLine;
    } cases[] = {
        {"[2e951]", std::nullopt},
        {"{\"a\": -1E+400, \"b\": 1e-400}", std::nullopt},
        {"123456789012345678901234567890e300", std::nullopt},
        {"[\"2e951\", \"\\\"1e999\"]", std::nullopt},
        {"[1e400,\n1.5.3]", 1},
        {"[1e400,\n\n01]", 2},
        {"[1e400,\n-]", 1},
        {"[1e400,\n2e]", 1},
        {"[\"1e400\n\", x]", 1},
    };
    // Two entry points must agree on each text: isValid says yes exactly when jsonErrorLine finds
    // no line.
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(CodeFormatter::jsonErrorLine(text), c.errorLine) << c.text;
        EXPECT_EQ(JSONText::isValid(text), !c.errorLine) << c.text;
    }
    const QString formatted = CodeFormatter::formatJSON(QStringLiteral("[2e951]"), QStringLiteral("\t"), false);
    EXPECT_EQ(formatted, QStringLiteral("[\n\t2e951\n]"));
    // JSONText's layout and CodeFormatter's have to give the same text for such a number.
    EXPECT_EQ(JSONText::format(QStringLiteral("[2e951]"), QStringLiteral("\t")), formatted);
}

TEST(CodeFormatter, TheJSONGrammarAcceptsWhatTheEngineAccepts)
{
    // Formatting trusts the grammar's yes without the engine: each must be the engine's answer.
    const char16_t loneSurrogate[] = {u'"', 0xD800, u'"', 0};
    // No expected answers are written here, since the engine is asked for each one. The list
    // covers near misses such as a leading zero, a raw tab inside a string, a byte order mark, and
    // the vertical tab and form feed, which are not JSON white space.
    const QString cases[] = {
        "", " ", "1", "-0", "-0.5e-7", "1E+2", "01", "-", "1.", ".5", "1e", "+1", "0x1", "1 2",
        "true", "tru", "nulls", "null ", " \t\r\n[ ]\n", "[1,]", "[,]", "[1 2]", "[]]", "[[]", "{}",
        "{\"a\":1}", "{\"a\" : [ {} ] , \"a\": null}", "{\"a\":1,}", "{1:2}", "{\"a\"}", "{\"a\":}",
        "\"\\u00e9\\uD800\\/\\b\\f\\n\\r\\t\\\"\\\\\"", "\"\\u12\"", "\"\\u12G4\"", "\"\\x\"", "\"\\'\"",
        "\"tab\there\"", "\"\x7f ñ\"", "\"unterminated", "\"\\", QString::fromUtf16(u"\"\u2028\""), QString::fromUtf16(loneSurrogate),
        QString::fromUtf16(u"\uFEFF[]"), "\x0b[]", "[1]\x0c", "[\"a\"\n,\n{\"b\":[true,false,null,-1.5E3]}]", "[1e400]",
    };
    for (const QString &text : cases) {
        bool engine = true;
        try {
            // Returns an empty string because a call that returns nothing is itself reported as a
            // FormatError, which would read as a refusal of valid JSON.
            CodeFormatter::call(QStringLiteral("(function(t){ JSON.parse(t); return ''; })"), {text});
        } catch (const FormatError &) {
            // Any FormatError counts as a no, so if the host itself failed, the valid texts would
            // show up as mismatches.
            engine = false;
        }
        EXPECT_EQ(JSONGrammar::accepts(text), engine) << text.toStdString();
    }
}

namespace {

// The outcome of a format: its text, or its error's message and line.
std::pair<QString, std::optional<qint64>> outcomeOf(const std::function<QString()> &format)
{
    try {
        return {format(), std::nullopt};
    } catch (const FormatError &e) {
        // The prefix keeps an error from comparing equal to a formatted text that happens to read
        // the same. The line is compared too, so an error must fall on the same line for pieces as
        // for the flat copy.
        return {QStringLiteral("error: ") + e.message, e.line};
    }
}

}

// An edited JSON text is checked and laid out where its pieces lie, as its flat copy would be:
// cut at every unit (strings, escapes, numbers, literals, white space after an opener, the
// final line feed), and a part of the text.
TEST(CodeFormatter, JSONInPiecesFormatsAsItsFlatCopy)
{
    const CodeFormatter::Options options{QStringLiteral("  "), &lang("json"), false};
    const QString texts[] = {
        QStringLiteral(R"({"b":1.0,"a":[1e400, 12345678901234567890],"b":"x\"y\u00e9"})"),
        QStringLiteral("{\"a\": { \n }, \"b\": [ ]}\n"),
        QStringLiteral(R"(["a:{b},[c]\\", "\\", true, false, null])"),
        QStringLiteral(" [1]\n"),
        QStringLiteral("[1,]"),
        QStringLiteral("[tru]"),
        QStringLiteral("{\n\"a\": 1,\n\"b\" 2}"),
        QStringLiteral("\"unterminated"),
        QString(30, u'[') + QString(30, u']'),
    };
    for (const QString &text : texts) {
        std::vector<std::vector<qsizetype>> cuts;
        // One list for each offset, so every token of the text is split at each of its units in
        // turn.
        for (qsizetype at = 0; at < text.size(); ++at)
            cuts.push_back({at});
        // Several short pieces at once, so that one token can span more than two of them. For a
        // text as short as "[1,]" most of these cuts lie past the end.
        cuts.push_back({1, 2, 3, 5, 8, 13});
        // The flat copy's outcome is the reference, whether it is a layout or an error.
        const auto flat = outcomeOf([&] { return CodeFormatter::format(text, options); });
        for (const auto &c : cuts) {
            const TextSnapshot snapshot = TestSupport::cutAt(text, c);
            EXPECT_EQ(JSONGrammar::accepts(snapshot, TextRange(0, text.size())), JSONGrammar::accepts(text)) << text.toStdString();
            EXPECT_EQ(outcomeOf([&] { return CodeFormatter::format(snapshot, TextRange(0, text.size()), options).toString(); }), flat)
                << text.toStdString() << " cut at " << c.front();
        }
        // Leaves out the first unit. " [1]" with its line feed stays valid, while the texts that
        // lose an opening bracket or quote become errors; either way the result must be that of a
        // separate string, with lines counted from the start of the part.
        const TextRange part(1, text.size() - 1);
        EXPECT_EQ(outcomeOf([&] { return CodeFormatter::format(TestSupport::cutAt(text, {3, 4}), part, options).toString(); }),
                  outcomeOf([&] { return CodeFormatter::format(text.mid(1), options); }))
            << text.toStdString();
    }
    // Too deep, with the line it is found on.
    const QString deep = QStringLiteral("[\n\n") + QString(3000, u'[') + QString(3001, u']');
    // The 2,001st bracket is the first one too deep. It lies at offset 2002, past the second cut
    // and after two line feeds, so both the depth and the line count have to carry over from piece
    // to piece.
    EXPECT_EQ(outcomeOf([&] { return CodeFormatter::format(TestSupport::cutAt(deep, {1, 2000}), TextRange(0, deep.size()), options).toString(); }),
              outcomeOf([&] { return CodeFormatter::format(deep, options); }));
}

// A layout as long as the texts the undo history writes to files is written to a file of its own
// as it is made and mapped back: the units it would have in memory, flat or in pieces, whole or a
// part, with or without the final line feed. One unit shorter, and when the disk refuses the
// file, it is made in memory.
TEST(CodeFormatter, ALongJSONLayoutLiesInAFileWithTheUnitsItWouldHaveInMemory)
{
    // The threshold and the write hook are global and would otherwise leak into later tests. The
    // guard runs however the test is left.
    const auto restore = qScopeGuard([] {
        StowedText::setThresholdForTesting(0);
        StowedText::setWriteForTesting(nullptr);
    });
    const CodeFormatter::Options options{QStringLiteral("\t"), &lang("json"), false};
    QString json = QStringLiteral("[");
    // Every entry mixes an escape, an escaped quote, a character outside Latin-1 and containers
    // that are empty but for white space, so a unit lost or doubled at a piece or buffer boundary
    // shows up in the comparison.
    for (int i = 0; i < 300; ++i)
        json += QStringLiteral(R"({"a\u00e9": [%1, "x\"y中"], "b" : { }, "c":[ ]},)").arg(i);
    // Each entry ends with a comma, so a last element is needed to keep the array valid.
    json += QStringLiteral("null]");
    for (const QString &text : {json, json + u'\n'}) {
        const QString expected = CodeFormatter::format(text, options);
        SCOPED_TRACE(text.endsWith(u'\n') ? "with a final line feed" : "without");
        // The added space lies outside the range, so a layout that ignored the range's start would
        // read the wrong units.
        const QString padded = QStringLiteral(" ") + text;
        const struct {
            const char *what;
            TextSnapshot snapshot;
            TextRange range;
        } reads[] = {
            {"flat", TextSnapshot(text), TextRange(0, text.size())},
            {"in pieces", TestSupport::cutAt(text, {1, 100, 2000, text.size() - 1}), TextRange(0, text.size())},
            {"a part, flat", TextSnapshot(padded), TextRange(1, text.size())},
            {"a part, in pieces", TestSupport::cutAt(padded, {0, 5, 3000}), TextRange(1, text.size())},
        };
        for (const auto &r : reads) {
            SCOPED_TRACE(r.what);
            // A layout of exactly the threshold's length already goes to a file: the limit is
            // inclusive.
            StowedText::setThresholdForTesting(expected.size());
            TextSnapshot out = CodeFormatter::format(r.snapshot, r.range, options);
            EXPECT_TRUE(StowedText::isStowed(out));
            EXPECT_EQ(out.toString(), expected);
            // Now the layout is one unit short of the threshold and has to stay in memory.
            StowedText::setThresholdForTesting(expected.size() + 1);
            out = CodeFormatter::format(r.snapshot, r.range, options);
            EXPECT_FALSE(StowedText::isStowed(out));
            EXPECT_EQ(out.toString(), expected);
            // Low enough that the file is certainly tried, so the result in memory can only come
            // from the failed write.
            StowedText::setThresholdForTesting(8);
            StowedText::setWriteForTesting([](int, const void *, size_t) -> ssize_t {
                // Fails the way write() does on a full disk: errno set and -1 returned.
                errno = ENOSPC;
                return -1;
            });
            out = CodeFormatter::format(r.snapshot, r.range, options);
            // Taken off at once, because the next round begins with a layout that must reach its
            // file.
            StowedText::setWriteForTesting(nullptr);
            EXPECT_FALSE(StowedText::isStowed(out));
            EXPECT_EQ(out.toString(), expected);
        }
    }
}

TEST(CodeFormatter, JSONNestingAndLayoutSizeAreRefusedBeforeAnythingIsBuilt)
{
    // Each level indents every line within it: 2 MB of brackets would lay out to terabytes,
    // and 2,000 levels around 50,001 numbers (100 KB) to more than 400 million units.
    const QString deep = QString(1000000, u'[') + QString(1000000, u']');
    // With the four-space indent used below, a number's line takes 8,000 spaces, the 0, a comma
    // and a line feed. That is 8,003 units, and 50,001 such lines come to about 400.2 million. The
    // depth is exactly 2,000, still allowed, so it is the size that refuses it and not the
    // nesting.
    const QString wide = QString(2000, u'[') + QStringLiteral("0,").repeated(50000) + u'0' + QString(2000, u']');
    // Only a marker in the table; the loop below replaces it with the full message.
    const QString nested = QStringLiteral("too deep");
    const QString large = QStringLiteral("El resultado ocuparía más de 400 MB.");
    const struct {
        const char *what;
        QString text;
        bool sortKeys;
        QString message;
        // Empty for a result that is too large, since no single line is to blame. Nesting names
        // the line where the limit is passed.
        std::optional<qint64> line;
    } refused[] = {
        {"deep", deep, false, nested, 0},
        {"deep, sorting keys", deep, true, nested, 0},
        {"deep after two lines", QStringLiteral("{\"a\":\n\n") + deep + u'}', false, nested, 2},
        {"wide and deep", wide, false, large, std::nullopt},
        {"wide and deep, sorting keys", wide, true, large, std::nullopt},
    };
    // Both settings of sortKeys have to refuse with the same message and line, although sorting
    // takes a different path through the strings.
    for (const auto &c : refused) {
        const FormatError e = errorOf([&] { CodeFormatter::formatJSON(c.text, QStringLiteral("    "), c.sortKeys); });
        const QString message = c.message == nested ? QStringLiteral("JSON no válido: más de 2000 niveles anidados") : c.message;
        EXPECT_EQ(e.message, message) << c.what;
        EXPECT_EQ(e.line, c.line) << c.what;
    }
    // The preview's layout gives up the same way, and shows the text as it is.
    EXPECT_EQ(JSONText::format(QString(1000, u'[') + QStringLiteral("0,").repeated(200000) + u'0' + QString(1000, u']'),
                               QStringLiteral("  ")),
              std::nullopt);

    // Up to the limit, nesting is laid out.
    const QString limit = QString(2000, u'[') + QString(2000, u']');
    const QString out = CodeFormatter::formatJSON(limit, QStringLiteral(" "), false);
    EXPECT_TRUE(out.startsWith(QStringLiteral("[\n ["))) << out.left(10).toStdString();
    // The innermost pair is empty and stays on one line as "[]". Each of the 1,999 levels around
    // it adds one line feed after its opening bracket and one before its closing bracket, 3,998 in
    // all.
    EXPECT_EQ(out.count(u'\n'), 2 * 1999);
}

// Formatting keeps whether the text ended with a line feed, whatever the language's formatter
// does with the end (sql-formatter drops it).
TEST(CodeFormatter, TheFinalLineFeedStaysAsItWas)
{
    const struct {
        const char *language;
        // Written without a final line feed; the loop adds it for half of the runs.
        QString text;
    } cases[] = {{"sql", QStringLiteral("select a from t where b = 1;")},
                 {"javascript", QStringLiteral("if(a){b()}")},
                 {"css", QStringLiteral("a{color:red}")},
                 {"html", QStringLiteral("<div><p>x</p></div>")},
                 {"json", QStringLiteral("{\"a\":1}")},
                 {"xml", QStringLiteral("<r><a/></r>")},
                 {"c", QStringLiteral("int f() {\nreturn 1;\n}")},
                 {"php", QStringLiteral("<?php\nif ($a) {\necho 1;\n}")}};
    for (const auto &c : cases) {
        for (const bool lineFeed : {true, false}) {
            const QString text = lineFeed ? c.text + u'\n' : c.text;
            const QString out = CodeFormatter::format(text, {QStringLiteral("  "), &lang(c.language), false});
            EXPECT_EQ(out.endsWith(u'\n'), lineFeed) << c.language << ' ' << out.toStdString();
            // Catches a line feed added on top of one that the language's formatter already wrote.
            EXPECT_FALSE(out.endsWith(QStringLiteral("\n\n"))) << c.language;
        }
    }
}

// The inputs are a single character past maxLibraryInput and made of spaces, so only their length
// can be the cause of the error.
TEST(CodeFormatter, TextsTooLongForTheLibrariesAreRefusedBeforeTheEngineSeesThem)
{
    // The engine would take tens of bytes a character and run into its time limit first.
    const QString tooLong(CodeFormatter::maxLibraryInput + 1, u' ');
    const QString message = QStringLiteral("El texto es demasiado largo para el formateador (hasta 20 millones de caracteres).");
    for (const char *id : {"javascript", "typescript", "css", "scss", "html", "sql"}) {
        const FormatError e = errorOf([&] { CodeFormatter::format(tooLong, {QStringLiteral("  "), &lang(id), false}); });
        EXPECT_EQ(e.message, message) << id;
    }
    // PHP with markup goes to the same library.
    const QString markup = QStringLiteral("<div>") + tooLong;
    // The div tag is what leads PHP to the HTML library; without markup the text would go to the
    // re-indenter.
    EXPECT_EQ(errorOf([&] { CodeFormatter::format(markup, {QStringLiteral("  "), &lang("php"), false}); }).message, message);
}

TEST(CodeFormatter, JSONMinifyValidatesAndKeepsStrings)
{
    // White space goes only outside strings: the space in "a b" stays, and so does the one after
    // the escaped quote, which does not end its string. The final line feed is dropped too, unlike
    // in formatting.
    EXPECT_EQ(CodeFormatter::minify(QStringLiteral("{ \"a b\" : [ 12345678901234567890 , 1e400 ],\n \"c\": \"\\\" x\" }\n"), lang("json")),
              QStringLiteral("{\"a b\":[12345678901234567890,1e400],\"c\":\"\\\" x\"}"));
    // Compaction checks the text first and reports the same error as formatting, instead of
    // squeezing invalid JSON.
    EXPECT_TRUE(errorOf([&] { CodeFormatter::minify(QStringLiteral("{a}"), lang("json")); }).message.startsWith(QStringLiteral("JSON no válido")));
}

TEST(CodeFormatter, XMLLayout)
{
    // An element that holds only text or CDATA stays on one line, while child elements, comments
    // and instructions get their own. The two empty forms, a self-closing tag and a pair of tags,
    // each stay as written, and attributes keep their order.
    const std::vector<std::tuple<const char *, QString, QString, QString>> cases{
        {"declaration kept with a line feed", QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><a>1</a></r>\n"), QStringLiteral("    "),
         QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\n    <a>1</a>\n</r>\n")},
        {"no declaration, none added", QStringLiteral("<r><a>1</a></r>"), QStringLiteral("    "), QStringLiteral("<r>\n    <a>1</a>\n</r>")},
        {"two spaces", QStringLiteral("<r><a><b/></a></r>"), QStringLiteral("  "), QStringLiteral("<r>\n  <a>\n    <b/>\n  </a>\n</r>")},
        {"tabs", QStringLiteral("<r><a><b/></a></r>"), QStringLiteral("\t"), QStringLiteral("<r>\n\t<a>\n\t\t<b/>\n\t</a>\n</r>")},
        {"empty forms, CDATA, comments, instructions",
         QStringLiteral("<r><a/><b></b><c><![CDATA[x < y]]></c><!-- n --><?pi data?></r>"), QStringLiteral("    "),
         QStringLiteral("<r>\n    <a/>\n    <b></b>\n    <c><![CDATA[x < y]]></c>\n    <!-- n -->\n    <?pi data?>\n</r>")},
        {"prefixes, namespace declarations and attribute order",
         QStringLiteral("<p:r xmlns:p=\"urn:p\" z=\"1\" a=\"2\"><p:x p:k=\"v\"/></p:r>"), QStringLiteral("    "),
         QStringLiteral("<p:r xmlns:p=\"urn:p\" z=\"1\" a=\"2\">\n    <p:x p:k=\"v\"/>\n</p:r>")},
        {"document type", QStringLiteral("<!DOCTYPE r SYSTEM \"r.dtd\"><r/>"), QStringLiteral("    "),
         QStringLiteral("<!DOCTYPE r SYSTEM \"r.dtd\">\n<r/>")},
    };
    for (const auto &[what, in, indent, out] : cases)
        EXPECT_EQ(CodeFormatter::formatXML(in, indent).toStdString(), out.toStdString()) << what;
    // Compaction differs from layout in one form: the empty pair of tags becomes a self-closing
    // tag. The spaces around "t" are content and stay, while those between elements go.
    EXPECT_EQ(CodeFormatter::minify(QStringLiteral("<r>\n  <a></a>\n  <b x=\"1\"> t </b>\n</r>"), lang("xml")),
              QStringLiteral("<r><a/><b x=\"1\"> t </b></r>"));
}

TEST(CodeFormatter, InvalidXMLNamesItsLineAndEntityBombsStop)
{
    const FormatError e = errorOf([] { CodeFormatter::formatXML(QStringLiteral("<r>\n<a>\n</b>\n</r>"), QStringLiteral("    ")); });
    EXPECT_TRUE(e.message.startsWith(QStringLiteral("XML no válido: "))) << e.message.toStdString();
    EXPECT_EQ(e.line, 2);
    QString bomb = QStringLiteral("<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">");
    // Each entity holds ten references to the one before: a is 10 characters, b 100, and so on up
    // to j, which would expand to ten thousand million.
    for (char c = 'b'; c <= 'j'; ++c)
        bomb += QStringLiteral("<!ENTITY %1 \"%2\">").arg(QChar(c)).arg(QStringLiteral("&%1;").arg(QChar(c - 1)).repeated(10));
    bomb += QStringLiteral("]><r>&j;</r>");
    // Calls parseXML directly, so the refusal has to come from parsing, before any layout.
    EXPECT_TRUE(errorOf([&] { CodeFormatter::parseXML(bomb); }).message.startsWith(QStringLiteral("XML no válido")));
}

TEST(CodeFormatter, CSSMinify)
{
    // A space before a colon means different things by place: in the selector "div :hover" it is
    // the descendant combinator and must stay, while in "color : red" it can go. The run of spaces
    // in "0  auto" shrinks to one, because it separates two values. A rule with an empty body is
    // kept.
    const std::vector<Case> cases{
        {"spaces around marks, last semicolon, comments", QStringLiteral("a { color : red ; /* c */ }\n"), QStringLiteral("a{color:red}")},
        {"a descendant pseudo-class keeps its space", QStringLiteral("div :hover { x: y }\ndiv a:hover{}"), QStringLiteral("div :hover{x:y}div a:hover{}")},
        {"strings and url() copied", QStringLiteral("a { content: \"  /* x */ ; \" ; background: url( a  b.png ) }"),
         QStringLiteral("a{content:\"  /* x */ ; \";background:url( a  b.png )}")},
        {"children and lists", QStringLiteral("ul  >  li ,\n ol {margin: 0  auto}"), QStringLiteral("ul>li,ol{margin:0 auto}")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CodeFormatter::minify(c.in, lang("css")).toStdString(), c.out.toStdString()) << c.what;
}

TEST(CodeFormatter, HTMLMinify)
{
    // The conditional comment stays although ordinary comments go. White space between tags is
    // removed, but inside text a run of spaces only shrinks to one, so "a   b" becomes "a b", and
    // the line feed before "c" stays. In the second case STYLE in capitals must be recognised for
    // its content to be copied.
    const std::vector<Case> cases{
        {"comments and white space between tags",
         QStringLiteral("  <!--[if IE]><p>ie</p><![endif]-->\n<div>  <!-- x -->  <p>a   b\n c</p>\n</div>  "),
         QStringLiteral("<!--[if IE]><p>ie</p><![endif]--><div><p>a b\n c</p></div>")},
        {"pre, textarea, script, style and PHP copied",
         QStringLiteral("<pre>  a\n   b </pre>\n<textarea>  x  </textarea> <script>if (a  <  b) {}</script>\n<STYLE>a  {}</STYLE> <?php  echo  1; ?> <p> x </p>"),
         QStringLiteral("<pre>  a\n   b </pre><textarea>  x  </textarea><script>if (a  <  b) {}</script><STYLE>a  {}</STYLE><?php  echo  1; ?><p> x </p>")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CodeFormatter::minify(c.in, lang("html")).toStdString(), c.out.toStdString()) << c.what;
        // PHP goes through the same compaction as HTML, whether or not the text holds PHP code.
        EXPECT_EQ(CodeFormatter::minify(c.in, lang("php")).toStdString(), c.out.toStdString()) << c.what;
    }
    const FormatError e = errorOf([&] { CodeFormatter::minify(QStringLiteral("# x"), lang("markdown")); });
    EXPECT_EQ(e.message, QStringLiteral("Compactar no está disponible para %1. Funciona con JSON, XML, CSS y HTML.").arg(lang("markdown").displayName()));
    // The refusal concerns the language and not a place in the text, so it carries no line.
    EXPECT_FALSE(e.line.has_value());
}
