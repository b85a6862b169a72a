#pragma once
// The editors the workspace caches: a code editor view per document and pane, reporting focus,
// selections, edits, Escape and dropped files to the workspace. No widget header here: the
// workspace only sees PaneEditor.
#include <QUuid>

#include <memory>

class EditorDocument;
class PaneEditor;
class Workspace;

PaneEditor *makeEditorView(Workspace &workspace, const std::shared_ptr<EditorDocument> &document, const QUuid &paneID);
