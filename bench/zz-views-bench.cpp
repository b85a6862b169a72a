// Sidebar and tab strip speed, each beside a floor measured in the same run:
//  - Git marks of a fully expanded project tree of 20,000 files, 10,000 of them modified:
//    a new change list turned into the marks index, one repaint request and one offscreen
//    paint of the tree, beside "git status --porcelain=v1" over the same repository;
//  - a fresh tab strip of 500 tabs (geometry and one paint), beside measuring the 500 titles;
//  - 8,000 files of the project opened one after another in slices of 16 a turn (as files handed
//    over open), the pane's tab strip, the list of open documents and the preview's model
//    following: the milliseconds a file takes over the first 2,000 and over the last 2,000, and
//    their ratio (1 when a tab costs the same however many are open).
// Usage: zz-views-bench [scratch folder]   (default: the system's temporary folder)
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

#include "BenchSupport.h"
#include "Editor/EditorDocument.h"
#include "Platform/ChildProcess.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Tools/PreviewRenderer.h"
#include "Views/Preview/PreviewModel.h"
#include "Views/Sidebar/OpenEditorsSection.h"
#include "Views/Sidebar/ProjectTree.h"
#include "Views/Sidebar/ProjectTreeModel.h"
#include "Views/Window/TabStrip.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/FileExplorer.h"
#include "Workspace/GitStatusSource.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceExplorerHost.h"
#include "support/NullEditor.h"

namespace {

constexpr int topFolders = 20;
constexpr int subFolders = 10;
constexpr int filesPerFolder = 100; // 20 × 10 × 100 = 20,000 files
constexpr int tabCount = 500;

class ChangeList : public GitStatusSource
{
public:
    std::optional<QString> root() const override { return root_; }
    const std::vector<GitChange> &changes() const override { return changes_; }
    void publish(std::vector<GitChange> changes)
    {
        changes_ = std::move(changes);
        Q_EMIT changesChanged();
    }
    std::optional<QString> root_;
    std::vector<GitChange> changes_;
};

ChildResult git(const QString &folder, const QStringList &args)
{
    return ChildProcess::run({QStringLiteral("git"), args, std::nullopt, folder}, {});
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString scratch = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QTemporaryDir dir(scratch + QStringLiteral("/zz-views-XXXXXX"));
    QTemporaryDir stores;
    if (!dir.isValid() || !stores.isValid()) {
        std::fprintf(stderr, "no scratch folder\n");
        return 1;
    }
    const QString repo = dir.path();

    // The repository: every file committed, then every other file modified.
    QStringList files;
    for (int t = 0; t < topFolders; ++t)
        for (int s = 0; s < subFolders; ++s) {
            const QString folder = QStringLiteral("%1/part%2/group%3").arg(repo).arg(t).arg(s);
            QDir().mkpath(folder);
            for (int f = 0; f < filesPerFolder; ++f) {
                const QString path = QStringLiteral("%1/file%2.txt").arg(folder).arg(f);
                writeBytes(path, "original\n");
                files << path;
            }
        }
    const QStringList quiet = {QStringLiteral("-c"), QStringLiteral("user.name=Bench"), QStringLiteral("-c"),
                               QStringLiteral("user.email=bench@example.org")};
    if (git(repo, {QStringLiteral("init"), QStringLiteral("-q")}).status != 0
        || git(repo, {QStringLiteral("add"), QStringLiteral("-A")}).status != 0
        || git(repo, quiet + QStringList{QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("x")})
                   .status
               != 0) {
        std::fprintf(stderr, "git could not make the repository\n");
        return 1;
    }
    std::vector<GitChange> changes;
    for (qsizetype i = 0; i < files.size(); i += 2) {
        writeBytes(files[i], "changed\n");
        changes.push_back({files[i].mid(repo.size() + 1), QLatin1Char(' '), QLatin1Char('M')});
    }
    qsizetype reported = 0;
    const double gitMs = bestMs([&] {
        const ChildResult r = git(repo, {QStringLiteral("status"), QStringLiteral("--porcelain=v1")});
        reported = r.out.count('\n');
    }, 5);

    // The tree, fully expanded.
    UserDefaults store(stores.filePath(QStringLiteral("defaults.conf")));
    Preferences prefs(store);
    Workspace ws(store, prefs);
    ws.setEditorFactory([](const std::shared_ptr<EditorDocument> &d, const QUuid &p) { return new TestSupport::NullEditor(d, p); });
    WorkspaceExplorerHost host(ws);
    FileExplorer explorer(store, prefs, false);
    explorer.setHost(&host);
    ws.setProjectFolders({repo});
    explorer.reloadRoots();
    for (bool opened = true; opened;) {
        opened = false;
        const std::vector<FileNodePtr> rows = explorer.rows();
        for (const FileNodePtr &node : rows)
            if (node->isDirectory() && !node->expanded()) {
                explorer.toggle(node);
                opened = true;
            }
    }
    int fileRows = 0;
    for (const FileNodePtr &node : explorer.rows())
        fileRows += node->isDirectory() ? 0 : 1;

    ChangeList source;
    source.root_ = repo;
    WindowServices services;
    services.git = &source;
    ProjectTree tree(ws, explorer, services);
    tree.resize(280, 900);
    tree.show();
    QApplication::processEvents();
    const double marksMs = bestMs(
        [&] {
            source.publish(changes);
            tree.viewport()->grab();
        },
        7);

    // The tabs.
    const char *kinds[] = {"component", "index", "styles", "helpers", "README", "service", "controller", "view"};
    const char *extensions[] = {"tsx", "php", "css", "js", "md", "py", "swift", "json"};
    for (int i = 0; i < tabCount; ++i) {
        const QString name = QStringLiteral("%1-%2.%3").arg(QLatin1String(kinds[i % 8])).arg(i).arg(QLatin1String(extensions[i % 8]));
        auto doc = std::make_shared<EditorDocument>(QString(), DocOrigin::local(repo + QLatin1Char('/') + name),
                                                    Languages::plain(), std::nullopt, std::nullopt,
                                                    [](std::function<void()>) {});
        ws.add(doc, &ws.activePane(), false);
    }
    QStringList titles;
    for (const auto &doc : ws.documents())
        titles << doc->title();
    int measured = 0;
    const double measureMs = bestMs(
        [&] {
        const QFontMetrics metrics(ViewStyle::systemFont(12));
        measured = 0;
        for (const QString &title : titles)
            measured += metrics.horizontalAdvance(title);
        },
        15);
    size_t laidOut = 0;
    const double tabsMs = bestMs([&] {
        TabStrip strip(ws, ws.activePane(), explorer, services);
        strip.resize(1200, TabStrip::stripHeight);
        laidOut = strip.tabs().size();
        strip.grab();
    }, 15);

    // Many files opened one after another, with the views that follow every open document.
    constexpr int manyFiles = 8000, sliceFiles = 16, sampleFiles = 2000;
    double firstMs = 0, lastMs = 0;
    {
        Workspace many(store, prefs);
        many.setEditorFactory([](const std::shared_ptr<EditorDocument> &d, const QUuid &p) { return new TestSupport::NullEditor(d, p); });
        TabStrip strip(many, many.activePane(), explorer, services);
        strip.resize(1200, TabStrip::stripHeight);
        strip.show();
        OpenEditorsSection open(many, store);
        open.resize(280, open.height());
        open.show();
        PreviewModel preview(many, PreviewRenderer::shared());
        QApplication::processEvents();
        for (int from = 0; from < manyFiles; from += sliceFiles) {
            const auto started = std::chrono::steady_clock::now();
            for (int i = from; i < from + sliceFiles; ++i)
                many.open(files[i]);
            QApplication::processEvents();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            if (from < sampleFiles)
                firstMs += ms;
            else if (from >= manyFiles - sampleFiles)
                lastMs += ms;
        }
    }

    std::printf("explorer_rows %d\n", fileRows);
    std::printf("git_changes %lld\n", qlonglong(reported));
    std::printf("git_status_ms %.2f\n", gitMs);
    std::printf("marks_update_ms %.2f\n", marksMs);
    std::printf("marks_vs_git_status %.3f\n", marksMs / gitMs);
    std::printf("tabs %zu\n", laidOut);
    std::printf("text_measure_ms %.2f\n", measureMs);
    std::printf("tab_layout_ms %.2f\n", tabsMs);
    std::printf("tab_layout_vs_measure %.3f\n", tabsMs / measureMs);
    std::printf("many_tabs_first_ms_per_file %.3f\n", firstMs / sampleFiles);
    std::printf("many_tabs_last_ms_per_file %.3f\n", lastMs / sampleFiles);
    std::printf("many_tabs_last_vs_first %.2f\n", lastMs / firstMs);
    return measured > 0 ? 0 : 1;
}
