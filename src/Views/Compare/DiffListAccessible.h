#pragma once
// What screen readers get of a comparison's rows: the DiffList is a list whose items are its
// rows. A row's item is made when it is asked for and kept among a bounded number of recent ones
// (older ones are deleted, and their ids lead nowhere), so a comparison of millions of rows costs
// no more than a small one. Items of rows from before the rows changed are invalid. Its name is
// what the row shows of each side (line number and text, tabs as four spaces; of a line longer
// than nameUnits, its start and an ellipsis), its description
// the row's kind; the row in focus is the selected item, and the focused one while the list has
// the focus. Main thread only.
#include <QtGlobal>

class DiffList;
class QAccessibleEvent;

namespace DiffListAccessible {

// Registers the interface factory with Qt; later calls do nothing.
void install();

// Whether a screen reader listens (Qt says so), or a sink takes the events.
bool listening();
// Where the events go instead of Qt; none sends them to Qt. Tests catch them here: without a
// platform that speaks to screen readers (offscreen), Qt drops every event.
using EventSink = void (*)(QAccessibleEvent *);
void setEventSink(EventSink sink);
// What item views send when their model resets, and when their current item changes (the
// selection, and the focus while the list has it; `selection` false sends only the latter).
void rowsReplaced(DiffList *list);
void focusRowChanged(DiffList *list, bool selection);

// Row items kept at most.
inline constexpr int keptRows = 256;
// The units of a line a row's name gives at most.
inline constexpr qsizetype nameUnits = 4096;

}
