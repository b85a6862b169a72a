// Opening a file's bytes in every supported encoding, and its guess: decoding, then encoding
// the text back as saving does. The fast routines (vectorised UTF-8, single-byte tables) must
// give what ICU gives, in both directions; the guess takes UTF-8 exactly when ICU reads the
// bytes whole as UTF-8; the file read a piece at a time, in blocks and pieces of a few bytes
// (ReadSizes), must decode as it does whole, and handed on in slices it joins into that same
// text; converted (a backup read) in pieces, as whole.
// Input: the first byte picks the encoding (past the list: the guess); the rest is the file.
#include "fuzz/FuzzTarget.h"

#include "Editor/ByteSource.h"
#include "Editor/ReadSizes.h"
#include "Editor/TextEncoding.h"
#include "support/PieceBytes.h"

namespace {

// The slices joined, what a given-up attempt gave dropped.
class Joined : public TextSlices
{
public:
    // `longLine`: the units of a line that runs on handed out at a time.
    explicit Joined(qsizetype longLine) : longLine_(longLine) {}
    void restart() override { text.clear(); }
    void take(QStringView slice) override
    {
        // (A slice of a long line may stop a unit short, before half a surrogate pair.)
        Fuzz::check(!lineOpen_ || slice.isEmpty() || openUnits_ + 1 >= longLine_,
                    "only the last slice and those of a long line run past a line feed");
        lineOpen_ = !slice.endsWith(u'\n');
        openUnits_ = slice.size();
        text += slice;
    }
    QString text;

private:
    qsizetype longLine_;
    bool lineOpen_ = false;
    qsizetype openUnits_ = 0;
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
    const bool marked = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    // (Bytes with a NUL may be taken for UTF-16 first.)
    if (!forced && !marked && !TextCodec::looksBinary(bytes))
        Fuzz::check((decoded.encoding == TextEncodingOption::utf8()) == TextCodec::convert(bytes, "UTF-8", false).has_value(),
                    "the guess takes UTF-8 exactly when the bytes are UTF-8");
    // Blocks of 1 to 6 bytes, pieces of 1 to 22 (UTF-8 takes blocks of at least 4).
    const qsizetype longLine = 1 + qsizetype(size % 5);
    const ReadSizesForTesting tiny({1 + qsizetype(size % 6), 1 + qint64(size % 22), 1 + qint64(size % 22), longLine});
    TestSupport::PieceBytes pieces(bytes.toByteArray(), 1 + qsizetype(size % 23));
    const DecodedText piecewise = decodeSource(pieces, forced, TextCodec::Settings());
    Fuzz::check(piecewise.text == decoded.text && piecewise.encoding == decoded.encoding &&
                    piecewise.lineEnding == decoded.lineEnding && piecewise.looksBinary == decoded.looksBinary,
                "a file read in pieces decodes as it does whole");
    TestSupport::PieceBytes slicedPieces(bytes.toByteArray(), 1 + qsizetype(size % 37));
    Joined joined(longLine);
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
    TestSupport::PieceBytes convertedPieces(bytes.toByteArray(), 1 + qsizetype(size % 29));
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
