// zz-typing-aids-bench: abbreviation expansion, macro replay and the macro file. Prints one
// figure per line, "NAME VALUE", each beside the floor measured in the same run:
// emmet_refuse_ms (refusing "div*500>p*500>span*500"), emmet_10k_ms ("div*20>p*499", exactly
// 10,000 elements) against emmet_floor_ms (appending the same lines to a QString in one loop);
// replay_us_per_step (a six-step macro replayed 10,000 times on a 10 MB document through a
// code text view) against replay_floor_us_per_step (the same edits straight on the storage
// and the line index); macros_load_ms (a recorder reading 1,000 macros of 100 steps) against
// json_floor_ms (QJsonDocument::fromJson of the same bytes). The *_x_floor lines are the ratios.
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "BenchSupport.h"
#include "Editor/CodeTextView.h"
#include "Editor/EditorDocument.h"
#include "Editor/Emmet.h"
#include "Editor/MacroFile.h"
#include "Editor/MacroRecorder.h"
#include "Syntax/Languages.h"
#include "Syntax/LineIndex.h"
#include "Text/TextStorage.h"

namespace {

void print(const char *name, double value) { std::printf("%s %.4f\n", name, value); }

QString tenMegabytes()
{
    const QString line = QStringLiteral("const total = items.reduce((sum, item) => sum + item.price, 0); // x\n");
    QString text;
    text.reserve(10 * 1024 * 1024 + line.size());
    while (text.size() < 5 * 1024 * 1024) // UTF-16 units: 10 MB
        text += line;
    return text;
}

const QList<MacroStep> sixSteps = {
    MacroStep::insert(QStringLiteral("ab")),          MacroStep::command(QStringLiteral("moveDown:")),
    MacroStep::command(QStringLiteral("moveToBeginningOfLine:")), MacroStep::command(QStringLiteral("insertNewline:")),
    MacroStep::command(QStringLiteral("deleteBackward:")), MacroStep::insert(QStringLiteral("cd")),
};
constexpr int passes = 10000;

void emmet()
{
    const QString indent, unit = QStringLiteral("    ");
    print("emmet_refuse_ms", bestMs([&] { Emmet::expand(QStringLiteral("div*500>p*500>span*500"), indent, unit, false); }, 20));
    const QString expansion = Emmet::expand(QStringLiteral("div*20>p*499"), indent, unit, false).text;
    const double tenK = bestMs([&] { Emmet::expand(QStringLiteral("div*20>p*499"), indent, unit, false); }, 20);
    const QStringList lines = expansion.split(u'\n');
    const double floor = bestMs(
        [&] {
            QString out;
            for (const QString &l : lines) {
                out += l;
                out += u'\n';
            }
            if (out.size() < expansion.size())
                std::abort();
        },
        20);
    print("emmet_10k_ms", tenK);
    print("emmet_floor_ms", floor);
    print("emmet_10k_x_floor", tenK / floor);
}

void replay()
{
    const QString text = tenMegabytes();
    // Scans run on the highlight queue in the program; here they are left out of the timing.
    EditorDocument doc(text, DocOrigin::untitled(), Languages::javascript(), std::nullopt, std::nullopt,
                       [](std::function<void()>) {});
    CodeTextView view(doc);
    view.configure();
    view.resize(800, 600);
    view.show();
    QApplication::processEvents();
    view.setSelectedRange(TextRange(0, 0));
    QTemporaryDir dir;
    MacroRecorder recorder(dir.filePath(QStringLiteral("macros.json")));
    const double ms = seconds([&] { recorder.play(sixSteps, view, passes); }) * 1000;
    QApplication::processEvents(); // the repaint the replay left behind
    const double perStep = ms * 1000 / (passes * sixSteps.size());

    // The floor: the same edits on the storage and the line index, the caret kept by hand.
    TextStorage storage(text);
    LineIndex lines;
    lines.rebuild(storage.content());
    QObject::connect(&storage, &TextStorage::edited, [&](int, TextRange r, qint64 d) { lines.update(r, d, storage.content()); });
    qint64 caret = 0;
    const auto insert = [&](const QString &s) {
        storage.replace(TextRange(caret, 0), s);
        caret += s.size();
    };
    const double floorMs = seconds([&] {
                               for (int i = 0; i < passes; ++i) {
                                   insert(QStringLiteral("ab"));
                                   const qint64 line = lines.line(caret);
                                   const qint64 column = caret - lines.start(line);
                                   caret = std::min(lines.start(line + 1) + column, storage.length());
                                   caret = lines.start(lines.line(caret));
                                   insert(QStringLiteral("\n"));
                                   storage.replace(TextRange(caret - 1, 1), QString());
                                   --caret;
                                   insert(QStringLiteral("cd"));
                               }
                           })
                           * 1000;
    if (storage.string() != doc.text())
        std::fprintf(stderr, "replay and floor differ\n");
    const double floorPerStep = floorMs * 1000 / (passes * sixSteps.size());
    print("replay_us_per_step", perStep);
    print("replay_floor_us_per_step", floorPerStep);
    print("replay_x_floor", perStep / floorPerStep);
}

void macrosFile()
{
    QList<SavedMacro> macros;
    for (int m = 0; m < 1000; ++m) {
        SavedMacro macro{QUuid::createUuid(), QStringLiteral("Macro %1").arg(m), {}};
        for (int s = 0; s < 100; ++s)
            macro.steps.append(s % 3 ? MacroStep::command(QStringLiteral("moveDown:"))
                                     : MacroStep::insert(QStringLiteral("texto tecleado %1").arg(s)));
        macros.append(macro);
    }
    const QByteArray bytes = MacroFile::encode(macros);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("macros.json"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::abort();
    f.close();
    const double load = bestMs(
        [&] {
            MacroRecorder recorder(path);
            if (recorder.saved().size() != 1000)
                std::abort();
        },
        5);
    const double floor = bestMs([&] { QJsonDocument::fromJson(bytes); }, 5);
    print("macros_load_ms", load);
    print("json_floor_ms", floor);
    print("macros_load_x_floor", load / floor);
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    emmet();
    macrosFile();
    replay();
    return 0;
}
