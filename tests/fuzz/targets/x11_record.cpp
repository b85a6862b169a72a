// Keymap changes as the X server's RECORD extension hands other clients' requests over: any
// bytes, in either byte order, give whole changes (or marks) or nothing, never a read past the end.
#include "fuzz/FuzzTarget.h"

#include "Platform/X11KeymapHistory.h"

ZUDEZAR_FUZZ_TARGET(x11_record)
{
    if (size == 0)
        return 0;
    const bool swapped = data[0] & 1;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    for (const X11KeymapHistory::Change &change : X11KeymapHistory::recordedChanges(bytes, swapped)) {
        if (change.marked) {
            Fuzz::check(change.count == 0 && change.keysyms.empty(), "a mark changes no keycode");
            continue;
        }
        Fuzz::check(change.count > 0 && change.perKeycode > 0, "a change of some keycodes, some keysyms each");
        Fuzz::check(change.keysyms.size() == size_t(change.count) * change.perKeycode, "every keycode's keysyms");
        Fuzz::check(qsizetype(change.keysyms.size()) * 4 <= bytes.size(), "keysyms the bytes held");
    }
    return 0;
}
