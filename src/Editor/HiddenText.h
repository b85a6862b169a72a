#pragma once
// The text one view hides: ranges in order, apart and not empty, each hiding the whole lines
// that lie inside it (line feed included). Ranges given to the view are kept in blocks (many
// may be given, and they stay for as long as they are hidden): a block holds
// up to `blockSize` ranges as 32-bit distances from its base (16-bit where all of its ranges
// fit, as the folds of short functions do), and knows how many whole lines
// its ranges hide and how many the blocks before it do. An edit moves the later blocks' bases
// and recounts only the blocks whose lines it can change (the one it lands in, the one after,
// the last), so typing among millions of folds touches no range far from the caret; a line's
// place among the shown lines comes from the blocks' counts and one block's ranges. Copies
// share the blocks' ranges until they change them.
//
// Line counts follow the line index, which is patched after the view hears of an edit: an edit
// marks the blocks to recount, and `refresh` counts them before the next question about lines.
//
// The folds of a document ("Plegar todo" on a large file hides millions of spans) are not copied
// into ranges: it follows the document's list of folded regions (FoldSpans), the spans read from
// the list as asked, and the document keeps the list up to date with every edit; `edited` then
// only says that what is laid out may have changed.
//
// Invariants: no block is empty; the ranges of all blocks, in order, are sorted, do not overlap
// and are not empty; a block's base is its first range's start, and its ranges lie within
// [base, base + 2^32);
// a block not marked for counting has `lines`, the whole lines its ranges hide in the current
// text; once refreshed, `before` is the sum of `lines` over the blocks before it.
#include <QtGlobal>

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <utility>
#include <optional>
#include <vector>

#include "Editor/FoldSpans.h"
#include "Text/TextRange.h"

class LineIndex;
class TextStorage;

class HiddenText
{
public:
    static constexpr size_t blockSize = 64;

    bool empty() const { return spans_ ? spans_->empty() : blocks_.empty(); }
    void clear();
    // Follows `folds`, in `text` indexed by `lines` (all three the document's, outliving this):
    // what was counted for the list as it stands, here or by countFolds, is kept.
    void follow(const FoldList &folds, const LineIndex &lines, const TextStorage &text);
    // Counts what `folds` hide in a text of `length` units that `lines` indexes (on any thread,
    // from copies); follow() the list they land as before asking.
    void countFolds(const FoldList &folds, const LineIndex &lines, qint64 length);
    bool follows(const FoldList &folds) const { return spans_ && spans_->follows(folds); }
    bool followsFolds() const { return spans_.has_value(); }
    // Replaces every range with `ranges` (in order, apart, not empty); their lines are counted
    // by the next refresh.
    void assign(const TextRanges &ranges);
    // Adds a range after the last (apart from it) that hides `lines` whole lines; `finish()`
    // once the last is added.
    void append(TextRange range, qint64 lines);
    void finish();
    TextRanges toList() const;
    friend bool operator==(const HiddenText &a, const HiddenText &b) { return a.toList() == b.toList(); }

    // The range holding `offset`, if any.
    std::optional<TextRange> containing(qint64 offset) const;
    // Calls `visit(range)` for the ranges from the first that ends after `offset`, in order,
    // while it returns true.
    template <typename Visit> void visitFrom(qint64 offset, Visit &&visit) const
    {
        if (spans_) {
            spans_->visitFrom(offset, visit);
            return;
        }
        size_t b = blockAt(offset);
        if (b == npos)
            b = 0;
        for (; b < blocks_.size(); ++b) {
            const Block &block = blocks_[b];
            for (const Entry &e : block.entries) {
                const TextRange r(block.base + e.at, e.length);
                if (r.end() > offset && !visit(r))
                    return;
            }
        }
    }

    // One replacement of `removed` units at `location` by `inserted`: a range it touches (or
    // an insertion strictly inside) is shown again, the later ones move. Whether one went.
    bool edited(qint64 location, qint64 removed, qint64 inserted);

    // ---- Lines, in the text `lines` indexes, `length` units long.
    // Counts the lines of the blocks an edit or an assignment left uncounted.
    void refresh(const LineIndex &lines, qint64 length);
    bool counted() const { return spans_ ? spans_->counted() : uncounted_.empty() && !sumsStale_; }
    // Every hidden line (refreshed).
    qint64 hiddenLines() const
    {
        if (spans_)
            return spans_->hiddenLines();
        return blocks_.empty() ? 0 : blocks_.back().before + blocks_.back().lines;
    }
    // The hidden lines above `line` (refreshed).
    qint64 hiddenBefore(qint64 line, const LineIndex &lines, qint64 length) const;
    // The run of hidden lines holding `line`, first and last; none when the line shows.
    std::optional<std::pair<qint64, qint64>> run(qint64 line, const LineIndex &lines, qint64 length) const;
    // The line shown at visible index `index` (refreshed): a hidden run counts as its next line.
    qint64 lineAtVisibleIndex(qint64 index, const LineIndex &lines, qint64 length) const;

    // The whole lines a range hides, first and last (last < first when none).
    static std::pair<qint64, qint64> linesOf(TextRange range, const LineIndex &lines, qint64 length);

    // The memory held, in bytes.
    size_t bytes() const;

private:
    static constexpr size_t npos = size_t(-1);
    struct Entry {
        std::uint32_t at;     // from the block's base
        std::uint32_t length;
    };
    // A block's ranges, shared by copies of the text (another view given the same folds) until
    // one of them changes them: a copy of millions of ranges copies only the blocks' heads. A
    // block whose ranges all lie within 2^16 units of its base and are shorter than that (the
    // folds of short functions) keeps them in 16 bits each, half the room; it takes 32 bits
    // once one does not fit, or once its ranges are edited in place.
    class Entries
    {
    public:
        Entries() = default;
        Entries(const Entries &) = default;
        Entries &operator=(const Entries &) = default;
        Entries(Entries &&other) noexcept
            : chunk_(std::move(other.chunk_)), size_(std::exchange(other.size_, 0)), narrow_(other.narrow_)
        {
        }
        Entries &operator=(Entries &&other) noexcept
        {
            chunk_ = std::move(other.chunk_);
            size_ = std::exchange(other.size_, 0);
            narrow_ = other.narrow_;
            return *this;
        }

        // Gives ranges by value, whichever width holds them; random access, for searches.
        class Iterator
        {
        public:
            using iterator_category = std::random_access_iterator_tag;
            using value_type = Entry;
            using difference_type = std::ptrdiff_t;
            using reference = Entry;
            struct Arrow {
                Entry entry;
                const Entry *operator->() const { return &entry; }
            };
            using pointer = Arrow;

            Iterator() = default;
            Iterator(const Entries *entries, size_t index) : entries_(entries), index_(index) {}
            Entry operator*() const { return entries_->at(index_); }
            Arrow operator->() const { return {entries_->at(index_)}; }
            Entry operator[](difference_type n) const { return entries_->at(size_t(difference_type(index_) + n)); }
            Iterator &operator++() { return ++index_, *this; }
            Iterator operator++(int) { return {entries_, index_++}; }
            Iterator &operator--() { return --index_, *this; }
            Iterator operator--(int) { return {entries_, index_--}; }
            Iterator &operator+=(difference_type n) { return index_ = size_t(difference_type(index_) + n), *this; }
            Iterator &operator-=(difference_type n) { return *this += -n; }
            friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
            friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
            friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
            friend difference_type operator-(const Iterator &a, const Iterator &b)
            {
                return difference_type(a.index_) - difference_type(b.index_);
            }
            friend bool operator==(const Iterator &a, const Iterator &b) { return a.index_ == b.index_; }
            friend auto operator<=>(const Iterator &a, const Iterator &b) { return a.index_ <=> b.index_; }

        private:
            const Entries *entries_ = nullptr;
            size_t index_ = 0;
        };

        Iterator begin() const { return {this, 0}; }
        Iterator end() const { return {this, size_}; }
        size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        Entry front() const { return at(0); }
        Entry at(size_t i) const
        {
            if (narrow_) {
                const NarrowEntry &n = static_cast<const NarrowChunk *>(chunk_.get())->at(i);
                return {n.at, n.length};
            }
            return static_cast<const WideChunk *>(chunk_.get())->at(i);
        }
        // The bytes its ranges take.
        size_t bytes() const { return !chunk_ ? 0 : narrow_ ? sizeof(NarrowChunk) : sizeof(WideChunk); }
        // Adds a range (fewer than blockSize are held).
        void push_back(Entry e)
        {
            if (!chunk_) {
                narrow_ = true;
                chunk_ = std::make_shared<NarrowChunk>();
            } else if (chunk_.use_count() > 1) {
                own(narrow_);
            }
            if (narrow_ && (e.at > UINT16_MAX || e.length > UINT16_MAX))
                own(false);
            if (narrow_)
                (*static_cast<NarrowChunk *>(chunk_.get()))[size_++] = {std::uint16_t(e.at), std::uint16_t(e.length)};
            else
                (*static_cast<WideChunk *>(chunk_.get()))[size_++] = e;
        }
        // This block's own ranges, in 32 bits each, to change. Main thread only once copies exist.
        std::span<Entry> edit()
        {
            if (!chunk_)
                return {};
            if (narrow_ || chunk_.use_count() > 1)
                own(false);
            return {static_cast<WideChunk *>(chunk_.get())->data(), size_};
        }

    private:
        struct NarrowEntry {
            std::uint16_t at;
            std::uint16_t length;
        };
        using WideChunk = std::array<Entry, blockSize>;
        using NarrowChunk = std::array<NarrowEntry, blockSize>;
        // A chunk of this block's own, of the width asked, holding its ranges.
        void own(bool narrow)
        {
            std::shared_ptr<void> chunk;
            if (narrow) {
                auto copy = std::make_shared<NarrowChunk>();
                for (size_t i = 0; i < size_; ++i)
                    (*copy)[i] = static_cast<const NarrowChunk *>(chunk_.get())->at(i);
                chunk = std::move(copy);
            } else {
                auto copy = std::make_shared<WideChunk>();
                for (size_t i = 0; i < size_; ++i)
                    (*copy)[i] = at(i);
                chunk = std::move(copy);
            }
            chunk_ = std::move(chunk);
            narrow_ = narrow;
        }
        // One allocation a block, as many as a list of its own would take.
        std::shared_ptr<void> chunk_;
        std::uint32_t size_ = 0;
        bool narrow_ = false;
    };
    struct Block {
        qint64 base = 0;
        qint64 lines = 0;
        qint64 before = 0;
        Entries entries;
    };

    // The last block whose base is at or before `offset` (npos when none).
    size_t blockAt(qint64 offset) const;
    void appendTo(std::vector<Block> &blocks, TextRange range);
    void mark(size_t block);

    std::vector<Block> blocks_;
    size_t size_ = 0;
    std::vector<size_t> uncounted_; // blocks to count, any order, maybe repeated
    bool sumsStale_ = false;
    std::optional<FoldSpans> spans_; // when it follows a list of folds (no block then)
};
