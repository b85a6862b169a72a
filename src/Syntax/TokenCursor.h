#pragma once
// Walks tokens found in one version of a text as they lie in the current one: each token's
// parts outside the stretches replaced since (see EditMap), moved, in order, both ways. With no
// edits since, the tokens themselves. Tokens wholly inside a replaced stretch are stepped over
// by one lookup, not one by one: after a replace all, a stretch can hold most of the text.
#include "Syntax/EditMap.h"
#include "Syntax/TokenList.h"

#include <vector>

class TokenCursor
{
public:
    // The first part ending after `offset` of the current text.
    static TokenCursor endingAfter(const TokenList &tokens, const EditMap &edits, qint64 offset);
    // The last part starting at or before `offset`.
    static TokenCursor startingAtOrBefore(const TokenList &tokens, const EditMap &edits, qint64 offset);

    bool valid() const { return base_.valid() && part_ >= 0 && size_t(part_) < parts_.size(); }
    explicit operator bool() const { return valid(); }
    const Token &operator*() const { return parts_[size_t(part_)]; }
    const Token *operator->() const { return &parts_[size_t(part_)]; }
    TokenCursor &operator++();
    TokenCursor &operator--();

private:
    TokenCursor(const TokenList &tokens, TokenList::Cursor base, const EditMap &edits)
        : tokens_(&tokens), base_(std::move(base)), edits_(&edits)
    {
    }
    // The parts of the token under `base_`.
    void load();
    // From a token with no part left, on to the nearest one with a part, that way.
    void skipForward();
    void skipBackward();

    const TokenList *tokens_;
    TokenList::Cursor base_;
    const EditMap *edits_;
    std::vector<Token> parts_;
    int part_ = 0;
};
