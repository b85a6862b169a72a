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
//                           list's bytes; then a 200 MB file whose lines were sorted (every
//                           function opened before the first closes) scanned whole against the
//                           same lines as opened, and a line typed at the top of 200 MB of
//                           JavaScript at a steady pace, each key timed to its line's final
//                           colours
//   zz-scan-bench sorted [MB]   only the sorted file, of MB megabytes (200)
//   zz-scan-bench typing [MS] [top|middle|end]   only the typing, a key every MS milliseconds
//                           (100), at the top of the file (or at a line in its middle, or at
//                           its end)
//   zz-scan-bench narrow [MB] [lines|one-line]   the highlighter's whole scan (in windows) of MB
//                           megabytes (100) of JavaScript, and (or only) of the same as Base64 on
//                           one line, each as the history
//                           puts it back: in one piece of UTF-16 units, and in one piece of one
//                           byte a unit over its packed file
//
// Throughput is the best of several runs; memcpy over the same buffer is the floor.
#include "BenchSupport.h"
#include "Text/StowedText.h"
#include "Text/TextSnapshot.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h"
#include "Syntax/Languages.h"
#include "Syntax/LineIndex.h"
#include "Syntax/Rescan.h"
#include "Syntax/SyntaxHighlighter.h"
#include "Syntax/SyntaxScanner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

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

// Wall and processor time of the fastest of `runs` calls (by processor time, which other work
// on a shared machine stretches less), and the pages it touched first (each a fault).
struct Timed {
    double wallMs = 1e300;
    double cpuMs = 1e300;
    long faults = 0;
};
long threadPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}
Timed bestTimed(int runs, const std::function<void()> &work)
{
    Timed fastest;
    for (int r = 0; r < runs; ++r) {
        const auto t0 = Clock::now();
        const double c0 = threadCpuMs();
        const long f0 = threadPageFaults();
        work();
        const double cpu = threadCpuMs() - c0;
        if (cpu < fastest.cpuMs)
            fastest = Timed{seconds(t0, Clock::now()) * 1000, cpu, threadPageFaults() - f0};
    }
    return fastest;
}

// The lines of a file of functions sorted: every "function fN(a, b) {" comes before every "}",
// so the nest is as deep as the file has functions. Its whole scan with checkpoints, as the
// highlighter makes it (in one buffer, as loaded, and in two pieces, as after an edit), against
// the same lines as opened, each function closed right after it opens; best of three, the
// ratio of processor times and of wall times.
void measureSortedNest(qsizetype bytes)
{
    QString opened;
    QString sorted;
    opened.reserve(bytes + 64);
    qsizetype functions = 0;
    for (; opened.size() < bytes; ++functions)
        opened += QStringLiteral("function f%1(a, b) {\n}\n").arg(functions);
    sorted.reserve(opened.size());
    for (qsizetype k = 0; k < functions; ++k)
        sorted += QStringLiteral("function f%1(a, b) {\n").arg(k);
    sorted += QStringLiteral("}\n").repeated(int(functions));
    const Language &language = Languages::javascript();
    const auto whole = [&](const QString &text) {
        return bestTimed(3, [&] {
            const ScanOutcome o = scanWithCheckpoints(reinterpret_cast<const char16_t *>(text.utf16()), text.size(), language);
            asm volatile("" : : "r"(&o) : "memory");
        });
    };
    const auto inPieces = [&](const QString &text) {
        const qsizetype half = text.size() / 2;
        const TextSnapshot two = TextSnapshot(text.left(half)).replaced(TextRange(half, 0), TextSnapshot(text.mid(half)));
        return bestTimed(3, [&] {
            const ScanOutcome o = scanWithCheckpoints(two, language);
            asm volatile("" : : "r"(&o) : "memory");
        });
    };
    const auto print = [](const char *what, const Timed &a, const Timed &b) {
        std::printf("%s  as opened %8.1f ms cpu (%8.1f wall, %7ld page faults)  sorted %8.1f ms cpu (%8.1f wall, "
                    "%7ld page faults)  sorted/opened cpu %.2f  wall %.2f\n",
                    what, a.cpuMs, a.wallMs, a.faults, b.cpuMs, b.wallMs, b.faults, b.cpuMs / a.cpuMs, b.wallMs / a.wallMs);
        std::fflush(stdout);
    };
    std::printf("sorted-nest %.1f M units (%lld functions, nest %lld deep)\n", double(opened.size()) / 1e6,
                qlonglong(functions), qlonglong(functions));
    const Timed a = whole(opened);
    const Timed b = whole(sorted);
    print("sorted-nest in one buffer ", a, b);
    const Timed c = inPieces(opened);
    const Timed d = inPieces(sorted);
    print("sorted-nest in two pieces ", c, d);
}

// The highlighter's whole scan (windows of 1 Mi units, folds packed) of a text as an undo or
// redo puts it back: one piece of UTF-16 units (a file of its units mapped back), and one piece
// of one byte a unit over its packed file (widened as it is read). JavaScript of `bytes` bytes in
// lines, and the same as Base64 on one line (a line that never ends: no window ends at a line
// feed). Best of three: processor and wall time, page faults of the scanning thread, and the
// resident peak over the text's units in UTF-16.
void measureNarrowScan(qsizetype bytes, const QString &only)
{
    const Language &language = Languages::javascript();
    const QString js = generate(bytes, jsPiece);
    const QString line = QString::fromLatin1(js.toUtf8().toBase64());
    QTemporaryDir folder;
    for (const auto &[name, text] : {std::pair("lines", &js), std::pair("one-line", &line)}) {
        if (!only.isEmpty() && only != QLatin1String(name))
            continue;
        QString error;
        const std::optional<StowedText::Stowed> stowed = StowedText::stow(TextSnapshot(*text), folder.path(), [] { return false; }, &error);
        if (!stowed || !stowed->packed) {
            std::fprintf(stderr, "narrow-scan: no packed file (%s)\n", qPrintable(error));
            return;
        }
        const std::optional<TextSnapshot> narrow = stowed->packed->unpack(stowed->packed, &error);
        if (!narrow) {
            std::fprintf(stderr, "narrow-scan: not read back (%s)\n", qPrintable(error));
            return;
        }
        const TextSnapshot wide(*text);
        for (const auto &[form, snapshot] : {std::pair("utf16", &wide), std::pair("one-byte", &*narrow)}) {
            Timed t;
            const double grown = residentGrowthMb([&] {
                t = bestTimed(3, [&] {
                    const ScanOutcome o = scanWithCheckpoints(*snapshot, language, nullptr, {}, 4096, nullptr,
                                                              qsizetype(1) << 20, ScanStart(), true);
                    asm volatile("" : : "r"(&o) : "memory");
                });
            });
            std::printf("narrow-scan %-8s %-8s %7.1f M units  %8.1f ms cpu (%8.1f wall, %7ld page faults)  peak over the "
                        "units %.2f\n",
                        name, form, double(text->size()) / 1e6, t.cpuMs, t.wallMs, t.faults,
                        grown * 1024 * 1024 / (double(text->size()) * 2));
            std::fflush(stdout);
        }
    }
}

// Lines of JavaScript typed at the top of a 200 MB file (or at the start of a module in its
// middle, or at its end), a key every `intervalMs` whether or not
// the last one's colours came (a line a second or faster), among them braces left open until
// the line that closes them, a string and a comment. Each key is timed from the edit to the
// moment the highlighter's lookups (what the view draws) give the typed line a whole scan's
// colours of the text then; a key whose line is not right before the next key comes counts as
// missed. Median, 95th percentile and worst of those that came in time, against the interval.
void measureTyping(qsizetype units, int intervalMs, const QString &place)
{
    const Language &language = Languages::javascript();
    const QString text = generate(units, jsPiece);
    // Where typing starts: a module starts there, so a scan from there alone colours what is typed
    // as a whole scan does.
    const qint64 base = place == QLatin1String("end")      ? text.size()
                        : place == QLatin1String("middle") ? text.indexOf(QLatin1String("// Module"), text.size() / 2)
                                                           : 0;
    TextStorage storage(text);
    LineIndex lines;
    lines.rebuild(storage.content());
    SyntaxHighlighter highlighter(&storage, lines, language);
    // The longest the main thread spent on the highlighter's results at once (what a view could
    // not repaint meanwhile).
    double longestStall = 0;
    const auto spin = [&longestStall] {
        const auto t0 = Clock::now();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QCoreApplication::sendPostedEvents();
        longestStall = std::max(longestStall, seconds(t0, Clock::now()) * 1000);
    };
    highlighter.setVisibleEnd(lines.start(std::min<qint64>(lines.line(base) + 60, lines.count() - 1)));
    highlighter.invalidate();
    while (highlighter.isScanning() || highlighter.version() == 0) {
        spin();
        QThread::usleep(200);
    }
    const QString typed = QStringLiteral("function typed(a, b) {\n  const s = 'text'; // note\n  if (a) {\n"
                                         "    return a / b;\n  }\n  return `${a}`;\n}\n");
    // The colours of the line holding `at`, as a whole scan of the units from `base` gives them
    // (offsets from `base`).
    const auto wanted = [&](const QString &prefix, qint64 lineStart, qint64 lineEnd) {
        SyntaxScanner scanner;
        std::vector<Token> out;
        for (const Token &t : scanner.run(prefix, language).tokens)
            if (t.kind != TokenKind::plain && t.end() > lineStart && t.start < lineEnd)
                out.push_back(Token{std::int32_t(std::max<qint64>(t.start, lineStart)),
                                    std::int32_t(std::min<qint64>(t.end(), lineEnd) - std::max<qint64>(t.start, lineStart)), t.kind});
        return out;
    };
    const auto shown = [&](qint64 lineStart, qint64 lineEnd) {
        std::vector<Token> out;
        lineStart += base;
        lineEnd += base;
        for (auto c = highlighter.tokensFrom(lineStart); c && c->start < lineEnd; ++c)
            out.push_back(Token{std::int32_t(std::max<qint64>(c->start, lineStart) - base),
                                std::int32_t(std::min<qint64>(c->end(), lineEnd) - std::max<qint64>(c->start, lineStart)), c->kind});
        return out;
    };
    std::vector<double> ms;
    std::vector<double> stalls;
    int missed = 0;
    const auto interval = std::chrono::milliseconds(intervalMs);
    auto next = Clock::now();
    for (qsizetype k = 0; k < typed.size(); ++k) {
        // The text after the key, its first units: what the typed line's colours depend on.
        QString prefix = storage.text(TextRange(base, std::min<qint64>(storage.length() - base, 1 << 20)));
        prefix.insert(k, typed.at(k));
        const qint64 lineStart = prefix.lastIndexOf(QLatin1Char('\n'), k - 1 < 0 ? 0 : k - 1) + 1;
        const qint64 lineEnd = std::max<qint64>(prefix.indexOf(QLatin1Char('\n'), k), k + 1);
        const std::vector<Token> want = wanted(prefix, k == 0 ? 0 : lineStart, lineEnd);
        while (Clock::now() < next)
            spin();
        const auto t0 = Clock::now();
        next = t0 + interval;
        longestStall = 0;
        storage.replace(TextRange(base + k, 0), typed.mid(k, 1));
        lines.update(TextRange(base + k, 1), 1, storage.content());
        highlighter.invalidate(TextRange(base + k, 1), 1);
        bool done = false;
        while (Clock::now() < next) {
            spin();
            if (shown(k == 0 ? 0 : lineStart, lineEnd) == want) {
                ms.push_back(seconds(t0, Clock::now()) * 1000);
                done = true;
                break;
            }
            QThread::usleep(100);
        }
        if (!done)
            ++missed;
        stalls.push_back(longestStall);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(stalls.begin(), stalls.end());
    const auto at = [&](double q) { return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    std::printf("typing-at-the-%s javascript %6.1f MB  a key every %d ms  %lld keys: final colours of the typed line "
                "median %7.2f ms  p95 %7.2f ms  worst %7.2f ms  (worst/interval %.2f); %d keys missed the next key; "
                "longest main-thread stall a key: p95 %6.2f ms  worst %6.2f ms\n",
                place.toUtf8().constData(), double(units) / 1e6, intervalMs, qlonglong(typed.size()), at(0.5), at(0.95), ms.empty() ? 0.0 : ms.back(),
                (ms.empty() ? 0.0 : ms.back()) / intervalMs, missed, stalls[std::min(stalls.size() - 1, stalls.size() * 95 / 100)],
                stalls.back());
    std::fflush(stdout);
    while (highlighter.isScanning())
        spin();
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("sorted")) {
        measureSortedNest(qsizetype((argc > 2 ? std::atof(argv[2]) : 200) * 1000 * 1000));
        return 0;
    }
    if (mode == QLatin1String("narrow")) {
        measureNarrowScan(qsizetype((argc > 2 ? std::atof(argv[2]) : 100) * 1000 * 1000),
                          argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
        return 0;
    }
    if (mode == QLatin1String("typing")) {
        measureTyping(200000000, argc > 2 ? std::atoi(argv[2]) : 100,
                      argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("top"));
        return 0;
    }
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
    measureSortedNest(200000000);
    measureTyping(200000000, 100, QStringLiteral("top"));
    return 0;
}
