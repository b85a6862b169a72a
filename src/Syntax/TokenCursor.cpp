/*
 * Maps one token at a time from old offsets to the current text. `load` fills `parts_` with what
 * the edits left of the token under `base_`, and the skip functions move `base_` until `parts_` is
 * non-empty or the list runs out. Stepping uses up `parts_` before it moves `base_`.
 */
#include "Syntax/TokenCursor.h"

void TokenCursor::load()
{
    parts_.clear();
    if (!base_)
        return;
    const Token t = *base_;
    if (edits_->empty()) {
        parts_.push_back(t);
        return;
    }
    edits_->pieces(t.start, t.end(), [&](qint64 from, qint64 to) {
        parts_.push_back(Token{std::int32_t(from), std::int32_t(to - from), t.kind});
    });
}

void TokenCursor::skipForward()
{
    while (base_ && parts_.empty()) {
        // Every token up to the stretch's end lies inside it too.
        if (const EditMap::Stretch *s = edits_->holding(base_->start, base_->end()))
            base_ = tokens_->firstEndingAfter(s->oldTo);
        else
            ++base_;
        load();
    }
}

void TokenCursor::skipBackward()
{
    while (base_ && parts_.empty()) {
        // The minus one keeps a token starting exactly at `oldFrom` from being found again, which
        // could loop forever.
        if (const EditMap::Stretch *s = edits_->holding(base_->start, base_->end()))
            base_ = tokens_->lastStartingAtOrBefore(s->oldFrom - 1);
        else
            --base_;
        load();
    }
}

TokenCursor &TokenCursor::operator++()
{
    if (part_ + 1 < int(parts_.size())) {
        ++part_;
        return *this;
    }
    ++base_;
    load();
    skipForward();
    part_ = 0;
    return *this;
}

TokenCursor &TokenCursor::operator--()
{
    if (part_ > 0) {
        --part_;
        return *this;
    }
    --base_;
    load();
    skipBackward();
    // With no token left `parts_` is empty, so this gives -1, which valid() rejects.
    part_ = int(parts_.size()) - 1;
    return *this;
}

TokenCursor TokenCursor::endingAfter(const TokenList &tokens, const EditMap &edits, qint64 offset)
{
    TokenCursor c(tokens, tokens.firstEndingAfter(edits.toOld(offset)), edits);
    c.load();
    c.skipForward();
    // The lookup ran in old offsets, so the part found may still end too early in the current
    // text.
    while (c && c->end() <= offset)
        ++c;
    return c;
}

TokenCursor TokenCursor::startingAtOrBefore(const TokenList &tokens, const EditMap &edits, qint64 offset)
{
    TokenCursor c(tokens, tokens.lastStartingAtOrBefore(edits.toOld(offset, true)), edits);
    c.load();
    c.skipBackward();
    c.part_ = int(c.parts_.size()) - 1;
    while (c && c->start > offset)
        --c;
    return c;
}
