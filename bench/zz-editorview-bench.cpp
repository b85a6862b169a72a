// zz-editorview-bench: the editor view (text, colours, gutter, minimap, folds) on large inputs,
// beside a bare BaseTextView measured in the same run. Prints "NAME VALUE" lines, medians in
// milliseconds:
//   first_paint_ms       building the EditorView and its first frame into an offscreen image
//                        (text, colours, gutter, minimap), 200 MB / 5 M-line JavaScript, scan done;
//   base_first_paint_ms  the floor: a bare BaseTextView painting the same screen;
//   scroll_frame_ms      one page down, repainted with colours, gutter and minimap;
//   base_scroll_frame_ms the floor: the bare view's page down and repaint;
//   keystroke_frame_ms   one typed character and the frame it causes;
//   fold_all_10k_ms      fold all over the 10,000 nested regions, the fold reaction and a frame;
//   unfold_all_10k_ms    unfold all, the reaction and a frame;
//   refresh_visible_ms   recolouring the screen (a new scan result, or a jump far away);
//   gutter_minimap_ms    painting the gutter and the minimap of a 1 M-line document;
//   long_line_scroll_ms  a horizontal page on a 20 MB single line;
//   long_line_below_key_ms  that line with a short line below it, both on screen after Ctrl+End:
//                        a character typed on the short line, the recolouring and the frame;
//   dump_key_ms          a SQL dump of 80 INSERT lines of 250 KB (20 MB), the screen full of them,
//                        the view shown (offscreen): a digit typed into a row on screen and the
//                        paint it asks for, then, its rescan run untimed (a worker's work in the
//                        program), the rescan's landing with the recolouring and paint it asks
//                        for; dump_landing_ms that landing alone;
// and first_paint_ratio, scroll_frame_ratio (ours / floor), long_line_below_key_ratio (the key
// beside the long line / a horizontal page of it). With the argument "dump" only the dump's
// figures are measured.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "Editor/BaseTextView.h"
#include "Editor/CodeTextView.h"
#include "Editor/EditorDocument.h"
#include "Editor/EditorView.h"
#include "Editor/GutterView.h"
#include "Editor/MinimapView.h"
#include "Platform/NotificationCenter.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Other work on the machine only ever slows a run down; the median keeps the pace of a frame.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// JavaScript of about 40 bytes a line; every 1,000 lines a function holding an if block: the
// regions nest two deep, 10,000 of them in 5 M lines.
QString syntheticSource(qint64 lines)
{
    static const char *const body[] = {
        "    const total = items.reduce((a, b) => a + b.price, 0);\n",
        "    // the discount, in cents, rounded half up\n",
        "    let name = \"order \" + order.id + ' of ' + user.name;\n",
        "    result.push({ id: order.id, total: total * 1.21 });\n",
        "    if (total > LIMIT && !order.paid) notify(user, total);\n",
    };
    QString out;
    out.reserve(lines * 44);
    qint64 n = 0, f = 0;
    while (n < lines) {
        out += QStringLiteral("function handler%1(order, user, items) {\n").arg(f++);
        out += QStringLiteral("  if (order.ready) {\n");
        for (int i = 0; i < 990 && n < lines; ++i, ++n)
            out += QLatin1String(body[i % 5]);
        out += QStringLiteral("  }\n}\n");
        n += 4;
    }
    return out;
}

// Scans run on this thread while allowed; later edits ask for none (a keystroke would rescan
// 200 MB here, where the program does it on a worker).
struct Scans {
    bool allowed = true;
    // Held scans wait in `held` until run (a worker's time, not the main thread's).
    bool hold = false;
    std::vector<std::function<void()>> held;
    SyntaxHighlighter::Worker worker()
    {
        return [this](std::function<void()> job) {
            if (hold)
                held.push_back(std::move(job));
            else if (allowed)
                job();
        };
    }
    void runHeld()
    {
        while (!held.empty()) {
            auto jobs = std::move(held);
            held.clear();
            for (auto &job : jobs)
                job();
        }
    }
};

// A database dump as mysqldump writes it: one INSERT a line of rows (strings with escaped quotes,
// numbers, NULLs, dates), each line about `lineUnits` long.
QString sqlDump(int lines, qsizetype lineUnits)
{
    static const char *const names[] = {"Ana", "Bruno", "Carla", "Diego", "Elena", "Facundo", "Gimena", "Hernán"};
    static const char *const notes[] = {"NULL", "'pedido entregado'", "'it\\'s \\'quoted\\''", "NULL", "'línea con \\\\ barra'"};
    QString out;
    out.reserve(lines * (lineUnits + 200));
    quint32 seed = 116;
    const auto next = [&seed](quint32 n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    qint64 row = 1;
    for (int l = 0; l < lines; ++l) {
        const qsizetype start = out.size();
        out += QStringLiteral("INSERT INTO `t` VALUES ");
        while (out.size() - start < lineUnits) {
            if (out.size() - start > 24)
                out += u',';
            out += QStringLiteral("(%1,'%2 %3',%4,%5,%6.%7,%8,'20%9-0%10-1%11 12:34:56',%12)")
                       .arg(row++)
                       .arg(QString::fromUtf8(names[next(8)]), QString::fromUtf8(names[next(8)]))
                       .arg(next(7) == 0 ? QStringLiteral("NULL") : QStringLiteral("'x%1@example.com'").arg(next(10000)))
                       .arg(next(10) == 0 ? QStringLiteral("NULL") : QString::number(18 + next(70)))
                       .arg(next(100000))
                       .arg(10 + next(90))
                       .arg(QString::fromUtf8(notes[next(5)]))
                       .arg(10 + next(15))
                       .arg(1 + next(9))
                       .arg(next(10))
                       .arg(next(2));
        }
        out += QStringLiteral(";\n");
    }
    return out;
}

void frame(QWidget &w, QImage &image)
{
    QPainter p(&image);
    w.render(&p);
}

// The floor goes through the same widget rendering as the editor view (paint events of the
// viewport and its scroll bars), so both figures pay the same toolkit costs.
void bareFrame(BaseTextView &v, QImage &image)
{
    QPainter p(&image);
    v.render(&p);
}

// Keys typed into a row of a dump of long lines, the screen full of them.
void dumpKeys(Scans &scans, const QSize &size, QImage &image)
{
    scans.allowed = true;
    auto dump = std::make_shared<EditorDocument>(sqlDump(80, 250'000), DocOrigin::untitled(), Languages::sql(), std::nullopt,
                                                 std::nullopt, scans.worker());
    settle();
    Preferences::shared().set_wordWrap(false);
    EditorView view(dump, QUuid::createUuid());
    view.resize(size);
    CodeTextView &t = *view.textView();
    t.scrollToLine(30);
    view.refreshVisible();
    frame(view, image);
    // Inside a row's number, a few rows along line 40.
    const qint64 at = dump->lines().start(40) + 100;
    t.setSelectedRange(TextRange(at, 0));
    view.refreshVisible();
    frame(view, image);
    // Shown (offscreen), so that each turn paints what the turn made dirty, as the window does.
    view.show();
    settle();
    std::vector<double> keys, landings;
    scans.hold = true;
    for (int i = 0; i < 40; ++i) {
        // The key and the paint it asks for, then the rescan (untimed: a worker's), its landing
        // with the recolouring it asks for and that paint.
        auto t0 = Clock::now();
        t.insertText(QStringLiteral("7"));
        settle();
        const double key = msSince(t0);
        scans.runHeld();
        t0 = Clock::now();
        settle();
        const double landing = msSince(t0);
        keys.push_back(key + landing);
        landings.push_back(landing);
    }
    scans.hold = false;
    printFigure("dump_key_ms", median(keys));
    printFigure("dump_landing_ms", median(landings));
    view.tearDown();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QSize size(1200, 800);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);

    Scans scans;
    if (argc > 1 && qstrcmp(argv[1], "dump") == 0) {
        dumpKeys(scans, size, image);
        return 0;
    }
    auto doc = std::make_shared<EditorDocument>(syntheticSource(5'000'000), DocOrigin::untitled(), Languages::javascript(),
                                                std::nullopt, std::nullopt, scans.worker());
    settle(); // the scan's result arrives
    scans.allowed = false;
    printFigure("lines", double(doc->lines().count()));
    printFigure("fold_regions", double(doc->highlighter().folds().size()));

    // The floor: a bare view on the same text, the size of the editor's text area.
    double baseFirst = 0, baseScroll = 0;
    {
        std::vector<double> firsts;
        for (int i = 0; i < 5; ++i) {
            const auto t0 = Clock::now();
            BaseTextView bare(&doc->storage(), &doc->lines(), &doc->undoManager());
            bare.resize(size.width() - EditorView::minimapWidth, size.height());
            bare.scrollToLine(2'500'000 + i * 1000);
            bareFrame(bare, image);
            firsts.push_back(msSince(t0));
        }
        baseFirst = median(firsts);
        BaseTextView bare(&doc->storage(), &doc->lines(), &doc->undoManager());
        bare.resize(size.width() - EditorView::minimapWidth, size.height());
        bare.scrollToLine(1'000'000);
        bareFrame(bare, image);
        std::vector<double> pages;
        for (int i = 0; i < 40; ++i) {
            const auto t0 = Clock::now();
            bare.doCommand(QStringLiteral("scrollPageDown:"));
            bareFrame(bare, image);
            pages.push_back(msSince(t0));
        }
        baseScroll = median(pages);
    }

    // The editor view.
    double first = 0;
    {
        std::vector<double> firsts;
        for (int i = 0; i < 5; ++i) {
            const auto t0 = Clock::now();
            EditorView view(doc, QUuid::createUuid());
            view.resize(size);
            view.textView()->scrollToLine(2'500'000 + i * 1000);
            view.refreshVisible();
            frame(view, image);
            firsts.push_back(msSince(t0));
            view.tearDown();
        }
        first = median(firsts);
    }
    printFigure("first_paint_ms", first);
    printFigure("base_first_paint_ms", baseFirst);

    EditorView view(doc, QUuid::createUuid());
    view.resize(size);
    CodeTextView &text = *view.textView();
    text.scrollToLine(1'000'000);
    view.refreshVisible();
    frame(view, image);
    {
        std::vector<double> pages;
        for (int i = 0; i < 40; ++i) {
            const auto t0 = Clock::now();
            text.doCommand(QStringLiteral("scrollPageDown:"));
            view.refreshVisible(); // what the pending refresh does on the next turn
            frame(view, image);
            pages.push_back(msSince(t0));
        }
        const double scroll = median(pages);
        printFigure("scroll_frame_ms", scroll);
        printFigure("base_scroll_frame_ms", baseScroll);
        printFigure("first_paint_ratio", first / baseFirst);
        printFigure("scroll_frame_ratio", scroll / baseScroll);
    }
    {
        text.setSelectedRange(TextRange(doc->lines().start(text.firstVisibleLine() + 5) + 10, 0));
        std::vector<double> keys;
        for (int i = 0; i < 60; ++i) {
            const auto t0 = Clock::now();
            text.insertText(QStringLiteral("x"));
            view.refreshVisible();
            frame(view, image);
            keys.push_back(msSince(t0));
        }
        printFigure("keystroke_frame_ms", median(keys));
        settle();
    }
    {
        std::vector<double> folds, unfolds;
        for (int i = 0; i < 5; ++i) {
            auto t0 = Clock::now();
            view.foldAll();
            frame(view, image);
            folds.push_back(msSince(t0));
            t0 = Clock::now();
            doc->setFolded({}); // the unfold-all command
            NotificationCenter::shared().post(Notifications::editorFoldsChanged, doc.get());
            frame(view, image);
            unfolds.push_back(msSince(t0));
        }
        printFigure("fold_all_10k_ms", median(folds));
        printFigure("unfold_all_10k_ms", median(unfolds));
    }
    {
        std::vector<double> refreshes;
        for (int i = 0; i < 20; ++i) {
            text.scrollToLine(200'000 + i * 200'000); // the painted range no longer covers the screen
            const auto t0 = Clock::now();
            view.refreshVisible();
            refreshes.push_back(msSince(t0));
        }
        printFigure("refresh_visible_ms", median(refreshes));
    }
    view.tearDown();

    {
        scans.allowed = true;
        auto million = std::make_shared<EditorDocument>(syntheticSource(1'000'000), DocOrigin::untitled(),
                                                        Languages::javascript(), std::nullopt, std::nullopt, scans.worker());
        settle();
        scans.allowed = false;
        EditorView small(million, QUuid::createUuid());
        small.resize(size);
        QImage strip(QSize(EditorView::minimapWidth, size.height()), QImage::Format_ARGB32_Premultiplied);
        std::vector<double> paints;
        for (int i = 0; i < 20; ++i) {
            small.textView()->scrollToLine(i * 45'000);
            const auto t0 = Clock::now();
            {
                QPainter g(&strip);
                small.gutter()->render(&g);
            }
            {
                QPainter m(&strip);
                small.minimap()->render(&m);
            }
            paints.push_back(msSince(t0));
        }
        printFigure("gutter_minimap_ms", median(paints));
        small.tearDown();
    }

    {
        QString line;
        line.reserve(20 * 1024 * 1024);
        for (int i = 0; line.size() < 20 * 1024 * 1024; ++i)
            line += QStringLiteral("var a%1=b[%1]+\"c\";").arg(i % 9973);
        scans.allowed = true;
        auto minified = std::make_shared<EditorDocument>(line, DocOrigin::untitled(), Languages::javascript(), std::nullopt,
                                                         std::nullopt, scans.worker());
        settle();
        scans.allowed = false;
        Preferences::shared().set_wordWrap(false);
        EditorView wide(minified, QUuid::createUuid());
        wide.resize(size);
        CodeTextView &t = *wide.textView();
        t.horizontalScrollBar()->setValue(t.horizontalScrollBar()->maximum() / 2);
        wide.refreshVisible();
        frame(wide, image);
        std::vector<double> pages;
        for (int i = 0; i < 40; ++i) {
            const auto t0 = Clock::now();
            t.horizontalScrollBar()->setValue(t.horizontalScrollBar()->value() + t.viewport()->width());
            wide.refreshVisible();
            frame(wide, image);
            pages.push_back(msSince(t0));
        }
        printFigure("long_line_scroll_ms", median(pages));
        wide.tearDown();

        // The same line with a short one below it, the caret at the end: both on one screen.
        scans.allowed = true;
        auto twoLines = std::make_shared<EditorDocument>(line + QStringLiteral("\nnext();"), DocOrigin::untitled(),
                                                         Languages::javascript(), std::nullopt, std::nullopt, scans.worker());
        settle();
        scans.allowed = false;
        EditorView below(twoLines, QUuid::createUuid());
        below.resize(size);
        CodeTextView &b = *below.textView();
        b.doCommand(QStringLiteral("moveToEndOfDocument:"));
        below.refreshVisible();
        frame(below, image);
        std::vector<double> keys;
        for (int i = 0; i < 20; ++i) {
            const auto t0 = Clock::now();
            b.insertText(QStringLiteral("x"));
            below.refreshVisible();
            frame(below, image);
            keys.push_back(msSince(t0));
        }
        printFigure("long_line_below_key_ms", median(keys));
        printFigure("long_line_below_key_ratio", median(keys) / std::max(median(pages), 0.001));
        below.tearDown();
    }
    dumpKeys(scans, size, image);
    return 0;
}
