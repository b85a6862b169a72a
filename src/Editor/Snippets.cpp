/*
 * Turns a short word before the caret into a code template. Constant tables pair triggers with
 * bodies, and expand() drives the rest: triggerStart() cuts the word from the line, body() picks a
 * table by language id and comment context and searches it, and fill() swaps the body's tabs and
 * line feeds for the caller's indentation and resolves the caret marker. A new language needs a
 * row in choices, and a new table must also be named in allEntries().
 */
#include "Editor/Snippets.h"

#include "Syntax/Language.h"

namespace Snippets {

namespace {

// A body's other dollar signs, as in "$key" or "$i", are plain text: the marker is the exact pair
// "$0".
struct Entry {
    const char *trigger;
    const char *body; // "\t" one indentation level, "\n" a new line, "$0" the caret
};

// The database server of the machine the code runs on.
#define ZUDEZAR_PDO_HOST "localhost"

constexpr Entry phpTable[] = {
    {"php", "<?php\n$0\n?>"},
    {"echo", "echo $0;"},
    {"if", "if ($0) {\n\t\n}"},
    {"ife", "if ($0) {\n\t\n} else {\n\t\n}"},
    {"elseif", "elseif ($0) {\n\t\n}"},
    {"foreach", "foreach ($0 as $key => $value) {\n\t\n}"},
    {"for", "for ($i = 0; $i < $0; $i++) {\n\t\n}"},
    {"while", "while ($0) {\n\t\n}"},
    {"switch", "switch ($0) {\n\tcase '':\n\t\tbreak;\n\tdefault:\n\t\tbreak;\n}"},
    {"fn", "function $0()\n{\n\t\n}"},
    {"pubf", "public function $0()\n{\n\t\n}"},
    {"prif", "private function $0()\n{\n\t\n}"},
    {"class", "class $0\n{\n\tpublic function __construct()\n\t{\n\t\t\n\t}\n}"},
    {"try", "try {\n\t$0\n} catch (\\Exception $e) {\n\t\n}"},
    {"vd", "var_dump($0);"},
    {"pr", "echo '<pre>'; print_r($0); echo '</pre>';"},
    {"ns", "namespace $0;"},
    {"pdo", "$pdo = new PDO('mysql:host=" ZUDEZAR_PDO_HOST ";dbname=$0;charset=utf8mb4', 'usuario', 'dovov', [\n"
            "\tPDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,\n\tPDO::ATTR_DEFAULT_FETCH_MODE => PDO::FETCH_ASSOC,\n]);"},
    {"prep", "$stmt = $pdo->prepare('$0');\n$stmt->execute([]);\n$rows = $stmt->fetchAll();"},
};

constexpr Entry jsTable[] = {
    {"log", "console.log($0);"},
    {"fn", "function $0() {\n\t\n}"},
    {"afn", "($0) => {\n\t\n}"},
    {"if", "if ($0) {\n\t\n}"},
    {"ife", "if ($0) {\n\t\n} else {\n\t\n}"},
    {"for", "for (let i = 0; i < $0; i++) {\n\t\n}"},
    {"forof", "for (const item of $0) {\n\t\n}"},
    {"forin", "for (const key in $0) {\n\t\n}"},
    {"while", "while ($0) {\n\t\n}"},
    {"try", "try {\n\t$0\n} catch (error) {\n\t\n}"},
    {"class", "class $0 {\n\tconstructor() {\n\t\t\n\t}\n}"},
    {"fetch", "fetch('$0')\n\t.then((res) => res.json())\n\t.then((data) => {\n\t\t\n\t});"},
    {"afetch", "const res = await fetch('$0');\nconst data = await res.json();"},
    {"qs", "document.querySelector('$0')"},
    {"qsa", "document.querySelectorAll('$0')"},
    {"ael", "addEventListener('$0', (e) => {\n\t\n});"},
    {"dcl", "document.addEventListener('DOMContentLoaded', () => {\n\t$0\n});"},
    {"imp", "import $0 from '';"},
    {"exp", "export default $0;"},
    {"st", "setTimeout(() => {\n\t$0\n}, 1000);"},
};

constexpr Entry pythonTable[] = {
    {"def", "def $0():\n\tpass"},
    {"class", "class $0:\n\tdef __init__(self):\n\t\tpass"},
    {"if", "if $0:\n\t"},
    {"for", "for item in $0:\n\t"},
    {"while", "while $0:\n\t"},
    {"try", "try:\n\t$0\nexcept Exception as e:\n\t"},
    {"main", "if __name__ == \"__main__\":\n\t$0"},
    {"with", "with open($0) as f:\n\t"},
    {"pr", "print($0)"},
};

constexpr Entry sqlTable[] = {
    {"sel", "SELECT $0\nFROM "},
    {"sela", "SELECT *\nFROM $0"},
    {"ins", "INSERT INTO $0 ()\nVALUES ();"},
    {"upd", "UPDATE $0\nSET \nWHERE ;"},
    {"del", "DELETE FROM $0\nWHERE ;"},
    {"ct", "CREATE TABLE $0 (\n\tid INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,\n"
           "\tcreated_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP\n);"},
    {"lj", "LEFT JOIN $0 ON "},
    {"ij", "INNER JOIN $0 ON "},
};

constexpr Entry cssTable[] = {
    {"media", "@media (max-width: $0px) {\n\t\n}"},
    {"flexc", "display: flex;\nalign-items: center;\njustify-content: center;$0"},
    {"grid", "display: grid;\ngrid-template-columns: repeat($0, 1fr);\ngap: 1rem;"},
    {"kf", "@keyframes $0 {\n\tfrom {  }\n\tto {  }\n}"},
    {"ff", "@font-face {\n\tfont-family: '$0';\n\tsrc: url('') format('woff2');\n}"},
};

constexpr Entry shellTable[] = {
    {"sh", "#!/usr/bin/env bash\nset -euo pipefail\n\n$0"},
    {"if", "if [ $0 ]; then\n\t\nfi"},
    {"for", "for f in $0; do\n\t\ndone"},
    {"fn", "$0() {\n\t\n}"},
    {"while", "while $0; do\n\t\ndone"},
    {"case", "case \"$0\" in\n\t*)\n\t\t;;\nesac"},
};

constexpr Entry swiftTable[] = {
    {"func", "func $0() {\n\t\n}"},
    {"if", "if $0 {\n\t\n}"},
    {"guard", "guard $0 else { return }"},
    {"for", "for item in $0 {\n\t\n}"},
    {"struct", "struct $0 {\n\t\n}"},
    {"class", "final class $0 {\n\t\n}"},
    {"enum", "enum $0 {\n\t\n}"},
    {"sw", "switch $0 {\n\tcase :\n\t\t\n\tdefault:\n\t\t\n}"},
};

constexpr Entry cLikeTable[] = {
    {"if", "if ($0) {\n\t\n}"},
    {"for", "for (int i = 0; i < $0; i++) {\n\t\n}"},
    {"while", "while ($0) {\n\t\n}"},
    {"main", "int main(int argc, char *argv[]) {\n\t$0\n\treturn 0;\n}"},
    {"sw", "switch ($0) {\n\tcase :\n\t\tbreak;\n\tdefault:\n\t\tbreak;\n}"},
};

struct Table {
    const Entry *begin;
    const Entry *end;
};

// Taking the array by reference lets N be deduced, so a table can gain or lose rows with no count
// to update.
template <size_t N>
constexpr Table table(const Entry (&entries)[N])
{
    return {entries, entries + N};
}

// Which table serves which language ids.
struct Choice {
    const char *languageID;
    Table table;
};

// php and html have no row because body() handles them before it scans this list; a row for either
// would never be reached there, and languageIDs() would list the id twice.
constexpr Choice choices[] = {
    {"javascript", table(jsTable)}, {"typescript", table(jsTable)}, {"python", table(pythonTable)},
    {"sql", table(sqlTable)},       {"css", table(cssTable)},       {"scss", table(cssTable)},
    {"shell", table(shellTable)},   {"swift", table(swiftTable)},   {"c", table(cLikeTable)},
    {"cpp", table(cLikeTable)},     {"csharp", table(cLikeTable)},  {"java", table(cLikeTable)},
    {"objc", table(cLikeTable)},    {"go", table(cLikeTable)},      {"rust", table(cLikeTable)},
    {"kotlin", table(cLikeTable)},  {"dart", table(cLikeTable)},
};

// Exact, case-sensitive match by linear search: "Log" does not find "log", and if a trigger stood
// twice in a table the first entry would win.
std::optional<QString> lookup(Table t, const QString &trigger)
{
    for (const Entry *e = t.begin; e != t.end; ++e)
        if (trigger == QLatin1String(e->trigger))
            return QString::fromUtf8(e->body);
    return std::nullopt;
}

bool isTriggerCharacter(char32_t c) { return QChar::isLetter(c) || QChar::isDigit(c) || c == U'_' || c == U'!'; }

}

// php and html depend on the context, the languages in choices on their id alone. In a php file
// outside code, "echo" gives nothing while "php" gives the opening template.
std::optional<QString> body(const QString &trigger, const Language &language, const std::optional<CommentStyle> &context)
{
    const QString &id = language.id;
    if (id == u"php") {
        // Inside PHP code (and script blocks) the text view reports "//"; elsewhere is markup.
        if (context && context->isLine() && context->open == u"//")
            return lookup(table(phpTable), trigger);
        return trigger == u"php" ? lookup(table(phpTable), trigger) : std::nullopt;
    }
    // No particular comment opener is asked for, unlike php: a context whose isLine() holds
    // selects the JavaScript table, and any other context, or none, gives nothing.
    if (id == u"html")
        return context && context->isLine() ? lookup(table(jsTable), trigger) : std::nullopt;
    for (const Choice &c : choices)
        if (id == QLatin1String(c.languageID))
            return lookup(c.table, trigger);
    return std::nullopt;
}

// Walks back one code point at a time while the characters qualify. For "x = log" it stops at the
// space and returns 4; for "log(" it stops at once and returns 4, the text's length.
qsizetype triggerStart(const QString &text)
{
    qsizetype start = text.size();
    while (start > 0) {
        qsizetype before = start - 1;
        char32_t c = text[before].unicode();
        // A letter outside the BMP takes two units, so a surrogate pair is judged as one character
        // and start never lands between its halves. An unpaired surrogate is no letter or digit
        // and ends the run.
        if (before > 0 && text[before].isLowSurrogate() && text[before - 1].isHighSurrogate()) {
            --before;
            c = QChar::surrogateToUcs4(text[before], text[before + 1]);
        }
        if (!isTriggerCharacter(c))
            break;
        start = before;
    }
    return start;
}

// With a unit of four spaces and a line indent of one tab, "if ($0) {\n\t\n}" gets a middle line
// of a tab and four spaces, and its closing brace follows one tab. The first line gets no indent,
// as it goes in where the trigger stood.
CaretText fill(const QString &body, const QString &unit, const QString &lineIndent)
{
    QString text = body;
    text.replace(u'\t', unit); // first, so that tabs of the line's own indentation stay tabs
    text.replace(QStringLiteral("\n"), u'\n' + lineIndent);
    return CaretText::fromMarked(text, u"$0");
}

std::optional<Expansion> expand(const QString &lineBeforeCaret, const Language &language,
                                const std::optional<CommentStyle> &context, const QString &unit)
{
    const qsizetype start = triggerStart(lineBeforeCaret);
    if (start == lineBeforeCaret.size())
        return std::nullopt;
    const std::optional<QString> b = body(lineBeforeCaret.mid(start), language, context);
    if (!b)
        return std::nullopt;
    // The indent is measured from the line's start, not from the trigger: "\tx = log" gives one
    // tab. Trigger characters are neither space nor tab, so the count cannot pass start.
    qsizetype indent = 0;
    while (indent < lineBeforeCaret.size() && (lineBeforeCaret[indent] == u' ' || lineBeforeCaret[indent] == u'\t'))
        ++indent;
    return Expansion{start, fill(*b, unit, lineBeforeCaret.left(indent))};
}

// Built on the first call and kept from then on, so callers may hold the reference. A further
// language that body() treats apart from choices must be added by hand, as php and html are.
const QStringList &languageIDs()
{
    static const QStringList ids = [] {
        QStringList list = {QStringLiteral("php"), QStringLiteral("html")};
        for (const Choice &c : choices)
            list.append(QString::fromLatin1(c.languageID));
        return list;
    }();
    return ids;
}

// Goes through the tables rather than choices, so a table that serves several languages is listed
// once.
std::vector<std::pair<QString, QString>> allEntries()
{
    std::vector<std::pair<QString, QString>> out;
    for (Table t : {table(phpTable), table(jsTable), table(pythonTable), table(sqlTable), table(cssTable),
                    table(shellTable), table(swiftTable), table(cLikeTable)})
        for (const Entry *e = t.begin; e != t.end; ++e)
            out.emplace_back(QString::fromLatin1(e->trigger), QString::fromUtf8(e->body));
    return out;
}

}
