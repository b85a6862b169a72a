// Terminal throughput and latency: 100 MB of text, `seq 1 3000000` and 5 million bells through our
// view (120 x 40, shown), through xterm, and through libvterm's parser and screen alone (the
// floor) and with a scrollback that copies each line libvterm hands over (the scrollback floor,
// the least any terminal built on libvterm with a scrollback pays); and the time from typing a
// line during a `cat` flood until a shell loop answers with a title; and a 10 MB paste against
// encoding the same text as UTF-8, the least any paste does.
// Run under xvfb-run with QT_QPA_PLATFORM=xcb.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <vterm.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "Platform/ChildProcess.h"
#include "Platform/TerminalEmulator.h"
#include "Views/Panel/TerminalView.h"

namespace {

const QStringList environment{QStringLiteral("PATH=/usr/bin:/bin"), QStringLiteral("TERM=xterm-256color"),
                              QStringLiteral("LANG=C.UTF-8")};

// Seconds from starting `script` in a shown 120 x 40 view until its child has ended; the main
// thread's processor time of that span in `cpu`.
double oursSeconds(const QString &script, double *cpu = nullptr)
{
    TerminalView view;
    view.show();
    const QSize cell = view.cellSize();
    view.resize(cell.width() * 120 + 30, cell.height() * 40 + 2);
    QApplication::processEvents();
    bool ended = false;
    QObject::connect(&view, &TerminalView::processEnded, [&] { ended = true; });
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = threadCpuMs();
    view.startProcess(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, environment, {});
    while (!ended)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (cpu)
        *cpu = (threadCpuMs() - cpuStart) / 1000;
    return double(timer.nsecsElapsed()) / 1e9;
}

// xterm's time for the script minus its time for `true`; negative when there is no xterm.
double xtermSeconds(const QString &script)
{
    const QString xterm = QStandardPaths::findExecutable(QStringLiteral("xterm"));
    if (xterm.isEmpty())
        return -1;
    auto run = [&](const QStringList &command) {
        return seconds([&] {
            ChildProcess::run({xterm, QStringList{QStringLiteral("-geometry"), QStringLiteral("120x40"), QStringLiteral("-e")} + command, {}, {}});
        });
    };
    const double base = run({QStringLiteral("true")});
    return std::max(0.0, run({QStringLiteral("sh"), QStringLiteral("-c"), script}) - base);
}

// libvterm's parser and screen alone; with `callbacks` (and `user` for them) set on its screen.
double floorSeconds(const QByteArray &bytes, const VTermScreenCallbacks *callbacks = nullptr, void *user = nullptr)
{
    return seconds([&] {
        VTerm *vt = vterm_new(40, 120);
        vterm_set_utf8(vt, 1);
        VTermScreen *screen = vterm_obtain_screen(vt);
        if (callbacks)
            vterm_screen_set_callbacks(screen, callbacks, user);
        vterm_screen_reset(screen, 1);
        for (qsizetype at = 0; at < bytes.size(); at += 65536)
            vterm_input_write(vt, bytes.constData() + at, size_t(std::min<qsizetype>(65536, bytes.size() - at)));
        vterm_screen_flush_damage(screen);
        vterm_free(vt);
    });
}

// libvterm with the least a scrollback costs: each line scrolled off copied into a ring of as
// many lines as ours keeps. libvterm hands such a line over only after reading every cell of its
// row through vterm_screen_get_cell, which the bare floor above never pays.
double scrollbackFloorSeconds(const QByteArray &bytes)
{
    struct Ring {
        std::vector<std::vector<VTermScreenCell>> lines = std::vector<std::vector<VTermScreenCell>>(TerminalEmulator::scrollbackLimit);
        size_t next = 0;
    } ring;
    static const VTermScreenCallbacks callbacks = {
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        [](int columns, const VTermScreenCell *cells, void *user) {
            Ring &r = *static_cast<Ring *>(user);
            r.lines[r.next].assign(cells, cells + columns);
            r.next = (r.next + 1) % r.lines.size();
            return 1;
        },
        nullptr,
    };
    return floorSeconds(bytes, &callbacks, &ring);
}

// Our emulator alone, scrollback included, fed as the view feeds it.
double emulatorSeconds(const QByteArray &bytes)
{
    return seconds([&] {
        TerminalEmulator emulator(40, 120);
        for (qsizetype at = 0; at < bytes.size(); at += 4096)
            emulator.write(bytes.constData() + at, size_t(std::min<qsizetype>(4096, bytes.size() - at)));
    });
}

void printMaybe(const char *name, double value)
{
    if (value < 0)
        std::printf("%s n/a\n", name);
    else
        printFigure(name, value);
    std::fflush(stdout);
}

// The figures of one script whose output is `bytes`: ours (and our main thread's processor
// time), xterm, the floor and our emulator alone.
void throughput(const char *name, const QString &script, const QByteArray &bytes)
{
    auto figure = [&](const char *what) { return QByteArray(name) + '_' + what; };
    double cpu = 0;
    printFigure(figure("ours_s").constData(), oursSeconds(script, &cpu));
    printFigure(figure("ours_cpu_s").constData(), cpu);
    printMaybe(figure("xterm_s").constData(), xtermSeconds(script));
    printFigure(figure("vterm_floor_s").constData(), floorSeconds(bytes));
    printFigure(figure("vterm_scrollback_floor_s").constData(), scrollbackFloorSeconds(bytes));
    printFigure(figure("emulator_s").constData(), emulatorSeconds(bytes));
}

// A paste of 10 MB of tabbed lines with a character outside ASCII, bracketed, into the
// emulator alone (the bytes counted, not kept), against its bare UTF-8 encoding.
void pasteFigures()
{
    QString text;
    for (int i = 0; text.size() < 10 * 1024 * 1024; ++i)
        text += QStringLiteral("\tlínea %1: ").arg(i) + QString(20 + i % 60, QChar(u'a' + i % 26)) + u'\n';
    TerminalEmulator emulator(40, 120);
    emulator.write("\x1b[?2004h");
    size_t sent = 0;
    emulator.output = [&](const char *, size_t size) { sent += size; };
    const double ours = bestSeconds(5, [&] { emulator.paste(text); });
    const double floor = bestSeconds(5, [&] { sent += size_t(text.toUtf8().size()); });
    printFigure("paste10mb_s", ours);
    printFigure("paste10mb_utf8_floor_s", floor);
    printFigure("paste10mb_ratio", ours / floor);
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // An argument runs one part only: cat, seq, bel, echo or paste.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    auto runs = [&](const char *part) { return only.isEmpty() || only == QLatin1String(part); };
    if (runs("paste"))
        pasteFigures();
    if (only == QLatin1String("paste"))
        return 0;
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.txt"));
    {
        // 100 MB of lines of varying length with a colour now and then.
        QByteArray text;
        text.reserve(100 * 1024 * 1024);
        for (int i = 0; text.size() < 100 * 1024 * 1024; ++i) {
            if (i % 16 == 0)
                text += "\x1b[32m";
            text += "line " + QByteArray::number(i) + ": " + QByteArray(20 + i % 60, char('a' + i % 26));
            if (i % 16 == 0)
                text += "\x1b[0m";
            text += "\r\n";
        }
        QFile file(big);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return 1;
    }
    const QString cat = QStringLiteral("cat '%1'").arg(big);
    QByteArray bigBytes;
    {
        QFile file(big);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        bigBytes = file.readAll();
    }
    if (runs("cat"))
        throughput("cat100mb", cat, bigBytes);

    const QString seq = QStringLiteral("seq 1 3000000");
    QByteArray seqBytes;
    for (int i = 1; i <= 3000000; ++i)
        seqBytes += QByteArray::number(i) + "\r\n";
    if (runs("seq"))
        throughput("seq3m", seq, seqBytes);
    // Bells beep at most once an interval: a flood of them costs what text costs.
    if (runs("bel"))
        throughput("bel5m", QStringLiteral("head -c 5000000 /dev/zero | tr '\\0' '\\a'"), QByteArray(5000000, '\a'));
    if (!runs("echo"))
        return 0;

    // Echo: a shell loop answers each typed line with a title while cat floods the screen.
    TerminalView view;
    view.show();
    const QSize cell = view.cellSize();
    view.resize(cell.width() * 120 + 30, cell.height() * 40 + 2);
    QApplication::processEvents();
    QString title;
    QObject::connect(&view, &TerminalView::titleChanged, [&](const QString &t) { title = t; });
    view.startProcess(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("stty -echo; while :; do cat '%1'; done & "
                                                            "while read l; do printf '\\033]0;%s\\007' \"$l\"; done").arg(big)},
                      environment, {});
    std::vector<double> rtt;
    for (int i = 0; i < 40; ++i) {
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 50)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        const QString want = QStringLiteral("e%1").arg(i);
        QElapsedTimer timer;
        timer.start();
        view.send(want.toUtf8() + '\n');
        while (title != want && timer.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        rtt.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    view.hangUp();
    printFigure("echo_rtt_p50_ms", percentile(rtt, 0.5));
    printFigure("echo_rtt_p95_ms", percentile(rtt, 0.95));
    return 0;
}
