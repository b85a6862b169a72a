// The rows of a comparison beside GNU diff on the same pair of texts, in the same run. Times are
// CPU time (this thread's for the rows, the child's for diff), so a machine busy with other
// work does not distort the ratio.
//  - two 200,000-line source-like texts with 1 % and with 10 % of their lines inserted, removed
//    or changed at scattered places: LineDiff::rows in-process (median of 3) against `diff A B`
//    run as a process (median of 3); ratio = ours ÷ GNU diff, lower is better;
//  - two wholly different 30,000-line texts: time, peak memory, and whether the rows went coarse;
//  - two texts of 200 MB each in memory (100 M UTF-16 units; 1 % of the lines edited, and 10 %)
//    compared through the window (model, rows, view shown offscreen; from the computation's
//    start, once the window has painted its empty state, until the rows are painted into it,
//    the scroll range reaches the last row, and ten jumps to the next change have scrolled):
//    the main thread's longest stall (the longest gap between the ticks of a 1 ms timer; also
//    apart while the rows are computed, when the main thread has nothing to do and a gap is the
//    machine's, and from the rows' arrival on), the
//    times to the rows, the painted rows and the last row reachable, and
//    the growth of the resident peak from before the texts existed, divided by the two texts'
//    bytes (so the texts themselves count 1); then "Ignorar espacios" turned on and the window
//    closed: the main thread's longest stall from the new rows' arrival (as the old ones go) and
//    from the closing, each through 300 ms after. The floor: GNU diff over the same texts as
//    UTF-8 files, its time and its peak divided by the files' bytes; ratios are ours ÷ diff's
//    (lower is better), the time one on CPU time (all our threads against the child's).
// Arguments name the parts to run ("worst", "1", "10", "window", "window-worse"); none runs all.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <random>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "BenchSupport.h"
#include "Platform/ChildProcess.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Tools/CompareModel.h"
#include "Tools/LineDiff.h"
#include "Views/Compare/CompareView.h"
#include "Views/Compare/DiffRowView.h"

namespace {

long peakKB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// The median of `runs` measurements of `work` by `clock` (milliseconds).
double medianMs(int runs, double (*clock)(), const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = clock();
        work();
        times.push_back(clock() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QString sourceLine(std::mt19937 &random)
{
    static const char *const shapes[] = {
        "    int %1 = compute(%2, options.limit);",
        "    if (%1 > %2) {",
        "        total += %1 * %2;",
        "    }",
        "    // %1: keeps the %2 items in order",
        "    return %1.value(%2);",
        "",
        "void Widget%1::update(int %2)",
        "{",
        "}",
    };
    QString line = QLatin1String(shapes[random() % std::size(shapes)]);
    line.replace(QLatin1String("%1"), QStringLiteral("name") + QString::number(random() % 5000));
    line.replace(QLatin1String("%2"), QString::number(random() % 1000));
    return line;
}

// A text and a copy of it with `percent` of the lines inserted, removed or changed.
std::pair<QString, QString> pair(int lines, int percent, unsigned seed)
{
    std::mt19937 random(seed);
    QStringList a, b;
    for (int i = 0; i < lines; ++i)
        a << sourceLine(random);
    for (const QString &line : a) {
        if (int(random() % 100) >= percent) {
            b << line;
            continue;
        }
        switch (random() % 3) {
        case 0: // inserted before
            b << sourceLine(random) << line;
            break;
        case 1: // removed
            break;
        default: // changed
            b << line + QStringLiteral(" // edited");
        }
    }
    return {a.join(u'\n'), b.join(u'\n')};
}

QString write(const QTemporaryDir &dir, const QString &name, const QString &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return path;
}

void compareWithGnuDiff(const QTemporaryDir &dir, int percent, unsigned seed)
{
    const auto [left, right] = pair(200'000, percent, seed);
    const QString a = write(dir, QStringLiteral("a%1").arg(percent), left);
    const QString b = write(dir, QStringLiteral("b%1").arg(percent), right);
    bool coarse = false;
    size_t rowCount = 0;
    const double ours = medianMs(3, threadCpuMs, [&] {
        const LineDiff::Rows rows = LineDiff::rows(left, right, false);
        coarse = rows.coarse;
        rowCount = size_t(rows.size());
    });
    int status = 0;
    const double gnu = medianMs(3, childrenCpuMs, [&] {
        status = ChildProcess::run({QStringLiteral("diff"), {a, b}, std::nullopt, {}}, {}).status;
    });
    if (status != 1)
        std::fprintf(stderr, "diff exited with %d\n", status);
    const QByteArray tag = QByteArray::number(percent) + "pct";
    printFigure(("rows-" + tag + "-ms").constData(), ours);
    printFigure(("gnu-diff-" + tag + "-ms").constData(), gnu);
    printFigure(("ratio-" + tag).constData(), ours / gnu);
    std::printf("rows-%s-count %zu coarse %s\n", tag.constData(), rowCount, coarse ? "yes" : "no");
}

// Two texts of `units` UTF-16 units each, the second with `percent` % of the first's lines
// inserted before, removed or changed; written straight into their strings, so nothing else stays.
std::pair<QString, QString> largePair(qsizetype units, int percent)
{
    std::mt19937 random(7);
    QString a, b;
    a.reserve(units + 200);
    b.reserve(units + units * percent / 50 + 200);
    while (a.size() < units) {
        const QString line = sourceLine(random) + u'\n';
        a += line;
        if (int(random() % 100) >= percent) {
            b += line;
            continue;
        }
        switch (random() % 3) {
        case 0: b += sourceLine(random) + u'\n' + line; break;
        case 1: break;
        default: b += line.chopped(1) + QStringLiteral(" // edited\n");
        }
    }
    return {a, b};
}

struct ChildUsage {
    double cpuMs = 0;
    double wallMs = 0;
    double peakMb = 0;
};

// `diff A B` with its output thrown away, and what that one child used.
ChildUsage gnuDiff(const QString &a, const QString &b)
{
    const QByteArray left = QFile::encodeName(a), right = QFile::encodeName(b);
    char *const argv[] = {const_cast<char *>("diff"), const_cast<char *>(left.constData()),
                          const_cast<char *>(right.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    ChildUsage usage;
    if (posix_spawnp(&pid, "diff", &actions, nullptr, argv, environ) == 0) {
        int status = 0;
        rusage used{};
        wait4(pid, &status, 0, &used);
        usage.wallMs = double(clock.nsecsElapsed()) / 1e6;
        usage.cpuMs = double(used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1e3
                      + double(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e3;
        usage.peakMb = double(used.ru_maxrss) / 1024.0;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 1)
            std::fprintf(stderr, "diff ended with status %d\n", status);
    }
    posix_spawn_file_actions_destroy(&actions);
    return usage;
}

double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

void compareInTheWindow(UserDefaults &store, const QTemporaryDir &dir, int percent)
{
    const QByteArray tag = "window-200MB-" + QByteArray::number(percent) + "pct-";
    const auto figure = [&](const char *name, double value) { printFigure((tag + name).constData(), value); };
    const double before = residentMb();
    auto [left, right] = largePair(qsizetype(100) << 20, percent);
    const double textsMb = double(left.size() + right.size()) * 2 / (1024.0 * 1024.0);
    // The floor: GNU diff over the same texts as UTF-8 files.
    const QString a = write(dir, QStringLiteral("large-a"), left), b = write(dir, QStringLiteral("large-b"), right);
    const double filesMb = double(QFileInfo(a).size() + QFileInfo(b).size()) / (1024.0 * 1024.0);
    const ChildUsage gnu = gnuDiff(a, b);
    QFile::remove(a);
    QFile::remove(b);
    Preferences prefs(store);
    resetResidentPeak();

    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    // Gaps ending before the rows arrived, and after; later, after the whitespace option's rows
    // arrived and after the window closed.
    qint64 longestComputing = 0, longestArrived = 0, longestToggled = 0, longestClosed = 0, ignored = 0;
    qint64 *beforeArrival = &longestComputing, *afterArrival = &longestArrived;
    bool arrived = false;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (afterArrival == &longestArrived)
            longest = std::max(longest, now - last);
        qint64 &phase = arrived ? *afterArrival : *beforeArrival;
        phase = std::max(phase, now - last);
        last = now;
    });
    auto *model = new CompareModel(left, QStringLiteral("a"), TextSnapshot(right), QStringLiteral("b"));
    left.clear();
    right.clear();
    auto view = std::make_unique<CompareView>(model, prefs);
    view->resize(1100, 700);
    view->show();
    // The window's own first paint (a new surface) comes before the comparison does.
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    clock.restart();
    tick.start();
    const double cpuStart = processCpuMs();
    last = clock.nsecsElapsed();
    model->recompute();
    QObject::connect(model, &CompareModel::rowsChanged, &loop, [&] {
        arrived = true;
        loop.quit();
    });
    loop.exec();
    const double rowsMs = double(clock.nsecsElapsed()) / 1e6;
    const double cpuMs = processCpuMs() - cpuStart;
    // The rows on screen, painted into the window as an update paints them; then every row
    // reachable (the scroll range reaches the last one), and a moment more for whatever the
    // arrival left to do.
    view->repaint();
    const double shownMs = double(clock.nsecsElapsed()) / 1e6;
    DiffList &list = view->list();
    const qint64 all = qint64(list.rowCount()) * list.rowView().rowHeight() - list.viewport()->height();
    while (list.verticalScrollBar()->maximum() < all - list.rowView().rowHeight())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    const double laidOutMs = double(clock.nsecsElapsed()) / 1e6;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    // Scrolling: each jump is animated over 150 ms and paints the rows it passes.
    for (int jump = 0; jump < 10; ++jump) {
        model->next(true);
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double peak = residentPeakMb() - before;
    const int rowCount = list.rowCount();
    const bool coarse = model->isCoarse();
    // "Ignorar espacios" turned on: the new rows take the old ones' place, and those go.
    arrived = false;
    beforeArrival = &ignored;
    afterArrival = &longestToggled;
    view->whitespaceBox().setChecked(true);
    loop.exec();
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    // Closing: the window, its model, the texts and the rows go.
    afterArrival = &longestClosed;
    view.reset();
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    tick.stop();
    std::printf("%srows %d coarse %s\n", tag.constData(), rowCount, coarse ? "yes" : "no");
    figure("texts-mb", textsMb);
    figure("rows-ms", rowsMs);
    figure("rows-cpu-ms", cpuMs);
    figure("shown-ms", shownMs);
    figure("laid-out-ms", laidOutMs);
    figure("longest-stall-ms", double(longest) / 1e6);
    figure("longest-stall-computing-ms", double(longestComputing) / 1e6);
    figure("longest-stall-arrived-ms", double(longestArrived) / 1e6);
    figure("peak-mb", peak);
    figure("peak-per-text-byte", peak / textsMb);
    figure("gnu-diff-ms", gnu.wallMs);
    figure("gnu-diff-cpu-ms", gnu.cpuMs);
    figure("gnu-diff-peak-per-file-byte", gnu.peakMb / filesMb);
    figure("cpu-ratio", cpuMs / gnu.cpuMs);
    figure("peak-ratio", (peak / textsMb) / (gnu.peakMb / filesMb));
    figure("toggled-longest-stall-ms", double(longestToggled) / 1e6);
    figure("closed-longest-stall-ms", double(longestClosed) / 1e6);
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList parts = app.arguments().mid(1);
    if (parts.isEmpty())
        parts = {QStringLiteral("worst"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("window"),
                 QStringLiteral("window-worse")};
    if (parts.contains(QStringLiteral("worst"))) {
        // First, while the process is small, so the peak belongs to this comparison.
        QStringList a, b;
        for (int i = 0; i < 30'000; ++i) {
            a << QStringLiteral("left line %1").arg(i);
            b << QStringLiteral("right line %1").arg(i);
        }
        const QString left = a.join(u'\n'), right = b.join(u'\n');
        const long before = peakKB();
        bool coarse = false;
        const double start = threadCpuMs();
        coarse = LineDiff::rows(left, right, false).coarse;
        const double ms = threadCpuMs() - start;
        printFigure("worst-30k-ms", ms);
        printFigure("worst-30k-peak-mb", double(peakKB() - before) / 1024.0);
        std::printf("worst-30k-coarse %s\n", coarse ? "yes" : "no");
    }
    QTemporaryDir dir;
    if (parts.contains(QStringLiteral("1")))
        compareWithGnuDiff(dir, 1, 1);
    if (parts.contains(QStringLiteral("10")))
        compareWithGnuDiff(dir, 10, 10);
    UserDefaults store(dir.filePath(QStringLiteral("defaults.conf")));
    if (parts.contains(QStringLiteral("window")))
        compareInTheWindow(store, dir, 1);
    if (parts.contains(QStringLiteral("window-worse")))
        compareInTheWindow(store, dir, 10);
    return 0;
}
