/*
 * Builds the code editor for a document and pane, and wires its hooks to the workspace. The editor
 * gets callbacks only, never the workspace itself, and each callback checks that the workspace
 * still exists.
 */
#include "Workspace/EditorViewFactory.h"

#include <QPointer>

#include "Editor/EditorView.h"
#include "Workspace/TabDrop.h"
#include "Workspace/Workspace.h"

PaneEditor *makeEditorView(Workspace &workspace, const std::shared_ptr<EditorDocument> &document, const QUuid &paneID)
{
    // Turns null when the workspace is destroyed, so a hook fired later does nothing; a captured
    // reference would dangle.
    QPointer<Workspace> ws(&workspace);
    EditorViewHooks hooks;
    hooks.editorDidFocus = [ws](PaneEditor &editor) {
        if (ws)
            ws->editorDidFocus(editor);
    };
    hooks.selectionDidChange = [ws](PaneEditor &editor) {
        if (ws)
            ws->selectionDidChange(editor);
    };
    hooks.documentDidEdit = [ws](EditorDocument &doc) {
        if (ws)
            ws->documentDidEdit(doc);
    };
    hooks.escapeInEditor = [ws] {
        if (ws)
            ws->escapeInEditor();
    };
    hooks.showMessage = [ws](const QString &message) {
        if (ws)
            ws->showToast(message);
    };
    hooks.openFiles = [ws](const QStringList &paths) {
        if (ws)
            ws->handOver(paths);
    };
    hooks.showTab = [ws](const QUuid &paneID, const QUuid &tab) {
        if (ws)
            TabDrop::land(*ws, paneID, tab, std::nullopt);
    };
    return new EditorView(document, paneID, std::move(hooks));
}
