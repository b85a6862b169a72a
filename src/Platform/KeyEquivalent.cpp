#include "Platform/KeyEquivalent.h"

namespace KeyEquivalent {

Qt::Key qtKey(const QString &key)
{
    if (key.size() != 1)
        return Qt::Key_unknown;
    const char16_t c = key.at(0).unicode();
    switch (c) {
    case 0xF700: return Qt::Key_Up;
    case 0xF701: return Qt::Key_Down;
    case 0xF702: return Qt::Key_Left;
    case 0xF703: return Qt::Key_Right;
    case 0xF705: return Qt::Key_F2;
    case 0xF708: return Qt::Key_F5;
    case 0xF70F: return Qt::Key_F12;
    case 0x08: return Qt::Key_Backspace;
    case 0x09: return Qt::Key_Tab;
    case 0x0D: return Qt::Key_Return;
    case 0x1B: return Qt::Key_Escape;
    case 0x20: return Qt::Key_Space;
    default: break;
    }
    // Printable ASCII: Qt's key codes are the upper-case characters themselves.
    if (c > 0x20 && c < 0x7F)
        return Qt::Key(QChar(c).toUpper().unicode());
    return Qt::Key_unknown;
}

QKeySequence sequence(const QString &key, unsigned mods)
{
    const Qt::Key k = qtKey(key);
    if (k == Qt::Key_unknown)
        return {};
    Qt::KeyboardModifiers m;
    if (mods & command)
        m |= Qt::ControlModifier;
    if (mods & option)
        m |= Qt::AltModifier;
    if (mods & shift)
        m |= Qt::ShiftModifier;
    if (mods & control)
        m |= Qt::MetaModifier;
    return QKeySequence(QKeyCombination(m, k));
}

QList<QKeySequence> sequences(const QString &key, unsigned mods)
{
    const QKeySequence primary = sequence(key, mods);
    if (primary.isEmpty())
        return {};
    // Symbols that take Shift on the US layout; the backslash and "`" do not, and their chords without
    // Shift belong to other commands.
    static const QString shifted = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?");
    if ((mods & shift) && key.size() == 1 && shifted.contains(key.at(0)))
        return {primary, sequence(key, mods & ~unsigned(shift))};
    // "+" is Shift and "=" there: the chord typed without Shift, "=", stands for it too, as in
    // most Linux programs (zooming in with Ctrl+=).
    if (!(mods & shift) && key == QLatin1String("+"))
        return {primary, sequence(QStringLiteral("="), mods)};
    return {primary};
}

QString label(const QString &key, unsigned mods)
{
    return sequence(key, mods).toString(QKeySequence::NativeText);
}

}
