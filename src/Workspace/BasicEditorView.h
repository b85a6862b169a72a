#pragma once
// The editor the workspace caches until the code editor view exists: the base text view over
// the document's storage, line index and undo manager, reporting focus, selection, edits and
// Escape to the workspace. No widget header here: the workspace only sees PaneEditor.
#include <QUuid>

#include <memory>

class EditorDocument;
class PaneEditor;
class Workspace;

PaneEditor *makeBasicEditorView(Workspace &workspace, const std::shared_ptr<EditorDocument> &document,
                                const QUuid &paneID);
