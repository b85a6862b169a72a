// Project tree speed, beside find(1) over the same files in the same run:
//  - quick open's file list (allFiles, limit 50,000) over a tree of 200,000 files;
//  - listing one folder of 10,000 entries into the tree (sorted in natural order).
// Usage: zz-explorer-bench [scratch folder]   (default: the system's temporary folder)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Workspace/FileExplorer.h"

namespace {

// Builds a throwaway tree of empty files with raw system calls, then times the explorer and a find
// child process over it and prints both, with their ratio. Each figure goes through best(), which
// keeps the fastest run of a callback; the callbacks leave their counts in locals of main for the
// printout. Every measured part is preceded by an untimed pass, so the disk cache is filled before
// the clock starts. The host defined here supplies the explorer with its root folders and answers
// the document calls with nothing.
class Folders : public FileExplorerHost
{
public:
    QStringList folders;
    QStringList projectFolders() const override { return folders; }
    void openDocument(const QString &) override {}
    QStringList localDocumentPaths() const override { return {}; }
    void relocateDocument(const QString &, const QString &) override {}
};

// Creates an empty file, or leaves an existing one's content alone, since O_TRUNC is not given.
// The parent folder must already exist.
bool touch(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The best of `runs` timings, in milliseconds.
double best(int runs, const std::function<void()> &work)
{
    // Larger than any real timing, so the first run always replaces it; with zero runs it would be
    // returned as it is.
    double out = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        out = std::min(out, double(t.nsecsElapsed()) / 1e6);
    }
    return out;
}

// find with an argument vector; returns the number of lines it printed.
qint64 runFind(const QStringList &arguments)
{
    QProcess find;
    find.start(QStringLiteral("find"), arguments);
    qint64 lines = 0;
    if (!find.waitForStarted())
        return -1;
    // Output may still be buffered when the process ends, so the loop goes on until it has stopped
    // and nothing is left to read. Waiting here also moves the process state along, as no event
    // loop runs.
    while (find.state() != QProcess::NotRunning || find.bytesAvailable() > 0) {
        find.waitForReadyRead(1000);
        lines += find.readAll().count('\n');
    }
    return lines;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString scratch = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    // Qt replaces the X's with a unique suffix, and the folder is deleted with everything in it
    // when main returns, early returns included.
    QTemporaryDir dir(scratch + "/zz-explorer-bench-XXXXXX");
    if (!dir.isValid()) {
        fprintf(stderr, "cannot make a scratch folder in %s\n", qPrintable(scratch));
        return 1;
    }
    const QByteArray root = QFile::encodeName(dir.path());

    // 200 folders x 10 subfolders x 100 files = 200,000 files, plus one flat folder of 10,000.
    const QByteArray tree = root + "/tree";
    ::mkdir(tree.constData(), 0755);
    for (int a = 0; a < 200; ++a) {
        const QByteArray da = tree + "/dir" + QByteArray::number(a);
        ::mkdir(da.constData(), 0755);
        for (int b = 0; b < 10; ++b) {
            const QByteArray db = da + "/sub" + QByteArray::number(b);
            ::mkdir(db.constData(), 0755);
            for (int c = 0; c < 100; ++c) {
                if (!touch(db + "/file" + QByteArray::number(c) + ".js")) {
                    fprintf(stderr, "cannot create the tree\n");
                    return 1;
                }
            }
        }
    }
    const QByteArray flat = root + "/flat";
    ::mkdir(flat.constData(), 0755);
    // 7919 shares no factor with 10,000, so every number from 0 to 9999 comes up once and no name
    // repeats: i = 1 gives item7919, i = 2 item5838, i = 3 Item3757.
    for (int i = 0; i < 10000; ++i) {
        // Mixed case and numbers, so the natural order has work to do.
        const QByteArray name = (i % 3 == 0 ? "Item" : "item") + QByteArray::number(i * 7919 % 10000) + ".txt";
        touch(flat + "/" + name);
    }

    const QString treePath = QFile::decodeName(tree);
    const QString flatPath = QFile::decodeName(flat);
    const int runs = 5;
    printf("explorer benchmark (best of %d runs, warm cache)\n\n", runs);

    // Quick open's list.
    qsizetype listed = 0, all = 0;
    qint64 found = 0;
    FileExplorer::allFiles({treePath}, 50000); // warm up
    runFind({treePath, "-type", "f"});
    const double limited = best(runs, [&] { listed = FileExplorer::allFiles({treePath}, 50000).size(); });
    // 1 << 30 is far above the 200,000 files, so the limit never cuts the list.
    const double unlimited = best(runs, [&] { all = FileExplorer::allFiles({treePath}, 1 << 30).size(); });
    const double findAll = best(runs, [&] { found = runFind({treePath, "-type", "f"}); });
    printf("allFiles, limit 50,000 (%lld files)        %9.2f ms   %.2f x find over the whole tree\n",
           (long long)listed, limited, limited / findAll);
    printf("allFiles, no limit (%lld files)          %9.2f ms   %.2f x find\n", (long long)all, unlimited, unlimited / findAll);
    printf("find -type f (%lld files)                %9.2f ms   floor\n\n", (long long)found, findAll);

    // One folder of 10,000 entries into the tree.
    QTemporaryDir storeDir;
    UserDefaults defaults(storeDir.filePath("defaults.conf"));
    Preferences preferences(defaults);
    Folders host;
    host.folders = {flatPath};
    qsizetype rows = 0;
    runFind({flatPath, "-maxdepth", "1"});
    // A new explorer per run makes each listing start from no nodes; its construction and
    // destruction are timed too.
    const double firstListing = best(runs, [&] {
        FileExplorer explorer(defaults, preferences, false);
        explorer.setHost(&host);
        explorer.reloadRoots();
        rows = qsizetype(explorer.rows().size());
    });
    // Loaded once outside the timing, so the runs below measure only refresh() on a folder already
    // listed.
    FileExplorer kept(defaults, preferences, false);
    kept.setHost(&host);
    kept.reloadRoots();
    const double relisting = best(runs, [&] { kept.refresh(flatPath); });
    qint64 flatFound = 0;
    // find prints the starting folder as well, so it counts 10,001 lines for 10,000 files.
    const double findFlat = best(runs, [&] { flatFound = runFind({flatPath, "-maxdepth", "1"}); });
    printf("list a folder of 10,000 (%lld rows)         %9.2f ms   %.2f x find\n", (long long)rows, firstListing, firstListing / findFlat);
    printf("list it again, nodes kept                %9.2f ms   %.2f x find\n", relisting, relisting / findFlat);
    printf("find -maxdepth 1 (%lld lines)             %9.2f ms   floor\n", (long long)flatFound, findFlat);
    return 0;
}
