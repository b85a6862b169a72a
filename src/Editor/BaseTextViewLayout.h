#pragma once
// Pieces the files of BaseTextView share: the cached layout of one line and small helpers.
#include <QTextLayout>

#include <algorithm>
#include <vector>

#include "Editor/BaseTextView.h"

namespace BaseTextViewDetail {

// Lines longer than this are laid out in slices: QTextLayout over megabytes of one line would
// freeze the view.
constexpr qint64 longLine = 10000;
// Wrapped, a slice is a run of rows whose last row ends at the slice's end, so slices are long.
// Unwrapped, the window of slices around the scroll position is laid out and drawn whole, so
// slices are short: a page draws a few hundred characters more than it shows, not thousands.
inline qint64 sliceUnits(bool wraps) { return wraps ? 4096 : 512; }
// A slice ends after the last space or tab this close to its nominal end, so wrapped rows
// break between words.
constexpr qint64 sliceBreakLookBack = 256;
// Scrolling past the end stops when the end of the text is this far below the top.
constexpr qreal pastEndMargin = 60;
// How much text around the caret input methods see.
constexpr qint64 surroundingWindow = 1000;
// How far word moves look around the caret on one line.
constexpr qint64 wordWindow = 2000;

// Clamped, sorted, with overlapping ranges (and carets at one place) merged; never empty.
TextRanges normalized(TextRanges ranges, qint64 length);
// Where offset `p` lands after `removed` units at `location` became `inserted` units.
qint64 mapOffset(qint64 p, qint64 location, qint64 removed, qint64 inserted);

} // namespace BaseTextViewDetail

// The layout of a piece of a line: the whole line, or some of the slices of a long one.
struct BaseTextView::LineLayout {
    struct Segment {
        qint64 docStart; // relative to the piece's start
        int displayStart;
        int length;
    };
    qint64 line = 0;
    qint64 lineStart = 0;
    qint64 lineLength = 0; // without the line feed
    qint64 slice = 0;      // first slice laid out (0 for a whole line)
    qint64 start = 0;      // the characters laid out: [start, start + length)
    qint64 length = 0;
    qreal x = 0;            // content x of the piece's first character
    bool hasLineFeed = false; // the piece ends its line and a line feed follows

    qint64 end() const { return start + length; }
    bool endsLine() const { return end() == lineStart + lineLength; }
    // Whether the piece shows `offset` (the end only when it is the line's end).
    bool shows(qint64 offset) const { return offset >= start && (offset < end() || (offset == end() && endsLine())); }
    int rows() const { return std::max(1, layout.lineCount()); }
    std::vector<Segment> segments; // empty: the line shows every character as it is
    int displayLength = 0;
    QTextLayout layout;
    qreal height = 0;
    qreal width = 0;
    bool preedit = false;
};
