#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "Platform/UserDefaults.h"

TEST(UserDefaults, RegisteredDefaultsAreNeverWritten)
{
    QTemporaryDir dir;
    UserDefaults d(dir.filePath("d.conf"));
    d.registerDefaults({{"a", 5}, {"t", QStringLiteral("x")}});
    EXPECT_EQ(d.integer("a"), 5);
    EXPECT_EQ(d.string("t").value(), "x");
    EXPECT_FALSE(d.hasStoredValue("a"));
    d.sync();
    EXPECT_FALSE(QFile::exists(dir.filePath("d.conf")));
    d.set("a", 7);
    UserDefaults reread(dir.filePath("d.conf"));
    EXPECT_EQ(reread.integer("a"), 7);
}

TEST(UserDefaults, Conversions)
{
    struct Case { QVariant stored; std::optional<QString> text; double real; qint64 integer; bool flag; };
    const Case cases[] = {
        {QStringLiteral("12"), QStringLiteral("12"), 12.0, 12, true},
        {QStringLiteral("2.5"), QStringLiteral("2.5"), 2.5, 2, true},
        {QStringLiteral("abc"), QStringLiteral("abc"), 0.0, 0, false},
        {QStringLiteral("true"), QStringLiteral("true"), 1.0, 1, true},
        {QStringLiteral("YES"), QStringLiteral("YES"), 1.0, 1, true},
        {QStringLiteral("0"), QStringLiteral("0"), 0.0, 0, false},
        {QStringLiteral(""), QStringLiteral(""), 0.0, 0, false},
        {QVariant(3.75), QStringLiteral("3.75"), 3.75, 3, true},
        {QVariant(true), std::nullopt, 1.0, 1, true},
        {QVariant(QStringList{"a", "b"}), std::nullopt, 0.0, 0, false},
        {QVariant(), std::nullopt, 0.0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        EXPECT_EQ(UserDefaults::toText(c.stored), c.text);
        EXPECT_DOUBLE_EQ(UserDefaults::toDouble(c.stored), c.real);
        EXPECT_EQ(UserDefaults::toInteger(c.stored), c.integer);
        EXPECT_EQ(UserDefaults::toBool(c.stored), c.flag);
    }
}

TEST(UserDefaults, ValuesSurviveTheFileRoundTrip)
{
    QTemporaryDir dir;
    {
        UserDefaults d(dir.filePath("d.conf"));
        d.set("real", 13.5);
        d.set("flag", false);
        d.set("list", QStringList{"/a", "/b c"});
        d.set("one", QStringList{"/only"});
        d.set("text", QStringLiteral("SF Mono"));
    }
    UserDefaults d(dir.filePath("d.conf"));
    EXPECT_DOUBLE_EQ(d.doubleValue("real"), 13.5);
    EXPECT_FALSE(d.boolValue("flag"));
    EXPECT_EQ(d.stringList("list"), (QStringList{"/a", "/b c"}));
    EXPECT_EQ(d.stringList("one"), (QStringList{"/only"}));
    EXPECT_EQ(d.string("text").value(), "SF Mono");
    d.remove("text");
    EXPECT_FALSE(d.string("text").has_value());
}
