// zz-many-files-bench [COUNT]: files handed over by the thousand to the real window, offscreen.
// The program starts as it does (AppDelegate: menus, window, views) in a private home; then COUNT
// small files of one folder (default 8,000) are handed over as a second launch hands them
// (AppDelegate::open; the question "¿Abrir N archivos?" answered «Abrir») and open a slice at a
// time from the event loop, with everything that follows a tab: the tab strip, the list of open
// documents, the status bar, the shown tab's editor (made and let go as tabs come), the recent
// files and the leftovers' sweep of the folder. Prints the main thread's processor milliseconds a
// file over the first and the last quarter of the files and their ratio (1 when a tab costs the
// same however many are open), the wall milliseconds likewise, the seconds in all, the resident
// peak and the kilobytes each open tab adds to the resident size. Then every tab is closed at
// once (Workspace::closeAll): its processor and wall milliseconds with the turns after it, the
// closing turn's own milliseconds (what holds the window at once), and the processor
// microseconds a tab (the same at 2,000 and at 8,000 tabs when closing is linear).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <unistd.h>

#include "App/AppDelegate.h"
#include "BenchSupport.h"
#include "Settings/Preferences.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

namespace {

// Runs the event loop, sleeping between events, until `condition` holds or `seconds` pass.
bool waitUntil(const std::function<bool()> &condition, double seconds)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.start(5);
    while (!condition()) {
        if (clock.elapsed() > qint64(seconds * 1000))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    usePrivateHome(home.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZudeZAR"));
    QApplication::setApplicationName(QStringLiteral("ZudeZAR"));
    QApplication::setQuitOnLastWindowClosed(false);
    const int count = argc > 1 ? std::max(400, QString::fromLocal8Bit(argv[1]).toInt()) : 8000;

    // Small files of one folder, as in the window scenario "many".
    const QString folder = home.filePath(QStringLiteral("many"));
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = folder + QStringLiteral("/f%1.js").arg(i, 5, 10, QLatin1Char('0'));
        QByteArray text;
        for (int k = 0; k < 8; ++k)
            text += QStringLiteral("// file %1\nfunction f%1(a, b) {\n  return a + b * %1;\n}\n").arg(i).toUtf8();
        if (!writeBytes(path, text)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        paths << path;
    }

    // The one question expected is whether to open them all: «Abrir». Any other is reported.
    Alerts::setResponder([](const Alerts::Request &request) {
        if (request.title.startsWith(QStringLiteral("¿Abrir ")))
            return Alerts::Response{0, {}};
        std::fprintf(stderr, "unexpected dialog: %s / %s\n", qPrintable(request.title), qPrintable(request.message));
        return Alerts::Response{int(std::max<qsizetype>(0, request.buttons.size() - 1)), {}};
    });

    AppDelegate delegate;
    delegate.willFinishLaunching();
    Preferences::shared().set_backupUnsaved(false);
    Preferences::shared().set_autoSave(false);
    delegate.didFinishLaunching();
    if (!waitUntil([&] { return delegate.launched(); }, 60)) {
        std::fprintf(stderr, "the program did not finish launching\n");
        return 1;
    }
    Workspace &ws = delegate.workspace();
    waitUntil([] { return false; }, 0.5);
    const size_t base = ws.documents().size();
    const double startMb = residentMb();
    resetResidentPeak();

    const int quarter = count / 4;
    const auto opened = [&] { return int(ws.documents().size() - base); };
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = threadCpuMs();
    delegate.open(paths);
    struct Mark {
        double wallMs, cpuMs;
    };
    std::vector<Mark> marks; // at 0, 1, 3 and 4 quarters
    for (const int at : {0, quarter, 3 * quarter, 4 * quarter}) {
        if (!waitUntil([&] { return opened() >= at; }, 3600)) {
            std::fprintf(stderr, "only %d of %d files opened\n", opened(), count);
            return 1;
        }
        marks.push_back({double(wall.nsecsElapsed()) / 1e6, threadCpuMs() - cpuStart});
    }
    waitUntil([&] { return delegate.openQueue().isEmpty(); }, 600);
    waitUntil([] { return false; }, 1.0); // the last tab's editor and the settling
    const double endMb = residentMb();

    // Every tab closed at once, as «Cerrar todas las pestañas» closes them (none is unsaved).
    const size_t open = ws.documents().size();
    const double closeCpuStart = threadCpuMs();
    QElapsedTimer closeWall;
    closeWall.start();
    ws.closeAll();
    const double closeTurnMs = double(closeWall.nsecsElapsed()) / 1e6;
    waitUntil([] { return false; }, 0.2); // the views follow on the next turn
    const double closeWallMs = double(closeWall.nsecsElapsed()) / 1e6 - 200;
    const double closeCpuMs = threadCpuMs() - closeCpuStart;
    if (!ws.documents().empty()) {
        std::fprintf(stderr, "%zu documents left open after closing all\n", ws.documents().size());
        return 1;
    }

    const double firstCpu = (marks[1].cpuMs - marks[0].cpuMs) / quarter;
    const double lastCpu = (marks[3].cpuMs - marks[2].cpuMs) / quarter;
    const double firstWall = (marks[1].wallMs - marks[0].wallMs) / quarter;
    const double lastWall = (marks[3].wallMs - marks[2].wallMs) / quarter;
    std::printf("many_window.files %d\n", count);
    std::printf("many_window.first_cpu_ms_per_file %.3f\n", firstCpu);
    std::printf("many_window.last_cpu_ms_per_file %.3f\n", lastCpu);
    std::printf("many_window.last_vs_first_cpu %.2f\n", lastCpu / firstCpu);
    std::printf("many_window.first_ms_per_file %.3f\n", firstWall);
    std::printf("many_window.last_ms_per_file %.3f\n", lastWall);
    std::printf("many_window.last_vs_first %.2f\n", lastWall / firstWall);
    std::printf("many_window.seconds %.2f\n", marks[3].wallMs / 1000);
    std::printf("many_window.peak_mb %.0f\n", residentPeakMb());
    std::printf("many_window.kb_per_tab %.1f\n", (endMb - startMb) * 1024 / count);
    std::printf("many_window.close_all_cpu_ms %.1f\n", closeCpuMs);
    std::printf("many_window.close_all_ms %.1f\n", closeWallMs);
    std::printf("many_window.close_all_turn_ms %.1f\n", closeTurnMs);
    std::printf("many_window.close_all_us_per_tab %.1f\n", closeCpuMs * 1000 / double(open));
    std::fflush(stdout);
    // The documents and the window are not torn down one by one: the process ends here, its
    // home (and the files) removed first, as _exit skips the destructors.
    home.remove();
    _exit(0);
}
