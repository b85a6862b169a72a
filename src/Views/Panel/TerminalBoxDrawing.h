#pragma once
// The box-drawing characters (U+2500...U+257F) and block elements (U+2580...U+259F) drawn as
// lines and areas that fill their cell, as xterm does: a font's glyphs for them stop short of
// the cell's edges, leaving gaps between rows and columns, so a frame or a tree made of them
// read as dashed. Lines meet at the cell's centre; a line of the same weight in the next cell
// starts exactly where this one ends.
#include <QColor>
#include <QRect>

class QPainter;

namespace TerminalBoxDrawing {
// Whether draw() draws `c` itself.
bool covers(char32_t c);
// Draws `c` in `colour` over `cell`; false (nothing drawn) when it is not covered.
bool draw(QPainter &painter, const QRect &cell, char32_t c, const QColor &colour);
}
