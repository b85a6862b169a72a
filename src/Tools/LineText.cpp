/*
 * Reads a line that may be split over several views as if its units lay together. Lookups by
 * position use up the index on head_ first and then on the pieces after it; appending, counting,
 * searching, hashing and comparing go through forEachRun, whose callback returns false to stop the
 * walk. Slices point into the same array of pieces, so they depend on it just as the whole line
 * does.
 */
#include "Tools/LineText.h"

#include <QHash>

#include <cstring>

QChar LineText::at(qsizetype index) const
{
    // index must lie below size(): the loop over the pieces has no end of its own. With pieces of
    // 3 and 4 units, index 5 leaves 2 after the head and reads unit 2 of the second piece.
    if (index < head_.size())
        return head_[index];
    index -= head_.size();
    for (const QStringView *piece = rest_;; ++piece) {
        if (index < piece->size())
            return (*piece)[index];
        index -= piece->size();
    }
}

LineText LineText::sliced(qsizetype from, qsizetype count) const
{
    if (from < head_.size() || !rest_) {
        LineText out;
        out.head_ = head_.sliced(from, std::min(count, head_.size() - from));
        out.size_ = count;
        // The later pieces are kept only when the head falls short: from 3, count 4 on a head of 5
        // takes 2 units there and leaves 2 for rest_.
        if (out.head_.size() < count)
            out.rest_ = rest_;
        return out;
    }
    // An empty slice at the line's very end would send the loop below past the last piece.
    if (count == 0)
        return {};
    from -= head_.size();
    const QStringView *piece = rest_;
    while (from >= piece->size()) {
        from -= piece->size();
        ++piece;
    }
    return LineText(piece, from, count);
}

QString LineText::mid(qsizetype from, qsizetype count) const
{
    from = std::clamp<qsizetype>(from, 0, size_);
    count = std::clamp<qsizetype>(count, 0, size_ - from);
    QString out;
    out.reserve(count);
    sliced(from, count).appendTo(out);
    return out;
}

void LineText::appendTo(QString &out) const
{
    forEachRun([&](QStringView run) {
        out.append(run);
        return true;
    });
}

qsizetype LineText::count(QChar c) const
{
    qsizetype n = 0;
    forEachRun([&](QStringView run) {
        n += run.count(c);
        return true;
    });
    return n;
}

bool LineText::contains(QChar c) const
{
    return !forEachRun([&](QStringView run) { return !run.contains(c); });
}

namespace {

// The runs of a line cut at every multiple of hashBlock from its start, whatever its pieces:
// `f` gets each block whole, copied only when it lies across two pieces.
template <typename F>
void forEachBlock(const LineText &line, F &&f)
{
    constexpr qsizetype hashBlock = LineText::hashBlock;
    char16_t buffer[hashBlock];
    qsizetype held = 0;
    line.forEachRun([&](QStringView run) {
        while (!run.isEmpty()) {
            // A block is passed uncopied only while nothing is held; otherwise the cuts would
            // drift from the multiples of hashBlock.
            if (held == 0 && run.size() >= hashBlock) {
                f(run.first(hashBlock));
                run = run.sliced(hashBlock);
                continue;
            }
            const qsizetype take = std::min(run.size(), hashBlock - held);
            std::memcpy(buffer + held, run.utf16(), size_t(take) * sizeof(char16_t));
            held += take;
            run = run.sliced(take);
            if (held == hashBlock) {
                f(QStringView(buffer, held));
                held = 0;
            }
        }
        return true;
    });
    if (held > 0)
        f(QStringView(buffer, held));
}

}

size_t LineText::hashRuns(size_t seed) const
{
    if (size_ <= hashBlock) {
        // An empty line has no blocks, so it must be hashed here to equal an empty view.
        if (!rest_ || size_ == 0)
            return qHash(head_, seed);
        size_t h = 0;
        forEachBlock(*this, [&](QStringView block) { h = qHash(block, seed); });
        return h;
    }
    // A long line: its blocks hashed one by one and combined, in order, with its length.
    size_t h = seed ^ size_t(size_);
    forEachBlock(*this, [&](QStringView block) { h = qHashMulti(seed, h, qHash(block, seed)); });
    return h;
}

bool LineText::equalRuns(const LineText &a, const LineText &b)
{
    // Both walked together, a run of each at a time.
    QStringView other;
    const QStringView *next = nullptr;
    qsizetype left = b.size_;
    bool first = true;
    const auto take = [&]() {
        if (first) {
            first = false;
            other = b.head_;
            next = b.rest_;
        } else {
            other = *next++;
        }
        other = other.first(std::min(other.size(), left));
        left -= other.size();
    };
    return a.forEachRun([&](QStringView run) {
        while (!run.isEmpty()) {
            // Skips empty pieces. It ends only because operator== has already found both sizes
            // equal.
            while (other.isEmpty())
                take();
            const qsizetype n = std::min(run.size(), other.size());
            if (std::memcmp(run.utf16(), other.utf16(), size_t(n) * sizeof(char16_t)) != 0)
                return false;
            run = run.sliced(n);
            other = other.sliced(n);
        }
        return true;
    });
}
