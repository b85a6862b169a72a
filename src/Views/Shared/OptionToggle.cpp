#include "Views/Shared/OptionToggle.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

#include "Views/Shared/ViewStyle.h"

void OptionToggleButton::paintEvent(QPaintEvent *event)
{
    if (!isChecked()) {
        QToolButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = ViewStyle::accent(palette());
    QPainterPath face;
    face.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.fillPath(face, ViewStyle::withOpacity(accent, ViewStyle::isDark(palette()) ? 0.45 : 0.25));
    painter.setPen(accent);
    painter.drawPath(face);
    painter.setFont(font());
    painter.setPen(isEnabled() ? ViewStyle::primary(palette()) : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
