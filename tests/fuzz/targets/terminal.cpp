// What a child writes to the terminal, in chunks with a resize before each: the input filter,
// libvterm and our screen, scrollback and cell conversion, then every line read as the view does.
// Input: the first piece is the starting size (rows, columns); every further piece is a new
// size (its first two bytes) and the bytes written after it.
#include "fuzz/FuzzTarget.h"

#include "Platform/TerminalEmulator.h"

namespace {
int rowsOf(std::uint8_t b) { return 1 + b % 60; }
int columnsOf(std::uint8_t b) { return 1 + b % 200; }
}

ZUDEZAR_FUZZ_TARGET(terminal)
{
    const Fuzz::Input in(data, size);
    TerminalEmulator term(rowsOf(in.byte(0, 0)), columnsOf(in.byte(0, 1)));
    size_t answered = 0;
    term.output = [&](const char *, size_t n) { answered += n; };
    term.titleChanged = [](const QString &) {};
    term.bell = [] {};
    TerminalLine line;
    for (int i = 1; i < in.count(); ++i) {
        const QByteArray part = in.bytes(i);
        if (part.size() >= 2)
            term.resize(rowsOf(std::uint8_t(part[0])), columnsOf(std::uint8_t(part[1])));
        term.write(part.mid(2));
        const TerminalEmulator::Damage damage = term.takeDamage();
        Fuzz::check(damage.empty() || (damage.first >= 0 && damage.last < term.rows()), "damage within the screen");
        Fuzz::check(term.cursorRow() >= 0 && term.cursorRow() < term.rows(), "cursor row within the screen");
        Fuzz::check(term.cursorColumn() >= 0 && term.cursorColumn() <= term.columns(), "cursor column within the screen");
    }
    for (int l = 0; l < term.lineCount(); ++l) {
        term.readLine(l, line);
        for (const TerminalCell &cell : line.cells)
            (void)line.text(cell);
        (void)line.text();
    }
    term.typeKey(TerminalEmulator::Key::up);
    term.paste(QStringLiteral("a\nb"));
    return 0;
}
