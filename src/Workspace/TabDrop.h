#pragma once
// Where a tab dragged into a pane lands, the one rule for a drop on a tab of its strip and on
// its editor. A tab of that pane dropped on one of its tabs moves there, and dropped on the
// editor comes to the front; a tab of the other pane is shown in this pane too, after its
// active tab, and made active (the other pane keeps its tab). The change comes on the next
// turn, with the pane looked up again then: a drop answers at once and never runs a change of
// tabs inside the drag's own loop. A document or pane gone by then changes nothing.
#include <QUuid>

#include <optional>

class Workspace;

namespace TabDrop {

// `target`: the tab it fell on; none for the pane's editor.
void land(Workspace &workspace, const QUuid &paneID, const QUuid &dragged, const std::optional<QUuid> &target);

}
