// zz-session-bench [FOLDER]: what writing the session and backups costs the window with a
// large unsaved document. A 200 MB untitled document of JavaScript is dirty; its backup is
// written on the session worker. FOLDER (default: a temporary folder) is the data folder, on
// the disk to measure.
//
// Prints one figure per line, "NAME VALUE":
//   bytes               the backup's size
//   floor_ms            write(2) of the same bytes into a new file plus fsync: the floor of
//                       writing the backup at all
//   save_ms             saveSession and waiting for it, after one edit: backup and session
//   save_x_floor        save_ms / floor_ms
//   main_thread_ms      what the main thread spends in saveSession itself (the rest happens on
//                       the worker while the window goes on)
//   unchanged_ms        the 30 s timer's save with nothing typed since: the backup is not
//                       written again
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include "BenchSupport.h"
#include "Editor/EditorDocument.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Workspace/Workspace.h"

namespace {

double writeFloorMs(const QString &folder, const QByteArray &bytes)
{
    const QByteArray path = QFile::encodeName(folder + "/floor.bin");
    return bestMs([&] {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::fsync(fd);
        ::close(fd);
        ::unlink(path.constData());
    });
}

}

int main(int argc, char **argv)
{
    QTemporaryDir temp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + "/config"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZudeZAR"));

    QString text;
    for (int i = 0; text.size() < 200 * 1000 * 1000; ++i)
        text += javaScriptModule(i, i % 1000);
    const QByteArray bytes = text.toUtf8();
    printFigure("bytes", double(bytes.size()));
    const double floor = writeFloorMs(folder, bytes);
    printFigure("floor_ms", floor);

    UserDefaults store(folder + "/defaults.conf");
    Preferences prefs(store);
    Workspace ws(store, prefs);
    ws.installFileOperations();
    const auto doc = ws.newDocument(text);
    text.clear();

    double saveMs = 1e300, mainMs = 1e300;
    for (int run = 0; run < 3; ++run) {
        doc->storage().replace(TextRange(0, 0), QStringLiteral(" "));
        QCoreApplication::processEvents(); // the deferred dirty flag
        const double cpu = threadCpuMs();
        saveMs = std::min(saveMs, bestMs([&] {
                              ws.saveSession();
                              mainMs = std::min(mainMs, threadCpuMs() - cpu);
                              ws.waitForSessionWrites();
                          }, 1));
    }
    printFigure("save_ms", saveMs);
    printFigure("save_x_floor", saveMs / floor);
    printFigure("main_thread_ms", mainMs);
    printFigure("unchanged_ms", bestMs([&] { ws.saveSessionNow(); }));
    return 0;
}
