#include "Views/Settings/SettingsWindow.h"

#include "Platform/Localization.h"
#include "Settings/Preferences.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Shared/WindowKeys.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace {
QWidget *settingsWindow = nullptr;
constexpr int inset = 12;
}

QWidget *SettingsWindow::window()
{
    return settingsWindow;
}

void SettingsWindow::show()
{
    if (!settingsWindow) {
        // Lives for the rest of the run; nobody deletes it.
        auto *w = new QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                           | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint);
        w->setWindowTitle(L("Ajustes"));
        WindowKeys::install(w);
        auto *layout = new QVBoxLayout(w);
        layout->setContentsMargins(inset, inset, inset, inset);
        layout->addWidget(new SettingsView(Preferences::shared()));
        // At least as wide as the widest tab's rows (the General tab's, in most languages).
        w->setMinimumSize(w->minimumSizeHint().expandedTo(QSize(600 + 2 * inset, 500 + 2 * inset)));
        w->resize(w->minimumSize().expandedTo(QSize(640, 560)));
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), w->size());
            frame.moveCenter(screen->availableGeometry().center());
            w->move(frame.topLeft());
        }
        settingsWindow = w;
    }
    settingsWindow->show();
    settingsWindow->raise();
    settingsWindow->activateWindow();
}
