// zz-editing-bench [--short-lines | --json | FILE] [STEP...]: editing a 200 MB document in the real
// window, offscreen: the program's start-up (AppDelegate: menus, window, views, command table),
// the file opened through the workspace and shown in its editor, each operation reached as a
// user reaches it (the find bar's fields and buttons, the command table's menu items, keys
// typed into the editor). Without FILE the text is synthetic JavaScript of 200 MB (about 3.7 M
// "return"); with --short-lines it is 200,000,000 bytes of short functions, where per-line
// costs dominate ("function fN(a,b){ // sum", "  return a+b;", "}": 12.8 M lines, 4.27 M
// functions, the symbol filter "f1234"); with --json (or --one-line, --long-line) it is
// 150,000,000 bytes of JSON on one line (an array of small records) and a line feed, for the
// long-line steps; with FILE it is that file repeated to 200 MB.
//
// Steps (all, in this order, without STEP arguments):
//   replace    the find bar: "return" typed in the search field, "retorno" in the replacement
//              field, then "Reemplazar todo" clicked
//   undo       Ctrl+Z after that replace all
//   redo       Ctrl+Shift+Z after that undo
//   sort       "Ordenar líneas (A→Z)" from its menu item, nothing selected (the whole text)
//   sort-ci    "Ordenar sin distinguir mayúsculas" from its menu item, nothing selected; the
//              result is checked against the order of full collation keys made here
//   join       Ctrl+A, then "Unir líneas" from its menu item
//   join-key, join-panes  the same after one key typed at the start of the text, and on the file
//              as opened shown in a second pane as well ("Dividir el editor"), run there
//   join-again  after join-key, Ctrl+A and "Unir líneas" again over the one line it made
//   fold-all   "Plegar todo" from its menu item
//   unfold-all  after "Plegar todo" and Ctrl+End, "Desplegar todo" from its menu item; the
//              caret's line is then on screen
//   fold-type  after "Plegar todo", a key typed at the start of the text (every collapsed
//              region moves; each stays collapsed)
//   fold-keys  after "Plegar todo", ten keys (ZZ_BENCH_KEYS when set) typed at the start of the text, each once the one
//              before has settled: key_cpu_ms (the main thread's processor time a key, from the
//              key until settled, on average), key_max_cpu_ms and key_stall_ms (over the ten)
//   fold-enter  after "Plegar todo", at the function on the fourth line and at one in the middle:
//              Return at its header's end, Backspace over the line it made, the same at the
//              header's start, ZZ_BENCH_KEYS / 4 times (once at least), each key once the one
//              before has settled (keys, key_cpu_ms, key_max_cpu_ms, key_stall_ms as fold-keys;
//              keys_changing_blocks: those after which a fold list had more or fewer blocks)
//   enter-keys  the same on the file as opened (nothing folded)
//   fold-brace  after "Plegar todo", at the same two functions: "{" typed at the header's start
//              (closed as typed), Return, then Backspace over what they typed (a region more,
//              then gone), ZZ_BENCH_KEYS / 4 times, as fold-enter
//   fold-click  after "Plegar todo", a click on the first line's fold mark in the gutter (that
//              region unfolds; the others stay collapsed)
//   fold-click-paint  after "Plegar todo" and two clicks on the first line's fold mark (it
//              unfolds and folds again), ten repaints of the screen
//   fold-all-split  "Plegar todo" with the document shown in both panes ("Dividir el editor"):
//              the other pane's view hides the same lines
//   first-key  the file opened afresh (its colours applied), then a key typed at its start
//   keys       the file as opened, ten keys typed at the start of its middle line, each once
//              the one before has settled: key_cpu_ms, key_max_cpu_ms and key_stall_ms as for
//              fold-keys
//   first-key-early  the file opened, and a key typed at its start as soon as it shows, while
//              its colours are made (open_stall_ms: until it shows; key_stall_ms: after)
//   split-lines  the first 100,000 lines selected, then "Un cursor por línea seleccionada"
//              from its menu item (the most carets it makes)
//   split-type  a key typed at those carets
//   copy       Ctrl+A, then Ctrl+C, in the editor, on the file as opened
//   copy-edited  the same after an edit (the text in pieces, as in any edited document)
//   copy-served  after Ctrl+A and Ctrl+C on the file as opened, another program reads the
//              clipboard: `xclip -o -selection clipboard` started, its output into a file,
//              until it ends; its bytes are checked against the file's (served_s: until then).
//              Needs an X server and Qt's X11 platform (QT_QPA_PLATFORM=xcb xvfb-run -a …);
//              left out of a run of every step on any other platform
//   copy-served-qt  the same with the copy served by Qt's X11 plugin, as a copy that answers
//              only for its whole UTF-8 is (made when asked, on the main thread): the peer
//              copy-served is measured against, in the same run
//   delete     Ctrl+A, then Delete
//   paste      "Nuevo" from its menu item, then Ctrl+V of what "copy" put on the clipboard (the
//              document copied from stays open)
//   paste-edited  the same with what "copy-edited" put there
//   symbols    after an edit in the middle, "Ir a un símbolo…" from its menu item until its rows
//              show, then "sum12" typed into its field a key at a time, each once the rows of
//              the one before show
//   symbols-paint  "Ir a un símbolo…" open with its rows shown (no filter), then ten repaints of
//              the window and a second and a half of waiting with it open
//   find-top   the caret at the start, "Buscar…" from its menu item and "tags" typed into its
//              field until the first match is selected, then "Buscar siguiente" until the
//              second one is (first_s, first_stall_ms: until the first)
//   trim-save  a copy of the file with two blanks ending every fourth line, opened and edited,
//              then "Guardar" from its menu item with "trimTrailingOnSave" on
//   trim-save-undo  Ctrl+Z after that save
//   trim-save-redo  Ctrl+Shift+Z after that undo
//   trim-save-key-undo  after that save, a key typed, then Ctrl+Z twice: the key, then the
//              trimming, undone (the text is then no longer the one the trimming left)
//   save       a copy of the file, opened, a key typed at its start, then "Guardar" from its
//              menu item (trimming off)
//   compare-saved  after a line added in the middle, "Comparar con la versión guardada" from its
//              menu item until the window shows its rows (after_x is then the size while the
//              window is shown: it closes after measuring)
//   compare-saved-key  the same after one character typed at the start of the middle line
//   compare-saved-keys  three keys typed in the middle of the middle line (with --one-line, the
//              middle of the text), then "Comparar con la versión guardada" until the window
//              shows; repaint_ms is a whole paint of the window once shown
//   compare-saved-accents  the same with three "é" typed (the editor's line then holds more
//              than ASCII, so its key is checked for its composed form)
//   backup     with "backupUnsaved" on, three keys typed into the editor, then the backup written
//              after the pause, measured alone
//   backup-start  the same with the keys typed at the start of the text (with --one-line, before
//              the whole line: the first slice of the backup runs across the text's pieces)
//   hash       "SHA-256 (copiar)" from its menu item, nothing selected (the whole text), until
//              the digest is on the clipboard
//   b64-decode  a file of about the same size holding the Base64 of 3/4 of it in lines of 76,
//              opened, then "Base64: decodificar" from its menu item, nothing selected
//   stats      "Resumen del documento…" from its menu item, a line selected, until its
//              summary is shown
//   indent     Ctrl+A, then "Aumentar sangría" from its menu item
//   tab        Ctrl+A, then Tab typed into the editor
//   tab-edited  the same on the text in pieces (as after any edit), unchanged
//   comment    Ctrl+A, then "Comentar / descomentar" from its menu item
//   comment-edited  the same on the text in pieces, unchanged
//   uncomment  the same on the text that command left (made first, unmeasured)
//   convert    what "Convertir a > Windows-1252" does (Workspace::convert; the submenu is
//              filled as it opens), until the document has that encoding
//   sort-key, comment-key, tab-key  sort, comment and tab after one key typed at the start of
//              the text (an edited document: the text in pieces, its history one insertion)
//   reverse, reverse-key  "Invertir" from its menu item, nothing selected, on the file as opened
//              and after one key typed at its start
//   upper-key, base64-key  after one key typed at the start of the text, Ctrl+A and then
//              "MAYÚSCULAS" from its menu item, or "Base64: codificar" from its menu item with
//              nothing selected (the whole text); history_disk_x, history_disk_peak_x and
//              undo_steps as for history
//   upper-panes  the same as upper-key with the document shown in a second pane as well, the
//              command run there
//   sort-panes, comment-panes, tab-panes  the same on the file as opened, shown in a second
//              pane as well ("Dividir el editor"); the command runs in the second pane
//   format, format-key, format-panes  with --json only (left out of a run of every step
//              otherwise): "Formatear documento" from its menu item on the file as opened,
//              after a space typed at its start, and shown in two panes; checked against the
//              formatter's result on the file's text
//   format-small  "Formatear documento" on 1 MB of JSON of the same kind (a layout short enough
//              to be made in memory), opened as a file of its own; checked the same way (left
//              out of a run of every step without --json, as the others)
//   history    twenty whole-text commands in a row, each once the one before has landed: Ctrl+A,
//              then "MAYÚSCULAS" and "minúsculas" from their menu items in turn (the texts each
//              step keeps going to the undo history's files meanwhile); besides the memory,
//              history_disk_x (the unnamed files of the cache folder the process holds, their
//              bytes on disk summed, once settled), history_disk_peak_x (their most, sampled
//              every 50 ms and at each landing) and undo_steps (the steps left to undo)
//   history-base64  after that history, "Base64: codificar" from its menu item with nothing
//              selected (a result a third longer, made in a file, beside the history's files):
//              history_disk_x, history_disk_peak_x and undo_steps as for history
//   row-sort, row-comment, row-tab, row-backtab, row-join, row-unique  after one key typed at
//              the start, the whole-text commands in a row, each on what the ones before it left
//              (those before the one measured made first, unmeasured): "Ordenar líneas (A→Z)",
//              then after Ctrl+A each of "Comentar / descomentar", Tab, Shift+Tab, "Unir líneas"
//              and "Quitar duplicadas", as the `commands` scenario of zz-window-holds.py gives them
//   reload     the file as opened (clean), then "Volver a la versión guardada" from its menu item:
//              the file read again on the open's worker, landing as one "Recargar" step
//   history-undo  after that history, Ctrl+Z pressed as far as the history goes, each once the
//              one before has landed (undo_steps: how many); the check walks back with
//              Ctrl+Shift+Z, each text checked
// A step that needs an earlier one's state (undo needs a replace all) makes it first, unmeasured.
//
// For each step, "STEP.NAME VALUE" lines:
//   stall_ms      the main thread's longest stall: the largest gap between the ticks of a 1 ms
//                 timer, from the operation's start until everything it set off has settled
//                 (its result, the rescan of the colours, work on workers) and 0.3 s after
//   main_cpu_ms   the main thread's processor time over the same span, which other work on
//                 the machine does not inflate (a stall on a loaded machine is mostly waiting)
//   result_s      from the start until the operation's result is in place
//   settled_s     from the start until nothing it set off is running any more (a text an undo
//                 step keeps, written to its file, included)
//   peak_x        the process's resident peak during the step (VmHWM, reset just before) ÷ the
//                 file's bytes
//   before_x, after_x   the resident size before the step and once it has settled ÷ the bytes
//   heap_x        once settled, the bytes malloc holds in use (a resident size above it is
//                 memory freed but not given back) ÷ the file's bytes; of them:
//   text_x, tokens_x, lines_x   the document's text (its units, not what its undo history keeps),
//                 its tokens and its line index (and folds_x, among the step's own figures: its
//                 folds as scanned)
//   anon_x, file_x   once settled, the resident size split into memory of the process's own
//                 (RssAnon) and pages of files it maps (RssFile: the program, its libraries,
//                 fonts), which malloc never holds
//   free_held_x   once settled, the bytes malloc has free in its arenas and keeps (some of
//                 them may not be resident)
//   trimmed_x     with ZZ_TRIM_AFTER set: the resident size after malloc_trim(0) once settled,
//                 what giving back the free memory of every arena would leave (later steps then
//                 start from it), and trim_ms, the time malloc_trim took
//   ok            1 when the result is right (checked after measuring), 0 otherwise; a result
//                 not in place after 600 s (ZZ_RESULT_LIMIT_S seconds when set) is reported and
//                 measured as it stands
//   peak_at_s, sampled_peak_x, heap_at_peak_x   the resident size read every millisecond: when
//                 its highest came (seconds from the start), that size, and what malloc held in
//                 use at that moment (pages of it may not be resident yet) ÷ the file's bytes;
//                 with ZZ_PEAK_TRACE set, both every 50 ms on stderr
// and, for some steps, figures of their own (symbols: the stall and time until the rows first
// show, and the longest stall of a filter key), and a table of them at the end.
// Steps that change the whole text as a standard tool can (replace, sort, sort-ci, join,
// indent, tab, comment and their -edited forms) also print peer_s, the wall time of that tool making the same change on the
// same file (sed, sort, awk, its output thrown away), run right after the step, and peer_x,
// result_s ÷ peer_s. Other work on the machine lengthens stalls and times; the
// memory figures do not depend on it.
//
// Further steps go into `steps()`: a name, what it prepares unmeasured, how it starts, when its
// result is in place and how it is checked.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <malloc.h>
#include <memory>
#include <optional>
#include <spawn.h>
#include <sys/stat.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <unicode/ucol.h>

#include "App/Actions.h"
#include "App/AppDelegate.h"
#include "App/MainMenu.h"
#include "App/MainWindow.h"
#include "BenchSupport.h"
#include "Editor/BaseTextView.h"
#include "Editor/ClipboardText.h"
#include "Editor/CodeTextView.h"
#include "Editor/EditorDocument.h"
#include "Editor/EditorView.h"
#include "Editor/GutterView.h"
#include "Editor/TextEncoding.h"
#include "Platform/SerialQueue.h"
#include "Settings/AppPaths.h"
#include "Settings/Preferences.h"
#include "Text/StowedText.h"
#include "Syntax/LineIndex.h"
#include "Syntax/SyntaxHighlighter.h"
#include "Text/TextStorage.h"
#include "Text/UndoManager.h"
#include "Syntax/Language.h"
#include "Tools/CodeFormatter.h"
#include "Tools/CompareModel.h"
#include "Tools/FindController.h"
#include "Tools/PaletteItems.h"
#include "Views/Search/CommandPalette.h"
#include "Views/Compare/CompareController.h"
#include "Views/Compare/CompareView.h"
#include "Views/Search/FindBar.h"
#include "Views/Shared/KeyboardReturn.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

namespace {

// The last summary of "tools.stats" shown (the one dialog a step expects), and how many.
QString lastSummary;
int summaries = 0;

constexpr qint64 targetBytes = 200LL * 1024 * 1024;
constexpr double mb = 1024.0 * 1024.0;

// A copy that answers only for its whole text (its UTF-8 made when asked), as the program's
// own copy did before it was served in slices: Qt's X11 plugin serves it.
class WholeCopy : public QMimeData
{
public:
    explicit WholeCopy(const TextSnapshot &units) : copy_(units) {}
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString &mimeType) const override { return mimeType == QLatin1String("text/plain"); }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        if (mimeType != QLatin1String("text/plain"))
            return {};
        return type.id() == QMetaType::QString ? QVariant(copy_.units().toString()) : QVariant(copy_.utf8());
    }

private:
    ClipboardText copy_;
};

// Short lines: three lines a function, numbered from 1, to whole functions within `bytes`.
QByteArray shortLinesJavaScript(qint64 bytes)
{
    QByteArray out;
    out.reserve(bytes + 64);
    for (qint64 i = 1;; ++i) {
        const QByteArray n = QByteArray::number(i);
        const qsizetype size = 40 + n.size();
        if (out.size() + size > bytes)
            break;
        out += "function f" + n + "(a,b){ // sum\n  return a+b;\n}\n";
    }
    return out;
}

// The middle of the lines that hold text (an empty line after a final line feed is not one).
template <typename Document> qint64 middleTextLine(const Document &doc)
{
    const qint64 length = doc.storage().length();
    const bool finalFeed = length > 0 && doc.storage().text(TextRange(length - 1, 1)) == QLatin1String("\n");
    return (doc.lines().count() - (finalFeed ? 1 : 0)) / 2;
}

// One line of JSON to about `bytes`: an array of small records, a line feed after it.
QByteArray oneLineJSON(qint64 bytes)
{
    static const char *const words[] = {"alpha", "beta", "gamma", "lorem ipsum", "a \\\"quoted\\\" word", "x"};
    QByteArray out;
    out.reserve(bytes + 256);
    out += '[';
    for (qint64 i = 0; out.size() < bytes - 200; ++i) {
        if (i > 0)
            out += ',';
        const QByteArray n = QByteArray::number(i);
        out += "{\"id\":" + n + ",\"name\":\"item " + n + " " + words[i % 6] + "\",\"price\":" + QByteArray::number(i % 9973) + "."
               + QByteArray::number(i % 89) + ",\"tags\":[\"" + words[(i / 6) % 6] + "\",\"" + words[(i / 36) % 6]
               + "\"],\"ok\":" + (i % 3 ? "true" : "false") + ",\"note\":\"lorem ipsum dolor sit amet, consectetur adipiscing\"}";
    }
    out += "]\n";
    return out;
}

// JavaScript with a "return" about every 55 bytes, as in the text the figures were first taken on.
QByteArray syntheticJavaScript(qint64 bytes)
{
    QByteArray out;
    out.reserve(bytes + 4096);
    for (int i = 100000; out.size() < bytes; ++i) {
        const QByteArray n = QByteArray::number(i), a = QByteArray::number(i % 1000);
        out += "export const get" + n + " = (o) => { return o.value + " + a + "; };\n"
               "function sum" + n + "(a, b) {\n"
               "  if (a > b) return a - b;\n"
               "  const label = \"sum-" + n + "\", pattern = /^[a-z_]+\\d*$/i;\n"
               "  return pattern.test(label) ? a + b : " + a + ";\n"
               "}\n"
               "class Item" + n + " extends Base {\n"
               "  get id() { return " + n + "; }\n"
               "  get ok() { return true; }\n"
               "  valueOf() { return this.id * 2; }\n"
               "  toString() { return `item ${this.id} of " + a + "`; }\n"
               "}\n\n";
    }
    // Whole lines only.
    out.truncate(out.lastIndexOf('\n', bytes - 1) + 1);
    return out;
}

// `file`'s bytes repeated to at most `bytes` (the largest file a document opens; one copy at
// least), each copy starting on a line of its own.
QByteArray repeated(const QByteArray &file, qint64 bytes)
{
    QByteArray unit = file;
    if (!unit.endsWith('\n'))
        unit += '\n';
    QByteArray out;
    out.reserve(bytes + unit.size());
    do
        out += unit;
    while (out.size() + unit.size() <= bytes);
    return out;
}

// A 64-bit FNV-1a of the text's units, read where they lie.
quint64 fingerprint(const TextSnapshot &text)
{
    quint64 h = 1469598103934665603ULL;
    text.forEachChunk(TextRange(0, text.length()), [&](QStringView chunk) {
        for (const QChar c : chunk) {
            h ^= c.unicode();
            h *= 1099511628211ULL;
        }
        return true;
    });
    return h;
}

// The largest gap between the ticks of a 1 ms timer on the main thread.
class StallMeter
{
public:
    StallMeter()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        longest_ = lapLongest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    double stop()
    {
        tick();
        timer_.stop();
        return longest_;
    }
    // The longest stall since start() or the last call.
    double lap()
    {
        tick();
        return std::exchange(lapLongest_, 0.0);
    }

private:
    void tick()
    {
        const double now = double(clock_.nsecsElapsed()) / 1e6;
        longest_ = std::max(longest_, now - last_);
        lapLongest_ = std::max(lapLongest_, now - last_);
        last_ = now;
    }
    QTimer timer_;
    QElapsedTimer clock_;
    double last_ = 0, longest_ = 0, lapLongest_ = 0;
};

// The resident size read every millisecond on a thread of its own, for what the kernel's
// high-water mark cannot say: when the peak came and how much of it malloc held in use then
// (read only when the resident size reaches a new high, since reading it locks the arenas).
// With ZZ_PEAK_TRACE set, a line a 50 ms to stderr: seconds, resident and in-use ÷ the file.
class PeakSampler
{
public:
    explicit PeakSampler(double bytes) : bytes_(bytes) {}
    void start()
    {
        stop_ = false;
        thread_ = std::thread([this] { run(); });
    }
    void stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    double peakAtS() const { return peakAt_; }
    double peakX() const { return double(peakPages_) * double(pageSize()) / bytes_; }
    double heapAtPeakX() const { return heapAtPeak_ / bytes_; }

private:
    static long pageSize() { return sysconf(_SC_PAGESIZE); }
    static double heapInUse()
    {
        const struct mallinfo2 heap = mallinfo2();
        return double(heap.uordblks + heap.hblkhd);
    }
    void run()
    {
        const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        const bool trace = qEnvironmentVariableIsSet("ZZ_PEAK_TRACE");
        QElapsedTimer clock;
        clock.start();
        qint64 lastTrace = -50;
        char buffer[128];
        while (!stop_.load(std::memory_order_relaxed)) {
            const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
            if (n > 0) {
                buffer[n] = 0;
                long size = 0, resident = 0;
                if (std::sscanf(buffer, "%ld %ld", &size, &resident) == 2) {
                    const double now = double(clock.nsecsElapsed()) / 1e9;
                    if (resident > peakPages_) {
                        peakPages_ = resident;
                        peakAt_ = now;
                        heapAtPeak_ = heapInUse();
                    }
                    if (trace && clock.elapsed() - lastTrace >= 50) {
                        lastTrace = clock.elapsed();
                        std::fprintf(stderr, "  %.3f s  rss %.3f  heap %.3f\n", now,
                                     double(resident) * double(pageSize()) / bytes_, heapInUse() / bytes_);
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::close(fd);
    }
    double bytes_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    long peakPages_ = 0;
    double peakAt_ = 0, heapAtPeak_ = 0;
};

struct Figures {
    double stallMs = 0, cpuMs = 0, resultS = 0, settledS = 0, peakX = 0, beforeX = 0, afterX = 0;
    double heapX = 0, textX = 0, tokensX = 0, linesX = 0, anonX = 0, fileX = 0, freeHeldX = 0;
    bool ok = false;
    std::vector<std::pair<const char *, double>> own; // the step's own figures
};

class Bench;

// One named operation. `prepare` runs unmeasured and puts in place what the operation needs;
// `start` is what the user does; `done` answers once its result is in place; `check` (run
// after measuring) answers whether the result is right.
struct Step {
    const char *name;
    std::function<void(Bench &)> prepare;
    std::function<void(Bench &)> start;
    std::function<bool(Bench &)> done;
    std::function<bool(Bench &)> check;
};

class Bench
{
public:
    Bench(QString path, qint64 bytes) : path_(std::move(path)), bytes_(bytes) {}

    qint64 bytes() const { return bytes_; }
    Workspace &workspace() { return AppDelegate::shared()->workspace(); }
    MainWindow &window() { return *AppDelegate::shared()->window(); }
    std::shared_ptr<EditorDocument> document() { return workspace().activeDocument(); }
    CodeTextView *view() { return Actions::activeCodeView(workspace()); }
    // What the file's text looked like when opened.
    quint64 originalFingerprint() const { return original_; }
    qint64 originalLength() const { return originalLength_; }
    qint64 originalLines() const { return originalLines_; }
    // The text's first eight units as opened.
    const QString &originalStart() const { return originalStart_; }
    // How many times "return" occurs in the file's text (case ignored, as the find bar's default).
    qint64 returns() const { return returns_; }

    // The last toast shown (toasts go after 2.5 s, often before a step has settled).
    const QString &lastToast() const { return lastToast_; }
    void watchToasts()
    {
        QObject::connect(&workspace(), &Workspace::toastChanged, [this] {
            if (workspace().toast())
                lastToast_ = *workspace().toast();
        });
    }

    // Runs the event loop until `condition` holds or `seconds` pass; false on the time-out.
    // Objects let go with deleteLater() go too, as the program's own loop deletes them (events
    // processed from here, outside any loop, leave them alone otherwise).
    // The loop sleeps between events (processEvents with a time limit never waits, and would
    // count its spinning as the main thread's work); a 5 ms timer wakes it to look again.
    bool waitUntil(const std::function<bool()> &condition, double seconds = 600)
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
    void spin(double seconds)
    {
        QElapsedTimer clock;
        clock.start();
        waitUntil([&] { return clock.elapsed() >= qint64(seconds * 1000); });
    }

    // Nothing of the active document is scanning or busy.
    bool quiet()
    {
        const auto doc = document();
        return !doc
               || (!doc->highlighter().isScanning() && !doc->highlighter().isScanOwed() && !doc->statusBusy() && !StowedText::isBusy());
    }

    // The file (or `path`) opened afresh in the active pane, every other document closed unsaved
    // and the clipboard emptied, its colours applied; remembers what the file's text looks like.
    void openFresh(const QString &path = {})
    {
        closeAll();
        const auto doc = workspace().open(path.isEmpty() ? path_ : path);
        if (!doc)
            fail("the workspace did not open the file");
        waitUntil([&] { return view() && view()->document() == doc.get(); }, 30);
        focusEditor();
        waitUntil([&] { return doc->highlighter().version() > 0 && quiet(); });
        if (original_ == 0) {
            original_ = fingerprint(doc->storage().snapshot());
            originalLength_ = doc->storage().length();
            originalLines_ = doc->lines().count();
            originalStart_ = doc->storage().text(TextRange(0, std::min<qint64>(8, originalLength_)));
            returns_ = countReturns(doc->storage().snapshot());
        }
        fresh_ = path.isEmpty();
        spin(0.3);
    }
    // Every document closed unsaved and gone, the clipboard emptied.
    void closeAll()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("-"));
        unsplit();
        typed_.clear();
        // Closed from a list of their own: each close takes its document out of the workspace's
        // list, and a walk over that one skipped the document after it, which stayed open.
        const std::vector<std::weak_ptr<EditorDocument>> closed(workspace().documents().begin(),
                                                                workspace().documents().end());
        for (const auto &doc : closed)
            if (const auto open = doc.lock())
                workspace().close(open, nullptr, true);
        // Their views go on a later turn, and the documents with them.
        if (!waitUntil([&] { return std::all_of(closed.begin(), closed.end(), [](const auto &d) { return d.expired(); }); }, 600))
            fail("a closed document stays in memory");
        fresh_ = false;
    }
    // The file opened and shown, its colours not waited for, then a key typed at its start.
    void openAndType()
    {
        const auto doc = workspace().open(path_);
        if (!doc)
            fail("the workspace did not open the file");
        waitUntil([&] { return view() && view()->document() == doc.get(); }, 30);
        focusEditor();
        note("open_stall_ms", lapStall());
        note("shown_s", elapsed());
        view()->setSelectedRange(TextRange(0, 0));
        key(Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
    }
    // The file as opened, unless a step has changed it since.
    void ensureFresh()
    {
        const auto changed = [&] {
            const auto doc = document(); // let go before the document is closed
            return !fresh_ || !doc || doc->storage().length() != originalLength_ || doc->undoManager().canUndo();
        };
        if (changed())
            openFresh();
    }
    void changed() { fresh_ = false; }
    // One key typed at the start of the text in the active editor (an insertion: the history
    // holds nothing of the text as opened), until its colours have settled.
    void typeAtStart(const QString &key)
    {
        view()->setSelectedRange(TextRange(0, 0));
        this->key(0, Qt::NoModifier, key);
        typed_ += key;
        changed();
        waitUntil([&] { return quiet(); });
    }
    // What was typed at the start since the file was opened (ASCII).
    const QString &typed() const { return typed_; }
    // The active document shown in a second pane too, that pane's editor active and focused.
    // The file as opened, with one key typed at its start or shown in a second pane.
    void freshWithKeyOrPanes(bool panes)
    {
        ensureFresh();
        if (panes)
            splitPanes();
        else
            typeAtStart(QStringLiteral("x"));
    }

    void splitPanes()
    {
        const auto doc = document();
        if (workspace().panes().size() < 2)
            menu("view.split");
        if (!waitUntil([&] { return workspace().panes().size() == 2 && view() && view()->document() == doc.get(); }, 30))
            fail("the second pane did not show the document");
        focusEditor();
        spin(0.3);
        waitUntil([&] { return quiet(); });
    }
    // Back to one pane.
    void unsplit()
    {
        if (workspace().panes().size() > 1) {
            workspace().toggleSplit();
            spin(0.3);
            focusEditor();
        }
    }
    // Whether the document holds what the formatter makes of the file's text with what was
    // typed at its start (after measuring only).
    bool holdsFormattedFile()
    {
        QFile in(path_);
        if (!in.open(QIODevice::ReadOnly))
            fail("cannot read the file");
        const auto doc = document();
        const CodeFormatter::Options options{doc->indentUnit(), &doc->language(), false};
        const QString formatted = CodeFormatter::format(typed_ + QString::fromUtf8(in.readAll()), options);
        return fingerprint(doc->storage().snapshot()) == fingerprint(TextSnapshot(formatted));
    }
    // "Plegar todo" on the fresh file, until its folds land (on a worker for many regions).
    void foldAllLanded()
    {
        ensureFresh();
        menu("fold.all");
        waitUntil([&] { return !document()->folded().empty(); });
        changed();
    }
    // The file as opened with `text` inserted at the start of its middle line (so in pieces, as
    // after typing).
    void freshEditedInMiddle(const QString &text)
    {
        ensureFresh();
        const auto doc = document();
        doc->storage().replace(TextRange(doc->lines().start(doc->lines().count() / 2), 0), text);
        changed();
    }
    // The names of the active document's next undo and redo steps.
    QString undoName()
    {
        const auto doc = document();
        return doc ? doc->undoManager().undoActionName() : QString();
    }
    QString redoName()
    {
        const auto doc = document();
        return doc ? doc->undoManager().redoActionName() : QString();
    }

    // The keyboard focus in the active editor, where the workspace puts it one turn after
    // showing it (given there at once when the offscreen window does not pass it on).
    void focusEditor()
    {
        const auto inEditor = [&] {
            QWidget *focus = QApplication::focusWidget();
            return view() && focus && (focus == view() || view()->isAncestorOf(focus));
        };
        if (!waitUntil(inEditor, 5) && view())
            view()->setFocus();
    }

    // A key typed into the widget with the keyboard focus (the editor, after openFresh).
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {}, QWidget *to = nullptr)
    {
        QWidget *target = to ? to : QApplication::focusWidget();
        if (!target)
            target = view();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(target, &release);
    }
    // How many keys typeSettled types: ZZ_BENCH_KEYS (a profile wants more samples), else ten.
    static int keyCount()
    {
        const int asked = qEnvironmentVariableIntValue("ZZ_BENCH_KEYS");
        return asked > 0 ? asked : 10;
    }
    // keyCount() keys typed one after another at `at` (the caret put there before each), each
    // once the one before has settled (its rescan landed): key_cpu_ms, the main thread's
    // processor time a key from the key until settled, on average, key_max_cpu_ms its most,
    // and key_stall_ms the longest stall over them.
    void typeSettled(qint64 at)
    {
        const int count = keyCount();
        double total = 0;
        double most = 0;
        double stall = 0;
        lapStall();
        for (int k = 0; k < count; ++k) {
            view()->setSelectedRange(TextRange(at, 0));
            const double cpu0 = threadCpuMs();
            key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            waitUntil([&] { return quiet(); });
            const double cpu = threadCpuMs() - cpu0;
            total += cpu;
            most = std::max(most, cpu);
            stall = std::max(stall, lapStall());
        }
        note("key_cpu_ms", total / count);
        note("key_max_cpu_ms", most);
        note("key_stall_ms", stall);
    }
    // Keys that add and remove a line at the function whose header is line `header`: Return at
    // the header's end (inside its region), then the line it made taken out again with
    // Backspace over it, then the same at the header's start (beside the region), keyCount() / 4
    // times (once at least), each key once the one before has settled. Adds to the totals
    // lineKeysNote() tells.
    void lineKeysSettled(qint64 header, bool brace)
    {
        const int rounds = std::max(1, keyCount() / 4);
        const auto settle = [&](auto &&press) {
            const auto doc = document();
            const size_t folded = doc->folded().blockCount();
            const size_t scanned = doc->highlighter().rawFolds().blockCount();
            const double cpu0 = threadCpuMs();
            press();
            waitUntil([&] { return quiet(); });
            lineKeysRecounted_ += doc->folded().blockCount() != folded || doc->highlighter().rawFolds().blockCount() != scanned;
            const double cpu = threadCpuMs() - cpu0;
            lineKeysTotal_ += cpu;
            lineKeysMost_ = std::max(lineKeysMost_, cpu);
            lineKeysStall_ = std::max(lineKeysStall_, lapStall());
            ++lineKeys_;
        };
        for (int k = 0; k < rounds; ++k) {
            for (const bool atEnd : {true, false}) {
                if (brace)
                    break;
                const auto doc = document();
                const qint64 at = atEnd ? doc->lines().start(header + 1) - 1 : doc->lines().start(header);
                view()->setSelectedRange(TextRange(at, 0));
                settle([&] { key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); });
                const qint64 caret = view()->selectedRange().location;
                view()->setSelectedRange(TextRange(at, caret - at));
                settle([&] { key(Qt::Key_Backspace); });
            }
            if (!brace)
                continue;
            // A block typed at the header's start ("{", closed as typed, then Return between):
            // a region more, then taken out again with Backspace over what was typed.
            const auto doc = document();
            const qint64 at = doc->lines().start(header);
            const qint64 length = doc->storage().length();
            view()->setSelectedRange(TextRange(at, 0));
            settle([&] { key(Qt::Key_BraceLeft, Qt::NoModifier, QStringLiteral("{")); });
            settle([&] { key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); });
            view()->setSelectedRange(TextRange(at, doc->storage().length() - length));
            settle([&] { key(Qt::Key_Backspace); });
        }
    }
    void lineKeysStart()
    {
        lineKeysTotal_ = lineKeysMost_ = lineKeysStall_ = 0;
        lineKeys_ = lineKeysRecounted_ = 0;
        lapStall();
    }
    void lineKeysNote()
    {
        note("keys", lineKeys_);
        // Keys after which a fold list has more or fewer blocks (those after the key moved).
        note("keys_changing_blocks", lineKeysRecounted_);
        note("key_cpu_ms", lineKeys_ ? lineKeysTotal_ / lineKeys_ : 0);
        note("key_max_cpu_ms", lineKeysMost_);
        note("key_stall_ms", lineKeysStall_);
    }
    // Return and the line taken out again near the start (the most folds after it) and in the
    // middle of the short functions.
    void lineKeysAtStartAndMiddle(bool brace)
    {
        lineKeysStart();
        lineKeysSettled(3, brace);
        lineKeysSettled(originalLines() / 2 / 3 * 3, brace);
        lineKeysNote();
    }
    // A click on the fold mark of a line on screen, in the editor's gutter.
    void clickFoldMark(qint64 line)
    {
        GutterView *gutter = static_cast<EditorView *>(view()->editorView())->gutter();
        const auto row = view()->caretRect(document()->lines().start(line));
        if (!row)
            fail("the line is not on screen");
        const QPointF inViewport(0, row->center().y());
        const QPointF point(gutter->width() - 7, gutter->mapFromGlobal(view()->viewport()->mapToGlobal(inViewport)).y());
        const QPointF global = gutter->mapToGlobal(point);
        QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(gutter, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(gutter, &release);
    }
    // The menu item of a command, triggered.
    void menu(const char *id)
    {
        QAction *action = MainMenu::shared().commandAction(QString::fromLatin1(id));
        if (!action) {
            std::fprintf(stderr, "no menu item for %s\n", id);
            _exit(1);
        }
        action->trigger();
    }

    // The text view of the active document in the pane that is not the active one.
    BaseTextView *otherView()
    {
        const auto doc = document();
        if (!doc)
            return nullptr;
        for (const auto &pane : workspace().panes())
            if (pane->id() != workspace().activePaneID())
                if (PaneEditor *editor = workspace().cachedEditor(doc->id(), pane->id()))
                    if (QWidget *widget = editor->widget())
                        return qobject_cast<BaseTextView *>(widget) ? qobject_cast<BaseTextView *>(widget)
                                                                     : widget->findChild<BaseTextView *>();
        return nullptr;
    }

    // ---- Find from the start ("find-top").
    void resetFind() { findPhase_ = 0; }
    // The `n`th match (from 0) of the step's query, case ignored, in the file as opened.
    TextRange expectedMatch(int n)
    {
        const TextSnapshot text = document()->storage().snapshot();
        const auto whole = text.contiguous();
        qint64 at = -1;
        for (int i = 0; i <= n && whole; ++i)
            at = whole->indexOf(QLatin1String("tags"), at + 1, Qt::CaseInsensitive);
        return TextRange(at, 4);
    }
    FindBar *visibleFindBar()
    {
        FindBar *bar = nullptr;
        waitUntil([&] {
            for (FindBar *f : window().findChildren<FindBar *>())
                if (f->isVisible())
                    bar = f;
            return bar != nullptr;
        }, 10);
        return bar;
    }
    // Once the first match is selected, "Buscar siguiente"; true once the second one is.
    bool findTopDone()
    {
        if (findPhase_ == 0 && view()->selectedRange() == expectedMatch(0)) {
            note("first_s", elapsed());
            note("first_stall_ms", lapStall());
            findPhase_ = 1;
            menu("find.next");
        }
        return findPhase_ == 1 && view()->selectedRange() == expectedMatch(1);
    }

    // The find bar of the active pane, shown by "Reemplazar…" (its replace row open).
    FindBar *findBar()
    {
        menu("find.replace");
        return visibleFindBar();
    }
    // `text` typed into `field` (replacing what it held), as keys.
    void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        key(Qt::Key_Backspace);
        for (const QChar c : text)
            key(0, Qt::NoModifier, QString(c));
    }
    // The find bar with "return" and "retorno" typed and its live search done.
    FindBar *findBarReady()
    {
        FindBar *bar = findBar();
        if (!bar)
            return nullptr;
        // Keys typed while the bar takes the keyboard are held for its find field, wherever
        // they were sent.
        waitUntil([] { return !KeyboardReturn::holding(); }, 5);
        type(bar->findField(), QStringLiteral("return"));
        type(bar->replaceField(), QStringLiteral("retorno"));
        spin(0.2 + FindController::liveDelayMs / 1000.0);
        return bar;
    }
    QAbstractButton *button(QWidget *in, const QString &text)
    {
        for (QAbstractButton *b : in->findChildren<QAbstractButton *>())
            if (b->text() == text && b->isVisible())
                return b;
        return nullptr;
    }

    // The replace all of step "replace", set off: the find bar ready, the button clicked.
    bool startReplaceAll()
    {
        FindBar *bar = findBarReady();
        QAbstractButton *all = bar ? button(bar, QStringLiteral("Reemplazar todo")) : nullptr;
        if (!all)
            return false;
        replaceStart_ = document()->editVersion();
        all->click();
        changed();
        return true;
    }
    bool replaceAllDone()
    {
        const auto doc = document();
        return doc && doc->editVersion() != replaceStart_ && doc->storage().length() == replacedLength() && !doc->statusBusy();
    }
    // "retorno" is one unit longer than "return".
    qint64 replacedLength() const { return originalLength_ + returns_; }
    // The same unmeasured, with the find bar closed again.
    void replaceAllNow()
    {
        ensureFresh();
        if (!startReplaceAll() || !waitUntil([&] { return replaceAllDone(); }))
            fail("replace all did not end");
        closeFindBar();
        waitUntil([&] { return quiet(); });
    }
    // The bytes on disk of the unnamed files the process holds in the cache folder (the undo
    // history's; du and ls see none of them).
    static double unnamedFileBytes()
    {
        const QByteArray folder = QFile::encodeName(AppPaths::cache());
        double total = 0;
        QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QString &name : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            char target[4096];
            const QByteArray link = QFile::encodeName(fds.filePath(name));
            const ssize_t n = readlink(link.constData(), target, sizeof target - 1);
            if (n <= 0)
                continue;
            const QByteArray path(target, int(n));
            struct stat st {};
            if (path.startsWith(folder + '/') && path.endsWith(" (deleted)") && stat(link.constData(), &st) == 0 && S_ISREG(st.st_mode))
                total += double(st.st_blocks) * 512;
        }
        return total;
    }
    // The whole-text commands of the row steps, in order: the step's name, the undo step's name
    // once it has landed, and how it is given.
    struct RowCommand {
        const char *step, *undoName;
        std::function<void(Bench &)> give;
    };
    static const std::vector<RowCommand> &rowCommands()
    {
        static const std::vector<RowCommand> all = {
            {"row-sort", "Ordenar", [](Bench &b) { b.menu("text.sortAsc"); }},
            {"row-comment", "Comentar",
             [](Bench &b) {
                 b.key(Qt::Key_A, Qt::ControlModifier);
                 b.menu("edit.comment");
             }},
            {"row-tab", "Aumentar sangría",
             [](Bench &b) {
                 b.key(Qt::Key_A, Qt::ControlModifier);
                 b.key(Qt::Key_Tab);
             }},
            {"row-backtab", "Reducir sangría",
             [](Bench &b) {
                 b.key(Qt::Key_A, Qt::ControlModifier);
                 b.key(Qt::Key_Backtab, Qt::ShiftModifier);
             }},
            {"row-join", "Unir líneas",
             [](Bench &b) {
                 b.key(Qt::Key_A, Qt::ControlModifier);
                 b.menu("edit.join");
             }},
            {"row-unique", "Quitar duplicadas", [](Bench &b) { b.menu("text.unique"); }},
        };
        return all;
    }
    void giveRowCommand(size_t i)
    {
        rowGiven_ = i;
        changed();
        rowCommands()[i].give(*this);
    }
    bool rowCommandLanded()
    {
        const auto doc = document();
        return doc && undoName() == QString::fromUtf8(rowCommands()[rowGiven_].undoName) && !doc->statusBusy()
               && doc->editVersion() != rowVersion_;
    }
    // The row's commands before the `i`th in place on the file as opened with a key typed, made
    // unless the document is just that already.
    void rowBefore(size_t i)
    {
        const auto doc = document();
        if (!(doc && rowDone_ == i && doc->editVersion() == rowVersion_)) {
            ensureFresh();
            typeAtStart(QStringLiteral("k"));
            for (size_t at = 0; at < i; ++at) {
                rowVersion_ = document()->editVersion();
                giveRowCommand(at);
                if (!waitUntil([&] { return rowCommandLanded(); }))
                    fail("a command of the row did not end");
                waitUntil([&] { return quiet(); });
            }
        }
        rowVersion_ = document()->editVersion();
    }
    // After the measured command has landed: the row stands one further.
    bool rowMeasuredLanded()
    {
        if (!rowCommandLanded())
            return false;
        rowDone_ = rowGiven_ + 1;
        rowVersion_ = document()->editVersion();
        return true;
    }

    // Step "history": the next of its commands, once the one before has landed; true after the
    // last has landed.
    static constexpr int historyCommands = 20;
    bool historyGoesOn()
    {
        const auto doc = document();
        if (!doc)
            return false;
        sampleHistoryDisk();
        const bool landed = doc->editVersion() != historyVersion_ && !doc->statusBusy();
        if (historyIssued_ > 0 && !landed)
            return false;
        if (historyIssued_ > 0 && historyIssued_ == historyLanded_ + 1) {
            ++historyLanded_;
            historyDiskPeak_ = std::max(historyDiskPeak_, unnamedFileBytes());
        }
        if (historyLanded_ == historyCommands)
            return true;
        historyVersion_ = doc->editVersion();
        key(Qt::Key_A, Qt::ControlModifier);
        menu(historyIssued_ % 2 == 0 ? "edit.upper" : "edit.lower");
        ++historyIssued_;
        changed();
        return false;
    }
    void startHistory()
    {
        historyIssued_ = historyLanded_ = 0;
        historyDiskPeak_ = 0;
        historyDiskClock_.start();
        historyGoesOn();
    }
    void sampleHistoryDisk()
    {
        if (historyDiskClock_.isValid() && historyDiskClock_.elapsed() < 50)
            return;
        historyDiskClock_.start();
        historyDiskPeak_ = std::max(historyDiskPeak_, unnamedFileBytes());
    }
    double historyDiskPeak() const { return historyDiskPeak_; }
    void startDiskPeak()
    {
        historyDiskPeak_ = unnamedFileBytes();
        historyDiskClock_.start();
    }
    // The same unmeasured, when the document is not already that history.
    void historyNow()
    {
        if (historyLanded_ == historyCommands && !fresh_ && document() && document()->undoManager().undoActionName() == QStringLiteral("Minúsculas")
            && !document()->undoManager().canRedo())
            return;
        ensureFresh();
        startHistory();
        if (!waitUntil([&] { return historyGoesOn(); }))
            fail("the history of commands did not end");
        waitUntil([&] { return quiet(); });
    }
    // One undo or redo key, and whether its step has landed since.
    void stepKey(bool redo)
    {
        historyVersion_ = document()->editVersion();
        key(Qt::Key_Z, redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    }
    bool stepLanded()
    {
        const auto doc = document();
        return doc && doc->editVersion() != historyVersion_ && !doc->statusBusy();
    }
    // The fingerprints of the file's text upper-cased and that lower-cased: the texts of the
    // history's odd and even commands (read after measuring only).
    std::pair<quint64, quint64> historyFingerprints()
    {
        QFile in(path_);
        if (!in.open(QIODevice::ReadOnly))
            fail("cannot read the file");
        QString text = QString::fromUtf8(in.readAll()).toUpper();
        const quint64 upper = fingerprint(TextSnapshot(text));
        text = text.toLower();
        return {upper, fingerprint(TextSnapshot(text))};
    }
    // The text after `commands` of the history's commands is the one it should be.
    bool holdsHistoryText(int commands)
    {
        static std::optional<std::pair<quint64, quint64>> expected;
        if (!expected)
            expected = historyFingerprints();
        const quint64 want = commands == 0 ? original_ : commands % 2 == 1 ? expected->first : expected->second;
        return fingerprint(document()->storage().snapshot()) == want;
    }
    int historyUndone_ = 0;

    void closeFindBar()
    {
        workspace().setFindVisible(false);
        spin(0.2);
        focusEditor();
    }

    // The file as opened, or the same text in pieces (its first unit replaced by itself), with
    // nothing on the clipboard.
    void prepareCopy(bool edited)
    {
        ensureFresh();
        if (edited) {
            TextStorage &storage = document()->storage();
            storage.replace(TextRange(0, 1), storage.text(TextRange(0, 1)));
            changed();
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("-"));
        clipboardChanges_ = 0;
    }
    // Whether something was put on the clipboard since prepareCopy() (read without converting
    // what it holds).
    bool clipboardChanged() const { return clipboardChanges_ > 0; }
    void watchClipboard()
    {
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [this] { ++clipboardChanges_; });
    }
    // Another program reading the clipboard: xclip, started with an argument vector through
    // posix_spawnp (no copy of this process's page tables on the main thread, which a fork of
    // a process this size would take), its output into a file beside the document's.
    void startClipboardReader()
    {
        readerOutput_ = path_ + QStringLiteral(".served");
        const QByteArray output = QFile::encodeName(readerOutput_);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        char program[] = "xclip", out[] = "-o", selection[] = "-selection", clipboard[] = "clipboard";
        char *argv[] = {program, out, selection, clipboard, nullptr};
        readerStatus_.reset();
        const int error = posix_spawnp(&reader_, program, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            fail("cannot start xclip (apt-get install xclip)");
    }
    bool clipboardReaderEnded()
    {
        if (readerStatus_)
            return true;
        int status = 0;
        if (::waitpid(reader_, &status, WNOHANG) != reader_)
            return false;
        readerStatus_ = status;
        note("served_s", elapsed());
        return true;
    }
    // Whether the reader ended well and printed the file's bytes (its output then goes).
    bool readerPrintedFile()
    {
        bool same = readerStatus_ && WIFEXITED(*readerStatus_) && WEXITSTATUS(*readerStatus_) == 0;
        QFile printed(readerOutput_), file(path_);
        if (!printed.open(QIODevice::ReadOnly) || !file.open(QIODevice::ReadOnly))
            fail("cannot read the reader's output or the file");
        same = same && printed.size() == file.size();
        while (same && !file.atEnd())
            same = printed.read(16 << 20) == file.read(16 << 20);
        printed.remove();
        return same;
    }

    // Whether the clipboard's text is the file's (read whole: after measuring only).
    bool clipboardHoldsFile()
    {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasText() && fingerprint(TextSnapshot(data->text())) == original_;
    }

    void fail(const char *what)
    {
        std::fprintf(stderr, "%s\n", what);
        std::fflush(stderr);
        _exit(1);
    }

    Figures run(const Step &step)
    {
        if (step.prepare)
            step.prepare(*this);
        waitUntil([&] { return quiet(); });
        spin(0.3);
        Figures f;
        f.beforeX = residentMb() * mb / double(bytes_);
        own_.clear();
        StallMeter stalls;
        stalls_ = &stalls;
        QElapsedTimer clock;
        resetResidentPeak();
        PeakSampler sampler{double(bytes_)};
        sampler.start();
        stalls.start();
        clock.start();
        clock_ = clock;
        const double cpu0 = threadCpuMs();
        markTime(step.name, "start");
        step.start(*this);
        const double limit = qEnvironmentVariableIsSet("ZZ_RESULT_LIMIT_S") ? qEnvironmentVariable("ZZ_RESULT_LIMIT_S").toDouble() : 600;
        if (!waitUntil([&] { return step.done(*this); }, limit))
            std::fprintf(stderr, "%s: no result after %.0f s\n", step.name, limit);
        f.resultS = double(clock.nsecsElapsed()) / 1e9;
        waitUntil([&] { return quiet(); });
        f.settledS = double(clock.nsecsElapsed()) / 1e9;
        spin(0.3);
        f.stallMs = stalls.stop();
        markTime(step.name, "end");
        f.cpuMs = threadCpuMs() - cpu0;
        stalls_ = nullptr;
        sampler.stop();
        note("peak_at_s", sampler.peakAtS());
        note("sampled_peak_x", sampler.peakX());
        note("heap_at_peak_x", sampler.heapAtPeakX());
        f.peakX = residentPeakMb() * mb / double(bytes_);
        f.afterX = residentMb() * mb / double(bytes_);
        const struct mallinfo2 heap = mallinfo2();
        f.heapX = double(heap.uordblks + heap.hblkhd) / double(bytes_);
        f.freeHeldX = double(heap.fordblks) / double(bytes_);
        f.anonX = procStatusMb("RssAnon:") * mb / double(bytes_);
        f.fileX = procStatusMb("RssFile:") * mb / double(bytes_);
        if (qEnvironmentVariableIsSet("ZZ_TRIM_AFTER")) {
            QElapsedTimer trim;
            trim.start();
            malloc_trim(0);
            note("trim_ms", double(trim.nsecsElapsed()) / 1e6);
            note("trimmed_x", residentMb() * mb / double(bytes_));
        }
        if (const auto doc = document()) {
            f.textX = double(doc->storage().length()) * 2 / double(bytes_);
            f.tokensX = double(doc->highlighter().tokens().memoryBytes()) / double(bytes_);
            f.linesX = double(doc->lines().bytesHeld()) / double(bytes_);
            const SyntaxHighlighter &colours = doc->highlighter();
            note("folds_x", double(colours.rawFolds().bytes() + colours.indentationFolds().bytes()) / double(bytes_));
        }
        f.ok = !step.check || step.check(*this);
        f.own = std::move(own_);
        return f;
    }

    // With ZZ_STEP_TIMES set, the monotonic clock's seconds at a step's start and end on
    // stderr, to pick its span out of a profile (perf record -k CLOCK_MONOTONIC).
    static void markTime(const char *step, const char *what)
    {
        if (!qEnvironmentVariableIsSet("ZZ_STEP_TIMES"))
            return;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(stderr, "%s %s %ld.%06ld\n", step, what, long(now.tv_sec), long(now.tv_nsec / 1000));
    }

    // For a step's own figures, while it is measured: the longest stall since the last lap (or
    // the start), and the seconds since the start.
    double lapStall() { return stalls_ ? stalls_->lap() : 0; }
    double elapsed() const { return double(clock_.nsecsElapsed()) / 1e9; }
    void note(const char *name, double value) { own_.emplace_back(name, value); }

    // Whether the document holds the file's lines in the order of their full collation keys
    // (the default locale's, case ignored, accents kept), equal keys in the file's order, with
    // the file's final line feed. Read whole: after measuring only.
    bool holdsCollatedFile()
    {
        QFile in(path_);
        if (!in.open(QIODevice::ReadOnly))
            fail("cannot read the file");
        const QString text = QString::fromUtf8(in.readAll());
        in.close();
        const bool feed = text.endsWith(QLatin1Char('\n'));
        const QList<QStringView> lines = QStringView(text).first(text.size() - (feed ? 1 : 0)).split(QLatin1Char('\n'));
        const QByteArray name = QLocale().language() == QLocale::C ? QByteArray() : QLocale().name().toLatin1();
        UErrorCode status = U_ZERO_ERROR;
        UCollator *collator = ucol_open(name.constData(), &status);
        if (U_FAILURE(status))
            return false;
        ucol_setStrength(collator, UCOL_SECONDARY);
        std::vector<std::string> keys(size_t(lines.size()));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const auto units = reinterpret_cast<const UChar *>(lines[i].utf16());
            const int32_t length = ucol_getSortKey(collator, units, int32_t(lines[i].size()), nullptr, 0);
            keys[size_t(i)].resize(size_t(length));
            ucol_getSortKey(collator, units, int32_t(lines[i].size()), reinterpret_cast<uint8_t *>(keys[size_t(i)].data()), length);
        }
        ucol_close(collator);
        std::vector<quint32> order(keys.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = quint32(i);
        std::stable_sort(order.begin(), order.end(), [&](quint32 x, quint32 y) { return keys[x] < keys[y]; });
        keys = {};
        QString expected;
        expected.reserve(text.size());
        for (size_t i = 0; i < order.size(); ++i) {
            if (i > 0)
                expected += QLatin1Char('\n');
            expected += lines[qsizetype(order[i])];
        }
        if (feed)
            expected += QLatin1Char('\n');
        return document()->storage().snapshot().toString() == expected;
    }

    // Whether the document holds the file's lines in the plain order (the file is ASCII): by
    // their bytes, each run of digits one token that compares by value, as the keys made here
    // say (a "0", the count of significant digits as its byte count and the count big-endian,
    // those digits); equal keys in the file's order, with the file's final line feed. Read
    // whole: after measuring only.
    bool holdsSortedFile()
    {
        QFile in(path_);
        if (!in.open(QIODevice::ReadOnly))
            fail("cannot read the file");
        const QByteArray bytes = typed_.toLatin1() + in.readAll();
        const bool feed = bytes.endsWith('\n');
        std::vector<QByteArrayView> lines;
        for (qsizetype at = 0, end = bytes.size() - (feed ? 1 : 0);;) {
            const qsizetype next = bytes.indexOf('\n', at);
            const qsizetype stop = next < 0 || next >= end ? end : next;
            lines.emplace_back(bytes.constData() + at, stop - at);
            if (stop == end)
                break;
            at = stop + 1;
        }
        const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        std::vector<std::string> keys(lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            const QByteArrayView line = lines[i];
            std::string &key = keys[i];
            for (qsizetype j = 0; j < line.size();) {
                if (!isDigit(line[j])) {
                    key += line[j++];
                    continue;
                }
                qsizetype end = j;
                while (end < line.size() && isDigit(line[end]))
                    ++end;
                qsizetype first = j;
                while (first < end && line[first] == '0')
                    ++first;
                const quint64 count = quint64(end - first);
                int countBytes = 1;
                while (countBytes < 8 && (count >> (8 * countBytes)) != 0)
                    ++countBytes;
                key += '0';
                key += char(countBytes);
                for (int b = countBytes - 1; b >= 0; --b)
                    key += char((count >> (8 * b)) & 0xFF);
                key.append(line.data() + first, size_t(end - first));
                j = end;
            }
        }
        std::vector<quint32> order(lines.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = quint32(i);
        std::stable_sort(order.begin(), order.end(), [&](quint32 x, quint32 y) { return keys[x] < keys[y]; });
        keys = {};
        quint64 h = 1469598103934665603ULL;
        const auto add = [&h](char c) {
            h ^= char16_t(uchar(c));
            h *= 1099511628211ULL;
        };
        for (size_t i = 0; i < order.size(); ++i) {
            if (i > 0)
                add('\n');
            for (const char c : lines[order[i]])
                add(c);
        }
        if (feed)
            add('\n');
        return fingerprint(document()->storage().snapshot()) == h;
    }
    // Whether the document holds the file's text (with what was typed at its start) in upper
    // case, or the Base64 of its UTF-8. Read whole: after measuring only.
    bool holdsTransformedFile(bool base64)
    {
        QFile in(path_);
        if (!in.open(QIODevice::ReadOnly))
            fail("cannot read the file");
        const QByteArray bytes = typed_.toUtf8() + in.readAll();
        const QString want = base64 ? QString::fromLatin1(bytes.toBase64()) : QString::fromUtf8(bytes).toUpper();
        return fingerprint(document()->storage().snapshot()) == fingerprint(TextSnapshot(want));
    }
    // Whether the document holds the file's text lower-cased (the history's last command) in
    // Base64.
    bool holdsLowerCasedFileInBase64()
    {
        QFile in(path_);
        if (!in.open(QIODevice::ReadOnly))
            fail("cannot read the file");
        const QString want = QString::fromLatin1(QString::fromUtf8(in.readAll()).toLower().toUtf8().toBase64());
        return fingerprint(document()->storage().snapshot()) == fingerprint(TextSnapshot(want));
    }
    // Whether the document holds the file's lines (with what was typed at its start) in the
    // reverse order, with the file's final line feed. Read whole: after measuring only.
    bool holdsReversedFile()
    {
        QFile in(path_);
        if (!in.open(QIODevice::ReadOnly))
            fail("cannot read the file");
        QByteArray bytes = typed_.toLatin1() + in.readAll();
        const bool feed = bytes.endsWith('\n');
        if (feed)
            bytes.chop(1);
        quint64 h = 1469598103934665603ULL;
        const auto add = [&h](char c) {
            h ^= char16_t(uchar(c));
            h *= 1099511628211ULL;
        };
        for (qsizetype end = bytes.size();;) {
            const qsizetype start = bytes.lastIndexOf('\n', end - 1) + 1;
            for (qsizetype i = start; i < end; ++i)
                add(bytes[i]);
            if (start == 0)
                break;
            add('\n');
            end = start - 1;
        }
        if (feed)
            add('\n');
        return fingerprint(document()->storage().snapshot()) == h;
    }
    // The fingerprint of "Unir líneas" over the whole file: the first line without the blanks
    // that end it, the others without spaces and tabs at either end, empty ones dropped, joined
    // by a space, the final line feed kept; what was typed at the start begins the first line.
    // Read a part at a time, after measuring.
    quint64 fileJoinedFingerprint()
    {
        QFile in(path_);
        if (!in.open(QIODevice::ReadOnly))
            fail("cannot read the file");
        quint64 h = 1469598103934665603ULL;
        const auto add = [&h](char c) {
            h ^= char16_t(uchar(c));
            h *= 1099511628211ULL;
        };
        QByteArray line = typed_.toLatin1();
        bool first = true, any = false, feed = false;
        const auto endLine = [&] {
            QByteArrayView piece(line);
            const auto blank = [first](char c) { return c == ' ' || c == '\t' || (first && QChar(QLatin1Char(c)).isSpace()); };
            while (!piece.isEmpty() && blank(piece.back()))
                piece.chop(1);
            while (!first && !piece.isEmpty() && blank(piece.front()))
                piece = piece.sliced(1);
            first = false;
            line.clear();
            if (piece.isEmpty())
                return;
            if (any)
                add(' ');
            any = true;
            for (const char c : piece)
                add(c);
        };
        QByteArray part;
        while (!(part = in.read(1 << 20)).isEmpty()) {
            for (const char c : std::as_const(part)) {
                if (c == '\n')
                    endLine();
                else
                    line += c;
            }
            feed = part.endsWith('\n');
        }
        endLine();
        if (feed)
            add('\n');
        return h;
    }

    // ---- Go to symbol.
    // Looked up once while it shows: a search of the window's widgets at every turn of the wait
    // would count as the main thread's work.
    // Escape in the palette's field, then the editor given the keyboard back.
    void closePalette()
    {
        if (CommandPalette *p = palette())
            key(Qt::Key_Escape, Qt::NoModifier, {}, p->field());
        waitUntil([&] { return !palette(); }, 10);
        focusEditor();
    }
    CommandPalette *palette()
    {
        if (palette_ && palette_->isVisible())
            return palette_;
        palette_ = nullptr;
        for (CommandPalette *p : window().findChildren<CommandPalette *>())
            if (p->isVisible())
                palette_ = p;
        return palette_;
    }
    // The symbol filter typed a key at a time, each once the rows of the one before show; true
    // once the whole filter's rows show. Called over and over while the step runs.
    bool symbolFilterTyped()
    {
        // The rows of the filter typed so far show when the best of them starts with it.
        CommandPalette *p = palette();
        const QString typed = symbolFilter().left(filterKeys_);
        if (!p || p->rows().empty() || !p->rows().front().title.startsWith(typed, Qt::CaseInsensitive))
            return false;
        if (filterKeys_ == 0) {
            note("filled_s", elapsed());
            note("open_stall_ms", lapStall());
        } else {
            keyStall_ = std::max(keyStall_, lapStall());
        }
        if (filterKeys_ == symbolFilter().size()) {
            note("key_stall_ms", keyStall_);
            return true;
        }
        key(0, Qt::NoModifier, QString(symbolFilter()[filterKeys_++]), p->field());
        return false;
    }
    void resetSymbolFilter() { filterKeys_ = 0, keyStall_ = 0; }
    static QString symbolFilter() { return symbolFilterText; }
    static inline QString symbolFilterText = QStringLiteral("sum12");

    // ---- Save with trimming: a copy of the file with two blanks ending every fourth line, cut
    // at whole lines so it is no longer than the file (the largest file a document may hold).
    const QString &trimPath() const { return trimPath_; }
    const QString &savePath() const { return savePath_; }
    const QString &path() const { return path_; }
    // A copy of the file opened, a key typed at its start: the original stays for other steps.
    void openSaveCopy()
    {
        savePath_ = QFileInfo(path_).dir().filePath(QStringLiteral("save.") + QFileInfo(path_).suffix());
        QFile::remove(savePath_);
        if (!QFile::copy(path_, savePath_))
            fail("cannot write the copy to save");
        openFresh(savePath_);
        view()->setSelectedRange(TextRange(0, 0));
        key(0, Qt::NoModifier, QStringLiteral("k"));
        changed();
    }
    qint64 trimmedLength() const { return trimmedLength_; }
    void openTrimCopy()
    {
        QFile in(path_);
        if (!in.open(QIODevice::ReadOnly))
            fail("cannot read the file");
        const QByteArray bytes = in.readAll();
        in.close();
        QByteArray out;
        out.reserve(bytes.size());
        qsizetype line = 0, blanks = 0;
        for (qsizetype at = 0; at < bytes.size();) {
            qsizetype end = bytes.indexOf('\n', at);
            if (end < 0)
                end = bytes.size();
            const bool spaced = (line + 1) % 4 == 0;
            if (out.size() + (end - at) + (spaced ? 3 : 1) > bytes.size())
                break;
            out.append(bytes.constData() + at, end - at);
            if (spaced) {
                out.append("  ");
                blanks += 2;
            }
            out.append('\n');
            ++line;
            at = end + 1;
        }
        trimPath_ = QFileInfo(path_).dir().filePath(QStringLiteral("trim.") + QFileInfo(path_).suffix());
        if (!writeBytes(trimPath_, out))
            fail("cannot write the copy to trim");
        openFresh(trimPath_);
        // Opened as written (ASCII: a unit a byte); the blanks go, the typed key stays.
        trimmedLength_ = out.size() - blanks + 1;
        untrimmedLength_ = out.size() + 1;
        view()->setSelectedRange(TextRange(0, 0));
        key(0, Qt::NoModifier, QStringLiteral("k"));
        untrimmed_ = fingerprint(document()->storage().snapshot());
        changed();
    }
    qint64 untrimmedLength() const { return untrimmedLength_; }
    // The text of the copy before its trimming (with the typed key).
    quint64 untrimmedFingerprint() const { return untrimmed_; }
    // "Guardar" with trimming, unmeasured, unless its step is the last one done.
    void trimSaveNow()
    {
        if (undoName() == trimStepName())
            return;
        openTrimCopy();
        Preferences::shared().set_trimTrailingOnSave(true);
        menu("file.save");
        if (!waitUntil([&] { return !document()->isDirty() && undoName() == trimStepName(); }))
            fail("save with trimming did not end");
        Preferences::shared().set_trimTrailingOnSave(false);
        waitUntil([&] { return quiet(); });
    }
    static QString trimStepName() { return QStringLiteral("Quitar espacios finales"); }

    // ---- Base64: a file of about the file's size, the Base64 of the start of the synthetic
    // text in lines of 76 (the last one full, and their count one more than a multiple of 4:
    // the decoder pads to the length with the line feeds), opened.
    void openBase64()
    {
        if (base64Path_.isEmpty()) {
            const qint64 lines = (bytes_ / 77) / 4 * 4 + 1;
            const QByteArray plain = syntheticJavaScript(lines * 57 + 4096).left(lines * 57);
            decodedLength_ = plain.size();
            decoded_ = fingerprint(TextSnapshot(QString::fromLatin1(plain)));
            const QByteArray encoded = plain.toBase64();
            QByteArray out;
            out.reserve(lines * 77);
            for (qsizetype at = 0; at < encoded.size(); at += 76)
                out.append(encoded.constData() + at, 76).append('\n');
            base64Path_ = QFileInfo(path_).dir().filePath(QStringLiteral("base64.txt"));
            if (!writeBytes(base64Path_, out))
                fail("cannot write the Base64 file");
        }
        openFresh(base64Path_);
        view()->setSelectedRange(TextRange(0, 0));
    }
    // 1 MB of one-line JSON in a file of its own, opened.
    void openSmallJSON()
    {
        if (smallJSONPath_.isEmpty()) {
            smallJSONPath_ = QFileInfo(path_).dir().filePath(QStringLiteral("small.json"));
            if (!writeBytes(smallJSONPath_, oneLineJSON(1'000'000)))
                fail("cannot write the small JSON file");
        }
        openFresh(smallJSONPath_);
        view()->setSelectedRange(TextRange(0, 0));
    }
    // Whether the document holds what the formatter makes of that file's text.
    bool holdsFormattedSmallJSON()
    {
        const auto doc = document();
        const CodeFormatter::Options options{doc->indentUnit(), &doc->language(), false};
        const QString formatted = CodeFormatter::format(QString::fromUtf8(oneLineJSON(1'000'000)), options);
        return fingerprint(doc->storage().snapshot()) == fingerprint(TextSnapshot(formatted));
    }
    qint64 decodedLength() const { return decodedLength_; }
    // The lines of the file as opened that hold more than white space.
    qint64 linesWithText()
    {
        if (linesWithText_ == 0) {
            bool blank = true;
            document()->storage().snapshot().forEachChunk(TextRange(0, originalLength_), [&](QStringView chunk) {
                for (const QChar c : chunk) {
                    if (c == QLatin1Char('\n')) {
                        linesWithText_ += blank ? 0 : 1;
                        blank = true;
                    } else if (!c.isSpace()) {
                        blank = false;
                    }
                }
                return true;
            });
            linesWithText_ += blank ? 0 : 1;
        }
        return linesWithText_;
    }
    quint64 decodedFingerprint() const { return decoded_; }
    // The text as it is, in pieces: its first unit, and the first of its middle line, replaced
    // by themselves.
    void cutIntoPieces()
    {
        TextStorage &storage = document()->storage();
        for (const qint64 at : {qint64(0), document()->lines().start(document()->lines().count() / 2)})
            storage.replace(TextRange(at, 1), storage.text(TextRange(at, 1)));
        changed();
        waitUntil([&] { return quiet(); });
    }
    // "Comentar / descomentar" over the whole text, unmeasured, its result in place.
    void commentAllNow()
    {
        key(Qt::Key_A, Qt::ControlModifier);
        menu("edit.comment");
        changed();
        if (!waitUntil([&] { return undoName() == QStringLiteral("Comentar") && !document()->statusBusy(); }))
            fail("commenting did not end");
        waitUntil([&] { return quiet(); });
    }
    // The fingerprint of the file's text with `prefix` put before every line holding more than
    // white space (the file is ASCII: a byte a unit). Read a part at a time, after measuring.
    quint64 fileLinesFingerprint(const QString &prefix)
    {
        QFile in(path_);
        if (!in.open(QIODevice::ReadOnly))
            fail("cannot read the file");
        quint64 h = 1469598103934665603ULL;
        const auto add = [&h](char16_t c) {
            h ^= c;
            h *= 1099511628211ULL;
        };
        QByteArray line = typed_.toLatin1();
        const auto endLine = [&] {
            if (std::any_of(line.begin(), line.end(), [](char c) { return !QChar(QLatin1Char(c)).isSpace(); }))
                for (const QChar c : prefix)
                    add(c.unicode());
            for (const char c : std::as_const(line))
                add(char16_t(uchar(c)));
            line.clear();
        };
        QByteArray part;
        while (!(part = in.read(1 << 20)).isEmpty())
            for (const char c : std::as_const(part)) {
                if (c == '\n') {
                    endLine();
                    add(u'\n');
                } else {
                    line += c;
                }
            }
        endLine();
        return h;
    }

private:
    static qint64 countReturns(const TextSnapshot &text)
    {
        // Pieces of a freshly opened file: the whole text is one.
        const auto whole = text.contiguous();
        return whole ? whole->count(QLatin1String("return"), Qt::CaseInsensitive) : 0;
    }

    QString path_;
    qint64 bytes_;
    StallMeter *stalls_ = nullptr;
    QPointer<CommandPalette> palette_;
    QElapsedTimer clock_;
    std::vector<std::pair<const char *, double>> own_;
    qsizetype filterKeys_ = 0;
    int findPhase_ = 0;
    double keyStall_ = 0;
    QString trimPath_;
    QString savePath_;
    QString base64Path_;
    QString smallJSONPath_;
    qint64 decodedLength_ = 0;
    qint64 linesWithText_ = 0;
    quint64 decoded_ = 0;
    qint64 trimmedLength_ = 0, untrimmedLength_ = 0;
    quint64 untrimmed_ = 0;
    quint64 original_ = 0;
    qint64 originalLength_ = 0, originalLines_ = 0, returns_ = 0;
    double lineKeysTotal_ = 0, lineKeysMost_ = 0, lineKeysStall_ = 0;
    int lineKeys_ = 0, lineKeysRecounted_ = 0;
    QString originalStart_;
    bool fresh_ = false;
    int clipboardChanges_ = 0;
    pid_t reader_ = 0;
    std::optional<int> readerStatus_;
    QString readerOutput_;
    qint64 replaceStart_ = 0;
    QString lastToast_;
    QString typed_;
    int historyIssued_ = 0, historyLanded_ = 0;
    // The row steps: the command given last, how many of the row stand on the document, and its
    // edit version then.
    size_t rowGiven_ = 0, rowDone_ = 0;
    qint64 rowVersion_ = 0;
    qint64 historyVersion_ = 0;
    double historyDiskPeak_ = 0;
    QElapsedTimer historyDiskClock_;
};

std::vector<Step> steps()
{
    std::vector<Step> all;
    all.push_back({"replace", [](Bench &b) { b.ensureFresh(); },
                   [](Bench &b) {
                       if (!b.startReplaceAll())
                           b.fail("the find bar has no \"Reemplazar todo\"");
                   },
                   [](Bench &b) { return b.replaceAllDone(); },
                   [](Bench &b) {
                       const bool ok = b.lastToast() == QString::number(b.returns()) + QStringLiteral(" reemplazos")
                                       && b.undoName() == QStringLiteral("Reemplazar todo");
                       b.closeFindBar();
                       return ok;
                   }});
    all.push_back({"undo",
                   [](Bench &b) {
                       if (b.undoName() != QStringLiteral("Reemplazar todo"))
                           b.replaceAllNow();
                   },
                   [](Bench &b) { b.key(Qt::Key_Z, Qt::ControlModifier); },
                   [](Bench &b) { return b.document()->storage().length() == b.originalLength(); },
                   [](Bench &b) { return fingerprint(b.document()->storage().snapshot()) == b.originalFingerprint(); }});
    all.push_back({"redo",
                   [](Bench &b) {
                       if (b.redoName() != QStringLiteral("Reemplazar todo")) {
                           b.replaceAllNow();
                           b.key(Qt::Key_Z, Qt::ControlModifier);
                           b.waitUntil([&] { return b.quiet(); });
                       }
                   },
                   [](Bench &b) { b.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
                   [](Bench &b) { return b.document()->storage().length() == b.replacedLength(); },
                   [](Bench &b) {
                       b.changed();
                       return b.undoName() == QStringLiteral("Reemplazar todo");
                   }});
    all.push_back({"history", [](Bench &b) { b.ensureFresh(); }, [](Bench &b) { b.startHistory(); },
                   [](Bench &b) { return b.historyGoesOn(); },
                   [](Bench &b) {
                       b.note("history_disk_x", Bench::unnamedFileBytes() / double(b.bytes()));
                       b.note("history_disk_peak_x", std::max(b.historyDiskPeak(), Bench::unnamedFileBytes()) / double(b.bytes()));
                       b.note("undo_steps", b.document()->undoManager().undoCount());
                       return b.holdsHistoryText(Bench::historyCommands);
                   }});
    all.push_back({"history-base64", [](Bench &b) { b.historyNow(); },
                   [](Bench &b) {
                       b.startDiskPeak();
                       b.changed();
                       b.menu("enc.b64e");
                   },
                   [](Bench &b) {
                       b.sampleHistoryDisk();
                       return b.undoName() == QStringLiteral("Base64") && !b.document()->statusBusy();
                   },
                   [](Bench &b) {
                       b.note("history_disk_x", Bench::unnamedFileBytes() / double(b.bytes()));
                       b.note("history_disk_peak_x", std::max(b.historyDiskPeak(), Bench::unnamedFileBytes()) / double(b.bytes()));
                       b.note("undo_steps", b.document()->undoManager().undoCount());
                       return b.holdsLowerCasedFileInBase64();
                   }});
    all.push_back({"history-undo", [](Bench &b) { b.historyNow(); },
                   [](Bench &b) {
                       b.historyUndone_ = 0;
                       b.stepKey(false);
                   },
                   [](Bench &b) {
                       if (!b.stepLanded())
                           return false;
                       ++b.historyUndone_;
                       if (!b.document()->undoManager().canUndo())
                           return true;
                       b.stepKey(false);
                       return false;
                   },
                   [](Bench &b) {
                       b.note("undo_steps", b.historyUndone_);
                       b.note("history_disk_x", Bench::unnamedFileBytes() / double(b.bytes()));
                       // Walked forward again, every text on the way.
                       int at = Bench::historyCommands - b.historyUndone_;
                       bool ok = b.holdsHistoryText(at);
                       while (ok && b.document()->undoManager().canRedo()) {
                           b.stepKey(true);
                           b.waitUntil([&] { return b.stepLanded() && b.quiet(); });
                           ok = b.holdsHistoryText(++at);
                       }
                       b.changed();
                       return ok && at == Bench::historyCommands;
                   }});
    all.push_back({"reload", [](Bench &b) { b.ensureFresh(); },
                   [](Bench &b) {
                       b.changed();
                       b.menu("file.revert");
                   },
                   [](Bench &b) { return b.undoName() == QStringLiteral("Recargar") && !b.document()->statusBusy(); },
                   [](Bench &b) { return fingerprint(b.document()->storage().snapshot()) == b.originalFingerprint(); }});
    for (size_t i = 0; i < Bench::rowCommands().size(); ++i)
        all.push_back({Bench::rowCommands()[i].step, [i](Bench &b) { b.rowBefore(i); }, [i](Bench &b) { b.giveRowCommand(i); },
                       [](Bench &b) { return b.rowMeasuredLanded(); }, nullptr});
    all.push_back({"sort", [](Bench &b) { b.ensureFresh(); },
                   [](Bench &b) {
                       b.changed();
                       b.menu("text.sortAsc");
                   },
                   [](Bench &b) { return b.undoName() == QStringLiteral("Ordenar"); },
                   [](Bench &b) { return b.holdsSortedFile(); }});
    // The same after one key typed at the start, and shown in a second pane.
    for (const bool panes : {false, true})
        all.push_back({panes ? "sort-panes" : "sort-key",
                       [panes](Bench &b) { b.freshWithKeyOrPanes(panes); },
                       [](Bench &b) {
                           b.changed();
                           b.menu("text.sortAsc");
                       },
                       [](Bench &b) { return b.undoName() == QStringLiteral("Ordenar"); },
                       [](Bench &b) {
                           const bool ok = b.holdsSortedFile();
                           b.unsplit();
                           return ok;
                       }});
    // "Invertir" on the file as opened and after one key typed (a line tool other than the sorts).
    for (const bool key : {false, true})
        all.push_back({key ? "reverse-key" : "reverse",
                       [key](Bench &b) {
                           b.ensureFresh();
                           if (key)
                               b.typeAtStart(QStringLiteral("x"));
                       },
                       [](Bench &b) {
                           b.changed();
                           b.menu("text.reverse");
                       },
                       [](Bench &b) { return b.undoName() == QStringLiteral("Invertir") && !b.document()->statusBusy(); },
                       [](Bench &b) { return b.holdsReversedFile(); }});
    // Whole-text transforms that are not line tools, on an edited document (one key typed).
    static const struct {
        const char *name, *menuItem, *undoName;
        bool selectAll, panes;
    } wholeSteps[] = {
        {"upper-key", "edit.upper", "Mayúsculas", true, false},
        {"upper-panes", "edit.upper", "Mayúsculas", true, true},
        {"base64-key", "enc.b64e", "Base64", false, false},
    };
    for (const auto &w : wholeSteps)
        all.push_back({w.name,
                       [w](Bench &b) {
                           b.ensureFresh();
                           b.typeAtStart(QStringLiteral("x"));
                           if (w.panes)
                               b.splitPanes();
                       },
                       [w](Bench &b) {
                           b.startDiskPeak();
                           b.changed();
                           if (w.selectAll)
                               b.key(Qt::Key_A, Qt::ControlModifier);
                           b.menu(w.menuItem);
                       },
                       [w](Bench &b) {
                           b.sampleHistoryDisk();
                           return b.undoName() == QString::fromUtf8(w.undoName) && !b.document()->statusBusy();
                       },
                       [w](Bench &b) {
                           b.unsplit();
                           b.note("history_disk_x", Bench::unnamedFileBytes() / double(b.bytes()));
                           b.note("history_disk_peak_x", std::max(b.historyDiskPeak(), Bench::unnamedFileBytes()) / double(b.bytes()));
                           b.note("undo_steps", b.document()->undoManager().undoCount());
                           return b.holdsTransformedFile(std::strcmp(w.menuItem, "enc.b64e") == 0);
                       }});
    all.push_back({"sort-ci", [](Bench &b) { b.ensureFresh(); },
                   [](Bench &b) {
                       b.changed();
                       b.menu("text.sortCI");
                   },
                   [](Bench &b) { return b.undoName() == QStringLiteral("Ordenar"); },
                   [](Bench &b) { return b.holdsCollatedFile(); }});
    all.push_back({"join", [](Bench &b) { b.ensureFresh(); },
                   [](Bench &b) {
                       b.changed();
                       b.key(Qt::Key_A, Qt::ControlModifier);
                       b.menu("edit.join");
                   },
                   [](Bench &b) { return b.undoName() == QStringLiteral("Unir líneas"); },
                   [](Bench &b) { return fingerprint(b.document()->storage().snapshot()) == b.fileJoinedFingerprint(); }});
    // The same after one key typed at the start, and shown in a second pane (run there).
    for (const bool panes : {false, true})
        all.push_back({panes ? "join-panes" : "join-key",
                       [panes](Bench &b) { b.freshWithKeyOrPanes(panes); },
                       [](Bench &b) {
                           b.changed();
                           b.key(Qt::Key_A, Qt::ControlModifier);
                           b.menu("edit.join");
                       },
                       [](Bench &b) { return b.undoName() == QStringLiteral("Unir líneas") && !b.document()->statusBusy(); },
                       [](Bench &b) {
                           b.unsplit();
                           return fingerprint(b.document()->storage().snapshot()) == b.fileJoinedFingerprint();
                       }});
    // Join again over the one line the join after a key made (join in a row): the caret lands
    // at the end of that line, as it lies in the file the join made.
    static quint64 firstJoin = 0; // the text's version once the first join landed
    all.push_back({"join-again",
                   [](Bench &b) {
                       b.freshWithKeyOrPanes(false);
                       b.key(Qt::Key_A, Qt::ControlModifier);
                       b.menu("edit.join");
                       b.waitUntil([&] { return b.undoName() == QStringLiteral("Unir líneas") && !b.document()->statusBusy(); });
                       firstJoin = b.document()->storage().version();
                       b.changed();
                   },
                   [](Bench &b) {
                       b.changed();
                       b.key(Qt::Key_A, Qt::ControlModifier);
                       b.menu("edit.join");
                   },
                   [](Bench &b) { return b.document()->storage().version() != firstJoin && !b.document()->statusBusy(); },
                   [](Bench &b) { return fingerprint(b.document()->storage().snapshot()) == b.fileJoinedFingerprint(); }});
    all.push_back({"fold-all", [](Bench &b) { b.ensureFresh(); },
                   [](Bench &b) {
                       b.changed();
                       b.menu("fold.all");
                   },
                   [](Bench &b) { return !b.document()->folded().empty(); },
                   // Every fold the highlighter lists is outermost in the synthetic text.
                   [](Bench &b) { return b.document()->folded().size() == b.document()->highlighter().folds().size(); }});
    // After "Plegar todo" and Ctrl+End, "Desplegar todo": the caret's line stays on screen.
    all.push_back({"unfold-all",
                   [](Bench &b) {
                       b.foldAllLanded();
                       b.key(Qt::Key_End, Qt::ControlModifier);
                   },
                   [](Bench &b) { b.menu("fold.unfoldAll"); }, [](Bench &b) { return b.document()->folded().empty(); },
                   [](Bench &b) {
                       const auto caret = b.view()->caretRect(b.view()->selectedRange().location);
                       return b.view()->selectedRange().location == b.document()->storage().length() && caret && caret->top() >= 0
                              && caret->bottom() <= b.view()->viewport()->height();
                   }});
    // After "Plegar todo", a key typed at the start of the text: every collapsed region moves.
    all.push_back({"fold-type",
                   [](Bench &b) {
                       b.foldAllLanded();
                       b.view()->setSelectedRange(TextRange(0, 0));
                   },
                   [](Bench &b) { b.key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x")); },
                   [](Bench &b) { return b.document()->storage().length() == b.originalLength() + 1; },
                   [](Bench &b) {
                       // Every region stays collapsed, and the first and the last still hide their lines.
                       const auto doc = b.document();
                       const qint64 lines = doc->lines().count();
                       return doc->storage().text(TextRange(0, 1)) == QStringLiteral("x")
                              && doc->folded().size() == doc->highlighter().folds().size() && !b.view()->isLineHidden(0)
                              && b.view()->isLineHidden(1) && b.view()->isLineHidden(lines - 3) && !b.view()->isLineHidden(lines - 2);
                   }});
    // After "Plegar todo", ten keys typed at the start of the text, each once the one before has
    // settled: what a key costs among millions of collapsed regions, past the first.
    all.push_back({"fold-keys",
                   [](Bench &b) { b.foldAllLanded(); },
                   [](Bench &b) { b.typeSettled(0); },
                   [](Bench &b) { return b.document()->storage().length() == b.originalLength() + b.keyCount(); },
                   [](Bench &b) {
                       const auto doc = b.document();
                       const qint64 lines = doc->lines().count();
                       return doc->storage().text(TextRange(0, b.keyCount())) == QString(b.keyCount(), QLatin1Char('x'))
                              && doc->folded().size() == doc->highlighter().folds().size() && b.view()->isLineHidden(1)
                              && b.view()->isLineHidden(lines - 3) && !b.view()->isLineHidden(lines - 2);
                   }});
    // Return at a function's header and the line taken out again with Backspace, inside and
    // beside its region, near the start and in the middle, after "Plegar todo" (fold-enter)
    // and on the file as opened (enter-keys): keys that change how many lines the regions
    // span or hide, each once the one before has settled.
    for (const bool folded : {true, false})
        all.push_back({folded ? "fold-enter" : "enter-keys",
                       [folded](Bench &b) {
                           if (folded) {
                               b.foldAllLanded();
                           } else {
                               b.ensureFresh();
                               b.changed();
                           }
                       },
                       [](Bench &b) { b.lineKeysAtStartAndMiddle(false); },
                       [](Bench &b) { return b.document()->storage().length() == b.originalLength() && b.quiet(); },
                       [folded](Bench &b) {
                           const auto doc = b.document();
                           const qint64 lines = doc->lines().count();
                           return lines == b.originalLines() && doc->storage().text(TextRange(0, 8)) == b.originalStart()
                                  && b.view()->isLineHidden(lines - 3) == folded && !b.view()->isLineHidden(lines - 2);
                       }});
    // After "Plegar todo", "{" and Return typed at those headers' start (a region more), then
    // Backspace over them.
    all.push_back({"fold-brace", [](Bench &b) { b.foldAllLanded(); }, [](Bench &b) { b.lineKeysAtStartAndMiddle(true); },
                   [](Bench &b) { return b.document()->storage().length() == b.originalLength() && b.quiet(); },
                   [](Bench &b) {
                       const auto doc = b.document();
                       return doc->lines().count() == b.originalLines() && doc->storage().text(TextRange(0, 8)) == b.originalStart();
                   }});
    // After "Plegar todo", a click on the fold mark of the first line: that region unfolds.
    all.push_back({"fold-click",
                   [](Bench &b) {
                       b.foldAllLanded();
                       b.view()->setSelectedRange(TextRange(0, 0));
                   },
                   [](Bench &b) { b.clickFoldMark(0); }, [](Bench &b) { return !b.view()->isLineHidden(1); },
                   [](Bench &b) {
                       const auto doc = b.document();
                       return doc->folded().size() + 1 == doc->highlighter().folds().size() && !b.view()->isLineHidden(2)
                              && b.view()->isLineHidden(4) && b.view()->isLineHidden(doc->lines().count() - 3);
                   }});
    // After "Plegar todo", the first line's fold mark clicked twice (unfolded, folded again,
    // unmeasured), then ten repaints of the screen: what a paint costs among millions of folds.
    all.push_back({"fold-click-paint",
                   [](Bench &b) {
                       b.foldAllLanded();
                       b.view()->setSelectedRange(TextRange(0, 0));
                       b.clickFoldMark(0);
                       b.clickFoldMark(0);
                       b.waitUntil([&] { return b.quiet(); });
                   },
                   [](Bench &b) {
                       for (int i = 0; i < 10; ++i)
                           b.view()->viewport()->repaint();
                   },
                   [](Bench &) { return true; },
                   [](Bench &b) {
                       const auto doc = b.document();
                       return doc->folded().size() == doc->highlighter().folds().size() && b.view()->isLineHidden(1);
                   }});
    // "Plegar todo" with the document in both panes: the other pane's view hides the same lines.
    all.push_back({"fold-all-split",
                   [](Bench &b) {
                       b.ensureFresh();
                       b.splitPanes();
                   },
                   [](Bench &b) {
                       b.changed();
                       b.menu("fold.all");
                   },
                   [](Bench &b) {
                       BaseTextView *other = b.otherView();
                       return !b.document()->folded().empty() && other && other->isLineHidden(1) && b.view()->isLineHidden(1);
                   },
                   [](Bench &b) {
                       const auto doc = b.document();
                       BaseTextView *other = b.otherView();
                       const qint64 lines = doc->lines().count();
                       const bool ok = doc->folded().size() == doc->highlighter().folds().size() && other
                                       && other->hiddenRanges() == b.view()->hiddenRanges() && other->isLineHidden(lines - 3)
                                       && !other->isLineHidden(0);
                       b.unsplit();
                       return ok;
                   }});
    // The file opened afresh, then the first key typed into it.
    all.push_back({"first-key",
                   [](Bench &b) {
                       b.openFresh();
                       b.view()->setSelectedRange(TextRange(0, 0));
                   },
                   [](Bench &b) {
                       b.changed();
                       b.key(Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
                   },
                   [](Bench &b) { return b.document()->storage().length() == b.originalLength() + 1; },
                   [](Bench &b) { return b.document()->storage().text(TextRange(0, 9)) == QStringLiteral("k") + b.originalStart(); }});
    // Ten keys typed at the start of the middle line, each once the one before has settled.
    all.push_back({"keys",
                   [](Bench &b) {
                       b.ensureFresh();
                       b.changed();
                   },
                   [](Bench &b) { b.typeSettled(b.document()->lines().start(b.originalLines() / 2)); },
                   [](Bench &b) { return b.document()->storage().length() == b.originalLength() + b.keyCount(); },
                   [](Bench &b) {
                       const auto doc = b.document();
                       return doc->storage().text(TextRange(doc->lines().start(b.originalLines() / 2), b.keyCount()))
                              == QString(b.keyCount(), QLatin1Char('x'));
                   }});
    // The file opened, and a key typed as soon as it shows, while its colours are being made.
    all.push_back({"first-key-early", [](Bench &b) { b.closeAll(); }, [](Bench &b) { b.openAndType(); },
                   [](Bench &b) {
                       if (b.document()->storage().length() != b.originalLength() + 1 || !b.quiet())
                           return false;
                       b.note("key_stall_ms", b.lapStall());
                       return true;
                   },
                   [](Bench &b) { return b.document()->storage().text(TextRange(0, 9)) == QStringLiteral("k") + b.originalStart(); }});
    // A caret at the end of each of the most lines the command takes, then a key typed at all.
    all.push_back({"split-lines", [](Bench &b) { b.ensureFresh(); },
                   [](Bench &b) {
                       b.view()->setSelectedRange(TextRange(0, b.document()->lines().start(CodeTextView::maxCaretsPerLine) - 1));
                       b.menu("edit.splitLines");
                   },
                   [](Bench &b) { return b.view()->selectedRanges().size() == CodeTextView::maxCaretsPerLine; },
                   [](Bench &b) { return b.view()->selectedRanges().back().location < b.document()->lines().start(CodeTextView::maxCaretsPerLine); }});
    all.push_back({"split-type",
                   [](Bench &b) {
                       if (b.view()->selectedRanges().size() != CodeTextView::maxCaretsPerLine) {
                           b.ensureFresh();
                           b.view()->setSelectedRange(TextRange(0, b.document()->lines().start(CodeTextView::maxCaretsPerLine) - 1));
                           b.menu("edit.splitLines");
                       }
                   },
                   [](Bench &b) {
                       b.changed();
                       b.key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
                   },
                   [](Bench &b) { return b.document()->storage().length() == b.originalLength() + CodeTextView::maxCaretsPerLine; },
                   [](Bench &b) {
                       // Each of the lines ends in the key, before its line feed.
                       const auto doc = b.document();
                       const auto endsInKey = [&](qint64 line) { return doc->storage().text(TextRange(doc->lines().start(line + 1) - 2, 2)) == QStringLiteral("x\n"); };
                       return endsInKey(0) && endsInKey(CodeTextView::maxCaretsPerLine - 1);
                   }});
    // Select all and copy: of the file as opened, and of the same text after an edit (so in
    // pieces, as any edited document is).
    for (const bool edited : {false, true})
        all.push_back({edited ? "copy-edited" : "copy", [edited](Bench &b) { b.prepareCopy(edited); },
                       [](Bench &b) {
                           b.key(Qt::Key_A, Qt::ControlModifier);
                           b.key(Qt::Key_C, Qt::ControlModifier);
                       },
                       [](Bench &b) { return b.clipboardChanged(); }, [](Bench &b) { return b.clipboardHoldsFile(); }});
    // Another program reads what select all and copy put on the clipboard.
    // Another program reads what select all and copy put on the clipboard; then the same served
    // by Qt's plugin, as before.
    for (const bool byQt : {false, true})
        all.push_back({byQt ? "copy-served-qt" : "copy-served",
                       [byQt](Bench &b) {
                           if (QGuiApplication::platformName() != QLatin1String("xcb"))
                               b.fail("copy-served needs an X server: QT_QPA_PLATFORM=xcb xvfb-run -a ...");
                           b.prepareCopy(false);
                           b.key(Qt::Key_A, Qt::ControlModifier);
                           b.key(Qt::Key_C, Qt::ControlModifier);
                           if (!b.waitUntil([&] { return b.clipboardChanged() && b.quiet(); }))
                               b.fail("copy did not fill the clipboard");
                           if (byQt) {
                               const ClipboardText *own = ClipboardText::onClipboard();
                               if (!own)
                                   b.fail("the copy is not the program's own");
                               QGuiApplication::clipboard()->setMimeData(new WholeCopy(own->units()));
                           }
                       },
                       [](Bench &b) { b.startClipboardReader(); }, [](Bench &b) { return b.clipboardReaderEnded(); },
                       [](Bench &b) { return b.readerPrintedFile(); }});
    all.push_back({"delete", [](Bench &b) { b.ensureFresh(); },
                   [](Bench &b) {
                       b.changed();
                       b.key(Qt::Key_A, Qt::ControlModifier);
                       b.key(Qt::Key_Delete);
                   },
                   [](Bench &b) { return b.document()->storage().length() == 0; },
                   [](Bench &b) { return b.document()->undoManager().canUndo(); }});
    // "Nuevo", then paste what select all and copy put on the clipboard, from the file as opened
    // and from the file after an edit; the document copied from stays open.
    for (const bool edited : {false, true})
        all.push_back({edited ? "paste-edited" : "paste",
                       [edited](Bench &b) {
                           b.prepareCopy(edited);
                           b.key(Qt::Key_A, Qt::ControlModifier);
                           b.key(Qt::Key_C, Qt::ControlModifier);
                           if (!b.waitUntil([&] { return b.clipboardChanged() && b.quiet(); }) || !b.clipboardHoldsFile())
                               b.fail("copy did not fill the clipboard");
                           b.menu("file.new");
                           b.waitUntil([&] { return b.view() && b.document()->storage().length() == 0; }, 30);
                           b.focusEditor();
                           b.changed();
                       },
                       [](Bench &b) { b.key(Qt::Key_V, Qt::ControlModifier); },
                       [](Bench &b) { return b.document()->storage().length() == b.originalLength(); },
                       [](Bench &b) { return fingerprint(b.document()->storage().snapshot()) == b.originalFingerprint(); }});
    // Go to symbol on the edited file: the rows, then a filter typed a key at a time.
    all.push_back({"symbols",
                   [](Bench &b) {
                       b.freshEditedInMiddle(QStringLiteral("x"));
                       b.resetSymbolFilter();
                   },
                   [](Bench &b) { b.menu("find.goToSymbol"); }, [](Bench &b) { return b.symbolFilterTyped(); },
                   [](Bench &b) {
                       CommandPalette *p = b.palette();
                       const bool ok = p && !p->rows().empty() && p->rows().front().title.startsWith(Bench::symbolFilter());
                       b.closePalette();
                       return ok;
                   }});
    // The symbol palette open on every symbol, the window repainted, then left open a while.
    all.push_back({"symbols-paint",
                   [](Bench &b) {
                       b.ensureFresh();
                       b.menu("find.goToSymbol");
                       if (!b.waitUntil([&] { return b.palette() && b.palette()->symbols() && !b.palette()->rows().empty(); }))
                           b.fail("the symbol palette shows no rows");
                   },
                   [](Bench &b) {
                       for (int i = 0; i < 10; ++i) {
                           b.window().repaint();
                           b.spin(0.02);
                       }
                   },
                   [](Bench &b) { return b.elapsed() > 1.5; },
                   [](Bench &b) {
                       CommandPalette *p = b.palette();
                       const bool ok = p && int(p->rows().size()) == std::min<int>(PaletteItems::maxSymbols, int(p->symbols()->symbols().size()));
                       b.closePalette();
                       return ok;
                   }});
    // Find from the start: the first match of "tags" as typed, then the next one.
    all.push_back({"find-top",
                   [](Bench &b) {
                       b.ensureFresh();
                       b.view()->setSelectedRange(TextRange(0, 0));
                       b.resetFind();
                   },
                   [](Bench &b) {
                       b.menu("find.find");
                       FindBar *bar = b.visibleFindBar();
                       if (!bar)
                           b.fail("no find bar");
                       b.type(bar->findField(), QStringLiteral("tags"));
                   },
                   [](Bench &b) { return b.findTopDone(); },
                   [](Bench &b) {
                       const bool ok = b.view()->selectedRange() == b.expectedMatch(1);
                       b.closeFindBar();
                       return ok;
                   }});
    all.push_back({"trim-save",
                   [](Bench &b) {
                       b.openTrimCopy();
                       Preferences::shared().set_trimTrailingOnSave(true);
                   },
                   [](Bench &b) { b.menu("file.save"); },
                   [](Bench &b) { return !b.document()->isDirty() && b.undoName() == QStringLiteral("Quitar espacios finales"); },
                   [](Bench &b) {
                       Preferences::shared().set_trimTrailingOnSave(false);
                       const auto doc = b.document();
                       QFile saved(b.trimPath());
                       // The edit was one ASCII key; the file's bytes are its units where it is ASCII.
                       return doc->storage().length() == b.trimmedLength()
                              && saved.size() == b.trimmedLength() && !doc->storage().snapshot().toString().contains(QStringLiteral(" \n"));
                   }});
    // Undo and redo of that trimming: the blanks back, then gone again.
    all.push_back({"trim-save-undo", [](Bench &b) { b.trimSaveNow(); }, [](Bench &b) { b.key(Qt::Key_Z, Qt::ControlModifier); },
                   [](Bench &b) { return b.document()->storage().length() == b.untrimmedLength(); },
                   [](Bench &b) { return b.redoName() == Bench::trimStepName(); }});
    all.push_back({"trim-save-redo",
                   [](Bench &b) {
                       if (b.redoName() != Bench::trimStepName()) {
                           b.trimSaveNow();
                           b.key(Qt::Key_Z, Qt::ControlModifier);
                           b.waitUntil([&] { return b.document()->storage().length() == b.untrimmedLength() && b.quiet(); });
                       }
                   },
                   [](Bench &b) { b.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
                   [](Bench &b) { return b.document()->storage().length() == b.trimmedLength(); },
                   [](Bench &b) {
                       return b.undoName() == Bench::trimStepName()
                              && !b.document()->storage().snapshot().toString().contains(QStringLiteral(" \n"));
                   }});
    // A key typed after that trimming and undone, then the trimming undone: its undo finds a
    // text equal to the one it left, but not that very text.
    all.push_back({"trim-save-key-undo",
                   [](Bench &b) {
                       b.trimSaveNow();
                       b.key(0, Qt::NoModifier, QStringLiteral("q"));
                       b.waitUntil([&] { return b.document()->storage().length() == b.trimmedLength() + 1 && b.quiet(); });
                   },
                   [](Bench &b) {
                       b.key(Qt::Key_Z, Qt::ControlModifier);
                       b.key(Qt::Key_Z, Qt::ControlModifier);
                   },
                   [](Bench &b) { return b.document()->storage().length() == b.untrimmedLength(); },
                   [](Bench &b) {
                       return b.redoName() == Bench::trimStepName()
                              && fingerprint(b.document()->storage().snapshot()) == b.untrimmedFingerprint();
                   }});
    all.push_back({"save",
                   [](Bench &b) {
                       Preferences::shared().set_trimTrailingOnSave(false);
                       b.openSaveCopy();
                   },
                   [](Bench &b) { b.menu("file.save"); }, [](Bench &b) { return !b.document()->isDirty(); },
                   [](Bench &b) {
                       // One ASCII key more than the file as opened.
                       QFile saved(b.savePath());
                       return b.document()->storage().length() == b.originalLength() + 1
                              && saved.size() == QFileInfo(b.path()).size() + 1;
                   }});
    // The comparison with the saved file after `edit` at the start of the middle line: its window
    // shows `stats`, and its one row of differences is that line's, first in focus.
    const auto compareSaved = [](const char *name, QString edit, CompareModel::Stats stats, DiffRow::Kind kind) {
        return Step{name, [edit](Bench &b) { b.freshEditedInMiddle(edit); },
                    [](Bench &b) { b.menu("compare.saved"); },
                    [](Bench &) {
                        const auto windows = CompareController::shared().windows();
                        return !windows.empty() && windows.front()->isVisible();
                    },
                    [edit, stats, kind](Bench &b) {
                        const auto windows = CompareController::shared().windows();
                        auto *view = windows.empty() ? nullptr : windows.front()->findChild<CompareView *>();
                        bool ok = view && view->model().stats() == stats;
                        if (ok) {
                            const CompareModel &model = view->model();
                            const int middle = int(b.originalLines() / 2);
                            const DiffRow row = model.rows().row(middle);
                            const LineIndex &lines = b.document()->lines();
                            const QString line = b.document()->storage().text(
                                TextRange(lines.start(middle), lines.start(middle + 1) - lines.start(middle)));
                            ok = model.focusRow() == middle && model.rows().size() == lines.count()
                                 && row.kind == kind && row.right && row.right->number == middle + 1
                                 && row.right->text.toString() + u'\n' == line
                                 && (kind == DiffRow::Kind::added || (row.left && row.left->number == middle + 1));
                        }
                        for (QWidget *w : windows)
                            w->close();
                        b.waitUntil([] { return CompareController::shared().windows().empty(); }, 10);
                        b.spin(0.3);
                        CompareModel::queue().drain();
                        b.focusEditor();
                        return ok;
                    }};
    };
    all.push_back(compareSaved("compare-saved", QStringLiteral("y\n"), {1, 0, 0}, DiffRow::Kind::added));
    all.push_back(compareSaved("compare-saved-key", QStringLiteral("x"), {0, 0, 1}, DiffRow::Kind::changed));
    // Three keys typed in the middle of the middle line (in a one-line file, of the text), then
    // the comparison with the saved file: one changed row, its span the three keys, shown.
    const auto compareSavedKeys = [](const char *name, QString key) {
        return Step{name,
                   [key](Bench &b) {
                       b.ensureFresh();
                       const auto doc = b.document();
                       const qint64 line = middleTextLine(*doc);
                       const qint64 start = doc->lines().start(line);
                       const qint64 end = line + 1 < doc->lines().count() ? doc->lines().start(line + 1) - 1 : doc->storage().length();
                       b.view()->setSelectedRange(TextRange(start + (end - start) / 2, 0));
                       b.focusEditor();
                       for (int i = 0; i < 3; ++i)
                           b.key(0, Qt::NoModifier, key);
                       b.changed();
                   },
                   [](Bench &b) { b.menu("compare.saved"); },
                   [](Bench &) {
                       const auto windows = CompareController::shared().windows();
                       return !windows.empty() && windows.front()->isVisible();
                   },
                   [](Bench &b) {
                       const auto windows = CompareController::shared().windows();
                       auto *view = windows.empty() ? nullptr : windows.front()->findChild<CompareView *>();
                       bool ok = view && view->model().stats() == CompareModel::Stats{0, 0, 1};
                       if (ok) {
                           // A whole paint of the window as it stands, timed.
                           QElapsedTimer paint;
                           paint.start();
                           windows.front()->grab();
                           b.note("repaint_ms", double(paint.nsecsElapsed()) / 1e6);
                           const CompareModel &model = view->model();
                           const auto doc = b.document();
                           const int middle = int(middleTextLine(*doc));
                           const DiffRow row = model.rows().row(middle);
                           const auto [left, right] = model.changedUnits(middle);
                           const qint64 start = doc->lines().start(middle);
                           const qint64 length = row.right ? row.right->text.size() : -1;
                           ok = model.focusRow() == middle && row.kind == DiffRow::Kind::changed && row.right && row.left
                                && left.isEmpty() && right.end - right.start == 3
                                && row.right->text == doc->storage().text(TextRange(start, length))
                                && row.left->text.size() == length - 3;
                       }
                       for (QWidget *w : windows)
                           w->close();
                       b.waitUntil([] { return CompareController::shared().windows().empty(); }, 10);
                       b.spin(0.3);
                       CompareModel::queue().drain();
                       b.focusEditor();
                       return ok;
                   }};
    };
    all.push_back(compareSavedKeys("compare-saved-keys", QStringLiteral("Q")));
    all.push_back(compareSavedKeys("compare-saved-accents", QStringLiteral("\u00e9")));
    // Three keys typed in the middle, or at the start (on the one-line JSON, before its line).
    for (const bool atStart : {false, true})
        all.push_back({atStart ? "backup-start" : "backup",
                       [atStart](Bench &b) {
                           b.ensureFresh();
                           Preferences::shared().set_backupUnsaved(true);
                           const auto &lines = b.document()->lines();
                           b.view()->setSelectedRange(TextRange(atStart ? 0 : lines.start(lines.count() / 2), 0));
                           b.changed();
                       },
                       [](Bench &b) {
                           for (int i = 0; i < 3; ++i)
                               b.key(0, Qt::NoModifier, QStringLiteral("k"));
                       },
                       [](Bench &b) { return QFileInfo::exists(Workspace::backupPath(b.document()->id())); },
                       [](Bench &b) {
                           Preferences::shared().set_backupUnsaved(false);
                           const auto doc = b.document();
                           QFile backup(Workspace::backupPath(doc->id()));
                           return doc->storage().length() == b.originalLength() + 3 && backup.size() == b.bytes() + 3;
                       }});
    all.push_back({"hash",
                   [](Bench &b) {
                       b.prepareCopy(false);
                       b.view()->setSelectedRange(TextRange(0, 0));
                   },
                   [](Bench &b) { b.menu("hash.sha256"); }, [](Bench &b) { return b.clipboardChanged(); },
                   [](Bench &b) {
                       // The file is ASCII: its bytes are its text's UTF-8.
                       QFile in(b.path());
                       QCryptographicHash sha(QCryptographicHash::Sha256);
                       return in.open(QIODevice::ReadOnly) && sha.addData(&in)
                              && QGuiApplication::clipboard()->text() == QString::fromLatin1(sha.result().toHex());
                   }});
    all.push_back({"stats",
                   [](Bench &b) {
                       b.ensureFresh();
                       b.view()->setSelectedRange(TextRange(0, b.document()->lines().start(1)));
                       summaries = 0;
                   },
                   [](Bench &b) { b.menu("tools.stats"); }, [](Bench &) { return summaries > 0; },
                   [](Bench &b) {
                       // ASCII without combining marks or CR: a character a unit.
                       return summaries == 1 && lastSummary.startsWith(QStringLiteral("Caracteres: %1\n").arg(b.originalLength()))
                              && lastSummary.contains(QStringLiteral("\n\nSelección: %1 caracteres").arg(b.document()->lines().start(1)));
                   }});
    // Every line indented or commented at once, as a menu item or a key does it after Ctrl+A
    // (Tab, the key most people use), and every line uncommented again: checked unit for unit
    // against the file's lines with the same change made here (each line with text gains the
    // same prefix: the files' least indented lines start at their first column).
    struct LineStep {
        const char *name;
        const char *menuItem; // nothing: Tab
        const char *undoName;
        bool commentedFirst;  // the text commented (unmeasured) before the step
        bool inPieces;        // the same text in pieces, as in any edited document
        bool keyFirst = false; // one key typed at the start first
        bool panes = false;    // shown in a second pane too, the command run there
    };
    static const LineStep lineSteps[] = {
        {"indent", "edit.indent", "Aumentar sangría", false, false},
        {"tab", nullptr, "Aumentar sangría", false, false},
        {"tab-edited", nullptr, "Aumentar sangría", false, true},
        {"tab-key", nullptr, "Aumentar sangría", false, false, true},
        {"tab-panes", nullptr, "Aumentar sangría", false, false, false, true},
        {"comment", "edit.comment", "Comentar", false, false},
        {"comment-edited", "edit.comment", "Comentar", false, true},
        {"comment-key", "edit.comment", "Comentar", false, false, true},
        {"comment-panes", "edit.comment", "Comentar", false, false, false, true},
        {"uncomment", "edit.comment", "Comentar", true, false},
    };
    for (const LineStep &s : lineSteps)
        all.push_back({s.name,
                       [s](Bench &b) {
                           b.ensureFresh();
                           b.linesWithText();
                           if (s.commentedFirst)
                               b.commentAllNow();
                           if (s.inPieces)
                               b.cutIntoPieces();
                           if (s.keyFirst)
                               b.typeAtStart(QStringLiteral("x"));
                           if (s.panes)
                               b.splitPanes();
                       },
                       [s](Bench &b) {
                           b.changed();
                           b.key(Qt::Key_A, Qt::ControlModifier);
                           if (s.menuItem)
                               b.menu(s.menuItem);
                           else
                               b.key(Qt::Key_Tab);
                       },
                       [s](Bench &b) {
                           return b.undoName() == QString::fromUtf8(s.undoName) && !b.document()->statusBusy()
                                  && (!s.commentedFirst || b.document()->storage().length() == b.originalLength());
                       },
                       [s](Bench &b) {
                           b.unsplit();
                           const quint64 now = fingerprint(b.document()->storage().snapshot());
                           if (s.commentedFirst)
                               return now == b.originalFingerprint();
                           const qint64 grown = b.document()->storage().length() - b.originalLength() - b.typed().size();
                           if (grown <= 0 || grown % b.linesWithText() != 0)
                               return false;
                           const bool comment = std::strcmp(s.menuItem ? s.menuItem : "", "edit.comment") == 0;
                           const QString prefix = comment ? QStringLiteral("// ") : QStringLiteral(" ").repeated(grown / b.linesWithText());
                           return now == b.fileLinesFingerprint(prefix);
                       }});
    // "Formatear documento" on the file as opened, after a space typed at its start (JSON
    // allows it there; the formatter drops it), and shown in a second pane.
    static const struct {
        const char *name;
        bool key, panes;
    } formatSteps[] = {{"format", false, false}, {"format-key", true, false}, {"format-panes", false, true}};
    for (const auto &f : formatSteps)
        all.push_back({f.name,
                       [f](Bench &b) {
                           b.ensureFresh();
                           if (b.document()->language().id != QLatin1String("json"))
                               b.fail("the format steps need --json");
                           if (f.key)
                               b.typeAtStart(QStringLiteral(" "));
                           if (f.panes)
                               b.splitPanes();
                       },
                       [](Bench &b) {
                           b.changed();
                           b.menu("format.document");
                       },
                       [](Bench &b) { return b.undoName() == QStringLiteral("Formatear") && !b.document()->statusBusy(); },
                       [](Bench &b) {
                           b.unsplit();
                           return b.holdsFormattedFile();
                       }});
    all.push_back({"format-small", [](Bench &b) { b.openSmallJSON(); },
                   [](Bench &b) {
                       b.changed();
                       b.menu("format.document");
                   },
                   [](Bench &b) { return b.undoName() == QStringLiteral("Formatear") && !b.document()->statusBusy(); },
                   [](Bench &b) { return b.holdsFormattedSmallJSON(); }});
    all.push_back({"convert", [](Bench &b) { b.ensureFresh(); },
                   [](Bench &b) {
                       b.changed();
                       b.workspace().convert(*b.document(), TextEncodingOption::byID(QStringLiteral("windows-1252")));
                   },
                   [](Bench &b) { return b.document()->encoding().id == QStringLiteral("windows-1252") && !b.document()->statusBusy(); },
                   [](Bench &b) { return b.document()->isDirty() && b.document()->storage().length() == b.originalLength(); }});
    all.push_back({"b64-decode", [](Bench &b) { b.openBase64(); },
                   [](Bench &b) {
                       b.changed();
                       b.menu("enc.b64d");
                   },
                   [](Bench &b) { return b.undoName() == QStringLiteral("Base64") && !b.document()->statusBusy(); },
                   [](Bench &b) {
                       const auto doc = b.document();
                       return doc->storage().length() == b.decodedLength()
                              && fingerprint(doc->storage().snapshot()) == b.decodedFingerprint();
                   }});
    return all;
}

// The standard tool that makes a step's change on the file, for peer_s: the program and its
// arguments (the file's absolute path goes last), and whether it runs in the C locale (the
// case-insensitive sort runs in the bench's own, as ours does).
struct Peer {
    const char *step;
    QStringList command;
    bool cLocale;
};

const Peer *peerOf(const char *step)
{
    static const std::vector<Peer> all = {
        {"replace", {"sed", "-e", "s/return/retorno/gI"}, true},
        {"sort", {"sort", "-s"}, true},
        {"sort-ci", {"sort", "-s", "-f"}, false},
        // Each line trimmed, blank ones dropped, the rest joined by a space, one line feed last.
        {"join", {"awk", "{ gsub(/^[ \t]+|[ \t]+$/, \"\"); if ($0 == \"\") next; printf \"%s%s\", (n++ ? \" \" : \"\"), $0 } END { print \"\" }"}, true},
        {"indent", {"sed", "-e", "/[^[:space:]]/s/^/  /"}, true},
        {"tab", {"sed", "-e", "/[^[:space:]]/s/^/  /"}, true},
        {"tab-edited", {"sed", "-e", "/[^[:space:]]/s/^/  /"}, true},
        {"comment-edited", {"sed", "-e", "/[^[:space:]]/s|^|// |"}, true},
        {"comment", {"sed", "-e", "/[^[:space:]]/s|^|// |"}, true},
        {"sort-key", {"sort", "-s"}, true},
        {"sort-panes", {"sort", "-s"}, true},
        {"tab-key", {"sed", "-e", "/[^[:space:]]/s/^/  /"}, true},
        {"tab-panes", {"sed", "-e", "/[^[:space:]]/s/^/  /"}, true},
        {"comment-key", {"sed", "-e", "/[^[:space:]]/s|^|// |"}, true},
        {"comment-panes", {"sed", "-e", "/[^[:space:]]/s|^|// |"}, true},
    };
    for (const Peer &peer : all)
        if (std::strcmp(peer.step, step) == 0)
            return &peer;
    return nullptr;
}

// The seconds the peer takes over the file at `path`, its output thrown away; none when it
// cannot be run or fails.
std::optional<double> peerSeconds(const Peer &peer, const QString &path)
{
    QProcess process;
    process.setProgram(peer.command.front());
    process.setArguments(peer.command.mid(1) << path);
    if (peer.cLocale) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        process.setProcessEnvironment(env);
    }
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start();
    if (!process.waitForStarted(10000) || !process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        std::fprintf(stderr, "%s: %s did not run: %s\n", peer.step, qPrintable(peer.command.front()),
                     process.readAllStandardError().constData());
        return std::nullopt;
    }
    return double(clock.nsecsElapsed()) / 1e9;
}

void print(const char *step, const char *name, double value)
{
    std::printf("%s.%s %.3f\n", step, name, value);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    // A private home: settings, session and backups of this run only.
    QTemporaryDir home;
    usePrivateHome(home.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZudeZAR"));
    QApplication::setApplicationName(QStringLiteral("ZudeZAR"));
    QApplication::setQuitOnLastWindowClosed(false);

    QString source;
    QStringList chosen;
    bool shortLines = false, json = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--short-lines"))
            shortLines = true;
        else if (arg == QLatin1String("--json") || arg == QLatin1String("--one-line") || arg == QLatin1String("--long-line"))
            json = true;
        else if (QFileInfo(arg).isFile())
            source = QFileInfo(arg).absoluteFilePath();
        else
            chosen << arg;
    }
    const std::vector<Step> all = steps();
    for (const QString &name : chosen)
        if (std::none_of(all.begin(), all.end(), [&](const Step &s) { return name == QLatin1String(s.name); })) {
            std::fprintf(stderr, "no step \"%s\"; the steps:", qPrintable(name));
            for (const Step &s : all)
                std::fprintf(stderr, " %s", s.name);
            std::fprintf(stderr, "\n");
            return 2;
        }

    const QString path = home.filePath(json                            ? QStringLiteral("big.json")
                                       : source.isEmpty() || shortLines ? QStringLiteral("big.js")
                                                                        : QStringLiteral("big.") + QFileInfo(source).suffix());
    {
        QByteArray bytes;
        if (json) {
            bytes = oneLineJSON(150'000'000);
        } else if (shortLines) {
            bytes = shortLinesJavaScript(200'000'000);
            Bench::symbolFilterText = QStringLiteral("f1234");
        } else if (source.isEmpty()) {
            bytes = syntheticJavaScript(targetBytes);
        } else {
            QFile in(source);
            if (!in.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(source));
                return 1;
            }
            bytes = repeated(in.readAll(), targetBytes);
        }
        if (!writeBytes(path, bytes)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const qint64 bytes = QFileInfo(path).size();

    // Every dialog is answered with its last (cancelling) button and reported: none is expected.
    Alerts::setResponder([](const Alerts::Request &request) {
        if (request.title.startsWith(QStringLiteral("Resumen de "))) {
            lastSummary = request.message;
            ++summaries;
            return Alerts::Response{0, {}};
        }
        std::fprintf(stderr, "unexpected dialog: %s / %s\n", qPrintable(request.title), qPrintable(request.message));
        return Alerts::Response{int(std::max<qsizetype>(0, request.buttons.size() - 1)), {}};
    });

    AppDelegate delegate;
    delegate.willFinishLaunching();
    // Backups and autosave belong to steps of their own; here they would write 200 MB in the
    // middle of other steps.
    Preferences::shared().set_backupUnsaved(false);
    Preferences::shared().set_autoSave(false);
    delegate.didFinishLaunching();
    Bench bench(path, bytes);
    bench.watchToasts();
    bench.watchClipboard();
    if (!bench.waitUntil([&] { return delegate.launched(); }, 60))
        bench.fail("the program did not finish launching");
    resetResidentPeak();
    bench.openFresh();
    print("file", "bytes", double(bytes));
    print("file", "lines", double(bench.originalLines()));
    print("file", "returns", double(bench.returns()));
    print("file", "open_rss_x", residentMb() * mb / double(bytes));
    {
        const struct mallinfo2 heap = mallinfo2();
        print("file", "open_heap_x", double(heap.uordblks + heap.hblkhd) / double(bytes));
        print("file", "open_anon_x", procStatusMb("RssAnon:") * mb / double(bytes));
        print("file", "open_file_x", procStatusMb("RssFile:") * mb / double(bytes));
        print("file", "open_tokens_x", double(bench.document()->highlighter().tokens().memoryBytes()) / double(bytes));
        print("file", "open_lines_x", double(bench.document()->lines().bytesHeld()) / double(bytes));
        // Where the rest of what malloc holds goes: the text's units, the folds as scanned,
        // the symbols once read; what none of them holds.
        const auto doc = bench.document();
        const SyntaxHighlighter &colours = doc->highlighter();
        const double text = double(doc->storage().length()) * 2;
        const double folds = double(colours.rawFolds().bytes() + colours.indentationFolds().bytes());
        const auto symbols = doc->currentSymbols();
        const double symbolBytes = symbols ? double(symbols->packedBytes()) : 0;
        print("file", "open_text_x", text / double(bytes));
        print("file", "open_folds_x", folds / double(bytes));
        print("file", "open_symbols_x", symbolBytes / double(bytes));
        print("file", "open_other_heap_x",
              (double(heap.uordblks + heap.hblkhd) - text - folds - symbolBytes
               - double(colours.tokens().memoryBytes()) - double(doc->lines().bytesHeld()))
                  / double(bytes));
        print("file", "open_peak_x", residentPeakMb() * mb / double(bytes));
    }

    std::vector<std::pair<const char *, Figures>> results;
    std::vector<std::optional<double>> peerRatios;
    for (const Step &step : all) {
        if (!chosen.isEmpty() && !chosen.contains(QLatin1String(step.name)))
            continue;
        if (chosen.isEmpty() && QLatin1String(step.name).startsWith(QLatin1String("copy-served"))
            && QGuiApplication::platformName() != QLatin1String("xcb"))
            continue;
        if (chosen.isEmpty() && !json && QLatin1String(step.name).startsWith(QLatin1String("format")))
            continue;
        const Figures f = bench.run(step);
        print(step.name, "stall_ms", f.stallMs);
        print(step.name, "main_cpu_ms", f.cpuMs);
        print(step.name, "result_s", f.resultS);
        print(step.name, "settled_s", f.settledS);
        print(step.name, "peak_x", f.peakX);
        print(step.name, "before_x", f.beforeX);
        print(step.name, "after_x", f.afterX);
        print(step.name, "heap_x", f.heapX);
        print(step.name, "text_x", f.textX);
        print(step.name, "tokens_x", f.tokensX);
        print(step.name, "lines_x", f.linesX);
        print(step.name, "anon_x", f.anonX);
        print(step.name, "file_x", f.fileX);
        print(step.name, "free_held_x", f.freeHeldX);
        print(step.name, "ok", f.ok ? 1 : 0);
        for (const auto &[name, value] : f.own)
            print(step.name, name, value);
        std::optional<double> ratio;
        if (const Peer *peer = peerOf(step.name))
            if (const auto seconds = peerSeconds(*peer, path)) {
                print(step.name, "peer_s", *seconds);
                ratio = f.resultS / *seconds;
                print(step.name, "peer_x", *ratio);
            }
        results.emplace_back(step.name, f);
        peerRatios.push_back(ratio);
    }

    std::printf("\n| step | stall ms | main CPU ms | result s | ÷ peer | settled s | peak × | before × | after × | ok |\n"
                "|---|---|---|---|---|---|---|---|---|---|\n");
    for (size_t i = 0; i < results.size(); ++i) {
        const auto &[name, f] = results[i];
        const QByteArray ratio = peerRatios[i] ? QByteArray::number(*peerRatios[i], 'f', 2) : QByteArray("-");
        std::printf("| %s | %.0f | %.0f | %.2f | %s | %.2f | %.2f | %.2f | %.2f | %s |\n", name, f.stallMs, f.cpuMs, f.resultS,
                    ratio.constData(), f.settledS, f.peakX, f.beforeX, f.afterX, f.ok ? "yes" : "NO");
    }
    std::fflush(stdout);
    // The documents and the window are not torn down one by one: the process ends here. Its
    // home goes first: _exit skips the destructor, and every run would leave its copies of
    // the file behind.
    home.remove();
    _exit(std::all_of(results.begin(), results.end(), [](const auto &r) { return r.second.ok; }) ? 0 : 1);
}
