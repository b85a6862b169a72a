#include "Syntax/LineIndex.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>

#include "Platform/ReleaseElsewhere.h"
#include "Text/LineFeeds.h"
#include "Text/ScanInParts.h"
#include "Text/TextSnapshot.h"

namespace {

// Blocks are filled to `blockSize` entries; an edit lets one grow up to twice that before it is
// cut, and a block below a quarter of it joins a neighbour.
constexpr qint64 blockSize = 4096;
constexpr qint64 maxBlock = 2 * blockSize;
constexpr qint64 minBlock = blockSize / 4;

constexpr qint64 widestEntry = std::numeric_limits<std::uint16_t>::max();
qint64 entryLimit = widestEntry;

qint64 partUnits = shortestScanPart;

// Past one change in this many units, a replacement of many ranges rebuilds the index.
constexpr qint64 unitsPerChange = 256;

// Blocks replaced whole are freed on the release thread from this many on (about a million lines).
constexpr size_t releasedElsewhereBlocks = 256;

}

qint64 LineIndex::shortestPart()
{
    return partUnits;
}

void LineIndex::setShortestPart(qint64 units)
{
    partUnits = std::max<qint64>(1, units);
}

qint64 LineIndex::entryRange()
{
    return entryLimit;
}

void LineIndex::setEntryRange(qint64 units)
{
    entryLimit = std::clamp<qint64>(units, 1, widestEntry);
}

bool LineIndex::fitsOneBlock(qint64 span, size_t count)
{
    return span <= entryLimit && qint64(count) <= maxBlock;
}

LineIndex::LineIndex()
{
    rebuild(QStringView());
    wholeTextPasses_ = 0;
}

LineIndex::~LineIndex() { letGo(std::move(blocks_)); }

// Appends starts to a list of blocks as full as the entry range lets them be. Entries gather in
// a buffer of one block's size and each block takes exactly the ones it holds: how many fit
// depends on the lengths of the lines.
class LineIndex::Filler
{
public:
    explicit Filler(std::vector<Block> &blocks) : blocks_(blocks), buffer_(size_t(blockSize)) {}
    void push(qint64 value)
    {
        if (used_ == buffer_.size() || value - shift_ > entryLimit || blocks_.empty())
            open(value);
        buffer_[used_++] = Entry(value - shift_);
    }
    void finish()
    {
        if (used_ > 0)
            blocks_.back().starts.assign(buffer_.begin(), buffer_.begin() + std::ptrdiff_t(used_));
        used_ = 0;
    }

private:
    void open(qint64 value)
    {
        finish();
        Block &b = blocks_.emplace_back();
        b.first = b.shift = shift_ = value;
    }

    std::vector<Block> &blocks_;
    std::vector<Entry> buffer_;
    size_t used_ = 0;
    qint64 shift_ = 0;
};

template <class Chunks> void LineIndex::rebuildFrom(qint64 length, const Chunks &chunks)
{
    ++wholeTextPasses_;
    letGo(std::exchange(blocks_, {})); // the old entries go before the new ones come
    auto found = std::vector<std::vector<Block>>(size_t(scanParts(length, partUnits)));
    scanInParts(length, partUnits, [&](qint64 k, TextRange part) {
        Filler filler(found[size_t(k)]);
        if (k == 0)
            filler.push(0);
        chunks(part, [&filler](QStringView chunk, qint64 base) {
            findLineFeeds(chunk, base, [&filler](qint64 p) { filler.push(p + 1); });
        });
        filler.finish();
    });

    // End to end; a short last block of a part takes in the next part's first when both fit.
    blocks_ = std::move(found.front());
    for (size_t k = 1; k < found.size(); ++k) {
        for (Block &b : found[k]) {
            Block &last = blocks_.back();
            if (qint64(last.starts.size() + b.starts.size()) <= blockSize && b.starts.back() + b.shift - last.shift <= entryLimit) {
                const qint64 rebase = b.shift - last.shift;
                for (const Entry s : b.starts)
                    last.starts.push_back(Entry(s + rebase));
            } else {
                blocks_.push_back(std::move(b));
            }
        }
    }
    size_ = 0;
    for (const Block &b : blocks_)
        size_ += qint64(b.starts.size());
    renumberFrom(0);
}

void LineIndex::rebuild(QStringView text)
{
    rebuildFrom(text.size(), [text](TextRange range, const auto &visit) { visit(text.mid(range.location, range.length), range.location); });
}

void LineIndex::rebuild(const TextSnapshot &text)
{
    // The pieces are scanned in place (no copy of the text, whatever its size), but for a text
    // mapped back from a file, read a slice at a time through its descriptor.
    rebuildFrom(text.length(), [&text](TextRange range, const auto &visit) {
        qint64 base = range.location;
        text.forEachChunkRead(range, [&](QStringView chunk) {
            visit(chunk, base);
            base += chunk.size();
            return true;
        });
    });
}

void LineIndex::letGo(std::vector<Block> blocks)
{
    // Thousands of blocks take the main thread a while to free (and more on a busy machine):
    // those of a long text go on the release thread.
    if (blocks.size() >= releasedElsewhereBlocks)
        ReleaseElsewhere::release(std::make_shared<std::vector<Block>>(std::move(blocks)));
}

void LineIndex::take(LineIndex &built)
{
    letGo(std::exchange(blocks_, std::exchange(built.blocks_, {})));
    size_ = std::exchange(built.size_, 0);
    built.rebuild(QStringView());
    built.wholeTextPasses_ = 0;
}

qint64 LineIndex::bytesHeld() const
{
    qint64 bytes = qint64(blocks_.capacity() * sizeof(Block));
    for (const Block &b : blocks_)
        bytes += qint64(b.starts.capacity() * sizeof(Entry));
    return bytes;
}

LineIndex::Place LineIndex::placeOfLine(qint64 line) const
{
    // The last block whose first line is at most `line`.
    const auto it = std::upper_bound(blocks_.begin(), blocks_.end(), line,
                                     [](qint64 l, const Block &b) { return l < b.line; });
    const size_t b = size_t(std::max<std::ptrdiff_t>(0, it - blocks_.begin() - 1));
    return {b, line - blocks_[b].line};
}

qint64 LineIndex::start(qint64 line) const
{
    const Place p = placeOfLine(line);
    const Block &b = blocks_[p.block];
    return b.starts[size_t(p.index)] + b.shift;
}

QList<qint64> LineIndex::starts() const
{
    QList<qint64> out;
    out.reserve(size_);
    for (const Block &b : blocks_)
        for (const Entry s : b.starts)
            out.append(s + b.shift);
    return out;
}

qint64 LineIndex::countAtMost(qint64 value) const
{
    const auto it = std::upper_bound(blocks_.begin(), blocks_.end(), value,
                                     [](qint64 v, const Block &b) { return v < b.first; });
    if (it == blocks_.begin())
        return 0;
    const Block &b = *(it - 1);
    const auto in = std::upper_bound(b.starts.begin(), b.starts.end(), value - b.shift);
    return b.line + (in - b.starts.begin());
}

qint64 LineIndex::line(qint64 offset) const
{
    return std::max<qint64>(0, countAtMost(offset) - 1);
}

qint64 LineIndex::Walker::line(qint64 offset)
{
    const std::vector<Block> &blocks = index_.blocks_;
    const auto holds = [&](size_t b) { return blocks[b].first <= offset && (b + 1 == blocks.size() || offset < blocks[b + 1].first); };
    if (block_ >= blocks.size() || !holds(block_)) {
        if (block_ + 1 < blocks.size() && holds(block_ + 1)) {
            ++block_;
        } else {
            const auto it = std::upper_bound(blocks.begin(), blocks.end(), offset, [](qint64 v, const Block &b) { return v < b.first; });
            if (it == blocks.begin())
                return 0;
            block_ = size_t(it - blocks.begin() - 1);
        }
    }
    const Block &b = blocks[block_];
    const qint64 at = offset - b.shift;
    // Offsets in order land a few entries on: step there, and search only past them.
    auto from = b.starts.begin();
    if (hintBlock_ == block_ && hint_ < b.starts.size() && qint64(b.starts[hint_]) <= at) {
        from = b.starts.begin() + qsizetype(hint_) + 1;
        for (int steps = 0; steps < 8 && from != b.starts.end() && qint64(*from) <= at; ++steps)
            ++from;
    }
    const auto in = from != b.starts.end() && qint64(*from) <= at ? std::upper_bound(from, b.starts.end(), at) : from;
    hintBlock_ = block_;
    hint_ = in == b.starts.begin() ? 0 : size_t(in - b.starts.begin()) - 1;
    return std::max<qint64>(0, b.line + (in - b.starts.begin()) - 1);
}

qint64 LineIndex::Walker::startElsewhere(qint64 line)
{
    const std::vector<Block> &blocks = index_.blocks_;
    const auto holds = [&](size_t b) { return blocks[b].line <= line && line < blocks[b].line + qint64(blocks[b].starts.size()); };
    if (block_ >= blocks.size() || !holds(block_)) {
        if (block_ + 1 < blocks.size() && holds(block_ + 1))
            ++block_;
        else
            block_ = index_.placeOfLine(line).block;
    }
    const Block &b = blocks[block_];
    return b.starts[size_t(line - b.line)] + b.shift;
}

TextRange LineIndex::range(qint64 line, qint64 length) const
{
    if (line < 0)
        return TextRange(start(0), 0);
    const qint64 s = start(std::min(line, size_ - 1));
    const qint64 e = line + 1 < size_ ? start(line + 1) - 1 : length;
    return TextRange(s, std::max<qint64>(0, e - s));
}

void LineIndex::renumberFrom(size_t block)
{
    qint64 line = block == 0 ? 0 : blocks_[block - 1].line + qint64(blocks_[block - 1].starts.size());
    for (size_t b = block; b < blocks_.size(); ++b) {
        blocks_[b].line = line;
        line += qint64(blocks_[b].starts.size());
    }
}

void LineIndex::mergeWithNext(size_t block)
{
    Block &a = blocks_[block];
    Block &b = blocks_[block + 1];
    const qint64 rebase = b.shift - a.shift;
    a.starts.reserve(a.starts.size() + b.starts.size());
    for (const Entry s : b.starts)
        a.starts.push_back(Entry(s + rebase));
    blocks_.erase(blocks_.begin() + std::ptrdiff_t(block) + 1);
}

void LineIndex::splitIfLarge(size_t block)
{
    const qint64 n = qint64(blocks_[block].starts.size());
    if (n <= maxBlock)
        return;
    // Pieces of equal size between blockSize and maxBlock, cut in one pass.
    const qint64 pieces = n / blockSize;
    std::vector<Block> tail(size_t(pieces - 1));
    Block &b = blocks_[block];
    qint64 from = n / pieces;
    for (qint64 k = 1; k < pieces; ++k) {
        const qint64 to = n * (k + 1) / pieces;
        Block &t = tail[size_t(k - 1)];
        t.shift = b.shift;
        t.starts.assign(b.starts.begin() + from, b.starts.begin() + to);
        t.first = t.starts.front() + t.shift;
        from = to;
    }
    b.starts.resize(size_t(n / pieces));
    b.starts.shrink_to_fit();
    blocks_.insert(blocks_.begin() + std::ptrdiff_t(block) + 1, std::make_move_iterator(tail.begin()),
                   std::make_move_iterator(tail.end()));
}

// Mends blocks `block` and `block + 1` after a splice: no empty block, none too small while it
// has a neighbour, none too large.
void LineIndex::rebalance(size_t block)
{
    for (size_t k = std::min(block + 1, blocks_.size() - 1) + 1; k-- > block;)
        if (blocks_[k].starts.empty() && blocks_.size() > 1)
            blocks_.erase(blocks_.begin() + std::ptrdiff_t(k));
    block = std::min(block, blocks_.size() - 1);
    for (size_t b = block; b < blocks_.size() && b <= block + 1; ++b)
        blocks_[b].first = blocks_[b].starts.front() + blocks_[b].shift;
    const auto small = [this](size_t b) { return qint64(blocks_[b].starts.size()) < minBlock; };
    // Blocks join only with room left in the entry range: a block filled to it would be cut
    // again by the next line typed into it.
    const auto joins = [this](size_t b) {
        return blocks_[b + 1].starts.back() + blocks_[b + 1].shift - blocks_[b].shift <= entryLimit / 2;
    };
    if (block + 1 < blocks_.size() && (small(block) || small(block + 1)) && joins(block))
        mergeWithNext(block);
    if (block > 0 && small(block) && joins(block - 1)) {
        --block;
        mergeWithNext(block);
    }
    splitIfLarge(block); // the blocks keep their first starts: a merge or a cut changes none
    renumberFrom(block);
}

size_t LineIndex::replaceBlocks(size_t from, size_t to, const std::vector<qint64> &values)
{
    const auto at = blocks_.begin() + std::ptrdiff_t(from);
    if (!values.empty() && fitsOneBlock(values.back() - values.front(), values.size())) {
        // Most edits: the block keeps its storage.
        Block &b = *at;
        b.first = b.shift = values.front();
        b.starts.resize(values.size());
        for (size_t k = 0; k < values.size(); ++k)
            b.starts[k] = Entry(values[k] - b.shift);
        blocks_.erase(at + 1, blocks_.begin() + std::ptrdiff_t(to) + 1);
        return 1;
    }
    // Pieces that leave half the entry range for the lines typed into them later.
    std::vector<Block> pieces;
    for (const qint64 v : values) {
        if (pieces.empty() || v - pieces.back().shift > entryLimit / 2 || qint64(pieces.back().starts.size()) >= blockSize) {
            Block &p = pieces.emplace_back();
            p.first = p.shift = v;
        }
        pieces.back().starts.push_back(Entry(v - pieces.back().shift));
    }
    const size_t n = pieces.size();
    const size_t kept = std::min(n, to - from + 1);
    std::move(pieces.begin(), pieces.begin() + std::ptrdiff_t(kept), at);
    if (kept < to - from + 1)
        blocks_.erase(at + std::ptrdiff_t(kept), blocks_.begin() + std::ptrdiff_t(to) + 1);
    else
        blocks_.insert(at + std::ptrdiff_t(kept), std::make_move_iterator(pieces.begin() + std::ptrdiff_t(kept)),
                       std::make_move_iterator(pieces.end()));
    return n;
}

void LineIndex::apply(qint64 location, qint64 end, qint64 delta, const std::vector<qint64> &added)
{
    // Starts up to the edit stay, those inside the old text go, the ones after it move: the
    // blocks the edit touches are written again from their starts, the later ones move through
    // their own fields.
    const qint64 oldEnd = end - delta;
    const qint64 lo = countAtMost(location);
    const qint64 hi = std::max(lo, countAtMost(oldEnd));
    if (lo == hi && added.empty() && delta == 0)
        return;
    const Place a = placeOfLine(lo);
    const Place z = placeOfLine(hi);
    const Block &head = blocks_[a.block];
    const Block &tail = blocks_[z.block];
    std::vector<qint64> values;
    values.reserve(size_t(a.index) + added.size() + tail.starts.size() - size_t(z.index));
    for (qint64 k = 0; k < a.index; ++k)
        values.push_back(head.starts[size_t(k)] + head.shift);
    values.insert(values.end(), added.begin(), added.end());
    for (size_t k = size_t(z.index); k < tail.starts.size(); ++k)
        values.push_back(tail.starts[k] + tail.shift + delta);
    for (size_t b = z.block + 1; b < blocks_.size(); ++b) {
        blocks_[b].shift += delta;
        blocks_[b].first += delta;
    }
    size_ += qint64(added.size()) - (hi - lo);
    // The first start never goes, so some block always stays.
    replaceBlocks(a.block, z.block, values);
    rebalance(std::min(a.block, blocks_.size() - 1));
}

void LineIndex::update(TextRange edited, qint64 delta, QStringView text)
{
    const TextRange r = edited.clamped(text.size());
    if (r.location == 0 && r.length == text.size()) {
        rebuild(text);
        return;
    }
    std::vector<qint64> added;
    findLineFeeds(text.mid(r.location, r.length), r.location, [&added](qint64 p) { added.push_back(p + 1); });
    apply(r.location, r.end(), delta, added);
}

namespace {

// The starts that the line feeds of `range` of `text` begin.
std::vector<qint64> startsIn(const TextSnapshot &text, TextRange range)
{
    std::vector<qint64> added;
    qint64 base = range.location;
    text.forEachChunk(range, [&](QStringView chunk) {
        findLineFeeds(chunk, base, [&added](qint64 p) { added.push_back(p + 1); });
        base += chunk.size();
        return true;
    });
    return added;
}

}

void LineIndex::update(TextRange edited, qint64 delta, const TextSnapshot &text)
{
    const TextRange r = edited.clamped(text.length());
    if (r.location == 0 && r.length == text.length()) {
        rebuild(text);
        return;
    }
    apply(r.location, r.end(), delta, startsIn(text, r));
}

namespace {

// Whether a line feed is in any of `ranges` (ascending) of `text`.
bool anyLineFeed(const TextSnapshot &text, const std::vector<TextRange> &ranges)
{
    bool found = false;
    text.forEachChunk(ranges, [&found](size_t, QStringView chunk) {
        // Most chunks are a word or two: a plain loop beats setting up the wide search.
        found = chunk.size() > 64 ? chunk.contains(u'\n') : std::find(chunk.begin(), chunk.end(), QLatin1Char('\n')) != chunk.end();
        return !found;
    });
    return found;
}

}

bool LineIndex::rebuildsFor(size_t count, qint64 length)
{
    // A change every few hundred units or closer (undoing the trimming of a long text's blanks
    // puts back one on every line with some): the new text read in parts at once is quicker
    // than the units of every change looked at one after another.
    return scanParts(length, partUnits) > 1 && qint64(count) * unitsPerChange > length;
}

void LineIndex::update(const PackedChanges &changes, const TextSnapshot &before, const TextSnapshot &after)
{
    if (rebuildsFor(changes.size(), after.length()))
        rebuild(after);
    else
        update(changes.unpacked(), before, after);
}

void LineIndex::update(const std::vector<TextChange> &changes, const TextSnapshot &before, const TextSnapshot &after)
{
    if (rebuildsFor(changes.size(), after.length())) {
        rebuild(after);
        return;
    }
    std::vector<TextRange> removed, edited; // the old texts in `before`, the new ones in `after`
    removed.reserve(changes.size());
    edited.reserve(changes.size());
    qint64 delta = 0;
    for (const TextChange &c : changes) {
        removed.emplace_back(c.location, c.removed);
        edited.emplace_back(c.location + delta, c.inserted);
        delta += c.inserted - c.removed;
    }
    if (!anyLineFeed(before, removed) && !anyLineFeed(after, edited)) {
        shiftAll(changes);
    } else {
        // As if made from the first to the last, each where the earlier ones have moved it: the
        // final text holds that step's units up to the end of the change.
        for (size_t i = 0; i < changes.size(); ++i)
            apply(edited[i].location, edited[i].end(), changes[i].inserted - changes[i].removed, startsIn(after, edited[i]));
    }
}

void LineIndex::shiftAll(const std::vector<TextChange> &changes)
{
    // A start after a change's location moves by its change in length. Starts and changes are
    // both ascending, so one merge walk moves them: a block that no change falls inside moves
    // through its shift alone; the entries of the others are rewritten in the same walk (no
    // search per change, whose branches a million changes would mispredict).
    // A block whose entries would leave the entry range is written again from its starts.
    const size_t n = changes.size();
    size_t c = 0;
    qint64 moved = 0; // the change in length of the changes consumed so far
    bool cut = false;
    std::vector<qint64> values;
    for (size_t b = 0; b < blocks_.size() && (c < n || moved != 0); ++b) {
        Block &block = blocks_[b];
        for (; c < n && changes[c].location < block.first; ++c)
            moved += changes[c].inserted - changes[c].removed;
        const qint64 atStart = moved;
        const qint64 next = b + 1 < blocks_.size() ? blocks_[b + 1].first : std::numeric_limits<qint64>::max();
        if (c < n && changes[c].location < next) {
            values.clear();
            bool inRange = true;
            for (const Entry entryValue : block.starts) {
                const qint64 start = entryValue + block.shift;
                for (; c < n && changes[c].location < start; ++c)
                    moved += changes[c].inserted - changes[c].removed;
                const qint64 relative = entryValue + (moved - atStart);
                inRange = inRange && relative >= 0 && relative <= entryLimit;
                values.push_back(relative);
            }
            if (!inRange) {
                for (qint64 &v : values)
                    v += block.shift + atStart;
                b += replaceBlocks(b, b, values) - 1;
                cut = true;
                continue;
            }
            for (size_t k = 0; k < values.size(); ++k)
                block.starts[k] = Entry(values[k]);
        }
        block.shift += atStart;
        block.first += atStart;
    }
    if (cut)
        renumberFrom(0);
}
