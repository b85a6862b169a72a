#pragma once
// One user command: a stable identifier ("file.new"), its title and category, its key
// equivalent, the rules that enable it and set its check mark, and its action. Menus, the
// toolbar and the palette hold only identifiers and look commands up in the registry.
#include <QKeySequence>
#include <QString>

#include <functional>

#include "Platform/KeyEquivalent.h"

struct AppCommand {
    QString id;
    QString title;
    QString category;
    // One key character as KeyEquivalent takes it; empty without a shortcut.
    QString key;
    // KeyEquivalent flags; command alone for a command without shortcut (ignored then).
    unsigned mods = KeyEquivalent::command;
    // Chords Linux programs use for the same command, bound beside the key and never shown.
    QList<QKeySequence> linuxKeys;
    // True when the command can run now: its subsystem is present and its rule holds.
    std::function<bool()> enabled;
    // Present only for commands that show a check mark.
    std::function<bool()> checked;
    std::function<void()> run;

    // The Qt sequence the menu binds; empty without a key.
    QKeySequence shortcut() const { return KeyEquivalent::sequence(key, mods); }
    // Every sequence bound to the command (the first is the one shown).
    QList<QKeySequence> shortcuts() const { return KeyEquivalent::sequences(key, mods) + linuxKeys; }
    // The printed shortcut ("Ctrl+Shift+T"), empty without a key.
    QString shortcutLabel() const { return KeyEquivalent::label(key, mods); }
    bool isEnabled() const { return enabled && enabled(); }
    bool isChecked() const { return checked && checked(); }
};
