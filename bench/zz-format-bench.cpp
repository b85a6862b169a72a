// zz-format-bench: the formatter beside its peers in the same run. Writes, from a fixed seed,
// 10 MB of JSON, 1.5 MB of JavaScript and 100 KB of SQL into a temporary folder and prints
// "NAME VALUE" lines, medians of three runs in milliseconds except the ratios:
// json_format_10mb_ms (formatJSON: validation in JavaScriptCore, then our layout) beside
// jq_10mb_ms (`jq .`) and python_json_tool_10mb_ms (`python3 -m json.tool`), both reading the
// file and writing to a pipe; js_beautify_1mb_ms and sql_format_100kb_ms (the libraries in our
// JavaScriptCore host, loaded before timing) beside node running the same locked libraries on
// the same text with the same options (timed inside node, start-up excluded).
// Then the hostile and the large: json_deep_2mb_refuse_ms (a million "[" and as many "]",
// refused for their nesting) beside json_deep_2mb_count_ms (one count of "[" over the text),
// with the growth of the resident peak while refusing; json_format_100mb_ms beside jq_100mb_ms,
// with the growth of the resident peak over the text's size in bytes.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <random>

#include "BenchSupport.h"
#include "Platform/ChildProcess.h"
#include "Syntax/Languages.h"
#include "Tools/CodeFormatter.h"

namespace {

void print(const char *name, double value) { std::printf("%s %.1f\n", name, value); std::fflush(stdout); }
void ratio(const char *name, double value) { std::printf("%s %.2f\n", name, value); std::fflush(stdout); }

QString makeJSON(qsizetype size)
{
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> number(0, 1000000), small(0, 9);
    static const char *const words[] = {"alpha", "beta", "canción", "ñandú", "x", "lorem ipsum", "a \\\"quoted\\\" word", "línea\\n"};
    QString text = QStringLiteral("[");
    for (int i = 0; text.size() < size; ++i) {
        if (i)
            text += QLatin1Char(',');
        text += QStringLiteral("{\"id\":%1,\"name\":\"%2 %3\",\"price\":%4.%5,\"tags\":[\"%6\",\"%7\"],"
                               "\"big\":12345678901234567%8,\"ok\":%9,\"nested\":{\"a\":[],\"b\":{},\"c\":null,\"d\":[1,2,3]}}")
                    .arg(i)
                    .arg(QString::fromUtf8(words[small(random) % 8]))
                    .arg(number(random))
                    .arg(number(random) % 1000)
                    .arg(small(random))
                    .arg(QString::fromUtf8(words[small(random) % 8]), QString::fromUtf8(words[small(random) % 8]))
                    .arg(small(random))
                    .arg(small(random) % 2 ? QStringLiteral("true") : QStringLiteral("false"));
    }
    return text + QStringLiteral("]\n");
}

QString makeSQL(qsizetype size)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> n(1, 500);
    QString text;
    for (int i = 0; text.size() < size; ++i)
        text += QStringLiteral("select u.id, u.name, count(o.id) as orders from users u left join orders o on o.user_id = u.id "
                               "where u.active = 1 and u.created > '2024-01-%1' group by u.id, u.name having count(o.id) > %2 "
                               "order by orders desc limit %3;\nupdate t%4 set a = a + 1 where b in (select id from c where d = 'x%5');\n")
                    .arg(n(random) % 28 + 1)
                    .arg(n(random))
                    .arg(n(random))
                    .arg(i)
                    .arg(n(random));
    return text;
}

void write(const QString &path, const QString &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        std::abort();
    f.write(text.toUtf8());
}

double childMs(const QString &program, const QStringList &arguments)
{
    return medianMs(3, [&] {
        const ChildResult r = ChildProcess::run({program, arguments, std::nullopt, QString()});
        if (r.status != 0)
            std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), r.err.constData());
    });
}

// Node's own median of three runs of the library, in milliseconds.
double nodeMs(const QString &modules, const QString &file, const QString &what)
{
    const QString script = QStringLiteral(
        "const [modules, file, what] = process.argv.slice(1);"
        "const text = require('fs').readFileSync(file, 'utf8');"
        "const beautify = require(modules + '/js-beautify'); const sql = require(modules + '/sql-formatter');"
        "const run = what === 'js' ? () => beautify.js(text, {indent_size: 4, indent_char: ' ', indent_with_tabs: false,"
        " preserve_newlines: true, max_preserve_newlines: 2, space_in_empty_paren: false, end_with_newline: true,"
        " brace_style: 'collapse,preserve-inline', e4x: true})"
        " : () => sql.format(text, {language: 'mysql', tabWidth: 4, useTabs: false, keywordCase: 'upper', linesBetweenQueries: 1});"
        "run(); const t = []; for (let i = 0; i < 3; ++i) { const s = process.hrtime.bigint(); run();"
        " t.push(Number(process.hrtime.bigint() - s) / 1e6); } t.sort((a, b) => a - b); console.log(t[1]);");
    const ChildResult r = ChildProcess::run({QStringLiteral("node"), {QStringLiteral("-e"), script, modules, file, what}, std::nullopt, QString()});
    if (r.status != 0)
        std::fprintf(stderr, "node failed: %s\n", r.err.constData());
    return r.out.trimmed().toDouble();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString modules = QStringLiteral(ZUDEZAR_SOURCE_RESOURCES "/../tools/js/node_modules");

    const QString json = makeJSON(10 * 1000 * 1000);
    const QString jsonFile = dir.filePath(QStringLiteral("data.json"));
    write(jsonFile, json);
    const double ours = medianMs(3, [&] { CodeFormatter::formatJSON(json, QStringLiteral("  "), false); });
    print("json_format_10mb_ms", ours);
    const double jq = childMs(QStringLiteral("jq"), {QStringLiteral("."), jsonFile});
    print("jq_10mb_ms", jq);
    print("python_json_tool_10mb_ms", childMs(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("json.tool"), jsonFile}));
    ratio("json_format_vs_jq", ours / jq);

    // Nesting that would lay out to terabytes is refused before anything is built.
    const QString deep = QString(1000000, u'[') + QString(1000000, u']');
    resetResidentPeak();
    const double deepBase = residentPeakMb();
    const double refused = medianMs(3, [&] {
        try {
            CodeFormatter::formatJSON(deep, QStringLiteral("    "), false);
            std::fprintf(stderr, "deep JSON was not refused\n");
        } catch (const FormatError &) {
        }
    });
    const double deepPeak = residentPeakMb() - deepBase;
    volatile qsizetype opened = 0;
    const double counted = medianMs(3, [&] { opened = deep.count(u'['); });
    print("json_deep_2mb_refuse_ms", refused);
    print("json_deep_2mb_count_ms", counted);
    ratio("json_deep_refuse_vs_count", refused / counted);
    print("json_deep_2mb_peak_growth_mb", deepPeak);

    {
        const QString big = makeJSON(100 * 1000 * 1000);
        const QString bigFile = dir.filePath(QStringLiteral("big.json"));
        write(bigFile, big);
        const double bytes = double(big.toUtf8().size());
        resetResidentPeak();
        const double bigBase = residentPeakMb();
        const double bigOurs = medianMs(3, [&] { CodeFormatter::formatJSON(big, QStringLiteral("    "), false); });
        const double bigPeak = residentPeakMb() - bigBase;
        print("json_format_100mb_ms", bigOurs);
        const double bigJq = childMs(QStringLiteral("jq"), {QStringLiteral("--indent"), QStringLiteral("4"), QStringLiteral("."), bigFile});
        print("jq_100mb_ms", bigJq);
        ratio("json_format_100mb_vs_jq", bigOurs / bigJq);
        ratio("json_format_100mb_peak_growth_per_byte", bigPeak * 1024 * 1024 / bytes);
    }

    QString js;
    for (int i = 0; js.size() < 1500 * 1000; ++i)
        js += javaScriptModule(i, i * 7 % 100);
    const QString jsFile = dir.filePath(QStringLiteral("code.js"));
    write(jsFile, js);
    const Language &javaScript = *Languages::byID(QStringLiteral("javascript"));
    const CodeFormatter::Options jsOptions{QStringLiteral("    "), &javaScript, false};
    CodeFormatter::format(QStringLiteral("a"), jsOptions); // loads the libraries
    const double beautify = medianMs(3, [&] { CodeFormatter::format(js, jsOptions); });
    print("js_beautify_1mb_ms", beautify);
    const double nodeBeautify = nodeMs(modules, jsFile, QStringLiteral("js"));
    print("node_js_beautify_1mb_ms", nodeBeautify);
    ratio("js_beautify_vs_node", beautify / nodeBeautify);

    const QString sql = makeSQL(100 * 1000);
    const QString sqlFile = dir.filePath(QStringLiteral("query.sql"));
    write(sqlFile, sql);
    const CodeFormatter::Options sqlOptions{QStringLiteral("    "), Languages::byID(QStringLiteral("sql")), false};
    print("sql_format_100kb_ms", medianMs(3, [&] { CodeFormatter::format(sql, sqlOptions); }));
    print("node_sql_format_100kb_ms", nodeMs(modules, sqlFile, QStringLiteral("sql")));
    return 0;
}
