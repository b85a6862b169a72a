#include "Views/Shared/ViewStyle.h"

#include <QApplication>
#include <QWidget>

namespace ViewStyle {

int pixelSize(TextStyle style)
{
    switch (style) {
    case TextStyle::body: return 13;
    case TextStyle::callout: return 12;
    case TextStyle::subheadline: return 11;
    case TextStyle::caption:
    case TextStyle::caption2:
    case TextStyle::footnote: return 10;
    case TextStyle::headline: return 13;
    }
    return 13;
}

QFont systemFont(int size, QFont::Weight weight)
{
    QFont f = QApplication::font();
    f.setPixelSize(std::max(1, size));
    f.setWeight(weight);
    return f;
}

QFont font(TextStyle style)
{
    return systemFont(pixelSize(style), style == TextStyle::headline ? QFont::DemiBold : QFont::Normal);
}

QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(std::clamp(color.alphaF() * opacity, 0.0, 1.0));
    return color;
}

QColor accent(const QPalette &p) { return p.color(QPalette::Highlight); }
QColor primary(const QPalette &p) { return p.color(QPalette::WindowText); }
QColor secondary(const QPalette &p) { return withOpacity(primary(p), 0.55); }
QColor tertiary(const QPalette &p) { return withOpacity(primary(p), 0.26); }
QColor separator(const QPalette &p) { return withOpacity(primary(p), 0.10); }
QColor textBackground(const QPalette &p) { return p.color(QPalette::Base); }
QColor windowBackground(const QPalette &p) { return p.color(QPalette::Window); }

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    widget->setPalette(p);
}

bool isDark(const QPalette &p)
{
    return p.color(QPalette::Window).lightnessF() < 0.5;
}

QColor named(Named color, bool dark)
{
    struct Pair {
        QRgb light, dark;
    };
    static constexpr Pair table[] = {
        {0xFF9500, 0xFF9F0A}, // orange
        {0x34C759, 0x30D158}, // green
        {0xFF3B30, 0xFF453A}, // red
        {0x007AFF, 0x0A84FF}, // blue
        {0x30B0C7, 0x40C8E0}, // teal
        {0xAF52DE, 0xBF5AF2}, // purple
        {0xFF2D55, 0xFF375F}, // pink
        {0xA2845E, 0xAC8E68}, // brown
        {0x8E8E93, 0x8E8E93}, // gray
    };
    const Pair &pair = table[static_cast<int>(color)];
    return QColor::fromRgb(dark ? pair.dark : pair.light);
}

}
