// The line-oriented scanners: INI, YAML and unified diffs.
#include "Syntax/ScanChars.h"
#include "Syntax/SyntaxScanner.h"

#include <array>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <string_view>
#include <utility>

namespace {
using T = TokenKind;

using ScanChars::isDigit;
using ScanChars::isLetter;
constexpr auto isBlank = ScanChars::isWhitespace;

// Gives the offset of the newline that ends the line, or `to` when the last line has none. The
// newline itself is not part of the line.
qsizetype lineEnd(const SyntaxScanner &sc, qsizetype a, qsizetype to)
{
    while (a < to && sc.s[a] != u'\n')
        ++a;
    return a;
}

// The value text [a, b) trimmed of blanks and lower-cased, ASCII only; false when it holds
// anything else (such a text is neither a constant word nor a number).
bool asciiLowerTrimmed(const SyntaxScanner &sc, qsizetype a, qsizetype b, std::string &out)
{
    while (a < b && isBlank(sc.s[a]))
        ++a;
    while (b > a && isBlank(sc.s[b - 1]))
        --b;
    out.clear();
    for (qsizetype p = a; p < b; ++p) {
        const char16_t u = sc.s[p];
        if (u > 127)
            return false;
        out.push_back(char((u >= u'A' && u <= u'Z') ? u + 32 : u));
    }
    return true;
}

// Whether the text converts completely to a double. Always in the C locale: the user's locale
// (es_AR writes "3,5") must not change what a configuration file means.
bool isNumber(const std::string &text)
{
    if (text.empty())
        return false;
    // Created once, on the first call, and kept for the rest of the process, since making a locale
    // for every value would be slow.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (cLocale == locale_t(nullptr))
        return false;
    const char *begin = text.c_str();
    char *end = nullptr;
    (void)strtod_l(begin, &end, cLocale);
    // The whole text must be consumed: for `12px` strtod_l stops at the p, two units in, so it is
    // no number. Other forms that strtod knows, such as `0x1f` and `inf`, do count.
    return end != begin && end == begin + text.size();
}

template <size_t N>
bool isWord(const std::string &text, const std::array<std::string_view, N> &words)
{
    for (std::string_view w : words)
        if (text == w)
            return true;
    return false;
}

// Written in lower case because the text compared with them has been through asciiLowerTrimmed, so
// `TRUE` and `True` match too.
constexpr std::array<std::string_view, 8> iniConstants{"true", "false", "on", "off", "yes", "no", "null", "none"};
constexpr std::array<std::string_view, 8> yamlConstants{"true", "false", "yes", "no", "null", "~", "on", "off"};

// A quoted value from its opening mark: its end (after the closing mark, or e) and whether it
// was closed.
std::pair<qsizetype, bool> quoted(const SyntaxScanner &sc, qsizetype v, qsizetype e, bool backslashEscapes)
{
    const char16_t quote = sc.s[v];
    qsizetype i = v + 1;
    while (i < e) {
        if (backslashEscapes && sc.s[i] == u'\\') {
            // Skips the escaped unit, so an escaped mark does not close the value. A backslash as
            // the last unit moves i past e, which ends the loop and reports the value as unclosed
            // with e as its end.
            i += 2;
            continue;
        }
        if (sc.s[i] == quote)
            return {i + 1, true};
        ++i;
    }
    return {e, false};
}

// Colours what follows the separator of an INI line. Both kinds of quotation mark open a string
// with backslash escapes; other text runs up to a comment mark and is classed as constant, number
// or string.
void scanValue(SyntaxScanner &sc, qsizetype v, qsizetype e)
{
    while (v < e && isBlank(sc.s[v]))
        ++v;
    if (v >= e)
        return;
    const char16_t c = sc.s[v];
    if (c == u'"' || c == u'\'') {
        const auto [end, closed] = quoted(sc, v, e, true);
        sc.append(v, end, T::string);
        if (closed && end < e)
            sc.scanTrailingComment(end, e);
        return;
    }
    // A comment mark counts only after a blank: in `a;b ;note` the first semicolon belongs to the
    // value and the second starts the comment. Starting at v + 1 keeps the look back at end - 1
    // inside the value.
    qsizetype end = v + 1;
    while (end < e && !((sc.s[end] == u';' || sc.s[end] == u'#') && isBlank(sc.s[end - 1])))
        ++end;
    std::string text;
    TokenKind kind = T::string;
    if (asciiLowerTrimmed(sc, v, end, text)) {
        if (isWord(text, iniConstants))
            kind = T::constant;
        else if (isNumber(text))
            kind = T::number;
    }
    sc.append(v, end, kind);
    sc.append(end, e, T::comment);
}

// The value of a YAML line from its first non-space unit. Anchors and aliases before the value
// are taken in a loop: a line of many anchors must not nest calls.
void scanYAMLValue(SyntaxScanner &sc, qsizetype v, qsizetype e)
{
    while (v < e) {
        const char16_t c = sc.s[v];
        switch (c) {
        // A tag runs up to the next blank and ends the work on this line; the text after it gets
        // no token here.
        case u'!': {
            qsizetype end = v;
            while (end < e && !isBlank(sc.s[end]))
                ++end;
            sc.append(v, end, T::type);
            return;
        }
        case u'"':
        case u'\'': {
            // Backslash escapes apply between double quotation marks only. Between single ones a
            // backslash is an ordinary unit, so `'a\'` is closed by its last mark.
            const auto [end, closed] = quoted(sc, v, e, c == u'"');
            sc.append(v, end, T::string);
            if (closed && end < e)
                sc.scanTrailingComment(end, e);
            return;
        }
        case u'#': sc.append(v, e, T::comment); return;
        case u'&':
        case u'*': {
            qsizetype end = v;
            while (end < e && !isBlank(sc.s[end]))
                ++end;
            sc.append(v, end, T::variable);
            if (end >= e)
                return;
            // Steps over one blank and goes round again for the value. In `&a 5` the anchor ends
            // at 2, v becomes 3 and the next round classes the 5 as a number.
            v = end + 1 < e ? end + 1 : end;
            continue;
        }
        case u'>':
        case u'|': sc.append(v, e, T::operatorSym); return;
        default: break;
        }

        qsizetype end = v + 1;
        while (end < e && !(sc.s[end] == u'#' && sc.s[end - 1] == u' '))
            ++end;
        std::string text;
        // Starts as a string and is narrowed below. Without a kind the text gets no token, yet a
        // comment after it is still coloured.
        std::optional<TokenKind> kind = T::string;
        if (c == u'[' || c == u'{')
            kind.reset(); // a flow collection
        else if (asciiLowerTrimmed(sc, v, end, text)) {
            if (isWord(text, yamlConstants))
                kind = T::constant;
            else if (isNumber(text))
                kind = T::number;
        }
        if (kind)
            sc.append(v, end, *kind);
        sc.append(end, e, T::comment);
        return;
    }
}

// Peels a line from the left: indentation, a whole-line comment or document marker, one list dash,
// then a key. What remains goes to scanYAMLValue, which is given the whole rest when no key is
// found.
void scanYAMLLine(SyntaxScanner &sc, qsizetype a, qsizetype e)
{
    qsizetype p = a;
    while (p < e && (sc.s[p] == u' ' || sc.s[p] == u'\t'))
        ++p;
    if (p >= e)
        return;
    if (sc.s[p] == u'#') {
        sc.append(p, e, T::comment);
        return;
    }
    if (p + 3 <= e && (sc.matchesAt(p, u"---") || sc.matchesAt(p, u"..."))) {
        sc.append(p, e, T::meta);
        return;
    }
    // The dash must stand alone or before a space, so `-5` stays a value. Only one dash is taken
    // here: in `- - a` the second one is left to the value.
    if (sc.s[p] == u'-' && (p + 1 == e || sc.s[p + 1] == u' ')) {
        sc.append(p, p + 1, T::keyword);
        ++p;
        while (p < e && sc.s[p] == u' ')
            ++p;
        if (p >= e)
            return;
    }

    qsizetype valueStart = p;
    if (sc.s[p] == u':' && (p + 1 == e || sc.s[p + 1] == u' ')) {
        valueStart = p + 1; // an empty key
    } else {
        char16_t inQuote = 0;
        qsizetype k = p;
        if (sc.s[p] == u'"' || sc.s[p] == u'\'') {
            inQuote = sc.s[p];
            ++k;
        }
        for (; k < e; ++k) {
            const char16_t u = sc.s[k];
            if (inQuote) {
                if (u == inQuote)
                    inQuote = 0;
                continue;
            }
            if (u == u'"' || u == u'\'')
                break; // a quotation mark inside: no key
            // Looking back is within the line even at k == p: a line whose first non-blank is a
            // hash has already returned, so p can only stand on one after a list dash and its
            // space.
            if (u == u'#' && sc.s[k - 1] == u' ')
                break;
            if (u == u':' && (k + 1 == e || sc.s[k + 1] == u' ')) {
                sc.append(p, k, T::property);
                valueStart = k + 1;
                break;
            }
        }
    }
    while (valueStart < e && sc.s[valueStart] == u' ')
        ++valueStart;
    scanYAMLValue(sc, valueStart, e);
}

void scanDiffLine(SyntaxScanner &sc, qsizetype a, qsizetype e)
{
    const auto startsWith = [&](std::u16string_view prefix) {
        return a + qsizetype(prefix.size()) <= e && sc.matchesAt(a, prefix);
    };
    // The three-unit prefixes are tested before the single signs, or file headers would be
    // coloured as deleted and inserted lines. Lines that match no prefix, such as context lines,
    // get no token.
    if (startsWith(u"+++") || startsWith(u"---") || startsWith(u"diff ") || startsWith(u"index "))
        sc.append(a, e, T::meta);
    else if (startsWith(u"@@"))
        sc.append(a, e, T::keyword);
    else if (startsWith(u"-"))
        sc.append(a, e, T::deleted);
    else if (startsWith(u"+"))
        sc.append(a, e, T::inserted);
}

void scanINILine(SyntaxScanner &sc, qsizetype a, qsizetype e)
{
    qsizetype p = a;
    while (p < e && isBlank(sc.s[p]))
        ++p;
    if (p >= e)
        return;
    const char16_t c = sc.s[p];
    if (c == u'#' || c == u';') {
        sc.append(p, e, T::comment);
    } else if (c == u'[') {
        sc.append(p, e, T::keyword);
    } else {
        // The key ends at the first colon or equals sign, so `a=b=c` has the key `a` and the value
        // `b=c`. Without a separator the whole line becomes a property.
        qsizetype j = p;
        while (j < e && sc.s[j] != u':' && sc.s[j] != u'=')
            ++j;
        sc.append(p, j, T::property);
        if (j < e) {
            sc.append(j, j + 1, T::operatorSym);
            scanValue(sc, j + 1, e);
        }
    }
}

// Every line on its own: a line start holds no state.
void scanLines(SyntaxScanner &sc, qsizetype from, qsizetype to, void (*scanLine)(SyntaxScanner &, qsizetype, qsizetype))
{
    sc.resumeState = nullptr;
    // The observer is detached for the run, so it is consulted only by this loop, at line starts.
    // It is not put back afterwards.
    ScanObserver *const watcher = std::exchange(sc.observer, nullptr);
    for (qsizetype a = from; a < to;) {
        // Asked before the line is scanned, once the offset it waits for is reached. A true answer
        // ends the scan with nothing appended for this line or any later one.
        if (watcher && a >= watcher->next && watcher->reached(sc, a, nothingOpen()))
            return;
        const qsizetype e = lineEnd(sc, a, to);
        scanLine(sc, a, e);
        // Steps over the newline. When the last line has none, a becomes to + 1, which ends the
        // loop as well.
        a = e + 1;
    }
}
}

void SyntaxScanner::scanINI(qsizetype from, qsizetype to)
{
    scanLines(*this, from, to, scanINILine);
}

void SyntaxScanner::scanYAML(qsizetype from, qsizetype to)
{
    scanLines(*this, from, to, scanYAMLLine);
}

void SyntaxScanner::scanDiff(qsizetype from, qsizetype to)
{
    scanLines(*this, from, to, scanDiffLine);
}
