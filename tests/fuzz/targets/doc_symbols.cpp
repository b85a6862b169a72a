// A document's symbols (the function list) in any language: every symbol in order, inside the
// text, on the line that holds it.
// Input: the first byte picks the language; the rest is the text.
#include "fuzz/FuzzTarget.h"

#include "Editor/EditorDocument.h"
#include "Syntax/Languages.h"
#include "Syntax/LineIndex.h"

ZUDEZAR_FUZZ_TARGET(doc_symbols)
{
    if (size == 0)
        return 0;
    const std::vector<const Language *> &languages = Languages::all();
    const Language &language = *languages[data[0] % languages.size()];
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    LineIndex lines;
    lines.rebuild(QStringView(text));
    qint64 last = -1;
    for (const DocSymbol &symbol : DocSymbol::extract(text, language, lines)) {
        Fuzz::check(symbol.location > last && symbol.location <= text.size(), "symbols in order inside the text");
        Fuzz::check(symbol.line == lines.line(symbol.location), "a symbol's line holds it");
        last = symbol.location;
    }
    return 0;
}
