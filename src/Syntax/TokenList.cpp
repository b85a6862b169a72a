/*
 * Keeps a sorted token list as packed blocks, each decoded as a whole when its tokens are needed.
 * A block holds its absolute start and end, while its bytes hold only gaps and lengths, so a block
 * can be moved by changing two numbers and found by binary search without decoding. Edits decode
 * and encode again the blocks at their edges and shift or move the others as they are. `count_`
 * must stay the sum of the block counts through every edit.
 */
#include "Syntax/TokenList.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
// First byte of a token: the kind in the low five bits and a form in the top three. Forms 0 to
// 5: no gap, the length is the form plus one. Form 6: one more byte, the gap in its low four
// bits and the length minus one in its high four. Form 7: the gap and the length follow as
// variable-length numbers.
constexpr int formShift = 5;
// Five bits hold 0 to 31, enough for the 24 kinds.
constexpr std::uint8_t kindMask = 0x1F;
constexpr int shortForms = 6;
constexpr int pairForm = 6;
constexpr int longForm = 7;

// Writes seven bits at a time, lowest first, with the high bit set on each byte but the last: 300
// becomes 0xAC 0x02.
void putNumber(std::uint8_t *&out, std::uint64_t v)
{
    while (v >= 0x80) {
        *out++ = std::uint8_t(v | 0x80);
        v >>= 7;
    }
    *out++ = std::uint8_t(v);
}

// Reads back what putNumber() wrote and leaves `in` past it. Nothing bounds the read but the last
// byte's clear high bit.
std::uint64_t takeNumber(const std::uint8_t *&in)
{
    std::uint64_t v = 0;
    int shift = 0;
    while (*in & 0x80) {
        v |= std::uint64_t(*in++ & 0x7F) << shift;
        shift += 7;
    }
    return v | (std::uint64_t(*in++) << shift);
}
}

TokenList::TokenList(const std::vector<Token> &tokens)
{
    append(tokens);
}

// Needs 1 to `blockTokens` tokens: the first is read unconditionally and `scratch` has room for no
// more. A keyword (kind 1) of length 4 right after its predecessor takes one byte, 1 | 3 << 5 =
// 0x61. With gap 1 and length 8 it takes two, 0xC1 and 0x71.
TokenList::Block TokenList::encode(const Token *tokens, int count)
{
    // One byte of kind and at most ten for each number (five while the tokens keep their order).
    std::uint8_t scratch[blockTokens * 21];
    std::uint8_t *out = scratch;
    // Starting here makes the first gap 0, so no absolute offset gets into the bytes.
    qint64 previousEnd = tokens[0].start;
    for (int k = 0; k < count; ++k) {
        const Token &t = tokens[k];
        const qint64 gap = t.start - previousEnd;
        const qint64 length = std::max(t.length, 0);
        const std::uint8_t kind = std::uint8_t(TokenKinds::raw(t.kind));
        if (gap == 0 && length >= 1 && length <= shortForms) {
            *out++ = std::uint8_t(kind | ((length - 1) << formShift));
        } else if (gap >= 0 && gap <= 15 && length >= 1 && length <= 16) {
            *out++ = std::uint8_t(kind | (pairForm << formShift));
            *out++ = std::uint8_t(gap | ((length - 1) << 4));
        } else {
            *out++ = std::uint8_t(kind | (longForm << formShift));
            // A negative gap, from tokens out of order, wraps to a large unsigned value of ten
            // bytes, and decode() casts it back.
            putNumber(out, std::uint64_t(gap));
            putNumber(out, std::uint64_t(length));
        }
        previousEnd = t.end();
    }
    Block block;
    block.start = tokens[0].start;
    block.end = std::int32_t(tokens[count - 1].end());
    block.size = std::uint16_t(out - scratch);
    block.count = std::uint16_t(count);
    block.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(block.size);
    std::memcpy(block.bytes.get(), scratch, block.size);
    return block;
}

// Mirrors encode() form by form, adding gaps and lengths up from the block's start. `out` needs
// room for `count` tokens.
int TokenList::decode(const Block &block, Token *out)
{
    const std::uint8_t *in = block.bytes.get();
    qint64 previousEnd = block.start;
    for (int k = 0; k < int(block.count); ++k) {
        const std::uint8_t head = *in++;
        const int form = head >> formShift;
        qint64 gap = 0;
        qint64 length = form + 1;
        if (form == pairForm) {
            gap = *in & 0x0F;
            length = (*in++ >> 4) + 1;
        } else if (form == longForm) {
            gap = qint64(takeNumber(in));
            length = qint64(takeNumber(in));
        }
        const qint64 start = previousEnd + gap;
        out[k] = Token{std::int32_t(start), std::int32_t(length), TokenKind(head & kindMask)};
        previousEnd = start + length;
    }
    return int(block.count);
}

std::vector<Token> TokenList::toVector() const
{
    std::vector<Token> all(count_);
    size_t at = 0;
    for (const Block &b : blocks_)
        at += size_t(decode(b, all.data() + at));
    return all;
}

size_t TokenList::memoryBytes() const
{
    size_t bytes = blocks_.capacity() * sizeof(Block);
    for (const Block &b : blocks_)
        bytes += b.size;
    return bytes;
}

void TokenList::append(const Token &token)
{
    append(std::vector<Token>{token});
}

// Packs the tokens into full blocks and drops plain ones. The order is not checked, yet the binary
// searches rely on it, so the tokens must follow those already held.
void TokenList::append(const std::vector<Token> &tokens)
{
    std::array<Token, blockTokens> block;
    int filled = 0;
    bool reopened = false;
    for (const Token &t : tokens) {
        if (t.kind == TokenKind::plain)
            continue;
        // A last block with room is filled first.
        if (!reopened) {
            // Done at the first coloured token, so that input of plain tokens alone leaves the
            // list untouched.
            reopened = true;
            if (!blocks_.empty() && blocks_.back().count < blockTokens) {
                filled = decode(blocks_.back(), block.data());
                // These tokens are counted again when their block is encoded.
                count_ -= size_t(filled);
                blocks_.pop_back();
            }
        }
        block[size_t(filled++)] = t;
        if (filled == blockTokens) {
            blocks_.push_back(encode(block.data(), filled));
            count_ += size_t(filled);
            filled = 0;
        }
    }
    if (filled > 0) {
        blocks_.push_back(encode(block.data(), filled));
        count_ += size_t(filled);
    }
}

// Takes over the blocks without decoding them, so a partly filled block may end up in the middle
// of the list.
void TokenList::append(TokenList &&tail)
{
    if (tail.empty())
        return;
    if (blocks_.empty()) {
        *this = std::move(tail);
        return;
    }
    // With room to spare: a later splice that adds a block would otherwise move them all.
    const size_t needed = blocks_.size() + tail.blocks_.size();
    // The margin is a sixteenth: 1600 blocks needed reserve 1700.
    if (blocks_.capacity() < needed)
        blocks_.reserve(needed + needed / 16);
    for (Block &b : tail.blocks_)
        blocks_.push_back(std::move(b));
    count_ += tail.count_;
    tail = TokenList();
}

// Index of the first block ending after `offset`, or the number of blocks if none does. Ends are
// exclusive: with blocks ending at 10 and 20, offset 10 gives index 1.
size_t TokenList::blockAfter(qint64 offset) const
{
    return size_t(std::partition_point(blocks_.begin(), blocks_.end(), [offset](const Block &b) { return b.end <= offset; })
                  - blocks_.begin());
}

// Replaces the tokens that start in [from, to) and moves later ones by `delta`; `tokens` must
// already be in new offsets. With from 10, to 20 and delta 5, a token at 8 stays whole even if it
// reaches past 10, one at 12 goes, and one at 20 moves to 25.
void TokenList::splice(qint64 from, qint64 to, const std::vector<Token> &tokens, qint64 delta)
{
    const size_t first = blockAfter(from);
    const size_t last = size_t(std::partition_point(blocks_.begin() + std::ptrdiff_t(first), blocks_.end(),
                                                    [to](const Block &b) { return b.start < to; })
                               - blocks_.begin());
    const auto coloured = [](const Token &t) { return t.kind != TokenKind::plain; };
    std::vector<Token> merged;
    merged.reserve((last - first) * blockTokens + tokens.size());
    std::array<Token, blockTokens> decoded;
    size_t removed = 0;
    bool placed = false;
    for (size_t b = first; b < last; ++b) {
        const int n = decode(blocks_[b], decoded.data());
        removed += size_t(n);
        for (int k = 0; k < n; ++k) {
            Token t = decoded[size_t(k)];
            if (t.start < from) {
                merged.push_back(t);
                continue;
            }
            // The new tokens go in ahead of the first old one starting at or after `from`, which
            // keeps the result sorted.
            if (!placed) {
                std::copy_if(tokens.begin(), tokens.end(), std::back_inserter(merged), coloured);
                placed = true;
            }
            if (t.start >= to) {
                t.start = std::int32_t(t.start + delta);
                merged.push_back(t);
            }
        }
    }
    // No decoded token started at or after `from`, so the new ones come last.
    if (!placed)
        std::copy_if(tokens.begin(), tokens.end(), std::back_inserter(merged), coloured);
    std::vector<Block> rebuilt;
    for (size_t k = 0; k < merged.size(); k += blockTokens)
        rebuilt.push_back(encode(merged.data() + k, int(std::min<size_t>(blockTokens, merged.size() - k))));
    // Blocks past the range move without decoding. This comes before the erase, while `last` still
    // fits the old layout.
    for (size_t b = last; b < blocks_.size(); ++b) {
        blocks_[b].start = std::int32_t(blocks_[b].start + delta);
        blocks_[b].end = std::int32_t(blocks_[b].end + delta);
    }
    blocks_.erase(blocks_.begin() + std::ptrdiff_t(first), blocks_.begin() + std::ptrdiff_t(last));
    blocks_.insert(blocks_.begin() + std::ptrdiff_t(first), std::make_move_iterator(rebuilt.begin()),
                   std::make_move_iterator(rebuilt.end()));
    count_ = count_ - removed + merged.size();
}

// Drops the tokens starting at or after `from`. Unlike splice(), it cuts a token that crosses the
// border: [8, 14) truncated at 10 becomes [8, 10).
void TokenList::truncate(qint64 from)
{
    const size_t first = blockAfter(from);
    if (first == blocks_.size())
        return;
    std::array<Token, blockTokens> decoded;
    const int n = decode(blocks_[first], decoded.data());
    int kept = 0;
    while (kept < n && decoded[size_t(kept)].start < from)
        ++kept;
    // A token reaching past `from` ends there.
    if (kept > 0 && decoded[size_t(kept - 1)].end() > from)
        decoded[size_t(kept - 1)].length = std::int32_t(from - decoded[size_t(kept - 1)].start);
    for (size_t b = first; b < blocks_.size(); ++b)
        count_ -= blocks_[b].count;
    blocks_.resize(first);
    if (kept > 0) {
        blocks_.push_back(encode(decoded.data(), kept));
        count_ += size_t(kept);
    }
}

// Returns the tokens starting at or after `from` and keeps the earlier ones. Of a token crossing
// `from`, the part beyond it ends up in neither list.
TokenList TokenList::splitOff(qint64 from)
{
    TokenList rest;
    const size_t first = blockAfter(from);
    if (first == blocks_.size())
        return rest;
    std::array<Token, blockTokens> decoded;
    const int n = decode(blocks_[first], decoded.data());
    int kept = 0;
    while (kept < n && decoded[size_t(kept)].start < from)
        ++kept;
    if (kept < n) {
        rest.blocks_.push_back(encode(decoded.data() + kept, n - kept));
        rest.count_ += size_t(n - kept);
    }
    // Block `first` is left in place because truncate() decodes it; of the blocks moved out here
    // it reads just the end and count.
    for (size_t b = first + 1; b < blocks_.size(); ++b) {
        rest.count_ += blocks_[b].count;
        rest.blocks_.push_back(std::move(blocks_[b]));
    }
    truncate(from);
    return rest;
}

// Splits at `to` before cutting at `from`, since truncate() would drop the tail as well. `middle`
// must be in new offsets; the tail alone moves by `delta`.
void TokenList::replace(qint64 from, qint64 to, TokenList &&middle, qint64 delta)
{
    TokenList rest = splitOff(to);
    truncate(from);
    append(std::move(middle));
    for (Block &b : rest.blocks_) {
        b.start = std::int32_t(b.start + delta);
        b.end = std::int32_t(b.end + delta);
    }
    append(std::move(rest));
}

// The first token ending after `offset` either covers it or starts later, in which case `offset`
// lies in a gap.
std::optional<Token> TokenList::covering(qint64 offset) const
{
    const Cursor c = firstEndingAfter(offset);
    if (c && c->start <= offset)
        return *c;
    return std::nullopt;
}

// Leaves `index_` to the caller, who knows from which side the block is entered.
void TokenList::Cursor::load(size_t block)
{
    block_ = block;
    count_ = decode(list_->blocks_[block], tokens_.data());
}

TokenList::Cursor &TokenList::Cursor::operator++()
{
    if (index_ + 1 < count_) {
        ++index_;
    } else if (list_ && block_ + 1 < list_->blocks_.size()) {
        load(block_ + 1);
        index_ = 0;
    } else {
        // One past the last token, where operator--() can step back onto it.
        index_ = count_;
    }
    return *this;
}

TokenList::Cursor &TokenList::Cursor::operator--()
{
    if (index_ > 0 && index_ <= count_) {
        --index_;
    } else if (list_ && index_ == 0 && block_ > 0) {
        load(block_ - 1);
        index_ = count_ - 1;
    } else {
        // One before the first token, where operator++() can step onto it again.
        index_ = -1;
    }
    return *this;
}

TokenList::Cursor TokenList::firstEndingAfter(qint64 offset) const
{
    Cursor c;
    c.list_ = this;
    const size_t b = blockAfter(offset);
    if (b >= blocks_.size())
        return c;
    c.load(b);
    c.index_ = 0;
    // Stops within the block, whose end is that of its last token and lies after `offset`.
    while (c.index_ < c.count_ && c.tokens_[size_t(c.index_)].end() <= offset)
        ++c.index_;
    return c;
}

TokenList::Cursor TokenList::lastStartingAtOrBefore(qint64 offset) const
{
    Cursor c;
    c.list_ = this;
    const size_t b = size_t(std::partition_point(blocks_.begin(), blocks_.end(),
                                                 [offset](const Block &x) { return x.start <= offset; })
                            - blocks_.begin());
    // Even the first block starts after `offset`, so no token qualifies.
    if (b == 0)
        return c;
    c.load(b - 1);
    c.index_ = c.count_ - 1;
    // Stops at index 0 at the latest, because a block's start is that of its first token.
    while (c.index_ >= 0 && c.tokens_[size_t(c.index_)].start > offset)
        --c.index_;
    return c;
}
