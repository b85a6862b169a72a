// zz-window-probe PID: how long a running program's window goes without answering, measured from
// outside through the X server, so that what the program's main thread holds shows as a user's
// key or click would feel it.
//
// The probe finds PID's mapped top-level window that takes _NET_WM_PING and keeps one ping in
// flight: a WM_PROTOCOLS client message sent to that window, which the program answers on its
// main thread (Qt's X11 plugin handles client messages there) by sending it back to the root
// window; the next ping goes 2 ms after an answer. The longest round trip of a span is the
// longest time the main thread did not turn. The probe itself only waits in poll(), and the
// round trip passes through the X server twice (well under a millisecond when idle); on a busy
// machine both add their scheduling waits, as they do to a user's keys.
// A ping unanswered for over a second, while another viewable top-level window of PID takes
// pings, goes again to that one (Qt puts a new top-level window in place of the old when a child
// needs another kind of surface, as the preview's web view does): its wait counts from then.
//
// Commands on standard input, one a line; answers on standard output, one a line:
//   window              waits until the window is there (up to 120 s): "window 0xID"
//   mark                starts a span: its longest hold from now, and the resident peak (VmHWM)
//                       of the process and of every process below it reset through their
//                       /proc/PID/clear_refs; "marked"
//   report NAME         "NAME hold_ms H over_250 N pings P vmhwm_mb M vmrss_mb R children_hwm_mb C
//                       children_rss_mb D": the longest round trip since the mark (a ping still
//                       unanswered counts as far as now), the round trips over 0.25 s, the pings
//                       answered, VmHWM / VmRSS, and the same summed over the processes below it
//                       (the preview's web engine renderers: memory of the program's that its
//                       own figures leave out)
//   waiting             how long the ping in flight has waited for its answer: "waiting MS" (0
//                       when none is unanswered)
//   title               the window's _NET_WM_NAME: "title TEXT"
//   band Y H MS         from now on, the window's rows Y to Y+H (its whole width) read every MS
//                       ms, each image that differs from the one before kept with its time (to see
//                       when typed letters show): "band W H"
//   type KEYSYM N MS    from now on, the key of KEYSYM (a number) pressed and released N times, one
//                       every MS ms, through the XTEST extension: "type N" (0 when it has no key)
//   typed               the monotonic clock's seconds at which each key of the last type went, once
//                       all have: "typed T1 T2 ..." ("typed" alone while some are still to go)
//   bandsave FILE       stops reading the band and writes the images kept to FILE: "ZZB1 W H N\n",
//                       then N times the monotonic clock's seconds (a double) and W*H pixels of 4
//                       bytes, blue first: "bandsave N"
//   shot FILE           the window's image written to FILE as a binary PPM (to see that a
//                       scenario's keys did what it says): "shot FILE" or "shot failed"
//   screen FILE         the same of the whole screen (the program's dialogs and toasts over
//                       its window included): "screen FILE" or "screen failed"
//   quit
// With ZZ_PROBE_LOG set, every round trip goes to standard error as well, with the monotonic
// clock's seconds as it ended (to set beside `perf record -k CLOCK_MONOTONIC`).
//
// Built by "make bench" (target zz-window-probe; it needs only libxcb). bench/zz-window-holds.py
// drives it: it writes the files, starts a private Xvfb, starts the program on each file, presses
// keys with xdotool and reads the clipboard with xclip, reporting each span (see its header):
//   make run  (or any build of zudezar), make bench, then
//   python3 bench/zz-window-holds.py build/release/src/zudezar build/bench/bench/zz-window-probe
// By hand, with the program already running on DISPLAY:
//   build/bench/bench/zz-window-probe $(pidof zudezar)   then type: window, mark, report x
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property's 32-bit items (empty when absent).
std::vector<uint32_t> property32(xcb_connection_t *c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 64), nullptr), &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto *items = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

std::string propertyText(xcb_connection_t *c, xcb_window_t w, xcb_atom_t prop)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->format != 8)
        return {};
    return {static_cast<const char *>(xcb_get_property_value(reply.get())),
            size_t(xcb_get_property_value_length(reply.get()))};
}

double procStatusMb(long pid, const char *field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0)
            return std::strtod(line.c_str() + std::strlen(field), nullptr) / 1024.0;
    return 0;
}

// The processes below `pid`: its children, theirs, and so on.
std::vector<long> descendants(long pid)
{
    std::vector<std::pair<long, long>> parents; // (process, its parent)
    if (DIR *proc = ::opendir("/proc")) {
        while (const dirent *e = ::readdir(proc)) {
            char *end = nullptr;
            const long id = std::strtol(e->d_name, &end, 10);
            if (id <= 0 || *end)
                continue;
            std::ifstream in("/proc/" + std::to_string(id) + "/stat");
            std::string stat;
            std::getline(in, stat);
            const size_t close = stat.rfind(')');
            if (close == std::string::npos)
                continue;
            // ") STATE PPID ..."
            parents.emplace_back(id, std::strtol(stat.c_str() + close + 4, nullptr, 10));
        }
        ::closedir(proc);
    }
    std::vector<long> out{pid};
    for (size_t i = 0; i < out.size(); ++i)
        for (const auto &[id, parent] : parents)
            if (parent == out[i])
                out.push_back(id);
    out.erase(out.begin());
    return out;
}

struct Probe {
    xcb_connection_t *c = nullptr;
    xcb_window_t root = 0, window = 0;
    xcb_atom_t protocols = 0, ping = 0, pid = 0, cardinal = xcb_atom_t(XCB_ATOM_CARDINAL), netName = 0;
    long target = 0;
    uint32_t sequence = 0;
    bool inFlight = false;       // a ping is unanswered, sent at sentAt
    bool scheduled = false;      // the next ping goes at nextAt
    Clock::time_point sentAt{}, nextAt{}, lookedAt{};
    int replaced = 0;            // top-level windows that took the place of the one pinged
    double longest = 0;
    int over = 0, answered = 0;
    bool log = std::getenv("ZZ_PROBE_LOG") != nullptr; // every round trip on standard error
    // The band of rows read while typed letters are measured, and its images that changed.
    struct BandImage {
        double at = 0;
        std::vector<uint8_t> pixels;
    };
    bool banding = false;
    int bandY = 0, bandH = 0, bandW = 0, bandMs = 4;
    Clock::time_point bandNext{};
    std::vector<BandImage> band;

    // Keys typed through XTEST, one every typeMs, and when each went.
    int typeLeft = 0, typeMs = 50;
    uint8_t typeKey = 0;
    Clock::time_point typeNext{};
    std::vector<double> typedAt;

    // The keycode that gives `keysym` without a modifier, 0 when none does.
    uint8_t keycodeOf(uint32_t keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
            xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr),
            &std::free);
        if (!map)
            return 0;
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map.get());
        for (int i = 0; i < count; ++i)
            if (syms[i * map->keysyms_per_keycode] == keysym)
                return uint8_t(setup->min_keycode + i);
        return 0;
    }

    // XTEST's FakeInput, sent as libxcb-xtest would (that library's headers are not needed).
    void fakeKey(uint8_t type, uint8_t keycode)
    {
        static xcb_extension_t xtest = {"XTEST", 0};
        struct {
            uint8_t major, minor;
            uint16_t length;
            uint8_t type, detail, pad0[2];
            uint32_t time, root;
            uint8_t pad1[8];
            int16_t rootX, rootY;
            uint8_t pad2[7], device;
        } request{};
        static_assert(sizeof request == 36);
        request.type = type;
        request.detail = keycode;
        request.root = root;
        // Two vectors before the request's own are libxcb's to use.
        iovec parts[4] = {{nullptr, 0}, {nullptr, 0}, {&request, sizeof request}, {nullptr, 0}};
        const xcb_protocol_request_t kind = {2, &xtest, 2, 1};
        xcb_send_request(c, 0, parts + 2, &kind);
    }

    void typeOne()
    {
        fakeKey(XCB_KEY_PRESS, typeKey);
        fakeKey(XCB_KEY_RELEASE, typeKey);
        xcb_flush(c);
        typedAt.push_back(std::chrono::duration<double>(Clock::now().time_since_epoch()).count());
        --typeLeft;
        typeNext += std::chrono::milliseconds(typeMs);
    }

    // Reads the band once, keeping it when it differs from the image before.
    void readBand()
    {
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, int16_t(bandY), uint16_t(bandW),
                                                 uint16_t(bandH), ~0u),
                                nullptr),
            &std::free);
        const double at = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
        if (!image || xcb_get_image_data_length(image.get()) < bandW * bandH * 4)
            return;
        const uint8_t *data = xcb_get_image_data(image.get());
        const size_t bytes = size_t(bandW) * size_t(bandH) * 4;
        if (!band.empty() && std::memcmp(band.back().pixels.data(), data, bytes) == 0)
            return;
        band.push_back({at, std::vector<uint8_t>(data, data + bytes)});
    }

    // PID's viewable top-level window that takes pings.
    xcb_window_t find()
    {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &std::free);
        if (!tree)
            return 0;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t w = children[i];
            const auto pids = property32(c, w, pid, cardinal);
            if (pids.empty() || long(pids[0]) != target)
                continue;
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attrs(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &std::free);
            if (!attrs || attrs->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            const auto taken = property32(c, w, protocols, XCB_ATOM_ATOM);
            if (std::find(taken.begin(), taken.end(), ping) != taken.end())
                return w;
        }
        return 0;
    }

    // A window's pixels as a PPM (a 24-bit visual: each pixel 4 bytes, blue first).
    bool shot(const std::string &file, xcb_window_t of)
    {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(c, xcb_get_geometry(c, of), nullptr), &std::free);
        if (!geometry)
            return false;
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, of, 0, 0, geometry->width,
                                              geometry->height, ~0u),
                                nullptr),
            &std::free);
        if (!image || image->depth < 24
            || xcb_get_image_data_length(image.get()) < int(geometry->width) * geometry->height * 4)
            return false;
        std::ofstream out(file, std::ios::binary);
        out << "P6\n" << geometry->width << ' ' << geometry->height << "\n255\n";
        const uint8_t *data = xcb_get_image_data(image.get());
        for (int i = 0; i < int(geometry->width) * geometry->height; ++i) {
            const char rgb[3] = {char(data[4 * i + 2]), char(data[4 * i + 1]), char(data[4 * i])};
            out.write(rgb, 3);
        }
        return bool(out);
    }

    void send()
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = protocols;
        event.data.data32[0] = ping;
        event.data.data32[1] = ++sequence; // the timestamp field, echoed back
        event.data.data32[2] = window;
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
        xcb_flush(c);
        sentAt = Clock::now();
        inFlight = true;
        scheduled = false;
    }

    void handle(xcb_generic_event_t *event)
    {
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return;
        const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
        if (message->type != protocols || message->data.data32[0] != ping || message->data.data32[1] != sequence
            || !inFlight)
            return;
        const double rtt = msSince(sentAt);
        longest = std::max(longest, rtt);
        over += rtt > 250 ? 1 : 0;
        ++answered;
        if (log)
            std::fprintf(stderr, "ping %u %.1f ms at %.6f\n", sequence, rtt,
                         std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
        inFlight = false;
        scheduled = true;
        nextAt = Clock::now() + std::chrono::milliseconds(2);
    }

    // Events and the ping schedule for up to `ms`.
    void turn(int ms, int input)
    {
        if (window && !inFlight && scheduled && Clock::now() >= nextAt)
            send();
        if (typeLeft > 0 && Clock::now() >= typeNext)
            typeOne();
        if (banding && Clock::now() >= bandNext) {
            bandNext = Clock::now() + std::chrono::milliseconds(bandMs);
            readBand();
        }
        // The program may put a new top-level window in place of the one pinged (Qt does when a
        // child needs another kind of surface, as the preview's web view): a ping to the old one
        // is never answered, and the new one is pinged from then on.
        if (inFlight && msSince(sentAt) > 1000 && msSince(lookedAt) > 500) {
            lookedAt = Clock::now();
            const xcb_window_t now = find();
            if (now && now != window) {
                window = now;
                ++replaced;
                send();
            }
        }
        pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {input, POLLIN, 0}};
        ::poll(fds, input >= 0 ? 2 : 1, ms);
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            handle(event);
            std::free(event);
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zz-window-probe PID (commands on standard input; see the source's header)\n");
        return 2;
    }
    Probe p;
    p.target = std::strtol(argv[1], nullptr, 10);
    int screenNumber = 0;
    p.c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(p.c)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(p.c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    p.root = screens.data->root;
    p.protocols = atom(p.c, "WM_PROTOCOLS");
    p.ping = atom(p.c, "_NET_WM_PING");
    p.pid = atom(p.c, "_NET_WM_PID");
    p.netName = atom(p.c, "_NET_WM_NAME");
    // The answers are sent to the root window, to those who watch its structure.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(p.c, p.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(p.c);

    std::string pending;
    char buffer[256];
    for (;;) {
        p.turn(1, STDIN_FILENO);
        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (::poll(&in, 1, 0) <= 0)
            continue;
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0)
            return 0;
        pending.append(buffer, size_t(got));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line == "quit")
                return 0;
            if (line == "window") {
                const auto start = Clock::now();
                while (!(p.window = p.find()) && msSince(start) < 120'000)
                    p.turn(10, -1);
                if (p.window)
                    p.send();
                std::printf("window 0x%x\n", p.window);
            } else if (line == "mark") {
                p.longest = 0;
                p.over = 0;
                p.answered = 0;
                std::ofstream("/proc/" + std::to_string(p.target) + "/clear_refs") << "5\n";
                for (const long child : descendants(p.target))
                    std::ofstream("/proc/" + std::to_string(child) + "/clear_refs") << "5\n";
                std::printf("marked\n");
            } else if (line.rfind("report ", 0) == 0) {
                const double flying = p.inFlight ? msSince(p.sentAt) : 0;
                double childrenHwm = 0, childrenRss = 0;
                for (const long child : descendants(p.target)) {
                    childrenHwm += procStatusMb(child, "VmHWM:");
                    childrenRss += procStatusMb(child, "VmRSS:");
                }
                std::printf("%s hold_ms %.1f over_250 %d pings %d vmhwm_mb %.1f vmrss_mb %.1f children_hwm_mb %.1f "
                            "children_rss_mb %.1f\n",
                            line.c_str() + 7, std::max(p.longest, flying), p.over + (flying > 250 ? 1 : 0), p.answered,
                            procStatusMb(p.target, "VmHWM:"), procStatusMb(p.target, "VmRSS:"), childrenHwm, childrenRss);
            } else if (line == "waiting") {
                std::printf("waiting %.1f\n", p.inFlight ? msSince(p.sentAt) : 0.0);
            } else if (line.rfind("shot ", 0) == 0) {
                std::printf("shot %s\n", p.shot(line.substr(5), p.window) ? line.c_str() + 5 : "failed");
            } else if (line.rfind("screen ", 0) == 0) {
                std::printf("screen %s\n", p.shot(line.substr(7), p.root) ? line.c_str() + 7 : "failed");
            } else if (line.rfind("band ", 0) == 0) {
                std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
                    xcb_get_geometry_reply(p.c, xcb_get_geometry(p.c, p.window), nullptr), &std::free);
                if (std::sscanf(line.c_str() + 5, "%d %d %d", &p.bandY, &p.bandH, &p.bandMs) == 3 && geometry) {
                    p.bandW = geometry->width;
                    p.bandH = std::clamp(p.bandH, 1, std::max(1, int(geometry->height) - p.bandY));
                    p.bandMs = std::max(1, p.bandMs);
                    p.band.clear();
                    p.banding = true;
                    p.bandNext = Clock::now();
                }
                std::printf("band %d %d\n", p.banding ? p.bandW : 0, p.bandH);
            } else if (line.rfind("type ", 0) == 0) {
                unsigned keysym = 0;
                int count = 0;
                if (std::sscanf(line.c_str() + 5, "%u %d %d", &keysym, &count, &p.typeMs) == 3
                    && (p.typeKey = p.keycodeOf(keysym)) != 0) {
                    p.typeLeft = std::max(0, count);
                    p.typeMs = std::max(1, p.typeMs);
                    p.typedAt.clear();
                    p.typeNext = Clock::now();
                } else {
                    p.typeLeft = 0;
                }
                std::printf("type %d\n", p.typeLeft);
            } else if (line == "typed") {
                std::string times;
                if (p.typeLeft == 0)
                    for (const double at : p.typedAt)
                        times += ' ' + std::to_string(at);
                std::printf("typed%s\n", times.c_str());
            } else if (line.rfind("bandsave ", 0) == 0) {
                p.banding = false;
                std::ofstream out(line.substr(9), std::ios::binary);
                out << "ZZB1 " << p.bandW << ' ' << p.bandH << ' ' << p.band.size() << '\n';
                for (const auto &image : p.band) {
                    out.write(reinterpret_cast<const char *>(&image.at), sizeof image.at);
                    out.write(reinterpret_cast<const char *>(image.pixels.data()), std::streamsize(image.pixels.size()));
                }
                std::printf("bandsave %zu\n", out ? p.band.size() : size_t(0));
                p.band.clear();
            } else if (line == "title") {
                std::printf("title %s\n", p.window ? propertyText(p.c, p.window, p.netName).c_str() : "");
            } else {
                std::printf("unknown %s\n", line.c_str());
            }
            std::fflush(stdout);
        }
    }
}
