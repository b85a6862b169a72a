// The JSON tools on any text: the check that finds the error line, formatting with and without
// sorted keys, re-indenting and minifying, as the Format and Minify commands run them.
// The grammar's yes must be the engine's, and a text in pieces reads as its flat copy. Input: the text;
// its first byte picks the indentation and where the text is cut into pieces.
#include "fuzz/FuzzTarget.h"

#include <functional>

#include "Text/TextSnapshot.h"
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
    // In pieces (as an edited text is), cut where the first byte says, the same answers.
    TextSnapshot pieces(text);
    for (const qsizetype at : {qsizetype(data[0]) % (text.size() + 1), text.size() / 2})
        if (at < text.size())
            pieces = pieces.replaced(TextRange(at, 1), TextSnapshot(text.mid(at, 1)));
    Fuzz::check(JSONGrammar::accepts(pieces, TextRange(0, text.size())) == JSONGrammar::accepts(text),
                "the grammar reads pieces as their flat text");
    const auto outcome = [](const std::function<QString()> &format) -> QString {
        try {
            return format();
        } catch (const FormatError &e) {
            return QStringLiteral("error ") + e.message + QString::number(e.line.value_or(-1));
        }
    };
    Fuzz::check(outcome([&] { return CodeFormatter::formatJSON(pieces, TextRange(0, text.size()), indent).toString(); })
                    == outcome([&] { return CodeFormatter::formatJSON(text, indent, false); }),
                "pieces format as their flat text");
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
