// Scan throughput of the code scanner and keystroke-to-colour latency of the highlighter.
//
//   zz-scan-bench FILE...   for each file: detect its language as the editor does, scan the
//                           whole text several times, print "FILE UNITS TOKENS UNITS_PER_SECOND"
//   zz-scan-bench           generated JavaScript, C and PHP inputs (scanned with the code
//                           scanner directly), then for JavaScript and HTML with style and
//                           script blocks of 1 MB, 10 MB and 400 MB (a 200 MB file): the time
//                           from the start of the first scan to the colours of the first screen,
//                           the time from a keystroke to the colours applied on the screen it
//                           shows (and to the scan's end) against a whole scan of each, the
//                           same while typing (each keystroke once the previous one's colours
//                           are on the screen, some leaving an element open), and the token
//                           list's bytes
//
// Throughput is the best of several runs; memcpy over the same buffer is the floor.
#include "BenchSupport.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h"
#include "Syntax/Languages.h"
#include "Syntax/LineIndex.h"
#include "Syntax/SyntaxHighlighter.h"
#include "Syntax/SyntaxScanner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// Best time of `runs` calls.
double best(int runs, const std::function<void()> &work)
{
    double fastest = 1e300;
    for (int r = 0; r < runs; ++r) {
        const auto t0 = Clock::now();
        work();
        fastest = std::min(fastest, seconds(t0, Clock::now()));
    }
    return fastest;
}

double memcpyUnitsPerSecond(const QString &text)
{
    std::vector<char16_t> copy(size_t(text.size()));
    const double t = best(5, [&] {
        std::memcpy(copy.data(), text.utf16(), copy.size() * sizeof(char16_t));
        asm volatile("" : : "r"(copy.data()) : "memory");
    });
    return double(text.size()) / t;
}

// The first non-empty line of the first 200 characters, as the document passes it to detection.
QString firstLine(const QString &text)
{
    for (const QString &piece : text.left(200).split(QLatin1Char('\n')))
        if (!piece.isEmpty())
            return piece;
    return {};
}

int scanFiles(int argc, char **argv)
{
    for (int k = 1; k < argc; ++k) {
        QFile file(QString::fromLocal8Bit(argv[k]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot read\n", argv[k]);
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        const Language &language = Languages::detect(QFileInfo(file.fileName()).fileName(), firstLine(text));
        size_t tokens = 0;
        const double t = best(5, [&] {
            SyntaxScanner scanner;
            tokens = scanner.run(text, language).tokens.size();
        });
        std::printf("%s %lld %zu %.0f\n", argv[k], static_cast<long long>(text.size()), tokens, double(text.size()) / t);
    }
    return 0;
}

// ---- Generated inputs ----

QString generate(qsizetype units, const std::function<QString(int, std::mt19937 &)> &piece)
{
    std::mt19937 random(42);
    QString text;
    text.reserve(units + 4096);
    for (int i = 0; text.size() < units; ++i)
        text += piece(i, random);
    return text;
}

QString jsPiece(int i, std::mt19937 &r)
{
    return javaScriptModule(i, int(r() % 1000));
}

QString htmlPiece(int i, std::mt19937 &)
{
    return htmlSection().arg(i);
}

QString cPiece(int i, std::mt19937 &r)
{
    const int a = int(r() % 1000);
    return QStringLiteral(
               "#include <stdio.h>\n"
               "#define LIMIT_%1 (%2 * 4)\n"
               "/* A record of table %1. */\n"
               "struct record_%1 {\n"
               "    int id;\n"
               "    const char *name;\n"
               "    double weight; // kilograms\n"
               "};\n\n"
               "static int sum_%1(const struct record_%1 *items, size_t count)\n"
               "{\n"
               "    int total = 0;\n"
               "    for (size_t i = 0; i < count && i < LIMIT_%1; ++i) {\n"
               "        if (items[i].id > 0x7F && items[i].weight >= 1.5e3)\n"
               "            total += items[i].id << 2;\n"
               "        else\n"
               "            printf(\"skip %d: %s\\n\", items[i].id, items[i].name);\n"
               "    }\n"
               "    return total;\n"
               "}\n\n")
        .arg(i)
        .arg(a);
}

QString phpPiece(int i, std::mt19937 &r)
{
    const int a = int(r() % 1000);
    return QStringLiteral(
               "/**\n * Repository %1.\n */\n"
               "final class Repository%1 extends BaseRepository implements Countable\n"
               "{\n"
               "    private array $rows = [];\n"
               "    public const LIMIT = %2;\n\n"
               "    public function find(int $id): ?array\n"
               "    {\n"
               "        // Look the row up by its key.\n"
               "        $key = \"row-{$id}-$this->prefix\";\n"
               "        if (isset($this->rows[$key]) && count($this->rows) < self::LIMIT) {\n"
               "            return $this->rows[$key];\n"
               "        }\n"
               "        $sql = 'SELECT * FROM items WHERE id = ?';\n"
               "        $result = $this->db->query($sql, [$id]) ?? [];\n"
               "        return array_map(fn($x) => strtoupper($x['name']), $result);\n"
               "    }\n\n"
               "    public function count(): int { return count($this->rows) << 1; }\n"
               "}\n\n")
        .arg(i)
        .arg(a);
}

void measureScanner(const char *name, const CodeSpec &spec, const QString &text)
{
    const CompiledSpec compiled(spec);
    size_t tokens = 0;
    const double t = best(7, [&] {
        SyntaxScanner scanner;
        scanner.s = reinterpret_cast<const char16_t *>(text.utf16());
        scanner.n = text.size();
        scanner.tokens.reserve(size_t(text.size() / 6));
        scanner.scanCode(compiled, 0, text.size(), {}, std::nullopt);
        tokens = scanner.tokens.size();
    });
    const double rate = double(text.size()) / t;
    const double floor = memcpyUnitsPerSecond(text);
    std::printf("scan %-10s %6.1f MB  %9zu tokens  %7.1f M units/s  (memcpy %8.1f M units/s, ratio %.3f)\n", name,
                double(text.size()) * 2 / 1e6, tokens, rate / 1e6, floor / 1e6, rate / floor);
}

// A large document of `language`: the time from the start of its first scan to the colours of
// its first screen (the scan hands them over as it passes the screen's end); then keystrokes
// anywhere, each on a screen of the 60 lines from it, timed from the edit to the colours applied
// on that screen and to the scan's end, through the real worker and the
// main thread's apply, beside a whole scan of the same text in the same run (what every
// keystroke cost before rescans); and the bytes of the token list beside the same tokens as
// 12-byte records.
void measureKeystrokes(const char *name, const Language &language,
                       const std::function<QString(int, std::mt19937 &)> &piece, qsizetype units, int keystrokes)
{
    const QString text = generate(units, piece);
    TextStorage storage(text);
    LineIndex lines;
    lines.rebuild(storage.content());
    SyntaxHighlighter highlighter(&storage, lines, language);
    const auto waitFor = [&](const std::function<bool()> &done) {
        while (!done()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            QCoreApplication::sendPostedEvents();
            if (!done())
                QThread::usleep(50);
        }
    };
    const auto waitForVersion = [&](qint64 version) {
        waitFor([&] { return highlighter.version() >= version && !highlighter.isScanning(); });
    };
    // About a screen of text: 60 lines.
    highlighter.setVisibleEnd(lines.start(std::min<qint64>(60, lines.count() - 1)));
    const auto s0 = Clock::now();
    highlighter.invalidate();
    waitFor([&] { return highlighter.version() >= 1; });
    const double firstScreenMs = seconds(s0, Clock::now()) * 1000;
    waitForVersion(1);
    const double wholeMs = seconds(s0, Clock::now()) * 1000;

    std::mt19937 random(7);
    // Per keystroke: the colours of the screen applied, and the scan's end.
    std::vector<double> screenMs;
    std::vector<double> endMs;
    for (int k = 0; k < keystrokes; ++k) {
        const qint64 at = qint64(random() % quint64(storage.length()));
        // The screen shows the 60 lines from the one typed in.
        highlighter.setVisibleEnd(lines.start(std::min<qint64>(lines.line(at) + 60, lines.count() - 1)));
        const qint64 before = highlighter.version();
        const auto t0 = Clock::now();
        storage.replace(TextRange(at, 0), QStringLiteral("x"));
        lines.update(TextRange(at, 1), 1, storage.content());
        highlighter.invalidate(TextRange(at, 1), 1);
        waitFor([&] { return highlighter.version() > before; });
        screenMs.push_back(seconds(t0, Clock::now()) * 1000);
        waitForVersion(before + 1);
        endMs.push_back(seconds(t0, Clock::now()) * 1000);
    }
    // Typing: bursts of keystrokes at one place, each as soon as the previous one's colours are
    // on the screen, so that an edit may come while the scan of the one before still runs. Every
    // fourth burst types into the name after a "<" that starts a line, which in the markup
    // leaves an element open for the rest of the text.
    std::vector<double> typingMs;
    for (int b = 0; b < keystrokes / 5; ++b) {
        qint64 at = qint64(random() % quint64(storage.length()));
        if (b % 4 == 0) {
            const QString near = storage.text(TextRange(at, std::min<qint64>(4096, storage.length() - at)));
            const qsizetype lt = near.indexOf(QLatin1String("\n<"));
            if (lt >= 0 && lt + 3 < near.size())
                at += lt + 3;
        }
        highlighter.setVisibleEnd(lines.start(std::min<qint64>(lines.line(at) + 60, lines.count() - 1)));
        for (int k = 0; k < 5; ++k) {
            const qint64 before = highlighter.version();
            const auto t0 = Clock::now();
            storage.replace(TextRange(at + k, 0), QStringLiteral("x"));
            lines.update(TextRange(at + k, 1), 1, storage.content());
            highlighter.invalidate(TextRange(at + k, 1), 1);
            waitFor([&] { return highlighter.version() > before; });
            typingMs.push_back(seconds(t0, Clock::now()) * 1000);
        }
        waitFor([&] { return !highlighter.isScanning(); });
    }
    const auto percentiles = [](std::vector<double> &ms) {
        std::sort(ms.begin(), ms.end());
        return std::tuple(ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], ms.back());
    };
    const auto [median, p99, max] = percentiles(screenMs);
    const auto [endMedian, endP99, endMax] = percentiles(endMs);
    const auto [typingMedian, typingP99, typingMax] = percentiles(typingMs);
    const size_t tokens = highlighter.tokens().size();
    std::printf("first-screen %-10s %6.1f MB  %8.2f ms  whole scan %8.1f ms  first/whole %.4f\n", name,
                double(units) * 2 / 1e6, firstScreenMs, wholeMs, firstScreenMs / wholeMs);
    std::printf("keystroke-to-colour on screen %-10s %6.1f MB  median %7.2f ms  p99 %7.2f ms  p99/median %5.2f  "
                "max %7.2f ms  whole scan %8.1f ms  median/whole %.4f  (%zu tokens)\n",
                name, double(units) * 2 / 1e6, median, p99, p99 / median, max, wholeMs, median / wholeMs, tokens);
    std::printf("keystroke-to-scan-end %-10s %6.1f MB  median %7.2f ms  p99 %7.2f ms  max %7.2f ms\n", name,
                double(units) * 2 / 1e6, endMedian, endP99, endMax);
    std::printf("keystroke-to-colour typing %-10s %6.1f MB  median %7.2f ms  p99 %7.2f ms  p99/median %5.2f  max %7.2f ms\n",
                name, double(units) * 2 / 1e6, typingMedian, typingP99, typingP99 / typingMedian, typingMax);
    std::printf("token-list %-10s %6.1f MB of text  %7.1f MB  (12-byte records %7.1f MB, ratio %.3f; %.3f of the file's UTF-8 bytes)\n",
                name, double(units) * 2 / 1e6, double(highlighter.tokens().memoryBytes()) / 1e6,
                double(tokens) * sizeof(Token) / 1e6, double(highlighter.tokens().memoryBytes()) / double(tokens * sizeof(Token)),
                double(highlighter.tokens().memoryBytes()) / double(units));
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        return scanFiles(argc, argv);

    const qsizetype size = 8 * 1024 * 1024; // units: 16 MB of UTF-16
    const CodeSpec *c = Languages::c().codeSpec();
    measureScanner("javascript", *Languages::javascript().codeSpec(), generate(size, jsPiece));
    measureScanner("c", c ? *c : CodeSpec{}, generate(size, cPiece));
    measureScanner("php", Languages::phpCode(), generate(size, phpPiece));
    for (const auto &[name, language, piece] :
         {std::tuple("javascript", &Languages::javascript(), &jsPiece), std::tuple("html", &Languages::html(), &htmlPiece)}) {
        measureKeystrokes(name, *language, piece, 500000, 15);     // 1 MB of UTF-16
        measureKeystrokes(name, *language, piece, 5000000, 15);    // 10 MB
        measureKeystrokes(name, *language, piece, 200000000, 101); // a 200 MB file (400 MB of UTF-16)
    }
    return 0;
}
