#pragma once
// The lines of a text as line comparisons see them: views split at every line feed (a text
// with k line feeds has k + 1 lines), and keys in which canonically equivalent lines are equal.
#include <QString>
#include <QStringView>

#include <deque>
#include <utility>
#include <vector>

#include "Tools/DiffText.h"

struct DiffLines {
    std::vector<QStringView> views; // into the text, which must outlive this
    std::vector<QStringView> keys;  // after keys(): what the comparison compares
    std::deque<QString> composed;   // composed forms the keys point into

    explicit DiffLines(QStringView text);

    // Fills `keys`: each line, without leading and trailing spaces (Unicode Zs) and tabs when
    // `trimWhitespace`, and in its composed form when it holds anything beyond ASCII.
    void makeKeys(bool trimWhitespace = false);
    // The same, turning `views` into the keys in place (views is left empty): for callers that
    // keep where the lines are some other way, so views and keys never take room together.
    void takeKeys(bool trimWhitespace = false);

private:
    void keyInPlace(bool trimWhitespace);
};

// The keys of a DiffText's lines, as DiffLines makes them, one at a time: a line (trimmed when
// asked) is its own key, read where it lies, unless it has a composed form, and only those forms
// are kept, so the keys of millions of lines take no room of their own. Keeps a reference to the
// text.
class LineKeys
{
public:
    LineKeys(const DiffText &text, bool trimWhitespace);
    qsizetype count() const { return text_.lineCount(); }
    LineText key(qsizetype index) const;

private:
    const DiffText &text_;
    bool trim_;
    std::vector<std::pair<qsizetype, QString>> composed_; // by index
};
