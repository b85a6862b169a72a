#include "Syntax/TokenList.h"

#include <algorithm>
#include <cstring>

namespace {
// First byte of a token: the kind in the low five bits, 0x20 when a gap follows, and in the top
// two bits the length minus one when it is 1 to 3, else 3 and the length follows.
constexpr std::uint8_t gapFollows = 0x20;
constexpr int lengthShift = 6;
constexpr int longLength = 3;

void putNumber(std::uint8_t *&out, std::uint64_t v)
{
    while (v >= 0x80) {
        *out++ = std::uint8_t(v | 0x80);
        v >>= 7;
    }
    *out++ = std::uint8_t(v);
}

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

TokenList::Block TokenList::encode(const Token *tokens, int count)
{
    // One byte of kind and at most ten for each number.
    std::uint8_t scratch[blockTokens * 21];
    std::uint8_t *out = scratch;
    qint64 previousEnd = tokens[0].start;
    for (int k = 0; k < count; ++k) {
        const Token &t = tokens[k];
        const qint64 gap = t.start - previousEnd;
        const int lengthCode = t.length >= 1 && t.length <= 3 ? t.length - 1 : longLength;
        *out++ = std::uint8_t(TokenKinds::raw(t.kind) | (gap != 0 ? gapFollows : 0) | (lengthCode << lengthShift));
        if (gap != 0)
            putNumber(out, std::uint64_t(gap));
        if (lengthCode == longLength)
            putNumber(out, std::uint64_t(std::max(t.length, 0)));
        previousEnd = t.end();
    }
    Block block;
    block.start = tokens[0].start;
    block.end = tokens[count - 1].end();
    block.size = std::uint32_t(out - scratch);
    block.count = std::uint32_t(count);
    block.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(block.size);
    std::memcpy(block.bytes.get(), scratch, block.size);
    return block;
}

int TokenList::decode(const Block &block, Token *out)
{
    const std::uint8_t *in = block.bytes.get();
    qint64 previousEnd = block.start;
    for (std::uint32_t k = 0; k < block.count; ++k) {
        const std::uint8_t head = *in++;
        const qint64 gap = (head & gapFollows) ? qint64(takeNumber(in)) : 0;
        const int lengthCode = head >> lengthShift;
        const qint64 length = lengthCode == longLength ? qint64(takeNumber(in)) : lengthCode + 1;
        const qint64 start = previousEnd + gap;
        out[k] = Token{std::int32_t(start), std::int32_t(length), TokenKind(head & 0x1F)};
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

void TokenList::append(const std::vector<Token> &tokens)
{
    if (tokens.empty())
        return;
    // A last block with room is filled first.
    std::array<Token, blockTokens> last;
    int lastCount = 0;
    if (!blocks_.empty() && blocks_.back().count < std::uint32_t(blockTokens)) {
        lastCount = decode(blocks_.back(), last.data());
        blocks_.pop_back();
    }
    size_t k = 0;
    while (lastCount > 0 && lastCount < blockTokens && k < tokens.size())
        last[size_t(lastCount++)] = tokens[k++];
    if (lastCount > 0)
        blocks_.push_back(encode(last.data(), lastCount));
    for (; k < tokens.size(); k += blockTokens) {
        const int n = int(std::min<size_t>(blockTokens, tokens.size() - k));
        blocks_.push_back(encode(tokens.data() + k, n));
    }
    count_ += tokens.size();
}

void TokenList::append(TokenList &&tail)
{
    if (tail.empty())
        return;
    if (blocks_.empty()) {
        *this = std::move(tail);
        return;
    }
    blocks_.reserve(blocks_.size() + tail.blocks_.size());
    for (Block &b : tail.blocks_)
        blocks_.push_back(std::move(b));
    count_ += tail.count_;
    tail = TokenList();
}

size_t TokenList::blockAfter(qint64 offset) const
{
    return size_t(std::partition_point(blocks_.begin(), blocks_.end(), [offset](const Block &b) { return b.end <= offset; })
                  - blocks_.begin());
}

void TokenList::splice(qint64 from, qint64 to, const std::vector<Token> &tokens, qint64 delta)
{
    const size_t first = blockAfter(from);
    const size_t last = size_t(std::partition_point(blocks_.begin() + std::ptrdiff_t(first), blocks_.end(),
                                                    [to](const Block &b) { return b.start < to; })
                               - blocks_.begin());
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
            if (!placed) {
                merged.insert(merged.end(), tokens.begin(), tokens.end());
                placed = true;
            }
            if (t.start >= to) {
                t.start = std::int32_t(t.start + delta);
                merged.push_back(t);
            }
        }
    }
    if (!placed)
        merged.insert(merged.end(), tokens.begin(), tokens.end());
    std::vector<Block> rebuilt;
    for (size_t k = 0; k < merged.size(); k += blockTokens)
        rebuilt.push_back(encode(merged.data() + k, int(std::min<size_t>(blockTokens, merged.size() - k))));
    for (size_t b = last; b < blocks_.size(); ++b) {
        blocks_[b].start += delta;
        blocks_[b].end += delta;
    }
    blocks_.erase(blocks_.begin() + std::ptrdiff_t(first), blocks_.begin() + std::ptrdiff_t(last));
    blocks_.insert(blocks_.begin() + std::ptrdiff_t(first), std::make_move_iterator(rebuilt.begin()),
                   std::make_move_iterator(rebuilt.end()));
    count_ = count_ - removed + merged.size();
}

std::optional<Token> TokenList::covering(qint64 offset) const
{
    const Cursor c = firstEndingAfter(offset);
    if (c && c->start <= offset)
        return *c;
    return std::nullopt;
}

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
    if (b == 0)
        return c;
    c.load(b - 1);
    c.index_ = c.count_ - 1;
    while (c.index_ >= 0 && c.tokens_[size_t(c.index_)].start > offset)
        --c.index_;
    return c;
}
