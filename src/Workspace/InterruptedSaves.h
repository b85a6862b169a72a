#pragma once
// At start, once the session is back: a save written into the file itself (a file with a
// second hard link, in a folder that takes no new file) that a kill cut short is told, file by
// file, with what can be done: put the old content back, keep the new text (the one the
// session restored in its tab, else the copy the write kept, written into the file), or open
// both to compare. The copies of a cut go only once it is settled: after a choice that worked,
// or once both texts are open and in the session's backups. A save cut short before it touched
// its file is told only when no tab holds its text.
#include <QString>

class Workspace;

namespace InterruptedSaves {

// Asks about each save in place cut short whose copies are in `folder`
// (EditorDocument::inPlaceCopiesFolder() when empty) and made before this run started. Nothing
// while the program is ending (dialogs declined): the copies wait for the next start.
void settle(Workspace &workspace, const QString &folder = {});

}
