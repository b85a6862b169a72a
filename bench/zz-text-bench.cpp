// zz-text-bench [FILE]: the text engine on a large file (a synthetic 200 MB source file of about
// 5 million lines when no file is given). Prints one figure per line, "NAME VALUE":
// bytes, lines, memcpy_ms (copying the decoded UTF-16 text into fresh memory: the floor for
// any loading; memcpy_warm_ms into memory already mapped),
// load_ms (storage + line index), rebuild_ms (the line index of the whole text again, with
// rebuild_x_count: that ÷ one thread counting its line feeds), keystroke_ms (median: storage + undo + line index +
// notification), snapshot_ms (what the main thread pays for the background scan's copy),
// paint_ms (laying out and painting one screen into an offscreen image), scroll_ms (one page),
// rss_mb, and the ratios load_x_memcpy, rss_x_bytes and engine_rss_x_bytes (without the
// program's own footprint before loading). ZZ_BENCH_IMAGE=file.png saves the last screen.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Editor/BaseTextView.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h"
#include "Syntax/LineIndex.h"
#include "Text/LineFeeds.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double rssMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

QByteArray syntheticSource(qint64 bytes)
{
    // About 42 bytes a line on average, like ordinary source code: 200 MB make ~5 M lines.
    static const char *const lines[] = {
        "<?php\n",
        "namespace App\\Http\\Controllers\\Orders;\n",
        "\n",
        "/**\n",
        " * Handles the requests of one resource, with validation and paging of results.\n",
        " */\n",
        "final class OrderController extends Controller implements HasMiddleware\n",
        "{\n",
        "    public function index(Request $request, OrderRepository $orders): JsonResponse\n",
        "    {\n",
        "        $page = $orders->query()->where('status', $request->input('status'))->paginate(25);\n",
        "        return response()->json(['data' => $page->items(), 'total' => $page->total()]);\n",
        "    }\n",
        "\n",
        "    // the total with taxes, in cents, rounded half up\n",
        "    private int $total = 0;\n",
        "        if ($order->amount > self::LIMIT && !$order->isPaid()) {\n",
        "            $this->total += (int) round($order->amount * 1.21); // with VAT\n",
        "        }\n",
        "}\n",
    };
    QByteArray out;
    out.reserve(bytes + 128);
    size_t i = 0;
    while (out.size() < bytes) {
        out.append(lines[i]);
        i = (i + 1) % (sizeof(lines) / sizeof(lines[0]));
    }
    out.truncate(bytes);
    return out;
}

void print(const char *name, double value)
{
    std::printf("%s %.4f\n", name, value);
    std::fflush(stdout);
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double rssBase = rssMb(); // the program without any text

    QString decoded;
    qint64 bytes = 0;
    {
        QByteArray raw;
        if (argc > 1) {
            QFile f(QString::fromLocal8Bit(argv[1]));
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", argv[1]);
                return 1;
            }
            raw = f.readAll();
            bytes = raw.size();
            decoded = QString::fromUtf8(raw);
        } else {
            raw = syntheticSource(200LL * 1024 * 1024);
            bytes = raw.size();
            decoded = QString::fromLatin1(raw);
        }
        // Text in memory separates lines with "\n" only.
        if (decoded.contains(QLatin1Char('\r'))) {
            decoded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            decoded.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        }
    }
    print("bytes", double(bytes));

    // The floor: one copy of the decoded text into fresh memory.
    {
        const size_t n = size_t(decoded.size()) * sizeof(char16_t);
        auto t0 = Clock::now();
        std::unique_ptr<char[]> copy(new char[n]);
        std::memcpy(copy.get(), decoded.constData(), n);
        const double ms = msSince(t0);
        volatile char sink = copy[n / 2];
        (void)sink;
        print("memcpy_ms", ms);
        app.setProperty("memcpy_ms", ms);
        // The same copy into memory already mapped: the bandwidth alone.
        auto w0 = Clock::now();
        std::memcpy(copy.get(), decoded.constData(), n);
        const double warm = msSince(w0);
        print("memcpy_warm_ms", warm);
        app.setProperty("memcpy_warm_ms", warm);
    }

    auto t0 = Clock::now();
    TextStorage storage(decoded);
    LineIndex lines;
    lines.rebuild(storage.content());
    const double loadMs = msSince(t0);
    decoded = QString(); // the storage holds the only reference now
    print("lines", double(lines.count()));
    print("load_ms", loadMs);
    print("load_x_memcpy", loadMs / app.property("memcpy_ms").toDouble());
    print("load_x_memcpy_warm", loadMs / app.property("memcpy_warm_ms").toDouble());

    // Indexing the whole text again, as an edit that replaced all of it does, against the floor
    // of one thread counting the same line feeds (medians of five).
    {
        std::vector<double> rebuilds, counts;
        qint64 counted = 0;
        for (int i = 0; i < 5; ++i) {
            auto r0 = Clock::now();
            lines.rebuild(storage.content());
            rebuilds.push_back(msSince(r0));
            auto c0 = Clock::now();
            counted = 0;
            storage.content().forEachChunk(TextRange(0, storage.length()), [&](QStringView chunk) {
                counted += countLineFeeds(chunk.utf16(), chunk.size());
                return true;
            });
            counts.push_back(msSince(c0));
        }
        print("rebuild_ms", median(rebuilds));
        print("count_line_feeds_ms", median(counts));
        print("rebuild_x_count", median(rebuilds) / median(counts));
        if (counted + 1 != lines.count())
            return 3;
    }

    UndoManager undo;
    storage.setUndoManager(&undo);
    // The document's edit handler: the line index first, then whoever listens.
    qint64 notified = 0;
    QObject::connect(&storage, &TextStorage::edited, [&](int mask, TextRange range, qint64 delta) {
        if (mask & TextStorage::EditedCharacters)
            lines.update(range, delta, storage.content());
        ++notified;
    });

    // Keystrokes in the middle: letters, now and then a line feed and a backspace.
    {
        const qint64 middle = lines.start(lines.count() / 2) + 8;
        qint64 caret = middle;
        std::vector<double> samples;
        for (int i = 0; i < 3001; ++i) {
            auto k0 = Clock::now();
            if (i % 25 == 24) {
                storage.replace(TextRange(caret - 1, 1), QString());
                --caret;
            } else {
                const QString typed = (i % 40 == 39) ? QStringLiteral("\n") : QStringLiteral("x");
                storage.replace(TextRange(caret, 0), typed);
                ++caret;
            }
            samples.push_back(msSince(k0));
        }
        print("keystroke_ms", median(samples));
        print("keystroke_max_ms", *std::max_element(samples.begin(), samples.end()));
    }

    {
        auto s0 = Clock::now();
        TextSnapshot snap = storage.snapshot();
        print("snapshot_ms", msSince(s0));
        // What the background thread then pays to get one contiguous string (off the main thread).
        auto c0 = Clock::now();
        QString whole = snap.toString();
        print("snapshot_copy_ms", msSince(c0));
    }

    BaseTextView view(&storage, &lines, &undo);
    view.resize(1200, 800);
    view.show();
    QApplication::processEvents();
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    {
        std::vector<double> samples;
        const qint64 count = lines.count();
        for (int i = 0; i < 30; ++i) {
            view.scrollToLine(count / 3 + qint64(i) * 997); // a screen never laid out before
            auto p0 = Clock::now();
            QPainter painter(&image);
            view.paintText(painter, image.rect());
            painter.end();
            samples.push_back(msSince(p0));
        }
        print("paint_ms", median(samples));
    }
    {
        // Typing through the view: change protocol, undo step with selections, view updates.
        view.setSelectedRange(TextRange(lines.start(lines.count() / 2) + 4, 0));
        std::vector<double> samples;
        for (int i = 0; i < 1001; ++i) {
            auto k0 = Clock::now();
            view.insertText(QStringLiteral("y"));
            samples.push_back(msSince(k0));
        }
        print("keystroke_view_ms", median(samples));
    }
    {
        std::vector<double> samples;
        for (int i = 0; i < 30; ++i) {
            auto p0 = Clock::now();
            view.doCommand(QStringLiteral("scrollPageDown:"));
            QPainter painter(&image);
            view.paintText(painter, image.rect());
            painter.end();
            samples.push_back(msSince(p0));
        }
        print("scroll_ms", median(samples));
    }

    const double rss = rssMb();
    print("rss_mb", rss);
    print("rss_x_bytes", rss * 1024 * 1024 / double(bytes));
    print("engine_rss_x_bytes", (rss - rssBase) * 1024 * 1024 / double(bytes));
    if (qEnvironmentVariableIsSet("ZZ_BENCH_IMAGE"))
        image.save(qEnvironmentVariable("ZZ_BENCH_IMAGE"));
    if (notified == 0)
        return 2;
    return 0;
}
