#pragma once
// The rows of a side-by-side comparison of two texts, and the part of a changed line that
// differs. Rows come from the exact Myers script (Tools/MyersDiff), so the lines chosen as
// changed, removed or added follow from it alone. Pure; any thread.
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Tools/DiffText.h"
#include "Tools/LineText.h"
#include "Tools/MyersDiff.h"

// One line of one side: its 1-based number and its text, read where it lies in the compared text.
struct DiffLine {
    int number = 0;
    LineText text;
    friend bool operator==(const DiffLine &a, const DiffLine &b) { return a.number == b.number && a.text == b.text; }
};

struct DiffRow {
    enum class Kind { same, changed, added, removed };
    int id = 0;
    std::optional<DiffLine> left;
    std::optional<DiffLine> right;
    Kind kind = Kind::same;
    friend bool operator==(const DiffRow &, const DiffRow &) = default;
};

namespace LineDiff {

// A run of rows as the walk gives them: lines both sides keep, or one block of changes (its
// changed rows first, then the surplus removals or insertions). Rows and line numbers follow
// from these fields, so a comparison of millions of lines holds a record per block, not per row.
struct Run {
    std::int32_t row = 0;        // the id of its first row
    std::int32_t left = 0;       // the index of its first left line
    std::int32_t right = 0;      // the index of its first right line
    std::int32_t leftCount = 0;  // left lines in it; in a run of same lines, as many as right ones
    std::int32_t rightCount = 0; // right lines in it
    bool same = false;
    std::int32_t rowCount() const { return same ? leftCount : std::max(leftCount, rightCount); }
    friend bool operator==(const Run &, const Run &) = default;
};

// The rows of a comparison with the two texts their lines point into: the views stay valid as
// long as this value (or a copy of it) lives. Rows are made on demand from the runs.
struct Rows {
    DiffText left;
    DiffText right;
    // In row order; every row belongs to exactly one.
    std::vector<Run> runs;
    // The script was too costly: the lines between the common start and end form one block.
    bool coarse = false;

    int size() const { return runs.empty() ? 0 : runs.back().row + runs.back().rowCount(); }
    bool empty() const { return runs.empty(); }
    // Row `id`, 0 <= id < size().
    DiffRow row(int id) const;
};

// Work allowed before the rows become coarse: up to about a second of search on the
// comparison queue, enough for two 200,000-line texts a tenth of whose lines differ.
inline constexpr std::uint64_t defaultBudget = 15 * MyersDiff::defaultBudget;

// Splits both texts at line feeds and compares them line by line (untrimmed lines of the
// texts in the rows; with `ignoreWhitespace` the comparison drops leading and trailing spaces
// and tabs). Texts in pieces are read where they lie.
Rows rows(const TextSnapshot &left, const TextSnapshot &right, bool ignoreWhitespace, std::uint64_t budget = defaultBudget);
// The same over texts already split, which the rows share.
Rows rows(const DiffText &left, const DiffText &right, bool ignoreWhitespace, std::uint64_t budget = defaultBudget);
inline Rows rows(const QString &left, const QString &right, bool ignoreWhitespace, std::uint64_t budget = defaultBudget)
{
    return rows(TextSnapshot(left), TextSnapshot(right), ignoreWhitespace, budget);
}

// A half-open range.
struct Range {
    qsizetype start = 0;
    qsizetype end = 0;
    bool isEmpty() const { return start >= end; }
    friend bool operator==(const Range &, const Range &) = default;
};

// The differing middle of two lines, in user-perceived characters (canonically equivalent
// characters are equal): (left range, right range). Keeps nothing per character.
std::pair<Range, Range> changedSpan(QStringView left, QStringView right);

// A range of user-perceived characters of `line` as UTF-16 units, for drawing. Walks the line
// up to the range's end, keeping nothing per character.
Range utf16Range(QStringView line, Range characters);

// The same span as changedSpan, as UTF-16 units of each line, found without counting
// characters: identical stretches are passed over a block of units at a time and only the
// characters around a difference are looked at, so a long line costs one pass over its common
// ends and nothing per character. Past `equivalentSteps` characters that differ only in form
// (canonically equivalent, not identical), the rest counts as changed: the span may then be
// wider than changedSpan's, never narrower. Lines are read where their pieces lie, copying only a
// character at a time.
inline constexpr qsizetype defaultEquivalentSteps = qsizetype(1) << 16;
std::pair<Range, Range> changedUnits(const LineText &left, const LineText &right,
                                     qsizetype equivalentSteps = defaultEquivalentSteps);

// Lines longer than this (in UTF-16 units) are long: the comparison window finds their changed
// units once, off the main thread, and shows only the part of them on screen.
inline constexpr qsizetype longLine = qsizetype(1) << 14;

// changedUnits of two lines as the comparison window shows them, each tab as four spaces, in
// units of those shown lines. A short line is compared as shown; a long one where it lies: as it
// is when neither has a tab, otherwise by its own units mapped onto the shown ones (a tab
// against four spaces then counts as a change, so the span may be wider, never narrower).
std::pair<Range, Range> changedDisplayUnits(const LineText &left, const LineText &right);
// A line as the window shows it: each tab as four spaces.
QString displayed(QStringView line);
// Units [from, to) of a line as the window shows it (clamped to it), copying only those.
QString displayedMid(const LineText &line, qsizetype from, qsizetype to);

}
