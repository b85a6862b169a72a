/*
 * Switches the application between the system, light and dark looks and reports when the system's
 * own look turns dark or light. apply records the look and sets style and palette; effectiveIsDark
 * answers from that record or, under the system look, from the palette. onSystemChange installs an
 * event filter that calls the handler when this answer flips. The shared variables have no lock,
 * so calls belong on the GUI thread.
 */
#include "Platform/Appearance.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {
Appearance::Look current = Appearance::Look::System;
QString systemStyle;
bool systemStyleKnown = false;

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2e), base(0x1e, 0x1e, 0x20), text(0xe6, 0xe6, 0xe6);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(0x3a, 0x6e, 0xc8));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x6c, 0xa6, 0xf0));
    p.setColor(QPalette::PlaceholderText, QColor(0x8a, 0x8a, 0x8a));
    // Setting a role without a group fills all groups, so the disabled colours must come after the
    // general ones.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    return p;
}
}

namespace Appearance {

void apply(Look look)
{
    // Recorded before the palette changes, since the event filter reads it when the change event
    // arrives. Without a QApplication the look is recorded but not applied.
    current = look;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    // The name must be taken before the first setStyle below, after which the style in use may be
    // Fusion and the system's could not be restored.
    if (!systemStyleKnown) {
        systemStyle = app->style() ? app->style()->name() : QString();
        systemStyleKnown = true;
    }
    switch (look) {
    case Look::System:
        if (!systemStyle.isEmpty())
            QApplication::setStyle(QStyleFactory::create(systemStyle));
        // The style is set first because the palette is asked of the style now in use.
        QApplication::setPalette(QApplication::style()->standardPalette());
        break;
    case Look::Light:
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
        break;
    case Look::Dark:
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
        break;
    }
}

Look applied() { return current; }

namespace {
// Watches the application's palette while a handler is installed.
class SystemWatch : public QObject
{
public:
    std::function<void()> changed;
    bool wasDark = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application object sees the events of other objects too, hence the test
        // of `watched`.
        if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance()
            && current == Look::System) {
            const bool dark = effectiveIsDark();
            if (dark != wasDark) {
                // Updated before the call, so a palette event raised by the handler itself does
                // not call it again unless the answer flips.
                wasDark = dark;
                if (changed)
                    changed();
            }
        }
        return false;
    }
};

SystemWatch *systemWatch = nullptr;
}

// An empty handler removes the watch; a second handler replaces the first and reuses the installed
// filter.
void onSystemChange(std::function<void()> changed)
{
    auto *app = QCoreApplication::instance();
    if (!changed) {
        if (systemWatch && app)
            app->removeEventFilter(systemWatch);
        delete systemWatch;
        systemWatch = nullptr;
        return;
    }
    if (!app)
        return;
    if (!systemWatch) {
        systemWatch = new SystemWatch;
        app->installEventFilter(systemWatch);
    }
    // Sets the starting point, so the handler is not called for the present state.
    systemWatch->wasDark = effectiveIsDark();
    systemWatch->changed = std::move(changed);
}

bool effectiveIsDark()
{
    if (current == Look::Dark)
        return true;
    if (current == Look::Light)
        return false;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    // The window colour decides: darkPalette's 2b2b2e, for example, has a lightness of about 0.17
    // and would count as dark.
    return QApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
}

}
