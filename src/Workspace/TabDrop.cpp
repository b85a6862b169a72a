/*
 * Defers a tab drop to the main queue, then activates, moves or adds the tab according to what the
 * pane holds by then.
 */
#include "Workspace/TabDrop.h"

#include <QPointer>

#include "Platform/MainQueue.h"
#include "Workspace/Workspace.h"

namespace TabDrop {

void land(Workspace &workspace, const QUuid &paneID, const QUuid &dragged, const std::optional<QUuid> &target)
{
    MainQueue::async([ws = QPointer<Workspace>(&workspace), paneID, dragged, target] {
        if (!ws || dragged.isNull())
            return;
        Pane *pane = ws->pane(paneID);
        if (!pane)
            return;
        if (pane->tabs().contains(dragged)) {
            if (!target) {
                if (const auto doc = ws->document(dragged))
                    ws->activate(doc, pane);
                return;
            }
            // Index before the move: with tabs A, B, C, dropping A on C gives 2; a target closed
            // meanwhile gives -1 and nothing moves.
            const qsizetype at = pane->tabs().indexOf(*target);
            if (at >= 0)
                ws->moveTab(dragged, int(at), *pane);
            return;
        }
        // `target` plays no part here.
        if (const auto doc = ws->document(dragged))
            ws->add(doc, pane, true);
    });
}

}
