#pragma once
// What the text tools share: lines as views into the text, characters (grapheme clusters)
// found without a boundary finder where the text is simple, and bytes read back as text.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Editor/TextUnits.h"
#include "Platform/HugePages.h"
#include "Platform/PageRelease.h"
#include "Platform/WorkStop.h"
#include "Text/LineFeeds.h"
#include "Text/PartsResult.h"
#include "Text/StowedText.h"

namespace TextTransforms::Support {

namespace Detail {
inline qsizetype partUnits = qsizetype(1) << 16;
}

// ---- Stopping

// Whether the work this runs in was stopped, asked at every 65,536th step `i` only, so that a
// loop over millions of lines pays nothing for it. A stopped line function returns a null
// string, which nobody uses.
inline bool stoppedAt(size_t i) { return (i & 0xFFFF) == 0 && WorkStop::requested(); }

// ---- Lines

// Where the units of a text lie: one view, or (a text in pieces) stretches of whole lines, each
// where it lies in its piece, and the few lines that lie across two pieces copied together.
// Offsets count from the text's start either way, so a line is found at its own offset.
class LineSource
{
public:
    LineSource() = default;
    explicit LineSource(QStringView text) : text_(text), length_(text.size()) {}

    qsizetype length() const { return length_; }
    // The units from `at` to the end of the stretch that holds it (a line lies in one).
    QStringView from(qsizetype at) const
    {
        if (stretches_.empty())
            return text_.sliced(at);
        const Stretch &s = stretchOf(at);
        return QStringView(s.data + (at - s.start), s.end - at);
    }
    const QChar *unit(qsizetype at) const
    {
        if (stretches_.empty())
            return text_.data() + at;
        const Stretch &s = stretchOf(at);
        return s.data + (at - s.start);
    }

    // Building one for a text in pieces: stretches in the order of their offsets.
    static LineSource pieces(qsizetype length)
    {
        LineSource source;
        source.length_ = length;
        return source;
    }
    // Units [start, end) of the text lie at `data`, which outlives the source.
    void addStretch(qsizetype start, qsizetype end, const QChar *data) { stretches_.push_back({start, end, data, -1}); }
    // Units [start, start + line.size()) of the text are `line`, copied here.
    void addCopied(qsizetype start, QStringView line)
    {
        stretches_.push_back({start, start + line.size(), nullptr, copies_.size()});
        copies_ += line;
    }
    // Once every stretch is added.
    void finish()
    {
        copies_.squeeze();
        for (Stretch &s : stretches_)
            if (s.copied >= 0)
                s.data = copies_.constData() + s.copied;
    }

private:
    struct Stretch {
        qsizetype start, end;
        const QChar *data;
        qsizetype copied; // where in copies_, or -1
    };
    const Stretch &stretchOf(qsizetype at) const
    {
        // The last stretch that starts at or before `at`.
        const auto it = std::upper_bound(stretches_.begin(), stretches_.end(), at,
                                         [](qsizetype a, const Stretch &s) { return a < s.start; });
        return *(it - 1);
    }

    QStringView text_;
    qsizetype length_ = 0;
    std::vector<Stretch> stretches_;
    QString copies_;
};

// The lines of a text, as views into it. Only where each line starts is kept, four bytes a line
// while the text is shorter than 4 Gi units (a list of views would take sixteen, which on a
// text of short lines is most of the text's own size again).
// Invariant: start(i + 1) - 1 is where line i ends, also for the last line.
class LineList
{
public:
    LineList() = default;
    LineList(QStringView text, size_t count) : LineList(LineSource(text), count) {}
    LineList(LineSource source, size_t count) : source_(std::move(source)), narrow_(qint64(source_.length()) <= narrowUnits_)
    {
        if (narrow_)
            starts32_.reserve(count + 1);
        else
            starts64_.reserve(count + 1);
    }
    // The longest text whose starts take four bytes: 4 Gi units less one (the end of its last line
    // is one past its end), unless a test lowered it so that the wide list shows on small texts.
    static qint64 narrowUnits() { return narrowUnits_; }
    static void setNarrowUnits(qint64 units) { narrowUnits_ = std::clamp<qint64>(units, 0, qint64(UINT32_MAX) - 1); }

    size_t size() const { return (narrow_ ? starts32_.size() : starts64_.size()) - 1; }
    bool narrow() const { return narrow_; }
    const LineSource &source() const { return source_; }
    // The source, taken out (the list is empty after).
    LineSource takeSource() { return std::exchange(source_, LineSource()); }
    bool empty() const { return size() == 0; }
    QStringView operator[](size_t i) const
    {
        const qsizetype a = start(i);
        return QStringView(source_.unit(a), start(i + 1) - 1 - a);
    }
    // Asks for where line i starts ahead of reading it.
    void prefetch(size_t i) const
    {
        if (narrow_)
            __builtin_prefetch(starts32_.data() + i);
        else
            __builtin_prefetch(starts64_.data() + i);
    }
    // The units of all lines, line feeds between them not counted.
    qsizetype units() const { return start(size()) - start(0) - qsizetype(size()); }
    // The source, once complete (its length stays).
    void setSource(LineSource source) { source_ = std::move(source); }
    // Builds the list: every start in order, then one past the end of the last line.
    void append(qsizetype start)
    {
        if (narrow_)
            starts32_.push_back(quint32(start));
        else
            starts64_.push_back(start);
    }
    // Replaces every line number in `order` by where that line starts (a narrow list only).
    // False when the work was stopped.
    bool toStarts(std::vector<quint32> &order) const
    {
        constexpr size_t ahead = 32; // the starts lie scattered over the list
        const size_t n = order.size();
        for (size_t i = 0; i < n; ++i) {
            if (stoppedAt(i))
                return false;
            if (i + ahead < n)
                __builtin_prefetch(starts32_.data() + order[i + ahead]);
            order[i] = starts32_[order[i]];
        }
        return true;
    }
    void adviseHugePages()
    {
        if (narrow_)
            ::adviseHugePages(starts32_.data(), starts32_.capacity() * sizeof(quint32));
        else
            ::adviseHugePages(starts64_.data(), starts64_.capacity() * sizeof(qint64));
    }

    class const_iterator
    {
    public:
        const_iterator(const LineList *list, size_t i) : list_(list), i_(i) {}
        QStringView operator*() const { return (*list_)[i_]; }
        const_iterator &operator++()
        {
            ++i_;
            return *this;
        }
        bool operator!=(const const_iterator &other) const { return i_ != other.i_; }

    private:
        const LineList *list_;
        size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    qsizetype start(size_t i) const { return narrow_ ? qsizetype(starts32_[i]) : qsizetype(starts64_[i]); }

    static inline qint64 narrowUnits_ = qint64(UINT32_MAX) - 1;

    LineSource source_;
    bool narrow_ = true;
    std::vector<quint32> starts32_;
    std::vector<qint64> starts64_;
};

struct LineViews {
    LineList lines;
    bool trailingNewline = false;
    // Pieces of one-byte units the lines lie in, widened.
    TextSnapshot::Widened widened;
    // Or the copy of the text they lie in.
    QString flat;
};

inline LineViews splitLines(QStringView text)
{
    LineViews out;
    // Counted first: growing the list as it fills copies it and touches twice the memory.
    const size_t feeds = size_t(countLineFeeds(text.utf16(), text.size()));
    out.lines = LineList(text, feeds + 1);
    out.lines.adviseHugePages();
    out.lines.append(0);
    findLineFeeds(text, 0, [&](qint64 at) { out.lines.append(at + 1); });
    if (feeds > 0 && text.back() == QLatin1Char('\n'))
        out.trailingNewline = true; // its empty piece is not listed: the last start ends the list
    else
        out.lines.append(text.size() + 1);
    return out;
}

// The same for `range` of a snapshot, read where its pieces lie: only a line that lies across
// two pieces is copied (a flat copy of an edited text would hold it twice). The lines are views
// into the snapshot's buffers (or into pieces of one-byte units widened, which they keep):
// `text` outlives them.
inline LineViews splitLines(const TextSnapshot &text, TextRange range)
{
    const TextRange r = range.clamped(text.length());
    // Mostly of one-byte units (a text mapped back from the history's files), it is widened
    // anyway: copied flat once, rather than widened piece by piece with a line that lies across
    // pieces copied once more (a joined text is one line across them all).
    if (r.length > 0 && text.narrowUnits(r) * 2 > r.length) {
        QString flat = text.text(r);
        LineViews out = splitLines(QStringView(flat));
        out.flat = std::move(flat);
        return out;
    }
    std::vector<QStringView> chunks;
    TextSnapshot::Widened widened;
    text.forEachChunk(r, widened, [&](QStringView chunk) {
        chunks.push_back(chunk);
        return true;
    });
    if (chunks.size() <= 1) {
        LineViews one = splitLines(chunks.empty() ? QStringView() : chunks.front());
        one.widened = std::move(widened);
        return one;
    }
    size_t feeds = 0;
    for (const QStringView chunk : chunks)
        feeds += size_t(countLineFeeds(chunk.utf16(), chunk.size()));
    LineViews out;
    LineSource source = LineSource::pieces(qsizetype(r.length));
    QString carry; // the start of a line that goes on in a later piece
    qsizetype at = 0, lineStart = 0;
    // Found first, the starts go into the list once the source is complete.
    out.lines = LineList(LineSource::pieces(qsizetype(r.length)), feeds + 1);
    out.lines.adviseHugePages();
    out.lines.append(0);
    for (const QStringView chunk : chunks) {
        qsizetype from = 0, stretchStart = -1;
        for (qsizetype feed; (feed = chunk.indexOf(QLatin1Char('\n'), from)) >= 0; from = feed + 1) {
            if (lineStart < at) {
                carry += chunk.first(feed + 1);
                source.addCopied(lineStart, carry);
                carry.clear();
            } else if (stretchStart < 0) {
                stretchStart = from;
            }
            lineStart = at + feed + 1;
            out.lines.append(lineStart);
        }
        if (stretchStart >= 0)
            source.addStretch(at + stretchStart, at + from, chunk.data() + stretchStart);
        carry += chunk.sliced(from);
        at += chunk.size();
    }
    if (!carry.isEmpty())
        source.addCopied(lineStart, carry);
    source.finish();
    out.lines.setSource(std::move(source));
    if (feeds > 0 && lineStart == at)
        out.trailingNewline = true;
    else
        out.lines.append(at + 1);
    out.widened = std::move(widened);
    return out;
}

// Lines `lineAt(0)` to `lineAt(count - 1)`, of `units` units in all, joined with one line feed
// between them, and one after them with `trailingNewline`. `ahead(i)` is called before line i is
// copied, to fetch lines further on where they lie scattered.
template <typename LineAt, typename Ahead>
QString joinLines(size_t count, LineAt lineAt, bool trailingNewline, qsizetype units, Ahead ahead)
{
    qsizetype size = units + qsizetype(count) + (trailingNewline ? 1 : 0);
    if (count > 0)
        --size; // no line feed before the first line
    // Written in place: appending line by line checks the room every time.
    QString out(size, Qt::Uninitialized);
    adviseHugePages(out.data(), size_t(size) * sizeof(QChar));
    QChar *at = out.data();
    for (size_t i = 0; i < count; ++i) {
        if (stoppedAt(i))
            return QString();
        ahead(i);
        if (i > 0)
            *at++ = QLatin1Char('\n');
        const QStringView l = lineAt(i);
        const qsizetype n = l.size();
        if (n > 0)
            std::memcpy(static_cast<void *>(at), l.data(), size_t(n) * sizeof(QChar));
        at += n;
    }
    if (trailingNewline)
        *at++ = QLatin1Char('\n');
    return out;
}

// The lines of `split` numbered in `order` (or its reverse), joined without a list of them in
// their new order. `units` is their length in all, when known.
template <typename Index>
QString joinLines(const LineViews &split, const std::vector<Index> &order, bool descending = false, qsizetype units = -1)
{
    const size_t n = order.size();
    const auto lineAt = [&](size_t i) { return split.lines[order[descending ? n - 1 - i : i]]; };
    if (units < 0) {
        units = 0;
        for (const Index i : order)
            units += split.lines[i].size();
    }
    // The lines lie scattered over the text, and their starts over the list: each is asked for
    // well before it is copied, its start first.
    constexpr size_t startAhead = 32, lineAhead = 16;
    return joinLines(n, lineAt, split.trailingNewline, units, [&](size_t i) {
        if (i + startAhead < n)
            split.lines.prefetch(order[descending ? n - 1 - (i + startAhead) : i + startAhead]);
        if (i + lineAhead < n)
            __builtin_prefetch(lineAt(i + lineAhead).data());
    });
}

// The same, using up both lists so that neither is held beside the whole new text: while the
// starts take four bytes, every number in `order` becomes its line's start and the list of
// starts goes; each line then ends at the first line feed from its start (the last one at the
// end of the text), and the pages of `order` go back to the system as it is read. `order`
// holds each line number at most once; when it holds every one, their length is known.
inline QString joinReordered(LineViews split, std::vector<quint32> order, bool descending)
{
    qsizetype units = 0;
    if (order.size() == split.lines.size()) {
        units = split.lines.units();
    } else {
        for (const quint32 i : order)
            units += split.lines[i].size();
    }
    if (!split.lines.narrow())
        return joinLines(split, order, descending, units);
    if (!split.lines.toStarts(order))
        return QString();
    const LineSource text = split.lines.takeSource();
    split.lines = LineList();
    if (descending)
        std::reverse(order.begin(), order.end());
    const size_t n = order.size();
    const quint32 *starts = order.data();
    const auto lineAt = [&](size_t i) {
        const QStringView rest = text.from(qsizetype(starts[i]));
        const qsizetype end = rest.indexOf(QLatin1Char('\n'));
        return end < 0 ? rest : rest.first(end);
    };
    PageRelease read(starts, order.capacity() * sizeof(quint32));
    constexpr size_t lineAhead = 16, releaseEvery = 1 << 16;
    return joinLines(n, lineAt, split.trailingNewline, units, [&](size_t i) {
        if (i + lineAhead < n)
            __builtin_prefetch(text.unit(qsizetype(starts[i + lineAhead])));
        if (i % releaseEvery == 0)
            read.upTo(starts + i);
    });
}

// Whether the text ends in a line feed, which ends its last line rather than starting one.
inline bool endsInLineFeed(QStringView text) { return !text.isEmpty() && text.back() == QLatin1Char('\n'); }

// Calls `f(line)` for every line of `text`, in order, found as it goes rather than listed. False
// when the work was stopped.
template <typename F>
bool forEachLine(QStringView text, F f)
{
    size_t i = 0;
    return TextUnits::forEachLine(text, [&](QStringView line) {
        if (stoppedAt(i++))
            return false;
        f(line);
        return true;
    });
}

// Rewrites every line: `rule(line, out)` appends the new line to `out`.
template <typename Rule>
QString mapLines(const QString &text, Rule rule)
{
    QString out;
    out.reserve(text.size());
    bool first = true;
    const bool stopped = !forEachLine(text, [&](QStringView line) {
        if (!first)
            out += QLatin1Char('\n');
        first = false;
        rule(line, out);
    });
    if (stopped)
        return QString();
    if (endsInLineFeed(text))
        out += QLatin1Char('\n');
    return out;
}

// The same over `range` of a snapshot, read where its pieces lie (only a line across two pieces
// is copied).
template <typename Rule>
QString mapLines(const TextSnapshot &text, TextRange range, Rule rule)
{
    const TextRange r = range.clamped(text.length());
    QString out;
    out.reserve(qsizetype(r.length));
    bool first = true;
    size_t i = 0;
    const bool stopped = !TextUnits::forEachLine(text, r, [&](QStringView line) {
        if (stoppedAt(i++))
            return false;
        if (!first)
            out += QLatin1Char('\n');
        first = false;
        rule(line, out);
        return true;
    });
    if (stopped)
        return QString();
    if (!r.isEmpty() && text.at(r.end() - 1) == QLatin1Char('\n'))
        out += QLatin1Char('\n');
    return out;
}

// ---- Parts

// A text read where its pieces lie in parts that a transform takes one after another, giving
// together what it gives on the whole text: a part ends only between two units `before` and
// `after` where `cut(before, after)` says nothing the transform does reaches across (no escape,
// reference, surrogate pair, word or line goes on). Parts are about `partUnits()` units (longer
// where no cut is allowed for longer); a part lying across two pieces is copied, others are
// views into the pieces.
inline qsizetype partUnits() { return Detail::partUnits; }
// Tests lower it so that small texts are cut.
inline void setPartUnits(qsizetype units) { Detail::partUnits = std::max<qsizetype>(units, 1); }

// The units of `range` of `text`, clamped.
inline qsizetype unitsOf(const TextSnapshot &text, TextRange range) { return qsizetype(range.clamped(text.length()).length); }

// Never between the two units of a surrogate pair.
inline bool outsidePair(QChar before, QChar after) { return !(before.isHighSurrogate() && after.isLowSurrogate()); }

// Calls `part(QStringView)` for every part of `range` of `text` (clamped), in order; `part`
// returns false to stop. False when stopped (by `part` or the work's stop).
template <typename Cut, typename Part>
bool forEachPart(const TextSnapshot &text, TextRange range, Cut cut, Part part)
{
    // The cut nearest `hi` going down to `lo` (positions 1 .. size - 1 of `c`), or -1.
    const auto lastCut = [&](QStringView c, qsizetype lo, qsizetype hi) {
        for (qsizetype k = std::min(hi, c.size() - 1); k >= std::max<qsizetype>(lo, 1); --k)
            if (cut(c[k - 1], c[k]))
                return k;
        return qsizetype(-1);
    };
    const auto firstCut = [&](QStringView c, qsizetype lo) {
        for (qsizetype k = std::max<qsizetype>(lo, 1); k < c.size(); ++k)
            if (cut(c[k - 1], c[k]))
                return k;
        return qsizetype(-1);
    };
    bool go = true;
    const auto give = [&](QStringView p) {
        go = !WorkStop::requested() && part(p);
        return go;
    };
    const qsizetype size = partUnits();
    QString carry; // the start of a part that goes on in the next piece
    text.forEachChunk(range.clamped(text.length()), [&](QStringView c) {
        qsizetype from = 0;
        if (!carry.isEmpty()) {
            const qsizetype k = cut(carry.back(), c.front()) ? 0 : firstCut(c, 1);
            if (k < 0) {
                carry += c;
                return true;
            }
            carry += c.first(k);
            if (!give(carry))
                return false;
            carry.clear();
            from = k;
        }
        while (c.size() - from > size) {
            qsizetype k = lastCut(c, from + 1, from + size);
            if (k < 0)
                k = firstCut(c, from + size + 1);
            if (k < 0)
                break;
            if (!give(c.sliced(from, k - from)))
                return false;
            from = k;
        }
        // What follows the last cut may go on in the next piece.
        const qsizetype k = lastCut(c, from + 1, c.size() - 1);
        if (k > 0) {
            if (!give(c.sliced(from, k - from)))
                return false;
            from = k;
        }
        carry = c.sliced(from).toString();
        return true;
    });
    if (go && !carry.isEmpty())
        give(carry);
    return go;
}

// Whether `s` holds a surrogate without its pair.
inline bool hasLoneSurrogate(QStringView s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (s[i].isSurrogate())
            return true;
    }
    return false;
}

// A transform's long result goes to a file as it is made (Text/PartsResult.h).
using ::PartsResult;
using ::madeInParts;

// `flat` (a transform of a whole QString) run on every part, the results joined: the same
// transform over a text in pieces with no flat copy of it, long results in a file
// (PartsResult). `reserve`: the result's expected length. Empty when stopped.
template <typename Cut, typename Flat>
TextSnapshot mapParts(const TextSnapshot &text, TextRange range, Cut cut, Flat flat, qsizetype reserve)
{
    return madeInParts(reserve, [&](PartsResult &out) {
        return forEachPart(text, range, cut, [&](QStringView p) {
            // The part as a string without a copy: it lives until its result is appended.
            out += flat(QString::fromRawData(p.data(), p.size()));
            return true;
        });
    });
}

// ---- Characters

// Units below U+0300 are characters of their own: between two of them there is always a
// character boundary, except inside a carriage return and line feed.
inline bool isSimple(QChar c) { return c.unicode() < 0x300; }

// Calls `f(character)` for every character of `s`, in order.
template <typename F>
void forEachCharacter(QStringView s, F f)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (isSimple(c) && (i + 1 == n || isSimple(s[i + 1]))) {
            const qsizetype len = c == QLatin1Char('\r') && i + 1 < n && s[i + 1] == QLatin1Char('\n') ? 2 : 1;
            f(s.mid(i, len));
            i += len;
            continue;
        }
        // A stretch that ends where two simple units meet (a sure boundary) goes to the finder.
        qsizetype k = i + 1;
        while (k < n && !(isSimple(s[k - 1]) && isSimple(s[k]) && !(s[k - 1] == QLatin1Char('\r') && s[k] == QLatin1Char('\n'))))
            ++k;
        const QStringView stretch = s.mid(i, k - i);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, stretch.data(), stretch.size());
        qsizetype from = 0;
        for (qsizetype to = finder.toNextBoundary(); to > 0; to = finder.toNextBoundary()) {
            f(stretch.mid(from, to - from));
            from = to;
        }
        i = k;
    }
}

inline qsizetype characterCount(QStringView s)
{
    bool simple = true;
    for (QChar c : s)
        if (!isSimple(c)) {
            simple = false;
            break;
        }
    if (simple) {
        qsizetype n = s.size();
        for (qsizetype i = 1; i < s.size(); ++i)
            if (s[i] == QLatin1Char('\n') && s[i - 1] == QLatin1Char('\r'))
                --n;
        return n;
    }
    qsizetype n = 0;
    forEachCharacter(s, [&](QStringView) { ++n; });
    return n;
}

// The code point a character starts with.
inline char32_t firstCodePoint(QStringView s)
{
    if (s.size() > 1 && s[0].isHighSurrogate() && s[1].isLowSurrogate())
        return QChar::surrogateToUcs4(s[0], s[1]);
    return s.isEmpty() ? 0 : s[0].unicode();
}

// ---- Bytes

// The UTF-8 bytes of a text; a lone surrogate is written as U+FFFD (Qt would write "?").
QByteArray utf8(const QString &text);

// UTF-8 when the bytes are valid UTF-8 (a byte order mark kept as a character), else Latin-1.
QString textFromBytes(const QByteArray &bytes);

}
