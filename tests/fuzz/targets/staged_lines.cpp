// A file's staged version as git hands it over, read in pieces of any size into the keys the
// change marks compare with. The first byte picks the encoding and the limit, the second the
// size of the pieces; the rest is the file.
#include "fuzz/FuzzTarget.h"

#include "Editor/TextEncoding.h"
#include "Git/StagedLines.h"

ZUDEZAR_FUZZ_TARGET(staged_lines)
{
    if (size < 2)
        return 0;
    const char *const encodings[] = {"utf-8", "windows-1252", "utf-16le", "utf-16be", "shift_jis", "utf-32le"};
    const TextEncodingOption encoding = TextEncodingOption::byID(QString::fromLatin1(encodings[data[0] % 6]));
    const qsizetype limit = (data[0] & 0x80) ? 3 : 1000;
    const qsizetype piece = data[1] % 17 + 1;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    StagedLinesReader whole(encoding, TextCodec::Settings(), limit);
    whole.add(bytes);
    const StagedLines once = whole.finish();
    StagedLinesReader pieces(encoding, TextCodec::Settings(), limit);
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        pieces.add(bytes.sliced(at, std::min(piece, bytes.size() - at)));
    const StagedLines split = pieces.finish();
    Fuzz::check(once.overLimit == split.overLimit && once.keys == split.keys, "the pieces do not change the keys");
    Fuzz::check(!once.overLimit || once.keys.empty(), "a text past the limit keeps no keys");
    Fuzz::check(once.overLimit || qsizetype(once.keys.size()) <= limit, "no more keys than the limit");
    return 0;
}
