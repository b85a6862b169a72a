// Scan speed of the markup, style-sheet, Markdown and YAML scanners over large texts, in UTF-16
// units per second, against a memcpy floor of the same text measured in the same run.
#include "BenchSupport.h"
#include "Syntax/Languages.h"
#include "Syntax/SyntaxScanner.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
// Counted in UTF-16 units, so each text takes about 16 MiB in memory.
constexpr qsizetype targetUnits = 8 * 1024 * 1024;

// Appends numbered copies of the block until the target is reached, each with its own index in
// place of every %1: copy 7 of the YAML block defines &b7 and refers to *b7. Only whole copies are
// added, so the text ends a little past the target. The block must not be empty, or the loop would
// never end.
QString repeatBlock(const QString &block)
{
    QString text;
    // The last copy starts just below the target; the second block's worth of room takes the
    // digits that are longer than the %1 they replace.
    text.reserve(targetUnits + block.size() * 2);
    for (int i = 0; text.size() < targetUnits; ++i)
        text += block.arg(i);
    return text;
}

void measure(const char *name, const QString &text, const Language &language)
{
    // Two bytes a unit. The vector is zero-filled on creation, so its memory is already touched
    // when memcpy is timed.
    const size_t bytes = size_t(text.size()) * 2;
    std::vector<char> copy(bytes);
    const double floorMs = bestMs([&] { std::memcpy(copy.data(), text.utf16(), bytes); });

    // Assigned rather than added up inside the timed work, so they hold the counts of one run
    // however often it is repeated.
    size_t tokens = 0, folds = 0;
    const double scanMs = bestMs([&] {
        // Built anew inside the timed work: setting up the scanner and freeing its result count as
        // scan time.
        SyntaxScanner scanner;
        const SyntaxScanner::Result r = scanner.run(text, language);
        tokens = r.tokens.size();
        folds = r.folds.size();
    });
    // Milliseconds to seconds: 8,388,608 units in 100 ms make 83.9 M units/s.
    const double unitsPerSecond = double(text.size()) / (scanMs / 1000.0);
    std::printf("%-10s %6.1f M units  %9zu tokens %8zu folds  scan %8.2f ms  %7.1f M units/s  memcpy %6.2f ms  "
                "(%.0fx memcpy)\n",
                name, text.size() / 1e6, tokens, folds, scanMs, unitsPerSecond / 1e6, floorMs, scanMs / floorMs);
}
}

int main()
{
    const QString html = repeatBlock(htmlSection());
    const QString markdown = repeatBlock(QStringLiteral(
        "## Sección %1\n\n"
        "Texto con **negrita**, *cursiva*, `código` y un [enlace](https://example.org/%1).\n"
        "- elemento con <kbd>Ctrl</kbd>\n"
        "- [x] tarea hecha\n"
        "12. numerado\n"
        "> cita\n\n"
        "```css\n.a%1 { color: red; }\n```\n\n"
        "---\n"));
    const QString css = repeatBlock(QStringLiteral(
        "/* bloque %1 */\n"
        ".nav-%1 > li a:hover, #main .item::before {\n"
        "  color: #336699;\n"
        "  margin: 0 auto -10px .5em;\n"
        "  background: url(img/%1.png) no-repeat, rgba(0, 0, 0, .5);\n"
        "  font: bold 12px/1.5 'Helvetica Neue', sans-serif !important;\n"
        "}\n"
        "@media screen and (max-width: 600px) {\n"
        "  .nav-%1 { display: none; }\n"
        "}\n"));
    const QString yaml = repeatBlock(QStringLiteral(
        "item%1:\n"
        "  name: \"Elemento %1\" # nombre\n"
        "  enabled: yes\n"
        "  ratio: 3.5\n"
        "  tags: [a, b]\n"
        "  base: &b%1 valor\n"
        "  - ref: *b%1\n"));

    // Script content goes through the code scanner; the variant without scripts measures the
    // markup and style-sheet scanners alone.
    QString htmlNoScript = html;
    // Works on a copy, leaving html intact for the first measurement. Only the bare tags are
    // swapped; what stood between them stays and is read as markup. Each pair shortens the text by
    // 6 units, which the figures allow for because measure uses each text's own size.
    htmlNoScript.replace(QStringLiteral("<script>"), QStringLiteral("<div>"))
        .replace(QStringLiteral("</script>"), QStringLiteral("</div>"));
    measure("HTML", html, Languages::html());
    measure("HTML-noJS", htmlNoScript, Languages::html());
    measure("Markdown", markdown, Languages::markdown());
    measure("CSS", css, Languages::css());
    measure("YAML", yaml, Languages::yaml());
    return 0;
}
