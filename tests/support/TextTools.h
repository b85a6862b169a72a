/*
 * Builds a table in which each row holds one text transform twice: as a function of a whole
 * string, and as a function of a range in a TextSnapshot. Both sides of a row end as a plain
 * QString, so a caller can run them on the same characters and compare with ==. The helpers above
 * the table bring strings, snapshots and optional results to that one form.
 */
#pragma once
// The text tools that read a text in pieces, each beside its flat form, for the tests and the
// fuzz target that hold one to the other.
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "Text/TextSnapshot.h"
#include "Tools/TextTransforms.h"

namespace TestSupport {

namespace TT = TextTransforms;

// A tool that refuses its input yields this marker, so a refusal on one side shows up as a
// difference when the other side succeeds.
inline QString shown(const std::optional<QString> &s) { return s ? *s : QStringLiteral("<fails>"); }

struct Tool {
    const char *name;
    // Takes no range, so the caller passes it just the characters that the range given to
    // `inPieces` covers.
    std::function<QString(const QString &)> flat;
    std::function<QString(const TextSnapshot &, TextRange)> inPieces;
};

// A tool's result as a string, whether it makes a string or a text.
inline QString asString(const QString &s) { return s; }
inline QString asString(const TextSnapshot &t) { return t.toString(); }
// The tool is a template argument, so each instantiation is a plain function with the signature
// `Tool::inPieces` needs. It suits tools callable with a text and a range alone whose result
// `asString` accepts; the others need a lambda.
template <auto tool>
QString inPieces(const TextSnapshot &text, TextRange range)
{
    return asString(tool(text, range));
}

inline std::vector<Tool> textTools()
{
    using Flat = QString (*)(const QString &);
    // The Flat cast picks the overload taking one string, since std::function cannot be built from
    // an overloaded name.
    std::vector<Tool> all = {
        {"upper", Flat(TT::upper), inPieces<TT::Pieces::upper>},
        {"lower", Flat(TT::lower), inPieces<TT::Pieces::lower>},
        {"title", Flat(TT::title), inPieces<TT::Pieces::title>},
        {"sentence", Flat(TT::sentence), inPieces<TT::Pieces::sentence>},
        {"invert", Flat(TT::invert), inPieces<TT::Pieces::invert>},
        {"camel", Flat(TT::camel), inPieces<TT::Pieces::camel>},
        {"pascal", Flat(TT::pascal), inPieces<TT::Pieces::pascal>},
        {"snake", Flat(TT::snake), inPieces<TT::Pieces::snake>},
        {"kebab", Flat(TT::kebab), inPieces<TT::Pieces::kebab>},
        {"constant", Flat(TT::constantCase), inPieces<TT::Pieces::constantCase>},
        {"slug", Flat(TT::slug), inPieces<TT::Pieces::slug>},
        {"strip diacritics", Flat(TT::stripDiacritics), inPieces<TT::Pieces::stripDiacritics>},
        {"strip tags", Flat(TT::stripTags), inPieces<TT::Pieces::stripTags>},
        {"base64", Flat(TT::base64Encode), inPieces<TT::Pieces::base64Encode>},
        {"url", Flat(TT::urlEncode), inPieces<TT::Pieces::urlEncode>},
        {"url decode", Flat(TT::urlDecode), inPieces<TT::Pieces::urlDecode>},
        {"entities", Flat(TT::htmlEncode), inPieces<TT::Pieces::htmlEncode>},
        {"entities decode", Flat(TT::htmlDecode), inPieces<TT::Pieces::htmlDecode>},
        {"escape", Flat(TT::escapeString), inPieces<TT::Pieces::escapeString>},
        {"unescape", Flat(TT::unescapeString), inPieces<TT::Pieces::unescapeString>},
        {"hex", Flat(TT::toHex), inPieces<TT::Pieces::toHex>},
        {"rot13", Flat(TT::rot13), inPieces<TT::Pieces::rot13>},
    };
    // Both decoders return an optional, for which `asString` has no overload, so each side goes
    // through `shown`.
    all.push_back({"base64 decode", [](const QString &t) { return shown(TT::base64Decode(t)); },
                   [](const TextSnapshot &t, TextRange r) { return shown(TT::Pieces::base64Decode(t, r)); }});
    all.push_back({"hex decode", [](const QString &t) { return shown(TT::fromHex(t)); },
                   [](const TextSnapshot &t, TextRange r) { return shown(TT::Pieces::fromHex(t, r)); }});
    // The tab width is an extra argument, hence the lambdas; both sides must get the same one,
    // here 4.
    all.push_back({"tabs to spaces", [](const QString &t) { return TT::tabsToSpaces(t, 4); },
                   [](const TextSnapshot &t, TextRange r) { return TT::Pieces::tabsToSpaces(t, r, 4).toString(); }});
    all.push_back({"spaces to tabs", [](const QString &t) { return TT::leadingSpacesToTabs(t, 4); },
                   [](const TextSnapshot &t, TextRange r) { return TT::Pieces::leadingSpacesToTabs(t, r, 4).toString(); }});
    return all;
}

}
