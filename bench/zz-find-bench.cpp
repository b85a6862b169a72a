// zz-find-bench: the editor's live search and find in files, each beside a floor measured in
// the same run. Prints "NAME CASE VALUE" and "NAME VALUE" lines:
// - live-search-ms CASE: one live search (matches found, up to 20,000 highlights set, counts)
//   in a 5,000,000-unit document stored in many pieces; icu-floor-ms CASE: the same expression
//   counted on a flat copy through the regular-expression wrapper; live/floor CASE. Medians of 5,
//   warm. CASE is absent, common, word or regex.
// - fif-ms, fif-first-batch-ms: a project search over a generated corpus (fixed seed, matches in
//   about 1 % of the files and in the middle one); rg-ms (`rg -j1 -F -n --no-ignore`), grep-ms (`grep -rnIF`),
//   fif/rg, fif/grep (the median of each turn's ratio; the search and its peers take turns);
//   files-agree yes|no (our files against `grep -rlIF`'s). Our search reads
//   files on several threads (FindInFiles::maxReaders at most), rg and grep on one, so
//   rg-threads-ms and fif/rg-threads give ripgrep with its own threads too, and fif-one-reader-*
//   our search with one reader thread.
// - fif-open-edited-ms, fif-open-edited-growth-x: a project search whose one file (64 MiB) is open
//   and edited (its text in pieces), the resident peak's growth ÷ the file; beside it
//   in-place-ms, in-place-growth-x, the text alone searched where its pieces lie, and flat-copy-ms,
//   flat-copy-growth-x, through a flat copy of it, as it was searched before.
//   ZUDEZAR_BENCH_FIND_EDITED_ONLY=1 runs this step alone.
// - fif-large-streamed-*, fif-large-whole-*: a 30 MiB file not open, searched as it is decoded
//   (a literal) and read whole (an expression that may match a line feed): milliseconds, the
//   resident peak's growth ÷ the file; fif-open-docs-run-returns-ms, fif-open-docs-ms: the open
//   documents scope over an edited 64 MiB document, how long run() holds the main thread and
//   the whole search; replace-in-place-*, replace-flat-copy-*: replacing in that document's
//   pieces where they lie and through a flat copy; replace-open-docs-returns-ms,
//   replace-open-docs-ms, replace-open-docs-growth-x: «Reemplazar todo» over it from the
//   sidebar's model, how long it holds the main thread, until it has landed, the resident peak's
//   growth; replace-on-disk-*: the same over the 30 MiB file, rewritten on disk (growth ÷ that
//   file). ZUDEZAR_BENCH_FIND_LARGE_ONLY=1 runs these alone, with the next.
// - replace-small-ms, replace-small-pieces-ms: replace all over a 200,000-unit document, in one
//   piece and in pieces, the documents' way; replace-small-string-ms: the wrapper's string form
//   over the same text (medians of 51).
// ZUDEZAR_BENCH_FIND_FILES_ONLY=1 runs the project search over the corpus alone.
// Usage: zz-find-bench [FILES [MEGABYTES [FOLDER]]] (default 50,000 files, 1,000 MB, a temporary
// folder). The corpus is written once and left in FOLDER when one is given.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchSupport.h"
#include "Editor/EditorDocument.h"
#include "Workspace/Alerts.h"
#include "Platform/ChildProcess.h"
#include "Platform/Regex.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Tools/FindController.h"
#include "Tools/FindInFilesSupport.h"
#include "Tools/FindInFiles.h"
#include "Workspace/Workspace.h"

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class F>
double medianMs(F &&f, int runs = 5)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i)
        samples.push_back(seconds(f) * 1000.0);
    return median(samples);
}

const char *const sourceLines[] = {
    "    $total = compute($items[$i]) + 42;\n",
    "\tif (value !== null) { return value; }\n",
    "  <div class=\"row\">Texto de la fila</div>\n",
    "SELECT id, name FROM users WHERE id = 7;\n",
    "function render(props) { return props.children; }\n",
};

QString documentText(qsizetype units)
{
    QString text;
    text.reserve(units + 64);
    for (int i = 0; text.size() < units; ++i)
        text += QLatin1String(sourceLines[i % 5]);
    text.truncate(units);
    return text;
}

// Replace all over a small document (200,000 units, "return" on two lines of five: below what a
// worker takes, and what the find bar and «Buscar en archivos» replace on the main thread): the
// documents' way (FindInFilesSupport::replaceAll over the text in one piece, and in pieces, an
// edit every 2,000 units) beside the wrapper's string form over the same text. Medians of 51.
void smallReplace()
{
    const QString text = documentText(200000);
    TextSnapshot pieces(text);
    for (qsizetype at = text.size() - 1000; at > 0; at -= 2000)
        pieces = pieces.replaced(TextRange(at, 1), TextSnapshot(text.mid(at, 1)));
    const auto regex = Regex::compile(QStringLiteral("return"), true, Regex::Source::literal);
    RegexMatcher matcher(*regex);
    const QString templ = QStringLiteral("retorno");
    qint64 count = 0;
    auto status = RegexMatcher::Status::none;
    const double string = medianMs(
        [&] {
            matcher.reset(text);
            (void)matcher.replaceAll(templ, &count, &status);
        },
        51);
    const double whole = medianMs([&] { (void)FindInFilesSupport::replaceAll(TextSnapshot(text), matcher, templ, &count, &status); }, 51);
    const double inPieces = medianMs([&] { (void)FindInFilesSupport::replaceAll(pieces, matcher, templ, &count, &status); }, 51);
    std::printf("replace-small-ms %.3f\nreplace-small-pieces-ms %.3f\nreplace-small-string-ms %.3f\nreplace-small-matches %lld\n",
                whole, inPieces, string, qlonglong(count));
}

void liveSearch(const QString &folder)
{
    UserDefaults store(folder + QStringLiteral("/defaults.conf"));
    Preferences prefs(store);
    Workspace ws(store, prefs);
    auto doc = std::make_shared<EditorDocument>(documentText(5000000), DocOrigin::untitled(), Languages::plain(),
                                                std::nullopt, std::nullopt, [](std::function<void()>) {});
    // Many pieces: an edit every 2,000 units.
    TextStorage &storage = doc->storage();
    for (qint64 at = storage.length() - 1000; at > 0; at -= 2000)
        storage.replace(TextRange(at, 0), QStringLiteral("x"));
    ws.add(doc);
    ws.editorView(doc, ws.activePane());
    ws.setFindVisible(true);
    FindController find(ws, store);
    const QString flat = storage.string();

    const struct {
        const char *name;
        const char *query;
        bool word, regex;
    } cases[] = {
        {"absent", "zqxjv", false, false},
        {"common", "return", false, false},
        {"word", "id", true, false},
        {"regex", "\\$[a-z]+\\[", false, true},
    };
    for (const auto &c : cases) {
        find.setQuery(QString::fromLatin1(c.query));
        find.setWholeWord(c.word);
        find.setUseRegex(c.regex);
        find.liveWork().cancel();
        const double ours = medianMs([&] {
            find.liveUpdate();
            find.liveWork().fire();
        });
        const auto compiled = find.regex();
        const double floor = medianMs([&] {
            RegexMatcher matcher(*compiled);
            matcher.reset(flat);
            int n = 0;
            while (n < FindController::maxHighlights && matcher.findNext() == RegexMatcher::Status::found)
                ++n;
        });
        std::printf("live-search-ms %s %.2f\nicu-floor-ms %s %.2f\nlive/floor %s %.2f\n", c.name, ours, c.name,
                    floor, c.name, ours / std::max(floor, 0.01));
        std::fflush(stdout);
    }
}

// Files of source lines in nested folders; about 1 % hold the needle.
void writeCorpus(const QString &root, int files, qint64 megabytes)
{
    QRandomGenerator random(20261212);
    const qint64 average = megabytes * 1024 * 1024 / std::max(files, 1);
    for (int i = 0; i < files; ++i) {
        const QString folder = root + QStringLiteral("/d%1/e%2").arg(i % 97).arg(i % 13);
        QDir().mkpath(folder);
        QByteArray bytes;
        const qint64 size = average / 2 + random.bounded(average + 1);
        bytes.reserve(size + 64);
        // The middle file always holds it, so a corpus of a few large files has a match.
        const bool hit = random.bounded(100) == 0 || i == files / 2;
        const qint64 at = hit ? random.bounded(size + 1) : -1;
        bool placed = !hit;
        while (bytes.size() < size) {
            if (!placed && bytes.size() >= at) {
                bytes += "    needleInHaystack(42);\n";
                placed = true;
            }
            bytes += sourceLines[random.bounded(5)];
        }
        if (!placed)
            bytes += "    needleInHaystack(42);\n";
        QFile f(folder + QStringLiteral("/f%1.txt").arg(i));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
}

// Waits in an event loop, as the program does, until a search of `model` ends; its milliseconds,
// and in `returnedMs` how long run() held its caller.
// Runs `start` (a search, by default) and waits until the model stops running; `returnedMs`
// receives how long `start` held its caller.
double runSearch(FindInFiles &model, double *returnedMs = nullptr, const std::function<void()> &start = {})
{
    QEventLoop loop;
    QObject::connect(&model, &FindInFiles::runningChanged, &loop, [&] {
        if (!model.running())
            loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    if (start)
        start();
    else
        model.run();
    if (returnedMs)
        *returnedMs = double(clock.nsecsElapsed()) / 1e6;
    if (model.running())
        loop.exec();
    return double(clock.nsecsElapsed()) / 1e6;
}

void editedOpenDocument(const QString &folder)
{
    const QString project = folder + QStringLiteral("/edited");
    QDir().mkpath(project);
    const QString path = project + QStringLiteral("/big.txt");
    const QString text = documentText(64 << 20) + QStringLiteral("needleInHaystack(7);\n");
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toLatin1());
    }
    const double fileMb = double(text.size()) / (1024.0 * 1024.0);
    UserDefaults store(folder + QStringLiteral("/defaults-edited.conf"));
    Preferences prefs(store);
    Workspace ws(store, prefs);
    auto doc = std::make_shared<EditorDocument>(text, DocOrigin::local(path), Languages::plain(), std::nullopt, std::nullopt,
                                                [](std::function<void()>) {});
    doc->storage().replace(TextRange(0, 0), QStringLiteral("// edited\n"));
    ws.add(doc);
    ws.setProjectFolders({project});
    FindInFiles model(ws, prefs);
    model.setCaseSensitive(true);
    model.setExclude({});
    model.setQuery(QStringLiteral("needleInHaystack"));
    double ms = 0;
    const double growth = residentGrowthMb([&] { ms = runSearch(model); });
    const auto regex = Regex::compile(QStringLiteral("needleInHaystack"), true, Regex::Source::literal);
    // The text alone searched on this thread, where it lies and through a flat copy.
    const auto direct = [&](qint64 flatCopyLimit, const char *name) {
        double directMs = 0;
        const double directGrowth = residentGrowthMb([&] {
            directMs = seconds([&] {
                           RegexMatcher matcher(*regex);
                           FindInFiles::search(doc->storage().snapshot(), matcher, FindInFiles::maxMatchesPerFile, nullptr,
                                               flatCopyLimit);
                       })
                       * 1000.0;
        });
        std::printf("%s-ms %.1f\n%s-growth-x %.2f\n", name, directMs, name, directGrowth / fileMb);
    };
    printFigure("fif-open-edited-ms", ms);
    printFigure("fif-open-edited-growth-x", growth / fileMb);
    direct(0, "in-place");
    direct(std::numeric_limits<qint64>::max(), "flat-copy");
    std::printf("fif-open-edited-matches %lld\n", qlonglong(model.totalMatches()));
}

// A 30 MiB file that is not open, the needle in its middle: searched as it is decoded (a literal)
// and whole (an expression whose matches may hold a line feed, as every search read it before);
// then the open documents scope over a 64 MiB edited document: how long run() holds its caller
// and the whole search; then replacing in that document's pieces against a flat copy of them.
void largeFiles(const QString &folder)
{
    const QString project = folder + QStringLiteral("/large");
    QDir().mkpath(project);
    const QString body = documentText(15 << 20);
    const QString text = body + QStringLiteral("needleInHaystack(7);\n") + body;
    {
        QFile f(project + QStringLiteral("/large.txt"));
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toLatin1());
    }
    const double fileMb = double(text.size()) / (1024.0 * 1024.0);
    UserDefaults store(folder + QStringLiteral("/defaults-large.conf"));
    Preferences prefs(store);
    Workspace ws(store, prefs);
    ws.setProjectFolders({project});
    FindInFiles model(ws, prefs);
    model.setCaseSensitive(true);
    model.setExclude({});
    const auto step = [&](const QString &query, bool useRegex, const char *name) {
        model.setQuery(query);
        model.setUseRegex(useRegex);
        double ms = 0;
        const double growth = residentGrowthMb([&] { ms = runSearch(model); });
        std::printf("%s-ms %.1f\n%s-growth-x %.2f\n%s-matches %lld\n", name, ms, name, growth / fileMb, name,
                    qlonglong(model.totalMatches()));
    };
    step(QStringLiteral("needleInHaystack"), false, "fif-large-streamed");
    step(QStringLiteral("needleInHaystack\\(7\\);\\s"), true, "fif-large-whole");

    const QString editedText = documentText(64 << 20) + QStringLiteral("needleInHaystack(7);\n");
    const double editedMb = double(editedText.size()) / (1024.0 * 1024.0);
    auto doc = std::make_shared<EditorDocument>(editedText, DocOrigin::local(project + QStringLiteral("/edited.txt")),
                                                Languages::plain(), std::nullopt, std::nullopt, [](std::function<void()>) {});
    doc->storage().replace(TextRange(0, 0), QStringLiteral("// edited\n"));
    ws.add(doc);
    model.setScope(SearchScope::openDocuments);
    model.setQuery(QStringLiteral("needleInHaystack"));
    model.setUseRegex(false);
    double returned = 0;
    const double total = runSearch(model, &returned);
    std::printf("fif-open-docs-run-returns-ms %.1f\nfif-open-docs-ms %.1f\nfif-open-docs-matches %lld\n", returned, total,
                qlonglong(model.totalMatches()));

    const auto regex = Regex::compile(QStringLiteral("needleInHaystack"), true, Regex::Source::literal);
    const auto replaced = [&](qint64 flatCopyLimit, const char *name) {
        double ms = 0;
        const double growth = residentGrowthMb([&] {
            ms = seconds([&] {
                     RegexMatcher matcher(*regex);
                     qint64 count = 0;
                     auto status = RegexMatcher::Status::none;
                     FindInFilesSupport::replaceAll(doc->storage().snapshot(), matcher, QStringLiteral("needle"), &count,
                                                    &status, flatCopyLimit);
                 })
                 * 1000.0;
        });
        std::printf("%s-ms %.1f\n%s-growth-x %.2f\n", name, ms, name, growth / editedMb);
    };
    replaced(FindInFiles::flatCopyLimit, "replace-in-place");
    replaced(std::numeric_limits<qint64>::max(), "replace-flat-copy");

    // «Reemplazar todo» over the same listed document, confirmed at once: how long it holds the
    // main thread, and until the document has its new text.
    runSearch(model);
    model.setReplacement(QStringLiteral("needle"));
    Alerts::setResponder([](const Alerts::Request &) { return Alerts::Response{0, {}}; });
    double replaceReturned = 0;
    double replaceMs = 0;
    const double replaceGrowth = residentGrowthMb([&] {
        replaceMs = runSearch(model, &replaceReturned, [&] { model.replaceAll(); });
    });
    std::printf("replace-open-docs-returns-ms %.1f\nreplace-open-docs-ms %.1f\nreplace-open-docs-growth-x %.2f\n",
                replaceReturned, replaceMs, replaceGrowth / editedMb);

    // The same over the 30 MiB file that is not open: read, replaced and written on disk.
    model.setScope(SearchScope::project);
    model.setQuery(QStringLiteral("needleInHaystack"));
    runSearch(model);
    double diskMs = 0;
    const double diskGrowth = residentGrowthMb([&] { diskMs = runSearch(model, nullptr, [&] { model.replaceAll(); }); });
    Alerts::setResponder(nullptr);
    QFile written(project + QStringLiteral("/large.txt"));
    const bool landed = written.open(QIODevice::ReadOnly) && written.readAll().contains("needle(7);");
    std::printf("replace-on-disk-ms %.1f\nreplace-on-disk-growth-x %.2f\nreplace-on-disk-written %s\n", diskMs,
                diskGrowth / fileMb, landed ? "yes" : "no");
}

QSet<QString> lines(const QByteArray &out)
{
    QSet<QString> set;
    for (const QByteArray &line : out.split('\n'))
        if (!line.isEmpty())
            set.insert(QFile::decodeName(line));
    return set;
}

void findInFiles(const QString &root, const QString &folder)
{
    UserDefaults store(folder + QStringLiteral("/defaults-fif.conf"));
    Preferences prefs(store);
    Workspace ws(store, prefs);
    ws.setProjectFolders({root});
    FindInFiles model(ws, prefs);
    model.setCaseSensitive(true);
    model.setExclude({});
    model.setQuery(QStringLiteral("needleInHaystack"));
    double firstBatch = -1;
    QElapsedTimer clock;
    QObject::connect(&model, &FindInFiles::resultsAppended, [&] {
        if (firstBatch < 0)
            firstBatch = double(clock.nsecsElapsed()) / 1e6;
    });
    // Waits in an event loop, as the program does: a loop polling for events would take a
    // processor from the search.
    QEventLoop loop;
    QObject::connect(&model, &FindInFiles::runningChanged, &loop, [&] {
        if (!model.running())
            loop.quit();
    });
    auto once = [&] {
        firstBatch = -1;
        clock.start();
        model.run();
        if (model.running())
            loop.exec();
        return double(clock.nsecsElapsed()) / 1e6;
    };
    // Ours, rg and grep take turns, so that a machine that slows or speeds up midway (a
    // neighbour on the host, the page cache) weighs on each alike.
    auto child = [&](const QString &program, const QStringList &arguments) {
        return seconds([&] { ChildProcess::run(ChildSpec{program, arguments, std::nullopt, {}}, {}); }) * 1000.0;
    };
    const QStringList rgArguments = {QStringLiteral("-F"), QStringLiteral("-n"), QStringLiteral("--no-ignore"), model.query(), root};
    const QStringList rgOneArguments = QStringList{QStringLiteral("-j1")} + rgArguments;
    const QStringList grepArguments = {QStringLiteral("-rnIF"), model.query(), root};
    once(); // warm
    std::vector<double> times, firsts, oneReader, rgTimes, rgThreadTimes, grepTimes;
    for (int i = 0; i < 5; ++i) {
        times.push_back(once());
        firsts.push_back(firstBatch);
        // The same with one reader thread, beside the single-threaded rg and grep.
        model.setReaders(1);
        oneReader.push_back(once());
        model.setReaders(0);
        rgTimes.push_back(child(QStringLiteral("rg"), rgOneArguments));
        rgThreadTimes.push_back(child(QStringLiteral("rg"), rgArguments));
        grepTimes.push_back(child(QStringLiteral("grep"), grepArguments));
    }
    const double fif = median(times);
    const double fifOne = median(oneReader);
    QSet<QString> ours;
    for (const FileMatches &file : model.results())
        if (file.url)
            ours.insert(*file.url);
    const double rg = median(rgTimes);
    const double rgThreads = median(rgThreadTimes);
    const double grep = median(grepTimes);
    // Each turn's ratio, their median: steadier than the ratio of medians where the machine
    // changes pace from one turn to the next.
    const auto pairedRatio = [](const std::vector<double> &ours, const std::vector<double> &peer) {
        std::vector<double> ratios;
        for (size_t i = 0; i < ours.size(); ++i)
            ratios.push_back(ours[i] / peer[i]);
        return median(ratios);
    };
    const ChildResult listed = ChildProcess::run(
        ChildSpec{QStringLiteral("grep"), {QStringLiteral("-rlIF"), model.query(), root}, std::nullopt, {}}, {});

    printFigure("fif-ms", fif);
    printFigure("fif-first-batch-ms", median(firsts));
    printFigure("rg-ms", rg);
    printFigure("rg-threads-ms", rgThreads);
    printFigure("grep-ms", grep);
    printFigure("fif/rg", pairedRatio(times, rgTimes));
    printFigure("fif/rg-threads", pairedRatio(times, rgThreadTimes));
    printFigure("fif/grep", pairedRatio(times, grepTimes));
    printFigure("fif-one-reader-ms", fifOne);
    printFigure("fif-one-reader/rg", pairedRatio(oneReader, rgTimes));
    printFigure("fif-one-reader/grep", pairedRatio(oneReader, grepTimes));
    std::printf("files-agree %s (%lld files)\n", ours == lines(listed.out) ? "yes" : "no", qlonglong(ours.size()));
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int files = argc > 1 ? std::max(1, atoi(argv[1])) : 50000;
    const qint64 megabytes = argc > 2 ? std::max(1, atoi(argv[2])) : 1000;
    QTemporaryDir temporary;
    const QString folder = argc > 3 ? QString::fromLocal8Bit(argv[3]) : temporary.path();
    if (qEnvironmentVariableIntValue("ZUDEZAR_BENCH_FIND_EDITED_ONLY")) {
        editedOpenDocument(temporary.path());
        return 0;
    }
    if (qEnvironmentVariableIntValue("ZUDEZAR_BENCH_FIND_LARGE_ONLY")) {
        smallReplace();
        largeFiles(temporary.path());
        return 0;
    }
    if (!qEnvironmentVariableIntValue("ZUDEZAR_BENCH_FIND_FILES_ONLY")) {
        editedOpenDocument(temporary.path());
        smallReplace();
        largeFiles(temporary.path());
        liveSearch(temporary.path());
    }
    const QString root = folder + QStringLiteral("/corpus-%1-%2").arg(files).arg(megabytes);
    if (!QFileInfo::exists(root + QStringLiteral("/d0")))
        writeCorpus(root, files, megabytes);
    findInFiles(root, temporary.path());
    return 0;
}
