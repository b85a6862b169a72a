#pragma once
// The tokens of one document, compact: blocks of up to 256 tokens, each block holding the
// absolute start of its first token and its tokens as bytes relative to that start (the kind
// and a short length in one byte when no gap precedes the token, a gap and a length of up to
// 15 and 16 in one byte more, other gaps and lengths as variable-length numbers). A typical
// token takes one or two bytes instead of twelve, and an edit shifts only the starts of the
// blocks after it. Tokens of the kind plain are not kept: what lies between tokens is plain,
// and a third of a program's tokens (names, mostly) then cost nothing.
//
// Invariants: tokens are sorted by start and do not overlap, across blocks too; no block is
// empty. Lookups read one block: a binary search over the blocks, then a decoding pass.
#include "Syntax/Token.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TokenList
{
public:
    static constexpr int blockTokens = 256;

    TokenList() = default;
    explicit TokenList(const std::vector<Token> &tokens);
    TokenList(TokenList &&) noexcept = default;
    TokenList &operator=(TokenList &&) noexcept = default;

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::vector<Token> toVector() const;
    // Heap bytes held (the blocks and their bytes).
    size_t memoryBytes() const;

    // Appends tokens that start at or after the end of the last one (plain ones are dropped).
    void append(const Token &token);
    void append(const std::vector<Token> &tokens);
    // Appends the blocks of `tail`, whose first token starts at or after the end of the last one.
    void append(TokenList &&tail);

    // Removes the tokens starting at or after `from`; one reaching past it ends there.
    void truncate(qint64 from);
    // Puts the tokens of `middle` (inside [from, to + delta)) in place of those starting in
    // [from, to), and moves those from `to` on by `delta`: block by block, never a list of
    // loose tokens. A token reaching past `from` ends there; one reaching past `to` is replaced.
    void replace(qint64 from, qint64 to, TokenList &&middle, qint64 delta);

    // Removes the tokens starting in [from, to), puts `tokens` (sorted, inside [from, to + delta))
    // in their place (but the plain ones) and moves the tokens from `to` on by `delta`. No token
    // may straddle `from` or `to`.
    void splice(qint64 from, qint64 to, const std::vector<Token> &tokens, qint64 delta);

    // The token covering `offset`, or none.
    std::optional<Token> covering(qint64 offset) const;

    // Walks the tokens in both directions from a place found by offset. Invalid past either end.
    class Cursor
    {
    public:
        bool valid() const { return index_ >= 0 && index_ < count_; }
        explicit operator bool() const { return valid(); }
        const Token &operator*() const { return tokens_[size_t(index_)]; }
        const Token *operator->() const { return &tokens_[size_t(index_)]; }
        Cursor &operator++();
        Cursor &operator--();

    private:
        friend class TokenList;
        void load(size_t block);
        const TokenList *list_ = nullptr;
        size_t block_ = 0;
        int index_ = -1;
        int count_ = 0;
        std::array<Token, blockTokens> tokens_{};
    };
    // The first token ending after `offset` (invalid when none does).
    Cursor firstEndingAfter(qint64 offset) const;
    // The last token starting at or before `offset` (invalid when none does).
    Cursor lastStartingAtOrBefore(qint64 offset) const;

private:
    // Offsets fit in 32 bits as a token's do (see Token.h).
    struct Block {
        std::int32_t start = 0; // of the first token
        std::int32_t end = 0;   // of the last token
        std::unique_ptr<std::uint8_t[]> bytes;
        std::uint16_t size = 0; // bytes: at most 21 a token
        std::uint16_t count = 0; // tokens
    };
    static Block encode(const Token *tokens, int count);
    // Takes out the tokens starting at or after `from`.
    TokenList splitOff(qint64 from);
    static int decode(const Block &block, Token *out);
    // Index of the first block ending after `offset`.
    size_t blockAfter(qint64 offset) const;

    std::vector<Block> blocks_;
    size_t count_ = 0;
};
