#pragma once
// The records the terminal fuzz targets read, one format so that a corpus serves both: a header
// byte below 0xf0 is followed by that many bytes plus one of output (fewer at the end); 0xf0-0xf7
// and two bytes resize (1-40 rows, 1-100 columns); 0xf8-0xff and two bytes are an event (a key,
// a character, the mouse, a paste). A resize or an event cut short ends the input.
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Fuzz {

template <typename Output, typename Resize, typename Event>
void readTerminalRecords(const std::uint8_t *data, std::size_t size, Output output, Resize resize, Event event)
{
    std::size_t at = 0;
    while (at < size) {
        const std::uint8_t header = data[at++];
        if (header < 0xf0) {
            const std::size_t n = std::min(size - at, std::size_t(header) + 1);
            output(reinterpret_cast<const char *>(data + at), n);
            at += n;
            continue;
        }
        if (size - at < 2)
            return;
        const std::uint8_t a = data[at], b = data[at + 1];
        at += 2;
        if (header < 0xf8)
            resize(1 + a % 40, 1 + b % 100);
        else
            event(header, a, b);
    }
}

}
