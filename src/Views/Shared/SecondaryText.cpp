#include "Views/Shared/SecondaryText.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "Views/Shared/ViewStyle.h"

namespace ViewStyle {

namespace {

// Follows the palette around its widget; a child of the widget, so it goes with it.
class SecondaryText : public QObject
{
public:
    explicit SecondaryText(QWidget *widget) : QObject(widget)
    {
        widget->installEventFilter(this);
        apply(widget);
    }
    static void apply(QWidget *widget)
    {
        const QPalette around = widget->parentWidget() ? widget->parentWidget()->palette() : QApplication::palette(widget);
        const QColor color = secondary(around);
        // Giving the colour raises one more palette change: the same colour ends it.
        if (widget->palette().color(QPalette::WindowText) != color)
            setTextColor(widget, color);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
            apply(static_cast<QWidget *>(watched));
        return false;
    }
};

}

void setSecondaryTextColor(QWidget *widget)
{
    // A plain QObject subclass: findChild<>() would take any child for it.
    for (QObject *child : widget->children())
        if (dynamic_cast<SecondaryText *>(child)) {
            SecondaryText::apply(widget);
            return;
        }
    new SecondaryText(widget);
}

}
