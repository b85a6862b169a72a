#pragma once
// The units of a text read by offset for one-pass scanners (the JSON grammar and layout): a flat
// view as it stands, or a range of a snapshot where its pieces lie, so that an edited text is
// scanned without being copied flat first. Both answer the same calls.
//
// Invariant: offsets count from the range's start; reading one past the end gives a null unit
// (PieceUnits) or is not allowed (FlatUnits, as a view).
#include <QStringView>

#include <algorithm>
#include <vector>

#include "Text/TextRange.h"
#include "Text/TextSnapshot.h"

class FlatUnits
{
public:
    explicit FlatUnits(QStringView text) : text_(text) {}
    qsizetype size() const { return text_.size(); }
    QChar operator[](qsizetype i) const { return text_[i]; }
    // The units from `i` up to `end` that lie together from `i`: all of them here.
    QStringView run(qsizetype i, qsizetype end) const { return text_.sliced(i, end - i); }
    // How many `c` lie before `end`.
    qsizetype countBefore(QChar c, qsizetype end) const { return text_.first(end).count(c); }

private:
    QStringView text_;
};

// Holds views of the snapshot's pieces: the snapshot outlives it.
class PieceUnits
{
public:
    PieceUnits(const TextSnapshot &text, TextRange range)
    {
        qsizetype at = 0;
        text.forEachChunk(range, widened_, [&](QStringView chunk) {
            chunks_.push_back(chunk);
            starts_.push_back(at);
            at += chunk.size();
            return true;
        });
        size_ = at;
    }
    qsizetype size() const { return size_; }
    QChar operator[](qsizetype i)
    {
        if (quint64(i - start_) < quint64(length_))
            return data_[i - start_];
        return load(i);
    }
    // The units from `i` up to `end` that lie in the piece holding `i` (at least one when
    // `i` < `end`).
    QStringView run(qsizetype i, qsizetype end)
    {
        (*this)[i];
        return QStringView(data_ + (i - start_), std::min(end, start_ + length_) - i);
    }
    qsizetype countBefore(QChar c, qsizetype end)
    {
        qsizetype n = 0;
        for (qsizetype i = 0; i < end;) {
            const QStringView r = run(i, end);
            n += r.count(c);
            i += r.size();
        }
        return n;
    }

private:
    QChar load(qsizetype i)
    {
        if (i < 0 || i >= size_)
            return QChar();
        const size_t k = size_t(std::upper_bound(starts_.begin(), starts_.end(), i) - starts_.begin()) - 1;
        data_ = chunks_[k].data();
        start_ = starts_[k];
        length_ = chunks_[k].size();
        return data_[i - start_];
    }

    TextSnapshot::Widened widened_; // pieces of one-byte units, widened for chunks_
    std::vector<QStringView> chunks_;
    std::vector<qsizetype> starts_;
    qsizetype size_ = 0;
    const QChar *data_ = nullptr;
    qsizetype start_ = 0, length_ = 0;
};
