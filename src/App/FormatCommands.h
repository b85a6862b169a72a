#pragma once
// The "Formato" rows: format, compact, sort JSON keys, check syntax, and the indentation and
// trailing-space conversions. Each acts on the active editor or document and does nothing
// without one. A text of DocumentJob::backgroundUnits or more is formatted, compacted or sorted
// on a worker with the document's status busy ("Formateando…"); the result replaces the text
// only if it did not change meanwhile.
#include <QtGlobal>

struct CommandServices;
class Workspace;

namespace Actions {

// Gives the rows "format.*" their actions over `workspace`, and the editor's "Formatear
// documento" its hook.
void installFormatCommands(CommandServices &services, Workspace &workspace);

// Formats the whole document, or the whole lines of a non-empty selection.
void format(Workspace &workspace, bool selectionOnly);
void minify(Workspace &workspace);
void jsonSortKeys(Workspace &workspace);
// Starts a check of the active document off the main thread; reports on the main thread.
void checkSyntax(Workspace &workspace);

}
