/*
 * Keeps, for each foreign window, the event mask this connection had there before and the masks
 * added since, and sends the server their union whenever it changes. add() learns the earlier mask
 * by waiting for a reply; addSoon() queues its callers under one outstanding question, and
 * collect() polls for the answer, then passes each caller through add(). remove() undoes one add()
 * and drops the record with the last mask, while gone() drops it without a request. The two static
 * tables are shared by all of these without locking.
 */
#include "Platform/X11WindowEvents.h"

#include <QHash>

#include <xcb/xcbext.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "Platform/MainQueue.h"

namespace X11WindowEvents {
namespace {

struct Held {
    uint32_t before = 0; // what the connection selected before anything was added
    uint32_t selected = 0; // what it selects now
    // Masks are matched whole, not bit by bit, so remove() must be given the very value that add()
    // was given.
    std::vector<std::pair<uint32_t, int>> added; // each mask added, and how many times
};

QHash<xcb_window_t, Held> &held()
{
    static QHash<xcb_window_t, Held> windows;
    return windows;
}

// Windows whose selection is asked about, with what waits for the answer.
struct Asking {
    // The sequence number of the one attributes request that everyone in `waiting` shares.
    unsigned sequence;
    std::vector<std::pair<uint32_t, std::function<void(bool)>>> waiting;
};

QHash<xcb_window_t, Asking> &asking()
{
    static QHash<xcb_window_t, Asking> windows;
    return windows;
}

// Recomputing the union from what remains keeps a bit that another mask or `before` still needs:
// with `before` 0x400000 and 0x420000 added, the result is 0x420000, and 0x400000 again once that
// mask is removed.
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
    // The server gives each client a base and a mask for its ids. With base 0x04400000 and mask
    // 0x001fffff, 0x04400007 reduces to the base and is ours, while 0x03a00007 does not.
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
        // `your_event_mask` is this connection's own selection, not that of other clients, so it
        // is the value to put back later.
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
    // A mask whose bits are already selected changes only the counts and costs no request.
    if (const uint32_t now = wanted(h); now != h.selected) {
        h.selected = now;
        select(connection, window, now);
    }
    return true;
}

namespace {

// Takes the server's answer about `window` once it is there, looking again shortly until then.
void collect(xcb_connection_t *connection, xcb_window_t window)
{
    const auto found = asking().find(window);
    if (found == asking().end())
        return;
    void *reply = nullptr;
    xcb_generic_error_t *error = nullptr;
    // A null reply with a nonzero result means the question failed, as for a window that is gone;
    // those waiting then get false.
    if (!xcb_poll_for_reply(connection, found->sequence, &reply, &error)) {
        MainQueue::after(1, [connection, window] { collect(connection, window); });
        return;
    }
    // Taken out of the table before any callback runs, so a callback may call addSoon() again
    // without disturbing this list.
    Asking answered = std::move(*found);
    asking().erase(found);
    std::free(error);
    const auto *attributes = static_cast<const xcb_get_window_attributes_reply_t *>(reply);
    // Held meanwhile (add() asked and waited): that record stands.
    if (attributes && !held().contains(window)) {
        Held h;
        h.before = h.selected = attributes->your_event_mask;
        held().insert(window, h);
    }
    std::free(reply);
    // Checking held() first keeps add() from asking the server and waiting when there is no
    // record.
    for (auto &[mask, then] : answered.waiting)
        then(held().contains(window) && add(connection, window, mask));
}

}

void addSoon(xcb_connection_t *connection, xcb_window_t window, uint32_t mask, std::function<void(bool)> then)
{
    if (window == XCB_WINDOW_NONE || ours(connection, window)) {
        then(false);
        return;
    }
    if (held().contains(window)) {
        then(add(connection, window, mask));
        return;
    }
    auto found = asking().find(window);
    if (found == asking().end()) {
        const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(connection, window);
        // Polling does not send buffered requests, so without this flush the answer might not
        // come.
        xcb_flush(connection);
        found = asking().insert(window, Asking{cookie.sequence, {}});
        MainQueue::async([connection, window] { collect(connection, window); });
    }
    found->waiting.emplace_back(mask, std::move(then));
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
    // With no masks left this equals `before`, so the earlier selection is restored before the
    // record is erased.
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
