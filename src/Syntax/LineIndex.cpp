#include "Syntax/LineIndex.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "Editor/TextSnapshot.h"

namespace {

// Calls found(p) for the absolute offset p of every line feed in `chunk`, which starts at `base`.
template <class Found> void findLineFeeds(QStringView chunk, qint64 base, Found &&found)
{
    const char16_t *s = chunk.utf16();
    const qint64 n = chunk.size();
    qint64 i = 0;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi16(0x000A);
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(v, lf)));
        while (mask) {
            const int bit = __builtin_ctz(mask);
            found(base + i + bit / 2);
            mask &= ~(3u << bit);
        }
    }
#endif
    for (; i < n; ++i)
        if (s[i] == u'\n')
            found(base + i);
}

}

LineIndex::LineIndex()
{
    rebuild(QStringView());
}

LineIndex::~LineIndex() { std::free(data_); }

void LineIndex::beginRebuild(qint64 length)
{
    std::free(data_);
    data_ = nullptr;
    capacity_ = length > 29 ? length / 30 + 1 : 1; // room for one line per 30 units
    data_ = static_cast<qint64 *>(std::malloc(size_t(capacity_) * sizeof(qint64)));
    if (!data_)
        throw std::bad_alloc();
    size_ = 0;
    pushStart(0);
}

void LineIndex::pushStart(qint64 value)
{
    if (size_ == capacity_) {
        const qint64 grown = capacity_ + capacity_ / 2 + 16;
        auto *p = static_cast<qint64 *>(std::realloc(data_, size_t(grown) * sizeof(qint64)));
        if (!p)
            throw std::bad_alloc();
        data_ = p;
        capacity_ = grown;
    }
    data_[size_++] = value;
}

void LineIndex::endRebuild()
{
    gapStart_ = size_;
    gapLength_ = capacity_ - size_;
    stepIndex_ = size_ - 1;
    stepAmount_ = 0;
}

void LineIndex::rebuild(QStringView text)
{
    beginRebuild(text.size());
    findLineFeeds(text, 0, [this](qint64 p) { pushStart(p + 1); });
    endRebuild();
}

void LineIndex::rebuild(const TextSnapshot &text)
{
    // The pieces are scanned in place: no copy of the text, whatever its size.
    beginRebuild(text.length());
    qint64 base = 0;
    text.forEachChunk(TextRange(0, text.length()), [&](QStringView chunk) {
        findLineFeeds(chunk, base, [this](qint64 p) { pushStart(p + 1); });
        base += chunk.size();
        return true;
    });
    endRebuild();
}

qint64 LineIndex::start(qint64 line) const
{
    return rawAt(line) + (line > stepIndex_ ? stepAmount_ : 0);
}

QList<qint64> LineIndex::starts() const
{
    QList<qint64> out;
    out.reserve(size_);
    for (qint64 i = 0; i < size_; ++i)
        out.append(start(i));
    return out;
}

qint64 LineIndex::countAtMost(qint64 value) const
{
    qint64 lo = 0, hi = size_;
    while (lo < hi) {
        const qint64 mid = lo + (hi - lo) / 2;
        if (start(mid) <= value)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

qint64 LineIndex::line(qint64 offset) const
{
    if (size_ == 0)
        return 0;
    return std::max<qint64>(0, countAtMost(offset) - 1);
}

TextRange LineIndex::range(qint64 line, qint64 length) const
{
    if (size_ == 0)
        return TextRange(0, std::max<qint64>(0, length));
    if (line < 0)
        return TextRange(start(0), 0);
    const qint64 s = start(std::min(line, size_ - 1));
    const qint64 e = line + 1 < size_ ? start(line + 1) - 1 : length;
    return TextRange(s, std::max<qint64>(0, e - s));
}

void LineIndex::addRaw(qint64 from, qint64 to, qint64 delta)
{
    const qint64 a = std::min(to, gapStart_);
    for (qint64 i = from; i < a; ++i)
        data_[i] += delta;
    for (qint64 i = std::max(from, gapStart_); i < to; ++i)
        data_[i + gapLength_] += delta;
}

void LineIndex::applyStepUpTo(qint64 index)
{
    if (index <= stepIndex_)
        return;
    if (stepAmount_ != 0)
        addRaw(stepIndex_ + 1, index + 1, stepAmount_);
    stepIndex_ = index;
}

void LineIndex::addToStartsFrom(qint64 index, qint64 delta)
{
    if (index >= size_ || delta == 0)
        return;
    const qint64 p = index - 1; // starts above p move
    if (stepAmount_ == 0) {
        stepIndex_ = p;
        stepAmount_ = delta;
    } else if (p >= stepIndex_) {
        applyStepUpTo(p);
        stepAmount_ += delta;
    } else if (p >= stepIndex_ - size_ / 10) {
        // Just before the step: take the step back over the few starts in between.
        addRaw(p + 1, stepIndex_ + 1, -stepAmount_);
        stepIndex_ = p;
        stepAmount_ += delta;
    } else {
        applyStepUpTo(size_ - 1);
        stepIndex_ = p;
        stepAmount_ = delta;
    }
}

void LineIndex::moveGap(qint64 to)
{
    if (to < gapStart_)
        std::memmove(data_ + to + gapLength_, data_ + to, size_t(gapStart_ - to) * sizeof(qint64));
    else if (to > gapStart_)
        std::memmove(data_ + gapStart_, data_ + gapStart_ + gapLength_, size_t(to - gapStart_) * sizeof(qint64));
    gapStart_ = to;
}

void LineIndex::reserveGap(qint64 n)
{
    if (gapLength_ >= n)
        return;
    const qint64 grown = capacity_ + (n - gapLength_) + std::max<qint64>(64, size_ / 16);
    auto *p = static_cast<qint64 *>(std::realloc(data_, size_t(grown) * sizeof(qint64)));
    if (!p)
        throw std::bad_alloc();
    data_ = p;
    const qint64 tail = capacity_ - gapStart_ - gapLength_;
    std::memmove(data_ + grown - tail, data_ + gapStart_ + gapLength_, size_t(tail) * sizeof(qint64));
    gapLength_ += grown - capacity_;
    capacity_ = grown;
}

void LineIndex::splice(qint64 from, qint64 to, const qint64 *values, qint64 n)
{
    if (from == to && n == 0)
        return;
    // Every entry touched here, and the new ones, must hold their true values.
    applyStepUpTo(to - 1);
    moveGap(from);
    gapLength_ += to - from;
    reserveGap(n);
    if (n > 0)
        std::memcpy(data_ + gapStart_, values, size_t(n) * sizeof(qint64));
    gapStart_ += n;
    gapLength_ -= n;
    size_ += n - (to - from);
    stepIndex_ += n - (to - from);
}

void LineIndex::update(TextRange edited, qint64 delta, QStringView text)
{
    const TextRange r = edited.clamped(text.size());
    const qint64 end = r.end();
    const qint64 oldEnd = end - delta;
    const qint64 lo = countAtMost(r.location);
    const qint64 hi = std::max(lo, countAtMost(oldEnd));
    std::vector<qint64> added;
    findLineFeeds(text.mid(r.location, r.length), r.location, [&added](qint64 p) { added.push_back(p + 1); });
    addToStartsFrom(hi, delta);
    splice(lo, hi, added.data(), qint64(added.size()));
}

void LineIndex::update(TextRange edited, qint64 delta, const TextSnapshot &text)
{
    const TextRange r = edited.clamped(text.length());
    const qint64 end = r.end();
    const qint64 oldEnd = end - delta;
    const qint64 lo = countAtMost(r.location);
    const qint64 hi = std::max(lo, countAtMost(oldEnd));
    std::vector<qint64> added;
    qint64 base = r.location;
    text.forEachChunk(r, [&](QStringView chunk) {
        findLineFeeds(chunk, base, [&added](qint64 p) { added.push_back(p + 1); });
        base += chunk.size();
        return true;
    });
    addToStartsFrom(hi, delta);
    splice(lo, hi, added.data(), qint64(added.size()));
}
