#include "App/MainWindow.h"

#include "Platform/UserDefaults.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <limits>

MainWindow::MainWindow(UserDefaults &store, QWidget *parent) : QMainWindow(parent), store_(store)
{
    setWindowTitle(QStringLiteral("ZudeZAR"));
    setMinimumSize(minimumFrame);
    auto *placeholder = new QLabel(QStringLiteral("ZudeZAR"));
    placeholder->setAlignment(Qt::AlignCenter);
    setCentralWidget(placeholder);
    resize(contentSize);
}

void MainWindow::setRootView(QWidget *view)
{
    setCentralWidget(view);
}

QString MainWindow::frameText(const QRect &f)
{
    return QStringLiteral("%1 %2 %3 %4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height());
}

std::optional<QRect> MainWindow::parseFrame(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // An edge past the integers' range (a hand-edited file) is no frame a screen has.
    if (v[2] <= 0 || v[3] <= 0 || qint64(v[0]) + v[2] > std::numeric_limits<int>::max()
        || qint64(v[1]) + v[3] > std::numeric_limits<int>::max())
        return std::nullopt;
    return QRect(v[0], v[1], v[2], v[3]);
}

bool MainWindow::restoreFrame()
{
    restoring_ = true;
    const auto stored = parseFrame(store_.string(frameKey).value_or(QString()));
    bool used = false;
    if (stored && stored->width() >= smallestRemembered.width() && stored->height() >= smallestRemembered.height()) {
        setGeometry(*stored);
        used = true;
    } else {
        resize(contentSize);
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect r(QPoint(0, 0), contentSize);
            r.moveCenter(screen->availableGeometry().center());
            move(r.topLeft());
        }
    }
    restoring_ = false;
    return used;
}

void MainWindow::rememberFrame()
{
    if (restoring_ || !isVisible())
        return;
    store_.set(frameKey, frameText(geometry()));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    frameSave_.cancel();
    rememberFrame();
    // The window never closes by itself: closing asks the application to quit.
    if (shouldClose && !shouldClose())
        event->ignore();
    else
        event->accept();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    frameSave_.schedule(400, [this] { rememberFrame(); });
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    frameSave_.schedule(400, [this] { rememberFrame(); });
}
