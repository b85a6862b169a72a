// The CSS and SCSS scanner: no grammar, a small state machine (statement start, selector, value)
// and a stack of open braces. Inside braces a look-ahead for "{" tells a nested selector from a
// declaration.
#include "Syntax/ScanChars.h"
#include "Syntax/SyntaxScanner.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {
using T = TokenKind;

// How far the selector look-ahead reads before deciding for a declaration.
constexpr qsizetype selectorLookahead = 400;

using ScanChars::isDigit;
using ScanChars::isLetter;
constexpr auto isBlank = ScanChars::isWhitespace;



// Unlike isNameStart, this leaves out units past ASCII, so a run that should take them adds `u >
// 127` in its own predicate.
constexpr bool isIdentChar(char16_t u)
{
    return isLetter(u) || isDigit(u) || u == u'_' || u == u'-';
}

constexpr bool isHexDigit(char16_t u)
{
    return isDigit(u) || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
}

// A hyphen or a digit doesn't count as a start; the branches that accept a leading "-" test for it
// themselves.
constexpr bool isNameStart(char16_t u)
{
    return isLetter(u) || u == u'_' || u > 127;
}

// Whether a statement at a is a selector. The farthest unit read goes into the frame's
// lookahead, since it decides without becoming part of a token.
bool lookaheadIsSelector(SyntaxScanner &sc, qsizetype a, qsizetype b)
{
    if (a >= b)
        return false;
    // The cap bounds the cost of each decision: a "{" more than 400 units on is not found, and the
    // statement counts as a declaration.
    const qsizetype limit = std::min(b, a + selectorLookahead);
    bool colonSpace = false;
    qsizetype q = a;
    std::optional<bool> selector;
    for (; q < limit && !selector; ++q) {
        switch (sc.s[q]) {
        case u'{': selector = true; break;
        case u';':
        case u'}': selector = false; break;
        // A colon followed by a space suggests a declaration, but only a line feed settles it.
        // "color: red" and a line feed gives false; "a:hover," with "b {" on the next line has no
        // space after its colon, so the scan reads on to the "{" and gives true.
        case u':':
            if (sc.at(q + 1) == u' ')
                colonSpace = true;
            break;
        case u'\n':
            if (colonSpace)
                selector = false;
            break;
        default: break;
        }
    }
    // A ":" looks one unit further.
    sc.lookahead = std::max(sc.lookahead, q);
    // Still undecided at the cap or the end of the range counts as a declaration.
    return selector.value_or(false);
}

// Returns the first place in [p, to) whose unit fails the predicate, or `to` if none does. With p
// equal to `to` it reads nothing and returns p, so callers may pass p + 1 from the last unit.
template <typename Pred>
qsizetype runWhile(const SyntaxScanner &sc, qsizetype p, qsizetype to, Pred pred)
{
    while (p < to && pred(sc.s[p]))
        ++p;
    return p;
}
}

// Each turn of the loop takes one token or one unit, and what carries over between turns is held
// in three flags and the stack of open braces. Returns the position reached, with a stop's index
// if one of `stops` ended the scan there. The order of the branches matters: blanks, strings and
// comments come first because they leave the flags alone, so a comment before a statement doesn't
// use up its start.
CodeScanResult SyntaxScanner::scanCSS(bool scss, qsizetype from, qsizetype to, ScanStops stops)
{
    // The bits that carry the three local flags in a ScanState. They can be set together: a fresh
    // scan begins with 1 | 2 = 3, at a statement start and in selector mode.
    enum : std::uint8_t { statementFlag = 1, selectorFlag = 2, valueFlag = 4 };
    ScanState state;
    state.flags = statementFlag | selectorFlag;
    // Taken and cleared in one step, as is the observer below, so that neither carries over into a
    // later scan by the same scanner.
    if (const ScanState *resume = std::exchange(resumeState, nullptr))
        state = *resume;
    ScanObserver *const watcher = std::exchange(observer, nullptr);
    bool statementStart = state.flags & statementFlag;
    bool selector = state.flags & selectorFlag;
    bool value = state.flags & valueFlag;
    // A reference, so each push and pop changes the state's own stack.
    std::vector<qsizetype> &braces = state.open;
    const OffsetStack open(braces);

    qsizetype p = from;
    while (p < to) {
        // Asked only here, between tokens, where the flags and the brace stack are all that is
        // needed to go on from p. An observer that returns true ends the scan at p.
        if (watcher && p >= watcher->next) {
            const auto flags = std::uint8_t((statementStart ? statementFlag : 0) | (selector ? selectorFlag : 0)
                                            | (value ? valueFlag : 0));
            if (watcher->reached(*this, p, ScanView{flags, state.keyword, open}))
                return CodeScanResult{p, std::nullopt, std::nullopt};
        }
        // Strings and comments are taken whole within one turn, so a stop inside one goes unseen.
        if (!stops.empty())
            if (const std::optional<int> stop = stopIndex(p, stops, ScanContext::code))
                return CodeScanResult{p, stop, std::nullopt};

        const char16_t c = s[p];
        // Units that mean the same in every state.
        if (isBlank(c)) {
            ++p;
            continue;
        }
        // A backslash skips the unit after it, even a quote or a line feed; a bare line feed ends
        // the string and stays out of the token. A backslash as the last unit carries q one past
        // `to`, hence the clamp below.
        if (c == u'"' || c == u'\'') {
            qsizetype q = p + 1;
            while (q < to) {
                if (s[q] == u'\\') {
                    q += 2;
                    continue;
                }
                if (s[q] == u'\n')
                    break;
                if (s[q] == c) {
                    ++q;
                    break;
                }
                ++q;
            }
            q = std::min(q, to);
            append(p, q, T::string);
            p = q;
            continue;
        }
        // When no comment follows, the "/" gets no token, yet the decision depended on the next
        // unit, so that read has to be recorded.
        if (c == u'/')
            readTo(p + 1);
        if (c == u'/' && at(p + 1) == u'*') {
            const auto close = find(u"*/", p + 2, to, false);
            const qsizetype end = close ? std::min(*close + 2, to) : to;
            append(p, end, T::comment);
            p = end;
            continue;
        }
        if (scss && c == u'/' && at(p + 1) == u'/') {
            const qsizetype end = runWhile(*this, p, to, [](char16_t u) { return u != u'\n'; });
            append(p, end, T::comment);
            p = end;
            continue;
        }

        // The mode is chosen at the statement's first unit that is not a blank, string or comment,
        // and kept until the next statement starts. Outside all braces it is a selector without
        // looking ahead.
        if (statementStart) {
            value = false;
            selector = braces.empty() || lookaheadIsSelector(*this, p, to);
        }

        if (c == u'{') {
            braces.push_back(p);
            statementStart = true;
            ++p;
            continue;
        }
        // The fold lies between the braces: "{" at 5 and "}" at 9 fold [6, 9), while "{}" has
        // nothing between and gives none. A "}" without an open brace adds no fold but still
        // starts a new statement.
        if (c == u'}') {
            if (!braces.empty()) {
                const qsizetype open = braces.back();
                braces.pop_back();
                if (p - open >= 2)
                    addFold(open + 1, p);
            }
            statementStart = true;
            ++p;
            continue;
        }
        if (c == u';') {
            statementStart = true;
            value = false;
            ++p;
            continue;
        }
        if (c == u'@' || (scss && c == u'$'))
            readTo(p + 1);
        if (c == u'@' && isNameStart(at(p + 1))) {
            const qsizetype end = runWhile(*this, p + 1, to, [](char16_t u) {
                return isIdentChar(u) || u == u'.' || u == u':' || u > 127;
            });
            TokenKind kind = T::keyword;
            if (scss) {
                qsizetype q = end;
                // The blanks are followed up to `n` rather than `to`, and recorded, because the
                // token's kind depends on what comes after them.
                while (q < n && (s[q] == u' ' || s[q] == u'\t'))
                    ++q;
                readTo(q);
                if (at(q) == u':')
                    kind = T::variable;
            }
            append(p, end, kind);
            statementStart = false;
            p = end;
            continue;
        }
        if (scss && c == u'$' && isNameStart(at(p + 1))) {
            const qsizetype end =
                runWhile(*this, p + 1, to, [](char16_t u) { return isIdentChar(u) || u == u'.' || u > 127; });
            append(p, end, T::variable);
            statementStart = false;
            p = end;
            continue;
        }
        if (c == u'!') {
            const qsizetype end = runWhile(*this, p + 1, to, isLetter);
            append(p, end, T::keyword);
            statementStart = false;
            p = end;
            continue;
        }

        statementStart = false;
        if (selector) {
            // One or two colons go into the token with the name, so "a::before" gives "a" and
            // "::before". A "(" ends it, and what is inside is scanned as selector text again.
            if (c == u':') {
                qsizetype q = p + 1;
                if (q < to && s[q] == u':')
                    ++q;
                q = runWhile(*this, q, to, [](char16_t u) { return isLetter(u) || u == u'-'; });
                append(p, q, T::keyword);
                p = q;
            } else if (c == u'[') {
                const auto close = find(u"]", p, to, false);
                const qsizetype end = close ? *close + 1 : to;
                append(p, end, T::attribute);
                p = end;
            } else if (c == u'#' || c == u'.') {
                const qsizetype end =
                    runWhile(*this, p + 1, to, [](char16_t u) { return isIdentChar(u) || u > 127; });
                append(p, end, c == u'#' ? T::constant : T::type);
                p = end;
            } else if (isNameStart(c) || c == u'&' || c == u'*') {
                const qsizetype end = runWhile(*this, p + 1, to, isIdentChar);
                append(p, end, T::tag);
                p = end;
            } else {
                ++p;
            }
        } else if (value) {
            // Whether these begin a number depends on the next unit, which may end up in no token.
            if (c == u'-' || c == u'.')
                readTo(p + 1);
            if (c == u'#') {
                const qsizetype end = runWhile(*this, p + 1, to, isHexDigit);
                append(p, end, T::number);
                // Digits and dots first, then the unit, in one token: "-1.5em" is "-", "1.5" and
                // "em", six units long.
                p = end;
            } else if (isDigit(c) || ((c == u'-' || c == u'.') && p + 1 < to && isDigit(s[p + 1]))) {
                qsizetype end = runWhile(*this, p + 1, to, [](char16_t u) { return isDigit(u) || u == u'.'; });
                end = runWhile(*this, end, to, [](char16_t u) { return isLetter(u) || u == u'%'; });
                append(p, end, T::number);
                p = end;
            } else if (isNameStart(c) || c == u'-') {
                const qsizetype end = runWhile(*this, p + 1, to, isIdentChar);
                // The "(" may lie just past the range; the tokens still stop at `to`.
                if (at(end) == u'(') {
                    append(p, end, T::builtin);
                    // Setting bit 0x20 folds ASCII capitals to small letters, so "URL(" matches
                    // too.
                    const bool isURL = end - p == 3 && (s[p] | 0x20) == u'u' && (s[p + 1] | 0x20) == u'r' &&
                                       (s[p + 2] | 0x20) == u'l';
                    if (isURL) {
                        // The address is taken whole up to the ")", so that a ";" or "//" within
                        // it doesn't end the statement or begin a comment. The ")" itself is left
                        // to the next turn, which passes it without a token.
                        const qsizetype close = find(u")", end + 1, to, false).value_or(to);
                        append(end + 1, close, T::string);
                        p = close;
                    } else {
                        // Stopping at the "(" lets the arguments be scanned as further values.
                        p = end;
                    }
                } else {
                    append(p, end, T::constant);
                    p = end;
                }
            } else {
                ++p;
            }
        } else {
            // Before the colon, names are properties; from it on, the statement is read as a
            // value, across line feeds too. In "color: red;" "color" becomes a property and "red"
            // a constant, and the ";" clears the flag.
            if (c == u':') {
                value = true;
                ++p;
            } else if (isNameStart(c) || c == u'-') {
                const qsizetype end = runWhile(*this, p + 1, to, isIdentChar);
                append(p, end, T::property);
                p = end;
            } else {
                ++p;
            }
        }
    }
    // Braces still open at the end of the range leave no fold.
    return CodeScanResult{to, std::nullopt, std::nullopt};
}
