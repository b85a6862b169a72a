#pragma once
// One compared text, its lines read where they lie: a text in pieces (an edited document's
// snapshot) is never laid flat. A line inside one piece is a view into that piece; only the lines
// that run across pieces are copied, once, when the lines are found. Line starts take 32 bits a
// line unless the text is longer than that reaches.
//
// Immutable once made; any thread. Views it gives stay valid as long as it (or a copy) lives.
#include <QString>
#include <QStringView>

#include <cstdint>
#include <utility>
#include <vector>

#include "Text/TextSnapshot.h"

class DiffText
{
public:
    DiffText() = default;
    // Splits the text at line feeds: k line feeds make k + 1 lines.
    explicit DiffText(TextSnapshot text);

    const TextSnapshot &text() const { return text_; }
    qsizetype lineCount() const { return qsizetype(narrow_.empty() ? wide_.size() : narrow_.size()); }
    // Line `index` (0 <= index < lineCount()), without its line feed.
    QStringView line(qsizetype index) const;

private:
    qint64 start(qsizetype index) const { return narrow_.empty() ? wide_[size_t(index)] : qint64(narrow_[size_t(index)]); }

    struct Chunk {
        qint64 start;
        QStringView units;
    };
    TextSnapshot text_;
    std::vector<std::uint32_t> narrow_;
    std::vector<qint64> wide_;
    std::vector<Chunk> chunks_;                          // the pieces, in order
    std::vector<std::pair<qsizetype, QString>> joined_; // lines across pieces, by index
};
