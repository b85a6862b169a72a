// Opening a file's bytes in every supported encoding, and its guess: decoding, then encoding
// the text back as saving does. The fast routines (vectorised UTF-8, single-byte tables) must
// give what ICU gives, in both directions; the file read a piece at a time must decode as it
// does whole, and handed on in slices it joins into that same text; converted (a backup read)
// in pieces, as whole.
// Input: the first byte picks the encoding (past the list: the guess); the rest is the file.
#include "fuzz/FuzzTarget.h"

#include "Editor/ByteSource.h"

#include "Editor/TextEncoding.h"
#include "support/PieceBytes.h"

namespace {

// The slices joined, what a given-up attempt gave dropped.
class Joined : public TextSlices
{
public:
    void restart() override { text.clear(); }
    void take(QStringView slice) override
    {
        Fuzz::check(!lineOpen_ || slice.isEmpty(), "only the last slice runs past a line feed");
        lineOpen_ = !slice.endsWith(u'\n');
        text += slice;
    }
    QString text;

private:
    bool lineOpen_ = false;
};

}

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
    TestSupport::PieceBytes pieces(bytes.toByteArray(), 16 + qsizetype(size % 23));
    const DecodedText piecewise = decodeSource(pieces, forced, TextCodec::Settings());
    Fuzz::check(piecewise.text == decoded.text && piecewise.encoding == decoded.encoding &&
                    piecewise.lineEnding == decoded.lineEnding && piecewise.looksBinary == decoded.looksBinary,
                "a file read in pieces decodes as it does whole");
    TestSupport::PieceBytes slicedPieces(bytes.toByteArray(), 16 + qsizetype(size % 37));
    Joined joined;
    const DecodedText sliced = decodeSourceInSlices(slicedPieces, forced, TextCodec::Settings(), joined);
    Fuzz::check(joined.text == decoded.text && sliced.encoding == decoded.encoding &&
                    sliced.lineEnding == decoded.lineEnding && sliced.looksBinary == decoded.looksBinary,
                "a file decoded in slices joins into the text it decodes to whole");
    (void)TextCodec::detectIndentation(decoded.text, 4);
    (void)LineEndings::detect(decoded.text);

    const TextEncodingOption &option = forced ? *forced : decoded.encoding;
    const std::optional<QString> fast = TextCodec::convert(bytes, option.encoding, true);
    const std::optional<QString> plain = TextCodec::convert(bytes, option.encoding, false);
    Fuzz::check(fast == plain, "the fast decoder gives what ICU gives");
    TestSupport::PieceBytes convertedPieces(bytes.toByteArray(), 16 + qsizetype(size % 29));
    Fuzz::check(convertSource(convertedPieces, option.encoding) == fast, "bytes converted in pieces convert as they do whole");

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
