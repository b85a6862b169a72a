#pragma once
// Shared timing helpers of the benchmark programs.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>
#include <fcntl.h>
#include <unistd.h>

// Points the home and XDG folders of this process at folders under `root`, the runtime folder
// its owner's alone, so settings, session and backups are this run's only. Call before the
// application object exists.
inline void usePrivateHome(const QString &root)
{
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = root + u'/' + QString::fromLatin1(name);
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, folder.toLocal8Bit());
    }
}

// Writes `bytes` to a new or emptied file with plain system calls (fast for many small files).
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(fd);
    return ok;
}

// Runs `start` and spins the event loop until it calls the completion it was given.
inline void awaitCompletion(const std::function<void(std::function<void()>)> &start)
{
    QEventLoop loop;
    bool done = false;
    start([&] {
        done = true;
        loop.quit();
    });
    if (!done)
        loop.exec();
}

// Whether the case `name` runs: all do when the program got no names, else those whose names
// start with one of them.
inline bool picked(const QStringList &names, const char *name)
{
    return names.isEmpty()
           || std::any_of(names.cbegin(), names.cend(), [&](const QString &n) { return QLatin1String(name).startsWith(n); });
}

// How long `work` takes, in seconds.
inline double seconds(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of a few runs, in seconds: other work on the machine only ever makes a run slower.
inline double bestSeconds(int runs, const std::function<void()> &work)
{
    double t = 1e300;
    for (int i = 0; i < runs; ++i)
        t = std::min(t, seconds(work));
    return t;
}

// The calling thread's CPU time in milliseconds: what the main thread cannot spend painting,
// which other work on the machine does not inflate.
inline double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// One "Vm…:" line of /proc/self/status (in kB there), in MB.
// One "Vm…:" line of a process's status file (this one's: "/proc/self/status"), in MB; 0 once the
// process is gone.
inline double procStatusMbOf(const QString &statusPath, const char *field)
{
    QFile status(statusPath);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name(field);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

inline double procStatusMb(const char *field)
{
    return procStatusMbOf(QStringLiteral("/proc/self/status"), field);
}

// The resident high-water mark of this process in MB (VmHWM).
inline double residentPeakMb()
{
    return procStatusMb("VmHWM:");
}

// The resident size of this process now in MB (VmRSS).
inline double residentMb()
{
    return procStatusMb("VmRSS:");
}

// Starts a new peak: the kernel sets the high-water mark back to the resident size now.
inline void resetResidentPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// How far the resident peak rises during `work` above the resident size before it, in MB.
inline double residentGrowthMb(const std::function<void()> &work)
{
    const double before = residentMb();
    resetResidentPeak();
    work();
    return residentPeakMb() - before;
}

// Lines of script with a character outside ASCII, at least `bytes` of them in UTF-8: a text
// that decoding and encoding do their ordinary work on.
inline QByteArray scriptLines(qsizetype bytes)
{
    QByteArray text;
    text.reserve(bytes + 100);
    for (int i = 0; text.size() < bytes; ++i)
        text += "    $total += compute($item" + QByteArray::number(i) + ", $options['limit']); // línea\n";
    return text;
}

// One "NAME VALUE" line, at once.
inline void printFigure(const char *name, double value)
{
    std::printf("%s %.4f\n", name, value);
    std::fflush(stdout);
}

// The median of `runs` timings of `work` in milliseconds; `between` runs after each timing,
// untimed (to undo what the work did).
inline double medianMs(int runs, const std::function<void()> &work, const std::function<void()> &between = {})
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (between)
            between();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The best of `runs` timings of `f`, in milliseconds.
template <class F>
double bestMs(F &&f, int runs = 3)
{
    return bestSeconds(runs, std::forward<F>(f)) * 1000.0;
}

// One module of ordinary JavaScript (comments, a function with a regular expression, strings,
// a template and a loop, a class), numbered `i`, with `a` for the numbers that vary.
inline QString javaScriptModule(int i, int a)
{
    return QStringLiteral(
               "// Module %1: helpers for the view\n"
               "/**\n * Computes the value of item %1.\n * @param {number[]} items\n */\n"
               "export function compute%1(items, options = {}) {\n"
               "  const pattern = /^[a-z_]+\\d*$/i;\n"
               "  let total = 0x1F + %2 * 3.5e-2, label = \"item-%1\";\n"
               "  for (let i = 0; i < items.length; i++) {\n"
               "    if (pattern.test(items[i].name) && items[i] !== 'skip') {\n"
               "      total += items[i].length / 2;\n"
               "    } else {\n"
               "      console.log(`value ${items[i]} at ${i}`);\n"
               "    }\n"
               "  }\n"
               "  return { name: 'compute%1', total, ok: total > %2, when: new Date() };\n"
               "}\n\n"
               "class Widget%1 extends Base {\n"
               "  constructor(el) { super(el); this.count = %2; }\n"
               "  render() { return this.el.querySelector(\".w-%1\")?.textContent ?? null; }\n"
               "}\n\n")
        .arg(i)
        .arg(a);
}

// One section of an ordinary HTML page (a comment, headings, entities, an image, a style block
// and a script), its number left as "%1".
inline QString htmlSection()
{
    return QStringLiteral(
        "<section id=\"s%1\" class=\"card big\">\n"
        "  <!-- card %1 -->\n"
        "  <h2 title='Título %1'>Sección %1 &amp; más</h2>\n"
        "  <p>Texto <b>negrita</b> y <a href=\"/p/%1?x=1&amp;y=2\">enlace</a>.<br>\n"
        "  <img src=\"i%1.png\" alt=\"\"/></p>\n"
        "  <style>\n"
        "    #s%1 .title:hover { color: #ff00aa; margin: 0 -2px .5em; }\n"
        "    @media (max-width: 600px) { #s%1 { display: none !important; } }\n"
        "  </style>\n"
        "  <script>\n"
        "    function show%1(el) { if (el && el.dataset.x > 3) { el.hidden = false; } }\n"
        "    const re = /ab+c/g, s = 'a</p>b'; // note\n"
        "  </script>\n"
        "</section>\n");
}
