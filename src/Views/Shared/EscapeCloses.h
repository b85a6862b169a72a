#pragma once
// Escape closes a window of its own that holds nothing to lose (the settings, which apply as
// they change, and a comparison), as Escape closes such windows in Linux programs. A widget
// inside that wants Escape for itself (an open list, a field's completion) keeps it: it
// accepts the key's shortcut override first.
class QWidget;

namespace EscapeCloses {
void install(QWidget *window);
}
