// Quick open's ranking beside fzf in the same run: 50,000 relative paths from a fixed seed
// (deep folders, a few hundred names with accents, Ñ, Greek and CJK), folded once, then queries
// typed one key at a time with the whole files list computed per keystroke, and
// `fzf --filter QUERY` over the same list as a whole process per query.
// Usage: zz-palette-bench [scratch folder]   (default: the system's temporary folder)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "BenchSupport.h"
#include "Platform/ChildProcess.h"
#include "Tools/PaletteItems.h"

namespace {

QStringList makePaths(int count)
{
    std::mt19937 random(25);
    const QStringList words = {"src", "main", "view", "model", "util", "core", "app", "test", "lib", "net",
                               "io", "ui", "widget", "render", "parse", "store", "cache", "config", "build",
                               "docs", "image", "text", "layout", "window", "panel", "list", "item", "file"};
    const QStringList accented = {QStringLiteral("café"), QStringLiteral("Año"), QStringLiteral("canción"),
                                  QStringLiteral("naïve"), QStringLiteral("Ελληνικά"), QStringLiteral("日本語"),
                                  QStringLiteral("über"), QStringLiteral("São")};
    const QStringList extensions = {".cpp", ".h", ".js", ".ts", ".md", ".json", ".css", ".html", ".py", ".txt"};
    const auto pick = [&](const QStringList &list) { return list[int(random() % unsigned(list.size()))]; };
    QStringList paths;
    paths.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString path;
        const int depth = 1 + int(random() % 8);
        for (int d = 0; d < depth; ++d)
            path += pick(words) + QString::number(random() % 20) + QLatin1Char('/');
        // About 300 names with accents or other scripts.
        const QString stem = random() % 166 == 0 ? pick(accented) : pick(words) + pick(words);
        path += stem + QString::number(i % 97) + pick(extensions);
        paths << path;
    }
    return paths;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/zz-palette-XXXXXX")
                                   : QDir::tempPath() + QStringLiteral("/zz-palette-XXXXXX"));
    const QString root = QStringLiteral("/project");
    const QStringList relative = makePaths(50000);
    QStringList absolute;
    absolute.reserve(relative.size());
    for (const QString &r : relative)
        absolute << root + QLatin1Char('/') + r;
    QByteArray listing = relative.join(QLatin1Char('\n')).toUtf8() + '\n';
    {
        QFile file(scratch.filePath(QStringLiteral("paths.txt")));
        if (!file.open(QIODevice::WriteOnly) || file.write(listing) != listing.size()) {
            std::fprintf(stderr, "cannot write the path list\n");
            return 1;
        }
    }

    PaletteFiles files;
    const double prepareMs = bestMs([&] { files = PaletteFiles({root}, absolute); });
    printFigure("prepare-ms", prepareMs);

    PaletteSource source;
    source.projectFolders = {root};
    source.fileIcon = [](const QString &) { return QString(); };
    const QStringList typed = {"mainview", "cafe", "srcvw"};
    std::vector<double> keystrokes;
    size_t rows = 0;
    for (const QString &word : typed) {
        for (qsizetype n = 1; n <= word.size(); ++n) {
            const QString query = word.left(n);
            keystrokes.push_back(bestMs([&] { rows += PaletteItems::items(PaletteMode::files, query, files, source).size(); }));
        }
    }
    const double keystrokeMedian = median(keystrokes);
    printFigure("keystroke-median-ms", keystrokeMedian);
    printFigure("keystroke-worst-ms", *std::max_element(keystrokes.begin(), keystrokes.end()));

    std::vector<double> fzf;
    for (const QString &word : typed) {
        for (qsizetype n = 1; n <= word.size(); ++n) {
            const QString query = word.left(n);
            bool ok = true;
            fzf.push_back(bestMs([&] {
                const ChildResult r = ChildProcess::run({QStringLiteral("fzf"), {QStringLiteral("--filter"), query}, std::nullopt, {}},
                                                        listing);
                // fzf answers 1 when nothing matched.
                ok = ok && (r.status == 0 || r.status == 1);
            }));
            if (!ok) {
                std::fprintf(stderr, "fzf did not run (install the Debian package fzf)\n");
                return 1;
            }
        }
    }
    const double fzfMedian = median(fzf);
    printFigure("fzf-filter-median-ms", fzfMedian);
    printFigure("palette/fzf", keystrokeMedian / fzfMedian);
    std::fprintf(stderr, "(%zu rows listed over %zu keystrokes)\n", rows, keystrokes.size());
    return 0;
}
