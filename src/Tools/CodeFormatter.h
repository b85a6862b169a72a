#pragma once
// Pretty-printing and compaction of source text by language. HTML, PHP with markup, CSS, SCSS,
// JavaScript, TypeScript and SQL go through js-beautify and sql-formatter in a JavaScriptCore
// context of our own; JSON and XML are handled here; other bracket languages are re-indented.
// Every failure is thrown as a FormatError.
#include <QString>
#include <QVariant>

#include "Text/TextRange.h"
#include "Tools/FormatError.h"

class Language;
class TextSnapshot;

namespace CodeFormatter {

struct Options {
    QString indent; // one indentation step: a tab or a run of spaces
    const Language *language = nullptr;
    bool sortKeys = false; // JSON only
};

bool canFormat(const Language &language);
// Formats the whole text; does not check canFormat().
QString format(const QString &text, const Options &options);
// The same for `range` of `text`: JSON is read where its pieces lie (an edited text is not
// copied flat first), the other languages from a copy. The result shares the string made, or
// for a long JSON layout lies in a file (see formatJSON).
TextSnapshot format(const TextSnapshot &text, TextRange range, const Options &options);
QString minify(const QString &text, const Language &language);

// JSON: validated in the JavaScript engine, then laid out here so that key order, number forms
// and escapes stay as written; sorting keys keeps each number's text too. Nesting deeper than
// maxJSONDepth, and a layout longer than maxFormattedJSON units, are refused before the engine
// reads the text or anything is built: each level indents every line within it, so a few
// megabytes of brackets would lay out to terabytes.
inline constexpr int maxJSONDepth = 2000;
// Twice the largest file the editor opens, about: room for such a file laid out anew.
inline constexpr qsizetype maxFormattedJSON = 400 * 1000 * 1000;
QString formatJSON(const QString &text, const QString &indent, bool sortKeys);
// The same without sorting, for `range` of `text` read where its pieces lie. A layout as long as
// the texts the undo history writes to files (StowedText::threshold()) is written to a file of
// its own as it is made and mapped back, so that it never sits in memory beside the text it
// came from (in memory when the disk will not have it).
TextSnapshot formatJSON(const TextSnapshot &text, TextRange range, const QString &indent);
// The longest text the JavaScript libraries are given. Their tokens take some 40 bytes a
// character in the engine: a 200 MB file grew the heap past 9 GB before the time limit stopped
// it. About 20 MB of code formats in seconds with under a gigabyte.
inline constexpr qsizetype maxLibraryInput = 20 * 1000 * 1000;
// The layout alone, without validation; throws as formatJSON does on nesting and size.
QString reindentJSON(const QString &text, const QString &indent);
// Valid JSON without the white space outside strings.
QString minifyJSON(const QString &text);
// The 0-based line of the first syntax error, or none when the text parses.
std::optional<qint64> jsonErrorLine(const QString &text);
// The text in UTF-8, inside brackets (so that a lone value is a document too), with every number
// that JSON's grammar allows written as 0: Qt's parser refuses a number past a double's range,
// which JSON (and the engine) takes. What Qt then rejects, and the lines, are as in the text.
QByteArray jsonForQtParser(const QString &text);

// XML: throws "XML no válido: …" with the error's line. Namespace prefixes, attribute order,
// CDATA, comments, processing instructions and the document type stay as written.
void parseXML(const QString &text);
QString formatXML(const QString &text, const QString &indent);
QString minifyXML(const QString &text);

QString minifyCSS(const QString &text);
// HTML and PHP: comments (except conditional ones) and the white space between tags go;
// <pre>, <textarea>, <script>, <style> and PHP blocks are copied unchanged.
QString minifyHTML(const QString &text);

// Runs `expression` (a global function's name or a function literal) with `arguments`
// (strings, numbers, Booleans, lists and string-keyed maps of those) in the shared JavaScript
// context, which lives on a thread of its own; the result's string form. One call runs at a
// time; each may run for the time limit, after which it stops with a message.
QString call(const QString &expression, const QVariantList &arguments);

// Where the library scripts are read from (the resources folder, its "js" folder first) and
// the time limit of a call in seconds. Takes effect for the next call, with a fresh context.
void configureHost(const QString &scriptFolder, double timeLimitSeconds = 20);
// How many times a context has been created and the library scripts read into it.
int hostLoads();

}
