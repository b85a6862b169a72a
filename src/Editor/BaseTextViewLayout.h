#pragma once
// Pieces the files of BaseTextView share: the cached layout of one line and small helpers.
#include <QTextLayout>

#include <vector>

#include "Editor/BaseTextView.h"

namespace BaseTextViewDetail {

// Lines longer than this are laid out only up to here: QTextLayout over megabytes of one line
// would freeze the view.
constexpr qint64 layoutLimit = 50000;
// How far word moves look around the caret on one line.
constexpr qint64 wordWindow = 2000;

// Clamped, sorted, with overlapping ranges (and carets at one place) merged; never empty.
TextRanges normalized(TextRanges ranges, qint64 length);
// Where offset `p` lands after `removed` units at `location` became `inserted` units.
qint64 mapOffset(qint64 p, qint64 location, qint64 removed, qint64 inserted);

} // namespace BaseTextViewDetail

struct BaseTextView::LineLayout {
    struct Segment {
        qint64 docStart; // relative to the line start
        int displayStart;
        int length;
    };
    qint64 start = 0;
    qint64 length = 0; // without the line feed
    bool hasLineFeed = false;
    std::vector<Segment> segments; // empty: the line shows every character as it is
    int displayLength = 0;
    QTextLayout layout;
    qreal height = 0;
    qreal width = 0;
    bool preedit = false;
};
