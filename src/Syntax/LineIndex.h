#pragma once
// The UTF-16 offsets at which each line of a text starts (lines end after each "\n"; a
// carriage return is not a line break). Answers which line holds an offset and the range of a
// line, and is patched after every edit.
//
// The starts live in blocks of up to a few thousand entries, each with a shift that applies to
// all of its entries, and each knowing its first line and its first start. Entries are 16 bits,
// the distance from the block's shift (2 bytes a line: the index of a long text is a few percent
// of the text's own units): a block whose lines would span more starts a new block, and the
// blocks an edit would push out of that range are written again from their starts, cut where
// their lines span half the range, so that typing into them goes on for a while before they are
// cut again. An edit rewrites the blocks it touches and moves the later blocks through their own
// fields only, so its cost is bounded by the block size plus the number of blocks (about 3,000
// for 6 million lines of 30 units) wherever it happens, and lookups are a search over the blocks
// and one inside a block; the answers are those of the plain sorted list.
//
// A rebuild of a long text cuts it into parts whose line feeds are found on threads of their
// own, each filling blocks of its own that are then put end to end; a part's last block may
// be short.
//
// Shared by a document and its highlighter by reference; main thread only. One that nobody
// shares yet may be built on any thread.
#include <QList>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Text/PackedChanges.h"
#include "Text/TextRange.h"

class TextSnapshot;

class LineIndex
{
public:
    LineIndex(); // one empty line: starts [0]
    ~LineIndex();
    LineIndex(const LineIndex &) = delete;
    LineIndex &operator=(const LineIndex &) = delete;

    void rebuild(QStringView text);
    void rebuild(const TextSnapshot &text);
    // Takes the starts of `built`, an index of the text this one indexes now (made on a worker
    // that computed that text, say), and leaves `built` a new index. The starts replaced, by this
    // or a rebuild, are freed on the release thread when there are many of them.
    void take(LineIndex &built);

    // Patches the starts after one edit: `edited` is the range of the new text that the edit
    // produced, `delta` the new length minus the old one, `text` the text after the edit. An
    // edit that produced the whole text is a rebuild: one pass, nothing collected first.
    void update(TextRange edited, qint64 delta, QStringView text);
    void update(TextRange edited, qint64 delta, const TextSnapshot &text);
    // Patches the starts after several replacements made at once: `changes` ascending, each
    // where it happened in `before`, the text before all of them; `after` the text after them.
    // Changes that neither remove nor bring a line feed only move starts, in one sweep over the
    // blocks.
    void update(const std::vector<TextChange> &changes, const TextSnapshot &before, const TextSnapshot &after);
    // The same for changes kept packed: unpacked only when they are not read again as a rebuild.
    void update(const PackedChanges &changes, const TextSnapshot &before, const TextSnapshot &after);

    // The 0-based line holding `offset`; past the end the last line, below 0 line 0.
    qint64 line(qint64 offset) const;
    // The range of `line` without its line feed; `length` (the text's length) ends the last
    // line. Past the last line: the last line; below 0: an empty range at 0.
    TextRange range(qint64 line, qint64 length) const;

    qint64 count() const { return size_; }
    // The start of line `line` (0 <= line < count()).
    qint64 start(qint64 line) const;
    QList<qint64> starts() const;

    // Answers line() and start() as the index does, faster for many questions in order
    // (offsets or lines that grow, as in a walk over sorted ranges): each search starts in the
    // block of the previous answer. Valid while the index is not changed.
    class Walker
    {
    public:
        explicit Walker(const LineIndex &index) : index_(index) {}
        qint64 line(qint64 offset);
        // Inline for the lines of the block it is in: callers step through millions of lines.
        qint64 start(qint64 line);

    private:
        qint64 startElsewhere(qint64 line);
        const LineIndex &index_;
        size_t block_ = 0;
        // The entry of line()'s last answer in block `hintBlock_`: offsets a little further on
        // are found by stepping from it instead of searching the block.
        size_t hint_ = 0;
        size_t hintBlock_ = size_t(-1);
    };
    // How many times this index has read the whole text (tests and statistics); starts taken
    // from another index are not counted.
    qint64 wholeTextPasses() const { return wholeTextPasses_; }
    // The memory the index holds, in bytes (statistics).
    qint64 bytesHeld() const;
    // The largest distance an entry holds from its block's shift: 2^16 - 1 unless a test lowered
    // it so that what happens past it shows on small texts.
    static qint64 entryRange();
    static void setEntryRange(qint64 units);
    // The fewest units a part of a rebuild holds: a text shorter than two parts is scanned on
    // one thread (tests lower it to cut small texts).
    static qint64 shortestPart();
    static void setShortestPart(qint64 units);

private:
    // start = stored value + shift, for every entry of the block; every entry lies within
    // [0, entryRange()].
    using Entry = std::uint16_t;
    struct Block {
        qint64 line = 0;  // the index of its first entry
        qint64 first = 0; // its first start
        qint64 shift = 0;
        std::vector<Entry> starts;
    };
    struct Place {
        size_t block;
        qint64 index;
    };

    class Filler;
    // Frees `blocks`, the replaced starts: on the release thread when they are many.
    static void letGo(std::vector<Block> blocks);
    // `chunks(range, visit)` calls visit(chunk, offset of the chunk) over `range` in order.
    template <class Chunks> void rebuildFrom(qint64 length, const Chunks &chunks);
    // Whether starts that span `span` units, `count` of them, go in one block.
    static bool fitsOneBlock(qint64 span, size_t count);
    // Puts blocks [from, to] as blocks holding `values` (ascending starts): one when they fit,
    // else pieces spanning at most half the entry range; returns how many.
    size_t replaceBlocks(size_t from, size_t to, const std::vector<qint64> &values);
    qint64 countAtMost(qint64 value) const; // number of starts <= value
    Place placeOfLine(qint64 line) const;   // line == count(): just past the last entry
    void rebalance(size_t block);
    void mergeWithNext(size_t block);
    void splitIfLarge(size_t block);
    void renumberFrom(size_t block);
    void apply(qint64 location, qint64 end, qint64 delta, const std::vector<qint64> &added);
    void shiftAll(const std::vector<TextChange> &changes);
    // Whether `count` changes in a text of `length` units are dense enough that reading the
    // new text in parts is quicker than looking at each.
    static bool rebuildsFor(size_t count, qint64 length);

    std::vector<Block> blocks_; // never empty, and no block is empty
    qint64 size_ = 0;
    qint64 wholeTextPasses_ = 0;
};

inline qint64 LineIndex::Walker::start(qint64 line)
{
    if (block_ < index_.blocks_.size()) {
        const Block &b = index_.blocks_[block_];
        const qint64 at = line - b.line;
        if (at >= 0 && at < qint64(b.starts.size()))
            return b.starts[size_t(at)] + b.shift;
    }
    return startElsewhere(line);
}
