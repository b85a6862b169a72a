// Find in files over a large file that is not open: the file's bytes decoded and searched a run
// of lines at a time must give the matches (lines, columns, texts shown) of its whole decoded
// text, for every query the streamed search accepts, wherever the pieces and runs are cut.
// Input: piece 0 the query, piece 1 the file, piece 2 flags (bit 0 an expression, bit 1 whole
// words, bit 2 case-sensitive), the bytes' piece size (byte 1) and the run's units (byte 2).
#include "fuzz/FuzzTarget.h"

#include "Editor/ByteSource.h"
#include "Editor/TextEncoding.h"
#include "Tools/FindInFiles.h"
#include "Tools/FindInFilesStream.h"
#include "support/PieceBytes.h"

namespace {

QList<LineMatch> withoutIDs(QList<LineMatch> found)
{
    for (LineMatch &m : found)
        m.id = QUuid();
    return found;
}

}

ZUDEZAR_FUZZ_TARGET(streamed_search)
{
    const Fuzz::Input in(data, size);
    const std::uint8_t flags = in.byte(2, 0);
    const SearchQuery query{in.text(0), bool(flags & 4), bool(flags & 2), bool(flags & 1)};
    if (query.query.isEmpty() || !FindInFilesStream::staysInLines(query))
        return 0;
    const std::optional<Regex> regex = query.compile();
    if (!regex)
        return 0;
    const QByteArray file = in.bytes(1);
    const TextCodec::Settings codec;
    const int limit = 50;

    RegexMatcher wholeMatcher(*regex);
    bool wholeTimedOut = false;
    const DecodedText decoded = TextCodec::decode(file, std::nullopt, codec);
    const QList<LineMatch> whole = FindInFiles::search(decoded.text, wholeMatcher, limit, &wholeTimedOut);

    RegexMatcher matcher(*regex);
    TestSupport::PieceBytes source(file, 16 + in.byte(2, 1));
    const FindInFilesStream::Result streamed =
        FindInFilesStream::search(source, codec, matcher, limit, nullptr, 1 + in.byte(2, 2));
    Fuzz::check(streamed.binary == decoded.looksBinary, "a binary file is told as when read whole");
    if (streamed.binary || streamed.timedOut || wholeTimedOut)
        return 0;
    Fuzz::check(withoutIDs(streamed.matches) == withoutIDs(whole), "the runs of lines give the whole text's matches");
    return 0;
}
