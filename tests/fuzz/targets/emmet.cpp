// Emmet and CSS abbreviations as typing Tab runs them: the abbreviation found before the caret,
// then expanded in markup (HTML and XML forms) or as a declaration.
// Input: the line before the caret; its first byte's low bit picks XML, the next its indent.
#include "fuzz/FuzzTarget.h"

#include "Editor/Emmet.h"

ZUDEZAR_FUZZ_TARGET(emmet)
{
    if (size == 0)
        return 0;
    const bool xml = data[0] & 1;
    const QString indent = data[0] & 2 ? QStringLiteral("\t") : QStringLiteral("  ");
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (const auto found = Emmet::abbreviation(line)) {
        Fuzz::check(found->offset >= 0 && found->offset + found->abbreviation.size() <= line.size(), "abbreviation inside the line");
        const Emmet::Expansion expansion = Emmet::expand(found->abbreviation, indent, QStringLiteral("    "), xml);
        if (expansion.expanded()) {
            Fuzz::check(expansion.text.size() <= Emmet::maxCharacters + Emmet::caretMarker.size(), "expansion within its bound");
            Fuzz::check(expansion.text.count(Emmet::caretMarker) <= 1, "one caret at most");
        }
    }
    // Any text reaches the expansion too (the command on a selection).
    (void)Emmet::expand(line, indent, QStringLiteral("\t"), xml);
    if (const auto found = Emmet::cssAbbreviation(line))
        (void)Emmet::expandCSS(found->abbreviation);
    (void)Emmet::expandCSS(line);
    return 0;
}
