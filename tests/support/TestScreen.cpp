#include "support/TestScreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QWidget>

#include <string>

namespace TestSupport {

QString platformWithTestScreen(const QString &current, const QString &folder, QString &error)
{
    if (!current.isEmpty() && current != QLatin1String("offscreen"))
        return current;
    const QString path = folder + QStringLiteral("/offscreen-screen.json");
    if (path.contains(QLatin1Char(':'))) {
        error = QStringLiteral("the folder %1 holds a colon, which Qt takes for the end of the screen file's path").arg(folder);
        return {};
    }
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("Test")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), screenSize.width()},
                             {QStringLiteral("height"), screenSize.height()},
                             {QStringLiteral("logicalDpi"), screenDpi},
                             {QStringLiteral("dpr"), 1.0}};
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("screens"), QJsonArray{screen}}}).toJson();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(json) != json.size() || !file.flush()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return {};
    }
    return QStringLiteral("offscreen:configfile=") + path;
}

namespace {

// Empty when the shown `window` fits its screen's available area, else what a failure says. Where
// the platform placed the window (`placed`), its frame lies within that area. Where the program
// or a test asked for a place, the platform may still move it (the offscreen platform moves a
// window at 0,0 so that its frame is on screen, and tells so later): its frame fits in that
// area and its inside lies within it.
std::string outsideItsScreen(const QWidget &window, bool placed)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return "a window on no screen";
    const QRect frame = window.frameGeometry();
    const QRect available = screen->availableGeometry();
    const bool fits = placed ? available.contains(frame)
                             : frame.width() <= available.width() && frame.height() <= available.height()
                                   && available.contains(window.geometry());
    if (fits)
        return {};
    return QStringLiteral("a window of %1x%2 at %3,%4 (frame included) on a screen of %5x%6 at %7,%8")
        .arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())
        .arg(available.width()).arg(available.height()).arg(available.x()).arg(available.y())
        .toStdString();
}

class ScreenCheck : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) || !object->isWidgetType())
            return false;
        const auto *widget = static_cast<QWidget *>(object);
        static const char *const reported = "zudezar-test-beyond-the-screen";
        // Qt sizes a tooltip by its text and places it itself; what a test reads of one is its text.
        if (!widget->isWindow() || !widget->isVisible() || widget->windowType() == Qt::ToolTip
            || object->property(reported).toBool())
            return false;
        if (const std::string outside = outsideItsScreen(*widget, event->spontaneous()); !outside.empty()) {
            object->setProperty(reported, true);
            ADD_FAILURE() << widget->metaObject()->className() << " shown beyond its screen: " << outside;
        }
        return false;
    }
};

}

void failWindowsBeyondTheScreen()
{
    qApp->installEventFilter(new ScreenCheck(qApp));
}

}
