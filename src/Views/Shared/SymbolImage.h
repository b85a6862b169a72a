#pragma once
// The bundled icon set: symbol names (as the views name them, "folder", "lock.fill") drawn
// from SVGs embedded in the program, in any colour. Each SVG draws with "currentColor", which
// is replaced by the wanted colour before rendering; results are cached per name, colour,
// size and pixel ratio.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QAbstractButton;

namespace SymbolImage {

// The resource path of a symbol's SVG (":/icons/..."), empty for an unknown name.
QString resourcePath(const QString &name);
// Every symbol name the table knows, in table order.
QStringList names();

// The symbol `size` device-independent pixels square at `ratio` device pixels per pixel,
// coloured `color` (its alpha included). Null for an unknown name.
QPixmap pixmap(const QString &name, const QColor &color, int size, qreal ratio = 1.0);
// An icon that draws the symbol at whatever size it is asked for; the disabled mode fades it.
QIcon icon(const QString &name, const QColor &color);

// A button that shows a symbol keeps its name, so that a change of palette can draw it again
// in the new colour (setIcon).
void setSymbol(QAbstractButton *button, const QString &name);
// The button's symbol drawn in `color`.
void setIcon(QAbstractButton *button, const QColor &color);

}
