#include "Views/Git/GitHubWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "Git/GitHub.h"
#include "Platform/Localization.h"
#include "Views/Git/CloneView.h"
#include "Views/Git/GistView.h"
#include "Views/Git/GitHubAccountView.h"
#include "Views/Git/PublishView.h"
#include "Views/Shared/WindowKeys.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

namespace GitHubWindow {

namespace {

QPointer<QWidget> &slot()
{
    static QPointer<QWidget> window;
    return window;
}

}

QWidget *current()
{
    return slot();
}

void closeCurrent()
{
    if (slot())
        slot()->close();
}

void close(QWidget *window)
{
    if (window && window == slot())
        window->close();
}

QWidget *present(const QString &title, QSize size, QWidget *content)
{
    if (QWidget *previous = slot()) {
        previous->close();
        previous->deleteLater();
    }
    auto *window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    window->setWindowTitle(title);
    auto *column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(content);
    WindowKeys::install(window);
    window->resize(size);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size);
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window->show();
    window->raise();
    window->activateWindow();
    slot() = window;
    return window;
}

void showAccount()
{
    present(L("Cuenta de GitHub"), QSize(560, 520), new GitHubAccountView(GitHub::shared()));
}

void showClone()
{
    present(L("Clonar repositorio"), QSize(600, 560), new CloneView(GitHub::shared()));
}

void showPublish()
{
    present(L("Publicar en GitHub"), QSize(460, 300), new PublishView(GitHub::shared(), Workspace::shared()));
}

void showGist()
{
    present(L("Crear gist"), QSize(420, 240), new GistView(GitHub::shared(), Workspace::shared()));
}

void install(WindowServices &services)
{
    services.showClone = [] { showClone(); };
    services.showPublish = [] { showPublish(); };
}

}
