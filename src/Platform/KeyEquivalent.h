#pragma once
// Key equivalents as the command table writes them: one character (a lower-case letter, a digit,
// punctuation, return U+000D, escape U+001B or one of the function-key characters below) and a
// set of modifier flags with the bit values the table was designed with. One mapping turns them
// into the Qt key sequence the menus bind and print, so menu, palette, toolbar and texts that
// quote a shortcut always agree.
//
// Linux mapping: command becomes Ctrl, option Alt, shift Shift and control Meta (the Super key).
// Control never becomes Ctrl: several chords differ from another one only in that flag.
#include <QKeySequence>
#include <QList>
#include <QString>

namespace KeyEquivalent {

// Modifier flags (combine with |).
enum Modifier : unsigned {
    shift = 0x20000,
    control = 0x40000,
    option = 0x80000,
    command = 0x100000,
};

// The function-key characters.
namespace Key {
inline const QString up = QString(QChar(0xF700));
inline const QString down = QString(QChar(0xF701));
inline const QString left = QString(QChar(0xF702));
inline const QString right = QString(QChar(0xF703));
inline const QString f2 = QString(QChar(0xF705));
inline const QString f5 = QString(QChar(0xF708));
inline const QString f12 = QString(QChar(0xF70F));
inline const QString returnKey = QString(QChar(0x0D));
inline const QString escape = QString(QChar(0x1B));
}

// The Qt key of one key character; Qt::Key_unknown for an empty or unknown one.
Qt::Key qtKey(const QString &key);

// The sequence of a key and its modifiers; empty when the key is empty or unknown.
QKeySequence sequence(const QString &key, unsigned mods);

// Every sequence that stands for the chord: the one above, and for a symbol typed with Shift
// (such as "}") with Shift among the modifiers, also the sequence without Shift, which is what
// Qt's X11 key mapper makes of the same keys (it counts the Shift as spent on the symbol); for
// "+" without Shift, also "=", the same key on the US layout without the Shift.
QList<QKeySequence> sequences(const QString &key, unsigned mods);

// The printed form: the sequence in the platform's native text ("Ctrl+Shift+T", "F2",
// "Meta+`"), empty for no key. Qt's own translations name the key words.
QString label(const QString &key, unsigned mods);

}
