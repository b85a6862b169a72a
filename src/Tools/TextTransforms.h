#pragma once
// The text tools: pure functions from a text to a new text (or a list, an optional text or a
// statistics record). Commands pick the text (the selection, its lines or the whole document)
// and put the result back as one edit; saving trims trailing spaces through trimTrailing.
//
// Conventions every function keeps:
// - A character is a user-perceived character (a grapheme cluster): é written as e and a
//   combining accent counts once in lengths, columns and statistics.
// - The line functions cut the text at every line feed; a final line feed is set apart first
//   and put back after, so it is never sorted, numbered or dropped as an empty line.
// - Case mappings are the full, locale-independent ones (ß upper-cases to SS).
// - Text becomes bytes as UTF-8 (a lone surrogate as U+FFFD); bytes become text as UTF-8 when
//   they are valid UTF-8, else as Latin-1.
// - Nothing is re-measured per line or per match: every function is linear, or n log n for the
//   sorts, whose keys are computed once per line, read from the line in place, or made eight
//   bytes at a time for the lines that share the bytes before.
// - Run as stoppable work (WorkStop), the line functions end soon after the stop and return a
//   null string.
//
// Thread-safe: no shared state (the case-insensitive sort and the slug read the default locale).
#include <QCryptographicHash>
#include <QString>
#include <QStringList>

#include <optional>

#include "Text/TextRange.h"
#include "Text/TextSnapshot.h"

class QRandomGenerator;

namespace TextTransforms {

// ---- Lines (TextTransformsLines.cpp, TextTransformsSort.cpp)

struct Lines {
    QStringList lines;            // the pieces between line feeds; one empty piece for ""
    bool trailingNewline = false; // the text ended with a line feed (its empty piece is not listed)
    friend bool operator==(const Lines &, const Lines &) = default;
};
Lines lines(const QString &text);

// Stable sorts. Plain (no flag): by code point of the canonical decompositions, with runs of
// ASCII digits compared by value (file9 before file10, B before a). caseInsensitive: the
// collation of the default locale ignoring case but not accents. numeric: by the leading
// decimal number of each trimmed line (an optional minus, ASCII digits, at most one point);
// lines without one sink to the end in their order. descending reverses the sorted list.
QString sortLines(const QString &text, bool descending = false, bool caseInsensitive = false, bool numeric = false);
// The same over `range` of `text`, read where its pieces lie (an edited text is not copied flat
// first); `text` must live until it returns.
QString sortLines(const TextSnapshot &text, TextRange range, bool descending = false, bool caseInsensitive = false,
                  bool numeric = false);
// Shortest first, by characters.
QString sortByLength(const QString &text);
QString reverseLines(const QString &text);
// A uniformly random order; `random` defaults to the system generator.
QString shuffleLines(const QString &text, QRandomGenerator *random = nullptr);
// Equality of lines is canonical equivalence (é precomposed equals e and a combining accent).
QString uniqueLines(const QString &text);                 // the first occurrence of each line
QString removeConsecutiveDuplicates(const QString &text); // a line equal to the one kept before it goes
// Drops lines that hold nothing but spaces, tabs and other space separators.
QString removeEmptyLines(const QString &text);
QString trimLeading(const QString &text);  // spaces and tabs at the start of every line
QString trimTrailing(const QString &text); // spaces and tabs at the end of every line
QString trimBoth(const QString &text);     // spaces, tabs and other space separators at both ends
// "k. " before line k, numbers padded on the left with spaces to the width of the last.
QString numberLines(const QString &text);
// The line tools above over `range` of a snapshot, read where its pieces lie (an edited text is
// not copied flat first); `text` must live until they return.
namespace Pieces {
QString sortByLength(const TextSnapshot &text, TextRange range);
QString reverseLines(const TextSnapshot &text, TextRange range);
QString shuffleLines(const TextSnapshot &text, TextRange range, QRandomGenerator *random = nullptr);
QString uniqueLines(const TextSnapshot &text, TextRange range);
QString removeConsecutiveDuplicates(const TextSnapshot &text, TextRange range);
QString removeEmptyLines(const TextSnapshot &text, TextRange range);
QString trimLeading(const TextSnapshot &text, TextRange range);
QString trimTrailing(const TextSnapshot &text, TextRange range);
QString trimBoth(const TextSnapshot &text, TextRange range);
QString numberLines(const TextSnapshot &text, TextRange range);
}
// Every tab becomes the spaces to the next multiple of `width` (below 1 counts as 1).
QString tabsToSpaces(const QString &text, int width);
// Each line's leading spaces and tabs become tabs and then the spaces left over.
QString leadingSpacesToTabs(const QString &text, int width);

// ---- Case and identifiers (TextTransformsCase.cpp)

QString upper(const QString &text);
QString lower(const QString &text);
// The first character of every word (Unicode default word boundaries) in title case, every
// other character in lower case.
QString title(const QString &text);
// Lower case, then the first letter of the text and the first after ".", "!", "?" or a line
// feed in upper case.
QString sentence(const QString &text);
// A character that is its own upper case goes to lower case; every other to upper case.
QString invert(const QString &text);
// The words of an identifier: letters and numbers, split at every other character and before
// an upper-case letter that follows a lower-case letter or a number (getURLValue: get, URLValue).
QStringList words(const QString &text);
QString camel(const QString &text); // no words: the text unchanged
QString pascal(const QString &text);
QString snake(const QString &text);
QString kebab(const QString &text);
QString constantCase(const QString &text);
// Accents dropped, lower case, runs of anything but a-z and 0-9 as one "-", none at the ends.
QString slug(const QString &text);
// Canonical decomposition without its non-spacing marks, recomposed; case kept.
QString stripDiacritics(const QString &text);
// Every "<...>" with at least one character inside deleted, across lines.
QString stripTags(const QString &text);

// ---- Encodings (TextTransformsEncoding.cpp)

QString base64Encode(const QString &text); // one line, standard alphabet, padded
// URL-safe characters and missing padding accepted, white space at the ends ignored,
// characters outside the alphabet skipped; none when the rest does not decode.
std::optional<QString> base64Decode(const QString &text);
// Letters, marks, numbers of any script and "-._~" stay; the rest becomes %XX of its UTF-8
// bytes. A text with a lone surrogate is returned unchanged.
QString urlEncode(const QString &text);
// "+" as a space, then %XX; a text that is not percent-encoded UTF-8 is returned unchanged.
QString urlDecode(const QString &text);
QString htmlEncode(const QString &text); // & < > " ' as entities
// 27 named entities, then decimal and "&#x" references to Unicode scalar values, then "&amp;"
// (one level only). A text without "&" comes back as it is.
QString htmlDecode(const QString &text);
QString escapeString(const QString &text);   // \ " line feed, tab, carriage return
QString unescapeString(const QString &text); // \n \t \r \0, any other escaped character as itself
QString toHex(const QString &text);          // "C3 A9": the UTF-8 bytes, upper case, space-separated
// Hexadecimal digits read in pairs, everything else skipped; none for an odd count or a
// full-width digit.
std::optional<QString> fromHex(const QString &text);
QString rot13(const QString &text);

// The case, identifier, accent, tag and encoding transforms above over `range` of a snapshot,
// read where its pieces lie, a part at a time (an edited text is not copied flat first): each
// gives what it gives on the flat copy. `text` must live until they return; stopped, they
// return a null string (an empty text). Those that return a text make a long result (as long as
// the texts the undo history writes to files) in an unnamed file as the parts come, mapped back,
// so that it never sits in memory beside the text it is made from (in memory when the disk
// will not have it).
namespace Pieces {
TextSnapshot upper(const TextSnapshot &text, TextRange range);
TextSnapshot lower(const TextSnapshot &text, TextRange range);
TextSnapshot title(const TextSnapshot &text, TextRange range);
TextSnapshot sentence(const TextSnapshot &text, TextRange range);
TextSnapshot invert(const TextSnapshot &text, TextRange range);
QString camel(const TextSnapshot &text, TextRange range);
QString pascal(const TextSnapshot &text, TextRange range);
QString snake(const TextSnapshot &text, TextRange range);
QString kebab(const TextSnapshot &text, TextRange range);
QString constantCase(const TextSnapshot &text, TextRange range);
QString slug(const TextSnapshot &text, TextRange range);
TextSnapshot stripDiacritics(const TextSnapshot &text, TextRange range);
QString stripTags(const TextSnapshot &text, TextRange range);
TextSnapshot tabsToSpaces(const TextSnapshot &text, TextRange range, int width);
TextSnapshot leadingSpacesToTabs(const TextSnapshot &text, TextRange range, int width);
TextSnapshot base64Encode(const TextSnapshot &text, TextRange range);
std::optional<QString> base64Decode(const TextSnapshot &text, TextRange range);
TextSnapshot urlEncode(const TextSnapshot &text, TextRange range);
QString urlDecode(const TextSnapshot &text, TextRange range);
TextSnapshot htmlEncode(const TextSnapshot &text, TextRange range);
TextSnapshot htmlDecode(const TextSnapshot &text, TextRange range);
TextSnapshot escapeString(const TextSnapshot &text, TextRange range);
TextSnapshot unescapeString(const TextSnapshot &text, TextRange range);
TextSnapshot toHex(const TextSnapshot &text, TextRange range);
std::optional<QString> fromHex(const TextSnapshot &text, TextRange range);
TextSnapshot rot13(const TextSnapshot &text, TextRange range);
}

// ---- Digests and statistics (TextTransformsDigest.cpp)

// Lower-case hexadecimal digests of the UTF-8 bytes.
QString md5(const QString &text);
QString sha1(const QString &text);
QString sha256(const QString &text);
QString sha512(const QString &text);
// The same digest of `range` of `text` (clamped), with no flat copy of it: read a slice at a
// time, each slice encoded on its own (cut before a surrogate pair, never inside one). Run as
// stoppable work, it ends early once stopped and returns a null string.
QString digest(const TextSnapshot &text, TextRange range, QCryptographicHash::Algorithm algorithm);

struct Stats {
    qint64 characters = 0;
    qint64 charactersWithoutSpaces = 0; // line breaks count as white space
    qint64 words = 0;                   // runs of letters, numbers, "_" and "'"
    qint64 lines = 0;                   // pieces between line feeds; 1 for ""
    qint64 utf8Bytes = 0;
    qint64 paragraphs = 0; // pieces between "\n\n" that hold more than white space
    friend bool operator==(const Stats &, const Stats &) = default;
};
Stats stats(const QString &text);
// The same of `range` of `text` (clamped), read in parts cut after line feeds, with no flat copy
// of more than a part (a line longer than a part is read whole). Run as stoppable work, it ends
// early once stopped with figures nobody should use.
Stats stats(const TextSnapshot &text, TextRange range);

}
