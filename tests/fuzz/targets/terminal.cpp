// What a child writes to the terminal, in chunks of 1 to 240 bytes with resizes, keys, mouse
// events and pastes between them: the input filter, libvterm and our screen, scrollback and cell
// conversion, checked after every step, then every line read as the view does. libvterm's
// parser must stay where the filter believes it is, with its parameters and callbacks intact,
// and a paste must reach the child without controls.
// Input: the records of fuzz/TerminalRecords.h.
#include "fuzz/FuzzTarget.h"
#include "fuzz/TerminalRecords.h"

#include <vterm.h>

#include <cstring>
#include <utility>

#include "Platform/TerminalEmulator.h"
#include "Platform/TerminalInputFilter.h"

static_assert(VTERM_VERSION_MAJOR == 0 && VTERM_VERSION_MINOR == 1, "the parser fields read below are libvterm 0.1's");

namespace {

// libvterm 0.1's parser fields inside struct VTerm (x86-64).
constexpr size_t parserStateAt = 0x20;
constexpr size_t parameterIndexAt = 0x4c;
constexpr size_t callbacksAt = 0xd0;
constexpr size_t stringBufferLengthAt = 0xf0;
constexpr size_t stringBufferUsedAt = 0xf8;

template <typename T>
T field(const VTerm *vt, size_t at)
{
    T value;
    std::memcpy(&value, reinterpret_cast<const char *>(vt) + at, sizeof value);
    return value;
}

void verify(const TerminalEmulator &t, const void *callbacks)
{
    const VTerm *vt = t.vterm();
    const TerminalInputFilter &filter = t.inputFilter();
    Fuzz::check(field<const void *>(vt, callbacksAt) == callbacks, "parser callbacks intact");
    const int state = field<int>(vt, parserStateAt);
    Fuzz::check(state == filter.parserState(), "libvterm's parser where the filter believes it is");
    const int parameters = field<int>(vt, parameterIndexAt);
    if (state == 2 || state == 3)
        Fuzz::check(parameters == filter.parameters(), "the filter counts the parser's parameters");
    Fuzz::check(parameters >= 0 && parameters <= TerminalInputFilter::parameterLimit, "parameter count within its slots");
    Fuzz::check(field<size_t>(vt, stringBufferLengthAt) == 64 && field<size_t>(vt, stringBufferUsedAt) == 0,
                "libvterm's string buffer untouched");
    Fuzz::check(t.cursorRow() >= 0 && t.cursorRow() < t.rows(), "cursor row within the screen");
    Fuzz::check(t.cursorColumn() >= 0 && t.cursorColumn() <= t.columns(), "cursor column within the screen");
}

// Two UTF-16 units made of the bytes and a line break, pasted: the child gets no control but tab
// and CR inside the brackets, so nothing pasted ends them or acts as a key.
void paste(TerminalEmulator &t, std::uint8_t a, std::uint8_t b)
{
    const char16_t units[3] = {char16_t(a | (b << 8)), char16_t(b | (a << 8)), u'\n'};
    QByteArray sent;
    auto output = std::exchange(t.output, [&](const char *bytes, size_t n) { sent.append(bytes, qsizetype(n)); });
    t.paste(QString::fromUtf16(units, 3));
    t.output = std::move(output);
    const QByteArray open = "\x1b[200~", close = "\x1b[201~";
    QByteArrayView body = sent;
    if (body.startsWith(open)) {
        Fuzz::check(body.endsWith(close) && body.size() >= open.size() + close.size(), "a bracketed paste is closed");
        body = body.sliced(open.size(), body.size() - open.size() - close.size());
    }
    for (char c : body) {
        const auto u = (unsigned char)c;
        Fuzz::check((u >= 0x20 && u != 0x7f) || u == '\t' || u == '\r', "no C0 control or DEL pasted");
    }
    for (QChar c : QString::fromUtf8(body))
        Fuzz::check(c.unicode() < 0x80 || c.unicode() > 0x9f, "no C1 control pasted");
}

void event(TerminalEmulator &t, std::uint8_t kind, std::uint8_t a, std::uint8_t b)
{
    const int modifiers = (b >> 5) & 7;
    // Cells a little off the screen too: the view clamps, the emulator must as well.
    const int row = a % 48 - 4, column = b % 110 - 5;
    switch (kind & 7) {
    case 0:
        t.typeKey(TerminalEmulator::Key(a % 15), modifiers, b % 13);
        break;
    case 1:
        t.typeCharacter(char32_t(a) | (char32_t(b) << 8), modifiers);
        break;
    case 2:
    case 3:
        t.mouseButton(TerminalEmulator::MouseButton(1 + a % 3), kind & 1, row, column, modifiers);
        break;
    case 4:
        t.mouseMove(row, column, modifiers);
        break;
    case 5:
        t.wheel(int(a % 5) - 2, row, column, modifiers, 1 + b % 3);
        break;
    default:
        paste(t, a, b);
        break;
    }
}

}

ZUDEZAR_FUZZ_TARGET(terminal)
{
    TerminalEmulator t(10, 40);
    const void *callbacks = field<const void *>(t.vterm(), callbacksAt);
    size_t answered = 0;
    t.output = [&](const char *, size_t n) { answered += n; };
    t.titleChanged = [](const QString &) {};
    t.bell = [] {};
    TerminalLine line;
    Fuzz::readTerminalRecords(
        data, size,
        [&](const char *bytes, size_t n) {
            t.write(bytes, n);
            verify(t, callbacks);
            const TerminalEmulator::Damage damage = t.takeDamage();
            Fuzz::check(damage.empty() || (damage.first >= 0 && damage.last < t.rows()), "damage within the screen");
            for (int row = damage.first; row <= damage.last; ++row)
                t.readLine(t.scrollbackSize() + row, line);
        },
        [&](int rows, int columns) {
            t.resize(rows, columns);
            verify(t, callbacks);
        },
        [&](std::uint8_t kind, std::uint8_t a, std::uint8_t b) {
            event(t, kind, a, b);
            verify(t, callbacks);
        });
    for (int l = 0; l < t.lineCount(); ++l) {
        t.readLine(l, line);
        for (const TerminalCell &cell : line.cells)
            (void)line.text(cell);
        (void)line.text();
    }
    return 0;
}
