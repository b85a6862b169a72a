// Re-indenting by bracket depth with the languages' own scanners.
#include <gtest/gtest.h>

#include "Syntax/Languages.h"
#include "Tools/Reindenter.h"

TEST(Reindenter, IndentsByBracketDepth)
{
    struct Case {
        const char *what;
        const char *language;
        QString in;
        QString out;
    };
    const std::vector<Case> cases{
        {"a body one step in", "c", QStringLiteral("int f() {\nreturn 1;\n}\n"), QStringLiteral("int f() {\n    return 1;\n}\n")},
        {"one step out per leading closer", "javascript", QStringLiteral("if (a) {\nb(function() {\nc();\n});\n}"),
         QStringLiteral("if (a) {\n    b(function() {\n            c();\n    });\n}")},
        {"else line one step out, depth unchanged", "java", QStringLiteral("if (a) {\nx();\n} else {\ny();\n}"),
         QStringLiteral("if (a) {\n    x();\n} else {\n    y();\n}")},
        {"brackets in strings and comments do not count", "c",
         QStringLiteral("a = \"{(\";\n// {\n/* } */ b();\nc();"), QStringLiteral("a = \"{(\";\n// {\n/* } */ b();\nc();")},
        {"lines inside a block comment keep their indentation; a blank one empties", "c",
         QStringLiteral("{\n/* one\n      two\n   \n  three */\nx;\n}"), QStringLiteral("{\n    /* one\n      two\n\n  three */\n    x;\n}")},
        {"extra closers stop at column 0 and depth 0", "c", QStringLiteral("}\n}}\nx;\n{\ny;"), QStringLiteral("}\n}}\nx;\n{\n    y;")},
        {"a fragment starts at column 0", "c", QStringLiteral("        x;\n        {\n y;"), QStringLiteral("x;\n{\n    y;")},
        {"white space at line ends and blank lines", "c", QStringLiteral("{  \n \t \nx; \t\n}\n\n"), QStringLiteral("{\n\n    x;\n}\n\n")},
        {"a regular expression with a bracket", "javascript", QStringLiteral("if (a) {\nb = /[{]/;\n}"), QStringLiteral("if (a) {\n    b = /[{]/;\n}")},
    };
    for (const Case &c : cases) {
        const Language *language = Languages::byID(QString::fromLatin1(c.language));
        ASSERT_NE(language, nullptr) << c.language;
        EXPECT_EQ(Reindenter::reindent(c.in, *language, QStringLiteral("    ")).toStdString(), c.out.toStdString()) << c.what;
    }
}
