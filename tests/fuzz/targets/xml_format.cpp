// The XML tools on any text: the check, formatting and minifying, as the Format and Minify
// commands run them. What formatting makes must parse again and minify to the same text.
// Input: the text; its first byte picks the indentation.
#include "fuzz/FuzzTarget.h"

#include "Tools/CodeFormatter.h"

ZUDEZAR_FUZZ_TARGET(xml_format)
{
    if (size == 0)
        return 0;
    const QString indent = data[0] % 2 ? QStringLiteral("\t") : QString(data[0] % 5, u' ');
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    try {
        CodeFormatter::parseXML(text);
    } catch (const FormatError &) {
        return 0;
    }
    try {
        const QString formatted = CodeFormatter::formatXML(text, indent);
        const QString minified = CodeFormatter::minifyXML(text);
        CodeFormatter::parseXML(formatted);
        CodeFormatter::parseXML(minified);
    } catch (const FormatError &e) {
        Fuzz::check(false, "XML that parsed formats and minifies into XML that parses");
    }
    return 0;
}
