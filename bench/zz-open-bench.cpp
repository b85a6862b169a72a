// zz-open-bench [FILE]: opening one large file the way the program opens it (the workspace's
// open: read, decode, document with its line index, first scan applied), then rescanning it
// after edits at 1,000 places. Without FILE it writes a synthetic JavaScript file of 200 MB
// to a temporary folder and opens that.
//
// Prints one figure per line, "NAME VALUE":
//   bytes             the file's size
//   read_ms           reading the bytes into memory: the floor of any opening
//   decode_ms         decoding them to text (encoding guess, line breaks)
//   document_ms       from the start of the open to the document with its line index
//   first_colours_ms  from the start of the open to the first applied scan
//   main_thread_ms    the main thread's busy time over the whole open, first scan included
//   main_thread_x_floor  main_thread_ms / (read_ms + decode_ms)
//   base_rss_mb       the program before opening anything
//   peak_rss_mb, peak_rss_ratio   peak resident memory through the first applied scan, and
//                     that peak / bytes
//   rescan_ms         after a space typed at 1,000 places, one more to its applied scan
//   rescan_peak_rss_mb, rescan_peak_rss_ratio   peak resident memory during that rescan
// read_ms, decode_ms and main_thread_ms are the main thread's CPU time (the time it cannot
// paint), which other work on the machine does not inflate; the rest is wall-clock time.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include "App/Preferences.h"
#include "BenchSupport.h"
#include "Editor/EditorDocument.h"
#include "Editor/TextEncoding.h"
#include "Platform/UserDefaults.h"
#include "Workspace/Workspace.h"

namespace {

double statusMb(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size())) / 1024.0;
    return 0;
}

// Starts a new peak: the kernel sets the high-water mark back to the current resident size.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void print(const char *name, double value)
{
    std::printf("%s %.4f\n", name, value);
    std::fflush(stdout);
}

// Ordinary JavaScript, about 38 bytes a line: 200 MB make about 5.5 million lines.
QByteArray syntheticJavaScript(qint64 bytes)
{
    QByteArray out;
    out.reserve(bytes + 4096);
    for (int i = 0; out.size() < bytes; ++i)
        out += javaScriptModule(i, i % 1000).toLatin1();
    out.truncate(bytes);
    return out;
}

// Runs the main queue until the document's highlighter has applied `version` results.
void waitForColours(EditorDocument &doc, qint64 version)
{
    while (doc.highlighter().version() < version || doc.highlighter().isScanning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}

int main(int argc, char **argv)
{
    // Private settings and session folders: the benchmark writes recent files.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QString path;
    if (argc > 1) {
        path = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    } else {
        path = home.filePath(QStringLiteral("big.js"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(syntheticJavaScript(200LL * 1024 * 1024)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const qint64 bytes = QFileInfo(path).size();
    print("bytes", double(bytes));

    // The floors: reading the bytes as the open does, and decoding them. Best of three, each
    // run in fresh memory as the open gets it.
    double readMs = 1e300, decodeMs = 1e300;
    for (int run = 0; run < 3; ++run) {
        QByteArray raw;
        double t0 = threadCpuMs();
        {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            raw = f.readAll();
        }
        readMs = std::min(readMs, threadCpuMs() - t0);
        t0 = threadCpuMs();
        DecodedText decoded = TextCodec::decode(raw);
        decodeMs = std::min(decodeMs, threadCpuMs() - t0);
    }
    print("read_ms", readMs);
    print("decode_ms", decodeMs);

    UserDefaults store(home.filePath(QStringLiteral("defaults.conf")));
    Preferences prefs(store);
    Workspace ws(store, prefs);
    QCoreApplication::processEvents();
    const double baseRss = statusMb("VmRSS");
    print("base_rss_mb", baseRss);

    resetPeak();
    const double cpu0 = threadCpuMs();
    const auto wall0 = std::chrono::steady_clock::now();
    const auto sinceStart = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count();
    };
    const std::shared_ptr<EditorDocument> doc = ws.open(path);
    const double documentMs = sinceStart();
    if (!doc) {
        std::fprintf(stderr, "the workspace did not open %s\n", qPrintable(path));
        return 1;
    }
    waitForColours(*doc, 1);
    const double coloursMs = sinceStart();
    const double mainMs = threadCpuMs() - cpu0;
    const double peak = statusMb("VmHWM");
    print("lines", double(doc->lines().count()));
    print("tokens", double(doc->highlighter().tokens().size()));
    print("document_ms", documentMs);
    print("first_colours_ms", coloursMs);
    print("main_thread_ms", mainMs);
    print("main_thread_x_floor", mainMs / (readMs + decodeMs));
    print("peak_rss_mb", peak);
    print("peak_rss_ratio", peak * 1024 * 1024 / double(bytes));

    // A space typed at the start of 1,000 lines spread over the text: the text is now made of
    // many pieces, and its tokens stay what they were.
    TextStorage &storage = doc->storage();
    for (int i = 0; i < 1000; ++i)
        storage.replace(TextRange(doc->lines().start(doc->lines().count() / 1000 * i), 0), QStringLiteral(" "));
    waitForColours(*doc, doc->highlighter().version() + 1);
    QCoreApplication::processEvents();

    resetPeak();
    const auto r0 = std::chrono::steady_clock::now();
    const qint64 version = doc->highlighter().version();
    storage.replace(TextRange(storage.length() / 2, 0), QStringLiteral("z"));
    waitForColours(*doc, version + 1);
    const double rescanMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - r0).count();
    const double rescanPeak = statusMb("VmHWM");
    print("pieces", double(storage.content().pieceCount()));
    print("rescan_tokens", double(doc->highlighter().tokens().size()));
    print("rescan_ms", rescanMs);
    print("rescan_peak_rss_mb", rescanPeak);
    print("rescan_peak_rss_ratio", rescanPeak * 1024 * 1024 / double(bytes));
    return 0;
}
