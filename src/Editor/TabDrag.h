#pragma once
// A tab's drag: its document's identifier under a format of this program's own and nothing
// else. No text goes with it, so no text field takes it (the editor's text, a find field,
// another program): a tab dropped on text is a tab, never its identifier typed in. Only a drag
// whose data Qt has at hand is read (one of this program's); another program offering the
// format is never asked for its data, which would wait for it. Main thread only.
#include <QUuid>

#include <optional>

class QDropEvent;
class QMimeData;

namespace TabDrag {

inline constexpr char format[] = "application/x-zudezar-tab";

// The payload of a drag of the tab of `id` (the caller owns it).
QMimeData *data(const QUuid &id);
// Whether a drag offers a tab: its formats alone.
bool offers(const QMimeData &data);
// The tab `data` carries: the canonical identifier alone; none for anything else.
std::optional<QUuid> tab(const QMimeData &data);
// Whether Qt has a drag's data at hand, to read without waiting: a drag of this program, or
// any off X11 (as OutsideData reads drops).
bool atHand(const QDropEvent &event);
// The tab a drop carries, read only when its data is at hand.
std::optional<QUuid> dropped(const QDropEvent &event);

}
