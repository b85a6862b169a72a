// The Markdown scanner: block constructs line by line, a few inline constructs in ordinary lines,
// and fenced code handed to the scanner of the fence's language.
#include "Syntax/Languages.h"
#include "Syntax/ScanChars.h"
#include "Syntax/SyntaxScanner.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {
using T = TokenKind;

using ScanChars::isDigit;
using ScanChars::isLetter;
constexpr auto isBlank = ScanChars::isWhitespace;



// The range holds only `marker` and spaces, and the marker at least three times.
bool isRepeatLine(const SyntaxScanner &sc, qsizetype a, qsizetype b, char16_t marker)
{
    if (a == b)
        return false;
    // Spaces are skipped rather than counted, so "- - -" passes with a count of 3, while "--"
    // stops at 2 and "--- a" fails on the letter.
    int count = 0;
    for (qsizetype p = a; p < b; ++p) {
        if (sc.s[p] == marker)
            ++count;
        else if (sc.s[p] != u' ')
            return false;
    }
    return count >= 3;
}

qsizetype firstOf(const SyntaxScanner &sc, char16_t u, qsizetype from, qsizetype to)
{
    for (qsizetype p = from; p < to; ++p)
        if (sc.s[p] == u)
            return p;
    return -1;
}

// Every inline search runs to the line end, so once a search for a closing text failed from
// some offset it fails from every later one. Remembering that keeps a long line of openers
// ("[[[[…", "<a<a<a…") linear instead of quadratic.
class LineSearch {
public:
    // `e` is the end of one line. The remembered misses hold for that line only, so each line
    // needs a new object.
    LineSearch(const SyntaxScanner &sc, qsizetype e)
        : sc_(sc)
        , e_(e)
    {
        // Zero would read as "already failed from offset 0" and make find() give up without
        // looking, so unused slots have to start negative.
        missFrom_.fill(-1);
    }

    // First offset >= from where `width` units `u` start, wholly before the line end; -1 if none.
    qsizetype find(char16_t u, qsizetype from, qsizetype width = 1)
    {
        const size_t slot = slotOf(u, width);
        if (missFrom_[slot] >= 0 && from >= missFrom_[slot])
            return -1;
        // The bound counts the whole width, so with width 2 the read of the second unit stays
        // inside the line.
        for (qsizetype j = from; j + width <= e_; ++j)
            if (sc_.s[j] == u && (width == 1 || sc_.s[j + 1] == u))
                return j;
        missFrom_[slot] = missFrom_[slot] < 0 ? from : std::min(missFrom_[slot], from);
        return -1;
    }

private:
    // Single and double markers have separate slots because a line can hold another "*" but no
    // "**". The default slots take every unit not listed, so searching for a further closing unit
    // needs slots of its own; otherwise its misses would hide those of "_".
    static size_t slotOf(char16_t u, qsizetype width)
    {
        switch (u) {
        case u']': return 0;
        case u')': return 1;
        case u'>': return 2;
        case u'`': return 3;
        case u'*': return width == 1 ? 4 : 5;
        default: return width == 1 ? 6 : 7; // '_'
        }
    }
    const SyntaxScanner &sc_;
    qsizetype e_;
    std::array<qsizetype, 8> missFrom_{};
};

// Walks one line from left to right. A matched construct becomes tokens and the walk resumes
// behind it, so its inside is not scanned again and tokens come out in ascending order; an opener
// without a match is stepped over by one unit.
void scanInline(SyntaxScanner &sc, qsizetype p, qsizetype e)
{
    LineSearch search(sc, e);
    qsizetype i = p;
    while (i < e) {
        const char16_t c = sc.s[i];
        if (c == u'*' || c == u'_') {
            // An underscore right after a letter opens nothing, which keeps names like snake_case
            // plain. An asterisk has no such limit.
            if (i + 1 < e && !(c == u'_' && i > p && isLetter(sc.s[i - 1]))) {
                const qsizetype width = sc.s[i + 1] == c ? 2 : 1;
                const qsizetype inner = i + width;
                if (inner < e && !isBlank(sc.s[inner])) {
                    // Searching from inner + 1 requires at least one unit between the markers. In
                    // "**a**" inner is 2, the search starts at 3 and finds 3, and the token covers
                    // offsets 0 to 5.
                    const qsizetype close = search.find(c, inner + 1, width);
                    if (close > 0 && !isBlank(sc.s[close - 1])) {
                        sc.append(i, close + width, T::emphasis);
                        i = close + width;
                        continue;
                    }
                }
            }
            ++i;
            continue;
        }
        if (c == u'[' || (c == u'!' && i + 1 < e && sc.s[i + 1] == u'[')) {
            const qsizetype open = c == u'[' ? i : i + 1;
            const qsizetype close = search.find(u']', open + 1);
            // The bracket text must be followed directly by "(". For "[a](b)" close is 2 and paren
            // is 5, giving a link over 0 to 3 and a string over 3 to 6.
            if (close >= 0 && close + 2 < e && sc.s[close + 1] == u'(') {
                const qsizetype paren = search.find(u')', close + 2);
                if (paren >= 0) {
                    sc.append(i, close + 1, T::link);
                    sc.append(close + 1, paren + 1, T::string);
                    i = paren + 1;
                    continue;
                }
            }
            ++i;
            continue;
        }
        // Requiring a letter or slash next leaves comparisons such as "a < b" as plain text.
        if (c == u'<' && i + 1 < e && (isLetter(sc.s[i + 1]) || sc.s[i + 1] == u'/')) {
            const qsizetype close = search.find(u'>', i + 1);
            if (close >= 0) {
                sc.append(i, close + 1, T::tag);
                i = close + 1;
                continue;
            }
            ++i;
            continue;
        }
        if (c == u'`') {
            const qsizetype close = search.find(u'`', i + 1);
            if (close >= 0) {
                sc.append(i, close + 1, T::string);
                i = close + 1;
                continue;
            }
        }
        ++i;
    }
}

struct Fence {
    char16_t marker = 0;
    qsizetype count = 0;
    const Language *language = nullptr;
    qsizetype start = 0; // first content offset
};

// A fenced block's content: its language's scanner, or one string. Past the nesting limit a
// block is left as a string rather than scanned again.
void scanFenced(SyntaxScanner &sc, const Fence &fence, qsizetype a, qsizetype b)
{
    if (b <= a)
        return;
    // The counter is raised only around the nested scan, so it measures depth, not the number of
    // fences: blocks side by side do not use up the limit.
    if (fence.language && sc.nesting < SyntaxScanner::maxNesting) {
        ++sc.nesting;
        sc.scan(*fence.language, a, b);
        --sc.nesting;
    } else {
        sc.append(a, b, T::string);
    }
}
}

void SyntaxScanner::scanMarkdown(qsizetype from, qsizetype to)
{
    std::optional<Fence> fence;
    // A line start outside fences holds no state: an open fence's content gets its tokens only
    // at the closing line.
    resumeState = nullptr;
    // The observer is taken out of the member so that scanners started for fenced code do not see
    // it; only the line loop below consults it, through the local copy.
    ScanObserver *const watcher = std::exchange(observer, nullptr);
    qsizetype a = from;
    while (a < to) {
        if (watcher && !fence && a >= watcher->next && watcher->reached(*this, a, nothingOpen()))
            return;
        qsizetype g = firstOf(*this, u'\n', a, to);
        if (g < 0)
            g = to;
        // On a last line without a line feed this is to + 1, which ends the loop but must not be
        // used as an offset unclamped.
        const qsizetype next = g + 1;

        qsizetype d = a;
        // Up to four leading spaces are skipped. With five, s[d] is still a space, so no block
        // construct matches and the line goes to the inline scan.
        while (d < g && d - a < 4 && s[d] == u' ')
            ++d;

        if (d < g && (s[d] == u'`' || s[d] == u'~')) {
            const char16_t marker = s[d];
            qsizetype run = d;
            while (run < g && s[run] == marker)
                ++run;
            const qsizetype count = run - d;
            if (count >= 3) {
                if (!fence) {
                    qsizetype infoStart = run;
                    // Only the first word of the info text names the language: "```cpp title"
                    // looks up "cpp". Without a word the language stays null and the content
                    // becomes one string.
                    while (infoStart < g && isBlank(s[infoStart]))
                        ++infoStart;
                    qsizetype wordEnd = infoStart;
                    while (wordEnd < g && s[wordEnd] != u' ')
                        ++wordEnd;
                    // Trailing white space of the info text is not part of the word.
                    while (wordEnd > infoStart && isBlank(s[wordEnd - 1]))
                        --wordEnd;
                    const Language *language = nullptr;
                    if (wordEnd > infoStart)
                        language = Languages::forFence(QString::fromUtf16(s + infoStart, wordEnd - infoStart));
                    append(a, g, T::meta);
                    fence = Fence{marker, count, language, std::min(next, to)};
                } else if (marker == fence->marker && count >= fence->count) {
                    // The content ends at the start of the closing line and is scanned before that
                    // line's own token is added, which keeps tokens in text order.
                    scanFenced(*this, *fence, fence->start, a);
                    append(a, g, T::meta);
                    fence.reset();
                }
                a = next;
                continue;
            }
        }
        if (fence) {
            a = next;
            continue;
        }

        const char16_t c = d < g ? s[d] : char16_t(0);
        qsizetype inlineFrom = d;
        switch (c) {
        case u'>':
            append(d, g, T::comment);
            a = next;
            continue;
        case u'#': {
            qsizetype run = d;
            while (run < g && s[run] == u'#')
                ++run;
            // Seven or more "#", or text directly after them as in "#tag", leave the line to the
            // inline scan.
            if (run - d <= 6 && (run == g || s[run] == u' ')) {
                append(a, g, T::heading);
                a = next;
                continue;
            }
            break;
        }
        default: break;
        }

        // Tested before the list markers, since "* * *" and "- - -" would otherwise be taken for
        // list items.
        if ((c == u'-' || c == u'*' || c == u'_' || c == u'=') && isRepeatLine(*this, d, g, c)) {
            append(a, g, (c == u'-' || c == u'=') ? T::heading : T::meta);
            a = next;
            continue;
        }
        if ((c == u'-' || c == u'*' || c == u'+') && d + 1 < g && s[d + 1] == u' ') {
            append(d, d + 1, T::keyword);
            inlineFrom = d + 2;
            // In "- [x] a" the box is offsets 2 to 5 and inline scanning starts at 5, so its
            // bracket cannot open a link. The unit between the brackets is not checked.
            if (d + 4 < g && s[d + 2] == u'[' && s[d + 4] == u']') {
                append(d + 2, d + 5, T::keyword);
                inlineFrom = d + 5;
            }
        } else if (isDigit(c)) {
            qsizetype run = d;
            while (run < g && isDigit(s[run]))
                ++run;
            // The space after the delimiter keeps "3.14" from being a list number. For "12. a" run
            // is 2, the token covers 0 to 3 and inline text starts at 4.
            if (run + 1 < g && (s[run] == u'.' || s[run] == u')') && s[run + 1] == u' ') {
                append(d, run + 1, T::keyword);
                inlineFrom = run + 2;
            }
        }
        scanInline(*this, inlineFrom, g);
        a = next;
    }
    // A fence still open at the end takes everything up to `to` as its content; its lines have had
    // no tokens until now.
    if (fence)
        scanFenced(*this, *fence, fence->start, to);
}
