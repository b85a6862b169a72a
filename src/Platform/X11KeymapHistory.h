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
// map is handed on with the text the key had. Keys on keycodes no recorded change touched,
// keys with Ctrl, Alt or Meta, and keysyms without text are left to Qt as they are. Every key on
// a keycode a change told of is followed from its X event to the event Qt hands on, in order,
// however many the window takes at once, so that each is mended at most once and never with a
// neighbour's text (keys typed a millisecond apart share keycode and time).
//
// The recording runs only while changes come: from a change the thread notices until a second
// passes without one. The changes made before the recording started (the one that starts it,
// and more when the thread comes to them late) are not in it: the thread reads the keymap of
// each such change's keycodes as it notices it, a reading standing for the change it followed
// with no other between (the order the server answered in tells), and a mark the thread sends
// through the recording once it runs tells exactly which noticed changes came before it.
// Every change from the first noticed on is thus told to the application once, in order,
// with its keysyms when known. A key on a keycode that holds no keysym, or whose keysyms are
// known neither way (the thread came to the change too late to read it, or told it too late
// for the window), types nothing, whatever Qt read: Qt's own reading comes as late as the
// window does and would type another change's character, one typed already. A layout's
// change (more keycodes than a tool remaps for a character, or keysyms beyond the first
// group's two levels, which a key's text is read from here) stays Qt's to read. In a flood of
// changes (thousands a second, another client changing the keymap as fast as it can) it stands
// down at once, Qt's reading standing, until a quiet second; the recording itself ends only
// then, as the X server went down when one was ended in the middle of a flood.
//
// The recording's own connection takes up XKB and asks it for nothing, so that the server
// writes nothing there but the recording: in a flood, the notices of each change written there
// besides it brought the X server down.
//
// Qt reads the whole keymap from the server again for each change XKB tells of; the changes
// told while one such reading is on its way make one reading (a copy of the first notice goes
// to the application through the server, behind every notice already on its way), so that a
// flood of changes, or a tool typing a key a millisecond, does not hold the window.
//
// Nothing happens off X11 or on a server without RECORD. Main thread only.
#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace X11KeymapHistory {

// Starts following (once) on the display of Qt's X11 connection; stops when the application goes.
void start();
// Whether the recording runs now, and whether it stands down at a flood of changes (tests).
bool recording();
bool standingDown();

// The recording runs from a keymap change noticed until this long without one.
inline constexpr std::chrono::milliseconds quietTime{1000};
// Changes noticed within quietTime that make a flood. Typing a key a millisecond, as automation
// tools can, makes two changes a key.
inline constexpr size_t floodChanges = 4000;

// When the recording runs, told by the times keymap changes are noticed.
class RecordingTimes
{
public:
    using Clock = std::chrono::steady_clock;
    enum class Step { none, start, stop };
    // A change noticed at `now`: the recording starts with it, or stands down at a flood.
    Step noticed(Clock::time_point now);
    // Nothing noticed since: a quiet time ends the recording, and a flood's stand-down.
    Step idle(Clock::time_point now);
    // When idle() may have something to do; none while nothing runs or stands down.
    std::optional<Clock::time_point> due() const;
    bool running() const { return running_; }
    bool flooded() const { return flooded_; }

private:
    Clock::time_point last_;
    std::deque<Clock::time_point> recent_; // noticed within quietTime, until a flood
    bool running_ = false;
    bool flooded_ = false;
};

// One keymap change as a client asked for it: `count` keycodes from `first`, `perKeycode`
// keysyms each (`keysyms` holds count * perKeycode; none when they are not known), at the
// server's `time`. Or, `marked`, a mark recorded (a NoOperation request carrying the 8 bytes
// `mark`), which changes nothing.
struct Change {
    uint32_t time = 0;
    uint8_t first = 0;
    uint8_t count = 0;
    uint8_t perKeycode = 0;
    std::vector<uint32_t> keysyms;
    bool marked = false;
    uint64_t mark = 0;
    // Qt's reading stands for it, whatever keysyms it carries: a layout's change, beyond what a
    // key's text is read from here (a keymap read or a recorded request past two levels).
    bool qtReads = false;
};

// The keymap changes and marks among the client requests of one RECORD reply's data (each
// request after its 4-byte server time, in this program's byte order; the request's own fields
// in its client's order, `swapped` when that differs). Requests of other kinds and any malformed
// rest are skipped.
std::vector<Change> recordedChanges(const QByteArray &data, bool swapped);

}
