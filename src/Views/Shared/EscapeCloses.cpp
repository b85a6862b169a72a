#include "Views/Shared/EscapeCloses.h"

#include <QShortcut>
#include <QWidget>

namespace EscapeCloses {

void install(QWidget *window)
{
    if (!window)
        return;
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [window] { window->close(); });
}

}
