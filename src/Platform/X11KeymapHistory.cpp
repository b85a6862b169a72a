#include "Platform/X11KeymapHistory.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QKeyEvent>

#include <xcb/record.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/uio.h>
#include <unistd.h>

#include "Platform/QtX11Connection.h"

namespace {

constexpr uint8_t changeKeyboardMapping = 100; // the core request's opcode
constexpr uint8_t noOperation = 127;            // the core request that carries the recording's mark
xcb_extension_t xkbExtension = {"XKEYBOARD", 0};
constexpr uint8_t xkbMapNotify = 1;            // XKB's MapNotify, in the byte after the event type
// RECORD's categories of intercepted data (xcb names none).
constexpr uint8_t recordedFromClient = 1;
constexpr uint8_t recordingEnded = 5;
// Changes the application has not yet been told of, at most; older ones are dropped.
constexpr size_t keptChanges = 4096;
// Key events waiting for Qt to hand them on, at most: a window busy for half a minute while a
// tool types a key a millisecond. Each one on a keycode a keymap change touched waits, as the
// events Qt hands on are told apart by keycode and time only, which neighbours share.
constexpr size_t keptKeys = 65536;
constexpr uint8_t recordingStarted = 4;
// How long a key waits for the recording of a change the application was told of: the server
// sends both at once, so only an unrecorded change (not a core request) waits this long.
constexpr auto recordingWait = std::chrono::milliseconds(100);
// Keycodes a tool remaps at once for a character, at most: a wider change whose keysyms are not
// known (a layout's) is left to Qt's reading rather than typing nothing.
constexpr int narrowChange = 4;
// How long a copy of a keymap notice sent to the application may take to come back.
constexpr auto rereadWait = std::chrono::seconds(2);

// Whether a keycode's keysyms reach past the first group's two levels, which a key's text is
// read from here: a layout's keymap (a second group of its own, a third level) stays Qt's to
// read. The server gives a key of one group its keysyms again as the second group's (the core
// map's places 3 and 4).
bool beyondTwoLevels(const uint32_t *key, size_t per)
{
    for (size_t place = 2; place < per; ++place)
        if (key[place] != 0 && !(place < 4 && key[place] == key[place - 2]))
            return true;
    return false;
}

uint16_t read16(const uint8_t *p, bool swapped)
{
    uint16_t v;
    std::memcpy(&v, p, 2);
    return swapped ? uint16_t(v >> 8 | v << 8) : v;
}

uint32_t read32(const uint8_t *p, bool swapped)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return swapped ? __builtin_bswap32(v) : v;
}

// The changes told to the application (recorded, or noticed before the recording ran) not yet
// matched to its notifications, in the server's order.
class Recorded
{
public:
    void add(std::vector<X11KeymapHistory::Change> changes)
    {
        {
            std::lock_guard lock(mutex_);
            for (auto &change : changes)
                queue_.push_back(std::move(change));
            while (queue_.size() > keptChanges)
                queue_.pop_front();
        }
        arrived_.notify_all();
    }
    void end()
    {
        {
            std::lock_guard lock(mutex_);
            ended_ = true;
            window_ = Window::down;
        }
        arrived_.notify_all();
    }
    // The thread noticed a change told at `time`: a change told before it that has not come
    // by now never will.
    void heard(uint32_t time)
    {
        std::lock_guard lock(mutex_);
        heard_ = time;
    }
    // The recording was asked for; it records the changes made from `since` (server time) on,
    // once that is known.
    void opening()
    {
        std::lock_guard lock(mutex_);
        window_ = Window::opening;
    }
    void opened(uint32_t since)
    {
        {
            std::lock_guard lock(mutex_);
            window_ = Window::open;
            since_ = since;
        }
        arrived_.notify_all();
    }
    // What it recorded is all here; the next change noticed comes as the start of another.
    void closed()
    {
        {
            std::lock_guard lock(mutex_);
            window_ = Window::idle;
        }
        arrived_.notify_all();
    }
    // Stood down at a flood: nothing comes until a recording is opened again.
    void down()
    {
        {
            std::lock_guard lock(mutex_);
            window_ = Window::down;
        }
        arrived_.notify_all();
    }

    // GaveUp: not come by the deadline, though it was to come (its keysyms are not known).
    enum class Match { Found, Unrecorded, NotYet, GaveUp };
    // The change a notification of `count` keycodes from `first` (at `time`, 0 when unknown)
    // tells of, waiting until `deadline` for it when it has not arrived.
    Match take(uint8_t first, uint8_t count, uint32_t time, std::optional<std::chrono::steady_clock::time_point> deadline,
               X11KeymapHistory::Change &out)
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            dropLateOnes();
            while (!queue_.empty()) {
                X11KeymapHistory::Change &change = queue_.front();
                // Recorded after the change was notified: that change was made otherwise.
                if (time != 0 && int32_t(change.time - time) > 0)
                    return Match::Unrecorded;
                if (change.first != first || change.count != count) {
                    // Made before the change notified and never notified itself (the server
                    // refused it, or the application was told before it followed).
                    if (time != 0 && int32_t(change.time - time) < 0) {
                        queue_.pop_front();
                        continue;
                    }
                    return Match::Unrecorded;
                }
                // This one (timed as it came, the notification once applied: a millisecond may
                // lie between them).
                out = std::move(change);
                queue_.pop_front();
                return Match::Found;
            }
            // Made while nothing recorded: told as Qt reads it. While nothing runs, the change
            // the thread notices next is told; one it noticed before was not.
            if (ended_ || window_ == Window::down
                || (window_ == Window::open && time != 0 && int32_t(time - since_) < 0)
                || (window_ == Window::idle && (time == 0 || (heard_ && int32_t(time - *heard_) < 0))))
                return Match::Unrecorded;
            if (!deadline)
                return Match::NotYet;
            if (arrived_.wait_until(lock, *deadline) == std::cv_status::timeout && queue_.empty()) {
                // Its recording may still come (the recording's thread held up): it must not be
                // taken for the next change's.
                if (time != 0) {
                    gaveUp_.push_back({first, count, time});
                    if (gaveUp_.size() > keptChanges)
                        gaveUp_.pop_front();
                }
                return time != 0 ? Match::GaveUp : Match::Unrecorded;
            }
        }
    }

private:
    struct GaveUp {
        uint8_t first, count;
        uint32_t time;
    };
    // Drops the recordings of changes given up for that came after all, and those given up
    // for that never come (a later change came first).
    void dropLateOnes()
    {
        while (!gaveUp_.empty() && !queue_.empty()) {
            const GaveUp &gone = gaveUp_.front();
            const X11KeymapHistory::Change &change = queue_.front();
            if (int32_t(change.time - gone.time) > 0) {
                gaveUp_.pop_front(); // made after it: its own was never recorded
                continue;
            }
            // Its own, or an earlier one never told of: neither is any later change's.
            if (change.first == gone.first && change.count == gone.count)
                gaveUp_.pop_front();
            queue_.pop_front();
        }
    }

    enum class Window { idle, opening, open, down };
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<X11KeymapHistory::Change> queue_;
    std::deque<GaveUp> gaveUp_; // changes told of whose recording was not waited for
    bool ended_ = false;
    Window window_ = Window::idle;
    uint32_t since_ = 0;
    std::optional<uint32_t> heard_; // the time of the last change the thread noticed
};

// Records every client's keymap changes on connections of its own, on a thread of its own, while
// they come: the recording starts when a change is noticed (the one noticed is not in it) and
// ends after a quiet time. In a flood of changes (another client changing the keymap as fast
// as it can) it stands down: nothing recorded is used until a quiet time has passed.
class Recorder
{
public:
    explicit Recorder(Recorded &recorded) : recorded_(recorded) {}
    ~Recorder() { stop(); }

    // False when the display of the `application`'s connection cannot be recorded.
    bool start(xcb_connection_t *application)
    {
        control_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(control_) || !sameServer(application))
            return false;
        const xcb_query_extension_reply_t *record = xcb_get_extension_data(control_, &xcb_record_id);
        if (!record || !record->present)
            return false;
        // The keymap notices this thread reads tell their time, as the application's do.
        xkbEvent_ = useXkb(control_);
        if (xkbEvent_ != 0)
            selectKeymapNotices(control_);
        context_ = xcb_generate_id(control_);
        xcb_record_range_t ranges[2]{};
        ranges[0].core_requests.first = ranges[0].core_requests.last = changeKeyboardMapping;
        ranges[1].core_requests.first = ranges[1].core_requests.last = noOperation; // the mark
        const xcb_record_client_spec_t clients = XCB_RECORD_CS_ALL_CLIENTS;
        xcb_generic_error_t *error = xcb_request_check(
            control_, xcb_record_create_context_checked(control_, context_, XCB_RECORD_H_TYPE_FROM_CLIENT_TIME, 1, 2,
                                                         &clients, ranges));
        if (error) {
            std::free(error);
            context_ = 0;
            return false;
        }
        // The recording's replies come on a connection that does nothing else.
        data_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(data_))
            return false;
        useXkb(data_); // and asks it for nothing
        wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wake_ < 0)
            return false;
        thread_ = std::thread([this] { run(); });
        return true;
    }

    bool running() const { return running_; }
    bool flooded() const { return flooded_; }

    void stop()
    {
        if (thread_.joinable()) {
            const uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
            thread_.join();
        }
        if (context_ != 0 && !xcb_connection_has_error(control_))
            xcb_record_free_context(control_, context_);
        context_ = 0;
        for (xcb_connection_t **connection : {&data_, &control_})
            if (*connection) {
                xcb_disconnect(*connection);
                *connection = nullptr;
            }
        if (wake_ >= 0)
            ::close(wake_);
        wake_ = -1;
    }

private:
    using Clock = std::chrono::steady_clock;

    // Whether DISPLAY names the server the application speaks to (Qt also takes -display): a
    // window made here must be seen there.
    bool sameServer(xcb_connection_t *application)
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(control_)).data;
        if (!screen)
            return false;
        const xcb_window_t probe = xcb_generate_id(control_);
        // Made before it is looked for: the two connections keep no order between them.
        if (xcb_generic_error_t *refused = xcb_request_check(
                control_, xcb_create_window_checked(control_, 0, probe, screen->root, 0, 0, 1, 1, 0,
                                                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr))) {
            std::free(refused);
            return false;
        }
        xcb_generic_error_t *error = nullptr;
        xcb_get_window_attributes_reply_t *seen =
            xcb_get_window_attributes_reply(application, xcb_get_window_attributes(application, probe), &error);
        const bool same = seen != nullptr;
        std::free(seen);
        std::free(error);
        xcb_destroy_window(control_, probe);
        xcb_flush(control_);
        return same;
    }

    // A connection that has taken up XKB is told of keymap changes only as it asked XKB. The
    // recording's connection asks for nothing, so that nothing but the recording is written to
    // it: in a flood the server wrote a notice of each change there besides the recording, and
    // the X server (Xvfb 21.1.7) went down when what it wrote to that connection piled up.
    // Returns the number of XKB's first event, 0 without it.
    static uint8_t useXkb(xcb_connection_t *connection)
    {
        const xcb_query_extension_reply_t *present = xcb_get_extension_data(connection, &xkbExtension);
        if (!present || !present->present)
            return 0;
        // UseExtension (minor opcode 0) of version 1.0, after the header xcb fills in.
        struct {
            uint8_t major, minor;
            uint16_t length;
            uint16_t wantedMajor, wantedMinor;
        } useExtension = {0, 0, 0, 1, 0};
        iovec parts[4] = {{nullptr, 0}, {nullptr, 0}, {&useExtension, sizeof useExtension}, {nullptr, 0}};
        static const xcb_protocol_request_t request = {2, &xkbExtension, 0, 0};
        const unsigned int sequence = xcb_send_request(connection, XCB_REQUEST_CHECKED, parts + 2, &request);
        xcb_generic_error_t *error = nullptr;
        void *reply = xcb_wait_for_reply(connection, sequence, &error);
        const bool used = reply != nullptr;
        std::free(reply);
        std::free(error);
        return used ? present->first_event : 0;
    }

    // Asks XKB for its notices of keysyms changed (with their time), which bring the core
    // notice of the change with them, as the application's connection asks.
    static void selectKeymapNotices(xcb_connection_t *connection)
    {
        constexpr uint16_t useCoreKeyboard = 0x100, mapNotify = 1 << 1, keySyms = 1 << 1;
        // SelectEvents (minor opcode 1): which, clear, select all, the map's which and its own.
        struct {
            uint8_t major, minor;
            uint16_t length;
            uint16_t device, affectWhich, clear, selectAll, affectMap, map;
        } selectEvents = {0, 1, 0, useCoreKeyboard, mapNotify, 0, 0, keySyms, keySyms};
        iovec parts[4] = {{nullptr, 0}, {nullptr, 0}, {&selectEvents, sizeof selectEvents}, {nullptr, 0}};
        static const xcb_protocol_request_t request = {2, &xkbExtension, 1, 1};
        const unsigned int sequence = xcb_send_request(connection, XCB_REQUEST_CHECKED, parts + 2, &request);
        std::free(xcb_request_check(connection, {sequence}));
    }

    void enable()
    {
        recording_ = xcb_record_enable_context(data_, context_).sequence;
        xcb_flush(data_);
        windowOpen_ = true;
        recorded_.opening();
    }

    // The recording ends with a last reply.
    void disable()
    {
        if (!recording_ || disabling_)
            return;
        xcb_record_disable_context(control_, context_);
        xcb_flush(control_);
        disabling_ = true;
    }

    // Brings the recording where the times of the changes want it. In a flood what it records
    // is dropped and the application reads the keymap as Qt does, but the recording ends only
    // once the changes pause: the X server (Xvfb 21.1.7) went down when a recording was
    // disabled while a flood of changes went through it.
    void follow()
    {
        if (times_.running() && !recording_ && !stopping_)
            enable();
        if (!times_.running() && !times_.flooded() && recording_)
            disable();
        if (times_.flooded() && windowOpen_) {
            windowOpen_ = false;
            dropBeginning();
            recorded_.down();
        }
        running_ = recording_.has_value() && !disabling_ && !times_.flooded();
        flooded_ = times_.flooded();
    }

    // Takes the recording's replies that have come; false when the display went away.
    bool readRecording()
    {
        while (recording_) {
            void *reply = nullptr;
            xcb_generic_error_t *error = nullptr;
            if (!xcb_poll_for_reply(data_, *recording_, &reply, &error))
                break;
            if (!reply) {
                std::free(error);
                ended();
                break;
            }
            const auto *record = static_cast<xcb_record_enable_context_reply_t *>(reply);
            const uint8_t category = record->category;
            if (times_.flooded()) {
                // Dropped: nothing waits for it.
            } else if (category == recordingStarted) {
                started(record->server_time);
            } else if (category == recordedFromClient) {
                const auto *bytes = reinterpret_cast<const char *>(xcb_record_enable_context_data(record));
                const QByteArray data = QByteArray::fromRawData(bytes, xcb_record_enable_context_data_length(record));
                took(X11KeymapHistory::recordedChanges(data, record->client_swapped));
            }
            std::free(reply);
            if (category == recordingEnded)
                ended();
        }
        return !xcb_connection_has_error(data_);
    }

    // The changes made before the recording started. Each noticed then is read (the keymap of
    // its keycodes asked for at once); a reading stands for the last change told before the
    // server answered it, when that change is of the keycodes read. Once the recording runs, a
    // mark sent on this thread's connection goes through it: the changes told on that
    // connection before the mark, less those the recording holds before the mark, are those it
    // missed, the first ones told.
    struct Noticed {
        uint8_t first, count;
        uint32_t time;
        uint32_t sequence; // the last request of this connection the server had done then
        uint8_t perKeycode = 0;
        std::vector<uint32_t> keysyms; // none: not read
        bool qtReads = false;          // read beyond one group of two levels: Qt's reading stands
    };
    struct Beginning {
        std::vector<Noticed> noticed;
        std::vector<X11KeymapHistory::Change> recorded; // held until the beginning is settled
        uint32_t since = 0;
        std::optional<uint32_t> mark;        // the mark's request
        std::optional<uint32_t> afterMark;   // a reading sent after it, answered after every change told before it
        uint64_t markValue = 0;
        std::optional<size_t> recordedBeforeMark;
        bool answeredAfterMark = false;
    };
    struct Reading {
        uint32_t sequence;
        uint8_t first, count;
    };

    // The keymap notices and the readings' answers on this thread's connection, in order.
    void readControl()
    {
        for (;;) {
            readNotices();
            if (readings_.empty())
                return;
            void *reply = nullptr;
            xcb_generic_error_t *error = nullptr;
            if (!xcb_poll_for_reply(control_, readings_.front().sequence, &reply, &error))
                return;
            readNotices(); // every notice told before the answer has come with it
            const Reading reading = readings_.front();
            readings_.pop_front();
            if (reply)
                answered(reading, *static_cast<const xcb_get_keyboard_mapping_reply_t *>(reply));
            std::free(reply);
            std::free(error);
            if (beginning_ && beginning_->afterMark == reading.sequence) {
                beginning_->answeredAfterMark = true;
                settle();
            }
        }
    }

    void readNotices()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(control_)) {
            const uint8_t type = event->response_type & 0x7F;
            if (xkbEvent_ != 0 && type == xkbEvent_ && reinterpret_cast<const uint8_t *>(event)[1] == xkbMapNotify) {
                std::memcpy(&lastXkbTime_, reinterpret_cast<const uint8_t *>(event) + 4, 4);
            } else if (type == XCB_MAPPING_NOTIFY) {
                const auto *mapping = reinterpret_cast<const xcb_mapping_notify_event_t *>(event);
                if (mapping->request == XCB_MAPPING_KEYBOARD)
                    noticed(mapping->first_keycode, mapping->count, event->full_sequence);
            }
            std::free(event);
        }
    }

    void noticed(uint8_t first, uint8_t count, uint32_t sequence)
    {
        const X11KeymapHistory::RecordingTimes::Step step = times_.noticed(Clock::now());
        const uint32_t time = xkbEvent_ != 0 ? lastXkbTime_ : 0;
        if (times_.flooded()) {
            dropBeginning();
            // Stands down now, and says so, though the notices keep the thread busy: back in its
            // loop only after the flood, it would find the quiet time passed while it read them.
            if (step == X11KeymapHistory::RecordingTimes::Step::stop || !flooded_)
                follow();
        } else if (time != 0 && !beginning_ && !recording_ && !stopping_) {
            beginning_ = Beginning{}; // the recording starts with this change (follow() asks for it)
            follow(); // the recording is asked for first: it alone misses nothing once it runs
        }
        if (beginning_ && !beginning_->mark) {
            beginning_->noticed.push_back({first, count, time, sequence, 0, {}});
            // One reading at a time: it stands for the last change before it, however many
            // came meanwhile, and a burst of changes is not slowed by a reading each.
            if (readings_.empty()) {
                const xcb_get_keyboard_mapping_cookie_t asked = xcb_get_keyboard_mapping(control_, first, count);
                readings_.push_back({asked.sequence, first, count});
                xcb_flush(control_);
            }
        } else if (beginning_) {
            beginning_->noticed.push_back({first, count, time, sequence, 0, {}}); // counted against the mark
        }
        recorded_.heard(time);
    }

    // A reading's answer: the keysyms of the last change told before it, if that one is of the
    // keycodes read.
    void answered(const Reading &reading, const xcb_get_keyboard_mapping_reply_t &reply)
    {
        if (!beginning_)
            return;
        auto &noticed = beginning_->noticed;
        const auto last = std::find_if(noticed.rbegin(), noticed.rend(), [&](const Noticed &n) {
            return int32_t(n.sequence - reading.sequence) < 0;
        });
        if (last == noticed.rend() || last->first < reading.first
            || last->first + last->count > reading.first + reading.count)
            return;
        const uint8_t per = reply.keysyms_per_keycode;
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(&reply);
        const size_t from = size_t(last->first - reading.first) * per, length = size_t(last->count) * per;
        if (per == 0 || from + length > size_t(xcb_get_keyboard_mapping_keysyms_length(&reply)))
            return;
        for (size_t i = from; i < from + length; i += per)
            if (beyondTwoLevels(keysyms + i, per)) {
                last->qtReads = true;
                last->keysyms.clear();
                return;
            }
        last->qtReads = false;
        last->perKeycode = per;
        last->keysyms.assign(keysyms + from, keysyms + from + length);
    }

    // The recording runs from `since`: the mark goes through it, then a reading whose answer
    // comes after every notice of a change made before the mark.
    void started(uint32_t since)
    {
        if (!beginning_ || beginning_->noticed.empty()) {
            beginning_.reset();
            recorded_.opened(since);
            return;
        }
        Beginning &b = *beginning_;
        b.since = since;
        b.markValue = markSeed_ + ++marks_;
        // NoOperation takes any length: its header, then the mark's 8 bytes.
        std::array<uint8_t, 4 + sizeof b.markValue> mark{};
        std::memcpy(mark.data() + 4, &b.markValue, sizeof b.markValue);
        iovec parts[4] = {{nullptr, 0}, {nullptr, 0}, {mark.data(), mark.size()}, {nullptr, 0}};
        static const xcb_protocol_request_t request = {2, nullptr, noOperation, 1};
        b.mark = xcb_send_request(control_, 0, parts + 2, &request);
        const Noticed &last = b.noticed.back();
        const xcb_get_keyboard_mapping_cookie_t asked = xcb_get_keyboard_mapping(control_, last.first, last.count);
        readings_.push_back({asked.sequence, last.first, last.count});
        b.afterMark = asked.sequence;
        xcb_flush(control_);
    }

    // What the recording brought: held while its beginning is not settled.
    void took(std::vector<X11KeymapHistory::Change> changes)
    {
        std::vector<X11KeymapHistory::Change> told;
        for (X11KeymapHistory::Change &change : changes) {
            if (change.marked) {
                if (beginning_ && beginning_->mark && !beginning_->recordedBeforeMark
                    && change.mark == beginning_->markValue)
                    beginning_->recordedBeforeMark = beginning_->recorded.size();
            } else if (beginning_) {
                beginning_->recorded.push_back(std::move(change));
            } else {
                told.push_back(std::move(change));
            }
        }
        if (!told.empty())
            recorded_.add(std::move(told));
        settle();
    }

    // Once the mark came through the recording and every change told before it has come here,
    // the changes the recording missed are told, read or not, then what it recorded.
    void settle()
    {
        if (!beginning_ || !beginning_->recordedBeforeMark || !beginning_->answeredAfterMark)
            return;
        Beginning &b = *beginning_;
        const size_t beforeMark = size_t(std::count_if(b.noticed.begin(), b.noticed.end(), [&](const Noticed &n) {
            return int32_t(n.sequence - *b.mark) < 0;
        }));
        std::vector<X11KeymapHistory::Change> told;
        // A recorded change the server refused is told of by no notice: then the count is not to
        // be trusted, and what the recording missed is read as Qt reads it.
        if (beforeMark >= *b.recordedBeforeMark) {
            for (size_t i = 0; i < beforeMark - *b.recordedBeforeMark; ++i) {
                Noticed &n = b.noticed[i];
                X11KeymapHistory::Change change;
                change.time = n.time;
                change.first = n.first;
                change.count = n.count;
                change.perKeycode = n.perKeycode;
                change.keysyms = std::move(n.keysyms);
                change.qtReads = n.qtReads || (change.keysyms.empty() && n.count > narrowChange);
                told.push_back(std::move(change));
            }
        }
        std::move(b.recorded.begin(), b.recorded.end(), std::back_inserter(told));
        recorded_.add(std::move(told));
        recorded_.opened(b.since);
        beginning_.reset();
    }

    // A flood: nothing of the beginning is told.
    void dropBeginning() { beginning_.reset(); }


    void ended()
    {
        // Ended before its beginning was settled (the thread stops): what it recorded is told.
        if (beginning_) {
            recorded_.add(std::move(beginning_->recorded));
            beginning_.reset();
        }
        recording_.reset();
        disabling_ = false;
        windowOpen_ = false;
        recorded_.closed();
        // Asked for again meanwhile (a change noticed while the last one ended).
        follow();
    }

    void run()
    {
        // How long a stop waits for the recording's last reply.
        constexpr auto stopWait = std::chrono::seconds(1);
        Clock::time_point stoppedAt;
        for (;;) {
            readControl();
            // The recording's connection is told of every change too.
            while (xcb_generic_event_t *event = xcb_poll_for_event(data_))
                std::free(event);
            if (xcb_connection_has_error(control_) || !readRecording())
                break; // the display went away
            const Clock::time_point now = Clock::now();
            times_.idle(now);
            follow();
            if (stopping_ && (!recording_ || now - stoppedAt >= stopWait))
                break;

            // Until something comes, or the quiet time has passed for what runs.
            std::optional<Clock::time_point> until = times_.due();
            if (stopping_)
                until = stoppedAt + stopWait;
            const int timeout =
                until ? int(std::max<qint64>(0, std::chrono::ceil<std::chrono::milliseconds>(*until - now).count())) : -1;
            pollfd fds[] = {{xcb_get_file_descriptor(control_), POLLIN, 0},
                            {xcb_get_file_descriptor(data_), POLLIN, 0},
                            {wake_, POLLIN, 0}};
            if (::poll(fds, 3, timeout) < 0 && errno != EINTR)
                break;
            if ((fds[2].revents & POLLIN) && !stopping_) {
                uint64_t count;
                [[maybe_unused]] const ssize_t read = ::read(wake_, &count, sizeof count);
                stopping_ = true;
                stoppedAt = Clock::now();
                disable();
            }
        }
        recorded_.end();
    }

    Recorded &recorded_;
    xcb_connection_t *control_ = nullptr;
    xcb_connection_t *data_ = nullptr;
    xcb_record_context_t context_ = 0;
    int wake_ = -1;
    std::thread thread_;
    // The thread's own.
    X11KeymapHistory::RecordingTimes times_;
    std::optional<unsigned int> recording_; // the request whose replies carry the recording
    uint8_t xkbEvent_ = 0;
    uint32_t lastXkbTime_ = 0; // XKB's notice comes first, with the time the core one lacks
    std::optional<Beginning> beginning_; // from the change that starts the recording until settled
    std::deque<Reading> readings_;       // asked for, not yet answered
    // Marks no other client sends.
    const uint64_t markSeed_ = uint64_t(std::random_device{}()) << 32 | std::random_device{}();
    uint64_t marks_ = 0;
    bool disabling_ = false;
    bool windowOpen_ = false; // the application is told it records
    bool stopping_ = false;
    // Whether the recording runs now, and whether it stands down (read on any thread).
    std::atomic<bool> running_ = false;
    std::atomic<bool> flooded_ = false;
};

// The text a key gives with `keysyms` on its keycode, as the X server's keyboard extension
// reads a core mapping: the first group only; one keysym alone is the key's only level; a lone
// letter before NoSymbol gives its lower and upper case (Shift or Lock, not both); else Shift
// chooses the second, and Lock gives a letter's upper case when that is the second.
QString keyText(const std::vector<uint32_t> &keysyms, uint16_t state)
{
    const uint32_t first = keysyms.empty() ? 0 : xkb_keysym_to_utf32(keysyms[0]);
    const uint32_t second = keysyms.size() > 1 ? xkb_keysym_to_utf32(keysyms[1]) : 0;
    const bool shift = state & XCB_MOD_MASK_SHIFT;
    const bool lock = state & XCB_MOD_MASK_LOCK;
    char32_t character = first;
    if (keysyms.size() > 1 && keysyms[1] == 0)
        character = (shift != lock) ? QChar::toUpper(first) : QChar::toLower(first);
    else if (keysyms.size() > 1 && (shift || (lock && second != first && second == QChar::toUpper(first))))
        character = second;
    if (character < 0x20 || character == 0x7F)
        return {}; // no text (0), or a control character
    return QString::fromUcs4(&character, 1);
}

class Corrector : public QObject, public QAbstractNativeEventFilter
{
public:
    Corrector(xcb_connection_t *application, uint8_t xkbFirstEvent)
        : QObject(qApp), application_(application), xkbFirstEvent_(xkbFirstEvent)
    {
        recording_ = recorder_.start(application);
        if (!recording_)
            return;
        qApp->installNativeEventFilter(this);
        // A window of the application's own connection, never shown: what is sent to it with
        // no event mask reaches the application alone.
        if (const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(application)).data) {
            reread_ = xcb_generate_id(application);
            xcb_create_window(application, 0, reread_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                              XCB_COPY_FROM_PARENT, 0, nullptr);
            xcb_flush(application);
        }
    }
    ~Corrector() override { recorder_.stop(); }

    bool recording() const { return recording_; }
    bool recordingNow() const { return recorder_.running(); }
    bool standingDown() const { return recorder_.flooded(); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
            const auto &key = *reinterpret_cast<const xcb_key_press_event_t *>(event);
            keyCame(type == XCB_KEY_PRESS ? QEvent::KeyPress : QEvent::KeyRelease, key);
        } else if (type == XCB_MAPPING_NOTIFY) {
            const auto &mapping = *reinterpret_cast<const xcb_mapping_notify_event_t *>(event);
            if (mapping.request == XCB_MAPPING_KEYBOARD) {
                notified_.push_back({mapping.first_keycode, mapping.count, lastXkbTime_});
                for (int i = 0; i < mapping.count && mapping.first_keycode + i < int(touched_.size()); ++i)
                    touched_[mapping.first_keycode + i] = true;
                resolve(std::nullopt);
            }
        } else if (xkbFirstEvent_ != 0 && type == xkbFirstEvent_ && reinterpret_cast<const uint8_t *>(event)[1] == xkbMapNotify) {
            if (event->response_type & 0x80)
                return rereadCame();
            // XKB tells of the same change first, with its time; the core notification has none.
            std::memcpy(&lastXkbTime_, reinterpret_cast<const uint8_t *>(event) + 4, 4);
            return oneRereadFor(event);
        }
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !event->spontaneous() || !watched->isWindowType()
            || expected_.empty())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const auto found = std::find_if(expected_.begin(), expected_.end(), [&](const Expected &e) {
            return e.type == type && e.keycode == key->nativeScanCode() && e.time == key->timestamp();
        });
        if (found == expected_.end())
            return false;
        const QString text = found->text;
        const bool silent = found->silent;
        // Those before it never reached a window (an input method or a shortcut took them).
        expected_.erase(expected_.begin(), found + 1);
        if (silent && !key->text().isEmpty()) {
            // Qt read another map: neither a character nor a shortcut.
            QKeyEvent fixed(type, Qt::Key_unknown, key->modifiers(), key->nativeScanCode(), 0, key->nativeModifiers(),
                            QString(), key->isAutoRepeat(), key->count(), key->device());
            fixed.setTimestamp(key->timestamp());
            QCoreApplication::sendEvent(watched, &fixed);
            return true;
        }
        if (text.isEmpty() || key->text() == text
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        const char32_t first = text.toUcs4().value(0);
        const int qtKey = int(QChar::toUpper(first));
        const uint32_t keysym = first < 0x100 ? first : 0x01000000 | first;
        QKeyEvent fixed(type, qtKey, key->modifiers(), key->nativeScanCode(), keysym, key->nativeModifiers(), text,
                        key->isAutoRepeat(), key->count(), key->device());
        fixed.setTimestamp(key->timestamp());
        QCoreApplication::sendEvent(watched, &fixed);
        return true;
    }

private:
    // Qt reads the whole keymap again from the server (round trips and a compilation) for each
    // change XKB tells of: a flood of changes from another client held the window for a minute,
    // and a tool typing a key a millisecond for seconds. The changes that come while one reading
    // is on its way make one: the first notice is held back and a copy of it sent to the
    // application through the server, which puts it after every notice already on its way; Qt
    // reads the keymap when the copy comes, and the notices between are dropped. Qt's reading
    // is thus never older than the last change told before the copy, as before.
    bool oneRereadFor(const xcb_generic_event_t *event)
    {
        if (reread_ == 0)
            return false;
        const auto now = std::chrono::steady_clock::now();
        // A copy that never came (the server refused it) leaves Qt to read as it did.
        if (rereadSent_ && now - *rereadSent_ < rereadWait)
            return true;
        std::array<char, 32> copy;
        std::memcpy(copy.data(), event, copy.size());
        xcb_send_event(application_, 0, reread_, XCB_EVENT_MASK_NO_EVENT, copy.data());
        xcb_flush(application_);
        rereadSent_ = now;
        return true;
    }
    bool rereadCame()
    {
        rereadSent_.reset();
        return false; // Qt reads the keymap now
    }

    struct Notified {
        uint8_t first, count;
        uint32_t time;
    };
    // A key event Qt is to hand on, with the text it had (none: Qt's reading stands).
    struct Expected {
        QEvent::Type type;
        quint32 keycode;
        quint64 time;
        QString text;
        bool silent; // the keycode had no keysym, or none known: whatever Qt read, it types nothing
    };

    // Applies the notifications received so far whose recordings have arrived, in order, waiting
    // until `deadline` for those that have not.
    void resolve(std::optional<std::chrono::steady_clock::time_point> deadline)
    {
        while (!notified_.empty()) {
            const Notified n = notified_.front();
            X11KeymapHistory::Change change;
            const Recorded::Match match = recorded_.take(n.first, n.count, n.time, deadline, change);
            if (match == Recorded::Match::NotYet)
                return;
            notified_.pop_front();
            for (int i = 0; i < n.count && n.first + i < int(keymap_.size()); ++i) {
                std::optional<std::vector<uint32_t>> &keysyms = keymap_[n.first + i];
                if (match == Recorded::Match::Found && !change.qtReads) {
                    const auto from = change.keysyms.begin() + ptrdiff_t(i) * change.perKeycode;
                    keysyms.emplace(from, from + change.perKeycode);
                } else if (match == Recorded::Match::GaveUp && n.count <= narrowChange) {
                    keysyms.emplace(); // none known
                } else {
                    keysyms.reset(); // changed otherwise: Qt's reading stands
                }
            }
        }
    }

    // Every key on a keycode a change touched is followed, mended or not: Qt hands its keys on
    // in the order they came, and a key taken for a neighbour of the same keycode and time
    // would have that neighbour's text, the neighbour then typing what Qt read.
    void keyCame(QEvent::Type type, const xcb_key_press_event_t &key)
    {
        const uint8_t keycode = key.detail;
        if (!touched_[keycode])
            return; // a key no keymap change touched
        const bool pending = std::any_of(notified_.begin(), notified_.end(), [&](const Notified &n) {
            return keycode >= n.first && keycode - n.first < n.count;
        });
        if (pending)
            resolve(std::chrono::steady_clock::now() + recordingWait);
        const std::optional<std::vector<uint32_t>> &keysyms = keymap_[keycode];
        const QString text = keysyms ? keyText(*keysyms, key.state) : QString();
        // None known: a change the recording missed that could not be read either, Qt's reading
        // of it being as late as the window (another change's character).
        const bool silent = keysyms && std::all_of(keysyms->begin(), keysyms->end(), [](uint32_t k) { return k == 0; });
        expected_.push_back({type, keycode, key.time, text, silent});
        if (expected_.size() > keptKeys)
            expected_.pop_front();
        // First among the application's filters, so that none takes the key before it is mended.
        qApp->installEventFilter(this);
    }

    Recorded recorded_;
    Recorder recorder_{recorded_};
    bool recording_ = false;
    xcb_connection_t *application_;
    uint8_t xkbFirstEvent_;
    xcb_window_t reread_ = 0;
    std::optional<std::chrono::steady_clock::time_point> rereadSent_; // a copy is on its way
    uint32_t lastXkbTime_ = 0;
    std::deque<Notified> notified_;
    // The keysyms each keycode held as of the last event seen, for keycodes a recorded change set.
    std::array<std::optional<std::vector<uint32_t>>, 256> keymap_;
    // Keycodes any keymap change told of: their keys are followed from then on.
    std::array<bool, 256> touched_{};
    std::deque<Expected> expected_;
};

} // namespace

namespace X11KeymapHistory {

std::vector<Change> recordedChanges(const QByteArray &data, bool swapped)
{
    std::vector<Change> changes;
    const auto *p = reinterpret_cast<const uint8_t *>(data.constData());
    size_t left = size_t(data.size());
    while (left >= 8) {
        const uint32_t time = read32(p, false);
        const uint8_t *request = p + 4;
        left -= 4;
        // The length counts 4-byte units; 0 means a big request's longer length follows.
        size_t header = 4;
        size_t length = read16(request + 2, swapped);
        if (length == 0) {
            if (left < 8)
                break;
            length = read32(request + 4, swapped);
            header = 8;
        }
        if (length == 0 || length > left / 4)
            break;
        const size_t bytes = length * 4;
        if (request[0] == changeKeyboardMapping && bytes >= header + 4) {
            const uint8_t *fields = request + header;
            Change change;
            change.time = time;
            change.count = request[1];
            change.first = fields[0];
            change.perKeycode = fields[1];
            const size_t keysyms = size_t(change.count) * change.perKeycode;
            if (keysyms > 0 && keysyms <= (bytes - header - 4) / 4) {
                change.keysyms.reserve(keysyms);
                for (size_t i = 0; i < keysyms; ++i)
                    change.keysyms.push_back(read32(fields + 4 + i * 4, swapped));
                // As a reading of the keymap: what xmodmap sets past two levels is Qt's to read.
                for (size_t i = 0; i < keysyms && !change.qtReads; i += change.perKeycode)
                    change.qtReads = beyondTwoLevels(change.keysyms.data() + i, change.perKeycode);
                changes.push_back(std::move(change));
            }
        } else if (request[0] == noOperation && header == 4 && bytes == 4 + sizeof(uint64_t)) {
            Change mark;
            mark.time = time;
            mark.marked = true;
            std::memcpy(&mark.mark, request + 4, sizeof mark.mark); // as this program wrote it
            changes.push_back(std::move(mark));
        }
        p = request + bytes;
        left -= bytes;
    }
    return changes;
}

RecordingTimes::Step RecordingTimes::noticed(Clock::time_point now)
{
    last_ = now;
    recent_.push_back(now);
    while (now - recent_.front() >= quietTime)
        recent_.pop_front();
    if (recent_.size() >= floodChanges) {
        flooded_ = true;
        recent_.clear();
        return std::exchange(running_, false) ? Step::stop : Step::none;
    }
    if (flooded_ || running_)
        return Step::none;
    running_ = true;
    return Step::start;
}

RecordingTimes::Step RecordingTimes::idle(Clock::time_point now)
{
    if (now - last_ < quietTime)
        return Step::none;
    flooded_ = false;
    recent_.clear();
    return std::exchange(running_, false) ? Step::stop : Step::none;
}

std::optional<RecordingTimes::Clock::time_point> RecordingTimes::due() const
{
    if (running_ || flooded_)
        return last_ + quietTime;
    return std::nullopt;
}

namespace {
Corrector *corrector = nullptr;
}

bool recording()
{
    return corrector && corrector->recordingNow();
}

bool standingDown()
{
    return corrector && corrector->standingDown();
}

void start()
{
    static bool started = false;
    if (started || !qApp)
        return;
    started = true;
    xcb_connection_t *connection = qtX11Connection();
    if (!connection)
        return;
    // XKB's events, to read their times; Qt has the extension's numbers already.
    uint8_t xkbFirstEvent = 0;
    static const char xkb[] = "XKEYBOARD";
    if (xcb_query_extension_reply_t *reply =
            xcb_query_extension_reply(connection, xcb_query_extension(connection, sizeof xkb - 1, xkb), nullptr)) {
        if (reply->present)
            xkbFirstEvent = reply->first_event;
        std::free(reply);
    }
    auto *made = new Corrector(connection, xkbFirstEvent);
    if (!made->recording()) {
        delete made;
        return;
    }
    corrector = made;
    QObject::connect(made, &QObject::destroyed, [] { corrector = nullptr; });
}

}
