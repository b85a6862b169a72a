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

TokenCursor &TokenCursor::operator++()
{
    if (part_ + 1 < int(parts_.size())) {
        ++part_;
        return *this;
    }
    do {
        ++base_;
        load();
    } while (base_ && parts_.empty());
    part_ = 0;
    return *this;
}

TokenCursor &TokenCursor::operator--()
{
    if (part_ > 0) {
        --part_;
        return *this;
    }
    do {
        --base_;
        load();
    } while (base_ && parts_.empty());
    part_ = int(parts_.size()) - 1;
    return *this;
}

TokenCursor TokenCursor::endingAfter(const TokenList &tokens, const EditMap &edits, qint64 offset)
{
    TokenCursor c(tokens.firstEndingAfter(edits.toOld(offset)), edits);
    c.load();
    if (c.base_ && c.parts_.empty())
        ++c;
    while (c && c->end() <= offset)
        ++c;
    return c;
}

TokenCursor TokenCursor::startingAtOrBefore(const TokenList &tokens, const EditMap &edits, qint64 offset)
{
    TokenCursor c(tokens.lastStartingAtOrBefore(edits.toOld(offset, true)), edits);
    c.load();
    c.part_ = int(c.parts_.size()) - 1;
    if (c.base_ && c.parts_.empty())
        --c;
    while (c && c->start > offset)
        --c;
    return c;
}
