#pragma once
// Secondary text that stays readable: the colour comes from the palette the widget sits in and
// is given again whenever that palette changes (a switch between light and dark), which a fixed
// colour from ViewStyle::setTextColor() would not follow.
class QWidget;

namespace ViewStyle {
void setSecondaryTextColor(QWidget *widget);
}
