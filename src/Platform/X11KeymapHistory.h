#pragma once
// Text typed through a keycode remapped for a moment, as on-screen keyboards, remote input and
// automation tools (xdotool) type characters the layout lacks: they map a spare keycode to the
// character's keysym, press and release it, and map it back within a millisecond. Qt's X11
// plugin reads the keymap from the server when it handles the change's notification, so a main
// thread that comes to it late (a long paint, a busy moment) reads the map already restored and
// the key gives nothing.
//
// Here a thread of its own records, through the X server's RECORD extension, every client's
// keymap change (the core ChangeKeyboardMapping request, keysyms included) as it is made. The
// application's own notifications of those changes, seen in order with its key events, tell
// which keysyms a keycode held when each key came; a key event whose text Qt made from another
// map is handed on with the text the key had. Keys on keycodes no recorded change touched, keys
// with Ctrl, Alt or Meta, and keysyms without text are left to Qt as they are.
//
// Nothing happens off X11 or on a server without RECORD. Main thread only.
#include <QByteArray>

#include <cstdint>
#include <vector>

namespace X11KeymapHistory {

// Starts following (once) on the display of Qt's X11 connection; stops when the application goes.
void start();

// One keymap change as a client asked for it: `count` keycodes from `first`, `perKeycode`
// keysyms each (`keysyms` holds count * perKeycode), at the server's `time`.
struct Change {
    uint32_t time = 0;
    uint8_t first = 0;
    uint8_t count = 0;
    uint8_t perKeycode = 0;
    std::vector<uint32_t> keysyms;
};

// The keymap changes among the client requests of one RECORD reply's data (each request after
// its 4-byte server time, in this program's byte order; the request's own fields in its client's
// order, `swapped` when that differs). Requests of other kinds and any malformed rest are skipped.
std::vector<Change> recordedChanges(const QByteArray &data, bool swapped);

}
