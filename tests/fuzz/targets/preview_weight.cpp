// The preview's weighing of a page of markup, over any text: every byte is weighed once, as
// markup or carried, whatever the pieces the text comes in, and a page never weighs more than
// its size nor less than its markup.
// Input: byte 0 is the size of the pieces (0: one piece); the rest is UTF-16 units (lone
// surrogates allowed).
#include "fuzz/FuzzTarget.h"

#include "Tools/PreviewPageWeight.h"

ZUDEZAR_FUZZ_TARGET(preview_weight)
{
    if (size == 0)
        return 0;
    const qsizetype piece = data[0];
    const QString text(reinterpret_cast<const QChar *>(data + 1), qsizetype((size - 1) / 2));
    const PreviewPageWeight whole = PreviewPageWeight::of(QStringView(text));
    qint64 bytes = 0;
    for (const QChar c : text)
        bytes += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 || c.isSurrogate() ? 2 : 3;
    Fuzz::check(whole.markup() + whole.carried() == bytes, "every byte weighed once");
    Fuzz::check(whole.weight() <= bytes && whole.weight() >= whole.markup(), "between the markup and the size");
    if (piece > 0) {
        PreviewPageWeight pieces;
        for (qsizetype at = 0; at < text.size(); at += piece)
            pieces.add(QStringView(text).mid(at, piece));
        Fuzz::check(pieces.markup() == whole.markup() && pieces.carried() == whole.carried(),
                    "the same in pieces as whole");
    }
    return 0;
}
