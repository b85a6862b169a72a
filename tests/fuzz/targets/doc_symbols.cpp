// A document's symbols (the function list) in any language: every symbol in order, inside the
// text, on the line that holds it, the same read alone as in order, and the same list when the
// text lies in small pieces.
// Input: the first byte picks the language and the pieces' size; the rest is the text.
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
    const qsizetype pieceSize = 1 + data[0] / languages.size();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    LineIndex lines;
    lines.rebuild(QStringView(text));
    qint64 last = -1;
    size_t index = 0;
    const DocSymbols symbols = DocSymbol::extract(text, language);
    for (const DocSymbol &symbol : symbols) {
        Fuzz::check(symbol.location > last && symbol.location <= text.size(), "symbols in order inside the text");
        Fuzz::check(symbol.line == lines.line(symbol.location), "a symbol's line holds it");
        Fuzz::check(symbols[index++] == symbol, "an entry read alone is the one read in order");
        last = symbol.location;
    }
    TextSnapshot pieces;
    for (qsizetype at = 0; at < text.size(); at += pieceSize)
        pieces = pieces.replaced(TextRange(pieces.length(), 0), TextSnapshot(text.mid(at, pieceSize)));
    Fuzz::check(DocSymbol::extract(pieces, language) == symbols, "a text in pieces gives the same list");
    return 0;
}
