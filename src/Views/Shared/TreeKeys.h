#pragma once
// The keys of a tree shown as a flat list of rows, as outline views on this desktop take them:
// Right opens a folder, or goes to its first child once it is open; Left closes an open folder,
// or goes to the row's parent; Return and Enter act on the row as a click does (a folder opens
// or closes, a file opens); Space opens or closes a folder and does nothing on a file, so that
// a key typed into the tree never opens a file (ListOpening.h). Other keys, and these with a
// modifier, are the list's own.
#include <optional>

class QKeyEvent;

namespace TreeKeys {

enum class Action { none, expand, collapse, firstChild, parent, activate };

// What the tree shows of the current row.
struct Row {
    bool folder = false;
    bool expanded = false;
    bool childFollows = false; // the next row is its first child
    bool parentShown = false;  // its parent is a row
};

// The action for `event` on `row`, `none` for a key of the tree's that does nothing there
// (Right on a file); nothing when the key is the list's.
std::optional<Action> actionFor(const QKeyEvent &event, const Row &row);

}
