#pragma once
// Small tests and trims over UTF-16 units that the code view's commands share, and walks over
// the lines of a snapshot's range where its pieces lie (a whole text in pieces is not copied
// flat to be rewritten line by line).
#include <QString>
#include <QStringView>

#include <type_traits>

#include "Text/PartsResult.h"
#include "Text/TextRange.h"
#include "Text/TextSnapshot.h"

namespace TextUnits {

inline bool isSpaceOrTab(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Spaces, tabs and the other Unicode space separators.
inline bool isBlank(QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; }

// The length of the run of units at the start of `s` that `test` accepts.
template <typename Test>
qsizetype leadingRun(QStringView s, Test test)
{
    qsizetype n = 0;
    while (n < s.size() && test(s[n]))
        ++n;
    return n;
}

// `s` without the units `test` accepts at either end.
template <typename Test>
QStringView trimmed(QStringView s, Test test)
{
    qsizetype a = 0, b = s.size();
    while (a < b && test(s[a]))
        ++a;
    while (b > a && test(s[b - 1]))
        --b;
    return s.mid(a, b - a);
}

// Calls `visit(line)` for every line of `text`, in order and without its line feed, found as it
// goes rather than listed (a text of millions of lines); a final line feed ends the last line
// rather than starting an empty one. A `visit` that answers false stops the walk, and then so
// does this one, with false.
template <typename Visit>
bool forEachLine(QStringView text, Visit visit)
{
    const QStringView lines = text.first(text.size() - (!text.isEmpty() && text.back() == QLatin1Char('\n') ? 1 : 0));
    for (qsizetype from = 0;;) {
        const qsizetype feed = lines.sliced(from).indexOf(QLatin1Char('\n'));
        const qsizetype to = feed < 0 ? lines.size() : from + feed;
        if constexpr (std::is_same_v<decltype(visit(lines)), bool>) {
            if (!visit(lines.sliced(from, to - from)))
                return false;
        } else {
            visit(lines.sliced(from, to - from));
        }
        if (feed < 0)
            return true;
        from = to + 1;
    }
}

// Every line of `text` rewritten by `rule(line, out)`, which appends the new line to `out`; the
// lines stay apart by line feeds, and a final line feed stays. `extra` units are reserved
// beside the text's own.
template <typename Rule>
QString mapLines(QStringView text, Rule rule, qsizetype extra = 0)
{
    QString out;
    out.reserve(text.size() + extra);
    bool first = true;
    forEachLine(text, [&](QStringView line) {
        if (!first)
            out += QLatin1Char('\n');
        first = false;
        rule(line, out);
    });
    if (!text.isEmpty() && text.back() == QLatin1Char('\n'))
        out += QLatin1Char('\n');
    return out;
}

// forEachLine over the units of `range` (clamped) of `text`, read piece by piece: a line that
// lies across pieces is copied into a buffer of its own, any other is seen where it lies.
template <typename Visit>
bool forEachLine(const TextSnapshot &text, TextRange range, Visit visit)
{
    const TextRange r = range.clamped(text.length());
    QString carry; // the start of a line that goes on in the next piece
    bool stopped = false;
    const auto emit = [&](QStringView line) {
        if constexpr (std::is_same_v<decltype(visit(line)), bool>)
            stopped = !visit(line);
        else
            visit(line);
    };
    text.forEachChunk(r, [&](QStringView chunk) {
        qsizetype from = 0;
        while (!stopped) {
            const qsizetype feed = chunk.sliced(from).indexOf(QLatin1Char('\n'));
            if (feed < 0) {
                carry += chunk.sliced(from);
                break;
            }
            const QStringView line = chunk.sliced(from, feed);
            if (carry.isEmpty()) {
                emit(line);
            } else {
                carry += line;
                emit(carry);
                carry.clear();
            }
            from += feed + 1;
        }
        return !stopped;
    });
    if (stopped)
        return false;
    // A final line feed ends the last line; anything else (or nothing at all) is one more.
    if (r.isEmpty() || text.at(r.end() - 1) != QLatin1Char('\n'))
        emit(carry);
    return !stopped;
}

// The line feeds in `range` of `text`, counted where they lie.
inline qint64 countLineFeeds(const TextSnapshot &text, TextRange range)
{
    qint64 n = 0;
    text.forEachChunk(range, [&n](QStringView chunk) {
        n += chunk.count(QLatin1Char('\n'));
        return true;
    });
    return n;
}

// mapLines over `range` of `text`, read piece by piece, into `out` (a QString, or anything that
// takes `+= QStringView` and `+= QChar`: a long result written to a file as it is made).
template <typename Out, typename Rule>
void mapLinesInto(const TextSnapshot &text, TextRange range, Out &out, Rule rule)
{
    const TextRange r = range.clamped(text.length());
    bool first = true;
    forEachLine(text, r, [&](QStringView line) {
        if (!first)
            out += QChar(u'\n');
        first = false;
        rule(line, out);
    });
    if (!r.isEmpty() && text.at(r.end() - 1) == QLatin1Char('\n'))
        out += QChar(u'\n');
}

// mapLines over `range` of `text` as a text: a long result goes to a file as it is made
// (PartsResult), never held in memory beside the text it is made from. `extra`: how many units
// the result may take beyond the range's.
template <typename Rule>
TextSnapshot mapLinesMade(const TextSnapshot &text, TextRange range, Rule rule, qsizetype extra = 0)
{
    return madeInParts(qsizetype(range.clamped(text.length()).length) + extra, [&](PartsResult &out) {
        mapLinesInto(text, range, out, rule);
        return true;
    });
}

// mapLines over `range` of `text`, read piece by piece.
template <typename Rule>
QString mapLines(const TextSnapshot &text, TextRange range, Rule rule, qsizetype extra = 0)
{
    QString out;
    out.reserve(qsizetype(range.clamped(text.length()).length) + extra);
    mapLinesInto(text, range, out, rule);
    return out;
}

}
