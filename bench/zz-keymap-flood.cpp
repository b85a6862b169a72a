// zz-keymap-flood SECONDS: another X client that changes the keymap as fast as the X server
// takes it, for SECONDS, as automation tools gone wild or a hostile client do. A plain xcb
// client in a process of its own, nothing of the program's code: it maps a keycode without
// keysyms to a CJK character and back, over and over, with a round trip every few hundred changes
// so that what it counts is what the server took, then leaves the keycode empty again.
// Prints "changes N seconds S per_second R" and exits 0; exits 2 when the server went away.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The highest keycode without keysyms, 0 when every one has some.
xcb_keycode_t spareKeycode(xcb_connection_t *c)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *map =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr);
    if (!map)
        return 0;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(map);
    xcb_keycode_t spare = 0;
    for (int k = count - 1; k >= 0 && spare == 0; --k) {
        bool empty = true;
        for (int i = 0; i < map->keysyms_per_keycode; ++i)
            empty = empty && keysyms[k * map->keysyms_per_keycode + i] == 0;
        if (empty)
            spare = xcb_keycode_t(setup->min_keycode + k);
    }
    std::free(map);
    return spare;
}

bool roundTrip(xcb_connection_t *c)
{
    xcb_generic_error_t *error = nullptr;
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), &error));
    std::free(error);
    return !xcb_connection_has_error(c);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zz-keymap-flood SECONDS\n");
        return 1;
    }
    const double seconds = std::stod(argv[1]);
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X server\n");
        return 2;
    }
    const xcb_keycode_t spare = spareKeycode(c);
    if (spare == 0) {
        std::fprintf(stderr, "no keycode without keysyms\n");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    long changes = 0;
    bool alive = true;
    while (alive && Clock::now() < end) {
        for (int i = 0; i < 250; ++i, ++changes) {
            const xcb_keysym_t keysym = changes % 2 ? 0 : 0x1000000 + 0x4E00 + xcb_keysym_t(changes / 2 % 20000);
            xcb_change_keyboard_mapping(c, 1, spare, 1, &keysym);
        }
        alive = roundTrip(c);
    }
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    const xcb_keysym_t none = 0;
    xcb_change_keyboard_mapping(c, 1, spare, 1, &none);
    alive = alive && roundTrip(c);
    std::printf("changes %ld seconds %.2f per_second %.0f\n", changes, took, changes / took);
    if (!alive) {
        std::printf("the X server went away\n");
        return 2;
    }
    xcb_disconnect(c);
    return 0;
}
