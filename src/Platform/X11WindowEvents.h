#pragma once
// The events this program's X connection selects on other clients' windows: added to, then put
// back exactly as they were.
//
// An event mask belongs to one connection and one window, and the program's windows, Qt's and
// ours, all share Qt's connection: replacing the mask of one of them takes its keys, clicks and
// exposures away for good. So a window this connection created is never touched here, whoever
// names it; on another client's window what is wanted is added to what the connection already
// selected there (learnt with one question to the server, when nothing of ours is added yet:
// waited for by add(), answered on a later turn by addSoon()), and once no one wants it, exactly
// that earlier selection is put back. A window that is gone
// (its DestroyNotify, for those who asked for StructureNotify) is forgotten without a word to the
// server. Requests on a window that may have gone meanwhile ask the server to report no error.
// Main thread only.
#include <xcb/xcb.h>

#include <cstdint>
#include <functional>

namespace X11WindowEvents {

// Whether `window` was made through `connection`: one of this program's windows.
bool ours(xcb_connection_t *connection, xcb_window_t window);
// Adds `mask` to what `connection` selects on another client's window; each add() is taken back
// by one remove(). False, and nothing changed, for a window of ours or one that is gone.
bool add(xcb_connection_t *connection, xcb_window_t window, uint32_t mask);
// As add(), never waiting for the server: `then` gets add()'s answer at once when the window is
// held already or ours, else on a later turn, once the server has answered.
void addSoon(xcb_connection_t *connection, xcb_window_t window, uint32_t mask, std::function<void(bool added)> then);
void remove(xcb_connection_t *connection, xcb_window_t window, uint32_t mask);
// The window is gone: what was added to it is forgotten, and later remove()s of it do nothing.
void gone(xcb_window_t window);
// Windows with something added, for tests.
int windowsHeld();

}
