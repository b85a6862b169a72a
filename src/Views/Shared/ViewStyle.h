#pragma once
// Fonts and colours shared by the window's views. Sizes are device-independent pixels: fonts
// are set by pixel size so that fixed rows (the 24-px status bar, 30-px headers, 31/32-px
// tabs) hold them whatever the desktop's font settings. Colours come from the palette a view
// is given; views read them again on QEvent::PaletteChange.
#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace ViewStyle {

enum class TextStyle { body, callout, subheadline, caption, caption2, footnote, headline };

// The pixel size of a text style.
int pixelSize(TextStyle style);
// The application font at a text style's size (headline: semibold).
QFont font(TextStyle style);
// The application font at any pixel size and weight.
QFont systemFont(int pixelSize, QFont::Weight weight = QFont::Normal);

// Roles of the palette.
QColor accent(const QPalette &palette);           // Highlight
QColor primary(const QPalette &palette);          // WindowText
QColor secondary(const QPalette &palette);        // WindowText at 55 %
QColor tertiary(const QPalette &palette);         // WindowText at 26 %
QColor separator(const QPalette &palette);        // WindowText at 10 %
QColor textBackground(const QPalette &palette);   // Base
QColor windowBackground(const QPalette &palette); // Window
// Gives a child widget its own text colour (labels keep it over palette changes; the owner
// sets it again when its own palette changes).
void setTextColor(QWidget *widget, const QColor &color);
// `color` with its alpha multiplied by `opacity`.
QColor withOpacity(QColor color, qreal opacity);
// True when the palette's window colour is darker than middle grey.
bool isDark(const QPalette &palette);

// The fixed colours, in their light and dark variants.
enum class Named { orange, green, red, blue, teal, purple, pink, brown, gray };
QColor named(Named color, bool dark);
inline QColor named(Named color, const QPalette &palette) { return named(color, isDark(palette)); }

}
