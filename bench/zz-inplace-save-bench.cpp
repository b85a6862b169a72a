// Saves written into the file itself (a file with a second hard link): how long one takes
// beside a save that replaces the file, and a soak of kills (SIGKILL) at random moments of
// such saves, each followed by what the next start finds.
//
//   zz-inplace-save-bench [--folder DIR] [--mb N] [--runs N] [--kills N]
//
// The soak's child saves a text with a line typed at its top over a file of N MB of numbered
// lines; the parent kills it after a random delay within the save's own time, then looks at
// the copies folder as a start does. Every kill must leave the file whole (old or new) or a
// cut that the start asks about with both versions whole; "silent" counts files left neither
// old nor new with nothing to ask about, and "misjudged" cuts told as another program's change
// or as a file found elsewhere: both must stay 0. The start's look at a cut reads the file and
// both copies once; its longest is printed.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "Platform/InPlaceRecovery.h"
#include "Platform/SafeFile.h"

namespace {

QByteArray numberedLines(qint64 bytes, bool typedAtTop)
{
    QByteArray text;
    text.reserve(bytes + 64);
    if (typedAtTop)
        text += "texto tecleado arriba\n";
    for (qint64 line = 0; text.size() < bytes; ++line)
        text += "line " + QByteArray::number(line).rightJustified(8, '0') + " del archivo de prueba\n";
    return text;
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

qint64 nowNs()
{
    struct timespec ts {};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// One save of `after` over `path`, timed in milliseconds; -1 when it failed.
double timedSave(const QString &path, const QByteArray &after, const QString &copies, bool expectInPlace)
{
    const auto start = std::chrono::steady_clock::now();
    const SafeFile::Replaced r = SafeFile::replaceContents(path, {QByteArrayView(after)}, {std::nullopt, copies});
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return r.ok() && r.inPlace == expectInPlace ? ms : -1;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString folder = QDir::tempPath();
    qint64 mb = 100;
    int runs = 5, kills = 30;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--folder")
            folder = args[i + 1];
        else if (args[i] == "--mb")
            mb = args[i + 1].toLongLong();
        else if (args[i] == "--runs")
            runs = args[i + 1].toInt();
        else if (args[i] == "--kills")
            kills = args[i + 1].toInt();
    }
    QTemporaryDir dir(folder + "/zz-inplace-XXXXXX");
    if (!dir.isValid()) {
        std::fprintf(stderr, "no folder in %s\n", qPrintable(folder));
        return 1;
    }
    const QString path = dir.filePath("grande.txt"), link = dir.filePath("enlace.txt");
    const QString alone = dir.filePath("solo.txt"), copies = dir.filePath("data/Originals");
    const QByteArray before = numberedLines(mb << 20, false), after = numberedLines(mb << 20, true);

    // ---- Timing: in place (two links) against a replacing save (one link).
    std::vector<double> inPlace, replacing;
    for (int run = 0; run < runs; ++run) {
        put(path, before);
        QFile::remove(link);
        if (::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) != 0)
            return 1;
        put(alone, before);
        inPlace.push_back(timedSave(path, after, copies, true));
        replacing.push_back(timedSave(alone, after, copies, false));
    }
    std::printf("save %lld MB: in place %.0f ms, replacing %.0f ms (medians of %d)\n", mb, median(inPlace),
                median(replacing), runs);

    // ---- Soak: kills at random moments of saves in place. Half of them anywhere within the time
    // one such save takes in a child over a file just written (its old content not yet on the
    // disk), half while it writes into the file itself: from its first slice on, within the
    // time that part takes.
    const auto childSave = [&](int tell) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            SafeFile::betweenSlices = [tell](const QString &, qint64 at) {
                if (at == 0 && tell >= 0)
                    (void)!::write(tell, "s", 1);
            };
            (void)SafeFile::replaceContents(path, {QByteArrayView(after)}, {std::nullopt, copies});
            ::pause(); // the save ended before the kill: wait for it
            ::_exit(0);
        }
        return pid;
    };
    const auto fresh = [&] {
        put(path, before);
        QFile::remove(link);
        (void)::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData());
    };
    double whole = 0, writing = 0;
    for (int run = 0; run < 3 && kills > 0; ++run) {
        fresh();
        int fds[2];
        if (::pipe(fds) != 0)
            return 1;
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = childSave(fds[1]);
        char c;
        (void)!::read(fds[0], &c, 1);
        const auto firstSlice = std::chrono::steady_clock::now();
        // Ended once its copies are gone.
        while (!QDir(copies).isEmpty())
            ::usleep(1000);
        const auto end = std::chrono::steady_clock::now();
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(fds[0]);
        ::close(fds[1]);
        whole = std::max(whole, std::chrono::duration<double, std::milli>(end - start).count());
        writing = std::max(writing, std::chrono::duration<double, std::milli>(end - firstSlice).count());
    }
    int untouched = 0, finished = 0, askedOld = 0, askedMixed = 0, misjudged = 0, silent = 0, badCopies = 0, leftBeside = 0;
    double looked = 0; // the longest look of a start at a cut
    for (int kill = 0; kill < kills; ++kill) {
        fresh();
        const QStringList besideBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const bool duringWrite = kill % 2 == 1;
        const qint64 delayUs = qint64(QRandomGenerator::global()->bounded(duringWrite ? writing : whole) * 1000);
        int fds[2];
        if (::pipe(fds) != 0)
            return 1;
        const pid_t pid = childSave(duringWrite ? fds[1] : -1);
        if (duringWrite) {
            char c;
            (void)!::read(fds[0], &c, 1);
        }
        ::usleep(useconds_t(delayUs));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(fds[0]);
        ::close(fds[1]);

        const auto lookStart = std::chrono::steady_clock::now();
        const std::vector<InPlaceRecovery::Cut> cuts = InPlaceRecovery::recover(copies, nowNs());
        looked = std::max(looked, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - lookStart).count());
        const QByteArray now = contentOf(path);
        if (cuts.empty()) {
            if (now == before)
                ++untouched;
            else if (now == after)
                ++finished;
            else
                ++silent;
        }
        for (const InPlaceRecovery::Cut &cut : cuts) {
            // Nothing but the save wrote the file: it is old or half written, never another
            // program's change, and found where it was.
            if (cut.file != cut.target)
                ++misjudged;
            else if (cut.state == InPlaceRecovery::State::oldContent)
                ++askedOld;
            else if (cut.state == InPlaceRecovery::State::mixed)
                ++askedMixed;
            else
                ++misjudged;
            if (contentOf(cut.oldCopy) != before || contentOf(cut.newCopy) != after)
                ++badCopies;
            InPlaceRecovery::settle(cut);
        }
        if (QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) != besideBefore)
            ++leftBeside;
        std::printf("kill %2d %s %4lld ms: %s\n", kill + 1, duringWrite ? "into the file, after" : "of the save, after ",
                    delayUs / 1000,
                    cuts.empty() ? (now == before ? "untouched" : now == after ? "saved" : "SILENTLY DAMAGED")
                    : cuts[0].state == InPlaceRecovery::State::oldContent ? "asked (file whole, old)"
                    : cuts[0].state == InPlaceRecovery::State::mixed        ? "asked (half written)"
                                                                            : "MISJUDGED");
    }
    const double window = whole;
    std::printf("soak: %d kills within %.0f ms (the write into the file %.0f ms): %d untouched, %d saved, %d asked with the file old, %d asked half "
                "written, %d misjudged (another program's change, another name), %d silently damaged, %d with a copy not whole, %d leaving "
                "files beside; a start's look at a cut %.0f ms at most\n",
                kills, window, writing, untouched, finished, askedOld, askedMixed, misjudged, silent, badCopies, leftBeside, looked);
    return silent || badCopies || leftBeside || misjudged ? 1 : 0;
}
