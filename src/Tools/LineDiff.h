#pragma once
// The rows of a side-by-side comparison of two texts, and the part of a changed line that
// differs. Rows come from the exact Myers script (Tools/MyersDiff), so the lines chosen as
// changed, removed or added follow from it alone. Pure; any thread.
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Tools/MyersDiff.h"

// One line of one side: its 1-based number and its text, a view into the compared text.
struct DiffLine {
    int number = 0;
    QStringView text;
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

// Rows together with the two texts their lines point into: the views stay valid as long as
// this value (or a copy of it) lives.
struct Rows {
    QString leftText;
    QString rightText;
    std::vector<DiffRow> rows;
    // The script was too costly: the lines between the common start and end form one block.
    bool coarse = false;
};

// Work allowed before the rows become coarse: up to about a second of search on the
// comparison queue, enough for two 200,000-line texts a tenth of whose lines differ.
inline constexpr std::uint64_t defaultBudget = 15 * MyersDiff::defaultBudget;

// Splits both texts at line feeds and compares them line by line (untrimmed lines of the
// texts in the rows; with `ignoreWhitespace` the comparison drops leading and trailing spaces
// and tabs).
Rows rows(const QString &left, const QString &right, bool ignoreWhitespace, std::uint64_t budget = defaultBudget);

// A half-open range.
struct Range {
    qsizetype start = 0;
    qsizetype end = 0;
    bool isEmpty() const { return start >= end; }
    friend bool operator==(const Range &, const Range &) = default;
};

// The differing middle of two lines, in user-perceived characters (canonically equivalent
// characters are equal): (left range, right range).
std::pair<Range, Range> changedSpan(QStringView left, QStringView right);

// A range of user-perceived characters of `line` as UTF-16 units, for drawing.
Range utf16Range(QStringView line, Range characters);

}
