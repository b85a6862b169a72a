// Source-control sidebar speed on a repository with 20,000 untracked files (a node_modules
// that nobody ignored), beside a floor measured in the same run:
//  - build: a new repository panel over the model's 20,000 changes, shown and painted once,
//    beside a bare QListView over a QStringListModel of the 20,000 paths (rows of one height,
//    as ours), shown and painted;
//  - refresh: the model's change list turning from 20,000 untracked files to 20,000 staged
//    ones and back (the panel's work inside the change signal, then one paint), beside
//    handing the bare list a new list of 20,000 strings and painting it.
// git's own work (adding and resetting the files) is not timed. Each figure is printed for
// three runs; the ratios (ours ÷ floor, lower is better) take the best of each.
// Usage: zz-change-list-bench [scratch folder]   (default: the system's temporary folder)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>

#include <cstdio>

#include "BenchSupport.h"
#include "Git/GitManager.h"
#include "Platform/ChildProcess.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Views/Git/GitRepositoryPanel.h"
#include "Workspace/Workspace.h"

namespace {

constexpr int folderCount = 200;
constexpr int filesPerFolder = 100; // 200 × 100 = 20,000 files
constexpr int runs = 3;
const QSize panelSize(300, 900);

void awaitOperation(const std::function<void(std::function<void(bool)>)> &start)
{
    awaitCompletion([&](std::function<void()> done) { start([done](bool) { done(); }); });
}

// Sized as a sidebar, shown, and painted once.
template <class Widget>
void showAndPaint(Widget &widget)
{
    widget.resize(panelSize);
    widget.show();
    widget.grab();
}

double best(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

void printRuns(const char *name, const std::vector<double> &times)
{
    std::printf("%s", name);
    for (double t : times)
        std::printf(" %.1f", t);
    std::printf("\n");
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString scratch = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QTemporaryDir dir(scratch + QStringLiteral("/zz-change-list-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "no scratch folder\n");
        return 1;
    }
    const QString repo = dir.path() + QStringLiteral("/repo");
    QStringList paths;
    for (int f = 0; f < folderCount; ++f) {
        const QString folder = QStringLiteral("node_modules/package-%1/lib").arg(f);
        QDir().mkpath(repo + QLatin1Char('/') + folder);
        for (int i = 0; i < filesPerFolder; ++i) {
            const QString path = QStringLiteral("%1/module-%2.js").arg(folder).arg(i);
            if (!writeBytes(repo + QLatin1Char('/') + path, "module.exports = 1;\n")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            paths << path;
        }
    }
    // One commit, so that unstaging has a HEAD to go back to.
    const auto git = [&](const QStringList &args) {
        const QStringList identity{QStringLiteral("-c"), QStringLiteral("user.name=Bench"), QStringLiteral("-c"),
                                   QStringLiteral("user.email=bench@example.org")};
        return ChildProcess::run({GitManager::defaultGitPath, identity + args, GitManager::environment(), repo}, {}).status
               == 0;
    };
    if (!writeBytes(repo + QStringLiteral("/README.md"), "# Bench\n") || !git({QStringLiteral("init"), QStringLiteral("-q")})
        || !git({QStringLiteral("add"), QStringLiteral("README.md")})
        || !git({QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("start")})) {
        std::fprintf(stderr, "git could not make the repository\n");
        return 1;
    }

    UserDefaults store(dir.path() + QStringLiteral("/defaults.conf"));
    Preferences prefs(store);
    Workspace ws(store, prefs);
    GitManager model(ws, prefs, false);
    ws.setProjectFolders({repo});
    awaitCompletion([&](std::function<void()> done) { model.repositoryChanged(done); });
    if (model.changes().size() != size_t(paths.size())) {
        std::fprintf(stderr, "the model lists %zu changes, not %lld\n", model.changes().size(), qlonglong(paths.size()));
        return 1;
    }

    // Build.
    std::vector<double> buildMs, floorBuildMs;
    for (int run = 0; run < runs; ++run) {
        buildMs.push_back(seconds([&] {
            GitRepositoryPanel panel(model, ws);
            showAndPaint(panel);
        }) * 1000.0);
        floorBuildMs.push_back(seconds([&] {
            QListView view;
            view.setUniformItemSizes(true);
            QStringListModel strings(paths);
            view.setModel(&strings);
            showAndPaint(view);
        }) * 1000.0);
    }

    // Refresh: the panel's slot runs between these two, in the order they were connected.
    QElapsedTimer clock;
    double slotMs = 0;
    QObject::connect(&model, &GitStatusSource::changesChanged, [&] { clock.start(); });
    GitRepositoryPanel panel(model, ws);
    QObject::connect(&model, &GitStatusSource::changesChanged, [&] { slotMs = double(clock.nsecsElapsed()) / 1e6; });
    showAndPaint(panel);
    QListView view;
    view.setUniformItemSizes(true);
    QStringListModel strings(paths);
    view.setModel(&strings);
    showAndPaint(view);
    QStringList stagedPaths;
    for (const QString &path : paths)
        stagedPaths << QStringLiteral("A ") + path;

    std::vector<double> refreshMs, floorRefreshMs;
    for (int run = 0; run < runs; ++run) {
        for (bool stage : {true, false}) {
            slotMs = 0;
            if (stage)
                awaitOperation([&](std::function<void(bool)> done) { model.stageAll(done); });
            else
                awaitOperation([&](std::function<void(bool)> done) { model.unstage(QStringList{QStringLiteral(".")}, done); });
            if (slotMs == 0 || GitRepositoryPanel::stagedChanges(model.changes()).size() != (stage ? size_t(paths.size()) : 0)) {
                std::fprintf(stderr, "git did not %s the files\n", stage ? "stage" : "unstage");
                return 1;
            }
            refreshMs.push_back(slotMs + seconds([&] { panel.grab(); }) * 1000.0);
            floorRefreshMs.push_back(seconds([&] {
                strings.setStringList(stage ? stagedPaths : paths);
                view.grab();
            }) * 1000.0);
        }
    }

    std::printf("changes %zu\n", model.changes().size());
    printRuns("build_ms", buildMs);
    printRuns("floor_build_ms", floorBuildMs);
    std::printf("build_vs_floor %.2f\n", best(buildMs) / best(floorBuildMs));
    printRuns("refresh_ms", refreshMs);
    printRuns("floor_refresh_ms", floorRefreshMs);
    std::printf("refresh_vs_floor %.2f\n", best(refreshMs) / best(floorRefreshMs));
    return 0;
}
