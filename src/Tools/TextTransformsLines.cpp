// The line tools other than the sorts: framing, order, duplicates, trims, numbering and tabs.
#include "Tools/TextTransforms.h"

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

#include "Tools/TextTransformsSupport.h"

using namespace TextTransforms::Support;

namespace TextTransforms {

namespace {

bool isSpaceOrTab(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
// Spaces, tabs and the other space separators (no-break space, em space ...).
bool isBlank(QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; }

template <typename Test>
QStringView trimStart(QStringView s, Test test)
{
    qsizetype a = 0;
    while (a < s.size() && test(s[a]))
        ++a;
    return s.mid(a);
}

template <typename Test>
QStringView trimEnd(QStringView s, Test test)
{
    qsizetype b = s.size();
    while (b > 0 && test(s[b - 1]))
        --b;
    return s.first(b);
}

// A line as canonical equivalence sees it: its composed form, the line itself when it is
// already composed (no unit from U+0300 on can change).
struct Composed {
    std::vector<QString> storage;
    QStringView of(QStringView line)
    {
        for (QChar c : line)
            if (c.unicode() >= 0x300) {
                QString nfc = line.toString().normalized(QString::NormalizationForm_C);
                if (nfc == line)
                    return line;
                storage.push_back(std::move(nfc));
                return storage.back();
            }
        return line;
    }
};

// The lines seen so far, by their composed forms: a table of line numbers beside the top half
// of each one's hash, at most half full so that a probe ends soon, eight bytes a slot (a set of
// views took some fifty a line). The composed forms that differ from their lines are kept
// beside, by line number.
class SeenLines
{
public:
    explicit SeenLines(const LineList &lines) : lines_(lines)
    {
        size_t capacity = 16;
        while (capacity < lines.size() * 2)
            capacity <<= 1;
        slots_.assign(capacity, 0);
        mask_ = capacity - 1;
    }
    // Adds line `i` unless a line with its composed form was added before; whether it was added.
    bool add(quint32 i)
    {
        Composed composed;
        const QStringView form = composed.of(lines_[i]);
        const size_t hash = qHash(form);
        // The top bit set: an empty slot is 0.
        const quint64 tag = quint64(hash >> 32 | 0x80000000u) << 32;
        for (size_t at = hash & mask_;; at = (at + 1) & mask_) {
            const quint64 slot = slots_[at];
            if (slot == 0) {
                slots_[at] = tag | i;
                if (!composed.storage.empty())
                    forms_.emplace_back(i, std::move(composed.storage.back()));
                return true;
            }
            if ((slot & ~quint64(UINT32_MAX)) == tag && formOf(quint32(slot)) == form)
                return false;
        }
    }

private:
    QStringView formOf(quint32 line) const
    {
        const auto at = std::lower_bound(forms_.begin(), forms_.end(), line, [](const auto &f, quint32 l) { return f.first < l; });
        if (at != forms_.end() && at->first == line)
            return at->second;
        return lines_[line];
    }

    const LineList &lines_;
    std::vector<quint64> slots_;
    size_t mask_ = 0;
    std::vector<std::pair<quint32, QString>> forms_; // added in order of their lines
};

} // namespace

Lines lines(const QString &text)
{
    const LineViews split = splitLines(text);
    Lines out;
    out.trailingNewline = split.trailingNewline;
    out.lines.reserve(qsizetype(split.lines.size()));
    for (QStringView l : split.lines)
        out.lines.append(l.toString());
    return out;
}

namespace {

QString reversed(QStringView text)
{
    // The lines are read from the end, each up to the line feed before it, so no list of them
    // is held beside the new text.
    const qsizetype feeds = countLineFeeds(QStringView(text).utf16(), text.size());
    const bool trailingNewline = endsInLineFeed(text);
    const size_t count = size_t(feeds) + (trailingNewline ? 0 : 1);
    qsizetype end = text.size() - (trailingNewline ? 1 : 0); // of the line asked for next
    // Asked for once a line, in order.
    const auto nextLine = [&](size_t) {
        const qsizetype feed = QStringView(text).first(end).lastIndexOf(QLatin1Char('\n'));
        const QStringView line = QStringView(text).sliced(feed + 1, end - feed - 1);
        end = feed;
        return line;
    };
    return joinLines(count, nextLine, trailingNewline, text.size() - feeds, [](size_t) {});
}

QString shuffled(LineViews split, QRandomGenerator *random)
{
    std::vector<quint32> order(split.lines.size());
    std::iota(order.begin(), order.end(), 0u);
    std::shuffle(order.begin(), order.end(), random ? *random : *QRandomGenerator::global());
    return joinReordered(std::move(split), std::move(order), false);
}

QString unique(LineViews split)
{
    std::vector<quint32> kept;
    {
        SeenLines seen(split.lines);
        for (size_t i = 0; i < split.lines.size(); ++i) {
            if (stoppedAt(i))
                return QString();
            if (seen.add(quint32(i)))
                kept.push_back(quint32(i));
        }
    }
    return joinReordered(std::move(split), std::move(kept), false);
}

QString consecutiveUnique(LineViews split)
{
    std::vector<quint32> kept;
    QString last; // the composed form of the line kept last
    bool any = false;
    for (size_t i = 0; i < split.lines.size(); ++i) {
        if (stoppedAt(i))
            return QString();
        Composed composed;
        const QStringView form = composed.of(split.lines[i]);
        if (any && form == last)
            continue;
        last = form.toString();
        any = true;
        kept.push_back(quint32(i));
    }
    return joinReordered(std::move(split), std::move(kept), false);
}

QString nonEmpty(LineViews split)
{
    std::vector<quint32> kept;
    for (size_t i = 0; i < split.lines.size(); ++i) {
        if (stoppedAt(i))
            return QString();
        if (!trimStart(split.lines[i], isBlank).isEmpty())
            kept.push_back(quint32(i));
    }
    return joinReordered(std::move(split), std::move(kept), false);
}

void leadingTrimmed(QStringView line, QString &out) { out += trimStart(line, isSpaceOrTab); }
void trailingTrimmed(QStringView line, QString &out) { out += trimEnd(line, isSpaceOrTab); }
void bothTrimmed(QStringView line, QString &out) { out += trimEnd(trimStart(line, isBlank), isBlank); }

// "k. " before line k of the `count` lines that `forEach(visit)` walks (false when stopped),
// `units` long in all with their line feeds.
template <typename ForEach>
QString numbered(qsizetype count, qsizetype units, bool trailingNewline, ForEach forEach)
{
    const qsizetype width = QString::number(count).size();
    QString out;
    out.reserve(units + count * (width + 3));
    qsizetype k = 0;
    const bool stopped = !forEach([&](QStringView line) {
        if (k > 0)
            out += QLatin1Char('\n');
        const QString number = QString::number(++k);
        out += QString(width - number.size(), QLatin1Char(' '));
        out += number;
        out += QLatin1String(". ");
        out += line;
    });
    if (stopped)
        return QString();
    if (trailingNewline)
        out += QLatin1Char('\n');
    return out;
}

} // namespace

QString reverseLines(const QString &text) { return reversed(text); }
QString shuffleLines(const QString &text, QRandomGenerator *random) { return shuffled(splitLines(text), random); }
QString uniqueLines(const QString &text) { return unique(splitLines(text)); }
QString removeConsecutiveDuplicates(const QString &text) { return consecutiveUnique(splitLines(text)); }
QString removeEmptyLines(const QString &text) { return nonEmpty(splitLines(text)); }
QString trimLeading(const QString &text) { return mapLines(text, leadingTrimmed); }
QString trimTrailing(const QString &text) { return mapLines(text, trailingTrimmed); }
QString trimBoth(const QString &text) { return mapLines(text, bothTrimmed); }

QString numberLines(const QString &text)
{
    const bool trailingNewline = endsInLineFeed(text);
    const qsizetype count = countLineFeeds(QStringView(text).utf16(), text.size()) + (trailingNewline ? 0 : 1);
    return numbered(count, text.size(), trailingNewline, [&](auto visit) { return forEachLine(text, visit); });
}

namespace Pieces {

QString reverseLines(const TextSnapshot &text, TextRange range)
{
    // A text in one piece is read from its end without a list of its lines; one in pieces is
    // listed where they lie.
    if (const std::optional<QStringView> whole = text.slice(range).contiguous())
        return reversed(*whole);
    LineViews split = splitLines(text, range);
    std::vector<quint32> order(split.lines.size());
    std::iota(order.begin(), order.end(), 0u);
    return joinReordered(std::move(split), std::move(order), true);
}
QString shuffleLines(const TextSnapshot &text, TextRange range, QRandomGenerator *random)
{
    return shuffled(splitLines(text, range), random);
}
QString uniqueLines(const TextSnapshot &text, TextRange range) { return unique(splitLines(text, range)); }
QString removeConsecutiveDuplicates(const TextSnapshot &text, TextRange range) { return consecutiveUnique(splitLines(text, range)); }
QString removeEmptyLines(const TextSnapshot &text, TextRange range) { return nonEmpty(splitLines(text, range)); }
QString trimLeading(const TextSnapshot &text, TextRange range) { return mapLines(text, range, leadingTrimmed); }
QString trimTrailing(const TextSnapshot &text, TextRange range) { return mapLines(text, range, trailingTrimmed); }
QString trimBoth(const TextSnapshot &text, TextRange range) { return mapLines(text, range, bothTrimmed); }

QString numberLines(const TextSnapshot &text, TextRange range)
{
    const TextRange r = range.clamped(text.length());
    const qint64 feeds = TextUnits::countLineFeeds(text, r);
    const bool trailingNewline = feeds > 0 && text.at(r.end() - 1) == QLatin1Char('\n');
    const qsizetype count = qsizetype(feeds) + (trailingNewline ? 0 : 1);
    return numbered(count, qsizetype(r.length), trailingNewline, [&](auto visit) {
        size_t i = 0;
        return TextUnits::forEachLine(text, r, [&](QStringView line) {
            if (stoppedAt(i++))
                return false;
            visit(line);
            return true;
        });
    });
}

} // namespace Pieces

QString tabsToSpaces(const QString &text, int width)
{
    const qint64 w = std::max(width, 1);
    if (!text.contains(QLatin1Char('\t')))
        return text;
    return mapLines(text, [w](QStringView line, QString &out) {
        if (!line.contains(QLatin1Char('\t'))) {
            out += line;
            return;
        }
        qint64 column = 0;
        forEachCharacter(line, [&](QStringView c) {
            if (c.size() == 1 && c[0] == QLatin1Char('\t')) {
                const qint64 spaces = w - column % w;
                out += QString(qsizetype(spaces), QLatin1Char(' '));
                column += spaces;
            } else {
                out += c;
                ++column;
            }
        });
    });
}

QString leadingSpacesToTabs(const QString &text, int width)
{
    const qint64 w = std::max(width, 1);
    return mapLines(text, [w](QStringView line, QString &out) {
        qint64 column = 0;
        qsizetype i = 0;
        for (; i < line.size() && isSpaceOrTab(line[i]); ++i)
            column += line[i] == QLatin1Char('\t') ? w - column % w : 1;
        out += QString(qsizetype(column / w), QLatin1Char('\t'));
        out += QString(qsizetype(column % w), QLatin1Char(' '));
        out += line.mid(i);
    });
}

namespace Pieces {

// A line feed ends every column count: the lines are rewritten a run of whole lines at a time.
TextSnapshot tabsToSpaces(const TextSnapshot &text, TextRange range, int width)
{
    return mapParts(text, range, [](QChar before, QChar) { return before == QLatin1Char('\n'); },
                    [width](const QString &p) { return TextTransforms::tabsToSpaces(p, width); },
                    qsizetype(range.clamped(text.length()).length));
}

TextSnapshot leadingSpacesToTabs(const TextSnapshot &text, TextRange range, int width)
{
    return mapParts(text, range, [](QChar before, QChar) { return before == QLatin1Char('\n'); },
                    [width](const QString &p) { return TextTransforms::leadingSpacesToTabs(p, width); },
                    qsizetype(range.clamped(text.length()).length));
}

}

}
