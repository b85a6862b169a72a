#pragma once
// The cells a terminal shows, kept for libvterm's state machine in place of libvterm's own
// screen: the main and the alternate screen as rows of our compact cells, the pen that writes
// them, and the scrolling, erasing and resizing the child asks for.
// Why not libvterm's screen: it scrolls by moving every cell below the scrolled rows and hands a
// line to a scrollback only after reading each of its cells through a call; a `cat` of a large
// file is mostly scrolling. Here a scroll of the whole width moves rows (a few pointers each) and
// a line leaving the top is copied once, in our cells.
// Invariants: every row of both screens holds exactly columns() cells; a cell marked `cluster`
// indexes its own row's clusters; a wide character's right half is a `continuation` cell; the
// width of a cell in a line read is 2 exactly when a continuation follows it, as libvterm reports
// it; a cell read never carries `guarded`.
// Not thread-safe: called from libvterm while its owner feeds it, on the owner's thread.
#include "Platform/TerminalLine.h"

#include <vterm.h>

#include <vector>

class TerminalGrid
{
public:
    // What the screen tells the terminal around it.
    class Owner
    {
    public:
        // A row about to leave the top of the main screen, as it stands (copyLine reads it).
        virtual void scrolledOff(const TerminalLine &row) = 0;
        // The newest line the owner keeps, taken back onto a growing screen; false when none.
        virtual bool takeBack(TerminalLine &line) = 0;
        virtual void damaged(int firstRow, int lastRow) = 0;
        virtual void cursorMoved(VTermPos position, VTermPos old, bool visible) = 0;
        virtual void propertyChanged(VTermProp property, const VTermValue &value) = 0;
        virtual void rang() = 0;

    protected:
        ~Owner() = default;
    };

    // Sets itself as `state`'s callbacks; the state must be reset after.
    TerminalGrid(VTermState *state, int rows, int columns, Owner &owner);
    TerminalGrid(const TerminalGrid &) = delete;
    TerminalGrid &operator=(const TerminalGrid &) = delete;

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool alternate() const { return active_ != 0; }

    // Row `row` of the screen shown, `columns()` cells.
    void readRow(int row, TerminalLine &out) const;

    // A line as it is read: widths from the continuations, `guarded` dropped; with `trim`, the
    // trailing blanks too, and only the clusters its cells use kept (renumbered).
    static void copyLine(const TerminalLine &from, TerminalLine &to, bool trim);

private:
    struct Callbacks;
    using Rows = std::vector<TerminalLine>;

    Rows &shown() { return screens_[active_]; }
    const Rows &shown() const { return screens_[active_]; }
    void blank(TerminalLine &line) const;
    void dropUnusedClusters(TerminalLine &line) const;
    void putGlyph(const VTermGlyphInfo &info, VTermPos position);
    void erase(VTermRect rect, bool selective);
    void scroll(VTermRect rect, int downward, int rightward);
    void moveCells(VTermRect destination, VTermRect source);
    void setPen(VTermAttr attribute, const VTermValue &value);
    bool setProperty(VTermProp property, const VTermValue &value);
    void resize(int rows, int columns, VTermPos &delta);
    void takeBackRow();

    VTermState *state_;
    Owner &owner_;
    int rows_;
    int columns_;
    // The main screen and the alternate one; `active_` indexes the one shown.
    Rows screens_[2];
    int active_ = 0;
    // An empty cell in the colours and attributes set: what an erase leaves and a glyph takes
    // (never `cluster` or `guarded`). Widths are not kept on the rows: a line read has them from
    // its continuations.
    TerminalCell pen_;
};
