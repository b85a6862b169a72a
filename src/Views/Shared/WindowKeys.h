#pragma once
// The one keyboard rule for every window of its own (the settings, a comparison, the site
// manager, the GitHub windows, the toolbar's customizer):
//
// - Each time it shows, the keyboard goes to its first field (the one it names, else the first
//   field of its focus chain: a text, number or choice field, or failing those the first
//   control that takes the keyboard), so what is typed or pasted at once lands there.
// - Escape closes it, as Escape closes such windows in Linux programs. When its form holds
//   edits not saved, it asks first («¿Guardar los cambios…?»): save and close, close without
//   them, or stay. A widget inside that wants Escape for itself keeps it: it accepts the key's
//   shortcut override first. An open popup (a choice's list, a button's menu, a field's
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
};

// `firstField` answers the field that takes the keyboard as the window shows (none: the first
// field of its focus chain).
void install(QWidget *window, std::function<QWidget *()> firstField = {}, std::optional<Form> form = std::nullopt);

// What takes the keyboard as `window` shows when it names no field.
QWidget *firstFieldOf(QWidget *window);

// Escape's close: asks about the form's edits first; false when the user chose to stay.
bool close(QWidget *window, const std::optional<Form> &form);

}
