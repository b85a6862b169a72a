// Opening a file's bytes in every supported encoding, and its guess: decoding, then encoding
// the text back as saving does. The fast routines (vectorised UTF-8, single-byte tables) must
// give what ICU gives, in both directions.
// Input: the first byte picks the encoding (past the list: the guess); the rest is the file.
#include "fuzz/FuzzTarget.h"

#include "Editor/TextEncoding.h"

ZUDEZAR_FUZZ_TARGET(encodings)
{
    if (size == 0)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QList<TextEncodingOption> options = TextEncodingOption::all();
    options << TextEncodingOption::utf16LENoBOM() << TextEncodingOption::utf16BENoBOM();
    const qsizetype pick = data[0] % (options.size() + 1);
    const std::optional<TextEncodingOption> forced = pick < options.size() ? std::optional(options[pick]) : std::nullopt;

    const DecodedText decoded = TextCodec::decode(bytes, forced, TextCodec::Settings());
    (void)TextCodec::detectIndentation(decoded.text, 4);
    (void)LineEndings::detect(decoded.text);

    const TextEncodingOption &option = forced ? *forced : decoded.encoding;
    const std::optional<QString> fast = TextCodec::convert(bytes, option.encoding, true);
    const std::optional<QString> plain = TextCodec::convert(bytes, option.encoding, false);
    Fuzz::check(fast == plain, "the fast decoder gives what ICU gives");

    for (bool lossy : {false, true}) {
        std::optional<QByteArray> quick, slow;
        try {
            quick = TextCodec::encode(decoded.text, decoded.encoding, decoded.lineEnding, lossy, true, true);
        } catch (const TextCodec::EncodeError &) {
        }
        try {
            slow = TextCodec::encode(decoded.text, decoded.encoding, decoded.lineEnding, lossy, true, false);
        } catch (const TextCodec::EncodeError &) {
        }
        Fuzz::check(quick == slow, "the fast encoder gives what ICU gives");
    }
    return 0;
}
