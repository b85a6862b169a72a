/*
 * Checks how a name and a folder flag turn into an icon's symbol and colour. The first test
 * compares both against a table, resolving every colour with the same palette. The second asks
 * SymbolImage for a resource path for each chosen symbol, so a symbol without a bundled image
 * fails there even if the table accepts it.
 */
#include <gtest/gtest.h>

#include "Views/FileIcon.h"
#include "Views/SymbolImage.h"

TEST(FileIcon, ExtensionsChooseSymbolAndColour)
{
    const QPalette palette;
    using ViewStyle::Named;
    struct Case {
        const char *name;
        bool folder;
        const char *symbol;
        QColor color;
    };
    // Beyond plain extensions, the rows cover upper case, a leading directory, two extensions, a
    // leading dot and no extension.
    const Case cases[] = {
        {"src", true, "folder.fill", QColor::fromRgbF(0.36f, 0.62f, 0.95f)},
        {"INDEX.HTML", false, "chevron.left.forwardslash.chevron.right", ViewStyle::named(Named::orange, palette)},
        {"app.php", false, "chevron.left.forwardslash.chevron.right", QColor::fromRgbF(0.47f, 0.48f, 0.75f)},
        {"main.ts", false, "curlybraces", ViewStyle::named(Named::blue, palette)},
        {"dir/data.json", false, "curlybraces.square", ViewStyle::named(Named::green, palette)},
        {"backup.tar.gz", false, "doc.zipper", ViewStyle::named(Named::brown, palette)},
        {"notes.txt", false, "doc.text", ViewStyle::secondary(palette)},
        {".gitignore", false, "gearshape", ViewStyle::secondary(palette)},
        {"Makefile", false, "doc", ViewStyle::secondary(palette)},
    };
    for (const Case &c : cases) {
        const FileIcon::Icon icon = FileIcon::symbol(QString::fromUtf8(c.name), c.folder);
        EXPECT_EQ(icon.symbol, QString::fromUtf8(c.symbol)) << c.name;
        EXPECT_EQ(icon.color(palette), c.color) << c.name;
    }
}

TEST(FileIcon, EverySymbolIsInTheBundledSet)
{
    // "a" and ".a" reach the names without an ordinary extension; the folder needs its own check
    // because this loop passes false.
    for (const char *name : {"a.php", "a.html", "a.js", "a.ts", "a.css", "a.json", "a.xml", "a.md", "a.py", "a.sql", "a.sh",
                             "a.swift", "a.png", "a.zip", "a.pdf", "a.yml", "a.txt", "a", ".a"})
        EXPECT_FALSE(SymbolImage::resourcePath(FileIcon::symbol(QString::fromUtf8(name), false).symbol).isEmpty()) << name;
    EXPECT_FALSE(SymbolImage::resourcePath(FileIcon::symbol("x", true).symbol).isEmpty());
}
