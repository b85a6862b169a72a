// The rows of a comparison beside GNU diff on the same pair of texts, in the same run. Times are
// CPU time (this thread's for the rows, the child's for diff), so a machine busy with other
// work does not distort the ratio.
//  - two 200,000-line source-like texts with 1 % and with 10 % of their lines inserted, removed
//    or changed at scattered places: LineDiff::rows in-process (median of 3) against `diff A B`
//    run as a process (median of 3); ratio = ours ÷ GNU diff, lower is better;
//  - two wholly different 30,000-line texts: time, peak memory, and whether the rows went coarse.
// Arguments name the parts to run ("worst", "1", "10"); none runs all three.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <sys/resource.h>

#include "BenchSupport.h"
#include "Platform/ChildProcess.h"
#include "Tools/LineDiff.h"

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
        rowCount = rows.rows.size();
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

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList parts = app.arguments().mid(1);
    if (parts.isEmpty())
        parts = {QStringLiteral("worst"), QStringLiteral("1"), QStringLiteral("10")};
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
    return 0;
}
