/*
 * Lays out or compacts a text by its language id. Formatting takes one of three routes:
 * formatJSON() and formatXML(), a JavaScript library reached through CodeFormatter::call() with a
 * map of options, or Reindenter for the rest. The library routes first check the length and throw
 * FormatError when it is exceeded. Formatted strings pass through keepFinalLineFeed(), while a
 * JSON snapshot with unsorted keys goes straight to formatJSON(). Compacting has its own, shorter
 * list of languages and throws for others.
 */
#include "Tools/CodeFormatter.h"

#include <QRegularExpression>
#include <QSet>

#include "Platform/Localization.h"
#include "Syntax/Language.h"
#include "Text/TextSnapshot.h"
#include "Tools/Reindenter.h"

namespace {

struct IndentStyle {
    int size;
    bool tabs;
    QString character;
};

IndentStyle indentStyle(const QString &indent)
{
    // Only a single tab counts as tabs; another indent is measured by its length and taken as
    // spaces, so four spaces give size 4 and an empty indent gives 0.
    const bool tabs = indent == QStringLiteral("\t");
    return {tabs ? 1 : int(indent.size()), tabs, tabs ? QStringLiteral("\t") : QStringLiteral(" ")};
}

bool phpHasMarkup(const QString &text)
{
    // A PHP closing tag, an html tag in any case or a lower-case div tag sends the text to the
    // HTML beautifier; without them it is only reindented.
    return text.contains(QStringLiteral("?>")) || text.toLower().contains(QStringLiteral("<html"))
        || text.contains(QStringLiteral("<div"));
}

// Refuses a text too long for the JavaScript libraries before the engine sees it.
void checkLibraryInput(const QString &text)
{
    if (text.size() > CodeFormatter::maxLibraryInput)
        throw FormatError{L("El texto es demasiado largo para el formateador (hasta %1 millones de caracteres).")
                              .arg(CodeFormatter::maxLibraryInput / 1000000),
                          std::nullopt};
}

QString beautifyHTML(const QString &text, const IndentStyle &style, const QString &templating)
{
    checkLibraryInput(text);
    // A wrap length of 0 turns line wrapping off, and the empty extra_liners list drops the extra
    // line the library otherwise puts before head, body and the closing html tag.
    const QVariantMap options{
        {QStringLiteral("indent_size"), style.size},
        {QStringLiteral("indent_char"), style.character},
        {QStringLiteral("indent_with_tabs"), style.tabs},
        {QStringLiteral("wrap_line_length"), 0},
        {QStringLiteral("preserve_newlines"), true},
        {QStringLiteral("max_preserve_newlines"), 2},
        {QStringLiteral("indent_inner_html"), false},
        {QStringLiteral("end_with_newline"), text.endsWith(u'\n')},
        {QStringLiteral("templating"), QStringList{templating}},
        {QStringLiteral("indent_scripts"), QStringLiteral("normal")},
        {QStringLiteral("extra_liners"), QStringList{}},
    };
    return CodeFormatter::call(QStringLiteral("html_beautify"), {text, options});
}

QString beautifyCSS(const QString &text, const IndentStyle &style)
{
    checkLibraryInput(text);
    const QVariantMap options{
        {QStringLiteral("indent_size"), style.size},
        {QStringLiteral("indent_char"), style.character},
        {QStringLiteral("indent_with_tabs"), style.tabs},
        {QStringLiteral("end_with_newline"), text.endsWith(u'\n')},
        {QStringLiteral("newline_between_rules"), true},
        {QStringLiteral("selector_separator_newline"), true},
    };
    return CodeFormatter::call(QStringLiteral("css_beautify"), {text, options});
}

QString beautifyJS(const QString &text, const IndentStyle &style)
{
    checkLibraryInput(text);
    // This brace style keeps an opening brace on its statement's line and leaves one-line blocks
    // whole; e4x makes the library recognise XML literals, as in JSX.
    const QVariantMap options{
        {QStringLiteral("indent_size"), style.size},
        {QStringLiteral("indent_char"), style.character},
        {QStringLiteral("indent_with_tabs"), style.tabs},
        {QStringLiteral("preserve_newlines"), true},
        {QStringLiteral("max_preserve_newlines"), 2},
        {QStringLiteral("space_in_empty_paren"), false},
        {QStringLiteral("end_with_newline"), text.endsWith(u'\n')},
        {QStringLiteral("brace_style"), QStringLiteral("collapse,preserve-inline")},
        {QStringLiteral("e4x"), true},
    };
    return CodeFormatter::call(QStringLiteral("js_beautify"), {text, options});
}

QString formatSQL(const QString &text, const IndentStyle &style)
{
    checkLibraryInput(text);
    // An empty indent has size 0, which the max raises to a tab width of 1.
    const QVariantMap options{
        {QStringLiteral("language"), QStringLiteral("mysql")},
        {QStringLiteral("tabWidth"), std::max(style.size, 1)},
        {QStringLiteral("useTabs"), style.tabs},
        {QStringLiteral("keywordCase"), QStringLiteral("upper")},
        {QStringLiteral("linesBetweenQueries"), 1},
    };
    // The formatter is a member of the sqlFormatter object, so a function expression wraps it
    // where the beautifiers give a bare name.
    return CodeFormatter::call(QStringLiteral("(function(t,o){ return sqlFormatter.format(t,o); })"), {text, options});
}

// Whether the text ends with a line feed is the file's, not the formatter's: sql-formatter
// drops the last one, and a change there shows in every diff.
QString keepFinalLineFeed(const QString &text, QString out)
{
    if (text.endsWith(u'\n')) {
        if (!out.endsWith(u'\n'))
            out += u'\n';
    } else {
        // Several may trail, hence the loop: when the text has no final line feed and the output
        // ends in two, both go.
        while (out.endsWith(u'\n'))
            out.chop(1);
    }
    return out;
}

QString formatWithLanguage(const QString &text, const CodeFormatter::Options &options)
{
    using namespace CodeFormatter;
    // Callers must set options.language, which is dereferenced here.
    const Language &language = *options.language;
    const QString &id = language.id;
    const IndentStyle style = indentStyle(options.indent);
    if (id == u"json")
        return formatJSON(text, options.indent, options.sortKeys);
    if (id == u"xml")
        return formatXML(text, options.indent);
    if (id == u"html")
        return beautifyHTML(text, style, QStringLiteral("auto"));
    if (id == u"php")
        return phpHasMarkup(text) ? beautifyHTML(text, style, QStringLiteral("php"))
                                  : Reindenter::reindent(text, language, options.indent);
    if (id == u"css" || id == u"scss")
        return beautifyCSS(text, style);
    if (id == u"javascript" || id == u"typescript")
        return beautifyJS(text, style);
    if (id == u"sql")
        return formatSQL(text, style);
    // This also catches the ids canFormat() refuses, so callers ask that first; a Python text
    // would be reindented here.
    return Reindenter::reindent(text, language, options.indent);
}

} // namespace

namespace CodeFormatter {

bool canFormat(const Language &language)
{
    // Leading white space carries meaning in several of these, such as Python, YAML and Makefile
    // recipes. An id missing from the set counts as formattable.
    static const QSet<QString> without{
        QStringLiteral("plain"), QStringLiteral("markdown"), QStringLiteral("diff"), QStringLiteral("csv"),
        QStringLiteral("yaml"), QStringLiteral("ini"), QStringLiteral("python"), QStringLiteral("makefile"),
        QStringLiteral("dockerfile"), QStringLiteral("batch"), QStringLiteral("apache"), QStringLiteral("nginx")};
    return !without.contains(language.id);
}

QString format(const QString &text, const Options &options)
{
    return keepFinalLineFeed(text, formatWithLanguage(text, options));
}

TextSnapshot format(const TextSnapshot &text, TextRange range, const Options &options)
{
    // The result holds only the formatted range, and the final line feed is judged at the range's
    // end, not the text's.
    const TextRange r = range.clamped(text.length());
    if (options.language->id != u"json" || options.sortKeys)
        return TextSnapshot(format(text.text(r), options));
    // The layout keeps the final line feed as keepFinalLineFeed does: one only when the text has
    // one (white space outside strings goes, and strings hold no line feed).
    return formatJSON(text, r, options.indent);
}

QString minify(const QString &text, const Language &language)
{
    const QString &id = language.id;
    if (id == u"json")
        return minifyJSON(text);
    if (id == u"xml")
        return minifyXML(text);
    if (id == u"css" || id == u"scss")
        return minifyCSS(text);
    if (id == u"html" || id == u"php")
        return minifyHTML(text);
    // JavaScript, SQL and others that format() handles end here, so canFormat() says nothing about
    // compacting.
    throw FormatError{L("Compactar no está disponible para %1. Funciona con JSON, XML, CSS y HTML.")
                          .arg(language.displayName()),
                      std::nullopt};
}

}
