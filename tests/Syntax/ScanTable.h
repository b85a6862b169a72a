#pragma once
// Golden token tables for the scanner tests: a scan's tokens rendered as "kind:text", so a
// failing case prints the tokens it got in readable form.
#include "Syntax/Languages.h"
#include "Syntax/SyntaxScanner.h"

#include <QString>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace ScanTable {

inline const char *kindName(TokenKind k)
{
    static constexpr std::array<const char *, TokenKinds::count> names{
        "plain",    "keyword", "type",        "builtin",      "string", "number",   "comment", "variable",
        "function", "tag",     "attribute",   "property",     "operatorSym", "preprocessor", "regex", "constant",
        "heading",  "emphasis", "link",       "entity",       "inserted", "deleted", "meta",   "punctuation"};
    return names[size_t(TokenKinds::raw(k))];
}

// "kind:text" for each token, in order.
inline std::vector<std::string> render(const QString &text, const std::vector<Token> &tokens)
{
    std::vector<std::string> out;
    out.reserve(tokens.size());
    for (const Token &t : tokens)
        out.push_back(std::string(kindName(t.kind)) + ":" + text.mid(t.start, t.length).toStdString());
    return out;
}

// The texts the fold regions hide.
inline std::vector<std::string> hidden(const QString &text, const std::vector<FoldRegion> &folds)
{
    std::vector<std::string> out;
    for (const FoldRegion &f : folds)
        out.push_back(text.mid(f.hideStart, f.hideEnd - f.hideStart).toStdString());
    return out;
}

inline std::vector<std::string> scan(const QString &text, const Language &language)
{
    SyntaxScanner scanner;
    const SyntaxScanner::Result r = scanner.run(text, language);
    return render(text, r.tokens);
}

// Every token lies inside the text, in order and without overlap.
inline bool wellFormed(const std::vector<Token> &tokens, qsizetype n)
{
    qsizetype last = 0;
    for (const Token &t : tokens) {
        if (t.length <= 0 || t.start < last || t.end() > n)
            return false;
        last = t.end();
    }
    return true;
}

}
