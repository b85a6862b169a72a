/*
 * Helpers behind a search in files: running it on a shared pool, filtering file names by glob,
 * turning a match into the line shown for it, and replacing and comparing texts. The walk starts
 * on the pool and tests names through NamePattern, whose object keeps matcher state between calls.
 * Both lineMatch overloads only measure the indentation, then leave trimming and cutting to one
 * template, so flat and pieced texts give the same record. Texts in pieces are read chunk by
 * chunk, and a callback returning false ends the reading early.
 */
#include "Tools/FindInFilesSupport.h"

#include <QRandomGenerator>

#include <random>

#include "Platform/PathBytes.h"
#include "Platform/WorkerPool.h"
#include "Text/SnapshotUText.h"
#include "Tools/ReplacedText.h"

namespace FindInFilesSupport {

WorkerPool &searchPool()
{
    // Built on the first call, which the language makes safe from several threads at once; every
    // caller then shares the one pool.
    static WorkerPool pool(QStringLiteral("zudezar.search"));
    return pool;
}

std::optional<TextSnapshot> replaceAll(const TextSnapshot &text, RegexMatcher &matcher, const QString &replacementTemplate,
                                       qint64 *count, RegexMatcher::Status *status, qint64 flatCopyLimit)
{
    if (const std::optional<QStringView> whole = text.contiguous()) {
        matcher.reset(*whole);
        return replacedText(matcher, replacementTemplate, count, status);
    }
    if (text.length() <= flatCopyLimit) {
        // Named so that it outlives the replacement: the matcher reads these units while
        // replacedText runs.
        const QString flat = text.toString();
        matcher.reset(flat);
        return replacedText(matcher, replacementTemplate, count, status);
    }
    // The matcher reads a copy of this UText that holds the pieces itself.
    const SnapshotUText units(text);
    matcher.reset(units.get(), 0);
    return replacedText(matcher, replacementTemplate, count, status);
}

bool sameText(const TextSnapshot &snapshot, QStringView text)
{
    // Equal lengths also keep every slice taken below within `text`.
    if (snapshot.length() != text.size())
        return false;
    qsizetype at = 0;
    bool same = true;
    snapshot.forEachChunk(TextRange(0, snapshot.length()), [&](QStringView chunk) {
        same = chunk == text.sliced(at, chunk.size());
        at += chunk.size();
        return same;
    });
    return same;
}

bool sameText(const TextSnapshot &snapshot, const TextSnapshot &made)
{
    if (snapshot.length() != made.length())
        return false;
    return snapshot.isCopyOf(made) || snapshot.holdsExactly(TextRange(0, snapshot.length()), made);
}

QUuid freshID()
{
    // Each thread seeds its own generator once from the system, so later identifiers need neither
    // a lock nor another system call.
    thread_local std::mt19937_64 generator(QRandomGenerator::system()->generate64());
    const quint64 high = generator(), low = generator();
    // Version 4 (random), variant 1.
    return QUuid(uint(high >> 32), ushort(high >> 16), ushort((high & 0x0fff) | 0x4000), uchar(((low >> 56) & 0x3f) | 0x80),
                 uchar(low >> 48), uchar(low >> 40), uchar(low >> 32), uchar(low >> 24), uchar(low >> 16), uchar(low >> 8),
                 uchar(low));
}

namespace {

inline bool isIndent(QChar c) { return c == u' ' || c == u'\t'; }

// The record of a match on the line [lineStart, lineEnd) whose indentation is `indent` units,
// the units shown read through `units(start, length)`.
template <typename Units>
LineMatch shownLine(qint64 line, qint64 lineStart, qint64 lineEnd, qint64 indent, RegexMatch match, const Units &units)
{
    const qint64 column = match.start - lineStart;
    // Indentation is dropped when the match lies after it.
    qint64 shownStart = lineStart, offset = column;
    // With 4 units of indentation and a match at column 10, the text starts at the fifth unit and
    // the offset is 6. A match starting inside the indentation keeps the whole line, since the
    // offset would otherwise be negative.
    if (indent > 0 && column >= indent) {
        shownStart += indent;
        offset = column - indent;
    }
    const qint64 shownLength = lineEnd - shownStart;
    LineMatch out{freshID(), line, column, match.length, {}, offset};
    if (shownLength <= FindInFiles::maxDisplayUnits) {
        out.text = units(shownStart, shownLength);
        return out;
    }
    // A long line: a window around the match, marked as cut at its start.
    const qint64 from = std::max<qint64>(0, offset - FindInFiles::contextUnits);
    const qint64 windowLength = std::min<qint64>(FindInFiles::maxDisplayUnits, shownLength - from);
    out.text.reserve(windowLength + 1);
    out.text += QChar(0x2026); // …
    out.text += units(shownStart + from, windowLength);
    // The ellipsis takes one unit in front: with offset 500 and `from` 400, the match starts at
    // 101 in the shown text.
    out.textOffset = offset - from + 1;
    return out;
}

}

LineMatch lineMatch(QStringView text, qint64 line, qint64 lineStart, qint64 lineEnd, RegexMatch match)
{
    qint64 indent = 0;
    while (lineStart + indent < lineEnd && isIndent(text.at(lineStart + indent)))
        ++indent;
    return shownLine(line, lineStart, lineEnd, indent, match,
                     [text](qint64 start, qint64 length) { return text.sliced(start, length).toString(); });
}

LineMatch lineMatch(const TextSnapshot &text, qint64 line, qint64 lineStart, qint64 lineEnd, RegexMatch match)
{
    qint64 indent = 0;
    // The count carries over from chunk to chunk, as indentation may span several; the first other
    // character stops it.
    text.forEachChunk(TextRange(lineStart, lineEnd - lineStart), [&indent](QStringView chunk) {
        for (const QChar c : chunk) {
            if (!isIndent(c))
                return false;
            ++indent;
        }
        return true;
    });
    return shownLine(line, lineStart, lineEnd, indent, match,
                     [&text](qint64 start, qint64 length) { return text.text(TextRange(start, length)); });
}

qint64 lineFeedFrom(const TextSnapshot &text, qint64 from)
{
    // `at` is the position in the whole text where the current chunk starts; `found` keeps the
    // text's length if no chunk has a line feed.
    qint64 at = from, found = text.length();
    text.forEachChunkRead(TextRange(from, text.length() - from), [&at, &found](QStringView chunk) {
        if (const qsizetype i = chunk.indexOf(u'\n'); i >= 0) {
            found = at + i;
            return false;
        }
        at += chunk.size();
        return true;
    });
    return found;
}

namespace {

// A printable ASCII name or pattern (no control characters, which the expression treats apart).
bool isPlain(std::string_view text)
{
    // Bytes from 0x80 up fail whether char is signed (negative, below 0x20) or unsigned (above
    // 0x7e).
    for (char c : text)
        if (c < 0x20 || c > 0x7e)
            return false;
    return true;
}

inline char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c; }

// "*" any run, "?" one character, the rest literally, letter case ignored.
bool globMatches(std::string_view glob, std::string_view name)
{
    size_t g = 0, n = 0;
    size_t starGlob = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        // Tested before the literal comparison, or a "*" in the name would use up the glob's star
        // as an ordinary character.
        if (g < glob.size() && glob[g] == '*') {
            starGlob = g++;
            starName = n;
        } else if (g < glob.size() && (glob[g] == '?' || glob[g] == lower(name[n]))) {
            ++g;
            ++n;
        } else if (starGlob != std::string_view::npos) {
            // On a mismatch the latest star takes one more character and matching resumes after
            // it. For "*.cpp" and "a.c.cpp", the try at the first dot fails at the second, and the
            // star grows to "a.c". Only `name` is lowered here, so the glob must come in lower
            // case.
            g = starGlob + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run, so "foo*" accepts "foo".
    while (g < glob.size() && glob[g] == '*')
        ++g;
    return g == glob.size();
}

}

NamePattern::NamePattern(const QString &glob, Regex regex) : matcher_(std::make_unique<RegexMatcher>(regex))
{
    const QByteArray latin = glob.toLatin1();
    // Characters outside Latin-1 are lost in the conversion, so comparing the round trip detects
    // them; isPlain then refuses the rest of Latin-1 beyond ASCII.
    plain_ = QString::fromLatin1(latin) == glob && isPlain(std::string_view(latin.constData(), size_t(latin.size())));
    if (plain_)
        for (char c : latin)
            ascii_ += lower(c);
}

bool NamePattern::matches(std::string_view name)
{
    if (plain_ && isPlain(name))
        return globMatches(ascii_, name);
    // Kept in a member so the text stays alive while the matcher refers to it.
    decoded_ = PathBytes::fromBytes(QByteArrayView(name.data(), qsizetype(name.size())));
    matcher_->reset(decoded_);
    return matcher_->findNext() == RegexMatcher::Status::found;
}

}
