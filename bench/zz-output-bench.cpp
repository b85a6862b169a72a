// The output panel under a steady log: 1,000 lines a second for 10 s through Workspace::log
// with the panel shown; each frame's time (bringing the rows up to date, then painting) is
// measured, as time passed and as the main thread's processor time. Run under xvfb-run with
// QT_QPA_PLATFORM=xcb.
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "BenchSupport.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Views/Panel/OutputPanel.h"
#include "Workspace/Workspace.h"

namespace {

// Times each paint of the viewport together with the row update that came before it: the
// time that passed, and the main thread's processor time (what the frame itself cost, whatever
// else the machine ran meanwhile).
class FrameTimer : public QObject
{
public:
    std::vector<double> frames;
    std::vector<double> cpu;
    double pendingMs = 0;
    double pendingCpuMs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMs();
        static_cast<QWidget *>(watched)->removeEventFilter(this);
        QApplication::sendEvent(watched, event);
        watched->installEventFilter(this);
        cpu.push_back(pendingCpuMs + threadCpuMs() - cpuStart);
        frames.push_back(pendingMs + double(timer.nsecsElapsed()) / 1e6);
        pendingMs = 0;
        pendingCpuMs = 0;
        return true;
    }
};

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    UserDefaults store(dir.filePath(QStringLiteral("defaults.conf")));
    Preferences preferences(store);
    Workspace workspace(store, preferences);
    OutputPanel panel(workspace);
    panel.resize(1000, 260);
    panel.show();
    FrameTimer frames;
    panel.viewport()->installEventFilter(&frames);
    // The model's own frame timer brings the rows up to date: from its first change to its end.
    QElapsedTimer syncing;
    double syncingCpu = 0;
    auto begin = [&] {
        if (!syncing.isValid()) {
            syncing.start();
            syncingCpu = threadCpuMs();
        }
    };
    QObject::connect(panel.outputModel(), &OutputModel::rowsAboutToBeRemoved, begin);
    QObject::connect(panel.outputModel(), &OutputModel::rowsAboutToBeInserted, begin);
    QObject::connect(panel.outputModel(), &OutputModel::modelAboutToBeReset, begin);
    QObject::connect(panel.outputModel(), &OutputModel::synced, [&] {
        if (syncing.isValid()) {
            frames.pendingMs += double(syncing.nsecsElapsed()) / 1e6;
            frames.pendingCpuMs += threadCpuMs() - syncingCpu;
        }
        syncing.invalidate();
    });

    QTimer logger;
    int logged = 0;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&logger, &QTimer::timeout, [&] {
        // Catch up to 1,000 lines a second whatever the timer's slack.
        const int due = int(clock.elapsed());
        while (logged < due) {
            workspace.log(QStringLiteral("src/app.php:%1: mensaje número %2 del registro").arg(logged % 400).arg(logged),
                          logged % 50 == 0);
            ++logged;
        }
    });
    logger.start(1);
    while (clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    logger.stop();

    if (frames.frames.empty())
        return 1;
    printFigure("output_frame_p99_ms", percentile(frames.frames, 0.99));
    printFigure("output_frame_max_ms", percentile(frames.frames, 1.0));
    printFigure("output_frame_cpu_p99_ms", percentile(frames.cpu, 0.99));
    printFigure("output_frame_cpu_max_ms", percentile(frames.cpu, 1.0));
    printFigure("output_frames", double(frames.frames.size()));
    return 0;
}
