/*
 * Checks how a typed trigger becomes a snippet: the body is looked up by language and by the
 * comment style in force at the caret, the trigger is found by walking back from the end of the
 * line, and the body is then filled with indentation and its "$0" marker turned into a caret
 * position. The lookup cases compare raw bodies, with tabs and marker still in them, while the
 * expansion cases run the steps together. The comment style stands for the context inside mixed
 * documents, so the same trigger in PHP or HTML can give a body or nothing.
 */
#include <gtest/gtest.h>

#include "Editor/Snippets.h"
#include "Syntax/Languages.h"

namespace {

// An empty optional: no comment style applies at the caret. The SQL rows get their bodies with it,
// and PHP still offers its opening tag.
const std::optional<CommentStyle> none;
const std::optional<CommentStyle> slashes = CommentStyle::line(QStringLiteral("//"));
const std::optional<CommentStyle> hash = CommentStyle::line(QStringLiteral("#"));
const std::optional<CommentStyle> markup = CommentStyle::block(QStringLiteral("<!--"), QStringLiteral("-->"));
const std::optional<CommentStyle> cBlock = CommentStyle::block(QStringLiteral("/*"), QStringLiteral("*/"));

const Language &lang(const char *id)
{
    // A missing language is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value. Falling back to the plain language lets the remaining rows run without a
    // null reference.
    const Language *l = Languages::byID(QString::fromLatin1(id));
    EXPECT_NE(l, nullptr) << id;
    return l ? *l : Languages::plain();
}

}

// Looks up each row's raw body. The context matters most in mixed documents: PHP statements need
// the "//" style, HTML gives script snippets for a line marker and none for a block marker.
TEST(Snippets, ChoosesTheTableByLanguageAndCommentStyle)
{
    struct Case {
        const char *language;
        const char *trigger;
        std::optional<CommentStyle> context;
        const char *body; // nullptr: none
    };
    const Case cases[] = {
        {"javascript", "log", slashes, "console.log($0);"},
        {"typescript", "log", slashes, "console.log($0);"},
        {"javascript", "Log", slashes, nullptr}, // letter case matters
        {"php", "php", markup, "<?php\n$0\n?>"},
        {"php", "php", none, "<?php\n$0\n?>"},
        {"php", "if", markup, nullptr},            // the markup around the code
        {"php", "if", slashes, "if ($0) {\n\t\n}"},
        {"php", "if", hash, nullptr},              // only "//" means PHP code
        {"php", "log", slashes, nullptr},          // script blocks of PHP use the PHP table
        {"php", "pdo", slashes, "$pdo = new PDO('mysql:host=localhost;dbname=$0;charset=utf8mb4', 'usuario', 'dovov', [\n"
                                "\tPDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,\n\tPDO::ATTR_DEFAULT_FETCH_MODE => PDO::FETCH_ASSOC,\n]);"},
        {"php", "try", slashes, "try {\n\t$0\n} catch (\\Exception $e) {\n\t\n}"},
        {"html", "log", markup, nullptr},
        {"html", "log", cBlock, nullptr},          // style blocks
        {"html", "log", slashes, "console.log($0);"},
        {"html", "log", hash, "console.log($0);"}, // any line marker means a script block
        {"python", "if", hash, "if $0:\n\t"},
        {"sql", "sel", none, "SELECT $0\nFROM "},
        {"sql", "upd", none, "UPDATE $0\nSET \nWHERE ;"},
        {"css", "media", cBlock, "@media (max-width: $0px) {\n\t\n}"},
        {"scss", "flexc", slashes, "display: flex;\nalign-items: center;\njustify-content: center;$0"},
        {"shell", "case", hash, "case \"$0\" in\n\t*)\n\t\t;;\nesac"},
        {"swift", "guard", slashes, "guard $0 else { return }"},
        {"c", "main", slashes, "int main(int argc, char *argv[]) {\n\t$0\n\treturn 0;\n}"},
        {"java", "main", slashes, "int main(int argc, char *argv[]) {\n\t$0\n\treturn 0;\n}"},
        {"rust", "main", slashes, "int main(int argc, char *argv[]) {\n\t$0\n\treturn 0;\n}"},
        {"dart", "sw", slashes, "switch ($0) {\n\tcase :\n\t\tbreak;\n\tdefault:\n\t\tbreak;\n}"},
        {"markdown", "if", none, nullptr},
        {"yaml", "if", hash, nullptr},
        {"ruby", "if", hash, nullptr},
        {"plain", "log", none, nullptr},
    };
    for (const Case &c : cases) {
        const auto body = Snippets::body(QString::fromUtf8(c.trigger), lang(c.language), c.context);
        const std::string where = std::string(c.language) + "/" + c.trigger;
        // A null body means the lookup must find nothing, and the row ends here, since there is no
        // body left to compare.
        if (!c.body) {
            EXPECT_FALSE(body) << where;
            continue;
        }
        ASSERT_TRUE(body) << where;
        EXPECT_EQ(body->toStdString(), c.body) << where;
    }
}

TEST(Snippets, TablesAreWellFormed)
{
    const auto entries = Snippets::allEntries();
    // One term for each table, 80 entries in total. Adding or removing a snippet means changing
    // its term here.
    EXPECT_EQ(entries.size(), 19u + 20 + 9 + 8 + 5 + 6 + 8 + 5);
    // Bodies in the tables hold exactly one marker, so the caret has one place to go. fill()
    // itself also copes with several markers or none, as tested further down.
    for (const auto &[trigger, body] : entries)
        EXPECT_EQ(body.count(QStringLiteral("$0")), 1) << trigger.toStdString();
    for (const QString &id : Snippets::languageIDs())
        EXPECT_NE(Languages::byID(id), nullptr) << id.toStdString();
}

// The caret is taken to be at the end of the line. Letters, digits and underscores belong to the
// trigger, so "x = foo_bar1" starts at 4, and "!" is a trigger of its own. A result equal to the
// length, as for "a ", means there is no trigger. Positions count UTF-16 units.
TEST(Snippets, FindsTheTriggerBeforeTheCaret)
{
    struct Case {
        const char *line;
        qsizetype start;
    };
    for (const Case &c : {Case{"    log", 4}, {"x = foo_bar1", 4}, {"!", 0}, {"a.b", 2}, {"a ", 2}, {"", 0},
                          {"año", 0}, {"(\xF0\x9D\x90\x80x", 1}}) // a letter outside the BMP
        EXPECT_EQ(Snippets::triggerStart(QString::fromUtf8(c.line)), c.start) << c.line;
}

TEST(Snippets, FillsIndentationAndPlacesTheCaret)
{
    // Python "if" in a document indented by four spaces, on a line indented by two.
    const auto e = Snippets::expand(QStringLiteral("  if"), lang("python"), hash, QStringLiteral("    "));
    ASSERT_TRUE(e);
    // The trigger starts after the two spaces of the line. The body "if $0:" continues on a line
    // with one tab, which becomes the line's own two spaces plus one step of four, six in all, and
    // the caret lands at 3, where the marker stood.
    EXPECT_EQ(e->start, 2);
    EXPECT_EQ(e->insertion.text, QStringLiteral("if :\n      "));
    EXPECT_EQ(e->insertion.caret, 3);

    // Tabs in the line's own indentation stay tabs; every marker goes.
    const CaretText filled = Snippets::fill(QStringLiteral("a$0\n\tb$0"), QStringLiteral("  "), QStringLiteral("\t"));
    EXPECT_EQ(filled.text, QStringLiteral("a\n\t  b"));
    // The first marker gives the caret, at 1 after "a"; the second is just removed. A body without
    // a marker puts the caret at its end, as the next line shows.
    EXPECT_EQ(filled.caret, 1);
    EXPECT_EQ(Snippets::fill(QStringLiteral("ab"), {}, {}), (CaretText{QStringLiteral("ab"), 2}));

    // The CSS "media" body keeps "px" after the caret.
    const auto media = Snippets::expand(QStringLiteral("media"), lang("css"), cBlock, QStringLiteral("\t"));
    ASSERT_TRUE(media);
    EXPECT_EQ(media->insertion.text.left(media->insertion.caret), QStringLiteral("@media (max-width: "));
    EXPECT_TRUE(media->insertion.text.mid(media->insertion.caret).startsWith(QStringLiteral("px) {")));

    // The trailing space leaves an empty trigger, so nothing expands even though "log" is known.
    // The next line has a whole trigger that is in no table for the language.
    EXPECT_FALSE(Snippets::expand(QStringLiteral("log "), lang("javascript"), slashes, QStringLiteral("\t")));
    EXPECT_FALSE(Snippets::expand(QStringLiteral("nothing"), lang("javascript"), slashes, QStringLiteral("\t")));
}
