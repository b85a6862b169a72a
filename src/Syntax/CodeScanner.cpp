// The code scanner: one left-to-right pass over a range, driven by a CompiledSpec. It colours
// comments, strings (with escapes and interpolation), here-documents, numbers, words, variables,
// annotations, regular-expression literals and operators, and records brace and block-comment
// fold regions. It can stop early at a ScanStop and later resume inside the string it was in.
#include "Syntax/SyntaxScanner.h"

#include <algorithm>
#include <utility>

namespace {
// Line feed is the one line separator this code tests for. A carriage return counts as a blank
// instead (see isBlank), so in "\r\n" the first unit is skipped and the second starts the new
// line.
constexpr char16_t LF = 0x0A;

constexpr bool isDigit(char16_t u) { return u >= u'0' && u <= u'9'; }
constexpr bool isASCIILetter(char16_t u) { return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'); }
constexpr bool isHexDigit(char16_t u)
{
    return isDigit(u) || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}
// Folds A to Z only and leaves every other unit as it is. A word with units from 128 up therefore
// needs QString::toLower before it can be compared with the lower-cased word table.
constexpr char16_t lowerASCII(char16_t u) { return (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u; }
constexpr bool isBlank(char16_t u) { return u == u' ' || u == u'\t' || u == 0x0C || u == u'\r'; }

using U = CodeUnitClasses;

// The end of the here-document opened by the "<<" at `start`, or none: then the label read up
// to `p` (or the end) decided, which goes into the lookahead.
std::optional<qsizetype> heredocEnd(const SyntaxScanner &f, qsizetype start, qsizetype to, bool php)
{
    const char16_t *s = f.s;
    to = std::min(to, f.n);
    qsizetype p = start + 2;
    // Captures p by reference, so it reports the position reached at the moment of the call and
    // not the initial start + 2. Each early exit below thus records exactly how far it had to
    // read.
    const auto none = [&]() -> std::optional<qsizetype> {
        f.readTo(p);
        return std::nullopt;
    };
    // The two forms differ in what may stand before the label. PHP needs a third "<" and then
    // takes spaces or tabs; the other form takes an optional third "<", one optional "~" or "-",
    // and then spaces only, as in "<<-EOF" or "<<~ EOF".
    if (php) {
        if (p >= to || s[p] != u'<')
            return none();
        ++p;
        while (p < to && (s[p] == u' ' || s[p] == u'\t'))
            ++p;
    } else {
        if (p < to && s[p] == u'<')
            ++p;
        if (p < to && (s[p] == u'~' || s[p] == u'-'))
            ++p;
        while (p < to && s[p] == u' ')
            ++p;
    }
    if (p >= to)
        return none();
    char16_t quote = 0;
    if (s[p] == u'"' || s[p] == u'\'') {
        quote = s[p];
        ++p;
    }
    const qsizetype nameStart = p;
    while (p < to && (isASCIILetter(s[p]) || isDigit(s[p]) || s[p] == u'_'))
        ++p;
    const qsizetype nameLength = p - nameStart;
    if (nameLength == 0 || (php && isDigit(s[nameStart])))
        return none();
    // An opening quote must be closed by the same quote directly after the label, so <<'EOF'
    // passes while <<'EOF" is rejected. The quotes are not part of the name that the closing line
    // is compared with.
    if (quote != 0) {
        if (p >= to || s[p] != quote)
            return none();
        ++p;
    }
    const std::u16string_view name(s + nameStart, size_t(nameLength));
    // The rest of the opening line belongs to the here-document whatever it holds, and the search
    // for the label begins on the next line. With no line feed in the range, line equals to, the
    // loop is skipped and the whole range is taken.
    qsizetype line = std::find(s + p, s + to, LF) - s;
    while (line < to) {
        qsizetype q = line + 1;
        while (q < to && (s[q] == u' ' || s[q] == u'\t'))
            ++q;
        // The label may be indented and must not run on into a longer word: for EOF, a line "
        // EOF;" closes while "EOF_2" and "EOFs" do not. A unit from 128 up also counts as a
        // continuation. The returned end lies directly after the label, so a following ";" is
        // scanned as ordinary code.
        if (q + nameLength <= to && std::u16string_view(s + q, size_t(nameLength)) == name) {
            const qsizetype after = q + nameLength;
            if (after >= to)
                return after;
            const char16_t u = s[after];
            if (u < 128 && !isASCIILetter(u) && !isDigit(u) && u != u'_')
                return after;
        }
        // Searching from q is enough even for a blank line: q then stands on its line feed, which
        // becomes the next line. Since q is at least line + 1, each round moves forward.
        line = std::find(s + q, s + to, LF) - s;
    }
    return to;
}

// The bit layout shared by packedFlags and unpack. Both must change together, or a resumed scan
// starts in the wrong state.
enum : std::uint8_t { lineStartFlag = 1, regexFlag = 2, memberFlag = 4 };

// Packs the three booleans only. The previous keyword and the open braces travel beside them, as
// the ScanView built in scanCode shows.
std::uint8_t packedFlags(const CodeScanState &state)
{
    return std::uint8_t((state.lineStart ? lineStartFlag : 0) | (state.regexAllowed ? regexFlag : 0)
                        | (state.afterMember ? memberFlag : 0));
}

// The inverse of packedFlags, with the keyword flags and brace offsets restored as well. The
// offsets are pushed in stored order, so the last one is again the innermost brace and the first
// to be popped.
CodeScanState unpack(const ScanState &state)
{
    CodeScanState out;
    out.lineStart = state.flags & lineStartFlag;
    out.regexAllowed = state.flags & regexFlag;
    out.afterMember = state.flags & memberFlag;
    out.previousKeyword = state.keyword;
    for (const qsizetype offset : state.open)
        out.braceStack.push_back(std::int32_t(offset));
    return out;
}
}

// Each numbered step either consumes units and continues the loop or falls through to the next, so
// their order settles which reading wins. The result holds the offset reached, the index of the
// stop that ended the scan, if there was one, and the string delimiter if that stop lay inside a
// string. A caller passes that delimiter back as resumeString to go on within the same string.
CodeScanResult SyntaxScanner::scanCode(const CompiledSpec &spec, qsizetype from, qsizetype to, ScanStops stops,
                                       std::optional<int> resumeString)
{
    to = std::min(to, n);
    from = std::max<qsizetype>(from, 0);
    const CodeUnitClasses &cls = spec.tables.units;
    const CodeSpec &flags = spec.spec;
    const bool hasStops = !stops.empty();
    const bool ci = flags.caseInsensitive;
    const CodeWordTable &words = spec.tables.words;

    CodeScanState state;
    // Both resumeState and observer are taken out of the scanner and cleared here, so they apply
    // to this call alone. A later scan starts with a fresh state unless they are set again.
    if (const ScanState *resume = std::exchange(resumeState, nullptr))
        state = unpack(*resume);
    ScanObserver *const watcher = std::exchange(observer, nullptr);
    const OffsetStack open(state.braceStack);
    // These are references into state, not copies: packedFlags(state) in the loop must see the
    // current values when the observer is called.
    bool &lineStart = state.lineStart;
    bool &regexAllowed = state.regexAllowed;
    std::uint8_t &previousKeyword = state.previousKeyword;
    bool &afterMember = state.afterMember;
    GrowingArray<std::int32_t> &braceStack = state.braceStack;

    qsizetype i = from;
    // An index outside spec.strings is ignored and the range is scanned as code. Otherwise from
    // already lies inside the string body, so the token starts there too, without an opener. Once
    // the string has ended, a "/" is a division, hence regexAllowed is cleared.
    if (resumeString && *resumeString >= 0 && size_t(*resumeString) < spec.strings.size()) {
        const auto [end, stop] = scanStringBody(spec, *resumeString, from, to, stops, from);
        if (stop)
            return {end, stop, resumeString};
        i = end;
        regexAllowed = false;
    }

    // A word followed by optional spaces and tabs and then "(" (inside the range).
    const auto callFollows = [&](qsizetype p) {
        while (p < to && (s[p] == u' ' || s[p] == u'\t'))
            ++p;
        // The unit at p decides the answer although the word does not consume it, so it is
        // reported even when the answer is no.
        readTo(p);
        return p < to && s[p] == u'(';
    };
    // Returns the length of the first marker in list order that matches at p, or 0. Comparison
    // runs up to n, not to, so a marker cut by the range end is still recognised; callers clamp
    // the token. Each failed marker reports the unit it failed on: for "//" against "/x" that is p
    // + 1.
    const auto lineMarkerAt = [&](qsizetype p) -> qsizetype {
        for (const std::u16string &m : spec.lineComments) {
            const auto len = qsizetype(m.size());
            if (len == 0)
                continue;
            qsizetype k = 0;
            if (ci) {
                while (k < len && p + k < n && lowerASCII(s[p + k]) == lowerASCII(m[size_t(k)]))
                    ++k;
            } else {
                while (k < len && p + k < n && s[p + k] == m[size_t(k)])
                    ++k;
            }
            if (k == len)
                return len;
            readTo(p + k);
        }
        return 0;
    };
    // Returns an index into spec.blockComments, or -1. Empty openers are passed over, so step 5
    // can rely on open[0] being a real unit.
    const auto blockOpenerAt = [&](qsizetype p) -> int {
        for (size_t k = 0; k < spec.blockComments.size(); ++k) {
            const std::u16string &open = spec.blockComments[k].first;
            if (!open.empty() && matchesAt(p, open))
                return int(k);
        }
        return -1;
    };
    // The first match in list order wins, so a longer opener such as three quotes is found only if
    // it stands before the single quote in spec.strings.
    const auto delimiterAt = [&](qsizetype p) -> int {
        for (size_t k = 0; k < spec.strings.size(); ++k) {
            const std::u16string &open = spec.strings[k].open;
            if (!open.empty() && matchesAt(p, open))
                return int(k);
        }
        return -1;
    };

    while (i < to) {
        // The observer is consulted between tokens only. A token can jump past next, so the test
        // is ">=" and not equality. It sees the state before the unit at i is handled, and a true
        // answer ends the scan at i with no stop index.
        if (watcher && i >= watcher->next) {
            if (watcher->reached(*this, i, ScanView{packedFlags(state), state.previousKeyword, open}))
                return {i, std::nullopt, std::nullopt};
        }
        // 1. Stop.
        if (hasStops) {
            // Tested before any token is recognised at i, so a stop marker wins over a comment,
            // string or operator that begins with the same units.
            if (const std::optional<int> stop = stopIndex(i, stops, ScanContext::code))
                return {i, stop, std::nullopt};
        }
        const char16_t c = s[i];
        // 2. Blanks and line feeds.
        if (isBlank(c)) {
            ++i;
            continue;
        }
        // Only lineStart changes. A pending member arrow or declaring keyword carries over the
        // line break, so a name on the next line is still classified by it.
        if (c == LF) {
            ++i;
            lineStart = true;
            continue;
        }
        const std::uint8_t k = cls.of(c);

        // 3. Attribute: "#[" up to its matching "]".
        if (c == u'#' && flags.hashAttributes)
            readTo(i + 1);
        if (c == u'#' && flags.hashAttributes && i + 1 < n && s[i + 1] == u'[') {
            // Brackets are counted so that inner pairs do not end the attribute: in "#[a([1])]"
            // the depth goes 1, 2, 1, 0 and the token ends after the last "]". An unclosed
            // attribute ends before the line feed.
            qsizetype p = std::min(i + 2, to);
            int depth = 1;
            while (p < to && depth > 0 && s[p] != LF) {
                if (s[p] == u'[')
                    ++depth;
                else if (s[p] == u']')
                    --depth;
                ++p;
            }
            append(i, p, TokenKind::preprocessor);
            lineStart = false;
            i = p;
            continue;
        }

        // 4. Line comment (unless a longer block-comment opener starts here).
        if (k & U::lineCommentStart) {
            const qsizetype markerLength = lineMarkerAt(i);
            bool shadowed = false;
            // For "--[[" with the marker "--" the marker length is 2 and the block opener has 4
            // units, so the line comment is dropped and step 5 takes over. An opener of equal or
            // shorter length does not shadow the marker.
            if (markerLength > 0 && cls.blockShadowedByLine) {
                const int b = blockOpenerAt(i);
                shadowed = b >= 0 && qsizetype(spec.blockComments[size_t(b)].first.size()) > markerLength;
            }
            if (markerLength > 0 && !shadowed) {
                qsizetype p = i + markerLength;
                // Stops have to be tested at each unit of the comment; without them a plain search
                // for the line feed does the same job faster. The line feed stays outside the
                // token so that step 2 can set lineStart.
                if (hasStops) {
                    for (; p < to && s[p] != LF; ++p) {
                        if (const std::optional<int> stop = stopIndex(p, stops, ScanContext::lineComment)) {
                            append(i, p, TokenKind::comment);
                            return {p, stop, std::nullopt};
                        }
                    }
                } else {
                    const char16_t *end = std::find(s + std::min(p, to), s + to, LF);
                    p = end - s;
                }
                append(i, std::min(p, to), TokenKind::comment);
                // Comments clear lineStart but leave regexAllowed, previousKeyword and afterMember
                // alone, so a comment between a keyword and the next word does not change how that
                // word is read.
                lineStart = false;
                i = std::min(p, to);
                continue;
            }
        }

        // 5. Block comment.
        if (k & U::blockCommentStart) {
            const int b = blockOpenerAt(i);
            if (b >= 0) {
                const std::u16string &open = spec.blockComments[size_t(b)].first;
                const std::u16string &close = spec.blockComments[size_t(b)].second;
                const qsizetype a = std::min(i + qsizetype(open.size()), to);
                qsizetype p = a;
                // Stays at the range end unless the closing marker is found, so an unclosed
                // comment covers the rest of the range. The same happens when the specification
                // gives an empty closing marker.
                qsizetype end = to;
                int depth = 1;
                const char16_t close0 = close.empty() ? char16_t(0) : close[0];
                const char16_t open0 = open[0];
                while (p < to) {
                    if (hasStops) {
                        if (const std::optional<int> stop = stopIndex(p, stops, ScanContext::blockComment)) {
                            append(i, p, TokenKind::comment);
                            return {p, stop, std::nullopt};
                        }
                    }
                    const char16_t u = s[p];
                    if (flags.nestedComments && u == open0 && matchesAt(p, open)) {
                        ++depth;
                        p += qsizetype(open.size());
                    } else if (!close.empty() && u == close0 && matchesAt(p, close)) {
                        p += qsizetype(close.size());
                        if (--depth == 0) {
                            end = p;
                            break;
                        }
                    } else {
                        ++p;
                    }
                }
                end = std::min(end, to);
                append(i, end, TokenKind::comment);
                if (end - i > 4)
                    addFold(a, std::max(a, end - qsizetype(close.size())));
                lineStart = false;
                i = end;
                continue;
            }
        }

        // 6. Preprocessor directive: "#" as the first token of a line.
        if (c == u'#' && flags.preprocessor && lineStart) {
            qsizetype p = i + 1;
            while (p < to) {
                const char16_t u = s[p];
                if (u == LF)
                    break;
                // The directive gives way to a comment: in "#define A 1 // x" the token ends
                // before "//" and the main loop colours the comment in its own right.
                if (u == u'/' && p + 1 < n && (s[p + 1] == u'*' || s[p + 1] == u'/')) {
                    readTo(p + 1);
                    break;
                }
                // A backslash directly before the line feed continues the directive on the next
                // line, so both units are skipped together and the line feed does not end the
                // token.
                if (u == u'\\' && p + 1 < to && s[p + 1] == LF) {
                    p += 2;
                    continue;
                }
                ++p;
            }
            append(i, p, TokenKind::preprocessor);
            lineStart = false;
            i = p;
            continue;
        }

        // 7. Here-document. (The units read past `i` here and below go into the lookahead even
        // when `c` becomes an operator: a language may colour none.)
        if (c == u'<' && flags.heredoc)
            readTo(i + 1);
        if (c == u'<' && flags.heredoc && i + 1 < n && s[i + 1] == u'<') {
            if (const std::optional<qsizetype> end = heredocEnd(*this, i, to, cls.phpHeredoc)) {
                append(i, *end, TokenKind::string);
                lineStart = false;
                regexAllowed = false;
                i = *end;
                continue;
            }
        }

        // 8. String.
        if (k & U::stringStart) {
            const int d = delimiterAt(i);
            if (d >= 0) {
                const auto [end, stop] =
                    scanStringBody(spec, d, i + qsizetype(spec.strings[size_t(d)].open.size()), to, stops, i);
                if (stop)
                    return {end, stop, d};
                // A string counts as a key only once the ":" after it is seen, and by then its
                // tokens have been appended, so they are recoloured afterwards. In "a" : "b" only
                // the first string changes.
                if (flags.jsonKeys) {
                    qsizetype p = end;
                    while (p < to && (s[p] == u' ' || s[p] == u'\t'))
                        ++p;
                    readTo(p);
                    if (p < n && s[p] == u':')
                        retag(i, end, TokenKind::property);
                }
                lineStart = false;
                regexAllowed = false;
                previousKeyword = 0;
                i = end;
                continue;
            }
        }
        // One or two prefix units that are no identifier start ("@", "$", "$@") directly before
        // a quote: the longer opener is tried before the prefix counts as an other unit.
        if (k & U::loosePrefix) {
            // For $@"a" at offset 0, open becomes 2, the body scan starts at 3 and the token at 0,
            // so the prefix is coloured with the string.
            qsizetype open = i + 1;
            if (open < to && cls.isLoosePrefix(s[open]))
                ++open;
            const int d = (open < to && (s[open] == u'"' || s[open] == u'\'')) ? delimiterAt(open) : -1;
            if (d >= 0) {
                const auto [end, stop] =
                    scanStringBody(spec, d, open + qsizetype(spec.strings[size_t(d)].open.size()), to, stops, i);
                if (stop)
                    return {end, stop, d};
                lineStart = false;
                i = end;
                continue;
            }
            readTo(open);
        }

        // 9. Variable.
        if (k & U::variableStart) {
            const char16_t d = i + 1 < n ? s[i + 1] : char16_t(0);
            const bool hasNext = i + 1 < n;
            qsizetype end = -1;
            if (hasNext && cls.isIdentStart(d)) {
                end = i + 1;
                while (end < to && cls.isIdentUnit(s[end]))
                    ++end;
                // Takes in the closing "%" of a form such as %PATH%. When it is missing, the name
                // alone is the variable.
                if (c == u'%' && end < to && s[end] == u'%')
                    ++end;
            } else if (hasNext && c == u'$' && d == u'{') {
                end = i + 2;
                while (end < to && s[end] != u'}' && s[end] != LF)
                    ++end;
                if (end < to && s[end] == u'}')
                    ++end;
            } else if (hasNext && c == u'$' && (isDigit(d) || d == u'!' || d == u'#' || d == u'?' || d == u'@')) {
                // Exactly one unit follows the "$" here, so "$10" gives the variable "$1" and then
                // the number "0".
                end = i + 2;
            }
            if (end >= 0) {
                // The unit after the sign was tested against n, so end may lie past the range and
                // has to be cut back to it.
                end = std::min(end, to);
                append(i, end, TokenKind::variable);
                lineStart = false;
                regexAllowed = false;
                afterMember = false;
                i = end;
                continue;
            }
            readTo(i + 1);
        }

        // 10. Annotation.
        if (c == u'@' && flags.annotations)
            readTo(i + 1);
        if (c == u'@' && flags.annotations && i + 1 < n && cls.isIdentStart(s[i + 1])) {
            qsizetype p = i + 1;
            while (p < to && (cls.isIdentUnit(s[p]) || s[p] == u'.'))
                ++p;
            append(i, p, TokenKind::preprocessor);
            lineStart = false;
            i = p;
            continue;
        }

        // 11. Number.
        // (A "." whose digit lies past the range end is no number: it would consume nothing.)
        if (c == u'.')
            readTo(i + 1);
        if (isDigit(c) || (c == u'.' && i + 1 < to && isDigit(s[i + 1]))) {
            const qsizetype end = scanNumber(i, to);
            append(i, end, TokenKind::number);
            lineStart = false;
            regexAllowed = false;
            i = end;
            continue;
        }

        // 12. Word.
        if (k & U::identStart) {
            // The hash is built while the word is walked, so the lookup needs no second pass. In a
            // case-insensitive language it is taken over the ASCII-lowered units and therefore
            // fits the stored words only when the whole word is ASCII, which is what wide keeps
            // track of.
            std::uint32_t h = CodeWordTable::step(CodeWordTable::seed, ci ? lowerASCII(c) : c);
            bool wide = c >= 128;
            qsizetype e = i + 1;
            if (ci) {
                while (e < to && cls.isIdentUnit(s[e])) {
                    wide |= s[e] >= 128;
                    h = CodeWordTable::step(h, lowerASCII(s[e]));
                    ++e;
                }
            } else {
                while (e < to && cls.isIdentUnit(s[e])) {
                    h = CodeWordTable::step(h, s[e]);
                    ++e;
                }
            }
            const qsizetype length = e - i;

            // 12.1 One or two prefix units before a quote belong to the string.
            if (length <= 2 && !spec.stringPrefixes.empty() && e < to && (s[e] == u'"' || s[e] == u'\'')
                && spec.stringPrefixes.contains(c) && (length == 1 || spec.stringPrefixes.contains(s[i + 1]))) {
                const int d = delimiterAt(e);
                if (d >= 0) {
                    const auto [end, stop] =
                        scanStringBody(spec, d, e + qsizetype(spec.strings[size_t(d)].open.size()), to, stops, i);
                    if (stop)
                        return {end, stop, d};
                    lineStart = false;
                    i = end;
                    continue;
                }
            }

            // 12.2 Classification.
            std::uint8_t found = 0;
            // A word longer than the longest entry cannot be in the table, so the lookup and any
            // lower-casing are skipped.
            if (size_t(length) <= words.maxLength()) {
                if (!ci) {
                    found = words.find(s + i, size_t(length), h);
                } else if (!wide) {
                    // A stack buffer avoids building a string for ordinary words. A word of more
                    // than 64 units is sent through the QString branch below by setting wide.
                    char16_t lowered[64];
                    if (length <= 64) {
                        for (qsizetype q = 0; q < length; ++q)
                            lowered[q] = lowerASCII(s[i + q]);
                        found = words.find(lowered, size_t(length), h);
                    } else {
                        wide = true;
                    }
                }
                // Full Unicode lower-casing can change both the units and the length, so the
                // running hash is useless here and is computed anew from the lowered word.
                if (ci && wide) {
                    const QString word =
                        QString::fromUtf16(s + i, length).toLower();
                    const auto *u = reinterpret_cast<const char16_t *>(word.utf16());
                    found = words.find(u, size_t(word.size()), CodeWordTable::hash(u, size_t(word.size())));
                }
            }
            // The order of the tests is the priority. A member name wins over everything, so
            // "a->return" is a property. Keywords, constants and types from the table come next,
            // then the name after a declaring keyword, and only then builtins: a function declared
            // under a builtin's name is coloured as a function.
            TokenKind kind;
            if (afterMember)
                kind = callFollows(e) ? TokenKind::function : TokenKind::property;
            else if (found & CodeWordTable::keyword)
                kind = TokenKind::keyword;
            else if (found & CodeWordTable::constant)
                kind = TokenKind::constant;
            else if (found & CodeWordTable::type)
                kind = TokenKind::type;
            else if (previousKeyword & CodeWordTable::declaration)
                kind = TokenKind::function;
            else if (previousKeyword & CodeWordTable::typeDeclaration)
                kind = TokenKind::type;
            else if (found & CodeWordTable::builtin)
                kind = TokenKind::builtin;
            else if (flags.functionCalls && callFollows(e))
                kind = TokenKind::function;
            else if (c >= u'A' && c <= u'Z' && !ci)
                kind = (length >= 2 && isAllCaps(i, e)) ? TokenKind::constant
                       : flags.capitalizedTypes        ? TokenKind::type
                                                       : TokenKind::plain;
            else
                kind = TokenKind::plain;
            append(i, e, kind);
            lineStart = false;
            // Only a word actually coloured as a keyword passes its flags on. A keyword's spelling
            // used as a member name leaves previousKeyword at 0 and regexAllowed false.
            if (kind == TokenKind::keyword) {
                regexAllowed = (found & CodeWordTable::regexAfter) != 0;
                previousKeyword = found;
            } else {
                regexAllowed = false;
                previousKeyword = 0;
            }
            afterMember = false;
            i = e;
            continue;
        }

        // 13. Any other unit.
        if (c == u'{') {
            braceStack.push_back(std::int32_t(i));
        } else if (c == u'}') {
            // A "}" with no open brace is ignored. For "{a}" with the brace at offset 5, i is 7
            // and the fold is 6 to 7; "{}" gives a difference of 1 and no fold. Both braces then
            // fall through to the operator handling below.
            if (!braceStack.empty()) {
                const qsizetype p = braceStack.back();
                braceStack.pop_back();
                if (i - p >= 2)
                    addFold(p + 1, i);
            }
        } else if (c == u'/' && flags.regexLiterals && regexAllowed) {
            // When no literal closes on this line, the "/" falls through and is treated as a plain
            // operator unit.
            if (const std::optional<qsizetype> end = scanRegex(i, to)) {
                append(i, *end, TokenKind::regex);
                lineStart = false;
                regexAllowed = false;
                i = *end;
                continue;
            }
        }
        if (flags.arrowMembers) {
            if (c == u'?' || c == u':' || c == u'-')
                readTo(c == u'?' && at(i + 1) == u'-' ? i + 2 : i + 1);
            // The arrow forms set afterMember so that the next word is read as a property or call;
            // "::" below does not, so the word after it is classified like any other. An arrow
            // that does not fit wholly inside the range is not taken as one.
            if (c == u'?' && i + 2 < n && s[i + 1] == u'-' && s[i + 2] == u'>' && i + 3 <= to) {
                append(i, i + 3, TokenKind::operatorSym);
                lineStart = false;
                afterMember = true;
                i += 3;
                continue;
            }
            if (c == u':' && i + 1 < to && s[i + 1] == u':') {
                append(i, i + 2, TokenKind::operatorSym);
                lineStart = false;
                i += 2;
                continue;
            }
            if (c == u'-' && i + 1 < to && s[i + 1] == u'>') {
                append(i, i + 2, TokenKind::operatorSym);
                lineStart = false;
                afterMember = true;
                i += 2;
                continue;
            }
        }
        if (k & U::operatorUnit)
            append(i, i + 1, TokenKind::operatorSym);
        lineStart = false;
        // A closing bracket ends a value, so the "/" in "(a) / b" divides, while after "=", "(" or
        // "," it may open a literal, as in "x = /y/".
        regexAllowed = !(c == u')' || c == u']' || c == u'}');
        previousKeyword = 0;
        afterMember = false;
        ++i;
    }
    return {to, std::nullopt, std::nullopt};
}

// Scans from the first unit of the body, while tokenStart may lie earlier to take in the opener
// and a prefix. Returns the offset after the string, or the offset and index of a stop. An
// unclosed string ends before the line feed, or at the range end if the delimiter is multiline.
std::pair<qsizetype, std::optional<int>> SyntaxScanner::scanStringBody(const CompiledSpec &spec, int index,
                                                                       qsizetype from, qsizetype to, ScanStops stops,
                                                                       qsizetype tokenStart)
{
    to = std::min(to, n);
    const CompiledSpec::Delimiter &d = spec.strings[size_t(index)];
    const TokenKind kind = d.kind;
    const bool hasStops = !stops.empty();
    const bool hasEscape = d.escape.has_value();
    const char16_t escape = hasEscape ? *d.escape : char16_t(0);
    const bool hasClose = !d.close.empty();
    const char16_t close0 = hasClose ? d.close[0] : char16_t(0);
    const auto closeLength = qsizetype(d.close.size());
    const auto identStart = [&](char16_t u) {
        return u >= 128 || isASCIILetter(u) || u == u'_' || spec.identExtra.contains(u);
    };
    const auto identUnit = [&](char16_t u) { return identStart(u) || isDigit(u); };

    qsizetype ts = tokenStart;
    qsizetype j = from;
    while (j < to) {
        if (hasStops) {
            if (const std::optional<int> stop = stopIndex(j, stops, ScanContext::string)) {
                append(ts, j, kind);
                return {j, stop};
            }
        }
        const char16_t u = s[j];
        // Tested before the closing marker so that an escaped quote does not end the string. An
        // escaped line feed is skipped too, even in a single-line string. With the escape as the
        // last unit, j becomes to + 1, which the std::min after the loop corrects.
        if (hasEscape && u == escape) {
            j += 2;
            continue;
        }
        if (hasClose && u == close0 && matchesAt(j, d.close)) {
            const qsizetype end = std::min(j + closeLength, to);
            append(ts, end, kind);
            return {end, std::nullopt};
        }
        if (u == LF && !d.multiline)
            break;
        // Interpolation splits the string into several tokens. In "a$x b", quotes included, the
        // string part is 0 to 2, the variable 2 to 4, and ts moves to 4 so that the rest is 4 to
        // 7. A "${" without "}" ends before the line feed.
        if (u == u'$' && d.interpolates && j + 1 < n && (identStart(s[j + 1]) || s[j + 1] == u'{')) {
            append(ts, j, kind);
            qsizetype v;
            if (s[j + 1] == u'{') {
                v = std::min(j + 2, to);
                while (v < to && s[v] != u'}' && s[v] != LF)
                    ++v;
                if (v < to && s[v] == u'}')
                    ++v;
            } else {
                v = j + 1;
                while (v < to && identUnit(s[v]))
                    ++v;
            }
            append(j, v, TokenKind::variable);
            ts = v;
            j = v;
            continue;
        }
        ++j;
    }
    const qsizetype end = std::min(to, j);
    append(ts, end, kind);
    return {end, std::nullopt};
}

// Returns the end of the number at start and appends nothing. In "1.5e-3f" the digits and fraction
// reach 3, the exponent reaches 6 and the suffix letter 7. In "1..2" the "." is not followed by a
// digit, so the number is just "1".
qsizetype SyntaxScanner::scanNumber(qsizetype start, qsizetype to)
{
    to = std::min(to, n);
    qsizetype p = start;
    bool radix = false;
    if (p < to && s[p] == u'0' && p + 1 < to) {
        const char16_t x = s[p + 1];
        if (x == u'x' || x == u'X') {
            p += 2;
            while (p < to && (isHexDigit(s[p]) || s[p] == u'_'))
                ++p;
            radix = true;
        } else if (x == u'b' || x == u'B' || x == u'o') {
            p += 2;
            while (p < to && (isDigit(s[p]) || s[p] == u'_'))
                ++p;
            radix = true;
        }
    }
    // Prefixed numbers have no fraction or exponent here: "0x1.5" ends before the ".", and in
    // "0x1e+2" the "e" was already read as a hex digit, so the "+" stays an operator.
    if (!radix) {
        while (p < to && (isDigit(s[p]) || s[p] == u'_'))
            ++p;
        // A "." or an "e" that the number may not take reads the unit after it.
        if (p < to && s[p] == u'.')
            readTo(p + 1);
        if (p + 1 < to && s[p] == u'.' && isDigit(s[p + 1])) {
            ++p;
            while (p < to && (isDigit(s[p]) || s[p] == u'_'))
                ++p;
        }
        if (p < to && (s[p] == u'e' || s[p] == u'E')) {
            qsizetype q = p + 1;
            if (q < to && (s[q] == u'+' || s[q] == u'-'))
                ++q;
            if (q < to && isDigit(s[q])) {
                while (q < to && isDigit(s[q]))
                    ++q;
                p = q;
            } else {
                readTo(q);
            }
        }
    }
    // Takes suffixes such as "UL" or "px". Letters are added only while the token has at most 31
    // units, so they cannot stretch it beyond 32; a longer run of digits is not shortened.
    while (p < to && isASCIILetter(s[p]) && p - start <= 31)
        ++p;
    return p;
}

// Uses the shell form of the opener, whatever the language.
std::optional<qsizetype> SyntaxScanner::scanHeredoc(qsizetype start, qsizetype to)
{
    return heredocEnd(*this, start, to, false);
}

// Expects the opening "/" at start and returns the offset after the flags, or nothing if this
// cannot be a literal. A following "/" or "*" would make a comment, and a space or line feed
// suggests a division.
std::optional<qsizetype> SyntaxScanner::scanRegex(qsizetype start, qsizetype to)
{
    to = std::min(to, n);
    qsizetype p = start + 1;
    if (p >= n)
        return std::nullopt;
    const char16_t first = s[p];
    if (first == LF || first == u' ' || first == u'*' || first == u'/') {
        readTo(p);
        return std::nullopt;
    }
    // Inside a character class "/" is an ordinary unit: in "/[/]/" the slash at 2 is passed over,
    // the one at 4 closes the literal, and the result is 5.
    bool inClass = false;
    while (true) {
        // The literal must close before the line feed and inside the range. The units read up to
        // here decided against it, so they go into the lookahead although none is consumed.
        if (p >= to || s[p] == LF) {
            lookahead = std::max(lookahead, p);
            return std::nullopt;
        }
        const char16_t u = s[p];
        if (u == u'\\') {
            p += 2;
            continue;
        }
        if (u == u'[')
            inClass = true;
        else if (u == u']')
            inClass = false;
        else if (u == u'/' && !inClass)
            break;
        ++p;
    }
    ++p;
    while (p < to && isASCIILetter(s[p]))
        ++p;
    return p;
}

// Walks back from the newest token and stops at the first one that ends at or before from, which
// relies on tokens being in text order. Tokens that lie only partly inside the range keep their
// kind.
void SyntaxScanner::retag(qsizetype from, qsizetype to, TokenKind kind)
{
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) {
        if (it->end() <= from)
            break;
        if (it->start >= from && it->end() <= to)
            it->kind = kind;
    }
}

// Digits, "_" and units outside ASCII are passed over, but at least one capital is needed: "MAX_2"
// is true, "Max" and "_1" are false.
bool SyntaxScanner::isAllCaps(qsizetype start, qsizetype end) const
{
    bool capital = false;
    for (qsizetype p = std::max<qsizetype>(start, 0); p < std::min(end, n); ++p) {
        const char16_t u = s[p];
        if (u >= u'a' && u <= u'z')
            return false;
        if (u >= u'A' && u <= u'Z')
            capital = true;
    }
    return capital;
}

// The first ";" or "#" in the range opens a comment that runs to its end, with no regard to
// quotes. The text before it gets no token here, and without either unit nothing is appended.
void SyntaxScanner::scanTrailingComment(qsizetype start, qsizetype end)
{
    end = std::min(end, n);
    for (qsizetype p = std::max<qsizetype>(start, 0); p < end; ++p) {
        if (s[p] == u';' || s[p] == u'#') {
            append(p, end, TokenKind::comment);
            return;
        }
    }
}
