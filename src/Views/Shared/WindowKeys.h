#pragma once
// The one keyboard rule for every window of its own (the settings, a comparison, the site
// manager, the GitHub windows, the toolbar's customizer):
//
// - Each time it shows, the keyboard goes to its first field (the one it names, else the first
//   field of its focus chain: a text, number or choice field, or failing those the first
//   control that takes the keyboard), so what is typed or pasted at once lands there.
// - Escape closes it, as Escape closes such windows in Linux programs. When its form holds
//   edits not saved, it asks first («¿Guardar los cambios…?»): save and close, close without
//   them, or stay; edits that cannot be saved as they stand are never saved: the question says
//   why and offers only dropping them or staying. The quit asks the same of every such form
//   with edits, its window brought forward, hidden or not; staying cancels the quit. A widget
//   inside that wants Escape for itself keeps it: it accepts the key's shortcut override first. An open popup (a choice's list, a button's menu, a field's
//   completion) is the innermost open thing: Escape typed into it closes it alone, and only
//   the next Escape the window.
//
// Main thread only.
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace WindowKeys {

// A form whose edits are kept or dropped before the window closes.
struct Form {
    std::function<bool()> edited;  // whether it holds edits not saved
    QString question;              // the question's title
    std::function<void()> save;
    std::function<void()> discard;
    std::function<QString()> unsavable{}; // why the edits cannot be saved as they stand; empty when they can
    // Edits the window keeps while hidden that the quit would lose, though Escape does not ask
    // about them (unset: `edited`).
    std::function<bool()> lostAtQuit{};
};

// `firstField` answers the field that takes the keyboard as the window shows (none: the first
// field of its focus chain).
void install(QWidget *window, std::function<QWidget *()> firstField = {}, std::optional<Form> form = std::nullopt);

// What takes the keyboard as `window` shows when it names no field.
QWidget *firstFieldOf(QWidget *window);

// Escape's close: asks about the form's edits first; false when the user chose to stay.
bool close(QWidget *window, const std::optional<Form> &form);

// Asks what becomes of the form's edits and does it: saved (only edits that can be), dropped,
// or kept by staying (false).
bool settle(const Form &form);
// The quit's question: every installed form with edits, its window shown and raised first, one
// at a time; false as soon as the user chooses to stay.
bool settleAll();

}
