// The re-indenter on any text in any language: only indentation and line-end white space may
// change, so the text without white space stays the same, and so does its number of lines.
// Input: the first byte picks the language and the unit; the rest is the text.
#include "fuzz/FuzzTarget.h"

#include "Syntax/Languages.h"
#include "Tools/Reindenter.h"

namespace {
QString withoutSpace(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            out.append(c);
    return out;
}
}

ZUDEZAR_FUZZ_TARGET(reindent)
{
    if (size == 0)
        return 0;
    const std::vector<const Language *> &languages = Languages::all();
    const Language &language = *languages[data[0] % languages.size()];
    const QString unit = data[0] & 0x80 ? QStringLiteral("\t") : QStringLiteral("  ");
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString out = Reindenter::reindent(text, language, unit);
    Fuzz::check(out.count(u'\n') == text.count(u'\n'), "re-indenting keeps the lines");
    Fuzz::check(withoutSpace(out) == withoutSpace(text), "re-indenting changes only white space");
    return 0;
}
