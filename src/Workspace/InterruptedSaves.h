#pragma once
// At start, once the session is back: a save written into the file itself (a file with a
// second hard link, in a folder that takes no new file) that a kill cut short is told, file by
// file, with what can be done: put the old content back, keep the new text (the copy the write
// kept, else the tab's text saved), open every version to compare, or decide at the next start
// («Más tarde», also Escape). An answer writes only into a file still as the question described
// it (looked at again right before), else it says so and writes nothing. The copies of a cut go
// only once it is settled: after a choice whose result the file was read back to hold, or once
// every version is open and in the session's backups and the file holds a whole version (or is
// another program's since). A file another program changed after the cut, or that is found
// under none of its names, is never written: its versions can be opened, or left for the next
// start. A file whose name was removed or replaced is named under the
// names that still hold it. A save cut short before it touched its file is told only when no
// tab holds its text. An ending while a question is open leaves it, with every copy, for the
// next start.
#include <QString>

class Workspace;

namespace InterruptedSaves {

// Asks about each save in place cut short whose copies are in `folder`
// (EditorDocument::inPlaceCopiesFolder() when empty) and made before this run started. Nothing
// while the program is ending (dialogs declined): the copies wait for the next start.
void settle(Workspace &workspace, const QString &folder = {});

}
