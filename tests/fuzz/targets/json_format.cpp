// The JSON tools on any text: the check that finds the error line, formatting with and without
// sorted keys, re-indenting and minifying, as the Format and Minify commands run them.
// The grammar's yes must be the engine's. Input: the text; its first byte picks the indentation.
#include "fuzz/FuzzTarget.h"

#include "Tools/CodeFormatter.h"
#include "Tools/JSONGrammar.h"
#include "Tools/JSONText.h"

ZUDEZAR_FUZZ_TARGET(json_format)
{
    if (size == 0)
        return 0;
    const QString indent = data[0] % 2 ? QStringLiteral("\t") : QString(data[0] % 5, u' ');
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    (void)CodeFormatter::jsonErrorLine(text);
    // Formatting takes the grammar's yes without asking the engine.
    if (JSONGrammar::accepts(text)) {
        try {
            CodeFormatter::call(QStringLiteral("(function(t){ JSON.parse(t); return ''; })"), {text});
        } catch (const FormatError &) {
            Fuzz::check(false, "the engine parses what the grammar accepts");
        }
    }
    (void)JSONText::isValid(text);
    (void)JSONText::format(text, indent);
    try {
        (void)CodeFormatter::reindentJSON(text, indent);
    } catch (const FormatError &) {
    }
    try {
        const QString formatted = CodeFormatter::formatJSON(text, indent, false);
        const QString sorted = CodeFormatter::formatJSON(text, indent, true);
        const QString minified = CodeFormatter::minifyJSON(text);
        // What the tools made must read as JSON again, and minifying it gives the same text.
        Fuzz::check(!CodeFormatter::jsonErrorLine(formatted), "formatted JSON parses");
        Fuzz::check(!CodeFormatter::jsonErrorLine(sorted), "sorted JSON parses");
        Fuzz::check(CodeFormatter::minifyJSON(formatted) == minified, "formatting keeps what minifying keeps");
    } catch (const FormatError &) {
    }
    return 0;
}
