#pragma once
// Character classes the hand-written scanners share. ASCII only on purpose: the grammars they
// follow define letters, digits and blanks that way.
namespace ScanChars {
constexpr bool isDigit(char16_t u) { return u >= u'0' && u <= u'9'; }
constexpr bool isLetter(char16_t u) { return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'); }
// Blanks including the line feed.
constexpr bool isWhitespace(char16_t u) { return u == u'\t' || u == u'\n' || u == u'\f' || u == u'\r' || u == u' '; }
}
