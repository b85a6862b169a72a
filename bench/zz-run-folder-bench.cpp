// zz-run-folder-bench [FILES [MEGABYTES]]: the removal of a C or C++ run's build folder
// (ToolCommands::RunFolders) when its terminal session ends, which comes on the main thread.
// A folder as a run can leave it is made in the temporary folder ($TMPDIR, else /tmp): the built
// program of MEGABYTES (default 60) and FILES small files the program wrote beside itself
// (default 20,000, a thousand a subfolder), synced to the disk. Three ways of removing the same
// tree, alternating, three rounds:
//   - QDir::removeRecursively on the calling thread: what the session's end held the window for
//     while the removal was made there;
//   - RunFolders::remove: its time on the calling thread, and the time until the folder is gone
//     (FileWrites::waitForWrites);
//   - `rm -rf`, the floor.
// Prints each round's milliseconds and the medians.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

#include "App/ToolCommands.h"
#include "BenchSupport.h"
#include "Platform/FileWrites.h"
#include "Platform/WorkersAtExit.h"

namespace {

void fill(const QString &folder, int files, int megabytes)
{
    writeBytes(folder + QStringLiteral("/zudezar-run"), QByteArray(qsizetype(megabytes) << 20, '\x7f'));
    const QByteArray line("output of the run\n");
    for (int i = 0; i < files; ++i) {
        const QString sub = folder + QStringLiteral("/out-") + QString::number(i / 1000);
        if (i % 1000 == 0)
            QDir().mkpath(sub);
        writeBytes(sub + QStringLiteral("/f") + QString::number(i), line);
    }
    ::sync();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? std::max(0, atoi(argv[1])) : 20000;
    const int megabytes = argc > 2 ? std::max(0, atoi(argv[2])) : 60;
    std::printf("run folder: %d files + a program of %d MB\n", files, megabytes);
    std::vector<double> qdir, call, gone, rm;
    for (int round = 0; round < 3; ++round) {
        const auto made = [&] {
            const std::optional<QString> folder = ToolCommands::RunFolders::make();
            if (!folder) {
                std::fprintf(stderr, "no run folder could be made\n");
                std::exit(1);
            }
            fill(*folder, files, megabytes);
            return *folder;
        };
        QString folder = made();
        qdir.push_back(1000 * seconds([&] { QDir(folder).removeRecursively(); }));
        ToolCommands::RunFolders::remove(folder); // forgets it; nothing is left to remove

        folder = made();
        double total = 0;
        call.push_back(1000 * seconds([&] { ToolCommands::RunFolders::remove(folder); }));
        total = call.back() + 1000 * seconds([] { FileWrites::waitForWrites(); });
        gone.push_back(total);
        if (QDir(folder).exists())
            std::fprintf(stderr, "the folder was not removed\n");

        folder = made();
        rm.push_back(1000 * seconds([&] { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), folder}); }));
        ToolCommands::RunFolders::remove(folder);
        FileWrites::waitForWrites();
        std::printf("round %d: removeRecursively here %.1f ms; RunFolders::remove here %.3f ms, gone after %.1f ms; rm -rf %.1f ms\n",
                    round + 1, qdir.back(), call.back(), gone.back(), rm.back());
    }
    std::printf("median: removeRecursively here %.1f ms; RunFolders::remove here %.3f ms, gone after %.1f ms (%.2fx rm -rf); rm -rf %.1f ms\n",
                median(qdir), median(call), median(gone), median(gone) / std::max(median(rm), 1e-9), median(rm));
    WorkersAtExit::settle();
    return 0;
}
