// zz-keys-bench [STEP...]: keys as the X server delivers them, into an editor on Qt's X11
// platform: how long the window takes to handle keys typed while it was busy, per key. Run it
// under an X server of its own (QT_QPA_PLATFORM=xcb xvfb-run -a …); it needs xdotool and
// setxkbmap. Steps (all, in this order, without STEP arguments):
//   plain          1,000 keys of the layout typed by xdotool while the window waits, first
//                  without the keymap recorder (plain_floor_us_per_key: Qt alone), then with it
//                  following (plain_us_per_key: keycodes no keymap change touched)
//   guarded        the plain keys again once the program's guards against other programs' data
//                  are in place (OutsideData's and WidgetPaste's filters, which see every event;
//                  plain_guarded_us_per_key beside plain_us_per_key of the same run)
//   plain-layout   the same after `setxkbmap us` (a keymap change of every keycode, which the
//                  recorder does not record: each key is followed and left to Qt)
//   remapped       300 CJK characters typed the same way: xdotool maps a spare keycode to each
//                  (a keymap change a key), the recorder on and each key mended; the text is
//                  checked (remapped_missing: characters that did not come)
// Each figure is the best of five: from the first event the window handles until the last key
// is in the document, over the keys.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

#include "BenchSupport.h"
#include "Editor/CodeTextView.h"
#include "Editor/EditorDocument.h"
#include "Platform/OutsideData.h"
#include "Platform/X11KeymapHistory.h"
#include "Syntax/Languages.h"
#include "Views/Shared/WidgetPaste.h"

namespace {

void print(const char *name, double value) { std::printf("%s %.4f\n", name, value); }

void settle(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool run(const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")); // xdotool reads the text as the locale's
    p.setProcessEnvironment(env);
    p.start(arguments.first(), arguments.mid(1));
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

struct Editor {
    EditorDocument doc{QString(), DocOrigin::untitled(), Languages::plain(), std::nullopt, std::nullopt,
                       [](std::function<void()> work) { work(); }};
    CodeTextView view{doc};
    Editor()
    {
        view.configure();
        view.resize(800, 600);
        view.show();
        view.activateWindow();
        view.setFocus();
        settle(1000);
    }
};

// Microseconds a key: `typed` typed by xdotool (after `before`, unmeasured) while the window
// waits, then handled. Characters that never came are added to `missing`.
double perKey(Editor &editor, const QString &typed, const QStringList &before, int &missing)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    editor.view.selectAll();
    editor.view.insertText(QString());
    QApplication::processEvents();
    if (!run(QStringList{xdotool} + before + QStringList{QStringLiteral("type"), QStringLiteral("--delay"),
                                                          QStringLiteral("0"), typed}))
        std::fprintf(stderr, "xdotool failed\n");
    QElapsedTimer clock;
    clock.start();
    qint64 lastChange = 0;
    qsizetype size = 0;
    while (editor.doc.text().size() < typed.size() && clock.elapsed() - lastChange < 1000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (editor.doc.text().size() != size) {
            size = editor.doc.text().size();
            lastChange = clock.elapsed();
        }
    }
    const QString got = editor.doc.text();
    for (const QChar c : typed)
        missing += !got.contains(c);
    return double(lastChange) * 1000 / typed.size();
}

double best(Editor &editor, const QString &typed, const QStringList &before, int &missing)
{
    double result = 1e300;
    for (int i = 0; i < 5; ++i) {
        int lost = 0;
        result = std::min(result, perKey(editor, typed, before, lost));
        missing = std::max(missing, lost);
    }
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "zz-keys-bench needs Qt's X11 platform (QT_QPA_PLATFORM=xcb) and an X server\n");
        return 1;
    }
    const QStringList steps = app.arguments().mid(1);
    Editor editor;
    QString plain;
    for (int i = 0; i < 1000; ++i)
        plain += QChar(u'a' + i % 26);
    int missing = 0;
    const double floor = picked(steps, "plain") ? best(editor, plain, {}, missing) : 0;
    X11KeymapHistory::start(); // as the program's start does
    if (picked(steps, "plain")) {
        print("plain_floor_us_per_key", floor);
        print("plain_us_per_key", best(editor, plain, {}, missing));
        print("plain_missing", missing);
    }
    // As the program's start does.
    OutsideData::start();
    WidgetPaste::install();
    if (picked(steps, "guarded")) {
        missing = 0;
        print("plain_guarded_us_per_key", best(editor, plain, {}, missing));
        print("plain_guarded_missing", missing);
    }
    if (picked(steps, "plain-layout")) {
        missing = 0;
        run({QStandardPaths::findExecutable(QStringLiteral("setxkbmap")), QStringLiteral("us")});
        settle(1500);
        print("plain_layout_us_per_key", best(editor, plain, {}, missing));
        print("plain_layout_missing", missing);
    }
    if (picked(steps, "remapped")) {
        QString cjk;
        for (int i = 0; i < 300; ++i)
            cjk += QChar(0x4E00 + i * 37);
        missing = 0;
        // A key that types nothing (F35) starts the recording a moment before, as in a tool's
        // steady typing.
        print("remapped_us_per_key",
              best(editor, cjk, {QStringLiteral("key"), QStringLiteral("F35"), QStringLiteral("sleep"), QStringLiteral("0.3")},
                   missing));
        print("remapped_missing", missing);
    }
    return 0;
}
