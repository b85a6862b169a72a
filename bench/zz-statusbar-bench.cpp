// zz-statusbar-bench: what one caret move costs the status bar, in a 10-line document (the
// floor) and in a 5,000,000-line one (about 200 MB). Each move sets the selection in the
// document's editor, which reports it to the workspace (selectionDidChange); the bar updates
// its caret summary and is painted once into an offscreen image. Nothing in the bar should
// grow with the document. Prints "NAME VALUE" lines:
// caret_small_us, caret_large_us (median microseconds per move) and caret_large_vs_small.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "Editor/BaseTextView.h"
#include "Editor/EditorDocument.h"
#include "Editor/MacroRecorder.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Views/Window/StatusBar.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

namespace {

using Clock = std::chrono::steady_clock;

QString documentText(int lines)
{
    // About 40 UTF-16 units a line, like ordinary source code.
    static const char *const pieces[] = {
        "    $total = compute($items[$i]) + 42;\n",
        "\tif (value !== null) { return value; }\n",
        "  <div class=\"row\">Texto de la fila</div>\n",
        "SELECT id, name FROM users WHERE id = 7;\n",
    };
    QString text;
    text.reserve(qsizetype(lines) * 41);
    for (int i = 0; i < lines; ++i)
        text += QLatin1String(pieces[i % 4]);
    return text;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Median microseconds of `moves` caret moves in a document of `lines` lines.
double caretMoves(int lines, int moves, const QString &folder)
{
    UserDefaults store(folder + QStringLiteral("/defaults-%1.conf").arg(lines));
    Preferences prefs(store);
    Workspace ws(store, prefs);
    WindowServices services;
    MacroRecorder macros(folder + QStringLiteral("/macros.json"));
    auto doc = std::make_shared<EditorDocument>(documentText(lines), DocOrigin::untitled(), Languages::plain(), std::nullopt,
                                                std::nullopt, [](std::function<void()>) {});
    ws.add(doc);
    StatusBar bar(ws, services, prefs, macros);
    bar.resize(1320, StatusBar::barHeight);
    bar.refreshDocument();
    auto *editor = dynamic_cast<BaseTextView *>(ws.editorView(doc, ws.activePane())->widget());
    if (!editor)
        return -1;
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);

    // Moves to lines spread over the whole document, a few columns in, some with a selection.
    QRandomGenerator random(7);
    const LineIndex &index = doc->lines();
    std::vector<double> samples;
    samples.reserve(size_t(moves));
    for (int i = 0; i < moves; ++i) {
        const qint64 line = random.bounded(qint64(index.count()));
        const qint64 at = index.start(line) + random.bounded(8);
        const qint64 length = i % 4 == 0 ? 12 : 0;
        const auto start = Clock::now();
        editor->setSelectedRange(TextRange(at, std::min(length, doc->storage().length() - at)));
        bar.render(&image);
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return median(samples);
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const int moves = 10000;
    const double small = caretMoves(10, moves, folder.path());
    const double large = caretMoves(5000000, moves, folder.path());
    std::printf("caret_small_us %.1f\n", small);
    std::printf("caret_large_us %.1f\n", large);
    std::printf("caret_large_vs_small %.2f\n", small > 0 ? large / small : 0.0);
    return 0;
}
