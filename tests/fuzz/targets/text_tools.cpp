// The text tools of the Text menu over a text in pieces, read a part at a time, as they run on an
// edited document: each must give what it gives on the flat copy of the same range, wherever
// the pieces and the parts are cut (decoders of Base64, "%XX", references and escapes included).
// Input: piece 0 the controls (byte 0: the part size, 1 to 64 units, and in its top bit whether
// piece 1 is UTF-16 units, lone surrogates allowed, rather than UTF-8; the bytes after it, the
// pieces' sizes in turn), piece 1 the text.
#include "fuzz/FuzzTarget.h"

#include <vector>

#include "Tools/TextTransformsSupport.h"
#include "support/TextPieces.h"
#include "support/TextTools.h"

ZUDEZAR_FUZZ_TARGET(text_tools)
{
    const Fuzz::Input in(data, size);
    const QByteArray controls = in.bytes(0);
    const std::uint8_t first = in.byte(0, 0);
    const QByteArray bytes = in.bytes(1).left(4096);
    const QString text = first & 0x80 ? QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2)
                                      : QString::fromUtf8(bytes);
    std::vector<int> sizes;
    for (qsizetype k = 1; k < controls.size(); ++k)
        sizes.push_back(1 + std::uint8_t(controls[k]) % 64);
    if (sizes.empty())
        sizes.push_back(int(text.size()) + 1);
    const TextSnapshot pieces = TestSupport::inPieces(text, sizes);
    const qsizetype saved = TextTransforms::Support::partUnits();
    TextTransforms::Support::setPartUnits(1 + (first & 0x3F));
    const TextRange range(0, text.size());
    for (const TestSupport::Tool &tool : TestSupport::textTools())
        Fuzz::check(tool.inPieces(pieces, range) == tool.flat(text), tool.name);
    TextTransforms::Support::setPartUnits(saved);
    return 0;
}
