#pragma once
// What the text tools share: lines as views into the text, characters (grapheme clusters)
// found without a boundary finder where the text is simple, and bytes read back as text.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QTextBoundaryFinder>

#include <cstring>
#include <vector>

#include "Platform/HugePages.h"
#include "Text/LineFeeds.h"

namespace TextTransforms::Support {

// ---- Lines

struct LineViews {
    std::vector<QStringView> lines;
    bool trailingNewline = false;
};

inline LineViews splitLines(QStringView text)
{
    LineViews out;
    // Counted first: growing the list as it fills copies it and touches twice the memory.
    out.lines.reserve(size_t(countLineFeeds(text.utf16(), text.size())) + 1);
    adviseHugePages(out.lines.data(), out.lines.capacity() * sizeof(QStringView));
    qsizetype start = 0;
    findLineFeeds(text, 0, [&](qint64 at) {
        out.lines.push_back(text.mid(start, at - start));
        start = at + 1;
    });
    if (start == text.size() && start > 0) {
        out.trailingNewline = true;
    } else {
        out.lines.push_back(text.mid(start));
    }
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
        ahead(i);
        if (i > 0)
            *at++ = QLatin1Char('\n');
        const auto &l = lineAt(i);
        const qsizetype n = l.size();
        if (n > 0)
            std::memcpy(static_cast<void *>(at), l.data(), size_t(n) * sizeof(QChar));
        at += n;
    }
    if (trailingNewline)
        *at++ = QLatin1Char('\n');
    return out;
}

template <typename LineAt>
QString joinLines(size_t count, LineAt lineAt, bool trailingNewline)
{
    qsizetype units = 0;
    for (size_t i = 0; i < count; ++i)
        units += lineAt(i).size();
    return joinLines(count, lineAt, trailingNewline, units, [](size_t) {});
}

template <typename Lines>
QString joinLines(const Lines &lines, bool trailingNewline)
{
    return joinLines(size_t(lines.size()), [&](size_t i) -> const auto & { return lines[i]; }, trailingNewline);
}

// Rewrites every line: `rule(line, out)` appends the new line to `out`.
template <typename Rule>
QString mapLines(const QString &text, Rule rule)
{
    const LineViews split = splitLines(text);
    QString out;
    out.reserve(text.size());
    bool first = true;
    for (QStringView line : split.lines) {
        if (!first)
            out += QLatin1Char('\n');
        first = false;
        rule(line, out);
    }
    if (split.trailingNewline)
        out += QLatin1Char('\n');
    return out;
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
