#pragma once
// One compared text, its lines read where they lie: a text in pieces (an edited document's
// snapshot) is never laid flat, nor is any of its lines. A line inside one piece is a view into
// that piece, one that runs across pieces a LineText over them. Line starts are kept in blocks of
// 64 lines, a block's first start and then a byte a line (its length), or 32 bits a line in a
// block that has a line of 255 units or more: a comparison kept open holds little more than a
// byte a line of the editor's text (64-bit starts a line past what 32 bits reach).
//
// A text can also be held against another one it is compared with (a saved copy against the
// editor's text): each of its lines the other has is a reference to that line, and only the
// other lines are kept, so two versions of one large text take little more room than one. Lines
// that follow each other on both sides are kept as one stretch (two versions of a text after a
// few edits are a few stretches), or a reference a line where stretches would take more. Lines
// are looked for near where the last one was found; a table of the other's lines is made only
// when that fails (for a large text, once the lines kept as copies would cost an eighth of the
// table). When most of its lines are its own, the text is kept as it is.
//
// Immutable once made; any thread. Copies share the lines. Views it gives stay valid as long as
// it (or a copy) lives.
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Text/TextSnapshot.h"
#include "Tools/LineText.h"

class DiffText
{
public:
    DiffText() = default;
    // Splits the text at line feeds: k line feeds make k + 1 lines.
    explicit DiffText(TextSnapshot text);
    // The same lines, those that `reference` has too held as its lines.
    DiffText(const TextSnapshot &text, const DiffText &reference);

    class Matcher;

    qsizetype lineCount() const;
    // Line `index` (0 <= index < lineCount()), without its line feed.
    LineText line(qsizetype index) const;
    // Whether a unit of its lines may lie beyond ASCII: false when none does. A text held against
    // another answers for the texts its lines lie in, so it may say so of lines it does not hold.
    bool mayHoldBeyondAscii() const { return data_ && data_->beyondAscii(); }
    // Whether lines are held against another text (tests watch it).
    bool isMatched() const { return data_ && data_->reference; }

private:
    // Lines from `line` on stand for those from `at` on (the same encoding as a line's).
    struct Stretch {
        std::uint32_t line;
        std::uint32_t at;
    };
    // The starts of a text's lines within 32 bits, in blocks of 64 lines (see the top).
    class Starts
    {
    public:
        static constexpr qsizetype blockLines = 64;
        void push(std::uint32_t start);
        void shrink();
        qsizetype size() const { return count_; }
        bool empty() const { return count_ == 0; }
        std::uint32_t operator[](qsizetype index) const;

    private:
        struct Block {
            std::uint32_t first;
            std::uint32_t at; // its lines' lengths in `lengths_` from here, or their offsets in `offsets_`
            bool lengths;
        };
        void close();
        std::vector<Block> blocks_;
        std::vector<std::uint8_t> lengths_;
        std::vector<std::uint32_t> offsets_;
        // The block being filled: its starts.
        std::vector<std::uint32_t> open_;
        qsizetype count_ = 0;
    };
    struct Data {
        // A text of its own.
        TextSnapshot text;
        Starts narrow;
        std::vector<qint64> wide;
        // The pieces, in order, and where each starts.
        TextSnapshot::Widened widened; // pieces of one-byte units, widened for `pieces`
        std::vector<QStringView> pieces;
        std::vector<qint64> pieceStarts;
        // Held against another text: per line, the other's line, or (top bit set) a line of
        // `own`, which holds the lines the other lacks; or the same in stretches, each from its
        // first line on to the next stretch's.
        std::shared_ptr<const Data> reference;
        std::vector<std::uint32_t> lines;
        std::vector<Stretch> stretches;
        qsizetype held = 0; // lines, in stretches
        std::shared_ptr<const Data> own;

        qsizetype count() const;
        qint64 start(qsizetype index) const { return narrow.empty() ? wide[size_t(index)] : qint64(narrow[index]); }
        LineText line(qsizetype index) const;
        bool beyondAscii() const;
    };
    static constexpr std::uint32_t ownBit = std::uint32_t(1) << 31;
    static std::shared_ptr<const Data> split(TextSnapshot text);

    std::shared_ptr<const Data> data_;
};

// A text held against another one made from its units as they come (a saved copy decoded a
// slice at a time), so that the text is never whole: each line is looked up as it ends, and
// only the lines the other lacks are copied. A text none of whose lines the other has keeps
// those copies as its own text. Fewer than 2^31 lines (a file within the document limit).
class DiffText::Matcher
{
public:
    // `expectedLines` sizes the list of lines ahead; none: about as many as the other has.
    // `likely` is a string the text may well be (the one the other's text was loaded from):
    // while the units match it they are only compared, and a text that turns out to be it
    // shares it rather than copy its lines.
    explicit Matcher(const DiffText &reference, std::optional<qsizetype> expectedLines = std::nullopt,
                     QString likely = QString());
    ~Matcher();

    // The next units of the text; a line may run on into the next call.
    void add(QStringView units);
    // Forgets every unit added: the text starts again.
    void restart();
    // The text of the units added; the matcher is spent. When most of its lines are its own
    // and `whole` is that same text, `whole` is kept as it is.
    DiffText finish(const TextSnapshot *whole = nullptr);

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t line = 0; // line number + 1; 0: empty
    };
    // `held`, when given, is a string holding just the line, which the text may take as its own.
    void line(QStringView line, QString *held = nullptr);
    // Each line of a whole text, in order.
    void lines(QStringView text);
    // The units came as far as `matched` of the likely string, then parted from it.
    void leaveLikely(qint64 matched);
    // The lines so far forgotten.
    void clear();
    DiffText finishLines(const TextSnapshot *whole);
    // Line `count_` stands for `at` (the encoding of Data::lines).
    void push(std::uint32_t at);
    Slot &find(const LineText &line, std::uint32_t hash);
    void fill();

    DiffText reference_;
    qsizetype theirs_ = 0;
    size_t expected_ = 0;
    // Their distinct lines by hash, open addressing; made at the first line not found in step.
    std::vector<Slot> slots_;
    size_t mask_ = 0;
    qsizetype next_ = 0; // their line after the last one found
    qsizetype replaced_ = -1; // their line after those the lines since then would have replaced
    // The lines so far: in stretches, until those come to more than an eighth of the lines.
    std::vector<Stretch> stretches_;
    std::vector<std::uint32_t> lines_;
    qsizetype count_ = 0;
    QString own_;
    std::uint32_t ownLines_ = 0;
    qint64 ownUnits_ = 0;
    qint64 units_ = 0;
    QString carry_; // the line that runs on
    QString likely_;
    bool likelyMatching_ = false; // every unit so far is the likely string's
    qint64 wholeUnits_ = -1;      // reading the likely string, of these units
    bool keepWhole_ = false;      // its own lines are most of it: they are not copied
};
