#pragma once
// One compared text, its lines read where they lie: a text in pieces (an edited document's
// snapshot) is never laid flat. A line inside one piece is a view into that piece; only the lines
// that run across pieces are copied, once, when the lines are found. Line starts take 32 bits a
// line unless the text is longer than that reaches.
//
// A text can also be held against another one it is compared with (a saved copy against the
// editor's text): each of its lines the other has is a reference to that line, and only the
// other lines are kept, so two versions of one large text take little more room than one. When
// most of its lines are its own, the text is kept as it is.
//
// Immutable once made; any thread. Copies share the lines. Views it gives stay valid as long as
// it (or a copy) lives.
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Text/TextSnapshot.h"

class DiffText
{
public:
    DiffText() = default;
    // Splits the text at line feeds: k line feeds make k + 1 lines.
    explicit DiffText(TextSnapshot text);
    // The same lines, those that `reference` has too held as its lines.
    DiffText(const TextSnapshot &text, const DiffText &reference);

    qsizetype lineCount() const;
    // Line `index` (0 <= index < lineCount()), without its line feed.
    QStringView line(qsizetype index) const;
    // Whether lines are held against another text (tests watch it).
    bool isMatched() const { return data_ && data_->reference; }

private:
    struct Chunk {
        qint64 start;
        QStringView units;
    };
    struct Data {
        // A text of its own.
        TextSnapshot text;
        std::vector<std::uint32_t> narrow;
        std::vector<qint64> wide;
        std::vector<Chunk> chunks;                          // the pieces, in order
        std::vector<std::pair<qsizetype, QString>> joined; // lines across pieces, by index
        // Held against another text: per line, the other's line, or (top bit set) a line of
        // `own`, which holds the lines the other lacks.
        std::shared_ptr<const Data> reference;
        std::vector<std::uint32_t> lines;
        std::shared_ptr<const Data> own;

        qsizetype count() const;
        qint64 start(qsizetype index) const { return narrow.empty() ? wide[size_t(index)] : qint64(narrow[size_t(index)]); }
        QStringView line(qsizetype index) const;
    };
    static constexpr std::uint32_t ownBit = std::uint32_t(1) << 31;
    static std::shared_ptr<const Data> split(TextSnapshot text);

    std::shared_ptr<const Data> data_;
};
