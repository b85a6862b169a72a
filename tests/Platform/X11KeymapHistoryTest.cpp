// The keymap changes read from the X server's recording of other clients' requests: both byte
// orders, the big-request form, other requests passed over, a request cut short dropped whole, the
// recording's marks.
#include <gtest/gtest.h>

#include <QtEndian>

#include <cstring>

#include "Platform/X11KeymapHistory.h"

namespace {

// A 16- or 32-bit field as a client of this program's byte order (`swapped`: of the other) writes it.
template<typename T>
void put(QByteArray &out, T value, bool swapped)
{
    // Swapping first and then copying the raw bytes gives the other client's layout whatever this
    // machine's order is: a 16-bit 3 on a little-endian machine is written 03 00, or 00 03 when
    // swapped. The field's width comes from T, so callers cast to the width they mean.
    if (swapped)
        value = qbswap(value);
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// One recorded request after its server time (which the recording gives in this program's order).
QByteArray recorded(uint32_t time, uint8_t opcode, uint8_t count, const QByteArray &fields, bool swapped, bool bigRequest = false)
{
    QByteArray out;
    put(out, time, false);
    out.append(char(opcode)).append(char(count));
    // The length counts 4-byte units, header included: one keysym makes 8 bytes of fields, so (4 +
    // 8) / 4 = 3. The big form counts its extra 32-bit length too and leaves 0 in the 16-bit one,
    // so two keysyms make (4 + 12 + 4) / 4 = 5. Fields must come in multiples of 4 bytes, or the
    // division drops the rest.
    const uint32_t units = uint32_t(4 + fields.size() + (bigRequest ? 4 : 0)) / 4;
    put(out, uint16_t(bigRequest ? 0 : units), swapped);
    if (bigRequest)
        put(out, units, swapped);
    return out + fields;
}

// The body of a keymap change: first keycode, keysyms per keycode, two bytes of padding, then the
// keysyms. The number of keycodes goes in the header, through recorded(), so the caller keeps that
// count times perKeycode equal to the keysyms listed and gives both functions the same `swapped`.
QByteArray mapping(uint8_t first, uint8_t perKeycode, const std::vector<uint32_t> &keysyms, bool swapped)
{
    QByteArray fields;
    fields.append(char(first)).append(char(perKeycode)).append(2, '\0');
    for (const uint32_t keysym : keysyms)
        put(fields, keysym, swapped);
    return fields;
}

} // namespace

TEST(X11KeymapHistory, ReadsTheRecordedKeymapChanges)
{
    const QByteArray getInputFocus = recorded(5, 43, 0, {}, false);
    const QByteArray map = recorded(7, 100, 1, mapping(8, 1, {0xF3}, false), false);
    const QByteArray restore = recorded(7, 100, 1, mapping(8, 1, {0}, false), false);
    // Keycodes 20 and 21 with two keysyms each; the length and the keysyms are swapped, the time
    // is not.
    const QByteArray swapped = recorded(9, 100, 2, mapping(20, 2, {0x61, 0x41, 0x1000144, 0x1000143}, true), true);
    const QByteArray big = recorded(11, 100, 1, mapping(30, 2, {0xF1, 0xD1}, false), false, true);
    // xmodmap's "keycode 40 = d D eth ETH": a second group of its own; a group given again.
    const QByteArray secondGroup = recorded(15, 100, 1, mapping(40, 4, {0x64, 0x44, 0xF0, 0xD0}, false), false);
    const QByteArray groupAgain = recorded(15, 100, 1, mapping(40, 4, {0x64, 0x44, 0x64, 0x44}, false), false);
    const QByteArray mark = recorded(13, 127, 0, QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8), false);
    // The same opcode as a mark but 4 bytes where a mark has 8, so it must not be taken for one.
    const QByteArray otherNoOperation = recorded(13, 127, 0, QByteArray(4, '\x01'), false);
    X11KeymapHistory::Change marked;
    marked.time = 13;
    marked.marked = true;
    std::memcpy(&marked.mark, "\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    // In "a length past the end" the header's 3 units are all there, 4 + 8 bytes, but the body
    // reads 0xFF keysyms per keycode: 255 are claimed where one fits, and no change may come of
    // it.
    const struct {
        const char *name;
        QByteArray data;
        bool swapped;
        std::vector<X11KeymapHistory::Change> expected;
    } cases[] = {
        {"a character mapped and restored", map + restore, false, {{7, 8, 1, 1, {0xF3}}, {7, 8, 1, 1, {0}}}},
        {"other requests passed over", getInputFocus + map, false, {{7, 8, 1, 1, {0xF3}}}},
        {"a client of the other byte order", swapped, true, {{9, 20, 2, 2, {0x61, 0x41, 0x1000144, 0x1000143}}}},
        {"a big request's longer length", big, false, {{11, 30, 1, 2, {0xF1, 0xD1}}}},
        {"a request cut short", map + restore.left(restore.size() - 1), false, {{7, 8, 1, 1, {0xF3}}}},
        {"a mark among changes", map + mark + restore, false, {{7, 8, 1, 1, {0xF3}}, marked, {7, 8, 1, 1, {0}}}},
        {"a mark cut short", map + mark.left(mark.size() - 1), false, {{7, 8, 1, 1, {0xF3}}}},
        {"a NoOperation of another length", otherNoOperation + map, false, {{7, 8, 1, 1, {0xF3}}}},
        {"a second group of its own, Qt's to read", map + secondGroup, false,
         {{7, 8, 1, 1, {0xF3}}, {15, 40, 1, 4, {0x64, 0x44, 0xF0, 0xD0}, false, 0, true}}},
        {"one group given again as the second", groupAgain, false, {{15, 40, 1, 4, {0x64, 0x44, 0x64, 0x44}}}},
        {"a length past the end", map.left(8) + QByteArray(8, '\xFF'), false, {}},
        {"nothing", {}, false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<X11KeymapHistory::Change> changes = X11KeymapHistory::recordedChanges(c.data, c.swapped);
        // Fatal, because the loop below indexes both lists with the same i.
        ASSERT_EQ(changes.size(), c.expected.size());
        for (size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].time, c.expected[i].time);
            EXPECT_EQ(changes[i].first, c.expected[i].first);
            EXPECT_EQ(changes[i].count, c.expected[i].count);
            EXPECT_EQ(changes[i].perKeycode, c.expected[i].perKeycode);
            EXPECT_EQ(changes[i].keysyms, c.expected[i].keysyms);
            EXPECT_EQ(changes[i].marked, c.expected[i].marked);
            EXPECT_EQ(changes[i].mark, c.expected[i].mark);
            EXPECT_EQ(changes[i].qtReads, c.expected[i].qtReads);
        }
    }
}

// When the recording runs, from the times keymap changes are noticed: from a change until a
// quiet time; a flood stops it at once and keeps it stopped until the changes pause.
TEST(X11KeymapHistory, TheRecordingRunsWhileChangesComeAndStandsDownAtAFlood)
{
    using Times = X11KeymapHistory::RecordingTimes;
    using Step = Times::Step;
    using namespace std::chrono_literals;
    const auto quiet = X11KeymapHistory::quietTime;
    struct Event {
        std::chrono::microseconds at;
        bool change; // else the quiet time's check
        int count = 1; // changes, one every microsecond from `at`
        // In a burst from a fresh start the first change gives start and the later ones none, so a
        // burst of flood - 1 expects none.
        Step step;     // of the last
        bool running;
        bool flooded = false;
    };
    const int flood = int(X11KeymapHistory::floodChanges);
    // In the first case the change at half a quiet time moves the end: a check 1 ms before 1.5
    // quiet times finds it running, the one at 1.5 stops it. In the flood case the check at one
    // quiet time comes too soon after the burst at 20 ms; the one at three ends the flood, and the
    // next change starts the recording again.
    const struct {
        const char *name;
        std::vector<Event> events;
    } cases[] = {
        {"a change starts it, a quiet time ends it",
         {{0us, true, 1, Step::start, true},
          {quiet / 2, true, 1, Step::none, true},
          {quiet / 2 + quiet - 1ms, false, 1, Step::none, true},
          {quiet / 2 + quiet, false, 1, Step::stop, false},
          {quiet * 3, true, 1, Step::start, true}}},
        {"fast typing is no flood",
         {{0us, true, flood - 1, Step::none, true}, {quiet * 2, false, 1, Step::stop, false}}},
        {"a flood stops it, and it stays stopped while the changes go on",
         {{0us, true, flood - 1, Step::none, true},
          {10ms, true, 1, Step::stop, false, true},
          {20ms, true, flood * 3, Step::none, false, true},
          {quiet, false, 1, Step::none, false, true},
          {quiet * 3, false, 1, Step::none, false, false},
          {quiet * 3, true, 1, Step::start, true}}},
        {"changes spread over more than the quiet time are no flood",
         {{0us, true, flood / 2, Step::none, true}, {quiet - 1ms, true, flood / 2, Step::none, true}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Times times;
        // The times are handed in, not read from a clock, so whole quiet times pass without
        // waiting.
        const Times::Clock::time_point origin{};
        for (const Event &e : c.events) {
            SCOPED_TRACE(e.at.count());
            Step step = Step::none;
            for (int i = 0; i < e.count; ++i) {
                const Times::Clock::time_point now = origin + e.at + std::chrono::microseconds(i);
                step = e.change ? times.noticed(now) : times.idle(now);
            }
            EXPECT_EQ(step, e.step);
            EXPECT_EQ(times.running(), e.running);
            EXPECT_EQ(times.flooded(), e.flooded);
            // A check stays due in a flood although nothing runs, since it is a check that ends
            // the flood above.
            EXPECT_EQ(times.due().has_value(), e.running || e.flooded);
        }
    }
}
