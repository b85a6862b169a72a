// Symbol-pattern enumeration and token appending over a large text, against a memcpy floor.
#include "BenchSupport.h"
#include "Syntax/Languages.h"
#include "Syntax/SyntaxScanner.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

int main()
{
    QString text;
    const QString block = QStringLiteral("export class Item%1 extends Base {\n"
                                         "  constructor(a, b) {\n    super(a);\n    this.b = b;\n  }\n"
                                         "  render(props) {\n    if (props.x) { return 1; }\n    return foo(2);\n  }\n"
                                         "}\nconst f%1 = (x) => x * 2;\nfunction g%1(y) { return y / 3; }\n\n");
    for (int i = 0; text.size() < 16 * 1024 * 1024; ++i)
        text += block.arg(i);
    const size_t bytes = size_t(text.size()) * 2;
    std::vector<char> copy(bytes);

    const double floorMs = bestMs([&] { std::memcpy(copy.data(), text.utf16(), bytes); });
    std::printf("text: %lld UTF-16 units (%.1f MiB)\n", (long long)text.size(), bytes / 1048576.0);
    std::printf("memcpy floor:            %9.2f ms\n", floorMs);

    size_t found = 0;
    const double symbolsMs = bestMs(
        [&] {
            found = 0;
            for (const SymbolPattern &p : Languages::typescript().symbols)
                p.forEachMatch(text, [&](const SymbolMatch &) {
                    ++found;
                    return true;
                });
        },
        1);
    std::printf("TypeScript symbols (%zu): %9.2f ms  (%.0fx memcpy)\n", found, symbolsMs, symbolsMs / floorMs);

    SyntaxScanner scanner;
    const qsizetype count = text.size() / 6;
    const double appendMs = bestMs([&] {
        scanner.tokens.clear();
        scanner.tokens.reserve(size_t(count));
        for (qsizetype i = 0; i < count; ++i)
            scanner.append(i * 6, i * 6 + 3 + (i & 1), TokenKind((i % 3) + 1));
    });
    std::printf("append %lld tokens:     %9.2f ms  (%.1fx memcpy)\n", (long long)count, appendMs, appendMs / floorMs);
    const double tokenMiB200 = (209715200.0 / 6) * sizeof(Token) / 1048576.0;
    std::printf("token size %zu bytes: a 200 MiB text at one token per six units needs %.0f MiB of tokens\n",
                sizeof(Token), tokenMiB200);
    return 0;
}
