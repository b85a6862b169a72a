#include "Views/Shared/FileIcon.h"

#include <initializer_list>

#include "Syntax/Languages.h"

namespace FileIcon {

namespace {

using Named = ViewStyle::Named;

struct Row {
    std::initializer_list<const char *> extensions;
    const char *symbol;
    Icon::Tint tint;
    Named named;
    QColor fixed;
};

QColor srgb(double r, double g, double b)
{
    return QColor::fromRgbF(float(r), float(g), float(b));
}

// First matching row wins; keys are lower case.
const Row rows[] = {
    {{"php", "phtml"}, "chevron.left.forwardslash.chevron.right", Icon::Tint::fixed, Named::gray, srgb(0.47, 0.48, 0.75)},
    {{"html", "htm", "xhtml", "tpl", "twig", "blade"}, "chevron.left.forwardslash.chevron.right", Icon::Tint::named, Named::orange, {}},
    {{"js", "mjs", "cjs", "jsx"}, "curlybraces", Icon::Tint::fixed, Named::gray, srgb(0.85, 0.72, 0.10)},
    {{"ts", "tsx"}, "curlybraces", Icon::Tint::named, Named::blue, {}},
    {{"css", "scss", "sass", "less"}, "paintbrush", Icon::Tint::fixed, Named::gray, srgb(0.20, 0.50, 0.90)},
    {{"json", "jsonc"}, "curlybraces.square", Icon::Tint::named, Named::green, {}},
    {{"xml", "svg", "plist", "xsd", "xsl"}, "chevron.left.slash.chevron.right", Icon::Tint::named, Named::teal, {}},
    {{"md", "markdown"}, "text.alignleft", Icon::Tint::named, Named::gray, {}},
    {{"py"}, "chevron.left.forwardslash.chevron.right", Icon::Tint::named, Named::blue, {}},
    {{"sql"}, "cylinder", Icon::Tint::named, Named::purple, {}},
    {{"sh", "bash", "zsh", "command"}, "terminal", Icon::Tint::named, Named::green, {}},
    {{"swift"}, "swift", Icon::Tint::named, Named::orange, {}},
    {{"png", "jpg", "jpeg", "gif", "webp", "ico", "bmp", "tiff", "heic"}, "photo", Icon::Tint::named, Named::pink, {}},
    {{"zip", "gz", "tar", "rar", "7z"}, "doc.zipper", Icon::Tint::named, Named::brown, {}},
    {{"pdf"}, "doc.richtext", Icon::Tint::named, Named::red, {}},
    {{"yml", "yaml", "ini", "conf", "env", "toml", "htaccess", "cfg"}, "gearshape", Icon::Tint::secondary, Named::gray, {}},
    {{"log", "txt"}, "doc.text", Icon::Tint::secondary, Named::gray, {}},
};

}

QColor Icon::color(const QPalette &palette) const
{
    switch (tint) {
    case Tint::named: return ViewStyle::named(named, palette);
    case Tint::fixed: return fixed;
    case Tint::secondary: break;
    }
    return ViewStyle::secondary(palette);
}

Icon symbol(const QString &name, bool isDirectory)
{
    if (isDirectory)
        return {QStringLiteral("folder.fill"), Icon::Tint::fixed, Named::gray, srgb(0.36, 0.62, 0.95)};
    const QString extension = Languages::pathExtension(name).toLower();
    if (!extension.isEmpty())
        for (const Row &row : rows)
            for (const char *candidate : row.extensions)
                if (extension == QLatin1String(candidate))
                    return {QString::fromLatin1(row.symbol), row.tint, row.named, row.fixed};
    return {name.startsWith(QLatin1Char('.')) ? QStringLiteral("gearshape") : QStringLiteral("doc"), Icon::Tint::secondary,
            Named::gray, {}};
}

}
