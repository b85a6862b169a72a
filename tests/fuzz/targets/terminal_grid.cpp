// Our terminal's cells against libvterm's own screen fed the same bytes: what a child writes, in
// chunks, with resizes between them, goes through the emulator and, filtered the same way, into
// a reference VTermScreen whose cells and scrollback are read as the emulator read them before it
// kept its own. After every step the cursor, the screen's rows and the scrollback must agree.
// Left out of the comparison: a wide character's right half beyond being one (ours takes its
// character's colours, libvterm's keeps whatever the cell had), and screen-wide reverse video,
// which libvterm folds into every cell it reports and ours leaves to the view.
// Input: the records of fuzz/TerminalRecords.h, as the terminal target reads them (its corpus
// serves here too); events are skipped.
#include "fuzz/FuzzTarget.h"
#include "fuzz/TerminalRecords.h"

#include <vterm.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "Platform/TerminalEmulator.h"
#include "Platform/TerminalInputFilter.h"

namespace {

// libvterm's screen, read cell by cell.
class Reference
{
public:
    // The filter's callback uses vt_ only when called, so it may be set up while vt_ is still
    // null. What the filter would answer to the child is dropped here, since only cells are
    // compared.
    Reference(int rows, int columns)
        : rows_(rows), columns_(columns),
          filter_([this](const char *data, size_t size) { vterm_input_write(vt_, data, size); }, [](const char *, size_t) {})
    {
        // libvterm keeps the pointer to this table instead of copying it, so the table must
        // outlive the constructor; hence static.
        static const VTermScreenCallbacks callbacks = {
            nullptr, nullptr, nullptr,
            [](VTermProp prop, VTermValue *value, void *user) {
                // The screen folds this mode into the reverse attribute of each cell it reports.
                // Its last value is needed to take it out again in convert and isBlank, and to put
                // it back in pop.
                if (prop == VTERM_PROP_REVERSE)
                    static_cast<Reference *>(user)->reverse_ = value->boolean != 0;
                return 1;
            },
            nullptr, nullptr,
            [](int columns, const VTermScreenCell *cells, void *user) { return static_cast<Reference *>(user)->push(columns, cells); },
            [](int columns, VTermScreenCell *cells, void *user) { return static_cast<Reference *>(user)->pop(columns, cells); },
        };
        vt_ = vterm_new(rows, columns);
        vterm_set_utf8(vt_, 1);
        state_ = vterm_obtain_state(vt_);
        screen_ = vterm_obtain_screen(vt_);
        vterm_screen_set_callbacks(screen_, &callbacks, this);
        // Merged damage stays pending until it is flushed, which is why write and resize each end
        // with a flush.
        vterm_screen_set_damage_merge(screen_, VTERM_DAMAGE_SCROLL);
        vterm_screen_enable_altscreen(screen_, 1);
        // The hard reset sets up libvterm's state and screen, so it has to come before the first
        // byte is written.
        vterm_screen_reset(screen_, 1);
        filter_.setRepeatLimit(columns);
    }
    ~Reference() { vterm_free(vt_); }
    Reference(const Reference &) = delete;
    Reference &operator=(const Reference &) = delete;

    void write(const char *data, size_t size)
    {
        filter_.write(data, size);
        vterm_screen_flush_damage(screen_);
    }

    // As the emulator resizes: the scroll region reset and the cursor put back on a screen that
    // lost rows or the cursor's place.
    void resize(int rows, int columns)
    {
        // An unchanged size must leave the scroll region and cursor alone, so nothing below may
        // run for it.
        if (rows == rows_ && columns == columns_)
            return;
        filter_.setRepeatLimit(columns);
        // Worked out before rows_ takes the new value; afterwards it would always be false.
        const bool shorter = rows < rows_;
        // This call may run push and pop while columns_ still holds the old width. Both therefore
        // go by the width libvterm passes them.
        vterm_set_size(vt_, rows, columns);
        rows_ = rows;
        columns_ = columns;
        VTermPos cursor = this->cursor();
        if (shorter || cursor.row < 0 || cursor.row >= rows || cursor.col < 0 || cursor.col >= columns) {
            // Setting the scroll region also homes the cursor, so the position must come second,
            // and it counts from 1. A cursor read at row 7, column 3 on a screen now 5 rows high
            // gives "ESC[r" and then "ESC[5;4H".
            const std::string reset = "\x1b[r\x1b[" + std::to_string(std::clamp(cursor.row, 0, rows - 1) + 1) + ';' +
                                      std::to_string(std::clamp(cursor.col, 0, columns - 1) + 1) + 'H';
            filter_.interject(reset.data(), reset.size());
        }
        vterm_screen_flush_damage(screen_);
    }

    VTermPos cursor() const
    {
        VTermPos cursor;
        vterm_state_get_cursorpos(state_, &cursor);
        return cursor;
    }
    const std::deque<TerminalLine> &scrollback() const { return scrollback_; }

    // Fills a line the caller may reuse from row to row. The old clusters must go, because a
    // cluster cell's ch is an index into them; the cells need no clearing, as convert overwrites
    // each one.
    void readRow(int row, TerminalLine &out) const
    {
        out.cells.resize(size_t(columns_));
        out.clusters.clear();
        VTermScreenCell cell;
        for (int col = 0; col < columns_; ++col) {
            vterm_screen_get_cell(screen_, VTermPos{row, col}, &cell);
            convert(cell, out.cells[size_t(col)], out.clusters);
        }
    }

private:
    // Whether a cell shows nothing, so that push may cut it from a line's end. Foreground, bold
    // and italic do not count, as a space shows none of them. The right half of a wide character
    // holds uint32_t(-1) and is never blank, so the pair is not split.
    bool isBlank(const VTermScreenCell &cell) const
    {
        return (cell.chars[0] == 0 || (cell.chars[0] == ' ' && cell.chars[1] == 0)) && VTERM_COLOR_IS_DEFAULT_BG(&cell.bg) &&
               !(cell.attrs.reverse != reverse_) && !cell.attrs.underline && !cell.attrs.strike;
    }

    // Turns a cell as libvterm reports it into ours. `clusters` must be the list of the line the
    // cell goes into, since a cell of several code points stores only its place there.
    void convert(const VTermScreenCell &in, TerminalCell &cell, std::vector<std::u32string> &clusters) const
    {
        cell = TerminalCell{};
        if (in.chars[0] == uint32_t(-1)) {
            cell.ch = TerminalCell::continuation;
        } else if (in.chars[0] != 0 && in.chars[1] != 0) {
            std::u32string cluster;
            // A full cell has no closing zero, so the count has to bound the loop too.
            for (int k = 0; k < VTERM_MAX_CHARS_PER_CELL && in.chars[k]; ++k)
                cluster += char32_t(in.chars[k]);
            // The index is taken before the push: "e" with U+0301 as a line's first cluster gets
            // ch 0, and the list then holds one entry.
            cell.ch = char32_t(clusters.size());
            cell.attrs |= TerminalCell::cluster;
            clusters.push_back(std::move(cluster));
        } else {
            cell.ch = char32_t(in.chars[0]);
        }
        cell.width = uint8_t(std::max(1, int(in.width)));
        if (in.attrs.bold)
            cell.attrs |= TerminalCell::bold;
        if (in.attrs.italic)
            cell.attrs |= TerminalCell::italic;
        if (in.attrs.underline)
            cell.attrs |= TerminalCell::underline;
        // Takes the screen-wide mode out again: with reverse_ on, a plain cell is reported as
        // reversed, and true != true gives false.
        if (bool(in.attrs.reverse) != reverse_)
            cell.attrs |= TerminalCell::reverse;
        if (in.attrs.strike)
            cell.attrs |= TerminalCell::strike;
        // Takes a copy, because the conversion rewrites the colour in place. Red 0x12, green 0x34
        // and blue 0x56 pack into 0x123456.
        auto rgb = [this](VTermColor color) {
            vterm_screen_convert_color_to_rgb(screen_, &color);
            return (uint32_t(color.rgb.red) << 16) | (uint32_t(color.rgb.green) << 8) | uint32_t(color.rgb.blue);
        };
        // A default colour is not converted: as plain RGB it could no longer be told from the same
        // colour set by the child.
        if (!VTERM_COLOR_IS_DEFAULT_FG(&in.fg))
            cell.fg = rgb(in.fg);
        if (!VTERM_COLOR_IS_DEFAULT_BG(&in.bg))
            cell.bg = rgb(in.bg);
    }

    // Called by libvterm with a line that leaves the top of the screen. Blank cells at the end are
    // cut, so "ab" on 40 plain columns is kept as 2 cells and an empty line as none. The
    // emulator's lines must be cut alike, since same() compares lengths first.
    int push(int columns, const VTermScreenCell *cells)
    {
        int used = columns;
        while (used > 0 && isBlank(cells[used - 1]))
            --used;
        TerminalLine line;
        line.cells.resize(size_t(used));
        for (int i = 0; i < used; ++i)
            convert(cells[i], line.cells[size_t(i)], line.clusters);
        scrollback_.push_back(std::move(line));
        // Each call adds one line, so dropping one is enough to stay within the limit.
        if (int(scrollback_.size()) > TerminalEmulator::scrollbackLimit)
            scrollback_.pop_front();
        return 1;
    }

    // The way back from push: libvterm asks for the newest line when it has room for it, and 0
    // tells it there is none. All `columns` cells must be filled, whatever the width of the stored
    // line.
    int pop(int columns, VTermScreenCell *cells)
    {
        if (scrollback_.empty())
            return 0;
        const TerminalLine line = std::move(scrollback_.back());
        scrollback_.pop_back();
        VTermColor fg, bg;
        vterm_state_get_default_colors(state_, &fg, &bg);
        for (int i = 0; i < columns; ++i) {
            VTermScreenCell &out = cells[i];
            // Cells beyond the stored line, and those skipped below, stay as set here: no
            // character, width 1, default colours.
            std::memset(&out, 0, sizeof out);
            out.width = 1;
            out.fg = fg;
            out.bg = bg;
            // libvterm takes a cell's reverse video as it reports it, screen-wide reverse folded in.
            out.attrs.reverse = reverse_;
            if (size_t(i) >= line.cells.size())
                continue;
            const TerminalCell &in = line.cells[size_t(i)];
            // A wide character that would cross the edge is left out: at column 39 of 40, 39 + 2
            // exceeds 40. A right half needs no content, as the width of the character before it
            // covers it.
            if (in.isContinuation() || i + in.width > columns)
                continue;
            if (in.attrs & TerminalCell::cluster) {
                const std::u32string &cluster = line.clusters[in.ch];
                for (size_t k = 0; k < cluster.size() && k < VTERM_MAX_CHARS_PER_CELL; ++k)
                    out.chars[k] = uint32_t(cluster[k]);
            } else {
                out.chars[0] = uint32_t(in.ch);
            }
            out.width = char(in.width);
            out.attrs.bold = (in.attrs & TerminalCell::bold) != 0;
            out.attrs.italic = (in.attrs & TerminalCell::italic) != 0;
            out.attrs.underline = (in.attrs & TerminalCell::underline) ? VTERM_UNDERLINE_SINGLE : 0;
            // Folds the screen-wide mode back in, the reverse of what convert does: a reversed
            // cell under screen-wide reverse is handed over as not reversed.
            out.attrs.reverse = ((in.attrs & TerminalCell::reverse) != 0) != reverse_;
            out.attrs.strike = (in.attrs & TerminalCell::strike) != 0;
            if (in.fg != TerminalCell::defaultColor)
                vterm_color_rgb(&out.fg, uint8_t(in.fg >> 16), uint8_t(in.fg >> 8), uint8_t(in.fg));
            if (in.bg != TerminalCell::defaultColor)
                vterm_color_rgb(&out.bg, uint8_t(in.bg >> 16), uint8_t(in.bg >> 8), uint8_t(in.bg));
        }
        return 1;
    }

    int rows_;
    int columns_;
    // Owned, and freed by the destructor. state_ and screen_ belong to it and go with it.
    VTerm *vt_ = nullptr;
    VTermState *state_ = nullptr;
    VTermScreen *screen_ = nullptr;
    bool reverse_ = false;
    // Oldest line in front, newest at the back: push appends, pop takes from the back, and the
    // limit drops from the front.
    std::deque<TerminalLine> scrollback_;
    TerminalInputFilter filter_;
};

// Prints where two lines part, for whoever replays a finding.
void same(const TerminalLine &ours, const TerminalLine &theirs, int line, const char *what)
{
    const auto differ = [&](size_t column) {
        std::fprintf(stderr, "line %d (%zu cells, libvterm %zu), column %zu\n", line, ours.cells.size(), theirs.cells.size(), column);
        for (const TerminalLine *l : {&ours, &theirs})
            if (column < l->cells.size()) {
                const TerminalCell &c = l->cells[column];
                std::fprintf(stderr, "  ch %x fg %x bg %x attrs %x width %d\n", unsigned(c.ch), c.fg, c.bg, c.attrs, c.width);
            }
        Fuzz::check(false, what);
    };
    // Lengths come first, since the loop below indexes both lines by the length of ours. With 5
    // cells against 7, column 5 is reported, and only the longer line has a cell to print there.
    if (ours.cells.size() != theirs.cells.size())
        differ(std::min(ours.cells.size(), theirs.cells.size()));
    for (size_t i = 0; i < ours.cells.size(); ++i) {
        const TerminalCell &a = ours.cells[i], &b = theirs.cells[i];
        if (a.isContinuation() != b.isContinuation())
            differ(i);
        if (a.isContinuation())
            continue;
        // Texts are compared, not ch, which for a cluster is only an index into its own line. The
        // cluster bit is masked out because it tells how the text is stored, not what is shown.
        if (ours.text(a) != theirs.text(b) || a.fg != b.fg || a.bg != b.bg || a.width != b.width ||
            (a.attrs & ~TerminalCell::cluster) != (b.attrs & ~TerminalCell::cluster))
            differ(i);
    }
}

// Without `whole`, only the newest four scrollback lines are read: of 10 lines, 6 to 9. Older
// lines are left to a call with `whole` set, which starts at 0.
void compare(const TerminalEmulator &t, const Reference &r, bool whole)
{
    const VTermPos cursor = r.cursor();
    if (t.cursorRow() != cursor.row || t.cursorColumn() != cursor.col)
        std::fprintf(stderr, "cursor %d,%d, libvterm's %d,%d\n", t.cursorRow(), t.cursorColumn(), cursor.row, cursor.col);
    Fuzz::check(t.cursorRow() == cursor.row && t.cursorColumn() == cursor.col, "the cursor where libvterm's screen has it");
    // Has to come before the loop over the scrollback, which indexes the reference's lines by our
    // count.
    Fuzz::check(t.scrollbackSize() == int(r.scrollback().size()), "as many lines in the scrollback");
    TerminalLine ours, theirs;
    for (int row = 0; row < t.rows(); ++row) {
        // The emulator numbers its lines from the oldest in the scrollback, so the screen's first
        // row follows the last of those.
        t.readLine(t.scrollbackSize() + row, ours);
        r.readRow(row, theirs);
        same(ours, theirs, row, "a screen row as libvterm's screen has it");
    }
    const int count = t.scrollbackSize();
    for (int line = whole ? 0 : std::max(0, count - 4); line < count; ++line) {
        t.readLine(line, ours);
        // Scrollback lines are reported as negative numbers, -1 being the newest, to tell them
        // from screen rows.
        same(ours, r.scrollback()[size_t(line)], line - count, "a scrollback line as libvterm's screen handed it over");
    }
}

}

// Both sides start at the same size and get each step before they are compared, so a difference
// shows at the step that made it.
ZUDEZAR_FUZZ_TARGET(terminal_grid)
{
    TerminalEmulator t(10, 40);
    Reference r(10, 40);
    Fuzz::readTerminalRecords(
        data, size,
        [&](const char *bytes, size_t n) {
            t.write(bytes, n);
            r.write(bytes, n);
            compare(t, r, false);
        },
        [&](int rows, int columns) {
            t.resize(rows, columns);
            // The reference takes the size the emulator ended up with, not the one asked for, so
            // both stay equal if the emulator settles on another.
            r.resize(t.rows(), t.columns());
            compare(t, r, false);
        },
        // Keys and the mouse change no cell.
        [](std::uint8_t, std::uint8_t, std::uint8_t) {});
    // Catches differences in older scrollback lines, which the checks after each step pass over.
    compare(t, r, true);
    return 0;
}
