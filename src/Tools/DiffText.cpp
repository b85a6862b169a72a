#include "Tools/DiffText.h"

#include <algorithm>
#include <limits>

DiffText::DiffText(TextSnapshot text) : text_(std::move(text))
{
    const qint64 length = text_.length();
    // Counted first: a list grown by doubling would hold up to twice the room.
    size_t feeds = 0;
    text_.forEachChunk(TextRange(0, length), [&](QStringView chunk) {
        chunks_.push_back({chunks_.empty() ? 0 : chunks_.back().start + chunks_.back().units.size(), chunk});
        feeds += size_t(chunk.count(u'\n'));
        return true;
    });
    const auto fill = [&](auto &starts) {
        using Start = typename std::decay_t<decltype(starts)>::value_type;
        starts.reserve(feeds + 1);
        starts.push_back(0);
        for (const Chunk &chunk : chunks_)
            for (qsizetype feed = chunk.units.indexOf(u'\n'); feed >= 0; feed = chunk.units.indexOf(u'\n', feed + 1))
                starts.push_back(Start(chunk.start + feed + 1));
    };
    if (length <= qint64(std::numeric_limits<std::uint32_t>::max()))
        fill(narrow_);
    else
        fill(wide_);

    // A line whose units lie on both sides of where a piece ends is copied.
    for (size_t k = 1; k < chunks_.size(); ++k) {
        const qint64 boundary = chunks_[k].start;
        qsizetype low = 0, high = lineCount();
        while (high - low > 1) {
            const qsizetype middle = low + (high - low) / 2;
            (start(middle) <= boundary ? low : high) = middle;
        }
        const qint64 from = start(low), to = low + 1 < lineCount() ? start(low + 1) - 1 : length;
        if (from < boundary && boundary < to && (joined_.empty() || joined_.back().first != low))
            joined_.emplace_back(low, text_.text(TextRange(from, to - from)));
    }
}

QStringView DiffText::line(qsizetype index) const
{
    const qint64 from = start(index);
    const qint64 to = index + 1 < lineCount() ? start(index + 1) - 1 : text_.length();
    if (chunks_.empty())
        return {};
    const auto chunk = std::prev(std::upper_bound(chunks_.begin(), chunks_.end(), from,
                                                  [](qint64 at, const Chunk &c) { return at < c.start; }));
    if (to <= chunk->start + chunk->units.size())
        return chunk->units.mid(from - chunk->start, to - from);
    const auto joined = std::lower_bound(joined_.begin(), joined_.end(), index,
                                         [](const auto &j, qsizetype i) { return j.first < i; });
    return joined->second;
}
