#include "Platform/X11WindowEvents.h"

#include <QHash>

#include <cstdlib>
#include <utility>
#include <vector>

namespace X11WindowEvents {
namespace {

struct Held {
    uint32_t before = 0; // what the connection selected before anything was added
    uint32_t selected = 0; // what it selects now
    std::vector<std::pair<uint32_t, int>> added; // each mask added, and how many times
};

QHash<xcb_window_t, Held> &held()
{
    static QHash<xcb_window_t, Held> windows;
    return windows;
}

uint32_t wanted(const Held &h)
{
    uint32_t mask = h.before;
    for (const auto &[bits, count] : h.added)
        mask |= bits;
    return mask;
}

void select(xcb_connection_t *connection, xcb_window_t window, uint32_t mask)
{
    // The window may be gone already: its error is dropped, not reported to Qt.
    const xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &mask);
    xcb_discard_reply(connection, cookie.sequence);
}

} // namespace

bool ours(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    return (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

bool add(xcb_connection_t *connection, xcb_window_t window, uint32_t mask)
{
    if (window == XCB_WINDOW_NONE || ours(connection, window))
        return false;
    auto found = held().find(window);
    if (found == held().end()) {
        xcb_generic_error_t *error = nullptr;
        xcb_get_window_attributes_reply_t *reply =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), &error);
        std::free(error);
        if (!reply)
            return false;
        Held h;
        h.before = h.selected = reply->your_event_mask;
        std::free(reply);
        found = held().insert(window, h);
    }
    Held &h = *found;
    bool counted = false;
    for (auto &[bits, count] : h.added)
        if (bits == mask) {
            ++count;
            counted = true;
        }
    if (!counted)
        h.added.emplace_back(mask, 1);
    if (const uint32_t now = wanted(h); now != h.selected) {
        h.selected = now;
        select(connection, window, now);
    }
    return true;
}

void remove(xcb_connection_t *connection, xcb_window_t window, uint32_t mask)
{
    const auto found = held().find(window);
    if (found == held().end())
        return;
    Held &h = *found;
    for (auto it = h.added.begin(); it != h.added.end(); ++it)
        if (it->first == mask) {
            if (--it->second == 0)
                h.added.erase(it);
            break;
        }
    const uint32_t now = wanted(h);
    if (now != h.selected) {
        h.selected = now;
        select(connection, window, now);
    }
    if (h.added.empty())
        held().erase(found);
}

void gone(xcb_window_t window) { held().remove(window); }

int windowsHeld() { return int(held().size()); }

}
