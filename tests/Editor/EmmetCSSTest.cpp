/*
 * Checks the two CSS entry points of Emmet: cssAbbreviation, which finds the abbreviation a line
 * ends with and where it starts, and expandCSS, which turns an abbreviation into a declaration.
 * Both return an optional, so a nullptr in the tables stands for an empty result. Each test walks
 * its own table and prints the input when a row fails. The finder's result is not passed on to the
 * expansion here; the two are checked separately.
 */
#include <gtest/gtest.h>

#include "Editor/Emmet.h"

TEST(EmmetCSS, FindsThePropertyAbbreviation)
{
    struct Case {
        const char *line;
        const char *abbreviation; // nullptr: none
        qsizetype offset;
    };
    // The offset counts UTF-16 units from the start of the line. In the row with the tab, the tab
    // is 1 unit, "color: " is 7 and "red;" is 4, so m10-20 starts at 12.
    const Case cases[] = {
        {"m10", "m10", 0},
        {"a { m10", "m10", 4},
        {"a{m10", "m10", 2},
        {"\tcolor: red;m10-20", "m10-20", 12},
        {"d:f", "d:f", 0},
        {"p:", nullptr, 0},     // one piece after dropping empty ones
        {"a:b:c", nullptr, 0},  // three pieces
        {"d::f", "d::f", 0},    // empty pieces do not count
        {"10px", nullptr, 0},   // must start with a letter
        {"#fff", nullptr, 0},
        {"a {", nullptr, 0},
        {"", nullptr, 0},
    };
    for (const Case &c : cases) {
        const auto found = Emmet::cssAbbreviation(QString::fromUtf8(c.line));
        if (!c.abbreviation) {
            EXPECT_FALSE(found) << c.line;
            continue;
        }
        // This has to be an ASSERT: the next two lines dereference the optional, and an EXPECT
        // would carry on with an empty one.
        ASSERT_TRUE(found) << c.line;
        EXPECT_EQ(found->abbreviation, QString::fromUtf8(c.abbreviation)) << c.line;
        EXPECT_EQ(found->offset, c.offset) << c.line;
    }
    // With 1,048,576 digits there is no letter to start from, so the result is empty as it is for
    // "10px".
    EXPECT_FALSE(Emmet::cssAbbreviation(QString(1 << 20, u'1')));
}

TEST(EmmetCSS, WritesTheDeclaration)
{
    struct Case {
        const char *abbr;
        const char *declaration; // nullptr: none
    };
    // A hyphen right after a value separates it from the next, and a further hyphen is a sign:
    // m10--5 reads as 10 and -5. A hyphen right after the name is already a sign, as in m-10.
    const Case cases[] = {
        {"m10", "margin: 10px;"},
        {"m10-20", "margin: 10px 20px;"},
        {"m-10", "margin: -10px;"},
        {"m10--5", "margin: 10px -5px;"},
        {"mt-10", "margin-top: -10px;"},
        {"m0", "margin: 0;"},
        {"m0-10-0-auto", "margin: 0 10px 0 auto;"},
        {"w50p", "width: 50%;"},
        {"fz1.2e", "font-size: 1.2em;"},
        {"fz2r", "font-size: 2rem;"},
        {"h100h", "height: 100vh;"},
        {"h100vh", "height: 100vh;"},
        {"w3x", "width: 3ex;"},
        {"w10w", "width: 10vw;"},
        {"op.5", "opacity: .5;"},
        {"lh1.5", "line-height: 1.5;"},
        {"zi10", "z-index: 10;"},
        {"fw700", "font-weight: 700;"},
        {"fx1", "flex: 1;"},
        {"zi5p", "z-index: 5%;"},      // unit letters apply to unitless properties too
        {"c#f", "color: #fff;"},
        {"c#ab", "color: #ababab;"},
        {"bg#fc0", "background: #fc0;"},
        {"c#", "color: #;"},
        {"c", "color: #000;"},
        {"bgc", "background-color: #fff;"},
        {"bd", "border: 1px solid #000;"},
        {"zi", "z-index: 1;"},
        {"op", "opacity: 1;"},
        {"m", "margin: ;"},
        {"d:f", "display: flex;"},
        {"d:ib", "display: inline-block;"},
        {"c:red", "color: red;"},
        {"pos:a", "position: absolute;"},
        {"db", "display: b;"},           // keywords only after a colon
        {"posa", "position: a;"},
        {"M10", nullptr},                // letter case matters
        {"color:red", nullptr},          // not an abbreviation
        {"xyz", nullptr},
        {"m-", nullptr},                 // a sign and no value
        {"m--", nullptr},
    };
    // A megabyte of letters is looked up from its longest possible key, not from its end.
    EXPECT_FALSE(Emmet::expandCSS(QString(1 << 20, u'q')));
    // Letters that match no longer key become the value of "m": 8 units for "margin: ", the
    // 1,048,576 letters and 1 for the semicolon, hence the 9.
    EXPECT_EQ(Emmet::expandCSS(QStringLiteral("m") + QString(1 << 20, u'q'))->size(), (1 << 20) + 9);
    for (const Case &c : cases) {
        const auto d = Emmet::expandCSS(QString::fromUtf8(c.abbr));
        if (!c.declaration) {
            EXPECT_FALSE(d) << c.abbr << " -> " << (d ? d->toStdString() : "");
            continue;
        }
        ASSERT_TRUE(d) << c.abbr;
        EXPECT_EQ(d->toStdString(), c.declaration) << c.abbr;
    }
}
