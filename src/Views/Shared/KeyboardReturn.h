#pragma once
// The one rule for every box, panel and sidebar that takes the keyboard from an editor (go to
// line, the palette, the find bar, the search and Git sidebars, the terminal panel):
//
// - Opening: the box takes the keyboard at once. A command that shows a box on a later turn
//   first holds the keys typed into the window (holdKeys); the box hands them to its field
//   as it takes the keyboard (take), so nothing typed right after the command reaches the
//   editor behind. A hold that no box ends lets its keys go where the focus is after holdMs.
// - Closing, however it closes: the keyboard goes back to the editor the box was opened from
//   (its pane made active again), or to the active editor when that one is gone, and it goes
//   there before the box hides: a hidden widget that holds the focus hands it to the next one
//   of Qt's focus chain, which may be the other pane's editor.
// - A floating box (the palettes, go to line) closes once the keyboard, having been in it,
//   goes to another widget of its window (a command gave it to the find bar, a sidebar, the
//   terminal): a box left on screen without the keyboard would take no Escape and let keys
//   land in the document beneath it. The keyboard then stays where it went. Another window
//   (a popup, a dialog) or none taking it closes nothing. The editor's completion list keeps
//   the same rule from below: it closes when its editor loses the keyboard.
//
// Main thread only.
#include <QPointer>
#include <QUuid>

#include <functional>
#include <optional>

class PaneEditor;
class QWidget;
class Workspace;

class KeyboardReturn
{
public:
    static constexpr int holdMs = 1000;

    // The editor that has the keyboard now: the shown document of the active pane.
    static KeyboardReturn current(Workspace &workspace);

    // Gives the keyboard back to the origin's editor (its pane made active) when it is still
    // shown there, else to the active editor; answers the editor, none when there is none.
    PaneEditor *giveBack(Workspace &workspace) const;
    // giveBack() when the keyboard lies inside `box` or nowhere in the window: what a box
    // calls just before it hides.
    PaneEditor *giveBackFrom(Workspace &workspace, const QWidget *box) const;

    QUuid pane() const { return pane_; }
    const std::optional<QUuid> &document() const { return document_; }

    // Keys typed into `window` wait from now on until take() or holdMs.
    static void holdKeys(QWidget *window);
    // Gives `target` the keyboard and then the keys that waited for a box.
    static void take(QWidget *target);
    static bool holding();
    // Whether the keyboard is in `widget` or inside it.
    static bool hasKeyboard(const QWidget *widget);
    // Runs `close` (once) when the keyboard, having been inside `box`, goes to a widget of its
    // window outside it; ends with the box.
    static void closeWhenLeft(QWidget *box, std::function<void()> close);

private:
    QUuid pane_;
    std::optional<QUuid> document_;
};
