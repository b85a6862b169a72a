// zz-preview-bench: the live preview in a real web engine view (offscreen unless
// QT_QPA_PLATFORM says otherwise). Prints "NAME VALUE" lines, medians of a few runs:
// preview_md_1mb_first_ms  a 1 MB Markdown document the page did not show before, from render()
//                          to the page's first contentful paint (its first screen);
// preview_md_small_first_ms the same for a document of one screen (its first 4 KB): the floor;
// md_first_vs_small        the first over the floor (lower is better);
// preview_md_1mb_STAGE_ms  the stages of that first paint, from render() to: the page built and
//                          its load asked for (load), the page received (received), the page's
//                          script running (script), the beginning shown (begun), the whole
//                          text's script running (whole);
// preview_md_1mb_ms        the 1 MB document from render() to a painted frame after its whole
//                          text is in the page;
// preview_md_edit_1mb_ms   one paragraph changed in the middle of that document, from the render
//                          an edit asks for to a painted frame after the change is in the page;
// marked_parse_1mb_ms      marked.parse of the same text inside the same page (the floor of the
//                          two before); md_vs_marked and md_edit_vs_marked their ratios;
// preview_html_3mb_ms      a 3 MiB HTML document from render() to its last element in the page;
// preview_first_show_ms    the preview's first show: its model and view made, to a small page
//                          loaded (the web engine started, and loaded when it was not);
// preview_first_show_hold_ms the main thread's longest turn over the first show, made as the
//                          program makes it (the engine prepared, then the view);
// preview_second_show_ms   a second view of the same model the same way (the floor), and
//                          first_show_vs_second their ratio; resident_before_preview_mb and
//                          preview_first_show_resident_mb, the process's resident size (MB) before
//                          the first show and once its page loaded (what the program and the
//                          engine hold whatever the page; on an X server, QT_QPA_PLATFORM=xcb,
//                          with whatever OpenGL driver they load). With
//                          ZUDEZAR_BENCH_FIRST_SHOW_ONLY set, only these six.
// preview_md_7mb_STEP_hold_ms, _ms, _peak_x, _rest_x  a 7 MiB Markdown document (the largest the
//                          preview shows is 8 MiB; before it had a limit, 16 MiB was measured): the longest
//                          turn of the main thread (a 1 ms timer's longest gap), the time, and the
//                          resident peak and the resident size at the step's end over the
//                          resident size before (÷ the file's bytes) of each step: open,
//                          the page of the document shown until its end is in the page; edit, a
//                          line typed at its top and the render the pause asks for, over 3 s (a
//                          large page is not rebuilt after an edit); refresh, the render asked for
//                          then until the line is in the page. With ZUDEZAR_BENCH_PREVIEW_LARGE_ONLY
//                          set, the first show and these only. Beside each, the page's renderer (a
//                          process of its own, which the figures above leave out): its resident
//                          peak over the step and its size at the step's end, ÷ the file's bytes
//                          (_renderer_peak_x, _renderer_rest_x).
// preview_KIND_Nmib_ms, _renderer_peak_mb, _renderer_peak_x  with ZUDEZAR_BENCH_PREVIEW_SIZES=N,M,…
//                          (MiB) set, only the first show and these: an HTML page and a Markdown
//                          document of each size (KIND html, md) shown in a new view (a renderer
//                          of its own), from render() to its last element in the page (0 when the
//                          renderer ended first), and the renderer's resident peak then, in MiB
//                          and ÷ the page's bytes; no size limit applies. ZUDEZAR_BENCH_PREVIEW_KINDS
//                          (default html,md) may name besides: report (a page mostly of PNG images
//                          inlined as base64), app (one large inline script), map (an SVG of paths).
// "In the page" is read from the DOM's text (textContent): innerText would make the engine lay
// out the whole page, which the reader never waits for (long pages lay out what comes near
// the screen). Paint times are the engine's own, on the same clock as render()'s start.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

#include "BenchSupport.h"
#include "Editor/EditorDocument.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Text/TextStorage.h"
#include "Tools/PreviewRenderer.h"
#include "Views/Preview/PreviewModel.h"
#include "Views/Preview/PreviewScheme.h"
#include "Workspace/Workspace.h"

namespace {

// One "Vm…:" line of another process's status, in MB (0 once it is gone).
double processMb(qint64 pid, const char *field)
{
    return pid > 0 ? procStatusMbOf(QStringLiteral("/proc/%1/status").arg(pid), field) : 0;
}

// Starts a new resident peak of another process.
void resetPeakOf(qint64 pid)
{
    QFile clear(QStringLiteral("/proc/%1/clear_refs").arg(pid));
    if (pid > 0 && clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Runs the event loop until `done` answers true (or `limit` passes).
bool waitFor(const std::function<bool()> &done, std::chrono::minutes limit = std::chrono::minutes(1))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

QVariant evaluate(PreviewModel &model, const QString &script)
{
    auto answer = std::make_shared<std::optional<QVariant>>();
    model.engine()->runScript(script, [answer](const QVariant &v) { *answer = v; });
    waitFor([&] { return answer->has_value(); });
    return answer->value_or(QVariant());
}

QString markdown(qsizetype bytes)
{
    QString text;
    for (int i = 0; text.size() < bytes; ++i)
        text += QStringLiteral("## Sección %1\n\nUn párrafo con **negrita**, *cursiva*, `código` y [un enlace](https://example.com/%1).\n\n"
                               "- uno\n- dos\n- tres\n\n```js\nconst x%1 = compute(%1);\n```\n\n> cita %1\n\n")
                    .arg(i);
    return text + QStringLiteral("\n\nFINAL-DEL-TEXTO\n");
}

// A page whose bytes are mostly of one thing the engine keeps as one value: images inlined as
// base64 (a report), one script (an app's bundle), path data (an SVG map); under 200 KB of
// markup beside it.
QString carriedPage(const QString &kind, qsizetype bytes)
{
    if (kind == QLatin1String("report")) {
        QImage noise(400, 300, QImage::Format_RGB32);
        quint32 seed = 1;
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        noise.save(&buffer, "PNG");
        const QString image = QString::fromLatin1(buffer.data().toBase64());
        QString text = QStringLiteral("<!doctype html><meta charset=utf-8><body><table>");
        for (int i = 0; i < 2000; ++i)
            text += QStringLiteral("<tr><td>%1</td><td>fila del informe</td><td>12.5</td></tr>\n").arg(i);
        text += QStringLiteral("</table>");
        while (text.size() < bytes)
            text += QStringLiteral("<figure><img src=\"data:image/png;base64,") + image + QStringLiteral("\"></figure>\n");
        return text + QStringLiteral("<p id=end>fin</p>");
    }
    if (kind == QLatin1String("app")) {
        QString text = QStringLiteral("<!doctype html><meta charset=utf-8><body><div id=root></div><script>\nconst parts = [];\n");
        for (int i = 0; text.size() < bytes; ++i)
            text += QStringLiteral("function part%1(a, b) { const s = '<div class=\"x%1\">' + a + '</div>'; return b ? s.length + %1 : s; }\n"
                                   "parts.push(part%1);\n").arg(i);
        return text + QStringLiteral("document.getElementById('root').textContent = parts.length;\n</script><p id=end>fin</p>");
    }
    QString text = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1000 1000\">\n");
    quint32 seed = 7;
    const auto coordinate = [&seed] { return QString::number(((seed = seed * 1664525u + 1013904223u) >> 16) % 100000 / 100.0, 'f', 2); };
    while (text.size() < bytes) {
        QString path = QStringLiteral("<path fill=\"#8ab\" stroke=\"#fff\" d=\"M") + coordinate() + u' ' + coordinate();
        for (int i = 0; i < 400; ++i)
            path += QStringLiteral(" L") + coordinate() + u' ' + coordinate();
        text += path + QStringLiteral(" Z\"/>\n");
    }
    return text + QStringLiteral("<text x=\"10\" y=\"20\">fin</text></svg>");
}

QString html(qsizetype bytes)
{
    QString text = QStringLiteral("<!doctype html><meta charset=utf-8><body>");
    for (int i = 0; text.size() < bytes; ++i)
        text += QStringLiteral("<div class=row><span>%1</span> Texto de la fila con <b>algo</b> de marcado.</div>\n").arg(i);
    return text + QStringLiteral("<p id=end>fin</p>");
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PreviewScheme::prepareBeforeApplication();
    QApplication app(argc, argv);
    PreviewScheme::prepareAfterApplication();
    QTemporaryDir dir;
    UserDefaults store(dir.filePath("defaults.conf"));
    Preferences prefs(store);
    Workspace ws(store, prefs);
    PreviewRenderer renderer;
    ws.setShowPreview(true);
    const auto open = [&](const char *language, const QString &text) {
        auto doc = std::make_shared<EditorDocument>(text, DocOrigin::untitled(), *Languages::byID(QString::fromLatin1(language)),
                                                    std::nullopt, std::nullopt, [](std::function<void()>) {});
        ws.add(doc, nullptr, true);
    };
    const auto clock = [] { return std::chrono::steady_clock::now(); };
    const auto msSince = [](auto start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };

    // The window's longest wait during `work`: the longest gap of a 1 ms timer, the work's own
    // start included.
    const auto longestTurnMs = [](const std::function<void()> &work) {
        QTimer tick;
        auto last = std::chrono::steady_clock::now();
        double longest = 0;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const auto now = std::chrono::steady_clock::now();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        });
        tick.start(1);
        last = std::chrono::steady_clock::now();
        work();
        const auto now = std::chrono::steady_clock::now();
        return std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
    };

    // The preview's first show: its model made, the column's view made and shown, until a small
    // page has loaded in it; then a second view of the same model the same way (the floor).
    open("html", QStringLiteral("<p>hola</p>"));
    int loads = 0;
    const double residentBeforeMb = residentMb();
    const auto firstShow = clock();
    PreviewModel model(ws, renderer);
    QObject::connect(&model, &PreviewModel::pageLoaded, [&] { ++loads; });
    // As the program shows it: the engine prepared first, the view made once it is.
    QWidget *view = nullptr;
    const double firstShowHoldMs = longestTurnMs([&] {
        model.prepareEngine([&] {
            view = model.makeWebView();
            view->resize(800, 600);
            view->show();
        });
        waitFor([&] { return loads > 0; });
    });
    const double firstShowMs = msSince(firstShow);
    const double residentShownMb = residentMb();
    delete view;
    const auto secondShow = clock();
    view = model.makeWebView();
    view->resize(800, 600);
    view->show();
    waitFor([&] { return loads > 1; });
    const double secondShowMs = msSince(secondShow);
    printFigure("preview_first_show_ms", firstShowMs);
    printFigure("preview_first_show_hold_ms", firstShowHoldMs);
    printFigure("preview_second_show_ms", secondShowMs);
    printFigure("first_show_vs_second", firstShowMs / secondShowMs);
    printFigure("resident_before_preview_mb", residentBeforeMb);
    printFigure("preview_first_show_resident_mb", residentShownMb);
    if (qEnvironmentVariableIsSet("ZUDEZAR_BENCH_FIRST_SHOW_ONLY")) {
        delete view;
        return 0;
    }
    if (qEnvironmentVariableIsSet("ZUDEZAR_BENCH_PREVIEW_SIZES")) {
        renderer.pageLimit = std::numeric_limits<qint64>::max();
        bool ended = false;
        // The view (and its renderer) made anew for each page; a renderer that ends ends the wait.
        const auto endOf = [&](const QString &marker) {
            return QStringLiteral("(() => { const e = document.getElementById('c') || document.body || document.documentElement; "
                                  "return !!e && (!window.zudezarPage || zudezarPage.complete !== false) && "
                                  "e.textContent.includes('%1'); })()")
                .arg(marker);
        };
        const QStringList kinds = qEnvironmentVariable("ZUDEZAR_BENCH_PREVIEW_KINDS", QStringLiteral("html,md")).split(QLatin1Char(','));
        for (const QString &size : qEnvironmentVariable("ZUDEZAR_BENCH_PREVIEW_SIZES").split(QLatin1Char(','))) {
            const qint64 bytes = qint64(size.toDouble() * 1024 * 1024);
            for (const QString &kind : kinds) {
                const bool md = kind == QLatin1String("md");
                // Its own last words: the page before it, still on show as this one is made,
                // must not count as this one shown.
                const QString marker = QStringLiteral("fin-%1-%2").arg(kind, size);
                if (kind == QLatin1String("html") || md)
                    open(md ? "markdown" : "html", md ? markdown(bytes) + marker : html(bytes) + QStringLiteral("<p>%1</p>").arg(marker));
                else
                    open(kind == QLatin1String("map") ? "xml" : "html", carriedPage(kind, bytes) + QStringLiteral("<p>%1</p>").arg(marker));
                delete view;
                view = model.makeWebView();
                view->resize(800, 600);
                view->show();
                const int before = loads;
                const auto start = clock();
                model.render();
                waitFor([&] { return loads > before; }, std::chrono::minutes(10));
                double peak = 0;
                ended = false;
                qint64 renderer = model.engine()->rendererPid();
                resetPeakOf(renderer);
                waitFor([&] {
                    const qint64 now = model.engine()->rendererPid();
                    if (now != renderer || now <= 0) {
                        ended = true;
                        return true;
                    }
                    peak = std::max(peak, processMb(now, "VmHWM:"));
                    return evaluate(model, endOf(marker)).toBool();
                }, std::chrono::minutes(10));
                const double ms = ended ? 0 : msSince(start);
                peak = std::max(peak, processMb(renderer, "VmHWM:"));
                const QString name = QStringLiteral("preview_%1_%2mib_").arg(kind, size);
                printFigure(qPrintable(name + QStringLiteral("ms")), ms);
                printFigure(qPrintable(name + QStringLiteral("renderer_peak_mb")), peak);
                printFigure(qPrintable(name + QStringLiteral("renderer_peak_x")), peak * 1024 * 1024 / double(bytes));
                ws.close(ws.activeDocument(), nullptr, true);
            }
        }
        delete view;
        return 0;
    }
    {
        // A large Markdown document: open, edit, refresh.
        const QString big = markdown(7 * 1024 * 1024);
        const double bytes = double(big.toUtf8().size());
        open("markdown", big);
        const std::shared_ptr<EditorDocument> doc = ws.activeDocument();
        const auto inPage = [&](const QString &text) {
            return evaluate(model, QStringLiteral("(() => { const c = document.getElementById('c'); return !!c && "
                                                  "(!window.zudezarPage || zudezarPage.complete !== false) && "
                                                  "c.textContent.includes('%1'); })()")
                                       .arg(text))
                .toBool();
        };
        const auto step = [&](const char *name, const std::function<void()> &work) {
            const double before = residentMb();
            resetResidentPeak();
            resetPeakOf(model.engine()->rendererPid());
            const auto start = clock();
            const double hold = longestTurnMs(work);
            const double ms = msSince(start);
            const double peak = (residentPeakMb() - before) * 1024 * 1024 / bytes;
            const double rest = (residentMb() - before) * 1024 * 1024 / bytes;
            const qint64 renderer = model.engine()->rendererPid();
            printFigure(qPrintable(QStringLiteral("preview_md_7mb_%1_renderer_peak_x").arg(QLatin1String(name))),
                        processMb(renderer, "VmHWM:") * 1024 * 1024 / bytes);
            printFigure(qPrintable(QStringLiteral("preview_md_7mb_%1_renderer_rest_x").arg(QLatin1String(name))),
                        processMb(renderer, "VmRSS:") * 1024 * 1024 / bytes);
            printFigure(qPrintable(QStringLiteral("preview_md_7mb_%1_hold_ms").arg(QLatin1String(name))), hold);
            printFigure(qPrintable(QStringLiteral("preview_md_7mb_%1_ms").arg(QLatin1String(name))), ms);
            printFigure(qPrintable(QStringLiteral("preview_md_7mb_%1_peak_x").arg(QLatin1String(name))), peak);
            printFigure(qPrintable(QStringLiteral("preview_md_7mb_%1_rest_x").arg(QLatin1String(name))), rest);
        };
        step("open", [&] {
            model.render();
            waitFor([&] { return inPage(QStringLiteral("FINAL-DEL-TEXTO")); }, std::chrono::minutes(10));
        });
        step("edit", [&] {
            doc->storage().replace(TextRange(0, 0), QStringLiteral("Línea-EDITADA\n\n"));
            model.render(true);
            const auto until = clock();
            waitFor([&] { return msSince(until) > 3000; });
        });
        step("refresh", [&] {
            model.render();
            waitFor([&] { return inPage(QStringLiteral("Línea-EDITADA")); }, std::chrono::minutes(10));
        });
        ws.close(doc, nullptr, true);
    }
    if (qEnvironmentVariableIsSet("ZUDEZAR_BENCH_PREVIEW_LARGE_ONLY")) {
        delete view;
        return 0;
    }
    // Render, then wait until the page shows what `ready` looks for.
    const auto renderUntil = [&](const QString &ready) {
        const int before = loads;
        model.render();
        waitFor([&] { return loads > before; });
        waitFor([&] { return evaluate(model, ready).toBool(); });
    };

    // From render() of a document the page did not show to its first contentful paint; the
    // stages on the way go to `stages` when given.
    const QStringList stageNames = {QStringLiteral("load"), QStringLiteral("received"), QStringLiteral("script"),
                                    QStringLiteral("begun"), QStringLiteral("whole")};
    std::vector<std::vector<double>> stages(stageNames.size());
    bool recordStages = false;
    const auto now = [] {
        return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
    const auto firstPaintMs = [&] {
        const int before = loads;
        const double start = now();
        model.render();
        const double loadAsked = now() - start;
        waitFor([&] { return loads > before; });
        const QString paint = QStringLiteral("(() => { const p = performance.getEntriesByName('first-contentful-paint')[0]; "
                                             "return p ? performance.timeOrigin + p.startTime : 0; })()");
        double at = 0;
        waitFor([&] { return (at = evaluate(model, paint).toDouble()) > 0; });
        // The whole text lands before the next run.
        waitFor([&] { return evaluate(model, QStringLiteral("!window.zudezarPage || zudezarPage.complete !== false")).toBool(); });
        if (recordStages) {
            const QVariantList marks =
                evaluate(model, QStringLiteral("(() => { const at = (t) => performance.timeOrigin + t - %1; const mark = (n) => "
                                               "performance.getEntriesByName(n)[0]; return [at(performance.getEntriesByType("
                                               "'navigation')[0].responseEnd), ...['zudezar-script', 'zudezar-begun', "
                                               "'zudezar-start'].map((n) => mark(n) ? at(mark(n).startTime) : -1)]; })()")
                                    .arg(start, 0, 'f', 3))
                    .toList();
            stages[0].push_back(loadAsked);
            for (int i = 0; i < marks.size(); ++i)
                stages[i + 1].push_back(marks[i].toDouble());
        }
        return at - start;
    };
    const auto medianOf = [](int runs, const std::function<double()> &run, const std::function<void()> &between) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            times.push_back(run());
            between();
        }
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    };

    // One frame painted after what is in the page now.
    const auto painted = [&] {
        evaluate(model, QStringLiteral("window.__painted = false; requestAnimationFrame(() => setTimeout(() => { "
                                       "window.__painted = true; }, 0)); 0"));
        waitFor([&] { return evaluate(model, QStringLiteral("window.__painted === true")).toBool(); });
    };
    // The whole text, when the page has it (the page's script holds the text too: only #c counts).
    const auto shows = [](const QString &text) {
        return QStringLiteral("(!window.zudezarPage || zudezarPage.complete !== false) && "
                              "document.getElementById('c').textContent.includes('%1')")
            .arg(text);
    };

    const QString md = markdown(1024 * 1024);
    // Two documents of the same text, opened before timing; each run shows the one the page did
    // not show: a whole new page.
    open("markdown", md);
    const std::shared_ptr<EditorDocument> first = ws.activeDocument();
    open("markdown", md);
    const std::shared_ptr<EditorDocument> second = ws.activeDocument();
    renderUntil(QStringLiteral("true")); // warm-up: the engine's first page
    const auto showOther = [&] {
        ws.activate(ws.activeDocument() == first ? second : first);
        QCoreApplication::processEvents();
    };
    showOther();
    recordStages = true;
    const double mdFirstMs = medianOf(5, firstPaintMs, showOther);
    recordStages = false;
    const double mdMs = medianMs(
        5,
        [&] {
            renderUntil(shows(QStringLiteral("FINAL-DEL-TEXTO")));
            painted();
        },
        showOther);
    renderUntil(QStringLiteral("true"));
    const std::shared_ptr<EditorDocument> shown = ws.activeDocument();
    int updates = 0;
    QObject::connect(&model, &PreviewModel::pageUpdated, [&] { ++updates; });
    int edit = 0;
    QString current = QStringLiteral("cita 3000\n");
    const double editMs = medianMs(5, [&] {
        // Typing paused: a paragraph in the middle reads differently.
        const QString word = QStringLiteral("EDITADO-%1").arg(++edit);
        const qsizetype at = shown->text().indexOf(current);
        shown->storage().replace(TextRange(at, current.size()), QStringLiteral("cita %1\n").arg(word));
        current = QStringLiteral("cita %1\n").arg(word);
        const int before = updates, loadsBefore = loads;
        model.render(true);
        waitFor([&] { return updates > before || loads > loadsBefore; });
        waitFor([&] { return evaluate(model, shows(word)).toBool(); });
        painted();
    });
    evaluate(model, QStringLiteral("window.__md = ") + PreviewRenderer::scriptJSON(md) + QStringLiteral("[0]; 0"));
    std::vector<double> parses;
    for (int i = 0; i < 5; ++i)
        parses.push_back(evaluate(model, QStringLiteral("(() => { const t = performance.now(); marked.parse(window.__md); "
                                                         "return performance.now() - t; })()"))
                             .toDouble());
    std::sort(parses.begin(), parses.end());
    const double markedMs = parses[parses.size() / 2];

    // The floor: a page of one screen's text, shown the same way.
    const QString screen = md.left(md.indexOf(QStringLiteral("## "), 4096));
    open("markdown", screen);
    const std::shared_ptr<EditorDocument> small = ws.activeDocument();
    open("markdown", screen);
    const std::shared_ptr<EditorDocument> small2 = ws.activeDocument();
    renderUntil(QStringLiteral("true"));
    const double smallFirstMs = medianOf(5, firstPaintMs, [&] {
        ws.activate(ws.activeDocument() == small ? small2 : small);
        QCoreApplication::processEvents();
    });

    open("html", html(3 * 1024 * 1024));
    renderUntil(QStringLiteral("true"));
    const double htmlMs = medianMs(5, [&] { renderUntil(QStringLiteral("document.getElementById('end') !== null")); });

    printFigure("preview_md_1mb_first_ms", mdFirstMs);
    printFigure("preview_md_small_first_ms", smallFirstMs);
    printFigure("md_first_vs_small", mdFirstMs / smallFirstMs);
    for (int i = 0; i < stageNames.size(); ++i) {
        std::sort(stages[i].begin(), stages[i].end());
        printFigure(qPrintable(QStringLiteral("preview_md_1mb_%1_ms").arg(stageNames[i])), stages[i][stages[i].size() / 2]);
    }
    printFigure("preview_md_1mb_ms", mdMs);
    printFigure("marked_parse_1mb_ms", markedMs);
    printFigure("md_vs_marked", mdMs / markedMs);
    printFigure("preview_md_edit_1mb_ms", editMs);
    printFigure("md_edit_vs_marked", editMs / markedMs);
    printFigure("preview_html_3mb_ms", htmlMs);
    delete view;
    return 0;
}
