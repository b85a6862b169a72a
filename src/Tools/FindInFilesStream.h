#pragma once
// Searching a file's text as it is decoded, a run of whole lines at a time, so that a large file
// that is not open is never held whole: neither its bytes nor its text, only a piece of each and
// the lines shown for its matches. It serves queries none of whose matches can hold a line feed
// (`staysInLines`); for them every run of lines reads, at its edges, as the whole text does
// ("^", "$", word boundaries and the whole-word test see a line feed or the text's edge, which
// they treat alike), so the matches, lines, columns and texts shown are those of
// FindInFiles::search over the whole decoded text.
#include <QList>

#include <atomic>

#include "Editor/TextEncoding.h"
#include "Platform/Regex.h"
#include "Tools/FindInFiles.h"

class ByteSource;

namespace FindInFilesStream {

// Whether no match of the query can hold a line feed: a literal without line breaks, or an
// expression made only of parts known never to match one. Anything unsure (a class with an
// escape it does not know, look-around, flags, "\A" and "\z", which a run of lines would read
// differently) answers false, and the file is searched whole.
bool staysInLines(const SearchQuery &query);

// Units searched at once: whole lines adding up to about this many (a longer line whole).
inline constexpr qsizetype windowUnits = qsizetype(1) << 20;

struct Result {
    QList<LineMatch> matches;
    bool timedOut = false; // as FindInFiles::search tells it
    bool binary = false;   // the editor would open the bytes as binary (TextCodec::decodeText): no matches
    FindInFiles::Beyond beyond; // the matches past the limit, counted
};

// The matches, at most `limit`, of the text TextCodec::decode would make of the source's bytes
// (no encoding forced), for a matcher of a query that stays in lines, and the count of the rest.
// A set `cancelled` ends the search early with what it found.
Result search(ByteSource &source, const TextCodec::Settings &codec, RegexMatcher &matcher, int limit,
              const std::atomic<bool> *cancelled = nullptr, qsizetype window = windowUnits);

}
