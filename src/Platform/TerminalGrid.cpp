/*
 * Turns the calls libvterm's state machine makes while it parses output into edits on two arrays
 * of rows, and tells the owner which rows changed. Text takes its look from a shared pen that the
 * attribute calls update beforehand, so the order of calls decides how a cell looks. Writes and
 * erases go to the screen shown, while a resize reshapes both. Rows leaving the top of the main
 * screen go to the owner before they are reused, and a growing screen asks for them back. Readers
 * get copies with widths worked out and clusters renumbered, never the rows themselves.
 */
#include "Platform/TerminalGrid.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A cell that ends a line as if nothing were there: an empty or space cell without a
// background, reverse video or lines.
bool isBlank(const TerminalCell &cell)
{
    // `cluster` has to be tested because such a cell's `ch` is an index, not a character: index 0
    // would pass for an empty cell and index 32 for a space. Bold, italic and the foreground don't
    // count, as they leave no mark on a space.
    constexpr uint8_t shown = TerminalCell::cluster | TerminalCell::reverse | TerminalCell::underline | TerminalCell::strike;
    return (cell.ch == 0 || cell.ch == U' ') && !(cell.attrs & shown) && cell.bg == TerminalCell::defaultColor;
}

uint32_t rgb(const VTermState *state, VTermColor color)
{
    // The conversion writes into its argument, which is why `color` is taken by value: the
    // caller's colour stays as it was. Red 255, green 128 and blue 0 then pack to 0xFF8000.
    vterm_state_convert_color_to_rgb(state, &color);
    return (uint32_t(color.rgb.red) << 16) | (uint32_t(color.rgb.green) << 8) | uint32_t(color.rgb.blue);
}

}

// Bridges libvterm's C callbacks to the grid: `user` is the grid the constructor registered. A
// return of 1 tells libvterm the call was handled. Being nested, the struct may call the grid's
// private methods.
struct TerminalGrid::Callbacks {
    static TerminalGrid &self(void *user) { return *static_cast<TerminalGrid *>(user); }

    static int putGlyph(VTermGlyphInfo *info, VTermPos position, void *user)
    {
        self(user).putGlyph(*info, position);
        return 1;
    }
    static int moveCursor(VTermPos position, VTermPos old, int visible, void *user)
    {
        self(user).owner_.cursorMoved(position, old, visible != 0);
        return 1;
    }
    static int scrollRect(VTermRect rect, int downward, int rightward, void *user)
    {
        self(user).scroll(rect, downward, rightward);
        return 1;
    }
    static int moveRect(VTermRect destination, VTermRect source, void *user)
    {
        self(user).moveCells(destination, source);
        return 1;
    }
    static int erase(VTermRect rect, int selective, void *user)
    {
        self(user).erase(rect, selective != 0);
        return 1;
    }
    static int setPen(VTermAttr attribute, VTermValue *value, void *user)
    {
        self(user).setPen(attribute, *value);
        return 1;
    }
    static int setProperty(VTermProp property, VTermValue *value, void *user)
    {
        return self(user).setProperty(property, *value) ? 1 : 0;
    }
    static int bell(void *user)
    {
        self(user).owner_.rang();
        return 1;
    }
    // A double-width line keeps half the columns (drawn single, at the left): at each change of
    // the line's size the rest is erased, as libvterm's screen does, and libvterm writes only
    // the half from then on.
    static int setLineInfo(int row, const VTermLineInfo *now, const VTermLineInfo *before, void *user)
    {
        TerminalGrid &grid = self(user);
        if (now->doublewidth == before->doublewidth && now->doubleheight == before->doubleheight)
            return 1;
        // With 81 columns the left 40 stay and columns 40 to 80 are erased. Going back to single
        // width changes no cell, so that branch only asks for the row to be drawn again.
        if (now->doublewidth)
            grid.erase(VTermRect{row, row + 1, grid.columns_ / 2, grid.columns_}, false);
        else
            grid.owner_.damaged(row, row);
        return 1;
    }
    static int resize(int rows, int columns, VTermPos *delta, void *user)
    {
        self(user).resize(rows, columns, *delta);
        return 1;
    }
    static const VTermStateCallbacks &table()
    {
        // The entries are matched to libvterm's struct by position, so their order must follow its
        // declaration. The table is static because libvterm keeps the pointer to it, not a copy.
        static const VTermStateCallbacks callbacks = {
            &putGlyph,
            &moveCursor,
            &scrollRect,
            &moveRect,
            &erase,
            nullptr, // the pen's reset comes as each attribute set
            &setPen,
            &setProperty,
            &bell,
            &resize,
            &setLineInfo,
        };
        return callbacks;
    }
};

TerminalGrid::TerminalGrid(VTermState *state, int rows, int columns, Owner &owner)
    : state_(state), owner_(owner), rows_(rows), columns_(columns)
{
    // Both screens get full rows before the callbacks are set, so a callback can index any cell in
    // range. libvterm then holds `this`, so the grid must stay at its address while the state can
    // still call it.
    for (Rows &screen : screens_) {
        screen.resize(size_t(rows_));
        for (TerminalLine &line : screen)
            blank(line);
    }
    vterm_state_set_callbacks(state_, &Callbacks::table(), this);
}

void TerminalGrid::blank(TerminalLine &line) const
{
    // Blanks carry the pen's current background and attributes, not the default ones. The clusters
    // can go because the pen is never marked `cluster`, so no cell is left pointing into the list.
    line.cells.assign(size_t(columns_), pen_);
    line.clusters.clear();
}

// Overwritten clusters stay in their row's list until it outgrows the row.
void TerminalGrid::dropUnusedClusters(TerminalLine &line) const
{
    // A row uses at most one cluster per cell, so at 80 columns a list of 160 holds at least 80
    // that can go. Waiting for that size keeps the cost of a pass spread over many writes.
    if (line.clusters.size() < 2 * size_t(columns_))
        return;
    TerminalLine kept;
    // copyLine also clears `guarded` and sets widths, which the stored row must not take over. So
    // only the clusters and the `ch` values that index them are brought back; without trimming,
    // the two lines have the same cells in the same places.
    copyLine(line, kept, false);
    line.clusters = std::move(kept.clusters);
    for (size_t i = 0; i < line.cells.size(); ++i)
        line.cells[i].ch = kept.cells[i].ch;
}

void TerminalGrid::putGlyph(const VTermGlyphInfo &info, VTermPos position)
{
    if (position.row < 0 || position.row >= rows_ || position.col < 0 || position.col >= columns_)
        return;
    TerminalLine &line = shown()[size_t(position.row)];
    TerminalCell &cell = line.cells[size_t(position.col)];
    if (info.chars[0] != 0 && info.chars[1] != 0) {
        // Must come before the index is taken below, since it renumbers the row's clusters. It
        // rewrites the cells in place, so the reference `cell` stays valid.
        dropUnusedClusters(line);
        std::u32string cluster;
        for (int k = 0; k < VTERM_MAX_CHARS_PER_CELL && info.chars[k]; ++k)
            cluster += char32_t(info.chars[k]);
        cell = pen_;
        cell.ch = char32_t(line.clusters.size());
        cell.attrs |= TerminalCell::cluster;
        line.clusters.push_back(std::move(cluster));
    } else if (info.chars[0] != 0) {
        cell = pen_;
        cell.ch = char32_t(info.chars[0]);
    } else {
        // Nothing to write keeps the cell's look, as libvterm does.
        cell.ch = 0;
        // Without this, a cell that held a cluster would be read as cluster 0 of its row.
        cell.attrs &= uint8_t(~TerminalCell::cluster);
    }
    if (info.protected_cell)
        cell.attrs |= TerminalCell::guarded;
    else
        cell.attrs &= uint8_t(~TerminalCell::guarded);
    // The right half takes the character's look, so its background is drawn under both; it
    // keeps the cell's protection from a selective erase, as libvterm's screen does.
    const int end = std::min(columns_, position.col + std::max(1, info.width));
    // A character of width 2 in the last of 80 columns gives an end of 80, so no half is written
    // past the row. A reported width of 0 counts as 1.
    for (int col = position.col + 1; col < end; ++col) {
        TerminalCell &half = line.cells[size_t(col)];
        const uint8_t guarded = half.attrs & TerminalCell::guarded;
        half = cell;
        half.ch = TerminalCell::continuation;
        half.attrs = uint8_t((half.attrs & ~(TerminalCell::cluster | TerminalCell::guarded)) | guarded);
    }
    owner_.damaged(position.row, position.row);
}

void TerminalGrid::erase(VTermRect rect, bool selective)
{
    const int top = std::max(0, rect.start_row), bottom = std::min(rows_, rect.end_row);
    const int left = std::max(0, rect.start_col), right = std::min(columns_, rect.end_col);
    if (top >= bottom || left >= right)
        return;
    for (int row = top; row < bottom; ++row) {
        TerminalLine &line = shown()[size_t(row)];
        // A whole row goes through blank(), which also empties its cluster list; the cell loop
        // below leaves old clusters for dropUnusedClusters().
        if (!selective && left == 0 && right == columns_) {
            blank(line);
            continue;
        }
        for (int col = left; col < right; ++col) {
            TerminalCell &at = line.cells[size_t(col)];
            if (!selective || !(at.attrs & TerminalCell::guarded))
                at = pen_;
        }
    }
    // The rectangle's end row is exclusive, but damaged() takes the last row itself.
    owner_.damaged(top, bottom - 1);
}

// A positive `downward` moves the content up, a negative one moves it down. Scrolling rows 0 to 23
// by 2 hands rows 0 and 1 to the owner, rotates them to the bottom and blanks them there as rows
// 22 and 23.
void TerminalGrid::scroll(VTermRect rect, int downward, int rightward)
{
    const int top = std::max(0, rect.start_row), bottom = std::min(rows_, rect.end_row);
    if (top >= bottom || rect.start_col >= rect.end_col)
        return;
    const int height = bottom - top;
    if (rightward != 0 || rect.start_col > 0 || rect.end_col < columns_ || std::abs(downward) >= height) {
        // Part of the width, sideways, or everything scrolled out (which libvterm erases without
        // handing a line over): cell by cell.
        vterm_scroll_rect(rect, downward, rightward, &Callbacks::moveRect, &Callbacks::erase, this);
        // moveCells() reports no damage and erase() only its own part, so the whole band is
        // reported here.
        owner_.damaged(top, bottom - 1);
        return;
    }
    if (downward == 0)
        return;
    Rows &rows = shown();
    const auto first = rows.begin() + top, last = rows.begin() + bottom;
    if (downward > 0) {
        // Only rows leaving the top of the main screen are handed over, oldest first; a region
        // that starts lower, or the alternate screen, gives none. This has to precede the rotation
        // and the blanking, which reuse the same rows.
        if (top == 0 && active_ == 0)
            for (int row = 0; row < downward; ++row)
                owner_.scrolledOff(rows[size_t(row)]);
        std::rotate(first, first + downward, last);
        for (auto row = last - downward; row != last; ++row)
            blank(*row);
    } else {
        std::rotate(first, last + downward, last);
        for (auto row = first; row != first - downward; ++row)
            blank(*row);
    }
    owner_.damaged(top, bottom - 1);
}

void TerminalGrid::moveCells(VTermRect destination, VTermRect source)
{
    // The rectangles lie on the screen and have one size (libvterm clips them).
    const int downward = source.start_row - destination.start_row;
    const int count = source.end_col - source.start_col;
    const auto within = [&](const VTermRect &r) {
        return r.start_row >= 0 && r.end_row <= rows_ && r.start_col >= 0 && r.end_col <= columns_;
    };
    if (count <= 0 || !within(destination) || !within(source) || destination.end_col - destination.start_col != count ||
        destination.end_row - destination.start_row != source.end_row - source.start_row)
        return;
    Rows &rows = shown();
    // Each row passes through this buffer, so a sideways move within one row can overlap itself
    // without reading cells it has already written.
    std::vector<TerminalCell> moved(static_cast<size_t>(count));
    const auto moveRow = [&](int row) {
        const TerminalLine &from = rows[size_t(row + downward)];
        TerminalLine &to = rows[size_t(row)];
        std::copy_n(from.cells.begin() + source.start_col, count, moved.begin());
        // A cluster index means something only in its own row, so a move to another row copies the
        // text and renumbers the cell. Within one row the index still holds.
        if (&from != &to) {
            dropUnusedClusters(to);
            for (TerminalCell &cell : moved)
                if (cell.attrs & TerminalCell::cluster) {
                    const char32_t index = char32_t(to.clusters.size());
                    to.clusters.push_back(from.clusters[cell.ch]);
                    cell.ch = index;
                }
        }
        std::copy(moved.begin(), moved.end(), to.cells.begin() + destination.start_col);
    };
    // Rows are taken in the order that reads each source before it is overwritten. Moving rows 0
    // to 2 onto 1 to 3 starts with row 3; starting with row 1 would spread row 0 over all of them.
    if (downward < 0)
        for (int row = destination.end_row - 1; row >= destination.start_row; --row)
            moveRow(row);
    else
        for (int row = destination.start_row; row < destination.end_row; ++row)
            moveRow(row);
}

void TerminalGrid::setPen(VTermAttr attribute, const VTermValue &value)
{
    const auto flag = [&](uint8_t bit, bool on) {
        pen_.attrs = on ? uint8_t(pen_.attrs | bit) : uint8_t(pen_.attrs & ~bit);
    };
    switch (attribute) {
    case VTERM_ATTR_BOLD: flag(TerminalCell::bold, value.boolean); break;
    case VTERM_ATTR_ITALIC: flag(TerminalCell::italic, value.boolean); break;
    // Underline comes as a style number, and every style but 0 sets the same bit.
    case VTERM_ATTR_UNDERLINE: flag(TerminalCell::underline, value.number != 0); break;
    case VTERM_ATTR_REVERSE: flag(TerminalCell::reverse, value.boolean); break;
    case VTERM_ATTR_STRIKE: flag(TerminalCell::strike, value.boolean); break;
    case VTERM_ATTR_FOREGROUND:
        pen_.fg = VTERM_COLOR_IS_DEFAULT_FG(&value.color) ? TerminalCell::defaultColor : rgb(state_, value.color);
        break;
    case VTERM_ATTR_BACKGROUND:
        // The default background keeps its own marker instead of becoming RGB, because isBlank()
        // compares with that marker to find trailing blanks.
        pen_.bg = VTERM_COLOR_IS_DEFAULT_BG(&value.color) ? TerminalCell::defaultColor : rgb(state_, value.color);
        break;
    default: // blink and fonts are not drawn
        break;
    }
}

bool TerminalGrid::setProperty(VTermProp property, const VTermValue &value)
{
    // `active_` changes before the owner hears of it, so alternate() and readRow() already answer
    // for the new screen. The main screen kept its cells meanwhile, so leaving the alternate one
    // only needs every row drawn again.
    if (property == VTERM_PROP_ALTSCREEN) {
        // Entering, libvterm erases the alternate screen itself.
        active_ = value.boolean ? 1 : 0;
        if (!value.boolean)
            owner_.damaged(0, rows_ - 1);
    }
    owner_.propertyChanged(property, value);
    return true;
}

void TerminalGrid::resize(int rows, int columns, VTermPos &delta)
{
    const int oldRows = rows_;
    // Going from 24 to 20 rows with the cursor on row 21 and nothing below it, the search stops at
    // row 21, `firstBlank` is 22, two rows scroll off and the cursor moves up by 2 to row 19. With
    // the alternate screen shown, both screens are simply cut at the bottom.
    if (active_ == 0 && rows < oldRows) {
        // The rows below the cursor that hold nothing go first; then the top rows leave for the
        // scrollback.
        VTermPos cursor;
        vterm_state_get_cursorpos(state_, &cursor);
        int row = oldRows - 1;
        for (; row >= rows; --row) {
            const std::vector<TerminalCell> &cells = screens_[0][size_t(row)].cells;
            // A space counts as written here, unlike in isBlank(); a coloured background without a
            // character does not.
            const auto written = [](const TerminalCell &c) { return c.ch != 0 || (c.attrs & TerminalCell::cluster); };
            if (row == cursor.row || std::any_of(cells.begin(), cells.end(), written))
                break;
        }
        const int firstBlank = row + 1;
        if (firstBlank > rows) {
            // Runs while `rows_` and `columns_` still have the old size, so the rows reach the
            // owner at their full old width.
            scroll(VTermRect{0, oldRows, 0, columns_}, firstBlank - rows, 0);
            delta.row -= firstBlank - rows;
        }
    }
    const int oldColumns = columns_;
    rows_ = rows;
    columns_ = columns;
    for (Rows &screen : screens_) {
        screen.resize(size_t(rows));
        for (TerminalLine &line : screen) {
            if (line.cells.empty()) {
                blank(line);
            } else if (columns != oldColumns) {
                line.cells.resize(size_t(columns), pen_);
            }
        }
    }
    if (active_ == 0)
        for (int taken = 0; taken < rows - oldRows; ++taken) {
            TerminalLine line;
            if (!owner_.takeBack(line))
                break;
            scroll(VTermRect{0, rows_, 0, columns_}, -1, 0);
            // The line comes back as written: its blanks past the end are the terminal's own,
            // a wide character cut by the edge and a half without its character become blanks.
            TerminalLine &top = screens_[0][0];
            top.cells.assign(size_t(columns_), TerminalCell{});
            top.clusters.clear();
            const int count = std::min(columns_, int(line.cells.size()));
            for (int col = 0; col < count; ++col) {
                const TerminalCell &cell = line.cells[size_t(col)];
                const bool cut = cell.width > 1 && (col + 1 >= count || !line.cells[size_t(col + 1)].isContinuation());
                const bool stray = cell.isContinuation() && (col == 0 || line.cells[size_t(col - 1)].width < 2);
                if (cut || stray)
                    continue;
                TerminalCell &to = top.cells[size_t(col)];
                to = cell;
                if (cell.attrs & TerminalCell::cluster) {
                    to.ch = char32_t(top.clusters.size());
                    top.clusters.push_back(line.clusters[cell.ch]);
                }
            }
            ++delta.row;
        }
    owner_.damaged(0, rows_ - 1);
}

// `row` must lie from 0 to rows() - 1.
void TerminalGrid::readRow(int row, TerminalLine &out) const
{
    copyLine(shown()[size_t(row)], out, false);
}

// `from` and `to` must be different lines, since `to` is overwritten while `from` is still read.
void TerminalGrid::copyLine(const TerminalLine &from, TerminalLine &to, bool trim)
{
    size_t used = from.cells.size();
    if (trim)
        while (used > 0 && isBlank(from.cells[used - 1]))
            --used;
    to.cells.assign(from.cells.begin(), from.cells.begin() + ptrdiff_t(used));
    to.clusters.clear();
    for (size_t i = 0; i < used; ++i) {
        TerminalCell &cell = to.cells[i];
        cell.attrs &= uint8_t(~TerminalCell::guarded);
        // Looks at `from`, whose cells go on past the trimmed end. The last cell of a line has no
        // neighbour and gets width 1.
        cell.width = i + 1 < from.cells.size() && from.cells[i + 1].isContinuation() ? 2 : 1;
        // Clusters are numbered anew in cell order: cells that pointed at 5 and then 2 now point
        // at 0 and 1.
        if (cell.attrs & TerminalCell::cluster) {
            const char32_t index = char32_t(to.clusters.size());
            to.clusters.push_back(from.clusters[cell.ch]);
            cell.ch = index;
        }
    }
}
