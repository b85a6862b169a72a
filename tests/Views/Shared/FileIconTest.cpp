#include <gtest/gtest.h>

#include "Views/Shared/FileIcon.h"
#include "Views/Shared/SymbolImage.h"

namespace {

TEST(FileIcon, ExtensionsChooseSymbolAndColour)
{
    const QPalette palette;
    using ViewStyle::Named;
    const QString markup = QStringLiteral("chevron.left.forwardslash.chevron.right");
    const QColor php = QColor::fromRgbF(0.47f, 0.48f, 0.75f);
    const QColor secondary = ViewStyle::secondary(palette);
    struct Case {
        const char *name;
        bool folder;
        QString symbol;
        QColor color;
    };
    const Case cases[] = {
        {"src", true, "folder.fill", QColor::fromRgbF(0.36f, 0.62f, 0.95f)},
        {"site.php", true, "folder.fill", QColor::fromRgbF(0.36f, 0.62f, 0.95f)}, // a folder's name is not looked at
        {"INDEX.HTML", false, markup, ViewStyle::named(Named::orange, palette)},
        {"index.html", false, markup, ViewStyle::named(Named::orange, palette)},
        {"app.php", false, markup, php},
        {"page.blade", false, markup, ViewStyle::named(Named::orange, palette)},
        {"page.blade.php", false, markup, php}, // only the last extension counts
        {"script.PY", false, markup, ViewStyle::named(Named::blue, palette)},
        {"app.js", false, "curlybraces", QColor::fromRgbF(0.85f, 0.72f, 0.10f)},
        {"main.ts", false, "curlybraces", ViewStyle::named(Named::blue, palette)},
        {"site.scss", false, "paintbrush", QColor::fromRgbF(0.20f, 0.50f, 0.90f)},
        {"dir/data.json", false, "curlybraces.square", ViewStyle::named(Named::green, palette)},
        {"feed.xml", false, "chevron.left.slash.chevron.right", ViewStyle::named(Named::teal, palette)},
        {"README.MD", false, "text.alignleft", ViewStyle::named(Named::gray, palette)},
        {"notes.markdown", false, "text.alignleft", ViewStyle::named(Named::gray, palette)},
        {"schema.sql", false, "cylinder", ViewStyle::named(Named::purple, palette)},
        {"run.sh", false, "terminal", ViewStyle::named(Named::green, palette)},
        {"App.swift", false, "swift", ViewStyle::named(Named::orange, palette)},
        {"logo.PNG", false, "photo", ViewStyle::named(Named::pink, palette)},
        {"Archive.TAR.GZ", false, "doc.zipper", ViewStyle::named(Named::brown, palette)},
        {"manual.pdf", false, "doc.richtext", ViewStyle::named(Named::red, palette)},
        {"config.yml", false, "gearshape", secondary},
        {"notes.txt", false, "doc.text", secondary},
        {".gitignore", false, "gearshape", secondary},
        {".htaccess", false, "gearshape", secondary},
        {"Makefile", false, "doc", secondary},
        {"Sin título 3", false, "doc", secondary},
        {"name.", false, "doc", secondary}, // empty extension
        {"photo.png.bak", false, "doc", secondary},
    };
    for (const Case &c : cases) {
        const FileIcon::Icon icon = FileIcon::symbol(QString::fromUtf8(c.name), c.folder);
        EXPECT_EQ(icon.symbol, c.symbol) << c.name;
        EXPECT_EQ(icon.color(palette), c.color) << c.name;
    }
}

TEST(FileIcon, EverySymbolIsInTheBundledSet)
{
    for (const char *name : {"a.php", "a.html", "a.js", "a.ts", "a.css", "a.json", "a.xml", "a.md", "a.py", "a.sql", "a.sh",
                             "a.swift", "a.png", "a.zip", "a.pdf", "a.yml", "a.txt", "a", ".a"})
        EXPECT_FALSE(SymbolImage::resourcePath(FileIcon::symbol(QString::fromUtf8(name), false).symbol).isEmpty()) << name;
    EXPECT_FALSE(SymbolImage::resourcePath(FileIcon::symbol("x", true).symbol).isEmpty());
}

}
