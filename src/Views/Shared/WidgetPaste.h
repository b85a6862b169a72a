#pragma once
// Qt's own text fields (line edits, plain and rich text edits, spin boxes, editable combo
// boxes) read the clipboard themselves, waiting on the main thread for the program that holds
// it: their paste keys, their middle click (X11's primary selection) and their context menu,
// which reads the whole text just to decide whether to offer «Pegar». Here each of those goes
// through OutsideData instead, for every such field of the program: the paste is read without
// waiting and goes in where the field's cursor is when it comes, and the context menu offers
// «Pegar» by the clipboard's formats alone.
//
// Main thread only.
class QMenu;
class QWidget;

namespace WidgetPaste {

// Takes over those for every field of the application (once).
void install();
// The field `widget` stands for (a spin box's or an editable combo box's line edit, or the
// widget itself when it is a field), none when it is no field of Qt's.
QWidget *fieldOf(QWidget *widget);
// Pastes the clipboard into `field` (a fieldOf()), as its paste key would.
void paste(QWidget *field);
// The field's context menu, as Qt's standard one but with «Pegar» offered by the formats.
QMenu *contextMenu(QWidget *field);

}
