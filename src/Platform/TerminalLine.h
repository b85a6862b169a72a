#pragma once
// The cells of one terminal line as the view draws them and the scrollback keeps them.
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// One character cell. Colours are 0xRRGGBB, or `defaultColor` for the terminal's own.
struct TerminalCell {
    static constexpr uint32_t defaultColor = 0xFF000000u;
    enum Attribute : uint8_t {
        bold = 1,
        italic = 2,
        underline = 4,
        reverse = 8,
        strike = 16,
        // `ch` is an index into the line's clusters (a character with combining marks).
        cluster = 32,
        // Kept by a selective erase (DECSCA); only on the screen's own rows, never in a line read.
        guarded = 64,
    };
    // The first code point; 0 for an empty cell; `continuation` for the right half of a wide
    // character.
    char32_t ch = 0;
    uint32_t fg = defaultColor;
    uint32_t bg = defaultColor;
    uint8_t attrs = 0;
    // 2 for a wide character (the next cell is its continuation).
    uint8_t width = 1;

    static constexpr char32_t continuation = 0xFFFFFFFFu;
    // The right half of a wide character.
    bool isContinuation() const { return ch == continuation && !(attrs & cluster); }
};

struct TerminalLine {
    std::vector<TerminalCell> cells;
    std::vector<std::u32string> clusters;
    // The text of one cell (empty for an empty cell or a continuation).
    QString text(const TerminalCell &cell) const;
    // The line's text, trailing blanks dropped; columns [from, to).
    QString text(int from = 0, int to = -1) const;
};
