/*
 * Turns terminal cells into text: the range overload walks the columns and calls the single-cell
 * one, which looks clusters up in the line's own table.
 */
#include "Platform/TerminalLine.h"

#include <algorithm>

namespace {

void appendCodePoint(QString &out, char32_t c)
{
    // Surrogates and values past U+10FFFF become U+FFFD, so the string stays valid UTF-16.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    const char32_t one[1] = {c};
    out += QString::fromUcs4(one, 1);
}

}

QString TerminalLine::text(const TerminalCell &cell) const
{
    QString out;
    if (cell.attrs & TerminalCell::cluster) {
        if (cell.ch < clusters.size())
            for (char32_t c : clusters[cell.ch])
                appendCodePoint(out, c);
        return out;
    }
    if (cell.ch == 0 || cell.ch == TerminalCell::continuation)
        return out;
    appendCodePoint(out, cell.ch);
    return out;
}

QString TerminalLine::text(int from, int to) const
{
    const int end = to < 0 ? int(cells.size()) : std::min(to, int(cells.size()));
    QString out;
    for (int i = std::max(0, from); i < end; ++i) {
        const TerminalCell &cell = cells[size_t(i)];
        if (cell.isContinuation())
            continue;
        // A cluster cell with `ch` 0 is not blank: it is the line's first cluster.
        if (cell.ch == 0 && !(cell.attrs & TerminalCell::cluster))
            out += QLatin1Char(' ');
        else
            out += text(cell);
    }
    // Written spaces go too, also at a range's end: "a b" over [0, 2) gives "a".
    while (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}
