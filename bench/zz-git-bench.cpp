// Git model speed on a large repository, beside git itself in the same run:
//  - parsing the status of 10,000 changed or added files (captured "-z" output);
//  - a whole refresh (status, branches and history read at once, parsed and applied) against
//    a bare "git status --porcelain=v2 --untracked-files=all" over the same repository;
//  - change marks of two wholly different 29,999-line texts: time and peak memory;
//  - change marks of an open document of a large committed file (ZZ_GIT_BENCH_LARGE_MB, default
//    200 MB of script lines, one changed at its top): the resident peak's growth over the file's
//    bytes and the time from the request to the marks, beside the same staged text read whole
//    and decoded and compared with a copy of the document (what the marks once did), and beside
//    "git show" of it into memory;
//  - the same file committed, HEAD's copy written to a file as git hands it on (what «Comparar
//    con HEAD» reads from) beside HEAD's text read whole and decoded (what it read before): the
//    resident peak's growth and time;
//  - the same file untracked (removed from the index): the time to its marks ("added" on every
//    line) and the resident growth they keep, beside a mark a line as the marks once kept them.
// The repository (100,000 files) is made with git fast-import.
// Usage: zz-git-bench [scratch folder]   (default: the system's temporary folder)
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/resource.h>

#include "BenchSupport.h"
#include "Git/GitManager.h"
#include "Platform/ChildProcess.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Workspace/Workspace.h"

namespace {

constexpr int fileCount = 100000;
constexpr int changedCount = 5000;
constexpr int addedCount = 5000;

long peakKB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QString lines(int count, const char *prefix)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("%1 line %2 of the text\n").arg(QLatin1String(prefix)).arg(i);
    text.chop(1);
    return text;
}

ChildResult git(const QString &folder, const QStringList &args, const QByteArray &input = {})
{
    return ChildProcess::run({GitManager::defaultGitPath, args, GitManager::environment(), folder}, input);
}

QByteArray fastImport()
{
    QByteArray stream;
    stream.reserve(fileCount * 80);
    for (int i = 0; i < fileCount; ++i) {
        const QByteArray body = "file " + QByteArray::number(i) + "\n";
        stream += "blob\nmark :" + QByteArray::number(i + 1) + "\ndata " + QByteArray::number(body.size()) + "\n" + body + "\n";
    }
    const QByteArray message = "many files\n";
    stream += "commit refs/heads/main\ncommitter Bench <bench@example.org> 1700000000 +0000\ndata "
              + QByteArray::number(message.size()) + "\n" + message;
    for (int i = 0; i < fileCount; ++i)
        stream += "M 100644 :" + QByteArray::number(i + 1) + " d" + QByteArray::number(i / 1000) + "/f"
                  + QByteArray::number(i) + ".txt\n";
    stream += "\n";
    return stream;
}

}

int main(int argc, char **argv)
{
    // First, before anything else grows the process: the worst case of the change marks.
    const QString oldText = lines(29999, "old"), newText = lines(29999, "new");
    const long before = peakKB();
    qsizetype marked = 0;
    const double marksMs = bestMs([&] { marked = GitManager::lineChanges(oldText, newText).size(); }, 1);
    const double marksPeakMB = double(peakKB() - before) / 1024.0;

    QCoreApplication app(argc, argv);
    const QString scratch = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QTemporaryDir dir(scratch + "/zz-git-bench-XXXXXX");
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a scratch folder\n");
        return 1;
    }
    const QString root = dir.path() + "/repo";
    QDir().mkpath(root);
    git(root, {"init", "-q", "-b", "main"});
    const ChildResult imported = git(root, {"fast-import", "--quiet"}, fastImport());
    git(root, {"checkout", "-q", "-f", "main"});
    if (imported.status != 0 || !QFile::exists(root + "/d99/f99999.txt")) {
        std::fprintf(stderr, "cannot build the repository: %s\n", imported.err.constData());
        return 1;
    }
    for (int i = 0; i < changedCount; ++i) {
        QFile f(root + QStringLiteral("/d%1/f%2.txt").arg(i * 20 / 1000).arg(i * 20));
        if (f.open(QIODevice::Append))
            f.write("changed\n");
    }
    for (int i = 0; i < addedCount; ++i) {
        QDir().mkpath(root + QStringLiteral("/new%1").arg(i / 500));
        QFile f(root + QStringLiteral("/new%1/n%2.txt").arg(i / 500).arg(i));
        if (f.open(QIODevice::WriteOnly))
            f.write("new\n");
    }
    git(root, {"status", "-z"}); // refresh the index's stat data once, as any first status does

    const ChildResult captured =
        git(root, {"status", "--porcelain=v1", "-b", "-z", "--untracked-files=all"});
    size_t parsed = 0;
    const double parseMs = bestMs([&] { parsed = GitStatus::parseStatus(captured.out).changes.size(); }, 5);

    UserDefaults store(dir.path() + "/defaults.conf");
    Preferences prefs(store);
    Workspace ws(store, prefs);
    GitManager model(ws, prefs, false);
    ws.setProjectFolders({root});
    awaitCompletion([&](std::function<void()> done) { model.repositoryChanged(done); });
    const double refreshMs = bestMs([&] { awaitCompletion([&](std::function<void()> done) { model.refresh(done); }); });
    const double statusMs =
        bestMs([&] { git(root, {"status", "--porcelain=v2", "--untracked-files=all"}); });

    std::printf("files %d, changed %d, added %d, status entries %zu, model entries %zu, marks %lld\n", fileCount,
                changedCount, addedCount, parsed, model.changes().size(), qlonglong(marked));
    std::printf("status-parse-ms %.2f\n", parseMs);
    std::printf("refresh-ms %.1f\n", refreshMs);
    std::printf("git-status-v2-ms %.1f\n", statusMs);
    std::printf("refresh/git-status %.2f\n", refreshMs / statusMs);
    std::printf("marks-worst-ms %.1f\n", marksMs);
    std::printf("marks-worst-peak-mb %.1f\n", marksPeakMB);
    std::fflush(stdout);

    // A large committed file open with a key typed at its top.
    const qsizetype largeBytes = qsizetype(qEnvironmentVariableIntValue("ZZ_GIT_BENCH_LARGE_MB") ?: 200) * 1000 * 1000;
    const QString large = root + "/large.php";
    QByteArray bytes = scriptLines(largeBytes);
    if (!writeBytes(large, bytes) || git(root, {"add", "--", "large.php"}).status != 0) {
        std::fprintf(stderr, "cannot stage the large file\n");
        return 1;
    }
    const double fileMb = double(bytes.size()) / (1024.0 * 1024.0);
    auto doc = std::make_shared<EditorDocument>(QString::fromUtf8(bytes), DocOrigin::local(large), Languages::plain(),
                                                TextEncodingOption::utf8(), LineEnding::lf, [](std::function<void()>) {});
    bytes = QByteArray();
    doc->setText(QStringLiteral("k") + doc->storage().snapshot().toString(), true);
    ws.add(doc, nullptr, false);

    double showMs = 0;
    const double showGrowth = residentGrowthMb([&] { showMs = seconds([&] { git(root, {"show", ":0:large.php"}); }) * 1e3; });
    double wholeMs = 0;
    const double wholeGrowth = residentGrowthMb([&] {
        wholeMs = seconds([&] {
            std::optional<QString> staged;
            awaitCompletion([&](std::function<void()> done) {
                model.indexText(large, doc->encoding(), [&staged, done](std::optional<QString> text) {
                    staged = std::move(text);
                    done();
                });
            });
            if (staged)
                GitManager::lineChanges(*staged, doc->storage().snapshot().toString());
        }) * 1e3;
    });
    double marksLargeMs = 0;
    const double marksGrowth = residentGrowthMb([&] {
        marksLargeMs = seconds([&] {
            doc->setGitChanges({{0, GitLineChange::added}});
            model.refreshGutter(*doc);
            model.fireGutterWork();
            while (!doc->gitChanges().isEmpty())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }) * 1e3;
    });
    std::printf("large-file-mb %.1f\n", fileMb);
    std::printf("marks-large-ms %.0f growth-x %.2f\n", marksLargeMs, marksGrowth / fileMb);
    std::printf("marks-large-whole-text-ms %.0f growth-x %.2f\n", wholeMs, wholeGrowth / fileMb);
    std::printf("git-show-gathered-ms %.0f growth-x %.2f\n", showMs, showGrowth / fileMb);
    std::fflush(stdout);

    // HEAD's copy, to a file and whole.
    git(root, {"-c", "user.name=zz", "-c", "user.email=zz@example.invalid", "commit", "-q", "-m", "large", "--", "large.php"});
    double headFileMs = 0;
    const double headFileGrowth = residentGrowthMb([&] {
        headFileMs = seconds([&] {
            auto into = std::make_shared<QTemporaryFile>(dir.path() + "/head-XXXXXX");
            into->open();
            awaitCompletion([&](std::function<void()> done) { model.headToFile(large, into, [done](bool) { done(); }); });
        }) * 1e3;
    });
    double headTextMs = 0;
    const double headTextGrowth = residentGrowthMb([&] {
        headTextMs = seconds([&] {
            awaitCompletion([&](std::function<void()> done) {
                model.headText(large, doc->encoding(), [done](std::optional<QString>) { done(); });
            });
        }) * 1e3;
    });
    std::printf("head-to-file-ms %.0f growth-x %.2f\n", headFileMs, headFileGrowth / fileMb);
    std::printf("head-text-whole-ms %.0f growth-x %.2f\n", headTextMs, headTextGrowth / fileMb);
    std::fflush(stdout);

    // Untracked: every line added.
    git(root, {"rm", "-q", "--cached", "--", "large.php"});
    awaitCompletion([&](std::function<void()> done) { model.refresh(done); });
    double untrackedMs = 0;
    const double untrackedBefore = residentMb();
    const double untrackedGrowth = residentGrowthMb([&] {
        untrackedMs = seconds([&] {
            doc->setGitChanges({{0, GitLineChange::modified}});
            model.refreshGutter(*doc);
            model.fireGutterWork();
            while (!doc->gitEveryLineAdded())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }) * 1e3;
    });
    const double untrackedKept = residentMb() - untrackedBefore;
    QHash<qint64, GitLineChange> perLine;
    const double perLineGrowth = residentGrowthMb([&] {
        const qint64 count = doc->lines().count();
        perLine.reserve(count);
        for (qint64 line = 0; line < count; ++line)
            perLine.insert(line, GitLineChange::added);
    });
    std::printf("untracked-marks-ms %.0f growth-x %.2f kept-x %.2f\n", untrackedMs, untrackedGrowth / fileMb,
                untrackedKept / fileMb);
    std::printf("untracked-per-line-marks growth-x %.2f (%lld lines)\n", perLineGrowth / fileMb, qlonglong(perLine.size()));
    return 0;
}
